// Two player orders of the league pages: by club name then name, and by the sort value a page has scored.
// Both follow the comparators' rule (negative: a first) and keep equal players together for a stable sort.
#pragma once

#include <cstdint>

class PLAYER;

// The name of the player's club byte by byte (" " for an id naming no club), then the players' names; an
// empty club name compares equal to any.
int16_t compare_players_by_team(const PLAYER* a, const PLAYER* b, int32_t flag);
// The higher sort value first (flag 0), the lower first otherwise; equal values compare equal.
int16_t compare_players_by_sort_value(const PLAYER* a, const PLAYER* b, int32_t flag);
