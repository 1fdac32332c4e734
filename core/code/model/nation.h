// NATION and CITY: the nation and city records, so far the fields that the record lookups read.
//
// The world's nation records (names, cities, flag, weight in random picks)
// come with the world's own files; until then these hold what the lookups
// and the persons' birth-city texts need.
#pragma once

#include <cstdint>

#include "ptrarray.h"
#include "zirk_string.h"

class IMAGE;

class CITY {
public:
    virtual ~CITY() = default;

    int32_t id = 0;  // 1-based within its nation
    ZIRK_STRING name;
    ZIRK_STRING region;  // state or province; may be empty
};

class NATION {
public:
    NATION();
    virtual ~NATION();
    NATION(const NATION&) = delete;
    NATION& operator=(const NATION&) = delete;

    // Recomputes random_weight from the nation's baseball programme; this
    // record has no programme level yet and keeps the weight it was given.
    void update_random_weight() {}

    int32_t id = 0;
    ZIRK_STRING name;
    ZIRK_STRING abbr;
    ZIRK_STRING nationality;  // "French"
    int32_t continent_id = 0;
    IMAGE* flag_image = nullptr;  // owned; null when none
    PTRARRAY cities;              // CITY*, owned
    int32_t random_weight = 0;    // weight in random nation picks
};
