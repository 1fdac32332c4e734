// The local user of this machine, kept in "user.dat": who is signed in, which league and team are active and the
// display choices the bars and pages read; and the "app.cfg" switches of the screen frame.
#pragma once

#include <cstdint>
#include <string>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;

// One "Ratings Scouted by: " choice of a player table (5 bytes stored).
struct SCOUTING_CHOICE {
    int16_t scout = 0;
    uint8_t source = 0;
    int16_t option = 0;
};

// Where a widget of the live game screen sits.
struct WIDGET_POSITION {
    int16_t x = 0;
    int16_t y = 0;
};

constexpr int32_t LOCAL_USER_WIDGETS = 12;
constexpr int32_t LOCAL_USER_TEAM_SCOUTING = 100;

// The person using the program on this machine, independent of any saved world: kept in "user.dat"
// across runs (the fields from view_mode to database_base_year, in that order), with a few remembered
// views that pages hand to each other during a run.
struct LOCAL_USER : public DATA_DEVICE_CLIENT {
    LOCAL_USER();

    // --- Stored, in file order -------------------------------------------------------------------
    // The signed-in manager's index, -1 none. Signed out, the bars build no recent-page, bookmark or program
    // menus, count no mail and open no bookmarks with F2 to F10.
    int32_t view_mode = 1;
    ZIRK_STRING spare_texts[3];
    uint8_t show_pitcher_info = 0;  // the live game's one panel when only one fits: 1 the pitcher's, 0 the batter's
    uint8_t spare_flag_2 = 0;
    int16_t spare_short = 0;
    int32_t spare_int = 0;
    uint8_t spare_flag_3 = 0;
    int32_t active_league_id = 1;
    ZIRK_STRING last_world_name;
    uint8_t pitching_lines_option = 0;
    uint8_t auto_play_display = 1;  // 1: simulations run on the simulation page; 0: a simple dialog
    int32_t pbp_delay_mode = 1;     // 0 per line, 1 per character
    int32_t pbp_speed = 2;          // 0 very fast .. 4 very slow, 5 custom
    int32_t pbp_custom_delay = 30;  // milliseconds
    uint8_t news_ticker = 1;
    uint8_t spare_flag_4 = 1;
    uint8_t list_page_selectors = 0;  // player and coach lists: 0 scroll bars, 1 page selectors
    uint8_t live_game_pauses = 1;
    uint8_t always_open_wizard = 1;  // "Always open wizard when creating a new game"
    uint8_t show_field_header = 1;
    uint8_t pbp_header = 1;
    uint8_t warmup_rule = 1;
    uint8_t player_page_option = 0;
    SCOUTING_CHOICE team_scouting[LOCAL_USER_TEAM_SCOUTING];
    SCOUTING_CHOICE team_scouting_b[4];
    SCOUTING_CHOICE team_scouting_c[2];
    SCOUTING_CHOICE team_scouting_d[2];
    SCOUTING_CHOICE team_scouting_e[4];
    SCOUTING_CHOICE trade_scouting[2];
    SCOUTING_CHOICE lineup_scouting;
    SCOUTING_CHOICE draft_scouting;
    SCOUTING_CHOICE shop_scouting;
    uint8_t pbp_detail = 0;  // 0 full detail, 1 short
    uint8_t pbp_box = 0;     // 0 normal, 1 play-by-play detail
    CALENDAR_DATE manager_birth_date;  // offered to a new human manager
    int32_t manager_nation_id = 206;
    ZIRK_STRING manager_last_name;
    ZIRK_STRING manager_first_name;
    ZIRK_STRING player_list_texts[4];
    uint8_t in_game_sound = 1;
    uint8_t spare_flag_5 = 1;
    uint8_t game_setup_option = 1;
    uint8_t show_start_dialog = 1;
    uint8_t spare_flag_6 = 1;
    uint8_t ball_animation = 1;
    uint8_t hide_scores = 0;
    uint8_t rating_bars = 1;  // 1 bars, 0 numbers only
    WIDGET_POSITION widget_positions[LOCAL_USER_WIDGETS];
    int16_t widget_states[LOCAL_USER_WIDGETS] = {};  // -1: not shown
    uint8_t widget_option = 1;
    int16_t widget_alignment = 1;
    int16_t icon_bar = 0;  // 0 shows the lower bar, anything else hides it
    uint8_t single_season_replay = 0;  // game kind of the new-game wizard: 1 replay, 0 career
    int16_t standings_view = 0;
    uint8_t season_timeline = 1;
    int32_t database_base_year = 1977;  // the season of the user's last historical import, where the next one starts

    // --- Kept for the run only -------------------------------------------------------------------
    int32_t active_team_id = 0;
    int32_t team_page_tab = 1;
    int32_t league_report = 0;
    int32_t team_report = 0;
    int32_t league_stats_selection[2] = {0, 0};
    int32_t draft_league_id = 0;
    uint8_t opened_from_team_page = 0;

    bool is_signed_in() const { return view_mode >= 0; }
    // Every field to its default.
    void set_defaults();
    // The live game screen's built-in widget places and states; the field's alignment stays.
    void reset_widget_layout();

    // The stored fields; reading stops at the first that fails, the rest keep what they held.
    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // --- Remembered views of the global commands (run only) --------------------------------------
    int32_t player_page_view = 0;   // the player page's view; a player link opens the first
    int32_t league_news_view = 0;   // the league news page's view a message link asks for
    std::string last_html_folder;   // the folder and file of the html page a browser showed last
    std::string last_html_file;

    // --- League statistics, spring training and voting views (run only) -------------------------
    int32_t qualify_type = 0;         // sortable statistics: 0 all, 1 batting, 2 pitching qualifiers
    uint8_t rookies_only = 0;
    int32_t leader_scope = 0;         // -1 the whole league, 0 or 1 a sub-league
    int32_t team_pitching_split = 0;  // 0 all pitchers, 1 starters, 2 bullpen
    int32_t leader_players = 0;       // the players choice of the leader tabs, 0 to 3
    int32_t leader_position = 0;      // 0 all positions, else a position number
    int32_t vote_sub_league = -1;     // the voting page's sub-league, -1 none chosen yet

    // --- The live game screen (run only) --------------------------------------------------------------
    uint8_t simulate_world_in_background = 1;  // the day's other games run beside the live one
    uint8_t one_pitch_mode_default = 1;        // a new game's orders hold for the whole plate appearance
    int32_t last_game_mode = 0;                // the screen mode of the game screen built last
    int32_t shown_scout_id = 0;                // -1 the scouting association, 0 not chosen
    uint8_t show_player_photos = 1;            // the players' photos on the field's cards
    uint8_t replay_active = 0;                 // a replay is shown in the game area

    // --- League transactions page (run only) ---------------------------------------------------
    int32_t transactions_tab = 1;        // the tab the page showed last; drops and the action menu read it
    int32_t trade_league_id = 0;         // the league whose clubs the trade screen offers as partners
    int16_t trade_list_kinds[2] = {1, 1};  // the list choice of each side's organisation list
    int32_t shop_player_id = 0;          // the player whose offers shop_offer_ids hold
    int32_t shop_offer_ids[150] = {};    // offered player ids, 0 ends the list
};
LOCAL_USER& local_user();
// The record's layout as DATA_IO reads and writes it. "user.dat" carries no version of its own: after the
// byte-order byte the record follows at once.
constexpr uint8_t LOCAL_USER_FILE_VERSION = 1;
// "user.dat" in the preferences folder ("$MYPREFDATA"): a missing file leaves the record as it is; a file is
// read field by field as far as it goes, the fields it lacks keeping their values. A profile an earlier
// release saved (a version byte 1 before the same record) reads whole. True when the whole record was read
// (or written).
bool read_local_user_file();
bool write_local_user_file();

// The switches of "app.cfg" that the screen frame and the pages read.
struct APPLICATION_SETTINGS {
    uint8_t enable_performance_tests = 0;
    uint8_t show_rebuild_skin = 0;
    uint8_t online_mode = 0;
    // "keep_it": 1 (or no key) keeps the standard leagues' club nicknames; any other value gives their
    // clubs random nicknames once the group is built.
    uint8_t keep_it = 1;
};
APPLICATION_SETTINGS& application_settings();

class DATABASE;
enum STANDARD_LEAGUE_GROUP : int32_t;

// Builds a standard league group into the database as the new game and the league creation wizard build
// it: the clubs keep their nicknames unless the settings' "keep_it" says otherwise. False when a league
// could not be built.
bool build_standard_league_group(DATABASE& database, STANDARD_LEAGUE_GROUP group);
