// Shared filters and lookups of the player's statistics queries (their own helpers, not for other modules).
#pragma once

#include <cstdint>

#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"

class LEAGUE;
class PLAYER;
class TEAM;

namespace stats_support {

// An id, level or year filter: 0 takes everything.
inline bool matches(int32_t filter, int32_t value) { return filter == 0 || filter == value; }
// A split filter: 0 takes everything, 1 also lines of split 0.
inline bool split_matches(int32_t filter, int32_t split) {
    return filter == 0 || filter == split || (filter == 1 && split == 0);
}
// Innings with the outs as true thirds.
inline double innings(int32_t ip, int32_t ipf) { return ip + ipf / 3.0; }

// The league's season year in the game database; 0 without one.
int32_t season_year(int32_t league_id);
// The team exists and, unless sub_league is -1, is in that sub-league.
bool team_in_sub_league(int32_t team_id, int32_t sub_league);
// A retired player whose lists are not in memory has them paged in.
void load_lists(PLAYER& player);

// Adding a line into a total of its kind.
inline void add_line(BATTING_STATS& total, const BASIC_BATTING_STATS& line) {
    total.accumulate_basic_batting(line);
}
inline void add_line(PITCHING_STATS& total, const BASIC_PITCHING_STATS& line) {
    total.accumulate_basic_pitching(line);
}
inline void add_line(FIELDING_STATS& total, const BASIC_FIELDING_STATS& line) {
    total.add_basic_fielding_stats(line);
}

}  // namespace stats_support
