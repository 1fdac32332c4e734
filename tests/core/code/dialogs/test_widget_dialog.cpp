// Tests of the live game screen's widget layout dialog: the field's alignment list comes and goes with
// "Fullscreen", typed positions keep to 0..9,999 (a cleared field is 0), "Round Coordinates" snaps to tens and "Reset" keeps the
// alignment.
#include <gtest/gtest.h>

#include <string>

#include "../framework/ui_test_fixture.h"
#include "dialogs/widget_dialog.h"
#include "framework/local_user.h"
#include "framework/screen_frame.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"

namespace {

// Each test starts with the dialog open over a default LOCAL_USER. The dialog writes its changes
// straight into local_user(), so the tests read them there after a frame, without pressing OK
// first.
class WidgetDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        skin_holder().skin->reset();
        add_dialog_constants();
        saved_user_ = local_user();
        // The defaults go in before the dialog opens, since it fills its lists and fields from the
        // user's settings. TearDown restores the saved user only after the dialog has closed.
        local_user() = LOCAL_USER();
        install_ui_services(&ui_);
        create_starting_pages();
        frame(2);
        dialog_ = open_widget_dialog();
        frame(2);
    }
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        install_ui_services(nullptr);
        local_user() = saved_user_;
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    // Row 0 is the header, so a widget's row is its index in widget_positions plus one: row 3 is
    // index 2. Column 2 holds X and column 3 holds Y. A cell that is no text field gives null.
    WM_TEXT_EDIT* field(int32_t widget, int32_t column) {
        return dynamic_cast<WM_TEXT_EDIT*>(dialog_->grid->get_cell(widget, column));
    }
    void type_into(int32_t widget, int32_t column, const char* text) {
        WM_TEXT_EDIT* edit = field(widget, column);
        ASSERT_NE(edit, nullptr);
        // Replaces the whole text at once and then fires the callback, which makes the dialog read
        // the field and store the number.
        edit->set_text(text);
        edit->fire_callback();
        frame();
    }
    void click(const WM_SCREEN_OBJECT& object) {
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        harness.window().end_frame();
        frame(3);
    }

    test_support::RECORDING_UI ui_;
    WM_DIALOG_ANIMATION saved_animation_;
    LOCAL_USER saved_user_;
    WIDGET_DIALOG* dialog_ = nullptr;
};

TEST_F(WidgetDialogTest, FullscreenAddsTheAlignmentListAndAnotherSizeRemovesIt) {
    ASSERT_NE(dialog_, nullptr);
    EXPECT_STREQ(dialog_->get_title_label()->get_text(), "Configure Widgets");
    EXPECT_EQ(dialog_->grid->get_row_count(), 13);
    EXPECT_EQ(dialog_->grid->get_cell(1, 4), nullptr);  // the field is 640 * 480
    auto* sizes = dynamic_cast<WM_LIST_BOX*>(dialog_->grid->get_cell(1, 1));
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->selected_value, 1);
    // Value 0 is "Fullscreen", the one size for which the field's row gets an alignment list in
    // column 4.
    sizes->select_value(0, false);
    frame(2);
    EXPECT_EQ(local_user().widget_states[0], 0);
    auto* alignment = dynamic_cast<WM_LIST_BOX*>(dialog_->grid->get_cell(1, 4));
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ(alignment->selected_value, 1);
    alignment->select_value(2, false);
    frame();
    EXPECT_EQ(local_user().widget_alignment, 2);
    // Looked up again, because the change of size may have built the row anew and the earlier
    // pointer could be stale.
    sizes = dynamic_cast<WM_LIST_BOX*>(dialog_->grid->get_cell(1, 1));
    ASSERT_NE(sizes, nullptr);
    sizes->select_value(3, false);
    frame(2);
    EXPECT_EQ(dialog_->grid->get_cell(1, 4), nullptr);
    EXPECT_EQ(local_user().widget_states[0], 3);
}

TEST_F(WidgetDialogTest, TypedPositionsKeepToTheirRange) {
    struct CASE {
        const char* text;
        int16_t stored;
    };
    // Each case starts from the scoreboard's X of 6.
    const CASE cases[] = {{"12a", 12}, {"99999", 6}, {"abc", 0}, {"", 0}, {"9999", 9999}, {"0", 0},
                          {"-15", -15},  {"-9999", -9999}, {" 40", 40}, {"-", 0}};
    for (const CASE& c : cases) {
        // Set back each time so that a refused text can be told from a stored one: "99999" is out
        // of range and leaves the 6. Text is read up to the first character that is no digit, so
        // "12a" gives 12 and "abc" gives 0, while a leading minus is kept and "-15" stores -15.
        local_user().widget_positions[2].x = 6;
        type_into(3, 2, c.text);
        EXPECT_EQ(local_user().widget_positions[2].x, c.stored) << '"' << c.text << '"';
    }
    // The next column of the same row writes Y.
    type_into(3, 3, "77");
    EXPECT_EQ(local_user().widget_positions[2].y, 77);
}

TEST_F(WidgetDialogTest, RoundingSnapsEveryPlaceAndResetKeepsTheAlignment) {
    LOCAL_USER& user = local_user();
    // Written behind the open dialog's back, so its fields still show the old places; the button
    // has to round the stored values and not the shown text. Halves go up: 15 becomes 20 and 505
    // becomes 510, while 234 goes down to 230.
    user.widget_positions[0].x = 15;   // the field
    user.widget_positions[1].y = 505;  // the controls
    user.widget_positions[5].y = 234;
    user.widget_alignment = 2;
    click(*dialog_->round_button);
    EXPECT_EQ(user.widget_positions[0].x, 20);
    EXPECT_EQ(user.widget_positions[1].y, 510);
    EXPECT_EQ(user.widget_positions[5].y, 230);
    EXPECT_EQ(field(2, 3)->get_text(), std::string("510"));  // the fields show the new places

    user.widget_states[4] = 0;
    click(*dialog_->reset_button);
    // A newly built LOCAL_USER supplies the expected values, so the test follows along when the
    // defaults change.
    const LOCAL_USER defaults;
    for (int32_t i = 0; i < WIDGET_DIALOG::WIDGETS; ++i) {
        EXPECT_EQ(user.widget_positions[i].x, defaults.widget_positions[i].x) << i;
        EXPECT_EQ(user.widget_positions[i].y, defaults.widget_positions[i].y) << i;
        EXPECT_EQ(user.widget_states[i], defaults.widget_states[i]) << i;
    }
    // The default alignment is 1, so a 2 here proves that Reset left it alone.
    EXPECT_EQ(user.widget_alignment, 2);
    click(*dialog_->ok_button);
    EXPECT_EQ(dynamic_cast<WIDGET_DIALOG*>(wm_newest_visible_top_level()), nullptr);
}

}  // namespace
