// Case- and accent-blind search, escaping for HTML and quoted lists, money amounts from texts and value
// copies.
#include "mytools/text_transforms.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mytools/enum_text_ring.h"
#include "mytools/number_helpers.h"
#include "mytools/text_fields.h"
#include "zirk/text_encoding.h"

namespace {

// Turns texts into searchable, displayable or numeric forms, with two small helpers over a number
// list and a filter's conditions. The search folds both texts to one plain upper-case character
// per source character and compares the results; the money readers strip grouping marks before
// they read a number. The two functions that return references each keep a static ring of strings,
// so a caller that needs such a result for longer must copy it.
constexpr size_t max_compared_length = 511;

// The first max_compared_length characters, each folded to its plain
// letter and upper-cased.
std::string folded_upper(const char* text) {
    std::string folded;
    char scratch[2];
    for (size_t i = 0; text[i] != '\0' && i < max_compared_length; ++i) {
        // Taking just the first letter of a fold gives one character out for one in, so an offset
        // in the folded text is also an offset in the original.
        char plain = fold_latin1_letter(text[i], scratch)[0];
        folded += static_cast<char>(std::toupper(static_cast<unsigned char>(plain)));
    }
    return folded;
}

// The text without any of the characters given.
std::string without_characters(const char* text, const char* removed) {
    std::string kept;
    for (const char* c = text; *c != '\0'; ++c) {
        if (std::strchr(removed, *c) == nullptr) kept += *c;
    }
    return kept;
}

// Keeps the money readers from dividing by zero, infinity or NaN; a negative divisor passes
// through and flips the sign.
double usable_divisor(double divisor) { return divisor == 0.0 || !std::isfinite(divisor) ? 1.0 : divisor; }

}  // namespace

int16_t find_text_ignore_case(const char* text, const char* sought) {
    if (text == nullptr || sought == nullptr) return -1;
    size_t found = folded_upper(text).find(folded_upper(sought));
    // The cut at 511 characters keeps the offset well within int16_t; a match that would run past
    // the cut is not found.
    return found == std::string::npos ? int16_t{-1} : static_cast<int16_t>(found);
}

const ZIRK_STRING& escape_angle_brackets(const char* text) {
    static ENUM_TEXT_RING<3> ring;
    std::string escaped;
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
        if (*c == '<') {
            escaped += "&#060;";
        } else if (*c == '>') {
            escaped += "&#062;";
        } else {
            escaped += *c;
        }
    }
    return ring.take(escaped.c_str());
}

const ZIRK_STRING& replace_quotes_and_commas(const char* text) {
    static ENUM_TEXT_RING<3> ring;
    std::string replaced = text != nullptr ? text : "";
    for (char& c : replaced) {
        if (c == '"') c = '\'';
        if (c == ',') c = ' ';
    }
    return ring.take(replaced.c_str());
}

int32_t parse_money_int(ZIRK_STRING text, double divisor) {
    if (text.is_empty()) return 0;
    // "$1,250.50" becomes "125050" here, since the "." goes too, while parse_money_double reads
    // the same text as 1250.5.
    int32_t amount = text_to_int32(without_characters(text.c_str(), "$,/.").c_str());
    return round_to_int(amount / usable_divisor(divisor));
}

double parse_money_double(ZIRK_STRING text, double divisor) {
    if (text.is_empty()) return 0.0;
    double amount = std::strtod(without_characters(text.c_str(), "$,/").c_str(), nullptr);
    return amount / usable_divisor(divisor);
}

bool copy_ptrarray_values(const ID_LIST& source, int32_t* target, int32_t count) {
    // A null target copies nothing and still answers true; otherwise the shorter of list and count
    // decides, and target entries beyond it keep their values.
    if (target == nullptr) return true;
    for (int32_t i = 0; i < static_cast<int32_t>(source.size()) && i < count; ++i) {
        target[i] = source[static_cast<size_t>(i)];
    }
    return true;
}

int16_t count_active_filter_conditions(const TABLE_FILTER& filter) {
    int16_t active = 0;
    for (int32_t i = 0; i < filter.conditions.get_count(); ++i) {
        const auto* condition = filter.conditions.get_as<TABLE_FILTER_CONDITION>(i);
        if (condition != nullptr && condition->enabled != 0) ++active;
    }
    return active;
}

std::string replace_accents(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    char scratch[2];
    for (size_t i = 0; i < text.size(); ++i) {
        // The mark opens a run that lasts to the next mark, or to the end of the text when none
        // follows.
        if (text[i] == WIDE_ESCAPE_MARK) {
            // Each ",XXXX" of the run is one character that has no plain letter.
            for (++i; i < text.size() && text[i] != WIDE_ESCAPE_MARK; ++i) {
                if (text[i] == ',') plain += '?';
            }
            // The index now stands on the closing mark, which the outer loop's increment steps
            // over.
            continue;
        }
        plain += fold_latin1_letter(text[i], scratch);
    }
    return plain;
}

std::string lower_case(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which characters of 128 and above have where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string upper_case(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
