// Locale-independent single-byte character rules of the engine's texts.
//
// White space is the C locale's set (space, tab, line feed, vertical tab, form
// feed, carriage return); case changes touch the ASCII letters only, so codes
// of 128 and more never change and never count as white space.
#pragma once

namespace text_rules {

inline bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline char to_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline char to_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Case-insensitive three-way comparison of two terminated texts (letters
// compared in lower case, bytes as unsigned characters).
inline int compare_ignoring_case(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const unsigned char ca = static_cast<unsigned char>(to_lower(*a));
        const unsigned char cb = static_cast<unsigned char>(to_lower(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

}  // namespace text_rules
