// The player page's events: the tab bar, the title's and the bottom bar's buttons and menus, the
// statistics menus' choices, the game log's box score links and the help key.
#include <string>

#include "dialogs/bb_cards_dialog.h"
#include "database/database.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/global_commands.h"
#include "framework/screen_frame.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "pages/player/player_page.h"
#include "pages/player/player_stats_view.h"
#include "mytools/ui_services.h"
#include "pages/standings/standings_tables.h"
#include "reports/cards/card_files.h"
#include "wm_menu.h"
#include "zirk/engine_messages.h"

namespace {

// Result for a changed page. Each branch of handle_page that returns it has called request_refresh
// first. The statistics callback only reports it and leaves that call to handle_page.
constexpr int32_t PLAYER_PAGE_EVENTS_RESULT_CHANGED = 5;

}  // namespace

// Static, so it has no page to refresh: it passes the code to the shared statistics choices and
// reports whether they changed. A code that changes nothing gives 0, and handle_page then leaves
// the page as it is.
int32_t PLAYER_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t, intptr_t code) {
    if (object == nullptr) {
        error_msgbox("PLAYER_PAGE::handle_callback - invalid object");
        return 0;
    }
    return choose_player_stats(static_cast<int32_t>(code)) ? PLAYER_PAGE_EVENTS_RESULT_CHANGED : 0;
}

int32_t PLAYER_PAGE::monitor() {
    // Help comes first: once it has been served, the base page's monitoring is skipped for this
    // call.
    if (serve_page_help(PLAYER_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

int32_t PLAYER_PAGE::open_player(int32_t id, int32_t tab) {
    auto* page = new PLAYER_PAGE(id, tab);
    if (page == nullptr) fatal_error_exit("PLAYER_PAGE::handle_page - unable to create PLAYER page");
    return PAGE_RESULT_REPLACED;
}

int32_t PLAYER_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    // The tab bar is known by its object, not by an event code, so it is tested before any code is
    // read. A tab change makes a new page for the same player instead of refreshing this one.
    if (frame != nullptr && object == frame) return open_player(player_id, frame->selected_id);
    PLAYER* player = shown_player();
    if (player == nullptr) return 0;
    HUMAN_MANAGER* manager = current_manager();
    const int32_t code = static_cast<int32_t>(event);
    // The entry chosen travels in value, since all statistics entries share this one event code.
    if (code == PLAYER_EVENT_STATS_CHOICE) {
        const int32_t result = handle_callback(object, 0, value);
        if (result == PLAYER_PAGE_EVENTS_RESULT_CHANGED) request_refresh();
        return result;
    }
    // The game id is packed into the code: 600123 opens the box score of game 123, and 799999 is
    // the last code taken.
    if (code >= PLAYER_EVENT_GAME_BOX && code < PLAYER_EVENT_GAME_BOX + 200000) {
        // The game's box score on the browser page.
        return open_box_score(code - PLAYER_EVENT_GAME_BOX) ? PAGE_RESULT_REPLACED : 0;
    }
    // The Editor tab's fields, lists, boxes and buttons.
    if (code >= 300 && code <= 600 && frame != nullptr && frame->selected_id == PLAYER_TAB_EDITOR && editor != nullptr &&
        code != PLAYER_EVENT_ROLE_LEAGUE)
        return handle_player_editor_event(code, object);
    // Only a negative result means "not a picture event". A 0 is a handled event with nothing to
    // redraw, so it must end the handling here too.
    if (const int32_t result = handle_picture_event(object, *player, code, value); result >= 0) return result;
    if (code == PLAYER_EVENT_BASEBALL_CARDS) {
        open_bb_cards_dialog(BB_CARD_KIND_PLAYER, player->id);
        return 0;
    }
    // The coach id is packed into the code: 2000007 selects scout 7. The bare base 2000000 is
    // excluded, so id 0 cannot be chosen this way, and the upper bound stops short of the
    // statistics code 3000000.
    if (code > PLAYER_EVENT_SCOUT_DIRECTOR && code < PLAYER_EVENT_SCOUT_DIRECTOR + 1000000) {
        DATABASE::current_scout_id = code - PLAYER_EVENT_SCOUT_DIRECTOR;
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    }
    switch (code) {
    case PLAYER_EVENT_SCOUT_ASSOCIATION:
        // -1 takes the place of a coach id when the association's scouting is chosen.
        DATABASE::current_scout_id = -1;
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    case PLAYER_EVENT_POSITION:
        // One menu serves both fields. A value of 12 sets role 12 and position 1, while 6 sets
        // position 6 and leaves the role alone. Values below 2 change neither.
        if (value >= 11) {
            player->role = static_cast<uint8_t>(value);
            player->position = 1;
        } else if (value >= 2) {
            player->position = static_cast<uint8_t>(value);
        }
        player->team_changed = 1;
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    case PLAYER_EVENT_UNIFORM:
        player->uniform_number = static_cast<uint8_t>(value);
        player->team_changed = 1;
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    case PLAYER_EVENT_NEXT:
    case PLAYER_EVENT_PREVIOUS: {
        const PLAYER* other = code == PLAYER_EVENT_NEXT ? get_next_browse_player() : get_previous_browse_player();
        if (other == nullptr) return 0;
        // The page object stays and only its player changes. The index is looked up from
        // player_id, so the id has to be set first.
        player_id = other->id;
        find_browse_index();
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    }
    case PLAYER_EVENT_SHORTLIST:
        if (manager != nullptr) manager->add_to_shortlist(player->id);
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    case PLAYER_EVENT_UNSHORTLIST:
        if (manager != nullptr) manager->remove_from_shortlist(player->id);
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    case PLAYER_EVENT_NOTE: {
        // The manager's first note on this player; without one (it was deleted since the button was made)
        // nothing opens.
        int32_t index = -1;
        for (int32_t i = 0; manager != nullptr && i < manager->notes.get_count(); ++i) {
            const auto* note = static_cast<const MANAGER_NOTE*>(manager->notes.get(i));
            if (note != nullptr && note->player_id == player->id) {
                index = i;
                break;
            }
        }
        if (index < 0) return 0;
        // The note is handed over by its place in the manager's list, not by the player's id.
        return open_page(6, 2, index) ? PAGE_RESULT_REPLACED : 0;
    }
    case PLAYER_EVENT_HISTORY_EDIT:
        // Any nonzero mode counts as on and goes back to 0.
        history_edit_mode = history_edit_mode != 0 ? 0 : 1;
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    case PLAYER_EVENT_HISTORY_SAVE:
        save_history_text();
        return 0;
    case PLAYER_EVENT_MORALE_SWITCH:
        player_morale_view() = !player_morale_view();
        request_refresh();
        return PLAYER_PAGE_EVENTS_RESULT_CHANGED;
    // Code 513 lies inside the Editor's range of 300 to 600 and is excluded there by name, so it
    // arrives here whichever tab is open.
    case PLAYER_EVENT_ROLE_LEAGUE:
        // The list box reports its change without the chosen value: read it from the box.
        if (const auto* box = dynamic_cast<const WM_LIST_BOX*>(object)) value = box->selected_value;
        // The league must be stored before the update, which receives no argument. Returning 0
        // without a refresh leaves the page and its list box standing.
        league_id = static_cast<int32_t>(value);
        update_projected_role();
        return 0;
    default: return 0;
    }
}

