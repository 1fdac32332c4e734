// The program's mouse cursors: seven types loaded on first use, and the current type.
//
// Types: 0 arrow, 1 and 2 hand, 3 and 4 four-way move, 5 text I-beam,
// 6 wait. Callers change the cursor only when the type they want differs
// from current_cursor_type, and keep that byte themselves.
#pragma once

#include <cstdint>

// The type the program last chose; 255: none (also after the release).
extern uint8_t current_cursor_type;

// Types 0-6: loads the type's cursor (false when it cannot be loaded); with
// load_only that is all; otherwise makes it current (hiding the pointer
// around the change while pointer_shown is on), remembers the system's
// cursor at the first change, pumps the messages once and answers true.
// Type -1: puts the remembered cursor back (while a window exists), frees
// the loaded cursors and answers true. Without a main window only -1 is
// accepted; every other type answers false.
bool set_mouse_cursor(int8_t type, bool load_only = false);
