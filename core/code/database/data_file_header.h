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
// of the file, little-endian whatever the file's order, and the fifth byte
// says which bytes it covers. A file sealed by this program (seal_dat_file)
// has 1 there: the check covers the whole header, its four check bytes
// taken as zeros, and every byte after it, so a changed record count,
// version or name fails as a changed record does; its check is compared
// whatever its value, 0 included. With 0 there (files sealed before the
// header was covered, and files sealed by no save) the check covers the
// bytes after the header, and a check of 0 means "none": such files load as
// they always did. The reader checks the sum before a record is read, so a
// block of zeros or a flipped byte anywhere in the file fails its load.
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

// Where the content check lies in a file (behind the byte-order byte), and
// the byte that says what it covers (DAT_FILE_CHECK_WHOLE_FILE: header and
// records; 0: the records alone, a check of 0 meaning none).
constexpr int32_t DAT_FILE_CHECK_OFFSET = 120;
constexpr int32_t DAT_FILE_CHECK_EXTENT_OFFSET = DAT_FILE_CHECK_OFFSET + 4;
constexpr uint8_t DAT_FILE_CHECK_WHOLE_FILE = 1;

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
// the whole file (the header's check bytes as zeros), marked as covering
// it. True when it was stored; false when the file cannot be opened or
// changed or does not begin with a header (left as it was).
bool seal_dat_file(const FOLDER& folder, const char* name);

// The reader stands at the file's end after the records its header (or
// count) announced. A count lowered or raised, a record cut off or bytes
// added behind the last record leave it elsewhere: damage, logged under
// log_name with the file's name. True at the end.
bool dat_file_read_to_end(DATA_FILE& file, const char* file_name, const char* log_name);

// Reads the header of the named file of the folder as the load does (its
// content check included) and the file's length; false, logged under
// log_name, for a missing file, a header that does not check or a file
// that is too short for it. A file of length 0 is damage too.
bool dat_file_checks(const FOLDER& folder, const char* name, const char* log_name);

// True when the named file of the folder begins with the header and is
// marked as sealed whole by a save of this program (its check covers the
// header). A save seals every file it writes, so a world with one such file
// has them all: a file without the mark beside a sealed one has lost its
// check and mark together.
bool dat_file_sealed_whole(const FOLDER& folder, const char* name);

// The CRC-32 of the bytes from the file's position to its end; the file is
// left where it was. False when a read or the seek back failed.
bool dat_file_content_check(DATA_FILE& file, uint32_t& check);

// The program generation stored in the "world.dat" of the database's league
// folder, or -1 when the file is missing, empty, cut short or does not begin
// with the initials. The file is closed again in every case.
int32_t peek_world_file_version(const DATABASE& database);
