// Tests of the frame step: dirty rectangles, presentation, frame results, pages' monitors, Tab focus and
// deletion.
#include <gtest/gtest.h>

#include "wm_button.h"
#include "wm_script.h"
#include "wm_test_fixture.h"
#include "zirk/input_keys.h"

namespace {

using wm_test::register_test_page;
using wm_test::TEST_PAGE;
using wm_test::WM_TEST;

class FrameStep : public WM_TEST {
protected:
    void SetUp() override {
        WM_TEST::SetUp();
        TEST_PAGE::deleted.clear();
        TEST_PAGE::build = nullptr;
    }
    void TearDown() override {
        WM_TEST::TearDown();
        TEST_PAGE::build = nullptr;
    }
};

WM_SCREEN_OBJECT* make_box(int32_t x, int32_t y, int32_t w, int32_t h) {
    auto* box = new WM_SCREEN_OBJECT(true, nullptr, 0, 0);
    box->x = static_cast<int16_t>(x);
    box->y = static_cast<int16_t>(y);
    box->width = static_cast<int16_t>(w);
    box->height = static_cast<int16_t>(h);
    return box;
}

TEST_F(FrameStep, DirtyRectanglesMergeWithin31PixelsAndAppendAt32) {
    wm_dirty_count = 0;
    wm_add_dirty_rectangle(10, 10, 20, 20);
    wm_add_dirty_rectangle(12, 12, 18, 18);  // inside: nothing changes
    ASSERT_EQ(wm_dirty_count, 1);
    wm_add_dirty_rectangle(20 + 31, 10, 60, 20);  // left edge 31 right of the other's right edge
    ASSERT_EQ(wm_dirty_count, 1);
    EXPECT_EQ(wm_dirty_rectangles[0].right, 60);
    wm_add_dirty_rectangle(60 + 32, 10, 100, 20);  // 32 pixels: appended
    EXPECT_EQ(wm_dirty_count, 2);
}

TEST_F(FrameStep, The129thRectangleEnlargesTheFirstAndAFarTileAddsNone) {
    wm_dirty_count = 0;
    for (int32_t i = 0; i < 128; ++i) {
        const int32_t x = (i % 16) * 64;
        const int32_t y = (i / 16) * 64;
        wm_add_dirty_rectangle(x, y, x + 1, y + 1);
    }
    ASSERT_EQ(wm_dirty_count, 128);
    wm_add_dirty_rectangle(1000, 700, 1001, 701);
    EXPECT_EQ(wm_dirty_count, 128);
    EXPECT_EQ(wm_dirty_rectangles[0].right, 1001);
    EXPECT_EQ(wm_dirty_rectangles[0].bottom, 701);

    wm_dirty_count = 0;
    WM_SCREEN_OBJECT* far = make_box(5000, 10, 20, 20);
    far->invalidate();
    EXPECT_EQ(wm_dirty_count, 0);
    delete far;
}

// A container of no width or no height covers the screen along that side and keeps its other size.
TEST_F(FrameStep, AManagerOfZeroSizeTakesTheScreensSizeSideBySide) {
    const int32_t screen_w = wm_target().get_width();
    const int32_t screen_h = wm_target().get_height();
    const struct {
        int32_t w, h, want_w, want_h;
    } cases[] = {{0, 0, screen_w, screen_h}, {300, 0, 300, screen_h}, {0, 200, screen_w, 200}, {300, 200, 300, 200}};
    for (const auto& c : cases) {
        WM_MANAGER manager;
        manager.width = static_cast<int16_t>(c.w);
        manager.height = static_cast<int16_t>(c.h);
        EXPECT_EQ(manager.get_height(), c.want_h) << c.w << "x" << c.h;
        EXPECT_EQ(manager.get_width(), c.want_w) << c.w << "x" << c.h;
        EXPECT_EQ(manager.width, c.want_w) << "kept";
    }
}

TEST_F(FrameStep, AnIdleFramePresentsNothingAndAChangePresentsItsRectangle) {
    wm_area(WM_AREA_MAIN)->add_child(make_box(100, 100, 50, 50));
    frame();
    const size_t before = presented();
    frame(3);
    EXPECT_EQ(presented(), before);

    auto* label = new WM_SCRIPT("", 200, 200, 239, 219, 255, -1, -1, 0xFFFFFFFFu, 0xFF336699u, true, 0);
    wm_area(WM_AREA_MAIN)->add_child(label);
    label->show();
    frame();
    ASSERT_EQ(presented(), before + 1);
    const IMAGE_RECT& shown = harness.window().get_presented().back();
    EXPECT_EQ(shown.left, 200);
    EXPECT_EQ(shown.top, 200);
    EXPECT_EQ(pixel(210, 210), 0xFF336699u);
}

TEST_F(FrameStep, APageMonitorsQuitEndsTheFrameAfterRedrawAndPresentation) {
    TEST_PAGE* page = register_test_page(WM_AREA_MAIN, 1);
    EXPECT_EQ(frame(), 10);
    EXPECT_EQ(page->created, 1);
    page->monitor_result = -1;
    auto* label = new WM_SCRIPT("", 10, 10, 29, 29, 255, -1, -1, 0xFFFFFFFFu, 0xFF00FF00u, true, 0);
    wm_area(WM_AREA_MAIN)->add_child(label);
    label->show();
    const size_t before = presented();
    EXPECT_EQ(frame(), -1);
    EXPECT_EQ(presented(), before + 1);
    EXPECT_EQ(pixel(15, 15), 0xFF00FF00u);
}

TEST_F(FrameStep, RecreatingAPageKeepsOrDeletesTheOpenWindow) {
    TEST_PAGE::build = [](WM_SCREEN_AREA& area, TEST_PAGE&) { area.add_child(make_box(0, 0, 10, 10)); };
    TEST_PAGE* page = register_test_page(WM_AREA_MAIN, 1);
    frame();
    WM_SCREEN_OBJECT* window = make_box(300, 300, 100, 100);
    wm_area(WM_AREA_MAIN)->add_top_level_object(window);
    window->accepts_focus = 1;

    page->monitor_result = 5;
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(page->created, 2);
    EXPECT_TRUE(wm_is_top_level_object(window));

    page->monitor_result = 7;
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(page->created, 3);
    EXPECT_EQ(wm_top_level_list.size(), 0u);
}

TEST_F(FrameStep, TwoRegistrationsBeforeAFrameDeleteTheFirstUnapplied) {
    register_test_page(WM_AREA_MAIN, 1);
    register_test_page(WM_AREA_MAIN, 2);
    ASSERT_EQ(TEST_PAGE::deleted, std::vector<int32_t>{1});
    frame();
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 2);
}

TEST_F(FrameStep, TabWrapsAndStaysInsideAnOpenWindow) {
    auto make_button = [](int32_t x) {
        auto* button = new WM_BUTTON(x, 10, x + 49, 29, 0xFF808080u, 0xFF000000u, "b", 0, 0, 0xF, nullptr, 0,
                                     0, true, WM_BUTTON_CLICK);
        button->accepts_focus = 1;
        return button;
    };
    WM_BUTTON* first = make_button(10);
    WM_BUTTON* second = make_button(100);
    wm_area(WM_AREA_MAIN)->add_child(first);
    wm_area(WM_AREA_MAIN)->add_child(second);
    frame();
    EXPECT_EQ(wm_focus_object, first);  // the focus repair takes the first
    harness.window().tap_key(VK_TAB);
    frame();
    EXPECT_EQ(wm_focus_object, second);
    harness.window().tap_key(VK_TAB);
    frame();
    EXPECT_EQ(wm_focus_object, first);  // wrapped

    // A window: Tab cycles inside it; Ctrl+Tab does nothing.
    auto* window = new WM_MANAGER();
    window->move_to(300, 300);
    window->resize(200, 100);
    WM_BUTTON* inside = make_button(310);
    inside->move_to(310, 310);
    WM_BUTTON* inside2 = make_button(400);
    inside2->move_to(400, 310);
    window->add_child(inside);
    window->add_child(inside2);
    wm_area(WM_AREA_MAIN)->add_top_level_object(window);
    frame();
    EXPECT_EQ(wm_focus_object, inside);  // the page's focus is covered: repaired into the window
    harness.window().tap_key(VK_TAB);
    frame();
    EXPECT_EQ(wm_focus_object, inside2);
    harness.window().tap_key(VK_TAB);
    frame();
    EXPECT_EQ(wm_focus_object, inside);
    harness.window().key_down(VK_LCONTROL);
    harness.window().tap_key(VK_TAB);
    frame();
    EXPECT_EQ(wm_focus_object, inside);
    harness.window().key_up(VK_LCONTROL);
    frame();
}

int32_t delete_own_button(WM_SCREEN_OBJECT* object, intptr_t, intptr_t) {
    object->get_parent()->remove_child(object, true);
    return 0;
}

int32_t delete_own_window(WM_SCREEN_OBJECT* object, intptr_t window, intptr_t) {
    (void)object;
    wm_destroy_object(reinterpret_cast<WM_SCREEN_OBJECT*>(window));
    return 0;
}

int32_t refresh_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) {
    wm_area(WM_AREA_MAIN)->delete_children(false, true);
    return 0;
}

TEST_F(FrameStep, ACallBackThatDeletesItsButtonOrWindowRunsClean) {
    auto* button = new WM_BUTTON(10, 10, 59, 29, 0xFF808080u, 0xFF000000u, "x", 0, 0, 0xF, delete_own_button,
                                 0, 0, true, WM_BUTTON_CLICK);
    button->accepts_focus = 1;
    wm_area(WM_AREA_MAIN)->add_child(button);
    frame();
    harness.window().click(20, 20);
    frame(2);
    EXPECT_TRUE(wm_area(WM_AREA_MAIN)->get_children().empty());
    EXPECT_EQ(wm_focus_object, nullptr);

    auto* window = new WM_MANAGER();
    window->move_to(300, 300);
    window->resize(200, 100);
    auto* close =
        new WM_BUTTON(310, 310, 359, 329, 0xFF808080u, 0xFF000000u, "x", 0, 0, 0xF, delete_own_window,
                      reinterpret_cast<intptr_t>(window), 0, true, WM_BUTTON_CLICK);
    window->add_child(close);
    wm_area(WM_AREA_MAIN)->add_top_level_object(window);
    frame();
    harness.window().click(320, 320);
    frame(2);
    EXPECT_TRUE(wm_top_level_list.empty());

    auto* refresher = new WM_BUTTON(10, 10, 59, 29, 0xFF808080u, 0xFF000000u, "x", 0, 0, 0xF, refresh_page, 0,
                                    0, true, WM_BUTTON_CLICK);
    wm_area(WM_AREA_MAIN)->add_child(refresher);
    wm_area(WM_AREA_MAIN)->add_child(make_box(100, 100, 10, 10));
    frame();
    harness.window().click(20, 20);
    frame(2);
    EXPECT_TRUE(wm_area(WM_AREA_MAIN)->get_children().empty());
}

TEST_F(FrameStep, AFocusedObjectLosesTheFocusBeforeItsFocusCallBackRuns) {
    static WM_SCREEN_OBJECT* focus_seen_in_callback;
    focus_seen_in_callback = reinterpret_cast<WM_SCREEN_OBJECT*>(1);
    WM_SCREEN_OBJECT* box = make_box(10, 10, 10, 10);
    box->accepts_focus = 1;
    wm_area(WM_AREA_MAIN)->add_child(box);
    box->take_focus();
    ASSERT_EQ(wm_focus_object, box);
    box->focus_callback = [](WM_SCREEN_OBJECT*, intptr_t) { focus_seen_in_callback = wm_focus_object; };
    wm_destroy_object(box);
    EXPECT_EQ(focus_seen_in_callback, nullptr);
    EXPECT_EQ(wm_focus_object, nullptr);
    wm_free_retired_objects();
}

}  // namespace
