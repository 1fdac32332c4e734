// Tests of the database backup dialog: the upper bar's "Database Backup" opens it on a loaded world only,
// its buttons back the world up (closing the dialog), and the folder chooser sets the backup root.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "database/database_backup.h"
#include "dialogs/backup_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "framework/app_startup.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/screen_frame.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

namespace fs = std::filesystem;

// Each test starts with the world built but gs_game_database null and publishes it by hand, so the
// case without a world can be tried first. The dialog works on state shared by the whole test
// process: the animation defaults, the database pointer, the skin, the recent paths file and the
// installed UI services. SetUp saves or replaces these, and TearDown puts them back or clears
// them.
class BackupDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        // With no flags and zero durations a dialog has no animation to play out, so the few
        // frames a test draws are enough.
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        skin_holder().skin->reset();
        add_dialog_constants();
        // Each alias is pointed below temp_, so paths built from these macros stay in the test's
        // own tree. "$MYUSERDATA" becomes "user", which is why the default backup root is later
        // expected at user/backups. Two aliases share "custom"; create_directories accepts a
        // folder that is already there.
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$MYAPP", "program"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        // The chooser's recent folders stay in the test's folder.
        saved_recent_ = recent_paths_config_file();
        FOLDER user;
        ASSERT_TRUE(user.set_absolute_path(temp_.file("user").c_str()));
        recent_paths_config_file().copy_path_from(user);
        install_ui_services(&ui_);
        install_backup_dialog();
        database_ = std::make_unique<DATABASE>("Dialog World");
        // A fatal assertion inside the helper would leave only the helper; the wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        // A marker in the world's own folder: one test looks for it in the backup, the other
        // blocks its copy.
        ASSERT_TRUE(test_support::write_file(database_->get_league_folder()->get_os_path() + "/kept.txt", "k"));
    }
    void TearDown() override {
        wm_close_all_dialogs();
        install_ui_services(nullptr);
        set_backup_dialog_opener(nullptr);
        recent_paths_config_file().copy_path_from(saved_recent_);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        // The global must stop pointing at database_ before the fixture, which owns that world, is
        // destroyed.
        gs_game_database = saved_database_;
    }
    // Sends command 43 with a throwaway script as its sender, draws one frame and looks at the top
    // window. The cast gives null both when nothing is open and when another kind of window is on
    // top, so null means that the dialog did not open.
    BACKUP_DIALOG* open_dialog() {
        WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        dispatch_frame_command(&sender, 43, 0);
        frame();
        return dynamic_cast<BACKUP_DIALOG*>(wm_newest_visible_top_level());
    }

    // Members are destroyed in reverse order, so temp_ outlives database_ and the world's folder
    // tree is still there when the database goes.
    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
    CONFIG_FILE saved_recent_;
};

TEST_F(BackupDialogTest, TheBarOpensTheDialogOnALoadedWorldAndItsButtonsBackItUp) {
    create_starting_pages();
    frame(2);
    EXPECT_EQ(open_dialog(), nullptr);  // no world, no dialog
    // The same command now succeeds; publishing the world is the only thing that changed.
    gs_game_database = database_.get();
    BACKUP_DIALOG* dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width, 700);
    EXPECT_EQ(dialog->height, 200);
    ASSERT_NE(dialog->get_title_label(), nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Database Backup");
    std::vector<std::string> captions;
    for (WM_BUTTON* button : dialog->buttons_shown) captions.emplace_back(button->get_text());
    EXPECT_EQ(captions, (std::vector<std::string>{"Start backup", "Copy all files", "Select folder", "Open folder"}));
    EXPECT_EQ(dialog->backup_folder.get_os_path(), temp_.file("user/backups"));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui_.errors.empty()) << ui_.errors.front();

    // "Select folder" opens the folder chooser on the backup root; "Select" there makes the chosen folder the
    // root, shows it and keeps it in "paths.cfg".
    EXPECT_EQ(dialog->handle_code(BACKUP_DIALOG::ID_SELECT_FOLDER), 0);
    frame();
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title_label()->get_text(), "Select existing backup folder");
    EXPECT_EQ(chooser->get_folder().get_os_path(), temp_.file("user/backups"));
    fs::create_directories(temp_.file("elsewhere"));
    FOLDER elsewhere;
    ASSERT_TRUE(elsewhere.set_absolute_path(temp_.file("elsewhere").c_str()));
    // Setting the folder directly replaces browsing to it; the confirmation still goes through the
    // real button.
    chooser->current_folder = elsewhere;
    const WM_BUTTON& select = *chooser->button_of_kind(BUTTON_POSITIVE);
    EXPECT_STREQ(select.get_text(), "Select");
    // Hits the centre of the button. end_frame finishes that input step, and the further frames
    // give the chooser time to close and hand its folder over.
    harness.window().click(select.x + select.width / 2, select.y + select.height / 2);
    harness.window().end_frame();
    frame(3);
    EXPECT_EQ(dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    EXPECT_EQ(dialog->backup_folder.get_os_path(), temp_.file("elsewhere"));
    EXPECT_STREQ(dialog->folder_path->get_text(), temp_.file("elsewhere").c_str());
    // Asks for the root apart from the dialog, so the choice must have been stored and not merely
    // shown.
    FOLDER backup_root;
    ASSERT_TRUE(find_backup_root(backup_root));
    EXPECT_EQ(backup_root.get_os_path(), temp_.file("elsewhere"));
    EXPECT_EQ(dialog->handle_code(BACKUP_DIALOG::ID_HELP), 0);
    // Codes are passed in directly, so the returned 4 reaches only the test and the same dialog
    // can still be used for the next step.
    EXPECT_EQ(dialog->handle_code(BACKUP_DIALOG::ID_CLOSE), 4);

    // "Copy all files" saves the world, backs it up and closes the dialog.
    EXPECT_EQ(dialog->handle_code(BACKUP_DIALOG::ID_COPY_ALL), 4);
    // The path is backup root, world name, file, so this also shows that the new root is used in
    // place of user/backups.
    EXPECT_TRUE(fs::exists(temp_.file("elsewhere/Dialog World/kept.txt")));
    EXPECT_TRUE(ui_.saw("Information", "Successfully updated the database backup."));
    EXPECT_FALSE(ui_.saw("Error", "Error! Fenwold Baseball could NOT make a copy"));
}

TEST_F(BackupDialogTest, AFailedBackupSaysSo) {
    create_starting_pages();
    frame(2);
    gs_game_database = database_.get();
    BACKUP_DIALOG* dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    // A folder where the world's file has to go.
    fs::create_directories(temp_.file("user/backups/Dialog World/kept.txt"));
    // A failed backup answers 4 just like a successful one; the messages alone tell them apart. No
    // folder was chosen in this test, so the default root is in use.
    EXPECT_EQ(dialog->handle_code(BACKUP_DIALOG::ID_START_BACKUP), 4);
    EXPECT_TRUE(ui_.saw("Error", "Error during backup function. The backup could not be updated!"));
    EXPECT_TRUE(ui_.saw("Error", "Error! Fenwold Baseball could NOT make a copy of the database files!"));
}

}  // namespace
