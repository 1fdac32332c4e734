// A team's leaders in a statistic: the best players of one season for the team, the best single seasons
// ever played for it, and the best careers with it.
//
// The statistic is named by the stat type codes of the leader lists (batting 501-537, pitching 601-669,
// fielding 701-720, model/league/league_stat_codes.h). Rate statistics need a minimum of playing time;
// lists are sorted by the code's figure, lowest first for the codes where lower is better, equal figures
// keeping the database's order (and a player's lines their order). A code without a figure (523, for
// one) leaves the players in the order examined.
//
// While the player involvement caches exist (model/player/player_involvement.h) the team's list of
// (player, year) pairs picks the players to examine; otherwise every player of the world is scanned.
// The answers are the same either way. The players' scratch totals are overwritten.
#pragma once

#include <cstdint>
#include <vector>

class PTRARRAY;
class TEAM;

// One single season of a player in a leader list.
struct PLAYER_SEASON_LEADER {
    int32_t player_id = 0;
    int32_t year = 0;
    uint8_t sub_league_id = 255;  // 255: every sub-league
    double amount = 0.0;          // the statistic's figure of that season; 0 for a code without one
};
// By amount: the flag set puts the smallest first, clear the largest; no tie-break.
int16_t compare_league_leaders_by_amount(const PLAYER_SEASON_LEADER* a, const PLAYER_SEASON_LEADER* b, int32_t flag);

// The team's leaders of one season (year 0: its league's current season, examining only players who are
// not retired, with the team's games played as the season's length). position 0 means any; kind:
// batting 1 rookies, 2 everybody without the playing-time minimum; pitching 1 relievers (fewer starts
// than half their games) with a third of the innings minimum, 2 rookies, 3 everybody without minimum;
// fielding 1 rookies, 2 everybody without minimum; any other kind everybody with the minimum. The list
// (emptied first) holds the players, not owned; figures (when given) their figures in the same order.
void build_team_leader_list(TEAM& team, PTRARRAY& list, int32_t code, int32_t position, int32_t kind,
                            int32_t year, std::vector<double>* figures = nullptr);

// The playing time a player needs for the rate categories of the team's lists: plate appearances and
// innings of one season with the team and of a career with it.
struct TEAM_LEADER_MINIMUMS {
    int32_t season_plate_appearances = 0;
    int32_t career_plate_appearances = 0;
    int32_t season_innings = 0;
    int32_t career_innings = 0;
};
TEAM_LEADER_MINIMUMS team_leader_minimums(const TEAM& team);

// The team's career leaders: every player with a season line for the team, his lines with it summed.
// The rate minimums grow with the team's seasons of history, up to a cap.
void build_team_career_leader_list(TEAM& team, PTRARRAY& list, int32_t code,
                                   std::vector<double>* figures = nullptr);

// The best single seasons played for the team: one entry per regular-season batting (batting codes) or
// pitching (pitching codes) line with the team; fielding codes give none. A rate needs more than the
// season minimum of plate appearances, or at least its minimum of innings.
void build_team_season_leader_list(TEAM& team, std::vector<PLAYER_SEASON_LEADER>& list, int32_t code);
