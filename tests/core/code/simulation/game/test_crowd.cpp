// The crowd of a presented game: its tension from the situation and the sound events it queues.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "game_fixture.h"
#include "simulation/game/game.h"

namespace {

using game_fixture::FIXTURE;

class Crowd : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GAME>(fixture.options(), fixture.setup(fixture.scheduled));
        ASSERT_TRUE(game->prepare_game());
        game->start_game();
    }
    // The situation: inning, the side at bat, the score, outs, runners on and the visitors' hits.
    void set(int32_t inning, int32_t batting_side, int32_t away, int32_t home, int32_t outs, int32_t on,
             int32_t away_hits) {
        SCHEDULED_GAME& s = *game->scheduled_game;
        s.innings = static_cast<uint8_t>(inning);
        s.runs0 = static_cast<uint8_t>(away);
        s.runs1 = static_cast<uint8_t>(home);
        s.hits0 = static_cast<uint8_t>(away_hits);
        game->batting_side = static_cast<int16_t>(batting_side);
        game->outs = static_cast<int16_t>(outs);
        for (int32_t base = 0; base < 3; ++base)
            game->runners[base] = base < on ? static_cast<int16_t>(base) : NO_GAME_PLAYER;
    }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
};

TEST_F(Crowd, TensionOfTheSituation) {
    struct CASE {
        const char* name;
        int16_t game_type;
        int32_t inning, batting_side, away, home, outs, on, away_hits;
        int32_t tension;
    };
    const CASE cases[] = {
        {"top of the 9th, home ahead by one, two outs", GT_REGULAR, 9, 0, 2, 3, 2, 0, 3, 18},
        {"top of the 9th, home ahead by seven: the earlier terms replaced", GT_REGULAR, 9, 0, 0, 7, 1, 0, 4, 4},
        {"the same in the playoffs", GT_PLAYOFF, 9, 0, 0, 7, 1, 0, 4, 14},
        {"a no-hitter in the 7th", GT_REGULAR, 7, 0, 0, 2, 0, 0, 0, 14},
        {"bottom of the 8th, tied, two on", GT_REGULAR, 8, 1, 3, 3, 1, 2, 6, 22},
        {"bottom of the 9th, two behind, one on", GT_REGULAR, 9, 1, 4, 2, 0, 1, 6, 10},
        {"bottom of the 9th, three behind, one on", GT_REGULAR, 9, 1, 5, 2, 0, 1, 6, -2},
        {"visitors ahead by eleven", GT_REGULAR, 5, 0, 11, 0, 0, 0, 9, -15},
        {"home ahead by eleven", GT_REGULAR, 5, 1, 0, 11, 0, 0, 2, -6},
        {"home ahead by eleven in the playoffs", GT_PLAYOFF, 5, 1, 0, 11, 0, 0, 2, 0},
    };
    for (const CASE& c : cases) {
        game->scheduled_game->game_type = c.game_type;
        set(c.inning, c.batting_side, c.away, c.home, c.outs, c.on, c.away_hits);
        game->compute_crowd_tension();
        EXPECT_EQ(game->crowd_tension, c.tension) << c.name;
    }
}

TEST_F(Crowd, SoundsAtTheTensionLevel) {
    game->crowd_base = 50;
    set(3, 1, 1, 1, 0, 0, 1);
    game->compute_crowd_tension();
    ASSERT_EQ(game->crowd_level(), 50);
    game->sound_events.clear();
    game->queue_run_sound(2);
    game->queue_sound_at_least(11, 40);
    game->queue_sound_at_least(14, 70);
    game->queue_sound_kind9_10(true);
    game->queue_sound_kind9_10(false);
    // A strikeout by the visitors' pitcher with the home side up, nobody on: a tense murmur only.
    game->fielding_difficulty = 2;
    game->queue_defense_reaction(1);
    // A hit of the home side with nobody on, tied in the 3rd: level 1 + 1 (lead below 5) - 1 (bases empty).
    game->queue_offense_reaction(1);
    struct SOUND {
        int32_t kind, intensity, extra;
    };
    const SOUND expected[] = {{0, 0, 16}, {11, 50, 0}, {14, 70, 0}, {10, 85, 0}, {9, 80, 0}, {11, 50, 0}, {3, 55, 0}};
    ASSERT_EQ(game->sound_events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(game->sound_events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(game->sound_events[i].intensity, expected[i].intensity) << i;
        EXPECT_EQ(game->sound_events[i].extra, expected[i].extra) << i;
    }

    // The visitors bat in a blowout they lead: the groan of their hit is clamped to 30.
    game->crowd_base = 10;
    set(3, 0, 9, 0, 0, 0, 5);
    game->compute_crowd_tension();
    game->sound_events.clear();
    game->queue_offense_reaction(0);
    ASSERT_EQ(game->sound_events.size(), 1u);
    EXPECT_EQ(game->sound_events[0].kind, 5);
    EXPECT_EQ(game->sound_events[0].intensity, 30);
}

}  // namespace
