// The values that rank the players of a league's top-players list, and the season facts they rest on.
#pragma once

#include <cstdint>

class PLAYER;
class PTRARRAY;

// The level the player mostly played at in the season of that year (his main level); 0 without a line.
int32_t get_season_level(const PLAYER& player, int32_t year);
// True when he has a season batting or pitching line of that year at the level.
bool has_season_line_at_level(const PLAYER& player, int32_t year, int32_t level);
// For every player of the list (PLAYER*): sort_key_b his season level of the year, sort_key_a his overall
// value (his pitching value for codes 12 and above) times 1 + his performances of the year at levels 2 and
// 1 (each truncated) / 100, rounded; then the list is sorted by those keys, best first. No player leaves it.
void compute_top_player_values(int32_t year, PTRARRAY& players, int32_t position_code);
