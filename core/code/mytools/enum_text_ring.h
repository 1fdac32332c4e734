// The small rings of static strings that the enumeration texts hand out, and their table lookup.
#pragma once

#include <cstdint>

#include "zirk/zirk_string.h"

// SIZE strings handed out in turn: a text stays valid until SIZE further
// takes of the same ring.
template <int32_t SIZE>
class ENUM_TEXT_RING {
public:
    // The next string of the ring, holding the text (null: empty).
    ZIRK_STRING& take(const char* text) {
        index_ = static_cast<int16_t>((index_ + 1) % SIZE);
        slots_[index_].assign(text ? text : "");
        return slots_[index_];
    }

private:
    ZIRK_STRING slots_[SIZE];
    int16_t index_ = 0;
};

// The entry of a table indexed from first, or the default outside it.
template <int32_t COUNT>
const char* enum_table_text(const char* const (&table)[COUNT], int32_t first, int32_t value,
                            const char* default_text) {
    if (value < first || value - first >= COUNT) return default_text;
    return table[value - first];
}
