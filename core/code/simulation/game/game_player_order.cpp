// The order of the players of a game by the number the game gave them when they came in.
#include "simulation/game/game_player_order.h"

#include "simulation/game/game.h"

int16_t compare_players_by_game_order(const GAME_PLAYER* a, const GAME_PLAYER* b, int32_t flag) {
    if (a->substitution_number == b->substitution_number) return 0;
    return static_cast<int16_t>((a->substitution_number < b->substitution_number) == (flag != 0) ? -1 : 1);
}
