// Putting text on the clipboard, and the hooks through which the window layer reaches the clipboard.
//
// The texts are 8-bit inside the program and UTF-8 at the system's side;
// the conversions happen here. Without a window layer there is no clipboard:
// reading finds nothing and writing does nothing.
#pragma once

#include <string>

// Reads the system clipboard's text as UTF-8; false when it holds none.
using CLIPBOARD_READ_FUNCTION = bool (*)(std::string& utf8_text);
// Replaces the system clipboard's contents with the UTF-8 text.
using CLIPBOARD_WRITE_FUNCTION = void (*)(const char* utf8_text);

// Installs the system's clipboard (nulls: none).
void set_clipboard_functions(CLIPBOARD_READ_FUNCTION read, CLIPBOARD_WRITE_FUNCTION write);
CLIPBOARD_READ_FUNCTION get_clipboard_read_function();

// Puts the 8-bit text on the clipboard, replacing its contents; a null text does nothing.
void set_clipboard_text(const char* text);
