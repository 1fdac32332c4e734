// Texts of spans of days, months, weekdays and wind directions.
//
// The text functions return the next string of their own ring (10 for
// get_duration_string, 3 for the others); a text stays valid until that
// many further calls of the same function.
#pragma once

#include <cstdint>

#include "mytools/enum_codes.h"
#include "zirk/calendar_date.h"
#include "zirk/zirk_string.h"

// A number of days as a rough span: "No Days", "1 Day", "n Days" below a
// week (negative counts too), weeks up to 60 days ("One Week", "1-2 Weeks",
// "2 Weeks"), months above ("2-3 Months"); lower case unless capitalised.
const ZIRK_STRING& get_duration_string(int32_t days, bool capitalised);

// Month 1..12: "January" / "Jan" ...; default "-".
const ZIRK_STRING& get_month_string(int32_t month, bool long_form);

// The weekday of the date: "Sunday" / "Sun" ...; "-" for an unset date.
const ZIRK_STRING& get_weekday_string(CALENDAR_DATE date, bool long_form);

// WIND_DIRECTION: "Out to Left" ... "Right to Left", entirely in lower case
// unless capitalised; default empty.
const ZIRK_STRING& get_wind_direction_string(int32_t direction, bool capitalised);
