// Case- and accent-blind search, escaping for HTML and quoted lists, money amounts from texts and value
// copies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "mytools/table_filter.h"
#include "zirk/ptrarray.h"
#include "zirk/typed_lists.h"
#include "zirk/zirk_string.h"

// Offset of the first occurrence of sought in text, ignoring case and
// accents (each character folded to its plain letter, the first one of a
// two-letter fold such as AE); only the first 511 characters of each are
// compared. An empty sought text is found at 0; -1 when absent or either is null.
int16_t find_text_ignore_case(const char* text, const char* sought);

// A copy with each character in lower case (std::tolower of each byte).
std::string lower_case(std::string text);
// A copy with each character in upper case (std::toupper of each byte).
std::string upper_case(std::string text);

// A copy with "<" written as "&#060;" and ">" as "&#062;". The copy is the
// next string of a ring of 3 (valid until three further calls); null gives "".
const ZIRK_STRING& escape_angle_brackets(const char* text);
// A copy with each double quote written as "'" and each "," as a blank (ring of 3).
const ZIRK_STRING& replace_quotes_and_commas(const char* text);

// A money text ("$1,250,000") as a whole amount: every "$", ",", "/" and "."
// removed, the leading integer read, divided by the divisor and rounded half
// away from zero. An empty text gives 0; a divisor of 0 (or not finite)
// counts as 1.
int32_t parse_money_int(ZIRK_STRING text, double divisor);
// The same keeping the decimal point: every "$", "," and "/" removed, the
// leading decimal number read and divided by the divisor (0 or not finite: 1).
double parse_money_double(ZIRK_STRING text, double divisor);

// Copies the list's numbers into target, as many as both hold; true.
bool copy_ptrarray_values(const ID_LIST& source, int32_t* target, int32_t count);

// The number of the filter's conditions that are switched on.
int16_t count_active_filter_conditions(const TABLE_FILTER& filter);

// The text with each accented Latin-1 letter replaced by its plain letter or letters (the fold of
// find_text_ignore_case: a-acute gives "a", the AE ligature "AE"), every other character of 128 or above,
// and each character of a wide-character run, by "?"; characters below 128 stay. Any length.
std::string replace_accents(std::string_view text);
