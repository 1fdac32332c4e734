// The franchises and their teams of a historical league being imported, found by the codes its rows carry.
#pragma once

#include <memory>
#include <vector>

#include "zirk/zirk_string.h"

struct FRANCHISE_TEAM_CODE {
    ZIRK_STRING team_code;
};

struct FRANCHISE_CODE {
    ZIRK_STRING franchise_code;
    std::vector<std::unique_ptr<FRANCHISE_TEAM_CODE>> teams;
};

// The importer's franchises, in the order of its rows; null entries are skipped.
using FRANCHISE_LIST = std::vector<std::unique_ptr<FRANCHISE_CODE>>;

// The first franchise whose code is set and equals the code exactly (case counts); null for a null or
// empty code or when none matches.
const FRANCHISE_CODE* find_franchise_by_code(const FRANCHISE_LIST& franchises, const char* code);
// The first team of that franchise whose code is set and equals the team code exactly; null when either code
// is null or empty, the franchise is not found or none of its teams matches.
const FRANCHISE_TEAM_CODE* find_franchise_team_by_code(const char* franchise_code, const FRANCHISE_LIST& franchises,
                                                       const char* team_code);
