// Tests of the drawing primitives: shaded borders, arrows, nine-piece pictures and the grey behind a window.
#include <gtest/gtest.h>

#include "test_support.h"
#include "wm_dialog.h"
#include "wm_image_set.h"
#include "wm_settings.h"
#include "wm_shading.h"
#include "wm_test_fixture.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

namespace {

using wm_test::WM_TEST;

class Drawing : public WM_TEST {
protected:
    void SetUp() override {
        WM_TEST::SetUp();
        screen_image.reset_clip_rect();
        screen_image.clear(0xFF000000u, true);
    }
};

TEST_F(Drawing, ShadingType6LightensTopLeftAndDarkensBottomRight) {
    WM_SCREEN_OBJECT box(true, nullptr, 0, 0);
    wm_draw_shading(&box, 10, 20, 109, 69, 0xF, 0xFF808080u, 6, -1);
    EXPECT_EQ(pixel(10, 20), 0xFFA6A6A6u);
    EXPECT_EQ(pixel(11, 21), 0xFFA6A6A6u);
    EXPECT_EQ(pixel(109, 69), 0xFF595959u);
    EXPECT_EQ(pixel(108, 68), 0xFF595959u);
    EXPECT_EQ(pixel(12, 22), 0xFF000000u);  // two rings only

    screen_image.clear(0xFF000000u, true);
    wm_draw_shading(&box, 10, 20, 109, 69, 0x800F, 0xFF808080u, 6, -1);
    EXPECT_EQ(pixel(10, 20), 0xFF595959u);
    EXPECT_EQ(pixel(109, 69), 0xFFA6A6A6u);

    screen_image.clear(0xFF101010u, true);
    wm_draw_shading(&box, 10, 20, 109, 69, 0xF, 0xFF808080u, 2, -1);
    EXPECT_EQ(pixel(11, 40), 0xFF000000u);  // the black middle ring
    EXPECT_EQ(pixel(10, 40), 0xFF595959u);  // the outer ring is sunken
    EXPECT_EQ(pixel(12, 40), 0xFFA6A6A6u);
}

TEST_F(Drawing, RoundedShadingShortensTheSidesByTheRadius) {
    WM_SCREEN_OBJECT box(true, nullptr, 0, 0);
    wm_draw_shading(&box, 10, 20, 109, 69, 0xFF, 0xFF808080u, 6, -1);
    EXPECT_EQ(pixel(25, 20), 0xFF000000u);
    EXPECT_EQ(pixel(26, 20), 0xFFA6A6A6u);  // r = 16: the outer top line starts at x 26
    EXPECT_EQ(pixel(93, 20), 0xFFA6A6A6u);
    EXPECT_EQ(pixel(10, 52), 0xFFA6A6A6u);  // the left line runs up from y 53 (where the arc starts)
    EXPECT_EQ(pixel(10, 36), 0xFFA6A6A6u);
    EXPECT_EQ(pixel(10, 53), 0xFF595959u);  // the bottom-left arc, drawn after the lines

    // A ring whose outline colour has no alpha is left out instead of ending the program.
    const uint32_t saved = wm_outline_colour;
    wm_outline_colour = 0x00FFFFFFu;
    screen_image.clear(0xFF000000u, true);
    wm_draw_shading(&box, 10, 20, 109, 69, 0xF, 0xFF808080u, 5, -1);
    EXPECT_EQ(pixel(10, 20), 0xFF000000u);
    EXPECT_EQ(pixel(11, 21), 0xFFA6A6A6u);
    wm_outline_colour = saved;
}

TEST_F(Drawing, TheUpArrowFillsItsMiddleThird) {
    wm_draw_arrow(10, 20, 21, 31, 0xFFFFFFFFu, 0, -1, -1);
    for (int32_t yy = 18; yy <= 33; ++yy) {
        for (int32_t xx = 8; xx <= 23; ++xx) {
            const bool painted = pixel(xx, yy) != 0xFF000000u;
            const bool inside = xx >= 14 && xx <= 17 && yy >= 24 && yy <= 27;
            if (painted) {
                EXPECT_TRUE(inside) << xx << "," << yy;
            }
        }
    }
    EXPECT_NE(pixel(16, 24), 0xFF000000u);
    EXPECT_NE(pixel(14, 27), 0xFF000000u);
    EXPECT_NE(pixel(17, 27), 0xFF000000u);
}

TEST_F(Drawing, ANinePieceFrameNarrowerThanItsCornersSharesTheWidth) {
    test_support::CUSTOM_DATA_ALIASES aliases;
    const char* names[9] = {"f_top_left",  "f_top_mid",     "f_top_right",  "f_mid_left",    "f_mid_mid",
                            "f_mid_right", "f_bottom_left", "f_bottom_mid", "f_bottom_right"};
    const uint32_t colours[9] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu,
                                 0xFFFF00FFu, 0xFF808080u, 0xFFFFFFFFu, 0xFF400000u};
    for (int32_t i = 0; i < 9; ++i) {
        IMAGE piece;
        piece.set_size(10, 10);
        piece.clear(colours[i], true);
        ASSERT_TRUE(piece.save_png(aliases.folder, (std::string(names[i]) + ".png").c_str()));
    }
    ZIRK_STRING path;
    aliases.folder.get_alias_path(path);
    WM_IMAGE_SET frame;
    ASSERT_TRUE(frame.load("f", path.c_str()));
    ASSERT_TRUE(frame.is_frame());
    frame.draw(100, 100, 111, 129, true, &screen_image, IMAGE_COPY_REPLACE);
    // 12 wide: left and right columns of 6, no centre.
    EXPECT_EQ(pixel(100, 100), 0xFFFF0000u);
    EXPECT_EQ(pixel(105, 100), 0xFFFF0000u);
    EXPECT_EQ(pixel(106, 100), 0xFF0000FFu);
    EXPECT_EQ(pixel(111, 100), 0xFF0000FFu);
    EXPECT_EQ(pixel(105, 115), 0xFFFFFF00u);
    EXPECT_EQ(pixel(106, 115), 0xFFFF00FFu);
    frame.release();
    image_cache().clear();
}

TEST_F(Drawing, AWindowGreysTheScreenBehindItUntilItCloses) {
    screen_image.fill_rect(0, 0, 1023, 767, 0xFF3366CCu, false);
    wm_background_colour = 0xFF3366CCu;
    wm_grey_behind_dialogs = 1;
    WM_DIALOG_ANIMATION still{0, 0, 0, 255};
    auto* window = new WM_DIALOG(nullptr, 300, 200, 200, 100, nullptr, nullptr, nullptr, &still);
    wm_area(WM_AREA_MAIN)->add_top_level_object(window);
    frame();
    const uint32_t outside = pixel(50, 50);
    EXPECT_EQ((outside >> 16) & 0xFF, (outside >> 8) & 0xFF);
    EXPECT_EQ((outside >> 8) & 0xFF, outside & 0xFF);
    EXPECT_EQ(pixel(1000, 700) & 0xFFFFFF, outside & 0xFFFFFF);
    window->instant_close = 1;
    window->close(true);
    frame(2);
    EXPECT_TRUE(wm_top_level_list.empty());
    EXPECT_EQ(pixel(50, 50), 0xFF3366CCu);
    wm_grey_behind_dialogs = 0;
    wm_background_colour = 0xFF000000u;
}

}  // namespace
