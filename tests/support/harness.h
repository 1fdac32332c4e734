// The platform harness of user-interface tests: scripted window and input, a test clock, isolated folders.
//
// A PLATFORM_HARNESS makes the main window a SCRIPTED_WINDOW, the platform
// clock a TEST_CLOCK and FENWOLD_HOME a fresh folder, and puts the input
// state, the typed-key queue and the window's globals back to their start
// values; its destructor undoes all of it. The script is cut into frames:
// each pump_messages hands over the events up to the next end_frame, so a
// click is a press in one frame and the release in the next.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"
#include "zirk/window_backend.h"

namespace test_support {

// A clock that moves only when the test says so. It starts at tick 0 and at
// 1 January 2020 00:00:00 UTC.
class TEST_CLOCK : public PLATFORM_CLOCK {
public:
    static constexpr int32_t START_TIME = 1577836800;

    // With an automatic step set, every read of the tick count (and every
    // pump) first moves the clock on by that step, so busy loops that wait
    // for the clock end in tests.
    uint32_t tick_count() override;
    int32_t time_seconds() override;

    void set_auto_step(int32_t milliseconds) { auto_step_ = milliseconds; }
    int32_t get_auto_step() const { return auto_step_; }

    // Moves both the tick count and the time on.
    void advance(int32_t milliseconds);
    // Sets the time in whole seconds since 1970 (the tick count stays).
    void set_time(int32_t seconds);

private:
    uint32_t ticks_ = 0;
    int32_t auto_step_ = 0;
    int64_t time_milliseconds_ = static_cast<int64_t>(START_TIME) * 1000;
};

// What a SCRIPTED_WINDOW was last asked to show.
struct SHOWN_WINDOW {
    std::string title;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool framed = false;
    bool full_screen = false;
};

// The headless window with a script of input and a record of what it was asked.
class SCRIPTED_WINDOW : public HEADLESS_WINDOW {
public:
    // --- The script (each call adds to the frame being written) ------------
    void move(int32_t x, int32_t y);
    void press(uint32_t button = MOUSE_BUTTON_LEFT);
    void release(uint32_t button = MOUSE_BUTTON_LEFT);
    // Moves to (x, y) and presses in this frame, releases in the next one.
    void click(int32_t x, int32_t y, uint32_t button = MOUSE_BUTTON_LEFT);
    void wheel(int32_t delta);
    void key_down(int32_t virtual_key);
    void key_up(int32_t virtual_key);
    // Key down and up in this frame (last_key is set, the key is not held after).
    void tap_key(int32_t virtual_key);
    // Each byte as a typed character (13 arrives as 10).
    void type_text(const char* text);
    // Control held with a letter: the lower-case letter is typed.
    void type_control(char letter);
    void leave();
    // The user asks to close the window.
    void request_close();
    // What is scripted next arrives at the following pump.
    void end_frame();
    // Frames not yet handed over (a frame being written counts).
    int32_t get_pending_frames() const;

    // --- The window's shape --------------------------------------------------
    // Defaults: a 1920 x 1080 desktop, a work area of 1920 x 1040, no frame sizes.
    void set_desktop(int32_t width, int32_t height) { desktop_width_ = width, desktop_height_ = height; }
    void set_work_area(int32_t width, int32_t height) { work_width_ = width, work_height_ = height; }
    void set_frame_metrics(int16_t border_width, int16_t border_height, int16_t caption);
    // show_window fails (the system cannot create the window).
    void fail_window_creation(bool fail) { fail_creation_ = fail; }

    // --- Presentations -------------------------------------------------------
    // Saves the whole screen image as "frame_0001.png", "frame_0002.png", ...
    // into the folder at each presentation; "" stops it.
    void save_presented_frames(const std::string& folder) { png_folder_ = folder; }

    // --- The record ----------------------------------------------------------
    const SHOWN_WINDOW& get_shown() const { return shown_; }
    int32_t get_show_count() const { return show_count_; }
    bool is_shown() const { return window_shown_; }
    const std::vector<IMAGE_RECT>& get_presented() const { return presented_; }
    int32_t get_wait_count() const { return wait_count_; }
    int32_t get_last_wait() const { return last_wait_; }
    int32_t get_pointer_changes() const { return pointer_changes_; }
    bool is_pointer_visible() const { return pointer_visible_; }

    // --- The window ------------------------------------------------------------
    void get_available_area(bool full_screen, int32_t& width, int32_t& height) override;
    void get_frame_metrics(int16_t& border_width, int16_t& border_height, int16_t& caption) override;
    bool show_window(const char* title, int32_t x, int32_t y, int32_t width, int32_t height, bool framed,
                     bool full_screen) override;
    void destroy_window() override;
    void present(const IMAGE& image, const IMAGE_RECT& rect) override;
    void dispatch_events() override;
    // Records the wait; never sleeps.
    void wait_for_input(int32_t milliseconds) override;
    bool has_keyboard_focus() override { return window_shown_; }
    bool is_key_down(int32_t virtual_key) override;
    void show_pointer(bool shown) override;

private:
    enum class KIND {
        move,
        press,
        release,
        wheel,
        key_down,
        key_up,
        character,
        control_character,
        leave,
        close,
        frame_end
    };
    struct EVENT {
        KIND kind;
        int32_t a = 0;
        int32_t b = 0;
    };

    void add(KIND kind, int32_t a = 0, int32_t b = 0);

    std::vector<EVENT> script_;
    size_t next_event_ = 0;
    std::vector<int32_t> keys_held_;
    int32_t desktop_width_ = DESKTOP_WIDTH;
    int32_t desktop_height_ = DESKTOP_HEIGHT;
    int32_t work_width_ = DESKTOP_WIDTH;
    int32_t work_height_ = DESKTOP_HEIGHT - 40;
    int16_t border_width_ = 0;
    int16_t border_height_ = 0;
    int16_t caption_ = 0;
    bool fail_creation_ = false;
    std::string png_folder_;
    SHOWN_WINDOW shown_;
    int32_t show_count_ = 0;
    bool window_shown_ = false;
    std::vector<IMAGE_RECT> presented_;
    int32_t wait_count_ = 0;
    int32_t last_wait_ = 0;
    int32_t pointer_changes_ = 0;
    bool pointer_visible_ = true;
};

// See the top of this file.
class PLATFORM_HARNESS {
public:
    PLATFORM_HARNESS();
    ~PLATFORM_HARNESS();
    PLATFORM_HARNESS(const PLATFORM_HARNESS&) = delete;
    PLATFORM_HARNESS& operator=(const PLATFORM_HARNESS&) = delete;

    TEST_CLOCK& clock() { return clock_; }
    SCRIPTED_WINDOW& window() { return window_; }
    // The test's FENWOLD_HOME.
    const TEMP_FOLDER& home() const { return home_; }

    // Opens the main window at that size (windowed); false when it did not open.
    bool open_window(int16_t width, int16_t height, const char* title = "Test");
    // pump_messages count times (one scripted frame each).
    void pump(int32_t count = 1);

private:
    TEMP_FOLDER home_;
    TEST_CLOCK clock_;
    SCRIPTED_WINDOW window_;
    bool had_home_ = false;
    std::string saved_home_;
};

}  // namespace test_support
