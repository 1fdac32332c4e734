// TEAM: the computer's active and 40-man rosters. An affiliate's active roster is its roster without the
// disabled, up to the league's limit. A parent team's selection is a stand-in until it is built: its
// rosters stay as the moves leave them.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

void TEAM::set_active_roster(bool) {
    if (parent_team_id == 0) return;
    list_roster();
    const LEAGUE* league = lookups().league(league_id);
    const int32_t limit = league != nullptr ? league->rules_active_roster_limit : 0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        p->was_on_active = 0;
        p->is_active = 0;
    }
    std::fill(std::begin(active_roster), std::end(active_roster), 0);
    int32_t filled = 0;
    for (int32_t id : roster) {
        if (id == 0 || is_on_disabled_list(id, false)) continue;
        if (limit > 0 && filled >= limit) break;
        active_roster[filled++] = id;
        if (PLAYER* p = lookups().player(id)) p->is_active = 1;
    }
}
