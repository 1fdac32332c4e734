// DATABASE: construction, destruction, the league folder tree with its report assets, and the top league.
#include "database/database.h"

#include <new>

#include "database/names_database.h"
#include "database/world_text_database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "mytools/file_utilities.h"
#include "mytools/report_assets.h"
#include "zirk/zirk_string.h"

// Builds and looks up a league's folders on disk, and sets up and tears down the database that
// owns them. The constructor derives a league name and a folder name from one text; the folder
// name then decides where the tree is built under the saved games. Creating the tree fills one
// slot per folder, parents first, and the report assets are copied into those slots' folders
// afterwards. A slot stays empty until the tree is created or when its folder could not be
// reached, so lookups can give null. The destructor saves a loaded world before it frees the rest.
DATABASE* gs_game_database = nullptr;
DATABASE* gs_setup_database = nullptr;
int32_t gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
// Ids are 1-based, so 0 names no team.
int32_t gs_current_team_id = 0;

namespace {

// The text ends in ".lg" in any case and has more than those three characters.
bool has_league_suffix(const ZIRK_STRING& name) {
    // For "Test.lg" the length is 7 and the tail from index 4 to the end is compared. A bare ".lg"
    // fails the length test, which also keeps the end index the constructor computes from going
    // below 0.
    const int32_t length = name.get_length();
    return length > 3 && name.sub_string(length - 3, -1).compare_text(".lg", true) == 0;
}

// Copies the file from source to target when forced or missing in the target.
void copy_when_needed(const FOLDER& source, const FOLDER& target, const char* name, bool force) {
    // Without force an existing target file wins, so a file changed in the league folder survives.
    // With force it is replaced, but only when the source has the file: a missing source leaves
    // the target as it is.
    if (!force && target.file_exists(name)) return;
    if (!source.file_exists(name)) return;
    source.copy_file_to(name, target, name);
}

// A folder of the custom data ("$MYCUSTDATA/<name>"), optionally created;
// false when it does not exist.
bool custom_data_folder(FOLDER& folder, const char* name, bool create) {
    // Only the named folder is subject to the create flag. When the alias itself cannot be set,
    // the answer is false even with create.
    return folder.set_path("$MYCUSTDATA") && folder.enter_folder(name, create);
}

}  // namespace

DATABASE::DATABASE(const char* name) {
    ZIRK_STRING given(name != nullptr ? name : "");
    league_folder_name_ = given;
    make_valid_file_name(league_folder_name_, false);
    // The end index of sub_string is inclusive: "Test.lg" has length 7, so characters 0 to 3 give
    // "Test". The folder name above is made from the whole text and keeps its suffix.
    league_name = has_league_suffix(given) ? given.sub_string(0, given.get_length() - 4) : given;

    import_settings.set_defaults();
    // A league without weather.dat reads the world's weather text file.
    if (weather_text_loader == nullptr) weather_text_loader = load_weather_txt;
    // The list owns its strings, so clearing it in the destructor frees them through this
    // function.
    almanac_list.set_element_destructor(delete_zirk_string);

    // The user's customisable data (its "stats" when there is one), never the program's own data folder; a
    // database made before the program's folders are known (a tool, a test of its own) has none.
    if (is_known_folder_path("$MYCUSTDATA") && statistics_folder.set_path("$MYCUSTDATA"))
        statistics_folder.enter_folder("stats", false);

    logo_sizes = {110, 90, 60, 50, 40, 25};
    install_game_database_lookups();
}

DATABASE::~DATABASE() {
    almanac_list.clear();
    // A loaded world is saved before it goes (the save frees it); whatever
    // is left is freed in any case.
    if (loaded) save_database(true);
    free_database();
    // The settings go last, so they still exist while the world is saved and freed.
    delete league_settings;
    league_settings = nullptr;
}

bool DATABASE::get_from_data_device(DATA_DEVICE& device) {
    (void)device;
    return false;
}

bool DATABASE::put_to_data_device(DATA_DEVICE& device) {
    (void)device;
    return false;
}

FOLDER* DATABASE::get_folder(LEAGUE_FOLDER which) const {
    // The test also turns LEAGUE_FOLDER_COUNT, which the folder table uses as a marker, into null
    // instead of reading past the array. The pointer returned stays owned by the slot and dies
    // when the tree is built again.
    if (which < 0 || which >= LEAGUE_FOLDER_COUNT) return nullptr;
    return folders_[which].get();
}

bool DATABASE::has_league_folder_name() const { return !league_folder_name_.is_empty(); }

bool DATABASE::find_league_folder(FOLDER& folder) const {
    // The folder is moved step by step, so use it only when the answer is true.
    return has_league_folder_name() && set_folder_to_saved_games(folder) &&
           folder.enter_folder(league_folder_name_.c_str(), false);
}

// Unlike the constructor, this strips no ".lg" and leaves the folder name alone.
void DATABASE::set_game_name(const char* name) { league_name.assign(name != nullptr ? name : ""); }

void DATABASE::copy_league_folder_name(ZIRK_STRING& out) const { out = league_folder_name_; }

// find_league_folder uses the new name at once, while get_folder still gives the folders built
// under the old one.
void DATABASE::set_league_folder_name(const char* name) {
    league_folder_name_.assign(name != nullptr ? name : "");
    make_valid_file_name(league_folder_name_, false);
}

// True means only that the object could be allocated. A path that could not be entered or created
// also answers true but leaves the slot empty, so callers must test get_folder. The parent must
// not be the slot's own folder, which is freed before the parent is copied.
bool DATABASE::build_folder(LEAGUE_FOLDER which, const FOLDER& parent, const char* path) {
    folders_[which].reset();
    std::unique_ptr<FOLDER> folder(new (std::nothrow) FOLDER(parent));
    if (!folder) return false;
    // Walk the path's names, creating each when missing.
    ZIRK_STRING names(path);
    bool reached = true;
    int32_t start = 0;
    // For "news/html" (length 9) the first slash is at 4, giving "news" from 0 to 3; the next
    // start is 5, no slash follows, and "html" runs from 5 to 8. The start then becomes 10 and
    // ends the loop.
    while (reached && start <= names.get_length()) {
        int32_t end = names.find(true, "/", start);
        if (end < 0) end = names.get_length();
        reached = folder->enter_folder(names.sub_string(start, end - 1).c_str(), true);
        start = end + 1;
    }
    if (reached) folders_[which] = std::move(folder);
    return true;
}

bool DATABASE::create_league_folders() {
    // Every folder pointer handed out earlier becomes invalid here, even when the rebuild then
    // fails.
    for (std::unique_ptr<FOLDER>& folder : folders_) folder.reset();
    FOLDER saved_games;
    if (!has_league_folder_name() || !set_folder_to_saved_games(saved_games)) return false;
    if (!build_folder(LEAGUE_FOLDER_ROOT, saved_games, league_folder_name_.c_str())) return false;
    const FOLDER* root = get_league_folder();
    // build_folder succeeds without a folder when the path cannot be reached, so the root needs
    // its own test.
    if (root == nullptr) return false;

    struct SUB_FOLDER {
        LEAGUE_FOLDER which;
        LEAGUE_FOLDER parent;  // LEAGUE_FOLDER_COUNT: "$MYCUSTDATA"
        const char* path;
    };
    // A parent must stand before its children, because each parent is looked up in the slots
    // filled so far.
    static const SUB_FOLDER tree[] = {
        {LEAGUE_FOLDER_IMPORT_EXPORT, LEAGUE_FOLDER_ROOT, "import_export"},
        {LEAGUE_FOLDER_TEMP, LEAGUE_FOLDER_ROOT, "temp"},
        {LEAGUE_FOLDER_BALLCAPS, LEAGUE_FOLDER_ROOT, "ballcaps"},
        {LEAGUE_FOLDER_JERSEYS, LEAGUE_FOLDER_ROOT, "jerseys"},
        {LEAGUE_FOLDER_SETTINGS, LEAGUE_FOLDER_ROOT, "settings"},
        {LEAGUE_FOLDER_HTML, LEAGUE_FOLDER_ROOT, "news/html"},
        {LEAGUE_FOLDER_HTML_PLAYERS, LEAGUE_FOLDER_HTML, "players"},
        {LEAGUE_FOLDER_HTML_TEAMS, LEAGUE_FOLDER_HTML, "teams"},
        {LEAGUE_FOLDER_HTML_COACHES, LEAGUE_FOLDER_HTML, "coaches"},
        {LEAGUE_FOLDER_HTML_LEAGUES, LEAGUE_FOLDER_HTML, "leagues"},
        {LEAGUE_FOLDER_HTML_BOX_SCORES, LEAGUE_FOLDER_HTML, "box_scores"},
        {LEAGUE_FOLDER_REPLAYS, LEAGUE_FOLDER_ROOT, "replays"},
        {LEAGUE_FOLDER_HTML_GAME_LOGS, LEAGUE_FOLDER_HTML, "game_logs"},
        {LEAGUE_FOLDER_HTML_REPORTS, LEAGUE_FOLDER_HTML, "reports"},
        {LEAGUE_FOLDER_HTML_TEMP, LEAGUE_FOLDER_HTML, "temp"},
        {LEAGUE_FOLDER_HTML_HISTORY, LEAGUE_FOLDER_HTML, "history"},
        {LEAGUE_FOLDER_TXT_LEAGUES, LEAGUE_FOLDER_ROOT, "news/txt/leagues"},
        {LEAGUE_FOLDER_TXT_TEAMS, LEAGUE_FOLDER_ROOT, "news/txt/teams"},
        {LEAGUE_FOLDER_TXT_PLAYERS, LEAGUE_FOLDER_ROOT, "news/txt/players"},
        {LEAGUE_FOLDER_MESSAGES, LEAGUE_FOLDER_ROOT, "messages"},
        {LEAGUE_FOLDER_HTML_IMAGES, LEAGUE_FOLDER_HTML, "images"},
        {LEAGUE_FOLDER_HTML_IMAGES_HOF, LEAGUE_FOLDER_HTML, "images/hof"},
        {LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS, LEAGUE_FOLDER_HTML, "images/bb_cards"},
        {LEAGUE_FOLDER_HTML_SCRIPTS, LEAGUE_FOLDER_HTML, "scripts"},
        {LEAGUE_FOLDER_PHOTOS, LEAGUE_FOLDER_COUNT, "photos"},
    };

    bool reports_resolved = true;
    for (const SUB_FOLDER& entry : tree) {
        FOLDER custom_data;
        const FOLDER* parent = nullptr;
        if (entry.parent == LEAGUE_FOLDER_COUNT) {
            // This parent lives for one pass of the loop only; build_folder copies it, so the
            // photos folder keeps no reference to it.
            if (custom_data.set_path("$MYCUSTDATA")) parent = &custom_data;
        } else {
            parent = get_folder(entry.parent);
        }
        if (parent == nullptr) {
            // Without the report folder no report folder below it exists;
            // anything else missing is not reported.
            if (entry.parent == LEAGUE_FOLDER_HTML) reports_resolved = false;
            continue;
        }
        if (!build_folder(entry.which, *parent, entry.path)) return false;
        if (entry.which == LEAGUE_FOLDER_HTML) define_folder_macro("$HTML", *get_folder(LEAGUE_FOLDER_HTML));
    }

    if (const FOLDER* ballcaps = get_folder(LEAGUE_FOLDER_BALLCAPS)) {
        FOLDER source;
        if (custom_data_folder(source, "ballcaps", false)) {
            // These two are never forced: the assets refresh flag does not overwrite a league's
            // own copies.
            copy_when_needed(source, *ballcaps, "default_ballcap_texture.png", false);
            copy_when_needed(source, *ballcaps, "readme.txt", false);
        }
    }
    place_report_assets();
    // Missing folders are created after the assets were placed, so a new, empty one adds nothing
    // to this run. A failure here does not change the result.
    for (const char* name : {"templates", "pictures", "logo_templates"}) {
        FOLDER folder;
        custom_data_folder(folder, name, true);
    }
    return reports_resolved;
}

void DATABASE::place_report_assets() {
    const bool force = assets_refresh != 0;
    const FOLDER* html = get_folder(LEAGUE_FOLDER_HTML);
    const FOLDER* images = get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    const FOLDER* scripts = get_folder(LEAGUE_FOLDER_HTML_SCRIPTS);

    FOLDER templates;
    if (custom_data_folder(templates, "templates", false)) {
        if (html != nullptr) copy_when_needed(templates, *html, "styles.css", force);
        // enter_folder moves the object it is called on, so a copy is used and templates keeps its
        // place.
        FOLDER source(templates);
        if (images != nullptr && source.enter_folder("images", false))
            copy_report_assets(force, *images, source);
        // Back to the templates folder; otherwise "scripts" would be looked for inside "images".
        source = templates;
        if (scripts != nullptr && source.enter_folder("scripts", false))
            copy_report_scripts(force, *scripts, source);
    }
    FOLDER pictures;
    if (images != nullptr && custom_data_folder(pictures, "pictures", false)) {
        copy_when_needed(pictures, *images, "default_player_photo.jpg", force);
    }
}

LEAGUE* DATABASE::get_top_league() const { return find_top_league(world); }
