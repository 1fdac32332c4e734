// The tables of the historical baseball record and reading them in either layout.
#include "creation/historical/historical_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <system_error>

#include "creation/historical/historical_database_file.h"
#include "database/csv_line.h"
#include "database/text_lines.h"
#include "mytools/log_file.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// Heads the log entries for rows that are passed over, and is also handed to the line reader.
constexpr const char* HISTORICAL_LOG_NAME = "HISTORICAL_IMPORTER";

// Describes how one table is found and read. Column numbers throughout this code mean positions in
// the columns list, not positions in a file, whose header may order them differently.
struct TABLE_LAYOUT {
    const char* file;
    // Tried when the first name is not in the folder; null where the table has one name only.
    const char* other_file;
    // A missing optional table counts as read, with no rows, and is never reported as missing.
    bool optional;
    // The season's position in the importer's order, or -1 for a table whose rows belong to no
    // season.
    int32_t year_column;
    // The column names in the importer's order, null-ended; null for a table known by position only.
    const char* const* columns;
};

// The positions are used as plain numbers elsewhere: 1 is the player id, 4 to 6 the birth date, 21
// the weight and 22 the height. A name put in between would shift them all, and the same holds for
// the lists below.
constexpr const char* MASTER_COLUMNS[] = {
    "lahmanID",  "playerID",  "managerID",  "hofID",     "birthYear",  "birthMonth", "birthDay",
    "birthCountry", "birthState", "birthCity", "deathYear", "deathMonth", "deathDay", "deathCountry",
    "deathState", "deathCity", "nameFirst",  "nameLast",  "nameNote",   "nameGiven",  "nameNick",
    "weight",    "height",    "bats",       "throws",    "debut",      "finalGame",  "college",
    "lahman40ID", "lahman45ID", "retroID",  "holtzID",   "bbrefID",    nullptr};
constexpr const char* BATTING_COLUMNS[] = {"playerID", "yearID", "stint", "teamID", "lgID", "G",    "G_batting",
                                           "AB",       "R",      "H",     "2B",     "3B",   "HR",   "RBI",
                                           "SB",       "CS",     "BB",    "SO",     "IBB",  "HBP",  "SH",
                                           "SF",       "GIDP",   nullptr};
constexpr const char* PITCHING_COLUMNS[] = {"playerID", "yearID", "stint", "teamID", "lgID", "W",   "L",
                                            "G",        "GS",     "CG",    "SHO",    "SV",   "IPouts", "H",
                                            "ER",       "HR",     "BB",    "SO",     "BAOpp", "ERA", "IBB",
                                            "WP",       "HBP",    "BK",    "BFP",    "GF",   "R",   "SH",
                                            "SF",       "GIDP",   nullptr};
constexpr const char* FIELDING_COLUMNS[] = {"playerID", "yearID", "stint", "teamID", "lgID", "POS", "G",
                                            "GS",       "InnOuts", "PO",   "A",      "E",    "DP",  "PB",
                                            "WP",       "SB",     "CS",    "ZR",     nullptr};
constexpr const char* FIELDING_OF_COLUMNS[] = {"playerID", "yearID", "stint", "Glf", "Gcf", "Grf", nullptr};
constexpr const char* ALLSTAR_COLUMNS[] = {"playerID", "yearID", "lgID", nullptr};
// The season comes third here, which is why the layout gives this table year column 2.
constexpr const char* AWARDS_COLUMNS[] = {"playerID", "awardID", "yearID", "lgID", "tie", "notes", nullptr};
constexpr const char* HALL_OF_FAME_COLUMNS[] = {"hofID", "yearid", "votedBy", "ballots",  "needed",
                                                "votes", "inducted", "category", nullptr};
// The club's name is column 40 and its two park factors are 43 and 44. With 48 names this is the
// longest list, matching the size of the value array in historical_row_rule.
constexpr const char* TEAMS_COLUMNS[] = {
    "yearID", "lgID",  "teamID", "franchID", "divID",    "Rank",  "G",      "Ghome", "W",      "L",
    "DivWin", "WCWin", "LgWin",  "WSWin",    "R",        "AB",    "H",      "2B",    "3B",     "HR",
    "BB",     "SO",    "SB",     "CS",       "HBP",      "SF",    "RA",     "ER",    "ERA",    "CG",
    "SHO",    "SV",    "IPouts", "HA",       "HRA",      "BBA",   "SOA",    "E",     "DP",     "FP",
    "name",   "park",  "attendance", "BPF",  "PPF",      "teamIDBR", "teamIDlahman45", "teamIDretro", nullptr};
constexpr const char* SERIES_POST_COLUMNS[] = {"yearID", "round",  "teamIDwinner", "lgIDwinner", "teamIDloser",
                                               "lgIDloser", "wins", "losses",       "ties",       nullptr};

// The table value itself is the index, so the entries must stand in the order of the
// HISTORICAL_TABLE values. A swapped pair would read one table with the other's files and columns.
constexpr TABLE_LAYOUT LAYOUTS[HISTORICAL_TABLE_COUNT] = {
    {"HallOfFame.csv", nullptr, false, 1, HALL_OF_FAME_COLUMNS},
    {"Allstar.csv", "AllstarFull.csv", false, 1, ALLSTAR_COLUMNS},
    {"AwardsPlayers.csv", nullptr, false, 2, AWARDS_COLUMNS},
    {"Batting.csv", nullptr, false, 1, BATTING_COLUMNS},
    {"Pitching.csv", nullptr, false, 1, PITCHING_COLUMNS},
    {"FieldingOF.csv", nullptr, false, 1, FIELDING_OF_COLUMNS},
    {"Fielding.csv", nullptr, false, 1, FIELDING_COLUMNS},
    {"Master.csv", "People.csv", false, -1, MASTER_COLUMNS},
    {"Batting2.csv", nullptr, true, 1, nullptr},
    {"Pitching2.csv", nullptr, true, 1, nullptr},
    {"FieldingOF2.csv", nullptr, true, 1, nullptr},
    {"Fielding2.csv", nullptr, true, 1, nullptr},
    {"UniNumbers.csv", nullptr, true, 1, nullptr},
    {"Teams.csv", nullptr, false, 0, TEAMS_COLUMNS},
    {"SeriesPost.csv", nullptr, false, 0, SERIES_POST_COLUMNS},
};

// Compares without regard to case and over the full length: "yearid" equals "yearID", but "H" does
// not equal "HR". The casts keep characters above 127 from reaching tolower as negative numbers.
bool same_name(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

// The header's field for a column, allowing the names today's releases give a few of them.
int32_t find_column(HISTORICAL_TABLE table, const std::vector<std::string>& header, const char* name) {
    // The first matching field wins. Only the Hall of Fame table has a second name for a column,
    // playerID for hofID, and a column found under neither gives -1.
    for (size_t i = 0; i < header.size(); ++i)
        if (same_name(header[i], name)) return static_cast<int32_t>(i);
    if (table == HISTORICAL_HALL_OF_FAME && same_name(std::string(name), "hofID")) {
        for (size_t i = 0; i < header.size(); ++i)
            if (same_name(header[i], "playerID")) return static_cast<int32_t>(i);
    }
    return -1;
}

// Only the start of the text is judged: spaces, one sign, then a digit. A whole line such as
// "1950,AL" therefore passes, which the quick season test in read_file_lines relies on.
bool holds_number(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
}

// A table of player rows whose first column is the player id in both layouts.
bool player_id_first(HISTORICAL_TABLE table) {
    // A table without column names gives false, so its rows are not filtered by id. The null test
    // has to come before columns[0] is read.
    const char* const* columns = LAYOUTS[table].columns;
    return table != HISTORICAL_MASTER && table != HISTORICAL_HALL_OF_FAME && columns != nullptr &&
           std::string(columns[0]) == "playerID";
}

}  // namespace

// An index outside the row gives an empty text, so a short row reads as if its last fields were
// blank. The result refers into the row and holds only until the row changes.
const std::string& historical_field(const HISTORICAL_ROW& row, int32_t index) {
    static const std::string empty;
    return index >= 0 && static_cast<size_t>(index) < row.size() ? row[static_cast<size_t>(index)] : empty;
}

// Text that does not begin with a number counts as 0, and so does an empty or absent field.
// Callers that must tell these from a real 0 look at the field itself.
int32_t historical_int(const HISTORICAL_ROW& row, int32_t index) {
    return static_cast<int32_t>(std::atoi(historical_field(row, index).c_str()));
}

namespace {

// A count of a row: empty (none, 0), or a whole number from 0 to high. value is what it holds.
bool read_count(const std::string& text, int64_t high, int64_t& value) {
    // Set before anything else, so a blank field leaves 0 and not the value of an earlier call.
    value = 0;
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    size_t end = text.size();
    while (end > at && text[end - 1] == ' ') --end;
    if (at == end) return true;
    for (size_t i = at; i < end; ++i) {
        // A sign, a decimal point or a space between digits is refused here, so "-1" and "3.5" are
        // no counts.
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
        // Growth stops once the limit is passed, so a long run of digits cannot overflow. With a
        // limit of 255, "99999" goes 9, 99, 999 and stays there, which is still too high and is
        // refused.
        if (value <= high) value = value * 10 + (text[i] - '0');
    }
    return value <= high;
}

// The columns of a table's counts (in the importer's order) and the most each line field holds.
struct COUNT_COLUMN {
    // Also the index into the value array of historical_row_rule, so it must stay below 48.
    int32_t column;
    int64_t high;
};
constexpr int64_t BYTE_COUNT = 255;
// The outs limit below follows from this: 32767 * 3 + 2 = 98303.
constexpr int64_t SHORT_COUNT = 32767;
// The outs of a pitching or fielding line: whole innings in 16 bits, and the outs of the unfinished one.
constexpr int64_t OUTS_COUNT = SHORT_COUNT * 3 + 2;

// Column 6, G_batting, is not in the list, so its text is not checked.
constexpr COUNT_COLUMN BATTING_COUNTS[] = {
    {5, SHORT_COUNT},  {7, SHORT_COUNT},  {8, SHORT_COUNT},  {9, SHORT_COUNT},  {10, BYTE_COUNT}, {11, BYTE_COUNT},
    {12, BYTE_COUNT},  {13, SHORT_COUNT}, {14, SHORT_COUNT}, {15, BYTE_COUNT},  {16, SHORT_COUNT}, {17, SHORT_COUNT},
    {18, BYTE_COUNT},  {19, BYTE_COUNT},  {20, BYTE_COUNT},  {21, BYTE_COUNT},  {22, BYTE_COUNT}};
// Columns 18 and 19 are left out because they are averages with a decimal point, which read_count
// would refuse.
constexpr COUNT_COLUMN PITCHING_COUNTS[] = {
    {5, BYTE_COUNT},   {6, BYTE_COUNT},   {7, BYTE_COUNT},   {8, BYTE_COUNT},   {9, BYTE_COUNT},   {10, BYTE_COUNT},
    {11, BYTE_COUNT},  {12, OUTS_COUNT},  {13, SHORT_COUNT}, {14, SHORT_COUNT}, {15, BYTE_COUNT},  {16, SHORT_COUNT},
    {17, SHORT_COUNT}, {20, BYTE_COUNT},  {21, BYTE_COUNT},  {22, BYTE_COUNT},  {23, BYTE_COUNT},  {24, SHORT_COUNT},
    {25, BYTE_COUNT},  {26, SHORT_COUNT}, {27, BYTE_COUNT},  {28, BYTE_COUNT},  {29, BYTE_COUNT}};
// The columns after passed balls, 14 to 17, are not checked.
constexpr COUNT_COLUMN FIELDING_COUNTS[] = {{6, SHORT_COUNT},  {7, SHORT_COUNT},  {8, OUTS_COUNT},  {9, SHORT_COUNT},
                                            {10, SHORT_COUNT}, {11, SHORT_COUNT}, {12, SHORT_COUNT}, {13, SHORT_COUNT}};
constexpr COUNT_COLUMN FIELDING_OF_COUNTS[] = {{3, SHORT_COUNT}, {4, SHORT_COUNT}, {5, SHORT_COUNT}};

// The body of a player of the record: no player stood below 3 feet or above 8, or weighed below 50 pounds or
// above 500 (the shortest and the lightest, 43 inches and 65 pounds, lie inside).
constexpr int64_t SHORTEST_INCHES = 36;
constexpr int64_t TALLEST_INCHES = 96;
constexpr int64_t LIGHTEST_POUNDS = 50;
constexpr int64_t HEAVIEST_POUNDS = 500;
// The record's first season is 1871, and no player of it was older than 100.
constexpr int64_t EARLIEST_BIRTH_YEAR = 1871 - 100;
// A club's batting and pitching park factors, in percent of a neutral park: the record's lie from 60 to 141; a
// park that halved or doubled every figure stood nowhere.
constexpr int64_t LOWEST_PARK_FACTOR = 50;
constexpr int64_t HIGHEST_PARK_FACTOR = 200;

}  // namespace

// Returns an empty text for a usable row, otherwise the first broken rule, worded to follow the
// file and line number in the log. Each case reads its counts first, because the comparisons after
// them work on the numbers stored in value.
std::string historical_row_rule(HISTORICAL_TABLE table, const HISTORICAL_ROW& row) {
    // The second set's tables keep the first set's columns.
    const HISTORICAL_TABLE layout = table == HISTORICAL_BATTING2     ? HISTORICAL_BATTING
                                    : table == HISTORICAL_PITCHING2  ? HISTORICAL_PITCHING
                                    : table == HISTORICAL_FIELDING2  ? HISTORICAL_FIELDING
                                    : table == HISTORICAL_FIELDING_OF2 ? HISTORICAL_FIELDING_OF
                                                                     : table;
    // The names come from the mapped layout because the second set's own entries have a null list,
    // and a broken rule would then index a null pointer.
    const char* const* names = LAYOUTS[layout].columns;
    const auto field = [&](int32_t column, const std::string& rule) {
        return std::string("field ") + names[column] + ": \"" + historical_field(row, column) + "\" " + rule;
    };
    // Filled by column number; a column that is blank or not read stays 0.
    int64_t value[48] = {};
    // Stops at the first bad column, so the columns after it keep 0 in value. The caller must
    // return the message before it compares anything.
    const auto counts = [&](const COUNT_COLUMN* columns, size_t count) -> std::string {
        for (size_t i = 0; i < count; ++i) {
            const COUNT_COLUMN& c = columns[i];
            if (!read_count(historical_field(row, c.column), c.high, value[c.column]))
                return field(c.column, "is not a count from 0 to " + std::to_string(c.high));
        }
        return "";
    };
    // For 5 hits in 4 at-bats this gives: field H: "5" is more than the line's AB (4).
    const auto more = [&](int32_t column, int64_t bound, const std::string& what) {
        return field(column, "is more than the line's " + what + " (" + std::to_string(bound) + ")");
    };
    switch (layout) {
    case HISTORICAL_MASTER: {
        // These limits are only wide enough to read the numbers; the real bounds are tested one by
        // one below. A 0 or a blank means unknown and passes each of those tests.
        const COUNT_COLUMN date[] = {{4, 9999}, {5, 99}, {6, 99}, {21, 99999}, {22, 99999}};
        if (std::string rule = counts(date, std::size(date)); !rule.empty()) return rule;
        const int64_t month = value[5];
        const int64_t day = value[6];
        // The earliest year comes to 1771, so 1771 passes and 1770 is refused.
        if (value[4] != 0 && value[4] < EARLIEST_BIRTH_YEAR)
            return field(4, "is not the birth year of a player of the record (" + std::to_string(EARLIEST_BIRTH_YEAR) +
                                " or later)");
        if (month > 12) return field(5, "is not a month");
        // A day past the end of its month (April 31) is taken as the month's last; no month has more than 31.
        if (day > 31) return field(6, "is not a day of a month");
        if (value[22] != 0 && (value[22] < SHORTEST_INCHES || value[22] > TALLEST_INCHES))
            return field(22, "is not a player's height in inches (" + std::to_string(SHORTEST_INCHES) + " to " +
                                 std::to_string(TALLEST_INCHES) + ")");
        if (value[21] != 0 && (value[21] < LIGHTEST_POUNDS || value[21] > HEAVIEST_POUNDS))
            return field(21, "is not a player's weight in pounds (" + std::to_string(LIGHTEST_POUNDS) + " to " +
                                 std::to_string(HEAVIEST_POUNDS) + ")");
        return "";
    }
    case HISTORICAL_BATTING: {
        if (std::string rule = counts(BATTING_COUNTS, std::size(BATTING_COUNTS)); !rule.empty()) return rule;
        if (value[9] > value[7]) return more(9, value[7], "AB");
        if (value[12] > value[9]) return more(12, value[9], "H");
        // Doubles, triples and home runs are each a hit, so their sum cannot exceed the hits: 5, 1
        // and 5 in a line of 10 hits make 11 and are refused.
        if (value[10] + value[11] + value[12] > value[9])
            return field(10, "with the line's 3B and HR is more extra-base hits than its H (" + std::to_string(value[9]) + ")");
        // A strikeout is an at-bat without a hit.
        if (value[17] > value[7] - value[9]) return more(17, value[7] - value[9], "AB less its H");
        // Intentional walks are part of the walks, so they cannot outnumber them.
        if (value[18] > value[16]) return more(18, value[16], "BB");
        return "";
    }
    case HISTORICAL_PITCHING: {
        if (std::string rule = counts(PITCHING_COUNTS, std::size(PITCHING_COUNTS)); !rule.empty()) return rule;
        if (value[8] > value[7]) return more(8, value[7], "G");
        // A pitcher gets at most one decision a game: 10 wins and 6 losses need at least 16 games.
        if (value[5] + value[6] > value[7])
            return field(6, "with the line's W is more decisions than its G (" + std::to_string(value[7]) + ")");
        if (value[9] > value[8]) return more(9, value[8], "GS");
        // Earned runs are compared only when the runs are given. A blank would otherwise read as 0
        // and refuse each line that has earned runs, while a written 0 does count.
        if (value[14] > value[26] && !historical_field(row, 26).empty()) return more(14, value[26], "R");
        if (value[15] > value[13]) return more(15, value[13], "H");
        if (value[20] > value[16]) return more(20, value[16], "BB");
        // Batters faced of 0 means the figure was not recorded, so this test and the next are
        // skipped.
        if (value[24] != 0 && value[17] > value[24]) return more(17, value[24], "BFP");
        // The at-bats against are the batters faced less the walks and hit batsmen: never fewer than none.
        if (value[24] != 0 && value[16] + value[20] + value[22] > value[24])
            return field(16, "with the line's IBB and HBP is more than its BFP (" + std::to_string(value[24]) + ")");
        return "";
    }
    case HISTORICAL_FIELDING: {
        // The record's positions; any other text would make a designated hitter's line.
        static const char* const POSITIONS[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF", "DH"};
        const std::string& position = historical_field(row, 5);
        // The comparison is exact: "ss" or a position with a space beside it is refused.
        if (std::find(std::begin(POSITIONS), std::end(POSITIONS), position) == std::end(POSITIONS))
            return field(5, "is not a position (P, C, 1B, 2B, 3B, SS, LF, CF, RF, OF or DH)");
        if (std::string rule = counts(FIELDING_COUNTS, std::size(FIELDING_COUNTS)); !rule.empty()) return rule;
        if (value[7] > value[6]) return more(7, value[6], "G");
        return "";
    }
    case HISTORICAL_FIELDING_OF: return counts(FIELDING_OF_COUNTS, std::size(FIELDING_OF_COUNTS));
    case HISTORICAL_TEAMS: {
        // The park factors a club's park and its players' neutralised lines are made of.
        const COUNT_COLUMN factors[] = {{43, 9999}, {44, 9999}};
        if (std::string rule = counts(factors, std::size(factors)); !rule.empty()) return rule;
        for (const COUNT_COLUMN& c : factors) {
            // A blank factor passes, but a written 0 is refused because it lies below 50.
            if (!historical_field(row, c.column).empty() &&
                (value[c.column] < LOWEST_PARK_FACTOR || value[c.column] > HIGHEST_PARK_FACTOR))
                return field(c.column, "is not a park factor (" + std::to_string(LOWEST_PARK_FACTOR) + " to " +
                                           std::to_string(HIGHEST_PARK_FACTOR) + ")");
        }
        return "";
    }
    // The other tables have no rule, so their rows all count as usable.
    default: return "";
    }
}

const char* historical_table_file(HISTORICAL_TABLE table) { return LAYOUTS[table].file; }
// Null for a table with one file name, so callers have to test it before use.
const char* historical_table_other_file(HISTORICAL_TABLE table) { return LAYOUTS[table].other_file; }
bool historical_table_is_optional(HISTORICAL_TABLE table) { return LAYOUTS[table].optional; }
int32_t historical_year_column(HISTORICAL_TABLE table) { return LAYOUTS[table].year_column; }

// The splitter takes a writable, null-ended buffer, so the line is copied and the caller's text
// stays as it was. The row is resized to the line's own field count, which may be less than the
// table's columns.
void split_historical_line(const std::string& line, HISTORICAL_ROW& fields) {
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    CSV_FIELDS split;
    split_csv_line(split, buffer.data());
    fields.resize(static_cast<size_t>(split.get_count()));
    for (int32_t i = 0; i < split.get_count(); ++i)
        fields[static_cast<size_t>(i)] = get_field_string(split, i).c_str();
}

bool historical_folder_exists(const FOLDER& folder) {
    std::error_code error;
    const std::string path = folder.get_os_path();
    // The error code form makes a path that cannot be examined count as no folder instead of
    // throwing an exception.
    return !path.empty() && std::filesystem::is_directory(path, error);
}

namespace {

// The tables an import reads: the clubs always, with players the players, their statistics, honours and the
// Hall of Fame, with the complete history the postseason series.
bool table_needed(int32_t t, bool with_players, bool with_history) {
    // Optional tables are ruled out first. After that the postseason series depends on the history
    // alone, the clubs are needed in each case, and the rest depend on the players.
    if (LAYOUTS[t].optional) return false;
    return t == HISTORICAL_SERIES_POST ? with_history : t == HISTORICAL_TEAMS || with_players;
}

// The name the help and the missing list give a table: today's name first where the record changed it.
std::string help_name(int32_t t) {
    const TABLE_LAYOUT& layout = LAYOUTS[t];
    // Only the All-Star table goes by its second name here. The result must match the spellings in
    // ORDER below, or the name sorts to the end of the help.
    return layout.other_file != nullptr && t == HISTORICAL_ALLSTAR ? layout.other_file : layout.file;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    // Gives "A", "A and B" or "A, B and C". The test for the first name comes before the test for
    // the last, so a single name gets no "and".
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

}  // namespace

std::vector<std::string> needed_historical_tables(bool with_players, bool with_history) {
    std::vector<std::string> names;
    for (int32_t t = 0; t < HISTORICAL_TABLE_COUNT; ++t)
        if (table_needed(t, with_players, with_history)) names.push_back(help_name(t));
    return names;
}

std::string historical_data_help() {
    // Every table an import may read, in one sentence that the import options dialog shows in three rows.
    std::vector<std::string> names = needed_historical_tables(true, true);
    // The players' tables first, as a user gathers them, then the clubs' and the series'.
    static const char* const ORDER[] = {"Master.csv",     "Batting.csv",     "Pitching.csv",
                                        "Fielding.csv",   "FieldingOF.csv",  "AllstarFull.csv",
                                        "AwardsPlayers.csv", "HallOfFame.csv", "Teams.csv", "SeriesPost.csv"};
    const auto rank = [](const std::string& name) {
        const auto found = std::find(std::begin(ORDER), std::end(ORDER), name);
        // A name that is not in ORDER gets the rank 10, one past the last, and the stable sort
        // keeps such names in their table order at the end.
        return static_cast<int32_t>(found - std::begin(ORDER));
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    // The second name is added only after the sort, because rank looks for the bare file name.
    for (std::string& name : names)
        if (name == LAYOUTS[HISTORICAL_MASTER].file) name += std::string(" (or ") + LAYOUTS[HISTORICAL_MASTER].other_file + ")";
    return "Place the Baseball Databank's tables " + joined(names) + " in the historical data folder.";
}

std::vector<std::string> missing_historical_tables(const FOLDER& folder, bool with_players, bool with_history) {
    std::vector<std::string> missing;
    const bool exists = historical_folder_exists(folder);
    // The converted database file stands in for all the tables, so nothing is missing once it
    // opens.
    if (exists && open_historical_database(folder) != nullptr) return missing;
    for (int32_t t = 0; t < HISTORICAL_TABLE_COUNT; ++t) {
        if (!table_needed(t, with_players, with_history)) continue;
        const TABLE_LAYOUT& layout = LAYOUTS[t];
        // Without the folder no file is looked for, and each needed table is listed as missing.
        const bool found = exists && (folder.file_exists(layout.file) ||
                                      (layout.other_file != nullptr && folder.file_exists(layout.other_file)));
        if (!found) missing.push_back(help_name(t));
    }
    return missing;
}

// Entry c of the result is the place in the file of the importer's column c, or -1 when the header
// lacks it. An All-Star header of "yearID,playerID" gives 1, 0, -1. An empty result means that the
// line is no header or that the table has no column names.
std::vector<int32_t> historical_header_map(HISTORICAL_TABLE table, const std::vector<std::string>& header) {
    const char* const* columns = LAYOUTS[table].columns;
    std::vector<int32_t> map;
    if (columns == nullptr) return map;
    // A header names the table's key columns; a data line never does.
    int32_t named = 0;
    for (int32_t c = 0; columns[c] != nullptr; ++c) {
        const int32_t at = find_column(table, header, columns[c]);
        map.push_back(at);
        if (at >= 0) ++named;
    }
    // One match could be chance, so two are asked for. Clearing the map tells read_file_lines to
    // treat the line as data in the importer's own order.
    if (named < 2) map.clear();
    return map;
}

namespace {

// The rows of the table's own file with the line of each (1-based).
HISTORICAL_READ read_file_lines(const FOLDER& folder, HISTORICAL_TABLE table,
                                const std::function<void(HISTORICAL_ROW&, int32_t)>& on_row,
                                const std::function<bool(int32_t)>& year_wanted,
                                const std::function<bool(const std::string&)>& id_wanted);

}  // namespace

// Takes the rows from the converted file when there is one and from the table's text file
// otherwise. Either way on_row sees only rows that pass historical_row_rule.
HISTORICAL_READ read_historical_table(const FOLDER& folder, HISTORICAL_TABLE table,
                                      const std::function<void(HISTORICAL_ROW&)>& on_row,
                                      const std::function<bool(int32_t)>& year_wanted,
                                      const std::function<bool(const std::string&)>& id_wanted) {
    bool damaged = false;
    const HISTORICAL_DATABASE* converted = open_historical_database(folder, &damaged);
    // A damaged converted file ends the read; the text files are not used in its place.
    if (damaged) return HISTORICAL_READ_DAMAGED;
    // A row that holds what no player or season can is named in the log and passed over.
    const auto usable = [&](const HISTORICAL_ROW& row, int32_t line) {
        const std::string rule = historical_row_rule(table, row);
        if (rule.empty()) return true;
        add_to_log_file(HISTORICAL_LOG_NAME,
                        (std::string(LAYOUTS[table].file) + ": line " + std::to_string(line) + ", " + rule +
                         "; the line is not imported")
                            .c_str(),
                        true);
        return false;
    };
    if (converted == nullptr)
        return read_file_lines(
            folder, table,
            [&](HISTORICAL_ROW& row, int32_t line) {
                if (usable(row, line)) on_row(row);
            },
            year_wanted, id_wanted);
    const int32_t year_column = LAYOUTS[table].year_column;
    // The id filter applies only where column 0 holds the player id. For other tables it is
    // ignored, and on_row has to sort the rows itself.
    const bool by_id = id_wanted && player_id_first(table);
    HISTORICAL_ROW row;
    // The converted file keeps each table's lines in order: the n-th record of a table is its file's n-th line.
    int32_t line = 0;
    for (int32_t index : converted->by_kind[table]) {
        // Counted before the filters, so that the number in the log stays the record's place in
        // the table and not its place among the wanted rows.
        ++line;
        const HISTORICAL_DB_ENTRY& entry = converted->entries[static_cast<size_t>(index)];
        // Tested on the entry itself, so the fields of an unwanted player are never copied.
        if (by_id && !id_wanted(entry.field(0))) continue;
        // The same row object serves each record. All its fields are written again, so whatever
        // on_row did to it does not carry over.
        row.resize(static_cast<size_t>(entry.field_count));
        for (int32_t f = 0; f < entry.field_count; ++f) row[static_cast<size_t>(f)] = entry.field(f);
        if (year_wanted && year_column >= 0 && !year_wanted(historical_int(row, year_column))) continue;
        if (usable(row, line)) on_row(row);
    }
    return HISTORICAL_READ_OK;
}

// Reads the text files even when a converted file exists, and hands on the rows without
// historical_row_rule: the caller gets values that nobody has checked or logged.
HISTORICAL_READ read_historical_table_from_files(const FOLDER& folder, HISTORICAL_TABLE table,
                                                 const std::function<void(HISTORICAL_ROW&)>& on_row,
                                                 const std::function<bool(int32_t)>& year_wanted,
                                                 const std::function<bool(const std::string&)>& id_wanted) {
    return read_file_lines(
        folder, table, [&](HISTORICAL_ROW& row, int32_t) { on_row(row); }, year_wanted, id_wanted);
}

namespace {

// Brings each line into the importer's column order before on_row sees it, whether or not the file
// has a header. The filters on the raw line only save time by skipping the split.
HISTORICAL_READ read_file_lines(const FOLDER& folder, HISTORICAL_TABLE table,
                                const std::function<void(HISTORICAL_ROW&, int32_t)>& on_row,
                                const std::function<bool(int32_t)>& year_wanted,
                                const std::function<bool(const std::string&)>& id_wanted) {
    const TABLE_LAYOUT& layout = LAYOUTS[table];
    std::unique_ptr<TEXT_FILE> file(TEXT_FILE::open(folder, layout.file, TEXT_FILE::MODE_READ));
    // The second name is tried only when the first does not open, so a folder with both files uses
    // the first.
    if (!file && layout.other_file != nullptr)
        file.reset(TEXT_FILE::open(folder, layout.other_file, TEXT_FILE::MODE_READ));
    if (!file) return layout.optional ? HISTORICAL_READ_OK : HISTORICAL_READ_MISSING;

    std::string line;
    bool too_long = false;
    bool first = true;
    bool named = false;
    bool trailing_letter = true;
    bool year_first = false;
    bool id_first = false;
    std::vector<int32_t> map;
    HISTORICAL_ROW fields;
    HISTORICAL_ROW row;
    int32_t line_number = 0;
    while (read_whole_line(*file, line, too_long, HISTORICAL_LOG_NAME)) {
        // Blank, overlong and unwanted lines count too, so the number in the log is the line's
        // place in the file.
        ++line_number;
        if (too_long) continue;
        // Takes off the carriage return of a file with Windows line ends, which would otherwise
        // stick to the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The season in the first field is read without splitting the line.
        if (!first && year_wanted && year_first && holds_number(line) && !year_wanted(text_to_int(line))) continue;
        // So is the player id in the first field.
        if (!first && id_first && !id_wanted(line.substr(0, line.find(',')))) continue;
        // A row whose season is not the first field gets here even if year_wanted would refuse it,
        // so on_row must test the season itself for such tables.
        split_historical_line(line, fields);
        if (first) {
            first = false;
            map = historical_header_map(table, fields);
            named = !map.empty();
            // The letter is expected when there is no header or when the header does not name
            // playerID. A header with playerID holds plain ids, and cutting them would damage
            // them.
            trailing_letter = !named || find_column(table, fields, "playerID") < 0;
            // With a header the file's own order decides, without one the importer's. Both quick
            // tests wait for this, which is why they skip the first line.
            year_first = layout.year_column >= 0 &&
                         (named ? map[static_cast<size_t>(layout.year_column)] == 0 : layout.year_column == 0);
            id_first = id_wanted && player_id_first(table) && (!named || map[0] == 0);
            // Only a recognised header is consumed. Any other first line goes on below as data.
            if (named) continue;
        }
        if (named) {
            // The row starts blank at full width, so a column the file lacks, or one past the end
            // of a short line, reads as empty.
            row.assign(map.size(), std::string());
            for (size_t c = 0; c < map.size(); ++c)
                if (map[c] >= 0 && static_cast<size_t>(map[c]) < fields.size())
                    row[c].swap(fields[static_cast<size_t>(map[c])]);
        } else {
            row.swap(fields);
        }
        // Drops lines without a season. This also catches a header that was not recognised, as in
        // the second set's tables, which have no column names to match.
        if (layout.year_column >= 0 && !holds_number(historical_field(row, layout.year_column))) continue;
        // The master table has no season to test, so an unrecognised header is known by the word
        // in its id column.
        if (layout.year_column < 0 && !named && same_name(historical_field(row, 1), "playerID")) continue;
        // The older layout's Hall of Fame id carries a letter after the player id.
        if (table == HISTORICAL_HALL_OF_FAME && trailing_letter && !row.empty() && !row[0].empty()) row[0].pop_back();
        on_row(row, line_number);
    }
    return HISTORICAL_READ_OK;
}

}  // namespace
