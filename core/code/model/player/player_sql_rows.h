// The dumped tables of the players: each record's columns and its row writer.
#pragma once

#include <cstdint>

class CALENDAR_DATE;
class PLAYER;
class PLAYER_AWARD;
class PLAYER_LEAGUE_LEADER;
class PLAYER_STREAK;
class SQLDB_TABLE_OBJECT;

// Table types 0 "players" .. 7 "players_value"; another type shows an error after the three leading columns
// and answers false.
bool player_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type);
// Shows the player's true ratings first (the rating columns carry them), brings his age up to today, and
// writes money in the world's currency (the stored amounts times the factor). Without a table object or
// with an unknown type an error and false.
bool player_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, PLAYER& player, const CALENDAR_DATE& today,
                    double currency_factor);
bool player_award_sql_columns(SQLDB_TABLE_OBJECT* table);
bool player_award_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_AWARD& award, int32_t player_id);
bool player_league_leader_sql_columns(SQLDB_TABLE_OBJECT* table);
// The league id is the one the dump passes.
bool player_league_leader_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_LEAGUE_LEADER& entry, int32_t player_id,
                                  int32_t league_id);
bool player_streak_sql_columns(SQLDB_TABLE_OBJECT* table);
bool player_streak_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_STREAK& streak, int32_t player_id);
