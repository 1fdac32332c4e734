// The names database of a world: names.dat and ethnicities.dat, the add operations, the ethnicity table
// import and the person name resolution.
//
// The entries (PERSON_NAME) and ethnicity rows (PERSON_ETHNICITY) live in the
// DATABASE: the all-names list owns the entries (id = position + 1), the 40
// first-name and 40 last-name set lists refer to the listed entries of sets
// 0-39 that are neither nick names nor unlisted, and each set total is the
// sum of the weights of its list.
//
// Both files open with the common data-file header (format version 2, the
// record count, the game date); a league whose "world.dat" has a format
// version of 1 to 4 stores a bare 32-bit record count instead (the file then
// has no byte-order byte either).
#pragma once

#include <cstdint>

#include "database/database.h"

class FOLDER;
class PERSON;
class PERSON_ETHNICITY;
class PERSON_NAME;

// Format version written into the headers of names.dat and ethnicities.dat.
constexpr int32_t NAMES_FILE_VERSION = 2;
// The first "world.dat" format version whose names files carry the header.
constexpr int32_t NAMES_HEADER_WORLD_VERSION = 5;
// Smallest stored entry: empty text, id, set, weight and three flag bytes.
constexpr int64_t PERSON_NAME_MIN_STORED_SIZE = 4 + 4 + 4 + 2 + 3;
// A stored ethnicity row: id and five shares.
constexpr int64_t PERSON_ETHNICITY_STORED_SIZE = 4 + 5 * 2;

// New entries of set 0 with weight 1, appended to the all-names list (id =
// the list's new length). A last or first name also joins set 0 of its kind
// and adds 1 to that set's total; a nick name joins no set. Null for a null
// text (nothing added) or when memory runs out.
PERSON_NAME* add_last_name(DATABASE& database, const char* text);
PERSON_NAME* add_first_name(DATABASE& database, const char* text);
PERSON_NAME* add_nick_name(DATABASE& database, const char* text);

// Deletes every entry and empties the all-names list, the 80 set lists and
// the 80 totals.
void free_names(DATABASE& database);
// Deletes every ethnicity row.
void free_ethnicities(DATABASE& database);

// Rebuilds the names database from "names.dat" of the league folder.
// world_format_version is the format of the league's "world.dat" (0: none
// read, the current form). False when the league folder is not set, the file
// cannot be opened or is empty (logged under "load_names"), its header or
// count is unsound, or an entry cannot be read (the entries read before it
// stay, with the sets and totals consistent).
bool load_names(DATABASE& database, int32_t world_format_version);
// The same at the database's format version.
bool load_names(DATABASE& database);
// The same from a named file of any folder.
bool load_names_from(DATABASE& database, const FOLDER& folder, const char* file_name,
                     int32_t world_format_version);
// Writes every entry to "names.dat" of the league folder (an empty text is
// written, and kept, as "Joe" or "Smith"). False when the league folder is
// not set, the file cannot be opened, an entry is missing, or any write or
// the closing of the file fails.
bool save_names(DATABASE& database);
bool save_names_to(DATABASE& database, const FOLDER& folder, const char* file_name);

// Rebuilds the ethnicity rows from "ethnicities.dat"; when the file cannot
// be opened, from "ethnicities.txt" instead (true either way). False for an
// empty file (logged under "load_ethnicities"), an unsound header or count,
// or a row that cannot be read.
bool load_ethnicities(DATABASE& database, int32_t world_format_version);
// The same at the database's format version.
bool load_ethnicities(DATABASE& database);
bool load_ethnicities_from(DATABASE& database, const FOLDER& folder, const char* file_name,
                           int32_t world_format_version);
// Writes every row to "ethnicities.dat"; fails as save_names does.
bool save_ethnicities(DATABASE& database);
bool save_ethnicities_to(DATABASE& database, const FOLDER& folder, const char* file_name);

// Replaces the ethnicity rows by those of "ethnicities.txt" in the
// "database" folder of "$MYCUSTDATA": per line the set, a free text and five
// per-mille shares, comma-separated (missing fields 0; a line beginning with
// "/" is a comment; an empty line is a row of zeros). False, leaving no
// rows, when the file cannot be opened.
bool import_ethnicities_text_file(DATABASE& database);

// After a league's persons are loaded: every player and coach gets the
// entries of his three ids (a nick entry reading "NULL" clears his nick
// name; a missing first or last name takes "Joe" or "Unknown", found or
// added); every human manager gets the entries of his two ids (none when
// the id names no entry). "Unknown" and "Joe" exist afterwards. The persons'
// stored ids are left as they were.
void resolve_person_names(DATABASE& database);
// Gives the person the default names: first name "Joe", last name
// "Unknown" (found, or added when missing), and their ids.
void assign_default_person_names(DATABASE& database, PERSON& person);
