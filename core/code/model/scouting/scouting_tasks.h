// Scouting a single player: at once (the association, a quick look, or when asked) or as the scout's task
// of some days.
#pragma once

#include <cstdint>

// With the association (-1), the quick flag or the immediately flag the
// report is made or refreshed now; a quick look ends there. Otherwise a scout
// (an id of 1 or more naming a coach) is given the task of scouting the
// player for the days it takes him.
void scout_player(bool quick, int32_t scout_id, int32_t player_id, bool immediately);
