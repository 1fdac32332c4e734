// The mouse cursor types: loading, changing and releasing them.
#include "zirk/window_cursor.h"

#include "zirk/main_window.h"
#include "zirk/window_backend.h"

uint8_t current_cursor_type = 255;

namespace {

constexpr int8_t CURSOR_TYPE_COUNT = 7;

// Runs the change with the pointer hidden while the program shows it.
template <typename CHANGE>
void change_cursor(PLATFORM_WINDOW& window, CHANGE change) {
    const bool hide = pointer_shown != 0;
    if (hide) window.show_pointer(false);
    change();
    if (hide) window.show_pointer(true);
}

}  // namespace

bool set_mouse_cursor(int8_t type, bool load_only) {
    PLATFORM_WINDOW& window = get_platform_window();
    if (type == -1) {
        if (main_window_exists()) {
            bool restored = false;
            change_cursor(window, [&] { restored = window.restore_cursor(); });
            if (restored) dispatch_window_events();
        }
        window.release_cursors();
        return true;
    }
    if (!main_window_exists()) return false;
    if (type < 0 || type >= CURSOR_TYPE_COUNT) return false;
    if (!window.load_cursor(type)) return false;
    if (load_only) return true;
    change_cursor(window, [&] { window.set_cursor(type); });
    // The window's own events, so the system shows the new cursor; a cursor changes inside a frame, which
    // must see the browser's next step only after it (the pump of the loop hands that over).
    dispatch_window_events();
    return true;
}
