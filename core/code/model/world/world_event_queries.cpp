// WORLD: questions about the league event calendar, collecting a stretch of it in date order and marking
// events over or deleted.
#include "model/league/league_records.h"
#include "model/world/world.h"

namespace {

// League 0 in the query is a wildcard, but an event stored with league 0 matches only a query for
// 0. An event of league 3 matches queries for 0 and 3.
bool league_matches(const LEAGUE_EVENT& event, int32_t league_id) {
    return league_id == 0 || event.league_id == league_id;
}

// The month and week awards, which the date lookups and the collection leave out.
constexpr int32_t FIRST_AWARD_ANNOUNCEMENT_TYPE = 27;
// Compared for equality, unlike the award type above, which is a lower bound: every type from 27
// up is left out.
constexpr int32_t FIRST_YEAR_PLAYER_DRAFT_TYPE = 2;
constexpr int32_t CUSTOM_EVENT_TYPE = 0;

}  // namespace

// Searches in slot order, not date order, and also returns deleted or finished events, so a caller
// that needs a live one must check the flags itself.
LEAGUE_EVENT* WORLD::find_league_event(int32_t league_id, int32_t type) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event != nullptr && event->type == type && league_matches(*event, league_id)) return event;
    }
    return nullptr;
}

// Takes the type before the league, the reverse of the neighbouring lookups. Both are int32_t, so
// swapped arguments compile without complaint and search for the wrong event.
bool WORLD::has_pending_league_event(int32_t type, int32_t league_id) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        const LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != type || !league_matches(*event, league_id)) continue;
        if (event->deleted != 0 || event->event_over != 0) continue;
        // Strictly after today: with a current date of 10 May, an event of 10 May does not count
        // and one of 11 May does.
        if (!event->start_date.is_same_day(current_date) && event->start_date.is_later_than(current_date))
            return true;
    }
    return false;
}

// Returns the first match by slot, which need not be the nearest in time: if slot 0 holds 20 June
// and slot 1 holds 12 June, the June 20 event is returned.
LEAGUE_EVENT* WORLD::find_coming_league_event(int32_t league_id, int32_t type) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != type || !league_matches(*event, league_id)) continue;
        if (event->deleted != 0 || event->event_over != 0) continue;
        if (event->start_date.is_same_day(current_date) || event->start_date.is_later_than(current_date)) return event;
    }
    return nullptr;
}

bool WORLD::is_league_event_today(bool include_finished, int32_t league_id, int32_t type) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        const LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != type || !league_matches(*event, league_id)) continue;
        if (!event->start_date.is_same_day(current_date)) continue;
        // An event of today that fails the flag test does not end the search, since a later slot
        // may hold a live one of the same type.
        if (include_finished || (event->deleted == 0 && event->event_over == 0)) return true;
    }
    return false;
}

LEAGUE_EVENT* WORLD::find_league_event_on(int32_t league_id, const CALENDAR_DATE& date) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        // Flags are not tested here, so a deleted event on that day can be returned and can hide a
        // live one in a later slot.
        if (event == nullptr || event->type >= FIRST_AWARD_ANNOUNCEMENT_TYPE) continue;
        if (league_matches(*event, league_id) && event->start_date.is_same_day(date)) return event;
    }
    return nullptr;
}

LEAGUE_EVENT* WORLD::find_todays_custom_event(int32_t league_id) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != CUSTOM_EVENT_TYPE || !league_matches(*event, league_id))
            continue;
        if (event->start_date.is_same_day(current_date)) return event;
    }
    return nullptr;
}

// Skips deleted drafts but not finished ones, so the answer stays true after the draft has been
// held that day.
bool WORLD::has_first_year_draft_on(int32_t league_id, const CALENDAR_DATE& date) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        const LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->deleted != 0 || event->type != FIRST_YEAR_PLAYER_DRAFT_TYPE) continue;
        if (league_matches(*event, league_id) && event->start_date.is_same_day(date)) return true;
    }
    return false;
}

// The list receives pointers to events that the world still owns, so it must not delete them and
// must not outlive them. Existing entries are kept, and a from date later than to adds nothing.
void WORLD::collect_league_events(int32_t league_id, const CALENDAR_DATE& from, const CALENDAR_DATE& to,
                                  PTRARRAY& list) const {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->deleted != 0 || event->type >= FIRST_AWARD_ANNOUNCEMENT_TYPE) continue;
        if (!league_matches(*event, league_id)) continue;
        const CALENDAR_DATE& date = event->start_date;
        // Each bound accepts its own day explicitly: for 1 to 5 March, events of 1 March and 5
        // March both pass, and one of 6 March fails the second test.
        const bool from_on = date.is_same_day(from) || date.is_later_than(from);
        const bool to_on = date.is_same_day(to) || date.is_earlier_than(to);
        if (from_on && to_on) list.add(event);
    }
    // Sorts everything in the list, including entries the caller put there before, so those must
    // be LEAGUE_EVENT pointers too.
    list.sort<LEAGUE_EVENT>(compare_league_events_by_date, 1);
}

// Goes through all slots rather than stopping at the first match, so duplicates of one type are
// closed together; with league 0 this reaches across every league.
void WORLD::mark_league_event_over(int32_t league_id, int32_t type) {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != type || !league_matches(*event, league_id)) continue;
        if (event->deleted == 0 && event->event_over == 0 && event->start_date.is_same_day(current_date))
            event->event_over = 1;
    }
}

void WORLD::delete_chosen_league_event(int32_t event_number) {
    for (int32_t i = 0; i < league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->event_id != event_number) continue;
        // The event stays in its slot, so the other events keep their positions and numbers.
        // Setting both flags hides it from queries that test either one, while lookups that ignore
        // flags can still return it.
        event->deleted = 1;
        event->event_over = 1;
    }
}
