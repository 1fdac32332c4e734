// The application's entry: single-instance check, start-up of the window and web front-end, shutdown.
#include "framework/app_entry.h"

#include <signal.h>

#include <cstdio>
#include <string>

#include "creation/creation_day_services.h"
#include "creation/creation_player_services.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "framework/app_settings.h"
#include "framework/dump_settings.h"
#include "framework/app_startup.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_links.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/single_instance.h"
#include "framework/web_pages.h"
#include "framework/wexo_style_sets.h"
#include "framework/window_ui_services.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "online/team_file.h"
#include "reports/dump/automatic_dumps.h"
#include "reports/report_makers.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "simulation/day/game_model_services.h"
#include "simulation/game/engine_values.h"
#include "simulation/presentation/game_sound.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_settings.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/command_line.h"
#include "zirk/config_file.h"
#include "zirk/data_file.h"
#include "zirk/display_state.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/main_window.h"
#include "zirk/web_front_end.h"

uint8_t web_server_mode = 0;
uint8_t web_server_all_addresses = 0;
uint8_t application_quit_flag = 0;

namespace {

constexpr int32_t ENGINE_ERROR_SOCKETS = 0x0051;

// The logo's first frame: the skin, the settings read behind it and the basic game data, then what those
// settings ask of the report pages and the game sounds.
void run_startup_behind_logo() {
    run_deferred_startup();
    report_settings().compress_html = current_app_settings().compress_html == 1 ? 1 : 0;
    report_settings().cache_templates = current_app_settings().cache_templates == 1 ? 1 : 0;
    report_settings().debug_templates = current_app_settings().debug_templates == 1 ? 1 : 0;
    set_report_version_text(get_version_string());
    // The game sounds, unless "nosound" or "disable_sound" turned them off. Sound asked for without an audio
    // output to play it goes on silent: the sound layer says it once (one plain line for a machine without an
    // audio device, its warning for an output that fails); only game sounds that could not be made are said here.
    const bool sound_off = current_app_settings().disable_sound != 0;
    create_game_sound(sound_off);
    if (!sound_off && gs_game_sound == nullptr) show_error_box("%s", "APP_FRAMEWORK::startup() - could not initialize sound!");
}

// The logo's end: the starting pages (none after a "build_skin=" rebuild), shown by the page switch.
int32_t end_of_start_logo() {
    page_requests() = PAGE_REQUESTS{};
    if (skin_rebuilt != 0) return 0;
    create_starting_pages();
    return WM_RESULT_SWITCH;
}

}  // namespace

void install_program_services() {
    // Every service of the game model, each layer's answers in one place.
    install_game_model_services(&creation_player_services(), &creation_team_logo_services(),
                                &creation_day_services());
    // The report pages: the box score of every finished game, the almanac's report set.
    install_report_services();
    // The team files of online leagues.
    install_team_file_format();
    install_dump_settings_source(app_dump_settings);
    // From here on the model's message boxes, questions and progress reach
    // the user through the window.
    install_ui_services(&window_ui_services());
}

namespace {

void start_application(const APP_COMMAND_LINE& options) {
    // Folders, settings files, crash recovery, trace streams, the window and the background.
    app_startup(options);
    install_program_services();
    wm_system();
    web_server_mode = options.web_server_mode;
    // Windows open without their animation; for the web front-end, which
    // shows the frame it is asked for, also without their opening time. The
    // screen behind an open window turns grey (not darkened).
    wm_grey_behind_dialogs = 1;
    wm_darken_behind_dialogs = 0;
    wm_dialog_default_animation.flags = 0;
    if (web_server_mode != 0) wm_dialog_default_animation.duration = 0;
    // What the command line asks of the start screen, read on its first frames.
    START_SCREEN_REQUESTS& requests = start_screen_requests();
    requests.continue_current_league = options.continue_current_league != 0;
    requests.show_debug_dialog = options.show_debug_dialog != 0;
    requests.world_file = options.world_file;
    requests.test_mode = options.test_mode;
    // The start-up logo: its first frame runs the skin, the settings read behind it and the basic game
    // data; its end makes the starting pages. The frames run here, so the front-end serves the start
    // screen and not the logo. While the logo only waits for its second to pass, the pump sleeps until
    // the next frame instead of asking the clock again at once.
    show_start_logo(0, end_of_start_logo, 0, 0, 500);
    set_start_logo_hook(run_startup_behind_logo);
    wm_switch_pages(wm_system(), WM_AREA_ENTRY);
    while (start_logo_showing() && wm_run_frame() != -1) pump_messages(true);
    if (skin_rebuilt != 0) {
        // "build_skin=": the skin is rebuilt; the program ends without its start screen.
        application_quit_flag = 1;
        return;
    }
    // The front-end lets whoever reaches it watch and click the program, so it
    // listens on this machine alone unless the user asks for every address.
    web_server_all_addresses = options.web_server_all_addresses;
}

}  // namespace

int application_entry(int argc, char** argv) {
    const APP_COMMAND_LINE options = parse_app_command_line(argc, argv);
    if (options.help != 0) {
        write_console(app_command_line_help());
        return 0;
    }
    for (const std::string& word : options.unknown_words)
        std::fprintf(stderr, "fenwold: \"%s\" is no option (see --help); ignored\n", word.c_str());
    if (take_single_instance_lock() == SINGLE_INSTANCE_RUNNING) {
        close_main_window();
        fatal_error_exit("%s", "Fenwold Baseball is already running...");
    }
    APP_COMMAND_LINE run_options = options;
    if (no_display != 0 && run_options.web_server_mode == 0) {
        // Nobody would see the window: the screen goes to a browser instead.
        std::fprintf(stderr, "fenwold: no display (neither DISPLAY nor WAYLAND_DISPLAY is usable); serving the "
                             "screen to a browser instead\n");
        run_options.web_server_mode = 1;
    }
    start_application(run_options);
    if (web_server_mode == 0 || application_quit_flag != 0) return 0;

    if (!start_web_front_end(web_server_all_addresses != 0, static_cast<uint16_t>(run_options.web_server_port)))
        fatal_engine_error(ENGINE_ERROR_SOCKETS, "Unable to open the listen sockets to allow incoming TCP/IP connections");
    register_web_page("text/html", "index.html", web_index_page);
    register_web_page("image/jpg", "screen.jpg", web_screen_page);
    std::printf("Fenwold Baseball: open http://127.0.0.1:%u/index.html in a browser\n",
                static_cast<unsigned>(get_web_front_end_port()));
    std::fflush(stdout);
    return 0;
}

void application_stop_on_signal(int signal_number) {
    const char* name = signal_number == SIGINT    ? "SIGINT"
                       : signal_number == SIGTERM ? "SIGTERM"
                       : signal_number == SIGHUP  ? "SIGHUP"
                                                  : "a signal";
    std::fprintf(stderr, "fenwold: %s: saving and quitting (a second signal ends the program at once)\n", name);
    add_to_log_file("shutdown", (std::string("Quit on ") + name).c_str(), false);
    save_page_links();
    wm_close_all_dialogs();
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
    application_quit_flag = 0;
    app_shutdown();
    if (close_request_hook == application_close_request) close_request_hook = nullptr;
}
