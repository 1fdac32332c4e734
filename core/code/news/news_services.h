// The services through which the records reach the news layer's letters and articles: the players' and
// teams' services (installed over the database's when a world loads), the coaches' letters, and the
// storylines' suspension letter.
#pragma once

#include <cstdint>

#include "database/database_player_services.h"
#include "model/staff/coach_services.h"

// The game database's player services with the letters and news of the news
// layer; the development layer derives from it (install_game_model_services
// installs the most derived).
class NEWS_PLAYER_SERVICES : public GAME_DATABASE_PLAYER_SERVICES {
public:
    void send_offer_answer_letter(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer) override;
    void send_better_offer_letter(PLAYER& player, TEAM& team, LEAGUE* league, CONTRACT_OFFER& new_offer,
                                  CONTRACT_OFFER& earlier_offer) override;
    void send_signing_thanks_letter(PLAYER& player, TEAM& team, LEAGUE* league,
                                    CONTRACT_OFFER& offer) override;
    void send_signed_elsewhere_letter(TEAM& team, PLAYER& player, TEAM& new_team) override;
    void send_signing_news(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer,
                           bool immediate) override;
    void send_negotiation_rumour_news(TEAM& team, PLAYER& player, LEAGUE* league,
                                      CONTRACT_OFFER& offer) override;
    void send_injury_news(PLAYER& player, TEAM& team, bool record_flag,
                          const ZIRK_STRING& description) override;
    void send_injury_setback_news(PLAYER& player, TEAM& team) override;
    void send_injury_setback_letter(PLAYER& player, TEAM& team) override;
    void send_player_role_letter(PLAYER& player, HUMAN_MANAGER& manager, bool trade_demand) override;
    void send_player_extension_letter(PLAYER& player, HUMAN_MANAGER& manager) override;
    void send_player_retirement_letter(PLAYER& player, HUMAN_MANAGER& manager) override;
    void send_retirement_news(TEAM& team, PLAYER& player, LEAGUE* league) override;
    void send_unhappy_player_news(PLAYER& player, TEAM& team, LEAGUE* league) override;
    void send_honour_news(int32_t kind, PLAYER& player, TEAM* team, LEAGUE* league,
                          int32_t sub_league_index) override;
    void send_defense_awards_news(const char* winners, LEAGUE* league, int32_t sub_league_index) override;
    void send_owner_change_news(TEAM& team, COACH* old_owner, COACH& new_owner, bool died) override;
    void send_budget_letter(TEAM& team) override;
    void send_season_goal_letter(TEAM& team) override;
    void send_market_size_letter(TEAM& team, bool dropped) override;
    void send_fan_loyalty_letter(TEAM& team, bool dropped) override;
    void send_manager_award_news(PERSON& manager, TEAM* team, LEAGUE* league, int32_t sub_league_index) override;
    void send_drug_suspension_news(PLAYER& player, TEAM* team) override;
    void send_suspension_letter(PLAYER& player, bool drug) override;
    // The letter goes to the team's human manager; nothing for a computer-run team.
    void send_player_complaint_letter(PLAYER& player, TEAM& team) override;
    void send_fan_reaction_letter(TEAM& team, PLAYER& player, int32_t level, bool loss,
                                  bool extension) override;
    void send_compensation_given_letter(PLAYER& player, TEAM& signing_team, TEAM& former_team,
                                        int32_t round) override;
    void send_arbitration_letter(PLAYER& player, TEAM& team, bool for_player, bool by_player,
                                 bool declined) override;
    void send_option_letter(TEAM& team, PLAYER& player, int32_t kind) override;
    void send_bonus_answer_letter(TEAM& team, PLAYER& player, int32_t answer) override;
    void send_unsigned_picks_letter(TEAM& team) override;
    void send_signing_deadline_letter(TEAM& team, int32_t days_left) override;
    void send_draft_concluded_letter(TEAM& team) override;
    void send_rule5_loss_letter(TEAM& team, PLAYER& player) override;
    void send_league_evolution_news(LEAGUE& league, int32_t change, bool increase, int32_t value) override;
    void send_top_prospects_news(const PTRARRAY& ranked, LEAGUE& league) override;
    void send_compensation_received_letter(PLAYER& player, TEAM& signing_team, TEAM& former_team,
                                           int32_t round) override;
    void send_claim_withdrawn_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) override;
    void send_waiver_claim_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) override;
    void send_claim_invalid_letter(PLAYER& player, TEAM& claiming_team) override;
    void send_staff_leaving_letter(TEAM& team, const std::string& list) override;
    void send_roster_moves_message(TEAM& affiliate, TEAM& parent) override;
    void send_manager_fired_news(TEAM& team, COACH& coach, bool general_manager) override;
    void send_human_manager_fired_news(TEAM& team, HUMAN_MANAGER& manager) override;
    void send_firing_message(TEAM& team, HUMAN_MANAGER& manager) override;
    // The news names the club's league and sub-league.
    void send_manager_hired_news(TEAM& team, HUMAN_MANAGER& manager) override;
    void send_promotion_letter(HUMAN_MANAGER& manager) override;
    void send_trade_proposal_letter(TEAM& proposing_team, TEAM& receiving_team, TRADE& trade) override;
    void send_trade_answer_letter(TEAM& answering_team, TEAM& proposing_team, TRADE& trade,
                                  int32_t grade) override;
    void send_waiver_trade_letter(TEAM& team, TEAM& other_team, bool completed) override;
    void send_claim_executed_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) override;
    void send_claim_approved_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) override;
    void send_trade_news(TRADE& trade) override;
    // The text engine's text of the category with the two persons (the second may be null) and the selector;
    // "#Error: category not found" without an engine.
    const ZIRK_STRING& get_category_text(int32_t category, PERSON* first, PERSON* second, int32_t selector) override;
};

// The coaches' services of a daily pass with the news layer's letters: the
// answer to a staff offer, the scout's shortlist report, his discovery abroad, the advance report on the
// next opponent and the summaries of his assignments. A day driver that runs the coaches' pass makes one
// of these instead of the plain COACH_SERVICES.
class NEWS_COACH_SERVICES : public COACH_SERVICES {
public:
    using COACH_SERVICES::COACH_SERVICES;
    void send_staff_offer_answer_letter(TEAM* organization, COACH& coach, int32_t answer) override;
    void send_scout_shortlist_letter(PLAYER& player, COACH& coach, SCOUTING_REPORT* report) override;
    void send_nation_discovery_letter(PLAYER& player, COACH& coach, NATION& nation,
                                      SCOUTING_REPORT* report) override;
    void send_advance_scouting_letter(COACH& coach, const int32_t (&series)[COACH_NEXT_SERIES_VALUES]) override;
    void send_team_scouting_letter(TEAM& team, COACH& coach) override;
    void send_organization_scouting_letter(TEAM& team, COACH& coach) override;
    // The league's players as the assignment reported on them.
    void send_league_scouting_letter(LEAGUE* league, COACH& coach) override;
    // The league's draft pool collected again.
    void send_draft_pool_scouting_letter(LEAGUE& league, COACH& coach) override;
};

// Installs what the database asks of the news layer: the storyline engine and
// the world's texts on load (install_database_news_services), and the
// storylines' suspension letter (no drug test).
void install_news_services();
// The storyline engine and the world's texts alone: what a database that
// loads and saves whole worlds needs of the news layer.
void install_database_news_services();
