// The statistics columns a player's season total, a team's season and a team's history line share, in
// the order the dump tables list them; S is the expression of the statistics record inside the row's record r.
#pragma once

#include "mytools/sql_table.h"

// clang-format off
#define BATTING_STAT_COLUMNS(S) \
    SQLDB_VALUE("level_id", SQLDB_FIELD_BYTE, 0, 0, S.level_id), \
    SQLDB_VALUE("split_id", SQLDB_FIELD_BYTE, 0, 0, S.split_id), \
    SQLDB_VALUE("pa", SQLDB_FIELD_LONG, 0, 0, S.pa), \
    SQLDB_VALUE("ab", SQLDB_FIELD_LONG, 0, 0, S.ab), \
    SQLDB_VALUE("h", SQLDB_FIELD_LONG, 0, 0, S.h), \
    SQLDB_VALUE("k", SQLDB_FIELD_LONG, 0, 0, S.k), \
    SQLDB_VALUE("tb", SQLDB_FIELD_LONG, 0, 0, S.tb), \
    SQLDB_VALUE("s", SQLDB_FIELD_LONG, 0, 0, S.s), \
    SQLDB_VALUE("d", SQLDB_FIELD_LONG, 0, 0, S.d), \
    SQLDB_VALUE("t", SQLDB_FIELD_LONG, 0, 0, S.t), \
    SQLDB_VALUE("hr", SQLDB_FIELD_LONG, 0, 0, S.hr), \
    SQLDB_VALUE("sb", SQLDB_FIELD_LONG, 0, 0, S.sb), \
    SQLDB_VALUE("cs", SQLDB_FIELD_LONG, 0, 0, S.cs), \
    SQLDB_VALUE("rbi", SQLDB_FIELD_LONG, 0, 0, S.rbi), \
    SQLDB_VALUE("r", SQLDB_FIELD_LONG, 0, 0, S.r), \
    SQLDB_VALUE("bb", SQLDB_FIELD_LONG, 0, 0, S.bb), \
    SQLDB_VALUE("ibb", SQLDB_FIELD_LONG, 0, 0, S.ibb), \
    SQLDB_VALUE("hp", SQLDB_FIELD_LONG, 0, 0, S.hp), \
    SQLDB_VALUE("sh", SQLDB_FIELD_LONG, 0, 0, S.sh), \
    SQLDB_VALUE("sf", SQLDB_FIELD_LONG, 0, 0, S.sf), \
    SQLDB_VALUE("ci", SQLDB_FIELD_LONG, 0, 0, S.ci), \
    SQLDB_VALUE("gdp", SQLDB_FIELD_LONG, 0, 0, S.gdp), \
    SQLDB_VALUE("g", SQLDB_FIELD_LONG, 0, 0, S.g), \
    SQLDB_VALUE("gs", SQLDB_FIELD_LONG, 0, 0, S.gs), \
    SQLDB_VALUE("ebh", SQLDB_FIELD_LONG, 0, 0, S.ebh), \
    SQLDB_VALUE("pitches_seen", SQLDB_FIELD_LONG, 0, 0, S.pitches_seen), \
    SQLDB_VALUE("avg", SQLDB_FIELD_DOUBLE, 0, 0, S.avg), \
    SQLDB_VALUE("obp", SQLDB_FIELD_DOUBLE, 0, 0, S.obp), \
    SQLDB_VALUE("slg", SQLDB_FIELD_DOUBLE, 0, 0, S.slg), \
    SQLDB_VALUE("rc", SQLDB_FIELD_DOUBLE, 0, 0, S.rc), \
    SQLDB_VALUE("rc27", SQLDB_FIELD_DOUBLE, 0, 0, S.rc27), \
    SQLDB_VALUE("iso", SQLDB_FIELD_DOUBLE, 0, 0, S.iso), \
    SQLDB_VALUE("woba", SQLDB_FIELD_DOUBLE, 0, 0, S.woba), \
    SQLDB_VALUE("ops", SQLDB_FIELD_DOUBLE, 0, 0, S.ops), \
    SQLDB_VALUE("sbp", SQLDB_FIELD_DOUBLE, 0, 0, S.sbp), \
    SQLDB_VALUE("ws", SQLDB_FIELD_DOUBLE, 0, 0, S.ws), \
    SQLDB_VALUE("vorp", SQLDB_FIELD_DOUBLE, 0, 0, S.vorp),

// Each entry, the last included, ends with a comma, so the list goes into an array initializer
// with none after it, and further entries can follow directly; a second comma would not compile. S
// is pasted in as text without parentheses: PITCHING_STAT_COLUMNS(r) turns S.ip into r.ip, while
// an argument such as *p would bind as *(p.ip). Pass a name or a member access. The quoted column
// names are not touched by the replacement, so renaming a member leaves its column name alone. A
// line comment inside the list would swallow the continued lines below it.
#define PITCHING_STAT_COLUMNS(S) \
    SQLDB_VALUE("level_id", SQLDB_FIELD_BYTE, 0, 0, S.level_id), \
    SQLDB_VALUE("split_id", SQLDB_FIELD_BYTE, 0, 0, S.split_id), \
    SQLDB_VALUE("ab", SQLDB_FIELD_LONG, 0, 0, S.ab), \
    SQLDB_VALUE("ip", SQLDB_FIELD_LONG, 0, 0, S.ip), \
    SQLDB_VALUE("bf", SQLDB_FIELD_LONG, 0, 0, S.bf), \
    SQLDB_VALUE("tb", SQLDB_FIELD_LONG, 0, 0, S.tb), \
    SQLDB_VALUE("ha", SQLDB_FIELD_LONG, 0, 0, S.ha), \
    SQLDB_VALUE("k", SQLDB_FIELD_LONG, 0, 0, S.k), \
    SQLDB_VALUE("rs", SQLDB_FIELD_LONG, 0, 0, S.rs), \
    SQLDB_VALUE("bb", SQLDB_FIELD_LONG, 0, 0, S.bb), \
    SQLDB_VALUE("r", SQLDB_FIELD_LONG, 0, 0, S.r), \
    SQLDB_VALUE("er", SQLDB_FIELD_LONG, 0, 0, S.er), \
    SQLDB_VALUE("gb", SQLDB_FIELD_LONG, 0, 0, S.gb), \
    SQLDB_VALUE("fb", SQLDB_FIELD_LONG, 0, 0, S.fb), \
    SQLDB_VALUE("pi", SQLDB_FIELD_LONG, 0, 0, S.pi), \
    SQLDB_VALUE("ipf", SQLDB_FIELD_LONG, 0, 0, S.ipf), \
    SQLDB_VALUE("g", SQLDB_FIELD_LONG, 0, 0, S.g), \
    SQLDB_VALUE("gs", SQLDB_FIELD_LONG, 0, 0, S.gs), \
    SQLDB_VALUE("w", SQLDB_FIELD_LONG, 0, 0, S.w), \
    SQLDB_VALUE("l", SQLDB_FIELD_LONG, 0, 0, S.l), \
    SQLDB_VALUE("s", SQLDB_FIELD_LONG, 0, 0, S.s), \
    SQLDB_VALUE("sa", SQLDB_FIELD_LONG, 0, 0, S.sa), \
    SQLDB_VALUE("da", SQLDB_FIELD_LONG, 0, 0, S.da), \
    SQLDB_VALUE("sh", SQLDB_FIELD_LONG, 0, 0, S.sh), \
    SQLDB_VALUE("sf", SQLDB_FIELD_LONG, 0, 0, S.sf), \
    SQLDB_VALUE("ta", SQLDB_FIELD_LONG, 0, 0, S.ta), \
    SQLDB_VALUE("hra", SQLDB_FIELD_LONG, 0, 0, S.hra), \
    SQLDB_VALUE("bk", SQLDB_FIELD_LONG, 0, 0, S.bk), \
    SQLDB_VALUE("ci", SQLDB_FIELD_LONG, 0, 0, S.ci), \
    SQLDB_VALUE("iw", SQLDB_FIELD_LONG, 0, 0, S.iw), \
    SQLDB_VALUE("wp", SQLDB_FIELD_LONG, 0, 0, S.wp), \
    SQLDB_VALUE("hp", SQLDB_FIELD_LONG, 0, 0, S.hp), \
    SQLDB_VALUE("gf", SQLDB_FIELD_LONG, 0, 0, S.gf), \
    SQLDB_VALUE("dp", SQLDB_FIELD_LONG, 0, 0, S.dp), \
    SQLDB_VALUE("qs", SQLDB_FIELD_LONG, 0, 0, S.qs), \
    SQLDB_VALUE("svo", SQLDB_FIELD_LONG, 0, 0, S.svo), \
    SQLDB_VALUE("bs", SQLDB_FIELD_LONG, 0, 0, S.bs), \
    SQLDB_VALUE("ra", SQLDB_FIELD_LONG, 0, 0, S.ra), \
    SQLDB_VALUE("cg", SQLDB_FIELD_LONG, 0, 0, S.cg), \
    SQLDB_VALUE("sho", SQLDB_FIELD_LONG, 0, 0, S.sho), \
    SQLDB_VALUE("sb", SQLDB_FIELD_LONG, 0, 0, S.sb), \
    SQLDB_VALUE("cs", SQLDB_FIELD_LONG, 0, 0, S.cs), \
    SQLDB_VALUE("hld", SQLDB_FIELD_LONG, 0, 0, S.hld), \
    SQLDB_VALUE("r9", SQLDB_FIELD_DOUBLE, 0, 0, S.r9), \
    SQLDB_VALUE("avg", SQLDB_FIELD_DOUBLE, 0, 0, S.avg), \
    SQLDB_VALUE("obp", SQLDB_FIELD_DOUBLE, 0, 0, S.obp), \
    SQLDB_VALUE("slg", SQLDB_FIELD_DOUBLE, 0, 0, S.slg), \
    SQLDB_VALUE("ops", SQLDB_FIELD_DOUBLE, 0, 0, S.ops), \
    SQLDB_VALUE("h9", SQLDB_FIELD_DOUBLE, 0, 0, S.h9), \
    SQLDB_VALUE("k9", SQLDB_FIELD_DOUBLE, 0, 0, S.k9), \
    SQLDB_VALUE("hr9", SQLDB_FIELD_DOUBLE, 0, 0, S.hr9), \
    SQLDB_VALUE("bb9", SQLDB_FIELD_DOUBLE, 0, 0, S.bb9), \
    SQLDB_VALUE("cgp", SQLDB_FIELD_DOUBLE, 0, 0, S.cgp), \
    SQLDB_VALUE("fip", SQLDB_FIELD_DOUBLE, 0, 0, S.fip), \
    SQLDB_VALUE("qsp", SQLDB_FIELD_DOUBLE, 0, 0, S.qsp), \
    SQLDB_VALUE("winp", SQLDB_FIELD_DOUBLE, 0, 0, S.winp), \
    SQLDB_VALUE("rsg", SQLDB_FIELD_DOUBLE, 0, 0, S.rsg), \
    SQLDB_VALUE("svp", SQLDB_FIELD_DOUBLE, 0, 0, S.svp), \
    SQLDB_VALUE("bsvp", SQLDB_FIELD_DOUBLE, 0, 0, S.bsvp), \
    SQLDB_VALUE("gfp", SQLDB_FIELD_DOUBLE, 0, 0, S.gfp), \
    SQLDB_VALUE("era", SQLDB_FIELD_DOUBLE, 0, 0, S.era), \
    SQLDB_VALUE("pig", SQLDB_FIELD_DOUBLE, 0, 0, S.pig), \
    SQLDB_VALUE("ws", SQLDB_FIELD_DOUBLE, 0, 0, S.ws), \
    SQLDB_VALUE("whip", SQLDB_FIELD_DOUBLE, 0, 0, S.whip), \
    SQLDB_VALUE("gbfbp", SQLDB_FIELD_DOUBLE, 0, 0, S.gbfbp), \
    SQLDB_VALUE("kbb", SQLDB_FIELD_DOUBLE, 0, 0, S.kbb), \
    SQLDB_VALUE("babip", SQLDB_FIELD_DOUBLE, 0, 0, S.babip), \
    SQLDB_VALUE("vorp", SQLDB_FIELD_DOUBLE, 0, 0, S.vorp),

// Counts are declared LONG here though fielding_line_columns holds the same ones as SHORT, because
// this list is for summed records; level_id and split_id stay BYTE, position stays SHORT and the
// rates are DOUBLE. The order differs from the line table as well: g and gs come before tc here
// and after ip there, so values cannot be matched between the two tables by column position. zr,
// plays, plays_base, roe and eff are not part of the list; a table that wants them adds them after
// it, as fielding_total_columns does, relying on the comma that ends the cera entry.
#define FIELDING_STAT_COLUMNS(S) \
    SQLDB_VALUE("level_id", SQLDB_FIELD_BYTE, 0, 0, S.level_id), \
    SQLDB_VALUE("split_id", SQLDB_FIELD_BYTE, 0, 0, S.split_id), \
    SQLDB_VALUE("position", SQLDB_FIELD_SHORT, 0, 0, S.position), \
    SQLDB_VALUE("g", SQLDB_FIELD_LONG, 0, 0, S.g), \
    SQLDB_VALUE("gs", SQLDB_FIELD_LONG, 0, 0, S.gs), \
    SQLDB_VALUE("tc", SQLDB_FIELD_LONG, 0, 0, S.tc), \
    SQLDB_VALUE("a", SQLDB_FIELD_LONG, 0, 0, S.a), \
    SQLDB_VALUE("po", SQLDB_FIELD_LONG, 0, 0, S.po), \
    SQLDB_VALUE("e", SQLDB_FIELD_LONG, 0, 0, S.e), \
    SQLDB_VALUE("dp", SQLDB_FIELD_LONG, 0, 0, S.dp), \
    SQLDB_VALUE("tp", SQLDB_FIELD_LONG, 0, 0, S.tp), \
    SQLDB_VALUE("pb", SQLDB_FIELD_LONG, 0, 0, S.pb), \
    SQLDB_VALUE("sba", SQLDB_FIELD_LONG, 0, 0, S.sba), \
    SQLDB_VALUE("rto", SQLDB_FIELD_LONG, 0, 0, S.rto), \
    SQLDB_VALUE("er", SQLDB_FIELD_LONG, 0, 0, S.er), \
    SQLDB_VALUE("ip", SQLDB_FIELD_LONG, 0, 0, S.ip), \
    SQLDB_VALUE("ipf", SQLDB_FIELD_LONG, 0, 0, S.ipf), \
    SQLDB_VALUE("pct", SQLDB_FIELD_DOUBLE, 0, 0, S.pct), \
    SQLDB_VALUE("range", SQLDB_FIELD_DOUBLE, 0, 0, S.range), \
    SQLDB_VALUE("rtop", SQLDB_FIELD_DOUBLE, 0, 0, S.rtop), \
    SQLDB_VALUE("cera", SQLDB_FIELD_DOUBLE, 0, 0, S.cera),

// clang-format on
