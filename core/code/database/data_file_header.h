// The common header that opens every binary data file of a saved world, and the world-file generation check.
//
// The header follows the data file's own byte-order byte (files are opened
// with DATA_FILE_ORDER_BYTE) and is 172 bytes: the initials "WEXO", the
// program version 11.2.28 and two fixed numbers, the file's own name in 50
// bytes, the game date, the local clock at writing, the format version and
// the record count of what follows, the platform byte, a reserved block and
// the trailer 1234. The numbers follow the device's byte-swap flag; a file
// written here is little-endian.
//
// The content check: the first four reserved bytes hold the CRC-32 (zlib's)
// of every byte after the header, little-endian whatever the file's order;
// 0 means "none" (files written before the check, and files sealed by no
// save). The save seals each file it wrote (seal_dat_file) and the reader
// checks the sum before a record is read, so a block of zeros or a flipped
// byte anywhere in the records fails the file's load.
#pragma once

#include <cstdint>

class CALENDAR_DATE;
class DATA_FILE;
class DATABASE;
class FOLDER;

// Bytes of the header after the byte-order byte.
constexpr int32_t DAT_FILE_HEADER_SIZE = 172;
// Longest file name the header holds (the stored name keeps a zero byte).
constexpr int32_t DAT_FILE_HEADER_MAX_NAME = 49;
// The program generation written into every header; a league whose
// "world.dat" names another one is not loaded.
constexpr int32_t DAT_FILE_PROGRAM_VERSION = 11;

// What the reader demands of the records behind the header.
enum DAT_FILE_RECORDS : int32_t {
    // A zero-length file counts as a sound file without records.
    DAT_RECORDS_OPTIONAL = 0,
    // The file must hold records: a zero-length file, or a header that
    // announces no records, is refused (a truncated collection file must
    // not load as an empty collection).
    DAT_RECORDS_REQUIRED = 1,
};

// Writes the header at the file's start: name (at most 49 characters), the
// format version and record count of the records that follow, and the game
// date (null or unset: zeros). False at once, writing nothing, for a missing
// file or name or a name that is too long; false at the first failed write,
// leaving a partial header.
bool write_dat_file_header(DATA_FILE* file, const char* name, int32_t format_version, int32_t record_count,
                           const CALENDAR_DATE* game_date);

// Where the content check lies in a file (behind the byte-order byte).
constexpr int32_t DAT_FILE_CHECK_OFFSET = 120;

// Reads and checks the header at the file's start against the expected name
// (exact bytes, letter case counts). Version and count are set to -1 first
// and then to the stored values as they are read; byte_order becomes 0 for
// platform byte 1, 1 for 2, -1 for any other value (the device's swap flag
// is left as the file opened it). True when the name matched and the
// trailer is 1234, the content check (when stored) matches the bytes that
// follow (the file is left just behind the header), and, with
// DAT_RECORDS_REQUIRED, records are announced.
// A zero-length file gives count 0, version -1, byte_order 0 and is sound
// only with DAT_RECORDS_OPTIONAL.
bool read_dat_file_header(DATA_FILE* file, const char* expected_name, int32_t& format_version,
                          int32_t& record_count, int16_t& byte_order,
                          DAT_FILE_RECORDS records = DAT_RECORDS_OPTIONAL);

// Stores the content check of a file written with the header: the CRC-32 of
// the bytes after it. True when it was stored; false when the file cannot
// be opened or changed or does not begin with a header (left as it was).
bool seal_dat_file(const FOLDER& folder, const char* name);

// The CRC-32 of the bytes from the file's position to its end; the file is
// left where it was. False when a read or the seek back failed.
bool dat_file_content_check(DATA_FILE& file, uint32_t& check);

// The program generation stored in the "world.dat" of the database's league
// folder, or -1 when the file is missing, empty, cut short or does not begin
// with the initials. The file is closed again in every case.
int32_t peek_world_file_version(const DATABASE& database);
