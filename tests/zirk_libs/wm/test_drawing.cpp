// Tests of the drawing primitives: shaded borders, arrows, nine-piece pictures and the grey behind a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Picture sets made of single-colour pieces saved in a scratch folder.
class PictureSets : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        aliases.folder.get_alias_path(path);
    }
    void TearDown() override {
        image_cache().clear();
        Drawing::TearDown();
    }
    // A width x height piece of one colour; with top_row_only, every row below the first is transparent.
    void piece(const std::string& name, int32_t width, int32_t height, uint32_t colour, bool top_row_only = false) {
        IMAGE image;
        image.set_size(width, height);
        image.clear(top_row_only ? 0u : colour, true);
        if (top_row_only)
            for (int32_t x = 0; x < width; ++x) image.row(0)[x] = colour;
        ASSERT_TRUE(image.save_png(aliases.folder, (name + ".png").c_str()));
    }
    test_support::CUSTOM_DATA_ALIASES aliases;
    ZIRK_STRING path;
};

TEST_F(PictureSets, ASetTakesTheFirstKindItsFilesOfferAndKeepsWhatItFound) {
    const struct {
        const char* base;
        std::vector<const char*> suffixes;  // the files there are
        bool complete;
        const char* kind;  // frame, horizontal, vertical, plain or none
    } cases[] = {
        {"a", {""}, true, "plain"},
        {"b", {"_left", "_mid", "_right", ""}, true, "horizontal"},
        {"c", {"_left", "_mid"}, false, "plain"},
        {"d", {"_top", "_mid", "_bottom"}, true, "vertical"},
        {"e", {"_top_left", "_mid_mid", "_left", "_mid", "_right"}, false, "plain"},
        {"f", {"_top_left", "_top_mid", "_top_right", "_mid_left", "_mid_mid", "_mid_right", "_bottom_left",
               "_bottom_mid", "_bottom_right"}, true, "frame"},
        {"g", {"_top_left", "_top_mid", "_top_right", "_mid_left", "_mid_mid", "_mid_right", "_bottom_left",
               "_bottom_mid"}, false, "horizontal"},
        {"h", {"_colay", "_solay", "_tolay"}, false, "none"},
    };
    for (const auto& c : cases) {
        for (const char* suffix : c.suffixes) piece(std::string(c.base) + suffix, 4, 4, 0xFF102030u);
        WM_IMAGE_SET set;
        EXPECT_EQ(set.load(c.base, path.c_str()), c.complete) << c.base;
        const char* kind = set.is_frame()              ? "frame"
                           : set.is_horizontal_strip() ? "horizontal"
                           : set.is_vertical_strip()   ? "vertical"
                           : set.has_centre()          ? "plain"
                                                       : "none";
        EXPECT_STREQ(kind, c.kind) << c.base;
        const bool overlays = set.centre_overlay != nullptr && set.stretched_overlay != nullptr &&
                              set.tiled_overlay != nullptr;
        EXPECT_EQ(overlays, std::string(c.base) == "h") << c.base;
    }
}

TEST_F(PictureSets, NarrowStripsPlainCentresAndFrameEdgesDrawAndHitAsTheirPiecesSay) {
    // A strip whose ends are 10 wide drawn 12 wide: ends of 6 and 6, no middle.
    piece("s_left", 10, 8, 0xFFFF0000u);
    piece("s_mid", 10, 8, 0xFF00FF00u);
    piece("s_right", 10, 8, 0xFF0000FFu);
    WM_IMAGE_SET strip;
    ASSERT_TRUE(strip.load("s", path.c_str()));
    strip.draw(20, 20, 31, 27, false, &screen_image, IMAGE_COPY_REPLACE);
    EXPECT_EQ(pixel(25, 24), 0xFFFF0000u);
    EXPECT_EQ(pixel(26, 24), 0xFF0000FFu);
    EXPECT_EQ(pixel(31, 27), 0xFF0000FFu);

    // Only "_top_left" and "_mid_mid": the centre piece is drawn as a plain picture, centred.
    piece("p_top_left", 3, 3, 0xFFFF0000u);
    piece("p_mid_mid", 4, 4, 0xFFFFFFFFu);
    WM_IMAGE_SET plain;
    EXPECT_FALSE(plain.load("p", path.c_str()));
    plain.draw(40, 40, 49, 49, false, &screen_image, IMAGE_COPY_BLEND);
    EXPECT_EQ(pixel(43, 43), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(46, 46), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(42, 42), 0xFF000000u);
    EXPECT_EQ(pixel(40, 40), 0xFF000000u);
    EXPECT_TRUE(plain.is_opaque_at(3, 3, 10, 10));
    EXPECT_FALSE(plain.is_opaque_at(2, 3, 10, 10));

    // A frame whose bottom pieces are opaque in their first row only: the first row of the bottom edge
    // hits, the next one does not.
    for (const char* name : {"q_top_left", "q_top_mid", "q_top_right", "q_mid_left", "q_mid_mid", "q_mid_right"})
        piece(name, 10, 10, 0xFF808080u);
    for (const char* name : {"q_bottom_left", "q_bottom_mid", "q_bottom_right"}) piece(name, 10, 10, 0xFF808080u, true);
    WM_IMAGE_SET frame;
    ASSERT_TRUE(frame.load("q", path.c_str()));
    for (const int32_t x : {5, 20, 35}) {
        EXPECT_TRUE(frame.is_opaque_at(x, 30, 40, 40)) << x;
        EXPECT_FALSE(frame.is_opaque_at(x, 31, 40, 40)) << x;
        EXPECT_TRUE(frame.is_opaque_at(x, 29, 40, 40)) << x;
    }

    // Two widgets that draw copies of one frame at one size share each stretched piece.
    WM_IMAGE_SET first, second;
    first.share_from(frame);
    second.share_from(frame);
    first.draw(0, 100, 29, 107, false, &screen_image, IMAGE_COPY_REPLACE);
    const int32_t entries = image_cache().get_entry_count();
    second.draw(200, 100, 229, 107, false, &screen_image, IMAGE_COPY_REPLACE);
    EXPECT_EQ(image_cache().get_entry_count(), entries);
    EXPECT_EQ(first.top_left, second.top_left);
    EXPECT_NE(first.top_left, frame.top_left);
    EXPECT_EQ(image_cache().get_references(first.top_left), 2);
    EXPECT_EQ(first.top_left->get_height(), 4);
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
