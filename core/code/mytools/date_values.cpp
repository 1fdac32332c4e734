// Calendar dates of a clock time, and the day and week numbers of a date within its year.
#include "mytools/date_values.h"

#include <ctime>

#include "zirk/platform_clock.h"

void calendar_date_from_time(int64_t seconds, CALENDAR_DATE& date) {
    const std::time_t moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) {
        date = CALENDAR_DATE();
        return;
    }
    date.set_date_time(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec);
}

void calendar_date_now(CALENDAR_DATE& date) { calendar_date_from_time(static_cast<int64_t>(get_time_seconds()), date); }

int32_t get_day_of_year(const CALENDAR_DATE& date) { return date.get_day_of_year(); }

int32_t get_week_of_year(const CALENDAR_DATE& date) {
    // The first Sunday of the year. A year the date type cannot hold (year 0
    // or below) has no weekdays: no week either, rather than an endless walk.
    CALENDAR_DATE sunday;
    sunday.set_date(1, date.year < 0 ? 0 : date.year, 1);
    if (!sunday.is_set() || !date.is_set()) return 0;
    while (sunday.get_day_of_week() != 1) sunday.add_days(1);

    const int32_t day_of_year = get_day_of_year(date);
    if (day_of_year < sunday.day) return 0;
    return (day_of_year - sunday.day) / 7 + 1;
}
