// The headless window (the program's window without a display) and the choice of the window in use.
#include <chrono>
#include <thread>

#include "zirk/main_window.h"
#include "zirk/window_backend.h"

namespace {

HEADLESS_WINDOW& built_in_window() {
    static HEADLESS_WINDOW window;
    return window;
}

PLATFORM_WINDOW* window_in_use = nullptr;

}  // namespace

void HEADLESS_WINDOW::get_available_area(bool, int32_t& width, int32_t& height) {
    width = DESKTOP_WIDTH;
    height = DESKTOP_HEIGHT;
}

void HEADLESS_WINDOW::get_frame_metrics(int16_t& border_width, int16_t& border_height, int16_t& caption) {
    border_width = 0;
    border_height = 0;
    caption = 0;
}

bool HEADLESS_WINDOW::show_window(const char*, int32_t, int32_t, int32_t, int32_t, bool, bool) {
    return true;
}

void HEADLESS_WINDOW::destroy_window() {}

void HEADLESS_WINDOW::present(const IMAGE&, const IMAGE_RECT&) { ++present_count_; }

void HEADLESS_WINDOW::wait_for_input(int32_t milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void HEADLESS_WINDOW::set_cursor(int32_t type) {
    cursor_remembered_ = true;
    cursor_ = type;
}

bool HEADLESS_WINDOW::restore_cursor() {
    if (!cursor_remembered_) return false;
    cursor_ = -1;
    return true;
}

void HEADLESS_WINDOW::release_cursors() { cursor_remembered_ = false; }

void set_platform_window(PLATFORM_WINDOW* window) {
    PLATFORM_WINDOW* next = window != nullptr ? window : &built_in_window();
    if (next == &get_platform_window()) return;
    close_main_window();
    window_in_use = next;
}

PLATFORM_WINDOW& get_platform_window() {
    return window_in_use != nullptr ? *window_in_use : built_in_window();
}

bool platform_window_is_headless() { return &get_platform_window() == &built_in_window(); }
