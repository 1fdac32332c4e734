// The walk over a player-id list's filled slots that the roster lists and the payroll share.
#pragma once

#include <cstdint>

#include "model/team/team.h"

// Calls visit(id) for each filled slot (an id other than 0) of a player-id list in slot order; a block
// of empty slots is passed over at once (most of a list's slots are empty).
template <class VISIT>
inline void for_each_filled_roster_slot(const int32_t (&ids)[TEAM_ROSTER_SLOTS], VISIT&& visit) {
    constexpr int32_t BLOCK = 8;
    static_assert(TEAM_ROSTER_SLOTS % BLOCK == 0);
    for (int32_t first = 0; first < TEAM_ROSTER_SLOTS; first += BLOCK) {
        const int32_t* block = ids + first;
        int32_t any = 0;
        for (int32_t i = 0; i < BLOCK; ++i) any |= block[i];
        if (any == 0) continue;
        for (int32_t i = 0; i < BLOCK; ++i) {
            if (block[i] != 0) visit(block[i]);
        }
    }
}
