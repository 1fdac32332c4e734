// EVENT_SERVICES: how the records announce what happens to them: the messages, letters and news the news
// layer composes, the storylines it starts, and the development steps a suspension applies.
//
// The news layer installs its services when the world's texts are loaded; a
// test may install its own. With nothing installed every announcement is
// left out: the records' own changes happen all the same.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// The fans' reaction a move draws (post_fan_reaction_message).
enum FAN_REACTION : int32_t {
    FAN_REACTION_ACQUISITION = 0,  // "Fan Reaction to Acquisition of %n"
    FAN_REACTION_LOSS = 1,         // "Fan Reaction to Loss of %n"
    FAN_REACTION_EXTENSION = 2,    // "Fan Reaction to Extension for %n"
};

// Storyline triggers raised by the players.
constexpr int32_t STORYLINE_TRIGGER_MORALE_EVENT = 33;
constexpr int32_t STORYLINE_TRIGGER_ROLE_COMPLAINT = 34;
constexpr int32_t STORYLINE_TRIGGER_EXTENSION_WISH = 35;

class EVENT_SERVICES {
public:
    virtual ~EVENT_SERVICES() = default;

    // --- Messages, letters and news (each dated today) ------------------------------------
    // The drug suspension: the news mail, the player's history line, the
    // team's transaction line and the letter to its human manager.
    virtual void send_drug_suspension_news(PLAYER& player, TEAM* team);
    // The letter on a suspension to the human manager of the player's team.
    virtual void send_suspension_letter(PLAYER& player, bool drug);
    // "Personal Message from " + position + " " + name to the team's human manager.
    virtual void send_player_personal_message(PLAYER& player, TEAM& team);
    // The fans' reaction mail of a human-run team (FAN_REACTION).
    virtual void post_fan_reaction_message(TEAM& team, PLAYER& player, int32_t kind);
    // The commissioner's word on a free-agent compensation: to the signing
    // team that it lost a pick of the round, to the former team what it gets.
    virtual void send_compensation_loss_message(PLAYER& player, TEAM& signing_team, TEAM& former_team,
                                                int32_t round);
    virtual void send_compensation_award_message(PLAYER& player, TEAM& signing_team, TEAM& former_team,
                                                 int32_t round);
    // To the claiming team: its waiver claim on the player no longer holds.
    virtual void send_waiver_claim_withdrawn_message(TEAM& owner_team, TEAM& claiming_team, PLAYER& player);

    // --- Storylines ----------------------------------------------------------------------------
    // Asks the storyline engine to start a storyline for the trigger with
    // these subjects (any may be null) and today's date.
    virtual void start_storyline(int32_t trigger, TEAM* team, LEAGUE* league, PLAYER* player);

    // --- Player development ----------------------------------------------------------------------
    // The development state of the player before a development step.
    virtual void set_player_development_context(PLAYER& player);
    // A ratings setback of the player whose context is set: severe selects
    // the stronger form, event the world counter that records it.
    virtual void apply_development_setback(bool severe, bool event);
};

// The installed services; never null (with nothing installed, none announce anything).
EVENT_SERVICES& event_services();
// Installs the services (null: none). The caller keeps ownership and keeps
// them alive while installed.
void install_event_services(EVENT_SERVICES* installed);
