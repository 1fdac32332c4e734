// The application's entry: single-instance check, start-up of the window and web front-end, shutdown.
#include "framework/app_entry.h"

#include <strings.h>

#include "creation/creation_player_services.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/screen_frame.h"
#include "framework/single_instance.h"
#include "framework/web_pages.h"
#include "framework/wexo_style_sets.h"
#include "framework/window_ui_services.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "simulation/day/game_model_services.h"
#include "simulation/game/engine_values.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/command_line.h"
#include "zirk/config_file.h"
#include "zirk/data_file.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/main_window.h"
#include "zirk/web_front_end.h"

uint8_t web_server_mode = 0;
uint8_t web_server_all_addresses = 0;
uint8_t application_quit_flag = 0;

namespace {

constexpr int32_t ENGINE_ERROR_SOCKETS = 0x0051;
constexpr int32_t DATA_FILE_POOL_SIZE = 10;
constexpr int32_t PUMP_WAIT_MILLISECONDS = 20;
constexpr int16_t SCREEN_WIDTH = 1024;
constexpr int16_t SCREEN_HEIGHT = 768;
constexpr int16_t LEAST_SCREEN_HEIGHT = 650;
// The skin the settings name when the user has chosen none.
constexpr const char* DEFAULT_SKIN_NAME = "wexo default";

// The app.cfg switches the game model reads, from the user's settings folder.
void read_application_settings() {
    CONFIG_FILE settings(FOLDER(), "app.cfg", true);
    settings.set_path("$USERPREFS");
    uint8_t value = 0;
    if (settings.get_byte("add_debug_info_to_in_game_commentary", value))
        gs_add_debug_info_to_in_game_commentary = value == 1 ? 1 : 0;
    APPLICATION_SETTINGS& frame = application_settings();
    frame = APPLICATION_SETTINGS{};
    if (settings.get_byte("enable_performance_tests", value)) frame.enable_performance_tests = value;
    if (settings.get_byte("show_rebuild_skin", value)) frame.show_rebuild_skin = value;
    if (settings.get_byte("keep_it", value)) frame.keep_it = value == 1 ? 1 : 0;
    if (settings.get_byte("online_mode", value)) frame.online_mode = value;
    if (settings.get_byte("enable_developer_tools", value) && value == 1) set_developer_tools_enabled(true);
}

// The empty database the screen frame is built over until a game is loaded; the
// application owns it when it made it.
DATABASE* start_database = nullptr;

// The game simulation's tuning weights from "engine.cfg" in the "config"
// folder of the user's data, the file made with its defaults when missing.
void read_engine_values() {
    FOLDER config("$USERDATA", true);
    const bool entered = config.enter_folder("config", true);
    if (!entered || !load_engine_config(config, gs_engine)) {
        error_msgbox(
            "Unable to create the config file /config/engine.cfg in your application data folder! Please "
            "reinstall Fenwold Baseball.");
    }
}

bool has_option(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && strcasecmp(argv[i], option) == 0) return true;
    }
    return false;
}

void start_application(int argc, char** argv) {
    // The trace logs ("tracemode", "storylinetracemode") go to $USERPREFS/debug.
    set_trace_mode(has_option(argc, argv, "tracemode"));
    set_storyline_trace_mode(has_option(argc, argv, "storylinetracemode"));
    set_developer_tools_enabled(has_option(argc, argv, "enable_developer_tools"));
    open_log_streams();
    add_to_log_file("application_entry", "Fenwold Baseball 11 started", false);
    read_application_settings();
    read_engine_values();
    // Every service of the game model, each layer's answers in one place.
    install_game_model_services(&creation_player_services(), &creation_team_logo_services());
    pump_wait_time = PUMP_WAIT_MILLISECONDS;
    close_request_hook = application_close_request;
    set_data_file_pool_size(DATA_FILE_POOL_SIZE);

    WINDOW_SETTINGS settings;
    settings.title = "Fenwold Baseball 11";
    settings.width = SCREEN_WIDTH;
    settings.height = SCREEN_HEIGHT;
    if (!open_main_window(settings) || get_screen_height(0) < LEAST_SCREEN_HEIGHT) {
        fatal_error_exit(
            "%s",
            "Unable to open graphics. Make sure your screen resolution is at least 1024*768 and that "
            "your task bar is not set to always remain on top.");
    }
    // From here on the model's message boxes, questions and progress reach
    // the user through the window.
    install_ui_services(&window_ui_services());
    // The default skin (built from its folder at the first run, then read
    // from its cache file); without it the widgets take their defaults.
    wm_system();
    if (load_skin(DEFAULT_SKIN_NAME, false)) {
        wm_tooltip_style().copy_from(get_style_set("HINT"));
        load_wexo_style_sets();
    }
    web_server_mode = has_option(argc, argv, "web_server_mode") ? 1 : 0;
    // Windows open without their animation; for the web front-end, which
    // shows the frame it is asked for, also without their opening time.
    wm_dialog_default_animation.flags = 0;
    if (web_server_mode != 0) wm_dialog_default_animation.duration = 0;
    // Until the start screen and the sign-in exist, the frame is built over an
    // empty database for a signed-in local user.
    // The custom data folder is the program's data folder until the user's
    // choice of folders is read.
    if (!is_folder_macro_defined("$MYCUSTDATA") && is_folder_macro_defined("$MYAPPDATA")) {
        FOLDER data;
        if (data.set_path("$MYAPPDATA")) define_folder_macro("$MYCUSTDATA", data);
    }
    if (gs_game_database == nullptr && is_folder_macro_defined("$MYCUSTDATA")) {
        start_database = new DATABASE(nullptr);
        gs_game_database = start_database;
    }
    local_user() = LOCAL_USER{};
    local_user().signed_in_manager = 0;
    page_requests() = PAGE_REQUESTS{};
    create_starting_pages();
    // The front-end lets whoever reaches it watch and click the program, so it
    // listens on this machine alone unless the user asks for every address.
    web_server_all_addresses = has_option(argc, argv, "web_server_all_addresses") ? 1 : 0;
}

}  // namespace

int application_entry(int argc, char** argv) {
    if (take_single_instance_lock() == SINGLE_INSTANCE_RUNNING) {
        close_main_window();
        fatal_error_exit("%s", "Fenwold Baseball is already running...");
    }
    start_application(argc, argv);
    if (web_server_mode == 0) return 0;

    set_web_click_function(play_web_click);
    if (!start_web_front_end(web_server_all_addresses != 0)) fatal_engine_error(ENGINE_ERROR_SOCKETS);
    register_web_page("text/html", "index.html", web_index_page);
    register_web_page("image/jpg", "screen.jpg", web_screen_page);
    return 0;
}

bool application_close_request(int32_t) {
    // The shown page turns the request into the quit question.
    page_requests().quit = true;
    return false;
}

void application_shutdown() {
    shutdown_web_front_end();
    if (&ui_services() == &window_ui_services()) install_ui_services(nullptr);
    release_wexo_style_set_pictures();
    wm_system_destroy();
    if (start_database != nullptr) {
        if (gs_game_database == start_database) gs_game_database = nullptr;
        delete start_database;
        start_database = nullptr;
    }
    application_quit_flag = 0;
    if (gs_text_engine != nullptr) {
        if (get_trace_mode()) {
            add_to_log_file("application_shutdown", "text_engine->write_debug_info() started", false);
            gs_text_engine->write_debug_info();
        }
        add_to_log_file("application_shutdown", "Deleting text engine", false);
        delete gs_text_engine;
        gs_text_engine = nullptr;
    }
    add_to_log_file("application_shutdown", "Fenwold Baseball 11 ended", false);
    close_log_streams();
    if (close_request_hook == application_close_request) close_request_hook = nullptr;
}
