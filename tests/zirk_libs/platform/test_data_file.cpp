// Tests of the device primitives' byte layout and of DATA_FILE: order byte, cache, pool, gzip reading,
// failing writes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "memory_device.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

using test_support::hex;
using test_support::MEMORY_DEVICE;

namespace {




using test_support::folder_at;

// The gzip form of some bytes.
std::string gzip_bytes(const std::string& plain) {
    std::vector<unsigned char> out(compressBound(static_cast<uLong>(plain.size())) + 64);
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return std::string(out.begin(), out.end());
}

}  // namespace

// The stream encoding, item by item, in both byte orders.
TEST(DataDevice, PrimitivesWriteLittleEndianAndSwapWhenAsked) {
    struct CASE {
        const char* what;
        bool swap;
        std::function<bool(DATA_DEVICE&)> put;
        const char* bytes;
    };
    const CASE cases[] = {
        {"byte", false, [](DATA_DEVICE& d) { return d.write_byte(0xAB); }, "AB"},
        {"short", false, [](DATA_DEVICE& d) { return d.write_short(0x1234); }, "34 12"},
        {"short swapped", true, [](DATA_DEVICE& d) { return d.write_short(0x1234); }, "12 34"},
        {"int 1", false, [](DATA_DEVICE& d) { return d.write_int(1); }, "01 00 00 00"},
        {"int 1 swapped", true, [](DATA_DEVICE& d) { return d.write_int(1); }, "00 00 00 01"},
        {"int -2", false, [](DATA_DEVICE& d) { return d.write_int(-2); }, "FE FF FF FF"},
        {"double 1.0", false, [](DATA_DEVICE& d) { return d.write_double(1.0); }, "00 00 00 00 00 00 F0 3F"},
        {"double 1.0 swapped", true, [](DATA_DEVICE& d) { return d.write_double(1.0); },
         "3F F0 00 00 00 00 00 00"},
        {"text", false,
         [](DATA_DEVICE& d) {
             ZIRK_STRING s("ab");
             return d.write_object(s);
         },
         "02 00 00 00 61 62"},
        {"empty text", false,
         [](DATA_DEVICE& d) {
             ZIRK_STRING s("");
             return d.write_object(s);
         },
         "00 00 00 00"},
    };
    // The same bytes in memory and in a data file, whose typed primitives
    // store straight into its cache unless they swap.
    test_support::TEMP_FOLDER temp;
    const FOLDER folder = folder_at(temp.path());
    for (const CASE& c : cases) {
        MEMORY_DEVICE device;
        device.set_swap_bytes(c.swap);
        EXPECT_TRUE(c.put(device)) << c.what;
        EXPECT_EQ(hex(device.bytes), c.bytes) << c.what;

        DATA_FILE* file = folder.open_data_file("p.dat", DATA_FILE_WRITE, c.swap ? 1 : 0);
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(c.put(*file)) << c.what;
        EXPECT_FALSE(file->failed()) << c.what;
        EXPECT_TRUE(close_data_file(&file));
        EXPECT_EQ(hex(test_support::read_file(temp.file("p.dat"))), c.bytes) << c.what;
    }

    // Reading gives the values back in both orders.
    for (bool swap : {false, true}) {
        MEMORY_DEVICE device;
        device.set_swap_bytes(swap);
        device.write_short(-12345);
        device.write_int(-123456789);
        device.write_double(-2.5e300);
        device.position = 0;
        int16_t s = 0;
        int32_t i = 0;
        double d = 0;
        EXPECT_TRUE(device.read_short(s) && device.read_int(i) && device.read_double(d));
        EXPECT_EQ(s, -12345);
        EXPECT_EQ(i, -123456789);
        EXPECT_EQ(d, -2.5e300);
    }
}

TEST(DataDevice, FailedFlagFollowsEachPrimitiveAndShortReadsFail) {
    MEMORY_DEVICE device;
    device.set_bytes(std::string("\x07\x01\x02", 3));
    int32_t value = 99;
    uint8_t byte = 0;
    EXPECT_TRUE(device.read_byte(byte));
    EXPECT_EQ(byte, 7);
    // Two bytes left: an int cannot be read, and the field keeps its value.
    EXPECT_FALSE(device.read_int(value));
    EXPECT_TRUE(device.failed());
    EXPECT_EQ(value, 99);
    // The next primitive that succeeds clears the flag again.
    EXPECT_TRUE(device.write_byte(1));
    EXPECT_FALSE(device.failed());

    // An object's answer decides the flag of read_object / write_object.
    struct REFUSER : DATA_DEVICE_CLIENT {
        bool get_from_data_device(DATA_DEVICE&) override { return false; }
        bool put_to_data_device(DATA_DEVICE&) override { return true; }
    } refuser;
    EXPECT_FALSE(device.read_object(refuser));
    EXPECT_TRUE(device.failed());
    EXPECT_TRUE(device.write_object(refuser));
    EXPECT_FALSE(device.failed());
}

TEST(DataDevice, ReadFloatTakesFourBytesInEitherOrder) {
    // 1.5f is 3F C0 00 00; -0.15625f is BE 20 00 00.
    for (const bool swap : {false, true}) {
        MEMORY_DEVICE device;
        device.set_bytes(swap ? std::string("\x3f\xc0\x00\x00\xbe\x20\x00\x00\x01", 9)
                              : std::string("\x00\x00\xc0\x3f\x00\x00\x20\xbe\x01", 9));
        device.set_swap_bytes(swap);
        float first = 0.0f;
        float second = 0.0f;
        EXPECT_TRUE(device.read_float(first));
        EXPECT_TRUE(device.read_float(second));
        EXPECT_EQ(first, 1.5f) << swap;
        EXPECT_EQ(second, -0.15625f) << swap;
        // One byte left: the value stays as it was.
        float rest = 7.0f;
        EXPECT_FALSE(device.read_float(rest));
        EXPECT_EQ(rest, 7.0f);
    }
}

class DataFileTest : public ::testing::Test {
protected:
    void TearDown() override { set_data_file_cache_size(DATA_FILE_DEFAULT_CACHE_SIZE); }
    test_support::TEMP_FOLDER temp;
    FOLDER folder = folder_at(temp.path());
};

TEST_F(DataFileTest, OrderByteFileLayoutAndReadingBack) {
    DATA_FILE* file = folder.open_data_file("a.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 0);
    EXPECT_TRUE(file->write_int(1));
    EXPECT_TRUE(file->write_string("ab"));
    EXPECT_TRUE(file->write_string(nullptr));
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(hex(test_support::read_file(temp.file("a.dat"))),
              "00 01 00 00 00 02 00 00 00 61 62 00 00 00 00");

    file = folder.open_data_file("a.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->get_length(), 14);
    int32_t value = 0;
    ZIRK_STRING text;
    EXPECT_TRUE(file->read_int(value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(file->read_object(text));
    EXPECT_STREQ(text.c_str(), "ab");
    EXPECT_EQ(file->tell(), 10);
    EXPECT_TRUE(close_data_file(&file));

    // A leading byte 1 makes the file big-endian.
    test_support::write_file(temp.file("b.dat"), std::string("\x01\x00\x00\x01\x02", 5));
    file = folder.open_data_file("b.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->swap_bytes());
    EXPECT_TRUE(file->read_int(value));
    EXPECT_EQ(value, 0x0102);
    close_data_file(&file);

    // Without the order byte the opener's argument decides and position 0 is the first byte.
    file = folder.open_data_file("b.dat", DATA_FILE_READ, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->swap_bytes());
    EXPECT_EQ(file->get_length(), 5);
    uint8_t byte = 0;
    EXPECT_TRUE(file->read_byte(byte));
    EXPECT_EQ(byte, 1);
    close_data_file(&file);

    DATA_FILE* none = nullptr;
    EXPECT_TRUE(close_data_file(&none));
    EXPECT_EQ(folder.open_data_file("missing.dat", DATA_FILE_READ, 0), nullptr);
    EXPECT_EQ(folder.open_data_file("", DATA_FILE_WRITE, 0), nullptr);
    EXPECT_EQ(folder.open_data_file("x.dat", 3, 0), nullptr);
}

TEST_F(DataFileTest, ReadingPastTheEndReturnsWhatIsLeftThenNothing) {
    test_support::write_file(temp.file("five.dat"), "12345");
    DATA_FILE* file = folder.open_data_file("five.dat", DATA_FILE_READ, 0);
    ASSERT_NE(file, nullptr);
    char buffer[8] = {};
    EXPECT_EQ(file->read(buffer, 8), 5);
    EXPECT_EQ(std::string(buffer, 5), "12345");
    EXPECT_EQ(file->read(buffer, 8), 0);
    int32_t value = 0;
    EXPECT_FALSE(file->read_int(value));
    EXPECT_TRUE(file->failed());
    // Seeking from the end and reading again works.
    EXPECT_TRUE(file->seek(-2, true));
    EXPECT_EQ(file->read(buffer, 8), 2);
    EXPECT_EQ(std::string(buffer, 2), "45");
    EXPECT_FALSE(file->seek(-1, false));
    close_data_file(&file);
}

// Small caches make every path of the cache logic run: items split across
// cache boundaries, blocks larger than the cache, seeks in and out of the window.
TEST_F(DataFileTest, CacheBoundariesSeeksAndLargeBlocksKeepTheBytes) {
    EXPECT_EQ(set_data_file_cache_size(10), DATA_FILE_MIN_CACHE_SIZE);
    std::string expected;
    DATA_FILE* file = folder.open_data_file("c.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    for (int32_t i = 0; i < 700; ++i) {
        ASSERT_TRUE(file->write_int(i));
        for (int k = 0; k < 4; ++k) expected += static_cast<char>((i >> (8 * k)) & 0xFF);
    }
    std::string block(3000, 'x');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i % 26);
    EXPECT_EQ(file->write(block.data(), static_cast<int32_t>(block.size())), 3000);
    expected += block;
    EXPECT_EQ(file->get_length(), static_cast<int32_t>(expected.size()));

    // Back into the file outside the cache window: overwrite one int.
    EXPECT_TRUE(file->seek(8, false));
    EXPECT_TRUE(file->write_int(-1));
    expected.replace(8, 4, "\xFF\xFF\xFF\xFF");
    EXPECT_EQ(file->tell(), 12);
    // Inside the window: nothing reaches the file before the close.
    EXPECT_TRUE(file->seek(9, false));
    EXPECT_TRUE(file->write_byte(0x42));
    expected[9] = 0x42;
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(test_support::read_file(temp.file("c.dat")), std::string(1, '\0') + expected);

    file = folder.open_data_file("c.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    std::string back(expected.size(), '\0');
    // Odd-sized reads cross every cache boundary.
    int32_t got = 0;
    while (got < static_cast<int32_t>(back.size())) {
        int32_t n =
            file->read(back.data() + got, std::min<int32_t>(7, static_cast<int32_t>(back.size()) - got));
        ASSERT_GT(n, 0);
        got += n;
    }
    EXPECT_EQ(back, expected);
    // A block larger than the cache in one read.
    EXPECT_TRUE(file->seek(0, false));
    std::string whole(expected.size(), '\0');
    EXPECT_EQ(file->read(whole.data(), static_cast<int32_t>(whole.size())),
              static_cast<int32_t>(expected.size()));
    EXPECT_EQ(whole, expected);
    close_data_file(&file);
}

namespace {

// One step of a script run on a data file and on the memory model: a letter
// and a count or position. Lower case writes, upper case reads:
//   i s b d  n ints / shorts / bytes / doubles     w  a block of n bytes
//   I H B D  n of them read back                   W  a block of n read
//   S E      seek n from the start / from the end  t  tell
//   r        bytes remaining                       f  flush (files only)
struct STEP {
    char op;
    int32_t n;
};

// Runs the steps and logs every answer, read value and failed flag. A read
// that fails must leave its variable at the sentinel it was given.
std::string run_steps(DATA_DEVICE& device, const std::vector<STEP>& steps) {
    std::string log;
    auto note = [&](bool ok, long double value) {
        log += (ok ? "ok " : "no ") + std::to_string(static_cast<double>(value)) +
               (device.failed() ? " f;" : ";");
    };
    for (const STEP& step : steps) {
        log += std::string(1, step.op) + std::to_string(step.n) + ":";
        for (int32_t k = 0; k < step.n || (step.n == 0 && k == 0); ++k) {
            const int32_t v = k * 7919 - 3000;
            switch (step.op) {
            case 'i': note(device.write_int(v), 0); break;
            case 's': note(device.write_short(static_cast<int16_t>(v)), 0); break;
            case 'b': note(device.write_byte(static_cast<uint8_t>(v)), 0); break;
            case 'd': note(device.write_double(v * -1.25e10 + 0.5), 0); break;
            case 'I': { int32_t x = -77; note(device.read_int(x), x); break; }
            case 'H': { int16_t x = -77; note(device.read_short(x), x); break; }
            case 'B': { uint8_t x = 77; note(device.read_byte(x), x); break; }
            case 'D': { double x = -77.5; note(device.read_double(x), x); break; }
            default: break;
            }
            if (std::strchr("isbdIHBD", step.op) == nullptr) break;
        }
        switch (step.op) {
        case 'w': {
            std::string block(static_cast<size_t>(step.n), '\0');
            for (size_t j = 0; j < block.size(); ++j) block[j] = static_cast<char>('a' + j % 23);
            log += std::to_string(device.write(block.data(), step.n)) + ";";
            break;
        }
        case 'W': {
            std::string block(static_cast<size_t>(step.n), '.');
            const int32_t got = device.read(block.data(), step.n);
            log += std::to_string(got) + " " + block.substr(0, static_cast<size_t>(std::max(got, 0))) + ";";
            break;
        }
        case 'S': log += std::to_string(device.seek(step.n, false)) + ";"; break;
        case 'E': log += std::to_string(device.seek(step.n, true)) + ";"; break;
        case 't': log += std::to_string(device.tell()) + ";"; break;
        case 'r': log += std::to_string(device.bytes_remaining()) + ";"; break;
        case 'f':
            if (auto* file = dynamic_cast<DATA_FILE*>(&device)) file->flush_buffer();
            break;
        default: break;
        }
        log += "\n";
    }
    return log;
}

}  // namespace

// With the smallest cache, scripts of typed primitives, blocks, seeks, tells
// and flushes cross the cache's edges in every way. The file must hold the
// bytes the memory model holds and answer every step as it does, in both byte
// orders (swapping takes the primitives past the cache window) and with the
// order byte; reading back and updating in place likewise.
TEST_F(DataFileTest, ScriptsOfPrimitivesSeeksAndBlocksMatchTheMemoryModel) {
    set_data_file_cache_size(DATA_FILE_MIN_CACHE_SIZE);
    struct CASE {
        const char* what;
        std::vector<STEP> writes;
    };
    const CASE cases[] = {
        {"ints through several caches", {{'i', 600}, {'t', 0}, {'r', 0}}},
        {"every width, items split at the cache's edge",
         {{'b', 3}, {'s', 5}, {'i', 300}, {'d', 200}, {'b', 1}, {'t', 0}}},
        {"an int ending on the cache's last byte",
         {{'i', 255}, {'t', 0}, {'i', 1}, {'b', 3}, {'t', 0}, {'w', 2000}}},
        {"seeks inside and outside the cached bytes",
         {{'i', 700}, {'S', 2700}, {'i', 3}, {'t', 0}, {'S', 10}, {'d', 2}, {'t', 0}, {'r', 0},
          {'E', -4}, {'i', 1}, {'E', 0}, {'b', 5}, {'S', 2799}, {'s', 2}, {'t', 0}, {'r', 0}}},
        {"blocks larger and smaller than the cache between flushes",
         {{'i', 10}, {'w', 3000}, {'s', 3}, {'f', 0}, {'i', 5}, {'w', 100}, {'f', 0}, {'f', 0},
          {'d', 3}, {'S', 0}, {'r', 0}, {'b', 1}, {'t', 0}, {'E', 0}, {'w', 1023}, {'i', 1}}},
    };
    // Read back: every width from the start, a block larger than the cache,
    // values cut short at the end, then past it.
    const std::vector<STEP> reads = {
        {'I', 300}, {'t', 0}, {'S', 0}, {'B', 7}, {'H', 9}, {'D', 130}, {'t', 0}, {'r', 0},
        {'W', 1500}, {'S', 5}, {'I', 2}, {'E', -3}, {'I', 1}, {'t', 0}, {'E', -9}, {'D', 2},
        {'E', -1}, {'H', 1}, {'B', 2}, {'W', 4}, {'t', 0}, {'r', 0}};
    // In place: reads and writes crossing each other and the cache's edges.
    const std::vector<STEP> updates = {
        {'S', 0}, {'I', 3}, {'i', 2}, {'t', 0}, {'H', 1}, {'s', 300}, {'D', 2}, {'r', 0},
        {'S', 1020}, {'d', 1}, {'B', 1}, {'E', -2}, {'I', 1}, {'b', 1}, {'i', 2}, {'t', 0}, {'r', 0}};
    for (const CASE& c : cases) {
        for (const int32_t order : {0, 1, DATA_FILE_ORDER_BYTE}) {
            const std::string what = std::string(c.what) + " / order " + std::to_string(order);
            const std::string lead = order == DATA_FILE_ORDER_BYTE ? std::string(1, '\0') : "";
            MEMORY_DEVICE model;
            model.set_swap_bytes(order == 1);
            DATA_FILE* file = folder.open_data_file("s.dat", DATA_FILE_WRITE, order);
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(run_steps(*file, c.writes), run_steps(model, c.writes)) << what;
            // The length counts the bytes just stored, before anything else asks.
            EXPECT_TRUE(file->write_int(-5) && model.write_int(-5)) << what;
            EXPECT_EQ(file->get_length(), static_cast<int32_t>(model.bytes.size())) << what;
            EXPECT_TRUE(close_data_file(&file));
            ASSERT_EQ(test_support::read_file(temp.file("s.dat")), lead + model.text()) << what;

            file = folder.open_data_file("s.dat", DATA_FILE_READ, order);
            ASSERT_NE(file, nullptr);
            model.position = 0;
            EXPECT_EQ(run_steps(*file, reads), run_steps(model, reads)) << what;
            EXPECT_TRUE(close_data_file(&file));

            file = folder.open_data_file("s.dat", DATA_FILE_UPDATE, order);
            ASSERT_NE(file, nullptr);
            model.position = static_cast<int32_t>(model.bytes.size());
            EXPECT_EQ(run_steps(*file, updates), run_steps(model, updates)) << what;
            EXPECT_TRUE(close_data_file(&file));
            EXPECT_EQ(test_support::read_file(temp.file("s.dat")), lead + model.text()) << what;
        }
    }
}

// The byte order may change between items: the primitives after the change
// must not go on storing or taking unswapped values through the cache.
TEST_F(DataFileTest, ChangingTheByteOrderMidFileTakesEffectAtOnce) {
    DATA_FILE* file = folder.open_data_file("o.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_int(0x01020304));
    file->set_swap_bytes(true);
    EXPECT_TRUE(file->write_short(0x0506));
    file->set_swap_bytes(false);
    EXPECT_TRUE(file->write_short(0x0708));
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(hex(test_support::read_file(temp.file("o.dat"))), "04 03 02 01 05 06 08 07");

    file = folder.open_data_file("o.dat", DATA_FILE_READ, 0);
    ASSERT_NE(file, nullptr);
    int32_t first = 0;
    int16_t second = 0;
    int16_t third = 0;
    EXPECT_TRUE(file->read_int(first));
    file->set_swap_bytes(true);
    EXPECT_TRUE(file->read_short(second));
    EXPECT_TRUE(file->read_short(third));
    EXPECT_EQ(first, 0x01020304);
    EXPECT_EQ(second, 0x0506);
    EXPECT_EQ(third, 0x0807);
    close_data_file(&file);
}

TEST_F(DataFileTest, SeekInsideTheCachedWindowDoesNotTouchTheFile) {
    DATA_FILE* file = folder.open_data_file("w.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    file->write_int(0x11111111);
    file->write_int(0x22222222);
    EXPECT_TRUE(file->seek(2, false));
    file->write_byte(0x33);
    EXPECT_EQ(test_support::read_file(temp.file("w.dat")), "");  // still all in the cache
    EXPECT_EQ(file->tell(), 3);
    EXPECT_EQ(file->get_length(), 8);
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(hex(test_support::read_file(temp.file("w.dat"))), "11 11 33 11 22 22 22 22");
}

TEST_F(DataFileTest, UpdateModeCreatesAppendsAndRewrites) {
    // A missing file is created; with the order byte it starts with a byte 0.
    DATA_FILE* file = folder.open_data_file("u.dat", DATA_FILE_UPDATE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 0);
    file->write_int(5);
    EXPECT_TRUE(close_data_file(&file));
    // Opening again appends at the end.
    file = folder.open_data_file("u.dat", DATA_FILE_UPDATE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 4);
    file->write_int(6);
    // Back to the start: read the first value, rewrite the second.
    EXPECT_TRUE(file->seek(0, false));
    int32_t value = 0;
    EXPECT_TRUE(file->read_int(value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(file->write_int(7));
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(hex(test_support::read_file(temp.file("u.dat"))), "00 05 00 00 00 07 00 00 00");

    // Without the order byte, update appends to the existing bytes.
    file = folder.open_data_file("u.dat", DATA_FILE_UPDATE, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 9);
    file->write_byte(0xEE);
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(test_support::read_file(temp.file("u.dat")).size(), 10u);
}

TEST_F(DataFileTest, PoolSharesBuffersAndSurvivesResizingWhileFilesAreOpen) {
    set_data_file_pool_size(2);
    DATA_FILE* files[3] = {};
    for (int i = 0; i < 3; ++i) {  // two pooled, one private
        files[i] = folder.open_data_file(("p" + std::to_string(i)).c_str(), DATA_FILE_WRITE, 0);
        ASSERT_NE(files[i], nullptr);
        files[i]->write_int(i);
    }
    EXPECT_TRUE(close_data_file(&files[0]));
    // Releasing the pool while files still use it: they keep their buffers.
    set_data_file_pool_size(1);
    files[1]->write_int(10);
    EXPECT_TRUE(close_data_file(&files[1]));
    EXPECT_TRUE(close_data_file(&files[2]));
    // A freed pool entry is taken again by the next file.
    DATA_FILE* again = folder.open_data_file("p0", DATA_FILE_READ, 0);
    ASSERT_NE(again, nullptr);
    int32_t value = -1;
    EXPECT_TRUE(again->read_int(value));
    EXPECT_EQ(value, 0);
    close_data_file(&again);
    set_data_file_pool_size(0);
    EXPECT_EQ(hex(test_support::read_file(temp.file("p1"))), "01 00 00 00 0A 00 00 00");
}

TEST_F(DataFileTest, GzipFilesAreReadDecompressed) {
    const std::string plain = std::string("\x00\x2A\x00\x00\x00", 5) + std::string(100000, 'z');
    test_support::write_file(temp.file("g.dat"), gzip_bytes(plain));
    DATA_FILE* file = folder.open_data_file("g.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->is_decompressed());
    EXPECT_EQ(file->get_length(), static_cast<int32_t>(plain.size()) - 1);
    int32_t value = 0;
    EXPECT_TRUE(file->read_int(value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(file->seek(-1, true));
    char last = 0;
    EXPECT_EQ(file->read(&last, 1), 1);
    EXPECT_EQ(last, 'z');
    EXPECT_TRUE(close_data_file(&file));

    // A damaged or cut gzip file cannot be opened.
    std::string cut = gzip_bytes(plain);
    cut.resize(cut.size() / 2);
    test_support::write_file(temp.file("cut.dat"), cut);
    EXPECT_EQ(folder.open_data_file("cut.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE), nullptr);
    test_support::write_file(temp.file("bad.dat"),
                             "\x1F\x8B"
                             "garbage");
    EXPECT_EQ(folder.open_data_file("bad.dat", DATA_FILE_READ, 0), nullptr);
}

// A full disk must not give a truncated file reported as saved.
TEST_F(DataFileTest, FailingWritesAreRememberedAndReportedByClose) {
    FOLDER dev = folder_at("/dev");
    DATA_FILE* file = dev.open_data_file("full", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->had_write_error());  // the order byte already failed
    EXPECT_TRUE(file->write_int(1));       // goes to the cache
    EXPECT_FALSE(close_data_file(&file));
    EXPECT_EQ(file, nullptr);

    // Without the order byte the failure shows at the close, or at the first
    // write that has to empty the cache.
    set_data_file_cache_size(DATA_FILE_MIN_CACHE_SIZE);
    file = dev.open_data_file("full", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->had_write_error());
    bool all_written = true;
    for (int i = 0; i < 300 && all_written; ++i) all_written = file->write_int(i);
    EXPECT_FALSE(all_written);
    EXPECT_TRUE(file->failed());
    EXPECT_TRUE(file->had_write_error());
    std::string block(4096, 'b');
    EXPECT_NE(file->write(block.data(), 4096), 4096);
    EXPECT_FALSE(close_data_file(&file));

    file = dev.open_data_file("full", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    file->write_byte(1);
    EXPECT_FALSE(close_data_file(&file));
}

TEST_F(DataFileTest, LoadObjectFromFileReadsWithTheOrderByte) {
    test_support::write_file(temp.file("s.dat"), std::string("\x00\x03\x00\x00\x00xyz", 8));
    ZIRK_STRING text;
    EXPECT_TRUE(load_object_from_file(folder, "s.dat", text));
    EXPECT_STREQ(text.c_str(), "xyz");
    EXPECT_FALSE(load_object_from_file(folder, "none.dat", text));
    test_support::write_file(temp.file("short.dat"), std::string("\x00\x09\x00\x00\x00xy", 7));
    EXPECT_FALSE(load_object_from_file(folder, "short.dat", text));
}

TEST_F(DataFileTest, WrongDirectionEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            DATA_FILE* file = folder.open_data_file("d.dat", DATA_FILE_WRITE, 0);
            char c;
            file->read(&c, 1);
        },
        ::testing::ExitedWithCode(FATAL_EXIT_CODE), "");
    test_support::write_file(temp.file("r.dat"), "r");
    EXPECT_EXIT(
        {
            DATA_FILE* file = folder.open_data_file("r.dat", DATA_FILE_READ, 0);
            file->write_byte(1);
        },
        ::testing::ExitedWithCode(FATAL_EXIT_CODE), "");
}
