// The fixture of the toolkit's tests: a scripted 1024 x 768 window, the test clock and a fresh window
// manager.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "wm_screen_object.h"
#include "wm_system.h"
#include "zirk/image.h"

namespace wm_test {

class WM_TEST : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.open_window(1024, 768));
        screen_image.reset_clip_rect();
        screen_image.clear(0xFF000000u, true);
        wm_system_build();
    }
    void TearDown() override { wm_system_destroy(); }

    // Runs the frames of count scripted input frames (a pump, then a frame step each).
    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
        }
        return result;
    }
    size_t presented() { return harness.window().get_presented().size(); }
    static uint32_t pixel(int32_t x, int32_t y) { return screen_image.row(y)[x]; }

    test_support::PLATFORM_HARNESS harness;
};

// A page of area index 2 built by a function; records its deletion.
struct TEST_PAGE {
    int32_t id = 0;
    int32_t created = 0;
    int32_t monitor_result = 0;
    static inline std::vector<int32_t> deleted;
    static inline void (*build)(WM_SCREEN_AREA& area, TEST_PAGE& page) = nullptr;
};

inline TEST_PAGE* current_test_page() { return static_cast<TEST_PAGE*>(get_area_current_page(-1)); }

inline void create_test_page(WM_SYSTEM* system) {
    TEST_PAGE* page = current_test_page();
    if (page == nullptr) return;
    ++page->created;
    if (TEST_PAGE::build != nullptr) TEST_PAGE::build(*system->current_area, *page);
}

inline void delete_test_page(void** page) {
    auto* test_page = static_cast<TEST_PAGE*>(*page);
    TEST_PAGE::deleted.push_back(test_page->id);
    delete test_page;
    *page = nullptr;
}

inline int32_t monitor_test_page() {
    TEST_PAGE* page = current_test_page();
    return page != nullptr ? page->monitor_result : 0;
}

// Registers a new test page with the area; the page is returned (owned by the area).
inline TEST_PAGE* register_test_page(int32_t area, int32_t id, bool keep_in_history = false) {
    auto* page = new TEST_PAGE();
    page->id = id;
    wm_register_page(area, create_test_page, delete_test_page, page, monitor_test_page, keep_in_history, id,
                     nullptr);
    return page;
}

}  // namespace wm_test
