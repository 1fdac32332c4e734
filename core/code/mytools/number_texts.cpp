// Texts of numbers for screens and reports, made in a shared ring of static buffers.
#include "mytools/number_texts.h"

#include <cmath>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Formats numbers into text under two kinds of ownership. Functions that return a plain pointer
// take the next slot of one shared ring, so their text lasts only until the ring has come round
// again; a caller that keeps it longer must copy it. Functions that return a string by value hand
// over their own copy, though some use a static work buffer or a ring slot on the way. Those that
// return a reference point into static strings that later calls overwrite.
char ring_buffers[NUMBER_TEXT_RING_ENTRIES][NUMBER_TEXT_BUFFER_SIZE];
int32_t ring_index = 0;
char scratch_text[NUMBER_SCRATCH_TEXT_SIZE];

const char* ordinal_suffix(int32_t value) {
    if (value >= 10 && value <= 19) return "th";
    switch (value % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

std::string count_with_noun(int32_t count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::string english_ordinal(int32_t value) {
    // The last two digits decide the teens, so 111 gives 11 and "th", while 121 gives 21 and "st".
    const int32_t tens = value % 100;
    const char* suffix = "th";
    if (tens < 10 || tens > 19) {
        switch (value % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: break;
        }
    }
    return std::to_string(value) + suffix;
}

namespace {

const char* format_fixed(double value, int decimals) {
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%.*f", decimals, value);
    return buffer;
}

// The fixed text without its leading "0" for 0 <= x < 1 (".300").
const char* format_rate(double value, int decimals) {
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%.*f", decimals, value);
    // The text is checked as well as the value, because rounding can change the first digit:
    // 0.9996 with three decimals prints "1.000" and must keep its 1.
    if (value >= 0.0 && value < 1.0 && buffer[0] == '0') {
        // The old length equals the remaining characters plus the terminator, so the end mark
        // moves along. The ranges overlap, which rules out memcpy.
        std::memmove(buffer, buffer + 1, std::strlen(buffer));
    }
    return buffer;
}

}  // namespace

void format_number_buffers_init() {
    for (auto& buffer : ring_buffers) buffer[0] = '\0';
    ring_index = 0;
    scratch_text[0] = '\0';
}

char* next_number_text_buffer() {
    // Advances before handing out, so the slot returned last is the last to be reused.
    ring_index = (ring_index + 1) % NUMBER_TEXT_RING_ENTRIES;
    char* buffer = ring_buffers[ring_index];
    buffer[0] = '\0';
    return buffer;
}

char* number_scratch_text() { return scratch_text; }

const char* format_short(int16_t value) {
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%hd", value);
    return buffer;
}

const char* format_char(int8_t value) {
    char* buffer = next_number_text_buffer();
    // Widened to match the conversion, so the value prints as a number and not as a character.
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%hd", static_cast<short>(value));
    return buffer;
}

const char* format_ushort(uint16_t value) {
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%hu", value);
    return buffer;
}

const char* format_byte(uint8_t value) {
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%hu", static_cast<unsigned short>(value));
    return buffer;
}

const char* format_long(int32_t value) {
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%" PRId32, value);
    return buffer;
}

const char* format_ulong(uint32_t value) {
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%" PRIu32, value);
    return buffer;
}

const char* format_double_0(double value) { return format_fixed(value, 0); }
const char* format_double_1(double value) { return format_fixed(value, 1); }
const char* format_double_2(double value) { return format_fixed(value, 2); }
const char* format_double_3(double value) { return format_fixed(value, 3); }

const char* format_rate_1(double value) { return format_rate(value, 1); }
const char* format_rate_2(double value) { return format_rate(value, 2); }
const char* format_rate_3(double value) { return format_rate(value, 3); }
const char* format_rate_4(double value) { return format_rate(value, 4); }

const char* format_ordinal(int32_t value) {
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%" PRId32 "%s", value, ordinal_suffix(value));
    return buffer;
}

const ZIRK_STRING& get_ordinal_string(int32_t value) {
    // One string serves all calls: a reference kept from an earlier call shows the newest ordinal.
    static ZIRK_STRING result;
    char* buffer = next_number_text_buffer();
    std::snprintf(buffer, NUMBER_TEXT_BUFFER_SIZE, "%" PRId32, value);
    result.assign(buffer);
    result.append(ordinal_suffix(value));
    return result;
}

const ZIRK_STRING& int_to_string(int32_t value) {
    // Ten results can be held at once; the eleventh call overwrites the first.
    static ZIRK_STRING ring[10];
    static int16_t index = 0;
    index = static_cast<int16_t>((index + 1) % 10);
    ring[index].set_int(value);
    return ring[index];
}

ZIRK_STRING double_to_string(double value, int32_t precision) {
    // Wide enough for any double at any sensible precision; snprintf cuts
    // the rest.
    static char work[512];
    std::snprintf(work, sizeof work, "%.*f", static_cast<int>(precision), value);
    const char* text = work;
    // Only a "0" before the decimal point goes ("0" itself stays "0").
    if (precision != 2 && work[0] == '0' && work[1] == '.') ++text;
    return ZIRK_STRING(text);
}

ZIRK_STRING format_thousands(int32_t value) {
    static char work[160];
    size_t out = 0;
    // Widened first, because the lowest int32 has no positive counterpart in 32 bits.
    int64_t magnitude = value;
    if (magnitude < 0) {
        work[out++] = '-';
        magnitude = -magnitude;
    }
    char* digits = next_number_text_buffer();
    std::snprintf(digits, NUMBER_TEXT_BUFFER_SIZE, "%" PRId64, magnitude);
    size_t length = std::strlen(digits);
    if (length > 100) return ZIRK_STRING("#ERROR");
    for (size_t i = 0; i < length; ++i) {
        // A comma goes in wherever the digits left form whole groups of three. For 1234567 that is
        // before the second and the fifth digit, giving "1,234,567".
        if (i > 0 && (length - i) % 3 == 0) work[out++] = ',';
        work[out++] = digits[i];
    }
    work[out] = '\0';
    return ZIRK_STRING(work);
}

std::string games_behind_text(double games_behind) {
    const double whole = std::floor(games_behind);
    // From a quarter upward the fraction counts as a half: 3.5 shows 3 and the half sign, 3.2
    // shows "3".
    const bool half = games_behind - whole >= 0.25;
    if (games_behind <= 0.0) return "-";
    if (!half) return std::to_string(static_cast<int32_t>(whole));
    // Below one game the zero is left out and the half sign stands alone.
    const std::string games = whole < 1.0 ? std::string() : std::to_string(static_cast<int32_t>(whole));
    return append_half_sign(ZIRK_STRING(games.c_str())).c_str();
}

std::string zone_rating_text(double zone_rating) {
    char text[32];
    // Only positive values get the plus sign, so zero prints as "0.0".
    std::snprintf(text, sizeof text, zone_rating > 0.0 ? "+%.1f" : "%.1f", zone_rating);
    return text;
}

std::string era_text(int32_t earned_runs, int32_t innings, int32_t outs) {
    const int64_t recorded = static_cast<int64_t>(innings) * 3 + outs;
    // Without a recorded out there is nothing to divide by, so this case must be settled first.
    if (recorded <= 0) return earned_runs > 0 ? "INF" : "0.00";
    // Hundredths of 27 x ER / outs, halves away from zero, in whole numbers so that 27.00 is never 27.03.
    const int64_t numerator = static_cast<int64_t>(earned_runs) * 2700;
    // Adding half the divisor before dividing rounds to the nearest hundredth; doubling both sides
    // keeps that half whole. Three runs in 7 innings: 8100 over 21 outs becomes 16221 / 42 = 386,
    // printed as "3.86".
    const int64_t magnitude = (std::llabs(numerator) * 2 + recorded) / (2 * recorded);
    char text[32];
    std::snprintf(text, sizeof text, "%s%" PRId64 ".%02" PRId64, numerator < 0 ? "-" : "", magnitude / 100,
                  magnitude % 100);
    return text;
}

double era_value(int32_t earned_runs, int32_t innings, int32_t outs) {
    const int64_t recorded = static_cast<int64_t>(innings) * 3 + outs;
    // Infinity places runs without an out above every finite average in a comparison.
    if (recorded <= 0) return earned_runs > 0 ? HUGE_VAL : 0.0;
    return 27.0 * earned_runs / static_cast<double>(recorded);
}

std::string innings_text(int32_t innings, int32_t outs) {
    // Everything is turned into outs first, so surplus outs carry over: 5 innings and 4 outs are
    // 19 outs, shown as "6.1".
    const int64_t recorded = static_cast<int64_t>(innings) * 3 + outs;
    const int64_t magnitude = std::llabs(recorded);
    // The sign is written separately, since minus one out has zero whole innings and would
    // otherwise lose it: "-0.1".
    return (recorded < 0 ? "-" : "") + std::to_string(magnitude / 3) + "." + std::to_string(magnitude % 3);
}

std::string average_text(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    if (text[0] == '0' && text[1] == '.') return text + 1;
    // Drops the zero behind the sign, so -0.25 reads "-.250".
    if (text[0] == '-' && text[1] == '0' && text[2] == '.') return std::string("-") + (text + 2);
    return text;
}
