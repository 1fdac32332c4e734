// The process-wide current random source and its free functions.
#include "zirk/game_random.h"

namespace {

GAME_RANDOM& builtin_source() {
    static GAME_RANDOM source(1);
    return source;
}

GAME_RANDOM* installed_source = nullptr;

}  // namespace

GAME_RANDOM& current_random_source() { return installed_source ? *installed_source : builtin_source(); }

void install_random_source(GAME_RANDOM* source) { installed_source = source; }

void zirk_srand(uint32_t seed) { current_random_source().seed(seed); }

int32_t zirk_rand() { return current_random_source().next(); }
