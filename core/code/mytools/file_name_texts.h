// Texts for file names and paths: safe file names, extensions, shortened paths, sizes and time stamps.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/zirk_string.h"

// Makes a display name fit to be one file or folder name inside its folder,
// in place. Each double quote, apostrophe, "/", "\", ":", "*", "?", "<", ">",
// "|", "&", ",", every control character (CR, LF and TAB among them) and,
// with blanks set, every blank becomes "_"; so does a leading "." (no hidden
// name, never "." or ".."). Characters carried in the wide-character escape
// are checked as the characters they stand for. An empty or unallocated
// text stays unchanged.
void make_valid_file_name(ZIRK_STRING& name, bool blanks);

// target = the text after the last "." of the name; empty without a "." and
// for a null name.
void copy_file_extension(ZIRK_STRING& target, const char* name);

// A path shortened for display towards the maximum length: inner folder
// names give way to "..." ("C:\a\b\c\d\e\file.txt" gives
// "C:\a\b\...\file.txt"), at most 10 steps. The start up to the third
// separator and the last name always stay, so the text may stay longer.
// Both "\" and "/" count as separators.
ZIRK_STRING shorten_path(const char* path, int16_t max_length);

// "0 byte", "n bytes" below 1024, else "x.xx KB", "x.xx MB" or "x.xx GB"
// (whole kilobytes first: 1536 gives "1.00 KB").
ZIRK_STRING get_file_size_string(int32_t bytes);

// "YYYYMMDD_hhmmss" of the date and time of day (the year as a plain number).
ZIRK_STRING get_date_time_stamp_string(const CALENDAR_DATE& date);
