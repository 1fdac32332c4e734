/*
 * Looks codes up by linear scan, first the franchise and then a team within it, and returns
 * pointers to entries the caller's list still owns.
 */
#include "simulation/presentation/franchise_lookups.h"

namespace {

bool empty_code(const char* code) { return code == nullptr || code[0] == '\0'; }

bool code_is(const ZIRK_STRING& stored, const char* code) {
    // An entry whose code is unset is turned down before any text is compared.
    return !stored.is_empty() && stored.equals_text(code);
}

}  // namespace

const FRANCHISE_CODE* find_franchise_by_code(const FRANCHISE_LIST& franchises, const char* code) {
    if (empty_code(code)) return nullptr;
    for (const auto& franchise : franchises)
        if (franchise != nullptr && code_is(franchise->franchise_code, code)) return franchise.get();
    return nullptr;
}

const FRANCHISE_TEAM_CODE* find_franchise_team_by_code(const char* franchise_code, const FRANCHISE_LIST& franchises,
                                                       const char* team_code) {
    if (empty_code(franchise_code) || empty_code(team_code)) return nullptr;
    // Only the first franchise with this code is searched: a team held by a later duplicate is not
    // found.
    const FRANCHISE_CODE* franchise = find_franchise_by_code(franchises, franchise_code);
    if (franchise == nullptr) return nullptr;
    for (const auto& team : franchise->teams)
        if (team != nullptr && code_is(team->team_code, team_code)) return team.get();
    return nullptr;
}
