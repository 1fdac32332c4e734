// The dispatcher of the screen frame's commands.
#include "framework/global_commands.h"

#include <string>
#include <vector>

#include "database/almanac.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/dialog_base.h"
#include "framework/help_hooks.h"
#include "framework/local_user.h"
#include "framework/online_options.h"
#include "framework/page_base.h"
#include "framework/page_links.h"
#include "framework/performance_test.h"
#include "framework/page_factory.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "simulation/day/world_day.h"
#include "mytools/file_utilities.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "online/league_download.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_state.h"
#include "zirk/zirk_string.h"

namespace {

// A command that opens a page: its page id and the two first fields of its link (the manager home and the
// search pages' links begin with the user id, -1 for the current manager, then the tab).
struct PAGE_COMMAND {
    int32_t command;
    int32_t page_id;
    int32_t first;
    int32_t second;
};

constexpr PAGE_COMMAND page_commands[] = {
    {1, 5, -1, 1},   {2, 5, -1, 2},   {3, 5, -1, 3},    {4, 6, 1, 0},   {115, 6, 2, 0},  {5, 7, 0, 0},
    {6, 8, -1, 1},   {116, 8, -1, 2}, {117, 8, -1, 3}, {7, 9, -1, 1},  {8, 10, 0, 0},   {9, 11, 0, 0},
    {11, 12, 0, 0},  {12, 31, 0, 0},  {13, 13, 0, 0},  {14, 14, 1, 0}, {114, 14, 3, 0}, {15, 15, 0, 0},
    {16, 16, 0, 0},  {17, 17, 1, 0},  {18, 18, 4, 0},  {19, 18, 1, 0}, {20, 18, 8, 0},  {21, 18, 1, 0},
    {22, 18, 7, 0},  {23, 18, 14, 0}, {24, 19, 1, 0},  {25, 19, 5, 0}, {26, 19, 3, 0},  {28, 19, 10, 0},
    {27, 19, 11, 0}, {29, 39, 1, 0},  {33, 20, 0, 0},  {61, 28, 1, 0}, {62, 35, 1, 0},  {86, 41, 1, 0},
    {87, 41, 2, 0},  {102, 43, 0, 0}, {113, 44, 0, 0}, {60, 1, 0, 0},  {30001, 21, 11, 0}, {68, 40, 0, 0},
};

// Commands that only close the box that sent them.
constexpr int32_t closing_commands[] = {39, 32, 45, 48, 72, 75, 78, 81, -4, 30004, 101, 30006};

std::vector<int32_t> all_codes() {
    std::vector<int32_t> codes;
    for (const PAGE_COMMAND& c : page_commands) codes.push_back(c.command);
    for (int32_t c : closing_commands) codes.push_back(c);
    for (int32_t c : {110, 109, 600000, 98, 99, 100, 40, 41, 55, 52, 42, 43, 46, 44, 47, 30002, 36, -1016, 30005, 77, 89, 93,
                      37, 30, 63, -1024, -1008, 10, 59, 70, 88, 66, 67, 71, 73, 74, 76, 80, 82, 83, 84, 85, 51, 104, 105, 100003, 110007,
                      106, 107, 108, 69, 501, 20000, 103, 30003, -11, -10, -15, -14, 34, 38, 31, 50, 64, 65, 111})
        codes.push_back(c);
    return codes;
}

// The text-entry dialog that holds the button, or null.
const ENTER_TEXT_DIALOG* enclosing_name_dialog(const WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (const auto* dialog = dynamic_cast<const ENTER_TEXT_DIALOG*>(object))
            return dialog->get_field() != nullptr ? dialog : nullptr;
    return nullptr;
}

MANAGER_DIALOG_COMMANDS manager_dialog_commands;
BOX_SCORE_OPENER box_score_opener = nullptr;
BROWSER_PANEL_PAGE_OPENER browser_panel_page_opener = nullptr;

// One day of a day cell's auto-play, unless a key was typed since the day before (the key is used up).
bool play_day_unless_key_typed() {
    if (input_state.last_key != -1) {
        input_state.last_key = -1;
        return false;
    }
    return simulate_day(true);
}

// A box of the upper bar's area, whose buttons come back to the dispatcher.
void add_box(WM_DIALOG* box) {
    if (upper_area_page != nullptr) {
        upper_area_page->add_top_level_object(box, false);
    } else if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) {
        area->add_top_level_object(box, false);
    }
    box->show();
}

int32_t ask(const char* title, const char* text, int32_t help, int32_t yes, int32_t no) {
    add_box(new MESSAGE_BOX(title, text, BUTTON_CHOICE{"Help", help, 0, BUTTON_HELP},
                            BUTTON_CHOICE{"Yes", yes, 0, BUTTON_POSITIVE}, BUTTON_CHOICE{"No", no, 0, BUTTON_CANCEL},
                            page_handle_callback));
    return 0;
}

// Almanac entry n of the loaded world: its "index.html" in the user's web browser.
void open_almanac(int32_t entry) {
    DATABASE& database = *gs_game_database;
    const auto* name = entry >= 0 && entry < database.almanac_list.get_count()
                           ? static_cast<const ZIRK_STRING*>(database.almanac_list.get(entry))
                           : nullptr;
    FOLDER folder;
    if (name == nullptr || name->is_empty() || !set_folder_to_saved_games(folder) ||
        !folder.enter_folder(database.get_league_folder_name().c_str(), false) || !folder.enter_folder("news", false) ||
        !folder.enter_folder(name->c_str(), false)) {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to open almanac");
        return;
    }
    if (!folder.file_exists("index.html")) {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to open almanac. Could not find file index.html.");
        return;
    }
    open_in_browser(ZIRK_STRING(("file://" + folder.get_os_path("index.html")).c_str()));
}

int32_t open_link(const PAGE_LINK* link, bool found, const char* missing) {
    if (!found || link == nullptr) {
        error_msgbox(missing);
        return 0;
    }
    if (!link->create_page()) {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
        return 0;
    }
    return 10;
}

}  // namespace

void install_manager_dialog_commands(const MANAGER_DIALOG_COMMANDS& commands) { manager_dialog_commands = commands; }

void set_box_score_opener(BOX_SCORE_OPENER opener) { box_score_opener = opener; }

bool open_box_score(int32_t game_id) { return world_is_loaded() && box_score_opener != nullptr && box_score_opener(game_id); }

void set_browser_panel_page_opener(BROWSER_PANEL_PAGE_OPENER opener) { browser_panel_page_opener = opener; }

bool open_browser_panel_page(WM_SCREEN_OBJECT* sender) {
    return sender != nullptr && browser_panel_page_opener != nullptr && browser_panel_page_opener(sender);
}

namespace {

// The new game page belongs to the pages above the frame, which install its opener.
NEW_GAME_PAGE_OPENER new_game_page_opener = nullptr;

}  // namespace

void set_new_game_page_opener(NEW_GAME_PAGE_OPENER opener) { new_game_page_opener = opener; }

namespace {

BACKUP_DIALOG_OPENER backup_dialog_opener = nullptr;

}  // namespace

void set_backup_dialog_opener(BACKUP_DIALOG_OPENER opener) { backup_dialog_opener = opener; }

namespace {

LIVE_GAME_OPENER live_game_opener = nullptr;

}  // namespace

void set_live_game_opener(LIVE_GAME_OPENER opener) { live_game_opener = opener; }

bool open_live_game(int32_t game_id) { return world_is_loaded() && live_game_opener != nullptr && live_game_opener(game_id); }

namespace {
REPLAY_OPENER replay_opener = nullptr;
}  // namespace

void set_replay_opener(REPLAY_OPENER opener) { replay_opener = opener; }

bool open_saved_replay(const FOLDER& folder, const char* file_name) {
    return replay_opener != nullptr && replay_opener(folder, file_name);
}

namespace {

SELECT_MANAGER_OPENER select_manager_opener = nullptr;

}  // namespace

void set_select_manager_opener(SELECT_MANAGER_OPENER opener) { select_manager_opener = opener; }

bool open_select_manager(bool must_choose) {
    return select_manager_opener != nullptr && world_is_loaded() && select_manager_opener(must_choose);
}

namespace {

// The dialogs of saved games and quick-starts, by command; those that act on the loaded world need one (the
// restore copies a backup into a new saved game and works without one).
struct FRAME_DIALOG {
    int32_t command;
    bool needs_world;
    FRAME_DIALOG_OPENER opener;
};
FRAME_DIALOG frame_dialogs[] = {{41, false, nullptr}, {55, false, nullptr}, {52, true, nullptr}, {46, false, nullptr},
                                {99, true, nullptr}, {77, false, nullptr}, {-1025, true, nullptr},
                                {98, true, nullptr}, {30005, false, nullptr}, {56, false, nullptr},
                                {36, true, nullptr}};

}  // namespace

void set_frame_dialog_opener(int32_t command, FRAME_DIALOG_OPENER opener) {
    for (FRAME_DIALOG& dialog : frame_dialogs)
        if (dialog.command == command) dialog.opener = opener;
}

bool open_frame_dialog(int32_t command) {
    for (const FRAME_DIALOG& dialog : frame_dialogs) {
        if (dialog.command != command || dialog.opener == nullptr) continue;
        if (!dialog.needs_world || world_is_loaded()) dialog.opener();
        return true;
    }
    return false;
}

bool world_is_loaded() {
    return gs_game_database != nullptr && gs_game_database->loaded != 0 && gs_game_database->world != nullptr;
}

const int32_t* frame_command_codes(int32_t& count) {
    static const std::vector<int32_t> codes = all_codes();
    count = static_cast<int32_t>(codes.size());
    return codes.data();
}

int32_t dispatch_frame_command(WM_SCREEN_OBJECT* object, intptr_t command_value, intptr_t argument) {
    if (object == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::handle - invalid object");
        return 0;
    }
    const int32_t command = static_cast<int32_t>(command_value);
    // Game setup (37) and league options and rules (30): the setup page on the active league, on its
    // global or its rules tab. An online world whose commissioner password was not given in this run asks
    // for it first (OK 38 or 31, Cancel 39 or 32); the page itself also stays empty until it is given.
    if (command == 37 || command == 30) {
        if (!world_is_loaded()) return 0;
        const WORLD& world = *gs_game_database->world;
        if (world.online_league_mode != 0 && world.password.is_set() && world.password.password_given == 0) {
            auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), "Enter Commish Password", nullptr, "Enter Password:", "",
                                                 32, 2, BUTTON_CHOICE{"OK", command == 37 ? 38 : 31, 0, BUTTON_POSITIVE},
                                                 BUTTON_CHOICE{"Cancel", command == 37 ? 39 : 32, 0, BUTTON_CANCEL},
                                                 page_handle_callback);
            if (dialog->get_field() != nullptr) dialog->get_field()->flags |= TEXT_BOX_PASSWORD;
            add_box(dialog);
            return 0;
        }
        return open_page(21, local_user().active_league_id, command == 37 ? 8 : 6) ? 10 : 0;
    }
    if (command == 38 || command == 31) {
        const ENTER_TEXT_DIALOG* dialog = enclosing_name_dialog(object);
        if (!world_is_loaded() || dialog == nullptr) return 4;
        const std::string typed = dialog->get_field()->get_text();
        if (gs_game_database->world->password.check_password(typed.c_str())) {
            wm_close_all_dialogs();
            open_page(21, local_user().active_league_id, command == 38 ? 8 : 6);
            return 10;
        }
        add_box(new MESSAGE_BOX(skin_holder(), "Error!", "You have entered the wrong password.",
                                BUTTON_CHOICE{"Help", 20000009, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"OK", command == 38 ? 39 : 32, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback));
        return 4;
    }
    // Pages of the world: without a loaded one the command does nothing.
    for (const PAGE_COMMAND& c : page_commands) {
        if (c.command != command) continue;
        const bool needs_world = c.page_id != 1 && c.page_id != 40 && c.page_id != 21;
        if (needs_world && !world_is_loaded()) return 0;
        if (c.page_id == 21 && !world_is_loaded()) return 0;
        // The statistics open on the leaders of the whole league, of every player.
        if (command == 17) {
            local_user().leader_scope = -1;
            local_user().leader_players = 0;
        }
        return open_page(c.page_id, c.first, c.second) ? (command == 68 ? 11 : 10) : 0;
    }
    if (command == 43 && backup_dialog_opener != nullptr) {
        if (world_is_loaded()) backup_dialog_opener();
        return 0;
    }
    for (const FRAME_DIALOG& dialog : frame_dialogs) {
        if (dialog.command != command || dialog.opener == nullptr) continue;
        if (command == 41 && !any_saved_game_exists()) {
            // Nothing to load: the user is sent to make a game first.
            add_box(new MESSAGE_BOX(skin_holder(), "Attention", "No saved games found. Create a new game first.", 85,
                                    0, BUTTON_ACKNOWLEDGE, page_handle_callback));
            return 0;
        }
        if (!dialog.needs_world || world_is_loaded()) dialog.opener();
        return 0;
    }
    if (command == 40 && new_game_page_opener != nullptr) {
        // A fresh setup database and the new game page.
        new_game_page_opener();
        return 10;
    }
    if (command == -1016 && select_manager_opener != nullptr) {
        open_select_manager(false);
        return 0;
    }
    if (command == 109 && live_game_opener != nullptr) {
        if (!world_is_loaded()) return 0;
        return live_game_opener(static_cast<int32_t>(argument)) ? 10 : 0;
    }
    if ((command == 44 || command == 47) && help_hooks().open_named != nullptr) {
        // The help buttons of the backup and restore dialogs: their help pages by name.
        help_hooks().open_named(command == 44 ? "backup_options" : "restore-game-from-backup");
        return 0;
    }
    if (command == 89 && help_hooks().available != nullptr && help_hooks().available()) {
        // The help menu: the help index, or the help of the page shown (as F1).
        if (help_hooks().open_index != nullptr)
            help_hooks().open_index();
        else
            page_requests().help = true;
        return 0;
    }
    if (command == 600000 && box_score_opener != nullptr) {
        if (!world_is_loaded()) return 0;
        return box_score_opener(static_cast<int32_t>(argument)) ? 10 : 0;
    }
    if (command == 49) {
        // "Load online league file": the commissioner's newest archive replaces the league, once the user
        // has agreed (OK 50, Cancel 51).
        if (!world_is_loaded()) return 0;
        add_box(new MESSAGE_BOX("Load online league file",
                                "Do you really want to download the online league files? This will overwrite your "
                                "current league files!",
                                BUTTON_CHOICE{"Help", 20000016, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"OK", 50, 0, BUTTON_POSITIVE},
                                BUTTON_CHOICE{"Cancel", 51, 0, BUTTON_CANCEL}, page_handle_callback));
        return 0;
    }
    if (command == 50) {
        if (!world_is_loaded()) return 4;
        // The question (and the menu it came from) closes before the transfer's progress box opens.
        wm_close_all_dialogs();
        apply_online_options();
        const std::string text = load_online_league_files(*gs_game_database);
        wm_refresh_all_areas();
        if (world_is_loaded()) open_page(5, 1, 0);
        add_box(new MESSAGE_BOX(skin_holder(), "Load online league file", text.c_str(),
                                BUTTON_CHOICE{"Help", 20000017, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"OK", 51, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback));
        return 10;
    }
    for (int32_t c : closing_commands)
        if (c == command) return 4;
    if (command == 63) {
        // Back to a new start screen over the game frame's picture; the world stays loaded for "Continue".
        copy_screen_to_background();
        return open_start_screen() ? 10 : 0;
    }
    if (command >= 501 && command <= 526) return world_is_loaded() && open_page(14, 4, command) ? 10 : 0;
    if (command >= 100000 && command < 110000) {
        if (!world_is_loaded()) return 0;
        local_user().active_league_id = command - 100000;
        return 6;
    }
    if ((command >= 110000 && command < 120000) || command == 104 || command == 105) {
        if (!world_is_loaded()) return 0;
        LOCAL_USER& user = local_user();
        if (command >= 110000) {
            user.active_team_id = command - 110000;
            if (user.team_page_tab == 0) user.team_page_tab = 1;
        } else if (command == 104) {
            user.team_page_tab = static_cast<int32_t>(argument);
        } else {
            user.team_page_tab = 35;
            user.team_report = static_cast<int32_t>(argument);
        }
        if (command != 105) user.opened_from_team_page = get_area_current_page_id(WM_AREA_MAIN) == 3 ? 1 : 0;
        if (!open_page(3, user.active_team_id, user.team_page_tab)) return 0;
        // Both bars show the new active team.
        for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER})
            if (WM_SCREEN_AREA* area = wm_area(index)) area->refresh_requested = 1;
        return 10;
    }
    if (command >= 20000 && command <= 29999) {
        if (world_is_loaded()) open_almanac(command - 20000);
        return 0;
    }
    switch (command) {
    case 42:
        // "Save Game": the world as it stands now (the save shows its own progress and reports a failure).
        if (!world_is_loaded()) return 0;
        wm_refresh_all_areas();
        if (!gs_game_database->save_database(false)) error_msgbox("The game could not be saved.");
        return 6;
    case 110:
        // "Auto-Play until <date>" of a day cell: the argument counts the days from today. Without the
        // simulation page the days are played here, and any key typed ends them between two days.
        if (!world_is_loaded()) return 0;
        if (local_user().auto_play_display != 0 && sim_page_installed())
            return auto_play_days_ahead(static_cast<int32_t>(argument));
        auto_play_inline(AUTO_PLAY_DAYS, static_cast<int32_t>(argument), play_day_unless_key_typed);
        return 6;
    case 93:
        if (help_hooks().open_manual != nullptr) help_hooks().open_manual();
        return 0;
    case 30002:
        if (!world_is_loaded()) return 0;
        add_box(new MESSAGE_BOX(skin_holder(), "Almanac",
                                "Do you really want to generate the almanac now? This will need some time, depending on "
                                "your almanac settings and of the size of your league.",
                                BUTTON_CHOICE{"Yes", 30003, 0, BUTTON_POSITIVE},
                                BUTTON_CHOICE{"No", 30004, 0, BUTTON_CANCEL}, page_handle_callback));
        return 0;
    case 30003:
        if (!world_is_loaded()) return 4;
        reports_set_season_almanac(gs_game_database->world->current_date.year);
        // The game menu lists the new almanac.
        wm_refresh_all_areas();
        return 4;
    case 34:
        if (!world_is_loaded() || manager_dialog_commands.open == nullptr) return 0;
        return manager_dialog_commands.open();
    case -15: return manager_dialog_commands.confirm != nullptr ? manager_dialog_commands.confirm(object) : 4;
    case -14: return manager_dialog_commands.cancel != nullptr ? manager_dialog_commands.cancel() : 4;
    case -1024: {
        // Act as the manager of a team (0: of none), for temporary control.
        if (!world_is_loaded() || gs_game_database->current_human_manager == nullptr) return 0;
        HUMAN_MANAGER& manager = *gs_game_database->current_human_manager;
        const int32_t team_id = static_cast<int32_t>(argument);
        const TEAM* team = team_id > 0 ? gs_game_database->get_team(team_id) : nullptr;
        manager.team_id = team != nullptr ? team_id : 0;
        manager.league_id = team != nullptr ? team->league_id : 0;
        local_user().active_team_id = manager.team_id;
        WORLD& world = *gs_game_database->world;
        if (world.acting_as_notice_shown == 0) {
            world.acting_as_notice_shown = 1;
            add_box(new MESSAGE_BOX(
                skin_holder(), "Attention!",
                "'Acting as' a manager does not take away the computer control of the team, it is for temporary "
                "control only. To properly take control of a team, please go to the 'available jobs' screen which "
                "you can find in the manager menu.",
                BUTTON_CHOICE{"Help", 20000010, 0, BUTTON_HELP}, BUTTON_CHOICE{"OK", 39, 0, BUTTON_ACKNOWLEDGE},
                page_handle_callback));
        }
        wm_refresh_all_areas();
        return 0;
    }
    case -1008: {
        // One day of the loaded world; the bars show the new date, and so does the main page when it shows
        // a day (the league schedule).
        if (!world_is_loaded()) return 0;
        simulate_day(false);
        if (auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
            page->follow_game_date();
        return 6;
    }
    case 10:
        if (world_is_loaded()) page_requests().resign = true;
        return 0;
    case 70: page_requests().quit = true; return 0;
    case 88: page_requests().help = true; return 0;
    case 106:
    case 107:
    case 108: return 0;  // the calendar strip moves with the bar
    case 66: {
        PAGE_LINK link;
        const int32_t result = open_link(&link, get_recent_page_link(static_cast<int32_t>(argument), link),
                                         "UPPER_AREA_PAGE::handle - unable to get recent page link");
        // The bar is built again, so that its recent screens list the page just opened first.
        if (result != 0)
            if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->refresh_requested = 1;
        return result;
    }
    case 67:
        clear_recent_page_links();
        recent_menu_refresh_request = true;
        return 0;
    case 71:
        return ask("Set Starting Page",
                   "Are you sure you want to set this page to be your starting page each time you sign-in? You can "
                   "change this later from the preferences panel.",
                   20000030, 73, 72);
    case 73: {
        PAGE_LINK link;
        if (!get_current_page_link(link)) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get current page link");
            return 0;
        }
        page_links().starting = link;
        return 8;
    }
    case 74: return ask("Clear Bookmarks", "Are you sure you want to clear all your bookmarks?", 20000011, 76, 75);
    case 76: clear_bookmark_page_links(); return 8;
    case 80:
    case 82: {
        PAGE_LINK link;
        if (!get_current_page_link(link)) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get current page link");
            return 0;
        }
        if (command == 80) {
            // The name is asked for, starting from the page's title.
            add_box(new ENTER_TEXT_DIALOG(skin_holder(), "Add Bookmark", nullptr, "Enter Name", link.title.c_str(), 100,
                                          0, BUTTON_CHOICE{"Add", 82, 0, BUTTON_POSITIVE},
                                          BUTTON_CHOICE{"Cancel", 81, 0, BUTTON_CANCEL}, page_handle_callback));
            return 0;
        }
        // "Add" of the name dialog: the bookmark takes the entered name.
        if (const ENTER_TEXT_DIALOG* dialog = enclosing_name_dialog(object))
            link.set_title_string(dialog->get_field()->get_text().c_str());
        add_bookmark_page_link(link);
        return 8;
    }
    case 83: {
        PAGE_LINK link;
        return open_link(&link, get_bookmark_page_link(static_cast<int32_t>(argument), link),
                         "UPPER_AREA_PAGE::handle - unable to get bookmark page link");
    }
    case 84: {
        const PAGE_LINK link = page_links().starting;
        return open_link(&link, link.page_id != 0, "UPPER_AREA_PAGE::handle - unable to get bookmark page link");
    }
    case 69:
        run_performance_test();
        msgbox("Performance test", "Performance test complete!", MSGBOX_OK, 0);
        return 0;
    case 85: return 8;
    case 51: return 9;
    case 59: {
        // The skin is rebuilt from its folder when the folder is complete.
        const std::string name = skin_holder().skin_name;
        if (!is_skin_folder_complete(name.c_str())) {
            add_box(new MESSAGE_BOX(skin_holder(), "Reload Skin",
                                    "Fenwold Baseball cannot reload the current skin because the skin files are missing. Please "
                                    "load the skin files from our server using the add-ons dialog.",
                                    BUTTON_CHOICE{"Help", 30000078, 0, BUTTON_HELP},
                                    BUTTON_CHOICE{"OK", -4, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback));
            return 0;
        }
        // The program's global style sets keep what the start (or the preferences' change of skin) copied.
        if (!load_skin(name.c_str(), true)) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to load skin");
            return 0;
        }
        apply_screen_area_layout();
        return 6;
    }
    case 103: {
        // The online league's own web site, when it has one.
        const WORLD* world = world_is_loaded() ? gs_game_database->world : nullptr;
        if (world != nullptr && world->online_league_mode != 0 && !world->league_url.is_empty() &&
            is_web_address(world->league_url.c_str()))
            open_in_browser(world->league_url);
        return 0;
    }
    default: return 0;
    }
}
