// The league news page's "League Events" tab: the league's dated events in date order, minor awards on
// request, and the commissioner's tools to add, rename, re-date and delete events.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/ui_services.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_page_cells.h"
#include "wm_date_selector.h"
#include "wm_system.h"
#include "wm_text_edit.h"

using namespace league_cells;

namespace {

// Shows the league's events as rows of one grid, with at most the row of edited_event_id turned
// into input fields. create_events_tab builds the rows from the world's list, that id and the
// choices in league_news_selections. handle_events_tab changes the id or the events and, where the
// rows must follow, asks for a refresh. Typed names and picked dates go straight into the event,
// so saving only closes the input row.
constexpr int32_t LEAGUE_EVENTS_TAB_RESULT_CHANGED = 4;
constexpr const char* NEW_EVENT_NAME = "New Custom Event";

// Both ends belong to the range: 27 and 30 are minor awards, 26 and 31 are not.
bool is_minor_award(const LEAGUE_EVENT& event) { return event.type >= 27 && event.type <= 30; }

// Without a world or a current manager the answer is false, which leaves out the buttons to add
// and delete.
bool user_is_commissioner() {
    const DATABASE* db = gs_game_database;
    return db != nullptr && db->current_human_manager != nullptr && db->current_human_manager->is_commissioner();
}

// 5 March 2030 becomes 20300305. Month and day each have two digits of their own, so comparing the
// numbers compares the dates.
int32_t day_key(const CALENDAR_DATE& date) { return date.year * 10000 + date.month * 100 + date.day; }

}  // namespace

LEAGUE_EVENT* LEAGUE_NEWS_PAGE::edited_event() const {
    const DATABASE* db = gs_game_database;
    // An id of 0 stands for no event being edited.
    if (edited_event_id <= 0 || db == nullptr || db->world == nullptr) return nullptr;
    for (int32_t i = 0; i < db->world->league_events.get_count(); ++i) {
        auto* event = db->world->league_events.get_as<LEAGUE_EVENT>(i);
        // A deleted event stays in the list until its slot is used again, so a matching id alone
        // is not enough.
        if (event != nullptr && event->event_id == edited_event_id && event->deleted == 0) return event;
    }
    return nullptr;
}

void LEAGUE_NEWS_PAGE::create_events_tab(LEAGUE& league) {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return;
    WORLD& world = *db->world;
    const int16_t widths[3] = {-240, 4, 1};
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 16);
    events_table = add_framed_grid(panel_frame, 0, 0, panel_frame->get_centre_width() - 1,
                                   panel_frame->get_centre_height() - 1, pitch, 3, widths,
                                   get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
    label(*events_table, 0, 0, "GRID_TITLE_LEFT", "Date");
    label(*events_table, 1, 0, "GRID_TITLE_LEFT", "Scheduled Event");
    label(*events_table, 2, 0, "GRID_TITLE_LEFT", "");

    std::vector<LEAGUE_EVENT*> events;
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        auto* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        // Only pointers are collected and sorted; the world's own list keeps its order, on which
        // the slot search for a new event depends.
        if (event != nullptr && event->league_id == league.league_id && event->deleted == 0) events.push_back(event);
    }
    // Events of one day keep the list's order.
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b) {
        return compare_league_events_by_date(a, b, 1) < 0;
    });
    const bool commissioner = user_is_commissioner();
    const bool minor_awards = league_news_selections().show_minor_awards;
    const int32_t today = day_key(world.current_date);
    int32_t row = 1;
    for (LEAGUE_EVENT* event : events) {
        // A skipped award does not move the row on, so the table has no gaps.
        if (is_minor_award(*event) && !minor_awards) continue;
        // The second test keeps an event with id 0 from turning into input fields while nothing is
        // being edited.
        if (event->event_id == edited_event_id && edited_event_id > 0) {
            auto* date = new DATE_SELECTOR(EVENT_EVENT_DATE, page_handle_callback, 238, 20, event->start_date,
                                           event->start_date.year, event->start_date.year + 1, "DIALOG", event->event_id);
            if (events_table->set_cell(0, row, date) == nullptr) delete date;
            event_name_field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), EVENT_EVENT_NAME, page_handle_callback,
                                                0, 0, 300, 100, event->name.c_str(), event->event_id);
            // Has the field report its changes, which handle_events_tab stores in the event as
            // EVENT_EVENT_NAME.
            event_name_field->notify_changes = 1;
            if (events_table->set_cell(1, row, event_name_field) == nullptr) {
                delete event_name_field;
                // Cleared because the pointer is used again at the end of the build, where the
                // field takes the focus.
                event_name_field = nullptr;
            }
            button(*events_table, 2, row, "PANEL_BUTTON_SMALL", "Save & Refresh", page_handle_callback,
                   EVENT_SAVE_EVENT, event->event_id);
        } else {
            // An event of today is not yet past and keeps the normal style.
            const char* style = day_key(event->start_date) < today ? "GRID_ENTRY_LEFT_LIGHT" : "GRID_ENTRY_LEFT";
            label(*events_table, 0, row, style, date_to_string(event->start_date, 8).c_str());
            label(*events_table, 1, row, style, event->name.c_str());
            if (commissioner)
                button(*events_table, 2, row, "PANEL_BUTTON_SMALL", "Delete Event", page_handle_callback,
                       EVENT_DELETE_EVENT, event->event_id);
        }
        ++row;
    }
    // The row now stands behind the last event shown, or at 1 under the headings when there is
    // none.
    if (commissioner)
        button(*events_table, 0, row, "PANEL_BUTTON_SMALL", "Add Event", page_handle_callback, EVENT_ADD_EVENT, 0);
    panel_frame->add_child(events_table, true);
    // The callback has no page of its own to work on, so the page's address travels as the check
    // box's data and is cast back in handle_callback.
    minor_awards_check_box = new WM_CHECK_BOX(get_style_set("GAME_CHECK_BOX"), reinterpret_cast<intptr_t>(this),
                                              handle_callback, 0, 0, "List minor awards", 0);
    minor_awards_check_box->set_checked(minor_awards);
    panel_frame->add_title_object(minor_awards_check_box);
    // Comes last, when the field's grid is already part of the frame.
    if (event_name_field != nullptr) event_name_field->take_focus();
}

int32_t LEAGUE_NEWS_PAGE::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t data, intptr_t) {
    auto* page = reinterpret_cast<LEAGUE_NEWS_PAGE*>(data);
    if (widget == nullptr || page == nullptr) {
        error_msgbox("LEAGUE_NEWS_PAGE::handle_callback - invalid object");
        return 0;
    }
    if (widget == page->minor_awards_check_box) {
        // The choice is kept outside the page's widgets, where the next build reads it to filter
        // the rows and to set the new check box.
        league_news_selections().show_minor_awards = page->minor_awards_check_box->is_checked();
        page->request_refresh();
    }
    return 0;
}

int32_t LEAGUE_NEWS_PAGE::handle_events_tab(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return 0;
    WORLD& world = *db->world;
    switch (event) {
    case EVENT_ADD_EVENT: {
        // The world numbers the event by its slot, the slot of a deleted event when there is one.
        int32_t slot = world.league_events.get_count();
        // The search must run before the event is added, while the deleted mark is still there.
        // With five slots and slot 2 deleted the new event is looked up at 2; with none deleted it
        // is looked up at 5, the count before adding.
        for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
            const auto* old = world.league_events.get_as<LEAGUE_EVENT>(i);
            if (old != nullptr && old->deleted != 0) {
                slot = i;
                break;
            }
        }
        world.add_league_event(world.current_date, 0, league_id, NEW_EVENT_NAME);
        const auto* added = world.league_events.get_as<LEAGUE_EVENT>(slot);
        // The new event opens for editing at once; if the slot holds nothing, 0 leaves all rows
        // closed.
        edited_event_id = added != nullptr ? added->event_id : 0;
        wm_refresh_all_areas();
        return 0;
    }
    case EVENT_EVENT_DATE:
        if (LEAGUE_EVENT* edited = edited_event()) {
            if (const auto* selector = dynamic_cast<const DATE_SELECTOR*>(object)) {
                edited->start_date.assign(selector->get_date());
                // The new date can change the event's place in the order, so the rows are built
                // again.
                request_refresh();
            }
        }
        return 0;
    case EVENT_EVENT_NAME:
        if (LEAGUE_EVENT* edited = edited_event()) {
            // No refresh here: a new build would replace the field while the user is still typing
            // in it.
            if (const auto* field = dynamic_cast<const WM_TEXT_EDIT*>(object)) edited->name = field->get_text();
        }
        return 0;
    case EVENT_SAVE_EVENT:
        // Name and date are already stored, so leaving the edit state is all that is left to do.
        edited_event_id = 0;
        wm_refresh_all_areas();
        return 0;
    case EVENT_DELETE_EVENT:
        // The answer to the question arrives later as an event of its own, so the id is kept until
        // then.
        league_news_selections().event_to_delete_id = static_cast<int32_t>(value);
        open_question_box(-1, PAGE_EVENT_NO, EVENT_DELETE_EVENT_OK, "Question",
                          "Are you sure you want to delete this event?");
        return 0;
    case EVENT_DELETE_EVENT_OK:
        // Takes the id stored when the question was opened, not the value that comes with this
        // event.
        world.delete_chosen_league_event(league_news_selections().event_to_delete_id);
        wm_refresh_all_areas();
        return LEAGUE_EVENTS_TAB_RESULT_CHANGED;
    default: return 0;
    }
}
