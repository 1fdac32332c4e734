// The values the player list shows that its order compares as well.
#pragma once

#include <cstdint>

class PLAYER;

// The value of a statistics column (501..720) from the player's gathered totals; false for another column.
bool player_list_stat_value(const PLAYER& player, int32_t column_id, double& value);
