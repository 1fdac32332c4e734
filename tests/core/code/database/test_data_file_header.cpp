// Tests of the common data-file header: exact bytes, reading back, damaged headers and the world-file peek.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "database/data_file_header.h"
#include "database/database.h"
#include "test_support.h"
#include "zirk/calendar_date.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

// Takes ints so that values above 127, such as 0xDA, can stand in a braced list; each is narrowed
// to one char. push_back keeps zero bytes as part of the string.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Built from a count because a "\0" literal passed as a C string would end at its first byte and
// give an empty string.
std::string zeros(size_t count) { return std::string(count, '\0'); }

class DataFileHeader : public ::testing::Test {
protected:
    // The environment belongs to the whole process and outlives the fixture, so what is set here
    // has to be unset again in TearDown.
    void SetUp() override {
        setenv("FENWOLD_HOME", temp.path().c_str(), 1);
        ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));
    }
    void TearDown() override { unsetenv("FENWOLD_HOME"); }

    // Writes a header alone into name; true when the writer said so.
    bool write_header(const char* name, const char* stored_name, int32_t version, int32_t count,
                      const CALENDAR_DATE* date) {
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
        EXPECT_NE(file, nullptr);
        const bool written = write_dat_file_header(file, stored_name, version, count, date);
        // Closed before the result goes back, since the callers read the bytes from disk straight
        // afterwards. A refusing writer still gets its file closed.
        EXPECT_TRUE(close_data_file(&file));
        return written;
    }

    // The 99s mark values the reader never assigned. A header with the wrong name, for example,
    // ends with version -1, count -1 and byte order 99: the reader set the first two and stopped
    // before the third.
    struct READ_RESULT {
        bool sound = false;
        int32_t version = 99;
        int32_t count = 99;
        int16_t byte_order = 99;
    };
    READ_RESULT read_header(const char* name, const char* expected,
                            DAT_FILE_RECORDS records = DAT_RECORDS_OPTIONAL) {
        READ_RESULT result;
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
        EXPECT_NE(file, nullptr);
        // The reader fills the three numbers through references, so they hold whatever it had
        // reached even when it answers false. DamagedHeaders depends on that to see how far a read
        // got.
        result.sound =
            read_dat_file_header(file, expected, result.version, result.count, result.byte_order, records);
        close_data_file(&file);
        return result;
    }

    TEMP_FOLDER temp;
    FOLDER folder;
};

TEST_F(DataFileHeader, WritesEveryByteAsLaidOut) {
    CALENDAR_DATE game_date;
    game_date.set_date(4, 2010, 1);
    ASSERT_TRUE(write_header("teams.dat", "teams.dat", 10, 7, &game_date));
    const std::string file = read_file(temp.file("teams.dat"));
    // Opening with DATA_FILE_ORDER_BYTE puts one byte in front of the header. That is the "1 +" in
    // every raw file position of these tests.
    ASSERT_EQ(file.size(), 1u + DAT_FILE_HEADER_SIZE);
    EXPECT_EQ(file[0], '\0') << "the byte-order byte of a file written here";
    // Without the order byte, the offsets below count from the start of the header.
    const std::string header = file.substr(1);

    struct FIELD {
        size_t offset;
        std::string bytes;
    };
    // Numbers are four bytes, lowest first: 2010 is 0x07DA and so DA 07 00 00. The name field is
    // 50 bytes wide, here 9 letters and 41 zeros, which takes it from offset 24 to 74.
    const FIELD expected[] = {
        {0, "WEXO"},
        {4, bytes({11, 0, 0, 0})},
        {8, bytes({2, 0, 0, 0})},
        {12, bytes({28, 0, 0, 0})},
        {16, bytes({54, 0, 0, 0})},
        {20, bytes({1, 0, 0, 0})},
        {24, "teams.dat" + zeros(41)},
        {74, bytes({1, 0, 0, 0})},        // game day
        {78, bytes({4, 0, 0, 0})},        // game month
        {82, bytes({0xDA, 0x07, 0, 0})},  // game year 2010
        {110, bytes({10, 0, 0, 0})},      // format version
        {114, bytes({7, 0, 0, 0})},       // record count
        {118, bytes({1})},                // platform
        {119, bytes({48})},               // reserved length
        {120, zeros(48)},
        {168, bytes({0xD2, 0x04, 0, 0})},  // 1234
    };
    // Adding up the compared bytes shows that no gap in the table goes unnoticed: 148 bytes are
    // listed, the six clock values take 24, and together they make the 172 of the header.
    size_t covered = 0;
    for (const FIELD& field : expected) {
        EXPECT_EQ(header.substr(field.offset, field.bytes.size()), field.bytes) << "offset " << field.offset;
        covered += field.bytes.size();
    }
    EXPECT_EQ(covered + 24, header.size()) << "only the six clock values are left unchecked above";

    // The clock values: day, month (from 1), four-digit year, hour, minute, second.
    auto int_at = [&](size_t offset) {
        // Each char goes through uint8_t first. A signed char of 0x80 or more would otherwise be
        // extended with one bits and spoil the higher bytes of the result.
        return static_cast<int32_t>(
            static_cast<uint8_t>(header[offset]) | static_cast<uint8_t>(header[offset + 1]) << 8 |
            static_cast<uint8_t>(header[offset + 2]) << 16 | static_cast<uint8_t>(header[offset + 3]) << 24);
    };
    // The clock values come from the time of the run, so only their ranges can be tested.
    EXPECT_GE(int_at(86), 1);
    EXPECT_LE(int_at(86), 31);
    EXPECT_GE(int_at(90), 1);
    EXPECT_LE(int_at(90), 12);
    EXPECT_GE(int_at(94), 2024);
    EXPECT_LE(int_at(98), 23);
    EXPECT_LE(int_at(102), 59);
    EXPECT_LE(int_at(106), 59);
}

TEST_F(DataFileHeader, ReadsBackWhatWasWritten) {
    CALENDAR_DATE unset;
    // A null date and a date object that was never set must give the same header. The second round
    // overwrites the file of the first.
    for (const CALENDAR_DATE* date :
         {static_cast<const CALENDAR_DATE*>(nullptr), static_cast<const CALENDAR_DATE*>(&unset)}) {
        ASSERT_TRUE(write_header("coaches.dat", "coaches.dat", 3, 250, date));
        const std::string file = read_file(temp.file("coaches.dat"));
        // Day, month and year are three four-byte numbers, hence 12 bytes from offset 74, after
        // the order byte.
        EXPECT_EQ(file.substr(1 + 74, 12), zeros(12)) << "no game date: zeros";
        const READ_RESULT result = read_header("coaches.dat", "coaches.dat", DAT_RECORDS_REQUIRED);
        EXPECT_TRUE(result.sound);
        EXPECT_EQ(result.version, 3);
        EXPECT_EQ(result.count, 250);
        EXPECT_EQ(result.byte_order, 0);
    }
}

TEST_F(DataFileHeader, WriterRefusesMissingArgumentsAndLongNames) {
    // One open file serves all the refused calls, so the length of 0 checked after them shows that
    // none left a partial header behind.
    DATA_FILE* file = folder.open_data_file("x.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(write_dat_file_header(nullptr, "x.dat", 1, 0, nullptr));
    EXPECT_FALSE(write_dat_file_header(file, nullptr, 1, 0, nullptr));
    // The 50-byte name field has to keep room for a closing zero: 49 letters are the longest name
    // that fits, and 50 are refused.
    EXPECT_FALSE(write_dat_file_header(file, std::string(50, 'n').c_str(), 1, 0, nullptr));
    EXPECT_EQ(file->get_length(), 0) << "nothing written";
    EXPECT_TRUE(write_dat_file_header(file, std::string(49, 'n').c_str(), 1, 0, nullptr));
    close_data_file(&file);
}

// A sound header changed at one place (or cut short), and what the reader makes of it.
TEST_F(DataFileHeader, DamagedHeaders) {
    struct CASE {
        const char* what;
        size_t offset;  // in the header, after the byte-order byte
        std::string replacement;
        size_t cut_to;  // header bytes kept; 0: all
        const char* expected_name;
        bool sound;
        int32_t version;
        int32_t count;
        int16_t byte_order;
    };
    // The expected numbers follow the order of reading. Cut at 40, the name (24 to 74) is
    // incomplete and nothing after it is read. Cut at 116, the version (110 to 114) is whole but
    // the count (114 to 118) is not, giving 28 and -1. A wrong trailer is noticed last, when all
    // the numbers are already filled. Platform bytes 1, 2 and 0 come back as byte order 0, 1 and
    // -1, and the initials are not compared here.
    const CASE cases[] = {
        {"sound", 0, "", 0, "players.dat", true, 28, 5, 0},
        {"name differs in letter case", 0, "", 0, "Players.dat", false, -1, -1, 99},
        {"name is a longer one", 0, "", 0, "players.dat2", false, -1, -1, 99},
        {"trailer 1233", 168, bytes({0xD1, 0x04, 0, 0}), 0, "players.dat", false, 28, 5, 0},
        {"platform byte 2", 118, bytes({2}), 0, "players.dat", true, 28, 5, 1},
        {"platform byte 0", 118, bytes({0}), 0, "players.dat", true, 28, 5, -1},
        {"other initials", 0, "ABCD", 0, "players.dat", true, 28, 5, 0},
        {"cut inside the name", 0, "", 40, "players.dat", false, -1, -1, 99},
        {"cut inside the count", 0, "", 116, "players.dat", false, 28, -1, 99},
        {"cut before the trailer", 0, "", 168, "players.dat", false, 28, 5, 0},
    };
    ASSERT_TRUE(write_header("players.dat", "players.dat", 28, 5, nullptr));
    const std::string sound = read_file(temp.file("players.dat"));
    for (const CASE& c : cases) {
        std::string damaged = sound;
        // An empty replacement at offset 0 replaces no characters, so the cases that only change
        // the name or the length start from intact bytes.
        damaged.replace(1 + c.offset, c.replacement.size(), c.replacement);
        if (c.cut_to != 0) damaged.resize(1 + c.cut_to);
        ASSERT_TRUE(write_file(temp.file("damaged.dat"), damaged));
        const READ_RESULT result = read_header("damaged.dat", c.expected_name);
        EXPECT_EQ(result.sound, c.sound) << c.what;
        EXPECT_EQ(result.version, c.version) << c.what;
        EXPECT_EQ(result.count, c.count) << c.what;
        EXPECT_EQ(result.byte_order, c.byte_order) << c.what;
    }
}

TEST_F(DataFileHeader, NumbersFollowTheFilesByteOrder) {
    // A header written on a machine of the other byte order: order byte 1,
    // every number big-endian.
    std::string header = bytes({1}) + "WEXO" +
                         bytes({0, 0, 0, 11, 0, 0, 0, 2, 0, 0, 0, 28, 0, 0, 0, 54, 0, 0, 0, 1}) +
                         "trades.dat" + zeros(40) + zeros(36) + bytes({0, 0, 0, 4}) + bytes({0, 0, 1, 0}) +
                         bytes({1, 48}) + zeros(48) + bytes({0, 0, 0x04, 0xD2});
    // Guards the header spelled out by hand: its 36 zeros stand for the three game date numbers
    // and the six clock numbers, and one byte too many or too few would shift all that follows.
    ASSERT_EQ(header.size(), 1u + DAT_FILE_HEADER_SIZE);
    ASSERT_TRUE(write_file(temp.file("trades.dat"), header));
    const READ_RESULT result = read_header("trades.dat", "trades.dat");
    EXPECT_TRUE(result.sound);
    EXPECT_EQ(result.version, 4);
    // The bytes 0, 0, 1, 0 are 256 with the highest byte first. Read in the other order they would
    // be 65536, so a reader that ignored the order byte fails here.
    EXPECT_EQ(result.count, 256);
}

TEST_F(DataFileHeader, EmptyFileIsSoundOnlyWhenRecordsAreOptional) {
    // The file has no bytes at all, not even the order byte.
    ASSERT_TRUE(write_file(temp.file("players.dat"), ""));
    READ_RESULT result = read_header("players.dat", "players.dat");
    EXPECT_TRUE(result.sound);
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(result.version, -1);
    EXPECT_EQ(result.byte_order, 0);

    // A truncated collection file must not load as an empty collection.
    result = read_header("players.dat", "players.dat", DAT_RECORDS_REQUIRED);
    EXPECT_FALSE(result.sound);
    EXPECT_EQ(result.count, 0);

    // A complete header with a count of 0 follows the same rule as the empty file: accepted when
    // records are optional, refused when they are required.
    ASSERT_TRUE(write_header("players.dat", "players.dat", 28, 0, nullptr));
    EXPECT_TRUE(read_header("players.dat", "players.dat").sound);
    EXPECT_FALSE(read_header("players.dat", "players.dat", DAT_RECORDS_REQUIRED).sound)
        << "a header that announces no records";
}

// A sealed file carries the CRC-32 of its records in the first reserved
// bytes; a block of zeros or a flipped byte after the header fails the
// header's read, and a file without a sum (0) is read as before.
TEST_F(DataFileHeader, ContentCheckCoversTheWholeFile) {
    // The header announces 2 records while 300 numbers (1200 bytes) follow. The header's read does
    // not compare the two, so the content check alone decides about the bytes behind the header.
    // The lambda returns nothing because the ASSERT macros need a void function.
    const auto write_records = [this](const char* name) {
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(write_dat_file_header(file, name, 3, 2, nullptr));
        for (int32_t value = 1; value <= 300; ++value) file->write_int(value);
        ASSERT_TRUE(close_data_file(&file));
    };
    write_records("teams.dat");
    const std::string unsealed = read_file(temp.file("teams.dat"));
    EXPECT_TRUE(read_header("teams.dat", "teams.dat").sound) << "no sum stored";

    ASSERT_TRUE(seal_dat_file(folder, "teams.dat"));
    const std::string sealed = read_file(temp.file("teams.dat"));
    ASSERT_EQ(sealed.size(), unsealed.size());
    // Sealing may touch just the four check bytes and the extent byte. The comparisons before and
    // behind them prove that the other header fields and the records keep their bytes.
    EXPECT_EQ(sealed.substr(0, 1 + DAT_FILE_CHECK_OFFSET), unsealed.substr(0, 1 + DAT_FILE_CHECK_OFFSET));
    EXPECT_NE(sealed.substr(1 + DAT_FILE_CHECK_OFFSET, 4), zeros(4));
    EXPECT_EQ(sealed[1 + DAT_FILE_CHECK_EXTENT_OFFSET], static_cast<char>(DAT_FILE_CHECK_WHOLE_FILE));
    EXPECT_EQ(sealed.substr(1 + DAT_FILE_CHECK_EXTENT_OFFSET + 1),
              unsealed.substr(1 + DAT_FILE_CHECK_EXTENT_OFFSET + 1));
    const READ_RESULT sound = read_header("teams.dat", "teams.dat");
    EXPECT_TRUE(sound.sound);
    EXPECT_EQ(sound.count, 2);

    // The reader is left just behind the header.
    DATA_FILE* file = folder.open_data_file("teams.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    int32_t version = 0, count = 0;
    int16_t order = 0;
    // To verify the check the reader has to run through all the records, so it must go back
    // afterwards. The first number read next has to be the first record, 1.
    ASSERT_TRUE(read_dat_file_header(file, "teams.dat", version, count, order));
    int32_t first = 0;
    EXPECT_TRUE(file->read_int(first));
    EXPECT_EQ(first, 1);
    close_data_file(&file);

    struct CASE {
        const char* what;
        size_t at;
        size_t length;
    };
    // None of these places lies in the name or the trailer, so a refusal has to come from the
    // check and not from those comparisons. The block at 400 with its 64 bytes lies well inside
    // the 1200 bytes of records.
    const CASE damages[] = {{"first record byte", 1 + DAT_FILE_HEADER_SIZE, 1},
                            {"64 zeros", 1 + DAT_FILE_HEADER_SIZE + 400, 64},
                            {"last byte", sealed.size() - 1, 1},
                            {"record count", 1 + 114, 1},
                            {"format version", 1 + 110, 1},
                            {"game day", 1 + 74, 1},
                            {"written second", 1 + 106, 1},
                            {"program build", 1 + 12, 1},
                            {"content check", 1 + DAT_FILE_CHECK_OFFSET, 1},
                            {"check extent", 1 + DAT_FILE_CHECK_EXTENT_OFFSET, 1}};
    for (const CASE& c : damages) {
        std::string damaged = sealed;
        // XOR with a value other than zero changes a byte whatever it held, so no damage can turn
        // out to be a no-op. The record count 2, for instance, becomes 67.
        for (size_t i = c.at; i < c.at + c.length; ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x41);
        ASSERT_TRUE(write_file(temp.file("teams.dat"), damaged));
        EXPECT_FALSE(read_header("teams.dat", "teams.dat").sound) << c.what;
    }
    // Four bytes are exactly one number, so what remains still consists of whole records and only
    // the check can tell that one is gone.
    ASSERT_TRUE(write_file(temp.file("teams.dat"), sealed.substr(0, sealed.size() - 4)));
    EXPECT_FALSE(read_header("teams.dat", "teams.dat").sound) << "cut short";
    ASSERT_TRUE(write_file(temp.file("teams.dat"), sealed + "x"));
    EXPECT_FALSE(read_header("teams.dat", "teams.dat").sound) << "a byte added";

    // A file sealed here is checked whatever its check, 0 included.
    std::string zero_check = sealed;
    // The extent mark stays in place. It separates this file from the unsealed one above, whose
    // four zeros mean that no sum was stored.
    zero_check.replace(1 + DAT_FILE_CHECK_OFFSET, 4, zeros(4));
    ASSERT_TRUE(write_file(temp.file("teams.dat"), zero_check));
    EXPECT_FALSE(read_header("teams.dat", "teams.dat").sound) << "check 0 in a sealed file";

    // A file sealed before the check covered the header (check over the
    // records, no extent mark) still loads, and its records are checked.
    ASSERT_TRUE(write_file(temp.file("teams.dat"), unsealed));
    uint32_t crc = 0;
    file = folder.open_data_file("teams.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    // The position has no "1 +" here, unlike the indexes into raw file contents. The sum must
    // start at the first record, as the header is not part of the older check.
    ASSERT_TRUE(file->seek(DAT_FILE_HEADER_SIZE, false));
    ASSERT_TRUE(dat_file_content_check(*file, crc));
    close_data_file(&file);
    std::string older = unsealed;
    // The check is stored lowest byte first, like the other numbers of a file written here:
    // 0x11223344 would be stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i) older[1 + DAT_FILE_CHECK_OFFSET + i] = static_cast<char>(crc >> (8 * i));
    ASSERT_TRUE(write_file(temp.file("teams.dat"), older));
    EXPECT_TRUE(read_header("teams.dat", "teams.dat").sound) << "an older sealed file";
    older[older.size() - 1] ^= 0x10;
    ASSERT_TRUE(write_file(temp.file("teams.dat"), older));
    EXPECT_FALSE(read_header("teams.dat", "teams.dat").sound) << "an older sealed file, a record damaged";

    // Only a file that begins with a header is sealed.
    ASSERT_TRUE(write_file(temp.file("plain.dat"), std::string(300, 'x')));
    EXPECT_FALSE(seal_dat_file(folder, "plain.dat"));
    EXPECT_EQ(read_file(temp.file("plain.dat")), std::string(300, 'x'));
    EXPECT_FALSE(seal_dat_file(folder, "missing.dat"));
}

TEST_F(DataFileHeader, PeekWorldFileVersion) {
    FOLDER saved;
    ASSERT_EQ(mkdir(temp.file("saved").c_str(), 0777), 0);
    ASSERT_TRUE(saved.set_absolute_path(temp.file("saved").c_str()));
    // The folder macros are defined before the database looks for its league folder, so that the
    // search ends in the scratch folder.
    define_folder_macro("$SAVEDGAMES", saved);
    define_folder_macro("$MYCUSTDATA", folder);
    define_folder_macro("$MYAPPDATA", folder);
    DATABASE database("Peek.lg");
    EXPECT_EQ(peek_world_file_version(database), -1) << "no league folder";

    ASSERT_EQ(mkdir(temp.file("saved/Peek.lg").c_str(), 0777), 0);
    const std::string world = temp.file("saved/Peek.lg/world.dat");
    EXPECT_EQ(peek_world_file_version(database), -1) << "no world.dat";

    FOLDER league;
    ASSERT_TRUE(database.find_league_folder(league));
    // Written through the folder that the database itself finds, then changed through the plain
    // path, which also shows that both lead to the same file.
    DATA_FILE* file = league.open_data_file("world.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_TRUE(write_dat_file_header(file, "world.dat", 40, 1, nullptr));
    ASSERT_TRUE(close_data_file(&file));
    // The peek answers the program version from the header, not the format version 40 passed to
    // the writer just above.
    EXPECT_EQ(peek_world_file_version(database), DAT_FILE_PROGRAM_VERSION);

    std::string content = read_file(world);
    // Index 0 is the order byte and 1 the "W", so this replaces the "E". The peek insists on the
    // initials, although the header reader accepts others.
    content[2] = 'x';  // "WxXO"
    ASSERT_TRUE(write_file(world, content));
    EXPECT_EQ(peek_world_file_version(database), -1);

    // Here an empty file counts as no version, while the header reader calls it sound when records
    // are optional.
    ASSERT_TRUE(write_file(world, ""));
    EXPECT_EQ(peek_world_file_version(database), -1);
}

}  // namespace
