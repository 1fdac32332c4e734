// UTILITY_FUNCTIONS: texts of ethnicity, height, weight, ordinals and ratings, and the keyed field scrambler.
//
// A stateless mixin that the database, the world, the pages and the report
// builders inherit; every operation is static and may be called as a free
// function. Text results come from one ring of 32 buffers of 256 bytes that
// all operations share, so the last 32 texts of the mixin stay valid.
#pragma once

#include <cstdint>

#include "zirk/zirk_string.h"

// The display scale of ratings the user chose.
enum RATING_SCALE : uint8_t {
    RATING_SCALE_1_TO_5 = 1,
    RATING_SCALE_1_TO_10 = 2,
    RATING_SCALE_2_TO_8 = 3,
    RATING_SCALE_1_TO_20 = 4,
    RATING_SCALE_20_TO_80 = 5,
    RATING_SCALE_1_TO_100 = 6,
};

class UTILITY_FUNCTIONS {
public:
    // 0 "(Not set)", 1 "African", 2 "Asian", 3 "East Indian", 4 "Caucasian",
    // 5 "Hispanic"; any other id shows an error box and gives an empty text.
    static const char* get_ethnicity_string(int32_t ethnicity);

    // A height in centimetres in the user's height unit: 6' 0", 72 inches,
    // 1.83 m or 183 cm. An unknown unit shows an error box, empty text.
    static const char* get_player_height_string(uint8_t centimetres);
    // A weight in pounds in the user's weight unit: 86 kg, 13 st 8 lbs or
    // 190 lbs. An unknown unit shows an error box, empty text.
    static const char* get_player_weight_string(int16_t pounds);

    // The number with its ordinal suffix: 1st, 2nd, 3rd, 4th, 11th, 21st,
    // 112th; negative numbers end in "th"; 0 shows an error box, empty text.
    static const char* get_order_string(int32_t value);

    // Scrambles a text with a key: each of its first 85 characters becomes
    // two upper-case hex digits of (character XOR key sum) and a blank. A
    // null source or key shows an error box and gives an empty text.
    static const char* get_encrypted_string(const char* source, const char* key);
    // The inverse of get_encrypted_string; a null text or key gives an empty
    // text without a message.
    static const char* get_decrypted_string(const char* scrambled, const char* key);

    // An internal rating 1..250 as a number on the display scale; the world's
    // rating cap stops it at the scale's top. A rating of 0 or an unknown
    // scale gives the fixed text "-" (a number: 0).
    static const char* get_rating_string(int16_t rating, int32_t scale);
    static int16_t get_rating_value(int16_t rating, int32_t scale);
    // Grade 1 (very low) .. 5 (very high) of a number on the display scale;
    // 0 for 0, 3 for an unknown scale.
    static int16_t get_rating_grade(int16_t value, int32_t scale);
};

// Changes a number on the display scale into the 1-20 scale (at most 20) in
// place; 0 and below give 0; the 1-20 scale and unknown scales keep it.
void convert_rating_to_20_scale(int32_t scale, int32_t& value);

// A key text of 21..30 random characters 'B'..'x'.
ZIRK_STRING make_random_key_string();
