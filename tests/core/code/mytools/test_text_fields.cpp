// Tests of reading money amounts, comma-separated fields and numbers out of texts.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "mytools/text_fields.h"
#include "mytools/world_settings.h"

namespace {

// Installs a world with the given currency factor for the test's lifetime.
class WORLD_WITH_FACTOR {
public:
    explicit WORLD_WITH_FACTOR(double factor) {
        settings_.currency_factor = factor;
        // The address of the member is installed, so the settings must live as long as they are
        // installed; the destructor uninstalls them before the member goes away.
        install_world_settings(&settings_);
    }
    // Installs null and not whatever was there before, so two of these objects must not overlap in
    // lifetime.
    ~WORLD_WITH_FACTOR() { install_world_settings(nullptr); }

private:
    WORLD_SETTINGS settings_;
};

// Every typed money field's reader: the whole amount before the decimal point, the currency factor, the sign
// where a field takes one, and what is no amount or too much for the field.
TEST(MoneyText, TypedMoneyKeepsTheWholeAmountAndCutsAtThePoint) {
    // The -7 in the expected column is the value set before the call: for every result other than
    // AMOUNT the output stays untouched. A minus sign where none is allowed is OUT_OF_RANGE and
    // not NOT_MONEY. ".75" is an amount of 0, while "$." has no digit and is refused. The range
    // applies after the division, so 2,147,483,647,000 at factor 1000 still fits.
    const struct {
        double factor;
        const char* text;
        bool negative;
        TYPED_MONEY read;
        int32_t expected;
    } cases[] = {
        {1.0, "$800,000.50", false, TYPED_MONEY::AMOUNT, 800000},
        {1.0, "800000.99", false, TYPED_MONEY::AMOUNT, 800000},
        {1.0, ".75", false, TYPED_MONEY::AMOUNT, 0},
        {2.0, "$1,251.90", false, TYPED_MONEY::AMOUNT, 626},  // 1251 / 2, half away from zero
        {1.0, " $2,147,483,647.99 ", false, TYPED_MONEY::AMOUNT, std::numeric_limits<int32_t>::max()},
        {1.0, "$2,147,483,648", false, TYPED_MONEY::OUT_OF_RANGE, -7},
        {1000.0, "$2,147,483,647,000", false, TYPED_MONEY::AMOUNT, std::numeric_limits<int32_t>::max()},
        {1.0, "123456789012345678901234567890", false, TYPED_MONEY::OUT_OF_RANGE, -7},
        {1.0, "-$1,500", true, TYPED_MONEY::AMOUNT, -1500},
        {1.0, "$-1,500.75", true, TYPED_MONEY::AMOUNT, -1500},
        {1.0, "$-1,500", false, TYPED_MONEY::OUT_OF_RANGE, -7},
        {1.0, "  ", false, TYPED_MONEY::EMPTY, -7},
        {1.0, "$", false, TYPED_MONEY::EMPTY, -7},
        {1.0, "-", true, TYPED_MONEY::EMPTY, -7},
        {1.0, "1.2.3", false, TYPED_MONEY::NOT_MONEY, -7},
        {1.0, "12a", false, TYPED_MONEY::NOT_MONEY, -7},
        {1.0, "$1,000.5x", false, TYPED_MONEY::NOT_MONEY, -7},
        {1.0, "$.", false, TYPED_MONEY::NOT_MONEY, -7},
    };
    for (const auto& c : cases) {
        int32_t amount = -7;
        EXPECT_EQ(read_typed_money(c.text, c.negative, c.factor, amount), c.read) << c.text;
        EXPECT_EQ(amount, c.expected) << c.text << " at " << c.factor;
    }
    int32_t untouched = -7;
    // Null is not treated like a blank field: it gives NOT_MONEY, not EMPTY.
    EXPECT_EQ(read_typed_money(nullptr, false, 1.0, untouched), TYPED_MONEY::NOT_MONEY);
}

TEST(MoneyText, ParsedWithTheWorldsCurrencyFactor) {
    // This reader is the lenient one. It drops the decimal point, so "1.5" becomes 15, takes a
    // minus sign, gives 0 for text it cannot read and stops at the largest 32-bit value. Quotients
    // are rounded: 100 / 3 gives 33 and 200 / 3 gives 67.
    const struct {
        double factor;
        const char* text;
        int32_t expected;
    } cases[] = {
        {1.0, "$1,250", 1250},
        {2.0, "$1,250", 625},
        {1.0, "$-1,000", -1000},
        {1.0, "", 0},
        {1.0, "1.5", 15},
        {3.0, "$100", 33},
        {3.0, "$200", 67},
        {2.0, "$-5", -3},       // half away from zero
        {1.0, "$$5", 0},        // only the first "$" goes
        {0.0, "$1,250", 1250},  // a broken factor counts as 1
        {1.0, "99999999999", std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        // The world lasts for one pass of the loop, so after the loop none is installed and the
        // default factor below applies.
        WORLD_WITH_FACTOR world(c.factor);
        EXPECT_EQ(parse_money_text(c.text), c.expected) << c.text << " at " << c.factor;
    }
    EXPECT_EQ(parse_money_text(nullptr), 0);
    EXPECT_EQ(current_world_settings().currency_factor, 1.0);  // defaults without a world
}

std::vector<std::string> read_all_csv_fields(const char* text, int32_t out_size) {
    std::vector<std::string> fields;
    // out_size is handed on as the size of this buffer, so callers must not pass more than 64.
    char out[64];
    bool start = true;
    while (get_next_csv_field(text, out, out_size, start)) {
        fields.push_back(out);
        // The tokenizer remembers its place between calls. Leaving start true would read the first
        // field over and over.
        start = false;
    }
    return fields;
}

TEST(CsvFields, TokenizerYieldsEveryFieldThenFalse) {
    // An empty text is one empty field, and a comma at the end is followed by one more. With an
    // output size of 4, three characters fit beside the terminating zero.
    EXPECT_EQ(read_all_csv_fields("a,\"b\",,c", 64), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(read_all_csv_fields("", 64), (std::vector<std::string>{""}));
    EXPECT_EQ(read_all_csv_fields("x,", 64), (std::vector<std::string>{"x", ""}));
    // A field longer than the output is cut, the next field is still found.
    EXPECT_EQ(read_all_csv_fields("abcdef,gh", 4), (std::vector<std::string>{"abc", "gh"}));

    // A null output skips a field.
    char out[16];
    ASSERT_TRUE(get_next_csv_field("one,two,three", nullptr, 0, true));
    // With start false the text argument is not needed; the call goes on after the field that was
    // skipped.
    ASSERT_TRUE(get_next_csv_field(nullptr, out, sizeof out, false));
    EXPECT_STREQ(out, "two");
}

TEST(CsvFields, DelimitedFieldNeedsATrailingSeparator) {
    // A field counts if a separator follows it and it is not empty once quotes are removed. So "z"
    // is missed in "x,y,z" but found in "x,y,z,", and a lone pair of quotes is not found either.
    const struct {
        const char* text;
        int32_t n;
        const char* separator;
        bool found;
        const char* field;
    } cases[] = {
        {"x,y,z,", 2, ",", true, "z"},
        {"x,y,z", 2, ",", false, ""},
        {"x,y,z", 0, ",", true, "x"},
        {"x,\"quoted, no\",", 1, ",", true, "quoted"},  // quotes do not protect commas
        {"x,\"yy\",", 1, ",", true, "yy"},
        {"x,,z,", 1, ",", false, ""},
        {"x,\"\",z,", 1, ",", false, ""},
        {"a::b::", 1, "::", true, "b"},
        {"x,y,", 5, ",", false, ""},
        {"x,y,", 0, "", false, ""},
    };
    for (const auto& c : cases) {
        // Starts with a text so that the cases with an empty expected field show that a failed
        // search clears the output.
        ZIRK_STRING out("stale");
        EXPECT_EQ(get_delimited_field(c.n, ZIRK_STRING(c.text), out, c.separator), c.found)
            << c.text << " field " << c.n;
        EXPECT_STREQ(out.c_str(), c.field) << c.text << " field " << c.n;
    }

    ZIRK_STRING row("12,-7,2.75,abc,");
    EXPECT_EQ(get_csv_int_field(0, row), 12);
    EXPECT_EQ(get_csv_long_field(1, row), -7);
    EXPECT_DOUBLE_EQ(get_csv_double_field(2, row), 2.75);
    // Text that is no number and a field that does not exist both give 0, so a caller cannot tell
    // them from a real 0.
    EXPECT_EQ(get_csv_int_field(3, row), 0);
    EXPECT_EQ(get_csv_int_field(9, row), 0);
}

TEST(SplitTexts, PiecesAndNumbers) {
    PTRARRAY pieces;
    split_text("a,,b,", ',', pieces);
    // The empty piece in the middle is kept, but the separator at the end adds none, unlike the
    // tokenizer above, which yields a last empty field for "x,".
    ASSERT_EQ(pieces.get_count(), 3);
    EXPECT_STREQ(pieces.get_as<ZIRK_STRING>(0)->c_str(), "a");
    EXPECT_STREQ(pieces.get_as<ZIRK_STRING>(1)->c_str(), "");
    EXPECT_STREQ(pieces.get_as<ZIRK_STRING>(2)->c_str(), "b");
    // The pieces are allocated strings that belong to the caller, so they have to be deleted here.
    ptrarray_delete_all<ZIRK_STRING>(pieces);

    ID_LIST numbers;
    split_numbers(" 4, -12 ,7", numbers);
    EXPECT_EQ(numbers, (ID_LIST{4, -12, 7}));
}

TEST(NumberReading, FourNumbersAndDigitTests) {
    // A run of digits is stored when a character that is no digit ends it, which is why "12-5 "
    // yields the 5 and "12-5" does not. The minus is a separator, not a sign. Missing numbers
    // become -1 and a fifth is ignored.
    const struct {
        const char* text;
        int32_t a, b, c, d;
    } cases[] = {
        {"12-5", 12, -1, -1, -1},  // a run at the end is not stored
        {"12-5 ", 12, 5, -1, -1},        {"1.2.3.4.5.", 1, 2, 3, 4},
        {"v 10 / 20 x", 10, 20, -1, -1}, {"abc", -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        int32_t a = 9, b = 9, cc = 9, d = 9;
        parse_four_numbers(c.text, a, b, cc, d);
        EXPECT_EQ(a, c.a) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        EXPECT_EQ(cc, c.c) << c.text;
        EXPECT_EQ(d, c.d) << c.text;
    }
    int32_t a = 9, b = 9, c = 9, d = 9;
    parse_four_numbers("", a, b, c, d);
    // An empty text returns before the outputs are set to -1.
    EXPECT_EQ(a, 9);  // untouched

    EXPECT_TRUE(is_digits_text("0123"));
    EXPECT_FALSE(is_digits_text(""));
    EXPECT_FALSE(is_digits_text(nullptr));
    EXPECT_FALSE(is_digits_text("12a"));
    EXPECT_FALSE(is_digits_text("-1"));
    EXPECT_TRUE(is_hex_digits_text("09afAF"));
    // A prefix is not accepted, because the "x" is no hexadecimal digit.
    EXPECT_FALSE(is_hex_digits_text("0x1F"));
    EXPECT_FALSE(is_hex_digits_text(""));
}

}  // namespace

TEST(MoneyText, CheckedReadingRefusesWhatIsNoAmountOrBeyondThirtyTwoBits) {
    // Unlike parse_money_text, this reader refuses a minus sign and letters, and cuts at the
    // decimal point, so "1.5" is 1. An empty text is accepted as 0, but a "$" alone is not. The
    // range is tested after the division: 3,000,000,000 fails at factor 1 and becomes 300,000,000
    // at factor 10.
    const struct {
        double factor;
        const char* text;
        bool read;
        int32_t expected;
    } cases[] = {
        {1.0, "$1,200,000", true, 1200000},
        {1.0, " 800000 ", true, 800000},
        {1.0, "", true, 0},
        {1.0, "0", true, 0},
        {2.0, "$1,250", true, 625},
        {1.0, "$2,147,483,647", true, std::numeric_limits<int32_t>::max()},
        {1.0, "$3,000,000,000", false, 0},
        {10.0, "$3,000,000,000", true, 300000000},  // the factor brings it back into range
        {1.0, "abc", false, 0},
        {1.0, "12a", false, 0},
        {1.0, "$", false, 0},
        {1.0, "$-1,000", false, 0},
        {1.0, "99999999999999999999999", false, 0},
        {1.0, "$800,000.50", true, 800000},  // cut at the decimal point
        {1.0, "1.5", true, 1},
    };
    for (const auto& c : cases) {
        WORLD_WITH_FACTOR world(c.factor);
        int32_t amount = -7;
        EXPECT_EQ(parse_money_text_checked(c.text, amount), c.read) << c.text;
        // A refused text must leave the amount as it was, so the -7 set above is expected then.
        EXPECT_EQ(amount, c.read ? c.expected : -7) << c.text << " at " << c.factor;
    }
    int32_t amount = 0;
    EXPECT_FALSE(parse_money_text_checked(nullptr, amount));
}
