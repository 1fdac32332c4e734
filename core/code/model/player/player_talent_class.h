// Where a player's talent class comes from: the stars of his 20..80 scouting grade of current ability in a
// league (PLAYER::get_current_scouting_grade), or of the grade an installed service gives instead (tests
// that fix a player's class install one).
#pragma once

#include <cstdint>

class PLAYER;

// The player's scouting grade of current ability (20..80) in the league; 0
// when he has none there.
using PLAYER_SCOUTING_GRADE_SERVICE = int32_t (*)(const PLAYER& player, int32_t league_id);
// Installs the service (null: none).
void install_player_scouting_grade_service(PLAYER_SCOUTING_GRADE_SERVICE service);
// The class 1..7 of a star rating: up to 1 star 1, 1.5 2, 2 3, 2.5 4, 3.5 5, 4.5 6, above 7.
int32_t talent_class_from_stars(double stars);
