// The scouting director of an organisation and the refresh of a human-run team's scouting reports.
#include "model/team/team_scouting_refresh.h"

#include "model/player/player.h"
#include "model/scouting/scouting_tasks.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"

void update_scouting_reports(TEAM& team) {
    const WORLD* world = lookups().world();
    if (world == nullptr || world->scouting_system_enabled == 0 || team.human_team == 0) return;
    const int32_t director = team.get_scouting_director();
    const PTRARRAY* players = lookups().players();
    if (director == 0 || players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        const PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->hidden != 0 || player->retired != 0 || player->deleted != 0)
            continue;
        // The director's report is kept in the player's history and looked
        // at again, or a new one is filed and judged.
        scout_player(false, director, player->id, true);
    }
}
