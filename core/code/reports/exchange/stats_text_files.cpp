// The statistics text files: one column table per kind of line serves the export and the import.
#include "reports/exchange/stats_text_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "database/csv_line.h"
#include "database/database.h"
#include "database/import_line_fields.h"
#include "database/import_text_lines.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/text_fields.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "reports/exchange/exchange_files.h"

// One data line of a file, read and checked, waiting to be applied: the player and team it names as the
// file gives them (found when it is applied, so a player a roster import adds first can be named).
template <typename LINE>
struct STATS_PLANNED_LINE {
    std::string player_key;  // id mode: the id's digits; historical mode: the historical id
    std::string first_name;
    std::string last_name;
    std::string team_key;
    bool has_year = false;
    LINE values;  // the columns' values, split id 1
    std::string text;  // the line as the file holds it, without its line end
};

namespace {

// A number stored into a field of any width: held to the field's range.
template <typename FIELD>
void store_held(FIELD& field, double value) {
    const double low = static_cast<double>(std::numeric_limits<FIELD>::lowest());
    const double high = static_cast<double>(std::numeric_limits<FIELD>::max());
    field = static_cast<FIELD>(value < low ? low : value > high ? high : value);
}

// A regular-season line: split 1, overall (split 0 counts as overall, as the fielding lines keep it).
bool regular_season_line(uint8_t split_id) { return split_id <= 1; }

// Reads a decimal number (the C library's form, nothing after it but blanks); false for anything else.
bool decimal_number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    if (end == text || !std::isfinite(value)) return false;
    while (*end == ' ') ++end;
    return *end == '\0';
}

// Innings as the files write them: whole innings, then at most "." and one digit of 0 to 2 outs (blanks
// around).
bool whole_outs(const char* field) {
    const char* at = field;
    while (*at == ' ') ++at;
    while (*at >= '0' && *at <= '9') ++at;
    if (*at == '.') {
        ++at;
        if (*at >= '0' && *at <= '2') ++at;
    }
    while (*at == ' ') ++at;
    return *at == '\0';
}

// One column after the team column: its name, its text, and the field read into the line. check answers
// the rule a field's text breaks ("" when it may be stored).
template <typename LINE>
struct STAT_COLUMN {
    const char* name;
    std::string (*text)(const LINE& line);
    std::string (*check)(const char* field);
    void (*set)(LINE& line, const char* field);
};

// A count: a whole number from 0 to the largest its field holds.
template <typename FIELD>
std::string count_rule(const char* field) {
    int64_t value = 0;
    if (!parse_whole_number(field, value)) return "not a whole number";
    const auto high = static_cast<int64_t>(std::numeric_limits<FIELD>::max());
    if (value < 0 || value > high) return "outside 0 to " + std::to_string(high);
    return "";
}

#define COUNT(LINE, member)                                                                          \
    STAT_COLUMN<LINE> {                                                                              \
        #member, [](const LINE& line) { return std::to_string(line.member); },                       \
            &count_rule<decltype(LINE::member)>,                                                     \
            [](LINE& line, const char* field) { store_held(line.member, std::atoi(field)); }         \
    }
// Whole innings, "." and the outs of the unfinished inning: 45.2 is 45 innings and two outs.
#define INNINGS(LINE)                                                                                \
    STAT_COLUMN<LINE> {                                                                              \
        "ip", [](const LINE& line) { return std::to_string(line.ip) + "." + std::to_string(line.ipf); }, \
            [](const char* field) -> std::string {                                                   \
                double value = 0;                                                                    \
                if (!decimal_number(field, value)) return "not a number of innings";                 \
                if (value < 0 || value > std::numeric_limits<decltype(LINE::ip)>::max() || !whole_outs(field)) \
                    return "not a number of innings and outs (0 to 2)";                              \
                return "";                                                                           \
            },                                                                                       \
            [](LINE& line, const char* field) {                                                      \
                const double value = std::atof(field);                                               \
                const double whole = std::trunc(value);                                              \
                store_held(line.ip, whole);                                                          \
                store_held(line.ipf, std::round((value - whole) * 10.0));                            \
            }                                                                                        \
    }
// Batting value in tenths without a leading zero (.5), pitching value cut to a whole number.
#define VORP(LINE, tenths)                                                                           \
    STAT_COLUMN<LINE> {                                                                              \
        "vorp",                                                                                      \
            [](const LINE& line) {                                                                   \
                return tenths ? std::string(double_to_string(line.vorp, 1).c_str())                  \
                              : std::to_string(static_cast<int32_t>(line.vorp));                     \
            },                                                                                       \
            [](const char* field) -> std::string {                                                   \
                double value = 0;                                                                    \
                return decimal_number(field, value) && std::fabs(value) < 1.0e6 ? "" : "not a value"; \
            },                                                                                       \
            [](LINE& line, const char* field) { line.vorp = std::atof(field); }                      \
    }

const std::vector<STAT_COLUMN<BASIC_BATTING_STATS>>& batting_columns() {
    using L = BASIC_BATTING_STATS;
    static const std::vector<STAT_COLUMN<L>> columns{
        COUNT(L, g),  COUNT(L, gs),  COUNT(L, pa),  COUNT(L, ab),  COUNT(L, h),   COUNT(L, d),   COUNT(L, t),
        COUNT(L, hr), COUNT(L, rbi), COUNT(L, r),   COUNT(L, sb),  COUNT(L, cs),  COUNT(L, bb),  COUNT(L, hp),
        COUNT(L, k),  COUNT(L, sh),  COUNT(L, sf),  COUNT(L, gdp), COUNT(L, ibb), COUNT(L, ci),
        COUNT(L, pitches_seen),      VORP(L, true)};
    return columns;
}

const std::vector<STAT_COLUMN<BASIC_PITCHING_STATS>>& pitching_columns() {
    using L = BASIC_PITCHING_STATS;
    static const std::vector<STAT_COLUMN<L>> columns{
        COUNT(L, g),   COUNT(L, gs),  COUNT(L, w),  COUNT(L, l),  COUNT(L, s),   INNINGS(L),   COUNT(L, ha),
        COUNT(L, r),   COUNT(L, er),  COUNT(L, bb), COUNT(L, hp), COUNT(L, k),   COUNT(L, bf), COUNT(L, ab),
        COUNT(L, sa),  COUNT(L, da),  COUNT(L, ta), COUNT(L, hra), COUNT(L, tb), COUNT(L, sh), COUNT(L, sf),
        COUNT(L, ci),  COUNT(L, iw),  COUNT(L, bk), COUNT(L, wp), COUNT(L, dp),  COUNT(L, qs), COUNT(L, svo),
        COUNT(L, bs),  COUNT(L, ra),  COUNT(L, cg), COUNT(L, sho), COUNT(L, hld), COUNT(L, sb), COUNT(L, cs),
        COUNT(L, gb),  COUNT(L, fb),  COUNT(L, pi), COUNT(L, rs), VORP(L, false)};
    return columns;
}

const std::vector<STAT_COLUMN<BASIC_FIELDING_STATS>>& fielding_columns() {
    using L = BASIC_FIELDING_STATS;
    static const std::vector<STAT_COLUMN<L>> columns{
        COUNT(L, position), COUNT(L, g),  COUNT(L, gs), INNINGS(L),  COUNT(L, tc),  COUNT(L, po), COUNT(L, a),
        COUNT(L, e),        COUNT(L, dp), COUNT(L, tp), COUNT(L, pb), COUNT(L, sba), COUNT(L, rto)};
    return columns;
}

#undef COUNT
#undef INNINGS
#undef VORP

// The figures of a line that contradict each other: "" or the rule the first pair breaks, naming the column
// and its value ("h \"200\": more than the line's ab (150)").
std::string more_than(const char* name, int64_t value, const char* other, int64_t bound) {
    return std::string(name) + " \"" + std::to_string(value) + "\": more than the line's " + other + " (" +
           std::to_string(bound) + ")";
}

}  // namespace

std::string batting_contradiction(const BASIC_BATTING_STATS& l) {
    if (l.gs > l.g) return more_than("gs", l.gs, "g", l.g);
    // A line read with pa 0 has them counted from its other figures.
    if (l.pa != 0 && l.ab > l.pa) return more_than("ab", l.ab, "pa", l.pa);
    if (l.h > l.ab) return more_than("h", l.h, "ab", l.ab);
    if (l.hr > l.h) return more_than("hr", l.hr, "h", l.h);
    if (l.d + l.t + l.hr > l.h) return more_than("2b + 3b + hr", l.d + l.t + l.hr, "h", l.h);
    if (l.k > l.ab - l.h) return more_than("k", l.k, "ab less its h", l.ab - l.h);
    if (l.ibb > l.bb) return more_than("ibb", l.ibb, "bb", l.bb);
    return "";
}

std::string pitching_contradiction(const BASIC_PITCHING_STATS& l) {
    if (l.gs > l.g) return more_than("gs", l.gs, "g", l.g);
    if (l.w + l.l > l.g) return more_than("w + l", l.w + l.l, "g", l.g);
    // A game is a start or a relief appearance.
    if (l.gs + l.ra > l.g) return more_than("gs + reliefapp", l.gs + l.ra, "g", l.g);
    if (l.cg > l.gs) return more_than("cg", l.cg, "gs", l.gs);
    if (l.qs > l.gs) return more_than("qs", l.qs, "gs", l.gs);
    if (l.er > l.r) return more_than("er", l.er, "r", l.r);
    if (l.hra > l.ha) return more_than("hr", l.hra, "ha", l.ha);
    if (l.da + l.ta + l.hra > l.ha) return more_than("2b + 3b + hr", l.da + l.ta + l.hra, "ha", l.ha);
    if (l.sa + l.da + l.ta + l.hra > l.ha)
        return more_than("1b + 2b + 3b + hr", l.sa + l.da + l.ta + l.hra, "ha", l.ha);
    if (l.k > l.bf) return more_than("k", l.k, "bf", l.bf);
    if (l.ab > l.bf) return more_than("ab", l.ab, "bf", l.bf);
    if (l.iw > l.bb) return more_than("iw", l.iw, "bb", l.bb);
    return "";
}

std::string fielding_contradiction(const BASIC_FIELDING_STATS& l) {
    if (l.position < 1 || l.position > 10)
        return "position \"" + std::to_string(l.position) + "\": not a position (1 to 10)";
    if (l.gs > l.g) return more_than("gs", l.gs, "g", l.g);
    if (l.e > l.tc) return more_than("e", l.e, "tc", l.tc);
    // The runners thrown out stealing are among the steal attempts.
    if (l.rto > l.sba) return more_than("cs", l.rto, "sb attempts", l.sba);
    if (l.po + l.a + l.e != l.tc)
        return "tc \"" + std::to_string(l.tc) + "\": not the line's po + a + e (" + std::to_string(l.po + l.a + l.e) + ")";
    return "";
}

namespace {

// What differs between the three files.
template <typename LINE>
struct STATS_FILE {
    const char* name;
    const char* column_line;
    const char* progress_title;
    bool id_first;  // the team lines of the header give the id before the name
    PTRARRAY PLAYER_STATS_LISTS::*lines;
    const std::vector<STAT_COLUMN<LINE>>& (*columns)();
    // The order the player keeps these lines in (by year); null: the file's order.
    int16_t (*order)(const LINE* a, const LINE* b, int32_t ascending);
    std::string (*contradiction)(const LINE& line);
};

int16_t batting_order(const BASIC_BATTING_STATS* a, const BASIC_BATTING_STATS* b, int32_t ascending) {
    return compare_stat_lines_by_year(a, b, ascending);
}
int16_t pitching_order(const BASIC_PITCHING_STATS* a, const BASIC_PITCHING_STATS* b, int32_t ascending) {
    return compare_stat_lines_by_year(a, b, ascending);
}

const STATS_FILE<BASIC_BATTING_STATS> BATTING_FILE{BATTING_STATS_FILE,
                                                   "//player ID, lastname, firstname, year, team ID, g, gs, "
                                                   "pa, ab, h, 2b, 3b, hr, rbi, r, sb, cs, bb, hp, k, "
                                                   "sh, sf, gdp, ibb, ci, pitches seen, vorp, tamrow_team_id",
                                                   "Importing Batting Stats",
                                                   true,
                                                   &PLAYER_STATS_LISTS::season_batting_lines,
                                                   batting_columns,
                                                   batting_order,
                                                   batting_contradiction};
const STATS_FILE<BASIC_PITCHING_STATS> PITCHING_FILE{
    PITCHING_STATS_FILE,
    "//player ID, lastname, firstname, year, team id, g, gs, w, l, s, ip, ha, r, er, bb, hp, k, bf, ab, 1b, "
    "2b, "
    "3b, hr, tb, sh, sf, ci, iw, bk, wp, dp, qs, svopp, blownsv, reliefapp, cg, sho, holds, sb, cs, gb, fb, "
    "pitches, runsupport, vorp,tamrow_team_id",
    "Importing Pitching Stats",
    false,
    &PLAYER_STATS_LISTS::season_pitching_lines,
    pitching_columns,
    pitching_order,
    pitching_contradiction};
const STATS_FILE<BASIC_FIELDING_STATS> FIELDING_FILE{
    FIELDING_STATS_FILE,
    "//player ID, lastname, firstname, year, team id, position, g, gs, ip, tc, po, a, e, dp, tp, pb, "
    "sb attempts, cs, tamrow_team_id",
    "Importing Fielding Stats",
    false,
    &PLAYER_STATS_LISTS::season_fielding_lines,
    fielding_columns,
    nullptr,
    fielding_contradiction};

std::string header_of(DATABASE& database, const char* column_line, bool id_first) {
    std::string text = "// List of Teams and their ID's plus league IDs :\n";
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr || team->allstar_team != 0) continue;
        const std::string id = std::to_string(team->team_id);
        const std::string name = DATABASE::get_team_full_name(team).c_str();
        text += "//" + (id_first ? id + " => " + name : name + " => " + id) + " (" +
                database.get_league_name(team->league_id).c_str() + " => " + std::to_string(team->league_id) +
                ")\n";
    }
    text += "//\n//FILE FORMAT:\n";
    text += std::string(column_line) + "\n";
    text += "//NOTE: Player names are purely cosmetical and will not be used when importing stats from this file!\n";
    return text;
}

template <typename LINE>
std::string data_line(DATABASE& database, const PLAYER& player, const LINE& line,
                      const std::vector<STAT_COLUMN<LINE>>& columns, bool historical) {
    const TEAM* team = database.get_team(line.team_id);
    std::string text = historical ? std::string(player.historical_id.c_str()) : std::to_string(player.id);
    text += std::string(",") + replace_quotes_and_commas(player.get_last_name().c_str()).c_str();
    text += std::string(",") + replace_quotes_and_commas(player.get_first_name().c_str()).c_str();
    text += "," + std::to_string(line.year) + ",";
    if (historical) {
        if (team != nullptr) text += (team->nickname.get_length() > 0 ? team->nickname : team->name).c_str();
    } else {
        text += std::to_string(line.team_id);
    }
    for (const STAT_COLUMN<LINE>& column : columns) text += "," + column.text(line);
    text += ",";
    if (team != nullptr) text += team->historical_id.c_str();
    return text + ",eol\n";
}

template <typename LINE>
bool write_stats_file(DATABASE& database, const FOLDER& folder, const STATS_FILE<LINE>& kind,
                      const std::vector<PLAYER*>& players, bool historical) {
    EXPORT_TEXT_FILE file;
    if (!file.open(folder, kind.name)) return false;
    file.write(header_of(database, kind.column_line, kind.id_first));
    const auto& columns = kind.columns();
    for (const PLAYER* player : players) {
        const PTRARRAY& lines = player->lists().*kind.lines;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const auto* line = lines.get_as<LINE>(i);
            if (line != nullptr && regular_season_line(line->split_id)) file.write(data_line(database, *player, *line, columns, historical));
        }
    }
    return file.close();
}

std::string file_path(const FOLDER& folder, const char* name) { return folder.get_file_path(name); }

// The player a planned line names; null when none.
template <typename LINE>
PLAYER* find_line_player(DATABASE& database, const STATS_PLANNED_LINE<LINE>& planned, bool historical) {
    PLAYER* player = nullptr;
    if (historical) {
        // An empty id is no player's historical id: the export writes it for a player the record does not know,
        // whom his name finds.
        if (!planned.player_key.empty())
            player = database.find_player_by_historical_id(ZIRK_STRING(planned.player_key.c_str()));
        if (player == nullptr) {
            const std::string name = planned.first_name + " " + planned.last_name;
            player = database.find_player_by_name(ZIRK_STRING(name.c_str()));
        }
        if (player != nullptr && player->stats_loaded == 0) database.load_retired_player(player);
    } else {
        player = database.get_player(std::atoi(planned.player_key.c_str()));
    }
    return player;
}

// What the lines of a file are held to besides their fields' kinds: the players the id mode may name
// besides the world's own (those a roster import adds before the lines are applied), and the world's
// seasons.
struct STATS_WORLD {
    DATABASE& database;
    const std::set<int32_t>* also_named;
    int32_t first_season;
    int32_t last_season;
};

// The lines of this kind a player holds now, as the export writes them, and the earliest year of them.
struct HELD_LINES {
    std::set<std::string> texts;
    int32_t first_year = std::numeric_limits<int32_t>::max();
};

template <typename LINE>
HELD_LINES held_lines(DATABASE& database, const PLAYER& player, const STATS_FILE<LINE>& kind, bool historical) {
    HELD_LINES held;
    const PTRARRAY& lines = player.lists().*kind.lines;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = lines.get_as<LINE>(i);
        if (line == nullptr || !regular_season_line(line->split_id)) continue;
        std::string text = data_line(database, player, *line, kind.columns(), historical);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        held.texts.insert(std::move(text));
        if (line->year > 0) held.first_year = std::min<int32_t>(held.first_year, line->year);
    }
    return held;
}

// Reads the whole file into its planned lines. Every data line holds the layout's fields and ends with
// "eol"; the player id (id mode), the year and the team id (id mode) are whole numbers of their range, and
// every column holds what it may (counts 0 to their field's largest, innings with 0 to 2 outs, a value).
// In id mode the player id names a player of the world. A line that is not one the player holds now is also
// held to the world: its year lies within the world's seasons (from its first, or the player's own first
// line of the kind when that is earlier, to its current one), its team id (id mode) names a team of the
// world or none, and its figures do not contradict each other (more hits than at-bats, more home runs
// than hits, more extra-base hits than hits; more earned runs than runs). False with "<file>: line <n>: ..."
// in error at the first line that does not.
template <typename LINE>
bool plan_stats_file(const STATS_WORLD& world, const FOLDER& folder, const STATS_FILE<LINE>& kind, bool historical,
                     std::vector<STATS_PLANNED_LINE<LINE>>& plan, std::string& error) {
    std::map<const PLAYER*, HELD_LINES> held;
    std::vector<std::string> text;
    if (!read_import_lines(folder, kind.name, text)) {
        error = "ERROR: Could not open file:\n " + std::string(folder.get_file_path(kind.name));
        return false;
    }
    const auto& columns = kind.columns();
    // Player, last and first name, year and team, the columns, the club's historical id and "eol".
    const int32_t field_count = static_cast<int32_t>(columns.size()) + 7;
    CSV_FIELDS fields;
    for (size_t n = 0; n < text.size(); ++n) {
        std::string& line = text[n];
        if (line.empty() || line[0] == '/') continue;
        const auto refuse = [&](const std::string& rule) {
            error = "ERROR: " + std::string(kind.name) + ": line " + std::to_string(n + 1) + ": " + rule;
            ptrarray_delete_all_and_destroy(fields);
            return false;
        };
        ptrarray_delete_all_and_destroy(fields);
        if (const std::string shape = line_shape_rule(line); !shape.empty()) return refuse(shape);
        std::string as_read = line;
        while (!as_read.empty() && (as_read.back() == '\n' || as_read.back() == '\r')) as_read.pop_back();
        split_csv_line(fields, line.data());
        const auto field = [&](int32_t i) { return get_field_string(fields, i).c_str(); };
        if (fields.get_count() != field_count || std::string(field(field_count - 1)) != "eol")
            return refuse("it holds " + std::to_string(fields.get_count()) + " fields, not the " +
                          std::to_string(field_count) + " of the format ending with \"eol\"");
        STATS_PLANNED_LINE<LINE> planned;
        planned.text = std::move(as_read);
        planned.values.split_id = 1;
        planned.player_key = field(0);
        planned.last_name = field(1);
        planned.first_name = field(2);
        int64_t number = 0;
        if (!historical && (!parse_whole_number(field(0), number) || number < 1 || number > INT32_MAX))
            return refuse("the player id \"" + std::string(field(0)) + "\" is not a player id");
        if (field(3)[0] != '\0') {
            if (!parse_whole_number(field(3), number) || number < 0 || number > std::numeric_limits<int16_t>::max())
                return refuse("the year \"" + std::string(field(3)) + "\" is not a year");
            planned.has_year = true;
            store_held(planned.values.year, static_cast<double>(number));
        }
        planned.team_key = field(4);
        if (!historical && field(4)[0] != '\0' && (!parse_whole_number(field(4), number) || number < 0 || number > INT32_MAX))
            return refuse("the team id \"" + std::string(field(4)) + "\" is not a team id");
        for (size_t c = 0; c < columns.size(); ++c) {
            const char* value = field(static_cast<int32_t>(c) + 5);
            if (value[0] == '\0') continue;
            const std::string rule = columns[c].check(value);
            if (!rule.empty()) return refuse(std::string(columns[c].name) + " \"" + value + "\": " + rule);
            columns[c].set(planned.values, value);
        }
        const PLAYER* player = find_line_player(world.database, planned, historical);
        // A line found by its name alone gives another player's lines to the last of several of that name.
        if (historical && player != nullptr && !player->historical_id.equals_text(planned.player_key.c_str())) {
            const std::string name = planned.first_name + " " + planned.last_name;
            int32_t named = 0;
            for (int32_t i = 0; i < world.database.players.get_count(); ++i) {
                const auto* other = world.database.players.get_as<PLAYER>(i);
                if (other != nullptr && other->deleted == 0 && name == other->get_full_name(false).c_str()) ++named;
            }
            if (named > 1)
                return refuse("the name \"" + name + "\" is that of " + std::to_string(named) +
                              " players, whom the line's player id \"" + planned.player_key +
                              "\" does not tell apart");
        }
        if (!historical && (player == nullptr || player->deleted != 0)) {
            const int64_t id = std::strtoll(field(0), nullptr, 10);
            if (world.also_named == nullptr || world.also_named->count(static_cast<int32_t>(id)) == 0)
                return refuse("the player id \"" + std::string(field(0)) + "\" names no player of the world");
        }
        // A player's own seasons before the world's first count among its history.
        int32_t first_season = world.first_season;
        if (player != nullptr) {
            auto found = held.find(player);
            if (found == held.end()) found = held.emplace(player, held_lines(world.database, *player, kind, historical)).first;
            if (found->second.texts.count(planned.text) != 0) {
                plan.push_back(std::move(planned));
                continue;
            }
            first_season = std::min(first_season, found->second.first_year);
        }
        // A line without a year would be one of season 0.
        if (!planned.has_year || planned.values.year < first_season || planned.values.year > world.last_season)
            return refuse("the year \"" + std::string(field(3)) + "\" lies outside the world's seasons " +
                          std::to_string(first_season) + " to " + std::to_string(world.last_season));
        if (!historical && !planned.team_key.empty()) {
            const int64_t team = std::strtoll(planned.team_key.c_str(), nullptr, 10);
            const TEAM* named = team != 0 ? world.database.get_team(static_cast<int32_t>(team)) : nullptr;
            if (team != 0 && named == nullptr)
                return refuse("the team id \"" + planned.team_key + "\" names no team of the world");
            // An All-Star team plays one game, which no season's line counts.
            if (named != nullptr && named->allstar_team != 0)
                return refuse("the team id \"" + planned.team_key + "\" names an All-Star team, which has no season");
        }
        // By nickname, the team the line would be given (a nickname of no team leaves the line without one).
        if (historical && !planned.team_key.empty()) {
            const TEAM* named = world.database.find_team_by_nickname(planned.team_key.c_str());
            if (named != nullptr && named->allstar_team != 0)
                return refuse("the team \"" + planned.team_key + "\" names an All-Star team, which has no season");
        }
        if (const std::string rule = kind.contradiction(planned.values); !rule.empty()) return refuse(rule);
        plan.push_back(std::move(planned));
    }
    ptrarray_delete_all_and_destroy(fields);
    return true;
}

// The players whose planned lines are, line for line, what the export writes of their regular-season lines
// now: the file changes nothing of theirs.
template <typename LINE>
std::set<const PLAYER*> players_as_they_are(DATABASE& database, const STATS_FILE<LINE>& kind, bool historical,
                                            const std::vector<STATS_PLANNED_LINE<LINE>>& plan) {
    std::map<const PLAYER*, std::vector<std::string>> named;
    for (const STATS_PLANNED_LINE<LINE>& planned : plan)
        if (const PLAYER* player = find_line_player(database, planned, historical)) named[player].push_back(planned.text);
    const auto& columns = kind.columns();
    std::set<const PLAYER*> same;
    for (const auto& [player, texts] : named) {
        std::vector<std::string> now;
        const PTRARRAY& lines = player->lists().*kind.lines;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const auto* line = lines.get_as<LINE>(i);
            if (line == nullptr || !regular_season_line(line->split_id)) continue;
            std::string text = data_line(database, *player, *line, columns, historical);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            now.push_back(std::move(text));
        }
        if (now == texts) same.insert(player);
    }
    return same;
}

// Gives every player a planned line names the file's lines of this kind in place of his regular-season
// ones (his playoff lines stay); lines naming no player are passed over, and so are the players whose lines
// the file gives as they are.
template <typename LINE>
void apply_stats_plan(DATABASE& database, const STATS_FILE<LINE>& kind, bool historical,
                      const std::vector<STATS_PLANNED_LINE<LINE>>& plan) {
    const std::set<const PLAYER*> as_they_are = players_as_they_are(database, kind, historical, plan);
    std::set<const PLAYER*> replaced;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog(kind.progress_title, "Please wait...", static_cast<int32_t>(plan.size() / 50), false);
    std::set<PLAYER*> touched;
    for (size_t r = 0; r < plan.size(); ++r) {
        const STATS_PLANNED_LINE<LINE>& planned = plan[r];
        if (r > 0 && r % 50 == 0) ui.step_progress_dialog();
        PLAYER* player = find_line_player(database, planned, historical);
        if (player == nullptr || as_they_are.count(player) != 0) continue;
        PTRARRAY& lines = player->lists_part().*kind.lines;
        if (replaced.insert(player).second) {
            for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
                auto* old = lines.get_as<LINE>(i);
                if (old == nullptr || !regular_season_line(old->split_id)) continue;
                lines.set_at(i, nullptr);
                lines.remove_at(i);
                delete old;
            }
        }
        auto* line = new LINE(planned.values);
        line->team_id = 0;
        line->league_id = 0;
        line->level_id = 0;
        if (historical) {
            const TEAM* team = !planned.team_key.empty() ? database.find_team_by_nickname(planned.team_key.c_str()) : nullptr;
            if (team != nullptr) {
                line->team_id = team->team_id;
                line->league_id = team->league_id;
                store_held(line->level_id, team->level);
            }
        } else {
            if (!planned.team_key.empty()) line->team_id = std::atoi(planned.team_key.c_str());
            const TEAM* team = line->team_id >= 1 ? database.get_team(line->team_id) : nullptr;
            if (team != nullptr) {
                line->league_id = team->league_id;
                store_held(line->level_id, team->level);
            } else {
                line->level_id = 1;
            }
        }
        lines.add(line);
        touched.insert(player);
    }
    if (kind.order != nullptr) {
        for (PLAYER* player : touched) (player->lists_part().*kind.lines).template sort<LINE>(kind.order, 1);
    }
    ui.close_progress_dialog();
}

}  // namespace

std::string export_stats_text_files(DATABASE& database, bool historical) {
    FOLDER folder;
    if (!enter_import_export_folder(database, folder)) return "Could not open import_export folder";
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || (historical && player->retired != 0)) continue;
        if (player->stats_loaded == 0) database.load_retired_player(player);
        players.push_back(player);
    }
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_name(a, b, 0) < 0; });
    if (!write_stats_file(database, folder, BATTING_FILE, players, historical))
        return "Could not create file:\n " + file_path(folder, BATTING_FILE.name);
    if (!write_stats_file(database, folder, PITCHING_FILE, players, historical))
        return "Could not create file:\n " + file_path(folder, PITCHING_FILE.name);
    if (!write_stats_file(database, folder, FIELDING_FILE, players, historical))
        return "Could not create file:\n " + file_path(folder, FIELDING_FILE.name);
    std::string path = folder.get_path();
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return "Export COMPLETED to path:\n " + path;
}

struct STATS_TEXT_PLAN::LINES {
    std::vector<STATS_PLANNED_LINE<BASIC_BATTING_STATS>> batting;
    std::vector<STATS_PLANNED_LINE<BASIC_PITCHING_STATS>> pitching;
    std::vector<STATS_PLANNED_LINE<BASIC_FIELDING_STATS>> fielding;
};

STATS_TEXT_PLAN::STATS_TEXT_PLAN() : lines_(std::make_unique<LINES>()) {}
STATS_TEXT_PLAN::~STATS_TEXT_PLAN() = default;

std::string STATS_TEXT_PLAN::read(DATABASE& database, bool historical, const std::set<int32_t>* also_named) {
    historical_ = historical;
    *lines_ = LINES();
    FOLDER folder;
    if (!enter_import_export_folder(database, folder)) return "Error - Could not open import_export folder";
    const int32_t last = database.world != nullptr ? database.world->current_date.year : 0;
    const STATS_WORLD world{database, also_named, std::min(world_first_season(database), last), last};
    std::string error;
    if (!plan_stats_file(world, folder, BATTING_FILE, historical, lines_->batting, error) ||
        !plan_stats_file(world, folder, PITCHING_FILE, historical, lines_->pitching, error) ||
        !plan_stats_file(world, folder, FIELDING_FILE, historical, lines_->fielding, error)) {
        *lines_ = LINES();
        return error;
    }
    return "";
}

namespace {

// The players whose lines of this kind the plan replaces (those it names whose lines differ from the file's).
template <typename LINE>
void add_replaced_players(DATABASE& database, const STATS_FILE<LINE>& kind, bool historical,
                          const std::vector<STATS_PLANNED_LINE<LINE>>& plan, std::set<const PLAYER*>& replaced) {
    const std::set<const PLAYER*> as_they_are = players_as_they_are(database, kind, historical, plan);
    for (const STATS_PLANNED_LINE<LINE>& planned : plan) {
        const PLAYER* player = find_line_player(database, planned, historical);
        if (player != nullptr && as_they_are.count(player) == 0) replaced.insert(player);
    }
}

}  // namespace

bool STATS_TEXT_PLAN::empty() const {
    return lines_->batting.empty() && lines_->pitching.empty() && lines_->fielding.empty();
}

int32_t STATS_TEXT_PLAN::replaced_players(DATABASE& database) const {
    std::set<const PLAYER*> replaced;
    add_replaced_players(database, BATTING_FILE, historical_, lines_->batting, replaced);
    add_replaced_players(database, PITCHING_FILE, historical_, lines_->pitching, replaced);
    add_replaced_players(database, FIELDING_FILE, historical_, lines_->fielding, replaced);
    return static_cast<int32_t>(replaced.size());
}

std::string stats_replacement_text(int32_t players) {
    return "The statistics files replace the regular-season lines of " + std::to_string(players) +
           (players == 1 ? " player." : " players.");
}

void STATS_TEXT_PLAN::apply(DATABASE& database) const {
    apply_stats_plan(database, BATTING_FILE, historical_, lines_->batting);
    apply_stats_plan(database, PITCHING_FILE, historical_, lines_->pitching);
    apply_stats_plan(database, FIELDING_FILE, historical_, lines_->fielding);
}

std::string import_stats_text_files(DATABASE& database, bool historical) {
    STATS_TEXT_PLAN plan;
    const std::string error = plan.read(database, historical);
    if (!error.empty()) return error;
    if (plan.empty()) return STATS_IMPORT_NOTHING_READ;
    if (const int32_t replaced = plan.replaced_players(database);
        replaced > 0 && !ui_services().ask_question("Question", (stats_replacement_text(replaced) + " Import?").c_str(), false))
        return STATS_IMPORT_CANCELLED;
    plan.apply(database);
    return "Import COMPLETE!";
}
