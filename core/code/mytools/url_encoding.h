// Encoding a text for use as a query value of a web address.
#pragma once

#include "zirk/zirk_string.h"

#include <string>

// The encoded form of a text: the text goes to UTF-8, then every byte except
// the letters A-Z, a-z and the digits becomes "%" and two upper-case
// hexadecimal digits ("-", "_", "." and "~" as well).
std::string url_encoded(const std::string& text);
// Replaces the text by its encoded form. False (no change) for an
// unallocated text.
bool url_encode(ZIRK_STRING& text);
