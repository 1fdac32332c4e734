// The local user of this machine, in memory: who is signed in, which league and team are active and the
// display choices the bars and pages read; and the "app.cfg" switches of the screen frame.
#pragma once

#include <cstdint>

struct LOCAL_USER {
    int32_t signed_in_manager = -1;  // index of the signed-in manager, -1 none
    int32_t active_league_id = 0;
    int32_t active_team_id = 0;
    int32_t team_page_tab = 1;
    int32_t league_report = 0;
    int32_t team_report = 0;
    int32_t league_stats_selection[2] = {0, 0};
    int32_t draft_league_id = 0;
    uint8_t auto_play_display = 1;  // simulations run on the simulation page
    uint8_t hide_scores = 0;
    uint8_t opened_from_team_page = 0;
    int16_t icon_bar = 0;  // 0 shows the lower bar, anything else hides it

    bool is_signed_in() const { return signed_in_manager >= 0; }
};
LOCAL_USER& local_user();
// "user.dat" in the preferences folder: a missing or short file leaves the defaults of what it lacks.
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
