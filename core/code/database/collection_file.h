// The collection pattern: one list of owned records stored as one data file of the league folder.
//
// A collection file is a data file with its byte-order byte, the common
// header (data_file_header.h) and then exactly `count` records in their
// stored forms, one after the other. Worlds written before database format
// version 5 have no header: an int32 record count, then the records.
//
// The lists hold each record through its DATA_DEVICE_CLIENT base, which is
// the first (and only) base of every record class, so the list's pointer is
// also the record class's pointer (get_as<TEAM>, get_as<PLAYER>, ...).
#pragma once

#include <cstdint>
#include <functional>

#include "zirk/data_io.h"

class DATA_DEVICE_CLIENT;
class DATA_FILE;
class DATABASE;
class PTRARRAY;

// The log line of a data file (a collection file or another) of length 0.
constexpr const char* EMPTY_DATA_FILE_TEXT =
    "Could not load file. It exists but does not contain any data (file size = 0 bytes).";

// The file-specific row of a collection.
struct COLLECTION_FILE {
    const char* file_name = nullptr;      // "teams.dat"; compared with the header's name
    const char* function_name = nullptr;  // "load_teams", "save_teams": the name of the log lines
    // The record kind whose version the header names (RECORD_KIND_TEAM, ...;
    // 0: none): its records are read at the header's version.
    int32_t kind = 0;
    int32_t version_written = 0;
    // A missing file is not read: the load answers result_when_missing.
    bool optional = false;
    bool result_when_missing = true;
    // The id a record carries (false: this record carries none, e.g. a void
    // offer); null for a collection without ids. See record_ids_sound.
    bool (*record_id)(const DATA_DEVICE_CLIENT& record, int32_t& id) = nullptr;
};

// The id check of a loaded collection: every record that carries an id has
// one from 1 to limit (what the file can hold: its record count) and no two
// the same. A block of zeros or a damaged record would otherwise load as a
// record of id 0 or a second record of one id, and every lookup by id would
// answer the wrong record. False (logged under log_name) otherwise.
bool record_ids_sound(const PTRARRAY& list, int32_t limit,
                      bool (*record_id)(const DATA_DEVICE_CLIENT& record, int32_t& id), const char* log_name);

// Makes one new, empty record of the collection's class (null: out of memory).
using COLLECTION_RECORD_FACTORY = std::function<DATA_DEVICE_CLIENT*()>;
// Run on each record after it was read and added to the list (may be empty).
using COLLECTION_PER_RECORD = std::function<void(DATA_DEVICE_CLIENT&)>;

// The stored forms a file of the league folder is read under: the loaded
// world's table of record versions (the current versions without a world),
// with the file's own kind at its header's version (kind 0: none).
STORED_FORMS league_file_forms(const DATABASE& db, int32_t kind, int32_t version);

// Reads the file from the database's league folder and appends its records to
// list (the caller frees the collection first). Answers false when the league
// folder is not set, the file cannot be opened, is empty (logged under
// function_name), its header or count is bad, a record cannot be created, a
// record fails to read (the partly read record is deleted, the records read
// before it stay in the list), or the ids fail record_ids_sound. A missing optional file answers
// result_when_missing. The file is closed in every case.
bool load_collection_file(DATABASE& db, PTRARRAY& list, const COLLECTION_FILE& file,
                          COLLECTION_RECORD_FACTORY make, COLLECTION_PER_RECORD per_record);

// Writes every record of list, in list order, behind a header with the
// list's count and the world's current date (none without a world). False
// when the league folder is not set, the file cannot be opened, the header or
// a record write fails, a list entry is missing, or the file cannot be
// flushed to disk and closed.
bool save_collection_file(DATABASE& db, const PTRARRAY& list, const COLLECTION_FILE& file);

// Deletes every record (through its virtual destructor) and empties the list.
void free_collection(PTRARRAY& list);

// Puts record into the first slot from index 0 whose record is_free (that old
// record is deleted), else appends it. Answers the record's id (slot + 1), or
// 0 when it could not be appended. The caller gives the record that id.
int32_t add_with_slot_reuse(PTRARRAY& list, void* record, bool (*is_free)(const void*));

// The record with the 1-based id, or null when the id is below 1 or beyond the
// list. The deleted flag is not tested.
void* get_collection_record(const PTRARRAY& list, int32_t id);

// --- Pieces for collections with their own record loops ----------------------

// A file of a world of this program's format is of the version the world's
// table names for its kind (kind 0: any); one of another version is damage
// (logged with the file's name). Older worlds' files are not compared.
bool file_version_fits_world(const DATABASE& db, int32_t kind, int32_t version, const char* file_name);

// Reads the record count at the start of an open collection file: the old
// layout's int32 below database format version 5, else the header (checked
// against file_name; the platform code goes to the database). forms become
// the stored forms the records are read under (league_file_forms, the old
// layout at the world table's version of the kind). False for a file of
// length 0, a bad header or a negative count.
bool read_collection_count(DATABASE& db, DATA_FILE& data, const COLLECTION_FILE& file, int32_t& count,
                           STORED_FORMS& forms);
// Writes the header with version_written, the count and the world's current
// date (none without a world).
bool write_collection_header(DATABASE& db, DATA_FILE& data, const COLLECTION_FILE& file, int32_t count);
// Ends a written file: closed (its cache written; the handle becomes null).
// True when sound and no write or the close failed. The save transaction
// forces every .dat file to the disk once, before its marker goes.
bool finish_collection_file(DATA_FILE*& data, bool sound);
