// The team page's readers of typed numbers and money.
#include "pages/team/team_typed_values.h"

#include <cctype>
#include <climits>
#include <cmath>

#include "database/database.h"
#include "model/world/world.h"
#include "mytools/text_fields.h"

namespace team_typed_values {

namespace {

// Strips blanks at both ends. A null text is treated as empty, which the readers then report as
// INCOMPLETE. The casts to unsigned char are needed because isspace is undefined for negative char
// values.
std::string trimmed(const char* text) {
    std::string work(text != nullptr ? text : "");
    while (!work.empty() && std::isspace(static_cast<unsigned char>(work.back())) != 0) work.pop_back();
    size_t start = 0;
    while (start < work.size() && std::isspace(static_cast<unsigned char>(work[start])) != 0) ++start;
    // For a text of blanks alone, work is already empty and start is 0, so this gives an empty
    // string.
    return work.substr(start);
}

}  // namespace

// Writes number only when it returns VALUE; on any other result the caller's variable keeps what
// it held.
READ read_whole_number(const char* text, int64_t lowest, int64_t highest, int64_t& number) {
    const std::string work = trimmed(text);
    size_t at = 0;
    const bool negative = !work.empty() && work[0] == '-';
    if (!work.empty() && (work[0] == '-' || work[0] == '+')) at = 1;
    // Catches both the empty text (0 == 0) and a lone sign (1 == 1).
    if (at == work.size()) return READ::INCOMPLETE;
    int64_t value = 0;
    bool huge = false;
    for (; at < work.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(work[at])) == 0) return READ::NOT_A_NUMBER;
        // Stops accumulating before int64_t could overflow; value never exceeds 1000000000009, and
        // anything larger is refused whatever the limits. The loop still checks the remaining
        // characters, so a long run of digits ending in "x" is NOT_A_NUMBER, not OUT_OF_RANGE.
        if (value > 100000000000LL) huge = true;
        else value = value * 10 + (work[at] - '0');
    }
    if (negative) value = -value;
    if (huge || value < lowest || value > highest) return READ::OUT_OF_RANGE;
    number = value;
    return READ::VALUE;
}

namespace {

// Whether the text is money as a user types it: an optional "-" before or after an optional "$", digits
// that "," may group, and a decimal part after one ".". Empty, or a sign alone: still being typed.
READ money_shape(const std::string& work, bool& negative) {
    size_t at = 0;
    negative = false;
    // Consumes c only if it is the next character, and otherwise leaves the position alone.
    const auto take = [&](char c) {
        if (at < work.size() && work[at] == c) {
            ++at;
            return true;
        }
        return false;
    };
    negative = take('-');
    take('$');
    // A second "-" is tried only if the first was absent: "-$5" and "$-5" are both negative, while
    // "-$-5" fails in the loop below.
    if (!negative) negative = take('-');
    if (at == work.size()) return READ::INCOMPLETE;
    bool digits = false;
    bool point = false;
    for (; at < work.size(); ++at) {
        const char c = work[at];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits = true;
        } else if (c == ',' && !point) {
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return READ::NOT_A_NUMBER;
        }
    }
    // At least one digit is required, so "." or "," alone is refused. Commas are accepted anywhere
    // before the point, without checking groups of three: "1,2" passes, "1.5,0" does not.
    return digits ? READ::VALUE : READ::NOT_A_NUMBER;
}

}  // namespace

// Translates the result of read_typed_money into READ. Without a database the text is refused;
// with a database but no world the coefficient is 1.0.
READ read_money(const char* text, bool allow_negative, int32_t& amount) {
    if (gs_game_database == nullptr) return READ::NOT_A_NUMBER;
    const WORLD* world = gs_game_database->world;
    switch (read_typed_money(text, allow_negative, world != nullptr ? world->financial_coefficient : 1.0, amount)) {
    case TYPED_MONEY::AMOUNT: return READ::VALUE;
    case TYPED_MONEY::EMPTY: return READ::INCOMPLETE;
    case TYPED_MONEY::OUT_OF_RANGE: return READ::OUT_OF_RANGE;
    default: return READ::NOT_A_NUMBER;
    }
}

READ read_money_with_cents(const char* text, double& amount) {
    const std::string work = trimmed(text);
    bool negative = false;
    const READ shape = money_shape(work, negative);
    // The sign decides before the shape does: "-" alone is still being typed, while "-5" is out of
    // range.
    if (negative) return shape == READ::INCOMPLETE ? READ::INCOMPLETE : READ::OUT_OF_RANGE;
    if (shape != READ::VALUE) return shape;
    if (gs_game_database == nullptr) return READ::NOT_A_NUMBER;
    const double read = parse_money_amount(work.c_str(), *gs_game_database);
    // The limit applies to the converted amount, and amount is left untouched when it is exceeded.
    if (read > 1e12) return READ::OUT_OF_RANGE;
    amount = read;
    return READ::VALUE;
}

// For the field "Budget" and takes "0 to 100", OUT_OF_RANGE gives "Budget" in quotes, then ": the
// value is out of range (0 to 100). Nothing was changed." Other reasons read as not a number. The
// last sentence holds only if the caller has stored nothing.
std::string refusal_text(const char* field, READ why, const char* takes) {
    std::string text = std::string("\"") + field + "\": ";
    text += why == READ::OUT_OF_RANGE ? "the value is out of range" : "this is not a number";
    text += std::string(" (") + takes + "). Nothing was changed.";
    return text;
}

}  // namespace team_typed_values
