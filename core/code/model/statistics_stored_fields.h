// The stored field runs that a statistics line and its total share, declared
// once for both: the keys, the batting counters and the pitching counters.
#pragma once

#include "data_io.h"

namespace statistics_stored_fields {

// year, team, game, league, level and split: the keys every line and total starts with.
template <class STATS>
void keys(DATA_IO& io, STATS& s) {
    io(s.year);
    io(s.team_id);
    io(s.game_id);
    io(s.league_id);
    io(s.level_id);
    io(s.split_id);
}

// The batting counters from `ab` to `ci`, as a line and a total store them.
template <class STATS>
void batting_counters(DATA_IO& io, STATS& s) {
    io(s.ab);
    io(s.h);
    io(s.k);
    io(s.pa);
    io(s.pitches_seen);
    io(s.g);
    io(s.gs);
    io(s.d);
    io(s.t);
    io(s.hr);
    io(s.r);
    io(s.rbi);
    io(s.sb);
    io(s.cs);
    io(s.bb);
    io(s.ibb);
    io(s.gdp);
    io(s.sh);
    io(s.sf);
    io(s.hp);
    io(s.ci);
}

// The keys and the pitching counters from `ip` to `hld`, as a line and a
// total store them.
template <class STATS>
void pitching_counters(DATA_IO& io, STATS& s) {
    keys(io, s);
    io(s.ip);
    io(s.ab);
    io(s.tb);
    io(s.ha);
    io(s.k);
    io(s.bf);
    io(s.rs);
    io(s.bb);
    io(s.r);
    io(s.er);
    io(s.gb);
    io(s.fb);
    io(s.pi);
    io(s.ipf);
    io(s.g);
    io(s.gs);
    io(s.w);
    io(s.l);
    io(s.s);
    io(s.sa);
    io(s.da);
    io(s.sh);
    io(s.sf);
    io(s.ta);
    io(s.hra);
    io(s.bk);
    io(s.ci);
    io(s.iw);
    io(s.wp);
    io(s.hp);
    io(s.gf);
    io(s.dp);
    io(s.qs);
    io(s.svo);
    io(s.bs);
    io(s.ra);
    io(s.cg);
    io(s.sho);
    io(s.sb);
    io(s.cs);
    io(s.hld);
}

}  // namespace statistics_stored_fields
