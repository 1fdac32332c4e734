// The converted file of the historical record: its stored form, its records, the conversion of a folder and
// an import that prefers it to the tables beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "creation/historical/historical_database_file.h"
#include "creation/historical/historical_importer.h"
#include "creation/historical/historical_tables.h"
#include "historical_world.h"
#include "memory_device.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "zirk/game_random.h"

namespace {

using historical_test::HISTORICAL_WORLD;
namespace fs = std::filesystem;

// Reads in binary mode so that no line break is translated. A file that cannot be opened gives an
// empty string.
std::string bytes_of(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The data lines of the fixture's tables (every line but a header).
int32_t data_lines(const std::string& folder, bool headers) {
    int32_t lines = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        std::string line;
        // Reset for every file: with headers set, the first line of each table is skipped, while
        // blank lines are left out in either case.
        bool header = headers;
        while (std::getline(file, line)) {
            if (!header && !line.empty()) ++lines;
            header = false;
        }
    }
    return lines;
}

TEST(HistoricalDatabaseRecords, FieldsAreSplitInPlaceInEitherByteOrder) {
    // More fields than an entry can hold, to show that the surplus is cut off and the record stays
    // readable.
    HISTORICAL_ROW eighty;
    for (int32_t i = 0; i < 80; ++i) eighty.push_back(std::to_string(i));
    const std::vector<std::pair<HISTORICAL_TABLE, HISTORICAL_ROW>> rows = {
        {HISTORICAL_MASTER, {"ruthba01", "1895", "Ruth, Jr., \"Babe\""}},
        {HISTORICAL_TEAMS, {}},
        {HISTORICAL_BATTING, eighty},
    };
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        std::string bytes;
        write_historical_database(rows, swapped, bytes);
        ASSERT_GE(bytes.size(), 5u);
        // The first byte states the byte order, and the four after it hold the record count in
        // that order: 3 is stored as 03 00 00 00, or as 00 00 00 03 when swapped. The records
        // follow from byte 5.
        EXPECT_EQ(bytes[0], swapped ? 1 : 0);
        // The length is given explicitly because a string built from the literal alone would end
        // at its first zero byte.
        const std::string count = swapped ? std::string("\0\0\0\3", 4) : std::string("\3\0\0\0", 4);
        EXPECT_EQ(bytes.substr(1, 4), count);
        EXPECT_EQ(static_cast<int32_t>(bytes[5]), 0);  // the first record's kind: the player table
        HISTORICAL_DATABASE read;
        std::string why;
        ASSERT_TRUE(read_historical_database(bytes, read, why));
        ASSERT_EQ(read.entries.size(), 3u);
        const HISTORICAL_DB_ENTRY& player = read.entries[0];
        EXPECT_EQ(player.field_count, 3);
        EXPECT_STREQ(player.field(0), "ruthba01");
        EXPECT_STREQ(player.field(2), "Ruth/ Jr./ \"Babe\"");  // a quoted field keeps "/" for each comma
        // Asking for a field past the last one gives an empty text, so callers need no check of
        // the count.
        EXPECT_STREQ(player.field(3), "");
        EXPECT_EQ(read.entries[1].field_count, 0);  // an entry of length 0 has no field
        EXPECT_STREQ(read.entries[1].field(0), "");
        EXPECT_EQ(read.entries[2].field_count, HISTORICAL_DATABASE_FIELDS);
        EXPECT_STREQ(read.entries[2].field(69), "69");
        // The lists by kind hold positions in entries, not copies: the batting record was written
        // third and has index 2.
        EXPECT_EQ(read.by_kind[HISTORICAL_BATTING], (std::vector<int32_t>{2}));
        EXPECT_EQ(read.by_kind[HISTORICAL_TEAMS], (std::vector<int32_t>{1}));
        // A file that ends inside a record is refused.
        EXPECT_FALSE(read_historical_database(bytes.substr(0, bytes.size() - 1), read, why));
    }
}

TEST(HistoricalDatabaseRecords, TheReadReportsItsCountAndEveryTenThousandRecords) {
    // One record more than 25,000 shows that the report comes at 0, 10,000 and 20,000, with no
    // closing report at the end.
    std::vector<std::pair<HISTORICAL_TABLE, HISTORICAL_ROW>> rows(25001, {HISTORICAL_BATTING, {"a", "1900"}});
    std::string bytes;
    write_historical_database(rows, false, bytes);
    HISTORICAL_DATABASE read;
    std::string why;
    std::vector<std::pair<int32_t, int32_t>> reported;
    ASSERT_TRUE(read_historical_database(bytes, read, why,
                                         [&](int32_t done, int32_t count) { reported.emplace_back(done, count); }));
    EXPECT_EQ(reported, (std::vector<std::pair<int32_t, int32_t>>{{0, 25001}, {10000, 25001}, {20000, 25001}}));
}

// Compares an import from the tables with one from the converted file. Both must start from the
// same world and the same random numbers, which import_1927() arranges.
class HistoricalDatabaseFile : public HISTORICAL_WORLD {
protected:
    // The conversion writes its result into the folder it reads, so the tests work on a copy and
    // leave the fixture alone.
    std::string folder_copy(const char* name, const char* layout) {
        const std::string folder = aliases.temp.file(name);
        copy_fixture(layout, folder);
        return folder;
    }
    // The stored bytes of every player and club an import of 1927 with the seed made.
    std::string import_1927(const std::string& folder) {
        // Builds a new world so that ids and counts start from the same values in every call. The
        // temporary folder belongs to a member that outlives this, so the copied tables stay in
        // place.
        HISTORICAL_WORLD::TearDown();
        HISTORICAL_WORLD::SetUp();
        use_folder(folder);
        options().import_complete_history = 1;
        // Seeded after SetUp(), which sets a seed of its own, and right before the importer is
        // made. The import's random draws are then the same in each call.
        zirk_srand(1927);
        HISTORICAL_IMPORTER importer(*database);
        EXPECT_TRUE(importer.import_new_league());
        test_support::MEMORY_DEVICE device;
        // Players in order of creation, then clubs in list order, all into one device. A
        // difference in any stored value or in the order changes the text.
        for (PLAYER* player : importer.created_players()) EXPECT_TRUE(player->put_to_data_device(device));
        for (int32_t i = 0; i < database->teams.get_count(); ++i)
            EXPECT_TRUE(database->teams.get_as<TEAM>(i)->put_to_data_device(device));
        return device.text();
    }
};

TEST_F(HistoricalDatabaseFile, TheConversionWritesEveryDataLineAndImportsReadItAsTheTables) {
    for (const char* layout : {"databank", "positional"}) {
        SCOPED_TRACE(layout);
        const std::string folder = folder_copy(layout, layout);
        // Has to run before the conversion: once the converted file lies in the folder, an import
        // no longer reads the tables.
        const std::string from_tables = import_1927(folder);
        std::string message;
        ASSERT_TRUE(convert_historical_database(test_support::folder_at(folder), message));
        // The "positional" tables have no header, so there every line that is not blank counts as
        // data.
        const int32_t lines = data_lines(historical_test::fixture_folder(layout), std::string(layout) == "databank");
        // rfind() with position 0 tests for a prefix. It fixes the count and leaves the value of
        // max_len open.
        EXPECT_EQ(message.rfind("convert_db finished!\ncount = " + std::to_string(lines) + "\nmax_len = ", 0), 0u)
            << message;
        EXPECT_NE(message.find("\nfile written to " + folder), std::string::npos) << message;
        const std::string bytes = bytes_of(folder + "/" + HISTORICAL_DATABASE_FILE);
        ASSERT_GT(bytes.size(), 5u);
        EXPECT_EQ(bytes[0], 0);
        // The converted file is preferred: the tables could say anything now.
        ASSERT_TRUE(test_support::write_file(folder + "/Teams.csv", "yearID,lgID,teamID\n"));
        EXPECT_TRUE(import_1927(folder) == from_tables);
    }
}

// An import from the converted file loads it under its own progress (a step every 10,000 records) and sorts
// the tables out of it under "Sorting Database".
TEST_F(HistoricalDatabaseFile, AnImportFromTheConvertedFileLoadsThenSortsIt) {
    const std::string folder = folder_copy("converted", "databank");
    std::string message;
    ASSERT_TRUE(convert_historical_database(test_support::folder_at(folder), message));
    const int32_t records = data_lines(historical_test::fixture_folder("databank"), true);
    use_folder(folder);
    options().import_complete_history = 1;
    // Drops the dialogs recorded so far, so that index 0 is the first one of this import.
    ui.dialogs.clear();
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    ASSERT_GE(ui.dialogs.size(), 2u);
    // Integer division: fewer than 10,000 records give 0 steps, and 25,001 would give 2.
    EXPECT_EQ(ui.dialogs[0], "Please wait...|Loading Database|" + std::to_string(records / 10000));
    EXPECT_EQ(ui.dialogs[1], "Please wait...|Sorting Database|0");
}

TEST_F(HistoricalDatabaseFile, AMissingTableLeavesNoFileAndIsNamed) {
    const std::string folder = folder_copy("missing", "databank");
    fs::remove(folder + "/Pitching.csv");
    std::string message;
    EXPECT_FALSE(convert_historical_database(test_support::folder_at(folder), message));
    EXPECT_NE(message.find("Pitching.csv"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(folder + "/" + HISTORICAL_DATABASE_FILE));
    // The conversion must not leave its unfinished temporary file behind either.
    EXPECT_FALSE(fs::exists(folder + "/" + HISTORICAL_DATABASE_FILE + ".tmp"));
}

// The help on the historical data names every table an import of any kind reads, and a folder without
// tables lacks exactly the tables of that kind.
TEST(HistoricalTablesHelp, TheHelpAndTheMissingListNameTheSameTables) {
    const std::string help = historical_data_help();
    const fs::path empty = fs::temp_directory_path() / "fenwold_no_tables";
    fs::create_directories(empty);
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(empty.c_str()));
    for (const bool players : {false, true}) {
        // Covers the four combinations of importing players and importing history, each of which
        // needs its own set of tables.
        for (const bool history : {false, true}) {
            SCOPED_TRACE(std::to_string(players) + std::to_string(history));
            const std::vector<std::string> needed = needed_historical_tables(players, history);
            EXPECT_FALSE(needed.empty());
            for (const std::string& name : needed) EXPECT_NE(help.find(name), std::string::npos) << name;
            // In an empty folder all needed tables are missing, so the two lists must agree in
            // content and in order.
            EXPECT_EQ(missing_historical_tables(folder, players, history), needed);
        }
    }
    EXPECT_EQ(help,
              "Place the Baseball Databank's tables Master.csv (or People.csv), Batting.csv, Pitching.csv, "
              "Fielding.csv, FieldingOF.csv, AllstarFull.csv, AwardsPlayers.csv, HallOfFame.csv, Teams.csv and "
              "SeriesPost.csv in the historical data folder.");
    fs::remove_all(empty);
}

}  // namespace
