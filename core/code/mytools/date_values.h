// Calendar dates of a clock time, and the day and week numbers of a date within its year.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"

// Sets the date to the local date and time of a moment (seconds since 1970),
// through the checked setter of CALENDAR_DATE.
void calendar_date_from_time(int64_t seconds, CALENDAR_DATE& date);
// Sets the date to the local date and time now (the program's clock, which a test may install).
void calendar_date_now(CALENDAR_DATE& date);

// 1..366: the days of the months before the date's month plus the day; 0 for
// an unset date.
int32_t get_day_of_year(const CALENDAR_DATE& date);
// Weeks counted from the first Sunday of the date's year (that Sunday starts
// week 1); 0 for the days before it and for an unset date.
int32_t get_week_of_year(const CALENDAR_DATE& date);
