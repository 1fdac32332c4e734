/*
 * Walks every player of the loaded world rather than the roster, so those who have since left the
 * team still count; deleted players and those without a game for it add nothing.
 */
#include "model/team/team_zone_rating.h"

#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

double get_total_zone_rating(const TEAM& team) {
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return 0.0;
    double total = 0.0;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        player->sum_season_fielding_stats(team.league_id, 0, team.team_id, 0, -1);
        if (player->fielding_stats().g > 0) total += player->fielding_stats().zr;
    }
    return total;
}
