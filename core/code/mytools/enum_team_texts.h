// Texts of the coded values of teams and owners: market, fans, owner mood and owner character.
//
// Each function returns the next string of its own ring of 3; a text stays
// valid until three further calls of the same function.
#pragma once

#include <cstdint>

#include "zirk/zirk_string.h"

// Team values 0..10: "Nonexistent" ... "HUGE" / "EXTREME"; default empty.
const ZIRK_STRING& get_market_size_string(int32_t size);
const ZIRK_STRING& get_fan_loyalty_string(int32_t loyalty);

// A satisfaction value 0..100 as a mood word, "Furious" ... "Ecstatic";
// 0 gives "-".
const ZIRK_STRING& get_opinion_string(int32_t value);

// Owner values in steps of 2, the top from 8: "Unmerciful" ... "Understanding"
// and "Penny-pincher" ... "Generous"; default " " (values of -2 and below).
const ZIRK_STRING& get_owner_patience_string(int32_t value);
const ZIRK_STRING& get_fiscal_personality_string(int32_t value);
