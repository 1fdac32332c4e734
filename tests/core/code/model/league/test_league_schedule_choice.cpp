// Tests of a league's season schedule choice: schedule files of the folder and their siblings, the shuffled
// last season and the generated one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/world/scheduled_game.h"
#include "season_world.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;

// A league of one division of four teams, six games each, and a schedule
// folder in a custom data folder of its own.
class ScheduleChoice : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture, so files, games and the league's file names never
    // carry over from one test to the next.
    void SetUp() override {
        // A fixed seed makes any shuffle drawn from this generator come out the same on every run.
        zirk_srand(11);
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        std::filesystem::create_directories(temp.file("schedules"));
        league = &records.add_league();
        league->allstar_game = 0;
        // Four teams with six games each give 4 x 6 / 2 = 12 games, or every pair twice.
        league->rules_schedule_games_per_team = 6;
        league->rules_schedule_auto_adjust_dates = 0;
        records.build_structure(*league, {{4}});
        key = league->get_schedule_key(-1).c_str();
    }
    // A file of the league's key whose first game is "away at home" on day 1.
    void write_file(const std::string& suffix, int32_t away, int32_t home) {
        // The file holds a single game although it announces six per team, so its pair of teams
        // works as a fingerprint of the file that was loaded.
        const std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE type=\"" + key +
                                 "\" inter_league=\"0\" balanced_games=\"1\" "
                                 "games_per_team=\"6\">\n<GAMES>\n<GAME day=\"1\" away=\"" +
                                 std::to_string(away) + "\" home=\"" + std::to_string(home) +
                                 "\" />\n</GAMES>\n</SCHEDULE>\n";
        // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(test_support::write_file(temp.file("schedules/" + key + suffix), text));
    }
    // Without regular games this gives (0, 0), which matches none of the pairs the tests write, so
    // an empty schedule fails the comparison instead of reading past the list.
    std::pair<int32_t, int32_t> first_game() {
        const auto games = records.games_of(league->league_id, GT_REGULAR);
        return games.empty() ? std::make_pair(0, 0)
                             : std::make_pair(games[0]->away_team, games[0]->home_team);
    }

    // Declared first and so destroyed last: the folder object outlives the records that use it.
    test_support::TEMP_FOLDER temp;
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
    std::string key;
};

TEST_F(ScheduleChoice, SiblingFilesRotateOverNewSeasons) {
    // Names are compared in lower case: "a", "B", "c".
    write_file("B.lsdl", 2, 1);
    write_file("a.lsdl", 1, 2);
    write_file("c.lsdl", 3, 1);
    ASSERT_TRUE(league->load_default_schedule(false));
    EXPECT_EQ(std::string(league->schedule_file_1.c_str()), key + "a.lsdl");
    EXPECT_EQ(first_game(), std::make_pair(1, 2));
    // Starts after "a", the file just loaded, and wraps round from "c". Compared by plain
    // character codes, "B" (66) would come before "a" (97) and the first load would already
    // differ.
    const std::vector<std::string> expected = {key + "B.lsdl", key + "c.lsdl", key + "a.lsdl"};
    for (const std::string& file : expected) {
        league->alter_schedule(true, false);
        EXPECT_EQ(std::string(league->schedule_file_1.c_str()), file);
    }
    // Three steps lead back to "a", whose game is 1 at 2; "B" and "c" would show (2, 1) and (3,
    // 1).
    EXPECT_EQ(first_game(), std::make_pair(1, 2));
    // Two files of one league never look for alternatives.
    league->schedule_file_2 = "other.lsdl";
    EXPECT_FALSE(league->load_default_schedule(true));
}

TEST_F(ScheduleChoice, WithoutASiblingLastSeasonMovesAndShuffles) {
    const int32_t id = league->league_id;
    // Last season: every pair twice, from 2 April.
    const int32_t pairs[6][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}};
    for (int32_t day = 0; day < 6; ++day) {
        for (int32_t p = 0; p < 6; ++p) {
            // Pairs 0 and 1 play on days 0 and 3, pairs 2 and 3 on days 1 and 4, pairs 4 and 5 on
            // days 2 and 5, so each team plays once a day.
            if ((p / 2) != day % 3) continue;
            records.add_game(id, pairs[p][0], pairs[p][1], date(2 + day, 4, 2030));
        }
    }
    write_file("A.lsdl", 1, 2);
    league->schedule_file_1 = (key + "A.lsdl").c_str();
    // Four days later in the calendar than last season's first game, so dates that were merely
    // carried over would miss the expected offsets.
    league->start_date = date(6, 4, 2031);
    league->alter_schedule(true, false);
    const auto games = records.games_of(id, GT_REGULAR);
    // The file would bring one game, so twelve show that last season was used.
    ASSERT_EQ(games.size(), 12u);
    std::map<int32_t, int32_t> played;
    std::set<int32_t> days;
    for (SCHEDULED_GAME* g : games) {
        ++played[g->home_team];
        ++played[g->away_team];
        // A team paired with itself would still add two to its count, which the totals alone might
        // not reveal.
        EXPECT_NE(g->home_team, g->away_team);
        days.insert(CALENDAR_DATE::get_days_difference(g->get_date(), date(6, 4, 2031)));
    }
    for (int32_t team = 1; team <= 4; ++team) EXPECT_EQ(played[team], 6);
    EXPECT_EQ(days, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(std::string(league->schedule_file_1.c_str()), key + "A.lsdl");
}

TEST_F(ScheduleChoice, AHistoricalLeagueBefore1901GetsAGeneratedSeason) {
    league->historical_league = 1;
    league->season_year = 1900;
    league->start_date = date(20, 4, 1900);
    records.w().current_date = date(1, 1, 1900);
    league->alter_schedule(true, false);
    std::map<int32_t, int32_t> played;
    for (SCHEDULED_GAME* g : records.games_of(league->league_id, GT_REGULAR)) {
        ++played[g->home_team];
        ++played[g->away_team];
    }
    // A team without games reads as 0 here, because the map's operator[] inserts missing keys, and
    // so fails the check.
    for (int32_t team = 1; team <= 4; ++team) EXPECT_EQ(played[team], 6);
    EXPECT_TRUE(league->schedule_file_1.is_empty());
}

TEST_F(ScheduleChoice, TheSameFileAgainIsStillRecorded) {
    write_file("A.lsdl", 1, 2);
    league->schedule_file_1 = (key + "A.lsdl").c_str();
    ASSERT_TRUE(league->load_default_schedule(false));
    EXPECT_EQ(std::string(league->schedule_file_1.c_str()), key + "A.lsdl");
    ASSERT_EQ(records.games_of(league->league_id, GT_REGULAR).size(), 1u);
}

}  // namespace
