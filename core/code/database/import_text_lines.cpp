// Reading the text files a user hands the program.
#include "database/import_text_lines.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "zirk/text_encoding.h"

namespace {

bool valid_utf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const UTF8_LEAD shape = utf8_lead(lead);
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

}  // namespace

bool read_import_lines(const FOLDER& folder, const char* name, std::vector<std::string>& lines) {
    lines.clear();
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return false;
    std::string bytes;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    const bool read_failed = std::ferror(file) != 0;
    std::fclose(file);
    if (read_failed) return false;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    // Latin-1 bytes are code page 1252 bytes already.
    const std::string text = valid_utf8(bytes) ? utf8_to_cp1252(bytes) : bytes;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.emplace_back(text, start, std::string::npos);
            break;
        }
        lines.emplace_back(text, start, end - start);
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return true;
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
