// The virtual-key numbers of the keyboard keys, as the program's input state records them.
//
// Letters are their upper-case codes ('A' 65 .. 'Z' 90) and the digit row its
// digits ('0' 48 .. '9' 57); the other keys have the numbers below.
#pragma once

#include <cstdint>

enum VIRTUAL_KEY : int32_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_CLEAR = 12,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,  // Alt
    VK_PAUSE = 19,
    VK_CAPITAL = 20,  // Caps Lock
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,  // Page Up
    VK_NEXT = 34,   // Page Down
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_SNAPSHOT = 44,  // Print Screen
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_LWIN = 91,
    VK_RWIN = 92,
    VK_APPS = 93,
    VK_NUMPAD0 = 96,  // .. VK_NUMPAD0 + 9
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SEPARATOR = 108,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,  // .. VK_F1 + 23 (F24)
    VK_F12 = 123,
    VK_NUMLOCK = 144,
    VK_SCROLL = 145,
    VK_LSHIFT = 160,
    VK_RSHIFT = 161,
    VK_LCONTROL = 162,
    VK_RCONTROL = 163,
    VK_LMENU = 164,
    VK_RMENU = 165,
    VK_OEM_1 = 186,       // ";:" on a US keyboard
    VK_OEM_PLUS = 187,    // "=+"
    VK_OEM_COMMA = 188,   // ",<"
    VK_OEM_MINUS = 189,   // "-_"
    VK_OEM_PERIOD = 190,  // ".>"
    VK_OEM_2 = 191,       // "/?"
    VK_OEM_3 = 192,       // "`~"
    VK_OEM_4 = 219,       // "[{"
    VK_OEM_5 = 220,       // "\|"
    VK_OEM_6 = 221,       // "]}"
    VK_OEM_7 = 222,       // "'\""
    VK_OEM_102 = 226,     // the extra key beside the left Shift
};
