// The common data-file header: its one stored-form description, writer, reader and the world-file peek.
#include "database/data_file_header.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "mytools/log_file.h"
#include "zirk/calendar_date.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// Keeps the layout of the .dat header in one struct whose serialize steps serve both writing and
// reading. A header is first written with an empty check field; seal_dat_file later runs a CRC-32
// over the stored bytes and patches it into the reserved block. Reading compares the name, the
// trailer and then the check, and leaves the file just behind the header, where the records begin.
// Field order and sizes are the stored format, so a change to them makes existing files
// unreadable.
constexpr char HEADER_INITIALS[4] = {'W', 'E', 'X', 'O'};
constexpr int32_t HEADER_NAME_FIELD = 50;
constexpr int32_t HEADER_RESERVED = 48;
// Closes the header; read_dat_file_header and seal_dat_file both refuse a header that does not end
// in it.
constexpr int32_t HEADER_TRAILER = 1234;
constexpr uint8_t PLATFORM_OWN_ORDER = 1;
constexpr uint8_t PLATFORM_SWAPPED_ORDER = 2;

// The header as stored, in stored order.
struct DAT_FILE_HEADER {
    char initials[4] = {HEADER_INITIALS[0], HEADER_INITIALS[1], HEADER_INITIALS[2], HEADER_INITIALS[3]};
    int32_t program_major = DAT_FILE_PROGRAM_VERSION;
    int32_t program_minor = 2;
    int32_t program_build = 28;
    int32_t fixed_a = 54;
    int32_t fixed_b = 1;
    char file_name[HEADER_NAME_FIELD] = {};
    int32_t game_day = 0;
    int32_t game_month = 0;
    int32_t game_year = 0;
    int32_t written_day = 0;
    int32_t written_month = 0;
    int32_t written_year = 0;
    int32_t written_hour = 0;
    int32_t written_minute = 0;
    int32_t written_second = 0;
    int32_t format_version = -1;
    int32_t record_count = -1;
    uint8_t platform = PLATFORM_OWN_ORDER;
    // Stored ahead of the block, but the reader takes HEADER_RESERVED bytes whatever this byte
    // says.
    uint8_t reserved_length = HEADER_RESERVED;
    uint8_t reserved[HEADER_RESERVED] = {};
    int32_t trailer = HEADER_TRAILER;

    // The initials and the five program numbers (all that the world-file
    // peek needs).
    bool serialize_identity(DATA_IO& io) {
        io.io_bytes(initials, sizeof initials);
        io(program_major);
        io(program_minor);
        io(program_build);
        io(fixed_a);
        // The last result stands for the whole group, since a failed step stops the later ones; a
        // field added at the end has to take over the return.
        return io(fixed_b);
    }

    // The file's own name, zero-filled to 50 bytes.
    bool serialize_name(DATA_IO& io) { return io.io_bytes(file_name, sizeof file_name); }

    // The dates, the format version, the record count and the platform byte.
    bool serialize_contents(DATA_IO& io) {
        io(game_day);
        io(game_month);
        io(game_year);
        io(written_day);
        io(written_month);
        io(written_year);
        io(written_hour);
        io(written_minute);
        io(written_second);
        io(format_version);
        io(record_count);
        return io(platform);
    }

    // The reserved block and the trailer.
    bool serialize_tail(DATA_IO& io) {
        io(reserved_length);
        io.io_bytes(reserved, sizeof reserved);
        return io(trailer);
    }

    // The whole header in stored order; a failed step stops the rest.
    bool serialize(DATA_IO& io) {
        serialize_identity(io);
        serialize_name(io);
        serialize_contents(io);
        return serialize_tail(io);
    }

    // The content check kept in the first reserved bytes.
    uint32_t content_check() const {
        // Lowest byte first on every machine, as seal_dat_file stores it: the bytes 78 56 34 12
        // (hex) give 0x12345678.
        return static_cast<uint32_t>(reserved[0]) | static_cast<uint32_t>(reserved[1]) << 8 |
               static_cast<uint32_t>(reserved[2]) << 16 | static_cast<uint32_t>(reserved[3]) << 24;
    }
    // The check covers the header too (else only the records, 0 meaning none).
    bool check_covers_whole_file() const {
        // Both offsets count from the start of the header, and the reserved block begins at
        // DAT_FILE_CHECK_OFFSET, so their difference is the index within the block.
        return reserved[DAT_FILE_CHECK_EXTENT_OFFSET - DAT_FILE_CHECK_OFFSET] == DAT_FILE_CHECK_WHOLE_FILE;
    }

    // The stored name equals the text exactly (up to its zero byte).
    bool names_file(const char* name) const {
        // The search for the zero byte ends with the field, so a stored name that fills all 50
        // bytes is not read past its end. Upper and lower case count as different.
        const size_t length = strnlen(file_name, sizeof file_name);
        return std::strlen(name) == length && std::memcmp(file_name, name, length) == 0;
    }
};

// Initials, seventeen 32-bit numbers, the name, two single bytes, the reserved block.
static_assert(sizeof(DAT_FILE_HEADER::initials) + 17 * 4 + sizeof(DAT_FILE_HEADER::file_name) + 2 +
                      sizeof(DAT_FILE_HEADER::reserved) ==
                  static_cast<size_t>(DAT_FILE_HEADER_SIZE),
              "the header fields add up to the stored size");

// 4 + 64 + 50 + 2 = 120. Only sixteen of the seventeen numbers count here, because the trailer
// lies behind the reserved block.
static_assert(sizeof(DAT_FILE_HEADER::initials) + 16 * 4 + sizeof(DAT_FILE_HEADER::file_name) + 2 ==
                  static_cast<size_t>(DAT_FILE_CHECK_OFFSET),
              "the content check opens the reserved block");

// Bytes read at a time for the content check.
constexpr int32_t CHECK_CHUNK = 64 * 1024;

// An unknown code gives -1, which does not fail the read: read_dat_file_header hands it to the
// caller and goes on.
int16_t byte_order_of_platform(uint8_t platform) {
    if (platform == PLATFORM_OWN_ORDER) return 0;
    if (platform == PLATFORM_SWAPPED_ORDER) return 1;
    return -1;
}

// The CRC-32 of the header at start (its four check bytes as zeros) and of
// every byte after it; the file is left just behind the header. False when
// a read or a seek failed.
bool whole_file_check(DATA_FILE& file, int32_t start, uint32_t& check) {
    unsigned char head[DAT_FILE_HEADER_SIZE];
    // The caller has already read past the header, so the raw bytes are fetched again from where
    // it began.
    if (!file.seek(start, false) || file.read(head, DAT_FILE_HEADER_SIZE) != DAT_FILE_HEADER_SIZE) return false;
    // The check cannot cover its own bytes, so they count as zeros, as they did in seal_dat_file.
    // The extent mark behind them stays in and is covered.
    std::memset(head + DAT_FILE_CHECK_OFFSET, 0, 4);
    const uLong head_crc = crc32(crc32(0L, Z_NULL, 0), head, DAT_FILE_HEADER_SIZE);
    uint32_t rest = 0;
    if (!dat_file_content_check(file, rest)) return false;
    // The content check has put the position back behind the header, so this is the number of
    // bytes it covered.
    const int32_t rest_length = file.get_length() - file.tell();
    if (rest_length < 0) return false;
    // Joins the two checks into the one that a single run over header and rest would give, which
    // is how seal_dat_file computes it. The length must be that of the second part.
    check = static_cast<uint32_t>(crc32_combine(head_crc, rest, rest_length));
    return true;
}

}  // namespace

bool write_dat_file_header(DATA_FILE* file, const char* name, int32_t format_version, int32_t record_count,
                           const CALENDAR_DATE* game_date) {
    if (file == nullptr || name == nullptr) return false;
    const size_t name_length = std::strlen(name);
    // A name that is too long is refused and not cut, since a cut name would fail names_file on
    // every read.
    if (name_length > static_cast<size_t>(DAT_FILE_HEADER_MAX_NAME)) return false;

    DAT_FILE_HEADER header;
    std::memcpy(header.file_name, name, name_length);
    // Without a set game date the three numbers stay 0.
    if (game_date != nullptr && game_date->is_set()) {
        header.game_day = game_date->day;
        header.game_month = game_date->month;
        header.game_year = game_date->year;
    }
    CALENDAR_DATE now;
    now.set_to_now();
    header.written_day = now.day;
    header.written_month = now.month;
    header.written_year = now.year;
    header.written_hour = now.hour;
    header.written_minute = now.minute;
    header.written_second = now.second;
    header.format_version = format_version;
    header.record_count = record_count;

    DATA_IO io(*file, DATA_IO::WRITING, format_version);
    // The check bytes and the extent mark go out as zeros, because the records are not written
    // yet. Until the file is sealed, the reader finds no check to compare.
    return header.serialize(io);
}

bool read_dat_file_header(DATA_FILE* file, const char* expected_name, int32_t& format_version,
                          int32_t& record_count, int16_t& byte_order, DAT_FILE_RECORDS records) {
    format_version = -1;
    record_count = -1;
    if (file == nullptr || expected_name == nullptr) return false;

    // A file of length 0 counts as one without records: the count becomes 0, the version stays -1,
    // and the call succeeds only where records are optional.
    if (file->get_length() <= 0) {
        record_count = 0;
        byte_order = 0;
        return records == DAT_RECORDS_OPTIONAL;
    }

    // Kept for whole_file_check, which has to go back to the header's first byte.
    const int32_t start = file->tell();
    DAT_FILE_HEADER header;
    DATA_IO io(*file, DATA_IO::READING, 0);
    header.serialize_identity(io);
    // A wrong name ends the read before the version and the count are handed over, so both stay -1
    // for the caller.
    if (!header.serialize_name(io) || !header.names_file(expected_name)) return false;

    // The version and the count reach the caller as far as they were read,
    // even when a later field fails or the trailer is wrong.
    const bool contents_read = header.serialize_contents(io);
    format_version = header.format_version;
    record_count = header.record_count;
    if (!contents_read) return false;
    byte_order = byte_order_of_platform(header.platform);

    if (!header.serialize_tail(io) || header.trailer != HEADER_TRAILER) return false;
    const uint32_t stored = header.content_check();
    // Three cases: with the extent mark the check covers header and rest, and even a stored 0 is
    // compared; without it a value other than 0 covers only the bytes behind the header; with
    // neither, no check was kept and the file passes.
    if (header.check_covers_whole_file() || stored != 0) {
        uint32_t check = 0;
        const bool computed = header.check_covers_whole_file() ? whole_file_check(*file, start, check)
                                                               : dat_file_content_check(*file, check);
        if (!computed || check != stored) {
            add_to_log_file("read_dat_file_header",
                            (std::string("The content check does not match: ") + expected_name).c_str(), true);
            return false;
        }
    }
    // With optional records a negative count passes here too, so read_collection_count and
    // dat_file_checks test for it themselves.
    return records == DAT_RECORDS_OPTIONAL || record_count > 0;
}

bool dat_file_read_to_end(DATA_FILE& file, const char* file_name, const char* log_name) {
    // A record read at the wrong size shifts those after it, which can show up here as bytes left
    // over or missing.
    const int64_t left = file.bytes_remaining();
    if (left == 0) return true;
    const std::string text = left > 0 ? "The file goes on after the records its header announced: "
                                      : "The file ends before the records its header announced: ";
    add_to_log_file(log_name != nullptr ? log_name : "load",
                    (text + (file_name != nullptr ? file_name : "")).c_str(), true);
    return false;
}

bool dat_file_checks(const FOLDER& folder, const char* name, const char* log_name) {
    if (name == nullptr) return false;
    DATA_FILE* file =
        folder.file_exists(name) ? folder.open_data_file(name, DATA_FILE_READ, DATA_FILE_ORDER_BYTE) : nullptr;
    int32_t version = -1;
    int32_t count = -1;
    int16_t byte_order = 0;
    // The length is tested first because the header reader accepts an empty file as one without
    // records.
    const bool sound = file != nullptr && file->get_length() > 0 &&
                       read_dat_file_header(file, name, version, count, byte_order) && count >= 0;
    close_data_file(&file);
    if (!sound) {
        add_to_log_file(log_name != nullptr ? log_name : "load",
                        (std::string("The file is missing or damaged: ") + name).c_str(), true);
    }
    return sound;
}

bool dat_file_sealed_whole(const FOLDER& folder, const char* name) {
    if (name == nullptr) return false;
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return false;
    // The byte-order byte comes before the header, so each header offset is moved on by 1 in this
    // buffer.
    unsigned char head[1 + DAT_FILE_HEADER_SIZE] = {};
    const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    // Only the initials and the mark are looked at and no CRC is computed, so true tells how the
    // file was sealed, not that its bytes still match.
    return read && std::memcmp(head + 1, "WEXO", 4) == 0 &&
           head[1 + DAT_FILE_CHECK_EXTENT_OFFSET] == DAT_FILE_CHECK_WHOLE_FILE;
}

// Covers the bytes from the current position to the end, one chunk at a time so that memory use
// does not grow with the file, and then goes back so the caller can read the records next.
bool dat_file_content_check(DATA_FILE& file, uint32_t& check) {
    const int32_t start = file.tell();
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<unsigned char> chunk(CHECK_CHUNK);
    for (;;) {
        const int32_t got = file.read(chunk.data(), CHECK_CHUNK);
        if (got < 0) return false;
        if (got == 0) break;
        crc = crc32(crc, chunk.data(), static_cast<uInt>(got));
    }
    check = static_cast<uint32_t>(crc);
    return file.seek(start, false) && file.tell() == start;
}

bool seal_dat_file(const FOLDER& folder, const char* name) {
    if (name == nullptr) return false;
    // This mode changes bytes in place: the records are kept, and a file that does not exist is
    // not created.
    FILE* file = std::fopen(folder.get_os_path(name).c_str(), "r+b");
    if (file == nullptr) return false;
    // The byte-order byte of a file written here, then the header.
    unsigned char head[1 + DAT_FILE_HEADER_SIZE];
    // The tests run in this order because the bytes of head mean something only after a full read;
    // a shorter file is not sealed.
    bool sealed = std::fread(head, 1, sizeof head, file) == sizeof head && head[0] == 0 &&
                  std::memcmp(head + 1, HEADER_INITIALS, sizeof HEADER_INITIALS) == 0;
    const unsigned char* trailer = head + 1 + DAT_FILE_HEADER_SIZE - 4;
    // Put together lowest byte first: D2 04 00 00 (hex) gives 210 + 4 * 256 = 1234.
    sealed = sealed && (trailer[0] | trailer[1] << 8 | trailer[2] << 16 | trailer[3] << 24) == HEADER_TRAILER;
    // The check covers the header as it will be stored: its check bytes as
    // zeros and the mark of what the check covers.
    std::memset(head + 1 + DAT_FILE_CHECK_OFFSET, 0, 4);
    // Set before the CRC runs, because whole_file_check clears only the four check bytes and so
    // counts the mark. With those bytes zeroed, sealing an unchanged file again gives the same
    // check.
    head[1 + DAT_FILE_CHECK_EXTENT_OFFSET] = DAT_FILE_CHECK_WHOLE_FILE;
    uLong crc = crc32(crc32(0L, Z_NULL, 0), head + 1, DAT_FILE_HEADER_SIZE);
    std::vector<unsigned char> chunk(CHECK_CHUNK);
    while (sealed) {
        const size_t got = std::fread(chunk.data(), 1, chunk.size(), file);
        crc = crc32(crc, chunk.data(), static_cast<uInt>(got));
        // A short chunk means the end of the file or a read error, and ferror tells which; after
        // an error the check would cover only part of the file.
        if (got < chunk.size()) {
            sealed = std::ferror(file) == 0;
            break;
        }
    }
    const unsigned char stored[5] = {static_cast<unsigned char>(crc), static_cast<unsigned char>(crc >> 8),
                                     static_cast<unsigned char>(crc >> 16), static_cast<unsigned char>(crc >> 24),
                                     DAT_FILE_CHECK_WHOLE_FILE};
    // C requires a seek between reading and writing on one stream. It goes to byte 1 + 120 = 121
    // of the file, where the four check bytes and the mark behind them are replaced in one write.
    sealed = sealed && std::fseek(file, 1 + DAT_FILE_CHECK_OFFSET, SEEK_SET) == 0 &&
             std::fwrite(stored, 1, sizeof stored, file) == sizeof stored;
    // The flush and the close stand before the && so that they run even when sealing has failed;
    // either one failing makes the result false.
    sealed = std::fflush(file) == 0 && sealed;
    return std::fclose(file) == 0 && sealed;
}

int32_t peek_world_file_version(const DATABASE& database) {
    FOLDER league_folder;
    if (!database.find_league_folder(league_folder)) return -1;
    DATA_FILE* file = league_folder.open_data_file("world.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return -1;

    int32_t result = -1;
    if (file->get_length() > 0) {
        DAT_FILE_HEADER header;
        // The struct starts with this program's own version, which must not pass for one read from
        // the file.
        header.program_major = -1;
        DATA_IO io(*file, DATA_IO::READING, 0);
        // A file without the initials has no such header, so its first numbers are not taken for a
        // version and the answer stays -1, as for a missing or empty file.
        if (header.serialize_identity(io) && std::memcmp(header.initials, HEADER_INITIALS, 4) == 0) {
            result = header.program_major;
        }
    }
    close_data_file(&file);
    return result;
}
