// Tests of the statistics records' stored forms: order and widths, round trips, truncation, restored values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "memory_device.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "stored_bytes.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::numbered_form;
using test_support::written;

// Checks the record's stored form against the numbered form, the round trips
// read -> write and write -> read -> write, and that every truncated copy
// fails to read.
template <class RECORD>
void check_stored_form(RECORD& numbered, const std::vector<int>& widths, size_t size) {
    // The records passed in hold 1, 2, 3 and so on in stored order, with 0.5 added in the
    // eight-byte fields. Two swapped fields of equal width therefore change the bytes, which a
    // comparison of sizes alone would miss. The size is given separately as a check on the list of
    // widths.
    const std::string expected = numbered_form(widths);
    ASSERT_EQ(expected.size(), size);
    EXPECT_EQ(test_support::hex(written(numbered)),
              test_support::hex(std::vector<uint8_t>(expected.begin(), expected.end())));

    RECORD read_back;
    MEMORY_DEVICE device(expected);
    ASSERT_TRUE(read_back.get_from_data_device(device));
    // The read must consume exactly the record's own bytes; one too many or too few would make the
    // next record of a stream start at the wrong place.
    EXPECT_EQ(device.position, static_cast<int32_t>(size));
    EXPECT_EQ(written(read_back), expected);

    // A second generation, read from what the first one wrote: values that reading fills in must
    // not alter the bytes of a later write.
    RECORD again;
    MEMORY_DEVICE second(written(read_back));
    ASSERT_TRUE(again.get_from_data_device(second));
    EXPECT_EQ(written(again), expected);

    // The cuts run from an empty device to one byte short, so they fall inside fields as well as
    // between them. EXPECT is used here so that one bad cut does not hide the others.
    for (size_t cut = 0; cut < size; ++cut) {
        RECORD partial;
        MEMORY_DEVICE short_device(expected.substr(0, cut));
        EXPECT_FALSE(partial.get_from_data_device(short_device)) << "cut at " << cut;
        EXPECT_TRUE(short_device.failed());
    }
}

TEST(StatisticsStored, LinesKeepTheirOrderAndWidths) {
    {
        // The checks sit in a shared template, so a failure there would not tell which record it
        // concerns; the trace adds the name until the block ends.
        SCOPED_TRACE("SHORT_BATTING_STATS");
        SHORT_BATTING_STATS at_bat;
        at_bat.game_id = 1;
        at_bat.opponent_player_id = 2;
        at_bat.team_id = 3;
        // The array lists the one-byte fields in stored order. They follow the three wider ones
        // and so get the values 4 to 19, matching the nineteen widths below: 4 + 4 + 2 + 16 x 1 =
        // 26 bytes.
        uint8_t* bytes[] = {&at_bat.sac,    &at_bat.spot,  &at_bat.balls,  &at_bat.strikes,
                            &at_bat.result, &at_bat.base1, &at_bat.base2,  &at_bat.base3,
                            &at_bat.close,  &at_bat.pinch, &at_bat.inning, &at_bat.outs,
                            &at_bat.sb,     &at_bat.cs,    &at_bat.rbi,    &at_bat.r};
        for (int i = 0; i < 16; ++i) *bytes[i] = static_cast<uint8_t>(4 + i);
        at_bat.batter_id = 77;  // not stored
        check_stored_form(at_bat, {4, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 26);
    }
    {
        SCOPED_TRACE("INDIVIDUAL_BATTING_STATS");
        INDIVIDUAL_BATTING_STATS versus;
        versus.opponent_id = 1;
        versus.ab = 2;
        versus.h = 3;
        versus.hr = 4;
        check_stored_form(versus, {4, 1, 1, 1}, 7);
    }
    {
        SCOPED_TRACE("BASIC_BATTING_STATS");
        BASIC_BATTING_STATS line;  // each field holds its stored position
        line.year = 1;
        line.team_id = 2;
        line.game_id = 3;
        line.league_id = 4;
        line.level_id = 5;
        line.split_id = 6;
        line.position = 7;
        line.ab = 8;
        line.h = 9;
        line.k = 10;
        line.pa = 11;
        line.pitches_seen = 12;
        // From here the assignments leave the stored order, so go by the values: r is the 18th
        // field, behind g, gs, d, t and hr, which are assigned further down.
        line.r = 18;
        line.rbi = 19;
        line.bb = 22;
        line.sb = 20;
        line.g = 13;
        line.gs = 14;
        line.d = 15;
        line.t = 16;
        line.hr = 17;
        line.cs = 21;
        line.ibb = 23;
        line.gdp = 24;
        line.sh = 25;
        line.sf = 26;
        line.hp = 27;
        line.ci = 28;
        // The half shows that the value is kept as a floating-point number; a detour through an
        // integer would lose it.
        line.vorp = 29.5;
        // The n-th width belongs to the field holding n: hr is 17 and takes one byte, r is 18 and
        // takes two. A new or moved field needs its value, its width and the total of 57 changed
        // together.
        check_stored_form(
            line, {2, 4, 4, 4, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 8},
            57);
    }
    {
        SCOPED_TRACE("BASIC_PITCHING_STATS");
        BASIC_PITCHING_STATS line;
        line.year = 1;
        line.team_id = 2;
        line.game_id = 3;
        line.league_id = 4;
        line.level_id = 5;
        line.split_id = 6;
        // Two-byte counters in stored order, numbered 7 to 19 after the six leading fields.
        int16_t* words[] = {&line.ip, &line.ab, &line.tb, &line.ha, &line.k,  &line.bf, &line.rs,
                            &line.bb, &line.r,  &line.er, &line.gb, &line.fb, &line.pi};
        for (int i = 0; i < 13; ++i) *words[i] = static_cast<int16_t>(7 + i);
        // One-byte counters in stored order, numbered 20 to 47. ipf stands here, well apart from
        // ip, because the stored form groups the counters by width.
        uint8_t* bytes[] = {&line.ipf, &line.g,  &line.gs, &line.w,   &line.l,   &line.s,  &line.sa,
                            &line.da,  &line.sh, &line.sf, &line.ta,  &line.hra, &line.bk, &line.ci,
                            &line.iw,  &line.wp, &line.hp, &line.gf,  &line.dp,  &line.qs, &line.svo,
                            &line.bs,  &line.ra, &line.cg, &line.sho, &line.sb,  &line.cs, &line.hld};
        for (int i = 0; i < 28; ++i) *bytes[i] = static_cast<uint8_t>(20 + i);
        line.vorp = 48.5;
        // The leading fields take 16 bytes, the counters 13 x 2 and 28 x 1, and vorp 8, which
        // makes 78.
        std::vector<int> widths = {2, 4, 4, 4, 1, 1};
        widths.insert(widths.end(), 13, 2);
        widths.insert(widths.end(), 28, 1);
        widths.push_back(8);
        check_stored_form(line, widths, 78);
    }
    {
        SCOPED_TRACE("BASIC_FIELDING_STATS");
        BASIC_FIELDING_STATS line;  // each field holds its stored position
        line.year = 1;
        line.position = 2;
        line.team_id = 3;
        line.league_id = 4;
        line.level_id = 5;
        line.split_id = 6;
        line.g = 7;
        line.gs = 8;
        line.tc = 9;
        line.a = 10;
        line.po = 11;
        line.e = 12;
        line.dp = 13;
        line.pb = 14;
        line.sba = 15;
        line.rto = 16;
        line.tp = 17;
        line.ip = 18;
        line.ipf = 19;
        line.er = 20;
        line.plays = 21;
        line.plays_base = 22;
        line.roe = 23;
        // Fielding lines have the position as second field and no game id, so the leading part is
        // 14 bytes instead of 16; with 17 two-byte counters that makes 48.
        std::vector<int> widths = {2, 2, 4, 4, 1, 1};
        widths.insert(widths.end(), 17, 2);
        check_stored_form(line, widths, 48);
    }
}

TEST(StatisticsStored, TotalsKeepTheirOrderAndWidths) {
    {
        SCOPED_TRACE("BATTING_STATS");
        BATTING_STATS total;  // each stored field holds its stored position
        total.year = 1;
        total.team_id = 2;
        total.game_id = 3;
        total.league_id = 4;
        total.level_id = 5;
        total.split_id = 6;
        // pa must not be 0 here. Reading replaces a 0 by a computed value, and the record written
        // back would then differ from the expected bytes. Its place is one lower than in
        // BASIC_BATTING_STATS, since a batting total stores no fielding position before the
        // counters.
        total.pa = 10;
        total.ab = 7;
        total.h = 8;
        total.k = 9;
        total.d = 14;
        total.t = 15;
        total.hr = 16;
        total.sb = 19;
        total.cs = 20;
        total.rbi = 18;
        total.r = 17;
        total.bb = 21;
        total.ibb = 22;
        total.hp = 26;
        total.sh = 24;
        total.sf = 25;
        total.ci = 27;
        total.gdp = 23;
        total.g = 12;
        total.gs = 13;
        total.pitches_seen = 11;
        total.avg = 28.5;
        total.obp = 29.5;
        total.slg = 30.5;
        total.rc = 31.5;
        total.rc27 = 32.5;
        total.iso = 33.5;
        total.woba = 34.5;
        total.ops = 35.5;
        total.sbp = 36.5;
        total.ws = 37.5;
        total.vorp = 38.5;
        total.tb = 555;  // not stored
        // Values that match no stored position. Reading does not need them in the bytes, as it
        // derives singles, extra-base hits and total bases from the stored hits.
        total.s = 556;
        total.ebh = 557;
        total.ops_plus = 558.0;
        // 16 bytes of leading fields, 21 four-byte counters and 11 eight-byte rates: 16 + 84 + 88
        // = 188.
        std::vector<int> widths = {2, 4, 4, 4, 1, 1};
        widths.insert(widths.end(), 21, 4);
        widths.insert(widths.end(), 11, 8);
        check_stored_form(total, widths, 188);
    }
    {
        SCOPED_TRACE("PITCHING_STATS");
        PITCHING_STATS total;
        total.year = 1;
        total.team_id = 2;
        total.game_id = 3;
        total.league_id = 4;
        total.level_id = 5;
        total.split_id = 6;
        // The same order as the counters of BASIC_PITCHING_STATS, but each is four bytes wide
        // here. They are numbered 7 to 47.
        int32_t* counters[] = {&total.ip,  &total.ab,  &total.tb, &total.ha,  &total.k,  &total.bf,
                               &total.rs,  &total.bb,  &total.r,  &total.er,  &total.gb, &total.fb,
                               &total.pi,  &total.ipf, &total.g,  &total.gs,  &total.w,  &total.l,
                               &total.s,   &total.sa,  &total.da, &total.sh,  &total.sf, &total.ta,
                               &total.hra, &total.bk,  &total.ci, &total.iw,  &total.wp, &total.hp,
                               &total.gf,  &total.dp,  &total.qs, &total.svo, &total.bs, &total.ra,
                               &total.cg,  &total.sho, &total.sb, &total.cs,  &total.hld};
        for (int i = 0; i < 41; ++i) *counters[i] = 7 + i;
        // The rates follow the counters as places 48 to 72, so they hold 48.5 to 72.5.
        double* rates[] = {&total.r9,   &total.avg,  &total.obp,   &total.slg,   &total.ops,
                           &total.h9,   &total.k9,   &total.hr9,   &total.bb9,   &total.cgp,
                           &total.fip,  &total.qsp,  &total.rsg,   &total.svp,   &total.bsvp,
                           &total.gfp,  &total.era,  &total.pig,   &total.kbb,   &total.ws,
                           &total.winp, &total.whip, &total.gbfbp, &total.babip, &total.vorp};
        for (int i = 0; i < 25; ++i) *rates[i] = 48 + i + 0.5;
        total.era_plus = 123.0;  // not stored
        // 16 + 41 x 4 + 25 x 8 = 380 bytes.
        std::vector<int> widths = {2, 4, 4, 4, 1, 1};
        widths.insert(widths.end(), 41, 4);
        widths.insert(widths.end(), 25, 8);
        check_stored_form(total, widths, 380);
    }
    {
        SCOPED_TRACE("FIELDING_STATS");
        FIELDING_STATS total;  // each field holds its stored position
        total.year = 1;
        total.position = 2;
        total.team_id = 3;
        total.league_id = 4;
        total.level_id = 5;
        total.split_id = 6;
        total.g = 7;
        total.gs = 8;
        total.tc = 9;
        total.a = 10;
        total.po = 11;
        total.e = 12;
        total.dp = 13;
        total.pb = 14;
        total.sba = 15;
        total.rto = 16;
        total.tp = 17;
        total.ip = 18;
        total.ipf = 19;
        total.er = 20;
        total.pct = 21.5;
        total.range = 22.5;
        total.rtop = 23.5;
        total.cera = 24.5;
        // plays, plays_base and roe do not directly follow er as they do in the basic line: four
        // rates come before the first two, and zr and eff before roe.
        total.plays = 25;
        total.plays_base = 26;
        total.zr = 27.5;
        total.eff = 28.5;
        total.roe = 29;
        std::vector<int> widths = {2, 2, 4, 4, 1, 1};
        widths.insert(widths.end(), 14, 4);
        // Because counters and rates alternate after er, the last nine widths are spelled out. The
        // sum is 14 + 14 x 4 + 6 x 8 + 3 x 4 = 130.
        widths.insert(widths.end(), {8, 8, 8, 8, 4, 4, 8, 8, 4});
        check_stored_form(total, widths, 130);
    }
}

TEST(StatisticsStored, ReadingRestoresPlateAppearancesAndTotalBases) {
    // A stored line without plate appearances gets them from its parts.
    BASIC_BATTING_STATS line;
    // pa is left at 0 and is written that way; reading makes it 3 + 1 + 1 = 5.
    line.ab = 3;
    line.bb = 1;
    line.sf = 1;
    BASIC_BATTING_STATS line_read;
    MEMORY_DEVICE line_device(written(line));
    ASSERT_TRUE(line_read.get_from_data_device(line_device));
    EXPECT_EQ(line_read.pa, 5);

    // A stored total comes back with its extra-base hits, singles and total
    // bases, ready to show without a new accumulation.
    BATTING_STATS total;
    total.ab = 500;
    total.h = 150;
    total.d = 30;
    total.t = 5;
    total.hr = 20;
    total.bb = 40;
    total.hp = 3;
    total.sh = 2;
    total.sf = 4;
    total.ci = 1;
    total.ops_plus = 130.0;
    BATTING_STATS loaded;
    MEMORY_DEVICE total_device(written(total));
    ASSERT_TRUE(loaded.get_from_data_device(total_device));
    // The extra-base hits are 30 + 5 + 20 = 55, which leaves 150 - 55 = 95 singles. For total
    // bases each hit counts once, and a double adds one more, a triple two and a home run three:
    // 150 + 30 + 10 + 60 = 250.
    EXPECT_EQ(loaded.ebh, 55);
    EXPECT_EQ(loaded.s, 95);
    EXPECT_EQ(loaded.tb, 150 + 30 + 10 + 60);
    EXPECT_EQ(loaded.pa, 500 + 40 + 3 + 2 + 4);  // without catcher's interference
    EXPECT_EQ(loaded.ops_plus, 0.0);             // until OPS+ is computed again

    // A stored pa that is not 0 is kept.
    total.pa = 600;
    // The parts still add up to 549, so a result of 600 can come only from the stored value.
    BATTING_STATS kept;
    MEMORY_DEVICE kept_device(written(total));
    ASSERT_TRUE(kept.get_from_data_device(kept_device));
    EXPECT_EQ(kept.pa, 600);

    // A damaged total with counters at the ends of the range gives derived
    // counts held to the range, not overflowed ones.
    BATTING_STATS damaged;
    // Sums of these values do not fit into 32 bits, and signed overflow is undefined in C++. The
    // derivation has to add in a wider type and limit the result afterwards.
    damaged.h = INT32_MAX;
    damaged.d = INT32_MAX;
    damaged.t = INT32_MIN;
    damaged.hr = INT32_MIN;
    damaged.ab = INT32_MAX;
    damaged.bb = INT32_MAX;
    BATTING_STATS clamped;
    MEMORY_DEVICE damaged_device(written(damaged));
    ASSERT_TRUE(clamped.get_from_data_device(damaged_device));
    // This one misses the range by just 1: 2147483647 - 2 x 2147483648 = -2147483649, held at
    // INT32_MIN. An overflowed 32-bit sum would typically wrap round to INT32_MAX.
    EXPECT_EQ(clamped.ebh, INT32_MIN);  // max + 2 x min
    EXPECT_EQ(clamped.s, INT32_MAX);    // max - max - 2 x min
    EXPECT_EQ(clamped.tb, INT32_MIN);   // 2 x max + 5 x min
    // At bats and walks are both at the maximum, so their sum is about twice what the field can
    // hold.
    EXPECT_EQ(clamped.pa, INT32_MAX);
}

TEST(StatisticsStored, RecordsChainInOneStreamAndStopAtTheFirstFailure) {
    BASIC_PITCHING_STATS first;
    first.ip = 6;
    first.ipf = 1;
    first.er = 2;
    BASIC_PITCHING_STATS second;
    second.ip = 7;
    MEMORY_DEVICE device;
    ASSERT_TRUE(first.put_to_data_device(device));
    ASSERT_TRUE(second.put_to_data_device(device));
    // Writing has moved the position to the end of the second record; reading has to start from
    // the front again.
    device.position = 0;
    BASIC_PITCHING_STATS a;
    BASIC_PITCHING_STATS b;
    ASSERT_TRUE(a.get_from_data_device(device));
    ASSERT_TRUE(b.get_from_data_device(device));
    EXPECT_EQ(a.ipf, 1);
    EXPECT_EQ(a.er, 2);
    // Correct only if reading a stopped exactly where the second record begins, because nothing in
    // between marks the boundary.
    EXPECT_EQ(b.ip, 7);
    // A third record finds no bytes: false, and the device says so.
    BASIC_PITCHING_STATS c;
    EXPECT_FALSE(c.get_from_data_device(device));
    EXPECT_TRUE(device.failed());

    // A full device refuses the write and the record says so.
    MEMORY_DEVICE full;
    // The stored form of FIELDING_STATS takes 130 bytes, so a limit of 100 is reached in the
    // middle of the record.
    full.write_limit = 100;
    FIELDING_STATS total;
    EXPECT_FALSE(total.put_to_data_device(full));
    EXPECT_TRUE(full.failed());
}

}  // namespace
