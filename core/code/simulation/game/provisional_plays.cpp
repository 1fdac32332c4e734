// The in-game events still worked out simply, until the weather and the crowd replace this file:
// the weather stays as the game was built and the bullpen does not warm up.
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

// --- Neutral events ------------------------------------------------------------------------

bool GAME::play_weather_step() { return false; }
void GAME::bullpen_warmup_round() {}
