// The league totals of a season from the statistics its players compiled.
#pragma once

#include <cstdint>

class LEAGUE;
class PTRARRAY;

// Sums the season batting lines of the league's season_year over the players (PLAYER*, not owned) into the
// league totals: at bats, hits, doubles, triples, home runs, walks, hit batsmen, strikeouts, their plate
// appearances and the BABIP. A season without at bats leaves the totals as they are; false then.
bool compute_league_totals(LEAGUE& league, const PTRARRAY& players);
