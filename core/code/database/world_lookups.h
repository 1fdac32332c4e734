// Lookups of a database's world by id: its schedule, its schools and a team's sub-league.
#pragma once

#include <cstdint>

class DATABASE;
class SCHEDULED_GAME;
class SCHOOL;

// The index of the sub-league of the team's league whose divisions list the team; 0 when the team or its
// league is missing or no division lists it.
int32_t get_team_sub_league_index(DATABASE& database, int32_t team_id);
// The world's scheduled game, respectively school, at slot id - 1; null outside the list or without a
// world.
SCHEDULED_GAME* get_scheduled_game(const DATABASE& database, int32_t game_id);
SCHOOL* get_school(const DATABASE& database, int32_t school_id);
