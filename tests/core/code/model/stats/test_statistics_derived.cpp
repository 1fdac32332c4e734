// Tests of the derived statistics: batting and pitching rates, plate appearances, carried outs, fielding totals.
#include <gtest/gtest.h>

#include <vector>

#include "model/stats/statistics_league.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "stored_bytes.h"

namespace {

// --- Batting ------------------------------------------------------------------

struct BATTING_CASE {
    const char* name;
    // The counters of one batting line. bb includes ibb: in the published season the 232 walks
    // contain the 120 intentional ones, and the hand-worked runs created count only the difference
    // of 112.
    int16_t ab, h;
    uint8_t d, t, hr;
    int16_t bb;
    uint8_t ibb, hp, sh, sf;
    int16_t sb;
    uint8_t cs, gdp;
    int16_t pa;
    // Expected figures. Where a case has an exact fraction it is written as an expression, so its
    // check can use a far smaller tolerance than a rounded decimal allows.
    double avg, obp, slg, iso, ops, woba, rc, rc27, sbp;
    // Applies to avg, obp, slg, iso and ops only. The published season needs 0.0005 because its
    // rates are rounded to three decimals; woba, rc, rc27 and sbp are compared within 1e-9 in each
    // case.
    double tolerance;
};

// Each line goes into a fresh total through accumulate_basic_batting alone. No separate call
// computes the rates, so the test also proves that adding a line refreshes them.
TEST(BattingDerived, RatesFromOneLine) {
    const BATTING_CASE cases[] = {
        // A published season: .362 / .609 / .812, OPS 1.422, ISO .450; the
        // last four figures worked by hand from the line.
        {"published season",
         373,
         135,
         27,
         3,
         45,
         232,
         120,
         9,
         0,
         3,
         6,
         1,
         5,
         617,
         0.362,
         0.609,
         0.812,
         0.450,
         1.422,
         267.3 / 617,
         339.14 * 370 / 617,
         339.14 * 370 / 617 / 247 * 27,
         600.0 / 7,
         0.0005},
        // tb 7, s 1; rc = (7 + 0.26 * 2 + 0.52 * 4) * 3 / 15, outs 12.
        {"every counter",
         10,
         3,
         1,
         0,
         1,
         2,
         1,
         1,
         1,
         1,
         2,
         2,
         1,
         15,
         0.3,
         6.0 / 14,
         0.7,
         0.4,
         6.0 / 14 + 0.7,
         5.56 / 15,
         1.92,
         1.92 / 12 * 27,
         50.0,
         1e-9},
        // No hits: every rate 0, runs created 0 (nobody reached).
        {"hitless", 4, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0,
         0,         4, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1e-12},
    };
    for (const BATTING_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        BASIC_BATTING_STATS line;
        line.ab = c.ab;
        line.h = c.h;
        line.d = c.d;
        line.t = c.t;
        line.hr = c.hr;
        line.bb = c.bb;
        line.ibb = c.ibb;
        line.hp = c.hp;
        line.sh = c.sh;
        line.sf = c.sf;
        line.sb = c.sb;
        line.cs = c.cs;
        line.gdp = c.gdp;
        line.pa = c.pa;
        BATTING_STATS total;
        total.accumulate_basic_batting(line);
        EXPECT_EQ(total.s, c.h - c.d - c.t - c.hr);
        // h already counts one base for each hit, so a double adds 1 more, a triple 2 and a home
        // run 3. For the published season that is 135 + 27 + 6 + 135 = 303.
        EXPECT_EQ(total.tb, c.h + c.d + 2 * c.t + 3 * c.hr);
        EXPECT_EQ(total.ebh, c.d + c.t + c.hr);
        EXPECT_NEAR(total.avg, c.avg, c.tolerance);
        EXPECT_NEAR(total.obp, c.obp, c.tolerance);
        EXPECT_NEAR(total.slg, c.slg, c.tolerance);
        // Isolated power is slugging minus average: 0.812 - 0.362 = 0.450 in the published season.
        EXPECT_NEAR(total.iso, c.iso, c.tolerance);
        EXPECT_NEAR(total.ops, c.ops, c.tolerance);
        EXPECT_NEAR(total.woba, c.woba, 1e-9);
        // In the published season the 339.14 is 303 total bases + 0.26 * (232 - 120 + 9) + 0.52 *
        // (0 + 3 + 6). The 370 is 135 hits + 232 walks + 9 hit batters, less 1 caught stealing and
        // 5 double plays, and the divisor is the 617 plate appearances.
        EXPECT_NEAR(total.rc, c.rc, 1e-9);
        // The divisor is outs made, not at bats: 373 - 135 = 238 hitless at bats, plus 1 caught
        // stealing, 5 double plays, 0 sacrifice hits and 3 sacrifice flies give 247.
        EXPECT_NEAR(total.rc27, c.rc27, 1e-9);
        // A percentage on a scale of 100, unlike the other rates: 2 steals and 2 times caught give
        // 50.0.
        EXPECT_NEAR(total.sbp, c.sbp, 1e-9);
    }
}

TEST(BattingDerived, ZeroAtBatsKeepPreviousValuesButGetOnBase) {
    BATTING_STATS total;
    // The seeds differ from zero and from each other, so a skipped calculation can be told apart
    // from one that stored 0.
    total.avg = 0.25;
    total.slg = 0.5;
    total.rc = 7.0;
    total.rc27 = 4.0;
    total.woba = 0.33;
    total.sbp = 60.0;
    BASIC_BATTING_STATS walks;
    // Two walks give on-base a divisor of 2 while at bats stay 0, which separates the two guards.
    walks.bb = 2;
    walks.pa = 2;
    total.accumulate_basic_batting(walks);
    EXPECT_EQ(total.avg, 0.25);
    EXPECT_EQ(total.slg, 0.5);
    EXPECT_EQ(total.rc, 7.0);
    EXPECT_EQ(total.rc27, 4.0);
    // woba is kept although pa is now 2, and so are rc and rc27 above: what holds these figures
    // back is the lack of at bats, not of plate appearances.
    EXPECT_EQ(total.woba, 0.33);
    EXPECT_EQ(total.sbp, 60.0);  // no stolen-base attempts
    EXPECT_EQ(total.obp, 1.0);
    // iso and ops are not guarded. They are formed again from whatever slg, avg and obp hold at
    // that moment: 0.5 - 0.25 = 0.25 here, and 1.0 + 0.5 = 1.5 for ops.
    EXPECT_DOUBLE_EQ(total.iso, 0.25);
    EXPECT_DOUBLE_EQ(total.ops, 1.5);

    // Nothing at all: on-base keeps its value too, nothing divides by zero.
    BATTING_STATS empty;
    empty.obp = 0.4;
    empty.compute_derived_values();
    EXPECT_EQ(empty.obp, 0.4);
    EXPECT_EQ(empty.avg, 0.0);
}

TEST(BattingDerived, AtBatsCountByResultCode) {
    struct AT_BAT_CASE {
        // sac is a flag that changes the meaning of an out. It turns a ground out into a sacrifice
        // hit and a fly out into a sacrifice fly, both without an at bat.
        uint8_t result, sac;
        int32_t pa, ab, h, k, bb, sh, sf, hp, ci, d, t, hr;
    };
    // A strikeout or other out with sac set also loses its at bat, but counts neither as sh nor as
    // sf. On a double the flag has no effect: the at bat and the hit still count.
    const AT_BAT_CASE cases[] = {
        {AT_BAT_RESULT_STRIKEOUT, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_STRIKEOUT, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_WALK, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_OTHER_OUT, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_OTHER_OUT, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_GROUND_OUT, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_GROUND_OUT, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_FLY_OUT, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_FLY_OUT, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_SINGLE, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {AT_BAT_RESULT_DOUBLE, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {AT_BAT_RESULT_TRIPLE, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {AT_BAT_RESULT_HOME_RUN, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {AT_BAT_RESULT_HIT_BY_PITCH, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {AT_BAT_RESULT_CATCHER_INTERFERENCE, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // unknown code: a plate appearance only
    };
    for (const AT_BAT_CASE& c : cases) {
        // The codes are uint8_t, which a stream would print as characters, hence the casts to int.
        SCOPED_TRACE(::testing::Message() << "result " << int(c.result) << " sac " << int(c.sac));
        SHORT_BATTING_STATS at_bat;
        at_bat.result = c.result;
        at_bat.sac = c.sac;
        // Steals, runs batted in and runs are the same in each case, to show that they are added
        // whatever the result code is, even an unknown one.
        at_bat.sb = 1;
        at_bat.rbi = 2;
        at_bat.r = 1;
        BATTING_STATS total;
        // Set beforehand because add_at_bat must leave the year alone, while accumulate_batting
        // below takes the year over from what it adds.
        total.year = 2001;
        total.add_at_bat(at_bat);
        EXPECT_EQ(total.year, 2001);  // the header stays
        EXPECT_EQ(total.pa, c.pa);
        EXPECT_EQ(total.ab, c.ab);
        EXPECT_EQ(total.h, c.h);
        EXPECT_EQ(total.k, c.k);
        EXPECT_EQ(total.bb, c.bb);
        EXPECT_EQ(total.sh, c.sh);
        EXPECT_EQ(total.sf, c.sf);
        EXPECT_EQ(total.hp, c.hp);
        EXPECT_EQ(total.ci, c.ci);
        EXPECT_EQ(total.d, c.d);
        EXPECT_EQ(total.t, c.t);
        EXPECT_EQ(total.hr, c.hr);
        EXPECT_EQ(total.sb, 1);
        EXPECT_EQ(total.rbi, 2);
        EXPECT_EQ(total.r, 1);
        // One steal in one attempt. The 100 shows that add_at_bat recomputes the derived values as
        // well as the counters.
        EXPECT_EQ(total.sbp, 100.0);
        EXPECT_EQ(total.tb, c.h + c.d + 2 * c.t + 3 * c.hr);
    }
}

// Merging two totals treats the fields in four ways: the header is taken from the added total,
// counters are summed, rates are computed again from the sums, and carried values each follow a
// rule of their own.
TEST(BattingDerived, TotalsMergeWithWeightedOpsPlus) {
    BATTING_STATS total;
    total.pa = 300;
    total.ab = 270;
    total.h = 81;
    total.ops_plus = 120.0;
    // ws is the exception among the carried values: the receiving total keeps its 5.0 and the 9.0
    // of the other is dropped, while vorp is summed.
    total.ws = 5.0;
    total.vorp = 10.0;
    BATTING_STATS other;
    other.year = 2004;
    other.team_id = 7;
    other.league_id = 3;
    other.split_id = STATS_SPLIT_VERSUS_LEFT;
    other.pa = 100;
    other.ab = 90;
    other.h = 19;
    other.d = 4;
    other.ops_plus = 80.0;
    other.ws = 9.0;
    other.vorp = 2.5;
    total.accumulate_batting(other);
    EXPECT_EQ(total.year, 2004);
    EXPECT_EQ(total.team_id, 7);
    EXPECT_EQ(total.league_id, 3);
    EXPECT_EQ(total.split_id, STATS_SPLIT_VERSUS_LEFT);
    EXPECT_EQ(total.pa, 400);
    EXPECT_EQ(total.h, 100);
    // Neither total had tb set, so 104 can only come from the merged hits: 100 hits plus one extra
    // base for each of the 4 doubles.
    EXPECT_EQ(total.tb, 104);
    // Weighted by plate appearances: (8000 + 36000) / 400 = 110. The weight of the old value is
    // the 300 from before the merge, so it has to be taken before pa grows to 400.
    EXPECT_DOUBLE_EQ(total.ops_plus, (100 * 80.0 + 300 * 120.0) / 400);
    EXPECT_EQ(total.ws, 5.0);
    EXPECT_DOUBLE_EQ(total.vorp, 12.5);
    // Computed from the merged counters, 81 + 19 hits in 270 + 90 at bats. Averaging the two
    // averages would give a different figure.
    EXPECT_DOUBLE_EQ(total.avg, 100.0 / 360);

    // An added total without plate appearances leaves OPS+ alone.
    BATTING_STATS nothing;
    nothing.ops_plus = 300.0;
    total.accumulate_batting(nothing);
    EXPECT_DOUBLE_EQ(total.ops_plus, (100 * 80.0 + 300 * 120.0) / 400);
}

// --- Pitching -----------------------------------------------------------------

struct PITCHING_CASE {
    const char* name;
    // Innings are split in two: ip holds whole innings and ipf the outs beyond them.
    int16_t ip;
    uint8_t ipf;
    int16_t er, ha, bb;
    uint8_t hra, hp, iw;
    int16_t k;
    double era, whip, fip, k9, h9, bb9, hr9, r9;
    // Covers the figures that may come from a published table. fip and r9 are written as exact
    // fractions in each case and are checked within 1e-9 instead.
    double tolerance;
};

// The figures per nine innings share one divisor, ip + 0.333 * ipf. Using true thirds would miss
// the second case: 27 / 8.666 and 27 / 8.6667 differ by far more than 1e-12.
TEST(PitchingDerived, RatesFromOneLine) {
    const PITCHING_CASE cases[] = {
        {"nine innings", 9, 0, 3, 9, 2, 1, 0, 0, 9, 3.0, 11.0 / 9, (6.0 + 13 - 18) / 9 + 3.2, 9.0, 9.0, 2.0,
         1.0, 11.0, 1e-12},
        // Extra outs count 0.333 of an inning: 8 innings and 2 outs are 8.666.
        {"two extra outs", 8, 2, 3, 8, 1, 0, 1, 0, 6, 27.0 / 8.666, 9.0 / 8.666, (6.0 - 12) / 8.666 + 3.2,
         54.0 / 8.666, 72.0 / 8.666, 9.0 / 8.666, 0.0, 90.0 / 8.666, 1e-12},
        // A published season: 1.74 ERA, 0.737 WHIP, 11.78 K/9, 5.31 H/9,
        // 1.33 BB/9, 0.71 HR/9 over 217 innings.
        {"published season", 217, 0, 42, 128, 32, 17, 14, 0, 284, 1.74, 0.737, -209.0 / 217 + 3.2, 11.78,
         5.31, 1.33, 0.71, 174.0 * 9 / 217, 0.005},
        // Strikeouts alone push FIP below zero: it is stored as 0.
        {"fip floored", 9, 0, 0, 0, 0, 0, 0, 0, 27, 0.0, 0.0, 0.0, 27.0, 0.0, 0.0, 0.0, 0.0, 1e-12},
        // Intentional walks come off FIP's walks.
        {"intentional walks", 3, 0, 1, 2, 4, 0, 0, 4, 0, 3.0, 2.0, 3.2, 0.0, 6.0, 12.0, 0.0, 18.0, 1e-12},
    };
    for (const PITCHING_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        BASIC_PITCHING_STATS line;
        line.ip = c.ip;
        line.ipf = c.ipf;
        line.er = c.er;
        line.ha = c.ha;
        line.bb = c.bb;
        line.hra = c.hra;
        line.hp = c.hp;
        line.iw = c.iw;
        line.k = c.k;
        PITCHING_STATS total;
        total.accumulate_basic_pitching(line);
        EXPECT_NEAR(total.era, c.era, c.tolerance);
        // Hits plus walks per inning. Hit batters do not count, so the second case has 8 + 1 = 9
        // on top, but intentional walks do: (2 + 4) / 3 = 2.0 in the last case.
        EXPECT_NEAR(total.whip, c.whip, c.tolerance);
        // 13 per home run, 3 per unintentional walk or hit batter and minus 2 per strikeout, over
        // innings, plus 3.2. The published season gives 221 + 3 * (32 + 14) - 568 = -209 on top;
        // the floored case would be -54 / 9 + 3.2 = -2.8 and is stored as 0.
        EXPECT_NEAR(total.fip, c.fip, 1e-9);
        EXPECT_NEAR(total.k9, c.k9, c.tolerance);
        EXPECT_NEAR(total.h9, c.h9, c.tolerance);
        EXPECT_NEAR(total.bb9, c.bb9, c.tolerance);
        EXPECT_NEAR(total.hr9, c.hr9, c.tolerance);
        // Everyone who reached by hit, walk or hit by pitch, per nine innings. Hit batters count
        // here though not in whip: 128 + 32 + 14 = 174 in the published season.
        EXPECT_NEAR(total.r9, c.r9, 1e-9);
    }
}

// The counters are chosen so that starts, games, decisions and save chances differ, which makes a
// figure with the wrong divisor fail.
TEST(PitchingDerived, OpponentShareAndGameFigures) {
    BASIC_PITCHING_STATS line;
    line.ip = 20;
    line.ipf = 1;
    line.ab = 100;
    line.ha = 25;
    line.da = 5;
    line.ta = 1;
    line.hra = 3;
    line.tb = 999;  // replaced by the hits against
    line.k = 20;
    line.bb = 10;
    line.hp = 2;
    line.sf = 1;
    line.w = 3;
    line.l = 1;
    line.s = 4;
    line.bs = 1;
    line.svo = 5;
    line.g = 4;
    line.gs = 2;
    line.qs = 1;
    line.cg = 1;
    line.rs = 8;
    line.pi = 300;
    line.gb = 30;
    line.fb = 20;
    PITCHING_STATS total;
    total.gfp = 0.5;
    total.ws = 3.0;
    total.accumulate_basic_pitching(line);
    // 25 hits + 5 for the double, 2 for the triple and 3 * 3 for the home runs give 41. slg below
    // is 41 / 100, so it depends on this replacement happening first.
    EXPECT_EQ(total.tb, 25 + 5 + 2 + 9);
    EXPECT_DOUBLE_EQ(total.avg, 0.25);
    EXPECT_DOUBLE_EQ(total.slg, 0.41);
    // Home runs leave both sides and strikeouts leave the divisor: (25 - 3) / (100 - 20 - 3). The
    // sacrifice fly is not added to the divisor, which would make it 78.
    EXPECT_DOUBLE_EQ(total.babip, 22.0 / 77);
    // Here the sacrifice fly does count in the divisor: (25 + 10 + 2) / (100 + 10 + 2 + 1).
    EXPECT_DOUBLE_EQ(total.obp, 37.0 / 113);
    EXPECT_DOUBLE_EQ(total.ops, 37.0 / 113 + 0.41);
    EXPECT_DOUBLE_EQ(total.winp, 0.75);
    EXPECT_DOUBLE_EQ(total.svp, 0.8);
    EXPECT_DOUBLE_EQ(total.bsvp, 0.2);
    // Quality starts, complete games and run support are divided by the 2 starts, while pitches
    // are divided by the 4 games: 300 / 4 = 75.
    EXPECT_DOUBLE_EQ(total.qsp, 0.5);
    EXPECT_DOUBLE_EQ(total.cgp, 0.5);
    EXPECT_DOUBLE_EQ(total.rsg, 4.0);
    EXPECT_DOUBLE_EQ(total.pig, 75.0);
    // The ground balls' share of ground and fly balls together, 30 / 50, not the ratio 30 / 20.
    EXPECT_DOUBLE_EQ(total.gbfbp, 0.6);
    EXPECT_DOUBLE_EQ(total.kbb, 2.0);
    EXPECT_EQ(total.gfp, 0.5);  // carried values are never computed
    EXPECT_EQ(total.ws, 3.0);

    // Without innings and at bats the rates keep their values.
    PITCHING_STATS empty;
    empty.era = 4.5;
    empty.avg = 0.3;
    empty.compute_derived_values();
    EXPECT_EQ(empty.era, 4.5);
    EXPECT_EQ(empty.avg, 0.3);
    // The 3.2 in the formula is not stored for a pitcher without innings; fip stays at its initial
    // 0.
    EXPECT_EQ(empty.fip, 0.0);
}

TEST(PitchingDerived, OutsCarryIntoInnings) {
    // A total, a line added to it and the innings expected afterwards. The expected ipf is below 3
    // in each case.
    struct CARRY_CASE {
        int32_t total_ip, total_ipf;
        int16_t line_ip;
        uint8_t line_ipf;
        int32_t ip, ipf;
    };
    // 10.2 and 2 more outs make 4 outs, so one inning is carried and 1 out remains: 11.1. The last
    // case starts from 7 outs in one line and must carry twice, to 2.1; carrying at most one
    // inning would fail there.
    const CARRY_CASE cases[] = {
        {10, 2, 0, 2, 11, 1}, {0, 0, 0, 2, 0, 2}, {0, 1, 0, 2, 1, 0}, {5, 0, 3, 1, 8, 1}, {0, 0, 0, 7, 2, 1},
    };
    for (const CARRY_CASE& c : cases) {
        PITCHING_STATS total;
        total.ip = c.total_ip;
        total.ipf = c.total_ipf;
        BASIC_PITCHING_STATS line;
        line.ip = c.line_ip;
        line.ipf = c.line_ipf;
        total.accumulate_basic_pitching(line);
        EXPECT_EQ(total.ip, c.ip) << c.total_ip << "." << c.total_ipf << " + " << c.line_ip << "."
                                  << int(c.line_ipf);
        EXPECT_EQ(total.ipf, c.ipf);
    }

    // Two lines of 2 outs each on a total with none: one inning and one out,
    // the same through lines summed first and through totals.
    BASIC_PITCHING_STATS two_outs;
    two_outs.ipf = 2;
    PITCHING_STATS by_lines;
    // The calls can be chained because each returns the total itself. With a returned copy the
    // second line would be lost and the result would stay at 0.2.
    by_lines.accumulate_basic_pitching(two_outs).accumulate_basic_pitching(two_outs);
    BASIC_PITCHING_STATS summed = two_outs;
    // Lines carry their outs as well, so summing lines before adding them to a total gives the
    // same innings.
    summed.add(two_outs);
    PITCHING_STATS part;
    part.accumulate_basic_pitching(two_outs);
    PITCHING_STATS by_totals;
    by_totals.accumulate_pitching(part).accumulate_pitching(part);
    EXPECT_EQ(by_lines.ip, 1);
    EXPECT_EQ(by_lines.ipf, 1);
    EXPECT_EQ(summed.ip, 1);
    EXPECT_EQ(summed.ipf, 1);
    EXPECT_EQ(by_totals.ip, 1);
    EXPECT_EQ(by_totals.ipf, 1);
}

// ERA+ is merged by innings pitched, each side weighted with its innings from before the merge.
TEST(PitchingDerived, TotalsMergeWithInningsWeightedEraPlus) {
    PITCHING_STATS total;
    total.ip = 10;
    total.ipf = 0;
    total.era_plus = 150.0;
    total.vorp = 1.0;
    PITCHING_STATS other;
    other.year = 1999;
    other.league_id = 2;
    other.ip = 4;
    other.ipf = 2;  // 4 2/3 innings in true thirds
    other.era_plus = 90.0;
    other.vorp = 0.5;
    total.accumulate_pitching(other);
    EXPECT_EQ(total.year, 1999);
    EXPECT_EQ(total.league_id, 2);
    EXPECT_EQ(total.ip, 14);
    EXPECT_EQ(total.ipf, 2);
    const double other_innings = 4.0 + 2.0 / 3.0;
    // The weights use true thirds, not the 0.333 of the rates: (4.667 * 90 + 10 * 150) / 14.667 is
    // about 130.9.
    EXPECT_DOUBLE_EQ(total.era_plus, (other_innings * 90.0 + 10.0 * 150.0) / (other_innings + 10.0));
    EXPECT_DOUBLE_EQ(total.vorp, 1.5);
}

// --- Fielding -----------------------------------------------------------------

TEST(FieldingDerived, LinesSumWithZoneRatingAgainstAnEmptyLeague) {
    // The zone rating reads the installed league source. Removing it makes the league figures
    // empty and the expected values below independent of other tests.
    install_stats_league_source(nullptr);
    BASIC_FIELDING_STATS first;
    first.year = 2005;
    first.team_id = 4;
    // The position decides the formula: stolen bases, runners thrown out and passed balls enter
    // the zone rating of a catcher only.
    first.position = POSITION_CATCHER;
    first.tc = 100;
    first.e = 3;
    first.po = 60;
    first.a = 37;
    first.ip = 100;
    first.ipf = 2;
    first.er = 40;
    first.sba = 20;
    first.rto = 5;
    first.pb = 4;
    first.plays = 50;
    first.plays_base = 60;
    first.roe = 2;
    FIELDING_STATS total;
    total.add_basic_fielding_stats(first);
    EXPECT_EQ(total.year, 2005);
    EXPECT_EQ(total.team_id, 4);
    EXPECT_EQ(total.position, POSITION_CATCHER);
    EXPECT_DOUBLE_EQ(total.pct, 0.97);
    // Putouts and assists, 60 + 37, per nine innings; the 3 errors do not count.
    EXPECT_DOUBLE_EQ(total.range, 97 * 9.0 / (100 + 2.0 / 3));  // true thirds
    EXPECT_DOUBLE_EQ(total.cera, 360.0 / 100.666);              // 0.333 per out
    EXPECT_DOUBLE_EQ(total.rtop, 0.25);
    // An empty league counts 250 plays on 250 balls: the league rate is 1.
    EXPECT_DOUBLE_EQ(total.eff, 48.0 / 60);
    // 0.6 * (50 - 60 - 2) = -7.2 for the plays. The catcher adds 0.6 * (5 - 0.3 * 20) = -0.6 for
    // his throwing and loses 0.25 for each of 4 passed balls, which makes -8.8.
    EXPECT_DOUBLE_EQ(total.zr, 0.6 * (50 - 60 - 2) + 0.6 * (5 - 6) - 0.25 * 4);

    BASIC_FIELDING_STATS second;
    second.year = 2006;
    second.position = POSITION_CATCHER;
    second.ip = 5;
    second.ipf = 2;
    second.plays = 30;
    second.plays_base = 40;
    total.add_basic_fielding_stats(second);
    EXPECT_EQ(total.year, 2006);
    EXPECT_EQ(total.ip, 106);
    EXPECT_EQ(total.ipf, 1);
    EXPECT_EQ(total.plays_base, 100);
    // The second line has no errors, steals or passed balls, so it only adds 0.6 * -10: the total
    // falls from -8.8 to -14.8.
    EXPECT_DOUBLE_EQ(total.zr, -8.8 + 0.6 * (30 - 40));
    // The two efficiencies weighted by plays_base, (30 + 48) / 100 = 0.78, which equals (80 - 2) /
    // 100 from the summed counters.
    EXPECT_DOUBLE_EQ(total.eff, (40 * 0.75 + 60 * 0.8) / 100);

    // A total added to a total: its zone rating is computed again from its
    // counters, not taken over.
    FIELDING_STATS career;
    FIELDING_STATS season = total;
    // An impossible value, so that copying or adding it would show up in the career total.
    season.zr = 1000.0;
    career.add_fielding_stats(season);
    // Equality also needs the catcher's position to reach the career total; otherwise the throwing
    // and passed ball terms, -1.6 together, would be missing.
    EXPECT_DOUBLE_EQ(career.zr, total.zr);
    EXPECT_EQ(career.ip, 106);
    EXPECT_DOUBLE_EQ(career.pct, total.pct);
}

TEST(FieldingDerived, NoChancesNoInningsKeepValues) {
    FIELDING_STATS total;
    total.pct = 0.9;
    total.range = 4.0;
    BASIC_FIELDING_STATS line;
    line.position = POSITION_DESIGNATED_HITTER;
    total.add_basic_fielding_stats(line);
    EXPECT_EQ(total.pct, 0.9);
    EXPECT_EQ(total.range, 4.0);
    EXPECT_EQ(total.eff, 0.0);
    EXPECT_EQ(total.zr, 0.0);
}

// A line rated once and added to several totals leaves each total exactly as adding the line itself would,
// with the figures computed once after the last line: totals empty, with counters and figures of their own,
// or with figures and no counters (kept while no divisor turns positive).
TEST(FieldingDerived, ARatedLineAddsAsTheLineItself) {
    BASIC_FIELDING_STATS catcher;
    catcher.year = 2005, catcher.team_id = 4, catcher.position = POSITION_CATCHER;
    catcher.g = 1, catcher.tc = 11, catcher.po = 9, catcher.a = 1, catcher.e = 1, catcher.pb = 1;
    catcher.sba = 3, catcher.rto = 1, catcher.er = 4, catcher.ip = 8, catcher.ipf = 2;
    catcher.plays = 2, catcher.plays_base = 3, catcher.roe = 1;
    BASIC_FIELDING_STATS shortstop;
    shortstop.year = 2005, shortstop.team_id = 4, shortstop.position = POSITION_SHORTSTOP;
    shortstop.g = 1, shortstop.tc = 7, shortstop.po = 2, shortstop.a = 5, shortstop.dp = 1;
    // 2 innings and 2 outs, next to 8 and 2 for the catcher: adding both, or this line twice, has
    // to carry outs into innings.
    shortstop.ip = 2, shortstop.ipf = 2, shortstop.plays = 6, shortstop.plays_base = 5;
    BASIC_FIELDING_STATS hitter;  // no chances, no innings
    // The later year and other team make the order of lines visible in the header, as the totals
    // take it from the last line added.
    hitter.year = 2006, hitter.team_id = 5, hitter.position = POSITION_DESIGNATED_HITTER;
    hitter.g = 1;

    FIELDING_STATS empty;
    FIELDING_STATS played;
    played.add_basic_fielding_stats(shortstop);
    played.add_basic_fielding_stats(catcher);
    FIELDING_STATS figures_only;
    figures_only.pct = 0.9, figures_only.range = 4.0, figures_only.rtop = 0.5, figures_only.cera = 3.0;
    figures_only.zr = 1.5, figures_only.eff = 0.8;

    struct CASE {
        const char* name;
        // Points at the local lines above, which outlive the cases; nothing is owned here.
        std::vector<const BASIC_FIELDING_STATS*> lines;
    };
    const CASE cases[] = {
        {"fielders and a hitter", {&catcher, &hitter, &shortstop}},
        {"a hitter alone", {&hitter}},
        {"the same line twice", {&shortstop, &shortstop}},
    };
    for (const CASE& c : cases) {
        // Each case runs from all three starting totals, so nine combinations are compared. The
        // copies made below keep the starts unchanged for the next case.
        for (const FIELDING_STATS* start : {&empty, &played, &figures_only}) {
            FIELDING_STATS expected = *start;
            for (const BASIC_FIELDING_STATS* line : c.lines) expected.add_basic_fielding_stats(*line);
            FIELDING_STATS first = *start;
            FIELDING_STATS second = *start;
            for (const BASIC_FIELDING_STATS* line : c.lines) {
                // Rated once and then added to both totals, which is the sharing under test.
                const FIELDING_STATS rated = FIELDING_STATS::rated_line(*line);
                first.add_rated_line_counters(rated);
                second.add_rated_line_counters(rated);
            }
            // Adding the counters is kept apart from the figures, so this call has to follow the
            // last line.
            first.compute_derived_values();
            second.compute_derived_values();
            // Plain equality without a tolerance: computing the figures once at the end must match
            // computing them after each line.
            EXPECT_EQ(test_support::written(first), test_support::written(expected)) << c.name;
            EXPECT_EQ(test_support::written(second), test_support::written(expected)) << c.name;
        }
    }
}

}  // namespace
