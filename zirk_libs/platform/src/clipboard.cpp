// Clipboard access before a window exists: there is no clipboard to read.
#include "clipboard.h"

#include "zirk_string.h"

bool get_clipboard_text(ZIRK_STRING& out)
{
    (void)out;
    return false;
}
