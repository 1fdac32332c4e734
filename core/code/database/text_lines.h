// Whole lines and comma-separated fields of the world's editable text files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FOLDER;
class TEXT_FILE;

// The longest line the world's text files may hold (code page 1252 bytes);
// a longer one is dropped with a log line.
constexpr size_t WORLD_TEXT_MAX_LINE = 4096;

// The next whole line of the file (without its line end) as a code page
// 1252 text, characters the code page lacks as the engine's escape groups.
// False at the end of the file when nothing was read. A line longer than
// WORLD_TEXT_MAX_LINE comes back empty with too_long set (and is logged
// under log_name).
bool read_whole_line(TEXT_FILE& file, std::string& line, bool& too_long, const char* log_name);

// Splits at every comma; "a,,b" gives three fields, an empty text one.
void split_fields(const std::string& line, std::vector<std::string>& fields);
// A whole number at the start of the text (blanks skipped, C locale), 0 when none.
int32_t text_to_int(const std::string& text);
// A real number at the start of the text (C locale), 0 when none.
double text_to_double(const std::string& text);

// The problems found in one text file: logged once, with the file's name,
// the line of the first and how many there were.
class TEXT_FILE_PROBLEMS {
public:
    TEXT_FILE_PROBLEMS(const char* file_name, const char* log_name) : file_name_(file_name), log_name_(log_name) {}
    // A problem of the 1-based line.
    void note(int32_t line, const std::string& problem);
    int32_t count() const { return count_; }
    // "<file>, line N: <first problem>" and the count of all after several
    // ("" when there was none).
    std::string text() const;
    // Logs text() once (nothing without problems).
    void report() const;

private:
    const char* file_name_;
    const char* log_name_;
    int32_t count_ = 0;
    int32_t first_line_ = 0;
    std::string first_;
};

// A whole-number field held to low..high: beyond it the value takes the
// bound, a field that holds no number takes fallback; either is noted with
// the field's name.
int32_t int_field(const std::string& text, int32_t low, int32_t high, int32_t fallback, const char* field,
                  int32_t line, TEXT_FILE_PROBLEMS& problems);
// A real-number field held to low..high the same way.
double real_field(const std::string& text, double low, double high, double fallback, const char* field,
                  int32_t line, TEXT_FILE_PROBLEMS& problems);

// "$MYCUSTDATA/database"; false (logged under log_name) when it cannot be entered.
bool enter_world_database_folder(FOLDER& folder, const char* log_name);
// Opens a text file of that folder for reading; null, with a log line under
// log_name, when it is missing.
TEXT_FILE* open_world_text_file(const FOLDER& folder, const char* name, const char* log_name);
