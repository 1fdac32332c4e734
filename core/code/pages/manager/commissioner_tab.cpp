// The manager home page's "Commissioner Home" tab: the links column (the commissioner's actions, the
// league reports and the tools) and one of three views: the automator panel, the DFA report with its
// release buttons and the check of the clubs' exported team files. The automator itself runs in the online
// layer (online/commissioner_automator.h); the panel only shows and edits the world's automator settings.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/app_settings.h"
#include "framework/grid_rows.h"
#include "framework/page_factory.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "dialogs/online_league_upload_dialog.h"
#include "dialogs/online_report_upload_dialog.h"
#include "dialogs/online_team_files_dialog.h"
#include "dialogs/small_setting_dialogs.h"
#include "framework/online_options.h"
#include "online/commissioner_automator.h"
#include "online/sim_emails.h"
#include "online/team_file_transfer.h"
#include "pages/manager/manager_home_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"

namespace {

// Builds the commissioner's tab from grid widgets and answers the events these widgets send.
// create_commissioner_tab puts a links column on the left and, by commish_view, one of three views
// on the right. The controls carry numeric event codes that come back to
// handle_commissioner_event, which switches the view, edits the world or starts a job. The
// automator's settings live in the world: the panel is filled from them when it is built, and
// changes are written straight back. The creators use gs_game_database without a test of their own
// and rely on create_commissioner_tab having checked it.
constexpr int32_t COMMISSIONER_TAB_ROW_HEIGHT = 20;

// The automator's check boxes: event, caption, the world's step.
struct AUTOMATOR_BOX {
    int32_t event;
    const char* caption;
    // Index into both world.automator_steps and automator_boxes, so one entry ties a box's event
    // to the flag it shows and changes.
    AUTOMATOR_STEP step;
};
constexpr AUTOMATOR_BOX BACKUP_BOX{260, "Backup league files", AUTOMATOR_BACKUP};
constexpr AUTOMATOR_BOX SERVER_BOX{256, "Retrieve team exports from server", AUTOMATOR_SERVER_IMPORT};
constexpr AUTOMATOR_BOX LOCAL_BOX{254, "Retrieve team exports from your PC", AUTOMATOR_LOCAL_IMPORT};
constexpr AUTOMATOR_BOX BREAK_BOX{255, "Break if team files are missing", AUTOMATOR_CURRENCY_CHECK};
constexpr AUTOMATOR_BOX DFA_BOX{257, "Demote/Release players with DFA time left of X days or less:", AUTOMATOR_DFA_RELEASE};
constexpr AUTOMATOR_BOX PLAY_BOX{248, "Auto-play for this number of days:", AUTOMATOR_AUTO_PLAY};
constexpr AUTOMATOR_BOX LEAGUE_FILE_BOX{267, "Create & upload league file", AUTOMATOR_LEAGUE_FILE};
constexpr AUTOMATOR_BOX REPORTS_BOX{269, "Create & upload HTML reports", AUTOMATOR_REPORTS};
constexpr AUTOMATOR_BOX STATUS_BOX{279, "Upload status report to server", AUTOMATOR_STATUS_REPORT};
constexpr AUTOMATOR_BOX EMAIL_BOX{266, "Create & send result emails", AUTOMATOR_RESULT_EMAILS};
// handle_commissioner_event walks this list, so a box left out of it would still be drawn, but its
// clicks would no longer reach world.automator_steps. The list is searched before the other codes
// are looked at, so a box must not share its code with one of the EVENT_ constants: the box would
// win.
constexpr AUTOMATOR_BOX ALL_BOXES[] = {BACKUP_BOX, SERVER_BOX,      LOCAL_BOX,   BREAK_BOX,  DFA_BOX,
                                       PLAY_BOX,   LEAGUE_FILE_BOX, REPORTS_BOX, STATUS_BOX, EMAIL_BOX};

// Some links pass bare numbers such as 239 or 270 to link_button instead of a constant from this
// list; count those in as well when picking a new code.
constexpr int32_t EVENT_DFA_VIEW = 240;
constexpr int32_t EVENT_AUTOMATOR_VIEW = 241;
constexpr int32_t EVENT_EXPORTS_VIEW = 238;
constexpr int32_t EVENT_SIM_DAYS = 252;
constexpr int32_t EVENT_DFA_DAYS = 258;
constexpr int32_t EVENT_EXECUTE = 262;
constexpr int32_t EVENT_TEAM_FILES = 280;
constexpr int32_t EVENT_RELEASE = 281;
constexpr int32_t EVENT_SQL_DUMP = 282;
constexpr int32_t EVENT_GAME_SETUP = 283;
constexpr int32_t EVENT_LEAGUE_NEWS = 284;
constexpr int32_t EVENT_SIM_EMAILS = 285;
constexpr int32_t EVENT_SIM_EMAILS_OK = 286;
constexpr int32_t EVENT_SIM_EMAILS_CANCEL = 287;
constexpr int32_t EVENT_FTP_SETTINGS = 243;
// A club's Import button sends this base plus the team id: team 27 sends 10027, and the handler
// subtracts 10000 to get 27 back. The last code leaves room for ids up to 8998.
constexpr int32_t EVENT_TEAM_IMPORT_FIRST = 10000;
constexpr int32_t EVENT_TEAM_IMPORT_LAST = 18998;

// Makes a text cell with neither event nor callback. Ordinary entries use the default style,
// headings pass GRID_TITLE_LEFT.
WM_SCRIPT* cell_label(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// The event says what was clicked and the value adds a number to it. Several report links share
// event 232 and differ only in the value, 501 for Standings and 505 for News Log; the Release
// buttons put the player's id there.
WM_BUTTON* link_button(const std::string& text, int32_t event, intptr_t value) {
    return new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), event, page_handle_callback, 0, 0, 10, 10, text.c_str(),
                         nullptr, value, WM_BUTTON_CLICK);
}

// The player's name: a click opens his page, a right click his action menu.
WM_BUTTON* player_link(const PLAYER& player) {
    auto* button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 10, 10,
                                 player.get_full_name(false).c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    // The right click has a callback, event and value of its own, apart from the constructor's.
    // Both clicks go to global_handle_callback instead of this page's callback, with the player's
    // id as the value.
    button->right_click_callback = global_handle_callback;
    button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
    button->right_click_value = player.id;
    return button;
}

// The top leagues' top clubs: by name byte by byte, ties by the lower id; inactive clubs, All-Star teams
// and affiliates left out.
std::vector<std::pair<LEAGUE*, TEAM*>> listed_clubs(DATABASE& database) {
    // Serves the DFA report and the export check, so both show the same clubs in the same order.
    // The leagues keep the world's order; the sort by name runs inside one league, not across
    // them. The pairs hold plain pointers, no copies of leagues or teams.
    std::vector<std::pair<LEAGUE*, TEAM*>> out;
    const WORLD& world = *database.world;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        // A league with a parent is skipped together with its teams, as are empty slots and
        // deleted leagues.
        if (league == nullptr || league->deleted != 0 || league->parent_league_id != 0) continue;
        PTRARRAY list{0, 0};
        league->get_teams(list);
        std::vector<TEAM*> clubs;
        for (int32_t t = 0; t < list.get_count(); ++t) {
            TEAM* team = list.get_as<TEAM>(t);
            if (team != nullptr && team->inactive == 0 && team->allstar_team == 0 && team->parent_team_id == 0)
                clubs.push_back(team);
        }
        // strcmp compares bytes, so capitals come before small letters: "Zebras" is listed ahead
        // of "aces". The id as second key gives clubs of the same name a fixed order.
        std::stable_sort(clubs.begin(), clubs.end(), [](const TEAM* a, const TEAM* b) {
            const int c = std::strcmp(a->name.c_str(), b->name.c_str());
            return c != 0 ? c < 0 : a->team_id < b->team_id;
        });
        for (TEAM* team : clubs) out.emplace_back(league, team);
    }
    return out;
}

// The comma comes with the abbreviation, so a league without one gives the bare team name. "Bears"
// in a league "ABC" becomes "Bears, ABC".
std::string club_caption(const LEAGUE& league, const TEAM& team) {
    std::string text = team.name.c_str();
    if (!league.abbr.is_empty()) text += std::string(", ") + league.abbr.c_str();
    return text;
}

// A typed day count read as a decimal number: leading blanks, a sign and the digits up to the first other
// character; a text that starts with no number counts as 0.
int32_t read_day_count(const std::string& text) {
    // The clamp works on the long before the cast narrows it, so a huge entry cannot wrap round:
    // "99999999999" ends as 1000000. "12abc" gives 12, "-5" stays -5 and "abc" gives 0. Callers
    // that want no negative count must raise it themselves.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(value, -1000000, 1000000));
}

}  // namespace

// The limits are tested from the latest down, so each test needs only a lower bound: 18 and later
// is evening, 13 to 17 afternoon. The rest counts as morning, including 12, which fails both
// tests.
const char* automator_greeting(int32_t hour) {
    if (hour >= 18) return "Good evening, Commissioner! Welcome to the Automator. What would you like to do tonight?";
    if (hour >= 13) return "Good afternoon, Commissioner! Welcome to the Automator. What would you like to do today?";
    return "Good morning, Commissioner! Welcome to the Automator. What would you like to do today?";
}

// The text is stored before the box is looked for, so a log set while there is no box is kept for
// the next panel. automator_log_box must be null or point to a live box.
void MANAGER_HOME_PAGE::set_automator_log(const std::string& text) {
    automator_log = text;
    if (automator_log_box == nullptr) return;
    automator_log_box->set_text(text.c_str());
    // Back to the first line (the lines' grid counts its scroll position from the bottom).
    if (WM_GRID* lines = automator_log_box->get_lines_grid())
        lines->set_scroll_value(lines->scroll_position.to_int(PARAMETER::MAXIMUM));
}

void MANAGER_HOME_PAGE::create_commissioner_tab() {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr) return;
    const int32_t width = panel->get_centre_width();
    const int32_t height = std::max(panel->get_centre_height() - 1, 40);
    // The links take a third of the width less a gap of 8. At a width of 900 they get 292, the
    // view starts at x = 300 and is 599 wide. The lower limits of 60 keep both sizes above zero on
    // a very narrow panel.
    const int32_t links_width = std::max(width / 3 - 8, 60);
    create_commish_links(links_width, height);
    const int32_t x = links_width + 8;
    const int32_t view_width = std::max(width - x - 1, 60);
    // The handler stores 1, 2 or 3. Everything but 1 and 3 lands in the default branch, so a view
    // that was not chosen yet also shows the automator panel.
    switch (commish_view) {
    case 1: create_dfa_report(x, view_width, height); break;
    case 3: create_exports_check(x, view_width, height); break;
    default: create_automator_panel(x, view_width, height); break;
    }
}

// Fills the left column from top to bottom in the order of the calls; the title rows only divide
// the links into groups.
void MANAGER_HOME_PAGE::create_commish_links(int32_t width, int32_t height) {
    DATABASE& database = *gs_game_database;
    // The row count is the height divided by the row height, 410 / 20 = 20 for example, and at
    // least 1 so that a tiny panel does not ask for none.
    WM_GRID* grid = add_framed_grid_with_rows(panel, 0, 0, width, height, 1, nullptr, std::max(1, height / COMMISSIONER_TAB_ROW_HEIGHT),
                                              get_style_set("GRID_BLANK"), get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(grid, true);
    commish_links = grid;
    append_grid_row(*grid, {cell_label("Links", "GRID_TITLE_LEFT")});
    append_grid_row(*grid, {cell_label("Commish Actions", "GRID_TITLE_LEFT")});
    append_grid_row(*grid, {link_button("Open automator panel", EVENT_AUTOMATOR_VIEW, 0)});
    append_grid_row(*grid, {link_button("DFA report & releases", EVENT_DFA_VIEW, 0)});
    append_grid_row(*grid, {link_button("Check team exports", EVENT_EXPORTS_VIEW, 0)});
    append_grid_row(*grid, {link_button("Make a trade", 204, 0)});
    append_grid_row(*grid, {link_button("Reports center", 239, 0)});
    append_grid_row(*grid, {link_button("League file center", 271, 0)});
    append_grid_row(*grid, {link_button("Write league news", EVENT_LEAGUE_NEWS, 0)});
    append_grid_row(*grid, {link_button("Send sim result e-mails to GMs", EVENT_SIM_EMAILS, 0)});
    append_grid_row(*grid, {cell_label("League Reports", "GRID_TITLE_LEFT")});
    // The league stays null without a current manager, and the two links that depend on it have to
    // allow for that.
    const HUMAN_MANAGER* manager = database.current_human_manager;
    const LEAGUE* league = manager != nullptr ? database.get_league(manager->league_id) : nullptr;
    append_grid_row(*grid, {link_button("Standings", 232, 501)});
    append_grid_row(*grid, {link_button("League Leaders", 233, 0)});
    append_grid_row(*grid, {link_button("News Stories", 234, 0)});
    append_grid_row(*grid, {link_button("News Log", 232, 505)});
    append_grid_row(*grid, {link_button("Transactions Log", 232, 506)});
    append_grid_row(*grid, {link_button("Injury Report", 232, 509)});
    append_grid_row(*grid, {link_button("Power Rankings", 232, 518)});
    append_grid_row(*grid, {link_button("Team vs Team", 232, 519)});
    append_grid_row(*grid, {link_button("Top Players", 232, 521)});
    // An unknown league is treated like a top league here: the link is left out only when the
    // manager's league has a parent. The minor league ranking below works the other way round and
    // needs a known league with affiliates.
    if (league == nullptr || league->parent_league_id == 0) append_grid_row(*grid, {link_button("Top Prospects", 232, 520)});
    if (league != nullptr && league->has_affiliated_leagues())
        append_grid_row(*grid, {link_button("Top Minor League Systems", 232, 524)});
    append_grid_row(*grid, {link_button("Top Game Performances", 232, 525)});
    append_grid_row(*grid, {link_button("League History", 235, 0)});
    append_grid_row(*grid, {cell_label("Tools", "GRID_TITLE_LEFT")});
    append_grid_row(*grid, {link_button("Game setup", EVENT_GAME_SETUP, 0)});
    append_grid_row(*grid, {link_button("SQL dump", EVENT_SQL_DUMP, 0)});
}

// Puts the settings grid on top and the log box beneath it. The boxes, the day fields and the file
// list are also kept as members, which is how execute_automator gets at the typed counts later.
void MANAGER_HOME_PAGE::create_automator_panel(int32_t x, int32_t width, int32_t height) {
    const WORLD& world = *gs_game_database->world;
    // The settings' 21 rows above the log box.
    const int32_t grid_height = std::max(std::min(height - 100, 21 * COMMISSIONER_TAB_ROW_HEIGHT + 12), 8 * COMMISSIONER_TAB_ROW_HEIGHT);
    static const int16_t two[2] = {3, 1};
    WM_GRID* grid = add_framed_grid_with_rows(panel, x, 0, x + width, grid_height, 2, two,
                                              std::max(1, grid_height / COMMISSIONER_TAB_ROW_HEIGHT), get_style_set("GRID_BLANK"),
                                              get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(grid, true);
    commish_grid = grid;
    const std::time_t now = std::time(nullptr);
    // The greeting goes by the computer's local time, not by the date in the game world.
    // localtime_r writes into the caller's own struct instead of a shared one.
    std::tm local{};
    localtime_r(&now, &local);
    append_grid_row(*grid, {cell_label(automator_greeting(local.tm_hour), "GRID_TITLE_LEFT")});
    append_grid_row(*grid, {nullptr});
    // Makes a box, ticks it from the world's flag and files it under its step, so automator_boxes
    // and world.automator_steps can be read with the same index.
    const auto box = [&](const AUTOMATOR_BOX& made) {
        auto* check = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), made.event, page_handle_callback, 0, 0,
                                       made.caption, made.event);
        check->set_checked(world.automator_steps[made.step] != 0);
        automator_boxes[made.step] = check;
        return check;
    };
    const auto day_field = [&](int32_t event, int32_t days) {
        auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), event, page_handle_callback, 0, 0, 80, 10,
                                       std::to_string(days).c_str(), event);
        // Asks the field to report changes of its text; store_day_count relies on this to keep the
        // world's count in step with the typing.
        field->notify_changes = 1;
        return field;
    };
    // This row only informs: the box is ticked, disabled and has no callback. No flag of the world
    // stands behind it, and it is not in ALL_BOXES.
    auto* save = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), 0, nullptr, 0, 0, "Save league files", 0);
    save->set_checked(true);
    save->set_enabled(false);
    // The wide column holds the box and the narrow one its field, list or link, with nullptr where
    // there is none. Rows appended without these weights have a single cell.
    append_grid_row(*grid, {save, nullptr}, two);
    append_grid_row(*grid, {box(BACKUP_BOX), nullptr}, two);
    append_grid_row(*grid, {nullptr});
    append_grid_row(*grid, {box(SERVER_BOX), nullptr}, two);
    append_grid_row(*grid, {box(LOCAL_BOX), nullptr}, two);
    auto* list = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                 get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 0, 0, 200, COMMISSIONER_TAB_ROW_HEIGHT - 3, page_handle_callback, EVENT_TEAM_FILES, EVENT_TEAM_FILES);
    // The values 0, 1 and 2 are what world.team_file_after_import holds, so select_value finds the
    // current choice and the handler can store the selected value unchanged. Renumbering them
    // would change the meaning of stored settings.
    list->add_item("Do not delete or rename files after import", 0, false);
    list->add_item("Delete team export files after import", 1, false);
    list->add_item("Rename team export files after import", 2, false);
    list->select_value(world.team_file_after_import, true);
    team_file_list = list;
    append_grid_row(*grid, {box(BREAK_BOX), list}, two);
    append_grid_row(*grid, {nullptr});
    dfa_days_field = day_field(EVENT_DFA_DAYS, world.automator_dfa_days);
    append_grid_row(*grid, {box(DFA_BOX), dfa_days_field}, two);
    append_grid_row(*grid, {nullptr});
    sim_days_field = day_field(EVENT_SIM_DAYS, world.automator_sim_days);
    append_grid_row(*grid, {box(PLAY_BOX), sim_days_field}, two);
    append_grid_row(*grid, {nullptr});
    append_grid_row(*grid, {box(LEAGUE_FILE_BOX), link_button("League file settings", 270, 0)}, two);
    append_grid_row(*grid, {box(REPORTS_BOX), link_button("Reports settings", 276, 0)}, two);
    append_grid_row(*grid, {nullptr});
    append_grid_row(*grid, {box(STATUS_BOX), nullptr}, two);
    append_grid_row(*grid, {box(EMAIL_BOX), nullptr}, two);
    append_grid_row(*grid, {nullptr});
    append_grid_row(*grid, {new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), EVENT_EXECUTE, page_handle_callback, 0, 0, 10, 10,
                                  "Execute!", nullptr, EVENT_EXECUTE, WM_BUTTON_CLICK)});

    automator_log_box = new TEXT_BOX_BASE(skin_holder(), x, grid_height + 4, x + width, height, "", 32000, nullptr,
                                          TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE, "HTML_INPUT", nullptr, 0, 0);
    panel->add_child(automator_log_box, true);
    // Handing the stored log to its own setter leaves the text as it is; the call is there to fill
    // the new box, so the log survives a switch to another view and back. The box's pointer must
    // be set by now, or the setter would return before touching it.
    set_automator_log(automator_log);
}

// Goes through the listed clubs and adds a row for each player whose designated_for_assignment is
// set; clubs without one leave no row. The rows are a snapshot, so a release needs a refresh to
// show.
void MANAGER_HOME_PAGE::create_dfa_report(int32_t x, int32_t width, int32_t height) {
    DATABASE& database = *gs_game_database;
    static const int16_t four[4] = {3, 3, 2, 1};
    WM_GRID* grid = add_framed_grid_with_rows(panel, x, 0, x + width, height, 4, four, std::max(1, height / COMMISSIONER_TAB_ROW_HEIGHT),
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(grid, true);
    commish_grid = grid;
    append_grid_row(*grid,
            {cell_label("Player", "GRID_TITLE_LEFT"), cell_label("Team", "GRID_TITLE_LEFT"),
             cell_label("Days on DFA left", "GRID_TITLE_LEFT"), cell_label("Action", "GRID_TITLE_LEFT")},
            four);
    for (const auto& [league, club] : listed_clubs(database)) {
        // The result is left in the club's own player_list, so this call has to come before the
        // loop that reads the list.
        club->list_organization();
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < club->player_list.get_count(); ++i)
            if (PLAYER* p = club->player_list.get_as<PLAYER>(i)) players.push_back(p);
        // The pointers were copied out above, so the club's list can be emptied before the rows
        // are built. This must only empty the list, not delete the players, who are still used
        // below.
        club->player_list.clear();
        for (PLAYER* player : players) {
            if (player->designated_for_assignment == 0) continue;
            // The caption names the club whose list the player came from, which need not be the
            // team in his team_id. The Release handler goes by his team_id.
            append_grid_row(*grid,
                    {player_link(*player),
                     link_button(club_caption(*league, *club), club->team_id + 20000, 0),
                     cell_label(std::to_string(player->days_on_dfa_left) + " day(s)"),
                     link_button("Release", EVENT_RELEASE, player->id)},
                    four);
        }
    }
}

// Shows for each listed club when its team file was last exchanged and whether that is recent
// enough. It reads stored dates only; a transfer starts with one of the Import buttons.
void MANAGER_HOME_PAGE::create_exports_check(int32_t x, int32_t width, int32_t height) {
    DATABASE& database = *gs_game_database;
    static const int16_t five[5] = {4, 1, 2, 1, 1};
    WM_GRID* grid = add_framed_grid_with_rows(panel, x, 0, x + width, height, 5, five, std::max(1, height / COMMISSIONER_TAB_ROW_HEIGHT),
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(grid, true);
    commish_grid = grid;
    static const int16_t two[2] = {1, 1};
    append_grid_row(*grid, {link_button("Import all teams", 242, 0), link_button("FTP settings", EVENT_FTP_SETTINGS, 0)}, two);
    append_grid_row(*grid,
            {cell_label("Team", "GRID_TITLE_LEFT"), cell_label("ID", "GRID_TITLE_LEFT"), cell_label("Date", "GRID_TITLE_LEFT"),
             cell_label("Current", "GRID_TITLE_LEFT"), cell_label("Import", "GRID_TITLE_LEFT")},
            five);
    // The measure is the world's date, not the computer's, so a club's "Yes" turns into "No" once
    // the world has moved past its exchange date.
    const CALENDAR_DATE& today = database.world->current_date;
    for (const auto& [league, club] : listed_clubs(database)) {
        // A club without an exchange has no date to compare or format: it counts as not current
        // and shows "None".
        const bool set = club->last_exchange_date.is_set();
        const bool current = set && club->last_exchange_date.is_same_day_or_later(today);
        auto* state = cell_label(current ? "Yes" : "No");
        state->set_text_colour(current ? 0xFF00FF00u : 0xFFFF0000u);
        append_grid_row(*grid,
                {link_button(club_caption(*league, *club), club->team_id + 1000, 0),
                 cell_label(std::to_string(club->team_id)),
                 cell_label(set ? format_date_string(club->last_exchange_date, 2).c_str() : "None"), state,
                 link_button("Import", club->team_id + EVENT_TEAM_IMPORT_FIRST, 0)},
                five);
    }
}

// --- Events ------------------------------------------------------------------------------------------------

int32_t MANAGER_HOME_PAGE::store_day_count(WM_SCREEN_OBJECT* object, int32_t event) {
    // The cast also checks the sender: anything but a text field, null included, leaves the
    // world's counts alone.
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    if (field == nullptr) return 0;
    // Every change of the text is stored at once; a negative count is stored as 0 and the field shows it.
    const std::string text = field->get_text();
    const int32_t days = std::max(read_day_count(text), 0);
    WORLD& world = *gs_game_database->world;
    (event == EVENT_DFA_DAYS ? world.automator_dfa_days : world.automator_sim_days) = days;
    // Rewriting only a differing text turns "07" into "7" and an emptied field into "0". Should
    // set_text report a change of its own, the second pass finds both equal and stops.
    if (std::to_string(days) != text) field->set_text(std::to_string(days).c_str());
    return 0;
}

// Stores the typed counts, clears the log, runs the automator and shows what it logged. The counts
// must be in the world before the run starts, because run_automator is handed the database and not
// the fields.
int32_t MANAGER_HOME_PAGE::execute_automator() {
    WORLD& world = *gs_game_database->world;
    // The typed day counts are stored as they are (a negative count stops the run at its check).
    for (WM_TEXT_EDIT* field : {sim_days_field, dfa_days_field}) {
        // Without a field the world's count stays as it was.
        if (field == nullptr) continue;
        int32_t& days = field == sim_days_field ? world.automator_sim_days : world.automator_dfa_days;
        days = read_day_count(field->get_text());
        field->set_text(std::to_string(days).c_str());
    }
    set_automator_log("");
    AUTOMATOR_SERVICES services;
    // The callback holds a pointer to this page and shows the log while the run goes on. It is
    // meant for this one call; keeping it beyond the page's life would leave the pointer dangling.
    services.show_log = [this](const std::string& text) { set_automator_log(text); };
    services.create_and_upload_reports = run_online_league_reports;
    const AUTOMATOR_RUN run = run_automator(*gs_game_database, services);
    // The log box shows the run up to its last step; the closing lines are the file's.
    std::string shown = run.shown_log;
    // The note about the file is added only to runs that got past the prechecks; a run stopped
    // there shows its log alone.
    if (run.passed_prechecks && !run.status_file_written)
        shown += "The log could not be written into " + std::string(AUTOMATOR_STATUS_FILE) + "!\n";
    set_automator_log(shown);
    return 6;
}

// Tries the check boxes first, then the range of import codes, then the single codes. It returns
// -1 when no branch takes the event, and also when there is no database or world.
int32_t MANAGER_HOME_PAGE::handle_commissioner_event(WM_SCREEN_OBJECT* object, int32_t event, intptr_t value) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr) return -1;
    WORLD& world = *database->world;
    for (const AUTOMATOR_BOX& each : ALL_BOXES) {
        if (each.event != event) continue;
        // The flag copies the box's state instead of being flipped, so a repeated event cannot put
        // the two out of step.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) world.automator_steps[each.step] = box->is_checked() ? 1 : 0;
        return 0;
    }
    if (event >= EVENT_TEAM_IMPORT_FIRST && event <= EVENT_TEAM_IMPORT_LAST) {
        // An id that belongs to no team is passed over without a message, and the event still
        // counts as handled.
        if (TEAM* team = database->get_team(event - EVENT_TEAM_IMPORT_FIRST)) {
            apply_online_options();
            const EXCHANGE_MESSAGE message = import_team_file_from_server(*database, *team);
            open_message_box(0, message.title.c_str(), message.text.c_str());
            // The table holds the dates read when it was built, so it has to be rebuilt to show
            // the new exchange.
            request_refresh();
        }
        return 0;
    }
    switch (event) {
    // These cases only note the view; create_commissioner_tab acts on it when the page is built
    // again.
    case EVENT_DFA_VIEW: commish_view = 1; return 5;
    case EVENT_AUTOMATOR_VIEW: commish_view = 2; return 5;
    case EVENT_EXPORTS_VIEW: commish_view = 3; return 5;
    case EVENT_SIM_DAYS:
    case EVENT_DFA_DAYS: return store_day_count(object, event);
    case EVENT_TEAM_FILES:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) {
            // The panel's list is set from the world's value; the application settings get the
            // same number so that the two agree.
            world.team_file_after_import = static_cast<int32_t>(list->selected_value);
            current_app_settings().handle_team_files_after_import = world.team_file_after_import;
        }
        return 0;
    case EVENT_EXECUTE: return execute_automator();
    case EVENT_RELEASE: {
        // The value is the player's id from the Release button. Player and team are looked up
        // afresh, so one who is gone or without a team since the report was drawn is skipped, and
        // the refresh brings the report up to date.
        PLAYER* player = database->get_player(static_cast<int32_t>(value));
        TEAM* team = player != nullptr ? database->get_team(player->team_id) : nullptr;
        if (player != nullptr && team != nullptr) team->release_player(*player, true);
        request_refresh();
        return 0;
    }
    case EVENT_GAME_SETUP:
    case EVENT_FTP_SETTINGS: {
        // Both links open page 21 for the manager's league, with league id 0 when there is no
        // current manager.
        const HUMAN_MANAGER* manager = database->current_human_manager;
        return open_page(21, manager != nullptr ? manager->league_id : 0, 12) ? 10 : 0;
    }
    case EVENT_SQL_DUMP: return open_page(1, 0, 0) ? 10 : 0;
    case EVENT_LEAGUE_NEWS: return open_page(14, 0, 2) ? 10 : 0;
    case EVENT_SIM_EMAILS: {
        // The start of the e-mails' period: the world's last e-mail date.
        auto* dialog = new SELECT_DATE_DIALOG(world.secondary_date, BUTTON_CHOICE{"OK", EVENT_SIM_EMAILS_OK, 0},
                                              BUTTON_CHOICE{"Cancel", EVENT_SIM_EMAILS_CANCEL, 0}, page_handle_callback);
        if (dialog == nullptr) fatal_error_exit("MANAGER_HOME_PAGE::handle_page - unable to create select_date_dialog");
        // Nothing is sent yet: both buttons report to this page's callback, and the answer arrives
        // later as EVENT_SIM_EMAILS_OK or EVENT_SIM_EMAILS_CANCEL.
        show_setting_dialog(dialog, WM_AREA_MAIN);
        return 0;
    }
    case EVENT_SIM_EMAILS_OK: {
        // The reports of the stretch from the chosen day, made and sent; the next e-mails start from today.
        CALENDAR_DATE from;
        // Without a usable date no mail is made, and the world's e-mail date stays where it was.
        if (!SELECT_DATE_DIALOG::get_date(from) || !from.is_set()) return 4;
        const SIM_EMAILS_RESULT sent = make_sim_emails(*database, true, true, from);
        world.secondary_date = world.current_date;
        // Counts and errors are shown only if the templates were loaded.
        if (sent.templates_loaded) {
            std::string text = "Sent sim emails to GMs. Successfully sent: " + std::to_string(sent.sent) +
                               ". Sending failed: " + std::to_string(sent.failed) + ". ";
            text += sent.errors.empty() ? "No error messages." : "Error messages:\n" + sent.errors;
            open_message_box(0, "Information", text.c_str());
        }
        return 4;
    }
    case EVENT_SIM_EMAILS_CANCEL: return 4;
    // These numbers repeat the ones given to link_button where the tab is built, such as 239 for
    // "Reports center" and 270 for "League file settings"; change both places together.
    case 239: open_report_upload_dialog(); return 0;
    case 242: open_team_files_download_dialog(); return 0;
    case 270: open_league_upload_settings_dialog(); return 0;
    case 271: open_league_upload_dialog(); return 0;
    case 276: open_report_upload_settings_dialog(); return 0;
    default: break;
    }
    return -1;
}
