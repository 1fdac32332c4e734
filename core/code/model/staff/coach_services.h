// COACH_SERVICES: what a coach's daily work and his job decisions ask of the world, the teams, the news and
// the draft.
//
// One object serves a whole daily pass over the coaches: the world's options
// and its date are set once, and the inputs every coach shares (the top
// league, the players of a league a scout covers) are computed once per pass
// and kept until begin_pass is called again.
//
// The virtual operations belong to other parts of the game (team staff and
// rosters, scouting reports, nations' hidden players, the draft, the letters
// to the managers, the schedule). The reports are found and stored through
// the database, evaluated and refreshed by the scouting reports themselves
// with the days of a task from COACH::compute_scouting_days, and the current
// scout is the database's; the nations' pools of hidden players are the nations' own id lists; the other
// bodies here are the stand-ins the coach code runs with until those parts fill them: the team operations
// work on the team records as they are, the rest do nothing or answer "none".
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "zirk/calendar_date.h"

class CITY;
class COACH;
class COACH_WORLD;
class LEAGUE;
class NATION;
class PLAYER;
class PTRARRAY;
class SCOUTING_REPORT;
class TEAM;

// The values of the series a team starts today that the schedule gives: its home team (0 when the team
// starts none), its away team and its number of games.
enum COACH_SERIES_VALUE : int32_t { COACH_SERIES_HOME = 0, COACH_SERIES_AWAY = 1, COACH_SERIES_GAMES = 2 };
constexpr int32_t COACH_NEXT_SERIES_VALUES = 3;

// The answers a coach sends to an offering organization.
enum COACH_OFFER_REPLY : int32_t {
    COACH_REPLY_ACCEPTED = 0,
    COACH_REPLY_SALARY_TOO_LOW = 1,
    COACH_REPLY_SIGNED_ELSEWHERE = 2,
    COACH_REPLY_OTHER_OFFER_BETTER = 3,
    COACH_REPLY_NO_LONGER_PREFERRED = 4,
    COACH_REPLY_CURRENTLY_PREFERRED = 5,
};

// The world's options the coaches read.
struct COACH_WORLD_OPTIONS {
    // The organisation's scout is used: assignments run every day and the
    // scouting director of a human-run team scouts its next opponent.
    uint8_t use_organization_scout = 0;
    // The option that also lifts the trade restriction: a coach waits
    // greed / 50 days instead of greed / 20 before signing.
    uint8_t short_wait = 0;
    // Program-wide switch: clubs with prevent_any_moves count as human-run.
    uint8_t prevent_moves_override = 0;
};

// Days a player discovered abroad waits before the whole league may sign him
// (PLAYER::free_agent_countdown); until then he is only on the discoverer's
// shortlist.
constexpr uint8_t DISCOVERY_WAIT_DAYS = 14;

class COACH_SERVICES {
public:
    explicit COACH_SERVICES(COACH_WORLD& world);
    virtual ~COACH_SERVICES();
    COACH_SERVICES(const COACH_SERVICES&) = delete;
    COACH_SERVICES& operator=(const COACH_SERVICES&) = delete;

    // Starts a new pass: the date is taken from the loaded world again and the
    // shared inputs are computed again when next asked. The options are the
    // caller's to set.
    void begin_pass();
    // The world's top league, looked up once per pass; null when none.
    LEAGUE* get_top_league();
    // The players a league scouting assignment covers: not retired, not
    // deleted, not hidden, and in the league or (free agents) last in it.
    // Built for all leagues in one walk over the players, once per pass.
    const std::vector<PLAYER*>& get_league_scouting_players(int32_t league_id);

    COACH_WORLD& world;  // the world the coaches work in
    COACH_WORLD_OPTIONS options;
    CALENDAR_DATE now;  // the world's current date and time (unset without a world)

    // --- Teams ----------------------------------------------------------------
    // The winning fraction of the team's latest season record (the current
    // season's when it has none) x 1000, rounded.
    virtual int32_t get_last_win_pct_x1000(const TEAM& team);
    // 2 the latest season record won the playoffs, 1 made them, 0 otherwise.
    virtual int32_t get_last_playoff_result(const TEAM& team);
    // Fill the team's player list with its roster, or with the rosters of
    // its organization (the team and its affiliates).
    virtual void list_roster(TEAM& team);
    virtual void list_organization(TEAM& team);
    // The coach id of the organisation's scouting director; 0 when none.
    virtual int32_t get_scouting_director(const TEAM& team);
    // The STAFF_SLOT the coach holds on the team's staff; 0 when none.
    virtual int32_t get_staff_job(const TEAM& team, int32_t coach_id);
    // Puts the coach into the job with that contract and clears his offers.
    virtual void hire_coach(TEAM& team, COACH& coach, int32_t job, int32_t salary, int32_t years);
    // Logs a transaction of the team (TEAM::add_transaction).
    virtual void add_transaction(TEAM& team, const char* text, bool main, bool to_league);
    // Great-circle miles between two cities (CITY::get_distance); 1099 when either has no coordinates.
    virtual int32_t get_distance(const CITY& a, const CITY& b);
    // The series the team starts today (COACH_SERIES_VALUE; its home team 0 when it starts none): a
    // meeting that does not continue its previous game, with the games the two play in a row from today.
    virtual void get_next_series(int32_t team_id, int32_t (&values)[COACH_NEXT_SERIES_VALUES]);
    // Makes that coach the program-wide current scout.
    virtual void set_current_scout(int32_t coach_id);

    // --- Scouting reports -------------------------------------------------------
    // The days a scout needs for an assignment (0 or more).
    virtual int32_t compute_scouting_days(int32_t coach_id, int32_t task_type, int32_t target_id);
    // The scout's report on the player, or null.
    virtual SCOUTING_REPORT* find_scouting_report(int32_t coach_id, int32_t player_id);
    // Stores a new report; the stored report, or null when it could not be kept.
    virtual SCOUTING_REPORT* add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report);
    // Keeps a dated copy in the player's history and evaluates the report anew.
    virtual void save_to_player_history(SCOUTING_REPORT& report, bool quick);
    // Fills the report on the player as the scout sees him (a quick report
    // spends one of the scout's quick_left).
    virtual void evaluate_report(SCOUTING_REPORT& report, int32_t player_id, int32_t coach_id, bool quick);

    // --- Nations and the draft ----------------------------------------------------
    // The nation's pool of players nobody has found yet.
    virtual int32_t get_nation_pool_count(const NATION& nation);
    virtual int32_t get_nation_pool_player_id(const NATION& nation, int32_t index);
    virtual bool remove_nation_player_id(NATION& nation, int32_t player_id);
    // A new player of the nation in the pool (NATION::add_generated_player).
    virtual void add_generated_player(NATION& nation);
    // Fills the league's draft pool and returns it (PLAYER*); null when none.
    virtual const PTRARRAY* collect_draft_pool(LEAGUE& league);

    // --- Letters ------------------------------------------------------------------
    virtual void send_staff_offer_answer_letter(TEAM* organization, COACH& coach, int32_t kind);
    virtual void send_scout_shortlist_letter(PLAYER& player, COACH& coach, SCOUTING_REPORT* report);
    virtual void send_advance_scouting_letter(COACH& coach,
                                              const int32_t (&series)[COACH_NEXT_SERIES_VALUES]);
    // A scout found a nation's hidden player: the letter puts him on the
    // manager's shortlist, where he alone sees him for the first
    // DISCOVERY_WAIT_DAYS days.
    virtual void send_nation_discovery_letter(PLAYER& player, COACH& coach, NATION& nation,
                                              SCOUTING_REPORT* report);
    virtual void send_team_scouting_letter(TEAM& team, COACH& coach);
    virtual void send_organization_scouting_letter(TEAM& team, COACH& coach);
    virtual void send_league_scouting_letter(LEAGUE* league, COACH& coach);
    virtual void send_draft_pool_scouting_letter(LEAGUE& league, COACH& coach);

private:
    bool top_league_known_ = false;
    LEAGUE* top_league_ = nullptr;
    bool league_players_known_ = false;
    std::unordered_map<int32_t, std::vector<PLAYER*>> league_players_;
    std::vector<PLAYER*> no_players_;
};
