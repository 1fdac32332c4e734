// The dumped tables of the players: each record's columns and its row writer.
#pragma once

#include <cstdint>

class PLAYER;
class PLAYER_AWARD;
class PLAYER_LEAGUE_LEADER;
class PLAYER_STREAK;
class SQLDB_TABLE_OBJECT;

bool player_award_sql_columns(SQLDB_TABLE_OBJECT* table);
bool player_award_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_AWARD& award, int32_t player_id);
bool player_league_leader_sql_columns(SQLDB_TABLE_OBJECT* table);
// The league id is the one the dump passes.
bool player_league_leader_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_LEAGUE_LEADER& entry, int32_t player_id,
                                  int32_t league_id);
bool player_streak_sql_columns(SQLDB_TABLE_OBJECT* table);
bool player_streak_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_STREAK& streak, int32_t player_id);
