// The columns of "players.csv" that carry one of the player's numbers as it is stored: the ratings,
// experience, personality and pitch ratings. The export writes them and the roster import reads them
// through this one table.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

class PLAYER;

// The value stored in the field, held to the field type's range.
template <typename FIELD>
void hold(FIELD& field, int64_t value) {
    const auto low = static_cast<int64_t>(std::numeric_limits<FIELD>::lowest());
    const auto high = static_cast<int64_t>(std::numeric_limits<FIELD>::max());
    field = static_cast<FIELD>(value < low ? low : value > high ? high : value);
}

struct PLAYER_NUMBER_COLUMN {
    int32_t column;  // its place in the line
    int64_t (*get)(const PLAYER& player);
    // Stores the value held to the field's range.
    void (*set)(PLAYER& player, int64_t value);
    bool pitch;  // a pitch rating, written as its grade 0..5
};

// In column order: 25 to 80, 111 to 117, 119 to 143.
const std::vector<PLAYER_NUMBER_COLUMN>& player_number_columns();

// The grade of a pitch rating: 0 not thrown, 1 below 30, 2 below 70, 3 below 110, 4 below 160, else 5.
const char* get_pitch_grade_text(uint8_t rating);
