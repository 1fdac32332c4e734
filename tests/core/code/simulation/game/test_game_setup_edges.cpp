// Tests of what a game makes of a thin setup: no ballpark, a league without a season length, and
// league totals without balls in play.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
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

namespace {

// A team record whose every value the game reads lies at an extreme: rotation size and next starter
// outside the rotation's slots, ids of nobody in every chart, lineup positions outside the codes, the
// strategy settings at the ends of their type. Such records reach a game by other roads than the file
// import (an editor, an older world); the game must play them through, under the sanitizers.
void set_extremes(TEAM& team, int32_t extreme, int32_t id) {
    team.rotation_size = static_cast<decltype(team.rotation_size)>(extreme);
    team.next_starter = static_cast<uint8_t>(extreme);
    team.rotation_mode = static_cast<uint8_t>(extreme);
    for (int32_t& starter : team.rotation) starter = id;
    for (int32_t& starter : team.day_starters) starter = id;
    for (SPOT_STARTER& starter : team.spot_starters) {
        starter.player_id = id;
        starter.days = static_cast<uint8_t>(extreme);
    }
    for (int32_t& reliever : team.closers) reliever = id;
    for (int32_t& reliever : team.setup_relievers) reliever = id;
    for (int32_t& reliever : team.middle_relievers) reliever = id;
    for (int32_t& reliever : team.mop_up_relievers) reliever = id;
    for (auto& lineup : team.lineups)
        for (LINEUP_SLOT& slot : lineup) {
            slot.player_id = id == 0 ? slot.player_id : id;
            slot.position = static_cast<uint8_t>(extreme);
        }
    for (auto& lineup : team.day_lineups)
        for (LINEUP_SLOT& slot : lineup) {
            slot.player_id = id;
            slot.position = static_cast<uint8_t>(extreme);
        }
    team.use_day_lineups = static_cast<uint8_t>(extreme);
    for (auto& chart : team.depth_charts)
        for (DEPTH_CHART_ENTRY& entry : chart) {
            entry.starter_id = id == 0 ? entry.starter_id : id;
            for (DEPTH_CHART_BACKUP& backup : entry.backups) backup.player_id = id;
        }
    for (auto& group : team.strategy)
        for (STRATEGY_SETTINGS& s : group)
            for (int32_t* value :
                 {&s.stealing, &s.running, &s.pinchrun, &s.pinchhit_pos, &s.pinchhit_pitch, &s.hook_start,
                  &s.hook_relief, &s.closer, &s.lr_matchup, &s.bunt_hit, &s.bunt, &s.hit_run, &s.run_hit, &s.squeeze,
                  &s.pitch_around, &s.intentional_walk, &s.hold_runner, &s.guard_lines, &s.infield_in,
                  &s.outfield_in, &s.corners_in, &s.shift_if, &s.shift_of})
                *value = extreme;
}

}  // namespace

// A club's strategy table is played as it is while every tendency lies in -5..5; one tendency outside,
// wherever it lies in the table, gives the side a copy with every tendency held to that range.
TEST(GameSetupEdges, AStrategyTableOutsideItsRangeIsPlayedHeldToIt) {
    constexpr int32_t TENDENCIES = static_cast<int32_t>(sizeof(STRATEGY_SETTINGS) / sizeof(int32_t));
    constexpr int32_t ENTRIES = GAME_STRATEGY_INNING_GROUPS * GAME_STRATEGY_SITUATIONS;
    const struct {
        int32_t entry, tendency, value, held;
    } cases[] = {
        {0, 0, -5, -5},  {ENTRIES - 1, TENDENCIES - 1, 5, 5},  // the range's ends: the club's own table
        {0, 0, -6, -5},  {ENTRIES - 1, TENDENCIES - 1, 6, 5}, {17, 11, INT32_MIN, -5},
        {35, 0, INT32_MAX, 5}, {1, 22, 100, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " / " + std::to_string(c.tendency) + " = " +
                     std::to_string(c.value));
        FIXTURE fixture;
        STRATEGY_SETTINGS* table = &fixture.teams[0]->strategy[0][0];
        int32_t values[TENDENCIES];
        for (int32_t i = 0; i < ENTRIES; ++i) {
            // Every other tendency within the range, each a different number.
            for (int32_t t = 0; t < TENDENCIES; ++t) values[t] = (i + t) % 11 - 5;
            if (i == c.entry) values[c.tendency] = c.value;
            std::memcpy(&table[i], values, sizeof values);
        }
        GAME game(fixture.options(), fixture.setup());
        const STRATEGY_SETTINGS* played = game.sides[0].strategy;
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played == table, c.value == c.held);
        for (int32_t i = 0; i < ENTRIES; ++i) {
            std::memcpy(values, &played[i], sizeof values);
            for (int32_t t = 0; t < TENDENCIES; ++t) {
                const int32_t expected = i == c.entry && t == c.tendency ? c.held : (i + t) % 11 - 5;
                ASSERT_EQ(values[t], expected) << "entry " << i << " tendency " << t;
            }
        }
        // The other side's table, within the range, is its own.
        EXPECT_EQ(game.sides[1].strategy, &fixture.teams[1]->strategy[0][0]);
    }
}

TEST(GameSetupEdges, ATeamRecordWithEveryValueAtItsExtremesPlaysAWholeGame) {
    const struct {
        int32_t extreme;
        int32_t id;  // 0: the charts keep their players, else an id of nobody
    } cases[] = {{-1, 0}, {0, 0}, {7, 0}, {255, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}, {-1, 99999}, {INT32_MAX, -7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.extreme) + " / " + std::to_string(c.id));
        FIXTURE fixture;
        for (auto& team : fixture.teams) set_extremes(*team, c.extreme, c.id);
        GAME game(fixture.options(), fixture.setup());
        if (!game.prepare_game()) {
            ADD_FAILURE() << "refused";
            continue;
        }
        game.start_game();
        for (int32_t step = 0; step < 100000 && !game.game_over; ++step) game.play_next_step(0);
        EXPECT_TRUE(game.game_over);
        EXPECT_GE(fixture.scheduled->innings, 9);
        game.finish_game();
    }
}
