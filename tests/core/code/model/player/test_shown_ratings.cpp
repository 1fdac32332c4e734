// Tests of the shown rating set: the copy of the true set and its finishing steps.
#include <gtest/gtest.h>

#include "model/player/player.h"
#include "mytools/enum_codes.h"

namespace {

void set_all_pitches(PITCH_RATINGS& pitches, uint8_t rating) {
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) pitches.set(i, rating);
}

}  // namespace

TEST(ShownRatings, PitchRatingsFollowVelocityAndMovement) {
    PLAYER player;
    player.ratings.true_ratings.pitching_ratings_misc.velocity = 10;
    RATING_SET& shown = player.ratings.shown_ratings;
    set_all_pitches(shown.pitching_ratings_pitches, 100);
    set_all_pitches(shown.pitching_ratings_pitches_talent, 150);
    shown.pitching_ratings_pitches.knuckleball = 0;  // not thrown: left alone
    shown.pitching_ratings_overall.movement = 120;
    shown.pitching_ratings_talent.movement = 150;
    shown.pitching_ratings_misc.velocity = 20;  // the true grade counts, not the shown one
    player.set_shown_pitch_ratings();

    struct CASE {
        int32_t index;  // pitch type code - 1
        uint8_t pitch, talent;
    } cases[] = {
        {0, 100, 120}, {1, 100, 135}, {2, 100, 140}, {3, 100, 140}, {11, 100, 140}, {4, 104, 130},
        {7, 104, 130}, {9, 104, 130}, {6, 108, 135}, {5, 100, 150}, {10, 100, 150}, {8, 0, 150},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(shown.pitching_ratings_pitches.get(c.index), c.pitch) << c.index;
        EXPECT_EQ(shown.pitching_ratings_pitches_talent.get(c.index), c.talent) << c.index;
    }
}

TEST(ShownRatings, MovementWithoutTheGroundBallTerm) {
    struct CASE {
        uint8_t ground_fly, movement, shown;
    } cases[] = {{54, 100, 113}, {70, 100, 137}, {35, 250, 147}, {75, 1, 104}};
    for (const CASE& c : cases) {
        PLAYER player;
        player.ratings.true_ratings.pitching_ratings_misc.ground_fly = c.ground_fly;
        RATING_SET& shown = player.ratings.shown_ratings;
        shown.pitching_ratings_overall.movement = c.movement;
        shown.pitching_ratings_vsl.movement = c.movement;
        shown.pitching_ratings_vsr.movement = c.movement;
        shown.pitching_ratings_talent.movement = c.movement;
        player.set_shown_movement();
        EXPECT_EQ(shown.pitching_ratings_overall.movement, c.shown) << int(c.ground_fly);
        EXPECT_EQ(shown.pitching_ratings_vsl.movement, c.shown);
        EXPECT_EQ(shown.pitching_ratings_vsr.movement, c.shown);
        EXPECT_EQ(shown.pitching_ratings_talent.movement, c.shown);
    }
}

TEST(ShownRatings, ShowingTheTrueRatingsCopiesAndFloorsThePotentials) {
    PLAYER player;
    player.throws = 1;
    player.role = PITCHER_ROLE_STARTER;
    RATING_SET& truth = player.ratings.true_ratings;
    truth.batting_ratings_overall = {120, 90, 80, 70, 5, 110, 150};
    truth.batting_ratings_talent = {100, 130, 60, 90, 2, 90, 140};  // contact, eye, power below
    truth.pitching_ratings_misc = {12, 80, 54, 60, 0, 0};
    truth.pitching_ratings_overall = {0, 100, 100, 0, 0, 0};
    truth.pitching_ratings_talent = {0, 80, 90, 0, 0, 0};
    truth.pitching_ratings_pitches.fastball = 120;
    truth.pitching_ratings_pitches_talent.fastball = 100;  // below the current pitch
    truth.pitching_ratings_pitches.slider = 90;
    truth.pitching_ratings_pitches_talent.slider = 130;
    truth.fielding_ratings.infield_range = 77;
    truth.running_ratings.speed = 140;
    player.ratings.fielding_experience[3] = 150;
    player.show_true_ratings();

    const RATING_SET& shown = player.ratings.shown_ratings;
    EXPECT_EQ(shown.batting_ratings_overall, truth.batting_ratings_overall);
    EXPECT_EQ(shown.batting_ratings_talent.contact, 120);  // raised
    EXPECT_EQ(shown.batting_ratings_talent.gap, 130);      // left above
    EXPECT_EQ(shown.batting_ratings_talent.eye, 80);
    EXPECT_EQ(shown.batting_ratings_talent.power, 150);
    EXPECT_EQ(shown.batting_ratings_talent.strikeouts, 90);
    EXPECT_EQ(shown.batting_ratings_talent.babip, 90);  // not floored
    EXPECT_EQ(shown.batting_ratings_talent.hp, 2);
    EXPECT_EQ(shown.fielding_ratings, truth.fielding_ratings);
    EXPECT_EQ(shown.running_ratings, truth.running_ratings);
    EXPECT_EQ(shown.pitching_ratings_misc, truth.pitching_ratings_misc);
    // The fastball potential was raised to 120 before the display mix:
    // 0.6 x 120 + 0.4 x 120 = 120 for both.
    EXPECT_EQ(shown.pitching_ratings_pitches.fastball, 120);
    EXPECT_EQ(shown.pitching_ratings_pitches_talent.fastball, 120);
    // Shown potentials of stuff, movement and control are at least the current ones.
    EXPECT_GE(shown.pitching_ratings_talent.stuff, shown.pitching_ratings_overall.stuff);
    EXPECT_GE(shown.pitching_ratings_talent.movement, shown.pitching_ratings_overall.movement);
    EXPECT_EQ(shown.pitching_ratings_talent.control, 100);
    EXPECT_GT(shown.pitching_ratings_overall.stuff, 1);
    // What is kept once is not copied.
    EXPECT_EQ(player.ratings.fielding_experience[3], 150);
    EXPECT_EQ(truth.pitching_ratings_misc.velocity, 12);  // restored after the stuff step
}

TEST(ShownRatings, ReportedStuffIsKeptWhenThePitchesGiveNone) {
    PLAYER player;
    player.throws = 1;
    RATING_SET& shown = player.ratings.shown_ratings;
    shown.pitching_ratings_overall.stuff = 90;
    shown.pitching_ratings_talent.stuff = 95;
    player.set_shown_stuff(true);  // no pitches: they give a stuff of 1
    EXPECT_EQ(shown.pitching_ratings_overall.stuff, 90);
    EXPECT_EQ(shown.pitching_ratings_talent.stuff, 95);
    // vsL and vsR from the split ratio (1.0) and the platoon factor (1.0).
    EXPECT_EQ(shown.pitching_ratings_vsl.stuff, 90);
    EXPECT_EQ(shown.pitching_ratings_vsr.stuff, 90);

    player.set_shown_stuff(false);
    EXPECT_EQ(shown.pitching_ratings_overall.stuff, 1);
}
