// The player services' development answers: the single talent and running operations on the loaded world.
#include "development/development_player_services.h"

#include "database/database.h"
#include "development/player_development.h"
#include "development/player_generator.h"
#include "model/player/player.h"
#include "development/team_owners.h"

// Forwards the services' calls to the development functions, using the global game database as the
// loaded world. Setbacks, speed decline and owner changes need both a database and its world, and
// otherwise do nothing or return null. The ghost player pair needs only the database.
void DEVELOPMENT_PLAYER_SERVICES::apply_development_setback(PLAYER& player, bool severe, bool event) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return;
    apply_talent_drop(*gs_game_database, player, severe, event);
}

void DEVELOPMENT_PLAYER_SERVICES::apply_speed_decline_step(PLAYER& player, bool at_least_half) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return;
    apply_running_decline(*gs_game_database, player, at_least_half);
}

COACH* DEVELOPMENT_PLAYER_SERVICES::create_new_owner(TEAM& team) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return nullptr;
    // The leading :: is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    return ::create_new_owner(*gs_game_database, team);
}

COACH* DEVELOPMENT_PLAYER_SERVICES::create_successor_owner(TEAM& team, COACH& old_owner) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return nullptr;
    return hand_team_to_successor(*gs_game_database, team, old_owner);
}

PLAYER* DEVELOPMENT_PLAYER_SERVICES::create_ghost_player(LEAGUE& league, int32_t position_or_role) {
    if (gs_game_database == nullptr) return nullptr;
    std::unique_ptr<PLAYER> made = create_random_player(position_or_role, *gs_game_database, CREATION_PROFESSIONAL,
                                                        &league, nullptr, false, false, false);
    if (made == nullptr) return nullptr;
    // The pointer is released before the database receives the player, so he outlives this call;
    // delete_ghost_player is the matching way to remove him.
    PLAYER* player = made.release();
    gs_game_database->add_player(player);
    return player;
}

void DEVELOPMENT_PLAYER_SERVICES::delete_ghost_player(PLAYER& player) {
    if (gs_game_database != nullptr) gs_game_database->delete_player(&player);
}
