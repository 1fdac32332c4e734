// The league's average ratings: the best players of each position group, as many as its teams field, and
// their averages and value lists.
//
// Position groups 0..13: a fielder's position 2..9, a designated hitter as 3,
// a pitcher's role 11..13, a reliever who can start (starter grade above 2)
// as 11. Each group takes T/3 + T*k players of the league's T teams (k the
// rotation size for starters, 5 for middle relievers, else 1), best overall
// value first. The pass writes the league's avg_rating_* fields,
// position_rating_levels (row 0 the average overall value, row 1 the average
// ratings value, rows 2 and 3 the average potential) and rebuilds
// rating_values and potential_values (group 10 also stands for every hitter,
// group 1 for every pitcher, with his pitching values). An average whose
// count is 0 keeps its old value.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/ptrarray.h"

class LEAGUE;
class PLAYER;

// Recomputes a candidate's values before he is ranked; null leaves them.
using RECOMPUTE_PLAYER_VALUES = void (*)(PLAYER& player);

// The pass over the given players (PLAYER*, not owned) of whom those not
// retired and tied to the league (draft league, league or last league) are
// candidates; team_count is the league's number of teams and today the
// world's date (for the ages).
void compute_league_average_ratings(LEAGUE& league, const PTRARRAY& players, int32_t team_count,
                                    const CALENDAR_DATE& today,
                                    RECOMPUTE_PLAYER_VALUES recompute_values = nullptr);

// The league's number of teams among the given teams (TEAM*, not owned): those
// it holds, not the removed ones that keep its id with their inactive flag.
int32_t count_league_teams(const LEAGUE& league, const PTRARRAY& teams);

// The same over the game database's players, its teams of the league and the
// world's date; nothing without a game database.
void compute_league_average_ratings(LEAGUE& league, RECOMPUTE_PLAYER_VALUES recompute_values = nullptr);
