// One SDL event turned into the program's input state, typed characters, close requests and redraws.
#pragma once

#include <SDL.h>

// Mouse motion, buttons (left, right, middle, the two extra buttons) and the
// wheel (WHEEL_NOTCH per notch, positive away from the user); the mouse
// leaving the window; key presses as virtual-key numbers plus the control
// characters that text input does not deliver; text input as 8-bit
// characters (dropped while Control is held without Alt, as Control+key
// types no text); the quit request; exposures re-present the screen.
void handle_sdl_event(const SDL_Event& event);

// The mouse button bit (input_state.h) of an SDL button; 0 for others.
uint32_t sdl_mouse_button_bit(uint8_t button);
