// UTILITY_FUNCTIONS: texts of ethnicity, height, weight, ordinals and ratings, and the keyed field scrambler.
#include "mytools/utility_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "mytools/display_units.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "mytools/world_settings.h"

namespace {

// At most this many source characters are scrambled (three text characters each).
constexpr int32_t max_scrambled_characters = 85;
// At most this many characters are written into a ring buffer.
constexpr int32_t max_text_length = TEXT_BUFFER_RING::BUFFER_SIZE - 1;

// Indexed directly by the ethnicity ID: the order must stay as it is, and the 0 to 5 check in
// get_ethnicity_string must change along with the list.
const char* const ethnicities[] = {"(Not set)", "African", "Asian", "East Indian", "Caucasian", "Hispanic"};

// The next buffer of the mixin's ring, emptied.
char* take_buffer() {
    // One ring serves all the texts built here, including the empty ones after errors, so a
    // returned pointer holds its text only until the ring comes round to that buffer again.
    // Callers that keep a text must copy it.
    static TEXT_BUFFER_RING ring;
    return ring.take_buffer();
}

// The next ring buffer holding the formatted text (at most 255 characters).
const char* ring_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* ring_text(const char* format, ...) {
    char* buffer = take_buffer();
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, max_text_length + 1, format, arguments);
    va_end(arguments);
    return buffer;
}

// Shows the message in an error box and answers an emptied ring buffer.
const char* failed(const char* message) {
    // The caller still gets a valid empty text, never null, so the result can be printed without a
    // check.
    error_msgbox(message);
    return take_buffer();
}

// The 8-bit sum of the key's character codes.
uint8_t key_sum(const char* key) {
    // The sum wraps at 256: the key "AB" gives 65 + 66 = 131 (0x83). The order of the key's
    // characters makes no difference.
    uint8_t sum = 0;
    for (const char* c = key; *c != '\0'; ++c) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(*c));
    return sum;
}

int32_t hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // The -1 also serves get_decrypted_string as the sign that a group's digits have ended.
    return -1;
}

// The rating on the display scale, or 0 for a rating of 0 or an unknown
// scale. step is the number of internal points per point of the 20-80 scale.
int32_t display_value(int16_t rating, int32_t scale, double step) {
    // A result of 0 is kept for "no rating" and an unknown scale, since any other rating is raised
    // to at least 1 at the end. get_rating_string relies on this to choose its "-".
    if (rating == 0) return 0;
    bool cap = current_world_settings().cap_ratings != 0;
    int32_t value = 0;
    int32_t top = 0;
    switch (scale) {
        case RATING_SCALE_1_TO_5:
            // Integer division makes steps of 40 points: a rating of 100 gives 100 / 40 + 1 = 3. A
            // rating of 200 gives 6, which becomes 5 only when ratings are capped.
            value = rating / 40 + 1;
            top = 5;
            break;
        case RATING_SCALE_1_TO_10:
            value = rating / 20 + 1;
            top = 10;
            break;
        case RATING_SCALE_2_TO_8:
            value = rating / 31 + 2;
            top = 8;
            break;
        case RATING_SCALE_1_TO_20:
            value = rating / 10 + 1;
            top = 20;
            break;
        case RATING_SCALE_20_TO_80:
            top = 80;
            value = round_to_int(rating / step + 20);
            if (cap) value = std::min(value, top);
            // Rounds to the nearest multiple of 5: a rating of 100 with step 3.33 gives 50.03,
            // then 50, and stays 50. The cap of 80 is itself a multiple of 5, so this rounding
            // cannot lift a capped value above it.
            value = round_to_int(value / 5.0) * 5;
            break;
        case RATING_SCALE_1_TO_100:
            value = rating / 2 + 1;
            top = 100;
            break;
        default:
            return 0;
    }
    if (cap) value = std::min(value, top);
    return std::max(value, 1);
}

}  // namespace

const char* UTILITY_FUNCTIONS::get_ethnicity_string(int32_t ethnicity) {
    if (ethnicity < 0 || ethnicity > 5) {
        return failed("UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID");
    }
    return ring_text("%s", ethnicities[ethnicity]);
}

const char* UTILITY_FUNCTIONS::get_player_height_string(uint8_t centimetres) {
    // Whole inches, cut and not rounded: 185 cm is 72.8 inches, counts as 72 and shows as 6' 0".
    int32_t inches = static_cast<int16_t>(std::trunc(centimetres / 2.54));
    switch (get_height_unit()) {
        case HEIGHT_UNIT_FEET_INCHES:
            return ring_text("%d' %d\"", inches / 12, inches % 12);
        case HEIGHT_UNIT_INCHES:
            return ring_text("%d inches", inches);
        case HEIGHT_UNIT_METRES:
            return ring_text("%.2f m", centimetres / 100.0);
        case HEIGHT_UNIT_CENTIMETRES:
            return ring_text("%d cm", centimetres);
        default:
            return failed("UTILITY_FUNCTIONS::get_player_height_string - invalid height unit");
    }
}

const char* UTILITY_FUNCTIONS::get_player_weight_string(int16_t pounds) {
    switch (get_weight_unit()) {
        case WEIGHT_UNIT_KILOGRAMS:
            // Kilograms are cut as well: 200 pounds are 90.7 kg and show as "90 kg"; in stones
            // they are "14 st 4 lbs".
            return ring_text("%hd kg", static_cast<short>(std::trunc(pounds * 0.45359237)));
        case WEIGHT_UNIT_STONES_POUNDS:
            return ring_text("%d st %d lbs", pounds / 14, pounds % 14);
        case WEIGHT_UNIT_POUNDS:
            return ring_text("%d lbs", pounds);
        default:
            return failed("UTILITY_FUNCTIONS::get_player_weight_string - invalid weight unit");
    }
}

const char* UTILITY_FUNCTIONS::get_order_string(int32_t value) {
    if (value == 0) return failed("UTILITY_FUNCTIONS::get_order_string - invalid order");
    const long number = value;
    // The check on the last two digits keeps 11, 12 and 13 on "th", also in 111 or 212, while 21
    // gives "21st".
    if (value % 10 == 1 && value % 100 != 11) return ring_text("%ldst", number);
    if (value % 10 == 2 && value % 100 != 12) return ring_text("%ldnd", number);
    if (value % 10 == 3 && value % 100 != 13) return ring_text("%ldrd", number);
    return ring_text("%ldth", number);
}

const char* UTILITY_FUNCTIONS::get_encrypted_string(const char* source, const char* key) {
    if (source == nullptr) return failed("UTILITY_FUNCTIONS::get_encrypted_string - invalid source string");
    if (key == nullptr) return failed("UTILITY_FUNCTIONS::get_encrypted_string - invalid key string");
    uint8_t k = key_sum(key);
    char* text = take_buffer();
    char* end = text;
    for (int32_t i = 0; source[i] != '\0' && i < max_scrambled_characters; ++i) {
        // Each character is XORed with the key sum and written as two hex digits and a blank: "H"
        // (0x48) with the sum 0x83 gives "CB ". The size 4 leaves room for the terminator, which
        // the next group overwrites; 85 groups fill 255 characters plus the last terminator.
        std::snprintf(end, 4, "%02X ", static_cast<unsigned>(static_cast<uint8_t>(source[i]) ^ k));
        end += 3;
    }
    return text;
}

const char* UTILITY_FUNCTIONS::get_decrypted_string(const char* scrambled, const char* key) {
    char* text = take_buffer();
    if (scrambled == nullptr || key == nullptr) return text;
    uint8_t k = key_sum(key);

    // Each group starts three characters after the one before; its hex
    // digits run until the first other character (the blank).
    int32_t count = 0;
    const char* group = scrambled;
    while (*group != '\0' && count < max_text_length) {
        uint32_t value = 0;
        for (const char* c = group; hex_digit_value(*c) >= 0; ++c) {
            value = (value * 16 + static_cast<uint32_t>(hex_digit_value(*c))) & 0xFFu;
        }
        // XOR with the same sum undoes the scrambling: 0xCB with 0x83 gives 0x48, "H" again. A
        // group that starts with no hex digit counts as 0.
        text[count++] = static_cast<char>(static_cast<uint8_t>(value) ^ k);
        // The next group, unless the text ends before it.
        int32_t step = 0;
        while (step < 3 && group[step] != '\0') ++step;
        // Stops at a last group without its trailing blank, so the jump by 3 cannot pass the
        // terminator; that group has already been decoded.
        if (step < 3) break;
        group += 3;
    }
    text[count] = '\0';
    return text;
}

const char* UTILITY_FUNCTIONS::get_rating_string(int16_t rating, int32_t scale) {
    int32_t value = display_value(rating, scale, 3.33);
    // The "-" is a constant and uses up no ring buffer.
    if (value == 0) return "-";
    return ring_text("%d", value);
}

int16_t UTILITY_FUNCTIONS::get_rating_value(int16_t rating, int32_t scale) {
    // The step is 3.3 here but 3.33 in get_rating_string, which matters only on the 20-80 scale: a
    // rating of 91 gives 50 here and the text "45" there.
    return static_cast<int16_t>(display_value(rating, scale, 3.3));
}

int16_t UTILITY_FUNCTIONS::get_rating_grade(int16_t value, int32_t scale) {
    // Highest value of grades 1 to 4 per scale; above the last, grade 5.
    static const int16_t bounds[6][4] = {{1, 2, 3, 4},   {2, 4, 6, 8},     {2, 4, 5, 7},
                                         {4, 7, 12, 16}, {30, 45, 60, 75}, {20, 40, 60, 80}};
    if (value == 0) return 0;
    if (scale < RATING_SCALE_1_TO_5 || scale > RATING_SCALE_1_TO_100) return 3;
    for (int16_t grade = 0; grade < 4; ++grade) {
        // The rows follow the scale numbers, which start at 1. On the 20-80 scale a value of 50 is
        // above 30 and 45 but not above 60, so it gets grade 3.
        if (value <= bounds[scale - 1][grade]) return static_cast<int16_t>(grade + 1);
    }
    return 5;
}

// Changes the value in place; an unknown scale, or one already running to 20, leaves a positive
// value as it is, without the cap.
void convert_rating_to_20_scale(int32_t scale, int32_t& value) {
    if (value <= 0) {
        value = 0;
        return;
    }
    int64_t converted = 0;
    switch (scale) {
        case RATING_SCALE_1_TO_5:
            // Multiplied in 64 bits so that a huge value reaches the cap of 20 below instead of
            // overflowing.
            converted = int64_t{value} * 4;
            break;
        case RATING_SCALE_1_TO_10:
            converted = int64_t{value} * 2;
            break;
        case RATING_SCALE_2_TO_8:
            // A 5 gives (5 - 1) * 3 = 12, while the top value 8 gives 21 and is cut to 20.
            converted = round_to_int((value - 1) * 3.0);
            break;
        case RATING_SCALE_20_TO_80:
            converted = round_to_int((value - 20) / 3.0);
            break;
        case RATING_SCALE_1_TO_100:
            converted = value / 5;
            break;
        default:
            return;
    }
    value = static_cast<int32_t>(std::min<int64_t>(converted, 20));
}

ZIRK_STRING make_random_key_string() {
    int32_t length = 20 + random_1_to_n(10);
    char text[32];
    // As long as random_1_to_n(n) stays within 1 to n, the key has 21 to 30 characters from "B"
    // (66) to "x" (120), and the terminator still fits into the 32 bytes.
    for (int32_t i = 0; i < length; ++i) text[i] = static_cast<char>(65 + random_1_to_n(55));
    text[length] = '\0';
    return ZIRK_STRING(text);
}
