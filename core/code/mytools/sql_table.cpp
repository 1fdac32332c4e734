// The table object of the database dumps and its setters.
#include "mytools/sql_table.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "mytools/text_transforms.h"
#include "zirk/calendar_date.h"
#include "zirk/text_encoding.h"

namespace {

// Stores a number through the column's own value text.
template <typename T>
bool set_number(SQLDB_TABLE_OBJECT* table, const char* name, T value) {
    // The longest 64-bit numbers, such as -9223372036854775808, take 20 characters, so 24 always
    // suffice and the conversion cannot run out of room. No terminator is written; the length
    // comes from the end pointer.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    sqldb_set_field_value(table, name, std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
    return true;
}

// The string setter doubles this same character inside a text, so the enclosing quote and the
// doubled one must keep coming from here.
char text_quote(int32_t mode) { return mode == SQLDB_MODE_MYSQL ? '\'' : '"'; }

// The first `width` characters of an internal text; a run of escaped wide characters counts one character
// per escaped character and is closed again when the cut falls inside it.
void cut_to_width(std::string_view text, int32_t width, std::string& out) {
    // The output is emptied before the input is read, so `text` must never be a view into `out`.
    out.clear();
    int32_t count = 0;
    size_t i = 0;
    // A full width ends the loop before a new opening mark is copied, so a cut never leaves an
    // empty run at the end.
    while (i < text.size() && count < width) {
        if (text[i] != WIDE_ESCAPE_MARK) {
            out += text[i++];
            ++count;
            continue;
        }
        out += text[i++];
        // Each item of a run is a comma and the digits after it, and counts as one character. With
        // width 1, a run holding ",1234,5678" keeps its opening mark and ",1234", gets a closing
        // mark, and the rest is skipped.
        while (i < text.size() && text[i] == ',' && count < width) {
            size_t end = i + 1;
            while (end < text.size() && text[end] != ',' && text[end] != WIDE_ESCAPE_MARK) ++end;
            out.append(text.substr(i, end - i));
            i = end;
            ++count;
        }
        // The closing mark is written here in every case, also for a run that the input leaves
        // open; the code below only moves past the input's own mark.
        out += WIDE_ESCAPE_MARK;
        if (i < text.size() && text[i] == WIDE_ESCAPE_MARK) {
            ++i;
        } else {
            // The cut fell inside the run: skip the rest of it.
            while (i < text.size() && text[i] != WIDE_ESCAPE_MARK) ++i;
            if (i < text.size()) ++i;
        }
    }
}

}  // namespace

void SQLDB_TABLE_OBJECT::clear_values() {
    // Only the flag is reset. The old literal stays in `value`, so readers must test `set` first.
    for (SQLDB_FIELD& field : fields) field.set = false;
    missed_names.clear();
}

SQLDB_FIELD* SQLDB_TABLE_OBJECT::find_field(std::string_view field_name) {
    // Rows are mostly filled in column order: the column after the last one found is tried first, unless
    // an earlier column bears the same name (the first of a name is the one set).
    if (next_field_ < fields.size() && !fields[next_field_].shadowed && fields[next_field_].name == field_name)
        return &fields[next_field_++];
    // The search from the front returns the first column of a name. It also restarts the shortcut
    // for a new row: after the last of three columns `next_field_` is 3, the bounds test fails,
    // and finding column 0 here sets it to 1.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == field_name) {
            next_field_ = i + 1;
            return &fields[i];
        }
    }
    return nullptr;
}

SQLDB_FIELD* sqldb_add_field(SQLDB_TABLE_OBJECT* table, const char* name, int32_t field_type, int16_t width,
                             uint8_t key) {
    if (table == nullptr) return nullptr;
    const std::string_view field_name = name != nullptr ? name : "";
    // The lookup must run before the column is appended, or it could meet the new column itself.
    const bool shadowed = table->find_field(field_name) != nullptr;
    SQLDB_FIELD& field = table->fields.emplace_back();
    field.name = field_name;
    field.shadowed = shadowed;
    field.field_type = field_type;
    field.width = width;
    field.key = key;
    // The pointer refers into the vector, so adding another column may invalidate it.
    return &field;
}

bool sqldb_set_field_value(SQLDB_TABLE_OBJECT* table, const char* name, std::string_view literal) {
    if (table == nullptr) return false;
    SQLDB_FIELD* field = table->find_field(name != nullptr ? name : "");
    if (field == nullptr) {
        table->missed_names.emplace_back(name != nullptr ? name : "");
        return false;
    }
    // The literal is copied, which lets the typed setters pass views of their local buffers.
    field->value.assign(literal);
    field->set = true;
    return true;
}

bool sqldb_set_field_null(SQLDB_TABLE_OBJECT* table, const char* name) {
    // Storing the empty literal turns `set` on, so the flag has to be turned off afterwards. The
    // second lookup finds the same column, because a later one of the same name is shadowed and
    // never returned.
    if (!sqldb_set_field_value(table, name, "")) return false;
    table->find_field(name)->set = false;
    return true;
}

bool sqldb_set_field_char(SQLDB_TABLE_OBJECT* table, const char* name, int8_t value) {
    // Widening keeps the sign: an int8_t of -1 is stored as "-1", while the byte setter stores 255
    // as "255".
    return set_number(table, name, static_cast<int32_t>(value));
}
bool sqldb_set_field_byte(SQLDB_TABLE_OBJECT* table, const char* name, uint8_t value) {
    return set_number(table, name, static_cast<uint32_t>(value));
}
bool sqldb_set_field_short(SQLDB_TABLE_OBJECT* table, const char* name, int16_t value) {
    return set_number(table, name, static_cast<int32_t>(value));
}
bool sqldb_set_field_ushort(SQLDB_TABLE_OBJECT* table, const char* name, uint16_t value) {
    return set_number(table, name, static_cast<uint32_t>(value));
}
bool sqldb_set_field_int(SQLDB_TABLE_OBJECT* table, const char* name, int32_t value) {
    return set_number(table, name, value);
}
bool sqldb_set_field_uint(SQLDB_TABLE_OBJECT* table, const char* name, uint32_t value) {
    return set_number(table, name, value);
}

bool sqldb_set_field_int64(SQLDB_TABLE_OBJECT* table, const char* name, int64_t value) {
    return set_number(table, name, value);
}
bool sqldb_set_field_uint64(SQLDB_TABLE_OBJECT* table, const char* name, uint64_t value) {
    return set_number(table, name, value);
}

bool sqldb_set_field_double(SQLDB_TABLE_OBJECT* table, const char* name, double value) {
    if (!std::isfinite(value)) {
        // The result is dropped on purpose of the always-true answer; an unknown name is still
        // recorded in `missed_names`.
        sqldb_set_field_null(table, name);
        return true;
    }
    char digits[64];
    const int length = std::snprintf(digits, sizeof digits, "%.4f", value);
    sqldb_set_field_value(table, name, std::string_view(digits, static_cast<size_t>(length)));
    return true;
}

bool sqldb_set_field_date(SQLDB_TABLE_OBJECT* table, const char* name, const CALENDAR_DATE& date) {
    // The output mode is read from the table below, so a null table has to leave here.
    if (table == nullptr) return true;
    // One zero part is enough to make the whole date unset.
    if (date.day == 0 || date.month == 0 || date.year == 0) {
        sqldb_set_field_null(table, name);
        return true;
    }
    const char quote = text_quote(table->mode);
    char text[32];
    // The year is padded to four digits, month and day to two: 5 March 2024 becomes '2024-03-05'
    // for MySQL, and the same in double quotes for the other modes.
    const int length = std::snprintf(text, sizeof text, "%c%04d-%02d-%02d%c", quote, static_cast<int>(date.year),
                                     static_cast<int>(date.month), static_cast<int>(date.day), quote);
    sqldb_set_field_value(table, name, std::string_view(text, static_cast<size_t>(length)));
    return true;
}

bool sqldb_set_field_string(SQLDB_TABLE_OBJECT* table, const char* name, const char* text) {
    if (table == nullptr) return true;
    SQLDB_FIELD* field = table->find_field(name != nullptr ? name : "");
    // An unknown column is recorded before any cutting or converting is done for it.
    if (field == nullptr) {
        table->missed_names.emplace_back(name != nullptr ? name : "");
        return true;
    }
    const std::string_view whole = text != nullptr ? text : "";
    // Only a text column with a positive width limits the text; for the others the limit is
    // INT32_MAX, which means no cut in practice.
    const int32_t width = field->field_type == SQLDB_FIELD_TEXT && field->width > 0 ? field->width : INT32_MAX;
    cut_to_width(whole, width, table->cut_text);
    if (table->replace_accents) {
        // A replaced letter may stand for two (AE), so the plain text is cut again.
        const std::string plain = replace_accents(table->cut_text);
        // With width 3, a text "Æab" that became "AEab" is reduced to "AEa". `plain` is a separate
        // string because this call empties `cut_text` first.
        cut_to_width(plain, width, table->cut_text);
    }
    // The conversion follows the cut because the width counts characters, while one character may
    // take several bytes in UTF-8.
    const std::string utf8 = cp1252_to_utf8(table->cut_text);
    const char quote = text_quote(table->mode);
    std::string& out = table->escaped_text;
    out.clear();
    out += quote;
    // Going byte by byte is sound here: quotes and backslashes are ASCII, and no byte of a
    // multi-byte UTF-8 character has an ASCII value.
    for (char c : utf8) {
        // In MySQL mode O'Neil becomes 'O''Neil'. In the other modes the quote is the double one,
        // so the apostrophe passes unchanged.
        if (c == quote) out += quote;
        // MySQL by default reads a backslash in a string as an escape, so it is doubled there; the
        // other modes keep it single.
        if (c == '\\' && table->mode == SQLDB_MODE_MYSQL) out += '\\';
        out += c;
    }
    out += quote;
    // Copying instead of moving leaves `escaped_text` its storage for the next text.
    field->value.assign(out);
    field->set = true;
    return true;
}

std::string sqldb_access_type(const SQLDB_FIELD& field) {
    switch (field.field_type) {
    case SQLDB_FIELD_BIT: return "BIT";
    // The width matters to the text type alone; the other types ignore it.
    case SQLDB_FIELD_TEXT: return "TEXT(" + std::to_string(field.width) + ")";
    case SQLDB_FIELD_LONG: return "LONG";
    case SQLDB_FIELD_BYTE: return "BYTE";
    case SQLDB_FIELD_SHORT: return "SHORT";
    case SQLDB_FIELD_DOUBLE: return "DOUBLE";
    case SQLDB_FIELD_DATE: return "DATETIME";
    default: return "";
    }
}

// Each MySQL type holds every value its setters write under strict mode: a flag or a byte may be any of
// 0 to 255, a 16-bit column may receive an unsigned value and a 32-bit one an unsigned value.
std::string sqldb_mysql_type(const SQLDB_FIELD& field) {
    switch (field.field_type) {
    case SQLDB_FIELD_BIT: return "SMALLINT";
    case SQLDB_FIELD_TEXT: return "VARCHAR(" + std::to_string(field.width) + ")";
    // An unsigned 32-bit value reaches 4294967295, beyond the 2147483647 of a MySQL INT. In the
    // same way 65535 exceeds SMALLINT's 32767, and 255 exceeds TINYINT's 127.
    case SQLDB_FIELD_LONG: return "BIGINT";
    case SQLDB_FIELD_BYTE: return "SMALLINT";
    case SQLDB_FIELD_SHORT: return "INT";
    case SQLDB_FIELD_DOUBLE: return "DOUBLE";
    case SQLDB_FIELD_DATE: return "DATE";
    default: return "";
    }
}
