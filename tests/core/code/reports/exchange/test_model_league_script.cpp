// The model-league script: one model per call in calling order, its leagues with their first two
// sub-leagues and the teams of every sub-league, texts that no name can end early; and, where a MariaDB
// server can be started, the script loading under the default and under the strictest quoting modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange_world.h"
#include "reports/exchange/model_league_script.h"
#include "scratch_mariadb.h"

namespace {

using exchange_test::import_export_path;
using exchange_test::lines_of;
using exchange_test::played_database;
using exchange_test::played_world;

// Checks the SQL script that generate_model_league_data_script writes: the quoting of its texts,
// its statements in order, and its loading into a real server. The generator leaves its file in
// the import/export folder, and the fixture's script() reads it from there. A call with true as
// its last argument starts the file, and calls with false add further models to it, so the order
// of calls is the order in the script. Tests that need special records put them into the played
// world, generate, and take them out again.
size_t count_starting(const std::vector<std::string>& lines, const std::string& start) {
    size_t n = 0;
    for (const std::string& line : lines) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

class ModelLeagueScript : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(played_world().ready()); }
    std::string script() { return test_support::read_file(import_export_path(database) + "/" + MODEL_LEAGUE_SCRIPT_FILE); }
    DATABASE& database = played_database();
};

TEST_F(ModelLeagueScript, TextsAreSingleQuotedWithQuoteAndBackslashDoubled) {
    // Seen past the C++ escapes, one backslash becomes two and one single quote becomes two.
    // Double quotes and commas stay as they are, and an empty text is still a pair of quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"", "''"}, {"Bob's", "'Bob''s'"}, {"a\\b", "'a\\\\b'"}, {"say \"hi\", ok", "'say \"hi\", ok'"}};
    for (const auto& [text, literal] : cases) EXPECT_EQ(sql_text_literal(text), literal) << text;
}

TEST_F(ModelLeagueScript, OneModelPerCallWithTheLeaguesSubLeaguesAndTeams) {
    LEAGUE& top = *played_world().top;
    // A third sub-league listing team 1, and a league without sub-leagues, for these scripts only.
    auto* third = new SUB_LEAGUE(3, "Third");
    auto* division = new DIVISION(1, "Only");
    // The listed team gives the third sub-league a team statement, which the check for index 2
    // below looks for.
    division->add_team_id(1);
    third->divisions.add(division);
    top.sub_leagues.add(third);
    auto* bare = new LEAGUE;
    bare->league_id = 500;
    bare->name.assign("Bare");
    // Appended last, so its statements close the first model's part of the script.
    database.world->leagues.add(bare);

    // Year 0 takes the world as it stands, under its own name and with historical 0; a year such
    // as 1901 gives "Major League 1901" with historical 1.
    ASSERT_TRUE(generate_model_league_data_script(database, 0, true));
    ASSERT_TRUE(generate_model_league_data_script(database, 1901, false));
    ASSERT_TRUE(generate_model_league_data_script(database, 1902, false));
    // Both additions are the last of their lists, so removing the last entry gives the world its
    // former shape.
    database.world->leagues.remove_at(database.world->leagues.get_count() - 1);
    top.sub_leagues.remove_at(top.sub_leagues.get_count() - 1);

    const std::vector<std::string> lines = lines_of(script());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "SET NAMES utf8mb4;");
    EXPECT_EQ(lines[1].rfind("SET SESSION sql_mode = ", 0), 0u);
    // Three calls but only two SET lines, so the calls that add a model do not repeat them.
    EXPECT_EQ(count_starting(lines, "SET "), 2u) << "the session lines once, at the start";
    std::vector<std::string> models;
    for (const std::string& line : lines)
        if (line.rfind("INSERT INTO models ", 0) == 0) models.push_back(line);
    EXPECT_EQ(models, (std::vector<std::string>{
                          "INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL, 'Exchange', 0, NOW(), 1);",
                          "INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL, 'Major League 1901', 1, NOW(), 1);",
                          "INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL, 'Major League 1902', 1, NOW(), 1);"}));

    // The first model's statements: the league without sub-leagues has four empty texts and no teams.
    std::vector<std::string> first;
    for (size_t i = 3; i < lines.size() && lines[i].rfind("INSERT INTO models ", 0) != 0; ++i) first.push_back(lines[i]);
    const std::string bare_league = "INSERT INTO model_leagues (leagueid, datleagueid, modelid, name, abbr, level, "
                                    "hierarchyid, parentleagueid, subleague0name, subleague0abbr, subleague1name, "
                                    "subleague1abbr) VALUES (NULL, 500, @modelid, 'Bare', '', 0, 500, 0, '', '', '', '');";
    ASSERT_FALSE(first.empty());
    // The bare league ends the part with two lines, its insert and the SELECT that puts its new id
    // into @leagueid. No line follows them, which shows that it has no teams.
    EXPECT_EQ(first[first.size() - 2], bare_league);
    EXPECT_EQ(first.back(), "SELECT @leagueid:=leagueid FROM model_leagues WHERE leagueid = LAST_INSERT_ID();");
    // One line stands between the model's insert and the first league's, so the top league is at
    // index 1.
    const std::string top_line = first[1];
    EXPECT_NE(top_line.find(", @modelid, '" + std::string(top.name.c_str()) + "'"), std::string::npos);
    EXPECT_EQ(top_line.find("'Third'"), std::string::npos) << "only the first two sub-leagues name themselves";
    // The number after @leagueid is the sub-league's index from 0. Index 2 must appear although
    // the league's own line does not name the third sub-league.
    for (const char* index : {", @leagueid, 0, ", ", @leagueid, 1, ", ", @leagueid, 2, "}) {
        size_t found = 0;
        for (const std::string& line : first) found += line.find(index) != std::string::npos ? 1 : 0;
        EXPECT_GT(found, 0u) << index;
    }
    EXPECT_NE(script().find("'Hill & Dale, \"North\"'"), std::string::npos);
}

TEST_F(ModelLeagueScript, TheScriptLoadsIntoMariaDbUnderTheDefaultAndTheStrictestQuotingModes) {
    test_support::SCRATCH_MARIADB server;
    // Skips before the team is renamed, so that nothing has to be put back.
    if (!server.running()) GTEST_SKIP() << "no MariaDB server can be started here";
    TEAM& team = *database.get_team(2);
    const std::string name = team.name.c_str();
    // The stored name holds a single quote, a backslash and double quotes, the three characters
    // whose meaning depends on the quoting rules.
    team.name.assign("O'Hare \\ \"Quoted\"");
    const bool written = generate_model_league_data_script(database, 0, true);
    // Restored before the assertion, which could end the test.
    team.name.assign(name.c_str());
    ASSERT_TRUE(written);
    const std::string schema = test_support::MODEL_LEAGUE_SCHEMA;
    // ANSI_QUOTES makes a double-quoted text an identifier, and NO_BACKSLASH_ESCAPES would leave a
    // doubled backslash as two. The script sets its own session mode, so the same rows must come
    // out under both settings.
    for (const char* mode : {"DEFAULT", "'ANSI_QUOTES,NO_BACKSLASH_ESCAPES'"}) {
        SCOPED_TRACE(mode);
        std::string out;
        // A global mode counts only for connections opened after it, so the script is loaded by a
        // later run. The database is made anew for each mode, or the second load would double the
        // league count.
        ASSERT_TRUE(server.run(std::string("SET GLOBAL sql_mode = ") + mode +
                               ";\nDROP DATABASE IF EXISTS models_db;\nCREATE DATABASE models_db CHARACTER SET utf8mb4;\n",
                               out))
            << out;
        ASSERT_TRUE(server.run("USE models_db;\n" + schema + script(), out)) << out;
        ASSERT_TRUE(server.run("USE models_db;\nSELECT name FROM model_teams WHERE datteamid = 2;\n"
                               "SELECT name FROM model_teams WHERE datteamid = 1 LIMIT 1;\n"
                               "SELECT COUNT(*) FROM model_leagues;\n",
                               out))
            << out;
        // The one stored backslash is printed as two, the way the client escapes it in batch
        // output.
        EXPECT_EQ(out, "O'Hare \\\\ \"Quoted\"\nHill & Dale, \"North\"\n3\n");
    }
}

}  // namespace
