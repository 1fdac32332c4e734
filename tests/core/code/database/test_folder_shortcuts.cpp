// Tests of the folder shortcut list that file dialogs offer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "mytools/app_framework_services.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::TEMP_FOLDER;

using test_support::folder_at;

// Builds the shortcut list over temporary folders and compares it as text. SetUp points the home
// variable, the folder macros and the caps and jerseys folders into those directories, so every
// expected path follows from the root's path. The list and gs_game_database are global: a build
// looks at the database pointer and its loaded flag, and TearDown empties the list and clears the
// pointer so that nothing carries over into the next test.
class FolderShortcuts : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FENWOLD_HOME", home_.path().c_str(), 1);
        // logos and schedules exist under custom, quickstart_games and logo_templates do not,
        // which is why those two entries are first expected at custom itself.
        for (const char* name : {"custom/logos", "custom/schedules", "app", "saved", "caps", "jerseys"}) {
            fs::create_directories(root_.file(name));
        }
        define_folder_macro("$MYCUSTDATA", folder_at(root_.file("custom")));
        define_folder_macro("$MYAPPDATA", folder_at(root_.file("custom")));
        define_folder_macro("$MYAPP", folder_at(root_.file("app")));
        define_folder_macro("$SAVEDGAMES", folder_at(root_.file("saved")));
        program_caps_folder() = folder_at(root_.file("caps"));
        program_jerseys_folder() = folder_at(root_.file("jerseys"));
    }
    void TearDown() override {
        free_folder_shortcut_list();
        gs_game_database = nullptr;
    }

    // The list as "name|path|group start" lines.
    static std::vector<std::string> listed() {
        std::vector<std::string> lines;
        const PTRARRAY& list = get_folder_shortcut_list();
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const FOLDER_SHORTCUT* entry = list.get_as<FOLDER_SHORTCUT>(i);
            // Checked here because the text line leaves this field out. EXPECT and not ASSERT,
            // since a fatal assertion does not compile in a function that returns a value.
            EXPECT_EQ(entry->standard, 0);
            lines.push_back(std::string(entry->name.c_str()) + "|" + entry->folder.get_path() + "|" +
                            std::to_string(entry->group_start));
        }
        return lines;
    }

    TEMP_FOLDER home_;
    TEMP_FOLDER root_;
};

TEST_F(FolderShortcuts, NineEntriesWithoutALeagueTwelveWithOne) {
    const std::string r = root_.path();
    build_folder_shortcut_list();
    const std::vector<std::string> program_entries = {
        "Data Folder|" + r + "/custom|0",
        "Program Folder|" + r + "/app|0",
        "Saved Games|" + r + "/saved|0",
        // A missing sub-folder stays at the data folder, and is not created.
        "Quick-Start Games|" + r + "/custom|0",
        "Schedules|" + r + "/custom/schedules|0",
        "Logos|" + r + "/custom/logos|1",
        "Logo Templates|" + r + "/custom|0",
        "Caps|" + r + "/caps|0",
        "Jerseys|" + r + "/jerseys|0",
    };
    EXPECT_EQ(listed(), program_entries);
    EXPECT_FALSE(fs::exists(r + "/custom/quickstart_games"));

    // A database that is not loaded adds nothing.
    DATABASE database("Test.lg");
    ASSERT_TRUE(database.create_league_folders());
    gs_game_database = &database;
    build_folder_shortcut_list();
    // Only the count is compared: create_league_folders has already made custom/logo_templates, so
    // the seventh entry no longer matches program_entries.
    EXPECT_EQ(listed().size(), 9u);

    // The flag alone brings in the three league entries; no world is read from disk for this.
    database.loaded = 1;
    build_folder_shortcut_list();
    std::vector<std::string> expected = program_entries;
    expected[6] = "Logo Templates|" + r + "/custom/logo_templates|0";  // made by the league's folder set-up
    expected.push_back("League Images|" + r + "/saved/Test.lg/news/html/images|1");
    expected.push_back("League Caps|" + r + "/saved/Test.lg/ballcaps|0");
    expected.push_back("League Jerseys|" + r + "/saved/Test.lg/jerseys|0");
    EXPECT_EQ(listed(), expected);
    database.loaded = 0;

    // Rebuilding replaces the entries; freeing empties the list.
    gs_game_database = nullptr;
    build_folder_shortcut_list();
    // Twelve entries were listed before, so a build that appended would give 21 here.
    EXPECT_EQ(listed().size(), 9u);
    free_folder_shortcut_list();
    EXPECT_EQ(get_folder_shortcut_list().get_count(), 0);
}

}  // namespace
