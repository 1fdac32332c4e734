// Texts of dates, times of day and counts of years and days for pages and reports.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/zirk_string.h"

// "h:mm am" / "h:mm pm" of a 16-bit hhmm time (1930 gives "7:30 pm");
// minutes of 60 or more show as 59. The text lives in the next of 3
// rotating strings, valid until the third call after it.
const ZIRK_STRING& get_time_of_day_string(int16_t hhmm);

// The date in a style of format_date; empty when day, month or year is 0.
ZIRK_STRING date_to_string(CALENDAR_DATE date, int32_t style);
// The date in a style of format_date, whether it is set or not.
ZIRK_STRING format_date_string(CALENDAR_DATE date, int32_t style);
// The local date and time now in a style of format_date.
ZIRK_STRING get_current_date_string(int32_t style);
// "mm/dd/yyyy" of a valid date; empty when the month, the day (in that month
// of that year) or the year is not valid.
ZIRK_STRING make_date_string(int32_t month, int32_t day, int32_t year);

// 0 "None" ("0 years" in lower case), 1 "1 Year" ("1 year"), else "n Years" ("n years").
ZIRK_STRING get_years_string(int16_t count, bool lower_case);
// 0 "None", 1 "1 Day", else "n Days".
ZIRK_STRING get_days_string(int16_t count);
