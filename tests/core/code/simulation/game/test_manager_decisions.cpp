// The computer manager's decisions and the runner events: pitching changes, closers and relievers, play
// calls and the alignment, steals held up and the late-game steal, pickoffs, the weights of the runner
// events, and the pitchers' decisions after the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

class MANAGER : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(91);
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        // The home side in the field, the visitors at bat, as at the first pitch.
        ASSERT_EQ(game->fielding_side, 1);
        game->batter = game->sides[0].order[0].player;
        game->pitcher = game->sides[1].fielders[GP_PITCHER];
    }
    void TearDown() override { gs_engine = saved_engine; }

    void score(int32_t away, int32_t home, int32_t inning) {
        game->scheduled_game->runs0 = static_cast<uint8_t>(away);
        game->scheduled_game->runs1 = static_cast<uint8_t>(home);
        game->scheduled_game->innings = static_cast<uint8_t>(inning);
    }
    GAME_PLAYER& starter(int32_t side) { return game->players[game->sides[side].pitchers_used.front()]; }
    int16_t by_id(int32_t id) { return game->find_game_player(id); }
    int16_t put_on(int32_t base, int32_t slot) {
        const int16_t runner = game->sides[game->batting_side].order[slot].player;
        game->runners[base] = runner;
        return runner;
    }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
    ENGINE saved_engine = gs_engine;
};

TEST_F(MANAGER, AStarterThrowingANoHitterStaysUntilHisBudgetAndTwentyMore) {
    GAME_PLAYER& p = starter(1);
    p.pitch_budget = 100;
    p.pitching.bf = 25;
    p.pitching.bb = 3;
    p.pitching.ip = 7;
    score(0, 1, 8);
    const struct {
        int16_t pitches;
        bool leaves;
    } cases[] = {{110, false}, {119, false}, {121, true}};
    for (const auto& c : cases) {
        p.pitches_thrown = c.pitches;
        EXPECT_EQ(game->pitching_change_needed(1), c.leaves) << c.pitches;
    }
}

// A starter who has been hit pitches to his budget and goes once past it, unless two are out and nobody is on:
// he does not leave with pitches of his budget in hand.
TEST_F(MANAGER, AStarterWhoHasBeenHitLeavesOncePastHisBudget) {
    GAME_PLAYER& p = starter(1);
    p.pitch_budget = 100;
    p.pitching.bf = 24;
    p.pitching.ha = 6;
    p.pitching.r = p.pitching.er = 2;
    p.pitching.ip = 5;
    score(2, 4, 6);
    const struct {
        int16_t pitches;
        int32_t outs;
        bool runner;
        bool leaves;
    } cases[] = {{95, 1, false, false},  {96, 1, false, false}, {100, 1, false, false}, {101, 1, false, true},
                 {101, 2, false, false}, {101, 2, true, true},  {101, 0, true, true},    {100, 0, true, false}};
    for (const auto& c : cases) {
        p.pitches_thrown = c.pitches;
        game->outs = c.outs;
        game->runners[1] = c.runner ? game->sides[0].order[3].player : NO_GAME_PLAYER;
        EXPECT_EQ(game->pitching_change_needed(1), c.leaves) << c.pitches << " pitches, " << c.outs << " out";
    }
}

TEST_F(MANAGER, MoreThanSixtyPitchesAndTwiceTheBudgetAlwaysLeaves) {
    GAME_PLAYER& p = starter(1);
    p.pitch_budget = 30;
    p.pitches_thrown = 61;
    // Even with nobody fresh in the bullpen.
    for (int16_t index : game->sides[1].roster) {
        if (game->players[index].is_pitcher) game->players[index].used_in_game = 1;
    }
    game->sides[1].reliever_available = -1;
    EXPECT_TRUE(game->pitching_change_needed(1));
    p.pitches_thrown = 60;
    EXPECT_FALSE(game->pitching_change_needed(1));
}

TEST_F(MANAGER, WithUseOfClosersZeroTheCloserComesForAOneRunLeadAndRarelyForThree) {
    fixture.league->ai_use_of_closers = 0;
    score(2, 3, 9);
    EXPECT_TRUE(game->is_closer_situation(1, false));
    score(0, 3, 9);
    game->outs = 1;
    for (int32_t n = 0; n < 200; ++n) EXPECT_FALSE(game->is_closer_situation(1, false));
    game->outs = 0;
    int32_t calls = 0;
    for (int32_t n = 0; n < 3000; ++n) calls += game->is_closer_situation(1, false) ? 1 : 0;
    EXPECT_GT(calls, 850);
    EXPECT_LT(calls, 1150);
}

TEST_F(MANAGER, LeadingByEightInTheSixthBringsTheWeakestMopUpMan) {
    score(0, 8, 6);
    EXPECT_EQ(game->get_reliever_group(1), 1);
    TEAM& team = *fixture.teams[1];
    team.mop_up_relievers[1] = team.middle_relievers[0];
    PLAYER& first = *game->players[by_id(team.mop_up_relievers[0])].player;
    PLAYER& second = *game->players[by_id(team.mop_up_relievers[1])].player;
    first.values.pitching_value_vsr = first.values.pitching_value_vsl = 90;
    second.values.pitching_value_vsr = second.values.pitching_value_vsl = 40;
    EXPECT_EQ(game->choose_reliever(1, 1), by_id(team.mop_up_relievers[1]));
    first.values.pitching_value_vsr = first.values.pitching_value_vsl = 20;
    EXPECT_EQ(game->choose_reliever(1, 1), by_id(team.mop_up_relievers[0]));
}

TEST_F(MANAGER, AMiddleReliefCallWithAFiveRunLeadInTheNinthUsesTheRestedCloser) {
    score(0, 5, 9);
    TEAM& team = *fixture.teams[1];
    PLAYER& closer = *game->players[by_id(team.closers[0])].player;
    for (int16_t& day : closer.fatigue_pitches) day = 0;
    EXPECT_EQ(game->choose_reliever(1, 2), by_id(team.closers[0]));
    closer.fatigue_pitches[PLAYER_FATIGUE_DAYS - 3] = 20;
    EXPECT_NE(game->choose_reliever(1, 2), by_id(team.closers[0]));
}

// The pitches of the days before, as the game finds them at its start, decide whether the best setup man
// is called on: the work is shared, so he waits after pitching yesterday while the next one did not, and
// once they leave him tired (a reliever's load of 48 here, tired below 24 pitches left) he is passed over
// whoever pitched yesterday.
TEST_F(MANAGER, ASetupManWhoPitchedYesterdayOrIsTiredIsPassedOverForTheNextOne) {
    fixture.world->coaching_system_enabled = 0;  // no team doctor's factor on the recovery
    TEAM& team = *fixture.teams[1];
    PLAYER& first = *game->players[by_id(team.setup_relievers[0])].player;
    PLAYER& second = *game->players[by_id(team.setup_relievers[1])].player;
    first.values.pitching_value_vsr = first.values.pitching_value_vsl = 90;
    second.values.pitching_value_vsr = second.values.pitching_value_vsl = 40;
    struct CASE {
        const char* what;
        int16_t first_days[PLAYER_FATIGUE_DAYS];  // today last
        int16_t second_days[PLAYER_FATIGUE_DAYS];
        bool first_called;
    };
    const CASE cases[] = {
        {"both rested", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, true},
        {"15 pitches yesterday, the next one rested", {0, 0, 0, 0, 15, 0}, {0, 0, 0, 0, 0, 0}, false},
        {"both pitched yesterday", {0, 0, 0, 0, 15, 0}, {0, 0, 0, 0, 15, 0}, true},
        // 25 left of 48: two short outings in a row still leave him able
        {"15 pitches on each of the two days before", {0, 0, 0, 15, 15, 0}, {0, 0, 0, 0, 15, 0}, true},
        {"30 pitches on each of the two days before", {0, 0, 0, 30, 30, 0}, {0, 0, 0, 0, 15, 0}, false},
        {"15 pitches on each of the three days before", {0, 0, 15, 15, 15, 0}, {0, 0, 0, 0, 15, 0}, false},
        // 27 left: one day off after three days running
        {"15 pitches on each of three days, then a day off", {0, 15, 15, 15, 0, 0}, {0, 0, 0, 0, 0, 0}, true},
    };
    for (const CASE& c : cases) {
        std::copy(std::begin(c.first_days), std::end(c.first_days), first.fatigue_pitches);
        std::copy(std::begin(c.second_days), std::end(c.second_days), second.fatigue_pitches);
        game.reset();
        game = game_fixture::started_game(fixture, true, fixture.add_game(GT_REGULAR));
        ASSERT_NE(game, nullptr) << c.what;
        score(2, 3, 8);  // a one-run lead in the 8th: the setup group
        ASSERT_EQ(game->get_reliever_group(1), 3) << c.what;
        const int16_t called = game->choose_reliever(1, 3);
        EXPECT_EQ(called, by_id(c.first_called ? team.setup_relievers[0] : team.setup_relievers[1])) << c.what;
    }
}

// A matchup is sought only among the relievers who did not pitch yesterday.
TEST_F(MANAGER, TheMatchupRelieverIsOneWhoDidNotPitchYesterday) {
    TEAM& team = *fixture.teams[1];
    GAME_PLAYER& current = game->players[game->sides[1].fielders[GP_PITCHER]];
    current.player->values.pitching_value_vsr = current.player->values.pitching_value_vsl = 10;
    PLAYER& best = *game->players[by_id(team.middle_relievers[0])].player;
    best.values.pitching_value_vsr = best.values.pitching_value_vsl = 400;
    for (int16_t index : game->sides[1].roster) {
        PLAYER& p = *game->players[index].player;
        for (int16_t& day : p.fatigue_pitches) day = 0;
        if (&p != &best && game->players[index].is_pitcher) p.fatigue_pitches[PLAYER_FATIGUE_DAYS - 2] = 12;
    }
    score(2, 3, 7);
    EXPECT_EQ(game->choose_matchup_reliever(1), by_id(team.middle_relievers[0]));
    best.fatigue_pitches[PLAYER_FATIGUE_DAYS - 2] = 12;
    EXPECT_EQ(game->choose_matchup_reliever(1), NO_GAME_PLAYER);
}

// In the 7th and 8th innings a reliever who has pitched an inning makes way for the next one: with "Use of
// Relievers" "Very Often" before his second out, with "Often" when the next inning begins, else not.
TEST_F(MANAGER, AReliefInningInTheSeventhOrEighthEndsHisWorkAsTheUseOfRelieversSays) {
    fixture.league->ai_pinch_hit_for_pitchers = 0;
    TEAM& team = *fixture.teams[1];
    const int16_t relief_index = by_id(team.middle_relievers[0]);
    ASSERT_NE(relief_index, NO_GAME_PLAYER);
    game->bring_in_pitcher(relief_index, 1, false);
    GAME_PLAYER& relief = game->players[relief_index];
    relief.player->club().strategy_pitch_count = 0;
    relief.player->throws = HANDEDNESS_RIGHT;
    // No matchup in the 8th beats him.
    relief.player->values.pitching_value_vsr = relief.player->values.pitching_value_vsl = 500;
    relief.pitch_budget = 60;
    relief.pitches_thrown = 14;
    relief.pitching.ip = 1;
    relief.pitching.bf = 4;
    for (int32_t& outcome : game->sides[0].recent_outcomes) outcome = PA_GROUND_OUT;
    const struct {
        int16_t setting;
        int32_t inning;
        int32_t outs;
        bool runner;
        bool leaves;
    } cases[] = {
        {2, 7, 0, false, true}, {2, 8, 1, true, true},   {2, 8, 2, false, false}, {1, 7, 0, false, true},
        {1, 8, 0, true, false}, {1, 7, 1, false, false}, {1, 6, 0, false, false}, {0, 7, 0, false, false},
    };
    for (const auto& c : cases) {
        fixture.league->ai_use_of_relievers = c.setting;
        score(3, 3, c.inning);
        game->outs = c.outs;
        game->runners[0] = c.runner ? game->sides[0].order[4].player : NO_GAME_PLAYER;
        game->sides[1].fresh_relievers = -1;
        EXPECT_EQ(game->pitching_change_needed(1), c.leaves)
            << c.setting << " inning " << c.inning << " outs " << c.outs << " runner " << c.runner;
    }
}

TEST_F(MANAGER, ABroughtInPitcherTakesTheMoundAndTheLinesOfARelief) {
    score(0, 2, 7);
    const int16_t reliever = game->choose_reliever(1, game->get_reliever_group(1));
    ASSERT_NE(reliever, NO_GAME_PLAYER);
    put_on(0, 3);
    game->bring_in_pitcher(reliever, 1, true);
    EXPECT_EQ(game->pitcher, reliever);
    EXPECT_EQ(game->sides[1].fielders[GP_PITCHER], reliever);
    EXPECT_EQ(game->sides[1].pitchers_used.back(), reliever);
    const GAME_PLAYER& block = game->players[reliever];
    EXPECT_EQ(block.used_in_game, 1);
    EXPECT_EQ(block.started_game, 0);
    EXPECT_EQ(block.inherited_runners, 1);
    EXPECT_EQ(block.save_situation, 1);  // a two-run lead in the 7th
    EXPECT_EQ(block.pitching.svo, 1);
    EXPECT_EQ(game->players[game->batter].responsible_pitcher, reliever);
}

TEST_F(MANAGER, PlayCallsOfTheTellingSituations) {
    // Bottom of the ninth, tied, a runner on third, one out, first base open: the walk, whatever the tendency.
    game->batting_side = 1;
    game->fielding_side = 0;
    game->batter = game->sides[1].order[0].player;
    game->pitcher = game->sides[0].fielders[GP_PITCHER];
    score(3, 3, 9);
    game->outs = 1;
    const int16_t runner = put_on(2, 5);
    game->players[runner].player->ratings.true_ratings.running_ratings.speed = 100;
    for (auto& group : fixture.teams[0]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) entry.intentional_walk = -5;
    }
    for (int32_t n = 0; n < 100; ++n) {
        game->decide_defense_call(0);
        EXPECT_EQ(game->defense_call, DEFENSE_INTENTIONAL_WALK);
    }
    // A full count with two outs sends the runners.
    game->runners[2] = NO_GAME_PLAYER;
    put_on(0, 5);
    game->balls = 3;
    game->strikes = 2;
    game->outs = 2;
    game->decide_offense_call(1);
    EXPECT_EQ(game->offense_call, OFFENSE_SEND_FORCED);
    // The home side at bat in the ninth, the visitors ahead by the runners on base: the outfield plays deep.
    score(4, 3, 9);
    game->outs = 1;
    game->balls = game->strikes = 0;
    game->decide_defensive_alignment(0);
    EXPECT_EQ(game->outfield_alignment, OUTFIELD_DEEP);
}

// The draws of the game's generator made since its state was `before` (-1: more than 20).
int32_t draws_since(uint32_t before) {
    GAME_RANDOM probe(before);
    for (int32_t n = 0; n <= 20; ++n) {
        if (probe.get_state() == current_random_source().get_state()) return n;
        probe.next();
    }
    return -1;
}

// With the quickest hook the runs decide: a starter goes at five runs or four earned, a reliever at one; fewer
// never take him out, and the fresh bullpen is counted either way.
TEST_F(MANAGER, TheQuickestHookTakesAStarterAtFiveRunsOrFourEarnedAndAReliefManAtOne) {
    fixture.league->ai_use_of_relievers = 2;
    fixture.league->ai_pinch_hit_for_pitchers = 0;
    for (auto& group : fixture.teams[1]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) entry.hook_start = entry.hook_relief = -5;
    }
    for (int32_t& outcome : game->sides[0].recent_outcomes) outcome = PA_GROUND_OUT;
    game->outs = 0;
    score(1, 1, 7);
    GAME_PLAYER& opener = starter(1);
    const int16_t relief_index = by_id(fixture.teams[1]->middle_relievers[0]);
    ASSERT_NE(relief_index, NO_GAME_PLAYER);
    GAME_PLAYER& relief = game->players[relief_index];
    ASSERT_EQ(relief.started_game, 0);
    for (GAME_PLAYER* block : {&opener, &relief}) {
        block->player->club().strategy_hook_start = block->player->club().strategy_hook_relief = -5;
        block->player->club().strategy_pitch_count = 0;
    }
    const struct {
        bool starter;
        int16_t runs, earned;
        bool hooked;
    } cases[] = {
        {true, 4, 3, false}, {true, 5, 0, true}, {true, 4, 4, true}, {true, 0, 0, false},
        {false, 0, 0, false}, {false, 1, 0, true}, {false, 1, 1, true},
    };
    for (const auto& c : cases) {
        GAME_PLAYER& block = c.starter ? opener : relief;
        block.pitching.r = c.runs;
        block.pitching.er = c.earned;
        game->sides[1].fresh_relievers = -1;
        const int16_t index = c.starter ? game->sides[1].pitchers_used.front() : relief_index;
        EXPECT_EQ(game->hook_pitcher(1, index, false), c.hooked) << c.starter << " " << c.runs << "/" << c.earned;
        EXPECT_GE(game->sides[1].fresh_relievers, 0) << c.starter << " " << c.runs << "/" << c.earned;
    }
}

// The alignment by the runners, outs, inning and batter, against neutral tendencies: the third baseman in for a
// bunter, the shift for a pull hitter in the heart of the order (both only with the bases empty), the corners
// in for a bunter with a runner on first, the lines guarded and the infield in late; never a draw.
TEST_F(MANAGER, TheAlignmentFollowsTheRunnersOutsInningAndBatter) {
    for (auto& group : fixture.teams[1]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) {
            entry.corners_in = entry.shift_if = entry.guard_lines = entry.infield_in = 0;
        }
    }
    const double league_power = fixture.league->avg_rating_power;
    enum : uint8_t { BUNTER = 1, PULL = 2 };
    const struct {
        const char* name;
        uint8_t on;  // bits 1, 2, 4: runners on first, second, third
        int32_t outs, slot, inning, away, home;
        uint8_t batter;
        int32_t infield;
    } cases[] = {
        {"a bunter leads off", 0, 0, 1, 5, 0, 0, BUNTER, INFIELD_THIRD_IN},
        {"a bunter with two out", 0, 2, 1, 5, 0, 0, BUNTER, INFIELD_NORMAL},
        {"a bunter behind a runner", 1, 0, 2, 6, 0, 0, BUNTER, INFIELD_CORNERS_IN},
        {"a bunter behind a runner, early", 1, 0, 2, 5, 0, 0, BUNTER, INFIELD_NORMAL},
        {"a bunter in a rout", 0, 0, 1, 5, 0, 5, BUNTER, INFIELD_NORMAL},
        {"a pull hitter, bases empty", 0, 1, 4, 6, 1, 1, PULL, INFIELD_SHIFT_RIGHT},
        {"a pull hitter, a runner on", 1, 1, 4, 6, 1, 1, PULL, INFIELD_NORMAL},
        {"a pull hitter, early", 0, 1, 4, 5, 1, 1, PULL, INFIELD_NORMAL},
        {"a runner on second, the lead", 2, 0, 4, 7, 0, 1, 0, INFIELD_GUARD_LINES},
        {"a runner on second, tied", 2, 0, 4, 7, 1, 1, 0, INFIELD_NORMAL},
        {"a runner on third", 4, 0, 4, 6, 2, 2, 0, INFIELD_IN},
        {"a runner on third, two out", 4, 2, 4, 9, 2, 2, 0, INFIELD_NORMAL},
        {"first and third, one out, ninth", 5, 1, 4, 9, 2, 2, 0, INFIELD_CORNERS_IN},
        {"bases loaded, one out, ninth", 7, 1, 4, 9, 2, 2, 0, INFIELD_IN},
        {"bases loaded, one out, a rout", 7, 1, 4, 9, 2, 9, 0, INFIELD_NORMAL},
    };
    for (const auto& c : cases) {
        score(c.away, c.home, c.inning);
        game->outs = c.outs;
        game->balls = game->strikes = 0;
        game->bunt_this_pa = 0;
        GAME_SIDE& batting = game->sides[0];
        batting.batting_slot = static_cast<int16_t>(c.slot - 1);
        game->batter = batting.order[batting.batting_slot].player;
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        for (int32_t base = 0; base < 3; ++base) {
            if (c.on & (1 << base)) put_on(base, (c.slot + base) % GAME_LINEUP_SLOTS);
        }
        BATTING_RATINGS_MISC& misc = game->players[game->batter].player->ratings.true_ratings.batting_ratings_misc;
        misc.bunt = c.batter == BUNTER ? 150 : 40;
        misc.bunt_for_hit = c.batter == BUNTER ? 200 : 40;
        misc.hitter_type = c.batter == PULL ? 2 : 0;
        game->batter_ratings.power = static_cast<int16_t>(c.batter == PULL ? 2 * league_power + 50 : 0);
        game->batter_left_side = 1;
        const uint32_t before = current_random_source().get_state();
        game->decide_defensive_alignment(1);
        EXPECT_EQ(game->infield_alignment, c.infield) << c.name;
        EXPECT_EQ(game->outfield_alignment, OUTFIELD_NORMAL) << c.name;
        EXPECT_EQ(draws_since(before), 0) << c.name;
    }
}

// A bunt already called this plate appearance brings the third baseman in with the bases empty and both corners
// with runners on, until two strikes; a pitcher at bat brings the corners in with a runner on first or second,
// not with one on third alone.
TEST_F(MANAGER, ACalledBuntOrAPitcherAtBatBringsTheCornersIn) {
    for (auto& group : fixture.teams[1]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) entry.corners_in = entry.guard_lines = entry.infield_in = -5;
    }
    score(0, 5, 3);
    GAME_SIDE& batting = game->sides[0];
    batting.batting_slot = 3;
    game->batter = batting.order[3].player;
    GAME_PLAYER& hitter = game->players[game->batter];
    BATTING_RATINGS_MISC& misc = hitter.player->ratings.true_ratings.batting_ratings_misc;
    misc.bunt = misc.bunt_for_hit = 40;
    misc.hitter_type = 0;
    const uint8_t position = hitter.game_position;
    const struct {
        const char* name;
        uint8_t on;
        bool bunt, pitcher;
        int32_t strikes, infield;
        int32_t outs;
    } cases[] = {
        {"bunt, bases empty", 0, true, false, 0, INFIELD_THIRD_IN, 0},
        {"bunt, bases empty, two strikes", 0, true, false, 2, INFIELD_NORMAL, 0},
        {"bunt, a runner on first", 1, true, false, 1, INFIELD_CORNERS_IN, 0},
        {"bunt, a runner on third", 4, true, false, 0, INFIELD_CORNERS_IN, 0},
        {"bunt, runners on, two strikes", 3, true, false, 2, INFIELD_NORMAL, 0},
        {"pitcher, a runner on first", 1, false, true, 0, INFIELD_CORNERS_IN, 0},
        {"pitcher, a runner on second", 2, false, true, 2, INFIELD_CORNERS_IN, 0},
        {"pitcher, a runner on third", 4, false, true, 0, INFIELD_NORMAL, 0},
        {"pitcher, second and third", 6, false, true, 0, INFIELD_NORMAL, 0},
        {"pitcher, bases empty", 0, false, true, 0, INFIELD_NORMAL, 0},
        {"bunt, a runner on first, two out", 1, true, false, 1, INFIELD_CORNERS_IN, 2},
        {"pitcher, a runner on first, two out", 1, false, true, 0, INFIELD_NORMAL, 2},
    };
    for (const auto& c : cases) {
        game->outs = c.outs;
        game->balls = 0;
        game->strikes = c.strikes;
        game->bunt_this_pa = c.bunt ? 1 : 0;
        hitter.game_position = c.pitcher ? static_cast<uint8_t>(GP_PITCHER) : position;
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        for (int32_t base = 0; base < 3; ++base) {
            if (c.on & (1 << base)) put_on(base, 5 + base);
        }
        game->decide_defensive_alignment(1);
        EXPECT_EQ(game->infield_alignment, c.infield) << c.name;
    }
    hitter.game_position = position;
}

// With the bases empty neither side draws for a runner: the defence only pitches around a slugger, and the
// offence draws once, for the bunt for a hit, only for a batter who can bunt for one.
TEST_F(MANAGER, WithTheBasesEmptyOnlyTheBuntForAHitDraws) {
    for (auto& group : fixture.teams[0]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) entry.bunt_hit = 0;
    }
    for (auto& group : fixture.teams[1]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) entry.pitch_around = 0;
    }
    fixture.league->ai_bunting = 0;
    GAME_PLAYER& batter = game->players[game->batter];
    batter.season_home_runs = 0;
    BATTING_RATINGS_MISC& misc = batter.player->ratings.true_ratings.batting_ratings_misc;
    batter.player->club().strategy_bunt_for_hit = 0;
    const struct {
        int32_t balls, strikes, outs;
        uint8_t bunt_for_hit;
        int16_t home_runs_today;
        int32_t defense, offense_draws;
    } cases[] = {
        {0, 0, 0, 40, 0, DEFENSE_PITCH, 0},       {1, 0, 1, 40, 2, DEFENSE_PITCH_AROUND, 0},
        {0, 0, 0, 200, 0, DEFENSE_PITCH, 1},      {2, 1, 2, 200, 0, DEFENSE_PITCH, 1},
        {1, 2, 0, 200, 0, DEFENSE_PITCH, 0},  // two strikes: no bunt
        {3, 0, 0, 200, 1, DEFENSE_PITCH, 0},  // three balls and no strike: no bunt
    };
    score(0, 0, 3);
    for (const auto& c : cases) {
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        game->balls = c.balls;
        game->strikes = c.strikes;
        game->outs = c.outs;
        game->infield_alignment = INFIELD_NORMAL;
        misc.bunt_for_hit = c.bunt_for_hit;
        batter.batting.hr = c.home_runs_today;
        uint32_t before = current_random_source().get_state();
        game->decide_defense_call(1);
        EXPECT_EQ(game->defense_call, c.defense) << c.balls << "-" << c.strikes;
        EXPECT_EQ(draws_since(before), 0) << c.balls << "-" << c.strikes;
        before = current_random_source().get_state();
        game->decide_offense_call(0);
        EXPECT_EQ(draws_since(before), c.offense_draws) << c.balls << "-" << c.strikes;
        EXPECT_TRUE(game->offense_call == OFFENSE_SWING_AWAY || game->offense_call == OFFENSE_BUNT);
    }
}

// With runners on and two out the sacrifice is over: only a batter whose bunt for a hit is above 150 draws
// (one in ten, then the chance itself), whatever his sacrifice skill; the runner's steal is forbidden here.
TEST_F(MANAGER, WithRunnersOnAndTwoOutOnlyABatterAboveOneFiftyDrawsForTheBunt) {
    for (auto& group : fixture.teams[0]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) {
            entry.stealing = -5;
            entry.bunt = entry.bunt_hit = 5;
        }
    }
    fixture.league->ai_bunting = 0;
    score(0, 0, 3);
    game->sides[0].batting_slot = 0;
    game->batter = game->sides[0].order[0].player;
    PLAYER& hitter = *game->players[game->batter].player;
    hitter.club().strategy_override_team = 0;
    hitter.club().strategy_bunt_for_hit = hitter.club().strategy_sac_bunt = 0;
    hitter.ratings.true_ratings.batting_ratings_misc.bunt = 200;
    const struct {
        uint8_t bunt_for_hit;
        int32_t fewest_draws, most_draws;
    } cases[] = {{150, 0, 0}, {151, 1, 2}, {200, 1, 2}, {40, 0, 0}};
    for (const auto& c : cases) {
        hitter.ratings.true_ratings.batting_ratings_misc.bunt_for_hit = c.bunt_for_hit;
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        put_on(0, 5);
        game->players[game->runners[0]].player->club().strategy_stealing = 0;
        game->players[game->runners[0]].player->club().strategy_override_team = 0;
        game->balls = game->strikes = 0;
        game->outs = 2;
        game->infield_alignment = INFIELD_NORMAL;
        const uint32_t before = current_random_source().get_state();
        game->decide_offense_call(0);
        const int32_t draws = draws_since(before);
        EXPECT_GE(draws, c.fewest_draws) << static_cast<int>(c.bunt_for_hit);
        EXPECT_LE(draws, c.most_draws) << static_cast<int>(c.bunt_for_hit);
    }
}

// A league whose bunting tendency is below -5 turns the negative base of a poor bunter into a positive chance:
// with the bases empty even he draws for the bunt for a hit, where at -5 he never does.
TEST_F(MANAGER, BelowALeagueBuntingTendencyOfMinusFiveEvenAPoorBunterDrawsForTheBuntForAHit) {
    for (auto& group : fixture.teams[0]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) entry.bunt_hit = 0;
    }
    GAME_PLAYER& batter = game->players[game->batter];
    batter.player->club().strategy_bunt_for_hit = 0;
    batter.player->ratings.true_ratings.batting_ratings_misc.bunt_for_hit = 40;
    score(0, 0, 3);
    for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
    game->balls = game->strikes = game->outs = 0;
    game->infield_alignment = INFIELD_NORMAL;
    const struct {
        int16_t tendency;
        int32_t draws;
    } cases[] = {{0, 0}, {-5, 0}, {-6, 1}};
    for (const auto& c : cases) {
        fixture.league->ai_bunting = c.tendency;
        const uint32_t before = current_random_source().get_state();
        game->decide_offense_call(0);
        EXPECT_EQ(draws_since(before), c.draws) << c.tendency;
    }
}

// The pitch-around: of a slugger (forty season home runs or two today) whatever the bases, of a batter
// followed by a much weaker one with first base open and a runner in scoring position late in a close game;
// a strategy entry below -4 forbids both.
TEST_F(MANAGER, ThePitchAroundComesForASluggerOrAWeakerNextBatterUnlessTheStrategyForbidsIt) {
    score(1, 1, 8);
    GAME_SIDE& batting = game->sides[0];
    batting.batting_slot = 2;
    game->batter = batting.order[2].player;
    const int16_t next = batting.order[3].player;
    for (int16_t index : {game->batter, next}) {
        PLAYER_VALUES& v = game->players[index].player->values;
        v.offensive_value_vsl = v.offensive_value_vsr = static_cast<int16_t>(index == next ? 20 : 200);
    }
    GAME_PLAYER& hitter = game->players[game->batter];
    enum : uint8_t { FIRST = 1, SECOND = 2, THIRD = 4 };
    const struct {
        const char* name;
        uint8_t on;
        int16_t season_hr, hr_today, strategy;
        int32_t call;
    } cases[] = {
        {"bases empty", 0, 0, 0, 0, DEFENSE_PITCH},
        {"bases empty, a slugger", 0, 40, 0, 0, DEFENSE_PITCH_AROUND},
        {"bases empty, two today", 0, 0, 2, 0, DEFENSE_PITCH_AROUND},
        {"bases empty, a slugger, forbidden", 0, 40, 2, -5, DEFENSE_PITCH},
        {"a runner on second", SECOND, 0, 0, 0, DEFENSE_PITCH_AROUND},
        {"a runner on third", THIRD, 0, 0, 0, DEFENSE_PITCH_AROUND},
        {"a runner on second, forbidden", SECOND, 40, 0, -5, DEFENSE_PITCH},
        {"first and second", FIRST | SECOND, 0, 0, 0, DEFENSE_PITCH},
        {"first and second, a slugger", FIRST | SECOND, 40, 0, 0, DEFENSE_PITCH_AROUND},
        {"a runner on first, two today", FIRST, 0, 2, 0, DEFENSE_PITCH_AROUND},
    };
    for (const auto& c : cases) {
        for (auto& group : fixture.teams[1]->strategy) {
            for (STRATEGY_SETTINGS& entry : group) {
                entry.pitch_around = c.strategy;
            }
        }
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        for (int32_t base = 0; base < 3; ++base) {
            if (c.on & (1 << base)) put_on(base, 5 + base);
        }
        game->balls = game->strikes = game->outs = 0;
        hitter.season_home_runs = c.season_hr;
        hitter.batting.hr = c.hr_today;
        const uint32_t before = current_random_source().get_state();
        EXPECT_EQ(game->call_pitch_around() ? DEFENSE_PITCH_AROUND : DEFENSE_PITCH, c.call) << c.name;
        if (c.on == 0) {
            // With the bases empty the step's whole call is this test.
            game->decide_defense_call(game->fielding_side);
            EXPECT_EQ(game->defense_call, c.call) << c.name;
        }
        EXPECT_EQ(draws_since(before), 0) << c.name;
    }
}

// The pitch-around's slugger is known from the game's start: his regular-season home runs in the game's
// league this year, summed over his clubs, not those of another year, league or split.
TEST(ManagerSlugger, TheSeasonsHomeRunsAreSummedWhenTheGameIsBuilt) {
    FIXTURE fixture;
    PLAYER& hitter = fixture.player(0, 3);
    const int32_t year = fixture.league->season_year;
    const int32_t league_id = fixture.league->league_id;
    const struct {
        int32_t year, league, split, team, hr;
    } lines[] = {
        // By year, the newest last, as a player's season lines are kept.
        {year - 1, league_id, STATS_SPLIT_OVERALL, hitter.team_id, 50},
        {year, league_id, STATS_SPLIT_OVERALL, hitter.team_id, 25},
        {year, league_id, 0, hitter.team_id + 100, 15},  // before a trade, a line that counts as overall
        {year, league_id, STATS_SPLIT_VERSUS_LEFT, hitter.team_id, 9},
        {year, league_id, STATS_SPLIT_PLAYOFFS, hitter.team_id, 3},
        {year, league_id + 1, STATS_SPLIT_OVERALL, hitter.team_id, 30},
    };
    for (const auto& l : lines) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(l.year);
        line->league_id = l.league;
        line->split_id = static_cast<uint8_t>(l.split);
        line->team_id = l.team;
        line->hr = static_cast<uint8_t>(l.hr);
        hitter.lists_part().season_batting_lines.add(line);
    }
    zirk_srand(91);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    const int16_t index = game->find_game_player(hitter.id);
    ASSERT_NE(index, NO_GAME_PLAYER);
    EXPECT_EQ(game->players[index].season_home_runs, 40);
    EXPECT_EQ(game->players[game->find_game_player(fixture.player(0, 4).id)].season_home_runs, 0);
}

// Each call reads its own side's strategy entry, the two sides' tables set the opposite way: the fielding
// side's for the walk, the pitch-around and holding the runner (a throw-over draws only when it is allowed),
// the batting side's for the steal and the sacrifice (each draws only when allowed; the sacrifice's chance is
// certain here).
TEST_F(MANAGER, EachCallReadsTheStrategyEntryOfItsOwnSide) {
    auto set_strategies = [&](int32_t side, int32_t walk, int32_t pitch_around, int32_t hold, int32_t stealing,
                              int32_t bunt) {
        for (auto& group : fixture.teams[side]->strategy) {
            for (STRATEGY_SETTINGS& entry : group) {
                entry.intentional_walk = walk;
                entry.pitch_around = pitch_around;
                entry.hold_runner = hold;
                entry.stealing = stealing;
                entry.bunt = bunt;
            }
        }
    };
    auto opposite = [](int32_t setting) { return setting == -5 ? 5 : -5; };
    fixture.league->ai_stealing_bases = 0;
    fixture.league->ai_bunting = 0;
    fixture.league->historical_league = 0;
    fixture.league->engine_mod_sb_attempts = 1.0;
    fixture.league->engine_mod_sac_bunt = 1.0;

    // The fielding side's calls: the eighth, tied, a runner on second, a strong batter before a weak one.
    score(1, 1, 8);
    GAME_SIDE& batting = game->sides[0];
    batting.batting_slot = 2;
    game->batter = batting.order[2].player;
    for (int16_t index : {game->batter, batting.order[3].player}) {
        PLAYER_VALUES& v = game->players[index].player->values;
        v.offensive_value_vsl = v.offensive_value_vsr = static_cast<int16_t>(index == game->batter ? 200 : 20);
    }
    game->players[game->batter].season_home_runs = 0;
    game->players[game->batter].batting.hr = 0;
    const struct {
        const char* name;
        int32_t walk, pitch_around, hold;
        int32_t call, draws;
    } fielding_cases[] = {
        {"nothing allowed", -5, -5, -5, DEFENSE_PITCH, 0},
        {"the pitch-around", -5, 5, -5, DEFENSE_PITCH_AROUND, 0},
        {"the walk", 5, 5, -5, DEFENSE_INTENTIONAL_WALK, 0},
        {"holding the runner", -5, -5, 5, -1, 1},
    };
    for (const auto& c : fielding_cases) {
        set_strategies(1, c.walk, c.pitch_around, c.hold, 0, 0);
        set_strategies(0, opposite(c.walk), opposite(c.pitch_around), opposite(c.hold), 0, 0);
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        RUNNING_RATINGS& running = game->players[put_on(1, 6)].player->ratings.true_ratings.running_ratings;
        running.speed = 10;
        running.stealing = 100;
        game->balls = game->strikes = game->outs = 0;
        const uint32_t before = current_random_source().get_state();
        game->decide_defense_call(1);
        EXPECT_EQ(draws_since(before), c.draws) << c.name;
        if (c.call >= 0) {
            EXPECT_EQ(game->defense_call, c.call) << c.name;
        } else {
            EXPECT_TRUE(game->defense_call == DEFENSE_PITCH || game->defense_call == DEFENSE_THROW_TO_SECOND)
                << c.name;
        }
    }

    // The batting side's calls: the sixth, tied, no one out, a runner on first, a good bunter at the top of
    // the order who is no threat to hit and run.
    score(0, 0, 6);
    batting.batting_slot = 0;
    game->batter = batting.order[0].player;
    PLAYER& hitter = *game->players[game->batter].player;
    hitter.club().strategy_override_team = 0;
    hitter.club().strategy_sac_bunt = 0;
    hitter.ratings.true_ratings.batting_ratings_misc.bunt = 200;
    hitter.ratings.true_ratings.batting_ratings_misc.bunt_for_hit = 100;
    game->batter_ratings.contact = game->batter_ratings.strikeouts = 0;
    game->bunt_this_pa = 0;
    game->players[game->sides[1].fielders[GP_CATCHER]].player->ratings.true_ratings.fielding_ratings.catcher_arm =
        100;
    const struct {
        const char* name;
        int32_t stealing, bunt;
        int32_t fewest_draws, most_draws;
        bool sacrifice;
    } batting_cases[] = {
        {"nothing allowed", -5, -5, 0, 0, false},
        {"the sacrifice", -5, 5, 1, 1, true},
        {"the steal", 5, -5, 1, 2, false},  // a steal called draws for the run and hit
    };
    for (const auto& c : batting_cases) {
        set_strategies(0, 0, 0, 0, c.stealing, c.bunt);
        set_strategies(1, 0, 0, 0, opposite(c.stealing), opposite(c.bunt));
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        PLAYER& runner = *game->players[put_on(0, 5)].player;
        runner.club().strategy_override_team = 0;
        runner.club().strategy_stealing = 0;
        runner.ratings.true_ratings.running_ratings.speed = 100;
        runner.ratings.true_ratings.running_ratings.stealing = 10;
        game->balls = game->strikes = game->outs = 0;
        game->infield_alignment = INFIELD_NORMAL;
        const uint32_t before = current_random_source().get_state();
        game->decide_offense_call(0);
        const int32_t draws = draws_since(before);
        EXPECT_GE(draws, c.fewest_draws) << c.name;
        EXPECT_LE(draws, c.most_draws) << c.name;
        EXPECT_EQ(game->offense_call == OFFENSE_BUNT, c.sacrifice) << c.name;
    }
}

// The runner's speed bands decide whether a reluctant side's throw-over or steal has any chance: holding at
// -5 the fielding side throws over to second only to a runner of 80 and more, and at a stealing tendency of
// -4 the runner on first tries only from 60 on; below those the chance is not positive and nothing is drawn.
TEST_F(MANAGER, TheRunnersSpeedBandDecidesWhetherAReluctantSideDraws) {
    for (auto& group : fixture.teams[1]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) {
            entry.hold_runner = entry.intentional_walk = entry.pitch_around = -5;
        }
    }
    for (auto& group : fixture.teams[0]->strategy) {
        for (STRATEGY_SETTINGS& entry : group) {
            entry.stealing = -4;
            entry.bunt = entry.bunt_hit = -5;
        }
    }
    fixture.league->ai_stealing_bases = 0;
    fixture.league->historical_league = 0;
    fixture.league->engine_mod_sb_attempts = 1.0;
    score(1, 1, 3);
    game->players[game->batter].player->ratings.true_ratings.batting_ratings_misc.bunt_for_hit = 40;
    game->players[game->sides[1].fielders[GP_CATCHER]].player->ratings.true_ratings.fielding_ratings.catcher_arm =
        100;
    game->batter_ratings.contact = game->batter_ratings.strikeouts = 0;
    const struct {
        int32_t base;  // 1: the throw-over to second, 0: the steal of second
        uint8_t speed;
        int32_t draws;
    } cases[] = {
        {1, 59, 0}, {1, 79, 0}, {1, 80, 1}, {1, 120, 1},
        {0, 39, 0}, {0, 59, 0}, {0, 60, 1}, {0, 79, 1},
    };
    for (const auto& c : cases) {
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        PLAYER& runner = *game->players[put_on(c.base, 5)].player;
        runner.club().strategy_override_team = 0;
        runner.club().strategy_stealing = 0;
        runner.ratings.true_ratings.running_ratings.speed = c.speed;
        runner.ratings.true_ratings.running_ratings.stealing = 100;
        game->balls = game->strikes = game->outs = 0;
        game->offense_call = OFFENSE_SWING_AWAY;
        const uint32_t before = current_random_source().get_state();
        if (c.base == 1) {
            game->decide_defense_call(1);
        } else {
            game->decide_offense_call(0);
        }
        EXPECT_EQ(draws_since(before), c.draws) << c.base << " " << static_cast<int>(c.speed);
    }
}

// The questions every decision asks: whether the bases are empty, and the side's strategy entry by the inning's
// group (1-3, 4-6, 7-8, 9 on) and its lead (tied, behind or ahead by 1, 2, 3, 4 and more).
TEST_F(MANAGER, TheSituationQueriesFollowTheBasesTheInningAndTheLead) {
    for (int32_t on = 0; on < 8; ++on) {
        for (int32_t base = 0; base < 3; ++base) {
            game->runners[base] = NO_GAME_PLAYER;
            if (on & (1 << base)) put_on(base, base);
        }
        EXPECT_EQ(game->bases_empty(), on == 0) << on;
        EXPECT_EQ(game->bases_loaded(), on == 7) << on;
    }
    const struct {
        int32_t inning, away, home, group, away_situation, home_situation;
    } cases[] = {
        {1, 0, 0, 0, 0, 0}, {3, 1, 0, 0, 5, 1}, {4, 0, 2, 1, 2, 6},  {6, 3, 0, 1, 7, 3},  {7, 4, 0, 2, 8, 4},
        {8, 0, 9, 2, 4, 8}, {9, 5, 4, 3, 5, 1}, {12, 2, 2, 3, 0, 0}, {15, 0, 3, 3, 3, 7},
    };
    for (const auto& c : cases) {
        score(c.away, c.home, c.inning);
        const STRATEGY_SETTINGS* away = game->sides[0].strategy;
        const STRATEGY_SETTINGS* home = game->sides[1].strategy;
        EXPECT_EQ(&game->get_situation_strategy(0), &away[c.group * GAME_STRATEGY_SITUATIONS + c.away_situation])
            << c.inning << " " << c.away << "-" << c.home;
        EXPECT_EQ(&game->get_situation_strategy(1), &home[c.group * GAME_STRATEGY_SITUATIONS + c.home_situation])
            << c.inning << " " << c.away << "-" << c.home;
    }
    // A side without a team's table has the neutral entry; a game without its schedule entry is in the first
    // inning, tied.
    const STRATEGY_SETTINGS* table = game->sides[1].strategy;
    game->sides[1].strategy = nullptr;
    EXPECT_EQ(&game->get_situation_strategy(1), &GAME_NEUTRAL_STRATEGY);
    game->sides[1].strategy = table;
    score(6, 0, 9);
    SCHEDULED_GAME* scheduled = game->scheduled_game;
    game->scheduled_game = nullptr;
    EXPECT_EQ(&game->get_situation_strategy(1), &table[0]);
    game->scheduled_game = scheduled;
}

TEST_F(MANAGER, AStealIsHeldUpMoreOftenAgainstHoldRunners) {
    int32_t held[2] = {};
    for (int32_t hold = 0; hold < 2; ++hold) {
        for (int32_t n = 0; n < 3000; ++n) {
            for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
            game->outs = 0;
            const int16_t runner = put_on(0, 4);
            game->offense_call = OFFENSE_STEAL_SECOND;
            game->defense_call = hold ? DEFENSE_HOLD_RUNNERS : DEFENSE_PITCH;
            game->runner_going[0] = game->steal[0] = 1;
            game->current_pitch.result = PITCH_BALL;
            game->held_runner = NO_GAME_PLAYER;
            game->resolve_stolen_base();
            held[hold] += game->held_runner == runner ? 1 : 0;
        }
    }
    EXPECT_GT(held[1], held[0] + 150);
}

TEST_F(MANAGER, TheRunnerFromFirstAlwaysMakesSecondLateInATiedGameWithARunnerOnThird) {
    gs_engine.throwing_error_frequency = 100;
    for (int32_t n = 0; n < 300; ++n) {
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        game->outs = 0;
        score(2, 2, 9);
        const int16_t runner = put_on(0, 4);
        put_on(2, 5);
        game->offense_call = OFFENSE_HIT_AND_RUN;
        game->defense_call = DEFENSE_PITCH;
        game->runner_going[0] = 1;
        game->steal[0] = 0;
        game->runner_going[1] = game->runner_going[2] = 0;
        game->current_pitch.result = PITCH_BALL;
        EXPECT_TRUE(game->resolve_stolen_base());
        EXPECT_EQ(game->runners[1], runner);
        EXPECT_EQ(game->outs, 0);
    }
}

TEST_F(MANAGER, AFailedUserPickoffBecomesHoldRunnersAndThePitchFollows) {
    gs_engine.pickoff_success = 0;
    gs_engine.balk_frequency = 0;
    int32_t pitched = 0;
    for (int32_t n = 0; n < 200; ++n) {
        for (int16_t& base : game->runners) base = NO_GAME_PLAYER;
        put_on(0, 4);
        game->defense_call = DEFENSE_THROW_TO_FIRST;
        game->user_call_made = 1;
        if (!game->resolve_balk_or_pickoff()) {
            ++pitched;
            EXPECT_EQ(game->defense_call, DEFENSE_HOLD_RUNNERS);
        }
    }
    EXPECT_GT(pitched, 190);
}

TEST_F(MANAGER, TheStarterNeedsFiveFullInningsForTheWin) {
    GAME_SIDE& home = game->sides[1];
    const int16_t first = home.pitchers_used.front();
    const int16_t relief = game->choose_reliever(1, 2);
    ASSERT_NE(relief, NO_GAME_PLAYER);
    game->bring_in_pitcher(relief, 1, false);
    game->players[first].pitching.ip = 4;
    game->players[first].pitching.ipf = 2;
    game->players[relief].pitching.ip = 4;
    game->players[relief].pitching.ipf = 1;
    game->players[relief].pitches_thrown = 50;
    game->players[relief].save_situation = 0;
    score(1, 3, 9);
    game->winning_pitcher_now = first;
    game->losing_pitcher_now = game->sides[0].pitchers_used.front();
    game->finish_game_statistics();
    EXPECT_EQ(game->scheduled_game->winning_pitcher, game->players[relief].player->id);
    EXPECT_EQ(game->players[first].pitching.w, 0);
    EXPECT_EQ(game->players[relief].pitching.w, 1);
    // The winner finishing with more than three innings gets the opportunity but no save.
    EXPECT_EQ(game->players[relief].pitching.svo, 1);
    EXPECT_EQ(game->players[relief].pitching.s, 0);
    EXPECT_EQ(game->players[relief].pitching.gf, 1);
    EXPECT_EQ(game->decision_fallback, 0);
}

TEST_F(MANAGER, AGameWithoutAPitcherOfRecordReportsTheErrorAndStillBooksTheDecisions) {
    const int32_t errors = unattended_game_error_count();
    score(2, 5, 9);
    starter(1).pitching.ip = 9;
    game->winning_pitcher_now = NO_GAME_PLAYER;
    game->losing_pitcher_now = game->sides[0].pitchers_used.front();
    game->finish_game_statistics();
    EXPECT_EQ(unattended_game_error_count(), errors + 1);
    EXPECT_EQ(game->decision_fallback, 1);
    const int16_t last = game->sides[1].pitchers_used.back();
    EXPECT_EQ(game->scheduled_game->winning_pitcher, game->players[last].player->id);
    EXPECT_EQ(starter(0).pitching.l, 1);
}

TEST_F(MANAGER, AFinisherWithThreeInningsOutsideASaveSituationSavesIt) {
    GAME_SIDE& home = game->sides[1];
    const int16_t first = home.pitchers_used.front();
    const int16_t setup = game->choose_reliever(1, 2);
    game->bring_in_pitcher(setup, 1, false);
    const int16_t finisher = game->choose_reliever(1, 2);
    ASSERT_NE(finisher, NO_GAME_PLAYER);
    game->bring_in_pitcher(finisher, 1, false);
    game->players[first].pitching.ip = 5;
    game->players[setup].pitching.ip = 1;
    game->players[setup].pitches_thrown = 15;
    game->players[setup].hold_situation = 1;
    game->players[finisher].pitching.ip = 3;
    game->players[finisher].save_situation = 0;
    game->players[finisher].pitching.svo = 0;
    score(1, 9, 9);
    game->winning_pitcher_now = first;
    game->losing_pitcher_now = game->sides[0].pitchers_used.front();
    game->finish_game_statistics();
    EXPECT_EQ(game->players[first].pitching.w, 1);
    EXPECT_EQ(game->players[finisher].pitching.svo, 1);
    EXPECT_EQ(game->players[finisher].pitching.s, 1);
    EXPECT_EQ(game->scheduled_game->save_pitcher, game->players[finisher].player->id);
    EXPECT_EQ(game->players[setup].pitching.hld, 1);
}

TEST_F(MANAGER, AHoldNeedsAPitchOrAnOut) {
    GAME_SIDE& home = game->sides[1];
    const int16_t first = home.pitchers_used.front();
    const int16_t idle = game->choose_reliever(1, 2);
    game->bring_in_pitcher(idle, 1, false);
    const int16_t finisher = game->choose_reliever(1, 2);
    game->bring_in_pitcher(finisher, 1, false);
    game->players[first].pitching.ip = 7;
    game->players[idle].hold_situation = 1;
    game->players[idle].pitches_thrown = 0;
    score(1, 2, 9);
    game->winning_pitcher_now = first;
    game->losing_pitcher_now = game->sides[0].pitchers_used.front();
    game->finish_game_statistics();
    EXPECT_EQ(game->players[idle].pitching.hld, 0);
}

TEST_F(MANAGER, RustWearsOffByTheBattersFacedAndEveryPlateAppearance) {
    GAME_SIDE& home = game->sides[1];
    const int16_t first = home.pitchers_used.front();
    const int16_t relief = game->choose_reliever(1, 2);
    ASSERT_NE(relief, NO_GAME_PLAYER);
    game->bring_in_pitcher(relief, 1, false);
    const int16_t batter = game->sides[0].order[2].player;
    ASSERT_FALSE(game->players[batter].has_pitching_line);
    struct CASE {
        const char* name;
        int16_t index;
        int16_t batters_faced;
        int16_t plate_appearances;  // 0: no batting line
        int16_t rust_after;
    };
    const CASE cases[] = {
        {"the starter: a third of his batters faced, and his plate appearances", first, 18, 2, 25 - 6 - 2},
        {"a reliever: every batter faced", relief, 7, 0, 25 - 7},
        {"a batter: his plate appearances", batter, 0, 4, 25 - 4},
    };
    for (const CASE& c : cases) {
        GAME_PLAYER& block = game->players[c.index];
        block.player->rust = 25;
        block.pitching.bf = c.batters_faced;
        block.has_batting_line = c.plate_appearances > 0 ? 1 : 0;
        block.batting.pa = c.plate_appearances;
    }
    game->players[first].pitching.ip = 6;
    score(1, 3, 9);
    game->winning_pitcher_now = first;
    game->losing_pitcher_now = game->sides[0].pitchers_used.front();
    game->finish_game_statistics();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game->players[c.index].player->rust, c.rust_after);
    }
}

TEST_F(MANAGER, TiedPlayersOfTheGameGoToTheAwaySideAndThenTheEarlierPlayer) {
    // Two home batters, the first earlier in the home roster than the second.
    std::vector<int16_t> home_batters;
    for (int16_t index : game->sides[1].roster) {
        if (game->players[index].has_batting_line && !game->players[index].has_pitching_line) {
            home_batters.push_back(index);
        }
    }
    ASSERT_GE(home_batters.size(), 2u);
    const int16_t earlier = home_batters[0], later = home_batters[1];
    const int16_t away = game->sides[0].order[4].player;
    struct CASE {
        const char* name;
        int32_t away_hits, earlier_hits, later_hits;
        int16_t expected;
    };
    const CASE cases[] = {
        {"tied across the sides: the away player", 3, 3, 0, away},
        {"tied within a side: the earlier in its roster", 0, 3, 3, earlier},
        {"a higher score wins wherever it stands", 3, 3, 4, later},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        auto played = game_fixture::started_game(fixture);
        ASSERT_NE(played, nullptr);
        played->players[away].batting.h = static_cast<int16_t>(c.away_hits);
        played->players[earlier].batting.h = static_cast<int16_t>(c.earlier_hits);
        played->players[later].batting.h = static_cast<int16_t>(c.later_hits);
        played->scheduled_game->runs0 = 1;
        played->scheduled_game->runs1 = 2;
        played->scheduled_game->innings = 9;
        played->winning_pitcher_now = played->sides[1].pitchers_used.front();
        played->losing_pitcher_now = played->sides[0].pitchers_used.front();
        played->finish_game_statistics();
        EXPECT_EQ(played->player_of_the_game, c.expected);
    }
}

// Whole games: the weights of the runner events, the pitchers used and the books of the decisions.
struct SEASON {
    int32_t balks = 0, wild_pitches = 0, games = 0, fallbacks = 0, pitchers = 0, complete_games = 0;
    int32_t stolen = 0, caught = 0, wins = 0, losses = 0;
};

SEASON play_games(int32_t games, uint32_t seed) {
    FIXTURE fixture;
    SEASON season;
    for (int32_t n = 0; n < games; ++n) {
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        zirk_srand(seed + static_cast<uint32_t>(n));
        auto game = game_fixture::started_game(fixture, n % 2 == 0, scheduled);
        if (game == nullptr) continue;
        game_fixture::play_to_end(*game);
        ++season.games;
        season.fallbacks += game->decision_fallback;
        for (const GAME_PLAYER& p : game->players) {
            season.balks += p.pitching.bk;
            season.wild_pitches += p.pitching.wp;
            season.stolen += p.batting.sb;
            season.caught += p.batting.cs;
            season.wins += p.pitching.w;
            season.losses += p.pitching.l;
            season.complete_games += p.pitching.cg;
        }
        for (const GAME_SIDE& side : game->sides) season.pitchers += static_cast<int32_t>(side.pitchers_used.size());
    }
    return season;
}

TEST(ManagerWeights, BalkAndWildPitchWeightsOfZeroMakeNone) {
    const ENGINE saved = gs_engine;
    gs_engine.balk_frequency = 0;
    gs_engine.wild_pitch_frequency = 0;
    const SEASON season = play_games(300, 7000);
    gs_engine = saved;
    EXPECT_EQ(season.balks, 0);
    EXPECT_EQ(season.wild_pitches, 0);
    EXPECT_GT(season.stolen, 0);
}

TEST(ManagerWeights, EveryGameHasItsDecisionsAndTheBullpenWorks) {
    const SEASON season = play_games(300, 8000);
    EXPECT_EQ(season.fallbacks, 0);
    EXPECT_EQ(season.wins, season.games);
    EXPECT_EQ(season.losses, season.games);
    // Three to five pitchers per team-game, few complete games.
    const double per_team_game = season.pitchers / (2.0 * season.games);
    EXPECT_GT(per_team_game, 2.5);
    EXPECT_LT(per_team_game, 5.5);
    EXPECT_LT(season.complete_games, season.games * 2 / 10);
}

// Whole games stepped one at a time: the events the runner-event and play weights act on, per chance.
struct WEIGHED {
    int32_t balks = 0, wild_pitches = 0, steps_with_runners = 0;
    int32_t double_plays = 0, double_play_chances = 0;  // chances: a runner on first, fewer than two outs
    int32_t bunt_calls = 0;                             // pitches bunted at, on the computer's calls
    double per_step(int32_t events) const { return double(events) / steps_with_runners; }
    double double_plays_per_chance() const { return double(double_plays) / double_play_chances; }
};

WEIGHED play_weighed_games(int32_t games, uint32_t seed) {
    FIXTURE fixture;
    WEIGHED w;
    for (int32_t n = 0; n < games; ++n) {
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        zirk_srand(seed + static_cast<uint32_t>(n));
        // Half the games without the designated hitter: pitchers bat, and bunt.
        auto game = game_fixture::started_game(fixture, n % 2 == 0, scheduled);
        if (game == nullptr) continue;
        while (!game->game_over) {
            const bool runners = !game->bases_empty();
            const bool chance = game->runners[0] != NO_GAME_PLAYER && game->outs < 2 && game->new_pa;
            game->play_next_step(0);
            w.steps_with_runners += runners ? 1 : 0;
            w.double_play_chances += chance ? 1 : 0;
            w.bunt_calls += game->bunt_this_pitch;
        }
        game->finish_game();
        for (const GAME_PLAYER& p : game->players) {
            w.balks += p.pitching.bk;
            w.wild_pitches += p.pitching.wp;
        }
        w.double_plays += game->sides[0].double_plays + game->sides[1].double_plays;
    }
    return w;
}

// Doubled balk and wild-pitch weights double their events, a double-play weight of 120 raises the double
// plays per chance by 10% to 25%. The same seeds in both runs keep the games alike until they part.
TEST(ManagerWeights, RaisedWeightsRaiseTheirEventsInProportion) {
    const WEIGHED plain = play_weighed_games(2000, 21000);
    const ENGINE saved = gs_engine;
    gs_engine.balk_frequency *= 2;
    gs_engine.wild_pitch_frequency *= 2;
    gs_engine.double_play_frequency = 120;
    const WEIGHED raised = play_weighed_games(2000, 21000);
    gs_engine = saved;
    const double balks = raised.per_step(raised.balks) / plain.per_step(plain.balks);
    const double wild_pitches = raised.per_step(raised.wild_pitches) / plain.per_step(plain.wild_pitches);
    const double double_plays = raised.double_plays_per_chance() / plain.double_plays_per_chance();
    EXPECT_GE(balks, 1.8);
    EXPECT_LE(balks, 2.2);
    EXPECT_GE(wild_pitches, 1.8);
    EXPECT_LE(wild_pitches, 2.2);
    EXPECT_GE(double_plays, 1.10);
    EXPECT_LE(double_plays, 1.25);
    EXPECT_GT(plain.bunt_calls, 0) << "the computer calls bunts with the default weight";
}

TEST(ManagerWeights, ABuntingSuccessOfZeroOrOneMakesNoComputerBuntCall) {
    const ENGINE saved = gs_engine;
    for (int32_t weight : {0, 1}) {
        gs_engine.bunting_success = weight;
        EXPECT_EQ(play_weighed_games(250, 60000 + 1000 * weight).bunt_calls, 0) << weight;
    }
    gs_engine = saved;
}

}  // namespace
