// Splitting one comma-separated line of an import file into its fields.
#pragma once

#include <cstdint>

#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

// Longest field kept; longer fields are cut.
constexpr int32_t CSV_FIELD_MAX_LENGTH = 2047;

// The fields of one line: ZIRK_STRING*, owned.
class CSV_FIELDS : public PTRARRAY {
public:
    CSV_FIELDS();
};

// Empties target and fills it with the fields of the line. A double quote
// opens or closes a quoted part; a comma inside one is replaced by "/" in
// the line itself (so it stays inside its field), and the quotes are left
// out of the fields. An empty (or null) line gives one empty field; a line
// ending in a comma gives an empty last field. Returns target.
CSV_FIELDS& split_csv_line(CSV_FIELDS& target, char* line);

// The field at the index, or one shared empty text when there is none.
const ZIRK_STRING& get_field_string(const PTRARRAY& fields, int32_t index);

// Destroys every element through the array's element destructor and frees
// its buffer.
void ptrarray_delete_all_and_destroy(PTRARRAY& array);
// Destroys the fields and the allocated object itself (null: nothing).
void free_split_csv_line(CSV_FIELDS* fields);
