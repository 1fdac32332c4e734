// The league's history leaderboards: the best single seasons and careers of its players in a statistic,
// and its best and worst team seasons.
//
// The players come from the league's player index while the player involvement caches exist
// (model/player/player_involvement.h), else from every player of the world with a line in the league;
// the answers are the same. Equal figures keep the database's order (single seasons also their years'
// order; team seasons the order of the teams and their histories). The players' scratch totals are
// overwritten.
#pragma once

#include <cstdint>
#include <vector>

#include "model/team/team_leaders.h"

class LEAGUE;
class PTRARRAY;

// One season of a team in the team-season lists.
struct TEAM_SEASON_ENTRY {
    int32_t team_id = 0;
    int32_t year = 0;
    double value = 0.0;
};
// By value: the flag set puts the smallest first, clear the largest; no tie-break.
int16_t compare_history_rows_by_value(const TEAM_SEASON_ENTRY* a, const TEAM_SEASON_ENTRY* b, int32_t flag);

// The playing time a player needs to qualify for the rate categories of the lists at the position (the
// pitcher's fielding asks a quarter): plate appearances, innings pitched and innings played in the field,
// of a season and of a career in the league.
struct HISTORY_LEADER_MINIMUMS {
    int32_t season_plate_appearances = 0;
    int32_t career_plate_appearances = 0;
    int32_t season_innings = 0;
    int32_t career_innings = 0;
    int32_t season_innings_played = 0;
    int32_t career_innings_played = 0;
    // What the overview leaderboard's headings state: the season plate appearances a qualifier must exceed
    // (one less than he needs), and the career innings played over the seasons so far and the running one, not
    // halved as the career rule halves them.
    int32_t stated_season_plate_appearances = 0;
    int32_t stated_career_innings_played = 0;
};
HISTORY_LEADER_MINIMUMS history_leader_minimums(const LEAGUE& league, int32_t position);

// One entry per player and regular season in the league that has enough playing time (position 0 any,
// else only seasons at that main position, or fielding at that position), his lines of the season in the
// league summed (so a season for two teams is one entry); sorted by the figure.
void build_single_season_leaders(const LEAGUE& league, std::vector<PLAYER_SEASON_LEADER>& list, int32_t code,
                                 int32_t position);

// The seasons of the league's active teams in the sub-league (the history records' sub-league id) by a
// team code (401-404 records and attendance, 501-512 batting, 601-612 pitching); seasons whose value is 0
// are left out. best holds them best first, worst worst first.
void build_team_season_records(const LEAGUE& league, std::vector<TEAM_SEASON_ENTRY>& best,
                               std::vector<TEAM_SEASON_ENTRY>& worst, int32_t code, int32_t sub_league_id);

// The players in career order for the league (regular season; position 0 any); the rate minimums grow
// with the league's seasons of history up to a cap. figures (when given) holds their figures.
void build_career_leaders(const LEAGUE& league, PTRARRAY& list, int32_t code, int32_t position,
                          std::vector<double>* figures = nullptr);
