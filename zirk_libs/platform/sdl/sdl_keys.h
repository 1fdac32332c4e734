// The SDL keyboard in the program's terms: virtual-key numbers and the control characters of key presses.
#pragma once

#include <SDL.h>

#include <cstdint>

// The virtual-key number (input_keys.h) of a key; 0 for a key the program
// does not know. Letters and digits whose key code is not a Latin letter or
// digit (other keyboard layouts) are known by their position instead.
int32_t sdl_key_to_virtual_key(SDL_Keycode key, SDL_Scancode scancode);

// True when the key with that virtual-key number is held in the keyboard
// state (SDL_GetKeyboardState). VK_SHIFT, VK_CONTROL and VK_MENU ask for
// either side.
bool sdl_virtual_key_is_down(int32_t virtual_key, const uint8_t* state, int32_t state_size);

// The character that a key press types but SDL's text input does not
// deliver: Control+letter (without Alt) gives the letter's control code
// 1-26 with control set (on_typed_character makes it the lower-case
// letter); without Control and Alt, Backspace 8, Tab 9, Enter 13 and
// Escape 27. False for every other key.
bool sdl_key_typed_character(const SDL_Keysym& keysym, int32_t& code, bool& control);
