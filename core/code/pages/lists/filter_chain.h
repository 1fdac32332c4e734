// How the player and coach lists apply a table filter to one row: the enabled conditions in order, each after
// the first joined to the result so far by "and" (a false result so far rejects the row at once) or by "or"
// (a true result so far skips the condition). A condition marked faulty when the list was built holds for
// no row.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/table.h"

template <typename CONDITION_TEST>
bool filter_chain_holds(const TABLE_FILTER& filter, int32_t conditions, const std::vector<uint8_t>& faulty,
                        CONDITION_TEST&& test) {
    bool result = false;
    for (int32_t j = 0; j < conditions; ++j) {
        const TABLE_FILTER_CONDITION& condition = *filter.get_condition(j);
        if (condition.enabled == 0) continue;
        if (j > 0) {
            if (condition.logical_or == 0 && !result) return false;
            if (condition.logical_or != 0 && result) continue;
        }
        result = faulty[static_cast<size_t>(j)] == 0 && test(condition);
    }
    return result;
}
