// The dumped tables of the statistics records: each record's columns and its row writer.
#pragma once

#include <cstdint>

class BASIC_BATTING_STATS;
class BASIC_FIELDING_STATS;
class BASIC_PITCHING_STATS;
class BATTING_STATS;
class FIELDING_STATS;
class INDIVIDUAL_BATTING_STATS;
class PITCHING_STATS;
class SHORT_BATTING_STATS;
class SQLDB_TABLE_OBJECT;

// Each declaration appends the record's columns (false, nothing appended, without a table object); each
// writer fills the row of one record (false without a table object).
bool individual_batting_sql_columns(SQLDB_TABLE_OBJECT* table);
bool individual_batting_sql_row(SQLDB_TABLE_OBJECT* table, const INDIVIDUAL_BATTING_STATS& line, int32_t player_id);
bool at_bat_sql_columns(SQLDB_TABLE_OBJECT* table);
bool at_bat_sql_row(SQLDB_TABLE_OBJECT* table, const SHORT_BATTING_STATS& at_bat, int32_t player_id);
bool batting_line_sql_columns(SQLDB_TABLE_OBJECT* table);
bool batting_line_sql_row(SQLDB_TABLE_OBJECT* table, const BASIC_BATTING_STATS& line, int32_t player_id);
bool pitching_line_sql_columns(SQLDB_TABLE_OBJECT* table);
bool pitching_line_sql_row(SQLDB_TABLE_OBJECT* table, const BASIC_PITCHING_STATS& line, int32_t player_id);
bool fielding_line_sql_columns(SQLDB_TABLE_OBJECT* table);
bool fielding_line_sql_row(SQLDB_TABLE_OBJECT* table, const BASIC_FIELDING_STATS& line, int32_t player_id);
bool batting_total_sql_columns(SQLDB_TABLE_OBJECT* table);
bool batting_total_sql_row(SQLDB_TABLE_OBJECT* table, const BATTING_STATS& total);
bool pitching_total_sql_columns(SQLDB_TABLE_OBJECT* table);
bool pitching_total_sql_row(SQLDB_TABLE_OBJECT* table, const PITCHING_STATS& total);
bool fielding_total_sql_columns(SQLDB_TABLE_OBJECT* table);
// The year, league and sub-league are those passed in, not the record's own.
bool fielding_total_sql_row(SQLDB_TABLE_OBJECT* table, const FIELDING_STATS& total, int16_t year, int32_t league_id,
                            int32_t sub_league_id);
