// Tests of the texts of times of day, dates and counts of years and days.
#include <gtest/gtest.h>

#include <regex>

#include "mytools/date_texts.h"

namespace {

// Compares the texts made from clock times, dates and counts with fixed expected strings. The text
// functions hand back references to shared rotating results, so a kept reference changes once
// enough later calls have been made. Impossible dates and out-of-range minutes are fed in as well,
// to fix what the caller sees then.
TEST(DateTexts, TimeOfDay) {
    const struct {
        int16_t hhmm;
        const char* text;
    } cases[] = {{0, "12:00 am"},    {5, "12:05 am"},    {1200, "12:00 pm"}, {1930, "7:30 pm"},
                 {2375, "11:59 pm"}, {1299, "12:59 pm"}, {1159, "11:59 am"}, {105, "1:05 am"}};
    // Minutes past 59 are held at 59: 2375 reads as 11:59 pm and 1299 as 12:59 pm.
    for (const auto& c : cases) EXPECT_STREQ(get_time_of_day_string(c.hhmm).c_str(), c.text);

    // Three rotating results.
    const ZIRK_STRING& first = get_time_of_day_string(100);
    // These two calls use the other two results, so first still reads 1:00 am. The call with 400
    // comes round to its slot and changes the text under the reference.
    get_time_of_day_string(200);
    get_time_of_day_string(300);
    EXPECT_STREQ(first.c_str(), "1:00 am");
    get_time_of_day_string(400);
    EXPECT_STREQ(first.c_str(), "4:00 am");
}

TEST(DateTexts, DatesAndUnsetDates) {
    CALENDAR_DATE date;
    date.set_date_time(3, 2010, 22, 14, 5, 0);
    EXPECT_STREQ(date_to_string(date, 8).c_str(), "Monday, March 22nd, 2010");
    EXPECT_STREQ(format_date_string(date, 2).c_str(), "03/22/2010");

    CALENDAR_DATE no_day = date;
    no_day.day = 0;
    for (int32_t style : {0, 2, 4, 12}) EXPECT_STREQ(date_to_string(no_day, style).c_str(), "");
    EXPECT_STREQ(format_date_string(no_day, 0).c_str(), "---- Mar 2010");

    EXPECT_STREQ(make_date_string(2, 29, 2011).c_str(), "");
    EXPECT_STREQ(make_date_string(2, 29, 2012).c_str(), "02/29/2012");
    EXPECT_STREQ(make_date_string(13, 1, 2012).c_str(), "");
    EXPECT_STREQ(make_date_string(1, 0, 2012).c_str(), "");
    EXPECT_STREQ(make_date_string(1, 1, -5).c_str(), "");

    // The current time is not known in advance, so only the shape of the text is matched.
    EXPECT_TRUE(std::regex_match(get_current_date_string(14).c_str(),
                                 std::regex("\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}")));
}

TEST(DateTexts, YearsAndDays) {
    const struct {
        int16_t count;
        const char* years;
        const char* lower_years;
        const char* days;
    } cases[] = {{0, "None", "0 years", "None"},
                 {1, "1 Year", "1 year", "1 Day"},
                 {2, "2 Years", "2 years", "2 Days"},
                 {-1, "-1 Years", "-1 years", "-1 Days"}};
    // Only exactly 1 is singular, so -1 takes the plural. Zero reads None, except in lower-case
    // years, where it is 0 years.
    for (const auto& c : cases) {
        EXPECT_STREQ(get_years_string(c.count, false).c_str(), c.years);
        EXPECT_STREQ(get_years_string(c.count, true).c_str(), c.lower_years);
        EXPECT_STREQ(get_days_string(c.count).c_str(), c.days);
    }
}

}  // namespace
