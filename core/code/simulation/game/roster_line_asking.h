// Asking the memory ahead for the players of a roster list, before a pass that reads them one after another.
#pragma once

#include <cstdint>

#include "model/player/player.h"
#include "model/team/roster_slot_walk.h"
#include "model/world/record_lookups.h"
#include "mytools/prefetch.h"

// Asks for the lines holding two fields of each player of a player-id list, taken straight from the lookups'
// collection without a lookup, so that the waits of the pass that reads them overlap instead of coming one
// cold player at a time. FIRST and SECOND are pointers to members of the player (or of the person he is).
// Only a hint to the cache: nothing is read but the list.
template <class FIRST, class SECOND>
inline void ask_for_roster_players_lines(const int32_t (&ids)[TEAM_ROSTER_SLOTS], FIRST first,
                                         SECOND second) {
    const PTRARRAY* collection = lookups().players();
    if (collection == nullptr) return;
    for_each_filled_roster_slot(ids, [&](int32_t id) {
        const PLAYER* player = collection->get_as<PLAYER>(id - 1);
        if (player == nullptr) return;
        ask_for_line(&(player->*first));
        ask_for_line(&(player->*second));
    });
}
