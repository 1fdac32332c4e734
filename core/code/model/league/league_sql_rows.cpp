// The dumped tables of the leagues and their events: each record's columns and its row writer.
#include "model/league/league_sql_rows.h"

#include <cstdio>
#include <string>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "mytools/sql_table.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"
#include "zirk/colour_values.h"

namespace {

// A colour as "#RRGGBB" of its low 24 bits.
std::string colour_text(int32_t colour) {
    char text[COLOUR_TEXT_SIZE];
    // The cast keeps the bit pattern of a negative colour: -1 becomes 0xFFFFFFFF, whose low 24
    // bits are all set. The buffer is sized by COLOUR_TEXT_SIZE, so that constant has to go on
    // covering the seven characters of the text and its terminator.
    colour_to_text(static_cast<uint32_t>(colour), text);
    // The return builds a std::string from the characters up to the terminator, so the caller gets
    // its own copy and nothing points into the local buffer once the function ends.
    return text;
}

// RECORD names the record type for the array below and is dropped right after it. The league table
// defines it again with another type, and without the #undef between them that second #define
// would be a conflicting redefinition.
#define RECORD LEAGUE_EVENT
// One list serves both the field definitions and the row values of an event, so an entry added
// here reaches league_event_sql_columns and league_event_sql_row together. SQLDB_MEMBER entries
// give just a member and a type. The name is a string object, so its entry spells out the column
// name, the width of 50 and an expression over the record `r`.
const SQLDB_COLUMN<RECORD> event_columns[] = {
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(start_date, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(type, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(event_over, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(deleted, SQLDB_FIELD_BIT),
    SQLDB_VALUE("name", SQLDB_FIELD_TEXT, 50, 0, r.name.c_str()),
    SQLDB_MEMBER(gender, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(needs_human_action, SQLDB_FIELD_BIT),
};
#undef RECORD
// The same macro now stands for LEAGUE. Entries between this line and the next #undef are
// therefore written against a league, and an event column placed here would not find its members.
#define RECORD LEAGUE
// The order of the entries is the order of the fields, and `league_id` must stay first because
// league_sql_columns adds entry 0 on its own as the key-flagged field. Array members are spread
// over numbered columns, eight for the player salaries and ten for the fielding ratings, so a
// longer array needs new entries by hand. `allstar_game` and `rules_allstar_game` both read the
// one member `allstar_game`. The SQLDB_GIVEN entries hold no expression over the league;
// league_sql_row sets those three fields by name. The colour columns are 8 wide for a text of
// seven characters.
const SQLDB_COLUMN<RECORD> league_columns[] = {
    SQLDB_VALUE("league_id", SQLDB_FIELD_LONG, 0, 1, r.league_id),
    SQLDB_VALUE("name", SQLDB_FIELD_TEXT, 50, 0, r.name.c_str()),
    SQLDB_VALUE("abbr", SQLDB_FIELD_TEXT, 50, 0, r.abbr.c_str()),
    SQLDB_MEMBER(nation_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(language_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(gender, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(historical_league, SQLDB_FIELD_BIT),
    SQLDB_VALUE("logo_file", SQLDB_FIELD_TEXT, 200, 0, r.logo_file.c_str()),
    SQLDB_VALUE("players_path", SQLDB_FIELD_TEXT, 200, 0, r.players_path.c_str()),
    SQLDB_MEMBER(start_date, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(preferred_start_date, SQLDB_FIELD_DATE),
    SQLDB_VALUE("pitcher_award_name", SQLDB_FIELD_TEXT, 50, 0, r.pitcher_award_name.c_str()),
    SQLDB_VALUE("hitter_award_name", SQLDB_FIELD_TEXT, 50, 0, r.hitter_award_name.c_str()),
    SQLDB_VALUE("rookie_award_name", SQLDB_FIELD_TEXT, 50, 0, r.rookie_award_name.c_str()),
    SQLDB_VALUE("defense_award_name", SQLDB_FIELD_TEXT, 50, 0, r.defense_award_name.c_str()),
    SQLDB_MEMBER(fictional_players, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(start_fantasy_draft, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(trading_deadline, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(winter_meetings, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(arbitration_offering, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(show_draft_pool, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rosters_expanded, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(draft_date, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(rule_5_draft_date, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(roster_expand_date, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(trade_deadline_date, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(allstar_date, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(days_until_deadline, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(next_draft_type, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(parent_league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_state, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(season_year, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(historical_year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(league_level, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(stats_detail, SQLDB_FIELD_LONG),
    SQLDB_VALUE("historical_import_path", SQLDB_FIELD_TEXT, 200, 0, r.historical_import_path.c_str()),
    SQLDB_MEMBER(foreigner_percentage, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(was_wexo6, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(was_65, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(allstar_game, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(auto_schedule_allstar, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(allstar_team_id0, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(allstar_team_id1, SQLDB_FIELD_LONG),
    SQLDB_VALUE("schedule_file_1", SQLDB_FIELD_TEXT, 200, 0, r.schedule_file_1.c_str()),
    SQLDB_VALUE("schedule_file_2", SQLDB_FIELD_TEXT, 200, 0, r.schedule_file_2.c_str()),
    SQLDB_MEMBER(rules_rule_5, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_minor_league_options, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_trading, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_draft_pick_trading, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_financials, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_amateur_draft, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_fa_compensation, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_schedule_balanced, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_schedule_inter_league, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_schedule_force_start_day, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_trades_other_leagues, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_free_agents_from_other_leagues, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_free_agents_leave_other_leagues, SQLDB_FIELD_BIT),
    SQLDB_VALUE("rules_allstar_game", SQLDB_FIELD_BIT, 0, 0, r.allstar_game),
    SQLDB_MEMBER(rules_spring_training, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_active_roster_limit, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_secondary_roster_limit, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_expanded_roster_limit, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_min_service_days, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_waiver_period_length, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_dfa_period_length, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_fa_minimum_years, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_salary_arbitration_minimum_years, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_minor_league_fa_minimum_years, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_foreigner_limit, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_foreigner_pitcher_limit, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_foreigner_hitter_limit, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_schedule_games_per_team, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_schedule_typical_series, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_schedule_preferred_start_day, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_amateur_draft_rounds, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(rules_minimum_salary, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(rules_salary_cap, SQLDB_FIELD_LONG),
    SQLDB_VALUE("rules_player_salary0", SQLDB_FIELD_LONG, 0, 0, r.rules_player_salary[0]),
    SQLDB_VALUE("rules_player_salary1", SQLDB_FIELD_LONG, 0, 0, r.rules_player_salary[1]),
    SQLDB_VALUE("rules_player_salary2", SQLDB_FIELD_LONG, 0, 0, r.rules_player_salary[2]),
    SQLDB_VALUE("rules_player_salary3", SQLDB_FIELD_LONG, 0, 0, r.rules_player_salary[3]),
    SQLDB_VALUE("rules_player_salary4", SQLDB_FIELD_LONG, 0, 0, r.rules_player_salary[4]),
    SQLDB_VALUE("rules_player_salary5", SQLDB_FIELD_LONG, 0, 0, r.rules_player_salary[5]),
    SQLDB_VALUE("rules_player_salary6", SQLDB_FIELD_LONG, 0, 0, r.rules_player_salary[6]),
    SQLDB_VALUE("rules_player_salary7", SQLDB_FIELD_LONG, 0, 0, r.rules_player_salary[7]),
    SQLDB_MEMBER(rules_average_coach_salary, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(rules_average_attendance, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(rules_average_media_contract, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(rules_cash_maximum, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(rules_average_ticket_price, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(rules_revenue_sharing, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_media_contract_fixed, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_owner_decides_budget, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_schedule_auto_adjust_dates, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rules_historical_import_rookies, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(hof_hits, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(hof_homeruns, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(hof_wins, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(hof_saves, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(hof_vorp, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(hof_era_wins, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(hof_avg_hits, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(hof_era, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(hof_avg, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(avg_rating_contact, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(avg_rating_gap, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(avg_rating_power, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(avg_rating_eye, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(avg_rating_strikeouts, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(avg_rating_stuff, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(avg_rating_movement, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(avg_rating_control, SQLDB_FIELD_LONG),
    SQLDB_VALUE("avg_rating_fielding0", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[0]),
    SQLDB_VALUE("avg_rating_fielding1", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[1]),
    SQLDB_VALUE("avg_rating_fielding2", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[2]),
    SQLDB_VALUE("avg_rating_fielding3", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[3]),
    SQLDB_VALUE("avg_rating_fielding4", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[4]),
    SQLDB_VALUE("avg_rating_fielding5", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[5]),
    SQLDB_VALUE("avg_rating_fielding6", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[6]),
    SQLDB_VALUE("avg_rating_fielding7", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[7]),
    SQLDB_VALUE("avg_rating_fielding8", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[8]),
    SQLDB_VALUE("avg_rating_fielding9", SQLDB_FIELD_LONG, 0, 0, r.avg_rating_fielding[9]),
    SQLDB_MEMBER(avg_rating_overall, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(avg_rating_age, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_ab, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_h, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_d, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_t, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_hr, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_bb, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_hp, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_k, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_pa, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_totals_babip, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_mod_h, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_mod_d, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_mod_t, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_mod_hr, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_mod_bb, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_mod_hp, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_mod_k, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(league_totals_mod_babip, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(ml_equivalencies_avg, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(ml_equivalencies_hr, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(ml_equivalencies_eb, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(ml_equivalencies_bb, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(ml_equivalencies_k, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(ml_equivalencies_hp, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_contact, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_gap, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_power, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_eye, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_strikeouts, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_stuff, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_movement, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_control, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_speed, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(player_creation_modifier_fielding, SQLDB_FIELD_DOUBLE),
    SQLDB_GIVEN("financial_coefficient", SQLDB_FIELD_DOUBLE, 0),
    SQLDB_GIVEN("world_start_year", SQLDB_FIELD_LONG, 0),
    SQLDB_GIVEN("current_date", SQLDB_FIELD_DATE, 0),
    SQLDB_VALUE("background_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.get_background_color()).c_str()),
    SQLDB_VALUE("text_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.get_text_color()).c_str()),
};
#undef RECORD
}  // namespace

// Events have no table type to check and no field that must be added ahead of the others, so the
// whole array goes over in one call, unlike the leagues, whose fields are added one by one.
bool league_event_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, event_columns); }

// Expects a table whose fields were defined from the same event_columns array, since the values
// are written by way of that list. The answer is that of sqldb_put_columns, except when there is
// no table object.
bool league_event_sql_row(SQLDB_TABLE_OBJECT* table, const LEAGUE_EVENT& event) {
    // The message names LEAGUE_EVENT::sqldb_copy_values_into_table_object and not this function,
    // so a search for the text shown to the user leads here. Returning at once keeps the null
    // pointer from reaching the column writer.
    if (table == nullptr) {
        error_msgbox("LEAGUE_EVENT::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    return sqldb_put_columns(table, event_columns, event);
}

// Defines the fields of the leagues table in two steps: first the identifier, then, for table type
// 0, the rest of league_columns. The fields come from the same array as the values in
// league_sql_row, which keeps the two in agreement.
bool league_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type) {
    // A missing table is answered quietly with false here, while league_sql_row also shows an
    // error for it.
    if (table == nullptr) return false;
    // The identifier is added before the type is checked, so a call with an unknown type still
    // leaves the table with this one field. The width is 0 and the last argument is 1, matching
    // the values in the array's first entry.
    sqldb_add_field(table, league_columns[0].name, league_columns[0].field_type, 0, 1);
    if (table_type != 0) {
        error_msgbox("LEAGUE::sqldb_create_fields_list_in_table_object - unknown table type");
        return false;
    }
    // Starts at 1 because entry 0 is already in the table; starting at 0 would add `league_id`
    // twice. The bound is worked out from the array itself, so new entries are picked up without
    // touching the loop. The last argument is a fixed 0, so a flag of 1 written in a later entry
    // would not be passed on by this loop.
    for (size_t i = 1; i < sizeof league_columns / sizeof league_columns[0]; ++i)
        sqldb_add_field(table, league_columns[i].name, league_columns[i].field_type, league_columns[i].width, 0);
    // Reaching this point means every entry was handed over. The results of the single
    // sqldb_add_field calls are not looked at, so true does not report on them.
    return true;
}

// Fills one row from two sources: the league supplies its own columns and the world supplies three
// values shared by all leagues of the dump. Both arguments are read only; what changes is the
// table object.
bool league_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, const LEAGUE& league, const WORLD& world) {
    if (table == nullptr) {
        error_msgbox("LEAGUE::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // Set ahead of the type check, in step with league_sql_columns, which also handles `league_id`
    // first. After an unknown table type the row therefore holds the identifier and nothing else
    // from this call.
    sqldb_set_field_int(table, "league_id", league.league_id);
    if (table_type != 0) {
        error_msgbox("LEAGUE::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    // These three fields have SQLDB_GIVEN entries in league_columns because their values live in
    // the world and not in the league. The names here must match the names in the array letter for
    // letter; renaming a column in one place only would part the value from its field.
    sqldb_set_field_double(table, "financial_coefficient", world.financial_coefficient);
    sqldb_set_field_int(table, "world_start_year", world.world_start_year);
    sqldb_set_field_date(table, "current_date", world.current_date);
    // The league's own columns follow once the world's values are in place, and the answer of this
    // call alone decides the result of the function.
    return sqldb_put_columns(table, league_columns, league);
}
