// Backups of a saved world: its folder copied into a backup folder of its own under the backup root (the
// files new or changed since the last backup, or all), and a backup set copied back. The world keeps the
// newest file time the last backup saw, its game date and its real time.
#pragma once

#include <cstdint>
#include <string>

class FOLDER;

// What a tree copy saw.
struct BACKUP_COUNTS {
    int32_t total_files = 0;
    int32_t copied_files = 0;
    int64_t newest_time = 0;  // the newest modification time seen, seconds since 1970
};

// Copies the folder tree under source into target (created as needed): every file whose modification time
// (whole seconds) is later than the threshold, over the target file, which is then writable. Symbolic links
// are neither followed nor copied; with skip_reports the world's seven report folders ("players", "teams",
// "coaches", "leagues", "reports", "temp", "history" of "news/html", any letter case) are left out. Each folder's first
// file sets the progress message "Copying <relative path>...". False when a folder or file could not be
// read, made or copied (what was copied stays).
bool copy_backup_tree(const FOLDER& source, const FOLDER& target, int64_t threshold, bool skip_reports,
                      BACKUP_COUNTS& counts);

// The backup root: "path_backups" of "paths.cfg" when set and the folder opens (or can be made); else
// "backups" of "$MYUSERDATA", made when missing. An unusable setting is reported once, with the text the
// asking dialog gives, and passed over.
constexpr const char* BACKUP_PATH_UNUSABLE =
    "BACKUP_DIALOG::setup - could not open backup path defined in config file paths.cfg";
constexpr const char* RESTORE_PATH_UNUSABLE =
    "RESTORE_DIALOG::setup - could not open backups path defined in config file paths.cfg";
bool find_backup_root(FOLDER& root, const char* unusable_setting = BACKUP_PATH_UNUSABLE);
// The loaded world's own backup folder under the root, named like its league folder ("<game>.lg", the name the
// restore lists a set by), made when missing (*made tells, when given).
bool world_backup_folder(FOLDER& folder, bool* made = nullptr);

// Saves nothing itself: copies the loaded world's folder into its backup folder, every file with full or when
// the backup folder is new, else those changed since the last backup, then moves the world's three backup fields. The summary box
// closes itself after auto_close_seconds (-1: stays). False without a loaded world, when a folder cannot
// be opened or made, and when the copy failed (reported; the backup fields keep their values).
bool make_backup_of_database(bool full, int32_t auto_close_seconds);

// Copies a backup set back into the target folder. When that folder is the loaded world's, the world is
// freed without saving first (so the quit's save cannot write over the restored files) and the box says so.
// False (reported) when the copy failed.
bool restore_database_backup(const FOLDER& backup_set, const FOLDER& target, const char* set_name,
                             const char* target_name);

// The summary of a copy as the boxes show it.
std::string backup_summary(const BACKUP_COUNTS& counts);
