// Tests of the input state: wheel, buttons and their times, typed characters, the key queue, the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "harness.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"

namespace {

using test_support::PLATFORM_HARNESS;

// Feeds raw mouse, key and character events into the platform's input functions and checks what
// they leave in the global input_state, in the key queue and in the clock. A harness at the start
// of a test gives it fresh input state and a clock that moves only when told to, so times can be
// compared exactly. Typed characters reach the queue only while a KEY_QUEUE object lives, so tests
// that read text create one first.
TEST(InputState, WheelMovementBecomesWholeNotchesAndKeepsTheRemainder) {
    struct CASE {
        std::vector<int32_t> deltas;
        int32_t clicks;
        int32_t remainder;
    } cases[] = {
        {{60, 60}, 1, 0}, {{-240}, -2, 0},     {{150}, 1, 30},           {{-150}, -1, -30},
        {{119}, 0, 119},  {{100, -50}, 0, 50}, {{90, 90, 90, 90}, 3, 0}, {{-100, -100, 250}, 0, 50},
    };
    PLATFORM_HARNESS harness;
    for (const CASE& c : cases) {
        // The clicks add up over calls, so each row needs a reset. A notch is 120 units and the
        // division truncates towards zero: -150 gives -1 click and leaves -30. For -100, -100, 250
        // the sums run -100, then -200 (one click back, -80 left), then 170 (one click forward, 50
        // left), so the clicks cancel to 0.
        reset_input_state();
        for (int32_t delta : c.deltas) on_mouse_wheel(delta);
        EXPECT_EQ(input_state.wheel_clicks, c.clicks) << "first delta " << c.deltas[0];
        EXPECT_EQ(input_state.wheel_accumulator, c.remainder) << "first delta " << c.deltas[0];
    }
}

TEST(InputState, ButtonsKeepTheirBitsTimesAndIntervals) {
    PLATFORM_HARNESS harness;
    EXPECT_EQ(input_state.mouse_x, -1);
    EXPECT_EQ(input_state.last_key, -1);

    // The clock advances in milliseconds while the state stores whole seconds, so 3000 below shows
    // up as 3.
    const int32_t start = harness.clock().time_seconds();
    on_mouse_move(100, 200);
    on_mouse_button(MOUSE_BUTTON_LEFT, true);
    harness.clock().advance(3000);
    on_mouse_button(MOUSE_BUTTON_RIGHT, true);
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_LEFT | MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(input_state.left_down_time, start);
    // The interval runs from the previous event of any button, here the left press three seconds
    // earlier, not from an earlier right press.
    EXPECT_EQ(input_state.button_interval, 3);
    EXPECT_EQ(input_state.last_button_time, start + 3);

    harness.clock().advance(2000);
    on_mouse_button(MOUSE_BUTTON_LEFT, false);
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(input_state.left_up_time, start + 5);
    EXPECT_EQ(input_state.left_up_interval, start + 5);  // from the start value 0
    harness.clock().advance(1000);
    on_mouse_button(MOUSE_BUTTON_LEFT, true);
    // Measured between two left presses, at start and start + 6; the release in between has its
    // own time and interval.
    EXPECT_EQ(input_state.left_down_interval, 6);
    EXPECT_EQ(input_state.last_mouse_time, start + 6);

    on_mouse_button(MOUSE_BUTTON_EXTRA1, true);
    on_mouse_button(MOUSE_BUTTON_EXTRA2, true);
    on_mouse_button(MOUSE_BUTTON_MIDDLE, true);
    // All five buttons are in the mask: the right one has been held since its press, the left one
    // was pressed again, and the last three were just added.
    EXPECT_EQ(input_state.mouse_buttons, 0x607u);
    const INPUT_STATE before = input_state;
    on_mouse_button(0x8, true);  // not a button of the mouse
    EXPECT_EQ(input_state.mouse_buttons, before.mouse_buttons);
    EXPECT_EQ(input_state.last_button_time, before.last_button_time);

    // Leaving the window drops the held buttons together with the position, so a button let go
    // elsewhere does not stay down in the state.
    on_mouse_leave();
    EXPECT_EQ(input_state.mouse_x, -1);
    EXPECT_EQ(input_state.mouse_y, -1);
    EXPECT_EQ(input_state.mouse_buttons, 0u);

    on_mouse_move(70000, -2);  // the low 16 bits, as the window reports them
    // 70000 - 65536 = 4464 is what remains in 16 bits, while -2 fits and keeps its sign.
    EXPECT_EQ(input_state.mouse_x, static_cast<int16_t>(70000));
    EXPECT_EQ(input_state.mouse_y, -2);
}

TEST(InputState, KeyPressesRecordTheKeyAndTheTime) {
    PLATFORM_HARNESS harness;
    harness.clock().advance(4000);
    on_key_down(65);
    EXPECT_EQ(input_state.last_key, 65);
    EXPECT_EQ(input_state.last_key_time, test_support::TEST_CLOCK::START_TIME + 4);
}

// Control alone turns the control codes 1 to 26 back into letters by adding 96, so 3 becomes 99,
// 'c'. Negative codes down to -128 are bytes that were sign-extended: -23 + 256 = 233 = 0xE9. What
// does not fit a byte is queued as '?', not dropped; a zero code queues nothing.
TEST(InputState, TypedCharactersAreTranslatedBeforeTheQueue) {
    struct CASE {
        int32_t code;
        bool control;
        bool alt;
        int32_t expected;  // -1: nothing queued
    } cases[] = {
        {3, true, false, 'c'},                                    // Control+C
        {26, true, false, 'z'},                                   // Control+Z
        {'a', true, true, 'a'},                                   // Control+Alt (AltGr) types as it is
        {13, false, false, 10},                                   // Enter
        {'x', false, false, 'x'},    {0xE9, false, false, 0xE9},  // an 8-bit character
        {-23, false, false, 0xE9},                                // the same, sign-extended
        {0x20AC, false, false, '?'},                              // beyond 8 bits
        {-200, false, false, '?'},                                // negative but not a sign-extended byte
        {0, false, false, -1},
    };
    PLATFORM_HARNESS harness;
    // Without a living user the queue would refuse every character and each row would look empty.
    KEY_QUEUE user;
    for (const CASE& c : cases) {
        KEY_QUEUE::clear();
        on_typed_character(c.code, c.control, c.alt);
        if (c.expected < 0) {
            EXPECT_TRUE(KEY_QUEUE::is_empty()) << c.code;
        } else {
            ASSERT_EQ(KEY_QUEUE::get_count(), 1) << c.code;
            // The cast keeps 0xE9 from comparing as -23 where char is signed.
            EXPECT_EQ(static_cast<uint8_t>(KEY_QUEUE::pop_char()), c.expected) << c.code;
        }
    }
}

TEST(KeyQueue, HoldsTheCharactersInOrderWhileAUserLives) {
    PLATFORM_HARNESS harness;
    KEY_QUEUE::push_char('a');  // nobody takes keyboard text yet
    EXPECT_TRUE(KEY_QUEUE::is_empty());
    EXPECT_EQ(KEY_QUEUE::pop_char(), '\0');
    {
        KEY_QUEUE outer;
        {
            KEY_QUEUE inner;
            EXPECT_EQ(KEY_QUEUE::get_user_count(), 2);
            // Eleven characters here and the Ctrl one below make the 12 that must outlive the
            // inner user.
            for (char c : std::string("0123456789X")) KEY_QUEUE::push_char(c);
            KEY_QUEUE::push_char('a', true);
        }
        // The outer user keeps the queue and its characters, each with its Ctrl state.
        EXPECT_EQ(KEY_QUEUE::get_user_count(), 1);
        ASSERT_EQ(KEY_QUEUE::get_count(), 12);
        std::string taken;
        TYPED_KEY key;
        // Stops with one key left, because the last one carries the Ctrl flag and is checked on
        // its own.
        while (KEY_QUEUE::get_count() > 1 && KEY_QUEUE::pop(key)) {
            EXPECT_FALSE(key.control);
            taken += key.character;
        }
        EXPECT_EQ(taken, "0123456789X");
        ASSERT_TRUE(KEY_QUEUE::pop(key));
        EXPECT_EQ(key.character, 'a');
        EXPECT_TRUE(key.control);
        EXPECT_FALSE(KEY_QUEUE::pop(key));
        // A full queue drops what comes beyond its capacity.
        for (int32_t i = 0; i < KEY_QUEUE::CAPACITY + 5; ++i) KEY_QUEUE::push_char('k');
        EXPECT_EQ(KEY_QUEUE::get_count(), KEY_QUEUE::CAPACITY);
        KEY_QUEUE::push_char('q');
    }
    // The queue was full when its last user went, so the empty queue seen by the next user proves
    // that leftovers are discarded.
    EXPECT_EQ(KEY_QUEUE::get_user_count(), 0);
    KEY_QUEUE again;
    EXPECT_TRUE(KEY_QUEUE::is_empty());  // a new queue starts empty
}

TEST(PlatformClock, TheSystemClockUnlessAnotherIsInstalled) {
    const auto now = static_cast<int32_t>(std::time(nullptr));
    // Allows two seconds, since the two clocks are read at different moments.
    EXPECT_LE(std::abs(get_time_seconds() - now), 2);
    const uint32_t first = get_tick_count();
    EXPECT_LE(first, get_tick_count());
    {
        // The harness installs its test clock for this block; leaving the block brings the system
        // clock back, which the last check relies on.
        PLATFORM_HARNESS harness;
        EXPECT_EQ(get_tick_count(), 0u);
        harness.clock().advance(1500);
        EXPECT_EQ(get_tick_count(), 1500u);
        // 1500 ms is one whole second; the half is cut off, not rounded up.
        EXPECT_EQ(get_time_seconds(), test_support::TEST_CLOCK::START_TIME + 1);
        harness.clock().set_time(1000);
        EXPECT_EQ(get_time_seconds(), 1000);
    }
    EXPECT_LE(std::abs(get_time_seconds() - now), 2);
}

}  // namespace
