// The model-league script of every historical season, over the small historical record of the tests' data
// (six seasons): one model per season the record holds, the others named, the loaded world untouched, and the
// script loading into a real MariaDB with each season's clubs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "database/csv_line.h"
#include "database/database.h"
#include "developer_tools_world.h"
#include "model/world/world.h"
#include "reports/exchange/model_league_script.h"
#include "scratch_mariadb.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using developer_tools_test::tools_world;

// The record's clubs by season, from its Teams.csv (the season is the first column).
std::map<int32_t, int32_t> clubs_by_season(const std::string& teams_csv) {
    // Ordered by season, which the MariaDB test relies on when it walks the map to build its
    // expected rows.
    std::map<int32_t, int32_t> clubs;
    const std::string text = test_support::read_file(teams_csv);
    size_t start = text.find('\n') + 1;  // after the header
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        // Blank lines, even one holding a lone carriage return, fail the length test, so std::stoi
        // gets the first four characters of a real row: "1901,..." adds one to 1901.
        if (line.size() > 4) ++clubs[std::stoi(line.substr(0, 4))];
        // A last row without a newline is already counted here. Going on would make start npos +
        // 1, which wraps to 0, and the loop would read the file again from its header without end.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return clubs;
}

// Points the shared world's import folder at a private copy of the record for the length of one
// test. The world outlives the test, so the folder is saved in SetUp and put back in TearDown.
class DeveloperToolsHistoricalModels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tools_world().ready());
        // A copy of the record whose first club of 1901 bears a name with quotes and backslashes.
        fs::copy(test_support::source_folder() + "/tests/data/historical/databank", record_.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string teams = record_.file("Teams.csv");
        std::string text = test_support::read_file(teams);
        // The leading newline ties the match to the start of a row, so a 1901 in another column
        // can't match. It also makes row the newline's position, hence the + 1 below.
        const size_t row = text.find("\n1901,");
        ASSERT_NE(row, std::string::npos);
        // The club's name is the row's 41st field; replaced by counting the commas of the row.
        size_t at = row + 1;
        // Each pass moves to the character after the next comma: the first reaches field 2, the
        // fortieth field 41.
        for (int32_t comma = 0; comma < 40; ++comma) at = text.find(',', at) + 1;
        const size_t end = text.find(',', at);
        // The text written is O'Brien's \Nine\, with no comma, so the later columns keep their
        // places. The final backslash matters: unescaped in SQL, it would swallow the closing
        // quote.
        text.replace(at, end - at, "O'Brien's \\Nine\\");
        ASSERT_TRUE(test_support::write_file(teams, text));
        saved_folder_ = database.import_settings.folder;
        database.import_settings.folder.set_absolute_path(record_.path().c_str());
    }
    void TearDown() override { database.import_settings.folder = saved_folder_; }

    // Reads the script from the export folder on each call, so a test can compare it before and
    // after a run. Without that folder the result is empty.
    std::string script() const {
        const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        return folder != nullptr
                   ? test_support::read_file(folder->get_os_path() + "/" + MODEL_LEAGUE_SCRIPT_FILE)
                   : "";
    }

    DATABASE& database = *tools_world().database;
    // GoogleTest builds a new fixture for each test, so a test may delete files from its copy
    // without affecting the next.
    test_support::TEMP_FOLDER record_;
    FOLDER saved_folder_;
};

TEST_F(DeveloperToolsHistoricalModels, EverySeasonOfTheRecordIsOneModelThatLoadsIntoMariaDb) {
    // The world and its recorded dialogs are shared between tests, so the checks below compare
    // with these starting values instead of fixed totals.
    const int32_t leagues = database.world->leagues.get_count();
    const int32_t teams = database.teams.get_count();
    const size_t dialogs = tools_world().ui.dialogs.size();
    const size_t steps = tools_world().ui.steps;

    const auto started = std::chrono::steady_clock::now();
    const HISTORICAL_MODELS models = generate_historical_model_league_scripts(database);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("The model-league script of 1871-2008 over the test record: %.2f s\n", seconds);

    ASSERT_TRUE(models.written) << models.failure;
    EXPECT_EQ(models.modelled, (std::vector<int32_t>{1899, 1901, 1927, 1969, 1993, 1994}));
    // Together with the six modelled seasons, these 132 account for all 138 from 1871 to 2008.
    EXPECT_EQ(year_ranges_text(models.skipped),
              "1871-1898, 1900, 1902-1926, 1928-1968, 1970-1992, 1995-2008");
    EXPECT_EQ(database.world->leagues.get_count(), leagues) << "the loaded world stays as it was";
    EXPECT_EQ(database.teams.get_count(), teams);
    // Fatal on failure, because the next check indexes the first dialog added by this run.
    ASSERT_GT(tools_world().ui.dialogs.size(), dialogs);
    EXPECT_EQ(tools_world().ui.dialogs[dialogs], "Please wait.|Importing Years|137");
    EXPECT_EQ(tools_world().ui.steps - steps, 138);

    const std::string text = script();
    const size_t quoted = text.find("Brien");
    // The importer takes the name's last word for the nickname.
    EXPECT_NE(text.find(", 'O''Brien''s', 'BLA', '\\\\Nine\\\\');"), std::string::npos)
        << (quoted != std::string::npos ? text.substr(quoted - 100, 200) : text.substr(0, 2000));

    test_support::SCRATCH_MARIADB server;
    // The checks on the script's text have already run by now; only the loading needs a server.
    if (!server.running()) GTEST_SKIP() << "no MariaDB server can be started here";
    std::string out;
    // The schema goes before the script so that the tables exist when its statements reach them.
    ASSERT_TRUE(server.run("CREATE DATABASE models_db CHARACTER SET utf8mb4;\nUSE models_db;\n" +
                               std::string(test_support::MODEL_LEAGUE_SCHEMA) + script(),
                           out))
        << out;
    ASSERT_TRUE(server.run(
        "USE models_db;\n"
        "SELECT m.title, COUNT(t.teamid) FROM models m JOIN model_leagues l ON l.modelid = m.modelid "
        "JOIN model_teams t ON t.leagueid = l.leagueid GROUP BY m.modelid ORDER BY m.modelid;\n"
        "SELECT COUNT(*) FROM models WHERE historical = 1;\n"
        "SELECT COUNT(*) FROM model_teams WHERE name = 'O''Brien''s' AND nickname = '\\\\Nine\\\\';\n",
        out))
        << out;
    // Counted from the record itself: one line per season, title and clubs parted by a tab, in the
    // same ascending order as the query's rows.
    std::string expected;
    for (const auto& [season, clubs] : clubs_by_season(record_.file("Teams.csv")))
        expected += "Major League " + std::to_string(season) + "\t" + std::to_string(clubs) + "\n";
    // After the season lines come the six historical models and the single club whose name and
    // nickname came through the escaping intact.
    EXPECT_EQ(out, expected + "6\n1\n");
}

TEST_F(DeveloperToolsHistoricalModels, ARecordWithoutItsClubsTableIsRefusedAndWritesNothing) {
    // An earlier test may have left a script behind, so the refusal is checked against whatever
    // was there, not against an empty file.
    const std::string before = script();
    fs::remove(record_.file("Teams.csv"));
    const HISTORICAL_MODELS models = generate_historical_model_league_scripts(database);
    EXPECT_FALSE(models.written);
    // The failure text has to name the missing file.
    EXPECT_NE(models.failure.find("Teams.csv"), std::string::npos) << models.failure;
    EXPECT_TRUE(models.modelled.empty());
    EXPECT_EQ(script(), before);
}

}  // namespace
