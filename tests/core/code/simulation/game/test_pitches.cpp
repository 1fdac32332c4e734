// Pitches: the count tables lead to the outcome, the 3-0 swing, the play calls, the speed of the changeup
// family, the draw at the generator's maximum, the length of plate appearances, and the pitches seen on
// the batters' season and game lines, and the pitches thrown on the pitchers' lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "random_test_support.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

class PITCHES : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(5);
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
    }

    // The pitch's result at a count for an outcome.
    int32_t pitch(int32_t outcome, int32_t balls, int32_t strikes) {
        game->pa_outcome = outcome;
        game->balls = static_cast<int16_t>(balls);
        game->strikes = static_cast<int16_t>(strikes);
        game->generate_pitch();
        game->has_current_pitch = 0;
        return game->pitch_result;
    }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
};

TEST_F(PITCHES, AWalkNeverBringsACalledStrikeAtNoBallsAndTwoStrikes) {
    for (int32_t i = 0; i < 20000; ++i) {
        const int32_t result = pitch(PA_WALK, 0, 2);
        ASSERT_NE(result, PITCH_CALLED_STRIKE);
        ASSERT_NE(result, PITCH_SWINGING_STRIKE);
        ASSERT_NE(result, PITCH_IN_PLAY);
    }
}

TEST_F(PITCHES, AtThreeAndOhOnlyAPowerHitterPutsAnOutInPlay) {
    RATING_SET& ratings = game->players[game->batter].player->ratings.true_ratings;
    ratings.batting_ratings_overall.contact = 100;
    ratings.batting_ratings_overall.power = 79;
    for (int32_t i = 0; i < 20000; ++i) ASSERT_NE(pitch(PA_FLY_OUT, 3, 0), PITCH_IN_PLAY);
    ratings.batting_ratings_overall.power = 80;
    int32_t in_play = 0;
    for (int32_t i = 0; i < 20000; ++i) in_play += pitch(PA_FLY_OUT, 3, 0) == PITCH_IN_PLAY;
    EXPECT_GT(in_play, 0);
}

TEST_F(PITCHES, APitchOutAtThreeBallsIsAWalk) {
    game->defense_call = DEFENSE_PITCH_OUT;
    EXPECT_EQ(pitch(PA_SINGLE, 3, 1), PITCH_BALL);
    EXPECT_EQ(game->pa_outcome, PA_WALK);
    EXPECT_EQ(pitch(PA_STRIKEOUT, 2, 2), PITCH_BALL);
    EXPECT_EQ(game->pa_outcome, PA_STRIKEOUT);
}

TEST_F(PITCHES, TakingPitchesTurnsStrikesIntoCalledOnes) {
    game->offense_call = OFFENSE_TAKE_PITCH;
    for (int32_t i = 0; i < 2000; ++i) {
        const int32_t result = pitch(PA_SINGLE, 1, 1);
        ASSERT_TRUE(result == PITCH_CALLED_STRIKE || result == PITCH_BALL) << result;
    }
    // A called strike at two strikes is a strikeout.
    for (int32_t i = 0; i < 200; ++i) {
        if (pitch(PA_SINGLE, 0, 2) == PITCH_CALLED_STRIKE) {
            EXPECT_EQ(game->pa_outcome, PA_STRIKEOUT);
            return;
        }
    }
    FAIL() << "no called strike at two strikes";
}

TEST(PitchSpeed, TheChangeupFamilyIsThrownAtSixtyFiveWhenComputedBelowSixtyTwo) {
    struct CASE {
        int32_t speed, type, personal, expected;
    };
    const CASE cases[] = {
        {80, PITCH_TYPE_CHANGEUP, 0, 65},       // 80 x 0.76 = 60.8 -> 61 -> 65
        {82, PITCH_TYPE_CHANGEUP, 0, 62},       // 82 x 0.76 = 62.3 -> 62
        {79, PITCH_TYPE_CIRCLE_CHANGE, 2, 62},  // 79 x 0.78 = 61.6 -> 62
        {78, PITCH_TYPE_KNUCKLE_CURVE, 2, 65},  // 78 x 0.78 = 60.8 -> 61 -> 65
        {80, PITCH_TYPE_CURVEBALL, 0, 65},      // 57.6 -> at least 65
        {95, PITCH_TYPE_SLIDER, 5, 88},         // 95 x 0.93 = 88.35
        {95, PITCH_TYPE_FASTBALL, 5, 95},
        // Each family's factor by the personal number's remainder (of its absolute value).
        {100, PITCH_TYPE_SLIDER, 11, 93},      // 0.88 + 5/100
        {50, PITCH_TYPE_SLIDER, 7, 45},        // 50 x 0.89 = 44.5 -> 45
        {90, PITCH_TYPE_CURVEBALL, 15, 71},    // 90 x 0.79 = 71.1
        {100, PITCH_TYPE_SCREWBALL, 9, 73},    // 0.72 + 1/100
        {92, PITCH_TYPE_FORKBALL, 7, 86},      // 92 x 0.93 = 85.56
        {92, PITCH_TYPE_SPLITTER, -7, 86},     // the remainder of 7
        {100, PITCH_TYPE_SPLITTER, 4, 90},     // 0.9 + 0/100
        {90, PITCH_TYPE_CHANGEUP, 1, 69},      // 90 x 0.77 = 69.3
        {100, PITCH_TYPE_CIRCLE_CHANGE, 3, 79},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(scale_pitch_speed_for_kind(c.speed, c.type, c.personal), c.expected)
            << c.speed << " " << c.type;
    }
}

// The speed before fatigue and the kind of pitch comes from the velocity grade: the lowest and highest
// speed of each grade's draw (a grade above 20 throws 75 without a draw). A pitch kind that adds nothing
// of its own and a fresh starter of the top grade leave the speed as drawn.
TEST_F(PITCHES, EachVelocityGradeThrowsInsideItsBand) {
    struct SPEED_CASE {
        int32_t grade, lowest, highest;
    };
    const SPEED_CASE cases[] = {
        {0, 71, 75},  {1, 76, 80},  {2, 80, 83},  {3, 82, 84},  {5, 84, 86},  {8, 87, 89},
        {9, 89, 90},  {10, 90, 92}, {12, 92, 94}, {15, 95, 97}, {21, 75, 75}, {60, 75, 75},
    };
    const int16_t pitcher = game->pitcher;
    ASSERT_NE(pitcher, NO_GAME_PLAYER);
    const GAME_SIDE& fielding = game->sides[game->fielding_side];
    ASSERT_TRUE(!fielding.pitchers_used.empty() && fielding.pitchers_used.front() == pitcher);
    GAME_PLAYER& block = game->players[pitcher];
    block.starter_grade = 4;
    block.pitches_thrown = 0;
    block.pitch_budget = 100;
    PITCHING_RATINGS_MISC& misc = block.player->ratings.true_ratings.pitching_ratings_misc;
    for (const SPEED_CASE& c : cases) {
        misc.velocity = static_cast<uint8_t>(c.grade);
        for (const auto& [r, expected] : {std::pair{0, c.lowest}, std::pair{32766, c.highest}}) {
            game->current_pitch.pitch_type = 0;
            random_test::force_next_draw(r);
            game->choose_pitch_speed(true);
            EXPECT_EQ(game->current_pitch.speed, expected) << "grade " << c.grade << " draw " << r;
        }
    }
}

// A pitcher loses a mile an hour, and one more for every five pitches, past round(0.85 x his budget) (a half
// rounds up: 8.5 -> 9); a starter of grade 0..3 throws at 0.89, 0.91, 0.93 or 0.95 of his speed. Grade 0,
// drawn at its lowest: 71 before either.
TEST_F(PITCHES, APitcherTiresPastMostOfHisBudgetAndAWeakStarterThrowsSlower) {
    const int16_t pitcher = game->pitcher;
    ASSERT_NE(pitcher, NO_GAME_PLAYER);
    GAME_PLAYER& block = game->players[pitcher];
    block.player->ratings.true_ratings.pitching_ratings_misc.velocity = 0;
    struct CASE {
        int32_t starter_grade, budget, thrown, speed;
    };
    const CASE cases[] = {
        {4, 10, 9, 71},   {4, 10, 10, 70},  {4, 20, 17, 71},  {4, 20, 18, 70},  {4, 20, 23, 69},
        {4, 30, 26, 71},  {4, 30, 27, 70},  {4, 100, 85, 71}, {4, 100, 86, 70}, {4, 0, 1, 70},
        {0, 100, 0, 63},  {1, 100, 0, 65},  {2, 100, 0, 66},  {3, 100, 0, 67},  {3, 20, 18, 66},
    };
    for (const CASE& c : cases) {
        block.starter_grade = static_cast<uint8_t>(c.starter_grade);
        block.pitch_budget = static_cast<int16_t>(c.budget);
        block.pitches_thrown = static_cast<int16_t>(c.thrown);
        game->current_pitch.pitch_type = 0;
        random_test::force_next_draw(0);
        game->choose_pitch_speed(true);
        EXPECT_EQ(game->current_pitch.speed, c.speed)
            << "grade " << c.starter_grade << ", " << c.thrown << " of " << c.budget;
    }
}

TEST_F(PITCHES, TheGeneratorsMaximumLandsInTheRowsLastCategory) {
    const int32_t outcomes[] = {PA_FLY_OUT, PA_SINGLE, PA_HIT_BY_PITCH, PA_STRIKEOUT, PA_WALK};
    const int32_t last[] = {PITCH_IN_PLAY, PITCH_IN_PLAY, PITCH_IN_PLAY, PITCH_FOUL, PITCH_FOUL};
    for (int32_t i = 0; i < 5; ++i) {
        for (int32_t balls = 0; balls <= 2; ++balls) {
            for (int32_t strikes = 0; strikes <= 2; ++strikes) {
                random_test::force_next_draw(32767);
                EXPECT_EQ(pitch(outcomes[i], balls, strikes), last[i])
                    << "outcome " << outcomes[i] << " count " << balls << "-" << strikes;
            }
        }
    }
}

TEST_F(PITCHES, PlateAppearancesOfTheLeagueMixLastAboutThreeAndTwoThirdsPitches) {
    // The outcome mix of the default major-league totals.
    struct SHARE {
        int32_t outcome;
        int32_t count;
    };
    const SHARE mix[] = {{PA_WALK, 16620},    {PA_HIT_BY_PITCH, 1590}, {PA_STRIKEOUT, 33591},
                         {PA_HOME_RUN, 5042}, {PA_SINGLE, 28796},      {PA_DOUBLE, 8737},
                         {PA_TRIPLE, 949},    {PA_GROUND_OUT, 44367},  {PA_FLY_OUT, 44367}};
    int32_t total = 0;
    for (const SHARE& share : mix) total += share.count;
    constexpr int32_t PLATE_APPEARANCES = 100000;
    for (int32_t pa = 0; pa < PLATE_APPEARANCES; ++pa) {
        int32_t draw = static_cast<int32_t>(static_cast<int64_t>(pa) * total / PLATE_APPEARANCES);
        int32_t outcome = PA_FLY_OUT;
        for (const SHARE& share : mix) {
            if (draw < share.count) {
                outcome = share.outcome;
                break;
            }
            draw -= share.count;
        }
        game->balls = 0;
        game->strikes = 0;
        game->players[game->pitcher].pitches_thrown = 0;
        game->players[game->pitcher].pitching.pi = 0;
        game->players[game->batter].batting.pitches_seen = 0;
        for (int32_t guard = 0; guard < 100; ++guard) {
            game->pa_outcome = outcome;
            game->generate_pitch();
            const int32_t result = game->pitch_result;
            const int32_t now = game->pa_outcome;
            const bool ends = (now == PA_STRIKEOUT && game->strikes == 2 &&
                               (result == PITCH_SWINGING_STRIKE || result == PITCH_CALLED_STRIKE)) ||
                              (now == PA_WALK && game->balls == 3 && result == PITCH_BALL) ||
                              (now != PA_STRIKEOUT && now != PA_WALK && result == PITCH_IN_PLAY);
            game->record_pitch();
            game->clear_pa_pitches();
            if (ends) break;
        }
    }
    const double mean = static_cast<double>(game->pitch_count) / PLATE_APPEARANCES;
    EXPECT_GE(mean, 3.6);
    EXPECT_LE(mean, 3.9);
}

// A seeded game of the fixture played step by step to its end. After every step the harness hands over each
// game player's pitches seen and thrown (the game's own tallies, thrown as `thrown_of` reads them) before and
// after the step, and whether the lines are due for a check: after a step that ends a play, and in a watched
// game after every step.
struct PITCH_STEP {
    const GAME& game;
    const std::vector<int32_t>& seen_before;
    const std::vector<int32_t>& seen;
    const std::vector<int32_t>& thrown_before;
    const std::vector<int32_t>& thrown;
    bool check_lines;
};

template <typename THROWN_OF, typename ON_STEP>
void play_tallying_pitches(uint32_t seed, bool unattended, THROWN_OF thrown_of, ON_STEP&& on_step) {
    FIXTURE fixture;
    zirk_srand(seed);
    GAME_OPTIONS options = fixture.options();
    options.unattended = unattended ? 1 : 0;
    auto game = std::make_unique<GAME>(options, fixture.setup());
    ASSERT_TRUE(game->prepare_game());
    game->start_game();
    const size_t n = game->players.size();
    std::vector<int32_t> seen(n), thrown(n);
    auto tallies = [&]() {
        for (size_t i = 0; i < n; ++i) {
            seen[i] = game->players[i].batting.pitches_seen;
            thrown[i] = thrown_of(game->players[i]);
        }
    };
    tallies();
    for (int32_t guard = 0; !game->game_over && guard < 200000; ++guard) {
        const std::vector<int32_t> seen_before = seen;
        const std::vector<int32_t> thrown_before = thrown;
        const bool ends_play = game->play_next_step(0);
        tallies();
        on_step(PITCH_STEP{*game, seen_before, seen, thrown_before, thrown, ends_play || !unattended});
        if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(game->game_over);
}

struct PITCH_CASE {
    uint32_t seed;
    bool unattended;
};

// Whole seeded games: after every step that ends a play (and in a watched game after every step), each
// batter's season line, his line against the pitcher's hand and his game line hold every pitch he saw,
// counted here pitch by pitch from the game's own tallies of who saw and who threw it.
TEST(PitchesSeen, EveryPitchIsOnTheBattersLinesByThePitchersHandWheneverAStepEndsAPlay) {
    const PITCH_CASE cases[] = {{11, true}, {12, true}, {13, true}, {14, false}};
    for (const PITCH_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << (c.unattended ? "" : ", watched"));
        // Expected pitches seen per player: season line, against a left-hander, a right-hander, game line.
        std::vector<std::array<int32_t, 4>> expected;
        auto written = [](const BASIC_BATTING_STATS* line) {
            return line != nullptr ? line->pitches_seen : 0;
        };
        int32_t pitches = 0;
        int32_t pitching_changes = 0;
        int16_t last_thrower[GAME_SIDES] = {NO_GAME_PLAYER, NO_GAME_PLAYER};
        const auto thrown_of = [](const GAME_PLAYER& p) { return static_cast<int32_t>(p.pitches_thrown); };
        play_tallying_pitches(c.seed, c.unattended, thrown_of, [&](const PITCH_STEP& step) {
            const size_t n = step.seen.size();
            expected.resize(n, std::array<int32_t, 4>{});
            int16_t thrower = NO_GAME_PLAYER;
            for (size_t i = 0; i < n; ++i) {
                if (step.thrown[i] != step.thrown_before[i]) thrower = static_cast<int16_t>(i);
            }
            for (size_t i = 0; i < n; ++i) {
                const int32_t delta = step.seen[i] - step.seen_before[i];
                if (delta == 0) continue;
                ASSERT_NE(thrower, NO_GAME_PLAYER);
                const bool left = step.game.players[thrower].player->throws == HANDEDNESS_LEFT;
                expected[i][0] += delta;
                expected[i][left ? 1 : 2] += delta;
                expected[i][3] += delta;
                pitches += delta;
            }
            if (thrower != NO_GAME_PLAYER) {
                int16_t& last = last_thrower[step.game.players[thrower].side];
                if (last != NO_GAME_PLAYER && last != thrower) ++pitching_changes;
                last = thrower;
            }
            if (!step.check_lines) return;
            for (size_t i = 0; i < n; ++i) {
                const PLAYER_GAME_LINES& lines = step.game.players[i].player->live().game_lines;
                ASSERT_EQ(written(lines.batting), expected[i][0]) << "player " << i;
                ASSERT_EQ(written(lines.batting_vs_left), expected[i][1]) << "player " << i;
                ASSERT_EQ(written(lines.batting_vs_right), expected[i][2]) << "player " << i;
                ASSERT_EQ(written(lines.game_batting), expected[i][3]) << "player " << i;
            }
        });
        if (HasFatalFailure()) return;
        EXPECT_GT(pitches, 200);
        EXPECT_GT(pitching_changes, 0);
    }
}

// Whole seeded games: after every step that ends a play (and in a watched game after every step), each
// pitcher's season line, his line against the batter's side and his game line hold every pitch he threw,
// counted here pitch by pitch from the game's own tallies, the side being the one the batter who saw the
// pitch takes against him. The outs, hits and runs charged to him in between do not disturb the count.
TEST(PitchesThrown, EveryPitchIsOnThePitchersLinesByTheBattersSideWheneverAStepEndsAPlay) {
    const PITCH_CASE cases[] = {{21, true}, {22, true}, {23, true}, {24, false}};
    for (const PITCH_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << (c.unattended ? "" : ", watched"));
        // Expected pitches thrown per player: season line, against left-side batters, right-side, game line.
        std::vector<std::array<int32_t, 4>> expected;
        auto written = [](const BASIC_PITCHING_STATS* line) { return line != nullptr ? line->pi : 0; };
        auto left_side = [](const PLAYER& hitter, const PLAYER& pitcher) {
            return hitter.bats == HANDEDNESS_LEFT ||
                   (hitter.bats == HANDEDNESS_SWITCH && pitcher.throws != HANDEDNESS_LEFT);
        };
        int32_t pitches = 0;
        int32_t sides_met[2] = {};
        int32_t pitchers = 0;
        std::vector<uint8_t> pitched;
        const auto thrown_of = [](const GAME_PLAYER& p) { return static_cast<int32_t>(p.pitching.pi); };
        play_tallying_pitches(c.seed, c.unattended, thrown_of, [&](const PITCH_STEP& step) {
            const size_t n = step.seen.size();
            expected.resize(n, std::array<int32_t, 4>{});
            pitched.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const int32_t delta = step.thrown[i] - step.thrown_before[i];
                if (delta == 0) continue;
                ASSERT_EQ(delta, 1) << "one pitch a step";
                int16_t hitter = NO_GAME_PLAYER;
                for (size_t j = 0; j < n; ++j) {
                    if (step.seen[j] != step.seen_before[j]) hitter = static_cast<int16_t>(j);
                }
                ASSERT_NE(hitter, NO_GAME_PLAYER);
                const bool left = left_side(*step.game.players[hitter].player, *step.game.players[i].player);
                expected[i][0] += delta;
                expected[i][left ? 1 : 2] += delta;
                expected[i][3] += delta;
                pitches += delta;
                ++sides_met[left ? 0 : 1];
                if (!pitched[i]) ++pitchers;
                pitched[i] = 1;
            }
            if (!step.check_lines) return;
            for (size_t i = 0; i < n; ++i) {
                const PLAYER_GAME_LINES& lines = step.game.players[i].player->live().game_lines;
                ASSERT_EQ(written(lines.pitching), expected[i][0]) << "player " << i;
                ASSERT_EQ(written(lines.pitching_vs_left), expected[i][1]) << "player " << i;
                ASSERT_EQ(written(lines.pitching_vs_right), expected[i][2]) << "player " << i;
                ASSERT_EQ(written(lines.game_pitching), expected[i][3]) << "player " << i;
            }
        });
        if (HasFatalFailure()) return;
        EXPECT_GT(pitches, 200);
        EXPECT_GT(pitchers, 2) << "a pitching change is part of the game";
        EXPECT_GT(sides_met[0], 0);
        EXPECT_GT(sides_met[1], 0);
    }
}

}  // namespace

