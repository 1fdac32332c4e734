// Tests of the small setting dialogs: the date dialog's 21 years, the profile editor's "Activate all" with
// Cancel and with Save, and the getting-started window's setting and Escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "dialogs/small_setting_dialogs.h"
#include "framework/local_user.h"
#include "framework/screen_frame.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_dialog.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

namespace fs = std::filesystem;

// The tests give these codes to the buttons and get them back through setting_opener, which tells
// which button was pressed.
constexpr int32_t SETTING_OK = 801;
constexpr int32_t SETTING_CANCEL = 802;

// The opener is a plain function and cannot reach the fixture, so the answers go to this shared
// list. It outlasts a test, which is why SetUp empties it.
std::vector<int32_t>& setting_answers() {
    static std::vector<int32_t> codes;
    return codes;
}

int32_t setting_opener(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) {
    setting_answers().push_back(static_cast<int32_t>(code));
    return 4;
}

// The tests build the dialogs themselves or open them by a direct call, so SetUp installs no
// opener for them. It provides a small world, whose settings folder holds the edited profile, and
// turns the animations off so that a few frames after a click suffice. Global state is saved
// before the first assertion and restored in TearDown.
class SmallSettingDialogsTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        // Kept as a copy because the getting-started test changes show_start_dialog in the user
        // itself.
        saved_user_ = local_user();
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        database_ = std::make_unique<DATABASE>("Settings World");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        gs_game_database = database_.get();
        setting_answers().clear();
        install_ui_services(&ui_);
        create_starting_pages();
        frame(2);
    }
    void TearDown() override {
        // Closing comes first and gets two frames, while the services and the database that the
        // dialogs may use are still in place.
        wm_close_all_dialogs();
        frame(2);
        install_ui_services(nullptr);
        local_user() = saved_user_;
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
    }
    // Presses the middle of the object and runs three frames, enough here for the button to send
    // its code and the dialog to close.
    void click(const WM_SCREEN_OBJECT& object) {
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        harness.window().end_frame();
        frame(3);
    }
    DIALOG_BASE* shown() { return dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level()); }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    LOCAL_USER saved_user_;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(SmallSettingDialogsTest, TheDateDialogOffersTwentyOneYearsAroundTheDateItIsGiven) {
    CALENDAR_DATE initial = database_->world->current_date;
    auto* dialog = new SELECT_DATE_DIALOG(initial, BUTTON_CHOICE{"OK", SETTING_OK, 0, BUTTON_POSITIVE},
                                          BUTTON_CHOICE{"Cancel", SETTING_CANCEL, 0, BUTTON_CANCEL}, setting_opener);
    // The dialog is created with new and handed over here; the test keeps the pointer only to look
    // at it while the window is open and never deletes it.
    show_setting_dialog(dialog, WM_AREA_UPPER);
    frame(2);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Send e-mails to GMs");
    EXPECT_EQ(dialog->date_selector->first_year, initial.year - 10);
    EXPECT_EQ(dialog->date_selector->last_year, initial.year + 10);
    // Ten years back, the given year and ten ahead make 21.
    EXPECT_EQ(dialog->date_selector->get_year_list()->item_count, 21);
    dialog->date_selector->get_year_list()->select_value(initial.year + 3, false);
    frame();
    CALENDAR_DATE chosen;
    // get_date is static and finds the open dialog by itself. It gives the year just picked in the
    // list, before any button is pressed.
    ASSERT_TRUE(SELECT_DATE_DIALOG::get_date(chosen));
    EXPECT_EQ(chosen.year, initial.year + 3);
    click(*dialog->button_of_kind(BUTTON_CANCEL));
    // The comparison with a whole list also shows that the opener was called exactly once.
    EXPECT_EQ(setting_answers(), std::vector<int32_t>{SETTING_CANCEL});
    // With the dialog gone there is no date to read, so the call reports false; a caller has to
    // fetch the date while the dialog is still open.
    EXPECT_FALSE(SELECT_DATE_DIALOG::get_date(chosen));
}

TEST_F(SmallSettingDialogsTest, ActivateAllWithCancelLeavesTheProfileAndWithSaveWritesOneEverywhere) {
    const FOLDER* settings = database_->get_folder(LEAGUE_FOLDER_SETTINGS);
    ASSERT_NE(settings, nullptr);
    const std::string path = settings->get_os_path() + "/db_yearly_dump_csv.cfg";
    // The middle column is the value: 0, 1, 0 appears below as unticked, ticked, unticked.
    const std::string stored = "1\t0\tplayers\n2\t1\tteams\n3\t0\tleagues\n";
    ASSERT_TRUE(test_support::write_file(path, stored));
    // Each call builds a new dialog, so the second one starts from the file again and not from the
    // ticks of the first.
    const auto open = [&] {
        auto* dialog = new EDIT_PROFILE_DIALOG("db_yearly_dump_csv", setting_opener,
                                               BUTTON_CHOICE{"Save", SETTING_OK, 0, BUTTON_POSITIVE},
                                               BUTTON_CHOICE{"Cancel", SETTING_CANCEL, 0, BUTTON_CANCEL});
        show_setting_dialog(dialog, WM_AREA_UPPER);
        frame(2);
        return dialog;
    };
    EDIT_PROFILE_DIALOG* dialog = open();
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Edit Profile 'db_yearly_dump_csv'");
    ASSERT_EQ(dialog->check_boxes.size(), 3u);
    EXPECT_FALSE(dialog->check_boxes[0]->is_checked());
    EXPECT_TRUE(dialog->check_boxes[1]->is_checked());
    // The callback is called directly, with the first box as sender and the dialog passed as a
    // number, so no position on the screen is needed.
    EDIT_PROFILE_DIALOG::handle_callback(dialog->check_boxes[0], reinterpret_cast<intptr_t>(dialog),
                                         EDIT_PROFILE_DIALOG::ID_ACTIVATE_ALL);
    for (WM_CHECK_BOX* box : dialog->check_boxes) EXPECT_TRUE(box->is_checked());
    click(*dialog->button_of_kind(BUTTON_CANCEL));
    // The ticks live only in the dialog until they are saved, so after Cancel the file must match
    // the stored text byte for byte.
    EXPECT_EQ(test_support::read_file(path), stored);

    dialog = open();
    EDIT_PROFILE_DIALOG::handle_callback(dialog->check_boxes[0], reinterpret_cast<intptr_t>(dialog),
                                         EDIT_PROFILE_DIALOG::ID_ACTIVATE_ALL);
    // This is the saving step itself, called without a click on Save, so that its result can be
    // asserted.
    ASSERT_TRUE(dialog->action_changes());
    // A separate profile reads the file anew, so the check covers what was written and not what
    // the dialog holds in memory.
    SETTINGS_PROFILE reread;
    reread.set_file(*settings, "db_yearly_dump_csv.cfg");
    ASSERT_TRUE(reread.load());
    ASSERT_EQ(reread.options.size(), 3u);
    for (const SETTINGS_PROFILE_OPTION& option : reread.options) EXPECT_EQ(option.value, 1) << option.key.c_str();
}

TEST_F(SmallSettingDialogsTest, UntickingShowAtStartTakesEffectAtOnceAndEscapeCloses) {
    // Set by hand so that the box starts ticked whatever the user's own setting is, and the click
    // can only untick it.
    local_user().show_start_dialog = 1;
    START_DIALOG* dialog = open_start_dialog(WM_AREA_UPPER);
    frame(2);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Getting Started");
    EXPECT_TRUE(dialog->show_box->is_checked());
    // The tick at the box's left end.
    harness.window().click(dialog->show_box->x + 4, dialog->show_box->y + 4);
    harness.window().end_frame();
    frame(3);
    EXPECT_FALSE(dialog->show_box->is_checked());
    // Checked while the window is still open: the setting follows the box at once and does not
    // wait for the closing.
    EXPECT_EQ(local_user().show_start_dialog, 0);
    // Escape is placed straight into the input state, and the next frames hand it to the window.
    input_state.last_key = VK_ESCAPE;
    frame(2);
    EXPECT_EQ(dynamic_cast<START_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    // Closing must not write the old value back over the change.
    EXPECT_EQ(local_user().show_start_dialog, 0);
}

}  // namespace
