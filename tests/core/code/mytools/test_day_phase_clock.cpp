// The day's processor time by phase: off until started, each scope's time its phase's less the scopes
// opened inside it, and the phases adding up to the time the clock ran.
#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>

#include "mytools/day_phase_clock.h"

namespace {

double clock_seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Work the optimiser keeps, for the seconds.
void burn(double seconds) {
    const double until = clock_seconds() + seconds;
    volatile uint64_t sink = 0;
    while (clock_seconds() < until) {
        for (int32_t i = 0; i < 1000; ++i) sink = sink + static_cast<uint64_t>(i);
    }
}

double sum_of_phases() {
    double sum = 0.0;
    for (int32_t p = 0; p < DAY_PHASE_COUNT; ++p) sum += day_phase_seconds(static_cast<DAY_PHASE>(p));
    return sum;
}

}  // namespace

TEST(DayPhaseClock, NestedScopesChargeTheirOwnPhasesAndThePhasesAddUp) {
    const double before = clock_seconds();
    start_day_phase_clock();
    ASSERT_TRUE(day_phase_clock_running());
    {
        const DAY_PHASE_SCOPE roster(DAY_PHASE_ROSTER_MANAGEMENT);
        burn(0.002);
        {
            const DAY_PHASE_SCOPE market(DAY_PHASE_FREE_AGENCY);
            burn(0.004);
        }
        burn(0.002);
    }
    burn(0.001);
    stop_day_phase_clock();
    const double after = clock_seconds();

    EXPECT_FALSE(day_phase_clock_running());
    EXPECT_GE(day_phase_seconds(DAY_PHASE_FREE_AGENCY), 0.004);
    EXPECT_GE(day_phase_seconds(DAY_PHASE_ROSTER_MANAGEMENT), 0.004);
    EXPECT_GE(day_phase_seconds(DAY_PHASE_REST), 0.001);
    EXPECT_EQ(0.0, day_phase_seconds(DAY_PHASE_GAMES));
    // Every moment the clock ran went to one phase.
    EXPECT_LE(sum_of_phases(), after - before + 1e-6);
    EXPECT_GE(sum_of_phases(), 0.009);
    EXPECT_STREQ("free_agency", day_phase_name(DAY_PHASE_FREE_AGENCY));
    EXPECT_STREQ("rest", day_phase_name(DAY_PHASE_REST));
}

TEST(DayPhaseClock, AStoppedClockCountsNothingAndAStartBeginsAfresh) {
    start_day_phase_clock();
    {
        const DAY_PHASE_SCOPE games(DAY_PHASE_GAMES);
        burn(0.001);
    }
    stop_day_phase_clock();
    const double games = day_phase_seconds(DAY_PHASE_GAMES);
    EXPECT_GT(games, 0.0);
    {
        const DAY_PHASE_SCOPE saves(DAY_PHASE_SAVES);
        burn(0.001);
    }
    EXPECT_EQ(games, day_phase_seconds(DAY_PHASE_GAMES));
    EXPECT_EQ(0.0, day_phase_seconds(DAY_PHASE_SAVES));
    start_day_phase_clock();
    EXPECT_EQ(0.0, day_phase_seconds(DAY_PHASE_GAMES));
    stop_day_phase_clock();
}
