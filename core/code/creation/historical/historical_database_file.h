// "historical_database.odb": the tables of the historical record converted into one file of tagged records,
// each the fields of one row in the importer's column order. An import prefers it to the tables in its folder.
//
// Stored form: a byte-order byte (0 when written; any other value swaps every length and the count), the int32
// record count, then per record its kind byte, a uint16 length L and L bytes of fields, each ended by a TAB.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "creation/historical/historical_tables.h"

class FOLDER;

extern const char* const HISTORICAL_DATABASE_FILE;
// The most fields a record keeps.
constexpr int32_t HISTORICAL_DATABASE_FIELDS = 70;

// One record: its text in one buffer, the fields split in place (each ended by a zero byte).
struct HISTORICAL_DB_ENTRY {
    uint8_t kind = 0;
    std::vector<char> text;
    int32_t field_count = 0;
    // The field at the index; empty past the last.
    const char* field(int32_t index) const;
};

// Every record of a converted file, and for each kind the indexes of its records in file order.
struct HISTORICAL_DATABASE {
    std::vector<HISTORICAL_DB_ENTRY> entries;
    std::vector<int32_t> by_kind[HISTORICAL_TABLE_COUNT];
};

// The record kind of a table in the file.
int32_t historical_database_kind(HISTORICAL_TABLE table);

// Writes the file's records of the rows to the bytes, in the byte order given (false: little-endian).
void write_historical_database(const std::vector<std::pair<HISTORICAL_TABLE, HISTORICAL_ROW>>& rows,
                               bool swapped, std::string& bytes);
// Reads the bytes of a converted file. False, with the record and the rule in why, when the count does
// not fit the bytes that hold it (every record takes at least 3), a record names no kind of the file, or
// the bytes end before the records do or go on after them; nothing is allocated beyond what the bytes hold.
// progress, when given, is called with 0 and the count once the count is read, then after every
// HISTORICAL_DATABASE_PROGRESS_RECORDS records with the records read so far.
constexpr int32_t HISTORICAL_DATABASE_PROGRESS_RECORDS = 10000;
bool read_historical_database(const std::string& bytes, HISTORICAL_DATABASE& database, std::string& why,
                              const std::function<void(int32_t read, int32_t count)>& progress = {});

// The converted file of the folder, read once and kept while it is unchanged; null when the folder has none
// or it cannot be read (damaged then set, the reason logged under "HISTORICAL_IMPORTER"). Its reading shows
// the progress dialog "Loading Database" (a step every 10,000 records) unless one is open already.
const HISTORICAL_DATABASE* open_historical_database(const FOLDER& folder, bool* damaged = nullptr);

// Converts the folder's tables into its "historical_database.odb": written under a temporary name and renamed
// only when every table was read. The text of the box that tells the outcome: "convert_db finished!\ncount =
// N\nmax_len = M\nfile written to " and the folder, or the file that is missing. False when nothing was written.
bool convert_historical_database(const FOLDER& folder, std::string& message);
