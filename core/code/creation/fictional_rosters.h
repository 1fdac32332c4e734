// Fictional rosters and staff: every team of a new world's leagues filled with generated players by
// position, a pool of further players and unemployed coaches, the staff hired, and the players of leagues
// that start with an inaugural draft moved into its pool.
#pragma once

#include <cstdint>
#include <vector>

class DATABASE;
class LEAGUE;
class TEAM;

// The roster template's counts for one team (k copies of each row).
struct ROSTER_TEMPLATE_COUNTS {
    int32_t starters = 0;
    int32_t middle_relievers = 0;
    int32_t closers = 0;
    int32_t position_players = 0;  // rows 4..13
    int32_t fill_ups = 0;          // row 14
};
// The counts for a team of the league (designated hitter from the team's
// sub-league), k the template's multiple.
ROSTER_TEMPLATE_COUNTS roster_template_counts(const LEAGUE& league, bool designated_hitter, int32_t k);

// Every league of the database's world in list order: players by the
// roster template (on the team, or left for the inaugural draft), 21 pool
// players a top team, staff, unemployed coaches; a league that starts with
// an inaugural draft keeps only draft-eligible players. Ends with the
// players' values, the leagues' average ratings, the deal of the players by
// the organisations' strength and the computer's roster routine for every team.
void generate_fictional_teams(DATABASE& database);
// One league and its affiliates' shared steps for a league added to a
// running world (the wizard's path): doubled counts for a team without
// affiliate, parent or feeder league.
void fill_league_with_fictional_players(DATABASE& database, int32_t league_id);
