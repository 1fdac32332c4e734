// Encoding a text for use as a query value of a web address.
#pragma once

#include "zirk/zirk_string.h"

// Replaces the text by its encoded form: the text goes to UTF-8, then every
// byte except letters, digits and "-", "_", ".", "~" becomes "%" and two
// upper-case hexadecimal digits. False (no change) for an unallocated text.
bool url_encode(ZIRK_STRING& text);
