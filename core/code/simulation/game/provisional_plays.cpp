// The in-game events still worked out simply, until the bullpen's warm-up replaces this file: the
// bullpen does not warm up.
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

// --- Neutral events ------------------------------------------------------------------------

void GAME::bullpen_warmup_round() {}
