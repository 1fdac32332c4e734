// The program's settings that the online league exchange takes (time-outs, the FTP trace, what becomes of
// an imported team file), handed to it before each exchange so that a changed setting counts at once.
#pragma once

#include <cstdint>

class DEBUG_STREAM;

// The help topic of the boxes that tell an FTP transfer cannot start for want of its settings.
constexpr int32_t FTP_DATA_MISSING_HELP = 30000006;

// Also switches the "ftp_trace" stream's file ("ftp_trace.txt" in the debug folder) on or off by the setting.
void apply_online_options();
// The FTP trace stream, made at its first use and kept for the run.
DEBUG_STREAM* ftp_trace_stream();
// Tells why an FTP transfer cannot start: in a box on the page the main area shows, with "Help" for the topic
// and "OK"; without a page (an unattended run) in the modal box.
void show_ftp_start_refusal(const char* title, const char* text, int32_t help_topic);
