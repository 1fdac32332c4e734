// The list tables' records: which rows a filter passes, how a view orders, sorts and lays a saved view over
// its catalogue, and the stored forms of filters, views, columns and the three files of a list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memory_device.h"
#include "mytools/table_files.h"
#include "mytools/table_filter.h"
#include "mytools/table_view.h"
#include "mytools/text_transforms.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

using test_support::BYTES;
using test_support::MEMORY_DEVICE;

// The defaults give an enabled And condition with no text and a secondary value of -1, so a call
// spells out just what its case is about. The flags come as logical_or, then enabled: a call
// ending in "10, 0, 0" makes a disabled And condition, one ending in "10, 1" an enabled Or
// condition.
TABLE_FILTER_CONDITION records_condition(int16_t id, uint8_t type, double value, uint8_t logical_or = 0,
                                         uint8_t enabled = 1, const char* text = nullptr,
                                         double secondary_value = -1.0) {
    TABLE_FILTER_CONDITION condition;
    condition.id = id;
    condition.type = type;
    condition.value = value;
    condition.secondary_value = secondary_value;
    condition.logical_or = logical_or;
    condition.enabled = enabled;
    // For conditions on numbers text stays null, so null is passed to set_string as a matter of
    // course.
    condition.set_string(text);
    return condition;
}

// A row of number cells by column id 1..3; column 9 holds a text; others are unknown.
struct RECORDS_ROW {
    // Indexed by the column id itself, so slot 0 is not read and ids 1 to 3 need four slots.
    double numbers[4] = {0, 0, 0, 0};
    const char* text = "";
    // Counts the cells asked for when set. It is a pointer so that the const call operator can
    // still count; null means no counting.
    int32_t* asked = nullptr;

    // passes_row calls the row with a column id to fetch one cell, so one call stands for one
    // lookup. The range test keeps every other id away from the array.
    TABLE_CELL operator()(int16_t id) const {
        if (asked != nullptr) ++*asked;
        if (id >= 1 && id <= 3) return TABLE_CELL::of_number(numbers[id]);
        if (id == 9) return TABLE_CELL::of_text(text);
        return TABLE_CELL::unknown();
    }
};

bool records_passes(const TABLE_FILTER& filter, double a, double b, double c) {
    RECORDS_ROW row;
    row.numbers[1] = a;
    row.numbers[2] = b;
    row.numbers[3] = c;
    return filter.passes_row(row);
}

// This goes through a whole filter, not through the condition's own test, so the condition must be
// enabled for the answer to mean anything: a filter with nothing enabled passes each row.
bool records_text_passes(const TABLE_FILTER_CONDITION& condition, const char* text) {
    TABLE_FILTER filter;
    filter.add_condition(condition);
    RECORDS_ROW row;
    row.text = text;
    return filter.passes_row(row);
}

// A condition without the Or flag starts a new group and one with it joins the group before. A row
// passes when every group has a condition that holds; disabled conditions take no part.
TEST(TableFilters, GroupsOfEnabledConditions) {
    TABLE_FILTER filter;
    EXPECT_TRUE(records_passes(filter, 0, 0, 0));  // no condition
    filter.add_condition(records_condition(1, FILTER_OPERATOR_IS_AT_LEAST, 10, 0, 0));
    filter.add_condition(records_condition(2, FILTER_OPERATOR_IS_AT_LEAST, 10, 1, 0));
    EXPECT_TRUE(records_passes(filter, 0, 0, 0));  // only disabled conditions
    EXPECT_EQ(count_active_filter_conditions(filter), 0);

    // A, B (Or), C: (A or B) and C.
    filter.clear();
    filter.add_condition(records_condition(1, FILTER_OPERATOR_IS_AT_LEAST, 10));
    filter.add_condition(records_condition(2, FILTER_OPERATOR_IS_AT_LEAST, 10, 1));
    filter.add_condition(records_condition(3, FILTER_OPERATOR_IS_AT_LEAST, 10));
    struct CASE {
        double a, b, c;
        bool passes;
    } cases[] = {{10, 0, 10, true}, {0, 10, 10, true},  {10, 10, 10, true},
                 {0, 0, 10, false}, {10, 10, 0, false}, {0, 0, 0, false}};
    // The row 10, 10, 0 tells the grouping apart: (A or B) and C rejects it, while A or (B and C)
    // would let it pass.
    for (const CASE& c : cases) {
        EXPECT_EQ(records_passes(filter, c.a, c.b, c.c), c.passes) << c.a << " " << c.b << " " << c.c;
    }
    EXPECT_EQ(count_active_filter_conditions(filter), 3);

    // Once A holds, the Or member B is not asked for.
    int32_t asked = 0;
    RECORDS_ROW row;
    row.numbers[1] = 10;
    row.numbers[3] = 10;
    row.asked = &asked;
    EXPECT_TRUE(filter.passes_row(row));
    // The two lookups are A's and C's cells; evaluating B as well would make three.
    EXPECT_EQ(asked, 2);
}

// A disabled condition must not count as a group that already holds. If the second condition's Or
// joined it to such a group, the row 10, 0, 0 would pass, although the one enabled condition wants
// column 2 to be at least 10.
TEST(TableFilters, DisabledFirstConditionLeavesTheNextToFilter) {
    for (uint8_t second_or : {0, 1}) {
        TABLE_FILTER filter;
        filter.add_condition(records_condition(1, FILTER_OPERATOR_IS_AT_LEAST, 10, 0, 0));
        filter.add_condition(records_condition(2, FILTER_OPERATOR_IS_AT_LEAST, 10, second_or));
        // The flag is widened to int because a uint8_t would be printed as a character in the
        // failure message.
        EXPECT_TRUE(records_passes(filter, 0, 10, 0)) << int{second_or};
        EXPECT_FALSE(records_passes(filter, 10, 0, 0)) << int{second_or};
    }
}

TEST(TableFilters, OperatorsOnNumbersAndTexts) {
    // The value is 10 and the secondary value 5, so here the upper bound comes first. Both ends
    // belong to the range: 5 and 10 pass, 4 and 11 do not.
    const TABLE_FILTER_CONDITION between =
        records_condition(1, FILTER_OPERATOR_IS_BETWEEN, 10, 0, 1, nullptr, 5);
    for (double cell : {5.0, 7.0, 10.0}) EXPECT_TRUE(between.test(TABLE_CELL::of_number(cell))) << cell;
    for (double cell : {4.0, 11.0}) EXPECT_FALSE(between.test(TABLE_CELL::of_number(cell))) << cell;
    // With equal bounds the range shrinks to that one number and does not become empty.
    const TABLE_FILTER_CONDITION seven =
        records_condition(1, FILTER_OPERATOR_IS_BETWEEN, 7, 0, 1, nullptr, 7);
    EXPECT_TRUE(seven.test(TABLE_CELL::of_number(7)));
    EXPECT_FALSE(seven.test(TABLE_CELL::of_number(6.9)));
    EXPECT_FALSE(seven.test(TABLE_CELL::of_number(7.1)));

    // Texts are compared without regard to case. "abab" ends with "ab" although its first "ab" is
    // at the start, so stopping at the first occurrence would give the wrong answer, and "b" is
    // shorter than the text sought. An ordering operator is false on texts even where "b" sorts
    // after "a", and FILTER_OPERATOR_NONE is false even for two empty texts.
    struct TEXT_CASE {
        uint8_t type;
        const char* sought;
        const char* cell;
        bool passes;
    } texts[] = {
        {FILTER_OPERATOR_ENDS_WITH, "ab", "abab", true},
        {FILTER_OPERATOR_ENDS_WITH, "ab", "Crab", true},
        {FILTER_OPERATOR_ENDS_WITH, "ab", "abc", false},
        {FILTER_OPERATOR_ENDS_WITH, "ab", "b", false},
        {FILTER_OPERATOR_IS, "smith", "SMITH", true},
        {FILTER_OPERATOR_IS_NOT, "smith", "Smith", false},
        {FILTER_OPERATOR_CONTAINS, "MIT", "Smith", true},
        {FILTER_OPERATOR_CONTAINS, "tim", "Smith", false},
        {FILTER_OPERATOR_BEGINS_WITH, "sm", "Smith", true},
        {FILTER_OPERATOR_BEGINS_WITH, "mi", "Smith", false},
        {FILTER_OPERATOR_IS_AT_LEAST, "a", "b", false},
        {FILTER_OPERATOR_NONE, "", "", false},
    };
    for (const TEXT_CASE& t : texts) {
        EXPECT_EQ(records_text_passes(records_condition(9, t.type, 0, 0, 1, t.sought), t.cell), t.passes)
            << filter_operator_text(t.type) << " " << t.sought << " / " << t.cell;
    }
    // A text operator on a number, or any condition on an unknown column, is never true.
    EXPECT_FALSE(records_condition(1, FILTER_OPERATOR_CONTAINS, 0).test(TABLE_CELL::of_number(0)));
    // An unknown cell is not taken as 0, which would be below 10 and let the row pass.
    EXPECT_FALSE(records_condition(50, FILTER_OPERATOR_IS_BELOW, 10).test(TABLE_CELL::unknown()));
}

// Edits have to keep two rules: the first condition never carries the Or flag, and a condition put
// inside a group does not split it. The caller's own logical_or is overridden where it would break
// them.
TEST(TableFilters, EditingKeepsTheGroups) {
    TABLE_FILTER filter;
    filter.add_condition(records_condition(1, FILTER_OPERATOR_IS, 1));
    filter.add_condition(TABLE_FILTER_CONDITION());  // a blank row
    filter.add_condition(records_condition(2, FILTER_OPERATOR_IS, 2));
    ASSERT_EQ(filter.get_condition_count(), 2);  // the blank row was filled
    EXPECT_EQ(filter.get_condition(1)->id, 2);

    // (A, B Or): removing A leaves B heading its own group.
    filter.clear();
    filter.add_condition(records_condition(1, FILTER_OPERATOR_IS, 1));
    filter.add_condition(records_condition(2, FILTER_OPERATOR_IS, 2, 1));
    TABLE_FILTER copy;
    // The copy must own its conditions: one is removed from it next, while the original is still
    // expected to hold both for the inserts further down.
    copy.assign(filter);
    copy.remove_condition(0);
    ASSERT_EQ(copy.get_condition_count(), 1);
    EXPECT_EQ(copy.get_condition(0)->logical_or, 0);

    // Inserting at 0 before the group gives And; inside it (before B) gives Or; past the end nothing.
    filter.insert_condition(records_condition(3, FILTER_OPERATOR_IS, 3, 1), 0);
    EXPECT_EQ(filter.get_condition(0)->id, 3);
    // The condition was passed in with Or set, but at index 0 there is no earlier condition to
    // join, so the flag is cleared.
    EXPECT_EQ(filter.get_condition(0)->logical_or, 0);
    filter.insert_condition(records_condition(4, FILTER_OPERATOR_IS, 4), 2);
    EXPECT_EQ(filter.get_condition(2)->id, 4);
    // This one was passed in as And. Kept so, it would turn "1 or 2" into "1 and (4 or 2)"; with
    // Or it extends the group to "1 or 4 or 2".
    EXPECT_EQ(filter.get_condition(2)->logical_or, 1);
    filter.insert_condition(records_condition(5, FILTER_OPERATOR_IS, 5), 9);
    ASSERT_EQ(filter.get_condition_count(), 4);
    const int16_t order[] = {3, 1, 4, 2};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(filter.get_condition(i)->id, order[i]);

    TABLE_FILTER_CONDITION found;
    // find_condition returns the index of the condition with that column id and copies the
    // condition out; -1 means that no condition uses the id.
    EXPECT_EQ(filter.find_condition(4, found), 2);
    EXPECT_TRUE(found.is_equal(*filter.get_condition(2)));
    EXPECT_EQ(filter.find_condition(8, found), -1);
    EXPECT_FALSE(filter.is_equal(copy));
    copy.assign(filter);
    // Filter equality looks at the conditions and not at the name, so a test that cares about the
    // name has to compare it separately.
    copy.set_name("Other name");
    EXPECT_TRUE(filter.is_equal(copy));
}

// A small catalogue: A, B, C, D sortable; E always shown; F not sortable; G hidden with a key.
const TABLE_COLUMN_ENTRY RECORDS_CATALOGUE[] = {
    {"A", nullptr, nullptr, 1, 0, 3, 0, 1, -1, -1, 0},
    {"B", nullptr, nullptr, 2, 0, 3, 0, 1, -1, -1, 1},
    {"C", nullptr, nullptr, 3, 0, 3, 0, 1, -1, -1, 0},
    {"D", nullptr, nullptr, 4, 1, 3, 0, 0, -1, -1, 0},
    {"E", nullptr, nullptr, 5, 1, -20, TABLE_COLUMN_ALWAYS_SHOWN, 1, -1, -1, 0},
    {"F", nullptr, nullptr, 6, 1, -18, TABLE_COLUMN_NOT_SORTABLE, 0, -1, -1, 0},
    {"G", "g", "Gee", 7, 1, 2, 0, 0, -1, 0, 1},
    {nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0},
};
// The ids 0 and 1 are what the fifth value of the catalogue entries refers to. As with the
// columns, an entry with a null name ends the table.
const TABLE_CATEGORY_ENTRY RECORDS_CATEGORIES[] = {{"First", 0}, {"Second", 1}, {nullptr, 0}};

// Reads the view's built list of displayed columns, not the shown flags, so a change made directly
// to a column shows up here once the list has been rebuilt.
std::vector<int16_t> records_displayed(const TABLE_VIEW& view) {
    std::vector<int16_t> ids;
    for (int32_t d = 0; d < view.get_displayed_count(); ++d) ids.push_back(view.get_displayed_column(d)->id);
    return ids;
}

// Lists the sort keys from first to last. A hidden column can be among them, as G is in the
// catalogue.
std::vector<int16_t> records_keys(const TABLE_VIEW& view) {
    std::vector<int16_t> ids;
    for (int32_t i = 0; i < view.get_sort_key_count(); ++i) ids.push_back(view.get_sort_column(i)->id);
    return ids;
}

// The view stored and read back, then laid over the catalogue.
void records_store_and_apply(const TABLE_VIEW& view, const TABLE_VIEW& catalogue, TABLE_VIEW& result) {
    TABLE_VIEW source;
    source.assign(view);
    MEMORY_DEVICE device;
    source.put_to_data_device(device);
    MEMORY_DEVICE reader(device.text());
    // The tests hand in the same result several times, so reading has to replace the columns and
    // name left from the call before.
    result.get_from_data_device(reader);
    // Applying must come after reading: the stored columns carry no texts, category, width or
    // flags, and those are filled in from the catalogue here.
    result.apply_saved_view(catalogue);
}

TEST(TableViews, BuiltFromACatalogue) {
    const TABLE_VIEW view(RECORDS_CATALOGUE, RECORDS_CATEGORIES, "Default");
    EXPECT_STREQ(view.name, "Default");
    EXPECT_EQ(view.get_column_count(), 7);
    EXPECT_EQ(view.categories.count(), 2);
    EXPECT_EQ(view.repeat_columns, 1);
    // All positions are -1 in the catalogue, so the shown columns tie and keep their catalogue
    // order.
    EXPECT_EQ(records_displayed(view), (std::vector<int16_t>{1, 2, 3, 5}));
    // G is hidden and still sorts the view; being shown and being a sort key are independent.
    EXPECT_EQ(records_keys(view), (std::vector<int16_t>{7}));
    // D, E, F and G are counted, so hidden columns are included.
    EXPECT_EQ(view.count_columns_in_category(1), 4);
    // The tooltip is the description where there is one and otherwise the column's name.
    EXPECT_STREQ(view.get_column(6)->get_tooltip(), "Gee");
    EXPECT_STREQ(view.get_column(0)->get_tooltip(), "A");
    // An empty name ends a catalogue just as a null name does, and a null category table is
    // accepted.
    const TABLE_COLUMN_ENTRY empty[] = {{"", nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0}};
    EXPECT_EQ(TABLE_VIEW(empty, nullptr, "x").get_column_count(), 0);
}

TEST(TableViews, SavedViewsLaidOverTheCatalogue) {
    const TABLE_VIEW catalogue(RECORDS_CATALOGUE, RECORDS_CATEGORIES, "Default");
    TABLE_VIEW result;

    // Nothing shown or sorted: no column stored, the catalogue's columns and keys stay.
    TABLE_VIEW bare;
    bare.assign(catalogue);
    // Even the always shown E is cleared here, so that no column has a reason to be stored.
    for (TABLE_VIEW_COLUMN& column : bare.columns) {
        column.shown = 0;
        column.sort_rank = -1;
    }
    // The column count starts at offset 12: one leading byte, the four-byte length of the name and
    // the seven letters of "Default". It is 0 because a column that is neither shown nor a sort
    // key is left out.
    EXPECT_EQ(test_support::written(bare).substr(1 + 4 + 7, 4), test_support::le_bytes(0, 4));
    records_store_and_apply(bare, catalogue, result);
    // A saved view without columns counts as no choice at all and not as a wish to hide
    // everything.
    EXPECT_EQ(records_displayed(result), records_displayed(catalogue));
    EXPECT_EQ(records_keys(result), (std::vector<int16_t>{7}));
    EXPECT_STREQ(result.name, "Default");

    // An unknown id is dropped and the other saved columns apply; E (always shown) keeps the
    // catalogue's state; a key on F (not sortable) is ignored, so G's stays.
    TABLE_VIEW saved;
    saved.set_name("Mine");
    saved.repeat_columns = 2;
    // From the fourth argument on, the values are id, category, width, flags, shown, position,
    // sort rank and ascending flag. The texts are null because the stored form does not carry
    // them.
    saved.columns.add(
        std::make_unique<TABLE_VIEW_COLUMN>(nullptr, nullptr, nullptr, 99, -1, 0, 0, 1, 0, -1, 0));
    saved.columns.add(
        std::make_unique<TABLE_VIEW_COLUMN>(nullptr, nullptr, nullptr, 4, -1, 0, 0, 1, 1, -1, 0));
    saved.columns.add(
        std::make_unique<TABLE_VIEW_COLUMN>(nullptr, nullptr, nullptr, 2, -1, 0, 0, 1, 0, -1, 0));
    saved.columns.add(
        std::make_unique<TABLE_VIEW_COLUMN>(nullptr, nullptr, nullptr, 6, -1, 0, 0, 0, -1, 0, 1));
    records_store_and_apply(saved, catalogue, result);
    EXPECT_STREQ(result.name, "Mine");
    EXPECT_EQ(result.repeat_columns, 2);
    EXPECT_EQ(result.get_column_count(), 7);
    EXPECT_STREQ(result.get_column(3)->name, "D");  // texts from the catalogue
    // E comes first with its catalogue position -1, then B saved at 0 and D saved at 1. A and C
    // are shown in the catalogue but absent from the saved columns, so they end up hidden.
    EXPECT_EQ(records_displayed(result), (std::vector<int16_t>{5, 2, 4}));
    EXPECT_EQ(records_keys(result), (std::vector<int16_t>{7}));
    EXPECT_EQ(result.categories.count(), 2);

    // A usable saved key replaces the catalogue's.
    saved.columns.add(
        std::make_unique<TABLE_VIEW_COLUMN>(nullptr, nullptr, nullptr, 3, -1, 0, 0, 0, -1, 4, 1));
    records_store_and_apply(saved, catalogue, result);
    // F's key is still in the saved list and still ignored. C's rank of 4 merely orders it among
    // the usable keys, so it becomes the first and sole one.
    EXPECT_EQ(records_keys(result), (std::vector<int16_t>{3}));
    EXPECT_EQ(result.get_sort_column(0)->sort_ascending, 1);
    // Losing its place as a key also resets G's direction, which is 1 in the catalogue.
    EXPECT_EQ(result.get_column(6)->sort_ascending, 0);
}

TEST(TableViews, DisplayAndSortOrders) {
    TABLE_VIEW view(RECORDS_CATALOGUE, RECORDS_CATEGORIES, "Default");
    view.get_column(0)->position = 3;
    view.get_column(1)->position = 1;
    view.get_column(2)->position = 2;
    view.get_column(4)->position = 2;  // ties keep column order
    // Writing a column's position directly does not reorder anything; this call rebuilds the
    // displayed list from the positions.
    view.update_displayed_columns();
    EXPECT_EQ(records_displayed(view), (std::vector<int16_t>{2, 3, 5, 1}));

    view.get_column(0)->sort_rank = 2;
    view.get_column(1)->sort_rank = 0;
    view.get_column(2)->sort_rank = 1;
    view.get_column(6)->sort_rank = 1;
    // The sort list needs its own rebuild after ranks are written directly. C and G share rank 1
    // and stay in column order, giving B, C, G, A.
    view.update_sort_columns();
    EXPECT_EQ(records_keys(view), (std::vector<int16_t>{2, 3, 7, 1}));

    // Four shown columns three times over: twelve headings.
    view.set_repeat_columns(3);
    EXPECT_EQ(view.get_heading_count(), 12);
    // Headings run through the four displayed columns again and again, so heading 5 is column 5
    // mod 4 = 1. Heading 12 is one past the last and gives -1.
    EXPECT_EQ(view.get_displayed_index_of_heading(5), 1);
    EXPECT_EQ(view.get_displayed_index_of_heading(12), -1);
    // Too large a repeat count is cut to the maximum and not refused.
    view.set_repeat_columns(30000);
    EXPECT_EQ(view.repeat_columns, TABLE_VIEW_MAX_REPEAT);

    // The second argument is a column id, not an index: 4 is D and 2 is B. No rebuild call is
    // needed after set_column_shown.
    view.set_column_shown(true, 4);
    view.set_column_shown(false, 2);
    // A column shown anew keeps its position -1 and so comes first.
    EXPECT_EQ(records_displayed(view), (std::vector<int16_t>{4, 3, 5, 1}));

    TABLE_FILTER filter;
    filter.add_condition(records_condition(6, FILTER_OPERATOR_IS, 1));
    filter.add_condition(records_condition(2, FILTER_OPERATOR_IS, 1, 0, 0));  // disabled: stays hidden
    // Shows the column of each enabled condition. F gets in with position -1, ties with D and
    // follows it in column order.
    view.show_filter_columns(filter);
    EXPECT_EQ(records_displayed(view), (std::vector<int16_t>{4, 6, 3, 5, 1}));
}

// A click without the add flag makes the column the sole key. Its direction is turned only if it
// was already that key, so a column keeps its last direction when it comes back; with the add
// flag, earlier keys stay in front.
TEST(TableViews, SortingByHeadings) {
    TABLE_VIEW view(RECORDS_CATALOGUE, RECORDS_CATEGORIES, "Default");
    const TABLE_VIEW_COLUMN& a = *view.get_column(0);
    const TABLE_VIEW_COLUMN& b = *view.get_column(1);
    view.sort_by_column(0, false);  // plain click on A
    EXPECT_EQ(records_keys(view), (std::vector<int16_t>{1}));
    // A's direction of 0 comes from the catalogue: the first click picks it as key without turning
    // it, and G is dropped.
    EXPECT_EQ(a.sort_ascending, 0);
    view.sort_by_column(1, false);  // plain click on B: the only key, with the direction it last had
    EXPECT_EQ(records_keys(view), (std::vector<int16_t>{2}));
    EXPECT_EQ(b.sort_ascending, 1);
    view.sort_by_column(1, false);  // again: turned
    EXPECT_EQ(records_keys(view), (std::vector<int16_t>{2}));
    EXPECT_EQ(b.sort_ascending, 0);
    view.sort_by_column(0, true);  // A with the add flag: the second key
    EXPECT_EQ(records_keys(view), (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(a.sort_rank, 1);
    view.sort_by_column(0, true);  // again: turned, still second
    EXPECT_EQ(records_keys(view), (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(a.sort_ascending, 1);
    // An index past the seven columns leaves the keys alone.
    view.sort_by_column(40, false);
    EXPECT_EQ(records_keys(view), (std::vector<int16_t>{2, 1}));

    // Names and keys are not compared; shown columns are.
    const TABLE_VIEW catalogue(RECORDS_CATALOGUE, RECORDS_CATEGORIES, "Other");
    // At this point the view sorts by B and A and the catalogue by G, and still they count as
    // equal. Equality therefore proves nothing about sort keys.
    EXPECT_TRUE(view.is_equal(catalogue));
    view.set_column_shown(false, 1);
    EXPECT_FALSE(view.is_equal(catalogue));
}

TEST(TableStoredForms, ColumnsAndCategories) {
    TABLE_VIEW_COLUMN column("Name", "N", "Description", 523, 4, -40, 3, 1, 7, 2, 1);
    const std::string bytes = test_support::written(column);
    // The stored form is a version byte, the id in two bytes, the shown flag, position and sort
    // rank in two bytes each, and the ascending flag. Texts, category, width and flags are not
    // written.
    EXPECT_EQ(bytes, BYTES().u8(2).i16(523).u8(1).i16(7).i16(2).u8(1).s);
    // The column starts with values in the fields that are not stored, so the checks below show
    // that reading resets them and does not leave them behind.
    TABLE_VIEW_COLUMN read("x", "y", "z", 1, 1, 1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(test_support::read_all(read, bytes));
    EXPECT_STREQ(read.name, "");
    EXPECT_STREQ(read.short_heading, "");
    EXPECT_STREQ(read.description, "");
    EXPECT_EQ(read.id, 523);
    EXPECT_EQ(read.category, -1);
    EXPECT_EQ(read.width, 0);
    EXPECT_EQ(read.flags, 0);
    EXPECT_EQ(read.position, 7);
    EXPECT_EQ(read.sort_rank, 2);

    // The old full form, with a name of 300 characters: 255 kept and the next fields read.
    const std::string long_name(300, 'n');
    const std::string old = BYTES()
                                .u8(1)
                                .text(long_name)
                                .text("SH")
                                .text("Desc")
                                .i32(0x10000 + 16)
                                .i32(3)
                                .i16(-28)
                                .u8(8)
                                .u8(1)
                                .i32(-1)
                                .i32(0)
                                .u8(1)
                                .s;
    EXPECT_TRUE(test_support::read_all(read, old));
    EXPECT_EQ(std::string(read.name), long_name.substr(0, 255));
    EXPECT_STREQ(read.short_heading, "SH");
    // The old form has the id in four bytes, of which the low sixteen bits are kept: 65536 + 16
    // becomes 16.
    EXPECT_EQ(read.id, 16);
    EXPECT_EQ(read.category, 3);
    EXPECT_EQ(read.width, -28);
    EXPECT_EQ(read.flags, 8);
    EXPECT_EQ(read.position, -1);
    EXPECT_EQ(read.sort_ascending, 1);

    TABLE_VIEW_CATEGORY category("Batting Ratings", 1);
    // A category is stored as its version byte alone. Reading that clears the name and sets the id
    // to -1, while version 1 still brings both.
    EXPECT_EQ(test_support::written(category), BYTES().u8(2).s);
    EXPECT_TRUE(test_support::read_all(category, BYTES().u8(2).s));
    EXPECT_STREQ(category.name, "");
    EXPECT_EQ(category.id, -1);
    EXPECT_TRUE(test_support::read_all(category, BYTES().u8(1).text("Old").i32(5).s));
    EXPECT_STREQ(category.name, "Old");
    EXPECT_EQ(category.id, 5);
}

TEST(TableStoredForms, FiltersAndConditions) {
    TABLE_FILTER filter;
    filter.set_name("Closer");
    filter.add_condition(records_condition(17, FILTER_OPERATOR_IS, 13, 0, 1, "x", 2.5));
    // After the version come the id, operator, text, value, secondary value, the enabled flag and
    // then logical_or, the reverse of the helper's argument order. The operator is stored as its
    // number, so renumbering the operators would change the meaning of saved filters.
    const std::string condition_bytes = BYTES().u8(2).i16(17).u8(1).text("x").f64(13).f64(2.5).u8(1).u8(0).s;
    EXPECT_EQ(test_support::written(filter), BYTES().u8(1).text("Closer").i32(1).append(condition_bytes).s);

    // A version-1 condition's id is 4 bytes; written back it is version 2 with 2 bytes.
    const std::string old =
        BYTES().u8(1).i32(0x7FFF0000 + 526).u8(11).text("").f64(0.3).f64(-1).u8(1).u8(1).s;
    TABLE_FILTER_CONDITION condition;
    EXPECT_TRUE(test_support::read_all(condition, old));
    EXPECT_EQ(condition.id, 526);
    EXPECT_EQ(test_support::written(condition),
              BYTES().u8(2).i16(526).u8(11).text("").f64(0.3).f64(-1).u8(1).u8(1).s);

    // A name of 300 characters keeps 255 and the conditions after it are read.
    const std::string long_form = BYTES().u8(1).text(std::string(300, 'q')).i32(1).append(condition_bytes).s;
    TABLE_FILTER read;
    EXPECT_TRUE(test_support::read_all(read, long_form));
    EXPECT_EQ(std::strlen(read.name), 255u);
    ASSERT_EQ(read.get_condition_count(), 1);
    EXPECT_TRUE(read.get_condition(0)->is_equal(*filter.get_condition(0)));

    // A text length of two thousand million ends the read at once; the text stays as it was.
    read.set_name("Before");
    MEMORY_DEVICE damaged(BYTES().u8(1).i32(2000000000).s + "abc");
    DATA_IO io(damaged, DATA_IO::READING, 0);
    EXPECT_FALSE(io(read));
    EXPECT_STREQ(read.name, "Before");
    // One version byte and four length bytes were taken; the three letters after them were not
    // consumed.
    EXPECT_EQ(damaged.position, 5);

    // A count of conditions that the bytes left cannot hold: the read fails and says so; the name read
    // before stays.
    MEMORY_DEVICE short_filter(BYTES().u8(1).text("ab").i32(1).s);
    EXPECT_FALSE(read.get_from_data_device(short_filter));
    EXPECT_STREQ(read.name, "ab");
    // The condition from the earlier read is gone too, so after a failed read the filter can hold
    // a new name and no conditions.
    EXPECT_EQ(read.get_condition_count(), 0);
}

std::string records_fixture(const char* name) {
    return test_support::source_folder() + "/tests/data/tables/" + name;
}

TEST(TableStoredForms, DamagedListFiles) {
    const FOLDER folder = test_support::folder_at(test_support::source_folder() + "/tests/data/tables");
    OWNED_LIST<TABLE_VIEW> views;
    // The list is given a view beforehand, so the count of 0 below shows that a failed read also
    // clears what was there.
    views.add_new();
    // A count of a million views in a file of 53 bytes reads nothing.
    EXPECT_FALSE(read_table_views_file(folder, "views_count_too_large", views));
    EXPECT_EQ(views.count(), 0);

    // repeat_columns 0 and 30,000 are taken as 1 and 8.
    ASSERT_TRUE(read_table_views_file(folder, "views_repeat_columns", views));
    ASSERT_EQ(views.count(), 2);
    EXPECT_EQ(views.at(0)->repeat_columns, 1);
    EXPECT_EQ(views.at(1)->repeat_columns, 8);
    EXPECT_STREQ(views.at(1)->name, "Thirty thousand");

    // The second filter claims two thousand million conditions: the first filter stays.
    OWNED_LIST<TABLE_FILTER> filters;
    EXPECT_FALSE(read_table_filters_file(folder, "filters_damaged_count", filters));
    ASSERT_EQ(filters.count(), 1);
    EXPECT_STREQ(filters.at(0)->name, "Kept");
    EXPECT_EQ(filters.at(0)->get_condition_count(), 1);
    EXPECT_FALSE(test_support::read_file(records_fixture("filters_damaged_count")).empty());
}

struct RECORDS_OWNER {
    int32_t written = 0;
    int32_t read = 0;
};

TEST(TableStoredForms, ListFilesRoundTrip) {
    test_support::TEMP_FOLDER temp;
    const FOLDER folder = test_support::folder_at(temp.path());
    const TABLE_VIEW catalogue(RECORDS_CATALOGUE, RECORDS_CATEGORIES, "Default");

    TABLE_STATE state;
    state.view.assign(catalogue);
    // Sorting by B makes the state differ from the catalogue, whose key is G. A key of 2 after
    // reading can then come from nowhere but the file.
    state.view.sort_by_column(1, false);
    state.filter.set_name("Custom");
    state.filter.add_condition(records_condition(3, FILTER_OPERATOR_IS_BELOW, 4));
    state.scroll_row = 4321;
    state.page = 3;
    RECORDS_OWNER owner{77, 0};
    // The owner arrives as an untyped pointer, so the cast has to match the &owner passed along
    // with the callback, in writing and reading alike.
    auto write_owner = [](DATA_FILE& file, void* context) {
        file.write_int(static_cast<RECORDS_OWNER*>(context)->written);
    };
    auto read_owner = [](DATA_FILE& file, void* context) {
        file.read_int(static_cast<RECORDS_OWNER*>(context)->read);
    };
    ASSERT_TRUE(write_table_state_file(folder, "all_players", state, write_owner, &owner));

    TABLE_STATE back;
    ASSERT_TRUE(read_table_state_file(folder, "all_players", back, read_owner, &owner));
    EXPECT_EQ(owner.read, 77);  // the owner's part comes back after the table's
    EXPECT_EQ(back.scroll_row, 4321);
    EXPECT_EQ(back.page, 3);
    EXPECT_STREQ(back.filter.name, "Custom");
    EXPECT_TRUE(back.filter.is_equal(state.filter));
    // The view read from the file has to be laid over the catalogue before it can be compared,
    // since names, categories and widths are not in the file.
    back.view.apply_saved_view(catalogue);
    EXPECT_TRUE(back.view.is_equal(state.view));
    // Checked on its own because is_equal on views ignores the sort keys.
    EXPECT_EQ(records_keys(back.view), (std::vector<int16_t>{2}));

    // The state file opens with the byte-order byte 0; the view follows.
    const std::string bytes = test_support::read_file(temp.file("all_players"));
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 1);
    // A file that does not exist and an empty file name both give false, and null callbacks are
    // accepted for a table whose owner stores nothing.
    EXPECT_FALSE(read_table_state_file(folder, "missing", back, nullptr, nullptr));
    EXPECT_FALSE(read_table_state_file(folder, "", back, nullptr, nullptr));

    OWNED_LIST<TABLE_VIEW> views;
    views.add_new()->assign(catalogue);
    views.add_new()->assign(state.view);
    OWNED_LIST<TABLE_FILTER> filters;
    filters.add_new()->assign(state.filter);
    ASSERT_TRUE(write_table_views_file(folder, "all_players_views", views));
    ASSERT_TRUE(write_table_filters_file(folder, "all_players_filters", filters));
    OWNED_LIST<TABLE_VIEW> views_back;
    OWNED_LIST<TABLE_FILTER> filters_back;
    ASSERT_TRUE(read_table_views_file(folder, "all_players_views", views_back));
    ASSERT_TRUE(read_table_filters_file(folder, "all_players_filters", filters_back));
    ASSERT_EQ(views_back.count(), 2);
    ASSERT_EQ(filters_back.count(), 1);
    // Lists come back in the order in which they were written, so the catalogue's view is first.
    EXPECT_STREQ(views_back.at(0)->name, "Default");
    EXPECT_TRUE(filters_back.at(0)->is_equal(state.filter));
}

}  // namespace
