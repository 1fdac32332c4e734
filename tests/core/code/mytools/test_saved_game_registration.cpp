// Tests of the saved-game files for the desktop's game list, the game identifier and the access check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "mytools/saved_game_registration.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

// Reads little-endian: the loop starts at the highest byte and shifts it up, so the bytes 16 04
// with width 2 give 0x0416. The cast to an unsigned byte matters where char is signed, since 0xE9
// would otherwise extend to 0xFFFFFFE9 and spoil the upper bits. A width above 4 would push bytes
// out of the result.
uint32_t number_at(const std::string& bytes, size_t offset, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

// A text field of the header (1024 UTF-16 characters at offset) up to its
// first zero character, as character codes.
std::u16string text_at(const std::string& bytes, size_t offset) {
    std::u16string text;
    // The bound ends the read for a field that is filled completely and has no zero character.
    for (size_t i = 0; i < 1024; ++i) {
        const char16_t c = static_cast<char16_t>(number_at(bytes, offset + 2 * i, 2));
        if (c == 0) break;
        text.push_back(c);
    }
    return text;
}

// Each text field takes 1024 characters of two bytes, 2048 bytes in all. The four start at 40,
// 2088, 4136 and 6184, and the last ends at 8232, the header size the tests expect.
constexpr size_t GAME_NAME = 40;
constexpr size_t SAVE_NAME = GAME_NAME + 2048;
constexpr size_t LEVEL_NAME = SAVE_NAME + 2048;
constexpr size_t COMMENTS = LEVEL_NAME + 2048;

class SavedGameRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FENWOLD_HOME", temp.path().c_str(), 1);
        // Only the saved folder is made here. The shortcuts folder below it is left to the code
        // under test.
        fs::create_directory(temp.file("saved"));
        FOLDER saved;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // macro that was not redefined for its own folder.
        ASSERT_TRUE(saved.set_absolute_path(temp.file("saved").c_str()));
        define_folder_macro("$SAVEDGAMES", saved);
    }
    // The environment belongs to the whole process, so the variable would otherwise carry over
    // into tests that run later.
    void TearDown() override { unsetenv("FENWOLD_HOME"); }

    std::string shortcut(const std::string& name) { return temp.file("saved/shortcuts/" + name); }

    TEMP_FOLDER temp;
};

TEST_F(SavedGameRegistration, HeaderWithoutThumbnail) {
    // "Jos\xE9" is code page 1252; the escape carries a character beyond it.
    ASSERT_TRUE(write_game_explorer_saved_game_file("Jos\xE9 League", "/no/such/picture.png",
                                                    "Jos\xE9 League", "Top \x01,0416\x01, 04/01/2010"));
    const std::string file = read_file(shortcut("Jos\xC3\xA9 League.wexolg"));  // UTF-8 on disk
    ASSERT_EQ(file.size(), 8236u) << "header and the 4 zero bytes";
    EXPECT_EQ(file.substr(0, 4), "RGMH");
    EXPECT_EQ(number_at(file, 4, 4), 1u);
    EXPECT_EQ(number_at(file, 8, 4), 8232u);
    // The thumbnail offset is eight bytes, low half first, and counts from the end of the header:
    // 8232 + 4 = 8236 is where the picture begins when there is one.
    EXPECT_EQ(number_at(file, 12, 4), 4u);
    EXPECT_EQ(number_at(file, 16, 4), 0u) << "high half of the thumbnail offset";
    EXPECT_EQ(number_at(file, 20, 4), 0u) << "no thumbnail";

    GAME_ID id;
    ASSERT_TRUE(get_game_id(id));
    // The first three parts of the identifier are stored as little-endian numbers, while the last
    // eight bytes stand in their own order and are compared as raw bytes.
    EXPECT_EQ(number_at(file, 24, 4), id.data1);
    EXPECT_EQ(number_at(file, 28, 2), id.data2);
    EXPECT_EQ(number_at(file, 30, 2), id.data3);
    EXPECT_EQ(file.substr(32, 8), std::string(reinterpret_cast<const char*>(id.data4), 8));

    EXPECT_EQ(text_at(file, GAME_NAME), u"Fenwold Baseball 11");
    EXPECT_EQ(text_at(file, SAVE_NAME), u"Jos\u00E9 League");
    EXPECT_EQ(text_at(file, LEVEL_NAME), u"");
    // The escape, 0x01 bytes included, becomes the single character U+0416 in the file.
    EXPECT_EQ(text_at(file, COMMENTS), u"Top \u0416, 04/01/2010");
    EXPECT_EQ(file.substr(COMMENTS + 2 * 21), std::string(8236 - COMMENTS - 42, '\0'))
        << "the rest of the comments and the gap are zero";
}

TEST_F(SavedGameRegistration, ThumbnailFollowsAndRewritingOverwrites) {
    // The content is not a real picture, so the test also shows that the thumbnail is copied byte
    // for byte and not decoded.
    const std::string picture(3000, 'p');
    ASSERT_TRUE(write_file(temp.file("logo.png"), picture));
    ASSERT_TRUE(
        write_game_explorer_saved_game_file("League", temp.file("logo.png").c_str(), "League", nullptr));
    std::string file = read_file(shortcut("League.wexolg"));
    ASSERT_EQ(file.size(), 8236u + picture.size());
    EXPECT_EQ(number_at(file, 20, 4), picture.size());
    EXPECT_EQ(file.substr(8232, 4), std::string(4, '\0'));
    EXPECT_EQ(file.substr(8236), picture);

    // The second file is 3000 bytes shorter than the first. Writing over the old one without
    // truncating it would leave the picture's tail and a size of 11236.
    ASSERT_TRUE(write_game_explorer_saved_game_file("League", nullptr, "League", nullptr));
    EXPECT_EQ(read_file(shortcut("League.wexolg")).size(), 8236u) << "the second save replaced the first";
}

TEST_F(SavedGameRegistration, NameStaysInsideTheShortcutsFolder) {
    // The call has to succeed: a name with path parts is turned into a usable file name and not
    // refused.
    ASSERT_TRUE(write_game_explorer_saved_game_file("../../Outside", nullptr, "../../Outside", nullptr));
    // Taken literally from saved/shortcuts, the two steps up lead to the scratch folder itself.
    // The next check covers a climb of one step.
    EXPECT_FALSE(fs::exists(temp.file("Outside.wexolg")));
    EXPECT_FALSE(fs::exists(temp.file("saved/Outside.wexolg")));
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(temp.file("saved/shortcuts"))) {
        (void)entry;
        ++files;
    }
    // Counting the entries leaves the replacement name open while still requiring that the file
    // landed in this folder.
    EXPECT_EQ(files, 1);
}

TEST_F(SavedGameRegistration, MissingNameIsRefused) {
    // Null is accepted for the picture and the comments in other tests, so the missing name is
    // what causes the refusal here.
    EXPECT_FALSE(write_game_explorer_saved_game_file(nullptr, nullptr, "title", "comments"));
}

TEST_F(SavedGameRegistration, GameIdParsing) {
    struct CASE {
        const char* text;
        bool parses;
    };
    // The accepted form has both braces, groups of 8, 4, 4, 4 and 12 hexadecimal digits in either
    // case, all four hyphens, and nothing after the closing brace. Each failing text breaks one of
    // these rules, and null fails as well.
    const CASE cases[] = {
        {"{0123ABCD-4567-89ef-A1B2-C3D4E5F60718}", true},
        {"0123ABCD-4567-89EF-A1B2-C3D4E5F60718", false},
        {"{0123ABC-4567-89EF-A1B2-C3D4E5F60718}", false},
        {"{0123ABCD-4567-89EF-A1B2C3D4E5F60718}", false},
        {"{0123ABCD-4567-89EF-A1B2-C3D4E5F6071G}", false},
        {"{0123ABCD-4567-89EF-A1B2-C3D4E5F60718}x", false},
        {nullptr, false},
    };
    for (const CASE& c : cases) {
        GAME_ID id;
        // A value other than zero makes sure that a failed parse clears the identifier instead of
        // leaving it untouched.
        id.data1 = 7;
        EXPECT_EQ(parse_game_id(c.text, id), c.parses) << (c.text ? c.text : "null");
        if (c.parses) {
            EXPECT_EQ(id.data1, 0x0123ABCDu);
            EXPECT_EQ(id.data2, 0x4567u);
            EXPECT_EQ(id.data3, 0x89EFu);
            // The tail takes the last two groups in reading order, with no byte swapping: A1B2
            // first, then C3D4E5F60718.
            const uint8_t tail[8] = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x07, 0x18};
            EXPECT_EQ(std::memcmp(id.data4, tail, 8), 0);
        } else {
            EXPECT_EQ(id.data1 | id.data2 | id.data3, 0u) << "all zero";
        }
    }
}

TEST_F(SavedGameRegistration, AccessCheckLeavesTheFlagAlone) {
    // Both starting values are needed, because a function that wrote a fixed value into the flag
    // would still pass for one of them.
    for (bool refused : {false, true}) {
        bool flag = refused;
        EXPECT_TRUE(verify_access("/opt/fenwold/bin/fenwold", flag));
        EXPECT_EQ(flag, refused);
    }
}

}  // namespace
