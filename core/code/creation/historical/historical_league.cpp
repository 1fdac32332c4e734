// The league of a historical season: its structure, clubs, parks and era settings, and the
// season's league batting line.
#include <memory>
#include <string>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "creation/team_colours.h"
#include "database/database.h"
#include "database/import_settings.h"
#include "database/text_lines.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/number_helpers.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// The line that stands for a season "era_stats.txt" does not list.
constexpr const char* BUILT_IN_ERA_LINE = "2005,166335,43991,8863,888,5160,15207,1802,30644,";

// One row holds the AI strategy of the seasons up to and including last_year. The table below
// fills these fields by position, so their order and the order of its columns must change
// together.
struct ERA_STRATEGY {
    int32_t last_year;
    int16_t rotation, relievers, closers, stamina, pinch_pitchers, pinch_players, stealing, hit_and_run, bunting;
};
// The rows must rise by last_year, because set_era_strategy takes the first row whose last_year is
// not before the season. The season 1925 passes the rows up to 1918 and takes the 1940 row, with a
// rotation of 4 and stealing at 0. The 1 << 30 of the last row catches every later season.
constexpr ERA_STRATEGY ERA_STRATEGIES[] = {
    {1878, 1, -2, -2, 2, -2, -1, 1, 2, 0},   {1885, 2, -2, -2, 2, -2, -1, 1, 2, 0},
    {1894, 3, -2, -2, 2, -2, -1, 1, 2, 0},   {1909, 4, -2, -2, 2, -2, -1, 1, 2, 0},
    {1918, 4, -2, -2, 1, -2, -1, 1, 2, 0},   {1940, 4, -2, -2, 1, -2, -1, 0, 1, 0},
    {1959, 4, -1, -2, 1, -1, -1, -1, 1, 0},  {1974, 4, 0, -1, 0, 0, -1, -1, 0, 0},
    {1979, 4, 1, 0, 0, 1, -1, -1, 0, 0},     {1992, 5, 1, 2, 0, 1, -1, -1, 0, 0},
    {1 << 30, 5, 2, 2, -1, 2, -1, -1, -1, 0},
};

// Writes the season's row of ERA_STRATEGIES into the league's AI fields. Defensive substitutions
// have no column, as they are 0 in every era.
void set_era_strategy(LEAGUE& league, int32_t year) {
    for (const ERA_STRATEGY& era : ERA_STRATEGIES) {
        if (year > era.last_year) continue;
        league.ai_defensive_substitutions = 0;
        league.ai_rotation_size = era.rotation;
        league.ai_use_of_relievers = era.relievers;
        league.ai_use_of_closers = era.closers;
        league.ai_pitcher_stamina = era.stamina;
        league.ai_pinch_hit_for_pitchers = era.pinch_pitchers;
        league.ai_pinch_hit_for_position_players = era.pinch_players;
        league.ai_stealing_bases = era.stealing;
        league.ai_hit_and_run = era.hit_and_run;
        league.ai_bunting = era.bunting;
        return;
    }
}

// Tries the ids from 100 upward and takes the lowest that no league holds; 1000 is the answer when
// all of 100 to 999 are taken.
int32_t free_historical_league_id(DATABASE& database) {
    for (int32_t id = 100; id <= 999; ++id)
        if (database.get_league(id) == nullptr) return id;
    return 1000;
}

// Midnight on the first day of the month. A negative year counts as year 0.
CALENDAR_DATE first_of(int32_t month, int32_t year) {
    CALENDAR_DATE date;
    date.set_date_time(month, year < 0 ? 0 : year, 1, 0, 0, 0);
    return date;
}

}  // namespace

// The tests run in order, so each bound covers just the years the lines above have left over, and
// 1919 must come first or the test for 1960 would give it 154. For example, 1890 falls through to
// the 1893 test and gets 154, while 1895 gets 132.
int16_t historical_games_per_team(int32_t year) {
    if (year == 1919) return 140;
    if (year < 1872) return 30;
    if (year < 1874) return 50;
    if (year < 1879) return 60;
    if (year < 1883) return 84;
    if (year == 1883) return 98;
    if (year < 1886) return 112;
    if (year < 1888) return 126;
    if (year < 1893) return 154;
    if (year < 1898) return 132;
    if (year < 1900) return 154;
    if (year < 1904) return 140;
    if (year <= 1960) return 154;
    return 162;
}

// Finds the nickname from the last word backward and leaves the words before it as the city.
// "Boston Red Sox" ends in "Sox", which is not a nickname by itself, so "Red" joins it and
// "Boston" remains as the city.
void split_historical_team_name(const std::string& full_name, bool join_45s, std::string& city,
                                std::string& nickname) {
    city.clear();
    nickname.clear();
    // The word rule below would split these two names in the wrong place: "Anaheim" would become a
    // nickname, and "Devil" would end up in the city.
    if (full_name == "Los Angeles Angels of Anaheim") {
        city = "Los Angeles";
        nickname = "Angels";
        return;
    }
    if (full_name == "Tampa Bay Devil Rays") {
        city = "Tampa Bay";
        nickname = "Devil Rays";
        return;
    }
    std::string name = full_name;
    if (join_45s) {
        // The record writes "Colt .45's"; an older copy "45 s".
        const size_t at = name.find("45 s");
        // Both spellings end as ".45's", the form the nickname test below knows. "Houston Colt 45
        // s" replaces four characters and "Houston Colt .45 s" five, so that the dot is not
        // doubled. Left alone, the lone "s" would be taken for the nickname.
        if (at != std::string::npos) {
            const bool dotted = at > 0 && name[at - 1] == '.';
            name.replace(dotted ? at - 1 : at, dotted ? 5 : 4, ".45's");
        }
    }
    // The added blank closes the last word, since the loop cuts a word only where it finds a blank
    // after it.
    name += ' ';
    std::vector<std::string> words;
    size_t start = 0;
    // No more than seven words are kept, which matches the highest index, 6, where the backward
    // search starts.
    for (size_t blank = name.find(' '); blank != std::string::npos && words.size() < 7;
         blank = name.find(' ', start)) {
        words.push_back(name.substr(start, blank - start));
        start = blank + 1;
    }
    // An index outside the list reads as an empty word, so the search can start at 6 however few
    // words the name has.
    auto word = [&](int32_t n) {
        static const std::string none;
        return n >= 0 && static_cast<size_t>(n) < words.size() ? words[static_cast<size_t>(n)] : none;
    };
    int32_t n = 6;
    while (n > 0) {
        if (word(n).empty()) {
            --n;
            continue;
        }
        nickname = word(n) + nickname;
        // These words need the one before them. The leading blank becomes the separator when the
        // next word is put in front. The test compares the whole nickname built so far, so "Red
        // Sox" no longer matches and the search ends.
        if (nickname == "Jays" || nickname == "Citys" || nickname == "Sox" || nickname == "Stockings" ||
            nickname == "Caps" || nickname == ".45's") {
            nickname = " " + nickname;
            --n;
            continue;
        }
        break;
    }
    // n now stands at the first word of the nickname, so the words below it form the city.
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0) city += ' ';
        city += word(i);
    }
}

// Finds the season in "era_stats.txt", scales its batting totals to 550 at-bats in league_average_
// and, with with_league, also stores the unscaled totals in the target league. A folder that
// cannot be opened is logged and changes nothing.
void HISTORICAL_IMPORTER::import_league_averages(bool with_league) {
    static constexpr const char* LOG_NAME = "HISTORICAL_IMPORTER::import_league_averages";
    FOLDER folder;
    if (!folder.set_path("$MYCUSTDATA")) {
        add_to_log_file(LOG_NAME, "Error: could not open DMPT_CUST_DATA", false);
        return;
    }
    if (!folder.enter_folder("database", false)) {
        add_to_log_file(LOG_NAME, "Error: could not open database folder", false);
        return;
    }
    // Without the file the method ends here, before the built-in line comes into play, so
    // league_average_ and the league's totals stay as they were.
    std::unique_ptr<TEXT_FILE> file(TEXT_FILE::open(folder, "era_stats.txt", TEXT_FILE::MODE_READ));
    if (!file) return;
    std::string line;
    std::string season;
    bool too_long = false;
    while (read_whole_line(*file, line, too_long, LOG_NAME)) {
        // The carriage return goes before the test for an empty line, or a blank line with a CR LF
        // ending would count as text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (too_long || line.empty() || line.size() > 1023) continue;
        // The added comma ends the last field the way BUILT_IN_ERA_LINE ends its own. The season
        // stands first in the line, and the first line that matches wins.
        line += ',';
        if (text_to_int(line) == options_.import_year) {
            season = line;
            break;
        }
    }
    std::vector<std::string> fields;
    split_fields(season, fields);
    // A line without at-bats gives no scale: the built-in line stands for it too.
    if (season.empty() || text_to_int(fields.size() > 1 ? fields[1] : std::string()) <= 0)
        split_fields(BUILT_IN_ERA_LINE, fields);
    // A field the line does not have counts as 0, so a short line still gives a result.
    auto field = [&](size_t index) { return index < fields.size() ? text_to_int(fields[index]) : 0; };

    // The check above makes sure that the at-bats are positive. The built-in line gives 550 /
    // 166335, so 43991 hits become 145, 5160 home runs 17, 15207 walks 50 and 1802 hit batters 6,
    // which makes 606 plate appearances.
    const double f = 550.0 / field(1);
    league_average_ = BATTING_STATS();
    league_average_.ab = 550;
    league_average_.h = round_to_int(field(2) * f);
    league_average_.d = round_to_int(field(3) * f);
    league_average_.t = round_to_int(field(4) * f);
    league_average_.hr = round_to_int(field(5) * f);
    league_average_.bb = round_to_int(field(6) * f);
    league_average_.hp = round_to_int(field(7) * f);
    league_average_.k = round_to_int(field(8) * f);
    league_average_.pa = league_average_.ab + league_average_.bb + league_average_.hp;

    // The league is looked up by its id, so it must already be in the target's world.
    // create_league_structure adds it and clears the league cache before it calls this method.
    LEAGUE* league = with_league ? target_.get_league(target_league_id) : nullptr;
    if (league == nullptr) return;
    league->league_totals_ab = field(1);
    league->league_totals_h = field(2);
    league->league_totals_d = field(3);
    league->league_totals_t = field(4);
    league->league_totals_hr = field(5);
    league->league_totals_bb = field(6);
    league->league_totals_hp = field(7);
    league->league_totals_k = field(8);
    league->league_totals_pa = field(6) + field(7) + field(1);
    const BATTING_STATS& a = league_average_;
    // Balls in play are at-bats without strikeouts and home runs. The built-in line gives 550 -
    // 101 - 17 = 432 and so (145 - 17) / 432, about 0.296. These are the scaled and rounded
    // counts, not the raw totals stored above.
    const int32_t in_play = a.ab - a.k - a.hr;
    league->league_totals_babip = in_play > 0 ? static_cast<double>(a.h - a.hr) / in_play : 0.0;
    const double fielding_pct = fields.size() > 18 ? text_to_double(fields[18]) : 0.0;
    // Before 1950 the error modifier grows with the share of chances that were missed, measured
    // against a fielding percentage of 0.975. A season at 0.950 has 0.050 / 0.025 and doubles it.
    // The league's present value is multiplied, so a second call would scale it again; a missing
    // or zero percentage leaves it alone.
    if (options_.import_year < 1950 && fielding_pct > 0.0)
        league->league_totals_mod_e *= (1.0 - fielding_pct) / (1.0 - 0.975);
}

void set_historical_park(PARK& park, const HISTORICAL_ROW& row) {
    park.name = historical_field(row, 41).c_str();
    // A missing park factor is neutral.
    const std::string& factor_text = historical_field(row, 43);
    // Only half of the factor's distance from 100 is taken: 110 becomes 210 / 200 = 1.05 and 90
    // becomes 0.95. The same number goes to average, doubles, triples and home runs for both
    // sides.
    const double f = factor_text.empty() ? 1.0 : (historical_int(row, 43) + 100) / 200.0;
    park.avg = park.avg_l = park.avg_r = park.d = park.t = park.hr = park.hr_r = park.hr_l = f;
}

// The groups stand for East, Central and West in that order. An empty group makes no division and
// uses up no id, so a league of East and West gets the ids 0 and 1. When group 0 is the only one
// filled, its division has no name.
void add_historical_divisions(SUB_LEAGUE& sub_league, const std::vector<TEAM*> (&groups)[3]) {
    int32_t next_id = 0;
    for (int32_t d = 0; d < 3; ++d) {
        if (groups[d].empty()) continue;
        const char* name = d == 1 ? "Central Division"
                           : d == 2 ? "Western Division"
                           : !groups[1].empty() || !groups[2].empty() ? "Eastern Division"
                                                                      : "";
        auto* division = new DIVISION(next_id++, name);
        for (TEAM* team : groups[d]) division->add_team_id(team->team_id);
        sub_league.divisions.add(division);
    }
}

// Counts the divisions of the first sub-league, so it must run after the divisions are built.
void set_historical_playoffs(LEAGUE& league, int32_t year) {
    const SUB_LEAGUE* first = league.get_sub_league(0);
    const int32_t first_divisions = first != nullptr ? first->divisions.get_count() : 0;
    LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
    playoffs.best_of[0] = 5;
    playoffs.best_of[1] = 7;
    playoffs.best_of[2] = 7;
    const bool one_division = league.sub_leagues.get_count() == 1 && first_divisions == 1;
    // The mode is set before setup_playoff_structure and max_round is read after it; keep that
    // order.
    playoffs.play_off_mode =
        static_cast<int16_t>(((first_divisions % 2 == 1 && first_divisions >= 3) || one_division) ? 1 : 0);
    league.setup_playoff_structure();
    // Later lines override earlier ones. With at most two rounds the first series is best of
    // seven, then 1969 to 1983 set it to five, and 1903 and 1919 to 1921 to nine, whatever the
    // number of rounds.
    if (playoffs.max_round <= 2) playoffs.best_of[0] = 7;
    if (year >= 1969 && year <= 1983) playoffs.best_of[0] = 5;
    if ((year >= 1919 && year <= 1921) || year == 1903) playoffs.best_of[0] = 9;
}

// Every check that can fail comes before the league is created, so a result of false leaves the
// world as it was. After the rows are read, the steps build on each other and their order matters.
bool HISTORICAL_IMPORTER::create_league_structure() {
    WORLD* world = target_.world;
    if (world == nullptr) return false;
    const int32_t year = options_.import_year;

    // 1. The season's rows: its American and National clubs, or every club of a season with neither.
    std::vector<HISTORICAL_ROW> rows;
    std::vector<HISTORICAL_ROW> others;
    bool short_row = false;
    const HISTORICAL_READ read =
        read_historical_table(target_.import_settings.folder, HISTORICAL_TEAMS, [&](HISTORICAL_ROW& row) {
            // After a short row the remaining rows are ignored and the whole import is refused,
            // since a club without a league code cannot be placed.
            if (short_row || historical_int(row, 0) != year) return;
            if (row.size() < 2) {
                short_row = true;
                return;
            }
            const std::string& code = row[1];
            (code == "AL" || code == "NL" ? rows : others).push_back(row);
        },
        [year](int32_t season) { return season == year; });
    if (read != HISTORICAL_READ_OK || short_row) return false;
    // Clubs of other leagues are used only when the season has no American or National club. A
    // season with National clubs and some of a third league keeps just the National ones.
    if (rows.empty()) rows.swap(others);
    if (rows.empty()) return false;

    // 2. The league.
    auto* league = new LEAGUE;
    league->name = ("Major League " + std::to_string(year)).c_str();
    league->abbr = "ML";
    league->league_level = 1;
    league->historical_league = 1;
    league->start_fantasy_draft = 0;
    // The same id goes to league_id_, which the players' statistics lines are stamped with, and to
    // target_league_id, by which the league is looked up later.
    league->league_id = free_historical_league_id(target_);
    league_id_ = league->league_id;
    target_league_id = league->league_id;
    const int32_t usa = target_.get_nation_id("The United States");
    const int32_t canada = target_.get_nation_id("Canada");
    league->nation_id = usa;

    // 3. The two sub-leagues.
    designated_hitter_ = year > 1972 ? 1 : 0;
    // The order of the two matters: index 0 is American and 1 is National, and both groups and
    // each club's sub_league_id use the same numbers. The designated hitter exists only in the
    // American one, from 1973 on.
    auto* american = new SUB_LEAGUE(0, "American");
    american->abbr = "AL";
    american->designated_hitter = designated_hitter_;
    auto* national = new SUB_LEAGUE(1, "National");
    national->abbr = "NL";
    national->designated_hitter = 0;
    league->sub_leagues.add(american);
    league->sub_leagues.add(national);

    // 4. and 5. A club and its park for every row.
    std::vector<TEAM*> groups[2][3];
    for (const HISTORICAL_ROW& row : rows) {
        std::string city;
        std::string nickname;
        split_historical_team_name(historical_field(row, 40), true, city, nickname);
        auto* team = new TEAM(ZIRK_STRING(city.c_str()), ZIRK_STRING(historical_field(row, 2).c_str()),
                              ZIRK_STRING(nickname.c_str()));
        team->historical_id = historical_field(row, 2).c_str();
        team->historical_franchise_id = historical_field(row, 3).c_str();
        team->background_color = 1;
        team->secondary_color = 2;
        team->text_color = 0;
        team->league_id = league->league_id;
        team->level = 1;
        ++team_level_changes();
        // The nation comes before the city, because the city id is looked up within that nation.
        team->nation_id = city == "Toronto" || city == "Montreal" ? canada : usa;
        team->city_id = target_.get_city_id(city.c_str(), team->nation_id);
        // Each code other than "AL" goes to the National side, so in a season with neither league
        // all clubs stand there and the American sub-league has no divisions.
        const int32_t sub = historical_field(row, 1) == "AL" ? 0 : 1;
        const std::string& division = historical_field(row, 4);
        // A blank or eastern division code goes to group 0.
        const int32_t index = division == "C" ? 1 : division == "W" ? 2 : 0;
        groups[sub][index].push_back(team);
        team->sub_league_id = sub;
        target_.add_team(team);
        set_default_colors_by_nickname(*team);

        auto* park = new PARK;
        // The defaults come first, so that the row's name and factors are written over them.
        park->set_default_values();
        set_historical_park(*park, row);
        target_.add_park(park);
        team->park_id = park->park_id;
    }

    // 6. The divisions.
    for (int32_t s = 0; s < 2; ++s) add_historical_divisions(*league->get_sub_league(s), groups[s]);

    // 7. Into the world.
    league->set_default_league_totals();
    // From here the league can be found by id. The cache is cleared because this id was looked up
    // without success when it was chosen.
    world->leagues.add(league);
    target_.clear_league_cache();
    world->hidden_players_enabled = 0;

    // 8. The settings of the era.
    league->rules_schedule_games_per_team = historical_games_per_team(year);
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_balanced = year <= 1969 ? 1 : 0;
    league->rules_schedule_inter_league = year >= 1997 ? 1 : 0;
    league->start_date = first_of(4, world->world_start_year);
    league->rules_active_roster_limit = 25;
    league->rules_secondary_roster_limit = 0;
    league->rules_expanded_roster_limit = 40;
    league->rules_min_service_days = 172;
    league->rules_waiver_period_length = 0;
    league->rules_dfa_period_length = 0;
    league->rules_fa_minimum_years = 6;
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_minor_league_fa_minimum_years = 6;
    league->rules_foreigner_pitcher_limit = 0;
    league->rules_foreigner_hitter_limit = 0;
    league->rules_foreigner_limit = 0;
    league->start_fantasy_draft = 0;
    league->rules_fa_compensation = 1;
    league->rules_rule_5 = 0;
    league->rules_minor_league_options = 0;
    league->rules_amateur_draft = 1;
    league->rules_financials = 1;
    league->rules_trading = 1;
    league->rules_minimum_salary = 380000;
    // The list must fit LEAGUE_SALARY_TIERS: a larger count would fill the last tiers with 0, and
    // a smaller one would not compile.
    const int32_t tiers[LEAGUE_SALARY_TIERS] = {400000, 600000, 1000000, 1500000, 3500000, 7000000, 12000000, 16000000};
    for (int32_t i = 0; i < LEAGUE_SALARY_TIERS; ++i) league->rules_player_salary[i] = tiers[i];
    league->rules_average_coach_salary = 200000;
    league->rules_average_attendance = 30000;
    league->rules_average_media_contract = 30000000;
    league->rules_cash_maximum = 10000000;
    league->rules_average_ticket_price = 15.0;
    league->rules_media_contract_fixed = 0;
    league->rules_owner_decides_budget = 1;
    league->rules_revenue_sharing = 1;
    league->slot_bonus_baseline = 1000000;
    if (year <= 1900) league->expansion_protected_players = 12;
    league->auto_expand_league = 1;
    league->expansion_draft_mode = 1;
    league->roles_base_real_stats = 1;
    league->historical_import_flag = 1;
    league->auto_import_creation_modifiers = 1;
    league->auto_adjust_totals_modifiers = 1;
    league->allow_ghost_players = 1;
    league->ratings_base_neutralized = options_.neutralized_stats;
    league->historical_year = static_cast<int16_t>(year);
    std::string path = target_.import_settings.folder.get_path();
    // The length is cut before the backslash is removed, so a backslash that the cut leaves at the
    // end goes as well.
    if (path.size() > 2047) path.resize(2047);
    if (!path.empty() && path.back() == '\\') path.pop_back();
    league->historical_import_path = path.c_str();
    league->rules_historical_import_rookies = year <= 2004 ? 1 : 0;
    league->draft_date = first_of(11, year);
    league->rule_5_draft_date = first_of(12, year);
    league->roster_expand_date = first_of(9, year);
    league->rules_amateur_draft_rounds = 30;
    league->draft_generated_rounds = 10;
    league->rules_spring_training = 1;
    // These imports are handed neither a season nor a folder, so they stay behind the lines that
    // set historical_year and historical_import_path.
    league->import_historical_creation_modifiers(false);
    league->import_historical_financials(true);
    league->import_total_modifiers();
    league->auto_adjust_league_strategy = 1;
    league->import_adjusted_financials = 1;
    league->rookie_fielding_base = options_.fielding_basis;
    league->pitcher_stamina_base = options_.stamina_basis;
    world->random_splits_enabled = options_.random_lr_splits;
    set_era_strategy(*league, year);
    // Overrides the 0 set above: leagues before 1901 start with a draft of all players.
    if (year < 1901) league->start_fantasy_draft = 1;
    league->recalc_ratings_from_stats = 1;
    // A league that replays history takes its new franchises as history made them, without an expansion draft.
    league->expansion_draft_locked = 1;
    league->ratings_recalc_base = 0;
    league->logo_file = "Major League";
    league->set_season_dates(static_cast<int16_t>(year));
    set_historical_playoffs(*league, year);
    league->draft.league_id = league->league_id;
    league->amateur_draft.league_id = league->league_id;

    // 9. to 12.
    world->injury_frequency = -1;
    // Runs after set_default_league_totals, so the season's own totals replace the defaults.
    import_league_averages(true);
    if (&target_ == gs_setup_database) {
        world->player_pictures_for = 0;
        world->coach_pictures_for = 0;
    }
    gs_import_start_year = year;
    return true;
}
