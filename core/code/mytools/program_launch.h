// Starting other programs without a shell, and showing folders and pages in the desktop's programs.
//
// A program is started with an argument list, one entry per argument, never
// through a shell or a command line joined from strings, so no character of
// a path or an address is ever interpreted. Program names and arguments are
// internal 8-bit texts, handed to the system as UTF-8; a program name
// without "/" is looked up in the PATH.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// Arguments of a program, in order (internal texts).
using PROGRAM_ARGUMENTS = std::vector<std::string>;

// The program that asks the desktop to open a folder, a file or an address.
constexpr const char* DEFAULT_BROWSER = "xdg-open";

// Result of run_program_and_wait when the program could not be started.
constexpr int32_t PROGRAM_NOT_STARTED = -1;

// Starts the program with the arguments and waits without limit until it
// has ended. 0 once it ended (whatever its exit status); 1 for an empty or
// null program; PROGRAM_NOT_STARTED when it could not be started (logged).
int32_t run_program_and_wait(const char* program, const PROGRAM_ARGUMENTS& arguments);

// Starts the program with the arguments and returns at once; true when it
// was started, false (logged) when not. Programs started this way that have
// ended are collected at the next start.
bool start_program(const char* program, const PROGRAM_ARGUMENTS& arguments);

// Splits a settings text of arguments at blanks and tabs; a part in double
// quotes keeps its blanks (the quotes are dropped).
PROGRAM_ARGUMENTS split_program_arguments(const char* text);

// While the main window exists: opens the folder in the desktop's file
// browser (DEFAULT_BROWSER). True when the program was started.
bool open_folder_with_shell(const FOLDER& folder);
// While the main window exists: opens the folder's file with the program the
// desktop associates with it (DEFAULT_BROWSER), never the browser setting.
// True when the program was started; false for a file the folder lacks.
bool open_file_with_shell(const FOLDER& folder, const char* file_name);

// Shows a page (a file path or an address) in the user's browser: with the
// setting my_browser_exe, that program with the arguments of my_browser_cmd
// and then the path; otherwise, while the main window exists, through
// DEFAULT_BROWSER. With trace mode on the path goes to the trace log first.
// True when a program was started; an empty path starts nothing.
bool open_in_browser(ZIRK_STRING path);
