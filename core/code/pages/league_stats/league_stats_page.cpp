// The league statistics page: its link, tabs, title, view values and the sortable statistics tab.
#include "pages/league_stats/league_stats_page.h"

#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "mytools/developer_tools.h"
#include "mytools/ui_services.h"
#include "pages/lists/player_list_panel.h"
#include "pages/standings/standings_tables.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {


// Runs the life of the page, from opening it by tab or link to building the chosen tab and
// reacting to its menus. The constructors only settle the league and the tab; create_page makes
// the frame and hands over to one build method by tab id. handle_page stores a menu choice in
// LOCAL_USER and asks for a refresh, and the next build reads the choice from there, so nothing is
// updated in place. A click on a tab instead opens a new page on that tab.
WM_MENU* add_bottom_menu(PANEL_FRAME& frame, const char* caption, int32_t code,
                         const std::vector<std::pair<const char*, int32_t>>& items) {
    // Shared by all calls, so the lookup of the arrow image can reuse what an earlier menu left in
    // it.
    static int32_t arrow_hint = -1;
    auto* menu = new WM_MENU(0, 0, 219, 20, get_style_set("PANEL_ACTION_BUTTON"), caption, WM_PLACE_ABOVE,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("DATABASE_INFO_PAGE::create_page - unable to create tools menu");
    bool first = true;
    for (const auto& [text, value] : items) {
        // The last argument is true for the item with value 1 unless it comes first, so in both
        // menus of the sortable tab it marks the second item.
        menu->add_item(text, value, page_handle_callback, code, !first && value == 1);
        menu->place_popup();
        first = false;
    }
    frame.add_bottom_object(menu);
    menu->set_image(get_skin_image("MENU_ARROW_UP", &arrow_hint));
    return menu;
}

// Reports success even when the link could not be read; the constructor has then shown a message
// and left the page on its default tab.
bool make_league_stats_page(const PAGE_LINK& link) {
    new LEAGUE_STATS_PAGE(link);
    return true;
}

}  // namespace

// --- Construction and the link ---------------------------------------------------------------------

LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE(int32_t tab) : PAGE_BASE(LEAGUE_STATS_PAGE_ID), tab_item_id(tab) {
    // Only opening by tab takes the league's level over into the player list's scope; opening by
    // link leaves that scope as it was.
    if (gs_game_database != nullptr)
        if (const LEAGUE* league = gs_game_database->get_league(local_user().active_league_id))
            player_list_state().scope_level = league->league_level;
}

LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE(const PAGE_LINK& link) : PAGE_BASE(LEAGUE_STATS_PAGE_ID) {
    // Marks the league as not known yet. It stays -1 through the early returns and the short form
    // of the link, until create_page puts in the league it finds.
    league_id = -1;
    size_t cursor = 0;
    int32_t id = 0;
    int32_t tab = 0;
    if (!link.read_int(cursor, id)) {
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.read_int(cursor, tab)) {
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read tab item id from page link");
        return;
    }
    // The bars' and the menus' commands give the tab first and nothing after it: the current league stays.
    if (tab == 0) {
        // In the short form the first number is the tab, so a link of 2 and 0 opens the pitching
        // leaders. Tab ids start at 1, which leaves 0 free to mark this form.
        tab_item_id = id > 0 ? id : STATS_TAB_BATTING_LEADERS;
        return;
    }
    league_id = id;
    tab_item_id = tab;
    // Changes the league for the whole program, not just this page. An id of 0 or below leaves the
    // active league alone.
    if (id > 0) local_user().active_league_id = id;
}

LEAGUE_STATS_PAGE::~LEAGUE_STATS_PAGE() { player_list.remove_all(); }

// The order, league first and tab second, must match what the link constructor reads.
bool LEAGUE_STATS_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(league_id);
    link.write_int(tab_item_id);
    return true;
}

int32_t LEAGUE_STATS_PAGE::monitor() {
    // When the help request has been served, the base class's monitoring is skipped for this call.
    if (serve_page_help(LEAGUE_STATS_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

// --- Events ------------------------------------------------------------------------------------------

int32_t open_league_stats_page(int32_t tab) {
    if (new LEAGUE_STATS_PAGE(tab) == nullptr)
        fatal_error_exit("PLAYER_PAGE::handle_page - unable to create PLAYER page");
    return PAGE_RESULT_REPLACED;
}

int32_t LEAGUE_STATS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    LOCAL_USER& user = local_user();
    if (frame != nullptr && object == frame) {
        const int32_t result = open_league_stats_page(frame->selected_id);
        // The position filter does not carry over to the newly chosen tab, while the scope and
        // players choices do. user refers to program-wide data, so writing to it does not depend
        // on this page still being the open one.
        user.leader_position = 0;
        return result;
    }
    // The two menus of the sortable tab must be recognised by their code before the value ranges
    // below are tried: their values 1 and 2 would otherwise be taken for a leader scope.
    if (event == STATS_QUALIFY_CODE) {
        user.qualify_type = static_cast<int32_t>(value);
        request_refresh();
        return PAGE_RESULT_REBUILD;
    }
    if (event == STATS_ROOKIES_CODE) {
        user.rookies_only = value == 1 ? 1 : 0;
        request_refresh();
        return PAGE_RESULT_REBUILD;
    }
    // Each leader menu owns a range of values, and subtracting the start of the range gives the
    // stored choice. Value 2 gives scope 1, 7 gives split 1, 12 gives players choice 2 and 25
    // gives position 5. A new menu needs a range that overlaps none of these.
    if (value >= 1 && value <= 3) {
        user.leader_scope = value == 3 ? -1 : static_cast<int32_t>(value) - 1;
    } else if (value >= 6 && value <= 8) {
        user.team_pitching_split = static_cast<int32_t>(value) - 6;
    } else if (value >= 10 && value <= 13) {
        user.leader_players = static_cast<int32_t>(value) - 10;
    } else if (value >= 20 && value <= 30) {
        user.leader_position = static_cast<int32_t>(value) - 20;
    } else {
        // An unknown value changes nothing and asks for no refresh.
        return 0;
    }
    request_refresh();
    return PAGE_RESULT_REBUILD;
}

// --- Building ----------------------------------------------------------------------------------------

std::vector<PANEL_FRAME_TAB> LEAGUE_STATS_PAGE::tab_records(const LEAGUE& league) const {
    // The two group entries, Player Statistics and Team Statistics, carry the id of the first tab
    // in their group, so selecting one opens the batting leaders or the team batting table.
    std::vector<PANEL_FRAME_TAB> tabs = {
        make_panel_frame_tab("Player Statistics", false, STATS_TAB_BATTING_LEADERS),
        make_panel_frame_tab("Batting Leaders", true, STATS_TAB_BATTING_LEADERS),
        make_panel_frame_tab("Pitching Leaders", true, STATS_TAB_PITCHING_LEADERS),
        make_panel_frame_tab("Hot & Cold", true, STATS_TAB_HOT_COLD),
        make_panel_frame_tab("Streaks", true, STATS_TAB_STREAKS),
        make_panel_frame_tab("Projected Batting", true, STATS_TAB_PROJECTED_BATTING),
        make_panel_frame_tab("Projected Pitching", true, STATS_TAB_PROJECTED_PITCHING),
        make_panel_frame_tab("Fielding Leaders", true, STATS_TAB_FIELDING_LEADERS),
        make_panel_frame_tab("Sortable Stats", true, STATS_TAB_SORTABLE),
        make_panel_frame_tab("Team Statistics", false, STATS_TAB_TEAM_BATTING),
        make_panel_frame_tab("Team Batting Statistics", true, STATS_TAB_TEAM_BATTING),
        make_panel_frame_tab("Team Pitching Statistics", true, STATS_TAB_TEAM_PITCHING),
        make_panel_frame_tab("Team Fielding Statistics", true, STATS_TAB_TEAM_FIELDING),
    };
    if (league.historical_league != 0 || developer_tools_enabled())
        tabs.push_back(make_panel_frame_tab("Historical Simulation Accuracy", false, STATS_TAB_ACCURACY));
    return tabs;
}

void LEAGUE_STATS_PAGE::create_page() {
    // The page can be built again after a refresh, so the pointers to the widgets of the previous
    // build are cleared first. Each build method then sets just those its own tab uses, and the
    // rest stay null or empty.
    frame = nullptr;
    scope_menu = position_menu = players_menu = nullptr;
    player_list_panel = nullptr;
    boxes.clear();
    hot_cold_tables.clear();
    team_table = nullptr;
    split_menu = nullptr;
    accuracy_table = nullptr;
    LEAGUE* league = current_league_or_top();
    // Without a league the page stays empty and frame stays null, which is why handle_page tests
    // frame before comparing it.
    if (league == nullptr) return;
    league_id = league->league_id;

    // The records must be in the member before the frame is made, because the frame is given a
    // pointer to them and not a vector of its own.
    frame_tabs = tab_records(*league);
    // The frame is kept at least 10 wide and high even when the page has no size yet. Only the
    // sortable tab asks for the bottom holders, since it alone adds bottom menus.
    frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                            nullptr, frame_tabs.data(), static_cast<int32_t>(frame_tabs.size()), tab_item_id,
                            tab_item_id == STATS_TAB_SORTABLE ? PANEL_FRAME_BOTTOM_HOLDERS : 0, nullptr,
                            page_handle_callback, 0);
    if (frame == nullptr) fatal_error_exit("GAME_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);

    const std::string title = std::string(league->name.c_str()) + " Stats";
    // If the title fails, the frame with its tabs is already in place but the tab's content is not
    // built.
    if (!set_title(title.c_str(), "", title.c_str(), 0, 0, nullptr, &league->logo_image, &league->logo_image)) {
        error_msgbox("LEAGUE_STATS_PAGE::create_page - unable to set title");
        return;
    }
    switch (tab_item_id) {
    case STATS_TAB_BATTING_LEADERS:
    case STATS_TAB_PITCHING_LEADERS:
    case STATS_TAB_STREAKS:
    case STATS_TAB_PROJECTED_BATTING:
    case STATS_TAB_PROJECTED_PITCHING:
    case STATS_TAB_FIELDING_LEADERS: build_leader_tab(*league, tab_item_id); break;
    case STATS_TAB_SORTABLE: build_sortable_stats(); break;
    case STATS_TAB_HOT_COLD: build_hot_cold_tab(*league); break;
    case STATS_TAB_TEAM_BATTING:
    case STATS_TAB_TEAM_PITCHING:
    case STATS_TAB_TEAM_FIELDING: build_team_tab(*league, tab_item_id); break;
    case STATS_TAB_ACCURACY: build_accuracy_tab(*league); break;
    default: break;
    }
}

void LEAGUE_STATS_PAGE::build_sortable_stats() {
    LEAGUE* league = current_league_or_top();
    if (league == nullptr) return;
    LOCAL_USER& user = local_user();
    // The list is emptied first because it is a member and may still hold the players of an
    // earlier build.
    player_list.remove_all();
    league->get_qualified_players(player_list, user.qualify_type, user.rookies_only != 0, -1);
    player_list_panel = new PLAYER_LIST_PANEL(player_list, std::max(frame->get_centre_width() - 2, 10),
                                              std::max(frame->get_centre_height() - 1, 10), PLAYER_LIST_LEAGUE_STATS, 0,
                                              frame, 0, 0);
    frame->add_child(player_list_panel, true);
    static const char* const qualify_captions[] = {"Qualify: All Players", "Qualify: Batting Qualifiers",
                                                   "Qualify: Pitching Qualifiers"};
    // The stored type is checked before it is used as an index; a value outside 0 to 2 gives the
    // menu an empty caption.
    const char* qualify = user.qualify_type >= 0 && user.qualify_type <= 2 ? qualify_captions[user.qualify_type] : "";
    add_bottom_menu(*frame, qualify, STATS_QUALIFY_CODE,
                    {{"All Players", 0},
                     {"Batting Qualifiers (3.1 PA per team game)", 1},
                     {"Pitching Qualifiers (1 IP per team game)", 2}});
    add_bottom_menu(*frame, user.rookies_only == 0 ? "Players: All" : "Players: Only Rookies", STATS_ROOKIES_CODE,
                    {{"All Players", 0}, {"Only Rookies", 1}});
    // Called once, after both menus have been added, so that the arrangement covers them both.
    frame->arrange_bottom_objects();
}

// Has to run before the factory can turn a link with this page id into a page.
void install_league_stats_page() { set_page_maker(LEAGUE_STATS_PAGE_ID, make_league_stats_page); }
