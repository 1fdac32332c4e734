// Shared by tests that need a particular draw of the game's random generator next.
#pragma once

#include <cstdint>

#include "zirk/game_random.h"

namespace random_test {

// Sets the current source so that its next draw is r (0..32767).
inline void force_next_draw(int32_t r) {
    // Multiplicative inverse of 214013 modulo 2^32 (Newton's iteration).
    uint32_t inverse = 214013u;
    for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
    const uint32_t wanted = static_cast<uint32_t>(r) << 16;
    current_random_source().set_state((wanted - 2531011u) * inverse);
}

// The generator's state, to check that nothing was drawn.
inline uint32_t random_state() { return current_random_source().get_state(); }

}  // namespace random_test
