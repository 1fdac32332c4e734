// The orders of the browser's table rows.
#include "browser/table_row_comparators.h"

#include <cstdlib>
#include <cstring>

#include "zirk/zirk_string.h"

namespace {

// Gives 0 for equal values. int32_t amounts, heights and positions widen to double exactly, so no
// distinct pair becomes equal on the way.
int16_t sign(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// The group first, then the ascending comparison, negated with the flag set.
template <typename COMPARE>
int16_t in_group(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag, COMPARE compare) {
    if (a->group != b->group) return a->group < b->group ? -1 : 1;
    const int16_t c = compare(*a, *b);
    // An equal pair stays 0 under either flag value.
    return static_cast<int16_t>(flag != 0 ? -c : c);
}

bool both_filled(const BROWSER_TABLE_ROW_KEY& a, const BROWSER_TABLE_ROW_KEY& b) {
    return !a.text.empty() && !b.text.empty();
}

// Puts the year first, then month and day, so that byte order is time order: "24.03.1998" becomes
// "19980324". The text must be at least six characters long, as substr throws when it starts past
// the end.
std::string date_key(const std::string& t) { return t.substr(6, 4) + t.substr(3, 2) + t.substr(0, 2); }

// Drops the commas before parsing, since strtol stops at the first character that is no digit:
// "1,200" would otherwise read as 1. A text with no leading number gives 0.
int32_t amount_of(const std::string& t) {
    std::string digits;
    for (char c : t)
        if (c != ',') digits += c;
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

// The result is a sort key and not a length in inches: 5'11" gives 100 * 5 + 11 = 511 and 6'2"
// gives 602. The factor 100 keeps two-digit inches from reaching the next foot. A text without a
// foot mark gives 0.
int32_t height_of(const std::string& t) {
    const size_t quote = t.find('\'');
    int32_t value = 0;
    if (quote != std::string::npos && quote > 0) value = 100 * std::atoi(t.c_str());
    // Inches count only when a closing double quote follows the foot mark, so 5'11 without it
    // gives 500.
    if (quote != std::string::npos && t.find('"', quote + 1) != std::string::npos) value += std::atoi(t.c_str() + quote + 1);
    return value;
}

int32_t position_of(const std::string& t) {
    static const char* const codes[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    // The index is raised by one to keep 0 free for unlisted codes, which therefore come before
    // "C" in ascending order.
    for (int32_t i = 0; i < 8; ++i)
        if (t == codes[i]) return i + 1;
    return 0;
}

}  // namespace

int16_t compare_table_rows_as_numbers(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag) {
    return in_group(a, b, flag, [](const BROWSER_TABLE_ROW_KEY& x, const BROWSER_TABLE_ROW_KEY& y) {
        // Reads number alone, so an empty cell text does not make the rows equal here.
        return sign(x.number, y.number);
    });
}

int16_t compare_table_rows_as_text(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag) {
    return in_group(a, b, flag, [](const BROWSER_TABLE_ROW_KEY& x, const BROWSER_TABLE_ROW_KEY& y) -> int16_t {
        if (!both_filled(x, y)) return 0;
        const int32_t c = compare_text_folded(x.text.c_str(), y.text.c_str(), true);
        // Reduced to -1, 0 or 1 so that the narrowing cast cannot change the sign of a large
        // result.
        return static_cast<int16_t>(c < 0 ? -1 : c > 0 ? 1 : 0);
    });
}

int16_t compare_table_rows_as_dates(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag) {
    return in_group(a, b, flag, [](const BROWSER_TABLE_ROW_KEY& x, const BROWSER_TABLE_ROW_KEY& y) -> int16_t {
        // Must come before date_key, whose substr calls rely on the full length.
        if (x.text.size() != 10 || y.text.size() != 10) return 0;
        const int c = std::strcmp(date_key(x.text).c_str(), date_key(y.text).c_str());
        return static_cast<int16_t>(c < 0 ? -1 : c > 0 ? 1 : 0);
    });
}

int16_t compare_table_rows_as_amounts(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag) {
    return in_group(a, b, flag, [](const BROWSER_TABLE_ROW_KEY& x, const BROWSER_TABLE_ROW_KEY& y) -> int16_t {
        return both_filled(x, y) ? sign(amount_of(x.text), amount_of(y.text)) : 0;
    });
}

int16_t compare_table_rows_as_heights(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag) {
    return in_group(a, b, flag, [](const BROWSER_TABLE_ROW_KEY& x, const BROWSER_TABLE_ROW_KEY& y) -> int16_t {
        return both_filled(x, y) ? sign(height_of(x.text), height_of(y.text)) : 0;
    });
}

int16_t compare_table_rows_as_positions(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag) {
    return in_group(a, b, flag, [](const BROWSER_TABLE_ROW_KEY& x, const BROWSER_TABLE_ROW_KEY& y) -> int16_t {
        return both_filled(x, y) ? sign(position_of(x.text), position_of(y.text)) : 0;
    });
}
