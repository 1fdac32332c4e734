// Orders of players for PTRARRAY::sort: negative when a sorts first. With ascending set the smallest
// first, else the largest first; ties go by player id in the same direction.
#pragma once

#include <cstdint>

class PLAYER;

// By the stored overall value, ties by player id.
int16_t compare_players_by_overall_value(const PLAYER* a, const PLAYER* b, int32_t ascending);

// By sort_key_a, then sort_key_b, then player id (the caller fills the keys).
int16_t compare_players_by_sort_keys(const PLAYER* a, const PLAYER* b, int32_t ascending);
