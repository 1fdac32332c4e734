// Tests of the widgets' input and layout: buttons, scrollbars, grids and the typed value.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "memory_device.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_parameter.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_style_set.h"
#include "wm_test_fixture.h"
#include "zirk/data_io.h"
#include "zirk/input_keys.h"

namespace {

using wm_test::WM_TEST;

std::vector<std::pair<intptr_t, int32_t>> fired;

int32_t record(WM_SCREEN_OBJECT* object, intptr_t user, intptr_t) {
    fired.emplace_back(user, static_cast<WM_BUTTON*>(object)->release_event);
    return 0;
}

class Widgets : public WM_TEST {
protected:
    void SetUp() override {
        WM_TEST::SetUp();
        fired.clear();
    }
    WM_BUTTON* button(int32_t x, intptr_t id, uint8_t mask = WM_BUTTON_CLICK) {
        auto* made = new WM_BUTTON(x, 100, x + 79, 129, 0xFFC0C0C0u, 0xFF000000u, "b", 0, 0, 0xF, record, id,
                                   0, true, mask);
        made->accepts_focus = 1;
        wm_area(WM_AREA_MAIN)->add_child(made);
        return made;
    }
};

// --- Buttons -----------------------------------------------------------------------------------

TEST_F(Widgets, AButtonFiresOncePerClickAndNotForAReleaseElsewhere) {
    button(100, 1, WM_BUTTON_CLICK | WM_BUTTON_RELEASE_OUTSIDE);
    button(300, 2);
    frame();
    harness.window().click(110, 110);
    frame(2);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, 1);

    // Pressed inside, released outside: event 8 (asked for), no click.
    fired.clear();
    harness.window().move(110, 110);
    harness.window().press();
    harness.window().end_frame();
    harness.window().move(600, 600);
    harness.window().end_frame();
    harness.window().release();
    harness.window().end_frame();
    frame(3);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].second, 1);  // a release event

    // Pressed on one button, released on the other: nothing on either.
    fired.clear();
    harness.window().move(310, 110);
    harness.window().press();
    harness.window().end_frame();
    harness.window().move(110, 110);
    harness.window().end_frame();
    harness.window().release();
    harness.window().end_frame();
    frame(3);
    EXPECT_TRUE(fired.empty());
}

struct DRAG_EVENT {
    int32_t event;
    WM_SCREEN_OBJECT* under;
    intptr_t value1;
};
std::vector<DRAG_EVENT> drags;

int32_t record_drag(WM_BUTTON*, WM_SCREEN_OBJECT* under, int32_t, int32_t, int32_t event, intptr_t value1,
                    intptr_t) {
    drags.push_back({event, under, value1});
    return 0;
}

TEST_F(Widgets, ADraggedButtonReportsItsStartAndWhereItIsDropped) {
    drags.clear();
    WM_BUTTON* dragged = button(100, 1);
    WM_BUTTON* target = button(300, 2);
    dragged->set_drag_callback(record_drag, 77, 0, 0xF);
    frame();
    const uint32_t empty = pixel(330, 305);
    auto step = [&](int32_t x, int32_t y) {
        harness.window().move(x, y);
        harness.window().end_frame();
        frame();
    };

    // Dropped on another button: event 1 at the first movement, event 4 at the release, both with
    // the object under the mouse (the dragged button itself is in the top-level list, not searched).
    harness.window().move(110, 110);
    harness.window().press();
    harness.window().end_frame();
    frame();
    step(320, 300);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].event, 1);
    EXPECT_EQ(drags[0].value1, 77);
    EXPECT_EQ(std::count(wm_top_level_list.begin(), wm_top_level_list.end(), dragged), 1);
    EXPECT_NE(pixel(330, 305), empty);  // the drag picture at the mouse plus the offsets
    step(310, 110);
    EXPECT_EQ(drags.size(), 1u);  // event 1 only once
    harness.window().release();
    harness.window().end_frame();
    frame();
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].event, 4);
    EXPECT_EQ(drags[1].under, target);
    EXPECT_EQ(std::count(wm_top_level_list.begin(), wm_top_level_list.end(), dragged), 0);
    frame();
    EXPECT_EQ(pixel(330, 305), empty);
    EXPECT_TRUE(fired.empty());  // a drop is no click

    // Released where it was pressed, moved or not: event 2.
    drags.clear();
    harness.window().move(120, 115);
    harness.window().press();
    harness.window().end_frame();
    frame();
    harness.window().release();
    harness.window().end_frame();
    frame();
    step(120, 115);
    harness.window().press();
    harness.window().end_frame();
    frame();
    step(160, 120);
    step(120, 115);
    harness.window().release();
    harness.window().end_frame();
    frame();
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[0].event, 2);
    EXPECT_EQ(drags[1].event, 1);
    EXPECT_EQ(drags[2].event, 2);

    // Moved and dropped elsewhere on itself: event 8.
    drags.clear();
    harness.window().press();
    harness.window().end_frame();
    frame();
    step(160, 120);
    harness.window().release();
    harness.window().end_frame();
    frame();
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].event, 8);
    EXPECT_EQ(drags[1].under, dragged);
}

TEST_F(Widgets, HoldingAButtonRepeatsAfter300MsThenEvery30AndGivesNoClick) {
    button(100, 7, WM_BUTTON_CLICK | WM_BUTTON_REPEAT);
    frame();
    harness.window().move(110, 110);
    harness.window().press();
    frame();
    EXPECT_TRUE(fired.empty());
    harness.clock().advance(300);
    frame();
    EXPECT_TRUE(fired.empty());  // not yet: more than 300 ms
    harness.clock().advance(1);
    frame();
    EXPECT_EQ(fired.size(), 1u);
    harness.clock().advance(30);
    frame();
    EXPECT_EQ(fired.size(), 1u);
    harness.clock().advance(1);
    frame();
    EXPECT_EQ(fired.size(), 2u);
    harness.window().release();
    frame();
    EXPECT_EQ(fired.size(), 2u);  // no click after a repeat
}

TEST_F(Widgets, ReturnClicksTheFocusedOrDefaultButtonOnRelease) {
    WM_BUTTON* first = button(100, 1);
    WM_BUTTON* second = button(300, 2);
    frame();
    ASSERT_EQ(wm_focus_object, first);
    harness.window().key_down(VK_RETURN);
    frame();
    EXPECT_TRUE(fired.empty());
    harness.window().key_up(VK_RETURN);
    frame();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, 1);
    frame();  // every button sees Return up

    fired.clear();
    first->accepts_focus = 0;
    second->accepts_focus = 0;
    wm_focus_object = nullptr;
    second->is_default = 1;
    harness.window().key_down(VK_RETURN);
    frame();
    harness.window().key_up(VK_RETURN);
    frame();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, 2);
}

TEST_F(Widgets, TheTooltipShowsOnceTheWholeSecondClockMovedByTwoAndStaysOnScreen) {
    WM_BUTTON* tipped = button(960, 1);
    tipped->move_to(960, 740);
    tipped->set_tooltip("A tip long enough to reach past the right edge of the screen");
    frame();
    harness.clock().set_time(test_support::TEST_CLOCK::START_TIME);
    harness.window().move(1000, 750);
    frame();
    ASSERT_NE(tipped->get_tooltip(), nullptr);
    EXPECT_EQ(tipped->get_tooltip()->visible, 0);
    harness.clock().advance(1000);
    frame();
    EXPECT_EQ(tipped->get_tooltip()->visible, 0);
    harness.clock().advance(1000);
    frame();
    WM_SCRIPT* tip = tipped->get_tooltip();
    ASSERT_EQ(tip->visible, 1);
    EXPECT_TRUE(wm_is_top_level_object(tip));
    EXPECT_GE(tip->x, 0);
    EXPECT_LE(tip->x + tip->width, 1024);
    EXPECT_LE(tip->y + tip->height, 768);
    harness.window().move(10, 10);
    frame();
    EXPECT_EQ(tip->visible, 0);
}

// --- Scrollbars ----------------------------------------------------------------------------------

TEST_F(Widgets, AVerticalBarAtItsMaximumShowsTheSliderAtTheTop) {
    WM_STYLE_SET style;
    PARAMETER value(100, 100, 0);
    auto* bar = new WM_SCROLLBAR(nullptr, style, 500, 100, 514, 399, &value, 0);
    wm_area(WM_AREA_MAIN)->add_child(bar);
    EXPECT_EQ(bar->slider_position(100), 100);
    EXPECT_EQ(bar->slider_position(0), 100 + bar->travel);

    // Dragging to within 2 pixels of the bottom snaps to the minimum.
    frame();
    harness.window().move(507, 105);
    harness.window().press();
    frame();
    harness.window().move(507, 100 + bar->travel + 8);
    frame();
    EXPECT_EQ(value.to_int(), 0);
    harness.window().release();
    frame();
}

// Holding the mouse on the track pages at the press, again after more than 500 ms, then every 60 ms; leaving
// the bar with the button held stops the paging, and coming back onto the track, still held, pages again.
TEST_F(Widgets, HoldingTheTrackPagesAndRepeatsWhileThePointerStaysOnTheBar) {
    WM_STYLE_SET style;
    PARAMETER value(100, 100, 0);
    auto* bar = new WM_SCROLLBAR(nullptr, style, 500, 100, 514, 399, &value, 0);
    wm_area(WM_AREA_MAIN)->add_child(bar);
    frame();
    harness.window().move(507, 390);  // below the slider, which stands at the top
    harness.window().press();
    frame();
    EXPECT_EQ(value.to_int(), 99);
    const struct {
        int32_t wait, x, value;
    } steps[] = {
        {500, 507, 99}, {1, 507, 98}, {60, 507, 98}, {1, 507, 97},  // the repeat's timing
        {61, 600, 97},  {61, 600, 97},                               // off the bar: no paging
        {1, 507, 96},   {61, 507, 96}, {440, 507, 95},               // back on the track: a new press
    };
    for (const auto& step : steps) {
        harness.clock().advance(step.wait);
        harness.window().move(step.x, 390);
        frame();
        EXPECT_EQ(value.to_int(), step.value) << "after " << step.wait << " ms at x " << step.x;
    }
    harness.window().release();
    frame();
}

TEST_F(Widgets, ASliderLengthOf2BecomesFourAndABarTooShortShrinksItsParts) {
    WM_STYLE_SET style;
    style.scrollbar_slider_width = 2;
    style.extended_flags |= SSEF_SB_WITH_BUTTONS;
    PARAMETER value(10, 5, 0);
    WM_SCROLLBAR bar(nullptr, style, 0, 0, 14, 19, &value, 0);
    EXPECT_GE(bar.slider_length, 1);
    EXPECT_LE(bar.slider_length + 2 * bar.button_length, 20);
    EXPECT_GE(bar.travel, 0);
    WM_SCROLLBAR roomy(nullptr, style, 0, 0, 14, 199, &value, 0);
    EXPECT_EQ(roomy.slider_length, 4);
    PARAMETER fixed(0, 0, 0);
    WM_SCROLLBAR still(nullptr, style, 0, 0, 14, 199, &fixed, 0);
    EXPECT_EQ(still.slider_position(0), still.track_origin);
}

// --- Grids ------------------------------------------------------------------------------------------

WM_STYLE_SET& bare_style() {
    static WM_STYLE_SET style;
    style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 0;
    style.cell_left_gap = style.cell_right_gap = style.cell_top_gap = style.cell_bottom_gap = 0;
    style.x_spacing = 0;
    style.y_spacing = 2;
    style.drawing_flags = 0;
    return style;
}

TEST_F(Widgets, GridColumnsShareTheWidthByWeight) {
    struct CASE {
        std::vector<int16_t> weights;
        int32_t width;
        std::vector<std::pair<int16_t, int16_t>> columns;
    };
    const std::vector<CASE> cases = {{{4, 7, 5}, 160, {{0, 39}, {40, 109}, {110, 159}}},
                                     {{-30, 1}, 100, {{0, 29}, {30, 99}}}};
    for (const CASE& test : cases) {
        WM_GRID grid(0, 0, test.width - 1, 99, 20, static_cast<int32_t>(test.weights.size()),
                     test.weights.data(), bare_style(), bare_style(), nullptr, 0);
        grid.set_cell(0, 0, nullptr);
        const WM_GRID_ROW* row = grid.get_row(0);
        ASSERT_NE(row, nullptr);
        for (size_t i = 0; i < test.columns.size(); ++i) {
            EXPECT_EQ(row->x_start[i], test.columns[i].first) << test.width << " column " << i;
            EXPECT_EQ(row->x_end[i], test.columns[i].second) << test.width << " column " << i;
        }
    }
}

TEST_F(Widgets, TwoRowsOfPitch20In100PixelsGiveThreeFillersAndFourSparePixels) {
    WM_GRID grid(0, 0, 99, 99, 20, 1, nullptr, bare_style(), bare_style(), nullptr, 0);
    grid.set_cell(0, 1, nullptr);
    int32_t fillers = 0, spare = 0, total = 0;
    grid.get_fillers(fillers, spare, total);
    EXPECT_EQ(fillers, 3);
    EXPECT_EQ(spare, 4);
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid.get_cell_position(0, 0, x1, y1, x2, y2);
    EXPECT_EQ(y2 - y1 + 1, 19);  // 18 and one spare pixel
    // A row not yet made, in a grid lower than one row pitch: no division by zero.
    WM_GRID low(0, 0, 99, 10, 20, 1, nullptr, bare_style(), bare_style(), nullptr, 0);
    EXPECT_FALSE(low.get_cell_position(0, 3, x1, y1, x2, y2) && y2 < y1);
}

TEST_F(Widgets, LineStepsFollowTheRowUnderTheTopOfTheView) {
    WM_GRID grid(0, 0, 99, 99, 20, 1, nullptr, bare_style(), bare_style(), nullptr, 0);
    for (int32_t r = 0; r < 20; ++r) grid.set_cell(0, r, nullptr);
    grid.set_scroll_value(grid.scroll_position.to_int(PARAMETER::MAXIMUM) - 25);
    grid.update_visible_rows();
    EXPECT_EQ(grid.step_pixels(1), 5);
    EXPECT_EQ(grid.step_pixels(2), 15);
}

TEST_F(Widgets, Row1024IsRefusedAndRow1023Makes1024Rows) {
    WM_GRID grid(0, 0, 99, 99, 40, 1, nullptr, bare_style(), bare_style(), nullptr, 0);
    auto* label = new WM_SCRIPT("x", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    EXPECT_EQ(grid.set_cell(0, 1024, label), nullptr);
    EXPECT_EQ(grid.get_row_count(), 0);
    EXPECT_EQ(grid.set_cell(0, 1023, label), label);
    EXPECT_EQ(grid.get_row_count(), 1024);
    // Storing the same widget again leaves it in place.
    EXPECT_EQ(grid.set_cell(0, 1023, label), label);
    EXPECT_EQ(grid.get_cell(1023, 0), label);
    EXPECT_EQ(label->visible, 1);
    EXPECT_GT(grid.get_content_height(), 32767);  // 32-bit content positions
}

TEST_F(Widgets, AGridOf100RowsGetsItsScrollbarAtTheNextDrawAndTheWheelScrollsHalfARow) {
    auto* grid = new WM_GRID(100, 100, 399, 299, 20, 1, nullptr, bare_style(), bare_style(), nullptr, 0);
    wm_area(WM_AREA_MAIN)->add_child(grid);
    for (int32_t r = 0; r < 100; ++r) {
        grid->set_cell(0, r, new WM_SCRIPT("row", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0));
    }
    EXPECT_EQ(grid->get_scrollbar(), nullptr);
    frame();
    ASSERT_NE(grid->get_scrollbar(), nullptr);
    const int32_t top = grid->scroll_position.to_int();
    EXPECT_EQ(top, grid->scroll_position.to_int(PARAMETER::MAXIMUM));
    harness.window().move(200, 200);
    frame();
    harness.window().wheel(-WHEEL_NOTCH);
    frame();
    EXPECT_EQ(grid->scroll_position.to_int(), top - 9);  // half of a row height of 18
}

// A row cut by the grid's lower edge takes no clicks once the middle of its widget reaches the last row of
// pixels inside the grid: rows of 38 pixels (pitch 40) in a grid 100 high put the third row's middle on it.
TEST_F(Widgets, ARowWhoseMiddleReachesTheGridsLowerEdgeTakesNoClick) {
    auto* grid = new WM_GRID(100, 100, 399, 199, 40, 1, nullptr, bare_style(), bare_style(), nullptr, 0);
    wm_area(WM_AREA_MAIN)->add_child(grid);
    std::vector<WM_BUTTON*> buttons;
    for (int32_t r = 0; r < 3; ++r) {
        auto* made = new WM_BUTTON(0, 0, 79, 29, 0xFFC0C0C0u, 0xFF000000u, "b", 0, 0, 0xF, record, r, 0, true,
                                   WM_BUTTON_CLICK);
        ASSERT_EQ(grid->set_cell(0, r, made), made);
        buttons.push_back(made);
    }
    frame();
    ASSERT_EQ(buttons[2]->y + buttons[2]->height / 2, 199);
    for (const int32_t r : {2, 1}) {
        harness.window().click(110, buttons[static_cast<size_t>(r)]->y + 5);
        frame(2);
    }
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, 1);
}

// A grid filled below its drawn rows, as a menu fills its pop-up before fitting it: a row of its own height (a
// thin separator) moves the rows after it down by that height, not by the grid's row height.
TEST_F(Widgets, RowsBelowTheDrawnOnesStandOnTheThinRowsAboveThem) {
    WM_GRID grid(0, 0, 99, 39, 20, 1, nullptr, bare_style(), bare_style(), nullptr, 0);
    const auto label = [] { return new WM_SCRIPT("x", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0); };
    for (int32_t r = 0; r < 4; ++r) grid.set_cell(0, r, label());
    grid.set_row_height(5);
    WM_SCREEN_OBJECT* thin = grid.set_cell(0, 4, label());
    grid.set_row_height(20);
    WM_SCREEN_OBJECT* after = grid.set_cell(0, 5, label());
    ASSERT_NE(thin, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_LT(thin->height, 10);
    // The row after the thin one starts where the thin one ends, plus the grid's spacing.
    EXPECT_EQ(after->y - thin->y, grid.get_row(4)->height + bare_style().y_spacing);
}

// --- The typed value ----------------------------------------------------------------------------------

TEST(Parameter, ConversionsClampingAndStoredForms) {
    PARAMETER above(10, 15, 0);
    EXPECT_EQ(above.to_int(), 10);
    PARAMETER below(10, -3, 0);
    EXPECT_EQ(below.to_int(), 0);

    PARAMETER text("abc");
    EXPECT_EQ(text.to_int(), 0);
    text.set_from_int(PARAMETER::CURRENT, 42);
    EXPECT_STREQ(text.get_text(), "42");
    EXPECT_EQ(text.to_int(), 42);

    PARAMETER byte(0, 0, 0);
    byte.set_type(PARAMETER::UINT8);
    byte.set_from_int(PARAMETER::MAXIMUM, 200);
    byte.set_from_int(PARAMETER::CURRENT, 300);
    EXPECT_EQ(byte.to_int(), 44);

    // A raw value is never an address: its text is read as a number.
    PARAMETER raw(0, 0, 0);
    raw.set_type(PARAMETER::RAW);
    raw.set_from_text("123");
    EXPECT_EQ(raw.to_int(), 123);
    raw.set_from_int(PARAMETER::CURRENT, -1);
    test_support::MEMORY_DEVICE device;
    ASSERT_TRUE(raw.put_to_data_device(device));
    EXPECT_EQ(device.text().substr(1, 8), std::string(8, '\xFF'));

    PARAMETER empty("");
    empty.set_from_text(nullptr);
    test_support::MEMORY_DEVICE texts;
    PARAMETER none("x");
    none.set_type(PARAMETER::TEXT);
    ASSERT_TRUE(none.put_to_data_device(texts));
    EXPECT_EQ(texts.text(), std::string("\x08", 1) + std::string(12, '\0'));
    texts.seek(0, false);
    PARAMETER back(1, 1, 1);
    ASSERT_TRUE(back.get_from_data_device(texts));
    EXPECT_EQ(back.get_type(), PARAMETER::TEXT);
    EXPECT_EQ(back.get_text(), nullptr);

    PARAMETER real(0, 0, 0);
    real.set_type(PARAMETER::DOUBLE);
    real.set_from_text("2.5", PARAMETER::MAXIMUM);
    real.set_from_text("7.25");
    EXPECT_DOUBLE_EQ(real.to_double(), 2.5);
}

}  // namespace
