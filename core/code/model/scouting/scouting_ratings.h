// SCOUTED_RATINGS: one copy of every rating a scouting report carries, in the layout of a player's rating
// blocks.
//
// A report copies these members from the player's true block, changes most of
// them by its error and writes them into the player's displayed block. The
// displayed block's ground_fly and hold are not carried: they come from the
// true block. Ratings run from 1 upward (0 = none, for a pitch: not thrown);
// power is 16-bit, velocity and stamina are held as 32-bit numbers here.
#pragma once

#include <cstdint>

// Index of the split blocks of batting and pitching.
enum SCOUTED_SPLIT : uint8_t {
    SCOUTED_SPLIT_OVERALL = 0,
    SCOUTED_SPLIT_VS_RIGHT = 1,  // against right-handed opponents
    SCOUTED_SPLIT_VS_LEFT = 2,   // against left-handed opponents
    SCOUTED_SPLIT_TALENT = 3,    // potential
    SCOUTED_SPLIT_COUNT = 4,
};

// Number of pitch kinds; index = pitch type code - 1 (fastball .. knucklecurve).
constexpr int32_t SCOUTED_PITCH_COUNT = 12;

struct SCOUTED_BATTING {
    uint8_t contact = 0;
    uint8_t gap = 0;
    uint8_t eye = 0;
    uint8_t strikeouts = 0;  // avoiding strikeouts
    uint8_t hp = 0;          // getting hit by pitches
    uint8_t babip = 0;
    int16_t power = 0;

    bool operator==(const SCOUTED_BATTING& other) const = default;
};

struct SCOUTED_PITCHING {
    uint8_t stuff = 0;
    uint8_t control = 0;
    uint8_t movement = 0;
    uint8_t balk = 0;
    uint8_t hp = 0;
    uint8_t wild_pitch = 0;

    bool operator==(const SCOUTED_PITCHING& other) const = default;
};

struct SCOUTED_RATINGS {
    SCOUTED_BATTING batting[SCOUTED_SPLIT_COUNT];  // by SCOUTED_SPLIT
    uint8_t bunt = 0;
    uint8_t bunt_for_hit = 0;
    uint8_t hitter_type = 0;
    uint8_t groundball_pct = 0;
    SCOUTED_PITCHING pitching[SCOUTED_SPLIT_COUNT];  // by SCOUTED_SPLIT
    uint8_t pitches[SCOUTED_PITCH_COUNT] = {};
    uint8_t pitch_talents[SCOUTED_PITCH_COUNT] = {};
    int32_t velocity = 0;
    int32_t stamina = 0;
    uint8_t infield_range = 0;
    uint8_t infield_arm = 0;
    uint8_t turn_doubleplay = 0;
    uint8_t outfield_range = 0;
    uint8_t outfield_arm = 0;
    uint8_t catcher_arm = 0;
    uint8_t catcher_ability = 0;
    uint8_t infield_error = 0;
    uint8_t outfield_error = 0;
    uint8_t speed = 0;
    uint8_t stealing = 0;
    uint8_t baserunning = 0;

    bool operator==(const SCOUTED_RATINGS& other) const = default;
};
