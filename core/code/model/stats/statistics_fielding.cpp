// Summing fielding lines and totals into a fielding total, with the zone rating of each added record.
#include "model/stats/statistics_totals.h"

FIELDING_STATS& FIELDING_STATS::add_basic_fielding_stats(const BASIC_FIELDING_STATS& line) {
    const FIELDING_STATS scratch = rated_line(line);
    merge_zone_rating(scratch);
    add_counters(scratch);
    return *this;
}

FIELDING_STATS FIELDING_STATS::rated_line(const BASIC_FIELDING_STATS& line) {
    // The line as a total of its own, whose zone rating is computed before
    // it is merged.
    FIELDING_STATS scratch;
    scratch.year = line.year;
    scratch.team_id = line.team_id;
    scratch.league_id = line.league_id;
    scratch.level_id = line.level_id;
    scratch.split_id = line.split_id;
    scratch.position = line.position;
    scratch.g = line.g;
    scratch.gs = line.gs;
    scratch.tc = line.tc;
    scratch.a = line.a;
    scratch.po = line.po;
    scratch.e = line.e;
    scratch.dp = line.dp;
    scratch.tp = line.tp;
    scratch.pb = line.pb;
    scratch.sba = line.sba;
    scratch.rto = line.rto;
    scratch.er = line.er;
    scratch.ip = line.ip;
    scratch.ipf = line.ipf;
    scratch.plays = line.plays;
    scratch.plays_base = line.plays_base;
    scratch.roe = line.roe;
    scratch.compute_zone_rating();
    return scratch;
}

FIELDING_STATS& FIELDING_STATS::add_rated_line_counters(const FIELDING_STATS& rated) {
    merge_zone_rating(rated);
    add_counters_only(rated);
    return *this;
}

FIELDING_STATS& FIELDING_STATS::add_fielding_stats(const FIELDING_STATS& other) {
    FIELDING_STATS scratch = other;
    scratch.compute_zone_rating();
    merge_zone_rating(scratch);
    add_counters(scratch);
    return *this;
}

void FIELDING_STATS::merge_zone_rating(const FIELDING_STATS& scratch) {
    zr += scratch.zr;
    // Efficiency is the mean of the added records' efficiencies, weighted by
    // the balls hit into the zone (this total's count before the addition).
    const int32_t weight = scratch.plays_base + plays_base;
    if (weight > 0) eff = (scratch.plays_base * scratch.eff + plays_base * eff) / weight;
}

void FIELDING_STATS::add_counters(const FIELDING_STATS& other) {
    add_counters_only(other);
    compute_derived_values();
}

void FIELDING_STATS::add_counters_only(const FIELDING_STATS& other) {
    year = other.year;
    team_id = other.team_id;
    league_id = other.league_id;
    level_id = other.level_id;
    split_id = other.split_id;
    position = other.position;

    g += other.g;
    gs += other.gs;
    tc += other.tc;
    a += other.a;
    po += other.po;
    e += other.e;
    dp += other.dp;
    tp += other.tp;
    pb += other.pb;
    sba += other.sba;
    rto += other.rto;
    er += other.er;
    ip += other.ip;
    ipf += other.ipf;
    plays += other.plays;
    plays_base += other.plays_base;
    roe += other.roe;
    while (ipf >= STATS_OUTS_PER_INNING) {
        ++ip;
        ipf -= STATS_OUTS_PER_INNING;
    }
}

// A figure whose divisor is not positive keeps its previous value.
void FIELDING_STATS::compute_derived_values() {
    // The range factor counts an out as a true third, the catcher's ERA as
    // 0.333 of an inning like every other earned-run rate.
    const double innings = ip + ipf / 3.0;
    if (innings > 0.0) {
        range = (po + a) * 9.0 / innings;
        cera = er * 9.0 / (ip + ipf * STATS_INNINGS_PER_OUT);
    }
    if (tc > 0) pct = static_cast<double>(tc - e) / tc;
    if (sba > 0) rtop = static_cast<double>(rto) / sba;
}
