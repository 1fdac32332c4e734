// Summing lines and totals into totals: PLAYER's accumulation operations and the addition of expected season lines.
#include "model/stats/player_stats_accumulation.h"

#include <cmath>

#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/stats/statistics_totals.h"
#include "mytools/number_helpers.h"

BATTING_STATS& PLAYER::accumulate_basic_batting(BATTING_STATS& total, const BASIC_BATTING_STATS& line) {
    return total.accumulate_basic_batting(line);
}

BATTING_STATS& PLAYER::accumulate_batting(BATTING_STATS& total, const BATTING_STATS& other) {
    return total.accumulate_batting(other);
}

// Takes the line first and the total second, the reverse of the batting operations and of
// accumulate_pitching.
PITCHING_STATS& PLAYER::accumulate_basic_pitching(const BASIC_PITCHING_STATS& line, PITCHING_STATS& total) {
    return total.accumulate_basic_pitching(line);
}

PITCHING_STATS& PLAYER::accumulate_pitching(PITCHING_STATS& total, const PITCHING_STATS& other) {
    return total.accumulate_pitching(other);
}

BATTING_STATS& add_expected_line(const batting_line& line, BATTING_STATS& total) {
    total.pa += round_to_int(line.plate_appearances);
    total.ab += round_to_int(line.at_bats);
    total.h += round_to_int(line.hits);
    total.d += round_to_int(line.doubles);
    total.t += round_to_int(line.triples);
    total.hr += round_to_int(line.home_runs);
    total.bb += round_to_int(line.walks);
    total.k += round_to_int(line.strikeouts);
    total.hp += round_to_int(line.hit_by_pitch);
    // The expected line carries no stolen bases: their share stays.
    const double sbp = total.sbp;
    total.compute_derived_values();
    total.sbp = sbp;
    return total;
}

PITCHING_STATS& add_expected_line(const pitching_line& line, PITCHING_STATS& total) {
    // The fraction becomes outs: 6.9 innings give 6 whole and round(0.9 * 3) = 3 outs, a full
    // inning that the loop below carries.
    const double whole = std::trunc(line.innings);
    total.ip += static_cast<int32_t>(whole);
    total.ipf += round_to_int((line.innings - whole) * STATS_OUTS_PER_INNING);
    // Keeps the outs below a full inning. A total of 10 innings and 2 outs plus 6.9 innings stands
    // at 16 and 5 here and leaves as 17 and 2.
    while (total.ipf >= STATS_OUTS_PER_INNING) {
        ++total.ip;
        total.ipf -= STATS_OUTS_PER_INNING;
    }
    total.ab += round_to_int(line.at_bats);
    total.ha += round_to_int(line.hits);
    total.k += round_to_int(line.strikeouts);
    total.bf += round_to_int(line.batters_faced);
    total.bb += round_to_int(line.walks);
    total.hra += round_to_int(line.home_runs);
    total.bk += round_to_int(line.balks);
    total.wp += round_to_int(line.wild_pitches);
    total.hp += round_to_int(line.hit_batsmen);
    // Uses the unrounded innings: an era of 4.00 over 6.9 innings is 3.07 runs and adds 3.
    total.er += static_cast<int32_t>(std::trunc(line.era * line.innings / 9.0));
    // An expected line has no starts: the per-start figures stay.
    const double qsp = total.qsp;
    const double cgp = total.cgp;
    const double rsg = total.rsg;
    // Must follow the last count, since the derived figures come from the counts. It writes the
    // per-start figures too, which is why they are saved before it and put back after.
    total.compute_derived_values();
    total.qsp = qsp;
    total.cgp = cgp;
    total.rsg = rsg;
    return total;
}
