// The roster marks after a player's name in the lists.
#include "model/player/roster_markers.h"

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

// The marks are appended in a fixed order and can combine, as in "*+^". Without a league the
// result is empty.
ZIRK_STRING get_roster_markers(const PLAYER& player) {
    ZIRK_STRING markers("");
    const LEAGUE* league = lookups().league(player.league_id);
    if (league == nullptr) return markers;
    // A player in a subordinate league is judged by the rules of its parent league, so the checks
    // below read the parent's settings.
    if (league->parent_league_id > 0) {
        league = lookups().league(league->parent_league_id);
        if (league == nullptr) return markers;
    }
    if (league->rules_secondary_roster_limit > 0 && player.is_on_secondary != 0) markers.append("*");
    if (league->rules_minor_league_options != 0 && player.is_out_of_options()) markers.append("+");
    if (league->rules_rule_5 != 0 && league->feeding_league_id == 0 && player.is_rule5_candidate()) markers.append("#");
    const TEAM* team = player.team_id > 0 ? lookups().team(player.team_id) : nullptr;
    if (team != nullptr && player.mlb_service_years > 4) {
        // The last mark needs at least five major league years and a team that has a parent or at
        // least one affiliate; a standalone team never gives it.
        bool organisation = team->parent_team_id > 0;
        for (int32_t affiliate : team->affiliates) organisation = organisation || affiliate > 0;
        if (organisation) markers.append("^");
    }
    return markers;
}
