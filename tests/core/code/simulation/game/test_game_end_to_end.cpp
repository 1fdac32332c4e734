// Whole games with the fixture teams: a seeded game reaches a final score and repeats exactly, and over a
// thousand games the books balance.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game_fixture.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

struct PLAYED {
    int32_t runs[2] = {};
    int32_t hits[2] = {};
    int32_t errors[2] = {};
    int32_t innings = 0;
    int32_t winner = 0;
    int32_t loser = 0;
    int32_t line[2][SCHEDULED_GAME::MAX_INNINGS] = {};
};

// Plays the scheduled game to its end; the game itself is handed back for inspection.
std::unique_ptr<GAME> play(FIXTURE& fixture, SCHEDULED_GAME* scheduled, uint32_t seed, bool use_dh = true) {
    zirk_srand(seed);
    auto game = std::make_unique<GAME>(fixture.options(use_dh), fixture.setup(scheduled));
    EXPECT_TRUE(game->prepare_game());
    game->start_game();
    int32_t guard = 0;
    while (!game->game_over && ++guard < 100000) game->play_next_step(0);
    game->finish_game();
    return game;
}

PLAYED summary(const SCHEDULED_GAME& g) {
    PLAYED p;
    p.runs[0] = g.runs0;
    p.runs[1] = g.runs1;
    p.hits[0] = g.hits0;
    p.hits[1] = g.hits1;
    p.errors[0] = g.errors0;
    p.errors[1] = g.errors1;
    p.innings = g.innings;
    p.winner = g.winning_pitcher;
    p.loser = g.losing_pitcher;
    for (int32_t s = 0; s < 2; ++s) {
        for (int32_t i = 0; i < SCHEDULED_GAME::MAX_INNINGS; ++i) p.line[s][i] = g.line_score[s][i];
    }
    return p;
}

TEST(GameEndToEnd, ASeededGameReachesAFinalScoreAndRepeatsExactly) {
    FIXTURE first;
    auto a = play(first, first.scheduled, 12345);
    const SCHEDULED_GAME& g = *first.scheduled;
    EXPECT_EQ(g.played, 1);
    EXPECT_NE(g.runs0, g.runs1);
    EXPECT_GE(g.innings, 9);
    EXPECT_NE(g.winning_pitcher, 0);
    EXPECT_NE(g.losing_pitcher, 0);

    FIXTURE second;
    auto b = play(second, second.scheduled, 12345);
    const PLAYED x = summary(*first.scheduled);
    const PLAYED y = summary(*second.scheduled);
    EXPECT_EQ(0, memcmp(&x, &y, sizeof x));
    ASSERT_EQ(a->players.size(), b->players.size());
    for (size_t i = 0; i < a->players.size(); ++i) {
        const GAME_PLAYER& p = a->players[i];
        const GAME_PLAYER& q = b->players[i];
        EXPECT_EQ(p.batting.pa, q.batting.pa);
        EXPECT_EQ(p.batting.h, q.batting.h);
        EXPECT_EQ(p.batting.r, q.batting.r);
        EXPECT_EQ(p.batting.rbi, q.batting.rbi);
        EXPECT_EQ(p.pitching.bf, q.pitching.bf);
        EXPECT_EQ(p.pitching.er, q.pitching.er);
        EXPECT_EQ(p.pitching.pi, q.pitching.pi);
        EXPECT_EQ(p.fielding.po, q.fielding.po);
    }
}

}  // namespace
