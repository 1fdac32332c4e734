// Tests of the season almanac: moving and copying the season's report files, its images and stamped banners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/almanac.h"
#include "database/almanac_list.h"
#include "database/database.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/font.h"
#include "zirk/image.h"

namespace {

using test_support::RECORDING_UI;

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

using test_support::folder_at;

// Writes a plain 40 by 60 picture; the image test below relies on that size when it checks that
// stamping keeps it.
bool write_jpeg(const std::string& folder, const char* name) {
    IMAGE image;
    image.set_size(40, 60);
    image.clear(0xFF204060u, true);
    return image.save_jpeg(folder_at(folder), name, 50, false);
}

// Gives each test an empty league "Test.lg" in temporary folders, made the program's current
// database, with a recording UI in place of real dialogs. The temporary folders are declared
// before the database, so they are destroyed after it.
class Almanac : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FENWOLD_HOME", home_.path().c_str(), 1);
        fs::create_directories(root_.file("custom"));
        fs::create_directories(root_.file("saved"));
        // The folder macros must be defined before the league folders are created, because they
        // decide where these end up: $SAVEDGAMES puts the league at saved/Test.lg, the path
        // league_ is set to below.
        define_folder_macro("$MYCUSTDATA", folder_at(root_.file("custom")));
        define_folder_macro("$MYAPPDATA", folder_at(root_.file("custom")));
        define_folder_macro("$SAVEDGAMES", folder_at(root_.file("saved")));
        database_ = std::make_unique<DATABASE>("Test.lg");
        ASSERT_TRUE(database_->create_league_folders());
        // The almanac functions refuse to work on a database that is not loaded, so the flag is
        // set by hand here.
        database_->loaded = 1;
        gs_game_database = database_.get();
        install_ui_services(&ui_);
        league_ = root_.file("saved/Test.lg");
        html_ = league_ + "/news/html";
    }
    void TearDown() override {
        // The UI, the runner and the current database are program-wide, while the first and last
        // of them point into this fixture. They are cleared here so that no later test meets a
        // pointer to a destroyed object.
        install_ui_services(nullptr);
        install_reports_set_runner(nullptr);
        gs_game_database = nullptr;
        database_->loaded = 0;
    }

    void write_list(const std::string& text) {
        write_file(league_ + "/import_export/" + ALMANAC_FILE_LIST, text);
    }
    std::string almanac(const std::string& name) const { return league_ + "/news/almanac_2010/" + name; }

    TEMP_FOLDER home_;
    TEMP_FOLDER root_;
    std::unique_ptr<DATABASE> database_;
    RECORDING_UI ui_;
    std::string league_;
    std::string html_;
};

// Each source file holds its own relative path as content, so a file that lands under the wrong
// target is noticed as well as a missing one.
TEST_F(Almanac, MovesOrCopiesEachFileByItsFolderCode) {
    const struct {
        const char* code;
        const char* source;  // under news/html
        const char* target;  // under the almanac
        // True for the codes a, e and i, whose files must still be in the season's folder
        // afterwards.
        bool copied;
    } files[] = {
        {"a", "index.html", "index.html", true},
        {"b", "leagues/league_1.html", "leagues/league_1.html", false},
        {"c", "teams/team_4.html", "teams/team_4.html", false},
        {"d", "players/player_9.html", "players/player_9.html", false},
        {"e", "box_scores/box_1.html", "box_scores/box_1.html", true},
        {"f", "game_logs/log_1.html", "game_logs/log_1.html", false},
        {"g", "coaches/coach_2.html", "coaches/coach_2.html", false},
        {"h", "history/champions.html", "history/champions.html", false},
        {"i", "images/logo_4.png", "images/logo_4.png", true},
    };
    std::string list;
    for (const auto& f : files) {
        write_file(html_ + "/" + f.source, f.source);
        // The list holds only the bare file name; the folder comes from the code alone. "e" with
        // box_1.html means box_scores/box_1.html on both sides.
        list += std::string(f.code) + "\t" + fs::path(f.source).filename().string() + "\n";
    }
    // Unknown codes, lines without the tab and too short lines are never moved.
    write_file(html_ + "/players/stray.html", "stray");
    // The stray file lies in the folder of code d, so a reader that accepted a blank or nothing in
    // place of the tab would really find it and move it.
    list += "x\tstray.html\nd stray.html\ndstray.html\nd\t\n\n";
    write_list(list);

    ASSERT_TRUE(move_files_to_almanac(2010));
    for (const auto& f : files) {
        SCOPED_TRACE(f.source);
        EXPECT_EQ(read_file(almanac(f.target)), f.source);
        EXPECT_EQ(fs::exists(html_ + "/" + f.source), f.copied);
    }
    EXPECT_TRUE(fs::exists(html_ + "/players/stray.html"));
    EXPECT_FALSE(fs::exists(almanac("players/stray.html")));
    EXPECT_FALSE(fs::exists(almanac("stray.html")));
    EXPECT_TRUE(ui_.errors.empty());
    // 14 lines: one progress step.
    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_EQ(ui_.dialogs[0], "Please wait...|Moving files to almanac...|1");
    EXPECT_EQ(ui_.closed, 1);
}

TEST_F(Almanac, EmptyOrMissingListsAndNoLeague) {
    // An empty list is a success with nothing to do: no almanac folder and no progress dialog. A
    // missing list is a failure that is reported.
    write_list("");
    EXPECT_TRUE(move_files_to_almanac(2010));
    EXPECT_FALSE(fs::exists(league_ + "/news/almanac_2010"));
    EXPECT_TRUE(ui_.dialogs.empty());

    fs::remove(league_ + "/import_export/" + ALMANAC_FILE_LIST);
    EXPECT_FALSE(move_files_to_almanac(2010));
    ASSERT_EQ(ui_.errors.size(), 1u);
    EXPECT_EQ(ui_.errors[0], "move_files_to_almanac - could not open file list");

    // A good list is put back first, so the cleared loaded flag is the only reason left for the
    // refusal.
    write_list("a\tindex.html\n");
    database_->loaded = 0;
    EXPECT_FALSE(move_files_to_almanac(2010));
    EXPECT_FALSE(create_almanac_images(folder_at(html_ + "/images"), 2010));
    EXPECT_FALSE(fs::exists(league_ + "/news/almanac_2010"));
}

TEST_F(Almanac, ImagesGetTheAssetsAndStampedBanners) {
    ASSERT_TRUE(write_jpeg(html_ + "/images", "menu.jpg"));
    write_file(html_ + "/images/star_gold.png", "star");
    fs::create_directories(almanac("images"));
    // The almanac already has a picture of this name with other content; the copy must not replace
    // it.
    write_file(almanac("images/star_gold.png"), "kept");

    ASSERT_TRUE(create_almanac_images(folder_at(html_ + "/images"), 2010));
    // The banner is written back as a fresh JPEG of the same size.
    const std::string stamped = read_file(almanac("images/menu.jpg"));
    EXPECT_NE(stamped, read_file(html_ + "/images/menu.jpg"));
    IMAGE image;
    ASSERT_TRUE(image.load_jpeg_file(folder_at(almanac("images")), "menu.jpg"));
    EXPECT_EQ(image.get_width(), 40);
    EXPECT_EQ(image.get_height(), 60);
    // The season's folder has no wide banner, and its absence neither fails the call nor creates
    // one.
    EXPECT_FALSE(fs::exists(almanac("images/menu_wide.jpg")));
    EXPECT_EQ(read_file(almanac("images/star_gold.png")), "kept");

    // Nothing to stamp, or nothing readable: no save.
    TEMP_FOLDER other;
    EXPECT_FALSE(stamp_almanac_menu_images(folder_at(other.path()), "Almanac 2010"));
    write_file(other.file("menu_wide.jpg"), "not a picture");
    EXPECT_FALSE(stamp_almanac_menu_images(folder_at(other.path()), "Almanac 2010"));
    EXPECT_EQ(read_file(other.file("menu_wide.jpg")), "not a picture");
    // One banner that can be stamped is enough for success, although the unreadable wide one is
    // still beside it.
    ASSERT_TRUE(write_jpeg(other.path(), "menu.jpg"));
    EXPECT_TRUE(stamp_almanac_menu_images(folder_at(other.path()), "Almanac 2010"));
}

TEST_F(Almanac, BannerTitleIsDrawnInWhite) {
    start_font_system();
    IMAGE banner;
    banner.set_size(200, 80);
    // The ground's low byte is 0x60, far under the 0xC0 used as the limit below, so the plain
    // banner does not count as light.
    banner.clear(0xFF204060u, true);
    TEMP_FOLDER folder;
    ASSERT_TRUE(banner.save_jpeg(folder_at(folder.path()), "menu.jpg", 90, false));
    ASSERT_TRUE(stamp_almanac_menu_images(folder_at(folder.path()), "Almanac 2010"));
    IMAGE stamped;
    ASSERT_TRUE(stamped.load_jpeg_file(folder_at(folder.path()), "menu.jpg"));
    // The title starts at (10, 48): some light pixels there, none above it.
    int32_t light_in_title = 0, light_above = 0;
    for (int32_t y = 0; y < 80; ++y) {
        for (int32_t x = 0; x < 200; ++x) {
            // Only the lowest colour byte is tested, which is enough to tell white from this
            // ground. Rows 40 to 47 enter neither count, which leaves room for the blur that JPEG
            // leaves around letters.
            const bool light = (stamped.row(y)[x] & 0xFF) > 0xC0;
            if (light && y >= 48 && x >= 10) ++light_in_title;
            if (light && y < 40) ++light_above;
        }
    }
    EXPECT_GT(light_in_title, 20);
    EXPECT_EQ(light_above, 0);
    stop_font_system();
}

// A report set that writes a file list for one page and reports success.
bool successful_runner(const char* set_name, const char* progress_text) {
    EXPECT_STREQ(set_name, "reports_set_season_almanac");
    EXPECT_STREQ(progress_text, "Generating Almanac reports... (Hit ESC to cancel)");
    const std::string league = gs_game_database->get_league_folder()->get_path();
    // Replaces the "old" page the test wrote, so the content in the almanac shows whether the move
    // came after the reports.
    write_file(league + "/news/html/index.html", "season");
    // The result of writing the list is also the runner's result, so a list that could not be
    // written counts as a failed report set.
    return write_file(league + "/import_export/reports_set_season_almanac_files.txt", "a\tindex.html\n");
}

// Writes no list of its own; the one the test has prepared stays in place.
bool failing_runner(const char*, const char*) { return false; }

TEST_F(Almanac, SeasonAlmanacRunsTheReportSetThenRebuildsTheAlmanacList) {
    fs::create_directories(league_ + "/news/almanac_2008");
    // A usable list and page exist from the start. If the result of the runner were ignored, the
    // old page would be moved and the first loop would fail.
    write_list("a\tindex.html\n");
    write_file(html_ + "/index.html", "old");

    // Without a report set, or when it fails, nothing is moved.
    for (const REPORTS_SET_RUNNER runner : {static_cast<REPORTS_SET_RUNNER>(nullptr), failing_runner}) {
        install_reports_set_runner(runner);
        reports_set_season_almanac(2010);
        EXPECT_FALSE(fs::exists(almanac("index.html")));
        // The list of almanacs is rebuilt even when no reports were made, and it finds the 2008
        // folder. The count stays at one in the second pass, so a rebuild replaces the entries
        // instead of adding to them.
        ASSERT_EQ(database_->almanac_list.get_count(), 1);
        EXPECT_STREQ(database_->almanac_list.get_as<ZIRK_STRING>(0)->c_str(), "almanac_2008");
    }

    install_reports_set_runner(successful_runner);
    reports_set_season_almanac(2010);
    EXPECT_EQ(read_file(almanac("index.html")), "season");
    // The rebuild has to come after the move, since the move creates the 2010 folder it must find.
    ASSERT_EQ(database_->almanac_list.get_count(), 2);
    EXPECT_STREQ(database_->almanac_list.get_as<ZIRK_STRING>(1)->c_str(), "almanac_2010");
}

}  // namespace

namespace {

TEST_F(Almanac, ListTakesAlmanacFoldersOfAnyCaseInLowerCase) {
    // The two folders differ in their year and not just in case, so the test also works on file
    // systems that ignore case.
    fs::create_directories(league_ + "/news/Almanac_2009");
    fs::create_directories(league_ + "/news/almanac_2010");
    fs::create_directories(league_ + "/news/reports");
    // The name has the right beginning but belongs to a file; only folders may enter the list.
    write_file(league_ + "/news/almanac_notes.txt", "not an almanac");
    update_almanac_list(*database_);
    std::vector<std::string> names;
    for (int32_t i = 0; i < database_->almanac_list.get_count(); ++i)
        names.emplace_back(database_->almanac_list.get_as<ZIRK_STRING>(i)->c_str());
    // Sorted because a folder listing has no guaranteed order, and this test is about the names
    // alone.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"almanac_2009", "almanac_2010"}));
}

}  // namespace
