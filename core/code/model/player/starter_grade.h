// The scale a pitcher's starter grade is measured with.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;

// What a pitcher's starter grade measures his pitches against in one league: the league the grade is
// asked for, the world's top league and the bar a good pitch must reach there. The same for every pitcher
// of the league until its averages change, so a game finds it once for all its pitchers.
struct STARTER_GRADE_SCALE {
    const LEAGUE* top = nullptr;
    const LEAGUE* reference = nullptr;  // no league to measure against: every grade above the stamina's is 1
    int32_t bar = 0;
};

// The scale of the league `league_id` (0 or an unknown id: the top league); with `use_potential`, always
// the top league's.
STARTER_GRADE_SCALE starter_grade_scale(int32_t league_id, bool use_potential);

// What a starter grade reads of its scale besides the player's ratings: the same numbers give every
// pitcher the grade they gave him.
struct STARTER_GRADE_MEASURE {
    bool measured = false;  // a league to measure against
    int32_t bar = 0;
    int32_t level = 0;  // the measuring league's
    int32_t avg_control = 0;
    int32_t avg_movement = 0;
    int32_t top_avg_stuff = 0;
    bool operator==(const STARTER_GRADE_MEASURE&) const = default;
};

STARTER_GRADE_MEASURE starter_grade_measure(const STARTER_GRADE_SCALE& scale);

// The player's starter grade 0..4 measured with the scale (PLAYER::get_starter_grade finds the scale
// itself).
int32_t starter_grade(const PLAYER& player, const STARTER_GRADE_SCALE& scale, bool use_potential);
int32_t starter_grade(const PLAYER& player, const STARTER_GRADE_MEASURE& measure, bool use_potential);
