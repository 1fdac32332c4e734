// Texts of dates, times of day and counts of years and days for pages and reports.
#include "mytools/date_texts.h"

#include <cstdio>

namespace {

// The ring is built on first use and shared by the date functions below. Each of them returns a
// ZIRK_STRING by value, so callers hold no reference into it.
TEXT_BUFFER_RING& date_ring() {
    static TEXT_BUFFER_RING ring;
    return ring;
}

// count followed by the word, or the word for 0 and 1 given.
ZIRK_STRING count_text(int16_t count, const char* none, const char* one, const char* many) {
    // Only exactly 0 and 1 take the fixed words, so -1 gives "-1 Years". The plural brings its own
    // leading space.
    if (count == 0) return ZIRK_STRING(none);
    if (count == 1) return ZIRK_STRING(one);
    char text[32];
    std::snprintf(text, sizeof text, "%hd%s", count, many);
    return ZIRK_STRING(text);
}

}  // namespace

const ZIRK_STRING& get_time_of_day_string(int16_t hhmm) {
    static ZIRK_STRING ring[3];
    static int index = 0;
    // Stepping before writing leaves the text returned by the previous call intact.
    index = (index + 1) % 3;

    int32_t time = hhmm < 0 ? 0 : hhmm;
    int32_t hour = time / 100;
    int32_t minutes = time - hour * 100;
    // Hours 0 and 12 both show as 12: 5 gives "12:05 am", 1200 gives "12:00 pm", and 1930 becomes
    // hour 19, shown as 7.
    int32_t shown_hour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    if (minutes >= 60) minutes = 59;

    char text[32];
    std::snprintf(text, sizeof text, "%hd:%s%d %s", static_cast<short>(shown_hour), minutes < 10 ? "0" : "",
                  static_cast<int>(minutes), time < 1200 ? "am" : "pm");
    ring[index].assign(text);
    return ring[index];
}

ZIRK_STRING date_to_string(CALENDAR_DATE date, int32_t style) {
    if (date.day == 0 || date.month == 0 || date.year == 0) return ZIRK_STRING("");
    return ZIRK_STRING(format_date(date_ring(), date, style));
}

ZIRK_STRING format_date_string(CALENDAR_DATE date, int32_t style) {
    return ZIRK_STRING(format_date(date_ring(), date, style));
}

ZIRK_STRING get_current_date_string(int32_t style) {
    CALENDAR_DATE now;
    now.set_to_now();
    return ZIRK_STRING(format_date(date_ring(), now, style));
}

ZIRK_STRING make_date_string(int32_t month, int32_t day, int32_t year) {
    CALENDAR_DATE date;
    // The setter takes the year before the day, unlike this function's own parameters. The is_set
    // check afterwards turns a refused date into the empty text.
    date.set_date(month, year, day);
    if (!date.is_set()) return ZIRK_STRING("");
    return ZIRK_STRING(format_date(date_ring(), date, 2));
}

ZIRK_STRING get_years_string(int16_t count, bool lower_case) {
    if (lower_case) return count_text(count, "0 years", "1 year", " years");
    return count_text(count, "None", "1 Year", " Years");
}

ZIRK_STRING get_days_string(int16_t count) { return count_text(count, "None", "1 Day", " Days"); }
