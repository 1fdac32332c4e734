// The factors that move expected statistics between a league level and the major-league scale.
#pragma once

#include <cstdint>

struct LEVEL_STAT_FACTORS {
    double avg = 1.0;
    double hr = 1.0;
    double xbh = 1.0;  // doubles and triples
    double bb = 1.0;
    double k = 1.0;
    double hbp = 1.0;
};

// The factors of a league level (1 major league .. 10 high school); every level without factors of its own
// (1, 7, 8 and any unknown one) gets 1.0 throughout.
void get_level_stat_factors(int32_t level, LEVEL_STAT_FACTORS& factors);
