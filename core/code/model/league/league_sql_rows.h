// The dumped tables of the leagues ("leagues") and their events ("league_events"): each record's columns and
// its row writer.
#pragma once

#include <cstdint>

class LEAGUE;
class LEAGUE_EVENT;
class SQLDB_TABLE_OBJECT;
class WORLD;

bool league_event_sql_columns(SQLDB_TABLE_OBJECT* table);
// Without a table object an error and false.
bool league_event_sql_row(SQLDB_TABLE_OBJECT* table, const LEAGUE_EVENT& event);
// Table type 0 only; another type shows an error after `league_id` and answers false.
bool league_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type);
// With the world's currency factor, start year and date. Without a table object an error and false; a table
// type other than 0 an error and false once `league_id` is set.
bool league_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, const LEAGUE& league, const WORLD& world);
