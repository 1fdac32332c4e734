// The dumped tables of the statistics records: each record's columns and its row writer, from one list.
#include "model/stats/stats_sql_rows.h"

#include <string>

#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/stats/stats_sql_columns.h"
#include "mytools/sql_table.h"
#include "mytools/ui_services.h"

namespace {

// RECORD names the record type of the one array that follows and is undefined right after it.
// Without the #undef, the next #define with another type would be an ill-formed redefinition, and
// a forgotten #define would quietly build a table for the previous record.
#define RECORD INDIVIDUAL_BATTING_STATS
// A SQLDB_GIVEN entry names no member of the record: the row writer sets that field itself from an
// argument, by the same text. "player_id" here and in individual_batting_sql_row must therefore
// change together, and the compiler does not notice when they differ.
const SQLDB_COLUMN<RECORD> individual_columns[] = {
    SQLDB_GIVEN("player_id", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(opponent_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(ab, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(h, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(hr, SQLDB_FIELD_BYTE),
};
#undef RECORD

#define RECORD SHORT_BATTING_STATS
// One row is one plate appearance. It has no year, league or level column, so game_id is what ties
// a row to its game and through it to those. team_id is SHORT here but LONG in the line and total
// tables.
const SQLDB_COLUMN<RECORD> at_bat_columns[] = {
    SQLDB_GIVEN("player_id", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(game_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(opponent_player_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(sac, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(balls, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(strikes, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(result, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(base1, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(base2, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(base3, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(close, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(pinch, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(inning, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(outs, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(sb, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(cs, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(rbi, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(r, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(spot, SQLDB_FIELD_BYTE),
};
#undef RECORD

#define RECORD BASIC_BATTING_STATS
// The counts of one line, without the tb, s, ebh and rate columns that BATTING_STAT_COLUMNS gives
// the totals; vorp is the one DOUBLE. Types are narrower too: hr is BYTE here and LONG in the
// totals, so a column added to both lists needs its type chosen for each.
const SQLDB_COLUMN<RECORD> batting_line_columns[] = {
    SQLDB_GIVEN("player_id", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(game_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(level_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(split_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(position, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(ab, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(h, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(k, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(pa, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(pitches_seen, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(g, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(gs, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(d, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(t, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(hr, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(r, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rbi, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(sb, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(cs, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(bb, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(ibb, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(gdp, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(sh, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(sf, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(hp, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(ci, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(vorp, SQLDB_FIELD_DOUBLE),
};
#undef RECORD

#define RECORD BATTING_STATS
// With r as argument, S.pa becomes r.pa and the runs entry S.r becomes r.r, since the macro
// replaces the token S alone. The list brings its own final comma, which is why none stands after
// it. There is no player_id column, so a row by itself does not say whose total it is.
const SQLDB_COLUMN<RECORD> batting_total_columns[] = {
    SQLDB_MEMBER(year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(game_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    BATTING_STAT_COLUMNS(r)
};
#undef RECORD

#define RECORD BASIC_PITCHING_STATS
// Unlike the batting lines, these carry every integer count of the totals, tb and s included, and
// leave out the rates. ip, ab and bf stand in other places than in PITCHING_STAT_COLUMNS, so the
// two tables should be read by column name.
const SQLDB_COLUMN<RECORD> pitching_line_columns[] = {
    SQLDB_GIVEN("player_id", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(game_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(level_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(split_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(ip, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(ab, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(tb, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(ha, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(k, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(bf, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rs, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(bb, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(r, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(er, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(gb, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(fb, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(pi, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(ipf, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(g, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(gs, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(w, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(l, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(s, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(sa, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(da, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(sh, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(sf, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(ta, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(hra, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(bk, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(ci, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(iw, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(wp, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(hp, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(gf, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(dp, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(qs, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(svo, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(bs, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(ra, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(cg, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(sho, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(sb, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(cs, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(hld, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(vorp, SQLDB_FIELD_DOUBLE),
};
#undef RECORD

#define RECORD PITCHING_STATS
// The four members ahead of the macro are the ones PITCHING_STAT_COLUMNS leaves to the table using
// it; level_id and split_id already come from the macro and must not be listed again.
const SQLDB_COLUMN<RECORD> pitching_total_columns[] = {
    SQLDB_MEMBER(year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(game_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    PITCHING_STAT_COLUMNS(r)
};
#undef RECORD

#define RECORD BASIC_FIELDING_STATS
// There is no game_id column, unlike in the batting and pitching lines, so a row cannot be traced
// to a single game. All columns are integers; the rates such as pct and cera exist in the totals'
// table alone.
const SQLDB_COLUMN<RECORD> fielding_line_columns[] = {
    SQLDB_GIVEN("player_id", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(level_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(split_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(position, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(tc, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(a, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(po, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(er, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(ip, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(g, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(gs, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(e, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(dp, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(tp, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(pb, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(sba, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rto, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(ipf, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(plays, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(plays_base, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(roe, SQLDB_FIELD_SHORT),
};
#undef RECORD

#define RECORD FIELDING_STATS
// year, league_id and sub_league_id are given columns, while team_id between them is read from the
// record. The entries after FIELDING_STAT_COLUMNS(r) extend the shared list for this table alone;
// put there, they do not change other users of the macro.
const SQLDB_COLUMN<RECORD> fielding_total_columns[] = {
    SQLDB_GIVEN("year", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_GIVEN("league_id", SQLDB_FIELD_LONG, 0),
    SQLDB_GIVEN("sub_league_id", SQLDB_FIELD_LONG, 0),
    FIELDING_STAT_COLUMNS(r)
    SQLDB_MEMBER(zr, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(plays, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(plays_base, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(roe, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(eff, SQLDB_FIELD_DOUBLE),
};
#undef RECORD

// A row writer called without its row object: the record's error box and log line, and no row.
bool no_row_object(SQLDB_TABLE_OBJECT* table, const char* record) {
    // True means the table is missing, so a writer turns true into its own return of false. A
    // valid table gives false and shows nothing.
    if (table != nullptr) return false;
    // The std::string is needed because two C strings cannot be joined with +, and the temporary
    // lives until the call ends, which keeps c_str() valid. record must not be null. For
    // "FIELDING_STATS" the text reads "FIELDING_STATS::sqldb_copy_values_into_table_object - empty
    // table object".
    error_msgbox((std::string(record) + "::sqldb_copy_values_into_table_object - empty table object").c_str());
    return true;
}

}  // namespace

// Reads the same array as individual_batting_sql_row, so a new SQLDB_MEMBER entry reaches the
// table and its rows together; a new SQLDB_GIVEN entry also needs a set call in the row writer.
// The null report belongs to the row writers; here the pointer goes straight on.
bool individual_batting_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, individual_columns); }

// False comes either from a null table, already reported, or from sqldb_put_columns; the caller
// cannot tell them apart by the result.
bool individual_batting_sql_row(SQLDB_TABLE_OBJECT* table, const INDIVIDUAL_BATTING_STATS& line, int32_t player_id) {
    if (no_row_object(table, "INDIVIDUAL_BATTING_STATS")) return false;
    // The line does not supply the player, and sqldb_put_columns receives nothing but the line, so
    // the id has to be set by hand. The result of this call is not looked at.
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, individual_columns, line);
}

bool at_bat_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, at_bat_columns); }

bool at_bat_sql_row(SQLDB_TABLE_OBJECT* table, const SHORT_BATTING_STATS& at_bat, int32_t player_id) {
    if (no_row_object(table, "SHORT_BATTING_STATS")) return false;
    // player_id is the owner of the list the plate appearance sits in; the other player comes from
    // the record as opponent_player_id.
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, at_bat_columns, at_bat);
}

bool batting_line_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, batting_line_columns); }

bool batting_line_sql_row(SQLDB_TABLE_OBJECT* table, const BASIC_BATTING_STATS& line, int32_t player_id) {
    // The check comes before the first use of table, so a null pointer never reaches the field
    // calls below.
    if (no_row_object(table, "BASIC_BATTING_STATS")) return false;
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, batting_line_columns, line);
}

bool pitching_line_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, pitching_line_columns); }

bool pitching_line_sql_row(SQLDB_TABLE_OBJECT* table, const BASIC_PITCHING_STATS& line, int32_t player_id) {
    if (no_row_object(table, "BASIC_PITCHING_STATS")) return false;
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, pitching_line_columns, line);
}

bool fielding_line_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, fielding_line_columns); }

bool fielding_line_sql_row(SQLDB_TABLE_OBJECT* table, const BASIC_FIELDING_STATS& line, int32_t player_id) {
    if (no_row_object(table, "BASIC_FIELDING_STATS")) return false;
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, fielding_line_columns, line);
}

bool batting_total_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, batting_total_columns); }

// Takes no player_id and sets no field by hand, because batting_total_columns has no given column.
// Adding one there means adding a parameter and a set call here.
bool batting_total_sql_row(SQLDB_TABLE_OBJECT* table, const BATTING_STATS& total) {
    if (no_row_object(table, "BATTING_STATS")) return false;
    return sqldb_put_columns(table, batting_total_columns, total);
}

bool pitching_total_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, pitching_total_columns); }

bool pitching_total_sql_row(SQLDB_TABLE_OBJECT* table, const PITCHING_STATS& total) {
    if (no_row_object(table, "PITCHING_STATS")) return false;
    return sqldb_put_columns(table, pitching_total_columns, total);
}

bool fielding_total_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, fielding_total_columns); }

// The caller answers for year, league_id and sub_league_id fitting the total: they are written as
// passed, next to the team_id taken from the record, and nothing here compares them.
bool fielding_total_sql_row(SQLDB_TABLE_OBJECT* table, const FIELDING_STATS& total, int16_t year, int32_t league_id,
                            int32_t sub_league_id) {
    if (no_row_object(table, "FIELDING_STATS")) return false;
    // The int16_t year widens to int without loss, matching a column declared LONG here where the
    // other tables have year as SHORT.
    sqldb_set_field_int(table, "year", year);
    sqldb_set_field_int(table, "league_id", league_id);
    sqldb_set_field_int(table, "sub_league_id", sub_league_id);
    return sqldb_put_columns(table, fielding_total_columns, total);
}
