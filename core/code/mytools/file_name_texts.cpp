// Texts for file names and paths: safe file names, extensions, shortened paths, sizes and time stamps.
#include "mytools/file_name_texts.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "zirk/text_encoding.h"

namespace {

constexpr int32_t max_shorten_steps = 10;

bool is_control_character(uint32_t code) { return code < 32 || (code >= 127 && code <= 159); }

// The characters that may not stand in a file name.
bool is_unfit_for_file_name(uint32_t code, bool blanks) {
    if (is_control_character(code)) return true;
    if (code == ' ') return blanks;
    return code < 128 && std::strchr("\"'/\\:*?<>|&,", static_cast<char>(code)) != nullptr;
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

// True for separator, "...", separator at position.
bool is_dots_component(const std::string& text, size_t position) {
    return position + 4 < text.size() && is_separator(text[position]) &&
           text.compare(position + 1, 3, "...") == 0 && is_separator(text[position + 4]);
}

// Turns every "\...\...\" into "\...\"; position follows the character it
// stands on (or the start of the merged run).
void merge_dots_components(std::string& text, size_t& position) {
    size_t at = 0;
    while (at < text.size()) {
        if (is_dots_component(text, at) && is_dots_component(text, at + 4)) {
            text.erase(at + 4, 4);
            if (position >= at + 8) {
                position -= 4;
            } else if (position > at) {
                position = at;
            }
        } else {
            ++at;
        }
    }
}

}  // namespace

void make_valid_file_name(ZIRK_STRING& name, bool blanks) {
    if (!name.is_allocated() || name.is_empty()) return;

    // Checked as the characters they will be in the file system, so an
    // escaped "/" cannot pass either.
    std::string made;
    bool run_open = false;
    bool first = true;
    ESCAPED_TEXT_DECODER decoder(name.c_str());
    uint32_t code = 0;
    while (decoder.next(code)) {
        if (is_unfit_for_file_name(code, blanks) || (first && code == '.')) code = '_';
        append_internal_char(made, run_open, code);
        first = false;
    }
    close_escape_run(made, run_open);
    // A name made only of broken escapes must not become the folder itself.
    if (made.empty()) made = "_";
    name.assign(made.c_str());
}

void copy_file_extension(ZIRK_STRING& target, const char* name) {
    const char* dot = name != nullptr ? std::strrchr(name, '.') : nullptr;
    target.assign(dot != nullptr ? dot + 1 : "");
}

ZIRK_STRING shorten_path(const char* path, int16_t max_length) {
    std::string text = path != nullptr ? path : "";
    size_t search = 0;
    for (int32_t step = 1; step <= max_shorten_steps && static_cast<int32_t>(text.size()) > max_length;
         ++step) {
        size_t first = text.find_first_of("/\\", search);
        if (first == std::string::npos) break;
        size_t second = text.find_first_of("/\\", first + 1);
        if (second == std::string::npos) break;
        if (step == 1) {
            search = second + 1;
            continue;
        }
        text.replace(first + 1, second - first - 1, "...");
        merge_dots_components(text, first);
        // Go on from the closing separator of the "\...\".
        search = first + 4;
    }
    return ZIRK_STRING(text.c_str());
}

ZIRK_STRING get_file_size_string(int32_t bytes) {
    char text[64];
    if (bytes <= 0) return ZIRK_STRING("0 byte");
    if (bytes < 1024) {
        std::snprintf(text, sizeof text, "%d bytes", bytes);
        return ZIRK_STRING(text);
    }
    double size = bytes / 1024;
    const char* unit = " KB";
    if (size >= 1024) {
        size /= 1024;
        unit = " MB";
        if (size >= 1024) {
            size /= 1024;
            unit = " GB";
        }
    }
    std::snprintf(text, sizeof text, "%.2f%s", size, unit);
    return ZIRK_STRING(text);
}

ZIRK_STRING get_date_time_stamp_string(const CALENDAR_DATE& date) {
    char text[64];
    std::snprintf(text, sizeof text, "%d%02d%02d_%02d%02d%02d", date.year, date.month, date.day, date.hour,
                  date.minute, date.second);
    return ZIRK_STRING(text);
}
