// The dumped tables of the world's geography and schedule: each record's columns and its row writer.
#include "model/world/world_sql_rows.h"

#include "model/world/nation.h"
#include "model/world/scheduled_game.h"
#include "mytools/sql_table.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"

namespace {

// RECORD names the record type whose columns follow. It is undefined after each table so that the
// next one can define it anew.
#define RECORD CITY
// nation_id has no value here, because the row writer is handed it as an argument. The other
// columns are read from the city record r.
const SQLDB_COLUMN<RECORD> city_columns[] = {
    SQLDB_VALUE("city_id", SQLDB_FIELD_LONG, 0, 1, r.city_id),
    // City ids are numbered across the world's nations (the text database's order), so the id alone is the key.
    SQLDB_GIVEN("nation_id", SQLDB_FIELD_LONG, 0),
    SQLDB_VALUE("name", SQLDB_FIELD_TEXT, 80, 0, r.name.c_str()),
    SQLDB_VALUE("region", SQLDB_FIELD_TEXT, 80, 0, r.region.c_str()),
    SQLDB_MEMBER(latitude, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(longitude, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(population, SQLDB_FIELD_LONG),
};
#undef RECORD
#define RECORD NATION
// A column holds a single value, so elements 0 to 4 of the language and ethnicity arrays are
// spread over numbered columns. Each language_ids column pairs with the language_ids_pct column of
// the same number.
const SQLDB_COLUMN<RECORD> nation_columns[] = {
    SQLDB_VALUE("nation_id", SQLDB_FIELD_LONG, 0, 1, r.nation_id),
    SQLDB_VALUE("name", SQLDB_FIELD_TEXT, 50, 0, r.name.c_str()),
    SQLDB_VALUE("short_name", SQLDB_FIELD_TEXT, 50, 0, r.short_name.c_str()),
    SQLDB_VALUE("abbreviation", SQLDB_FIELD_TEXT, 50, 0, r.abbreviation.c_str()),
    SQLDB_VALUE("name_nationality", SQLDB_FIELD_TEXT, 50, 0, r.name_nationality.c_str()),
    SQLDB_MEMBER(continent_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(language_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(gender, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(baseball_quality, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(population, SQLDB_FIELD_LONG),
    SQLDB_VALUE("language_ids0", SQLDB_FIELD_LONG, 0, 0, r.language_ids[0]),
    SQLDB_VALUE("language_ids1", SQLDB_FIELD_LONG, 0, 0, r.language_ids[1]),
    SQLDB_VALUE("language_ids2", SQLDB_FIELD_LONG, 0, 0, r.language_ids[2]),
    SQLDB_VALUE("language_ids3", SQLDB_FIELD_LONG, 0, 0, r.language_ids[3]),
    SQLDB_VALUE("language_ids4", SQLDB_FIELD_LONG, 0, 0, r.language_ids[4]),
    SQLDB_VALUE("language_ids_pct0", SQLDB_FIELD_LONG, 0, 0, r.language_ids_pct[0]),
    SQLDB_VALUE("language_ids_pct1", SQLDB_FIELD_LONG, 0, 0, r.language_ids_pct[1]),
    SQLDB_VALUE("language_ids_pct2", SQLDB_FIELD_LONG, 0, 0, r.language_ids_pct[2]),
    SQLDB_VALUE("language_ids_pct3", SQLDB_FIELD_LONG, 0, 0, r.language_ids_pct[3]),
    SQLDB_VALUE("language_ids_pct4", SQLDB_FIELD_LONG, 0, 0, r.language_ids_pct[4]),
    SQLDB_MEMBER(language_pct_total, SQLDB_FIELD_LONG),
    SQLDB_VALUE("ethnicity_pct0", SQLDB_FIELD_LONG, 0, 0, r.ethnicity_pct[0]),
    SQLDB_VALUE("ethnicity_pct1", SQLDB_FIELD_LONG, 0, 0, r.ethnicity_pct[1]),
    SQLDB_VALUE("ethnicity_pct2", SQLDB_FIELD_LONG, 0, 0, r.ethnicity_pct[2]),
    SQLDB_VALUE("ethnicity_pct3", SQLDB_FIELD_LONG, 0, 0, r.ethnicity_pct[3]),
    SQLDB_VALUE("ethnicity_pct4", SQLDB_FIELD_LONG, 0, 0, r.ethnicity_pct[4]),
    SQLDB_MEMBER(quality_total, SQLDB_FIELD_LONG),
};
#undef RECORD
#define RECORD SCHEDULED_GAME
// game_id must stay the first entry: game_sql_columns adds it by hand and takes the rest from the
// second entry on. The date column is built by get_date() instead of being read from a single
// member.
const SQLDB_COLUMN<RECORD> game_columns[] = {
    SQLDB_VALUE("game_id", SQLDB_FIELD_LONG, 0, 1, r.game_id),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(home_team, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(away_team, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(attendance, SQLDB_FIELD_LONG),
    SQLDB_VALUE("date", SQLDB_FIELD_DATE, 0, 0, r.get_date()),
    SQLDB_MEMBER(time, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(game_type, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(played, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(dh, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(innings, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(runs0, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(runs1, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(hits0, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(hits1, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(errors0, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(errors1, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(winning_pitcher, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(losing_pitcher, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(save_pitcher, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(starter0, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(starter1, SQLDB_FIELD_LONG),
};
#undef RECORD
}  // namespace

// Defines the fields from the same array that city_sql_row fills them from, so a column added
// there reaches both the table and its rows.
bool city_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, city_columns); }

// Writes one city as a row. The caller supplies the id of the nation whose city list it is
// walking.
bool city_sql_row(SQLDB_TABLE_OBJECT* table, const CITY& city, int32_t nation_id) {
    if (table == nullptr) {
        error_msgbox("CITY::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // Set separately because the column array has no value for it; the call below fills in the
    // fields read from the city.
    sqldb_set_field_int(table, "nation_id", nation_id);
    return sqldb_put_columns(table, city_columns, city);
}

bool nation_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, nation_columns); }

// Every value comes from the nation itself, so the column array alone fills the row.
bool nation_sql_row(SQLDB_TABLE_OBJECT* table, const NATION& nation) {
    if (table == nullptr) {
        error_msgbox("NATION::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    return sqldb_put_columns(table, nation_columns, nation);
}

// Defines one of two tables about games: type 0 has one row for each game, filled by game_sql_row,
// and type 1 holds the line score, filled by game_score_sql_row. A null table gives false without
// a message.
bool game_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type) {
    if (table == nullptr) return false;
    // Both tables start with the game's id as a key field, which lets line score rows be joined to
    // their game.
    sqldb_add_field(table, "game_id", SQLDB_FIELD_LONG, 0, 1);
    switch (table_type) {
    case 0:
        // Starts at 1 because game_id has been added above. Only name and type are taken from the
        // array, while size and key are passed as 0, so a text length or key flag given there
        // would not reach this table.
        for (size_t i = 1; i < sizeof game_columns / sizeof game_columns[0]; ++i)
            sqldb_add_field(table, game_columns[i].name, game_columns[i].field_type, 0, 0);
        return true;
    case 1:
        // Team and inning join game_id in the key, since a game has a row for each side and
        // inning.
        sqldb_add_field(table, "team", SQLDB_FIELD_BYTE, 0, 1);
        sqldb_add_field(table, "inning", SQLDB_FIELD_BYTE, 0, 1);
        sqldb_add_field(table, "score", SQLDB_FIELD_BYTE, 0, 0);
        return true;
    default:
        error_msgbox("SCHEDULED_GAME::sqldb_create_fields_list_in_table_object - unknown table type");
        return false;
    }
}

// Fills a row of the type 0 table; the line score is written apart from it by game_score_sql_row.
bool game_sql_row(SQLDB_TABLE_OBJECT* table, const SCHEDULED_GAME& game) {
    if (table == nullptr) {
        error_msgbox("SCHEDULED_GAME::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    return sqldb_put_columns(table, game_columns, game);
}

// Writes the score of one side in one inning, so the caller loops over both. Side and inning are
// used directly as indexes and must lie within the game's line_score.
bool game_score_sql_row(SQLDB_TABLE_OBJECT* table, const SCHEDULED_GAME& game, int32_t side, int32_t inning) {
    if (table == nullptr) return false;
    sqldb_set_field_int(table, "game_id", game.game_id);
    sqldb_set_field_byte(table, "team", static_cast<uint8_t>(side));
    sqldb_set_field_int(table, "inning", inning);
    // Innings count from 1 in the table but from 0 in the array: inning 9 reads element 8.
    sqldb_set_field_byte(table, "score", game.line_score[side][inning - 1]);
    return true;
}
