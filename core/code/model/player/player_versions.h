// The versions of the player record (players.dat and retired.dat), each named by what it added; the
// current one is PLAYER_RECORD_VERSION (model/world/stored_forms.h).
#pragma once

#include <cstdint>

enum PLAYER_VERSION : int32_t {
    PLAYER_NEUTRALIZED_LINES_VERSION = 3,        // the neutralized statistics lines
    PLAYER_RETIRED_RATINGS_VERSION = 4,          // retired players keep their strategy and ratings
    PLAYER_SPLIT_RATIOS_VERSION = 5,             // the split ratios
    PLAYER_PITCHING_STATS_VALUE_VERSION = 6,     // the pitching statistical value
    PLAYER_ARBITRATION_VERSION = 7,              // the arbitration demand and offer
    PLAYER_PITCH_RATINGS_VERSION = 8,            // the pitch ratings out of the pitching extras
    PLAYER_INITIAL_PITCHES_VERSION = 9,          // the initial pitch talents
    PLAYER_PERSONAL_NUMBER_C_VERSION = 10,       // a third personal number
    PLAYER_CUTTER_VERSION = 11,                  // the cutter in every pitch set
    PLAYER_INJURY_SETBACKS_VERSION = 12,         // injury setbacks and length
    PLAYER_CAREER_EXTRA_VERSION = 13,            // a career value
    PLAYER_RELIEF_VALUE_VERSION = 14,            // the relief values
    PLAYER_PITCHING_RATINGS_VALUE_VERSION = 15,  // the pitching ratings value
    PLAYER_EXTRA_VERSION = 16,                   // the five extra bytes hold player_extra
    PLAYER_BONUS_OFFERS_VERSION = 17,            // the signing-bonus offers
    PLAYER_UNSIGNED_PICK_VERSION = 18,           // unsigned draft picks and their offers
    PLAYER_REFUSED_TO_SIGN_VERSION = 19,         // refused to sign, the injury text
    PLAYER_ROSTER_EXTRA_C_VERSION = 20,          // a roster value
    PLAYER_PROJECTED_ROUND_VERSION = 21,         // the projected draft round
    PLAYER_HALL_OF_FAME_EXTRA_VERSION = 22,      // a Hall of Fame value
    PLAYER_PROJECTION_VERSION = 23,              // the projection id
    PLAYER_WAIVER_CLAIM_VERSION = 24,            // the waiver claim flag
    PLAYER_SCHOOL_VERSION = 25,                  // the school
    PLAYER_POSITION_CONVERTED_VERSION = 26,      // the position conversion
    PLAYER_REAL_FIELDING_VERSION = 27,           // the real fielding factors
    PLAYER_WAIVERS_CLEARED_VERSION = 28,         // waivers cleared
    PLAYER_DAY_STATE_VERSION = 29,               // the pending stamina and velocity, the day's marks
    PLAYER_SECONDARY_SPOT_VERSION = 30,          // the 40-man place a major-league arrival needs
};

// Records of versions 3 to 8 keep their overall ratings as stored; the others
// have them blended from the split ratings after reading.
constexpr bool player_version_keeps_overall_ratings(int32_t version) {
    return version >= PLAYER_NEUTRALIZED_LINES_VERSION && version < PLAYER_INITIAL_PITCHES_VERSION;
}
