// Rounding, the money ladder, stars, win expectation and powers of two.
#include "mytools/number_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Small integer and floating-point rules without shared state, each a function of its arguments
// alone. Money rounding is driven by a table of thresholds and steps, the star scale by a falling
// chain of limits.
struct MONEY_STEP {
    int32_t above;
    int32_t step;
};

// Must stay in falling order, since the first row exceeded wins. The test is strict: 1,000 falls
// to the row above 500 and moves by 50.
constexpr MONEY_STEP money_ladder[] = {
    {100000000, 10000000}, {50000000, 5000000}, {30000000, 2500000}, {15000000, 1000000}, {5000000, 500000},
    {2000000, 200000},     {1000000, 100000},   {500000, 50000},     {100000, 10000},     {50000, 5000},
    {10000, 1000},         {5000, 500},         {1000, 100},         {500, 50},
};

}  // namespace

int32_t round_up_money_amount(int32_t amount) {
    if (amount == 0) return 0;
    int32_t step = 10;
    for (const MONEY_STEP& row : money_ladder) {
        if (amount > row.above) {
            step = row.step;
            break;
        }
    }
    // Worked in 64 bits because the next step can pass the int32 range: 2,145,000,000 would give
    // 2,150,000,000 and comes out as 2,140,000,000.
    int64_t result = (static_cast<int64_t>(amount) / step + 1) * step;
    if (result > std::numeric_limits<int32_t>::max()) {
        // The next step does not fit: the largest multiple that does.
        result = (static_cast<int64_t>(std::numeric_limits<int32_t>::max()) / step) * step;
    }
    return static_cast<int32_t>(result);
}

double rating_to_stars(int32_t rating) {
    if (rating >= 78) return 5.0;
    if (rating >= 72) return 4.5;
    if (rating >= 65) return 4.0;
    if (rating >= 60) return 3.5;
    if (rating >= 55) return 3.0;
    if (rating >= 45) return 2.5;
    if (rating >= 35) return 2.0;
    if (rating >= 25) return 1.5;
    if (rating > 20) return 1.0;
    return 0.5;
}

double pythagorean_win_pct(int32_t scored, int32_t allowed) {
    // Tested first, so no runs on either side gives 0 and never divides 0 by 0.
    if (scored == 0) return 0.0;
    if (allowed == 0) return 1.0;
    double s = std::pow(static_cast<double>(scored), 1.83);
    double a = std::pow(static_cast<double>(allowed), 1.83);
    return s / (s + a);
}

int32_t power_of_two(int32_t n) {
    if (n <= 1) return 2;
    if (n > 30) n = 30;
    return static_cast<int32_t>(1u << n);
}

// Subtracting 1 and masking clears the lowest set bit: 8 leaves 0, 12 leaves 8.
bool is_power_of_two(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }

int32_t floor_log2(int32_t value) {
    int32_t halvings = 0;
    // 10 goes to 5, 2, 1 and gives 3; zero and negatives give 0.
    while (value > 1) {
        value /= 2;
        ++halvings;
    }
    return halvings;
}

int32_t clamp_to_int32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
