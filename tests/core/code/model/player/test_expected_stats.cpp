// Tests of the expected lines from rating blocks and back, the velocity and ground-ball curves, and the park
// adjustments.
#include <gtest/gtest.h>

#include "model/player/expected_stats.h"
#include "model/player/pitch_repertoire.h"
#include "model/stats/statistics_lines.h"
#include "player_test_support.h"

namespace {

using player_test::batting_block;

// hp and wild_pitch come before balk in the arguments but not in the assignments. All are bytes,
// so two swapped arguments compile without a complaint.
PITCHING_RATINGS pitching_block(uint8_t stuff, uint8_t control, uint8_t movement, uint8_t hp,
                                uint8_t wild_pitch, uint8_t balk = 0) {
    PITCHING_RATINGS block;
    block.stuff = stuff;
    block.control = control;
    block.movement = movement;
    block.balk = balk;
    block.hp = hp;
    block.wild_pitch = wild_pitch;
    return block;
}

// Sets only the running speed; everything else keeps its default. The expected batting line takes
// its other input from the rating block.
PLAYER_RATINGS with_speed(uint8_t speed) {
    PLAYER_RATINGS ratings;
    ratings.true_ratings.running_ratings.speed = speed;
    return ratings;
}

// A ground_fly of 54 is the neutral value: the ground-ball terms in the tests below are written as
// distances from it. The three pitches with a rating are the ones the stuff is computed from, and
// a pitch left at 0 is one he does not throw.
PLAYER_RATINGS pitcher(uint8_t ground_fly) {
    PLAYER_RATINGS ratings;
    ratings.fielding_experience[1] = 120;
    PITCHING_RATINGS_MISC& misc = ratings.true_ratings.pitching_ratings_misc;
    misc.velocity = 10;
    misc.stamina = 70;
    misc.ground_fly = ground_fly;
    ratings.true_ratings.pitching_ratings_pitches.fastball = 100;
    ratings.true_ratings.pitching_ratings_pitches.slider = 80;
    ratings.true_ratings.pitching_ratings_pitches.changeup = 70;
    return ratings;
}

// For both hands 1 is right and 2 is left, and 3 in bats is a switch-hitter. The default height of
// 183 adds nothing to a pitcher's expected BABIP, while 173 does.
PLAYER_PROFILE person(uint8_t bats, uint8_t throws, int16_t height = 183) {
    PLAYER_PROFILE profile;
    profile.bats = bats;
    profile.throws = throws;
    profile.height = height;
    profile.position = 1;
    return profile;
}

// The numbers fit together. Hits are 0.3 x (550 - 100 - 16) + 16 = 146.2, which gives the average
// of 0.2658. Plate appearances are 550 + 50 + 5 = 605. Gap 100 gives 28.57 doubles and triples
// together, of which speed 100 makes one in eight a triple.
TEST(ExpectedBatting, AnAverageBlockGivesTheAverageLine) {
    BATTING_RATINGS block = batting_block(100, 100, 100, 100, 100, 100, 5);
    batting_line line;
    compute_expected_batting_stats(block, with_speed(100), 550, false, line);
    EXPECT_NEAR(line.avg, 0.2658, 0.00005);
    EXPECT_NEAR(line.obp, 0.3326, 0.00005);
    EXPECT_NEAR(line.slg, 0.4115, 0.00005);
    EXPECT_NEAR(line.doubles, 25.0, 1e-9);
    EXPECT_NEAR(line.triples, 3.5714, 0.0001);
    EXPECT_DOUBLE_EQ(line.home_runs, 16);
    EXPECT_DOUBLE_EQ(line.walks, 50);
    EXPECT_DOUBLE_EQ(line.strikeouts, 100);
    EXPECT_DOUBLE_EQ(line.hit_by_pitch, 5);
    EXPECT_DOUBLE_EQ(line.at_bats, 550);
    EXPECT_DOUBLE_EQ(line.plate_appearances, 605);
    EXPECT_NEAR(line.babip, 0.3, 1e-12);
}

// The blocks differ only in contact, 60 against 160. While both carry a babip of 110, that rating
// decides the hits and the lines are equal.
TEST(ExpectedBatting, ContactCountsOnlyWhenTheBlockHasNoBabip) {
    batting_line low, high;
    BATTING_RATINGS weak = batting_block(60, 100, 100, 100, 110, 100, 5);
    BATTING_RATINGS strong = batting_block(160, 100, 100, 100, 110, 100, 5);
    compute_expected_batting_stats(weak, with_speed(100), 550, false, low);
    compute_expected_batting_stats(strong, with_speed(100), 550, false, high);
    EXPECT_DOUBLE_EQ(low.avg, high.avg);
    EXPECT_DOUBLE_EQ(low.obp, high.obp);

    // A babip of 0 means that none is given. The average is then taken from contact, and the call
    // writes the babip that fits it into the block, so the block passed in is changed.
    weak.babip = 0;
    strong.babip = 0;
    compute_expected_batting_stats(weak, with_speed(100), 550, false, low);
    compute_expected_batting_stats(strong, with_speed(100), 550, false, high);
    EXPECT_LT(low.avg, high.avg);
    // 60 contact: avg 0.185, hits 101.75, babip (101.75 - 16) / 434 = 0.1976 -> 49.
    EXPECT_EQ(weak.babip, 49);
    EXPECT_GT(strong.babip, 100);
}

// Gap 140 gives 40 extra-base hits, and the speed only decides how they split: at 89 there are 40
// / 15 = 2.67 triples and 37.33 doubles. The rows sit on both sides of the steps at 90, 125 and
// 175. With the speed ignored, the divisor is 10 for the slowest and the fastest runner alike.
TEST(ExpectedBatting, TriplesFollowTheSpeed) {
    struct CASE {
        uint8_t speed;
        bool ignore_speed;
        double divisor;
    } cases[] = {{89, false, 15}, {90, false, 8},  {124, false, 8}, {125, false, 7}, {174, false, 7},
                 {175, false, 6}, {225, false, 5}, {255, false, 5}, {10, true, 10},  {255, true, 10}};
    for (const CASE& c : cases) {
        BATTING_RATINGS block = batting_block(100, 140, 100, 100, 100, 100, 5);
        batting_line line;
        compute_expected_batting_stats(block, with_speed(c.speed), 550, c.ignore_speed, line);
        EXPECT_NEAR(line.triples, 40.0 / c.divisor, 1e-9) << int(c.speed);
        EXPECT_NEAR(line.doubles + line.triples, 40.0, 1e-9);
    }
}

// Ratings describe 550 at-bats, so 275 halves every count, hit batsmen included, and leaves the
// rates as they are.
TEST(ExpectedBatting, OtherAtBatCountsScaleTheCounts) {
    BATTING_RATINGS block = batting_block(100, 100, 100, 100, 100, 100, 5);
    batting_line full, half, none;
    compute_expected_batting_stats(block, with_speed(100), 550, false, full);
    compute_expected_batting_stats(block, with_speed(100), 275, false, half);
    EXPECT_DOUBLE_EQ(half.at_bats, 275);
    EXPECT_DOUBLE_EQ(half.home_runs, 8);
    EXPECT_DOUBLE_EQ(half.walks, 25);
    EXPECT_DOUBLE_EQ(half.hit_by_pitch, 2.5);
    EXPECT_DOUBLE_EQ(half.plate_appearances, 302.5);
    EXPECT_DOUBLE_EQ(half.avg, full.avg);
    EXPECT_NEAR(half.obp, full.obp, 1e-12);

    // Zero at-bats come back as 1, which keeps a nonzero divisor for the rates.
    compute_expected_batting_stats(block, with_speed(100), 0, false, none);
    EXPECT_DOUBLE_EQ(none.at_bats, 1);
    EXPECT_DOUBLE_EQ(none.home_runs, 0);
}

// In the last row 22 extra-base hits x 3.5 give gap 77, 30 walks x 2 give eye 60, and the BABIP of
// 110 / 320 = 0.344 gives 144. Contact, gap, eye and babip stop at 250 in the rows that reach it,
// and the lowest result is 1, not 0, which matters for babip because 0 there means that none is
// given.
TEST(BattingRatings, ConvertAndClampTheLine) {
    struct CASE {
        const char* what;
        double hits, doubles, triples, home_runs, walks, strikeouts;
        BATTING_RATINGS expected;
    } cases[] = {
        {"110 extra-base hits, 390 strikeouts", 146.2, 100, 10, 16, 50, 390,
         batting_block(101, 250, 100, 1, 250, 100, 3)},
        {"nothing", 0, 0, 0, 0, 0, 0, batting_block(1, 1, 1, 225, 1, 1, 3)},
        {"strong", 200, 40, 8, 50, 100, 150, batting_block(199, 168, 150, 60, 229, 200, 3)},
        {"many strikeouts", 120, 20, 2, 10, 30, 220, batting_block(77, 77, 60, 18, 144, 63, 3)},
    };
    for (const CASE& c : cases) {
        batting_line line;
        line.hits = c.hits;
        line.doubles = c.doubles;
        line.triples = c.triples;
        line.home_runs = c.home_runs;
        line.walks = c.walks;
        line.strikeouts = c.strikeouts;
        line.hit_by_pitch = 3;
        line.at_bats = 550;
        // Contact is read from the average, not from the hits, so the average has to be filled in
        // as well; 120 / 550 = 0.218 gives contact 77.
        line.avg = c.hits / 550;
        BATTING_RATINGS block;
        compute_batting_ratings_from_stats(line, block);
        EXPECT_EQ(block, c.expected) << c.what << ": " << int(block.contact) << " " << int(block.gap) << " "
                                     << int(block.eye) << " " << int(block.strikeouts) << " "
                                     << int(block.babip) << " " << block.power;
    }
}

// The missing at-bats are filled into the line itself, not just assumed for the division: 20 - 5
// hits over 550 - 5 - 100 = 445 balls in play.
TEST(BattingRatings, RecomputeLineBabipTreatsNoAtBatsAs550) {
    batting_line line;
    line.hits = 20;
    line.home_runs = 5;
    line.strikeouts = 100;
    recompute_line_babip(line);
    EXPECT_DOUBLE_EQ(line.at_bats, 550);
    EXPECT_DOUBLE_EQ(line.babip, 15.0 / 445);

    // When every at-bat is a strikeout there are no balls in play, and the result is 0 instead of
    // a division by zero.
    batting_line empty;
    empty.at_bats = 100;
    empty.strikeouts = 100;
    recompute_line_babip(empty);
    EXPECT_EQ(empty.babip, 0.0);
}

// The two conversions have to undo each other, or ratings would drift each time a block is taken
// through a line. The blocks lie on both sides of 100, where several of the slopes change.
TEST(BattingRatings, ABlockTurnedIntoALineAndBackKeepsItsRatings) {
    const BATTING_RATINGS blocks[] = {
        batting_block(100, 100, 100, 100, 100, 100, 5),  batting_block(140, 80, 60, 40, 130, 180, 2),
        batting_block(70, 200, 180, 150, 60, 300, 9),    batting_block(120, 10, 10, 15, 200, 20, 0),
        batting_block(200, 250, 250, 200, 250, 350, 12),
    };
    for (const BATTING_RATINGS& original : blocks) {
        // The conversion can write a babip into the block it gets, so it works on a copy and the
        // original stays fit for comparison.
        BATTING_RATINGS block = original;
        batting_line line;
        compute_expected_batting_stats(block, with_speed(120), 550, false, line);
        BATTING_RATINGS back;
        compute_batting_ratings_from_stats(line, back);
        EXPECT_EQ(back.gap, original.gap);
        EXPECT_EQ(back.eye, original.eye);
        EXPECT_EQ(back.strikeouts, original.strikeouts);
        EXPECT_EQ(back.babip, original.babip);
        EXPECT_EQ(back.power, original.power);
        EXPECT_EQ(back.hp, original.hp);
        // Contact comes back from the average, which the other ratings make;
        // after one trip the block stays as it is.
        BATTING_RATINGS again = back;
        compute_expected_batting_stats(again, with_speed(120), 550, false, line);
        compute_batting_ratings_from_stats(line, again);
        EXPECT_EQ(again, back);
    }
    // The average block comes back within rounding.
    BATTING_RATINGS average = batting_block(100, 100, 100, 100, 100, 100, 5);
    batting_line line;
    compute_expected_batting_stats(average, with_speed(100), 550, false, line);
    BATTING_RATINGS back;
    compute_batting_ratings_from_stats(line, back);
    // Contact may be off by one: the average block makes 146.2 hits in 550 at-bats, and an average
    // of 0.2658 reads back as 101.
    EXPECT_NEAR(back.contact, 100, 1);
    EXPECT_EQ(back.power, 100);
}

TEST(ExpectedPitching, AnAverageBlockGivesTheAverageLine) {
    pitching_line line;
    compute_expected_pitching_stats(pitching_block(100, 100, 100, 5, 5), pitcher(54), person(1, 1), 550,
                                    false, false, 0.298, line);
    EXPECT_DOUBLE_EQ(line.walks, 50);
    EXPECT_NEAR(line.home_runs, 17.33, 0.005);
    EXPECT_DOUBLE_EQ(line.strikeouts, 100);
    EXPECT_NEAR(line.hits, 146.27, 0.005);
    EXPECT_DOUBLE_EQ(line.innings, 140);
    EXPECT_NEAR(line.era, 4.468, 0.0005);
    EXPECT_DOUBLE_EQ(line.batters_faced, 605);
    EXPECT_DOUBLE_EQ(line.hit_batsmen, 5);
    EXPECT_DOUBLE_EQ(line.wild_pitches, 5);
    EXPECT_NEAR(line.avg, 146.27 / 550, 0.00001);
}

// With movement_alone, movement 100 gives 20 home runs. Without it the ground-ball tendency is
// averaged in: at ground_fly 64 the result is (-6 + 18 + 16.67) x 0.5 = 14.33, against 17.33 at
// 54. In return each point above 54 adds 0.0005 to the BABIP.
TEST(ExpectedPitching, WalksHomeRunsStrikeoutsAndBabipFollowTheRatings) {
    // He throws the knuckleball in place of the fastball, which takes 0.01 off the BABIP. The last
    // row gives him the left hand and a small height too, and skip_personal has to drop all three
    // adjustments at once.
    PLAYER_RATINGS knuckler = pitcher(54);
    knuckler.true_ratings.pitching_ratings_pitches.fastball = 0;
    knuckler.true_ratings.pitching_ratings_pitches.knuckleball = 120;
    struct CASE {
        const char* what;
        PITCHING_RATINGS block;
        PLAYER_RATINGS ratings;
        PLAYER_PROFILE profile;
        bool skip_personal;
        bool movement_alone;
        double walks, home_runs, strikeouts, babip;
    } cases[] = {
        {"fine control", pitching_block(0, 250, 150, 0, 0), pitcher(54), person(1, 1), false, true, 5, 10, 1,
         0.3 - 100 / 10000.0},
        {"control 120", pitching_block(230, 120, 80, 0, 0), pitcher(54), person(1, 1), false, true, 42, 24,
         200, 0.3 - 0 / 10000.0},
        {"poor control and movement (as gentle a slope as above the average)",
         pitching_block(90, 60, 101, 0, 0), pitcher(54), person(1, 1), false, true, 90, 19.8, 90,
         0.3 + 20 / 10000.0},
        {"movement capped", pitching_block(90, 100, 230, 0, 0), pitcher(54), person(1, 1), false, true, 50, 0,
         90, 0.3 - 65 / 10000.0},
        {"ground-ball pitcher", pitching_block(90, 100, 100, 0, 0), pitcher(64), person(1, 1), false, false,
         50, ((54 - 64) * 0.6 + 18 + 100 / 6.0) * 0.5, 90, 0.3 + 10 * 0.0005},
        {"short left-hander", pitching_block(90, 100, 100, 0, 0), pitcher(54), person(1, 2, 173), false, true,
         50, 20, 90, 0.3 + 0.002 + 0.002},
        {"knuckleballer", pitching_block(90, 100, 100, 0, 0), knuckler, person(1, 1), false, true, 50, 20, 90,
         0.3 - 0.01},
        {"personal adjustments skipped", pitching_block(90, 100, 100, 0, 0), knuckler, person(1, 2, 160),
         true, true, 50, 20, 90, 0.3},
    };
    for (const CASE& c : cases) {
        pitching_line line;
        compute_expected_pitching_stats(c.block, c.ratings, c.profile, 550, c.skip_personal, c.movement_alone,
                                        0.3, line);
        EXPECT_NEAR(line.walks, c.walks, 1e-9) << c.what;
        EXPECT_NEAR(line.home_runs, c.home_runs, 1e-9) << c.what;
        EXPECT_NEAR(line.strikeouts, c.strikeouts, 1e-9) << c.what;
        EXPECT_NEAR(line.babip, c.babip, 1e-12) << c.what;
    }
}

// The counts follow the at-bats as they do for hitters. All three small counts are even, so their
// halves are whole numbers.
TEST(ExpectedPitching, OtherAtBatCountsScaleTheCountsAndNoneDividesByNothing) {
    pitching_line full, half, none;
    const PITCHING_RATINGS block = pitching_block(100, 100, 100, 6, 4, 2);
    compute_expected_pitching_stats(block, pitcher(54), person(1, 1), 550, false, false, 0.3, full);
    compute_expected_pitching_stats(block, pitcher(54), person(1, 1), 275, false, false, 0.3, half);
    EXPECT_DOUBLE_EQ(half.walks, full.walks / 2);
    EXPECT_DOUBLE_EQ(half.balks, 1);
    EXPECT_DOUBLE_EQ(half.hit_batsmen, 3);
    EXPECT_DOUBLE_EQ(half.wild_pitches, 2);
    EXPECT_NEAR(half.avg, full.avg, 1e-12);

    // Zero at-bats give an average and an ERA of exactly 0, where an unguarded division would give
    // infinity or not a number.
    compute_expected_pitching_stats(block, pitcher(54), person(1, 1), 0, false, false, 0.3, none);
    EXPECT_EQ(none.avg, 0.0);
    EXPECT_EQ(none.era, 0.0);
}

// Both directions get the same ratings and profile, because the tendency and the personal
// adjustments that went into the line have to be taken out again. The stuff of 0 in these blocks
// is only a placeholder that the loop replaces.
TEST(PitchingRatings, ABlockTurnedIntoALineAndBackKeepsItsRatings) {
    const PITCHING_RATINGS blocks[] = {
        pitching_block(0, 100, 100, 5, 5, 1),
        pitching_block(0, 160, 130, 3, 8, 0),
        pitching_block(0, 70, 60, 12, 2, 3),
        pitching_block(0, 200, 220, 0, 0, 0),
    };
    // Below, at and above the neutral 54. Home runs depend on movement and tendency together, so
    // movement comes back right only if the tendency's share is removed.
    for (uint8_t ground_fly : {uint8_t{40}, uint8_t{54}, uint8_t{70}}) {
        for (PITCHING_RATINGS original : blocks) {
            PLAYER_RATINGS ratings = pitcher(ground_fly);
            const PITCH_RATINGS start = ratings.true_ratings.pitching_ratings_pitches;
            // Stuff is not free to choose: it follows from the pitches, so the block gets the
            // value that the starting pitches produce.
            original.stuff = static_cast<uint8_t>(compute_stuff_from_pitches(ratings, start, false));
            pitching_line line;
            compute_expected_pitching_stats(original, ratings, person(1, 1), 550, false, false, 0.3, line);

            // The way back adjusts the pitches in place until they support the strikeouts, so it
            // works on a copy and each block starts from the same pitches.
            PITCH_RATINGS pitches = start;
            PITCHING_RATINGS back;
            compute_pitching_ratings_from_stats(line, pitches, ratings, person(1, 1), back);
            EXPECT_EQ(back.control, original.control);
            EXPECT_EQ(back.movement, original.movement) << int(ground_fly);
            EXPECT_EQ(back.balk, original.balk);
            EXPECT_EQ(back.hp, original.hp);
            EXPECT_EQ(back.wild_pitch, original.wild_pitch);
            // Pitches move in whole steps, so the stuff may end up to 3 above the target but never
            // below it. It also has to be exactly what the adjusted pitches give, or block and
            // pitches would disagree.
            EXPECT_GE(back.stuff, original.stuff);
            EXPECT_LE(back.stuff, original.stuff + 3);
            EXPECT_EQ(back.stuff, compute_stuff_from_pitches(ratings, pitches, false));
            // The adjustment must neither remove a pitch he throws nor invent one he does not.
            EXPECT_TRUE(pitches.fastball && pitches.slider && pitches.changeup && !pitches.curveball);
        }
    }
}

// Below 50 walks each walk is worth 2.5 points, so 10 walks give 100 + 40 x 2.5 = 200. Above 50
// each costs one point, so 90 walks give 60. The result is kept within 1 and 250, which the last
// two rows reach with impossible walk counts.
TEST(PitchingRatings, ControlCurveAndByteCounts) {
    struct CASE {
        double walks;
        uint8_t control;
    } cases[] = {{50, 100}, {10, 200}, {2, 220}, {0, 225}, {90, 60}, {200, 1}, {-100, 250}};
    for (const CASE& c : cases) {
        pitching_line line;
        line.walks = c.walks;
        // 300 and -4 fall outside the byte on either side; converted without a limit they would
        // wrap to 44 and 252. The 6.5 shows that counts are rounded, not cut off.
        line.balks = 300;
        line.hit_batsmen = -4;
        line.wild_pitches = 6.5;
        PLAYER_RATINGS ratings = pitcher(54);
        PITCH_RATINGS pitches = ratings.true_ratings.pitching_ratings_pitches;
        PITCHING_RATINGS block;
        compute_pitching_ratings_from_stats(line, pitches, ratings, person(1, 1), block);
        EXPECT_EQ(block.control, c.control) << c.walks;
        EXPECT_EQ(block.balk, 255);  // kept inside the byte
        EXPECT_EQ(block.hp, 0);
        EXPECT_EQ(block.wild_pitch, 7);
    }
}

// Equal figures give 54. A first figure twice the second lowers the tendency by 10, and the
// reverse raises it by 10. The limits move with the personal number: the upper is 75 at 3 and 78
// at 6, the lower 35 at 3 and 32 at 0. A zero or negative figure has no usable ratio and gives 54
// as well.
TEST(GroundballTendency, FollowsTheRatioOfTheTwoFigures) {
    struct CASE {
        double x, y;
        int32_t c;
        int32_t tendency;
    } cases[] = {
        {1, 1, 3, 54},  {2, 1, 3, 44},  {1, 2, 3, 64}, {10, 1, 3, 35}, {1, 10, 3, 75},
        {1, 10, 6, 78}, {10, 1, 0, 32}, {0, 1, 3, 54}, {1, -2, 3, 54}, {1.05, 1, 10, 53},
    };
    for (const CASE& c : cases) {
        PLAYER_PROFILE profile;
        profile.personal_number_c = c.c;
        EXPECT_EQ(compute_groundball_tendency(profile, c.x, c.y), c.tendency)
            << c.x << " " << c.y << " " << c.c;
    }
}

// The same input always gives the same grade: the variation comes from the player's fixed personal
// numbers, not from a random draw. Each row changes one thing against the plain row or a
// neighbour, so a failure points at one rule.
TEST(VelocityRating, FollowsTheStrikeoutsAndThePersonalNumbers) {
    struct CASE {
        const char* what;
        double strikeouts;
        // In the rows named after r, r is a less 1000, and it spreads the top grade from 20 down
        // to 16. Position 2 keeps most rows clear of the special grades for a pitcher without
        // strikeouts.
        int32_t a, b, c;
        uint8_t throws, position;
        int32_t grade;
    } cases[] = {
        {"plain", 90, 1000, 38, 1, 1, 2, 10},
        {"top grade r 0", 144, 1000, 38, 1, 1, 2, 20},
        {"r 14", 150, 1014, 38, 1, 1, 2, 20},
        {"r 15", 150, 1015, 38, 1, 1, 2, 19},
        {"r 69", 150, 1069, 38, 1, 1, 2, 19},
        {"r 70", 150, 1070, 38, 1, 1, 2, 18},
        {"r 399", 150, 1399, 38, 1, 1, 2, 17},
        {"r 400", 150, 1400, 38, 1, 1, 2, 16},
        {"left-hander, a not divisible by 8", 90, 1001, 38, 1, 2, 2, 9},
        {"left-hander, a divisible by 8", 90, 1000, 38, 1, 2, 2, 10},
        {"left-hander, odd b", 90, 1001, 39, 1, 2, 2, 7},
        {"b mod 51 below 38", 90, 1000, 37, 1, 1, 2, 8},
        {"c mod 3 = 2", 90, 1000, 38, 2, 1, 2, 11},
        {"c mod 3 = 0", 90, 1000, 38, 3, 1, 2, 9},
        {"capped at 20", 144, 1000, 38, 2, 1, 2, 20},
        {"no strikeouts", 0, 1000, 38, 1, 1, 2, 2},
        {"no strikeouts, pitcher", 0, 1000, 38, 1, 1, 1, 9},
        {"no strikeouts, pitcher, odd a", 0, 1001, 38, 1, 1, 1, 8},
        {"pitcher, c mod 67 = 63", 0, 1000, 38, 63, 1, 1, 2},
    };
    for (const CASE& c : cases) {
        PLAYER_PROFILE profile;
        profile.personal_number_a = c.a;
        profile.personal_number_b = c.b;
        profile.personal_number_c = c.c;
        profile.throws = c.throws;
        profile.position = c.position;
        EXPECT_EQ(compute_velocity_rating(profile, c.strikeouts), c.grade) << c.what;
    }
}

// Left and right factors lie on opposite sides of 1 and average exactly 1, so using the wrong side
// shows at once, while an even mix of both changes nothing.
PARK_FACTORS sample_park() {
    PARK_FACTORS park;
    park.avg_l = 1.1;
    park.avg_r = 0.9;
    park.hr_l = 1.2;
    park.hr_r = 0.8;
    park.d = 1.05;
    park.t = 0.5;
    return park;
}

// The average, on-base and slugging figures are left unset, so the values the tests find there
// must come from the park functions. Plate appearances are 550 + 50 + 5.
batting_line season_line() {
    batting_line line;
    line.hits = 150;
    line.home_runs = 20;
    line.doubles = 30;
    line.triples = 5;
    line.walks = 50;
    line.hit_by_pitch = 5;
    line.at_bats = 550;
    line.plate_appearances = 605;
    return line;
}

// The factors apply at full strength here: 150 x 1.1 = 165 hits and 20 x 1.2 = 24 home runs for a
// left-handed batter. Slugging counts the scaled hits once and adds 31.5, 2 x 2.5 and 3 x 24.
// Walks, hit batsmen and at-bats stay, so the on-base divisor is still 605.
TEST(Parks, ApplyingAParkScalesABattingLineByTheBattersHand) {
    batting_line left = season_line();
    apply_park_to_batting_line(left, sample_park(), true);
    EXPECT_DOUBLE_EQ(left.hits, 165);
    EXPECT_DOUBLE_EQ(left.home_runs, 24);
    EXPECT_DOUBLE_EQ(left.doubles, 31.5);
    EXPECT_DOUBLE_EQ(left.triples, 2.5);
    EXPECT_DOUBLE_EQ(left.avg, 0.3);
    EXPECT_DOUBLE_EQ(left.slg, (165 + 31.5 + 5 + 72) / 550);
    EXPECT_DOUBLE_EQ(left.obp, (165 + 55) / 605.0);

    batting_line right = season_line();
    apply_park_to_batting_line(right, sample_park(), false);
    EXPECT_DOUBLE_EQ(right.hits, 135);
    EXPECT_DOUBLE_EQ(right.home_runs, 16);
}

// Hits are not scaled but rebuilt from the BABIP passed in: 0.3 x (550 - 100 - 22) + 22 = 150.4.
// That is why the line needs no hits beforehand, and why the home runs have to be adjusted first.
TEST(Parks, ApplyingAParkToAPitchingLineRecomputesHitsInningsAndEra) {
    pitching_line line;
    line.at_bats = 550;
    line.strikeouts = 100;
    line.home_runs = 20;
    line.walks = 50;
    line.hit_batsmen = 5;
    line.batters_faced = 605;
    apply_park_to_pitching_line(line, true, 0.3, sample_park());
    EXPECT_DOUBLE_EQ(line.home_runs, 22);  // half of hr_l 1.2
    EXPECT_DOUBLE_EQ(line.hits, 150.4);
    EXPECT_DOUBLE_EQ(line.avg, 150.4 / 550);
    EXPECT_DOUBLE_EQ(line.innings, 137);
    EXPECT_NEAR(line.era, 4.968100, 0.000001);

    pitching_line empty;
    apply_park_to_pitching_line(empty, false, 0.3, sample_park());
    EXPECT_EQ(empty.era, 0.0);
}

// Each factor is averaged with a second term that pulls it towards 1: 0.9 becomes (0.9 + 7.1 / 7)
// / 2 = 0.957, so 150 hits become 156.7. A switch-hitter counts the right side twice and the left
// side once.
TEST(Parks, NeutralizingABattingLineUsesTheGentlerFactors) {
    struct CASE {
        uint8_t bats;
        double hits, home_runs;
    } cases[] = {
        {1, 150 / ((0.9 + 7.1 / 7) * 0.5), 20 / ((0.8 + 7.2 / 7) * 0.5)},
        {2, 150 / ((1.1 + 6.9 / 7) * 0.5), 20 / ((1.2 + 6.8 / 7) * 0.5)},
        {3, 150 / (((1.8 + 1.1) / 3 + 1) * 0.5), 20 / (((1.6 + 1.2) / 3 + 1) * 0.5)},
    };
    for (const CASE& c : cases) {
        batting_line line = season_line();
        neutralize_batting_line(line, sample_park(), person(c.bats, 1));
        EXPECT_NEAR(line.hits, c.hits, 1e-9) << int(c.bats);
        EXPECT_NEAR(line.home_runs, c.home_runs, 1e-9) << int(c.bats);
        EXPECT_NEAR(line.doubles, 30 / ((1.05 + 6.95 / 7) * 0.5), 1e-9);
        EXPECT_NEAR(line.triples, 5 / ((0.5 + 7.5 / 7) * 0.5), 1e-9);
        EXPECT_DOUBLE_EQ(line.avg, line.hits / 550);
        EXPECT_DOUBLE_EQ(line.obp, (line.hits + 55) / 605);
    }
    // With no at-bats and no plate appearances the rates have to be 0, not the result of 0 / 0.
    batting_line empty;
    neutralize_batting_line(empty, sample_park(), person(1, 1));
    EXPECT_EQ(empty.avg, 0.0);
    EXPECT_EQ(empty.obp, 0.0);
}

// A left-hander's factor counts the right side four times and the left side once: hits (3.6 + 1.1)
// / 5 = 0.94, averaged with 1 to 0.97, so 150 become 154.6. For the right-hander this park changes
// nothing. The rates are then recomputed from the adjusted hits.
TEST(Parks, NeutralizingAPitchingLineWeighsTheSidesByTheThrowingHand) {
    for (uint8_t throws : {uint8_t{1}, uint8_t{2}}) {
        pitching_line line;
        line.at_bats = 550;
        line.hits = 150;
        line.home_runs = 20;
        line.walks = 50;
        line.hit_batsmen = 5;
        line.batters_faced = 605;
        neutralize_pitching_line(line, sample_park(), person(1, throws));
        const double hr_half = throws == 2 ? ((3.2 + 1.2) / 5 + 1) * 0.5 : 1.0;
        const double hits_half = throws == 2 ? ((3.6 + 1.1) / 5 + 1) * 0.5 : 1.0;
        EXPECT_NEAR(line.home_runs, 20 / hr_half, 1e-9);
        EXPECT_NEAR(line.hits, 150 / hits_half, 1e-9);
        EXPECT_NEAR(line.avg, line.hits / 550, 1e-12);
        EXPECT_GT(line.innings, 0);
        EXPECT_GT(line.era, 0);
    }
    pitching_line empty;
    neutralize_pitching_line(empty, sample_park(), person(1, 1));
    EXPECT_EQ(empty.era, 0.0);
}

// Season records hold whole numbers, so results are rounded to the nearest one and limited to the
// field's range. The factor here is simply averaged with 1, as in (0.9 + 1) / 2 = 0.95, not with
// the second term used for batting lines.
TEST(Parks, NeutralizingSeasonRecordsRoundsAndKeepsTheFieldRanges) {
    PARK_FACTORS park = sample_park();
    // A factor of (0.6 + 1) / 2 = 0.8 pushes 250 home runs to 312.5, past the byte. Without the
    // limit the stored number would wrap to a small one.
    park.hr_r = 0.6;
    BASIC_BATTING_STATS batting;
    batting.h = 150;
    batting.hr = 250;
    batting.d = 30;
    batting.t = 5;
    neutralize_batting_season(batting, park, person(1, 1));
    EXPECT_EQ(batting.h, 158);   // 150 / 0.95
    EXPECT_EQ(batting.hr, 255);  // 312.5 does not fit the byte
    EXPECT_EQ(batting.d, 29);    // 30 / 1.025
    EXPECT_EQ(batting.t, 7);     // 5 / 0.75

    // The sides weigh (2 x 0.9 + 1.1) / 3 = 0.9667, the same two to one as for batting lines, and
    // 150 / 0.9833 = 152.5 rounds up to 153.
    BASIC_BATTING_STATS switch_hitter;
    switch_hitter.h = 150;
    neutralize_batting_season(switch_hitter, sample_park(), person(3, 1));
    EXPECT_EQ(switch_hitter.h, 153);  // 150 / ((0.9667 + 1) / 2)

    BASIC_PITCHING_STATS left;
    left.ha = 212;
    left.hra = 20;
    left.k = 100;
    // The sides are turned round so that the right one favours hits: (4 x 1.2 + 0.8) / 5 = 1.12,
    // halved towards 1, is 1.06. The home run factors stay as they were, so hits fall while home
    // runs rise.
    PARK_FACTORS hitters = sample_park();
    hitters.avg_r = 1.2;
    hitters.avg_l = 0.8;
    neutralize_pitching_season(left, hitters, person(1, 2));
    EXPECT_EQ(left.ha, 200);  // 212 / 1.06
    EXPECT_EQ(left.k, 106);   // multiplied by the same factor
    EXPECT_EQ(left.hra, 21);  // 20 / 0.94

    // The same park leaves a right-hander's record as it is, which shows that the changes above
    // come from the throwing hand alone.
    BASIC_PITCHING_STATS right;
    right.ha = 212;
    right.hra = 20;
    right.k = 100;
    neutralize_pitching_season(right, hitters, person(1, 1));
    EXPECT_EQ(right.ha, 212);
    EXPECT_EQ(right.k, 100);
    EXPECT_EQ(right.hra, 20);
}

}  // namespace
