// Bunts: a pitch-out defeats the bunt, the pulled-back ball four, a foul bunt with two strikes, the
// popped-up squeeze, the slow batter's sacrifice, and the books of a bunt kept once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game_fixture.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/hit_locations.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// The visitors (side 0) bat and the home side (side 1) fields. The first man in the visitors'
// order bunts, and the next two stand in as runners on first and third. Every trial calls pitch()
// before resolve_bunt(), because resolving a bunt changes the count, outs, bases and books of the
// one game that all trials of a test share.
class BUNTS : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws repeat, so the tests that count outcomes give the
        // same totals on every run.
        zirk_srand(71);
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->fielding_side, 1);
        hitter = game->sides[0].order[0].player;
        first = game->sides[0].order[1].player;
        third = game->sides[0].order[2].player;
        set_bunting(120, 120);
    }
    // The ratings stay in force until the next call, across all trials of a test. They are stored
    // in eight bits, so values must lie between 0 and 255.
    void set_bunting(int32_t bunt, int32_t for_hit) {
        BATTING_RATINGS_MISC& misc = game->players[hitter].player->ratings.true_ratings.batting_ratings_misc;
        misc.bunt = static_cast<uint8_t>(bunt);
        misc.bunt_for_hit = static_cast<uint8_t>(for_hit);
    }
    // A fresh pitch of the plate appearance: the call, the count, the outs and the runners.
    void pitch(int32_t call, int32_t result, int32_t balls, int32_t strikes, int32_t outs, int16_t on_first,
               int16_t on_third) {
        game->batter = hitter;
        game->pitcher = game->sides[1].fielders[GP_PITCHER];
        game->offense_call = call;
        // An ordinary pitch is the default; a test that wants a pitch-out sets it after calling
        // pitch(), or this line would undo it.
        game->defense_call = DEFENSE_PITCH;
        game->current_pitch.result = result;
        game->balls = static_cast<int16_t>(balls);
        game->strikes = static_cast<int16_t>(strikes);
        game->outs = static_cast<int16_t>(outs);
        game->runners[0] = on_first;
        game->runners[1] = NO_GAME_PLAYER;
        game->runners[2] = on_third;
        for (int32_t base = 0; base < 3; ++base) game->runner_going[base] = game->steal[base] = 0;
        // Only on the squeeze bunt is the runner on third (index 2) already breaking; on the
        // safety squeeze he starts with both flags at 0.
        if (call == OFFENSE_SQUEEZE_BUNT) game->steal[2] = game->runner_going[2] = 1;
        game->scorers.clear();
        game->pa_over = 0;
        game->new_pa = 0;
        game->extra_outs = 0;
        game->error_on_play = 0;
        // Preset to a ground out so that a fly out or single left by the previous trial cannot be
        // counted again for this pitch.
        game->pa_outcome = PA_GROUND_OUT;
    }

    // Declared before the game, so it is destroyed after the game that was started from it.
    FIXTURE fixture;
    std::unique_ptr<GAME> game;
    int16_t hitter = NO_GAME_PLAYER;
    int16_t first = NO_GAME_PLAYER;
    int16_t third = NO_GAME_PLAYER;
};

TEST_F(BUNTS, APitchOutDefeatsTheBunt) {
    for (int32_t n = 0; n < 100; ++n) {
        for (int32_t call : {OFFENSE_BUNT, OFFENSE_SAFETY_SQUEEZE}) {
            // The pitch starts as a called strike, so the ball expected below can only come from
            // resolve_bunt().
            pitch(call, PITCH_CALLED_STRIKE, 1, 0, 0, first, third);
            game->defense_call = DEFENSE_PITCH_OUT;
            EXPECT_EQ(game->resolve_bunt(), -1);  // pulled back: an ordinary ball
            EXPECT_EQ(game->current_pitch.result, PITCH_BALL);
        }
        // Here the pitch starts as a ball and must end as a swinging strike: with the runner
        // going, the squeeze is not pulled back as the other two bunts are.
        pitch(OFFENSE_SQUEEZE_BUNT, PITCH_BALL, 1, 0, 0, first, third);
        game->defense_call = DEFENSE_PITCH_OUT;
        EXPECT_EQ(game->resolve_bunt(), 1);
        EXPECT_EQ(game->current_pitch.result, PITCH_SWINGING_STRIKE);
    }
}

TEST_F(BUNTS, APulledBackBallFourIsAWalk) {
    for (int32_t n = 0; n < 50; ++n) {
        // With three balls the pulled-back pitch completes the walk, so resolve_bunt() ends the
        // appearance itself and returns 1 instead of the -1 seen at one ball.
        pitch(OFFENSE_BUNT, PITCH_BALL, 3, 1, 0, first, NO_GAME_PLAYER);
        game->defense_call = DEFENSE_PITCH_OUT;
        // Read anew in each trial, since the walks add up over the 50 trials in the same game.
        const int16_t walks = game->players[hitter].batting.bb;
        EXPECT_EQ(game->resolve_bunt(), 1);
        EXPECT_EQ(game->pa_outcome, PA_WALK);
        EXPECT_EQ(game->pa_over, 1);
        EXPECT_EQ(game->runners[0], hitter);
        EXPECT_EQ(game->runners[1], first);
        EXPECT_EQ(game->players[hitter].batting.bb, walks + 1);
    }
}

TEST_F(BUNTS, AFoulBuntWithTwoStrikesIsAStrikeoutAndWithFewerTheAppearanceGoesOn) {
    // Indexed by the strikes before the pitch; only 1 and 2 are used, with 300 trials each.
    int32_t fouls[3] = {};
    for (int32_t n = 0; n < 600; ++n) {
        const int32_t strikes = n % 2 == 0 ? 2 : 1;
        pitch(OFFENSE_BUNT, PITCH_CALLED_STRIKE, 0, strikes, 0, first, NO_GAME_PLAYER);
        const int32_t result = game->resolve_bunt();
        if (game->current_pitch.result != PITCH_FOUL) continue;
        ++fouls[strikes];
        if (strikes == 2) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(game->pa_outcome, PA_STRIKEOUT);
            EXPECT_EQ(game->pa_over, 1);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(game->pa_over, 0);
            EXPECT_EQ(game->new_pa, 1);
            EXPECT_EQ(game->runners[0], first);
        }
    }
    // These floors keep the test from passing without having seen enough fouls of either kind.
    EXPECT_GT(fouls[1], 20);
    EXPECT_GT(fouls[2], 20);
}

// A presentation whose foul lines say where the ball went: down the third-base line ("5F").
class TELLING_THIRD_BASE_LINE final : public GAME_PRESENTATION {
public:
    // A constant answer shows whether the location came from the presentation or was chosen
    // without it.
    int32_t foul_location(GAME&) override { return CODE_5F; }
    static constexpr int32_t CODE_5F = 34;
};

TEST_F(BUNTS, AFoulBuntLiesWhereItsCommentarySendsIt) {
    TELLING_THIRD_BASE_LINE telling;
    game->presentation = &telling;
    struct CASE {
        const char* name;
        uint8_t quick_mode, user_call_made;
        int32_t location;
    };
    // The presentation is bypassed only when quick play is on and no user call was made; either
    // condition alone failing lets its location through.
    const CASE cases[] = {
        {"a game somebody watches", 0, 0, TELLING_THIRD_BASE_LINE::CODE_5F},
        {"a game played quickly for the user's call", 1, 1, TELLING_THIRD_BASE_LINE::CODE_5F},
        {"a game played quickly: behind the plate", 1, 0, HIT_LOCATION_2F},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        game->quick_mode = c.quick_mode;
        game->user_call_made = c.user_call_made;
        int32_t fouls = 0;
        for (int32_t n = 0; n < 300; ++n) {
            // The strikes run through 0, 1 and 2, so fouls that end the appearance and fouls that
            // continue it are both covered.
            pitch(OFFENSE_BUNT, PITCH_CALLED_STRIKE, 0, n % 3, 0, first, NO_GAME_PLAYER);
            // pitch() does not clear this flag, so a 1 left by an earlier foul would otherwise
            // satisfy the check.
            game->ball_redraw_pending = 0;
            game->resolve_bunt();
            if (game->current_pitch.result != PITCH_FOUL) continue;
            ++fouls;
            EXPECT_EQ(game->hit_location, c.location);
            EXPECT_EQ(game->ball_redraw_pending, 1);
        }
        EXPECT_GT(fouls, 10);
    }
    // The game outlives this test body, so it must not keep pointing at the local presentation.
    game->presentation = &silent_game_presentation();
    game->user_call_made = 0;
}

TEST_F(BUNTS, APoppedUpSqueezeWithFewerThanTwoOutsIsADoublePlayAtThird) {
    set_bunting(0, 50);
    int32_t popups = 0;
    for (int32_t n = 0; n < 3000; ++n) {
        // Outs alternate between 0 and 1, so the double play leaves 2 outs or completes the
        // inning's 3.
        pitch(OFFENSE_SQUEEZE_BUNT, PITCH_CALLED_STRIKE, 0, 0, n % 2, NO_GAME_PLAYER, third);
        const int32_t outs = game->outs;
        game->ball_redraw_pending = 0;
        game->resolve_bunt();
        if (game->pa_outcome != PA_FLY_OUT) continue;
        ++popups;
        EXPECT_EQ(game->outs, outs + 2);
        EXPECT_EQ(game->ball_redraw_pending, 1) << "the picture shows where the pop-up was caught";
        EXPECT_EQ(game->runners[2], NO_GAME_PLAYER);
        EXPECT_TRUE(game->scorers.empty());
    }
    EXPECT_GT(popups, 10);
}

TEST_F(BUNTS, ASlowBatterBeatsOutASacrificeOnlyOnAOneInTwentyDraw) {
    set_bunting(200, 250);
    // A fast runner on first: no throw to second, the play is at first.
    game->players[first].player->ratings.true_ratings.running_ratings.speed = 180;
    RUNNING_RATINGS& running = game->players[hitter].player->ratings.true_ratings.running_ratings;
    double rate[2] = {};
    const int32_t speeds[2] = {40, 150};
    for (int32_t k = 0; k < 2; ++k) {
        running.speed = static_cast<uint8_t>(speeds[k]);
        int32_t grounders = 0;
        int32_t singles = 0;
        for (int32_t n = 0; n < 3000; ++n) {
            pitch(OFFENSE_BUNT, PITCH_CALLED_STRIKE, 0, 0, 0, first, NO_GAME_PLAYER);
            game->resolve_bunt();
            // Only fair grounders without an error count towards the rate; pop-ups, misses, fouls
            // and errors would distort the share of singles.
            if (game->current_pitch.result != PITCH_IN_PLAY || game->pa_outcome == PA_FLY_OUT ||
                game->error_on_play) {
                continue;
            }
            ++grounders;
            singles += game->pa_outcome == PA_SINGLE ? 1 : 0;
            if (game->pa_outcome == PA_GROUND_OUT) {
                EXPECT_EQ(game->runners[1], first);  // the sacrifice
            }
        }
        // Stops the test before the division below if the sample is empty or too small to give a
        // steady rate.
        ASSERT_GT(grounders, 300);
        rate[k] = static_cast<double>(singles) / grounders;
    }
    EXPECT_LT(rate[0], 0.05);
    // The bound is relative: if the slow batter reached on 0.04 of his grounders, the fast one
    // would have to exceed 0.16.
    EXPECT_GT(rate[1], 4 * rate[0]);
}

// A presentation that counts the missed-bunt lines told with the count going on.
class COUNTING_MISSED_BUNTS final : public GAME_PRESENTATION {
public:
    void event(GAME&, int32_t id, int32_t a1, int32_t a2, int32_t, int32_t, int32_t) override {
        if (id == EVENT_BUNT && a1 == 0 && a2 == 1) ++missed;
    }
    int32_t missed = 0;
};

TEST_F(BUNTS, AMissedSqueezeIsToldOnlyWhenTheRunnerDidNotMove) {
    set_bunting(1, 50);
    COUNTING_MISSED_BUNTS told;
    GAME_PRESENTATION* const shown_by = game->presentation;
    game->presentation = &told;
    int32_t moved = 0;
    int32_t not_moved = 0;
    for (int32_t n = 0; n < 3000; ++n) {
        // A fast runner steals home on the miss; a slow one is thrown out.
        game->players[third].player->ratings.true_ratings.running_ratings.speed = n % 2 == 0 ? 250 : 1;
        pitch(OFFENSE_SQUEEZE_BUNT, PITCH_BALL, 0, 0, 0, NO_GAME_PLAYER, third);
        told.missed = 0;
        game->resolve_bunt();
        if (game->current_pitch.result != PITCH_SWINGING_STRIKE) continue;
        // A runner thrown out also leaves third empty, so the outs are checked too: no out and
        // third vacated means he stole home, while one out falls to the other branch, where the
        // miss is told once.
        if (game->outs == 0 && game->runners[2] != third) {
            ++moved;
            EXPECT_EQ(told.missed, 0);
        } else {
            ++not_moved;
            EXPECT_EQ(told.missed, 1);
        }
    }
    game->presentation = shown_by;
    EXPECT_GT(moved, 5);
    EXPECT_GT(not_moved, 5);
}

TEST_F(BUNTS, ASacrificeIsBookedOnceAndChargesNoAtBat) {
    set_bunting(200, 40);
    game->players[first].player->ratings.true_ratings.running_ratings.speed = 180;
    int32_t sacrifices = 0;
    for (int32_t n = 0; n < 1500; ++n) {
        pitch(OFFENSE_BUNT, PITCH_CALLED_STRIKE, 0, 0, 0, first, NO_GAME_PLAYER);
        // A copy, not a reference: resolve_bunt() updates these totals in place, and a reference
        // would compare them with themselves.
        const BASIC_BATTING_STATS before = game->players[hitter].batting;
        game->resolve_bunt();
        // A foul with no strikes, for example, leaves the appearance open, so no plate appearance
        // is due yet.
        if (game->pa_over == 0) continue;
        const BASIC_BATTING_STATS& after = game->players[hitter].batting;
        EXPECT_EQ(after.pa, before.pa + 1) << game->pa_outcome;
        if (after.sh > before.sh) {
            ++sacrifices;
            EXPECT_EQ(after.ab, before.ab);
        }
    }
    EXPECT_GT(sacrifices, 100);
}

}  // namespace
