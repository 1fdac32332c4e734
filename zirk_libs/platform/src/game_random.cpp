// The process-wide current random source and its free functions.
#include "zirk/game_random.h"

namespace {

// Constant-initialised, so a draw made while other files' statics are set up already finds it seeded.
constinit GAME_RANDOM builtin_source(1);

}  // namespace

namespace game_random_detail {
constinit GAME_RANDOM* current_source = &builtin_source;
}  // namespace game_random_detail

void install_random_source(GAME_RANDOM* source) {
    game_random_detail::current_source = source != nullptr ? source : &builtin_source;
}

void zirk_srand(uint32_t seed) { current_random_source().seed(seed); }
