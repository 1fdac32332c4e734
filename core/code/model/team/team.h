// TEAM: one team of one league with its charts, player lists, staff, statistics, money and the records it
// keeps.
//
// Other records reach a team by its 1-based team_id through the database.
// The team owns its texts, its record book, its logo picture, its statistics
// totals and the elements of histories, game_results, scouting_reports,
// draft_lists and unsigned_draft_picks; player_list only points at players
// the database owns. The stored form (one record of "teams.dat") is in
// team_stored_form.cpp; the record's own operations in team.cpp, the logo
// loading in team_logo.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/stats/record_book.h"
#include "model/stats/statistics_totals.h"
#include "model/team/strategy_settings.h"
#include "mytools/block_pool.h"
#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/image.h"
#include "zirk/ptrarray.h"
#include "zirk/typed_lists.h"
#include "zirk/zirk_string.h"

class COACH;
class TEAM_HISTORY;
class COACH_SERVICES;
class CONTRACT_OFFER;
class HUMAN_MANAGER;
class DATA_IO;
class LEAGUE;
class PLAYER_CONTRACT;
class FOLDER;
class PLAYER;
class WORKING_VALUES_MEMO;

// --- Sizes -----------------------------------------------------------------

constexpr int32_t TEAM_ROSTER_SLOTS = 200;  // each of the four player-id lists
constexpr int32_t TEAM_AFFILIATE_SLOTS = 20;
constexpr int32_t TEAM_STAFF_SLOTS = 13;
constexpr int32_t TEAM_RESERVED_INTS = 5;
constexpr int32_t TEAM_DEPTH_CHARTS = 4;
constexpr int32_t TEAM_DEPTH_CHART_POSITIONS = 13;
constexpr int32_t TEAM_DEPTH_CHART_BACKUPS = 4;
constexpr int32_t TEAM_LINEUPS = 4;
constexpr int32_t TEAM_LINEUP_SLOTS = 9;
constexpr int32_t TEAM_DAYS_OF_WEEK = 7;  // 0 Sunday .. 6 Saturday
constexpr int32_t TEAM_ROTATION_SLOTS = 6;
constexpr int32_t TEAM_SPOT_STARTERS = 2;
constexpr int32_t TEAM_MOP_UP_RELIEVERS = 2;
constexpr int32_t TEAM_MIDDLE_RELIEVERS = 4;
constexpr int32_t TEAM_SETUP_RELIEVERS = 4;
constexpr int32_t TEAM_CLOSERS = 2;
constexpr int32_t TEAM_STRATEGY_INNING_GROUPS = 4;  // innings 1-3, 4-6, 7-8, 9 and later
constexpr int32_t TEAM_STRATEGY_SITUATIONS = 9;     // tied, behind by 1..4+, ahead by 1..4+
constexpr int32_t TEAM_TRANSACTION_TEXTS = 4;
constexpr int32_t TEAM_POSITION_COUNTS = 14;

// Whether one of the player-id lists holds the id. The lists are asked millions of times a season: the
// slots are compared in blocks without a branch per slot, which the compiler turns into a few vector
// compares per block.
inline bool roster_slots_hold(const int32_t (&ids)[TEAM_ROSTER_SLOTS], int32_t id) {
    constexpr int32_t BLOCK = 40;
    static_assert(TEAM_ROSTER_SLOTS % BLOCK == 0);
    for (int32_t base = 0; base < TEAM_ROSTER_SLOTS; base += BLOCK) {
        uint32_t hit = 0;
        for (int32_t i = 0; i < BLOCK; ++i) hit |= ids[base + i] == id ? ~0u : 0u;
        if (hit != 0) return true;
    }
    return false;
}

// The player id (never 0, the empty slot) stands in one of the lists' slots.
inline bool roster_slots_hold_player(const int32_t (&ids)[TEAM_ROSTER_SLOTS], int32_t id) {
    return id != 0 && roster_slots_hold(ids, id);
}

// Puts the id into the list's first empty slot unless the list holds it already; false when it is full.
inline bool add_to_roster_slots(int32_t (&ids)[TEAM_ROSTER_SLOTS], int32_t id) {
    if (roster_slots_hold_player(ids, id)) return true;
    for (int32_t& slot : ids) {
        if (slot == 0) {
            slot = id;
            return true;
        }
    }
    return false;
}

// --- Versions of the stored form -----------------------------------------

// The teams.dat version written. Version 11 stores all 200 slots of the
// disabled list; versions up to 10 stored only the first 166.
constexpr int32_t TEAMS_FILE_VERSION = 13;
constexpr int32_t TEAMS_FULL_DISABLED_LIST_VERSION = 11;
constexpr int32_t TEAMS_OLD_DISABLED_LIST_SLOTS = 166;
// First versions of the later field groups.
constexpr int32_t TEAMS_DRAFT_LISTS_VERSION = 3;
constexpr int32_t TEAMS_DAY_STARTERS_VERSION = 4;
constexpr int32_t TEAMS_RESERVED_INT_A_VERSION = 5;
constexpr int32_t TEAMS_RESERVED_INT_B_VERSION = 6;
constexpr int32_t TEAMS_DRAFT_PICKS_VERSION = 8;
constexpr int32_t TEAMS_CLINCH_VERSION = 9;
constexpr int32_t TEAMS_RECORD_BOOK_VERSION = 10;
constexpr int32_t TEAMS_DRAFT_BUDGET_VERSION = 12;  // the team's inaugural draft budget
constexpr int32_t TEAMS_TRADE_CASH_VERSION = 13;    // the cash trades brought in the two seasons
// The expansion-team mark takes the first of twelve bytes that follow the
// uniform colours; the other eleven are reserved, always written as 0 (files
// that wrote all twelve as 0 read as unmarked).
constexpr int32_t TEAM_RESERVED_BYTES = 11;

// --- Staff slots -----------------------------------------------------------

enum TEAM_STAFF_SLOT : int32_t {
    TEAM_STAFF_HEAD_SCOUT = 0,
    TEAM_STAFF_SCOUT_0 = 1,  // scouts 0..4 in slots 1..5
    TEAM_STAFF_MANAGER = 6,
    TEAM_STAFF_GENERAL_MANAGER = 7,
    TEAM_STAFF_PITCHING_COACH = 8,
    TEAM_STAFF_HITTING_COACH = 9,
    TEAM_STAFF_BENCH_COACH = 10,
    TEAM_STAFF_OWNER = 11,
    TEAM_STAFF_DOCTOR = 12
};

// Staff jobs are the STAFF_SLOT codes of mytools/enum_codes.h.
// The staff slot (TEAM_STAFF_SLOT) of a job; -1 for none.
int32_t get_staff_slot_of_job(int32_t job);

// Counts the writes of a team's level (every place that sets one raises it): what is worked out from the
// levels of the teams a coach worked for is kept with it and worked out again when it moved.
uint32_t& team_level_changes();

// --- Season records ---------------------------------------------------------

// The splits of a team's won-lost record (TEAM::get_split_record).
enum WON_LOST_SPLIT : int32_t {
    WON_LOST_ALL = 0,
    WON_LOST_HOME = 1,
    WON_LOST_AWAY = 2,
    WON_LOST_EXTRA_INNINGS = 3,  // 10 innings or more
    WON_LOST_ONE_RUN = 4,
    WON_LOST_JANUARY = 5,  // 4 + the month, up to 16 December
    WON_LOST_DECEMBER = 16,
    WON_LOST_BEFORE_ALL_STAR = 17,
    WON_LOST_AFTER_ALL_STAR = 18,
    WON_LOST_VS_LEFT_STARTER = 19,
    WON_LOST_VS_RIGHT_STARTER = 20,
    WON_LOST_LAST_TEN = 21,
    WON_LOST_LAST_GAME = 22,
};

// A won-lost record; pct = w / (w + l), 0 while no game was decided.
struct WON_LOST_RECORD {
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    double pct = 0.0;
};

// --- Pitching staff roles --------------------------------------------------

enum TEAM_STAFF_ROLE : int32_t {
    STAFF_ROLE_NONE = 0,
    STAFF_ROLE_ROTATION = 1,
    STAFF_ROLE_SPOT_STARTER = 2,
    STAFF_ROLE_MOP_UP = 3,
    STAFF_ROLE_MIDDLE = 4,
    STAFF_ROLE_SETUP = 5,
    STAFF_ROLE_CLOSER = 6,
};

// The roster tasks a human manager may leave to the computer (the index into
// his control settings).
enum ROSTER_TASK : int32_t {
    ROSTER_TASK_MOVES = 0,
    ROSTER_TASK_LINEUPS = 1,
    ROSTER_TASK_MINOR_SIGNINGS = 2,
    ROSTER_TASK_TRANSACTIONS = 3,
    ROSTER_TASK_TRADES = 4,
    ROSTER_TASK_MINOR_LINEUPS = 5,
    ROSTER_TASK_MINOR_PROMOTIONS = 6,
};

// Days a chosen spot starter's counter starts at.
constexpr uint8_t SPOT_STARTER_DAYS = 20;

// While set, the computer's routines ignore "Prevent any AI roster changes";
// only the user's request to set a team up sets it, through AI_OVERRIDE_SCOPE.
extern uint8_t gs_ai_override;

class AI_OVERRIDE_SCOPE {
public:
    AI_OVERRIDE_SCOPE() : previous_(gs_ai_override) { gs_ai_override = 1; }
    ~AI_OVERRIDE_SCOPE() { gs_ai_override = previous_; }
    AI_OVERRIDE_SCOPE(const AI_OVERRIDE_SCOPE&) = delete;
    AI_OVERRIDE_SCOPE& operator=(const AI_OVERRIDE_SCOPE&) = delete;

private:
    uint8_t previous_;
};

// While one lives (a pass of the clubs' signing, roster, waiver or trade decisions, in which no game is
// played and a season line changes only by being added or removed), the keep bonus asks whether a veteran is
// on his way to the league's Hall of Fame once per player and league, and again once a list of his season
// lines has gained or lost a line; outside one every question walks his career. Nesting is allowed.
class KEEP_BONUS_RUN {
public:
    KEEP_BONUS_RUN();
    ~KEEP_BONUS_RUN();
    KEEP_BONUS_RUN(const KEEP_BONUS_RUN&) = delete;
    KEEP_BONUS_RUN& operator=(const KEEP_BONUS_RUN&) = delete;
};

// --- Chart entries ---------------------------------------------------------

// One backup of a depth chart position. Backups 0 and 1 are "Utility 1" and
// "Utility 2" with their starts code in setting_a, backup 2 the "Defensive
// Sub.", backup 3 is kept with the others.
struct DEPTH_CHART_BACKUP {
    int32_t player_id = 0;
    int16_t setting_a = 0;
    int16_t setting_b = 0;
};

// One position of one depth chart.
struct DEPTH_CHART_ENTRY {
    int32_t starter_id = 0;
    DEPTH_CHART_BACKUP backups[TEAM_DEPTH_CHART_BACKUPS];
};

// One slot of a batting order.
struct LINEUP_SLOT {
    int32_t player_id = 0;
    uint8_t position = 0;  // defensive position code 1..10; 0 none
};

// A spot starter with his day counter.
struct SPOT_STARTER {
    int32_t player_id = 0;
    uint8_t days = 0;
};

// One season's money of a team, in base currency units.
struct FINANCIAL_BLOCK {
    int32_t gate_revenue = 0;
    int32_t media_revenue = 0;
    int32_t merchandising_revenue = 0;
    int32_t other_revenue = 0;
    int32_t revenue_sharing = 0;
    int32_t playoff_revenue = 0;
    int32_t cash = 0;
    int32_t player_expenses = 0;
    int32_t staff_expenses = 0;
    int32_t stadium_expenses = 0;
    int32_t attendance = 0;
    int16_t fan_interest = 0;
    int16_t fan_loyalty = 0;
    int16_t fan_modifier = 0;
    double ticket_price = 0.0;
    int32_t media_contract = 0;
    int32_t media_contract_expires = 0;
    int32_t budget = 0;
    int32_t previous_balance = 0;
    int16_t market = 0;
    int16_t owner_expectation = 0;
    int32_t scouting_budget = 0;
    int32_t scouting_amateur = 0;
    int32_t scouting_major = 0;
    int32_t scouting_minor = 0;
    int32_t scouting_international = 0;
    // The cash trades brought (less the cash they took) since the season's start: part of cash. The rest of
    // cash beyond the previous balance and the revenue sharing came from the owner (or the commissioner).
    int32_t cash_from_trades = 0;
};

// --- Records kept in the team's lists --------------------------------------

// One game of the running season, appended for both teams when it ends.
class GAME_RESULT : public DATA_DEVICE_CLIENT {
public:
    // Two made by every finished game: taken from the class's block pool.
    BLOCK_POOLED(GAME_RESULT)

    // Stored: day, month, opponent_team_id, runs_scored, runs_allowed, home.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    uint8_t day = 0;  // the game date
    uint8_t month = 0;
    int32_t opponent_team_id = 0;
    uint8_t runs_scored = 0;
    uint8_t runs_allowed = 0;
    uint8_t home = 0;  // 1 when the team played at home
};

// One entry of a ranked draft list.
constexpr int32_t DRAFT_LIST_LAST_RANK = 999;
constexpr int32_t DRAFT_LIST_LAST_NUMBER = 999;
class DRAFT_LIST : public DATA_DEVICE_CLIENT {
public:
    // Stored: player_id, list_number, rank, flag.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    int32_t player_id = 0;
    int32_t list_number = 0;  // the draft round whose list holds the entry, from 1
    int32_t rank = 0;         // 1..999 within its list
    uint8_t flag = 0;         // carried with the entry and copied with it
};

// The grades of a team's positions and pitching groups against its league
// (TEAM::get_position_needs): indexed by position code, 2..9 C to RF, 11 the
// rotation, 12 the bullpen, 13 the closer; 0, 1 and 10 stay 0. -3 a gaping
// hole .. 0 about average .. 3 a strength.
constexpr int32_t POSITION_NEEDS_ENTRIES = 14;
struct POSITION_NEEDS {
    int32_t unused = 0;
    int16_t grades[POSITION_NEEDS_ENTRIES] = {};
};
// The grade of a group's average against the league's base value, by the
// bands (shares of the base): below the first three -3, -2, -1, above the
// last three 3, 2, 1, else 0.
int32_t grade_against_base(int32_t average, int32_t base, const double (&bands)[6]);
// A prospect a club may offer in a trade: aged 24 or less, not untouchable, and still short of what he may
// become, his overall value below six tenths of his talent or below 0.7 x the league's base value at his
// position (his role for a pitcher).
bool is_trade_prospect(const PLAYER& player, const LEAGUE* league);
// A club's organisation as the trade pickers walk it (TEAM::list_trade_organization): its players by stored
// overall value, best first, equal values the lower id first, each with his starter grade in the club's
// league as it was when the list was made. Its lists keep their room from one listing to the next.
struct TRADE_ORGANIZATION {
    struct MEMBER {
        PLAYER* player = nullptr;
        int8_t starter_grade = 0;
    };
    std::vector<MEMBER> members;
    std::vector<PLAYER*> candidates;  // the pickers' scratch list
};

// The share of a salary for the games still to play, round(S x (G - g) / G);
// 0 without a schedule length or once every game is played.
int32_t rest_of_season_share(int32_t salary, int32_t games_per_team, int32_t games_played);
// The one-in-d odds of a computer team signing a willing pick today with the
// days left to the signing deadline: the days, three times them beyond a
// week; 0 (at once) on the deadline day or after it.
int32_t draft_signing_days_factor(int32_t days_to_deadline);
// N of the one-in-N draw of international discovery: 300 / v, v the money
// spent abroad against a tenth of the league's average scouting budget (at
// most 3, then a third of the rest up to 10; at least 0.1); 1000 without an
// average budget.
int32_t international_discovery_odds(int64_t scouting_budget, int64_t international_share, uint32_t average_budget);
// The raise of a discovered player's offer by the money the team has:
// 1.2 above 70M, 1.15 above 55M, 1.1 above 45M, 1.07 above 35M, 1.05 above 25M.
double international_offer_factor(int64_t money);
// The raise of a winter bid by the money available: when bidding on the terms the player favours or
// renewing an answered offer (outbidding), else on a new offer.
double free_agent_bid_factor(int64_t money, bool outbidding);
// The id off every list and chart of every club of the loaded world (TEAM::remove_player_id_from_all_lists),
// an All-Star team's apart: a player who retires leaves every roster slot, even one a club held on to after
// he left it.
void remove_player_from_every_club(int32_t player_id);

// --- The team ---------------------------------------------------------------

class TEAM : public DATA_DEVICE_CLIENT {
public:
    // An empty team with every default; logo_file, historical_id and
    // historical_franchise_id become empty texts.
    explicit TEAM(ZIRK_STRING name = ZIRK_STRING(), ZIRK_STRING abbr = ZIRK_STRING(),
                  ZIRK_STRING nickname = ZIRK_STRING());
    // Deletes the histories, game results, scouting reports and draft list
    // entries, clears the record book, then frees the rest.
    ~TEAM() override;
    TEAM(const TEAM&) = delete;
    TEAM& operator=(const TEAM&) = delete;

    // --- Stored form (team_stored_form.cpp) ------------------------------------
    // Read and write one record at TEAMS_FILE_VERSION.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions at the team version of the DATA_IO's stored forms;
    // fields an older version lacks keep their defaults. The records of a
    // legacy world (STORED_LEGACY_TEAMS: a world older than version 4) end
    // after the histories. False at the first failed transfer, for a version
    // this program does not know, or for a list count that cannot fit into
    // what remains of the device.
    bool serialize(DATA_IO& io) override;

    // --- Lists (team.cpp) -----------------------------------------------------
    // Delete every element of that list and empty it.
    void clear_histories();
    void clear_game_results();
    void clear_scouting_reports();
    void clear_draft_lists();
    void clear_unsigned_draft_picks();
    // Clears the team's scouting reports, then, when the team's parent exists
    // and is not run by a human, the parent's too.
    void clear_scouting_list();

    // --- Ranked draft lists (team_draft_lists.cpp) -------------------------------------------
    // One list per round of the coming draft, numbered from 1; ranks 1..999 within a list. A list
    // number, rank or count of lists out of its range, or a player id of 0, is refused (false) and
    // nothing changes.
    // With a list number: the player leaves that list, then takes the entry at the rank (its player
    // leaving the list) or a new entry there. With list 0: the player joins each of the first
    // list_count lists he is not in yet at its first free rank (none when all 999 are used).
    bool set_draft_list_entry(int32_t player_id, int32_t list_number, int32_t rank, int32_t list_count);
    // The two players exchange their places in the list; false unless both are in it.
    bool swap_draft_list_players(int32_t player_a, int32_t player_b, int32_t list_number);
    DRAFT_LIST* find_draft_list_entry(int32_t list_number, int32_t rank) const;
    void remove_player_from_draft_lists(int32_t player_id);
    bool remove_draft_list_entry(int32_t list_number, int32_t rank);
    // The target list becomes a copy of the source (players, ranks, marks); a list copied onto
    // itself stays as it is.
    bool copy_draft_list(int32_t source_list, int32_t target_list);
    // Closes the gaps between the ranks of the list; the entries keep their order.
    bool compact_draft_list(int32_t list_number);
    // Empties the list, or every list with list number 0.
    bool clear_draft_list(int32_t list_number);
    // The list has an entry ranked at rank or lower down.
    bool draft_list_has_rank_from(int32_t list_number, int32_t rank) const;

    // --- Text logs (team_logs.cpp) ----------------------------------------------
    // A transaction line: with main to the team's transactions log and the
    // day's text 0; always to its all-transactions log and text 1; with
    // to_league the team's link, ": " and the text to the league's
    // all-transactions log and text 2, and with main also to the league's
    // transactions log and text 3. False, writing nothing, while the logs are
    // suspended.
    bool add_transaction(const char* text, bool main, bool to_league);
    // A news line to the team's news log; with to_league the team's link,
    // ": " and the text also to the league's news log. True.
    bool add_news(const char* text, bool to_league);
    // An injury line to the team's injury log and, while its league exists,
    // the team's link, ": " and the text to the league's injury log. True.
    bool add_injury(const char* text);

    // --- Organisation lists (team_lists.cpp) --------------------------------------
    // Each player builder empties player_list, then appends the players of
    // the list's ids in slot order (retired players paged in; unknown and
    // deleted ids skipped). Callers do not keep player_list across another
    // builder call on the same team.
    void list_roster();
    void list_active_roster();
    void list_secondary_roster();
    void list_disabled_list();
    // The roster players on neither the active roster nor a disabled list of
    // the organisation (this team's or an affiliate's).
    void list_reserve_players();
    // The roster, then each affiliate's roster in affiliate slot order.
    void list_organization();
    // Passes each player list_organization would list, in its order, to visit; player_list is left as
    // it is.
    void visit_organization(void (*visit)(PLAYER& player, void* context), void* context) const;
    // The affiliates' rosters alone.
    void list_affiliate_rosters();
    // The players of player_list as last filled, copied into list (emptied first):
    // a walk over the copy may move players, which refills player_list.
    void copy_player_list(PTRARRAY& list) const;
    // Appends the staff coaches (COACH*), in the order head scout, manager,
    // general manager, pitching coach, hitting coach, bench coach, doctor,
    // scouts 1..5; never the owner, never an empty slot.
    void list_staff(PTRARRAY& list) const;
    // list_staff for the team, then for each affiliate.
    void list_organization_staff(PTRARRAY& list) const;

    // --- Roster queries (team_roster_moves.cpp) ----------------------------------------
    // Players of player_list at that position, a pitcher by his role.
    int32_t count_players_at_position(int32_t position) const;
    int16_t get_active_roster_count() const;
    int16_t get_secondary_roster_count() const;
    // Roster players on neither the active roster nor a disabled list of the organisation.
    int32_t get_reserve_count() const;
    int32_t count_foreign_hitters_on_active_roster() const;
    int32_t count_foreign_pitchers_on_active_roster() const;
    // The league the roster and money rules are read from: the team's league,
    // or its parent league; null for an unknown league.
    LEAGUE* get_governing_league() const;
    // The active roster limit in force for this team (0: none): the governing
    // league's limit, its expanded limit while rosters are expanded (not for
    // a playoff team in the playoffs), its 40-man limit in spring training.
    int32_t get_active_roster_limit() const;
    // More active players than the limit in force (never with no limit).
    bool is_active_roster_over_limit() const;
    // The governing league has a 40-man limit and the 40-man roster reaches it.
    bool is_secondary_roster_full() const;
    bool is_on_active_roster(int32_t player_id) const;
    bool is_on_secondary_roster(int32_t player_id) const;
    bool is_on_roster(int32_t player_id) const;
    // On this team's disabled list; unless this_team_only, also on an affiliate's.
    bool is_on_disabled_list(int32_t player_id, bool this_team_only) const;
    // No other player of this team's roster wears the number.
    bool is_uniform_number_free(int32_t number, const PLAYER& player) const;
    // Players of the organisation protected from the draft (refills player_list).
    int32_t count_draft_protected_players();

    // --- Roster moves (team_roster_moves.cpp) -------------------------------------------
    // Each move returns false without a text when a list is full or a limit
    // reached, changing nothing; every move writes its transaction texts.
    // Signs a player into the organisation (a parent team hands a player
    // without a major league contract to an affiliate with room), with the
    // offer's contract when one is given; season_year 0: the league's season.
    bool add_player(PLAYER* player, const CONTRACT_OFFER* offer, int32_t season_year, bool to_active,
                    bool ignore_active_limit, bool keep_here);
    // Onto the roster as a member of this team (imports and league creation).
    bool put_player_on_roster(PLAYER& player);
    // Onto the roster and, with room, the active roster, as a member.
    bool place_player_on_team(PLAYER& player);
    // Keeps a free number (or one of 100 and more), else the next free one
    // after it (99 wraps to 1); unchanged when none is free.
    void assign_uniform_number(PLAYER& player);
    // Off the active roster and disabled list (the roster and the 40-man
    // roster when asked), the lineups, depth charts, pitching staff and day
    // lineups; his roster flags cleared unless this is an All-Star team.
    void remove_player_from_lists(PLAYER* player, bool from_roster, bool from_secondary);
    // The id off all four lists and every chart; no player field changes.
    void remove_player_id_from_all_lists(int32_t player_id);
    void remove_from_secondary_roster(PLAYER& player);
    bool place_on_active_roster(PLAYER& player);
    bool place_on_secondary_roster(PLAYER& player);
    bool place_on_reserve_roster(PLAYER& player);
    bool promote_player(PLAYER& player, int32_t to_team_id);
    bool demote_player(PLAYER& player, int32_t to_team_id);
    // The transaction and day texts of a move between two teams of the organisation.
    void log_organization_move(PLAYER& player, int32_t from_team_id, int32_t to_team_id);
    // The organisation's roster flags after a move (parent teams only): a
    // player flagged free agent leaves the lists of the team that holds him;
    // the active, 40-man and disabled-list flags follow the lists; active
    // players keep at least the league minimum (in season a minimum contract
    // for one without); a designation ends once he is active, disabled or gone.
    // The caller's player_list is left as it was.
    void update_roster_status();

    // --- Ghost players (team_ghost_players.cpp) -----------------------------------------
    // For one game of a league that allows incomplete minor-league rosters: every place of the roster
    // template the active roster leaves open gets a generated ghost player, with places in the pitching
    // staff and the depth charts; they stay in player_list after the active roster, where the second
    // finds them after the game and deletes them. Nothing may refill player_list in between.
    void add_replacement_players();
    void delete_replacement_players();

    // --- Pitching staff (team_pitching_staff.cpp) ----------------------------------------
    // Staff roles (TEAM_STAFF_ROLE) take 0-based slot indexes. An index or
    // role outside the chart changes nothing (false where there is a result).
    // The role of the id: rotation, mop-up, middle, setup, closer, then spot
    // starter; the first hit wins; 0 none.
    int32_t get_pitcher_staff_role(int32_t player_id) const;
    // Every role cleared; rotation_size, next_starter and rotation_mode stay.
    void clear_pitching_staff();
    void remove_from_pitching_staff(int32_t player_id);
    void remove_from_staff_role(int32_t role, int32_t player_id);
    // The id into the slot of the role: a rotation pitcher first leaves every
    // role, any other pitcher the slots of that role; everybody leaves the
    // rotation. A spot starter's day counter becomes 20.
    bool set_staff_slot(int32_t player_id, int32_t slot_index, int32_t role);
    // Drag and drop: the id into (role, slot index), the slot's former holder
    // into (other role, other index).
    bool swap_staff_slots(int32_t slot_index, int32_t role, int32_t other_role, int32_t other_index,
                          int32_t player_id);
    // 0, 1 or 2: how much the race presses the team.
    int32_t get_pennant_pressure() const;
    // Sets next_starter by the rotation mode, the rest and the race.
    void choose_next_starter();
    // The starter expected days_ahead days from today (0: today's); 0 none.
    int32_t get_probable_starter(int32_t days_ahead);
    // The computer's staff from player_list (the caller fills it).
    void auto_set_pitching_staff();
    // The rotation size in force (a stored size outside 1..6 counts as 5)
    // and the rotation spot of the next starter (outside 1..size counts as 1).
    int32_t get_rotation_size_in_force() const;
    int32_t get_next_starter_spot() const;

    // --- Lineups and depth charts (team_lineups.cpp) ---------------------------------------
    // Contexts c: 0 versus right-handed starters, 1 versus left-handed, 2 and
    // 3 the same with the designated hitter. A context, position, spot or
    // entry outside the charts changes nothing (false where there is a result).
    void clear_depth_chart(int32_t c);
    void remove_from_depth_starters(int32_t player_id, int32_t c);
    // Off the position's depth-starter slot and utility entries (and, with
    // all_subs, the defensive substitute).
    void remove_from_depth_chart_position(int32_t position, int32_t player_id, int32_t c, bool all_subs);
    // Entry 0 depth starter, 1 and 2 the utility players, 3 the defensive substitute.
    bool set_depth_chart_entry(int32_t c, int32_t position, int32_t player_id, int32_t entry);
    void remove_from_lineup(int32_t c, int32_t player_id);
    // 1..9; 0 when not in lineup c.
    int32_t get_batting_order_spot(int32_t c, int32_t player_id) const;
    // Into the batting spot with his lineup, depth-chart or own position when
    // free; without the DH the last empty spot stays the pitcher's.
    bool set_lineup_spot(int32_t c, int32_t player_id, int32_t spot);
    bool swap_lineup_spots(int32_t c, int32_t player_id, int32_t spot);
    // The position must be one of the lineup's: the pitcher to right field without the DH,
    // catcher to DH with it.
    bool set_lineup_position(int32_t c, int32_t position, int32_t player_id);
    // The same edits of game_lineup, the lineup of the next game, played in context c (its depth
    // chart and its DH rule).
    bool is_in_game_lineup(int32_t player_id) const;
    void remove_from_game_lineup(int32_t player_id);
    bool set_game_lineup_spot(int32_t c, int32_t player_id, int32_t spot);
    bool swap_game_lineup_spots(int32_t player_id, int32_t spot);
    bool set_game_lineup_position(int32_t c, int32_t position, int32_t player_id);
    // The computer's depth chart of context c from the non-pitchers of
    // player_list (the caller fills it); with keep_lineup_positions the
    // lineup's players keep their positions. An incomplete chart stays so.
    void auto_set_depth_chart(int32_t c, bool keep_lineup_positions);
    // The batting order of lineup c from its depth chart; false when the
    // chart lacks a starter.
    bool fill_lineup_from_depth_chart(bool blend, int32_t c);
    // All four, blended unless the world uses sabermetric lineups; false
    // when any depth chart is incomplete.
    bool fill_all_lineups_from_depth_charts();

private:
    // The sorted list of a strength scope, each player's value in ai_value.
    void list_strength_scope(int32_t scope, int32_t code, PTRARRAY& list);

public:

    // --- The computer general manager (team_roster_ai.cpp) ------------------------------
    // May the computer do the task (ROSTER_TASK) for this team, by the
    // "Prevent any AI roster changes" flag and the manager's delegation.
    bool computer_handles(int32_t task) const;
    // The computer general manager's routine for the team and, from a parent
    // team, its affiliates: the disabled list and the active roster, the
    // roster flags and contracts, lineups, depth charts and pitching staff
    // when they may be stale, running strategies and the day's starter.
    // daily: the computer's own management (the delegation applies);
    // only_when_needed: the active roster is set only after a signing or on
    // Opening Day; force: also for a team out of the playoffs.
    void manage_roster_ai(bool daily, bool only_when_needed, bool force);
    // Runs the routine on every affiliate (a human organisation's pass).
    void reorganize_organization(bool daily);
    // The default contracts of active and 40-man players in season.
    void assure_major_league_contracts();
    // Stealing and running strategies of the active players from their values.
    void set_running_strategies();
    // Depth charts and lineups of the four contexts, then the pitching staff,
    // from the active roster.
    void rebuild_lineups_and_staff();
    // Refills player_list with the organisation: anybody just signed?
    bool has_just_signed_players();
    // working_values of the list's players (null: player_list), or of one
    // player, as the coach with the id judges them (0 or unknown: no evaluator). The list's are kept
    // for the day in day_working_values and handed back while nothing they are made of changes.
    void compute_working_values(int32_t coach_id, PTRARRAY* list);
    // The value block of every player of the list (null: player_list) as the coach with the id judges it,
    // on the one scale every judge shares: his view of the player's ratings (his working values) moved so
    // that the list's total of what ranks its players (a pitcher's pitching value, anyone else's overall
    // value) stays what their own values make it. So a judge's leanings change which players he rates higher
    // and which lower, never the level of the whole. The statistical parts, the position values and the
    // season performance stay the player's own. Nothing without such a coach.
    void revalue_organization(int32_t coach_id, PTRARRAY* list);
    void compute_player_working_values(int32_t coach_id, PLAYER& player);
    // The day's memo of working values, its walk begun for the coach with the id.
    WORKING_VALUES_MEMO& working_values_of_day(int32_t coach_id);
    // The manager for a human-run team, else the general manager.
    int32_t get_evaluating_coach_id() const;
    // Not out of the playoffs: the league is not in the playoffs, or the team
    // plays in an unfinished series of the current round.
    bool is_still_playing() const;
    // Opening Day of the team's league or an affiliate's is pending today.
    bool is_opening_day_for_organization() const;
    // The computer's active and 40-man rosters and the organisation spread
    // over the affiliates (full: a complete set-up).
    void set_active_roster(bool full);
    // The 40-man roster (parent team): the active and disabled players, then the best by talent of
    // those the team must or may protect; the dropped go through waivers, with the texts.
    void set_secondary_roster();
    // What a claims pass keeps from one wire player to the next. The players of the league's wire as the
    // pass first listed them (LEAGUE::list_wire_players): the wire keeps its players while the team walks
    // it (a claim changes only who claimed), so one listing serves every claim. And the roster with the
    // team's own claims, valued and raised as for a claim (the candidates, and the held among them), and
    // the organisation as listed then (no claim moves a player): they stand while nothing of them changes.
    // forget_candidates() after a claim or a 40-man check (it raises the organisation's values again and
    // clears just_signed).
    struct CLAIMS_PASS {
        PTRARRAY players{50, 50};
        bool listed = false;
        PTRARRAY candidates{50, 50};
        PTRARRAY held{50, 50};
        PTRARRAY organization{200, 200};
        bool prepared = false;
        void forget_candidates() { prepared = false; }
    };
    // Would he make the 40-man roster, or the active roster (refill: from the roster; as_claim: as a
    // waiver claim, with the team's other claims, kept in pass when given)? Nothing of the team changes.
    bool would_make_secondary_roster(PLAYER& player);
    bool would_make_active_roster(PLAYER& player, bool refill, bool as_claim, CLAIMS_PASS* pass = nullptr);
    // The organisation's players of pool (a parent team's; placed players leave the pool) spread over
    // the affiliates, the best at the highest level, the lowest filled by talent, the surplus released
    // or, when new, sent to an affiliate with room. rebuild: every player may go to any level. Nothing
    // happens without affiliates.
    void distribute_organization(PTRARRAY& pool, bool rebuild);
    // With incomplete rosters allowed, may the player play at the league's level?
    bool is_good_enough_for_level(const LEAGUE& league, const PLAYER& player) const;
    // Every occurrence of the player off the pool.
    static void remove_from_pool(PLAYER* player, PTRARRAY& pool);
    // Spring training: the 40-man players on the affiliates come back to the parent team, an option
    // counted for this year.
    void recall_secondary_roster_players();

    // --- Selection and valuation services (team_selection.cpp) ------------------------------
    // Codes: 2..9 a position, 10 any non-pitcher, 11 a pitcher able to start,
    // 12 and 13 relievers and closers. Trade targets come from the organisation
    // listed from player_list (list_trade_organization); null when there are not
    // enough. The forms without a list list player_list first.
    void list_trade_organization(TRADE_ORGANIZATION& organization) const;
    PLAYER* pick_trade_target(int32_t code);
    PLAYER* pick_trade_target(const TRADE_ORGANIZATION& organization, int32_t code) const;
    PLAYER* pick_veteran_trade_target(int32_t code);
    PLAYER* pick_veteran_trade_target(const TRADE_ORGANIZATION& organization, int32_t code) const;
    // A random young talent from one third (part 0..2) of the best 31.
    PLAYER* pick_prospect_trade_target(int32_t part);
    PLAYER* pick_prospect_trade_target(TRADE_ORGANIZATION& organization, int32_t part) const;
    PLAYER* pick_trading_block_player();
    PLAYER* pick_trading_block_player(TRADE_ORGANIZATION& organization) const;
    // Scope 0 the team (active roster and the soon healthy), 1 its
    // prospects (refills player_list), 2 both (prospects at half weight):
    // the summed values of the best at the code; 0 when too few.
    double get_position_strength(int32_t scope, int32_t code);
    PLAYER* find_top_player_at_position(int32_t scope, int32_t code);
    // How much the team wants to keep him for his contract and service, and
    // for its focus (win now, rebuilding).
    // (The Hall of Fame test sums the player's career into his scratch totals; in a KEEP_BONUS_RUN, on the
    // run's first question of him only.)
    double get_contract_keep_bonus(const LEAGUE& league, PLAYER& player) const;
    double get_focus_keep_bonus(const PLAYER& player) const;
    // He may join with p foreign pitchers and h foreign hitters already chosen.
    bool can_add_foreigner(const LEAGUE& league, const PLAYER& player, int32_t foreign_pitchers,
                           int32_t foreign_hitters) const;

    // --- Releases (team_releases.cpp) -----------------------------------------------------
    // The common end of a departure: off this team's lists (and his own
    // team's), the fans' reaction when asked, a free agent without offers,
    // events, waivers or designation; with clear_contract no contract either.
    void make_player_free_agent(PLAYER& player, bool clear_contract, bool count_fans);
    // Puts him on waivers for the governing league's waiver period (no claim
    // yet), with the transaction text and the morale event.
    void place_on_waivers(PLAYER& player, bool irrevocable);
    // This team claims the player off waivers: it must afford his contract
    // and win over an earlier claim by priority (the same governing league,
    // the lower winning percentage). True when its claim stands. A human-run
    // team whose claim it beats hears that its claim is invalid, and a
    // human-run organisation that waived him that he was claimed.
    bool claim_player_off_waivers(PLAYER& player);
    // His contract ran out: a free agent without a contract, with the texts (an affiliate's player
    // also leaves the parent's lists and the parent writes the text too).
    void let_player_become_free_agent(PLAYER& player);
    // Designation for assignment, by the parent team (an affiliate hands it on): off his old lists
    // (his old team writes the text), a member of the parent in its first free roster slot, the
    // designation period running, text and morale event. Without a free roster slot nothing changes.
    void designate_for_assignment(PLAYER& player);
    // The same and onto waivers (irrevocable or not) at once; with log the text. A player without a
    // team only leaves this team's lists as a free agent.
    void designate_and_place_on_waivers(PLAYER& player, bool irrevocable, bool log);
    // Releases him; the parent team pays what is owed (nothing for a
    // career-ending injury) and, with log, the transaction texts are written.
    // A player of another team is released by that team.
    void release_player(PLAYER& player, bool log);
    // At the season's end: releases every roster player whom the team's league no longer admits (age,
    // nation); in a league that feeds another's draft, one released at or above the league's age_maximum
    // becomes draft-eligible in the league it feeds.
    void release_ineligible_players();
    // What releasing him would cost the paying team: the rest of this season,
    // the later years (not a team-option last year) and a signed extension.
    int32_t get_release_cost(const PLAYER& player) const;

    // --- Staff departures (team_staff_departures.cpp) ---------------------------------------
    // The coach leaves every staff slot of the team but the owner's (the
    // general manager's preferences and the manager's strategy go with him);
    // with mark_unemployed he becomes a free agent and the paying team (the
    // parent of an affiliate) pays the rest of his contract.
    void release_coach(COACH& coach, bool mark_unemployed);
    // The owner fires the team's human general manager (nothing in an online
    // league): the transaction and the news, the manager leaves the team
    // (retired, his season with the team marked fired), the job he held is
    // wanted, the simulation is asked to stop with the announcement, and the
    // team returns to the computer without scouting list, strategy or
    // preferences.
    void fire_human_manager();

    // --- Disabled list (team_disabled_list.cpp) ------------------------------------------
    // Onto the standard or the 60-day list; false (changing nothing) when he
    // is already on one, the 40-man roster a standard placement needs is full,
    // or the disabled list has no free slot.
    bool place_on_disabled_list(PLAYER& player, bool sixty_day);
    // Off the disabled list (not back onto the active roster); false when not on it.
    bool activate_from_disabled_list(PLAYER& player);
    // The daily pass over player_list (an affiliate lists its roster first):
    // the healed come off, career-ending injuries are released, the badly
    // injured go on the list.
    void manage_disabled_list();

    // The team is run by a human, or an affiliate of a human-run parent.
    bool is_human_organization() const;
    // The team judges players by their talent: an affiliate, or a team of an
    // amateur league feeding another league's draft.
    bool ranks_by_talent() const;

    // --- Player morale (team_player_morale.cpp) ---------------------------------------------
    // The daily morale pass while the world's morale system is on (nothing
    // for a team without a league): each active player's role against the
    // role he expects, his streaks, complaints and trade demands, a wish for
    // an extension and a veteran's retirement announcement in season; the
    // drift toward neutral out of season; the reserves' loss of role morale.
    void update_player_morale();

    // --- Money (team_finances.cpp) -----------------------------------------------------
    // Every figure is computed afresh from the records on each call, but
    // for the payrolls a PAYROLL_HOLD of the team keeps. The
    // next season's payroll, the average salary and the average age refill
    // player_list: a loop over player_list must not call them (this season's
    // payroll leaves it as it is). Sums are formed in 64 bits.
    // This season's player payroll of the organisation: contracts of the
    // year, minor leaguers on the active roster at the league minimum; with
    // prorate_minor_leaguers a minimum-salary player off the active roster
    // and disabled list counts 16.5 percent; with include_offers the
    // submitted free-agent offers still open or favoured. Held unless prorated.
    int32_t get_player_payroll(bool include_offers, bool prorate_minor_leaguers);
    // Next season's: the coming year's salaries, extensions, the estimates of
    // players in their last year and the open offers. Held, the organisation
    // listed in player_list all the same.
    int32_t get_player_payroll_next_season();
    // The staff salaries of the team and its affiliates under the world's
    // coaching and scouting options (the owner never counts). Held.
    int32_t get_staff_payroll() const;
    // The budget room left this season after the outstanding payroll; with a
    // list, the payroll of those players instead. 0 without a league.
    int32_t get_remaining_budget(const PTRARRAY* players, bool include_offers);
    // The money the team may still commit, this or next season; never below 0. capped (when given) tells
    // whether the salary cap rather than the budget sets it.
    int32_t get_money_available(bool next_season, const PLAYER* player, bool* capped = nullptr);
    int32_t get_current_balance() const;
    int32_t get_last_season_final_balance() const;
    // The current balance less the outstanding payroll, plus the revenue of
    // the home games still to come (last season's revenue while none was played).
    int32_t get_projected_final_balance();
    // The owner approves the offer; a team without a league approves none.
    bool can_afford_contract_offer(const CONTRACT_OFFER& offer);
    // The owner approves the player's contract as an offer made to him. The offer names him: the copy of
    // his id a contract in memory holds is not his for every player (a blank or released contract names
    // nobody until his record is written or read).
    bool can_afford_contract(const PLAYER& player);
    // The budget carries an offer of more than one year in the later seasons.
    bool can_afford_future_salaries(const CONTRACT_OFFER& offer);
    // A computer team offers at most twice the player's request (priced in
    // the team's league alone) on average a year; an offer to an unknown
    // player fails, and against a request of nothing only an offer of nothing passes.
    bool is_offer_within_demand_limit(const CONTRACT_OFFER& offer);
    int32_t get_average_salary();
    double get_average_age();
    // Three of the first seven players of player_list (sorted here by overall
    // value) are older than 33.
    bool has_veteran_core();
    // fan_interest + fan_modifier, 1..100.
    int32_t get_fan_interest() const;
    // A popular player joins or leaves: fan_modifier moves, the roster hears
    // of a star, a human-run team gets its fans' reaction.
    void update_fans_for_player_move(PLAYER& player, bool leaving, bool extension);
    // The morale event for every player of the roster (while the world's morale system is on).
    void apply_morale_event_to_roster(int32_t type);

    // --- Season questions (team_season_queries.cpp) -------------------------------
    // The won-lost record of this team's played games of the type in its own
    // league, of a split (WON_LOST_SPLIT) and against one opponent (0: any).
    // A drawn game counts as a loss.
    WON_LOST_RECORD& get_split_record(WON_LOST_RECORD& record, int32_t game_type, int32_t split,
                                      int32_t opponent_id) const;
    // The winning percentage of the newest season record (the running one
    // without records) x 1000, rounded; also left in sort_key.
    int32_t get_last_win_pct_x1000();
    // Of the newest season record: 2 won the playoffs, 1 made them, 0 otherwise or none.
    int32_t get_last_playoff_result() const;
    // The parent team; null for a parent team or an unknown id.
    TEAM* get_parent_team() const;
    // The team's sub-league plays with the designated hitter.
    bool uses_designated_hitter() const;

    // What the team has promised beside its payroll: the bonus demands of its
    // unsigned draft picks, their open draft offers (bonus and salary), and
    // its submitted free-agent offers still open or favoured.
    int32_t get_draft_bonus_total() const;
    int32_t get_draft_offer_total() const;
    int32_t get_pending_offer_total() const;
    // Extension offers to players in the last year of a major-league
    // contract. Daily: the active roster, free agency bound and star
    // arbitration players now and then, with the owner's approval. Sweep:
    // the organisation's arbitration players who played here this season,
    // with a small premium and no approval (the renewal step and the end of
    // an expansion draft run it). True once past the guards (a parent team the
    // computer runs, not held still outside an explicit run of the computer
    // manager, in a league with financial rules).
    bool offer_contract_extensions(bool include_free_agency_bound, bool sweep);

    // --- Draft-pick signing (team_draft_signing.cpp) ------------------------------------------
    // The day's signings of the unsigned picks: the computer (when it handles
    // the team's transactions) signs a willing pick at his demand with a
    // chance of one in the days to the deadline (three times that beyond a
    // week; at once without a deadline), a tough prospect only with a market
    // above 5 and on alternate days; otherwise each pick answers the team's
    // offer. A signed pick joins the team (major-league terms) or its lowest
    // affiliate that takes him, and his bonus is charged; one whom nobody can
    // take stays unsigned, uncharged.
    void sign_draft_picks();
    // The signed pick placed with his texts; false when nobody took him.
    bool place_signed_draft_pick(PLAYER& player);

    // --- International discovery (team_international_discovery.cpp) -----------------------------
    // The day's chance to discover a hidden player of a random nation
    // (one with a programme, or any): odds of 10 in international_discovery_odds,
    // good enough at 70% of the league's value of his position. A computer
    // team signs him (a major-league offer when he would not take a minor-league
    // deal under financial rules); a human team gets its scouting director's
    // report. True only when the team signed him.
    bool scout_international_players(class COACH_SERVICES& services);
    // --- The computer's market routines of the daily pass (team_market_ai.cpp) ----------------
    // The organisation's daily signings (affiliates first, lowest level up):
    // when short-handed, with a hole, or (a parent team) with a clear upgrade
    // on the market, the roster the team would field from its own players and
    // the free agents it could get; its free agents sign minor-league deals at
    // once (one-year terms without financial rules) or get offers. Nothing in
    // the off-season or the playoffs. True when somebody signed.
    bool sign_free_agents_ai();
    // The counting pass: how many of the players of player_list the ideal
    // roster takes at each position (index 1..10) and as starters (11) and
    // relievers (12).
    void count_ideal_roster(int32_t (&counts)[14]);
    // The winter's bids for the major-league roster (a parent team, league in
    // the preseason or off-season): the active roster plus the market, bids
    // raised by the money available, outbidding now and then the offer a
    // player favours; without financial rules he signs outright.
    bool sign_offseason_free_agents_ai();
    // Free agents of 26 or less with talent at the league's base value of
    // their position who would make the organisation's minor-league roster
    // sign one-year minor-league deals, each with a chance by how much he
    // likes the team.
    bool sign_minor_league_free_agents_ai();
    // The league's waiver step: the team pulls its own claimed players back.
    void process_waiver_claims_ai();

    // --- Cut-down and automatic releases (team_cut_down.cpp) ---------------------------------
    // An organisation whose lowest affiliate holds more than its active limit
    // plus 5 (a team without affiliates: more reserve players than the
    // league's reserve limit, 100 when none) releases those it would not
    // keep: the roster it would field from them, the talents above the
    // league's bar, recent arrivals, this season's draftees, top prospects
    // and valued contracts stay. True when somebody was released.
    bool cut_surplus_players();
    // Releases the roster's players whose designation for assignment ran out.
    bool release_expired_designations();

    // --- Waiver claims and withdrawals (team_waiver_claims.cpp) --------------------------------
    // Claims the players of the league's waiver wire the team wants: those
    // who would make its active roster, or young talents who would make its
    // 40-man roster, at a salary near their own demand. True when it claimed.
    bool claim_players_off_waivers();
    // Pulls back its own players claimed off revocable waivers when they are
    // worth keeping (and cannot refuse an assignment). True when it did.
    bool withdraw_claimed_players();
    // At the trading deadline: the organisation's players whose waiver days
    // are used up without a claim come off waivers.
    void take_unclaimed_players_off_waivers();

    // --- Team focus and the trading block (team_focus.cpp) -----------------------------------
    // A computer team's focus from the standings, once a season at most,
    // between a third of the schedule and the trading deadline: far behind
    // with an older roster it rebuilds (and puts its expiring players on the
    // block), in contention with an older roster or a veteran core it wins
    // now, and it returns to neutral when the standings turn.
    void update_team_focus();
    // A computer parent team in a league with trading puts its players in the
    // last contract year with free-agency service on the block when it cannot
    // afford their extension, or in a small market when it reaches the
    // seventh salary step; clear_trading_block takes everyone off it.
    void put_expiring_players_on_trading_block();
    void clear_trading_block();
    // The daily look at the block after the computer's roster routine: a rebuilding computer parent team
    // puts on it, in the regular season before the trading deadline, the players who have come into the
    // last year of their contracts on its roster since (a trade, a promotion) and whom it cannot keep.
    void update_trading_block();
    // The organisation's players protected from an expansion draft (the
    // league's list size N): N / 4 young players, hitters, starters and
    // relievers by their quotas, then the best of the rest; a computer team
    // submits the list. Nothing once a list is submitted or done.
    void choose_protected_players();

    // --- Strength and position needs (team_strength.cpp) --------------------------------------
    // The active roster's stored values are recomputed first; the
    // _from_values forms use them as they stand. Strength: one place for
    // each position and the DH, the rotation less one, four middle relievers
    // and a closer at full value, every further player at half value.
    // Needs: each group's average (a missing player counts 0; a rotation of
    // 0 or more than 6 counts 5) graded against the league's base value.
    int32_t get_team_strength();
    int32_t get_team_strength_from_values();
    void get_position_needs(POSITION_NEEDS& needs);
    // How good a roster the team could form from the players (not owned), as its valuing coach sees them:
    // type 0 now, 1 over their careers, 2 in the future (young talent weighed up by how far above the
    // league's base value it lies, veterans past 30 down). The ideal roster of the trade evaluation
    // (active limit + 2 places, + 10 for the future) is chosen from them, ranked with the club's wish to
    // keep each; every place adds its share of the player's figure (a starter 1.1, the relievers 0.8, 0.6
    // and 0.4, a regular whole, first base 0.75, the second catcher 0.3, the designated hitter a third, the
    // rest a quarter). Players out for 30 days or more count nothing; one the club put on the block 70 %.
    // Leaves each player's working values, ai_value, ai_position and was_on_active as it used them.
    int32_t compute_roster_value(PTRARRAY& players, int32_t type);
    void get_position_needs_from_values(POSITION_NEEDS& needs);

    // --- Staff jobs, hiring and firing (team_staff.cpp) ------------------------------------------
    // The job exists for this team under the world's coaching and scouting
    // options (an affiliate has no general manager, bench coach, doctor or
    // scouting director; a human parent's general manager is the human).
    bool is_job_available(int32_t job) const;
    // The job is available, its slot is empty and no offer for it made
    // today is still unanswered.
    bool can_hire_for_job(int32_t job) const;
    // The coach in job 1, 3, 4, 5, 6 or 12; 0 otherwise.
    int32_t get_staff_in_job(int32_t job) const;
    // The job (1..6 or 12) the coach holds here; 0 when none of those.
    int32_t get_staff_job(int32_t coach_id) const;
    // The slot holds the coach, who takes the job and joins the team.
    void set_staff_slot(int32_t coach_id, int32_t job);
    // Into an empty slot only (a taken slot changes nothing, the coach
    // keeps his offers): his offers are dropped, he joins on the contract,
    // the job's settings follow (a general manager's preferences, a
    // manager's strategies, a scouting director halving times scouted) and
    // the signing is logged (an owner writes no text).
    bool hire_coach(COACH& coach, int32_t job, int32_t salary, int32_t years);
    // The coach and the holder of the job swap jobs within the team.
    void move_coach_to_job(int32_t coach_id, int32_t job);
    // The coach leaves (with announce: the transaction and the news of a
    // fired manager or general manager); the vacancy is marked, a fired
    // manager takes the strategies with him, and the coach is unemployed.
    void fire_coach(int32_t coach_id, bool announce);
    // The organisation's scouting director (the parent's for an affiliate).
    int32_t get_scouting_director() const;
    // The computer's offers for open jobs, now and then, to the best
    // unemployed coach who would talk to the team.
    void offer_staff_jobs(COACH_SERVICES& services);
    // The computer may take staff decisions: a parent team's transactions,
    // an affiliate's parent's minor league signings.
    bool passes_staff_delegation() const;

    // --- The owner's reviews of the staff (team_owner_reviews.cpp) ---------------------------
    // The season rating 1..5: a title 5, the playoffs 4, else by last season's
    // winning percentage (.511 and more 3, .461 and more 2, else 1).
    int32_t get_season_rating() const;
    // In the regular season, after a loss: the owner of an unhappy team may
    // fire its general manager (with the manager), its manager, or its hitting
    // or pitching coach on a long losing run.
    void owner_daily_review();
    // At the season's end: a human manager's goodwill with the owners,
    // extensions taking over, the staff judged by the season (dismissals,
    // extensions, contracts run out with the "Personnel Leaving" mail), the
    // bench coach appointed manager of a team without one, the vacancies cleared.
    void end_of_season_staff_review();
    // At the season's end: a human affiliate manager moves up to the next
    // team of the organisation when it is free and the season's rating
    // (1..5) met the owner's expectation (a coin flip when just met), with
    // the notice to the user and the promotion letter.
    void promote_human_manager(int32_t rating);

    // --- The owner's view of the season (team_season_review.cpp) -------------------------
    // 1..100 (0 without a league): the winning percentage against the owner's expectation, the race or
    // the playoff run, blended with last season early in the season.
    int32_t get_season_score() const;
    // The season score (raised for a rebuilding team below 35) times the owner's patience factor, 1..100;
    // without an owner the raised score.
    int32_t get_owner_satisfaction() const;
    // The season's record (money, standing, totals, best hitter, pitcher and rookie, final roster,
    // playoff series, season score) appended to histories and to the manager's records; the user's
    // season-over notice for his own team.
    void close_season();
    // False only while the team is in the middle of a playoff series: its league is in the playoffs, it has
    // no parent, it plays in the playoffs and none of its series of the current round is unstarted or over.
    bool can_make_roster_moves() const;

    // --- Position conversions and the manager's career (team_careers.cpp) --------------------
    // Young minor leaguers with no season to speak of change trade once in
    // their careers: a pitcher who fields somewhere, a hitter with two pitches.
    void convert_player_positions();
    // The team would hire the human manager by his reputation against its
    // last season (never his own or last team; a commissioner always).
    bool would_hire_human_manager(const HUMAN_MANAGER& manager);
    // The organisation's team one level above this affiliate; null for none.
    TEAM* get_next_higher_team() const;

    // --- Service time and option years (team_service_time.cpp) -------------------------------
    // The daily pass of a parent team over its organisation: the roster
    // flags, service days (regular season only, none beyond a service year's
    // days in a season), minor-league options (spring training and regular
    // season, one a season, three in all), the waiver and designation
    // clocks. True when a player's waivers ended without a claim: the caller
    // then runs the computer's roster routine for the team. An affiliate does
    // nothing (its parent handles it).
    bool update_service_time();
    // The optional last contract year stands, or is removed, by the team's
    // or the player's decision, with its transaction and news line.
    void exercise_option_year(PLAYER& player, bool by_player);
    void void_option_year(PLAYER& player, bool by_player);

    // --- Figures (team.cpp) ---------------------------------------------------
    // 1 - (roe + ha - hra) / (bf - hp - bb - k - hra) over the season's
    // fielding (roe) and pitching totals; 0 when the divisor is below 1.
    double get_defensive_efficiency() const;

    // --- Logo (team_logo.cpp) -------------------------------------------------
    // For an active team with a logo file name: reads a ".png" (any case) or
    // ".jpg" (at its own size) logo_file from the folder into logo. When
    // nothing was read and make_default is set, the logo is looked for under
    // the team's name in the logo folders, else a random one is made. A logo
    // read, found or made is saved once per league.
    void load_logo(const FOLDER& folder, bool make_default);

    // --- Cap and jersey logos (team_uniform_logos.cpp) --------------------------------------
    // The first file of the folder, in name order, named by the cap logo name (cap) or else the
    // jersey logo name (jersey), followed by "_" or ".", with a ".png" extension in any case; the
    // colours its name carries (RRRGGGBBB in decimal or RRGGBB in hexadecimal, between "_" or
    // "." marks) go to colour_1..3 in order, the others keep their values. False when there is none.
    bool find_uniform_logo(ZIRK_STRING& file_name, int32_t& colour_1, int32_t& colour_2, int32_t& colour_3,
                           const FOLDER& folder, bool cap, bool jersey) const;
    // The cap (jersey) logo into image: found in the saved world's logo folder, else in the
    // custom one, copied into the saved world's folder under the plain logo name when needed,
    // then read; the colours its name carries become the cap (jersey) colours. False, with every
    // colour unchanged, when no logo was read.
    bool load_cap_logo(IMAGE& image, const FOLDER& world_folder, const FOLDER& custom_folder);
    bool load_jersey_logo(IMAGE& image, const FOLDER& world_folder, const FOLDER& custom_folder);
    // Frees the composed uniform pictures and forgets them.
    void clear_uniform_cache();

    // --- Standings figures kept only while the program runs (league_standings.cpp) ---
    int32_t standings_status = 0;  // 0 none, 1 division leader, 2 wild-card holder
    double spring_pct = 0.0;       // spring-training winning percentage
    double spring_gb = 0.0;        // spring-training games behind

    // --- Kept only while the program runs (team_roster_ai.cpp) -----------------------------
    // The working values the club's roster runs of the day gave its players, handed back while nothing
    // they are made of changes; made when first needed, never stored.
    std::shared_ptr<WORKING_VALUES_MEMO> day_working_values;
    // The payrolls summed while a PAYROLL_HOLD of the team lives (team_finances.cpp).
    struct HELD_PAYROLLS {
        int32_t holds = 0;  // the holds alive, nested
        bool next_season_known = false;
        bool this_season_known[2] = {};  // [include_offers], not prorated
        bool staff_known = false;
        int32_t next_season = 0;
        int32_t this_season[2] = {};
        int32_t staff = 0;
    };
    mutable HELD_PAYROLLS held_payrolls;

    // --- Fields, in declared order -------------------------------------------
    ZIRK_STRING name;      // city or place name
    ZIRK_STRING abbr;      // abbreviation
    ZIRK_STRING nickname;  // name, a blank and nickname form the full name
    ZIRK_STRING logo_file;
    int32_t city_id = 0;
    int32_t park_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t nation_id = 0;
    int32_t parent_team_id = 0;  // the parent of an affiliate; 0 for a top team
    int32_t affiliates[TEAM_AFFILIATE_SLOTS] = {};
    int32_t level = 0;  // league level: 1 major, 2..6 the minor levels
    int32_t reserved_int_a = 0;
    int64_t sort_key = 0;         // scratch key of the team sorts
    int64_t second_sort_key = 0;  // second scratch key
    int32_t previous_active_roster[TEAM_ROSTER_SLOTS] = {};
    double sort_value = 0.0;         // scratch value of the team sorts
    double second_sort_value = 0.0;  // second scratch value
    ZIRK_STRING standings_marker;    // clinch prefix ("x-", "z-")
    uint8_t team_focus = 0;          // 0 neutral, 1 win now, 2 rebuilding
    uint8_t team_focus_flag = 0;     // the focus changed this season
    RECORD_BOOK record_book;
    uint8_t prevent_any_moves = 0;  // "Prevent any AI roster changes"
    uint8_t human_team = 0;         // a human manager runs the team
    int32_t human_id = 0;           // that human manager
    int32_t reserved_int_b = 0;
    ZIRK_STRING players_lost_text;      // the day's lines on players lost
    ZIRK_STRING players_received_text;  // the day's lines on players received
    // The day's transaction lines for the team file exchange: 0 the team's
    // transactions log, 1 its all-transactions log, 2 the league's
    // all-transactions log, 3 the league's transactions log.
    ZIRK_STRING transaction_texts[TEAM_TRANSACTION_TEXTS];
    int32_t gender = 0;            // gender of the team's players
    IMAGE logo;                    // the decoded logo picture
    // The uniform pictures the face pictures compose from the logos; not stored, empty until made.
    struct UNIFORM_CACHE {
        std::vector<uint8_t> cap;
        std::vector<uint8_t> jersey;
    };
    std::unique_ptr<UNIFORM_CACHE> uniform_cache;
    int32_t background_color = 1;  // 0xAARRGGBB, "Team color"
    int32_t secondary_color = 2;   // 0xAARRGGBB
    int32_t text_color = 0;        // 0xAARRGGBB, "Team text color"
    uint8_t inactive = 0;          // the team's league was deleted
    uint8_t allstar_team = 0;
    uint8_t protection_list_submitted = 0;
    uint8_t protection_list_done = 0;
    uint8_t added_later = 0;  // added after the world was created
    uint8_t team_file_imported = 0;
    // Created for an expansion: its league's expansion draft is still to pick
    // players for it (cleared when that draft ends).
    uint8_t expansion_team = 0;
    DEPTH_CHART_ENTRY depth_charts[TEAM_DEPTH_CHARTS][TEAM_DEPTH_CHART_POSITIONS];
    // 0 versus right-handed starters, 1 versus left-handed, 2 and 3 the same
    // with the designated hitter.
    LINEUP_SLOT lineups[TEAM_LINEUPS][TEAM_LINEUP_SLOTS];
    LINEUP_SLOT copied_lineup[TEAM_LINEUP_SLOTS];  // the team page's lineup clipboard
    uint8_t lineup_copied = 0;
    DEPTH_CHART_ENTRY copied_depth_chart[TEAM_DEPTH_CHART_POSITIONS];  // depth chart clipboard
    uint8_t depth_chart_copied = 0;
    LINEUP_SLOT day_lineups[TEAM_DAYS_OF_WEEK][TEAM_LINEUP_SLOTS];  // the seven-day lineups
    int32_t day_starters[TEAM_DAYS_OF_WEEK] = {};
    uint8_t sit_tired_day_starter = 0;                  // "Sit starting pitcher if tired"
    uint8_t use_day_lineups = 0;                        // "Use 7-day lineups"
    uint8_t allow_alternative_lineup = 0;               // "Allow use of alternative lineup"
    uint8_t allow_depth_chart_subs = 0;                 // "Allow use of depth chart"
    uint8_t clear_day_lineup_after_use = 0;             // "Clear lineup after use"
    uint8_t day_lineup_vs_rhp[TEAM_DAYS_OF_WEEK] = {};  // 1 against a right-handed starter
    int32_t rotation[TEAM_ROTATION_SLOTS] = {};
    int32_t mop_up_relievers[TEAM_MOP_UP_RELIEVERS] = {};
    int32_t middle_relievers[TEAM_MIDDLE_RELIEVERS] = {};
    int32_t setup_relievers[TEAM_SETUP_RELIEVERS] = {};
    int32_t closers[TEAM_CLOSERS] = {};
    SPOT_STARTER spot_starters[TEAM_SPOT_STARTERS];
    uint8_t rotation_size = 0;  // rotation spots in use, 1..6
    uint8_t next_starter = 0;   // 1-based rotation spot of the next starter
    uint8_t rotation_mode = 0;  // 0 most rested, 1 strict, 2 strict with rested starts
    STRATEGY_SETTINGS strategy[TEAM_STRATEGY_INNING_GROUPS][TEAM_STRATEGY_SITUATIONS];
    // The general manager's preferences.
    uint8_t num_pitchers = 0;
    uint8_t num_hitters = 0;
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;
    // The running season.
    BATTING_STATS batting_stats;
    PITCHING_STATS pitching_stats;
    PITCHING_STATS bullpen_pitching_stats;
    PITCHING_STATS starting_pitching_stats;
    FIELDING_STATS fielding_stats;
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;  // place in the division
    double pct = 0.0;
    double gb = 0.0;
    int16_t streak = 0;
    int16_t magic_number = 0;
    FINANCIAL_BLOCK finances;       // the running season's money
    FINANCIAL_BLOCK last_finances;  // last season's money
    // Player ids; 0 empty slot.
    int32_t roster[TEAM_ROSTER_SLOTS] = {};            // every player assigned to the team
    int32_t active_roster[TEAM_ROSTER_SLOTS] = {};     // the active roster
    int32_t secondary_roster[TEAM_ROSTER_SLOTS] = {};  // the 40-man roster
    int32_t disabled_list[TEAM_ROSTER_SLOTS] = {};
    int32_t staff[TEAM_STAFF_SLOTS] = {};  // coach ids by TEAM_STAFF_SLOT
    int32_t reserved_int_c[TEAM_RESERVED_INTS] = {};
    uint8_t new_manager_wanted = 0;
    uint8_t new_general_manager_wanted = 0;
    uint8_t new_pitching_coach_wanted = 0;
    uint8_t new_hitting_coach_wanted = 0;
    // TEAM_HISTORY*, owned; one per past season, oldest first. The seasons before the newest are put away
    // while nobody reads them (put_away_histories); asking for the list takes them back first. The newest
    // stays in memory, and the count is known, without taking anything back.
    PTRARRAY& histories() { return held_histories(); }
    const PTRARRAY& histories() const { return held_histories(); }
    int32_t history_count() const { return histories_.get_count() + put_away_history_count_; }
    // The records that may be of that year, in list order: those in memory alone when none of the seasons put
    // away is of that year, else all of them (taken back).
    const PTRARRAY& histories_of_year(int32_t year) const;
    TEAM_HISTORY* newest_history() const;
    // Appends a season's record, leaving the seasons put away where they are.
    bool add_history(TEAM_HISTORY* record);
    // The seasons before the newest are put away as the packed bytes of their stored form (with what the
    // form leaves out and the world keeps while it is loaded), joining those put away before; false (nothing
    // done) when there is no season before the newest in memory.
    bool put_away_histories();
    bool has_put_away_histories() const { return put_away_histories_ != nullptr; }
    // The sub-league of the first season put away of that year, as its record holds it, without taking the
    // seasons back; false when none of them is of that year.
    bool put_away_sub_league(int32_t year, int32_t& sub_league_id) const;
    size_t put_away_histories_bytes() const { return put_away_histories_ != nullptr ? put_away_histories_->capacity() : 0; }
    // The records in memory as they stand, none taken back.
    const PTRARRAY& histories_in_memory() const { return histories_; }
    // Set while the team is listed among those holding past seasons in memory since the last day's end.
    mutable uint8_t holds_histories_for_day = 0;
    PTRARRAY game_results{200, 200};   // GAME_RESULT*, owned; this season's games
    PTRARRAY scouting_reports;         // SCOUTING_REPORT*, owned
    PTRARRAY draft_lists;              // DRAFT_LIST*, owned
    ID_LIST unsigned_draft_picks;      // drafted players not yet signed
    // The money the team may spend on its players' demands in an inaugural
    // draft with fixed budgets (LEAGUE::inaugural_draft_keep_contracts).
    int32_t draft_budget = 0;
    uint8_t clinched = 0;              // set with the "z-" marker
    uint8_t games_out = 0;             // whole games behind the playoff line
    CALENDAR_DATE last_exchange_date;  // game date of the last team file export
    uint8_t day_lineup_uses_dh[TEAM_DAYS_OF_WEEK] = {};
    PTRARRAY player_list{200, 200};              // PLAYER*, not owned; the list builders' working list
    LINEUP_SLOT game_lineup[TEAM_LINEUP_SLOTS];  // the lineup edited for the next game
    ZIRK_STRING historical_id;
    ZIRK_STRING historical_franchise_id;
    ZIRK_STRING reserved_text;
    ZIRK_STRING email_text;
    // Scratch counts of the organisation's players by position code (pitchers
    // under their role code 11, 12, 13).
    int32_t organization_position_counts[TEAM_POSITION_COUNTS] = {};
    int32_t legacy_team_number = 0;  // the team's number in an old-format league import
    int32_t legacy_park_number = 0;  // its ballpark's number in that import
    int16_t power_rank_last_week = 0;
    // Scratch totals of the report and statistics pages.
    BATTING_STATS cached_batting_stats;
    PITCHING_STATS cached_pitching_stats;
    FIELDING_STATS cached_fielding_stats;
    uint8_t show_caps_option = 1;  // 0: faces are refreshed without the team's cap
    // Uniform colours, 0xAARRGGBB; 0 unset, filled on first use.
    int32_t ballcaps_main_color = 0;
    int32_t ballcaps_visor_color = 0;
    int32_t jersey_main_color = 0;
    int32_t jersey_secondary_color = 0;
    int32_t jersey_pin_stripes_color = 0;
    int16_t default_jersey_id = -1;  // -1 none
    int32_t team_id = 0;

    // The option "Allow beards for team members"; 0: members have no beard.
    uint8_t allow_beards = 1;
    // The team's id under its older name, for the code that still uses it.
    int32_t& id = team_id;

    // The current abbreviation, for the record lookups that still call this;
    // the abbreviation of a past season is get_historical_abbr(team, year)
    // of model/team_identity.h.
    const ZIRK_STRING& get_historical_abbr(int32_t year) const {
        (void)year;
        return abbr;
    }

private:
    // The records, those put away taken back first; a team holding past seasons is listed for the day's end.
    PTRARRAY& held_histories() const;
    void note_histories_held() const;

    mutable PTRARRAY histories_;
    mutable std::unique_ptr<std::vector<uint8_t>> put_away_histories_;
    mutable int32_t put_away_history_count_ = 0;
    mutable int32_t put_away_first_year_ = 0;  // the years of the seasons put away lie in first..last
    mutable int32_t put_away_last_year_ = 0;
    // The year and sub-league of each season put away, in list order: the award searches ask again and
    // again for the sub-league of a past season, and taking all the seasons back to answer would have the
    // day's end pack them all again.
    struct PUT_AWAY_SEASON {
        int32_t year;
        int32_t sub_league_id;
    };
    mutable std::vector<PUT_AWAY_SEASON> put_away_seasons_;
};

// The teams holding past seasons in memory since the last day's end (a season added, or their records read
// or asked for), for the day's end to put away.
std::vector<const TEAM*>& teams_holding_histories();

// While it lives, the team's payrolls (this season's with and without the offers, next season's, the
// staff's) are each summed at their first asking and handed back at the later ones: for a run that asks
// again and again whether the team can afford a player. The run calls forget() after each step that
// changes what a payroll reads (a signing, a submitted offer, a roster move): the next asking sums afresh.
// Nested holds share the outermost one's sums.
class PAYROLL_HOLD {
public:
    explicit PAYROLL_HOLD(const TEAM& team) : team_(team) { ++team_.held_payrolls.holds; }
    ~PAYROLL_HOLD() {
        if (--team_.held_payrolls.holds == 0) forget();
    }
    void forget() const { team_.held_payrolls = TEAM::HELD_PAYROLLS{team_.held_payrolls.holds}; }
    PAYROLL_HOLD(const PAYROLL_HOLD&) = delete;
    PAYROLL_HOLD& operator=(const PAYROLL_HOLD&) = delete;

private:
    const TEAM& team_;
};
