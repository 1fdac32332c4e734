// Texts of spans of days, months, weekdays and wind directions.
#include "mytools/enum_calendar_texts.h"

#include <cstdio>

#include "mytools/enum_text_ring.h"

namespace {

// The position in each table is the code, so the long and short forms must keep the same order.
const char* const months_long[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const months_short[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const char* const weekdays_long[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
const char* const weekdays_short[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

const char* const wind_directions[] = {"Out to Left",  "Out to Center",  "Out to Right",  "Left to Right",
                                       "In from Left", "In from Center", "In from Right", "Right to Left"};

}  // namespace

const ZIRK_STRING& get_duration_string(int32_t days, bool capitalised) {
    static ENUM_TEXT_RING<10> ring;
    if (days == 0) return ring.take(capitalised ? "No Days" : "no days");
    if (days == 1) return ring.take(capitalised ? "1 Day" : "1 day");

    char text[64];
    // Negative counts also leave here, so the divisions below only see 7 days or more.
    if (days < 7) {
        std::snprintf(text, sizeof text, "%ld%s", static_cast<long>(days), capitalised ? " Days" : " days");
        return ring.take(text);
    }
    if (days <= 60) {
        long weeks = days / 7;
        long rest = days % 7;
        // The days left over after whole weeks choose the rounding: 0 to 2 round down, 3 or 4 give
        // a range, 5 or 6 round up. So 10 days is "1-2", 12 days is "2" and 60 days is "8-9".
        if (rest == 3 || rest == 4) {
            std::snprintf(text, sizeof text, "%ld-%ld", weeks, weeks + 1);
        } else if (rest >= 5) {
            std::snprintf(text, sizeof text, "%ld", weeks + 1);
        } else if (weeks == 1) {
            // Only 7, 8 and 9 days get here; 12 and 13 days round up to 2 weeks above.
            return ring.take(capitalised ? "One Week" : "one week");
        } else {
            std::snprintf(text, sizeof text, "%ld", weeks);
        }
        ZIRK_STRING& result = ring.take(text);
        result.append(capitalised ? " Weeks" : " weeks");
        return result;
    }
    long months = days / 30;
    // Since 60 is a multiple of 30, this equals days % 30. 61 days leaves 1 and gives "2", 75
    // leaves 15 and gives "2-3", 85 leaves 25 and gives "3". At least 2 months always result, so
    // no singular is needed.
    long rest = (days - 60) % 30;
    if (rest <= 10) {
        std::snprintf(text, sizeof text, "%ld", months);
    } else if (rest <= 20) {
        std::snprintf(text, sizeof text, "%ld-%ld", months, months + 1);
    } else {
        std::snprintf(text, sizeof text, "%ld", months + 1);
    }
    ZIRK_STRING& result = ring.take(text);
    result.append(capitalised ? " Months" : " months");
    return result;
}

const ZIRK_STRING& get_month_string(int32_t month, bool long_form) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(long_form ? enum_table_text(months_long, 1, month, "-")
                               : enum_table_text(months_short, 1, month, "-"));
}

const ZIRK_STRING& get_weekday_string(CALENDAR_DATE date, bool long_form) {
    static ENUM_TEXT_RING<3> ring;
    // Weekdays count from 1 for Sunday, which is why the tables begin with Sunday and are read
    // with base 1.
    int32_t weekday = date.get_day_of_week();
    return ring.take(long_form ? enum_table_text(weekdays_long, 1, weekday, "-")
                               : enum_table_text(weekdays_short, 1, weekday, "-"));
}

const ZIRK_STRING& get_wind_direction_string(int32_t direction, bool capitalised) {
    static ENUM_TEXT_RING<3> ring;
    // Directions count from 0, unlike months and weekdays. Lower-casing changes the string in the
    // ring, not the table's literals.
    ZIRK_STRING& text = ring.take(enum_table_text(wind_directions, 0, direction, ""));
    if (!capitalised) text.to_lower();
    return text;
}
