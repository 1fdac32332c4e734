// The main window: sizing and opening it, presenting the screen image, the pump, the close request.
#include "zirk/main_window.h"

#include <algorithm>

#include "zirk/deferred_delete.h"
#include "zirk/display_state.h"
#include "zirk/engine_messages.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/socket.h"
#include "zirk/stop_signals.h"
#include "zirk/web_front_end.h"
#include "zirk/window_backend.h"

int32_t pump_wait_time = 50;
bool (*close_request_hook)(int32_t) = nullptr;
uint8_t close_quit_flag = 0;
void (*exit_hook)() = nullptr;
uint8_t pointer_shown = 1;
uint8_t no_display = 0;

namespace {

constexpr int32_t ENGINE_ERROR_MAIN_WINDOW = 0x0000;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;

bool window_open = false;
bool frame_presented = false;
MAIN_WINDOW_METRICS metrics;

// A limit of -1 (or any negative value) is no limit.
bool below(int32_t value, int16_t limit) { return limit >= 0 && value < limit; }

bool above(int32_t value, int16_t limit) { return limit >= 0 && value > limit; }

}  // namespace

const MAIN_WINDOW_METRICS& get_main_window_metrics() { return metrics; }

bool open_main_window(const WINDOW_SETTINGS& settings) {
    PLATFORM_WINDOW& window = get_platform_window();
    const char* title = settings.title != nullptr ? settings.title : "";
    const bool full_screen = settings.full_screen != 0;
    const bool framed = settings.no_frame == 0 && !full_screen;

    int32_t available_width = 0;
    int32_t available_height = 0;
    window.get_available_area(full_screen, available_width, available_height);

    int32_t width = settings.width == -1 ? available_width : settings.width;
    int32_t height = settings.height == -1 ? available_height : settings.height;
    if (below(width, settings.min_width)) width = settings.min_width;
    if (above(width, settings.max_width)) width = settings.max_width;
    if (below(height, settings.min_height)) height = settings.min_height;
    if (above(height, settings.max_height)) height = settings.max_height;

    int16_t border_width = 0;
    int16_t border_height = 0;
    int16_t caption = 0;
    if (!framed) {
        if (full_screen) {
            available_width = width;
            available_height = height;
        }
    } else {
        window.get_frame_metrics(border_width, border_height, caption);
        width = std::min(width, available_width - 2 * border_width);
        height = std::min(height, available_height - caption - border_height);
    }
    const int32_t x = (available_width - width - 2 * border_width) / 2;
    const int32_t y = (available_height - height - border_height - caption) / 2;

    if (below(width, settings.min_width) || above(width, settings.max_width) ||
        below(height, settings.min_height) || above(height, settings.max_height)) {
        return false;
    }
    // The screen image holds at most 32767 pixels a side and at least one.
    if (width < 1 || height < 1 || width > 32767 || height > 32767) return false;

    if (!window.show_window(title, x, y, width, height, framed, full_screen)) {
        fatal_engine_error(ENGINE_ERROR_MAIN_WINDOW);
    }
    window_open = true;
    metrics.available_width = static_cast<int16_t>(std::min(available_width, 32767));
    metrics.available_height = static_cast<int16_t>(std::min(available_height, 32767));
    metrics.border_width = border_width;
    metrics.border_height = border_height;
    metrics.caption = caption;
    metrics.x = x;
    metrics.y = y;
    metrics.full_screen = full_screen ? 1 : 0;

    if (screen_image.get_width() != width || screen_image.get_height() != height) {
        screen_image.set_size_lock(false);
        screen_image.set_size(width, height);
        screen_image.clear(OPAQUE_BLACK, true);
    }
    screen_image.set_size_lock(true);
    return true;
}

void close_main_window() {
    if (!window_open) return;
    get_platform_window().destroy_window();
    window_open = false;
}

bool main_window_exists() { return window_open; }

void present_screen(int16_t screen) {
    if ((screen != 0 && screen != -1) || !window_open || !screen_image.is_dirty()) return;
    IMAGE_RECT rect = screen_image.get_dirty_rect();
    const int32_t width = screen_image.get_width();
    const int32_t height = screen_image.get_height();
    if (rect.bottom >= height - 1) {
        rect.left = 0;
        rect.top = 0;
        rect.right = static_cast<int16_t>(width - 1);
        rect.bottom = static_cast<int16_t>(height - 1);
    }
    get_platform_window().present(screen_image, rect);
    screen_image.mark_clean();
    frame_presented = true;
}

void refresh_main_window() {
    if (!window_open || !screen_image.has_pixels()) return;
    screen_image.add_dirty_rect(0, 0, screen_image.get_width() - 1, screen_image.get_height() - 1);
    present_screen(0);
}

void note_frame_presented() { frame_presented = true; }

void pump_messages(bool may_wait) {
    sweep_deferred_deletions();
    // The browser's input arrives as the window's does, one step a pump, in whatever loop pumps (the main
    // loop, a blocking box, a progress dialog, a simulation); the front-end answers the browser from every
    // one of them, once the loop has seen the input it brought.
    const bool browser_input = deliver_web_input();
    poll_web_front_end();
    PLATFORM_WINDOW& window = get_platform_window();
    window.dispatch_events();
    const bool socket_activity = take_socket_activity();
    if (may_wait && pump_wait_time != 0 && !frame_presented && !socket_activity && !browser_input &&
        !web_input_waiting() && !stop_signal_pending())
        window.wait_for_input(pump_wait_time);
    frame_presented = false;
}

void dispatch_window_events() {
    get_platform_window().dispatch_events();
}

void on_close_request() { close_quit_flag = close_request_hook != nullptr && close_request_hook(0) ? 1 : 0; }

int16_t get_screen_width(int16_t screen) {
    return screen == 0 ? static_cast<int16_t>(std::max(screen_image.get_width(), 0)) : 0;
}

int16_t get_screen_height(int16_t screen) {
    return screen == 0 ? static_cast<int16_t>(std::max(screen_image.get_height(), 0)) : 0;
}

int16_t screen_of_point(int32_t x, int32_t y) {
    if (x < 0 || y < 0) return 0;
    return static_cast<int16_t>((x / 4096) % 8 + 8 * ((y / 4096) % 8));
}

bool is_key_down(int32_t virtual_key) {
    if (!window_open) return false;
    PLATFORM_WINDOW& window = get_platform_window();
    return window.has_keyboard_focus() && window.is_key_down(virtual_key);
}

bool shift_key_down() { return is_key_down(VK_LSHIFT) || is_key_down(VK_RSHIFT) || is_key_down(VK_SHIFT); }

bool control_key_down() { return is_key_down(VK_LCONTROL) || is_key_down(VK_RCONTROL) || is_key_down(VK_CONTROL); }

void show_mouse_pointer(bool shown) {
    get_platform_window().show_pointer(shown);
    pointer_shown = shown ? 1 : 0;
    frame_presented = true;
}
