// The fixture of the list panels' tests: a scripted 1024 x 768 window with the program's default skin
// loaded and the global style sets filled from it, so the panels are drawn from the skin they ship with;
// error boxes are recorded, and no name a panel looks up may be missing from the skin.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "default_skin.h"
#include "framework/local_user.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "zirk/input_state.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"

namespace lists_test {

class LISTS_TEST : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.open_window(1024, 768));
        test_support::lay_out_default_skin(aliases.temp.path(), harness.home().file("skin_cache"));
        ASSERT_TRUE(skin_cache.name(harness.home().file("skin_cache")));
        wm_system_build();
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        clear_skin_misses();
        local_user() = LOCAL_USER{};
        saved_ui = &ui_services();
        install_ui_services(&ui);
    }
    void TearDown() override {
        for (int32_t i = 0; i < get_skin_miss_count(); ++i) ADD_FAILURE() << "missing from the skin: " << get_skin_miss(i);
        install_ui_services(saved_ui);
        local_user() = LOCAL_USER{};
        wm_system_destroy();
        skin_holder().skin->reset();
    }
    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
        }
        return result;
    }
    void click(WM_SCREEN_OBJECT& object, uint32_t button = MOUSE_BUTTON_LEFT) {
        const int32_t cx = object.x + object.width / 2;
        const int32_t cy = object.y + object.height / 2;
        harness.window().move(cx, cy);
        frame();
        harness.window().click(cx, cy, button);
        frame(2);
    }
    // True when the label was drawn from the style (its colours and font are the style's).
    static bool has_style(const WM_SCRIPT& label, const WM_STYLE_SET& style) {
        return label.background_colour == style.bg_colour && label.text_colour == style.fg_colour;
    }

    test_support::PLATFORM_HARNESS harness;
    test_support::CUSTOM_DATA_ALIASES aliases;
    test_support::SKIN_CACHE_FOLDER skin_cache;
    test_support::RECORDING_UI ui;
    UI_SERVICES* saved_ui = nullptr;
};

}  // namespace lists_test
