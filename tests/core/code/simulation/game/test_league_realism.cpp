// Three hundred seeded games of the fixture's average teams stay inside the sanity bands of a real league:
// the rates of the default totals (average, strikeouts, walks, home runs), fielding, the bullpen's use,
// unearned runs, extra innings.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "game_fixture.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

struct RATES {
    double ab = 0, h = 0, k = 0, bb = 0, pa = 0, hr = 0, sf = 0, hp = 0;
    double po = 0, a = 0, e = 0, sb = 0, cs = 0, runs = 0, er = 0, games = 0, starts = 0, starter_outs = 0;
    double pitchers = 0, complete = 0, extra = 0, dp = 0;
};

// The same two teams play all the games on the fixture's one day: each game
// starts as a fresh day of a season, everybody rested, healed and free to
// play (otherwise the pitchers' counts of the day, the injuries and the
// suspensions would pile up from the first games on).
void start_fresh_day(FIXTURE& fixture) {
    for (const std::unique_ptr<PLAYER>& player : fixture.players) {
        PLAYER& p = *player;
        for (int16_t& pitches : p.fatigue_pitches) pitches = 0;
        p.fatigue_extra = 0;
        p.fatigue_points = 0;
        p.fatigue_played_today = 0;
        p.injury_is_injured = 0;
        p.injury_dtd_injury = 0;
        p.injury_career_ending = 0;
        p.injury_left = 0;
        p.injury_length = 0;
        p.dtd_injury_effect = 0;
        p.suspended = 0;
        p.suspension_games_left = 0;
    }
}

// League-average hitters of the default totals: rested against the
// fixture's pitchers they strike out and walk at the league's rates.
game_fixture::HITTER league_average_hitter() {
    game_fixture::HITTER hitter;
    hitter.strikeouts = 76;
    hitter.eye = 112;
    return hitter;
}

TEST(LeagueRealism, ThreeHundredGamesOfAverageTeamsStayInsideTheBands) {
    FIXTURE fixture(league_average_hitter());
    RATES t;
    for (int32_t n = 0; n < 300; ++n) {
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        start_fresh_day(fixture);
        zirk_srand(123000 + static_cast<uint32_t>(n));
        auto game = game_fixture::started_game(fixture, true, scheduled);
        ASSERT_NE(game, nullptr);
        game_fixture::play_to_end(*game);
        t.games += 1;
        t.runs += scheduled->runs0 + scheduled->runs1;
        t.extra += scheduled->innings > 9 ? 1 : 0;
        for (const GAME_PLAYER& p : game->players) {
            t.ab += p.batting.ab;
            t.h += p.batting.h;
            t.k += p.batting.k;
            t.bb += p.batting.bb;
            t.pa += p.batting.pa;
            t.hr += p.batting.hr;
            t.sf += p.batting.sf;
            t.hp += p.batting.hp;
            t.sb += p.batting.sb;
            t.cs += p.batting.cs;
            t.po += p.fielding.po;
            t.a += p.fielding.a;
            t.e += p.fielding.e;
            t.er += p.pitching.er;
            t.complete += p.pitching.cg;
        }
        for (const GAME_SIDE& side : game->sides) {
            t.pitchers += static_cast<double>(side.pitchers_used.size());
            t.starts += 1;
            const GAME_PLAYER& s = game->players[side.pitchers_used.front()];
            t.starter_outs += s.pitching.ip * 3 + s.pitching.ipf;
            t.dp += side.double_plays;
        }
    }
    const double avg = t.h / t.ab;
    EXPECT_NEAR(avg, 0.2624, 0.2624 * 0.05);
    EXPECT_NEAR(t.k / t.ab, 0.2025, 0.2025 * 0.05);
    EXPECT_NEAR(t.bb / t.pa, 0.0903, 0.0903 * 0.05);
    EXPECT_NEAR(t.hr / t.ab, 0.0304, 0.0304 * 0.12);
    const double babip = (t.h - t.hr) / (t.ab - t.k - t.hr + t.sf);
    EXPECT_NEAR(babip, 0.3025, 0.3025 * 0.05);
    const double fielding = (t.po + t.a) / (t.po + t.a + t.e);
    EXPECT_GE(fielding, 0.980);
    EXPECT_LE(fielding, 0.988);
    const double innings_per_start = t.starter_outs / 3 / t.starts;
    EXPECT_GE(innings_per_start, 5.3);
    EXPECT_LE(innings_per_start, 6.6);
    const double pitchers = t.pitchers / t.starts;
    EXPECT_GE(pitchers, 3.0);
    EXPECT_LE(pitchers, 5.0);
    const double unearned = 1 - t.er / t.runs;
    EXPECT_GE(unearned, 0.05);
    EXPECT_LE(unearned, 0.10);
    // About 9 games in 100 go to extra innings; over 300 games that share is known to about 1.7 points (one
    // standard error), so the band is three and a half of them either side (one seeded sample of many
    // measures, each of which must hold).
    const double extra = t.extra / t.games;
    EXPECT_GE(extra, 0.03);
    EXPECT_LE(extra, 0.15);
    std::printf("AVG %.4f K/AB %.4f BB/PA %.4f HR/AB %.4f BABIP %.4f fielding %.4f SB%% %.3f IP/start %.2f\n",
                avg, t.k / t.ab, t.bb / t.pa, t.hr / t.ab, babip, fielding, t.sb / (t.sb + t.cs),
                innings_per_start);
    std::printf("pitchers %.2f CG %.3f unearned %.3f extra %.3f R/G %.2f DP/G %.2f\n", pitchers,
                t.complete / t.starts, unearned, extra, t.runs / (2 * t.games), t.dp / (2 * t.games));
}

}  // namespace
