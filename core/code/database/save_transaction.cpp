// The file steps of the save transaction: the save marker, the .dat file lists, durable writes, the backup
// swap and the restore.
#include "database/save_transaction.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "zirk/calendar_date.h"
#include "zirk/folder.h"

namespace {

constexpr const char* MARKER_TEXT = "Start saving database files at ";

// fsync of a path opened read-only (a file or a folder).
bool sync_os_path(const std::string& path, bool folder) {
    const int fd = open(path.c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    return close(fd) == 0 && synced;
}

// Removes a sub-folder with everything in it; true when it is gone.
bool remove_tree(const FOLDER& parent, const char* name) {
    if (!parent.file_exists(name)) return true;
    FOLDER_DELETE_COUNTS counts;
    delete_folder_tree(parent, name, true, counts);
    return !parent.file_exists(name);
}

}  // namespace

std::string local_date_time_text() {
    CALENDAR_DATE now;
    now.set_to_now();
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

bool save_marker_exists(const FOLDER& settings) { return settings.file_exists(SAVE_MARKER_NAME); }

bool write_save_marker(const FOLDER& settings) {
    FILE* file = settings.open_file(SAVE_MARKER_NAME, "wb");
    if (file == nullptr) return false;
    const std::string text = std::string(MARKER_TEXT) + local_date_time_text();
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    written = written && sync_folder(settings);
    if (!written) settings.delete_file(SAVE_MARKER_NAME);
    return written;
}

bool delete_save_marker(const FOLDER& settings) {
    if (!save_marker_exists(settings)) return true;
    if (!settings.delete_file(SAVE_MARKER_NAME)) return false;
    sync_folder(settings);
    return true;
}

std::vector<std::string> list_dat_files(const FOLDER& folder) {
    std::vector<FOLDER_ENTRY> entries;
    folder.list_entries(entries, ".dat", MATCH_ENDS_WITH, true, false);
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const FOLDER_ENTRY& entry : entries) names.emplace_back(entry.name);
    return names;
}

bool sync_file(const FOLDER& folder, const char* name) {
    return sync_os_path(folder.get_os_path(name), false);
}

bool sync_folder(const FOLDER& folder) { return sync_os_path(folder.get_os_path(), true); }

bool sync_dat_files(const FOLDER& folder) {
    bool synced = true;
    for (const std::string& name : list_dat_files(folder)) synced = sync_file(folder, name.c_str()) && synced;
    return sync_folder(folder) && synced;
}

bool link_or_copy_file(const FOLDER& source, const char* name, const FOLDER& target) {
    if (target.file_exists(name)) return false;
    const std::string from = source.get_os_path(name);
    const std::string to = target.get_os_path(name);
    if (link(from.c_str(), to.c_str()) == 0) return true;
    return source.copy_file_to(name, target, name) && sync_file(target, name);
}

bool replace_auto_save_copy(const FOLDER& league, bool (*check)(const char* name)) {
    // A fresh "auto-save.new" holding every .dat file of the league folder.
    if (!remove_tree(league, AUTO_SAVE_NEW_FOLDER_NAME) || !remove_tree(league, AUTO_SAVE_OLD_FOLDER_NAME)) {
        return false;
    }
    FOLDER fresh(league);
    if (!fresh.enter_folder(AUTO_SAVE_NEW_FOLDER_NAME, true)) return false;
    bool staged = true;
    for (const std::string& name : list_dat_files(league)) {
        const bool allowed =
            check == nullptr || check((std::string(AUTO_SAVE_FOLDER_NAME) + "/" + name).c_str());
        if (!allowed || !link_or_copy_file(league, name.c_str(), fresh)) {
            add_to_log_file("save_critical_database_files",
                            ("Transaction start ERROR. Could not copy file: " + name).c_str(), true);
            staged = false;
            break;
        }
    }
    if (!staged || !sync_dat_files(fresh)) {
        remove_tree(league, AUTO_SAVE_NEW_FOLDER_NAME);
        return false;
    }

    // Swap it in: the old copy is given up only after the new one is in place.
    const bool had_old = league.file_exists(AUTO_SAVE_FOLDER_NAME);
    if (had_old && !league.rename_file(AUTO_SAVE_FOLDER_NAME, league, AUTO_SAVE_OLD_FOLDER_NAME)) {
        remove_tree(league, AUTO_SAVE_NEW_FOLDER_NAME);
        return false;
    }
    if (!league.rename_file(AUTO_SAVE_NEW_FOLDER_NAME, league, AUTO_SAVE_FOLDER_NAME)) {
        if (had_old) league.rename_file(AUTO_SAVE_OLD_FOLDER_NAME, league, AUTO_SAVE_FOLDER_NAME);
        remove_tree(league, AUTO_SAVE_NEW_FOLDER_NAME);
        return false;
    }
    if (!sync_folder(league)) return false;
    remove_tree(league, AUTO_SAVE_OLD_FOLDER_NAME);
    return true;
}

bool restore_dat_files(const FOLDER& auto_save, const FOLDER& league, const RESTORE_TEXTS& texts) {
    bool restored = true;
    for (const std::string& name : list_dat_files(auto_save)) {
        if (league.file_exists(name.c_str())) {
            if (!league.delete_file(name.c_str())) {
                // Writing through the old name could change the backup too.
                add_to_log_file(texts.log_name, (texts.failed + name).c_str(), true);
                restored = false;
                continue;
            }
            add_to_log_file(texts.log_name, (texts.deleted + name).c_str(), true);
        }
        if (auto_save.copy_file_to(name.c_str(), league, name.c_str()) && sync_file(league, name.c_str())) {
            add_to_log_file(texts.log_name, (texts.restored + name).c_str(), true);
        } else {
            add_to_log_file(texts.log_name, (texts.failed + name).c_str(), true);
            restored = false;
        }
    }
    return sync_folder(league) && restored;
}
