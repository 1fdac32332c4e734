// The program's settings that the online league exchange takes (time-outs, the FTP trace, what becomes of
// an imported team file), handed to it before each exchange so that a changed setting counts at once.
#pragma once

class DEBUG_STREAM;

// Also switches the "ftp_trace" stream's file ("ftp_trace.txt" in the debug folder) on or off by the setting.
void apply_online_options();
// The FTP trace stream, made at its first use and kept for the run.
DEBUG_STREAM* ftp_trace_stream();
