// Tests of Base64 and the keyed byte scrambler.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zirk/codecs.h"

TEST(Base64, EncodeTable) {
    struct CASE {
        const char* plain;
        const char* encoded;
    };
    const CASE cases[] = {
        {"", ""},        {"a", "YQ=="},        {"ab", "YWI="},
        {"abc", "YWJj"}, {"abcd", "YWJjZA=="}, {"\xFF\xFE\xFD", "//79"},
    };
    for (const CASE& c : cases) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(c.plain);
        const auto count = static_cast<int32_t>(std::strlen(c.plain));
        char output[32];
        EXPECT_EQ(base64_encode(bytes, count, output, sizeof output),
                  static_cast<int32_t>(std::strlen(c.encoded)));
        EXPECT_STREQ(output, c.encoded);
    }
}

TEST(Base64, EncodeIntoTooSmallOutputWritesNothing) {
    char output[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(base64_encode(reinterpret_cast<const uint8_t*>("abc"), 3, output, 4), 4);
    EXPECT_EQ(std::string(output, 4), "xxxx");
}

TEST(Base64, DecodeTable) {
    struct CASE {
        const char* text;
        int32_t length;        // answered without an output
        int32_t decoded;       // answered while decoding
        const char* expected;  // the bytes written when decoded >= 0
    };
    const CASE cases[] = {
        {"", 0, 0, ""},
        {"YWI=", 2, 2, "ab"},
        {"YQ==", 1, 1, "a"},
        {"YWJj", 3, 3, "abc"},
        {"YWJjZA==", 4, 4, "abcd"},
        {"YWJjZ", -1, -1, ""},        // length not a multiple of 4
        {"YW!j", 3, -1, ""},          // invalid character
        {"Y===", 1, -1, ""},          // padding in the second place
        {"YW=j", 2, -1, ""},          // padding before a data character
        {"YQ==YWJj", 6, 1, "a"},      // a group ending in "=" ends the data
        {"YWJj\r\nAA", 6, 3, "abc"},  // CR at a group boundary ends the data
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(base64_decode(c.text, nullptr, 0), c.length) << c.text;
        uint8_t output[16] = {};
        const int32_t decoded = base64_decode(c.text, output, sizeof output);
        EXPECT_EQ(decoded, c.decoded) << c.text;
        if (decoded >= 0) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(output), decoded), c.expected) << c.text;
        }
    }
    EXPECT_EQ(base64_decode(nullptr, nullptr, 0), -1);
    uint8_t small[1] = {0xAA};
    EXPECT_EQ(base64_decode("YWI=", small, 1), 2);  // too small: length only
    EXPECT_EQ(small[0], 0xAA);
}

TEST(Scramble, EveryKeyPairUnscramblesToTheInput) {
    const uint8_t plain[] = {'a', 'b', 'c', 0, 255, 128, 7};
    const int32_t n = sizeof plain;
    uint8_t scrambled[n + 2];
    uint8_t back[n];
    for (int a = 1; a <= 255; ++a) {
        for (int b = 1; b <= 255; ++b) {
            ASSERT_EQ(scramble_bytes_keyed(plain, n, static_cast<uint8_t>(a), static_cast<uint8_t>(b),
                                           scrambled, n + 2),
                      n + 2);
            ASSERT_EQ(scrambled[0], a);
            ASSERT_EQ(scrambled[n + 1], b);
            ASSERT_EQ(unscramble_bytes(n + 2, scrambled, back, n), n);
            ASSERT_EQ(std::memcmp(back, plain, n), 0) << a << " " << b;
        }
    }
}

TEST(Scramble, KnownBytesAndRandomKeys) {
    // a = 3, b = 5: byte i+1 = (3*i) ^ ~sum ^ p[i] ^ 5.
    const uint8_t plain[] = {0x10, 0x20};
    uint8_t out[4];
    ASSERT_EQ(scramble_bytes_keyed(plain, 2, 3, 5, out, 4), 4);
    EXPECT_EQ(out[1], static_cast<uint8_t>(0 ^ 0xFF ^ 0x10 ^ 5));
    EXPECT_EQ(out[2], static_cast<uint8_t>(3 ^ static_cast<uint8_t>(~0x10) ^ 0x20 ^ 5));

    const uint8_t three[] = {'x', 'y', 'z'};
    uint8_t five[5];
    uint8_t back[3];
    ASSERT_EQ(scramble_bytes(three, 3, five, 5), 5);
    EXPECT_GE(five[0], 1);
    EXPECT_GE(five[4], 1);
    ASSERT_EQ(unscramble_bytes(5, five, back, 3), 3);
    EXPECT_EQ(std::memcmp(back, three, 3), 0);
}

TEST(Scramble, SizesAreChecked) {
    const uint8_t plain[] = {1, 2, 3};
    uint8_t out[5] = {};
    EXPECT_EQ(scramble_bytes(plain, 3, out, 4), 0);
    EXPECT_EQ(unscramble_bytes(5, out, out, 2), 0);
    EXPECT_EQ(unscramble_bytes(1, out, out, 5), 0);
    EXPECT_EQ(unscramble_bytes(2, out, nullptr, 0), 0);
}
