// Tests of the SDL keyboard translation: virtual keys, the key state and control characters of presses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "sdl_keys.h"
#include "zirk/input_keys.h"

namespace {

// Three translations of SDL keyboard data are checked: a key to its virtual key number, a key
// press to the character it types, and an array of held keys to whether a given virtual key is
// down. The first two run over tables of hand-made keys, and the third fills the key state array
// itself, so no real keyboard takes part. Only the third starts SDL's video subsystem, and it
// shuts it down again at its end.
TEST(SdlKeys, KeysBecomeTheirVirtualKeyNumbers) {
    struct CASE {
        SDL_Keycode key;
        SDL_Scancode scancode;
        int32_t virtual_key;
    } cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {SDLK_0, SDL_SCANCODE_0, '0'},
        {SDLK_7, SDL_SCANCODE_7, '7'},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36},
        {SDLK_END, SDL_SCANCODE_END, 35},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        // A letter key whose code is not a Latin letter (another layout): its position.
        {0x0444, SDL_SCANCODE_A, 'A'},
        {SDLK_MUTE, SDL_SCANCODE_MUTE, 0},
    };
    for (const CASE& c : cases) {
        // Several keys may share one number, so the number alone does not give the key back:
        // Return and keypad Enter are both 13, and both Shift keys are 16. A key without a number,
        // such as Mute, gives 0.
        EXPECT_EQ(sdl_key_to_virtual_key(c.key, c.scancode), c.virtual_key)
            << SDL_GetScancodeName(c.scancode);
    }
}

SDL_Keysym keysym(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers) {
    SDL_Keysym result{};
    result.sym = key;
    result.scancode = scancode;
    result.mod = modifiers;
    return result;
}

// Control with a letter gives the letter's place in the alphabet, so C gives 3 and Z gives 26,
// with or without Shift. Alt held as well, or a digit in place of the letter, types nothing.
// Return, Backspace, Tab and Escape give their own codes with the control flag off, which tells
// Tab (9) from Control+I.
TEST(SdlKeys, KeyPressesTypeTheCharactersTextInputLeavesOut) {
    struct CASE {
        SDL_Keysym keysym;
        bool types;
        int32_t code;
        bool control;
    } cases[] = {
        {keysym(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL), true, 3, true},
        {keysym(SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL | KMOD_SHIFT), true, 26, true},
        {keysym(0x0441, SDL_SCANCODE_C, KMOD_LCTRL), true, 3, true},  // Cyrillic layout
        {keysym(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LALT), false, 0, false},
        {keysym(SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL), false, 0, false},
        {keysym(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE), true, 13, false},
        {keysym(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM), true, 13, false},
        {keysym(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE), true, 8, false},
        {keysym(SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT), true, 9, false},
        {keysym(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE), true, 27, false},
        {keysym(SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LALT), false, 0, false},
        {keysym(SDLK_a, SDL_SCANCODE_A, KMOD_NONE), false, 0, false},  // text input types it
        {keysym(SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE), false, 0, false},
    };
    for (const CASE& c : cases) {
        int32_t code = 0;
        bool control = false;
        EXPECT_EQ(sdl_key_typed_character(c.keysym, code, control), c.types)
            << SDL_GetScancodeName(c.keysym.scancode);
        // For a press that types nothing only the false result counts; what is left in code and
        // control is not checked.
        if (!c.types) continue;
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(control, c.control);
    }
}

TEST(SdlKeys, HeldKeysAreFoundByTheirVirtualKeyNumbers) {
    // This has to come before the video start, because SDL picks its driver then; the dummy driver
    // needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the key map
    std::vector<uint8_t> state(SDL_NUM_SCANCODES, 0);
    // Only the right Shift is held, so VK_SHIFT must answer for either side while VK_LSHIFT must
    // not.
    state[SDL_SCANCODE_RSHIFT] = 1;
    state[SDL_SCANCODE_Q] = 1;
    state[SDL_SCANCODE_KP_5] = 1;
    const auto size = static_cast<int32_t>(state.size());
    EXPECT_TRUE(sdl_virtual_key_is_down(VK_SHIFT, state.data(), size));
    EXPECT_TRUE(sdl_virtual_key_is_down(VK_RSHIFT, state.data(), size));
    EXPECT_FALSE(sdl_virtual_key_is_down(VK_LSHIFT, state.data(), size));
    EXPECT_TRUE(sdl_virtual_key_is_down('Q', state.data(), size));
    EXPECT_TRUE(sdl_virtual_key_is_down(VK_NUMPAD0 + 5, state.data(), size));
    EXPECT_FALSE(sdl_virtual_key_is_down('W', state.data(), size));
    EXPECT_FALSE(sdl_virtual_key_is_down(VK_CONTROL, state.data(), size));
    // The size is a count of entries, so passing Q's own index makes that entry the first one out
    // of range. The key must read as up although the array behind the pointer holds a 1 there.
    EXPECT_FALSE(sdl_virtual_key_is_down('Q', state.data(), SDL_SCANCODE_Q));  // a state too short
    EXPECT_FALSE(sdl_virtual_key_is_down('Q', nullptr, 0));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
