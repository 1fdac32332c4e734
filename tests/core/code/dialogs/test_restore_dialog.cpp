// Tests of the restore from backup dialog: the sets it lists, the target names it refuses, the restored league
// that the load game dialog then lists.
#include <gtest/gtest.h>


#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "database/saved_games_list.h"
#include "dialogs/load_game_dialog.h"
#include "dialogs/restore_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "framework/app_startup.h"
#include "framework/global_commands.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the restore dialog against a temporary folder tree. SetUp points the folder macros into
// temp_, writes two backup sets below user/backups and installs ui_, which records boxes and
// errors. A test opens the dialog, drives it mostly through restore_into, and then checks the file
// system, ui_ and the dialog's fields. The animation defaults and the global database pointer are
// shared by the whole process, so SetUp saves them and TearDown puts them back.
class RestoreDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        // Null means that no league is loaded. A test may put its own DATABASE here and leave it,
        // since TearDown deletes it.
        gs_game_database = nullptr;
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$MYAPP", "program"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            // "custom" comes up twice, for two aliases; create_directories accepts a folder that
            // already exists.
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        // Two backup sets and an entry that is none.
        for (const char* set : {"Alpha.lg", "Second.LG"}) {
            // Each world.dat holds the name of its own set, so its text tells which set was
            // copied. The file in "news" shows whether subfolders are copied too.
            fs::create_directories(temp_.file(std::string("user/backups/") + set + "/news"));
            ASSERT_TRUE(test_support::write_file(temp_.file(std::string("user/backups/") + set + "/world.dat"), set));
            ASSERT_TRUE(test_support::write_file(temp_.file(std::string("user/backups/") + set + "/news/n.txt"), "n"));
        }
        fs::create_directories(temp_.file("user/backups/notes"));
        install_ui_services(&ui_);
        create_starting_pages();
        frame(2);
    }
    void TearDown() override {
        // Dialogs are closed first, while ui_, the skin and the test's database are still in place
        // for the frames that follow.
        wm_close_all_dialogs();
        frame(2);
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        // Deleting null does nothing, so tests that load no league need no special case.
        delete gs_game_database;
        gs_game_database = saved_database_;
    }
    RESTORE_DIALOG* open_restore() { return open_restore_dialog(WM_AREA_UPPER, RESTORE_DIALOG::ID_HELP); }
    // Selects the set, types the target and starts the restore.
    static bool restore_into(RESTORE_DIALOG& dialog, const char* set, const char* target) {
        // The code of a set is ID_FIRST_SET plus its index: "Second.LG" at index 1 gives
        // ID_FIRST_SET + 1. A name that is not listed sends no code, so an earlier selection
        // stays.
        for (size_t i = 0; i < dialog.sets.size(); ++i)
            if (dialog.sets[i] == set) dialog.handle_code(RESTORE_DIALOG::ID_FIRST_SET + static_cast<int32_t>(i));
        dialog.target_field->set_text(target);
        // Sent by hand after the text is set, so the field already holds the new name when the
        // dialog handles the change.
        dialog.handle_code(RESTORE_DIALOG::ID_TARGET_CHANGED);
        return dialog.start_restore();
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
    // Used by the folder chooser test alone, which fills it and puts the path back itself.
    CONFIG_FILE saved_recent_;
};

TEST_F(RestoreDialogTest, ASetIsRestoredIntoANewLeagueFolderThatTheLoadDialogLists) {
    RESTORE_DIALOG* dialog = open_restore();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Restore Database from Backup");
    EXPECT_EQ(dialog->sets, (std::vector<std::string>{"Alpha.lg", "Second.LG"}));
    ASSERT_NE(dialog->set_grid, nullptr);
    EXPECT_EQ(dialog->set_grid->get_row_count(), 2);

    // Nothing selected yet.
    EXPECT_FALSE(dialog->start_restore());
    EXPECT_TRUE(ui_.saw("Error", "Please select a backup set from the list first."));
    // Logged as the other refusals are.
    EXPECT_EQ(ui_.errors, (std::vector<std::string>{"Please select a backup set from the list first."}));

    EXPECT_TRUE(restore_into(*dialog, "Alpha.lg", "Restored"));
    // "Restored" was typed without an ending, and the folder gets ".lg".
    EXPECT_EQ(test_support::read_file(temp_.file("saved/Restored.lg/world.dat")), "Alpha.lg");
    EXPECT_TRUE(fs::exists(temp_.file("saved/Restored.lg/news/n.txt")));
    EXPECT_TRUE(ui_.saw("Database Backup", "Successfully restored the backup set 'Alpha.lg' to 'Restored.lg'."));
    // An ending typed in capitals stays as typed.
    EXPECT_TRUE(restore_into(*dialog, "Second.LG", "Upper.LG"));
    EXPECT_TRUE(fs::exists(temp_.file("saved/Upper.LG/world.dat")));

    // The second restore to a name is refused.
    ui_.errors.clear();
    // The other set is used on purpose: world.dat must still read "Alpha.lg" afterwards, which
    // shows that the refusal wrote nothing. With the same set an overwrite would go unnoticed.
    EXPECT_FALSE(restore_into(*dialog, "Second.LG", "Restored"));
    ASSERT_EQ(ui_.errors.size(), 1u);
    // rfind with position 0 is a prefix test, so the rest of the message may vary.
    EXPECT_EQ(ui_.errors[0].rfind("The target folder already exists.", 0), 0u);
    EXPECT_EQ(test_support::read_file(temp_.file("saved/Restored.lg/world.dat")), "Alpha.lg");

    install_load_game_dialogs();
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    dispatch_frame_command(&sender, 41, 0);
    // The cast gives null if the newest window is of another type, so this also checks that
    // command 41 opened the load dialog.
    auto* load = dynamic_cast<LOAD_GAME_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(load, nullptr);
    EXPECT_NE(find_saved_game_by_name(load->list, "Restored"), nullptr);
    // Openers outlive the test, so they are cleared for the tests that follow.
    set_frame_dialog_opener(41, nullptr);
    set_frame_dialog_opener(46, nullptr);
}

// A "path_backups" setting that names no usable folder is reported in the restore dialog's own words, and the
// sets of the user's "backups" folder are listed.
TEST_F(RestoreDialogTest, AnUnusableBackupPathIsReportedAndTheUserFolderIsListed) {
    fs::create_directories(temp_.file("prefs"));
    // A regular file in the middle of the path: "a_file/backups" can be neither opened nor created
    // as a folder.
    ASSERT_TRUE(test_support::write_file(temp_.file("a_file"), "x"));
    FOLDER preferences;
    ASSERT_TRUE(preferences.set_absolute_path(temp_.file("prefs").c_str()));
    define_folder_macro("$USERPREFS", preferences);
    CONFIG_FILE paths(preferences, "paths.cfg", false);
    ASSERT_TRUE(paths.set_value("path_backups", (temp_.file("a_file") + "/backups").c_str()));
    // Cleared just before opening, so the exact comparison below sees what the opening reported
    // and nothing older.
    ui_.errors.clear();
    RESTORE_DIALOG* dialog = open_restore();
    // Removed before the first check that could leave the test, so the macro does not reach later
    // tests.
    remove_folder_macro("$USERPREFS");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ui_.errors,
              (std::vector<std::string>{
                  "RESTORE_DIALOG::setup - could not open backups path defined in config file paths.cfg"}));
    EXPECT_EQ(dialog->sets, (std::vector<std::string>{"Alpha.lg", "Second.LG"}));
}

TEST_F(RestoreDialogTest, TheFolderChooserSetsTheBackupRootAndItsSetsAreListed) {
    saved_recent_ = recent_paths_config_file();
    FOLDER user;
    ASSERT_TRUE(user.set_absolute_path(temp_.file("user").c_str()));
    // Points the recent folder settings into the temporary tree, so the choice made below is not
    // written to the shared file.
    recent_paths_config_file().copy_path_from(user);
    fs::create_directories(temp_.file("other/Third.lg"));
    RESTORE_DIALOG* dialog = open_restore();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->handle_code(RESTORE_DIALOG::ID_SELECT_FOLDER), 0);
    frame();
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title_label()->get_text(), "Select existing restore folder");
    EXPECT_EQ(chooser->get_folder().get_os_path(), temp_.file("user/backups"));
    FOLDER other;
    ASSERT_TRUE(other.set_absolute_path(temp_.file("other").c_str()));
    chooser->current_folder = other;
    const WM_BUTTON& select = *chooser->button_of_kind(BUTTON_POSITIVE);
    // A real click at the centre of the button, so the choice passes through the window's mouse
    // handling and not just handle_code.
    harness.window().click(select.x + select.width / 2, select.y + select.height / 2);
    harness.window().end_frame();
    frame(3);
    EXPECT_EQ(dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    EXPECT_EQ(dialog->backup_root.get_os_path(), temp_.file("other"));
    EXPECT_EQ(dialog->sets, std::vector<std::string>{"Third.lg"});
    char remembered[CONFIG_VALUE_SIZE] = {};
    EXPECT_TRUE(recent_paths_config_file().get_value("RESTORE_FOLDER_RECENT_PATH_0", remembered));
    recent_paths_config_file().copy_path_from(saved_recent_);
}

TEST_F(RestoreDialogTest, TargetsThatAreNoFreeFolderNameAreRefused) {
    // A loaded world named Alpha.
    gs_game_database = new DATABASE("Alpha.lg");
    ASSERT_TRUE(gs_game_database->create_league_folders());
    gs_game_database->loaded = 1;
    RESTORE_DIALOG* dialog = open_restore();
    ASSERT_NE(dialog, nullptr);
    struct CASE {
        const char* target;
        const char* error;
    };
    // The first three are empty or contain a separator. The last two name the loaded "Alpha.lg" in
    // other letter case, without and with the ending, so the comparison must ignore case and
    // supply the ending.
    const CASE cases[] = {
        {"", "RESTORE_DIALOG::start_restore - you must enter a target folder name"},
        {"../Out", "RESTORE_DIALOG::start_restore - you must enter a target folder name"},
        {"a/b", "RESTORE_DIALOG::start_restore - you must enter a target folder name"},
        {"ALPHA", "You cannot restore the currently opened database."},
        {"alpha.LG", "You cannot restore the currently opened database."},
    };
    for (const CASE& c : cases) {
        ui_.errors.clear();
        // A listed set is selected in each case, so the refusal can come only from the target.
        EXPECT_FALSE(restore_into(*dialog, "Second.LG", c.target)) << c.target;
        ASSERT_EQ(ui_.errors.size(), 1u) << c.target;
        EXPECT_EQ(ui_.errors[0].rfind(c.error, 0), 0u) << c.target << ": " << ui_.errors[0];
    }
    // Seen from "saved", "../Out" would land beside it as Out.lg, and "a/b" would need a folder
    // saved/a.
    EXPECT_FALSE(fs::exists(temp_.file("Out.lg")));
    EXPECT_FALSE(fs::exists(temp_.file("saved/a")));
    EXPECT_NE(gs_game_database->loaded, 0);
}

}  // namespace
