// The scouting association's general report of a player (scout -1).
#pragma once

class DATABASE;
class PLAYER;

// Keeps the player's association report in his grade history when he has one; else makes one, adds it to
// the database and evaluates it.
void scout_for_association(DATABASE& database, PLAYER& player);
