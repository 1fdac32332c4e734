// The global mouse and keyboard state: written by the window layer, read by the window manager.
//
// The window layer (the SDL window, the headless window, the test script)
// turns its input into the on_* calls below; nothing else writes the state.
// Times are whole seconds since 1970 from the platform clock. The mouse
// position is -1, -1 before the first move and after the mouse has left the
// window. Readers that act on last_key set it back to -1; readers of
// wheel_clicks take the count and set it to 0.
#pragma once

#include <cstdint>

// Bits of INPUT_STATE::mouse_buttons.
constexpr uint32_t MOUSE_BUTTON_LEFT = 0x1;
constexpr uint32_t MOUSE_BUTTON_RIGHT = 0x2;
constexpr uint32_t MOUSE_BUTTON_MIDDLE = 0x4;
constexpr uint32_t MOUSE_BUTTON_EXTRA1 = 0x200;
constexpr uint32_t MOUSE_BUTTON_EXTRA2 = 0x400;

// Wheel movement that makes one notch.
constexpr int32_t WHEEL_NOTCH = 120;

struct INPUT_STATE {
    int16_t mouse_x = -1;
    int16_t mouse_y = -1;
    uint32_t mouse_buttons = 0;
    // Whole notches not yet consumed; positive away from the user.
    int32_t wheel_clicks = 0;
    int32_t last_mouse_time = 0;
    int32_t last_button_time = 0;
    int32_t button_interval = 0;
    int32_t left_down_time = 0;
    int32_t left_down_interval = 0;
    int32_t left_up_time = 0;
    int32_t left_up_interval = 0;
    // Virtual-key number of the last key pressed (input_keys.h); -1 for none.
    int32_t last_key = -1;
    // Time of the last key press or typed character.
    int32_t last_key_time = 0;
    // The wheel movement that does not make a whole notch yet (sign kept).
    int32_t wheel_accumulator = 0;
};

extern INPUT_STATE input_state;

// Every field back to its start value.
void reset_input_state();

// A key went down (also each repeat): last_key and last_key_time.
void on_key_down(int32_t virtual_key);
// A typed character: with Control held and Alt not, 96 is added (the control
// codes 1-26 of Control+letter become the lower-case letters); 13 becomes 10;
// then KEY_QUEUE::push_char.
void on_typed_character(int32_t code, bool control_down, bool alt_down);
// The mouse moved to (x, y) in the window (each taken as its low 16 bits).
void on_mouse_move(int32_t x, int32_t y);
// A button (one MOUSE_BUTTON_ bit) went down or up. A button that is not
// one of the five bits changes nothing.
void on_mouse_button(uint32_t button, bool down);
// Wheel movement (WHEEL_NOTCH per notch, positive away from the user).
void on_mouse_wheel(int32_t delta);
// The mouse left the window: position -1, -1, no buttons held.
void on_mouse_leave();
