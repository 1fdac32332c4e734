// The application's settings file "app.cfg": the entries of a new file, the rule each key is read by, the
// value a missing key takes, and the setters with which the preferences change single display settings.
//
// The settings reach the lower layers as values: apply_app_settings copies them into the settings records
// those layers keep (display units, text-log cache size, involvement caches, commentary debug, data-file
// mode...), so nothing below the application reads "app.cfg".
#pragma once

#include <cstdint>
#include <string>

#include "zirk/config_file.h"

// Every key of "app.cfg" the program reads, as read (each by its rule; see app_setting_rules).
struct APP_SETTINGS {
    // Read at start-up.
    int32_t crashed_on_startup = 0;
    int32_t trace_mode = 0;  // 1 on, 0 off; other values keep the command line's state
    int32_t ftp_trace_mode = 0;
    int32_t storyline_trace_mode = 0;
    int32_t full_screen = 0;
    int32_t window_size = 0;
    int32_t window_size_udf_width = 1024;
    int32_t window_size_udf_height = 768;
    int32_t height_unit = 0;
    int32_t weight_unit = 2;
    int32_t table_sub_sort_key = 160;
    int32_t menu_mode = 1;
    // Read by the deferred start-up.
    std::string current_skin;  // empty: no key, the skin search decides
    int32_t compress_html = 1;
    int32_t cache_templates = 1;
    int32_t debug_templates = 0;
    int32_t enable_performance_tests = 0;
    int32_t max_txt_file_cache_size = 3000;
    int32_t dump_in_game_commentary_to_file = 0;
    int32_t enable_text_to_speech = 0;
    int32_t add_debug_info_to_in_game_commentary = 0;
    int32_t show_rebuild_skin = 0;
    int32_t use_player_involvement_caches = 1;
    int32_t sqldump_include_field_names_in_inserts = 0;
    std::string sqldump_csv_delimiter = ",";
    int32_t sqldump_drop_table = 0;
    int32_t sqldump_create_structure = 1;
    int32_t keep_it = 1;
    int32_t ftp_timeout_milliseconds = 30000;
    int32_t http_timeout_milliseconds = 30000;
    int32_t facegen_detail_level = 3;
    int32_t disable_facegen = 0;
    int32_t disable_sound = 0;
    int32_t facegen_mode = 1;
    int32_t endian_files_status = 0;
    int32_t facegen_sepia_r = 206;
    int32_t facegen_sepia_g = 189;
    int32_t facegen_sepia_b = 163;
    double gl_perspective_near = 3.0;
    double gl_perspective_far = 5.5;
    double gl_scale = 0.55;
    int32_t facegen_female_faces = 0;
    int32_t picture_search_mode = 1;
    int32_t facegen_angle = 0;
    int32_t facegen_zoom = 1;
    int32_t handle_team_files_after_import = 0;
    int32_t help_dialog_mode = 0;
    int32_t dat_file_mode = 2;
    int32_t online_mode = 2;
    // The online manual the help templates are kept current from (ending in "/"); empty: none.
    std::string online_manual_address;
    // The news-post service a message is shared through ("https://host/path", its script beside it); empty:
    // none, and the message panel shows no share button.
    std::string news_post_facebook_server;
    std::string news_post_twitter_server;
    std::string my_browser_exe;
    std::string my_browser_cmd;
    int32_t enable_developer_tools = 0;
    int32_t show_debug_dialog = 0;
};

// How a key's value is taken.
enum APP_SETTING_RULE : int32_t {
    SETTING_FLAG,         // 1 sets it; any other value or no key leaves what it was (the command line's state)
    SETTING_ONE_ON,       // 1 on, anything else off
    SETTING_ZERO_OFF,     // 0 off, anything else on
    SETTING_NOT_ZERO,     // on when the low byte is not 0
    SETTING_RANGE,        // low..high taken as it is, anything else the missing value
    SETTING_AT_LEAST,     // below low gives low
    SETTING_UP_TO,        // 1..high taken as it is, anything else the missing value
    SETTING_TRACE,        // 1 on, 0 off, anything else leaves what it was
    SETTING_DELIMITER,    // trimmed of blanks at both ends, then exactly one character, else the missing text
    SETTING_TEXT,         // taken when not empty and shorter than 512 characters
    SETTING_HUNDREDTHS,   // a non-zero integer v gives v / 100
};

// When a key is read: at start-up or in the deferred start-up behind the logo.
enum APP_SETTING_TIME : int32_t { SETTING_AT_STARTUP, SETTING_DEFERRED };

// One row of the read rules: key, rule, its bounds, the value when missing and the field that receives it.
struct APP_SETTING_READ_RULE {
    const char* key;
    APP_SETTING_TIME time;
    APP_SETTING_RULE rule;
    int32_t low;
    int32_t high;
    double missing;            // numbers (SETTING_FLAG and SETTING_TRACE keep the field instead)
    const char* missing_text;  // texts
    int32_t APP_SETTINGS::* number;
    double APP_SETTINGS::* real;
    std::string APP_SETTINGS::* text;
};

// The read rules, in the order the start-up reads the keys; count in *out_count.
const APP_SETTING_READ_RULE* app_setting_rules(int32_t* out_count);

// One entry of a new "app.cfg".
struct APP_SETTING_DEFAULT {
    const char* key;
    const char* value;
};
constexpr int32_t APP_SETTING_DEFAULT_COUNT = 44;
const APP_SETTING_DEFAULT* app_setting_defaults();

// Writes a new "app.cfg" in the folder with the default entries in their order (each key, "\n\t", value,
// "\n"); false when the file cannot be written.
bool write_default_app_config(const FOLDER& folder);

// Reads the keys of that time by their rules into settings (fields of the other time stay).
void read_app_settings(CONFIG_FILE& file, APP_SETTING_TIME time, APP_SETTINGS& settings);
// One key by its rule (false for a key without a rule).
bool read_app_setting(CONFIG_FILE& file, const char* key, APP_SETTINGS& settings);

// Hands the values to the records that the layers below read (and to the screen frame's switches).
void apply_app_settings(const APP_SETTINGS& settings);

// The settings of this run, as last read or set.
APP_SETTINGS& current_app_settings();
// The program's "app.cfg", bound to its folder by the start-up (unbound: "$USERPREFS").
CONFIG_FILE& app_config_file();

// The setters of the preferences: each writes its key to "app.cfg" and keeps the new value in memory
// even when the write fails (reported with error_msgbox); a value equal to the current one writes nothing.
// Answers whether the file holds the value.
bool set_app_height_unit(int32_t unit);
bool set_app_weight_unit(int32_t unit);
bool set_app_menu_mode(int32_t mode);
bool set_app_field_delimiter(const char* delimiter);
bool set_app_handle_team_files_after_import(int32_t value);
bool set_app_facegen_angle(int32_t angle);
bool set_app_facegen_zoom(int32_t zoom);
bool set_app_search_mode(int32_t mode);
// Writes "WINDOW_SIZE", "WINDOW_SIZE_UDF_WIDTH" and "WINDOW_SIZE_UDF_HEIGHT" of the current settings.
bool save_app_window_size();
