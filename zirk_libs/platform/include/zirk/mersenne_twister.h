// The engine's Mersenne Twister generator (MT19937 drawn from the top of its state down) and the engine generator.
//
// The generator keeps 624 state words and an index; a draw takes the
// tempered word at the index and then lowers the index, so the words of one
// state update are used from the index down to 0. When the index has gone
// below 0 the generator seeds itself again from its own state. Game logic
// draws from the 15-bit generator of game_random.h; this one serves the
// engine (the byte scrambler and the engine's own random choices).
#pragma once

#include <cstdint>

class MT_GENERATOR {
public:
    static constexpr int32_t STATE_WORDS = 624;

    // Seeded with 0 (index 0): a valid but fixed sequence until seed is called.
    MT_GENERATOR();
    explicit MT_GENERATOR(uint32_t seed_word);

    // The low 10 bits of the word give the starting index (above 623: 623);
    // the state is initialised from the word with those bits cleared, then
    // updated once.
    void seed(uint32_t seed_word);

    // A whole number from lower to upper - 1; 0 (and no draw) when upper is
    // not above lower.
    int32_t draw(int32_t upper, int32_t lower);

    // The next tempered 32-bit word (the draw behind draw()).
    uint32_t next_word();

    int32_t get_index() const { return index_; }
    // The initial word of the last seeding (low 10 bits cleared).
    uint32_t get_seed_word() const { return seed_word_; }
    uint32_t get_state_word(int32_t i) const { return state_[i]; }

private:
    void update_state();

    int32_t index_ = 0;
    uint32_t seed_word_ = 0;
    uint32_t state_[STATE_WORDS] = {};
};

// The process-wide engine generator, seeded at first use with the clock in
// seconds shifted left by 10 bits (so it starts at index 0).
MT_GENERATOR& engine_generator();

// engine_generator().draw(n, 0): 0 to n - 1; 0 when n is 1 or less.
int32_t random_below(int32_t n);
