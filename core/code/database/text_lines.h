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

// "$MYCUSTDATA/database"; false (logged under log_name) when it cannot be entered.
bool enter_world_database_folder(FOLDER& folder, const char* log_name);
// Opens a text file of that folder for reading; null, with a log line under
// log_name, when it is missing.
TEXT_FILE* open_world_text_file(const FOLDER& folder, const char* name, const char* log_name);
