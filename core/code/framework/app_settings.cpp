// The settings file "app.cfg": its defaults, its read rules and its setters.
#include "framework/app_settings.h"

#include "faces/face_generator.h"
#include "faces/person_pictures.h"

#include <cstdlib>
#include <cstring>

#include "database/database.h"
#include "database/txt_file_cache.h"
#include "framework/local_user.h"
#include "model/person/person.h"
#include "mytools/app_framework_services.h"
#include "mytools/developer_tools.h"
#include "mytools/display_units.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "news/social_posts.h"
#include "news/text_engine.h"
#include "simulation/day/world_day.h"
#include "simulation/presentation/commentary_presentation.h"
#include "wm_settings.h"
#include "zirk/text_file.h"

namespace {

// The longest browser setting taken (the records' fields hold one character less than this).
constexpr size_t BROWSER_SETTING_LIMIT = 512;

// Each macro fills the last three members of a row, in the order number, real, text of
// APP_SETTING_READ_RULE, with exactly one non-null pointer. read_rule tests text first, then real,
// and takes number for what remains, so a row without one of these macros would have no field to
// write to.
#define NUMBER(field) &APP_SETTINGS::field, nullptr, nullptr
// A row made with REAL is divided by 100 whatever its rule column says, because read_rule decides
// on the pointer before it looks at the rule.
#define REAL(field) nullptr, &APP_SETTINGS::field, nullptr
#define TEXT(field) nullptr, nullptr, &APP_SETTINGS::field

// The differences between a new file's entries and the values of missing keys are deliberate: a new file
// says "http_timeout_milliseconds" 12000 and "sqldump_drop_table" 1, a file without those keys gives 30000
// and off.
const APP_SETTING_READ_RULE READ_RULES[] = {
    {"crashed_on_startup", SETTING_AT_STARTUP, SETTING_ONE_ON, 0, 0, 0, nullptr, NUMBER(crashed_on_startup)},
    {"trace_mode", SETTING_AT_STARTUP, SETTING_TRACE, 0, 0, 0, nullptr, NUMBER(trace_mode)},
    {"ftp_trace_mode", SETTING_AT_STARTUP, SETTING_TRACE, 0, 0, 0, nullptr, NUMBER(ftp_trace_mode)},
    {"storyline_trace_mode", SETTING_AT_STARTUP, SETTING_TRACE, 0, 0, 0, nullptr, NUMBER(storyline_trace_mode)},
    {"FULL_SCREEN", SETTING_AT_STARTUP, SETTING_NOT_ZERO, 0, 0, 0, nullptr, NUMBER(full_screen)},
    {"WINDOW_SIZE", SETTING_AT_STARTUP, SETTING_RANGE, 0, 99, 0, nullptr, NUMBER(window_size)},
    {"WINDOW_SIZE_UDF_WIDTH", SETTING_AT_STARTUP, SETTING_RANGE, 1000, 9999, 1024, nullptr, NUMBER(window_size_udf_width)},
    {"WINDOW_SIZE_UDF_HEIGHT", SETTING_AT_STARTUP, SETTING_RANGE, 680, 9999, 768, nullptr, NUMBER(window_size_udf_height)},
    // The units and menu mode get their ranges here: a unit outside them would fail every height text.
    {"HEIGHT_UNIT", SETTING_AT_STARTUP, SETTING_RANGE, 0, 3, 0, nullptr, NUMBER(height_unit)},
    {"WEIGHT_UNIT", SETTING_AT_STARTUP, SETTING_RANGE, 0, 2, 2, nullptr, NUMBER(weight_unit)},
    {"TABLE_SUB_SORT_KEY", SETTING_AT_STARTUP, SETTING_RANGE, 1, 254, 160, nullptr, NUMBER(table_sub_sort_key)},
    {"MENU_MODE", SETTING_AT_STARTUP, SETTING_RANGE, 0, 2, 1, nullptr, NUMBER(menu_mode)},
    {"CURRENT_SKIN", SETTING_DEFERRED, SETTING_TEXT, 0, 0, 0, "", TEXT(current_skin)},
    {"compress_html", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 1, nullptr, NUMBER(compress_html)},
    {"cache_templates", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 1, nullptr, NUMBER(cache_templates)},
    {"debug_templates", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 0, nullptr, NUMBER(debug_templates)},
    {"enable_performance_tests", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 0, nullptr, NUMBER(enable_performance_tests)},
    {"max_txt_file_cache_size", SETTING_DEFERRED, SETTING_UP_TO, 1, 10000, 3000, nullptr, NUMBER(max_txt_file_cache_size)},
    {"dump_in_game_commentary_to_file", SETTING_DEFERRED, SETTING_FLAG, 0, 0, 0, nullptr, NUMBER(dump_in_game_commentary_to_file)},
    {"enable_text_to_speech", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 0, nullptr, NUMBER(enable_text_to_speech)},
    {"add_debug_info_to_in_game_commentary", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 0, nullptr,
     NUMBER(add_debug_info_to_in_game_commentary)},
    {"show_rebuild_skin", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 0, nullptr, NUMBER(show_rebuild_skin)},
    {"use_player_involvement_caches", SETTING_DEFERRED, SETTING_ZERO_OFF, 0, 0, 1, nullptr, NUMBER(use_player_involvement_caches)},
    {"sqldump_include_field_names_in_inserts", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 0, nullptr,
     NUMBER(sqldump_include_field_names_in_inserts)},
    {"sqldump_csv_delimiter", SETTING_DEFERRED, SETTING_DELIMITER, 0, 0, 0, ",", TEXT(sqldump_csv_delimiter)},
    {"sqldump_drop_table", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 0, nullptr, NUMBER(sqldump_drop_table)},
    {"sqldump_create_structure", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 1, nullptr, NUMBER(sqldump_create_structure)},
    {"keep_it", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 1, nullptr, NUMBER(keep_it)},
    {"ftp_timeout_milliseconds", SETTING_DEFERRED, SETTING_AT_LEAST, 1000, 0, 30000, nullptr, NUMBER(ftp_timeout_milliseconds)},
    {"http_timeout_milliseconds", SETTING_DEFERRED, SETTING_AT_LEAST, 1000, 0, 30000, nullptr, NUMBER(http_timeout_milliseconds)},
    {"facegen_detail_level", SETTING_DEFERRED, SETTING_RANGE, 1, 3, 3, nullptr, NUMBER(facegen_detail_level)},
    {"disable_facegen", SETTING_DEFERRED, SETTING_FLAG, 0, 0, 0, nullptr, NUMBER(disable_facegen)},
    {"disable_sound", SETTING_DEFERRED, SETTING_FLAG, 0, 0, 0, nullptr, NUMBER(disable_sound)},
    {"facegen_mode", SETTING_DEFERRED, SETTING_RANGE, 1, 3, 1, nullptr, NUMBER(facegen_mode)},
    {"endian_files_status", SETTING_DEFERRED, SETTING_RANGE, 0, 2, 0, nullptr, NUMBER(endian_files_status)},
    {"facegen_sepia_r", SETTING_DEFERRED, SETTING_RANGE, 1, 255, 206, nullptr, NUMBER(facegen_sepia_r)},
    {"facegen_sepia_g", SETTING_DEFERRED, SETTING_RANGE, 1, 255, 189, nullptr, NUMBER(facegen_sepia_g)},
    {"facegen_sepia_b", SETTING_DEFERRED, SETTING_RANGE, 1, 255, 163, nullptr, NUMBER(facegen_sepia_b)},
    {"gl_perspective_near", SETTING_DEFERRED, SETTING_HUNDREDTHS, 0, 0, 3.0, nullptr, REAL(gl_perspective_near)},
    {"gl_perspective_far", SETTING_DEFERRED, SETTING_HUNDREDTHS, 0, 0, 5.5, nullptr, REAL(gl_perspective_far)},
    {"gl_scale", SETTING_DEFERRED, SETTING_HUNDREDTHS, 0, 0, 0.55, nullptr, REAL(gl_scale)},
    {"facegen_female_faces", SETTING_DEFERRED, SETTING_ONE_ON, 0, 0, 0, nullptr, NUMBER(facegen_female_faces)},
    {"picture_search_mode", SETTING_DEFERRED, SETTING_ZERO_OFF, 0, 0, 1, nullptr, NUMBER(picture_search_mode)},
    {"facegen_angle", SETTING_DEFERRED, SETTING_RANGE, 0, 3, 0, nullptr, NUMBER(facegen_angle)},
    {"facegen_zoom", SETTING_DEFERRED, SETTING_RANGE, 0, 3, 1, nullptr, NUMBER(facegen_zoom)},
    {"handle_team_files_after_import", SETTING_DEFERRED, SETTING_RANGE, 0, 2, 0, nullptr, NUMBER(handle_team_files_after_import)},
    {"help_dialog_mode", SETTING_DEFERRED, SETTING_RANGE, 0, 1, 0, nullptr, NUMBER(help_dialog_mode)},
    {"dat_file_mode", SETTING_DEFERRED, SETTING_RANGE, 1, 2, 2, nullptr, NUMBER(dat_file_mode)},
    {"online_mode", SETTING_DEFERRED, SETTING_RANGE, 0, 2, 2, nullptr, NUMBER(online_mode)},
    {"online_manual_address", SETTING_DEFERRED, SETTING_TEXT, 0, 0, 0, "", TEXT(online_manual_address)},
    {"news_post_facebook_server", SETTING_DEFERRED, SETTING_TEXT, 0, 0, 0, "", TEXT(news_post_facebook_server)},
    {"news_post_twitter_server", SETTING_DEFERRED, SETTING_TEXT, 0, 0, 0, "", TEXT(news_post_twitter_server)},
    {"my_browser_exe", SETTING_DEFERRED, SETTING_TEXT, 0, 0, 0, "", TEXT(my_browser_exe)},
    {"my_browser_cmd", SETTING_DEFERRED, SETTING_TEXT, 0, 0, 0, "", TEXT(my_browser_cmd)},
    {"enable_developer_tools", SETTING_DEFERRED, SETTING_FLAG, 0, 0, 0, nullptr, NUMBER(enable_developer_tools)},
    {"show_debug_dialog", SETTING_DEFERRED, SETTING_FLAG, 0, 0, 0, nullptr, NUMBER(show_debug_dialog)},
};

#undef NUMBER
#undef REAL
#undef TEXT

// write_default_app_config writes these in array order. The size is fixed by
// APP_SETTING_DEFAULT_COUNT, so a new entry needs that constant raised with it: too low a constant
// does not compile, and too high a one leaves rows with null keys that the writer would turn into
// strings. Not every key here has a read rule: "ftp_buffer_size", "ftp_passive_mode" and
// "http_buffer_size" have none, so read_app_setting answers false for them.
const APP_SETTING_DEFAULT DEFAULTS[APP_SETTING_DEFAULT_COUNT] = {
    {"CURRENT_SKIN", "fenwold default"},
    {"show_rebuild_skin", "0"},
    {"FULL_SCREEN", "0"},
    {"HEIGHT_UNIT", "0"},
    {"MENU_MODE", "1"},
    {"WEIGHT_UNIT", "2"},
    {"WINDOW_SIZE", "0"},
    {"add_debug_info_to_in_game_commentary", "0"},
    {"cache_templates", "1"},
    {"compress_html", "1"},
    {"debug_templates", "0"},
    {"trace_mode", "0"},
    {"enable_performance_tests", "0"},
    {"show_debug_dialog", "0"},
    {"use_player_involvement_caches", "1"},
    {"disable_sound", "0"},
    {"enable_text_to_speech", "0"},
    {"disable_facegen", "0"},
    {"facegen_mode", "1"},
    {"endian_files_status", "0"},
    {"picture_search_mode", "1"},
    {"dump_in_game_commentary_to_file", "0"},
    {"facegen_angle", "0"},
    {"facegen_zoom", "1"},
    {"facegen_sepia_r", "206"},
    {"facegen_sepia_g", "189"},
    {"facegen_sepia_b", "163"},
    {"facegen_female_faces", "0"},
    {"handle_team_files_after_import", "0"},
    {"max_txt_file_cache_size", "3000"},
    {"sqldump_create_structure", "1"},
    {"sqldump_csv_delimiter", ","},
    {"sqldump_drop_table", "1"},
    {"sqldump_include_field_names_in_inserts", "0"},
    {"ftp_timeout_milliseconds", "30000"},
    {"ftp_buffer_size", "16384"},
    {"ftp_passive_mode", "1"},
    {"ftp_trace_mode", "0"},
    {"storyline_trace_mode", "0"},
    {"http_timeout_milliseconds", "12000"},
    {"http_buffer_size", "16384"},
    {"help_dialog_mode", "0"},
    {"online_mode", "2"},
    {"dat_file_mode", "2"},
};

// Blank means space and tab here, for the number scan as well as for trimming the delimiter; line
// ends are not trimmed.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The value as a number as CONFIG_FILE::get_int takes it: leading blanks, a sign and digits; false when it
// does not begin with a number.
bool scan_number(const char* text, int32_t& value) {
    while (is_blank(*text)) ++text;
    // strtoll leaves end at the first character it did not use.
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    // Nothing was converted, as with "" or "abc", and value stays untouched. Text after the digits
    // does not matter: "12 px" gives 12.
    if (end == text) return false;
    value = static_cast<int32_t>(number);
    return true;
}

// Reads one key into the field its row points to. The kind of field is settled first: text and
// real rows return early, and only number rows reach the switch. A key that is absent and a value
// that does not parse take the same way, which is the row's missing value for most rules and the
// unchanged field for SETTING_FLAG and SETTING_TRACE.
void read_rule(CONFIG_FILE& file, const APP_SETTING_READ_RULE& rule, APP_SETTINGS& settings) {
    char raw[CONFIG_VALUE_SIZE] = {};
    const bool present = file.get_value(rule.key, raw);
    // Must come before the number code, since rule.number is null in a text row.
    if (rule.text != nullptr) {
        std::string& field = settings.*rule.text;
        std::string value = present ? raw : "";
        if (rule.rule == SETTING_DELIMITER) {
            size_t first = 0;
            size_t last = value.size();
            while (first < last && is_blank(value[first])) ++first;
            while (last > first && is_blank(value[last - 1])) --last;
            // first and last enclose the part to keep, last being one past its end. For "  ;  "
            // they stop at 2 and 3 and leave ";". A value of blanks alone ends with first equal to
            // last, becomes empty and so takes the missing text ",".
            value = value.substr(first, last - first);
            field = value.size() == 1 ? value : rule.missing_text;
        } else {
            // A text of 511 characters is the longest taken; a longer one is dropped for the
            // missing text, not cut, so half a path or address is never used. missing_text must
            // not be null in a text row, as it is assigned to a std::string.
            field = !value.empty() && value.size() < BROWSER_SETTING_LIMIT ? value : rule.missing_text;
        }
        return;
    }
    int32_t value = 0;
    // scan_number runs only for a key that is present, so value is still 0 whenever number is
    // false.
    const bool number = present && scan_number(raw, value);
    if (rule.real != nullptr) {
        // The file holds whole hundredths: "55" gives 0.55 and "550" gives 5.5. A zero counts as
        // missing. A decimal point ends the scan, so "5.5" is read as 5 and gives 0.05.
        settings.*rule.real = number && value != 0 ? value / 100.0 : rule.missing;
        return;
    }
    int32_t& field = settings.*rule.number;
    // The table keeps missing as a double to serve the real rows too; the number rows hold whole
    // values, so nothing is lost here.
    const int32_t missing = static_cast<int32_t>(rule.missing);
    switch (rule.rule) {
        // This rule can switch on but not off. A field that app_startup set from the command line,
        // such as disable_sound, therefore survives a 0 in the file.
        case SETTING_FLAG:
            if (number && value == 1) field = 1;
            break;
        // Unlike SETTING_FLAG, a 0 in the file does clear the field, which is why app_startup sets
        // the trace modes of the command line again after reading.
        case SETTING_TRACE:
            if (number && (value == 0 || value == 1)) field = value;
            break;
        // Odd values lean to off here and to on in the next rule: "2" gives 0 under SETTING_ONE_ON
        // and 1 under SETTING_ZERO_OFF.
        case SETTING_ONE_ON:
            field = number ? (value == 1 ? 1 : 0) : missing;
            break;
        case SETTING_ZERO_OFF:
            field = number ? (value == 0 ? 0 : 1) : missing;
            break;
        // Only the low byte counts: 1 and 257 are on, 256 is off.
        case SETTING_NOT_ZERO:
            field = number ? ((value & 0xFF) != 0 ? 1 : 0) : missing;
            break;
        // An outside value is replaced, not moved to the nearest bound: a "WINDOW_SIZE_UDF_WIDTH"
        // of 900 gives the missing value 1024, not 1000.
        case SETTING_RANGE:
            field = number && value >= rule.low && value <= rule.high ? value : missing;
            break;
        // Here the value is moved to the bound: a timeout of 500 becomes 1000, while a missing key
        // gives 30000. There is no upper limit, and high stays 0 in these rows.
        case SETTING_AT_LEAST:
            field = number ? (value < rule.low ? rule.low : value) : missing;
            break;
        // For the text cache size, 10000 is taken as it is, while 0 and 10001 both give 3000.
        case SETTING_UP_TO:
            field = number && value >= 1 && value <= rule.high ? value : missing;
            break;
        // The text, delimiter and hundredths rules were answered above by the kind of their field.
        default:
            break;
    }
}

// The array is taken by reference so that sizeof gives its full size. Clearing it first and
// copying at most one character less than it holds keeps the text terminated; a longer value is
// cut.
void copy_browser_setting(char (&target)[BROWSER_SETTING_SIZE], const std::string& value) {
    std::memset(target, 0, sizeof target);
    std::strncpy(target, value.c_str(), sizeof target - 1);
}

// Writes one key of the setters; reports a failure with its text.
bool write_setting(const char* key, const char* value, const char* failure) {
    // The setters have changed the memory before they come here, so a failure leaves the new value
    // in force for this run while the file keeps the old one.
    if (app_config_file().set_value(key, value)) return true;
    error_msgbox(failure);
    return false;
}

// The temporary string of std::to_string lives until the call has returned, so its c_str() is
// valid for the write.
bool write_number_setting(const char* key, int32_t value, const char* failure) {
    return write_setting(key, std::to_string(value).c_str(), failure);
}

}  // namespace

// The table is static, so the pointer stays valid for the whole run and must not be freed.
// out_count may be null.
const APP_SETTING_READ_RULE* app_setting_rules(int32_t* out_count) {
    if (out_count != nullptr) *out_count = static_cast<int32_t>(sizeof READ_RULES / sizeof READ_RULES[0]);
    return READ_RULES;
}

// The number of entries is APP_SETTING_DEFAULT_COUNT; there is no end marker.
const APP_SETTING_DEFAULT* app_setting_defaults() { return DEFAULTS; }

// app_startup calls this only when "app.cfg" does not exist in its bound folder. A failed write
// does not stop the loop, so the result tells whether every entry was written, not how far the
// file got.
bool write_default_app_config(const FOLDER& folder) {
    TEXT_FILE* file = TEXT_FILE::open(folder, "app.cfg", TEXT_FILE::MODE_WRITE);
    if (file == nullptr) return false;
    bool written = true;
    for (const APP_SETTING_DEFAULT& entry : DEFAULTS) {
        // The key stands on a line of its own and the value on the next, after a tab:
        // "WINDOW_SIZE", then a tab and "0".
        const std::string line = std::string(entry.key) + "\n\t" + entry.value + "\n";
        // The write stands left of the && so that it runs even after an earlier one failed.
        written = file->write_text(line.c_str()) && written;
    }
    // The object came from open and belongs to this function; it is released on the success and on
    // the failed-write path alike.
    delete file;
    return written;
}

// The start-up calls this twice, first for the keys the window needs and then, behind the logo,
// for the rest. Since only rows of the given time are touched, the second call keeps what the
// first one read or what crash recovery changed.
void read_app_settings(CONFIG_FILE& file, APP_SETTING_TIME time, APP_SETTINGS& settings) {
    for (const APP_SETTING_READ_RULE& rule : READ_RULES)
        if (rule.time == time) read_rule(file, rule, settings);
}

// The deferred start-up uses this to get "CURRENT_SKIN" ahead of the other deferred keys, since
// the skin is loaded before those are read. The key is compared with its case, and an unknown key
// leaves settings as they were.
bool read_app_setting(CONFIG_FILE& file, const char* key, APP_SETTINGS& settings) {
    for (const APP_SETTING_READ_RULE& rule : READ_RULES) {
        if (std::strcmp(rule.key, key) != 0) continue;
        read_rule(file, rule, settings);
        return true;
    }
    return false;
}

// Runs twice per start: once after the window opened, when the deferred fields still hold their
// defaults or command line values, and again after they were read. Each step must therefore bear
// being repeated. The settings are not checked again here; the read rules have limited them
// already.
void apply_app_settings(const APP_SETTINGS& settings) {
    // The narrowing to a byte loses nothing for a value that passed its rule, 0 to 3 for heights
    // and 0 to 2 for weights.
    set_height_unit(static_cast<uint8_t>(settings.height_unit));
    set_weight_unit(static_cast<uint8_t>(settings.weight_unit));
    wm_menu_mode = settings.menu_mode;
    set_max_txt_file_cache_size(settings.max_txt_file_cache_size);
    gs_add_debug_info_to_in_game_commentary = settings.add_debug_info_to_in_game_commentary == 1 ? 1 : 0;
    gs_dump_in_game_commentary = settings.dump_in_game_commentary_to_file != 0 ? 1 : 0;
    gs_dat_file_mode = settings.dat_file_mode;
    gs_facegen_female_faces = settings.facegen_female_faces == 1 ? 1 : 0;
    APP_FRAMEWORK_SETTINGS& framework = app_framework_settings();
    framework.use_player_involvement_caches = settings.use_player_involvement_caches != 0 ? 1 : 0;
    framework.enable_performance_tests = settings.enable_performance_tests == 1 ? 1 : 0;
    // The day driver times its days for the same setting.
    performance_tests_enabled = framework.enable_performance_tests;
    copy_browser_setting(framework.my_browser_exe, settings.my_browser_exe);
    copy_browser_setting(framework.my_browser_cmd, settings.my_browser_cmd);
    // A second record with some of the same switches, kept for the screen frame; a setting used on
    // both sides, such as enable_performance_tests, has to be copied to both.
    APPLICATION_SETTINGS& frame = application_settings();
    frame.enable_performance_tests = static_cast<uint8_t>(settings.enable_performance_tests);
    frame.show_rebuild_skin = static_cast<uint8_t>(settings.show_rebuild_skin);
    frame.online_mode = static_cast<uint8_t>(settings.online_mode);
    frame.keep_it = settings.keep_it == 1 ? 1 : 0;
    // Only switches on: a call with 0 leaves the developer tools as they are.
    if (settings.enable_developer_tools == 1) set_developer_tools_enabled(true);
    set_news_post_servers(settings.news_post_facebook_server.c_str(), settings.news_post_twitter_server.c_str());
}

// Being a local static, it is constructed at its first use, whichever source file asks first.
// app_startup assigns a fresh APP_SETTINGS to it, so a second start in the same process does not
// inherit values.
APP_SETTINGS& current_app_settings() {
    static APP_SETTINGS settings;
    return settings;
}

// One object serves the settings, the installation and the skin loader, so that their writes meet
// in the same cached contents. "$USERPREFS" is resolved at the first call; app_startup then binds
// the file to the program's or the settings folder.
CONFIG_FILE& app_config_file() {
    static CONFIG_FILE file(FOLDER("$USERPREFS"), "app.cfg", true);
    return file;
}

// Changes the memory, then the unit in use, then the file. unit is not checked here and must be 0
// to 3: the read rule would turn another value into 0 at the next start.
bool set_app_height_unit(int32_t unit) {
    APP_SETTINGS& settings = current_app_settings();
    if (unit == settings.height_unit) return true;
    settings.height_unit = unit;
    set_height_unit(static_cast<uint8_t>(unit));
    return write_number_setting("HEIGHT_UNIT", unit,
                                "APP_FRAMEWORK::set_height_unit - unable to write height unit to app.cfg config file");
}

// Same steps as for the height unit. The valid units are 0 to 2, and the read rule answers 2 for
// others.
bool set_app_weight_unit(int32_t unit) {
    APP_SETTINGS& settings = current_app_settings();
    if (unit == settings.weight_unit) return true;
    settings.weight_unit = unit;
    set_weight_unit(static_cast<uint8_t>(unit));
    return write_number_setting("WEIGHT_UNIT", unit,
                                "APP_FRAMEWORK::set_weight_unit - unable to write weight unit to app.cfg config file");
}

// The toolkit reads its own wm_menu_mode, so the new mode is set there as well as in the settings.
// Valid modes are 0 to 2.
bool set_app_menu_mode(int32_t mode) {
    APP_SETTINGS& settings = current_app_settings();
    if (mode == settings.menu_mode) return true;
    settings.menu_mode = mode;
    wm_menu_mode = mode;
    return write_number_setting("MENU_MODE", mode,
                                "APP_FRAMEWORK::set_menu_mode - unable to write menu mode to app.cfg config file");
}

// The delimiter is stored as given, but SETTING_DELIMITER takes just one non-blank character when
// the file is read again. An empty text, which a null pointer also becomes, would come back as
// ",".
bool set_app_field_delimiter(const char* delimiter) {
    APP_SETTINGS& settings = current_app_settings();
    const std::string value = delimiter != nullptr ? delimiter : "";
    if (value == settings.sqldump_csv_delimiter) return true;
    settings.sqldump_csv_delimiter = value;
    return write_setting("sqldump_csv_delimiter", value.c_str(),
                         "APP_FRAMEWORK::set_field_delimiter - unable to write field delimiter to app.cfg config file");
}

namespace {

// A number setting of the preferences kept in the settings of this run only.
bool set_number(int32_t APP_SETTINGS::* field, int32_t value, const char* key, const char* failure) {
    // The caller names the field by a member pointer, and field and key must belong together. A
    // setter with a live copy elsewhere updates that copy itself before it calls this.
    APP_SETTINGS& settings = current_app_settings();
    if (value == settings.*field) return true;
    settings.*field = value;
    return write_number_setting(key, value, failure);
}

}  // namespace

// The read rule accepts 0 to 2 for this key.
bool set_app_handle_team_files_after_import(int32_t value) {
    return set_number(&APP_SETTINGS::handle_team_files_after_import, value, "handle_team_files_after_import",
                      "APP_FRAMEWORK::set_handle_team_files_after_import - unable to write "
                      "handle_team_files_after_import to app.cfg config file");
}

// The running generator gets the angle before the comparison with the stored value, so it is
// brought into line even when the setting does not change. Without a generator the angle is only
// stored, and the next start hands it over.
bool set_app_facegen_angle(int32_t angle) {
    if (myfacegen != nullptr) myfacegen->settings().angle = angle;
    return set_number(&APP_SETTINGS::facegen_angle, angle, "facegen_angle",
                      "APP_FRAMEWORK::set_facegen_angle - unable to write facegen_angle to app.cfg config file");
}

// Works as the angle setter does; the read rule accepts 0 to 3 for both.
bool set_app_facegen_zoom(int32_t zoom) {
    if (myfacegen != nullptr) myfacegen->settings().zoom = zoom;
    return set_number(&APP_SETTINGS::facegen_zoom, zoom, "facegen_zoom",
                      "APP_FRAMEWORK::set_facegen_zoom - unable to write facegen_zoom to app.cfg config file");
}

// The picture options exist with or without a face generator, so no null check is needed here.
bool set_app_search_mode(int32_t mode) {
    person_picture_options().picture_search_mode = mode;
    return set_number(&APP_SETTINGS::picture_search_mode, mode, "picture_search_mode",
                      "APP_FRAMEWORK::set_search_mode - unable to write picture_search_mode to app.cfg config file");
}

// Takes no values: the caller must have put the new size into current_app_settings first. All
// three keys are tried even when one fails, because each write stands left of its &&.
bool save_app_window_size() {
    const APP_SETTINGS& settings = current_app_settings();
    CONFIG_FILE& file = app_config_file();
    bool written = file.set_int_value("WINDOW_SIZE", settings.window_size);
    written = file.set_int_value("WINDOW_SIZE_UDF_WIDTH", settings.window_size_udf_width) && written;
    return file.set_int_value("WINDOW_SIZE_UDF_HEIGHT", settings.window_size_udf_height) && written;
}
