#include "model/team/team_affiliate_order.h"

#include <algorithm>

#include "model/league/league.h"
#include "model/stats/player_stats_support.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

std::vector<int32_t> list_affiliates(const TEAM& team) {
    std::vector<const TEAM*> affiliates;
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
        if (const TEAM* affiliate = team.affiliates[slot] > 0 ? lookup_team(team.affiliates[slot]) : nullptr)
            affiliates.push_back(affiliate);
    auto factor = [](const TEAM* t) {
        const LEAGUE* league = lookup_league(t->league_id);
        return league != nullptr ? league->ml_equivalencies_avg : 0.0;
    };
    std::stable_sort(affiliates.begin(), affiliates.end(), [&](const TEAM* a, const TEAM* b) {
        if (a->level != b->level) return a->level < b->level;
        const double fa = factor(a);
        const double fb = factor(b);
        if (fa != fb) return fa > fb;
        return a->team_id < b->team_id;
    });
    std::vector<int32_t> ids;
    for (const TEAM* affiliate : affiliates) ids.push_back(affiliate->team_id);
    return ids;
}
