// The total zone rating of a team's season.
#include "model/team/team_zone_rating.h"

#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

double get_total_zone_rating(const TEAM& team) {
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return 0.0;
    const int32_t year = lookups().league_season_year(team.league_id);
    double total = 0.0;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || !player->has_line_for_team_year(team.team_id, year)) continue;
        player->sum_fielding_stats(year, team.league_id, team.team_id, 0, -1);
        total += player->fielding_stats.zr;
    }
    return total;
}
