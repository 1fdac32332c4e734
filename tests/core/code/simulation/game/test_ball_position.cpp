// The landing point of a batted ball on the park picture: the zone's box, the points without a box, the
// home run pushed beyond the fence by its length, and games that compute nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "game_fixture.h"
#include "model/world/park.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

constexpr int32_t CODE_23F = 5, CODE_89M = 58, CODE_9D = 69, CODE_9LM = 72, CODE_9M = 76, CODE_9S = 77;
constexpr int32_t HOME = 78, WALL_L = 80, WALL_LC = 81, WALL_C = 82, WALL_RC = 83;

class BallPosition : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GAME>(fixture.options(), fixture.setup(fixture.scheduled));
        ASSERT_TRUE(game->prepare_game());
        game->start_game();
        game->quick_mode = 0;
        game->night_game = 0;
        PARK_COORDINATES& c = fixture.park.day;
        c = PARK_COORDINATES();
        place(HOME, 320, 440);
        place(CODE_9M, 500, 200);
        place(CODE_89M, 380, 150);
        place(CODE_9LM, 580, 210);
        place(CODE_9D, 520, 150);
        place(CODE_9S, 480, 260);
        place(CODE_23F, 300, 420);
        place(WALL_LC, 320, 110);
        place(WALL_C, 320, 100);
        place(WALL_RC, 320, 110);
        fixture.park.distances[3] = 400;
    }
    void place(int32_t code, int16_t x, int16_t y) {
        fixture.park.day.ball_locations_x[code] = x;
        fixture.park.day.ball_locations_y[code] = y;
    }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
};

TEST_F(BallPosition, APointInsideTheZonesBox) {
    struct CASE {
        const char* name;
        int32_t code;
        int32_t x_from, x_to, y_from, y_to;
    };
    const CASE cases[] = {
        // Two thirds toward "89M" (500 - 120 / 1.5), half toward "9LM"; half toward "9D" and "9S".
        {"9M", CODE_9M, 420, 540, 175, 230},
        // Half toward "2RF" (at 0, 0) and the anchor's x; from the anchor's y to 50 below it.
        {"23F", CODE_23F, 150, 300, 420, 470},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        game->pa_outcome = PA_SINGLE;
        game->hit_location = c.code;
        int32_t lowest_x = 10000, highest_y = -1;
        for (int32_t i = 0; i < 300; ++i) {
            game->get_ball_position(false, 0);
            ASSERT_GE(game->ball_land_x, c.x_from);
            ASSERT_LE(game->ball_land_x, c.x_to);
            ASSERT_GE(game->ball_land_y, c.y_from);
            ASSERT_LE(game->ball_land_y, c.y_to);
            lowest_x = std::min<int32_t>(lowest_x, game->ball_land_x);
            highest_y = std::max<int32_t>(highest_y, game->ball_land_y);
        }
        EXPECT_LT(lowest_x, c.x_from + 10) << "the box is filled";
        EXPECT_GT(highest_y, c.y_to - 10);
        EXPECT_EQ(game->ball_start_x, 314);
        EXPECT_EQ(game->ball_start_y, 434);
        EXPECT_EQ(game->home_plate_x, 320);
    }
    // A wall point given explicitly lands at (0, 0); a code above 90 leaves the point where it was.
    game->get_ball_position(true, WALL_L);
    EXPECT_EQ(game->ball_land_x, 0);
    EXPECT_EQ(game->ball_land_y, 0);
    game->ball_land_x = 123;
    game->get_ball_position(true, 91);
    EXPECT_EQ(game->ball_land_x, 123);
    EXPECT_EQ(game->ball_start_x, 320) << "only the start point is set";
}

TEST_F(BallPosition, AHomeRunBeyondTheFenceByItsLength) {
    struct CASE {
        const char* name;
        int32_t distance;
        int32_t y;
    };
    const CASE cases[] = {
        {"as long as the fence: 2 pixels beyond", 400, 98},
        {"40 feet longer: 12 pixels beyond", 440, 88},
        {"inside the park: 101 pixels short of the fence", -15, 201},
        {"a push across the whole picture: stays on the wall", -968, 100},
    };
    game->pa_outcome = PA_HOME_RUN;
    game->hit_location = CODE_9M;
    game->ball_sector = 3;
    for (const CASE& c : cases) {
        game->home_run_distance = c.distance;
        game->get_ball_position(false, 0);
        EXPECT_EQ(game->ball_land_x, 320) << c.name;
        EXPECT_EQ(game->ball_land_y, c.y) << c.name;
    }
    // Given explicitly, a home run's point is drawn in the zone like any other ball.
    game->get_ball_position(true, CODE_9M);
    EXPECT_GE(game->ball_land_y, 175);
    EXPECT_LE(game->ball_land_y, 230);

    // The resolver has the point follow a home run over the fence; an inside-the-park one has no measured
    // length and keeps the point the fielders' step drew.
    game->players[game->batter].player->ratings.true_ratings.running_ratings.speed = 250;
    int32_t seen[2] = {};
    for (int32_t n = 0; n < 2000 && (seen[0] == 0 || seen[1] == 0); ++n) {
        for (int16_t& runner : game->runners) runner = NO_GAME_PLAYER;
        game->ball_redraw_pending = 0;
        game->resolve_home_run();
        const bool inside = game->home_run_distance == -15;
        ++seen[inside ? 1 : 0];
        EXPECT_EQ(game->ball_redraw_pending, inside ? 0 : 1) << game->home_run_distance;
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(BallPosition, EveryZoneOfTheDefaultParksLandsOnThePicture) {
    // Each zone's box opens in both directions, so the ball lands somewhere in the zone and not always on
    // one of its edges. The foul behind the plate on the right is the exception: its box runs from half
    // way to "2R" to home plate's x, which lies left of a point right of the plate, so it keeps that x.
    constexpr int32_t CODE_2RF = 11, FOUL_POP = 86;
    for (uint8_t turf : {0, 1}) {
        fixture.park.turf = turf;
        fixture.park.set_default_coordinates(false);
        for (int32_t code = 0; code <= FOUL_POP; ++code) {
            if (code > CODE_9S && code < FOUL_POP) continue;
            SCOPED_TRACE(::testing::Message() << "turf " << int32_t(turf) << " code " << code);
            std::set<int32_t> xs, ys;
            for (int32_t i = 0; i < 60; ++i) {
                game->get_ball_position(true, code);
                ASSERT_TRUE(game->ball_land_x >= 0 && game->ball_land_x < 640);
                ASSERT_TRUE(game->ball_land_y >= 0 && game->ball_land_y < 480);
                xs.insert(game->ball_land_x);
                ys.insert(game->ball_land_y);
            }
            EXPECT_GT(ys.size(), 1u);
            if (code != CODE_2RF) {
                EXPECT_GT(xs.size(), 1u);
            }
        }
        // A home run to every sector lands beyond the wall, above the wall point of its sector.
        game->pa_outcome = PA_HOME_RUN;
        game->home_run_distance = 420;
        for (int32_t sector = 0; sector <= 6; ++sector) {
            game->ball_sector = sector;
            game->get_ball_position(false, 0);
            EXPECT_LT(game->ball_land_y, fixture.park.day.ball_locations_y[79 + sector]) << "sector " << sector;
            EXPECT_GE(game->ball_land_y, 0) << "sector " << sector;
        }
    }
}

TEST_F(BallPosition, TriplesAndDeepDoublesDownALineAndCatchersInterferenceLandWhereThePlayEnds) {
    constexpr int32_t CODE_2LF = 9, CODE_2RF = 11, CODE_7D = 48, CODE_7LD = 49, CODE_7LM = 51, CODE_9LD = 70;
    constexpr int32_t WALL_RL = 85, FOUL_POP = 86;
    // The left corner's box closes on its anchor; the right corner's opens half way to its neighbours.
    for (int32_t code : {CODE_7LD, CODE_7D, CODE_7LM}) place(code, 100, 150);
    place(CODE_9LD, 540, 160);
    place(WALL_RL, 540, 160);
    place(FOUL_POP, 320, 450);
    place(CODE_2LF, 300, 450);
    place(CODE_2RF, 340, 450);
    struct CASE {
        const char* name;
        int32_t ball_type;
        int32_t sector;
        int32_t x_from, x_to, y_from, y_to;  // x_from -1: the point stays where it was
    };
    const CASE cases[] = {
        {"a grounder down the left-field line: the left corner", BALL_GROUND, 0, 100, 100, 150, 150},
        {"a liner down the right-field line: the right corner", BALL_LINE_DRIVE, 6, 530, 540, 155, 185},
        {"a fly ball down the line stays where it landed", BALL_FLY, 0, -1, 0, 0, 0},
        {"a grounder into the gap stays where it landed", BALL_GROUND, 2, -1, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t& runner : game->runners) runner = NO_GAME_PLAYER;
        game->outs = 0;
        game->ball_type = c.ball_type;
        game->ball_sector = c.sector;
        game->ball_land_x = 7;
        game->ball_land_y = 7;
        game->ball_redraw_pending = 1;
        game->resolve_triple();
        if (c.x_from < 0) {
            EXPECT_EQ(game->ball_land_x, 7);
            EXPECT_EQ(game->ball_redraw_pending, 1);
            continue;
        }
        EXPECT_GE(game->ball_land_x, c.x_from);
        EXPECT_LE(game->ball_land_x, c.x_to);
        EXPECT_GE(game->ball_land_y, c.y_from);
        EXPECT_LE(game->ball_land_y, c.y_to);
        EXPECT_EQ(game->ball_redraw_pending, 0) << "the fielders' point does not come back at the step's end";
    }
    // A double down a line goes to the corner only when its commentary put the ball deep; the corner's point
    // is drawn on a copy of the generator, so that the game's draws go on as in a game nobody follows.
    const struct {
        const char* name;
        int32_t ball_type;
        uint8_t deep;
        bool cornered;
    } doubles[] = {
        {"a deep grounder down the right-field line: the right corner", BALL_GROUND, 1, true},
        {"a grounder down the line the commentary did not put deep", BALL_GROUND, 0, false},
        {"a deep fly down the line stays where it landed", BALL_FLY, 1, false},
    };
    for (const auto& d : doubles) {
        SCOPED_TRACE(d.name);
        const uint32_t start = current_random_source().get_state();
        uint32_t after[2] = {};
        for (int32_t told = 0; told < 2; ++told) {
            const uint8_t deep = told == 1 ? d.deep : 0;
            current_random_source().set_state(start);
            for (int16_t& runner : game->runners) runner = NO_GAME_PLAYER;
            game->outs = 0;
            game->ball_type = d.ball_type;
            game->ball_depth = 2;
            game->ball_sector = 6;
            game->deep_double = deep;
            game->ball_land_x = 7;
            game->ball_redraw_pending = 1;
            game->resolve_double();
            after[told] = current_random_source().get_state();
        }
        EXPECT_EQ(after[1], after[0]);
        if (!d.cornered) {
            EXPECT_EQ(game->ball_land_x, 7);
            EXPECT_EQ(game->ball_redraw_pending, 1);
            continue;
        }
        EXPECT_GE(game->ball_land_x, 530);
        EXPECT_LE(game->ball_land_x, 540);
        EXPECT_EQ(game->ball_redraw_pending, 0) << "the fielders' point does not come back at the step's end";
    }
    game->deep_double = 0;
    // A grounder deflected off the pitcher is shown where it went ("15S") at the step's end.
    game->ball_fielder = GP_SHORTSTOP;
    game->hit_location = CODE_9M;
    game->ball_redraw_pending = 0;
    game->resolve_routine_ground_out(4);
    EXPECT_EQ(game->hit_location, 3);
    EXPECT_EQ(game->ball_redraw_pending, 1);
    // The catcher's interference: behind the plate.
    for (int16_t& runner : game->runners) runner = NO_GAME_PLAYER;
    game->ball_land_x = 7;
    game->resolve_catcher_interference();
    EXPECT_GE(game->ball_land_x, 310);
    EXPECT_LE(game->ball_land_x, 330);
    EXPECT_GE(game->ball_land_y, 450);
    EXPECT_LE(game->ball_land_y, 465);
}

TEST_F(BallPosition, AnUnwatchedGameComputesNothing) {
    game->quick_mode = 1;
    game->detailed_game = 0;
    game->pa_outcome = PA_SINGLE;
    game->hit_location = CODE_9M;
    game->ball_land_x = 7;
    game->ball_start_x = 9;
    game->get_ball_position(false, 0);
    EXPECT_EQ(game->ball_land_x, 7);
    EXPECT_EQ(game->ball_start_x, 9);
    game->detailed_game = 1;
    game->get_ball_position(false, 0);
    EXPECT_GE(game->ball_land_x, 420) << "a detailed game keeps the point";
}

}  // namespace
