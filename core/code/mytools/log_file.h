// The program's trace log and the storyline trace: time-stamped lines in debug streams.
//
// Lines go to the debug stream "fenwold_trace" (file "$USERPREFS/debug/fenwold_trace.txt")
// and, for the storyline engine, "storyline_trace". Start-up sets the trace
// switches, then opens the streams; until then forced lines are collected
// in the start-up text, which the opening writes to the log.
#pragma once

#include "zirk/zirk_string.h"

class CALENDAR_DATE;
class DEBUG_STREAM;

// Trace switches; both start off.
void set_trace_mode(bool on);
bool get_trace_mode();
void set_storyline_trace_mode(bool on);
bool get_storyline_trace_mode();

// Creates the two streams. A stream whose switch is on writes to its file,
// emptied by the run's first entry; a stream whose switch is off writes
// nothing. Then the start-up text goes to the log and is freed.
void open_log_streams();
// Destroys the two streams (at shutdown).
void close_log_streams();
// The streams; null while they are not open.
DEBUG_STREAM* get_log_stream();
DEBUG_STREAM* get_storyline_stream();

// Lines written while the log stream does not exist yet; collected only
// while it holds a buffer (start-up gives it one, e.g. by assigning "").
ZIRK_STRING& startup_log_text();

// Appends "yyyy/mm/dd hh:mm:ss name: message" to the log; nothing when trace
// mode is off and force is false. A null name or message shows the box
// "add_to_log_file - missing parameter!" and writes nothing.
void add_to_log_file(const char* name, const char* message, bool force);

// Appends "[yyyy/mm/dd ]name - message" (the game date the caller gives, may
// be null) to the storyline trace when storyline trace mode is on.
void sl_trace(const CALENDAR_DATE* date, const char* name, const char* message);
