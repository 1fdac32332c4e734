// Rounding, the money ladder, stars, win expectation and powers of two.
#pragma once

#include <cstdint>
#include <limits>

// Half away from zero: trunc(x + 0.5) for x > 0, trunc(x - 0.5) for x < 0,
// 0 otherwise. Values beyond the 32-bit range give its nearest end; NaN gives 0.
// Inline: the game rounds in its innermost loops.
inline int32_t round_to_int(double x) {
    if (x > 0) {
        const double up = x + 0.5;
        return up >= 2147483647.0 ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(up);
    }
    if (x < 0) {
        const double down = x - 0.5;
        return down <= -2147483648.0 ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(down);
    }
    return 0;
}

// A sum or product worked out in 64 bits, held to the range of an int32
// (derived counts of records read from a file must not overflow).
int32_t clamp_to_int32(int64_t value);

// Moves a money amount up to the next step of the money ladder: 0 stays 0,
// otherwise (amount / step + 1) * step, so a multiple moves up one step
// (1,000 gives 1,050). Callers that want a multiple kept pass amount - 1.
int32_t round_up_money_amount(int32_t amount);

// Star count 0.5..5.0 of a rating on the 20-80 scale.
double rating_to_stars(int32_t rating);

// Expected winning share from runs: scored^1.83 / (scored^1.83 + allowed^1.83);
// 0 when scored is 0, 1.0 when allowed is 0.
double pythagorean_win_pct(int32_t scored, int32_t allowed);

// 2^n for n >= 2 and 2 for n <= 1; n above 30 is taken as 30.
int32_t power_of_two(int32_t n);
// True for 1, 2, 4, 8 ...; false for 0, negatives and other values.
bool is_power_of_two(int32_t value);
// Number of halvings (integer division by 2) until the value is at most 1.
int32_t floor_log2(int32_t value);
// Raises a potential to the current value where it is lower.
template <typename T>
void raise_to(T& potential, T current) {
    if (potential < current) potential = current;
}
// low <= value <= high.
inline bool in_closed_range(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
// part / whole; 0 when whole is 0 or less.
inline double ratio_of(double part, double whole) { return whole > 0 ? part / whole : 0.0; }
