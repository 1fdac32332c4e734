// The draft page: its link, the choice of the draft and of the tab content, the draft-over question and
// the events that concern the whole page. The tabs are built in the files beside this one.
#include "pages/draft/draft_page.h"

#include <string>

#include "browser/report_page_writer.h"
#include "database/database.h"
#include "dialogs/player_action_menu.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "reports/report_makers.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/draft/rule5_draft_page.h"
#include "pages/lists/small_player_list.h"
#include "pages/manager/manager_home_page.h"
#include "pages/standings/standings_tables.h"
#include "simulation/day/world_day.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"

namespace {

// The two sets of tabs, filled on first use.
PANEL_FRAME_TAB* normal_tabs() {
    // Static, so the pointer handed to the frame stays valid after create_page has returned.
    static PANEL_FRAME_TAB tabs[4];
    static bool filled = false;
    if (!filled) {
        init_panel_frame_tab(tabs[0], "Draft Rules", false, DRAFT_TAB_RULES);
        init_panel_frame_tab(tabs[1], "Continue Draft ", false, DRAFT_TAB_ROOM);
        init_panel_frame_tab(tabs[2], "Draft Order", false, DRAFT_TAB_ORDER);
        init_panel_frame_tab(tabs[3], "Draft Log", false, DRAFT_TAB_LOG);
        filled = true;
    }
    return tabs;
}

// The protection lists come first here, which shifts the other tabs by one. Tabs are therefore
// recognised by their id and not by their position. The array size must agree with the tab_count
// in create_page.
PANEL_FRAME_TAB* expansion_tabs() {
    static PANEL_FRAME_TAB tabs[5];
    static bool filled = false;
    if (!filled) {
        init_panel_frame_tab(tabs[0], "Protection Lists", false, DRAFT_TAB_PROTECTION);
        init_panel_frame_tab(tabs[1], "Draft Rules", false, DRAFT_TAB_RULES);
        init_panel_frame_tab(tabs[2], "Continue Draft ", false, DRAFT_TAB_ROOM);
        init_panel_frame_tab(tabs[3], "Draft Order", false, DRAFT_TAB_ORDER);
        init_panel_frame_tab(tabs[4], "Draft Log", false, DRAFT_TAB_LOG);
        filled = true;
    }
    return tabs;
}

// The draft-over question is due today: an inaugural or expansion draft event of today that is over.
bool draft_over_today(const WORLD& world, int32_t league_id) {
    // The first call counts finished events and the second does not, so the pair is true when the
    // event is dated today and already over. A first-year draft never raises the question.
    for (int32_t type : {EVENT_INAUGURAL_DRAFT, EVENT_EXPANSION_DRAFT})
        if (world.is_league_event_today(true, league_id, type) && !world.is_league_event_today(false, league_id, type))
            return true;
    return false;
}

}  // namespace

// --- Construction and the link ----------------------------------------------------------------------------

DRAFT_PAGE::DRAFT_PAGE(int32_t tab, int32_t selected_player) : PAGE_BASE(DRAFT_PAGE_ID) {
    // This constructor takes no league: it uses the one the local user last had open on a draft
    // page. Code that wants another league must set draft_league_id first.
    league_id = local_user().draft_league_id;
    selected_player_id = selected_player;
    tab_item_id = tab;
    const HUMAN_MANAGER* manager = draft_manager();
    // The manager's team is preselected if he works in the league shown; otherwise team_id keeps
    // its initial value.
    if (manager != nullptr && manager->league_id == league_id) team_id = manager->team_id;
}

DRAFT_PAGE::DRAFT_PAGE(const PAGE_LINK& link) : PAGE_BASE(DRAFT_PAGE_ID) {
    size_t cursor = 0;
    // Defaults for a link that ends early: reading stops at the first missing value, and the
    // fields after it keep what stands here. The order is that of write_to_page_link.
    int32_t values[5] = {-1, 0, DRAFT_TAB_RULES, 0, 1};
    const char* const names[] = {"user id", "selected player id", "tab item id", "team id"};
    for (int32_t i = 0; i < 4; ++i) {
        if (!link.read_int(cursor, values[i])) {
            error_msgbox((std::string("DRAFT_PAGE::DRAFT_PAGE - unable to read ") + names[i] + " from page link").c_str());
            link_read_ok = false;
            break;
        }
    }
    league_id = values[0];
    selected_player_id = values[1];
    tab_item_id = values[2];
    team_id = values[3];
    // A broken link leaves the local user's draft league untouched.
    if (!link_read_ok) return;
    // The fifth value is optional, so a link with just the first four still opens and list_view
    // keeps its initial value.
    if (link.read_int(cursor, values[4])) list_view = values[4];
    // create_page looks the league up through the local user and then overwrites league_id, so
    // without this line the page would open on the league viewed before.
    local_user().draft_league_id = league_id;
}

bool DRAFT_PAGE::write_to_page_link(PAGE_LINK& link) {
    // The link constructor reads these values back by position, so a new value belongs at the end
    // and should be optional there. Five values also make the link longer than 8 bytes, which is
    // how make_draft_page tells it from the short form.
    for (int32_t value : {league_id, selected_player_id, tab_item_id, team_id, list_view}) link.write_int(value);
    return true;
}

// --- Building -----------------------------------------------------------------------------------------------

void DRAFT_PAGE::create_page() {
    // Cleared before anything can return early, so that no pointer from a previous build is left
    // behind. monitor and the menu hook test some of these pointers for null.
    selected_player_holder = nullptr;
    protected_drop_zone = nullptr;
    team_list_panel = nullptr;
    pool_panel = nullptr;
    draft = nullptr;
    frame = nullptr;
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr) return;
    // A league that is gone (a stale link or bookmark) shows the top league's draft.
    LEAGUE* league = database->get_league(local_user().draft_league_id);
    if (league == nullptr) {
        league = database->get_top_league();
        if (league == nullptr) return;
        // The replacement is stored as well, so draft pages opened later start from a league that
        // exists.
        local_user().draft_league_id = league->league_id;
    }
    league_id = league->league_id;
    const bool expansion = league->next_draft_type == DRAFT_EXPANSION;
    // A tab id outside the known range, or the protection tab when no expansion draft is next,
    // falls back to the first tab of the set. A link saved on the protection lists, for example,
    // opens the rules once the expansion draft is no longer the next one.
    if (tab_item_id < DRAFT_TAB_RULES || tab_item_id > DRAFT_TAB_ORDER || (!expansion && tab_item_id == DRAFT_TAB_PROTECTION))
        tab_item_id = expansion ? DRAFT_TAB_PROTECTION : DRAFT_TAB_RULES;
    PANEL_FRAME_TAB* tabs = expansion ? expansion_tabs() : normal_tabs();
    const int32_t tab_count = expansion ? 5 : 4;
    frame = new PANEL_FRAME(skin_holder(), 0, 0, get_width() - 1, get_height() - 1, nullptr, tabs, tab_count, tab_item_id,
                            PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    add_child(frame, true);
    std::string caption;
    // Looks up the caption of the open tab for the long title, which becomes for instance
    // "<league> Draft(Draft Log)".
    for (int32_t i = 0; i < tab_count; ++i)
        if (tabs[i].id == tab_item_id) caption = tabs[i].caption;
    const std::string main = std::string(league->name.c_str()) + (expansion ? " Expansion Draft" : " Draft");
    // If this fails, the page keeps its frame but no tab content is built and draft stays null.
    if (!set_title(main.c_str(), nullptr, (main + "(" + caption + ")").c_str(), 0, 0, nullptr, &league->logo_image,
                   &league->logo_image)) {
        error_msgbox("DRAFT_PAGE::create_page - unable to set title");
        return;
    }
    const WORLD& world = *database->world;
    // Inaugural and first-year drafts: their rules and room only on the draft's day.
    // The room stays on the draft's day once the draft is over, to tell that it is finished.
    const auto draft_day = [&](bool include_finished) {
        return world.is_league_event_today(include_finished, league->league_id, EVENT_INAUGURAL_DRAFT) ||
               world.is_league_event_today(include_finished, league->league_id, EVENT_FIRST_YEAR_DRAFT);
    };
    if (!expansion && draft_day(tab_item_id == DRAFT_TAB_ROOM)) {
        // The event test keeps the inaugural draft chosen on its day even if next_draft_type
        // already names another kind. The inaugural draft lives in league->draft, the first-year
        // draft in league->amateur_draft.
        const bool inaugural = league->next_draft_type == DRAFT_INAUGURAL ||
                               world.is_league_event_today(true, league->league_id, EVENT_INAUGURAL_DRAFT);
        draft = inaugural ? &league->draft : &league->amateur_draft;
        draft->collect_draft_pool();
        // When today's event is over, the room opens only if this draft itself is marked finished;
        // otherwise the tab stays empty.
        if (tab_item_id == DRAFT_TAB_ROOM && (draft->finished != 0 || draft_day(false))) create_draft_room_tab(*league);
        if (tab_item_id == DRAFT_TAB_RULES) create_draft_rules_tab(*league);
    }
    const bool expansion_today = world.is_league_event_today(false, league->league_id, EVENT_EXPANSION_DRAFT);
    // On the day of the expansion draft this branch is passed over, so the expansion draft has
    // precedence if both fall on one day.
    if (expansion && tab_item_id == DRAFT_TAB_ROOM && !expansion_today &&
        world.is_league_event_today(true, league->league_id, EVENT_FIRST_YEAR_DRAFT)) {
        // The first-year draft of a league whose expansion draft is still to come: its room, on its day.
        draft = &league->amateur_draft;
        draft->collect_draft_pool();
        if (draft->finished != 0 || world.is_league_event_today(false, league->league_id, EVENT_FIRST_YEAR_DRAFT))
            create_draft_room_tab(*league);
    } else if (expansion) {
        draft = &league->draft;
        // league->draft serves the inaugural draft as well as the expansion draft, so the type is
        // set before the pool is collected.
        draft->draft_type = DRAFT_EXPANSION;
        draft->collect_draft_pool();
        if (tab_item_id == DRAFT_TAB_ROOM) {
            if (expansion_today) {
                // Unlike the other rooms, this one closes with its event: expansion_today does not
                // count a finished draft, and the notice below appears instead.
                create_draft_room_tab(*league);
            } else {
                const int16_t one[1] = {1};
                WM_GRID* grid = draft_framed_grid(frame, 0, 0, frame->get_centre_width() - 1, profile_row_height() + 4,
                                                profile_row_height(), 1, one, get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                                                get_style_set("TABLE_SCROLLBAR"));
                put_cell(*grid, 0, 0, draft_label("GRID_TITLE_LEFT", "The draft does not take place today!"));
            }
        }
        if (tab_item_id == DRAFT_TAB_RULES) create_draft_rules_tab(*league);
        if (tab_item_id == DRAFT_TAB_PROTECTION) create_protection_lists_tab(*league);
    }
    // The log and the order are open on any day. On most days nothing above has set draft, so it
    // is chosen here, before create_draft_order_tab dereferences it.
    if (tab_item_id == DRAFT_TAB_LOG || tab_item_id == DRAFT_TAB_ORDER) {
        draft = league->next_draft_type == DRAFT_INAUGURAL || expansion ? &league->draft : &league->amateur_draft;
        if (tab_item_id == DRAFT_TAB_LOG) create_draft_log_tab();
        if (tab_item_id == DRAFT_TAB_ORDER) create_draft_order_tab(*league);
    }
}

void DRAFT_PAGE::create_draft_log_tab() {
    // The league's draft log as a page of the league reports.
    const std::string written =
        convert_txt_news_file_to_html(TXT_LEAGUE_DRAFT_LOG, league_id, 0, 0, NEWS_PAGE_PAGED).c_str();
    // A failure is reported, but the page stays open with its frame and tabs.
    if (show_report_page_in_frame(frame, LEAGUE_FOLDER_HTML_LEAGUES, written) == nullptr)
        error_msgbox("DRAFT_PAGE::create_page - unable to create browser_panel");
}

// --- The frame step ----------------------------------------------------------------------------------------------

int32_t DRAFT_PAGE::monitor() {
    // The list choice is kept in a state outside the page. Copying it at each step means that
    // write_to_page_link saves the list last shown. Without the team list panel, the value from
    // the link is kept.
    if (team_list_panel != nullptr) list_view = draft_list_state().list_kind;
    // Once help has been served, the rest of the step is skipped, including the draft-over
    // question and the base class's work.
    if (serve_page_help(DRAFT_PAGE_ID)) return 0;
    const HUMAN_MANAGER* manager = draft_manager();
    // The flag keeps the question from opening again at every step. It is put to a manager who has
    // a team, and only while the world is loaded.
    if (draft_over_asked == 0 && manager != nullptr && manager->team_id > 0 && gs_game_database != nullptr &&
        gs_game_database->world != nullptr && draft_over_today(*gs_game_database->world, league_id)) {
        std::string text = "The Draft is over! Do you want the computer manager to initially set up your team now?";
        const TEAM* team = gs_game_database->get_team(manager->team_id);
        // The hint about where to find the drafted players is added for teams that have an
        // affiliate.
        if (team != nullptr && has_any_affiliate(*team))
            text += " (If not, you can find the drafted players in the designated for assignment area or in the minor "
                    "leagues of your team.)";
        // The answer comes back as an event: agreeing leads to DRAFT_EVENT_SET_UP_ROSTERS in
        // handle_page, where the work is done.
        open_question_box(-1, PAGE_EVENT_NO, DRAFT_EVENT_SET_UP_ROSTERS, "Question", text.c_str());
        draft_over_asked = 1;
    }
    return PAGE_BASE::monitor();
}

// --- Events -------------------------------------------------------------------------------------------------------

int32_t DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event_value, intptr_t value) {
    // A click on a tab arrives with the frame as the object. The chosen tab is opened as a new
    // page that keeps the selected player, instead of this one being rebuilt.
    if (object != nullptr && object == frame) {
        new DRAFT_PAGE(frame->selected_id, selected_player_id);
        return 10;
    }
    const auto event = static_cast<int32_t>(event_value);
    switch (event) {
    case DRAFT_EVENT_OPEN_ROOM: new DRAFT_PAGE(DRAFT_TAB_ROOM, selected_player_id); return 10;
    case DRAFT_EVENT_SET_UP_ROSTERS: {
        if (DATABASE* database = gs_game_database; database != nullptr && database->world != nullptr) {
            // The rosters are set up in bulk: no transaction texts meanwhile.
            const uint8_t suspended = database->text_logs_suspended;
            database->text_logs_suspended = 1;
            WORLD_DAY day(*database);
            day.run_roster_management_for_all_teams(0);
            // Whoever the set-up put on waivers clears them at once and the teams fill their rosters again.
            for (int32_t pass = 0; pass < 2; ++pass) {
                // Two passes, because the roster run that closes the first can put further players
                // on waivers; the second clears those too. Only players of this page's league are
                // cleared, although the roster runs cover all teams.
                for (int32_t i = 0; i < database->players.get_count(); ++i) {
                    PLAYER* player = database->players.get_as<PLAYER>(i);
                    if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->league_id != league_id ||
                        player->is_on_waivers == 0)
                        continue;
                    // The remaining waiver time is set to zero and any claim is dropped before the
                    // next roster run sees the player.
                    player->days_on_waivers_left = 0;
                    player->days_on_dfa_left = 2;
                    player->claimed_team_id = 0;
                }
                day.run_roster_management_for_all_teams(0);
            }
            database->text_logs_suspended = suspended;
        }
        // The set-up has changed rosters throughout the world, so open dialogs are closed and the
        // areas refreshed before the manager's home page is opened.
        wm_close_all_dialogs();
        wm_refresh_all_areas();
        open_page(MANAGER_HOME_PAGE_ID, -1, MANAGER_TAB_HOME);
        return 11;
    }
    case DRAFT_EVENT_DRAFT_PLAYER:
    case DRAFT_EVENT_DRAFT_AND_OFFER:
    case DRAFT_EVENT_RECOMMEND:
    case DRAFT_EVENT_UNTIL_USER:
    case DRAFT_EVENT_ROUND_OK:
    // Direct picks and the confirmed questions share one path; make_room_pick tells them apart by
    // the event.
    case DRAFT_EVENT_COMPLETE_OK: return make_room_pick(event);
    // Finishing a round or the whole draft is asked about first. Nothing is drafted here: the work
    // starts when the matching OK event arrives.
    case DRAFT_EVENT_ROUND:
        open_question_box(-1, PAGE_EVENT_NO, DRAFT_EVENT_ROUND_OK, "Question",
                          "Are you sure? This will finish this round automatically!");
        return 0;
    case DRAFT_EVENT_COMPLETE:
        open_question_box(-1, PAGE_EVENT_NO, DRAFT_EVENT_COMPLETE_OK, "Question",
                          "Are you sure? This will finish the entire draft automatically!");
        return 0;
    case DRAFT_EVENT_ORDER_PICK:
    case DRAFT_EVENT_COPY_ORDER:
    case DRAFT_EVENT_ADVANCED_SIGNINGS:
    case DRAFT_EVENT_RECALCULATE_DEMANDS:
    case DRAFT_EVENT_BUDGET_DEMANDS:
    case DRAFT_EVENT_RECALCULATE_BUDGETS:
    case DRAFT_EVENT_APPLY_BUDGET:
    // The object is passed on along with the value because these events also come from controls,
    // which handle_callback forwards in the same way.
    case DRAFT_EVENT_CITY_BUDGETS: return handle_rules_event(event, object, value);
    case DRAFT_EVENT_SCOUT:
    case DRAFT_EVENT_UNPROTECT:
    case DRAFT_EVENT_SUBMIT:
    case DRAFT_EVENT_COMPILE:
    case DRAFT_EVENT_SUBMIT_OK: return handle_protection_event(event, value);
    default: return 0;
    }
}

int32_t DRAFT_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_value, intptr_t event_value) {
    // page_value carries the page's address as an integer. The cast checks nothing, so whoever
    // registers this call-back must pass a DRAFT_PAGE pointer that is still alive.
    auto* page = reinterpret_cast<DRAFT_PAGE*>(page_value);
    if (object == nullptr || page == nullptr) {
        error_msgbox("DRAFT_PAGE::handle_callback - invalid object given to the call-back");
        return 0;
    }
    const auto event = static_cast<int32_t>(event_value);
    switch (event) {
    case DRAFT_EVENT_CONTINUE_PICK: page->make_room_pick(event); break;
    case DRAFT_EVENT_SELECT_TEAM:
        // The team changes only when the sender really is a list box. The refresh is requested in
        // either case, so that the page is shown for the chosen team.
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(object)) page->team_id = static_cast<int32_t>(box->selected_value);
        page->request_refresh();
        break;
    // Every event not named above is taken as one of the rules tab and passed on with the value 0.
    default: page->handle_rules_event(event, object, 0); break;
    }
    return 0;
}

bool DRAFT_PAGE::may_act_for(int32_t team_id) {
    const HUMAN_MANAGER* manager = draft_manager();
    // False without a manager and for team ids of 0 or below, so "no team" is never put to
    // has_team_rights.
    return manager != nullptr && team_id > 0 && manager->has_team_rights(team_id);
}

// --- Drops and the maker ------------------------------------------------------------------------------------------

bool draft_pages_take_drop(WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t player_id) {
    // Looks at the page now open in the main area. The casts give null for any other page, or for
    // none, and false then tells the caller that the drop was not taken here.
    auto* base = static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN));
    if (auto* page = dynamic_cast<DRAFT_PAGE*>(base)) {
        page->drop_player(under, x, y, player_id);
        // True means that a draft page received the drop; it does not tell whether drop_player did
        // anything with it.
        return true;
    }
    if (auto* page = dynamic_cast<RULE5_DRAFT_PAGE*>(base)) {
        page->drop_player(under, x, y, player_id);
        return true;
    }
    return false;
}

namespace {

// The frame, the bars and the notices open the page with two values, the tab and the selected player;
// a page's own link holds its five fields.
bool make_draft_page(const PAGE_LINK& link) {
    // Two 32-bit values take 8 bytes, a page's own link more. An empty link also comes this way
    // and yields 0 for both values; create_page then replaces a tab id that does not fit.
    if (link.bytes.size() <= 8) {
        size_t cursor = 0;
        int32_t tab = 0;
        int32_t selected = 0;
        link.read_int(cursor, tab);
        link.read_int(cursor, selected);
        // The short form names no league, so the constructor takes it from the local user.
        new DRAFT_PAGE(tab, selected);
        return true;
    }
    new DRAFT_PAGE(link);
    return true;
}

}  // namespace

void install_draft_page() {
    // Must run before a link to this page can be opened. It also installs the Rule 5 draft page,
    // which needs no call of its own beside this one.
    set_page_maker(DRAFT_PAGE_ID, make_draft_page);
    install_rule5_draft_page();
    // The player action menu's "Draft Player" on this page.
    set_draft_page_menu_hooks(
        [](PAGE_BASE* page) -> DRAFT* {
            auto* shown = dynamic_cast<DRAFT_PAGE*>(page);
            // Null for any other page, and also for a draft page whose open tab has not chosen a
            // draft.
            return shown != nullptr ? shown->draft : nullptr;
        },
        [](PAGE_BASE* page, int32_t player_id) {
            auto* shown = dynamic_cast<DRAFT_PAGE*>(page);
            if (shown == nullptr) return;
            // The event carries no player, so the selection has to be set before it is sent. From
            // there the menu takes the same path as the page's own draft event.
            shown->selected_player_id = player_id;
            shown->handle_page(nullptr, DRAFT_EVENT_DRAFT_PLAYER, 0);
        });
}
