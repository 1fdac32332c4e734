// The program's start-up: the command line, the folders and their aliases, the configuration files, the
// crash recovery, the main window and the deferred part (skin, settings, basic game data) that runs once
// the window shows; and the orderly shutdown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/config_file.h"

// The application's options, as the command line gave them.
struct APP_COMMAND_LINE {
    // Per-argument options (at the start of an argument; values without their double quotes).
    std::string path_cust_data;
    std::string path_user_data;
    std::string path_app_data;
    std::string build_skin;
    std::string world_file;  // an argument holding ".wexolg"
    uint8_t trace_mode = 0;
    uint8_t ftp_trace_mode = 0;
    uint8_t storyline_trace_mode = 0;
    // Whole-line options (anywhere in the joined line).
    uint8_t continue_current_league = 0;
    uint8_t show_debug_dialog = 0;
    uint8_t no_facegen = 0;
    int32_t facegen_mode = 0;  // 1 to 3 from "facegenmode0" to "facegenmode2"; 0 none
    uint8_t debug_facegen = 0;
    uint8_t no_sound = 0;
    uint8_t web_server_mode = 0;
    uint8_t web_server_all_addresses = 0;
    int32_t web_server_port = 8008;  // "web_server_port=": 0 takes any free port
    uint8_t enable_developer_tools = 0;
    uint8_t dump_in_game_commentary_to_file = 0;
    int32_t test_mode = 0;  // 1 to 9, the highest "testmode<digit>"
    uint8_t help = 0;       // "--help", "-h" or "-?"
    std::string program_path;
    std::string joined;                      // the arguments after the program, joined with blanks
    std::vector<std::string> unknown_words;  // arguments that are no option
};

// Reads the application's arguments (entry 0 is the program path; the engine's options are out already).
APP_COMMAND_LINE parse_app_command_line(int argc, char** argv);
// The text "--help" prints.
const char* app_command_line_help();
// The options of this run.
APP_COMMAND_LINE& app_command_line();

// The program's version, "11.2.28".
const char* get_version_string();

// The window size of an index of "WINDOW_SIZE" with the user-defined size; -1 for the system's choice.
void window_size_of(int32_t index, int32_t udf_width, int32_t udf_height, bool full_screen, int16_t& width,
                    int16_t& height);
// Opens (or re-opens) the main window at the size of the current settings; true when it opened and the
// screen is at least 650 pixels high.
bool open_graphics();
// Switches full screen, writes "FULL_SCREEN" and lays the screen areas out again.
bool set_full_screen(bool on);

// The whole start-up of a run: ends the program itself on a fatal problem.
void app_startup(const APP_COMMAND_LINE& options);
// The deferred part: patches of the program data, the skin, the settings, the basic game data, and
// "crashed_on_startup" 0 at its end, with the loading animation ("loading.png" of the program data, 30 frames
// side by side) turning in the screen's top right corner while it runs. Runs once; a second call does nothing.
void run_deferred_startup();
// Draws the object's next animation step at once, outside the frame loop, and presents the screen, so that it
// keeps moving during a long step; the animation step's result (1 when it moved).
class WM_SCREEN_OBJECT;
int32_t display_dialog_now(WM_SCREEN_OBJECT* object);
// The basic game data: hints, the user data installation when requested, the patches of the customisable
// data and the long-lived databases.
void load_basic_game_data();
class DEBUG_STREAM;
// Switches a trace stream's file output on (write its file in "$USERPREFS/debug", emptied by the run's first
// entry) or off; false for a null stream. The preferences use it when the user switches a trace mode.
bool set_trace_stream_output(DEBUG_STREAM* stream, bool on);
// Set once a "build_skin=" rebuild succeeded: the program ends without its start screen.
extern uint8_t skin_rebuilt;

// --- The start-up logo -----------------------------------------------------------------------------------
// A full-screen picture while the program prepares itself: "logo.png" of the program data centred (when there
// is one) and the four built-in pictures in a row along the bottom, over the screen background (or the colour,
// when it is opaque). Its page runs a per-frame hook (the deferred start-up) once, ends when its time is over
// or on a click, and then calls the end call-back, whose result is the frame's.
using START_LOGO_END = int32_t (*)();
using START_LOGO_HOOK = void (*)();
class IMAGE;
// Where a picture of the logo was placed.
struct START_LOGO_PLACE {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
// The built-in picture (0 to 3) as an image; false for another number.
bool start_logo_picture(int32_t index, IMAGE& out);
// Composes the logo screen (the size of the background) from the background or the opaque colour, the
// centred logo (null: none) and the bottom row; answers the places, the centred logo first when drawn.
std::vector<START_LOGO_PLACE> compose_start_logo(IMAGE& screen, const IMAGE& background, const IMAGE* logo,
                                                 uint32_t colour);
// Composes the logo and registers its page in the start screen's area (shown at the next page switch).
void show_start_logo(int32_t seconds, START_LOGO_END end, uint32_t colour, int32_t reserved, int32_t fade_milliseconds);
// The hook the logo's page runs on its first frame that shows it (once).
void set_start_logo_hook(START_LOGO_HOOK hook);
// The logo page's monitor: the end call-back's result on the frame that ends the logo, else 0.
int32_t start_logo_monitor();
// The logo is registered and has not ended.
bool start_logo_showing();
// The logo screen as composed (empty once the logo ended).
const IMAGE& start_logo_screen();

// The files of this run, bound by the start-up.
CONFIG_FILE& engine_config_file();
CONFIG_FILE& paths_config_file();
CONFIG_FILE& recent_paths_config_file();

// Saves the local user profile and the loaded world and frees everything in its order, each step traced
// under "shutdown" in trace mode, ending with "shutdown() completed".
void app_shutdown();
