// The player and staff search pages.
#include "pages/search/search_pages.h"

#include <algorithm>

#include "database/database.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "mytools/ui_services.h"
#include "pages/lists/coach_list_panel.h"
#include "pages/lists/player_list_panel.h"
#include "pages/team/team_page.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {


// The logo of the current manager's club for the title, or none without a club.
const IMAGE* manager_team_logo() {
    // Both a missing manager and a team id of 0 count as having no club, so the team lookup runs
    // just for a manager who holds one.
    const HUMAN_MANAGER* manager = current_manager();
    const TEAM* team = manager != nullptr && manager->team_id != 0 ? gs_game_database->get_team(manager->team_id) : nullptr;
    // A logo of zero width has no picture to draw, so the title gets nullptr instead of an empty
    // image. The returned pointer leads into the TEAM object itself, so it stays good no longer
    // than that team does.
    return team != nullptr && team->logo.get_width() > 0 ? &team->logo : nullptr;
}

// Shared by both search pages: the frame fills the page less one pixel, but is never asked for
// less than 10 by 10, so a page that has no size yet still gets a usable frame. The tabs array is
// handed on by pointer, which is why both callers pass a member array of the page and not a local
// one. The failure text names the calling page in the fatal error.
PANEL_FRAME* search_frame(PAGE_BASE& page, PANEL_FRAME_TAB* tabs, int32_t count, int32_t selected, const char* failure) {
    auto* frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(page.get_width() - 1, 10),
                                  std::max(page.get_height() - 1, 10), nullptr, tabs, count, selected,
                                  PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    if (frame == nullptr) fatal_error_exit("%s", failure);
    page.add_child(frame, true);
    return frame;
}

}  // namespace

// Appends to the list without emptying it, so a caller that wants just these players must clear it
// first, as create_page does. The entries are the database's own PLAYER objects, not copies.
void list_searchable_players(const DATABASE& database, PTRARRAY& list) {
    for (int32_t i = 0; i < database.active_players.get_count(); ++i) {
        auto* player = database.active_players.get_as<PLAYER>(i);
        // Empty slots in the array are possible and are skipped together with the players who must
        // not be shown.
        if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->hidden != 0) continue;
        // A player just discovered abroad is the discovering manager's alone (on his shortlist) until his
        // days of waiting have run out.
        if (player->free_agent_countdown > 0) continue;
        list.add(player);
    }
}

// Works like list_searchable_players: it appends borrowed pointers and leaves clearing the list to
// the caller.
void list_searchable_coaches(const DATABASE& database, PTRARRAY& list) {
    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        auto* coach = database.coaches.get_as<COACH>(i);
        if (coach == nullptr || coach->retired != 0 || coach->deleted != 0) continue;
        // An owner can be marked in either of two fields, the position or the occupation. One of
        // them is enough to keep him out, so both have to be tested.
        if (coach->position == COACH_OCCUPATION_OWNER || coach->occupation == STAFF_SLOT_OWNER) continue;
        list.add(coach);
    }
}

// --- Player search -------------------------------------------------------------------------------------

MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(int32_t tab, int32_t first_player_id, int32_t second_player_id)
    : PAGE_BASE(PLAYER_SEARCH_PAGE_ID), tab_item_id(tab), compared_player_ids{first_player_id, second_player_id} {}

// Reads the fields in exactly the order write_to_page_link and open_player_comparison write them;
// a field added or moved in one place must change in all three. The user id and the tab are
// required: when one is missing, a message is shown and the remaining members keep their defaults.
MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(const PAGE_LINK& link)
    : PAGE_BASE(PLAYER_SEARCH_PAGE_ID), tab_item_id(0) {
    PAGE_LINK::READER reader(link);
    if (!reader.read_int(user_id)) {
        user_id = -1;
        error_msgbox("MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read user id from page link");
        return;
    }
    if (!reader.read_int(tab_item_id)) {
        tab_item_id = 0;
        error_msgbox("MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read tab_item_id from page link");
        return;
    }
    // From here on a short link is accepted quietly. A link that ends after the tab gives no
    // compared players, section 0 and the "By Age" switch off.
    if (!reader.read_int(compared_player_ids[0])) compared_player_ids[0] = 0;
    if (!reader.read_int(compared_player_ids[1])) compared_player_ids[1] = 0;
    if (!reader.read_int(compare_section)) compare_section = 0;
    if (!reader.read_byte(comparable_by_age)) comparable_by_age = 0;
}

// The list borrows its players from the database and the manager's shortlist, so it is emptied
// here before its own destruction.
MANAGER_PLAYER_SEARCH_PAGE::~MANAGER_PLAYER_SEARCH_PAGE() { search_list.remove_all(); }

// The counterpart of the link constructor, field for field. Failing to write the user id or the
// tab is fatal because the constructor cannot do without them; the results of the later writes are
// not checked, since the reader has a fallback for each of those fields.
bool MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(user_id))
        fatal_error_exit("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link.write_int(tab_item_id))
        fatal_error_exit("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write tab_item_id to page link");
    link.write_int(compared_player_ids[0]);
    link.write_int(compared_player_ids[1]);
    link.write_int(compare_section);
    link.write_byte(comparable_by_age);
    return true;
}

void MANAGER_PLAYER_SEARCH_PAGE::create_page() {
    // The widget pointers are cleared before anything is built. Several paths below return early,
    // and without this they would leave pointers to the widgets of an earlier build.
    list_panel = nullptr;
    scout_menu = nullptr;
    profile_panels[0] = profile_panels[1] = nullptr;
    comparable_grids[0] = comparable_grids[1] = nullptr;
    compare_grid = nullptr;
    PANEL_FRAME_TAB* tabs = frame_tabs;
    // Tab ids start at 1 while the array starts at 0, so tabs[0] carries id 1. The code below
    // compares ids, never array positions.
    init_panel_frame_tab(tabs[0], "Player Search", false, PLAYER_SEARCH_TAB_SEARCH);
    init_panel_frame_tab(tabs[1], "Player Shortlist", false, PLAYER_SEARCH_TAB_SHORTLIST);
    init_panel_frame_tab(tabs[2], "Player Comparison", false, PLAYER_SEARCH_TAB_COMPARE);
    panel_frame = search_frame(*this, tabs, 3, tab_item_id,
                               "MANAGER_PLAYER_SEARCH_PAGE::create_page - unable to create panel frame");
    if (!set_title("Player Search & Shortlist", "", "Player Search & Shortlist", 0, 0, manager_team_logo())) {
        error_msgbox("MANAGER_PLAYER_SEARCH_PAGE::create_page - unable to set title");
        return;
    }
    // Without a database the page keeps its frame and title but gets no content.
    if (gs_game_database == nullptr) return;
    search_list.remove_all();
    // The choice is taken from the frame and not from tab_item_id, so the content follows the tab
    // the frame really has selected.
    const int32_t selected = panel_frame->selected_id;
    if (selected == PLAYER_SEARCH_TAB_COMPARE) {
        create_comparison_tab();
        return;
    }
    if (selected != PLAYER_SEARCH_TAB_SEARCH && selected != PLAYER_SEARCH_TAB_SHORTLIST) return;
    // The two list tabs differ just in how search_list is filled. Without a current manager the
    // shortlist tab still gets its panel, over an empty list.
    if (selected == PLAYER_SEARCH_TAB_SEARCH) {
        list_searchable_players(*gs_game_database, search_list);
    } else if (HUMAN_MANAGER* manager = current_manager()) {
        for (int32_t i = 0; i < manager->shortlist_players.get_count(); ++i)
            search_list.add(manager->shortlist_players.get(i));
    }
    // The panel is built last because it needs both the filled list and the frame's centre size,
    // which exists once the frame does.
    list_panel = new PLAYER_LIST_PANEL(search_list, std::max(panel_frame->get_centre_width() - 1, 10),
                                       std::max(panel_frame->get_centre_height() - 1, 10),
                                       selected == PLAYER_SEARCH_TAB_SEARCH ? PLAYER_LIST_SEARCH : PLAYER_LIST_SEARCH_OTHER,
                                       0, panel_frame, 0, team_page_settings().list_view_setting);
    panel_frame->add_child(list_panel, true);
}

// A message from the frame itself is taken as a change of tab, whatever its event code, so it is
// tested before the switch. The comparison's events are stored in members and shown by a refresh,
// while a change of tab builds a new page object.
int32_t MANAGER_PLAYER_SEARCH_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (panel_frame != nullptr && object == panel_frame) {
        // A new page: the comparison's choices stay with the page that made them.
        if (new MANAGER_PLAYER_SEARCH_PAGE(panel_frame->selected_id, 0, 0) == nullptr)
            fatal_error_exit("MANAGER_SEARCH_PAGE::handle_page - unable to create PLAYER page");
        return PAGE_RESULT_REPLACED;
    }
    switch (event) {
    case PLAYER_SEARCH_FIRST_PLAYER: compared_player_ids[0] = static_cast<int32_t>(value); break;
    case PLAYER_SEARCH_SECOND_PLAYER: compared_player_ids[1] = static_cast<int32_t>(value); break;
    case PLAYER_SEARCH_SECTION: compare_section = static_cast<int32_t>(value); break;
    // This is a static member of DATABASE, not of the page, so the chosen scout stays in force
    // after the page is gone.
    case PLAYER_SEARCH_SCOUT: DATABASE::current_scout_id = static_cast<int32_t>(value); break;
    // The event's value is ignored here: each event flips the switch between 0 and 1.
    case PLAYER_SEARCH_BY_AGE: comparable_by_age = comparable_by_age != 0 ? 0 : 1; break;
    default: return 0;
    }
    // The cases above change state without touching a widget. The refresh is what makes the new
    // choice visible; unknown events have already returned and cause none.
    request_refresh();
    return 0;
}

// --- Staff search --------------------------------------------------------------------------------------

MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE(int32_t tab) : PAGE_BASE(STAFF_SEARCH_PAGE_ID), tab_item_id(tab) {}

// Reads the user id and then the tab, as write_to_page_link writes them. If the user id cannot be
// read, the tab stays 0, which matches neither staff tab.
MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE(const PAGE_LINK& link)
    : PAGE_BASE(STAFF_SEARCH_PAGE_ID), tab_item_id(0) {
    PAGE_LINK::READER reader(link);
    if (!reader.read_int(user_id)) {
        user_id = -1;
        error_msgbox("MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE - unable to read user id from page link");
        return;
    }
    if (!reader.read_int(tab_item_id)) {
        tab_item_id = 0;
        error_msgbox("MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE - unable to read tab_item_id from page link");
    }
}

MANAGER_STAFF_SEARCH_PAGE::~MANAGER_STAFF_SEARCH_PAGE() { search_list.remove_all(); }

bool MANAGER_STAFF_SEARCH_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(user_id))
        fatal_error_exit("MANAGER_STAFF_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link.write_int(tab_item_id))
        fatal_error_exit("MANAGER_STAFF_SEARCH_PAGE::write_to_page_link - unable to write tab_item_id to page link");
    return true;
}

// Follows the same steps as the player page: clear the pointer, build the frame, set the title,
// fill search_list, then build the panel over it.
void MANAGER_STAFF_SEARCH_PAGE::create_page() {
    list_panel = nullptr;
    PANEL_FRAME_TAB* tabs = frame_tabs;
    init_panel_frame_tab(tabs[0], "Staff Search", false, STAFF_SEARCH_TAB_SEARCH);
    init_panel_frame_tab(tabs[1], "Staff Shortlist", false, STAFF_SEARCH_TAB_SHORTLIST);
    panel_frame = search_frame(*this, tabs, 2, tab_item_id,
                               "MANAGER_STAFF_SEARCH_PAGE::create_page - unable to create panel frame");
    if (!set_title("Staff Search & Shortlist", "", "Staff Search & Shortlist", 0, 0, manager_team_logo())) {
        error_msgbox("MANAGER_STAFF_SEARCH_PAGE::create_page - unable to set title");
        return;
    }
    if (gs_game_database == nullptr) return;
    search_list.remove_all();
    const int32_t selected = panel_frame->selected_id;
    if (selected == STAFF_SEARCH_TAB_SEARCH) {
        list_searchable_coaches(*gs_game_database, search_list);
    } else if (selected == STAFF_SEARCH_TAB_SHORTLIST) {
        // Without a current manager the loop is skipped and the shortlist tab shows a panel over
        // an empty list.
        if (HUMAN_MANAGER* manager = current_manager())
            for (int32_t i = 0; i < manager->shortlist_coaches.get_count(); ++i)
                search_list.add(manager->shortlist_coaches.get(i));
    } else {
        return;
    }
    // The panel receives the address of search_list, so the list has to remain a member of the
    // page and must not become a local variable.
    list_panel = new COACH_LIST_PANEL(std::max(panel_frame->get_centre_width() - 1, 10),
                                      std::max(panel_frame->get_centre_height() - 1, 10),
                                      selected == STAFF_SEARCH_TAB_SEARCH ? COACH_LIST_SEARCH : COACH_LIST_SEARCH_OTHER,
                                      &search_list, 0, panel_frame);
    panel_frame->add_child(list_panel, true);
}

// The frame's change of tab is the one message this page acts on; the event and its value are not
// looked at.
int32_t MANAGER_STAFF_SEARCH_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t, intptr_t) {
    if (panel_frame != nullptr && object == panel_frame) {
        if (new MANAGER_STAFF_SEARCH_PAGE(panel_frame->selected_id) == nullptr)
            fatal_error_exit("MANAGER_SEARCH_PAGE::handle_page - unable to create STAFF page");
        return PAGE_RESULT_REPLACED;
    }
    return 0;
}

namespace {

// Reports success even for a link that was too short, because the constructor deals with that
// itself by a message and default values.
bool make_player_search_page(const PAGE_LINK& link) {
    new MANAGER_PLAYER_SEARCH_PAGE(link);
    return true;
}

bool make_staff_search_page(const PAGE_LINK& link) {
    new MANAGER_STAFF_SEARCH_PAGE(link);
    return true;
}

}  // namespace

// Builds the link by hand in the order the link constructor reads it. For players 12 and 0 it
// holds user id -1, tab 3, the ids 12 and 0, section 0 and the "By Age" byte 0.
bool open_player_comparison(int32_t first_player_id, int32_t second_player_id) {
    PAGE_LINK link;
    link.page_id = PLAYER_SEARCH_PAGE_ID;
    link.write_int(-1);
    link.write_int(PLAYER_SEARCH_TAB_COMPARE);
    link.write_int(first_player_id);
    link.write_int(second_player_id);
    link.write_int(0);
    link.write_byte(0);
    return create_page_from_link(link);
}

// Ties both page ids to their makers. open_player_comparison goes through create_page_from_link,
// so it relies on the maker for page 8 having been set here.
void install_search_pages() {
    set_page_maker(PLAYER_SEARCH_PAGE_ID, make_player_search_page);
    set_page_maker(STAFF_SEARCH_PAGE_ID, make_staff_search_page);
    set_player_comparison_opener(open_player_comparison);
}
