// Reading a text file a user hands the program (the roster files, the statistics files) into its lines.
#pragma once

#include <string>
#include <vector>

#include "zirk/folder.h"

// Every line of the file as internal text (code page 1252), however long: a byte-order mark at the start is
// passed over, UTF-16 text (which its mark names) is read as such, a file that is valid UTF-8 is read as UTF-8
// and any other as Latin-1, and LF, CR LF and CR alone each end a line (a spreadsheet may save any of them).
// False when the file cannot be read.
bool read_import_lines(const FOLDER& folder, const char* name, std::vector<std::string>& lines);

// What no line of text may hold, whatever its format: a NUL character, or an odd number of double quotes (a
// quoted field the line does not close, as a line break inside quotes leaves it). "" or the rule.
std::string line_shape_rule(const std::string& line);

// Why a line that the import cannot split into its fields holds none of its commas: "" when it holds a
// comma or none of the separators other programs use, else the rule ("its fields are separated by \";\",
// not by commas").
std::string foreign_separator_rule(const std::string& line);
