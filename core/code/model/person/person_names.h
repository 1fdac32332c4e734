// PERSON_NAMES: the names database a person's name entries are found in and
// added to. The database of a world is one; the records reach the loaded
// world's through the installed lookups (lookups().names()).
#pragma once

#include <cstdint>

class PERSON_NAME;

class PERSON_NAMES {
public:
    virtual ~PERSON_NAMES() = default;
    // The entry at slot id - 1; null for an id outside the list.
    virtual PERSON_NAME* name_entry(int32_t name_id) const = 0;
    // The entry with exactly the text (else one that differs only in case),
    // searched from the first entry; null when none.
    virtual PERSON_NAME* find_name_entry(const char* text) const = 0;
    // A new entry of set 0 with weight 1: a first or last name (which joins
    // set 0 of its kind), or a nick name; null when memory runs out.
    virtual PERSON_NAME* new_name_entry(const char* text, bool first, bool nick) = 0;
};
