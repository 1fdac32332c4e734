// WORLD_DAY: the day driver. One call of simulate_day plays the current day's games, stops when a human
// must act first (leaving the reason as the pending notice), closes the day with its league events, moves
// the date and runs the new day's league events and the daily, weekly, monthly and yearly upkeep in their
// fixed order.
//
// The driver works on a loaded database (its world, players, teams, coaches
// and managers) and reaches every other part of the game through the
// installed DAY_SERVICES, so it fixes only the order and the conditions of
// the calls. It keeps no state between calls.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "model/league/league_codes.h"

class COACH;
class DATABASE;
class DAY_SERVICES;
class HUMAN_MANAGER;
class LEAGUE;
class LEAGUE_EVENT;
class PLAYER;
class TEAM;
class WORLD;

// The player last shopped to other teams today through the player action
// menu (0: none); the driver resets it every day.
inline int32_t shopped_player_id = 0;
// Set by the team page when the computer is to act for the human teams too.
inline uint8_t computer_acts_for_humans = 0;
// The app.cfg setting "enable_performance_tests": each completed day writes
// its "sim-profile" line to the log.
inline uint8_t performance_tests_enabled = 0;



// Page codes of the pending notice.
constexpr int32_t NOTICE_PAGE_TEAM = 3;
constexpr int32_t NOTICE_PAGE_DRAFT = 28;
constexpr int32_t NOTICE_PAGE_RULE_5_DRAFT = 35;
constexpr int32_t TEAM_PAGE_TAB_ROSTER = 5;
constexpr int32_t TEAM_PAGE_TAB_DFA = 8;

// The day's checkpoints of the profile line.
constexpr int32_t DAY_CHECKPOINTS = 21;

class WORLD_DAY {
public:
    // The driver of the database's world through the installed services.
    explicit WORLD_DAY(DATABASE& database);
    WORLD_DAY(DATABASE& database, DAY_SERVICES& services);

    // --- The day ------------------------------------------------------------------
    // Advances the world one day; false (the date kept) when a human must act
    // first, the reason left as the pending notice. False without a world.
    bool simulate_day(bool show_progress);
    // Plays the current date's games under the status line and updates the
    // standings: the average milliseconds per game, -1 when none was played.
    int32_t update_sim_status(bool show_progress);
    // The status line of the current manager's team on the current date.
    std::string make_status_line() const;
    // False when the day must not be closed yet (a notice pending, a game of
    // today unplayed, a draft or protection list or a roster a human must
    // settle).
    bool check_can_simulate();
    // The active manager is not on vacation and the league has a human team.
    bool league_needs_human(int32_t league_id) const;
    // No regular-season game of the league remains from today on.
    bool regular_season_complete(int32_t league_id) const;

    // --- League events ------------------------------------------------------------
    void process_end_of_day_events();
    void process_league_events();

    // --- Daily, weekly, monthly and yearly steps -------------------------------------
    void daily_team_upkeep();
    void start_playoffs();
    void daily_player_update();
    void daily_coach_update();
    void make_job_offers();
    void daily_ai_team_management();
    // The day's letters and logs are written: every club's texts of the day's roster moves are emptied,
    // but those of a human-run affiliate, which wait for the letter of its parent's next roster pass.
    void empty_told_roster_move_texts();
    void update_league_average_ratings();
    void monthly_update();
    void daily_league_transactions();
    void daily_league_update();
    void run_roster_management_for_all_teams(int32_t mode);
    // 1 January: the scouting association re-rates the visible players, the
    // counters roll over, nation pools are refilled, old messages go and
    // players and coaches without a league retire.
    void scouting_association_update();

    // --- Retirements ------------------------------------------------------------
    // The players of the league (0: free agents and hidden players) who retire.
    void process_retirements(int32_t league_id);
    // Old coaches of the league (0: unemployed ones) retire, leave their jobs open and are replaced by new
    // coaches, three in four of whom may be former players.
    void process_coach_retirements(int32_t league_id);
    // The coach generator's candidates (coach_candidates): the retired players, not deleted and not turned
    // coach yet, aged 40 to 54 today (their ages brought up to date).
    void collect_coach_candidates();

    // The profile line of the last completed day (empty before one).
    const std::string& last_profile_line() const { return profile_line_; }

private:
    // A manager handles the area himself: the team's manager exists, it has
    // no parent team, the area is not left to the computer, and not while on
    // vacation with the area left to the computer then.
    bool manager_handles(const TEAM& team, int32_t area) const;
    // The team must submit its protection list itself.
    bool must_submit_protection_list(const TEAM& team) const;
    // The protection-list pass of a type-6 event; true when every team that
    // must submit has.
    bool protection_list_pass(LEAGUE& league);
    void execute_new_day_event(LEAGUE_EVENT& event, LEAGUE& league);
    void start_preseason(LEAGUE& league);
    void start_spring_training(LEAGUE& league);
    void start_regular_season(LEAGUE& league);
    void start_offseason(LEAGUE& league);
    bool is_active_league(const LEAGUE* league) const;
    bool retire_player(PLAYER& player, int32_t league_id, LEAGUE* league);
    // A retiring player who qualifies enters the Hall of Fame of the pass's league, else of every league
    // with a Hall of Fame that holds him worthy; true when one inducted him.
    bool induct_at_retirement(PLAYER& player, LEAGUE* league);
    bool decides_to_retire(PLAYER& player, int32_t league_id, LEAGUE* league);
    void remove_player_altogether(PLAYER& player, bool count_and_replace);
    void checkpoint(int32_t index);

    DATABASE& database_;
    WORLD* world_;
    DAY_SERVICES& services_;
    uint32_t checkpoints_[DAY_CHECKPOINTS] = {};
    std::string profile_line_;
    // The retirement notes of the teams during a retirement pass, by team id.
    std::map<int32_t, std::string> retirement_notes_;
};

// The day driver of the loaded world (gs_game_database): false without one.
bool simulate_day(bool show_progress);
