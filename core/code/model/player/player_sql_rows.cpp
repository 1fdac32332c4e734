// The dumped tables of the players' awards, streaks and league-leader places: each record's columns and its
// row writer.
#include "model/player/player_sql_rows.h"

#include "model/player/awards.h"
#include "model/player/player_sub_records.h"
#include "mytools/sql_table.h"
#include "zirk/calendar_date.h"

namespace {

#define RECORD PLAYER_AWARD
const SQLDB_COLUMN<RECORD> award_columns[] = {
    SQLDB_GIVEN("player_id", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(sub_league_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(award_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(season, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(position, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(day, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(month, SQLDB_FIELD_BYTE),
};
#undef RECORD
#define RECORD PLAYER_LEAGUE_LEADER
const SQLDB_COLUMN<RECORD> leader_columns[] = {
    SQLDB_GIVEN("player_id", SQLDB_FIELD_LONG, 0),
    SQLDB_GIVEN("league_id", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(sub_league_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(category, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(place, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(amount, SQLDB_FIELD_DOUBLE),
};
#undef RECORD
#define RECORD PLAYER_STREAK
const SQLDB_COLUMN<RECORD> streak_columns[] = {
    SQLDB_GIVEN("player_id", SQLDB_FIELD_LONG, 0),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(streak_id, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(value, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(has_ended, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(started, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(ended, SQLDB_FIELD_DATE),
};
#undef RECORD
}  // namespace

bool player_award_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, award_columns); }

bool player_award_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_AWARD& award, int32_t player_id) {
    if (table == nullptr) return false;
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, award_columns, award);
}

bool player_league_leader_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, leader_columns); }

bool player_league_leader_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_LEAGUE_LEADER& entry, int32_t player_id,
                                  int32_t league_id) {
    if (table == nullptr) return false;
    sqldb_set_field_int(table, "player_id", player_id);
    sqldb_set_field_int(table, "league_id", league_id);
    return sqldb_put_columns(table, leader_columns, entry);
}

bool player_streak_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, streak_columns); }

bool player_streak_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_STREAK& streak, int32_t player_id) {
    if (table == nullptr) return false;
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, streak_columns, streak);
}
