// PLAYER: the injury steps of the day. The injury work fills them; until then a day brings no injury and
// heals none.
#include "model/player/player.h"

void PLAYER::daily_injury_update() {}

void PLAYER::check_random_injury() {}
