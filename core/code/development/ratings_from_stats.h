// A historical league re-rates its players from their real statistics: the league's reference line of the
// rated season, then each player's pitcher role and stamina, potential, current ratings and rookie fielding.
#pragma once

#include <cstdint>
#include <vector>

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

// The players of the league the pass rates: every active player whose league or last league is the league,
// or else whose organisation plays in it, in the order of the active players.
std::vector<PLAYER*> league_players_for_ratings(DATABASE& database, const LEAGUE& league);

// The pass for the rated season season_year + 1 over the players given (all league players when null).
// The league's reference totals always come from all league players. The caller lets the clubs' computer
// managers sort their rosters afterwards.
void recalculate_ratings_from_stats(DATABASE& database, LEAGUE& league, const std::vector<PLAYER*>* players);
