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

class CITY;
class HUMAN_MANAGER;
class IMAGE;
class LEAGUE;
class NATION;
class PERSON;
class PERSON_NAME;
class PLAYER;
class TEAM;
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

    // --- Record lookups (database_lookups.cpp) --------------------------------
    // Records refer to each other by 1-based ids; a lookup gives null, 0 or
    // its default text when no record has the id. The text getters return
    // the next of three static strings of their own (a result stays valid
    // until the same getter has been called three more times). The person
    // collections (players, coaches, human managers) hold each record through
    // its PERSON base.

    // The league with that id (deleted ones too); null for a negative id, no
    // world or no such league. Ids below 200 are cached once found.
    LEAGUE* get_league(int32_t league_id);
    // Empties the cache of leagues by id (after leagues left the world).
    void clear_league_cache();
    // The league's parent league when it names one (null when that one is
    // missing), else the league itself; null when no league has the id.
    LEAGUE* get_parent_league(int32_t league_id);
    // The league's season year; else the top league's; else the current
    // league's; else the world's current year (0 without a world).
    int32_t get_league_season_year(int32_t league_id);
    // The league's level; 0 when no league has the id.
    int32_t get_league_level(int32_t league_id);
    // The team at slot id - 1 of the teams.
    TEAM* get_team(int32_t team_id) const;
    // The team's league id; 0 when no team has the id.
    int32_t get_team_league_id(int32_t team_id) const;
    // The person of a kind (PERSON_TYPE: 0 player, 1 coach, 2 human manager)
    // at slot id - 1 of its collection; null for another kind.
    PERSON* get_person(int32_t id, int32_t kind) const;
    // The names database: the entry at slot id - 1.
    PERSON_NAME* get_name(int32_t name_id) const;
    // The entry with that text, restricted to a names set unless set_id is
    // -1, searched from the first or (from_end) the last entry: an entry with
    // exactly the text, else one that differs only in case; null when none or
    // for a null text.
    PERSON_NAME* find_name(const char* text, bool from_end = false, int32_t set_id = -1) const;

    // Texts; default " " unless noted.
    const ZIRK_STRING& get_league_name(int32_t league_id);
    const ZIRK_STRING& get_league_abbreviation(int32_t league_id);
    // With the flag and a nickname: name, a blank and the nickname.
    const ZIRK_STRING& get_team_name(int32_t team_id, bool with_nickname = false) const;
    // Name, a blank and the nickname when there is one (the team may be null).
    static const ZIRK_STRING& get_team_full_name(const TEAM* team);
    // The nickname, or the name when the team has none.
    const ZIRK_STRING& get_team_nickname(int32_t team_id) const;
    // Default "-", also when the abbreviation is unset.
    const ZIRK_STRING& get_team_abbreviation(int32_t team_id) const;
    const ZIRK_STRING& get_team_abbreviation_in_year(int32_t team_id, int32_t season_year) const;
    // The player's full name (with the nickname when asked).
    const ZIRK_STRING& get_player_name(int32_t player_id, bool with_nickname = false) const;
    // The first nation of the id's name.
    const ZIRK_STRING& get_nation_name(int32_t nation_id) const;
    // The last nation of the id's name, abbreviation, nationality word;
    // default empty.
    const ZIRK_STRING& find_nation_name(int32_t nation_id) const;
    const ZIRK_STRING& get_nation_abbreviation(int32_t nation_id) const;
    const ZIRK_STRING& get_nation_nationality(int32_t nation_id) const;

    // Nations and cities.
    // The first nation with the id; null when none or no world.
    NATION* find_nation(int32_t nation_id) const;
    // The nation with the id in the setup database's world, by binary search
    // over its nations (which must be in ascending id order).
    static NATION* find_setup_nation(int32_t nation_id);
    // Id of the first nation whose name is exactly the text (case counts); 0
    // for a null or empty text or when none.
    int32_t get_nation_id(const char* name) const;
    // The nation's flag; for an unknown id the first nation's; null without
    // nations.
    IMAGE* get_nation_flag(int32_t nation_id) const;
    // Empties the list, then adds every nation of the continent in world order.
    void list_nations_of_continent(PTRARRAY& list, int32_t continent_id) const;
    // A nation id drawn by the nations' weights, never the excluded one
    // unless nothing else can be had; 0 without nations.
    int32_t pick_random_nation(int32_t excluded_nation_id) const;
    // The nation's city with that id; null when either does not exist.
    CITY* find_city(int32_t city_id, int32_t nation_id) const;
    // Id of the nation's first city whose name is exactly the text; 0 for a
    // null or empty text or when the nation or the city does not exist.
    int32_t get_city_id(const char* name, int32_t nation_id) const;

    // Money texts in the world's currency: "$1,234", "$-1,234"; with cents
    // "$1,234.50". "#ERROR" when the number would be longer than 100
    // characters.
    const ZIRK_STRING& get_money_string(int32_t amount) const;
    const ZIRK_STRING& get_money_string_cents(double amount) const;

    // The players selected for the action menus (null players are ignored).
    void clear_selected_players();
    void select_player(PLAYER* player);
    void select_players(const PTRARRAY& list);
    void deselect_player(PLAYER* player);
    bool is_player_selected(const PLAYER* player) const;

    // Copies "styles.css" and the report images from "$MYCUSTDATA/templates"
    // into the league's report folders again, over the old ones; nothing
    // before create_league_folders.
    void refresh_report_assets();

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
