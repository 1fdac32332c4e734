// Texts of positions, line-up places, pitcher roles, hitter types, pitches and pitch velocity.
//
// The text functions return the next string of their own ring (5 for
// get_position_string and get_velocity_band_string, 3 for the others); a
// text stays valid until that many further calls of the same function.
#pragma once

#include <cstdint>

#include "mytools/enum_codes.h"
#include "zirk/zirk_string.h"

// POSITION. Short: "P" ... "DH", "SP", "MR", "CL" (0 and 14 give "-").
// Long: "Pitcher" ... "Closer", 14 "All Batters"; 0 gives "----", or
// "All Players" with zero_as_all. Default "-".
const ZIRK_STRING& get_position_string(int32_t position, bool long_form, bool zero_as_all);

// The position as a noun: "First Baseman" / "First Basemen", or entirely in
// lower case unless capitalised; default empty (also for 0).
const ZIRK_STRING& get_position_name_string(int32_t position, bool capitalised, bool plural);

// LINEUP_POSITION: "P" ... "DH", "PH", "PR"; default "-".
const ZIRK_STRING& get_lineup_position_code(int32_t position);
// Appends the same code (or "-") to the shared scratch text of the number texts.
void append_lineup_position_code(int32_t position);

// PITCHER_ROLE: "Starter" / "SP", "Reliever" / "MR", "Closer" / "CL"; default "-".
const ZIRK_STRING& get_pitcher_role_string(int32_t role, bool long_form);

// HITTER_TYPE: "Normal", "Spray Hitter", "Pull Hitter"; default "-".
const ZIRK_STRING& get_hitter_type_string(int32_t type);

// PITCH_TYPE: "Fastball" ... "Knuckle Curve", entirely in lower case unless
// capitalised; default "-".
const ZIRK_STRING& get_pitch_name_string(int32_t pitch, bool capitalised);

// A velocity band: 0 "-", 1 "75-80" ... 19 "99-101"; 20 and any value
// outside 0..19 "101+".
const ZIRK_STRING& get_velocity_band_string(int32_t band);
// The top speed of a band in miles per hour: 0 gives 75, 20 and any value
// outside 0..19 give 102.
int32_t velocity_band_to_mph(int32_t band);
// The band text followed by " Mph" (it takes the band's ring string); band 0
// gives a fixed "-".
const ZIRK_STRING& get_velocity_string(int32_t band);
