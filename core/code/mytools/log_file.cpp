// The program's trace log and the storyline trace: time-stamped lines in debug streams.
#include "mytools/log_file.h"

#include "zirk/calendar_date.h"
#include "zirk/debug_stream.h"
#include "zirk/engine_messages.h"

namespace {

// Keeps two debug streams, each with its own switch, and formats the lines that go to them. A
// switch is turned into stream flags only when the streams are opened, so it has to be set before
// that. Lines that pass the switch test go through one writer, which picks the stream, or the
// start-up text while that stream is absent. Opening empties the start-up text into the trace log.
constexpr const char* log_stream_name = "fenwold_trace";
constexpr const char* storyline_stream_name = "storyline_trace";
constexpr const char* code_location = "log_file.cpp";

bool trace_mode = false;
bool storyline_trace_mode = false;

// Plain pointers: the streams live until close_log_streams, which shutdown
// calls while the stream registry still exists.
DEBUG_STREAM* log_stream = nullptr;
DEBUG_STREAM* storyline_stream = nullptr;

TEXT_BUFFER_RING& date_ring() {
    static TEXT_BUFFER_RING ring;
    return ring;
}

uint16_t output_flags(bool on) {
    return on ? static_cast<uint16_t>(DEBUG_STREAM::WRITE_TO_FILE |
                                      DEBUG_STREAM::TRUNCATE_FILE_ON_FIRST_WRITE)
              : 0;
}

// Writes a finished line to the stream, or to the start-up text while the
// stream does not exist.
void write_line(DEBUG_STREAM* stream, const ZIRK_STRING& line, int32_t source_line) {
    if (stream != nullptr) {
        // A stream opened with its switch off has no flags, so even a forced line is dropped here.
        if (stream->get_flags() != 0) {
            stream->write_entry(code_location, source_line, line.c_str(), true);
        }
        return;
    }
    // Reached for either stream, so a storyline line written before opening ends up in the trace
    // log too.
    ZIRK_STRING& startup = startup_log_text();
    if (startup.is_allocated()) {
        startup.append(line.c_str());
        startup.append("\n");
    }
}

}  // namespace

void set_trace_mode(bool on) { trace_mode = on; }
bool get_trace_mode() { return trace_mode; }
void set_storyline_trace_mode(bool on) { storyline_trace_mode = on; }
bool get_storyline_trace_mode() { return storyline_trace_mode; }

ZIRK_STRING& startup_log_text() {
    static ZIRK_STRING text;
    return text;
}

void open_log_streams() {
    // A second opening would otherwise lose the pointers to the existing streams.
    close_log_streams();
    log_stream = new DEBUG_STREAM(log_stream_name);
    log_stream->set_flags(output_flags(trace_mode));
    storyline_stream = new DEBUG_STREAM(storyline_stream_name);
    storyline_stream->set_flags(output_flags(storyline_trace_mode));

    ZIRK_STRING& startup = startup_log_text();
    if (!startup.is_empty() && log_stream->get_flags() != 0) {
        log_stream->write_entry(code_location, __LINE__, startup.c_str(), false);
    }
    // Freed even when the log is off. Without a buffer the text collects nothing more, so forced
    // lines after closing are dropped.
    startup.free_text();
}

void close_log_streams() {
    delete log_stream;
    // The null sends later lines to the start-up branch instead of a deleted stream, and makes a
    // repeated close harmless.
    log_stream = nullptr;
    delete storyline_stream;
    storyline_stream = nullptr;
}

DEBUG_STREAM* get_log_stream() { return log_stream; }
DEBUG_STREAM* get_storyline_stream() { return storyline_stream; }

void add_to_log_file(const char* name, const char* message, bool force) {
    if (name == nullptr || message == nullptr) {
        show_error_box("%s", "add_to_log_file - missing parameter!");
        return;
    }
    if (!trace_mode && !force) return;

    CALENDAR_DATE now;
    now.set_to_now();
    static ZIRK_STRING line;
    line.assign(format_date(date_ring(), now, 14));
    line.append(" ");
    line.append(name);
    line.append(": ");
    line.append(message);
    write_line(log_stream, line, __LINE__);
}

void sl_trace(const CALENDAR_DATE* date, const char* name, const char* message) {
    if (name == nullptr || message == nullptr) {
        show_error_box("%s", "sl_trace - missing parameter!");
        return;
    }
    if (!storyline_trace_mode) return;

    static ZIRK_STRING line;
    // The string is static and still holds the previous line. Everything below appends, and the
    // date may be absent, so it must be emptied first.
    line.assign("");
    if (date != nullptr) {
        const char* day = format_date(date_ring(), *date, 13);
        // An unset date prints nothing, and then no blank either.
        if (day[0] != '\0') {
            line.append(day);
            line.append(" ");
        }
    }
    line.append(name);
    line.append(" - ");
    line.append(message);
    write_line(storyline_stream, line, __LINE__);
}
