/*
 * Answers the model layer's requests about clubs, leagues and players by passing them to the free
 * functions of world creation, with the loaded world's database as their first argument where they
 * take one. That database is the global gs_game_database, which the overrides that need it test
 * before use; without it they return false or null, or do nothing. Several overrides share their
 * name with the free function they call, so the leading :: is needed to reach past the member.
 */
#include "creation/creation_player_services.h"

#include "creation/league_expansion.h"
#include "creation/team_cities.h"
#include "creation/team_colours.h"
#include "creation/team_staff.h"
#include "creation/world_finishing.h"
#include "database/database.h"
#include "faces/fictional_pictures.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "news/articles.h"
#include "simulation/day/world_day.h"

bool CREATION_PLAYER_SERVICES::relocate_team_to_new_city(LEAGUE& league, TEAM& team) {
    if (gs_game_database == nullptr || !::relocate_team_to_new_city(*gs_game_database, league.league_id, team))
        return false;
    // Sent only after the move has succeeded, so a refused relocation leaves no news.
    send_league_evolution_news(league, EVOLUTION_RELOCATION, false, team.team_id);
    return true;
}

bool CREATION_PLAYER_SERVICES::expand_league_by_two_teams(LEAGUE& league) {
    return gs_game_database != nullptr && ::expand_league_by_two_teams(*gs_game_database, league);
}

bool CREATION_PLAYER_SERVICES::give_team_new_nickname(TEAM& team) {
    if (gs_game_database == nullptr) return false;
    ZIRK_STRING nickname;
    // The nickname is drawn into a local variable, so the team keeps its old one when none is
    // found.
    assign_random_team_nicknames(*gs_game_database, team.league_id, &nickname, team.name.c_str(), &team);
    if (nickname.is_empty()) return false;
    team.nickname = nickname;
    // The colours-not-chosen marker: the colours follow the new nickname.
    team.background_color = 1;
    team.secondary_color = 2;
    team.text_color = 0;
    // Has to run after the new nickname and the marker values are stored in the team, since the
    // colours depend on them.
    create_default_colors_and_logo(*gs_game_database, team);
    return true;
}

void CREATION_PLAYER_SERVICES::run_roster_management_for_all_teams(int32_t mode) {
    // The world is tested as well as the database, because a database can exist without one.
    if (gs_game_database != nullptr && gs_game_database->world != nullptr)
        WORLD_DAY(*gs_game_database).run_roster_management_for_all_teams(mode);
}

PLAYER* CREATION_PLAYER_SERVICES::add_generated_player(TEAM& team) {
    return gs_game_database != nullptr ? ::add_generated_player(*gs_game_database, team, 0) : nullptr;
}

void CREATION_PLAYER_SERVICES::generate_fictional_pictures() { ::generate_fictional_pictures(); }

void CREATION_PLAYER_SERVICES::populate_nations() {
    if (gs_game_database != nullptr) ::populate_nations(*gs_game_database, false);
}

CREATION_PLAYER_SERVICES& creation_player_services() {
    static CREATION_PLAYER_SERVICES services;
    return services;
}
