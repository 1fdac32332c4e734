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
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/import_settings.h"
#include "model/contracts/trade.h"
#include "model/person/person_names.h"
#include "model/staff/coach_world.h"
#include "model/stats/simulation_tallies.h"
#include "model/world/stored_forms.h"
#include "model/world/world_state.h"
#include "mytools/utility_functions.h"
#include "zirk/config_file.h"
#include "zirk/data_device.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class CALENDAR_DATE;
class CITY;
class HUMAN_MANAGER;
class IMAGE;
class LEAGUE;
class NATION;
class PERSON;
class PERSON_NAME;
class PLAYER;
class STORYLINE;
class STORYLINE_ENGINE;
struct STORYLINE_EFFECTS;
class TEAM;
struct TEXT_ARGUMENTS;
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

// One name list of the names database (PERSON_NAME*, not owned). It keeps
// the running weight sums of its entries for the weighted name draws; every
// change of the list through it marks them stale, and a change of an entry's
// weight in place must call weights_changed.
class DATABASE_NAME_LIST : public DATABASE_COLLECTION {
public:
    DATABASE_NAME_LIST() : DATABASE_COLLECTION(1000) {}

    // The list's changes, each marking the running sums stale.
    bool add(void* element) {
        weights_changed();
        return DATABASE_COLLECTION::add(element);
    }
    void* set_at(int32_t index, void* element) {
        weights_changed();
        return DATABASE_COLLECTION::set_at(index, element);
    }
    bool remove_at(int32_t index) {
        weights_changed();
        return DATABASE_COLLECTION::remove_at(index);
    }
    void remove_all() {
        weights_changed();
        DATABASE_COLLECTION::remove_all();
    }
    void clear() {
        weights_changed();
        DATABASE_COLLECTION::clear();
    }
    void weights_changed() { sums_valid_ = false; }

    // The index of the entry that a walk over the list in order picks for
    // the draw r: the first whose running weight sum (64-bit) reaches r
    // while the sum before it lies below r; -1 when none does. A binary
    // search over the running maxima of the sums gives the walk's answer,
    // negative weights included.
    int32_t find_weighted(int64_t r) const;

private:
    mutable std::vector<int64_t> running_max_;
    mutable bool sums_valid_ = false;
};

// League folders of a format below this keep their .dat files without the
// common header: an int32 record count, then the records.
constexpr int32_t FIRST_FORMAT_WITH_HEADERS = 5;

class DATABASE : public DATA_DEVICE_CLIENT, public UTILITY_FUNCTIONS, public PERSON_NAMES, public COACH_WORLD {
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
    // Renames the league's folder (made a safe file name); the folder tree
    // follows at the next create_league_folders.
    void set_league_folder_name(const char* name);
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
    // at slot id - 1 of its collection; null for another kind. A retired
    // player whose record is not loaded yet is first read from "retired.dat".
    PERSON* get_person(int32_t id, int32_t kind);
    // The same without reading a retired player in (his name and ids only).
    PERSON* find_person(int32_t id, int32_t kind) const;
    // The names database: the entry at slot id - 1.
    PERSON_NAME* get_name(int32_t name_id) const;
    // The entry with that text, restricted to a names set unless set_id is
    // -1, searched from the first or (from_end) the last entry: an entry with
    // exactly the text, else one that differs only in case; null when none or
    // for a null text.
    PERSON_NAME* find_name(const char* text, bool from_end = false, int32_t set_id = -1) const;
    // The names database as the records ask it (PERSON_NAMES).
    PERSON_NAME* name_entry(int32_t name_id) const override { return get_name(name_id); }
    PERSON_NAME* find_name_entry(const char* text) const override { return find_name(text); }
    PERSON_NAME* new_name_entry(const char* text, bool first, bool nick) override;

    // --- The world as the coaches ask it (COACH_WORLD; database_coach_world.cpp) ----
    WORLD* coach_world_record() const override;
    const PTRARRAY& coach_world_players() const override;
    PLAYER* coach_world_player(int32_t player_id) override;
    TEAM* coach_world_team(int32_t team_id) const override;
    class COACH* coach_world_coach(int32_t coach_id) const override;
    HUMAN_MANAGER* coach_world_human_manager(int32_t manager_id) const override;
    LEAGUE* coach_world_league(int32_t league_id) override;
    NATION* coach_world_nation(int32_t nation_id) const override;
    CITY* coach_world_city(int32_t city_id, int32_t nation_id) const override;
    int32_t coach_world_team_league_id(int32_t team_id) const override;
    LEAGUE* coach_world_top_league() const override;
    LEAGUE* coach_world_parent_league(int32_t league_id) override;
    const HUMAN_MANAGER* coach_world_current_manager() const override;
    const char* coach_world_player_name(int32_t player_id) const override;
    const char* coach_world_team_name(int32_t team_id) const override;
    const char* coach_world_league_abbreviation(int32_t league_id) override;
    const char* coach_world_nation_name(int32_t nation_id) const override;
    class SCOUTING_REPORT* coach_world_find_scouting_report(int32_t scout_id, int32_t person_id) override;
    void coach_world_add_scouting_report(class SCOUTING_REPORT* report) override;
    void coach_world_set_current_scout(int32_t coach_id) override;
    void coach_world_add_generated_player(NATION& nation) override;

    // --- Names database: entries and random draws (database_names.cpp) ------
    // New entries of set 0 with weight 1, appended to the all-names list (id
    // = the list's new length). A last or first name also joins set 0 of its
    // kind and adds 1 to that set's total; a nick name joins no set. Null
    // for a null text (nothing added) or when memory runs out.
    PERSON_NAME* add_last_name(const char* text);
    PERSON_NAME* add_first_name(const char* text);
    PERSON_NAME* add_nick_name(const char* text);
    // Puts a loaded or re-listed entry into the set list of its kind and adds
    // its weight to the set's total, when it belongs to a set (0-39, not a
    // nick name, not unlisted).
    void join_name_set(PERSON_NAME& entry);
    // Every change of the all-names list or of an entry's kind or flags must
    // be told here: the draws rebuild what they keep of the lists.
    void names_changed() { ++names_generation_; }
    // The default entry "Joe" (first) or "Unknown" (last), found from the
    // front in any set or added; an entry found without text gets "Joe" or
    // "Smith".
    PERSON_NAME* find_or_add_default_name(bool first);
    // Gives the person the default names, first "Joe" and last "Unknown"
    // (found, or added when missing), and their ids.
    void assign_default_person_names(PERSON& person);
    // A first and a last name drawn by weight from the sets (0-39; any other
    // number draws uniformly over every listed name of the kind; so does an
    // empty set). A person left without a first name (id 0 or above
    // 20,000,000) gets a new "Joe" entry, one without a last name a new
    // "Nobody" entry.
    void pick_random_names(int32_t first_name_set, PERSON& person, int32_t last_name_set);
    // An ethnicity 1..5 (1 African, 2 Asian, 3 East Indian, 4 Caucasian, 5
    // Hispanic) drawn from the per-mille shares of the names set's first
    // ethnicity row, or with set -1 of the nation's shares; 4 when there is
    // no such row or nation, or when the shares add up to less than the draw.
    int32_t pick_random_ethnicity(int32_t name_set, int32_t nation_id) const;
    // A nick name drawn uniformly among the listed nick names; null when
    // there are 10 or fewer.
    PERSON_NAME* pick_random_nick_name() const;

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
    // A nation other than the home nation, drawn by the nations' random-pick
    // weights as they stand (quality_total): x = 1..total of the other
    // nations' weights, the first other nation whose range (S, S + weight]
    // holds x. With a total of 0 the last other nation; 0 when the world has
    // no other nation.
    int32_t pick_foreign_nation(int32_t home_nation_id) const;
    // The nation's city with that id; null when either does not exist.
    CITY* find_city(int32_t city_id, int32_t nation_id) const;
    // Id of the nation's first city whose name is exactly the text; 0 for a
    // null or empty text or when the nation or the city does not exist.
    int32_t get_city_id(const char* name, int32_t nation_id) const;
    // The same; with create set, a city of that name the nation lacks is added to it first (no population,
    // region or position), with the id after the highest city id of the world.
    int32_t get_city_id(const char* name, int32_t nation_id, bool create);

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
    HUMAN_MANAGER* selected_human_manager = nullptr;  // the row chosen in "Select Manager" until he is made current
    DATA_FILE* retired_players_file = nullptr;  // retired.dat, open while loaded
    // Where write_players_files put each retired player in the new retired.dat,
    // until finish_retired_players_save.
    struct RETIRED_PLACE {
        PLAYER* player = nullptr;
        int32_t position = 0;
        int32_t length = 0;
        uint8_t game_records = 0;  // the record holds game lines or plate appearances
        uint8_t copied = 0;        // his old record's bytes, copied
    };
    std::vector<RETIRED_PLACE> retired_places_written;
    // retired_record_has_stats_in_league's answers by place in the players list (not stored): each holds
    // the record's place in retired.dat and the file's number (retired_file_number, one more for each
    // file a save writes or a load opens) it was read from.
    struct RETIRED_LEAGUE_ANSWER {
        uint32_t file_number = 0;
        int32_t position = 0;
        static constexpr int32_t MOST_LEAGUE_ID = (1 << 30) - 1;  // an answer of a league beyond is not kept
        int32_t league_id : 31 = 0;
        uint32_t played : 1 = 0;
    };
    static_assert(sizeof(RETIRED_LEAGUE_ANSWER) == 12);
    std::vector<RETIRED_LEAGUE_ANSWER> retired_league_answers;
    uint32_t retired_file_number = 1;
    void forget_retired_league_answers() {
        retired_league_answers = std::vector<RETIRED_LEAGUE_ANSWER>();
        ++retired_file_number;
    }
    // What the day's end works on besides the active list, so that it never walks every player the world
    // ever had (ids; not stored): the deleted players who are not retired (their values follow the averages
    // as the active players' do) and the players off the active list who still have a club or a roster
    // picture. day_end_walks_every_player: the next day's end walks the players list whole and makes these
    // anew.
    std::vector<int32_t> deleted_players_kept;
    std::vector<int32_t> inactive_players_on_teams;
    // The active list as the last day's end left it, and the players added since (ids): those of them off
    // the list at the next day's end are the day's retired and deleted players.
    std::vector<int32_t> active_ids_at_day_end;
    std::vector<int32_t> players_added_since_day_end;
    // What add_player's walk for the newest deleted slot last found: no player in the slots [from, to) was
    // deleted, while person_deletions() reads deletions. A load begins it again.
    struct NO_DELETED_SLOTS {
        int32_t from = 0;
        int32_t to = 0;
        uint64_t deletions = 0;
    };
    NO_DELETED_SLOTS no_deleted_slots;
    bool day_end_walks_every_player = true;
    // Scratch of the roster pictures (not stored): for each player id the clubs' active and secondary lists
    // hold, the club holding him (its index in teams plus one; ROSTER_SLOT_SHARED where more than one club's
    // list holds him), the ids marked, so that the marks are cleared without a walk of every id, and which
    // clubs head an organisation.
    static constexpr int32_t ROSTER_SLOT_SHARED = -1;
    struct ROSTER_SLOT_MARKS {
        std::vector<int32_t> active;
        std::vector<int32_t> secondary;
        std::vector<int32_t> marked;
        std::vector<uint8_t> heads;
    };
    ROSTER_SLOT_MARKS roster_slot_marks;
    // The stored forms retired.dat is read under (its header's player version).
    STORED_FORMS retired_file_forms = current_stored_forms();
    FOLDER statistics_folder;  // $MYCUSTDATA/stats or $MYAPPDATA/stats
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
    // The league folder's format: the world.dat version last read (its
    // header's), or written. Below FIRST_FORMAT_WITH_HEADERS the .dat files
    // have no header.
    int32_t format_version = WORLD_RECORD_VERSION;
    // Set by load_database when the world it loaded is the last good save of "auto-save", restored in
    // place of the league folder's own files (after an interrupted save or a failed read).
    uint8_t restored_on_load = 0;
    // The folder the last save_db_incident_files copied the league's files into ("" before one).
    std::string last_incident_folder;

    // --- Loading and saving (database_load.cpp, database_save.cpp) ------------
    // (loading and saving)
    // Turns the league folder into the loaded world: the folder tree, db.cfg,
    // the restore after an interrupted save (auto-save mode), the world file
    // check (check_world: world.dat must exist and carry this generation),
    // every file, then the start values the pages need. A failed read offers
    // the incident copy and the restore from "auto-save". True only when the
    // world that stays loaded was read completely.
    bool load_database(bool check_world);
    // Reads every file in the load order into a new WORLD; an error box names
    // the first failure. True when every file was read.
    bool load_database_files();
    // Copies every .dat file of "auto-save" back into the league folder; true
    // when every one was restored (and is on the disk).
    bool restore_from_auto_save_folder();
    // Copies the .dat files of the league folder and of "auto-save" into
    // "incident_<date time>/dat" and ".../auto-save"; true when all were copied.
    bool save_db_incident_files();
    // Writes the loaded world into the league folder (a transaction through
    // "auto-save" in the auto-save mode), then the text logs and the
    // saved-games list; frees the world afterwards with close_after. True
    // when every .dat file was written.
    bool save_database(bool close_after);
    // The sixteen .dat files with the transaction and its roll-back.
    bool save_critical_database_files();

    // --- Players and retired players (database_players.cpp) ------------------
    // (players collection)
    // The players list holds every player (active, retired, deleted), the
    // player with id i + 1 at index i; a deleted player keeps his slot. A
    // retired player's details stay in retired.dat until get_player or
    // load_retired_player pages them in.

    // Frees the players, reads players.dat, then the retired players of
    // retired.dat (in summary form; the file stays open for page-ins; a
    // missing retired.dat is no error), sorts by id and fills the id gaps.
    // False when players.dat cannot be opened or is empty (logged), or a
    // header, a count or a record is bad.
    bool load_players();
    // Writes players.dat and retired.dat from the save lists (split first
    // when both are empty). A retired player whose details are not in memory
    // is paged in from the old retired.dat as he is written and released
    // again at once, so that the save never holds every retired player's
    // details; one whose record there is what that page-in and write would
    // give again (see carries_stored_record) is written as those bytes. The old file stays open for that (its name in the league
    // folder is removed before the new file is written, which a transaction
    // has done already) and stays the one the retired players' places point
    // into until finish_retired_players_save: a save that fails later loses
    // nothing. False on any failure.
    bool write_players_files();
    // After a save that succeeded as a whole: every retired player written
    // takes his place in the new retired.dat, his details released to it,
    // and the old file is closed (the new one opens at the next page-in).
    // With saved false the places are dropped: the retired players keep the
    // old file, whose content the roll-back of a transaction restores.
    void finish_retired_players_save(bool saved);
    // Whether a retired player's record in the old retired.dat is written again as it lies: an earlier save
    // of this session wrote it as it paged him in (a record read from a file, so it reads back to itself;
    // a record written from memory may not), or a page-in of all of him read it and his lists were let go
    // of while a write of him gave those very bytes (PLAYER::note_record_as_read_from_file), his details
    // have been on disk only since (neither paged in nor put away: nothing of them changed), the file holds the current stored forms and byte order, and
    // the record holds no game lines or plate appearances, which a page-in drops once their season has
    // turned. So the first save after a load writes field by field every retired player not proved so. (His age, which
    // the new year's coach pass moves in memory and a page-in keeps, is written anew into the copy.)
    bool carries_stored_record(const PLAYER& player) const;
    // write_players_files, then finish_retired_players_save with its answer;
    // the save lists are emptied. False on any failure.
    bool save_players();
    // Fills the save lists: retired players to the retired list, every other
    // player, deleted ones included, to the players list. True.
    bool split_players_for_save();
    void clear_player_save_lists();
    // The active list as a load builds it: every player who is neither retired nor deleted, in id order
    // (the day's passes go through it by position), each without a remembered best position (a loaded
    // player has none).
    void rebuild_active_players();
    // Each league's waiver wire as a load builds it: the players on waivers with days left, team by team.
    void rebuild_waiver_lists();
    // The day's end of the world as a load would take it: every retired player's lists in memory put away
    // as their stored bytes (PLAYER::put_away_lists) and his summed totals let go of (a load makes none),
    // the active list as rebuild_active_players makes it, settle_contract_offers, rebuild_waiver_lists,
    // the roster pictures as rebuild_roster_pictures makes them, the finished stories let go, and, on a day
    // any league's averages were computed again, every player's values computed from them, as the load
    // computes them (retired players apart: a save writes them as their file holds them). The day driver
    // ends each day so: a world saved between two days goes on after its load as the world never saved.
    // It works on the players the day could have changed so, not on every player the world ever had: the
    // active list, those who left it today, the retired players who took something into memory
    // (retired_players_holding_parts), the deleted players and those off the list who still have a club;
    // its first run after a load walks every player once.
    void settle_day_end();
    // The next day's end walks every player once, as after a load: for the changes to the players list
    // that pass the active list by (players appended to it directly, a new load).
    void walk_all_players_at_day_end() { day_end_walks_every_player = true; }
    // Not stored: the value-list stamps of the leagues when the day last ended (settle_day_end) or the
    // players were loaded, and the leagues' stamps now.
    uint64_t settled_average_stamps = 0;
    uint64_t average_stamps() const;
    // Inserts default placeholder players for the ids missing from the
    // sorted players list, so that index i holds id i + 1.
    void fill_player_id_gaps();
    // Deletes every player; empties the players, active and save lists.
    void free_players();
    // Takes ownership of the player and numbers him: the highest deleted
    // slot is reused (the old player, his face, queued history lines and
    // history file go, and every list that held the old player forgets
    // him), else he is appended. Joins the active list unless retired or
    // deleted. Null is ignored.
    void add_player(PLAYER* player);
    // Marks the player deleted (his slot stays), drops his history, his face
    // and his place in every list that holds players without owning them
    // (forget_player). Null is ignored.
    void delete_player(PLAYER* player);
    // Takes the player out of every list that holds players without owning
    // them: the active, selected and save lists, each human manager's
    // shortlist, and each league's waiver and free-agent lists and draft
    // pools. A deleted player's slot may be given to a new player, and a
    // list that still held the old one would point at a deleted record.
    void forget_player(const PLAYER* player);
    // A free-agent copy of the player's person, ratings and career facts under
    // a new id, or null.
    PLAYER* clone_player(PLAYER* player);
    // Reads a retired player's details from retired.dat at his position;
    // nothing without a position. A position beyond the file's end is
    // forgotten; a failed read keeps him not loaded.
    void load_retired_player(PLAYER* player);
    // The same; with noted false (a page-in that goes again at once) nothing of what he read is noted as
    // the file holds it (PLAYER::note_lists_as_read_from_file, note_record_as_read_from_file).
    void page_in_retired_player(PLAYER* player, bool noted);
    // Reads the record of a retired player holding no lists in memory (none paged in, none put away) into
    // `read` when it holds his lists as they are: lists let go of as the file holds them, or a record the
    // next save copies (a page-in would note nothing new of him). He is left as he is, so that a question of
    // his lists alone is answered without paging him in and letting him go again. False otherwise.
    bool read_retired_record_aside(const PLAYER& player, PLAYER& read);
    // Whether a retired player whose record read aside can answer (read_retired_record_aside) has
    // statistics in the league, in `played`; false when it cannot answer. The answer is kept by the
    // record's place in the file, whose bytes stay until the next save, and the save takes it on to the
    // new place of a record it copies: a retiree's record is read for it once, not every time he is asked.
    bool retired_record_has_stats_in_league(const PLAYER& player, int32_t league_id, bool& played);
    // Whether the player has statistics in the league (PLAYER::has_stats_in_league). A retired one's record
    // on file answers when it holds his lists as they are (retired_record_has_stats_in_league); otherwise his
    // lists paged in for the question go again at once, so that asking it of many former players does not
    // hold all their careers.
    bool player_has_stats_in_league(PLAYER& player, int32_t league_id);
    // Opens retired.dat for the page-ins when it is not open yet; false without it.
    bool open_retired_players_file();
    // The player with the 1-based id, paged in when retired; null out of range.
    PLAYER* get_player(int32_t player_id);
    // The first player (not deleted) whose historical id is exactly the text
    // (an unset text matches only players without one); null when none.
    PLAYER* find_player_by_historical_id(const ZIRK_STRING& historical_id) const;
    // The not deleted player with the highest id whose full name (without
    // nickname) is exactly the text; null when none.
    PLAYER* find_player_by_name(const ZIRK_STRING& name) const;

    // --- Teams, coaches, human managers, offers, trades (database_people.cpp) --
    // (people collections)
    // Each load frees its collection first and reads its file from the league
    // folder; each save writes it. A missing offers.dat or trades.dat loads
    // as an empty collection; a missing human_managers.dat, or one without
    // records, gives one default manager. Ids are slot + 1.
    bool load_teams();
    bool save_teams();
    void free_teams();
    // Appends the team (teams never reuse a slot) and numbers it; outside the
    // setup database it is marked as added later.
    void add_team(TEAM* team);
    // The id of the team with exactly that name and nickname (the last one);
    // 0 for a null or empty text, or with an error box when none.
    int32_t get_team_id(const char* name, const char* nickname);
    // Finders on exact texts; null for a null or empty text.
    TEAM* find_team_by_abbreviation(const char* text) const;
    TEAM* find_team_by_nickname(const char* text) const;
    TEAM* find_team_by_historical_id(const char* text, int32_t league_id, bool include_inactive) const;
    TEAM* find_team_by_year_abbreviation(int32_t year, const char* text, int32_t league_id,
                                         bool include_inactive) const;
    TEAM* find_team_by_franchise_id(const char* text, int32_t league_id, bool include_inactive) const;
    bool load_coaches();
    bool save_coaches();
    void free_coaches();
    // Lowest deleted slot reused; the coach's and his face's id set.
    void add_coach(class COACH* coach);
    class COACH* get_coach(int32_t coach_id) const;
    bool load_human_managers();
    bool save_human_managers();
    // Also forgets the current manager.
    void free_human_managers();
    // Lowest deleted slot reused; becomes current when none is.
    void add_human_manager(HUMAN_MANAGER* manager);
    HUMAN_MANAGER* get_human_manager(int32_t manager_id) const;
    // The program-wide current league, team and scout from the current manager.
    void update_current_manager_globals();
    // The manager logs in: he becomes the current manager, his session starts afresh
    // (HUMAN_MANAGER::reset_session_state) and the program-wide current league, team and scout follow him.
    // Null: no one is current.
    void log_in_manager(HUMAN_MANAGER* manager);
    bool load_contract_offers();
    // The offers as a load leaves them: an unanswered offer older than 60 days is void, and each player's
    // list holds, in the collection's order, his offers of the last 60 days that are not void (one that
    // starts now only while he is a free agent). First, an offer that has ended though no list of his holds
    // it becomes void, its slot free for the next offer: one to a player who retired, was deleted or is
    // gone, and a free agent's offer to a player who is a free agent no more.
    void settle_contract_offers();
    bool save_contract_offers();
    void free_contract_offers();
    // Stores a copy of the offer in the lowest void slot (whose object takes
    // its fields, so no player's list can keep a dangling reference) or
    // appended; the stored offer, numbered, or null when memory ran out.
    class CONTRACT_OFFER* add_contract_offer(const class CONTRACT_OFFER& offer);
    class CONTRACT_OFFER* get_contract_offer(int32_t offer_id) const;
    bool load_trades();
    bool save_trades();
    void free_trades();
    // Lowest closed slot whose computer-offer flag is clear reused, else appended.
    void add_trade(class TRADE* trade);
    class TRADE* get_trade(int32_t trade_id) const;
    // The trade being drafted by team a for team b, made when none; null for b 0.
    class TRADE* get_open_trade(int32_t team_a, int32_t team_b);
    bool is_player_tradeable(int32_t player_id);
    bool is_player_offered_to_team(int32_t player_id, int32_t team_id) const;
    bool is_player_in_computer_offer(int32_t player_id, int32_t team_id) const;
    // Every trade's computer-offer flag is cleared but those of the proposals the clubs still remember
    // (trade_proposal_memory.h).
    void clear_computer_offer_flags();
    // Closes every other open trade that holds one of the trade's players.
    void close_overlapping_trades(const class TRADE& trade);
    // The trades the computer's six offer steps made or proposed, one
    // counter per step (not stored).
    int32_t computer_trade_counts[COMPUTER_TRADE_STEPS] = {};
    // The players the retirement passes retired (not stored): [0] in a league's season-end pass, [1] in the
    // pass without a league; a hidden retiree removed from the game takes one off [1].
    int32_t retirement_counts[2] = {};
    // The staff members fired since the last developer report of a top league (not stored): [0] by parent
    // teams, [1] by affiliates.
    int32_t staff_firing_counts[2] = {};
    // What the games of this session simulated, counted as it happened (not stored).
    SIMULATION_TALLIES simulation_tallies;
    // Set at construction: a team whose logo file is missing may have one
    // looked for or made while the teams load.
    uint8_t create_missing_logos = 1;
    // The program-wide current scout: the coach id whose reports the user
    // sees, -1 the scouting association.
    static inline int32_t current_scout_id = -1;
    // Set while a world is created, an import runs or the draft works in
    // bulk, cleared when a day is simulated: no team writes transaction
    // texts meanwhile. Not stored.
    uint8_t text_logs_suspended = 0;
    // Set while a new world, a roster import or the inaugural draft builds
    // the rosters, cleared when the next day is simulated: the computer's
    // roster routines write no 40-man texts and designate nobody meanwhile.
    // Not stored.
    uint8_t initial_setup = 0;
    // Set while fictional players and staff are made for the world's
    // leagues (generate_fictional_teams, fill_league_with_fictional_players).
    // Not stored.
    uint8_t filling_with_fictional_players = 0;

    // --- Parks, weather, injuries, scouting sets (database_places.cpp) --------
    // (places collections)
    // Parks and weather follow the collection pattern; a missing weather.dat
    // takes the weather text database (see weather_text_loader) instead.
    bool load_parks();
    bool save_parks();
    void free_parks();
    // Lowest deleted slot reused; the park id set.
    void add_park(class PARK* park);
    class PARK* get_park(int32_t park_id) const;
    bool load_weather();
    bool save_weather();
    void free_weather();
    // Lowest deleted slot reused; the weather id set.
    void add_weather(class WEATHER* weather);
    // Reads the weather text database into the weather list (adding through
    // add_weather) for a league without weather.dat; null: none is read.
    // A database, when made, sets the world text database's loader unless
    // another one was installed.
    static inline bool (*weather_text_loader)(DATABASE& database) = nullptr;
    // The injury catalogue: injuries.txt of the league folder, else of
    // "$MYCUSTDATA/database"; false when neither can be read.
    bool load_injuries();
    // Replaces the catalogue by injuries.txt of the folder; false when it
    // cannot be opened (the catalogue is then unchanged).
    bool read_injuries_file(const FOLDER& folder);
    void free_injuries();
    // The first injury named exactly so; null for a null or empty text.
    class INJURY* find_injury_by_name(const char* text) const;
    class INJURY* get_injury(int32_t injury_id) const;
    // A weighted random injury of type 1..5 whose lengths cover length (or,
    // with special, one flagged special); null when none qualifies.
    class INJURY* pick_random_injury(int32_t type, int32_t length, bool special) const;
    // Appends the entries of "$MYCUSTDATA/database/off_field_injuries.txt";
    // false without that folder or when the file cannot be opened.
    bool load_off_field_injuries();
    // Deletes every off-field entry and empties the list.
    void free_off_field_injuries();
    // A random entry of the current season (restricted ones only when
    // allowed); null when none.
    struct OFF_FIELD_INJURY* pick_random_off_field_injury(bool allow_restricted) const;
    bool load_scouting_sets();
    bool save_scouting_sets();
    // Deletes every set with its reports.
    void free_scouting_sets();
    // Files a new report (taking ownership) in its scout's organisation, or in
    // the scout's own set (a deleted set recycled, else a new one).
    void add_scouting_report(class SCOUTING_REPORT* report);
    // The scout's report on the person; null when none (or for a scout id
    // that is neither -1 nor a coach with a team).
    class SCOUTING_REPORT* find_scouting_report(int32_t scout_id, int32_t person_id);
    // The scouting association's reports by person while an ASSOCIATION_REPORTS_INDEXED lives (not
    // stored); null otherwise.
    std::unordered_map<int32_t, class SCOUTING_REPORT*>* association_reports_index = nullptr;
    // The association's reports of retired players go out of memory at the day's end
    // (put_away_association_reports): those of the players who retired that day, those filed or taken back
    // that day (the sets' places, {set, place}: not stored) and, while association_reports_walk_all is set
    // (the sets read or made anew), every one.
    std::vector<std::pair<int32_t, int32_t>> association_reports_in_memory;
    bool association_reports_walk_all = true;
    void put_away_association_reports(const std::vector<int32_t>& retired_today);

    // --- Messages (database_messages.cpp) ------------------------------------
    // (messages)
    // Ids are slot + 1; a deleted message or inbox entry keeps its slot until
    // a new one takes it. Posts a new message (owned by the game database
    // afterwards, deleted when there is none): stores it, gives an inbox entry
    // to every human manager it is addressed to or whose news subscription
    // it concerns (each entry carries the posting flag), and raises the
    // current manager's alert for a direct message. False when a record
    // could not be stored.
    static bool add_message(class MAIL_MESSAGE* message, bool posting_flag);
    // The same, answering the stored message, or null when it could not be
    // stored (it is deleted then, so the caller must not touch it again).
    static class MAIL_MESSAGE* post_message(class MAIL_MESSAGE* message, bool posting_flag);
    // Normalises the texts (encoded line breaks; the subject one line),
    // marks the text file pending and puts the message into the first
    // deleted slot (freeing the old one) or at the end, with its id.
    bool store_message(MAIL_MESSAGE* message);
    // Null for an id outside the list (the deleted flag is not tested).
    MAIL_MESSAGE* get_message(int32_t message_id) const;
    // Puts the entry into the first deleted slot or at the end, with its id.
    bool add_message_recipient(class MESSAGE_RECIPIENT* recipient);
    // The first live entry of that message and manager, or null.
    MESSAGE_RECIPIENT* find_message_recipient(int32_t message_id, int32_t manager_id) const;
    // The lists below empty the target first, take live messages that pass
    // the filter code (2011 unread only, 2012 category 1, 2013 category 0,
    // 2014..2020 categories 2..8, any other code everything) and end sorted
    // newest first (date, then id). The manager's inbox (manager 0: the
    // current one) needs a current manager; without one the list is untouched.
    void list_manager_messages(int32_t filter_code, PTRARRAY& list, bool unread_only, int32_t manager_id);
    void list_player_messages(int32_t filter_code, PTRARRAY& list, int32_t player_id) const;
    void list_team_messages(int32_t filter_code, PTRARRAY& list, int32_t team_id) const;
    // Messages whose first or second league is the id.
    void list_league_messages(int32_t filter_code, PTRARRAY& list, int32_t league_id) const;
    // Deletes the messages older than the world's keeping option allows (3
    // all kept, 2 this year and nine before, else this year and last) and
    // their inbox entries.
    void purge_old_messages();
    // Deletes every message and inbox entry.
    void free_messages();
    // messages.dat of the league folder and the text files of the bodies in
    // its "messages" folder. Loading frees the lists first; a missing file
    // is no mail; an empty file, a bad header or count, an unreadable
    // record or no "messages" folder fail. Saving fills empty slots with
    // empty records and writes the pending text files.
    static bool load_messages(DATABASE& database);
    static bool save_messages(DATABASE& database);

    // --- World, nations, templates (database_world.cpp) -----------------------
    // (world files)
    // world.dat of the league folder: the common header ("world.dat", the
    // database format version, one record) and the WORLD record, which
    // carries the database's ongoing stories. A file without header (layout
    // below 10) begins with the record. Loading logs its failures under
    // "load_world"; a world is created when there is none. Saving sets the
    // database format version to 32.
    bool load_world();
    bool save_world();
    // nations2.dat: the nations' ethnic shares, six int32 per nation in
    // world order behind the header (a plain count in old worlds). A missing
    // file reads nations.txt instead; more records than nations fail.
    bool load_nations2();
    bool save_nations2();
    // World templates: "$MYCUSTDATA/world_templates/<name>.wtp", the name
    // made a safe file name. Saving never overwrites a template; loading
    // (the full file name) merges its world, teams, players, coaches, parks,
    // weather, names and scouting sets into this database under new ids (a
    // template that does not read in full merges nothing).
    bool save_world_template(const ZIRK_STRING& name);
    bool load_world_template(const ZIRK_STRING& name);
    // The lowest league id of 100 or more that no league of the world uses.
    static int32_t get_free_league_id(const WORLD& world);
    // Copies the world's player, game and computer-manager settings (the
    // development and aging speeds, the money factor and the options after them).
    static void copy_world_settings(WORLD& target, const WORLD& source);

    // --- Storylines (database_storylines.cpp) --------------------------------
    // (storylines)
    // The engine runs only while storylines_enabled is set. Subjects are
    // TEXT_ARGUMENTS blocks (model/news/text_arguments.h) whose slot 0 holds
    // the league; the engine is the news layer's, which the database reaches
    // through news_services alone.
    static class STORYLINE_ENGINE* create_storyline_engine(DATABASE* database);
    static void destroy_storyline_engine(class STORYLINE_ENGINE* engine);
    // Created with the database (none while the news layer has installed no
    // services), told the database and the participant callback.
    std::unique_ptr<class STORYLINE_ENGINE, void (*)(class STORYLINE_ENGINE*)> storyline_engine{
        create_storyline_engine(this), &destroy_storyline_engine};
    // Starts a storyline of the league for the trigger (0 the daily random
    // start) with up to two subjects (kind 16: none), then applies and posts
    // its first article. False when storylines are disabled, there is no
    // engine or none started.
    static bool start_storyline(const struct STORYLINE_SUBJECT& first, DATABASE* database, int32_t trigger,
                                LEAGUE* league, const struct STORYLINE_SUBJECT& second);
    // The engine's participant selector (user data: the database): every
    // slot but the league's emptied, then each data object of the storyline
    // (STORYLINE_DATA_OBJECT*) chosen from the world (a random candidate
    // meeting its conditions) and written, in type order, into the first
    // empty slots. False without a database, when the first slot holds no
    // league or a role has no candidate.
    static bool choose_storyline_participants(void* database, const PTRARRAY& data_objects,
                                              struct TEXT_ARGUMENTS& subjects);
    // The day's running stories: every article due on the world's date is
    // written, its effects applied and its message posted; the number written.
    static int32_t proceed_ongoing_stories(DATABASE& database);
    // The current article's effects on its first person when he is a player
    // (unless he is retired or exempt).
    void apply_storyline_effects();
    // Posts the current article as news when it has a headline and a body.
    void post_storyline_message();
    // Condition lists (STORYLINE_CONDITION*): all must hold, an empty list
    // holds, a list for a missing object fails. Codes a check does not know hold.
    bool check_player_conditions(PLAYER* player, const PTRARRAY& conditions);        // 18..60
    bool check_coach_conditions(class COACH* coach, const PTRARRAY& conditions);     // 61..68, 75..78, 18..23
    bool check_person_conditions(const PTRARRAY& conditions, const PERSON* person);  // 18..23
    bool check_team_conditions(TEAM* team, const PTRARRAY& conditions);              // 69..74
    bool check_league_conditions(const PTRARRAY& conditions, LEAGUE* league);        // 1..17
    // storylines.dat of the league folder (format version 6). Loading frees
    // the definitions; a file of version 5 or older is deleted; without any
    // definition read the XML files of "$MYCUSTDATA/storylines" are imported;
    // the definitions are then shuffled. Saving writes the definitions not
    // disabled.
    static bool load_storylines(DATABASE& database);
    static bool save_storylines(DATABASE& database);
    // ongoingstories.dat of older worlds (read only); a missing file is none.
    static bool load_ongoing_stories(DATABASE& database);
    // Turns every ongoing story's slot ids into their objects; an id naming
    // nothing empties its slot. False for a missing story entry.
    static bool link_ongoing_stories(DATABASE& database);
    // Starts every definition whose name equals the filter (null: all) in the
    // top league; the number started. With proceed, the ongoing stories are
    // run to their end before and after each.
    static int32_t test_storylines(DATABASE& database, bool proceed, const char* name_filter);
    // The number of unfinished ongoing stories (each traced).
    int32_t list_ongoing_stories();
    // Produces every due article from the world's date on, a day at a time,
    // until no unfinished story remains (or a year has passed); the number produced.
    static int32_t proceed_all_to_end(DATABASE& database);
    // What the storylines' effects ask of the layers above the database (the program installs both; a
    // database alone runs without them).
    struct STORYLINE_SERVICES {
        // The suspension letter, when his club is flagged for letters; null: none.
        void (*send_suspension_letter)(PLAYER& player);
        // The talent raise (raise) or drop of an article's talent_increase or
        // talent_decrease; null: none.
        void (*change_talent)(DATABASE& database, PLAYER& player, bool raise);
    };
    static STORYLINE_SERVICES storyline_services;

    // The last article the storyline engine wrote: its first person (a
    // PERSON), team and league, its effects and its texts (null: none).
    struct STORYLINE_ARTICLE_OUTPUT {
        void* first_person = nullptr;
        TEAM* first_team = nullptr;
        LEAGUE* first_league = nullptr;
        const struct STORYLINE_EFFECTS* effects = nullptr;
        const ZIRK_STRING* subject = nullptr;
        const ZIRK_STRING* text = nullptr;
    };
    // What the database asks of the news layer: the storyline engine (made
    // with the database, emptied with its world, running the storylines the
    // database starts) and the texts every world reads afresh on load. The
    // news layer installs them (install_news_services); left null, a
    // database has no storyline engine and reads no texts.
    struct NEWS_SERVICES {
        class STORYLINE_ENGINE* (*create_storyline_engine)(DATABASE& database);
        void (*destroy_storyline_engine)(class STORYLINE_ENGINE* engine);
        // The definitions and the ongoing stories (STORYLINE*, ONGOING_STORY*), owned by the engine.
        PTRARRAY& (*storylines)(class STORYLINE_ENGINE& engine);
        PTRARRAY& (*ongoing_stories)(class STORYLINE_ENGINE& engine);
        void (*free_storylines)(class STORYLINE_ENGINE& engine);
        void (*free_ongoing_stories)(class STORYLINE_ENGINE& engine);
        // Imports the XML storylines of the folder; the number of files imported.
        int32_t (*import_storyline_folder)(class STORYLINE_ENGINE& engine, const FOLDER& folder);
        // The storyline the next start takes regardless of its occasion (null: none).
        void (*force_storyline)(class STORYLINE_ENGINE& engine, class STORYLINE* storyline);
        bool (*start_storyline)(class STORYLINE_ENGINE& engine, int32_t event, const CALENDAR_DATE& date,
                                const struct TEXT_ARGUMENTS& subjects);
        bool (*advance_ongoing_story)(class STORYLINE_ENGINE& engine, const CALENDAR_DATE& date);
        STORYLINE_ARTICLE_OUTPUT (*last_article)(const class STORYLINE_ENGINE& engine);
        // Reads the world's texts afresh (its own, else the default ones);
        // false when none could be read (the program has then been ended).
        bool (*load_world_texts)(DATABASE& database);
    };
    static NEWS_SERVICES news_services;
    // What the layers above keep in memory for the world's folders and write before the world is saved and
    // when it is let go (the day's game logs); the game model's wiring installs it, null: nothing.
    static void (*write_kept_files)(const DATABASE& database);
    // What the user's side of the program keeps for the loaded world and does when it is loaded, saved and
    // let go: the recent pages, bookmarks and starting page (kept in the world's "page_links" folder) read
    // back, written and forgotten, the report templates and the in-program browser's style sheets emptied,
    // and the pictures of the report pages' panels and shadows read from the world's report images. The
    // application installs them (install_world_page_services, pages/world_page_services.h); left
    // null, a database loads and saves its files alone. They act for the program's current world
    // (gs_game_database) only.
    struct WORLD_PAGE_SERVICES {
        void (*load_page_links)();   // the starting page forgotten, the recent pages and bookmarks read back
        void (*save_page_links)();   // both files written
        void (*clear_page_links)();  // both lists emptied
        void (*clear_caches)();  // the report templates (read again when kept), the browser's style sheets
        void (*load_images)(const FOLDER& images);  // the panel and shadow pictures that the folder holds
    };
    static WORLD_PAGE_SERVICES world_page_services;

    // --- Faces, freeing, consistency check (database_faces.cpp) --------------
    // (faces and consistency)
    // faces.dat holds the faces of players, coaches and human managers; it is
    // read after those collections. A missing file, or one of length 0
    // (logged), leaves the persons without stored faces and answers true.
    // Each face goes to the person of its kind and id (kind 2 falls back to
    // the coaches); faces of nobody are dropped. False for a bad count or
    // header and for a record that fails to read (the faces attached before
    // it stay).
    bool load_faces();
    // Writes the faces of every player, coach and human manager (in that
    // order, each face's kind set from its list); faces of nobody (negative
    // person id) are not stored. False on any failure.
    bool save_faces();
    // One face of save_faces: pass 1 counts it, pass 2 writes it; a face of
    // nobody is skipped (true). False when the write failed.
    static bool save_face_record(class PERSON_FACE* face, int32_t pass, DATA_DEVICE& device,
                                 int32_t& counter);
    // Deletes every person's face.
    void free_faces();
    // Frees everything a load filled: faces, players, the other collections,
    // names, messages, the world; closes the retired players file and clears
    // the loaded flag and the league cache.
    void free_database();
    // The repair pass run after loading and before saving: sub-league
    // indexes, players held by two teams, dead and duplicate roster entries,
    // the teams' league ids and, for the current world, missing All-Star
    // teams made and the nations' pools kept to hidden players (refilled
    // when they hold fewer than ten).
    void check_consistency();
    // Its step for players held by two teams (neither All-Star nor inactive):
    // of a pair, a human team keeps him against a computer team, else the
    // later team in the teams list; the other loses him from its lists.
    void resolve_players_on_two_teams();

private:
    // The league folder name is not empty.
    bool has_league_folder_name() const;
    // One folder of the tree, made afresh; false when it cannot be allocated.
    bool build_folder(LEAGUE_FOLDER which, const FOLDER& parent, const char* path);
    void place_report_assets();

    ZIRK_STRING league_folder_name_;
    std::unique_ptr<FOLDER> folders_[LEAGUE_FOLDER_COUNT];

    // The listed names of every set by kind and the listed nick names, for
    // the uniform draws; rebuilt when the names changed (names_changed).
    struct NAME_DRAW_LISTS {
        uint64_t generation = ~0ull;
        int32_t count = -1;
        std::vector<PERSON_NAME*> first_names;
        std::vector<PERSON_NAME*> last_names;
        std::vector<PERSON_NAME*> nick_names;
    };
    const NAME_DRAW_LISTS& name_draw_lists() const;
    uint64_t names_generation_ = 0;
    mutable NAME_DRAW_LISTS name_draw_lists_;
};

// --- Program-wide database values ----------------------------------------------

// The loaded world's database and the one the new-game flow builds.
extern DATABASE* gs_game_database;
// Makes the records resolve their ids in gs_game_database (model/world/record_lookups.h)
// and write their text logs through its write cache (model/world/text_log_services.h).
// Every database does this when it is created.
void install_game_database_lookups();
// Makes the players reach the injury tables, reports, offers and the current
// manager of gs_game_database (model/player/player_services.h); done with
// the lookups, unless fuller services (install_game_model_services) are
// installed already.
void install_game_database_player_services();
// Makes the leagues' seasons add their new teams to gs_game_database
// (model/league/league_season_services.h); done with the lookups.
void install_game_database_season_services();
extern DATABASE* gs_setup_database;
// A money text typed in a money entry field back into the world's base currency: its first "$" and every
// "," removed, the rest read as a decimal number (a "." is the decimal point; "-$500" and "$-500" are both
// -500; text without a number reads as 0) and divided by the database's currency factor (1 without a world
// or with a factor that is not above 0). 0 for a null or empty text.
double parse_money_amount(const char* text, const DATABASE& database);
// Save modes: every save a transaction through the auto-save folder, or direct.
constexpr int32_t DAT_FILE_MODE_DIRECT = 1;
constexpr int32_t DAT_FILE_MODE_AUTO_SAVE = 2;
extern int32_t gs_dat_file_mode;
// The team the user's pages start from (the league: model/world/world_state.h).
extern int32_t gs_current_team_id;

// While it lives, the database finds the scouting association's report on a person through an index made of
// its reports (those filed or taken back meanwhile join it, one put away leaves it), not by walking every
// report: for the yearly passes that ask it of every player. Nothing else may take a report out of the sets
// meanwhile.
class ASSOCIATION_REPORTS_INDEXED {
public:
    explicit ASSOCIATION_REPORTS_INDEXED(DATABASE& database);
    ~ASSOCIATION_REPORTS_INDEXED();
    ASSOCIATION_REPORTS_INDEXED(const ASSOCIATION_REPORTS_INDEXED&) = delete;
    ASSOCIATION_REPORTS_INDEXED& operator=(const ASSOCIATION_REPORTS_INDEXED&) = delete;

private:
    DATABASE& database_;
    std::unordered_map<int32_t, class SCOUTING_REPORT*> index_;
    bool installed_ = false;
};
