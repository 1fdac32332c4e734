// Tests of the number texts: formats, rates, ordinals, digit groups and the rings' lifetimes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "mytools/number_texts.h"

namespace {

// Holding the formatter as a function pointer lets one table mix all formats of this signature.
struct DOUBLE_CASE {
    const char* (*format)(double);
    double value;
    const char* expected;
};

// The rate formats drop the zero before the point for values from 0 up to 1, while a negative
// value keeps it. The decision must follow rounding: 0.99996 prints as 1.000, and cutting its
// first digit would leave .000. In format_double_1, 0.25 is an exact tie and goes to the even
// digit, giving 0.2, whereas 0.45 is stored slightly above the tie and gives .5.
TEST(NumberTexts, FixedAndRateFormats) {
    const DOUBLE_CASE cases[] = {
        {format_double_0, 3.7, "4"},       {format_double_1, 0.25, "0.2"}, {format_double_3, -0.1, "-0.100"},
        {format_rate_3, 0.3, ".300"},      {format_rate_3, 1.25, "1.250"}, {format_rate_3, -0.1, "-0.100"},
        {format_rate_3, 0.99996, "1.000"},  // below 1 but printed as 1
        {format_rate_3, 0.0, ".000"},      {format_rate_1, 0.45, ".5"},    {format_rate_2, 0.5, ".50"},
        {format_rate_4, 0.25, ".2500"},
    };
    for (const DOUBLE_CASE& c : cases) EXPECT_STREQ(c.format(c.value), c.expected) << c.value;
}

// Values at the edge of a type show a wrong width or sign at once: 65535 read as a signed 16-bit
// number would print as -1.
TEST(NumberTexts, IntegerFormats) {
    EXPECT_STREQ(format_short(-32768), "-32768");
    EXPECT_STREQ(format_char(-5), "-5");
    EXPECT_STREQ(format_ushort(65535), "65535");
    EXPECT_STREQ(format_byte(255), "255");
    EXPECT_STREQ(format_long(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_STREQ(format_ulong(4294967295u), "4294967295");
}

TEST(NumberTexts, Ordinals) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},    {4, "4th"},   {11, "11th"},
                 {12, "12th"}, {13, "13th"}, {21, "21st"},  {22, "22nd"}, {111, "111st"},
                 {0, "0th"},   {-1, "-1th"}, {103, "103rd"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(format_ordinal(c.value), c.text);
        EXPECT_STREQ(get_ordinal_string(c.value).c_str(), c.text);
    }
    // A draft's overall pick reads its last two digits: 111th, not 111st.
    const struct {
        int32_t value;
        const char* text;
    } english[] = {{1, "1st"}, {12, "12th"}, {23, "23rd"}, {111, "111th"}, {112, "112th"}, {121, "121st"}};
    // 112 ends in 12 and takes "th", while 121 ends in 21 and takes "st".
    for (const auto& c : english) EXPECT_EQ(english_ordinal(c.value), c.text);
}

// The sign must not count as a digit, or -100000 would get a comma right after the minus. The
// smallest int32_t has no positive counterpart in its type, so simply negating it would overflow.
// For double_to_string the leading zero depends on the precision too: 0.5 gives .5 at one digit
// but 0.50 at two.
TEST(NumberTexts, ThousandsAndDoubleTexts) {
    const struct {
        int32_t value;
        const char* text;
    } groups[] = {{0, "0"},
                  {999, "999"},
                  {1000, "1,000"},
                  {-1234, "-1,234"},
                  {1234567, "1,234,567"},
                  {-100000, "-100,000"},
                  {std::numeric_limits<int32_t>::min(), "-2,147,483,648"}};
    for (const auto& c : groups) EXPECT_STREQ(format_thousands(c.value).c_str(), c.text);

    const struct {
        double value;
        int32_t precision;
        const char* text;
    } doubles[] = {{0.5, 1, ".5"},    {0.5, 2, "0.50"},     {12.5, 1, "12.5"},
                   {0.25, 3, ".250"}, {-0.25, 3, "-0.250"}, {0.0, 0, "0"}};
    for (const auto& c : doubles) {
        EXPECT_STREQ(double_to_string(c.value, c.precision).c_str(), c.text)
            << c.value << " at " << c.precision;
    }
}

// The formatters return pointers into shared buffers that are reused in turn, so a caller may hold
// a result for a limited number of further calls and must copy it to keep it longer.
TEST(NumberTexts, RingKeepsTheLastTwentyResults) {
    format_number_buffers_init();
    const char* first = format_long(1000);
    std::string copies[NUMBER_TEXT_RING_ENTRIES];
    copies[0] = first;
    const char* results[NUMBER_TEXT_RING_ENTRIES] = {first};
    for (int i = 1; i < NUMBER_TEXT_RING_ENTRIES; ++i) {
        results[i] = format_long(1000 + i);
        copies[i] = results[i];
    }
    // Compares the text behind each old pointer with the copy taken when it was made, which shows
    // that no buffer was reused within one round.
    for (int i = 0; i < NUMBER_TEXT_RING_ENTRIES; ++i) EXPECT_EQ(copies[i], results[i]);
    format_short(7);  // the 21st result takes the first one's buffer
    EXPECT_STREQ(first, "7");

    // int_to_string returns a reference into a shorter ring of ten. The reference itself stays
    // valid, but the eleventh call replaces the text behind it.
    const ZIRK_STRING& one = int_to_string(1);
    for (int i = 2; i <= 10; ++i) int_to_string(i);
    EXPECT_STREQ(one.c_str(), "1");  // still valid after 9 further calls
    int_to_string(11);
    EXPECT_STREQ(one.c_str(), "11");

    // The fill leaves no terminating zero, so the area must not be read as a string until the init
    // call below has emptied it.
    char* scratch = number_scratch_text();
    std::memset(scratch, 'x', NUMBER_SCRATCH_TEXT_SIZE);  // the whole area is usable
    format_number_buffers_init();
    EXPECT_STREQ(scratch, "");
}

// The average is 27 times the runs divided by the total outs: 5 runs in 3.1 innings are 135 / 10 =
// 13.50, and 100 runs in 200.1 innings are 2700 / 601 = 4.49. Without outs the division is
// impossible, so runs give INF and no runs give 0.00.
TEST(LiveGameFigures, StatisticsFiguresAreExactAndShowTheInfiniteEarnedRunAverage) {
    struct ERA_CASE {
        int32_t earned_runs, innings, outs;
        const char* text;
    };
    // Every out is a true third: one run in a third of an inning is 27.00, four are 108.00.
    const ERA_CASE eras[] = {{1, 0, 1, "27.00"}, {4, 0, 1, "108.00"}, {3, 6, 0, "4.50"},  {2, 8, 2, "2.08"},
                             {1, 0, 0, "INF"},   {0, 0, 0, "0.00"},   {0, 9, 0, "0.00"}, {5, 3, 1, "13.50"},
                             {1, 1, 2, "5.40"},  {7, 0, 2, "94.50"},  {100, 200, 1, "4.49"}};
    for (const ERA_CASE& c : eras) {
        EXPECT_EQ(era_text(c.earned_runs, c.innings, c.outs), c.text) << c.earned_runs << " in " << c.innings << "."
                                                                     << c.outs;
    }
    EXPECT_TRUE(std::isinf(era_value(2, 0, 0)));
    EXPECT_DOUBLE_EQ(era_value(4, 0, 1), 108.0);
    EXPECT_DOUBLE_EQ(era_value(0, 0, 0), 0.0);

    EXPECT_EQ(innings_text(45, 2), "45.2");
    EXPECT_EQ(innings_text(0, 0), "0.0");
    // 6 innings and 4 outs are 22 outs, which is 7 innings and 1 out.
    EXPECT_EQ(innings_text(6, 4), "7.1");  // outs above 2 carried

    // The leading zero goes only before the point: 1.000 and 12.500 keep every digit.
    const std::pair<double, const char*> averages[] = {{0.3, ".300"}, {1.0, "1.000"}, {0.0, ".000"},
                                                       {12.5, "12.500"}, {0.9995, "1.000"}, {-0.25, "-.250"}};
    // A negative average loses its zero as well, -.250, where format_rate_3 keeps it.
    for (const auto& [value, text] : averages) EXPECT_EQ(average_text(value), text) << value;
}

}  // namespace
