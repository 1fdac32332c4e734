// The letters to the human general managers: staff and job letters, trade, waiver and roster letters,
// contract, arbitration and draft letters, and the letters of owners, players and scouts.
//
// Each composer writes one message (a few write a news article beside it)
// dated today and posts it through DATABASE::add_message. A letter to a
// club goes to its manager by one of three rules: the club's human manager
// (computer-run clubs: nobody), else the parent organisation's, else the
// current manager when the club is his; a letter whose recipient is nobody
// is still stored and reaches no inbox, except where a composer says it is
// not written at all. Names are link tags, "(nl)" a line break.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/calendar_date.h"

class COACH;
class CONTRACT_OFFER;
class HUMAN_MANAGER;
class LEAGUE;
class NATION;
class PLAYER;
class PTRARRAY;
class SCOUTING_REPORT;
class SUB_LEAGUE;
class TEAM;
class TRADE;

// --- Manager and staff letters (staff_letters.cpp) --------------------------------------------
// A club offers its job to a manager without a club: "Job Offer (Double A)
// From The " + club for an affiliate; answerable (action -3).
void send_job_offer_letter(HUMAN_MANAGER& manager, TEAM& team);
// The organisation promotes its manager to his new club (his team id).
void send_promotion_letter(HUMAN_MANAGER& manager);
// News of a human manager taking over a club.
void send_manager_hired_news(TEAM& team, HUMAN_MANAGER& manager, LEAGUE* league, SUB_LEAGUE* sub_league);
// News of a club firing its general manager (general_manager) or its manager.
void send_manager_fired_news(TEAM& team, COACH& coach, bool general_manager);
// News of a club firing its human general manager.
void send_human_manager_fired_news(TEAM& team, HUMAN_MANAGER& manager);
// The club's letter to the human general manager it fires (the firing itself stops the play, so the letter
// comes without a notice of its own).
void send_firing_message(TEAM& team, HUMAN_MANAGER& manager);
// A coach answers the club's staff offer (answer codes COACH_OFFER_REPLY
// 0..5); only a club with a human manager gets the letter.
void send_staff_offer_answer_letter(TEAM& team, COACH& coach, int32_t answer);
// Staff whose contracts ran out (the caller lists their names).
void send_staff_leaving_letter(TEAM& team, const std::string& list);
void send_staff_retires_letter(TEAM& team, COACH& coach);
// The year's retiring players of the club (the caller lists them).
void send_players_retiring_letter(TEAM& team, const std::string& list);

// --- Trade, waiver and roster letters (trade_letters.cpp) -------------------------------------
// The computer's answer (grade -9..5; negative rejects) to a human club's
// proposal; a rejection suggests up to ten players of the proposer that
// would make the deal work.
void send_trade_answer_letter(TEAM& answering_team, TEAM& proposing_team, TRADE& trade, int32_t grade);
// A computer-run club proposes a trade to a human club.
void send_trade_proposal_letter(TEAM& proposing_team, TEAM& receiving_team, TRADE& trade);
// A waiver trade with the other club completed, or cancelled.
void send_waiver_trade_letter(TEAM& team, TEAM& other_team, bool completed);
void send_waiver_claim_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player);
void send_claim_executed_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player);
void send_claim_approved_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player);
void send_claim_invalid_letter(PLAYER& player, TEAM& claiming_team);
void send_claim_withdrawn_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player);
void send_rule5_loss_letter(TEAM& team, PLAYER& player);
// The parent organisation moved players of the human-run affiliate: lists
// the club's players received and lost today, then empties both lists.
void send_roster_moves_letter(TEAM& team);
// One side's items: "27-year-old shortstop <tag>, a 2nd round draft pick and
// $1,500,000 in cash", or "nothing".
std::string describe_trade_side(const TRADE& trade, int32_t side);

// --- Contract, arbitration and draft letters (contract_letters.cpp) ---------------------------
void send_offer_answer_letter(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer);
void send_better_offer_letter(PLAYER& player, TEAM& team, LEAGUE* league, CONTRACT_OFFER& new_offer,
                              CONTRACT_OFFER& earlier_offer);
// The player's thanks for his contract; when he joined designated for assignment, the days the club has
// to place him follow (designation_note).
void send_signing_thanks_letter(PLAYER& player, TEAM& team, LEAGUE* league, CONTRACT_OFFER& offer);
// For a player designated for assignment with days left: the paragraph that tells his club so and how long it
// has to place him; empty otherwise.
std::string designation_note(const PLAYER& player);
void send_signed_elsewhere_letter(TEAM& team, PLAYER& player, TEAM& new_team);
// The signing as news; immediate when he accepted as the offer was submitted.
void send_signing_news(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer, bool immediate);
// The news that a club is talking to the player about a contract (a rumour as the offer is made).
void send_negotiation_rumour_news(TEAM& team, PLAYER& player, LEAGUE* league, CONTRACT_OFFER& offer);
void send_option_declined_letter(TEAM& team, PLAYER& player);
void send_option_exercised_letter(TEAM& team, PLAYER& player);
// The club decides a team option (action -2); player_option_too adds that
// the player holds an option for the year as well.
void send_team_option_letter(TEAM& team, PLAYER& player, bool player_option_too);
// Salary arbitration: the player declined or accepted it (by_player), or the
// arbitrator ruled for the player (for_player) or the club.
void send_arbitration_letter(PLAYER& player, TEAM& team, bool for_player, bool by_player, bool declined);
// A free-agent compensation: to the signing club the pick it gives, to the
// former club what it receives (round 0: the supplemental pick alone).
void send_compensation_given_letter(PLAYER& player, TEAM& signing_team, TEAM& former_team, int32_t round);
void send_compensation_received_letter(PLAYER& player, TEAM& signing_team, TEAM& former_team, int32_t round);
void send_draft_concluded_letter(TEAM& team);
// A drafted player's answer to the bonus offer: 1 signed, 2 gives up, 0 a
// reason by his last refusal code.
void send_bonus_answer_letter(TEAM& team, PLAYER& player, int32_t answer);
// The club's unsigned picks (PLAYER::unsigned_draft_pick of its organisation list) after the deadline.
void send_unsigned_picks_letter(TEAM& team);
// The club's picks still unsigned a week before the signing deadline (days_left 7) and on its day (0), one
// line each as in the letter after the deadline.
void send_signing_deadline_letter(TEAM& team, int32_t days_left);

// --- Owner, player and scout letters (owner_player_letters.cpp) -------------------------------
// The scout's report on a player; puts him on the recipient's shortlist.
// Nothing for a scout of a computer-run club that is not the current
// manager's.
void send_scout_shortlist_letter(PLAYER& player, COACH& scout, SCOUTING_REPORT* report);
// A scout found a hidden player of the nation: he goes on the recipient's
// shortlist, and the letter gives the scout's grades and his report. Nothing
// at all (no shortlist entry either) when the scout's club has no manager to
// read it.
void send_discovery_letter(PLAYER& player, COACH& scout, NATION& nation, SCOUTING_REPORT* report);

// --- The scouting director's letters (scouting_letters.cpp) -----------------------------------
// Each goes to the current manager when the scout's club is his, else to the club's human manager; nobody
// else reads it and it is not written.
// The report on the opponent of the series the scout's club starts today (home team id 0: none): the park
// on the road, the opponent's season and rankings in its sub-league, the pitching matchups of every game
// and its five best players by the scout's grades. It raises no notice.
void send_advance_scouting_report(COACH& scout, int32_t home_team_id, int32_t away_team_id, int32_t games);
// The summaries of a finished assignment: the best ten players by the scout's grades and up to ten young
// prospects without major-league service. The club's player list holds its roster (team) or its
// organisation (organisation); the league's players and the draft pool come with the call.
void send_team_scouting_summary(TEAM& team, COACH& scout);
void send_organization_scouting_summary(TEAM& team, COACH& scout);
void send_league_scouting_summary(LEAGUE& league, COACH& scout, const std::vector<PLAYER*>& players);
void send_draft_pool_scouting_summary(LEAGUE& league, COACH& scout, const PTRARRAY& pool);

void send_budget_letter(TEAM& team);
void send_season_goal_letter(TEAM& team);
void send_market_size_letter(TEAM& team, bool dropped);
void send_fan_loyalty_letter(TEAM& team, bool dropped);
// The fans' reaction to an acquisition, a loss or an extension of a player
// of impact level 3..6.
void send_fan_reaction_letter(TEAM& team, PLAYER& player, int32_t level, bool loss, bool extension);
void send_player_complaint_letter(PLAYER& player, HUMAN_MANAGER& manager);
void send_player_role_letter(PLAYER& player, HUMAN_MANAGER& manager, bool first_form);
void send_player_extension_letter(PLAYER& player, HUMAN_MANAGER& manager);
void send_player_retirement_letter(PLAYER& player, HUMAN_MANAGER& manager);
// The retirement announcement as news.
void send_retirement_news(TEAM& team, PLAYER& player, LEAGUE* league);
// The suspension letter to the human manager of the player's club.
void send_suspension_letter(PLAYER& player, bool failed_drug_test);
// The summary after a simulation run that began on the start date.
void send_sim_results_letter(TEAM& team, CALENDAR_DATE start_date);
// The abbreviation of the subject of a player's letter: "P" .. "DH", "SP", "MR", "CL", "-".
std::string letter_position_code(const PLAYER& player);
