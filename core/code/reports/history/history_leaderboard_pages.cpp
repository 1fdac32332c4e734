// The league's leaderboards: the statistic categories they rank, the overview of the all-time season and
// career leaders, the top 100 of one category and the best and worst team seasons.
#include <cmath>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/history_leaderboards.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/number_texts.h"
#include "reports/history/history_reports.h"
#include "reports/own_progress.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// How a value is shown: whole, rate3/rate4/rate2 (no leading zero below 1), fixed1..3, innings, percent1/2,
// signed1, thousands.
enum SHOWN : uint8_t { WHOLE, RATE3, RATE4, RATE2, FIXED1, FIXED2, FIXED3, INNINGS, PERCENT1, PERCENT2, SIGNED1, THOUSANDS };

// One player statistic that can be ranked. The id is what a page is asked for, while the statistic
// is what the list builders take. They are separate number spaces: 501 is the Games column here,
// but the id 501 among the team categories is AVG.
struct CATEGORY {
    // The hundreds give the kind: 1xx batting, 2xx pitching, 3xx fielding. season_list and
    // career_innings test this number directly, so a new category must be numbered within its
    // kind.
    int32_t id;
    const char* abbreviation;
    const char* name;
    int32_t statistic;      // the list column ranked
    // Season and career are kept apart because the two can differ: Innings Played (309) is a whole
    // number for a season but innings text for a career.
    SHOWN overview_season;  // the overview's season and career columns
    SHOWN overview_career;
    // The rates such as AVG gain a fourth decimal here, so 0.3124 reads .312 in the overview and
    // .3124 on its own page.
    SHOWN single;           // the top-100 pages
};

// The ids run without gaps from 101 to 119, 201 to 223 and 301 to 315.
// make_history_leaderboards_page passes those same bounds to the overview, so a category added at
// the end of a run shows there after its upper bound is raised too.
constexpr CATEGORY categories[] = {
    {101, "AVG", "Batting Average", 526, RATE3, RATE3, RATE4},
    {102, "OBP", "On-Base Pct", 527, RATE3, RATE3, RATE4},
    {103, "SLG", "Slugging Pct", 528, RATE3, RATE3, RATE4},
    {104, "OPS", "On-Base plus Slugging Pct", 533, RATE3, RATE3, RATE4},
    {105, "VORP", "VORP", 536, FIXED1, FIXED1, RATE2},
    {106, "G", "Games", 501, WHOLE, WHOLE, WHOLE},
    {107, "AB", "At-Bats", 504, WHOLE, WHOLE, WHOLE},
    {108, "R", "Runs", 515, WHOLE, WHOLE, WHOLE},
    {109, "H", "Hits", 505, WHOLE, WHOLE, WHOLE},
    {110, "TB", "Total Bases", 507, WHOLE, WHOLE, WHOLE},
    {111, "1B", "Singles", 508, WHOLE, WHOLE, WHOLE},
    {112, "2B", "Doubles", 509, WHOLE, WHOLE, WHOLE},
    {113, "3B", "Triples", 510, WHOLE, WHOLE, WHOLE},
    {114, "HR", "Home Runs", 511, WHOLE, WHOLE, WHOLE},
    {115, "RBI", "RBIs", 514, WHOLE, WHOLE, WHOLE},
    {116, "SB", "Stolen Bases", 512, WHOLE, WHOLE, WHOLE},
    {117, "CS", "Caught Stealing", 513, WHOLE, WHOLE, WHOLE},
    {118, "BB", "Walks", 516, WHOLE, WHOLE, WHOLE},
    {119, "SO", "Strikeouts", 506, WHOLE, WHOLE, WHOLE},
    {201, "ERA", "Earned Run Average", 634, FIXED2, FIXED2, FIXED3},
    {202, "W", "Wins", 603, WHOLE, WHOLE, WHOLE},
    {203, "L", "Losses", 604, WHOLE, WHOLE, WHOLE},
    {204, "WPCT", "Winning Percentage", 605, RATE3, RATE3, RATE4},
    {205, "SV", "Saves", 607, WHOLE, WHOLE, WHOLE},
    {206, "G", "Games", 601, WHOLE, WHOLE, WHOLE},
    {207, "GS", "Games Started", 602, WHOLE, WHOLE, WHOLE},
    {208, "CG", "Complete Games", 657, WHOLE, WHOLE, WHOLE},
    {209, "SHO", "Shutouts", 659, WHOLE, WHOLE, WHOLE},
    {210, "IP", "Innings Pitched", 612, INNINGS, INNINGS, INNINGS},
    {211, "H", "Hits Allowed", 615, WHOLE, WHOLE, WHOLE},
    {212, "HR", "Home Runs Allowed", 619, WHOLE, WHOLE, WHOLE},
    {213, "K", "Strikeouts", 625, WHOLE, WHOLE, WHOLE},
    {214, "BB", "Bases on Balls", 624, WHOLE, WHOLE, WHOLE},
    {215, "B9", "Bases on Balls / 9 IP", 647, FIXED2, FIXED2, FIXED3},
    {216, "H9", "Hits Allowed / 9 IP", 646, FIXED2, FIXED2, FIXED3},
    {217, "K9", "Strikeouts / 9 IP", 648, FIXED2, FIXED2, FIXED3},
    {218, "VORP", "VORP", 651, FIXED1, FIXED1, FIXED2},
    {219, "WHIP", "Walks + Hits / IP", 642, FIXED2, FIXED2, FIXED3},
    {220, "OAVG", "Opponents AVG", 637, RATE3, RATE3, RATE4},
    {221, "OOBP", "Opponents OBP", 638, RATE3, RATE3, RATE4},
    {222, "OSLG", "Opponents SLG", 639, RATE3, RATE3, RATE4},
    {223, "OOPS", "Opponents OPS", 640, RATE3, RATE3, RATE4},
    {301, "G", "Games", 701, WHOLE, WHOLE, WHOLE},
    {302, "GS", "Games Started", 702, WHOLE, WHOLE, WHOLE},
    {303, "A", "Assists", 704, WHOLE, WHOLE, WHOLE},
    {304, "PO", "Putouts", 705, WHOLE, WHOLE, WHOLE},
    {305, "TC", "Total Chances", 703, WHOLE, WHOLE, WHOLE},
    {306, "DP", "Double Plays", 707, WHOLE, WHOLE, WHOLE},
    {307, "E", "Errors", 706, WHOLE, WHOLE, WHOLE},
    {308, "PCT", "Fielding Percentage", 709, RATE3, RATE3, RATE4},
    {309, "IP", "Innings Played", 714, WHOLE, INNINGS, WHOLE},
    {310, "RANGE", "Range Factor", 710, FIXED2, FIXED2, FIXED3},
    {311, "PB", "Passed Balls", 715, WHOLE, WHOLE, WHOLE},
    {312, "RTO", "Runners Thrown Out", 712, WHOLE, WHOLE, WHOLE},
    {313, "RTOPCT", "Runners Thrown Out PCT", 713, PERCENT1, PERCENT1, PERCENT2},
    {314, "ZR", "Zone Rating", 720, SIGNED1, SIGNED1, FIXED1},
    {315, "EFF", "Defensive Efficiency", 719, RATE3, RATE3, FIXED3},
};

// One statistic of a whole team's season. Its id goes straight to build_team_season_records, so
// there is no separate list column as in CATEGORY.
struct TEAM_CATEGORY {
    // These ids share no value with the player categories, which lets the two name lookups search
    // both tables one after the other.
    int32_t id;
    const char* caption;  // "" for 512, whose rows read "SB"
    SHOWN shown;
};
// The rows of each team table appear in the order of this array, because write_team_leaderboards
// walks it and keeps the ids within the table's range.
constexpr TEAM_CATEGORY team_categories[] = {
    {401, "W", WHOLE},    {402, "L", WHOLE},    {403, "WPCT", RATE3}, {404, "ATT", THOUSANDS},
    {501, "AVG", RATE3},  {502, "OBP", RATE3},  {503, "SLG", RATE3},  {504, "AB", WHOLE},
    {505, "R", WHOLE},    {506, "H", WHOLE},    {507, "2B", WHOLE},   {508, "3B", WHOLE},
    {509, "HR", WHOLE},   {510, "BB", WHOLE},   {511, "K", WHOLE},    {512, "", WHOLE},
    {601, "ERA", FIXED2}, {602, "IP", WHOLE},   {603, "H", WHOLE},    {604, "R", WHOLE},
    {605, "ER", WHOLE},   {606, "BB", WHOLE},   {607, "K", WHOLE},    {608, "BB9", FIXED2},
    {609, "H9", FIXED2},  {610, "K9", FIXED2},  {611, "WHIP", FIXED3}, {612, "SV", WHOLE},
};

// Looks a category up by id, since abbreviations repeat: "G" stands for batting, pitching and
// fielding games. The pointer leads into the constant table, so it stays valid and must not be
// freed.
const CATEGORY* find_category(int32_t id) {
    for (const CATEGORY& c : categories)
        if (c.id == id) return &c;
    // Null answers a team category's id as well as an unknown one. The name lookups use that to go
    // on to team_categories.
    return nullptr;
}

std::string without_leading_zero(std::string text, double value) {
    // Both the number and its text are tested. 0.312 turns from "0.312" into ".312", but if
    // rounding has made "1.000" out of 0.9996 the first character is 1 and nothing is cut.
    // Negative values keep their zero, and a lone "0" is kept by the size test.
    if (value >= 0.0 && value < 1.0 && text.size() > 1 && text[0] == '0') text.erase(0, 1);
    return text;
}

// The text of a value; innings come as the career's whole innings and outs, or a season's tenths.
std::string shown_text(SHOWN shown, double value, int32_t innings = 0, int32_t outs = 0, bool season = false) {
    // The format picks which arguments count: innings, outs and season are read for INNINGS alone,
    // and the other formats work from value.
    switch (shown) {
        // The cast drops the fraction instead of rounding, so 12.9 would read 12.
        case WHOLE: return std::to_string(static_cast<long>(value));
        case RATE3: return without_leading_zero(history_fixed_text(value, 3), value);
        case RATE4: return without_leading_zero(history_fixed_text(value, 4), value);
        case RATE2: return without_leading_zero(history_fixed_text(value, 2), value);
        case FIXED1: return history_fixed_text(value, 1);
        case FIXED2: return history_fixed_text(value, 2);
        case FIXED3: return history_fixed_text(value, 3);
        // A season's innings are in value, while a career's come from the two counters and value
        // is ignored. A career caller therefore has to fetch the counters first, through
        // career_innings.
        case INNINGS: return season ? history_season_innings_text(value) : history_innings_text(innings, outs);
        // The value is a ratio and is scaled here: 0.345 becomes 34.5.
        case PERCENT1: return history_fixed_text(value * 100.0, 1);
        case PERCENT2: return history_fixed_text(value * 100.0, 2);
        // A plus is put before positive values alone. A negative value brings its own sign and
        // zero has none.
        case SIGNED1: return (value > 0.0 ? "+" : "") + history_fixed_text(value, 1);
        case THOUSANDS: return format_thousands(static_cast<int32_t>(value)).c_str();
    }
    // Each format returns inside the switch; this covers a value outside the enum.
    return "";
}

// The position argument of the lists: the group for the positions, else 0 (groups outside 0..9 are 0).
int32_t list_position(int32_t group) { return group >= 2 && group <= 9 ? group : 0; }

// Fills the list with the season leaders of one category, or empties it when the category can't be
// ranked at this position.
void season_list(const LEAGUE& league, const CATEGORY& c, int32_t position, std::vector<PLAYER_SEASON_LEADER>& list) {
    // A fielding category ranks seasons only at a position.
    if (c.id >= 301 && position == 0) {
        // The overview passes the same vector for category after category, so leaving it untouched
        // here would show the previous category's leader again.
        list.clear();
        return;
    }
    build_single_season_leaders(league, list, c.statistic, position);
}

// The career innings of a listed player (his summed totals).
void career_innings(const PLAYER& player, int32_t category, int32_t& innings, int32_t& outs) {
    // Innings Pitched takes the pitching totals and every other id the fielding totals, batting
    // categories included. For those the result has no effect, because shown_text reads it for
    // INNINGS alone, which careers use for 210 and 309.
    if (category == 210) {
        innings = player.pitching_stats().ip;
        outs = player.pitching_stats().ipf;
    } else {
        innings = player.fielding_stats().ip;
        outs = player.fielding_stats().ipf;
    }
}

std::string minimum_text(int32_t value, const char* literal) {
    // snprintf cuts a longer sentence at 159 characters and still ends it properly.
    char text[160];
    std::snprintf(text, sizeof text, "%d%s", static_cast<int>(value), literal);
    return text;
}

// Writes one table of the overview: the heading with its minimums, a row for each category from
// first to last holding the best season and the best career, then the closing part. first also
// decides the kind: 101 is batting, 201 pitching and anything else fielding.
void write_overview_block(FILE* file, LEAGUE& league, int32_t group, int32_t first, int32_t last) {
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_leaderboard_leaders_table_start.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_leaderboard_leaders_table_line.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_leaderboard_leaders_table_end.tpl");
    const bool pitching = first == 201;
    // Pitching is ranked without a position whatever the group. Batting and fielding keep the
    // group, so on the page of group 5 the batting leaders are asked for at position 5 too.
    const int32_t position = pitching ? 0 : list_position(group);
    // The minimums depend on the position as well, so they are fetched after it has been settled.
    const HISTORY_LEADER_MINIMUMS m = history_leader_minimums(league, position);
    start->clear_token_values();
    if (first == 101) {
        start->set_token_text("TITLE1", "Single Season Batting");
        start->set_token_text("TITLE2", "Career Batting");
        start->set_token_text("Text1", minimum_text(m.stated_season_plate_appearances,
                                                    " PA required for season rate statistics.").c_str());
        start->set_token_text("Text2", minimum_text(m.career_plate_appearances, " PA required for career rate statistics.").c_str());
    } else if (pitching) {
        start->set_token_text("TITLE1", "Single Season Pitching");
        start->set_token_text("TITLE2", "Career Pitching");
        start->set_token_text("Text1", minimum_text(m.season_innings, " IP required for season rate statistics.").c_str());
        start->set_token_text("Text2", minimum_text(m.career_innings, " IP required for career rate statistics.").c_str());
    } else {
        start->set_token_text("TITLE1", "Single Season Fielding");
        start->set_token_text("TITLE2", "Career Fielding");
        start->set_token_text("Text1", minimum_text(m.season_innings_played,
                                                    " innings played required for season rate statistics.").c_str());
        start->set_token_text("Text2", minimum_text(m.stated_career_innings_played,
                                                    " innings played for career rate statistics.").c_str());
    }
    append_template(start, file);
    HISTORY_ROW_SHADE shade;
    // These containers live outside the loop and are handed to the builders again for each
    // category, so nothing read from them may be kept past its own row.
    std::vector<PLAYER_SEASON_LEADER> seasons;
    PTRARRAY careers{0, 0};
    std::vector<double> figures;
    for (int32_t id = first; id <= last; ++id) {
        const CATEGORY* c = find_category(id);
        // An id inside the range without a category is passed over without a row and without using
        // up a shade.
        if (c == nullptr) continue;
        season_list(league, *c, position, seasons);
        build_career_leaders(league, careers, c->statistic, position, &figures);
        line->clear_token_values();
        line->set_token_text("STAT", c->name);
        line->set_token_number("STAT_ID", c->id);
        line->set_token_value("TYPE", std::to_string(static_cast<int16_t>(position)).c_str());
        line->set_token_number("LEAGUE_ID", league.league_id);
        // The season player's tokens are set to blank text first, so a category without season
        // leaders, such as fielding with position 0, still gets its row with that side blank.
        line->set_token_value("PLAYER_ID1", "");
        line->set_token_value("PLAYER_NAME1", "");
        if (!seasons.empty()) {
            const PLAYER_SEASON_LEADER& leader = seasons.front();
            line->set_token_number("PLAYER_ID1", leader.player_id);
            line->set_token_text("PLAYER_NAME1", gs_game_database->get_player_name(leader.player_id).c_str());
            line->set_token_value("YEAR", std::to_string(static_cast<int16_t>(leader.year)).c_str());
            // The final true marks a season amount, so innings are read from amount and the two
            // zeros before it go unused.
            line->set_token_text("VALUE1", shown_text(c->overview_season, leader.amount, 0, 0, true).c_str());
        }
        // The career side is filled independently of the season side, so a row may have one
        // without the other.
        if (careers.get_count() > 0) {
            const PLAYER* player = careers.get_as<PLAYER>(0);
            int32_t innings = 0, outs = 0;
            career_innings(*player, c->id, innings, outs);
            line->set_token_number("PLAYER_ID2", player->id);
            line->set_token_text("PLAYER_NAME2", player->get_full_name(false).c_str());
            // figures runs parallel to careers, so its first entry is the first player's value; an
            // empty list shows as 0.
            line->set_token_text("VALUE2", shown_text(c->overview_career, figures.empty() ? 0.0 : figures[0], innings, outs).c_str());
        }
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    end->clear_token_values();
    append_template(end, file);
}

// Writes the team page: three pairs of tables, best beside worst, each row giving one statistic
// with up to three team seasons on both sides.
void write_team_leaderboards(FILE* file, LEAGUE& league, int32_t sub) {
    SUB_LEAGUE* record = history_sub_league(league, sub);
    if (record != nullptr) add_leaderboard_sub_menu(file, league, record, sub, 1);
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_leaderboard_teams_table_start.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_leaderboard_teams_table_line.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_leaderboard_teams_table_end.tpl");
    struct TABLE {
        const char* best;
        const char* worst;
        int32_t first, last;
    };
    // Each entry pairs its two titles with an inclusive range of team category ids. The ranges
    // have to follow the numbering in team_categories, since a category outside all three is not
    // shown.
    const TABLE tables[] = {{"Best Team Stats", "Worst Team Stats", 401, 404},
                            {"Best Batting Stats", "Worst Batting Stats", 501, 512},
                            {"Best Pitching Stats", "Worst Pitching Stats", 601, 612}};
    // The list builder is given the sub-league's own id, which need not equal its index in the
    // league. The index is used when no record was found.
    const int32_t sub_league_id = record != nullptr ? record->id : sub;
    std::vector<TEAM_SEASON_ENTRY> best, worst;
    for (const TABLE& table : tables) {
        start->clear_token_values();
        start->set_token_text("TITLE1", table.best);
        start->set_token_text("TITLE2", table.worst);
        append_template(start, file);
        // The row shade starts afresh in each table: rows read 1, 2, 1, 2 from the top.
        bool first_mark = true;
        for (const TEAM_CATEGORY& c : team_categories) {
            if (c.id < table.first || c.id > table.last) continue;
            line->clear_token_values();
            line->set_token_text("STATNAME", c.id == 512 ? "SB" : c.caption);
            line->set_token_value("CLASS", first_mark ? "1" : "2");
            first_mark = !first_mark;
            // One call fills both lists, so it has to come before the loop over the two sides.
            build_team_season_records(league, best, worst, c.id, sub_league_id);
            for (int32_t side = 0; side < 2; ++side) {
                const std::vector<TEAM_SEASON_ENTRY>& list = side == 0 ? best : worst;
                const std::string word = side == 0 ? "BEST" : "WORST";
                // With two entries in a list, the tokens ending in _1 and _2 are set and those
                // ending in _3 stay as clear_token_values left them.
                for (int32_t i = 1; i <= 3 && i <= static_cast<int32_t>(list.size()); ++i) {
                    const TEAM_SEASON_ENTRY& entry = list[i - 1];
                    const TEAM* team = gs_game_database->get_team(entry.team_id);
                    // A team that can't be found leaves its place unfilled; the next entry keeps
                    // its own number and doesn't move up.
                    if (team == nullptr) continue;
                    const std::string k = std::to_string(i);
                    // The token names are put together from side and place, for example
                    // BEST_TEAM_ID_1 or WORST_VALUE_3, and have to match the line template.
                    line->set_token_number((word + "_TEAM_ID_" + k).c_str(), team->team_id);
                    line->set_token_text((word + "_TEAM_NAME_" + k).c_str(),
                                         get_historical_name(*team, entry.year, true).c_str());
                    line->set_token_number((word + "_YEAR_" + k).c_str(), entry.year);
                    line->set_token_text((word + "_VALUE_" + k).c_str(), shown_text(c.shown, entry.value).c_str());
                }
            }
            append_template(line, file);
        }
        end->clear_token_values();
        append_template(end, file);
    }
}

}  // namespace

// Player categories are searched first, then team categories; an unknown id gives an empty string
// and not an error.
ZIRK_STRING get_history_stat_abbreviation(int32_t category) {
    if (const CATEGORY* c = find_category(category)) return ZIRK_STRING(c->abbreviation);
    for (const TEAM_CATEGORY& c : team_categories)
        if (c.id == category) return ZIRK_STRING(c.caption);
    return ZIRK_STRING("");
}

ZIRK_STRING get_history_stat_name(int32_t category) {
    if (const CATEGORY* c = find_category(category)) return ZIRK_STRING(c->name);
    // A team category has a single caption, so it serves as the full name here and as the
    // abbreviation in the function above.
    for (const TEAM_CATEGORY& c : team_categories)
        if (c.id == category) return ZIRK_STRING(c.caption);
    return ZIRK_STRING("");
}

// Writes the overview page. A negative sub means the league as a whole; otherwise it is an index
// that must exist. False is returned before anything has gone to the file.
bool make_history_leaderboards_page(FILE* file, int32_t league_id, int32_t sub, int32_t group) {
    // The shared text is emptied ahead of the checks, so a call that fails clears it too.
    g_report_text.clear();
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr || sub >= league->sub_leagues.get_count()) return false;
    SUB_LEAGUE* record = sub >= 0 ? history_sub_league(*league, sub) : nullptr;
    if (sub >= 0 && record == nullptr) return false;
    // A group out of range falls back to the league overview, while group 1 needs a sub-league and
    // is refused without one.
    if (group < 0 || group > 9) group = 0;
    if (group == 1 && record == nullptr) return false;
    // About a hundred full leader lists, each walking every player: a window says so unless one is open.
    OWN_PROGRESS progress("Building Report", 0);
    add_leaderboard_sub_menu(file, *league, record, sub, group);
    // Group 0 gets batting and pitching. Groups 2 to 9 get batting and fielding, both at that
    // position.
    if (group != 1) write_overview_block(file, *league, group, 101, 119);
    if (group == 0) write_overview_block(file, *league, group, 201, 223);
    if (group >= 2) write_overview_block(file, *league, group, 301, 315);
    return true;
}

// Writes the top 100 of one category, for single seasons or careers, or the team tables when group
// is 1. It fails for a missing file or league alone; an unknown category yields a table with no
// rows and still returns true.
bool make_history_leaderboard_page(FILE* file, int32_t league_id, int32_t group, int32_t category, bool single_season,
                                   int32_t sub) {
    g_report_text.clear();
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr) return false;
    // The team page ends here, so category and single_season have no influence on it.
    if (group == 1) {
        write_team_leaderboards(file, *league, sub);
        return true;
    }
    add_history_hint(file, "* Indicates Hall of Fame, # indicates active Player");
    const CATEGORY* c = find_category(category);
    const int32_t position = list_position(group);
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_leaderboard_table_start.tpl");
    start->set_token_text("STATSTEXT", get_history_stat_abbreviation(category).c_str());
    start->set_token_number("LEAGUE_ID", league->league_id);
    start->set_token_value("SEASONLOWER", single_season ? "season" : "career");
    start->set_token_value("SEASONUPPER", single_season ? "Season" : "Career");
    start->set_token_value("TYPE", std::to_string(static_cast<int16_t>(group)).c_str());
    start->set_token_value("STATS", std::to_string(static_cast<int16_t>(category)).c_str());
    append_template(start, file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_leaderboard_table_line.tpl");
    HISTORY_ROW_SHADE shade;
    int32_t rank = 0;
    std::string remembered;
    // Writes one row for either kind of list. rank and remembered are captured by reference and
    // carry over between calls, so rows must be passed in list order.
    auto write_line = [&](int32_t n, const PLAYER* player, int32_t player_id, const std::string& value,
                          const std::string& year) {
        // Ties are judged by the shown text, not the exact number. Values 40, 38, 38, 35 get ranks
        // 1, 2, 2, 4, and two averages that differ beyond the last shown decimal share a rank.
        if (n == 1 || value != remembered) {
            rank = n;
            remembered = value;
        }
        // A season entry holds just a player id, so when no player object is found the name is
        // asked for by id. Such a row gets neither of the two marks below.
        std::string name = player != nullptr ? player->get_full_name(false).c_str()
                                             : gs_game_database->get_player_name(player_id).c_str();
        if (player != nullptr && player->hall_of_fame != 0) name += "*";
        if (player != nullptr && player->retired == 0) name += "#";
        line->clear_token_values();
        line->set_token_number("RANK", rank);
        line->set_token_number("PLAYER_ID", player_id);
        line->set_token_text("PLAYER_NAME", name.c_str());
        line->set_token_text("VALUE", value.c_str());
        line->set_token_value("PA", "");
        line->set_token_text("YEAR", year.c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    };
    if (c != nullptr && single_season) {
        std::vector<PLAYER_SEASON_LEADER> seasons;
        season_list(*league, *c, position, seasons);
        // n is the rank counted from 1, so entry n sits at index n - 1; the second test ends a
        // list shorter than 100.
        for (int32_t n = 1; n <= 100 && n <= static_cast<int32_t>(seasons.size()); ++n) {
            const PLAYER_SEASON_LEADER& entry = seasons[n - 1];
            PLAYER* player = gs_game_database->get_player(entry.player_id);
            write_line(n, player, entry.player_id, shown_text(c->single, entry.amount, 0, 0, true),
                       std::to_string(static_cast<int16_t>(entry.year)));
        }
    } else if (c != nullptr) {
        PTRARRAY careers{0, 0};
        std::vector<double> figures;
        build_career_leaders(*league, careers, c->statistic, position, &figures);
        for (int32_t n = 1; n <= 100 && n <= careers.get_count(); ++n) {
            const PLAYER* player = careers.get_as<PLAYER>(n - 1);
            // A missing player leaves no row, but n moves on, so later players keep their true
            // place and still match their entry in figures.
            if (player == nullptr) continue;
            int32_t innings = 0, outs = 0;
            career_innings(*player, c->id, innings, outs);
            // Innings Played has WHOLE as its single format, which suits seasons. For careers it
            // is replaced, so that the outs are shown as well.
            const SHOWN shown = c->id == 309 ? INNINGS : c->single;
            // A career row has no single year, so the first and last years are joined, as in
            // 1998-2012.
            const std::string span = std::to_string(player->first_stats_year) + "-" + std::to_string(player->last_stats_year);
            write_line(n, player, player->id, shown_text(shown, figures[n - 1], innings, outs), span);
        }
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_leaderboard_table_end.tpl");
    end->clear_token_values();
    append_template(end, file);
    return true;
}
