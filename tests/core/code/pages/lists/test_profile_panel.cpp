// Tests of the profile grid and the panel slider: the rows and their styles, the picture that shrinks
// to the lines and indents the labels beside it, and the slider that clamps its owner's value.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app_framework.h"
#include "lists_test_fixture.h"
#include "pages/lists/profile_panel.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_parameter.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "zirk/image.h"

namespace {

using lists_test::LISTS_TEST;

class ProfilePanelTest : public LISTS_TEST {
protected:
    // The label of a line (the child of the value in the row's cell).
    static WM_SCRIPT* label_of(WEXO_PROFILE_PANEL_GRID& panel, int32_t row) {
        WM_SCREEN_OBJECT* value = panel.grid->get_cell(row, 0);
        if (value == nullptr || value->get_children().empty()) return nullptr;
        return dynamic_cast<WM_SCRIPT*>(value->get_children().front());
    }
    static void make_picture(IMAGE& image, int32_t width, int32_t height) {
        image.set_size(width, height);
        image.clear(0xFF80A0C0u, true);
    }
};

TEST_F(ProfilePanelTest, RowsTakeTheirStylesAndRowZeroIsTheTitle) {
    WEXO_PROFILE_PANEL_GRID panel(10, 10, 309, 10 + 8 * 18 + 3, 8, "Profile");
    EXPECT_EQ(panel.set_text_row("x", 0, "Label", 0), nullptr);
    EXPECT_STREQ(static_cast<WM_SCRIPT*>(panel.grid->get_cell(0, 0))->get_text(), "Profile");
    panel.set_title_row(0, "Other");
    EXPECT_STREQ(static_cast<WM_SCRIPT*>(panel.grid->get_cell(0, 0))->get_text(), "Other");
    const struct {
        uint32_t flags;
        const WM_STYLE_SET* value_style;
        const WM_STYLE_SET* label_style;
    } cases[] = {
        {0, &ss_panel_profile_entry, &ss_panel_profile_label},
        {PROFILE_ROW_VERY_HIGH | PROFILE_ROW_LOW, &ss_panel_profile_entry_very_high_value, &ss_panel_profile_label},
        {PROFILE_ROW_LOW | PROFILE_ROW_NEGATIVE_CASH, &ss_panel_profile_entry_low_value, &ss_panel_profile_label},
        {PROFILE_ROW_NEGATIVE_CASH | PROFILE_ROW_GREYED_LABEL, &ss_panel_profile_entry_negative_cash,
         &ss_panel_profile_label_greyed_out},
    };
    int32_t row = 1;
    for (const auto& c : cases) {
        WM_SCRIPT* value = panel.set_text_row("42", row, "Age", c.flags);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(panel.grid->get_cell(row, 0), value);
        EXPECT_TRUE(has_style(*value, *c.value_style)) << c.flags;
        WM_SCRIPT* label = label_of(panel, row);
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->get_text(), "Age");
        EXPECT_EQ(label->width, value->width);
        EXPECT_TRUE(has_style(*label, *c.label_style)) << c.flags;
        ++row;
    }
    // A button line sends its link code and value to the global handler.
    WM_BUTTON* button = panel.set_button_row(row, "Team", "Avon Owls", GLOBAL_OPEN_TEAM, 7);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->get_text(), "Avon Owls");
    EXPECT_EQ(button->user_data, GLOBAL_OPEN_TEAM);
    EXPECT_EQ(button->value, 7);
    EXPECT_EQ(button->callback, &global_handle_callback);
    // Setting a row again replaces its line.
    WM_SCRIPT* again = panel.set_text_row("43", 1, "Age", 0);
    EXPECT_EQ(panel.grid->get_cell(1, 0), again);
}

TEST_F(ProfilePanelTest, APictureShrinksToTheLinesAndIndentsTheLabelsBesideIt) {
    const int32_t border = sc_profile_panel_picture_image_border_size;
    WEXO_PROFILE_PANEL_GRID panel(0, 0, 299, 8 * 18 + 3, 8, "Profile");
    panel.set_text_row("early", 1, "Set before", 0);
    IMAGE tall;
    make_picture(tall, 100, 400);
    panel.set_picture(tall);
    ASSERT_NE(panel.picture, nullptr);
    int32_t x1 = 0, top = 0, x2 = 0, y2 = 0, lx1 = 0, ly1 = 0, lx2 = 0, bottom = 0;
    panel.grid->get_cell_position(0, 1, x1, top, x2, y2);
    panel.grid->get_cell_position(0, 7, lx1, ly1, lx2, bottom);
    const int32_t space = bottom - 2 * border - top + 1;
    EXPECT_EQ(panel.picture->height, space);
    EXPECT_NEAR(panel.picture->width, 100.0 * space / 400, 1.0);
    EXPECT_EQ(panel.picture->x, x1 + border);
    EXPECT_EQ(panel.picture->y, top + border);
    EXPECT_EQ(panel.picture->image.row(0)[0], 0xFF000000u);  // the black frame
    // The line set before the picture was indented by it, one set after it too.
    const int32_t indent = panel.picture->width + 2 * border;
    const int16_t normal = label_of(panel, 1)->gap_left - indent;
    panel.set_text_row("late", 3, "Set after", 0);
    EXPECT_EQ(label_of(panel, 3)->gap_left, normal + indent);
    // A small picture keeps its size; lines below it are not indented.
    IMAGE small;
    make_picture(small, 20, 20);
    panel.set_picture(small);
    EXPECT_EQ(panel.picture->width, 20);
    EXPECT_EQ(panel.picture->height, 20);
    panel.set_text_row("low", 7, "Below", 0);
    EXPECT_EQ(label_of(panel, 7)->gap_left, normal);
    EXPECT_EQ(label_of(panel, 1)->gap_left, normal + 20 + 2 * border);
    EXPECT_EQ(label_of(panel, 3)->gap_left, normal);
}

TEST_F(ProfilePanelTest, NoRoomBesideTheLinesShowsNoPicture) {
    WEXO_PROFILE_PANEL_GRID title_only(0, 0, 299, 30, 1, "Only a title");
    IMAGE image;
    make_picture(image, 40, 40);
    title_only.set_picture(image);
    EXPECT_EQ(title_only.picture, nullptr);
    WEXO_PROFILE_PANEL_GRID no_rows(0, 0, 299, 30, 0, "No rows");
    EXPECT_EQ(no_rows.row_count, 1);
    no_rows.set_picture(image);
    EXPECT_EQ(no_rows.picture, nullptr);
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(ProfilePanelTest, TheSliderClampsItsValueAndWritesItBack) {
    int32_t owner = 250;
    auto* slider = new PANEL_SLIDER(&owner, 0, 100, 1);
    wm_area(WM_AREA_MAIN)->add_child(slider);
    ASSERT_NE(slider->scroll_bar, nullptr);
    EXPECT_EQ(slider->value->to_int(), 100);
    EXPECT_EQ(owner, 250);  // written only at a change
    EXPECT_EQ(slider->scroll_bar->width, 251);
    EXPECT_EQ(slider->scroll_bar->accepts_focus, 1);
    PANEL_SLIDER::handle_callback(slider->scroll_bar, reinterpret_cast<intptr_t>(slider), 0);
    EXPECT_EQ(owner, 100);
    slider->value->set_from_int(PARAMETER::CURRENT, 37);
    PANEL_SLIDER::handle_callback(slider->scroll_bar, reinterpret_cast<intptr_t>(slider), 0);
    EXPECT_EQ(owner, 37);
    // A resize to the same size keeps the bar; another size makes a new one of that size.
    WM_SCROLLBAR* bar = slider->scroll_bar;
    slider->resize(251, 20);
    EXPECT_EQ(slider->scroll_bar, bar);
    slider->resize(120, 16);
    EXPECT_EQ(slider->scroll_bar->width, 120);
    EXPECT_EQ(slider->scroll_bar->height, 16);
    PANEL_SLIDER::handle_callback(nullptr, reinterpret_cast<intptr_t>(slider), 0);
    EXPECT_EQ(ui.errors, (std::vector<std::string>{"PANEL_SLIDER::handle_callback - invalid object"}));
    frame(2);
}

}  // namespace
