// The ballpark file (".prk"): one park's whole record behind a byte-order byte, written into the world's
// "import_export" folder and read back into a park, keeping that park's id.
#pragma once

#include <cstdint>
#include <string>

#include "zirk/data_io.h"

class FOLDER;
class PARK;

// The extension every ballpark file gets.
inline constexpr const char* PARK_FILE_EXTENSION = ".prk";

// An empty text when the typed name may become a file of the folder, else the reason for the user: a name
// with "/", "\", "..", a control character, or nothing but blanks cannot.
std::string park_export_name_problem(const std::string& name);

// Writes the park at the current version into the folder as name + ".prk" (an older file of that name is
// replaced); the full path into path. False, with no file left behind, when the name is refused, the file
// cannot be opened or any write fails.
bool export_park_file(PARK& park, const FOLDER& folder, const std::string& name, std::string* path);

// Reads a ballpark file under the stored forms of the loaded world into a scratch park first, and only
// when the whole file read gives the park everything but its park_id. False, with the park unchanged, for
// a file that cannot be opened, is short, or holds a damaged text length.
bool import_park_file(PARK& park, const FOLDER& folder, const char* file_name, const STORED_FORMS& forms);
