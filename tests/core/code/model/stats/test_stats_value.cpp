// Tests of the statistical part of the values, the weights and the season performance.
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/stats_value.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

constexpr int32_t VALUE_SEASON = 2030;

// A game database with one league in its season: 100 games, par 1000 at every
// position except relievers (600).
class StatsValueWorld : public ::testing::Test {
protected:
    void SetUp() override {
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
        database = new DATABASE("values_test.lg");
        database->world = new WORLD;
        database->world->current_date.set_date(6, VALUE_SEASON, 15);
        league = new LEAGUE;
        league->league_id = 1;
        league->season_year = VALUE_SEASON;
        league->league_state = 2;
        league->rules_schedule_games_per_team = 100;
        for (int16_t& par : league->position_rating_levels[0]) par = 1000;
        league->position_rating_levels[0][PITCHER_ROLE_RELIEVER] = 600;
        database->world->leagues.add(league);
        gs_game_database = database;
    }
    void TearDown() override {
        gs_game_database = nullptr;
        delete database;
    }
    WORLD& world() { return *database->world; }

    test_support::TEMP_FOLDER temp;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
};

void add_batting_line(PLAYER& player, int16_t year, int16_t pa, double vorp) {
    BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS;
    line->year = year;
    line->league_id = 1;
    line->level_id = 1;
    line->split_id = STATS_SPLIT_OVERALL;
    line->pa = pa;
    line->ab = pa;
    line->vorp = vorp;
    player.lists_part().season_batting_lines.add(line);
}

// A season line of the league at that level and split.
template <typename LINE>
void add_level_line(PTRARRAY& lines, int16_t year, int32_t level, int32_t split, int16_t time, double vorp) {
    LINE* line = new LINE;
    line->year = year;
    line->league_id = 1;
    line->level_id = level;
    line->split_id = split;
    if constexpr (std::is_same_v<LINE, BASIC_BATTING_STATS>) {
        line->pa = time;
        line->ab = time;
    } else {
        line->ip = time;
    }
    line->vorp = vorp;
    lines.add(line);
}

}  // namespace

TEST(StatsValueWeights, NormaliseToOneHundred) {
    struct CASE {
        uint8_t in[4];
        uint8_t out[4];
    } cases[] = {
        {{0, 0, 0, 0}, {40, 15, 5, 40}},  // not the world normaliser's own default
        {{20, 20, 20, 20}, {25, 25, 25, 25}},
        {{40, 15, 5, 40}, {40, 15, 5, 40}},
        {{10, 0, 0, 10}, {50, 0, 0, 50}},
    };
    for (CASE& c : cases) {
        normalise_stats_weights(c.in);
        for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(c.in[i], c.out[i]) << i;
    }
}

TEST(StatsValueWeights, BattingRunsEstimate) {
    BATTING_STATS total;
    total.avg = 0.3;
    total.obp = 0.4;
    total.slg = 0.5;
    total.pa = 650;
    total.sb = 10;
    total.cs = 2;
    EXPECT_NEAR(batting_runs_estimate(total), 60.592886, 1e-5);
    total.avg = 1.0;
    EXPECT_EQ(batting_runs_estimate(total), 0.0);
}

TEST(StatsValueWeights, SeasonPerformanceShrinksTowardZero) {
    struct CASE {
        double in, out;
    } cases[] = {{2, 0}, {5, 2}, {-5, -2}, {3, 0}, {-3, 0}, {0, 0}};
    for (const CASE& c : cases) EXPECT_DOUBLE_EQ(shrink_season_performance(c.in), c.out) << c.in;
    EXPECT_DOUBLE_EQ(season_performance_points(0.5, 0.6, 0.74), 25.0);
    EXPECT_DOUBLE_EQ(season_performance_points(0.3, 0.4, 0.7), 0.0);
}

TEST_F(StatsValueWorld, WorldWeightsAreNormalisedAndWrittenBack) {
    PLAYER player;
    player.position = 3;
    player.league_id = 1;
    world().current_year_stats_weight = 0;
    world().previous_year_stats_weight = 0;
    world().two_years_ago_stats_weight = 0;
    world().ratings_weight = 0;
    player.compute_stats_value(500, true, true);
    EXPECT_EQ(world().current_year_stats_weight, 40);
    EXPECT_EQ(world().previous_year_stats_weight, 15);
    EXPECT_EQ(world().two_years_ago_stats_weight, 5);
    EXPECT_EQ(world().ratings_weight, 40);

    world().current_year_stats_weight = world().previous_year_stats_weight = 20;
    world().two_years_ago_stats_weight = world().ratings_weight = 20;
    player.compute_stats_value(500, true, true);
    EXPECT_EQ(world().current_year_stats_weight, 25);
    EXPECT_EQ(world().ratings_weight, 25);
}

TEST_F(StatsValueWorld, NoStatisticsLeavesTheRatingsValue) {
    PLAYER player;
    player.position = 3;
    player.league_id = 1;
    EXPECT_EQ(player.compute_stats_value(1234, true, true), 1234);
    EXPECT_EQ(player.values.stats_mod, 0);
    EXPECT_EQ(player.values.stats_value, 0);
    EXPECT_EQ(player.stats_value_done, 1);
}

TEST_F(StatsValueWorld, HalfASeasonPassesHalfItsWeightOn) {
    PLAYER player;
    player.position = 3;
    player.league_id = 1;
    // 150 of the 300 plate appearances: w0 40 -> 20, the other 20 go to the
    // empty seasons before and on to the ratings. R = 5 / 150 x 600 = 20 %,
    // level value 750 + 150 = 900, part 180, slot round(1.1 x 180) = 198.
    add_batting_line(player, VALUE_SEASON, 150, 5.0);
    EXPECT_EQ(player.compute_stats_value(1000, true, true), 198 + 800);
    EXPECT_EQ(player.values.stats_mod, 20);
    EXPECT_EQ(player.values.stats_value, 198);

    // Until forced again the cached part is used.
    add_batting_line(player, VALUE_SEASON - 1, 300, 30.0);
    EXPECT_EQ(player.compute_stats_value(1000, false, true), 998);
    EXPECT_EQ(player.compute_stats_value(0, false, true), 198);
    // Forced again in the spring of the next season: the base season is still
    // the last one, and the full season before it (R 60 %, value 1200) keeps
    // its weight 15 plus the 20 passed on. Parts 180 and 420, stats_mod 55.
    league->season_year = VALUE_SEASON + 1;
    league->league_state = 1;
    EXPECT_EQ(player.compute_stats_value(1000, true, true), 660 + 450);
    EXPECT_EQ(player.values.stats_mod, 55);
}

TEST_F(StatsValueWorld, PitcherParByRole) {
    PLAYER player;
    player.position = POSITION_PITCHER;
    player.role = PITCHER_ROLE_RELIEVER;
    player.league_id = 1;
    player.ratings.true_ratings.pitching_ratings_misc.stamina = 10;  // no starter
    BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS;
    line->year = VALUE_SEASON;
    line->league_id = 1;
    line->level_id = 1;
    line->split_id = STATS_SPLIT_OVERALL;
    line->ip = 75;  // three quarters of 100 innings: a full season for a reliever
    line->vorp = 7.5;
    player.lists_part().season_pitching_lines.add(line);
    // R = 7.5 / 75 x 230 = 23 %. As a reliever: par 600, g 450, value 554;
    // stats_mod 40, slot round(1.1 x 222) = 244.
    EXPECT_EQ(player.compute_stats_value(1000, true, true), 244 + 600);
    EXPECT_EQ(player.values.stats_mod, 40);
    // The pitching slot always values him as a starter: par 1000, value 923.
    EXPECT_EQ(player.compute_stats_value(1000, true, false), 406 + 600);
    EXPECT_EQ(player.values.stats_value_pitching, 406);
    EXPECT_EQ(player.values.stats_value, 244);
}

TEST_F(StatsValueWorld, SeasonPerformanceAgainstTheLeague) {
    PLAYER player;
    player.position = 3;
    player.league_id = 1;
    league->rules_schedule_games_per_team = 162;  // 502 plate appearances qualify
    BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS;
    line->year = VALUE_SEASON;
    line->league_id = 1;
    line->level_id = 1;
    line->split_id = STATS_SPLIT_OVERALL;
    line->pa = 502;
    line->ab = 450;
    line->h = 135;
    line->d = 30;
    line->hr = 20;
    line->bb = 50;
    line->hp = 2;
    player.lists_part().season_batting_lines.add(line);
    // obp 187 / 502, slg 225 / 450, against the default league OPS 0.74.
    const double expected = (187.0 / 502 + 0.5 - 0.74) * 75;
    EXPECT_NEAR(player.compute_season_performance(VALUE_SEASON, 0), expected, 1e-9);
    EXPECT_NEAR(player.compute_season_performance(VALUE_SEASON, 2), 0.0, 1e-12);
    league->season_batting_totals[3].ops = 0.8725;
    EXPECT_NEAR(player.compute_season_performance(VALUE_SEASON, 1), (187.0 / 502 + 0.5 - 0.8725) * 75, 1e-9);

    player.update_season_performance();
    EXPECT_NEAR(player.values.season_performance,
                shrink_season_performance(2 * (187.0 / 502 + 0.5 - 0.8725) * 75 / 3), 1e-9);

    player.position = POSITION_PITCHER;
    EXPECT_EQ(player.compute_season_performance(VALUE_SEASON, 0), 0.0);
}

// The day's update sums this season and the last in one walk of the lines: each season's part is what the
// season's own performance gives.
TEST_F(StatsValueWorld, TheDaysSeasonPerformanceBlendsThisSeasonsAndTheLasts) {
    struct LINE_ROW {
        int16_t years_ago;
        int32_t level;
        int32_t split;
        int16_t pa;
        int16_t hits;
    };
    struct CASE {
        const char* name;
        std::vector<LINE_ROW> lines;  // oldest first, as the lines are kept
    };
    const CASE cases[] = {
        {"both seasons at two levels",
         {{2, 1, STATS_SPLIT_OVERALL, 500, 160},
          {1, 1, STATS_SPLIT_OVERALL, 300, 70},
          {1, 2, STATS_SPLIT_OVERALL, 200, 66},
          {1, 1, STATS_SPLIT_OVERALL + 1, 250, 100},
          {0, 2, STATS_SPLIT_OVERALL, 150, 50},
          {0, 1, STATS_SPLIT_OVERALL, 420, 120},
          {0, 1, STATS_SPLIT_OVERALL + 1, 100, 10}}},
        {"only last season", {{2, 1, STATS_SPLIT_OVERALL, 500, 100}, {1, 1, STATS_SPLIT_OVERALL, 480, 170}}},
        {"only this season", {{2, 1, STATS_SPLIT_OVERALL, 500, 100}, {0, 1, STATS_SPLIT_OVERALL, 480, 170}}},
    };
    league->rules_schedule_games_per_team = 162;
    league->season_batting_totals[3].ops = 0.7;
    for (const CASE& row : cases) {
        SCOPED_TRACE(row.name);
        PLAYER player;
        player.position = 3;
        player.league_id = 1;
        for (const LINE_ROW& line : row.lines) {
            BASIC_BATTING_STATS* added = new BASIC_BATTING_STATS;
            added->year = static_cast<int16_t>(VALUE_SEASON - line.years_ago);
            added->league_id = 1;
            added->level_id = static_cast<uint8_t>(line.level);
            added->split_id = static_cast<uint8_t>(line.split);
            added->pa = line.pa;
            added->ab = static_cast<int16_t>(line.pa - 40);
            added->h = line.hits;
            added->d = static_cast<uint8_t>(line.hits / 5);
            added->hr = static_cast<uint8_t>(line.hits / 10);
            added->bb = 36;
            added->hp = 4;
            player.lists_part().season_batting_lines.add(added);
        }
        const double now = player.compute_season_performance(VALUE_SEASON, 0);
        const double before = player.compute_season_performance(VALUE_SEASON - 1, 0);
        player.update_season_performance();
        EXPECT_DOUBLE_EQ(player.values.season_performance, shrink_season_performance((2 * now + before) / 3));
        EXPECT_NE(player.values.season_performance, 0.0);
    }
}

// A career over several levels: each season's value weighs its levels by their playing time, and lines of
// other splits or of seasons before the three counted add nothing, wherever they stand in the list. The
// scratch totals are left as the last season's sum leaves them.
TEST_F(StatsValueWorld, ACareerOverSeveralLevelsWeighsEachSeasonsLevels) {
    struct LINE_ROW {
        int16_t years_ago;
        int32_t level;
        int32_t split;
        int16_t time;
        double vorp;
    };
    struct CASE {
        const char* name;
        bool pitcher;
        std::vector<LINE_ROW> lines;
        int32_t value;  // of compute_stats_value(1000, true, true)
        int16_t stats_mod;
        int32_t last_sum;  // the plate appearances or innings of the last sum, two seasons ago at level 7
    };
    const CASE cases[] = {
        {"a batter up through the levels",
         false,
         {{0, 1, STATS_SPLIT_OVERALL, 200, 8.0},
          {0, 3, STATS_SPLIT_OVERALL, 120, 6.0},
          {1, 2, STATS_SPLIT_OVERALL, 300, -4.0},
          {1, 3, STATS_SPLIT_OVERALL, 50, 2.0},
          {2, 5, STATS_SPLIT_OVERALL, 400, 20.0},
          {0, 1, STATS_SPLIT_OVERALL + 1, 900, 90.0},
          {4, 1, STATS_SPLIT_OVERALL, 600, 60.0}},
         991,
         60,
         0},
        {"a batter with a season missing",
         false,
         {{0, 7, STATS_SPLIT_OVERALL, 250, 3.0}, {2, 1, STATS_SPLIT_OVERALL, 500, 25.0}},
         981,
         60,
         0},
        {"a batter at the lowest level two seasons ago",
         false,
         {{0, 1, STATS_SPLIT_OVERALL, 300, 10.0}, {2, 7, STATS_SPLIT_OVERALL, 150, 5.0}},
         995,
         50,
         150},
        {"a pitcher at two levels",
         true,
         {{0, 2, STATS_SPLIT_OVERALL, 60, 6.0},
          {0, 4, STATS_SPLIT_OVERALL, 40, -2.0},
          {1, 4, STATS_SPLIT_OVERALL, 90, 4.0},
          {1, 4, STATS_SPLIT_OVERALL + 1, 90, 40.0},
          {2, 7, STATS_SPLIT_OVERALL, 30, 1.0}},
         738,
         57,
         30},
        {"a batter whose lines stand out of season order, two clubs' lines in a season",
         false,
         {{2, 1, STATS_SPLIT_OVERALL, 200, 4.0},
          {0, 2, STATS_SPLIT_OVERALL, 150, 6.0},
          {1, 1, STATS_SPLIT_OVERALL, 250, -3.0},
          {0, 2, STATS_SPLIT_OVERALL, 120, 9.0},
          {0, 8, STATS_SPLIT_OVERALL, 300, 30.0},
          {1, 1, 0, 100, 5.0}},
         1005,
         58,
         0},
        {"a pitcher whose lines stand out of season order",
         true,
         {{1, 7, STATS_SPLIT_OVERALL, 20, 1.0},
          {0, 3, STATS_SPLIT_OVERALL, 50, 5.0},
          {2, 7, STATS_SPLIT_OVERALL, 30, 2.0},
          {0, 3, 0, 10, 1.0},
          {2, 7, STATS_SPLIT_OVERALL, 15, -1.0}},
         785,
         51,
         45},
        {"only lines of other splits and years",
         false,
         {{0, 1, STATS_SPLIT_OVERALL + 1, 300, 30.0}, {3, 1, STATS_SPLIT_OVERALL, 600, 60.0}},
         1000,
         0,
         0},
    };
    for (const CASE& row : cases) {
        SCOPED_TRACE(row.name);
        PLAYER player;
        player.position = row.pitcher ? POSITION_PITCHER : 3;
        player.league_id = 1;
        for (const LINE_ROW& line : row.lines) {
            const auto year = static_cast<int16_t>(VALUE_SEASON - line.years_ago);
            if (row.pitcher)
                add_level_line<BASIC_PITCHING_STATS>(player.lists_part().season_pitching_lines, year, line.level,
                                                     line.split, line.time, line.vorp);
            else
                add_level_line<BASIC_BATTING_STATS>(player.lists_part().season_batting_lines, year, line.level,
                                                    line.split, line.time, line.vorp);
        }
        EXPECT_EQ(player.compute_stats_value(1000, true, true), row.value);
        EXPECT_EQ(player.values.stats_mod, row.stats_mod);
        EXPECT_EQ(row.pitcher ? player.pitching_stats().ip : player.batting_stats().pa, row.last_sum);
    }
}

// The day's rerating makes both statistical parts in one call: what the two forced valuations make, the batting
// slot first, for a hitter (whose second part is the first's copy), a hitter without a position yet and a
// pitcher (whose parts differ), and again after a new line changes them.
TEST_F(StatsValueWorld, TheRerateOfBothPartsIsTheTwoForcedValuations) {
    struct LINE_ROW {
        int16_t years_ago;
        int32_t level;
        int16_t time;
        double vorp;
    };
    struct CASE {
        const char* name;
        int16_t position;
        std::vector<LINE_ROW> lines;
        LINE_ROW added;  // the line of the second rerating
    };
    const CASE cases[] = {
        {"a hitter at two levels", 3, {{1, 2, 300, -4.0}, {0, 1, 200, 8.0}, {0, 3, 120, 6.0}}, {0, 1, 90, 9.0}},
        {"a hitter without a position", 0, {{2, 7, 150, 5.0}, {0, 1, 300, 10.0}}, {0, 7, 40, -3.0}},
        {"a pitcher", POSITION_PITCHER, {{1, 4, 90, 4.0}, {0, 2, 60, 6.0}, {0, 4, 40, -2.0}}, {0, 2, 30, 5.0}},
    };
    const auto add = [](PLAYER& player, const LINE_ROW& line) {
        const auto year = static_cast<int16_t>(VALUE_SEASON - line.years_ago);
        if (player.position == POSITION_PITCHER)
            add_level_line<BASIC_PITCHING_STATS>(player.lists_part().season_pitching_lines, year, line.level,
                                                 STATS_SPLIT_OVERALL, line.time, line.vorp);
        else
            add_level_line<BASIC_BATTING_STATS>(player.lists_part().season_batting_lines, year, line.level,
                                                STATS_SPLIT_OVERALL, line.time, line.vorp);
    };
    for (const CASE& row : cases) {
        SCOPED_TRACE(row.name);
        PLAYER twice;
        PLAYER once;
        for (PLAYER* player : {&twice, &once}) {
            player->position = row.position;
            player->league_id = 1;
            for (const LINE_ROW& line : row.lines) add(*player, line);
        }
        for (int32_t round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first rerating" : "after a new line");
            if (round == 1) {
                add(twice, row.added);
                add(once, row.added);
            }
            (void)twice.compute_stats_value(0, true, true);
            (void)twice.compute_stats_value(0, true, false);
            once.rerate_stats_values();
            EXPECT_EQ(once.values.stats_value, twice.values.stats_value);
            EXPECT_EQ(once.values.stats_value_pitching, twice.values.stats_value_pitching);
            EXPECT_EQ(once.values.stats_mod, twice.values.stats_mod);
            EXPECT_EQ(once.stats_value_done, 1);
            EXPECT_EQ(once.stats_value_pitching_done, 1);
            EXPECT_EQ(once.position, twice.position);
            EXPECT_EQ(once.batting_stats().pa, twice.batting_stats().pa);
            EXPECT_EQ(once.pitching_stats().ip, twice.pitching_stats().ip);
        }
        if (row.position == POSITION_PITCHER) EXPECT_NE(once.values.stats_value, once.values.stats_value_pitching);
        else EXPECT_EQ(once.values.stats_value, once.values.stats_value_pitching);
    }
}

// Each batting line of a season is neutralised in its own club's park and measured against its own league,
// however the clubs and leagues follow one another: with the season's lines short of a full season their
// points add up, so the season's performance is the sum of what each line alone gives.
TEST_F(StatsValueWorld, SeasonPerformanceNeutralisesEachLineInItsClubsParkAndLeague) {
    const double factors[][3] = {{1.3, 1.2, 1.5}, {0.8, 0.9, 0.7}};  // average, doubles, home runs
    for (const auto& factor : factors) {
        PARK* park = new PARK;
        park->avg_l = park->avg_r = factor[0];
        park->d = factor[1];
        park->t = 1.0;
        park->hr_l = park->hr_r = factor[2];
        database->add_park(park);
    }
    for (int32_t id = 1; id <= 3; ++id) {
        TEAM* team = new TEAM;
        team->team_id = id;
        team->park_id = id == 2 ? 2 : 1;  // clubs 1 and 3 share a park
        database->teams.add(team);
    }
    LEAGUE* other = new LEAGUE;
    other->league_id = 2;
    other->season_year = VALUE_SEASON;
    other->league_state = 2;
    other->rules_schedule_games_per_team = 120;
    other->season_batting_totals[3].ops = 0.8;
    world().leagues.add(other);
    const auto line_of = [](int32_t league_id, int32_t team_id, int16_t hits) {
        BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS;
        line->year = VALUE_SEASON;
        line->league_id = league_id;
        line->level_id = 1;
        line->team_id = team_id;
        line->split_id = STATS_SPLIT_OVERALL;
        line->pa = 60;
        line->ab = 52;
        line->h = hits;
        line->d = 3;
        line->hr = 2;
        line->bb = 7;
        line->hp = 1;
        return line;
    };
    struct ROW {
        int32_t league_id;
        int32_t team_id;
        int16_t hits;
    };
    const std::vector<std::vector<ROW>> seasons = {
        {{1, 1, 15}, {1, 2, 18}, {1, 1, 12}},
        {{1, 2, 14}, {1, 2, 16}, {1, 0, 20}, {1, 3, 11}, {1, 1, 17}},
        {{2, 1, 15}, {1, 1, 15}, {2, 1, 15}, {0, 1, 15}, {1, 1, 15}},
    };
    league->season_batting_totals[3].ops = 0.7;
    for (const std::vector<ROW>& season : seasons) {
        PLAYER whole;
        whole.position = 3;
        whole.league_id = 1;
        double each = 0.0;
        for (const ROW& row : season) {
            whole.lists_part().season_batting_lines.add(line_of(row.league_id, row.team_id, row.hits));
            PLAYER alone;
            alone.position = 3;
            alone.league_id = 1;
            alone.lists_part().season_batting_lines.add(line_of(row.league_id, row.team_id, row.hits));
            each += alone.compute_season_performance(VALUE_SEASON, 0);
        }
        EXPECT_NEAR(whole.compute_season_performance(VALUE_SEASON, 0), each, 1e-9);
    }
}
