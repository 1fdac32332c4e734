// The orders of the in-game browser's table rows when a header is clicked: each kind of column content has
// its comparator. Rows never leave their group (the lower group first, whatever the direction); within a
// group the comparison gives the ascending order (smaller, earlier, A..Z) with the flag clear and is negated
// with the flag set. A comparison of texts one of which is empty (or, for dates, not ten characters long)
// gives 0.
#pragma once

#include <cstdint>
#include <string>

struct BROWSER_TABLE_ROW_KEY {
    int16_t group = 0;
    float number = 0.0f;  // the number a numeric column reads
    std::string text;     // the cell text of the sort column
};

int16_t compare_table_rows_as_numbers(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag);
// compare_text_folded with case ignored.
int16_t compare_table_rows_as_text(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag);
// "dd.mm.yyyy" and the like: characters 7-10, then 4-5, then 1-2, byte by byte.
int16_t compare_table_rows_as_dates(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag);
// Whole numbers with thousands separators ("1,200").
int16_t compare_table_rows_as_amounts(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag);
// Feet and inches ("5'11\"").
int16_t compare_table_rows_as_heights(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag);
// Position codes, case-sensitive: "C" 1, "1B" 2 .. "RF" 8, anything else ("DH", "P") 0.
int16_t compare_table_rows_as_positions(const BROWSER_TABLE_ROW_KEY* a, const BROWSER_TABLE_ROW_KEY* b, int32_t flag);
