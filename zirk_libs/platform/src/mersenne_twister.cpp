// The engine's Mersenne Twister generator (MT19937 drawn from the top of its state down) and the engine generator.
#include "zirk/mersenne_twister.h"

#include <ctime>

namespace {

constexpr int32_t SHIFT_WORDS = 397;
constexpr uint32_t MATRIX_A = 0x9908B0DFu;
constexpr uint32_t UPPER_MASK = 0x80000000u;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;
constexpr uint32_t INDEX_BITS = 1023u;  // the low 10 bits of a seed word

uint32_t temper(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

}  // namespace

MT_GENERATOR::MT_GENERATOR() { seed(0); }

MT_GENERATOR::MT_GENERATOR(uint32_t seed_word) { seed(seed_word); }

void MT_GENERATOR::seed(uint32_t seed_word) {
    uint32_t start = seed_word & INDEX_BITS;
    index_ = start > static_cast<uint32_t>(STATE_WORDS - 1) ? STATE_WORDS - 1
                                                            : static_cast<int32_t>(start);
    seed_word_ = seed_word & ~INDEX_BITS;
    state_[0] = seed_word_;
    for (int32_t i = 1; i < STATE_WORDS; ++i) {
        uint32_t previous = state_[i - 1];
        state_[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
    }
    update_state();
}

void MT_GENERATOR::update_state() {
    for (int32_t i = 0; i < STATE_WORDS; ++i) {
        uint32_t y = (state_[i] & UPPER_MASK) | (state_[(i + 1) % STATE_WORDS] & LOWER_MASK);
        uint32_t word = state_[(i + SHIFT_WORDS) % STATE_WORDS] ^ (y >> 1);
        if ((y & 1u) != 0) word ^= MATRIX_A;
        state_[i] = word;
    }
}

uint32_t MT_GENERATOR::next_word() {
    if (index_ < 0) seed(state_[SHIFT_WORDS] | INDEX_BITS);
    uint32_t word = temper(state_[index_]);
    --index_;
    return word;
}

int32_t MT_GENERATOR::draw(int32_t upper, int32_t lower) {
    if (upper <= lower) return 0;
    uint64_t low_bits = next_word() & LOWER_MASK;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(upper) - lower);
    return static_cast<int32_t>(lower + static_cast<int64_t>((low_bits * span) >> 31));
}

MT_GENERATOR& engine_generator() {
    static MT_GENERATOR generator(static_cast<uint32_t>(std::time(nullptr)) << 10);
    return generator;
}

int32_t random_below(int32_t n) { return engine_generator().draw(n, 0); }
