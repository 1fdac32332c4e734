// The colour picker: a colour set reads back the same and shows its hue, saturation and level; typed
// channels are held within 0 and 255; typed HSL values come back as those of the 8-bit colour; a swatch
// makes the colour opaque.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../pages/world_page_fixture.h"
#include "dialogs/select_colour_dialog.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_system.h"
#include "wm_text_edit.h"

namespace {

class SelectColourTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        open_frame();
        picker = new SELECT_COLOUR(BUTTON_CHOICE{"Help", 1, 0, BUTTON_HELP}, BUTTON_CHOICE{"OK", 2, 0, BUTTON_POSITIVE},
                                   BUTTON_CHOICE{"Cancel", 3, 0, BUTTON_NEGATIVE},
                                   [](WM_SCREEN_OBJECT*, intptr_t code, intptr_t) { return code == 2 ? 4 : 0; });
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(picker, false);
        picker->show();
        frame(2);
    }
    void TearDown() override { stop_program(); }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const WM_TEXT_EDIT* field : picker->fields) out.emplace_back(field->get_text());
        return out;
    }
    void type(int32_t index, const char* text, int32_t code) {
        picker->fields[index]->set_text(text);
        picker->handle_code(code);
    }
    SELECT_COLOUR* picker = nullptr;
};

TEST_F(SelectColourTest, AColourReadsBackTheSameAndShowsItsHueSaturationAndLevel) {
    EXPECT_STREQ(picker->get_title_label()->get_text(), "Select color...");
    picker->set_colour(0xFF336699u);
    EXPECT_EQ(picker->get_colour(), 0xFF336699u);
    EXPECT_EQ(texts(), (std::vector<std::string>{"51", "102", "153", "148", "127", "102"}));
    picker->set_colour(0xFFFFFF00u);
    EXPECT_DOUBLE_EQ(picker->hue, 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(picker->saturation, 1.0);
    EXPECT_DOUBLE_EQ(picker->level, 0.5);
    EXPECT_EQ(texts(), (std::vector<std::string>{"255", "255", "0", "42", "255", "127"}));
    EXPECT_EQ(picker->preview->image.get_pixels()[0], 0xFFFFFF00u);
}

TEST_F(SelectColourTest, TypedValuesAreHeldWithinTheirRange) {
    const struct {
        int32_t field;
        const char* typed;
        int32_t code;
        const char* shown;
    } cases[] = {
        {0, "300", SELECT_COLOUR::CODE_RED, "255"},
        {0, "-4", SELECT_COLOUR::CODE_RED, "0"},
        {1, "", SELECT_COLOUR::CODE_GREEN, "0"},
        {2, "999", SELECT_COLOUR::CODE_BLUE, "255"},
        // A field holds three characters: a fourth is never taken.
        {2, "1234", SELECT_COLOUR::CODE_BLUE, "123"},
    };
    for (const auto& c : cases) {
        type(c.field, c.typed, c.code);
        EXPECT_EQ(texts()[static_cast<size_t>(c.field)], c.shown) << c.typed;
    }
    // A full turn of hue at full saturation and half level is pure red, shown as hue 0.
    picker->set_colour(0xFF00FF00u);
    type(3, "255", SELECT_COLOUR::CODE_HUE);
    EXPECT_EQ(picker->get_colour(), 0xFFFF0000u);
    EXPECT_EQ(texts()[3], "0");
}

TEST_F(SelectColourTest, ASwatchMakesTheColourOpaque) {
    picker->set_colour(0x80FF0000u);
    EXPECT_EQ(picker->preview->image.get_pixels()[0] & 0xFF000000u, 0xFF000000u);
    picker->handle_code(SELECT_COLOUR::CODE_SWATCH + 13);
    EXPECT_EQ(picker->get_colour(), 0xFF0000FFu);
    // Grey has no hue or saturation.
    picker->handle_code(SELECT_COLOUR::CODE_SWATCH + 1);
    EXPECT_EQ(picker->hue, 0.0);
    EXPECT_EQ(picker->saturation, 0.0);
}

}  // namespace
