// Tests of the conversions between code page 1252 texts with escapes and UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "zirk/text_encoding.h"

namespace {

// Checks the conversions between the internal text form, code page 1252 with escapes, and UTF-8.
// An internal text holds a character outside the code page as a comma and four hex digits, inside
// a run that byte 1 opens and closes. The same record serves tables used in both directions, so
// each test decides which field is the input and which the expected result. The last two tests go
// below whole texts, to single bytes and single characters.
struct CONVERSION_CASE {
    const char* what;
    std::string internal;
    std::string utf8;
};

// Pairs that convert into each other in both directions.
const CONVERSION_CASE BOTH_WAYS[] = {
    {"plain ASCII", "Home run", "Home run"},
    {"Latin-1 letter", "caf\xE9", "caf\xC3\xA9"},
    {"euro sign (0x80)", "\x80", "\xE2\x82\xAC"},
    {"curly quotes (0x93 0x94)", "\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
    {"Y with diaeresis (0x9F)", "\x9F", "\xC5\xB8"},
    {"undefined byte 0x81 keeps its number", "\x81", "\xC2\x81"},
    {"a run of two escaped characters", std::string("ab\x01,0416,0416\x01"), "ab\xD0\x96\xD0\x96"},
    {"a comma after a closed run is text", std::string("\x01,0416\x01, Jr"), "\xD0\x96, Jr"},
    {"control character 0x80 escaped", std::string("\x01,0080\x01"), "\xC2\x80"},
    {"the escape byte itself escaped", std::string("\x01,0001\x01"), "\x01"},
};

TEST(TextEncoding, ConvertsBothWays) {
    for (const CONVERSION_CASE& c : BOTH_WAYS) {
        EXPECT_EQ(cp1252_to_utf8(c.internal), c.utf8) << c.what;
        EXPECT_EQ(utf8_to_cp1252(c.utf8), c.internal) << c.what;
    }
}

// Only the way to UTF-8 is checked, as these forms do not come back as they were: 00e9 in a run
// becomes a plain letter, not an escape.
TEST(TextEncoding, ReadsLooseEscapeForms) {
    const CONVERSION_CASE cases[] = {
        {"group without comma",
         std::string("\x01"
                     "0416\x01"),
         "\xD0\x96"},
        {"lower-case digits", std::string("\x01,00e9\x01"), "\xC3\xA9"},
        {"run left open at the end", std::string("x\x01,0416"), "x\xD0\x96"},
        {"junk inside a run is skipped",
         std::string("\x01zz,12\x01"
                     "a"),
         "a"},
        {"a group of zero is dropped",
         std::string("\x01,0000\x01"
                     "b"),
         "b"},
    };
    for (const CONVERSION_CASE& c : cases) EXPECT_EQ(cp1252_to_utf8(c.internal), c.utf8) << c.what;
}

// Here utf8 is the input and internal the expected result. In the first row E9 would begin a
// three-byte sequence, but the t after it cannot continue one, so the bytes are kept.
TEST(TextEncoding, KeepsBytesThatAreNotUtf8) {
    const CONVERSION_CASE cases[] = {
        {"Latin-1 letter before ASCII", "\xE9t\xE9", "\xE9t\xE9"},
        {"overlong form is code page text", "\xC0\x80", "\xC0\x80"},
        {"encoded surrogate is code page text", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"truncated sequence at the end", "ab\xE2\x82", "ab\xE2\x82"},
        {"character beyond U+FFFF", "?", "\xF0\x9F\x98\x80"},
    };
    for (const CONVERSION_CASE& c : cases) EXPECT_EQ(utf8_to_cp1252(c.utf8), c.internal) << c.what;
}

TEST(TextEncoding, EveryByteSurvivesARoundTrip) {
    // Byte 1 is left out because by itself it opens an escape run and stands for no character.
    for (int byte = 2; byte < 256; ++byte) {
        std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(text)), text) << byte;
        EXPECT_EQ(unicode_to_cp1252(cp1252_to_unicode(static_cast<uint8_t>(byte))), byte) << byte;
    }
}

TEST(TextEncoding, CharactersOutsideTheCodePage) {
    EXPECT_EQ(unicode_to_cp1252(0x20AC), 0x80);
    EXPECT_EQ(unicode_to_cp1252(0x0416), -1);
    EXPECT_EQ(unicode_to_cp1252(0x0080), -1);  // 0x80 is the euro sign
    EXPECT_EQ(unicode_to_cp1252(0x008D), 0x8D);

    std::string out;
    bool run_open = false;
    // 0x41 is added plain, 0x416 opens a run, 0x417 joins it, and 0x1F600 closes it and becomes a
    // question mark.
    for (uint32_t code : {0x41u, 0x416u, 0x417u, 0x1F600u, 0x42u}) append_internal_char(out, run_open, code);
    // The run is already closed by then, so this call must add no second closing byte.
    close_escape_run(out, run_open);
    EXPECT_EQ(out, std::string("A\x01,0416,0417\x01?B"));
}

}  // namespace
