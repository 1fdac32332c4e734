// LEAGUE: one league of the world, its structure, rules, options, season state, era values, totals, drafts
// and history lists.
//
// The world owns its leagues in a list; other records address a league by
// its 1-based league_id. A league embeds its drafts, two record books and a
// playoff block with large tables, so it always lives on the heap and is
// never copied. Its stored form inside "world.dat" is declared once in
// league_stored_form.cpp; its construction defaults are in
// league_defaults.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/league/draft.h"
#include "model/league/league_history_note.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/stats/record_book.h"
#include "model/stats/statistics_totals.h"
#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/image.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class LEAGUE_ACCOMPLISHMENT;
class LEAGUE_HISTORY;
class LEAGUE_VALUE;
class PLAYER;
struct PLAYER_CAREER_SUMS;
class PLAYER_CONTRACT;
class TEAM;

// The league data version this program writes.
constexpr int32_t LEAGUE_DATA_VERSION = 41;

// The class one service year short of arbitration that a league last
// ranked for the super-two rule: the players in it and the fewest service
// days that still qualify. Kept until the service time, the date, the season
// or the players change (note_service_time_changed).
//
// With an active list (players neither retired nor deleted) the daily ranking walks that list, and of the
// players off it only those a whole walk of the players last found one year short with days this year: the
// rest cannot come into the class while the list keeps its members and no service time or season line of a
// player off it changes. The whole walk is taken again when one of those changes, or the season does.
struct SUPER_TWO_GROUP {
    bool known = false;
    int64_t epoch = 0;
    int32_t date_key = 0;  // the world's date as yyyymmdd
    int32_t season_year = 0;
    int32_t arbitration_years = 0;
    const void* players = nullptr;  // the collection ranked, and its size
    int32_t player_count = 0;
    std::vector<int32_t> member_ids;  // ascending
    int32_t qualifying_days = 0;      // service days of the player at the cut

    // The last whole walk: the active list as it stood (its members in order), the players off it one year
    // short with days this year (ids), and what it was taken under.
    bool off_list_known = false;
    int64_t off_list_epoch = 0;
    int32_t off_list_season_year = 0;
    int32_t off_list_arbitration_years = 0;
    const void* listed_from = nullptr;
    std::vector<const void*> listed;
    std::vector<int32_t> off_list_ids;
};

// Tells the super-two groups that service days or service years of players,
// or the seasons they played, changed: the next test ranks anew. Code that
// changes them outside the day's turn (the daily service-time pass, the
// player editor, new season lines of a game) calls it. listed_players_only: the change touched only players
// neither retired nor deleted, so a player off the active list stays as the last whole walk found him.
void note_service_time_changed(bool listed_players_only = false);

class LEAGUE;
class WORLD;
// The world's top league: the league of level 1, not deleted, with the
// highest average overall rating (a later league wins ties); without one the
// highest of any level; null when the world has no league (or no world).
LEAGUE* find_top_league(const WORLD* world);
// The league's parent league when it has one that exists, else the league
// itself; null for 0 or an unknown id (governing_league.cpp).
LEAGUE* find_governing_league(int32_t league_id);

constexpr int32_t LEAGUE_SEASON_BATTING_TOTALS = 13;  // whole league, then positions 1..12
constexpr int32_t LEAGUE_POSITION_COUNT = 10;         // position codes 0..9
constexpr int32_t LEAGUE_SALARY_TIERS = 8;
constexpr int32_t LEAGUE_RATING_LEVEL_ROWS = 4;
constexpr int32_t LEAGUE_RATING_LEVEL_GROUPS = 14;
// Rows of LEAGUE::position_rating_levels: the base values and the base talents.
constexpr int32_t BASE_VALUE_ROW = 0;
constexpr int32_t BASE_TALENT_ROW = 3;
// Days before the draft-pick signing deadline that the clubs with unsigned picks are warned.
constexpr int32_t SIGNING_DEADLINE_WARNING_DAYS = 7;
// LEAGUE::league_level: levels 9 (College) and 10 (High School) are amateur leagues.
constexpr uint8_t FIRST_AMATEUR_LEVEL = 9;
constexpr int32_t LEAGUE_EVOLUTION_ITEMS = 29;

// The publication that issues the yearly top 100 prospects list (its article
// and the players' history lines name it).
inline constexpr const char* TOP_PROSPECTS_PUBLICATION = "Diamond Scouting Digest";

// The counting league totals of a level that a league without totals of its
// own plays with.
struct LEAGUE_LEVEL_TOTALS {
    int32_t ab, h, d, t, hr, bb, hp, k;
};
// The default totals of a league level (every level without a table of its
// own takes the major-league figures).
const LEAGUE_LEVEL_TOTALS& default_league_totals(int32_t level);

// The terms of the odds-ratio draws of a league's plate appearances: the
// batter's and the pitcher's rate of each draw, summed over the plate
// appearances the league's games have drawn (stored with the league, each sum
// halved once a few weeks' worth of plate appearances is reached, so that the
// tally measures the players who play now). The draws of its next games move
// every batter's and pitcher's rate by how far the league's average plate
// appearance lies from the league's own rates.
enum OUTCOME_TERM {
    OUTCOME_TERM_WALK,
    OUTCOME_TERM_HIT_BY_PITCH,
    OUTCOME_TERM_STRIKEOUT,
    OUTCOME_TERM_HOME_RUN,
    OUTCOME_TERM_BABIP,
    OUTCOME_TERM_DOUBLES,  // the batter's alone
    OUTCOME_TERM_TRIPLES,  // the batter's alone
    OUTCOME_TERM_COUNT
};
struct OUTCOME_TERMS_TALLY {
    double plate_appearances = 0.0;
    double batter[OUTCOME_TERM_COUNT] = {};
    double pitcher[OUTCOME_TERM_COUNT] = {};
    // The plate appearances the league's games have ended over the same
    // stretch, with their at bats, walks and hit batsmen (what the league's
    // totals count), and those of them a call ended rather than the draw (an
    // intentional walk, a bunt) with what they gave.
    double ended = 0.0;
    double at_bats = 0.0;
    double walks = 0.0;
    double hit_by_pitch = 0.0;
    double called = 0.0;
    double called_walks = 0.0;
    double called_hit_by_pitch = 0.0;
    double called_strikeouts = 0.0;
    double called_home_runs = 0.0;
    double called_hits_in_play = 0.0;
    // What the drawn plate appearances gave in the end: their hits, doubles
    // and triples as the fielders left them (a drawn hit taken away, an out
    // let through and stretched), and the draws that drew a hit's kind with
    // the chances of a double and a triple they gave.
    double hits = 0.0;
    double doubles = 0.0;
    double triples = 0.0;
    double kind_draws = 0.0;
    double double_chances = 0.0;
    double triple_chances = 0.0;
    // The drawn plate appearances that drew the hit of a ball in play, the
    // hits those draws gave, and the hits on balls in play they ended with
    // (home runs left out).
    double hit_draws = 0.0;
    double drawn_hits = 0.0;
    double in_play_hits = 0.0;
    // The home runs the drawn plate appearances drew, and those they ended
    // with (a fly ball the wind carries out and a hit the fielders let roll
    // to the wall are home runs no draw gave).
    double drawn_home_runs = 0.0;
    double home_runs = 0.0;
};

class LEAGUE : public DATA_DEVICE_CLIENT {
public:
    LEAGUE();
    ~LEAGUE() override;
    LEAGUE(const LEAGUE&) = delete;
    LEAGUE& operator=(const LEAGUE&) = delete;

    // The stored form in the newest version. Both stop with false at the
    // first item that fails.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The stored form at the league version of the DATA_IO's stored forms.
    // The record ends after the history lists under STORED_SHORT_LEAGUES;
    // reading checks a historical league's import path unless the stream is
    // a template's or an online league's.
    bool serialize(DATA_IO& io) override;

    // The league's logo file name from its name: dots removed, blanks and
    // characters a file name cannot hold turned into "_", ".png" appended
    // when asked, all in lower case.
    void get_logo_file_name(ZIRK_STRING& out, bool with_extension) const;
    int32_t get_background_color() const { return bg_color; }
    int32_t get_text_color() const { return text_color; }
    // Switches the league's evolution and all its items on.
    void enable_all_evolution();
    // Clears the custom playoff grid, every pairing (the playoff reader takes
    // both sides of a pairing from its first slot) and the custom-playoffs
    // switch, then derives the playoff layout from the structure again.
    void reset_custom_playoffs();
    // The division of a sub-league; null when either index is out of range.
    DIVISION* get_division(int32_t sub_league_index, int32_t division_index) const;
    // The first season record of that year, or null.
    LEAGUE_HISTORY* find_league_history(int32_t year) const;

    // --- Structure and playoff questions (league_designated_hitter.cpp, league_playoff_membership.cpp) ---
    // True when the first sub-league with that id plays with the designated
    // hitter; false when no sub-league has the id.
    bool sub_league_uses_dh(int32_t sub_league_id) const;
    // True when the team is one of the two teams of any playoff series the
    // league holds (any round, eliminated teams too, until the series are cleared).
    bool is_playoff_team(int32_t team_id) const;

    // --- Accomplishments, evolution and free agents (league_news_records.cpp) ---
    // Records a dated accomplishment of the type (1..17) with the number, three
    // game figures and the opponent team id; nothing for a fill-in player.
    // The player's performance morale rises by 50 for types 1 to 3, by 150
    // otherwise; types 9 to 16 also write his history line ("Collects his
    // 3000th career <league> hit!").
    void add_accomplishment(int32_t type, int32_t player_id, int32_t team_id, int32_t year, int32_t number,
                            int32_t figure1, int32_t figure2, int32_t figure3, int32_t opponent_team_id);
    // The number of recorded accomplishments of the type.
    int32_t count_accomplishments(int32_t type) const;
    // Appends a dated line of the league's evolution list (the change type,
    // the value's low 8 bits).
    void add_evolution_entry(const char* text, uint8_t change_type, int32_t value);

    // --- The daily transactions: free agents, waivers and trades (league_transactions.cpp) ---
    // Fills the list (PLAYER*, not owned) with the free agents who may sign
    // in the league: flagged free agents neither retired, deleted, draft
    // eligible, hidden nor finished by injury, whom their former league's
    // rules and this league's eligibility let sign here; best stored overall
    // value first, ties by id.
    void get_free_agents(PTRARRAY& list) const;
    // The players on waivers with days left in the league's organisations;
    // empty in a league without waivers.
    void get_players_on_waivers(PTRARRAY& list) const;
    // Of those, the players of the wire (waiver_list), in the same order (emptied first): for the clubs'
    // claims, which are made on the wire's players (the league lists it anew after the day's claims are
    // settled and at the day's end), so only the organisations' slots that hold one of them are looked at.
    void list_wire_players(PTRARRAY& list) const;
    // The computer teams' signing round, the teams in random order (not for
    // a league that feeds another's draft); with coach services each parent
    // team also scouts abroad after its minor-league signings.
    void daily_free_agent_signings(class COACH_SERVICES* coaches = nullptr);
    // The day's check of the clubs' coaches, after the staff moves: a staff place that names a coach who no
    // longer works for that club (gone, deleted, retired or with another club) is emptied, so that the
    // club's staff and its next hiring see the place as open.
    void daily_coach_check();
    // The waiver wire: the trades waiting on waivers, the teams' claims in
    // random order, and the claims whose waiver period ended. A claim by an
    // organisation without room is dropped and the player stays on waivers.
    void process_waivers();
    // Completes the waiver trades whose players all cleared, cancels those
    // with a player claimed, released or moved.
    void process_waiver_trades();
    // The countdown to the trading deadline, the computer's trade talks
    // (none in the postseason, on the deadline day, or past the deadline
    // without waivers), the answers to open offers and their expiry.
    void daily_trade_update();
    // Trading is on, the deadline has not passed, and it is today or at most
    // 7 days ahead.
    bool is_trade_deadline_near() const;
    // Every team of the league runs the computer roster routine: its daily management (as the playoffs
    // start) or, with daily off, the whole routine (the game setup's command).
    void reorganize_rosters(bool daily = true);
    // The teams' daily staff routines while the world keeps a staff (its scouting or its coaching option):
    // the available coaches refreshed, each team in random order has its owner review the field manager and
    // fills its open staff jobs, and the available coaches refreshed again.
    void daily_staff_moves(class COACH_SERVICES& coaches);

    // --- Service classes of a player (league_service_time.cpp) --------------------------
    // Tests of the league's rules on the player's major league service
    // years; false for an unknown player. A = the arbitration minimum, F the
    // free-agency minimum (0: the league has none).
    // Below A (below F when A is 0); false when F is 0.
    bool is_pre_arbitration_player(int32_t player_id) const;
    // A <= years < F, or years = A - 1 and a super-two player; false when A
    // or F is 0.
    bool is_arbitration_eligible(int32_t player_id) const;
    // One year short of A, with a season line in the league this season,
    // and among the top 17 percent of that class by service days (those tied
    // with the last of them too). Unless forced, only in the off-season
    // while the filing for free agency (event 17) is still to come.
    bool is_super_two_player(int32_t player_id, bool force) const;
    // years >= F, F not 0.
    bool has_free_agency_service(int32_t player_id) const;
    // Has the free-agency service, or is one year short before the playoffs
    // and completes it by the end of the regular season (event 13).
    bool reaches_free_agency_this_season(int32_t player_id) const;
    // The player may join the league, or that team of it (0: none): with
    // check_limits and a team, the team's roster keeps within the foreigner
    // limits per 25 players; a league without foreigners refuses players of
    // another nation (the team's or the league's); the age limits hold.
    // False for an unknown player.
    bool is_player_eligible(int32_t player_id, int32_t team_id, bool check_limits) const;
    // The same for a player and team in hand (team null: none), for the walks that ask it of many players
    // and would otherwise look each of them up again by id.
    bool is_player_eligible(const PLAYER& player, const TEAM* team, bool check_limits) const;
    // The team's active roster keeps within the foreigner limits as they
    // stand (in total, pitchers, hitters; no scaling per 25 players); true
    // without a limit or without a team (an unknown id).
    bool active_roster_meets_foreigner_limits(int32_t team_id) const;
    // The one-year arbitration contract of the player for next season
    // (league_arbitration.cpp): a share of his contract demand in this league
    // by its salary tier (0.4 above tier 7 .. 0.7 up to tier 4), lowered 0.1
    // for each year short of the minor-league free-agency minimum (at least
    // 0.3), raised by his awards here (at most 1.0); at most tier 6, at least
    // his current salary and 1.5 minimum salaries. With demand the player's
    // request: greedier, rounded up the money ladder, at least two minimums.
    void make_arbitration_contract(int32_t player_id, PLAYER_CONTRACT& contract, bool demand = false) const;
    // The free-agent class of a veteran for the compensation rules: 3 top,
    // 2 second, 0 none, by his value and recent performance at the position
    // he played most this season (last season without one) among the
    // league's players there; 0 without a line of the season here. His
    // rated value is left in sort_key_a.
    int32_t rate_free_agent_class(int32_t player_id);
    // At the off-season start (top league with financial rules; team 0 =
    // every team): the free-agent classes (every team only), the arbitration
    // offers of human-run clubs to their players in a last contract year,
    // and, for every team, the computer clubs' own extensions and offers.
    void prepare_arbitration_offers(int32_t team_id);
    // Decides every pending case of an arbitration-eligible player in his
    // last contract year: the club's figure, the player's, or the fair
    // award; a human-run club that offered nothing loses him to free agency.
    void hold_arbitration_hearings();
    // The arbitrator's choice between a club's offer below the player's
    // demand: f = offer / fair - 0.1, e = demand / fair - 0.03 x the
    // season's performance; the player's figure when e < 1 or 1 - f > e - 1.
    // A fair award of 0 leaves the club's figure standing.
    static bool arbitrator_rules_for_player(int32_t offer, int32_t demand, int32_t fair, double performance);

    // --- First contracts of a league (league_initial_contracts.cpp) ------------------------
    // Every organisation player of the team (null: of every team) gets his
    // first contract (a top league with financial rules only): a
    // pre-arbitration player 110% of the minimum plus 5% a service year,
    // an arbitration-eligible one 110% of his award, a veteran his asking
    // price raised by a quarter or more; a reserve without service time or
    // value none. With signing_demand every player keeps the salary he asked
    // for (drafted players). The league's state is kept.
    void create_initial_contracts(TEAM* only_team, bool signing_demand);
    // Every coach of the league's organisations at the salary and years he
    // asks of his team (a top league with financial rules only).
    void set_staff_contracts(class COACH_SERVICES& services);
    // The average running salary of the league's organisation players under
    // major-league contracts; 0 when none.
    int32_t get_average_salary() const;
    // Every organisation player becomes a free agent without a contract
    // (with draft: eligible for this league's draft).
    void release_players_to_draft_pool(bool draft);
    // Rounded half away from zero, then cut down to the money step.
    int32_t floor_to_money_step(double amount) const;

    // --- Team finances set-up (league_finances_setup.cpp) -------------------------------------
    // The economic start of the teams (null: every team) of a top league with
    // financial rules, from their payrolls (with draft_budget_mode the draft
    // budget instead) against 1.05 x the league's average: market, media
    // contract, fans, ticket price, last season's revenues and expenses,
    // budget, cash (0 .. a fifth of the cash maximum) and scouting budgets.
    // A new team gets at least market 6 and plans for half again its payroll.
    void setup_team_finances(TEAM* only_team, bool draft_budget_mode, bool new_team);
    // The financial start of a team just created in this league (expansion: one the expansion wizard or the
    // automatic expansion described): the market the league's average payroll gives (an expansion team's two
    // classes lower), fans, ticket price, last season's gate, merchandising and expenses, budget, cash and
    // scouting budget. For a top league with financial rules only.
    void setup_created_team_finances(TEAM& team, bool expansion);
    // The market class 0..20 of the payroll against the reference payroll.
    static int32_t get_market_size(int64_t reference, int64_t payroll);
    // Home attendance a game for the fan interest (get_attendance_base).
    int32_t get_attendance_for_interest(int32_t interest) const;
    // A media contract: the league's average when it is fixed, else scaled by the market class.
    int32_t get_media_contract_for_market(int32_t market) const;

    // --- Era data of a historical league (league_era_data.cpp) --------------------------
    // The comma-separated files of "$MYCUSTDATA"/database, one row per year (field 0): a missing file
    // changes nothing, a line longer than the file's limit is logged and skipped, and a modifier row with
    // too few fields is logged and skipped. The real batting totals of historical_year ("era_stats.txt");
    // the parks of the league's teams of a year ("era_ballparks.txt"); the money rules ("financials.txt",
    // the salary tiers from last year's row; the average attendance only when asked); the era's in-game
    // strategy (nothing after 2010); the totals, engine and position modifiers (the last row of the year
    // in "total_modifiers.txt", or "_neutralized" with ratings_base_neutralized) and their export as one
    // row; the ten creation modifiers of historical_year (or the next year) from "era_modifiers.txt".
    // In the parks, money and modifier rows an empty field (a value the era's data cannot give) keeps the
    // park's or league's value, and a money value derived from it is left too.
    void import_historical_totals();
    void import_ballparks(int32_t year);
    void import_historical_financials(bool import_attendance);
    void set_era_settings();
    // The in-game manager strategy of another league (a child league takes its parent's every preseason).
    void take_manager_strategy(const LEAGUE& from);
    void import_total_modifiers();
    void export_total_modifiers();
    void import_historical_creation_modifiers(bool next_year);
    // Scales the totals, engine and position error modifiers by real / simulated: the league's totals of
    // the season just played (this one during its playoffs) against the "era_stats.txt" row of
    // historical_year (the last row when it has none) and the "era_fielding.txt" row. A rate that cannot
    // be measured (nothing simulated, nothing to divide by) keeps its modifier. The two weights blend
    // innings per start and complete games for the starters' stamina (the engine's settings).
    void adjust_total_modifiers(int32_t ip_per_start_weight, int32_t complete_game_weight);

    // --- Season-end finances and owners (league_season_business.cpp) -------------------
    // The close of the business year at the off-season start. Owners: a feeder league's teams and the
    // affiliates have none, any other team without one gets one, and a team out of the playoffs is sold
    // one time in 50 (a small losing club may then move). A top league with financial rules then shares
    // its revenue (luxury tax or share of income), books each team's season with the owner covering part
    // of a loss, lets market and loyalty drift, renews expired media contracts and sets next season's
    // budgets; other leagues only carry their attendance over.
    void close_team_finances();
    // Every day: an owner older than 60 may die (one day in 365 he is in danger), his son taking over.
    void check_owner_succession();

    // --- Contract roll-over, options and bonuses (league_contract_rollover.cpp) -------
    // The player has a batting or pitching line of the league's season here.
    bool played_in_season(PLAYER& player) const;
    // Every organisation contract moves on a season (top league with
    // financial rules): extensions start, expiring pre-arbitration players
    // on the active roster or disabled list are renewed, veterans become
    // free agents (or accept the club's arbitration), leagues without free
    // agency renew at the demand; minor leaguers with enough professional
    // years leave. Then the free-agent market factor is recomputed.
    void roll_over_contracts();
    // The minor-league contracts of an independent or affiliated minor
    // league: extensions start, long-serving minor leaguers become free agents.
    void roll_over_minor_league_contracts();
    // contract_salary_factor from the clubs' room (less the draft money) and
    // the free agents' asking prices; unchanged when nobody asks anything.
    void update_contract_salary_factor();
    // room / asked, halved towards 1 above 1, then 1.5 above 2.5, 1.2 above
    // 1.2, at least 0.5 (a historical league at most 1.1); 1.0 when asked is 0.
    static double market_factor(int64_t room, int64_t asked, bool historical);
    // The players' and clubs' decisions on option years due next season.
    void decide_contract_options();
    // The player turns his option down: the average he would ask beats his
    // salary, he is not out long, and he likes the club little (preference
    // below 60) or would ask over 130% of his salary.
    static bool player_declines_option(int64_t asked, int64_t salary, int32_t injury_days, int32_t preference);
    // The playing-time bonuses earned this season charged to the clubs.
    void pay_performance_bonuses();

    // --- The season record of a finished season (league_season_archive.cpp) -----------
    // Appends the season's record: its structure, playoff series and block, the teams' season totals in
    // the slot of their sub-league, the fielding totals by position. A slot outside the record's two is
    // logged and left out.
    void archive_season();
    // Fills the award winners of season_year into that season's record (the hitter, pitcher, rookie,
    // custom and defense awards by sub-league and position, the first 30 All-Stars of each sub-league in
    // player order); the record, or null without one.
    LEAGUE_HISTORY* record_award_winners();
    // Deletes every season record, accomplishment and history note of the league.
    void clear_history_lists();
    // The scratch totals: of this season's teams of the sub-league (-1: all), or of a past season's
    // records in slot 0 or 1 (a past season keeps no all-league total: nothing for -1).
    void load_year_totals(int32_t year, int32_t sub_league_index);
    // The finalist of that year whose sub-league then was the one asked (the champion when the league has
    // one sub-league); 0 when none.
    int32_t get_pennant_winner(int32_t year, int32_t sub_league_index) const;
    // The champion of the first record of that year; 0 without one.
    int32_t get_champion_of_year(int32_t year) const;
    // The year of the first season record; season_year without records.
    int32_t get_first_season_year() const;

    // --- Leaders and team ranks (league_leaders.cpp) ---------------------------------
    // The players leading a batting, pitching, fielding or streak statistic code in leader order (ties by
    // name), their figures alongside when asked: those with a line of the season (0: the current one,
    // active players only) in the league and sub-league (-1 any); kind (batting) 0 qualified, 1 qualified
    // rookies, 2 all; (pitching) 0 qualified, 1 qualified relievers, 2 qualified rookies, 3 all;
    // (fielding) 1 qualified rookies, 2 all, else qualified. A batting position keeps the players whose
    // main position it is; a fielding position sums the totals at it. Qualified batters have round(3.1 x T)
    // plate appearances, pitchers round(T) innings (a third for relievers), fielders round(0.5 x T) games
    // (0.15 at pitcher), T the games of his team this season (else the league's schedule); a minor league
    // asks 2.7 plate appearances and 0.8 of the rest. Streak codes 800-809 list the longest streak of type
    // code - 800 still open or ended in the season or later (every player when the season is 0). The
    // players' scratch totals are overwritten.
    void build_leader_list(PTRARRAY& list, int32_t code, int32_t sub_league_index, int32_t position, int32_t kind,
                           int32_t season, bool projected, std::vector<double>* figures = nullptr) const;
    // Every player with a line of the current season in the league who qualifies: type 1 batters with
    // round(3.1 x T) plate appearances, 2 pitchers with round(T) innings (2.7 and 0.8 of that in a minor
    // league), any other type all; T the games of his last team in the league, else the schedule. With
    // the flag rookies only; with a sub-league (-1 any) only players with games there.
    void get_qualified_players(PTRARRAY& list, int32_t type, bool rookies_only, int32_t sub_league_index) const;
    // The spring-training leaders of the league: the players' spring-training game lines summed (batting
    // below code 538, pitching above 600); the rates need round(2 x S) plate appearances or round(0.5 x S)
    // innings (half for relievers, kind 1), S the spring games of his organisation (20 before any).
    // Batting kinds: 1 rookies, 2 all; pitching: 1 relievers, 2 rookies, 3 all; else qualified.
    void build_spring_training_leader_list(PTRARRAY& list, int32_t code, int32_t position, int32_t kind,
                                           std::vector<double>* figures = nullptr) const;
    // The team's 1-based rank among the league's teams by their strength at the position for the scope
    // (TEAM::get_position_strength), ties sharing the rank (tied set); 0 when absent.
    int32_t get_team_strength_rank(int32_t scope, int32_t team_id, int32_t position, bool& tied) const;
    // The teams of the sub-league (-1 all) sorted by the code's season figure in its direction.
    void sort_teams_by_stat(PTRARRAY& teams, int32_t code, int32_t sub_league_index) const;
    // The team's 1-based rank in the sorted list (ties share the rank, tied set), 0 when absent.
    int32_t get_team_stat_rank(PTRARRAY& teams, int32_t team_id, int32_t code, bool& tied) const;
    // At the end of a top-level league's regular season: every player's places 1..10 in the 58 leader
    // categories of each sub-league, the batting triple crown as an accomplishment, and the news of
    // triple crowns, .400 hitters (in a league batting below .300) and the batting title.
    void record_season_leaders();
    // The weekly and monthly awards of each sub-league (the previous calendar week or month): the
    // winner is the last candidate whose score is at least the best before him; the Player of the Week
    // and the Pitcher of the Month need a score above 0.
    void award_player_of_the_week();
    void award_pitcher_of_the_month();
    void award_batter_of_the_month();
    void award_rookie_of_the_month();

    // --- Season awards (league_season_awards.cpp) ------------------------------------
    // The awards of the finished regular season, each sub-league in turn, the winner the last candidate
    // whose score is at least the best before him: the hitter, pitcher and rookie awards (their news,
    // award record, storyline and card; the contract bonus of a top league with finances), the fielding
    // award at each position 1..9 (more games started than 60%, a pitcher 15%, of the schedule; a score
    // above 0) with one news per sub-league, and the Manager of the Year: the manager of the club with
    // the best season score whose own record of the season lacks at most 10 of the club's games.
    // All but the manager award set awards_announced.
    void give_hitter_award();
    void give_pitcher_award();
    void give_rookie_award();
    void give_defense_awards();
    void give_manager_of_the_year_award();

    // --- Owners and fans (league_owners_fans.cpp) ------------------------------------
    // Opening Day: each sub-league's teams ranked by last season's record, payroll and active-roster
    // strength; the owner expects 5 of the top tenth down to 1 of the last, moved by his patience and last
    // season's playoffs; at most 3 in a child league or one without playoffs. A human-run club's
    // manager gets the owner's letter with the season's goal.
    void set_owner_expectations();
    // Each regular-season day of a league with financial rules: the contention marks, team focus, and from
    // a team's 21st game its fan interest (0..100) with the race, the computer-set ticket price from it, and
    // the fan modifier drifting back toward 0.
    void update_fan_interest();

    // --- The view from outside the clubs (league_association_scouting.cpp) ---------------
    // Start of the off-season, in a world with scouting: the scouting association's report on every
    // visible player of the league is made or refreshed, behind a progress window.
    void run_association_scouting();
    // Opening Day of a top league, the end of its inaugural draft and the game set-up: the under-26 players
    // without major-league service of its organisations (not of a feeder league) ranked into ranked, best
    // first, by their values as young players of last season; each gets his rank (every other player of the
    // organisations loses his), the best 100 a history line, and the list its article.
    void rank_top_prospects(PTRARRAY& ranked);

    // --- Hall of Fame (league_hall_of_fame.cpp) -------------------------------
    // The league keeps a Hall of Fame: a top league that feeds no other's draft, with a waiting period
    // (0, "None", switches it off).
    bool has_hall_of_fame() const;
    // Once a year at the season's business close: the retired players whose retirement year lies
    // exactly hof_waiting_period years back and whose career passes a threshold are inducted. Nothing
    // for a league without a Hall of Fame.
    void induct_hall_of_fame();
    // The player enters this league's Hall of Fame this year: the news of his career (from the career
    // totals is_hall_of_famer summed), hall_of_fame and inducted, his Hall of Fame card and the history
    // line "Was inducted to the Hall of Fame!".
    void induct_into_hall_of_fame(PLAYER& player);
    // The player's career in this league (regular season) passes one of its
    // Hall of Fame thresholds (a threshold of 0 or less is off; every
    // comparison strict); false for a league with a parent league and for a
    // player without a line here.
    bool is_hall_of_famer(PLAYER& player) const;
    // Whether is_hall_of_famer could answer true, from his lines' raw counts alone (no totals summed into
    // his, nothing of him changed): false only when no threshold can be passed, so that a question asked
    // of many players each day leaves the full test to those near enough.
    bool may_be_hall_of_famer(const PLAYER& player) const;
    // The same answer, with the sums of his lines of past seasons kept in his live part (made when
    // missing) for the next question.
    bool may_be_hall_of_famer_keeping_past(PLAYER& player) const;
    // The raw sums of his season lines in this league (regular season, or of no split), of every year, as
    // his career sums in the league count them: his lines of past seasons summed once and kept in his live
    // part (made when missing), this season's added to them. Nothing else of him changes.
    PLAYER_CAREER_SUMS career_sums_keeping_past(PLAYER& player) const;

    // --- Draft signing bonuses (league_draft_slots.cpp) ----------------------
    // The signing-bonus value of the pick-th pick (from 1) of a round of the
    // first-year player draft, between the round's first, middle and last
    // pick values derived from slot_bonus_baseline and cut to the money
    // step; rounds above 5 are worth 0 (round 6 a tenth of the baseline
    // while drafted players await signing).
    int32_t get_draft_slot_bonus(int32_t round, int32_t pick) const;

    // --- Draft money (league_draft_money.cpp) -----------------------------------------
    // The bonus demand of a prospect projected to the pick of a tier (1..5)
    // worth slot_bonus: the slot raised by his greed in tiers 1 to 3, cut to
    // the money step; a high-school holdout of tiers 2..5 (fixed_roll mod 121
    // below 10) asks three times as much, at least about the baseline.
    int32_t get_bonus_demand_for_slot(int32_t tier, int32_t pick, int32_t slot_bonus, int32_t greed, bool college,
                                      int32_t fixed_roll) const;
    // Every prospect of the pool (and of this league's coming drafts) gets
    // his bonus demand and projected tier by talent order (only with
    // financial rules; otherwise they are cleared).
    void set_draft_bonus_demands();
    // Every active prospect of the league (draft_league_id) asks as bonus demand, rounded up to the money
    // step, the salary he would demand of the league's first team; nothing when the league has no team.
    void set_draft_pool_demands();
    // draft_value_baseline: 1.1 x the demands of the best (roster + 5) x
    // teams prospects per team, rounded up; 6 x the top salary tier when
    // nobody asks anything; unchanged for a league without team slots.
    void set_team_draft_budgets();
    // Daily, with team draft budgets and financial rules: every team signs picks.
    void sign_draft_picks();
    // Daily, with team draft budgets and financial rules: a week before the signing deadline and on its day,
    // each human-run club that leads its own bonus talks and has picks unsigned gets a letter naming them.
    void remind_of_signing_deadline();
    // The signing deadline: every unsigned pick is lost (to college, the next
    // draft or out of the game) and his club gets a compensation pick for
    // rounds 1 to 5 and the supplemental round.
    void process_unsigned_draft_picks();
    // The draft starts: the free agents of this league (or its minor
    // leagues) lose their compensation class.
    void clear_fa_compensation();

    // --- Division names and the season's last day (league_division_names.cpp,
    // league_season_dates.cpp) ----------------------------------------------
    // The division's name, the sub-league's name when the division has none;
    // "" when either index is out of range. A ring of three.
    const ZIRK_STRING& get_division_name(int32_t sub_league_index, int32_t division_index) const;
    // The index of the sub-league's division that holds the team; 0 when none does.
    int32_t get_team_division_index(int32_t sub_league_index, int32_t team_id) const;
    // The date of the league's last regular-season game that is not deleted
    // among the loaded world's scheduled games, at least start_date (its time
    // of day 00:00:00 when a game's date is taken).
    CALENDAR_DATE get_last_regular_season_date() const;

    // --- Game values (league_game_values.cpp) ------------------------------
    // The attendance base of a home game for a fan interest of 1..100:
    // round(0.2 x average attendance) + interest x round((average
    // attendance - that) / 60).
    int32_t get_attendance_base(int32_t interest) const;
    // The totals modifiers and the further engine modifiers 1.0, and the
    // league totals of the league's level (at bats, hits, doubles, triples,
    // home runs, walks, hit by pitch, strikeouts; plate appearances and
    // babip from them).
    void set_default_league_totals();

    // --- Structure queries (league_structure.cpp) -----------------------------------
    // The list-filling queries empty the caller's list first and append the
    // teams (TEAM*, not owned) in the league's canonical order: sub-leagues in
    // list order, their divisions in list order, each division's slots in
    // order. A slot whose id resolves to no team is skipped.
    // Every team of the league; answers the number of sub-leagues.
    int32_t get_teams(PTRARRAY& list) const;
    // The same teams as a list of their own.
    std::vector<TEAM*> team_list() const;
    // The same, with the ids resolved in the world under construction.
    int32_t get_teams_in_setup_database(PTRARRAY& list) const;
    // The teams of one sub-league; -1: of every sub-league.
    void get_sub_league_teams(PTRARRAY& list, int32_t sub_league_index) const;
    // The teams of one division; empty for an index out of range.
    void get_division_teams(PTRARRAY& list, int32_t sub_league_index, int32_t division_index) const;
    // The team slots of one sub-league (-1: of the league), counting slots
    // whose ids no longer resolve.
    int32_t get_team_count(int32_t sub_league_index) const;
    // A league of the world that is not deleted names this one as its parent
    // and feeds no other league's draft.
    bool has_affiliated_leagues() const;
    bool has_affiliated_leagues_in_setup_database() const;
    // A league of the world (deleted ones too) feeds this one's draft.
    bool has_feeder_leagues() const;
    // Empties list, then appends the players (PLAYER*, not owned) whose last
    // name begins with the filter's letter (accents folded, case ignored);
    // every player for a null or empty filter.
    void get_players_by_initial(const char* filter, PTRARRAY& list) const;
    // The six major-league equivalency factors from the parent league and
    // the level.
    void set_ml_equivalencies();

    // --- The league's games in the world's schedule (league_games.cpp) --------------
    // Before a new season's games come in: the league's spring-training,
    // playoff and tie-breaker games go; then its regular-season and All-Star
    // games, with their results cleared, of the whole league (-1) or those in
    // which a team of that sub-league plays.
    void delete_season_games(int32_t sub_league_index);
    // Removes the league's games of the other kinds and clears the results of
    // its regular-season games, which stay scheduled.
    void reset_regular_season_games();
    // The season's wrap-up at the start of the off-season, before its business close: the season's
    // players (in a top league their position or role from the season and their popularity; roster marks,
    // open offers voided, expectation, the big seasons of 20 wins, 50 home runs and 150 RBI as
    // accomplishments), the transaction logs archived under season_year, each team's conversions and
    // releases of players the league no longer admits, then the season record.
    void wrap_up_season();
    // The ages the wrap-up gathers of the league's own players for the developer report.
    struct DEVELOPER_REPORT_AGES {
        double pitcher_age_sum = 0.0;
        int32_t pitchers = 0;
        double other_age_sum = 0.0;
        int32_t others = 0;
    };
    // Appends the season's developer report to "league_dev_<id>.txt" in the world's folder: the rating
    // levels and averages, the average ages, the teams' averages of market, loyalty, fans, season score
    // and owner mood, and the managers fired this season in top-level and in minor leagues.
    void write_developer_report(const DEVELOPER_REPORT_AGES& ages) const;
    // The new-season reset when the preseason begins, while season_year still holds the finished season:
    // the award winners into the season record, every player's game-by-game lines of this league trimmed
    // (retired players too), the service, injury and waiver counters of the league's family and the free
    // agents (a top-level league only), the teams' season figures and game results, the team and league
    // news, injury and development logs archived, the league's statistic totals, the playoff series and
    // the regular-season results, then the players' option flags.
    void reset_for_new_season();
    // Spring training's games: 24 a team from the world's current date, single games, balanced, with
    // inter-league games, beside the regular-season schedule (which stays as it is).
    void create_spring_training_schedule();
    // Every team of the league that is not inactive closes its season (its season record, the owner's
    // judgement, the user's season-over notice).
    void send_season_over_messages();
    // Every team of the league that is not inactive runs its off-season staff routine: the owner's review
    // of the staff, their contracts taken over, extended or left to run out (after the year's retirements,
    // so a retired coach's job is open).
    void run_team_offseason_staff();
    // The act for each team of the league (its own, not a child league's) that is not inactive.
    void for_each_active_team(const std::function<void(TEAM&)>& act);
    // Every active player with a line of this season in this league or a child league may be optioned
    // again.
    void clear_option_flags();

    // --- Standings (league_standings.cpp) ---------------------------------------------
    // Division standings of every division: games behind, places, magic
    // numbers and the division leaders; the managers' and coaches' season
    // records get the games behind and place.
    void update_standings();
    // The division standings, then the wild-card race of every sub-league.
    void update_wild_card_standings();
    // The managers' records of the running season (a club's manager coach and its human manager) take the
    // club's final place and games behind; once the league is in its playoffs, whether the club is in them.
    // The world's playoff start refreshes them before and after the league enters the playoffs.
    void refresh_season_records();
    // The clinch marks ("x-", "z-") and the games behind the playoff line of
    // every team, ending with the division standings.
    void update_clinch_marks();
    // spring_pct and spring_gb of every team from its spring-training games.
    void update_spring_training_standings();
    // Empties list, then appends the sub-league's wild-card candidates (TEAM*,
    // not owned) by record: every team but the best of its division whose
    // winning percentage is not above that best team's.
    void get_wild_card_candidates(int32_t sub_league_index, PTRARRAY& list) const;
    // The winning percentage of the last wild-card place of the sub-league;
    // 1.0 without wild cards or with fewer candidates than places.
    double get_wild_card_cutoff_pct(int32_t sub_league_index) const;
    // In a split season, the team of the division with the best record over
    // the first (half 1) or second half of its regular-season games; null
    // otherwise.
    TEAM* get_half_season_winner(int32_t sub_league_index, int32_t division_index, int32_t half) const;

    // --- Schedule key (league_schedule_key.cpp) -------------------------------------
    // The key that names the schedule files fitting the league (-1) or one of
    // its sub-leagues: inter-league and balanced marks, games per team, and
    // either the sub-league, division and team counts or the team count of
    // one sub-league, ending in "C_".
    ZIRK_STRING get_schedule_key(int32_t sub_league_index) const;

    // --- Season schedule choice (league_schedule_choice.cpp) ------------------------
    // Imports the schedule file that fits the league from the schedule folder
    // ("$MYCUSTDATA/schedules"); with alternative, the next file after last
    // season's among those of its key (a new season). True when a file was
    // imported; the season's calendar is then planned again.
    bool load_default_schedule(bool alternative);
    // Next season's schedule: a file (when allowed), a fresh one when the
    // league asks for a rebuild or is historical before 1901, or last
    // season's games moved to the new start with the teams of every division
    // shuffled.
    void alter_schedule(bool allow_file, bool skip_historical);

    // --- Season dates and calendars (league_calendar.cpp) ---------------------------
    // The default key dates of a year (a negative year counts as 0), by level.
    void set_season_dates(int16_t year);
    // Deletes and re-creates the calendar of the regular season: spring
    // training, opening day, the weekly and monthly awards, roster expansion,
    // the draft and its pool, the trading deadline, the season's end, the
    // All-Star events and the playoffs' start. keep_draft_year leaves the
    // draft's year alone; without it the draft may move to this season.
    void create_season_events(bool keep_draft_year);
    // start_date from preferred_start_date, moved to the preferred weekday
    // when forced; in the preseason the spring-training event moves with it.
    void apply_start_date();
    // The off-season calendar from tomorrow on: awards, arbitration, free
    // agency, winter meetings, the rule 5 draft and next season's first three
    // events; next season's start and All-Star dates.
    void create_offseason_events();

    // --- Scouting budgets and the All-Star game (league_allstar.cpp) ----------------
    // The yearly scouting budgets and their shares (leagues with financials).
    void set_scouting_budgets();
    // Every human-run team of the league refreshes its scouting reports.
    void update_human_scouting_reports();
    // Creates the two All-Star teams; a league of one sub-league with an odd
    // number of divisions cannot field them and has its game switched off.
    void create_allstar_teams();
    // Empties the rosters of both All-Star teams.
    void clear_allstar_rosters();
    // The season's All-Star game and its two events (the teams announced two
    // days before, the game itself).
    void make_allstar_game_events();
    // Schedules the All-Star game on allstar_date, the sides alternating from
    // the last one, at a park of the home side's sub-league.
    void schedule_allstar_game();
    // Fills both All-Star rosters from the season's statistics; with announce
    // also the awards, texts, logs and cards.
    void select_allstars(bool announce);
    // The result of the league's All-Star game, recorded when the game is
    // over: allstar_winner 0 when allstar_team_id0 won, 1 when the other did.
    void record_allstar_result(int32_t winning_team_id);

    // --- Playoff layout, qualification and first round (league_playoffs_setup.cpp) ---
    // play_off_mode, max_round and num_wild_cards from the league's structure.
    void setup_playoff_structure();
    // On the day the regular season is complete: schedules a tie-breaker
    // instead when a qualifying place is tied (false then), else chooses and
    // seeds the qualifiers and creates the first round. A first round without
    // a series makes the best record champion and plans the off-season.
    // False with playoffs_disabled, while a tie-breaker is pending, or with an
    // empty custom qualifier table.
    bool setup_playoffs();
    // Schedules the tie-breaker games of one tie at a qualifying place, from
    // today on; true when it did.
    bool schedule_tie_breakers();
    // The first series between the two teams, in either order; null when none.
    PLAYOFF_FIXTURE* find_playoff_series(int32_t team_id_a, int32_t team_id_b) const;
    // The n-th team (from 1) of the division by games behind; null when none.
    TEAM* get_division_team_at_place(int32_t sub_league_index, int32_t division_index, int32_t place) const;
    // The n-th wild card of the sub-league under the custom qualifier grid.
    TEAM* get_wild_card_team(int32_t sub_league_index, int32_t rank) const;
    // The n-th best qualifier of the sub-league under the custom grid.
    TEAM* get_playoff_seed(int32_t sub_league_index, int32_t seed) const;
    // The qualifying entries of the custom grid over both sub-leagues.
    int32_t count_custom_qualifiers() const;
    // A regular-season game with the playoff mark (a tie-breaker), at 19:05.
    void add_tie_breaker_game(const CALENDAR_DATE& date, int32_t away_team_id, int32_t home_team_id);
    // Without playoffs: the team with the best record is champion, and the
    // off-season is planned.
    void crown_best_record_champion();
    // The season of a league without playoffs has already ended: its off-season start is on the calendar
    // (the champion is crowned once, not again on a later day of the finished regular season).
    bool can_end_without_playoffs() const;

    // --- Playoff series, rounds and champion (league_playoffs_run.cpp) --------------
    // Deletes every series and clears the champion.
    void clear_playoff_series();
    // A series of the current round (team_id1 has the home field) with all the
    // games it may need, from tomorrow on.
    void create_playoff_series(int32_t team_id0, int32_t team_id1);
    // A playoff game at 19:05 with the playoff mark.
    void add_playoff_game(const CALENDAR_DATE& date, int32_t away_team_id, int32_t home_team_id);
    // Drops the unplayed playoff games between the two teams.
    void remove_unplayed_series_games(int32_t team_id_a, int32_t team_id_b);
    // A playoff game is over: the series of the two teams counts it, and the
    // team that reaches the wins needed takes the series (its unplayed games
    // are dropped). False when the two teams have no open series.
    bool record_playoff_result(int32_t winning_team_id, int32_t losing_team_id);
    // Every day of the playoffs: once every series of the round is decided,
    // pairs the winners for the next round or crowns the champion. False
    // while the round is undecided.
    bool advance_playoffs();

    // --- Identity and season state ---------------------------------------
    int32_t nation_id = 0;
    int32_t language_id = 0;
    int32_t gender = 0;
    uint8_t historical_league = 0;
    uint8_t creation_has_teams = 0;  // not stored
    uint8_t creation_pending = 0;    // not stored
    uint8_t new_schedule = 0;        // its schedule was made by the world's creation; not stored
    uint8_t deleted = 0;
    ZIRK_STRING name;
    ZIRK_STRING abbr;
    ZIRK_STRING logo_file;     // not stored
    ZIRK_STRING players_path;  // not stored
    CALENDAR_DATE start_date;
    CALENDAR_DATE preferred_start_date;
    IMAGE logo_image;        // not stored
    int32_t bg_color = 0;    // 0xRRGGBB
    int32_t text_color = 0;  // 0xRRGGBB
    ZIRK_STRING pitcher_award_name;
    ZIRK_STRING hitter_award_name;
    ZIRK_STRING rookie_award_name;
    ZIRK_STRING defense_award_name;
    ZIRK_STRING custom_award_name;
    uint8_t fictional_players = 0;  // not stored
    uint8_t start_fantasy_draft = 0;
    uint8_t trading_deadline = 0;
    uint8_t winter_meetings = 0;
    uint8_t arbitration_offering = 0;
    uint8_t show_draft_pool = 0;
    uint8_t rosters_expanded = 0;
    uint8_t contract_renewals_done = 0;
    uint8_t awards_announced = 0;
    uint8_t draft_signing_deadline_pending = 0;
    // The last first-year player draft had a supplemental round: the slots of its later rounds lie one
    // round on. Not stored.
    uint8_t draft_had_supplemental_round = 0;

    // --- Rules -----------------------------------------------------------
    uint8_t rules_rule_5 = 0;
    uint8_t rules_minor_league_options = 0;
    uint8_t rules_trading = 0;
    uint8_t rules_draft_pick_trading = 0;
    uint8_t rules_financials = 0;
    uint8_t rules_amateur_draft = 0;
    uint8_t rules_fa_compensation = 0;
    uint8_t rules_schedule_balanced = 0;
    uint8_t rules_schedule_inter_league = 0;
    uint8_t rules_schedule_force_start_day = 0;
    uint8_t rules_trades_other_leagues = 0;
    uint8_t rules_free_agents_from_other_leagues = 0;
    uint8_t rules_free_agents_leave_other_leagues = 0;
    uint8_t rules_spare_flag = 0;
    uint8_t rules_spring_training = 0;
    uint8_t draft_feeding_mode = 0;  // 0 feeder league players only, 1 plus additional players
    int16_t rules_active_roster_limit = 0;
    int16_t rules_secondary_roster_limit = 0;  // 0 = rule disabled
    int16_t rules_expanded_roster_limit = 0;   // 0 = rule disabled
    int16_t rules_reserve_roster_limit = 0;    // 0 = no limit
    int16_t rules_min_service_days = 0;
    int16_t rules_waiver_period_length = 0;  // days, 0 = waiver rule disabled
    int16_t rules_dfa_period_length = 0;
    int16_t rules_fa_minimum_years = 0;
    int16_t rules_salary_arbitration_minimum_years = 0;
    int16_t rules_minor_league_fa_minimum_years = 0;
    int16_t rules_foreigner_pitcher_limit = 0;
    int16_t rules_foreigner_hitter_limit = 0;
    int16_t rules_schedule_games_per_team = 0;
    int16_t rules_schedule_typical_series = 0;
    int16_t rules_schedule_preferred_start_day = 0;  // 1 Sunday .. 7 Saturday
    int16_t rules_amateur_draft_rounds = 0;
    uint8_t draft_generated_rounds = 0;
    uint8_t rules_disabled_list_days = 0;
    int16_t rules_foreigner_limit = 0;  // -1 none allowed, 0 no limit, n players

    // --- Financial rules (whole currency units) --------------------------
    int32_t rules_minimum_salary = 0;
    int32_t rules_salary_cap = 0;                           // 0 = none
    int32_t rules_player_salary[LEAGUE_SALARY_TIERS] = {};  // rules_player_salary0..7, poorest tier first
    int32_t rules_average_coach_salary = 0;
    int32_t rules_average_scouting_budget = 0;
    int32_t rules_average_attendance = 0;
    int32_t rules_average_media_contract = 0;
    int32_t rules_cash_maximum = 0;
    double rules_average_ticket_price = 0.0;
    uint8_t rules_media_contract_fixed = 0;
    uint8_t rules_owner_decides_budget = 0;

    // --- Options ---------------------------------------------------------
    uint8_t rules_schedule_auto_adjust_dates = 0;
    uint8_t playoffs_disabled = 0;
    uint8_t rules_historical_import_rookies = 0;
    uint8_t historical_import_flag = 0;
    uint8_t auto_import_creation_modifiers = 0;
    uint8_t auto_adjust_totals_modifiers = 0;
    uint8_t allow_ghost_players = 0;
    uint8_t block_fictional_players = 0;
    uint8_t recalc_ratings_from_stats = 0;
    uint8_t expansion_draft_locked = 0;
    uint8_t auto_expand_league = 0;
    uint8_t expansion_draft_mode = 0;  // 1 hold an expansion draft, 0 none
    uint8_t auto_adjust_league_strategy = 0;
    uint8_t import_adjusted_financials = 0;
    uint8_t ratings_base_neutralized = 0;
    uint8_t roles_base_real_stats = 0;
    uint8_t double_weight_current_year = 0;
    uint8_t allow_trading_recent_draftees = 0;
    uint8_t expansion_protected_players = 0;
    uint8_t created_age_min = 0;
    uint8_t created_age_max = 0;
    uint8_t age_maximum = 0;
    uint8_t age_minimum = 0;
    uint8_t ratings_recalc_base = 0;  // 0/1/2 = 1/3/5 years
    uint8_t draft_pool_reveal_days = 0;
    uint8_t visitor_gate_share = 0;
    uint8_t rules_revenue_sharing = 0;  // 0 none, 1 luxury tax, 2 shared percentage of income
    uint8_t soft_cap_percent = 0;
    uint8_t luxury_tax_percent = 0;
    uint8_t rookie_fielding_base = 0;
    uint8_t pitcher_stamina_base = 0;
    uint8_t refuse_assignment_disabled = 0;
    uint8_t retire_by_history = 0;
    uint8_t miss_seasons_by_history = 0;
    uint8_t foreign_limit_by_team_nation = 0;
    uint8_t inaugural_draft_keep_contracts = 0;
    int32_t draft_value_baseline = 0;
    uint8_t use_predefined_draft_values = 0;
    uint8_t advanced_draftee_signing = 0;
    int32_t slot_bonus_baseline = 0;
    uint8_t prevent_potential_recalc = 0;
    uint8_t ten_five_rule = 0;

    // --- In-game strategy of the computer managers (-2 .. 2) -------------
    int16_t ai_use_of_relievers = 0;
    int16_t ai_use_of_closers = 0;
    int16_t ai_pitcher_stamina = 0;
    int16_t ai_pinch_hit_for_pitchers = 0;
    int16_t ai_pinch_hit_for_position_players = 0;
    int16_t ai_stealing_bases = 0;
    int16_t ai_hit_and_run = 0;
    int16_t ai_bunting = 0;
    int16_t ai_defensive_substitutions = 0;
    int16_t ai_strategy_extra1 = 0;
    int16_t ai_strategy_extra2 = 0;
    int16_t ai_rotation_size = 0;  // 1..6
    int16_t ai_rotation_mode = 0;  // 0..3

    // --- Player creation modifiers (1.0 neutral) -------------------------
    double player_creation_modifier_contact = 0.0;
    double player_creation_modifier_gap = 0.0;
    double player_creation_modifier_power = 0.0;
    double player_creation_modifier_eye = 0.0;
    double player_creation_modifier_strikeouts = 0.0;
    double player_creation_modifier_stuff = 0.0;
    double player_creation_modifier_movement = 0.0;
    double player_creation_modifier_control = 0.0;
    double player_creation_modifier_speed = 0.0;
    double player_creation_modifier_fielding = 0.0;
    double player_creation_modifier_stamina = 0.0;

    // --- Playoffs --------------------------------------------------------
    LEAGUE_PLAYOFFS league_playoffs;

    // --- Era values and league totals (modifiers 1.0 neutral) ------------
    double ml_equivalencies_avg = 0.0;
    double ml_equivalencies_hr = 0.0;
    double ml_equivalencies_eb = 0.0;
    double ml_equivalencies_bb = 0.0;
    double ml_equivalencies_k = 0.0;
    double ml_equivalencies_hp = 0.0;
    int32_t league_totals_ab = 0;
    int32_t league_totals_h = 0;
    int32_t league_totals_d = 0;
    int32_t league_totals_t = 0;
    int32_t league_totals_hr = 0;
    int32_t league_totals_bb = 0;
    int32_t league_totals_hp = 0;
    int32_t league_totals_k = 0;
    int32_t league_totals_pa = 0;  // ab + bb + hp
    double league_totals_babip = 0.0;
    double league_totals_mod_h = 0.0;
    double league_totals_mod_d = 0.0;
    double league_totals_mod_t = 0.0;
    double league_totals_mod_hr = 0.0;
    double league_totals_mod_bb = 0.0;
    double league_totals_mod_hp = 0.0;
    double league_totals_mod_k = 0.0;
    double league_totals_mod_babip = 0.0;
    double league_totals_mod_e = 0.0;
    double engine_mod_sp_stamina = 0.0;
    double engine_mod_rp_stamina = 0.0;
    double engine_mod_groundball = 0.0;
    double engine_mod_wild_pitch = 0.0;
    double engine_mod_passed_ball = 0.0;
    double engine_mod_balk = 0.0;
    double engine_mod_sac_bunt = 0.0;
    double engine_mod_sac_fly = 0.0;
    double engine_mod_sb_attempts = 0.0;
    double engine_mod_sb_success = 0.0;
    double engine_mod_ground_dp = 0.0;
    double engine_mod_outfield_assists = 0.0;
    double engine_mod_line_dp = 0.0;
    double position_range_modifier[LEAGUE_POSITION_COUNT] = {};  // by position code 1..9
    double position_error_modifier[LEAGUE_POSITION_COUNT] = {};  // by position code 1..9
    uint8_t auto_control_engine = 0;

    // --- Season dates, drafts, Hall of Fame, record books ----------------
    CALENDAR_DATE draft_date;
    CALENDAR_DATE rule_5_draft_date;
    CALENDAR_DATE roster_expand_date;
    CALENDAR_DATE trade_deadline_date;
    CALENDAR_DATE allstar_date;
    int32_t days_until_deadline = 0;  // -1 none
    int32_t next_draft_type = 0;      // DRAFT_TYPE
    DRAFT draft;                      // the inaugural and expansion draft
    DRAFT amateur_draft;              // the first-year player draft
    RULE5_DRAFT rule5_draft;
    int16_t hof_hits = 0;
    int16_t hof_homeruns = 0;
    int16_t hof_wins = 0;
    int16_t hof_saves = 0;
    int16_t hof_vorp = 0;
    int16_t hof_era_wins = 0;
    int16_t hof_avg_hits = 0;
    int16_t hof_waiting_period = 0;  // years, 0..10
    double hof_era = 0.0;
    double hof_avg = 0.0;
    double contract_salary_factor = 0.0;
    // One book per sub-league, indexed by the team's sub_league_id.
    RECORD_BOOK single_game_records[2];

    // --- League averages, rating levels, evolution -----------------------
    int32_t avg_rating_contact = 0;
    int32_t avg_rating_gap = 0;
    int32_t avg_rating_power = 0;
    int32_t avg_rating_eye = 0;
    int32_t avg_rating_strikeouts = 0;
    int32_t avg_rating_stuff = 0;
    int32_t avg_rating_movement = 0;
    int32_t avg_rating_control = 0;
    int32_t avg_rating_fielding[LEAGUE_POSITION_COUNT] = {};  // avg_rating_fielding0..9
    int32_t avg_rating_overall = 0;
    double avg_rating_age = 0.0;
    double avg_rating_extra1 = 0.0;  // hit-by-pitch rating of the batters
    double avg_rating_extra2 = 0.0;  // hit-by-pitch rating of the pitchers
    uint8_t avg_rating_extra3 = 0;   // babip rating of the batters
    int32_t prev_avg_rating_power = 0;
    int32_t prev_avg_rating_movement = 0;
    OUTCOME_TERMS_TALLY outcome_terms;
    // Row 0 the average overall value by position group, row 1 the second
    // value, rows 2 and 3 the potential value.
    int16_t position_rating_levels[LEAGUE_RATING_LEVEL_ROWS][LEAGUE_RATING_LEVEL_GROUPS] = {};
    // A row's level at a position group (0 for a code outside the groups).
    int32_t position_level(int32_t row, int32_t code) const {
        return code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS ? position_rating_levels[row][code] : 0;
    }
    uint8_t evolution_enabled = 0;
    uint8_t evolution_item_enabled[LEAGUE_EVOLUTION_ITEMS] = {};
    int32_t evolution_item_year[LEAGUE_EVOLUTION_ITEMS] = {};

    // --- Statistics totals -----------------------------------------------
    BATTING_STATS season_batting_totals[LEAGUE_SEASON_BATTING_TOTALS];
    BATTING_STATS scratch_batting_totals;  // not stored
    PITCHING_STATS season_pitching_totals;
    PITCHING_STATS scratch_pitching_totals;  // not stored
    FIELDING_STATS scratch_fielding_totals;  // not stored
    FIELDING_STATS season_fielding_totals[LEAGUE_POSITION_COUNT];

    // --- League links and settings ---------------------------------------
    int32_t league_totals_line_drives = 0;
    int32_t parent_league_id = 0;   // 0 none
    int16_t feeding_league_id = 0;  // the league a feeder league supplies, 0 none
    uint8_t league_state = 0;       // 0 preseason .. 4 off-season
    int32_t season_year = 0;
    int16_t historical_year = 0;
    uint8_t league_level = 0;  // 1 major league .. 10 high school
    int32_t stats_detail = 0;  // 0 low .. 3 very high
    ZIRK_STRING historical_import_path;
    int16_t foreigner_percentage = 0;
    int32_t money_round_step = 0;  // not stored; set when loading
    uint8_t was_wexo6 = 0;
    uint8_t was_65 = 0;
    uint8_t evolution_season_done = 0;
    uint8_t schedule_needs_rebuild = 0;
    uint8_t draftees_awaiting_signing = 0;
    FIELDING_STATS player_fielding_totals[LEAGUE_POSITION_COUNT];  // not stored
    BATTING_STATS player_batting_totals;                           // not stored
    uint8_t allstar_game = 0;
    uint8_t auto_schedule_allstar = 0;
    int32_t allstar_team_id0 = 0;
    int32_t allstar_team_id1 = 0;
    ZIRK_STRING schedule_file_1;
    ZIRK_STRING schedule_file_2;
    ZIRK_STRING allstar_selection_text[2];  // not stored

    // --- Lists -----------------------------------------------------------
    PTRARRAY sub_leagues;  // SUB_LEAGUE*, owned
    // The sub-league at a 0-based position; null outside the list.
    SUB_LEAGUE* get_sub_league(int32_t index) const { return sub_leagues.get_as<SUB_LEAGUE>(index); }
    PTRARRAY waiver_list;           // PLAYER*, not stored; cache of the daily waiver pass
    PTRARRAY free_agent_list;       // PLAYER*, not stored; cache of the daily free-agent pass
    PTRARRAY available_staff_list;  // COACH*, not stored; cache of the daily staff pass
    PTRARRAY histories;             // LEAGUE_HISTORY*, owned
    PTRARRAY playoff_fixtures;      // PLAYOFF_FIXTURE*, owned
    PTRARRAY accomplishments;       // LEAGUE_ACCOMPLISHMENT*, owned
    PTRARRAY rating_values;         // LEAGUE_VALUE*, owned; key = position
    PTRARRAY potential_values;      // LEAGUE_VALUE*, owned; key = position
    // Not stored: a fresh stamp of a program-wide counter for every new league (a league read from its file
    // is a new object) and whenever the two value lists are rebuilt or emptied (mark_value_lists_changed);
    // the value ranking keeps its sorted copies of the lists until it changes.
    uint64_t value_lists_stamp = 0;
    void mark_value_lists_changed();
    // Deletes every LEAGUE_VALUE of the two value lists and empties them (the average ratings refill them).
    void clear_value_lists();
    PTRARRAY history_notes;         // LEAGUE_HISTORY_NOTE*, owned

    PTRARRAY* lookup_cache = nullptr;         // owned, not stored
    mutable SUPER_TWO_GROUP super_two_group;  // not stored

private:
    // The roll-over of one player's contract, and of a veteran's free agency.
    void roll_over_player_contract(TEAM& team, PLAYER& player);
    void roll_over_free_agent(TEAM& team, PLAYER& player);
    void decide_player_options(TEAM& team, PLAYER& player);
    // A player of the team who gets a first contract, and that contract.
    bool is_initial_contract_player(const TEAM& team, const PLAYER& player) const;
    PLAYER_CONTRACT make_initial_contract(const TEAM& team, PLAYER& player, bool signing_demand);
    // The deadline's end of one unsigned pick of the team.
    void lose_unsigned_pick(TEAM& team, PLAYER& player, const std::vector<TEAM*>& colleges);
    // The arbitration hearing of one case.
    void hold_arbitration_hearing(TEAM& team, PLAYER& player);
    // "<pos> <link> received a N-year contract through <how> worth a total
    // of $X." for the team and "Received a N-year contract worth a total of
    // $X through <how>." for the player.
    static void write_contract_award_texts(TEAM& team, PLAYER& player, const char* how);

public:
    int32_t league_id = 0;                    // 1-based; 0 until the creator sets it

    // The names under which the database code knows a few fields.
    int32_t& id = league_id;
    uint8_t& level = league_level;
    ZIRK_STRING& logo_file_name = logo_file;

private:
    // The construction defaults that are not plain zero.
    void set_construction_defaults();
    // Deletes the records of every owned list.
    void delete_owned_records();
};
