// Tests of MESSAGE (header area, body positions, stored and text forms) and NETWORK_MESSAGE headers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/message.h"
#include "zirk/network_message.h"

namespace {

// Copies the whole buffer, header area included, so an index in the result is a buffer offset and
// not a body offset: with a 17-byte header the first body byte is at index 17. An empty message
// has a null buffer and gives an empty vector.
std::vector<uint8_t> bytes_of(const MESSAGE& message) {
    const uint8_t* buffer = message.get_buffer();
    return buffer == nullptr ? std::vector<uint8_t>()
                             : std::vector<uint8_t>(buffer, buffer + message.get_length());
}

// The extra character is for the terminating zero. The vector starts zero-filled, so it ends in a
// terminator wherever the text stops.
std::string text_of(const MESSAGE& message) {
    std::vector<char> text(static_cast<size_t>(message.get_text_length()) + 1);
    EXPECT_TRUE(message.to_text(text.data(), static_cast<int32_t>(text.size())));
    return text.data();
}

// Writes at the current position and does not replace the content, so a second call continues
// where the first ended. A failed ASSERT leaves only this helper; the calling test runs on.
void write_body(MESSAGE& message, const std::string& body) {
    ASSERT_EQ(message.write(body.data(), static_cast<int32_t>(body.size())),
              static_cast<int32_t>(body.size()));
}

}  // namespace

TEST(Message, FirstWriteReservesAZeroedHeaderArea) {
    NETWORK_MESSAGE network;
    const uint8_t body[4] = {1, 2, 3, 4};
    ASSERT_EQ(network.write(body, 4), 4);
    // 21 is the 17-byte header area plus 4 body bytes, while tell() leaves the header out and
    // gives 4.
    EXPECT_EQ(network.get_length(), 21);
    EXPECT_EQ(network.tell(), 4);
    std::vector<uint8_t> bytes = bytes_of(network);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 17, bytes.end()), std::vector<uint8_t>({1, 2, 3, 4}));

    MESSAGE plain;
    ASSERT_EQ(plain.write(body, 4), 4);
    EXPECT_EQ(plain.get_length(), 4);
    EXPECT_EQ(plain.tell(), 4);
}

TEST(Message, EmptyMessageHasNoPositionAndDoesNotSeek) {
    MESSAGE message;
    uint8_t byte = 0;
    EXPECT_EQ(message.tell(), 0);
    // Even offset 0 is refused while there is no buffer, so a caller can't rely on a rewind
    // succeeding before the first write.
    EXPECT_FALSE(message.seek(0, false));
    EXPECT_EQ(message.read(&byte, 1), 0);
    EXPECT_EQ(message.get_buffer(), nullptr);
    // A plain message has no header area to reserve: writing nothing keeps it empty.
    EXPECT_EQ(message.write(nullptr, 0), 0);
    EXPECT_EQ(message.get_buffer(), nullptr);
}

TEST(Message, SeekCountsInBodyOffsetsAndClampsToTheBody) {
    struct CASE {
        int32_t offset;
        bool from_end;
        int32_t body_position;
    };
    // Offsets from the end count backwards: 2 from the end of 8 bytes is position 6. A negative
    // one would pass the end (8 + 4 = 12) and is held at 8.
    const CASE cases[] = {
        {0, false, 0}, {3, false, 3}, {8, false, 8}, {100, false, 8}, {-5, false, 0},
        {0, true, 8},  {2, true, 6},  {8, true, 0},  {100, true, 0},  {-4, true, 8},
    };
    // One table serves both kinds of message, because positions must come out the same with and
    // without a header area.
    for (int16_t header : {int16_t(0), int16_t(17)}) {
        NETWORK_MESSAGE network;
        MESSAGE plain;
        MESSAGE& message = header == 0 ? plain : static_cast<MESSAGE&>(network);
        write_body(message, "ABCDEFGH");
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "header " << header << " offset " << c.offset
                                            << (c.from_end ? " from end" : " from start"));
            // A clamped seek still reports success; only tell() shows where it ended. Each case
            // seeks to an absolute place, so the read below doesn't disturb the next one.
            ASSERT_TRUE(message.seek(c.offset, c.from_end));
            EXPECT_EQ(message.tell(), c.body_position);
            char next = 0;
            EXPECT_EQ(message.read(&next, 1), c.body_position < 8 ? 1 : 0);
            if (c.body_position < 8) {
                EXPECT_EQ(next, 'A' + c.body_position);
            }
        }
    }
}

TEST(Message, WritesOverwriteInsideAndGrowAtTheEnd) {
    MESSAGE message;
    write_body(message, "ABCDEF");
    ASSERT_TRUE(message.seek(2, false));
    write_body(message, "xy");
    EXPECT_EQ(message.get_length(), 6);
    // One back from the end of 6 bytes is position 5, so "1234" replaces the F and adds three
    // bytes: 5 + 4 = 9.
    ASSERT_TRUE(message.seek(1, true));
    write_body(message, "1234");
    EXPECT_EQ(message.get_length(), 9);
    EXPECT_EQ(message.tell(), 9);

    ASSERT_TRUE(message.seek(0, false));
    char all[16] = {};
    EXPECT_EQ(message.read(all, 16), 9);  // only what is left
    EXPECT_EQ(std::string(all, 9), "ABxyE1234");
    EXPECT_EQ(message.read(all, 16), 0);
}

TEST(Message, TypedPrimitivesRoundTripInBothByteOrders) {
    for (bool swap : {false, true}) {
        MESSAGE message;
        message.set_swap_bytes(swap);
        ASSERT_TRUE(message.write_int(0x01020304));
        ASSERT_TRUE(message.write_short(-2));
        ASSERT_TRUE(message.write_double(1.5));
        // The round trip below would also pass if the flag had no effect, since both directions
        // use the same setting. The first stored byte shows the real order: low byte 0x04 first
        // without swapping, high byte 0x01 first with it.
        EXPECT_EQ(bytes_of(message)[0], swap ? 0x01 : 0x04);

        ASSERT_TRUE(message.seek(0, false));
        int32_t i = 0;
        int16_t s = 0;
        double d = 0;
        EXPECT_TRUE(message.read_int(i));
        EXPECT_TRUE(message.read_short(s));
        EXPECT_TRUE(message.read_double(d));
        EXPECT_EQ(i, 0x01020304);
        EXPECT_EQ(s, -2);
        EXPECT_EQ(d, 1.5);
        EXPECT_FALSE(message.read_int(i));  // nothing left
    }
}

TEST(Message, TextFormWritesFlagLengthAndUpperCaseBytes) {
    MESSAGE empty;
    EXPECT_EQ(text_of(empty), "000000000");

    MESSAGE message;
    message.set_swap_bytes(true);
    const uint8_t body[3] = {0xAB, 0x01, 0xF0};
    ASSERT_EQ(message.write(body, 3), 3);
    // One flag digit, eight hexadecimal digits of length, then two digits for each byte: 1,
    // 00000003, AB01F0. That is 2 * 3 + 9 characters, and the terminator makes 16.
    EXPECT_EQ(text_of(message), "100000003AB01F0");

    char small[15];  // one byte short of 2 * 3 + 10
    std::memset(small, 'x', sizeof small);
    EXPECT_FALSE(message.to_text(small, sizeof small));
    // The size is checked before anything is written, so a refused call leaves the first character
    // as it was.
    EXPECT_EQ(small[0], 'x');
}

TEST(Message, FromTextReadsTheTextForm) {
    struct CASE {
        const char* text;
        bool accepted;
        bool swap;
        std::vector<uint8_t> bytes;
    };
    // In "0000000011Z" the flag is 0, the length 00000001 and the byte 1Z, read as 1 * 16 + 10 =
    // 0x1A. The length field is stricter: a G there makes the whole text fail. 80000000 is
    // negative as a 32-bit length.
    const CASE cases[] = {
        {"000000000", true, false, {}},
        {"100000003AB01F0", true, true, {0xAB, 0x01, 0xF0}},
        {"000000003ab01f0", true, false, {0xAB, 0x01, 0xF0}},  // lower case reads the same
        {"000000002ABCDEF", true, false, {0xAB, 0xCD}},        // extra characters are ignored
        {"0000000011Z", true, false, {0x1A}},                  // a non-digit counts as 10
        {nullptr, false, false, {}},
        {"00000000", false, false, {}},        // 8 characters
        {"000000003AB01F", false, false, {}},  // shorter than the length says
        {"080000000", false, false, {}},       // negative length
        {"00000G001AB", false, false, {}},     // malformed length
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
        MESSAGE message;
        // Old content makes sure that an accepted text replaces what was there, also when the new
        // message is empty.
        write_body(message, "old");
        EXPECT_EQ(message.from_text(c.text), c.accepted);
        // For a refused text only the result is checked; what the message holds afterwards is left
        // open here.
        if (!c.accepted) continue;
        EXPECT_EQ(message.swap_bytes(), c.swap);
        EXPECT_EQ(bytes_of(message), c.bytes);
    }

    // A message goes through its text form unchanged, header area included.
    NETWORK_MESSAGE original;
    original.write_header(7, -1, 3, 0);
    write_body(original, "body");
    NETWORK_MESSAGE copy;
    ASSERT_TRUE(copy.from_text(text_of(original).c_str()));
    EXPECT_TRUE(copy.equals(original));
    // Body offset 0 lies behind the 17 header bytes, so the read gets "body" and not the flag
    // byte.
    ASSERT_TRUE(copy.seek(0, false));
    char body[4];
    ASSERT_EQ(copy.read(body, 4), 4);
    EXPECT_EQ(std::string(body, 4), "body");
}

TEST(Message, StoredFormIsFlagLengthAndEveryByte) {
    NETWORK_MESSAGE original;
    original.set_swap_bytes(true);
    original.write_header(1, 2, 3, 4);
    write_body(original, "xyz");
    ASSERT_EQ(original.get_length(), 20);

    // A plain message serves as the data device. It has no header area, so the stored form begins
    // at index 0 of its buffer.
    MESSAGE device;
    ASSERT_TRUE(device.write_object(original));
    std::vector<uint8_t> stored = bytes_of(device);
    ASSERT_EQ(stored.size(), 1u + 4u + 20u);
    EXPECT_EQ(stored[0], 1);  // the byte-order flag
    // 20 is 17 header bytes plus 3 of body. The length is low byte first although the stored
    // message has its swap flag set: the flag of the device decides, and that one is off.
    EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 1, stored.begin() + 5),
              std::vector<uint8_t>({20, 0, 0, 0}));  // the length in the device's order
    EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 5, stored.end()), bytes_of(original));

    NETWORK_MESSAGE loaded;
    // Writing left the device at its end, so it must be rewound before the object can be read
    // back.
    ASSERT_TRUE(device.seek(0, false));
    ASSERT_TRUE(device.read_object(loaded));
    EXPECT_TRUE(loaded.equals(original));
    EXPECT_TRUE(loaded.swap_bytes());
    // Loading leaves the position at the start of the buffer; a reader seeks
    // to the body first.
    ASSERT_TRUE(loaded.seek(0, false));
    EXPECT_EQ(loaded.tell(), 0);
    char body[3];
    ASSERT_EQ(loaded.read(body, 3), 3);
    EXPECT_EQ(std::string(body, 3), "xyz");
}

TEST(Message, DamagedStoredFormsFailAndLeaveTheMessageEmpty) {
    struct CASE {
        const char* name;
        std::vector<uint8_t> stored;
        bool accepted;
    };
    // Byte 0 is the flag and the next four are the length, low byte first. Four 0xFF bytes give
    // -1; FF FF FF 7F gives 2147483647 with a single byte behind it, which must fail like any
    // other short stream.
    const CASE cases[] = {
        {"empty message", {0, 0, 0, 0, 0}, true},
        {"no flag", {}, false},
        {"no length", {0, 1, 0}, false},
        {"negative length", {0, 0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"bytes cut off", {0, 4, 0, 0, 0, 'a', 'b'}, false},
        {"huge length on a short stream", {0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        MESSAGE device;
        // With no bytes to write the device stays empty, and a seek on an empty message fails, so
        // both steps are skipped.
        if (!c.stored.empty()) {
            ASSERT_EQ(device.write(c.stored.data(), static_cast<int32_t>(c.stored.size())),
                      static_cast<int32_t>(c.stored.size()));
            ASSERT_TRUE(device.seek(0, false));
        }
        MESSAGE loaded;
        // The earlier content must be gone after a failed load as well as after loading an empty
        // message.
        write_body(loaded, "previous");
        EXPECT_EQ(loaded.get_from_data_device(device), c.accepted);
        EXPECT_EQ(loaded.get_buffer(), nullptr);
        EXPECT_EQ(loaded.get_length(), 0);
    }
}

TEST(Message, StoredInADataFileKeepsEveryByte) {
    test_support::TEMP_FOLDER temp;
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));

    NETWORK_MESSAGE original;
    original.write_header(-7, 8, 0x7FFFFFFF, 1);
    std::string body(70000, '\0');
    // 31 is odd, so i * 31 runs through all 256 byte values before repeating, zeros and line ends
    // included. With the header, the 70017 bytes also exceed what a 16-bit length could hold.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31);
    write_body(original, body);

    DATA_FILE* file = folder.open_data_file("message.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_object(original));
    ASSERT_TRUE(close_data_file(&file));

    NETWORK_MESSAGE loaded;
    ASSERT_TRUE(load_object_from_file(folder, "message.dat", loaded));
    EXPECT_EQ(bytes_of(loaded), bytes_of(original));
    int32_t a = 0, b = 0, c = 0, d = 0;
    loaded.read_header(a, b, c, d);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 0x7FFFFFFF);
    EXPECT_EQ(d, 1);
}

TEST(Message, CopyAndCompare) {
    NETWORK_MESSAGE original;
    original.set_swap_bytes(true);
    write_body(original, "abc");

    MESSAGE copy;
    write_body(copy, "something longer");
    ASSERT_TRUE(copy.copy_from(original));
    EXPECT_TRUE(copy.equals(original));
    EXPECT_TRUE(copy.swap_bytes());
    // The copy is declared as a plain MESSAGE but takes over the header size, so its body offsets
    // match those of the original.
    EXPECT_EQ(copy.get_header_size(), 17);
    EXPECT_EQ(copy.tell(), original.tell());

    MESSAGE other;
    // 17 zeros match the untouched header area of the original, which leaves c against d as the
    // one differing byte.
    write_body(other, std::string(17, '\0') + "abd");
    EXPECT_FALSE(other.equals(original));  // same length, one byte differs
    // This appends: the message grows from 20 to 21 bytes.
    write_body(other, "x");
    EXPECT_FALSE(other.equals(original));  // different length

    MESSAGE empty_a;
    MESSAGE empty_b;
    EXPECT_TRUE(empty_a.equals(empty_b));
    ASSERT_TRUE(copy.copy_from(empty_a));  // copying an empty message empties
    EXPECT_EQ(copy.get_buffer(), nullptr);
    EXPECT_TRUE(copy.equals(empty_b));
}

TEST(NetworkMessage, HeaderHoldsTheFlagAndFourLittleEndianValues) {
    NETWORK_MESSAGE message;
    message.set_swap_bytes(true);
    message.write_header(0x01020304, -1, 5, 6);
    ASSERT_EQ(message.get_length(), 17);
    EXPECT_EQ(message.tell(), 0);
    // Byte 0 is the swap flag, followed by four values of four bytes, 17 in all. 0x01020304 is
    // stored as 4, 3, 2, 1 even with swapping on, so the header's order does not depend on the
    // flag.
    EXPECT_EQ(bytes_of(message),
              std::vector<uint8_t>({1, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 6, 0, 0, 0}));

    // Zero for c and d keeps what is there; a and b are always written.
    message.write_header(0, 0, 0, 9);
    int32_t a = -5, b = -5, c = -5, d = -5;
    // Cleared first, so that the flag seen after read_header can only have come from the header.
    message.set_swap_bytes(false);
    message.read_header(a, b, c, d);
    EXPECT_TRUE(message.swap_bytes());  // taken from byte 0
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(d, 9);

    // The body goes after the header, which a later header write leaves alone.
    write_body(message, "pq");
    message.write_header(1, 2, 0, 0);
    EXPECT_EQ(message.get_length(), 19);
    EXPECT_EQ(bytes_of(message)[17], 'p');
}

TEST(NetworkMessage, ReadingAMissingHeaderChangesNothing) {
    NETWORK_MESSAGE empty;
    int32_t a = 1, b = 2, c = 3, d = 4;
    empty.read_header(a, b, c, d);
    EXPECT_EQ(a + b + c + d, 10);

    // A message loaded from a text shorter than the header area.
    NETWORK_MESSAGE short_one;
    ASSERT_TRUE(short_one.from_text("000000002ABCD"));
    // On an empty message write_header creates the header area, but a buffer of 2 bytes is neither
    // grown nor overwritten, and read_header then leaves its arguments alone.
    short_one.write_header(7, 7, 7, 7);
    short_one.read_header(a, b, c, d);
    EXPECT_EQ(bytes_of(short_one), std::vector<uint8_t>({0xAB, 0xCD}));
    EXPECT_EQ(a + b + c + d, 10);
}
