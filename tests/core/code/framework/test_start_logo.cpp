// Tests of the start-up logo: the composed screen (the centred logo and the bottom row of the four built-in
// pictures) and its page's frames (the time it lasts, a click, the hook run once, the end call-back).
#include <gtest/gtest.h>

#include <vector>

#include "framework/app_startup.h"
#include "ui_test_fixture.h"
#include "wm_system.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"

namespace {

constexpr uint32_t BACKGROUND = 0xFF204060;

void plain(IMAGE& image, int32_t width, int32_t height, uint32_t colour) {
    image.set_size(width, height);
    image.clear(colour, true);
}

uint32_t pixel(const IMAGE& image, int32_t x, int32_t y) { return image.row(y)[x]; }

TEST(StartLogo, TheRowOfFourPicturesIsCentredTenPixelsAboveTheBottomAndTheLogoInTheMiddle) {
    IMAGE background;
    plain(background, 1024, 768, BACKGROUND);
    IMAGE logo;
    plain(logo, 200, 50, 0xFFC02020);
    struct CASE {
        const IMAGE* logo;
        uint32_t colour;
        uint32_t corner;  // what the top left corner shows
    };
    const CASE cases[] = {
        {nullptr, 0, BACKGROUND},
        {&logo, 0x80FFFFFF, BACKGROUND},  // a see-through colour keeps the background
        {&logo, 0xFF101010, 0xFF101010},  // an opaque one fills the screen
    };
    for (const CASE& c : cases) {
        IMAGE screen;
        const std::vector<START_LOGO_PLACE> places = compose_start_logo(screen, background, c.logo, c.colour);
        ASSERT_EQ(places.size(), c.logo != nullptr ? 5u : 4u);
        EXPECT_EQ(screen.get_width(), 1024);
        EXPECT_EQ(pixel(screen, 0, 0), c.corner);
        const size_t first = c.logo != nullptr ? 1 : 0;
        if (c.logo != nullptr) {
            EXPECT_EQ(places[0].x, 412);
            EXPECT_EQ(places[0].y, 359);
            EXPECT_EQ(pixel(screen, 512, 384), 0xFFC02020u);
        } else {
            // Without a logo the middle of the screen is the background.
            EXPECT_EQ(pixel(screen, 512, 384), BACKGROUND);
        }
        const std::vector<int32_t> widths = {300, 146, 100, 230};
        const std::vector<int32_t> xs = {109, 419, 575, 685};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(places[first + i].width, widths[i]) << i;
            EXPECT_EQ(places[first + i].height, 100) << i;
            EXPECT_EQ(places[first + i].x, xs[i]) << i;
            EXPECT_EQ(places[first + i].y + places[first + i].height, 768 - 10) << i;
        }
        EXPECT_EQ(places[first + 3].x + places[first + 3].width - places[first].x, 806);
    }
}

TEST(StartLogo, TheBuiltInPicturesAreDecodedWholeAndShowOnTheScreen) {
    const std::vector<std::pair<int32_t, int32_t>> sizes = {{300, 100}, {146, 100}, {100, 100}, {230, 100}};
    for (int32_t i = 0; i < 4; ++i) {
        IMAGE picture;
        ASSERT_TRUE(start_logo_picture(i, picture)) << i;
        EXPECT_EQ(picture.get_width(), sizes[static_cast<size_t>(i)].first);
        EXPECT_EQ(picture.get_height(), sizes[static_cast<size_t>(i)].second);
    }
    IMAGE none;
    EXPECT_FALSE(start_logo_picture(4, none));
    // The name picture is opaque: the screen shows its pixels as they are, last row included.
    IMAGE name;
    start_logo_picture(0, name);
    IMAGE screen;
    IMAGE background;
    plain(background, 1024, 768, BACKGROUND);
    compose_start_logo(screen, background, nullptr, 0);
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {150, 50}, {299, 99}, {40, 30}})
        EXPECT_EQ(pixel(screen, 109 + x, 658 + y), pixel(name, x, y)) << x << "," << y;
    // The ball's corner is see-through: the background shows there.
    EXPECT_EQ(pixel(screen, 575, 658), BACKGROUND);
}

class StartLogoPage : public ui_test::UI_TEST {
protected:
    static int32_t ended() {
        ++end_calls;
        return 10;
    }
    static void hook() { ++hook_calls; }
    void SetUp() override {
        UI_TEST::SetUp();
        end_calls = 0;
        hook_calls = 0;
        input_state.mouse_buttons = 0;
        kept_transition_ = wm_system().transition_time;
    }
    void TearDown() override {
        input_state.mouse_buttons = 0;
        wm_system().transition_time = kept_transition_;
        UI_TEST::TearDown();
    }
    test_support::TEST_CLOCK& clock() { return harness.clock(); }

    static inline int32_t end_calls = 0;
    static inline int32_t hook_calls = 0;
    int32_t kept_transition_ = 0;
};

TEST_F(StartLogoPage, ALogoOfNoSecondsLastsIntoTheNextSecondAndRunsItsHookOnce) {
    show_start_logo(0, ended, 0, 0, 500);
    set_start_logo_hook(hook);
    EXPECT_TRUE(start_logo_showing());
    EXPECT_GT(start_logo_screen().get_width(), 0);
    EXPECT_EQ(start_logo_monitor(), 0);  // the first frame only starts the time
    EXPECT_EQ(hook_calls, 0);
    // Frames within the same second: the hook ran once, the logo stays.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(start_logo_monitor(), 0);
    EXPECT_EQ(hook_calls, 1);
    EXPECT_EQ(end_calls, 0);
    EXPECT_TRUE(start_logo_showing());
    clock().advance(1000);
    EXPECT_EQ(start_logo_monitor(), 10);
    EXPECT_EQ(end_calls, 1);
    EXPECT_EQ(hook_calls, 1);
    EXPECT_FALSE(start_logo_showing());
    EXPECT_EQ(start_logo_screen().get_width(), 0);
    EXPECT_EQ(wm_system().transition_time, 500);
    // Ended: nothing more.
    EXPECT_EQ(start_logo_monitor(), 0);
    EXPECT_EQ(end_calls, 1);
}

TEST_F(StartLogoPage, AClickEndsTheLogoOnTheNextFrame) {
    show_start_logo(30, ended, 0, 0, 0);
    EXPECT_EQ(start_logo_monitor(), 0);
    EXPECT_EQ(start_logo_monitor(), 0);
    input_state.mouse_buttons = MOUSE_BUTTON_LEFT;
    EXPECT_EQ(start_logo_monitor(), 0);
    EXPECT_EQ(end_calls, 0);
    EXPECT_EQ(start_logo_monitor(), 10);
    EXPECT_EQ(end_calls, 1);
}

TEST_F(StartLogoPage, ThePageShowsTheLogoScreenInTheStartArea) {
    show_start_logo(0, ended, 0, 0, 0);
    wm_switch_pages(wm_system(), WM_AREA_ENTRY);
    frame(2);
    // The area holds the logo's picture over the whole screen.
    WM_SCREEN_AREA* area = wm_area(WM_AREA_ENTRY);
    ASSERT_NE(area, nullptr);
    ASSERT_FALSE(area->get_children().empty());
    const WM_SCREEN_OBJECT* shown = area->get_children().back();
    EXPECT_EQ(shown->width, 1024);
    EXPECT_EQ(shown->height, 768);
    clock().advance(2000);
    EXPECT_EQ(frame(3), 0);
    EXPECT_FALSE(start_logo_showing());
}

}  // namespace
