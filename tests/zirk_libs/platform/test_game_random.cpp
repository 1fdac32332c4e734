// Tests of the 15-bit generator and the process-wide current source.
#include <gtest/gtest.h>

#include <vector>

#include "zirk/game_random.h"

// Both runs start from state 1. The first step gives 1 x 214013 + 2531011 = 2745024, whose upper
// 16 bits are 41, the first expected value.
TEST(GameRandom, SeedOneGivesTheKnownSequence) {
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169};
    GAME_RANDOM generator(1);
    for (int32_t value : expected) EXPECT_EQ(generator.next(), value);

    // The free functions keep their own state, so they are seeded apart from the local generator.
    zirk_srand(1);
    for (int32_t value : expected) EXPECT_EQ(zirk_rand(), value);
}

TEST(GameRandom, DrawsStayInFifteenBits) {
    GAME_RANDOM generator(0xFFFFFFFFu);
    for (int i = 0; i < 100000; ++i) {
        int32_t value = generator.next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, GAME_RANDOM::max_value);
    }
}

TEST(GameRandom, SavedStateContinuesTheSequence) {
    zirk_srand(12345);
    for (int i = 0; i < 7; ++i) zirk_rand();
    // Seven draws have been made, so the ten kept below are draws 8 to 17 and setting this state
    // back must repeat exactly those.
    uint32_t saved = current_random_source().get_state();
    std::vector<int32_t> first;
    for (int i = 0; i < 10; ++i) first.push_back(zirk_rand());

    zirk_srand(999);  // the sequence moves on elsewhere
    zirk_rand();
    current_random_source().set_state(saved);
    for (int32_t value : first) EXPECT_EQ(zirk_rand(), value);
}

TEST(GameRandom, InstalledSourceServesTheFreeFunctions) {
    GAME_RANDOM own(1);
    zirk_srand(77);
    uint32_t builtin_state = current_random_source().get_state();

    install_random_source(&own);
    EXPECT_EQ(zirk_rand(), 41);
    EXPECT_EQ(own.get_state(), GAME_RANDOM(1).get_state() * 214013u + 2531011u);
    // The pointer is withdrawn before own goes out of scope, and the next check needs the built-in
    // source current again to read its state.
    install_random_source(nullptr);

    // The built-in source was not advanced while the other was installed.
    EXPECT_EQ(current_random_source().get_state(), builtin_state);
}
