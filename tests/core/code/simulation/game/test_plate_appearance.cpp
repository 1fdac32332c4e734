// The outcome of a plate appearance: the odds-ratio rule and its guards, the draws before the chain, the
// chain's frequencies over fixed rates, the walk-off rule, the expected lines kept per player, the park's
// factors on the counts drawn, and the rates of league-average players (those of the fixed rates, and those
// of a league's totals whatever their ratings or its plate appearances).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/world/scheduled_game.h"
#include "random_test_support.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

TEST(Log5, TheOddsRatioRuleAndItsGuards) {
    EXPECT_EQ(game_log5(0.30, 0.25, 0.25), 30000);
    EXPECT_EQ(game_log5(0.25, 0.30, 0.25), 30000);
    for (double a : {0.05, 0.2, 0.41}) {
        for (double b : {0.1, 0.33}) EXPECT_EQ(game_log5(a, b, 0.2), game_log5(b, a, 0.2)) << a << " " << b;
    }
    // League rates of 0 or 1, rates of 1 or more, rates that are not numbers:
    // the chance stays a number on the scale.
    EXPECT_EQ(game_log5(0.3, 0.3, 0.0), 0);
    EXPECT_EQ(game_log5(0.3, 0.3, 1.0), 0);
    EXPECT_EQ(game_log5(1.5, 0.3, 0.3), 100000);
    EXPECT_EQ(game_log5(1.0, 0.0, 0.3), 0);
    EXPECT_EQ(game_log5(std::nan(""), 0.3, 0.3), 0);
    EXPECT_EQ(game_log5(-0.2, 0.3, 0.3), 0);
}

class PLATE_APPEARANCE : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(77);
        game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
    }

    // Expected lines whose rates are exactly the given ones (per 1000 at bats).
    void set_rates(double walk, double hbp, double k, double hr, double babip, double doubles,
                   double triples) {
        batting_line& b = game->batter_expected;
        b = batting_line();
        b.at_bats = 1000;
        b.walks = walk * 1000;
        b.hit_by_pitch = hbp * 1000;
        b.plate_appearances = b.at_bats + b.walks + b.hit_by_pitch;
        b.strikeouts = k * 1000;
        b.home_runs = hr * 1000;
        const double in_play = b.at_bats - b.strikeouts - b.home_runs;
        b.hits = b.home_runs + babip * in_play;
        b.doubles = doubles * b.hits;
        b.triples = triples * b.hits;
        pitching_line& p = game->pitcher_expected;
        p = pitching_line();
        p.at_bats = b.at_bats;
        p.walks = b.walks;
        p.hit_batsmen = b.hit_by_pitch;
        p.batters_faced = b.plate_appearances;
        p.strikeouts = b.strikeouts;
        p.home_runs = b.home_runs;
        p.babip = babip;
        game->league_expected = b;
        game->league_expected.babip = babip;
        game->outcome_reference = league_outcome_reference(game->league_expected);
        game->league_hits_factor = 1.0;
        game->league_doubles_factor = 1.0;
        game->league_triples_factor = 1.0;
    }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
};

TEST_F(PLATE_APPEARANCE, HitBatterCallGivesAHitBatsmanWithoutADraw) {
    game->defense_call = DEFENSE_HIT_BATTER;
    const uint32_t state = random_test::random_state();
    EXPECT_EQ(game->determine_plate_appearance_result(), PA_HIT_BY_PITCH);
    EXPECT_EQ(random_test::random_state(), state);
}

TEST_F(PLATE_APPEARANCE, CatchersInterferenceIsNineChancesInSixtyThousand) {
    // Without a batter the outcome stops after the interference draw.
    game->batter = NO_GAME_PLAYER;
    int32_t interference = 0;
    constexpr int32_t DRAWS = 1000000;
    for (int32_t i = 0; i < DRAWS; ++i) {
        if (game->determine_plate_appearance_result() == PA_CATCHER_INTERFERENCE) ++interference;
    }
    EXPECT_NEAR(100.0 * interference / DRAWS, 0.015, 0.004);
}

TEST_F(PLATE_APPEARANCE, TheChainGivesItsProbabilities) {
    set_rates(0.085, 0.009, 0.20, 0.03, 0.29, 0.20, 0.025);
    const batting_line b = game->batter_expected;
    const double walk = game_log5(0.085 * 1000 / b.plate_appearances, 0.085 * 1000 / b.plate_appearances,
                                  0.085 * 1000 / b.plate_appearances) /
                        1e5;
    const double hbp =
        game_log5(9 / b.plate_appearances, 9 / b.plate_appearances, 9 / b.plate_appearances) / 1e5;
    const double k = 0.20;
    const double hr = 0.03;
    const double hit = 0.29;
    const double d2 = 0.20;
    const double d3 = 0.025;
    std::map<int32_t, double> expected;
    expected[PA_WALK] = walk;
    expected[PA_HIT_BY_PITCH] = hbp;
    const double rest = 1 - walk - hbp;
    expected[PA_STRIKEOUT] = rest * k;
    expected[PA_HOME_RUN] = rest * hr;
    const double in_play = rest * (1 - k - hr);
    expected[PA_OUT_IN_PLAY] = in_play * (1 - hit);
    expected[PA_DOUBLE] = in_play * hit * d2;
    expected[PA_TRIPLE] = in_play * hit * d3;
    expected[PA_SINGLE] = in_play * hit * (1 - d2 - d3);

    constexpr int32_t DRAWS = 1000000;
    std::map<int32_t, int32_t> seen;
    const batting_line kept = game->batter_expected;
    for (int32_t i = 0; i < DRAWS; ++i) {
        game->batter_expected = kept;
        ++seen[game->run_outcome_chain()];
    }
    for (const auto& [outcome, p] : expected) {
        const double se = std::sqrt(p * (1 - p) / DRAWS);
        EXPECT_NEAR(static_cast<double>(seen[outcome]) / DRAWS, p, 4 * se) << "outcome " << outcome;
    }
}

TEST_F(PLATE_APPEARANCE, TheWalkChanceIsCappedAtSixtyThousand) {
    set_rates(0.9, 0.0, 0.2, 0.03, 0.3, 0.2, 0.02);
    game->league_expected.walks = 100;
    game->outcome_reference = league_outcome_reference(game->league_expected);
    constexpr int32_t DRAWS = 100000;
    int32_t walks = 0;
    const batting_line kept = game->batter_expected;
    for (int32_t i = 0; i < DRAWS; ++i) {
        game->batter_expected = kept;
        if (game->run_outcome_chain() == PA_WALK) ++walks;
    }
    EXPECT_NEAR(static_cast<double>(walks) / DRAWS, 0.6, 4 * std::sqrt(0.24 / DRAWS));
}

TEST_F(PLATE_APPEARANCE, AHomeDoubleThatWouldWinIsASingle) {
    // Every plate appearance a double: no walks, strikeouts or home runs, every ball a hit, every hit a
    // double.
    set_rates(0.0, 0.0, 0.0, 0.0, 0.999, 1.0, 0.0);
    game->league_expected.babip = 0.3;
    game->league_expected.doubles = 0.2 * game->league_expected.hits;
    game->outcome_reference = league_outcome_reference(game->league_expected);
    game->batting_side = 1;
    game->fielding_side = 0;
    game->runners[2] = game->sides[1].order[0].player;
    game->scheduled_game->innings = 10;
    game->scheduled_game->runs0 = 3;
    game->scheduled_game->runs1 = 3;
    EXPECT_EQ(game->run_outcome_chain(), PA_SINGLE);
    game->scheduled_game->runs1 = 2;  // behind: the double stands
    EXPECT_EQ(game->run_outcome_chain(), PA_DOUBLE);
    game->scheduled_game->runs1 = 3;
    game->scheduled_game->innings = 8;  // not yet the ninth
    EXPECT_EQ(game->run_outcome_chain(), PA_DOUBLE);
}

// What a plate appearance draws from and what it draws.
struct DRAWN {
    batting_line batter;
    pitching_line pitcher;
    BATTING_RATINGS batter_ratings;
    int32_t outcome = PA_NONE;
};

template <typename T>
bool same_bytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool same_draw(const DRAWN& a, const DRAWN& b) {
    return same_bytes(a.batter, b.batter) && same_bytes(a.pitcher, b.pitcher) &&
           a.batter_ratings == b.batter_ratings && a.outcome == b.outcome;
}

// The plate appearance drawn from a fixed random state; forget drops the
// expected lines the players keep, so that every line is computed anew.
DRAWN draw_plate_appearance(GAME& game, bool forget) {
    if (forget) {
        for (GAME_PLAYER& player : game.players) {
            player.expected_batting = EXPECTED_BATTING_MEMO();
            player.expected_pitching = EXPECTED_PITCHING_MEMO();
            player.expected_pitching_left = EXPECTED_PITCHING_MEMO();
        }
    }
    zirk_srand(5);
    DRAWN drawn;
    drawn.outcome = game.determine_plate_appearance_result();
    drawn.batter = game.batter_expected;
    drawn.pitcher = game.pitcher_expected;
    drawn.batter_ratings = game.batter_ratings;
    return drawn;
}

TEST_F(PLATE_APPEARANCE, AKeptExpectedLineServesOnlyTheInputsItWasComputedFrom) {
    GAME_PLAYER& hitter = game->players[game->batter];
    GAME_PLAYER& thrower = game->players[game->pitcher];
    RATING_SET& batting = hitter.player->ratings.true_ratings;
    RATING_SET& pitching = thrower.player->ratings.true_ratings;
    auto every_batting_block = [&](const std::function<void(BATTING_RATINGS&)>& change) {
        change(batting.batting_ratings_vsl);
        change(batting.batting_ratings_vsr);
        change(batting.batting_ratings_overall);
    };
    auto every_pitching_block = [&](const std::function<void(PITCHING_RATINGS&)>& change) {
        change(pitching.pitching_ratings_vsl);
        change(pitching.pitching_ratings_vsr);
        change(pitching.pitching_ratings_overall);
    };
    struct CHANGE {
        const char* what;
        std::function<void()> apply;
    };
    // Each change comes on top of the ones before it.
    const CHANGE changes[] = {
        {"nothing", [] {}},
        {"the batter's power", [&] { every_batting_block([](BATTING_RATINGS& b) { b.power = 160; }); }},
        {"the batter's babip rating left to his contact",
         [&] { every_batting_block([](BATTING_RATINGS& b) { b.babip = 0; }); }},
        {"the batter's contact with his babip from it",
         [&] { every_batting_block([](BATTING_RATINGS& b) { b.contact = 150; }); }},
        {"the batter's speed", [&] { batting.running_ratings.speed = 180; }},
        {"the batter's rest", [&] { hitter.rest_percent = 60.0; }},
        {"the pitcher's control", [&] { every_pitching_block([](PITCHING_RATINGS& p) { p.control = 150; }); }},
        {"the pitcher's ground-ball tendency", [&] { pitching.pitching_ratings_misc.ground_fly = 70; }},
        {"the pitcher's knuckleball without a fastball",
         [&] {
             pitching.pitching_ratings_pitches.knuckleball = 120;
             pitching.pitching_ratings_pitches.fastball = 0;
         }},
        {"the pitcher's height", [&] { thrower.player->height = 201; }},
        {"the pitcher's hand", [&] { thrower.player->throws = HANDEDNESS_LEFT; }},
        {"a left-handed batter against a pitcher worse against left-handers",
         [&] {
             pitching.pitching_ratings_vsl.control = 90;
             game->batter_left_side = 1;
         }},
        {"a right-handed batter again", [&] { game->batter_left_side = 0; }},
        {"a left-handed batter again", [&] { game->batter_left_side = 1; }},
        {"the pitcher's pitches beyond his budget",
         [&] { thrower.pitches_thrown = static_cast<int16_t>(thrower.pitch_budget + 40); }},
        {"the league's babip", [&] { game->league_pa_factor += 0.02; }},
    };
    for (const CHANGE& change : changes) {
        SCOPED_TRACE(change.what);
        const DRAWN before = draw_plate_appearance(*game, false);
        change.apply();
        const DRAWN kept = draw_plate_appearance(*game, false);
        const DRAWN fresh = draw_plate_appearance(*game, true);
        EXPECT_TRUE(same_draw(kept, fresh));
        const bool changed = !same_bytes(before.batter, fresh.batter) || !same_bytes(before.pitcher, fresh.pitcher);
        EXPECT_EQ(changed, std::string(change.what) != "nothing");
    }
}

// The park scales the counts the draws read: the batter's hits by the average factor of his side, his
// doubles and triples, his home runs by the home-run factor of his side and the pitcher's home runs by half
// its effect. An unset factor is neutral and every other count the draws read stays as it was.
TEST_F(PLATE_APPEARANCE, TheParkScalesTheCountsTheDrawsRead) {
    PARK neutral;  // every factor unset
    PARK park;
    park.avg_l = 1.10;
    park.avg_r = 0.92;
    park.d = 1.25;
    park.t = 0.0;  // unset
    park.hr_l = 1.30;
    park.hr_r = 0.85;
    for (const uint8_t left : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(left ? "left-handed batter" : "right-handed batter");
        game->batter_left_side = left;
        game->park = &neutral;
        const DRAWN plain = draw_plate_appearance(*game, false);
        game->park = &park;
        const DRAWN parked = draw_plate_appearance(*game, false);
        const double average = left ? 1.10 : 0.92;
        const double home_runs = left ? 1.30 : 0.85;
        const batting_line& b0 = plain.batter;
        const batting_line& b1 = parked.batter;
        const pitching_line& p0 = plain.pitcher;
        const pitching_line& p1 = parked.pitcher;
        const struct {
            const char* what;
            double plain, parked, factor;
        } counts[] = {
            {"hits", b0.hits, b1.hits, average},
            {"doubles", b0.doubles, b1.doubles, 1.25},
            {"triples", b0.triples, b1.triples, 1.0},
            {"home runs", b0.home_runs, b1.home_runs, home_runs},
            {"walks", b0.walks, b1.walks, 1.0},
            {"strikeouts", b0.strikeouts, b1.strikeouts, 1.0},
            {"hit by pitch", b0.hit_by_pitch, b1.hit_by_pitch, 1.0},
            {"at bats", b0.at_bats, b1.at_bats, 1.0},
            {"plate appearances", b0.plate_appearances, b1.plate_appearances, 1.0},
            {"pitcher's home runs", p0.home_runs, p1.home_runs, (home_runs + 1.0) / 2},
            {"pitcher's walks", p0.walks, p1.walks, 1.0},
            {"pitcher's strikeouts", p0.strikeouts, p1.strikeouts, 1.0},
            {"pitcher's hit batsmen", p0.hit_batsmen, p1.hit_batsmen, 1.0},
            {"pitcher's at bats", p0.at_bats, p1.at_bats, 1.0},
            {"batters faced", p0.batters_faced, p1.batters_faced, 1.0},
            {"pitcher's babip", p0.babip, p1.babip, 1.0},
        };
        for (const auto& count : counts) {
            EXPECT_GT(count.plain, 0.0) << count.what;
            EXPECT_NEAR(count.parked, count.plain * count.factor, 1e-9 * count.plain) << count.what;
        }
    }
}

// A game keeps its park's factors and its league's side of the home-run caps from its first plate
// appearance on; a park or league changed in place between two games reaches every plate appearance of the
// next game. The starter throws home runs enough for the starter's cap (twice the league's rate, below the
// flat 22 of a starter) to decide his count while the caps are on.
TEST_F(PLATE_APPEARANCE, TheNextGameDrawsWithTheParkAndLeagueAsTheyAreWhenItStarts) {
    LEAGUE& league = *fixture.league;
    league.league_totals_hr = league.league_totals_ab / 200;  // 2.75 home runs in 550 at bats
    for (PLAYER* pitcher : fixture.lookups.players_) {
        RATING_SET& ratings = pitcher->ratings.true_ratings;
        for (PITCHING_RATINGS* block : {&ratings.pitching_ratings_overall, &ratings.pitching_ratings_vsl,
                                        &ratings.pitching_ratings_vsr})
            block->movement = 1;
    }
    // Each change follows the one before it; caps: 1 the caps come off, -1 they are on again.
    const struct {
        const char* what;
        std::function<void()> change;
        double batter_home_runs, pitcher_home_runs;  // the park's share: after the change over before
        int32_t caps;
    } cases[] = {
        {"the park's home-run factors", [&] { fixture.park.hr_l = fixture.park.hr_r = 1.3; }, 1.3, 2.3 / 2,
         0},
        {"the park's home-run factors unset", [&] { fixture.park.hr_l = fixture.park.hr_r = 0.0; }, 1 / 1.3,
         2 / 2.3, 0},
        {"the outfield ranges that take the caps off",
         [&] {
             for (int32_t position = GP_LEFT_FIELD; position <= GP_RIGHT_FIELD; ++position)
                 league.position_range_modifier[position] = 1.2;
         },
         1.0, 1.0, 1},
        {"two of the three outfield ranges above 1.0",
         [&] { league.position_range_modifier[GP_RIGHT_FIELD] = 1.0; }, 1.0, 1.0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<GAME> before = game_fixture::started_game(fixture);
        ASSERT_NE(before, nullptr);
        const DRAWN drawn_before = draw_plate_appearance(*before, false);
        c.change();
        std::unique_ptr<GAME> after = game_fixture::started_game(fixture);
        ASSERT_NE(after, nullptr);
        ASSERT_EQ(after->players[after->batter].player, before->players[before->batter].player);
        ASSERT_EQ(after->players[after->pitcher].player, before->players[before->pitcher].player);
        const DRAWN drawn_after = draw_plate_appearance(*after, false);
        // The starter's count before the park: 22 without the caps, twice the league's rate with them.
        const double capped = 2 * after->league_expected.home_runs / after->league_expected.at_bats * 550;
        const double caps_share = c.caps > 0 ? 22 / capped : c.caps < 0 ? capped / 22 : 1.0;
        EXPECT_NEAR(drawn_after.batter.home_runs, drawn_before.batter.home_runs * c.batter_home_runs, 1e-9);
        EXPECT_NEAR(drawn_after.pitcher.home_runs,
                    drawn_before.pitcher.home_runs * c.pitcher_home_runs * caps_share, 1e-9);
        EXPECT_DOUBLE_EQ(drawn_after.batter.walks, drawn_before.batter.walks);
    }
}

// The adjustments few plate appearances take, each against the same plate appearance without it: a pitch
// around, a cold reliever and a batter's big day scale the batter's counts by their factors (on top of
// each other); a fixed-rate league's era adds to the walks and moves the home runs and the pitcher's
// strikeouts in step with its level (level 1 adds nothing).
TEST_F(PLATE_APPEARANCE, TheRareAdjustmentsMoveTheCountsByTheirRules) {
    GAME_PLAYER& hitter = game->players[game->batter];
    GAME_PLAYER& thrower = game->players[game->pitcher];
    thrower.warmed_up = 1;
    const DRAWN plain = draw_plate_appearance(*game, false);
    const batting_line& b0 = plain.batter;
    ASSERT_GT(b0.walks * 2.5, 120.0);  // the pitch around's floor of 120 walks stays out of the way
    const struct {
        const char* what;
        std::function<void()> apply;
        double strikeouts, home_runs, hits, walks;
    } cases[] = {
        {"pitch around", [&] { game->defense_call = DEFENSE_PITCH_AROUND; }, 1.1, 0.8, 0.9, 2.5},
        {"a reliever not warmed up",
         [&] {
             game->options.bullpen_warmup = 1;
             thrower.warmed_up = 0;
         },
         0.6, 1.3, 1.0, 2.0},
        {"a warmed-up reliever", [&] { game->options.bullpen_warmup = 1; }, 1.0, 1.0, 1.0, 1.0},
        {"one home run today", [&] { hitter.batting.hr = 1; }, 1.0, 1.0, 1.0, 1.0},
        {"two home runs today", [&] { hitter.batting.hr = 2; }, 1.0, 0.85, 1.0, 2.5},
        {"three hits today", [&] { hitter.batting.h = 3; }, 1.0, 1.0, 1.0, 1.0},
        {"four hits today", [&] { hitter.batting.h = 4; }, 1.0, 0.7, 1.0, 2.5},
        {"two home runs among four hits",
         [&] {
             hitter.batting.hr = 2;
             hitter.batting.h = 4;
         },
         1.0, 0.85 * 0.7, 1.0, 2.5 * 2.5},
        {"a pitch around a batter with four hits",
         [&] {
             game->defense_call = DEFENSE_PITCH_AROUND;
             hitter.batting.h = 4;
         },
         1.1, 0.8 * 0.7, 0.9, 2.5 * 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply();
        const DRAWN drawn = draw_plate_appearance(*game, false);
        game->defense_call = DEFENSE_PITCH;
        game->options.bullpen_warmup = 0;
        thrower.warmed_up = 1;
        hitter.batting.hr = 0;
        hitter.batting.h = 0;
        const batting_line& b = drawn.batter;
        EXPECT_NEAR(b.strikeouts, b0.strikeouts * c.strikeouts, 1e-9 * b0.strikeouts);
        EXPECT_NEAR(b.home_runs, b0.home_runs * c.home_runs, 1e-9 * b0.home_runs);
        EXPECT_NEAR(b.hits, b0.hits * c.hits, 1e-9 * b0.hits);
        EXPECT_NEAR(b.walks, b0.walks * c.walks, 1e-9 * b0.walks);
        EXPECT_TRUE(same_bytes(drawn.pitcher, plain.pitcher));
    }

    // The era of a fixed-rate league, levels 1..6.
    game->setup.fixed_rates_mode = 1;
    DRAWN by_level[7];
    for (int32_t level = 1; level <= 6; ++level) {
        game->setup.era_level = static_cast<decltype(game->setup.era_level)>(level);
        by_level[level] = draw_plate_appearance(*game, false);
    }
    const batting_line& first = by_level[1].batter;
    // The home runs a level adds after the home field's factor: half a home run per level from level 2 on.
    const double home_run_step = (by_level[2].batter.home_runs - first.home_runs) / 1.0;
    // The pitcher's strikeouts after the later factors: five per level from level 3 on.
    const double strikeout_step = (by_level[3].pitcher.strikeouts - by_level[1].pitcher.strikeouts) / 10.0;
    ASSERT_GT(home_run_step, 0.0);
    ASSERT_GT(strikeout_step, 0.0);
    const struct {
        int32_t level;
        double walks_added, home_run_steps, strikeout_steps;
    } levels[] = {
        {2, 0, 1.0, 0}, {3, 4, 1.5, 10}, {4, 6, 2.0, 15}, {5, 8, 2.5, 20}, {6, 10 + 7, 3.0, 25},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE("era level " + std::to_string(l.level));
        const DRAWN& drawn = by_level[l.level];
        EXPECT_DOUBLE_EQ(drawn.batter.walks, first.walks + l.walks_added);
        EXPECT_NEAR(drawn.batter.home_runs - first.home_runs, l.home_run_steps * home_run_step, 1e-9);
        EXPECT_NEAR(drawn.pitcher.strikeouts - by_level[1].pitcher.strikeouts, l.strikeout_steps * strikeout_step,
                    1e-9);
        EXPECT_DOUBLE_EQ(drawn.batter.strikeouts, first.strikeouts);
        EXPECT_DOUBLE_EQ(drawn.pitcher.walks, by_level[1].pitcher.walks);
    }
}

TEST(LeagueRates, ALeagueWithoutTotalsPlaysWithItsLevelsDefaults) {
    FIXTURE fixture;
    LEAGUE& league = *fixture.league;
    league.league_totals_ab = 0;
    league.league_totals_h = 0;
    league.league_totals_babip = 0.0;
    zirk_srand(3);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    const LEAGUE_LEVEL_TOTALS& totals = default_league_totals(league.league_level);
    EXPECT_EQ(game->league_expected.at_bats, totals.ab);
    EXPECT_NEAR(game->league_expected.babip,
                static_cast<double>(totals.h - totals.hr) / (totals.ab - totals.hr - totals.k), 1e-12);
    EXPECT_GT(game->league_pa_factor, 0.25);
}

// A league's average players whose ratings lie far from its totals (strong
// pitchers' home runs, weak batters' walks and power): facing each other they
// draw the league's own rates, in a league of few runs and in one of many, and
// a batter of more power than the league's average keeps his edge, no more.
TEST(LeagueRates, LeagueAveragePlayersDrawTheRatesOfTheLeaguesTotals) {
    struct CASE {
        const char* era;
        LEAGUE_LEVEL_TOTALS totals;
    };
    const CASE cases[] = {
        {"default", default_league_totals(LEAGUE_LEVEL_MAJOR)},
        {"few runs", {108622, 25710, 3869, 697, 1995, 9156, 0, 19143}},
        {"many runs", {167290, 45246, 8901, 952, 5693, 18237, 1573, 31356}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.era);
        FIXTURE fixture;
        LEAGUE& league = *fixture.league;
        const LEAGUE_LEVEL_TOTALS& t = c.totals;
        league.league_totals_ab = t.ab;
        league.league_totals_h = t.h;
        league.league_totals_d = t.d;
        league.league_totals_t = t.t;
        league.league_totals_hr = t.hr;
        league.league_totals_bb = t.bb;
        league.league_totals_hp = t.hp;
        league.league_totals_k = t.k;
        league.league_totals_pa = t.ab + t.bb + t.hp;
        league.league_totals_babip = static_cast<double>(t.h - t.hr) / (t.ab - t.hr - t.k);
        league.avg_rating_contact = 100;
        league.avg_rating_gap = 114;
        league.avg_rating_power = 74;
        league.avg_rating_eye = 86;
        league.avg_rating_strikeouts = 90;
        league.avg_rating_extra1 = 5;
        league.avg_rating_extra3 = 104;
        league.avg_rating_stuff = 91;
        league.avg_rating_control = 94;
        league.avg_rating_movement = 65;
        league.avg_rating_extra2 = 7;
        zirk_srand(29);
        auto game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);

        PLAYER_RATINGS ratings;
        PLAYER_PROFILE profile;
        BATTING_RATINGS batting;
        PITCHING_RATINGS pitching;
        make_league_average_player(league, ratings, profile, batting, pitching);
        batting_line batter;
        compute_expected_batting_stats(batting, ratings, 550, true, batter);
        game->pitcher_expected = pitching_line();
        compute_expected_pitching_stats(pitching, ratings, profile, 550, false, false, game->league_pa_factor,
                                        game->pitcher_expected);
        BATTING_RATINGS slugging = batting;
        slugging.power = static_cast<int16_t>(batting.power * 3 / 2);
        batting_line slugger;
        compute_expected_batting_stats(slugging, ratings, 550, true, slugger);

        struct COUNTS {
            int32_t pa = 0, ab = 0, walks = 0, hbp = 0, k = 0, hr = 0, in_play = 0, hits_in_play = 0,
                    doubles = 0;
        };
        const auto draw = [&game](const batting_line& line, int32_t plate_appearances) {
            COUNTS n;
            for (int32_t i = 0; i < plate_appearances; ++i) {
                game->batter_expected = line;
                const int32_t outcome = game->run_outcome_chain();
                ++n.pa;
                if (outcome == PA_WALK) ++n.walks;
                if (outcome == PA_HIT_BY_PITCH) ++n.hbp;
                if (outcome == PA_WALK || outcome == PA_HIT_BY_PITCH) continue;
                ++n.ab;
                if (outcome == PA_STRIKEOUT) ++n.k;
                if (outcome == PA_HOME_RUN) ++n.hr;
                if (outcome == PA_STRIKEOUT || outcome == PA_HOME_RUN) continue;
                ++n.in_play;
                if (outcome != PA_OUT_IN_PLAY) ++n.hits_in_play;
                if (outcome == PA_DOUBLE) ++n.doubles;
            }
            return n;
        };
        // Each rate within four standard errors of the league's.
        const auto expect_rate = [](const char* what, int32_t count, int32_t of, double rate) {
            const double se = std::sqrt(rate * (1 - rate) / of);
            EXPECT_NEAR(static_cast<double>(count) / of, rate, 4 * se + 1e-9) << what;
        };
        const COUNTS n = draw(batter, 200000);
        const double league_pa = static_cast<double>(t.ab) + t.bb + t.hp;
        expect_rate("walks", n.walks, n.pa, t.bb / league_pa);
        expect_rate("hit by pitch", n.hbp, n.pa, t.hp / league_pa);
        expect_rate("strikeouts", n.k, n.ab, static_cast<double>(t.k) / t.ab);
        expect_rate("home runs", n.hr, n.ab, static_cast<double>(t.hr) / t.ab);
        expect_rate("babip", n.hits_in_play, n.in_play, league.league_totals_babip);
        // The kind of a hit in play is drawn with the league's share of doubles among all hits.
        expect_rate("doubles", n.doubles, n.hits_in_play, static_cast<double>(t.d) / t.h);

        // The slugger hits as many more home runs per at bat than the league
        // as his ratings give him over the league's average batter: the
        // league's level moves every batter alike instead of multiplying the
        // slugger's edge (which made the best hitters' seasons run away).
        const COUNTS s = draw(slugger, 100000);
        EXPECT_GT(static_cast<double>(s.hr) / s.ab, 1.3 * t.hr / t.ab);
        const double edge = slugger.home_runs / slugger.at_bats - batter.home_runs / batter.at_bats;
        expect_rate("slugger's home runs", s.hr, s.ab, static_cast<double>(t.hr) / t.ab + edge);
    }
}

// A league whose average ratings are all 100 (its batters' and pitchers' hit-by-pitch
// ratings 4): its average player is the one the rates' reference is taken from.
void rate_league_at_100(LEAGUE& league) {
    league.avg_rating_contact = 100;
    league.avg_rating_gap = 100;
    league.avg_rating_power = 100;
    league.avg_rating_eye = 100;
    league.avg_rating_strikeouts = 100;
    league.avg_rating_extra1 = 4;
    league.avg_rating_extra3 = 100;
    league.avg_rating_stuff = 100;
    league.avg_rating_control = 100;
    league.avg_rating_movement = 100;
    league.avg_rating_extra2 = 4;
}

// A started game whose expected pitcher is the one of the ratings.
std::unique_ptr<GAME> game_with_pitcher(FIXTURE& fixture, const PITCHING_RATINGS& pitching,
                                        const PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile) {
    auto game = game_fixture::started_game(fixture);
    EXPECT_NE(game, nullptr);
    if (game == nullptr) return game;
    game->pitcher_expected = pitching_line();
    compute_expected_pitching_stats(pitching, ratings, profile, 550, false, false, game->league_pa_factor,
                                    game->pitcher_expected);
    return game;
}

// A count out of so many within four standard errors of the rate.
void expect_rate_within_four_errors(const char* what, int64_t count, int64_t of, double rate) {
    const double se = std::sqrt(rate * (1 - rate) / static_cast<double>(of));
    EXPECT_NEAR(static_cast<double>(count) / static_cast<double>(of), rate, 4 * se) << what;
}

// The batter's line of a plate appearance the draw ended with the outcome.
BASIC_BATTING_STATS line_of_drawn(int32_t outcome) {
    BASIC_BATTING_STATS line;
    line.pa = 1;
    if (outcome == PA_WALK) {
        line.bb = 1;
    } else if (outcome == PA_HIT_BY_PITCH) {
        line.hp = 1;
    } else {
        line.ab = 1;
        line.k = outcome == PA_STRIKEOUT ? 1 : 0;
        line.hr = outcome == PA_HOME_RUN ? 1 : 0;
        line.h = outcome_is_hit(outcome) ? 1 : 0;
    }
    return line;
}

// The plate appearances a league's games draw set the reference of its next
// games: a league whose every plate appearance is one strong batter facing one
// weak pitcher (far from its average ratings) draws more than its rates in its
// first game, and its own rates once its games have drawn enough of them. When
// its players change (here to its average players), a few weeks' worth of
// their plate appearances bring its rates back: the reference follows the
// players who play now, not those of the season's first months.
TEST(LeagueRates, TheLeaguesPlateAppearancesSetTheRatesOfItsNextGames) {
    FIXTURE fixture;
    LEAGUE& league = *fixture.league;
    rate_league_at_100(league);
    PLAYER_RATINGS ratings;
    PLAYER_PROFILE profile;
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    make_league_average_player(league, ratings, profile, batting, pitching);
    batting_line average_batter;
    compute_expected_batting_stats(batting, ratings, 550, true, average_batter);
    const PITCHING_RATINGS average_pitching = pitching;
    batting.eye = 150;
    batting.power = 160;
    pitching.stuff = 70;
    batting_line strong_batter;
    compute_expected_batting_stats(batting, ratings, 550, true, strong_batter);

    struct RATES {
        double walks, home_runs;
    };
    batting_line batter = strong_batter;
    const auto draw = [&](int32_t plate_appearances) {
        auto game = game_with_pitcher(fixture, pitching, ratings, profile);
        if (game == nullptr) return RATES{0, 0};
        int32_t walks = 0, home_runs = 0, at_bats = 0;
        for (int32_t i = 0; i < plate_appearances; ++i) {
            game->batter_expected = batter;
            const int32_t outcome = game->run_outcome_chain();
            tally_ended_plate_appearance(league.outcome_terms, line_of_drawn(outcome), false,
                                         game->last_draw_terms);
            if (outcome == PA_WALK) ++walks;
            if (outcome == PA_HOME_RUN) ++home_runs;
            if (outcome != PA_WALK && outcome != PA_HIT_BY_PITCH) ++at_bats;
        }
        return RATES{static_cast<double>(walks) / plate_appearances,
                     static_cast<double>(home_runs) / at_bats};
    };
    const LEAGUE_LEVEL_TOTALS& t = default_league_totals(LEAGUE_LEVEL_MAJOR);
    const double walk_rate = static_cast<double>(t.bb) / (t.ab + t.bb + t.hp);
    const double home_run_rate = static_cast<double>(t.hr) / t.ab;

    zirk_srand(41);
    const RATES first = draw(60000);
    EXPECT_GT(first.walks, 1.3 * walk_rate);
    EXPECT_GT(first.home_runs, 1.5 * home_run_rate);
    const RATES later = draw(60000);
    EXPECT_NEAR(later.walks / walk_rate, 1.0, 0.05);
    EXPECT_NEAR(later.home_runs / home_run_rate, 1.0, 0.08);

    // The league's average players take over: measured against the strong
    // batter's and weak pitcher's months, they would walk and homer far less
    // than the league's rates.
    batter = average_batter;
    pitching = average_pitching;
    for (int32_t game = 0; game < 6; ++game) draw(10000);
    const RATES changed = draw(60000);
    EXPECT_NEAR(changed.walks / walk_rate, 1.0, 0.05);
    EXPECT_NEAR(changed.home_runs / home_run_rate, 1.0, 0.08);
}

// A league's games also end plate appearances the totals leave out
// (sacrifices) or that a call decides instead of the draw (intentional walks,
// bunts): over the plate appearances its games end, the league's walks and
// hit batsmen per at bat, walk and hit batsman, its strikeouts and home runs
// per at bat and its hits on balls in play are still its totals' once its
// games have ended enough of them.
TEST(LeagueRates, TheLeaguesGamesEndWithItsTotalsRatesBesideSacrificesAndIntentionalWalks) {
    FIXTURE fixture;
    LEAGUE& league = *fixture.league;
    rate_league_at_100(league);
    PLAYER_RATINGS ratings;
    PLAYER_PROFILE profile;
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    make_league_average_player(league, ratings, profile, batting, pitching);
    batting_line batter;
    compute_expected_batting_stats(batting, ratings, 550, true, batter);

    // One plate appearance in 100 an intentional walk, one in 100 a bunt (a
    // sacrifice, one in four a hit), one out in play in 10 a sacrifice fly: the
    // plate appearances a league's games end, as its batters' lines count them.
    struct LINE {
        int64_t ab = 0, h = 0, hr = 0, k = 0, bb = 0, hp = 0;
    };
    const auto play = [&](int32_t plate_appearances) {
        LINE total;
        auto game = game_with_pitcher(fixture, pitching, ratings, profile);
        if (game == nullptr) return total;
        int32_t outs_in_play = 0;
        int32_t bunts = 0;
        for (int32_t i = 0; i < plate_appearances; ++i) {
            BASIC_BATTING_STATS line;
            line.pa = 1;
            const bool called = i % 50 == 0;
            if (i % 100 == 0) {
                line.bb = 1;
                line.ibb = 1;
            } else if (called) {
                if (++bunts % 4 == 0) {
                    line.ab = 1;
                    line.h = 1;
                } else {
                    line.sh = 1;
                }
            } else {
                game->batter_expected = batter;
                const int32_t outcome = game->run_outcome_chain();
                if (outcome == PA_WALK) {
                    line.bb = 1;
                } else if (outcome == PA_HIT_BY_PITCH) {
                    line.hp = 1;
                } else if (outcome == PA_OUT_IN_PLAY && ++outs_in_play % 10 == 0) {
                    line.sf = 1;
                } else {
                    line.ab = 1;
                    line.k = outcome == PA_STRIKEOUT ? 1 : 0;
                    line.hr = outcome == PA_HOME_RUN ? 1 : 0;
                    line.h = outcome >= PA_SINGLE && outcome <= PA_HOME_RUN ? 1 : 0;
                }
            }
            tally_ended_plate_appearance(league.outcome_terms, line, called, game->last_draw_terms);
            total.ab += line.ab;
            total.h += line.h;
            total.hr += line.hr;
            total.k += line.k;
            total.bb += line.bb;
            total.hp += line.hp;
        }
        return total;
    };
    zirk_srand(53);
    play(30000);
    const LINE n = play(200000);

    const LEAGUE_LEVEL_TOTALS& t = default_league_totals(LEAGUE_LEVEL_MAJOR);
    const auto expect_rate = expect_rate_within_four_errors;
    const int64_t counted = n.ab + n.bb + n.hp;
    expect_rate("walks", n.bb, counted, static_cast<double>(t.bb) / (t.ab + t.bb + t.hp));
    expect_rate("hit by pitch", n.hp, counted, static_cast<double>(t.hp) / (t.ab + t.bb + t.hp));
    expect_rate("strikeouts", n.k, n.ab, static_cast<double>(t.k) / t.ab);
    expect_rate("home runs", n.hr, n.ab, static_cast<double>(t.hr) / t.ab);
    expect_rate("babip", n.h - n.hr, n.ab - n.k - n.hr,
                static_cast<double>(t.h - t.hr) / (t.ab - t.hr - t.k));
}

// The hit of a ball in play and its kind are drawn, and the fielders then take
// some drawn hits away (a double more often cut down to a single) and let
// fewer outs through as singles; the wind carries a few outs out of the park
// and a few drawn home runs stay in it as doubles; one plate appearance in 50
// is a called bunt, a single. The league's games still end with its totals'
// home runs, hits on balls in play and shares of doubles and triples among all
// its hits.
TEST(LeagueRates, TheLeaguesGamesEndWithItsTotalsHitsInPlayAndKindsOfHitWhateverTheFieldersMake) {
    FIXTURE fixture;
    LEAGUE& league = *fixture.league;
    rate_league_at_100(league);
    PLAYER_RATINGS ratings;
    PLAYER_PROFILE profile;
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    make_league_average_player(league, ratings, profile, batting, pitching);
    batting_line batter;
    compute_expected_batting_stats(batting, ratings, 550, true, batter);

    struct LINE {
        int64_t ab = 0, h = 0, d = 0, t = 0, hr = 0, k = 0;
    };
    const auto play = [&](int32_t plate_appearances) {
        LINE total;
        auto game = game_with_pitcher(fixture, pitching, ratings, profile);
        if (game == nullptr) return total;
        int32_t singles = 0, doubles = 0, triples = 0, outs = 0, home_runs = 0;
        for (int32_t i = 0; i < plate_appearances; ++i) {
            if (i % 50 == 0) {
                BASIC_BATTING_STATS bunt = line_of_drawn(PA_SINGLE);
                tally_ended_plate_appearance(league.outcome_terms, bunt, true, game->last_draw_terms);
                ++total.ab;
                ++total.h;
                continue;
            }
            game->batter_expected = batter;
            int32_t outcome = game->run_outcome_chain();
            // The fielders' part.
            if (outcome == PA_SINGLE && ++singles % 8 == 0) {
                outcome = PA_OUT_IN_PLAY;
            } else if (outcome == PA_DOUBLE && ++doubles % 4 == 0) {
                outcome = PA_SINGLE;
            } else if (outcome == PA_TRIPLE && ++triples % 3 == 0) {
                outcome = PA_DOUBLE;
            } else if (outcome == PA_OUT_IN_PLAY && ++outs % 50 == 0) {
                outcome = PA_SINGLE;
            } else if (outcome == PA_OUT_IN_PLAY && outs % 150 == 1) {
                outcome = PA_HOME_RUN;
            } else if (outcome == PA_HOME_RUN && ++home_runs % 25 == 0) {
                outcome = PA_DOUBLE;
            }
            BASIC_BATTING_STATS line = line_of_drawn(outcome);
            line.d = outcome == PA_DOUBLE ? 1 : 0;
            line.t = outcome == PA_TRIPLE ? 1 : 0;
            tally_ended_plate_appearance(league.outcome_terms, line, false, game->last_draw_terms);
            total.ab += line.ab;
            total.h += line.h;
            total.d += line.d;
            total.t += line.t;
            total.hr += line.hr;
            total.k += line.k;
        }
        return total;
    };
    zirk_srand(61);
    for (int32_t game = 0; game < 3; ++game) play(20000);
    const LINE n = play(300000);

    const LEAGUE_LEVEL_TOTALS& t = default_league_totals(LEAGUE_LEVEL_MAJOR);
    expect_rate_within_four_errors("home runs", n.hr, n.ab, static_cast<double>(t.hr) / t.ab);
    expect_rate_within_four_errors("babip", n.h - n.hr, n.ab - n.k - n.hr,
                                   static_cast<double>(t.h - t.hr) / (t.ab - t.hr - t.k));
    expect_rate_within_four_errors("doubles", n.d, n.h, static_cast<double>(t.d) / t.h);
    expect_rate_within_four_errors("triples", n.t, n.h, static_cast<double>(t.t) / t.h);
}

// A league's average counts the draw that decided each plate appearance its
// games ended, once. A draw that a call overrode (a pitcher's bunt, an
// intentional walk), one that a new call of the defence redrew, or one before
// the defence's call to hit the batter leaves the league's next games shifted
// as they are without it: its weak-hitting pitchers' bunts must not lift the
// rates of every other batter of the league.
TEST(LeagueRates, OnlyTheDrawThatDecidesAPlateAppearanceCountsTowardTheLeaguesAverage) {
    enum ENDING { BUNT, INTENTIONAL_WALK, REDRAWN, HIT_BATTER_CALL };
    struct CASE {
        const char* what;
        ENDING ending;
    };
    const CASE cases[] = {
        {"bunt", BUNT},
        {"intentional walk", INTENTIONAL_WALK},
        {"redrawn", REDRAWN},
        {"hit by the defence's call", HIT_BATTER_CALL},
    };
    constexpr int32_t PLATE_APPEARANCES = 4000;
    // Every fourth plate appearance ends the case's way; the rest end by one draw.
    const auto special = [](int32_t i) { return i % 4 == 0; };

    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        OUTCOME_REFERENCE next[2];
        for (const bool extra_draw : {false, true}) {
            FIXTURE fixture;
            LEAGUE& league = *fixture.league;
            rate_league_at_100(league);
            PLAYER_RATINGS ratings;
            PLAYER_PROFILE profile;
            BATTING_RATINGS batting;
            PITCHING_RATINGS pitching;
            make_league_average_player(league, ratings, profile, batting, pitching);
            batting_line batter;
            compute_expected_batting_stats(batting, ratings, 550, true, batter);
            BATTING_RATINGS weak = batting;
            weak.contact = 40;
            weak.gap = 40;
            weak.eye = 40;
            weak.strikeouts = 40;
            weak.power = 20;
            batting_line weak_batter;
            compute_expected_batting_stats(weak, ratings, 550, true, weak_batter);

            zirk_srand(61);
            auto game = game_fixture::started_game(fixture);
            ASSERT_NE(game, nullptr);
            ASSERT_TRUE(game->outcome_reference.tallied);
            game->pitcher_expected = pitching_line();
            compute_expected_pitching_stats(pitching, ratings, profile, 550, false, false, game->league_pa_factor,
                                            game->pitcher_expected);
            for (int32_t i = 0; i < PLATE_APPEARANCES; ++i) {
                // The batting order comes round, so that no batter's game sets
                // a record of the book (and announces it) every time he bats.
                game->batter = game->sides[game->batting_side].order[i % 9].player;
                // The lines follow the count, not the draws: both leagues end
                // the same plate appearances, and only the extra draws differ.
                // They hold no hits: which draws went on to the hit of a ball in
                // play follows the random numbers, which the extra draws use.
                BASIC_BATTING_STATS line;
                line.pa = 1;
                if (i % 3 == 0) line.bb = 1;
                if (i % 3 != 0) line.ab = 1;
                game->bunt_this_pitch = 0;
                if (special(i)) {
                    if (extra_draw) {
                        game->batter_expected = weak_batter;
                        game->run_outcome_chain();
                    }
                    line = BASIC_BATTING_STATS();
                    line.pa = 1;
                    switch (c.ending) {
                        case BUNT:
                            game->bunt_this_pitch = 1;
                            line.sh = 1;
                            break;
                        case INTENTIONAL_WALK:
                            line.bb = 1;
                            line.ibb = 1;
                            break;
                        case REDRAWN:
                            game->batter_expected = batter;
                            game->run_outcome_chain();
                            line.ab = 1;
                            break;
                        case HIT_BATTER_CALL:
                            game->defense_call = DEFENSE_HIT_BATTER;
                            EXPECT_EQ(game->determine_plate_appearance_result(), PA_HIT_BY_PITCH);
                            game->defense_call = DEFENSE_PITCH;
                            line.hp = 1;
                            break;
                    }
                } else {
                    game->batter_expected = batter;
                    game->run_outcome_chain();
                }
                game->commit_plate_appearance(line, BASIC_PITCHING_STATS(), false);
            }
            game.reset();
            zirk_srand(67);
            auto following = game_fixture::started_game(fixture);
            ASSERT_NE(following, nullptr);
            next[extra_draw ? 1 : 0] = following->outcome_reference;
        }
        for (int32_t t = 0; t < OUTCOME_REFERENCE_TERMS; ++t) {
            EXPECT_NEAR(next[1].batter_shift[t], next[0].batter_shift[t], 1e-12) << "term " << t;
            EXPECT_NEAR(next[1].pitcher_shift[t], next[0].pitcher_shift[t], 1e-12) << "term " << t;
        }
        EXPECT_NE(next[0].batter_shift[OUTCOME_TERM_BABIP], 0.0);
    }
}

// A league's average measures the players of its regular season, whose
// totals it plays to: the plate appearances of spring training (where the
// organisation's minor leaguers play), of exhibitions and of the playoffs
// leave the shift of its next regular-season game as it was, while those of a
// regular-season game move it.
TEST(LeagueRates, OnlyTheRegularSeasonCountsTowardTheLeaguesAverage) {
    struct CASE {
        const char* what;
        int16_t game_type;
        bool counts;
    };
    const CASE cases[] = {
        {"regular season", GT_REGULAR, true},
        {"spring training", GT_SPRING, false},
        {"exhibition", GT_EXHIBITION, false},
        {"playoffs", GT_PLAYOFF, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        FIXTURE fixture;
        LEAGUE& league = *fixture.league;
        rate_league_at_100(league);
        PLAYER_RATINGS ratings;
        PLAYER_PROFILE profile;
        BATTING_RATINGS batting;
        PITCHING_RATINGS pitching;
        make_league_average_player(league, ratings, profile, batting, pitching);
        batting.eye = 150;
        batting.power = 160;
        batting_line strong_batter;
        compute_expected_batting_stats(batting, ratings, 550, true, strong_batter);

        zirk_srand(71);
        auto before = game_fixture::started_game(fixture);
        ASSERT_NE(before, nullptr);
        const OUTCOME_REFERENCE untouched = before->outcome_reference;
        before.reset();

        auto game = game_fixture::started_game(fixture, true, fixture.add_game(c.game_type));
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->outcome_reference.tallied);
        game->pitcher_expected = pitching_line();
        compute_expected_pitching_stats(pitching, ratings, profile, 550, false, false, game->league_pa_factor,
                                        game->pitcher_expected);
        for (int32_t i = 0; i < 2000; ++i) {
            game->batter = game->sides[game->batting_side].order[i % 9].player;
            game->batter_expected = strong_batter;
            const int32_t outcome = game->run_outcome_chain();
            game->commit_plate_appearance(line_of_drawn(outcome), BASIC_PITCHING_STATS(), false);
        }
        game.reset();

        auto after = game_fixture::started_game(fixture);
        ASSERT_NE(after, nullptr);
        const OUTCOME_REFERENCE& next = after->outcome_reference;
        if (c.counts) {
            // The strong batter's home runs and walks lower every batter's rates.
            EXPECT_LT(next.batter_shift[OUTCOME_TERM_HOME_RUN], untouched.batter_shift[OUTCOME_TERM_HOME_RUN] - 0.005);
            EXPECT_LT(next.batter_shift[OUTCOME_TERM_WALK], untouched.batter_shift[OUTCOME_TERM_WALK] - 0.005);
            continue;
        }
        for (int32_t t = 0; t < OUTCOME_REFERENCE_TERMS; ++t) {
            EXPECT_EQ(next.batter_shift[t], untouched.batter_shift[t]) << "term " << t;
            EXPECT_EQ(next.pitcher_shift[t], untouched.pitcher_shift[t]) << "term " << t;
        }
    }
}

// League-average players of the fixed rates in a neutral park on the default
// totals: their rates come out as the league's times the calibration factors
// and the factors of the situation (the home side batting, first time through
// the order).
TEST(LeagueRates, LeagueAveragePlayersHitTheLeaguesRates) {
    FIXTURE fixture;
    LEAGUE& league = *fixture.league;
    league.avg_rating_contact = 100;
    league.avg_rating_gap = 100;
    league.avg_rating_power = 100;
    league.avg_rating_eye = 95;
    league.avg_rating_strikeouts = 95;
    league.avg_rating_stuff = 91;
    league.avg_rating_control = 91;
    league.avg_rating_movement = 95;
    league.avg_rating_extra1 = 5;
    league.avg_rating_extra2 = 5;
    league.avg_rating_extra3 = 100;
    PLAYER_RATINGS ratings;
    PLAYER_PROFILE profile;
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    make_league_template_player(league, ratings, profile, batting, pitching);

    GAME_SETUP setup = fixture.setup();
    setup.fixed_rates_mode = 1;
    zirk_srand(11);
    GAME game(fixture.options(true), setup);
    ASSERT_TRUE(game.prepare_game());
    game.start_game();
    game.batting_side = 1;
    game.fielding_side = 0;
    game.pitcher = game.sides[0].starter;
    game.batter = game.sides[1].order[0].player;
    GAME_PLAYER& b = game.players[game.batter];
    GAME_PLAYER& p = game.players[game.pitcher];
    for (GAME_PLAYER* block : {&b, &p}) {
        RATING_SET& set = block->player->ratings.true_ratings;
        set.batting_ratings_vsl = set.batting_ratings_vsr = set.batting_ratings_overall = batting;
        set.pitching_ratings_vsl = set.pitching_ratings_vsr = set.pitching_ratings_overall = pitching;
        set.pitching_ratings_misc = ratings.true_ratings.pitching_ratings_misc;
        set.running_ratings = ratings.true_ratings.running_ratings;
        block->player->bats = HANDEDNESS_RIGHT;
        block->player->throws = HANDEDNESS_RIGHT;
        block->player->height = 183;
        block->player->rust = 0;
        block->player->morale = 60;
        block->pitch_budget = 10000;
        block->starter_grade = 4;
        block->rest_percent = 100;
        block->trips = 0;
        block->player->ratings.true_ratings.pitching_ratings_pitches =
            ratings.true_ratings.pitching_ratings_pitches;
    }
    // Personal numbers that leave the batter's day alone (their sum is neither 0 nor 1 mod 5 or 17).
    b.player->personal_number_a = 1;
    p.player->personal_number_a = 36;
    b.is_pitcher = 0;
    game.batter_left_side = 0;

    const LEAGUE_LEVEL_TOTALS& t = default_league_totals(1);
    const double k_rate = static_cast<double>(t.k) / t.ab;
    const double bb_rate = static_cast<double>(t.bb) / (t.ab + t.bb + t.hp);
    const double hr_rate = static_cast<double>(t.hr) / t.ab;
    const double babip = static_cast<double>(t.h - t.hr) / (t.ab - t.hr - t.k);

    constexpr int32_t PLATE_APPEARANCES = 100000;
    int32_t at_bats = 0, strikeouts = 0, walks = 0, home_runs = 0, in_play = 0, hits_in_play = 0;
    for (int32_t i = 0; i < PLATE_APPEARANCES; ++i) {
        const int32_t outcome = game.determine_plate_appearance_result();
        if (outcome == PA_WALK) ++walks;
        if (outcome == PA_WALK || outcome == PA_HIT_BY_PITCH || outcome == PA_CATCHER_INTERFERENCE) continue;
        ++at_bats;
        if (outcome == PA_STRIKEOUT) ++strikeouts;
        if (outcome == PA_HOME_RUN) ++home_runs;
        if (outcome != PA_STRIKEOUT && outcome != PA_HOME_RUN) ++in_play;
        if (outcome >= PA_SINGLE && outcome <= PA_TRIPLE) ++hits_in_play;
    }
    // Home side batting: batter strikeouts x 0.96 and pitcher strikeouts x
    // 0.96, batter home runs x 1.03; first time through: pitcher home runs x
    // 0.97, strikeouts and walks x 1.05. Calibration: home runs x 1.1, walks x 0.9.
    EXPECT_NEAR(static_cast<double>(strikeouts) / at_bats / (k_rate * 0.96 * 0.96 * 1.05), 1.0, 0.05);
    EXPECT_NEAR(static_cast<double>(walks) / PLATE_APPEARANCES / (bb_rate * 0.9 * 1.05), 1.0, 0.05);
    EXPECT_NEAR(static_cast<double>(home_runs) / at_bats / (hr_rate * 1.1 * 1.03 * 0.97), 1.0, 0.05);
    EXPECT_NEAR(static_cast<double>(hits_in_play) / in_play / babip, 1.0, 0.05);
}

}  // namespace
