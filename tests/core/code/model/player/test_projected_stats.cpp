// Tests of the projected season line: the odds-ratio rule, the display roundings, the league base and the
// projections.
#include <gtest/gtest.h>

#include <cmath>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/projected_stats.h"
#include "mytools/enum_codes.h"

namespace {

// A league with a plain modern run environment and average ratings of 100.
void fill_league(LEAGUE& league) {
    league.league_totals_ab = 165000;
    league.league_totals_h = 42500;
    league.league_totals_d = 8500;
    league.league_totals_t = 900;
    league.league_totals_hr = 5000;
    league.league_totals_bb = 15500;
    league.league_totals_hp = 1700;
    league.league_totals_k = 33000;
    // At bats, walks and hit batters only, 182200 in all, which is the denominator the walk rate
    // is checked against.
    league.league_totals_pa = 165000 + 15500 + 1700;
    league.league_totals_babip = 0.297;
    // Totals are divided by these modifiers, so 1.0 leaves them as counted. A test that wants
    // another value must set it after this call.
    for (double* mod : {&league.league_totals_mod_h, &league.league_totals_mod_d, &league.league_totals_mod_t,
                        &league.league_totals_mod_hr, &league.league_totals_mod_bb,
                        &league.league_totals_mod_hp, &league.league_totals_mod_k}) {
        *mod = 1.0;
    }
    league.avg_rating_contact = league.avg_rating_gap = league.avg_rating_power = 100;
    league.avg_rating_eye = league.avg_rating_strikeouts = 100;
    league.avg_rating_stuff = league.avg_rating_movement = league.avg_rating_control = 100;
    league.avg_rating_extra3 = 100;
}

// Power is passed separately and is wider than the other ratings, because one case uses 350, more
// than eight bits can hold.
void set_batting(BATTING_RATINGS& block, uint8_t rating, int16_t power) {
    block.contact = block.gap = block.eye = block.strikeouts = block.babip = rating;
    block.power = power;
    block.hp = 5;
}

// The ground ball tendency belongs to the whole set and not to a block, so both are passed. The
// tests hand in the true set with a block from the shown one.
void set_pitching(RATING_SET& set, PITCHING_RATINGS& block, uint8_t rating) {
    block.stuff = block.control = block.movement = rating;
    set.pitching_ratings_misc.ground_fly = 54;
}

bool is_two_decimals(double value) { return std::fabs(value * 100 - std::round(value * 100)) < 1e-9; }

}  // namespace

// The result counts in 100000ths. For the first row the odds are 0.4286 * 0.3333 / 0.3699 =
// 0.3862, and 0.3862 / 1.3862 = 0.27863. A league rate of 0 or 1 has no usable odds and yields 0.
TEST(ProjectedStats, OddsRatioRule) {
    struct CASE {
        double a, b, c;
        int32_t p;
    } cases[] = {
        {0.300, 0.250, 0.270, 27863}, {0.200, 0.200, 0.200, 20000},  // all alike: the batter's rate
        {0.0, 0.250, 0.270, 0},       {0.300, 0.250, 0.0, 0},        // no league rate: nothing can be said
        {0.300, 0.250, 1.0, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(log5_probability(c.a, c.b, c.c), c.p) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(log5_events(0.300, 0.250, 0.270, 550), 153);  // 0.27863 x 550 = 153.2
}

TEST(ProjectedStats, DisplayRoundings) {
    // Home runs go to the nearest 5 and stop at 60, so 32 falls to 30, 33 rises to 35 and 75 is
    // cut to 60.
    struct CASE {
        int32_t home_runs, shown;
    } home_runs[] = {{30, 30}, {32, 30}, {33, 35}, {62, 60}, {75, 60}, {2, 0}, {3, 5}};
    for (const CASE& c : home_runs) EXPECT_EQ(round_projected_home_runs(c.home_runs), c.shown) << c.home_runs;
    // 5.4 is 30 x 0.18, so doubles are lowered as well as rounded. The same factor on 48 gives
    // 8.64, which rounds to 9 and shows 45.
    EXPECT_EQ(round_projected_doubles(30), 25);  // round(5.4) x 5
    EXPECT_EQ(round_projected_doubles(48), 45);
    // A half goes up: 14.5 tens become 15, while 14.4 stay 14.
    EXPECT_EQ(round_to_multiple(145, 10), 150);
    EXPECT_EQ(round_to_multiple(144, 10), 140);
    EXPECT_DOUBLE_EQ(round_to_decimals(0.2875, 2), 0.29);
    EXPECT_DOUBLE_EQ(round_to_decimals(3.449, 1), 3.4);
}

TEST(ProjectedStats, LeagueBase) {
    // With no at bats the ratio would divide by zero, so it is expected to fall back to a neutral
    // 1.0.
    LEAGUE empty;
    EXPECT_DOUBLE_EQ(build_projection_league(empty).babip_ratio, 1.0);  // no at bats

    LEAGUE league;
    fill_league(league);
    // Set after fill_league, which would put it back to 1.0.
    league.league_totals_mod_hr = 0.5;
    const PROJECTION_LEAGUE base = build_projection_league(league);
    EXPECT_DOUBLE_EQ(base.home_run_rate, 10000.0 / 165000);  // home runs divided by their modifier
    // The rates have different denominators: home runs per at bat, walks per plate appearance and
    // doubles per hit.
    EXPECT_DOUBLE_EQ(base.walk_rate, 15500.0 / 182200);
    EXPECT_DOUBLE_EQ(base.double_rate, 8500.0 / 42500);
    // 37500 is hits less home runs, and 127000 is at bats less home runs and strikeouts. Both
    // subtract the 5000 home runs as counted, not the 10000 after the modifier. The ratio is about
    // 1.006.
    EXPECT_DOUBLE_EQ(base.babip_ratio, 0.297 / (37500.0 / 127000));
    EXPECT_LE(base.average_batter.strikeouts, 150.0);
}

TEST(ProjectedStats, HomeRunCap) {
    LEAGUE league;
    fill_league(league);
    const PROJECTION_LEAGUE base = build_projection_league(league);
    const double per_550 = 550 * base.home_run_rate;  // 16.67

    pitching_line line;
    // Twice the league's rate is 33.3, so the clamp to 22 decides here. The factor 0.98 then
    // applies to the strikeouts too.
    line.home_runs = 40;  // clamped to 22 first, then to twice the league's rate
    line.strikeouts = 100;
    cap_pitcher_home_runs(line, base, false);
    EXPECT_NEAR(line.home_runs, 22 * 0.98, 1e-9);
    EXPECT_NEAR(line.strikeouts, 98, 1e-9);

    // Changed on a copy, so the base keeps describing an ordinary league.
    PROJECTION_LEAGUE historical = base;
    historical.historical_league = true;
    // Set again before each call, because the cap changes the line in place. Here the limit is 1.3
    // x 16.67 = 21.67, and 21.23 remains after the factor.
    line.home_runs = 40;
    cap_pitcher_home_runs(line, historical, true);
    EXPECT_NEAR(line.home_runs, 1.3 * per_550 * 0.98, 1e-9);
    line.home_runs = 0;
    cap_pitcher_home_runs(line, historical, true);
    EXPECT_NEAR(line.home_runs, 0.2 * per_550 * 0.98, 1e-9);  // 3.33, above the floor of 3
    // 20 lies below both general limits, so only the factor applies and leaves 19.6.
    line.home_runs = 20;
    cap_pitcher_home_runs(line, historical, false);  // no historical id: the general cap
    EXPECT_NEAR(line.home_runs, 20 * 0.98, 1e-9);
}

TEST(ProjectedStats, ProjectionIsRoundedForDisplay) {
    LEAGUE league;
    fill_league(league);
    const PROJECTION_LEAGUE base = build_projection_league(league);
    // An average, a strong and a weak player, so the roundings are checked in the middle and
    // towards both ends.
    struct CASE {
        uint8_t rating;
        int16_t power;
    } cases[] = {{100, 100}, {200, 350}, {30, 10}};
    for (const CASE& c : cases) {
        PLAYER player;
        player.position = 3;
        RATING_SET& shown = player.ratings.shown_ratings;
        set_batting(shown.batting_ratings_overall, c.rating, c.power);
        set_pitching(player.ratings.true_ratings, shown.pitching_ratings_overall, c.rating);
        player.ratings.true_ratings.running_ratings = {180, 180, 100};
        // A leftover value that must be gone afterwards, which shows that the projection starts
        // from an empty line.
        player.batting_stats().g = 99;  // cleared first
        player.project_season(base, false);

        const BATTING_STATS& b = player.batting_stats();
        EXPECT_EQ(b.g, 0);
        EXPECT_EQ(b.ab, 550);
        EXPECT_EQ(b.hr % 5, 0);
        EXPECT_LE(b.hr, 60);
        EXPECT_EQ(b.d % 5, 0);
        for (const int32_t count : {b.bb, b.k, b.h, b.rbi}) EXPECT_EQ(count % 10, 0) << int(c.rating);
        EXPECT_TRUE(is_two_decimals(b.avg) && is_two_decimals(b.obp) && is_two_decimals(b.slg));
        // The sum of the two rounded figures, not a rounding of its own, so the displayed numbers
        // add up.
        EXPECT_DOUBLE_EQ(b.ops, b.obp + b.slg);
        EXPECT_EQ(b.sb % 5, 0);  // 59 steals for speed 180

        const PITCHING_STATS& p = player.pitching_stats();
        EXPECT_EQ(p.ab, 550);
        EXPECT_EQ(p.hra % 5, 0);
        EXPECT_EQ(p.da % 5, 0);
        for (const int32_t count : {p.bb, p.k, p.ha}) EXPECT_EQ(count % 10, 0) << int(c.rating);
        // Every run is projected as earned.
        EXPECT_EQ(p.r, p.er);
        EXPECT_GT(p.ip, 0);
        EXPECT_TRUE(std::fabs(p.era * 10 - std::round(p.era * 10)) < 1e-9);
    }
}

TEST(ProjectedStats, ProspectProjectionUsesThePotentialBlocks) {
    LEAGUE league;
    fill_league(league);
    const PROJECTION_LEAGUE base = build_projection_league(league);
    PLAYER player;
    player.position = 3;
    RATING_SET& shown = player.ratings.shown_ratings;
    // The present blocks are clearly weaker than the potential ones, so reading the wrong block
    // would reverse or level the comparisons below.
    set_batting(shown.batting_ratings_overall, 60, 60);
    set_batting(shown.batting_ratings_talent, 160, 200);
    set_pitching(player.ratings.true_ratings, shown.pitching_ratings_overall, 60);
    set_pitching(player.ratings.true_ratings, shown.pitching_ratings_talent, 160);

    player.project_season(base, false);
    // These must be copies and not references, because the second projection overwrites the same
    // lines in the player.
    const BATTING_STATS now = player.batting_stats();
    const PITCHING_STATS now_pitching = player.pitching_stats();
    player.project_season(base, true);
    EXPECT_GT(player.batting_stats().hr, now.hr);
    EXPECT_GT(player.batting_stats().ops, now.ops);
    EXPECT_LT(player.pitching_stats().era, now_pitching.era);
    EXPECT_GT(player.pitching_stats().k, now_pitching.k);
}
