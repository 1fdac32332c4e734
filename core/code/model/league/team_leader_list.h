// A team's leaders of one statistic in the current season of its league: its players with a line for the
// team, their season totals for the team summed into their scratch totals, the rate statistics kept to the
// players with the playing time the team's games played ask for.
#pragma once

#include <cstdint>
#include <vector>

class PTRARRAY;
class TEAM;

// Batting codes: kind 1 rookies, 2 every batter without the qualifier; pitching: kind 1 relievers (fewer
// starts than half their games, a third of the innings), 2 rookies, 3 every pitcher without the qualifier;
// fielding: the position's totals (0 every position), kind 1 rookies, 2 without the qualifier. Qualified
// batters have round(3.1 x G) plate appearances, pitchers round(G) whole innings, fielders round(0.5 x G)
// games (0.15 at pitcher), G the team's games played. Sorted by the code's figure in its direction, equal
// figures by name; figures (when given) receives each player's figure. The players' scratch totals are
// overwritten.
void build_team_leader_list(const TEAM& team, PTRARRAY& list, int32_t code, int32_t position, int32_t kind,
                            std::vector<double>* figures = nullptr);
