// Adding fielding counters to a line or a total.
#include "simulation/game/fielding_lines.h"

#include "model/stats/statistics_totals.h"

namespace {

// Adds fielding counters to a player's line or to a total, with one template serving both record
// types and the public functions choosing the type. Innings are kept as whole innings in ip and
// leftover outs in ipf, and both templates restore that form after adding.
template <typename TARGET>
void add_counters(TARGET& target, const BASIC_FIELDING_STATS& increments) {
    using COUNTER = decltype(target.tc);
    // The sum is cast back to the counter's own type, taken from tc, because arithmetic on narrow
    // integers is done in int.
    target.tc = static_cast<COUNTER>(target.tc + increments.tc);
    target.a = static_cast<COUNTER>(target.a + increments.a);
    target.po = static_cast<COUNTER>(target.po + increments.po);
    target.er = static_cast<COUNTER>(target.er + increments.er);
    target.e = static_cast<COUNTER>(target.e + increments.e);
    target.dp = static_cast<COUNTER>(target.dp + increments.dp);
    target.tp = static_cast<COUNTER>(target.tp + increments.tp);
    target.pb = static_cast<COUNTER>(target.pb + increments.pb);
    target.sba = static_cast<COUNTER>(target.sba + increments.sba);
    target.rto = static_cast<COUNTER>(target.rto + increments.rto);
    target.plays = static_cast<COUNTER>(target.plays + increments.plays);
    target.plays_base = static_cast<COUNTER>(target.plays_base + increments.plays_base);
    target.roe = static_cast<COUNTER>(target.roe + increments.roe);
    target.ip = static_cast<COUNTER>(target.ip + increments.ip);
    target.ipf = static_cast<COUNTER>(target.ipf + increments.ipf);
    // A loop, since the increments may hold several innings' worth of outs. A line at 5 innings
    // and 2 outs plus 2 outs reaches 4 outs, which becomes 6 innings and 1 out.
    while (target.ipf >= STATS_OUTS_PER_INNING) {
        target.ip = static_cast<COUNTER>(target.ip + 1);
        target.ipf = static_cast<COUNTER>(target.ipf - STATS_OUTS_PER_INNING);
    }
}

// Touches ip and ipf only. The outs are added before any carry, so ipf must be able to hold the
// whole sum for a moment: 7 innings and 2 outs plus 5 outs passes through 7 outs and ends at 9
// innings and 1 out.
template <typename TARGET>
void add_outs(TARGET& target, int32_t outs) {
    using COUNTER = decltype(target.tc);
    target.ipf = static_cast<COUNTER>(target.ipf + outs);
    while (target.ipf >= STATS_OUTS_PER_INNING) {
        target.ip = static_cast<COUNTER>(target.ip + 1);
        target.ipf = static_cast<COUNTER>(target.ipf - STATS_OUTS_PER_INNING);
    }
}

}  // namespace

void add_fielding_out(BASIC_FIELDING_STATS& line) { add_outs(line, 1); }

void add_fielding_out(FIELDING_STATS& total) { add_outs(total, 1); }

void add_fielding_outs(BASIC_FIELDING_STATS& line, int32_t outs) { add_outs(line, outs); }

void add_fielding_outs(FIELDING_STATS& total, int32_t outs) { add_outs(total, outs); }

void add_fielding_line(BASIC_FIELDING_STATS& line, const BASIC_FIELDING_STATS& increments) {
    add_counters(line, increments);
}

void add_fielding_total(FIELDING_STATS& total, const BASIC_FIELDING_STATS& increments) {
    add_counters(total, increments);
}
