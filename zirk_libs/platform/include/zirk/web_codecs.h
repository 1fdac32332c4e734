// The date form of web headers and a case-insensitive text search.
#pragma once

#include <cstdint>

// "Thu, 01 Jan 1970 00:00:00 GMT": the time (seconds since 1970) in Greenwich
// time, in a shared buffer that the next call overwrites. A time the C
// library cannot break down gives "".
const char* format_web_date(int64_t seconds);

// The first place in the text where the pattern occurs, letters compared
// after toupper; null when none or either is null. An empty pattern matches
// at the start of a non-empty text.
const char* find_text_ignoring_case(const char* pattern, const char* text);
