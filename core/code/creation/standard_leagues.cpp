// The standard leagues: the table of their names, structures and clubs, their rules, and their builders.
#include "creation/standard_leagues.h"

#include <memory>
#include <string>

#include "creation/build_lookups.h"
#include "creation/team_cities.h"
#include "creation/team_colours.h"
#include "database/text_lines.h"
#include "database/database.h"
#include "database/league_removal.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// Builds one ready-made league at a time from two sources: a tab-separated text table gives names,
// structure and clubs, while constant tables in the code give calendar, schedule and rules.
// create_preset_league joins them by league id: it looks up the season values, reads the table
// section into nested row structs, turns these into sub-leagues, divisions and teams, and then
// writes dates, rules and playoff structure. The group functions at the end run it over fixed id
// lists. Order carries much of the meaning: parent leagues come before the leagues that feed them,
// and later rule steps overwrite earlier ones.
constexpr const char* TABLE_FILE = "standard_leagues.txt";
constexpr const char* PRESET_LEAGUE_LOG_NAME = "create_preset_league";

// --- The table ------------------------------------------------------------------------------------

struct CLUB_ROW {
    // An empty city means the club's name is also its city, and an empty nation means the league's
    // nation; build_clubs fills in both. The two parent texts together form the key by which the
    // parent club is found, so they must match the name and nickname that club was built with.
    std::string name, abbr, nickname, parent_name, parent_nickname, city, nation;
};
// Rows nest as the table is read: clubs go into the latest division, divisions into the latest
// sub-league. The order of lines in the table is therefore the order in which everything is
// created.
struct DIVISION_ROW {
    int32_t id = 0;
    std::string name;
    std::vector<CLUB_ROW> clubs;
};
struct SUB_LEAGUE_ROW {
    int32_t id = 0;
    std::string name, abbr;
    uint8_t designated_hitter = 0;
    std::vector<DIVISION_ROW> divisions;
};
struct LEAGUE_ROW {
    int32_t id = 0;
    std::string name, abbr, nation;
    std::vector<SUB_LEAGUE_ROW> sub_leagues;
};

// Cuts at each tab and keeps empty fields, so "club\tA\t\tB" gives four fields with the third
// empty. At least one field comes out even for an empty line, which is why the caller may read
// fields[0] without a check.
void split_tabs(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
}

// Short lines are allowed: a column past the end reads as empty text, so trailing columns such as
// a club's city and nation may be left out of the table.
std::string field(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

// The league's section of the table; false when the table cannot be read or lacks the league.
bool read_league_row(int32_t league_id, LEAGUE_ROW& out) {
    FOLDER folder;
    if (!enter_world_database_folder(folder, PRESET_LEAGUE_LOG_NAME)) return false;
    // The unique_ptr owns the opened file, so every way out of the function below releases it.
    std::unique_ptr<TEXT_FILE> file(open_world_text_file(folder, TABLE_FILE, PRESET_LEAGUE_LOG_NAME));
    if (!file) return false;
    std::string line;
    std::vector<std::string> fields;
    bool too_long = false;
    bool inside = false;
    while (read_whole_line(*file, line, too_long, PRESET_LEAGUE_LOG_NAME)) {
        // Over-long lines are skipped whole instead of being read as a cut-off row.
        if (too_long || line.empty() || line[0] == '#') continue;
        // A carriage return would otherwise stick to the last field, for instance to a nation name
        // that is then looked up. A line holding just a carriage return becomes empty here, gives
        // one empty field and matches no kind below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        split_tabs(line, fields);
        // This refers into fields, so it holds until the next split_tabs call clears the vector.
        const std::string& kind = fields[0];
        if (kind == "league") {
            // The next league line ends the wanted section, so reading stops there. If an id stood
            // twice in the table, the first section would be used.
            if (inside) break;
            inside = text_to_int(field(fields, 1)) == league_id;
            if (inside) {
                out.id = league_id;
                out.name = field(fields, 2);
                out.abbr = field(fields, 3);
                out.nation = field(fields, 4);
            }
        } else if (!inside) {
            continue;
        } else if (kind == "sub") {
            SUB_LEAGUE_ROW sub_league;
            sub_league.id = text_to_int(field(fields, 1));
            sub_league.name = field(fields, 2);
            sub_league.abbr = field(fields, 3);
            sub_league.designated_hitter = static_cast<uint8_t>(text_to_int(field(fields, 4)));
            out.sub_leagues.push_back(sub_league);
        } else if (kind == "division" && !out.sub_leagues.empty()) {
            // The row is copied into its parent when pushed, before it has any clubs. Later club
            // lines must reach it through back(), as the branch below does. A division without a
            // sub-league before it, or a club without a division, is dropped.
            DIVISION_ROW division;
            division.id = text_to_int(field(fields, 1));
            division.name = field(fields, 2);
            out.sub_leagues.back().divisions.push_back(division);
        } else if (kind == "club" && !out.sub_leagues.empty() && !out.sub_leagues.back().divisions.empty()) {
            CLUB_ROW club;
            club.name = field(fields, 1);
            club.abbr = field(fields, 2);
            club.nickname = field(fields, 3);
            club.parent_name = field(fields, 4);
            club.parent_nickname = field(fields, 5);
            club.city = field(fields, 6);
            club.nation = field(fields, 7);
            out.sub_leagues.back().divisions.back().clubs.push_back(club);
        }
    }
    // A league line without a single sub-league counts as not found. Sub-leagues without divisions
    // or clubs do pass, so an incomplete section still builds a league.
    return out.id == league_id && !out.sub_leagues.empty();
}

// --- The rules ------------------------------------------------------------------------------------

enum VARIANT : uint8_t {
    // MINOR, FALL and FARM share one path in create_preset_league: rules cleared and a parent
    // league set. FARM leaves it later, as it gets neither the attendance formula nor the disabled
    // list days. MAJOR and INDEPENDENT each have their own rule function and are not cleared
    // first.
    VARIANT_MAJOR,        // the major league: a complete rule set, real colours
    VARIANT_MINOR,        // a league below the major league: rules cleared, clubs linked to parents
    VARIANT_FALL,         // the fall league: a minor league without parent clubs
    VARIANT_FARM,         // the Japanese farm league: a minor league below the top league
    VARIANT_INDEPENDENT,  // a league of its own with a complete rule set
};

// Season and schedule values of every standard league.
struct SEASON_VALUES {
    // The key for every lookup, and also the id the new league is given. Several special cases in
    // create_preset_league test these ids directly, so changing a number means changing those too.
    int32_t league_id;
    // Beyond being stored as the league's level, this drives the average attendance of MINOR and
    // FALL leagues.
    uint8_t level;
    VARIANT variant;
    int8_t start_day, start_month, weekday;  // the preferred start; 1 Sunday .. 7 Saturday
    int16_t games;
    uint8_t inter_league, balanced, split_season;
    double equivalency_bonus;  // added to each of the six equivalency factors
};

// Rows are found by id, so their order is free. Reading one: {7, 7, VARIANT_INDEPENDENT, 15, 11,
// 6, 90, 1, 1, 0, 0.0} is league 7 on level 7, starting around 15 November with Friday preferred,
// 90 games a team, inter-league play and a balanced schedule, no split season and no bonus. A row
// marked VARIANT_INDEPENDENT also needs an entry in independent_rules_table, or the league is
// refused.
constexpr SEASON_VALUES SEASONS[] = {
    {1, 1, VARIANT_MAJOR, 1, 4, 1, 162, 1, 0, 0, 0.0},
    {10, 2, VARIANT_MINOR, 5, 4, 5, 144, 1, 0, 0, 0.0},
    {11, 2, VARIANT_MINOR, 5, 4, 5, 144, 0, 0, 0, 0.0},
    {20, 3, VARIANT_MINOR, 5, 4, 5, 142, 0, 0, 0, 0.0},
    {21, 3, VARIANT_MINOR, 5, 4, 5, 140, 0, 0, 1, 0.0},
    {22, 3, VARIANT_MINOR, 5, 4, 5, 140, 0, 0, 1, 0.0},
    {30, 4, VARIANT_MINOR, 5, 4, 5, 140, 0, 0, 1, 0.02},
    {31, 4, VARIANT_MINOR, 5, 4, 5, 140, 0, 1, 1, 0.02},
    {32, 4, VARIANT_MINOR, 5, 4, 5, 140, 0, 0, 1, 0.02},
    {33, 4, VARIANT_MINOR, 5, 4, 5, 140, 0, 0, 1, 0.0},
    {34, 4, VARIANT_MINOR, 5, 4, 5, 140, 0, 0, 1, 0.0},
    {40, 5, VARIANT_MINOR, 19, 6, 3, 76, 0, 0, 0, 0.0},
    {41, 5, VARIANT_MINOR, 19, 6, 3, 76, 0, 0, 0, 0.0},
    {50, 6, VARIANT_MINOR, 19, 6, 3, 68, 0, 0, 0, 0.01},
    {51, 6, VARIANT_MINOR, 22, 6, 6, 56, 0, 1, 0, 0.0},
    {52, 6, VARIANT_MINOR, 19, 6, 3, 54, 0, 0, 0, 0.0},
    {53, 6, VARIANT_MINOR, 19, 6, 3, 76, 0, 0, 1, 0.01},
    {2, 1, VARIANT_INDEPENDENT, 24, 3, 7, 144, 1, 0, 0, 0.0},
    {12, 2, VARIANT_FARM, 22, 3, 7, 96, 1, 0, 0, 0.0},
    {4, 7, VARIANT_INDEPENDENT, 5, 4, 7, 126, 0, 1, 0, 0.0},
    {5, 7, VARIANT_INDEPENDENT, 15, 3, 7, 100, 0, 1, 0, 0.0},
    {6, 7, VARIANT_INDEPENDENT, 20, 3, 3, 110, 0, 0, 1, 0.0},
    {7, 7, VARIANT_INDEPENDENT, 15, 11, 6, 90, 1, 1, 0, 0.0},
    {60, 8, VARIANT_FALL, 1, 4, 2, 30, 0, 1, 0, 0.0},
    {61, 8, VARIANT_INDEPENDENT, 18, 10, 6, 50, 0, 1, 0, 0.0},
    {62, 8, VARIANT_INDEPENDENT, 12, 11, 3, 40, 0, 1, 0, 0.0},
    {63, 8, VARIANT_INDEPENDENT, 5, 10, 5, 62, 0, 0, 0, 0.0},
    {64, 8, VARIANT_INDEPENDENT, 7, 10, 2, 68, 0, 0, 1, 0.0},
};

// The rule set of a league of its own. A value of -1 leaves the constructor's value.
struct INDEPENDENT_RULES {
    int32_t league_id;
    // secondary_roster serves two limits, as set_independent_rules copies it into the expanded
    // roster limit as well.
    int16_t active_roster, secondary_roster, min_service_days, waiver_days, dfa_days, fa_years,
        arbitration_years;
    uint8_t fa_compensation;
    int16_t foreigner_limit, foreigner_pitchers, foreigner_hitters, foreigner_percentage;
    uint8_t trading;
    // The one field here whose negative value is tested before copying; the others are written as
    // they stand, apart from the two series lengths, where 0 is the mark for unchanged.
    int8_t free_agents_across;  // both free-agent rules between leagues; -1 unchanged
    int16_t draft_rounds;
    uint8_t financials, media_fixed, revenue_sharing;
    int32_t cash_maximum, attendance;
    double ticket_price;
    int32_t media_contract, scouting_budget, coach_salary, slot_bonus, minimum_salary;
    int32_t salaries[LEAGUE_SALARY_TIERS];
    int16_t best_of_1, best_of_2;  // playoff series lengths; 0 unchanged
    bool fixed_playoff_mode;       // play_off_mode 1 whatever the structure
};

// The values the winter leagues and most other leagues of their own share.
INDEPENDENT_RULES winter_rules(int32_t league_id) {
    // Values are matched to fields by position. A field inserted in the middle of
    // INDEPENDENT_RULES shifts all later values here and in the npb, cbl and kbo blocks, so those
    // four lists must change together. The second line, for example, reads waiver_days 0, dfa_days
    // 0, fa_years 3, arbitration_years 0.
    return {league_id, 28,    0,      0,
            0,         0,     3,      0,
            0,         0,     0,      0,
            5,         1,     1,      10,
            1,         1,     0,      0,
            5000,      2.0,   100000, 420000,
            42000,     42000, 25000,  {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000},
            0,         0,     false};
}

// Builds all nine rule sets on each call and returns a copy of one. The index must lie in 0 to 8,
// as it is not checked. Leagues close to the winter pattern start from winter_rules and change a
// few fields, so an edit to winter_rules reaches six of the nine: 5, 6 and 61 to 64.
INDEPENDENT_RULES independent_rules_table(int32_t index) {
    INDEPENDENT_RULES dom = winter_rules(61);
    dom.min_service_days = 50;
    INDEPENDENT_RULES pue = winter_rules(62);
    pue.min_service_days = 40;
    INDEPENDENT_RULES mxw = winter_rules(64);
    mxw.min_service_days = 70;
    INDEPENDENT_RULES ven = winter_rules(63);
    ven.min_service_days = 60;
    INDEPENDENT_RULES mex = winter_rules(6);
    mex.min_service_days = 125;
    mex.foreigner_limit = 5;
    mex.foreigner_pitchers = 2;
    mex.foreigner_hitters = 3;
    mex.best_of_1 = 7;
    mex.best_of_2 = 7;
    // Nothing is inherited from winter_rules here. The -1 keeps both free-agent rules between
    // leagues as the LEAGUE constructor set them, and the closing 7, 0 sets the first series to
    // best of seven while leaving the second as the playoff setup made it.
    INDEPENDENT_RULES npb = {
        2,      25,     40,       155,
        3,      10,     9,        2,
        1,      4,      2,        2,
        3,      1,      -1,       10,
        1,      0,      0,        0,
        24000,  15.0,   10000000, 1000000,
        100000, 100000, 50000,    {50000, 70000, 100000, 200000, 300000, 400000, 1000000, 4000000},
        7,      0,      false};
    INDEPENDENT_RULES tpbl = winter_rules(5);
    tpbl.active_roster = 25;
    tpbl.min_service_days = 125;
    tpbl.fa_years = 1;
    tpbl.foreigner_limit = 3;
    tpbl.foreigner_pitchers = 1;
    tpbl.foreigner_hitters = 2;
    tpbl.draft_rounds = 6;
    tpbl.ticket_price = 6.0;
    tpbl.best_of_1 = 7;
    INDEPENDENT_RULES cbl = {
        7,   25, 0,     100,  0,    0,    0,
        0,   0,  1,     1,    1,    0,    0,
        0,   10, 0,     1,    0,    0,    6300,
        1.0, 0,  35000, 3500, 2485, 1825, {1825, 2150, 2485, 2700, 3000, 3200, 3500, 3800},
        0,   0,  true};
    INDEPENDENT_RULES kbo = {
        4,     25,    0,      125,
        0,     0,     9,      3,
        0,     2,     1,      1,
        5,     1,     1,      10,
        1,     1,     1,      1000000,
        15000, 15.0,  100000, 500000,
        50000, 50000, 20000,  {20000, 35000, 50000, 75000, 100000, 125000, 170000, 200000},
        0,     0,     false};
    const INDEPENDENT_RULES all[] = {dom, pue, mxw, ven, mex, npb, tpbl, cbl, kbo};
    return all[index];
}
// Must equal the length of the array in independent_rules_table: a smaller number hides the last
// leagues from the search, a larger one reads past the end.
constexpr int32_t INDEPENDENT_LEAGUES = 9;

const SEASON_VALUES* find_season_values(int32_t league_id) {
    for (const SEASON_VALUES& values : SEASONS) {
        if (values.league_id == league_id) return &values;
    }
    return nullptr;
}

// Leaves out untouched when the id is unknown.
bool find_independent_rules(int32_t league_id, INDEPENDENT_RULES& out) {
    for (int32_t i = 0; i < INDEPENDENT_LEAGUES; ++i) {
        const INDEPENDENT_RULES rules = independent_rules_table(i);
        if (rules.league_id == league_id) {
            out = rules;
            return true;
        }
    }
    return false;
}

// A date of the year; a negative year counts as 0 and a day beyond the month's end becomes 0.
CALENDAR_DATE date_of(int32_t day, int32_t month, int32_t year) {
    // The helper takes day, month, year while set_date takes month, year, day, so date_of(1, 6,
    // year) is 1 June and not 6 January.
    CALENDAR_DATE date;
    date.set_date(month, year < 0 ? 0 : year, day);
    return date;
}

// Every rule of the league's rules block becomes 0, except the average attendance and the preferred
// weekday of the schedule; the All-Star game and the strategy tendencies are no rules of the block.
void clear_rules_block(LEAGUE& league) {
    const int32_t attendance = league.rules_average_attendance;
    const int16_t weekday = league.rules_schedule_preferred_start_day;
    // Has to run before create_preset_league writes the schedule values, since games per team,
    // typical series, inter-league play, balance and the forced start day are all zeroed in this
    // block. Whatever is not set again afterwards, such as trading or financials in a minor
    // league, stays off.
    league.rules_rule_5 = league.rules_minor_league_options = league.rules_trading = 0;
    league.rules_draft_pick_trading = league.rules_financials = league.rules_amateur_draft = 0;
    league.rules_fa_compensation = league.rules_schedule_balanced = league.rules_schedule_inter_league = 0;
    league.rules_schedule_force_start_day = league.rules_trades_other_leagues = 0;
    league.rules_free_agents_from_other_leagues = league.rules_free_agents_leave_other_leagues = 0;
    league.rules_spare_flag = league.rules_spring_training = league.draft_feeding_mode = 0;
    league.rules_active_roster_limit = league.rules_secondary_roster_limit = 0;
    league.rules_expanded_roster_limit = league.rules_reserve_roster_limit = 0;
    league.rules_min_service_days = league.rules_waiver_period_length = league.rules_dfa_period_length = 0;
    league.rules_fa_minimum_years = league.rules_salary_arbitration_minimum_years = 0;
    league.rules_minor_league_fa_minimum_years = league.rules_foreigner_pitcher_limit = 0;
    league.rules_foreigner_hitter_limit = league.rules_schedule_games_per_team = 0;
    league.rules_schedule_typical_series = league.rules_amateur_draft_rounds = 0;
    league.draft_generated_rounds = league.rules_disabled_list_days = 0;
    league.rules_foreigner_limit = 0;
    league.rules_minimum_salary = league.rules_salary_cap = 0;
    for (int32_t& salary : league.rules_player_salary) salary = 0;
    league.rules_average_coach_salary = league.rules_average_scouting_budget = 0;
    league.rules_average_media_contract = league.rules_cash_maximum = 0;
    league.rules_average_ticket_price = 0.0;
    league.rules_media_contract_fixed = league.rules_owner_decides_budget = 0;
    league.rules_schedule_auto_adjust_dates = league.rules_historical_import_rookies = 0;
    league.rules_revenue_sharing = 0;
    league.slot_bonus_baseline = 0;
    league.rules_average_attendance = attendance;
    league.rules_schedule_preferred_start_day = weekday;
}

// Switches on the main flag and every single item with it. The major league and the independent
// leagues get this; for the other variants the flags stay as the constructor left them.
void enable_evolution(LEAGUE& league) {
    league.evolution_enabled = 1;
    for (uint8_t& item : league.evolution_item_enabled) item = 1;
}

// The complete rule set of the major league.
void set_major_rules(LEAGUE& league, int32_t year) {
    // Runs after the values from SEASONS are stored and writes games, inter-league play and
    // balance again. To change these for league 1, edit them here: a change to its SEASONS row
    // alone would be overwritten.
    league.rules_average_ticket_price = 20.0;
    league.rules_schedule_games_per_team = 162;
    league.rules_schedule_typical_series = 3;
    league.rules_active_roster_limit = 25;
    league.rules_expanded_roster_limit = 40;
    league.rules_secondary_roster_limit = 40;
    league.rules_waiver_period_length = 3;
    league.rules_dfa_period_length = 10;
    league.rules_min_service_days = 172;
    league.rules_fa_minimum_years = 6;
    league.rules_salary_arbitration_minimum_years = 3;
    league.rules_minor_league_fa_minimum_years = 6;
    league.rules_foreigner_limit = 0;
    league.rules_schedule_inter_league = 1;
    league.rules_schedule_balanced = 0;
    league.start_fantasy_draft = 1;
    league.rules_fa_compensation = league.rules_rule_5 = league.rules_minor_league_options = 1;
    league.rules_amateur_draft = league.rules_financials = league.rules_trading =
        league.rules_spring_training = 1;
    league.rules_foreigner_pitcher_limit = league.rules_foreigner_hitter_limit = 0;
    league.rules_owner_decides_budget = 1;
    league.rules_average_media_contract = 30000000;
    league.rules_media_contract_fixed = 0;
    league.rules_revenue_sharing = 1;
    league.rules_cash_maximum = 10000000;
    league.draft_date = date_of(1, 6, year);
    league.rule_5_draft_date = date_of(1, 12, year);
    league.roster_expand_date = date_of(1, 9, year);
    league.rules_amateur_draft_rounds = 30;
    // One round more than the draft has, the same relation set_independent_rules computes with its
    // + 1. The number of rounds itself is kept twice, in the rules and in amateur_draft, and both
    // must agree.
    league.draft_generated_rounds = 31;
    league.amateur_draft.rounds = 30;
    league.ai_use_of_closers = league.ai_pinch_hit_for_pitchers = 2;
    league.ai_use_of_relievers = 1;
    league.ai_pinch_hit_for_position_players = league.ai_pitcher_stamina = -1;
    league.ai_hit_and_run = league.ai_bunting = -1;
    league.ai_stealing_bases = league.ai_defensive_substitutions = 0;
    league.ai_strategy_extra1 = 12;
    league.ai_strategy_extra2 = 13;
    league.ai_rotation_size = 5;
    league.foreigner_percentage = 30;
    enable_evolution(league);
}

// The rule set of a league of its own, after its playoff structure.
void set_independent_rules(LEAGUE& league, const INDEPENDENT_RULES& rules) {
    // These lengths go on top of the playoff structure already set up, so 0 means keeping what
    // that setup chose. In the table, leagues 5 and 6 and league 2 change the first series, and
    // league 6 the second too.
    if (rules.best_of_1 != 0) league.league_playoffs.best_of[0] = rules.best_of_1;
    if (rules.best_of_2 != 0) league.league_playoffs.best_of[1] = rules.best_of_2;
    league.rules_active_roster_limit = rules.active_roster;
    league.rules_secondary_roster_limit = rules.secondary_roster;
    league.rules_expanded_roster_limit = rules.secondary_roster;
    league.rules_min_service_days = rules.min_service_days;
    league.rules_waiver_period_length = rules.waiver_days;
    league.rules_dfa_period_length = rules.dfa_days;
    league.rules_fa_minimum_years = rules.fa_years;
    league.rules_salary_arbitration_minimum_years = rules.arbitration_years;
    league.rules_fa_compensation = rules.fa_compensation;
    league.rules_foreigner_limit = rules.foreigner_limit;
    league.rules_foreigner_pitcher_limit = rules.foreigner_pitchers;
    league.rules_foreigner_hitter_limit = rules.foreigner_hitters;
    league.rules_trading = rules.trading;
    if (rules.free_agents_across >= 0) {
        league.rules_free_agents_from_other_leagues = static_cast<uint8_t>(rules.free_agents_across);
        league.rules_free_agents_leave_other_leagues = static_cast<uint8_t>(rules.free_agents_across);
    }
    league.rules_financials = rules.financials;
    league.rules_media_contract_fixed = rules.media_fixed;
    league.rules_revenue_sharing = rules.revenue_sharing;
    league.rules_cash_maximum = rules.cash_maximum;
    league.rules_average_attendance = rules.attendance;
    league.rules_average_ticket_price = rules.ticket_price;
    league.rules_average_media_contract = rules.media_contract;
    league.rules_average_scouting_budget = rules.scouting_budget;
    league.rules_average_coach_salary = rules.coach_salary;
    league.slot_bonus_baseline = rules.slot_bonus;
    league.rules_minimum_salary = rules.minimum_salary;
    for (int32_t i = 0; i < LEAGUE_SALARY_TIERS; ++i) league.rules_player_salary[i] = rules.salaries[i];
    // From here on the values are the same for every independent league, mixed with the remaining
    // fields from its rule set. A league that should differ in one of the fixed ones needs a new
    // field in INDEPENDENT_RULES.
    league.rules_rule_5 = league.rules_minor_league_options = 0;
    league.rules_minor_league_fa_minimum_years = 0;
    league.rules_amateur_draft = 1;
    league.rules_owner_decides_budget = 1;
    enable_evolution(league);
    league.foreigner_percentage = rules.foreigner_percentage;
    league.rules_amateur_draft_rounds = rules.draft_rounds;
    league.amateur_draft.rounds = rules.draft_rounds;
    // For ten rounds this stores 11, for the six of league 5 it stores 7. The target is 8 bits
    // wide, so more than 254 rounds would wrap.
    league.draft_generated_rounds = static_cast<uint8_t>(rules.draft_rounds + 1);
    league.rules_spring_training = 1;
    league.start_fantasy_draft = 0;
}

// The clubs of one division, each added to the database, linked to its parent and placed in its city.
void build_clubs(DATABASE& database, LEAGUE& league, VARIANT variant, const SUB_LEAGUE& sub_league,
                 const DIVISION_ROW& row, DIVISION& division) {
    for (const CLUB_ROW& club : row.clubs) {
        auto* team = new TEAM(ZIRK_STRING(club.name.c_str()), ZIRK_STRING(club.abbr.c_str()),
                              ZIRK_STRING(club.nickname.c_str()));
        if (variant != VARIANT_MAJOR) {
            // The marks of a club whose colours are still to be chosen.
            team->background_color = 1;
            team->secondary_color = 2;
            team->text_color = 0;
        }
        // The fall league's clubs have no parents: their rows name none.
        team->parent_team_id = database.get_team_id(club.parent_name.c_str(), club.parent_nickname.c_str());
        team->league_id = league.league_id;
        team->sub_league_id = sub_league.id;
        database.add_team(team);
        // The team's id is read after add_team has taken the team in. The division stores the id,
        // not the pointer.
        division.add_team_id(team->team_id);
        // The link is kept on both sides: the club holds its parent's id, and the parent lists the
        // club as an affiliate.
        if (team->parent_team_id > 0) {
            if (TEAM* parent = database.get_team(team->parent_team_id))
                add_affiliate(*parent, team->team_id, false);
        }
        // Must come before the city lookup, which searches within this nation.
        team->nation_id =
            club.nation.empty() ? league.nation_id : database.get_nation_id(club.nation.c_str());
        const std::string& city = club.city.empty() ? club.name : club.city;
        team->city_id = database.get_city_id(city.c_str(), team->nation_id);
        if (variant == VARIANT_MAJOR) set_default_colors_by_nickname(*team);
    }
}

// Gives 0 when the sub-league does not exist, so the playoff choice below can use the result
// without a check of its own.
int32_t division_count(const LEAGUE& league, int32_t sub_league) {
    const SUB_LEAGUE* first = league.get_sub_league(sub_league);
    return first != nullptr ? first->divisions.get_count() : 0;
}

}  // namespace

// Refuses before anything is allocated: an unknown id, no world, a league already present, missing
// rules or an unreadable table section all return false with the database unchanged. Once the
// building starts there is no further way to fail.
bool create_preset_league(DATABASE& database, int32_t league_id) {
    const SEASON_VALUES* season = find_season_values(league_id);
    // A league id is never given twice.
    if (season == nullptr || database.world == nullptr || database.get_league(league_id) != nullptr)
        return false;
    INDEPENDENT_RULES rules{};
    const bool independent = season->variant == VARIANT_INDEPENDENT;
    if (independent && !find_independent_rules(league_id, rules)) return false;
    LEAGUE_ROW row;
    if (!read_league_row(league_id, row)) return false;
    BUILD_LOOKUPS build_lookups(database);
    WORLD& world = *database.world;
    const int32_t year = world.world_start_year;
    const VARIANT variant = season->variant;
    const bool minor = variant == VARIANT_MINOR || variant == VARIANT_FALL || variant == VARIANT_FARM;

    auto* league = new LEAGUE;
    league->name.assign(row.name.c_str());
    league->abbr.assign(row.abbr.c_str());
    league->league_level = season->level;
    if (variant == VARIANT_MAJOR) league->logo_file.assign("");
    if (minor) {
        league->stats_detail = 1;
        // The farm league hangs below league 2; the other minor leagues, the fall league included,
        // hang below league 1.
        league->parent_league_id = variant == VARIANT_FARM ? 2 : 1;
        clear_rules_block(*league);
    }
    league->league_id = league_id;
    // The id and nation have to be in place before the loop below, because build_clubs copies the
    // id into every team and falls back on this nation for clubs that name none.
    league->nation_id = database.get_nation_id(row.nation.c_str());

    for (const SUB_LEAGUE_ROW& sub_row : row.sub_leagues) {
        auto* sub_league = new SUB_LEAGUE(sub_row.id, sub_row.name.c_str());
        sub_league->abbr.assign(sub_row.abbr.c_str());
        sub_league->designated_hitter = sub_row.designated_hitter;
        for (const DIVISION_ROW& division_row : sub_row.divisions) {
            // The clubs join the database while their league is still outside the world; it is
            // added to world.leagues further down. Code called from build_clubs must therefore not
            // expect to find the league by its id.
            auto* division = new DIVISION(division_row.id, division_row.name.c_str());
            build_clubs(database, *league, variant, *sub_league, division_row, *division);
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
    }

    league->set_default_league_totals();
    league->set_season_dates(static_cast<int16_t>(year));
    league->set_ml_equivalencies();
    // Added after set_ml_equivalencies, so it raises the factors that call leaves. Leagues 30, 31
    // and 32 get 0.02 on each of the six, leagues 50 and 53 get 0.01.
    if (season->equivalency_bonus != 0.0) {
        for (double* factor :
             {&league->ml_equivalencies_avg, &league->ml_equivalencies_eb, &league->ml_equivalencies_hr,
              &league->ml_equivalencies_bb, &league->ml_equivalencies_hp, &league->ml_equivalencies_k}) {
            *factor += season->equivalency_bonus;
        }
    }
    world.leagues.add(league);
    database.clear_league_cache();
    league->preferred_start_date = date_of(season->start_day, season->start_month, year);
    // The Cuban season runs into the next year.
    if (league_id == 7) {
        // With a world starting in 2010, the preferred start is 15 November 2010 and both dates
        // here become 15 January 2011. Taking the start year for them would put them ten months
        // before the first game.
        league->trade_deadline_date = date_of(15, 1, year + 1);
        league->roster_expand_date = date_of(15, 1, year + 1);
    }
    // These three and the preferred start date are set before apply_start_date is called. For
    // minor leagues they also replace the zeros from clear_rules_block.
    league->rules_schedule_auto_adjust_dates = 1;
    league->rules_schedule_preferred_start_day = season->weekday;
    league->rules_schedule_force_start_day = 1;
    league->apply_start_date();
    // The winter leagues, with preferred starts between 5 October and 12 November, get a trade
    // deadline of 30 December. It is written after apply_start_date so that this call cannot
    // replace it. Leagues 61 and 62 move their roster expansion to the same day; 63 and 64 keep
    // theirs.
    if (league_id >= 61 && league_id <= 64) {
        league->trade_deadline_date = date_of(30, 12, year);
        if (league_id == 61 || league_id == 62) league->roster_expand_date = date_of(30, 12, year);
    }

    league->rules_schedule_games_per_team = season->games;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_inter_league = season->inter_league;
    league->rules_schedule_balanced = season->balanced;
    if (variant == VARIANT_MAJOR) set_major_rules(*league, year);
    if (variant == VARIANT_MINOR || variant == VARIANT_FALL) {
        league->rules_disabled_list_days = 7;
        // Level 2 gives (10 - 2) * 1500 = 12000, level 6 gives 6000 and the fall league on level 8
        // gives 3000. The farm league is left out and keeps the constructor's attendance.
        league->rules_average_attendance = (10 - season->level) * 1500;
    }

    LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
    const int32_t divisions = division_count(*league, 0);
    const bool single = league->sub_leagues.get_count() == 1 && divisions == 1;
    // Mode 1 is for an odd number of divisions from three up, for a league that is one single
    // division, and for league 7 through fixed_playoff_mode. Three divisions give 1; two or four
    // give 0, and so do two sub-leagues of one division each. The count comes from the first
    // sub-league alone, so the others are taken to have the same shape. The mode must be stored
    // before setup_playoff_structure runs.
    playoffs.play_off_mode = static_cast<int16_t>(
        (divisions >= 3 && divisions % 2 != 0) || single || (independent && rules.fixed_playoff_mode) ? 1
                                                                                                      : 0);
    league->setup_playoff_structure();
    if (independent) set_independent_rules(*league, rules);
    if (season->split_season != 0) playoffs.split_season = 1;
    if (league_id == 2) {
        league->draft_date = date_of(1, 11, year);
        league->rule_5_draft_date = date_of(1, 12, year);
    }
    return true;
}

// The order matters: a league whose clubs have parents stands after the league those parents play
// in, so 1 leads the major group and 2 comes before 12. The first id also stands for the whole
// group in standard_league_group_exists. An unknown group gives an empty list.
std::vector<int32_t> standard_league_ids(STANDARD_LEAGUE_GROUP group) {
    switch (group) {
        case STANDARD_MAJOR:
            return {1, 10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50, 51, 52, 53};
        case STANDARD_JAPAN:
            return {2, 12};
        case STANDARD_KOREA:
            return {4};
        case STANDARD_TAIWAN:
            return {5};
        case STANDARD_MEXICO:
            return {6};
        case STANDARD_CUBA:
            return {7};
        case STANDARD_FALL:
            return {60};
        case STANDARD_DOMINICAN_WINTER:
            return {61};
        case STANDARD_PUERTO_RICAN_WINTER:
            return {62};
        case STANDARD_VENEZUELAN_WINTER:
            return {63};
        case STANDARD_MEXICAN_WINTER:
            return {64};
        default:
            return {};
    }
}

bool create_standard_league_group(DATABASE& database, STANDARD_LEAGUE_GROUP group, bool keep_nicknames) {
    const std::vector<int32_t> ids = standard_league_ids(group);
    bool built = !ids.empty();
    // The call stands on the left of && so that it runs even after an earlier league failed; the
    // other way round, one failure would skip the rest. The result is true when every league of
    // the group was built, and false for an empty group.
    for (const int32_t id : ids) built = create_preset_league(database, id) && built;
    if (!keep_nicknames) {
        // A loop of its own, after all leagues are built, because the clubs' rows name their
        // parents by nickname. Renaming league 1 before league 10 is built would break those
        // links.
        for (const int32_t id : ids) assign_random_team_nicknames(database, id, nullptr);
    }
    return built;
}

void remove_standard_league_group(DATABASE& database, STANDARD_LEAGUE_GROUP group) {
    // Works through the same id list as the building, without asking first whether each league
    // exists.
    for (const int32_t id : standard_league_ids(group)) delete_league(database, id, true);
}

bool standard_league_group_exists(DATABASE& database, STANDARD_LEAGUE_GROUP group) {
    const std::vector<int32_t> ids = standard_league_ids(group);
    // One league answers for the group: for STANDARD_JAPAN the test looks for league 2 and does
    // not look at 12. The empty check comes first because front() on an empty vector is undefined.
    return !ids.empty() && database.get_league(ids.front()) != nullptr;
}
