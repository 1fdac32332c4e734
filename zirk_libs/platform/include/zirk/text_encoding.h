// Conversion between the engine's 8-bit texts (code page 1252 with the
// wide-character escape) and UTF-8, for the borders with the operating system.
//
// Inside the program every text is 8-bit, code page 1252. A run of characters
// that code page 1252 cannot hold is written as the byte 1, then for each
// character a comma and its code as four upper-case hexadecimal digits, then
// a closing byte 1. Example: "ab" followed by U+0416 U+0416 is
// "ab\x01,0416,0416\x01".
//
// Both conversions take a std::string_view, so they accept a C text, a
// std::string or a ZIRK_STRING's c_str() alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The byte that opens and closes a run of escaped characters.
constexpr char WIDE_ESCAPE_MARK = '\x01';

// Stands in for characters the escape cannot carry (beyond U+FFFF).
constexpr char UNKEPT_CHARACTER = '?';

// Internal text to UTF-8: bytes 0x80-0x9F take their code page 1252 meaning
// (0x80 is the euro sign), escape runs become their characters. Inside a run,
// anything that is not a group of four hexadecimal digits is skipped.
std::string cp1252_to_utf8(std::string_view text);

// UTF-8 to internal text: characters code page 1252 holds become their byte,
// other characters up to U+FFFF become escapes, characters beyond U+FFFF
// become '?'. A byte that does not start a valid UTF-8 sequence is taken as a
// code page 1252 byte, so Latin-1 text passes through unchanged.
std::string utf8_to_cp1252(std::string_view text);

// The Unicode character of a code page 1252 byte. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// character of the same number, so every byte survives a round trip.
uint32_t cp1252_to_unicode(uint8_t byte);

// The code page 1252 byte of a Unicode character, or -1 when there is none.
int32_t unicode_to_cp1252(uint32_t code);

// The shape of a UTF-8 sequence that begins with the byte `lead`: its length
// (2 to 4; 0 when the byte does not begin a multi-byte sequence), the payload
// bits of the lead byte, and the smallest code a sequence of that length may
// carry (anything smaller is an overlong form).
struct UTF8_LEAD {
    int32_t length = 0;
    uint32_t code = 0;
    uint32_t minimum = 0;
};
UTF8_LEAD utf8_lead(uint8_t lead);

// True when a decoded code is a real character in its shortest form: not
// overlong, not a surrogate, not beyond Unicode.
bool utf8_code_valid(uint32_t code, uint32_t minimum);

// Appends the UTF-8 form of a character (codes above U+10FFFF and the
// surrogate range U+D800-U+DFFF become '?').
void append_utf8(std::string& out, uint32_t code);

// Appends one character to an internal text being built: a byte when code
// page 1252 holds it, else a group of the escape run (opened when needed).
// run_open tracks whether a run is open; close_escape_run ends it.
void append_internal_char(std::string& out, bool& run_open, uint32_t code);
void close_escape_run(std::string& out, bool& run_open);

// Walks an internal text and yields its characters as Unicode codes, with
// the escapes resolved by the rules of cp1252_to_utf8.
class ESCAPED_TEXT_DECODER {
public:
    explicit ESCAPED_TEXT_DECODER(std::string_view text) : text_(text) {}
    // The next character; false at the end of the text.
    bool next(uint32_t& code);

private:
    std::string_view text_;
    size_t position_ = 0;
    bool in_run_ = false;
};
