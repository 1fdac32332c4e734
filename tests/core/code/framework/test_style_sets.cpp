// Tests of the program's global style sets and layout numbers filled from the skin.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "creation/team_colours.h"
#include "framework/wexo_style_sets.h"
#include "framework/window_ui_services.h"
#include "mytools/ui_services.h"
#include "wm_image_set.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"

namespace {

// True when the style holds the defaults of a newly made style set.
bool has_defaults(const WM_STYLE_SET& style) {
    const WM_STYLE_SET fresh;
    return style.fg_colour == fresh.fg_colour && style.bg_colour == fresh.bg_colour &&
           style.drawing_flags == fresh.drawing_flags && style.font_y_sz == fresh.font_y_sz &&
           style.border_left_gap == fresh.border_left_gap && style.get_name() == nullptr &&
           style.get_skin_image(0) == nullptr;
}

class StyleSetTest : public testing::Test {
protected:
    void SetUp() override {
        skin_holder().skin->reset();
        skin_holder().loaded = 0;
        // Every named style of the program, each with its own look, and a picture in one.
        for (int32_t i = 0; i < WEXO_STYLE_SET_COUNT; ++i) {
            const char* name = wexo_style_entries()[i].name;
            if (std::strcmp(name, "PANEL_BUTTON") == 0) continue;
            WM_STYLE_SET* style = skin_holder().skin->add_style_set();
            style->set_name(name);
            style->fg_colour = 0xFF000000u + static_cast<uint32_t>(i + 1);
            style->font_y_sz = 17;
            if (std::strcmp(name, "DIALOG_BACKGROUND") == 0) style->skin_images[0] = new WM_IMAGE_SET();
        }
        // A style of the position that takes nothing from the skin, whatever it is called.
        for (const char* extra : {"ATTRIBUTE_CHECK_BOX", "CHECK_BOX"}) {
            WM_STYLE_SET* style = skin_holder().skin->add_style_set();
            style->set_name(extra);
            style->fg_colour = 0xFF123456u;
        }
        WM_PTM_CONSTANT_INFO* constant = skin_holder().skin->add_constant();
        constant->name.set("UPPER_AREA_MENU_BAR_HEIGHT");
        constant->value.set_from_int(PARAMETER::CURRENT, 31);
        skin_holder().skin->sort_lists();
        skin_holder().loaded = 1;
    }
    void TearDown() override {
        release_wexo_style_set_pictures();
        skin_holder().skin->reset();
        skin_holder().loaded = 0;
        load_wexo_style_sets();
    }
};

TEST_F(StyleSetTest, FillingCopiesEveryNamedStyleAndLeavesTheRestAtTheDefaults) {
    load_wexo_style_sets();
    int32_t stat_line = -1;
    for (int32_t i = 0; i < WEXO_STYLE_SET_COUNT; ++i)
        if (std::strcmp(wexo_style_entries()[i].name, "STAT_LINE") == 0) stat_line = i;
    EXPECT_EQ(ss_stat_line.fg_colour, 0xFF000000u + static_cast<uint32_t>(stat_line + 1));
    EXPECT_STREQ(ss_top_background.get_name(), "TOP_BACKGROUND");
    EXPECT_EQ(ss_top_background.font_y_sz, 17);
    // The skin lacks "PANEL_BUTTON": that global holds the defaults.
    EXPECT_TRUE(has_defaults(ss_panel_button));
    // The style without a skin name is never filled.
    EXPECT_TRUE(has_defaults(ss_attribute_check_box));
    // Constants: found, and missing ones 0.
    EXPECT_EQ(sc_upper_area_menu_bar_height, 31);
    EXPECT_EQ(sc_dialog_default_control_height, 0);
    // Each named global is filled once, none twice.
    for (int32_t i = 0; i < WEXO_STYLE_SET_COUNT; ++i) {
        const WEXO_STYLE_ENTRY& entry = wexo_style_entries()[i];
        if (std::strcmp(entry.name, "PANEL_BUTTON") == 0) continue;
        ASSERT_STREQ(entry.style->get_name(), entry.name);
    }
}

TEST_F(StyleSetTest, EachGlobalOwnsItsPicturesAndAFillingTwiceChangesNothing) {
    load_wexo_style_sets();
    const WM_STYLE_SET* skin_style = skin_holder().skin->find_style_set("DIALOG_BACKGROUND");
    ASSERT_NE(skin_style, nullptr);
    ASSERT_NE(ss_dialog_background.get_skin_image(0), nullptr);
    EXPECT_NE(ss_dialog_background.get_skin_image(0), skin_style->get_skin_image(0));
    ss_dialog_background.free_skin_images();
    EXPECT_NE(skin_style->get_skin_image(0), nullptr);

    load_wexo_style_sets();
    const uint32_t colour = ss_grid_entry.fg_colour;
    const uint16_t height = sc_upper_area_menu_bar_height;
    load_wexo_style_sets();
    EXPECT_EQ(ss_grid_entry.fg_colour, colour);
    EXPECT_EQ(sc_upper_area_menu_bar_height, height);
    EXPECT_STREQ(ss_grid_entry.get_name(), "GRID_ENTRY");
}

TEST_F(StyleSetTest, TeamColoursAndBackgroundTextsComeFromTheSkinByName) {
    const std::pair<const char*, uint32_t> colours[] = {
        {"TEAM_COLOR_BLACK", 0xFF000001u}, {"TEAM_COLOR_SILVER_1", 0xFF000019u}, {"DEFAULT_TITLE_BACKGROUND_COLOUR", 0xFF0000EEu}};
    for (const auto& [name, value] : colours) {
        WM_PTM_COLOUR_INFO* colour = skin_holder().skin->add_colour();
        colour->name.set(name);
        colour->colour = value;
    }
    skin_holder().skin->sort_lists();
    EXPECT_EQ(*get_team_colour(0), 0xFF000001u);
    EXPECT_EQ(*get_team_colour(18), 0xFF000019u);
    for (int32_t outside : {19, -1, 1000}) EXPECT_EQ(*get_team_colour(outside), 0xFF0000EEu) << outside;
    EXPECT_EQ(*get_team_colour(3), 0u);  // not in the skin
    // A new club's colours are these through the window's services; a colour the skin lacks is the built-in
    // one.
    install_ui_services(&window_ui_services());
    EXPECT_EQ(static_cast<uint32_t>(get_team_color_by_index(0)), 0xFF000001u);
    EXPECT_EQ(static_cast<uint32_t>(get_team_color_by_index(18)), 0xFF000019u);
    EXPECT_NE(get_team_color_by_index(3), 0);
    install_ui_services(nullptr);

    // Each background text takes its style from the skin at the call, not from the globals.
    const WM_STYLE_SET& grey = get_style_set("GREY_BACKGROUND");
    WM_SCRIPT* script = create_grey_background_script("Bench", 10, 20, 110, 40);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->x, 10);
    EXPECT_EQ(script->y, 20);
    EXPECT_EQ(script->text_colour, grey.fg_colour);
    EXPECT_STREQ(script->get_text(), "Bench");
    delete script;
}

}  // namespace
