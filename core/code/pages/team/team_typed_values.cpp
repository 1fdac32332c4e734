// The team page's readers of typed numbers and money.
#include "pages/team/team_typed_values.h"

#include <cctype>
#include <climits>
#include <cmath>

#include "database/database.h"
#include "model/world/world.h"

namespace team_typed_values {

namespace {

// The factor the shown money amounts are multiplied by; 1 when the world has no usable one.
double money_factor() {
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    const double factor = world != nullptr ? world->financial_coefficient : 1.0;
    return factor > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

std::string trimmed(const char* text) {
    std::string work(text != nullptr ? text : "");
    while (!work.empty() && std::isspace(static_cast<unsigned char>(work.back())) != 0) work.pop_back();
    size_t start = 0;
    while (start < work.size() && std::isspace(static_cast<unsigned char>(work[start])) != 0) ++start;
    return work.substr(start);
}

}  // namespace

READ read_whole_number(const char* text, int64_t lowest, int64_t highest, int64_t& number) {
    const std::string work = trimmed(text);
    size_t at = 0;
    const bool negative = !work.empty() && work[0] == '-';
    if (!work.empty() && (work[0] == '-' || work[0] == '+')) at = 1;
    if (at == work.size()) return READ::INCOMPLETE;
    int64_t value = 0;
    bool huge = false;
    for (; at < work.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(work[at])) == 0) return READ::NOT_A_NUMBER;
        if (value > 100000000000LL) huge = true;
        else value = value * 10 + (work[at] - '0');
    }
    if (negative) value = -value;
    if (huge || value < lowest || value > highest) return READ::OUT_OF_RANGE;
    number = value;
    return READ::VALUE;
}

READ read_money(const char* text, bool allow_negative, int32_t& amount) {
    std::string work = trimmed(text);
    bool negative = false;
    if (!work.empty() && work[0] == '-') {
        negative = true;
        work.erase(0, 1);
    }
    if (!work.empty() && work[0] == '$') work.erase(0, 1);
    std::string digits;
    for (char c : work) {
        if (c == ',' || c == '.') continue;
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return READ::NOT_A_NUMBER;
        digits += c;
    }
    if (digits.empty()) return work.empty() ? READ::INCOMPLETE : READ::NOT_A_NUMBER;
    if (negative && !allow_negative) return READ::OUT_OF_RANGE;
    if (digits.size() > 15) return READ::OUT_OF_RANGE;
    const double stored = std::round(static_cast<double>(std::stoll(digits)) / money_factor());
    if (stored > INT32_MAX) return READ::OUT_OF_RANGE;
    amount = static_cast<int32_t>(negative ? -stored : stored);
    return READ::VALUE;
}

READ read_money_with_cents(const char* text, double& amount) {
    std::string work = trimmed(text);
    if (!work.empty() && work[0] == '-') return work.size() == 1 ? READ::INCOMPLETE : READ::OUT_OF_RANGE;
    if (!work.empty() && work[0] == '$') work.erase(0, 1);
    std::string number;
    bool point = false;
    for (char c : work) {
        if (c == ',') continue;
        if (c == '.' && !point) {
            point = true;
            number += c;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return READ::NOT_A_NUMBER;
        number += c;
    }
    if (number.empty() || number == ".") return work.empty() ? READ::INCOMPLETE : READ::NOT_A_NUMBER;
    if (number.size() > 15) return READ::OUT_OF_RANGE;
    amount = std::stod(number) / money_factor();
    return READ::VALUE;
}

std::string refusal_text(const char* field, READ why, const char* takes) {
    std::string text = std::string("\"") + field + "\": ";
    text += why == READ::OUT_OF_RANGE ? "the value is out of range" : "this is not a number";
    text += std::string(" (") + takes + "). Nothing was changed.";
    return text;
}

}  // namespace team_typed_values
