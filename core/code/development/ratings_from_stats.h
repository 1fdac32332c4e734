// A historical league re-rates its players from their real statistics: the league's reference line of the
// rated season, then each player's pitcher role and stamina, potential, current ratings and rookie fielding.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class BASIC_BATTING_STATS;
class DATABASE;
class LEAGUE;
class PITCHING_STATS;
class PLAYER;

// The pitcher role (11 starter or swingman, 12 reliever, 13 closer) and stamina that a pitching total gives,
// a starter needing sample starts (a swingman half of them with a third of his games started).
struct PITCHER_ROLE_STAMINA {
    int32_t role = 12;
    int32_t stamina = 1;
};
PITCHER_ROLE_STAMINA pitcher_role_from_totals(const PITCHING_STATS& total, int32_t sample);

// The caught stealing of a season line that has none, from its runs per time on base and its steals.
int32_t caught_stealing_estimate(const BASIC_BATTING_STATS& line);
// The speed of an attempt rate (steal attempts per 140 times on first), drawn inside the rate's band.
int32_t speed_for_attempt_rate(double rate);
// The injury proneness of a season's games (a pitcher's by his games and starts against the schedule and the
// rotation); -1 when the league has no games or rotation to measure against and the drawn one stays.
int32_t proneness_from_games(bool pitcher, int32_t games, int32_t starts, int32_t scheduled, int32_t rotation);

// The players of the league the pass rates: every active player whose league or last league is the league,
// or else whose organisation plays in it, in the order of the active players.
std::vector<PLAYER*> league_players_for_ratings(DATABASE& database, const LEAGUE& league);

// The computer's roster routine of every club of the database in a mode (the day driver's
// run_roster_management_for_all_teams), which the caller that owns the database hands to the pass.
using ROSTER_ROUTINE = std::function<void(int32_t mode)>;

// The pass for the rated season season_year + 1 over the players given (all league players when null).
// The league's reference totals always come from all league players. Last, every club's computer manager
// sorts its roster by the new ratings: the roster routine in its daily mode.
void recalculate_ratings_from_stats(DATABASE& database, LEAGUE& league, const std::vector<PLAYER*>* players,
                                    const ROSTER_ROUTINE& manage_rosters);
