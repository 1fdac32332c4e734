// Tests of the text transforms: accent-blind search, escaping, money amounts, value copies and filter counts.
#include <gtest/gtest.h>

#include <string>

#include "mytools/text_fields.h"
#include "mytools/text_transforms.h"

namespace {

// Checks the text helpers by feeding them fixed inputs, in tables walked by a loop or one by one,
// and comparing the results. There is no fixture; each test builds its own inputs. Empty, null and
// oversized inputs stand beside the ordinary ones.
TEST(TextTransforms, FindTextIgnoreCase) {
    const struct {
        const char* text;
        const char* sought;
        int16_t position;
    } cases[] = {{"Jos\351 N\372\361ez", "jose", 0},
                 {"Jos\351 N\372\361ez", "NUNEZ", 5},
                 {"\306sir", "asir", 0},  // the first letter of the AE fold
                 {"Springfield", "FIELD", 6},
                 {"Springfield", "", 0},
                 {"Springfield", "fields", -1},
                 {nullptr, "a", -1},
                 {"a", nullptr, -1}};
    for (const auto& c : cases) EXPECT_EQ(find_text_ignore_case(c.text, c.sought), c.position);

    // Only the first 511 characters of each text are compared.
    std::string long_text(510, 'x');
    // The y is at index 510, the 511th character, just inside the limit; the extra x in the next
    // check pushes it to index 511, where it is not found.
    EXPECT_EQ(find_text_ignore_case((long_text + "y").c_str(), "Y"), 510);
    EXPECT_EQ(find_text_ignore_case((long_text + "xy").c_str(), "y"), -1);
    // Both texts are cut to the same 511 x, so the longer sought text still matches at 0.
    EXPECT_EQ(find_text_ignore_case((long_text + "x").c_str(), (long_text + "xy").c_str()), 0);
}

TEST(TextTransforms, EscapesUseARingOfThree) {
    // This reference is not a copy: the null and "x" calls below take two more places in the ring,
    // and the first text must outlast them.
    const ZIRK_STRING& escaped = escape_angle_brackets("a<b>c");
    EXPECT_STREQ(escaped.c_str(), "a&#060;b&#062;c");
    EXPECT_STREQ(escape_angle_brackets(nullptr).c_str(), "");
    escape_angle_brackets("x");
    EXPECT_STREQ(escaped.c_str(), "a&#060;b&#062;c");

    const ZIRK_STRING& replaced = replace_quotes_and_commas("\"Big\" Bob, Jr.");
    EXPECT_STREQ(replaced.c_str(), "'Big' Bob  Jr.");
    EXPECT_STREQ(replace_quotes_and_commas(nullptr).c_str(), "");
}

TEST(TextTransforms, ParseMoney) {
    const struct {
        const char* text;
        double divisor;
        // The whole number ignores the decimal point ($12.5 gives 125), is rounded after the
        // division and stops at 2147483647. A divisor of 0 leaves the amount undivided.
        int32_t whole;
        double decimal;
    } cases[] = {{"$1,250,000", 1000, 1250, 1250.0},
                 {"$12.5", 1, 125, 12.5},
                 {"1/2", 1, 12, 12.0},
                 {"$1,500", 1000, 2, 1.5},
                 {"-$2,500", 1000, -3, -2.5},  // half away from zero
                 {"abc", 1, 0, 0.0},
                 {"", 1, 0, 0.0},
                 {"$99999999999", 1, 2147483647, 99999999999.0},
                 {"$100", 0, 100, 100.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(parse_money_int(ZIRK_STRING(c.text), c.divisor), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(parse_money_double(ZIRK_STRING(c.text), c.divisor), c.decimal) << c.text;
    }
    EXPECT_EQ(parse_money_int(ZIRK_STRING(), 1), 0);
    EXPECT_EQ(parse_money_double(ZIRK_STRING(), 1), 0.0);
}

TEST(TextTransforms, CopyPtrarrayValues) {
    ID_LIST numbers;
    split_numbers("4, 8,15", numbers);

    int32_t target[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_TRUE(copy_ptrarray_values(numbers, target, 6));
    const int32_t all[6] = {4, 8, 15, -1, -1, -1};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(target[i], all[i]);

    int32_t small[2] = {-1, -1};
    // Room for two of the three numbers still counts as success; the 15 is left out.
    EXPECT_TRUE(copy_ptrarray_values(numbers, small, 2));
    EXPECT_EQ(small[0], 4);
    EXPECT_EQ(small[1], 8);
}

TEST(TextTransforms, CountActiveFilterConditions) {
    TABLE_FILTER filter;
    EXPECT_EQ(count_active_filter_conditions(filter), 0);
    for (uint8_t enabled : {1, 0, 1, 1, 0}) {
        auto* condition = new TABLE_FILTER_CONDITION;
        condition->enabled = enabled;
        filter.conditions.add(condition);
    }
    EXPECT_EQ(count_active_filter_conditions(filter), 3);
}

}  // namespace
