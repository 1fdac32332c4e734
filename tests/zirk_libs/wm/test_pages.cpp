// Tests of page switching: replacing and keeping pages, the history limit, jumps and the transitions' timing.
#include <gtest/gtest.h>

#include <vector>

#include "wm_test_fixture.h"
#include "zirk/mersenne_twister.h"

namespace {

using wm_test::register_test_page;
using wm_test::TEST_PAGE;
using wm_test::WM_TEST;

class Pages : public WM_TEST {
protected:
    // The list of deleted pages and the build hook are static members, so they outlive a test and
    // are reset here.
    void SetUp() override {
        WM_TEST::SetUp();
        TEST_PAGE::deleted.clear();
        TEST_PAGE::build = nullptr;
    }
    WM_SCREEN_AREA& main_area() { return *wm_area(WM_AREA_MAIN); }
    // Carries out the pending switch directly, without running a frame.
    void switch_pages() { wm_switch_pages(wm_system(), WM_AREA_MAIN); }
};

// Two registrations give two page objects, so pointers would never match and the ids are compared.
// Both arguments must point to a TEST_PAGE, as the casts are unchecked.
bool same_id(void* page, void* other) {
    return static_cast<TEST_PAGE*>(page)->id == static_cast<TEST_PAGE*>(other)->id;
}

TEST_F(Pages, ReregisteringTheShownPageReplacesItInPlace) {
    register_test_page(WM_AREA_MAIN, 1, true);
    // The callback belongs to the pending switch, so it is set after each registration and before
    // that switch is carried out.
    main_area().pending.compare_callback = same_id;
    frame();
    register_test_page(WM_AREA_MAIN, 1, true);
    main_area().pending.compare_callback = same_id;
    switch_pages();
    EXPECT_EQ(main_area().slot_count, 1);
    // Both pages have the id 1, so this proves that exactly one was deleted, while the slot count
    // shows that the other took its place.
    EXPECT_EQ(TEST_PAGE::deleted, std::vector<int32_t>{1});
}

// Page 21 goes past the limit of 20, so page 1 is deleted and the others move down one slot. Page
// 2 ends up in slot 0 and page 21 in slot 19.
TEST_F(Pages, TwentyOneKeptPagesLeaveTheLastTwenty) {
    register_test_page(WM_AREA_MAIN, 1, true);
    frame();
    for (int32_t id = 2; id <= 21; ++id) {
        register_test_page(WM_AREA_MAIN, id, true);
        switch_pages();
    }
    EXPECT_EQ(main_area().slot_count, 20);
    EXPECT_EQ(main_area().current_slot, 19);
    EXPECT_EQ(TEST_PAGE::deleted, std::vector<int32_t>{1});
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 21);
    EXPECT_EQ(main_area().slots[0].key, 2);
}

TEST_F(Pages, AJumpBackThenANewPageDropsTheForwardSlots) {
    register_test_page(WM_AREA_MAIN, 1, true);
    frame();
    for (int32_t id = 2; id <= 5; ++id) {
        register_test_page(WM_AREA_MAIN, id, true);
        switch_pages();
    }
    // Slots count from 0, so slot 1 holds page 2. The jump itself keeps all five slots; only a new
    // page cuts off those after the current one, which leaves pages 1, 2 and 9.
    wm_goto_history_slot(1);
    switch_pages();
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 2);
    EXPECT_EQ(main_area().slot_count, 5);
    register_test_page(WM_AREA_MAIN, 9, true);
    switch_pages();
    EXPECT_EQ(main_area().slot_count, 3);
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 9);
    EXPECT_EQ(TEST_PAGE::deleted, (std::vector<int32_t>{3, 4, 5}));
    // A slot outside the used ones is left alone.
    wm_remove_history_slot(7);
    EXPECT_EQ(main_area().slot_count, 3);
}

// Measures a transition in ticks of the test clock, so the clock must step by itself. The page is
// registered before the first reading, which keeps that work out of the result.
uint32_t transition_length(Pages& test, test_support::PLATFORM_HARNESS& harness, int32_t result, int32_t id) {
    register_test_page(WM_AREA_MAIN, id, false);
    const uint32_t before = harness.clock().tick_count();
    wm_switch_with_transition(wm_system(), result, WM_AREA_MAIN);
    (void)test;
    return harness.clock().tick_count() - before;
}

TEST_F(Pages, ADipToBlackLastsAsLongAsAFadeInAndSlidesRepeatWithTheSeed) {
    harness.clock().set_auto_step(7);
    register_test_page(WM_AREA_MAIN, 1, false);
    frame();
    const uint32_t fade = transition_length(*this, harness, 12, 2);
    const uint32_t dip = transition_length(*this, harness, 14, 3);
    EXPECT_GE(fade, 700u);
    // The clock moves in steps of 7, so a few extra readings already shift a length; 40 allows for
    // between five and six steps.
    EXPECT_NEAR(static_cast<double>(dip), static_cast<double>(fade), 40.0);

    // Seeds the engine's generator again before each run of six slides, so two runs must give the
    // same list. The page ids 10 to 15 are used again in the second run.
    auto directions = [&]() {
        engine_generator().seed(1234u << 10);
        std::vector<int32_t> seen;
        for (int32_t i = 0; i < 6; ++i) {
            transition_length(*this, harness, 18, 10 + i);
            seen.push_back(wm_last_slide_direction);
        }
        return seen;
    };
    const std::vector<int32_t> first = directions();
    EXPECT_EQ(directions(), first);
    for (int32_t direction : first) {
        EXPECT_GE(direction, 1);
        EXPECT_LE(direction, 4);
    }
    // Result 19 has a fixed direction, whatever the generator would give next.
    transition_length(*this, harness, 19, 30);
    EXPECT_EQ(wm_last_slide_direction, 1);
}

}  // namespace
