// The information box of start-up and patching, and plain texts for the trace log.
#pragma once

// Shows the printf-style text (at most 4095 characters) in the system's
// message box titled "Info"; returns when the box is closed.
void info_box(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes the text as it is to the trace log when that stream is open and
// writing; nothing for a null text.
void debug_trace_text(const char* text);
