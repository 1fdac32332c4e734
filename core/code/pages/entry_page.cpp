// The start screen: its screen, its per-frame step, its buttons and dialogs, the roads into a world and
// the screen switch that leaves it.
#include "pages/entry_page.h"

#include <cstdio>
#include <cstring>

#include "browser/help_engine.h"
#include "creation/new_world.h"
#include "creation/team_logos.h"
#include "database/txt_file_cache.h"
#include "database/database.h"
#include "dialogs/add_manager_dialog.h"
#include "faces/face_passes.h"
#include "dialogs/load_game_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/quickstart_dialogs.h"
#include "dialogs/select_manager_dialog.h"
#include "dialogs/small_setting_dialogs.h"
#include "framework/app_startup.h"
#include "framework/dialog_base.h"
#include "framework/game_installation.h"
#include "framework/help_hooks.h"
#include "framework/local_user.h"
#include "framework/page_links.h"
#include "framework/page_factory.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "mytools/path_parts.h"
#include "mytools/ui_services.h"
#include "pages/game_import/game_import.h"
#include "pages/new_game/new_game_page.h"
#include "reports/templates_engine.h"
#include "simulation/presentation/commentary_presentation.h"
#include "wm_button.h"
#include "wm_debug_dialog.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

ENTRY_PAGE* entry_page = nullptr;

namespace {


// The folders a copy of the customisable data takes, in this order.
constexpr const char* DATA_FOLDERS[] = {
    "addons", "ballcaps", "ballparks", "database", "facegen", "help", "jerseys", "logos", "logo_templates",
    "photos", "pictures", "quickstart_games", "saved_games", "schedules", "sounds", "stats", "templates", "text",
    "world_templates"};

// The name dialog of the preset game while it is open.
ENTER_TEXT_DIALOG* name_dialog = nullptr;

void add_entry_box(WM_DIALOG* box) {
    if (entry_page != nullptr) {
        entry_page->add_top_level_object(box, false);
    } else if (WM_SCREEN_AREA* area = wm_area(WM_AREA_ENTRY)) {
        area->add_top_level_object(box, false);
    }
    box->show();
}

// A one-button box of the start screen whose button closes it.
void open_entry_box(const char* title, const char* text, int32_t code) {
    add_entry_box(new MESSAGE_BOX(skin_holder(), title, text, code, 0, BUTTON_ACKNOWLEDGE, page_handle_callback));
}

void open_load_error_box() {
    add_entry_box(new MESSAGE_BOX(skin_holder(), "Error!", LOAD_FAILED_TEXT,
                                  BUTTON_CHOICE{"Help", 20000000, 0, BUTTON_HELP},
                                  BUTTON_CHOICE{"OK", ENTRY_ERROR_OK, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback));
}

// The managers dialog that holds the button, or null.
ADD_MANAGER_DIALOG* enclosing_manager_dialog(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<ADD_MANAGER_DIALOG*>(object)) return dialog;
    return nullptr;
}

bool world_present() { return gs_game_database != nullptr && !gs_game_database->get_game_name().is_empty(); }

bool saved_game_folder_exists(const DATABASE& database) {
    return !database.get_league_folder_name().is_empty() && saved_game_exists(database.get_league_folder_name());
}

// Saves the current world (when loaded) and deletes it.
void drop_current_world() {
    if (gs_game_database == nullptr) return;
    DATABASE* old = gs_game_database;
    // Saved while it is still the current world, whose records the save looks up.
    if (old->loaded != 0) old->save_database(true);
    gs_game_database = nullptr;
    delete old;
}

// Makes the database of that league folder name current and loads it; on failure its contents are
// freed and it stays current (the caller decides what follows).
bool load_world(const char* folder_name) {
    gs_game_database = new DATABASE(folder_name);
    if (gs_game_database->load_database(true)) {
        // The next start offers this world to continue.
        local_user().last_world_name.assign(gs_game_database->get_league_folder_name().c_str());
        return true;
    }
    gs_game_database->free_database();
    return false;
}

// The name dialog of the preset game: its "OK" stays disabled while the name would not make a safe
// folder of the saved games.
class GAME_NAME_DIALOG : public ENTER_TEXT_DIALOG {
public:
    GAME_NAME_DIALOG()
        : ENTER_TEXT_DIALOG(skin_holder(), "Enter a name for the game...", nullptr, "Name:", "", 32, 0,
                            BUTTON_CHOICE{"OK", ENTRY_PRESET_OK, 0, BUTTON_POSITIVE},
                            BUTTON_CHOICE{"Cancel", ENTRY_PRESET_CANCEL, 0, BUTTON_CANCEL}, page_handle_callback) {
        check_name();
    }
    ~GAME_NAME_DIALOG() override {
        if (name_dialog == this) name_dialog = nullptr;
    }
    int32_t monitor() override {
        const int32_t result = ENTER_TEXT_DIALOG::monitor();
        if (result == 0) check_name();
        return result;
    }
    std::string entered() const { return field != nullptr ? field->get_text() : std::string(); }

private:
    void check_name() {
        const std::string name = entered();
        if (name == checked_) return;
        checked_ = name;
        set_button_enabled(is_acceptable_game_name(trimmed_game_name(name)), BUTTON_POSITIVE);
    }
    std::string checked_ = "\x01";
};

// Opens the folder of a data folder's sub-folder, when it exists.
bool sub_folder(const FOLDER& parent, const char* name, FOLDER& out) {
    out = parent;
    return out.enter_folder(name, false);
}

// The folder whose "paths.cfg" the program reads: the program's folder when the file lies there, else the
// preferences folder.
bool paths_config_folder(FOLDER& folder) {
    if (is_folder_macro_defined("$MYAPP") && folder.set_path("$MYAPP") && folder.file_exists("paths.cfg")) return true;
    return is_known_folder_path("$MYPREFDATA") && folder.set_path("$MYPREFDATA", true);
}

// The data folder is the program's own (a source tree's "data" or an installation's), which a run only
// reads: it gets no probe file and no folders.
bool is_program_data_folder(const FOLDER& data) {
    FOLDER program_data;
    return is_folder_macro_defined("$MYAPPDATA") && program_data.set_path("$MYAPPDATA") && program_data.equals(data);
}

// The probe's place as it stands ("help/temp" of the data folder, or the deepest of its folders that exists)
// may be written, as the system says: an existing probe file counts as proof, as it does where one is written.
bool probe_place_is_writable(const FOLDER& data) {
    FOLDER place = data;
    int32_t depth = 0;
    for (const char* name : {"help", "temp"}) {
        if (!place.enter_folder(name, false)) break;
        ++depth;
    }
    if (depth == 2 && place.file_exists("check.txt")) return true;
    const std::string name = place.get_folder_name();
    FOLDER parent = place;
    FOLDER_SEARCH_RESULT info;
    return parent.go_up() && parent.get_file_info(name.c_str(), info) && info.is_folder != 0 &&
           (info.mode & FOLDER_MODE_WRITABLE) != 0;
}

}  // namespace


// --- Names of new games -------------------------------------------------------------------------------------

std::string trimmed_game_name(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool is_acceptable_game_name(const std::string& name) {
    if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

// --- The screen switch ----------------------------------------------------------------------------------------

void show_game_frame() {
    if (WM_SCREEN_AREA* entry = wm_area(WM_AREA_ENTRY)) entry->hide(false, false);
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_MAIN})
        if (WM_SCREEN_AREA* area = wm_area(index)) area->show();
    // The bars were built for the start screen, before the world was loaded: they are built again for it.
    settle_active_league_and_team();
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER})
        if (WM_SCREEN_AREA* bar = wm_area(index)) bar->refresh_requested = 1;
    if (WM_SCREEN_AREA* lower = wm_area(WM_AREA_LOWER)) {
        if (local_user().icon_bar == 2) {
            lower->hide(true, true);
        } else {
            lower->show();
        }
    }
}

namespace {

void open_starting_page() {
    const PAGE_LINK& link = page_links().starting;
    if (link.page_id == 0) {
        open_page(5, 1, 0);
    } else if (!link.create_page()) {
        add_to_log_file("error_msgbox", "APP_FRAMEWORK::create_starting_pages - unable to create starting page", false);
    }
}

}  // namespace

void show_starting_page(bool world_was_open) {
    // The start screen stays behind the game frame until its pages have drawn.
    copy_screen_to_background();
    show_game_frame();
    open_starting_page();
    ask_for_manager_at_start(world_was_open);
    wm_refresh_all_areas();
}

void show_starting_page_after_load() {
    copy_screen_to_background();
    show_game_frame();
    wm_refresh_all_areas();
    open_starting_page();
    wm_close_all_dialogs();
    wm_refresh_all_areas();
    ask_for_manager_at_start(false);
    wm_refresh_all_areas();
}

void leave_start_screen(bool new_game) {
    draw_background_image(true);
    if (!new_game) return;
    enable_info_bar_buttons(lower_area_page, false);
    enable_menu_strip_buttons(upper_area_page, false);
    create_new_game_database();
}

// --- The page ---------------------------------------------------------------------------------------------------

namespace {

// The entry area alone on the screen.
void show_entry_area_alone() {
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER, WM_AREA_MAIN, WM_AREA_GAME})
        if (WM_SCREEN_AREA* area = wm_area(index)) area->hide(true, true);
    if (WM_SCREEN_AREA* entry = wm_area(WM_AREA_ENTRY)) entry->show();
}

}  // namespace

void open_entry_page() {
    new ENTRY_PAGE();
    show_entry_area_alone();
}

void install_entry_page() {
    set_start_screen_opener(open_entry_page);
    install_new_game_page();
}

// The program that links the start screen has it as its opener from the start.
[[maybe_unused]] const bool entry_page_installed = (install_entry_page(), true);

void open_world_file_from_command_line(const char* path) { start_screen_requests().world_file = path != nullptr ? path : ""; }

bool getting_started_offered = false;

ENTRY_PAGE::ENTRY_PAGE() : WM_PAGE_BASE(0, WM_AREA_ENTRY) {
    entry_page = this;
    wm_register_page(WM_AREA_ENTRY, page_create_callback, page_delete_callback, static_cast<WM_PAGE_BASE*>(this),
                     page_monitor_callback, false, 0, page_update_link_callback);
    // What slows the program down, each on its own line.
    if (get_trace_mode()) startup_notes += "Trace mode is enabled\n";
    if (report_settings().cache_templates == 0) startup_notes += "Templates cache is disabled\n";
    if (report_settings().debug_templates != 0) startup_notes += "Templates debug feature activated\n";
    if (get_max_txt_file_cache_size() < 1) startup_notes += "Text file cache is disabled\n";
    if (start_screen_requests().test_mode >= 1 && start_screen_requests().test_mode <= 9)
        startup_notes += "Test mode is " + std::to_string(start_screen_requests().test_mode) + "\n";
    if (gs_dump_in_game_commentary != 0) startup_notes += "Commentary will be dumped to file\n";
    if (application_settings().enable_performance_tests != 0)
        startup_notes += "Performance test data will be written to log file\n";
    startup_notice = !startup_notes.empty();
}

ENTRY_PAGE::~ENTRY_PAGE() {
    if (entry_page == this) entry_page = nullptr;
}

void ENTRY_PAGE::create(WM_SYSTEM*) {
    for (WM_BUTTON*& button : main_buttons) button = nullptr;
    for (WM_BUTTON*& button : link_buttons) button = nullptr;
    exit_button = nullptr;
    version_label = nullptr;
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 768;

    auto* background = new WM_SCRIPT(get_style_set("BG_STARTSCREEN_SCRIPT"), 0, 0, w - 1, h - 1, "");
    add_child(background, true);
    auto* picture = new WM_IMAGE(0, nullptr, h, 0, 0, w, 0, 0);
    picture->image.copy_from(get_skin_image("BG_STARTSCREEN"));
    picture->hand_cursor = 0;  // a picture, not a link
    background->add_child(picture, true);
    background->add_child(new WM_SCRIPT(get_style_set("ENTRY_SCREEN_FRAME"), 0, 0, w - 1, h - 1, ""), true);
    const IMAGE& logo = get_skin_image("BIG_LOGO");
    if (logo.has_pixels()) {
        auto* logo_widget = new WM_IMAGE(0, nullptr, logo.get_height(), w - 20 - logo.get_width(), 20,
                                         logo.get_width(), 0, 0);
        logo_widget->image.copy_from(logo);
        logo_widget->hand_cursor = 0;
        background->add_child(logo_widget, true);
    }

    std::string continue_caption = "Continue";
    if (world_present()) continue_caption += std::string(" (") + gs_game_database->get_game_name().c_str() + ")";
    const struct {
        const char* caption;
        int32_t code;
    } rows[] = {{continue_caption.c_str(), ENTRY_CONTINUE},
                {"Load Game", ENTRY_LOAD_GAME},
                {"New 2010 Major League Game", ENTRY_PRESET_GAME},
                {"New Historical Game", ENTRY_NEW_HISTORICAL_GAME},
                {"New Custom Game", ENTRY_NEW_CUSTOM_GAME},
                {"Quick-Start Game", ENTRY_QUICK_START},
                {"Import Fenwold Baseball 10 Game", ENTRY_IMPORT},
                {"Game Preferences", ENTRY_PREFERENCES}};
    const WM_STYLE_SET& main_style = get_style_set("ENTRY_SCREEN_BUTTON");
    int32_t top = h / 2 - 168;
    for (int32_t i = 0; i < 8; ++i, top += 48) {
        main_buttons[i] = new WM_BUTTON(main_style, rows[i].code, page_handle_callback, 16, top, 416, top + 46,
                                        rows[i].caption, nullptr, 0, WM_BUTTON_CLICK);
        background->add_child(main_buttons[i], true);
    }
    main_buttons[0]->set_enabled(world_present());

    // The program has no web site and no forum: their two rows stay empty.
    const int32_t r = h - 200;
    const struct {
        int32_t top;
        const char* caption;
        const char* icon;
        int32_t code;
    } links[] = {{r + 72, "Open the Manual", "ONLINE_MANUAL_BUTTON", ENTRY_MANUAL},
                 {r + 108, "View Game Credits", "CREDITS_BUTTON", ENTRY_CREDITS}};
    const WM_STYLE_SET& small_style = get_style_set("ENTRY_SCREEN_SMALL_BUTTON");
    for (int32_t i = 0; i < 2; ++i) {
        link_buttons[i] = new WM_BUTTON(small_style, links[i].code, page_handle_callback, w - 230, links[i].top, w - 1,
                                        links[i].top + 32, links[i].caption, nullptr, 0, WM_BUTTON_CLICK);
        background->add_child(link_buttons[i], true);
        // The icon only shows on the row's button: the click is the row's, made once.
        background->add_child(
            new WM_BUTTON(get_style_set(links[i].icon), links[i].code, nullptr, w - 230, links[i].top,
                          w - 198, links[i].top + 32, "", nullptr, 0, WM_BUTTON_CLICK),
            true);
    }

    // In the screen's bottom right corner, wholly on the screen.
    exit_button = new WM_BUTTON(get_style_set("ENTRY_SCREEN_EXIT_BUTTON"), ENTRY_EXIT, page_handle_callback, w - 151,
                                h - 37, w - 1, h - 1, "Exit Game", nullptr, 0, WM_BUTTON_CLICK);
    background->add_child(exit_button, true);

    std::string version = "Version ";
    version.append(get_version_string());
    version_label = new WM_SCRIPT(get_style_set("ENTRY_SCREEN_VERSION_SCRIPT"), 2, 2, 1, 1, version.c_str());
    background->add_child(version_label, true);
}

int32_t ENTRY_PAGE::monitor() {
    if (check_write_pending) {
        check_write_pending = false;
        // The bars made with the start screen showed themselves when their first page came.
        show_entry_area_alone();
        return check_write_permissions() ? -1 : 0;
    }
    PAGE_REQUESTS& requests = page_requests();
    // F1 waits while a box or dialog is open; the steps below go on meanwhile.
    if ((input_state.last_key == VK_F1 || requests.help) && wm_newest_visible_top_level() == nullptr) {
        input_state.last_key = -1;
        requests.help = false;
        open_help_for_page(this, 2, 0);
        return 0;
    }
    if (requests.quit) {
        requests.quit = false;
        add_entry_box(new MESSAGE_BOX("Quit Program", "Are you sure you want to quit the program?",
                                      BUTTON_CHOICE{"Help", 20000005, 0, BUTTON_HELP},
                                      BUTTON_CHOICE{"Yes", PAGE_EVENT_QUIT_YES, 0, BUTTON_POSITIVE},
                                      BUTTON_CHOICE{"No", PAGE_EVENT_NO, 0, BUTTON_CANCEL}, page_handle_callback));
        return 0;
    }
    if (startup_notice) {
        startup_notice = false;
        msgbox("Your game will be slow!", startup_notes.c_str(), MSGBOX_OK, 5);
        return 0;
    }
    START_SCREEN_REQUESTS& entry = start_screen_requests();
    if (entry.show_debug_dialog) {
        entry.show_debug_dialog = false;
        add_entry_box(new WM_DEBUG_TOOLS_DIALOG());
        return 0;
    }
    if (entry.continue_current_league) {
        entry.continue_current_league = false;
        const bool was_open = world_present() && gs_game_database->loaded != 0;
        if (world_present() && saved_game_folder_exists(*gs_game_database) &&
            (gs_game_database->loaded != 0 || gs_game_database->load_database(true))) {
            show_starting_page(was_open);
            return 11;
        }
    }
    if (!g_patch_report.empty()) {
        open_entry_box("Warning", g_patch_report.c_str(), ENTRY_CLOSE_BOX);
        g_patch_report.clear();
        return 0;
    }
    if (!entry.world_file.empty()) return open_world_file();
    // The welcome window greets the user at the start screen itself, once the start's own boxes are gone.
    if (!getting_started_offered && wm_newest_visible_top_level() == nullptr) {
        getting_started_offered = true;
        if (local_user().show_start_dialog != 0) open_start_dialog(WM_AREA_ENTRY);
    }
    return 0;
}

int32_t ENTRY_PAGE::open_world_file() {
    START_SCREEN_REQUESTS& entry = start_screen_requests();
    std::string name = entry.world_file;
    const size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const size_t extension = name.find(".wexolg");
    if (extension != std::string::npos) name.replace(extension, 7, ".lg");
    entry.world_file.clear();
    entry.continue_current_league = false;

    if (!is_acceptable_game_name(name) || !saved_game_exists(ZIRK_STRING(name.c_str()))) {
        error_msgbox("Could not find league folder.", ("Requested database name is " + name).c_str());
        return 0;
    }
    drop_current_world();
    if (load_world(name.c_str())) {
        show_starting_page_after_load();
        return 11;
    }
    wm_refresh_all_areas();
    error_msgbox(LOAD_FAILED_TEXT);
    return 0;
}

int32_t ENTRY_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (event >= HELP_TOPIC_FIRST && event <= HELP_TOPIC_LAST) {
        // A box's help button: the help page of its help id.
        if (help_hooks().open_for != nullptr) help_hooks().open_for(object, static_cast<int32_t>(event));
        return 0;
    }
    switch (event) {
    case ENTRY_CONTINUE:
        if (gs_game_database != nullptr && gs_game_database->loaded == 0 && !saved_game_folder_exists(*gs_game_database)) {
            // Loading would make the missing folder anew, empty.
            const std::string text = std::string("The saved game \"") + gs_game_database->get_game_name().c_str() +
                                     "\" is no longer in the saved games folder.";
            open_entry_box("Error!", text.c_str(), ENTRY_ERROR_OK);
            return 0;
        }
        if (gs_game_database != nullptr && gs_game_database->loaded != 0) {
            show_starting_page(true);
            return 11;
        }
        if (gs_game_database != nullptr && gs_game_database->load_database(true)) {
            show_starting_page(false);
            return 11;
        }
        open_load_error_box();
        return 0;
    case ENTRY_LOAD_GAME: open_load_game_dialog_on_start_screen(show_starting_page_after_load, open_load_error_box); return 0;
    case ENTRY_QUICK_START:
        open_load_quickstart_dialog(WM_AREA_ENTRY, [] {
            show_game_frame();
            open_page(5, 1, 0);
        });
        return 0;
    case ENTRY_PREFERENCES: open_preferences_dialog(WM_AREA_ENTRY); return 0;
    case ENTRY_IMPORT: open_game_import_chooser(); return 0;
    case GAME_IMPORT_SOURCE_CHOSEN: take_game_import_choice(object); return 0;
    case GAME_IMPORT_NOW:
        if (import_game_from_dialog(object) != 11) return 0;
        show_starting_page();
        return 11;
    case GAME_IMPORT_HELP: open_help_for_page(this, 1026, 0); return 0;
    case ENTRY_MANUAL:
        // The program has no web site: its manual is the one it builds from its own templates.
        show_manual();
        return 0;
    case -1026: open_help_for_page(this, static_cast<int32_t>(value), 0); return 0;
    case ENTRY_NEW_CUSTOM_GAME:
    case ENTRY_NEW_HISTORICAL_GAME_DIRECT:
    case ENTRY_NEW_HISTORICAL_GAME:
        leave_start_screen(true);
        // The historical roads open the page with its wizard on the historical league road.
        open_new_game_page(event != ENTRY_NEW_CUSTOM_GAME, true);
        show_game_frame();
        return 11;
    case ENTRY_CREDITS:
        // The test modes 1 to 3 draw their face tests in the loaded world instead of the credits.
        if (const int32_t test = start_screen_requests().test_mode; test >= 1 && test <= 3) {
            if (gs_game_database != nullptr && gs_game_database->loaded != 0 && gs_game_database->world != nullptr) {
                run_face_test(test);
                return 0;
            }
            error_msgbox("You need to load a league first!");
        }
        leave_start_screen(false);
        open_page(40, 0, 0);
        show_game_frame();
        return 11;
    case ENTRY_EXIT: page_requests().quit = true; return 0;
    case ENTRY_PRESET_GAME:
        if (name_dialog == nullptr) {
            name_dialog = new GAME_NAME_DIALOG();
            add_entry_box(name_dialog);
        }
        return 0;
    case ENTRY_PRESET_OK: {
        auto* dialog = dynamic_cast<GAME_NAME_DIALOG*>(name_dialog);
        if (dialog == nullptr) return 0;
        const std::string name = trimmed_game_name(dialog->entered());
        if (!is_acceptable_game_name(name)) return 0;  // "OK" is disabled for such a name
        wm_close_all_dialogs();
        name_dialog = nullptr;
        return preset_game_named(name);
    }
    case ENTRY_MANAGER_OK: {
        // The managers set up in the dialog take their teams in the copied world.
        if (ADD_MANAGER_DIALOG* dialog = enclosing_manager_dialog(object); dialog != nullptr && world_present()) {
            dialog->commit_new_managers();
            DATABASE& database = *gs_game_database;
            for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
                auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
                if (manager == nullptr || manager->deleted != 0 || manager->team_id <= 0 || manager->league_id != 0)
                    continue;
                if (TEAM* team = database.get_team(manager->team_id)) manager->take_over_team(*team);
            }
            database.update_current_manager_globals();
            // The new game on disk is the one the user plays from now on: its managers and their clubs.
            local_user().last_world_name.assign(database.get_league_folder_name().c_str());
            if (!database.save_database(false)) error_msgbox("The new game could not be saved.");
            write_local_user_file();
        }
        wm_close_all_dialogs();
        show_game_frame();
        open_page(5, 1, 0);
        wm_refresh_all_areas();
        return 11;
    }
    case ENTRY_MANAGER_CANCEL:
        // The answer to the cancel code the set-up is given. The set-up itself keeps its "Cancel" off, by button
        // and by Escape (the game's own set-up is not left without a manager), so only a caller sends it.
        // The teams chosen in the set-up are not taken: the managers who have none yet keep none.
        if (world_present()) {
            DATABASE& database = *gs_game_database;
            for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
                auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
                if (manager != nullptr && manager->deleted == 0 && manager->team_id > 0 && manager->league_id == 0)
                    manager->team_id = 0;
            }
        }
        // "Continue" now names the new game, which stays.
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_ENTRY)) area->refresh_requested = 1;
        return 4;
    case ENTRY_PRESET_CANCEL:
    case ENTRY_CLOSE_BOX:
    case ENTRY_ERROR_OK:
    case PAGE_EVENT_NO:
    case PAGE_EVENT_OK: return 4;
    case PAGE_EVENT_QUIT_YES:
        save_page_links();
        wm_close_all_dialogs();
        return -1;
    default: return 0;
    }
}

// The preset major-league game: the quick-start world copied into a new saved game and loaded in place
// of the current one. A copy or load that fails removes the new folder and loads the previous world again.
int32_t ENTRY_PAGE::preset_game_named(const std::string& name) {
    FOLDER source;
    if (!open_preset_game_folder(source, "Majors.quick")) {
        error_msgbox("Could not find the preset game.", "The folder quickstart_games/Majors.quick is missing.");
        return 0;
    }
    const std::string folder_name = name + ".lg";
    FOLDER saved;
    if (!set_folder_to_saved_games(saved)) {
        error_msgbox("Could not create game folder!");
        return 0;
    }
    if (saved.file_exists(folder_name.c_str())) {
        open_entry_box("Error!", "This game name already exists!", ENTRY_PRESET_CANCEL);
        return 0;
    }
    FOLDER target = saved;
    if (!target.enter_folder(folder_name.c_str(), true)) {
        add_entry_box(new MESSAGE_BOX(skin_holder(), "Error!", "Could not create game folder!",
                                      BUTTON_CHOICE{"Help", 30000073, 0, BUTTON_HELP},
                                      BUTTON_CHOICE{"OK", ENTRY_PRESET_CANCEL, 0, BUTTON_ACKNOWLEDGE},
                                      page_handle_callback));
        return 0;
    }
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Copying files.", 0, false);
    const bool copied = copy_folder(source, target, false, true);
    ui.close_progress_dialog();
    if (!copied) {
        FOLDER_DELETE_COUNTS counts;
        delete_folder_tree(saved, folder_name.c_str(), true, counts);
        error_msgbox("Could not copy the preset game.", ("The folder " + folder_name + " was removed again.").c_str());
        return 0;
    }

    // The previous world is saved and let go; it comes back when the new one does not load.
    std::string previous;
    if (gs_game_database != nullptr) previous = gs_game_database->get_league_folder_name().c_str();
    drop_current_world();
    if (!load_world(folder_name.c_str())) {
        DATABASE* failed = gs_game_database;
        gs_game_database = nullptr;
        delete failed;
        FOLDER_DELETE_COUNTS counts;
        delete_folder_tree(saved, folder_name.c_str(), true, counts);
        if (!previous.empty() && !load_world(previous.c_str())) {
            DATABASE* lost = gs_game_database;
            gs_game_database = nullptr;
            delete lost;
        }
        wm_refresh_all_areas();
        open_load_error_box();
        return 0;
    }
    // The user's own report style sheet and pictures replace those the preset game came with; a preset world
    // starts without human managers: the user sets his own up.
    DATABASE& database = *gs_game_database;
    database.refresh_report_assets();
    release_copied_world_managers(database);
    // The copied world counts as newly started until its first day is simulated.
    if (database.world != nullptr) database.world->first_day = 1;
    // Every club, in list order, takes its logo as the user keeps it (a picture under its name), then its cap
    // and jersey logos: the world's own, else the user's (copied into the world), with the colours their file
    // names carry. One work picture serves them all.
    FOLDER* world_caps = database.get_folder(LEAGUE_FOLDER_BALLCAPS);
    FOLDER* world_jerseys = database.get_folder(LEAGUE_FOLDER_JERSEYS);
    FOLDER user_caps;
    FOLDER user_jerseys;
    const bool has_user_caps = user_caps.set_path("$MYCUSTDATA") && user_caps.enter_folder("ballcaps", false);
    const bool has_user_jerseys = user_jerseys.set_path("$MYCUSTDATA") && user_jerseys.enter_folder("jerseys", false);
    IMAGE work;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        find_team_logo_file(database, *team);
        if (world_caps != nullptr) team->load_cap_logo(work, *world_caps, has_user_caps ? user_caps : *world_caps);
        if (world_jerseys != nullptr)
            team->load_jersey_logo(work, *world_jerseys, has_user_jerseys ? user_jerseys : *world_jerseys);
    }

    add_entry_box(new ADD_MANAGER_DIALOG(skin_holder(), true, database, "Set Up Your Manager", "OK", ENTRY_MANAGER_OK,
                                         ENTRY_MANAGER_CANCEL, page_handle_callback, 0));
    return 0;
}

// --- The data folder write check --------------------------------------------------------------------------------

bool ENTRY_PAGE::check_write_permissions() {
    FOLDER data;
    if (!is_known_folder_path("$MYCUSTDATA") || !data.set_path("$MYCUSTDATA")) {
        const char* text = "ENTRY_PAGE::check_write_permissions - cannot open folder DMPT_CUST_DATA";
        msgbox("Error", text);
        add_to_log_file("error_msgbox", text, false);
        return false;
    }
    if (is_program_data_folder(data)) {
        if (probe_place_is_writable(data)) return false;
    } else {
        FOLDER help = data;
        if (!help.enter_folder("help", true)) {
            const char* text = "ENTRY_PAGE::check_write_permissions - cannot open help folder";
            msgbox("Error", text);
            add_to_log_file("error_msgbox", text, false);
            return false;
        }
        FOLDER temp = help;
        if (temp.enter_folder("temp", true)) {
            if (temp.file_exists("check.txt")) return false;
            if (FILE* file = temp.open_file("check.txt", "wb")) {
                static const char line[] = "Successfully written to file";
                const bool written = std::fwrite(line, 1, sizeof(line) - 1, file) == sizeof(line) - 1;
                const bool closed = std::fclose(file) == 0;
                if (written && closed) return false;
            }
        }
    }

    const std::string question =
        std::string("It looks like you're not allowed to edit or create files in your data folder. You need write "
                    "permissions if you want to customize the game. Should Fenwold Baseball copy the data files into your user "
                    "data folder now?\n\nCurrent data folder: ") +
        data.get_path();
    if (msgbox("Problem", question.c_str(), MSGBOX_YES_NO) != MSGBOX_RESULT_YES) return false;

    FOLDER user;
    if (!is_known_folder_path("$MYUSERDATA") || !user.set_path("$MYUSERDATA", false, nullptr, true)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - could not create target folder");
        return false;
    }
    if (user.equals(data)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - target folder and source folder are identical");
        return false;
    }

    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait", "Copying folders", 19, false);
    for (const char* name : DATA_FOLDERS) {
        ui.set_progress_message((std::string("Copying folder '") + name + "'...").c_str());
        ui.step_progress_dialog();
        FOLDER from, to;
        if (!sub_folder(data, name, from)) continue;
        to = user;
        // A folder the user data folder lacks is made there, so the copy is complete.
        if (!to.enter_folder(name, true) || !copy_folder(from, to, true, false)) {
            ui.close_progress_dialog();
            error_msgbox("ENTRY_PAGE::check_write_permissions - could not copy folder!",
                         (std::string("The name of the folder is: ") + name).c_str());
            return false;
        }
    }
    ui.close_progress_dialog();

    FOLDER config_folder;
    if (!paths_config_folder(config_folder)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - could not write paths.cfg");
        return false;
    }
    CONFIG_FILE paths(config_folder, "paths.cfg", false);
    if (!paths.set_value("path_user_data", user.get_path()) || !paths.set_value("path_cust_data", user.get_path())) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - could not write paths.cfg");
        return false;
    }
    msgbox("Success", "Please restart the game to load the data from the new folder.");
    return true;
}
