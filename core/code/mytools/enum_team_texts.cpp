// Texts of the coded values of teams and owners: market, fans, owner mood and owner character.
#include "mytools/enum_team_texts.h"

#include <algorithm>

#include "mytools/enum_text_ring.h"

namespace {

// Maps team and owner values to words in three ways: direct table lookup for market and loyalty, a
// scan of rising bounds for opinions, and a value halved into five steps for owners. Each getter
// copies its word into its own static ring, so the tables stay unchanged and the returned
// reference outlives the call.
const char* const market_sizes[] = {"Nonexistent", "Minimal",    "Tiny", "Small",    "Below Avg.", "Average",
                                    "Above Avg.",  "Rather Big", "Big",  "Very Big", "HUGE"};

const char* const fan_loyalties[] = {"Nonexistent", "Minimal", "Pathetic",   "Poor",
                                     "Below Avg.",  "Average", "Above Avg.", "Good Loyalty",
                                     "Very Good",   "Great",   "EXTREME"};

// A value below the bound takes the word; above the last bound "Ecstatic".
const struct {
    int32_t below;
    const char* text;
} opinions[] = {{8, "Furious"},  {16, "Mad"},     {23, "Angry"},      {31, "Upset"},
                {36, "Unhappy"}, {41, "Worried"}, {45, "Undecided"},  {50, "Normal"},
                {60, "Good"},    {76, "Happy"},   {83, "Very Happy"}, {91, "Delighted"}};

const char* const owner_patiences[] = {"Unmerciful", "Demanding", "Tolerant", "Lenient", "Understanding"};
const char* const fiscal_personalities[] = {"Penny-pincher", "Controlling", "Economizer", "Charitable",
                                            "Generous"};

// Index 1..5 of an owner value: min(value / 2 + 1, 5).
int32_t owner_value_index(int32_t value) { return std::min(value / 2 + 1, 5); }

}  // namespace

const ZIRK_STRING& get_market_size_string(int32_t size) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(enum_table_text(market_sizes, 0, size, ""));
}

const ZIRK_STRING& get_fan_loyalty_string(int32_t loyalty) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(enum_table_text(fan_loyalties, 0, loyalty, ""));
}

const ZIRK_STRING& get_opinion_string(int32_t value) {
    static ENUM_TEXT_RING<3> ring;
    // Must come before the scan, where 0 is below 8 and would read "Furious".
    if (value == 0) return ring.take("-");
    for (const auto& opinion : opinions) {
        // The first bound above the value wins, so the bounds must stay in rising order. A bound
        // belongs to the next word: 7 is "Furious", 8 is "Mad", and 91 passes them all. Negative
        // values give "Furious".
        if (value < opinion.below) return ring.take(opinion.text);
    }
    return ring.take("Ecstatic");
}

const ZIRK_STRING& get_owner_patience_string(int32_t value) {
    static ENUM_TEXT_RING<3> ring;
    // A value of 5 gives index 3, "Tolerant"; 8 and above stay at 5. Division truncates towards
    // zero, so -1 still gives index 1.
    return ring.take(enum_table_text(owner_patiences, 1, owner_value_index(value), " "));
}

const ZIRK_STRING& get_fiscal_personality_string(int32_t value) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(enum_table_text(fiscal_personalities, 1, owner_value_index(value), " "));
}
