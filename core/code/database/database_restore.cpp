// Restoring a league folder from its auto-save copy, and keeping the damaged files in an incident folder.
#include <string>

#include "database/database.h"
#include "database/save_transaction.h"
#include "mytools/file_name_texts.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"

// Puts a league's .dat files back from its auto-save folder, and copies the league's and the
// auto-save folder's .dat files into a new incident folder. The two methods don't call each other;
// both start from the league folder and work on copies of its FOLDER object, so entering a
// subfolder leaves the original where it was. The restore checks that the backup holds a complete
// world before it touches a league file, while the incident copy takes whatever files it finds.
// Both return false on a partial result.
bool DATABASE::restore_from_auto_save_folder() {
    constexpr const char* log_name = "restore_from_auto_save_folder";
    add_to_log_file(log_name, "Trying to restore from auto-save folder", true);
    const FOLDER* league = get_league_folder();
    FOLDER auto_save;
    if (league != nullptr) auto_save = *league;
    // The null test comes first, so a database without a league folder ends here with the same
    // error as a missing backup.
    if (league == nullptr || !auto_save.enter_folder(AUTO_SAVE_FOLDER_NAME, false)) {
        add_to_log_file(log_name, "Could not open folder 'auto-save'!", true);
        msgbox_with_help("Error", "Could not open folder 'auto-save'!", MSGBOX_OK, "could_not_open_auto_save",
                         "The restore process failed because there is no folder 'auto-save' in your league "
                         "folder!");
        add_to_log_file(log_name, "Problems occured while restoring from auto-save folder", true);
        return false;
    }
    if (!holds_complete_world(auto_save)) {
        // A backup without a world that reads, or without a file its save
        // wrote, would load a world mixed from two saves.
        std::string missing;
        const int32_t version = world_file_format_in(auto_save);
        if (version < 0) missing = "world.dat (missing or damaged)";
        // With an unreadable world.dat there is no format number, so 0 stands in for the negative
        // result.
        for (const std::string& name : missing_world_files(auto_save, version < 0 ? 0 : version)) {
            if (name == "world.dat") continue;
            missing += (missing.empty() ? "" : ", ") + name;
        }
        for (const std::string& name : damaged_dat_files(auto_save, log_name)) {
            // An unreadable world.dat is already in the list. With a damaged teams.dat as well,
            // the text becomes "world.dat (missing or damaged), teams.dat (damaged)". If the
            // format could be read but the file is damaged, it is named here instead.
            if (name == "world.dat" && version < 0) continue;
            missing += (missing.empty() ? "" : ", ") + name + " (damaged)";
        }
        add_to_log_file(log_name, ("The folder 'auto-save' is incomplete, it lacks: " + missing).c_str(), true);
        msgbox("Error",
               ("The restore process failed because the folder 'auto-save' does not hold a complete saved "
                "game.\n\nMissing or damaged: " +
                missing)
                   .c_str());
        add_to_log_file(log_name, "Problems occured while restoring from auto-save folder", true);
        return false;
    }
    const RESTORE_TEXTS texts = {log_name, "Deleted: ", "Restored from folder 'auto-save': ",
                                 "Could not restore from folder 'auto-save': "};
    const bool restored = restore_dat_files(auto_save, *league, texts);
    add_to_log_file(log_name,
                    restored ? "Successfully restored from auto-save folder"
                             : "Problems occured while restoring from auto-save folder",
                    true);
    return restored;
}

bool DATABASE::save_db_incident_files() {
    constexpr const char* log_name = "save_db_incident_files";
    const FOLDER* league = get_league_folder();
    ZIRK_STRING name(("incident_" + local_date_time_text()).c_str());
    make_valid_file_name(name, false);
    add_to_log_file(log_name, (std::string("Starting to copy .dat files to folder ") + name.c_str()).c_str(),
                    true);

    FOLDER dat_copy;
    FOLDER auto_save_copy;
    if (league != nullptr) {
        dat_copy = *league;
        auto_save_copy = *league;
    }
    // Each copy enters the incident folder separately, as one goes on to "dat" and the other to
    // "auto-save".
    if (league == nullptr || !dat_copy.enter_folder(name.c_str(), true) ||
        !dat_copy.enter_folder("dat", true) || !auto_save_copy.enter_folder(name.c_str(), true) ||
        !auto_save_copy.enter_folder("auto-save", true)) {
        add_to_log_file(log_name, "Error, could not create folder to save .dat files!", false);
        return false;
    }
    // Set before copying starts, so it names the incident folder even when some copies fail.
    last_incident_folder = league->get_file_path(name.c_str());

    bool copied = true;
    for (const std::string& file : list_dat_files(*league)) {
        if (!league->copy_file_to(file.c_str(), dat_copy, file.c_str())) {
            add_to_log_file(log_name, ("Could not copy file to incident dat folder: " + file).c_str(), true);
            // One failed file doesn't stop the loop; the others are still kept.
            copied = false;
        }
    }
    FOLDER auto_save(*league);
    // A league without an auto-save folder is no failure: the result then depends on the league's
    // own files alone.
    if (auto_save.enter_folder(AUTO_SAVE_FOLDER_NAME, false)) {
        for (const std::string& file : list_dat_files(auto_save)) {
            if (!auto_save.copy_file_to(file.c_str(), auto_save_copy, file.c_str())) {
                add_to_log_file(log_name, ("Could not copy file to incident save folder: " + file).c_str(),
                                true);
                copied = false;
            }
        }
    }
    return copied;
}
