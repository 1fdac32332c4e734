// The information box of start-up and patching, and plain texts for the trace log.
#include "mytools/info_box.h"

#include <cstdarg>
#include <cstdio>

#include "mytools/log_file.h"
#include "zirk/debug_stream.h"
#include "zirk/engine_messages.h"

void info_box(const char* format, ...) {
    char text[4096] = {};
    if (format != nullptr) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
    }
    // The system's own box: start-up shows it before the window and its skin are there.
    show_engine_message_box("Info", text);
}

void debug_trace_text(const char* text) {
    DEBUG_STREAM* stream = get_log_stream();
    if (text == nullptr || stream == nullptr || !stream->is_active()) return;
    stream->print("%s", text);
}
