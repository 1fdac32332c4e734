// Batted balls and fielding: the location tables' structure and who fields the ground-ball outs, the
// ground-ball share of outs, infield hits and balls pushed through, the mirror zones, shifts, the fielder
// tables and the speed and difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

#include "game_fixture.h"
#include "model/league/league.h"
#include "random_test_support.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/hit_locations.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// --- The tables --------------------------------------------------------------------------------

struct TABLE_SHAPE {
    // The outcome, batter side and ball kind together are the key that find_location_table takes;
    // the other three fields are what the table found there must show.
    int32_t outcome;
    bool left;
    int32_t kind;
    int32_t entries;
    // The lowest and highest code of the table, not those of its first and last entries: entries
    // are not in code order. The right-side ground-ball double table, for one, opens with code 32
    // and ends with code 19.
    int32_t first;
    int32_t last;
};

TEST(LocationTables, AllThirtySixKeepTheirShape) {
    // These 25 rows pin the size and code range of their tables by hand. The remaining 11 tables
    // are held only by the general rules in the second loop below, so a changed entry count there
    // would not show in this test unless it has its own check.
    const TABLE_SHAPE made[] = {
        {4, true, BALL_GROUND, 36, 0, 43},       {4, false, BALL_GROUND, 34, 0, 43},
        {5, true, BALL_LINE_DRIVE, 58, 0, 77},   {5, false, BALL_LINE_DRIVE, 59, 0, 77},
        {5, true, BALL_FLY, 47, 13, 77},         {5, false, BALL_FLY, 50, 2, 77},
        {5, true, BALL_POPUP, 61, 0, 77},        {5, false, BALL_POPUP, 62, 0, 77},
        {6, true, BALL_GROUND, 34, 0, 43},       {6, false, BALL_GROUND, 34, 0, 43},
        {6, true, BALL_LINE_DRIVE, 34, 13, 77},  {6, false, BALL_LINE_DRIVE, 34, 12, 77},
        {6, true, BALL_FLY, 24, 16, 77},         {6, false, BALL_FLY, 26, 2, 77},
        {6, true, BALL_POPUP, 22, 0, 77},        {6, false, BALL_POPUP, 21, 0, 77},
        {7, true, BALL_LINE_DRIVE, 46, 12, 77},  {7, false, BALL_LINE_DRIVE, 46, 12, 77},
        {7, true, BALL_FLY, 28, 44, 77},         {7, false, BALL_FLY, 28, 44, 77},
        {7, false, BALL_POPUP, 19, 14, 77},      {8, true, BALL_LINE_DRIVE, 37, 12, 77},
        {8, false, BALL_LINE_DRIVE, 35, 14, 77}, {8, true, BALL_FLY, 20, 44, 72},
        {8, false, BALL_FLY, 20, 44, 76},
    };
    for (const TABLE_SHAPE& shape : made) {
        const LOCATION_TABLE* table = find_location_table(shape.outcome, shape.left, shape.kind);
        ASSERT_NE(table, nullptr) << shape.outcome << " " << shape.left << " " << shape.kind;
        EXPECT_EQ(table->count, shape.entries) << shape.outcome << " " << shape.left << " " << shape.kind;
        std::set<int32_t> codes;
        for (int32_t i = 0; i < table->count; ++i) {
            const int32_t code = table->entries[i].code;
            EXPECT_GE(code, shape.first);
            EXPECT_LE(code, shape.last);
            codes.insert(code);
        }
        // The two bounds checks above would also pass for a table whose codes all lay well inside
        // the range. Asking for both end codes makes the range exact.
        EXPECT_TRUE(codes.count(shape.first) && codes.count(shape.last)) << "both ends of the range";
    }
    int32_t tables = 0;
    for (const LOCATION_TABLE& table : LOCATION_TABLES) {
        ++tables;
        std::set<int32_t> codes;
        // Starting from 0 with a strict comparison forces the first bound to be at least 1 and
        // each later one to exceed the one before. No entry can therefore be empty: each owns at
        // least one draw.
        int32_t previous = 0;
        for (int32_t i = 0; i < table.count; ++i) {
            const LOCATION_ENTRY& entry = table.entries[i];
            EXPECT_GT(entry.bound, previous) << "bounds rise, table " << table.outcome << "/"
                                             << int(table.left_side) << "/" << table.ball_type;
            previous = entry.bound;
            EXPECT_TRUE(codes.insert(entry.code).second) << "each code once";
            EXPECT_LT(entry.code, FIELD_ZONE_COUNT);
            if (table.ball_type == BALL_GROUND) {
                EXPECT_LE(entry.code, LAST_INFIELD_CODE);
            }
            // This comparison relies on the outcome numbers being ordered, with the hits from
            // PA_SINGLE upward and the outs below it. Outs may land in foul ground, so they are
            // left out of the check.
            if (table.outcome >= PA_SINGLE) {
                EXPECT_FALSE(HIT_LOCATIONS[entry.code].foul) << "no foul ground for hits";
            }
        }
        // Bounds are cumulative in parts of 100000. Ending exactly there means that each draw from
        // 1 to 100000 falls to an entry by its bound, and the rule for draws past the end is not
        // needed for them.
        EXPECT_EQ(previous, 100000);
    }
    EXPECT_EQ(tables, 36);
    // Home runs have no ground ball or popup; outs and hits have every kind but doubles and triples' gaps.
    EXPECT_EQ(find_location_table(PA_HOME_RUN, true, BALL_GROUND), nullptr);
    EXPECT_EQ(find_location_table(PA_HOME_RUN, false, BALL_POPUP), nullptr);
    EXPECT_EQ(find_location_table(PA_DOUBLE, true, BALL_POPUP)->count, 11);
}

TEST(LocationTables, LookupTakesTheFirstBoundAtLeastTheDraw) {
    const LOCATION_TABLE* table = find_location_table(PA_DOUBLE, false, BALL_GROUND);
    ASSERT_NE(table, nullptr);
    // The first entry has bound 3578, so draws 1 to 3578 give code 32, a share of 3.578 percent.
    // Draw 3579 is the first to pass on to the next entry, code 35.
    EXPECT_EQ(look_up_location(*table, 1), 32);
    EXPECT_EQ(look_up_location(*table, 3578), 32);
    EXPECT_EQ(look_up_location(*table, 3579), 35);
    EXPECT_EQ(look_up_location(*table, 100000), 19);
    // A draw above the last bound matches no entry and keeps the last entry's code instead of
    // failing.
    EXPECT_EQ(look_up_location(*table, 100001), 19);
}

// Every table, at both sides of each bound: a draw up to a bound takes its code, one above takes the next
// (the last code past 100000); and each table is found again by its own keys, none by keys out of range.
TEST(LocationTables, EveryBoundOfEveryTableSplitsItsCodes) {
    for (const LOCATION_TABLE& table : LOCATION_TABLES) {
        const bool left = table.left_side != 0;
        // The addresses are compared, not the contents. If two tables had the same key, the lookup
        // could return only one of them and this would fail for the other.
        EXPECT_EQ(find_location_table(table.outcome, left, table.ball_type), &table);
        int32_t previous = 0;
        for (int32_t i = 0; i < table.count; ++i) {
            const LOCATION_ENTRY& entry = table.entries[i];
            // The last entry has no successor, so it stands as its own next: one past 100000 must
            // still give its code.
            const int32_t next = i + 1 < table.count ? table.entries[i + 1].code : entry.code;
            SCOPED_TRACE(testing::Message() << table.outcome << "/" << left << "/" << table.ball_type << " #" << i);
            // The lowest draw of an entry is one more than the bound before it. For an entry that
            // owns a single draw, this and the next check use the same number.
            EXPECT_EQ(look_up_location(table, previous + 1), entry.code);
            EXPECT_EQ(look_up_location(table, entry.bound), entry.code);
            EXPECT_EQ(look_up_location(table, entry.bound + 1), next);
            previous = entry.bound;
        }
        // Draw 0 lies below the range of 1 to 100000 and takes the first code, because the first
        // bound is already at least as large.
        EXPECT_EQ(look_up_location(table, 0), table.entries[0].code);
    }
    // PA_OUT_IN_PLAY has no table because it is an undecided out: compute_batted_ball first turns
    // it into a ground out or a fly out, and those have tables. The other rows step just past an
    // end of the outcomes or ball kinds, or name an outcome with no ball in play.
    const int32_t outside[][2] = {{PA_STRIKEOUT, BALL_GROUND}, {PA_OUT_IN_PLAY, BALL_FLY}, {PA_HOME_RUN + 1, BALL_FLY},
                                  {PA_SINGLE, -1},           {PA_SINGLE, BALL_POPUP + 1}, {-1, BALL_GROUND}};
    for (const auto& keys : outside) {
        EXPECT_EQ(find_location_table(keys[0], true, keys[1]), nullptr) << keys[0] << " " << keys[1];
        EXPECT_EQ(find_location_table(keys[0], false, keys[1]), nullptr) << keys[0] << " " << keys[1];
    }
}

// The share of a side's ground-ball outs that each position fields (index 1..9), from the ground-ball-out
// table and the normal fielder entries, as the fielding step gives the ball to a fielder.
std::array<double, 10> ground_out_fielder_shares(bool left) {
    std::array<double, 10> shares{};
    const LOCATION_TABLE* table = find_location_table(PA_GROUND_OUT, left, BALL_GROUND);
    int32_t previous = 0;
    // With no table the loop does not run and the shares stay zero, which the caller notices
    // because they no longer add up to 1.
    for (int32_t i = 0; table != nullptr && i < table->count; ++i) {
        const LOCATION_ENTRY& entry = table->entries[i];
        // The width between neighbouring bounds is the chance of the zone. A first bound of 3578,
        // for example, gives (3578 - 0) / 100000 = 0.03578.
        const double zone = (entry.bound - previous) / 100000.0;
        previous = entry.bound;
        const FIELDER_ENTRY* fielders = find_fielder_entry(BALL_GROUND, left, entry.code, FIELDER_NORMAL);
        // A zone without a fielder entry is not split: its whole share goes to the one fielder
        // named by the location itself.
        if (fielders == nullptr) {
            shares[HIT_LOCATIONS[entry.code].fielder] += zone;
            continue;
        }
        // Going through each possible draw once gives the exact split, with no sampling noise. A
        // fielder who owns 467 of 601 draws receives 467/601 of the zone's share.
        for (int32_t draw = 1; draw <= fielders->range; ++draw) {
            shares[pick_fielder(*fielders, draw)] += zone / fielders->range;
        }
    }
    return shares;
}

TEST(LocationTables, GroundOutsGoToTheFieldersWhoMakeThemInRealBaseball) {
    // Per batter side, percent of the ground-ball outs: {position, at least, at most}. The pull side's
    // middle infielder takes the most; the corners together about a third.
    struct RANGE {
        int32_t position;
        double low;
        double high;
    };
    const struct {
        bool left;
        RANGE ranges[5];
    } cases[] = {
        {true, {{GP_PITCHER, 4, 10}, {GP_FIRST_BASE, 18, 30}, {GP_SECOND_BASE, 30, 44}, {GP_THIRD_BASE, 5, 14},
                {GP_SHORTSTOP, 16, 28}}},
        {false, {{GP_PITCHER, 4, 10}, {GP_FIRST_BASE, 3, 10}, {GP_SECOND_BASE, 14, 24}, {GP_THIRD_BASE, 22, 34},
                 {GP_SHORTSTOP, 32, 44}}},
    };
    std::array<double, 10> both{};
    for (const auto& c : cases) {
        const std::array<double, 10> shares = ground_out_fielder_shares(c.left);
        double sum = 0.0;
        for (int32_t position = 1; position <= 9; ++position) sum += shares[position];
        // Position 0 is left out of the sum, so a share given to no fielder, or lost on the way,
        // makes the total fall short of 1. The tolerance only covers rounding of the many small
        // additions.
        EXPECT_NEAR(sum, 1.0, 1e-9);
        for (const RANGE& range : c.ranges) {
            EXPECT_GE(100.0 * shares[range.position], range.low) << "left " << c.left << " pos " << range.position;
            EXPECT_LE(100.0 * shares[range.position], range.high) << "left " << c.left << " pos " << range.position;
        }
        // Each batter side counts for half, as if left and right batters made equally many
        // ground-ball outs.
        for (int32_t position = 1; position <= 9; ++position) both[position] += shares[position] / 2.0;
    }
    // This is tighter than the ranges above. They would allow the corners 30 + 14 = 44 percent on
    // the left side and 10 + 34 = 44 on the right, but the average may reach only 38. Likewise the
    // middle infielders could drop to 46 percent on each side, yet must average at least 52.
    EXPECT_LE(both[GP_FIRST_BASE] + both[GP_THIRD_BASE], 0.38) << "the corners";
    EXPECT_GE(both[GP_SECOND_BASE] + both[GP_SHORTSTOP], 0.52) << "the middle";
}

TEST(HitLocations, MirrorZones) {
    // Each pair is a code and its mirror. Codes 0 and 11 mirror to themselves, while 78 and 86,
    // past the field zones, both give 38.
    const int32_t cases[][2] = {{22, 38}, {38, 22}, {0, 0},   {11, 11}, {12, 28}, {21, 37}, {44, 57},
                                {47, 60}, {48, 69}, {56, 77}, {61, 65}, {68, 64}, {78, 38}, {86, 38}};
    for (const auto& c : cases) EXPECT_EQ(mirror_hit_location(c[0]), c[1]) << c[0];
    // Mirroring twice returns the start only for the field zones. Code 78 goes to 38 and then to
    // 22, so the loop has to stop before it.
    for (int32_t code = 0; code < FIELD_ZONE_COUNT; ++code) {
        EXPECT_EQ(mirror_hit_location(mirror_hit_location(code)), code) << code;
    }
}

// --- The ball in a game ------------------------------------------------------------------------

class BATTED_BALL : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed is fixed before the game is started, so the draws made while starting it and in
        // the tests that follow repeat from run to run.
        zirk_srand(21);
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        // The engine values are global and some tests overwrite them. The copy is put back after
        // each test, so a changed factor does not leak into the next.
        kept_engine = gs_engine;
    }
    void TearDown() override { gs_engine = kept_engine; }

    PLAYER& pitcher() { return *game->players[game->pitcher].player; }
    PLAYER& batter() { return *game->players[game->batter].player; }

    // Members are destroyed in reverse order, so declaring the fixture before the game keeps the
    // league and teams alive until the game is gone.
    FIXTURE fixture;
    std::unique_ptr<GAME> game;
    ENGINE kept_engine;
};

TEST_F(BATTED_BALL, TheGroundBallShareOfOuts) {
    auto ground_outs = [&](int32_t trials) {
        int32_t ground = 0;
        for (int32_t i = 0; i < trials; ++i) {
            // The outcome must be set again for each trial, because the call replaces it with
            // PA_GROUND_OUT or PA_FLY_OUT.
            game->pa_outcome = PA_OUT_IN_PLAY;
            game->compute_batted_ball(NO_FORCED_LOCATION, true);
            if (game->pa_outcome == PA_GROUND_OUT) {
                EXPECT_EQ(game->ball_type, BALL_GROUND);
                ++ground;
            } else {
                EXPECT_EQ(game->pa_outcome, PA_FLY_OUT);
                // PA_FLY_OUT covers each out that is not on the ground, line drives and popups
                // included, so the exact ball kind is not checked.
                EXPECT_NE(game->ball_type, BALL_GROUND);
            }
        }
        return ground;
    };
    // The two ends of the scale leave nothing to chance: factor 0 gives no ground outs, and factor
    // 100 with a pitcher at 100 gives nothing else. Exact counts can therefore be expected here.
    gs_engine.groundball_flyball_factor = 0;
    EXPECT_EQ(ground_outs(2000), 0);
    gs_engine.groundball_flyball_factor = 100;
    pitcher().ratings.true_ratings.pitching_ratings_misc.ground_fly = 100;
    EXPECT_EQ(ground_outs(2000), 2000);
    // A runner on third widens the draw to 125: 25 draws in 125 are air outs.
    game->runners[2] = game->sides[game->batting_side].order[5].player;
    const int32_t trials = 50000;
    const int32_t air = trials - ground_outs(trials);
    // The expected share of air outs is 0.2. Over 50000 trials its standard deviation is about
    // 0.0018, so a tolerance of 0.01 leaves more than five of them on each side.
    EXPECT_NEAR(static_cast<double>(air) / trials, 25.0 / 125.0, 0.01);
}

TEST_F(BATTED_BALL, GroundBallSinglesStayInTheInfieldOrGetThrough) {
    batter().ratings.true_ratings.running_ratings.speed =
        1;  // t = 10 (right side) or 42: rarely an infield hit
    game->batter_left_side = 0;
    // Codes 0 to 11 must be infield hits even for a runner this slow. Were they left to the rare
    // chance above, twelve in a row would hardly ever succeed.
    for (int32_t code = 0; code <= 11; ++code) {
        game->hit_location = code;
        EXPECT_TRUE(game->check_infield_hit()) << code;
    }
    struct PUSH {
        int32_t before, after;
    };
    // Different codes can be pushed to the same place, as 0 and 15 both go to 14, so the earlier
    // location cannot be worked out from the result. The last three pairs stay where they are.
    const PUSH pushes[] = {{0, 14},  {15, 14}, {2, 30},  {37, 30}, {5, 16},  {21, 16}, {6, 32},
                           {36, 32}, {26, 25}, {42, 41}, {43, 39}, {22, 22}, {28, 28}, {38, 38}};
    for (const PUSH& p : pushes) {
        game->hit_location = p.before;
        // Clearing the difficulty first shows that the push itself sets it to 4, also for the
        // codes that do not move.
        game->fielding_difficulty = 0;
        game->push_ball_through_infield();
        EXPECT_EQ(game->hit_location, p.after) << p.before;
        EXPECT_EQ(game->fielding_difficulty, 4);
    }
}

TEST_F(BATTED_BALL, AForcedLocationIsTakenAsItIs) {
    // A pull hitter is chosen so that any shift of the location towards his pull side would show
    // as a code other than 44.
    batter().ratings.true_ratings.batting_ratings_misc.hitter_type = HITTER_TYPE_PULL;
    game->pa_outcome = PA_SINGLE;
    game->ball_type = BALL_POPUP;
    for (int32_t i = 0; i < 200; ++i) {
        game->compute_batted_ball(44, true);  // "78D": deep, so a popup there is a fly ball
        EXPECT_EQ(game->hit_location, 44);
        EXPECT_EQ(game->ball_sector, 2);
        EXPECT_EQ(game->ball_depth, 3);
        EXPECT_EQ(game->ball_type, BALL_FLY);
        EXPECT_EQ(game->infield_hit, 0);
        // The call has turned the popup into a fly ball. Without this reset, only the first of the
        // 200 rounds would test that change.
        game->ball_type = BALL_POPUP;
    }
    for (int32_t code = 78; code <= 86; ++code) {
        game->compute_batted_ball(code, true);
        EXPECT_EQ(game->ball_sector, 3) << code;
    }
    // Code 0 is the zone "13", forced like any other.
    game->compute_batted_ball(0, true);
    EXPECT_EQ(game->hit_location, 0);
}

TEST_F(BATTED_BALL, ShiftLeftGivesAGroundBallToSixToTheShortstop) {
    fixture.league->position_range_modifier[GP_CENTER_FIELD] = 5.0;  // would move any gap ball
    game->infield_alignment = INFIELD_SHIFT_LEFT;
    game->ball_type = BALL_GROUND;
    game->hit_location = 38;
    // An unchanged generator state proves that no random number was drawn, so a step that draws to
    // choose or move the fielder cannot have run.
    const uint32_t state = random_test::random_state();
    game->field_batted_ball();
    EXPECT_EQ(game->ball_fielder, GP_SHORTSTOP);
    EXPECT_EQ(random_test::random_state(), state) << "the later steps do not run";
    // A location the shift does not list falls through to the tables.
    game->ball_type = BALL_FLY;
    game->hit_location = 86;
    game->field_batted_ball();
    EXPECT_EQ(game->ball_fielder, GP_CATCHER);
}

TEST_F(BATTED_BALL, ALeftSideFlyToSeventyEightDeepIsTheLeftFieldersForDraws1To467Of601) {
    game->batter_left_side = 1;
    game->ball_type = BALL_FLY;
    game->infield_alignment = INFIELD_NORMAL;
    // r such that 1 + r x 601 / 32767 is 467 and 468.
    const int32_t last_left = (466 * 32767 + 600) / 601;
    // Rounding up gave 25407, the smallest r whose draw is 467. Several r share each draw, so the
    // two loops walk on to the edge: 25461 is the last r that still gives 467, and 25462 the first
    // that gives 468.
    int32_t first_center = last_left + 1;
    while (1 + static_cast<int64_t>(first_center) * 601 / 32767 < 468) ++first_center;
    int32_t left_end = last_left;
    while (1 + static_cast<int64_t>(left_end + 1) * 601 / 32767 <= 467) ++left_end;
    // The two outer values cover the ends of the generator. By the formula above, r = 32767 gives
    // 1 + 601 = 602, one past the range, and the ball must still go to the center fielder.
    for (const auto& [r, fielder] : {std::pair<int32_t, int32_t>{0, GP_LEFT_FIELD},
                                     {left_end, GP_LEFT_FIELD},
                                     {first_center, GP_CENTER_FIELD},
                                     {32767, GP_CENTER_FIELD}}) {
        game->hit_location = 44;
        // Only the next draw is forced, so nothing that uses a random number may come between this
        // line and the fielding call.
        random_test::force_next_draw(r);
        game->field_batted_ball();
        EXPECT_EQ(game->ball_fielder, fielder) << "r " << r;
    }
}

TEST_F(BATTED_BALL, TheLeftFieldModifierTakesCenterFieldBallsInTheLeftGap) {
    fixture.league->position_range_modifier[GP_LEFT_FIELD] = 1.10;
    game->batter_left_side = 1;
    game->ball_type = BALL_FLY;
    int32_t moved = 0;
    constexpr int32_t TRIALS = 40000;
    for (int32_t i = 0; i < TRIALS; ++i) {
        game->hit_location = 44;
        game->field_batted_ball();
        if (game->ball_fielder == GP_LEFT_FIELD) ++moved;
    }
    // 467 / 601 are his anyway, and 9 in 100 of the centre fielder's.
    const double expected = 467.0 / 601 + (134.0 / 601) * 0.09;
    // The expected share is about 0.797, against 0.777 without the modifier. That gap of 0.02 is
    // twice the tolerance, so a modifier with no effect would fail.
    EXPECT_NEAR(static_cast<double>(moved) / TRIALS, expected, 0.01);
}

TEST_F(BATTED_BALL, SpeedAndDifficulty) {
    game->pa_outcome = PA_FLY_OUT;
    game->ball_type = BALL_GROUND;
    game->hit_location = 20;  // "3S", soft
    // The test does not go through compute_batted_ball, so this step is run by hand once the
    // location is set and before a speed is asked for.
    game->set_infield_lane_and_depth();
    for (int32_t i = 0; i < 100; ++i) {
        game->set_ball_speed();
        EXPECT_EQ(game->ball_speed, BALL_SOFT);
    }
    game->ball_type = BALL_LINE_DRIVE;
    // The depth is written directly here; 3 is the depth that a deep location such as 44 gets.
    game->ball_depth = 3;
    for (int32_t i = 0; i < 100; ++i) {
        game->set_ball_speed();
        EXPECT_EQ(game->ball_speed, BALL_HARD);
    }
    game->infield_alignment = INFIELD_NORMAL;
    game->ball_type = BALL_POPUP;
    game->ball_fielder = GP_SECOND_BASE;
    game->hit_location = 25;
    game->set_fielding_difficulty();
    EXPECT_EQ(game->fielding_difficulty, 0);
    game->ball_type = BALL_LINE_DRIVE;
    game->ball_fielder = GP_LEFT_FIELD;
    game->hit_location = 55;  // "7M"
    game->set_fielding_difficulty();
    // The left fielder's level at this code is 0 for a ground ball, and a line drive adds one.
    EXPECT_EQ(game->fielding_difficulty, 1);
    game->infield_alignment = INFIELD_SHIFT_LEFT;
    game->ball_type = BALL_GROUND;
    game->ball_fielder = GP_FIRST_BASE;
    game->hit_location = 13;
    game->set_fielding_difficulty();
    EXPECT_EQ(game->fielding_difficulty, 4);
}

// The level of a chance by fielder and code: first and last codes of each list (full lists included), a
// code no list names (the zeros after a list's end are no codes), codes out of range; a line drive is one
// harder, up to 4.
TEST_F(BATTED_BALL, TheChanceIsAsHardAsTheFielderListsTheCode) {
    struct CASE {
        int32_t fielder;
        int32_t code;
        // The level expected for a ground ball. The one for a line drive is worked out from it in
        // the loop.
        int32_t ground;
    };
    // Code 0 is a real zone as well as the filler after a list's end. The pitcher lists it and
    // gets level 0, while the catcher and the left fielder do not and must get 4, not a match on
    // the filler.
    const CASE cases[] = {
        {GP_PITCHER, 0, 0},        {GP_PITCHER, 15, 3},       {GP_PITCHER, 5, 4},        {GP_CATCHER, 8, 1},
        {GP_CATCHER, 7, 3},        {GP_CATCHER, 0, 4},        {GP_FIRST_BASE, 12, 0},    {GP_FIRST_BASE, 17, 3},
        {GP_SECOND_BASE, 22, 0},   {GP_SECOND_BASE, 26, 3},   {GP_THIRD_BASE, 29, 2},    {GP_THIRD_BASE, 37, 2},
        {GP_THIRD_BASE, 33, 3},    {GP_SHORTSTOP, 41, 3},     {GP_LEFT_FIELD, 0, 4},     {GP_LEFT_FIELD, 53, 3},
        {GP_CENTER_FIELD, 66, 0},  {GP_CENTER_FIELD, 65, 2},  {GP_CENTER_FIELD, 68, 3},  {GP_CENTER_FIELD, 44, 3},
        {GP_RIGHT_FIELD, 74, 3},   {GP_RIGHT_FIELD, 77, 1},   {GP_RIGHT_FIELD, -1, 4},   {GP_RIGHT_FIELD, 80, 4},
    };
    game->infield_alignment = INFIELD_NORMAL;
    for (const CASE& c : cases) {
        game->ball_fielder = c.fielder;
        game->hit_location = c.code;
        game->ball_type = BALL_GROUND;
        game->set_fielding_difficulty();
        EXPECT_EQ(game->fielding_difficulty, c.ground) << c.fielder << " " << c.code;
        game->ball_type = BALL_LINE_DRIVE;
        game->set_fielding_difficulty();
        // A level of 3 becomes 4 for a line drive, and a level of 4 stays there because it is the
        // top of the scale.
        EXPECT_EQ(game->fielding_difficulty, std::min(c.ground + 1, 4)) << c.fielder << " " << c.code;
    }
}

TEST_F(BATTED_BALL, OnlyInfieldersAndTheRightFielderPlayIn) {
    game->infield_alignment = INFIELD_IN;
    game->outfield_alignment = OUTFIELD_IN;
    // The loop relies on the position numbers running on without a gap from first base to
    // shortstop.
    for (int32_t p = GP_FIRST_BASE; p <= GP_SHORTSTOP; ++p) EXPECT_TRUE(game->is_fielder_playing_in(p)) << p;
    EXPECT_FALSE(game->is_fielder_playing_in(GP_LEFT_FIELD));
    EXPECT_FALSE(game->is_fielder_playing_in(GP_CENTER_FIELD));
    EXPECT_TRUE(game->is_fielder_playing_in(GP_RIGHT_FIELD));
    // The outfield alignment is still in, but only the infield positions are asked about from here
    // on: this alignment brings in the third baseman and leaves the first baseman and pitcher
    // back.
    game->infield_alignment = INFIELD_THIRD_IN;
    EXPECT_TRUE(game->is_fielder_playing_in(GP_THIRD_BASE));
    EXPECT_FALSE(game->is_fielder_playing_in(GP_FIRST_BASE));
    EXPECT_FALSE(game->is_fielder_playing_in(GP_PITCHER));
}

TEST_F(BATTED_BALL, AWallPointHasNoFielderAndTheGameGoesOn) {
    game->ball_type = BALL_FLY;
    // Code 80 lies past the field zones. Not each such code lacks a fielder: a fly ball at 86 goes
    // to the catcher.
    game->hit_location = 80;
    game->field_batted_ball();
    EXPECT_EQ(game->ball_fielder, 0);
    // With fielder 0 there is no position to look up, so callers get NO_GAME_PLAYER and must check
    // for it before using the result as an index into the players.
    EXPECT_EQ(game->get_ball_fielder(), NO_GAME_PLAYER);
    // The missing fielder is counted as an error of an unattended game, and play carries on
    // instead of stopping.
    EXPECT_EQ(unattended_game_error_count() > 0, true);
}

}  // namespace
