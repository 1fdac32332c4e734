// Tests of the player's values: hitters, pitchers, the evaluator's view and the 0..2500 range.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/staff/coach.h"
#include "mytools/enum_codes.h"

namespace {

// Power is passed apart from the other ratings as a 16-bit value because it can exceed a byte: the
// range test gives it 350.
void set_batting(BATTING_RATINGS& block, uint8_t rating, int16_t power, uint8_t hp) {
    block.contact = block.gap = block.eye = block.strikeouts = block.babip = rating;
    block.power = power;
    block.hp = hp;
}

// A hitter with every batting block at one rating, no fielding.
void make_hitter(PLAYER& player, uint8_t rating, int16_t power, uint8_t hp, uint8_t speed) {
    // Age 27 is where the career value is the plain mean of talent and overall value, so neither
    // growth nor decline disturbs the expected numbers. Tests that need another age set it after
    // this call.
    player.position = 3;
    player.age = 27;
    RATING_SET& set = player.ratings.true_ratings;
    // With current, split and talent blocks alike, the offensive values derived from them must
    // agree, which lets one number serve for all of them.
    for (BATTING_RATINGS* block : {&set.batting_ratings_overall, &set.batting_ratings_vsl,
                                   &set.batting_ratings_vsr, &set.batting_ratings_talent}) {
        set_batting(*block, rating, power, hp);
    }
    set.running_ratings = {speed, speed, speed};
}

// A pitcher with every pitching block at one rating and a fastball.
void make_pitcher(PLAYER& player, uint8_t rating, uint8_t stamina, uint8_t velocity) {
    player.position = POSITION_PITCHER;
    player.role = PITCHER_ROLE_RELIEVER;
    player.age = 27;
    player.throws = 1;
    player.height = 183;
    RATING_SET& set = player.ratings.true_ratings;
    // As for the hitter, equal blocks take the platoon splits and the gap between talent and
    // present ability out of the result.
    for (PITCHING_RATINGS* block : {&set.pitching_ratings_overall, &set.pitching_ratings_vsl,
                                    &set.pitching_ratings_vsr, &set.pitching_ratings_talent}) {
        block->stuff = block->control = block->movement = rating;
    }
    // The fastball is the only pitch given a rating, both now and as talent.
    set.pitching_ratings_pitches.fastball = rating;
    set.pitching_ratings_pitches_talent.fastball = rating;
    set.pitching_ratings_misc.stamina = stamina;
    set.pitching_ratings_misc.velocity = velocity;
    set.pitching_ratings_misc.ground_fly = 54;
}

// Every value of the block, for the range check.
std::vector<int32_t> all_values(const PLAYER_VALUES& v) {
    // Holds only the values bound to the 0..2500 scale. The statistical parts, stats_mod and
    // position_values are left out, so a new scaled value has to be added here to be range
    // checked.
    return {v.offensive_value,       v.offensive_value_talent, v.offensive_value_vsl, v.offensive_value_vsr,
            v.pitching_value,        v.pitching_value_talent,  v.pitching_value_vsl,  v.pitching_value_vsr,
            v.overall_value,         v.overall_value_vsl,      v.overall_value_vsr,   v.talent_value,
            v.career_value,          v.leadoff_value_vsl,      v.leadoff_value_vsr,   v.running_value,
            v.stealing_value,        v.ratings_value,          v.relief_value,        v.relief_value_talent,
            v.pitching_ratings_value};
}

}  // namespace

TEST(PlayerValues, AverageHitterHasTheDerivedValues) {
    PLAYER player;
    make_hitter(player, 100, 100, 5, 100);
    // With no coach and no output block, the results go into the player's own values.
    player.compute_values(nullptr, nullptr, false, false);
    const PLAYER_VALUES& v = player.values;
    EXPECT_EQ(v.offensive_value, 947);  // no statistics: the blend leaves the ratings value
    EXPECT_EQ(v.offensive_value_vsl, 947);
    EXPECT_EQ(v.offensive_value_talent, 947);
    EXPECT_EQ(v.leadoff_value_vsl, 361);
    EXPECT_EQ(v.running_value, 100);
    EXPECT_EQ(v.stealing_value, 9);
    EXPECT_EQ(v.overall_value, 947);  // no fielding: defence 0
    EXPECT_EQ(v.ratings_value, 947);
    EXPECT_EQ(v.pitching_value, 0);
    EXPECT_EQ(v.stats_mod, 0);
    // At 27 the career value is the mean of talent and overall value.
    EXPECT_EQ(v.career_value, 947);
}

TEST(PlayerValues, StealEstimates) {
    struct CASE {
        int32_t speed, stealing, steals, caught;
    } cases[] = {
        {100, 100, 10, 3},   // 12 and 4 before the stealing share of 83 %
        {50, 150, 6, 1},     // below 100 speed: 0.12 s; no share at 120 or more
        {200, 120, 71, 20},  // (200 - 100) / 1.7 + 12 = 70.8; no share at 120
        {0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        const STEAL_ESTIMATE e = estimate_steals(c.speed, c.stealing);
        EXPECT_EQ(e.steals, c.steals) << c.speed << "/" << c.stealing;
        EXPECT_EQ(e.caught, c.caught) << c.speed << "/" << c.stealing;
    }
}

TEST(PlayerValues, PitchingValueFromEra) {
    struct CASE {
        double era;
        int32_t value;
    } cases[] = {{0.9, 2400}, {1.0, 2100}, {3.0, 1600}, {5.0, 1100}, {10.0, 600}, {16.0, 0}, {20.0, 0}};
    for (const CASE& c : cases) EXPECT_EQ(pitching_value_from_era(c.era), c.value) << c.era;
}

TEST(PlayerValues, CareerValueByAge) {
    struct CASE {
        int32_t talent, overall, age;
        double young, old;
        int32_t career;
    } cases[] = {
        {1000, 800, 27, 20, 10, 900},    // the mean at 27
        {1000, 800, 22, 20, 10, 1025},   // + 5/20 of the talent
        {1000, 800, 37, 20, 10, 400},    // talent gone at 37 with 10 old years
        {1000, 800, 42, 25, 15, 400},    // never below 0 before the mean
        {2500, 2500, 18, 20, 10, 2500},  // clamped
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(compute_career_value(c.talent, c.overall, c.age, c.young, c.old), c.career) << c.age;
    }
}

TEST(PlayerValues, WeakStaminaMakesSixtyPercentCappedBelow1300) {
    // Two ratings run the same formula from different ratings values, so the expectation holds
    // whether or not the cap of 1300 applies.
    for (const uint8_t rating : {uint8_t{60}, uint8_t{200}}) {
        PLAYER player;
        make_pitcher(player, rating, 40, 8);
        player.compute_values(nullptr, nullptr, false, false);
        const PLAYER_VALUES& v = player.values;
        // The expectation starts from the ratings value just computed, so the test pins only the
        // stamina and velocity step and not the era model beneath it.
        const double y = v.pitching_ratings_value;
        // The 8 is the velocity passed to make_pitcher, added after the cap, and the 0.95 applies
        // to the whole sum. The highest possible result is therefore 1308 x 0.95, or 1243 after
        // rounding.
        const int32_t expected = static_cast<int32_t>(std::lround((std::min(0.6 * y, 1300.0) + 8) * 0.95));
        EXPECT_EQ(v.ratings_value, expected) << int(rating);
        EXPECT_EQ(v.offensive_value, 0);
        EXPECT_EQ(v.overall_value_vsl, v.pitching_value_vsl);
        EXPECT_LE(v.ratings_value, std::lround(1308 * 0.95));
    }
}

TEST(PlayerValues, FullStarterGetsTheStarterTerms) {
    PLAYER player;
    make_pitcher(player, 120, 80, 16);
    player.role = PITCHER_ROLE_STARTER;
    player.ratings.true_ratings.pitching_ratings_misc.hold = 100;
    pitching_line line;
    // The same overall ratings are run through the expected statistics directly, to get the
    // unrounded era that the starter terms need.
    compute_expected_pitching_stats(player.ratings.true_ratings.pitching_ratings_overall, player.ratings,
                                    player.get_rating_profile(), 550, false, false, 0.298, line);
    // The hand calculation below counts (5 - era) x 75 as a bonus, so it needs an era under 5.0.
    ASSERT_LT(line.era, 5.0);
    const int32_t y = pitching_value_from_era(line.era);
    // Y + stamina / 2 + (5 - era) x 75, then hold / 20 + V + 5 V - 70 for V above 14.
    const double s = y + 40 + (5 - line.era) * 75 + 5 + 16 + 80 - 70;
    // The last argument asks for the starter terms whatever the starter grade would decide.
    player.compute_values(nullptr, nullptr, false, true);
    EXPECT_EQ(player.values.pitching_ratings_value, y);
    EXPECT_EQ(player.values.ratings_value, static_cast<int32_t>(std::lround(s * 0.95)));
    // Without the flag the low starter grade (no league) gives the reliever terms.
    player.compute_values(nullptr, nullptr, false, false);
    // The reliever form scales the era value by 0.63 and drops the stamina and era bonuses, but
    // the hold and velocity terms stay, adding 31 before the factor 0.95.
    EXPECT_EQ(player.values.ratings_value,
              static_cast<int32_t>(std::lround(((0.03 + 0.6) * y + 5 + 16 + 80 - 70) * 0.95)));
}

TEST(PlayerValues, StatisticalPartsSurviveAndOutputBlockIsSeparate) {
    PLAYER player;
    make_hitter(player, 100, 100, 5, 100);
    player.values.stats_value = 11;
    player.values.stats_value_pitching = 12;
    player.values.season_performance = 4.5;
    // A stale mark: unlike the statistical parts around it, this entry is worked out anew, and
    // comes back as 0 for a hitter without fielding.
    player.values.position_values[3] = 99;
    // Marks the statistical part as already worked out, so the 11 set above is used as it stands
    // and added to the ratings value of 947.
    player.stats_value_done = 1;  // cached part 11 with stats_mod 0
    player.compute_values(nullptr, nullptr, false, false);
    EXPECT_EQ(player.values.stats_value, 11);
    EXPECT_EQ(player.values.stats_value_pitching, 12);
    EXPECT_DOUBLE_EQ(player.values.season_performance, 4.5);
    EXPECT_EQ(player.values.position_values[3], 0);
    EXPECT_EQ(player.values.offensive_value, 947 + 11);

    // A coach's view goes into its own block; with neutral preferences it
    // sees what the player's own block holds.
    COACH coach;
    PLAYER_VALUES view;
    // Copied before the coach's run, to prove that a call with an output block leaves the player's
    // own values alone.
    const PLAYER_VALUES own = player.values;
    player.compute_values(&coach, &view, false, false);
    EXPECT_EQ(player.values, own);
    EXPECT_EQ(view.overall_value, own.overall_value);
    EXPECT_EQ(view.talent_value, own.talent_value);

    // A coach who favours prospects counts a 22-year-old 25 % higher.
    coach.favor_veterans_to_prospects = 25;
    player.age = 22;
    player.compute_values(&coach, &view, false, false);
    // 947 x 1.25 = 1183.75 rounds to 1184. The preference scales only the ratings share and not
    // the cached 11, and the offensive value does not change with it.
    EXPECT_EQ(view.overall_value, 11 + 1184);  // round(947 x 1.25) plus the cached part
    EXPECT_EQ(view.offensive_value, own.offensive_value);
}

TEST(PlayerValues, ValuesStayInsideTheScale) {
    struct CASE {
        bool pitcher;
        uint8_t rating;
        int16_t power;
        uint8_t speed;
        int16_t age;
    } cases[] = {
        {false, 250, 350, 250, 18}, {false, 1, 1, 1, 40}, {false, 250, 350, 250, 45},
        {true, 250, 0, 0, 18},      {true, 1, 0, 0, 40},  {true, 250, 0, 0, 45},
    };
    for (const CASE& c : cases) {
        PLAYER player;
        if (c.pitcher) {
            make_pitcher(player, c.rating, 250, 20);
            player.ratings.true_ratings.pitching_ratings_misc.hold = 250;
        } else {
            make_hitter(player, c.rating, c.power, c.rating, c.speed);
            player.ratings.true_ratings.fielding_ratings = {250, 250, 250, 250, 250, 250, 250, 250, 250};
        }
        // Set after the maker functions, which both put the age at 27.
        player.age = c.age;
        // The starter flag is on so that pitchers also get the stamina and era bonuses, which push
        // their values further towards the upper limit.
        player.compute_values(nullptr, nullptr, false, true);
        for (const int32_t value : all_values(player.values)) {
            EXPECT_GE(value, 0) << c.pitcher << " " << int(c.rating);
            EXPECT_LE(value, PLAYER_VALUE_MAX) << c.pitcher << " " << int(c.rating);
        }
    }
}
