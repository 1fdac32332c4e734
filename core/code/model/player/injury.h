// INJURY: a kind of injury of the injury catalogue with its stored form, and the off-field incident entry.
//
// The catalogue (the database's injuries list) is read from "injuries.txt" at
// every league load; an injury's id is its 1-based place in the catalogue. A
// player's injury names its kind by that id. The five type flags say to which
// of the five injury types the injury belongs (it may belong to several); the
// length fields bound the injury lengths for which it may be drawn.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;

// Number of injury types (1 to 5) and the off-field type that names the
// catalogue's "undisclosed injury".
constexpr int32_t INJURY_TYPES = 5;
constexpr int32_t OFF_FIELD_UNDISCLOSED_TYPE = 6;
inline constexpr const char* UNDISCLOSED_INJURY_NAME = "undisclosed injury";

class INJURY : public DATA_DEVICE_CLIENT {
public:
    // Every number and flag 0, both texts empty.
    INJURY() = default;
    ~INJURY() override = default;

    // The stored form: the name, then int32 injury id, day-to-day base,
    // shortest and longest length and category, then nine bytes (the type 2,
    // 4, 1 and 3 flags, two spare bytes, the type 5 flag, a spare byte and the
    // special flag). The weight and the second text are not stored.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // The flag of injury type 1..5; false for any other type.
    bool has_type(int32_t type) const;

    int32_t dtd_base = 0;         // day-to-day base
    int32_t shortest_length = 0;  // days
    int32_t longest_length = 0;   // days
    int32_t category = 0;         // 1..4 (0 in the text file becomes 4)
    int16_t weight = 0;           // draw weight among the candidates
    uint8_t type2 = 0;
    uint8_t type4 = 0;
    uint8_t type1 = 0;
    uint8_t type3 = 0;
    uint8_t spare_a = 0;
    uint8_t spare_b = 0;
    uint8_t type5 = 0;
    uint8_t spare_c = 0;
    uint8_t special = 0;
    ZIRK_STRING name;         // "sprained ankle"
    ZIRK_STRING second_text;  // the catalogue's second text
    int32_t injury_id = 0;    // 1-based place in the catalogue
};

// One off-field incident of "off_field_injuries.txt" (a plain record owned by
// the database's off-field list).
struct OFF_FIELD_INJURY {
    uint8_t injury_type = 0;  // 1..5: an injury of that type is drawn; 6: "undisclosed injury"
    uint8_t restricted = 0;   // 1: only when the caller allows restricted entries
    int16_t first_year = 0;   // the entry occurs from this season on (0 = always)
    ZIRK_STRING description;  // the text of the incident
};
