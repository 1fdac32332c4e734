// Texts of statistics splits, league levels and statistics column sets.
//
// Each function returns the next string of its own ring of 3; a text stays
// valid until three further calls of the same function.
#pragma once

#include <cstdint>

#include "mytools/enum_codes.h"
#include "zirk/zirk_string.h"

// STATS_SPLIT 2..72: "Versus Left" ... "Batting 9th"; any other value (1 too)
// gives "Overall".
const ZIRK_STRING& get_stats_split_string(int32_t split);

// LEAGUE_LEVEL: "Major League Level" / "ML" ... "High School" / "HS"; any
// other value gives "All Levels" / "All".
const ZIRK_STRING& get_league_level_string(int32_t level, bool long_form);

// STATS_SET: "Basic", "Expanded", "Expanded 2", "Opponent"; any other value
// gives "#ERROR - No text found for set!".
const ZIRK_STRING& get_stats_set_string(int32_t set);
