// The stored field runs that a statistics line and its total share, declared
// once for both: the keys, the batting counters and the pitching counters.
#pragma once

#include "zirk/data_io.h"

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

// The fielding keys and counters from `year` to `er`, as a line and a total
// store them (the fielding keys put `position` second and have no game).
template <class STATS>
void fielding_counters(DATA_IO& io, STATS& s) {
    io(s.year);
    io(s.position);
    io(s.team_id);
    io(s.league_id);
    io(s.level_id);
    io(s.split_id);
    io(s.g);
    io(s.gs);
    io(s.tc);
    io(s.a);
    io(s.po);
    io(s.e);
    io(s.dp);
    io(s.pb);
    io(s.sba);
    io(s.rto);
    io(s.tp);
    io(s.ip);
    io(s.ipf);
    io(s.er);
}

// Takes over the keys of the line being added: year, team, game, league,
// level and split.
template <class TOTAL, class LINE>
void copy_keys(TOTAL& total, const LINE& line) {
    total.year = line.year;
    total.team_id = line.team_id;
    total.game_id = line.game_id;
    total.league_id = line.league_id;
    total.level_id = line.level_id;
    total.split_id = line.split_id;
}

}  // namespace statistics_stored_fields
