// Amounts typed into the contract forms: money in the shown currency and counts, read by one checked
// reader each. A text that is not a plain non-negative number, or does not fit the field, is refused.
#pragma once

#include <cstdint>

class DATABASE;
class WM_TEXT_EDIT;

// The world's currency factor (shown amount per stored unit); 1 when it is not a usable number.
double shown_currency_factor();

// A typed amount of money in the shown currency as stored units (read_typed_money: "$" and grouping
// commas allowed, cut at the decimal point), not negative, that fits the field; false for anything else.
bool read_money_amount(const char* text, int32_t& amount);
// A money field the user ended with Return (or left) shows the amount it stored in the world's money
// format ("$9,900,000" for a typed 9900000); while he types it keeps his text.
void show_stored_money(WM_TEXT_EDIT& field, const DATABASE& database, int32_t amount);
// A typed count of 0..maximum.
bool read_count(const char* text, int32_t maximum, int32_t& count);
