// Loading a world: the league settings, the restore after an interrupted save, every file in the load order,
// and the start values the pages need.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "database/almanac_list.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "database/roster_pictures.h"
#include "database/last_date_simulated.h"
#include "database/load_save_options.h"
#include "database/names_database.h"
#include "database/save_transaction.h"
#include "database/world_text_database.h"
#include "model/league/league.h"
#include "model/team/league_logo.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/app_framework_services.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/config_file.h"
#include "zirk/engine_messages.h"
#include "zirk/game_random.h"
#include "zirk/platform_clock.h"

uint8_t gs_load_real_pictures = 1;
uint8_t gs_load_photofit_files = 1;
DATABASE::WORLD_PAGE_SERVICES DATABASE::world_page_services = {};

namespace {

// One reading step: its progress message (null: none), the reader and the
// error text of a failure.
struct LOAD_STEP {
    const char* message;
    bool (*read)(DATABASE& database);
    const char* error_text;
    // The files it reads that every save of this program's format writes
    // (null: none).
    const char* files[2] = {nullptr, nullptr};
};

const LOAD_STEP load_steps[] = {
    {"Loading Leagues", [](DATABASE& db) { return db.load_world(); }, "Could not load world file", {"world.dat"}},
    {"Loading Nations", [](DATABASE& db) { return db.load_nations2(); }, "Could not load nations file", {"nations2.dat"}},
    {"Loading Names", [](DATABASE& db) { return load_names(db); }, "Could not load names file", {"names.dat"}},
    {nullptr, [](DATABASE& db) { return load_ethnicities(db); }, "Could not load ethnicities file", {"ethnicities.dat"}},
    {"Loading Teams", [](DATABASE& db) { return db.load_teams(); }, "Could not load teams file", {"teams.dat"}},
    {"Loading Ballparks", [](DATABASE& db) { return db.load_parks(); }, "Could not load ballparks file", {"parks.dat"}},
    {"Loading Weather Data", [](DATABASE& db) { return db.load_weather(); }, "Could not load weather file", {"weather.dat"}},
    {"Loading Injuries", [](DATABASE& db) { return db.load_injuries(); }, "Could not load injuries file"},
    {"Loading Off-Fields Injuries",
     [](DATABASE& db) {
         db.free_off_field_injuries();  // the reader appends
         return db.load_off_field_injuries();
     },
     "Could not load off-fields injuries file"},
    {"Loading Coaches", [](DATABASE& db) { return db.load_coaches(); }, "Could not load coaches file", {"coaches.dat"}},
    {"Loading Players", [](DATABASE& db) { return db.load_players(); }, "Could not load players file", {"players.dat", "retired.dat"}},
    {"Loading Scouting Sets", [](DATABASE& db) { return db.load_scouting_sets(); },
     "Could not load scouting file", {"scouting.dat"}},
    {"Loading Managers", [](DATABASE& db) { return db.load_human_managers(); },
     "Could not load managers file", {"human_managers.dat"}},
    {"Loading Contract Offers", [](DATABASE& db) { return db.load_contract_offers(); },
     "Could not load offers file", {"offers.dat"}},
    {"Loading Trades", [](DATABASE& db) { return db.load_trades(); }, "Could not load trades file", {"trades.dat"}},
    {"Loading Messages", [](DATABASE& db) { return DATABASE::load_messages(db); },
     "Could not load messages file", {"messages.dat"}},
    {"Loading Storylines", [](DATABASE& db) { return DATABASE::load_storylines(db); },
     "Could not load storyline file", {"storylines.dat"}},
};

// The last world format whose ongoing stories lie in their own file.
constexpr int32_t LAST_ONGOING_STORIES_FILE_VERSION = 31;

// A file that every save of the world's format version writes and that is
// missing fails the load like a damaged one (only an older format's world
// may lack it). world.dat itself is read first, so its format is known.
bool required_file_missing(const DATABASE& db, const char* name) {
    if (name == nullptr || db.format_version < WORLD_RECORD_VERSION) return false;
    const FOLDER* folder = db.get_league_folder();
    if (folder == nullptr || folder->file_exists(name)) return false;
    add_to_log_file("load_database", (std::string("A file of the saved game is missing: ") + name).c_str(), true);
    return true;
}

void progress(const char* message) {
    ui_services().set_progress_message(message);
    ui_services().step_progress_dialog();
}

// OK/Cancel question with its detail and the box's key (the help page its "Help" opens); true for OK.
bool ask_ok(const char* title, const char* text, const char* detail, const char* key) {
    return msgbox_with_help(title, text, MSGBOX_OK_CANCEL, key, detail) == MSGBOX_RESULT_OK;
}

void tell(const char* title, const char* text, const char* detail, const char* key) {
    msgbox_with_help(title, text, MSGBOX_OK, key, detail);
}

// Reads one db.cfg switch; a missing key is written as "1" and the switch
// keeps its value.
void read_switch(CONFIG_FILE& settings, const char* key, uint8_t& value) {
    int32_t stored = 0;
    if (settings.get_int(key, stored)) {
        value = static_cast<uint8_t>(stored & 0xFF);
    } else {
        settings.set_value(key, "1");
    }
}

}  // namespace

bool DATABASE::load_database_files() {
    // The world's strings are made by the thousand and own just their texts.
    const ZIRK_STRING_BULK_LOAD bulk_load;
    ui_services().show_progress_dialog("Please wait, loading database...", "Initializing", 20, false);
    delete world;
    world = new (std::nothrow) WORLD;
    clear_league_cache();

    const char* error_text = world == nullptr ? "Could not load world file" : nullptr;
    // A file that lost its check together with its mark would read as a file
    // of a world saved before files were sealed.
    const std::vector<std::string> unsealed =
        get_league_folder() != nullptr ? unsealed_files_of_sealed_world(*get_league_folder(), "load_database")
                                       : std::vector<std::string>();
    const auto lost_check = [&unsealed](const char* name) {
        return name != nullptr && std::find(unsealed.begin(), unsealed.end(), name) != unsealed.end();
    };
    for (const LOAD_STEP& step : load_steps) {
        if (error_text != nullptr) break;
        if (step.message != nullptr) progress(step.message);
        if (required_file_missing(*this, step.files[0]) || required_file_missing(*this, step.files[1]) ||
            lost_check(step.files[0]) || lost_check(step.files[1]) || !step.read(*this)) {
            error_text = step.error_text;
        }
    }
    if (error_text == nullptr && format_version <= LAST_ONGOING_STORIES_FILE_VERSION &&
        (storyline_engine == nullptr || news_services.ongoing_stories(*storyline_engine).get_count() == 0)) {
        ui_services().set_progress_message("Loading ongoing stories");
        if (!load_ongoing_stories(*this)) error_text = "Could not load ongoing stories file";
    }
    if (error_text == nullptr) {
        progress("Checking Database");
        check_consistency();
        progress("Initializing Names");
        resolve_person_names(*this);
        progress("Loading Faces");
        if (required_file_missing(*this, "faces.dat") || lost_check("faces.dat") || !load_faces())
            error_text = "Could not load faces file";
    }
    if (error_text == nullptr) {
        progress("Initializing Ongoing Stories");
        if (!link_ongoing_stories(*this)) error_text = "Could not initialize ongoing stories";
    }
    if (error_text == nullptr && get_images_folder() != nullptr) {
        // A composed logo draws from the generator; the world's sequence goes on undisturbed.
        const uint32_t random_state = current_random_source().get_state();
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            if (LEAGUE* league = world->leagues.get_as<LEAGUE>(i))
                load_league_logo(*league, *get_images_folder(), create_missing_logos != 0);
        }
        current_random_source().set_state(random_state);
    }
    progress("Starting");
    ui_services().close_progress_dialog();

    if (error_text != nullptr) {
        error_msgbox("An error occurred while loading the database!", error_text);
        return false;
    }
    return true;
}

bool DATABASE::load_database(bool check_world) {
    restored_on_load = 0;
    // The backup that a save which did not end left behind was restored (the world then loads from it).
    bool restored_after_broken_save = false;
    // A restored backup that does not load either: no word of success may stand last.
    const auto tell_restored_files_unloadable = [this] {
        const std::string kept = last_incident_folder.empty()
                                     ? std::string("No copy of them could be kept.")
                                     : "Your league files as they were before the restore are kept in the folder " +
                                           last_incident_folder + ".";
        tell("Database Problem", "The restored league files could not be loaded either.",
             (kept + " Click OK to return to the previous screen.").c_str(), nullptr);
    };
    if (!has_league_folder_name()) return false;
    // With the performance tests on, the load is timed.
    const bool timed = app_framework_settings().enable_performance_tests != 0;
    const uint32_t started = timed ? get_tick_count() : 0;
    assets_refresh = gs_upgrade_flag;
    gs_upgrade_flag = 0;
    if (!create_league_folders()) return false;
    FOLDER settings_folder(*get_league_folder());
    settings_folder.enter_folder("settings", true);

    // The league's settings file.
    delete league_settings;
    league_settings = new (std::nothrow) CONFIG_FILE(settings_folder, "db.cfg", true);
    if (league_settings == nullptr) {
        error_msgbox("Fenwold Baseball could not open or create the database settings folder.");
    } else {
        read_switch(*league_settings, "storylines_enabled", storylines_enabled);
        read_switch(*league_settings, "bb_cards_enabled", cards_enabled);
        read_switch(*league_settings, "load_real_pictures", gs_load_real_pictures);
        read_switch(*league_settings, "load_photofit_files", gs_load_photofit_files);
        int32_t styles_version = 0;
        if (!league_settings->get_int("styles_css_version", styles_version) ||
            styles_version != STYLES_CSS_VERSION) {
            add_to_log_file("load_database",
                            "styles_css_version in config_file is different from this version's "
                            "FILE_VERSION_STYLES_CSS",
                            false);
            FOLDER templates;
            const bool have_templates =
                templates.set_path("$MYCUSTDATA") && templates.enter_folder("templates", true);
            const FOLDER* html = get_folder(LEAGUE_FOLDER_HTML);
            if (html != nullptr && html->file_exists("styles.bak")) html->delete_file("styles.bak");
            if (html != nullptr && html->file_exists("styles.css") &&
                !html->copy_file_to("styles.css", *html, "styles.bak")) {
                add_to_log_file("load_database", "could not overwrite styles.bak", false);
            }
            if (html != nullptr && have_templates &&
                templates.copy_file_to("styles.css", *html, "styles.css")) {
                add_to_log_file("load_database", "updated styles.css", false);
                league_settings->set_int_value("styles_css_version", STYLES_CSS_VERSION);
            } else {
                add_to_log_file("load_database", "Error, could not update styles.css", false);
            }
        }
    }

    // A save that ended but could not remove its marker: the marker has no
    // more to say.
    if (save_marker_exists(settings_folder) && save_marker_is_done(settings_folder, *get_league_folder())) {
        add_to_log_file("load_database", "The last save completed; its marker is removed", true);
        if (delete_save_marker(settings_folder)) get_league_folder()->delete_file(SAVE_DONE_NAME);
    }
    // A save that did not end: offer the last good world of "auto-save".
    if (gs_dat_file_mode == DAT_FILE_MODE_AUTO_SAVE && save_marker_exists(settings_folder) &&
        !save_marker_is_done(settings_folder, *get_league_folder())) {
        if (!ask_ok(
                "Database Problem",
                "A problem occurred the last time you saved, and your saved game may have been corrupted.",
                "Click OK to have Fenwold Baseball restore your game to the state of the last previous successful save. "
                "Click Cancel to return to the previous screen without loading the saved game.",
                "db_save_flag_is_set")) {
            return false;
        }
        if (!save_db_incident_files() &&
            !ask_ok(
                "Database Problem",
                "The restore process failed to back up your potentially damaged saved game files, possibly "
                "due "
                "to a lack of disk space.",
                "You can continue with the restore, but there will be no way to retrieve your potentially "
                "damaged saved game files. Click Cancel to return to the previous game screen.",
                "could_not_backup_current_files")) {
            return false;
        }
        if (restore_from_auto_save_folder()) {
            restored_on_load = 1;
            restored_after_broken_save = true;
            // Only a completed restore ends the marker's story.
            delete_save_marker(settings_folder);
            // The load is announced before it; its success is told once the restored world has loaded, and a
            // restored world that does not load is told instead.
            tell("Database Problem", "Loading the saved game now.", nullptr, nullptr);
        } else if (msgbox_with_help("Error",
                                    "One or more of the saved game files could not be restored, perhaps due to an "
                                    "operating system permissions problem or a locked file.",
                                    MSGBOX_YES_NO_CANCEL, "could_not_restore_save_game_files",
                                    "Would you like to try loading the game anyway? We recommend you click Cancel, "
                                    "try to understand what happened, and then try loading the saved game "
                                    "again.") != MSGBOX_RESULT_YES) {
            return false;
        }
    }

    if (check_world) {
        // A world.dat that is missing or does not read is a failed load below,
        // which offers the restore; only without a backup is there nothing
        // to offer.
        FOLDER backup(*get_league_folder());
        const bool have_backup = gs_dat_file_mode == DAT_FILE_MODE_AUTO_SAVE &&
                                 backup.enter_folder(AUTO_SAVE_FOLDER_NAME, false) && backup.file_exists("world.dat");
        if (!get_league_folder()->file_exists("world.dat") && !have_backup) {
            error_msgbox("Fenwold Baseball cannot load this database because the file world.dat is missing!");
            return false;
        }
        // Only a header that reads whole names another program; a damaged
        // one fails the load below, which offers the restore.
        const int32_t generation = peek_world_file_version(*this);
        if (generation >= 0 && generation != DAT_FILE_PROGRAM_VERSION &&
            world_file_format_in(*get_league_folder()) >= 0) {
            error_msgbox(
                "Fenwold Baseball cannot load this database because it has been created with an earlier version of "
                "Fenwold Baseball. Please use the 'Import Fenwold Baseball 10' button to import the database.");
            return false;
        }
    }

    bool result = load_database_files();
    if (!result && restored_after_broken_save) {
        // The backup the broken save left was restored and does not load: it is not restored a second time.
        gs_upgrade_flag = 0;
        tell_restored_files_unloadable();
        return false;
    }
    if (!result) {
        // A world that did not read is never upgraded and saved.
        gs_upgrade_flag = 0;
        if (!ask_ok(
                "Database Problem", "A problem occurred while loading the league files.",
                "Click OK to save the current files in a folder named 'incident' inside your league folder "
                "now "
                "and to let Fenwold Baseball try to restore your game to the state of the last previous successful save. "
                "Click Cancel to return to the previous screen.",
                "problem_occurred_while_loading_league")) {
            return false;
        }
        if (save_db_incident_files()) {
            if (!ask_ok("Incident Files Saved",
                        "Fenwold Baseball saved the potentially damaged database files in a folder named 'incident' "
                        "inside your "
                        "league folder.",
                        "Click OK to restore the league files, or Cancel to restore the files manually.",
                        "incident_files_saved")) {
                return false;
            }
        } else if (
            !ask_ok(
                "Database Problem",
                "The process failed to back up your potentially damaged saved game files, possibly due "
                "to a lack of disk space.",
                "You can continue with the restore, but there will be no way to retrieve your potentially "
                "damaged saved game files. Click Cancel to return to the previous game screen.",
                "could_not_save_incident_files")) {
            return false;
        }
        if (gs_dat_file_mode != DAT_FILE_MODE_AUTO_SAVE || !restore_from_auto_save_folder()) {
            tell("Database Problem", "The auto-save feature is not activated or did not work.",
                 "Click OK to return to the previous screen. If you have a backup, restore the database "
                 "using the "
                 "Restore feature in the Preferences dialog. Please do not delete the 'incident' folder "
                 "inside your "
                 "league folder now. The files there will probably be helpful for finding the problem.",
                 "auto_save_not_active");
            return false;
        }
        restored_on_load = 1;
        tell("Database Restored", "Fenwold Baseball restored the league files from the auto-save folder.",
             "Click OK to try loading your saved game from the last valid save.", "auto_save_restored");
        result = load_database_files();
        if (!result) {
            tell_restored_files_unloadable();
            return false;
        }
    }

    ui_services().show_progress_dialog("Please wait, initializing database...", "Initializing", 7, false);
    // The current league and team must name a league that is not deleted
    // and a team of it.
    const LEAGUE* current_league = get_league(gs_current_league_id);
    if (current_league == nullptr || current_league->deleted) {
        gs_current_league_id = 0;
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            const LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
            if (league != nullptr && !league->deleted) {
                gs_current_league_id = league->league_id;
                break;
            }
        }
    }
    if (gs_current_team_id == 0) {
        // The first of the league's teams in descending name order (byte order of the names, the higher id
        // first on equal names).
        PTRARRAY league_teams;
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            if (team != nullptr && team->league_id == gs_current_league_id) league_teams.add(team);
        }
        league_teams.sort<TEAM>(compare_teams_by_name, 0);
        if (const TEAM* chosen = league_teams.get_as<TEAM>(0)) gs_current_team_id = chosen->team_id;
    }

    progress("Sorting Nations");
    world->nations.sort<NATION>(compare_nations_by_short_name, 0);
    progress("Loading Nation Flags");
    for (int32_t i = 0; i < world->nations.get_count(); ++i) {
        NATION* nation = world->nations.get_as<NATION>(i);
        if (nation != nullptr) nation->import_flag_image();
    }
    load_nation_shares_txt(*world);
    loaded = 1;

    progress("Update Almanac List...");
    update_almanac_list(*this);
    // The user's side of the program follows the world it now shows.
    const WORLD_PAGE_SERVICES& pages = world_page_services;
    const bool current = gs_game_database == this;
    progress("Handle Links and Bookmarks");
    if (current && pages.load_page_links != nullptr) pages.load_page_links();
    progress("Clear Caches");
    if (current && pages.clear_caches != nullptr) pages.clear_caches();
    progress("Loading Images");
    if (current && pages.load_images != nullptr && get_images_folder() != nullptr)
        pages.load_images(*get_images_folder());
    progress("Finalizing");

    // Every world starts with its texts read afresh (the news layer's text engine).
    if (news_services.load_world_texts != nullptr && !news_services.load_world_texts(*this)) return false;
    if (timed) {
        add_to_log_file("Performance Test",
                        ("DATABASE::load_database = " + std::to_string(get_tick_count() - started) + " msec.").c_str(),
                        true);
    }
    ui_services().close_progress_dialog();
    // Log lines of days simulated after the last save, left by a crash.
    if (result && world != nullptr && gs_game_database == this) check_date_simulated(*this, world->current_date);

    if (gs_upgrade_flag != 0) {
        // An older world was read: store it in this program's form and read
        // it again; the result is that of the reload.
        // When it cannot be stored the world read stays loaded.
        gs_upgrade_flag = 0;
        if (save_database(true)) result = load_database(true);
        gs_upgrade_flag = 0;
    }
    // The waiver wires as each day leaves them.
    if (result) rebuild_waiver_lists();
    // The players' picture of the rosters as each day leaves it.
    if (result) rebuild_roster_pictures(*this);
    // The restore after an interrupted save succeeded only now that the restored world has loaded.
    if (result && restored_after_broken_save)
        tell("Success", "Your saved game has been restored to the point of the last successful save.",
             "The potentially damaged files have been backed up to the folder /incident in your league folder.",
             "last_successful_save_restored");
    return result;
}
