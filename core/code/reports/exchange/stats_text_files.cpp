// The statistics text files: one column table per kind of line serves the export and the import.
#include "reports/exchange/stats_text_files.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

#include "database/csv_line.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "mytools/number_texts.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "reports/exchange/exchange_files.h"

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

// One column after the team column: its text, and the field read into the line.
template <typename LINE>
struct STAT_COLUMN {
    std::string (*text)(const LINE& line);
    void (*set)(LINE& line, const char* field);
};

#define COUNT(LINE, member)                                                                    \
    STAT_COLUMN<LINE> {                                                                        \
        [](const LINE& line) { return std::to_string(line.member); },                          \
            [](LINE& line, const char* field) { store_held(line.member, std::atoi(field)); }   \
    }
// Whole innings, "." and the outs of the unfinished inning: 45.2 is 45 innings and two outs.
#define INNINGS(LINE)                                                                          \
    STAT_COLUMN<LINE> {                                                                        \
        [](const LINE& line) { return std::to_string(line.ip) + "." + std::to_string(line.ipf); }, \
            [](LINE& line, const char* field) {                                                \
                const double value = std::atof(field);                                         \
                const double whole = std::trunc(value);                                        \
                store_held(line.ip, whole);                                                    \
                store_held(line.ipf, std::round((value - whole) * 10.0));                      \
            }                                                                                  \
    }
// Batting value in tenths without a leading zero (.5), pitching value cut to a whole number.
#define VORP(LINE, tenths)                                                                     \
    STAT_COLUMN<LINE> {                                                                        \
        [](const LINE& line) {                                                                 \
            return tenths ? std::string(double_to_string(line.vorp, 1).c_str())                \
                          : std::to_string(static_cast<int32_t>(line.vorp));                   \
        },                                                                                     \
            [](LINE& line, const char* field) { line.vorp = std::atof(field); }                \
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

// What differs between the three files.
template <typename LINE>
struct STATS_FILE {
    const char* name;
    const char* column_line;
    const char* progress_title;
    bool id_first;  // the team lines of the header give the id before the name
    PTRARRAY PLAYER::*lines;
    const std::vector<STAT_COLUMN<LINE>>& (*columns)();
    // The order the player keeps these lines in (by year); null: the file's order.
    int16_t (*order)(const LINE* a, const LINE* b, int32_t ascending);
};

int16_t batting_order(const BASIC_BATTING_STATS* a, const BASIC_BATTING_STATS* b, int32_t ascending) {
    return compare_stat_lines_by_year(a, b, ascending);
}
int16_t pitching_order(const BASIC_PITCHING_STATS* a, const BASIC_PITCHING_STATS* b, int32_t ascending) {
    return compare_stat_lines_by_year(a, b, ascending);
}

const STATS_FILE<BASIC_BATTING_STATS> BATTING_FILE{
    BATTING_STATS_FILE,
    "//player ID, lastname, firstname, year, team ID, g, gs, pa, ab, h, 2b, 3b, hr, rbi, r, sb, cs, bb, hp, k, "
    "sh, sf, gdp, ibb, ci, pitches seen, vorp, tamrow_team_id",
    "Importing Batting Stats", true, &PLAYER::season_batting_lines, batting_columns, batting_order};
const STATS_FILE<BASIC_PITCHING_STATS> PITCHING_FILE{
    PITCHING_STATS_FILE,
    "//player ID, lastname, firstname, year, team id, g, gs, w, l, s, ip, ha, r, er, bb, hp, k, bf, ab, 1b, 2b, "
    "3b, hr, tb, sh, sf, ci, iw, bk, wp, dp, qs, svopp, blownsv, reliefapp, cg, sho, holds, sb, cs, gb, fb, "
    "pitches, runsupport, vorp,tamrow_team_id",
    "Importing Pitching Stats", false, &PLAYER::season_pitching_lines, pitching_columns, pitching_order};
const STATS_FILE<BASIC_FIELDING_STATS> FIELDING_FILE{
    FIELDING_STATS_FILE,
    "//player ID, lastname, firstname, year, team id, position, g, gs, ip, tc, po, a, e, dp, tp, pb, "
    "sb attempts, cs, tamrow_team_id",
    "Importing Fielding Stats", false, &PLAYER::season_fielding_lines, fielding_columns, nullptr};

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
        const PTRARRAY& lines = player->*kind.lines;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const auto* line = lines.get_as<LINE>(i);
            if (line != nullptr && regular_season_line(line->split_id)) file.write(data_line(database, *player, *line, columns, historical));
        }
    }
    return file.close();
}

std::string file_path(const FOLDER& folder, const char* name) { return folder.get_file_path(name); }

// The player a data line names; null when none.
PLAYER* find_line_player(DATABASE& database, const CSV_FIELDS& fields, bool historical) {
    PLAYER* player = nullptr;
    if (historical) {
        player = database.find_player_by_historical_id(get_field_string(fields, 0));
        if (player == nullptr) {
            const std::string name = std::string(get_field_string(fields, 2).c_str()) + " " +
                                     get_field_string(fields, 1).c_str();
            player = database.find_player_by_name(ZIRK_STRING(name.c_str()));
        }
        if (player != nullptr && player->stats_loaded == 0) database.load_retired_player(player);
    } else {
        player = database.get_player(std::atoi(get_field_string(fields, 0).c_str()));
    }
    return player;
}

template <typename LINE>
bool import_stats_file(DATABASE& database, const FOLDER& folder, const STATS_FILE<LINE>& kind, bool historical) {
    std::vector<std::string> text;
    if (!read_import_lines(folder, kind.name, text)) return false;
    std::vector<CSV_FIELDS*> rows;
    for (std::string& line : text) {
        if (!line.empty() && line[0] == '/') continue;
        auto* fields = new CSV_FIELDS;
        split_csv_line(*fields, line.data());
        rows.push_back(fields);
    }
    // A player's regular-season lines of this kind give way to the file's at his first data line.
    std::set<const PLAYER*> replaced;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog(kind.progress_title, "Please wait...", static_cast<int32_t>(rows.size() / 50), false);
    const auto& columns = kind.columns();
    std::set<PLAYER*> touched;
    for (size_t r = 0; r < rows.size(); ++r) {
        const CSV_FIELDS& fields = *rows[r];
        if (r > 0 && r % 50 == 0) ui.step_progress_dialog();
        PLAYER* player = find_line_player(database, fields, historical);
        if (player == nullptr) continue;
        PTRARRAY& lines = player->*kind.lines;
        if (replaced.insert(player).second) {
            for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
                auto* old = lines.get_as<LINE>(i);
                if (old == nullptr || !regular_season_line(old->split_id)) continue;
                lines.set_at(i, nullptr);
                lines.remove_at(i);
                delete old;
            }
        }
        auto* line = new LINE;
        line->split_id = 1;
        if (get_field_string(fields, 3).get_length() > 0) store_held(line->year, std::atof(get_field_string(fields, 3).c_str()));
        const ZIRK_STRING& team_field = get_field_string(fields, 4);
        if (historical) {
            const TEAM* team = team_field.get_length() > 0 ? database.find_team_by_nickname(team_field.c_str()) : nullptr;
            if (team != nullptr) {
                line->team_id = team->team_id;
                line->league_id = team->league_id;
                store_held(line->level_id, team->level);
            }
        } else {
            if (team_field.get_length() > 0) line->team_id = std::atoi(team_field.c_str());
            const TEAM* team = line->team_id >= 1 ? database.get_team(line->team_id) : nullptr;
            if (team != nullptr) {
                line->league_id = team->league_id;
                store_held(line->level_id, team->level);
            } else {
                line->level_id = 1;
            }
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            const ZIRK_STRING& field = get_field_string(fields, static_cast<int32_t>(c) + 5);
            if (field.get_length() == 0) continue;
            columns[c].set(*line, field.c_str());
        }
        lines.add(line);
        touched.insert(player);
    }
    if (kind.order != nullptr) {
        for (PLAYER* player : touched) (player->*kind.lines).template sort<LINE>(kind.order, 1);
    }
    ui.close_progress_dialog();
    for (CSV_FIELDS* fields : rows) free_split_csv_line(fields);
    return true;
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

std::string import_stats_text_files(DATABASE& database, bool historical) {
    FOLDER folder;
    if (!enter_import_export_folder(database, folder)) return "Error - Could not open import_export folder";
    if (!import_stats_file(database, folder, BATTING_FILE, historical))
        return "ERROR: Could not open file:\n " + file_path(folder, BATTING_FILE.name);
    if (!import_stats_file(database, folder, PITCHING_FILE, historical))
        return "ERROR: Could not open file:\n " + file_path(folder, PITCHING_FILE.name);
    if (!import_stats_file(database, folder, FIELDING_FILE, historical))
        return "ERROR: Could not open file:\n " + file_path(folder, FIELDING_FILE.name);
    return "Import COMPLETE!";
}
