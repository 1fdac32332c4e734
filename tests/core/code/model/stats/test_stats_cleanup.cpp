// Tests of the statistics clean-up by league: details by the keep-career options, a league's records,
// re-homing.
#include <gtest/gtest.h>

#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

// The season_year of both leagues. Lines of this year are the ones the keep options apply to; the
// tests use SEASON - 1 for lines that must stay.
constexpr int16_t SEASON = 2030;

// Leagues 1 and 2 in season 2030; games 1 (league 1), 2 (league 2) and 3
// (league 2, deleted).
class StatsCleanup : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folder macros lead to the temporary folder, so paths resolved through them stay
        // inside it.
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
        database = new DATABASE("cleanup_test.lg");
        database->world = new WORLD;
        for (int32_t id = 1; id <= 2; ++id) {
            LEAGUE* league = new LEAGUE;
            league->league_id = id;
            league->season_year = SEASON;
            database->world->leagues.add(league);
        }
        add_game(1, false);
        add_game(2, false);
        add_game(2, true);
        // The widest setting, under which the options drop nothing; a test that needs stricter
        // ones calls keep() again before the clean-up.
        keep(2, 2, 2);
        // The player's clean-up methods get no more than a league id. Leagues, games and options
        // live in the world, which is reached through this global, so it has to be set before a
        // test calls them.
        gs_game_database = database;
    }
    void TearDown() override {
        // Cleared before the delete, so that the global never points at a database that is being
        // destroyed or is already gone.
        gs_game_database = nullptr;
        delete database;
    }
    // In each option 2 keeps all details, 1 those of the major leagues and 0 none.
    void keep(uint8_t splits, uint8_t fielding, uint8_t postseason) {
        database->world->keep_career_splits = splits;
        database->world->keep_career_fielding_stats = fielding;
        database->world->keep_career_postseason_stats = postseason;
    }

    test_support::TEMP_FOLDER temp;
    DATABASE* database = nullptr;

private:
    void add_game(int32_t league, bool deleted) {
        SCHEDULED_GAME* game = new SCHEDULED_GAME;
        // Ids follow the order of the calls, starting at 1. The deleted game stays in the list
        // with its flag set, so a lookup by id can still find it.
        game->game_id = database->world->scheduled_games.get_count() + 1;
        game->league_id = league;
        game->deleted = deleted ? 1 : 0;
        database->world->scheduled_games.add(game);
    }
};

// Fills the four fields by which the clean-up selects lines. T can be any line type that has them,
// which lets batting, pitching and fielding share the helper.
template <typename T>
T* add_line(PTRARRAY& list, int32_t league, int16_t year, uint8_t level, uint8_t split) {
    T* line = new T;
    line->league_id = league;
    line->year = year;
    line->level_id = level;
    line->split_id = split;
    list.add(line);
    return line;
}

// A plate appearance is given no league here, just a game id; the clean-up has to find the league
// through the scheduled game.
void add_at_bat(PLAYER& player, int32_t game_id) {
    SHORT_BATTING_STATS* at_bat = new SHORT_BATTING_STATS;
    at_bat->game_id = game_id;
    player.lists_part().at_bats.add(at_bat);
}

// Returns the league ids in list order, so comparing the result checks which records are left, how
// many, and that their order is unchanged.
template <typename T>
std::vector<int32_t> leagues_of(const PTRARRAY& list) {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < list.get_count(); ++i) result.push_back(list.get_as<T>(i)->league_id);
    return result;
}

}  // namespace

TEST_F(StatsCleanup, GameDetailsGoWhateverTheOptions) {
    PLAYER player;
    // The line to keep stands between two that must go, so the removal has to work at both ends of
    // the list.
    for (int32_t league : {1, 2, 1}) {
        add_line<BASIC_BATTING_STATS>(player.lists_part().game_batting_lines, league, SEASON, 1, 1);
        add_line<BASIC_PITCHING_STATS>(player.lists_part().game_pitching_lines, league, SEASON, 1, 1);
    }
    for (int32_t game : {1, 2, 3, 4}) add_at_bat(player, game);
    // This record names an opponent but no league. It therefore stays when a single league is
    // cleaned and goes when all are.
    player.lists_part().individual_batting_lines.add(new INDIVIDUAL_BATTING_STATS);
    // A minor-league split, which a stricter splits option would drop; here it shows that the
    // setting from SetUp keeps it.
    add_line<BASIC_BATTING_STATS>(player.lists_part().season_batting_lines, 1, SEASON, 3,
                                  STATS_SPLIT_VERSUS_LEFT);

    player.drop_statistics_details(1);
    EXPECT_EQ(leagues_of<BASIC_BATTING_STATS>(player.lists().game_batting_lines), std::vector<int32_t>{2});
    EXPECT_EQ(leagues_of<BASIC_PITCHING_STATS>(player.lists().game_pitching_lines), std::vector<int32_t>{2});
    // Kept: the plate appearance of league 2's game; gone: league 1's and
    // those of a deleted and of a missing game.
    ASSERT_EQ(player.lists().at_bats.get_count(), 1);
    EXPECT_EQ(player.lists().at_bats.get_as<SHORT_BATTING_STATS>(0)->game_id, 2);
    EXPECT_EQ(player.lists().individual_batting_lines.get_count(), 1);
    EXPECT_EQ(player.lists().season_batting_lines.get_count(), 1);  // every option keeps all

    // League 0 stands for all leagues: the details of league 2, which the first call left alone,
    // go now too.
    player.drop_statistics_details(0);
    for (const PTRARRAY* list : {&player.lists().game_batting_lines, &player.lists().game_pitching_lines,
                                 &player.lists().at_bats, &player.lists().individual_batting_lines}) {
        EXPECT_EQ(list->get_count(), 0);
        EXPECT_EQ(list->get_capacity(), 0);  // storage released
    }
    EXPECT_EQ(player.lists().season_batting_lines.get_count(), 1);
}

TEST_F(StatsCleanup, SeasonDetailsByTheKeepOptions) {
    keep(1, 1, 0);  // splits and fielding: major leagues only; post-season: none
    PLAYER player;
    // The second row is the pattern of a dropped line: league 1, current season, level 3, a
    // left/right split. The kept rows each differ from it in one field, which shows that level,
    // year, league and split all have to match before a line is removed.
    struct CASE {
        int32_t league;
        int16_t year;
        uint8_t level;
        uint8_t split;
        bool kept;
    } cases[] = {
        {1, SEASON, 1, STATS_SPLIT_VERSUS_LEFT, true},   // a major-league split
        {1, SEASON, 3, STATS_SPLIT_VERSUS_LEFT, false},  // a minor-league split
        {1, SEASON, 3, STATS_SPLIT_VERSUS_RIGHT, false},
        {1, SEASON, 7, STATS_SPLIT_VERSUS_RIGHT, false},    // level 7 counts only for fielding
        {1, SEASON - 1, 3, STATS_SPLIT_VERSUS_LEFT, true},  // an earlier season
        {2, SEASON, 3, STATS_SPLIT_VERSUS_LEFT, true},      // another league
        {1, SEASON, 3, STATS_SPLIT_OVERALL, true},
        {1, SEASON, 1, STATS_SPLIT_PLAYOFFS, false},  // post-season: keep none
    };
    // Each case goes into both lists at the same index, because batting and pitching lines follow
    // the same rules.
    for (const CASE& c : cases) {
        add_line<BASIC_BATTING_STATS>(player.lists_part().season_batting_lines, c.league, c.year, c.level,
                                      c.split);
        add_line<BASIC_PITCHING_STATS>(player.lists_part().season_pitching_lines, c.league, c.year, c.level,
                                       c.split);
    }
    // Fielding lines have their own option and their own idea of major-league level: level 7 is
    // kept here, while a split at level 7 is dropped above.
    struct FIELDING_CASE {
        int16_t year;
        uint8_t level;
        bool kept;
    } fielding[] = {{SEASON, 1, true}, {SEASON, 7, true}, {SEASON, 3, false}, {SEASON - 1, 3, true}};
    for (const FIELDING_CASE& f : fielding) {
        add_line<BASIC_FIELDING_STATS>(player.lists_part().season_fielding_lines, 1, f.year, f.level,
                                       STATS_SPLIT_OVERALL);
    }

    player.drop_statistics_details(1);
    // The index of the next expected survivor. Order is preserved, so the n-th kept case must be
    // the n-th line left: the first, fifth, sixth and seventh cases end up at 0 to 3.
    int32_t batting = 0;
    for (const CASE& c : cases) {
        if (!c.kept) continue;
        const BASIC_BATTING_STATS* b =
            player.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(batting);
        const BASIC_PITCHING_STATS* p =
            player.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(batting);
        // A null record ends the test here, before the comparisons dereference it.
        ASSERT_NE(b, nullptr);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(b->league_id == c.league && b->year == c.year && b->level_id == c.level &&
                    b->split_id == c.split);
        EXPECT_TRUE(p->league_id == c.league && p->year == c.year && p->level_id == c.level &&
                    p->split_id == c.split);
        ++batting;
    }
    // The loop looks just at as many lines as it expects; the counts catch any further ones left
    // behind them.
    EXPECT_EQ(player.lists().season_batting_lines.get_count(), batting);
    EXPECT_EQ(player.lists().season_pitching_lines.get_count(), batting);
    int32_t kept = 0;
    for (const FIELDING_CASE& f : fielding) {
        if (!f.kept) continue;
        const BASIC_FIELDING_STATS* line =
            player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(kept++);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->year == f.year && line->level_id == f.level);
    }
    EXPECT_EQ(player.lists().season_fielding_lines.get_count(), kept);
}

TEST_F(StatsCleanup, DroppingALeaguesStatistics) {
    PLAYER player;
    for (int32_t league : {1, 2}) {
        // Five seasons back on purpose: dropping a league's statistics takes lines of any year,
        // unlike the clean-up of details, which spares earlier seasons.
        add_line<BASIC_BATTING_STATS>(player.lists_part().season_batting_lines, league, SEASON - 5, 1, 1);
        add_line<BASIC_PITCHING_STATS>(player.lists_part().season_pitching_lines, league, SEASON, 1, 1);
        add_line<BASIC_FIELDING_STATS>(player.lists_part().season_fielding_lines, league, SEASON, 1, 1);
        PLAYER_AWARD* award = new PLAYER_AWARD;
        award->league_id = league;
        player.lists_part().awards.add(award);
        PLAYER_STREAK* streak = new PLAYER_STREAK;
        streak->league_id = league;
        player.lists_part().streaks.add(streak);
        PLAYER_LEAGUE_LEADER* leader = new PLAYER_LEAGUE_LEADER;
        leader->league_id = league;
        player.lists_part().league_leaders.add(leader);
    }
    // Belongs to league 1 and still survives drop_league_statistics(1); this list is emptied by
    // drop_all_statistics_details further down.
    add_line<BASIC_BATTING_STATS>(player.lists_part().real_batting_lines, 1, SEASON, 1, 1);

    player.drop_league_statistics(1);
    EXPECT_EQ(leagues_of<BASIC_BATTING_STATS>(player.lists().season_batting_lines), std::vector<int32_t>{2});
    EXPECT_EQ(leagues_of<BASIC_PITCHING_STATS>(player.lists().season_pitching_lines),
              std::vector<int32_t>{2});
    EXPECT_EQ(leagues_of<BASIC_FIELDING_STATS>(player.lists().season_fielding_lines),
              std::vector<int32_t>{2});
    EXPECT_EQ(leagues_of<PLAYER_AWARD>(player.lists().awards), std::vector<int32_t>{2});
    EXPECT_EQ(leagues_of<PLAYER_STREAK>(player.lists().streaks), std::vector<int32_t>{2});
    EXPECT_EQ(player.lists().league_leaders.get_count(), 0);  // whatever their league
    EXPECT_EQ(player.lists().real_batting_lines.get_count(), 1);

    player.drop_all_statistics_details();
    EXPECT_EQ(player.lists().real_batting_lines.get_count(), 0);
    // The one line left is league 2's: dropping all details does not touch an ordinary season
    // line.
    EXPECT_EQ(player.lists().season_batting_lines.get_count(), 1);
}

TEST_F(StatsCleanup, RehomingOnlyMovesRecordsOfMissingLeagues) {
    PLAYER player;
    // Leagues 1 and 2 exist in the world, while 99 and 0 do not.
    for (int32_t league : {1, 99, 0, 2}) {
        add_line<BASIC_BATTING_STATS>(player.lists_part().season_batting_lines, league, SEASON, 1, 1);
        add_line<BASIC_PITCHING_STATS>(player.lists_part().season_pitching_lines, league, SEASON, 1, 1);
        add_line<BASIC_FIELDING_STATS>(player.lists_part().season_fielding_lines, league, SEASON, 1, 1);
    }
    player.rehome_statistics(2);
    // 99 and 0 become 2, the league passed in. League 1 is not the target but exists, so its
    // record stays where it is, and no record changes its place in the list.
    const std::vector<int32_t> expected{1, 2, 2, 2};
    EXPECT_EQ(leagues_of<BASIC_BATTING_STATS>(player.lists().season_batting_lines), expected);
    EXPECT_EQ(leagues_of<BASIC_PITCHING_STATS>(player.lists().season_pitching_lines), expected);
    EXPECT_EQ(leagues_of<BASIC_FIELDING_STATS>(player.lists().season_fielding_lines), expected);
}
