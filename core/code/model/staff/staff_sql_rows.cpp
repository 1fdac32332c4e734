// The dumped tables of the coaches ("coaches") and the ballparks ("parks"): each record's columns and its
// row writer.
#include "model/staff/staff_sql_rows.h"

#include <cmath>

#include "model/person/person.h"
#include "model/staff/coach.h"
#include "model/world/park.h"
#include "mytools/sql_table.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"

namespace {

// A missing name gives an empty text instead of a null pointer being read. The result points into
// the PERSON_NAME object, so it is good only as long as that object and its text stay unchanged.
const char* name_text(const PERSON_NAME* name) { return name != nullptr ? name->name.c_str() : ""; }

// The record type of the table that follows, used as the argument of SQLDB_COLUMN. It is undefined
// again after the array, so that the park table can give the same name another type; a further
// table here needs its own pair of #define and #undef.
#define RECORD COACH
// Each entry gives a column its type and the value read from the record r. SQLDB_VALUE spells out
// name and expression, which the strategy and current_task values need because they sit in nested
// structures; busy, type, data and days_left thus describe the coach's current task.
// contract_salary also reads the table object t: a salary of 100001 at a currency factor of 0.5 is
// 50000.5, which llround makes 50001. The third argument of SQLDB_VALUE is nonzero only for text
// columns, here 50. The two spare ratings that hold an owner's traits have no column.
const SQLDB_COLUMN<RECORD> coach_columns[] = {
    SQLDB_VALUE("coach_id", SQLDB_FIELD_LONG, 0, 1, r.id),
    SQLDB_VALUE("first_name", SQLDB_FIELD_TEXT, 50, 0, name_text(r.first_name)),
    SQLDB_VALUE("last_name", SQLDB_FIELD_TEXT, 50, 0, name_text(r.last_name)),
    SQLDB_VALUE("nick_name", SQLDB_FIELD_TEXT, 50, 0, name_text(r.nick_name)),
    SQLDB_MEMBER(age, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(date_of_birth, SQLDB_FIELD_DATE),
    SQLDB_MEMBER(city_of_birth_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(nation_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(weight, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(height, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(position, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(experience, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(occupation, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(former_player_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(quick_left, SQLDB_FIELD_SHORT),
    SQLDB_VALUE("contract_salary", SQLDB_FIELD_LONG, 0, 0, std::llround(r.contract_salary * t->currency_factor)),
    SQLDB_MEMBER(contract_years, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(contract_extension_salary, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(contract_extension_years, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(scout_major, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(scout_minor, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(scout_international, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(scout_amateur, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(scout_amateur_preference, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(teach_hitting, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(teach_pitching, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(teach_fielding, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(handle_veterans, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(handle_rookies, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(handle_players, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(strategy_knowledge, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(heal_legs, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(heal_arms, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(heal_back, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(heal_other, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(heal_rest, SQLDB_FIELD_SHORT),
    SQLDB_VALUE("stealing", SQLDB_FIELD_LONG, 0, 0, r.strategy.stealing),
    SQLDB_VALUE("running", SQLDB_FIELD_LONG, 0, 0, r.strategy.running),
    SQLDB_VALUE("pinchrun", SQLDB_FIELD_LONG, 0, 0, r.strategy.pinchrun),
    SQLDB_VALUE("pinchhit_pos", SQLDB_FIELD_LONG, 0, 0, r.strategy.pinchhit_pos),
    SQLDB_VALUE("pinchhit_pitch", SQLDB_FIELD_LONG, 0, 0, r.strategy.pinchhit_pitch),
    SQLDB_VALUE("hook_start", SQLDB_FIELD_LONG, 0, 0, r.strategy.hook_start),
    SQLDB_VALUE("hook_relief", SQLDB_FIELD_LONG, 0, 0, r.strategy.hook_relief),
    SQLDB_VALUE("closer", SQLDB_FIELD_LONG, 0, 0, r.strategy.closer),
    SQLDB_VALUE("lr_matchup", SQLDB_FIELD_LONG, 0, 0, r.strategy.lr_matchup),
    SQLDB_VALUE("bunt_hit", SQLDB_FIELD_LONG, 0, 0, r.strategy.bunt_hit),
    SQLDB_VALUE("bunt", SQLDB_FIELD_LONG, 0, 0, r.strategy.bunt),
    SQLDB_VALUE("hit_run", SQLDB_FIELD_LONG, 0, 0, r.strategy.hit_run),
    SQLDB_VALUE("run_hit", SQLDB_FIELD_LONG, 0, 0, r.strategy.run_hit),
    SQLDB_VALUE("squeeze", SQLDB_FIELD_LONG, 0, 0, r.strategy.squeeze),
    SQLDB_VALUE("pitch_around", SQLDB_FIELD_LONG, 0, 0, r.strategy.pitch_around),
    SQLDB_VALUE("intentional_walk", SQLDB_FIELD_LONG, 0, 0, r.strategy.intentional_walk),
    SQLDB_VALUE("hold_runner", SQLDB_FIELD_LONG, 0, 0, r.strategy.hold_runner),
    SQLDB_VALUE("guard_lines", SQLDB_FIELD_LONG, 0, 0, r.strategy.guard_lines),
    SQLDB_VALUE("infield_in", SQLDB_FIELD_LONG, 0, 0, r.strategy.infield_in),
    SQLDB_VALUE("outfield_in", SQLDB_FIELD_LONG, 0, 0, r.strategy.outfield_in),
    SQLDB_VALUE("corners_in", SQLDB_FIELD_LONG, 0, 0, r.strategy.corners_in),
    SQLDB_VALUE("shift_if", SQLDB_FIELD_LONG, 0, 0, r.strategy.shift_if),
    SQLDB_VALUE("shift_of", SQLDB_FIELD_LONG, 0, 0, r.strategy.shift_of),
    SQLDB_MEMBER(num_pitchers, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(num_hitters, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(favor_speed_to_power, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(favor_avg_to_obp, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(favor_defense_to_offense, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(favor_pitching_to_hitting, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(favor_veterans_to_prospects, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(manager_value, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(pitching_coach_value, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(hitting_coach_value, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(scout_value, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(doctor_value, SQLDB_FIELD_SHORT),
    SQLDB_VALUE("busy", SQLDB_FIELD_BIT, 0, 0, r.current_task.busy),
    SQLDB_VALUE("type", SQLDB_FIELD_LONG, 0, 0, r.current_task.type),
    SQLDB_VALUE("data", SQLDB_FIELD_LONG, 0, 0, r.current_task.data),
    SQLDB_VALUE("days_left", SQLDB_FIELD_LONG, 0, 0, r.current_task.days_left),
};
#undef RECORD
// The name can stand for PARK only because the COACH definition was removed just above; defining a
// macro again with a different body is an error.
#define RECORD PARK
// Arrays are written out as one column per element, with the index at the end of the name: 3
// bases, 10 positions, 12 values each of temperature and rain, 7 distances and 7 wall heights. A
// further element therefore reaches the table only through a new entry here. The field geometry
// comes from r.day, which the column names do not show. The x values of bases and of positions
// stand before their y values, and hr_r stands before hr_l although avg_l comes before avg_r, so
// anything that goes by the order of this list has to allow for that.
const SQLDB_COLUMN<RECORD> park_columns[] = {
    SQLDB_VALUE("park_id", SQLDB_FIELD_LONG, 0, 1, r.park_id),
    SQLDB_VALUE("dimensions_x", SQLDB_FIELD_SHORT, 0, 0, r.day.dimensions_x),
    SQLDB_VALUE("dimensions_y", SQLDB_FIELD_SHORT, 0, 0, r.day.dimensions_y),
    SQLDB_VALUE("batter_left_x", SQLDB_FIELD_SHORT, 0, 0, r.day.batter_left_x),
    SQLDB_VALUE("batter_left_y", SQLDB_FIELD_SHORT, 0, 0, r.day.batter_left_y),
    SQLDB_VALUE("batter_right_x", SQLDB_FIELD_SHORT, 0, 0, r.day.batter_right_x),
    SQLDB_VALUE("batter_right_y", SQLDB_FIELD_SHORT, 0, 0, r.day.batter_right_y),
    SQLDB_VALUE("bases_x0", SQLDB_FIELD_SHORT, 0, 0, r.day.bases_x[0]),
    SQLDB_VALUE("bases_x1", SQLDB_FIELD_SHORT, 0, 0, r.day.bases_x[1]),
    SQLDB_VALUE("bases_x2", SQLDB_FIELD_SHORT, 0, 0, r.day.bases_x[2]),
    SQLDB_VALUE("bases_y0", SQLDB_FIELD_SHORT, 0, 0, r.day.bases_y[0]),
    SQLDB_VALUE("bases_y1", SQLDB_FIELD_SHORT, 0, 0, r.day.bases_y[1]),
    SQLDB_VALUE("bases_y2", SQLDB_FIELD_SHORT, 0, 0, r.day.bases_y[2]),
    SQLDB_VALUE("positions_x0", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[0]),
    SQLDB_VALUE("positions_x1", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[1]),
    SQLDB_VALUE("positions_x2", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[2]),
    SQLDB_VALUE("positions_x3", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[3]),
    SQLDB_VALUE("positions_x4", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[4]),
    SQLDB_VALUE("positions_x5", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[5]),
    SQLDB_VALUE("positions_x6", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[6]),
    SQLDB_VALUE("positions_x7", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[7]),
    SQLDB_VALUE("positions_x8", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[8]),
    SQLDB_VALUE("positions_x9", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_x[9]),
    SQLDB_VALUE("positions_y0", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[0]),
    SQLDB_VALUE("positions_y1", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[1]),
    SQLDB_VALUE("positions_y2", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[2]),
    SQLDB_VALUE("positions_y3", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[3]),
    SQLDB_VALUE("positions_y4", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[4]),
    SQLDB_VALUE("positions_y5", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[5]),
    SQLDB_VALUE("positions_y6", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[6]),
    SQLDB_VALUE("positions_y7", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[7]),
    SQLDB_VALUE("positions_y8", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[8]),
    SQLDB_VALUE("positions_y9", SQLDB_FIELD_SHORT, 0, 0, r.day.positions_y[9]),
    SQLDB_MEMBER(avg, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(avg_l, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(avg_r, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(d, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(t, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(hr, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(hr_r, SQLDB_FIELD_DOUBLE),
    SQLDB_MEMBER(hr_l, SQLDB_FIELD_DOUBLE),
    SQLDB_VALUE("temperature0", SQLDB_FIELD_SHORT, 0, 0, r.temperature[0]),
    SQLDB_VALUE("temperature1", SQLDB_FIELD_SHORT, 0, 0, r.temperature[1]),
    SQLDB_VALUE("temperature2", SQLDB_FIELD_SHORT, 0, 0, r.temperature[2]),
    SQLDB_VALUE("temperature3", SQLDB_FIELD_SHORT, 0, 0, r.temperature[3]),
    SQLDB_VALUE("temperature4", SQLDB_FIELD_SHORT, 0, 0, r.temperature[4]),
    SQLDB_VALUE("temperature5", SQLDB_FIELD_SHORT, 0, 0, r.temperature[5]),
    SQLDB_VALUE("temperature6", SQLDB_FIELD_SHORT, 0, 0, r.temperature[6]),
    SQLDB_VALUE("temperature7", SQLDB_FIELD_SHORT, 0, 0, r.temperature[7]),
    SQLDB_VALUE("temperature8", SQLDB_FIELD_SHORT, 0, 0, r.temperature[8]),
    SQLDB_VALUE("temperature9", SQLDB_FIELD_SHORT, 0, 0, r.temperature[9]),
    SQLDB_VALUE("temperature10", SQLDB_FIELD_SHORT, 0, 0, r.temperature[10]),
    SQLDB_VALUE("temperature11", SQLDB_FIELD_SHORT, 0, 0, r.temperature[11]),
    SQLDB_VALUE("rain0", SQLDB_FIELD_SHORT, 0, 0, r.rain[0]),
    SQLDB_VALUE("rain1", SQLDB_FIELD_SHORT, 0, 0, r.rain[1]),
    SQLDB_VALUE("rain2", SQLDB_FIELD_SHORT, 0, 0, r.rain[2]),
    SQLDB_VALUE("rain3", SQLDB_FIELD_SHORT, 0, 0, r.rain[3]),
    SQLDB_VALUE("rain4", SQLDB_FIELD_SHORT, 0, 0, r.rain[4]),
    SQLDB_VALUE("rain5", SQLDB_FIELD_SHORT, 0, 0, r.rain[5]),
    SQLDB_VALUE("rain6", SQLDB_FIELD_SHORT, 0, 0, r.rain[6]),
    SQLDB_VALUE("rain7", SQLDB_FIELD_SHORT, 0, 0, r.rain[7]),
    SQLDB_VALUE("rain8", SQLDB_FIELD_SHORT, 0, 0, r.rain[8]),
    SQLDB_VALUE("rain9", SQLDB_FIELD_SHORT, 0, 0, r.rain[9]),
    SQLDB_VALUE("rain10", SQLDB_FIELD_SHORT, 0, 0, r.rain[10]),
    SQLDB_VALUE("rain11", SQLDB_FIELD_SHORT, 0, 0, r.rain[11]),
    SQLDB_MEMBER(wind, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(wind_direction, SQLDB_FIELD_SHORT),
    SQLDB_VALUE("distances0", SQLDB_FIELD_SHORT, 0, 0, r.distances[0]),
    SQLDB_VALUE("distances1", SQLDB_FIELD_SHORT, 0, 0, r.distances[1]),
    SQLDB_VALUE("distances2", SQLDB_FIELD_SHORT, 0, 0, r.distances[2]),
    SQLDB_VALUE("distances3", SQLDB_FIELD_SHORT, 0, 0, r.distances[3]),
    SQLDB_VALUE("distances4", SQLDB_FIELD_SHORT, 0, 0, r.distances[4]),
    SQLDB_VALUE("distances5", SQLDB_FIELD_SHORT, 0, 0, r.distances[5]),
    SQLDB_VALUE("distances6", SQLDB_FIELD_SHORT, 0, 0, r.distances[6]),
    SQLDB_VALUE("wall_heights0", SQLDB_FIELD_SHORT, 0, 0, r.wall_heights[0]),
    SQLDB_VALUE("wall_heights1", SQLDB_FIELD_SHORT, 0, 0, r.wall_heights[1]),
    SQLDB_VALUE("wall_heights2", SQLDB_FIELD_SHORT, 0, 0, r.wall_heights[2]),
    SQLDB_VALUE("wall_heights3", SQLDB_FIELD_SHORT, 0, 0, r.wall_heights[3]),
    SQLDB_VALUE("wall_heights4", SQLDB_FIELD_SHORT, 0, 0, r.wall_heights[4]),
    SQLDB_VALUE("wall_heights5", SQLDB_FIELD_SHORT, 0, 0, r.wall_heights[5]),
    SQLDB_VALUE("wall_heights6", SQLDB_FIELD_SHORT, 0, 0, r.wall_heights[6]),
    SQLDB_VALUE("name", SQLDB_FIELD_TEXT, 100, 0, r.name.c_str()),
    SQLDB_VALUE("picture", SQLDB_FIELD_TEXT, 200, 0, r.picture.c_str()),
    SQLDB_VALUE("picture_night", SQLDB_FIELD_TEXT, 200, 0, r.picture_night.c_str()),
    SQLDB_MEMBER(nation_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(capacity, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(type, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(foul_ground, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(turf, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(gender, SQLDB_FIELD_LONG),
};
#undef RECORD
}  // namespace

// Taking the same array as coach_sql_row keeps the table's definition and its rows in step: a
// column added to coach_columns, or moved within it, changes both at once. The result is that of
// sqldb_add_columns.
bool coach_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, coach_columns); }

// Writes one coach as a row. The coach is not const because the age is brought up to date in the
// record itself, so a dump also changes the coach in memory. The age and the currency factor both
// have to be in place before sqldb_put_columns, as the column expressions read them from the coach
// and from the table.
bool coach_sql_row(SQLDB_TABLE_OBJECT* table, COACH& coach, const CALENDAR_DATE& today, double currency_factor) {
    // The check comes first because the currency factor is written through this pointer further
    // down. Without a table the error is reported, the coach keeps his stored age and the caller
    // gets false.
    if (table == nullptr) {
        error_msgbox("COACH::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // An age needs both dates; when either is not set, the stored age goes into the row as it
    // stands.
    if (today.is_set() && coach.date_of_birth.is_set())
        coach.age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(coach.date_of_birth, today));
    // The factor stays in the table object after the call until the next coach's call replaces it.
    // Rows written with different factors carry salaries in different scales, so one dump should
    // pass the same factor throughout.
    table->currency_factor = currency_factor;
    return sqldb_put_columns(table, coach_columns, coach);
}

// Defines the park table from the array that park_sql_row also reads, so columns and values follow
// one list.
bool park_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, park_columns); }

// Writes one park as a row. The park can be const, since no value in it is worked out beforehand,
// and the table's currency factor is left alone because no park column reads it.
bool park_sql_row(SQLDB_TABLE_OBJECT* table, const PARK& park) {
    // The message differs from the coach's only in the record name, which tells which of the two
    // row writers was called without a table.
    if (table == nullptr) {
        error_msgbox("PARK::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    return sqldb_put_columns(table, park_columns, park);
}
