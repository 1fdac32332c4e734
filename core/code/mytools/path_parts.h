// Splitting path texts into folder, name and extension, and walking a FOLDER along a path text.
//
// Path texts may separate their parts with '/' or '\'. The text results
// point into the argument or into one static buffer and stay valid until
// the next call; none of these functions is reentrant.
#pragma once

#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// The path up to and including its last separator ("C:\a\b\" of
// "C:\a\b\file.txt"); empty without a separator; null for null.
const char* get_folder_part(const char* path);
// The text after the last separator, or the whole text without one; null for null.
const char* get_file_name_part(const char* path);
// The text after the last "." of the path, or "" without one; null for null.
const char* find_file_extension(const char* path);
// The file name after the last separator without its extension (a name
// without "." stays whole). A path without any separator gives an empty
// output.
void get_file_base_name(ZIRK_STRING& out, const char* path);

// Walks the folder along a relative path: one leading separator is skipped,
// ".." goes up, any other part enters that sub-folder without creating it
// (empty and "." parts are passed over). A step that fails makes the result
// false but the walk goes on. Empty path: true; null: false.
bool move_folder_by_relative_path(FOLDER& folder, const char* path);
// The destination takes the source's whole path; true.
bool copy_folder_path(FOLDER& destination, const FOLDER& source);
// Points the folder at an absolute path, from the root of its drive, each
// part ('/', ':' and '\' separate them) entered, or created and entered with
// create. When a part cannot be entered the folder is set to "$MYAPP" and
// the result is false; a null or empty path is false too.
bool set_folder_from_path(const char* path, FOLDER& folder, bool create);
// Moves the folder along the path's folder part, and sets name (extension
// included) and extension from the path; true.
bool split_path(const char* path, FOLDER& folder, ZIRK_STRING& name, ZIRK_STRING& extension);
// True when the saved game's folder exists in "$SAVEDGAMES"; ".lg" is added
// to a name that does not contain it (in any case).
bool saved_game_exists(ZIRK_STRING name);
