// The dumped tables of the teams, their seasons and the human managers: each record's columns and its row
// writer (generated lists of columns; the leading identifiers are set by the row writers).
#include "model/team/team_sql_rows.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "model/person/person.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/stats/stats_sql_columns.h"
#include "mytools/sql_table.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"
#include "zirk/colour_values.h"

namespace {

// Describes the database tables of teams, team seasons and human managers, and fills their rows.
// Static column lists pair a column's name and type with the expression that reads it from a
// record; the lists are then gathered in arrays indexed by table type. For each kind of record one
// function adds the fields to a table object and another sets the values, both from the same list,
// so that names and types agree. Leading identifiers are added and set by hand around the lists.
// The table object also carries the currency factor, which must be set before team money is
// written.
std::string colour_text(int32_t colour) {
    char text[COLOUR_TEXT_SIZE];
    colour_to_text(static_cast<uint32_t>(colour), text);
    return text;
}

// An amount in the world's currency, rounded half away from zero.
int64_t money(const SQLDB_TABLE_OBJECT* table, int32_t amount) { return std::llround(amount * table->currency_factor); }

// A manager's name is held by pointer and may be missing; a null one is written as empty text.
const char* name_text(const PERSON_NAME* name) { return name != nullptr ? name->name.c_str() : ""; }

// RECORD gives the column lists their record type and is set anew for each one. In the column
// expressions r is the record and t the table being filled. It must be undefined again before the
// templates below, which use RECORD as a parameter name that the macro would otherwise replace.
#define RECORD TEAM
// The cap and jersey colours are read straight from the members, so team_sql_row has to run the
// colour getters before this list is written.
const SQLDB_COLUMN<RECORD> team_columns[] = {
    // The name alone as get_name gives it (one blank for a name never set).
    SQLDB_VALUE("name", SQLDB_FIELD_TEXT, 50, 0, get_name(r, false).c_str()),
    SQLDB_VALUE("abbr", SQLDB_FIELD_TEXT, 50, 0, r.abbr.c_str()),
    SQLDB_VALUE("nickname", SQLDB_FIELD_TEXT, 50, 0, r.nickname.c_str()),
    SQLDB_VALUE("logo_file", SQLDB_FIELD_TEXT, 200, 0, r.logo_file.c_str()),
    SQLDB_MEMBER(city_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(park_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(sub_league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(nation_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(parent_team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(level, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(prevent_any_moves, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(human_team, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(human_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(gender, SQLDB_FIELD_LONG),
    SQLDB_VALUE("background_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.background_color).c_str()),
    SQLDB_VALUE("text_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.text_color).c_str()),
    SQLDB_VALUE("ballcaps_main_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.ballcaps_main_color).c_str()),
    SQLDB_VALUE("ballcaps_visor_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.ballcaps_visor_color).c_str()),
    SQLDB_VALUE("jersey_main_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.jersey_main_color).c_str()),
    SQLDB_VALUE("jersey_secondary_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.jersey_secondary_color).c_str()),
    SQLDB_VALUE("jersey_pin_stripes_color_id", SQLDB_FIELD_TEXT, 8, 0, colour_text(r.jersey_pin_stripes_color).c_str()),
    SQLDB_MEMBER(allstar_team, SQLDB_FIELD_BIT),
    SQLDB_VALUE("historical_id", SQLDB_FIELD_TEXT, 50, 0, r.historical_id.c_str()),
};
#undef RECORD
#define RECORD TEAM
// Year and league come from the statistics line itself, not from the team, so the row says which
// season and league its numbers belong to. The pitching and fielding lists do the same.
const SQLDB_COLUMN<RECORD> team_batting_columns[] = {
    SQLDB_VALUE("year", SQLDB_FIELD_SHORT, 0, 0, r.batting_stats.year),
    SQLDB_VALUE("league_id", SQLDB_FIELD_LONG, 0, 0, r.batting_stats.league_id),
    BATTING_STAT_COLUMNS(r.batting_stats)
};
#undef RECORD
#define RECORD TEAM
const SQLDB_COLUMN<RECORD> team_pitching_columns[] = {
    SQLDB_VALUE("year", SQLDB_FIELD_SHORT, 0, 0, r.pitching_stats.year),
    SQLDB_VALUE("league_id", SQLDB_FIELD_LONG, 0, 0, r.pitching_stats.league_id),
    PITCHING_STAT_COLUMNS(r.pitching_stats)
};
#undef RECORD
#define RECORD TEAM
// Shares PITCHING_STAT_COLUMNS with the overall and the starters' tables, so the three have the
// same columns and differ only in the statistics line they read. A column added to that macro
// appears in all of them, and in the history pitching table too.
const SQLDB_COLUMN<RECORD> team_bullpen_columns[] = {
    SQLDB_VALUE("year", SQLDB_FIELD_SHORT, 0, 0, r.bullpen_pitching_stats.year),
    SQLDB_VALUE("league_id", SQLDB_FIELD_LONG, 0, 0, r.bullpen_pitching_stats.league_id),
    PITCHING_STAT_COLUMNS(r.bullpen_pitching_stats)
};
#undef RECORD
#define RECORD TEAM
const SQLDB_COLUMN<RECORD> team_starting_columns[] = {
    SQLDB_VALUE("year", SQLDB_FIELD_SHORT, 0, 0, r.starting_pitching_stats.year),
    SQLDB_VALUE("league_id", SQLDB_FIELD_LONG, 0, 0, r.starting_pitching_stats.league_id),
    PITCHING_STAT_COLUMNS(r.starting_pitching_stats)
};
#undef RECORD
#define RECORD TEAM
const SQLDB_COLUMN<RECORD> team_fielding_columns[] = {
    SQLDB_VALUE("year", SQLDB_FIELD_SHORT, 0, 0, r.fielding_stats.year),
    SQLDB_VALUE("league_id", SQLDB_FIELD_LONG, 0, 0, r.fielding_stats.league_id),
    FIELDING_STAT_COLUMNS(r.fielding_stats)
};
#undef RECORD
#define RECORD TEAM
// The standings carry no year or league column; team_id alone identifies the row.
const SQLDB_COLUMN<RECORD> team_record_columns[] = {
    SQLDB_VALUE("g", SQLDB_FIELD_SHORT, 0, 0, r.g),
    SQLDB_VALUE("w", SQLDB_FIELD_SHORT, 0, 0, r.w),
    SQLDB_VALUE("l", SQLDB_FIELD_SHORT, 0, 0, r.l),
    SQLDB_VALUE("pos", SQLDB_FIELD_SHORT, 0, 0, r.pos),
    SQLDB_VALUE("pct", SQLDB_FIELD_DOUBLE, 0, 0, r.pct),
    SQLDB_VALUE("gb", SQLDB_FIELD_DOUBLE, 0, 0, r.gb),
    SQLDB_VALUE("streak", SQLDB_FIELD_SHORT, 0, 0, r.streak),
    SQLDB_VALUE("magic_number", SQLDB_FIELD_SHORT, 0, 0, r.magic_number),
};
#undef RECORD
// In the macro below, F is the member to read, finances or last_finances. Amounts go through
// money, which needs the table's currency factor: 1001 at a factor of 1.5 is 1501.5 and is written
// as 1502. Attendance, the fan figures, the market, the owner's expectation and the contract's
// expiry are not amounts and stay unconverted. The ticket price is converted but not rounded, so
// its fraction is kept.
#define RECORD TEAM
// One season's money columns, the same for this season's finances and last season's.
#define TEAM_FINANCES_COLUMNS(F) \
    SQLDB_VALUE("gate_revenue", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.gate_revenue)), \
    SQLDB_VALUE("media_revenue", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.media_revenue)), \
    SQLDB_VALUE("merchandising_revenue", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.merchandising_revenue)), \
    SQLDB_VALUE("other_revenue", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.other_revenue)), \
    SQLDB_VALUE("revenue_sharing", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.revenue_sharing)), \
    SQLDB_VALUE("playoff_revenue", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.playoff_revenue)), \
    SQLDB_VALUE("cash", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.cash)), \
    SQLDB_VALUE("player_expenses", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.player_expenses)), \
    SQLDB_VALUE("staff_expenses", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.staff_expenses)), \
    SQLDB_VALUE("stadium_expenses", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.stadium_expenses)), \
    SQLDB_VALUE("attendance", SQLDB_FIELD_LONG, 0, 0, r.F.attendance), \
    SQLDB_VALUE("fan_interest", SQLDB_FIELD_SHORT, 0, 0, r.F.fan_interest), \
    SQLDB_VALUE("fan_loyalty", SQLDB_FIELD_SHORT, 0, 0, r.F.fan_loyalty), \
    SQLDB_VALUE("fan_modifier", SQLDB_FIELD_SHORT, 0, 0, r.F.fan_modifier), \
    SQLDB_VALUE("ticket_price", SQLDB_FIELD_DOUBLE, 0, 0, r.F.ticket_price * t->currency_factor), \
    SQLDB_VALUE("media_contract", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.media_contract)), \
    SQLDB_VALUE("media_contract_expires", SQLDB_FIELD_LONG, 0, 0, r.F.media_contract_expires), \
    SQLDB_VALUE("budget", SQLDB_FIELD_LONG, 0, 0, money(t, r.F.budget)), \
    SQLDB_VALUE("market", SQLDB_FIELD_SHORT, 0, 0, r.F.market), \
    SQLDB_VALUE("owner_expectation", SQLDB_FIELD_SHORT, 0, 0, r.F.owner_expectation),
// The macro ends with a comma, so none stands between it and the next entry. The three payroll
// columns cannot be read from a member; team_sql_row works them out and sets them by name after
// the list has been written.
const SQLDB_COLUMN<RECORD> team_financial_columns[] = {
    TEAM_FINANCES_COLUMNS(finances)
    SQLDB_GIVEN("player_payroll", SQLDB_FIELD_DOUBLE, 0),
    SQLDB_GIVEN("player_payroll_next_season", SQLDB_FIELD_DOUBLE, 0),
    SQLDB_GIVEN("player_payroll_offered", SQLDB_FIELD_DOUBLE, 0),
};
#undef RECORD
#define RECORD TEAM
// Last season's list has the same money columns but no payroll, since the payroll figures are
// asked of the team as it stands now.
const SQLDB_COLUMN<RECORD> team_last_financial_columns[] = {
    TEAM_FINANCES_COLUMNS(last_finances)
};
#undef TEAM_FINANCES_COLUMNS
#undef RECORD
#define RECORD TEAM
// The column names are bound to fixed places in the staff array, for example the manager to 6 and
// the owner to 11. If the order of the staff slots changes, this list must change with it, because
// the compiler will not notice.
const SQLDB_COLUMN<RECORD> team_staff_columns[] = {
    SQLDB_VALUE("head_scout", SQLDB_FIELD_LONG, 0, 0, r.staff[0]),
    SQLDB_VALUE("scouts0", SQLDB_FIELD_LONG, 0, 0, r.staff[1]),
    SQLDB_VALUE("scouts1", SQLDB_FIELD_LONG, 0, 0, r.staff[2]),
    SQLDB_VALUE("scouts2", SQLDB_FIELD_LONG, 0, 0, r.staff[3]),
    SQLDB_VALUE("scouts3", SQLDB_FIELD_LONG, 0, 0, r.staff[4]),
    SQLDB_VALUE("scouts4", SQLDB_FIELD_LONG, 0, 0, r.staff[5]),
    SQLDB_VALUE("manager", SQLDB_FIELD_LONG, 0, 0, r.staff[6]),
    SQLDB_VALUE("general_manager", SQLDB_FIELD_LONG, 0, 0, r.staff[7]),
    SQLDB_VALUE("pitching_coach", SQLDB_FIELD_LONG, 0, 0, r.staff[8]),
    SQLDB_VALUE("hitting_coach", SQLDB_FIELD_LONG, 0, 0, r.staff[9]),
    SQLDB_VALUE("bench_coach", SQLDB_FIELD_LONG, 0, 0, r.staff[10]),
    SQLDB_VALUE("owner", SQLDB_FIELD_LONG, 0, 0, r.staff[11]),
    SQLDB_VALUE("doctor", SQLDB_FIELD_LONG, 0, 0, r.staff[12]),
};
#undef RECORD
#define RECORD TEAM_HISTORY
// Name, abbreviation and nickname are read from the season's line and not from the team, so a row
// shows what that line holds even if the club is now called something else.
const SQLDB_COLUMN<RECORD> history_columns[] = {
    SQLDB_VALUE("name", SQLDB_FIELD_TEXT, 50, 0, r.name.c_str()),
    SQLDB_VALUE("abbr", SQLDB_FIELD_TEXT, 50, 0, r.abbr.c_str()),
    SQLDB_VALUE("nickname", SQLDB_FIELD_TEXT, 50, 0, r.nickname.c_str()),
    SQLDB_MEMBER(best_hitter_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(best_pitcher_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(best_rookie_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(manager_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(made_playoffs, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(won_playoffs, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(fired, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(position_in_division, SQLDB_FIELD_BYTE),
};
#undef RECORD
#define RECORD TEAM_HISTORY
// Unlike the team's batting list, this one has no year or league entry: put_history_leaders writes
// those for all season tables, and listing them here would add the fields twice.
const SQLDB_COLUMN<RECORD> history_batting_columns[] = {
    BATTING_STAT_COLUMNS(r.batting)
};
#undef RECORD
#define RECORD TEAM_HISTORY
const SQLDB_COLUMN<RECORD> history_pitching_columns[] = {
    PITCHING_STAT_COLUMNS(r.pitching)
};
#undef RECORD
#define RECORD TEAM_HISTORY
const SQLDB_COLUMN<RECORD> history_fielding_columns[] = {
    FIELDING_STAT_COLUMNS(r.fielding)
};
#undef RECORD
#define RECORD TEAM_HISTORY
// Has the same columns as team_record_columns, read from a finished season's line instead of the
// team.
const SQLDB_COLUMN<RECORD> history_record_columns[] = {
    SQLDB_VALUE("g", SQLDB_FIELD_SHORT, 0, 0, r.g),
    SQLDB_VALUE("w", SQLDB_FIELD_SHORT, 0, 0, r.w),
    SQLDB_VALUE("l", SQLDB_FIELD_SHORT, 0, 0, r.l),
    SQLDB_VALUE("pos", SQLDB_FIELD_SHORT, 0, 0, r.pos),
    SQLDB_VALUE("pct", SQLDB_FIELD_DOUBLE, 0, 0, r.pct),
    SQLDB_VALUE("gb", SQLDB_FIELD_DOUBLE, 0, 0, r.gb),
    SQLDB_VALUE("streak", SQLDB_FIELD_SHORT, 0, 0, r.streak),
    SQLDB_VALUE("magic_number", SQLDB_FIELD_SHORT, 0, 0, r.magic_number),
};
#undef RECORD
// The amounts of a season line are written as they are stored: money is not called, and the
// table's currency factor has no effect on them. This macro also ends with a comma, so further
// entries can follow it directly.
#define RECORD TEAM_HISTORY
// One season's money columns of a history line, shared by the team history and manager history tables.
#define HISTORY_FINANCES_COLUMNS \
    SQLDB_VALUE("gate_revenue", SQLDB_FIELD_LONG, 0, 0, r.gate_revenue), \
    SQLDB_VALUE("media_revenue", SQLDB_FIELD_LONG, 0, 0, r.media_revenue), \
    SQLDB_VALUE("merchandising_revenue", SQLDB_FIELD_LONG, 0, 0, r.merchandising_revenue), \
    SQLDB_VALUE("other_revenue", SQLDB_FIELD_LONG, 0, 0, r.other_revenue), \
    SQLDB_VALUE("revenue_sharing", SQLDB_FIELD_LONG, 0, 0, r.revenue_sharing), \
    SQLDB_VALUE("playoff_revenue", SQLDB_FIELD_LONG, 0, 0, r.playoff_revenue), \
    SQLDB_VALUE("cash", SQLDB_FIELD_LONG, 0, 0, r.cash), \
    SQLDB_VALUE("player_expenses", SQLDB_FIELD_LONG, 0, 0, r.player_expenses), \
    SQLDB_VALUE("staff_expenses", SQLDB_FIELD_LONG, 0, 0, r.staff_expenses), \
    SQLDB_VALUE("stadium_expenses", SQLDB_FIELD_LONG, 0, 0, r.stadium_expenses), \
    SQLDB_VALUE("attendance", SQLDB_FIELD_LONG, 0, 0, r.attendance), \
    SQLDB_VALUE("fan_interest", SQLDB_FIELD_SHORT, 0, 0, r.fan_interest), \
    SQLDB_VALUE("fan_loyalty", SQLDB_FIELD_SHORT, 0, 0, r.fan_loyalty), \
    SQLDB_VALUE("fan_modifier", SQLDB_FIELD_SHORT, 0, 0, r.fan_modifier), \
    SQLDB_VALUE("ticket_price", SQLDB_FIELD_DOUBLE, 0, 0, r.ticket_price), \
    SQLDB_VALUE("media_contract", SQLDB_FIELD_LONG, 0, 0, r.media_contract), \
    SQLDB_VALUE("media_contract_expires", SQLDB_FIELD_LONG, 0, 0, r.media_contract_expires), \
    SQLDB_VALUE("budget", SQLDB_FIELD_LONG, 0, 0, r.budget), \
    SQLDB_VALUE("market", SQLDB_FIELD_SHORT, 0, 0, r.market), \
    SQLDB_VALUE("owner_expectation", SQLDB_FIELD_SHORT, 0, 0, r.owner_expectation),
// The team history adds the previous balance and the scouting figures after the shared columns;
// the manager's table below leaves them out.
const SQLDB_COLUMN<RECORD> history_financial_columns[] = {
    HISTORY_FINANCES_COLUMNS
    SQLDB_VALUE("previous_balance", SQLDB_FIELD_LONG, 0, 0, r.previous_balance),
    SQLDB_VALUE("scouting_budget", SQLDB_FIELD_LONG, 0, 0, r.scouting_budget),
    SQLDB_VALUE("scouting_amateur", SQLDB_FIELD_LONG, 0, 0, r.scouting_amateur),
    SQLDB_VALUE("scouting_major", SQLDB_FIELD_LONG, 0, 0, r.scouting_major),
    SQLDB_VALUE("scouting_minor", SQLDB_FIELD_LONG, 0, 0, r.scouting_minor),
    SQLDB_VALUE("scouting_international", SQLDB_FIELD_LONG, 0, 0, r.scouting_international),
};
#undef RECORD
#define RECORD HUMAN_MANAGER
// Column names are what links a field to its value, so "Uniform Number" must keep its blank and
// capitals. The commissioner column is worked out by a call and turned into 1 or 0, as a bit field
// expects.
const SQLDB_COLUMN<RECORD> manager_columns[] = {
    SQLDB_VALUE("is_commish", SQLDB_FIELD_BIT, 0, 0, static_cast<uint8_t>(r.is_commissioner() ? 1 : 0)),
    SQLDB_VALUE("first_name", SQLDB_FIELD_TEXT, 50, 0, name_text(r.first_name)),
    SQLDB_VALUE("last_name", SQLDB_FIELD_TEXT, 50, 0, name_text(r.last_name)),
    SQLDB_VALUE("nick_name", SQLDB_FIELD_TEXT, 50, 0, name_text(r.nick_name)),
    SQLDB_MEMBER(age, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(date_of_birth, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(city_of_birth_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(nation_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(second_nation_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(weight, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(height, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(retired, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(free_agent, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(last_league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(last_team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(organization_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(last_organization_id, SQLDB_FIELD_LONG),
    SQLDB_VALUE("language_ids0", SQLDB_FIELD_LONG, 0, 0, r.language_ids[0]),
    SQLDB_VALUE("language_ids1", SQLDB_FIELD_LONG, 0, 0, r.language_ids[1]),
    SQLDB_VALUE("Uniform Number", SQLDB_FIELD_BYTE, 0, 0, r.uniform_number),
    SQLDB_MEMBER(experience, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(person_type, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(bats, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(throws, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(personality_greed, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(personality_loyalty, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(personality_play_for_winner, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(personality_work_ethic, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(personality_intelligence, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(personality_leader, SQLDB_FIELD_BYTE),
};
#undef RECORD
#define RECORD TEAM_HISTORY
// Holds the columns of history_columns without the club's name, abbreviation and nickname. A new
// column for season results has to be added to both lists if both tables are to have it.
const SQLDB_COLUMN<RECORD> manager_history_columns[] = {
    SQLDB_VALUE("best_hitter_id", SQLDB_FIELD_LONG, 0, 0, r.best_hitter_id),
    SQLDB_VALUE("best_pitcher_id", SQLDB_FIELD_LONG, 0, 0, r.best_pitcher_id),
    SQLDB_VALUE("best_rookie_id", SQLDB_FIELD_LONG, 0, 0, r.best_rookie_id),
    SQLDB_VALUE("manager_id", SQLDB_FIELD_LONG, 0, 0, r.manager_id),
    SQLDB_VALUE("made_playoffs", SQLDB_FIELD_BIT, 0, 0, r.made_playoffs),
    SQLDB_VALUE("won_playoffs", SQLDB_FIELD_BIT, 0, 0, r.won_playoffs),
    SQLDB_VALUE("fired", SQLDB_FIELD_BIT, 0, 0, r.fired),
    SQLDB_VALUE("position_in_division", SQLDB_FIELD_BYTE, 0, 0, r.position_in_division),
};
#undef RECORD
#define RECORD TEAM_HISTORY
// Stops after the shared money columns, so it has neither the previous balance nor the scouting
// figures of history_financial_columns.
const SQLDB_COLUMN<RECORD> manager_financial_columns[] = {
    HISTORY_FINANCES_COLUMNS
};
#undef HISTORY_FINANCES_COLUMNS
#undef RECORD

// Pairs a pointer with a length so that lists of different sizes can stand in one array. It owns
// nothing and refers to the static lists above.
template <typename RECORD>
struct COLUMN_LIST {
    const SQLDB_COLUMN<RECORD>* columns;
    size_t count;
};
// The length is taken from the array's type, so a column added to a list is counted without a
// number to update.
template <typename RECORD, size_t N>
constexpr COLUMN_LIST<RECORD> list_of(const SQLDB_COLUMN<RECORD> (&columns)[N]) {
    return {columns, N};
}

// Adds the fields in list order. The final 0 marks them as not part of the key; key fields are
// added by hand in the functions below.
template <typename RECORD>
void add_list(SQLDB_TABLE_OBJECT* table, const COLUMN_LIST<RECORD>& list) {
    for (size_t i = 0; i < list.count; ++i)
        sqldb_add_field(table, list.columns[i].name, list.columns[i].field_type, list.columns[i].width, 0);
}

// Values are set by column name, so the table must have been prepared for the same type. A column
// without a writer is skipped, and its value has to be set separately.
template <typename RECORD>
void put_list(SQLDB_TABLE_OBJECT* table, const COLUMN_LIST<RECORD>& list, const RECORD& record) {
    for (size_t i = 0; i < list.count; ++i) {
        if (list.columns[i].put != nullptr) list.columns[i].put(table, list.columns[i].name, record);
    }
}

// The team's tables after `team_id`; types 9 and 10 are filled by the dump itself.
const COLUMN_LIST<TEAM> team_lists[] = {
    list_of(team_columns),          list_of(team_batting_columns), list_of(team_pitching_columns),
    list_of(team_bullpen_columns),  list_of(team_starting_columns), list_of(team_fielding_columns),
    list_of(team_record_columns),   list_of(team_financial_columns), list_of(team_last_financial_columns),
    {nullptr, 0},                   {nullptr, 0},                   list_of(team_staff_columns)};
// Must match the number of entries in team_lists, as it is the bound tested before indexing. The
// empty entries at 9 and 10 hold their places so that the staff list stays at 11.
constexpr int32_t TEAM_TABLE_TYPES = 12;

// The season tables after the leading identifiers.
const COLUMN_LIST<TEAM_HISTORY> history_lists[] = {
    list_of(history_columns),          list_of(history_batting_columns), list_of(history_pitching_columns),
    list_of(history_fielding_columns), list_of(history_record_columns),  list_of(history_financial_columns)};
// Must match history_lists, whose valid types are 0 to 5. The order differs from the team's types:
// finances are 5 here and 7 there.
constexpr int32_t HISTORY_TABLE_TYPES = 6;

// A manager's season tables: those of the team seasons without the club's names and later finances.
const COLUMN_LIST<TEAM_HISTORY> manager_history_lists[] = {
    list_of(manager_history_columns),  list_of(history_batting_columns), list_of(history_pitching_columns),
    list_of(history_fielding_columns), list_of(history_record_columns),  list_of(manager_financial_columns)};
// One more than the entries of manager_history_lists, because type 0 is the manager's own record.
// Type 1 therefore uses entry 0 and type 6 uses entry 5.
constexpr int32_t MANAGER_TABLE_TYPES = 7;

// The key flag applies to team and year only. The team history passes 1, so these two form its
// key; the manager tables pass 0. League, sub-league and division are plain columns in both cases.
void add_history_leaders(SQLDB_TABLE_OBJECT* table, uint8_t key) {
    sqldb_add_field(table, "team_id", SQLDB_FIELD_LONG, 0, key);
    sqldb_add_field(table, "year", SQLDB_FIELD_SHORT, 0, key);
    sqldb_add_field(table, "league_id", SQLDB_FIELD_LONG, 0, 0);
    sqldb_add_field(table, "sub_league_id", SQLDB_FIELD_LONG, 0, 0);
    sqldb_add_field(table, "division_id", SQLDB_FIELD_LONG, 0, 0);
}

// Sets the same five names that add_history_leaders adds; the two have to be changed together.
void put_history_leaders(SQLDB_TABLE_OBJECT* table, const TEAM_HISTORY& season) {
    sqldb_set_field_int(table, "team_id", season.team_id);
    sqldb_set_field_int(table, "year", season.year);
    sqldb_set_field_int(table, "league_id", season.league_id);
    sqldb_set_field_int(table, "sub_league_id", season.sub_league_id);
    sqldb_set_field_int(table, "division_id", season.division_id);
}

}  // namespace

// team_id is added before the type is tested, so after an unknown type the table object already
// holds that field although the answer is false. A null table is refused here without a message,
// whereas team_sql_row reports it.
bool team_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type) {
    if (table == nullptr) return false;
    sqldb_add_field(table, "team_id", SQLDB_FIELD_LONG, 0, 1);
    if (table_type < 0 || table_type >= TEAM_TABLE_TYPES) {
        error_msgbox("TEAM::sqldb_create_fields_list_in_table_object - unknown table type");
        return false;
    }
    // Types 9 and 10 link a team to affiliates or players. Their extra identifiers are key fields
    // as well, because one team has many such rows and team_id alone would not tell them apart.
    if (table_type == 9) {
        sqldb_add_field(table, "affiliated_team_id", SQLDB_FIELD_LONG, 0, 1);
    } else if (table_type == 10) {
        sqldb_add_field(table, "player_id", SQLDB_FIELD_LONG, 0, 1);
        sqldb_add_field(table, "list_id", SQLDB_FIELD_BYTE, 0, 1);
    } else {
        add_list(table, team_lists[table_type]);
    }
    return true;
}

// Fills one row of a table prepared by team_sql_columns for the same type. The team is not const
// because the colour getters may store a colour in it.
bool team_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, TEAM& team, double currency_factor) {
    if (table == nullptr) {
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    sqldb_set_field_int(table, "team_id", team.team_id);
    // Types 9 and 10 are refused here although team_sql_columns accepts them: they have no column
    // list, and one call for one team could not supply their many rows.
    if (table_type < 0 || table_type >= TEAM_TABLE_TYPES || table_type == 9 || table_type == 10) {
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    // Has to come before put_list, since the money columns read the factor from the table while
    // they are being written.
    table->currency_factor = currency_factor;
    // Done only for type 0, the one list with colours, and ahead of put_list, which reads the
    // members directly and would otherwise write colours that are still unset.
    if (table_type == 0) {
        // The cap and jersey colours still unset are filled in (and kept) by their getters.
        get_cap_main_color(team);
        get_cap_visor_color(team);
        get_jersey_main_color(team);
        get_jersey_secondary_color(team);
        get_jersey_pin_stripes_color(team);
    }
    put_list(table, team_lists[table_type], team);
    // Type 7 is the current finances, whose payroll columns the list leaves open. They are set
    // after put_list, from figures the team works out.
    if (table_type == 7) {
        const int32_t with_offers = team.get_player_payroll(true, false);
        const int32_t without_offers = team.get_player_payroll(false, false);
        // In the world's currency, not rounded.
        sqldb_set_field_double(table, "player_payroll", with_offers * currency_factor);
        sqldb_set_field_double(table, "player_payroll_next_season",
                               team.get_player_payroll_next_season() * currency_factor);
        // The offered part is the difference between the two payrolls: 50,000,000 with offers and
        // 45,000,000 without leave 5,000,000, which is then converted. player_payroll itself takes
        // the figure with offers included.
        sqldb_set_field_double(table, "player_payroll_offered", (with_offers - without_offers) * currency_factor);
    }
    return true;
}

// The five leading fields come before the test of the type, so they are present even when the
// answer is false. All team history tables thus share the key of team and year.
bool team_history_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type) {
    if (table == nullptr) return false;
    add_history_leaders(table, 1);
    if (table_type < 0 || table_type >= HISTORY_TABLE_TYPES) {
        error_msgbox("TEAM_HISTORY::sqldb_create_fields_list_in_table_object - unknown table type");
        return false;
    }
    add_list(table, history_lists[table_type]);
    return true;
}

bool team_history_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, const TEAM_HISTORY& season) {
    if (table == nullptr) {
        // A season's rows report as its team's rows do.
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The leading values are set before the type is tested, so a refused type leaves them in the
    // table object; the caller must heed the answer before using the row.
    put_history_leaders(table, season);
    if (table_type < 0 || table_type >= HISTORY_TABLE_TYPES) {
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    put_list(table, history_lists[table_type], season);
    return true;
}

// The manager's id opens all of these tables but is not marked as a key field, unlike team_id in
// the team tables.
bool human_manager_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type) {
    if (table == nullptr) return false;
    sqldb_add_field(table, "human_manager_id", SQLDB_FIELD_LONG, 0, 0);
    // Returns before the season fields are added, because the manager's own record belongs to no
    // team season. For the season tables those fields follow the manager's id.
    if (table_type == 0) {
        add_list(table, list_of(manager_columns));
        return true;
    }
    add_history_leaders(table, 0);
    // Type 0 has already returned, so a type that passes lies between 1 and 6, and the index
    // below, one less, stays within the 6 entries.
    if (table_type < 0 || table_type >= MANAGER_TABLE_TYPES) {
        error_msgbox("HUMAN_MANAGER::sqldb_create_fields_list_in_table_object - unknown table type");
        return false;
    }
    add_list(table, manager_history_lists[table_type - 1]);
    return true;
}

// Type 0 reads only the manager and ignores season, which may then be null. The other types need a
// season line and take from the manager nothing but his id.
bool human_manager_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, const HUMAN_MANAGER& manager,
                           const TEAM_HISTORY* season) {
    if (table == nullptr) {
        error_msgbox("HUMAN_MANAGER::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    sqldb_set_field_int(table, "human_manager_id", manager.id);
    if (table_type == 0) {
        put_list(table, list_of(manager_columns), manager);
        return true;
    }
    // A missing season is refused together with a bad type and gives the same message, so "unknown
    // table type" can also mean that no season was passed. The test has to precede the two calls
    // that dereference season.
    if (table_type < 0 || table_type >= MANAGER_TABLE_TYPES || season == nullptr) {
        error_msgbox("HUMAN_MANAGER::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    put_history_leaders(table, *season);
    // The same shift by one as in human_manager_sql_columns: type 2 picks entry 1, the batting
    // list. Both functions must use it alike, or values would be set under names the table does
    // not have.
    put_list(table, manager_history_lists[table_type - 1], *season);
    return true;
}
