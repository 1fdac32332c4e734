// Tests of the dump's table object: the value literals of each output form, the column cut, unset values,
// repeated and unknown names and the reset between rows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "mytools/sql_table.h"
#include "mytools/text_transforms.h"
#include "zirk/calendar_date.h"

namespace {

// The literal a column holds, "<unset>" when it has none.
std::string literal(SQLDB_TABLE_OBJECT& table, const char* name) {
    SQLDB_FIELD* field = table.find_field(name);
    if (field == nullptr) return "<no column>";
    return field->set ? field->value : "<unset>";
}

SQLDB_TABLE_OBJECT table_of_mode(int32_t mode, bool accents = false) {
    SQLDB_TABLE_OBJECT table("t", mode, accents);
    sqldb_add_field(&table, "name", SQLDB_FIELD_TEXT, 8, 0);
    sqldb_add_field(&table, "wide", SQLDB_FIELD_TEXT, 50, 0);
    sqldb_add_field(&table, "day", SQLDB_FIELD_DATE, 0, 0);
    sqldb_add_field(&table, "rate", SQLDB_FIELD_DOUBLE, 0, 0);
    return table;
}

TEST(SqlTable, TextsAndDatesPerForm) {
    CALENDAR_DATE april;
    april.set_date(4, 2010, 1);
    const struct {
        int32_t mode;
        const char* quote_text;
        const char* date;
        const char* empty_text;
    } cases[] = {{SQLDB_MODE_ACCESS, "\"O\"\"Brien\\X\"", "\"2010-04-01\"", "\"\""},
                 {SQLDB_MODE_MYSQL, "'O\"Brien\\\\X'", "'2010-04-01'", "''"},
                 {SQLDB_MODE_CSV, "\"O\"\"Brien\\X\"", "\"2010-04-01\"", "\"\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SQLDB_TABLE_OBJECT table = table_of_mode(c.mode);
        sqldb_set_field_string(&table, "wide", "O\"Brien\\X");
        EXPECT_EQ(literal(table, "wide"), c.quote_text);
        sqldb_set_field_date(&table, "day", april);
        EXPECT_EQ(literal(table, "day"), c.date);
        sqldb_set_field_date(&table, "day", CALENDAR_DATE());
        EXPECT_EQ(literal(table, "day"), "<unset>");
        sqldb_set_field_string(&table, "wide", nullptr);
        EXPECT_EQ(literal(table, "wide"), c.empty_text);
    }
    // A date with day 0 is unset even when month and year are set.
    SQLDB_TABLE_OBJECT table = table_of_mode(SQLDB_MODE_MYSQL);
    CALENDAR_DATE no_day;
    no_day.month = 4;
    no_day.year = 2010;
    sqldb_set_field_date(&table, "day", no_day);
    EXPECT_EQ(literal(table, "day"), "<unset>");
}

TEST(SqlTable, TextWidthCutsBeforeEscaping) {
    const struct {
        int32_t mode;
        const char* text;
        const char* stored;
    } cases[] = {{SQLDB_MODE_ACCESS, "ABCDEFGHIJ", "\"ABCDEFGH\""},
                 {SQLDB_MODE_MYSQL, "ABCDEFGH", "'ABCDEFGH'"},
                 // The eighth character is the one escaped: the pair stays whole.
                 {SQLDB_MODE_MYSQL, "ABCDEFG'XYZ", "'ABCDEFG'''"},
                 {SQLDB_MODE_MYSQL, "ABCDEFG\\XYZ", "'ABCDEFG\\\\'"},
                 {SQLDB_MODE_CSV, "ABCDEFG\"XYZ", "\"ABCDEFG\"\"\""},
                 // Characters, not bytes: an accented letter is one character and two bytes of UTF-8.
                 {SQLDB_MODE_CSV, "\351\351\351\351\351\351\351\351\351", "\"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\""},
                 // A wide-character run counts one character per escaped character and is never split.
                 {SQLDB_MODE_CSV, "ABCDEF\x01,0416,0416,0416\x01Z", "\"ABCDEF\xd0\x96\xd0\x96\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SQLDB_TABLE_OBJECT table = table_of_mode(c.mode);
        sqldb_set_field_string(&table, "name", c.text);
        EXPECT_EQ(literal(table, "name"), c.stored);
    }
    // Long texts are kept whole where the column allows it.
    SQLDB_TABLE_OBJECT table("t", SQLDB_MODE_CSV);
    sqldb_add_field(&table, "long", SQLDB_FIELD_TEXT, 3000, 0);
    sqldb_set_field_string(&table, "long", std::string(2500, 'x').c_str());
    EXPECT_EQ(literal(table, "long").size(), 2502u);
}

TEST(SqlTable, AccentsReplacedWhenTheTableAsksForIt) {
    SQLDB_TABLE_OBJECT table = table_of_mode(SQLDB_MODE_MYSQL, true);
    sqldb_set_field_string(&table, "wide", "Jos\351 \306sir \x01,0416\x01 \200");
    EXPECT_EQ(literal(table, "wide"), "'Jose AEsir ? ?'");
    // The two letters of a fold still count against the width.
    sqldb_set_field_string(&table, "name", "ABCDEF\306G");
    EXPECT_EQ(literal(table, "name"), "'ABCDEFAE'");
    EXPECT_EQ(replace_accents(std::string(3000, '\351')), std::string(3000, 'e'));
}

TEST(SqlTable, NumbersAndUnsetValues) {
    SQLDB_TABLE_OBJECT table("t");
    sqldb_add_field(&table, "n", SQLDB_FIELD_LONG, 0, 0);
    const auto as_text = [&](auto set) {
        set();
        return literal(table, "n");
    };
    EXPECT_EQ(as_text([&] { sqldb_set_field_char(&table, "n", static_cast<int8_t>(0xC8)); }), "-56");
    EXPECT_EQ(as_text([&] { sqldb_set_field_byte(&table, "n", 0xC8); }), "200");
    EXPECT_EQ(as_text([&] { sqldb_set_field_short(&table, "n", -32768); }), "-32768");
    EXPECT_EQ(as_text([&] { sqldb_set_field_ushort(&table, "n", 65535); }), "65535");
    EXPECT_EQ(as_text([&] { sqldb_set_field_int(&table, "n", INT32_MIN); }), "-2147483648");
    EXPECT_EQ(as_text([&] { sqldb_set_field_uint(&table, "n", UINT32_MAX); }), "4294967295");
    EXPECT_EQ(as_text([&] { sqldb_set_field_double(&table, "n", 2.5); }), "2.5000");
    EXPECT_EQ(as_text([&] { sqldb_set_field_double(&table, "n", 0.3); }), "0.3000");
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1.0 / 0.0})
        EXPECT_EQ(as_text([&] { sqldb_set_field_double(&table, "n", bad); }), "<unset>");
}

TEST(SqlTable, NamesRowsAndMissedColumns) {
    SQLDB_TABLE_OBJECT table("t");
    sqldb_add_field(&table, "a", SQLDB_FIELD_LONG, 0, 0);
    sqldb_add_field(&table, "a", SQLDB_FIELD_LONG, 0, 0);
    sqldb_add_field(&table, "b", SQLDB_FIELD_LONG, 0, 0);
    // Of two columns with one name only the first is set.
    sqldb_set_field_int(&table, "a", 7);
    EXPECT_TRUE(table.fields[0].set);
    EXPECT_FALSE(table.fields[1].set);
    // Names are compared exactly; an unknown one answers false and is remembered.
    EXPECT_FALSE(sqldb_set_field_value(&table, "B", "1"));
    EXPECT_TRUE(sqldb_set_field_int(&table, "c", 1));
    EXPECT_EQ(table.missed_names, (std::vector<std::string>{"B", "c"}));
    EXPECT_FALSE(sqldb_set_field_value(nullptr, "a", "1"));
    // A column set in the first row and not in the second is unset in the second.
    sqldb_set_field_int(&table, "b", 3);
    table.clear_values();
    sqldb_set_field_int(&table, "a", 8);
    EXPECT_EQ(literal(table, "a"), "8");
    EXPECT_EQ(literal(table, "b"), "<unset>");
    EXPECT_TRUE(table.missed_names.empty());
}

TEST(SqlTable, ColumnTypesOfTheScripts) {
    const struct {
        int32_t type;
        const char* access;
        const char* mysql;
    } cases[] = {{SQLDB_FIELD_BIT, "BIT", "SMALLINT"},       {SQLDB_FIELD_TEXT, "TEXT(8)", "VARCHAR(8)"},
                 {SQLDB_FIELD_LONG, "LONG", "BIGINT"},       {SQLDB_FIELD_BYTE, "BYTE", "SMALLINT"},
                 {SQLDB_FIELD_SHORT, "SHORT", "INT"},        {SQLDB_FIELD_DOUBLE, "DOUBLE", "DOUBLE"},
                 {SQLDB_FIELD_DATE, "DATETIME", "DATE"},     {3, "", ""}};
    for (const auto& c : cases) {
        SQLDB_FIELD field;
        field.field_type = c.type;
        field.width = 8;
        EXPECT_EQ(sqldb_access_type(field), c.access);
        EXPECT_EQ(sqldb_mysql_type(field), c.mysql);
    }
}

}  // namespace
