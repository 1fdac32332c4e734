// Saving a world: the sixteen .dat files as one transaction through the auto-save folder, then the text logs
// and the saved-games list.
#include <memory>
#include <new>
#include <string>

#include "database/account_data_files.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "database/load_save_options.h"
#include "database/names_database.h"
#include "database/save_transaction.h"
#include "database/saved_game_entry.h"
#include "database/txt_file_cache.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/game_random.h"
#include "mytools/day_phase_clock.h"

namespace {

constexpr const char* TRANSACTION_LOG = "save_critical_database_files";
constexpr const char* SAVE_FAILED_TEXT = "DATABASE::save_database - could not save database files";

// One writing step: its progress message (null: none), the file it writes
// (for the step check), the writer and the error text of a failure.
struct SAVE_STEP {
    const char* message;
    const char* file_name;
    bool (*write)(DATABASE& database);
    const char* error_text;
};

const SAVE_STEP save_steps[] = {
    {"Saving Names", "names.dat", [](DATABASE& db) { return save_names(db); },
     "DATABASE::save_database - could not save names file"},
    {nullptr, "ethnicities.dat", [](DATABASE& db) { return save_ethnicities(db); },
     "DATABASE::save_database - could not save ethnicities file"},
    {"Saving Players", "players.dat", [](DATABASE& db) { return db.write_players_files(); },
     "DATABASE::save_database - could not save players file"},
    {"Saving Coaches", "coaches.dat", [](DATABASE& db) { return db.save_coaches(); },
     "DATABASE::save_database - could not save coaches file"},
    {"Saving Teams", "teams.dat", [](DATABASE& db) { return db.save_teams(); },
     "DATABASE::save_database - could not save teams file"},
    {"Saving Weather", "weather.dat", [](DATABASE& db) { return db.save_weather(); },
     "DATABASE::save_database - could not save weather file"},
    {"Saving Ballparks", "parks.dat", [](DATABASE& db) { return db.save_parks(); },
     "DATABASE::save_database - could not save ballparks file"},
    {"Saving Nation Data", "nations2.dat", [](DATABASE& db) { return db.save_nations2(); },
     "DATABASE::save_database - could not save nations file"},
    {"Saving Leagues", "world.dat", [](DATABASE& db) { return db.save_world(); },
     "DATABASE::save_database - could not save leagues file"},
    {"Saving Scouting Sets", "scouting.dat", [](DATABASE& db) { return db.save_scouting_sets(); },
     "DATABASE::save_database - could not save scouting file"},
    {"Saving Contract Offers", "offers.dat", [](DATABASE& db) { return db.save_contract_offers(); },
     "DATABASE::save_database - could not save offers file"},
    {"Saving Trades", "trades.dat", [](DATABASE& db) { return db.save_trades(); },
     "DATABASE::save_database - could not save trades file"},
    {"Saving Messages", "messages.dat", [](DATABASE& db) { return DATABASE::save_messages(db); },
     "DATABASE::save_database - could not save messages file"},
    {"Saving Managers", "human_managers.dat", [](DATABASE& db) { return db.save_human_managers(); },
     "DATABASE::save_database - could not save managers file"},
    {"Saving Faces", "faces.dat", [](DATABASE& db) { return db.save_faces(); },
     "DATABASE::save_database - could not save faces file"},
    {"Saving Storylines", "storylines.dat", [](DATABASE& db) { return DATABASE::save_storylines(db); },
     "DATABASE::save_database - could not save storylines file"},
};

void trace(const char* text) { add_to_log_file(TRANSACTION_LOG, text, false); }
void log_always(const char* text) { add_to_log_file(TRANSACTION_LOG, text, true); }

// The sixteen steps in order; the error text of the first failure, or null.
const char* write_dat_files(DATABASE& database) {
    for (const SAVE_STEP& step : save_steps) {
        if (step.message != nullptr) {
            ui_services().set_progress_message(step.message);
            ui_services().step_progress_dialog();
        }
        if (!save_step_allowed(step.file_name)) return step.error_text;
        if (!step.write(database)) return step.error_text;
    }
    return nullptr;
}

// Stores the content check of every file the save wrote; false when one
// could not be sealed.
bool seal_written_files(const FOLDER& league) {
    bool sealed = true;
    for (const std::string& name : saved_world_files()) {
        if (!save_step_allowed(("seal/" + name).c_str()) || !seal_dat_file(league, name.c_str())) {
            log_always(("Could not store the content check of file: " + name).c_str());
            sealed = false;
        }
    }
    return sealed;
}

// Deletes the league's .dat files once "auto-save" holds them, so that the
// writers make new files instead of writing through a name the backup
// shares. False when one could not be deleted.
bool clear_league_dat_files(const FOLDER& league) {
    bool cleared = true;
    for (const std::string& name : list_dat_files(league)) {
        if (league.delete_file(name.c_str())) {
            trace(("Moved file: " + name).c_str());
        } else {
            log_always(("Transaction start ERROR. Could not move file: " + name).c_str());
            cleared = false;
        }
    }
    return sync_folder(league) && cleared;
}

// Shows the failure of the transaction's start; nothing was written.
void report_start_failure() {
    log_always("An error occured, the msg is:");
    log_always(SAVE_FAILED_TEXT);
    error_msgbox(SAVE_FAILED_TEXT);
}

bool write_critical_files(DATABASE& database);

}  // namespace

bool DATABASE::save_critical_database_files() {
    // The players are split before any file is touched, and the old
    // retired.dat is opened while the league folder still holds it: a
    // transaction removes the league's files before the writers run, and the
    // players' writer reads the retired players' details from it one at a
    // time. The save lists are emptied after the save, whatever its outcome.
    split_players_for_save();
    const FOLDER* league = get_league_folder();
    if (retired_players_file == nullptr && league != nullptr && league->file_exists("retired.dat"))
        retired_players_file = league->open_data_file("retired.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    const bool saved = write_critical_files(*this);
    finish_retired_players_save(saved);
    clear_player_save_lists();
    return saved;
}

namespace {

// The transaction's file steps: the backup copy and the marker, the sixteen
// files, and the roll-back of a failure.
bool write_critical_files(DATABASE& database) {
    const FOLDER league(*database.get_league_folder());
    FOLDER settings(league);
    settings.enter_folder("settings", true);

    FOLDER auto_save(league);
    if (gs_dat_file_mode == DAT_FILE_MODE_AUTO_SAVE) {
        if (auto_save.enter_folder(AUTO_SAVE_FOLDER_NAME, true)) {
            trace("'auto backup' mode active. Folder 'auto-save' opened.");
        } else {
            gs_dat_file_mode = DAT_FILE_MODE_DIRECT;
            error_msgbox(
                "Could not create folder 'auto-save'!",
                "The auto-save function could not create the auto-save folder and will be disabled!");
        }
    }
    const bool transaction = gs_dat_file_mode == DAT_FILE_MODE_AUTO_SAVE;

    if (transaction) {
        trace("'auto backup' mode active. Fenwold Baseball will save the .dat files in a transaction.");
        if (save_marker_exists(settings) && holds_complete_world(auto_save)) {
            // An interrupted save left the marker: "auto-save" holds the last
            // good world, and the league folder may not. Keep both as they are.
            log_always("The marker of an interrupted save exists; the copies in folder 'auto-save' are kept");
        } else if (save_marker_exists(settings) && !holds_complete_world(league)) {
            // Neither folder holds a whole world: a failed write could not be
            // rolled back to anything.
            log_always("The marker of an interrupted save exists, and neither folder 'auto-save' nor the league "
                       "folder holds a complete world; nothing is saved");
            error_msgbox(
                "The game cannot be saved safely!",
                "A previous save did not finish, and neither the folder 'auto-save' nor the league folder holds "
                "a complete saved game to fall back on. Nothing has been saved. Please copy a complete backup "
                "of the league into the folder 'auto-save', or restore one in the Preferences dialog, then try "
                "again.");
            return false;
        } else if (save_marker_exists(settings)) {
            // The marker without a usable backup (the folder was deleted or
            // not copied with the league): the league's files, which read
            // whole, become the backup first.
            log_always("The marker of an interrupted save exists without a complete copy in folder 'auto-save'; "
                       "the league's files are copied there first");
            if (!replace_auto_save_copy(league)) {
                log_always(
                    "Transaction start ERROR. The .dat files could not be copied to folder 'auto-save'");
                error_msgbox(
                    "Error moving league files to the 'auto-save' folder!",
                    "The auto-save function could not copy the .dat files to the auto-save folder. "
                    "Nothing has been saved; the league folder keeps its files. Please check the disk "
                    "space and the league folder, then try again.");
                return false;
            }
        } else {
            trace("Transaction starts, moving .dat files to auto-save folder");
            if (!replace_auto_save_copy(league)) {
                log_always(
                    "Transaction start ERROR. The .dat files could not be copied to folder 'auto-save'");
                error_msgbox(
                    "Error moving league files to the 'auto-save' folder!",
                    "The auto-save function could not copy the .dat files to the auto-save folder. "
                    "Nothing has been saved; the league folder keeps its files. Please check the disk "
                    "space and the league folder, then try again.");
                return false;
            }
            if (!write_save_marker(settings)) {
                log_always("Could not create db_save_flag.txt");
                report_start_failure();
                return false;
            }
            trace("Successfully created flag file");
        }
    } else {
        trace("The save mode is not the 'auto backup' mode; the .dat files are written directly.");
        // A file restored from "auto-save" may be a second name of the
        // backup's: it is replaced, never written through.
        for (const std::string& name : list_dat_files(league)) {
            if (has_second_name(league, name.c_str())) league.delete_file(name.c_str());
        }
    }

    const char* error_text = nullptr;
    if (transaction && !clear_league_dat_files(league)) error_text = SAVE_FAILED_TEXT;
    if (error_text == nullptr) {
        if (transaction) {
            trace("Transaction successfully started. All .dat files moved to folder 'auto-save'");
        }
        error_text = write_dat_files(database);
    }
    if (error_text == nullptr && !seal_written_files(league)) error_text = SAVE_FAILED_TEXT;
    // The new files must be on the disk before the marker goes.
    if (error_text == nullptr && !sync_dat_files(league)) error_text = SAVE_FAILED_TEXT;

    if (error_text == nullptr) {
        if (!transaction || delete_save_marker(settings)) {
            if (league.file_exists(SAVE_DONE_NAME)) league.delete_file(SAVE_DONE_NAME);
            return true;
        }
        // The world is saved whole; the marker must not roll it back.
        log_always("Could not delete existing db_save_flag.txt");
        const bool recorded = write_save_done(settings, league);
        log_always(recorded ? "The end of the save is recorded in db_save_done.txt"
                            : "Could not record the end of the save in db_save_done.txt");
        msgbox("Please read",
               recorded ? "Your game has been saved, but Fenwold Baseball could not remove the file "
                          "settings/db_save_flag.txt in your league folder. Please check the folder's "
                          "permissions; the next load keeps this save."
                        : "Your game has been saved, but Fenwold Baseball could not remove the file "
                          "settings/db_save_flag.txt in your league folder. Please check the folder's "
                          "permissions and delete that file; otherwise the next load will offer to go back "
                          "to the previous save.");
        return true;
    }

    log_always("An error occured, the msg is:");
    log_always(error_text);
    if (!transaction) {
        error_msgbox(error_text);
        return false;
    }
    error_msgbox(error_text, "Fenwold Baseball tries to roll back the transaction");
    log_always("Roll back. Trying to restore .dat files from folder 'auto-save'");
    const RESTORE_TEXTS texts = {TRANSACTION_LOG,
                                 "Roll back. Deleted: ", "Roll back. Restored from folder 'auto-save': ",
                                 "Roll back ERROR. Could not restore from folder 'auto-save': "};
    if (restore_dat_files(auto_save, league, texts)) {
        msgbox_with_help(
            "Please read",
            "Fenwold Baseball successfully restored the database files. Your database is NOT saved yet. Please check the "
            "disk space and the league folder, then try again.",
            MSGBOX_OK, "database_files_restored");
        // The league folder holds the last good world again.
        if (!delete_save_marker(settings)) log_always("Could not delete existing db_save_flag.txt");
    } else {
        // The marker stays, so that the next load offers the restore again.
        msgbox_with_help(
            "Please read",
            "Fenwold Baseball could not restore the database files! Your database is not saved yet and seems to be "
            "inconsistent. Please review the fenwold_trace.txt file, check the disk space and the league folder, then "
            "try again.",
            MSGBOX_OK, "could_not_restore_database_files");
    }
    return false;
}

}  // namespace

bool DATABASE::save_database(bool close_after) {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_SAVES);
    ZIRK_STRING warnings("");
    bool result = true;
    if (!has_league_folder_name()) return false;

    if (get_league_folder() == nullptr) {
        std::unique_ptr<FOLDER> folder(new (std::nothrow) FOLDER);
        if (!folder) {
            error_msgbox("DATABASE::save_database - Could not create folder object!");
            return false;
        }
        if (!set_folder_to_saved_games(*folder)) {
            error_msgbox("DATABASE::save_database - Could not open saved games folder!");
            return false;
        }
        if (!folder->enter_folder(league_folder_name_.c_str(), true)) {
            error_msgbox("DATABASE::save_database - Could not open or create league folder!");
            return false;
        }
        folders_[LEAGUE_FOLDER_ROOT] = std::move(folder);
    }

    ui_services().show_progress_dialog("Please wait, saving database...", "Initializing", 19, false);
    // The user's recent pages and bookmarks go with the world he shows.
    if (gs_game_database == this && world_page_services.save_page_links != nullptr)
        world_page_services.save_page_links();
    if (!loaded) {
        ui_services().close_progress_dialog();
        return false;
    }
    if (current_human_manager != nullptr && world != nullptr) {
        world->last_manager_id = current_human_manager->id;
    }
    // Whatever the save draws is not the world's: the world goes on from the state it had.
    const uint32_t random_state = current_random_source().get_state();
    check_consistency();

    if (!save_critical_database_files()) {
        result = false;
    } else {
        ui_services().set_progress_message("Saving News");
        ui_services().step_progress_dialog();
        if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
        if (write_kept_files != nullptr) write_kept_files(*this);
        // A commissioner's save hands the online league's settings on in the account data files.
        if (world != nullptr && world->online_league_mode != 0 && current_human_manager != nullptr &&
            current_human_manager->is_commissioner()) {
            if (!save_accounts_data(*this, false)) {
                warnings.append("Could not save GM accounts data file.\n");
                add_to_log_file("save_database", "Could not save GM accounts data", true);
            }
            if (!save_accounts_data(*this, true)) {
                warnings.append("Could not save commish accounts data file.\n");
                add_to_log_file("save_database", "Could not save commish accounts data", true);
            }
        }
        if (!save_saved_game_file(*this)) {
            warnings.append("Could not save the saved_game file.\n");
            add_to_log_file("save_database", "Could not save saved_game file", true);
        }
        if (close_after) {
            ui_services().set_progress_message("Closing Database");
            ui_services().step_progress_dialog();
            free_database();
        }
    }
    ui_services().set_progress_message("Closing...");
    ui_services().close_progress_dialog();
    current_random_source().set_state(random_state);

    if (!warnings.is_empty()) {
        msgbox_with_help("Warning", "The following uncritical error occurred while saving the database:", MSGBOX_OK,
                         "db_save_warnings", warnings.c_str());
    }
    return result;
}
