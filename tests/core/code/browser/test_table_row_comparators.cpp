// The orders of the browser's table rows, each kind of column with its comparator.
#include <gtest/gtest.h>

#include <string>

#include "browser/table_row_comparators.h"

namespace {

using ORDER = int16_t (*)(const BROWSER_TABLE_ROW_KEY*, const BROWSER_TABLE_ROW_KEY*, int32_t);

// The defaults let a case set just the field its comparator orders by; two rows left at group 0
// tie on group, so the key itself has to decide.
BROWSER_TABLE_ROW_KEY row(const char* text, float number = 0.0f, int16_t group = 0) {
    BROWSER_TABLE_ROW_KEY key;
    key.text = text;
    key.number = number;
    key.group = group;
    return key;
}

TEST(BrowserTableRows, EachKindOrdersItsTextsAscendingWithTheFlagClear) {
    struct CASE {
        const char* what;
        ORDER order;
        BROWSER_TABLE_ROW_KEY a, b;
        // Expected as the exact value -1, 0 or 1, not merely by its sign.
        int16_t ascending;  // a against b with the flag clear
    };
    // Several pairs would come out the other way as plain text: "900" sorts after "1,200" by its
    // first character but is the smaller amount, and "RF" precedes "SS" in the alphabet yet is
    // expected after it.
    const CASE cases[] = {
        {"numbers", compare_table_rows_as_numbers, row("", 2.5f), row("", 10.0f), -1},
        {"text without regard to case", compare_table_rows_as_text, row("abel"), row("Baker"), -1},
        {"text, an empty one", compare_table_rows_as_text, row(""), row("Baker"), 0},
        {"dates by year, month, day", compare_table_rows_as_dates, row("31.12.2009"), row("01.01.2010"), -1},
        {"a date not ten characters long", compare_table_rows_as_dates, row("1.1.2010"), row("01.01.2009"), 0},
        {"amounts without their separators", compare_table_rows_as_amounts, row("900"), row("1,200"), -1},
        {"amounts, an empty one", compare_table_rows_as_amounts, row("900"), row(""), 0},
        {"heights in feet and inches", compare_table_rows_as_heights, row("5'11\""), row("6'0\""), -1},
        {"a position the list does not know first", compare_table_rows_as_positions, row("DH"), row("C"), -1},
        {"positions in the field's order", compare_table_rows_as_positions, row("RF"), row("SS"), 1},
        {"positions, case counts", compare_table_rows_as_positions, row("c"), row("1B"), -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.order(&c.a, &c.b, 0), c.ascending);
        // Setting the flag negates the result, as swapping the rows does below; a pair expected to
        // tie at 0 must tie in all three calls.
        EXPECT_EQ(c.order(&c.a, &c.b, 1), -c.ascending);
        EXPECT_EQ(c.order(&c.b, &c.a, 0), -c.ascending);
    }
}

TEST(BrowserTableRows, RowsNeverLeaveTheirGroupWhateverTheDirection) {
    // The lower group holds the larger text and number, so with the flag clear the keys alone
    // would give 1 where the group gives -1.
    const BROWSER_TABLE_ROW_KEY first = row("Zeta", 9.0f, 1);
    const BROWSER_TABLE_ROW_KEY second = row("Alpha", 1.0f, 2);
    for (ORDER order : {compare_table_rows_as_numbers, compare_table_rows_as_text}) {
        EXPECT_EQ(order(&first, &second, 0), -1);
        // A comparator that reversed the group along with the key would return 1 here.
        EXPECT_EQ(order(&first, &second, 1), -1);
        EXPECT_EQ(order(&second, &first, 1), 1);
    }
}

}  // namespace
