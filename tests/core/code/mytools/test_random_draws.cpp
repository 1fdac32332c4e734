// Tests of the random draws and the number helpers: bounds, caps, rounding and the money ladder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "mytools/rating_bars.h"
#include "zirk/game_random.h"
#include "zirk/ptrarray.h"

namespace {

// Sets the current source so that its next draw is r.
void force_next_draw(int32_t r) {
    // Multiplicative inverse of 214013 modulo 2^32 (Newton's iteration).
    uint32_t inverse = 214013u;
    // Each round doubles the number of correct low bits. An odd number is its own inverse modulo
    // 8, so the start has 3 right bits, then 6, 12, 24 and 48, which covers all 32. Unsigned
    // wraparound does the modulo.
    for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
    uint32_t wanted = static_cast<uint32_t>(r) << 16;
    // Runs one generator step backwards: the next state, state * 214013 + 2531011, becomes r <<
    // 16, and the draw is read from the bits above the low 16.
    current_random_source().set_state((wanted - 2531011u) * inverse);
}

// The tests with forced draws rest on this helper, so a change to the generator's constants shows
// up here first.
TEST(ForcedDraw, HelperGivesTheRequestedDraw) {
    for (int32_t r : {0, 1, 4915, 16384, 32766, 32767}) {
        force_next_draw(r);
        EXPECT_EQ(zirk_rand(), r);
    }
}

// A limit n, the raw draw r from 0 to 32767 that is forced, and the result they must give.
struct N_CASE {
    int32_t n;
    int32_t r;
    int32_t expected;
};

// The result is r * n / 32767, cut to a whole number, plus 1. For n = 5, r = 6553 gives 0.9999 and
// so 1, r = 6554 gives 1.0001 and so 2, and r = 32767 gives 6, which is capped to 5. An n of zero
// or less gives 0.
TEST(RandomDraws, OneToNCapsTheEndValue) {
    const N_CASE cases[] = {
        {5, 32767, 5},                               // the one draw that would give n + 1
        {5, 32766, 5}, {5, 0, 1},     {5, 6553, 1},  // 0.9999 of a step
        {5, 6554, 2},  {1, 32767, 1}, {0, 32767, 0}, {-3, 100, 0},
    };
    for (const N_CASE& c : cases) {
        force_next_draw(c.r);
        EXPECT_EQ(random_1_to_n(c.n), c.expected) << "n " << c.n << " r " << c.r;
    }
}

TEST(RandomDraws, TableDrawReachesOnePastTheEndOnlyAtTheTopValue) {
    const N_CASE cases[] = {
        {100000, 32767, 100001}, {100000, 32766, 99997}, {100000, 0, 1}, {3, 10922, 1},
        {3, 10923, 2},           {2000, 16383, 1000},    {0, 32767, 0},  {-1, 5, 0},
    };
    for (const N_CASE& c : cases) {
        force_next_draw(c.r);
        EXPECT_EQ(random_draw(c.n), c.expected) << "n " << c.n << " r " << c.r;
        // The call above used up the forced draw, so it is set again for the capped variant.
        force_next_draw(c.r);
        // The capped draw differs only at the top: 100001 becomes 100000. The inner max keeps the
        // expected value at 0 for n = -1.
        EXPECT_EQ(random_draw_capped(c.n), std::min(c.expected, std::max(c.n, 0))) << "n " << c.n;
    }
}

TEST(RandomDraws, InRangeStaysInside) {
    force_next_draw(32767);
    EXPECT_EQ(random_in_range(3, 7), 7);
    force_next_draw(0);
    EXPECT_EQ(random_in_range(3, 7), 3);
    force_next_draw(32767);
    EXPECT_EQ(random_in_range(-10, -10), -10);
    force_next_draw(32767);  // the full 32-bit span must not overflow
    EXPECT_EQ(random_in_range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()),
              std::numeric_limits<int32_t>::max());

    // A fixed seed makes the counts repeatable. 20000 draws over five values average 4000 each, so
    // the floor of 3000 leaves room for chance but catches a neglected end value.
    zirk_srand(2024);
    std::array<int, 5> seen{};
    for (int i = 0; i < 20000; ++i) {
        int32_t v = random_in_range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        ++seen[static_cast<size_t>(v - 3)];
    }
    for (int count : seen) EXPECT_GT(count, 3000);
}

struct CHANCE_CASE {
    int32_t frequency;
    int32_t range;
    int32_t percent;
    int32_t r;
    bool expected;
};

// The draw runs from 1 to range and succeeds when it is at most frequency * percent / 100,
// rounded. With range 20000, r = 4915 gives 2999.97, so draw 3000, which still meets the threshold
// of 3000. The case with range 1 and r = 32767 passes only because the draw is capped at 1.
TEST(RandomDraws, ChanceScaledComparesTheDrawWithTheThreshold) {
    const CHANCE_CASE cases[] = {
        {3000, 20000, 100, 0, true},          // draw 1
        {3000, 20000, 100, 4915, true},       // draw 3000
        {3000, 20000, 100, 4916, false},      // draw 3001
        {3000, 20000, 50, 2457, true},        // draw 1500, threshold 1500
        {3000, 20000, 50, 2458, false},       // draw 1501
        {0, 20000, 100, 0, false},            // frequency 0: never
        {1, 1, 50, 32767, true},              // 0.5 rounds up to 1
        {5, 0, 100, 12345, true},             // no range: draw 0
        {0, -4, 100, 12345, true},            // threshold 0 >= draw 0
        {-5, 0, 100, 12345, false},           // negative threshold
        {2000000000, 100, 300, 32767, true},  // the product does not wrap
    };
    for (const CHANCE_CASE& c : cases) {
        force_next_draw(c.r);
        EXPECT_EQ(random_chance_scaled(c.frequency, c.range, c.percent), c.expected)
            << c.frequency << " of " << c.range << " at " << c.percent << "% r " << c.r;
    }
}

// The threshold is computed in integers; it must equal the rounding of the
// double quotient it stands for, halves and both ends of the range included.
TEST(RandomDraws, ChanceThresholdEqualsTheRoundedDoubleQuotient) {
    auto by_double = [](int32_t frequency, int32_t percent) {
        // The product is formed in 64 bits because the largest pairs below don't fit in 32;
        // round_to_int then limits the quotient to the int32_t range.
        return round_to_int(static_cast<double>(static_cast<int64_t>(frequency) * percent) / 100.0);
    };
    for (int32_t frequency = -2500; frequency <= 2500; ++frequency) {
        for (int32_t percent : {0, 1, 2, 5, 10, 25, 49, 50, 51, 99, 100, 101, 150, 250, 333, 1000}) {
            ASSERT_EQ(random_draws_detail::scaled_threshold(frequency, percent), by_double(frequency, percent))
                << frequency << " at " << percent << "%";
        }
    }
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
    // Pairs whose quotient lies at or beyond the int32_t limits. For example, 858993459 at 250% is
    // 2147483647.5, which rounds past the maximum and is held there, while its negative rounds to
    // exactly the minimum.
    const std::pair<int32_t, int32_t> far[] = {
        {top, 100},       {top, 99},           {top, 101},    {top, top},       {bottom, 100},
        {bottom, 101},    {bottom, top},       {bottom, bottom}, {-top, 100},   {top, -1},
        {2147483600, 100}, {-2147483600, 100}, {1073741824, 200}, {21474836, 10000}, {-21474836, 10000},
        {2147483, 100000}, {-2147483, 100000}, {1999999999, 107}, {2000000000, 300}, {858993459, 250},
        {-858993459, 250}, {42949673, 5000}, {429496729, 500},
    };
    for (const auto& [frequency, percent] : far) {
        EXPECT_EQ(random_draws_detail::scaled_threshold(frequency, percent), by_double(frequency, percent))
            << frequency << " at " << percent << "%";
    }
}

struct PERCENT_CASE {
    int16_t percent;
    int32_t r;
    bool expected;
};

// The draw is scaled to r * 100 / 32767 and must be strictly below the percentage. So 0 never
// succeeds, and 100 fails only at r = 32767, where the scaled draw is exactly 100.
TEST(RandomDraws, PercentChanceAndCoinFlip) {
    const PERCENT_CASE cases[] = {
        {100, 32767, false},                                     // the only failing draw at 100
        {100, 32766, true},  {0, 0, false},     {1, 327, true},  // 0.998
        {1, 328, false},     {50, 16383, true}, {50, 16384, false},
    };
    for (const PERCENT_CASE& c : cases) {
        force_next_draw(c.r);
        EXPECT_EQ(random_percent_chance(c.percent), c.expected) << c.percent << "% r " << c.r;
    }
    // 0 to 16383 are heads and 16384 to 32767 tails, 16384 draws each, so the coin is exactly
    // even.
    force_next_draw(16383);
    EXPECT_TRUE(random_coin_flip());
    force_next_draw(16384);
    EXPECT_FALSE(random_coin_flip());
}

// Band i stands for the ten values 10 * i + 1 to 10 * i + 10. With all weights zero the result
// falls back to the first band.
TEST(RandomDraws, WeightedBands) {
    double weights[20] = {};
    zirk_srand(7);
    for (int i = 0; i < 2000; ++i) {
        int32_t v = random_from_weighted_bands(weights);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
    }

    // As the only weighted band, the last one must win every time, however small its weight: index
    // 19 gives 191 to 200.
    weights[19] = 0.1;
    for (int i = 0; i < 2000; ++i) {
        int32_t v = random_from_weighted_bands(weights);
        ASSERT_GE(v, 191);
        ASSERT_LE(v, 200);
    }

    // Two equal bands of 100 each: a first draw of 100 is still band 0, 101 band 1.
    double two[20] = {1.0, 1.0};
    // Over the total of 200, r = 16383 gives 99.997, so draw 100, and r = 16384 gives 100.003, so
    // draw 101. Only the band is forced, hence the range checks on the value.
    force_next_draw(16383);
    int32_t low = random_from_weighted_bands(two);
    EXPECT_GE(low, 1);
    EXPECT_LE(low, 10);
    force_next_draw(16384);
    int32_t high = random_from_weighted_bands(two);
    EXPECT_GE(high, 11);
    EXPECT_LE(high, 20);

    // A zero band between weighted ones is never chosen.
    double gap[20] = {1.0, 0.0, 1.0};
    for (int i = 0; i < 2000; ++i) {
        int32_t v = random_from_weighted_bands(gap);
        ASSERT_TRUE(v <= 10 || (v >= 21 && v <= 30)) << v;
    }
}

TEST(RandomDraws, ShuffleIsAnEvenPermutationDrawnFromTheSeed) {
    std::map<std::vector<int>, int> orders;
    zirk_srand(99);
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> items = {1, 2, 3};
        random_shuffle(items.data(), 3);
        ++orders[items];
    }
    // Needed besides the loop below, since an order that never came up has no entry to count. Each
    // of the six should appear about 1000 times.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_GT(count, 800);

    std::vector<int> a(50), b(50);
    for (int i = 0; i < 50; ++i) a[i] = b[i] = i;
    zirk_srand(5);
    random_shuffle(a.data(), 50);
    zirk_srand(5);
    random_shuffle(b.data(), 50);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(RandomDraws, ShuffleOfAListKeepsItsElementsAndOwnership) {
    PTRARRAY list;
    // The list owns its ints, so the shuffle has to move the pointers without running this
    // destructor on them.
    list.set_element_destructor([](void* element) { delete static_cast<int*>(element); });
    for (int i = 0; i < 20; ++i) list.add(new int(i));
    zirk_srand(3);
    random_shuffle(list);
    ASSERT_EQ(list.get_count(), 20);
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) values.push_back(*list.get_as<int>(i));
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
    // The checks above would also pass if nothing had moved; this one shows that seed 3 really
    // changes the order.
    EXPECT_NE(values, sorted);
    EXPECT_NE(list.get_element_destructor(), nullptr);
}  // the list deletes the ints: the sanitizer sees any double free or leak

struct ROUND_CASE {
    double x;
    int32_t expected;
};

// Halves move away from zero on both sides, values outside int32_t stop at its nearest limit, and
// NaN gives 0.
TEST(NumberHelpers, RoundHalfAwayFromZero) {
    const ROUND_CASE cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {0.0, 0},
        {2.4999, 2},
        {-0.5, -1},
        {0.49, 0},
        {-1.49, -1},
        {1e12, std::numeric_limits<int32_t>::max()},
        {-1e12, std::numeric_limits<int32_t>::min()},
        {std::nan(""), 0},
    };
    for (const ROUND_CASE& c : cases) EXPECT_EQ(round_to_int(c.x), c.expected) << c.x;
}

struct INT_CASE {
    int32_t in;
    int32_t expected;
};

// The step grows with the amount, and an amount already on a rung still moves: 500 goes to 510,
// but 501 to 550. Zero stays zero. Negative amounts are cut toward zero before the step, so -25
// gives -10. At the top, the next rung of 2150000000 would not fit, so the result stays at
// 2140000000.
TEST(NumberHelpers, MoneyLadderMovesUpOneStep) {
    const INT_CASE cases[] = {
        {0, 0},
        {1, 10},
        {500, 510},
        {501, 550},
        {1000, 1050},
        {1001, 1100},
        {49999, 50000},
        {50001, 55000},
        {-25, -10},
        {999, 1000},
        {100000001, 110000000},
        {15000000, 15500000},
        {30000001, 32500000},
        {std::numeric_limits<int32_t>::max(), 2140000000},  // no overflow
    };
    for (const INT_CASE& c : cases) EXPECT_EQ(round_up_money_amount(c.in), c.expected) << c.in;
}

// The bar picture of a display number on each scale: the number on the 1-20 scale, the full bar 20, a
// number below the 20-80 scale's bottom negative, and the 1-20 and unknown scales pass the number on.
TEST(NumberHelpers, RatingBarIndexByScale) {
    // On scale 5 the index is (value - 20) / 3, rounded: 52 gives 10.67, so 11, and 10 gives -3.
    // Values of zero or less give 0 instead of following the formula.
    const struct {
        int32_t scale, value, index;
    } cases[] = {{5, 20, 0},  {5, 50, 10}, {5, 80, 20}, {5, 52, 11}, {5, 95, 20}, {5, 10, -3}, {1, 3, 12},
                 {1, 6, 20},  {2, 7, 14},  {3, 2, 3},   {3, 8, 20},  {6, 49, 9},  {6, 100, 20}, {4, 23, 23},
                 {0, 7, 7},   {9, 30, 30}, {5, 0, 0},   {4, -3, 0},  {6, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(rating_to_bar_index(c.scale, c.value), c.index) << c.scale << " " << c.value;
}

TEST(NumberHelpers, StarsPowersAndWinExpectation) {
    const struct {
        int32_t rating;
        double stars;
    } stars[] = {{80, 5.0}, {78, 5.0}, {77, 4.5}, {72, 4.5}, {71, 4.0}, {65, 4.0}, {60, 3.5},
                 {55, 3.0}, {45, 2.5}, {35, 2.0}, {25, 1.5}, {21, 1.0}, {20, 0.5}, {0, 0.5}};
    // Exact comparison is fine here, because half stars have an exact binary form.
    for (const auto& c : stars) EXPECT_EQ(rating_to_stars(c.rating), c.stars) << c.rating;

    // Exponents below 1 count as 1, so the smallest result is 2; 30 is the largest exponent whose
    // power fits in int32_t.
    const INT_CASE powers[] = {{-4, 2}, {0, 2}, {1, 2}, {2, 4}, {10, 1024}, {30, 1 << 30}};
    for (const INT_CASE& c : powers) EXPECT_EQ(power_of_two(c.in), c.expected) << c.in;
    const INT_CASE logs[] = {{-8, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {1023, 9}, {1024, 10}};
    for (const INT_CASE& c : logs) EXPECT_EQ(floor_log2(c.in), c.expected) << c.in;
    for (int32_t v : {1, 2, 4, 1024, 1 << 30}) EXPECT_TRUE(is_power_of_two(v)) << v;
    // Zero and the minimum are the traps: the usual v & (v - 1) bit test alone would accept both.
    for (int32_t v : {0, -2, 3, 6, 1023, std::numeric_limits<int32_t>::min()}) {
        EXPECT_FALSE(is_power_of_two(v)) << v;
    }

    // No runs on either side must give 0 instead of dividing zero by zero.
    EXPECT_EQ(pythagorean_win_pct(0, 0), 0.0);
    EXPECT_EQ(pythagorean_win_pct(700, 0), 1.0);
    EXPECT_DOUBLE_EQ(pythagorean_win_pct(650, 650), 0.5);
    // The expected value fits an exponent of 1.83: (800 / 600)^1.83 is about 1.693, and 1.693 /
    // 2.693 is about 0.6287. An exponent of 2 would give 0.64.
    EXPECT_NEAR(pythagorean_win_pct(800, 600), 0.62866, 0.00001);
}

}  // namespace
