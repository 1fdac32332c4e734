// The translation of SDL events into the program's input.
#include "sdl_events.h"

#include <cmath>

#include "sdl_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/text_encoding.h"

namespace {

// The next character of a UTF-8 text; an invalid byte counts as itself.
uint32_t next_utf8_character(const unsigned char*& p) {
    const uint32_t first = *p++;
    int32_t extra = 0;
    uint32_t code = 0;
    if (first < 0x80) return first;
    if ((first & 0xE0) == 0xC0) {
        extra = 1;
        code = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2;
        code = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3;
        code = first & 0x07;
    } else {
        return first;
    }
    for (int32_t i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) return first;
    }
    for (int32_t i = 0; i < extra; ++i) code = (code << 6) | (*p++ & 0x3F);
    return code;
}

// The letter the last key press typed with Control (0: none). A window system may hand the same key in as
// text too; with Control and the letter pressed as one chord, Control is already up by the time that text is
// read, so the modifier state alone would let the letter through.
char control_letter = 0;

void handle_text_input(const char* text) {
    const char typed_with_control = control_letter;
    control_letter = 0;
    const SDL_Keymod modifiers = SDL_GetModState();
    if ((modifiers & KMOD_CTRL) != 0 && (modifiers & (KMOD_ALT | KMOD_MODE)) == 0) return;
    if (typed_with_control != 0 && text[0] != 0 && text[1] == 0 &&
        (text[0] | 0x20) == typed_with_control)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const uint32_t character = next_utf8_character(p);
        const int32_t byte = unicode_to_cp1252(character);
        on_typed_character(byte >= 0 ? byte : static_cast<int32_t>(character), false, false);
    }
}

void handle_key_down(const SDL_KeyboardEvent& key) {
    const int32_t virtual_key = sdl_key_to_virtual_key(key.keysym.sym, key.keysym.scancode);
    if (virtual_key != 0) on_key_down(virtual_key);
    int32_t code = 0;
    bool control = false;
    control_letter = 0;
    if (sdl_key_typed_character(key.keysym, code, control)) {
        on_typed_character(code, control, false);
        if (control && code >= 1 && code <= 26) control_letter = static_cast<char>('a' + code - 1);
    }
}

void handle_window_event(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            refresh_main_window();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            on_mouse_leave();
            break;
        default:
            break;
    }
}

void move_to(int32_t x, int32_t y) {
    if (input_state.mouse_x != x || input_state.mouse_y != y) on_mouse_move(x, y);
}

}  // namespace

uint32_t sdl_mouse_button_bit(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MOUSE_BUTTON_LEFT;
        case SDL_BUTTON_RIGHT:
            return MOUSE_BUTTON_RIGHT;
        case SDL_BUTTON_MIDDLE:
            return MOUSE_BUTTON_MIDDLE;
        case SDL_BUTTON_X1:
            return MOUSE_BUTTON_EXTRA1;
        case SDL_BUTTON_X2:
            return MOUSE_BUTTON_EXTRA2;
        default:
            return 0;
    }
}

void handle_sdl_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            on_close_request();
            break;
        case SDL_WINDOWEVENT:
            handle_window_event(event.window);
            break;
        case SDL_KEYDOWN:
            handle_key_down(event.key);
            break;
        case SDL_TEXTINPUT:
            handle_text_input(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            on_mouse_move(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const uint32_t bit = sdl_mouse_button_bit(event.button.button);
            if (bit == 0) break;
            // The press happens where the button is, even without a motion before it.
            move_to(event.button.x, event.button.y);
            on_mouse_button(bit, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // As the system reports it (a reversed "natural" setting included).
            const auto delta =
                static_cast<int32_t>(std::lround(static_cast<double>(event.wheel.preciseY) * WHEEL_NOTCH));
            if (delta != 0) on_mouse_wheel(delta);
            break;
        }
        default:
            break;
    }
}
