// The three-way team comparators of PTRARRAY::sort: by winning percentage, by games behind and by the scratch
// sort key.
//
// Each takes two teams and a direction: 0 orders every key of its chain
// descending (the best team first), 1 ascending. Names compare byte by byte
// as unsigned characters, an unset name counting smallest; the team id is
// the last key, so two different teams never compare equal.
#pragma once

#include <cstdint>

class TEAM;

// pct, then wins, then name, then team id.
int16_t compare_teams_by_winning_pct(const TEAM* a, const TEAM* b, int32_t direction);
// gb (smallest first with direction 0), then pct, wins, name and team id.
int16_t compare_teams_by_games_behind(const TEAM* a, const TEAM* b, int32_t direction);
// The scratch sort_key alone.
int16_t compare_teams_by_sort_key(const TEAM* a, const TEAM* b, int32_t direction);
