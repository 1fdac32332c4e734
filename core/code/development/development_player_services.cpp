// The player services' development answers: the single talent and running operations on the loaded world.
#include "development/development_player_services.h"

#include "database/database.h"
#include "development/player_development.h"

void DEVELOPMENT_PLAYER_SERVICES::apply_development_setback(PLAYER& player, bool severe, bool event) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return;
    apply_talent_drop(*gs_game_database, player, severe, event);
}

void DEVELOPMENT_PLAYER_SERVICES::apply_speed_decline_step(PLAYER& player, bool at_least_half) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return;
    apply_running_decline(*gs_game_database, player, at_least_half);
}
