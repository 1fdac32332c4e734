// The texts and pictures of the player header that its tests read.
#pragma once

#include <cstdint>
#include <string>

class PLAYER;
class TEAM;

// The mood picture of a morale value 1..100.
const char* player_mood_image(int32_t morale);
// "Rest Status": the rest in percent as a whole number, its word, and the level 1..5 of its style.
struct PLAYER_REST_TEXT {
    std::string text;
    int32_t level = 0;
};
PLAYER_REST_TEXT player_rest_text(double rest);
// A stored morale part on the 1..100 scale (part / divisor + 50, halves away from zero).
int32_t morale_part_value(int32_t part, int32_t divisor);
// The grid entry style of a level 1..5, else "GRID_ENTRY".
const char* level_style(int32_t level);
// "Disabled List Status" of the player on the team.
std::string disabled_list_text(const PLAYER& player, const TEAM* team);
