// Reading the system clipboard's text through the window layer's clipboard hook.
#include "zirk/clipboard.h"

#include <string>

#include "zirk/platform_clipboard.h"
#include "zirk/text_encoding.h"
#include "zirk/zirk_string.h"

bool get_clipboard_text(ZIRK_STRING& out) {
    CLIPBOARD_READ_FUNCTION read = get_clipboard_read_function();
    std::string utf8;
    if (read == nullptr || !read(utf8)) return false;
    const std::string text = utf8_to_cp1252(utf8);
    out.assign(text.c_str());
    return true;
}
