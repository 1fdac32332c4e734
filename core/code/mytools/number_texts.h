// Texts of numbers for screens and reports, made in a shared ring of static buffers.
//
// The format functions write into the next of twenty 128-byte buffers and
// return it, so a result stays valid for the next 19 calls of the family
// (format_short ... format_ordinal, format_thousands, get_ordinal_string and
// every other user of next_number_text_buffer). Nothing is allocated.
#pragma once

#include <cstdint>
#include <string>

#include "zirk/zirk_string.h"

constexpr int32_t NUMBER_TEXT_RING_ENTRIES = 20;
constexpr int32_t NUMBER_TEXT_BUFFER_SIZE = 128;
constexpr int32_t NUMBER_SCRATCH_TEXT_SIZE = 32 * 1024;

// Empties the twenty ring buffers and the shared scratch text; run once at
// start-up before any number text is made.
void format_number_buffers_init();
// The next buffer of the ring (NUMBER_TEXT_BUFFER_SIZE bytes, emptied).
char* next_number_text_buffer();
// The shared 32 KB work area that other code borrows (NUMBER_SCRATCH_TEXT_SIZE bytes).
char* number_scratch_text();

const char* format_short(int16_t value);    // "%hd"
const char* format_char(int8_t value);      // "%hd"
const char* format_ushort(uint16_t value);  // "%hu"
const char* format_byte(uint8_t value);     // "%hu"
const char* format_long(int32_t value);     // 32-bit signed
const char* format_ulong(uint32_t value);   // 32-bit unsigned
const char* format_double_0(double value);  // "%.f"
const char* format_double_1(double value);  // "%.1f"
const char* format_double_2(double value);  // "%.2f"
const char* format_double_3(double value);  // "%.3f"
// "%.1f" ... "%.4f" without the leading "0" for 0 <= x < 1 (".300").
const char* format_rate_1(double value);
const char* format_rate_2(double value);
const char* format_rate_3(double value);
const char* format_rate_4(double value);
// The number followed by "st", "nd", "rd" or "th" ("th" for 10..19, else by
// the last digit of the C remainder: 111st, -1th).
const char* format_ordinal(int32_t value);

// The number with its English ordinal suffix, by its last two digits: 1st,
// 2nd, 11th, 21st, 111th, 112th (a pick's place in a draft).
std::string english_ordinal(int32_t value);
// The count and its noun, the singular for exactly one: "1 win", "0 wins", "3 losses".
std::string count_with_noun(int32_t count, const char* singular, const char* plural);
// The same text as format_ordinal, in one static string that the next call overwrites.
const ZIRK_STRING& get_ordinal_string(int32_t value);
// "%d" in the next string of a ring of 10 (valid for the next 9 calls).
const ZIRK_STRING& int_to_string(int32_t value);
// "%.*f"; unless the precision is 2, a leading "0" before the point is
// removed (0.25 at precision 3 gives ".250").
ZIRK_STRING double_to_string(double value, int32_t precision);
// Digit groups: -1234 gives "-1,234".
ZIRK_STRING format_thousands(int32_t value);

// Games behind as the screens and pages show them: "-" at 0 or below, whole games, a half as the
// one-half sign (internal byte 189): "\xBD", "3\xBD".
std::string games_behind_text(double games_behind);
// The statistics figures as every page, report and screen shows them; each figure has this one text.
//
// Earned run average: 27 x earned runs / outs recorded (9 x ER / IP, an out being a true third of an
// inning), two decimals, halves away from zero; "INF" for earned runs given up without an out recorded,
// "0.00" when there are neither.
std::string era_text(int32_t earned_runs, int32_t innings, int32_t outs);
// The same figure as a number, for sorting and comparing: infinite for earned runs without an out, 0 for
// neither.
double era_value(int32_t earned_runs, int32_t innings, int32_t outs);
// Innings pitched (or fielded): whole innings, ".", the outs of the unfinished inning ("45.2"); outs above 2
// are carried into whole innings.
std::string innings_text(int32_t innings, int32_t outs);
// An average on the 1.000 scale (AVG, OBP, SLG, OPS and the like): three decimals, the "0" before the point
// dropped below 1 (".300", "1.000", "12.500").
std::string average_text(double value);

// A zone rating with one decimal, "+" before a value above 0 ("+2.3", "0.0", "-1.5").
std::string zone_rating_text(double zone_rating);
