// The statistical part of a player's values and his season performance.
//
// The world's evaluation weights split a value between the ratings and the
// statistics of the current and the two previous seasons. The PLAYER members
// (declared in player.h) work on the player's own value block:
//   - compute_stats_value(value, force, batting_slot): the rating-based value
//     blended with the cached statistical part (the stats_value slot with
//     batting_slot set, stats_value_pitching otherwise); recomputes the part
//     when forced or not ready;
//   - rerate_stats_values(): both statistical parts made again, as the two
//     forced compute_stats_value calls (the batting slot first) make them;
//   - compute_season_performance(year, level): how far a hitter's OPS stood
//     above or below his league's in the season (-25..25; level 0 any,
//     pitchers 0);
//   - get_current_season_performance, update_season_performance.
// The league facts a computation needs are field reads of the league; the
// weights are normalised once and written back, so later players of a daily
// pass find them at 100 and skip the step.
#pragma once

#include <cstdint>

class BATTING_STATS;
class LEAGUE;

// Par values by league level 1..7 (index 0 unused) for a season whose league
// cannot be found.
constexpr int32_t STATS_VALUE_DEFAULT_PAR[8] = {0, 1300, 1100, 900, 750, 600, 500, 1000};

// The season year and playing time against which a player's statistics are
// valued.
struct STATS_VALUE_SEASON {
    int32_t base_year = 0;           // the current season (the one before in spring)
    int32_t required_pa = 500;       // plate appearances of a full season
    int32_t required_innings = 150;  // innings of a full season
};

// From the league (null: the world's current year, 500 and 150).
STATS_VALUE_SEASON get_stats_value_season(const LEAGUE* league, int32_t world_year);

// The four weights scaled to a sum of 100 when they do not total 100; all
// zero become 40, 15, 5, 40.
void normalise_stats_weights(uint8_t (&weights)[4]);

// A run value for a batting total without a stored VORP.
double batting_runs_estimate(const BATTING_STATS& total);

// Season performance points of one season: (obp + slg - league OPS) x 75,
// inside -25..25.
double season_performance_points(double obp, double slg, double league_ops);

// c moved 3 points toward 0 (|c| <= 3 gives 0).
double shrink_season_performance(double c);
