// Where a value stands among the values of the players of one valuation code in a league: a class 0..7
// and a step within it (0..20; in class 7 it can pass 20).
//
// The ranking is against the league's distribution of that code when it
// holds more than five players, else against a fixed scale around the
// league's base value of the code. The collected values live in one list
// shared by all calls: rankings never run concurrently.
#pragma once

#include <cstdint>

// Valuation codes 1..10 the positions (1 P .. 10 DH), 11 SP, 12 MR, 13 CL.
struct VALUE_RANK {
    int32_t value_class = 0;  // 0..7
    int32_t step = 0;
    bool operator==(const VALUE_RANK&) const = default;
};

// Against the league's overall values (rating_values) and its base values
// (row 0 of position_rating_levels). An unknown league gives (4, 10).
VALUE_RANK rank_value_in_league_position(int32_t league_id, int32_t value, int32_t code);
// Against the league's potential values (potential_values) and its base
// talents (row 3 of position_rating_levels).
VALUE_RANK rank_ratings_value_in_league_position(int32_t league_id, int32_t value, int32_t code);
// The fixed scale: the class limits are base x 0, 0.7, 0.8, 0.9, 0.96,
// 1.07, 1.2, 1.32 and 1.4 (base 0 counts as 1200, a negative value as 0).
VALUE_RANK scale_value_against_base(int32_t value, int32_t base);
