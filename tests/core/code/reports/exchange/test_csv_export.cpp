// The roster editor's files: their common form, the players' 148 fields and the export changing no record.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "database/csv_line.h"
#include "exchange_world.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "mytools/number_texts.h"
#include "reports/dump/db_dump_engine.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/level_stat_factors.h"
#include "reports/exchange/player_columns.h"

namespace {

using exchange_test::fields_of;
using exchange_test::import_export_path;
using exchange_test::lines_of;
using exchange_test::played_database;
using exchange_test::played_world;


// Runs export_db on the played world and reads the files back from the import/export folder,
// checking headers, field counts, line endings and single values. Whole files are compared through
// read, one record's line is found in a file by line_of, and player_csv_line gives a player's line
// without writing a file. The database is held by reference, so a test that changes a record has
// to put the old value back. The test of the empty world builds a DATABASE of its own, and the
// derived fixture adds the standard dump to show that it leaves these files as they were.
class CsvExport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(played_world().ready()); }
    std::string read(const char* name) { return test_support::read_file(import_export_path(database) + "/" + name); }
    // The data line of players.csv or coaches.csv whose first field is the id, as fields.
    std::vector<std::string> line_of(const char* file, int32_t id) {
        // The comma belongs to the match: without it id 1 would also find the line of id 12.
        // Searching backwards from position 0 tests the start of the line only.
        for (const std::string& line : lines_of(read(file)))
            if (line.rfind(std::to_string(id) + ",", 0) == 0) return fields_of(line);
        // An id without a line gives an empty vector, so callers assert the field count before
        // they index into it.
        return {};
    }
    DATABASE& database = played_database();
};

TEST_F(CsvExport, SixFilesInTheEditorsFormTwiceTheSameAndNoRecordChanges) {
    PLAYER* retired = exchange_test::retired_on_disk(database);
    ASSERT_NE(retired, nullptr);
    // The ratings are copied by value, so the comparison after the export sees the earlier numbers
    // and not the records themselves.
    std::vector<PLAYER_RATINGS> ratings;
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        ratings.push_back(database.players.get_as<PLAYER>(i)->ratings);

    ASSERT_TRUE(export_db(database));
    const char* files[] = {TEAMS_CSV, LEAGUES_CSV, NATIONS_CSV, CITIES_CSV, PLAYERS_CSV, COACHES_CSV};
    // Fields of a data line: the header's names and "eol", each column named (the weight in pounds, the three
    // status flags each by its own name).
    const size_t widths[] = {7, 6, 28, 8, 148, 39};
    // Keeps the text of the first export by file name, for the header checks and for the
    // comparison with the second export.
    std::map<std::string, std::string> first;
    for (size_t f = 0; f < 6; ++f) {
        SCOPED_TRACE(files[f]);
        first[files[f]] = read(files[f]);
        const std::vector<std::string> lines = lines_of(first[files[f]]);
        ASSERT_GT(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("//", 0), 0u);
        // The header has no "eol" name, so it counts one field less than a data line: 147 names
        // against 148 fields for the players.
        EXPECT_EQ(fields_of(lines[0].substr(2)).size(), widths[f] - 1);
        for (size_t i = 1; i < lines.size(); ++i) {
            ASSERT_EQ(fields_of(lines[i]).size(), widths[f]) << lines[i];
            // The field count is asserted first; a line that passes it is longer than four
            // characters, so the substr cannot start before the text.
            ASSERT_EQ(lines[i].substr(lines[i].size() - 4), ",eol");
        }
    }
    EXPECT_NE(first[PLAYERS_CSV].find(", bunt hit,Move vL, "), std::string::npos);
    EXPECT_NE(first[PLAYERS_CSV].find(", Height (cm), Weight (lb), "), std::string::npos);
    // The newline in the pattern pins these three as the last names of the header.
    EXPECT_NE(first[PLAYERS_CSV].find(", Status (retired), Status (40-man roster), Status (disabled list)\n"),
              std::string::npos);

    // Nothing changed: the ratings and pitches as before, the same files again.
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        ASSERT_TRUE(database.players.get_as<PLAYER>(i)->ratings == ratings[static_cast<size_t>(i)]) << "player " << i + 1;
    ASSERT_TRUE(export_db(database));
    // Compared inside EXPECT_TRUE, so a difference prints the file name and not two whole files.
    for (const char* name : files) EXPECT_TRUE(read(name) == first[name]) << name;

    // The team name made safe; the retired player's own ratings and his status.
    const std::vector<std::string> team = fields_of(lines_of(first[TEAMS_CSV])[1]);
    // The comma turns into a space and each double quote into a single one, which leaves two
    // spaces after "Dale"; the nickname follows in the same field.
    EXPECT_EQ(team[1], "Hill & Dale  'North' " + std::string(database.get_team(1)->nickname.c_str()));
    const std::vector<std::string> line = line_of(PLAYERS_CSV, retired->id);
    ASSERT_EQ(line.size(), 148u);
    // Of the fields 0 to 147 the last is "eol", so the three status flags stand at 144, 145 and
    // 146, with retired first.
    EXPECT_EQ(line[144], "1");
    EXPECT_EQ(retired->stats_loaded, 1) << "read in before his line was written";
    for (const PLAYER_NUMBER_COLUMN& column : player_number_columns()) {
        // Pitch columns are not compared as plain numbers here; the grade texts have their own
        // check in the next test.
        if (column.pitch) continue;
        EXPECT_EQ(line[static_cast<size_t>(column.column)], std::to_string(column.get(*retired))) << column.column;
    }
}

TEST_F(CsvExport, ValuesTakeTheirWrittenForms) {
    // Pitch grades.
    const std::pair<uint8_t, const char*> grades[] = {{0, "0"}, {29, "1"}, {30, "2"}, {159, "4"}, {160, "5"}};
    // The pairs sit on both sides of a step: 29 is still grade 1 and 30 already 2, 159 is 4 and
    // 160 is 5. The cast makes the message show a number, since a uint8_t prints as a character.
    for (const auto& [rating, grade] : grades) EXPECT_STREQ(get_pitch_grade_text(rating), grade) << int(rating);
    // 0.3125 is exact in binary and so a true tie at three places; it must go up to .313, where
    // rounding to even would give .312.
    EXPECT_EQ(csv_decimal_text(0.3125, 3), ".313");
    EXPECT_EQ(csv_decimal_text(0.95, 4), ".9500");

    // A free agent and the stuff split in four places.
    PLAYER* free_agent = nullptr;
    for (int32_t i = 0; i < database.players.get_count() && free_agent == nullptr; ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player->team_id == 0 && player->deleted == 0 && player->retired == 0) free_agent = player;
    }
    ASSERT_NE(free_agent, nullptr);
    // Kept because the loop writes test ratios into a record of the played world.
    const double split = free_agent->ratings.split_ratios.stuff;
    // Only a zero before the point is dropped: 0.95 loses it, while 1.1 keeps its whole digit.
    // Both are filled up to four places.
    for (const auto& [ratio, text] : {std::pair{0.95, ".9500"}, std::pair{1.1, "1.1000"}}) {
        free_agent->ratings.split_ratios.stuff = ratio;
        const std::vector<std::string> line = fields_of(player_csv_line(database, *free_agent));
        EXPECT_EQ(line[118], text);
        EXPECT_EQ(line[2], "0");
        EXPECT_EQ(line[3], "");
    }
    free_agent->ratings.split_ratios.stuff = split;

    // A coach without a team.
    COACH* idle = nullptr;
    for (int32_t i = 0; i < database.coaches.get_count() && idle == nullptr; ++i) {
        auto* coach = database.coaches.get_as<COACH>(i);
        if (coach->deleted == 0 && coach->team_id == 0) idle = coach;
    }
    ASSERT_NE(idle, nullptr);
    ASSERT_TRUE(export_db(database));
    const std::vector<std::string> coach = line_of(COACHES_CSV, idle->id);
    ASSERT_EQ(coach.size(), 39u);
    // A coach without a team has a single space here, where a player without one has an empty
    // text.
    EXPECT_EQ(coach[3], " ");
    EXPECT_EQ(coach[18], "0");
}

TEST_F(CsvExport, ARookieLeagueBatterIsScaledToTheMajorLeagueBeforeTheRoundTrip) {
    const LEAGUE* rookie = played_world().affiliates.front();
    // The factors written out below hold for level 6 alone, so another level would make the
    // expected line wrong.
    ASSERT_EQ(rookie->league_level, 6);
    PLAYER* batter = nullptr;
    for (int32_t i = 0; i < database.players.get_count() && batter == nullptr; ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player->league_id == rookie->league_id && player->position != 1 && player->retired == 0) batter = player;
    }
    ASSERT_NE(batter, nullptr);
    // The line the file should show: the expected line divided by 0.50 (average, hits, BABIP), 0.30 (extra
    // bases), 0.25 (home runs), 0.30 (walks), 0.70 (hit by pitch), strikeouts times 0.40, then rated again.
    BATTING_RATINGS block = batter->ratings.true_ratings.batting_ratings_overall;
    batting_line b;
    compute_expected_batting_stats(block, batter->ratings, 550, false, b);
    // Copied now because b is scaled and then computed anew; the last check needs the line as it
    // was.
    const batting_line unscaled = b;
    b.avg /= 0.50;
    b.hits /= 0.50;
    b.babip /= 0.50;
    b.doubles /= 0.30;
    b.triples /= 0.30;
    b.home_runs /= 0.25;
    b.walks /= 0.30;
    // Strikeouts are multiplied where the rest is divided, so they fall on the way up: 100 become
    // 40, while a .120 average becomes .240.
    b.strikeouts *= 0.40;
    b.hit_by_pitch /= 0.70;
    // Starts as a copy, so a rating that the conversion does not set keeps the batter's own value.
    BATTING_RATINGS rebuilt = block;
    compute_batting_ratings_from_stats(b, rebuilt);
    // The expected numbers come from the rebuilt ratings and not from the scaled line, so whatever
    // the conversion to ratings changes is in them too.
    compute_expected_batting_stats(rebuilt, batter->ratings, 550, false, b);
    const std::vector<std::string> line = fields_of(player_csv_line(database, *batter));
    // The casts cut the fraction off, so 12.9 doubles are expected as 12; the average alone keeps
    // three places.
    const std::vector<std::string> expected{"0", "6", "550", csv_decimal_text(b.avg, 3),
                                            std::to_string(static_cast<int32_t>(b.doubles)),
                                            std::to_string(static_cast<int32_t>(b.triples)),
                                            std::to_string(static_cast<int32_t>(b.home_runs)),
                                            std::to_string(static_cast<int32_t>(b.walks)),
                                            std::to_string(static_cast<int32_t>(b.strikeouts)),
                                            std::to_string(static_cast<int32_t>(b.hit_by_pitch))};
    // The end iterator is exclusive: these are the ten fields 81 to 90.
    EXPECT_EQ(std::vector<std::string>(line.begin() + 81, line.begin() + 91), expected);
    EXPECT_GT(b.avg, unscaled.avg) << "a rookie's line is raised to the major-league scale";

    LEVEL_STAT_FACTORS factors;
    get_level_stat_factors(11, factors);
    // Dividing by 1.0 leaves a level 11 average as it is, against 0.50 at level 6.
    EXPECT_EQ(factors.avg, 1.0);
}

TEST_F(CsvExport, AWorldWithoutTeamsOrPlayersWritesTheHeadersAlone) {
    DATABASE empty("Empty.lg");
    // The folders have to exist before the export can write into them.
    ASSERT_TRUE(empty.create_league_folders());
    empty.world = new WORLD;
    ASSERT_TRUE(export_db(empty));
    const std::string folder = empty.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_os_path();
    for (const char* name : {TEAMS_CSV, LEAGUES_CSV, PLAYERS_CSV, COACHES_CSV}) {
        const std::vector<std::string> lines = lines_of(test_support::read_file(folder + "/" + name));
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(lines[0].rfind("//", 0), 0u);
    }
}

class OutputsCsvExport : public CsvExport {};

TEST_F(OutputsCsvExport, TheCsvDumpLeavesTheEditorsFilesAlone) {
    ASSERT_TRUE(export_db(database));
    const char* files[] = {TEAMS_CSV, LEAGUES_CSV, NATIONS_CSV, CITIES_CSV, PLAYERS_CSV, COACHES_CSV};
    std::map<std::string, std::string> exported;
    for (const char* name : files) exported[name] = read(name);
    // The dump takes no database argument, so the global pointer is turned to the played world for
    // the call. It is put back before the assertion, which would leave the test on failure with
    // the pointer still changed.
    DATABASE* saved = gs_game_database;
    gs_game_database = &database;
    const bool dumped = run_standard_database_dump(SQLDB_MODE_CSV, DB_DUMP_SETTINGS{});
    gs_game_database = saved;
    ASSERT_TRUE(dumped);
    for (const char* name : files) {
        EXPECT_TRUE(read(name) == exported[name]) << name;
        // The dump writes files of the same names into its own subfolder; finding them filled
        // there shows that it did run, and that the files above were not equal merely because
        // nothing was written.
        EXPECT_FALSE(test_support::read_file(import_export_path(database) + "/" + STANDARD_DUMP_FOLDER + "/" + name).empty()) << name;
    }
}

}  // namespace
