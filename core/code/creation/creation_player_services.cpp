#include "creation/creation_player_services.h"

#include "creation/team_cities.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "news/articles.h"

bool CREATION_PLAYER_SERVICES::relocate_team_to_new_city(LEAGUE& league, TEAM& team) {
    if (gs_game_database == nullptr || !::relocate_team_to_new_city(*gs_game_database, league.league_id, team))
        return false;
    send_league_evolution_news(league, EVOLUTION_RELOCATION, false, team.team_id);
    return true;
}

CREATION_PLAYER_SERVICES& creation_player_services() {
    static CREATION_PLAYER_SERVICES services;
    return services;
}
