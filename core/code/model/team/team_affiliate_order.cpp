/*
 * Sorts the team's affiliates into a temporary pointer array, then copies out their ids, so the
 * caller receives no TEAM pointers.
 */
#include "model/team/team_affiliate_order.h"

#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "zirk/ptrarray.h"

std::vector<int32_t> list_affiliates(const TEAM& team) {
    PTRARRAY sorted{TEAM_AFFILIATE_SLOTS, TEAM_AFFILIATE_SLOTS};
    list_affiliates_sorted(team, sorted);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < sorted.get_count(); ++i) ids.push_back(sorted.get_as<TEAM>(i)->team_id);
    return ids;
}
