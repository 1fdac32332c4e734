// Tests of what a game makes of a thin setup: no ballpark, a league without a season length, and
// league totals without balls in play.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

using game_fixture::FIXTURE;

TEST(GameSetupEdges, AGameWithoutAParkPlaysInTheDefaultPark) {
    FIXTURE fixture;
    fixture.park.avg = fixture.park.hr = 1.4;  // the park the game must not take
    GAME_SETUP setup = fixture.setup();
    setup.park = nullptr;
    GAME game(fixture.options(), setup);
    ASSERT_NE(game.park, nullptr);
    EXPECT_NE(game.park, &fixture.park);
    EXPECT_EQ(game.park->avg, 1.0);
    EXPECT_EQ(game.park->hr, 1.0);
    EXPECT_EQ(game.park->d, 1.0);
    EXPECT_EQ(game.park->t, 1.0);
    EXPECT_EQ(game.park->distances[3], 405);
    EXPECT_EQ(game.park->wall_heights[0], 8);
    EXPECT_EQ(game.park->get_factor_grade(), 0);
    ASSERT_TRUE(game.prepare_game());
    game.start_game();
    while (!game.game_over) game.play_next_step(0);
    game.finish_game();
    EXPECT_GT(fixture.scheduled->runs0 + fixture.scheduled->runs1, 0);
}

class PAYROLL_SERVICES : public GAME_SERVICES {
public:
    int32_t get_player_payroll(TEAM&) override { return 1620000; }
    int32_t get_staff_payroll(TEAM&) override { return 324000; }
};

// A regular-season game books a share of the season's payrolls and merchandising per game; a league
// whose season has no games books none (and divides by nothing).
TEST(GameSetupEdges, ALeagueWithoutGamesBooksNoMoneyPerGame) {
    for (int32_t games : {162, 0}) {
        SCOPED_TRACE(games);
        FIXTURE fixture;
        fixture.league->rules_schedule_games_per_team = games;
        PAYROLL_SERVICES services;
        GAME_SETUP setup = fixture.setup();
        setup.services = &services;
        setup.finances_enabled = 1;
        GAME game(fixture.options(), setup);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        const FINANCIAL_BLOCK& home = fixture.teams[1]->finances;
        EXPECT_EQ(home.player_expenses, games > 0 ? 10000 : 0);
        EXPECT_EQ(home.staff_expenses, games > 0 ? 2000 : 0);
        EXPECT_EQ(fixture.teams[0]->finances.player_expenses, games > 0 ? 10000 : 0);
        EXPECT_EQ(home.merchandising_revenue > 0, games > 0);
    }
}

// With fixed rates a league's rates are measured against its average player; league totals whose
// hits are all home runs leave no balls in play to measure, and the rates stay as the totals give them.
TEST(GameSetupEdges, NoBallsInPlaySkipTheFixedRatesRecalibration) {
    for (int32_t hits : {1100, 100}) {
        SCOPED_TRACE(hits);
        FIXTURE fixture;
        LEAGUE& league = *fixture.league;
        league.league_totals_ab = 5000;
        league.league_totals_h = hits;
        league.league_totals_d = 0;
        league.league_totals_t = 0;
        league.league_totals_hr = 100;
        league.league_totals_bb = 400;
        league.league_totals_hp = 40;
        league.league_totals_k = 1000;
        GAME_SETUP setup = fixture.setup();
        setup.fixed_rates_mode = 1;
        GAME game(fixture.options(), setup);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        const bool measured = hits > 100;
        EXPECT_EQ(game.league_expected.babip > 0, measured);
        EXPECT_EQ(game.league_expected.home_runs != 100, measured);
        EXPECT_EQ(game.league_expected.walks != 400, measured);
        EXPECT_EQ(game.league_expected.strikeouts != 1000, measured);
    }
}

}  // namespace
