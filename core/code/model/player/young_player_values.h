// The values that rank young players: talent raised by the season's performances at the professional levels.
#pragma once

#include <cstdint>

class PTRARRAY;

// For every player of the list (PLAYER*): sort_key_a his value as a young player, the
// talent value (pitching_value_talent for codes 12 and above) times 1 + the
// summed season performances of the year at levels 6..1 / 100, a pitcher's
// times 1.03 and, below starter grade 3, 1.05 more; sort_key_b his main
// level of the year. Players aged 26 or more or with a major-league service
// year leave the list; the rest are sorted best first.
void compute_prospect_values(int32_t year, PTRARRAY& players, int32_t position_code);
