// The file steps of the save transaction: the save marker, the .dat file lists, durable writes, the backup
// swap and the restore.
#include "database/save_transaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "database/data_file_header.h"
#include "database/load_save_options.h"
#include "model/world/stored_forms.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "zirk/calendar_date.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

constexpr const char* MARKER_TEXT = "Start saving database files at ";

// While this is null every step is allowed. Once set, it is asked before the marker is deleted,
// before each backup file is made, before the swap and before each restored file, and a false
// answer makes that step fail as a file error would.
SAVE_STEP_CHECK save_step_check = nullptr;

// A whole small text file ("" when it cannot be read).
std::string read_small_text(const FOLDER& folder, const char* name) {
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return "";
    char buffer[256];
    // At most 256 bytes are returned. A marker text fits: 31 characters of fixed text, 19 of date
    // and time, 2 for " #" and at most 20 for the number make 72.
    const size_t got = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    return std::string(buffer, got);
}

// Writes a small text file and forces it and its folder entry to the disk.
bool write_small_text(const FOLDER& folder, const char* name, const std::string& text) {
    FILE* file = folder.open_file(name, "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The order matters: fflush hands the C library's buffer to the system, and only then can
    // fsync force those bytes to the disk. Each call stands left of the && so that it runs after
    // an earlier failure too; the file is thus closed in every case.
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    // A new file's name is part of its folder, so the folder needs its own flush. Without it a
    // power loss could lose the name although the content was written.
    written = written && sync_folder(folder);
    if (!written) folder.delete_file(name);
    return written;
}

// fsync of a path opened read-only (a file or a folder).
bool sync_os_path(const std::string& path, bool folder) {
    // With O_DIRECTORY the open fails when the path is not a folder.
    const int fd = open(path.c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    // close comes first in the expression, so a failed fsync does not leak the descriptor.
    return close(fd) == 0 && synced;
}

// Removes a sub-folder with everything in it; true when it is gone.
bool remove_tree(const FOLDER& parent, const char* name) {
    if (!parent.file_exists(name)) return true;
    FOLDER_DELETE_COUNTS counts;
    delete_folder_tree(parent, name, true, counts);
    // Success is judged by whether the name is still there, not by the counts, so a partly deleted
    // tree gives false.
    return !parent.file_exists(name);
}

// The file opens with a byte-order byte (whatever its value) and the
// header's initials.
bool begins_with_header(const FOLDER& folder, const char* name) {
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return false;
    char head[5] = {};
    const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    // The first byte is skipped and the next four are compared. A file shorter than five bytes
    // counts as having no header.
    return read && std::memcmp(head + 1, "WEXO", 4) == 0;
}

bool file_is_empty(const FOLDER& folder, const char* name) {
    struct stat status {};
    // A file whose status cannot be read counts as empty, so damaged_dat_files reports it instead
    // of passing it.
    return stat(folder.get_os_path(name).c_str(), &status) != 0 || status.st_size == 0;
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

void set_save_step_check(SAVE_STEP_CHECK check) { save_step_check = check; }

bool save_step_allowed(const char* name) { return save_step_check == nullptr || save_step_check(name); }

const std::vector<std::string>& saved_world_files() {
    // The list is built once and returned by reference, so the begin() and end() of two separate
    // calls belong to the same vector. The search in damaged_dat_files depends on that.
    static const std::vector<std::string> names = {
        "coaches.dat",  "ethnicities.dat", "faces.dat",  "human_managers.dat", "messages.dat", "names.dat",
        "nations2.dat", "offers.dat",      "parks.dat",  "players.dat",        "retired.dat",  "scouting.dat",
        "storylines.dat", "teams.dat",     "trades.dat", "weather.dat",        "world.dat"};
    return names;
}

int32_t world_file_format_in(const FOLDER& folder) {
    if (!folder.file_exists("world.dat")) return -1;
    DATA_FILE* file = folder.open_data_file("world.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return -1;
    int32_t version = -1;
    int32_t count = 0;
    int16_t byte_order = 0;
    bool sound = read_dat_file_header(file, "world.dat", version, count, byte_order, DAT_RECORDS_REQUIRED);
    // The world record begins with the date, the start year and its own version, which the header's must
    // equal: the version the other files are checked against is never the header's alone.
    CALENDAR_DATE date;
    int32_t start_year = 0;
    int32_t record_version = -1;
    DATA_IO io(*file, DATA_IO::READING, WORLD_RECORD_VERSION);
    // The fields are read in their stored order, and the && chain stops at the first failed read,
    // so the versions are compared only when both were really read.
    sound = sound && io(date) && io(start_year) && io(record_version) && record_version == version;
    close_data_file(&file);
    return sound && version >= 0 ? version : -1;
}

std::vector<std::string> missing_world_files(const FOLDER& folder, int32_t format_version) {
    std::vector<std::string> missing;
    for (const std::string& name : saved_world_files()) {
        // Below WORLD_RECORD_VERSION, which includes the -1 of an unreadable world, only world.dat
        // is demanded. A folder of such a format without weather.dat therefore reports nothing
        // missing.
        const bool demanded = name == "world.dat" || format_version >= WORLD_RECORD_VERSION;
        if (demanded && !folder.file_exists(name.c_str())) missing.push_back(name);
    }
    return missing;
}

std::vector<std::string> unsealed_files_of_sealed_world(const FOLDER& folder, const char* log_name) {
    std::vector<std::string> sealed;
    std::vector<std::string> unsealed;
    for (const std::string& name : saved_world_files()) {
        // Absent files and files without a header are neither sealed nor unsealed here;
        // missing_world_files and damaged_dat_files deal with them.
        if (!folder.file_exists(name.c_str()) || !begins_with_header(folder, name.c_str())) continue;
        (dat_file_sealed_whole(folder, name.c_str()) ? sealed : unsealed).push_back(name);
    }
    // One sealed file is enough to show that the world was saved with seals. With 16 sealed files
    // and an unsealed names.dat, names.dat is returned; with all 17 unsealed, nothing is.
    if (sealed.empty()) return {};
    for (const std::string& name : unsealed) {
        add_to_log_file(log_name != nullptr ? log_name : "load",
                        ("The file has lost the content check the rest of its world carries: " + name).c_str(),
                        true);
    }
    return unsealed;
}

std::vector<std::string> damaged_dat_files(const FOLDER& folder, const char* log_name) {
    // A world of a format with headers has them in every file its save
    // wrote; a file of an older world is checked when it has one.
    const bool headers_demanded = world_file_format_in(folder) >= WORLD_RECORD_VERSION;
    const std::vector<std::string> unsealed = unsealed_files_of_sealed_world(folder, log_name);
    std::vector<std::string> damaged;
    for (const std::string& name : list_dat_files(folder)) {
        const bool world_file = std::find(saved_world_files().begin(), saved_world_files().end(), name) !=
                                saved_world_files().end();
        const bool checked = (world_file && headers_demanded) || begins_with_header(folder, name.c_str());
        // A file that must have a header, or has one, gets the full check. Any other .dat file is
        // only required not to be empty.
        if (checked ? !dat_file_checks(folder, name.c_str(), log_name) : file_is_empty(folder, name.c_str())) {
            damaged.push_back(name);
        } else if (std::find(unsealed.begin(), unsealed.end(), name) != unsealed.end()) {
            // Reached only by a file that passed the test above, so a file that is both unsealed
            // and damaged is listed once.
            damaged.push_back(name);
        }
    }
    return damaged;
}

bool holds_complete_world(const FOLDER& folder) {
    const int32_t version = world_file_format_in(folder);
    // The missing files need a question of their own, because damaged_dat_files looks only at
    // files that exist. A version of -1 ends the test before either list is built.
    return version >= 0 && missing_world_files(folder, version).empty() &&
           damaged_dat_files(folder, "holds_complete_world").empty();
}

bool save_marker_exists(const FOLDER& settings) { return settings.file_exists(SAVE_MARKER_NAME); }

bool write_save_marker(const FOLDER& settings) {
    // The clock's ticks make the text the marker's own: a record of its save's
    // end (write_save_done) never matches a later marker.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string text =
        std::string(MARKER_TEXT) + local_date_time_text() + " #" + std::to_string(static_cast<long long>(ticks));
    return write_small_text(settings, SAVE_MARKER_NAME, text);
}

std::string save_marker_text(const FOLDER& settings) {
    return save_marker_exists(settings) ? read_small_text(settings, SAVE_MARKER_NAME) : "";
}

bool delete_save_marker(const FOLDER& settings) {
    if (!save_marker_exists(settings)) return true;
    if (!save_step_allowed("settings/db_save_flag.txt") || !settings.delete_file(SAVE_MARKER_NAME)) return false;
    sync_folder(settings);
    return true;
}

bool save_marker_is_done(const FOLDER& settings, const FOLDER& league) {
    const std::string marker = save_marker_text(settings);
    // The marker must not be empty: otherwise an absent marker and an empty or unreadable record
    // would both read as "" and count as a match.
    return !marker.empty() && league.file_exists(SAVE_DONE_NAME) && read_small_text(league, SAVE_DONE_NAME) == marker;
}

bool write_save_done(const FOLDER& settings, const FOLDER& league) {
    const std::string marker = save_marker_text(settings);
    return !marker.empty() && write_small_text(league, SAVE_DONE_NAME, marker);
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
    // sync_file stands left of the && so that one failure does not keep the remaining files from
    // being flushed.
    for (const std::string& name : list_dat_files(folder)) synced = sync_file(folder, name.c_str()) && synced;
    return sync_folder(folder) && synced;
}

bool link_or_copy_file(const FOLDER& source, const char* name, const FOLDER& target) {
    if (target.file_exists(name)) return false;
    const std::string from = source.get_os_path(name);
    const std::string to = target.get_os_path(name);
    // A link adds a name but no bytes, so only the copy made when linking fails is flushed here.
    // The new folder entry is left to the caller, which ends with sync_folder.
    if (link(from.c_str(), to.c_str()) == 0) return true;
    return source.copy_file_to(name, target, name) && sync_file(target, name);
}

bool has_second_name(const FOLDER& folder, const char* name) {
    struct stat status {};
    // The link count is 1 for a file with a single name. A file that cannot be examined gives
    // false.
    return stat(folder.get_os_path(name).c_str(), &status) == 0 && status.st_nlink > 1;
}

bool replace_auto_save_copy(const FOLDER& league) {
    // A fresh "auto-save.new" holding every .dat file of the league folder.
    if (!remove_tree(league, AUTO_SAVE_NEW_FOLDER_NAME) || !remove_tree(league, AUTO_SAVE_OLD_FOLDER_NAME)) {
        return false;
    }
    // A second FOLDER object goes into the sub-folder, so league still refers to the parent for
    // the renames below.
    FOLDER fresh(league);
    if (!fresh.enter_folder(AUTO_SAVE_NEW_FOLDER_NAME, true)) return false;
    bool staged = true;
    for (const std::string& name : list_dat_files(league)) {
        const bool allowed = save_step_allowed((std::string(AUTO_SAVE_FOLDER_NAME) + "/" + name).c_str());
        if (!allowed || !link_or_copy_file(league, name.c_str(), fresh)) {
            add_to_log_file("save_critical_database_files",
                            ("Transaction start ERROR. Could not copy file: " + name).c_str(), true);
            staged = false;
            break;
        }
    }
    // The copy is flushed before any rename, so the name "auto-save" never passes to files whose
    // content might still be lost. The swap question is asked last, when only the renames remain.
    if (!staged || !sync_dat_files(fresh) || !save_step_allowed("auto-save swap")) {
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
        // For a moment no folder is called "auto-save". If the second rename fails, the old copy
        // gets its name back; on a first save there is none to put back.
        if (had_old) league.rename_file(AUTO_SAVE_OLD_FOLDER_NAME, league, AUTO_SAVE_FOLDER_NAME);
        remove_tree(league, AUTO_SAVE_NEW_FOLDER_NAME);
        return false;
    }
    // The renames are forced to the disk before the old copy is deleted, so that a power loss
    // cannot take the old copy while the new name is not yet recorded.
    if (!sync_folder(league)) return false;
    // A failure here does not matter to the result: the new copy is in place, and the next call
    // removes the leftover before it starts.
    remove_tree(league, AUTO_SAVE_OLD_FOLDER_NAME);
    return true;
}

bool restore_dat_files(const FOLDER& auto_save, const FOLDER& league, const RESTORE_TEXTS& texts) {
    // Every backup file is checked as the load reads it before one league
    // file is touched: a damaged backup leaves the league as it is.
    const std::vector<std::string> damaged = damaged_dat_files(auto_save, texts.log_name);
    for (const std::string& name : damaged) add_to_log_file(texts.log_name, (texts.failed + name).c_str(), true);
    // The return waits until every damaged file has been logged, not just the first.
    if (!damaged.empty()) return false;
    bool restored = true;
    const std::vector<std::string> backup = list_dat_files(auto_save);
    // A league file the backup does not hold belongs to another save.
    for (const std::string& name : list_dat_files(league)) {
        if (std::find(backup.begin(), backup.end(), name) != backup.end()) continue;
        if (league.delete_file(name.c_str())) {
            add_to_log_file(texts.log_name, (texts.deleted + name).c_str(), true);
        } else {
            add_to_log_file(texts.log_name, (texts.failed + name).c_str(), true);
            // A failure is remembered but does not stop the run, so as many files as possible are
            // restored. With names.dat and world.dat in the backup and trades.dat also in the
            // league, trades.dat is deleted and the other two are replaced.
            restored = false;
        }
    }
    for (const std::string& name : backup) {
        if (league.file_exists(name.c_str())) {
            if (!league.delete_file(name.c_str())) {
                // Writing through the old name could change the backup too.
                add_to_log_file(texts.log_name, (texts.failed + name).c_str(), true);
                restored = false;
                continue;
            }
            add_to_log_file(texts.log_name, (texts.deleted + name).c_str(), true);
        }
        // link_or_copy_file refuses an existing name, so the deletion above has to come first. If
        // this step fails the league lacks the file, but the backup still holds it and the restore
        // can be run again.
        if (save_step_allowed(("restore/" + name).c_str()) && link_or_copy_file(auto_save, name.c_str(), league)) {
            add_to_log_file(texts.log_name, (texts.restored + name).c_str(), true);
        } else {
            add_to_log_file(texts.log_name, (texts.failed + name).c_str(), true);
            restored = false;
        }
    }
    // The folder is flushed even after a failure, so the deletions and files that did succeed
    // reach the disk.
    return sync_folder(league) && restored;
}
