// Tests of a player's statistics as rates per 550 at-bats, with small samples filled from the league line.
#include <gtest/gtest.h>

#include "model/player/rates_from_stats.h"
#include "model/stats/statistics_totals.h"
#include "zirk/game_random.h"

namespace {

// The league line of a season the era table does not list, per 550 at-bats.
BATTING_STATS league_line() {
    BATTING_STATS l;
    l.ab = 550, l.h = 145, l.d = 29, l.t = 3, l.hr = 17, l.bb = 50, l.hp = 6, l.k = 101;
    l.pa = 606;
    return l;
}

TEST(RatesFromStats, SmallBattingSamplesAreFilledFromAWeakenedLeagueLine) {
    zirk_srand(5);
    struct CASE {
        const char* what;
        int32_t target;
        int32_t mode;
        bool pitcher;
        int32_t ab, h, hr;
        double hits, doubles, home_runs, walks, strikeouts;
    };
    const CASE cases[] = {
        // 10 at-bats below 50: 140 at-bats of the league at 75 % hits, 70 % doubles, 50 % home runs and walks,
        // 160 % strikeouts (28, 5, 2, 6 and 41), scaled with the player's 10 at-bats to 550.
        {"weakened hitter", 150, RATES_FILL_WEAKEN, false, 10, 0, 0, 103, 18, 7, 22, 150},
        // Adjusted towards 350 from 300 at-bats: 50 of the league's at 95 %, 90 %, 70 %, 70 % and 110 % (13, 2, 1, 3
        // and 10), with the player's 90 hits and 10 home runs scaled by 550 / 350.
        {"adjusted hitter", 350, RATES_FILL_ADJUST, false, 300, 90, 10, 162, 3, 17, 5, 16},
        // A full line counts alone.
        {"full line", 550, RATES_FILL_NONE, false, 500, 150, 20, 165, 0, 22, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        BATTING_STATS player;
        player.ab = c.ab, player.h = c.h, player.hr = c.hr, player.pa = c.ab;
        batting_line out;
        compute_batting_rates(c.target, player, c.mode, c.pitcher, league_line(), out);
        EXPECT_EQ(out.at_bats, 550.0);
        EXPECT_EQ(out.hits, c.hits);
        EXPECT_EQ(out.doubles, c.doubles);
        EXPECT_EQ(out.home_runs, c.home_runs);
        EXPECT_EQ(out.walks, c.walks);
        EXPECT_EQ(out.strikeouts, c.strikeouts);
        EXPECT_EQ(out.plate_appearances, 550.0 + out.walks + out.hit_by_pitch);
        EXPECT_DOUBLE_EQ(out.avg, out.hits / 550.0);
    }
}

TEST(RatesFromStats, AWeakenedPitcherBatsAt45PercentOfTheLeaguesHits) {
    zirk_srand(9);
    for (int32_t i = 0; i < 20; ++i) {
        batting_line out;
        compute_batting_rates(550, BATTING_STATS(), RATES_FILL_WEAKEN, true, league_line(), out);
        EXPECT_EQ(out.hits, 65.0);   // 145 x 0.75 x 0.6
        EXPECT_EQ(out.walks, 15.0);  // 50 x 0.5 x 0.6
        EXPECT_TRUE(out.home_runs == 0.0 || out.home_runs == 1.0) << out.home_runs;
    }
}

TEST(RatesFromStats, PitchingRatesFillTheSampleAndKeepTenStrikeoutsAtLeast) {
    // A position player who never pitched: the fill line brings 60 home runs and 10 strikeouts.
    pitching_line never;
    compute_pitching_rates(PITCHING_STATS(), league_line(), never, true, 80, RATES_FILL_WEAKEN);
    EXPECT_EQ(never.home_runs, 413.0);  // 60 x 550 / 80
    EXPECT_EQ(never.strikeouts, 69.0);  // 10 x 550 / 80
    EXPECT_EQ(never.at_bats, 550.0);

    // A full season with few strikeouts still has ten.
    PITCHING_STATS starter;
    starter.ab = 550, starter.ip = 150, starter.k = 2, starter.hra = 12, starter.bb = 40, starter.hp = 3;
    pitching_line full;
    compute_pitching_rates(starter, league_line(), full, false, 550, RATES_FILL_NONE);
    EXPECT_EQ(full.strikeouts, 10.0);
    EXPECT_EQ(full.home_runs, 12.0);
    EXPECT_EQ(full.walks, 40.0);
    EXPECT_EQ(full.batters_faced, 593.0);

    // No at-bats at all: everything zero but the ten strikeouts.
    pitching_line none;
    compute_pitching_rates(PITCHING_STATS(), league_line(), none, false, 550, RATES_FILL_NONE);
    EXPECT_EQ(none.home_runs, 0.0);
    EXPECT_EQ(none.strikeouts, 10.0);
}

TEST(RatesFromStats, TheThresholdsChooseFillAndTarget) {
    struct CASE {
        bool batting;
        int32_t count;
        bool flag;  // batting: a pitcher's halved thresholds; pitching: a starter
        int32_t mode, target;
    };
    const CASE cases[] = {
        {true, 10, false, RATES_FILL_WEAKEN, 150},   {true, 100, false, RATES_FILL_ADJUST, 350},
        {true, 350, false, RATES_FILL_NONE, 550},    {true, 24, true, RATES_FILL_WEAKEN, 150},
        {true, 60, true, RATES_FILL_ADJUST, 350},    {true, 175, true, RATES_FILL_NONE, 550},
        {false, 30, true, RATES_FILL_WEAKEN, 320},   {false, 100, true, RATES_FILL_ADJUST, 800},
        {false, 160, true, RATES_FILL_NONE, 550},    {false, 5, false, RATES_FILL_WEAKEN, 80},
        {false, 20, false, RATES_FILL_ADJUST, 200},  {false, 40, false, RATES_FILL_NONE, 550},
    };
    for (const CASE& c : cases) {
        const RATES_FILL_CHOICE choice = c.batting ? batting_rates_fill(c.count, 350, 50, c.flag)
                                                   : pitching_rates_fill(c.count, 40, 10, c.flag);
        EXPECT_EQ(choice.mode, c.mode) << c.batting << " " << c.count;
        EXPECT_EQ(choice.target, c.target) << c.batting << " " << c.count;
    }
}

}  // namespace
