// The defence's influence on a ball in play: the chances of a hit taken away and of an out let through
// for an average fielder, the robbed home run and the high wall, the wind, the hit-and-run's holes and
// the ball nobody fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/world/park.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

class DEFENSE : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(5);
        gs_engine.defense_influence = 100;
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        game->batter = game->sides[0].order[0].player;
        fixture.league->position_range_modifier[GP_SHORTSTOP] = 1.0;
        fixture.league->position_range_modifier[GP_CENTER_FIELD] = 1.0;
        shortstop().position_ratings[GP_SHORTSTOP] = 100;
    }
    void TearDown() override { gs_engine = saved_engine; }
    GAME_PLAYER& shortstop() { return game->players[game->sides[1].fielders[GP_SHORTSTOP]]; }
    GAME_PLAYER& center() { return game->players[game->sides[1].fielders[GP_CENTER_FIELD]]; }
    void ball(int32_t outcome, int32_t fielder, int32_t type, int32_t difficulty) {
        game->pa_outcome = outcome;
        game->ball_fielder = fielder;
        game->ball_type = type;
        game->fielding_difficulty = difficulty;
        game->passed_infielder = 0;
        game->infield_depth = 1;
        game->infield_lane = 5;
        game->ball_speed = 1;
        game->ball_depth = 1;
        game->ball_sector = 3;
        game->wind_play = 0;
    }
    // How often out of `trials` the outcome changes.
    double change_rate(int32_t outcome, int32_t fielder, int32_t type, int32_t difficulty, int32_t trials) {
        int32_t changed = 0;
        for (int32_t n = 0; n < trials; ++n) {
            ball(outcome, fielder, type, difficulty);
            changed += game->apply_defense_influence() ? 1 : 0;
        }
        return static_cast<double>(changed) / trials;
    }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
    ENGINE saved_engine = gs_engine;
};

TEST_F(DEFENSE, AnAverageFielderTakesASingleAwayAndLetsAnOutThroughAtTheirChances) {
    const struct {
        int32_t outcome;
        int32_t rating;
        int32_t difficulty;
        double expected;
    } cases[] = {
        {PA_SINGLE, 100, 2, 99.0 / 1300},       // F2 = 1300, k = l
        {PA_GROUND_OUT, 100, 2, 49.0 / 1050},   // F x 1.05, k = o / 2
        {PA_SINGLE, 200, 0, 999.0 / 1300},      // k = 5 x l
        {PA_GROUND_OUT, 100, 4, 249.0 / 1000},  // k = 2.5 x o
    };
    for (const auto& c : cases) {
        shortstop().position_ratings[GP_SHORTSTOP] = static_cast<int16_t>(c.rating);
        EXPECT_NEAR(change_rate(c.outcome, GP_SHORTSTOP, BALL_GROUND, c.difficulty, 20000), c.expected, 0.012)
            << c.outcome << " " << c.rating << " " << c.difficulty;
    }
    // A hit taken away on the ground is a ground out, in the air a fly out.
    shortstop().position_ratings[GP_SHORTSTOP] = 200;
    for (int32_t n = 0; n < 50; ++n) {
        ball(PA_SINGLE, GP_SHORTSTOP, BALL_GROUND, 0);
        if (game->apply_defense_influence()) {
            EXPECT_EQ(game->pa_outcome, PA_GROUND_OUT);
        }
        EXPECT_EQ(game->outcome_before_defense, PA_SINGLE);
    }
}

TEST_F(DEFENSE, AHighWallIsNeverRobbedAndALowOneSometimes) {
    center().position_ratings[GP_CENTER_FIELD] = 199;
    game->wind_speed = 0;
    fixture.park.wall_heights[3] = 9;
    EXPECT_EQ(change_rate(PA_HOME_RUN, GP_CENTER_FIELD, BALL_FLY, 2, 5000), 0.0);
    fixture.park.wall_heights[3] = 8;
    // t = (199 - 50) / 20 = 7: 6 of 1000.
    EXPECT_NEAR(change_rate(PA_HOME_RUN, GP_CENTER_FIELD, BALL_FLY, 2, 20000), 0.006, 0.003);
}

TEST_F(DEFENSE, TheWindActsOnlyAboveThreeMilesAnHour) {
    fixture.park.wall_heights[3] = 20;
    center().position_ratings[GP_CENTER_FIELD] = 100;
    game->wind_direction = 5;  // in from center
    game->wind_speed = 3;
    EXPECT_EQ(change_rate(PA_HOME_RUN, GP_CENTER_FIELD, BALL_FLY, 2, 3000), 0.0);
    game->wind_speed = 20;
    EXPECT_GT(change_rate(PA_HOME_RUN, GP_CENTER_FIELD, BALL_FLY, 2, 3000), 0.2);
    // Blowing out, a deep fly may carry.
    game->wind_direction = 1;
    int32_t carried = 0;
    for (int32_t n = 0; n < 3000; ++n) {
        ball(PA_FLY_OUT, GP_CENTER_FIELD, BALL_FLY, 2);
        game->ball_depth = 3;
        if (game->apply_defense_influence() && game->wind_play) {
            EXPECT_EQ(game->pa_outcome, PA_HOME_RUN);
            ++carried;
        }
    }
    EXPECT_GT(carried, 0);
}

TEST_F(DEFENSE, TheHitAndRunHolesOpenOnlyForGroundOuts) {
    game->runner_going[0] = 1;
    ball(PA_GROUND_OUT, GP_SECOND_BASE, BALL_GROUND, 2);
    game->infield_lane = 7;
    EXPECT_TRUE(game->apply_defense_influence());
    EXPECT_EQ(game->pa_outcome, PA_SINGLE);
    game->runner_going[0] = 0;
}

TEST_F(DEFENSE, ABallNobodyFieldsKeepsItsOutcome) {
    for (int32_t outcome : {PA_SINGLE, PA_GROUND_OUT, PA_HOME_RUN}) {
        ball(outcome, 0, BALL_GROUND, 2);
        EXPECT_FALSE(game->apply_defense_influence());
        EXPECT_EQ(game->pa_outcome, outcome);
    }
}

}  // namespace
