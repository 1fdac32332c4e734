// Plain-text access to the system clipboard (8-bit texts inside the program).
#pragma once

class ZIRK_STRING;

// Copies the clipboard's plain text into out; false (out unchanged) when the
// clipboard holds no text.
bool get_clipboard_text(ZIRK_STRING& out);
