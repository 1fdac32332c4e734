// Tests of the progress bar, the date selector and the debug streams window.
#include <gtest/gtest.h>

#include <string>

#include "wm_date_selector.h"
#include "wm_debug_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_progress_bar.h"
#include "wm_style_set.h"
#include "wm_test_fixture.h"
#include "zirk/debug_stream.h"

namespace {

using wm_test::WM_TEST;

class Panels : public WM_TEST {};

constexpr uint32_t FILL = 0xFF20A040u;

// Without gaps and shading the filled part has one flat colour, so a single pixel can be compared
// exactly. The text gets no colour of its own, as text over the bar could change the sampled
// pixels.
void make_bar_style(WM_STYLE_SET& style) {
    style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 0;
    style.bg_colour = 0xFF404040u;
    style.highlight_colour = FILL;
    style.fg_colour = style.highlight_text_colour = WM_NO_COLOUR;
    style.extended_flags = SSEF_PB_NO_SHADING;
    style.drawing_flags = SSF_DRAW_BORDER;
}

TEST_F(Panels, AProgressBarFillsInProportion) {
    WM_STYLE_SET style;
    make_bar_style(style);
    auto* bar = new WM_PROGRESS_BAR(style, 100, 300, 201, 30, 20);
    wm_area(WM_AREA_MAIN)->add_child(bar);
    // The bar starts at x 100 and y 300; pixels are read four lines below its top edge, clear of
    // the border.
    const int32_t L = 100, row = 304;
    struct CASE {
        int32_t maximum;
        int32_t position;
        int32_t last_filled;
    };
    // A quarter of the 201 pixels fills up to offset 51. Position 0 still shows a short stub up to
    // offset 5, and a maximum of 0 gives a full bar up to its last pixel, offset 200, with no
    // division by zero.
    for (const CASE& test : {CASE{20, 5, L + 51}, CASE{20, 0, L + 5}, CASE{0, 0, L + 200}}) {
        bar->set_range(false, test.maximum);
        bar->set_position(false, test.position);
        bar->show();
        frame();
        EXPECT_EQ(pixel(test.last_filled, row), FILL) << test.maximum << "/" << test.position;
        // The next pixel must not be filled, which pins down the exact end. For the full bar that
        // pixel lies outside the bar, so it is left out.
        if (test.last_filled < L + 197) {
            EXPECT_NE(pixel(test.last_filled + 1, row), FILL) << test.position;
        }
    }
    char percentage[32], remaining[32];
    bar->set_range(false, 3000000);
    bar->set_position(false, 2500000);
    bar->get_texts(percentage, remaining, sizeof percentage);
    EXPECT_STREQ(percentage, "83%");  // computed in 64 bits
    // 2500000 of 3000000 is 83.3 percent with 16.7 left. Both are cut and not rounded, so the two
    // texts add up to 99.
    EXPECT_STREQ(remaining, "16%");
    // A negative position is ignored and the old one stays.
    bar->set_position(false, -1);
    EXPECT_EQ(bar->position, 2500000);
    // Lowering the maximum below the position pulls the position down with it, here from 2500000
    // to 10.
    bar->set_range(false, 10);
    EXPECT_EQ(bar->position, 10);

    // A bar reaching past the screen is moved into it instead of ending the program.
    WM_PROGRESS_BAR wide(style, 900, 700, 300, 100, 10);
    // The right edge would be at 900 + 300 = 1200 and the bottom at 700 + 100 = 800. With its size
    // kept, the bar has to move to x 724 and y 668 to end at the screen's edges.
    EXPECT_EQ(wide.x + wide.width, 1024);
    EXPECT_EQ(wide.y + wide.height, 768);
}

// An unset date becomes the first of January in the last year of the range, here 1995 of 1900 to
// 1995.
TEST_F(Panels, TheDateSelectorKeepsItsDaysInStepWithMonthAndYear) {
    CALENDAR_DATE unset;
    auto* selector = new DATE_SELECTOR(0, nullptr, 299, 24, unset, 1900, 1995, "DIALOG", 0);
    wm_area(WM_AREA_MAIN)->add_child(selector);
    EXPECT_EQ(selector->get_date().day, 1);
    EXPECT_EQ(selector->get_date().month, 1);
    EXPECT_EQ(selector->get_date().year, 1995);
    EXPECT_STREQ(selector->get_day_list()->get_text(), "1st");

    CALENDAR_DATE date;
    // The arguments are month, year and day, so this is 31 January 2024.
    date.set_date(1, 2024, 31);
    auto* chooser = new DATE_SELECTOR(0, nullptr, 299, 24, date, 2020, 2030, "DIALOG", 0);
    wm_area(WM_AREA_MAIN)->add_child(chooser);
    // The choice is reported, unlike a quiet one, and the selector reacts to it by the next frame.
    // February has no 31st, so the day goes back to 1 and not to 29, and the list is rebuilt with
    // the 29 days of a leap year.
    chooser->get_month_list()->select_value(2, false);
    frame();
    EXPECT_EQ(chooser->get_date().day, 1);
    EXPECT_EQ(chooser->get_date().month, 2);
    EXPECT_EQ(chooser->get_day_list()->item_count, 29);
    // Changing the year alone also rebuilds the days: 2023 is no leap year, so 28 remain.
    chooser->get_year_list()->select_value(2023, false);
    frame();
    EXPECT_EQ(chooser->get_day_list()->item_count, 28);
    EXPECT_EQ(chooser->get_date().year, 2023);
}

TEST_F(Panels, WriteToFileChangesTheSelectedStreamOnly) {
    DEBUG_STREAM first("Test Stream A");
    DEBUG_STREAM second("Test Stream B");
    DEBUG_STREAM third("Test Stream C");
    int32_t index_b = -1;
    // The list of streams is shared by the program and may hold others, so the position of the
    // second stream is searched for and not assumed.
    for (int32_t i = 0; i < get_debug_stream_count(); ++i) {
        if (get_debug_stream(i) == &second) index_b = i;
    }
    ASSERT_GE(index_b, 0);
    auto* window = new WM_DEBUG_TOOLS_DIALOG();
    wm_area(WM_AREA_MAIN)->add_top_level_object(window);
    frame();
    const uint16_t before_a = first.get_flags();
    WM_SCREEN_OBJECT* row = window->stream_list->get_cell(index_b, 0);
    ASSERT_NE(row, nullptr);
    // The callback is called directly in place of a mouse click: 2 with the stream's index for a
    // row of the list, 3 with a flag bit for one of the boxes. The row has to be selected first,
    // as the box acts on the selected stream.
    WM_DEBUG_TOOLS_DIALOG::handle_callback(row, 2, index_b);
    EXPECT_EQ(window->options_grid->visible, 1);
    // Row 2 of the options holds the box for flag 0x4.
    WM_SCREEN_OBJECT* file_box = window->options_grid->get_cell(2, 0);
    ASSERT_NE(file_box, nullptr);
    WM_DEBUG_TOOLS_DIALOG::handle_callback(file_box, 3, 0x4);
    EXPECT_EQ(second.get_flags() & 0x4, 0x4);
    EXPECT_EQ(first.get_flags(), before_a);
    EXPECT_TRUE(static_cast<WM_CHECK_BOX*>(file_box)->is_checked());
    // A second click on the selected row clears the selection and the boxes.
    WM_DEBUG_TOOLS_DIALOG::handle_callback(row, 2, index_b);
    EXPECT_EQ(window->options_grid->visible, 0);
    EXPECT_FALSE(static_cast<WM_CHECK_BOX*>(file_box)->is_checked());
    second.set_flags(0);
    // The window goes while the three local streams still exist, so it can't be left showing
    // streams that are gone.
    wm_area(WM_AREA_MAIN)->delete_children(true, true);
    frame();
}

}  // namespace
