// Tests of the preferences dialog: what its controls show of the settings in force, the user-defined window
// size prompts, applying on OK and on a switch of tabs (and the settings file read back afterwards), Reset,
// the custom data path and the starting page list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/restore_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "framework/app_settings.h"
#include "framework/app_startup.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/online_options.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "mytools/ui_services.h"
#include "online/ftp_client.h"
#include "recording_ui.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/config_file.h"
#include "zirk/debug_stream.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using P = PREFERENCES_DIALOG;

// Runs the preferences dialog against a scratch folder, with the process-wide state it reads and
// writes saved in SetUp and put back in TearDown. A test puts values into the current settings,
// opens the dialog through the frame command, works lists and buttons as simulated input, and then
// compares three places: the controls, the settings in memory, and the config files read afresh.
// Settings that a test wants shown must be in place before the dialog is opened.
class PreferencesDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        // Each global is copied before it is overwritten further down. A new global touched here
        // needs its own copy here and its restore in TearDown, or its value leaks into the tests
        // that follow.
        saved_animation_ = wm_dialog_default_animation;
        // With no flags and zero durations a dialog has no animation to play, so the two or three
        // frames the helpers advance are enough for it to open or close.
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        skin_holder().skin->reset();
        add_dialog_constants();
        saved_settings_ = current_app_settings();
        saved_user_ = local_user();
        saved_links_ = page_links();
        saved_app_.copy_path_from(app_config_file());
        saved_paths_.copy_path_from(paths_config_file());
        // The FOLDER copies hold the path only, so the file name of the paths file is kept beside
        // them. The name of the settings file needs no copy, as TearDown sets it to "app.cfg"
        // again.
        saved_paths_name_ = paths_config_file().get_file_name();
        // Alpha and Beta become the two entries of the skin list, rows 0 and 1, although they hold
        // no skin files. "newdata" is the existing folder that the data path tests switch to, and
        // "config" takes the redirected settings files.
        for (const char* name : {"config", "appdata/skins/Alpha", "appdata/skins/Beta", "newdata"})
            fs::create_directories(temp_.file(name));
        FOLDER appdata;
        ASSERT_TRUE(appdata.set_absolute_path(temp_.file("appdata").c_str()));
        define_folder_macro("$MYAPPDATA", appdata);
        // The other folder aliases point at the same scratch folder, so paths built from them stay
        // inside it too.
        for (const char* alias : {"$MYAPP", "$MYCUSTDATA", "$MYPREFDATA", "$SAVEDGAMES", "$MYUSERDATA"})
            define_folder_macro(alias, appdata);
        // From here on the settings files are looked up in the empty scratch folder. Neither file
        // exists yet, which is why a key that was not written reads as "(missing)" in the tests.
        app_config_file().set_absolute_path(temp_.file("config").c_str());
        app_config_file().set_file("app.cfg", true);
        paths_config_file().set_absolute_path(temp_.file("config").c_str());
        paths_config_file().set_file("paths.cfg", true);
        saved_recent_.copy_path_from(recent_paths_config_file());
        recent_paths_config_file().copy_path_from(config_folder());
        // Tests start from default settings instead of those of the running process. Only the skin
        // is named, so that the skin list has an exact match, "Beta" in row 1.
        current_app_settings() = APP_SETTINGS{};
        current_app_settings().current_skin = "Beta";
        page_links() = PAGE_LINK_LISTS{};
        install_ui_services(&ui_);
        install_preferences_dialog();
        create_starting_pages();
        frame(2);
    }
    // Dialogs are closed and the frames run first, while the opener, the recording services and
    // the test's settings are still in place. Only then are those taken away and the saved state
    // put back.
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        set_frame_dialog_opener(56, nullptr);
        // The services were installed by the address of a member of this fixture, so they must be
        // uninstalled before the fixture is destroyed.
        install_ui_services(nullptr);
        // The FTP trace a test switched on is off again for the next.
        current_app_settings().ftp_trace_mode = 0;
        apply_online_options();
        app_config_file().copy_path_from(saved_app_);
        app_config_file().set_file("app.cfg", true);
        paths_config_file().copy_path_from(saved_paths_);
        paths_config_file().set_file(saved_paths_name_.c_str(), true);
        recent_paths_config_file().copy_path_from(saved_recent_);
        // The copy restores the stored values, and the call after it applies them, since a test
        // may have applied others through the dialog.
        current_app_settings() = saved_settings_;
        apply_app_settings(saved_settings_);
        local_user() = saved_user_;
        page_links() = saved_links_;
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    // Sends command 56 as a bar button would, then lets two frames pass for the window to appear.
    // The result is null when the newest visible window is not a preferences dialog, so callers
    // assert it before use.
    P* open_from_bar() {
        WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        dispatch_frame_command(&sender, 56, 0);
        frame(2);
        return dynamic_cast<P*>(wm_newest_visible_top_level());
    }
    // Clicks the centre of the object; at x 10 and width 25 that is 10 + 12 = 22. The object is
    // not read again after the click, so it may be a button whose own dialog closes because of it.
    // Callers must likewise not use pointers into a dialog that the click has closed.
    void click(const WM_SCREEN_OBJECT& object) {
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        harness.window().end_frame();
        frame(3);
    }
    // Chooses a list's item as the user does (the list reports the change).
    void choose(P& dialog, P::LIST list, int32_t value) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_NE(dialog.lists[list], nullptr);
        // The value is the item's own value and not its row. As the list is addressed directly,
        // lists on tabs that are not showing can be set as well.
        dialog.lists[list]->select_value(value, false);
        frame(2);
        ASSERT_EQ(dialog.value_of(list, -99), value);
    }
    // Answers the newest text prompt with the text and OK.
    std::string answer_prompt(const char* text) {
        auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        // Returning a text instead of null makes the caller's title comparison fail with a
        // readable message when no prompt is open.
        if (box == nullptr) return "(no prompt)";
        // The title is copied before the click, because OK closes the prompt that owns the text.
        const std::string title = box->get_title_label()->get_text();
        box->get_field()->set_text(text);
        click(*box->button_of_kind(BUTTON_POSITIVE));
        return title;
    }
    FOLDER config_folder() const {
        FOLDER folder;
        EXPECT_TRUE(folder.set_absolute_path(temp_.file("config").c_str()));
        return folder;
    }
    // Reads the settings through a newly opened file into a fresh struct, so a value found here
    // was really written and does not come from the current settings. Both reading stages fill the
    // same struct, as the tests look at settings without regard to the stage that loads them.
    APP_SETTINGS read_back() const {
        APP_SETTINGS read;
        CONFIG_FILE file(config_folder(), "app.cfg", false);
        read_app_settings(file, SETTING_AT_STARTUP, read);
        read_app_settings(file, SETTING_DEFERRED, read);
        return read;
    }
    std::string stored(const char* file_name, const char* key) const {
        CONFIG_FILE file(config_folder(), file_name, false);
        char value[CONFIG_VALUE_SIZE] = {};
        // The marker keeps an absent key apart from a key stored with an empty value. The data
        // path test relies on this, as clearing the path leaves both keys present and empty.
        return file.get_value(key, value) ? std::string(value) : std::string("(missing)");
    }
    // Gives the item texts in row order, taken from the list's popup, so tests can check the order
    // as well as the content.
    static std::vector<std::string> captions(const WM_LIST_BOX& list) {
        std::vector<std::string> out;
        for (int32_t r = 0; r < list.item_count; ++r)
            out.emplace_back(list.get_popup()->get_item(r)->get_text());
        return out;
    }

    test_support::TEMP_FOLDER temp_;
    // Collects the error messages that the code under test reports; tests read them from its
    // errors list.
    test_support::RECORDING_UI ui_;
    APP_SETTINGS saved_settings_;
    LOCAL_USER saved_user_;
    PAGE_LINK_LISTS saved_links_;
    FOLDER saved_app_;
    FOLDER saved_paths_;
    FOLDER saved_recent_;
    std::string saved_paths_name_;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(PreferencesDialogTest, TheControlsShowTheSettingsInForce) {
    APP_SETTINGS& settings = current_app_settings();
    // The match is case-sensitive: "beta" does not find "Beta" in row 1, so the list falls back to
    // row 0, "Alpha".
    settings.current_skin = "beta";  // no entry of that exact name: the first entry
    settings.full_screen = 1;
    settings.window_size = P::USER_DEFINED_SIZE;
    settings.window_size_udf_width = 1280;
    settings.window_size_udf_height = 800;
    // The stored mode and the list value differ by one here: a stored 3 shows as list value 2. The
    // test of OK checks the opposite way, where choosing 2 stores 3.
    settings.facegen_mode = 3;
    settings.sqldump_csv_delimiter = ", ";
    settings.help_dialog_mode = 5;
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Preferences");
    ASSERT_NE(dialog->frame, nullptr);
    ASSERT_EQ(dialog->frame->tab_buttons.size(), 5u);
    EXPECT_STREQ(dialog->frame->tab_buttons[2]->get_text(), "Faces");
    EXPECT_EQ(captions(*dialog->lists[P::SKIN]), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(dialog->value_of(P::SKIN, -1), 0);
    // Full screen only disables the size list. Its entries are still built, and the user-defined
    // one carries the two sizes in its caption.
    EXPECT_EQ(dialog->lists[P::WINDOW_SIZE]->enabled, 0);  // full screen
    EXPECT_EQ(captions(*dialog->lists[P::WINDOW_SIZE])[1], "User Defined (1280x800)");
    EXPECT_EQ(dialog->value_of(P::FACEGEN_MODE, -1), 2);
    EXPECT_EQ(dialog->value_of(P::DELIMITER, -1), 1);  // anything but exactly "," is "Semicolon"
    EXPECT_EQ(dialog->value_of(P::HELP_MODE, -1), 1);
    EXPECT_EQ(dialog->value_of(P::WEIGHT_UNIT, -1), 2);
    // Only the first tab's grid shows.
    EXPECT_NE(dialog->grids[0]->visible, 0);
    for (int32_t i = 1; i < P::TAB_COUNT; ++i) EXPECT_EQ(dialog->grids[i]->visible, 0) << i;
}

// The two sizes go into the settings in memory as soon as each prompt is answered, but into the
// file only with OK. A refused number leaves the earlier size in place and does not stop the
// sequence.
TEST_F(PreferencesDialogTest, UserDefinedAsksWidthThenHeightAndKeepsOnlyNumbersInRange) {
    struct CASE {
        const char* width;
        const char* height;
        int32_t expected_width;
        int32_t expected_height;
    };
    // The rows try one below the minimum, one above the maximum, no number at all, and both limits
    // themselves, which are accepted. "1500x" counts as 1500, since the digits at the front are
    // taken and the rest is ignored. A refused entry leaves the defaults 1024 and 768.
    const CASE cases[] = {
        {"999", "679", 1024, 768},  {"10000", "10000", 1024, 768}, {"abc", "", 1024, 768},
        {"1000", "680", 1000, 680}, {"9999", "9999", 9999, 9999},  {"1500x", "700", 1500, 700},
    };
    for (const CASE& c : cases) {
        // The settings in memory start anew in each pass so that 1024 and 768 are again the sizes
        // to fall back on. The file is not cleared between passes.
        current_app_settings() = APP_SETTINGS{};
        current_app_settings().current_skin = "Beta";
        // The file keeps what earlier passes wrote: in the fifth pass it already holds the fourth
        // pass's width of 1000. The later check therefore compares with this value and not with
        // "(missing)".
        const std::string before = stored("app.cfg", "WINDOW_SIZE_UDF_WIDTH");
        P* dialog = open_from_bar();
        ASSERT_NE(dialog, nullptr);
        choose(*dialog, P::WINDOW_SIZE, P::USER_DEFINED_SIZE);
        EXPECT_EQ(current_app_settings().window_size, P::USER_DEFINED_SIZE);
        // A refused number is said in a box; the next prompt follows once it is acknowledged.
        std::vector<std::string> refusals;
        // Does nothing when the newest window is not a refusal box, so it can be called after an
        // accepted number too, where the next prompt or the dialog itself is on top.
        const auto acknowledge_refusal = [&] {
            auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
            if (box == nullptr || std::string(box->get_title_label()->get_text()) != P::WINDOW_SIZE_TITLE)
                return;
            refusals.emplace_back(box->get_text_box()->get_text());
            click(*box->button_of_kind(BUTTON_ACKNOWLEDGE));
        };
        EXPECT_EQ(answer_prompt(c.width), "User defined window width (min. 1000)") << c.width;
        acknowledge_refusal();
        EXPECT_EQ(answer_prompt(c.height), "User defined window height (min. 680)") << c.height;
        acknowledge_refusal();
        EXPECT_EQ(current_app_settings().window_size_udf_width, c.expected_width) << c.width;
        EXPECT_EQ(current_app_settings().window_size_udf_height, c.expected_height) << c.height;
        std::vector<std::string> expected;
        // An expected size equal to the default stands for a refusal. That holds only as long as
        // no row enters 1024 or 768 as a valid size.
        if (c.expected_width == 1024)
            expected.push_back("The window width must be a number from 1000 to 9999. It stays 1024.");
        if (c.expected_height == 768)
            expected.push_back("The window height must be a number from 680 to 9999. It stays 768.");
        EXPECT_EQ(refusals, expected) << c.width << " " << c.height;
        // Nothing reaches the file before the settings are applied.
        EXPECT_EQ(stored("app.cfg", "WINDOW_SIZE_UDF_WIDTH"), before);
        click(*dialog->button_of_kind(BUTTON_POSITIVE));
        EXPECT_EQ(read_back().window_size, P::USER_DEFINED_SIZE);
        EXPECT_EQ(read_back().window_size_udf_width, c.expected_width);
        EXPECT_EQ(read_back().window_size_udf_height, c.expected_height);
        EXPECT_EQ(open_preferences(), nullptr);
    }
    // A cancelled width prompt still asks for the height.
    current_app_settings().window_size = 0;
    // The size was set back to 0 because the last pass left it user-defined; choosing that entry
    // is then a change again and brings up the prompts.
    P* dialog = open_from_bar();
    choose(*dialog, P::WINDOW_SIZE, P::USER_DEFINED_SIZE);
    auto* width = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(width, nullptr);
    click(*width->button_of_kind(BUTTON_NEGATIVE));
    EXPECT_EQ(answer_prompt("700"), "User defined window height (min. 680)");
    EXPECT_EQ(current_app_settings().window_size_udf_height, 700);
}

// Covers both places that OK writes to: most choices go to the settings file, while icon bar,
// sound and rating bars go to the local user. Two lists store something other than their value:
// face mode 2 is stored as 3, and delimiter 1 as ";".
TEST_F(PreferencesDialogTest, OkWritesTheChangedSettingsWhichReadBackAfterAReload) {
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    choose(*dialog, P::HEIGHT_UNIT, 3);
    choose(*dialog, P::WEIGHT_UNIT, 0);
    choose(*dialog, P::MENU_MODE, 2);
    choose(*dialog, P::ICON_BAR, 2);
    choose(*dialog, P::SOUND, 0);
    choose(*dialog, P::RATING_BARS, 0);
    choose(*dialog, P::HELP_MODE, 1);
    choose(*dialog, P::FACEGEN, 1);
    choose(*dialog, P::FACEGEN_MODE, 2);
    choose(*dialog, P::FACEGEN_ANGLE, 3);
    choose(*dialog, P::FACEGEN_ZOOM, 2);
    choose(*dialog, P::SEARCH_MODE, 0);
    choose(*dialog, P::TEAM_FILES, 2);
    choose(*dialog, P::ONLINE_MODE, 0);
    choose(*dialog, P::DELIMITER, 1);
    choose(*dialog, P::FTP_TRACE, 1);
    EXPECT_EQ(stored("app.cfg", "HEIGHT_UNIT"), "(missing)");  // nothing before OK
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(open_preferences(), nullptr);

    const APP_SETTINGS read = read_back();
    EXPECT_EQ(read.height_unit, 3);
    EXPECT_EQ(read.weight_unit, 0);
    EXPECT_EQ(read.menu_mode, 2);
    EXPECT_EQ(read.help_dialog_mode, 1);
    EXPECT_EQ(read.disable_facegen, 1);
    EXPECT_EQ(read.facegen_mode, 3);
    EXPECT_EQ(read.facegen_angle, 3);
    EXPECT_EQ(read.facegen_zoom, 2);
    EXPECT_EQ(read.picture_search_mode, 0);
    EXPECT_EQ(read.handle_team_files_after_import, 2);
    EXPECT_EQ(read.online_mode, 0);
    EXPECT_EQ(read.sqldump_csv_delimiter, ";");
    EXPECT_EQ(stored("app.cfg", "ftp_trace_mode"), "1");
    // The FTP trace stream writes its file for the transfers from now on.
    ASSERT_NE(ftp_trace_stream(), nullptr);
    EXPECT_NE(ftp_trace_stream()->get_flags() & DEBUG_STREAM::WRITE_TO_FILE, 0);
    EXPECT_EQ(ftp_client_options().trace, ftp_trace_stream());
    EXPECT_EQ(local_user().icon_bar, 2);
    EXPECT_EQ(local_user().in_game_sound, 0);
    EXPECT_EQ(local_user().rating_bars, 0);
    EXPECT_TRUE(ui_.errors.empty());

    // Opened again, the dialog shows what was applied.
    dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->value_of(P::HEIGHT_UNIT, -1), 3);
    EXPECT_EQ(dialog->value_of(P::FACEGEN_MODE, -1), 2);
    EXPECT_EQ(dialog->value_of(P::ICON_BAR, -1), 2);
}

// Settings equal to those in force are skipped, so their keys never appear in the file. The online
// mode and the help mode are written on every OK, changed or not.
TEST_F(PreferencesDialogTest, OkWithNothingChangedWritesOnlyTheAlwaysWrittenKeys) {
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    for (const char* key : {"HEIGHT_UNIT", "WEIGHT_UNIT", "MENU_MODE", "facegen_angle", "disable_facegen",
                            "facegen_mode", "trace_mode", "CURRENT_SKIN", "sqldump_csv_delimiter"})
        EXPECT_EQ(stored("app.cfg", key), "(missing)") << key;
    EXPECT_EQ(stored("app.cfg", "online_mode"), "2");
    EXPECT_EQ(stored("app.cfg", "help_dialog_mode"), "0");
    EXPECT_EQ(stored("paths.cfg", "path_user_data"), "(missing)");
}

TEST_F(PreferencesDialogTest, FailedWritesAreReportedEachAndTheOtherSettingsStillApply) {
    // A folder where the settings file should be: no write can succeed.
    fs::create_directories(temp_.file("config/app.cfg"));
    // The dialog still opens and takes choices, because the settings come from memory; the blocked
    // file matters only once OK tries to write.
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    choose(*dialog, P::HEIGHT_UNIT, 3);
    choose(*dialog, P::FACEGEN_ANGLE, 1);
    choose(*dialog, P::SOUND, 0);
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(open_preferences(), nullptr);
    // Messages are searched for one by one, so their order does not matter and further messages do
    // not fail the test. Two come from the setters of single settings and two from the dialog,
    // which shows that a failure in one does not end the rest.
    const std::vector<std::string>& errors = ui_.errors;
    for (const char* expected :
         {"APP_FRAMEWORK::set_height_unit - unable to write height unit to app.cfg config file",
          "APP_FRAMEWORK::set_facegen_angle - unable to write facegen_angle to app.cfg config file",
          "PREFERENCES_DIALOG::action_changes - unable to write help_dialog_mode to app.cfg config file",
          "PREFERENCES_DIALOG::action_changes - unable to write online_mode to app.cfg config file"})
        EXPECT_NE(std::find(errors.begin(), errors.end(), expected), errors.end()) << expected;
    // The run keeps the new values.
    EXPECT_EQ(current_app_settings().height_unit, 3);
    EXPECT_EQ(current_app_settings().facegen_angle, 1);
    EXPECT_EQ(local_user().in_game_sound, 0);
}

TEST_F(PreferencesDialogTest, SwitchingTabsAppliesAndCancelDoesNotUndo) {
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    choose(*dialog, P::MENU_MODE, 0);
    click(*dialog->frame->tab_buttons[1]);
    // The active tab counts from 1, while the tab buttons and grids are indexed from 0: button 1
    // gives active tab 2 and shows grid 1.
    EXPECT_EQ(dialog->active_tab, 2);
    EXPECT_EQ(read_back().menu_mode, 0);
    EXPECT_NE(dialog->grids[1]->visible, 0);
    EXPECT_EQ(dialog->grids[0]->visible, 0);
    // The rebuilt controls show the applied value.
    EXPECT_EQ(dialog->value_of(P::MENU_MODE, -1), 0);
    // Cancel drops only what has not been applied. The menu mode reached both memory and file with
    // the tab switch, so it stays 0 in both.
    click(*dialog->button_of_kind(BUTTON_NEGATIVE));
    EXPECT_EQ(open_preferences(), nullptr);
    EXPECT_EQ(current_app_settings().menu_mode, 0);
    EXPECT_EQ(read_back().menu_mode, 0);
}

TEST_F(PreferencesDialogTest, ResetTakesBackTheControlsButKeepsWindowIconBarSoundAndTraces) {
    // Set before opening so that Reset can be seen to return to the setting in force: the list is
    // moved to 0 and comes back to 2.
    current_app_settings().facegen_angle = 2;
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::pair<P::LIST, int32_t>> changed = {
        {P::HEIGHT_UNIT, 3},       {P::WEIGHT_UNIT, 1},   {P::MENU_MODE, 2}, {P::LIST_SELECTORS, 0},
        {P::AUTO_PLAY_DISPLAY, 0}, {P::FACEGEN_ANGLE, 0}, {P::SKIN, 0},      {P::WINDOW_SIZE, 5},
        {P::ICON_BAR, 2},          {P::SOUND, 0},         {P::TRACE, 1},     {P::FTP_TRACE, 1}};
    for (const auto& [list, value] : changed) choose(*dialog, list, value);
    dialog->path_field->set_text("/somewhere");
    click(*dialog->reset_button);
    // The first seven lists return to the values they opened with, for example the skin to row 1.
    // The last five, from the window size on, keep the choice made above.
    const std::vector<std::pair<P::LIST, int32_t>> after = {
        {P::HEIGHT_UNIT, 0},       {P::WEIGHT_UNIT, 2},   {P::MENU_MODE, 1}, {P::LIST_SELECTORS, 1},
        {P::AUTO_PLAY_DISPLAY, 1}, {P::FACEGEN_ANGLE, 2}, {P::SKIN, 1},      {P::WINDOW_SIZE, 5},
        {P::ICON_BAR, 2},          {P::SOUND, 0},         {P::TRACE, 1},     {P::FTP_TRACE, 1}};
    for (const auto& [list, value] : after) EXPECT_EQ(dialog->value_of(list, -99), value) << list;
    // The field goes back to the stored path, and the scratch paths file has none.
    EXPECT_STREQ(dialog->path_field->get_text(), "");
    EXPECT_EQ(stored("app.cfg", "HEIGHT_UNIT"), "(missing)");  // nothing applied yet
}

// Follows the three results of applying the path: 1 when the text equals the stored path, 2 when
// the folder does not exist, and 0 when the path was written. Only the last touches the file, and
// it writes the same value under both keys.
TEST_F(PreferencesDialogTest, TheCustomDataPathIsWrittenOnlyWhenChangedAndOnlyToAnExistingFolder) {
    // Must be stored before the dialog opens, since the path field takes its text from the file at
    // that point.
    ASSERT_TRUE(paths_config_file().set_value("path_user_data", "/old"));
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->path_field->get_text(), "/old");
    EXPECT_EQ(dialog->apply_user_data_path(), 1);  // unchanged
    EXPECT_EQ(stored("paths.cfg", "path_cust_data"), "(missing)");

    dialog->path_field->set_text(temp_.file("missing/folder").c_str());
    EXPECT_EQ(dialog->apply_user_data_path(), 2);
    EXPECT_EQ(stored("paths.cfg", "path_user_data"), "/old");
    // Through OK the opener says so.
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_text_box()->get_text(),
              "You have entered an invalid user data path! Please correct it or use 'reset'.");
    EXPECT_STREQ(box->get_title_label()->get_text(), "User data path");
    EXPECT_EQ(box->get_button(0).id, 20000028);
    click(*box->button_of_kind(BUTTON_ACKNOWLEDGE));
    EXPECT_EQ(stored("paths.cfg", "path_user_data"), "/old");
    // The dialog stays open to have the path corrected.
    ASSERT_EQ(wm_newest_visible_top_level(), dialog);

    dialog->path_field->set_text(temp_.file("newdata").c_str());
    EXPECT_EQ(dialog->apply_user_data_path(), 0);
    // The path is stored in resolved form, so the expected text is resolved too; a temporary
    // folder reached through a symbolic link would otherwise not compare equal.
    const std::string expected = fs::canonical(temp_.file("newdata")).string();
    EXPECT_EQ(stored("paths.cfg", "path_user_data"), expected);
    EXPECT_EQ(stored("paths.cfg", "path_cust_data"), expected);
    // An empty text passes without a folder check and counts as a change. The keys stay in the
    // file with empty values.
    dialog->path_field->set_text("");
    EXPECT_EQ(dialog->apply_user_data_path(), 0);
    EXPECT_EQ(stored("paths.cfg", "path_user_data"), "");
    EXPECT_EQ(stored("paths.cfg", "path_cust_data"), "");
}

// The first OK stores the path and puts a notice over the dialog, which stays open. By the second
// OK the field equals the stored path, so there is nothing to announce and the dialog closes.
TEST_F(PreferencesDialogTest, AChangedDataPathIsSaidOverTheDialogWhoseNextOkCloses) {
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    dialog->path_field->set_text(temp_.file("newdata").c_str());
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "User data path");
    // A search limited to position 0 tests the beginning of the text only, leaving the rest of the
    // notice free to change.
    EXPECT_EQ(box->get_text_box()->get_text().rfind("You have changed the user data path.", 0), 0u);
    ASSERT_NE(box->button_of_kind(BUTTON_HELP), nullptr);
    EXPECT_EQ(box->get_button(0).id, 20000028);
    // "Help" asks for the help id's page (here without a help set, which a box of its own says); the box stays.
    click(*box->button_of_kind(BUTTON_HELP));
    auto* help = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help, box);
    EXPECT_STREQ(help->get_title_label()->get_text(), "Error");
    click(*help->button_of_kind(BUTTON_ACKNOWLEDGE));
    ASSERT_EQ(wm_newest_visible_top_level(), box);
    click(*box->button_of_kind(BUTTON_ACKNOWLEDGE));
    ASSERT_EQ(wm_newest_visible_top_level(), dialog);
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    EXPECT_EQ(stored("paths.cfg", "path_user_data"), fs::canonical(temp_.file("newdata")).string());
}

// Unlike a typed path, which waits for OK or a switch of tabs, a folder picked in the chooser is
// stored as soon as the chooser is confirmed.
TEST_F(PreferencesDialogTest, TheFolderChosenForTheDataPathIsWrittenAtOnce) {
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click(*dialog->frame->tab_buttons[3]);
    WM_SCREEN_OBJECT* select = dialog->grids[3]->get_cell(0, 2);
    ASSERT_NE(select, nullptr);
    click(*select);
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title_label()->get_text(), "Select new /data folder...");
    // Sets the chooser's folder directly instead of clicking through its list, so only the
    // confirming itself is tested.
    ASSERT_TRUE(chooser->current_folder.set_absolute_path(temp_.file("newdata").c_str()));
    click(*chooser->button_of_kind(BUTTON_POSITIVE));
    const std::string expected = fs::canonical(temp_.file("newdata")).string();
    EXPECT_STREQ(dialog->path_field->get_text(), expected.c_str());
    EXPECT_EQ(stored("paths.cfg", "path_user_data"), expected);
    EXPECT_EQ(stored("paths.cfg", "path_cust_data"), expected);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "User data folder changed");
    click(*box->button_of_kind(BUTTON_ACKNOWLEDGE));
    EXPECT_EQ(wm_newest_visible_top_level(), dialog);
}

TEST_F(PreferencesDialogTest, TheStartingPageListNamesEachPageOnce) {
    const PAGE_LINK home(5, "Home", "h");
    const PAGE_LINK team(3, "Team", "t");
    const PAGE_LINK league(14, "League", "l");
    PAGE_LINK_LISTS& links = page_links();
    links.first_of_run = home;
    links.starting = home;
    // Home is both the starting page and a recent one, and Team is both recent and bookmarked, so
    // each would appear twice if duplicates were not dropped.
    links.recent = {home, team};
    links.bookmarks = {team, league};
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    const WM_LIST_BOX& list = *dialog->lists[P::STARTING_PAGE];
    EXPECT_EQ(captions(list), (std::vector<std::string>{"Home", "Team", "League"}));
    // The page that opened the run has the value -1, and a different starting page gets -2. Recent
    // pages and bookmarks use values from 0 up that still count dropped duplicates: with two
    // recent pages, League at bookmark index 1 is 2 + 1 = 3, though it stands in row 2.
    EXPECT_EQ(dialog->value_of(P::STARTING_PAGE, 0), -1);
    // The bookmark "League" is value recent count + 1; OK makes it the starting page.
    choose(*dialog, P::STARTING_PAGE, 3);
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(page_links().starting, league);

    // A starting page of its own comes second and is selected.
    dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    // League now comes from the starting page and is therefore left out among the bookmarks, which
    // moves Team to the end.
    EXPECT_EQ(captions(*dialog->lists[P::STARTING_PAGE]),
              (std::vector<std::string>{"Home", "League", "Team"}));
    EXPECT_EQ(dialog->value_of(P::STARTING_PAGE, 0), -2);
}

TEST_F(PreferencesDialogTest, ASkinThatDoesNotLoadLeavesTheStoredSkinAndTheProgressWindowCloses) {
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->value_of(P::SKIN, -1), 1);  // "Beta", the current skin
    // The same skin applied loads nothing.
    click(*dialog->frame->tab_buttons[1]);
    EXPECT_EQ(stored("app.cfg", "CURRENT_SKIN"), "(missing)");
    // The dialog itself is in this count. Once OK has closed it, one window fewer means that the
    // progress window has gone as well; a count equal to this one would mean that it was left
    // open.
    const int32_t before = wm_count_visible_top_level_objects();
    // "Alpha" is a folder without a skin's files.
    choose(*dialog, P::SKIN, 0);
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(open_preferences(), nullptr);
    EXPECT_EQ(current_app_settings().current_skin, "Beta");
    EXPECT_EQ(stored("app.cfg", "CURRENT_SKIN"), "(missing)");
    EXPECT_EQ(wm_count_visible_top_level_objects(), before - 1);
}

TEST_F(PreferencesDialogTest, TroubleshootingButtonsExplainWhatTheyCannotOpenAndAskBeforeClosing) {
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click(*dialog->frame->tab_buttons[4]);
    // Fetched after the switch to this tab, because switching rebuilds the controls.
    WM_GRID& grid = *dialog->grids[4];
    // Row 0 restore; rows 1 and 2 a trace list with its log button; row 3 the two folder buttons.
    struct CASE {
        int32_t row;
        int32_t column;
        const char* title;
        const char* text;
    };
    // A missing text marks the folder questions: their wording is not compared, and they are
    // closed with Cancel instead of OK.
    const CASE cases[] = {
        {1, 1, "Attention",
         "Fenwold Baseball log file not found, or in use by another program. Could not open the file."},
        {2, 1, "Attention", "FTP log file not found, or in use by another program. Could not open the file."},
        {3, 0, "Open config/app.cfg folder", nullptr},
        {3, 1, "Open config/paths.cfg folder", nullptr},
    };
    for (const CASE& c : cases) {
        WM_SCREEN_OBJECT* button = grid.get_cell(c.row, c.column);
        ASSERT_NE(button, nullptr) << c.title;
        click(*button);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr) << c.title;
        EXPECT_STREQ(box->get_title_label()->get_text(), c.title);
        if (c.text != nullptr) {
            EXPECT_EQ(box->get_text_box()->get_text(), c.text);
        }
        // The box's last button (OK of the log boxes, Cancel of the folder questions) leaves the dialog open.
        click(*box->button_of_kind(c.text != nullptr ? BUTTON_ACKNOWLEDGE : BUTTON_CANCEL));
        EXPECT_EQ(wm_newest_visible_top_level(), dialog) << c.title;
        // The flags record a confirmed request to open a folder, so a cancelled question has to
        // leave both unset.
        EXPECT_FALSE(dialog->open_app_cfg_folder || dialog->open_paths_cfg_folder);
    }
}

TEST_F(PreferencesDialogTest, RestoreClosesTheDialogAndOpensTheRestoreDialog) {
    P* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click(*dialog->frame->tab_buttons[4]);
    EXPECT_EQ(dialog->active_tab, 5);
    WM_SCREEN_OBJECT* restore = dialog->grids[4]->get_cell(0, 0);
    ASSERT_NE(restore, nullptr);
    EXPECT_STREQ(dynamic_cast<WM_BUTTON*>(restore)->get_text(), "Restore game from backup");
    // This closes the dialog that owns the button, so neither pointer is used after it; the
    // remaining checks ask for the open windows anew.
    click(*restore);
    EXPECT_EQ(open_preferences(), nullptr);
    auto* opened = dynamic_cast<RESTORE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(opened, nullptr);
    EXPECT_STREQ(opened->get_title(), "Restore Database from Backup");
}

}  // namespace
