// Derived figures of the batting and pitching totals, and summing lines, plate appearances and totals into them.
#include "model/stats/statistics_fields.h"
#include "model/stats/statistics_stored_fields.h"
#include "model/stats/statistics_totals.h"

namespace {

// Carries each full 3 outs of the unfinished inning into a whole inning.
void carry_outs(int32_t& ip, int32_t& ipf) {
    // A loop, not a single step, because adding two totals can leave more than one full inning: 5
    // innings and 7 outs become 7 innings and 1 out.
    while (ipf >= STATS_OUTS_PER_INNING) {
        ++ip;
        ipf -= STATS_OUTS_PER_INNING;
    }
}

}  // namespace

// --- Batting ------------------------------------------------------------------

void BATTING_STATS::compute_derived_values() {
    // Singles are what is left of the hits, and total bases count each hit once plus its extra
    // bases: 10 hits with 3 doubles, 1 triple and 1 home run give 5 singles and 18 bases. Both
    // must be set before the rates, which read s and tb.
    s = h - hr - t - d;
    tb = h + d + 2 * t + 3 * hr;
    ebh = d + t + hr;
    compute_rates();
}

// Takes s and tb as they stand, so a caller may pass scaled counters. A figure whose divisor is
// not positive keeps its previous value.
void BATTING_STATS::compute_rates() {
    if (ab > 0) {
        avg = static_cast<double>(h) / ab;
        slg = static_cast<double>(tb) / ab;
        const int32_t rc_base = ab + bb + hp + sh + sf;
        if (rc_base > 0) {
            // With 500 at bats, 150 hits, 250 total bases, 50 walks and nothing else this is 263 *
            // 200 / 550, about 95.6.
            rc = (tb + 0.26 * (bb - ibb + hp) + 0.52 * (sh + sf + sb)) * (h + bb + hp - gdp - cs) / rc_base;
        }
        // Runs created per 27 outs: 95.6 runs over 350 outs give about 7.4.
        const int32_t outs = ab - h + gdp + sf + sh + cs;
        if (outs > 0) rc27 = rc / outs * 27.0;
        if (pa > 0) {
            woba = (0.72 * (bb - ibb) + 0.75 * hp + 0.9 * s + 1.24 * d + 1.56 * t + 1.95 * hr) / pa;
        }
    }
    // Outside the at-bat check, so a batter with nothing but walks still gets an on-base figure of
    // 1.0. Sacrifice hits do not count in this base, though they do in the one for rc.
    const int32_t obp_base = ab + bb + hp + sf;
    if (obp_base > 0) obp = static_cast<double>(h + bb + hp) / obp_base;
    iso = slg - avg;
    ops = obp + slg;
    // A percentage from 0 to 100, unlike the fractions above: 30 steals and 10 times caught give
    // 75.0.
    if (sb + cs > 0) sbp = 100.0 * sb / (sb + cs);
}

BATTING_STATS& BATTING_STATS::accumulate_basic_batting(const BASIC_BATTING_STATS& line) {
    add_basic_batting_counts(line);
    compute_derived_values();
    return *this;
}

// Adds counts only; s, tb, ebh and the rates stay stale until compute_derived_values runs, so
// several lines can be added before computing once.
void BATTING_STATS::add_basic_batting_counts(const BASIC_BATTING_STATS& line) {
    statistics_stored_fields::copy_keys(*this, line);

    pa += line.pa;
    ab += line.ab;
    h += line.h;
    k += line.k;
    pitches_seen += line.pitches_seen;
    r += line.r;
    rbi += line.rbi;
    bb += line.bb;
    sb += line.sb;
    g += line.g;
    gs += line.gs;
    d += line.d;
    t += line.t;
    hr += line.hr;
    cs += line.cs;
    ibb += line.ibb;
    gdp += line.gdp;
    sh += line.sh;
    sf += line.sf;
    hp += line.hp;
    ci += line.ci;
    vorp += line.vorp;
}

BATTING_STATS& BATTING_STATS::accumulate_batting(const BATTING_STATS& other) {
    // The total takes the keys of the record added last, even when earlier ones had another team
    // or year.
    year = other.year;
    team_id = other.team_id;
    game_id = other.game_id;
    league_id = other.league_id;
    level_id = other.level_id;
    split_id = other.split_id;

    // OPS+ is weighted by plate appearances, with both sides' counts before
    // the addition.
    if (other.pa > 0 && other.pa + pa > 0) {
        // 100 plate appearances at 120 added to 300 at 80 give 90.
        ops_plus = (other.pa * other.ops_plus + pa * ops_plus) / (other.pa + pa);
    }
    // tb, s and ebh are added too but recomputed from the counters below.
    for (int32_t BATTING_STATS::*counter : statistics_fields::BATTING_COUNTERS)
        this->*counter += other.*counter;
    // Not an integer counter, so the member list above cannot cover it.
    vorp += other.vorp;
    compute_derived_values();
    return *this;
}

BATTING_STATS& BATTING_STATS::add_at_bat(const SHORT_BATTING_STATS& at_bat) {
    sb += at_bat.sb;
    cs += at_bat.cs;
    r += at_bat.r;
    rbi += at_bat.rbi;
    // Counted for every result, including one the switch does not list.
    ++pa;
    const bool sacrifice = at_bat.sac != 0;
    switch (at_bat.result) {
        case AT_BAT_RESULT_STRIKEOUT:
            ++k;
            // A strikeout flagged as a sacrifice costs no at bat, but raises neither sh nor sf.
            if (!sacrifice) ++ab;
            break;
        case AT_BAT_RESULT_WALK:
            ++bb;
            break;
        case AT_BAT_RESULT_OTHER_OUT:
            if (!sacrifice) ++ab;
            break;
        case AT_BAT_RESULT_GROUND_OUT:
            // The same flag means a sacrifice hit on a ground out and a sacrifice fly on a fly
            // out.
            if (sacrifice) {
                ++sh;
            } else {
                ++ab;
            }
            break;
        case AT_BAT_RESULT_FLY_OUT:
            if (sacrifice) {
                ++sf;
            } else {
                ++ab;
            }
            break;
        case AT_BAT_RESULT_SINGLE:
        case AT_BAT_RESULT_DOUBLE:
        case AT_BAT_RESULT_TRIPLE:
        case AT_BAT_RESULT_HOME_RUN:
            // A single has no counter raised here; it comes out of h when the derived values are
            // computed.
            ++ab;
            ++h;
            if (at_bat.result == AT_BAT_RESULT_DOUBLE) ++d;
            if (at_bat.result == AT_BAT_RESULT_TRIPLE) ++t;
            if (at_bat.result == AT_BAT_RESULT_HOME_RUN) ++hr;
            break;
        case AT_BAT_RESULT_HIT_BY_PITCH:
            ++hp;
            break;
        case AT_BAT_RESULT_CATCHER_INTERFERENCE:
            ++ci;
            break;
        default:
            break;
    }
    compute_derived_values();
    return *this;
}

// --- Pitching -----------------------------------------------------------------

// A figure whose divisor is not positive keeps its previous value.
void PITCHING_STATS::compute_derived_values() {
    // Replaces any tb summed from lines or totals. ha already holds one base for each hit, so only
    // the extra bases are added.
    tb = ha + da + 2 * ta + 3 * hra;

    // Innings for rates count each extra out as 0.333 (STATS_INNINGS_PER_OUT),
    // not a true third: 8 innings and 2 outs give ERA 9 * er / 8.666.
    const double innings = ip + ipf * STATS_INNINGS_PER_OUT;
    // Without an out recorded these figures keep their old values, even if runs have scored.
    if (innings > 0.0) {
        era = er * 9.0 / innings;
        h9 = ha * 9.0 / innings;
        hr9 = hra * 9.0 / innings;
        bb9 = bb * 9.0 / innings;
        k9 = k * 9.0 / innings;
        r9 = (ha + bb + hp) * 9.0 / innings;
        // Nine innings with 2 walks, 1 home run and 9 strikeouts give 1 / 9 + 3.2, about 3.31.
        // Many strikeouts can push the result below zero, hence the floor.
        fip = (3.0 * (bb + hp - iw) + 13.0 * hra - 2.0 * k) / innings + 3.2;
        if (fip < 0.0) fip = 0.0;
        whip = (ha + bb) / innings;
    }
    if (bb > 0) kbb = static_cast<double>(k) / bb;
    if (g > 0) pig = static_cast<double>(pi) / g;
    if (gs > 0) {
        qsp = static_cast<double>(qs) / gs;
        cgp = static_cast<double>(cg) / gs;
        rsg = static_cast<double>(rs) / gs;
    }
    if (gb + fb > 0) gbfbp = static_cast<double>(gb) / (gb + fb);
    if (ab > 0) {
        avg = static_cast<double>(ha) / ab;
        slg = static_cast<double>(tb) / ab;
        // 100 at bats with 20 strikeouts, 4 home runs and 25 hits give 21 / 76, about 0.276.
        const int32_t balls_in_play = ab - k - hra;
        if (balls_in_play > 0) babip = static_cast<double>(ha - hra) / balls_in_play;
    }
    const int32_t obp_base = ab + bb + hp + sf;
    if (obp_base > 0) obp = static_cast<double>(ha + bb + hp) / obp_base;
    ops = obp + slg;
    if (w + l > 0) winp = static_cast<double>(w) / (w + l);
    if (s + bs > 0) {
        svp = static_cast<double>(s) / (s + bs);
        if (svo > 0) bsvp = static_cast<double>(bs) / svo;
    }
}

PITCHING_STATS& PITCHING_STATS::accumulate_basic_pitching(const BASIC_PITCHING_STATS& line) {
    add_basic_pitching_counts(line);
    compute_derived_values();
    return *this;
}

// Leaves the rates stale, as the batting counterpart does, but the innings are already carried on
// return.
void PITCHING_STATS::add_basic_pitching_counts(const BASIC_PITCHING_STATS& line) {
    statistics_stored_fields::copy_keys(*this, line);

    ip += line.ip;
    ab += line.ab;
    tb += line.tb;
    ha += line.ha;
    k += line.k;
    bf += line.bf;
    rs += line.rs;
    bb += line.bb;
    r += line.r;
    er += line.er;
    gb += line.gb;
    fb += line.fb;
    pi += line.pi;
    ipf += line.ipf;
    g += line.g;
    gs += line.gs;
    w += line.w;
    l += line.l;
    s += line.s;
    sa += line.sa;
    da += line.da;
    sh += line.sh;
    sf += line.sf;
    ta += line.ta;
    hra += line.hra;
    bk += line.bk;
    ci += line.ci;
    iw += line.iw;
    wp += line.wp;
    hp += line.hp;
    gf += line.gf;
    dp += line.dp;
    qs += line.qs;
    svo += line.svo;
    bs += line.bs;
    ra += line.ra;
    cg += line.cg;
    sho += line.sho;
    sb += line.sb;
    cs += line.cs;
    hld += line.hld;
    vorp += line.vorp;
    carry_outs(ip, ipf);
}

// Has the effect of adding a line that holds one out and nothing else, including the keys of a
// default line, without summing every counter.
void PITCHING_STATS::add_basic_pitching_out() {
    statistics_stored_fields::copy_keys(*this, BASIC_PITCHING_STATS());
    ++ipf;
    vorp += 0.0;  // as the add: a value of -0.0 becomes 0.0
    carry_outs(ip, ipf);
}

PITCHING_STATS& PITCHING_STATS::accumulate_pitching(const PITCHING_STATS& other) {
    year = other.year;
    team_id = other.team_id;
    game_id = other.game_id;
    league_id = other.league_id;
    level_id = other.level_id;
    split_id = other.split_id;

    // ERA+ is weighted by innings in true thirds, with both sides' innings
    // before the addition.
    const double other_innings = other.ip + other.ipf / 3.0;
    const double own_innings = ip + ipf / 3.0;
    // A record without innings leaves era_plus alone. Otherwise 60 innings at 150 added to 120 at
    // 90 give 110.
    if (other_innings > 0.0 && other_innings + own_innings > 0.0) {
        era_plus = (other_innings * other.era_plus + own_innings * era_plus) / (other_innings + own_innings);
    }
    // The innings pair is not in the counter list, so it is added by hand.
    ip += other.ip;
    ipf += other.ipf;
    for (int32_t PITCHING_STATS::*counter : statistics_fields::PITCHING_COUNTERS)
        this->*counter += other.*counter;
    vorp += other.vorp;
    // Must come before the rates: three outs left uncarried would count as 0.999 of an inning
    // there instead of 1.
    carry_outs(ip, ipf);
    compute_derived_values();
    return *this;
}
