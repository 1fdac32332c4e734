// The checked readers of typed amounts.
#include "dialogs/typed_amounts.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "database/database.h"
#include "mytools/text_fields.h"
#include "mytools/world_settings.h"
#include "wm_text_edit.h"

// Turns typed text into checked numbers, using 1 as the currency factor when the stored one is
// zero, negative or not finite. Both readers write their result only on success, so a refused text
// leaves the caller's value unchanged.
double shown_currency_factor() {
    const double factor = current_world_settings().currency_factor;
    return factor > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

bool read_money_amount(const char* text, int32_t& amount) {
    int32_t read = 0;
    if (read_typed_money(text, false, shown_currency_factor(), read) != TYPED_MONEY::AMOUNT) return false;
    amount = read;
    return true;
}

void show_stored_money(WM_TEXT_EDIT& field, const DATABASE& database, int32_t amount) {
    if (field.firing != 0) field.set_text(database.get_money_string(amount).c_str());
}

bool read_count(const char* text, int32_t maximum, int32_t& count) {
    if (text == nullptr) return false;
    std::string digits;
    for (const char* c = text; *c != '\0'; ++c) {
        // Blanks count as harmless only before the first digit: " 42" gives 42, "42 " is refused.
        if (std::isspace(static_cast<unsigned char>(*c)) != 0 && digits.empty()) continue;
        if (std::isdigit(static_cast<unsigned char>(*c)) == 0) return false;
        digits += *c;
        // Nine digits, leading zeros included, reach at most 999999999, which fits int32_t.
        if (digits.size() > 9) return false;
    }
    if (digits.empty()) return false;
    const int64_t value = std::stoll(digits);
    if (value > maximum) return false;
    count = static_cast<int32_t>(value);
    return true;
}

