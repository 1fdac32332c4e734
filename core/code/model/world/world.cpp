// WORLD: construction and destruction of the world record, and the spread of the beard weights.
#include "model/world/world.h"

#include "model/league/league.h"
#include "model/league/league_lists.h"
#include "model/league/league_records.h"
#include "model/person/face_styles.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/school.h"

// Overwrites the weights in the shared gs_face_styles. Integer division drops the remainder: a
// share of 30 over 8 styles gives each 3, 24 in all. An empty beard list returns early, which also
// avoids dividing by zero.
void spread_beard_weights(int32_t share) {
    const int32_t count = static_cast<int32_t>(gs_face_styles.beards.size());
    if (count == 0) return;
    const int16_t weight = static_cast<int16_t>(share / count);
    for (FACE_BEARD& beard : gs_face_styles.beards) beard.weight = weight;
}

WORLD::WORLD() {
    // Each owning list needs its element type's deleter before it is cleared; scratch_list gets
    // none because it only borrows its entries.
    leagues.set_element_destructor(delete_list_element<LEAGUE>);
    nations.set_element_destructor(delete_list_element<NATION>);
    scheduled_games.set_element_destructor(delete_list_element<SCHEDULED_GAME>);
    league_events.set_element_destructor(delete_list_element<LEAGUE_EVENT>);
    schools.set_element_destructor(delete_list_element<SCHOOL>);
    // The member initializers have already run, so no_beard_percent is 70 and the share is 30.
    spread_beard_weights(100 - no_beard_percent);
}

WORLD::~WORLD() {
    nations.clear();
    leagues.clear();
    scheduled_games.clear();
    league_events.clear();
    schools.clear();
}

CALENDAR_DATE world_today() {
    const WORLD* world = lookups().world();
    return world != nullptr ? world->current_date : CALENDAR_DATE();
}
