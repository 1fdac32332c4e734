// The game's weather: a dome, a closed retractable roof, no rain in the first inning, and a rain delay
// taking the pitchers' budgets down by its minutes (to nothing at 100 minutes or more).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game_fixture.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// SetUp starts one game in a park with the same temperature and rain in each month, and the tests
// then edit fixture.park or the game's sky and inning before calling draw_game_weather or
// play_weather_step. Park edits made after the start still reach the next draw.
class WEATHER : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(29);
        for (int32_t month = 0; month < 12; ++month) {
            fixture.park.temperature[month] = 60;
            fixture.park.rain[month] = 10;
        }
        fixture.park.wind = 8;
        fixture.park.wind_direction = 2;
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
    }

    // Declared before game, so the game is destroyed first and the park it plays in outlives it.
    FIXTURE fixture;
    std::unique_ptr<GAME> game;
};

TEST_F(WEATHER, ADomeIsSeventyFiveDegreesWithoutWindOrRain) {
    fixture.park.type = 1;
    for (int32_t n = 0; n < 200; ++n) {
        game->draw_game_weather();
        EXPECT_EQ(game->temperature, 75);
        EXPECT_EQ(game->wind_speed, 0);
        EXPECT_EQ(game->sky, 0);
    }
}

TEST_F(WEATHER, ARetractableRoofClosesOnARainyDayAndKeepsTheRainOut) {
    fixture.park.type = 2;
    for (int16_t& rain : fixture.park.rain) rain = 100;
    game->draw_game_weather();
    EXPECT_EQ(game->roof_closed, 1);
    EXPECT_EQ(game->wind_speed, 0);
    // The fifth inning rules out the first-inning ban as the cause of the dry steps, which leaves
    // only the closed roof.
    game->scheduled_game->innings = 5;
    for (int32_t n = 0; n < 3000; ++n) EXPECT_FALSE(game->play_weather_step());
    EXPECT_EQ(game->rain_seen, 0);
}

TEST_F(WEATHER, NoRainStartsInTheFirstInning) {
    game->sky = 4;
    game->scheduled_game->innings = 1;
    for (int32_t n = 0; n < 5000; ++n) EXPECT_FALSE(game->play_weather_step());
    game->scheduled_game->innings = 2;
    bool started = false;
    for (int32_t n = 0; n < 5000 && !started; ++n) started = game->play_weather_step() && game->rain_seen;
    EXPECT_TRUE(started);
}

TEST_F(WEATHER, ARainDelayTakesThePitchersBudgetsDownByItsMinutes) {
    game->sky = 4;
    game->scheduled_game->innings = 4;
    GAME_PLAYER& home = game->players[game->sides[1].fielders[GP_PITCHER]];
    GAME_PLAYER& away = game->players[game->sides[0].fielders[GP_PITCHER]];
    int32_t delays = 0;
    bool long_delay = false;
    // The loop runs until it has seen 40 delays and one of 100 minutes or more; the step limit
    // only stops it if such delays never come.
    for (int32_t n = 0; n < 200000 && (delays < 40 || !long_delay); ++n) {
        // A delay ends the rain and lowers the budgets, so all three are set again before each
        // step.
        game->raining = 1;
        home.pitch_budget = away.pitch_budget = 100;
        const int32_t before = game->delay_minutes;
        game->play_weather_step();
        const int32_t minutes = game->delay_minutes - before;
        if (minutes == 0) continue;
        ++delays;
        EXPECT_GE(minutes, 16);
        EXPECT_LE(minutes, 140);
        // A 30-minute delay leaves 70 of 100, and delays of 100 or 140 minutes both leave 0.
        const int32_t expected = minutes >= 100 ? 0 : 100 - minutes;
        EXPECT_EQ(home.pitch_budget, expected) << minutes;
        EXPECT_EQ(away.pitch_budget, expected) << minutes;
        EXPECT_EQ(game->raining, 0);
        long_delay = long_delay || minutes >= 100;
    }
    EXPECT_GE(delays, 40);
    EXPECT_TRUE(long_delay);
}

}  // namespace
