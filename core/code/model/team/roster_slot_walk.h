// The walk over a player-id list's filled slots that the roster lists and the payroll share.
#pragma once

#include <cstdint>
#include <cstring>

#include "model/team/team.h"

// Calls visit(id) for each filled slot (an id other than 0) of a player-id list in slot order. A block of
// eight empty slots (most of a list's slots are empty) is passed over with one test of four 64-bit words,
// and the walk ends with the list's last filled block.
template <class VISIT>
inline void for_each_filled_roster_slot(const int32_t (&ids)[TEAM_ROSTER_SLOTS], VISIT&& visit) {
    constexpr int32_t BLOCK = 8;
    static_assert(TEAM_ROSTER_SLOTS % BLOCK == 0);
    static constexpr int32_t NO_PLAYER_IDS[TEAM_ROSTER_SLOTS] = {};
    for (int32_t first = 0; first < TEAM_ROSTER_SLOTS; first += BLOCK) {
        uint64_t words[BLOCK / 2];
        std::memcpy(words, ids + first, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) == 0) continue;
        for (int32_t slot = first; slot < first + BLOCK; ++slot) {
            if (ids[slot] != 0) visit(ids[slot]);
        }
        // A list's players mostly fill its first slots: once a block ends in an empty slot and the rest of
        // the list is empty too, the walk ends.
        const int32_t next = first + BLOCK;
        if (next == TEAM_ROSTER_SLOTS) break;
        if (ids[next - 1] == 0 &&
            std::memcmp(ids + next, NO_PLAYER_IDS, (TEAM_ROSTER_SLOTS - next) * sizeof(int32_t)) == 0)
            break;
    }
}
