// Splitting one comma-separated line of an import file into its fields.
#include "database/csv_line.h"

#include <string>

#include "zirk/zirk_string.h"

// Splits a line in two passes, the first overwriting quoted commas in the caller's buffer and the
// second cutting at those left, into a list whose element destructor, set here, frees the strings.
CSV_FIELDS::CSV_FIELDS() : PTRARRAY(15, 15) { set_element_destructor(delete_zirk_string); }

CSV_FIELDS& split_csv_line(CSV_FIELDS& target, char* line) {
    target.remove_all();
    char empty[1] = {'\0'};
    if (line == nullptr) line = empty;

    bool quoted = false;
    for (char* c = line; *c != '\0'; ++c) {
        if (*c == '"') {
            quoted = !quoted;
        } else if (*c == ',' && quoted) {
            *c = '/';
        }
    }

    std::string field;
    // There is no end test because the zero byte must still close the last field: a,"b,c", becomes
    // a,"b/c", in the first pass and gives a, b/c and an empty field.
    for (const char* c = line;; ++c) {
        if (*c == ',' || *c == '\0') {
            ZIRK_STRING* text = new ZIRK_STRING(field.c_str());
            if (!target.add(text)) delete text;
            field.clear();
            if (*c == '\0') break;
        } else if (*c != '"' && field.size() < static_cast<size_t>(CSV_FIELD_MAX_LENGTH)) {
            field.push_back(*c);
        }
    }
    return target;
}

const ZIRK_STRING& get_field_string(const PTRARRAY& fields, int32_t index) {
    static const ZIRK_STRING empty("");
    const ZIRK_STRING* field = fields.get_as<ZIRK_STRING>(index);
    return field != nullptr ? *field : empty;
}

void ptrarray_delete_all_and_destroy(PTRARRAY& array) { array.clear(); }

void free_split_csv_line(CSV_FIELDS* fields) { delete fields; }
