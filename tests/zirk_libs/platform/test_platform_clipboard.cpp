// Tests of the clipboard's texts: UTF-8 on the system's side, 8-bit inside the program.
#include <gtest/gtest.h>

#include <string>

#include "zirk/clipboard.h"
#include "zirk/platform_clipboard.h"
#include "zirk/zirk_string.h"

namespace {

std::string system_clipboard;
// Kept apart from the text, so that a clipboard without text differs from one holding an empty
// string.
bool system_has_text = false;

bool read_system(std::string& text) {
    if (!system_has_text) return false;
    text = system_clipboard;
    return true;
}

void write_system(const char* text) {
    system_clipboard = text;
    system_has_text = true;
}

// The destructor removes the hooks even when a failed ASSERT ends the test early, so they don't
// reach the next test.
struct CLIPBOARD_HOOKS {
    CLIPBOARD_HOOKS() { set_clipboard_functions(read_system, write_system); }
    ~CLIPBOARD_HOOKS() { set_clipboard_functions(nullptr, nullptr); }
};

TEST(Clipboard, WithoutAWindowLayerThereIsNoClipboard) {
    set_clipboard_functions(nullptr, nullptr);
    ZIRK_STRING text("unchanged");
    EXPECT_FALSE(get_clipboard_text(text));
    EXPECT_STREQ(text.c_str(), "unchanged");
    set_clipboard_text("nowhere");  // does nothing
}

TEST(Clipboard, TextsAreConvertedAtTheBorder) {
    CLIPBOARD_HOOKS hooks;
    system_has_text = false;
    ZIRK_STRING text("unchanged");
    EXPECT_FALSE(get_clipboard_text(text));
    EXPECT_STREQ(text.c_str(), "unchanged");

    set_clipboard_text("Caf\xE9 \x80 5");
    // 0xE9 is U+00E9, two bytes in UTF-8; 0x80 is the euro sign in code page 1252, U+20AC, three
    // bytes.
    EXPECT_EQ(system_clipboard, "Caf\xC3\xA9 \xE2\x82\xAC 5");
    set_clipboard_text(nullptr);  // a null text leaves the clipboard alone
    EXPECT_EQ(system_clipboard, "Caf\xC3\xA9 \xE2\x82\xAC 5");

    system_clipboard = "\xD0\x96 and \xC3\xA9";  // a character beyond code page 1252
    ASSERT_TRUE(get_clipboard_text(text));
    // D0 96 is U+0416, kept as its four hexadecimal digits after a comma, between two \x01
    // characters.
    EXPECT_STREQ(text.c_str(), "\x01,0416\x01 and \xE9");

    ZIRK_STRING pasted;
    system_clipboard = std::string(1500, 'a');
    ASSERT_TRUE(pasted.paste_from_clipboard());
    // Pasting cuts the 1500 characters to 1023 and still succeeds.
    EXPECT_EQ(pasted.get_length(), 1023);
}

}  // namespace
