// CALENDAR_DATE: setters, day arithmetic, comparisons, stored form and the date text styles.
#include "zirk/calendar_date.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int32_t MAX_YEAR = 32767;

const int32_t MONTH_LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int32_t WEEKDAY_OFFSETS[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

const char* const WEEKDAY_NAMES[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char* const WEEKDAY_ABBREVIATIONS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const MONTH_ABBREVIATIONS[12] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                             "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};
const char* const MONTH_NAMES[12] = {"January ",   "February ", "March ",    "April ",
                                     "May ",       "June ",     "July ",     "August ",
                                     "September ", "October ",  "November ", "December "};

bool is_leap_year(int32_t year) {
    if (year <= 0) return false;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t clamp_month(int32_t month) { return (month < 1 || month > 12) ? 0 : month; }
int32_t clamp_year(int32_t year) { return (year < 0 || year > MAX_YEAR) ? 0 : year; }

// Days from an arbitrary origin to the date; consistent with the month table
// and the leap rule for every year 0..32767.
int64_t day_number(const CALENDAR_DATE& date) {
    const int64_t year = date.year < 0 ? 0 : date.year;
    int64_t days = year * 365;
    if (year >= 1) {
        const int64_t before = year - 1;
        days += before / 4 - before / 100 + before / 400;
    }
    const int32_t month = date.month > 12 ? 12 : date.month;
    for (int32_t m = 1; m < month; ++m) days += get_days_in_month(date.year, m);
    return days + date.day;
}

// The "1st " / "2nd, " piece of a day; "---- " or "----, " for day 0.
void append_ordinal(char* buffer, int32_t day, bool with_comma) {
    const size_t used = std::strlen(buffer);
    const size_t room = TEXT_BUFFER_RING::BUFFER_SIZE - used;
    const char* tail = with_comma ? ", " : " ";
    if (day == 0) {
        std::snprintf(buffer + used, room, "----%s", tail);
        return;
    }
    const char* suffix = "th";
    if (day == 1 || day == 21 || day == 31) {
        suffix = "st";
    } else if (day == 2 || day == 22) {
        suffix = "nd";
    } else if (day == 3 || day == 23) {
        suffix = "rd";
    }
    std::snprintf(buffer + used, room, "%d%s%s", day, suffix, tail);
}

void append_text(char* buffer, const char* text) {
    const size_t used = std::strlen(buffer);
    std::snprintf(buffer + used, TEXT_BUFFER_RING::BUFFER_SIZE - used, "%s", text);
}

}  // namespace

int32_t get_days_in_month(int32_t year, int32_t month) {
    if (month < 1 || month > 12 || year < 0) return 31;
    if (month == 2 && is_leap_year(year)) return 29;
    return MONTH_LENGTHS[month - 1];
}

// --- Setting -----------------------------------------------------------------

void CALENDAR_DATE::set_date(int32_t new_month, int32_t new_year, int32_t new_day) {
    month = static_cast<int8_t>(clamp_month(new_month));
    year = static_cast<int16_t>(clamp_year(new_year));
    if (new_day < 1 || new_day > get_days_in_month(year, month)) new_day = 0;
    day = static_cast<int8_t>(new_day);
}

void CALENDAR_DATE::set_date_time(int32_t new_month, int32_t new_year, int32_t new_day, int32_t new_hour,
                                  int32_t new_minute, int32_t new_second) {
    month = static_cast<int8_t>(clamp_month(new_month));
    year = static_cast<int16_t>(clamp_year(new_year));
    if (new_day < 1 || new_day > get_days_in_month(year, month)) new_day = 1;
    day = static_cast<int8_t>(new_day);
    hour = static_cast<int8_t>((new_hour < 0 || new_hour > 23) ? 0 : new_hour);
    minute = static_cast<int8_t>((new_minute < 0 || new_minute > 59) ? 0 : new_minute);
    second = static_cast<int8_t>((new_second < 0 || new_second > 59) ? 0 : new_second);
}

void CALENDAR_DATE::set_month_year(int32_t new_month, int32_t new_year) {
    month = static_cast<int8_t>(clamp_month(new_month));
    year = static_cast<int16_t>(clamp_year(new_year));
    if (day < 1 || day > get_days_in_month(year, month)) day = 1;
}

void CALENDAR_DATE::set_year(int32_t new_year) {
    year = static_cast<int16_t>(clamp_year(new_year));
    if (day > get_days_in_month(year, month)) day = 0;
}

void CALENDAR_DATE::set_to_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    set_date_time(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec);
}

// --- Arithmetic --------------------------------------------------------------

void CALENDAR_DATE::add_days(int32_t n) {
    if (!is_set() || n <= 0) return;
    // Month at a time; the same result as stepping one day at a time.
    while (n > 0) {
        const int32_t length = get_days_in_month(year, month);
        const int32_t left_in_month = day < length ? length - day : 0;
        if (n <= left_in_month) {
            day = static_cast<int8_t>(day + n);
            return;
        }
        if (month >= 12 && year >= MAX_YEAR) {
            day = static_cast<int8_t>(length);
            return;
        }
        n -= left_in_month + 1;
        day = 1;
        if (month >= 12) {
            month = 1;
            year = static_cast<int16_t>(year + 1);
        } else {
            month = static_cast<int8_t>(month + 1);
        }
    }
}

void CALENDAR_DATE::subtract_days(int32_t n) {
    if (!is_set() || n <= 0) return;
    while (n > 0) {
        if (n < day) {
            day = static_cast<int8_t>(day - n);
            return;
        }
        if (month <= 1 && year <= 1) {
            day = 1;
            return;
        }
        n -= day;
        if (month <= 1) {
            month = 12;
            year = static_cast<int16_t>(year - 1);
        } else {
            month = static_cast<int8_t>(month - 1);
        }
        day = static_cast<int8_t>(get_days_in_month(year, month));
    }
}

int32_t CALENDAR_DATE::get_days_difference(const CALENDAR_DATE& a, const CALENDAR_DATE& b) {
    if (!a.is_set() || !b.is_set()) return 0;
    int64_t days = day_number(a) - day_number(b);
    // A time of day before b's means the last day is not whole: floor.
    if (a.get_seconds_of_day() < b.get_seconds_of_day()) --days;
    return static_cast<int32_t>(days);
}

int32_t CALENDAR_DATE::get_years_between(const CALENDAR_DATE& earlier, const CALENDAR_DATE& later) {
    if (!earlier.is_set() || !later.is_set()) return 0;
    int32_t years = later.year - earlier.year;
    if (later.month < earlier.month || (later.month == earlier.month && later.day < earlier.day)) {
        --years;
    }
    return years < 0 ? 0 : years;
}

// --- Queries -----------------------------------------------------------------

int32_t CALENDAR_DATE::get_day_of_week() const {
    if (!is_set() || month < 1 || month > 12) return 0;
    const int32_t y = month <= 2 ? year - 1 : year;
    const int32_t sum = y + y / 4 - y / 100 + y / 400 + WEEKDAY_OFFSETS[month - 1] + day;
    return ((sum % 7) + 7) % 7 + 1;
}

int32_t CALENDAR_DATE::get_day_of_year() const {
    if (!is_set()) return 0;
    int32_t days = 0;
    for (int32_t m = 1; m < month && m <= 12; ++m) days += get_days_in_month(year, m);
    return days + day;
}

bool CALENDAR_DATE::is_earlier_than(const CALENDAR_DATE& other) const { return other.is_later_than(*this); }

bool CALENDAR_DATE::is_same_day(const CALENDAR_DATE& other) const {
    return day == other.day && month == other.month && year == other.year;
}

bool CALENDAR_DATE::is_same_day_or_later(const CALENDAR_DATE& other) const {
    return is_later_than(other) || is_same_day(other);
}

// --- Stored form -------------------------------------------------------------

bool CALENDAR_DATE::get_from_data_device(DATA_DEVICE& device) {
    uint8_t new_day = 0;
    uint8_t new_month = 0;
    int16_t new_year = 0;
    uint8_t new_hour = 0;
    uint8_t new_minute = 0;
    uint8_t new_second = 0;
    if (!device.read_byte(new_day) || !device.read_byte(new_month) || !device.read_short(new_year) ||
        !device.read_byte(new_hour) || !device.read_byte(new_minute) || !device.read_byte(new_second)) {
        return false;
    }
    // Through the checked setter, as every stored date: a date stored unset comes back with day 1 and is
    // still unset (month and year 0).
    set_date_time(static_cast<int8_t>(new_month), new_year, static_cast<int8_t>(new_day),
                  static_cast<int8_t>(new_hour), static_cast<int8_t>(new_minute),
                  static_cast<int8_t>(new_second));
    return true;
}

bool CALENDAR_DATE::put_to_data_device(DATA_DEVICE& device) {
    return device.write_byte(static_cast<uint8_t>(day)) && device.write_byte(static_cast<uint8_t>(month)) &&
           device.write_short(year) && device.write_byte(static_cast<uint8_t>(hour)) &&
           device.write_byte(static_cast<uint8_t>(minute)) && device.write_byte(static_cast<uint8_t>(second));
}

// --- Date texts --------------------------------------------------------------

const char* format_date(TEXT_BUFFER_RING& ring, const CALENDAR_DATE& date, int32_t style) {
    char* buffer = ring.take_buffer();
    buffer[0] = '\0';
    const size_t size = TEXT_BUFFER_RING::BUFFER_SIZE;
    const bool set = date.is_set();

    switch (style) {
        case 1:
            if (set) std::snprintf(buffer, size, "%02d/%02d/%04d", date.day, date.month, date.year);
            return buffer;
        case 2:
            if (set) std::snprintf(buffer, size, "%02d/%02d/%04d", date.month, date.day, date.year);
            return buffer;
        case 12:
            std::snprintf(buffer, size, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day,
                          date.hour, date.minute, date.second);
            return buffer;
        case 13:
            if (set) std::snprintf(buffer, size, "%04d/%02d/%02d", date.year, date.month, date.day);
            return buffer;
        case 14:
            if (set) {
                std::snprintf(buffer, size, "%04d/%02d/%02d %02d:%02d:%02d", date.year, date.month, date.day,
                              date.hour, date.minute, date.second);
            }
            return buffer;
        case 15:
            if (set) std::snprintf(buffer, size, "%04d%02d%02d", date.year, date.month, date.day);
            return buffer;
        default:
            break;
    }

    // Weekday.
    const int32_t weekday = date.get_day_of_week();
    if (set && weekday >= 1 && style >= 7 && style <= 11) {
        const char* name = WEEKDAY_NAMES[weekday - 1];
        char piece[32];
        switch (style) {
            case 8:
                std::snprintf(piece, sizeof piece, "%s, ", name);
                break;
            case 9:
                std::snprintf(piece, sizeof piece, "%s ", WEEKDAY_ABBREVIATIONS[weekday - 1]);
                break;
            case 10:
                std::snprintf(piece, sizeof piece, "on %s ", name);
                break;
            default:
                std::snprintf(piece, sizeof piece, "%s ", name);
                break;
        }
        append_text(buffer, piece);
    }

    // Day ordinal.
    if (style != 4 && style != 8) append_ordinal(buffer, date.day, false);

    // Month.
    const bool full_month =
        style == 4 || style == 6 || style == 7 || style == 8 || style == 10 || style == 11;
    if (date.month >= 1 && date.month <= 12) {
        append_text(buffer, full_month ? MONTH_NAMES[date.month - 1] : MONTH_ABBREVIATIONS[date.month - 1]);
    } else {
        append_text(buffer, full_month ? "------ " : "--- ");
    }

    // The ordinal after the month, with its comma.
    if (style == 8) append_ordinal(buffer, date.day, true);

    // Year.
    if (style != 5 && style != 9 && style != 10 && style != 11) {
        if (date.year == 0) {
            append_text(buffer, "----");
        } else {
            const size_t used = std::strlen(buffer);
            std::snprintf(buffer + used, size - used, "%d", date.year);
        }
    }

    // One trailing blank goes.
    const size_t length = std::strlen(buffer);
    if (length > 0 && buffer[length - 1] == ' ') buffer[length - 1] = '\0';

    // Time.
    if (style == 9 || style == 10 || style == 11) {
        const char* lead = style == 9 ? " " : " at ";
        const size_t used = std::strlen(buffer);
        if (set) {
            std::snprintf(buffer + used, size - used, "%s%02d:%02d", lead, date.hour, date.minute);
        } else {
            std::snprintf(buffer + used, size - used, "%s--:--", lead);
        }
    }
    return buffer;
}

const char* get_date_string(const CALENDAR_DATE& date, int32_t style, TEXT_BUFFER_RING& ring) {
    return format_date(ring, date, style);
}

const ZIRK_STRING& get_weekday_abbreviation(const CALENDAR_DATE& date) {
    static ZIRK_STRING abbreviation;
    const int32_t weekday = date.get_day_of_week();
    abbreviation.assign(weekday >= 1 ? WEEKDAY_ABBREVIATIONS[weekday - 1] : "");
    return abbreviation;
}
