// The conditions of a list table's filter, as far as the game utilities read them.
//
// Stand-in until the table views bring the full filter (its name, icon,
// column tests, operands and stored form): a filter owns an ordered list of
// conditions, each switched on or off.
#pragma once

#include <cstdint>

#include "zirk/ptrarray.h"

struct TABLE_FILTER_CONDITION {
    // 1 = the condition takes part in filtering; 0 = it is ignored.
    uint8_t enabled = 0;
};

class TABLE_FILTER {
public:
    TABLE_FILTER() {
        conditions.set_element_destructor(
            [](void* element) { delete static_cast<TABLE_FILTER_CONDITION*>(element); });
    }
    TABLE_FILTER(const TABLE_FILTER&) = delete;
    TABLE_FILTER& operator=(const TABLE_FILTER&) = delete;

    // TABLE_FILTER_CONDITIONs in evaluation order, owned.
    PTRARRAY conditions;
};
