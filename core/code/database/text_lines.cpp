// Whole lines and comma-separated fields of the world's editable text files.
#include "database/text_lines.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "mytools/log_file.h"
#include "zirk/folder.h"
#include "zirk/text_encoding.h"
#include "zirk/text_file.h"

// Builds the line character by character, with run_open telling whether an escape group is open at
// its end. The result says whether anything was consumed, not whether the line has text: a file
// "a\n\nb" gives "a", "" and "b" with true, then false.
bool read_whole_line(TEXT_FILE& file, std::string& line, bool& too_long, const char* log_name) {
    line.clear();
    too_long = false;
    bool run_open = false;
    bool any = false;
    int32_t character = 0;
    while (file.read_char(character)) {
        // Set before the line-end test, so that an empty line is not taken for the end of the
        // file.
        any = true;
        if (character == '\n') break;
        // The rest of an overlong line is read and thrown away, so the next call starts at the
        // next line and not in the middle of this one.
        if (too_long) continue;
        if (character < 256) {
            // An open escape group has to be closed before a plain byte follows, or that byte
            // would fall inside the group.
            close_escape_run(line, run_open);
            line.push_back(static_cast<char>(character));
        } else {
            append_internal_char(line, run_open, static_cast<uint32_t>(character));
        }
        // The limit counts stored bytes, escape groups included, and is tested after appending:
        // 4096 bytes still pass, 4097 do not.
        if (line.size() > WORLD_TEXT_MAX_LINE) too_long = true;
    }
    // Closes a group that ran up to the line end or the end of the file.
    close_escape_run(line, run_open);
    if (too_long) {
        std::string message = "line too long, dropped: ";
        message.append(line, 0, 40);
        add_to_log_file(log_name, message.c_str(), true);
        line.clear();
    }
    return any;
}

void split_fields(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            // The text after the last comma is always a field, even when empty: "a," gives "a" and
            // "". Quotes have no special meaning, so a field cannot contain a comma.
            fields.emplace_back(line, start);
            return;
        }
        fields.emplace_back(line, start, comma - start);
        start = comma + 1;
    }
}

// Parses into 64 bits and then clamps, so "3000000000" gives INT32_MAX. Text after the digits is
// ignored: " +12abc" gives 12.
int32_t text_to_int(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // from_chars does not accept a leading plus sign, so it is stepped over by hand.
    if (i < text.size() && text[i] == '+') ++i;
    int64_t value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value);
    // On this error from_chars leaves value unchanged, so the sign in the text has to choose the
    // bound.
    if (result.ec == std::errc::result_out_of_range) return text[i] == '-' ? INT32_MIN : INT32_MAX;
    if (result.ec != std::errc()) return 0;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

double text_to_double(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0;
    // from_chars ignores the locale, so the decimal sign is a point whatever language the system
    // is set to.
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

void TEXT_FILE_PROBLEMS::note(int32_t line, const std::string& problem) {
    // Only the first problem's text is kept and later ones just raise the count, so a badly
    // damaged file cannot flood the log.
    if (count_++ == 0) {
        first_line_ = line;
        first_ = problem;
    }
}

std::string TEXT_FILE_PROBLEMS::text() const {
    if (count_ == 0) return "";
    std::string text = std::string(file_name_) + ", line " + std::to_string(first_line_) + ": " + first_;
    if (count_ > 1) text += " (" + std::to_string(count_) + " problems in all)";
    return text;
}

// Call this after the last note, as the logged count covers only what has been noted by then.
void TEXT_FILE_PROBLEMS::report() const {
    if (count_ > 0) add_to_log_file(log_name_, text().c_str(), true);
}

namespace {

// The number at the start of the text after blanks and a plus sign; false
// when none is there.
template <typename T>
bool leading_value(const std::string& text, T& value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // A number too large for the type still counts as a number. It becomes the type's limit,
        // so field_in_range reports it as out of range and not as missing.
        value = i < text.size() && text[i] == '-' ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
        return true;
    }
    return result.ec == std::errc();
}

template <typename T>
T field_in_range(const std::string& text, T low, T high, T fallback, const char* field, int32_t line,
                 TEXT_FILE_PROBLEMS& problems) {
    // Whole numbers are read as 64 bits, so a value beyond int32_t can still be compared with the
    // bounds.
    std::conditional_t<std::is_integral_v<T>, int64_t, double> value{};
    bool number = leading_value(text, value);
    // from_chars accepts "nan", and a NaN would slip through the range test below because both
    // comparisons are false for it.
    if constexpr (std::is_floating_point_v<T>) number = number && !std::isnan(value);
    if (!number) {
        problems.note(line, std::string(field) + " is not a number: \"" + text.substr(0, 40) + "\"");
        // The fallback is returned as passed, without being held to low..high, so a caller may use
        // a value outside the range as a marker.
        return fallback;
    }
    if (value < low || value > high) {
        problems.note(line, std::string(field) + " is out of its range: " + text.substr(0, 40));
        // With the range 0 to 100, "250" gives 100 and "-3" gives 0, each with a note.
        return value < low ? low : high;
    }
    return static_cast<T>(value);
}

}  // namespace

int32_t int_field(const std::string& text, int32_t low, int32_t high, int32_t fallback, const char* field,
                  int32_t line, TEXT_FILE_PROBLEMS& problems) {
    return field_in_range<int32_t>(text, low, high, fallback, field, line, problems);
}

double real_field(const std::string& text, double low, double high, double fallback, const char* field,
                  int32_t line, TEXT_FILE_PROBLEMS& problems) {
    return field_in_range<double>(text, low, high, fallback, field, line, problems);
}

bool enter_world_database_folder(FOLDER& folder, const char* log_name) {
    // The folder object may already have been changed when this fails, so use it only after a true
    // result.
    if (folder.set_path("$MYCUSTDATA") && folder.enter_folder("database", false)) return true;
    add_to_log_file(log_name, "the folder $MYCUSTDATA/database is missing", true);
    return false;
}

TEXT_FILE* open_world_text_file(const FOLDER& folder, const char* name, const char* log_name) {
    // The null is passed on after logging, and callers must test for it before read_whole_line,
    // which takes the file by reference.
    TEXT_FILE* file = TEXT_FILE::open(folder, name, TEXT_FILE::MODE_READ);
    if (file == nullptr) {
        std::string message = "missing file: ";
        message += name;
        add_to_log_file(log_name, message.c_str(), true);
    }
    return file;
}
