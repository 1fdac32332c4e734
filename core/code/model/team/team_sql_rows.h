// The dumped tables of the teams ("teams" .. "team_roster_staff"), their seasons ("team_history" ..
// "team_history_financials") and the human managers ("human_managers" .. "human_manager_history_financials"):
// each record's columns and its row writer.
#pragma once

#include <cstdint>

class HUMAN_MANAGER;
class SQLDB_TABLE_OBJECT;
class TEAM;
class TEAM_HISTORY;

// Table types 0 to 11; types 9 (affiliations) and 10 (player lists) are filled by the dump itself. Another
// type shows an error after `team_id` and answers false.
bool team_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type);
// Money in the world's currency (the stored amounts times the factor, rounded half away from zero); the
// "teams" row fills in cap and jersey colours still unset. Errors and false without a table object or for
// a type the dump fills itself.
bool team_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, TEAM& team, double currency_factor);
// Table types 0 to 5, keyed by team and year; values as stored (no currency factor).
bool team_history_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type);
bool team_history_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, const TEAM_HISTORY& season);
// Table types 0 (the managers) and 1 to 6 (their seasons, with a season record); no keys.
bool human_manager_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type);
bool human_manager_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, const HUMAN_MANAGER& manager,
                           const TEAM_HISTORY* season);
