// What the development steps share: the orders in which they walk the pitches.
#pragma once

#include <cstdint>

// Pitch array indices (kind code - 1).
constexpr int32_t PITCH_INDEX_FASTBALL = 0;
constexpr int32_t PITCH_INDEX_SLIDER = 1;
constexpr int32_t PITCH_INDEX_CURVEBALL = 2;
constexpr int32_t PITCH_INDEX_SCREWBALL = 3;
constexpr int32_t PITCH_INDEX_FORKBALL = 4;
constexpr int32_t PITCH_INDEX_CHANGEUP = 5;
constexpr int32_t PITCH_INDEX_SINKER = 6;
constexpr int32_t PITCH_INDEX_SPLITTER = 7;
constexpr int32_t PITCH_INDEX_KNUCKLEBALL = 8;
constexpr int32_t PITCH_INDEX_CUTTER = 9;
constexpr int32_t PITCH_INDEX_CIRCLE_CHANGE = 10;
constexpr int32_t PITCH_INDEX_KNUCKLE_CURVE = 11;

// Growth, prime, aging and talent changes walk the pitches in this order.
constexpr int32_t DEVELOPMENT_PITCH_ORDER[12] = {
    PITCH_INDEX_FASTBALL, PITCH_INDEX_SLIDER,        PITCH_INDEX_CURVEBALL,     PITCH_INDEX_CHANGEUP,
    PITCH_INDEX_SINKER,   PITCH_INDEX_SPLITTER,      PITCH_INDEX_CUTTER,        PITCH_INDEX_SCREWBALL,
    PITCH_INDEX_FORKBALL, PITCH_INDEX_CIRCLE_CHANGE, PITCH_INDEX_KNUCKLE_CURVE, PITCH_INDEX_KNUCKLEBALL,
};

// The talent drift walks forkball before screwball.
constexpr int32_t DRIFT_PITCH_ORDER[12] = {
    PITCH_INDEX_FASTBALL,  PITCH_INDEX_SLIDER,        PITCH_INDEX_CURVEBALL,     PITCH_INDEX_CHANGEUP,
    PITCH_INDEX_SINKER,    PITCH_INDEX_SPLITTER,      PITCH_INDEX_CUTTER,        PITCH_INDEX_FORKBALL,
    PITCH_INDEX_SCREWBALL, PITCH_INDEX_CIRCLE_CHANGE, PITCH_INDEX_KNUCKLE_CURVE, PITCH_INDEX_KNUCKLEBALL,
};

// The progress threshold T of batting growth (the world's "Batter Dev.
// Speed" x 570, half again at 22 and below), and the avoid-strikeouts one.
int32_t batting_growth_threshold(double speed, int32_t age);
int32_t strikeout_growth_threshold(int32_t t, int32_t age);
// An aging step s grown by the years past the decline age (k years add one s).
int32_t aged_step(int32_t s, int32_t years_past_decline, int32_t k);

// The changeup and the circle change develop by their own rules.
inline bool is_change_pitch(int32_t index) {
    return index == PITCH_INDEX_CHANGEUP || index == PITCH_INDEX_CIRCLE_CHANGE;
}
