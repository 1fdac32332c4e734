// The counters of the batting and pitching totals as member lists, for code that treats every counter alike.
#pragma once

#include <cstdint>

#include "model/stats/statistics_totals.h"

namespace statistics_fields {

// Every counter of a batting total from `pa` to `pitches_seen`, in declared order.
constexpr int32_t BATTING_STATS::*BATTING_COUNTERS[] = {
    &BATTING_STATS::pa, &BATTING_STATS::ab, &BATTING_STATS::h,   &BATTING_STATS::k,
    &BATTING_STATS::tb, &BATTING_STATS::s,  &BATTING_STATS::d,   &BATTING_STATS::t,
    &BATTING_STATS::hr, &BATTING_STATS::sb, &BATTING_STATS::cs,  &BATTING_STATS::rbi,
    &BATTING_STATS::r,  &BATTING_STATS::bb, &BATTING_STATS::ibb, &BATTING_STATS::hp,
    &BATTING_STATS::sh, &BATTING_STATS::sf, &BATTING_STATS::ci,  &BATTING_STATS::gdp,
    &BATTING_STATS::g,  &BATTING_STATS::gs, &BATTING_STATS::ebh, &BATTING_STATS::pitches_seen,
};

// Every counter of a pitching total from `ab` to `hld` except the innings
// pair `ip` / `ipf`, in declared order.
constexpr int32_t PITCHING_STATS::*PITCHING_COUNTERS[] = {
    &PITCHING_STATS::ab, &PITCHING_STATS::bf, &PITCHING_STATS::tb,  &PITCHING_STATS::ha,
    &PITCHING_STATS::k,  &PITCHING_STATS::rs, &PITCHING_STATS::bb,  &PITCHING_STATS::r,
    &PITCHING_STATS::er, &PITCHING_STATS::gb, &PITCHING_STATS::fb,  &PITCHING_STATS::pi,
    &PITCHING_STATS::g,  &PITCHING_STATS::gs, &PITCHING_STATS::w,   &PITCHING_STATS::l,
    &PITCHING_STATS::s,  &PITCHING_STATS::sa, &PITCHING_STATS::da,  &PITCHING_STATS::sh,
    &PITCHING_STATS::sf, &PITCHING_STATS::ta, &PITCHING_STATS::hra, &PITCHING_STATS::bk,
    &PITCHING_STATS::ci, &PITCHING_STATS::iw, &PITCHING_STATS::wp,  &PITCHING_STATS::hp,
    &PITCHING_STATS::gf, &PITCHING_STATS::dp, &PITCHING_STATS::qs,  &PITCHING_STATS::svo,
    &PITCHING_STATS::bs, &PITCHING_STATS::ra, &PITCHING_STATS::cg,  &PITCHING_STATS::sho,
    &PITCHING_STATS::sb, &PITCHING_STATS::cs, &PITCHING_STATS::hld,
};

}  // namespace statistics_fields
