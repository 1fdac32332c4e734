// Tests of the random pick of a PNG template and of stepping to the next file of a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "mytools/file_picks.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

class FilePicks : public ::testing::Test {
protected:
    void add_file(const char* name) { ASSERT_TRUE(test_support::write_file(root_.file(name), "x")); }
    void add_folder(const char* name) { fs::create_directories(root_.file(name)); }
    FOLDER folder() const {
        FOLDER result;
        result.set_absolute_path(root_.path().c_str());
        return result;
    }
    void TearDown() override { install_random_source(nullptr); }

    test_support::TEMP_FOLDER root_;
};

TEST_F(FilePicks, RandomPngPickDrawsAmongMatchingFilesOnly) {
    add_file("league_logo_1.png");
    add_file("league_logo_2.PNG");
    add_file("league_logo_1.jpg");
    add_file("team_logo_1.png");
    add_folder("league_logo_x.png");
    // Candidates in the search's name order; the draw is trunc(r / 32767 * 2) + 1.
    const char* candidates[] = {"league_logo_1.png", "league_logo_2.PNG"};

    GAME_RANDOM source(12345);
    GAME_RANDOM expected(12345);
    install_random_source(&source);
    bool seen[2] = {false, false};
    for (int i = 0; i < 20; ++i) {
        const int32_t r = expected.next();
        const int32_t pick = std::min(2, static_cast<int32_t>(r / 32767.0 * 2) + 1);
        ZIRK_STRING out("old");
        EXPECT_TRUE(pick_random_png_file("league_logo_", folder(), out));
        EXPECT_STREQ(out.c_str(), candidates[pick - 1]);
        seen[pick - 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(FilePicks, RandomPngPickWithoutCandidatesGivesAnEmptyName) {
    add_file("league_logo_1.jpg");
    add_folder("league_logo_x.png");
    ZIRK_STRING out("old");
    EXPECT_TRUE(pick_random_png_file("league_logo_", folder(), out));
    EXPECT_STREQ(out.c_str(), "");
}

TEST_F(FilePicks, NextFileFollowsTheCurrentOneAndWraps) {
    for (const char* name : {"a1.lsdl", "A2.lsdl", "a3.LSDL", "b1.lsdl", "a4.txt"}) add_file(name);
    add_folder("a5.lsdl");
    // The lower-cased names give the order (byte order of the real names would put "A2" first): a1.lsdl,
    // A2.lsdl, a3.LSDL; each answer is the real name.
    const struct {
        const char* current;
        const char* next;
    } cases[] = {
        {nullptr, "a1.lsdl"},   {"a1.lsdl", "A2.lsdl"}, {"a2.LSDL", "a3.LSDL"},
        {"A2.lsdl", "a3.LSDL"}, {"a3.lsdl", "a1.lsdl"}, {"unknown.lsdl", "a1.lsdl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current ? c.current : "(null)");
        ZIRK_STRING out;
        get_next_file_name(out, folder(), "a", ".lsdl", c.current);
        EXPECT_STREQ(out.c_str(), c.next);
    }
    ZIRK_STRING out("old");
    get_next_file_name(out, folder(), "z", ".lsdl", nullptr);
    EXPECT_STREQ(out.c_str(), "");
}

TEST(FileEntries, CompareByNameBytesEitherWay) {
    FOLDER_ENTRY a, b;
    const struct {
        const char* first;
        const char* second;
        int32_t ascending;
    } cases[] = {{"abc", "abd", -1}, {"b", "a", 1}, {"same", "same", 0}, {"Z", "a", -1}, {"\xe9", "z", 1}};
    for (const auto& c : cases) {
        std::strcpy(a.name, c.first);
        std::strcpy(b.name, c.second);
        EXPECT_EQ(compare_file_entries(a, b, true), c.ascending) << c.first << " " << c.second;
        EXPECT_EQ(compare_file_entries(a, b, false), -c.ascending) << c.first << " " << c.second;
    }
}

}  // namespace
