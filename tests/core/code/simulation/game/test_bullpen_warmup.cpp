// The bullpen's warm-up step by step: a reliever warming up is ready above level 16 and stops at 20, one
// who stops cools down and stays ready only above 17, and the pitcher on the mound warms up until ready.
#include <gtest/gtest.h>

#include <memory>

#include "game_fixture.h"
#include "simulation/game/game.h"

namespace {

using game_fixture::FIXTURE;

TEST(BullpenWarmup, LevelsRiseWhileWarmingUpAndFallAfter) {
    FIXTURE fixture;
    auto game = std::make_unique<GAME>(fixture.options(), fixture.setup(fixture.scheduled));
    ASSERT_TRUE(game->prepare_game());
    game->start_game();
    GAME_PLAYER& reliever = game->players[game->find_game_player(fixture.player(1, 18).id)];
    GAME_PLAYER& idle = game->players[game->find_game_player(fixture.player(1, 19).id)];
    GAME_PLAYER& starter = game->players[game->sides[1].fielders[GP_PITCHER]];
    reliever.warming_up = 1;
    starter.warmed_up = 0;
    starter.warmup_level = 10;

    struct STEP {
        int32_t rounds;     // rounds before the check
        bool warming_up;    // the reliever's flag during them
        int32_t level;      // his level after them
        bool ready;         // and whether he is warmed up
    };
    const STEP steps[] = {
        {16, true, 16, false}, {1, true, 17, true}, {10, true, 20, true},
        {2, false, 18, true},  {1, false, 17, true}, {1, false, 16, false}, {20, false, 0, false},
    };
    int32_t played = 0;
    for (const STEP& s : steps) {
        reliever.warming_up = s.warming_up ? 1 : 0;
        for (int32_t i = 0; i < s.rounds; ++i) game->bullpen_warmup_round();
        played += s.rounds;
        EXPECT_EQ(reliever.warmup_level, s.level) << "after " << played << " rounds";
        EXPECT_EQ(reliever.warmed_up != 0, s.ready) << "after " << played << " rounds";
        if (played == 16) {  // ready after seven rounds, he stops there
            EXPECT_EQ(starter.warmup_level, 17);
            EXPECT_EQ(starter.warmed_up, 1);
        }
    }
    EXPECT_EQ(idle.warmup_level, 0) << "nobody asked him";
    EXPECT_EQ(starter.warmup_level, 17) << "ready, he neither warms up further nor cools on the mound";
}

}  // namespace
