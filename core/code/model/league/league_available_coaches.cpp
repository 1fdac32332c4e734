/*
 * Finds coaches open to a job by scanning the world's coach list afresh on each call; without such
 * a list the result is empty.
 */
#include "model/league/league_available_coaches.h"

#include "model/staff/coach.h"
#include "model/world/record_lookups.h"

void get_available_coaches(PTRARRAY& list) {
    list.remove_all();
    const PTRARRAY* coaches = lookups().coaches();
    if (coaches == nullptr) return;
    for (int32_t i = 0; i < coaches->get_count(); ++i) {
        COACH* coach = coaches->get_as<COACH>(i);
        if (coach != nullptr && coach->retired == 0 && coach->deleted == 0 && coach->free_agent != 0) list.add(coach);
    }
}
