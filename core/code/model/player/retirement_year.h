// The year a player retired (0 while he plays), which the retirement step writes and the Hall of Fame reads;
// the player record keeps it in hall_of_fame_extra.
#pragma once

#include <cstdint>

#include "model/player/player.h"

inline int32_t player_retirement_year(const PLAYER& player) { return player.hall_of_fame_extra; }
inline void set_player_retirement_year(PLAYER& player, int32_t year) {
    player.hall_of_fame_extra = static_cast<int16_t>(year);
}
