// The scouting director of an organisation and the refresh of a human-run team's scouting reports.
#include "model/team/team_scouting_refresh.h"

#include <memory>

#include "model/league/league_season_services.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"

int32_t get_scouting_director(const TEAM& team) {
    const TEAM* parent = team.parent_team_id > 0 ? lookups().team(team.parent_team_id) : nullptr;
    return (parent != nullptr ? *parent : team).staff[TEAM_STAFF_HEAD_SCOUT];
}

void update_scouting_reports(TEAM& team) {
    const WORLD* world = lookups().world();
    if (world == nullptr || world->scouting_system_enabled == 0 || team.human_team == 0) return;
    const int32_t director = get_scouting_director(team);
    const PTRARRAY* players = lookups().players();
    if (director == 0 || players == nullptr) return;
    LEAGUE_SEASON_SERVICES& scouts = league_season_services();
    for (int32_t i = 0; i < players->get_count(); ++i) {
        const PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->hidden != 0 || player->retired != 0 || player->deleted != 0)
            continue;
        SCOUTING_REPORT* report = player_services().find_scouting_report(director, player->id);
        if (report != nullptr) {
            scouts.save_report_to_player_history(*report);
            continue;
        }
        auto fresh = std::make_unique<SCOUTING_REPORT>();
        fresh->player_id = player->id;
        fresh->scout_id = director;
        SCOUTING_REPORT* filed = player_services().add_scouting_report(std::move(fresh));
        if (filed != nullptr) scouts.evaluate_scouting_report(*filed);
    }
}
