// DATABASE: the object that owns a loaded world, its league folder tree, and the program-wide database
// values.
//
// Records refer to each other by 1-based ids resolved through the database
// (id = slot + 1 in each collection). Two databases exist side by side: the
// game database (the loaded world) and the setup database (the world being
// built by the new-game flow, named "default.lg").
//
// A league named "Test" lives in the folder "Test.LG" (or "Test.lg") of
// "$SAVEDGAMES"; the tree below it:
//
//   <league>                      the data files
//   <league>/import_export, temp, ballcaps, jerseys, settings, replays, messages
//   <league>/news/html            the report folder, alias "$HTML", with
//       players, teams, coaches, leagues, box_scores, game_logs, reports,
//       temp, history, images, images/hof, images/bb_cards, scripts
//   <league>/news/txt/leagues, teams, players   the text logs
//   $MYCUSTDATA/photos            shared by all worlds
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config_file.h"
#include "data_device.h"
#include "data_file.h"
#include "database/import_settings.h"
#include "folder.h"
#include "mytools/utility_functions.h"
#include "ptrarray.h"
#include "zirk_string.h"

class HUMAN_MANAGER;
class LEAGUE;
class WORLD;

// The folders of a league's tree, in the order they are created.
enum LEAGUE_FOLDER : int32_t {
    LEAGUE_FOLDER_ROOT = 0,  // <league>
    LEAGUE_FOLDER_IMPORT_EXPORT,
    LEAGUE_FOLDER_TEMP,
    LEAGUE_FOLDER_BALLCAPS,
    LEAGUE_FOLDER_JERSEYS,
    LEAGUE_FOLDER_SETTINGS,
    LEAGUE_FOLDER_HTML,  // <league>/news/html
    LEAGUE_FOLDER_HTML_PLAYERS,
    LEAGUE_FOLDER_HTML_TEAMS,
    LEAGUE_FOLDER_HTML_COACHES,
    LEAGUE_FOLDER_HTML_LEAGUES,
    LEAGUE_FOLDER_HTML_BOX_SCORES,
    LEAGUE_FOLDER_REPLAYS,
    LEAGUE_FOLDER_HTML_GAME_LOGS,
    LEAGUE_FOLDER_HTML_REPORTS,
    LEAGUE_FOLDER_HTML_TEMP,
    LEAGUE_FOLDER_HTML_HISTORY,
    LEAGUE_FOLDER_TXT_LEAGUES,  // <league>/news/txt/leagues
    LEAGUE_FOLDER_TXT_TEAMS,
    LEAGUE_FOLDER_TXT_PLAYERS,
    LEAGUE_FOLDER_MESSAGES,
    LEAGUE_FOLDER_HTML_IMAGES,
    LEAGUE_FOLDER_HTML_IMAGES_HOF,
    LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS,
    LEAGUE_FOLDER_HTML_SCRIPTS,
    LEAGUE_FOLDER_PHOTOS,  // $MYCUSTDATA/photos
    LEAGUE_FOLDER_COUNT
};

// Number of name sets of the names database.
constexpr int32_t DATABASE_NAME_SETS = 40;
// Size of the lookup cache of leagues by id.
constexpr int32_t DATABASE_LEAGUE_CACHE_SIZE = 200;

// A collection with its grow step (default growth: 10).
class DATABASE_COLLECTION : public PTRARRAY {
public:
    DATABASE_COLLECTION() : PTRARRAY(0, 0) {}
    explicit DATABASE_COLLECTION(int32_t grow_step) : PTRARRAY(grow_step, grow_step) {}
};

// One name list of the names database.
class DATABASE_NAME_LIST : public DATABASE_COLLECTION {
public:
    DATABASE_NAME_LIST() : DATABASE_COLLECTION(1000) {}
};

class DATABASE : public DATA_DEVICE_CLIENT, public UTILITY_FUNCTIONS {
public:
    // An empty database without a world. A name ending in ".lg" (any case)
    // gives the league name without it; the league folder name is the name
    // made a safe file name. Null: no league (loading and saving refuse).
    // The statistics folder is looked up through the program's folder
    // aliases ("$MYCUSTDATA", else "$MYAPPDATA"), which must be defined.
    explicit DATABASE(const char* name);
    ~DATABASE() override;
    DATABASE(const DATABASE&) = delete;
    DATABASE& operator=(const DATABASE&) = delete;

    // The database is never stored as one object: both answer false.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // --- The league folder ---------------------------------------------------
    // Rebuilds the league's folder objects and creates the tree on disk
    // (missing folders only), defines "$HTML" as the report folder, and
    // places the report assets: each copied when missing, or always while
    // the assets refresh flag is set. False when the league folder cannot be
    // had (no league name, "$SAVEDGAMES" unusable, a folder object cannot be
    // allocated) or "$HTML" does not resolve for a report folder; a folder
    // that cannot be created keeps no folder object.
    bool create_league_folders();
    // The folder object of the tree, or null before create_league_folders
    // (or when that folder could not be created).
    FOLDER* get_folder(LEAGUE_FOLDER which) const;
    FOLDER* get_league_folder() const { return get_folder(LEAGUE_FOLDER_ROOT); }
    FOLDER* get_images_folder() const { return get_folder(LEAGUE_FOLDER_HTML_IMAGES); }
    // Points folder at the existing league folder without creating anything;
    // false when there is none.
    bool find_league_folder(FOLDER& folder) const;

    // --- Names -------------------------------------------------------------
    // The game's name: the league name (without ".lg").
    const ZIRK_STRING& get_game_name() const { return league_name; }
    // Sets the game's name (null: empty).
    void set_game_name(const char* name);
    // The name of the league's folder under "$SAVEDGAMES" (a safe file name).
    void copy_league_folder_name(ZIRK_STRING& out) const;
    const ZIRK_STRING& get_league_folder_name() const { return league_folder_name_; }
    // The one-line description of the saved game: the top league's name,
    // then with a world ", " and the game date (month/day/year).
    void make_saved_game_description(ZIRK_STRING& out) const;

    // --- Leagues -------------------------------------------------------------
    // Among the leagues that are not deleted and of level 1, the one with the
    // highest average overall rating (a later one wins a tie; a negative
    // rating never wins); when none qualifies, the same over all leagues
    // that are not deleted. Null without a world or such a league.
    LEAGUE* get_top_league() const;

    // --- Collections (ids are slot + 1) --------------------------------------
    DATABASE_COLLECTION active_players{1000};
    DATABASE_COLLECTION players{1000};
    DATABASE_COLLECTION teams{1000};
    DATABASE_COLLECTION coaches{1000};
    DATABASE_COLLECTION names{1000};
    DATABASE_COLLECTION ethnicities;
    DATABASE_NAME_LIST first_name_lists[DATABASE_NAME_SETS];
    DATABASE_NAME_LIST last_name_lists[DATABASE_NAME_SETS];
    DATABASE_COLLECTION human_managers{32};
    DATABASE_COLLECTION parks{1000};
    DATABASE_COLLECTION messages{1000};
    DATABASE_COLLECTION message_recipients{1000};
    DATABASE_COLLECTION scouting_sets{1000};
    DATABASE_COLLECTION contract_offers{1000};
    DATABASE_COLLECTION trades{1000};
    DATABASE_COLLECTION injuries{512};
    DATABASE_COLLECTION off_field_injuries;
    DATABASE_COLLECTION weather;
    DATABASE_COLLECTION statistics_records{1000};
    DATABASE_COLLECTION selected_players;
    int32_t first_name_totals[DATABASE_NAME_SETS] = {};
    int32_t last_name_totals[DATABASE_NAME_SETS] = {};
    // Players split for saving: the non-retired and the retired (not owning).
    DATABASE_COLLECTION players_to_save;
    DATABASE_COLLECTION retired_players_to_save;

    // --- The world and its settings ------------------------------------------
    WORLD* world = nullptr;  // owned; null until loaded or created
    HUMAN_MANAGER* current_human_manager = nullptr;
    DATA_FILE* retired_players_file = nullptr;  // retired.dat, open while loaded
    FOLDER statistics_folder;                   // $MYCUSTDATA/stats or $MYAPPDATA/stats
    LEAGUE* league_cache[DATABASE_LEAGUE_CACHE_SIZE] = {};
    IMPORT_SETTINGS import_settings;
    // The picture sizes of logos, in pixels: 110, 90, 60, 50, 40, 25.
    std::vector<int32_t> logo_sizes;
    uint8_t cards_enabled = 1;
    uint8_t storylines_enabled = 1;
    // Names of the league's almanac folders (ZIRK_STRING*, owned).
    DATABASE_COLLECTION almanac_list;
    CONFIG_FILE* league_settings = nullptr;  // db.cfg; owned, null until loaded
    // The game's name (without ".lg").
    ZIRK_STRING league_name;
    // Set: create_league_folders copies the report assets over existing ones.
    uint8_t assets_refresh = 0;
    // Set once a world is loaded or created; saving refuses while clear.
    uint8_t loaded = 0;
    // Platform code of the last data-file header read.
    int16_t platform_code = 0;

private:
    // The league folder name is not empty.
    bool has_league_folder_name() const;
    // One folder of the tree, made afresh; false when it cannot be allocated.
    bool build_folder(LEAGUE_FOLDER which, const FOLDER& parent, const char* path);
    void place_report_assets();

    ZIRK_STRING league_folder_name_;
    std::unique_ptr<FOLDER> folders_[LEAGUE_FOLDER_COUNT];
};

// --- Program-wide database values ----------------------------------------------

// The loaded world's database and the one the new-game flow builds.
extern DATABASE* gs_game_database;
extern DATABASE* gs_setup_database;
// Set by the world readers on meeting an old format; read and cleared by loading.
extern uint8_t gs_upgrade_flag;
// Save modes: every save a transaction through the auto-save folder, or direct.
constexpr int32_t DAT_FILE_MODE_DIRECT = 1;
constexpr int32_t DAT_FILE_MODE_AUTO_SAVE = 2;
extern int32_t gs_dat_file_mode;
// The league and team the user's pages start from.
extern int32_t gs_current_league_id;
extern int32_t gs_current_team_id;
// Format version of the world.dat last read.
extern int32_t gs_database_format_version;
