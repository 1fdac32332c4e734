// Report sets: a named selection of report kinds per league, run in fixed passes with progress and Escape,
// writing the list of files it made ("<set>_files.txt" in the world's import-export folder).
#pragma once

#include <cstdint>

// Loads the set of that name (its defaults when it has no file) and creates its reports, showing the
// progress text; true when the reports were created, false when the user pressed Escape or nothing could
// be written.
bool run_reports_set(const char* set_name, const char* progress_text);
