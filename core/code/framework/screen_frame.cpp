// The upper and lower bars and the layout of the screen areas.
#include "framework/screen_frame.h"

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <cstring>

#include "database/database.h"
#include "framework/help_hooks.h"
#include "framework/app_framework.h"
#include "framework/global_commands.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "framework/page_links.h"
#include "framework/page_factory.h"
#include "framework/placeholder_page.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/engine_messages.h"

// Builds the bars at the top and bottom of the screen, keeps them in step with the current
// manager, league and team, and divides the screen between them and the main area. A bar's
// constructor registers the page with its screen area; create() then settles the active league and
// team and builds the widget tree from them, parents before children. Clicks arrive in handle(),
// which opens a page itself or passes the command on, while monitor() polls keys and, in the upper
// bar, the request flags below. The bars share the active ids in local_user(), the bookmarks in
// page_links() and the memory of the manager's last club. Enabling and disabling go through
// helpers that accept null widgets, since which widgets exist depends on the world and the user.
UPPER_AREA_PAGE* upper_area_page = nullptr;
LOWER_AREA_PAGE* lower_area_page = nullptr;
// The five flags are polled by the upper bar's monitor(), which clears a flag before acting on it,
// so one request is served once. The preferences, credits and manager requests end that call, so
// if several are set they are served on successive calls in that order; the two refresh flags let
// the call go on.
bool preferences_request = false;
bool credits_request = false;
bool league_selector_redraw_request = false;
bool recent_menu_refresh_request = false;
bool select_manager_pending = false;

namespace {

// Rectangles in this code have inclusive corners, so a widget of the row runs from y to y + 32 -
// 1. The same height is handed to get_style_text_box_width() when a caption is measured.
constexpr int32_t SCREEN_FRAME_ROW_HEIGHT = 32;
constexpr const char* DEFAULT_TITLE = "Fenwold Baseball 11";

// Gives null without a loaded game, for an id of 0 or less and for a deleted league. The stored id
// is not touched here; settle_active_league_and_team() is what replaces an id that no longer leads
// to a league.
LEAGUE* active_league() {
    if (!game_is_loaded() || local_user().active_league_id <= 0) return nullptr;
    LEAGUE* league = gs_game_database->get_league(local_user().active_league_id);
    return league != nullptr && league->deleted == 0 ? league : nullptr;
}

// Null without a loaded game or for an id of 0 or less. An id of 0 is a normal state:
// settle_active_league_and_team() stores it when the manager loses his club, and the bars then
// show "Select Team" or "Team".
TEAM* active_team() {
    if (!game_is_loaded() || local_user().active_team_id <= 0) return nullptr;
    return gs_game_database->get_team(local_user().active_team_id);
}

// False when no world is loaded, so an answer of false alone does not prove that there is an
// offline world to work on.
bool world_is_online() {
    const WORLD* world = loaded_world();
    return world != nullptr && world->online_league_mode != 0;
}

// The manager's own team: one whose human manager is this manager.
TEAM* managers_team(const HUMAN_MANAGER* manager) {
    if (manager == nullptr || manager->team_id <= 0 || gs_game_database == nullptr) return nullptr;
    TEAM* team = gs_game_database->get_team(manager->team_id);
    // The team has to name the manager back through human_id. A team id alone can also belong to a
    // club he merely acts for, and that gives null here; code that wants the acted-for club reads
    // team_id directly.
    return team != nullptr && team->human_id == manager->id ? team : nullptr;
}

// The teams of a league without a parent team, by name; ties keep the teams' order.
std::vector<TEAM*> top_teams_by_name(int32_t league_id) {
    std::vector<TEAM*> teams;
    if (gs_game_database == nullptr) return teams;
    for (int32_t i = 0; i < gs_game_database->teams.get_count(); ++i) {
        auto* team = static_cast<TEAM*>(gs_game_database->teams.get(i));
        // The database list can hold null entries, so they are passed over together with inactive
        // teams and teams of other leagues.
        if (team == nullptr || team->inactive != 0 || team->league_id != league_id) continue;
        teams.push_back(team);
    }
    // The order is by bytes of the name alone: "Zebra" comes before "apple", and two clubs with
    // the same name but different nicknames stay in database order because the sort is stable.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
    });
    return teams;
}

std::string full_team_name(const TEAM& team) {
    return std::string(team.name.c_str()) + " " + team.nickname.c_str();
}

// The item or menu shows the logo at that size (nothing without a picture).
void show_picture(WM_BUTTON* button, const IMAGE& logo, int32_t size) {
    if (button == nullptr || !logo.has_pixels()) return;
    // Scaling is done on a copy. The picture passed in belongs to the team or league and is used
    // again at other sizes, 16 pixels in the selectors and 20 in the menu row.
    IMAGE icon;
    icon.copy_from(logo);
    icon.scale_to_size(size, size);
    button->set_image(icon);
}

void show_logo(WM_BUTTON* button, const TEAM& team, int32_t size) { show_picture(button, team.logo, size); }

// The world runs the complete coaching or scouting system, whose staff the user hires.
bool world_uses_staff(const WORLD* world) {
    return world != nullptr && (world->coaching_system_enabled != 0 || world->scouting_system_enabled != 0);
}

// A sub-menu shows the arrow picture beside its caption.
WM_MENU* with_arrow(WM_MENU* menu) {
    // Null is handed straight through, so callers can wrap add_submenu() in this call and test the
    // result once.
    if (menu != nullptr) {
        const IMAGE& arrow = get_skin_image("MENU_ARROW_RIGHT_BLACK");
        if (arrow.has_pixels()) menu->set_image(arrow);
    }
    return menu;
}

// The league has no team, or its first team has played a spring training game.
bool spring_games_begun(int32_t league_id) {
    const TEAM* first = nullptr;
    // The loop condition ends the search at the first match, so one team stands for the whole
    // league. The database and its world are used without a test: the caller, fill_league_menu(),
    // gets here with an active league, which exists only in a loaded game.
    for (int32_t i = 0; i < gs_game_database->teams.get_count() && first == nullptr; ++i) {
        const auto* team = static_cast<const TEAM*>(gs_game_database->teams.get(i));
        if (team != nullptr && team->league_id == league_id) first = team;
    }
    // Without a team there is no schedule to judge by, and the answer is yes, so the missing team
    // does not hold back the "Spring Training" line.
    if (first == nullptr) return true;
    const PTRARRAY& games = gs_game_database->world->scheduled_games;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
        if (game != nullptr && game->deleted == 0 && game->played != 0 && game->game_type == GT_SPRING &&
            (game->home_team == first->team_id || game->away_team == first->team_id))
            return true;
    }
    return false;
}

void set_enabled(WM_BUTTON* button, bool on) {
    if (button == nullptr) return;
    // The enabled field is a number, so it is turned into a yes or no before the comparison. When
    // the state already matches nothing is called, which lets the bars run this over whole lists
    // of controls whatever their state.
    if ((button->enabled != 0) == on) return;
    button->set_enabled(on);
    // The input state is reset on the way to disabled and not on the way back.
    if (!on) button->reset_input_state();
}

void set_enabled(WM_TEXT_EDIT* edit, bool on) {
    if (edit != nullptr && (edit->enabled != 0) != on) edit->set_enabled(on);
}

int32_t unread_messages() {
    // The three tests come first because the message list is read through the database for a
    // signed-in manager. If one fails the count is 0, which show_count() turns into a hidden
    // label.
    if (!local_user().is_signed_in() || !game_is_loaded() || current_manager() == nullptr) return 0;
    PTRARRAY list(0, 0);
    gs_game_database->list_manager_messages(2011, list, true, 0);
    return list.get_count();
}

// Shows the count on the label sized to its text plus the style's gaps, or hides the label.
void show_count(WM_SCRIPT* label, int32_t count) {
    if (label == nullptr) return;
    if (count <= 0) {
        label->hide();
        return;
    }
    // The largest 32-bit count has ten digits, so 24 characters leave room to spare. The cast to
    // long matches %ld whatever type int32_t is on the platform.
    char text[24];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(count));
    label->set_text(text);
    // The width is worked out again for each count, so the label grows when 9 becomes 10 and
    // shrinks when it goes back. The height is kept as it is.
    label->resize(get_style_text_box_width(ss_info_bar_news_count, text, label->height), label->height);
    label->show();
}

// One line of a menu table: shown lines are added in order, a separator above the line when asked.
struct MENU_LINE {
    const char* caption;
    int32_t number;  // the command, or the tab of a page command
    bool separator;
    bool shown;
};

// The table's shown lines as commands of their own.
template <size_t N>
void add_command_lines(WM_MENU& menu, const MENU_LINE (&lines)[N]) {
    // The number becomes the command and the argument is 0: {"Save Game", 42, true, true} adds an
    // item that sends command 42 with a separator above it. A line that is not shown takes its
    // separator along, so a group whose first line can be hidden may lose its dividing line.
    for (const MENU_LINE& line : lines)
        if (line.shown) menu.add_item(line.caption, 0, page_handle_callback, line.number, line.separator);
}

// The table's shown lines as tabs of one page command.
template <size_t N>
void add_tab_lines(WM_MENU& menu, const MENU_LINE (&lines)[N], int32_t command) {
    // Here the number becomes the argument and the command is the same for the whole table:
    // {"Roster", 4, true, true} with command 104 sends 104 with argument 4.
    for (const MENU_LINE& line : lines)
        if (line.shown) menu.add_item(line.caption, line.number, page_handle_callback, command, line.separator);
}

}  // namespace

namespace {

// The club the bars last saw the current manager run, of which world.
struct OWN_CLUB {
    // Serves to tell one loaded world from another. The pointer is compared and not followed, so
    // it may outlast the database it came from.
    const DATABASE* database = nullptr;
    int32_t manager_id = 0;
    int32_t team_id = 0;
};
// One memory serves both bars. The bar that is built first after a change moves the active team;
// the second finds nothing changed and leaves the choice alone.
OWN_CLUB last_own_club;

}  // namespace

// Both create() methods call this before they read the active league or team, since captions,
// menus and enabled buttons are derived from those ids.
void settle_active_league_and_team() {
    if (!game_is_loaded()) return;
    const HUMAN_MANAGER* manager = current_manager();
    // The club of the manager's team id: the one he runs, or acts for.
    const TEAM* own = manager != nullptr && manager->team_id > 0 ? gs_game_database->get_team(manager->team_id) : nullptr;
    // An id of 0 stands for no club and, below, for no manager. That way losing either one counts
    // as a change like a move from one id to another.
    const int32_t own_id = own != nullptr ? own->team_id : 0;
    const int32_t manager_id = manager != nullptr ? manager->id : 0;
    // The bars follow the manager: when his club changed since they were last built in this world (he was
    // fired, resigned, took a new job or acts for another club) or another manager took the seat, the club
    // he has now becomes the active team, with its league; while he has none, no team is.
    if (last_own_club.database == gs_game_database &&
        (last_own_club.manager_id != manager_id || last_own_club.team_id != own_id)) {
        // If manager 3 goes from team 12 to no team, the active team becomes 0 while the active
        // league stays, so the league menu still has something to show. If he goes to team 20,
        // both the team and its league follow.
        local_user().active_team_id = own_id;
        if (own != nullptr) local_user().active_league_id = own->league_id;
    }
    // Stored after the comparison and also when nothing changed. On the first call in a newly
    // loaded world the database pointer differs, so the block above is skipped and the active team
    // already in local_user() is kept; from then on changes are noticed.
    last_own_club = {gs_game_database, manager_id, own_id};
    // Repairs an id that is unset or points to a deleted league: first the league of the manager's
    // club, then the top league of the database. If neither exists the id is left as it was.
    if (active_league() == nullptr) {
        const LEAGUE* league = own != nullptr ? gs_game_database->get_league(own->league_id) : nullptr;
        if (league == nullptr || league->deleted != 0) league = gs_game_database->get_top_league();
        if (league != nullptr) local_user().active_league_id = league->league_id;
    }
    // Only an id that leads to no team is replaced. Another club that the user picked in the
    // selector therefore survives a rebuild of the bars.
    if (active_team() == nullptr && own != nullptr) local_user().active_team_id = own->team_id;
}

bool game_is_loaded() { return world_is_loaded(); }

WORLD* loaded_world() { return game_is_loaded() ? gs_game_database->world : nullptr; }

// Needs a database but not a loaded world, so callers that go on to the manager's team or league
// test game_is_loaded() as well.
HUMAN_MANAGER* current_manager() {
    return gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
}

bool manager_is_commissioner() {
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr && manager->is_commissioner();
}

// Offline the user has control; online the current manager must be the commissioner. Without a
// world the answer is true, which is why the menu code combines it with a test that a game is
// loaded.
bool user_is_in_control() { return !world_is_online() || manager_is_commissioner(); }

// --- UPPER_AREA_PAGE --------------------------------------------------------------------------------------

UPPER_AREA_PAGE::UPPER_AREA_PAGE() : WM_PAGE_BASE(0, WM_AREA_UPPER) {
    upper_area_page = this;
    wm_register_page(WM_AREA_UPPER, page_create_callback, page_delete_callback, static_cast<WM_PAGE_BASE*>(this),
                     page_monitor_callback, false, 0, page_update_link_callback);
    // Before create() has run, set_title() just keeps the values, and create() draws them. The
    // null subtitle selects the single centred title, and the two zeros ask for the skin's title
    // colour and a white background.
    if (!set_title(DEFAULT_TITLE, nullptr, 0, 0)) error_msgbox("UPPER_AREA_PAGE::UPPER_AREA_PAGE - unable to set title");
}

UPPER_AREA_PAGE::~UPPER_AREA_PAGE() {
    // The pointer is cleared only while it still means this page. If a newer page was constructed
    // before the old one is deleted, the new page's registration in the global stays intact.
    if (upper_area_page == this) upper_area_page = nullptr;
}

// Forgets the widgets without deleting them. create() calls it first, so a build that stops early
// leaves null pointers behind, which the helpers accept, instead of pointers from the previous
// build.
void UPPER_AREA_PAGE::clear_widgets() {
    centre_label = background_label = main_title_label = sub_title_label = mail_count_label = nullptr;
    left_picture_widget = right_picture_widget = nullptr;
    title_hyper_text = nullptr;
    calendar_display = nullptr;
    day_cells.clear();
    manager_menu = league_menu = team_menu = team_selector = league_selector = nullptr;
    program_menu = help_menu = recent_menu = bookmark_menu = play_menu = act_as_menu = nullptr;
    back_button = forward_button = schedule_button = simulate_button = mail_button = manager_home_button = nullptr;
    global_find_edit = nullptr;
    widgets = 0;
}

// background_label must exist before this is called, because the menu becomes its child. The
// position is inside the bar, not on the screen.
WM_MENU* UPPER_AREA_PAGE::add_menu(int32_t x, int32_t y, int32_t width, const WM_STYLE_SET& style,
                                   const char* caption) {
    // The right corner is inclusive: x 39 with width 16 covers 39 to 54, and the forward button
    // beside it starts at 55.
    auto* menu = new WM_MENU(x, y, x + width - 1, y + SCREEN_FRAME_ROW_HEIGHT - 1, style, caption, WM_PLACE_BELOW,
                             ss_menu_bar_menu_popup, &ss_menu_bar_menu_item, &ss_menu_bar_menu_item_alternate,
                             &ss_menu_bar_menu_separator, nullptr, nullptr, nullptr);
    background_label->add_child(menu, true);
    ++widgets;
    return menu;
}

// Unlike add_menu() this takes the left and right edge, both inclusive, and not a width. The last
// parameter decides which callback receives the command: back and forward go to the global one,
// manager home and mail to the page's.
WM_BUTTON* UPPER_AREA_PAGE::add_row_button(const WM_STYLE_SET& style, int32_t x0, int32_t x1, int32_t y,
                                           int32_t command, const char* tooltip, bool global) {
    auto* button = new WM_BUTTON(style, command, global ? global_handle_callback : page_handle_callback, x0, y, x1,
                                 y + SCREEN_FRAME_ROW_HEIGHT - 1, "", tooltip, 0, WM_BUTTON_CLICK);
    background_label->add_child(button, true);
    ++widgets;
    return button;
}

void UPPER_AREA_PAGE::create(WM_SYSTEM*) {
    // The three styles are shared objects that outlast this page, so the image name is cleared
    // before the labels are made from them. This also happens when there is no database.
    for (WM_STYLE_SET* style : {&ss_top_title_centre, &ss_top_title_main, &ss_top_title_sub}) style->set_image_filename(nullptr);
    clear_widgets();
    // Without a database there is nothing to show on the bar.
    if (gs_game_database == nullptr) return;
    settle_active_league_and_team();
    // An area that has no size yet is laid out as 1024 by 92 pixels.
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 92;
    centre_label = new WM_SCRIPT(ss_top_title_centre, 0, 0, w - 1, h - 1, "");
    add_child(centre_label, true);
    left_picture_widget = new WM_IMAGE(0, nullptr, 1, w - 150, h - 110, 1, 0, 0);
    right_picture_widget = new WM_IMAGE(0, nullptr, 1, w - 40, h - 40, 1, 0, 0);
    centre_label->add_child(left_picture_widget, true);
    centre_label->add_child(right_picture_widget, true);
    // Counts the centre label and the two pictures. The four added further down are the
    // background, the main title, the sub-title and the hyper text.
    widgets = 3;
    // The images can be set now that both picture widgets exist; the strings have to wait until
    // the title labels exist. If either call fails the bar stays partly built, without the menu
    // row.
    if (!set_title_script_images()) return;
    background_label =
        new WM_SCRIPT(ss_top_background, 0, 0, w - 1, get_skin_constant("UPPER_AREA_MENU_BAR_HEIGHT") - 1, "");
    centre_label->add_child(background_label, true);
    main_title_label = new WM_SCRIPT(ss_top_title_main, 0, 0, w - 1, h - 1, "");
    // The three title labels cover the same rectangle. The main title and the sub-title get no
    // background colour, and the centre label alone is given the title's background in
    // set_title_script_strings().
    main_title_label->background_colour = WM_NO_COLOUR;
    centre_label->add_child(main_title_label, true);
    sub_title_label = new WM_SCRIPT(ss_top_title_sub, 0, 0, w - 1, h - 1, "");
    sub_title_label->background_colour = WM_NO_COLOUR;
    main_title_label->add_child(sub_title_label, true);
    title_hyper_text = new HYPER_TEXT(w - 300, h - 70, w - 154, h - 20, "TOP");
    main_title_label->add_child(title_hyper_text, true);
    widgets += 4;
    if (!set_title_script_strings()) return;
    // The calendar strip comes before the menu row because its right end limits how wide the team
    // menu may become.
    const int32_t strip_right_end = build_calendar_strip();
    (void)build_menu_row(strip_right_end);
}

// Lays the row out from left to right, where a widget's position can depend on the measured width
// of the one before it. Returning false leaves the rest of the row unbuilt; create() does not act
// on the result.
bool UPPER_AREA_PAGE::build_menu_row(int32_t strip_right) {
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    // The row is measured up from the bottom of the background label. With a bar 90 pixels high
    // and a button height of 32, for example, it starts at 90 - 32 - 8 = 50.
    const int32_t row = background_label->height - get_skin_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT") - 8;
    const bool loaded = game_is_loaded();
    const bool signed_in = local_user().is_signed_in();
    HUMAN_MANAGER* manager = current_manager();

    // The first three widgets touch without overlapping: 8 to 38 for back, 39 to 54 for the recent
    // menu, 55 to 85 for forward.
    back_button = add_row_button(ss_top_menu_back, 8, 38, row, -1001, "Page back.", true);
    recent_menu = add_menu(39, row, 16, ss_top_menu_recent, "");
    forward_button = add_row_button(ss_top_menu_forward, 55, 85, row, -1002, "Page forward.", true);
    bookmark_menu = add_menu(90, row, 44, ss_top_menu_bookmark, "");
    program_menu = add_menu(150, row, 64, ss_top_menu_wexo, "");
    help_menu = add_menu(218, row, 44, ss_top_menu_help, "");
    manager_home_button = add_row_button(ss_top_menu_manager_home, 278, 315, row, 1, "Manager Home Page", false);
    mail_button = add_row_button(ss_top_menu_manager_mail, 316, 353, row, 4, "Manager News & Messages", false);
    // The count is a child of the mail button, so its position is relative to that button. It
    // starts with an empty rectangle (2 to 1 by 4 to 3) and gets its width in show_count().
    mail_count_label = new WM_SCRIPT(ss_info_bar_news_count, 2, 4, 1, 3, "");
    mail_button->add_child(mail_count_label, true);
    ++widgets;
    refresh_mail_count();
    // Recent screens and bookmarks belong to the signed-in user, so without one these menus stay
    // empty and disabled, and so does the program menu. The help menu below is filled in either
    // case.
    if (signed_in) {
        if (!refresh_recent_menu()) {
            error_msgbox("UPPER_AREA_PAGE::create - unable to refresh recent menu");
            return false;
        }
        if (!refresh_bookmark_menu()) {
            error_msgbox("UPPER_AREA_PAGE::create - unable to refresh bookmark menu");
            return false;
        }
        fill_program_menu();
    } else {
        set_enabled(recent_menu, false);
        set_enabled(bookmark_menu, false);
        set_enabled(program_menu, false);
    }
    fill_help_menu();

    const std::string manager_caption =
        loaded && manager != nullptr ? std::string(manager->get_short_name(false).c_str()) : "Manager";
    const int32_t manager_width = get_style_text_box_width(ss_top_menu_manager, manager_caption.c_str(), SCREEN_FRAME_ROW_HEIGHT);
    // A width of at least 1 keeps the inclusive right corner from falling left of the left one.
    manager_menu = add_menu(354, row, std::max(manager_width, 1), ss_top_menu_manager, manager_caption.c_str());
    if (manager_menu == nullptr) fatal_error_exit("%s", "UPPER_AREA_PAGE::create - unable to create manager menu");
    if (loaded && manager != nullptr) {
        fill_manager_menu();
    } else {
        set_enabled(manager_menu, false);
    }

    // The manager menu starts at 354 and 16 pixels are left free after it, which makes 370 plus
    // its width. A menu 100 pixels wide ends at 453 and the selector starts at 470.
    const int32_t selector_x = manager_menu->width + 370;
    league_selector = add_menu(selector_x, row, 32, ss_top_menu_left_multi, "");
    league_selector->set_tooltip("Select active league...");
    LEAGUE* league = active_league();
    const std::string league_caption = loaded && league != nullptr ? std::string(league->abbr.c_str()) : "League";
    // As wide as its caption and, beside it, the league's logo.
    const bool league_logo = loaded && league != nullptr && league->logo_image.has_pixels();
    // Room for the logo is added only if there is one to draw: 20 pixels, the size passed to
    // show_picture() below, and a gap of at least 2. A caption box of 40 with no spacing in the
    // style gives 40 + 20 + 2 = 62.
    const int32_t league_width = get_style_text_box_width(ss_top_menu_multi, league_caption.c_str(), SCREEN_FRAME_ROW_HEIGHT) +
                                 (league_logo ? 20 + std::max<int32_t>(ss_top_menu_multi.x_spacing, 2) : 0);
    league_menu = add_menu(selector_x + 32, row, std::max(league_width, 1), ss_top_menu_multi, league_caption.c_str());
    if (loaded) {
        if (league != nullptr) show_picture(league_menu, league->logo_image, 20);
        fill_league_selector();
        fill_league_menu();
    } else {
        set_enabled(league_selector, false);
        set_enabled(league_menu, false);
    }

    // The menu's x is turned back into a position inside the bar by taking off the centre label's
    // x, because add_menu() expects positions of that kind. The 16 is the same gap as before the
    // league selector.
    const int32_t team_selector_x = league_menu->x - centre_label->x + league_menu->width + 16;
    team_selector = add_menu(team_selector_x, row, 32, ss_top_menu_left_multi, "");
    team_selector->set_tooltip("Select active team...");
    if (loaded) fill_team_selector();
    else set_enabled(team_selector, false);
    const int32_t team_x = team_selector_x + 32;
    // The menu ends where the calendar strip ends but is no wider than 280 and no narrower than 1.
    // With the strip ending at 900 and the menu starting at 700 it gets 200 pixels.
    const int32_t team_width = std::max(1, std::min<int32_t>(280, strip_right - team_x));
    const TEAM* team = active_team();
    std::string team_caption = "Select Team";
    if (team != nullptr) {
        team_caption = full_team_name(*team);
        // A quick estimate of 7 pixels a character, with 56 pixels of the menu set aside. At a
        // width of 280 there are 224 left, so a full name of 32 characters is kept and one of 33
        // is cut to the name without the nickname.
        if (7 * static_cast<int32_t>(team_caption.size()) > team_width - 56) team_caption = team->name.c_str();
    }
    team_menu = add_menu(team_x, row, team_width, ss_top_menu_multi, team_caption.c_str());
    if (team != nullptr) show_logo(team_menu, *team, 20);
    // With a game loaded but no active team the menu stays enabled and empty under "Select Team";
    // without a game it is disabled.
    if (loaded && team != nullptr) fill_team_menu();
    else if (!loaded) set_enabled(team_menu, false);

    const int32_t find_right = background_label->width - 9;
    // The field stands in the middle of the 32-pixel row, so that it ends inside the bar.
    const int32_t find_y = row + (32 - 25) / 2;
    // This constructor takes a width where the labels and buttons take a right edge, hence the +
    // 1. With w and the background both 1024 wide, the field runs from 866 to 1015, which is 150
    // pixels.
    global_find_edit = new WM_TEXT_EDIT(ss_menu_bar_global_find_text_edit, 0, page_handle_callback, w - 158, find_y,
                                        std::max(1, find_right - (w - 158) + 1), 100, "", 0);
    // Must agree with the 25 used for find_y and for centring the magnifier.
    global_find_edit->height = 25;
    background_label->add_child(global_find_edit, true);
    ++widgets;
    // The magnifier left of the find field.
    const IMAGE& magnifier = get_skin_image("GLOBAL_FIND");
    if (magnifier.has_pixels()) {
        // Placed from its own width so that its right edge stays 2 pixels clear of the field,
        // whatever size the skin's picture has. A skin without that picture simply gets no label.
        const int32_t mx = w - 158 - 2 - magnifier.get_width();
        const int32_t my = find_y + (25 - magnifier.get_height()) / 2;
        auto* label = new WM_SCRIPT(ss_blank, mx, my, mx + magnifier.get_width() - 1, my + magnifier.get_height() - 1, "");
        label->set_image(magnifier);
        background_label->add_child(label, true);
        ++widgets;
    }
    return true;
}

void UPPER_AREA_PAGE::fill_program_menu() {
    if (program_menu == nullptr) return;
    const bool loaded = game_is_loaded();
    // Includes the loaded test, so without a world the lines for quickstart saving, game setup and
    // database info are left out instead of being offered for nothing.
    const bool control = loaded && user_is_in_control();
    const bool online = loaded && world_is_online();
    const MENU_LINE items[] = {
        {"Create New Game", 40, false, true},
        {"Load Saved Game...", 41, false, true},
        {"Load Quickstart Game...", 55, false, true},
        {"Save Game", 42, true, true},
        {"Backup Game...", 43, false, true},
        {"Restore Game from Backup...", 46, false, true},
        {"Save Game as Quickstart...", 52, false, control},
        {"Game Setup", 37, true, control},
        {"Game Database Info", 60, false, control},
    };
    add_command_lines(*program_menu, items);
    // The almanac sub-menu stands between the two tables, which is why the lines are split into
    // two calls. It reads the database's list, so it is left out without a loaded game.
    if (loaded) {
        WM_MENU* almanac = with_arrow(program_menu->add_submenu("Game Almanac", false));
        if (almanac != nullptr) {
            const int32_t entries = gs_game_database->almanac_list.get_count();
            for (int32_t i = 0; i < entries; ++i) {
                const auto* folder = static_cast<const ZIRK_STRING*>(gs_game_database->almanac_list.get(i));
                std::string caption = folder != nullptr ? folder->c_str() : "";
                // Turns a folder name into a caption by replacing the eight characters "almanac_":
                // "almanac_2015" becomes "Almanac 2015". A name without them is shown as it is,
                // and a null entry gets an empty caption so that the numbering still matches the
                // list.
                const size_t at = caption.find("almanac_");
                if (at != std::string::npos) caption.replace(at, 8, "Almanac ");
                almanac->add_item(caption.c_str(), i, page_handle_callback, 20000 + i, false);
            }
            // The separator divides the options from the almanacs and is dropped when there are
            // none. The entries above use commands from 20000 up, so the list has to stay short of
            // 30001 for the two not to meet.
            almanac->add_item("Almanac Options...", 0, page_handle_callback, 30001, entries > 0);
            almanac->add_item("Generate Almanac now", 0, page_handle_callback, 30002, false);
        }
    }
    // The whole table is evaluated before a line is added, even for lines that are not shown. The
    // league address is still read only in an online world, because the test for online stands
    // before it and includes the loaded test.
    const MENU_LINE later[] = {
        {"Load Online League File", 49, true, online},
        {"Online League Settings...", 36, false, online},
        {"Human Manager Status", 33, true, loaded},
        {"Add / Edit Human Manager...", 34, false, control},
        {"Select Human Manager...", -1016, false, loaded},
        {"Add-Ons Central...", 30005, true, true},
        {"Fenwold Baseball Preferences...", 56, false, true},
        {"Fenwold Baseball Main Screen", 63, false, true},
        {"Fenwold Baseball Credits", 68, false, true},
        {"Run Performance Tests", 69, false, application_settings().enable_performance_tests == 1},
        {"Open League Website", 103, false, online && !gs_game_database->world->league_url.is_empty()},
        {"Quit", 70, true, true},
        {"*Reload Skin", 59, false, application_settings().show_rebuild_skin == 1},
    };
    add_command_lines(*program_menu, later);
}

void UPPER_AREA_PAGE::fill_help_menu() {
    if (help_menu == nullptr) return;
    // The program has no web site: the knowledge base, support, video tutorials, community and mods pages
    // are not offered.
    const std::pair<const char*, int32_t> items[] = {{"HELP (F1)", 88}, {"Help Index", 89}, {"Manual", 93}};
    // The last argument puts a separator above "Help Index" alone.
    for (const auto& [caption, command] : items)
        help_menu->add_item(caption, 0, page_handle_callback, command, command == 89);
}

// The menu depends on three separate things: whether the manager has a club of his own, whether
// the user controls the world, and whether he is commissioner. A change in one of them shows after
// the bar has been built again.
void UPPER_AREA_PAGE::fill_manager_menu() {
    HUMAN_MANAGER* manager = current_manager();
    if (manager_menu == nullptr || manager == nullptr) return;
    const bool commissioner = manager->is_commissioner();
    const bool online = world_is_online();
    const bool control = user_is_in_control();
    manager_menu->add_item("Manager Home", 0, page_handle_callback, 1, false);
    manager_menu->add_item("Manager Options", 0, page_handle_callback, 2, false);
    if (online && commissioner) manager_menu->add_item("Commish Portal", 0, page_handle_callback, 3, false);
    manager_menu->add_item("News & Mail", 0, page_handle_callback, 4, false);
    manager_menu->add_item("Notes & Reminders", 0, page_handle_callback, 115, false);
    // Uses the strict test for his own club. A commissioner who only acts for a club gets no home
    // or resign line for it.
    const TEAM* team = managers_team(manager);
    if (team != nullptr) {
        const std::string home = std::string(gs_game_database->get_team_name(team->team_id, true).c_str()) + " Home";
        // Carries the team's id as the argument and goes to the global callback, unlike the other
        // lines of this menu.
        manager_menu->add_item(home.c_str(), team->team_id, global_handle_callback, -1004, true);
        manager_menu->add_item("Available Jobs", 0, page_handle_callback, 11, false);
        if (control) manager_menu->add_item("Resign from Team...", 0, page_handle_callback, 10, false);
    } else {
        // Takes over the separator that the club's home line would have carried, so the group is
        // divided from the lines above in both cases.
        manager_menu->add_item("Available Jobs", 0, page_handle_callback, 11, true);
    }
    manager_menu->add_item("Your History", 0, page_handle_callback, 9, false);
    manager_menu->add_item("Player Search", 0, page_handle_callback, 6, true);
    manager_menu->add_item("Player Shortlist", 0, page_handle_callback, 116, false);
    manager_menu->add_item("Player Comparison", 0, page_handle_callback, 117, false);
    if (world_uses_staff(loaded_world())) manager_menu->add_item("Staff Search & Shortlist", 0, page_handle_callback, 7, false);
    manager_menu->add_item("Explore World", 0, page_handle_callback, 12, false);
    if (!commissioner) return;
    // The club of his team id: the one he runs, or acts for.
    const TEAM* current = manager->team_id > 0 ? gs_game_database->get_team(manager->team_id) : nullptr;
    std::string caption = "Act as... ";
    if (current != nullptr) caption += std::string(" (Currently: ") + current->abbr.c_str() + ")";
    act_as_menu = with_arrow(manager_menu->add_submenu(caption.c_str(), true));
    if (act_as_menu == nullptr) return;
    // Shares its command with the team lines and is told apart by the argument 0, where the teams
    // pass their team_id.
    act_as_menu->add_item("None", 0, page_handle_callback, -1024, false);
    // Turned off only after a team has really been added, so the separator lands on the first
    // listed team even if teams before it were skipped.
    bool first = true;
    for (TEAM* other : top_teams_by_name(local_user().active_league_id)) {
        if (other->parent_team_id != 0) continue;
        act_as_menu->add_item(full_team_name(*other).c_str(), other->team_id, page_handle_callback, -1024, first);
        first = false;
    }
}

void UPPER_AREA_PAGE::fill_league_selector() {
    WORLD* world = loaded_world();
    if (league_selector == nullptr || world == nullptr) return;
    // Means that no league has been listed yet, so the first one gets no separator. Afterwards a
    // separator is drawn where the level changes from one listed league to the next: levels 1, 1,
    // 2 give one line, above the third.
    int32_t previous_level = -1;
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (league == nullptr || league->deleted != 0) continue;
        const std::string caption = std::string(league->name.c_str()) + " (" +
                                    get_league_level_string(league->league_level, false).c_str() + ")";
        const bool separator = previous_level != -1 && league->league_level != previous_level;
        // The league is coded into the command: id 203 becomes 100203. Team commands begin at
        // 110000, so league ids must stay below 10000 to keep the two ranges apart. The result of
        // add_item() may be null, which show_picture() accepts.
        show_picture(
            league_selector->add_item(caption.c_str(), 0, page_handle_callback, 100000 + league->league_id, separator),
            league->logo_image, 16);
        previous_level = league->league_level;
    }
}

void UPPER_AREA_PAGE::fill_league_menu() {
    LEAGUE* league = active_league();
    if (league_menu == nullptr || league == nullptr) return;
    // Not tested for null: an active league exists only in a loaded game, and then there is a
    // world too.
    WORLD* world = loaded_world();
    const bool control = user_is_in_control();
    const int32_t id = league->league_id;
    // Binds the league, so the draft and spring lines below ask just for the event type.
    const auto today = [&](int32_t type) { return world->is_league_event_today(false, id, type); };
    const auto add = [&](const char* caption, int32_t command, bool separator) {
        league_menu->add_item(caption, 0, page_handle_callback, command, separator);
    };
    // Arbitration and bonus talks are a club's own business, so they need a club the manager
    // really runs and not one he acts for.
    const bool has_team = managers_team(current_manager()) != nullptr;
    if (has_team && league->league_state == 4 && world->has_pending_league_event(8, id))
        add("Salary Arbitration", 102, false);
    // The bonus talks are offered while the signing period of the draft picks is open.
    if (has_team && league->advanced_draftee_signing != 0 &&
        world->find_coming_league_event(id, EVENT_DRAFT_PICK_SIGNING_DEADLINE) != nullptr)
        add("Negotiate with Drafted Players", 113, false);
    if (league->next_draft_type == 2) add("Expansion Draft & Protection Lists", 61, false);
    if (today(1)) add("Inaugural Draft", 61, false);
    if (today(2)) add("First-Year Player Draft", 61, false);
    // On the day of this draft its own pool line is shown and the ordinary "Draft Pool" line is
    // held back, so command 18 appears once in this part of the menu.
    if (today(4)) {
        add("Rule 5 Draft", 62, false);
        add("Rule 5 Draft Pool", 18, false);
    } else if (league->show_draft_pool != 0) {
        add("Draft Pool", 18, false);
    }
    // The scan through the scheduled games comes last in the condition and runs only when the
    // event falls on today and the league's state has not settled the question already.
    if (league->rules_spring_training != 0 && (league->league_state == 1 || (today(12) && spring_games_begun(id))))
        add("Spring Training", 29, false);
    if (control && league->league_state == 4 && league->awards_announced == 0) add("Manual Award Voting", 86, false);
    // A copy, because subtract_days() changes the date it is called on and the league's own
    // all-star date must stay. For an all-star date of July 15 the copy becomes June 15, and the
    // line can appear once the world's date is later than that.
    CALENDAR_DATE voting_opens = league->allstar_date;
    voting_opens.subtract_days(30);
    if (control && world->current_date.is_later_than(voting_opens) && world->has_pending_league_event(14, id))
        add("Manual All-Star Voting", 87, false);
    add("VIZ Home Page", 13, false);
    add("Standings", 15, true);
    add("Scores & Schedule", 16, false);
    add("Statistics & Leaders", 17, false);
    add("Transactions", 19, true);
    add("Free Agents", 21, false);
    // Trade, waiver and staff lines follow the rules of the league and the world. The trade and
    // waiver tests are repeated in the reports table below, so a change to one belongs in both.
    if (league->rules_trading != 0) add("Trade", 20, false);
    if (league->rules_waiver_period_length > 0) add("Waiver Wire", 22, false);
    if (world_uses_staff(world)) add("Available Personnel", 23, false);
    add("News", 14, true);
    add("Events", 114, false);
    WM_MENU* reports = with_arrow(league_menu->add_submenu("Reports", false));
    if (reports != nullptr) {
        const MENU_LINE items[] = {
            {"VIZ Home Page", 13, false, true},
            {"League Standings", 501, true, true},
            {"Team vs. Team Standings", 519, false, true},
            {"League Batting Stats", 502, true, true},
            {"League Pitching Stats", 503, false, true},
            {"League Fielding Stats", 504, false, true},
            {"News Log", 505, true, true},
            {"Major Transactions", 506, false, true},
            {"All Transactions", 507, false, true},
            {"Trading Block", 522, false, league->rules_trading != 0},
            {"Waiver Wire", 523, false, league->rules_waiver_period_length > 0},
            {"Free Agents", 511, false, true},
            {"Upcoming Free Agents", 515, false, true},
            {"Rookie Draft Pool Batter", 516, false, true},
            {"Rookie Draft Pool Pitcher", 517, false, true},
            {"Last Draft Log", 510, false, true},
            {"Available Coaches", 513, false, true},
            {"Injury Log", 508, true, true},
            {"Injuries by Team", 509, false, true},
            {"Team Power Rankings", 518, true, true},
            {"Positional Strength by Teams", 514, false, true},
            {"Positional Strength by Positions", 512, false, true},
            {"Top Game Performances", 525, false, true},
            {"Top Players", 521, false, true},
            {"Top Prospects", 520, false, league->parent_league_id == 0},
            {"Top Minor League Systems", 524, false, league->has_affiliated_leagues()},
            {"Financial Report", 526, true, league->parent_league_id == 0},
        };
        add_command_lines(*reports, items);
    }
    add("History", 24, true);
    add("Hall Of Fame", 25, false);
    add("Milestone Watch", 26, false);
    add("Single Game Records", 28, false);
    add("Season & Career Records", 27, false);
    if (control) add("League Options & Rules", 30, true);
}

void UPPER_AREA_PAGE::fill_team_selector() {
    LEAGUE* league = active_league();
    if (team_selector == nullptr) return;
    // The selector is disabled when there is no active league to list teams from. That can still
    // happen after the ids were settled, if the database has no usable league.
    if (league == nullptr) {
        set_enabled(team_selector, false);
        return;
    }
    // An unset active team stays unset: the bars name no club while the manager has none, until the user
    // picks one here.
    const std::vector<TEAM*> teams = top_teams_by_name(league->league_id);
    // The team is coded into the command as 110000 plus its id, so team 57 sends 110057 and the
    // argument stays 0.
    for (TEAM* team : teams)
        show_logo(team_selector->add_item(full_team_name(*team).c_str(), 0, page_handle_callback, 110000 + team->team_id,
                                          false),
                  *team, 16);
}

void UPPER_AREA_PAGE::fill_team_menu() {
    TEAM* team = active_team();
    if (team_menu == nullptr || team == nullptr) return;
    // May be null. The flags for trading, waivers, financials and the designated hitter are then
    // false and their lines are hidden, while the rest of the menu still works.
    const LEAGUE* league = gs_game_database->get_league(team->league_id);
    const bool top = team->parent_team_id == 0;
    bool has_affiliates = false;
    // An entry above 0 counts as an affiliate, so a list that holds nothing but zeros hides the
    // minor league lines.
    for (int32_t affiliate : team->affiliates) has_affiliates = has_affiliates || affiliate > 0;
    const bool trading = league != nullptr && league->rules_trading != 0;
    const bool waivers = league != nullptr && league->rules_waiver_period_length > 0;
    const bool financials = league != nullptr && league->rules_financials != 0;
    const bool dh = league != nullptr && league->sub_league_uses_dh(team->sub_league_id);
    // The lineups line opens tab 14 when the team's sub-league uses the designated hitter and tab
    // 12 when it does not.
    const MENU_LINE items[] = {
        {"VIZ Home Page", 1, false, true},
        {"Roster", 4, true, true},
        {"Transactions Overview", 5, false, true},
        {"Disabled List", 6, false, true},
        {"Minor Leagues", 7, false, has_affiliates},
        {"Waivers & DFA", 8, false, top && waivers},
        {"Player Trade Status", 9, false, top && trading},
        {"Pitching Staff", 11, true, true},
        {"Lineups & Depth Charts", dh ? 14 : 12, false, true},
        {"Team Strategy", 22, false, true},
        {"Player Strategy", 23, false, true},
        {"Front Office", 24, true, true},
        {"Advanced Financials", 38, false, top && financials},
        {"Possible Free Agents", 25, false, true},
        {"Team Personnel", 28, false, true},
        {"Scouting", 27, false, true},
    };
    add_tab_lines(*team_menu, items, 104);
    // Added one by one because this line uses command 105 in the middle of lines for 104. The two
    // commands number their tabs separately: 36 is "History" under 104 but "Player Potential
    // Ratings" under 105.
    team_menu->add_item("Player Development", 37, page_handle_callback, 105, false);
    team_menu->add_item("Schedule", 29, page_handle_callback, 104, true);
    team_menu->add_item("Statistics & Leaders", 33, page_handle_callback, 104, false);
    team_menu->add_item("News", 34, page_handle_callback, 104, false);
    WM_MENU* reports = with_arrow(team_menu->add_submenu("Reports", false));
    if (reports != nullptr) {
        const MENU_LINE numbers[] = {
            {"VIZ Team Home", 51, false, true},          {"Team Leaders", 50, true, true},
            {"Player Batting Stats", 31, false, true},   {"Player Pitching Stats", 32, false, true},
            {"Player Fielding Stats", 33, false, true},  {"Player Ratings", 34, true, true},
            {"Player Potential Ratings", 36, false, true}, {"Positional Strength Overview", 35, false, true},
            {"Player Development Report", 37, false, true}, {"Top Prospects", 46, false, top},
            {"Minor League System", 47, false, has_affiliates}, {"Roster", 49, true, true},
            {"Financial Report", 38, false, financials}, {"Player Salaries", 39, false, financials},
            {"Personnel Report", 40, false, true},       {"News Log", 43, true, true},
            {"Major Transactions", 41, false, true},     {"All Transactions", 42, false, true},
            {"Injury Log", 44, false, true},             {"Schedule", 48, false, true},
        };
        add_tab_lines(*reports, numbers, 105);
    }
    team_menu->add_item("History", 36, page_handle_callback, 104, true);
    team_menu->add_item("Team Options & Ballpark Info", 3, page_handle_callback, 104, true);
}

bool UPPER_AREA_PAGE::refresh_recent_menu() {
    if (recent_menu == nullptr) return false;
    // A disabled menu is left as it is and that counts as success. Whoever enables it again has to
    // refresh it to bring its items up to date.
    if (recent_menu->enabled == 0) return true;
    if (!local_user().is_signed_in()) {
        set_enabled(recent_menu, false);
        return true;
    }
    recent_menu->set_enabled(true);
    // The old items go first, otherwise a refresh would list the links twice.
    if (recent_menu->popup != nullptr) recent_menu->popup->remove_all_items();
    const int32_t count = static_cast<int32_t>(page_links().recent.size());
    for (int32_t i = 0; i < count; ++i) {
        PAGE_LINK link;
        if (!get_recent_page_link(i, link)) {
            error_msgbox("UPPER_AREA_PAGE::refresh_recent_menu - unable to get recent page link");
            return false;
        }
        // The argument is the link's place in the recent list, not the link itself. After the list
        // changes, the items point at the wrong entries until this method has run again.
        recent_menu->add_item(link.title.c_str(), i, page_handle_callback, 66, false);
    }
    WM_BUTTON* clear = recent_menu->add_item("Clear Recent Screens", 0, page_handle_callback, 67, true);
    // The line stays visible with nothing to clear, but it cannot be clicked.
    if (clear != nullptr && count == 0) clear->set_enabled(false);
    return true;
}

bool UPPER_AREA_PAGE::refresh_bookmark_menu() {
    if (bookmark_menu == nullptr) {
        // Before the bar is built (and without a database) there is no menu to fill.
        if (centre_label == nullptr) return true;
        error_msgbox("UPPER_AREA_PAGE::refresh_bookmark_menu - invalid bookmark menu");
        return false;
    }
    if (bookmark_menu->enabled == 0) return true;
    if (!local_user().is_signed_in()) {
        set_enabled(bookmark_menu, false);
        return true;
    }
    bookmark_menu->set_enabled(true);
    if (bookmark_menu->popup != nullptr) bookmark_menu->popup->remove_all_items();
    PAGE_LINK current;
    // Bookmarking and setting the starting screen both need a current page link, so the two lines
    // are disabled when there is none.
    const bool has_current = get_current_page_link(current);
    const int32_t count = static_cast<int32_t>(page_links().bookmarks.size());
    const auto add = [&](const char* caption, int32_t command, intptr_t argument, bool separator, bool disabled) {
        WM_BUTTON* item = bookmark_menu->add_item(caption, argument, page_handle_callback, command, separator);
        if (item != nullptr && disabled) item->set_enabled(false);
    };
    add("Bookmark Current Screen...", 80, 0, false, !has_current);
    add("Edit Bookmarks...", 77, 0, false, count == 0);
    add("Clear Bookmarks", 74, 0, false, count == 0);
    add(page_links().starting.title.c_str(), 84, 0, true, false);
    add("Set as Starting Screen...", 71, 0, false, !has_current);
    for (int32_t i = 0; i < count; ++i) {
        PAGE_LINK link;
        if (!get_bookmark_page_link(i, link)) {
            error_msgbox("UPPER_AREA_PAGE::refresh_bookmark_menu - unable to get bookmark page link");
            return false;
        }
        std::string caption = link.title;
        // The keys match bookmark_key_step(): the first bookmark shows F2 and the ninth F10. From
        // the tenth on there is no key, and the caption is the title alone.
        if (i < 9) caption += " (F" + std::to_string(i + 2) + ")";
        add(caption.c_str(), 83, i, i == 0, false);
    }
    return true;
}

void UPPER_AREA_PAGE::refresh_mail_count() { show_count(mail_count_label, unread_messages()); }

bool UPPER_AREA_PAGE::set_title(const char* main, const char* sub, uint32_t text_colour, uint32_t background_colour,
                                const IMAGE* sub_picture, const IMAGE* left, const IMAGE* right) {
    if (main == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::set_title - invalid main string");
        return false;
    }
    // Everything is kept in members before anything is drawn, because create() builds new labels
    // and fills them from here. A title therefore survives a rebuild of the bar.
    title_text = main;
    // Kept apart from the text because null and an empty string mean different things: null gives
    // the single centred title, while an empty subtitle still uses the main title label and can
    // show a picture beside it.
    has_subtitle = sub != nullptr;
    subtitle_text = sub != nullptr ? sub : "";
    title_text_colour = text_colour;
    title_background_colour = background_colour;
    // The pictures are copied, so the caller's may go away afterwards. Null shrinks the kept one
    // to 0 by 0, which stops the previous title's picture from staying on.
    const auto keep = [](IMAGE& kept, const IMAGE* given) {
        if (given != nullptr) kept.copy_from(*given);
        else kept.set_size(0, 0);
    };
    keep(subtitle_picture, sub_picture);
    keep(left_picture, left);
    keep(right_picture, right);
    // Compares the pointers passed in, not the pixels, so two nulls count as the same and two
    // equal copies do not.
    same_pictures = left == right;
    // Before the bar is built there are no labels to fill, and keeping the values is all that is
    // needed.
    if (centre_label == nullptr) return true;
    if (!set_title_script_strings()) {
        error_msgbox("UPPER_AREA_PAGE::set_title - unable to set title script strings");
        return false;
    }
    if (!set_title_script_images()) {
        error_msgbox("UPPER_AREA_PAGE::set_title - unable to set title script images");
        return false;
    }
    return true;
}

bool UPPER_AREA_PAGE::set_title_script_strings() {
    if (centre_label == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title centre script");
        return false;
    }
    if (main_title_label == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title main script");
        return false;
    }
    if (sub_title_label == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title sub script");
        return false;
    }
    const uint32_t* skin_colour = get_skin_colour("DEFAULT_TITLE_TEXT_COLOUR");
    // A colour of 0 means the default, and other values are made opaque: 0x00123456 becomes
    // 0xFF123456. To ask for black a caller has to pass 0xFF000000. If the skin names no colour,
    // opaque black is used.
    const uint32_t colour = title_text_colour != 0 ? (title_text_colour | 0xFF000000u)
                                                   : (skin_colour != nullptr ? *skin_colour : 0xFF000000u);
    // The title is shown either by the main and sub-title labels or by the centre label. Each
    // branch empties the labels of the other, otherwise an old title would show through the new
    // one.
    if (has_subtitle && !title_text.empty()) {
        centre_label->set_text("");
        main_title_label->set_text(title_text.c_str());
        sub_title_label->set_text(subtitle_text.c_str());
        main_title_label->set_text_colour(colour);
        sub_title_label->set_text_colour(colour);
    } else {
        centre_label->set_text(title_text.c_str());
        if (!title_text.empty()) centre_label->set_text_colour(colour);
        main_title_label->set_text("");
        sub_title_label->set_text("");
        if (title_hyper_text != nullptr) title_hyper_text->parse_tagged_text("");
    }
    if (has_subtitle && !title_text.empty() && subtitle_picture.has_pixels()) {
        // The title strip between the calendar and the menu row holds a small picture, not a club's whole logo,
        // which would cover the title and the menus.
        IMAGE icon;
        icon.copy_from(subtitle_picture);
        constexpr int32_t TITLE_ICON_HEIGHT = 24;
        // Only taller pictures are scaled, keeping their proportions: 120 by 60 becomes 48 by 24.
        // The lower limit of 1 matters for very narrow ones, where 10 by 600 would round down to a
        // width of 0.
        if (icon.get_height() > TITLE_ICON_HEIGHT)
            icon.scale(std::max(1, icon.get_width() * TITLE_ICON_HEIGHT / icon.get_height()), TITLE_ICON_HEIGHT, true);
        sub_title_label->set_image(icon);
        // Without a sub-title (or with a blank one) the picture stands left of the main title instead of
        // over it.
        if (subtitle_text.find_first_not_of(' ') == std::string::npos) {
            const int32_t text_width = get_style_text_box_width(ss_top_title_main, title_text.c_str(), SCREEN_FRAME_ROW_HEIGHT);
            // The text is centred, so its left edge is half the free width, and the picture goes 6
            // pixels before it. With a label of 1024, text of 200 and a picture of 24 this is 412
            // - 24 - 6 = 382. A long title is stopped at 0.
            const int32_t left = std::max(0, (main_title_label->width - text_width) / 2 - icon.get_width() - 6);
            sub_title_label->move_to(main_title_label->x + left,
                                     main_title_label->y + (main_title_label->height - icon.get_height()) / 2 - 3);
            sub_title_label->resize(icon.get_width(), icon.get_height());
            // The picture stands alone: no blank line is laid out in its small label.
            sub_title_label->set_text("");
        }
    } else {
        sub_title_label->clear_image();
    }
    // Puts the sub-title label back over the whole main title when the picture does not stand
    // alone. An earlier title may have moved and shrunk the label to the size of its picture, and
    // a subtitle would then be laid out in that small box.
    if (!(has_subtitle && subtitle_text.find_first_not_of(' ') == std::string::npos && subtitle_picture.has_pixels())) {
        sub_title_label->move_to(main_title_label->x, main_title_label->y);
        sub_title_label->resize(main_title_label->width, main_title_label->height);
    }
    // Stored back into the member, made opaque, with white for 0. Running it again on the stored
    // value changes nothing, so a rebuild gives the same colour.
    title_background_colour = title_background_colour != 0 ? (title_background_colour | 0xFF000000u) : 0xFFFFFFFFu;
    centre_label->set_background_colour(title_background_colour);
    return true;
}

int32_t UPPER_AREA_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    // Enter in the search field: the search page for its text, nothing for an empty field.
    if (object != nullptr && object == global_find_edit) {
        const char* text = global_find_edit->get_text();
        if (text == nullptr || text[0] == '\0') return 0;
        if (!create_page_from_link(global_find_page_link(text))) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to create global find page");
            return 0;
        }
        return 10;
    }
    // The calendar strip's day buttons move the bar's own date.
    if (object != nullptr && (event == 106 || event == 107 || event == 108)) {
        // Events 106, 107 and 108 become steps of +1, 0 and -1.
        move_strip_date(event == 106 ? 1 : (event == 108 ? -1 : 0));
        return 0;
    }
    // Whatever is neither the find field nor a day button goes to the dispatcher, including what
    // the lower bar forwards here.
    return dispatch_frame_command(object, event, value);
}

namespace {

// F2 to F10 open the first nine bookmarks; the key is waited out first.
int32_t bookmark_key_step() {
    // Bookmarks are the signed-in user's.
    if (!local_user().is_signed_in()) return 0;
    // Limited to nine because the keys run from F2 to F10; later bookmarks can be opened from the
    // menu.
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(page_links().bookmarks.size()), 9);
    for (int32_t i = 0; i < count; ++i) {
        // The codes of the function keys follow one another, so i = 0 gives VK_F2 and i = 8 gives
        // VK_F10.
        const int32_t key = VK_F1 + 1 + i;
        // Messages are pumped while waiting so that the release of the key can be noticed. Without
        // the wait a key held down would open the page again on the next monitor() call.
        if (!is_key_down(key)) continue;
        while (is_key_down(key)) pump_messages();
        PAGE_LINK link;
        if (!get_bookmark_page_link(i, link)) {
            error_msgbox("LOWER_AREA_PAGE::monitor - unable to get bookmark page link");
            return 0;
        }
        if (!link.create_page()) {
            error_msgbox("LOWER_AREA_PAGE::monitor - unable to create page");
            return 0;
        }
        return 10;
    }
    return 0;
}

}  // namespace

// Works through its sources in a fixed order and stops at the first that needs the screen: help,
// the requests, the bookmark keys, then the mouse wheel. A value other than 0 reports that a page
// was opened or the wheel step had a result.
int32_t UPPER_AREA_PAGE::monitor() {
    // F1 while a bar's own window (a hint) is up still asks for the page's help.
    if (help_hooks().serve_key != nullptr && help_hooks().serve_key()) return 0;
    if (preferences_request) {
        preferences_request = false;
        open_frame_dialog(56);
        return 0;
    }
    if (credits_request) {
        credits_request = false;
        if (!open_page(40, 0, 0)) fatal_error_exit("%s", "UPPER_AREA_PAGE::handle - unable to create page");
        return 11;
    }
    if (select_manager_pending) {
        select_manager_pending = false;
        open_select_manager(true);
        return 0;
    }
    if (league_selector_redraw_request) {
        league_selector_redraw_request = false;
        if (league_selector != nullptr) league_selector->redraw();
    }
    if (recent_menu_refresh_request) {
        recent_menu_refresh_request = false;
        // The flag is cleared even when there is no menu. Nothing is lost by that, since
        // build_menu_row() fills the menu when it makes one.
        if (recent_menu != nullptr && !refresh_recent_menu()) {
            error_msgbox("UPPER_AREA_PAGE::monitor - unable to refresh recent menu");
            return 0;
        }
    }
    KEY_QUEUE user;
    const int32_t opened = bookmark_key_step();
    if (opened != 0) return opened;
    return wheel_step();
}

void enable_menu_strip_buttons(UPPER_AREA_PAGE* page, bool enable) {
    if (page == nullptr) return;
    // The help menu is not in this list, so it stays usable while the strip is disabled. Entries
    // may be null, for example the play menu when none was built.
    WM_BUTTON* const controls[] = {page->simulate_button, page->schedule_button, page->mail_button,
                                   page->manager_home_button, page->manager_menu, page->league_menu,
                                   page->team_menu, page->team_selector, page->program_menu,
                                   page->recent_menu, page->bookmark_menu, page->league_selector,
                                   page->back_button, page->forward_button, page->play_menu};
    if (!enable) {
        for (WM_BUTTON* control : controls) set_enabled(control, false);
        set_enabled(page->global_find_edit, false);
        return;
    }
    const bool loaded = game_is_loaded();
    const bool control = loaded && user_is_in_control();
    if (loaded) {
        // Enabling the strip also brings the calendar back to the world's date, dropping a date
        // the user had moved it to, and then redraws the schedule for it.
        page->strip_date = gs_game_database->world->current_date;
        page->refresh_quick_schedule();
    }
    set_enabled(page->simulate_button, control);
    // Enabled without a loaded game too, since this is the menu from which a game is created or
    // loaded. The controls after the next test need a world.
    set_enabled(page->program_menu, true);
    if (!loaded) return;
    for (WM_BUTTON* button : std::initializer_list<WM_BUTTON*>{page->manager_menu, page->schedule_button, page->manager_home_button, page->mail_button,
                              page->league_menu, page->team_menu, page->team_selector, page->recent_menu,
                              page->bookmark_menu, page->league_selector, page->back_button, page->forward_button})
        set_enabled(button, true);
    set_enabled(page->global_find_edit, true);
    // Only switched on here. Without control the play menu keeps the state it had, while the
    // simulate button above is set either way.
    if (control) set_enabled(page->play_menu, true);
}

// --- LOWER_AREA_PAGE --------------------------------------------------------------------------------------

LOWER_AREA_PAGE::LOWER_AREA_PAGE() : WM_PAGE_BASE(0, WM_AREA_LOWER) {
    lower_area_page = this;
    wm_register_page(WM_AREA_LOWER, page_create_callback, page_delete_callback, static_cast<WM_PAGE_BASE*>(this),
                     page_monitor_callback, false, 0, page_update_link_callback);
}

LOWER_AREA_PAGE::~LOWER_AREA_PAGE() {
    if (lower_area_page == this) lower_area_page = nullptr;
}

void LOWER_AREA_PAGE::create(WM_SYSTEM*) {
    frame_label = nullptr;
    continue_button = manager_home_button = mail_button = player_search_button = manager_options_button = nullptr;
    league_home_button = league_news_button = league_transactions_button = league_stats_button = nullptr;
    league_schedule_button = league_options_button = team_home_button = pitching_button = lineups_button = nullptr;
    team_transactions_button = personnel_button = front_office_button = team_options_button = nullptr;
    bookmark_menu = act_as_menu = nullptr;
    news_count_label = nullptr;
    // Has to be emptied with the pointers above, because enable_info_bar_buttons() walks this list
    // and would otherwise reach buttons of the previous build.
    group_buttons.clear();
    widgets = 0;
    if (gs_game_database == nullptr) return;
    // Called again here because the lower bar can be rebuilt without the upper one. If nothing
    // changed since the last call it leaves a valid choice as it is.
    settle_active_league_and_team();
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 36;
    frame_label = new WM_SCRIPT(ss_info_bar_frame, 0, 0, w - 1, h - 1, "");
    add_child(frame_label, true);
    widgets = 1;
    // Four pixels from the bar's top and bottom edges.
    bookmark_menu = new WM_MENU(2, 4, 45, h - 5, ss_top_menu_bookmark, "", WM_PLACE_ABOVE, ss_menu_bar_menu_popup,
                                &ss_menu_bar_menu_item, &ss_menu_bar_menu_item_alternate, &ss_menu_bar_menu_separator,
                                nullptr, nullptr, nullptr);
    bookmark_menu->set_tooltip("Bookmarks");
    frame_label->add_child(bookmark_menu, true);
    ++widgets;
    if (local_user().is_signed_in()) {
        if (!refresh_bookmark_menu()) {
            error_msgbox("LOWER_AREA_PAGE::create - unable to refresh bookmark menu");
            return;
        }
    } else {
        set_enabled(bookmark_menu, false);
    }

    const bool loaded = game_is_loaded();
    const HUMAN_MANAGER* manager = current_manager();
    const LEAGUE* league = active_league();
    const TEAM* team = active_team();
    struct BUTTON_ROW {
        // The address of the member that will hold the button. This lets one loop build the
        // buttons and still fill the named members that other methods use.
        WM_BUTTON** field;
        const WM_STYLE_SET* style;
        int32_t command;
        const char* tooltip;
    };
    struct GROUP {
        // A string of its own, because the name may come from an object that lives no longer than
        // the statement that builds the table.
        std::string headline;
        std::vector<BUTTON_ROW> buttons;
    };
    const GROUP groups[] = {
        {loaded && manager != nullptr ? manager->get_short_name(false).c_str() : "Manager",
         {{&manager_home_button, &ss_bookmark_bar_button_home, 16, "Manager Home Page"},
          {&mail_button, &ss_bookmark_bar_button_mail, 15, "Manager News & Messages"},
          {&player_search_button, &ss_bookmark_bar_button_search, 17, "Search Player & Shortlist"},
          {&manager_options_button, &ss_bookmark_bar_button_setup, 18, "Manager Options"}}},
        {league != nullptr ? league->abbr.c_str() : "League",
         {{&league_home_button, &ss_bookmark_bar_button_league_team_home, 19, "League Home Page"},
          {&league_news_button, &ss_bookmark_bar_button_news, 20, "League News"},
          {&league_stats_button, &ss_bookmark_bar_button_stats, 22, "League Leaders & Statistics"},
          {&league_schedule_button, &ss_bookmark_bar_button_schedule, 24, "Play games from the league schedule"},
          {&league_transactions_button, &ss_bookmark_bar_button_transactions, 21,
           "League Transaction, i.e. trades, free agents etc."},
          {&league_options_button, &ss_bookmark_bar_button_setup, 23, "League Options"}}},
        {team != nullptr ? team->name.c_str() : "Team",
         {{&team_home_button, &ss_bookmark_bar_button_league_team_home, 25, "Team Home Page"},
          {&pitching_button, &ss_bookmark_bar_button_pitching, 26, "Edit Pitching Staff"},
          {&lineups_button, &ss_bookmark_bar_button_lineups, 27, "Edit Lineups"},
          {&team_transactions_button, &ss_bookmark_bar_button_transactions, 29,
           "Transactions, i.e. calling players up & down"},
          {&personnel_button, &ss_bookmark_bar_button_search, 30, "Team Personnel & Scouting"},
          {&front_office_button, &ss_bookmark_bar_button_front_office, 31, "Team Front Office"},
          {&team_options_button, &ss_bookmark_bar_button_setup, 32, "Team Options"}}},
    };
    // x is the running left edge for whatever comes next, and at the end it tells the continue
    // button where the team's group stops.
    int32_t x = bookmark_menu->width + 6;
    bool first_group = true;
    for (const GROUP& group : groups) {
        if (first_group) {
            frame_label->add_child(new WM_SCRIPT(ss_bookmark_bar_separator, x, 0, x + 1, h - 1, ""), true);
            ++widgets;
        }
        first_group = false;
        // Built with an empty rectangle, and its width is read back two steps further down. The
        // layout relies on the label having taken its width from the caption, so a longer name
        // pushes the buttons after it to the right.
        auto* headline = new WM_SCRIPT(ss_bookmark_bar_headline, x, 0, x - 1, -1, group.headline.c_str());
        frame_label->add_child(headline, true);
        ++widgets;
        x += headline->width;
        for (size_t i = 0; i < group.buttons.size(); ++i) {
            const BUTTON_ROW& row = group.buttons[i];
            // The step of 32 comes before each button but the first, and 34 follow after the
            // group. Four buttons starting at 100 stand at 100, 132, 164 and 196, and the next
            // headline starts at 230.
            if (i > 0) {
                x += 32;
                frame_label->add_child(new WM_SCRIPT(ss_bookmark_bar_separator, x, 0, x + 1, h - 1, ""), true);
                ++widgets;
            }
            // 32 pixels wide: the next button starts 32 pixels on, and a click lands on one button only.
            auto* button = new WM_BUTTON(*row.style, row.command, page_handle_callback, x, 0, x + 31, h - 1,
                                         "", row.tooltip, 0, WM_BUTTON_CLICK);
            frame_label->add_child(button, true);
            ++widgets;
            *row.field = button;
            group_buttons.push_back(button);
            // The member's address tells which row is the mail button. Its count is a child of the
            // bar here, not of the button as in the upper bar, so its position is given in the
            // bar's coordinates.
            if (row.field == &mail_button) {
                news_count_label = new WM_SCRIPT(ss_info_bar_news_count, x + 4, 6, x + 3, 5, "");
                frame_label->add_child(news_count_label, true);
                ++widgets;
            }
        }
        x += 34;
    }

    // An online commissioner gets the act-as menu in place of the continue button, so one of the
    // two members stays null and later calls must accept that. The manager is not null in this
    // branch, because manager_is_commissioner() has tested it.
    if (loaded && world_is_online() && manager_is_commissioner()) {
        // The club of his team id: the one he runs or acts for.
        std::string caption = "Act as ";
        if (const TEAM* own = manager->team_id > 0 ? gs_game_database->get_team(manager->team_id) : nullptr)
            caption += full_team_name(*own);
        act_as_menu = new WM_MENU(w - 160, 7, w - 4, h - 4, ss_panel_action_button, caption.c_str(), WM_PLACE_BELOW,
                                  ss_panel_menu_popup, &ss_panel_menu_item, &ss_panel_menu_item_alternate,
                                  &ss_panel_menu_separator, nullptr, nullptr, nullptr);
        const IMAGE& arrow = get_skin_image("MENU_ARROW_UP");
        if (arrow.has_pixels()) act_as_menu->set_image(arrow);
        frame_label->add_child(act_as_menu, true);
        ++widgets;
        act_as_menu->add_item("None", 0, page_handle_callback, -1024, false);
        bool first = true;
        for (TEAM* other : top_teams_by_name(local_user().active_league_id)) {
            if (other->parent_team_id != 0) continue;
            act_as_menu->add_item(full_team_name(*other).c_str(), other->team_id, page_handle_callback, -1024, first);
            first = false;
        }
    } else {
        // It starts after the team's group where the groups' names run past its usual place: a click on the
        // team's buttons plays no day.
        const int32_t left = std::min(std::max(w - 139, x), w - 36);
        continue_button = new WM_BUTTON(ss_bookmark_bar_button_continue, -1008, page_handle_callback, left, 0,
                                        w - 4, h - 1, "", "Auto-play until tomorrow.", 0, WM_BUTTON_CLICK);
        frame_label->add_child(continue_button, true);
        ++widgets;
        // The call to enable_info_bar_buttons() below does not undo this: it switches the continue
        // button on only for a user in control.
        if (loaded && world_is_online() && !manager_is_commissioner()) set_enabled(continue_button, false);
    }
    refresh_news_button();
    enable_info_bar_buttons(this, true);
}

void LOWER_AREA_PAGE::refresh_news_button() {
    if (mail_button == nullptr) {
        error_msgbox("LOWER_AREA_PAGE::refresh_news_button - invalid news button");
        return;
    }
    if (news_count_label == nullptr) {
        error_msgbox("LOWER_AREA_PAGE::refresh_news_button - invalid news count script");
        return;
    }
    if (!local_user().is_signed_in() || !game_is_loaded()) {
        set_enabled(mail_button, false);
        news_count_label->hide();
        return;
    }
    const int32_t count = unread_messages();
    set_enabled(mail_button, true);
    // Set in both directions, so the button stops flashing once the last message has been read.
    mail_button->set_flashing(count > 0);
    show_count(news_count_label, count);
}

bool LOWER_AREA_PAGE::refresh_bookmark_menu() {
    if (bookmark_menu == nullptr) {
        error_msgbox("LOWER_AREA_PAGE::refresh_bookmark_menu - invalid bookmark menu");
        return false;
    }
    if (bookmark_menu->enabled == 0) return true;
    if (!local_user().is_signed_in()) {
        set_enabled(bookmark_menu, false);
        return true;
    }
    bookmark_menu->set_enabled(true);
    if (bookmark_menu->popup != nullptr) bookmark_menu->popup->remove_all_items();
    // The starting page has a line of its own, so a bookmark equal to it in bytes, page id and
    // title is left out of the list. Unlike the upper bar's menu, this one shows no function keys.
    const PAGE_LINK& starting = page_links().starting;
    const int32_t count = static_cast<int32_t>(page_links().bookmarks.size());
    for (int32_t i = 0; i < count; ++i) {
        PAGE_LINK link;
        if (!get_bookmark_page_link(i, link)) {
            error_msgbox("LOWER_AREA_PAGE::refresh_bookmark_menu - unable to get bookmark page link");
            return false;
        }
        // The starting page is listed once, as the starting page.
        if (link.bytes == starting.bytes && link.page_id == starting.page_id && link.title == starting.title) continue;
        // The argument is the place in the full bookmark list, not in this menu. If the first
        // bookmark is skipped as the starting page, the next still passes 1 and opens the right
        // link.
        bookmark_menu->add_item(link.title.c_str(), i, page_handle_callback, 83, false);
    }
    PAGE_LINK current;
    const bool has_current = get_current_page_link(current);
    const auto add = [&](const char* caption, int32_t command, bool separator, bool disabled) {
        WM_BUTTON* item = bookmark_menu->add_item(caption, 0, page_handle_callback, command, separator);
        if (item != nullptr && disabled) item->set_enabled(false);
    };
    add(starting.title.c_str(), 84, true, false);
    add("Set as Starting Screen...", 71, false, !has_current);
    add("Clear Bookmarks", 74, true, count == 0);
    add("Edit Bookmarks...", 77, false, count == 0);
    add("Bookmark Current Screen...", 80, false, !has_current);
    return true;
}

int32_t LOWER_AREA_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (object == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::handle - invalid object");
        return 0;
    }
    const int32_t command = static_cast<int32_t>(event);
    // The act-as and bookmark commands are the upper bar's.
    if (command == -1024 || (command >= 71 && command <= 84))
        return upper_area_page != nullptr ? upper_area_page->handle(object, event, value) : 0;
    // Handled before the test for a loaded game and left to the dispatcher, because it plays on
    // instead of opening a page.
    if (command == -1008) return dispatch_frame_command(object, event, value);
    if (!game_is_loaded()) return 0;
    const int32_t team = local_user().active_team_id;
    const int32_t league = local_user().active_league_id;
    // Joins a button's command to the page it opens and the two arguments for that page.
    struct TARGET {
        int32_t command;
        int32_t page_id;
        int32_t first;
        int32_t second;
    };
    // The manager home and player search pages' links hold the user (-1: the current manager) and the tab.
    const TARGET targets[] = {
        {15, 6, 1, 0},  {16, 5, -1, 1}, {18, 5, -1, 2},      {17, 8, -1, 1},      {19, 13, 0, 0},
        {20, 14, 1, 0}, {22, 17, 1, 0}, {21, 18, 1, 0},      {24, 16, 0, 0},      {23, 21, league, 6},
        {25, 3, team, 1}, {26, 3, team, 11}, {27, 3, team, 16}, {28, 3, team, 18}, {29, 3, team, 5},
        {30, 3, team, 28}, {31, 3, team, 24}, {32, 3, team, 3},
    };
    for (const TARGET& target : targets) {
        if (target.command != command) continue;
        // The result 10 reports an opened page, as in the upper bar. A page that could not be
        // opened and a command without a row both give 0.
        return open_page(target.page_id, target.first, target.second) ? 10 : 0;
    }
    return 0;
}

int32_t LOWER_AREA_PAGE::monitor() {
    KEY_QUEUE user;
    const int32_t opened = bookmark_key_step();
    if (opened != 0) return opened;
    // Backspace goes one page back unless a text field has the keyboard.
    const bool typing = wm_focus_object != nullptr &&
                        (wm_focus_object->class_bits & (WM_CLASS_TEXT_EDIT | WM_CLASS_PANEL)) != 0;
    if (!typing && input_state.last_key == VK_BACK) {
        // The key is taken before the page is tested, so one press goes back one page, and a press
        // on page 22 is used up without effect. While the user is typing the key is left untouched
        // for the text field.
        input_state.last_key = -1;
        if (get_area_current_page_id(WM_AREA_MAIN) != 22) return global_handle_callback(nullptr, -1001, 0);
    }
    return 0;
}

void enable_info_bar_buttons(LOWER_AREA_PAGE* page, bool enable) {
    if (page == nullptr) return;
    const bool loaded = game_is_loaded();
    // Without a loaded game the bar is disabled even if the caller asks to enable it. The three
    // calls cover the bookmark menu, the continue button and the buttons of the groups; the act-as
    // menu is not touched.
    if (!enable || !loaded) {
        set_enabled(page->bookmark_menu, false);
        set_enabled(page->continue_button, false);
        for (WM_BUTTON* button : page->group_buttons) set_enabled(button, false);
        return;
    }
    const bool control = user_is_in_control();
    set_enabled(page->bookmark_menu, true);
    for (WM_BUTTON* button : {page->manager_home_button, page->mail_button, page->player_search_button,
                              page->manager_options_button, page->league_home_button, page->league_news_button,
                              page->league_transactions_button, page->league_stats_button,
                              page->league_schedule_button})
        set_enabled(button, true);
    if (control) set_enabled(page->continue_button, true);
    // Set either way, so the button is disabled again when the user is no longer in control.
    set_enabled(page->league_options_button, control);
    // Goes by the active team's id, which is 0 while the manager has no club, so the team buttons
    // wait until a team has been chosen.
    const bool has_team = local_user().active_team_id > 0;
    for (WM_BUTTON* button : {page->team_home_button, page->pitching_button, page->lineups_button,
                              page->team_transactions_button, page->personnel_button, page->front_office_button,
                              page->team_options_button})
        set_enabled(button, has_team);
}

// --- The screen areas -------------------------------------------------------------------------------------

void apply_screen_area_layout() {
    const IMAGE& screen = wm_target();
    const int32_t w = screen.get_width();
    const int32_t h = screen.get_height();
    WM_SCREEN_AREA* upper = wm_area(WM_AREA_UPPER);
    WM_SCREEN_AREA* lower = wm_area(WM_AREA_LOWER);
    WM_SCREEN_AREA* main = wm_area(WM_AREA_MAIN);
    // Tested before anything is moved, so a missing area leaves the layout as it was and not half
    // changed.
    if (upper == nullptr || lower == nullptr || main == nullptr) return;
    for (int32_t index : {WM_AREA_ENTRY, WM_AREA_GAME})
        if (WM_SCREEN_AREA* area = wm_area(index)) {
            // The entry and game areas take the whole target from its top left corner, over the
            // space of the bars. Either may be missing.
            area->move_to(0, 0);
            area->resize(w, h);
        }
    const int32_t upper_height = get_skin_constant("UPPER_AREA_HEIGHT");
    const int32_t lower_height = get_skin_constant("LOWER_AREA_HEIGHT");
    const int32_t top_gap = get_skin_constant("MIDDLE_AREA_BORDER_TOP_GAP");
    const int32_t bottom_gap = get_skin_constant("MIDDLE_AREA_BORDER_BOTTOM_GAP");
    const int32_t left_gap = get_skin_constant("MIDDLE_AREA_BORDER_LEFT_GAP");
    const int32_t right_gap = get_skin_constant("MIDDLE_AREA_BORDER_RIGHT_GAP");
    upper->move_to(0, 0);
    upper->resize(w, upper_height);
    lower->move_to(0, h - lower_height);
    lower->resize(w, lower_height);
    // The lower bar's height is taken off only when that bar is shown. On a screen 768 high with
    // an upper bar of 92 and gaps of 4 and 4 this gives 668, and a lower bar of 36 leaves 632.
    int32_t main_height = h - top_gap - bottom_gap - upper_height;
    if (local_user().icon_bar == 0) {
        lower->show();
        main_height -= lower_height;
    } else {
        lower->hide(true, true);
    }
    main->move_to(left_gap, upper_height + top_gap);
    // On a very low screen the bars and gaps can use up more than there is, and the height then
    // stops at 0 instead of going negative.
    main->resize(w - left_gap - right_gap, std::max(0, main_height));
    upper->show();
    main->show();
}

namespace {

// True while the background image holds the skin's picture. It lets draw_background_image() skip
// the scaling, and copying the screen over the background resets it.
bool background_drawn = false;

}  // namespace

bool draw_background_image(bool force) {
    if (!force && background_drawn) return true;
    const IMAGE& picture = get_skin_image("BACKGROUND_IMAGE");
    // A skin without a picture counts as success. The flag stays as it was, so the picture is
    // looked for again on a later call.
    if (!picture.has_pixels()) return true;
    const IMAGE& screen = wm_target();
    IMAGE scaled;
    scaled.copy_from(picture);
    // Works on a copy, since the skin's picture is needed again at its own size. The picture is
    // stretched to the screen in both directions without regard to its proportions.
    scaled.scale(screen.get_width(), screen.get_height(), fast_image_scaling == 0);
    IMAGE& background = wm_system().background_images[0];
    // The background gets the screen's size before the copy, so the scaled picture fills it
    // exactly. After a change of screen size a forced call is needed, because the flag does not
    // record the size.
    background.set_size(screen.get_width(), screen.get_height());
    background.copy_rect_from(scaled, 0, 0, 0, 0, scaled.get_width(), scaled.get_height(), IMAGE_COPY_REPLACE);
    background_drawn = true;
    return true;
}

void copy_screen_to_background() {
    const IMAGE& screen = wm_target();
    IMAGE& background = wm_system().background_images[0];
    background.set_size(screen.get_width(), screen.get_height());
    const int32_t x = std::max(0, (background.get_width() - screen.get_width()) / 2);
    const int32_t y = std::max(0, (background.get_height() - screen.get_height()) / 2);
    background.copy_rect_from(screen, x, y, 0, 0, screen.get_width(), screen.get_height(), IMAGE_COPY_REPLACE);
    // The background now holds a copy of the screen, so the next call of draw_background_image()
    // restores the skin's picture even without force.
    background_drawn = false;
}

void create_starting_pages() {
    // Comes first so that the areas have their size before the pages are made, as the bars read
    // their width and height in create().
    apply_screen_area_layout();
    draw_background_image(true);
    // The result is not kept here because the constructor registers the page with its area, along
    // with a delete callback, and stores it in upper_area_page. The lower bar below works the same
    // way.
    new UPPER_AREA_PAGE();
    // The start screen shows itself alone; the bars wait hidden until a world is loaded. A frame built
    // without the pages shows the manager home under both bars instead.
    if (!open_start_screen()) open_page(5, 0, 0);
    new LOWER_AREA_PAGE();
}
