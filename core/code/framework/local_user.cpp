// The local user and the screen frame's settings.
#include "framework/local_user.h"

#include <cstddef>

#include "creation/standard_leagues.h"
#include "database/import_settings.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// The widgets of the live game screen: where each sits and its state (-1: not shown) by default.
struct WIDGET_DEFAULT {
    // A row gives the widget's corner and state; its index in the table below is the widget's
    // index in LOCAL_USER's arrays.
    int16_t x;
    int16_t y;
    int16_t state;
};
// Row i feeds widget_positions[i] and widget_states[i], so the order of the rows matters. Row 1
// puts its widget at (0, 505) with state 0, while row 4 holds (180, 180) and -1, a widget that has
// a place but is not shown.
constexpr WIDGET_DEFAULT LOCAL_USER_WIDGET_DEFAULTS[LOCAL_USER_WIDGETS] = {
    {0, 0, 1},     {0, 505, 0},   {6, 24, 0},    {646, 0, 0},   {180, 180, -1}, {646, 234, 0},
    {646, 406, 0}, {288, 288, -1}, {324, 324, -1}, {360, 360, -1}, {396, 396, -1}, {432, 432, -1}};

// The same code reads and writes, as io carries the direction. The order scout, source, option is
// the stored one: 2 + 1 + 2 = 5 bytes.
bool io_scouting(DATA_IO& io, SCOUTING_CHOICE& choice) {
    io(choice.scout);
    io(choice.source);
    return io(choice.option);
}

// N comes from the array itself, so resizing one of the scouting arrays in LOCAL_USER also changes
// the stored record. The results of the single choices are dropped, and io.ok() answers for the
// whole run.
template <size_t N>
bool io_scouting(DATA_IO& io, SCOUTING_CHOICE (&choices)[N]) {
    for (SCOUTING_CHOICE& choice : choices) io_scouting(io, choice);
    return io.ok();
}

constexpr const char* LOCAL_USER_FILE = "user.dat";

}  // namespace

LOCAL_USER::LOCAL_USER() {
    manager_birth_date.set_date_time(3, 1977, 15, 0, 0, 0);
    manager_last_name = "Smith";
    manager_first_name = "Jim";
    reset_widget_layout();
}

// Touches positions and states alone; widget_option and widget_alignment keep what the user chose.
void LOCAL_USER::reset_widget_layout() {
    for (int32_t i = 0; i < LOCAL_USER_WIDGETS; ++i) {
        widget_positions[i] = {LOCAL_USER_WIDGET_DEFAULTS[i].x, LOCAL_USER_WIDGET_DEFAULTS[i].y};
        widget_states[i] = LOCAL_USER_WIDGET_DEFAULTS[i].state;
    }
}

// Assigning a fresh object also resets the fields kept for the run only, and a field added later
// is covered by its initializer. The object stays where it is, so references from local_user()
// remain valid.
void LOCAL_USER::set_defaults() { *this = LOCAL_USER(); }

// The order of these calls is the file format. Nothing here marks where a field starts, so a field
// moved, resized or removed shifts all that follow it; the spare fields must stay to hold their
// places.
bool LOCAL_USER::serialize(DATA_IO& io) {
    io(view_mode);
    for (ZIRK_STRING& text : spare_texts) io(text);
    io(show_pitcher_info);
    io(spare_flag_2);
    io(spare_short);
    io(spare_int);
    io(spare_flag_3);
    io(active_league_id);
    io(last_world_name);
    io(pitching_lines_option);
    io(auto_play_display);
    io(pbp_delay_mode);
    io(pbp_speed);
    io(pbp_custom_delay);
    io(news_ticker);
    io(spare_flag_4);
    io(list_page_selectors);
    io(live_game_pauses);
    io(always_open_wizard);
    io(show_field_header);
    io(pbp_header);
    io(warmup_rule);
    io(player_page_option);
    io_scouting(io, team_scouting);
    io_scouting(io, team_scouting_b);
    io_scouting(io, team_scouting_c);
    io_scouting(io, team_scouting_d);
    io_scouting(io, team_scouting_e);
    io_scouting(io, trade_scouting);
    io_scouting(io, lineup_scouting);
    io_scouting(io, draft_scouting);
    io_scouting(io, shop_scouting);
    io(pbp_detail);
    io(pbp_box);
    io(manager_birth_date);
    io(manager_nation_id);
    io(manager_last_name);
    io(manager_first_name);
    for (ZIRK_STRING& text : player_list_texts) io(text);
    io(in_game_sound);
    io(spare_flag_5);
    io(game_setup_option);
    io(show_start_dialog);
    io(spare_flag_6);
    io(ball_animation);
    io(hide_scores);
    io(rating_bars);
    for (WIDGET_POSITION& position : widget_positions) {
        io(position.x);
        io(position.y);
    }
    for (int16_t& state : widget_states) io(state);
    io(widget_option);
    io(widget_alignment);
    io(icon_bar);
    io(single_season_replay);
    io(standings_view);
    io(season_timeline);
    io(database_base_year);
    return io.ok();
}

bool LOCAL_USER::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, LOCAL_USER_FILE_VERSION);
    return serialize(io);
}

bool LOCAL_USER::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, LOCAL_USER_FILE_VERSION);
    return serialize(io);
}

LOCAL_USER& local_user() {
    static LOCAL_USER user;
    return user;
}

APPLICATION_SETTINGS& application_settings() {
    static APPLICATION_SETTINGS settings;
    return settings;
}

bool build_standard_league_group(DATABASE& database, STANDARD_LEAGUE_GROUP group) {
    return create_standard_league_group(database, group, application_settings().keep_it != 0);
}

bool read_local_user_file() {
    if (!is_known_folder_path("$MYPREFDATA")) return false;
    FOLDER folder;
    if (!folder.set_path("$MYPREFDATA") || !folder.file_exists(LOCAL_USER_FILE)) return false;
    DATA_FILE* file = folder.open_data_file(LOCAL_USER_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    // Remembered so that the second attempt below starts at the record again and not at the very
    // beginning of the file.
    const int32_t start = file->tell();
    // Field by field as far as the file goes; the fields it lacks keep their values.
    LOCAL_USER read = local_user();
    // ok tells that the fields could be read, whole that nothing was left over as well. A leading
    // version byte shifts the record by one, which can read without failure and still leave a byte
    // behind.
    bool ok = false;
    bool whole = false;
    {
        DATA_IO io(*file, DATA_IO::READING, LOCAL_USER_FILE_VERSION);
        ok = read.serialize(io);
        whole = ok && file->bytes_remaining() == 0;
    }
    if (!whole && file->seek(start, false)) {
        // Earlier releases wrote a version byte 1 before the same record: a file that reads whole so is one.
        LOCAL_USER earlier = local_user();
        // This attempt fills its own copy of the current record, so nothing misread by the first
        // one gets into it.
        uint8_t version = 0;
        if (file->read_byte(version) && version == 1) {
            DATA_IO io(*file, DATA_IO::READING, LOCAL_USER_FILE_VERSION);
            if (earlier.serialize(io) && file->bytes_remaining() == 0) {
                read = earlier;
                ok = true;
            }
        }
    }
    close_data_file(&file);
    // The run-only fields survive this assignment because both copies started from the current
    // record.
    local_user() = read;
    // The season the user last imported is where the next historical import starts.
    if (ok && local_user().database_base_year >= FIRST_HISTORICAL_SEASON)
        gs_import_start_year = local_user().database_base_year;
    return ok;
}

bool write_local_user_file() {
    if (!is_known_folder_path("$MYPREFDATA")) return false;
    FOLDER folder;
    if (!folder.set_path("$MYPREFDATA", true)) return false;
    DATA_FILE* file = folder.open_data_file(LOCAL_USER_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    // The counterpart of the last step in read_local_user_file: the import year goes back into the
    // record just before it is saved. A year below FIRST_HISTORICAL_SEASON leaves the stored one
    // alone.
    if (gs_import_start_year >= FIRST_HISTORICAL_SEASON) local_user().database_base_year = gs_import_start_year;
    DATA_IO io(*file, DATA_IO::WRITING, LOCAL_USER_FILE_VERSION);
    const bool ok = local_user().serialize(io);
    // The close stands first so that it also runs when serialize failed; with ok in front, &&
    // would skip it.
    return close_data_file(&file) && ok;
}
