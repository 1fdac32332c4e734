// The bullpen's warm-up in a game played with it: a pitcher warming up gains a level each step and is
// ready above 16; one who stops cools down; the pitcher on the mound warms up until he is ready.
#include "simulation/game/game.h"

namespace {

constexpr uint8_t WARMUP_MAX_LEVEL = 20;
constexpr uint8_t WARMED_UP_ABOVE = 16;
constexpr uint8_t STAYS_WARM_ABOVE = 17;

}  // namespace

void GAME::bullpen_warmup_round() {
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const int16_t on_mound = sides[side].fielders[GP_PITCHER];
        for (int16_t index : sides[side].roster) {
            GAME_PLAYER& block = players[index];
            if (block.warming_up) {
                if (block.warmup_level < WARMUP_MAX_LEVEL) ++block.warmup_level;
                if (block.warmup_level > WARMED_UP_ABOVE) block.warmed_up = 1;
            } else if (index != on_mound && block.warmup_level > 0) {
                block.warmed_up = block.warmup_level > STAYS_WARM_ABOVE ? 1 : 0;
                --block.warmup_level;
            }
        }
    }
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const int16_t on_mound = sides[side].fielders[GP_PITCHER];
        if (on_mound == NO_GAME_PLAYER) continue;
        GAME_PLAYER& block = players[on_mound];
        if (block.warmed_up) continue;
        if (block.warmup_level < WARMUP_MAX_LEVEL) ++block.warmup_level;
        if (block.warmup_level > WARMED_UP_ABOVE) block.warmed_up = 1;
    }
}
