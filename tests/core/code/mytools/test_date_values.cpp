// Tests of the calendar dates of clock times and of the day and week numbers within a year.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "mytools/date_values.h"

namespace {

// Builds dates for the tests of week numbers, day numbers and the conversion of clock times. The
// arguments here run month, day, year, while set_date takes month, year, day, so the order is
// swapped on the way through. The tests that read the clock use a fixture that sets the process's
// time zone and puts the old one back.
CALENDAR_DATE make_date(int32_t month, int32_t day, int32_t year) {
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

TEST(DateValues, WeekOfYearCountsFromTheFirstSunday) {
    const struct {
        int32_t month, day, year;
        int32_t week;
    } cases[] = {
        // 2012 begins on a Sunday.
        {1, 1, 2012, 1},
        {1, 7, 2012, 1},
        {1, 8, 2012, 2},
        {12, 31, 2012, 53},
        // 2010's first Sunday is 3 January.
        {1, 1, 2010, 0},
        {1, 2, 2010, 0},
        {1, 3, 2010, 1},
        {1, 9, 2010, 1},
        {1, 10, 2010, 2},
        {12, 31, 2010, 52},
    };
    // A week begins on Sunday, and days before the first one are week 0. For 31 December 2010, day
    // 365, the first Sunday is day 3: (365 - 3) / 7 + 1 = 52.
    for (const auto& c : cases) {
        EXPECT_EQ(get_week_of_year(make_date(c.month, c.day, c.year)), c.week)
            << c.month << "/" << c.day << "/" << c.year;
    }
}

TEST(DateValues, WeekOfAnUnsetDateIsZeroInsteadOfAnEndlessSearch) {
    EXPECT_EQ(get_week_of_year(CALENDAR_DATE()), 0);
    CALENDAR_DATE year_zero;
    year_zero.day = 5;
    year_zero.month = 1;
    EXPECT_EQ(get_week_of_year(year_zero), 0);
}

TEST(DateValues, DayOfYearCountsLeapDays) {
    EXPECT_EQ(get_day_of_year(make_date(12, 31, 2012)), 366);
    EXPECT_EQ(get_day_of_year(make_date(12, 31, 2011)), 365);
    EXPECT_EQ(get_day_of_year(make_date(3, 1, 2012)), 61);
    // 1900 is not a leap year, so 1 March is 31 + 28 + 1 = 60, against 61 in 2012.
    EXPECT_EQ(get_day_of_year(make_date(3, 1, 1900)), 60);
    EXPECT_EQ(get_day_of_year(make_date(1, 1, 2011)), 1);
}

// Clock times are read in the local time zone; the test fixes it to UTC.
class ClockDates : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        had_zone_ = zone != nullptr;
        // Copied into a string because setenv may invalidate the pointer getenv returned.
        if (had_zone_) old_zone_ = zone;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (had_zone_) {
            // A zone that was set is restored and one that was absent is removed, since an empty
            // TZ is not the same as none.
            setenv("TZ", old_zone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library takes up the changed TZ only when told to read it again.
        tzset();
    }
    bool had_zone_ = false;
    std::string old_zone_;
};

TEST_F(ClockDates, TimeValuesBecomeLocalDateTimes) {
    CALENDAR_DATE date;
    calendar_date_from_time(1271341845, date);  // 2010-04-15 14:30:45 UTC
    EXPECT_EQ(date.year, 2010);
    EXPECT_EQ(date.month, 4);
    EXPECT_EQ(date.day, 15);
    EXPECT_EQ(date.hour, 14);
    EXPECT_EQ(date.minute, 30);
    EXPECT_EQ(date.second, 45);

    // The same date object is used again, so values left from the first conversion would show.
    calendar_date_from_time(0, date);
    EXPECT_EQ(date.year, 1970);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(date.hour, 0);
}

TEST_F(ClockDates, NowIsASetDate) {
    CALENDAR_DATE date;
    calendar_date_now(date);
    EXPECT_TRUE(date.is_set());
    EXPECT_GE(date.year, 2020);
}

}  // namespace
