// The player page: its link, the tab list, the frame every tab is built into, the title with the browse
// buttons and the scouting menu, the bottom bar's menus, the news tab and the page's events.
#include "pages/player/player_page.h"

#include <algorithm>
#include <string>

#include "browser/report_page_writer.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "pages/lists/player_list_panel.h"
#include "pages/player/player_stats_view.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "reports/report_makers.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {


// False without a current manager, so whatever depends on it, such as the Editor tab and the photo
// import in an online league, stays closed then.
bool is_commissioner() {
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr && manager->is_commissioner();
}

// Valid team ids run from 1 to the team count. Anything else gives null, so callers can pass a
// team id of 0 without checking it first, but they have to check the result.
TEAM* find_team(int32_t team_id) {
    DATABASE* db = gs_game_database;
    if (db == nullptr || team_id < 1 || team_id > db->teams.get_count()) return nullptr;
    return db->get_team(team_id);
}

// The current manager's team, or null.
TEAM* current_manager_team() {
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr ? find_team(manager->team_id) : nullptr;
}

// Callers pass captions built on the spot, such as year + " Game Log", so the tab has to keep its
// own copy of the text.
void add_tab(std::vector<PANEL_FRAME_TAB>& list, const std::string& caption, bool sub, int32_t id) {
    PANEL_FRAME_TAB tab;
    init_panel_frame_tab(tab, caption.c_str(), sub, id);
    list.push_back(tab);
}

// The season year of the player's league, else the world's year.
int32_t season_year(const PLAYER& player) {
    DATABASE* db = gs_game_database;
    // Without a database the year is 0, as it is for a player without a league when there is no
    // world.
    if (db == nullptr) return 0;
    if (player.league_id > 0) return db->get_league_season_year(player.league_id);
    return db->world != nullptr ? db->world->current_date.year : 0;
}

// Indexed by filter id minus 2010, so the order must follow the ids 2010 to 2020: filter 2012 is
// slot 2, "Transactions".
const char* const filter_names[] = {"All Messages",      "Unread Messages", "Transactions", "General Messages",
                                    "Contract News",     "VIZ News",        "Game Performances",
                                    "Accomplishments",   "Major Awards",    "Minor Awards", "Injury News"};

// The frame, the bars and the name links open the page with the player and the tab alone (two int32
// values): such a page steps through the last player list. A stored link holds the history byte too.
bool make_player_page(const PAGE_LINK& link) {
    constexpr size_t OPENED_LINK_SIZE = 8;
    // The length alone tells the two kinds of link apart. write_to_page_link adds the history byte
    // after the two values, which makes 9 bytes, and such a link goes to the link constructor
    // below.
    if (link.bytes.size() == OPENED_LINK_SIZE) {
        size_t cursor = 0;
        int32_t id = -1;
        int32_t tab = PLAYER_TAB_PROFILE;
        if (link.read_int(cursor, id) && link.read_int(cursor, tab)) {
            new PLAYER_PAGE(id, tab);
            return true;
        }
    }
    new PLAYER_PAGE(link);
    return true;
}

}  // namespace

// Returns a reference to one flag shared by the whole program, so callers switch the view by
// assigning to the result, and the choice outlasts the page.
bool& player_morale_view() {
    static bool shown = false;
    return shown;
}

// A pitcher (position 1) is named by his role, others by their position. Position 6 gives "SS";
// position 1 with role 11 gives "SP". A code outside 1 to 13 gives "-".
const char* player_title_position(const PLAYER& player) {
    static const char* const codes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    const int32_t code = player.position == 1 ? player.role : player.position;
    return code >= 1 && code <= 13 ? codes[code - 1] : "-";
}

// --- Construction and the link ---------------------------------------------------------------------

PLAYER_PAGE::PLAYER_PAGE(int32_t id, int32_t tab) : PAGE_BASE(PLAYER_PAGE_ID), tab_item_id(tab) {
    player_id = id;
    // Points at the shared list of the last player list instead of copying it. If that list
    // changes while the page is open, browse_index may no longer fit it.
    browse_list = &player_list_state().displayed_players;
    // The stats view is shared between pages, so a freshly opened page puts these two choices
    // back. The link constructor leaves them as they are.
    player_stats_view().versus_team = 0;
    player_stats_view().double_split = 1;
    construct_common();
    // Needs both player_id and browse_list, so it comes after they are set.
    find_browse_index();
}

// Reads the player id, the tab id and the history byte in the order write_to_page_link stores
// them. It looks up no browse index. A link that cannot be read is reported, and construction goes
// on.
PLAYER_PAGE::PLAYER_PAGE(const PAGE_LINK& link) : PAGE_BASE(PLAYER_PAGE_ID) {
    player_id = -1;
    PAGE_LINK::READER reader = link.reader();
    if (!reader.read_int(player_id)) {
        player_id = -1;
        error_msgbox("PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link");
    } else if (!reader.read_int(tab_item_id) || (reader.bytes_remaining() > 0 && reader.read(&history_edit_mode, 1) != 1)) {
        error_msgbox("PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link");
    }
    construct_common();
}

// Shared by both constructors and run after player_id is set, since shown_player depends on it.
// The league is that of the current manager's team, not the player's, and stays 0 without a
// manager or a team.
void PLAYER_PAGE::construct_common() {
    const HUMAN_MANAGER* manager = current_manager();
    league_id = 0;
    if (manager != nullptr) {
        if (const TEAM* team = find_team(manager->team_id)) league_id = team->league_id;
    }
    shown_player();  // pages a retired player in
}

// The order of the three writes is the format the link constructor reads, so both have to change
// together. A failure on the player id is fatal; one on the tab or the history byte is reported,
// and the method still returns true.
bool PLAYER_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(player_id)) fatal_error_exit("PLAYER_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link.write_int(tab_item_id) || link.write(&history_edit_mode, 1) != 1)
        error_msgbox("PLAYER_PAGE::write_to_page_link - unable to write tab item id from page link");
    return true;
}

int32_t PLAYER_PAGE::area_height() { return get_height(); }

bool PLAYER_PAGE::role_after_its_list() const { return tab_item_id != PLAYER_TAB_PROFILE; }

// --- Browsing --------------------------------------------------------------------------------------

void PLAYER_PAGE::find_browse_index() {
    // Stays -1 when the list is missing or does not hold the player, and create_page then shows no
    // browse buttons. If he is listed twice, the first place counts.
    browse_index = -1;
    if (browse_list == nullptr) return;
    for (int32_t i = 0; i < browse_list->get_count(); ++i) {
        const auto* player = static_cast<const PLAYER*>(browse_list->get(i));
        if (player != nullptr && player->id == player_id) {
            browse_index = i;
            return;
        }
    }
}

// Steps forward and wraps at the end: in a list of 5, index 4 leads to 0. An index of -1 leads to
// the first entry. A list of one returns its only entry, which create_page compares with the shown
// player.
PLAYER* PLAYER_PAGE::get_next_browse_player() const {
    if (browse_list == nullptr || browse_list->get_count() == 0) return nullptr;
    const int32_t next = browse_index + 1 >= browse_list->get_count() ? 0 : browse_index + 1;
    return static_cast<PLAYER*>(browse_list->get(next));
}

// Steps back and wraps at the start: in a list of 5, index 0 leads to 4. With two entries,
// previous and next are the same player.
PLAYER* PLAYER_PAGE::get_previous_browse_player() const {
    if (browse_list == nullptr || browse_list->get_count() < 2) return nullptr;
    const int32_t previous = browse_index <= 0 ? browse_list->get_count() - 1 : browse_index - 1;
    return static_cast<PLAYER*>(browse_list->get(previous));
}

// --- The tab list ----------------------------------------------------------------------------------

void PLAYER_PAGE::build_tab_list(const PLAYER& player) {
    const std::string year = std::to_string(season_year(player));
    std::vector<PANEL_FRAME_TAB>& t = frame_tabs;
    // The list is a member and the page can be built again, so old entries have to go first.
    t.clear();
    // A main tab carries the id of one of its sub-tabs, so choosing it opens that sub-tab. The ids
    // must agree with the switch in create_page.
    add_tab(t, "Profile", false, PLAYER_TAB_PROFILE);
    add_tab(t, "Profile", true, PLAYER_TAB_PROFILE);
    add_tab(t, "Contract & Status", true, PLAYER_TAB_CONTRACT);
    add_tab(t, "Scouting Reports", true, PLAYER_TAB_SCOUTING);
    add_tab(t, "Ratings", false, PLAYER_TAB_RATINGS);
    add_tab(t, "Batting Stats", false, 5);
    add_tab(t, "Career Batting Stats", true, 5);
    add_tab(t, year + " Batting Splits", true, 6);
    add_tab(t, year + " Game Log", true, 7);
    add_tab(t, "Batting vs. Pitchers", true, 8);
    add_tab(t, "Streaks", true, 9);
    add_tab(t, "Pitching Stats", false, 10);
    add_tab(t, "Career Pitching Stats", true, 10);
    add_tab(t, year + " Pitching Splits", true, 11);
    add_tab(t, year + " Opponents Batting Splits", true, 12);
    add_tab(t, year + " Game Log", true, 13);
    add_tab(t, "Streaks", true, 14);
    add_tab(t, "Fielding Stats", false, 15);
    add_tab(t, year + " Fielding Stats", true, 15);
    add_tab(t, "Career Fielding Stats", true, 16);
    // The group appears when the player has real batting or pitching lines; fielding lines are not
    // asked about.
    if (player.lists().real_batting_lines.get_count() > 0 ||
        player.lists().real_pitching_lines.get_count() > 0) {
        // The main tab opens pitching (18) for a pitcher and batting (17) for the others.
        add_tab(t, "Real Life Stats", false, player.position == 1 ? 18 : 17);
        add_tab(t, "Real Batting", true, 17);
        add_tab(t, "Real Pitching", true, 18);
        add_tab(t, "Real Fielding", true, 19);
        add_tab(t, "Neutralized Batting", true, 20);
        add_tab(t, "Neutralized Pitching", true, 21);
        add_tab(t, "Neutralized Fielding", true, 22);
    }
    add_tab(t, "History", false, PLAYER_TAB_HISTORY);
    add_tab(t, "Accomplishments", true, PLAYER_TAB_HISTORY);
    add_tab(t, "News involving Player", true, PLAYER_TAB_NEWS);
    add_tab(t, "VIZ Player Page", false, PLAYER_TAB_VIZ);
    // Leaving the tab out is not enough, because a stored link can still carry its id; create_page
    // checks the right again.
    if (is_commissioner()) add_tab(t, "Editor", false, PLAYER_TAB_EDITOR);
}

// The sub-tab's caption, else the main tab's.
std::string PLAYER_PAGE::tab_caption(int32_t id) const {
    // Main tabs share ids with sub-tabs, so the sub-tabs are searched first: id 5 gives "Career
    // Batting Stats", not "Batting Stats". Ratings has no sub-tab and is found by the second pass.
    for (const PANEL_FRAME_TAB& tab : frame_tabs)
        if (tab.id == id && tab.is_sub_tab != 0) return tab.caption;
    for (const PANEL_FRAME_TAB& tab : frame_tabs)
        if (tab.id == id) return tab.caption;
    return "Player";
}

// --- Building ----------------------------------------------------------------------------------------

void PLAYER_PAGE::choose_ratings_scout(PLAYER& player) { show_ratings_of_chosen_scout(player); }

// Builds the page from nothing: scout, tab list, frame, title bar, bottom bar, then the chosen
// tab. The pointers to widgets are cleared first, so those of an earlier build are not used again
// and stay null when there is no player to show.
void PLAYER_PAGE::create_page() {
    frame = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    role_label = nullptr;
    unwritten_page_label = nullptr;
    report_panel = nullptr;
    history_box = nullptr;
    holder_menu = picture_menu = scouting_menu = nullptr;
    view_menu = level_menu = split_menu = team_menu = nullptr;
    stats_grid = nullptr;
    get_skin_image("MENU_ARROW_RIGHT");
    get_skin_image("MENU_ARROW_UP");
    get_skin_image("MENU_ARROW_DOWN");
    PLAYER* player = shown_player();
    if (player == nullptr) return;
    if (HUMAN_MANAGER* manager = current_manager()) manager->add_recent_player(player->id);
    // Settles DATABASE::current_scout_id, which the scouting menu reads for its caption, so it has
    // to come before the title bar is filled.
    choose_ratings_scout(*player);
    build_tab_list(*player);
    // Has to happen before the frame is made, since the frame receives tab_item_id as its selected
    // tab.
    if (tab_item_id == PLAYER_TAB_EDITOR && !is_commissioner()) tab_item_id = PLAYER_TAB_PROFILE;

    // The news tab has no bottom bar. The same test further down skips its widgets, and the two
    // must agree because add_bottom deletes what has no bar to go to.
    const uint8_t options = tab_item_id != PLAYER_TAB_NEWS ? PANEL_FRAME_BOTTOM_HOLDERS : 0;
    // The tab array belongs to the page's member frame_tabs, so it outlives this call. The lower
    // limit of 10 keeps a very small window from giving an empty or reversed frame.
    frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10), nullptr,
                            frame_tabs.data(), static_cast<int32_t>(frame_tabs.size()), tab_item_id, options, nullptr,
                            page_handle_callback, 0);
    if (frame == nullptr) fatal_error_exit("PLAYER_PAGE::create_page - unable to create panel frame");
    // A right click on the frame steps back in the page history past the people's pages.
    frame->right_click_callback = global_handle_callback;
    frame->right_click_user_data = GLOBAL_BACK_SKIPPING_PEOPLE;
    frame->right_click_value = 0;
    add_child(frame, true);

    // Browse buttons, laid from the title bar's right end: the next player's name and its arrow, then the
    // previous player's arrow and his name. Each name keeps to its arrow: the next one to the left of its
    // button, the previous one to the right.
    if (browse_list != nullptr && browse_index >= 0) {
        // Clears both side flags before setting one, so a name button does not end up with left
        // and right together.
        const auto aligned = [](WM_BUTTON* name, uint32_t side) {
            name->set_draw_flags((name->draw_flags & ~(WM_BUTTON_LEFT | WM_BUTTON_RIGHT)) | side);
            return name;
        };
        // In a list of one the next player is the shown one, and a button leading back to the same
        // page is left out.
        const PLAYER* next = get_next_browse_player();
        if (next != nullptr && next != player) {
            frame->add_title_object(aligned(new WM_BUTTON(get_style_set("DEFAULT_BLACK_BUTTON"), PLAYER_EVENT_NEXT,
                                                          page_handle_callback, 0, 0, 100, PAGE_MENU_BAR_HEIGHT,
                                                          next->get_short_name(true).c_str(), nullptr, 0,
                                                          WM_BUTTON_CLICK),
                                            WM_BUTTON_LEFT));
            frame->add_title_object(new WM_BUTTON(get_style_set("BROWSER_NAVIGATION_PAGE_NEXT"), PLAYER_EVENT_NEXT,
                                                  page_handle_callback, 0, 0, -1, -1, "   ", nullptr, 0, WM_BUTTON_CLICK));
        }
        const PLAYER* previous = get_previous_browse_player();
        if (previous != nullptr && previous != player) {
            frame->add_title_object(new WM_BUTTON(get_style_set("BROWSER_NAVIGATION_PAGE_BACK"), PLAYER_EVENT_PREVIOUS,
                                                  page_handle_callback, 0, 0, -1, -1, "   ", nullptr, 0, WM_BUTTON_CLICK));
            frame->add_title_object(aligned(new WM_BUTTON(get_style_set("DEFAULT_BLACK_BUTTON"), PLAYER_EVENT_PREVIOUS,
                                                          page_handle_callback, 0, 0, -1, -1,
                                                          previous->get_short_name(true).c_str(), nullptr, 0,
                                                          WM_BUTTON_CLICK),
                                            WM_BUTTON_RIGHT));
        }
    }
    // The title reads frame->tab_title, so the frame must already exist.
    set_page_title(*player);
    // The tab body follows the frame's own selection rather than tab_item_id, so what is built
    // matches the tab the frame marks.
    const int32_t shown = frame->selected_id;
    if (shown != PLAYER_TAB_NEWS) create_holder_area_widgets(*player);
    switch (shown) {
    case PLAYER_TAB_PROFILE: create_profile_tab(); break;
    case PLAYER_TAB_CONTRACT: create_contract_status_tab(); break;
    case PLAYER_TAB_RATINGS: create_ratings_tab(); break;
    case PLAYER_TAB_SCOUTING: create_scouting_reports_tab(); break;
    case PLAYER_TAB_HISTORY: create_history_tab(); break;
    case PLAYER_TAB_EDITOR: create_player_editor_tab(); break;
    case PLAYER_TAB_NEWS: build_news_tab(); break;
    case PLAYER_TAB_VIZ: build_report_tab(*player); break;
    // For batting and pitching the first flag asks for real life stats and the second for
    // neutralized ones, as ids 5, 17 and 20 show. The fielding builder has a career flag in front
    // of these two: 15 is the season, 16 the career.
    case 5: create_player_batting_stats_tab(false, false); break;
    case 17: create_player_batting_stats_tab(true, false); break;
    case 20: create_player_batting_stats_tab(true, true); break;
    case 10: create_player_pitching_stats_tab(false, false); break;
    case 18: create_player_pitching_stats_tab(true, false); break;
    case 21: create_player_pitching_stats_tab(true, true); break;
    case 15: create_player_fielding_stats_tab(false, false, false); break;
    case 16: create_player_fielding_stats_tab(true, false, false); break;
    case 19: create_player_fielding_stats_tab(true, true, false); break;
    case 22: create_player_fielding_stats_tab(true, true, true); break;
    case 6: create_player_batting_splits_tab(); break;
    case 7: create_player_batting_game_log_tab(); break;
    case 8: create_player_batting_vs_pitchers_tab(); break;
    case 9: create_player_hitting_streaks_tab(); break;
    case 11: create_player_pitching_splits_tab(); break;
    case 12: create_player_opponents_batting_splits_tab(); break;
    case 13: create_player_pitching_game_log_tab(); break;
    case 14: create_player_pitching_streaks_tab(); break;
    default: create_profile_tab(); break;  // a tab id of no tab (an old link): the profile
    }
    // Runs after the tab is built, because the grids whose columns it fits must already be in the
    // frame.
    fit_grid_columns_to_figures_under(*frame);
    // Comes last, once the browse buttons and the scouting menu have been added to the title bar.
    frame->arrange_title_objects();
}

void PLAYER_PAGE::set_page_title(PLAYER& player) {
    // For a shortstop with number 7 this reads "SS", his full name and "(#7)".
    const std::string main = std::string(player_title_position(player)) + " " + player.get_full_name(true).c_str() +
                             " (#" + std::to_string(player.uniform_number) + ")";
    const std::string sub = std::string(player.get_short_name(true).c_str()) + " " + frame->tab_title;
    TEAM* team = player.team_id > 0 ? find_team(player.team_id) : nullptr;
    bool set = false;
    if (team != nullptr) {
        // A team with a parent shows the parent's logo as the second picture; a team without one
        // stands for itself, so its logo fills both places.
        const TEAM* organisation = team->parent_team_id > 0 ? find_team(team->parent_team_id) : team;
        // Gives a pointer into the team itself, or null when its logo has no pixels, so the title
        // is not handed an empty picture.
        auto picture = [](const TEAM* owner) {
            return owner != nullptr && owner->logo.has_pixels() ? &owner->logo : nullptr;
        };
        set = set_title(main.c_str(), "", sub.c_str(), static_cast<uint32_t>(team->text_color),
                        static_cast<uint32_t>(team->background_color), nullptr, picture(team), picture(organisation));
    } else {
        set = set_title(main.c_str(), "", sub.c_str());
    }
    if (!set) error_msgbox("PLAYER_PAGE::create_page - unable to set title");
}

void PLAYER_PAGE::create_scouting_menu(PLAYER& player) { scouting_menu = add_scouting_menu(player); }

void show_best_known_ratings(PLAYER& player) {
    // The call below may replace the chosen scout, so the choice is kept and put back. The
    // player's shown ratings change while the manager's choice stays.
    const int32_t chosen = DATABASE::current_scout_id;
    show_ratings_of_chosen_scout(player);
    DATABASE::current_scout_id = chosen;
}

// Tries the chosen scout first, then the manager's scouting director, then his five scouts, and
// stores the first who has ratings to show. The choice is global, so a change made for one player
// carries over to the next.
void show_ratings_of_chosen_scout(PLAYER& player) {
    int32_t& scout = DATABASE::current_scout_id;
    // 0 stands for no choice yet. The value -1 passes this test too, so an earlier fallback to it
    // is kept as long as it yields ratings.
    if (scout != 0 && player.show_ratings_for_team(scout)) return;
    if (const TEAM* team = current_manager_team()) {
        const int32_t candidates[] = {team->get_scouting_director(), team->staff[TEAM_STAFF_SCOUT_0],
                                      team->staff[TEAM_STAFF_SCOUT_0 + 1], team->staff[TEAM_STAFF_SCOUT_0 + 2],
                                      team->staff[TEAM_STAFF_SCOUT_0 + 3], team->staff[TEAM_STAFF_SCOUT_0 + 4]};
        for (int32_t candidate : candidates) {
            // Staff places holding 0 or less are passed over before the player is asked.
            if (candidate > 0 && player.show_ratings_for_team(candidate)) {
                scout = candidate;
                return;
            }
        }
    }
    // Nobody on the staff could show him, so the choice becomes -1, the "ZSB" entry of the
    // scouting menu.
    scout = -1;
    player.show_ratings_for_team(-1);
}

// Adds the menu to the title bar, so the frame must exist and the scout must have been chosen
// before. It uses the database without a check; the caller in this page makes sure of it by asking
// for a world first.
WM_MENU* PLAYER_TAB_BUILDER::add_scouting_menu(PLAYER& player, bool with_role) {
    DATABASE* db = gs_game_database;
    const int32_t scout = DATABASE::current_scout_id;
    // Gives the date part of a caption, or an empty text when that scout has no report on the
    // player, so it can be appended in either case.
    auto published = [&](int32_t scout_id) {
        SCOUTING_REPORT* report = db->find_scouting_report(scout_id, player.id);
        return report != nullptr ? std::string(" - Published: ") + date_to_string(report->date, 2).c_str() : std::string();
    };
    std::string name = "ZSB";
    if (scout != -1) {
        const COACH* coach = db->get_coach(scout);
        // A scout id without a coach falls back to the same name as -1.
        name = coach != nullptr ? coach->get_full_name(false).c_str() : "ZSB";
    }
    const std::string caption = "Ratings Scouted by: " + name + published(scout);
    auto* menu = new WM_MENU(0, 0, 399, PAGE_MENU_BAR_HEIGHT, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(),
                             WM_PLACE_BELOW, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("TABLE::create_scouting_menu - unable to create filter menu");
    menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    menu->add_item(("ZSB" + published(-1)).c_str(), 0, page_handle_callback, PLAYER_EVENT_SCOUT_ASSOCIATION, false);
    if (const TEAM* team = current_manager_team()) {
        const int32_t director = team->get_scouting_director();
        const COACH* coach = director > 0 ? db->get_coach(director) : nullptr;
        // The director is offered only if he has a report on this player, while the "ZSB" item
        // above is there regardless.
        if (coach != nullptr && db->find_scouting_report(director, player.id) != nullptr) {
            const std::string item =
                std::string(coach->get_full_name(false).c_str()) + (with_role ? " (Scouting Director)" : "") +
                published(director);
            // The coach id is added to the event code, so the event alone tells which coach was
            // picked.
            menu->add_item(item.c_str(), 0, page_handle_callback, PLAYER_EVENT_SCOUT_DIRECTOR + director, true);
        }
    }
    frame->add_title_object(menu);
    return menu;
}

// Takes over the object: it goes to the frame's bottom bar or, when the frame has none, is deleted
// at once. A caller may go on using its pointer only when the bar exists.
void PLAYER_PAGE::add_bottom(WM_SCREEN_OBJECT* object) {
    if ((frame->options & PANEL_FRAME_BOTTOM_HOLDERS) == 0) {
        delete object;
        return;
    }
    frame->add_bottom_object(object);
}

// The right edge is width - 1, so a width of 150 covers 0 to 149. The popup opens upwards because
// the menu sits in the bottom bar.
WM_MENU* PLAYER_PAGE::new_bottom_menu(const char* caption, int32_t width) {
    auto* menu = new WM_MENU(0, 0, width - 1, PAGE_MENU_BAR_HEIGHT, get_style_set("PANEL_ACTION_BUTTON"), caption,
                             WM_PLACE_ABOVE, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error_exit("PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    menu->set_image(get_skin_image("MENU_ARROW_UP"));
    // The menu is returned after being handed over, so this method may be called only when the
    // frame has a bottom bar. Otherwise add_bottom has already deleted it.
    add_bottom(menu);
    return menu;
}

// Fills the bottom bar from left-over choices of the player's state, the manager's rights and the
// league mode. It also adds the scouting menu, which goes to the title bar. Called for tabs other
// than the news.
void PLAYER_PAGE::create_holder_area_widgets(PLAYER& player) {
    DATABASE* db = gs_game_database;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const int32_t shown = frame->selected_id;
    // Asking for the world here also guarantees the database that add_scouting_menu uses
    // unchecked.
    if ((shown == PLAYER_TAB_PROFILE || shown == PLAYER_TAB_RATINGS) && world != nullptr &&
        world->scouting_system_enabled != 0)
        create_scouting_menu(player);

    // This button goes to the global handler and carries the player's id as its value. The other
    // widgets made here report to the page, which knows its player.
    add_bottom(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), GLOBAL_PLAYER_ACTIONS, global_handle_callback, 0, 0,
                             79, PAGE_MENU_BAR_HEIGHT, "Action", nullptr, player.id, WM_BUTTON_CLICK));

    HUMAN_MANAGER* manager = current_manager();
    // A commissioner may change players of other teams too, and also those without a team.
    const bool rights = manager != nullptr && (manager->has_team_rights(player.team_id) || manager->is_commissioner());
    if (rights) {
        WM_MENU* menu = new_bottom_menu("Set Position to...", 150);
        static const char* const positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
        // The value sent is i + 2, the code player_title_position reads: "C" is 2, "DH" is 10,
        // "SP" is 11 and "CL" is 13. The flag is set at "SP", where the pitching roles begin.
        for (int32_t i = 0; i < 12; ++i)
            menu->add_item(positions[i], i + 2, page_handle_callback, PLAYER_EVENT_POSITION, i == 9);
        holder_menu = menu;
    }
    TEAM* team = player.team_id > 0 ? find_team(player.team_id) : nullptr;
    // Free numbers are looked up on the player's team, so a player without a team gets no uniform
    // menu.
    if (team != nullptr && rights) {
        WM_MENU* menu = new_bottom_menu("Select Uniform Number...", 190);
        // Ten submenus cover 0 to 99: range 3 is "Range 30 to 39". Numbers that are not free are
        // left out, so a submenu may hold fewer than ten.
        for (int32_t range = 0; range < 10; ++range) {
            const std::string caption = "Range " + std::to_string(range * 10) + " to " + std::to_string(range * 10 + 9) +
                                        " ... ";
            WM_MENU* sub = menu->add_submenu(caption.c_str(), false);
            if (sub == nullptr) continue;
            sub->set_image(get_skin_image("MENU_ARROW_RIGHT"));
            for (int32_t number = range * 10; number < range * 10 + 10; ++number)
                if (team->is_uniform_number_free(number, player))
                    sub->add_item(std::to_string(number).c_str(), number, page_handle_callback, PLAYER_EVENT_UNIFORM, false);
        }
        // Replaces the position menu stored above, so holder_menu ends up as the last of the two
        // that was made.
        holder_menu = menu;
    }

    // Made before the picture items below, since they are added through this member.
    picture_menu = new_bottom_menu("Pictures", 120);
    const bool online = world != nullptr && world->online_league_mode != 0;
    add_face_picture_items(player);
    // In an online league the photo file items are kept for the commissioner.
    if (!online || is_commissioner()) {
        picture_menu->add_item("Import photo file", 0, page_handle_callback, PLAYER_EVENT_IMPORT_PHOTO, false);
        picture_menu->add_item("Auto-reload picture", 0, page_handle_callback, PLAYER_EVENT_AUTO_PICTURE, false);
    }
    add_face_picture_submenus(player);
    if (get_trace_mode() || developer_tools_enabled())
        picture_menu->add_item("Show info", 0, page_handle_callback, PLAYER_EVENT_FACE_INFO, false);
    WM_BUTTON* cards = picture_menu->add_item(bb_cards_menu_caption(BB_CARD_KIND_PLAYER, player.id).c_str(), 0,
                                              page_handle_callback, PLAYER_EVENT_BASEBALL_CARDS, false);
    // Off for the world; in an online league a manager sees the cards of an imported photo only.
    if (cards != nullptr && (db == nullptr || db->cards_enabled == 0 ||
                             (online && !is_commissioner() && !has_imported_photo(player))))
        cards->set_enabled(false);

    bool has_note = false;
    // The manager is checked in the loop condition, so without one the loop does not run and
    // has_note stays false.
    for (int32_t i = 0; manager != nullptr && i < manager->notes.get_count(); ++i) {
        const auto* note = static_cast<const MANAGER_NOTE*>(manager->notes.get(i));
        if (note != nullptr && note->player_id == player.id) has_note = true;
    }
    // One button covers three states, and a note comes first: a shortlisted player with a note
    // shows "View/Edit Note", not "Unshortlist".
    const char* caption = "Shortlist";
    int32_t event = PLAYER_EVENT_SHORTLIST;
    if (has_note) {
        caption = "View/Edit Note";
        event = PLAYER_EVENT_NOTE;
    } else if (manager != nullptr && manager->is_shortlisted(player.id)) {
        caption = "Unshortlist";
        event = PLAYER_EVENT_UNSHORTLIST;
    }
    auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), event, page_handle_callback, 0, 0, 109,
                                 PAGE_MENU_BAR_HEIGHT, caption, nullptr, 0, WM_BUTTON_CLICK);
    if (button == nullptr) fatal_error_exit("PLAYER_PAGE::create_page - unable to create a button");
    add_bottom(button);
    // The bar is laid out once, after the last object has been added.
    if ((frame->options & PANEL_FRAME_BOTTOM_HOLDERS) != 0) frame->arrange_bottom_objects();
}

// Stands in for the report when its panel could not be made, so the tab shows a message instead of
// an empty frame.
void PLAYER_PAGE::build_unwritten_page(const std::string& caption) {
    const std::string text = caption + ": the page could not be written";
    unwritten_page_label = new WM_SCRIPT(get_style_set("VERDANA_WHITE_BIG"), 0, 40,
                                         std::max(frame->get_centre_width() - 1, 10), 140, text.c_str());
    frame->add_child(unwritten_page_label, true);
}

// --- VIZ Player Page ---------------------------------------------------------------------------------

// The player's report page, written now, in a browser panel filling the holder: its full width and its height
// less one pixel.
void PLAYER_PAGE::build_report_tab(const PLAYER& player) {
    REPORT_ARGS args;
    args.id = player.id;
    LEAGUE_FOLDER folder = LEAGUE_FOLDER_HTML_PLAYERS;
    // Called for the folder it writes through the pointer; the returned name is not used, because
    // make_player_report gives the file below.
    report_file_name("make_player_report", args, &folder);
    report_panel = show_report_page_in_frame(frame, folder, make_player_report(player.id).c_str(),
                                             std::max(frame->get_centre_height() - 1, 1),
                                             std::max(frame->get_centre_width(), 1));
    if (report_panel == nullptr) build_unwritten_page(tab_caption(PLAYER_TAB_VIZ));
}

// --- News involving Player -------------------------------------------------------------------------

void PLAYER_PAGE::build_news_tab() {
    DATABASE* db = gs_game_database;
    // The list is a member that survives a refresh, so it is emptied before it is filled for the
    // current filter.
    messages.remove_all();
    if (db != nullptr) db->list_player_messages(message_filter, messages, player_id);
    // selected_message_id has three meanings: 0 asks for the first message of the list, -1 means
    // none, and another value is a chosen message that is kept across a rebuild.
    if (messages.get_count() == 0) {
        selected_message_id = -1;
    } else if (selected_message_id == 0) {
        const auto* first = static_cast<const MAIL_MESSAGE*>(messages.get(0));
        selected_message_id = first != nullptr ? first->id : -1;
    }
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    // The list takes the left half and the message the right: a width of 801 puts the list's right
    // edge at 396 and starts the message at 400. The panel gets a pointer to the member list,
    // which must stay alive as long as the panel does.
    message_list_panel = new MESSAGE_LIST_PANEL(&messages, std::max(w / 2 - 4, 10), std::max(h - 1, 10),
                                                MESSAGE_LIST_LEAGUE, 0, frame, selected_message_id);
    message_list_panel->create_filter_menu();
    if (message_list_panel->filter_menu != nullptr) {
        // Clamped so that the index stays within the 11 names: 2015 gives "Filter: VIZ News", and
        // a value below 2010 gives "Filter: All Messages".
        const int32_t filter = std::clamp(message_filter, 2010, 2020);
        const std::string caption = std::string("Filter: ") + filter_names[filter - 2010];
        message_list_panel->filter_menu->set_text(caption.c_str());
    }
    message_list_panel->page_callback = handle_news_callback;
    // The static callback has no page of its own, so the page travels as a number and is cast back
    // there. The page has to outlive the panel.
    message_list_panel->page_data = reinterpret_cast<intptr_t>(this);
    frame->add_child(message_list_panel, true);
    show_selected_message();
}

// Replaces just the right half, so the list keeps its state when another message is opened. Also
// called at the end of build_news_tab for the first display.
void PLAYER_PAGE::show_selected_message() {
    if (frame == nullptr) return;
    // The old panel goes first, even if no new one follows, so a selection without a message
    // leaves the right half empty.
    if (message_panel != nullptr) {
        frame->remove_child(message_panel, true);
        message_panel = nullptr;
    }
    DATABASE* db = gs_game_database;
    MAIL_MESSAGE* message = db != nullptr && selected_message_id > 0 ? db->get_message(selected_message_id) : nullptr;
    if (message == nullptr) return;
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    message_panel = new MESSAGE_PANEL(w / 2, 0, std::max(w - 1, w / 2 + 10), std::max(h - 1, 10), message, nullptr);
    frame->add_child(message_panel, true);
}

// Receives both kinds of news from the list: an opened message, or a filter id from 2010 to 2020
// sent as the value itself. Calls from an object that is not a message list are ignored.
int32_t PLAYER_PAGE::handle_news_callback(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t value) {
    auto* page = reinterpret_cast<PLAYER_PAGE*>(data);
    auto* list = dynamic_cast<MESSAGE_LIST_PANEL*>(object);
    if (page == nullptr || list == nullptr) return 0;
    if (value == MESSAGE_LIST_OPEN_MESSAGE) {
        page->selected_message_id = list->last_choice;
        page->show_selected_message();
    } else if (value >= 2010 && value <= 2020) {
        page->message_filter = static_cast<int32_t>(value);
        // The old selection may not be in the newly filtered list. Setting 0 lets build_news_tab
        // pick the first message when the refresh builds the page again.
        page->selected_message_id = 0;
        page->request_refresh();
    }
    return 0;
}

// Has to run before a link to a player page is opened, as it ties the page id to make_player_page.
void install_player_page() { set_page_maker(PLAYER_PAGE_ID, make_player_page); }
