// The checked readers of typed amounts.
#include "dialogs/typed_amounts.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "mytools/world_settings.h"

double shown_currency_factor() {
    const double factor = current_world_settings().currency_factor;
    return factor > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

bool read_money_amount(const char* text, int32_t& amount) {
    if (text == nullptr) return false;
    std::string work(text);
    while (!work.empty() && std::isspace(static_cast<unsigned char>(work.back())) != 0) work.pop_back();
    std::string::size_type start = 0;
    while (start < work.size() && std::isspace(static_cast<unsigned char>(work[start])) != 0) ++start;
    work.erase(0, start);
    if (!work.empty() && work[0] == '$') work.erase(0, 1);
    std::string digits;
    for (char c : work) {
        if (c == ',' || c == '.') continue;
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
        digits += c;
        if (digits.size() > 12) return false;
    }
    if (digits.empty()) return false;
    const int64_t shown = std::stoll(digits);
    const double stored = std::round(static_cast<double>(shown) / shown_currency_factor());
    if (stored > INT32_MAX) return false;
    amount = static_cast<int32_t>(stored);
    return true;
}

bool read_count(const char* text, int32_t maximum, int32_t& count) {
    if (text == nullptr) return false;
    std::string digits;
    for (const char* c = text; *c != '\0'; ++c) {
        if (std::isspace(static_cast<unsigned char>(*c)) != 0 && digits.empty()) continue;
        if (std::isdigit(static_cast<unsigned char>(*c)) == 0) return false;
        digits += *c;
        if (digits.size() > 9) return false;
    }
    if (digits.empty()) return false;
    const int64_t value = std::stoll(digits);
    if (value > maximum) return false;
    count = static_cast<int32_t>(value);
    return true;
}

