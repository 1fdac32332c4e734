// The creation modifiers a league gives the players made for it.
#pragma once

#include "development/player_generator.h"

class LEAGUE;

// The league's eleven player creation modifiers, contact to stamina.
CREATION_MODIFIERS league_creation_modifiers(const LEAGUE& league);
