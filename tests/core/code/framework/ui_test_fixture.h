// The fixture of the framework's widget tests: a scripted 1024 x 768 window, the test clock, a fresh
// window manager and a test clipboard.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/image.h"
#include "zirk/platform_clipboard.h"

namespace ui_test {

inline std::string& test_clipboard() {
    static std::string text;
    return text;
}

class UI_TEST : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.open_window(1024, 768));
        screen_image.reset_clip_rect();
        screen_image.clear(0xFF000000u, true);
        wm_system_build();
        test_clipboard().clear();
        set_clipboard_functions(
            [](std::string& text) {
                text = test_clipboard();
                return !text.empty();
            },
            [](const char* text) { test_clipboard() = text; });
    }
    void TearDown() override {
        set_clipboard_functions(nullptr, nullptr);
        wm_system_destroy();
    }
    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
        }
        return result;
    }

    // The dialogs' sizes of a skin, in the skin's records (the rest stays default).
    static void add_dialog_constants() {
        const std::pair<const char*, int32_t> constants[] = {
            {"MESSAGE_BOX_WIDTH", 400},        {"MESSAGE_BOX_HEIGHT", 140},       {"ENTER_TEXT_DIALOG_WIDTH", 400},
            {"ENTER_TEXT_DIALOG_HEIGHT", 140}, {"DIALOG_DEFAULT_CONTROL_HEIGHT", 24}, {"DIALOG_DEFAULT_CONTROL_WIDTH", 120}};
        for (const auto& [name, value] : constants) {
            WM_PTM_CONSTANT_INFO* constant = skin_holder().skin->add_constant();
            constant->name.set(name);
            constant->value.set_from_int(PARAMETER::CURRENT, value);
        }
        skin_holder().skin->sort_lists();
    }

    test_support::PLATFORM_HARNESS harness;
};

}  // namespace ui_test
