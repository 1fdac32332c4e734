// The letters and news of players' suspensions and unhappiness, of the fans' reactions and of the roster
// moves of an organisation (free-agent compensation, a withdrawn waiver claim).
//
// Each posts one message dated today through DATABASE::add_message; a letter
// to a team goes to its human manager and is written only when it has one.
// Texts of the text engine's categories are taken as the engine holds them
// ("#Error: category not found" without one). NEWS_PLAYER_SERVICES routes the
// players' and teams' requests to these composers.
#pragma once

#include <cstdint>

#include "database/database_player_services.h"

class PLAYER;
class TEAM;

// The drug suspension: a news article (subject and body from the text
// engine's categories, the player's season summary after the body), the
// player's history line "Suspended N games for failing a drug test. ", the
// team's news line and the suspension letter.
void send_drug_suspension_news(PLAYER& player, TEAM* team);
// "POS Name Suspended": "You have just been informed that <tag> has been
// suspended for N games by the Office of the Commissioner." and, for a drug
// test, " The player failed a recent drug test.".
void send_suspension_letter(PLAYER& player, bool drug);
// "Personal Message from POS Name", the body from the complaint category.
void send_player_personal_message(PLAYER& player, TEAM& team);
// "Fan Reaction to Acquisition of / Loss of / Extension for Name" with the
// text of the player's popularity level.
void post_fan_reaction_message(TEAM& team, PLAYER& player, int32_t kind);
void send_compensation_loss_message(PLAYER& player, TEAM& signing_team, TEAM& former_team, int32_t round);
void send_compensation_award_message(PLAYER& player, TEAM& signing_team, TEAM& former_team, int32_t round);
void send_waiver_claim_withdrawn_message(TEAM& owner_team, TEAM& claiming_team, PLAYER& player);

// The game database's player services with the letters and news above; the
// development layer derives from it (install_game_model_services installs
// the most derived).
class NEWS_PLAYER_SERVICES : public GAME_DATABASE_PLAYER_SERVICES {
public:
    void send_drug_suspension_news(PLAYER& player, TEAM* team) override;
    void send_suspension_letter(PLAYER& player, bool drug) override;
    void send_player_personal_message(PLAYER& player, TEAM& team) override;
    void post_fan_reaction_message(TEAM& team, PLAYER& player, int32_t kind) override;
    void send_compensation_loss_message(PLAYER& player, TEAM& signing_team, TEAM& former_team,
                                        int32_t round) override;
    void send_compensation_award_message(PLAYER& player, TEAM& signing_team, TEAM& former_team,
                                         int32_t round) override;
    void send_waiver_claim_withdrawn_message(TEAM& owner_team, TEAM& claiming_team, PLAYER& player) override;
};
