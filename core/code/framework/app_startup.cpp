// The program's start-up, its deferred part behind the first frame and its shutdown.
#include "framework/app_startup.h"

#include "framework/online_options.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "database/database.h"
#include "database/txt_file_cache.h"
#include "reports/templates_engine.h"
#include "simulation/presentation/game_sound.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "faces/team_uniforms.h"
#include "framework/app_entry.h"
#include "framework/app_settings.h"
#include "framework/help_hooks.h"
#include "framework/game_installation.h"
#include "framework/local_user.h"
#include "framework/progress_dialog.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/player/player.h"
#include "mytools/app_framework_services.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "simulation/game/engine_values.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/data_file.h"
#include "zirk/debug_stream.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"
#include "framework/start_logo_pictures.h"
#include "wm_script.h"
#include "zirk/main_window.h"

// Set to 1 once rebuild_requested_skin has finished, and back to 0 by each app_startup.
uint8_t skin_rebuilt = 0;

namespace {

constexpr int32_t DATA_FILE_POOL_SIZE = 10;
constexpr int32_t PUMP_WAIT_MILLISECONDS = 20;
// The lowest height open_graphics accepts. The sizes window_size_of can choose are all at least
// 680 high, so this decides when the screen really obtained is smaller than asked, or when the
// size was left to the screen.
constexpr int16_t LEAST_SCREEN_HEIGHT = 650;
// Crash recovery writes this name into "CURRENT_SKIN"; it equals the entry of a new "app.cfg" and
// has to change together with it.
constexpr const char* DEFAULT_SKIN_NAME = "fenwold default";

// Lines of the start-up until the trace stream exists; shown above a fatal start-up message.
std::string startup_log;

// Collects in every mode, not only in trace mode, so that a fatal start-up message can show how
// far the start came.
void log_line(const std::string& line) { startup_log += line + "\n"; }

// Marked as not returning, so callers go on after their check without a return of their own.
[[noreturn]] void startup_failure(const std::string& message) {
    fatal_startup_error(startup_log.c_str(), message.c_str());
}

// A trace entry under "startup" (in trace mode only; before the stream exists into the start-up log).
void trace(const char* name, const std::string& text) {
    // Without trace mode the text is dropped. In trace mode it goes to the stream once that is
    // open and until then to startup_log, which app_startup copies into the trace later.
    if (!get_trace_mode()) return;
    if (get_log_stream() == nullptr) {
        log_line(std::string(name) + ": " + text);
        return;
    }
    add_to_log_file(name, text.c_str(), false);
}

// Removes every quote, not just an enclosing pair, so a word given as "My Data" with quotes and
// one without give the same path.
std::string without_quotes(const char* text) {
    std::string value;
    for (const char* c = text; *c != '\0'; ++c)
        if (*c != '"') value += *c;
    return value;
}

// strncmp stops at the end of the shorter text, so a text shorter than the prefix simply does not
// match.
bool starts_with(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// Used for the trace options alone; the other options are compared with their case.
bool starts_with_any_case(const char* text, const char* prefix) {
    return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// This list only decides whether a word counts as known. The values are taken further down in
// parse_app_command_line by a search of the joined line, so a new option of this kind has to be
// added in both places.
const char* const WHOLE_LINE_OPTIONS[] = {
    "continue_current_league", "show_debug_dialog", "nofacegen", "facegenmode", "debugfacegen", "nosound",
    "web_server_mode", "web_server_all_addresses", "enable_developer_tools", "dump_in_game_commentary_to_file",
    "testmode"};

// A folder at an absolute path (or an alias path), without creating it.
bool open_folder_at(const std::string& path, FOLDER& folder) {
    // Must come first, since the next line looks at the first character.
    if (path.empty()) return false;
    if (path[0] == '$') return is_known_folder_path(path.c_str()) && folder.set_path(path.c_str());
    return folder.set_absolute_path(path.c_str());
}

// Works on a copy because enter_folder moves the folder it is called on. With a null file the
// sub-folder alone is enough. Nothing is created.
bool has_entry(const FOLDER& folder, const char* sub_folder, const char* file) {
    FOLDER inside(folder);
    if (!inside.enter_folder(sub_folder)) return false;
    return file == nullptr || inside.file_exists(file);
}

// The three files are constructed together at the first call and live to the end of the process. A
// number other than 0 or 1 gives "recent_paths.cfg". Just "engine.cfg" is made with true as its
// last argument, and app_startup carries that difference over through is_cache_on.
CONFIG_FILE& bound_file(int32_t which) {
    static CONFIG_FILE engine(FOLDER("$USERPREFS"), "engine.cfg", true);
    static CONFIG_FILE paths(FOLDER("$USERPREFS"), "paths.cfg", false);
    static CONFIG_FILE recent(FOLDER("$USERPREFS"), "recent_paths.cfg", false);
    return which == 0 ? engine : which == 1 ? paths : recent;
}

// Each file from the program's folder when it lies there, else from the settings folder.
void bind_config_file(CONFIG_FILE& file, const FOLDER& program, const FOLDER& settings) {
    // The name comes from the file object itself, so set_file has to be called before this. An
    // "engine.cfg" beside the program is used from there even when the settings folder has one
    // too.
    const char* name = file.get_file_name();
    file.copy_path_from(program.file_exists(name) ? program : settings);
}

// The command line wins over "paths.cfg", and an empty answer means that neither names a folder.
// Quotes are removed here for the file's value only; the parser has already removed them from the
// options.
std::string read_path_setting(const std::string& from_command_line, const char* key) {
    if (!from_command_line.empty()) return from_command_line;
    char value[CONFIG_VALUE_SIZE] = {};
    if (paths_config_file().get_value(key, value)) return without_quotes(value);
    return {};
}

// The database objects of the run, made by the basic game data loading and freed by the shutdown.
DATABASE* run_database = nullptr;
// Lets the deferred part run once per app_startup, which sets it back to false.
bool deferred_done = false;
// Set by the start-up: a run that ended before it (--help) has nothing to save or free.
bool startup_ran = false;

// The folders of the customisable data that a first installation needs, and the tips copied into them: a
// start that cannot make them ends with its message.
void prepare_customisable_data(const FOLDER& custom) {
    // The true creates a folder that does not exist yet. The loop makes the plain folders; "misc"
    // is opened again below as the target of the copy.
    for (const char* name : {"debug", "saved_games", "misc"}) {
        FOLDER made(custom);
        if (!made.enter_folder(name, true))
            startup_failure(std::string("Could not create folder ") + name + ". Please reinstall Fenwold Baseball.");
    }
    // source is moved into "misc" of the default data below, the folder "hints.txt" is copied
    // from.
    FOLDER source;
    if (!open_default_data_folder(source))
        startup_failure("Could not open folder /default_data. Please reinstall Fenwold Baseball.");
    if (!source.enter_folder("misc", false))
        startup_failure("Could not open user default folder misc. Please reinstall Fenwold Baseball.");
    FOLDER target(custom);
    // Entering and copying are joined by ||, so the copy is not tried without a target folder.
    if (!target.enter_folder("misc", true) || !source.copy_file_to("hints.txt", target, "hints.txt"))
        startup_failure("Could not copy file hints.txt to user data folder. Please reinstall Fenwold Baseball.");
}

// The skin chosen by the settings, else the first skin folder in byte order that loads.
void choose_skin(APP_SETTINGS& settings, SKIN_PROGRESS progress, intptr_t argument) {
    // A skin named by the settings gets one try. If it does not load, the search over the "skins"
    // folder follows, which may meet the same name again. The function returns only with a loaded
    // skin; otherwise it ends the program.
    if (!settings.current_skin.empty()) {
        trace("gui_skin", "Try to load gui_skin '" + settings.current_skin + "' from file");
        if (load_skin(settings.current_skin.c_str(), false, progress, argument)) return;
        trace("gui_skin", "Couldn't load gui_skin: " + settings.current_skin);
    } else {
        trace("gui_skin", std::string("Couldn't read app_config_file.read( 'CURRENT_SKIN', skin_name ), file name = ") +
                              app_config_file().get_file_path("app.cfg"));
        trace("gui_skin", std::string("Current DMPT_APP_DATA path: ") + FOLDER("$MYAPPDATA").get_path());
    }
    trace("gui_skin", "gui_skin still not loaded");
    FOLDER skins("$MYAPPDATA");
    std::vector<std::string> names;
    if (skins.enter_folder("skins")) {
        std::vector<FOLDER_ENTRY> entries;
        skins.list_entries(entries, "", MATCH_ENDS_WITH, false, true);
        // Names that begin with a dot are passed over, which drops "." and ".." as well as hidden
        // folders.
        for (const FOLDER_ENTRY& entry : entries)
            if (entry.is_folder != 0 && entry.name[0] != '.') names.emplace_back(entry.name);
        // This message is for a "skins" folder that opened but is empty. If the folder could not
        // be entered, names stays empty, the loop below does nothing and the last fatal exit is
        // reached.
        if (names.empty()) fatal_error_exit("%s", "APP_FRAMEWORK::startup - no skins found in folder /skins!");
    }
    std::sort(names.begin(), names.end());  // byte order, whatever order the file system gives
    for (const std::string& name : names) {
        trace("gui_skin", "Trying to load another gui_skin: " + name);
        if (load_skin(name.c_str(), false, progress, argument)) {
            trace("gui_skin", "Successfully loaded gui_skin: " + name);
            // The skin found is kept in memory and in the file, so the next start tries it first.
            // It also matters for this start: the deferred keys, "CURRENT_SKIN" among them, are
            // read from the file again later.
            settings.current_skin = name;
            app_config_file().set_value("CURRENT_SKIN", name.c_str());
            return;
        }
        trace("gui_skin", "Couldn't load gui_skin: " + name);
    }
    trace("gui_skin", "Failed to load any gui_skin");
    fatal_error_exit("%s", "APP_FRAMEWORK::startup - unable to load any skin");
}

[[noreturn]] void build_skin_failure(const char* message) {
    // Skins are rebuilt after app_startup has opened the window, so it is closed before the
    // program ends with the message.
    close_main_window();
    fatal_error_exit("%s", message);
    std::exit(FATAL_EXIT_CODE);  // not reached: the fatal exit ends the program
}

// The checks come before the changes: a skin with missing files or without a folder ends the
// program before the cache or the settings are touched. A failure in any step ends the program, so
// the caller goes on only with the skin rebuilt.
void rebuild_requested_skin(const std::string& name, SKIN_PROGRESS progress, intptr_t argument) {
    if (!is_skin_folder_complete(name.c_str()))
        build_skin_failure("build_skin parameter provided, but the skin files are missing...");
    FOLDER skins("$MYAPPDATA");
    if (!skins.enter_folder("skins")) build_skin_failure("build_skin parameter provided, but the skins folder could not be opened...");
    // Entered just to prove that the folder can be opened; load_skin is given the name, not this
    // folder.
    if (!skins.enter_folder(name.c_str()))
        build_skin_failure("build_skin parameter provided, but the skin folder could not be found...");
    FOLDER cache;
    // The cached copy is deleted before loading. A cache folder that does not open or holds no
    // "skin.bin" is no failure, as there is nothing to remove.
    if (get_skin_cache_folder(name.c_str(), cache) && cache.file_exists("skin.bin")) cache.delete_file("skin.bin");
    if (!app_config_file().set_value("CURRENT_SKIN", name.c_str()))
        build_skin_failure("build_skin parameter provided, but could not write skin name to config file...");
    // The true asks for the rebuild; choose_skin passes false for a normal load.
    if (!load_skin(name.c_str(), true, progress, argument))
        build_skin_failure("build_skin parameter provided, but could not rebuild the skin...");
    // Memory follows only after the load succeeded, while the file already has the name from the
    // step above.
    current_app_settings().current_skin = name;
    skin_rebuilt = 1;
}

}  // namespace

// Works in two passes. The loop sorts each word by prefix, takes the options that carry a value
// and notes unknown words; then the switches are searched in the joined line. Nothing is applied
// here: app_startup and run_deferred_startup read the result.
APP_COMMAND_LINE parse_app_command_line(int argc, char** argv) {
    APP_COMMAND_LINE options;
    if (argc > 0 && argv[0] != nullptr) options.program_path = argv[0];
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (word == nullptr) continue;
        // Words are joined with one space between them. The joined text serves the second pass and
        // is also what the start-up log shows.
        if (!options.joined.empty()) options.joined += ' ';
        options.joined += word;
        bool known = true;
        // The prefixes with a value are tested before the ".wexolg" search, so a folder option
        // whose path contains ".wexolg" is still taken as a folder.
        if (starts_with(word, "path_cust_data=")) {
            options.path_cust_data = without_quotes(word + std::strlen("path_cust_data="));
        } else if (starts_with(word, "path_user_data=")) {
            options.path_user_data = without_quotes(word + std::strlen("path_user_data="));
        } else if (starts_with(word, "path_app_data=")) {
            options.path_app_data = without_quotes(word + std::strlen("path_app_data="));
        } else if (starts_with(word, "build_skin=")) {
            options.build_skin = without_quotes(word + std::strlen("build_skin="));
        } else if (starts_with(word, "web_server_port=")) {
            // Text that is not a number gives 0 from atoi, which stands for any free port. A
            // number outside 0 to 65535 gives 8008: "70000" becomes 8008, "9000" stays.
            options.web_server_port = std::atoi(without_quotes(word + std::strlen("web_server_port=")).c_str());
            if (options.web_server_port < 0 || options.web_server_port > 65535) options.web_server_port = 8008;
        } else if (std::strstr(word, ".wexolg") != nullptr) {
            // The ending may stand anywhere in the word, and with several such words the last one
            // is kept.
            options.world_file = without_quotes(word);
        } else if (starts_with_any_case(word, "tracemode") || starts_with_any_case(word, "trace_mode")) {
            // A prefix is enough, so "tracemode=1" switches it on too. "ftptracemode" does not
            // begin with "tracemode" and therefore reaches its own branch.
            options.trace_mode = 1;
        } else if (starts_with_any_case(word, "ftptracemode") || starts_with_any_case(word, "ftp_trace_mode")) {
            options.ftp_trace_mode = 1;
        } else if (starts_with_any_case(word, "storylinetracemode") ||
                   starts_with_any_case(word, "storyline_trace_mode")) {
            options.storyline_trace_mode = 1;
        } else if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0 || std::strcmp(word, "-?") == 0) {
            options.help = 1;
        } else {
            known = false;
            // Containing one of the options is enough to be known, in keeping with the search of
            // the second pass.
            for (const char* option : WHOLE_LINE_OPTIONS) known = known || std::strstr(word, option) != nullptr;
        }
        if (!known) options.unknown_words.emplace_back(word);
    }
    const std::string& line = options.joined;
    // Finds an option wherever it stands in the line, so "--nosound" works as well as "nosound".
    auto has = [&line](const char* option) { return line.find(option) != std::string::npos; };
    options.continue_current_league = has("continue_current_league") ? 1 : 0;
    options.show_debug_dialog = has("show_debug_dialog") ? 1 : 0;
    options.no_facegen = has("nofacegen") ? 1 : 0;
    // The stored mode is one more than the digit, because 0 has to mean that no mode was given:
    // "facegenmode1" gives 2. If several are given, the highest wins.
    for (int32_t mode = 0; mode < 3; ++mode)
        if (has(("facegenmode" + std::to_string(mode)).c_str())) options.facegen_mode = mode + 1;
    options.debug_facegen = has("debugfacegen") ? 1 : 0;
    options.no_sound = has("nosound") ? 1 : 0;
    options.web_server_mode = has("web_server_mode") ? 1 : 0;
    options.web_server_all_addresses = has("web_server_all_addresses") ? 1 : 0;
    options.enable_developer_tools = has("enable_developer_tools") ? 1 : 0;
    options.dump_in_game_commentary_to_file = has("dump_in_game_commentary_to_file") ? 1 : 0;
    // Looks at each "testmode" in the line; 8 is the length of that word, so the character after
    // it is the digit. "testmode3 testmode7" gives 7, "testmode12" gives 1, and "testmode0" or a
    // bare "testmode" changes nothing.
    for (size_t at = line.find("testmode"); at != std::string::npos; at = line.find("testmode", at + 1)) {
        const char digit = at + 8 < line.size() ? line[at + 8] : '\0';
        if (digit >= '1' && digit <= '9') options.test_mode = std::max(options.test_mode, digit - '0');
    }
    return options;
}

const char* app_command_line_help() {
    return "Usage: fenwold [option ...] [world.wexolg]\n"
           "\n"
           "  path_app_data=FOLDER     the program's data folder (skins, fonts, pictures)\n"
           "  path_cust_data=FOLDER    the customisable data folder (instead of paths.cfg)\n"
           "  path_user_data=FOLDER    the folder that holds saved_games (instead of paths.cfg)\n"
           "  build_skin=NAME          rebuild that skin, then end\n"
           "  NAME.wexolg              open that saved world from the start screen\n"
           "  tracemode                write the trace log (debug/fenwold_trace.txt)\n"
           "  ftptracemode             write the FTP trace log\n"
           "  storylinetracemode       write the storyline trace log\n"
           "  continue_current_league  continue the current league at once\n"
           "  show_debug_dialog        show the debug dialog on the start screen\n"
           "  nofacegen                no face pictures\n"
           "  facegenmode0..2          face picture mode for this run\n"
           "  debugfacegen             face picture debug output\n"
           "  nosound                  no game sound\n"
           "  web_server_mode          serve the screen to a browser (http://127.0.0.1:8008/index.html)\n"
           "  web_server_all_addresses with web_server_mode: listen on every address of the machine\n"
           "  web_server_port=PORT     the web front-end's port (0: any free port; the address is printed)\n"
           "  enable_developer_tools   the developer tools\n"
           "  dump_in_game_commentary_to_file  write the games' commentary to a file\n"
           "  testmode1..9             test modes of the start screen\n"
           "  --help                   this text\n"
           "\n"
           "The engine's own options: --zirk, --zirk-listdebug, --zirk-showdebug=CHANNEL.\n"
           "FENWOLD_HOME=FOLDER puts every user folder below that folder.\n";
}

// app_startup stores its options here, because the deferred part is called without arguments and
// still needs build_skin and the face and sound switches.
APP_COMMAND_LINE& app_command_line() {
    static APP_COMMAND_LINE options;
    return options;
}

const char* get_version_string() { return "11.2.28"; }

CONFIG_FILE& engine_config_file() { return bound_file(0); }
CONFIG_FILE& paths_config_file() { return bound_file(1); }
CONFIG_FILE& recent_paths_config_file() { return bound_file(2); }

// Turns the "WINDOW_SIZE" setting into a width and height. Full screen and index 99 give -1 for
// both in place of a size, 98 takes the user's own size, and the rest is looked up.
void window_size_of(int32_t index, int32_t udf_width, int32_t udf_height, bool full_screen, int16_t& width,
                    int16_t& height) {
    // "WINDOW_SIZE" in the file is the position in this table, 5 being 1280 by 720. Moving or
    // removing a row would change the meaning of files already written; a new row needs the bound
    // 14 raised here and below.
    static const int16_t SIZES[14][2] = {{1024, 768},  {1280, 1024}, {1600, 1200}, {1024, 720}, {1152, 864},
                                         {1280, 720},  {1280, 768},  {1280, 800},  {1360, 768}, {1440, 900},
                                         {1680, 1050}, {1920, 1200}, {2560, 1600}, {1920, 1080}};
    if (full_screen || index == 99) {
        width = -1;
        height = -1;
    } else if (index == 98) {
        // Width and height are checked apart: 900 by 700 gives 1024 by 700. The bounds are those
        // of the read rules, repeated because the arguments may come from elsewhere.
        width = static_cast<int16_t>(udf_width >= 1000 && udf_width <= 9999 ? udf_width : 1024);
        height = static_cast<int16_t>(udf_height >= 680 && udf_height <= 9999 ? udf_height : 768);
    } else {
        // Negative numbers and 14 to 97 have no row and take the first, 1024 by 768.
        const int32_t row = index >= 0 && index < 14 ? index : 0;
        width = SIZES[row][0];
        height = SIZES[row][1];
    }
}

// Opens the window as current_app_settings describes it, so changes must be stored there before
// the call. The height is asked only after the window opened, and a screen lower than
// LEAST_SCREEN_HEIGHT counts as failure although the window exists.
bool open_graphics() {
    const APP_SETTINGS& settings = current_app_settings();
    WINDOW_SETTINGS window;
    window.title = "Fenwold Baseball 11";
    window_size_of(settings.window_size, settings.window_size_udf_width, settings.window_size_udf_height,
                   settings.full_screen != 0, window.width, window.height);
    window.full_screen = settings.full_screen != 0 ? 1 : 0;
    return open_main_window(window) && get_screen_height(0) >= LEAST_SCREEN_HEIGHT;
}

bool set_full_screen(bool on) {
    APP_SETTINGS& settings = current_app_settings();
    if ((settings.full_screen != 0) == on) return true;
    // Has to be stored before open_graphics, which takes the mode from the settings and not from
    // an argument.
    settings.full_screen = on ? 1 : 0;
    if (!open_graphics()) fatal_error_exit("%s", "APP_FRAMEWORK::set_full_screen - unable to open graphics");
    if (!app_config_file().set_int_value("FULL_SCREEN", settings.full_screen)) {
        error_msgbox("APP_FRAMEWORK::set_full_screen - unable to write full screen to app.cfg config file");
        return false;
    }
    apply_screen_area_layout();
    return true;
}

// Runs in a fixed order, as each stage uses the one before: folders and their aliases,
// configuration files, start-up keys, customisable and user data, trace streams, window,
// background. A failure of a required step ends the program through startup_failure with the log
// collected so far. The skin, the remaining keys and the game data are left to
// run_deferred_startup, so that the logo can be shown first.
void app_startup(const APP_COMMAND_LINE& options) {
    // These are set back so that the program can be started again in the same process.
    startup_log.clear();
    startup_ran = true;
    deferred_done = false;
    skin_rebuilt = 0;
    app_command_line() = options;
    // Start values: the game's draws start from the time of day (a load does not set them back), scaled
    // pictures are filtered.
    zirk_srand(static_cast<uint32_t>(std::time(nullptr)));
    fast_image_scaling = 0;
    pump_wait_time = PUMP_WAIT_MILLISECONDS;
    close_request_hook = application_close_request;
    set_data_file_pool_size(DATA_FILE_POOL_SIZE);
    if (!options.joined.empty()) log_line("Program started with command line parameters: " + options.joined);
    APP_SETTINGS& settings = current_app_settings();
    // The order is defaults, then command line, then file. The file's rules for the debug dialog,
    // developer tools, commentary and sound can only switch on, so a command line switch holds.
    settings = APP_SETTINGS{};
    settings.trace_mode = options.trace_mode;
    settings.ftp_trace_mode = options.ftp_trace_mode;
    settings.storyline_trace_mode = options.storyline_trace_mode;
    settings.show_debug_dialog = options.show_debug_dialog;
    settings.enable_developer_tools = options.enable_developer_tools;
    settings.dump_in_game_commentary_to_file = options.dump_in_game_commentary_to_file;
    settings.disable_sound = options.no_sound;

    // The program's folder.
    FOLDER program;
    if (!program.set_path("$APP")) startup_failure("Unable to open the app base folder! Please reinstall Fenwold Baseball.");
    define_folder_macro("$MYAPP", program);
    // A program started again in the same process finds the settings folder as the system gives it, not the
    // user data folder an earlier start put in its place.
    remove_folder_macro("$USERPREFS");
    // These lines are for the log alone; they show what the system gave before the program defines
    // aliases of its own.
    for (const char* alias : {"$USERAPP", "$USERDATA", "$USERPREFS", "$SYSAPP", "$SYSDATA", "$SYSPREFS"}) {
        FOLDER resolved;
        resolved.set_path(alias);
        log_line(std::string("Initial ") + alias + ": " + resolved.get_path());
    }

    // The program's data: "path_app_data=", else the folder found from the program's folder (the program
    // entry names it "$MYAPPDATA"; a source tree's "data").
    FOLDER app_data;
    if (!options.path_app_data.empty()) {
        // A folder named on the command line has to open. There is no falling back to the folders
        // found automatically.
        if (!open_folder_at(options.path_app_data, app_data))
            startup_failure("Unable to open the program data folder " + options.path_app_data + "!");
        log_line("Set DMPT_APP_DATA to " + options.path_app_data + " due to command line parameter path_app_data");
    } else if (!(is_folder_macro_defined("$MYAPPDATA") && app_data.set_path("$MYAPPDATA")) &&
               !app_data.set_path("$APPDATA")) {
        FOLDER program;
        program.set_path("$APP");
        startup_failure(std::string("Unable to open the program data folder! Please reinstall Fenwold Baseball. (No "
                                    "installed data beside the program and no folder \"data\" in or above ") +
                        program.get_path() + "; path_app_data=FOLDER names one.)");
    }
    // From here both aliases mean the same folder, whichever of them or of the options it was
    // found through.
    define_folder_macro("$MYAPPDATA", app_data);
    define_folder_macro("$APPDATA", app_data);
    // Checked already here, although the skin is loaded much later in the deferred part, so that
    // an incomplete installation ends before the window opens.
    if (!has_entry(app_data, "skins", nullptr))
        startup_failure(std::string("Unable to open the skins folder in ") + app_data.get_path() +
                        "! Please reinstall Fenwold Baseball.");
    // The fonts: the program data's own, else those the build put beside the program.
    FOLDER fonts(app_data);
    // The second half runs only if the program data has no "fonts"; it moves the folder to the
    // program's own and tries there.
    if (!fonts.enter_folder("fonts") && !(fonts.set_path("$MYAPP") && fonts.enter_folder("fonts")))
        startup_failure(std::string("Unable to open the fonts folder in ") + app_data.get_path() +
                        "! Please reinstall Fenwold Baseball.");
    define_folder_macro("$FONTDATA", fonts);

    // The user's folders: "$USERDATA" and its "config".
    FOLDER user_data;
    // Strict: without its own folder the alias would fall back to the program's data folder.
    if (!user_data.set_path("$USERDATA", true, nullptr, true))
        startup_failure("Unable to open or create the application data folder! Please reinstall Fenwold Baseball.");
    // A user folder that is itself called "config", in any case of letters, is used as it is;
    // otherwise the sub-folder is made. This avoids a "config" within "config".
    FOLDER settings_folder(user_data);
    if (strcasecmp(settings_folder.get_folder_name(), "config") != 0 && !settings_folder.enter_folder("config", true))
        startup_failure("Unable to open or create the application data config folder! Please reinstall Fenwold Baseball.");
    define_folder_macro("$MYPREFDATA", settings_folder);
    // The skins' caches are the user's: a skin folder of an installation or of a source tree is only read.
    FOLDER skin_cache(user_data);
    if (skin_cache.enter_folder("cache", true) && skin_cache.enter_folder("skins", true)) {
        set_skin_cache_folder(&skin_cache);
    } else {
        startup_failure("Unable to open or create the skin cache folder in your application data folder! Please "
                        "reinstall Fenwold Baseball.");
    }

    // The configuration files: each one beside the program wins over the settings folder.
    CONFIG_FILE& app_file = app_config_file();
    // The name is set first, because bind_config_file looks for the file by the name the object
    // holds.
    app_file.set_file("app.cfg", true);
    bind_config_file(app_file, program, settings_folder);
    // The name is copied into a string first, since set_file is given the object's own name again.
    for (CONFIG_FILE* file : {&engine_config_file(), &paths_config_file(), &recent_paths_config_file()}) {
        const std::string name = file->get_file_name();
        file->set_file(name.c_str(), file->is_cache_on());
        bind_config_file(*file, program, settings_folder);
    }
    // The bound configuration file also serves as the folder it lies in, so the new file is
    // written exactly where it will be read.
    if (!app_file.file_exists("app.cfg") && !write_default_app_config(app_file))
        startup_failure("Unable to create the config file /config/app.cfg in your application data folder! Please "
                        "reinstall Fenwold Baseball.");
    app_file.set_file("app.cfg", true);  // read the file as written
    // The installation keeps its dates in the same cached file, so one save never undoes the other; so does
    // the skin loader its note of a rebuilt skin.
    set_installation_config(&app_file);
    set_skin_settings_file(&app_file);
    if (!engine_config_file().file_exists("engine.cfg") && !write_default_engine_config(engine_config_file()))
        startup_failure("Unable to create the config file /config/engine.cfg in your application data folder! "
                        "Please reinstall Fenwold Baseball.");

    // Crash recovery: a start that did not finish last time resets the display settings.
    read_app_settings(app_file, SETTING_AT_STARTUP, settings);
    // A trace mode asked for on the command line stays on: a new file's "0" would otherwise switch every
    // "tracemode" start off again.
    if (options.trace_mode != 0) settings.trace_mode = 1;
    if (options.ftp_trace_mode != 0) settings.ftp_trace_mode = 1;
    if (options.storyline_trace_mode != 0) settings.storyline_trace_mode = 1;
    // The flag is 1 when the last start did not reach the end of run_deferred_startup, which sets
    // it to 0.
    if (settings.crashed_on_startup == 1) {
        show_error_box("%s",
                       "Fenwold Baseball found that the crashed_on_startup flag is set. Obviously the game crashed when you "
                       "started it last time. Fenwold Baseball will reset the graphics settings to default values. You can set "
                       "them back later in the Game Preferences dialog.");
        app_file.set_int_value("WINDOW_SIZE", 0);
        app_file.set_int_value("FULL_SCREEN", 0);
        // Unlike the window size, the skin is changed in the file alone: "CURRENT_SKIN" is a
        // deferred key and has not been read yet, while the two display values have been and must
        // be set in memory as well.
        app_file.set_value("CURRENT_SKIN", DEFAULT_SKIN_NAME);
        settings.window_size = 0;
        settings.full_screen = 0;
    }
    // Marks this start as unfinished. Whatever ends the program before the deferred part is
    // complete, a fatal message included, leaves the 1 for the next start to find.
    app_file.set_int_value("crashed_on_startup", 1);

    // The customisable data.
    FOLDER custom;
    const std::string custom_path = read_path_setting(options.path_cust_data, "path_cust_data");
    if (!custom_path.empty()) {
        // A path that was given has to open; only without one are the user's folder and a first
        // installation considered.
        if (!open_folder_at(custom_path, custom))
            startup_failure("APP_FRAMEWORK::startup - unable to open the path_cust_data folder " + custom_path);
        log_line("Set DMPT_CUST_DATA to " + custom_path + " due to path_cust_data setting in paths.cfg config file");
    } else if (has_entry(user_data, "database", "names.txt")) {
        // The file "database/names.txt" is the sign that the user's folder already holds
        // customisable data.
        custom = user_data;
        log_line(std::string("Successfully tried to open ") + user_data.get_path() + "/database, using " +
                 user_data.get_path() + " as DMPT_CUST_DATA now");
    } else {
        // Never the program's own data folder (an installation or a source tree), which a run only reads.
        // A first start: the user's data folder receives the customisable data.
        custom = user_data;
        // Changes nothing but the wording of the log line.
        const bool custom_setup = is_folder_macro_defined("$MYAPPDATA") && FOLDER("$MYAPPDATA").file_exists("custom_folders.ini");
        log_line(std::string("No user data folder found. This is a ") +
                 (custom_setup ? "custom setup (found file custom_folders.ini)" : "default setup (did not find file custom_folders.ini)") +
                 ", so using folder " + custom.get_path() + " as DMPT_CUST_DATA now");
        log_line("Set request_install_basic_user_data to TRUE because cust_data folder missing");
        // This leads to prepare_customisable_data below and, in the deferred part, to
        // install_basic_user_data.
        request_install_basic_user_data = true;
    }
    if (!request_install_basic_user_data) {
        // The installation's folders files changed since the last installation of the basic user data.
        std::string why;
        if (folders_files_request_installation(app_file, why)) request_install_basic_user_data = true;
        // The reason is logged whenever one was given, also when no installation is asked for.
        if (!why.empty()) log_line(why);
    }
    define_folder_macro("$MYCUSTDATA", custom);
    // Runs before the rest of the start so that the folders and tips are in place; the larger
    // installation waits for the deferred part, where its progress can be shown.
    if (request_install_basic_user_data) prepare_customisable_data(custom);

    // The user data with the saved games.
    FOLDER user;
    // Found in the same order as the customisable data: option, "paths.cfg", then the user's
    // folder.
    const std::string user_path = read_path_setting(options.path_user_data, "path_user_data");
    if (!user_path.empty()) {
        if (!open_folder_at(user_path, user))
            startup_failure("APP_FRAMEWORK::startup - unable to open the path_user_data folder " + user_path);
        log_line("Set DMPT_USER_DATA to " + user_path + " due to path_user_data setting in paths.cfg config file");
    } else if (has_entry(user_data, "saved_games", nullptr)) {
        user = user_data;
        log_line(std::string("Successfully tried to open ") + user_data.get_path() + "/saved_games, using " +
                 user_data.get_path() + " as DMPT_USER_DATA now");
    } else {
        user = user_data;
        log_line(std::string("Successfully created ") + user_data.get_path() + "/saved_games, using " +
                 user_data.get_path() + " as DMPT_USER_DATA now");
    }
    define_folder_macro("$MYUSERDATA", user);
    FOLDER saved(user);
    // Creates the folder on a first start. The alias "$SAVEDGAMES" is defined only after this
    // succeeded.
    if (!saved.enter_folder("saved_games", true))
        startup_failure(std::string("APP_FRAMEWORK::startup - unable to open or create the saved_games folder in ") +
                        user.get_path());
    define_folder_macro("$SAVEDGAMES", saved);
    // From here on the preference files (the trace streams' files among them) go with the user's data.
    define_folder_macro("$USERPREFS", user);

    // The trace streams; the start-up log goes to the trace.
    set_trace_mode(settings.trace_mode == 1);
    set_storyline_trace_mode(settings.storyline_trace_mode == 1);
    // Comes after the trace modes are set and after "$USERPREFS" points to the user's folder,
    // because both decide what is opened and where.
    open_log_streams();
    apply_online_options();
    add_to_log_file("application_entry", "Fenwold Baseball 11 started", false);
    if (get_trace_mode()) {
        // The lines collected before the stream existed are written in one piece. Lines added with
        // log_line after this point stay in startup_log and appear only above a fatal message.
        if (!startup_log.empty()) add_to_log_file("startup", startup_log.c_str(), false);
        // Pairs the names used in the trace with the folder aliases, so that the log shows the
        // final paths after all the choices above.
        const std::pair<const char*, const char*> paths[] = {
            {"DMPT_APP", "$MYAPP"},           {"DMPT_APP_DATA", "$MYAPPDATA"}, {"DMPT_PREF_DATA", "$MYPREFDATA"},
            {"DMPT_CUST_DATA", "$MYCUSTDATA"}, {"DMPT_USER_DATA", "$MYUSERDATA"}, {"DMPT_SAVEDGAMES", "$SAVEDGAMES"}};
        for (const auto& [kind, alias] : paths) {
            FOLDER folder(alias);
            add_to_log_file("startup", (std::string("This is the ") + kind + " path now: " + folder.get_path()).c_str(),
                            false);
        }
    }
    // The data folders of the customisable data; not in the program's own data folder (a source tree or
    // an installation), which a run never writes into.
    if (!custom.equals(app_data)) {
        for (const char* name : {"tables", "misc", "fg_files", "ballcaps", "jerseys"}) {
            FOLDER made(custom);
            made.enter_folder(name, true);
        }
    }

    // The window.
    if (!open_graphics())
        startup_failure("Unable to open graphics. Make sure your screen resolution is at least 1024*768 and that your "
                        "task bar is not set to always remain on top.");
    // The deferred part later takes the name of the last world played from these data.
    read_local_user_file();
    // Not fatal: the start goes on and leaves just a line in the log.
    if (!load_engine_config(engine_config_file(), gs_engine))
        log_line("Could not read the game engine values of engine.cfg");
    // The first of two calls. It brings the units and menu mode read so far into use;
    // run_deferred_startup repeats it when the deferred keys are known.
    apply_app_settings(settings);

    // The background behind the start-up.
    static IMAGE background;
    const char* const names[] = {"background.png", "background.jpg", "background.bmp"};
    bool loaded = false;
    // Stops at the first picture that exists and loads, so a png wins over a jpg and a damaged one
    // is passed over for the next name.
    for (const char* name : names) loaded = loaded || (app_data.file_exists(name) && background.load_image_file(app_data, name));
    if (!loaded) {
        log_line("startup: Failed to load background image");
        startup_failure("APP_FRAMEWORK::startup - Failed to load background image. Please reinstall Fenwold Baseball.");
    }
    const IMAGE& screen = wm_target();
    IMAGE scaled;
    scaled.copy_from(background);
    // The picture is stretched to the window's exact size, whatever its own proportions. The last
    // argument is true because fast_image_scaling was set to 0 above.
    scaled.scale(screen.get_width(), screen.get_height(), fast_image_scaling == 0);
    // show_start_logo uses this picture when its size equals the screen's, which the scaling above
    // ensures for the window just opened.
    IMAGE& screen_background = wm_system().background_images[0];
    screen_background.set_size(screen.get_width(), screen.get_height());
    screen_background.copy_rect_from(scaled, 0, 0, 0, 0, scaled.get_width(), scaled.get_height(), IMAGE_COPY_REPLACE);
}

namespace {

// The small turning picture in the screen's top right corner that shows the start-up at work while the skin
// and the basic game data load; it lives from the first skin step to the end of the deferred start-up.
IMAGE loading_strip;
// Null whenever no animation is shown. animate_loading may be called at any time for that reason:
// display_dialog_now does nothing for null.
WM_ANIMATION* loading_animation = nullptr;
uint32_t last_immediate_drawing = 0;

void start_loading_animation() {
    FOLDER program_data("$MYAPPDATA");
    // The strip's width is divided by 30 below, so one narrower than 30 pixels would give a width
    // of 0 and is refused like a file that does not load.
    if (!loading_strip.load_image_file(program_data, "loading.png") || loading_strip.get_width() < 30) {
        trace("logo_displaying", "Failed to load loading animation image");
        fatal_error_exit("%s",
                         "APP_FRAMEWORK::logo_displaying - Failed to load loading animation image. Please reinstall Fenwold Baseball.");
    }
    wm_animation_strip = &loading_strip;
    // Places the animation 20 pixels from the right edge: with a screen of 1024 and a strip of 960
    // pixels, x is 1024 - 32 - 20 = 972.
    loading_animation = new WM_ANIMATION(wm_target().get_width() - loading_strip.get_width() / 30 - 20);
}

// The animation goes before the strip it draws from. Without an animation this does no harm, as
// deleting null does nothing.
void stop_loading_animation() {
    delete loading_animation;
    loading_animation = nullptr;
    wm_animation_strip = nullptr;
}

void animate_loading() { display_dialog_now(loading_animation); }

// The skin loader hands its argument back as a number; it is the address of the animation that
// run_deferred_startup passed in.
void skin_loading_progress(intptr_t object) { display_dialog_now(reinterpret_cast<WM_SCREEN_OBJECT*>(object)); }

// What the installation's progress asks of the start-up: the animation while it runs.
class STARTUP_ANIMATION_SERVICES : public APP_FRAMEWORK_SERVICES {
public:
    bool startup_dialog_showing() override { return loading_animation != nullptr; }
    // The leading :: is needed, because inside the class the name means this member, which takes
    // no argument.
    int32_t display_dialog_now() override { return ::display_dialog_now(loading_animation); }
};

}  // namespace

// Draws one object at once, outside the frame loop, so that something moves while the start-up
// blocks the frames. It returns what animate answered, or 0 for null.
int32_t display_dialog_now(WM_SCREEN_OBJECT* object) {
    if (object == nullptr) return 0;
    last_immediate_drawing = get_tick_count();
    // The frame clock moves on, since no frame runs while the start-up works.
    wm_frame_ticks = last_immediate_drawing;
    // Only an answer of 1 leads to drawing; otherwise the call costs little and can be made often.
    const int32_t result = object->animate(false);
    if (result == 1) {
        // The area is blackened first, so that parts of the picture before it do not show through.
        // The corners belong to the rectangle, hence the - 1.
        wm_target().fill_rect(object->x, object->y, object->x + object->width - 1, object->y + object->height - 1,
                              0xFF000000u, false);
        wm_repaint_object_now(object);
        present_screen();
    }
    return result;
}

// The slow part of the start, run from the logo's hook or by another caller. It needs app_startup
// to have finished. The order matters: skin, styles made from the skin, remaining settings, then
// the game data, and last the mark that the start succeeded.
void run_deferred_startup() {
    if (deferred_done) return;  // the start-up hook runs once, however long its frame takes
    deferred_done = true;
    // Static, so that the object still exists after this function has returned and the installed
    // services are asked again.
    static STARTUP_ANIMATION_SERVICES animation_services;
    install_app_framework_services(&animation_services);
    APP_SETTINGS& settings = current_app_settings();
    install_patches("app_data");
    if (skin_holder().loaded == 0) {
        trace("gui_skin", "gui_skin is not loaded yet");
        start_loading_animation();
        // Taken after start_loading_animation, since it is the address of the object made there.
        const auto progress = reinterpret_cast<intptr_t>(loading_animation);
        if (!app_command_line().build_skin.empty())
            rebuild_requested_skin(app_command_line().build_skin, skin_loading_progress, progress);
        // Asked again because a rebuild on request has loaded its skin already; choose_skin is
        // then left out.
        if (skin_holder().loaded == 0) {
            // Read on its own ahead of the other deferred keys, which follow only when the skin
            // and its styles are ready.
            read_app_setting(app_config_file(), "CURRENT_SKIN", settings);
            choose_skin(settings, skin_loading_progress, progress);
        }
    }
    if (skin_holder().skin != nullptr)
        trace("startup", "Number of fonts loaded: " + std::to_string(skin_holder().skin->fonts.size()));
    animate_loading();
    // The style sets are loaded before get_style_set is asked for them below.
    load_wexo_style_sets();
    // The toolkit's own hints, and the windows built without styles of their own (progress windows, boxes);
    // the toolkit's own defaults are set first, so that the first such window does not set them over the skin's.
    wm_dialog_init_default_styles();
    wm_tooltip_style().copy_from(get_style_set("HINT"));
    wm_dialog_default_background_style().copy_from(get_style_set("DIALOG_BACKGROUND"));
    wm_dialog_default_title_style().copy_from(get_style_set("DIALOG_TITLE"));
    animate_loading();
    // This reads "CURRENT_SKIN" a second time. A skin found by the search was written to the file,
    // so the field keeps the name of the skin in use.
    read_app_settings(app_config_file(), SETTING_DEFERRED, settings);
    // Face pictures and sound switched off for the run: in trace mode a box that closes by itself says why.
    // The boxes and traces name the settings file as the program's own folders lay it out.
    const std::string settings_file = "/data/config/app.cfg";
    const auto tell = [](const std::string& box, const std::string& traced) {
        // Outside trace mode both the box and the trace line are left out.
        if (!get_trace_mode()) return;
        msgbox("Attention", box.c_str(), MSGBOX_OK, 5);
        trace("startup", traced);
    };
    if (app_command_line().no_facegen != 0) {
        // The switch is set in memory alone, so the next start without the option has face
        // pictures again. If option and setting both switch them off, the option is named as the
        // cause.
        settings.disable_facegen = 1;
        tell("FaceGen features disabled due to command line parameter 'nofacegen'",
             "Did not initialize OpenGL and myfacegen due to command line parameter 'nofacegen'!");
    } else if (settings.disable_facegen == 1) {
        tell("FaceGen features disabled due to setting 'disable_facegen = 1' in " + settings_file,
             "Did not initialize OpenGL and myfacegen: disable_facegen is set to '1' in " + settings_file);
    }
    // 0 means that the command line gave no mode, and the file's mode stays.
    if (app_command_line().facegen_mode != 0) settings.facegen_mode = app_command_line().facegen_mode;
    if (app_command_line().no_sound != 0) {
        settings.disable_sound = 1;
    } else if (settings.disable_sound == 1) {
        tell("Sound features disabled due to setting 'disable_sound = 1' in " + settings_file,
             "Did not initialize sound features: disable_sound is set to '1' in " + settings_file);
    }
    // Repeated now that the deferred keys are read and the command line has had its say, and
    // before the game data loads, which works with these values.
    apply_app_settings(settings);
    animate_loading();
    // Runs while the animation still exists, because its steps move it and the installation asks
    // the services whether it is showing.
    load_basic_game_data();
    stop_loading_animation();
    // Stays last on purpose: only a start that came through everything above counts as finished.
    // Setting it earlier would hide a crash during loading from the next start.
    app_config_file().set_int_value("crashed_on_startup", 0);
}

// The face generator from the settings, unless face pictures are switched off.
static void start_run_face_pictures() {
    const APP_SETTINGS& settings = current_app_settings();
    // Set before the check below, so the search mode holds for person pictures even when the
    // generator is switched off.
    person_picture_options().picture_search_mode = settings.picture_search_mode;
    if (settings.disable_facegen != 0) return;
    FACE_SETTINGS face;
    face.detail_level = settings.facegen_detail_level;
    face.angle = settings.facegen_angle;
    face.zoom = settings.facegen_zoom;
    face.perspective_near = static_cast<float>(settings.gl_perspective_near);
    face.perspective_far = static_cast<float>(settings.gl_perspective_far);
    face.scale = static_cast<float>(settings.gl_scale);
    face.sepia_r = settings.facegen_sepia_r;
    face.sepia_g = settings.facegen_sepia_g;
    face.sepia_b = settings.facegen_sepia_b;
    face.debug = app_command_line().debug_facegen != 0;
    // The face pictures draw in the program's own renderer, which needs no context of its own to start.
    trace("startup", "fg_opengl_init() succeeded");
    FACE_START_STEPS steps;
    // steps receives the outcome of each stage for the messages below. The callback keeps the
    // loading animation moving during this work.
    const bool started = start_face_pictures(face, steps, [] { animate_loading(); });
    // In trace mode a failed step is told in a box besides its trace line.
    const auto disabled = [](const char* text) {
        if (get_trace_mode()) error_msgbox(text);
    };
    // The stages build on one another, so only the first that failed is reported: folder, then
    // initialisation, then model lists.
    if (!steps.folder_found) {
        disabled("startup - Facegen disabled: delete_myfacegen_object was TRUE");
    } else if (!steps.initialized) {
        trace("startup", "error during myfacegen->init()");
        disabled("startup - Facegen disabled: myfacegen->init() failed");
    } else {
        trace("startup", "myfacegen successfully initialized");
        if (steps.modellists) {
            trace("startup", "myfacegen->load_modellists() successfully executed");
        } else {
            trace("startup", "error during myfacegen->load_modellists()");
            disabled("startup - Facegen disabled: myfacegen->load_modellists() failed");
        }
    }
    // Ends here without a generator; face pictures are an extra, and the start goes on.
    if (!started) {
        trace("startup", "Could not initialize OpenGL and/or myfacegen: myfacegen will not be used!");
        return;
    }
    // Joins each result with its two texts so that one loop can report them. A missing texture set
    // is told but does not switch the generator off here.
    const struct {
        bool loaded;
        const char* done;
        const char* failed;
    } textures[] = {{steps.beards, "Beard textures loaded successfully", "Could not load beards"},
                    {steps.hairs, "Hair textures loaded successfully", "Could not load hairs"},
                    {steps.jerseys, "Jerseys loaded successfully", "Could not load jerseys"}};
    for (const auto& texture : textures) {
        trace("startup", texture.loaded ? texture.done : texture.failed);
        if (!texture.loaded) disabled((std::string("startup - ") + texture.failed).c_str());
    }
}

// Loads what the start screen needs, with a step of the animation between the parts. Objects that
// exist already are kept: the database, the text cache and the scratch player are each made only
// when their pointer is null.
void load_basic_game_data() {
    trace("startup", "loading hints...");
    load_hints();
    animate_loading();
    // Installed before the patches for the customisable data, so that these meet the installed
    // files.
    if (request_install_basic_user_data) install_basic_user_data();
    install_patches("cust_data");
    animate_loading();
    trace("startup", "loading facegen & opengl...");
    start_run_face_pictures();
    trace("startup", myfacegen != nullptr ? "facegen has been loaded" : "facegen has NOT been loaded");
    animate_loading();
    // The help set, rebuilt from its templates when its index is missing; the pages' own templates.
    if (help_hooks().start != nullptr) {
        help_hooks().start();
        trace("startup", "Help engine loaded");
        trace("startup", "Help engine ID list filled");
        trace("startup", "Help files checked");
    }
    animate_loading();
    if (gs_game_database == nullptr) {
        // The world the local user played last, offered by "Continue" (loaded only when asked).
        const ZIRK_STRING& last = local_user().last_world_name;
        // An empty name is passed as null, the case of a user who has not played a world yet.
        run_database = new DATABASE(last.is_empty() ? nullptr : last.c_str());
        gs_game_database = run_database;
        trace("startup", "db object created");
    }
    // The write cache of the text logs, the scratch player of the uniform preview and the browser's page
    // history live from here to the shutdown.
    if (gs_txt_file_cache == nullptr) gs_txt_file_cache = new (std::nothrow) TXT_FILE_CACHE();
    // The object is made with nothrow, so lack of memory gives a null pointer and this message in
    // place of an exception. The scratch player below is treated the same way.
    if (gs_txt_file_cache == nullptr)
        fatal_error_exit("APP_FRAMEWORK::startup - could not create txt_file_cache");
    trace("startup", "text file cache created");
    if (gs_temp_player == nullptr) gs_temp_player = new (std::nothrow) PLAYER();
    if (gs_temp_player == nullptr)
        fatal_error_exit("APP_FRAMEWORK::startup - could not create g_temp_player");
    trace("startup", "temporary player object created");
    if (help_hooks().start_history != nullptr) {
        // A history that cannot be made ends the program, while a hook that is not set skips the
        // step.
        if (!help_hooks().start_history())
            fatal_error_exit("APP_FRAMEWORK::startup - could not create browser_history ");
        trace("startup", "browser history object created");
    }
}

// Sets the flags of an existing stream and does not write by itself. Switched on, the stream goes
// to its file, which is emptied at the first write; switched off, all flags are cleared. A null
// stream gives false.
bool set_trace_stream_output(DEBUG_STREAM* stream, bool on) {
    if (stream == nullptr) return false;
    stream->set_flags(on ? static_cast<uint16_t>(DEBUG_STREAM::WRITE_TO_FILE | DEBUG_STREAM::TRUNCATE_FILE_ON_FIRST_WRITE)
                         : 0);
    return true;
}

// Takes the run apart in a fixed order: save the user's data and the worlds, flush the text cache,
// then delete what they used, and close the trace last so that each step can still be logged.
// Pointers to deleted objects are set to null, which lets a later start make new ones.
void app_shutdown() {
    // Also makes a second call harmless, since the flag is cleared at once.
    if (!startup_ran) return;
    startup_ran = false;
    // Each step is traced in trace mode before it runs; a step whose object does not exist is skipped.
    auto step = [](const char* text) { trace("shutdown", text); };
    // Has to happen while the text engine still exists; it is deleted further down.
    if (gs_text_engine != nullptr && get_trace_mode()) {
        step("text_engine->write_debug_info() started");
        gs_text_engine->write_debug_info();
    }
    step("Saving local user data");
    write_local_user_file();
    if (help_hooks().clear_histories != nullptr) {
        // One hook clears all four histories; the loop only writes their trace lines.
        for (const char* text : {"Deleting browser history object", "Deleting igh browser history object",
                                 "Deleting gp browser history object", "Deleting recap browser history object"})
            step(text);
        help_hooks().clear_histories();
    }
    step("Clearing templates");
    clear_templates();
    if (gs_text_engine != nullptr) {
        step("Deleting text engine");
        delete gs_text_engine;
        gs_text_engine = nullptr;
    }
    if (gs_temp_player != nullptr) {
        step("Deleting temp player");
        delete gs_temp_player;
        gs_temp_player = nullptr;
    }
    if (help_hooks().clear_cache != nullptr) {
        step("Clearing cached browser data");
        help_hooks().clear_cache();
    }
    // Worlds are saved before the text cache is flushed and deleted, so that whatever a save puts
    // into the cache still reaches its file.
    if (gs_game_database != nullptr && gs_game_database->world != nullptr) {
        step("Saving database db");
        gs_game_database->save_database(true);
    }
    // Both pointers may mean the same database; the comparison keeps it from being saved twice.
    if (gs_setup_database != nullptr && gs_setup_database->world != nullptr &&
        gs_setup_database != gs_game_database) {
        step("Saving database db_new");
        gs_setup_database->save_database(true);
    }
    if (gs_txt_file_cache != nullptr) {
        step("Deleting text file cache");
        // Must come before the delete, as the cache holds text not yet written.
        gs_txt_file_cache->flush_txt_file_cache();
        delete gs_txt_file_cache;
        gs_txt_file_cache = nullptr;
    }
    // The current databases own themselves: a world that replaced the run's first database (a load, a
    // new game) deleted it, so only what is current now is deleted.
    DATABASE* game = gs_game_database;
    // The pointers are moved to locals and the globals cleared first, so that nothing called
    // during the deletes finds a half-destroyed database through them.
    DATABASE* setup = gs_setup_database;
    gs_game_database = nullptr;
    gs_setup_database = nullptr;
    run_database = nullptr;
    step("Deleting db object");
    delete game;
    step("Deleting db_new object");
    // Guards against deleting the same object twice; a null pointer needs no check.
    if (setup != game) delete setup;
    // The generator holds the hair, beard and jersey pictures; they go with it.
    const bool faces = myfacegen != nullptr;
    step("Running fg_opengl_shutdown()");
    if (faces) step("Deleting myfacegen object");
    // Whether a generator existed was noted before this call, because the trace lines after it
    // still need to know.
    stop_face_pictures();
    if (faces)
        for (const char* text : {"Clear hairs cache", "Clear beards cache", "Clear jerseys cache"}) step(text);
    step("Delete hints list");
    clear_hints();
    if (help_hooks().stop != nullptr) {
        step("Delete help engine");
        help_hooks().stop();
    }
    if (gs_game_sound != nullptr) {
        step("Delete game sounds cache");
        delete_game_sound();
    }
    // The shared text buffers and the favourites list are static: nothing is left to free.
    step("Delete global_string_buffer");
    step("Calling clear_favorites_list()");
    // Detaches the skin loader from the cache folder and settings file of this run; the next
    // app_startup sets both anew.
    set_skin_cache_folder(nullptr);
    set_skin_settings_file(nullptr);
    step("shutdown() completed");
    // After this nothing can be traced, so it follows the last step.
    close_log_streams();
    // The settings folder is the system's again once the run's files are closed.
    remove_folder_macro("$USERPREFS");
}

// --- The start-up logo ------------------------------------------------------------------------------------

namespace {

constexpr int32_t LOGO_ROW_GAP = 10;     // between the row's pictures, and below them
constexpr int32_t START_LOGO_PAGE_ID = -4;

// All that the logo keeps between frames. end_time 0 means that the clock has not started, shown
// that the hook's frame has passed, and registered that the logo is still in charge; object is the
// picture while the page is drawn.
struct START_LOGO_STATE {
    IMAGE screen;
    int32_t seconds = 0;
    int32_t end_time = 0;
    uint8_t shown = 0;
    uint8_t registered = 0;
    START_LOGO_END end = nullptr;
    START_LOGO_HOOK hook = nullptr;
    int32_t fade_milliseconds = 0;
    WM_IMAGE* object = nullptr;
};

START_LOGO_STATE& logo_state() {
    static START_LOGO_STATE state;
    return state;
}

// The page's picture: one image object over the whole area.
void start_logo_draw(WM_SYSTEM*) {
    START_LOGO_STATE& state = logo_state();
    WM_SCREEN_AREA* area = wm_area(WM_AREA_ENTRY);
    // A picture that exists already is kept, so a repeated draw adds no second one.
    if (area == nullptr || state.object != nullptr) return;
    const IMAGE& screen = wm_target();
    state.object = new WM_IMAGE(0, nullptr, screen.get_height(), 0, 0, screen.get_width(), 0, 0);
    state.object->image.set_size(screen.get_width(), screen.get_height());
    // Black fills whatever the composed screen does not cover. The screen is then centred: 1024
    // pixels in a window of 1280 begin at x 128.
    state.object->image.clear(0xFF000000, true);
    state.object->image.copy_rect_from(state.screen, (screen.get_width() - state.screen.get_width()) / 2,
                                       (screen.get_height() - state.screen.get_height()) / 2, 0, 0,
                                       state.screen.get_width(), state.screen.get_height(), IMAGE_COPY_BLEND);
    // From here the area holds the picture. state.object only remembers it, so that
    // start_logo_remove can take it out.
    area->add_child(state.object, false);
}

void start_logo_remove(void**) {
    START_LOGO_STATE& state = logo_state();
    if (state.object == nullptr) return;
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_ENTRY)) area->remove_child(state.object, true);
    // Cleared even if the area no longer exists; otherwise the next draw would take the old
    // picture for present and show nothing.
    state.object = nullptr;
}

// The top byte of the colour is its opacity. At 0 the picture is blended straight onto the screen;
// otherwise its rectangle is filled first.
void blend_at(IMAGE& screen, const IMAGE& picture, int32_t x, int32_t y, uint32_t background) {
    if ((background >> 24) != 0)
        screen.fill_rect(x, y, x + picture.get_width() - 1, y + picture.get_height() - 1, background, true);
    screen.copy_rect_from(picture, x, y, 0, 0, picture.get_width(), picture.get_height(), IMAGE_COPY_BLEND);
}

}  // namespace

bool start_logo_picture(int32_t index, IMAGE& out) {
    // A wrong index answers false and leaves out untouched.
    if (index < 0 || index >= START_LOGO_PICTURE_COUNT) return false;
    const START_LOGO_PICTURE& picture = start_logo_pictures[index];
    out.set_size(picture.width, picture.height);
    int32_t x = 0;
    int32_t y = 0;
    // The pixels are stored as pairs of a count and a colour, running from left to right and top
    // to bottom. A run may go on over the end of a row: at a width of 4, a first run of 6 fills
    // row 0 and two pixels of row 1.
    for (size_t run = 0; run < picture.run_count && y < picture.height; ++run) {
        const uint32_t count = picture.runs[2 * run];
        const uint32_t colour = picture.runs[2 * run + 1];
        // The test of y also stands in this loop, so a run longer than the picture's remainder
        // stops at the last row instead of writing past it.
        for (uint32_t i = 0; i < count && y < picture.height; ++i) {
            out.row(y)[x] = colour;
            if (++x == picture.width) {
                x = 0;
                ++y;
            }
        }
    }
    return true;
}

// Builds the whole logo screen in one image of the background's size and returns the rectangles it
// used: the logo first if there is one, then the row from left to right. The caller gets positions
// without repeating the arithmetic.
std::vector<START_LOGO_PLACE> compose_start_logo(IMAGE& screen, const IMAGE& background, const IMAGE* logo,
                                                 uint32_t colour) {
    std::vector<START_LOGO_PLACE> places;
    const int32_t width = background.get_width();
    const int32_t height = background.get_height();
    screen.set_size(width, height);
    // A colour that is opaque, or nearly so from 250 on, replaces the background picture; a more
    // transparent one leaves it visible.
    if ((colour >> 24) >= 250) {
        screen.clear(colour, true);
    } else {
        screen.copy_rect_from(background, 0, 0, 0, 0, width, height, IMAGE_COPY_REPLACE);
    }
    // The items' backgrounds take the colour only when it is not see-through.
    const uint32_t item_background = colour;
    if (logo != nullptr && logo->has_pixels()) {
        const int32_t x = (width - logo->get_width()) / 2;
        const int32_t y = (height - logo->get_height()) / 2;
        blend_at(screen, *logo, x, y, item_background);
        places.push_back({x, y, logo->get_width(), logo->get_height()});
    }
    IMAGE pictures[START_LOGO_PICTURE_COUNT];
    int32_t row_width = 0;
    // A first pass, because the row can be centred only when its full width is known. The gap is
    // added between pictures and not after the last: three of 100 pixels would give 320, and in a
    // width of 1024 the row would begin at 352.
    for (int32_t i = 0; i < START_LOGO_PICTURE_COUNT; ++i) {
        start_logo_picture(i, pictures[i]);
        row_width += pictures[i].get_width() + (i < START_LOGO_PICTURE_COUNT - 1 ? LOGO_ROW_GAP : 0);
    }
    int32_t x = (width - row_width) / 2;
    for (const IMAGE& picture : pictures) {
        // The pictures stand on a common lower line. In a height of 768, one of 60 pixels begins
        // at 698 and leaves 10 rows free below it.
        const int32_t y = height - picture.get_height() - LOGO_ROW_GAP;
        blend_at(screen, picture, x, y, item_background);
        places.push_back({x, y, picture.get_width(), picture.get_height()});
        x += picture.get_width() + LOGO_ROW_GAP;
    }
    return places;
}

// Prepares the logo and registers its page, then returns at once; start_logo_monitor does the rest
// frame by frame. seconds is counted from the first monitor call and not from here, so time spent
// before the first frame does not shorten the logo.
void show_start_logo(int32_t seconds, START_LOGO_END end, uint32_t colour, int32_t, int32_t fade_milliseconds) {
    START_LOGO_STATE& state = logo_state();
    // A picture object of an earlier logo belongs to its area (gone with it).
    state.object = nullptr;
    state.seconds = seconds;
    state.end = end;
    state.end_time = 0;
    state.shown = 0;
    state.fade_milliseconds = fade_milliseconds;
    IMAGE logo;
    FOLDER data;
    // Each test guards the next. A missing or unreadable "logo.png" only leaves the logo out.
    const bool with_logo = is_folder_macro_defined("$MYAPPDATA") && data.set_path("$MYAPPDATA") &&
                           data.file_exists("logo.png") && logo.load_image_file(data, "logo.png");
    const IMAGE& screen = wm_target();
    IMAGE background;
    const IMAGE& screen_background = wm_system().background_images[0];
    // The prepared background is used if it fits the screen exactly. After a change of window
    // size, or without a background, black of the right size takes its place.
    if (screen_background.get_width() == screen.get_width() && screen_background.get_height() == screen.get_height()) {
        background.copy_from(screen_background);
    } else {
        background.set_size(screen.get_width(), screen.get_height());
        background.clear(0xFF000000, true);
    }
    compose_start_logo(state.screen, background, with_logo ? &logo : nullptr, colour);
    // Draw, remove and monitor are handed over together; they share their data through logo_state.
    wm_register_page(WM_AREA_ENTRY, start_logo_draw, start_logo_remove, &state, start_logo_monitor, false,
                     START_LOGO_PAGE_ID, nullptr);
    state.registered = 1;
}

// May be set before or after show_start_logo, which does not touch it. The monitor takes the hook
// out when it runs it, so each start needs it set again.
void set_start_logo_hook(START_LOGO_HOOK hook) { logo_state().hook = hook; }

bool start_logo_showing() { return logo_state().registered != 0; }

// Valid while the logo is showing; the image is emptied when the logo ends.
const IMAGE& start_logo_screen() { return logo_state().screen; }

// Goes through the logo's life by frames. The first call starts the clock, the next runs the hook,
// and later ones wait for the time or a click. With 3 seconds and a first call at 100 the end time
// is 103, and as the comparison is strict, the logo ends at 104. The answer is 0 until then, and
// at the end whatever the end function returns.
int32_t start_logo_monitor() {
    START_LOGO_STATE& state = logo_state();
    if (state.registered == 0) return 0;
    const int32_t now = get_time_seconds();
    if (state.end_time == 0) {
        // Returns without running the hook, which leaves a frame between the start of the clock
        // and the long work of the hook.
        state.end_time = now + state.seconds;
        return 0;
    }
    // shown is still 0 before the hook's turn, so even a logo of 0 seconds cannot end without
    // having run the hook. If the hook takes longer than the logo's time, the logo ends at the
    // next call.
    if (state.shown != 0 && state.end_time < now) {
        state.screen.set_size(0, 0);
        // Cleared before the end function is called, so that an end which shows another logo is
        // not marked as over afterwards.
        state.registered = 0;
        const int32_t result = state.end != nullptr ? state.end() : 0;
        // Set after the end function, so the fade applies to the page change that it asked for; 0
        // leaves the current transition time.
        if (state.fade_milliseconds != 0) wm_system().transition_time = state.fade_milliseconds;
        return result;
    }
    // The hook runs once: a start-up that ends within the logo's first second must not run again.
    if (START_LOGO_HOOK hook = state.hook) {
        // Taken out before the call, so that a monitor call during the hook does not start it
        // again.
        state.hook = nullptr;
        hook();
    }
    // A click puts the end one second into the past, and the next call then finds the time over.
    // Since this stands after the hook, a click cannot skip the deferred start-up.
    if ((input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0) state.end_time = now - 1;
    state.shown = 1;
    return 0;
}
