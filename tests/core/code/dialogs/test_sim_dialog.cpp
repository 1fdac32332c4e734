// Tests of the auto-play to date dialog: the years offered, a target not ahead of today, the simple loop's
// four ways to stop and the performance log lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "dialogs/sim_dialog.h"
#include "framework/app_framework.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "framework/screen_frame.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"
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

// The stand-in day: moves the world on one day; Escape after day escape_after, a refusal at day refuse_at.
int32_t days_played = 0;
// The counter is at least 1 when it is compared, so -1 matches no day and switches the stop off.
int32_t escape_after = -1;
int32_t refuse_at = -1;
// The day is counted before the refusal is checked, so a refused day raises days_played while the
// date stays. Escape is set after the date has moved, so the day on which it comes still stands.
bool counted_day() {
    ++days_played;
    if (days_played == refuse_at) return false;
    gs_game_database->world->current_date.add_days(1);
    if (days_played == escape_after) input_state.last_key = VK_ESCAPE;
    return true;
}

// Each test plays days through a replaced SIM_DIALOG::play_day, which counts calls and moves only
// the date, so a run is quick and its length exact. SetUp resets the counter and both stops, as
// they are globals that outlast a test. TearDown puts back the play function, the user, the
// settings and the database pointer.
class SimDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        // Whole copies are kept, because the fixture and the tests write single fields of the user
        // and the settings through the returned references.
        saved_user_ = local_user();
        saved_settings_ = application_settings();
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        database_ = std::make_unique<DATABASE>("Sim World");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        gs_game_database = database_.get();
        local_user().auto_play_display = 0;
        days_played = 0;
        escape_after = refuse_at = -1;
        SIM_DIALOG::play_day = counted_day;
        install_ui_services(&ui_);
        install_sim_dialog();
        create_starting_pages();
        frame(2);
    }
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        // A notice posted by one test would otherwise still wait in the next one and stop its
        // first run before a day is played.
        discard_pending_notices();
        SIM_DIALOG::play_day = saved_play_day_;
        install_ui_services(nullptr);
        local_user() = saved_user_;
        application_settings() = saved_settings_;
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
    }
    // Goes through the global command handler like a menu choice; the result is null if no such
    // dialog is on top after two frames.
    SIM_DIALOG* open_from_menu() {
        WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        global_handle_callback(&sender, GLOBAL_PLAY_TO_DATE, 0);
        frame(2);
        return dynamic_cast<SIM_DIALOG*>(wm_newest_visible_top_level());
    }
    CALENDAR_DATE today() const { return database_->world->current_date; }
    // Plays with the target the given days ahead; the days played.
    int32_t play_to(int32_t days_ahead) {
        SIM_DIALOG* dialog = open_from_menu();
        // A fatal assertion cannot be used in a function that returns a value, so the null case is
        // left by hand. No test expects -1, so the caller fails as well.
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) return -1;
        dialog->target_date = today();
        dialog->target_date.add_days(days_ahead);
        // The counter runs on through a whole test, so one run is measured as a difference.
        const int32_t before = days_played;
        // The whole run happens inside this call. It returns 4 however the run ends, so only the
        // counter tells the cases apart.
        EXPECT_EQ(dialog->handle_code(SIM_DIALOG::ID_AUTO_PLAY), 4);
        wm_close_all_dialogs();
        frame();
        return days_played - before;
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    LOCAL_USER saved_user_;
    APPLICATION_SETTINGS saved_settings_;
    // Set when the fixture is constructed, before SetUp exchanges the function, so it holds the
    // real one.
    SIM_DIALOG::PLAY_DAY saved_play_day_ = SIM_DIALOG::play_day;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(SimDialogTest, OffersThisYearToTwoHundredAheadAndPlaysNothingForTodayOrEarlier) {
    SIM_DIALOG* dialog = open_from_menu();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Auto-play to date...");
    ASSERT_NE(dialog->date_selector, nullptr);
    EXPECT_EQ(dialog->date_selector->first_year, today().year);
    EXPECT_EQ(dialog->date_selector->last_year, today().year + 200);
    // Both ends count: this year and the 200 after it make 201 entries.
    EXPECT_EQ(dialog->date_selector->get_year_list()->item_count, 201);
    EXPECT_TRUE(dialog->target_date.is_same_day(today()));
    EXPECT_EQ(dialog->handle_code(SIM_DIALOG::ID_AUTO_PLAY), 4);
    EXPECT_EQ(play_to(-3), 0);
    // The total covers both attempts, the one with today as target and the one three days back.
    EXPECT_EQ(days_played, 0);
}

TEST_F(SimDialogTest, TheSimpleLoopStopsOnTheTargetOnEscapeOnANoticeAndOnARefusedDay) {
    const CALENDAR_DATE start = today();
    EXPECT_EQ(play_to(5), 5);
    CALENDAR_DATE expected = start;
    expected.add_days(5);
    EXPECT_TRUE(today().is_same_day(expected));

    // The limits are absolute day numbers. Five days are played, so Escape comes on day 7 and the
    // run ends after days 6 and 7, well short of its ten.
    escape_after = days_played + 2;
    EXPECT_EQ(play_to(10), 2);

    // Seven days are counted so far, so day 10 is refused. Days 8 and 9 move the date and the
    // refused call is counted too, which gives 3. The old escape_after of 7 has passed and cannot
    // match again.
    refuse_at = days_played + 3;
    EXPECT_EQ(play_to(10), 3);  // the third day was refused: the world stays
    escape_after = refuse_at = -1;

    // The notice is waiting before the run begins, so the loop stops without playing even the
    // first day.
    ASSERT_TRUE(post_pending_notice("A decision is due.", 0, 0));
    EXPECT_EQ(play_to(10), 0);
}

TEST_F(SimDialogTest, PerformanceTestsLogTheStartAndTheEndOfARun) {
    // Both settings go through the same checks: each line must be found exactly when the tests are
    // enabled, while two days are played either way.
    for (const bool enabled : {false, true}) {
        application_settings().enable_performance_tests = enabled ? 1 : 0;
        // Emptied in each pass, so that the search sees only the lines of its own run.
        startup_log_text() = "";
        EXPECT_EQ(play_to(2), 2);
        const std::string log = startup_log_text().c_str();
        EXPECT_EQ(log.find("AID_SIM starting on sim dialog, date = ") != std::string::npos, enabled) << log;
        EXPECT_EQ(log.find("AID_SIM finished on sim dialog: ") != std::string::npos, enabled) << log;
    }
    startup_log_text() = ZIRK_STRING();
}

}  // namespace
