// The dumped tables of the world's geography and schedule ("cities", "nations", "games", "games_score"):
// each record's columns and its row writer.
#pragma once

#include <cstdint>

class CITY;
class NATION;
class SCHEDULED_GAME;
class SQLDB_TABLE_OBJECT;

bool city_sql_columns(SQLDB_TABLE_OBJECT* table);
// A city's id is unique only within its nation, which the dump passes.
bool city_sql_row(SQLDB_TABLE_OBJECT* table, const CITY& city, int32_t nation_id);
bool nation_sql_columns(SQLDB_TABLE_OBJECT* table);
bool nation_sql_row(SQLDB_TABLE_OBJECT* table, const NATION& nation);
// Table type 0 "games", 1 "games_score"; another type shows an error after `game_id` and answers false.
bool game_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type);
// A "games" row; without a table object an error and false.
bool game_sql_row(SQLDB_TABLE_OBJECT* table, const SCHEDULED_GAME& game);
// A "games_score" row: side 0 or 1, inning from 1.
bool game_score_sql_row(SQLDB_TABLE_OBJECT* table, const SCHEDULED_GAME& game, int32_t side, int32_t inning);
