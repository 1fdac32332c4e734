// Orders of teams and leagues for PTRARRAY::sort: a negative answer puts a first, a positive one after b.
//
// Numbers follow the family's sense (the flag set puts the smallest first,
// clear the largest). The team name follows it too: the flag set gives A..Z
// byte by byte (case-sensitive), a team whose name has no text first; clear
// Z..A. Ties go down the chain each member names with the same flag.
#pragma once

#include <cstdint>
#include <vector>

class LEAGUE;
class TEAM;

// The team has an affiliate in at least one slot.
bool team_has_affiliate(const TEAM& team);
// Stable sorts of a list of teams: by record (pct, wins, name, team id, all descending), and by games behind
// (ascending, then by record).
void sort_teams_by_record(std::vector<TEAM*>& list);
void sort_teams_by_games_behind(std::vector<TEAM*>& list);

// Name, then team id in the same direction.
int16_t compare_teams_by_name(const TEAM* a, const TEAM* b, int32_t flag);
// team_id alone.
int16_t compare_teams_by_id(const TEAM* a, const TEAM* b, int32_t flag);
// The scratch keys the caller fills: the two 64-bit keys alone, the two
// double values with the team id in the same direction as their tie.
int16_t compare_teams_by_sort_key(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_second_sort_key(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_sort_value(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_second_sort_value(const TEAM* a, const TEAM* b, int32_t flag);
// The league level copy; ties the sort value in the opposite sense, then the
// team id (flag set: the higher first).
int16_t compare_teams_by_level(const TEAM* a, const TEAM* b, int32_t flag);
// The league level copy; ties the name A..Z, then the lower id, whatever the flag.
int16_t compare_teams_by_level_and_name(const TEAM* a, const TEAM* b, int32_t flag);
// Wins, then compare_teams_by_name with the same flag.
int16_t compare_teams_by_wins(const TEAM* a, const TEAM* b, int32_t flag);
// pct, then compare_teams_by_wins with the same flag.
int16_t compare_teams_by_winning_pct(const TEAM* a, const TEAM* b, int32_t flag);
// gb: the flag set puts the fewest games behind first. Ties whatever the
// flag: the higher pct first, then compare_teams_by_wins with flag 0 (more
// wins, then names Z..A, then the higher id).
int16_t compare_teams_by_games_behind(const TEAM* a, const TEAM* b, int32_t flag);
// A league's level alone.
int16_t compare_leagues_by_level(const LEAGUE* a, const LEAGUE* b, int32_t flag);
