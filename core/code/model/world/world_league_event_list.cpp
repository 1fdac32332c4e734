// The world's league event calendar: adding an event into the first free slot and deleting a league's events
// of a type.
#include "model/league/league_records.h"
#include "model/world/world.h"

// Keeps the world's league events in one list where a deleted event stays in place as a reusable
// slot. Deleting only sets a flag; adding later frees the flagged object and takes over its
// position. An event's id is its position plus one, so it holds only while entries keep their
// places.
void WORLD::add_league_event(const CALENDAR_DATE& date, int32_t type, int32_t league_id, const char* name) {
    auto* event = new LEAGUE_EVENT;
    event->start_date = date;
    event->type = type;
    event->league_id = league_id;
    event->name.assign(name != nullptr ? name : "");
    if (type == 1 || type == 2 || type == 4 || type == 6 || type == 7) event->needs_human_action = 1;
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        const LEAGUE_EVENT* slot = league_events.get_as<LEAGUE_EVENT>(i);
        // A null slot is passed over too; only a flagged event gives up its place.
        if (slot == nullptr || slot->deleted == 0) continue;
        event->event_id = i + 1;
        delete static_cast<LEAGUE_EVENT*>(league_events.set_at(i, event));
        return;
    }
    if (!league_events.add(event)) {
        delete event;
        return;
    }
    // The count already includes the new event, so the third entry gets id 3.
    event->event_id = league_events.get_count();
}

void WORLD::delete_league_events(int32_t league_id, int32_t type) {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event != nullptr && event->league_id == league_id && event->type == type) event->deleted = 1;
    }
}
