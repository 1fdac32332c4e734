// The global mouse and keyboard state and the translation of window input into it.
#include "zirk/input_state.h"

#include "zirk/input_key_queue.h"
#include "zirk/platform_clock.h"

INPUT_STATE input_state;

void reset_input_state() { input_state = INPUT_STATE(); }

void on_key_down(int32_t virtual_key) {
    input_state.last_key_time = get_time_seconds();
    input_state.last_key = virtual_key;
}

void on_typed_character(int32_t code, bool control_down, bool alt_down) {
    const bool control = control_down && !alt_down;
    if (control) code += 96;
    if (code == 13) code = 10;
    KEY_QUEUE::push_char(code, control);
}

void on_mouse_move(int32_t x, int32_t y) {
    input_state.last_mouse_time = get_time_seconds();
    input_state.mouse_x = static_cast<int16_t>(x);
    input_state.mouse_y = static_cast<int16_t>(y);
}

void on_mouse_button(uint32_t button, bool down) {
    if (button != MOUSE_BUTTON_LEFT && button != MOUSE_BUTTON_RIGHT && button != MOUSE_BUTTON_MIDDLE &&
        button != MOUSE_BUTTON_EXTRA1 && button != MOUSE_BUTTON_EXTRA2) {
        return;
    }
    const int32_t now = get_time_seconds();
    if (down) {
        input_state.mouse_buttons |= button;
    } else {
        input_state.mouse_buttons &= ~button;
    }
    if (button == MOUSE_BUTTON_LEFT) {
        if (down) {
            input_state.left_down_interval = now - input_state.left_down_time;
            input_state.left_down_time = now;
        } else {
            input_state.left_up_interval = now - input_state.left_up_time;
            input_state.left_up_time = now;
        }
    }
    input_state.button_interval = now - input_state.last_button_time;
    input_state.last_button_time = now;
    input_state.last_mouse_time = now;
}

void on_mouse_wheel(int32_t delta) {
    input_state.wheel_accumulator += delta;
    if (input_state.wheel_accumulator >= WHEEL_NOTCH || input_state.wheel_accumulator <= -WHEEL_NOTCH) {
        // Division truncates toward zero and the remainder keeps the sign.
        input_state.wheel_clicks += input_state.wheel_accumulator / WHEEL_NOTCH;
        input_state.wheel_accumulator %= WHEEL_NOTCH;
        input_state.last_mouse_time = get_time_seconds();
    }
}

void on_mouse_leave() {
    input_state.mouse_x = -1;
    input_state.mouse_y = -1;
    input_state.mouse_buttons = 0;
}
