// Tests of summing statistics into totals through the player's operations, the expected-line additions, and the line and name orders.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/player_stats_accumulation.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"

namespace {

// Builds a pitching line from whole innings and leftover outs alone. The cases rely on the
// remaining counters defaulting to zero, and set the one they need afterwards.
BASIC_PITCHING_STATS innings_line(int16_t ip, uint8_t outs) {
    BASIC_PITCHING_STATS line;
    line.ip = ip;
    line.ipf = outs;
    return line;
}

// One accumulation and what it must give.
struct ACCUMULATION_CASE {
    const char* name;
    // Each check builds its own totals, so no state passes from one case to the next and their
    // order does not matter.
    std::function<void()> check;
};

TEST(PlayerStatsAccumulation, SummingRules) {
    const ACCUMULATION_CASE cases[] = {
        {"two pitching lines of 2 outs carry one inning",
         [] {
             PITCHING_STATS total;
             PLAYER::accumulate_basic_pitching(innings_line(0, 2), total);
             PLAYER::accumulate_basic_pitching(innings_line(0, 2), total);
             // The outs are pooled before they are carried: 2 + 2 = 4 outs make one inning with
             // one out left over.
             EXPECT_EQ(total.ip, 1);
             EXPECT_EQ(total.ipf, 1);
         }},
        {"rates count an out as 0.333 of an inning",
         [] {
             PITCHING_STATS total;
             BASIC_PITCHING_STATS line = innings_line(3, 0);
             line.er = 1;
             PLAYER::accumulate_basic_pitching(line, total);
             EXPECT_DOUBLE_EQ(total.era, 3.0);
             // A fresh total keeps the first line out of this result. The reused line still has
             // its one earned run, now over 3 innings and 2 outs, so the divisor is 3.666 and not
             // 3 2/3.
             PITCHING_STATS outs;
             line.ipf = 2;
             PLAYER::accumulate_basic_pitching(line, outs);
             EXPECT_DOUBLE_EQ(outs.era, 9.0 / 3.666);
         }},
        {"FIP below zero is stored as 0",
         [] {
             PITCHING_STATS total;
             BASIC_PITCHING_STATS line = innings_line(9, 0);
             // Twenty strikeouts in nine innings with no walks or home runs take 2 * 20 / 9 = 4.44
             // off the FIP, which pushes it below zero, so the stored 0 shows the clamp.
             line.k = 20;
             PLAYER::accumulate_basic_pitching(line, total);
             EXPECT_EQ(total.fip, 0.0);
         }},
        {"ERA+ is weighted by innings in true thirds",
         [] {
             PITCHING_STATS total;
             total.ip = 1;
             total.era_plus = 100.0;
             PITCHING_STATS other;
             other.ip = 2;
             other.ipf = 1;  // 2 1/3 innings
             other.era_plus = 200.0;
             PLAYER::accumulate_pitching(total, other);
             // The weights are the innings each side had before the sum, 7/3 and 1, giving 170. If
             // the total's innings were added first, its old rating would be weighted too heavily.
             // The comparison is tight enough that 0.333 in place of a true third would fail.
             EXPECT_DOUBLE_EQ(total.era_plus, (7.0 / 3.0 * 200.0 + 100.0) / (7.0 / 3.0 + 1.0));
             EXPECT_EQ(total.ip, 3);
             EXPECT_EQ(total.ipf, 1);
         }},
        {"a batting total without at bats keeps its averages but gets its on-base share",
         [] {
             BATTING_STATS total;
             // These presets could not come from the line, so finding them unchanged proves that
             // they were skipped and not recomputed to zero.
             total.avg = 0.5;
             total.slg = 0.75;
             total.rc = 2.0;
             total.rc27 = 3.0;
             total.woba = 0.4;
             BASIC_BATTING_STATS line;
             line.bb = 2;
             line.pa = 2;
             PLAYER::accumulate_basic_batting(total, line);
             EXPECT_EQ(total.avg, 0.5);
             EXPECT_EQ(total.slg, 0.75);
             EXPECT_EQ(total.rc, 2.0);
             EXPECT_EQ(total.rc27, 3.0);
             EXPECT_EQ(total.woba, 0.4);
             // On-base share has its own divisor, which counts walks: 2 walks in 0 at bats plus 2
             // walks give 1.0.
             EXPECT_DOUBLE_EQ(total.obp, 1.0);
         }},
        {"a line's header is copied, counters widen and vorp adds up",
         [] {
             BATTING_STATS total;
             total.vorp = 1.5;
             BASIC_BATTING_STATS line;
             line.year = 2011;
             line.team_id = 7;
             line.league_id = 3;
             line.level_id = 2;
             line.split_id = 21;
             // Two such lines sum to 60000, beyond the 32767 a signed 16-bit counter can hold, so
             // the total has to use a wider type.
             line.ab = 30000;
             line.h = 9000;
             line.d = 250;
             line.hr = 200;
             line.vorp = 2.25;
             PLAYER::accumulate_basic_batting(total, line);
             PLAYER::accumulate_basic_batting(total, line);
             EXPECT_EQ(total.year, 2011);
             EXPECT_EQ(total.team_id, 7);
             EXPECT_EQ(total.split_id, 21);
             EXPECT_EQ(total.ab, 60000);
             EXPECT_EQ(total.d, 500);
             EXPECT_EQ(total.ebh, 900);
             // Every hit counts one base, a double one more and a home run three more: 18000 + 500
             // + 1200 = 19700.
             EXPECT_EQ(total.tb, 18000 + 500 + 3 * 400);
             EXPECT_DOUBLE_EQ(total.vorp, 6.0);
         }},
        {"OPS+ is weighted by plate appearances; ws stays",
         [] {
             BATTING_STATS total;
             total.pa = 100;
             total.ops_plus = 90.0;
             total.ws = 4.0;
             BATTING_STATS other;
             other.pa = 300;
             other.ops_plus = 130.0;
             other.ws = 9.0;
             PLAYER::accumulate_batting(total, other);
             // Weighted by plate appearances this is 120, where a plain mean would give 110. The
             // old count of 100 must be used as the weight before it grows to 400.
             EXPECT_DOUBLE_EQ(total.ops_plus, (300.0 * 130.0 + 100.0 * 90.0) / 400.0);
             EXPECT_EQ(total.pa, 400);
             EXPECT_EQ(total.ws, 4.0);
         }},
        {"a sacrifice fly adds a plate appearance but no at bat",
         [] {
             BATTING_STATS total;
             SHORT_BATTING_STATS at_bat;
             at_bat.result = 5;
             at_bat.sac = 1;
             at_bat.rbi = 1;
             total.add_at_bat(at_bat);
             EXPECT_EQ(total.pa, 1);
             EXPECT_EQ(total.ab, 0);
             EXPECT_EQ(total.sf, 1);
             EXPECT_EQ(total.rbi, 1);
         }},
        {"fielding range uses true thirds, catcher's ERA 0.333",
         [] {
             FIELDING_STATS total;
             BASIC_FIELDING_STATS line;
             line.position = 2;
             line.ip = 8;
             line.ipf = 2;
             line.po = 9;
             line.a = 1;
             line.er = 3;
             line.tc = 11;
             line.e = 1;
             total.add_basic_fielding_stats(line);
             // Range and catcher's ERA come from the same 8 innings and 2 outs but use different
             // divisors, 8 2/3 here and 8.666 in the next check, so the two conversions cannot be
             // merged.
             EXPECT_DOUBLE_EQ(total.range, 10.0 * 9.0 / (8.0 + 2.0 / 3.0));
             EXPECT_DOUBLE_EQ(total.cera, 27.0 / 8.666);
             EXPECT_DOUBLE_EQ(total.pct, 10.0 / 11.0);
         }},
    };
    for (const ACCUMULATION_CASE& c : cases) {
        // Adds the case name to any failure reported inside the lambda, whose own line would not
        // tell which case was running.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST(PlayerStatsAccumulation, ExpectedBattingLineAddsRoundedCountsAndKeepsTheStolenBaseShare) {
    BATTING_STATS total;
    total.sb = 3;
    total.cs = 1;
    total.sbp = 12.5;  // deliberately not 75: the addition must leave it
    batting_line line;
    line.plate_appearances = 605.5;
    line.at_bats = 550.0;
    line.hits = 146.2;
    line.doubles = 25.5;
    line.triples = 3.57;
    line.home_runs = 16.0;
    line.walks = 50.0;
    line.strikeouts = 99.5;
    line.hit_by_pitch = 4.49;
    add_expected_line(line, total);
    // Halves round up, 605.5 to 606, while 4.49 hit batsmen become 4.
    EXPECT_EQ(total.pa, 606);
    EXPECT_EQ(total.h, 146);
    EXPECT_EQ(total.d, 26);
    EXPECT_EQ(total.t, 4);
    EXPECT_EQ(total.k, 100);
    EXPECT_EQ(total.hp, 4);
    // Singles are derived from the rounded counts, 146 - 26 - 4 - 16 = 100, so the hit types still
    // add up to the hits. The averages below likewise divide rounded counts, 146 and not 146.2.
    EXPECT_EQ(total.s, 146 - 26 - 4 - 16);
    EXPECT_EQ(total.tb, 146 + 26 + 8 + 48);
    EXPECT_DOUBLE_EQ(total.avg, 146.0 / 550.0);
    EXPECT_DOUBLE_EQ(total.obp, (146.0 + 50 + 4) / (550.0 + 50 + 4));
    EXPECT_EQ(total.sbp, 12.5);
}

TEST(PlayerStatsAccumulation, ExpectedPitchingLineAddsInningsOutsAndTruncatedEarnedRuns) {
    PITCHING_STATS total;
    total.ip = 10;
    total.ipf = 2;
    total.gs = 2;
    total.qs = 2;
    total.qsp = 0.25;  // not qs / gs: the addition must leave it
    pitching_line line;
    line.innings = 6.5;  // 6 innings and round(1.5) = 2 outs
    line.era = 4.468;
    line.at_bats = 24.4;
    line.hits = 6.5;
    line.strikeouts = 5.49;
    line.batters_faced = 27.0;
    line.walks = 2.5;
    line.home_runs = 0.7;
    line.balks = 0.2;
    line.wild_pitches = 0.5;
    line.hit_batsmen = 0.49;
    add_expected_line(line, total);
    // 10 innings and 2 outs plus 6 innings and 2 outs make 16 innings and 4 outs, which carry to
    // 17 and 1.
    EXPECT_EQ(total.ip, 17);
    EXPECT_EQ(total.ipf, 1);
    EXPECT_EQ(total.er, 3);  // trunc(4.468 * 6.5 / 9) = trunc(3.23)
    EXPECT_EQ(total.ab, 24);
    // 6.5 becomes 7 and 2.5 walks become 3, so halves go up and not to the nearest even number.
    EXPECT_EQ(total.ha, 7);
    EXPECT_EQ(total.k, 5);
    EXPECT_EQ(total.bb, 3);
    EXPECT_EQ(total.hra, 1);
    EXPECT_EQ(total.bk, 0);
    EXPECT_EQ(total.wp, 1);
    EXPECT_EQ(total.hp, 0);
    EXPECT_DOUBLE_EQ(total.era, 3 * 9.0 / (17 + 0.333));
    EXPECT_EQ(total.qsp, 0.25);
}

TEST(PlayerStatsAccumulation, LineOrdersAndReversedNames) {
    BASIC_BATTING_STATS a;
    BASIC_BATTING_STATS b;
    struct CASE {
        int16_t year_a, year_b;
        uint8_t level_a, level_b;
        int32_t league_a, league_b;
        int32_t ascending;
        int32_t sign;
    };
    // Year decides first, then level, then league. The flag is shown reversing the years; level
    // and league put the higher id first even when it is 1.
    const CASE cases[] = {
        {2010, 2011, 1, 1, 1, 1, 1, -1},  // earlier year first
        {2010, 2011, 1, 1, 1, 1, 0, 1},   // descending years
        {2011, 2011, 2, 1, 1, 1, 1, -1},  // higher level id first
        {2011, 2011, 1, 1, 5, 3, 1, -1},  // higher league id first
        {2011, 2011, 1, 1, 3, 3, 1, 0},
    };
    for (const CASE& c : cases) {
        a.year = c.year_a;
        b.year = c.year_b;
        a.level_id = c.level_a;
        b.level_id = c.level_b;
        a.league_id = c.league_a;
        b.league_id = c.league_b;
        const int32_t result = compare_stat_lines_by_year(&a, &b, c.ascending);
        // Reduces the result to -1, 0 or 1, because a comparison's sign matters and its size does
        // not.
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << c.year_a << " " << int(c.level_a) << " " << c.league_a;
    }

    BASIC_FIELDING_STATS first;
    BASIC_FIELDING_STATS second;
    first.year = second.year = 2011;
    first.position = 6;
    second.position = 4;
    // Within a year the lower position comes first, so position 6 sorts after 4.
    EXPECT_GT(compare_fielding_stat_lines_by_year(&first, &second, 1), 0);
    second.position = 6;
    second.level_id = 2;
    first.level_id = 1;
    // With positions equal the lower level id comes first, the opposite of the batting order
    // above.
    EXPECT_LT(compare_fielding_stat_lines_by_year(&first, &second, 1), 0);

    EXPECT_GT(compare_names_descending(true, "Adams", "Baker"), 0);
    // Needs a comparison that ignores case: by character code "B" precedes "a", and the reversed
    // result would then be positive.
    EXPECT_LT(compare_names_descending(true, "Baker", "adams"), 0);
    EXPECT_EQ(compare_names_descending(true, "Lee", "lee"), 0);
}

}  // namespace
