// Texts of the coded values of people: handedness, personality, popularity and staff jobs.
//
// Each function returns the next string of its own ring of 3; a text stays
// valid until three further calls of the same function.
#pragma once

#include <cstdint>

#include "mytools/enum_codes.h"
#include "zirk/zirk_string.h"

// HANDEDNESS: "Right", "Left", "Switch" / "R", "L", "S"; default "-".
const ZIRK_STRING& get_handedness_string(int32_t code, bool long_form);
// The short form alone; default "-".
const ZIRK_STRING& get_handedness_code(int32_t code);
// Label of a handedness split: "RHP" / "LHP" for pitchers, else "RHB" / "LHB".
const char* get_opponent_hand_string(bool right, bool pitchers);

// COACH_OCCUPATION: "Manager" / "MA" ...; default "-".
const ZIRK_STRING& get_coach_role_string(int32_t occupation, bool long_form);
// STAFF_SLOT: "General Manager" ... "Owner" (slots 7 to 11 "Scout"); default "-".
const ZIRK_STRING& get_staff_position_string(int32_t slot);
// SCOUTING_FOCUS: "Highly Favor Ability" ... "Highly Favor Tools"; default "-".
const ZIRK_STRING& get_scouting_focus_string(int32_t focus);
// A coach rating in steps of 20: "Unknown" ... "LEGENDARY" (180 and above);
// default empty (ratings of -20 and below).
const ZIRK_STRING& get_coach_ability_string(int32_t rating);
// General-manager experience 0..10: "Greenhorn" ... "Living Legend"; default empty.
const ZIRK_STRING& get_gm_experience_string(int32_t level);

// A personality value 0..255 in steps of 40: "Very Low" ... "Very High"; default "-".
const ZIRK_STRING& get_personality_level_string(int32_t value);
// The same text under the name the player lists use.
inline const ZIRK_STRING& get_personality_string(int32_t value) { return get_personality_level_string(value); }
// Popularity 0..7: "Unknown" ... "Extremely Popular", 7 "Disliked"; default " ".
const ZIRK_STRING& get_popularity_string(int32_t popularity);
// SIGNING_DIFFICULTY: "Extremely Hard" ... "Very Easy"; default empty.
const ZIRK_STRING& get_difficulty_string(int32_t difficulty);
