// The player's values: the 0..2500 numbers behind every computer decision, from his ratings and his
// statistics.
//
// PLAYER::compute_values (declared in player.h) fills a PLAYER_VALUES block:
// without an evaluator the player's own, with a COACH that coach's personal
// view shaped by his preferences. It turns the rating blocks into expected
// season lines (model/expected_stats.h), adds fielding, running and the
// pitchers' role terms, and blends the first value of each kind with the
// player's recent statistics (model/stats_value.h). The statistical parts
// and the season performance of the block survive a recomputation.
#pragma once

#include <cstdint>

#include "model/player/rating_sets.h"

// Upper end of every value.
constexpr int32_t PLAYER_VALUE_MAX = 2500;

// Stolen bases and times caught over a season from the speed and stealing
// ratings.
struct STEAL_ESTIMATE {
    int32_t steals = 0;
    int32_t caught = 0;
};
STEAL_ESTIMATE estimate_steals(int32_t speed, int32_t stealing);

// The defence term of a non-pitcher from his fielding ratings: the best of
// the infield, catcher and outfield mixes, scaled.
int32_t compute_defense_value(const FIELDING_RATINGS& fielding);

// A pitcher's value from the era of his expected line: 2400 below an era of 1,
// falling to 1100 at 5 and by 100 per run beyond; never below 0.
int32_t pitching_value_from_era(double era);

// The career value: the talent value moved toward what is left of the
// career at the age (young players gain, old ones lose; years count
// 1 / young_years and 1 / old_years of the value), averaged with the overall
// value, inside 0..2500.
int32_t compute_career_value(int32_t talent_value, int32_t overall_value, int32_t age, double young_years,
                             double old_years);
