// A player's summed season statistics as rates per 550 at-bats, the form the rating conversions of
// expected_stats.h read. A small sample is filled up with a scaled, weakened copy of the league's batting
// line, so that a few at-bats or innings give a mix of the player's line and a below-average one.
#pragma once

#include <cstdint>

#include "model/player/expected_stats.h"

class BATTING_STATS;
class PITCHING_STATS;

// How a small sample is filled up.
enum RATES_FILL : int32_t { RATES_FILL_NONE = 0, RATES_FILL_ADJUST = 1, RATES_FILL_WEAKEN = 2 };

// The batting line of a player's summed lines per 550 at-bats: up to target at-bats come from the league
// line (scaled to 550 at-bats), weakened by the fill mode and, for a pitcher, to 60 %. babip is left to the
// caller. A pitcher's weakened fill draws its home runs (0 or 1) from the game's generator.
void compute_batting_rates(int32_t target, const BATTING_STATS& player_line, int32_t mode, bool pitcher,
                           BATTING_STATS league_line, batting_line& out);

// The projected batting rates as the ratings read them: doubles and home runs 0.9 and hits 0.98 of theirs,
// the average from the hits, 550 at-bats for none, and the BABIP of the balls in play (0 without any).
void adjust_batting_rates_for_ratings(batting_line& line);

// What batters did against a pitcher per 550 at-bats against: home runs, walks, strikeouts (at least 10)
// and hit batsmen; the rest of out is left as it was. A position player's fill is twice as hittable.
void compute_pitching_rates(const PITCHING_STATS& player_line, BATTING_STATS league_line, pitching_line& out,
                            bool non_pitcher, int32_t target, int32_t mode);

// The fill mode and target for a player's line by the import thresholds.
struct RATES_FILL_CHOICE {
    int32_t mode = RATES_FILL_NONE;
    int32_t target = 550;
};
// Batting: below weaken_ab (half of it for a pitcher's current ratings) weaken towards 3 x weaken_ab, below
// adjust_ab (half for a pitcher) adjust towards adjust_ab.
RATES_FILL_CHOICE batting_rates_fill(int32_t at_bats, int32_t adjust_ab, int32_t weaken_ab, bool halve_for_pitcher);
// Pitching by whole innings: a starter's thresholds are four times larger and his targets 20 and 32 times the
// innings, every other pitcher's 5 and 8 times.
RATES_FILL_CHOICE pitching_rates_fill(int32_t innings, int32_t adjust_ip, int32_t weaken_ip, bool starter);
