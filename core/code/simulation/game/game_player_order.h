// The order of the players of a game by the number the game gave them when they came in.
#pragma once

#include <cstdint>

struct GAME_PLAYER;

// By substitution_number (0 for a starter, then 1, 2 ... as the side's substitutes came in): the flag set puts
// the lowest first, clear the highest; no tie-break.
int16_t compare_players_by_game_order(const GAME_PLAYER* a, const GAME_PLAYER* b, int32_t flag);
