// Finding an imported franchise and its teams by code.
#include <gtest/gtest.h>

#include <memory>

#include "simulation/presentation/franchise_lookups.h"

namespace {

// Builds one franchise in the list and returns a raw pointer to it, so a test can compare lookup
// results by identity. A null code or null team name leaves that field as constructed, which is
// how the tests get records whose code was never set. The list owns the records through
// unique_ptr, so the returned pointer stays valid while later calls grow the list.
FRANCHISE_CODE* add_franchise(FRANCHISE_LIST& list, const char* code, std::initializer_list<const char*> teams) {
    auto franchise = std::make_unique<FRANCHISE_CODE>();
    if (code != nullptr) franchise->franchise_code = code;
    for (const char* team : teams) {
        auto record = std::make_unique<FRANCHISE_TEAM_CODE>();
        if (team != nullptr) record->team_code = team;
        franchise->teams.push_back(std::move(record));
    }
    list.push_back(std::move(franchise));
    return list.back().get();
}

TEST(FranchiseLookups, FirstMatchExactCodesOnly) {
    FRANCHISE_LIST list;
    // A null entry at the front makes each lookup step over it before it can reach a match.
    list.push_back(nullptr);
    add_franchise(list, nullptr, {nullptr});  // a franchise whose code was never set
    FRANCHISE_CODE* first = add_franchise(list, "BOS", {"BS1", "BOS"});
    FRANCHISE_CODE* second = add_franchise(list, "BOS", {"XX1"});
    add_franchise(list, "NYY", {"NYA"});
    struct CASE {
        const char* code;
        const FRANCHISE_CODE* found;
    };
    // "BO" is a prefix of a listed code and "NYYX" extends one, so a partial comparison would fail
    // here.
    for (const CASE& c : {CASE{"BOS", first}, CASE{"bos", nullptr}, CASE{"", nullptr}, CASE{nullptr, nullptr},
                          CASE{"BO", nullptr}, CASE{"NYYX", nullptr}}) {
        EXPECT_EQ(find_franchise_by_code(list, c.code), c.found) << (c.code != nullptr ? c.code : "null");
    }
    EXPECT_NE(second, nullptr);

    struct TEAM_CASE {
        const char* franchise;
        const char* team;
        const FRANCHISE_TEAM_CODE* found;
    };
    // The hit is teams[1], behind "BS1", so the search has to go past the first team.
    const TEAM_CASE teams[] = {
        {"BOS", "BOS", first->teams[1].get()},
        {"BOS", "XX1", nullptr},  // a team of the second franchise of that code: never reached
        {"BOS", "NYA", nullptr},  // another franchise's team
        {"NYY", "BS1", nullptr},
        {"BOS", "", nullptr},
        {"", "BOS", nullptr},
        {nullptr, "BOS", nullptr},
        {"BOS", nullptr, nullptr},
        {"XXX", "BOS", nullptr},
    };
    for (const TEAM_CASE& c : teams) {
        EXPECT_EQ(find_franchise_team_by_code(c.franchise, list, c.team), c.found)
            << (c.franchise != nullptr ? c.franchise : "null") << "/" << (c.team != nullptr ? c.team : "null");
    }
}

}  // namespace
