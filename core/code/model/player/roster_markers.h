// The marks the lists put after a player's name for his roster and service state.
#pragma once

#include "zirk/zirk_string.h"

class PLAYER;

// In this order: "*" on the 40-man roster of a top league with such a roster;
// "+" out of options where the top league has options; "#" a rule 5
// candidate where the top league, not a feeder, holds a rule 5 draft; "^"
// more than four major league years in an organisation with affiliates. The
// top league is his league's parent, else his league; empty when his league
// is unknown.
ZIRK_STRING get_roster_markers(const PLAYER& player);
