// The in-game decisions and events still worked out simply, until the foul flight, weather and the
// post-game settlement replace this file:
//
// - the weather stays as the game was built; every question to the manager
//   is answered yes.
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

// --- Neutral decisions and events ------------------------------------------------------------

bool GAME::resolve_foul_ball() {
    if (keep_game_log) presentation->game_log(*this, GAME_LOG_FOUL, 0, 0, 0);
    presentation->commentary(*this, GAME_LOG_FOUL, 0, 0);
    return false;
}

bool GAME::play_weather_step() { return false; }
void GAME::bullpen_warmup_round() {}
bool GAME::ask_manager_question(const char*) { return true; }
