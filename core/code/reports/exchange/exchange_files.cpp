// The text files the league exchanges with outside tools.
#include "reports/exchange/exchange_files.h"

#include "database/database.h"
#include "zirk/text_encoding.h"

bool enter_import_export_folder(DATABASE& database, FOLDER& folder) {
    if (const FOLDER* known = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT); known != nullptr) {
        folder = *known;
        return true;
    }
    const FOLDER* league = database.get_league_folder();
    if (league == nullptr) return false;
    folder = *league;
    return folder.enter_folder("import_export", true);
}

EXPORT_TEXT_FILE::~EXPORT_TEXT_FILE() {
    if (file_ != nullptr) std::fclose(file_);
}

bool EXPORT_TEXT_FILE::open(const FOLDER& folder, const char* name, bool append) {
    if (file_ != nullptr) std::fclose(file_);
    failed_ = false;
    file_ = folder.open_file(name, append ? "ab" : "wb");
    return file_ != nullptr;
}

void EXPORT_TEXT_FILE::write(std::string_view text) {
    if (file_ == nullptr || failed_ || text.empty()) return;
    const std::string utf8 = cp1252_to_utf8(text);
    if (std::fwrite(utf8.data(), 1, utf8.size(), file_) != utf8.size()) failed_ = true;
}

bool EXPORT_TEXT_FILE::close() {
    if (file_ == nullptr) return false;
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return flushed && closed && !failed_;
}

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
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text, start, stop - start);
        start = end + 1;
    }
    return true;
}
