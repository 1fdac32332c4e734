// A field of an imported player or coach line that its kind does not allow refuses the whole file, naming
// the line and the field, and the world stays as it was: the league roster file and the roster editor's
// players.csv and coaches.csv alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../exchange_world.h"
#include "creation/roster_files.h"
#include "database/import_line_fields.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/roster_import.h"
#include "recording_ui.h"
#include "zirk/text_encoding.h"

namespace {

using exchange_test::fields_of;
using exchange_test::import_export_path;
using exchange_test::lines_of;
using exchange_test::played_database;
using exchange_test::played_world;

// Picks which exported file a case edits and which importer then reads it. ROSTER_FILE goes
// through export_rosters and import_rosters, whose result is a text, with "ERROR: " before a
// refusal. The two CSV kinds go through export_db, which writes both files at once, and import_db,
// which answers with a bool and puts the reason into a string.
enum class KIND { ROSTER_FILE, PLAYERS_CSV_FILE, COACHES_CSV_FILE };

// One row of BAD_FIELDS makes one run of the parameterised test. The row is laid over a real
// exported line, so fields it does not set keep the values of the person who happens to stand
// first in the file. A case that depends on another field of the line must therefore set that one
// too, through more.
struct BAD_FIELD {
    KIND file;
    // The test checks this index against the length of the line before use. The indexes in more
    // are used as they stand, so they too must lie inside the exported line.
    int32_t field;  // 0-based
    // Goes into the line unquoted, so a comma in it would shift the fields behind it.
    const char* text;
    // What follows "line N, " (or "line N" when it begins with ":"); {first} stands for the earliest birth year
    // of the world, {year} for its current year, {minimum} for the top league's minimum salary, and in the texts
    // too {young} for the birth year of a child of five and {grown} for that of a man of 27 on the world's date.
    const char* refusal;
    // Further fields the case sets (a date is three).
    std::vector<std::pair<int32_t, const char*>> more = {};
};

// The search goes on behind the inserted text, so a by that contains mark is not replaced again
// and the loop ends. The mark must not be empty, because an empty string is found at every
// position.
std::string replaced(std::string text, const std::string& mark, const std::string& by) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

// Shares its name with KIND::ROSTER_FILE without a clash, since KIND is a scoped enum. The tests
// do not put this file back as they do the CSV files: export_rosters writes it anew before each
// case that edits it.
const char* const ROSTER_FILE = "bad_rosters.txt";

// Joins with bare commas and adds no quotes or escapes: "7", "" and "x" give "7,,x". The shape
// tests rely on this to bring a lone quote, a line break or a NUL into a line unchanged.
std::string joined_line(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
    return line;
}

// Builds no world of its own: it holds a reference to what played_database() gives, so a test has
// to leave both the database and the CSV files as it found them.
class BadInputRosterFiles : public ::testing::TestWithParam<BAD_FIELD> {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body. The database member is
    // bound earlier, when the fixture is constructed.
    void SetUp() override { ASSERT_TRUE(played_world().ready()); }
    std::string path(const char* name) { return import_export_path(database) + "/" + name; }
    // What the world holds as the roster editor's files write it.
    std::string world_text() {
        // The export writes over both CSV files, so an edited file is lost once this runs. The
        // check is an EXPECT because the ASSERT macros return without a value and cannot stand in
        // a function that returns a string.
        EXPECT_TRUE(export_db(database));
        return test_support::read_file(path(PLAYERS_CSV)) + test_support::read_file(path(COACHES_CSV));
    }
    DATABASE& database = played_database();
};

TEST_P(BadInputRosterFiles, RefusesTheFileNamingLineAndFieldAndChangesNothing) {
    const BAD_FIELD& bad = GetParam();
    // Has to come first: this call writes the two CSV files that the next lines keep as the
    // unspoiled copies.
    const std::string before = world_text();
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::string coaches = test_support::read_file(path(COACHES_CSV));
    LEAGUE& league = *played_world().top;
    const char* name = bad.file == KIND::ROSTER_FILE        ? ROSTER_FILE
                       : bad.file == KIND::PLAYERS_CSV_FILE ? PLAYERS_CSV
                                                            : COACHES_CSV;
    // rfind with position 0 looks at the start of the text alone, so this asks whether the result
    // begins with "Export COMPLETED" and leaves open what follows.
    if (bad.file == KIND::ROSTER_FILE)
        ASSERT_EQ(std::string(export_rosters(database, league, ROSTER_FILE).c_str()).rfind("Export COMPLETED", 0), 0u);
    // The first line that is no comment takes the bad text.
    std::vector<std::string> lines = lines_of(test_support::read_file(path(name)));
    // A carriage return left on a line would become part of its last field, and would be doubled
    // when the lines are written back with "\r\n".
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t row = 0;
    while (row < lines.size() && (lines[row].empty() || lines[row][0] == '/')) ++row;
    ASSERT_LT(row, lines.size());
    std::vector<std::string> fields = fields_of(lines[row]);
    ASSERT_LT(static_cast<size_t>(bad.field), fields.size());
    // The table cannot hold fixed years for cases that depend on a person's age, so they are
    // worked out from the date the world has reached.
    const int32_t year = database.world->current_date.year;
    // In a world at 2005, {young} becomes 2000 and {grown} 1978. The age cases also set the
    // birthday to 1 January, so the person is exactly 5 or 27 on whatever day of the year the
    // world stands. The service messages fit 27: 27 - 15 + 1 is their 13 years, and 13 times 366
    // their 4758 days.
    const auto years_made = [&](std::string text) {
        text = replaced(text, "{young}", std::to_string(year - 5));
        return replaced(text, "{grown}", std::to_string(year - 27));
    };
    fields[static_cast<size_t>(bad.field)] = years_made(bad.text);
    // Set after the main field, so an entry here with the same index would win. The texts take the
    // same year marks as the main one.
    for (const auto& [field, text] : bad.more) fields[static_cast<size_t>(field)] = years_made(text);
    lines[row] = joined_line(fields);
    std::string text;
    // Written with "\r\n" for the CSV kinds as well as for the roster file, so the importers meet
    // this line end in all three files.
    for (const std::string& line : lines) text += line + "\r\n";
    ASSERT_TRUE(test_support::write_file(path(name), text));

    // The earliest birth year counts back from the earlier of the first season and the current
    // year. With a first season of 1950 and a current year of 2000 it is 1950 less
    // PERSON_OLDEST_AGE.
    std::string refusal = replaced(years_made(bad.refusal), "{first}", std::to_string(std::min(world_first_season(database), year) - PERSON_OLDEST_AGE));
    refusal = replaced(refusal, "{year}", std::to_string(year));
    // The amount is formatted by the database itself, so the table needs no knowledge of the
    // world's currency or number format.
    refusal = replaced(refusal, "{minimum}", database.get_money_string(database.get_top_league()->rules_minimum_salary).c_str());
    const std::string expected =
        std::string(name) + ": line " + std::to_string(row + 1) + (refusal[0] == ':' ? "" : ", ") + refusal;
    test_support::RECORDING_UI ui;
    // The answers are yes, so an import that asked instead of refusing would be told to go ahead,
    // and the checks on the message, the questions and the world below would show it.
    ui.questions_answered = {true, true};
    install_ui_services(&ui);
    if (bad.file == KIND::ROSTER_FILE) {
        const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        ASSERT_NE(folder, nullptr);
        // import_rosters reports through its returned text, so one comparison covers both that it
        // failed and why.
        EXPECT_EQ(std::string(import_rosters(database, league, *folder, ROSTER_FILE).c_str()), "ERROR: " + expected);
    } else {
        std::string why;
        // import_db reports in two parts, and its reason carries no "ERROR: " in front.
        EXPECT_FALSE(import_db(database, &why));
        EXPECT_EQ(why, expected);
    }
    install_ui_services(nullptr);
    // The text after << is evaluated only when the check fails, that is when there is at least one
    // question, so front() is not called on an empty list.
    EXPECT_TRUE(ui.questions.empty()) << "asked before the file was refused: " << ui.questions.front();
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), players));
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), coaches));
    // world_text() exports again before it reads, so what is compared comes from the database and
    // not from the two files just put back.
    EXPECT_EQ(world_text(), before);
}

// clang-format off
const BAD_FIELD BAD_FIELDS[] = {
    {KIND::ROSTER_FILE, 16, "tall", "field Height (cm): \"tall\" is not a whole number from 0 to 255"},
    {KIND::ROSTER_FILE, 25, "-2147483648", "field Contact vL: \"-2147483648\" is not a whole number from 0 to 255"},
    {KIND::ROSTER_FILE, 91, "2147483648", "field contract y1: \"2147483648\" is not a whole number from 0 to 2147483647"},
    {KIND::ROSTER_FILE, 2, "-2147483648", "field Team ID: \"-2147483648\" is not a whole number from 0 to 2147483647"},
    {KIND::ROSTER_FILE, 17, "2147483647", "field Weight (lb): \"2147483647\" is not a whole number from 0 to 32767"},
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
    // Ids that name nothing of the world, dates and bodies that cannot be, money below the league's minimum
    // salary, a rating the player cannot hold.
    {KIND::ROSTER_FILE, 0, "0", ": the player id \"0\" names no player of the world"},
    {KIND::ROSTER_FILE, 2, "99999", "field Team ID: \"99999\" names no team of the world"},
    {KIND::ROSTER_FILE, 11, "99999", "field NationalityID: \"99999\" names no nation of the world"},
    {KIND::ROSTER_FILE, 13, "99999", "field CityID: \"99999\" names no city of the line's nation"},
    {KIND::ROSTER_FILE, 8, "31", "field DayOB: \"31\" is not a day of February 1990", {{9, "2"}, {10, "1990"}}},
    {KIND::ROSTER_FILE, 10, "2999", "field YearOB: \"2999\" is not a birth year from {first} to the world's {year}"},
    {KIND::ROSTER_FILE, 16, "0", "field Height (cm): \"0\" is not a person's height in centimetres (120 to 230)"},
    {KIND::ROSTER_FILE, 17, "0", "field Weight (lb): \"0\" is not a person's weight in pounds (80 to 450)"},
    {KIND::ROSTER_FILE, 91, "1000", "field contract y1: \"1000\" is below the league's minimum salary of {minimum}"},
    {KIND::ROSTER_FILE, 26, "0", "field Gap vL: \"0\" cannot be held: the player would hold 1"},
    {KIND::PLAYERS_CSV_FILE, 0, "0", ": the id 0 names no player (ids start at 1)"},
    {KIND::PLAYERS_CSV_FILE, 0, "-1", ": the id -1 names no player (ids start at 1)"},
    {KIND::PLAYERS_CSV_FILE, 2, "99999", "field Team ID: \"99999\" names no team of the world"},
    {KIND::PLAYERS_CSV_FILE, 11, "99999", "field NationalityID: \"99999\" names no nation of the world"},
    {KIND::PLAYERS_CSV_FILE, 9, "2", "field DayOB: \"31\" is not a day of February 1990", {{8, "31"}, {10, "1990"}}},
    {KIND::PLAYERS_CSV_FILE, 10, "2999", "field YearOB: \"2999\" is not a birth year from {first} to the world's {year}"},
    {KIND::PLAYERS_CSV_FILE, 16, "0", "field Height (cm): \"0\" is not a person's height in centimetres (120 to 230)"},
    {KIND::PLAYERS_CSV_FILE, 17, "0", "field Weight (lb): \"0\" is not a person's weight in pounds (80 to 450)"},
    {KIND::COACHES_CSV_FILE, 0, "0", ": the id 0 names no coach (ids start at 1)"},
    {KIND::COACHES_CSV_FILE, 2, "99999", "field Team ID: \"99999\" names no team of the world"},
    {KIND::COACHES_CSV_FILE, 12, "99999", "field CityID: \"99999\" names no city of the line's nation"},
    {KIND::COACHES_CSV_FILE, 7, "30", "field DayOB: \"30\" is not a day of February 1960", {{8, "2"}, {9, "1960"}}},
    {KIND::COACHES_CSV_FILE, 9, "2999", "field YearOB: \"2999\" is not a birth year from {first} to the world's {year}"},
    {KIND::COACHES_CSV_FILE, 15, "0", "field Height: \"0\" is not a person's height in centimetres (120 to 230)"},
    // A salary after the 0 or the empty salary that ends a contract or an extension.
    {KIND::ROSTER_FILE, 92, "900000", "field contract y2: \"900000\" follows the end of the contract at contract y1 "
     "(a 0 or an empty salary ends it)", {{91, "0"}}},
    {KIND::ROSTER_FILE, 103, "900000", "field extension y3: \"900000\" follows the end of the contract at extension "
     "y2 (a 0 or an empty salary ends it)", {{101, "900000"}, {102, ""}}},
    {KIND::PLAYERS_CSV_FILE, 92, "900000", "field contract y2: \"900000\" follows the end of the contract at "
     "contract y1 (a 0 or an empty salary ends it)", {{91, "0"}}},
    {KIND::PLAYERS_CSV_FILE, 92, "900000", "field contract y2: \"900000\" follows the end of the contract at "
     "contract y1 (a 0 or an empty salary ends it)", {{91, ""}}},
    // Values a field's type allows that its record cannot hold or its reader would change or drop.
    {KIND::ROSTER_FILE, 18, "0", "field Bats: \"0\" is no side a batter bats from (1 right, 2 left, 3 switch)"},
    {KIND::PLAYERS_CSV_FILE, 19, "0", "field Throws: \"0\" is no hand a player throws with (1 right, 2 left)"},
    {KIND::ROSTER_FILE, 18, "4", "field Bats: \"4\" is not a whole number from 0 to 3"},
    {KIND::ROSTER_FILE, 20, "0", "field Position: \"0\" is no position (1 pitcher to 10 designated hitter, 11 to 13 "
     "a pitcher's role)"},
    {KIND::PLAYERS_CSV_FILE, 20, "0", "field Position: \"0\" is no position (1 pitcher to 10 designated hitter, 11 "
     "to 13 a pitcher's role)"},
    {KIND::PLAYERS_CSV_FILE, 15, "32767", "field facial_type: \"32767\" is not a whole number from 0 to 6"},
    {KIND::ROSTER_FILE, 121, "256", "field Slider: \"256\" is not a whole number from 0 to 255"},
    {KIND::PLAYERS_CSV_FILE, 121, "250", "field Slider: \"250\" is not a whole number from 0 to 5"},
    {KIND::COACHES_CSV_FILE, 18, "255", "field Job: \"255\" is not a whole number from 0 to 12"},
    {KIND::COACHES_CSV_FILE, 17, "255", "field Preferred Position: \"255\" is not a whole number from 0 to 9"},
    {KIND::COACHES_CSV_FILE, 37, "255", "field contract years: \"255\" is not a whole number from 0 to 10"},
    {KIND::COACHES_CSV_FILE, 18, "0", "field Job: \"0\" gives the coach no staff job of team 1 (1 General Manager to "
                                      "6 Scouting Director, 7 to 11 a scout, 12 Team Trainer)", {{2, "1"}}},
    // Values inside their fields' ranges that no person or season of the world can have.
    {KIND::ROSTER_FILE, 10, "{young}", "field YearOB: \"{young}\" makes a person of 5 on the world's date; the "
     "world's people are at least 15", {{8, "1"}, {9, "1"}}},
    {KIND::COACHES_CSV_FILE, 9, "{young}", "field YearOB: \"{young}\" makes a person of 5 on the world's date; the "
     "world's people are at least 15", {{7, "1"}, {8, "1"}}},
    {KIND::PLAYERS_CSV_FILE, 8, "0", "field DayOB: \"0\" is not a day of May 1990", {{9, "5"}, {10, "1990"}}},
    {KIND::ROSTER_FILE, 21, "32767", "field ML Service: \"32767\" is more days of service than the 13 years since "
     "the player was 15 hold (4758)", {{8, "1"}, {9, "1"}, {10, "{grown}"}}},
    {KIND::PLAYERS_CSV_FILE, 23, "255", "field pro years: \"255\" is more than the 13 years since the player was 15",
     {{8, "1"}, {9, "1"}, {10, "{grown}"}}},
    {KIND::ROSTER_FILE, 83, "10000", "field expected ab: \"10000\" is not a whole number from 1 to 1000"},
    {KIND::ROSTER_FILE, 89, "50", "field expected k: \"50\" is more than the 0 outs the line's expected ab and avg "
     "leave", {{81, "1"}, {83, "550"}, {84, "1.000"}, {85, "0"}, {86, "0"}, {87, "0"}}},
    {KIND::PLAYERS_CSV_FILE, 87, "40", "field expected hr: \"40\" gives more extra-base hits than the 28 hits of the "
     "line's expected ab and avg", {{20, "3"}, {81, "1"}, {83, "550"}, {84, ".050"}, {85, "0"}, {86, "0"}}},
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
    // Appends a copy of an existing row under another id, so that all its other fields hold values
    // the export itself wrote and the id is what the importer has to judge. The same test for "9"
    // in field 17 serves both files: in players.csv that field is the weight, which must be 80 to
    // 450, so it passes over no player.
    const auto with_row = [](const std::string& file, int32_t id) {
        std::vector<std::string> lines = lines_of(file);
        // The last row of a coach who is no owner (an owner's row is passed over), or of a player.
        size_t row = lines.size() - 1;
        while (row > 1 && fields_of(lines[row]).size() > 17 && fields_of(lines[row])[17] == "9") --row;
        std::vector<std::string> fields = fields_of(lines[row]);
        fields[0] = std::to_string(id);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        // The new row goes to the very end with its own line end, which the count of the expected
        // line below relies on.
        return text + joined_line(fields) + "\n";
    };
    // Taken before any import, as the ids of the cases and the expected messages are built from
    // these counts.
    const int32_t player_count = database.players.get_count();
    const int32_t coach_count = database.coaches.get_count();
    struct CASE {
        const char* file;
        int32_t id;
        int32_t listed;
    };
    // The message allows for the records, the new rows and 10 ids more. With 500 players and one
    // new row that reaches 500 + 1 + 10 = 511, so 512, the count plus 12, is the first id refused.
    // The coach's id lies far beyond the same limit.
    for (const CASE& c : {CASE{PLAYERS_CSV, player_count + 12, player_count}, CASE{COACHES_CSV, coach_count + 2000, coach_count}}) {
        SCOPED_TRACE(c.file);
        // Compared as a std::string, since two const char pointers would be compared by address
        // and not by their text.
        const std::string& kept = c.file == std::string(PLAYERS_CSV) ? players : coaches;
        const std::string edited = with_row(kept, c.id);
        ASSERT_TRUE(test_support::write_file(path(c.file), edited));
        // Each line of the edited text ends in one line feed and the new row is the last, so the
        // number of line feeds is that row's line: 501 lines and the added one give 502.
        const size_t line = static_cast<size_t>(std::count(edited.begin(), edited.end(), '\n'));
        std::string why;
        EXPECT_FALSE(import_db(database, &why));
        EXPECT_EQ(why, std::string(c.file) + ": line " + std::to_string(line) + ": the id " + std::to_string(c.id) +
                           " lies beyond the " + std::to_string(c.listed) + " records and the 1 new rows by more than 10 ids");
        // Put back inside the loop, because the next case edits the other file, and a players.csv
        // still holding the bad id could be refused in its place.
        ASSERT_TRUE(test_support::write_file(path(c.file), kept));
    }
    // A refused id must leave no record behind, neither the new one nor placeholders for the ids
    // before it.
    EXPECT_EQ(database.players.get_count(), player_count);
    EXPECT_EQ(database.coaches.get_count(), coach_count);

    // Three beyond the count is inside the limit, so this time the importer asks instead of
    // refusing. With 40 coaches the row has id 43: the question names ids 41 to 43, of which 43 is
    // the new coach and 41 and 42 would be the 2 deleted records.
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), with_row(coaches, coach_count + 3)));
    test_support::RECORDING_UI ui;
    // The one answer is No, which has to end the import.
    ui.questions_answered = {false};
    install_ui_services(&ui);
    std::string why;
    EXPECT_FALSE(import_db(database, &why));
    // Taken out before the checks below, since a failed ASSERT returns at once and ui, a local,
    // would be gone while still installed.
    install_ui_services(nullptr);
    // This text tells an import the user stopped from one refused for a fault in the file, as
    // import_db returns false for both.
    EXPECT_EQ(why, IMPORT_DB_CANCELLED);
    // Fatal, because the next check reads the first question.
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], "1 new coach will be added (ids " + std::to_string(coach_count + 1) + " to " +
                                   std::to_string(coach_count + 3) +
                                   "), and 2 deleted records for the ids the file skips. Import?");
    // The count also shows that the two skipped ids got no deleted records.
    EXPECT_EQ(database.coaches.get_count(), coach_count);
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), coaches));
}

// A coach row that hires its coach into a staff place another coach holds, whom no earlier line takes
// elsewhere, is refused by line and field (he would lose his own place and get none).
TEST(BadInputRosterEditorStaff, AStaffPlaceAnotherCoachKeepsIsRefused) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const auto path = [&](const char* name) { return import_export_path(database) + "/" + name; };
    ASSERT_TRUE(export_db(database));
    // Both files are kept: players.csv is not edited here, but the comparison at the end covers
    // the two together.
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::string coaches = test_support::read_file(path(COACHES_CSV));
    std::vector<std::string> lines = lines_of(coaches);
    // The first coach of a club in a staff job, and the last coach of another row who is no owner.
    size_t held = 0;
    // Starts at 1, so 0 can stand for "none found" in held, both in the loop's condition and in
    // the check further down.
    for (size_t i = 1; i < lines.size() && held == 0; ++i) {
        const std::vector<std::string> fields = fields_of(lines[i]);
        // Field 2 is the team and field 18 the job, and a 0 in either means the coach holds no
        // staff place. The size check comes first because the others read up to field 18.
        if (fields.size() > 18 && fields[17] != "9" && fields[2] != "0" && fields[18] != "0") held = i;
    }
    // Searches upwards from the end, and must pass over the held row itself: a coach moved into
    // his own place would be no conflict.
    size_t moving = lines.size() - 1;
    while (moving > 1 && (moving == held || fields_of(lines[moving])[17] == "9")) --moving;
    // Without a coach in a staff place there is nothing to collide with, so the test stops here
    // instead of copying fields from row 0.
    ASSERT_NE(held, 0u);
    const std::vector<std::string> holder = fields_of(lines[held]);
    std::vector<std::string> fields = fields_of(lines[moving]);
    // Team and job together name the staff place, so both are copied. The moving coach keeps his
    // own id, and the holder's row stays as exported, so no line of the file moves the holder
    // away.
    fields[2] = holder[2];
    fields[18] = holder[18];
    lines[moving] = joined_line(fields);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), text));
    // Ids start at 1 and the list at 0, so coach 1 stands at index 0. The record is needed for the
    // full name that the message quotes.
    const COACH& kept = *database.coaches.get_as<COACH>(std::stoi(holder[0]) - 1);
    std::string why;
    EXPECT_FALSE(import_db(database, &why));
    // The refusal points at the job field of the row that moves in, not at the holder's row, and
    // names the holder by name and id so that the user can find him.
    EXPECT_EQ(why, std::string(COACHES_CSV) + ": line " + std::to_string(moving + 1) + ", field Job: \"" + holder[18] +
                       "\" names the staff place of team " + holder[2] + " that " + kept.get_full_name(false).c_str() +
                       " (coach " + holder[0] + ") holds, whom no earlier line takes elsewhere");
    ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), coaches));
    // Exported again after the file is put back, so that the comparison reads the state of the
    // database and not the restored text.
    ASSERT_TRUE(export_db(database));
    EXPECT_EQ(test_support::read_file(path(PLAYERS_CSV)) + test_support::read_file(path(COACHES_CSV)),
              players + coaches);
}

}  // namespace

namespace {

// The file as a whole: a file saved with a byte-order mark and CR alone ending its lines is read as written
// (an unchanged export changes nothing), and so is the line after a blank one; one whose fields another
// separator divides, one that names a player twice, and a roster file of comments alone are refused by line,
// with the world unchanged.
TEST(BadInputRosterFileShapes, AFileIsReadAsWrittenOrRefusedNamingItsLine) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    LEAGUE& league = *played_world().top;
    const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    const auto path = [&](const char* name) { return import_export_path(database) + "/" + name; };
    // Besides giving the text to compare, this puts freshly exported CSV files on disk, which the
    // loop below takes as the starting point of its next case.
    const auto world_text = [&] {
        EXPECT_TRUE(export_db(database));
        return test_support::read_file(path(PLAYERS_CSV)) + test_support::read_file(path(COACHES_CSV));
    };
    const auto replace_all = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    // The first player line, and its number.
    const auto first_player_line = [](const std::string& text, size_t& number) {
        // Gives the line without its carriage return, so that it can be taken apart and joined
        // again, and sets number on the way. In a text with no player line it gives an empty
        // string, with number one past the last line.
        const std::vector<std::string> lines = lines_of(text);
        for (number = 0; number < lines.size(); ++number)
            if (!lines[number].empty() && lines[number][0] != '/') break;
        std::string line = number < lines.size() ? lines[number] : "";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // From the 0-based index to the 1-based number that the messages use.
        ++number;
        return line;
    };
    // One shape of a file. The functions make and refusal are std::function because many of the
    // lambdas capture the local helpers by reference, so the cases must not outlive this test
    // body.
    struct CASE {
        const char* name;
        bool roster_file;  // else players.csv
        // The file made from the export; number is the first player line's number, lines the file's lines.
        std::function<std::string(const std::string& text, const std::string& first, size_t number)> make;
        // Gives what follows the file's name in the message, so the same text serves the roster
        // file, where "ERROR: " stands in front, and the CSV file.
        std::function<std::string(const std::string& first, size_t number, size_t lines)> refusal;  // "" accepted
    };
    // For the shapes that must be accepted: the empty text turns the checks below round, to expect
    // a finished import.
    const auto none = [](const std::string&, size_t, size_t) { return std::string(); };
    // The text with its line number (1-based) replaced by line (the line end kept).
    const auto with_line = [](const std::string& text, size_t number, const std::string& line) {
        size_t start = 0;
        for (size_t n = 1; n < number; ++n) start = text.find('\n', start) + 1;
        size_t end = text.find('\n', start);
        if (end > start && text[end - 1] == '\r') --end;
        return text.substr(0, start) + line + text.substr(end);
    };
    // The first player line with its last name replaced.
    const auto with_last_name = [&](const std::string& text, const std::string& first, size_t number,
                                    const std::string& name) {
        // Field 4 is the last name. The name goes in without quotes, so a case that wants them
        // brings its own.
        std::vector<std::string> fields = fields_of(first);
        fields[4] = name;
        return with_line(text, number, joined_line(fields));
    };
    // The text as UTF-16 (little-endian) after its mark.
    const auto utf16 = [](const std::string& text) {
        std::string out = "\xFF\xFE";
        for (const char c : text) {
            // The exported bytes are Windows-1252 text, so they are translated and not just
            // widened: the euro sign, byte 0x80, becomes 0x20AC and is written as AC 20. The cast
            // to uint8_t matters because char may be signed and bytes from 0x80 up would turn
            // negative.
            const uint32_t code = cp1252_to_unicode(static_cast<uint8_t>(c));
            // Low byte first, as the mark FF FE announces. Two bytes are enough, since the
            // characters of Windows-1252 all lie below 0x10000.
            out += static_cast<char>(code & 0xFF);
            out += static_cast<char>(code >> 8);
        }
        return out;
    };
    // Makes a refusal function for rules that depend on nothing but the line number. The returned
    // lambda copies the pointer and not the text, so rule must point to something that lasts, as
    // the string literals used here do.
    const auto at_line = [](const char* rule) {
        return [rule](const std::string&, size_t number, size_t) { return ": line " + std::to_string(number) + ": " + rule; };
    };
    const char* const nul = "it holds a NUL character (byte 0), which no text line holds (save the file as text)";
    const char* const open_quote =
        "a double quote opens a field that the line does not close (a line break inside double quotes splits a line)";
    // Most shapes come in pairs, one for the roster file and one for players.csv, because the two
    // importers word some refusals differently and the exports end their lines differently: the
    // first pair replaces "\r\n" in the one and "\n" in the other.
    const std::vector<CASE> cases = {
        {"a mark and CR alone", true,
         [&](const std::string& text, const std::string&, size_t) { return "\xEF\xBB\xBF" + replace_all(text, "\r\n", "\r"); },
         none},
        {"a mark and CR alone", false,
         [&](const std::string& text, const std::string&, size_t) { return "\xEF\xBB\xBF" + replace_all(text, "\n", "\r"); },
         none},
        {"semicolons", true, [&](const std::string& text, const std::string&, size_t) { return replace_all(text, ",", ";"); },
         [](const std::string&, size_t number, size_t) {
             // Without commas the whole line would be one field. The message names the separator
             // it found, and the line is the first player line, not the comments above it.
             return ": line " + std::to_string(number) +
                    ": its fields are separated by \";\", not by commas (save the file as comma-separated text)";
         }},
        {"semicolons", false, [&](const std::string& text, const std::string&, size_t) { return replace_all(text, ",", ";"); },
         [](const std::string&, size_t number, size_t) {
             return ": line " + std::to_string(number) +
                    ": its fields are separated by \";\", not by commas (save the file as comma-separated text)";
         }},
        {"a player twice", true, [](const std::string& text, const std::string& first, size_t) { return text + first + "\r\n"; },
         [](const std::string& first, size_t number, size_t lines) {
             return ": line " + std::to_string(lines + 1) + ": the player id " + fields_of(first)[0] +
                    " is named again (first on line " + std::to_string(number) + ")";
         }},
        {"a player twice", false, [](const std::string& text, const std::string& first, size_t) { return text + first + "\n"; },
         [](const std::string& first, size_t number, size_t lines) {
             return ": line " + std::to_string(lines + 1) + ": the id " + fields_of(first)[0] +
                    " is given again (first on line " + std::to_string(number) + ")";
         }},
        // A blank line ends no file: the line after it is read, and names a player again.
        {"a player twice after a blank line", true,
         [](const std::string& text, const std::string& first, size_t) { return text + "\r\n" + first + "\r\n"; },
         [](const std::string& first, size_t number, size_t lines) {
             return ": line " + std::to_string(lines + 2) + ": the player id " + fields_of(first)[0] +
                    " is named again (first on line " + std::to_string(number) + ")";
         }},
        {"comments alone", true, [](const std::string&, const std::string&, size_t) { return std::string("// nothing\r\n\r\n"); },
         [](const std::string&, size_t, size_t) { return std::string(": the file holds no player line"); }},
        // Each shape of a line is named by its own cause: a UTF-16 file is read as written.
        {"UTF-16 text", true, [&](const std::string& text, const std::string&, size_t) { return utf16(text); }, none},
        {"UTF-16 text", false, [&](const std::string& text, const std::string&, size_t) { return utf16(text); }, none},
        {"a NUL", true,
         [&](const std::string& text, const std::string& first, size_t number) {
             // The length 5 is given because the constructor from a plain literal would stop at
             // the NUL and make the name "Sm".
             return with_last_name(text, first, number, std::string("Sm\0th", 5));
         },
         at_line(nul)},
        {"a NUL", false,
         [&](const std::string& text, const std::string& first, size_t number) {
             return with_last_name(text, first, number, std::string("Sm\0th", 5));
         },
         at_line(nul)},
        {"a line break inside quotes", true,
         [&](const std::string& text, const std::string& first, size_t number) {
             // The line break cuts the player's line in two. The refusal is expected at the first
             // half, where the quote opens, and not at the second half, which would merely look
             // too short.
             return with_last_name(text, first, number, "\"Smith\r\nJones\"");
         },
         at_line(open_quote)},
        {"a line break inside quotes", false,
         [&](const std::string& text, const std::string& first, size_t number) {
             return with_last_name(text, first, number, "\"Smith\nJones\"");
         },
         at_line(open_quote)},
        {"an extra field", false,
         [&](const std::string& text, const std::string& first, size_t number) {
             std::vector<std::string> fields = fields_of(first);
             // Put in before the closing "eol", so that the line still ends as the format wants
             // and its length is what is wrong: 147 values and "eol" are 148 fields, and one more
             // makes 149.
             fields.insert(fields.end() - 1, "0");
             return with_line(text, number, joined_line(fields));
         },
         at_line("it holds 149 fields, more than the export's 147 and \"eol\"")},
        {"an extra field", true,
         [&](const std::string& text, const std::string& first, size_t number) {
             std::vector<std::string> fields = fields_of(first);
             // The roster file has 144 values and "eol", 145 fields, so the extra one makes 146.
             fields.insert(fields.end() - 1, "0");
             return with_line(text, number, joined_line(fields));
         },
         at_line("it holds 146 fields, not the 144 values and \"eol\" of the format")},
    };
    // Runs before the loop and before players.csv is read, so the first case too starts from a
    // fresh export.
    const std::string before = world_text();
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.roster_file ? " in the roster file" : " in players.csv"));
        const char* name = c.roster_file ? ROSTER_FILE : PLAYERS_CSV;
        if (c.roster_file) ASSERT_EQ(std::string(export_rosters(database, league, ROSTER_FILE).c_str()).rfind("Export COMPLETED", 0), 0u);
        // Read before the edited text is written over it, since make, first and the line count all
        // have to come from the unspoiled file.
        const std::string exported = test_support::read_file(path(name));
        size_t number = 0;
        const std::string first = first_player_line(exported, number);
        // Counts the lines of the export, not of the changed text, which is why the refusals for
        // appended lines add 1 or 2 themselves.
        const size_t lines = lines_of(exported).size();
        ASSERT_TRUE(test_support::write_file(path(name), c.make(exported, first, number)));
        const std::string refusal = c.refusal(first, number, lines);
        test_support::RECORDING_UI ui;
        install_ui_services(&ui);
        if (c.roster_file) {
            EXPECT_EQ(std::string(import_rosters(database, league, *folder, ROSTER_FILE).c_str()),
                      refusal.empty() ? std::string("Import COMPLETE!") : "ERROR: " + std::string(name) + refusal);
        } else {
            std::string why;
            // Success is expected exactly when the case has no refusal. The reason is printed if
            // the two disagree, which shows why a file that should be read was refused.
            EXPECT_EQ(import_db(database, &why), refusal.empty()) << why;
            if (!refusal.empty()) EXPECT_EQ(why, std::string(name) + refusal);
        }
        install_ui_services(nullptr);
        // Holds for accepted files as well: an unchanged export gives the importer nothing to ask
        // about, whatever its encoding or line ends.
        EXPECT_EQ(ui.questions, std::vector<std::string>{});
        ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), players));
        // For an accepted file this is the real proof that it was read as written: a misread
        // letter or a shifted field would show up in the new export.
        EXPECT_EQ(world_text(), before);
    }
}

// A salary above the league's cash maximum is asked about, naming the player and the amount, in each of the
// three files, and so is a club's coach paid below the league's minimum salary; No changes nothing.
TEST(BadInputRosterFileSalaries, AnAmountAboveTheCashMaximumIsAskedAboutAndNoChangesNothing) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    LEAGUE& league = *played_world().top;
    const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    ASSERT_NE(folder, nullptr);
    const auto path = [&](const char* name) { return import_export_path(database) + "/" + name; };
    const auto world_text = [&] {
        EXPECT_TRUE(export_db(database));
        return test_support::read_file(path(PLAYERS_CSV)) + test_support::read_file(path(COACHES_CSV));
    };
    const std::string before = world_text();
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::string coaches = test_support::read_file(path(COACHES_CSV));
    const std::string maximum = database.get_money_string(league.rules_cash_maximum).c_str();
    // The largest 32-bit signed value is also the upper end of the range that the contract salary
    // allows in the refusal table. It therefore passes the check for a whole number and reaches
    // the question about the cash maximum.
    const std::string amount = database.get_money_string(2147483647).c_str();
    const std::string minimum = database.get_money_string(league.rules_minimum_salary).c_str();
    const std::string above = " of " + amount + " lies above the league's cash maximum of " + maximum + ".";
    // The member told is the part of the question behind the person's name and the label, as in
    // "contract y1 of ... lies above the league's cash maximum of ...".
    struct CASE {
        KIND file;
        int32_t field;
        const char* label;
        const char* value;
        std::string told;
    };
    // The last case differs from the treatment of players: a player's salary below the minimum
    // refuses the file, as the refusal table shows, while a coach's is asked about.
    for (const CASE& c : {CASE{KIND::ROSTER_FILE, 91, "contract y1", "2147483647", above},
                          CASE{KIND::PLAYERS_CSV_FILE, 91, "contract y1", "2147483647", above},
                          CASE{KIND::COACHES_CSV_FILE, 36, "contract salary", "2147483647", above},
                          // A club's coach paid less than the league pays a player at least.
                          CASE{KIND::COACHES_CSV_FILE, 36, "contract salary", "1",
                               " of " + std::string(database.get_money_string(1).c_str()) +
                                   " lies below the league's minimum salary of " + minimum + "."}}) {
        SCOPED_TRACE(c.label);
        const char* name = c.file == KIND::ROSTER_FILE ? ROSTER_FILE : c.file == KIND::PLAYERS_CSV_FILE ? PLAYERS_CSV : COACHES_CSV;
        if (c.file == KIND::ROSTER_FILE) export_rosters(database, league, ROSTER_FILE);
        std::vector<std::string> lines = lines_of(test_support::read_file(path(name)));
        // The first line of a person with a club (not an owner).
        size_t row = 0;
        for (; row < lines.size(); ++row) {
            if (lines[row].empty() || lines[row][0] == '/') continue;
            const std::vector<std::string> fields = fields_of(lines[row]);
            // A team of "0" means no club, and those rows are passed over because the question
            // concerns a club's league. Field 17 is tested for "9" in coaches.csv alone, where it
            // marks an owner.
            if (fields.size() > 17 && fields[2] != "0" && (c.file != KIND::COACHES_CSV_FILE || fields[17] != "9")) break;
        }
        ASSERT_LT(row, lines.size());
        // Needed for the edited line alone, as it is taken apart and joined again. The other lines
        // are written back as they were read.
        if (!lines[row].empty() && lines[row].back() == '\r') lines[row].pop_back();
        std::vector<std::string> fields = fields_of(lines[row]);
        // First name, then last name, as the question writes them. The fields stand the other way
        // round in the file.
        const std::string person = fields[5] + " " + fields[4];
        fields[static_cast<size_t>(c.field)] = c.value;
        lines[row] = joined_line(fields);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        ASSERT_TRUE(test_support::write_file(path(name), text));
        test_support::RECORDING_UI ui;
        ui.questions_answered = {false};
        install_ui_services(&ui);
        if (c.file == KIND::ROSTER_FILE) {
            // The roster importer has its own text for a No, which is neither an "ERROR: " nor the
            // finished import.
            EXPECT_EQ(std::string(import_rosters(database, league, *folder, ROSTER_FILE).c_str()), ROSTER_IMPORT_CANCELLED);
        } else {
            std::string why;
            EXPECT_FALSE(import_db(database, &why));
            EXPECT_EQ(why, IMPORT_DB_CANCELLED);
        }
        install_ui_services(nullptr);
        ASSERT_EQ(ui.questions.size(), 1u);
        // Searched for and not compared whole, because the question may say more than this
        // sentence. The pieces join without a gap, since told begins with its own space.
        EXPECT_NE(ui.questions[0].find(person + "'s " + c.label + c.told), std::string::npos)
            << ui.questions[0];
        ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), players));
        ASSERT_TRUE(test_support::write_file(path(COACHES_CSV), coaches));
        // After a No the world must be as before, and this export also lays out fresh CSV files
        // for the next case.
        EXPECT_EQ(world_text(), before);
    }
}

}  // namespace

namespace {

// A row that says another 40-man roster or disabled list status than its player's is refused by line and
// field (the roster routine and the injuries set them), and so is a new row that puts its player on the
// disabled list; the world stays as it was.
TEST(BadInputRosterEditorStatus, AStatusTheImportDoesNotSetIsRefused) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const auto path = [&](const char* name) { return import_export_path(database) + "/" + name; };
    ASSERT_TRUE(export_db(database));
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::string before = players + test_support::read_file(path(COACHES_CSV));
    // Stays unedited: each case below works on a copy, so a change made for one case does not
    // reach the next.
    const std::vector<std::string> lines = lines_of(players);
    struct CASE {
        int32_t field;
        bool new_row;
        const char* name;
        const char* rule;
    };
    for (const CASE& c : {CASE{145, false, "Status (40-man roster)", "the roster routine sets the 40-man rosters"},
                          CASE{146, false, "Status (disabled list)", "only an injury puts a player on the disabled list"},
                          CASE{146, true, "Status (disabled list)", "only an injury puts a player on the disabled list"}}) {
        SCOPED_TRACE(std::string(c.name) + (c.new_row ? " of a new row" : ""));
        std::vector<std::string> edited = lines;
        // Starts at 1, so the first line of the file is not taken for a player's.
        size_t row = 1;
        while (row < edited.size() && (edited[row].empty() || edited[row][0] == '/')) ++row;
        ASSERT_LT(row, edited.size());
        std::vector<std::string> fields = fields_of(edited[row]);
        // An existing row gets the opposite of what it says, 0 to 1 or 1 to 0, because a status
        // equal to the player's own is no change and would not be refused. A new row has no player
        // to differ from, so it gets 1.
        const std::string value = c.new_row || fields[static_cast<size_t>(c.field)] == "0" ? "1" : "0";
        fields[static_cast<size_t>(c.field)] = value;
        if (c.new_row) {
            // The next id after the list, so the row is new without skipping ids and meets no
            // refusal for its id.
            fields[0] = std::to_string(database.players.get_count() + 1);
            // Set before the row is appended, so row is the index the new line will get and the
            // expected message can use row + 1 in both branches.
            row = edited.size();
            edited.push_back(joined_line(fields));
        } else {
            edited[row] = joined_line(fields);
        }
        std::string text;
        for (const std::string& line : edited) text += line + "\n";
        ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), text));
        std::string why;
        EXPECT_FALSE(import_db(database, &why));
        EXPECT_EQ(why, std::string(PLAYERS_CSV) + ": line " + std::to_string(row + 1) + ", field " + c.name + ": \"" +
                           value + "\" is not read: " + c.rule);
    }
    // Once after the loop is enough, since each case writes the whole file from the unedited
    // lines.
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), players));
    ASSERT_TRUE(export_db(database));
    EXPECT_EQ(test_support::read_file(path(PLAYERS_CSV)) + test_support::read_file(path(COACHES_CSV)), before);
}

// A retired player's row whose status says he is not retired would bring him back, which the import does not
// do: refused by line and field, the world unchanged.
TEST(BadInputRosterEditorStatus, ARetiredPlayersRowIsNotBroughtBack) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const auto path = [&](const char* name) { return import_export_path(database) + "/" + name; };
    ASSERT_TRUE(export_db(database));
    const std::string players = test_support::read_file(path(PLAYERS_CSV));
    const std::string before = players + test_support::read_file(path(COACHES_CSV));
    std::vector<std::string> lines = lines_of(players);
    // The order of the conditions matters: blank and comment lines are passed over before field
    // 144, the retired status, is read, as they do not have that many fields.
    size_t row = 0;
    while (row < lines.size() && (lines[row].empty() || lines[row][0] == '/' || fields_of(lines[row])[144] != "1")) ++row;
    // A world without a retired player would leave nothing to test, so this fails with a message
    // instead of passing silently.
    ASSERT_LT(row, lines.size()) << "the world holds a retired player";
    std::vector<std::string> fields = fields_of(lines[row]);
    // The one change to the row. The rest stays as exported, so the refusal can come from the
    // status alone.
    fields[144] = "0";
    lines[row] = joined_line(fields);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), text));
    std::string why;
    EXPECT_FALSE(import_db(database, &why));
    EXPECT_EQ(why, std::string(PLAYERS_CSV) + ": line " + std::to_string(row + 1) +
                       ", field Status (retired): \"0\" would bring a retired player back, which the import does not do");
    ASSERT_TRUE(test_support::write_file(path(PLAYERS_CSV), players));
    ASSERT_TRUE(export_db(database));
    // The compared export writes the status of the players too, so a player brought back in spite
    // of the refusal would show here.
    EXPECT_EQ(test_support::read_file(path(PLAYERS_CSV)) + test_support::read_file(path(COACHES_CSV)), before);
}

}  // namespace
