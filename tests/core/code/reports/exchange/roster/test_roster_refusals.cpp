// A field of an imported player or coach line that its kind does not allow refuses the whole file, naming
// the line and the field, and the world stays as it was: the league roster file and the roster editor's
// players.csv and coaches.csv alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../exchange_world.h"
#include "creation/roster_files.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/roster_import.h"
#include "recording_ui.h"

namespace {

using exchange_test::fields_of;
using exchange_test::import_export_path;
using exchange_test::lines_of;
using exchange_test::played_database;
using exchange_test::played_world;

enum class KIND { ROSTER_FILE, PLAYERS_CSV_FILE, COACHES_CSV_FILE };

struct BAD_FIELD {
    KIND file;
    int32_t field;  // 0-based
    const char* text;
    const char* refusal;  // what follows "line N, "
};

const char* const ROSTER_FILE = "bad_rosters.txt";

std::string joined_line(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
    return line;
}

class BadInputRosterFiles : public ::testing::TestWithParam<BAD_FIELD> {
protected:
    void SetUp() override { ASSERT_TRUE(played_world().ready()); }
    std::string path(const char* name) { return import_export_path(database) + "/" + name; }
    // What the world holds as the roster editor's files write it.
    std::string world_text() {
        EXPECT_TRUE(export_db(database));
        return test_support::read_file(path(PLAYERS_CSV)) + test_support::read_file(path(COACHES_CSV));
    }
    DATABASE& database = played_database();
};

TEST_P(BadInputRosterFiles, RefusesTheFileNamingLineAndFieldAndChangesNothing) {
    const BAD_FIELD& bad = GetParam();
    const std::string before = world_text();
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::string coaches = test_support::read_file(path(COACHES_CSV));
    LEAGUE& league = *played_world().top;
    const char* name = bad.file == KIND::ROSTER_FILE        ? ROSTER_FILE
                       : bad.file == KIND::PLAYERS_CSV_FILE ? PLAYERS_CSV
                                                            : COACHES_CSV;
    if (bad.file == KIND::ROSTER_FILE)
        ASSERT_EQ(std::string(export_rosters(database, league, ROSTER_FILE).c_str()).rfind("Export COMPLETED", 0), 0u);
    // The first line that is no comment takes the bad text.
    std::vector<std::string> lines = lines_of(test_support::read_file(path(name)));
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t row = 0;
    while (row < lines.size() && (lines[row].empty() || lines[row][0] == '/')) ++row;
    ASSERT_LT(row, lines.size());
    std::vector<std::string> fields = fields_of(lines[row]);
    ASSERT_LT(static_cast<size_t>(bad.field), fields.size());
    fields[static_cast<size_t>(bad.field)] = bad.text;
    lines[row] = joined_line(fields);
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    ASSERT_TRUE(test_support::write_file(path(name), text));

    const std::string expected = std::string(name) + ": line " + std::to_string(row + 1) + ", " + bad.refusal;
    test_support::RECORDING_UI ui;
    ui.questions_answered = {true, true};
    install_ui_services(&ui);
    if (bad.file == KIND::ROSTER_FILE) {
        const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(std::string(import_rosters(database, league, *folder, ROSTER_FILE).c_str()), "ERROR: " + expected);
    } else {
        std::string why;
        EXPECT_FALSE(import_db(database, &why));
        EXPECT_EQ(why, expected);
    }
    install_ui_services(nullptr);
    EXPECT_TRUE(ui.questions.empty()) << "asked before the file was refused: " << ui.questions.front();
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), players));
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), coaches));
    EXPECT_EQ(world_text(), before);
}

// clang-format off
const BAD_FIELD BAD_FIELDS[] = {
    {KIND::ROSTER_FILE, 16, "tall", "field Height (cm): \"tall\" is not a whole number from 0 to 255"},
    {KIND::ROSTER_FILE, 25, "-2147483648", "field Contact vL: \"-2147483648\" is not a whole number from 0 to 255"},
    {KIND::ROSTER_FILE, 91, "2147483648", "field contract y1: \"2147483648\" is not a whole number from 0 to 2147483647"},
    {KIND::ROSTER_FILE, 2, "-2147483648", "field Team ID: \"-2147483648\" is not a whole number from 0 to 2147483647"},
    {KIND::ROSTER_FILE, 17, "2147483647", "field Weight (kg): \"2147483647\" is not a whole number from 0 to 32767"},
    {KIND::ROSTER_FILE, 63, "251", "field Infield Range: \"251\" is not a whole number from 0 to 250"},
    {KIND::ROSTER_FILE, 10, "0", "field YearOB: \"0\" is not a whole number from 1700 to 3000"},
    {KIND::ROSTER_FILE, 84, "high", "field expected avg: \"high\" is not a number from 0 to 1"},
    {KIND::PLAYERS_CSV_FILE, 16, "tall", "field Height (cm): \"tall\" is not a whole number from 0 to 255"},
    {KIND::PLAYERS_CSV_FILE, 25, "-2147483648", "field Contact vL: \"-2147483648\" is not a whole number from 0 to 255"},
    {KIND::PLAYERS_CSV_FILE, 25, "2147483647", "field Contact vL: \"2147483647\" is not a whole number from 0 to 255"},
    {KIND::PLAYERS_CSV_FILE, 45, "256", "field speed: \"256\" is not a whole number from 0 to 255"},
    {KIND::PLAYERS_CSV_FILE, 10, "0", "field YearOB: \"0\" is not a whole number from 1700 to 3000"},
    {KIND::PLAYERS_CSV_FILE, 10, "99999", "field YearOB: \"99999\" is not a whole number from 1700 to 3000"},
    {KIND::PLAYERS_CSV_FILE, 91, "-500", "field contract y1: \"-500\" is not a whole number from 0 to 2147483647"},
    {KIND::PLAYERS_CSV_FILE, 118, "1.2.3", "field Stuff R/L split: \"1.2.3\" is not a number from 0 to 10"},
    {KIND::COACHES_CSV_FILE, 23, "abc", "field heal_arms: \"abc\" is not a whole number from 0 to 200"},
    {KIND::COACHES_CSV_FILE, 15, "-2147483648", "field Height: \"-2147483648\" is not a whole number from 0 to 255"},
    {KIND::COACHES_CSV_FILE, 34, "2147483647", "field teach_hitting: \"2147483647\" is not a whole number from 0 to 200"},
    {KIND::COACHES_CSV_FILE, 29, "201", "field scout_major: \"201\" is not a whole number from 0 to 200"},
    {KIND::COACHES_CSV_FILE, 9, "0", "field YearOB: \"0\" is not a whole number from 1700 to 3000"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BadInputEveryFile, BadInputRosterFiles, ::testing::ValuesIn(BAD_FIELDS));

}  // namespace

namespace {

// An id far beyond the lists refuses the file (it would make a deleted placeholder for every id skipped); a
// coaches file that adds a coach asks first, naming him, and No changes nothing.
TEST(BadInputRosterEditorIds, AnIdFarBeyondTheListIsRefusedAndANewCoachIsAskedFor) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const auto path = [&](const char* name) { return import_export_path(database) + "/" + name; };
    ASSERT_TRUE(export_db(database));
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::string coaches = test_support::read_file(path(COACHES_CSV));
    const auto with_row = [](const std::string& file, int32_t id) {
        std::vector<std::string> lines = lines_of(file);
        // The last row of a coach who is no owner (an owner's row is passed over), or of a player.
        size_t row = lines.size() - 1;
        while (row > 1 && fields_of(lines[row]).size() > 17 && fields_of(lines[row])[17] == "9") --row;
        std::vector<std::string> fields = fields_of(lines[row]);
        fields[0] = std::to_string(id);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text + joined_line(fields) + "\n";
    };
    const int32_t player_count = database.players.get_count();
    const int32_t coach_count = database.coaches.get_count();
    struct CASE {
        const char* file;
        int32_t id;
        int32_t listed;
    };
    for (const CASE& c : {CASE{PLAYERS_CSV, player_count + 12, player_count}, CASE{COACHES_CSV, coach_count + 2000, coach_count}}) {
        SCOPED_TRACE(c.file);
        const std::string& kept = c.file == std::string(PLAYERS_CSV) ? players : coaches;
        const std::string edited = with_row(kept, c.id);
        ASSERT_TRUE(test_support::write_file(path(c.file), edited));
        const size_t line = static_cast<size_t>(std::count(edited.begin(), edited.end(), '\n'));
        std::string why;
        EXPECT_FALSE(import_db(database, &why));
        EXPECT_EQ(why, std::string(c.file) + ": line " + std::to_string(line) + ": the id " + std::to_string(c.id) +
                           " lies beyond the " + std::to_string(c.listed) + " records and the 1 new rows by more than 10 ids");
        ASSERT_TRUE(test_support::write_file(path(c.file), kept));
    }
    EXPECT_EQ(database.players.get_count(), player_count);
    EXPECT_EQ(database.coaches.get_count(), coach_count);

    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), with_row(coaches, coach_count + 3)));
    test_support::RECORDING_UI ui;
    ui.questions_answered = {false};
    install_ui_services(&ui);
    std::string why;
    EXPECT_FALSE(import_db(database, &why));
    install_ui_services(nullptr);
    EXPECT_EQ(why, IMPORT_DB_CANCELLED);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], "1 new coach will be added (ids " + std::to_string(coach_count + 1) + " to " +
                                   std::to_string(coach_count + 3) +
                                   "), and 2 deleted records for the ids the file skips. Import?");
    EXPECT_EQ(database.coaches.get_count(), coach_count);
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), coaches));
}

}  // namespace
