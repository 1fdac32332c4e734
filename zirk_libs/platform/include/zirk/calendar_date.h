// CALENDAR_DATE: the date and time value of the engine, its arithmetic, stored form and date texts.
//
// A date is a plain value: day, month and year on the Gregorian calendar plus
// a time of day. It is "set" when day, month and year are all non-zero. The
// setters clamp invalid input instead of failing. The stored form is 7 bytes:
// day, month (bytes), year (16-bit), hour, minute, second (bytes).
//
// Date texts come in numbered styles (0..15) and are written into the next
// buffer of a TEXT_BUFFER_RING, so that up to 32 formatted dates can be used
// in one printf-style call.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class CALENDAR_DATE : public DATA_DEVICE_CLIENT {
public:
    // Every field 0: an unset date.
    CALENDAR_DATE() = default;
    CALENDAR_DATE(const CALENDAR_DATE& other) = default;
    CALENDAR_DATE& operator=(const CALENDAR_DATE& other) = default;
    ~CALENDAR_DATE() override = default;

    // Copies all six fields.
    void assign(const CALENDAR_DATE& other) { *this = other; }

    // --- Setting (clamps instead of failing) ---------------------------------
    // Month outside 1..12 becomes 0; a year outside 0..32767 becomes 0; a day
    // outside the month becomes 0. The time of day is unchanged.
    void set_date(int32_t month, int32_t year, int32_t day);
    // Month and year as set_date; a day outside the month becomes 1; an hour
    // outside 0..23 and a minute or second outside 0..59 become 0.
    void set_date_time(int32_t month, int32_t year, int32_t day, int32_t hour, int32_t minute,
                       int32_t second);
    // Month and year as set_date; a day outside the new month becomes 1.
    void set_month_year(int32_t month, int32_t year);
    // A year outside 0..32767 becomes 0; a day past the month's length in the
    // new year becomes 0 (29 February in a common year becomes unset).
    void set_year(int32_t year);
    // The host's local date and time.
    void set_to_now();

    // --- Arithmetic ----------------------------------------------------------
    // Moves a set date n days forward (n >= 0), rolling over month and year
    // ends; an unset date or n <= 0 is unchanged. The walk stops at 31
    // December 32767, the last day the stored year can hold.
    void add_days(int32_t n);
    // Moves a set date n days back; an unset date or n <= 0 is unchanged. The
    // walk stops at 1 January of year 1 (year 0 would make the date unset).
    void subtract_days(int32_t n);
    // Whole days from b to a, the floor of the exact difference (time of day
    // included); 0 when either date is unset.
    static int32_t get_days_difference(const CALENDAR_DATE& a, const CALENDAR_DATE& b);
    // Full years from earlier to later (ages); 0 when either date is unset or
    // the result would be negative.
    static int32_t get_years_between(const CALENDAR_DATE& earlier, const CALENDAR_DATE& later);

    // --- Queries -------------------------------------------------------------
    // 1 Sunday .. 7 Saturday; 0 for an unset date.
    int32_t get_day_of_week() const;
    // 1 for 1 January; 0 for an unset date.
    int32_t get_day_of_year() const;
    // hour * 3600 + minute * 60 + second.
    int32_t get_seconds_of_day() const { return hour * 3600 + minute * 60 + second; }
    bool is_set() const { return day != 0 && month != 0 && year != 0; }
    // Year, month, day, then seconds of the day; strictly later / earlier.
    bool is_later_than(const CALENDAR_DATE& other) const {
        if (year != other.year) return year > other.year;
        if (month != other.month) return month > other.month;
        if (day != other.day) return day > other.day;
        return get_seconds_of_day() > other.get_seconds_of_day();
    }
    bool is_earlier_than(const CALENDAR_DATE& other) const;
    // Day, month and year equal (time ignored).
    bool is_same_day(const CALENDAR_DATE& other) const;
    bool is_same_day_or_later(const CALENDAR_DATE& other) const;

    // --- Stored form ---------------------------------------------------------
    // Reads the six items, stopping with false at the first failure, and
    // stores them through set_date_time (so a stored unset date reads back
    // with day 1, still unset).
    bool get_from_data_device(DATA_DEVICE& device) override;
    // Writes the six items; true when every write succeeded.
    bool put_to_data_device(DATA_DEVICE& device) override;

    int8_t day = 0;     // 1..31; 0 = unset
    int8_t month = 0;   // 1..12; 0 = unset
    int16_t year = 0;   // the year itself; 0 = unset
    int8_t hour = 0;    // 0..23
    int8_t minute = 0;  // 0..59
    int8_t second = 0;  // 0..59
};

// The month's length; February has 29 days in leap years (divisible by 4,
// except centuries not divisible by 400; year 0 has no leap day). 31 for a
// month outside 1..12 or a negative year.
int32_t get_days_in_month(int32_t year, int32_t month);

// Date text styles (shapes shown for Friday 1 January 2010 at 14:05):
//   0, 3  "1st Jan 2010"            1  "01/01/2010" (day first)
//   2     "01/01/2010" (month first) 4  "January 2010"
//   5     "1st Jan"                 6  "1st January 2010"
//   7     "Friday 1st January 2010" 8  "Friday, January 1st, 2010"
//   9     "Fri 1st Jan 14:05"       10 "on Friday 1st January at 14:05"
//   11    "Friday 1st January at 14:05"
//   12    "2010-01-01 14:05:00"     13 "2010/01/01"
//   14    "2010/01/01 14:05:00"     15 "20100101"
// Any other number is built like style 0.
// The text goes into the ring's next 256-byte buffer, which is returned.
const char* format_date(TEXT_BUFFER_RING& ring, const CALENDAR_DATE& date, int32_t style);
// The same as format_date, with the ring given last.
const char* get_date_string(const CALENDAR_DATE& date, int32_t style, TEXT_BUFFER_RING& ring);
// "Sun" .. "Sat" by the day of the week, "" for an unset date, in one shared
// string that the next call overwrites.
const ZIRK_STRING& get_weekday_abbreviation(const CALENDAR_DATE& date);
