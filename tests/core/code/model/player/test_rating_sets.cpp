// Tests of the rating rounding, the platoon factor, the split ratios and the overall blend.
#include <gtest/gtest.h>

#include "model/player/pitch_repertoire.h"
#include "model/player/rating_sets.h"
#include "player_test_support.h"

namespace {

using player_test::batting_block;

// Balk, hp and wild pitch get fixed nonzero values, so a step that blended them would show up:
// both splits carry a balk of 2, yet the overall balk is expected to stay 0.
PITCHING_RATINGS pitching_block(uint8_t stuff, uint8_t control, uint8_t movement) {
    PITCHING_RATINGS block;
    block.stuff = stuff;
    block.control = control;
    block.movement = movement;
    block.balk = 2;
    block.hp = 6;
    block.wild_pitch = 4;
    return block;
}

// A pitcher who also hits a little: different vsL and vsR blocks, a pitch mix
// and talents.
PLAYER_RATINGS sample_pitcher() {
    PLAYER_RATINGS ratings;
    RATING_SET& set = ratings.true_ratings;
    // The arguments run contact, gap, eye, strikeouts, babip, power, with hp as an optional
    // seventh.
    set.batting_ratings_vsl = batting_block(60, 40, 70, 90, 80, 30);
    set.batting_ratings_vsr = batting_block(75, 55, 60, 110, 95, 45);
    set.batting_ratings_talent = batting_block(90, 60, 80, 120, 100, 60);
    // Stuff stays 0 in both splits because the blend works it out from the pitches and then fills
    // in vsL and vsR itself.
    set.pitching_ratings_vsl = pitching_block(0, 110, 95);
    set.pitching_ratings_vsr = pitching_block(0, 120, 105);
    set.pitching_ratings_pitches.fastball = 140;
    set.pitching_ratings_pitches.slider = 120;
    set.pitching_ratings_pitches.changeup = 90;
    set.pitching_ratings_pitches_talent.fastball = 170;
    set.pitching_ratings_pitches_talent.slider = 150;
    set.pitching_ratings_pitches_talent.changeup = 130;
    // The initial talent gets the same pitches as the talent, since the blend test expects one
    // stuff value for both.
    ratings.initial_talent.pitches = set.pitching_ratings_pitches_talent;
    set.pitching_ratings_misc.velocity = 12;
    set.pitching_ratings_misc.stamina = 70;
    set.pitching_ratings_misc.ground_fly = 54;
    set.running_ratings.speed = 100;
    ratings.fielding_experience[1] = 150;
    return ratings;
}

// A hitter without pitches, with a `babip` of 0 in his vsL block.
PLAYER_RATINGS sample_hitter() {
    PLAYER_RATINGS ratings;
    RATING_SET& set = ratings.true_ratings;
    set.batting_ratings_vsl = batting_block(130, 120, 140, 80, 0, 170);
    set.batting_ratings_vsr = batting_block(150, 135, 150, 95, 140, 210, 9);
    set.batting_ratings_talent = batting_block(170, 160, 180, 120, 160, 250);
    set.pitching_ratings_vsl = pitching_block(0, 40, 35);
    set.pitching_ratings_vsr = pitching_block(0, 45, 30);
    set.running_ratings.speed = 180;
    return ratings;
}

// Only the throwing hand varies between profiles, so a difference between two results comes from
// the hand. Code 2 is the left-hander, whose platoon factor is inverted.
PLAYER_PROFILE profile_throwing(uint8_t throws) {
    PLAYER_PROFILE profile;
    profile.throws = throws;
    profile.position = 1;
    profile.role = 11;
    return profile;
}

TEST(RatingRounding, RoundsHalfAwayFromZeroAndClampsToTheRatingRange) {
    struct CASE {
        double value;
        int32_t rating;
    } cases[] = {{-3.0, 1},   {0.0, 1},      {0.49, 1},    {1.5, 2},
                 {99.5, 100}, {254.49, 254}, {254.5, 255}, {300.0, 255}};
    for (const CASE& c : cases) EXPECT_EQ(round_to_rating(c.value), c.rating) << c.value;
    // Half to even would give -2 here and 254 for 254.5 above, so these two cases tell the
    // rounding modes apart.
    EXPECT_EQ(round_and_clamp(-2.5, -10, 10), -3);
    EXPECT_EQ(round_and_clamp(349.6, 1, 350), 350);
    // 1e12 doesn't fit in 32 bits. The limits must be applied while the value is still a double,
    // as converting it to int32_t first would be undefined.
    EXPECT_EQ(round_and_clamp(1e12, 1, 350), 350);
}

TEST(PitchRatings, IndexFollowsThePitchOrder) {
    PITCH_RATINGS pitches;
    // Each slot holds its index plus one, so the named fields below pin the order: knuckleball is
    // index 8, cutter 9 and knucklecurve 11, the last one.
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) pitches.set(i, static_cast<uint8_t>(i + 1));
    EXPECT_EQ(pitches.fastball, 1);
    EXPECT_EQ(pitches.knuckleball, 9);
    EXPECT_EQ(pitches.cutter, 10);
    EXPECT_EQ(pitches.knucklecurve, 12);
    // A write outside 0 to 11 is dropped and a read there gives 0. The final read of index 11
    // shows that the write just past the end left its neighbour alone.
    pitches.set(12, 99);
    pitches.set(-1, 99);
    EXPECT_EQ(pitches.get(12), 0);
    EXPECT_EQ(pitches.get(-1), 0);
    EXPECT_EQ(pitches.get(11), 12);
}

TEST(PlatoonFactor, WeighsThePitchMixAndInvertsForLeftHanders) {
    PLAYER_RATINGS none;
    // With no pitches there are no ratings to weigh by, so the factor is the neutral 1, which
    // inverting leaves at 1.
    EXPECT_DOUBLE_EQ(get_platoon_factor(none, profile_throwing(1)), 1.0);
    EXPECT_DOUBLE_EQ(get_platoon_factor(none, profile_throwing(2)), 1.0);

    PLAYER_RATINGS sliders;
    sliders.true_ratings.pitching_ratings_pitches.slider = 120;
    // With a single pitch the rating cancels out: 120 x 1.4 / 120 = 1.4, whatever the slider is
    // worth.
    EXPECT_DOUBLE_EQ(get_platoon_factor(sliders, profile_throwing(1)), 1.4);
    EXPECT_DOUBLE_EQ(get_platoon_factor(sliders, profile_throwing(2)), 1.0 / 1.4);

    PLAYER_RATINGS mix;
    mix.true_ratings.pitching_ratings_pitches.fastball = 150;
    mix.true_ratings.pitching_ratings_pitches.screwball = 50;
    // The mean of the pitch factors, weighted by rating: (161.25 + 35) / 200 = 0.98125.
    EXPECT_DOUBLE_EQ(get_platoon_factor(mix, profile_throwing(1)), (150 * 1.075 + 50 * 0.7) / 200);
}

TEST(SplitRatios, StoredFromTheSplitsWithThePlatoonFactor) {
    PLAYER_RATINGS ratings;
    RATING_SET& set = ratings.true_ratings;
    set.pitching_ratings_pitches.slider = 100;  // P = 1.4
    set.pitching_ratings_vsl = pitching_block(100, 80, 50);
    set.pitching_ratings_vsr = pitching_block(140, 120, 70);
    set.batting_ratings_vsl = batting_block(100, 50, 0, 80, 120, 200);
    set.batting_ratings_vsr = batting_block(110, 60, 90, 40, 60, 150);
    // Set away from the default of 1.0, so that a kept ratio can be told from one that was reset.
    ratings.split_ratios.eye = 0.75;

    store_split_ratios(ratings, profile_throwing(1), false);
    const SPLIT_RATIOS& r = ratings.split_ratios;
    // The stored ratio is vsR / vsL with the platoon factor divided out, here 1.4 / 1.4 = 1. It
    // leaves what the pitch mix doesn't explain, and applying the ratio multiplies the factor back
    // in.
    EXPECT_DOUBLE_EQ(r.stuff, 140.0 / 100 / 1.4);
    EXPECT_DOUBLE_EQ(r.movement, 70.0 / 50 / 1.4);
    // Control feels only a third of the platoon effect: the factor 1.4 becomes 3.4 / 3 = 1.133,
    // and 1.5 / 1.133 is about 1.32. Deriving splits uses the same damped factor.
    EXPECT_DOUBLE_EQ(r.control, 120.0 / 80 / ((1.4 + 2) / 3));
    // Batting ratios are plain vsR / vsL, without the pitcher's platoon factor.
    EXPECT_DOUBLE_EQ(r.contact, 1.1);
    EXPECT_DOUBLE_EQ(r.gap, 1.2);
    EXPECT_DOUBLE_EQ(r.strikeouts, 0.5);
    EXPECT_DOUBLE_EQ(r.babip, 0.5);
    EXPECT_DOUBLE_EQ(r.power, 0.75);
    EXPECT_DOUBLE_EQ(r.eye, 0.75);  // vsL eye 0: the old ratio stays

    // With the flag set the platoon factor isn't divided out, so the raw quotients 140 / 100 and
    // 120 / 80 are stored.
    store_split_ratios(ratings, profile_throwing(1), true);
    EXPECT_DOUBLE_EQ(ratings.split_ratios.stuff, 1.4);
    EXPECT_DOUBLE_EQ(ratings.split_ratios.control, 1.5);
}

TEST(SplitRatios, StoringAndApplyingKeepsTheVsRBlocks) {
    struct CASE {
        PLAYER_RATINGS ratings;
        uint8_t throws;
    } cases[] = {{sample_pitcher(), 1}, {sample_pitcher(), 2}, {sample_hitter(), 1}};
    for (CASE& c : cases) {
        const PLAYER_PROFILE profile = profile_throwing(c.throws);
        blend_overall_ratings(c.ratings, profile);  // splits on the grid of the conversions
        // A full copy, taken after the blend and before the round trip, because the calls below
        // change the ratings in place.
        const RATING_SET before = c.ratings.true_ratings;
        store_split_ratios(c.ratings, profile, false);
        // Applying must get the same profile and pitch mix as storing. The factor divided out by
        // one call is multiplied in by the other, and a different hand would shift the vsR
        // pitching ratings.
        apply_split_ratios(c.ratings, profile);
        const RATING_SET& after = c.ratings.true_ratings;
        // The cast makes the hand print as a number, as a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(after.batting_ratings_vsr, before.batting_ratings_vsr) << int(c.throws);
        EXPECT_EQ(after.pitching_ratings_vsr, before.pitching_ratings_vsr) << int(c.throws);
        EXPECT_EQ(after.batting_ratings_vsl, before.batting_ratings_vsl);
        EXPECT_EQ(after.pitching_ratings_vsl, before.pitching_ratings_vsl);
    }
}

TEST(SplitRatios, ApplyingScalesTheVsLBlocksAndSkipsUnknownRatios) {
    PLAYER_RATINGS ratings;
    RATING_SET& set = ratings.true_ratings;
    set.pitching_ratings_vsl = pitching_block(0, 100, 80);
    // The starting vsR values differ from what vsL times the ratio gives, so a rewritten field and
    // a skipped one can't look alike.
    set.pitching_ratings_vsr = pitching_block(0, 33, 44);
    set.batting_ratings_vsl = batting_block(100, 100, 120, 100, 100, 100);
    set.batting_ratings_vsr = batting_block(100, 77, 66, 100, 100, 100);
    ratings.split_ratios.control = 1.3;
    ratings.split_ratios.movement = 0.0;
    ratings.split_ratios.gap = 0.0;
    ratings.split_ratios.eye = 1.25;

    apply_split_ratios(ratings, profile_throwing(1));
    // The damped factor is (1 + 2) / 3 = 1 as well, which leaves 100 x 1.3 = 130.
    EXPECT_EQ(set.pitching_ratings_vsr.control, 130);  // no pitches: P = 1
    EXPECT_EQ(set.pitching_ratings_vsr.movement, 44);  // ratio 0: untouched
    EXPECT_EQ(set.batting_ratings_vsr.gap, 77);
    EXPECT_EQ(set.batting_ratings_vsr.eye, 150);
}

TEST(OverallBlend, BlendsTheSplitsWithTheThrowingHandsWeights) {
    for (uint8_t throws : {uint8_t{1}, uint8_t{2}}) {
        PLAYER_RATINGS ratings = sample_pitcher();
        const PLAYER_PROFILE profile = profile_throwing(throws);
        // Moved off the neutral 1.0, otherwise the test couldn't tell whether the ratio enters the
        // split of stuff.
        ratings.split_ratios.stuff = 0.9;
        blend_overall_ratings(ratings, profile);
        const RATING_SET& set = ratings.true_ratings;

        // The share of vsR in the pitching blend, with the rest going to vsL. It depends on the
        // throwing hand, while batting uses 0.75 throughout.
        const double w = throws == 1 ? 0.55 : 0.75;
        const double platoon = get_platoon_factor(ratings, profile);
        // The 12 is the velocity given to the sample pitcher, and the two must change together.
        const int32_t stuff = compute_stuff_from_pitches(12, set.pitching_ratings_pitches, false);
        EXPECT_EQ(set.pitching_ratings_overall.stuff, stuff);
        EXPECT_EQ(set.pitching_ratings_talent.stuff,
                  compute_stuff_from_pitches(12, set.pitching_ratings_pitches_talent, false));
        EXPECT_EQ(ratings.initial_talent.pitching.stuff, set.pitching_ratings_talent.stuff);
        // Stuff runs backwards: the overall value is known and the splits are solved from it.
        // Putting vsR = platoon x 0.9 x vsL into overall = w x vsR + (1 - w) x vsL gives this
        // division.
        const int32_t vsl = round_to_rating(stuff / (platoon * 0.9 * w + (1 - w)));
        EXPECT_EQ(set.pitching_ratings_vsl.stuff, vsl);
        EXPECT_EQ(set.pitching_ratings_vsr.stuff, round_to_rating(platoon * vsl * 0.9));
        // For throws 2 this is 78.75 + 23.75 = 102.5, so 103. For throws 1 the exact sum is 100.5,
        // right on the rounding edge, where a reordered formula could tip the result.
        EXPECT_EQ(set.pitching_ratings_overall.movement, round_to_rating(w * 105 + (1 - w) * 95));
        EXPECT_EQ(set.pitching_ratings_overall.control, round_to_rating(w * 120 + (1 - w) * 110));
        EXPECT_EQ(set.pitching_ratings_overall.balk, 0);  // not blended
    }
}

TEST(OverallBlend, BattingOverallIsThreePartsVsRAndKeepsPowerAbove255) {
    PLAYER_RATINGS ratings;
    RATING_SET& set = ratings.true_ratings;
    set.batting_ratings_vsl = batting_block(100, 80, 60, 100, 100, 280, 3);
    set.batting_ratings_vsr = batting_block(100, 120, 140, 60, 120, 300, 7);
    // Blending the hp of 3 and 7 would give 6, so a surviving 42 proves the field is left alone.
    set.batting_ratings_overall.hp = 42;
    blend_overall_ratings(ratings, profile_throwing(1));

    const BATTING_RATINGS& overall = set.batting_ratings_overall;
    // 0.75 x 300 + 0.25 x 280 = 295, so power must not pass through the clamp to 255 that the
    // other ratings get.
    EXPECT_EQ(overall.power, 295);
    EXPECT_EQ(overall.gap, 110);
    EXPECT_EQ(overall.eye, 120);
    EXPECT_EQ(overall.strikeouts, 70);
    EXPECT_EQ(overall.babip, 115);
    // Contact is compared with the splits as they stand after the blend, not with the 100 set
    // above, so the check also holds if the blend rewrites them.
    EXPECT_EQ(overall.contact, round_to_rating(0.75 * set.batting_ratings_vsr.contact +
                                               0.25 * set.batting_ratings_vsl.contact));
    EXPECT_EQ(overall.hp, 42);  // not blended
    EXPECT_EQ(set.batting_ratings_vsr.hp, 7);
}

TEST(OverallBlend, RunningItAgainChangesNothing) {
    const PLAYER_RATINGS samples[] = {sample_pitcher(), sample_hitter()};
    for (const PLAYER_RATINGS& sample : samples) {
        for (uint8_t throws : {uint8_t{1}, uint8_t{2}}) {
            // A fresh copy for each hand, so the blend for one doesn't feed the next.
            PLAYER_RATINGS ratings = sample;
            blend_overall_ratings(ratings, profile_throwing(throws));
            const PLAYER_RATINGS once = ratings;
            blend_overall_ratings(ratings, profile_throwing(throws));
            // The whole record is compared, ratios and initial talent included. Rounded results
            // that fed back into the next run would drift and fail here.
            EXPECT_EQ(ratings, once) << int(throws);
        }
    }
}

TEST(OverallBlend, GivesABlockWithoutBabipOneFromItsContact) {
    PLAYER_RATINGS ratings = sample_hitter();
    blend_overall_ratings(ratings, profile_throwing(1));
    EXPECT_GT(ratings.true_ratings.batting_ratings_vsl.babip, 0);
}

TEST(DeriveSplits, SplitsTheOverallRatingsByTheRatios) {
    PLAYER_RATINGS ratings;
    RATING_SET& set = ratings.true_ratings;
    set.batting_ratings_overall = batting_block(120, 100, 90, 110, 130, 150);
    set.pitching_ratings_overall = pitching_block(0, 120, 100);
    set.pitching_ratings_pitches.fastball = 120;
    set.pitching_ratings_pitches.curveball = 100;
    ratings.split_ratios.gap = 1.2;
    ratings.split_ratios.eye = 0.8;
    ratings.split_ratios.movement = 1.1;
    ratings.split_ratios.control = 0.9;
    const PLAYER_PROFILE profile = profile_throwing(2);
    const double platoon = get_platoon_factor(ratings, profile);

    derive_split_ratings(ratings, profile);
    // 100 / 1.15 rounds to 87, and vsR follows from that rounded value: 1.2 x 87 = 104.4, so 104.
    // Blending back gives 78 + 21.75 = 99.75, which is 100 again.
    EXPECT_EQ(set.batting_ratings_vsl.gap, round_to_rating(100 / (0.75 * 1.2 + 0.25)));
    EXPECT_EQ(set.batting_ratings_vsr.gap, round_to_rating(1.2 * set.batting_ratings_vsl.gap));
    EXPECT_EQ(set.batting_ratings_vsl.eye, round_to_rating(90 / (0.75 * 0.8 + 0.25)));
    // The pitching weight is 0.75 here because the profile throws with hand 2, not because batting
    // uses the same number.
    const int32_t movement_vsl = round_to_rating(100 / (platoon * 1.1 * 0.75 + 0.25));
    EXPECT_EQ(set.pitching_ratings_vsl.movement, movement_vsl);
    EXPECT_EQ(set.pitching_ratings_vsr.movement, round_to_rating(platoon * 1.1 * movement_vsl));
    EXPECT_EQ(set.pitching_ratings_vsl.control,
              round_to_rating(120 / ((platoon + 2) / 3 * 0.9 * 0.75 + 0.25)));
    // The blend brings the overall values back within rounding.
    EXPECT_NEAR(set.pitching_ratings_overall.movement, 100, 1);
    // A tolerance of one point is needed because both splits are rounded before they are blended
    // again.
    EXPECT_NEAR(set.pitching_ratings_overall.control, 120, 1);
    EXPECT_NEAR(set.batting_ratings_overall.gap, 100, 1);
    EXPECT_NEAR(set.batting_ratings_overall.eye, 90, 1);
}

TEST(DeriveSplits, ClampsDerivedRatingsTo1Through255) {
    PLAYER_RATINGS ratings;
    RATING_SET& set = ratings.true_ratings;
    set.pitching_ratings_overall = pitching_block(0, 1, 250);
    ratings.split_ratios.movement = 0.1;
    ratings.split_ratios.control = 40.0;
    derive_split_ratings(ratings, profile_throwing(1));
    EXPECT_EQ(set.pitching_ratings_vsl.movement, 255);  // 250 / 0.505
    // vsR is taken from the clamped vsL: 25.5 rounds to 26, while the unclamped 495 would have
    // given 50.
    EXPECT_EQ(set.pitching_ratings_vsr.movement, 26);   // 0.1 x 255
    // 1 / (40 x 0.55 + 0.45) is about 0.04, which rounds to 0 and is raised to 1. vsR is then 40 x
    // 1.
    EXPECT_EQ(set.pitching_ratings_vsl.control, 1);
    EXPECT_EQ(set.pitching_ratings_vsr.control, 40);
}

TEST(PlayerRatings, ANewPlayerHasNeutralSplitRatiosAndNoRatings) {
    const PLAYER_RATINGS ratings;
    const SPLIT_RATIOS& r = ratings.split_ratios;
    for (double ratio :
         {r.contact, r.power, r.babip, r.strikeouts, r.gap, r.eye, r.stuff, r.movement, r.control}) {
        // A ratio of 1 leaves vsR equal to vsL apart from the platoon factor. A default of 0 would
        // count as unknown and be skipped when applied.
        EXPECT_EQ(ratio, 1.0);
    }
    EXPECT_EQ(ratings.true_ratings, RATING_SET());
    EXPECT_EQ(ratings.shown_ratings, RATING_SET());
}

}  // namespace
