// The level factors of expected statistics.
#include "reports/exchange/level_stat_factors.h"

// Assigns one fixed row of six factors by league level, in the order the struct declares its
// fields, so reordering those fields would shift the numbers. Level 5, for example, gets 0.30 for
// hr.
void get_level_stat_factors(int32_t level, LEVEL_STAT_FACTORS& factors) {
    switch (level) {
    case 2: factors = {0.75, 0.65, 0.70, 0.75, 0.80, 0.85}; break;
    case 3: factors = {0.70, 0.55, 0.60, 0.70, 0.70, 0.80}; break;
    case 4: factors = {0.60, 0.45, 0.55, 0.60, 0.60, 0.70}; break;
    case 5: factors = {0.55, 0.30, 0.40, 0.50, 0.55, 0.70}; break;
    case 6: factors = {0.50, 0.25, 0.30, 0.30, 0.40, 0.70}; break;
    case 9: factors = {0.45, 0.25, 0.30, 0.30, 0.35, 0.60}; break;
    case 10: factors = {0.35, 0.20, 0.30, 0.25, 0.30, 0.60}; break;
    default: factors = LEVEL_STAT_FACTORS{}; break;
    }
}
