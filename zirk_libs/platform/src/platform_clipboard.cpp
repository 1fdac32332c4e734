// The clipboard hooks of the window layer and putting text on the clipboard.
#include "zirk/platform_clipboard.h"

#include "zirk/text_encoding.h"

namespace {

CLIPBOARD_READ_FUNCTION read_function = nullptr;
CLIPBOARD_WRITE_FUNCTION write_function = nullptr;

}  // namespace

void set_clipboard_functions(CLIPBOARD_READ_FUNCTION read, CLIPBOARD_WRITE_FUNCTION write) {
    read_function = read;
    write_function = write;
}

CLIPBOARD_READ_FUNCTION get_clipboard_read_function() { return read_function; }

void set_clipboard_text(const char* text) {
    if (text == nullptr || write_function == nullptr) return;
    const std::string utf8 = cp1252_to_utf8(text);
    write_function(utf8.c_str());
}
