// Conversion between code page 1252 texts with the wide-character escape and UTF-8.
#include "zirk/text_encoding.h"

#include <cstdio>

namespace {

// Unicode characters of the bytes 0x80-0x9F; 0 marks the five bytes the code
// page leaves undefined (they stand for the control character of their number).
constexpr uint16_t HIGH_CONTROL_RANGE[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                             0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes one UTF-8 sequence at text[pos]; answers its length (0 when the
// bytes there are not a valid, shortest-form sequence of two bytes or more).
size_t decode_utf8_sequence(std::string_view text, size_t pos, uint32_t& code) {
    const UTF8_LEAD lead = utf8_lead(static_cast<uint8_t>(text[pos]));
    const auto length = static_cast<size_t>(lead.length);
    if (length == 0 || pos + length > text.size()) return 0;
    code = lead.code;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    return utf8_code_valid(code, lead.minimum) ? length : 0;
}

}  // namespace

UTF8_LEAD utf8_lead(uint8_t lead) {
    if ((lead & 0xE0) == 0xC0) return {2, static_cast<uint32_t>(lead & 0x1F), 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, static_cast<uint32_t>(lead & 0x0F), 0x800};
    if ((lead & 0xF8) == 0xF0) return {4, static_cast<uint32_t>(lead & 0x07), 0x10000};
    return {};
}

bool utf8_code_valid(uint32_t code, uint32_t minimum) {
    return code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

uint32_t cp1252_to_unicode(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        uint16_t mapped = HIGH_CONTROL_RANGE[byte - 0x80];
        return mapped != 0 ? mapped : byte;
    }
    return byte;
}

int32_t unicode_to_cp1252(uint32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int32_t>(code);
    if (code <= 0x9F) {
        // A control character of this range exists only where the code page
        // left its byte undefined.
        return HIGH_CONTROL_RANGE[code - 0x80] == 0 ? static_cast<int32_t>(code) : -1;
    }
    for (int32_t i = 0; i < 32; ++i) {
        if (HIGH_CONTROL_RANGE[i] == code) return 0x80 + i;
    }
    return -1;
}

void append_utf8(std::string& out, uint32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        out += UNKEPT_CHARACTER;
    } else if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void append_internal_char(std::string& out, bool& run_open, uint32_t code) {
    if (code > 0xFFFF) {
        close_escape_run(out, run_open);
        out += UNKEPT_CHARACTER;
        return;
    }
    int32_t byte = unicode_to_cp1252(code);
    // The escape mark itself can only travel escaped.
    if (byte >= 0 && byte != static_cast<uint8_t>(WIDE_ESCAPE_MARK)) {
        close_escape_run(out, run_open);
        out += static_cast<char>(byte);
        return;
    }
    if (!run_open) {
        out += WIDE_ESCAPE_MARK;
        run_open = true;
    }
    char group[8];
    std::snprintf(group, sizeof group, ",%04X", static_cast<unsigned>(code));
    out += group;
}

void close_escape_run(std::string& out, bool& run_open) {
    if (run_open) {
        out += WIDE_ESCAPE_MARK;
        run_open = false;
    }
}

bool ESCAPED_TEXT_DECODER::next(uint32_t& code) {
    while (position_ < text_.size()) {
        char c = text_[position_];
        if (c == WIDE_ESCAPE_MARK) {
            in_run_ = !in_run_;
            ++position_;
            // The comma before the first group belongs to the escape; a comma
            // after the closing mark is an ordinary character of the text.
            if (in_run_ && position_ < text_.size() && text_[position_] == ',') ++position_;
            continue;
        }
        if (!in_run_) {
            ++position_;
            code = cp1252_to_unicode(static_cast<uint8_t>(c));
            return true;
        }
        // Inside a run: a group of four hexadecimal digits, else skip a byte.
        if (position_ + 4 <= text_.size()) {
            uint32_t value = 0;
            bool group = true;
            for (size_t i = 0; i < 4 && group; ++i) {
                int digit = hex_value(text_[position_ + i]);
                group = digit >= 0;
                value = (value << 4) | static_cast<uint32_t>(digit < 0 ? 0 : digit);
            }
            if (group) {
                position_ += 4;
                if (position_ < text_.size() && text_[position_] == ',') ++position_;
                if (value == 0) continue;
                code = value;
                return true;
            }
        }
        ++position_;
    }
    return false;
}

std::string cp1252_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    ESCAPED_TEXT_DECODER decoder(text);
    uint32_t code = 0;
    while (decoder.next(code)) append_utf8(out, code);
    return out;
}

std::string utf8_to_cp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool run_open = false;
    size_t pos = 0;
    while (pos < text.size()) {
        uint8_t lead = static_cast<uint8_t>(text[pos]);
        uint32_t code = lead;
        size_t length = 1;
        if (lead >= 0x80) {
            size_t sequence = decode_utf8_sequence(text, pos, code);
            if (sequence == 0) {
                // Not UTF-8: the byte is a code page 1252 character as it stands.
                code = cp1252_to_unicode(lead);
            } else {
                length = sequence;
            }
        }
        append_internal_char(out, run_open, code);
        pos += length;
    }
    close_escape_run(out, run_open);
    return out;
}
