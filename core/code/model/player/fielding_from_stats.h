// A player's true fielding ratings and fielding experience from what he did in the field: his fielding
// lines by position and his per-season fielding factors, against the league's fielding percentages.
#pragma once

#include <cstdint>

class FIELDING_STATS;
class PLAYER;

// span 0 the season year, 1 the three seasons around it, 2 the whole career; neutralized reads the second
// set of lines. league_percentages holds the league's fielding totals by position 0..10; a zero percentage
// of positions 1..9 is replaced in it by the position's usual one. A player without fielding games (and no
// later season than year) keeps his ratings.
void compute_fielding_ratings_from_stats(PLAYER& player, int32_t year, int32_t span, bool neutralized,
                                         FIELDING_STATS* league_percentages);
