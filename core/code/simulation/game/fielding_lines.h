// Adding fielding counters: a play's increments to a fielder's line or to a league's total of a position,
// outs carried into whole innings.
#pragma once

#include <cstdint>

class BASIC_FIELDING_STATS;
class FIELDING_STATS;

// line += increments, every counter; the outs of the unfinished inning carry at three.
void add_fielding_line(BASIC_FIELDING_STATS& line, const BASIC_FIELDING_STATS& increments);
// The same for a total (its derived figures are left as they are).
void add_fielding_total(FIELDING_STATS& total, const BASIC_FIELDING_STATS& increments);
// One out in the field (increments of ipf 1 and nothing else), the most frequent credit: every fielder
// gets one per out. The same result as adding such increments, without the counters that stay.
void add_fielding_out(BASIC_FIELDING_STATS& line);
void add_fielding_out(FIELDING_STATS& total);
// Several outs at once (0..a few thousand): the same as adding one out that many times.
void add_fielding_outs(BASIC_FIELDING_STATS& line, int32_t outs);
void add_fielding_outs(FIELDING_STATS& total, int32_t outs);
