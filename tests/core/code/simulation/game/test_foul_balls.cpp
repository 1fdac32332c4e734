// A foul pitch: its flight leaves the count, the runners and the plate appearance's ball as they were,
// watched or not; a dropped foul fly is an error only with the fielding-error weight on, and the
// plate appearance goes on; an unattended game answers every question yes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game_fixture.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

class FOULS : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(13);
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        game->batter = game->sides[0].order[0].player;
        game->runners[0] = game->sides[0].order[1].player;
        game->balls = 1;
        game->strikes = 1;
    }
    void TearDown() override { gs_engine = saved_engine; }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
    ENGINE saved_engine = gs_engine;
};

TEST_F(FOULS, AFoulsFlightRestoresTheBallWatchedOrNot) {
    for (int32_t n = 0; n < 400; ++n) {
        game->quick_mode = static_cast<uint8_t>(n % 2);
        game->ball_type = BALL_FLY;
        game->hit_location = 0;  // the zone "13": kept, not drawn again
        game->fielding_difficulty = 1;
        game->ball_fielder = GP_CENTER_FIELD;
        game->ball_depth = 3;
        game->current_pitch.zone_x = n % 7;
        game->resolve_foul_ball_flight();
        EXPECT_EQ(game->ball_type, BALL_FLY);
        EXPECT_EQ(game->hit_location, 0);
        EXPECT_EQ(game->fielding_difficulty, 1);
        EXPECT_EQ(game->ball_fielder, GP_CENTER_FIELD);
        EXPECT_EQ(game->ball_depth, 3);
        EXPECT_EQ(game->balls, 1);
        EXPECT_EQ(game->strikes, 1);
        EXPECT_EQ(game->runners[0], game->sides[0].order[1].player);
        EXPECT_EQ(game->ball_redraw_pending, 1);
    }
}

TEST_F(FOULS, ADroppedFoulFlyNeedsTheFieldingErrorWeight) {
    gs_engine.fielding_error_frequency = 0;
    for (int32_t n = 0; n < 3000; ++n) EXPECT_FALSE(game->resolve_foul_ball());
    gs_engine.fielding_error_frequency = 20000;
    int32_t errors = 0;
    for (int32_t n = 0; n < 3000; ++n) {
        const int16_t before = game->half_inning_errors;
        game->new_pa = 0;
        if (!game->resolve_foul_ball()) continue;
        ++errors;
        EXPECT_EQ(game->half_inning_errors, before + 1);
        EXPECT_EQ(game->new_pa, 1);
        EXPECT_EQ(game->balls, 1);
        EXPECT_EQ(game->strikes, 1);
    }
    // 2 foul pitches in 100 are catchable flies.
    EXPECT_GT(errors, 5);
    EXPECT_LT(errors, 90);
}

TEST_F(FOULS, AnUnattendedGameAnswersYes) { EXPECT_TRUE(game->ask_manager_question("Send %n?", NO_GAME_PLAYER)); }

}  // namespace
