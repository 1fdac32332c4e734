// Readers of numbers, money amounts and comma-separated fields out of texts.
#pragma once

#include <cstdint>

#include "zirk/ptrarray.h"
#include "zirk/typed_lists.h"
#include "zirk/zirk_string.h"

// A money text typed by the user back into internal money units: the first
// "$", every "," and every "." are removed (a "." is a grouping mark, so
// "1.5" reads as 15), the rest is read as a whole number and divided by the
// current world's currency factor, rounded. 0 for a null or empty text.
int32_t parse_money_text(const char* text);
// How a money text typed by the user reads (read_typed_money).
enum class TYPED_MONEY : uint8_t {
    AMOUNT,        // an amount: the output holds it
    EMPTY,         // nothing typed yet (blanks, or a sign or "$" alone)
    NOT_MONEY,     // anything else
    OUT_OF_RANGE,  // an amount the field cannot hold: beyond 32 bits, or negative where none is allowed
};
// The reader of every money field the user types into: blanks around an
// optional "-" before or after an optional "$", digits that "," may group,
// and after one "." more digits, where the amount is cut (the whole amount
// before it counts, however long). The shown amount is divided by the
// currency factor (a factor that is no positive number counts as 1) and
// rounded half away from zero into stored units.
TYPED_MONEY read_typed_money(const char* text, bool allow_negative, double currency_factor, int32_t& amount);
// The same with the current world's currency factor.
TYPED_MONEY read_typed_money(const char* text, bool allow_negative, int32_t& amount);
// A typed money text that is an amount or nothing at all (which reads as 0);
// false, with the amount untouched, for anything else (read_typed_money,
// no negative amounts).
bool parse_money_text_checked(const char* text, int32_t& amount);

// A whole number as a file from outside writes it: blanks, an optional "-", decimal digits and blanks.
// False (value untouched or partial) for anything else, and for more than 2^40, which no field holds.
bool parse_whole_number(const char* text, int64_t& value);

// Comma tokenizer with one static cursor. With start set the cursor moves to
// the text's beginning; without it the call answers false once the cursor
// stands on the end, and otherwise steps over the "," it stands on. The
// field up to the next "," or the end is copied into out (at most
// out_size - 1 characters, double quotes dropped, always terminated); a null
// out skips the field. The text must stay alive until the caller has read
// it to the end, and another text may not be started meanwhile.
bool get_next_csv_field(const char* text, char* out, int32_t out_size, bool start);

// Field n (0-based) of a text whose fields each end with the separator (the
// last field counts only with a separator after it). Surrounding double
// quotes are dropped. False, with out empty, when there is no such field or
// it is empty.
bool get_delimited_field(int32_t n, const ZIRK_STRING& text, ZIRK_STRING& out, const char* separator);
// Comma-separated field n read as a number (0 when missing).
int32_t get_csv_int_field(int32_t n, const ZIRK_STRING& text);
int32_t get_csv_long_field(int32_t n, const ZIRK_STRING& text);
double get_csv_double_field(int32_t n, const ZIRK_STRING& text);

// Appends each piece of the text between separators to the list as a new
// ZIRK_STRING; an empty piece between two separators is kept, an empty last
// piece is not. The list owns the pieces (ptrarray_delete_all<ZIRK_STRING>).
void split_text(const char* text, char separator, PTRARRAY& list);
// The same at commas, each piece (trimmed) read as a 32-bit number appended
// to list.
void split_numbers(const char* text, ID_LIST& list);

// Up to four digit runs of the text into a, b, c and d (each -1 first); a run
// counts only when a non-digit follows it ("12-5" sets a to 12, b stays -1).
// A null or empty text leaves the outputs unchanged.
void parse_four_numbers(const char* text, int32_t& a, int32_t& b, int32_t& c, int32_t& d);

// Non-empty and only 0-9.
bool is_digits_text(const char* text);
// Non-empty and only 0-9, A-F, a-f.
bool is_hex_digits_text(const char* text);

// atoi / atol of a text, clamped to the 32-bit range instead of overflowing.
int32_t text_to_int32(const char* text);
