// The random draws through which every game decision is made.
//
// Each draw takes r = zirk_rand() (0..32767) and scales it as r / 32767.0
// with truncation, so r = 32767 gives exactly 1.0; the caps below exist
// because of that end value. trunc(r / 32767 * n) gives 0..n, n itself only
// when r is 32767.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>

#include "mytools/number_helpers.h"
#include "zirk/game_random.h"

class PTRARRAY;

// The draws a game makes several times a pitch are inline.
namespace random_draws_detail {

// trunc(r / 32767.0 * n) of a fresh draw, computed without overflow.
inline int64_t scaled_draw(int64_t n) {
    const double fraction = zirk_rand() / 32767.0;
    return static_cast<int64_t>(fraction * static_cast<double>(n));
}

// 0 when n <= 0; else 1..n.
inline int32_t draw_1_to_n(int32_t n) {
    if (n <= 0) return 0;
    const int64_t value = scaled_draw(n) + 1;
    return static_cast<int32_t>(value < n ? value : n);
}

}  // namespace random_draws_detail

// 0 when n <= 0; else min(n, trunc(r / 32767.0 * n) + 1): 1..n.
inline int32_t random_1_to_n(int32_t n) { return random_draws_detail::draw_1_to_n(n); }

// The game simulation's table draw: 1 + trunc(r * n / 32767) in exact integer
// arithmetic, without a cap, so 1..n and, once in 32768 draws (r = 32767),
// n + 1; a table scanned with it lets n + 1 fall into its last entry. 0 when
// n <= 0.
inline int32_t random_draw(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>(1 + static_cast<int64_t>(zirk_rand()) * n / 32767);
}
// The same draw capped at n: 1..n (0 when n <= 0).
inline int32_t random_draw_capped(int32_t n) {
    if (n <= 0) return 0;
    const int32_t value = random_draw(n);
    return value > n ? n : value;
}

// True once in n draws: random_1_to_n(n) == 1.
inline bool random_one_in(int32_t n) { return random_1_to_n(n) == 1; }
// 1 + trunc(r / 32767.0 * n), not capped: 1..n and, once in 32768 draws (r = 32767), n + 1.
inline int32_t random_uncapped_1_to_n(int32_t n) { return 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * n); }

// low + trunc(r / 32767.0 * (high - low + 1)), kept inside low..high.
int32_t random_in_range(int32_t low, int32_t high);

namespace random_draws_detail {

// round_to_int(frequency * percent / 100.0) in integer arithmetic: halves away
// from zero, held to the int32_t range. The two agree for every pair of
// int32_t values: a product whose hundredth stays inside the int32_t range is
// below 2^38, where the double quotient lies far closer to the true one than
// the 0.01 steps between quotients, so it never crosses a half. The engine's
// weights are 100 unless tuned: the frequency itself.
inline int32_t scaled_threshold(int32_t frequency, int32_t percent) {
    if (percent == 100) return frequency;
    const int64_t product = static_cast<int64_t>(frequency) * percent;
    constexpr int64_t max = std::numeric_limits<int32_t>::max();
    constexpr int64_t min = std::numeric_limits<int32_t>::min();
    if (product >= 0) {
        const int64_t rounded = (product + 50) / 100;
        return static_cast<int32_t>(rounded < max ? rounded : max);
    }
    const int64_t rounded = -((50 - product) / 100);
    return static_cast<int32_t>(rounded > min ? rounded : min);
}

}  // namespace random_draws_detail

// True when a draw of 1..range (0 when range <= 0) is at most
// round(frequency * percent / 100.0): "frequency out of range", scaled.
// Always inline: a game asks it several times a pitch, and a range or weight
// the caller fixes then folds into the caller's own code.
[[gnu::always_inline]] inline bool random_chance_scaled(int32_t frequency, int32_t range, int32_t percent) {
    const int32_t threshold = random_draws_detail::scaled_threshold(frequency, percent);
    return random_draws_detail::draw_1_to_n(range) <= threshold;
}

// True when trunc(r / 32767.0 * 100) < 50.
inline bool random_coin_flip() { return random_draws_detail::scaled_draw(100) < 50; }

// True when trunc(r / 32767.0 * 100) < percent.
inline bool random_percent_chance(int16_t percent) { return random_draws_detail::scaled_draw(100) < percent; }

// A value 1..200 from 20 percentage weights of the bands 1-10, 11-20, ...,
// 191-200 (entries may be 0): the band by weight, then 1..10 inside it.
int32_t random_from_weighted_bands(const double weights[20]);

// Puts count items in a random order (Fisher-Yates on the game's source).
template <typename T>
void random_shuffle(T* items, int32_t count) {
    for (int32_t i = count - 1; i > 0; --i) {
        int32_t j = random_in_range(0, i);
        if (j != i) std::swap(items[i], items[j]);
    }
}

// Puts the elements of a list in a random order (Fisher-Yates, as above).
void random_shuffle(PTRARRAY& list);
