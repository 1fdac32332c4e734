// The play resolvers: ground outs by the situation, the double play's chance, the double play with the
// bases loaded and the infield in, fly outs and the sacrifice fly, walks, hits and their rare plays,
// strikeouts with the dropped third strike and the ejection note, the error chances and weights.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// Keeps the game-log events and commentary calls of the plays.
class RECORDING : public GAME_PRESENTATION {
public:
    // Field order matters because `event` fills this struct by position. The callback's second
    // argument lands in `kind` and the first in `a1`, so `kind` is what the tests compare to tell
    // variants of one event apart.
    struct CALL {
        int32_t event;
        int32_t kind;
        int32_t a1, a3, a4;
    };
    // The last argument is unnamed and dropped; a test that needs it must first add a field to
    // `CALL`.
    void event(GAME&, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t) override {
        calls.push_back({id, a2, a1, a3, a4});
    }
    // The assignment binds loosest, so each call adds 1 when both the event and the kind match and
    // 0 otherwise.
    int32_t count(int32_t event, int32_t kind) const {
        int32_t n = 0;
        for (const CALL& call : calls) n += call.event == event && call.kind == kind ? 1 : 0;
        return n;
    }
    std::vector<CALL> calls;
};

// Each test gets a started game whose state it bends by hand after `reset()`, then calls one
// resolver directly and checks the outs, the bases, the stat lines and the recorded calls.
class PLAYS : public ::testing::Test {
protected:
    // The seed comes before the game is started, so draws made from then on are repeatable. The
    // fatal assertion leaves before a null game could be dereferenced, and gtest then skips the
    // test body.
    void SetUp() override {
        zirk_srand(77);
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        game->presentation = &recording;
        reset();
    }
    // The engine weights are global and outlive the test object. Restoring them here also covers
    // tests that left early through a fatal assertion or a skip.
    void TearDown() override { gs_engine = saved_engine; }

    // A fresh plate appearance: nobody on, no outs, the lead-off man up against the starter.
    void reset() {
        // Bases are indexed from 0: first is 0, second is 1, third is 2. The steal and going flags
        // are cleared with the runners, so a flag set by one play can't act on a man put on for
        // the next.
        for (int32_t base = 0; base < 3; ++base) {
            game->runners[base] = NO_GAME_PLAYER;
            game->runners_before[base] = NO_GAME_PLAYER;
            game->runner_going[base] = 0;
            game->steal[base] = 0;
        }
        game->scorers.clear();
        game->outs = 0;
        game->outs_before = 0;
        game->balls = game->strikes = 0;
        // The batter is slot 0 of the order. The tests put slots 3 to 6 on base, so nobody is
        // batter and runner at once.
        game->batter = game->sides[game->batting_side].order[0].player;
        game->pitcher = game->sides[game->fielding_side].fielders[GP_PITCHER];
        game->infield_alignment = INFIELD_NORMAL;
        game->fielding_difficulty = 0;
        game->ball_speed = BALL_MEDIUM;
        game->ball_type = BALL_GROUND;
        game->ball_depth = 0;
        // From here on come neutral defaults for the batted ball. A test overrides what its play
        // depends on, and must do so after the reset.
        game->infield_depth = 2;
        game->infield_lane = 5;
        game->hit_location = 20;
        game->retrieving_outfielder = 0;
        game->infield_hit = 0;
        game->wind_play = 0;
        game->offense_call = OFFENSE_SWING_AWAY;
        // A test that wants a forced error has to set this again after every reset.
        game->force_error = 0;
        game->no_rbi = 0;
        game->extra_outs = 0;
        game->pa_pitches.clear();
        recording.calls.clear();
        // Every plate appearance starts from empty game lines, as early in a game: thousands of
        // plays piling up one batter's counts would set a single-game record on every play.
        for (GAME_PLAYER& block : game->players) {
            // Only the batting and pitching lines are emptied. Fielding counts, the sides' double
            // plays and `pitches_thrown` carry over from play to play, so tests read those before
            // the play and compare the difference.
            block.batting = BASIC_BATTING_STATS();
            block.pitching = BASIC_PITCHING_STATS();
        }
    }
    // Returns the player's index, the same value the bases and the scorers hold, so a test can
    // follow him after the play. It overwrites whoever is on the base and leaves `runners_before`
    // alone. Slot 0 would put the batter himself on base.
    int16_t put_on(int32_t base, int32_t slot) {
        const int16_t runner = game->sides[game->batting_side].order[slot].player;
        game->runners[base] = runner;
        return runner;
    }
    // Goes from a position to the player index held by the fielding side, then to his block. The
    // reference is live: reading a counter through it after the play gives the new value.
    const GAME_PLAYER& fielder(int32_t position) const {
        return game->players[game->sides[game->fielding_side].fielders[position]];
    }
    // The counter is chosen by pointer to member, as in `&BASIC_FIELDING_STATS::a` for assists.
    // Summing over the side shows whether anybody was credited, not just the man expected.
    int32_t side_total(int32_t side, int16_t BASIC_FIELDING_STATS::*counter) const {
        int32_t total = 0;
        for (const GAME_PLAYER& p : game->players) total += p.side == side ? p.fielding.*counter : 0;
        return total;
    }
    // `reset()` does not touch these weights, so one call before a loop holds for all its plays
    // until `TearDown` restores the engine.
    void no_errors() { gs_engine.fielding_error_frequency = gs_engine.throwing_error_frequency = 0; }
    // Call it after `reset()`, which empties the list; the pitch added here is then the only one
    // of the plate appearance, and so the one that ended it.
    void final_pitch(int32_t result, int32_t zone_y = 4) {
        PITCH pitch;
        pitch.result = result;
        pitch.zone_y = zone_y;
        game->pa_pitches.push_back(pitch);
    }

    // Members are destroyed in reverse order, so the game goes before both the recording and the
    // fixture it was started from. Keep the game declared after these two.
    FIXTURE fixture;
    RECORDING recording;  // outlives the game, which tells it when it is deleted
    std::unique_ptr<GAME> game;
    // Copied while the test object is built, before `SetUp` or a test body can change a weight.
    ENGINE saved_engine = gs_engine;
};

// Each row fixes outs, runner and fielder, and names who must get the putout and the assist. All
// of them expect exactly one out and one plate appearance.
TEST_F(PLAYS, GroundOutsByTheSituation) {
    struct CASE {
        const char* name;
        int16_t outs;
        bool on_first;
        bool going_first;
        int32_t fielder;
        int32_t lane;
        int32_t depth;
        int32_t putout;  // position
        int32_t assist;  // position, 0 none
        // True in the first row, where the batter is the third out and the runner is still listed
        // on first afterwards. It is checked only in rows that put a runner on.
        bool first_runner_stays;
    };
    const CASE cases[] = {
        {"two outs, the runner going from first: the out at first", 2, true, true, GP_SHORTSTOP, 5, 2,
         GP_FIRST_BASE, GP_SHORTSTOP, true},
        {"two outs, the runner holding: the second baseman steps on the bag", 2, true, false, GP_SECOND_BASE, 5, 2,
         GP_SECOND_BASE, 0, false},
        {"bases empty, the first baseman near the line takes it himself", 0, false, false, GP_FIRST_BASE, 9, 1,
         GP_FIRST_BASE, 0, false},
        {"bases empty, the first baseman deeper: the pitcher covers", 0, false, false, GP_FIRST_BASE, 5, 2,
         GP_PITCHER, GP_FIRST_BASE, false},
    };
    no_errors();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        game->outs = c.outs;
        int16_t runner = NO_GAME_PLAYER;
        if (c.on_first) runner = put_on(0, 4);
        game->runner_going[0] = c.going_first ? 1 : 0;
        game->ball_fielder = c.fielder;
        game->infield_lane = c.lane;
        game->infield_depth = c.depth;
        // These counts are read after the reset and before the play, because fielding totals grow
        // from row to row.
        const int32_t putouts = fielder(c.putout).fielding.po;
        const int32_t assists = side_total(game->fielding_side, &BASIC_FIELDING_STATS::a);
        // Position 0 means no assist in this table, so it must not be used to look up a fielder.
        const int32_t assisted = c.assist != 0 ? fielder(c.assist).fielding.a : 0;
        const int16_t pa = game->players[game->batter].batting.pa;
        game->resolve_ground_out();
        EXPECT_EQ(game->outs, c.outs + 1);
        EXPECT_EQ(fielder(c.putout).fielding.po, putouts + 1);
        if (c.assist != 0) {
            EXPECT_EQ(fielder(c.assist).fielding.a, assisted + 1);
        } else {
            // An unassisted out must leave the assists of the whole side unchanged, which also
            // catches one credited to the wrong man.
            EXPECT_EQ(side_total(game->fielding_side, &BASIC_FIELDING_STATS::a), assists);
        }
        if (c.on_first) {
            EXPECT_EQ(game->runners[0] == runner, c.first_runner_stays);
        }
        EXPECT_EQ(game->players[game->batter].batting.pa, pa + 1);
    }
}

// Sixty seeds vary the draws while the situation stays the same, so the force at home has to hold
// whatever the draws are.
TEST_F(PLAYS, BasesLoadedInfieldInRunnerHoldingThrowsHomeForTheForce) {
    no_errors();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        zirk_srand(seed);
        reset();
        // Odd seeds start with one out and even seeds with none, thirty of each.
        game->outs = static_cast<int16_t>(seed % 2);
        put_on(0, 3);
        const int16_t second = put_on(1, 4);
        put_on(2, 5);
        game->infield_alignment = INFIELD_IN;
        game->ball_fielder = GP_SHORTSTOP;
        const int32_t catcher_putouts = fielder(GP_CATCHER).fielding.po;
        const int16_t before = game->outs;
        game->resolve_ground_out();
        // Always the force at home: the runner from third is out, never scores.
        EXPECT_EQ(fielder(GP_CATCHER).fielding.po, catcher_putouts + 1) << seed;
        EXPECT_TRUE(game->scorers.empty()) << seed;
        EXPECT_GE(game->outs, before + 1) << seed;
        // A second out on the play ends the inning when there was one out before: 1 + 2 = 3, and
        // the bases are not checked then. Starting from none, a double play gives 2 outs and the
        // man from second must still stand on third.
        if (game->outs < 3) {
            EXPECT_EQ(game->runners[2], second) << seed;
        }
    }
}

// A routine grounder to the shortstop with a runner on first and nobody out is always a force at second,
// turned into two by a chance that rises with the double-play skill of the man fielding it (in full) and
// of the man covering second (by half), each his rating scaled by his experience at his position, and
// falls with the batter's speed (three times over), on a range of 1200. The same seeds are played for
// each change, so the plays turned differ only by the draws between the two chances.
TEST_F(PLAYS, TheDoublePlayChanceReadsTheFieldersAndTheBatter) {
    no_errors();
    struct SETUP {
        // The second baseman's experience is not varied; it is held at 200 for all setups. At 200
        // the rating counts unscaled, which is why a shortstop rated 200 with experience 100 is
        // expected to match one rated 100 with experience 200.
        int32_t shortstop_turn, shortstop_experience, second_baseman_turn, batter_speed;
    };
    struct CASE {
        const char* name;
        SETUP setup;
        // Speed 150 against 100 is 50 more, taken three times, hence -150. The covering man's 100
        // extra points count by half, hence 50.
        int32_t chance_change;  // out of 1200, against the first setup
    };
    const SETUP base = {100, 200, 100, 100};
    const CASE cases[] = {
        {"the fielder's skill counts in full", {200, 200, 100, 100}, 100},
        {"the covering man's skill counts by half", {100, 200, 200, 100}, 50},
        {"the fielder's rating is scaled by his experience", {200, 100, 100, 100}, 0},
        {"a faster batter beats the relay", {100, 200, 100, 150}, -150},
    };
    constexpr int32_t PLAYS_PER_SETUP = 2000;
    // Plays the same grounder once per seed and returns how many became two outs. Ratings are
    // stored in the players and survive `reset()`, so every setup writes all the values it depends
    // on instead of relying on the previous one.
    auto turned = [&](const SETUP& setup) {
        int32_t made = 0;
        for (uint32_t seed = 1; seed <= PLAYS_PER_SETUP; ++seed) {
            zirk_srand(seed);
            reset();
            put_on(0, 4);
            PLAYER& shortstop = *fielder(GP_SHORTSTOP).player;
            PLAYER& second_baseman = *fielder(GP_SECOND_BASE).player;
            shortstop.ratings.true_ratings.fielding_ratings.turn_doubleplay =
                static_cast<uint8_t>(setup.shortstop_turn);
            shortstop.ratings.fielding_experience[GP_SHORTSTOP] =
                static_cast<uint8_t>(setup.shortstop_experience);
            second_baseman.ratings.true_ratings.fielding_ratings.turn_doubleplay =
                static_cast<uint8_t>(setup.second_baseman_turn);
            second_baseman.ratings.fielding_experience[GP_SECOND_BASE] = 200;
            game->players[game->batter].player->ratings.true_ratings.running_ratings.speed =
                static_cast<uint8_t>(setup.batter_speed);
            // `reset()` does not set this field, so it is pinned here to keep it the same in every
            // play.
            game->batter_left_side = 0;
            game->ball_fielder = GP_SHORTSTOP;
            game->infield_lane = 4;
            // The side's count keeps growing over the 2000 plays, so a turned double play shows as
            // a rise over this value.
            const int32_t before = game->sides[game->fielding_side].double_plays;
            game->resolve_ground_out();
            // Never the routine out at first: the runner from first is forced at second every time.
            if (game->sides[game->fielding_side].double_plays > before) {
                ++made;
                EXPECT_EQ(game->outs, 2) << seed;
                EXPECT_EQ(game->runners[0], NO_GAME_PLAYER) << seed;
            } else {
                // Without the relay there is one out, and the batter has taken the place of the
                // forced runner on first.
                EXPECT_EQ(game->outs, 1) << seed;
                EXPECT_EQ(game->runners[0], game->batter) << seed;
            }
        }
        return made;
    };
    // Measured first because the other setups are judged by their distance from this count, not by
    // an absolute number.
    const int32_t at_base = turned(base);
    // About 900 in 1200 at the first setup.
    EXPECT_NEAR(at_base, PLAYS_PER_SETUP * 900 / 1200, 90);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // For the four rows this gives 166, 83, 0 and -250 plays, after integer division. With the
        // tolerance of 40 the accepted ranges are 126 to 206, 43 to 123, -40 to 40 and -290 to
        // -210. They don't overlap, so a skill counted with the weight of another row fails.
        const int32_t expected = PLAYS_PER_SETUP * c.chance_change / 1200;
        EXPECT_NEAR(turned(c.setup) - at_base, expected, 40);
    }
}

// The runner on third may or may not score on the fly, and the batter's line has to agree with
// what happened: a sacrifice without an at-bat if he scored, a plain at-bat if he did not.
TEST_F(PLAYS, ASacrificeFlyChargesNoAtBatAndCountsAFlyBall) {
    no_errors();
    int32_t sacrifices = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        zirk_srand(seed);
        reset();
        const int16_t runner = put_on(2, 6);
        RUNNING_RATINGS& running = game->players[runner].player->ratings.true_ratings.running_ratings;
        // Very high running ratings make the runner score on most of the seeds, which the count
        // after the loop relies on.
        running.speed = running.baserunning = 250;
        game->ball_type = BALL_FLY;
        game->ball_fielder = GP_CENTER_FIELD;
        game->ball_depth = 4;
        game->ball_sector = 3;
        game->hit_location = 60;
        // Copies, not references: they must keep the values from before the play. The references
        // taken after it read the updated lines.
        const BASIC_BATTING_STATS batting = game->players[game->batter].batting;
        const BASIC_PITCHING_STATS pitching = game->players[game->pitcher].pitching;
        game->resolve_fly_out();
        const BASIC_BATTING_STATS& b = game->players[game->batter].batting;
        const BASIC_PITCHING_STATS& p = game->players[game->pitcher].pitching;
        EXPECT_EQ(b.pa, batting.pa + 1);
        EXPECT_EQ(p.fb, pitching.fb + 1);
        // The flag must be back at 0 after every fly out, scored or not, so it can't leak into the
        // next play.
        EXPECT_EQ(game->sacrifice_fly, 0);
        if (!game->scorers.empty()) {
            ++sacrifices;
            EXPECT_EQ(b.ab, batting.ab);
            EXPECT_EQ(b.sf, batting.sf + 1);
            EXPECT_EQ(p.ab, pitching.ab);
            EXPECT_EQ(p.sf, pitching.sf + 1);
        } else {
            EXPECT_EQ(b.ab, batting.ab + 1);
        }
    }
    // Without this the loop could pass through its other branch alone and test no sacrifice at
    // all.
    EXPECT_GT(sacrifices, 30);

    // The third out on the catch ends the play: nobody tags up.
    reset();
    game->outs = 2;
    const int16_t runner = put_on(2, 6);
    game->ball_type = BALL_FLY;
    game->ball_fielder = GP_CENTER_FIELD;
    game->ball_depth = 4;
    game->resolve_fly_out();
    EXPECT_EQ(game->outs, 3);
    EXPECT_TRUE(game->scorers.empty());
    // He is still listed on third with his run not counted, the same runner index as before the
    // catch.
    EXPECT_EQ(game->runners[2], runner);
}

// Three parts: bases loaded, where everyone moves up one; a lone runner on second, who is not
// forced; and intentional walks from different counts.
TEST_F(PLAYS, WalksForceRunnersAndTheIntentionalWalkAddsTheMissingPitches) {
    reset();
    const int16_t first = put_on(0, 3);
    const int16_t second = put_on(1, 4);
    const int16_t third = put_on(2, 5);
    game->resolve_walk(false, false);
    // Fatal, because the next line indexes the scorers and would read past the end if nobody had
    // scored.
    ASSERT_EQ(game->scorers.size(), 1u);
    EXPECT_EQ(game->scorers[0], third);
    EXPECT_EQ(game->runners[2], second);
    EXPECT_EQ(game->runners[1], first);
    EXPECT_EQ(game->runners[0], game->batter);

    reset();
    // First base is open, so the batter fills it and the man on second has no reason to move.
    const int16_t lone = put_on(1, 4);
    game->resolve_walk(false, false);
    EXPECT_EQ(game->runners[1], lone);
    EXPECT_EQ(game->runners[2], NO_GAME_PLAYER);

    const struct {
        int16_t balls;
        // The pitches added are 3 less the balls already thrown: a count of 1 adds 2, and a count
        // of 3 adds none.
        int32_t added;
    } counts[] = {{3, 0}, {0, 3}, {1, 2}};
    for (const auto& c : counts) {
        reset();
        game->balls = c.balls;
        GAME_PLAYER& thrower = game->players[game->pitcher];
        // Taken after the reset, which leaves this counter as it was, so only the difference
        // belongs to this walk.
        const int32_t thrown = thrower.pitches_thrown;
        const BASIC_BATTING_STATS batting = game->players[game->batter].batting;
        game->resolve_walk(true, false);
        EXPECT_EQ(thrower.pitches_thrown, thrown + c.added) << c.balls;
        EXPECT_EQ(game->players[game->batter].batting.ibb, batting.ibb + 1);
        EXPECT_EQ(game->players[game->batter].batting.ab, batting.ab);
        // No batting-result commentary after an intentional walk.
        EXPECT_EQ(recording.count(EVENT_PLAY_REMARK, 2), 0);
    }
}

// Speed decides whether a home run can stay in the park, and the wind flag decides how far past
// the fence the others land.
TEST_F(PLAYS, HomeRunsInsideTheParkNeedSpeedAndTheWindCarriesOnlyJustOver) {
    const struct {
        uint8_t speed;
        bool wind;
        // A minimum and maximum of 0 forbid the play. The fast batter's range of 1 to 3000 asks
        // only that it can happen, without fixing its rate.
        int32_t min_inside;  // inside-the-park home runs in 3000
        int32_t max_inside;
    } cases[] = {{100, false, 0, 0}, {250, false, 1, 3000}, {100, true, 0, 0}};
    for (const auto& c : cases) {
        int32_t inside = 0;
        for (int32_t n = 0; n < 3000; ++n) {
            reset();
            game->players[game->batter].player->ratings.true_ratings.running_ratings.speed = c.speed;
            game->wind_play = c.wind ? 1 : 0;
            game->ball_type = BALL_FLY;
            // Cycling through the seven sectors tests each fence distance, over 400 times per row.
            game->ball_sector = n % 7;
            game->resolve_home_run();
            // This distance marks a home run that stayed inside the park. It is no real length, so
            // it must not reach the comparison with the fence.
            if (game->home_run_distance == -15) {
                ++inside;
                continue;
            }
            // Uses the same sector index as the ball, so the result is how far it carried past the
            // fence at that spot.
            const int32_t beyond = game->home_run_distance - fixture.park.distances[n % 7];
            if (c.wind) {
                EXPECT_GE(beyond, 6);
                EXPECT_LE(beyond, 15);
            } else {
                EXPECT_GT(beyond, 0);
            }
        }
        // The braces turn the speed into an int; a `uint8_t` would be printed as a character.
        EXPECT_GE(inside, c.min_inside) << int{c.speed};
        EXPECT_LE(inside, c.max_inside) << int{c.speed};
    }
}

// Kind 2 of the double event is counted here as the ground rule double. It must not occur with
// walls of 10, and with walls of 0 it should come in 7 to 13 percent of doubles, 280 to 520 of the
// 4000 tries.
TEST_F(PLAYS, GroundRuleDoublesNeedALowWall) {
    const struct {
        int16_t wall;
        double low;
        double high;
    } cases[] = {{10, 0.0, 0.0}, {0, 0.07, 0.13}};
    for (const auto& c : cases) {
        // The walls are changed in the fixture's park, which `reset()` leaves alone, so the height
        // holds for all tries of the row.
        for (int16_t& wall : fixture.park.wall_heights) wall = c.wall;
        int32_t ground_rule = 0;
        const int32_t tries = 4000;
        for (int32_t n = 0; n < tries; ++n) {
            reset();
            game->ball_type = BALL_FLY;
            game->ball_depth = 3;
            game->ball_sector = 2;
            game->ball_fielder = GP_LEFT_FIELD;
            game->resolve_double();
            // The reset empties the recorded calls, so this adds only what the current double
            // produced.
            ground_rule += recording.count(EVENT_DOUBLE, 2);
        }
        EXPECT_GE(ground_rule, c.low * tries) << c.wall;
        EXPECT_LE(ground_rule, c.high * tries) << c.wall;
    }
}

TEST_F(PLAYS, ARunnerGoingFromFirstScoresOnADoubleAndTheBatterArrivesAtSecond) {
    no_errors();
    for (int32_t n = 0; n < 50; ++n) {
        reset();
        const int16_t first = put_on(0, 3);
        // Set after the reset, which clears the going flags. The runner's head start is the
        // condition under test: he must score in all fifty tries.
        game->runner_going[0] = 1;
        game->ball_type = BALL_LINE_DRIVE;
        game->hit_location = 40;
        game->ball_fielder = GP_CENTER_FIELD;
        game->retrieving_outfielder = GP_CENTER_FIELD;
        game->resolve_double();
        ASSERT_EQ(game->scorers.size(), 1u);
        EXPECT_EQ(game->scorers[0], first);
        EXPECT_EQ(game->runners[2], NO_GAME_PLAYER);
        EXPECT_EQ(game->runners[1], game->batter);
        EXPECT_EQ(recording.count(EVENT_DOUBLE_ARRIVAL, 1), 1) << "the batter's arrival at second is told";
    }
}

// Each row triggers one kind of error and checks the announcement the game makes of it. For throws
// `a3` is the base index, so 2 is third; for a dropped throw it is the position of the man who
// threw.
TEST_F(PLAYS, AnErrorIsAnnouncedWithTheBaseAndTheThrowOfItsKind) {
    // Every check fires: the fielding weights and the throws' forced errors.
    gs_engine.fielding_error_frequency = 100000;
    gs_engine.throwing_error_frequency = 100000;
    struct CASE {
        const char* name;
        int32_t kind;
        int32_t a3, a4;  // -1: either value
        // The check is stored and run later, after the loop has reset the game, put the runners on
        // and forced the error. Called while the table is built, it would act on the wrong state.
        std::function<bool()> check;
    };
    const CASE cases[] = {
        {"a wild throw to second", ERROR_KIND_THROWING, 1, 0,
         [&] { return game->check_throwing_error(GP_SHORTSTOP, 1, true); }},
        {"a wild throw to first", ERROR_KIND_THROWING, 0, -1,
         [&] { return game->check_throwing_error(GP_THIRD_BASE, 0, true); }},
        {"the first baseman drops the shortstop's throw", ERROR_KIND_RECEIVING, GP_SHORTSTOP, 0,
         [&] { return game->check_receiving_error(GP_FIRST_BASE, GP_SHORTSTOP, 0); }},
        {"the left fielder's wild throw to third", ERROR_KIND_OUTFIELD_THROW, 2, 1,
         [&] { return game->check_outfield_throw_error(GP_LEFT_FIELD, 2); }},
        {"the catcher's wild throw on a steal of third", ERROR_KIND_CATCHER_STEAL_THROW, 2, 1,
         [&] { return game->check_throwing_error(GP_CATCHER, 2, false); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        put_on(0, 3);
        put_on(1, 4);
        // Has to follow the reset, which sets it back to 0.
        game->force_error = 1;
        ASSERT_TRUE(c.check());
        // Keeps the last error announced. The pointer leads into the recorded calls, so nothing
        // may be added to or cleared from them while it is in use.
        const RECORDING::CALL* error = nullptr;
        for (const RECORDING::CALL& call : recording.calls)
            if (call.event == EVENT_ERROR) error = &call;
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->a3, c.a3);
        // The wild throw to first can go for one base or two, so its row leaves this value open;
        // the loop further down checks it against where the batter ended up.
        if (c.a4 >= 0) EXPECT_EQ(error->a4, c.a4);
    }
    // A two-base wild throw to first is one that leaves the field.
    int32_t out_of_play = 0;
    for (int32_t n = 0; n < 60; ++n) {
        reset();
        game->force_error = 1;
        ASSERT_TRUE(game->check_throwing_error(GP_THIRD_BASE, 0, true));
        // With nobody else on base, the batter standing on second is the sign of a two-base error,
        // and the announcement must then carry 1 in `a4`.
        const bool second = game->runners[1] == game->batter;
        for (const RECORDING::CALL& call : recording.calls)
            if (call.event == EVENT_ERROR) EXPECT_EQ(call.a4, second ? 1 : 0);
        out_of_play += second ? 1 : 0;
    }
    // Together with the next check, this requires both outcomes among the sixty throws, so the
    // comparison above is tested with either value.
    EXPECT_GT(out_of_play, 0);
    EXPECT_LT(out_of_play, 60);
}

// The hit-and-run call stands in for the going flags here: none is set, yet the man on first must
// reach third on a single.
TEST_F(PLAYS, AHitAndRunSingleScoresFromThirdAndTakesFirstToThird) {
    no_errors();
    reset();
    const int16_t first = put_on(0, 3);
    const int16_t third = put_on(2, 5);
    game->offense_call = OFFENSE_HIT_AND_RUN;
    game->ball_type = BALL_GROUND;
    game->hit_location = 40;
    game->ball_fielder = GP_CENTER_FIELD;
    game->retrieving_outfielder = GP_CENTER_FIELD;
    game->resolve_single(false);
    // An error would change the bases for another reason than the hit-and-run, so such a play is
    // skipped instead of failing the test.
    if (game->players[game->batter].reached_on_error) GTEST_SKIP() << "the outfielder misplayed it";
    ASSERT_EQ(game->scorers.size(), 1u);
    EXPECT_EQ(game->scorers[0], third);
    EXPECT_EQ(game->runners[2], first);
    EXPECT_EQ(game->runners[0], game->batter);
}

// Each pass plays two strikeouts: one with first base taken and one out, where the batter must be
// out, and one with first base open, where he must reach at least once in 400 tries.
TEST_F(PLAYS, TheDroppedThirdStrikeNeedsFirstBaseOpenOrTwoOuts) {
    gs_engine.passed_ball_frequency = 100;
    gs_engine.wild_pitch_frequency = 100;
    int32_t reached_with_first_open = 0;
    for (int32_t n = 0; n < 400; ++n) {
        reset();
        // The high rating goes with the raised weights above to make a ball that gets away
        // frequent enough to be seen.
        game->pitcher_ratings.wild_pitch = 250;
        game->outs = 1;
        put_on(0, 3);
        final_pitch(PITCH_SWINGING_STRIKE);
        game->resolve_strikeout(false);
        EXPECT_EQ(game->outs, 2);
        EXPECT_NE(game->runners[0], game->batter);

        // A second reset clears the runner from first and the outs, which is what makes this
        // strikeout differ from the one before.
        reset();
        game->pitcher_ratings.wild_pitch = 250;
        final_pitch(PITCH_SWINGING_STRIKE);
        game->resolve_strikeout(false);
        if (game->runners[0] == game->batter) ++reached_with_first_open;
    }
    EXPECT_GT(reached_with_first_open, 0);

    // With both weights 0 the batter never reaches.
    gs_engine.passed_ball_frequency = 0;
    gs_engine.wild_pitch_frequency = 0;
    for (int32_t n = 0; n < 400; ++n) {
        reset();
        game->pitcher_ratings.wild_pitch = 250;
        final_pitch(PITCH_SWINGING_STRIKE);
        game->resolve_strikeout(false);
        EXPECT_NE(game->runners[0], game->batter);
        // The reset left no outs, so every strikeout here must bring the count to exactly one.
        EXPECT_EQ(game->outs, 1);
    }
}

// The rows take 11, 12 and 13, which end in 1, 2 and 3 but still need "th", and 2, which needs
// "nd".
TEST_F(PLAYS, AnEjectionNoteNamesTheInningWithItsOrdinal) {
    const struct {
        uint8_t inning;
        const char* text;
    } cases[] = {{11, "11th inning"}, {12, "12th inning"}, {13, "13th inning"}, {2, "2nd inning"}};
    for (const auto& c : cases) {
        // The notes are emptied for each inning because the loop below runs until some text
        // appears; an old note would end it at once.
        game->notes_text = ZIRK_STRING("");
        game->scheduled_game->innings = c.inning;
        // The ejection comes by chance, so strikeouts are repeated until a note is written. If
        // 20000 tries bring none, the text stays empty and the checks below fail.
        for (int32_t n = 0; n < 20000 && game->notes_text.get_length() == 0; ++n) {
            reset();
            final_pitch(PITCH_CALLED_STRIKE);
            game->resolve_strikeout(false);
        }
        EXPECT_NE(std::strstr(game->notes_text.c_str(), c.text), nullptr) << game->notes_text.c_str();
        EXPECT_NE(std::strstr(game->notes_text.c_str(), "for arguing a strike call."), nullptr);
    }
}

TEST(PlayErrors, TheInfieldErrorChance) {
    const struct {
        int32_t position, rating, experience, ball_type;
        bool rain;
        // The expected chances are whole numbers: the third baseman's 279 x 1.2 is 334.8 and is
        // expected as 335, so the result is rounded, not cut off.
        int32_t chance;
    } cases[] = {
        {GP_SECOND_BASE, 230, 150, BALL_GROUND, false, 90},  // 50, raised to 75, x1.2
        {GP_FIRST_BASE, 230, 150, BALL_GROUND, false, 90},
        {GP_THIRD_BASE, 100, 150, BALL_GROUND, false, 335},  // 180 x1.55 = 279, x1.2
        {GP_THIRD_BASE, 100, 150, BALL_LINE_DRIVE, false, 90},
        {GP_SHORTSTOP, 0, 10, BALL_GROUND, false, 800},  // capped
        {GP_FIRST_BASE, 130, 60, BALL_GROUND, true, 744},
        {GP_PITCHER, 230, 10, BALL_GROUND, false, 90},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(infield_error_chance(c.position, c.rating, c.experience, c.ball_type, c.rain), c.chance)
            << c.position << " " << c.rating << " " << c.experience;
    }
}

// A dropped foul fly goes by the league's error modifier of the fielder's position, as every other error.
TEST_F(PLAYS, AFoulFlyIsDroppedOnlyAtPositionsTheLeagueLetsErr) {
    // A modifier of 0 must rule the drop out completely, while 1 must let it happen. The large
    // number of tries is there because one drop has to turn up by chance.
    for (const double modifier : {0.0, 1.0}) {
        // All positions get the same modifier, so it doesn't matter which fielder the check picks.
        for (double& m : game->league->position_error_modifier) m = modifier;
        int32_t dropped = 0;
        for (int32_t n = 0; n < 100000; ++n) {
            reset();
            if (game->check_foul_fly_error()) ++dropped;
        }
        if (modifier == 0.0) {
            EXPECT_EQ(dropped, 0);
        } else {
            EXPECT_GT(dropped, 0);
        }
    }
}

// This is the infield fly situation: first and second occupied, a pop-up and fewer than two outs.
// The batter is out whether or not the ball is caught.
TEST_F(PLAYS, APopUpWithRunnersOnFirstAndSecondAndFewerThanTwoOutsIsNeverDropped) {
    for (int16_t outs = 0; outs <= 2; ++outs) {
        reset();
        game->outs = outs;
        put_on(0, 3);
        put_on(1, 4);
        game->ball_type = BALL_POPUP;
        game->hit_location = 20;
        // The forced error would make the check succeed, so a false result with 0 or 1 out can be
        // put down to the rule. With 2 outs the rule no longer applies and the error must come
        // through.
        game->force_error = 1;
        EXPECT_EQ(game->check_fielding_error(GP_SHORTSTOP), outs == 2) << outs;
    }
}

// Whole games with one weight changed.
struct TALLY {
    int32_t errors = 0;  // by fielders other than the catcher (whose throws to first have a fixed weight)
    int32_t double_plays = 0;
    int32_t chances = 0;  // plate appearances with a runner on first and fewer than two outs
};

// Plays complete games on a fixture of its own and adds up what the fielders did. The engine
// weights are read from the global, so the caller sets them before the call and restores them
// after it.
TALLY play_resolved_games(int32_t games, uint32_t seed) {
    FIXTURE fixture;
    TALLY tally;
    for (int32_t n = 0; n < games; ++n) {
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        // Each game has its own seed, so its draws do not depend on how many the game before it
        // used.
        zirk_srand(seed + static_cast<uint32_t>(n));
        auto game = game_fixture::started_game(fixture, true, scheduled);
        // A game that could not be started is left out of the tally without a failure, so callers
        // need a check that something was played.
        if (game == nullptr) continue;
        while (!game->game_over) {
            // Must be read before the step, which can change the runners and the outs. `new_pa`
            // limits it to the start of a plate appearance, so one that takes several steps is
            // counted once.
            const bool chance = game->runners[0] != NO_GAME_PLAYER && game->outs < 2 && game->new_pa;
            game->play_next_step(0);
            tally.chances += chance ? 1 : 0;
        }
        game->finish_game();
        for (const GAME_PLAYER& p : game->players) {
            // Goes by the position the player holds when the game is over.
            if (p.game_position != GP_CATCHER) tally.errors += p.fielding.e;
        }
        tally.double_plays += game->sides[0].double_plays + game->sides[1].double_plays;
    }
    return tally;
}

TEST(PlayWeights, ErrorWeightsOfZeroMakeNoErrors) {
    // This is a plain test without the `PLAYS` class, so nothing restores the engine for it. The
    // weights are put back by hand before the checks.
    const ENGINE saved = gs_engine;
    gs_engine.fielding_error_frequency = 0;
    gs_engine.throwing_error_frequency = 0;
    // The throws over (whose errors have a fixed weight) are not called.
    gs_engine.pickoff_frequency = 0;
    const TALLY tally = play_resolved_games(300, 5000);
    gs_engine = saved;
    EXPECT_EQ(tally.errors, 0);
    // Also proves that games were played: with no game started, the errors would be 0 as well.
    EXPECT_GT(tally.double_plays, 0);
}

}  // namespace
