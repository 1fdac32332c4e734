// The program's own 15-bit pseudo-random generator and the process-wide current source.
//
// A linear congruential generator: state = state * 214013 + 2531011 (mod 2^32),
// each draw is (state >> 16) & 0x7FFF, so 0..32767. Every random decision of
// the program goes through it, never through the C library's generator, so a
// run is reproducible from its seed and the state can be saved and restored.
#pragma once

#include <cstdint>

class GAME_RANDOM {
public:
    static constexpr int32_t max_value = 32767;

    explicit constexpr GAME_RANDOM(uint32_t seed = 1) : state_(seed) {}

    // Starts the sequence again from a seed.
    void seed(uint32_t seed) { state_ = seed; }
    // The next draw, 0..32767.
    int32_t next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int32_t>((state_ >> 16) & 0x7FFFu);
    }

    // The whole state, for saving; set_state continues the sequence exactly.
    uint32_t get_state() const { return state_; }
    void set_state(uint32_t state) { state_ = state; }

private:
    uint32_t state_;
};

namespace game_random_detail {
// The current source: the built-in one (seeded with 1) or the installed one. Never null.
extern GAME_RANDOM* current_source;
}  // namespace game_random_detail

// The source every draw of the program uses. It starts seeded with 1.
// Inline with zirk_rand: a game draws several times a pitch.
inline GAME_RANDOM& current_random_source() { return *game_random_detail::current_source; }
// Makes another generator the current source (null: back to the built-in
// one). The caller keeps ownership and must keep it alive while installed.
void install_random_source(GAME_RANDOM* source);

// Seeds the current source.
void zirk_srand(uint32_t seed);
// The next draw of the current source, 0..32767.
inline int32_t zirk_rand() { return current_random_source().next(); }
