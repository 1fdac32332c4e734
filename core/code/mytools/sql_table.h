// SQLDB_TABLE_OBJECT: one row of a dumped table (its name and ordered columns, each with a type, a text
// width, a key flag and the value text of the row being written), and the setters that fill a row by
// column name.
//
// A value is held as the literal that goes into the output: numbers written out, texts quoted and escaped
// for the table's output form, or nothing (an unset column: NULL in SQL, an empty field in CSV). The
// output form and the accent switch belong to the table object, so two dumps never disturb each other.
// The setters know no record; each record class declares its columns and fills its rows through them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CALENDAR_DATE;

// Column kinds.
enum SQLDB_FIELD_TYPE : int32_t {
    SQLDB_FIELD_BIT = 1,     // a flag
    SQLDB_FIELD_TEXT = 2,    // a text of at most `width` characters
    SQLDB_FIELD_LONG = 4,    // a 32-bit integer
    SQLDB_FIELD_BYTE = 5,    // an 8-bit value
    SQLDB_FIELD_SHORT = 6,   // a 16-bit integer
    SQLDB_FIELD_DOUBLE = 7,  // floating point
    SQLDB_FIELD_DATE = 8,    // a date
};

// Output forms.
enum SQLDB_OUTPUT_MODE : int32_t {
    SQLDB_MODE_ACCESS = 0,
    SQLDB_MODE_MYSQL = 1,
    SQLDB_MODE_CSV = 2,
};

struct SQLDB_FIELD {
    std::string name;
    int32_t field_type = 0;
    int16_t width = 0;
    uint8_t key = 0;
    // The value literal of the current row; meaningful only while `set`.
    std::string value;
    bool set = false;
    // An earlier column bears the same name (so this one is never set).
    bool shadowed = false;
};

class SQLDB_TABLE_OBJECT {
public:
    explicit SQLDB_TABLE_OBJECT(std::string table_name, int32_t output_mode = SQLDB_MODE_CSV,
                                bool accents_replaced = false)
        : name(std::move(table_name)), mode(output_mode), replace_accents(accents_replaced) {}

    // Every column back to unset, before a row is filled (the value storage is kept for reuse).
    void clear_values();
    // The first column of the name; null when there is none.
    SQLDB_FIELD* find_field(std::string_view field_name);

    std::string name;
    std::vector<SQLDB_FIELD> fields;
    int32_t mode;
    bool replace_accents;
    // What a money amount is multiplied by for the output (the world's currency factor).
    double currency_factor = 1.0;
    // Names given to a setter that no column bears, in the order met (cleared with the values).
    std::vector<std::string> missed_names;
    // Working texts of the string setter, reused from row to row.
    std::string cut_text;
    std::string escaped_text;

private:
    // Where the next lookup starts: rows are mostly filled in column order.
    size_t next_field_ = 0;
};

// Appends a column with an unset value and returns it (no check for a repeated name or a valid type).
SQLDB_FIELD* sqldb_add_field(SQLDB_TABLE_OBJECT* table, const char* name, int32_t field_type, int16_t width,
                             uint8_t key);

// Stores the literal in the first column of the name; false (nothing stored, the name kept in
// `missed_names`) when no column bears it or there is no table object.
bool sqldb_set_field_value(SQLDB_TABLE_OBJECT* table, const char* name, std::string_view literal);
// Marks the column unset (NULL); false as sqldb_set_field_value.
bool sqldb_set_field_null(SQLDB_TABLE_OBJECT* table, const char* name);

// The typed setters answer true, also when no column bears the name (the value is then lost).
bool sqldb_set_field_char(SQLDB_TABLE_OBJECT* table, const char* name, int8_t value);
bool sqldb_set_field_byte(SQLDB_TABLE_OBJECT* table, const char* name, uint8_t value);
bool sqldb_set_field_short(SQLDB_TABLE_OBJECT* table, const char* name, int16_t value);
bool sqldb_set_field_ushort(SQLDB_TABLE_OBJECT* table, const char* name, uint16_t value);
bool sqldb_set_field_int(SQLDB_TABLE_OBJECT* table, const char* name, int32_t value);
bool sqldb_set_field_uint(SQLDB_TABLE_OBJECT* table, const char* name, uint32_t value);
// Four decimals; a NaN or an infinity leaves the column unset.
bool sqldb_set_field_double(SQLDB_TABLE_OBJECT* table, const char* name, double value);
// "year-month-day" quoted for the form, without leading zeros; an unset date leaves the column unset.
bool sqldb_set_field_date(SQLDB_TABLE_OBJECT* table, const char* name, const CALENDAR_DATE& date);
// An internal (code page 1252) text: cut to the column's width in characters, accents replaced when the
// table asks for it, quoted and escaped for the form and written as UTF-8. Null gives an empty text.
bool sqldb_set_field_string(SQLDB_TABLE_OBJECT* table, const char* name, const char* text);

// The column type as the Access and the MySQL scripts write it (width for the texts); empty for a type
// without a column form.
std::string sqldb_access_type(const SQLDB_FIELD& field);
std::string sqldb_mysql_type(const SQLDB_FIELD& field);

// A value in decimal whatever its integer type (the column's type decides only the create statement), a
// double, a date or a text, through the setters above.
bool sqldb_set_field_int64(SQLDB_TABLE_OBJECT* table, const char* name, int64_t value);
bool sqldb_set_field_uint64(SQLDB_TABLE_OBJECT* table, const char* name, uint64_t value);
template <typename T>
inline std::enable_if_t<std::is_integral_v<T>, bool> sqldb_put(SQLDB_TABLE_OBJECT* table, const char* name,
                                                               T value) {
    if constexpr (std::is_signed_v<T>) {
        return sqldb_set_field_int64(table, name, static_cast<int64_t>(value));
    } else {
        return sqldb_set_field_uint64(table, name, static_cast<uint64_t>(value));
    }
}
inline bool sqldb_put(SQLDB_TABLE_OBJECT* table, const char* name, double value) {
    return sqldb_set_field_double(table, name, value);
}
inline bool sqldb_put(SQLDB_TABLE_OBJECT* table, const char* name, const CALENDAR_DATE& date) {
    return sqldb_set_field_date(table, name, date);
}
inline bool sqldb_put(SQLDB_TABLE_OBJECT* table, const char* name, const char* text) {
    return sqldb_set_field_string(table, name, text);
}

// One column of a record's table: its declaration and how a record fills it (null: the row writer's
// caller fills it, such as the owner's id of a statistics line). A record's column list and its row
// writer are one array, so they cannot disagree.
template <typename RECORD>
struct SQLDB_COLUMN {
    const char* name;
    int32_t field_type;
    int16_t width;
    uint8_t key;
    void (*put)(SQLDB_TABLE_OBJECT* table, const char* name, const RECORD& record);
};

template <typename RECORD, size_t N>
bool sqldb_add_columns(SQLDB_TABLE_OBJECT* table, const SQLDB_COLUMN<RECORD> (&columns)[N]) {
    if (table == nullptr) return false;
    for (const SQLDB_COLUMN<RECORD>& column : columns)
        sqldb_add_field(table, column.name, column.field_type, column.width, column.key);
    return true;
}

template <typename RECORD, size_t N>
bool sqldb_put_columns(SQLDB_TABLE_OBJECT* table, const SQLDB_COLUMN<RECORD> (&columns)[N], const RECORD& record) {
    if (table == nullptr) return false;
    for (const SQLDB_COLUMN<RECORD>& column : columns) {
        if (column.put != nullptr) column.put(table, column.name, record);
    }
    return true;
}

// clang-format off
// A column named as the record's member that fills it (RECORD names the record type where it is used).
#define SQLDB_MEMBER(member, type)                                                                   \
    SQLDB_COLUMN<RECORD> {                                                                           \
        #member, type, 0, 0,                                                                         \
        [](SQLDB_TABLE_OBJECT* t, const char* n, const RECORD& r) { sqldb_put(t, n, r.member); }     \
    }
// A column of any name filled by an expression of the record r.
#define SQLDB_VALUE(name, type, width, key, expression)                                              \
    SQLDB_COLUMN<RECORD> {                                                                           \
        name, type, width, key,                                                                      \
        [](SQLDB_TABLE_OBJECT* t, const char* n, const RECORD& r) {                                  \
            (void)r;                                                                                 \
            sqldb_put(t, n, expression);                                                             \
        }                                                                                            \
    }
// A column its row writer's caller fills.
#define SQLDB_GIVEN(name, type, key) SQLDB_COLUMN<RECORD> { name, type, 0, key, nullptr }
// clang-format on
