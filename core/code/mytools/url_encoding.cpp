// Encoding a text for use as a query value of a web address.
#include "mytools/url_encoding.h"

#include <string>

#include "zirk/text_encoding.h"

// Converts to UTF-8 first, so one accented character can give several escapes: e-acute becomes
// "%C3%A9" and a blank "%20".
std::string url_encoded(const std::string& text) {
    static const char hex_digits[] = "0123456789ABCDEF";
    const std::string utf8 = cp1252_to_utf8(text);
    std::string encoded;
    // Three characters per byte is the worst case, so the loop never reallocates.
    encoded.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool plain =
            (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
        if (plain) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex_digits[byte >> 4];
            encoded += hex_digits[byte & 15];
        }
    }
    return encoded;
}

bool url_encode(ZIRK_STRING& text) {
    if (!text.is_allocated()) return false;
    // The encoded copy is complete before the assignment replaces the text it was read from.
    text = url_encoded(text.c_str()).c_str();
    return true;
}
