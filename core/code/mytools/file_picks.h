// Choosing files of a folder: a random PNG template by prefix, and the next file of a sorted list.
#pragma once

#include <cstdint>

#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// Puts the name of a random file of the folder whose name begins with the
// prefix (exact case) and ends in ".png" (any case) into out, drawn with the
// game's random source; folders never count. True; out stays empty when
// there is no such file.
bool pick_random_png_file(const char* prefix, const FOLDER& folder, ZIRK_STRING& out);

// The file of the folder that follows current: the files (not folders) whose
// names end with the pattern (any case; null or empty: every file) and begin
// with the prefix (any case), sorted by their lower-cased names in byte
// order; the answer is the file's real name. The entry after
// current (found ignoring case), the last wrapping to the first; the first
// entry when current is null or not among them; empty when there is none.
void get_next_file_name(ZIRK_STRING& out, const FOLDER& folder, const char* prefix, const char* pattern,
                        const char* current);

// Compares the two entries' names byte by byte: with ascending 1 when a
// sorts after b, -1 when before, else 0; without ascending the signs swap.
int32_t compare_file_entries(const FOLDER_ENTRY& a, const FOLDER_ENTRY& b, bool ascending);
