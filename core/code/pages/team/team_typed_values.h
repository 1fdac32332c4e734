// The team page's readers of typed values: a whole number and an amount of money in the shown currency.
// Each says whether the text was one; a caller refuses the text, with a message naming its field, when it
// was not, so that nothing the user did not mean is stored.
#pragma once

#include <cstdint>
#include <string>

namespace team_typed_values {

enum class READ : uint8_t {
    VALUE,       // a number: the output holds it
    INCOMPLETE,  // empty, or a sign alone: a field still being typed, nothing to do yet
    NOT_A_NUMBER,
    OUT_OF_RANGE,
};

// An optional sign and decimal digits (blanks around them allowed), within lowest..highest.
READ read_whole_number(const char* text, int64_t lowest, int64_t highest, int64_t& number);

// Money as it is typed (read_typed_money: an optional "-" before or after an optional "$", digits that ","
// may group, cut at the decimal point), in the world's base currency, within the 32-bit range; a negative
// amount only when allowed.
READ read_money(const char* text, bool allow_negative, int32_t& amount);
// The same kept with its cents; never negative.
READ read_money_with_cents(const char* text, double& amount);

// The message of a refused text: "<field>: ..." saying what the field takes.
std::string refusal_text(const char* field, READ why, const char* takes);

}  // namespace team_typed_values
