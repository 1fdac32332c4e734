// Folders, the path aliases ("$APP", "$USERPREFS", ...) and the file operations of a folder.
//
// The program never spells an absolute path: a FOLDER is set from a path text
// that begins with an alias ("$USERPREFS/debug"), or from ".." relative to
// where it is. Paths inside the program use "/" and are 8-bit texts (code page
// 1252 with the wide-character escape); they are converted to UTF-8 only when
// handed to the operating system. Names are looked up with an exact match
// first, then ignoring case, so names spelt in another case still find the
// file; only a file opened for writing or appending takes its name exactly as
// spelt (so writing thousands of new files never scans their folder). A file
// the program names and writes itself is asked for with NAME_AS_SPELT: found
// by that name only, so that neither a missing one nor a new one reads its
// folder's listing (a folder of a file per thing the program has ever made).
//
// Built-in aliases on Linux (the program's own aliases - "$MYAPP",
// "$MYCUSTDATA", "$SAVEDGAMES", ... - are added with define_folder_macro at
// start-up and take precedence over these):
//
//   $APP, $BASE      folder of the program file (from /proc/self/exe), or the
//                    base folder after set_base_path
//   $APPDATA,        from $APP upwards, the first folder with a sub-folder
//   $INSTDATA        "data"; that sub-folder
//   $USERAPP         <user data>/<program>
//   $USERDATA        <user data>/<program>
//   $USERPREFS       <user config>/<program>
//   $SYSAPP          /opt/<program>
//   $SYSDATA         <prefix>/share/<program>, where <prefix> is the parent of
//                    the program's folder (the install layout share/fenwold)
//   $SYSPREFS        <system config>/<program>
//   $DATA            $USERDATA, $SYSDATA, $APPDATA, $APP: the first that exists
//   $TEMP            <user config>/<program>/temp (created)
//   $ROOT0           "/" (the only drive)
//   $FONTDATA,       "fonts" / "icons" in $USERDATA or $SYSDATA, else found from
//   $ICONDATA        $APP upwards under "data" or "zirk_libs/data"
//   $HERE            the here-folder given to set_path
//
//   <user data>      $FENWOLD_HOME/data when FENWOLD_HOME is set, else
//                    $XDG_DATA_HOME, else ~/.local/share
//   <user config>    $FENWOLD_HOME/config when FENWOLD_HOME is set, else
//                    $XDG_CONFIG_HOME, else ~/.config
//   <system config>  the first folder of $XDG_CONFIG_DIRS, else /etc/xdg
//   <program>        the program file's name ("fenwold"), or the base name
//                    after set_base_path
//
// A platform folder "<x>/<program>" counts only when it exists (or is created
// with the create flag). Otherwise, unless strict, the alias falls back:
// $USERAPP and $SYSAPP to $APP; $USERDATA, $USERPREFS, $SYSDATA and $SYSPREFS
// to the $APPDATA search; $TEMP to $APP/temp. A resolution that finds nothing
// leaves the folder at $APP and answers false. FENWOLD_HOME lets tests and CI
// keep every user folder away from the real home.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "zirk/data_device.h"

class ZIRK_STRING;
class DATA_FILE;
class TEXT_FILE;
class FOLDER;
struct FOLDER_ENTRY;
struct FOLDER_SEARCH_RESULT;

// Size of a folder's path field, terminator included.
constexpr int32_t FOLDER_PATH_SIZE = 2048;
// Size of an entry name field, terminator included.
constexpr int32_t FOLDER_NAME_SIZE = 256;

// Mode word bits of a search result.
constexpr int32_t FOLDER_MODE_READABLE = 256;
constexpr int32_t FOLDER_MODE_WRITABLE = 128;

// Pattern match modes of searches and listings.
enum FOLDER_MATCH_MODE : int32_t {
    MATCH_ENDS_WITH = 0,  // also every number not listed here
    MATCH_ENDS_WITH_IGNORE_CASE = 1,
    MATCH_BEGINS_WITH = 2,
    MATCH_BEGINS_WITH_IGNORE_CASE = 3,
    MATCH_CONTAINS = 4,
    MATCH_CONTAINS_IGNORE_CASE = 5,
    MATCH_EQUALS = 6,
    MATCH_EQUALS_IGNORE_CASE = 7,
};

// Open search over one folder (FOLDER::open_search .. FOLDER::close_search).
struct FOLDER_SEARCH;

// How the file operations find a name in the folder: as spelt, else ignoring
// case (a name from outside: a user's file, a name typed or imported); or as
// spelt only (a file the program names itself, never written under another
// case), which reads no listing of the folder. With NAME_AS_SPELT every name
// an operation is given is taken as spelt (both of a rename).
enum FOLDER_NAME_LOOKUP : uint8_t {
    NAME_IGNORING_CASE = 0,
    NAME_AS_SPELT = 1,
};

class FOLDER : public DATA_DEVICE_CLIENT {
public:
    // "$APP".
    FOLDER();
    // set_path(path, create).
    explicit FOLDER(const char* path, bool create = false);
    FOLDER(const FOLDER& other);
    FOLDER& operator=(const FOLDER& other);
    ~FOLDER() override;

    // Stored form: a kind byte (255) and 2048 bytes holding the alias path,
    // terminated and zero-filled. A stored path that no longer exists reads
    // back as "$APP".
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // --- Setting and navigating ---------------------------------------------
    void copy_path_from(const FOLDER& other);
    // From a path text: an alias and "/"-separated names ("$USERPREFS/debug"),
    // or ".." steps and names relative to the current folder. Names are
    // created when missing with create; the alias's own folder only with
    // create_base. here is the folder "$HERE" stands for. Anything else, or an
    // alias that cannot be resolved: the folder becomes "$APP", false. A name
    // that cannot be entered: false, the folder stays where the walk stopped.
    bool set_path(const char* path, bool create = false, const FOLDER* here = nullptr,
                  bool create_base = false, bool strict = false, bool fallback_only = false);
    // Resolves one alias (the alias table first, exact bytes; then the
    // built-in aliases ignoring case). strict: the platform folder only (no
    // fallback); fallback_only: the fallback only. An alias that neither knows
    // ends the program (engine error 12).
    bool set(const char* alias, bool create = false, const FOLDER* here = nullptr, bool strict = false,
             bool fallback_only = false);
    // Takes an absolute path ("/..." internal text) when it names an existing
    // directory; false otherwise (folder unchanged).
    bool set_absolute_path(const char* path);
    // The parent folder; false at the root or when the parent is no directory.
    bool go_up();
    // The sub-folder (created when missing and create is set); false (folder
    // unchanged) when it does not exist afterwards.
    bool enter_folder(const char* name, bool create = false);
    // The folder's absolute path (internal text, "/" separated).
    const char* get_path() const { return path_; }
    // The last component of the path (shared static buffer).
    const char* get_folder_name() const;
    // The path, "/" and the name; with null just the path (shared static buffer).
    const char* get_file_path(const char* name = nullptr) const;
    // The same path as handed to the operating system (UTF-8, the name looked
    // up exactly, then ignoring case); with null just the folder.
    std::string get_os_path(const char* name = nullptr) const;
    // The path a file of that name opened for writing takes: the name as
    // spelt, never sought ignoring case (no listing of the folder is read).
    std::string get_os_path_as_spelt(const char* name) const;
    // The paths are equal ignoring case.
    bool equals(const FOLDER& other) const;
    // The folder in alias form: "$APP/a/b", "$ROOT0/tmp/x", ...
    void get_alias_path(ZIRK_STRING& out) const;
    // The folder relative to base: "$HERE", "/.." per level up, then "/" and
    // the names down; without a base the alias form. Read back with set_path
    // and base as the here-folder.
    void get_relative_path(const FOLDER* base, ZIRK_STRING& out) const;
    // The folder becomes the root of that drive; false for no such drive.
    bool set_drive_root(int32_t drive);
    // Index of the folder's drive in the drive list; 0 when not found.
    int32_t get_drive_number() const;

    // --- Files of the folder (names relative to the folder) ----------------
    // A file or folder of that name exists (null: false).
    bool file_exists(const char* name, FOLDER_NAME_LOOKUP lookup = NAME_IGNORING_CASE) const;
    // C library file, or null. "r+b" on a missing file creates it with "wb",
    // "r+" with "w". A folder is never opened as a file.
    FILE* open_file(const char* name, const char* mode, FOLDER_NAME_LOOKUP lookup = NAME_IGNORING_CASE) const;
    // A new open data file, or null: mode 0 read, 1 write (create or
    // truncate), 2 update; order 0 or 1 sets the swap flag, 255 uses the
    // file's leading byte-order byte. Close with close_data_file (data_file.h).
    DATA_FILE* open_data_file(const char* name, int32_t mode, int32_t order) const;
    // A new open text file, or null: mode 0 read, 1 write, 2 append. Defined
    // with TEXT_FILE (text_file.cpp); close with close_text_file.
    TEXT_FILE* open_text_file(const char* name, int32_t mode) const;
    // Deletes a file; a failed delete of the running program file counts as
    // success.
    bool delete_file(const char* name, FOLDER_NAME_LOOKUP lookup = NAME_IGNORING_CASE) const;
    // Renames or moves a file or folder; false (nothing changed) when the
    // target exists or the name is missing.
    bool rename_file(const char* name, const FOLDER& target, const char* new_name,
                     FOLDER_NAME_LOOKUP lookup = NAME_IGNORING_CASE) const;
    // Copies a file, overwriting the target; false when anything failed (a
    // partly written target is removed; a file is never copied onto itself).
    bool copy_file_to(const char* name, const FOLDER& target, const char* new_name) const;
    // Facts of one file; false when it does not exist.
    bool get_file_info(const char* name, FOLDER_SEARCH_RESULT& info) const;
    // Makes the file writable by its owner; true on success.
    bool make_file_writable(const char* name) const;
    // Removes the sub-folder (with recursive, after deleting its contents);
    // true when it was removed.
    bool remove_folder(const char* name, bool recursive) const;
    // Deletes every file and folder inside this folder, or inside the named
    // sub-folder; false only when the named sub-folder does not exist.
    // Symbolic links are removed, never followed.
    bool delete_folder_contents(const char* name = nullptr) const;

    // --- Searching and listing ---------------------------------------------
    // A search over the folder's entries in name order, or null when the
    // folder cannot be read. pattern may be null or empty (everything).
    // Folders pass without a pattern test unless match_folders is set.
    FOLDER_SEARCH* open_search(const char* pattern, bool include_hidden, int32_t match_mode,
                               bool match_folders) const;
    // The next entry that passes the filters; false at the end.
    static bool search_next(FOLDER_SEARCH* search, FOLDER_SEARCH_RESULT& result);
    // Starts the search again from its first entry under another pattern and
    // match mode, over the listing it read when opened (null: nothing).
    static void restart_search(FOLDER_SEARCH* search, const char* pattern, int32_t match_mode);
    // Ends the search and frees it (null: nothing).
    static void close_search(FOLDER_SEARCH* search);
    // Appends the entries matching pattern whose is_folder equals
    // folders_not_files (without append the list is emptied first); the
    // number of entries in the list.
    int32_t list_entries(std::vector<FOLDER_ENTRY>& entries, const char* pattern, int32_t match_mode,
                         bool include_hidden, bool folders_not_files, bool append = false) const;

private:
    char path_[FOLDER_PATH_SIZE];
};

// One entry of FOLDER::list_entries.
struct FOLDER_ENTRY {
    FOLDER folder;                     // the folder listed
    char name[FOLDER_NAME_SIZE] = {};  // entry name (internal text)
    uint8_t is_folder = 0;
    uint8_t hidden = 0;     // the name begins with "."
    uint8_t read_only = 0;  // not writable by the user
    int32_t size = 0;       // bytes (capped at INT32_MAX)
    int32_t time = 0;       // last write, seconds since 1970
};

// One result of FOLDER::search_next or FOLDER::get_file_info.
struct FOLDER_SEARCH_RESULT {
    FOLDER folder;
    char name[FOLDER_NAME_SIZE] = {};
    uint8_t is_folder = 0;
    uint8_t hidden = 0;
    int32_t mode = 0;  // FOLDER_MODE_READABLE, + FOLDER_MODE_WRITABLE
    int32_t size = 0;
    int32_t time = 0;
};

// Adds an alias to the table, or replaces the folder of the entry with
// exactly that name. Table entries take precedence over built-in aliases.
void define_folder_macro(const char* name, const FOLDER& folder);
// True when define_folder_macro has defined that alias (exact bytes).
bool is_folder_macro_defined(const char* name);
// Takes the table entry of exactly that name out again, so that a built-in
// alias of the name resolves as before it was redefined. True when there
// was such an entry.
bool remove_folder_macro(const char* name);
// True when FOLDER::set_path can take the path text without ending the
// program: it starts with an alias of the table or a built-in one, or with
// "..". A path read from a file is checked with this first, since an unknown
// alias is a fatal engine error in FOLDER::set.
bool is_known_folder_path(const char* path);
// "$APP" and "$BASE" become folder; base_name (null: empty) replaces the
// program name in the platform folders; an empty base name skips them.
void set_base_path(const FOLDER& folder, const char* base_name);
// The program name: the base name after set_base_path, else the program
// file's name without ".exe"; "ZIRK Application" when it cannot be read.
const char* get_program_name();
// Path of the folder holding "temp" once "$TEMP" resolved through the user's
// folders ("" before); the shutdown removes its "temp".
const char* get_run_temp_root();
// The alias list written to the trace: one "$APP => %s (%s)\n" line per
// built-in alias, as resolved and as resolved with fallback_only.
void get_folder_alias_list(ZIRK_STRING& out);
// Receives the folder trace ("Starting Default Paths" on the first set_path,
// "Base Path Changed"); the debug streams install the "Default Path Trace"
// writer here. Null (the default): no trace, and nothing is resolved for it.
using FOLDER_TRACE_WRITER = void (*)(const char* text);
void set_folder_trace_writer(FOLDER_TRACE_WRITER writer);

// Drives: on Linux the one root "/".
int32_t get_drive_count();
// Root text of a drive (shared static buffer); null past the list.
const char* get_drive_root(int32_t drive);

// "%.1lf %s": the size in G (above 2^30 bytes), M (above 2^20), k (above
// 1024) or b (shared static buffer).
const char* format_file_size(int64_t size);
