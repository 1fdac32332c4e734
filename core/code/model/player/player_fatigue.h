// How tired a player is: the fatigue state of a pitcher or position player and the status codes the
// player lists show.
//
// The operations are PLAYER members (declared in model/player/player.h,
// defined in player_fatigue.cpp with the daily upkeep in
// player_daily_upkeep.cpp).
#pragma once

#include <cstdint>

// A player's readiness today; filled by PLAYER::get_fatigue_state.
struct FATIGUE_STATE {
    int32_t pitches_left = 50;  // pitches the pitcher can still throw today
    double readiness = 100.0;   // percent of full strength, 0..100
    int32_t max_pitches = 0;    // his full load today (pitches_left at full rest)
    bool tired = false;
};

// The status code the player lists show (PLAYER::status_code), in the
// order the codes are tested.
enum PLAYER_LIST_STATUS : int16_t {
    LIST_STATUS_NONE = 0,
    LIST_STATUS_HOT = 1,
    LIST_STATUS_COLD = 2,
    LIST_STATUS_TIRED = 3,       // readiness below 80
    LIST_STATUS_VERY_TIRED = 4,  // readiness below 40
    LIST_STATUS_INJURED = 5,     // not day-to-day
    LIST_STATUS_DAY_TO_DAY = 6,
    LIST_STATUS_EXTRA_MARK = 7,  // status_extra above 0
};
