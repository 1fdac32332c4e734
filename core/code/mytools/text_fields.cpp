// Readers of numbers, money amounts and comma-separated fields out of texts.
#include "mytools/text_fields.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "mytools/number_helpers.h"
#include "mytools/world_settings.h"

namespace {

// Turns text into 32-bit numbers, stored money amounts and separate fields. text_to_int32 serves
// the lenient integer readers and answers 0 for text without a number, whereas read_typed_money
// and parse_whole_number report bad input through their results. Money amounts are divided by the
// currency factor to get the stored value. This cursor is state kept between calls:
// get_next_csv_field sets it on a start call and moves it along, so only one such pass can run at
// a time, and its text must stay in place until the pass ends.
const char* csv_cursor = nullptr;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_hex_digit(char c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

int32_t text_to_int32(const char* text) {
    if (text == nullptr) return 0;
    // strtoll stops at the first character that does not fit, so "12abc" gives 12. It works in 64
    // bits, which lets the tests below pin "3000000000" to 2147483647 instead of wrapping it.
    long long value = std::strtoll(text, nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t parse_money_text(const char* text) {
    if (text == nullptr || text[0] == '\0') return 0;
    std::string work(text);
    size_t dollar = work.find('$');
    if (dollar != std::string::npos) work.erase(dollar, 1);
    std::string digits;
    for (char c : work) {
        // Both characters count as separators, so "1,234" and "1.234" each read as 1234.
        if (c != ',' && c != '.') digits += c;
    }
    int32_t amount = text_to_int32(digits.c_str());
    double factor = current_world_settings().currency_factor;
    // A broken factor must not turn every amount into infinity.
    if (!(factor > 0.0) || !std::isfinite(factor)) factor = 1.0;
    return round_to_int(amount / factor);
}

TYPED_MONEY read_typed_money(const char* text, bool allow_negative, double currency_factor, int32_t& amount) {
    if (text == nullptr) return TYPED_MONEY::NOT_MONEY;
    const std::string work(text);
    size_t at = work.find_first_not_of(' ');
    // For a blank text find_last_not_of gives npos, and adding 1 wraps to 0; the next line returns
    // before end is used.
    const size_t end = work.find_last_not_of(' ') + 1;
    if (at == std::string::npos) return TYPED_MONEY::EMPTY;
    const auto take = [&](char c) {
        if (at < end && work[at] == c) {
            ++at;
            return true;
        }
        return false;
    };
    bool negative = take('-');
    take('$');
    // The sign may stand on either side of the dollar, as in "-$5" or "$-5", but only once: "-$-5"
    // fails in the loop below.
    if (!negative) negative = take('-');
    // A lone "$" or "-" counts as empty, not as an error.
    if (at == end) return TYPED_MONEY::EMPTY;
    int64_t whole = 0;
    bool digits = false;
    bool point = false;
    bool beyond = false;
    for (; at < end; ++at) {
        const char c = work[at];
        if (is_digit(c)) {
            digits = true;
            // Digits after the point are checked but not counted, so "12.99" gives 12.
            if (point) continue;  // cut at the decimal point
            // Tested before multiplying: whole is at most 2^52 when it grows, so ten times that
            // plus a digit still fits in 64 bits.
            if (whole > (INT64_C(1) << 52)) beyond = true;  // far beyond what any factor brings into range
            else whole = whole * 10 + (c - '0');
        } else if (c == ',' && !point) {
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return TYPED_MONEY::NOT_MONEY;
        }
    }
    if (!digits) return TYPED_MONEY::NOT_MONEY;
    // The test for whole lets "-0" through even where negative amounts are not allowed.
    if (beyond || (negative && !allow_negative && whole != 0)) return TYPED_MONEY::OUT_OF_RANGE;
    if (!(currency_factor > 0.0) || !std::isfinite(currency_factor)) currency_factor = 1.0;
    const double stored = std::round(static_cast<double>(negative ? -whole : whole) / currency_factor);
    // The range is tested after the division, so 2500000000 with a factor of 2 is accepted as
    // 1250000000. It must precede the cast, which is undefined for a double outside int32.
    if (stored > static_cast<double>(INT32_MAX) || stored < static_cast<double>(INT32_MIN))
        return TYPED_MONEY::OUT_OF_RANGE;
    amount = static_cast<int32_t>(stored);
    return TYPED_MONEY::AMOUNT;
}

TYPED_MONEY read_typed_money(const char* text, bool allow_negative, int32_t& amount) {
    return read_typed_money(text, allow_negative, current_world_settings().currency_factor, amount);
}

bool parse_money_text_checked(const char* text, int32_t& amount) {
    int32_t read = 0;
    switch (read_typed_money(text, false, read)) {
    case TYPED_MONEY::AMOUNT: amount = read; return true;
    case TYPED_MONEY::EMPTY:
        // EMPTY also covers a lone "$" or "-". Only a text that is empty or all spaces is taken as
        // 0; the others are refused and leave amount alone.
        if (text == nullptr || std::string(text).find_first_not_of(' ') != std::string::npos) return false;
        amount = 0;
        return true;
    default: return false;
    }
}

bool get_next_csv_field(const char* text, char* out, int32_t out_size, bool start) {
    if (start) {
        csv_cursor = text;
        if (csv_cursor == nullptr) return false;
    } else {
        if (csv_cursor == nullptr || *csv_cursor == '\0') return false;
        // The previous call stopped on the comma, which is stepped over here. "a,,b" therefore
        // gives "a", an empty field and "b".
        if (*csv_cursor == ',') ++csv_cursor;
    }
    // Without an output buffer the field is skipped and still counts as read.
    if (out == nullptr || out_size <= 0) {
        while (*csv_cursor != '\0' && *csv_cursor != ',') ++csv_cursor;
        return true;
    }
    int32_t length = 0;
    while (*csv_cursor != '\0' && *csv_cursor != ',') {
        // Characters beyond the buffer are dropped while the cursor moves on, so a cut field does
        // not spill into the next one.
        if (*csv_cursor != '"' && length < out_size - 1) out[length++] = *csv_cursor;
        ++csv_cursor;
    }
    out[length] = '\0';
    return true;
}

bool get_delimited_field(int32_t n, const ZIRK_STRING& text, ZIRK_STRING& out, const char* separator) {
    // out is emptied before text is read, so the two must be different objects. It also stays
    // empty whenever false is returned.
    out.make_empty();
    if (n < 0 || separator == nullptr || separator[0] == '\0') return false;
    const char* whole = text.c_str();
    size_t separator_length = std::strlen(separator);
    const char* field = whole;
    for (int32_t i = 0; i < n; ++i) {
        const char* hit = std::strstr(field, separator);
        if (hit == nullptr) return false;
        field = hit + separator_length;
    }
    const char* next = std::strstr(field, separator);
    // A field counts only when a separator follows it: field 1 of "7,8," is "8", while "7,8" gives
    // false.
    if (next == nullptr) return false;
    const char* first = field;
    const char* last = next - 1;  // may stand before first for an empty field
    if (first <= last && *first == '"') ++first;
    if (first <= last && *last == '"') --last;
    if (first > last) return false;
    std::string piece(first, static_cast<size_t>(last - first + 1));
    out.assign(piece.c_str());
    return true;
}

int32_t get_csv_int_field(int32_t n, const ZIRK_STRING& text) {
    ZIRK_STRING field;
    get_delimited_field(n, text, field, ",");
    // The result of the lookup is not needed, because a field that is absent or empty leaves an
    // empty string, which reads as 0.
    return text_to_int32(field.c_str());
}

int32_t get_csv_long_field(int32_t n, const ZIRK_STRING& text) { return get_csv_int_field(n, text); }

double get_csv_double_field(int32_t n, const ZIRK_STRING& text) {
    ZIRK_STRING field;
    get_delimited_field(n, text, field, ",");
    return std::strtod(field.c_str(), nullptr);
}

namespace {

// Adds an element the list is to own; deletes it when the list cannot take it.
template <typename T>
void add_owned(PTRARRAY& list, T* element) {
    if (!list.add(element)) delete element;
}

}  // namespace

// Appends to list new ZIRK_STRING objects that the caller has to delete. "a,,b" gives three pieces
// with an empty one in the middle, but "a," gives only "a".
void split_text(const char* text, char separator, PTRARRAY& list) {
    if (text == nullptr) return;
    std::string piece;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == separator) {
            add_owned(list, new ZIRK_STRING(piece.c_str()));
            piece.clear();
        } else {
            piece += *p;
        }
    }
    if (!piece.empty()) add_owned(list, new ZIRK_STRING(piece.c_str()));
}

void split_numbers(const char* text, ID_LIST& list) {
    PTRARRAY pieces;
    split_text(text, ',', pieces);
    for (int32_t i = 0; i < pieces.get_count(); ++i) {
        ZIRK_STRING* piece = pieces.get_as<ZIRK_STRING>(i);
        piece->trim_left();
        piece->trim_right();
        list.push_back(text_to_int32(piece->c_str()));
    }
    // The pieces were allocated by split_text and are no longer needed once their numbers are in
    // list.
    ptrarray_delete_all<ZIRK_STRING>(pieces);
}

void parse_four_numbers(const char* text, int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
    if (text == nullptr || text[0] == '\0') return;
    int32_t* outputs[4] = {&a, &b, &c, &d};
    // Outputs that receive no number stay -1, whereas a null or empty text has already returned
    // and leaves the caller's values untouched.
    for (int32_t* output : outputs) *output = -1;
    int found = 0;
    std::string run;
    for (const char* p = text; *p != '\0' && found < 4; ++p) {
        if (is_digit(*p)) {
            run += *p;
        } else if (!run.empty()) {
            *outputs[found++] = text_to_int32(run.c_str());
            run.clear();
        }
    }
}

bool is_digits_text(const char* text) {
    if (text == nullptr || text[0] == '\0') return false;
    for (const char* p = text; *p != '\0'; ++p) {
        if (!is_digit(*p)) return false;
    }
    return true;
}

bool is_hex_digits_text(const char* text) {
    if (text == nullptr || text[0] == '\0') return false;
    for (const char* p = text; *p != '\0'; ++p) {
        if (!is_hex_digit(*p)) return false;
    }
    return true;
}

bool parse_whole_number(const char* text, int64_t& value) {
    if (text == nullptr) return false;
    while (*text == ' ') ++text;
    const bool negative = *text == '-';
    if (negative) ++text;
    // A digit must follow the sign directly, so "- 5" and a lone "-" are refused.
    if (*text < '0' || *text > '9') return false;
    int64_t read = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        read = read * 10 + (*text - '0');
        // Checking the limit of 2^40 after each digit keeps the next multiplication by ten well
        // within 64 bits.
        if (read > (int64_t{1} << 40)) return false;
    }
    while (*text == ' ') ++text;
    // Only spaces may follow the number: "12 " passes and "12 3" does not. value is written only
    // after this test.
    if (*text != '\0') return false;
    value = negative ? -read : read;
    return true;
}
