// Game-level file and folder operations: data files opened with retries, folder copies and deletes with progress, file dates.
#pragma once

#include <cstdint>
#include <cstdio>

#include "zirk/calendar_date.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

// --- Opening data files ----------------------------------------------------

// Open modes of open_data_file_savely.
enum SAVELY_OPEN_MODE : int32_t {
    SAVELY_READ = 0,    // the file must exist
    SAVELY_WRITE = 1,   // create or truncate
    SAVELY_APPEND = 2,  // write at the end; a missing file is created
};

// Tries after the first failed one, and the wait before each of them.
constexpr int32_t SAVELY_OPEN_RETRIES = 5;
constexpr int32_t SAVELY_OPEN_WAIT_MS = 400;

// Opens a data file of the folder (plain, without a byte-order byte). A
// missing file opened for reading gives null at once and says nothing.
// Otherwise a failed open is tried again up to SAVELY_OPEN_RETRIES times,
// each after a wait of SAVELY_OPEN_WAIT_MS (window messages are dispatched
// while waiting); a failed write open deletes the file first, a failed
// append of a missing file retries as a write. When every try failed the
// text "open_data_file_savely - could not open file '<folder>/<name>'" is
// logged (quiet) or shown in an error box, and the result is null. Close the
// file with close_data_file.
DATA_FILE* open_data_file_savely(const FOLDER& folder, const char* name, int32_t mode, bool quiet);
// The same tries for a file written at its end with the C library, without a data file's buffer and
// its flush after every write: a file the program names itself, found by its name as spelt (so that a
// new one reads no listing of its folder), a missing one is created, and the position is its end. Null,
// after the same text (naming this function), when every try failed; close it with fclose.
FILE* open_file_to_append_savely(const FOLDER& folder, const char* name, bool quiet);

// The wait between two tries: the default dispatches window messages until
// the time is up. Tests install one that does not sleep; null restores the
// default.
using SAVELY_OPEN_WAIT = void (*)(int32_t milliseconds);
void set_savely_open_wait(SAVELY_OPEN_WAIT wait);

// --- Copying and deleting folder trees -------------------------------------

// Copies every file and sub-folder of source into target (sub-folders are
// created when missing). Without overwrite a file that exists in the target
// is left as it is. Copies are made writable. Unless quiet, the progress
// dialog's message tells which folder is copied and how many files are done.
// Stops at the first file or sub-folder that cannot be copied: false; true
// when everything was copied. Linked folders are not followed.
bool copy_folder(const FOLDER& source, const FOLDER& target, bool quiet, bool overwrite);

// Counters of delete_folder_tree.
struct FOLDER_DELETE_COUNTS {
    int32_t files_deleted = 0;
    int32_t files_left = 0;    // files that could not be deleted
    int32_t folders_left = 0;  // folders that could not be removed
};

// Deletes the sub-folder name of parent with everything in it, adding to the
// counters; nothing when it does not exist. Unless quiet, the progress dialog
// ("Deleting") tells which folder is being deleted. A link inside the tree
// is removed itself; what it points to is never touched.
void delete_folder_tree(const FOLDER& parent, const char* name, bool quiet, FOLDER_DELETE_COUNTS& counts);

// delete_folder_tree with fresh counters; unless quiet, a summary box
// ("Success", or "Attention" when anything was left). True when no folder was
// left behind.
bool delete_folder_with_report(const FOLDER& parent, const char* name, bool quiet);

// --- Saved games -------------------------------------------------------------

// Sets the folder to "$SAVEDGAMES"; the result of setting it.
bool set_folder_to_saved_games(FOLDER& folder);
// True when a sub-folder of "$SAVEDGAMES" holds "world.dat".
bool any_saved_game_exists();

// --- File times ----------------------------------------------------------

// The file's modification time, seconds since 1970; false for an empty or
// null name or a file that does not exist.
bool get_file_time(const char* name, const FOLDER& folder, int64_t& seconds);
// The file's modification date and local time of day in date (emptied
// first); false as get_file_time.
bool get_file_date(const char* name, CALENDAR_DATE* date, const FOLDER& folder);
// Sets the one shared date to the local date and time of the seconds since
// 1970, and returns it.
const CALENDAR_DATE& set_static_date_from_time(int64_t seconds);
// The shared date of set_static_date_from_time.
const CALENDAR_DATE& get_static_file_date();

// --- Installing game data ----------------------------------------------------

// Called by the archive unpacker while game data is installed (the progress
// object is the unpacker's and is not read): the progress dialog's message
// becomes "Installing game data. <count> files copied, please wait...",
// window messages are dispatched, and while the start-up dialog shows it is
// redrawn at once and its result returned; otherwise 0.
int32_t install_progress_callback(void* progress, int32_t files_copied);
