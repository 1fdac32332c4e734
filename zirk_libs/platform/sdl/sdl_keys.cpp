// The key table from SDL key codes to virtual-key numbers, and the control characters made from key presses.
#include "sdl_keys.h"

#include "zirk/input_keys.h"

namespace {

// KEY_TABLE is searched from the top and the first matching key code wins. Several key codes may
// share one number: both Shift keys give VK_SHIFT, and the three Enter keys give VK_RETURN. The
// table therefore cannot be read backwards to find a single key.
struct KEY_ENTRY {
    SDL_Keycode key;
    int32_t virtual_key;
};

// Keys other than the Latin letters and the digit row.
constexpr KEY_ENTRY KEY_TABLE[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_CLEAR, VK_CLEAR},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_RETURN2, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_LGUI, VK_LWIN},
    {SDLK_RGUI, VK_RWIN},
    {SDLK_APPLICATION, VK_APPS},
    {SDLK_KP_0, VK_NUMPAD0},
    {SDLK_KP_1, VK_NUMPAD0 + 1},
    {SDLK_KP_2, VK_NUMPAD0 + 2},
    {SDLK_KP_3, VK_NUMPAD0 + 3},
    {SDLK_KP_4, VK_NUMPAD0 + 4},
    {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6},
    {SDLK_KP_7, VK_NUMPAD0 + 7},
    {SDLK_KP_8, VK_NUMPAD0 + 8},
    {SDLK_KP_9, VK_NUMPAD0 + 9},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_COMMA, VK_SEPARATOR},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DECIMAL, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_F1, VK_F1},
    {SDLK_F2, VK_F1 + 1},
    {SDLK_F3, VK_F1 + 2},
    {SDLK_F4, VK_F1 + 3},
    {SDLK_F5, VK_F1 + 4},
    {SDLK_F6, VK_F1 + 5},
    {SDLK_F7, VK_F1 + 6},
    {SDLK_F8, VK_F1 + 7},
    {SDLK_F9, VK_F1 + 8},
    {SDLK_F10, VK_F1 + 9},
    {SDLK_F11, VK_F1 + 10},
    {SDLK_F12, VK_F1 + 11},
    {SDLK_F13, VK_F1 + 12},
    {SDLK_F14, VK_F1 + 13},
    {SDLK_F15, VK_F1 + 14},
    {SDLK_F16, VK_F1 + 15},
    {SDLK_F17, VK_F1 + 16},
    {SDLK_F18, VK_F1 + 17},
    {SDLK_F19, VK_F1 + 18},
    {SDLK_F20, VK_F1 + 19},
    {SDLK_F21, VK_F1 + 20},
    {SDLK_F22, VK_F1 + 21},
    {SDLK_F23, VK_F1 + 22},
    {SDLK_F24, VK_F1 + 23},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

// The left and right forms of the modifiers, asked for by position.
struct SIDE_ENTRY {
    int32_t virtual_key;
    SDL_Scancode scancode;
};

// Asked before the general search in sdl_virtual_key_is_down, because KEY_TABLE folds left and
// right into one number and so never yields VK_LSHIFT and its like. VK_OEM_102 is here because the
// layout may give that key a code the table knows: where it types a backslash, it would translate
// to VK_OEM_5.
constexpr SIDE_ENTRY SIDE_TABLE[] = {
    {VK_LSHIFT, SDL_SCANCODE_LSHIFT},
    {VK_RSHIFT, SDL_SCANCODE_RSHIFT},
    {VK_LCONTROL, SDL_SCANCODE_LCTRL},
    {VK_RCONTROL, SDL_SCANCODE_RCTRL},
    {VK_LMENU, SDL_SCANCODE_LALT},
    {VK_RMENU, SDL_SCANCODE_RALT},
    {VK_OEM_102, SDL_SCANCODE_NONUSBACKSLASH},
};

// Letters and digits by their position on the keyboard; 0 for other keys.
int32_t virtual_key_of_position(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    // The scancodes run 1 to 9 and then 0, so 0 needs its own test below. SDL_SCANCODE_3 gives '1'
    // + 2 = '3'.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    if (scancode == SDL_SCANCODE_NONUSBACKSLASH) return VK_OEM_102;
    return 0;
}

// Refuses scancode 0 and anything at or past the end of the state array before indexing it.
bool state_holds(const uint8_t* state, int32_t state_size, SDL_Scancode scancode) {
    return scancode > SDL_SCANCODE_UNKNOWN && scancode < state_size && state[scancode] != 0;
}

}  // namespace

// The key code goes first, so letters follow the layout: the key that types "a" is 'A' wherever it
// sits. Position is the last resort: on a French layout the unshifted 1 key has the code of "&",
// which is not in the table, and its position makes it '1'.
int32_t sdl_key_to_virtual_key(SDL_Keycode key, SDL_Scancode scancode) {
    // SDL letter codes are lower case and virtual keys upper case: SDLK_c gives 'A' + 2 = 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    for (const KEY_ENTRY& entry : KEY_TABLE) {
        if (entry.key == key) return entry.virtual_key;
    }
    return virtual_key_of_position(scancode);
}

bool sdl_virtual_key_is_down(int32_t virtual_key, const uint8_t* state, int32_t state_size) {
    // Number 0 must be refused here, since it is also the translation of an unknown key and would
    // match any such key being held.
    if (state == nullptr || virtual_key <= 0) return false;
    for (const SIDE_ENTRY& entry : SIDE_TABLE) {
        if (entry.virtual_key == virtual_key) return state_holds(state, state_size, entry.scancode);
    }
    // Every key whose translation gives this number, by the current layout
    // and by position.
    for (int32_t scancode = 1; scancode < state_size && scancode < SDL_NUM_SCANCODES; ++scancode) {
        // Released keys are skipped before the layout lookup and table search, so only held keys
        // cost a translation.
        if (state[scancode] == 0) continue;
        const auto code = static_cast<SDL_Scancode>(scancode);
        if (sdl_key_to_virtual_key(SDL_GetKeyFromScancode(code), code) == virtual_key) return true;
    }
    return false;
}

// On false, code is left as the caller set it, while control may have been cleared.
bool sdl_key_typed_character(const SDL_Keysym& keysym, int32_t& code, bool& control) {
    const bool control_down = (keysym.mod & KMOD_CTRL) != 0;
    // AltGr counts as Alt here, as some systems report it as Control+Alt. Such chords type real
    // characters, which arrive as text input; handle_text_input makes the same test, so a chord is
    // taken by one path or the other.
    const bool alt_down = (keysym.mod & (KMOD_ALT | KMOD_MODE)) != 0;
    if (control_down && !alt_down) {
        const int32_t virtual_key = sdl_key_to_virtual_key(keysym.sym, keysym.scancode);
        // Works from the virtual key, so Control chords also work on layouts without Latin
        // letters. Control+C gives 'C' - 'A' + 1 = 3.
        if (virtual_key >= 'A' && virtual_key <= 'Z') {
            code = virtual_key - 'A' + 1;
            control = true;
            return true;
        }
        return false;
    }
    // Only chords with Alt are left to refuse at this point, so Alt+Tab or Alt+Enter types
    // nothing.
    if (control_down || alt_down) return false;
    control = false;
    // Shift is not looked at: Shift+Tab still gives 9.
    switch (keysym.sym) {
        case SDLK_BACKSPACE:
            code = 8;
            return true;
        case SDLK_TAB:
            code = 9;
            return true;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            code = 13;
            return true;
        case SDLK_ESCAPE:
            code = 27;
            return true;
        default:
            return false;
    }
}
