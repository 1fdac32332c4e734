// Amounts typed into the contract forms: money in the shown currency and counts, read by one checked
// reader each. A text that is not a plain non-negative number, or does not fit the field, is refused.
#pragma once

#include <cstdint>

// The world's currency factor (shown amount per stored unit); 1 when it is not a usable number.
double shown_currency_factor();

// A typed amount of money in the shown currency as stored units: a plain non-negative whole number ("$"
// and grouping marks allowed) that fits the field; false for anything else.
bool read_money_amount(const char* text, int32_t& amount);
// A typed count of 0..maximum.
bool read_count(const char* text, int32_t maximum, int32_t& count);
