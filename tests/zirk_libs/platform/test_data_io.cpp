// Tests of DATA_IO: one stored-form description for reading and writing, fields by version, sticky failure.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memory_device.h"
#include "zirk/data_io.h"
#include "zirk/zirk_string.h"

using test_support::hex;
using test_support::MEMORY_DEVICE;

namespace {




// A record whose priority is stored from version 2 on.
struct NOTE : DATA_DEVICE_CLIENT {
    // The stored bytes do not hold the version, so a reader has to be given the one the record was
    // written with.
    int32_t version = 2;
    int32_t id = 0;
    ZIRK_STRING text;
    // No case stores -1, so finding it after a read shows that the field was skipped.
    int16_t priority = -1;
    bool done = false;

    // One description serves both directions: the mode of the DATA_IO decides whether a field is
    // stored or filled, and the order of the calls is the stored layout. The answers of the single
    // calls can go unchecked, since a failure sticks and ok() reports it at the end.
    bool serialize(DATA_IO& io) override {
        io(id);
        io(text);
        if (io.in_version(2)) io(priority);
        io(done);
        return io.ok();
    }
    bool get_from_data_device(DATA_DEVICE& device) override {
        DATA_IO io(device, DATA_IO::READING, version);
        return serialize(io);
    }
    bool put_to_data_device(DATA_DEVICE& device) override {
        DATA_IO io(device, DATA_IO::WRITING, version);
        return serialize(io);
    }
};

}  // namespace

TEST(DataIo, RecordStoresFieldsByVersionAndReadsThemBack) {
    struct CASE {
        int32_t version;
        // In the version 2 row 07 00 00 00 is the id, 02 00 00 00 the text length, 68 69 the text,
        // 05 00 the priority and 01 the flag: 13 bytes. Version 1 lacks 05 00 and takes 11.
        const char* bytes;
        int16_t priority_read;  // a field the version does not hold keeps its value
    };
    const CASE cases[] = {
        {1, "07 00 00 00 02 00 00 00 68 69 01", -1},
        {2, "07 00 00 00 02 00 00 00 68 69 05 00 01", 5},
    };
    for (const CASE& c : cases) {
        NOTE written;
        written.version = c.version;
        written.id = 7;
        written.text = "hi";
        written.priority = 5;
        written.done = true;
        MEMORY_DEVICE device;
        ASSERT_TRUE(device.write_object(written)) << c.version;
        EXPECT_EQ(hex(device.bytes), c.bytes) << c.version;

        NOTE read;
        read.version = c.version;
        // Reading starts at the device's position, so it goes back to the first byte.
        device.position = 0;
        ASSERT_TRUE(device.read_object(read)) << c.version;
        EXPECT_EQ(read.id, 7);
        EXPECT_STREQ(read.text.c_str(), "hi");
        EXPECT_EQ(read.priority, c.priority_read);
        EXPECT_TRUE(read.done);
        // Ending at the last byte shows that the read took as many bytes as the write produced.
        EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));
    }
}

TEST(DataIo, EveryTypeRoundTripsInBothByteOrders) {
    for (bool swap : {false, true}) {
        // Every integer here has its top bit set, so a mistake in sign or width is likely to show.
        uint8_t u8 = 200;
        int8_t i8 = -100;
        bool flag = true;
        int16_t i16 = -30000;
        uint16_t u16 = 60000;
        int32_t i32 = -2000000000;
        uint32_t u32 = 4000000000u;
        double d = 0.1;
        ZIRK_STRING text("abc");
        char raw[3] = {'x', 'y', 'z'};

        MEMORY_DEVICE device;
        device.set_swap_bytes(swap);
        DATA_IO out(device, DATA_IO::WRITING, 1);
        // && stops at the first field that fails, and its left-to-right order fixes the layout
        // that the reading below has to repeat.
        EXPECT_TRUE(out(u8) && out(i8) && out(flag) && out(i16) && out(u16) && out(i32) && out(u32) &&
                    out(d) && out(text) && out.io_bytes(raw, 3));
        // The text takes 7 bytes, a 4-byte length and 3 characters; the total is 33.
        EXPECT_EQ(device.bytes.size(), 1u + 1 + 1 + 2 + 2 + 4 + 4 + 8 + 7 + 3);
        EXPECT_EQ(device.bytes[2], '\x01');  // a bool is one byte 0/1

        uint8_t u8b = 0;
        int8_t i8b = 0;
        bool flagb = false;
        int16_t i16b = 0;
        uint16_t u16b = 0;
        int32_t i32b = 0;
        uint32_t u32b = 0;
        double db = 0;
        ZIRK_STRING textb;
        char rawb[3] = {};
        device.position = 0;
        DATA_IO in(device, DATA_IO::READING, 1);
        EXPECT_TRUE(in(u8b) && in(i8b) && in(flagb) && in(i16b) && in(u16b) && in(i32b) && in(u32b) &&
                    in(db) && in(textb) && in.io_bytes(rawb, 3));
        EXPECT_EQ(u8b, u8);
        EXPECT_EQ(i8b, i8);
        EXPECT_EQ(flagb, flag);
        EXPECT_EQ(i16b, i16);
        EXPECT_EQ(u16b, u16);
        EXPECT_EQ(i32b, i32);
        EXPECT_EQ(u32b, u32);
        EXPECT_EQ(db, d);
        EXPECT_STREQ(textb.c_str(), "abc");
        EXPECT_EQ(std::string(rawb, 3), "xyz");
    }
}

// A block of values (longer than one of the device's blocks) is stored byte for byte as the values one by
// one are, in both byte orders; a block the data or the disk cuts short fails.
TEST(DataIo, ABlockOfValuesIsStoredAsTheValuesOneByOne) {
    std::vector<int32_t> values(600);
    // The cast keeps the low 32 bits, which spreads the values over the whole range: i = 1 gives
    // 2654435761 - 4294967296 = -1640531535.
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int32_t>(i * 2654435761u);
    for (bool swap : {false, true}) {
        MEMORY_DEVICE single;
        single.set_swap_bytes(swap);
        // The reference bytes are written by the device itself, without a DATA_IO.
        for (int32_t value : values) ASSERT_TRUE(single.write_int(value));
        MEMORY_DEVICE block;
        block.set_swap_bytes(swap);
        DATA_IO out(block, DATA_IO::WRITING, 1);
        ASSERT_TRUE(out.ints(values.data(), static_cast<int32_t>(values.size())));
        EXPECT_TRUE(block.bytes == single.bytes) << "swap " << swap;

        std::vector<int32_t> read(values.size());
        block.position = 0;
        DATA_IO in(block, DATA_IO::READING, 1);
        EXPECT_TRUE(in.ints(read.data(), static_cast<int32_t>(read.size())));
        EXPECT_EQ(read, values) << "swap " << swap;
    }

    MEMORY_DEVICE cut;
    // 600 values need 2400 bytes; with 2399 the last value is one byte short.
    cut.bytes.assign(values.size() * 4 - 1, 0);
    DATA_IO in(cut, DATA_IO::READING, 1);
    std::vector<int32_t> read(values.size());
    EXPECT_FALSE(in.ints(read.data(), static_cast<int32_t>(read.size())));
    EXPECT_TRUE(cut.failed());

    MEMORY_DEVICE full;
    // The limit lies below the 2400 bytes of the block, so the write breaks off part way.
    full.write_limit = 1000;
    DATA_IO out(full, DATA_IO::WRITING, 1);
    EXPECT_FALSE(out.ints(values.data(), static_cast<int32_t>(values.size())));
    EXPECT_FALSE(out.ok());
}

TEST(DataIo, FirstFailureSticksAndLeavesLaterFieldsAndTheDeviceAlone) {
    MEMORY_DEVICE device;
    device.set_bytes(std::string("\x07\x00\x00\x00\x09", 5));  // id, then one byte of a text length
    NOTE note;
    note.priority = 3;
    note.done = true;
    // The id is complete, the text length is not; priority and done come after the failure and
    // keep the values set above.
    EXPECT_FALSE(device.read_object(note));
    EXPECT_EQ(note.id, 7);
    EXPECT_EQ(note.priority, 3);
    EXPECT_TRUE(note.done);

    // Two bytes are too few for an int32_t but enough for a uint8_t, so the second read below can
    // fail only because the first one did.
    device.set_bytes(std::string("\x01\x02", 2));
    device.position = 0;
    DATA_IO io(device, DATA_IO::READING, 1);
    int32_t value = 0;
    uint8_t byte = 0;
    EXPECT_FALSE(io(value));
    device.position = 0;  // the bytes are there again, yet io stays failed
    EXPECT_FALSE(io(byte));
    EXPECT_FALSE(io.ok());
    EXPECT_EQ(device.position, 0);
    EXPECT_EQ(byte, 0);

    // Version questions are still answered after a failure. With one argument it is the lowest
    // version that matches; with two, both ends count, so 1 lies in 0..1 but not in -5..0.
    EXPECT_TRUE(io.in_version(1));
    EXPECT_FALSE(io.in_version(2));
    EXPECT_TRUE(io.in_version(0, 1));
    EXPECT_FALSE(io.in_version(-5, 0));
}
