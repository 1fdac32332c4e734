// Tests of drop-down menus, pop-up menus and list boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_test_fixture.h"
#include "zirk/input_keys.h"

namespace {

using wm_test::WM_TEST;

// Values passed to choose, in the order of the calls. This vector and the counter below it live
// for the whole program, so SetUp has to empty them or a test would see the choices of the one
// before.
std::vector<intptr_t> chosen;
int32_t changes = 0;

int32_t choose(WM_SCREEN_OBJECT*, intptr_t, intptr_t value) {
    chosen.push_back(value);
    return 0;
}

int32_t count_change(WM_SCREEN_OBJECT*, intptr_t, intptr_t) {
    ++changes;
    return 0;
}

class Menus : public WM_TEST {
protected:
    // The step of 10 set here lets time pass by itself, so a test can wait for a slide by running
    // frames. Only the colours and the font size of the style are set; the same style serves the
    // button, the pop-up and its items.
    void SetUp() override {
        WM_TEST::SetUp();
        chosen.clear();
        changes = 0;
        // Pop-ups slide out over 100 ms: the clock moves on by itself.
        harness.clock().set_auto_step(10);
        style.fg_colour = 0xFF000000u;
        style.bg_colour = 0xFFE0E0E0u;
        style.font_x_sz = style.font_y_sz = 12;
    }
    // Each item carries its own row number as its value, so the contents of chosen tell which row
    // was clicked. The menu is handed to the main area as a raw pointer and the tests don't delete
    // it.
    WM_MENU* menu_at(int32_t x, int32_t y, int32_t items) {
        auto* menu = new WM_MENU(x, y, x + 99, y + 19, style, "Menu", WM_PLACE_BELOW, style, &style, nullptr,
                                 nullptr, nullptr, nullptr, nullptr);
        for (int32_t i = 0; i < items; ++i) {
            menu->add_item(("Item " + std::to_string(i)).c_str(), i, choose, 0, false);
        }
        wm_area(WM_AREA_MAIN)->add_child(menu);
        return menu;
    }
    // Two frames follow the click so that its effects are in place when the caller looks.
    void click(int32_t x, int32_t y) {
        harness.window().click(x, y);
        frame(2);
    }
    WM_STYLE_SET style;
};

// With its button at 700 to 719, the first menu has 48 of the screen's 768 lines left below it,
// while five rows of a 12-high font take at least 60. The requested WM_PLACE_BELOW therefore turns
// into WM_PLACE_ABOVE. No frame is run before the check, so the choice must be made while the menu
// is built and added.
TEST_F(Menus, ADropDownNearTheBottomOpensAboveWhenThereIsRoom) {
    WM_MENU* low = menu_at(100, 700, 5);
    EXPECT_EQ(low->placement, WM_PLACE_ABOVE);
    // The sum is the first line below the pop-up. It may equal 700, where the pop-up touches the
    // button, but must not go beyond it.
    EXPECT_LT(low->get_popup()->get_y() + low->get_popup()->height, 700 + 1);
    WM_MENU* high = menu_at(300, 100, 5);
    EXPECT_EQ(high->placement, WM_PLACE_BELOW);
}

TEST_F(Menus, TheOpeningClickNeverChoosesAndAChoiceClosesThePopup) {
    WM_MENU* menu = menu_at(100, 100, 3);
    frame();
    // Press on the button, release over the first item: the pop-up opens, nothing is chosen.
    harness.window().move(110, 110);
    // The button stays pressed across the frame, so a visible pop-up here shows that the press
    // opens it and not the release.
    harness.window().press();
    frame();
    WM_FLOATING_MENU* popup = menu->get_popup();
    ASSERT_EQ(popup->visible, 1);
    WM_BUTTON* first = popup->get_item(0);
    ASSERT_NE(first, nullptr);
    // The item's position is read after the opening, and 5 pixels inwards keep the pointer clear
    // of its edge.
    harness.window().move(first->x + 5, first->y + 5);
    frame();
    // This release ends the press that opened the menu. If it counted as a click on the item under
    // it, a quick press and drag would choose by accident.
    harness.window().release();
    frame(2);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(popup->visible, 1);
    // Now press and release both fall on the item, and its value 0 arrives exactly once.
    click(first->x + 5, first->y + 5);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], 0);
    frame();
    EXPECT_EQ(popup->visible, 0);
}

TEST_F(Menus, EscapeAndAReleaseOutsideCloseThePopup) {
    WM_MENU* menu = menu_at(100, 100, 3);
    frame();
    click(110, 110);
    ASSERT_EQ(menu->get_popup()->visible, 1);
    // Escape arrives first as a tap and then as a key held across one frame. Neither may leave the
    // pop-up open or open it again.
    harness.window().tap_key(VK_ESCAPE);
    harness.window().key_down(VK_ESCAPE);
    frame();
    harness.window().key_up(VK_ESCAPE);
    // The slide needs 100 ms of clock time at 10 ms for each automatic step, so twenty frames are
    // run before the pop-up has to be hidden.
    frame(20);
    EXPECT_EQ(menu->get_popup()->visible, 0);

    click(110, 110);
    ASSERT_EQ(menu->get_popup()->visible, 1);
    // This point lies away from both the button and the pop-up. The empty list checked at the end
    // covers both ways of closing.
    click(800, 600);
    frame(20);
    EXPECT_EQ(menu->get_popup()->visible, 0);
    EXPECT_TRUE(chosen.empty());
}

// Eighty rows of a 12-high font need at least 960 lines and the screen has 768, so part of the
// list stays hidden. An arrow takes over the grid cell of the first or last visible row and the
// item of that row gives way to it.
TEST_F(Menus, APopupTallerThanTheScreenScrollsWithArrowsWhereRowsRemain) {
    WM_MENU* menu = menu_at(100, 10, 80);
    WM_FLOATING_MENU* popup = menu->get_popup();
    EXPECT_LE(popup->height, 767);
    EXPECT_EQ(popup->get_scroll_up_button(), nullptr);  // at the top: no "^"
    ASSERT_NE(popup->get_scroll_down_button(), nullptr);
    EXPECT_STREQ(popup->get_scroll_down_button()->get_text(), "v");
    EXPECT_EQ(popup->get_grid()->get_cell(popup->last_visible_row, 0), popup->get_scroll_down_button());
    // Only first_visible_row is stepped here, and fit_to_items works out last_visible_row from it.
    // Both have to run in each round: without the fit the condition would never change and the
    // loop would not end.
    while (popup->last_visible_row < popup->get_row_count() - 1)
        popup->fit_to_items(), ++popup->first_visible_row;
    // The loop ends with a step that has not been fitted yet, so the rows are laid out once more
    // before the arrows are checked.
    popup->fit_to_items();
    ASSERT_NE(popup->get_scroll_up_button(), nullptr);
    EXPECT_STREQ(popup->get_scroll_up_button()->get_text(), "^");
    EXPECT_EQ(popup->get_grid()->get_cell(popup->first_visible_row, 0), popup->get_scroll_up_button());
    EXPECT_NE(popup->get_grid()->get_cell(popup->last_visible_row, 0), popup->get_scroll_down_button());
}

TEST_F(Menus, PageKeysMoveTheFocusByTheShownRowsAndHomeAndEndToTheEnds) {
    WM_MENU* menu = menu_at(100, 10, 80);
    frame();
    click(110, 20);
    WM_FLOATING_MENU* popup = menu->get_popup();
    ASSERT_NE(popup->visible, 0);
    harness.window().move(900, 700);  // off the pop-up and its scroll arrows
    harness.window().end_frame();
    frame();
    // One frame for each key, so that a key is handled before the next one arrives.
    auto key = [&](int32_t code) {
        harness.window().tap_key(code);
        frame();
    };
    // Gives the row that has the focus, or -1. Without the null test, a row without an item would
    // match when nothing has the focus.
    auto focused = [&]() {
        for (int32_t r = 0; r < popup->get_row_count(); ++r)
            if (popup->get_item(r) == wm_focus_object && wm_focus_object != nullptr) return r;
        return -1;
    };
    key(VK_DOWN);  // the first key turns keyboard mode on and focuses the first shown row
    ASSERT_EQ(focused(), 0);
    // Both ends are visible rows, so this is one less than the number of rows shown. With rows 0
    // to 40 on screen, page is 40.
    const int32_t page = popup->last_visible_row - popup->first_visible_row;
    ASSERT_GT(page, 2);
    key(VK_NEXT);
    // The down arrow covers row page, which makes page - 1 the last row that can take the focus.
    // With page 40 that is row 39.
    EXPECT_EQ(focused(), page - 1);
    key(VK_NEXT);
    const int32_t second = focused();
    // The second Page Down moves by another page - 1 rows: 39 + 39 = 78 for page 40. For page 41
    // the sum would be 80, so it stops at the last row, 79.
    EXPECT_EQ(second, std::min(79, 2 * page - 2));
    EXPECT_LE(second, popup->last_visible_row);  // scrolled so the row shows
    EXPECT_GT(popup->first_visible_row, 0);
    key(VK_END);
    EXPECT_EQ(focused(), 79);
    EXPECT_EQ(popup->last_visible_row, 79);
    // At the end of the list the down arrow is gone and the up arrow covers the first visible row,
    // so this distance is measured anew. With shown 40, Page Up focuses row 39 and scrolls to
    // first row 38, where the arrow now sits.
    const int32_t shown = popup->last_visible_row - popup->first_visible_row;
    key(VK_PRIOR);
    EXPECT_EQ(focused(), 79 - shown);  // the row the up arrow took, shown again below the arrow
    EXPECT_EQ(popup->first_visible_row, 79 - shown - 1);
    key(VK_HOME);
    EXPECT_EQ(focused(), 0);
    EXPECT_EQ(popup->first_visible_row, 0);
}

// The "o" comes 100 ms after the "b" and extends it to "bo", which picks "Bobcats"; no item starts
// with "o" alone. The "c" comes after 500 ms, past the limit, and starts a new search, as "boc"
// would match nothing. Typed lower-case letters find capitalised names. The items share the value
// 0, so the focused object is compared and not a value.
TEST_F(Menus, TypeAheadWithin400MsJumpsToTheMatchingItem) {
    auto* menu = new WM_MENU(100, 100, 199, 119, style, "Teams", WM_PLACE_BELOW, style, &style, nullptr,
                             nullptr, nullptr, nullptr, nullptr);
    for (const char* name : {"Anchors", "Bears", "Bobcats", "Comets"})
        menu->add_item(name, 0, choose, 0, false);
    wm_area(WM_AREA_MAIN)->add_child(menu);
    frame();
    click(110, 110);
    WM_FLOATING_MENU* popup = menu->get_popup();
    harness.window().type_text("b");
    frame();
    EXPECT_EQ(wm_focus_object, popup->get_item(1));
    harness.clock().advance(100);
    harness.window().type_text("o");
    frame();
    EXPECT_EQ(wm_focus_object, popup->get_item(2));
    harness.clock().advance(500);
    harness.window().type_text("c");
    frame();
    EXPECT_EQ(wm_focus_object, popup->get_item(3));
}

TEST_F(Menus, AListBoxCountsSeparatorRowsAndReportsAWheelChangeOnce) {
    auto* box = new WM_LIST_BOX(style, style, style, nullptr, 100, 100, 249, 119, count_change, 0, 0);
    box->add_item("First", 10, false);
    box->add_item("Second", 20, false);
    // The last argument puts a separator before the item, giving the rows First 0, Second 1,
    // separator 2 and Third 3.
    box->add_item("Third", 30, true);
    wm_area(WM_AREA_MAIN)->add_child(box);
    box->select_value(30, true);
    EXPECT_EQ(box->get_selected_index(), 3);  // the separator counts as row 2
    EXPECT_STREQ(box->get_text(), "Third");
    frame();
    EXPECT_EQ(changes, 0);  // a quiet choice is not reported

    // The pointer has to be over the box, which spans 100 to 249 by 100 to 119, for the wheel to
    // reach it.
    harness.window().move(120, 110);
    frame();
    // Two notches lead from row 3 to row 1, so the separator row uses up one of them. Both notches
    // together make one report.
    harness.window().wheel(WHEEL_NOTCH * 2);
    frame(3);
    EXPECT_EQ(box->get_selected_index(), 1);
    EXPECT_EQ(changes, 1);
}

}  // namespace
