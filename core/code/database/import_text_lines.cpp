// Reading the text files a user hands the program.
#include "database/import_text_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "zirk/text_encoding.h"

namespace {

// Turns a user's text file into code page 1252 lines and names what makes a line unfit to split.
// read_import_lines loads the whole file first, because valid_utf8 judges all of it: a single
// malformed sequence makes it count as not UTF-8, and its bytes are then kept as they are. UTF-16
// is turned into UTF-8 beforehand, so it takes the same path. The two rule functions look at one
// line each and share no state.
bool valid_utf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const UTF8_LEAD shape = utf8_lead(lead);
        // Length 0 means the byte cannot start a sequence. A sequence that would run past the end
        // is refused before its bytes are read.
        if (shape.length == 0 || i + static_cast<size_t>(shape.length) > bytes.size()) return false;
        uint32_t code = shape.code;
        for (int32_t k = 1; k < shape.length; ++k) {
            const auto next = static_cast<uint8_t>(bytes[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (!utf8_code_valid(code, shape.minimum)) return false;
        i += static_cast<size_t>(shape.length);
    }
    return true;
}

// UTF-16 text after its byte-order mark (little-endian, or big-endian) as UTF-8; a lone surrogate becomes '?'.
std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
    std::string out;
    const auto unit = [&](size_t at) -> uint32_t {
        const auto first = static_cast<uint8_t>(bytes[at]);
        const auto second = static_cast<uint8_t>(bytes[at + 1]);
        return big_endian ? (first << 8 | second) : (second << 8 | first);
    };
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        uint32_t code = unit(at);
        if (code >= 0xD800 && code <= 0xDBFF && at + 3 < bytes.size()) {
            const uint32_t low = unit(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                // step of two passes over the low half.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        append_utf8(out, code);
    }
    return out;
}

}  // namespace

bool read_import_lines(const FOLDER& folder, const char* name, std::vector<std::string>& lines) {
    lines.clear();
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return false;
    std::string bytes;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart,
    // and it must be asked before the stream is closed.
    const bool read_failed = std::ferror(file) != 0;
    std::fclose(file);
    if (read_failed) return false;
    // A spreadsheet may save UTF-16 text, which its mark names.
    if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)
        bytes = utf16_to_utf8(std::string_view(bytes).substr(2), bytes[0] == '\xFE');
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    // Latin-1 bytes are code page 1252 bytes already.
    const std::string text = valid_utf8(bytes) ? utf8_to_cp1252(bytes) : bytes;
    size_t start = 0;
    // A break at the very end adds no empty last line, since start then equals the size; blank
    // lines in between are kept as empty strings.
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.emplace_back(text, start, std::string::npos);
            break;
        }
        lines.emplace_back(text, start, end - start);
        // For "a\r\nb" end is 1 and start becomes 3; a CR before anything else is passed over
        // alone.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return true;
}

std::string line_shape_rule(const std::string& line) {
    if (line.find('\0') != std::string::npos)
        return "it holds a NUL character (byte 0), which no text line holds (save the file as text)";
    // A doubled quote inside a quoted field adds two, so the count stays even: "a ""b"" c" holds
    // six.
    if (std::count(line.begin(), line.end(), '"') % 2 != 0)
        return "a double quote opens a field that the line does not close (a line break inside double quotes "
               "splits a line)";
    return "";
}

std::string foreign_separator_rule(const std::string& line) {
    if (line.find(',') != std::string::npos) return "";
    for (const char separator : {';', '\t', '|'}) {
        if (line.find(separator) == std::string::npos) continue;
        const std::string shown = separator == '\t' ? std::string("tabs") : "\"" + std::string(1, separator) + "\"";
        return "its fields are separated by " + shown + ", not by commas (save the file as comma-separated text)";
    }
    return "";
}
