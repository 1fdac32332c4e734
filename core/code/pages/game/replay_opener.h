// The opener of a played game's replay, for the pages that offer "Watch Replay" (their own names need not
// meet the replay's types).
#pragma once

#include <cstdint>

// Shows "replay_<id>.rpl" of the league's replays folder in the game area; false, with the box that says why,
// when it cannot be read. The caller returns frame result 10 on success.
bool open_game_replay(int32_t game_id);
// The league's replays folder holds the game's replay.
bool game_replay_exists(int32_t game_id);
