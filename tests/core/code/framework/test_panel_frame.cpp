// Tests of the panel frame: tab rows and selection, the tab title, remembered sub tabs, title and bottom
// objects, negative ids, long captions, and framed grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/panel_frame.h"
#include "ui_test_fixture.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"

namespace {

using ui_test::UI_TEST;

// The callback has no test object to write to, so its calls are counted here. The count outlives a
// test, so SetUp puts it back to 0.
int32_t frame_calls = 0;
int32_t count_frame(WM_SCREEN_OBJECT*, intptr_t, intptr_t) {
    ++frame_calls;
    return 0;
}

// One tab as the tests write it. A sub tab belongs to the nearest main tab above it, so the order
// of the rows matters, and a main tab may share its id with one of its sub tabs.
struct TAB_ROW {
    const char* caption;
    bool sub;
    int32_t id;
};

// The frame gets a pointer into the returned vector and writes ids back through it, even on a
// later click. Keep the vector in a named variable that outlives the frame, and do not resize it
// meanwhile.
std::vector<PANEL_FRAME_TAB> make_tabs(const std::vector<TAB_ROW>& rows) {
    std::vector<PANEL_FRAME_TAB> tabs(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) init_panel_frame_tab(tabs[i], rows[i].caption, rows[i].sub, rows[i].id);
    return tabs;
}

// The skin is shared by the whole program, so it is emptied before and after each test. The gaps
// and spacings set here are the numbers that the layout expectations below are worked out from.
class PanelFrameTest : public UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        skin_holder().skin->reset();
        // A title bar with a right gap of 4 and object spacing of 2; a bottom holder with spacing 3.
        WM_STYLE_SET* title = skin_holder().skin->add_style_set();
        title->set_name("PANEL_FRAME_TITLE");
        title->border_right_gap = 4;
        title->x_spacing = 2;
        WM_STYLE_SET* holder = skin_holder().skin->add_style_set();
        holder->set_name("PANEL_FRAME_BOTTOM_LAST_HOLDER");
        holder->border_left_gap = 5;
        holder->border_right_gap = 6;
        holder->x_spacing = 3;
        // Sorting comes after both sets are added and named. A test that adds a further set has to
        // sort again before it builds a frame.
        skin_holder().skin->sort_lists();
        frame_calls = 0;
    }
    void TearDown() override {
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    // The selection is a tab id, not an index, and -1 selects nothing. An empty list is passed as
    // a null pointer with a count of 0. The caller owns the frame and deletes it, while its tab
    // vector is still alive.
    PANEL_FRAME* frame_of(std::vector<PANEL_FRAME_TAB>& tabs, int32_t selected, uint8_t options = 0,
                          const char* title = nullptr) {
        return new PANEL_FRAME(skin_holder(), 10, 10, 609, 409, title, tabs.empty() ? nullptr : tabs.data(),
                               static_cast<int32_t>(tabs.size()), selected, options, nullptr, count_frame, 0);
    }
    // Keeps the order of the frame's buttons: the main tabs first, then the sub tabs of the
    // selected main tab.
    static std::vector<std::string> captions(const PANEL_FRAME& frame) {
        std::vector<std::string> out;
        for (WM_BUTTON* button : frame.tab_buttons) out.emplace_back(button->get_text());
        return out;
    }
};

// A single tab gets no button, and its caption becomes the shown title. With several tabs the
// title label stays empty and the caption path goes to the separate tab title. With id 6 the main
// tab "Stats" and its sub tab "Batting" both match, which gives "Stats - Batting".
TEST_F(PanelFrameTest, TabRowsSelectionAndTitles) {
    struct CASE {
        const char* name;
        std::vector<TAB_ROW> tabs;
        int32_t selected;
        const char* title;
        std::vector<std::string> buttons;
        std::string tab_title;
        std::string shown_title;
        bool menu;
    };
    const std::vector<CASE> cases = {
        {"no tabs", {}, 0, "Roster", {}, "", "Roster", false},
        {"one record", {{"Only", false, 1}}, 1, nullptr, {}, "", "Only", true},
        {"main and sub both id 6",
         {{"Stats", false, 6}, {"Batting", true, 6}, {"Pitching", true, 7}, {"Info", false, 8}},
         6, nullptr, {"Stats", "Info", "Batting", "Pitching"}, "Stats - Batting", "", true},
        {"nothing selected", {{"A", false, 1}, {"B", false, 2}}, -1, nullptr, {"A", "B"}, "", "", true},
    };
    for (const CASE& c : cases) {
        // The vector is declared before the frame and lives until the end of the pass, after the
        // frame is deleted.
        std::vector<PANEL_FRAME_TAB> tabs = make_tabs(c.tabs);
        PANEL_FRAME* frame = frame_of(tabs, c.selected, 0, c.title);
        EXPECT_EQ(captions(*frame), c.buttons) << c.name;
        EXPECT_EQ(frame->tab_title, c.tab_title) << c.name;
        EXPECT_STREQ(frame->title_label->get_text(), c.shown_title.c_str()) << c.name;
        // One tab is enough for the menu, although it is too few for a row of buttons.
        EXPECT_EQ(frame->tab_menu != nullptr, c.menu) << c.name;
        delete frame;
    }
}

TEST_F(PanelFrameTest, MainTabsTakeTheirFirstSubTabsIdsAndNegativeIdsDisable) {
    std::vector<PANEL_FRAME_TAB> tabs =
        make_tabs({{"Team", false, 1}, {"Roster", true, 2}, {"Depth", true, 3}, {"Locked", false, -5}, {"Open", false, 9}});
    PANEL_FRAME* frame = frame_of(tabs, 1);
    // Building the frame changes the caller's record: "Team" had id 1 and now has the 2 of
    // "Roster", its first sub tab.
    EXPECT_EQ(tabs[0].id, 2);
    // The old id of the main tab no longer matches: nothing is selected.
    EXPECT_EQ(frame->tab_title, "");
    // With nothing selected there is no sub tab row, so the buttons are Team, Locked and Open.
    // Index 1 is therefore the tab with id -5.
    ASSERT_EQ(frame->tab_buttons.size(), 3u);
    EXPECT_EQ(frame->tab_buttons[1]->enabled, 0);
    EXPECT_EQ(frame->tab_buttons[2]->enabled, 1);
    ASSERT_NE(frame->tab_menu, nullptr);
    // Roster, Depth, Locked and Open, with a separator before the second and third main tab.
    EXPECT_EQ(frame->tab_menu->get_row_count(), 6);
    delete frame;
}

// The frame starts on id 4, which is both "League" and its sub tab "Home". The buttons are then
// League, Home and News, so index 2 is "News".
TEST_F(PanelFrameTest, ClicksSelectOnceAndRememberSubTabs) {
    std::vector<PANEL_FRAME_TAB> tabs = make_tabs({{"League", false, 4}, {"Home", true, 4}, {"News", true, 9}});
    PANEL_FRAME* frame = frame_of(tabs, 4, PANEL_FRAME_REMEMBER_SUB_TAB);
    ASSERT_EQ(frame->tab_buttons.size(), 3u);
    WM_BUTTON* news = frame->tab_buttons[2];
    // The handler is called directly: the frame travels as an integer in the second argument and
    // the id of the clicked tab in the third.
    PANEL_FRAME::on_tab_click(news, reinterpret_cast<intptr_t>(frame), 9);
    EXPECT_EQ(frame_calls, 1);
    EXPECT_EQ(frame->selected_id, 9);
    // This is the remembering: the main tab now carries the id of the sub tab last chosen, 9 in
    // place of 4, so choosing the main tab again would lead to "News".
    EXPECT_EQ(tabs[0].id, 9);
    EXPECT_EQ(tabs[0].second_id, -1);
    // The tab is already selected, so the click must not reach the callback again and the count
    // stays at 1.
    PANEL_FRAME::on_tab_click(news, reinterpret_cast<intptr_t>(frame), 9);
    EXPECT_EQ(frame_calls, 1);
    delete frame;
}

// The sub tabs of the selected main tab stand on the title bar over its label: drawn after it, so they show
// and take the clicks (they were under it, reachable only through the tab menu).
TEST_F(PanelFrameTest, SubTabsStandOverTheTitleBar) {
    std::vector<PANEL_FRAME_TAB> tabs =
        make_tabs({{"Player", false, 1}, {"Profile", true, 1}, {"Contract & Status", true, 2}, {"Stats", false, 3}});
    PANEL_FRAME* frame = frame_of(tabs, 1);
    ASSERT_EQ(frame->tab_buttons.size(), 4u);
    const std::vector<WM_SCREEN_OBJECT*>& children = frame->background->get_children();
    // Gives the position among the children, where a later child is drawn over an earlier one. An
    // object that is not found gives the number of children, which the check on the title label
    // below rules out.
    const auto at = [&](const WM_SCREEN_OBJECT* object) {
        return std::find(children.begin(), children.end(), object) - children.begin();
    };
    const auto title = at(frame->title_label);
    ASSERT_LT(static_cast<size_t>(title), children.size());
    // Buttons 0 and 1 are the main tabs "Player" and "Stats"; the sub tabs start at 2.
    for (size_t i = 2; i < frame->tab_buttons.size(); ++i) {
        const WM_BUTTON* sub = frame->tab_buttons[i];
        EXPECT_GT(at(sub), title) << sub->get_text();
        EXPECT_GE(sub->y, frame->title_label->y) << sub->get_text();
        EXPECT_LE(sub->y + sub->height, frame->title_label->y + frame->title_label->height) << sub->get_text();
    }
    delete frame;
}

// The title takes the sub-tab look when the selected main tab has sub tabs, and, with no tab selected, when
// the last main tab has them (no sub tab row is built then).
TEST_F(PanelFrameTest, TheTitleLooksAsTheSubTabsOfItsMainTabAsk) {
    WM_STYLE_SET* subs = skin_holder().skin->add_style_set();
    subs->set_name("PANEL_FRAME_TITLE_SUBS");
    // The plain title set is given no top gap, so a gap of 9 on the label shows that this set was
    // used.
    subs->border_top_gap = 9;
    skin_holder().skin->sort_lists();
    const std::vector<TAB_ROW> last_has_subs = {{"A", false, 1}, {"B", false, 3}, {"b1", true, 3}, {"b2", true, 4}};
    const std::vector<TAB_ROW> last_has_none = {{"A", false, 1}, {"a1", true, 1}, {"B", false, 3}};
    const struct {
        const char* name;
        const std::vector<TAB_ROW>& rows;
        int32_t selected;
        bool subs_look;
        size_t buttons;
    } cases[] = {
        {"nothing selected, last main with subs", last_has_subs, -1, true, 2},
        {"nothing selected, last main without", last_has_none, -1, false, 2},
        {"selected main with subs", last_has_none, 1, true, 3},
        {"selected main without", last_has_none, 3, false, 2},
        {"selected sub", last_has_subs, 4, true, 4},
    };
    // The tabs are made anew for each case because a frame may change the ids in them. The button
    // count is the two main tabs plus the sub tabs of the selected one: 2 + 2 for the selected sub
    // tab with id 4.
    for (const auto& c : cases) {
        std::vector<PANEL_FRAME_TAB> tabs = make_tabs(c.rows);
        PANEL_FRAME* frame = frame_of(tabs, c.selected);
        EXPECT_EQ(frame->title_label->gap_top == 9, c.subs_look) << c.name;
        EXPECT_EQ(frame->tab_buttons.size(), c.buttons) << c.name;
        delete frame;
    }
}

TEST_F(PanelFrameTest, TitleAndBottomObjectsStandFromTheRight) {
    std::vector<PANEL_FRAME_TAB> none;
    PANEL_FRAME* frame = frame_of(none, 0, PANEL_FRAME_BOTTOM_HOLDERS, "Title");
    const int32_t right = frame->title_label->x + frame->title_label->width;
    const int32_t widths[] = {20, 30, 40};
    // Distances from the title's right edge to each object's right edge. The first is the border
    // gap of 4; each next one adds the width before it and the spacing of 2: 4 + 20 + 2 = 26, then
    // 26 + 30 + 2 = 58.
    const int32_t expected_gaps[] = {4, 26, 58};
    std::vector<WM_SCRIPT*> objects;
    for (int32_t w : widths) {
        // The corner coordinates are inclusive, so a right coordinate of w - 1 gives a width of w.
        auto* object = new WM_SCRIPT("", 0, 0, w - 1, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        frame->add_title_object(object);
        objects.push_back(object);
    }
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(right - (objects[i]->x + objects[i]->width), expected_gaps[i]) << i;

    // Measured before any bottom object is added, since adding one resizes both holders.
    const int32_t mid_width = frame->bottom_mid->width;
    const int32_t last_right = frame->bottom_last->x + frame->bottom_last->width;
    auto* a = new WM_SCRIPT("", 0, 0, 49, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    auto* b = new WM_SCRIPT("", 0, 0, 69, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    const int32_t before = frame->bottom_last->width;
    frame->add_bottom_object(a);
    frame->add_bottom_object(b);
    // Left gap, first object, spacing, second object and right gap make 134. The holder's right
    // edge stays put, so it grows to the left and the middle holder gives up the same width.
    EXPECT_EQ(frame->bottom_last->width, 5 + 50 + 3 + 70 + 6);
    EXPECT_EQ(frame->bottom_last->x + frame->bottom_last->width, last_right);
    EXPECT_EQ(frame->bottom_mid->width, mid_width - (frame->bottom_last->width - before));
    EXPECT_EQ(a->x, frame->bottom_last->x + 5);
    EXPECT_EQ(b->x, a->x + 50 + 3);
    delete frame;

    // Without bottom holders no bottom object is taken, and the centre holder reaches over the bottom row.
    PANEL_FRAME* plain = frame_of(none, 0, 0, "Plain");
    auto* ignored = new WM_SCRIPT("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    plain->add_bottom_object(ignored);
    EXPECT_TRUE(plain->bottom_objects.empty());
    // The frame did not take the object, so the test still owns it, unlike the objects that were
    // added above.
    delete ignored;
    EXPECT_GT(plain->centre_holder->y + plain->centre_holder->height, plain->bottom_last->y);
    delete plain;
}

// A centred title whose end the title objects would cover stands at the strip's left end, and goes back to the
// middle once a shorter title leaves the room.
TEST_F(PanelFrameTest, ATitleTheTitleObjectsWouldCoverStandsAtTheLeft) {
    std::vector<PANEL_FRAME_TAB> none;
    PANEL_FRAME* frame = frame_of(none, 0, 0, "T");
    // Centring has no flag among these two: it shows as neither the left nor the right flag being
    // set.
    const uint32_t skin_alignment = frame->title_label->label_flags & (WM_LABEL_LEFT | WM_LABEL_RIGHT);
    ASSERT_EQ(skin_alignment, 0u) << "the test skin centres its titles";
    // The object is 280 wide. The one-letter title still ends before it and stays centred, so only
    // the longer text may change the alignment.
    frame->add_title_object(new WM_SCRIPT("", 0, 0, 279, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0));
    EXPECT_EQ(frame->title_label->label_flags & (WM_LABEL_LEFT | WM_LABEL_RIGHT), 0u);
    frame->set_title_text("A title as long as the strip's free half and more, up to the objects");
    EXPECT_EQ(frame->title_label->label_flags & (WM_LABEL_LEFT | WM_LABEL_RIGHT), static_cast<uint32_t>(WM_LABEL_LEFT));
    frame->set_title_text("T");
    EXPECT_EQ(frame->title_label->label_flags & (WM_LABEL_LEFT | WM_LABEL_RIGHT), 0u);
    delete frame;
}

// The full title would be 200 + 3 + 200 = 403 characters. The first 203, the main caption and the
// separator, must survive, so the cut falls inside the sub tab's caption.
TEST_F(PanelFrameTest, LongCaptionsAreCutToTheTitleLimit) {
    const std::string long_main(200, 'm');
    const std::string long_sub(200, 's');
    std::vector<PANEL_FRAME_TAB> tabs(3);
    init_panel_frame_tab(tabs[0], long_main.c_str(), false, 1);
    init_panel_frame_tab(tabs[1], long_sub.c_str(), true, 1);
    init_panel_frame_tab(tabs[2], "Other", false, 2);
    PANEL_FRAME* frame = frame_of(tabs, 1);
    EXPECT_EQ(frame->tab_title.size(), PANEL_FRAME_TEXT_LIMIT);
    EXPECT_EQ(frame->tab_title.substr(0, 203), long_main + " - ");
    delete frame;
}

// The frame's corners are (100, 100) and (299, 199), both inclusive. The grid is inset by 3 at the
// left and right, 1 at the top and 2 at the bottom, which leaves 194 by 97.
TEST_F(PanelFrameTest, FramedGridsStandInsideTheirFrame) {
    WM_SCREEN_AREA& area = *wm_area(WM_AREA_MAIN);
    const size_t children = area.get_children().size();
    WM_GRID* grid = add_framed_grid(&area, 100, 100, 299, 199, 20, 2, nullptr, get_style_set("GRID_ENTRY"),
                                    get_style_set("TABLE_SCROLLBAR"));
    ASSERT_NE(grid, nullptr);
    // The area gains a single child for the frame and grid together.
    EXPECT_EQ(area.get_children().size(), children + 1);
    EXPECT_EQ(grid->x, 103);
    EXPECT_EQ(grid->y, 101);
    EXPECT_EQ(grid->width, 299 - 3 - 103 + 1);
    EXPECT_EQ(grid->height, 199 - 2 - 101 + 1);
    delete grid;
}

}  // namespace
