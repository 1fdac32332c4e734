// The projections import.
#include "reports/exchange/projections_import.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "database/csv_line.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/player/expected_stats.h"
#include "model/player/fielding_grades.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/rates_from_stats.h"
#include "model/player/split_ratio_edits.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "reports/exchange/roster_import.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

// Named, so that its rows and constants stay apart from those of the other imports built beside it.
namespace projection_import {

// The size handed to read_line for one line of a file, in characters.
constexpr int32_t LINE_BUFFER = 4096;
// The season whose fielding and batting lines the projection is measured against.
constexpr int32_t LAST_SEASON = 2009;
// Compared with player.position, and also the slot of the pitcher in the per-position arrays of
// derive_fielding_ratings.
constexpr int32_t POSITION_PITCHER = 1;
// The two role values are written to player.role from the text of the pitching row; "SP" gives
// this one and any other text gives the next.
constexpr int32_t ROLE_STARTER = 11;
constexpr int32_t ROLE_RELIEVER = 12;

// One row of a file: its fields and the line it came from.
struct ROW {
    // Fields are kept as text and turned into numbers on demand, so that an error message can
    // quote what the file really holds.
    std::vector<std::string> fields;
    // Counted from 1 with comment lines included, so the number in a message matches what a text
    // editor shows.
    int32_t line = 0;
    const std::string& text(int32_t column) const {
        // The fallback is static because the method returns a reference; a local string would be
        // gone when the caller reads it.
        static const std::string none;
        // A column outside the row reads as empty text, which read_number in turn takes as 0. The
        // sign is tested before the cast to size_t, which would turn -1 into a huge index.
        return column >= 0 && static_cast<size_t>(column) < fields.size()
                   ? fields[static_cast<size_t>(column)]
                   : none;
    }
};

// A number column the import reads: its 0-based number, what it counts and the range a season's figure of
// one player lies in.
struct NUMBER_COLUMN {
    // Messages print this number plus 1, so column 18 is reported as column 19.
    int32_t column;
    // Goes into the error text, so it is worded to be read by the user.
    const char* name;
    // Both bounds are inclusive.
    int64_t low;
    int64_t high;
};

// A season of one player: at most so many plate appearances, batters faced; a projection id names none when 0.
constexpr int64_t MOST_PLATE_APPEARANCES = 1000;
// Walks, strikeouts and the other pitching counts use the same ceiling, since it only has to stop
// absurd figures; the finer comparison is left to the contradiction checks.
constexpr int64_t MOST_BATTERS_FACED = 1500;
// The largest int32_t, so an id that passes the range check survives the cast in number unchanged.
constexpr int64_t ANY_ID = 2147483647;
// The fielding score of the second batting file: the fielding level it gives stops at -10 and 12.
constexpr int64_t FIELDING_SCORE_BOUND = 100;

// The number columns the import reads of each file, the last column it needs, and the figures of a row
// that contradict each other ("" or the rule broken).
struct FILE_COLUMNS {
    // Columns that are not listed here are never checked, even when the import reads their text,
    // such as the names or the role.
    std::vector<NUMBER_COLUMN> numbers;
    // The highest column number in use. It also sizes the value array of row_problem, so a column
    // listed beyond it would be written past the end of that array.
    int32_t last = 0;
    // Called without a null test in row_problem, so every table has to supply one. It receives the
    // values indexed by file column, with 0 in the columns not listed.
    std::string (*contradiction)(const std::vector<int64_t>& value) = nullptr;  // by column number
};

// Builds the text without a final full stop, which row_problem adds. For example, 180 hits in 170
// at-bats gives "the hits (180) are more than the at-bats (170)".
std::string exceeds(const char* what, int64_t value, const char* bound_name, int64_t bound) {
    return std::string(what) + " (" + std::to_string(value) + ") are more than the " + bound_name + " (" +
           std::to_string(bound) + ")";
}

// The hits, extra-base hits and strikeouts of a batting line against its at-bats and plate appearances.
std::string batting_contradiction(const std::vector<int64_t>& v, int32_t pa, int32_t ab, int32_t h, int32_t d,
                                  int32_t t, int32_t hr, int32_t k) {
    // A file without a plate appearance column passes -1 for pa; the sign test comes first so that
    // -1 is never used as an index.
    if (pa >= 0 && v[ab] > v[pa]) return exceeds("the at-bats", v[ab], "plate appearances", v[pa]);
    // Has to come before the strikeout test, which relies on at-bats less hits not being negative.
    if (v[h] > v[ab]) return exceeds("the hits", v[h], "at-bats", v[ab]);
    // Doubles, triples and home runs are already part of the hits, so their sum can at most equal
    // them; what remains is the singles.
    if (v[d] + v[t] + v[hr] > v[h]) return exceeds("the doubles, triples and home runs", v[d] + v[t] + v[hr], "hits", v[h]);
    // A strikeout is an at-bat without a hit. With 500 at-bats and 150 hits there is room for 350
    // strikeouts, and 351 is refused.
    if (v[k] > v[ab] - v[h]) return exceeds("the strikeouts", v[k], "at-bats less the hits", v[ab] - v[h]);
    return "";
}

// The numbers in the lambda are the same 0-based file columns as in the list, so moving a column
// means changing the list, the lambda and import_pitching_row together.
const FILE_COLUMNS PITCHING_COLUMNS{
    {{18, "batters faced", 0, MOST_BATTERS_FACED}, {19, "home runs", 0, MOST_BATTERS_FACED},
     {20, "walks", 0, MOST_BATTERS_FACED}, {21, "intentional walks", 0, MOST_BATTERS_FACED},
     {22, "strikeouts", 0, MOST_BATTERS_FACED}, {26, "wild pitches", 0, MOST_BATTERS_FACED},
     {27, "hit batsmen", 0, MOST_BATTERS_FACED}, {28, "balks", 0, MOST_BATTERS_FACED}, {67, "projection id", 0, ANY_ID}},
    67,
    [](const std::vector<int64_t>& v) -> std::string {
        // Intentional walks are counted within the walks. The check also keeps the subtraction in
        // import_pitching_row from going below zero.
        if (v[21] > v[20]) return exceeds("the intentional walks", v[21], "walks", v[20]);
        // Each of these four ends a batter's turn, so one batter can add to just one of them. Wild
        // pitches and balks happen during a turn and are left out. For example, 20 + 50 + 150 + 5
        // = 225 fits 600 batters faced.
        const int64_t ends = v[19] + v[20] + v[22] + v[27];
        if (ends > v[18]) return exceeds("the home runs, walks, strikeouts and hit batsmen", ends, "batters faced", v[18]);
        return "";
    }};
// This file has no columns for intentional walks, wild pitches or balks, so it needs just the one
// check on how turns end.
const FILE_COLUMNS PITCHING_SECOND_COLUMNS{
    {{1, "projection id", 0, ANY_ID}, {4, "batters faced", 0, MOST_BATTERS_FACED}, {7, "home runs", 0, MOST_BATTERS_FACED},
     {8, "walks", 0, MOST_BATTERS_FACED}, {9, "strikeouts", 0, MOST_BATTERS_FACED}, {10, "hit batsmen", 0, MOST_BATTERS_FACED}},
    10,
    [](const std::vector<int64_t>& v) -> std::string {
        const int64_t ends = v[7] + v[8] + v[9] + v[10];
        if (ends > v[4]) return exceeds("the home runs, walks, strikeouts and hit batsmen", ends, "batters faced", v[4]);
        return "";
    }};
// Column 56 joins the row to the second batting file, where the same id stands in column 24.
const FILE_COLUMNS BATTING_COLUMNS{
    {{15, "plate appearances", 0, MOST_PLATE_APPEARANCES}, {16, "at-bats", 0, MOST_PLATE_APPEARANCES},
     {18, "hits", 0, MOST_PLATE_APPEARANCES}, {19, "doubles", 0, MOST_PLATE_APPEARANCES},
     {20, "triples", 0, MOST_PLATE_APPEARANCES}, {21, "home runs", 0, MOST_PLATE_APPEARANCES},
     {23, "stolen bases", 0, MOST_PLATE_APPEARANCES}, {24, "times caught stealing", 0, MOST_PLATE_APPEARANCES},
     {25, "walks", 0, MOST_PLATE_APPEARANCES}, {26, "strikeouts", 0, MOST_PLATE_APPEARANCES},
     {27, "intentional walks", 0, MOST_PLATE_APPEARANCES}, {28, "times hit by a pitch", 0, MOST_PLATE_APPEARANCES},
     {56, "projection id", 0, ANY_ID}},
    56,
    [](const std::vector<int64_t>& v) -> std::string {
        // The arguments are file columns in the order plate appearances, at-bats, hits, doubles,
        // triples, home runs, strikeouts.
        const std::string batting = batting_contradiction(v, 15, 16, 18, 19, 20, 21, 26);
        if (!batting.empty()) return batting;
        if (v[27] > v[25]) return exceeds("the intentional walks", v[27], "walks", v[25]);
        // Walks and hit batsmen are plate appearances but not at-bats. With 600 plate appearances
        // and 540 at-bats they may reach 60; a smaller sum is fine, as sacrifices fill the rest.
        if (v[25] + v[28] > v[15] - v[16])
            return exceeds("the walks and times hit by a pitch", v[25] + v[28], "plate appearances less the at-bats",
                           v[15] - v[16]);
        return "";
    }};
// The fielding score is the one figure here that may be negative. With no plate appearance column,
// -1 switches off the first check of batting_contradiction.
const FILE_COLUMNS BATTING_SECOND_COLUMNS{
    {{6, "at-bats", 0, MOST_PLATE_APPEARANCES}, {8, "hits", 0, MOST_PLATE_APPEARANCES},
     {9, "doubles", 0, MOST_PLATE_APPEARANCES}, {10, "triples", 0, MOST_PLATE_APPEARANCES},
     {11, "home runs", 0, MOST_PLATE_APPEARANCES}, {13, "stolen bases", 0, MOST_PLATE_APPEARANCES},
     {14, "times caught stealing", 0, MOST_PLATE_APPEARANCES}, {15, "walks", 0, MOST_PLATE_APPEARANCES},
     {16, "strikeouts", 0, MOST_PLATE_APPEARANCES}, {17, "times hit by a pitch", 0, MOST_PLATE_APPEARANCES},
     {24, "projection id", 0, ANY_ID}, {25, "fielding score", -FIELDING_SCORE_BOUND, FIELDING_SCORE_BOUND}},
    25,
    [](const std::vector<int64_t>& v) -> std::string { return batting_contradiction(v, -1, 6, 8, 9, 10, 11, 16); }};

// The whole number a field holds (blanks around it, a sign, digits, a decimal point with zeros after it); an
// empty field is 0. False for any other text; fraction (when given) tells a number with a fraction of its own
// ("160.5"), which no count holds.
bool read_number(const std::string& field, int64_t& value, bool* fraction = nullptr) {
    // A cursor that moves over blanks, sign, digits and decimals in turn; the field is a number
    // only if it ends exactly at the trimmed end.
    size_t at = 0;
    // The cast to unsigned char is needed because std::isspace is undefined for negative char
    // values, which accented letters can have.
    const auto blank = [&](size_t i) {
        return i < field.size() && std::isspace(static_cast<unsigned char>(field[i])) != 0;
    };
    while (blank(at)) ++at;
    size_t end = field.size();
    while (end > at && blank(end - 1)) --end;
    // Set before any return, so the caller never sees a stale number, whether the field is empty
    // or unreadable.
    value = 0;
    if (at == end) return true;
    bool negative = false;
    // The comparison reads the sign and the increment steps past it, whichever sign it was.
    if (field[at] == '+' || field[at] == '-') negative = field[at++] == '-';
    size_t digits = 0;
    // Digits stop being added once the value reaches 1000000000000, which keeps the int64_t from
    // overflowing on a very long field. The result is then still far above any range in the
    // tables, so row_problem refuses it.
    for (; at < end && std::isdigit(static_cast<unsigned char>(field[at])) != 0; ++at, ++digits)
        if (value < 1000000000000LL) value = value * 10 + (field[at] - '0');
    bool fractional = false;
    // "160.0" and "160." both read as 160. The decimals are counted as digits too, so ".0" is 0
    // while a lone "." has no digit and fails.
    if (at < end && field[at] == '.') {
        ++at;
        for (; at < end && std::isdigit(static_cast<unsigned char>(field[at])) != 0; ++at) {
            ++digits;
            fractional = fractional || field[at] != '0';
        }
    }
    // Reported before the failing return, since the caller needs it precisely when the number is
    // refused.
    if (fraction != nullptr) *fraction = fractional;
    if (at != end || digits == 0 || fractional) return false;
    if (negative) value = -value;
    return true;
}

// Never fails: text that is no number gives 0. The import functions use it on rows that
// row_problem has already passed, so there a 0 means a real zero or an empty field, and the cast
// to int32_t loses nothing.
int32_t number(const ROW& row, int32_t column) {
    int64_t value = 0;
    return read_number(row.text(column), value) ? static_cast<int32_t>(value) : 0;
}

// Why a used row cannot be read: it lacks columns, a number column holds text or a figure outside its
// range, or its figures contradict each other; empty when it reads.
std::string row_problem(const char* file, const ROW& row, const FILE_COLUMNS& columns) {
    const std::string where = std::string(file) + ", line " + std::to_string(row.line) + ": ";
    // Tested first, because a short row would otherwise read as zeros through ROW::text. A last
    // column of 67 needs at least 68 fields.
    if (static_cast<int32_t>(row.fields.size()) <= columns.last)
        return where + "the line has " + std::to_string(row.fields.size()) + " columns, the import reads " +
               std::to_string(columns.last + 1) + ".";
    // Indexed by file column rather than by list position, so that the contradiction checks can
    // use the column numbers directly.
    std::vector<int64_t> values(static_cast<size_t>(columns.last) + 1, 0);
    for (const NUMBER_COLUMN& column : columns.numbers) {
        // A reference, so read_number fills the slot that the contradiction check reads later.
        int64_t& value = values[static_cast<size_t>(column.column)];
        const std::string& text = row.text(column.column);
        bool fraction = false;
        // The two wordings separate a figure such as "160.5", named by its meaning, from text that
        // is no number at all.
        if (!read_number(text, value, &fraction))
            return where + "column " + std::to_string(column.column + 1) + " (" +
                   (fraction ? std::string(column.name) + ", \"" + text + "\") is not a whole number."
                             : "\"" + text + "\") is no number.");
        if (value < column.low || value > column.high)
            return where + "column " + std::to_string(column.column + 1) + " (" + column.name + ", \"" + text +
                   "\") is not a figure from " + std::to_string(column.low) + " to " + std::to_string(column.high) + ".";
    }
    // Runs only when every figure lies in its range, so the sums in the checks are small and the
    // differences make sense.
    const std::string contradiction = columns.contradiction(values);
    if (!contradiction.empty()) return where + contradiction + ".";
    return {};
}

// Every line of the file as a row, comment lines left out; false when the file cannot be opened.
bool read_rows(const FOLDER& folder, const PROJECTION_FILE& file, std::vector<ROW>& rows) {
    // The unique_ptr closes the file on every way out of the function.
    std::unique_ptr<TEXT_FILE> text(TEXT_FILE::open(folder, file.name, TEXT_FILE::MODE_READ));
    if (!text) return false;
    // Opened only after the file is, so the early return above leaves no dialog behind.
    ui_services().show_progress_dialog("Please wait...", file.message, 0, false);
    std::vector<char> buffer(LINE_BUFFER);
    int32_t line = 0;
    while (text->read_line(buffer.data(), LINE_BUFFER)) {
        // Counted before the comment test, so that skipped lines still move the number on.
        ++line;
        // Only the first character is looked at. A heading line is not singled out here; it drops
        // out in plan_rows when it names no player.
        if (buffer[0] == '/') continue;
        CSV_FIELDS fields;
        split_csv_line(fields, buffer.data());
        ROW row;
        row.line = line;
        // Each field is copied into a std::string, so the row does not depend on the line buffer,
        // which the next read overwrites.
        for (int32_t i = 0; i < fields.get_count(); ++i)
            row.fields.push_back(get_field_string(fields, i).c_str());
        rows.push_back(std::move(row));
    }
    // Closes the file before the dialog goes, instead of at the end of the function.
    text.reset();
    ui_services().close_progress_dialog();
    return true;
}

// The first row of a second file for each projection id its id column gives (ids of 0 name none).
std::unordered_map<int32_t, size_t> index_by_id(const std::vector<ROW>& rows, int32_t id_column) {
    std::unordered_map<int32_t, size_t> index;
    for (size_t i = 0; i < rows.size(); ++i) {
        int64_t id = 0;
        // emplace leaves an existing key alone, which is what makes the first row win over a
        // repeated id. An id that does not read is passed over without an error, as its row may
        // never be used.
        if (read_number(rows[i].text(id_column), id) && id != 0) index.emplace(static_cast<int32_t>(id), i);
    }
    return index;
}

// One main row that names a player, with the second-file row of its projection id (or none).
struct USED_ROW {
    // The three pointers own nothing. The two rows point into the vectors read by
    // import_projections, which must neither grow nor go away while the plan is in use.
    PLAYER* player = nullptr;
    const ROW* main = nullptr;
    const ROW* second = nullptr;
};

// The player a main row names: by historical id when the row gives one, else by full name.
PLAYER* named_player(const DATABASE& database, const ROW& row, int32_t id_column) {
    const std::string& id = row.text(id_column);
    // An id that finds no player does not end the search; the name is tried next.
    if (!id.empty()) {
        if (PLAYER* player = database.find_player_by_historical_id(ZIRK_STRING(id.c_str()))) return player;
    }
    // The name is built as column 1, a space and column 0.
    return database.find_player_by_name(ZIRK_STRING((row.text(1) + " " + row.text(0)).c_str()));
}

// The main rows that name players, each joined to its second-file row; false with why at the first used
// row that does not read.
bool plan_rows(const DATABASE& database, const char* main_file, const std::vector<ROW>& main,
               const FILE_COLUMNS& main_columns, int32_t historical_column, int32_t projection_column,
               const char* second_file, const std::vector<ROW>& second, const FILE_COLUMNS& second_columns,
               int32_t second_id_column, std::vector<USED_ROW>& used, std::string& why) {
    // Built once, so each main row finds its partner by a lookup instead of a scan of the second
    // file.
    const std::unordered_map<int32_t, size_t> index = index_by_id(second, second_id_column);
    for (const ROW& row : main) {
        PLAYER* player = named_player(database, row, historical_column);
        // Rows for players outside the database are dropped before any check, so faulty figures in
        // them do not stop the import.
        if (player == nullptr) continue;
        // An empty result clears why again, so after a full pass it holds no text.
        why = row_problem(main_file, row, main_columns);
        if (!why.empty()) return false;
        USED_ROW use;
        use.player = player;
        use.main = &row;
        const int32_t id = number(row, projection_column);
        // The id 0 is the mark for no id and must not match. Without a partner the row is still
        // used, with second left null.
        if (const auto found = index.find(id); id != 0 && found != index.end()) {
            use.second = &second[found->second];
            // Second-file rows are checked only once a player uses them.
            why = row_problem(second_file, *use.second, second_columns);
            if (!why.empty()) return false;
        }
        // The same player may be named by more than one row; each is kept, and as they are applied
        // in file order the last one prevails.
        used.push_back(use);
    }
    return true;
}

// The park of the team of the player's organisation, when it has one.
const PARK* organisation_park(const DATABASE& database, const PLAYER& player) {
    // Null comes back for a player without a team, a team without a park and a park id of 0 alike;
    // both import functions then skip the park adjustment.
    const TEAM* team = database.get_team(player.organization_id);
    return team != nullptr && team->park_id > 0 ? database.get_park(team->park_id) : nullptr;
}

// The league's season batting line per 550 at-bats; 0 at-bats when the league has none.
BATTING_STATS reference_line(const LEAGUE& league) {
    BATTING_STATS line;
    const double ab = league.league_totals_ab;
    // The empty line returned here also avoids a division by zero. import_pitching_row tests its
    // at-bats before using it.
    if (ab <= 0) return line;
    // The factor 550.0 makes the product a double, so large league totals cannot overflow an
    // int32_t. For example, 1400 hits in 5500 at-bats give 140.
    const auto per_550 = [ab](int32_t value) { return round_to_int(value * 550.0 / ab); };
    line.h = per_550(league.league_totals_h);
    line.d = per_550(league.league_totals_d);
    line.t = per_550(league.league_totals_t);
    line.hr = per_550(league.league_totals_hr);
    line.bb = per_550(league.league_totals_bb);
    line.hp = per_550(league.league_totals_hp);
    line.k = per_550(league.league_totals_k);
    line.ab = 550;
    // Built from the rounded walks and hit batsmen, so the line adds up in itself.
    line.pa = 550 + line.bb + line.hp;
    return line;
}

// The batting ratings of a line per 550 at-bats, the split blocks following the new overall ones.
void set_overall_batting(PLAYER& player, batting_line& line) {
    // Has to run before the split ratings are derived, since those are to follow the overall
    // ratings written here.
    compute_batting_ratings_from_stats(line, player.ratings.true_ratings.batting_ratings_overall);
    derive_split_ratings(player.ratings, player.get_rating_profile());
}

// --- A batting row --------------------------------------------------------------------------------------

int32_t adjusted_speed_for_triples(int32_t speed, double doubles, double triples) {
    // Without doubles and triples there is no ratio to judge by, and the division would be by
    // zero.
    if (doubles + triples <= 0) return speed;
    // Compares the share of triples, scaled by 900, with the speed, which counts as at most 170.
    // With 30 doubles, 5 triples and speed 100 this is 128.57 - 100, cut to 28, so the speed
    // becomes 128.
    int32_t d = static_cast<int32_t>(900.0 * triples / (doubles + triples) - std::min(speed, 170));
    if (d > 50) {
        d = 50;
    } else if (d < -50) {
        // A drop is halved and ends at 25: -50 gives -25 by the branch below, and anything lower
        // stays there. Speed 100 without a triple has d = -100 and falls to 75.
        d = -25;
    } else if (d < 0) {
        d /= 2;
    }
    // The limits keep the result inside the uint8_t it is stored in and never below 2.
    if (speed + d > 240) return 240;
    if (speed + d <= 2) return 2 + random_draw_capped(10);
    return speed + d;
}

// Writes the fielding, running and batting ratings in turn. The order matters, because running is
// judged on the raw counts, before the batting counts are raised and scaled.
void import_batting_row(const DATABASE& database, const USED_ROW& use) {
    PLAYER& player = *use.player;
    const ROW& row = *use.main;
    player.projection_id = number(row, 56);
    batting_line b;
    b.plate_appearances = number(row, 15);
    b.at_bats = number(row, 16);
    b.hits = number(row, 18);
    b.doubles = number(row, 19);
    b.triples = number(row, 20);
    b.home_runs = number(row, 21);
    // Only the walks that were not intentional count; the checks of BATTING_COLUMNS keep this from
    // being negative.
    b.walks = number(row, 25) - number(row, 27);
    b.strikeouts = number(row, 26);
    b.hit_by_pitch = number(row, 28);
    double sb = number(row, 23);
    double cs = number(row, 24);
    // Stays 0 without a second-file row, which fielding_level turns into level 6.
    int32_t score = 0;
    if (use.second != nullptr) {
        const ROW& second = *use.second;
        b.at_bats += number(second, 6);
        b.hits += number(second, 8);
        b.doubles += number(second, 9);
        b.triples += number(second, 10);
        b.home_runs += number(second, 11);
        b.walks += number(second, 15);
        b.strikeouts += number(second, 16);
        b.hit_by_pitch += number(second, 17);
        // The second file has no plate appearance column, so its share is put together from
        // at-bats, walks and times hit by a pitch.
        b.plate_appearances += number(second, 6) + number(second, 15) + number(second, 17);
        sb += number(second, 13);
        cs += number(second, 14);
        score = number(second, 25);
    }
    // May change player.position, but never from or to pitcher, so the pitcher test further down
    // is not affected by it.
    derive_fielding_ratings(player, score);

    // Steals beyond 40 count one and a half times. With 60 steals and 15 caught, extra is 10,
    // which gives 70 steals and, as 10 / 4 is cut to 2, 17 caught.
    if (sb >= 40) {
        const int32_t extra = round_to_int((sb - 40) * 0.5);
        sb += extra;
        cs += extra / 4;
    }
    int32_t g = 0;
    double share = 0.0;
    if (b.at_bats > 0) {
        // Singles, walks and times hit by a pitch: the times he stood on first base and could have
        // run.
        const double on_first = b.walks + b.hits + b.hit_by_pitch - b.doubles - b.triples - b.home_runs;
        // Attempts per 140 times on first. For example, 20 steals and 5 caught in 125 times on
        // first give g = 28, and with the share of 0.8 a stealing rating of 161.
        g = on_first > 0 ? static_cast<int32_t>((sb + cs) / on_first * 140) : 0;
        share = sb + cs > 0 ? sb / (sb + cs) : 0.0;
    }
    // A pitcher with a handful of steals is rated as one who does not run. The perfect share of a
    // single lucky steal is cut to one half, which takes the stealing rating from 31 to 21.
    if (player.position == POSITION_PITCHER && sb < 5) {
        g = 0;
        if (share == 1.0) share = 0.5;
    }
    RUNNING_RATINGS& running = player.ratings.true_ratings.running_ratings;
    // Doubles and triples matter only by their ratio here, so raw counts serve as well as scaled
    // ones.
    const int32_t speed = adjusted_speed_for_triples(projected_speed(g), b.doubles, b.triples);
    running.speed = static_cast<uint8_t>(speed);
    running.stealing = static_cast<uint8_t>(projected_stealing(g, share));

    // These raises come before the park adjustment and the rounding, so both work on the raised
    // counts.
    b.hits *= 1.05;
    b.home_runs *= 1.1;
    b.walks *= 1.1;
    // A row without at-bats still sets the projection id, fielding and running, but leaves the
    // batting ratings as they were.
    if (b.at_bats > 0) {
        if (const PARK* park = organisation_park(database, player))
            neutralize_batting_line(b, park_factors_of(*park), player.get_rating_profile());
        // Taken before at_bats is overwritten below. With 600 at-bats and 160 hits, raised to 168,
        // the factor 0.9167 gives 154 hits and an average of .280.
        const double f = 550.0 / b.at_bats;
        for (double* count :
             {&b.hits, &b.doubles, &b.triples, &b.home_runs, &b.strikeouts, &b.walks, &b.hit_by_pitch})
            *count = round_to_int(*count * f);
        b.at_bats = 550;
        b.plate_appearances = 550 + b.walks + b.hit_by_pitch;
        b.avg = b.hits / 550;
        // Every hit counts one base, and the further terms add the extra bases: one for a double,
        // two for a triple, three for a home run.
        b.slg = (b.hits + b.doubles + 2 * b.triples + 3 * b.home_runs) / 550;
        b.obp = (b.hits + b.walks + b.hit_by_pitch) / b.plate_appearances;
        b.babip = 0;
        set_overall_batting(player, b);
        RATING_SET& r = player.ratings.true_ratings;
        // Needs the new overall ratings from the line above, because the potentials are compared
        // with them.
        raise_projected_batting_potential(r.batting_ratings_talent, r.batting_ratings_overall, player.age);
        // The starting talent is set to the new potential as well, after the raise.
        player.ratings.initial_talent.batting = r.batting_ratings_talent;
        // The projection states no pitching splits nor his stuff ratio: those ratios stay his own.
        store_edited_split_ratios(player, true, false);
        // Applies the ratios stored by the call just before it, so the two must stay in this
        // order.
        player.apply_split_ratios();
        player.show_true_ratings();
    }
    // Runs last and for every batting row, so the values follow whatever ratings were changed
    // above.
    player.compute_values(nullptr, nullptr, false, false);
}

// --- A pitching row -------------------------------------------------------------------------------------

// Raises a potential below the current rating by the share per year below 27, at most 255.
void raise_pitching_potential(uint8_t& potential, uint8_t current, int32_t age, double per_year) {
    // A potential at or above the current rating is left alone; only one that the new rating has
    // overtaken is lifted.
    if (potential >= current) return;
    // At age 22 with 0.02 a year, a current 100 gives a potential of 110. It is called only below
    // 27, so the share is never negative.
    potential = static_cast<uint8_t>(std::min(255, round_to_int(current * (1 + (27 - age) * per_year))));
}

// The order is counts, pitches, overall ratings, splits and then potentials, as each step reads
// what the one before it wrote. The pitcher's own batting comes last.
void import_pitching_row(DATABASE& database, const USED_ROW& use, const BATTING_STATS& reference,
                         int32_t first_league_id) {
    PLAYER& player = *use.player;
    const ROW& row = *use.main;
    player.projection_id = number(row, 67);
    // Only the exact text "SP" makes a starter. The role is also set when the function returns
    // early for want of at-bats.
    player.role = static_cast<uint8_t>(row.text(7) == "SP" ? ROLE_STARTER : ROLE_RELIEVER);
    const bool starter = player.role == ROLE_STARTER;
    pitching_line p;
    p.batters_faced = number(row, 18);
    p.home_runs = number(row, 19);
    p.walks = number(row, 20) - number(row, 21);
    p.strikeouts = number(row, 22);
    p.wild_pitches = number(row, 26);
    p.hit_batsmen = number(row, 27);
    p.balks = number(row, 28);
    // The batters who neither walked nor were hit; here they serve as the at-bats against him.
    p.at_bats = p.batters_faced - p.walks - p.hit_batsmen;
    if (use.second != nullptr) {
        const ROW& second = *use.second;
        const double faced = number(second, 4);
        // Without batters faced of his own there is nothing to carry the wild pitches and balks over.
        if (p.batters_faced > 0) {
            // The second file does not give these two, so they grow with the batters faced: 5 wild
            // pitches in 500, with 100 more faced, become 6. This must come before batters_faced
            // is raised below.
            p.wild_pitches *= 1 + faced / p.batters_faced;
            p.balks *= 1 + faced / p.batters_faced;
        }
        p.batters_faced += faced;
        p.home_runs += number(second, 7);
        p.walks += number(second, 8);
        p.strikeouts += number(second, 9);
        p.hit_batsmen += number(second, 10);
        // Worked out again, since all three figures it rests on have just changed.
        p.at_bats = p.batters_faced - p.walks - p.hit_batsmen;
    }
    // Relievers get the larger raise. The at-bats do not depend on strikeouts, so they need no new
    // calculation.
    p.strikeouts *= starter ? 1.1 : 1.15;
    // Such a row leaves the projection id and the role set and everything else as it was, and it
    // keeps the division below from failing.
    if (p.at_bats <= 0) return;

    const PLAYER_PROFILE profile = player.get_rating_profile();
    if (const PARK* park = organisation_park(database, player))
        neutralize_pitching_line(p, park_factors_of(*park), profile);
    // Scales all counts to 550 at-bats; it is computed after the park adjustment, which works on
    // the unscaled line.
    const double f = 550.0 / p.at_bats;
    p.at_bats = 550;
    for (double* count : {&p.home_runs, &p.walks, &p.strikeouts, &p.hit_batsmen, &p.wild_pitches, &p.balks})
        *count = round_to_int(*count * f);
    p.batters_faced = 550 + p.walks + p.hit_batsmen;

    RATING_SET& r = player.ratings.true_ratings;
    // A reference, so the lift on the next line goes straight into the player's ratings and is
    // what short_relief is judged on.
    uint8_t& stamina = r.pitching_ratings_misc.stamina;
    if (starter && stamina <= 50) stamina = static_cast<uint8_t>(110 + random_draw_capped(10));
    const bool short_relief = stamina < 50 || stamina >= 100;
    // Counted before the repertoire below is chosen, so it reflects the pitches he came with.
    const int32_t potential_pitches = count_pitch_types(player.ratings, true);
    // A reliever keeps his pitches from two potential ones on, a starter from three. A player
    // whose position is not pitcher never keeps them.
    const bool keep_pitches =
        player.position == POSITION_PITCHER && potential_pitches > 1 && (!starter || potential_pitches >= 3);
    // Comes before the overall ratings, because their calculation takes the chosen pitches as
    // input.
    choose_pitch_repertoire(player.ratings, profile, r.pitching_ratings_pitches, !keep_pitches, player.role,
                            short_relief, p.strikeouts);
    compute_pitching_ratings_from_stats(p, r.pitching_ratings_pitches, player.ratings, profile,
                                        r.pitching_ratings_overall);
    // His splits follow the new overall ratings, else their blend would give him his old control and movement.
    derive_split_ratings(player.ratings, profile);
    apply_stuff_split(player);
    // His stuff ratio, which the projection does not state, stays his own.
    store_edited_split_ratios(player, true, true);
    // Follows the storing of the ratios, as in the batting row.
    player.apply_split_ratios();

    // From 27 on he has no growth left, so the potential of each pitch is its current rating.
    if (player.age >= 27) {
        r.pitching_ratings_pitches_talent = r.pitching_ratings_pitches;
    } else {
        const int32_t years = 27 - player.age;
        // Uses a strikeout figure raised by 2 percent for each year below 27: at 23 that is a
        // factor of 1.08.
        choose_pitch_repertoire(player.ratings, profile, r.pitching_ratings_pitches_talent, false, 0, false,
                                p.strikeouts * (1 + years * 0.02));
        raise_pitching_potential(r.pitching_ratings_talent.movement, r.pitching_ratings_overall.movement,
                                 player.age, 0.02);
        // Control grows faster than movement: at 23 a current 100 gives 114 here and 108 for
        // movement.
        raise_pitching_potential(r.pitching_ratings_talent.control, r.pitching_ratings_overall.control,
                                 player.age, 0.035);
    }
    // Copied after the raises, so the starting talent equals the finished potential.
    player.ratings.initial_talent.pitching = r.pitching_ratings_talent;
    player.ratings.initial_talent.pitches = r.pitching_ratings_pitches_talent;

    // His batting as a pitcher: his own line of the last season, filled up with the league's when short.
    if (reference.ab > 0) {
        // Fills the totals that batting_stats returns on the next line, so the two calls belong
        // together.
        player.sum_batting_stats(LAST_SEASON, first_league_id, 0, -1, 0);
        const BATTING_STATS own = player.batting_stats();
        // The defaults hold for 100 at-bats or more, where his own line is used without filling.
        int32_t target = 100;
        int32_t mode = RATES_FILL_NONE;
        // Under 10 at-bats his own line says little, so a short target of 20 with the weakening
        // mode is used. From 10 to 49 at-bats the target is 50, and from 50 to 99 it is 100.
        if (own.ab < 10) {
            target = 20;
            mode = RATES_FILL_WEAKEN;
        } else if (own.ab < 100) {
            target = own.ab < 50 ? 50 : 100;
            mode = RATES_FILL_ADJUST;
        }
        batting_line b;
        compute_batting_rates(target, own, mode, true, reference, b);
        set_overall_batting(player, b);
        // As a batter the pitcher gets no room to grow, whatever his age, unlike the players of
        // the batting file.
        r.batting_ratings_talent = r.batting_ratings_overall;
        player.ratings.initial_talent.batting = r.batting_ratings_overall;
    }
    player.show_true_ratings();
    player.compute_values(nullptr, nullptr, false, false);
}

// Games, total chances and assists of fielding lines.
struct FIELDING_COUNT {
    int32_t g = 0;
    int32_t tc = 0;
    int32_t a = 0;
    void add(const BASIC_FIELDING_STATS& line) {
        g += line.g;
        tc += line.tc;
        a += line.a;
    }
};

// A score of 0 gives level 6 and two points of score make one level: 7 gives 9, as 7 / 2 is cut to
// 3. Below -10 the result stays at 1, and above it stops at highest.
int32_t fielding_level(int32_t score, int32_t highest) { return std::clamp(score / 2 + 6, 1, highest); }

}  // namespace projection_import

int32_t projected_speed(int32_t g) {
    struct BAND {
        int32_t below;
        int32_t speed;
    };
    // Read in order and the first limit above g decides, so the limits must rise. For example, g =
    // 28 passes 25, stops at 30 and gives 135 plus the draw.
    static constexpr BAND bands[] = {{3, 10},   {5, 20},   {7, 30},   {9, 40},   {12, 60},
                                     {15, 80},  {18, 100}, {22, 110}, {25, 120}, {30, 135},
                                     {32, 145}, {35, 155}, {40, 165}, {45, 175}, {50, 185},
                                     {55, 195}, {60, 200}, {70, 210}, {80, 220}};
    // Below 2 the draw is smaller as well, so those who never run stay at the bottom.
    if (g < 2) return 5 + random_draw_capped(5);
    for (const BAND& band : bands)
        if (g < band.below) return band.speed + random_draw_capped(10);
    // Reached from g = 80 on.
    return 230 + random_draw_capped(10);
}

int32_t projected_stealing(int32_t g, double share) {
    int32_t stealing = 0;
    // Those who hardly run stay low even with a perfect share: (1 + 0.55) * 20 gives 31.
    if (g <= 3) {
        stealing = static_cast<int32_t>((share + 0.55) * 20);
    } else if (g < 15) {
        // The constant added to the share lets a poor success rate still earn something: with a
        // share of 0 this band gives 60.
        stealing = static_cast<int32_t>((share + 0.55) * 110);
    } else if (g < 30) {
        stealing = static_cast<int32_t>((share + 0.67) * 110);
    } else if (g < 60) {
        // From 30 on the share alone decides: 0.8 gives 176 here and 200 in the band below.
        stealing = round_to_int(share * 220);
    } else {
        stealing = round_to_int(share * 250);
    }
    // Only the last band can pass this limit, where a perfect share would give 250. It also keeps
    // the result within the uint8_t the caller stores.
    return std::min(stealing, 230);
}

void raise_projected_batting_potential(BATTING_RATINGS& potential, const BATTING_RATINGS& overall,
                                       int32_t age) {
    // Replaces every potential, including those that were higher than the current rating.
    if (age >= 27) {
        potential = overall;
        return;
    }
    const int32_t years = 27 - age;
    // A generic lambda, because the ratings need not share one type; the result is cast back to
    // the type of the field it is given.
    const auto raise = [years](auto& rating, auto current, double per_year, bool byte) {
        // Only a potential that the new rating has overtaken is changed, and it is then rebuilt
        // from the current rating.
        if (rating >= current) return;
        // At 24, three years short, a gap of 100 gives 106 and an eye of 100 gives 112. An eye of
        // 240 at 22 would give 288 and is held to 255.
        const int32_t raised = round_to_int(current * (1 + years * per_year));
        rating =
            static_cast<std::remove_reference_t<decltype(rating)>>(byte ? std::min(raised, 255) : raised);
    };
    raise(potential.babip, overall.babip, 0.01, true);
    raise(potential.strikeouts, overall.strikeouts, 0.025, true);
    // Power is the one rating passed without the limit of 255.
    raise(potential.power, overall.power, 0.035, false);
    raise(potential.gap, overall.gap, 0.02, true);
    raise(potential.eye, overall.eye, 0.04, true);
}

void derive_fielding_ratings(PLAYER& player, int32_t score) {
    // Slots 0 to 13 are indexed by the position number of the fielding lines.
    projection_import::FIELDING_COUNT by_position[14];
    projection_import::FIELDING_COUNT total;
    for (int32_t i = 0; i < player.lists().season_fielding_lines.get_count(); ++i) {
        const auto* line = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        // The null test has to come first, as the other two read the line.
        if (line == nullptr || line->year != projection_import::LAST_SEASON || line->split_id > 1) continue;
        // The range test guards the array. A line with another position still counts in the total,
        // and so lowers the shares below.
        if (line->position >= 0 && line->position < 14) by_position[line->position].add(*line);
        total.add(*line);
    }
    // Without games in that season the function changes nothing: position, experience and fielding
    // ratings stay, and the score goes unused.
    if (total.g == 0) return;
    FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    // Starts from defaults, so ratings for positions he no longer plays do not linger.
    f = FIELDING_RATINGS();

    if (player.position != projection_import::POSITION_PITCHER) {
        int32_t best = 0;
        int32_t most = 0;
        for (int32_t position = 2; position <= 9; ++position) {
            const int32_t games = by_position[position].g;
            // On equal games the lower position stays, except that 8 takes the tie: 40 games each
            // at 4 and 8 give 8, and so do 40 each at 8 and 9.
            if (games > most || (position == 8 && games == most && games > 0)) {
                best = position;
                most = games;
            }
        }
        // Stays 0 when he had no games at 2 to 9, and he then keeps his position.
        if (best != 0) player.position = static_cast<uint8_t>(best);
    }
    uint8_t* experience = player.ratings.fielding_experience;
    for (int32_t position = 0; position <= 9; ++position) {
        const double share = static_cast<double>(by_position[position].g) / total.g;
        // A tenth of the games gives 67. The factor 666 reaches 199.8 at a share of 0.3, so the
        // middle part runs smoothly into the flat 200.
        experience[position] = static_cast<uint8_t>(share < 0.05  ? 0
                                                    : share < 0.3 ? round_to_int(666 * share)
                                                                  : 200);
    }
    // His own position always gets the full value, even with few games there. The test keeps the
    // index within the ten slots handled above.
    if (player.position <= 9) experience[player.position] = 200;

    const int32_t level = projection_import::fielding_level(score, 12);
    // The first position in this order with experience above 100, roughly 15 percent of his games,
    // sets the infield ratings; the break stops later ones from being applied over it.
    for (const int32_t position : {6, 5, 4, 3, 1}) {
        if (experience[position] <= 100) continue;
        set_fielding_ratings_for_position(level, position, player);
        break;
    }
    // One game as catcher is enough, with no threshold of experience.
    if (by_position[2].g > 0) set_fielding_ratings_for_position(level, 2, player);

    const int32_t left = by_position[7].g, centre = by_position[8].g, right = by_position[9].g;
    int32_t outfield = 0;
    // Ties go to centre first and then to left, by the order of the tests; the tests for more than
    // 0 leave outfield at 0 when he played none.
    if (centre > 0 && centre >= left && centre >= right) {
        outfield = 8;
    } else if (left > 0 && left >= centre && left >= right) {
        outfield = 7;
    } else if (right > 0 && right >= left && right >= centre) {
        outfield = 9;
    }
    if (outfield != 0) {
        // Centre may reach level 12, the corners 11.
        int32_t outfield_level = projection_import::fielding_level(score, outfield == 8 ? 12 : 11);
        // Few games limit the level to 6: a score of 10 gives 11, but with 15 games just 6.
        if (by_position[outfield].g < 20) outfield_level = std::min(outfield_level, 6);
        set_fielding_ratings_for_position(outfield_level, outfield, player);
    }
    const int32_t chances = by_position[7].tc + by_position[8].tc + by_position[9].tc;
    // With 100 chances or fewer the assists say too little, and the arm stays as the calls above
    // left it. The test also rules out a division by zero.
    if (chances > 100) {
        const int32_t games = left + centre + right;
        // 10 assists in 300 chances give 107 + 40 = 147.
        int32_t arm = std::min(
            250,
            round_to_int(3200.0 * (by_position[7].a + by_position[8].a + by_position[9].a) / chances) + 40);
        // Scales a good arm down when it was shown in few games: 147 with 80 games becomes 147 *
        // 0.7, which is 103.
        if (arm > 100 && games < 100) arm = round_to_int(arm * (0.3 + games / 200.0));
        // Written after the outfield call, so the arm shown by his assists replaces what that call
        // may have set.
        f.outfield_arm = static_cast<uint8_t>(std::max(arm, 40));
    }
    set_fielding_ratings_for_position(1.0, 10, player);
}

bool import_projections(DATABASE& database, std::string* why) {
    std::string problem;
    // Returns false itself, so each failure can be one return statement, and a caller that wants
    // no reason may pass null.
    const auto fail = [&](std::string text) {
        if (why != nullptr) *why = std::move(text);
        return false;
    };
    FOLDER folder;
    if (!folder.set_path("$MYCUSTDATA") || !folder.enter_folder("stats", true)) {
        error_msgbox("DATABASE::import_projections - Could not open stats folder");
        return fail("The stats folder of the custom data cannot be opened.");
    }
    // All four files are in memory before any player is touched. The vectors must outlive the two
    // plans below, which point into their rows.
    std::vector<projection_import::ROW> rows[4];
    for (int32_t i = 0; i < 4; ++i)
        if (!projection_import::read_rows(folder, PROJECTION_FILES[i], rows[i]))
            return fail(std::string("The file ") + PROJECTION_FILES[i].name + " cannot be read in " +
                        folder.get_os_path() + ".");
    // Covers both a missing world and a world with an empty league list.
    LEAGUE* first = database.world != nullptr ? database.world->leagues.get_as<LEAGUE>(0) : nullptr;
    if (first == nullptr) return fail("The world has no league.");

    std::vector<projection_import::USED_ROW> batting;
    std::vector<projection_import::USED_ROW> pitching;
    // Both plans are made before anything is written, so one unreadable row in use stops the whole
    // import with every player unchanged. Files 2 and 3 are the batting pair, 0 and 1 the pitching
    // pair.
    if (!projection_import::plan_rows(database, PROJECTION_FILES[2].name, rows[2],
                                      projection_import::BATTING_COLUMNS, 55, 56, PROJECTION_FILES[3].name,
                                      rows[3], projection_import::BATTING_SECOND_COLUMNS, 24, batting,
                                      problem) ||
        !projection_import::plan_rows(database, PROJECTION_FILES[0].name, rows[0],
                                      projection_import::PITCHING_COLUMNS, 66, 67, PROJECTION_FILES[1].name,
                                      rows[1], projection_import::PITCHING_SECOND_COLUMNS, 1, pitching,
                                      problem))
        return fail(problem);

    // Taken once from the first league, and used for the batting of every pitcher.
    const BATTING_STATS reference = projection_import::reference_line(*first);
    // Batting goes first, so a player found in both files ends with the projection id of his
    // pitching row, and with the batting ratings that row gives when it has at-bats and the league
    // a reference line.
    for (const projection_import::USED_ROW& use : batting)
        projection_import::import_batting_row(database, use);
    for (const projection_import::USED_ROW& use : pitching)
        projection_import::import_pitching_row(database, use, reference, first->league_id);
    return true;
}
