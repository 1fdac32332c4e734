// The computer's defensive alignment of a lineup's fielders (team_lineups.cpp's depth-chart builder).
#pragma once

#include <cstdint>

// The most places an alignment arranges (positions 3..10).
constexpr int32_t ALIGNMENT_MAX_PLACES = 8;

struct DEFENSIVE_ALIGNMENT {
    bool found = false;                          // an arrangement with a positive sum
    int32_t position_of[ALIGNMENT_MAX_PLACES] = {};  // each place's position index, when found
};

// Every place 0..places-1 gets a position index 0..places-1, each index once, a place only one whose
// score is not negative (-1: not allowed); the arrangement is the one with the largest sum of scores and,
// of those with that sum, the first when place 0's index varies slowest and each place's counts up. Found
// only when that sum is positive. The answers to the tables asked lately are kept: a table asked again gets
// its answer without the search.
DEFENSIVE_ALIGNMENT best_defensive_alignment(const int32_t (&score)[ALIGNMENT_MAX_PLACES][ALIGNMENT_MAX_PLACES],
                                             int32_t places);
