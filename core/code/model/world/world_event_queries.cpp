// WORLD: questions about the league event calendar.
#include "model/league/league_records.h"
#include "model/world/world.h"

namespace {

bool league_matches(const LEAGUE_EVENT& event, int32_t league_id) {
    return league_id == 0 || event.league_id == league_id;
}

}  // namespace

LEAGUE_EVENT* WORLD::find_league_event(int32_t league_id, int32_t type) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event != nullptr && event->type == type && league_matches(*event, league_id)) return event;
    }
    return nullptr;
}

bool WORLD::has_pending_league_event(int32_t type, int32_t league_id) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        const LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != type || !league_matches(*event, league_id)) continue;
        if (event->deleted != 0 || event->event_over != 0) continue;
        if (!event->start_date.is_same_day(current_date) && event->start_date.is_later_than(current_date))
            return true;
    }
    return false;
}
