// Program entry: engine start-up, the window layer, the application, the main loop and the shutdown.
#include <algorithm>
#include <string>

#include "framework/app_entry.h"
#include "framework/single_instance.h"
#include "framework/table.h"
#include "pages/entry_page.h"
#include "pages/page_makers.h"
#include "pages/simulation/sim_page.h"
#include "pages/world_page_services.h"
#include "sdl_platform.h"
#include "wm_system.h"
#include "zirk/command_line.h"
#include "zirk/data_file.h"
#include "zirk/debug_stream.h"
#include "zirk/display_state.h"
#include "zirk/folder.h"
#include "zirk/font.h"
#include "zirk/heap_pages.h"
#include "zirk/main_loop.h"
#include "zirk/main_window.h"
#include "zirk/stop_signals.h"

namespace {

// The quit flag, or a stop signal (zirk/stop_signals.h) once the program may stop: a run of days on the
// simulation page ends first at the end of its day, as on Escape.
bool quit_requested() {
    if (application_quit_flag != 0) return true;
    if (!stop_signal_pending()) return false;
    AUTO_PLAY_STATE& run = auto_play_state();
    if (run.running) {
        run.stop_requested = true;
        return false;
    }
    return true;
}

bool serving_web_pages() { return web_server_mode != 0; }

// The data folder an installation put where the program's place says (FENWOLD_DATA_FROM_PROGRAM, relative to
// the program's folder: "../share/games/fenwold"), when it holds the skins.
bool find_installed_data(FOLDER& folder) {
#ifdef FENWOLD_DATA_FROM_PROGRAM
    FOLDER found("$APP");
    const std::string relative = FENWOLD_DATA_FROM_PROGRAM;
    for (size_t start = 0; start <= relative.size();) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        const std::string step = relative.substr(start, end - start);
        if (step == "..") {
            if (!found.go_up()) return false;
        } else if (!step.empty() && step != "." && !found.enter_folder(step.c_str(), false)) {
            return false;
        }
        start = end + 1;
    }
    FOLDER skins(found);
    if (!skins.enter_folder("skins", false)) return false;
    folder = found;
    return true;
#else
    (void)folder;
    return false;
#endif
}

// A program run from its build folder, wherever that lies: the data folder of the source tree it was built
// from (FENWOLD_BUILD_DATA), when it still holds the skins.
bool find_build_data(FOLDER& folder) {
#ifdef FENWOLD_BUILD_DATA
    FOLDER found;
    if (!found.set_absolute_path(FENWOLD_BUILD_DATA)) return false;
    FOLDER skins(found);
    if (!skins.enter_folder("skins", false)) return false;
    folder = found;
    return true;
#else
    (void)folder;
    return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything is made, so that the program's records land in huge pages where the system has them.
    start_heap_huge_pages();
    start_debug_streams();
    // Ctrl+C, the session's end or a closed terminal end the program as its Quit does.
    install_stop_signals();
    // The start screen becomes the frame's first page.
    install_entry_page();
    // Pages are built again from their links through their makers.
    install_page_makers();
    // The user's pages follow the world loaded: its page links, the report and browser caches, its pictures.
    install_world_page_services();
    // The list tables open their menus' dialogs.
    install_table_dialogs();
    // The program's own data folder until the start-up reads the user's choice of folders: an installed
    // program's, found from the program's own place, else (a build) the data folder of the tree it was built
    // from, else the first "data" folder above the program.
    FOLDER application_data;
    if (find_installed_data(application_data) || find_build_data(application_data) ||
        application_data.set_path("$APPDATA"))
        define_folder_macro("$MYAPPDATA", application_data);
    // The SDL window with a display, the headless screen image without one.
    if (!start_sdl_platform()) no_display = 1;
    start_font_system();

    int32_t count = 0;
    char** list = split_command_line(argc, argv, &count);
    int32_t application_count = 0;
    char** application_list = nullptr;
    const ENGINE_OPTIONS_OUTCOME outcome =
        filter_engine_options(count, list, &application_count, &application_list);
    if (outcome != ENGINE_OPTIONS_CONTINUE) {
        free_engine_options();
        free_command_line();
        stop_font_system();
        stop_sdl_platform();
        return engine_options_exit_code(outcome);
    }

    int result = application_entry(application_count, application_list);
    if (main_window_exists()) {
        MAIN_LOOP_HOOKS hooks;
        hooks.web_server_mode = serving_web_pages;
        hooks.quit_requested = quit_requested;
        hooks.frame_step = wm_run_frame;
        run_main_loop(hooks);
        if (stop_signal_pending() && application_quit_flag == 0) application_stop_on_signal(stop_signal_number());
        result = 0;
    }

    if (exit_hook != nullptr) exit_hook();
    application_shutdown();
    release_single_instance_lock();
    close_main_window();
    stop_font_system();
    release_mouse_cursors();
    stop_sdl_platform();
    set_data_file_pool_size(0);
    free_engine_options();
    free_command_line();
    remove_run_temp_folder();
    return result;
}
