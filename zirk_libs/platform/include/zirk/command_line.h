// The program's argument list, the engine's own command-line options and the console.
//
// The engine options are "--zirk" (usage), "--zirk-listdebug" (list the debug
// channels) and "--zirk-showdebug=x" (console output of channel x, or of
// "all"). They are taken out of the argument list before the application
// sees it; the rest passes through in order.
#pragma once

#include <cstdint>

// What the program does once the engine has taken its options.
enum ENGINE_OPTIONS_OUTCOME : int32_t {
    ENGINE_OPTIONS_CONTINUE = 0,      // run the application with the remaining list
    ENGINE_OPTIONS_EXIT_SUCCESS = 1,  // the option's work is done ("--zirk", "--zirk-listdebug")
    ENGINE_OPTIONS_EXIT_FAILURE = 2,  // an unknown option or channel; the error is on the console
};

// The exit code of the process for an outcome other than ENGINE_OPTIONS_CONTINUE.
int32_t engine_options_exit_code(ENGINE_OPTIONS_OUTCOME outcome);

// Builds the program's argument list from the system's: entry 0 is the
// program file's full path, then the arguments converted from UTF-8 to the
// engine's 8-bit texts; the list ends with a null entry. The list lives in
// one process-wide allocation, replaced by the next call and freed by
// free_command_line.
char** split_command_line(int32_t argc, char** argv, int32_t* out_count);
void free_command_line();

// Takes the engine's options out of the list (entry 0 is the program path):
// *out_list holds the other entries in order, null-terminated, in one
// process-wide allocation freed by the next call and by free_engine_options.
// Every text goes to the console. When the answer is not
// ENGINE_OPTIONS_CONTINUE the caller ends the program with
// engine_options_exit_code; the output list then holds what was kept so far.
ENGINE_OPTIONS_OUTCOME filter_engine_options(int32_t count, char** list, int32_t* out_count,
                                             char*** out_list);
void free_engine_options();

// Writes an 8-bit text to the console (standard output, as UTF-8).
void write_console(const char* text);

// The application's entry: called by the program entry with the argument
// list left after the engine options (entry 0 is the program path); returns
// once the application has started. Its answer is the exit code when the
// program ends without a main loop.
int application_entry(int argc, char** argv);
