// The edits of a league's shape: a second sub-league, divisions added and removed, a sub-league removed, a
// team taken out of the league or moved into another league, sub-league and division.
//
// Each edit keeps the structure records and the teams' league_id and
// sub_league_id in step; none touches a schedule, the standings or the
// histories (the caller makes a new schedule when the structure changed).
// All but move_team_to_league reset the custom playoffs and derive the
// playoff structure again.
#pragma once

#include <cstdint>

class LEAGUE;

// Appends "Sub League 2" ("SL2", no designated hitter) with one division to a
// league of exactly one sub-league; any other league is left alone.
void add_sub_league(LEAGUE& league);
// Appends a division to the sub-league, numbered one above the highest
// division id the sub-league holds and named "Division " + that number.
// False, nothing changed, for a sub-league that does not exist.
bool add_division(LEAGUE& league, int32_t sub_league_index);
// Takes every team of the division out of the league, then deletes the
// division (later divisions move up; no id is renumbered). Nothing for a
// missing division.
void remove_division(LEAGUE& league, int32_t sub_league_index, int32_t division_index);
// Takes every team of the sub-league out of the league and deletes its
// divisions and the sub-league; when one sub-league is left it and its teams
// get sub-league id 0. Nothing for an index outside the list.
void remove_sub_league(LEAGUE& league, int32_t sub_league_index);
// Takes the team out of every division of the league; its affiliates become
// independent, its players free agents without contracts, its staff
// unemployed, its human manager leaves it (without news); its parent forgets
// it, it becomes inactive and stays in the database. The draft order is made
// anew. An id in no division still runs the rest for an existing team.
void remove_team_from_league(LEAGUE& league, int32_t team_id);
// Moves the team into the target league's sub-league and division: it,
// its players, staff and human manager take the target league; in a minor
// league it loses its affiliates, in a top league its parent; before the
// target's regular season its season statistics and results are cleared.
// Both leagues' draft orders are made anew. False, nothing changed, when the
// team, the target league or its division does not exist.
bool move_team_to_league(LEAGUE& league, int32_t team_id, int32_t target_league_id, int32_t target_sub_league_index,
                         int32_t target_division_index);
