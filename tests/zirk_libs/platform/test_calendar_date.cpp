// Tests of CALENDAR_DATE: day arithmetic across boundaries, setters, comparisons, stored form and date texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "memory_device.h"
#include "zirk/calendar_date.h"

using test_support::hex;
using test_support::MEMORY_DEVICE;

namespace {

// Dates are built from plain numbers, put through one operation of CALENDAR_DATE, and compared as
// text made from their raw fields. The tables cover month, year and century ends, unset dates,
// where a part is 0, and input out of range. Later tests send dates through a memory device and
// through the text styles, whose results live in a ring of reused buffers. Each test builds its
// own dates, devices and rings, so the tests do not depend on their order.
CALENDAR_DATE make_date(int day, int month, int year, int hour = 0, int minute = 0, int second = 0) {
    CALENDAR_DATE date;
    // The setter takes month, year, day, while this helper takes day, month, year. Bad input is
    // corrected here rather than refused: make_date(31, 4, 2010) yields 1 April 2010.
    date.set_date_time(month, year, day, hour, minute, second);
    return date;
}

// The fields are printed as stored, without format_date, so an unset part shows as 0 and a failed
// comparison names the wrong field.
std::string fields(const CALENDAR_DATE& date) {
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%d:%d", date.day, date.month, date.year, date.hour,
                  date.minute, date.second);
    return text;
}


}  // namespace

// Century years are leap only when 400 divides them: 1900 and 2100 give 28 days, 2000 and 2400
// give 29. Year 0 counts as a common year. A month outside 1 to 12 or a negative year gives 31,
// even for February, so the result is never 0 here.
TEST(CalendarDate, DaysInMonthFollowsTheLeapRule) {
    struct CASE {
        int year, month, days;
    } cases[] = {
        {2010, 1, 31}, {2010, 2, 28},  {2012, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
        {2100, 2, 28}, {2400, 2, 29},  {0, 2, 28},    {2010, 4, 30}, {2010, 12, 31},
        {2010, 0, 31}, {2010, 13, 31}, {-4, 2, 31},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(get_days_in_month(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

// Moving forward and back across month, year and century ends; the difference
// between the two dates must be n both ways, and going back returns the start.
TEST(CalendarDate, AddAndSubtractDaysAcrossBoundaries) {
    struct CASE {
        int day, month, year, n, to_day, to_month, to_year;
    } cases[] = {
        {31, 12, 2010, 1, 1, 1, 2011},    {28, 2, 2012, 1, 29, 2, 2012},
        {28, 2, 2012, 2, 1, 3, 2012},     {28, 2, 1900, 1, 1, 3, 1900},
        {28, 2, 2000, 1, 29, 2, 2000},    {28, 2, 2100, 1, 1, 3, 2100},
        {31, 12, 1999, 1, 1, 1, 2000},    {31, 1, 2010, 30, 2, 3, 2010},
        {30, 4, 2010, 1, 1, 5, 2010},     {1, 1, 2012, 366, 1, 1, 2013},
        {1, 1, 2010, 365, 1, 1, 2011},    {15, 6, 1980, 10957, 15, 6, 2010},
        {31, 12, 1999, 3713, 1, 3, 2010}, {31, 12, 1899, 40000, 7, 7, 2009},
        {3, 6, 2097, 1000, 28, 2, 2100},
    };
    for (const CASE& c : cases) {
        // Both ends carry the time 10:30, so the comparison also shows that moving by days leaves
        // the time alone. Equal times also make the difference exactly n one way and -n the other;
        // with unequal times rounding down would break that symmetry.
        const CALENDAR_DATE start = make_date(c.day, c.month, c.year, 10, 30, 0);
        CALENDAR_DATE moved = start;
        // As a worked case, 31 December 1999 plus 3713 days: 1 day reaches 1 January 2000, 3653
        // days cover 2000 to 2009 with their three leap days, and 59 more reach 1 March 2010.
        moved.add_days(c.n);
        EXPECT_EQ(fields(moved), fields(make_date(c.to_day, c.to_month, c.to_year, 10, 30, 0)))
            << fields(start) << " + " << c.n;
        EXPECT_EQ(CALENDAR_DATE::get_days_difference(moved, start), c.n) << fields(start);
        EXPECT_EQ(CALENDAR_DATE::get_days_difference(start, moved), -c.n) << fields(start);
        moved.subtract_days(c.n);
        EXPECT_EQ(fields(moved), fields(start)) << fields(start) << " back by " << c.n;
    }
}

// Day by day over two centuries: the weekday advances by one, the day of the
// year restarts on 1 January, the years 1900 and 2100 have 365 days and 2000
// has 366, and one big step lands where the single steps did.
TEST(CalendarDate, DayByDayWalkStaysConsistent) {
    CALENDAR_DATE walker = make_date(1, 1, 1899);
    const CALENDAR_DATE start = walker;
    int steps = 0;
    // The count starts at 1 because the walk begins on 1 January, which is itself the first day of
    // its year.
    int days_in_year = 1;
    // The loop ends on 1 January 2102, after 203 years: 203 * 365 days plus 49 leap days make
    // 74144 steps.
    while (walker.year < 2102) {
        const CALENDAR_DATE before = walker;
        walker.add_days(1);
        ++steps;
        ASSERT_TRUE(walker.is_set());
        // Weekdays run from 1 to 7, so 7 % 7 + 1 wraps round to 1 and 6 % 7 + 1 gives 7.
        ASSERT_EQ(walker.get_day_of_week(), before.get_day_of_week() % 7 + 1) << fields(walker);
        // When the year changes, before is the last day of the old year. Its day number must match
        // both the days counted on the way and the length worked out from the leap rule.
        if (walker.year != before.year) {
            ASSERT_EQ(walker.get_day_of_year(), 1);
            ASSERT_EQ(before.get_day_of_year(), days_in_year);
            // The rule is written out here so that the test does not lean on the code it checks.
            // Naming 2000 is enough, as it is the only year of the walk that 400 divides.
            const int expected =
                (before.year == 2000 || (before.year % 4 == 0 && before.year % 100 != 0)) ? 366 : 365;
            ASSERT_EQ(days_in_year, expected) << before.year;
            days_in_year = 1;
        } else {
            ASSERT_EQ(walker.get_day_of_year(), before.get_day_of_year() + 1);
            ++days_in_year;
        }
    }
    CALENDAR_DATE jumped = start;
    jumped.add_days(steps);
    EXPECT_TRUE(jumped.is_same_day(walker));
    EXPECT_EQ(CALENDAR_DATE::get_days_difference(walker, start), steps);
    jumped.subtract_days(steps);
    EXPECT_TRUE(jumped.is_same_day(start));
}

// Days move only for a set date and a positive count. A negative count is ignored, not turned
// round: add_days(-3) leaves 10 May as it is, so going back takes subtract_days.
TEST(CalendarDate, ArithmeticLeavesUnsetDatesAndZeroSteps) {
    CALENDAR_DATE unset;
    unset.add_days(5);
    unset.subtract_days(5);
    EXPECT_EQ(fields(unset), "0/0/0 0:0:0");

    CALENDAR_DATE date = make_date(10, 5, 2010);
    date.add_days(0);
    date.add_days(-3);
    date.subtract_days(0);
    EXPECT_EQ(fields(date), "10/5/2010 0:0:0");

    // The walk stops at the ends of what the stored year can hold.
    CALENDAR_DATE last = make_date(30, 12, 32767);
    last.add_days(5);
    EXPECT_EQ(fields(last), "31/12/32767 0:0:0");
    CALENDAR_DATE first = make_date(2, 1, 1);
    // Only one of the five days can be taken before 1 January of year 1; the rest are dropped
    // without an error, as at the upper end.
    first.subtract_days(5);
    EXPECT_EQ(fields(first), "1/1/1 0:0:0");
}

// The difference counts whole days of 24 hours and rounds down, not towards zero: 26 hours before
// gives -2, one second before gives -1, and 22 hours after gives 0 although the calendar day
// differs. An unset date on either side gives 0, so 0 alone does not prove that the dates are
// close.
TEST(CalendarDate, DaysDifferenceTakesTheFloorWithTheTimeOfDay) {
    const CALENDAR_DATE b = make_date(10, 3, 2010, 12, 0, 0);
    struct CASE {
        CALENDAR_DATE a;
        int expected;
    } cases[] = {
        {make_date(9, 3, 2010, 10, 0, 0), -2},  // one day and two hours before
        {make_date(11, 3, 2010, 10, 0, 0), 0},  // 22 hours after
        {make_date(11, 3, 2010, 12, 0, 0), 1},
        {make_date(10, 3, 2010, 12, 0, 0), 0},
        {make_date(10, 3, 2010, 11, 59, 59), -1},
        {make_date(1, 1, 2011, 12, 0, 0), 297},
        {CALENDAR_DATE(), 0},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(CALENDAR_DATE::get_days_difference(c.a, b), c.expected) << fields(c.a);
    }
    EXPECT_EQ(CALENDAR_DATE::get_days_difference(b, CALENDAR_DATE()), 0);
}

// A year counts once its anniversary is reached: from 15 June 1980, 14 June 2010 gives 29 and 15
// June gives 30. For 29 February the year is complete on 1 March of a common year, not on 28
// February. Dates in the wrong order, or an unset first date, give 0 and not a negative number.
TEST(CalendarDate, YearsBetweenCountsWholeYears) {
    struct CASE {
        CALENDAR_DATE earlier, later;
        int years;
    } cases[] = {
        {make_date(15, 6, 1980), make_date(14, 6, 2010), 29},
        {make_date(15, 6, 1980), make_date(15, 6, 2010), 30},
        {make_date(15, 6, 1980), make_date(1, 5, 2010), 29},
        {make_date(15, 6, 1980), make_date(1, 7, 2010), 30},
        {make_date(29, 2, 2000), make_date(28, 2, 2001), 0},
        {make_date(29, 2, 2000), make_date(1, 3, 2001), 1},
        {make_date(15, 6, 2010), make_date(15, 6, 1980), 0},
        {CALENDAR_DATE(), make_date(15, 6, 2010), 0},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(CALENDAR_DATE::get_years_between(c.earlier, c.later), c.years)
            << fields(c.earlier) << " to " << fields(c.later);
    }
}

TEST(CalendarDate, SettersClampInvalidInput) {
    CALENDAR_DATE date;
    // The arguments are month, year, day. An impossible day becomes 0 here, which leaves the date
    // unset, whereas set_date_time turns it into 1.
    date.set_date(2, 2010, 29);
    EXPECT_EQ(fields(date), "0/2/2010 0:0:0");
    // Each part is corrected by itself: month 13 and year -5 become 0, while day 10 stays.
    date.set_date(13, -5, 10);
    EXPECT_EQ(fields(date), "10/0/0 0:0:0");
    date.set_date(2, 2000, 29);
    EXPECT_EQ(fields(date), "29/2/2000 0:0:0");
    // The year 40000 is beyond 32767, the largest the date holds, and becomes 0 instead of
    // wrapping round.
    date.set_date(7, 40000, 4);
    EXPECT_EQ(fields(date), "4/7/0 0:0:0");

    date = make_date(29, 2, 2012, 8, 9, 10);
    date.set_date(3, 2012, 5);  // time unchanged
    EXPECT_EQ(fields(date), "5/3/2012 8:9:10");

    // Hour 24, minute 60 and second -1 are each just outside their range and become 0, apart from
    // the day, which becomes 1.
    EXPECT_EQ(fields(make_date(31, 4, 2010, 24, 60, -1)), "1/4/2010 0:0:0");
    EXPECT_EQ(fields(make_date(0, 2, 2100, 23, 59, 59)), "1/2/2100 23:59:59");
    EXPECT_EQ(fields(make_date(29, 2, 2100)), "1/2/2100 0:0:0");

    // set_year: 29 February into a common year leaves an unset day.
    date = make_date(29, 2, 2012);
    date.set_year(2011);
    EXPECT_EQ(fields(date), "0/2/2011 0:0:0");
    EXPECT_FALSE(date.is_set());
    date = make_date(28, 2, 2012);
    date.set_year(-1);
    EXPECT_EQ(fields(date), "28/2/0 0:0:0");

    // set_month_year: a day outside the new month becomes 1.
    date = make_date(31, 1, 2010);
    date.set_month_year(2, 2010);
    EXPECT_EQ(fields(date), "1/2/2010 0:0:0");
    date = make_date(15, 1, 2010);
    // Month 0 is stored as an unset month, and the day 15 survives it.
    date.set_month_year(0, 2011);
    EXPECT_EQ(fields(date), "15/0/2011 0:0:0");
    CALENDAR_DATE unset;
    // The day 0 of an unset date also lies outside the new month, so it becomes 1.
    unset.set_month_year(6, 2010);
    EXPECT_EQ(fields(unset), "1/6/2010 0:0:0");

    CALENDAR_DATE now;
    // The clock's value changes from run to run, so only being set can be checked.
    now.set_to_now();
    EXPECT_TRUE(now.is_set());
}

// Weekdays count from Sunday as 1 to Saturday as 7, and an unset date gives 0 for both numbers.
// Day 60 is 1 March in a common year but 29 February in a leap year; 22 March 2010 is 31 + 28 + 22
// = 81.
TEST(CalendarDate, WeekdayAndDayOfYear) {
    struct CASE {
        CALENDAR_DATE date;
        int weekday, day_of_year;
    } cases[] = {
        {make_date(1, 1, 2010), 6, 1},  {make_date(22, 3, 2010), 2, 81},   {make_date(1, 1, 1900), 2, 1},
        {make_date(1, 3, 1900), 5, 60}, {make_date(29, 2, 2000), 3, 60},   {make_date(31, 12, 2000), 1, 366},
        {make_date(1, 3, 2100), 2, 60}, {make_date(31, 12, 2100), 6, 365}, {CALENDAR_DATE(), 0, 0},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(c.date.get_day_of_week(), c.weekday) << fields(c.date);
        EXPECT_EQ(c.date.get_day_of_year(), c.day_of_year) << fields(c.date);
    }
    EXPECT_EQ(make_date(1, 1, 2010, 14, 5, 9).get_seconds_of_day(), 14 * 3600 + 5 * 60 + 9);

    EXPECT_STREQ(get_weekday_abbreviation(make_date(1, 1, 2010)).c_str(), "Fri");
    EXPECT_STREQ(get_weekday_abbreviation(make_date(3, 1, 2010)).c_str(), "Sun");
    EXPECT_STREQ(get_weekday_abbreviation(make_date(9, 1, 2010)).c_str(), "Sat");
    EXPECT_STREQ(get_weekday_abbreviation(CALENDAR_DATE()).c_str(), "");
}

// The columns are seen from base: later means that base is later than the other date. The same-day
// checks ignore the time, so is_same_day_or_later holds even against 12:00:01 of the same day,
// when base is in fact the earlier. It is therefore not the opposite of is_earlier_than.
TEST(CalendarDate, ComparisonsOrderYearMonthDayThenTime) {
    const CALENDAR_DATE base = make_date(15, 6, 2010, 12, 0, 0);
    struct CASE {
        CALENDAR_DATE other;
        bool later, earlier, same_day;
    } cases[] = {
        {make_date(15, 6, 2010, 12, 0, 0), false, false, true},
        {make_date(15, 6, 2010, 12, 0, 1), false, true, true},
        {make_date(15, 6, 2010, 11, 59, 59), true, false, true},
        {make_date(16, 6, 2010, 0, 0, 0), false, true, false},
        {make_date(31, 5, 2010, 23, 0, 0), true, false, false},
        {make_date(1, 1, 2011), false, true, false},
        {make_date(31, 12, 2009, 23, 59, 59), true, false, false},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(base.is_later_than(c.other), c.later) << fields(c.other);
        EXPECT_EQ(base.is_earlier_than(c.other), c.earlier) << fields(c.other);
        EXPECT_EQ(base.is_same_day(c.other), c.same_day) << fields(c.other);
        EXPECT_EQ(base.is_same_day_or_later(c.other), c.later || c.same_day) << fields(c.other);
    }
}

TEST(CalendarDate, StoredFormIsSevenLittleEndianBytes) {
    MEMORY_DEVICE device;
    CALENDAR_DATE date = make_date(22, 3, 2010, 14, 5, 9);
    ASSERT_TRUE(date.put_to_data_device(device));
    // The order is day, month, year, hour, minute, second. The year takes two bytes, low byte
    // first: 2010 is 0x07DA, stored as DA 07.
    const std::vector<uint8_t> expected = {22, 3, 0xDA, 0x07, 14, 5, 9};
    EXPECT_EQ(device.bytes, expected);

    // Writing has moved the position to the end, so it must go back to 0 before the same device is
    // read.
    device.position = 0;
    CALENDAR_DATE back;
    ASSERT_TRUE(back.get_from_data_device(device));
    EXPECT_EQ(fields(back), "22/3/2010 14:5:9");

    // A stored unset date comes back with day 1 and still unset.
    MEMORY_DEVICE unset_device;
    ASSERT_TRUE(CALENDAR_DATE().put_to_data_device(unset_device));
    EXPECT_EQ(unset_device.bytes, std::vector<uint8_t>(7, 0));
    unset_device.position = 0;
    // It starts from a full date, so a field that reading failed to overwrite would show up.
    CALENDAR_DATE unset_back = date;
    ASSERT_TRUE(unset_back.get_from_data_device(unset_device));
    EXPECT_EQ(fields(unset_back), "1/0/0 0:0:0");
    EXPECT_FALSE(unset_back.is_set());
    // Written again it keeps day 1, which reads back the same: one round trip settles it.
    MEMORY_DEVICE rewritten;
    ASSERT_TRUE(unset_back.put_to_data_device(rewritten));
    EXPECT_EQ(rewritten.bytes, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0}));
    rewritten.position = 0;
    CALENDAR_DATE again;
    ASSERT_TRUE(again.get_from_data_device(rewritten));
    EXPECT_EQ(fields(again), "1/0/0 0:0:0");
    // ... with its time of day, if it had one; it prints as an unset day of the first.
    MEMORY_DEVICE timed;
    timed.bytes = {0, 0, 0, 0, 5, 6, 7};
    CALENDAR_DATE timed_back;
    ASSERT_TRUE(timed_back.get_from_data_device(timed));
    EXPECT_FALSE(timed_back.is_set());
    EXPECT_EQ(fields(timed_back), "1/0/0 5:6:7");
    TEXT_BUFFER_RING ring;
    EXPECT_STREQ(format_date(ring, timed_back, 0), "1st --- ----");

    // Out-of-range bytes are clamped on the way in.
    MEMORY_DEVICE bad;
    // 31 April is impossible and becomes day 1, and hour 30, minute 70 and second 200 each become
    // 0. Reading still succeeds, so a true result does not mean that the bytes were valid.
    bad.bytes = {31, 4, 0xDA, 0x07, 30, 70, 200};
    CALENDAR_DATE clamped;
    ASSERT_TRUE(clamped.get_from_data_device(bad));
    EXPECT_EQ(fields(clamped), "1/4/2010 0:0:0");
}

// Every length from 0 to 6 is tried, so the data ends once before each of the seven bytes. A
// failed read must leave the target as it was, which means that no field may be assigned until all
// bytes have arrived.
TEST(CalendarDate, StoredFormFailsOnShortDataOrFullDevice) {
    const CALENDAR_DATE date = make_date(22, 3, 2010, 14, 5, 9);
    for (size_t length = 0; length < 7; ++length) {
        MEMORY_DEVICE device;
        ASSERT_TRUE(make_date(22, 3, 2010, 14, 5, 9).put_to_data_device(device));
        device.bytes.resize(length);
        device.position = 0;
        CALENDAR_DATE back = make_date(1, 1, 1999);
        EXPECT_FALSE(back.get_from_data_device(device)) << length;
        EXPECT_EQ(fields(back), "1/1/1999 0:0:0") << length;

        MEMORY_DEVICE full;
        full.write_limit = length;
        CALENDAR_DATE copy = date;
        EXPECT_FALSE(copy.put_to_data_device(full)) << length;
    }
}

TEST(CalendarDate, EveryTextStyle) {
    TEXT_BUFFER_RING ring;
    // On 1 January the day-first and month-first styles give the same text, so this date cannot
    // tell styles 1 and 2 apart; 22 March further down does.
    const CALENDAR_DATE date = make_date(1, 1, 2010, 14, 5, 0);
    const char* expected[16] = {
        "1st Jan 2010",
        "01/01/2010",
        "01/01/2010",
        "1st Jan 2010",
        "January 2010",
        "1st Jan",
        "1st January 2010",
        "Friday 1st January 2010",
        "Friday, January 1st, 2010",
        "Fri 1st Jan 14:05",
        "on Friday 1st January at 14:05",
        "Friday 1st January at 14:05",
        "2010-01-01 14:05:00",
        "2010/01/01",
        "2010/01/01 14:05:00",
        "20100101",
    };
    for (int style = 0; style < 16; ++style) {
        EXPECT_STREQ(format_date(ring, date, style), expected[style]) << style;
    }
    // A style number outside 0 to 15, above or below, falls back to style 0.
    EXPECT_STREQ(format_date(ring, date, 99), "1st Jan 2010");
    EXPECT_STREQ(format_date(ring, date, -1), "1st Jan 2010");

    const CALENDAR_DATE other = make_date(22, 3, 2010, 9, 7, 3);
    struct CASE {
        int style;
        const char* text;
    } other_cases[] = {
        {1, "22/03/2010"},         {2, "03/22/2010"},           {8, "Monday, March 22nd, 2010"},
        {9, "Mon 22nd Mar 09:07"}, {12, "2010-03-22 09:07:03"}, {14, "2010/03/22 09:07:03"},
        {15, "20100322"},
    };
    for (const CASE& c : other_cases) {
        EXPECT_STREQ(get_date_string(other, c.style, ring), c.text) << c.style;
    }
}

// The days 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 23 follow
// their last digit. An unset date has no single text: some styles show dashes in their own layout,
// style 12 shows zeros, and styles 1, 2, 13, 14 and 15 give an empty string.
TEST(CalendarDate, OrdinalsAndUnsetTexts) {
    TEXT_BUFFER_RING ring;
    struct CASE {
        int day;
        const char* text;
    } ordinals[] = {
        {1, "1st Dec 2011"},   {2, "2nd Dec 2011"},   {3, "3rd Dec 2011"},   {4, "4th Dec 2011"},
        {11, "11th Dec 2011"}, {12, "12th Dec 2011"}, {13, "13th Dec 2011"}, {21, "21st Dec 2011"},
        {22, "22nd Dec 2011"}, {23, "23rd Dec 2011"}, {30, "30th Dec 2011"}, {31, "31st Dec 2011"},
    };
    for (const CASE& c : ordinals) {
        EXPECT_STREQ(format_date(ring, make_date(c.day, 12, 2011), 0), c.text);
    }

    const CALENDAR_DATE unset;
    struct STYLE_CASE {
        int style;
        const char* text;
    } unset_cases[] = {
        {0, "---- --- ----"},
        {1, ""},
        {2, ""},
        {4, "------ ----"},
        {5, "---- ---"},
        {7, "---- ------ ----"},
        {8, "------ ----, ----"},
        {9, "---- --- --:--"},
        {10, "---- ------ at --:--"},
        {12, "0000-00-00 00:00:00"},
        {13, ""},
        {14, ""},
        {15, ""},
    };
    for (const STYLE_CASE& c : unset_cases) {
        EXPECT_STREQ(format_date(ring, unset, c.style), c.text) << c.style;
    }
    // Only the unset part is dashed when the date is partly set.
    CALENDAR_DATE no_day = make_date(29, 2, 2012);
    // 29 February does not exist in 2011, so set_year clears the day and keeps the month and year.
    no_day.set_year(2011);
    EXPECT_STREQ(format_date(ring, no_day, 6), "---- February 2011");
}

TEST(CalendarDate, RingKeepsTheLast32Texts) {
    TEXT_BUFFER_RING ring;
    const char* first = format_date(ring, make_date(1, 1, 2010), 13);
    const char* texts[31];
    // With the first text these 31 fill all 32 places, and March has a valid day for each. Nothing
    // has been overwritten yet.
    for (int i = 0; i < 31; ++i) texts[i] = format_date(ring, make_date(i + 1, 3, 2010), 13);
    EXPECT_STREQ(first, "2010/01/01");
    EXPECT_STREQ(texts[0], "2010/03/01");
    const char* overwriting = format_date(ring, make_date(5, 5, 2015), 13);
    // The 33rd text takes the place of the oldest, so the old pointer now shows the new date. A
    // caller may keep a returned pointer only while fewer than 32 further texts are made with the
    // same ring.
    EXPECT_EQ(overwriting, first);
    EXPECT_STREQ(first, "2015/05/05");
    EXPECT_STREQ(texts[30], "2010/03/31");
}
