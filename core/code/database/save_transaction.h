// The file steps of the save transaction: the save marker, the .dat file lists, durable writes, the backup
// swap and the restore.
//
// A transactional save keeps one complete copy of the last good world at all
// times. While no marker exists the league folder holds it; the marker
// "settings/db_save_flag.txt" is written only once the folder "auto-save"
// holds a complete, flushed copy of the league's .dat files, and it is
// removed only once the new files (or the restored ones) are on the disk.
// The copy for "auto-save" is built in "auto-save.new" and swapped in by
// renames, so the previous copy is given up only when the new one is safe.
#pragma once

#include <string>
#include <vector>

class FOLDER;

// Names inside the league folder.
constexpr const char* SAVE_MARKER_NAME = "db_save_flag.txt";
// Written beside the league's files when a save completed but its marker
// could not be removed: the marker's text, so that the next load knows that
// marker's save finished and does not roll it back.
constexpr const char* SAVE_DONE_NAME = "db_save_done.txt";
constexpr const char* AUTO_SAVE_FOLDER_NAME = "auto-save";
constexpr const char* AUTO_SAVE_NEW_FOLDER_NAME = "auto-save.new";
constexpr const char* AUTO_SAVE_OLD_FOLDER_NAME = "auto-save.old";

// The local date and time now as "yyyy/mm/dd hh:mm:ss".
std::string local_date_time_text();

// Asks the installed save step check (load_save_options.h) whether the file
// operation on name may go on; true without a check.
bool save_step_allowed(const char* name);

// --- A complete saved world ---------------------------------------------------

// The .dat files every save of this program writes into the league folder
// (world.dat among them), in name order.
const std::vector<std::string>& saved_world_files();
// The database format version in the header of the folder's world.dat, or
// -1 when it is missing or does not read (its content check included).
int32_t world_file_format_in(const FOLDER& folder);
// The folder's .dat files that would not load: an empty file, and one whose
// header or content check does not read (every file of a world of this
// program's format, and any file with a header), and an unsealed file of a
// sealed world (unsealed_files_of_sealed_world). Each is logged under
// log_name. The records behind a header that checks are those its save
// wrote.
std::vector<std::string> damaged_dat_files(const FOLDER& folder, const char* log_name);
// The world files of the folder (saved_world_files) that carry a header
// without the sealed mark while another of them carries it (see
// dat_file_sealed_whole): each lost its check and mark together. Empty for
// a world saved before files were sealed. Each is logged under log_name.
std::vector<std::string> unsealed_files_of_sealed_world(const FOLDER& folder, const char* log_name);
// True when the folder holds a complete saved world: a world.dat that reads
// and, for a world of this program's format version, every file its save
// writes (an older format's save did not write them all; world.dat alone
// is demanded of it), and no damaged .dat file (damaged_dat_files).
bool holds_complete_world(const FOLDER& folder);
// The names of saved_world_files() the folder lacks although the world of
// that format version was saved with them (see holds_complete_world).
std::vector<std::string> missing_world_files(const FOLDER& folder, int32_t format_version);

// --- The marker -----------------------------------------------------------------

// True when the settings folder holds the marker.
bool save_marker_exists(const FOLDER& settings);
// Creates the marker with its text ("Start saving database files at ", the
// local date and time and the save's own number, no line end) and forces it
// and the folder entry to the disk; false when any step failed (a partial
// marker is removed).
bool write_save_marker(const FOLDER& settings);
// The marker's text ("" when there is none).
std::string save_marker_text(const FOLDER& settings);
// Deletes the marker and forces the folder entry to the disk; true when no
// marker is left. The save step check is asked with
// "settings/db_save_flag.txt" first.
bool delete_save_marker(const FOLDER& settings);
// The marker's save completed although the marker could not be removed: the
// league folder holds SAVE_DONE_NAME with the marker's text.
bool save_marker_is_done(const FOLDER& settings, const FOLDER& league);
// Records that the marker's save completed (SAVE_DONE_NAME, forced to the
// disk); false when it cannot be written.
bool write_save_done(const FOLDER& settings, const FOLDER& league);

// --- Files and folders ------------------------------------------------------

// The names of the folder's files ending in ".dat", in name order (folders
// are skipped).
std::vector<std::string> list_dat_files(const FOLDER& folder);
// Forces a file's content to the disk (fsync); false when it cannot be
// opened or flushed.
bool sync_file(const FOLDER& folder, const char* name);
// Forces the folder's entries (new, renamed and deleted names) to the disk.
bool sync_folder(const FOLDER& folder);
// sync_file for every .dat file of the folder, then sync_folder; false when
// any failed.
bool sync_dat_files(const FOLDER& folder);
// Gives the target folder the file under the same name: a second name for
// the same content where the file system allows it, else a copy. The target
// must not hold the name yet. Writers never write into an existing .dat
// file of a transactional save (they write new files), so the two names
// never see different contents.
bool link_or_copy_file(const FOLDER& source, const char* name, const FOLDER& target);

// True when the file has another name as well (a link made by
// link_or_copy_file).
bool has_second_name(const FOLDER& folder, const char* name);

// --- The backup copy --------------------------------------------------------

// Makes "auto-save" of the league folder a complete copy of the league's
// .dat files: builds "auto-save.new" (leftovers of an interrupted attempt
// are removed first), forces it to the disk, then renames the old
// "auto-save" to "auto-save.old", the new one to "auto-save", and removes
// the old one. False, with "auto-save" as it was and the league folder
// untouched, when any file cannot be copied or a rename fails. The save
// step check is asked before each file with "auto-save/" and the file's
// name (a false answer fails that copy), and with "auto-save swap" before
// the renames.
bool replace_auto_save_copy(const FOLDER& league);

// Log lines of one restore (each followed by the file name).
struct RESTORE_TEXTS {
    const char* log_name;
    const char* deleted;
    const char* restored;
    const char* failed;
};

// Gives the league folder every .dat file of the auto-save folder, each
// replacing the file of that name (the old name is deleted first, so a
// second name of a backup file is never written through; linked where the
// file system allows, so that a full disk does not stop the roll-back),
// deletes the league's .dat files the backup does not hold, then forces the
// league folder to the disk. Every line is logged (forced). True when every
// file was restored and no other .dat file is left.
bool restore_dat_files(const FOLDER& auto_save, const FOLDER& league, const RESTORE_TEXTS& texts);
