// The crash check of a saved game: the day driver keeps the date of every simulated day in
// last_date_simulated.dat; a load that finds it later than the loaded game date offers to cut the league,
// team and player text logs back to that date.
//
// The text logs are appended to day by day while the database is written only
// when saved, so a crash between the two leaves log lines of days the saved
// world never reached.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"

class DATABASE;
class FOLDER;

constexpr const char* LAST_DATE_SIMULATED_FILE = "last_date_simulated.dat";

// Writes the world's current date (day, month, year int16, hour, minute,
// second; plain) into the saved game's folder; nothing without a loaded world
// and folder or when the file cannot be written.
void write_last_date_simulated(DATABASE& database);

// Reads the marker (plain or gzip); false when it is missing or unreadable.
bool read_last_date_simulated(const FOLDER& folder, CALENDAR_DATE& date);

// Called after a successful load with the loaded game date: when the marker
// is later, asks the user (default no) and on yes cuts every league, team and
// player text log back to the game date. A marker with a zero day, month or
// year counts as none.
void check_date_simulated(DATABASE& database, const CALENDAR_DATE& game_date);

// Cuts one text log at its first line dated later than the date (a line is
// dated by eight digits YYYYMMDD and a tab; an impossible date is no date),
// keeping the lines before it byte for byte. The kept part is written to a
// temporary file that replaces the log only once complete, so a failure
// leaves the log as it was. The number of lines dropped (0 when none, or on
// failure).
int32_t delete_inconsistent_data(const CALENDAR_DATE& date, const FOLDER& folder, const char* file_name);
