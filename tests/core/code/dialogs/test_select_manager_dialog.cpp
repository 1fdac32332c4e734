// Tests of the select manager dialog: the remembered manager preselected, a double click choosing him, the
// password of a protected manager, the commissioner session and the cancel that frees a world loaded only to
// choose its manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/account_data_files.h"
#include "database/database.h"
#include "database/names_database.h"
#include "dialogs/select_manager_dialog.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "small_world.h"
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

// Each test works on a small world with three managers: Ada Gray, current and without a password;
// Bea Brown, with commissioner rights and no password; and Cal Clark, protected by "secret". The
// tests open the dialog by a command, click at the screen positions of its cells and buttons, and
// then read the outcome from the database and the league settings. Animation defaults, the game
// database pointer, the services and the opener are global, so SetUp replaces them and TearDown
// puts them back or clears them.
class SelectManagerDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        // The saved values are taken before the first assertion that can leave SetUp, because
        // TearDown runs after a failed SetUp too and restores from them.
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        skin_holder().skin->reset();
        add_dialog_constants();
        // Two aliases share the folder "custom"; create_directories accepts a folder that already
        // exists, so the second pass does no harm.
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        database_ = std::make_unique<DATABASE>("Managers World");
        // A fatal assertion inside a helper leaves only that helper; the wrapper makes SetUp stop
        // as well instead of going on with a half-built world.
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        ada_ = database_->human_managers.get_as<HUMAN_MANAGER>(0);
        name(*ada_, "Ada", "Gray");
        bea_ = add_manager("Bea", "Brown");
        bea_->set_commissioner_rights(true);
        cal_ = add_manager("Cal", "Clark");
        // Protection takes both steps here, the password itself and the flag that it is in use.
        // Cal is the only manager set up this way.
        ASSERT_TRUE(cal_->set_password("secret"));
        cal_->use_password = 1;
        database_->current_human_manager = ada_;
        // This is the file that remembered() reads, under the key "current_manager". The fixture
        // does not store that key, so a test that needs a remembered manager has to set it first.
        database_->league_settings = new CONFIG_FILE(*database_->get_league_folder(), "db.cfg", false);
        gs_game_database = database_.get();
        install_ui_services(&ui_);
        install_select_manager_dialog();
        create_starting_pages();
        frame(2);
    }
    // The dialogs are closed and two frames run while the services and the test's database are
    // still installed, so whatever the closing does still finds them. The database pointer goes
    // back last.
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        set_select_manager_opener(nullptr);
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
    }
    // The pointer and the id come from the same name record, so the two ways of referring to a
    // name agree.
    void name(HUMAN_MANAGER& manager, const char* first, const char* last) {
        manager.first_name = add_first_name(*database_, first);
        manager.first_name_id = manager.first_name->id;
        manager.last_name = add_last_name(*database_, last);
        manager.last_name_id = manager.last_name->id;
    }
    // The manager is named before the database gets him. The returned pointer is only for the
    // tests to compare and change; nothing in the fixture deletes it.
    HUMAN_MANAGER* add_manager(const char* first, const char* last) {
        auto* manager = new HUMAN_MANAGER;
        name(*manager, first, last);
        database_->add_human_manager(manager);
        return manager;
    }
    // The sender is a throwaway object that lives only until the function returns. The result is
    // null when the newest visible window is of another type, so the callers assert on it before
    // use.
    SELECT_MANAGER_DIALOG* open_from_bar() {
        WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        dispatch_frame_command(&sender, -1016, 0);
        frame(2);
        return dynamic_cast<SELECT_MANAGER_DIALOG*>(wm_newest_visible_top_level());
    }
    // Presses the middle of the object, rounded down: x 10 and width 25 give 22. The position is
    // read before any frame runs, since the click may close the dialog that owns the object. The
    // frames afterwards let the dialogs handle the input.
    void click(const WM_SCREEN_OBJECT& object, int32_t frames = 3) {
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        harness.window().end_frame();
        frame(frames);
    }
    // Sends one character per frame, each as a string of its own, so that a text box gets them one
    // after the other as from a keyboard.
    void type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            harness.window().type_text(std::string(1, *c).c_str());
            frame();
        }
        frame();
    }
    // Clicks the row of the manager (its name cell).
    void click_manager(SELECT_MANAGER_DIALOG& dialog, const HUMAN_MANAGER* manager, int32_t frames = 3) {
        // Grid row and list index are the same number, so the place in the managers list leads
        // straight to the cell. The loop returns at the first match; only a manager who is not
        // listed reaches the failure below.
        for (size_t i = 0; i < dialog.managers.size(); ++i)
            if (dialog.managers[i] == manager) return click(*dialog.grid->get_cell(static_cast<int32_t>(i), 1), frames);
        ADD_FAILURE() << "manager not listed";
    }
    // The start value -99 survives when nothing is stored under the key, so it stands for "no
    // manager remembered".
    int32_t remembered() {
        int32_t id = -99;
        database_->league_settings->get_int("current_manager", id);
        return id;
    }
    // Null also when another window, such as the password box, lies on top. Comparing the result
    // with a known dialog therefore shows that the boxes above it are gone.
    SELECT_MANAGER_DIALOG* shown() { return dynamic_cast<SELECT_MANAGER_DIALOG*>(wm_newest_visible_top_level()); }

    // Members are destroyed in reverse order, so the temporary folder, declared first, outlasts
    // the database that keeps its files there.
    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
    HUMAN_MANAGER* ada_ = nullptr;
    HUMAN_MANAGER* bea_ = nullptr;
    HUMAN_MANAGER* cal_ = nullptr;
};

TEST_F(SelectManagerDialogTest, TheRememberedManagerIsPreselectedAndADoubleClickChoosesAtOnce) {
    SELECT_MANAGER_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Select Manager");
    // Brown, Clark, Gray gives the rows Bea 0, Cal 1, Ada 2.
    ASSERT_EQ(dialog->managers.size(), 3u);
    EXPECT_EQ(dialog->managers[0], bea_);  // by last name
    // Ada is the current manager, yet no row is selected: the preselection comes from the stored
    // id, and none is stored so far.
    EXPECT_EQ(dialog->selected_manager(), nullptr);
    EXPECT_EQ(dialog->select_button->enabled, 0);
    // Row 0 is Bea, the one with commissioner rights; the current manager stands in row 2, so this
    // star does not come from being current.
    EXPECT_STREQ(static_cast<WM_BUTTON*>(dialog->grid->get_cell(0, 0))->get_text(), "*");
    click(*dialog->cancel_button);
    EXPECT_EQ(shown(), nullptr);

    // The same dialog opened again now finds an id, which also enables the Select button without a
    // click.
    ASSERT_TRUE(database_->league_settings->set_int_value("current_manager", bea_->id));
    dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->selected_manager(), bea_);
    EXPECT_NE(dialog->select_button->enabled, 0);

    // Two clicks on Ada's row within 600 ms choose her; the choice is remembered. She logs in: her age is
    // brought up to date, she may shop three players around again, and the log-in flag is down.
    ada_->shop_players_left = 0;
    ada_->login_flag = 1;
    ada_->date_of_birth.set_date(6, database_->world->current_date.year - 40, 1);
    ada_->age = 1;
    // The first click only selects. The checks between the two clicks hold that state fast before
    // the second one closes the dialog.
    click_manager(*dialog, ada_);
    EXPECT_EQ(dialog->selected_manager(), ada_);
    EXPECT_EQ(database_->selected_human_manager, ada_);  // the database holds the row chosen
    click_manager(*dialog, ada_);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(database_->current_human_manager, ada_);
    EXPECT_EQ(database_->selected_human_manager, nullptr);
    EXPECT_EQ(remembered(), ada_->id);
    EXPECT_EQ(ada_->shop_players_left, 3);
    EXPECT_EQ(ada_->login_flag, 0);
    EXPECT_EQ(ada_->age, CALENDAR_DATE::get_years_between(ada_->date_of_birth, database_->world->current_date));
    // A birth year 40 back makes her 39 before her birthday and 40 from then on, so 39 is the
    // lowest right answer, and the stale 1 set above would fail.
    EXPECT_GE(ada_->age, 39);
}

TEST_F(SelectManagerDialogTest, AProtectedManagerIsSwitchedOnlyWithHisPassword) {
    // An open commissioner session does not spare the password: the box still appears for Cal.
    database_->world->password.password_given = 1;
    SELECT_MANAGER_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click_manager(*dialog, cal_);
    click(*dialog->select_button);
    auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Enter Password");
    type("wrong");
    click(*box->button_of_kind(BUTTON_POSITIVE));
    auto* error = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->get_title_label()->get_text(), "Error!");
    EXPECT_EQ(error->get_text_box()->get_text(), "You have entered the wrong password.");
    EXPECT_EQ(database_->current_human_manager, ada_);
    click(*error->button_of_kind(BUTTON_ACKNOWLEDGE));
    // A wrong password ends only the attempt. The dialog stays open with Cal still selected, so
    // the second try needs no new click on his row.
    EXPECT_EQ(shown(), dialog);

    click(*dialog->select_button);
    box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    type("secret");
    click(*box->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(database_->current_human_manager, cal_);
    EXPECT_EQ(database_->world->password.password_given, 0);  // he is no commissioner
    EXPECT_EQ(remembered(), -99);  // the password path does not remember him
}

// Capitals come before small letters in byte order, so "de Leon" follows "Gray" although d
// precedes G in the alphabet. Of the two Grays, Ada comes before Gil.
TEST_F(SelectManagerDialogTest, ManagersAreListedByLastNameByteByByteAndThoseWithoutOneLast) {
    HUMAN_MANAGER* nameless = add_manager("Dee", "Nobody");
    // Only the pointer is cleared and the id stays. Sorted as "Nobody" he would stand between Gray
    // and de Leon; the expected last place shows that the pointer counts.
    nameless->last_name = nullptr;
    HUMAN_MANAGER* de_leon = add_manager("Don", "de Leon");
    HUMAN_MANAGER* second_gray = add_manager("Gil", "Gray");
    SELECT_MANAGER_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HUMAN_MANAGER*> expected = {bea_, cal_, ada_, second_gray, de_leon, nameless};
    EXPECT_EQ(dialog->managers, expected);
}

TEST_F(SelectManagerDialogTest, TheCommissionerPasswordOpensAProtectedManager) {
    // This password belongs to the world and differs from Cal's own "secret", so the switch below
    // can only come from the commissioner's.
    ASSERT_TRUE(database_->world->password.set_password("boss"));
    SELECT_MANAGER_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click_manager(*dialog, cal_);
    click(*dialog->select_button);
    auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    type("boss");
    click(*box->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(database_->current_human_manager, cal_);
}

// Bea has commissioner rights herself, but she is chosen without any password, and that alone is
// enough to take the session flag down.
TEST_F(SelectManagerDialogTest, AManagerWithoutPasswordEndsTheCommissionerSession) {
    database_->world->password.password_given = 1;
    SELECT_MANAGER_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click_manager(*dialog, bea_);
    click(*dialog->select_button);
    EXPECT_EQ(database_->current_human_manager, bea_);
    EXPECT_EQ(database_->world->password.password_given, 0);
}

TEST_F(SelectManagerDialogTest, TheChosenManagerReadsTheOnlineAccountDataAgain) {
    // Bea is current while the data are saved and Ada again before the dialog opens, so that
    // choosing Bea is a real change of manager.
    database_->current_human_manager = bea_;
    database_->world->league_file_download.host = "ftp.example";
    ASSERT_TRUE(save_accounts_data(*database_, false));
    // Changed in memory only. Without a fresh read after the choice, the last check would find
    // this value instead of the saved one.
    database_->world->league_file_download.host = "changed";
    database_->current_human_manager = ada_;
    SELECT_MANAGER_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click_manager(*dialog, bea_);
    click(*dialog->select_button);
    EXPECT_EQ(database_->current_human_manager, bea_);
    EXPECT_STREQ(database_->world->league_file_download.host.c_str(), "ftp.example");
}

TEST_F(SelectManagerDialogTest, CancellingTheChoiceAfterALoadFreesTheWorld) {
    // No command is sent here: the flag alone makes the next frames open the dialog, this time
    // with must_choose set. Cancel then unloads the world, whereas in a dialog opened from the bar
    // it just closes the window.
    select_manager_pending = true;
    frame(2);
    SELECT_MANAGER_DIALOG* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->must_choose);
    click(*dialog->cancel_button);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(world_is_loaded());
}

}  // namespace
