// A player's streaks after a game, several kinds at once.
#pragma once

#include <cstdint>

class PLAYER;

// The kinds of streak (STREAK_ID).
constexpr int32_t STREAK_KINDS = 8;

// One kind's game: whether it continues the streak, and the length PLAYER::update_streak would return.
struct STREAK_UPDATE {
    uint8_t streak_id = 0;
    bool continues = false;
    int32_t length = 0;
};

// The player's streaks of the league after a game, each kind as PLAYER::update_streak leaves it, in the
// order given, with one walk of his streaks (each kind at most once; at most STREAK_KINDS updates).
void update_streaks(PLAYER& player, int32_t league_id, STREAK_UPDATE* updates, int32_t count);
