// The engine's numbered warnings and errors, its error reporters, the fatal exit and the build banner.
//
// Until the window layer installs its handlers, message boxes go to the
// standard error stream (as UTF-8) and a fatal error ends the process with a
// non-zero exit code.
#pragma once

#include <cstdint>
#include <string>

// Exit code of the process after a fatal error.
constexpr int32_t FATAL_EXIT_CODE = 3;

// Shows a message box. Title and text are internal 8-bit texts.
using ENGINE_BOX_HANDLER = void (*)(const char* title, const char* text);

// The box used for boxes after which the program goes on (show_error_box,
// debug streams' pop-ups). Null restores the standard-error fallback.
void set_message_box_handler(ENGINE_BOX_HANDLER handler);

// Run with the box's title and text just before a fatal exit; the window
// layer shows the box there, closes the main window and restores the
// display. Null removes it. The text still goes to standard error and to the
// log, and the process still ends, whatever the handler does.
void set_fatal_error_handler(ENGINE_BOX_HANDLER handler);

// Shows a box through the installed message box handler, or writes
// "title: text" to standard error without one.
void show_engine_message_box(const char* title, const char* text);

// The box text of an engine error code: "ERROR: %04X:\n%s " with the message,
// then the details on a line of their own when given, followed by "\n\nDo you
// require more information?" for the errors that ask; "ERROR: Undefined error
// encountered" for a code without a message.
std::string engine_error_text(int32_t code, const char* detail = nullptr);

// Shows the error's box (title "Error"), with the details when given, and ends the program.
[[noreturn]] void fatal_engine_error(int32_t code, const char* detail = nullptr);

// The box text of an engine warning code: "WARNING: %04X:\n%s " with the
// message, then the detail text for the warnings that take one (a null detail
// adds nothing), then the more-information question for the warnings that
// ask; "WARNING: Undefined warning encountered" for a code without a message.
std::string engine_warning_text(int32_t code, const char* detail);

// Shows the warning's box (title "Warning"); the program continues.
void engine_warning(int32_t code, const char* detail);

// printf-style: formats into 4096 bytes and shows a box titled "Error".
// A null format does nothing.
void show_error_box(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf-style: formats into 4096 bytes and ends the program at once with
// that text. A null format does nothing (and returns).
void fatal_error_exit(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The build banner: the application title, "\n", "Built on " with the build
// date ("Dec 14 2025") and " at " with the build time, "\n\n", and the
// credit line. A shared buffer, valid until the next call.
const char* get_build_banner(const char* application_title);
