// The league settings editor's binding table and the stores of its reports.
#include "pages/new_game/league_editor.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/text_fields.h"
#include "simulation/game/engine_values.h"

namespace {

// Turns a member path into a captureless lambda that takes the league as its argument, so the
// table holds no address of a particular league: the field is looked up in whichever league the
// caller hands over. The macro reaches only members that lie in LEAGUE itself; a field behind a
// pointer that may be null needs its own function, as designated_hitter has. It is undefined again
// right after the table.
#define FIELD(member) [](LEAGUE& league) { return field_of(league.member); }

// Ranges of typed numbers.
constexpr double NO_TOP = 2147483647.0;
// The modifiers and equivalencies are factors of today's game (1.000); ten times it is the most a field takes.
constexpr double REAL_TOP = 10.0;

// --- Choices -----------------------------------------------------------------------------------------

void numbers(std::vector<SETTING_CHOICE>& out, int32_t first, int32_t last, const char* unit) {
    // Both ends are included, and a last below first adds nothing. foreigner_part_choices relies
    // on that: with a limit of 1 it calls this with 2 to 1 and the list stays at its two fixed
    // entries. The unit is glued to the number, so it must bring its own leading space.
    for (int32_t n = first; n <= last; ++n) out.push_back({std::to_string(n) + unit, n});
}

// The only roster list whose "No Limit" depends on the league: with affiliates the entry is
// withheld and the list starts at "15 Players". Choosing 0 has wide effects, since
// store_league_setting then clears the secondary, expanded and foreigner limits too.
void active_roster_choices(const LEAGUE& league, std::vector<SETTING_CHOICE>& out) {
    if (!league_has_affiliates(league)) out.push_back({"No Limit", 0});
    numbers(out, 15, 50, " Players");
}
void reserve_roster_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No Limit", 0});
    numbers(out, 15, 50, " Players");
}
void affiliated_roster_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No Limit", 0});
    numbers(out, 15, 50, " Players");
}
// The value -1 is a marker and not a count. It passes foreigner_limit_set but fails
// foreigner_limit_positive, so the nation row stays visible while the pitcher and hitter limits
// disappear. Storing -1 also sets the league's foreigner percentage to 0.
void foreigner_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No Limit", 0});
    out.push_back({"No Foreigners allowed", -1});
    out.push_back({"1 Player", 1});
    numbers(out, 2, 10, " Players");
}
void foreigner_base_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"League Nationality", 0});
    out.push_back({"Team Nationality", 1});
}
// The part limits end at the league's total limit, so neither can be chosen above it: a total of 4
// gives "No Limit", "1 Player", then 2, 3 and 4. The rows that use this list are shown only for a
// total of at least 1.
void foreigner_part_choices(const LEAGUE& league, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No Limit", 0});
    out.push_back({"1 Player", 1});
    numbers(out, 2, league.rules_foreigner_limit, " Players");
}
// Starts at the active roster size, so an expanded roster smaller than the normal one cannot be
// picked: an active limit of 25 offers 25 to 70. The row is hidden while the active limit is 0,
// which keeps the list from starting at 0 players.
void expanded_roster_choices(const LEAGUE& league, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Rule Disabled", 0});
    numbers(out, league.rules_active_roster_limit, 70, " Players");
}
// Like the expanded roster, but never starting below 15: an active limit of 25 starts the list at
// 25. The explicit int32_t gives std::max one type for both arguments, whatever integer type the
// field has.
void secondary_roster_choices(const LEAGUE& league, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Rule Disabled", 0});
    numbers(out, std::max<int32_t>(15, league.rules_active_roster_limit), 70, " Players");
}
void waiver_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Waiver Rule Disabled", 0});
    numbers(out, 1, 50, " Days");
}
// There is no entry for a disabled period and none for a single day. store_league_setting does set
// the period to 1 when the active roster has no limit, but waivers_apply hides this row in that
// state.
void dfa_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) { numbers(out, 2, 50, " Days"); }
void disabled_list_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) { numbers(out, 1, 30, " Days"); }
// The settings grid edits the new game's setup, or a world already made (the game setup page).
bool editing_new_game() { return league_settings_database() == gs_setup_database; }

// A running world's league may hold up to 100 rounds; a new game's first draft up to 50.
void draft_round_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    // The database being edited, not the league, decides the upper end, so
    // set_league_settings_database must have been called before the list is built for a running
    // world.
    numbers(out, 1, editing_new_game() ? 50 : 100, "");
}
// Starts at 0, so that a draft can do without generated players altogether. A choice below the
// suggested number is still stored; store_league_setting only adds a warning to it.
void generated_round_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) { numbers(out, 0, 150, ""); }
// The game setup page offers the lead time in steps of five days up to 75.
void reveal_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    // A new game gets each single day from 5 to 19. Both branches yield 15 entries, and the stored
    // value is the number of days in both, not the position in the list.
    if (editing_new_game()) {
        numbers(out, 5, 19, " days prior to draft");
        return;
    }
    for (int32_t days = 5; days <= 75; days += 5) out.push_back({std::to_string(days) + " days prior to draft", days});
}
// The order here is the order on screen; what is stored is the second member. Entries may
// therefore change places freely, while a changed value gives leagues already stored another
// meaning. The same holds for the other lists.
void feeding_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Feeder League + Additional Players", 1});
    out.push_back({"Feeder League Players only", 0});
}
void free_agency_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No Free Agency", 0});
    out.push_back({"1 Year", 1});
    numbers(out, 2, 25, " Years");
}
// Arbitration has to come before free agency, so the list stops one year short of it: with free
// agency after 6 years it ends at "5 Years". Below 3 years only the two fixed entries remain,
// because a range from 2 would be empty. Storing code 1027 lowers a value already chosen by the
// same rule.
void arbitration_choices(const LEAGUE& league, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No Arbitration", 0});
    out.push_back({"1 Year", 1});
    if (league.rules_fa_minimum_years >= 3) numbers(out, 2, league.rules_fa_minimum_years - 1, " Years");
}
void minor_free_agency_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No Minor League Free Agency", 0});
    out.push_back({"1 Year", 1});
    numbers(out, 2, 12, " Years");
}
void media_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No, based on team market size", 0});
    out.push_back({"Yes, same contract for every team", 1});
}
void budget_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No, entire revenue available", 0});
    out.push_back({"Yes, owner decides over budget", 1});
}
// The values 1 and 2 are tested by luxury_tax and shared_income, which decide which percentage
// rows appear under this list.
void sharing_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"No revenue sharing", 0});
    out.push_back({"Luxury Tax", 1});
    out.push_back({"Set Percentage of Income", 2});
}
void stats_detail_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Low Detail", 0});
    out.push_back({"Normal Detail", 1});
    out.push_back({"High Detail", 2});
    out.push_back({"Very High Detail", 3});
}
void series_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"1 Game", 1});
    numbers(out, 2, 5, " Games");
}
void waiting_period_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"None", 0});
    out.push_back({"1 Year", 1});
    numbers(out, 2, 10, " Years");
}
// The stored day is one more than the index, from 1 for Sunday to 7 for Saturday, so 0 names no
// weekday. Code that uses rules_schedule_preferred_start_day has to count the same way.
void weekday_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int32_t d = 0; d < 7; ++d) out.push_back({days[d], d + 1});
}
void expansion_mode_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Hold Expansion Draft", 1});
    out.push_back({"No Expansion Draft", 0});
}
void protected_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"None", 0});
    numbers(out, 1, 60, "");
}
void roles_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"AI evaluation", 0});
    out.push_back({"Real life stats", 1});
}
// The stored values are positions and not years: "3 years" is stored as 1 and "5 years" as 2.
void recalc_base_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"1 year", 0});
    out.push_back({"3 years", 1});
    out.push_back({"5 years", 2});
}
void ratings_base_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Real stats", 0});
    out.push_back({"Neutralized Stats", 1});
}
void career_span_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Current Season", 0});
    out.push_back({"3-Year Period", 1});
    out.push_back({"Entire Career", 2});
}
// The tendencies are centred on 0, so a league whose field was never set reads as "Normal".
// Several strategy rows share this list; a new step has to suit each of them.
void frequency_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Very Rarely", -2});
    out.push_back({"Rarely", -1});
    out.push_back({"Normal", 0});
    out.push_back({"Often", 1});
    out.push_back({"Very Often", 2});
}
void stamina_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Very Low", -2});
    out.push_back({"Low", -1});
    out.push_back({"Normal", 0});
    out.push_back({"High", 1});
    out.push_back({"Very High", 2});
}
void rotation_size_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) { numbers(out, 1, 6, " Man Rotation"); }
void rotation_mode_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Default", 0});
    out.push_back({"Start Highest-Rested", 1});
    out.push_back({"Strict Rotation", 2});
    out.push_back({"Strict Rotation, occasionally highest rested", 3});
}

// Offers qualification by division winners alone only where their number makes a bracket. Three,
// five or six divisions leave just the wildcard mode, while 1, 2, 4 and 8 get both. The first
// sub-league stands for the league: the divisions of a second one are not looked at.
void playoff_mode_choices(const LEAGUE& league, std::vector<SETTING_CHOICE>& out) {
    // A league without a sub-league counts as 0 divisions. That falls under d <= 2 below, so both
    // modes are offered and the list is not cut to one entry.
    const int32_t d = league.get_sub_league(0) != nullptr ? league.get_sub_league(0)->divisions.get_count() : 0;
    // d & (d - 1) clears the lowest set bit, so the result is 0 just for a power of two: 4 & 3 is
    // 0, but 6 & 5 is 4. The test for d > 0 is needed because 0 would pass as well.
    const bool power_of_two = d > 0 && (d & (d - 1)) == 0;
    if (d <= 2 || (d >= 4 && power_of_two)) out.push_back({"No Wildcards, Division Winners qualify", 0});
    out.push_back({"Division Winners plus Wildcard(s) qualify", 1});
}
// The latest season comes first. The leading entry has the value 0, which import_year_settings
// ignores, so going back to "Select Year" imports nothing.
void import_year_choices(const LEAGUE&, std::vector<SETTING_CHOICE>& out) {
    out.push_back({"Select Year", 0});
    for (int32_t year = LAST_IMPORT_YEAR; year >= FIRST_IMPORT_YEAR; --year) out.push_back({std::to_string(year) + " settings", year});
}

// --- Conditions --------------------------------------------------------------------------------------

bool two_sub_leagues(const LEAGUE& league) { return league.sub_leagues.get_count() >= 2; }
// These conditions are called with the league as it is at that moment, and hold no state of their
// own. As "shown" a condition removes the row, as "enabled" it leaves the row visible but locked.
bool no_affiliates(const LEAGUE& league) { return !league_has_affiliates(league); }
// Tests for not 0 and not for a positive number, because -1 ("No Foreigners allowed") is a limit
// as well.
bool foreigner_limit_set(const LEAGUE& league) { return league.rules_foreigner_limit != 0; }
bool foreigner_limit_positive(const LEAGUE& league) { return league.rules_foreigner_limit >= 1; }
bool active_limit_set(const LEAGUE& league) { return league.rules_active_roster_limit != 0; }
// Waivers, designation, option years, refused assignments and Rule 5 all need a second roster to
// move players to, so both limits must be set. store_league_setting clears the main values behind
// these rows when either limit becomes 0, so that no hidden row keeps a rule in force.
bool waivers_apply(const LEAGUE& league) {
    return league.rules_active_roster_limit != 0 && league.rules_secondary_roster_limit != 0;
}
bool secondary_roster_enabled(const LEAGUE& league) { return editing_new_game() || league_has_affiliates(league); }
bool trading_on(const LEAGUE& league) { return league.rules_trading != 0; }
// Picks can be traded only where there are both trades and a draft, so this row vanishes when
// either switch goes off.
bool pick_trading_possible(const LEAGUE& league) { return league.rules_trading != 0 && league.rules_amateur_draft != 0; }
bool draft_on(const LEAGUE& league) { return league.rules_amateur_draft != 0; }
bool historical_draft_on(const LEAGUE& league) { return league.rules_amateur_draft != 0 && league.historical_league != 0; }
// A league that imports its real rookies gets its draft class from there, so the number of rounds
// to generate players for is not asked.
bool generated_rounds_shown(const LEAGUE& league) {
    return league.rules_amateur_draft != 0 && league.rules_historical_import_rookies == 0;
}
bool draft_with_feeder(const LEAGUE& league) { return league.rules_amateur_draft != 0 && league_has_feeder(league); }
bool slot_bonus_shown(const LEAGUE& league) {
    return league.rules_amateur_draft != 0 && league.advanced_draftee_signing != 0;
}
bool financials_on(const LEAGUE& league) { return league.rules_financials != 0; }
bool free_agency_on(const LEAGUE& league) { return league.rules_financials != 0 && league.rules_fa_minimum_years != 0; }
bool minor_free_agency_shown(const LEAGUE& league) { return league.rules_financials != 0 && league_has_affiliates(league); }
// Excludes shared_income, as the sharing mode cannot be 1 and 2 at once. Two rows use code 1053 on
// the same field with different captions, and because of this at most one of them is shown.
bool luxury_tax(const LEAGUE& league) { return league.rules_financials != 0 && league.rules_revenue_sharing == 1; }
bool shared_income(const LEAGUE& league) { return league.rules_financials != 0 && league.rules_revenue_sharing == 2; }
// The scouting switch belongs to the world and not to the league, so the database being edited has
// to be asked. Without a database or a world the row stays hidden.
bool scouting_budget_shown(const LEAGUE& league) {
    const DATABASE* database = league_settings_database();
    return league.rules_financials != 0 && database != nullptr && database->world != nullptr &&
           database->world->scouting_system_enabled != 0;
}
// feeding_league_id names the league that this one feeds. A league with 0 or less there feeds
// none, which is how the other tests in this code read it too.
bool is_feeder(const LEAGUE& league) { return league.feeding_league_id > 0; }
bool expansion_on(const LEAGUE& league) { return league.auto_expand_league != 0; }
// An expansion without a draft has no one to protect, so the number of protected players appears
// only with the mode at 1.
bool expansion_draft_held(const LEAGUE& league) {
    return league.auto_expand_league != 0 && league.expansion_draft_mode != 0;
}
bool expansion_mode_free(const LEAGUE& league) { return league.expansion_draft_locked == 0; }
bool recalculating(const LEAGUE& league) { return league.recalc_ratings_from_stats != 0; }
// Offered to a top-level league that is no feeder and is either fictional or in a season from 2010
// on. A historical league in 1995 is refused, since its changes come from the record; the same
// league in 2010 gets the row.
bool evolution_offered(const LEAGUE& league) {
    return league.parent_league_id == 0 && league.feeding_league_id <= 0 &&
           (league.historical_league == 0 || league.historical_year >= 2010);
}
bool force_start_on(const LEAGUE& league) { return league.rules_schedule_force_start_day != 0; }
// Limited to top-level leagues because the heading and the switch below it are shown only for
// them; a minor league would otherwise get a note about settings it does not have.
bool spring_training_locked(const LEAGUE& league) { return league.parent_league_id == 0 && !league_in_quiet_time(league); }
bool schedule_locked(const LEAGUE& league) { return !league_in_quiet_time(league); }
// The playoff mode stays visible but locked while league_state is 3. Storing it calls
// setup_playoff_structure, which would build the structure anew under a running postseason.
bool not_in_playoffs(const LEAGUE& league) { return league.league_state != 3; }
bool allstar_held(const LEAGUE& league) { return league.allstar_game != 0; }
// The date is asked only when a game is held and the schedule does not place it by itself.
bool allstar_by_hand(const LEAGUE& league) { return league.allstar_game != 0 && league.auto_schedule_allstar == 0; }
bool not_historical(const LEAGUE& league) { return league.historical_league == 0; }
bool not_historical_with_financials(const LEAGUE& league) {
    return league.historical_league == 0 && league.rules_financials != 0;
}
bool top_level(const LEAGUE& league) { return league.parent_league_id == 0; }
bool top_level_historical(const LEAGUE& league) { return league.parent_league_id == 0 && league.historical_league != 0; }
bool no_ghost_players(const LEAGUE& league) { return league.allow_ghost_players == 0; }
// The standard playoff rows give way both to no playoffs at all and to custom ones. The split
// season, the mode, the round count and the round table all depend on this test, directly or
// through another condition.
bool playoff_rows_shown(const LEAGUE& league) {
    return league.playoffs_disabled == 0 && league.league_playoffs.use_custom_playoffs == 0;
}
// The settings grid edits the new game's setup, or a world already made (the game setup page).
bool in_new_game(const LEAGUE&) { return editing_new_game(); }
// The creation modifiers of a running world's league are edited also for a minor league.
bool top_level_or_running_world(const LEAGUE& league) { return league.parent_league_id == 0 || !editing_new_game(); }
// Does not look at use_custom_playoffs itself, unlike playoff_rows_shown. The box would otherwise
// vanish as soon as it was ticked, and could not be cleared again.
bool custom_playoffs_offered(const LEAGUE& league) { return !in_new_game(league) && league.playoffs_disabled == 0; }
// A running world's league tells how its schedule is made and where it came from.
bool schedule_notes_shown(const LEAGUE& league) { return !in_new_game(league) && league_in_quiet_time(league); }
// Split seasons and custom playoffs exclude each other: this locks the custom box while a split
// season is on, and playoff_rows_shown removes the split season row while custom playoffs are on.
bool no_split_season(const LEAGUE& league) { return league.league_playoffs.split_season == 0; }
// Needs a power of two between 1 and 32 as the number of divisions in the first sub-league. One
// division qualifies (1 & 0 is 0), six do not, and 64 is past the upper end.
bool split_season_offered(const LEAGUE& league) {
    const int32_t d = league.get_sub_league(0) != nullptr ? league.get_sub_league(0)->divisions.get_count() : 0;
    return playoff_rows_shown(league) && d > 0 && d <= 32 && (d & (d - 1)) == 0;
}
// A split season settles who qualifies, so the mode and the wildcard count are left out, while the
// number of rounds stays visible through playoff_rows_shown.
bool playoff_mode_shown(const LEAGUE& league) {
    return playoff_rows_shown(league) && league.league_playoffs.split_season == 0;
}
bool not_feeder(const LEAGUE& league) { return league.feeding_league_id <= 0; }
// The engine control follows the totals unless the parent league adjusts its modifiers itself.
bool engine_control_free(const LEAGUE& league) {
    const DATABASE* database = league_settings_database();
    // Only a league with a parent can be held by it; a top-level league always has the control
    // free.
    if (league.parent_league_id <= 0 || database == nullptr) return true;
    // The cast is there only because get_league is called on a database that is not const; the
    // parent is read and not changed.
    const LEAGUE* parent = const_cast<DATABASE*>(database)->get_league(league.parent_league_id);
    // A parent id that leads to no league leaves the control free, so that a league cannot be
    // locked by a parent that is not there.
    return parent == nullptr || parent->auto_adjust_totals_modifiers == 0;
}

// --- The table ---------------------------------------------------------------------------------------

LEAGUE_SETTING_BINDING heading(uint8_t tab, const char* text, SETTING_SHOWN shown = nullptr) {
    // The members not set here keep the defaults of the struct, so a heading has no field to read
    // or store. The text is kept as a pointer, in setting and in caption, and must therefore live
    // as long as the table, as a string literal does.
    LEAGUE_SETTING_BINDING row;
    row.tab = tab;
    row.setting = text;
    row.caption = text;
    row.control = SETTING_HEADING;
    row.shown = shown;
    return row;
}

// Built as a heading and then given its own control. The passes at the end of make_bindings look
// for the heading controls, so a note can never open or close a group.
LEAGUE_SETTING_BINDING note(uint8_t tab, const char* text, SETTING_SHOWN shown = nullptr) {
    LEAGUE_SETTING_BINDING row = heading(tab, text, shown);
    row.control = SETTING_NOTE;
    return row;
}

// The row that the other builders for fields go through. A null field is allowed for controls that
// edit something other than a single member, such as dates; store_league_setting refuses those.
// The range matters only for typed controls, and its default runs from 0 to the largest 32-bit
// number.
LEAGUE_SETTING_BINDING bind(uint8_t tab, const char* setting, const char* caption, uint8_t control, int32_t code,
                            LEAGUE_FIELD_OF field, uint8_t rules = 0, SETTING_SHOWN shown = nullptr,
                            SETTING_CHOICES_OF choices = nullptr, double minimum = 0, double maximum = NO_TOP) {
    LEAGUE_SETTING_BINDING row;
    row.tab = tab;
    row.setting = setting;
    row.caption = caption;
    row.control = control;
    row.code = code;
    row.field = field;
    row.rules = rules;
    row.shown = shown;
    row.choices = choices;
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

// A check row has two texts: the caption beside the box and the text on the box. Rows without a
// caption put everything on the box, so code that walks the table must expect a null caption.
LEAGUE_SETTING_BINDING check(uint8_t tab, const char* setting, const char* caption, const char* text, int32_t code,
                             LEAGUE_FIELD_OF field, uint8_t rules = 0, SETTING_SHOWN shown = nullptr) {
    LEAGUE_SETTING_BINDING row = bind(tab, setting, caption, SETTING_CHECK, code, field, rules, shown);
    row.check_text = text;
    return row;
}

// The with_ functions take the row by value and return the changed copy, so they can be nested
// around bind in any depth. Each one sets its own member and leaves the rest of the row as it
// came.
LEAGUE_SETTING_BINDING with_enabled(LEAGUE_SETTING_BINDING row, SETTING_SHOWN enabled) {
    row.enabled = enabled;
    return row;
}

// Adds to the rules already there, so a row keeps the flags that bind gave it. The cast is needed
// because | on two uint8_t values gives an int.
LEAGUE_SETTING_BINDING with_rules(LEAGUE_SETTING_BINDING row, uint8_t rules) {
    row.rules = static_cast<uint8_t>(row.rules | rules);
    return row;
}

// Only the alternative text is set. The normal caption stays, and that is the one the passes in
// make_bindings compare, so a group is still found when its heading has a second wording.
LEAGUE_SETTING_BINDING with_setup_caption(LEAGUE_SETTING_BINDING row, const char* caption) {
    row.setup_caption = caption;
    return row;
}

LEAGUE_SETTING_BINDING with_setup_check_text(LEAGUE_SETTING_BINDING row, const char* text) {
    row.setup_check_text = text;
    return row;
}

// A row given -2 here goes ahead of the rows that make_bindings sets to -1 at its end. Rows with
// equal order depend on their place in the table.
LEAGUE_SETTING_BINDING with_setup_order(LEAGUE_SETTING_BINDING row, int8_t order) {
    row.setup_order = order;
    return row;
}

LEAGUE_SETTING_BINDING beside_previous(LEAGUE_SETTING_BINDING row) {
    row.beside_previous = true;
    return row;
}

// An empty row between two groups.
LEAGUE_SETTING_BINDING blank(uint8_t tab) {
    // Has no field and an empty setting. Its caption is not set, which is why the later passes
    // test the control before they compare a caption.
    LEAGUE_SETTING_BINDING row;
    row.tab = tab;
    row.setting = "";
    row.control = SETTING_BLANK;
    return row;
}

// A second heading beside the first (a row of 2 columns weighted 2 and 1).
LEAGUE_SETTING_BINDING with_second_heading(LEAGUE_SETTING_BINDING row, const char* second) {
    // The second text travels in check_text, which a heading does not otherwise use. The control
    // changes with it, so code that looks for headings must test for SETTING_HEADING_PAIR as well,
    // as the pass for the second grids does.
    row.control = SETTING_HEADING_PAIR;
    row.check_text = second;
    return row;
}

// A league total: its caption, its field and the modifier row that follows it, in one row of 3 columns.
LEAGUE_SETTING_BINDING total(uint8_t tab, const char* setting, const char* caption, uint8_t control, int32_t code,
                             LEAGUE_FIELD_OF field, double maximum = NO_TOP) {
    // SETTING_TOTAL does more than lay out the row: league_setting_caption looks for it on the row
    // before a modifier, to name the modifier after its total.
    return bind(tab, setting, caption, control, code, field, SETTING_TOTAL, nullptr, nullptr, 0, maximum);
}

// A modifier (a real number) in the third column: beside the preceding total, or with a caption in a row of
// its own.
LEAGUE_SETTING_BINDING modifier(uint8_t tab, const char* setting, const char* caption, int32_t code,
                                LEAGUE_FIELD_OF field) {
    // Every modifier takes 0 to 10. With a null caption it belongs to the total directly above it;
    // with a caption it is named by that, as "Balks" is.
    return bind(tab, setting, caption, SETTING_REAL, code, field, SETTING_BESIDE, nullptr, nullptr, 0, REAL_TOP);
}

// The rule is kept per sub-league and not in LEAGUE, so it is reached by index. A league without
// that sub-league gives an empty field, and no address is formed through a null pointer.
LEAGUE_FIELD designated_hitter(LEAGUE& league, int32_t index) {
    SUB_LEAGUE* sub_league = league.get_sub_league(index);
    return sub_league != nullptr ? field_of(sub_league->designated_hitter) : LEAGUE_FIELD{};
}

// Lists the rows first and then marks them in two passes for the game setup page. The passes find
// their groups by tab and heading text, so they have to run on the finished list, and moving or
// rewording a heading can change which rows they mark.
std::vector<LEAGUE_SETTING_BINDING> make_bindings() {
    constexpr uint8_t R = SETTING_TAB_RULES;
    constexpr uint8_t A = SETTING_TAB_RULES_AFFILIATED;
    constexpr uint8_t O = SETTING_TAB_OPTIONS;
    constexpr uint8_t S = SETTING_TAB_STRATEGY;
    constexpr uint8_t H = SETTING_TAB_HISTORICAL;
    constexpr uint8_t REFRESH = SETTING_REFRESH;
    constexpr uint8_t QUIET = SETTING_QUIET_TIME;
    // Written as lambdas because FIELD cannot pass the index. They capture nothing, so they can
    // stand wherever a FIELD entry does.
    const auto dh1 = [](LEAGUE& league) { return designated_hitter(league, 0); };
    const auto dh2 = [](LEAGUE& league) { return designated_hitter(league, 1); };
    // The order of the rows carries meaning. A modifier without a caption must follow its total, a
    // row built with beside_previous its switch, and a group reaches from its heading to the next
    // one. Codes may repeat where one field is offered on several tabs or in two wordings. The
    // numbers are also written out in store_league_setting, with_preseason_rules and
    // league_setting_text, so a renumbered row must be changed there too.
    std::vector<LEAGUE_SETTING_BINDING> rows = {
        // Rules of a top-level league.
        heading(R, "League Rules"),
        with_rules(heading(R, "Designated Hitter Rule"), SETTING_NEW_GAME_ONLY),
        check(R, "Sub League 1 Designated Hitter Rule", "Sub League 1 Designated Hitter Rule", "Enabled", 1040, dh1, REFRESH),
        check(R, "Sub League 2 Designated Hitter Rule", "Sub League 2 Designated Hitter Rule", "Enabled", 1041, dh2, REFRESH,
              two_sub_leagues),
        heading(R, "Roster Rules"),
        bind(R, "Age Minimum (0 = None)", "Age Minimum (0 = None)", SETTING_INTEGER, 2317, FIELD(age_minimum), 0, nullptr,
             nullptr, 0, 255),
        bind(R, "Age Maximum (0 = None)", "Age Maximum (0 = None)", SETTING_INTEGER, 2316, FIELD(age_maximum), 0, nullptr,
             nullptr, 0, 255),
        bind(R, "rules_active_roster_limit", "Active Roster Size", SETTING_LIST, 1000, FIELD(rules_active_roster_limit),
             REFRESH, nullptr, active_roster_choices),
        bind(R, "Reserve Roster Size", "Reserve Roster Size", SETTING_LIST, 1001, FIELD(rules_reserve_roster_limit), 0,
             no_affiliates, reserve_roster_choices),
        bind(R, "rules_foreigner_limit", "Foreign Players Limit", SETTING_LIST, 1005, FIELD(rules_foreigner_limit),
             REFRESH, nullptr, foreigner_choices),
        bind(R, "Base Limit on", "Base Limit on", SETTING_FLAG_LIST, 1008, FIELD(foreign_limit_by_team_nation), REFRESH,
             foreigner_limit_set, foreigner_base_choices),
        bind(R, "rules_foreigner_pitcher_limit", "Foreign Pitcher Limit", SETTING_LIST, 1007,
             FIELD(rules_foreigner_pitcher_limit), REFRESH, foreigner_limit_positive, foreigner_part_choices),
        bind(R, "rules_foreigner_hitter_limit", "Foreign Hitter Limit", SETTING_LIST, 1006,
             FIELD(rules_foreigner_hitter_limit), REFRESH, foreigner_limit_positive, foreigner_part_choices),
        bind(R, "rules_expanded_roster_limit", "Expanded Roster Size", SETTING_LIST, 1002,
             FIELD(rules_expanded_roster_limit), 0, active_limit_set, expanded_roster_choices),
        bind(R, "roster_expand_date", "Roster Expansion Date", SETTING_DATE, 0, nullptr, 0, active_limit_set),
        // A running world's 40-man roster needs minor leagues to send players to: without them the list stays
        // disabled. A new game's league may get its minor leagues later (the creation clears the limit of one
        // that has none).
        with_enabled(bind(R, "rules_secondary_roster_limit", "Secondary (40-Man) Roster Size", SETTING_LIST, 1004,
                          FIELD(rules_secondary_roster_limit), REFRESH, active_limit_set, secondary_roster_choices),
                     secondary_roster_enabled),
        with_setup_caption(bind(R, "rules_min_service_days", "Min. Days of Service for one Service Year", SETTING_INTEGER,
                                1024, FIELD(rules_min_service_days), 0, active_limit_set, nullptr, 0, 32767),
                           "Min. Days of Service for one Service Yr"),
        bind(R, "rules_waiver_period_length", "Waiver Period Length", SETTING_LIST, 1014,
             FIELD(rules_waiver_period_length), REFRESH, waivers_apply, waiver_choices),
        bind(R, "rules_dfa_period_length", "DFA Period Length", SETTING_LIST, 1015, FIELD(rules_dfa_period_length),
             REFRESH, waivers_apply, dfa_choices),
        check(R, "rules_minor_league_options", "Minor League Option Years", "Enable Option Years", 1016,
              FIELD(rules_minor_league_options), 0, waivers_apply),
        check(R, "Disable right to refuse minor league assignment", nullptr,
              "Disable right to refuse minor league assignment", 1051, FIELD(refuse_assignment_disabled), 0,
              waivers_apply),
        check(R, "rules_rule_5", "Rule 5 Draft", "Enable Rule 5 Draft", 1023, FIELD(rules_rule_5), REFRESH, waivers_apply),
        bind(R, "Disabled List Length", "Disabled List Length", SETTING_LIST, 1054, FIELD(rules_disabled_list_days), 0,
             nullptr, disabled_list_choices),
        heading(R, "Trade Rules"),
        check(R, "rules_trading", "Player Trades", "Enable Trading", 1020, FIELD(rules_trading), REFRESH),
        bind(R, "trade_deadline_date", "Trading Deadline Date", SETTING_DATE, 0, nullptr, 0, trading_on),
        check(R, "rules_trades_other_leagues", "Trades with other Major Leagues", "Enabled", 1017,
              FIELD(rules_trades_other_leagues), 0, trading_on),
        check(R, "Allow trading of recently drafted players", nullptr, "Allow trading of recently drafted players", 1055,
              FIELD(allow_trading_recent_draftees), REFRESH, trading_on),
        check(R, "10/5 rule (veterans have right to veto trades)", nullptr,
              "10/5 rule (veterans have right to veto trades)", 1060, FIELD(ten_five_rule), REFRESH, trading_on),
        check(R, "rules_draft_pick_trading", nullptr, "Allow draft pick trading", 1021, FIELD(rules_draft_pick_trading),
              0, pick_trading_possible),
        heading(R, "Amateur Draft Rules"),
        check(R, "rules_amateur_draft", "Amateur Draft", "Enable Amateur Draft", 1009, FIELD(rules_amateur_draft), REFRESH),
        check(R, "Use pre-defined draft value for AI", nullptr, "Use pre-defined draft value for AI", 3077,
              FIELD(use_predefined_draft_values), REFRESH, historical_draft_on),
        bind(R, "draft_date", "Amateur Draft Date", SETTING_DATE, 0, nullptr, 0, draft_on),
        bind(R, "rules_amateur_draft_rounds", "Amateur Draft Number of Rounds", SETTING_LIST, 1011,
             FIELD(rules_amateur_draft_rounds), REFRESH, draft_on, draft_round_choices),
        bind(R, "Generate Players for X Rounds", "Generate Players for X Rounds", SETTING_LIST, 1012,
             FIELD(draft_generated_rounds), REFRESH, generated_rounds_shown, generated_round_choices),
        bind(R, "Amateur Draft Pool Reveal Date", "Amateur Draft Pool Reveal Date", SETTING_LIST, 1013,
             FIELD(draft_pool_reveal_days), 0, draft_on, reveal_choices),
        bind(R, "Draft Feeding Mode", "Draft Feeding Mode", SETTING_FLAG_LIST, 1049, FIELD(draft_feeding_mode), 0,
             draft_with_feeder, feeding_choices),
        check(R, "Enable Advanced Draftee Signing (Signing Bonus Negotiations)", nullptr,
              "Enable Advanced Draftee Signing (Signing Bonus Negotiations)", 1056, FIELD(advanced_draftee_signing),
              REFRESH, draft_on),
        bind(R, "Slot Bonus Baseline", "Slot Bonus Baseline", SETTING_MONEY, 1500, FIELD(slot_bonus_baseline), 0,
             slot_bonus_shown),
        heading(R, "Financial Rules"),
        bind(R, "rules_average_attendance", "Average Attendance per Game", SETTING_INTEGER, 1025,
             FIELD(rules_average_attendance)),
        bind(R, "rules_average_ticket_price", "Average Ticket Price", SETTING_MONEY_CENTS, 1032,
             FIELD(rules_average_ticket_price), 0, financials_on, nullptr, 0, REAL_TOP),
        with_setup_caption(bind(R, "Away team's gate share (%)", "Away team's gate share (%)", SETTING_INTEGER, 1033,
                                FIELD(visitor_gate_share), 0, financials_on, nullptr, 0, NO_TOP),
                           "Visiting team's gate share (%)"),
        check(R, "rules_financials", "Financial System", "Enable Financials", 1026, FIELD(rules_financials), REFRESH),
        bind(R, "rules_fa_minimum_years", "Minimum Service Years for Free Agency", SETTING_LIST, 1027,
             FIELD(rules_fa_minimum_years), REFRESH, financials_on, free_agency_choices),
        check(R, "rules_free_agents_from_other_leagues", "Allow Free Agents from other Leagues", "Enabled", 1018,
              FIELD(rules_free_agents_from_other_leagues), 0, financials_on),
        check(R, "rules_free_agents_leave_other_leagues", "Allow Free Agents to leave League", "Enabled", 1019,
              FIELD(rules_free_agents_leave_other_leagues), 0, free_agency_on),
        check(R, "rules_fa_compensation", "Draft Pick Compensation for lost FA's", "Enable Compensation", 1028,
              FIELD(rules_fa_compensation), 0, free_agency_on),
        bind(R, "rules_salary_arbitration_minimum_years", "Service Years Required for Arbitration", SETTING_LIST, 1029,
             FIELD(rules_salary_arbitration_minimum_years), 0, financials_on, arbitration_choices),
        bind(R, "rules_minor_league_fa_minimum_years", "Minimum Service Years for Minor League FA", SETTING_LIST, 1030,
             FIELD(rules_minor_league_fa_minimum_years), REFRESH, minor_free_agency_shown, minor_free_agency_choices),
        bind(R, "rules_average_media_contract", "Average Media Contract", SETTING_MONEY, 1031,
             FIELD(rules_average_media_contract), 0, financials_on),
        bind(R, "rules_media_contract_fixed", "Media Contract fixed?", SETTING_FLAG_LIST, 1034,
             FIELD(rules_media_contract_fixed), 0, financials_on, media_choices),
        bind(R, "rules_salary_cap", "Salary Cap", SETTING_MONEY, 1038, FIELD(rules_salary_cap), 0, financials_on),
        bind(R, "rules_owner_decides_budget", "Team Owner controls Budget?", SETTING_FLAG_LIST, 1035,
             FIELD(rules_owner_decides_budget), 0, financials_on, budget_choices),
        bind(R, "rules_revenue_sharing", "Revenue Sharing", SETTING_LIST, 1036, FIELD(rules_revenue_sharing), REFRESH,
             financials_on, sharing_choices),
        bind(R, "Soft Cap (% of average payroll):", "Soft Cap (% of average payroll):", SETTING_INTEGER, 1052,
             FIELD(soft_cap_percent), 0, luxury_tax, nullptr, 0, 255),
        bind(R, "Shared Percentage of Income:", "Tax above Soft Cap (%):", SETTING_INTEGER, 1053,
             FIELD(luxury_tax_percent), 0, luxury_tax, nullptr, 0, 100),
        bind(R, "Shared Percentage of Income:", "Shared Percentage of Income:", SETTING_INTEGER, 1053,
             FIELD(luxury_tax_percent), 0, shared_income, nullptr, 0, 100),
        bind(R, "rules_cash_maximum", "Cash Maximum", SETTING_MONEY, 1037, FIELD(rules_cash_maximum), 0, financials_on),
        bind(R, "Average Scouting Budget", "Average Scouting Budget", SETTING_MONEY, 1043,
             FIELD(rules_average_scouting_budget), 0, scouting_budget_shown),
        bind(R, "rules_average_coach_salary", "Average Coach Salary", SETTING_MONEY, 1042,
             FIELD(rules_average_coach_salary), 0, financials_on),
        bind(R, "rules_minimum_salary", "Minimum Player Salary", SETTING_MONEY, 1039, FIELD(rules_minimum_salary), 0,
             financials_on),
        bind(R, "rules_player_salary7", "Super Star Quality Player typical Salary", SETTING_MONEY, 467,
             FIELD(rules_player_salary[7]), 0, financials_on),
        bind(R, "rules_player_salary6", "Star Quality Player typical Salary", SETTING_MONEY, 466,
             FIELD(rules_player_salary[6]), 0, financials_on),
        bind(R, "rules_player_salary5", "Good Quality Player typical Salary", SETTING_MONEY, 465,
             FIELD(rules_player_salary[5]), 0, financials_on),
        with_setup_caption(bind(R, "rules_player_salary4", "Above Average Quality Player typical Salary", SETTING_MONEY,
                                464, FIELD(rules_player_salary[4]), 0, financials_on),
                           "Above Avg Quality Player typical Salary"),
        bind(R, "rules_player_salary3", "Average Quality Player typical Salary", SETTING_MONEY, 463,
             FIELD(rules_player_salary[3]), 0, financials_on),
        with_setup_caption(bind(R, "rules_player_salary2", "Below Average Quality Player typical Salary", SETTING_MONEY,
                                462, FIELD(rules_player_salary[2]), 0, financials_on),
                           "Below Avg Quality Player typical Salary"),
        bind(R, "rules_player_salary1", "Fair Quality Player typical Salary", SETTING_MONEY, 461,
             FIELD(rules_player_salary[1]), 0, financials_on),
        bind(R, "rules_player_salary0", "Poor Quality Player typical Salary", SETTING_MONEY, 460,
             FIELD(rules_player_salary[0]), 0, financials_on),

        // Rules of an affiliated or feeder league: the rest comes from the parent league.
        heading(A, "Designated Hitter Rule"),
        check(A, "Sub League 1 Designated Hitter Rule", "Sub League 1 Designated Hitter Rule", "Enabled", 1040, dh1, REFRESH),
        check(A, "Sub League 2 Designated Hitter Rule", "Sub League 2 Designated Hitter Rule", "Enabled", 1041, dh2, REFRESH,
              two_sub_leagues),
        heading(A, "Roster Rules"),
        bind(A, "Age Minimum (0 = None)", "Age Minimum (0 = None)", SETTING_INTEGER, 2317, FIELD(age_minimum), 0,
             is_feeder, nullptr, 0, 255),
        bind(A, "Age Maximum (0 = None)", "Age Maximum (0 = None)", SETTING_INTEGER, 2316, FIELD(age_maximum), 0,
             is_feeder, nullptr, 0, 255),
        with_setup_caption(bind(A, "rules_active_roster_limit", "Roster Size", SETTING_LIST, 1000,
                                FIELD(rules_active_roster_limit), REFRESH, nullptr, affiliated_roster_choices),
                           "Active Roster Size"),
        note(A, "NOTE: Do not set the roster limit of the lowest minor league level below 35."),
        bind(A, "Disabled List Length", "Disabled List Length", SETTING_LIST, 1054, FIELD(rules_disabled_list_days), 0,
             nullptr, disabled_list_choices),
        heading(A, "Other Roster & Financial Rules from Parent League apply!"),

        // Options.
        with_rules(heading(O, "Team Rosters / Draft", top_level), SETTING_NEW_GAME_ONLY),
        with_rules(check(O, "start_fantasy_draft", "Inaugural Fantasy Draft", "Hold Draft", 2001,
                         FIELD(start_fantasy_draft), 0, top_level),
                   SETTING_NEW_GAME_ONLY),
        with_setup_order(bind(O, "evolution_enabled", nullptr, SETTING_EVOLUTION, 0, nullptr, 0, evolution_offered), -2),
        heading(O, "Player Options"),
        bind(O, "foreigner_percentage", "Foreigner Percentage", SETTING_INTEGER, 2303, FIELD(foreigner_percentage), 0,
             nullptr, nullptr, 0, 100),
        check(O, "Allow incomplete minor league rosters (ghost players)", nullptr,
              "Allow incomplete minor league rosters (ghost players)", 1047, FIELD(allow_ghost_players), 0, top_level),
        with_enabled(check(O, "Block fictional player from reaching majors", nullptr,
                           "Block fictional player from reaching majors", 1048, FIELD(block_fictional_players), 0,
                           top_level_historical),
                     no_ghost_players),
        bind(O, "Created Age Min. (0 = Default)", "Created Age Min. (0 = Default)", SETTING_INTEGER, 2314,
             FIELD(created_age_min), 0, nullptr, nullptr, 0, 255),
        bind(O, "Created Age Max. (0 = Default)", "Created Age Max. (0 = Default)", SETTING_INTEGER, 2315,
             FIELD(created_age_max), 0, nullptr, nullptr, 0, 255),
        note(O, "(Please set both age values! Otherwise they will be ignored.)"),
        heading(O, "Tracked Statistics Detail"),
        bind(O, "stats_detail", "Select Stats Detail", SETTING_LIST, 2000, FIELD(stats_detail), 0, nullptr,
             stats_detail_choices),
        // Spring training, the schedule and the All-Star game change only in the preseason or offseason.
        heading(O, "Spring Training Options", top_level),
        note(O, "The Spring Training Settings can only be changed in the Offseason or Preseason!", spring_training_locked),
        check(O, "rules_spring_training", nullptr, "Schedule Spring Training", 1044, FIELD(rules_spring_training), QUIET,
              top_level),
        heading(O, "Schedule Options"),
        note(O, "The Schedule can only be changed in the Offseason or Preseason!", schedule_locked),
        note(O, "NOTE: Changes only take effect when re-generating the schedule!", schedule_notes_shown),
        bind(O, "preferred_start_date", "Season Start Date", SETTING_DATE, 0, nullptr, QUIET),
        check(O, "rules_schedule_force_start_day", nullptr, "Force Start on Certain Weekday", 2009,
              FIELD(rules_schedule_force_start_day), REFRESH | QUIET),
        // Beside its switch, enabled while the switch is on.
        beside_previous(with_enabled(bind(O, "rules_schedule_preferred_start_day", "Weekday", SETTING_LIST, 2010,
                                          FIELD(rules_schedule_preferred_start_day), QUIET, nullptr, weekday_choices),
                                     force_start_on)),
        check(O, "rules_schedule_auto_adjust_dates", nullptr, "Auto adjust date if matching XML schedule found", 2008,
              FIELD(rules_schedule_auto_adjust_dates), QUIET),
        bind(O, "rules_schedule_games_per_team", "Number of Games per Team", SETTING_INTEGER, 2003,
             FIELD(rules_schedule_games_per_team), QUIET, nullptr, nullptr, MIN_GAMES_PER_TEAM, MAX_GAMES_PER_TEAM),
        check(O, "rules_schedule_balanced", "Schedule Balance", "Use Balanced Schedule Format", 2004,
              FIELD(rules_schedule_balanced), QUIET),
        bind(O, "rules_schedule_typical_series", "Select Typical Series Length", SETTING_LIST, 2005,
             FIELD(rules_schedule_typical_series), QUIET, nullptr, series_choices),
        check(O, "rules_schedule_inter_league", "Interleague Play", "Enabled", 2006, FIELD(rules_schedule_inter_league),
              QUIET, two_sub_leagues),
        bind(O, "schedule_file_1", nullptr, SETTING_SCHEDULE_ORIGIN, 0, nullptr, 0, schedule_notes_shown),
        heading(O, "All-Star Game Options", league_in_quiet_time),
        check(O, "allstar_game", nullptr, "Hold All-Star Game", 2011, FIELD(allstar_game), REFRESH | QUIET),
        check(O, "auto_schedule_allstar", nullptr, "Automatically Schedule All-Star Game", 2012,
              FIELD(auto_schedule_allstar), REFRESH | QUIET, allstar_held),
        bind(O, "allstar_date", "All-Star Game Date", SETTING_DATE, 0, nullptr, QUIET, allstar_by_hand),
        heading(O, "Playoff Options"),
        note(O, "NOTE: Custom Playoff Options are only available after league creation.", in_new_game),
        check(O, "Disable Playoffs", nullptr, "Disable Playoffs", 2313, FIELD(playoffs_disabled), REFRESH),
        with_enabled(check(O, "use_custom_playoffs", nullptr, "Use Custom Playoffs", 3073,
                           FIELD(league_playoffs.use_custom_playoffs), REFRESH, custom_playoffs_offered),
                     no_split_season),
        check(O, "split_season", "Split Season Format", "Enabled", 2007, FIELD(league_playoffs.split_season), REFRESH,
              split_season_offered),
        with_enabled(bind(O, "play_off_mode", "Play-Off Mode", SETTING_LIST, 2014, FIELD(league_playoffs.play_off_mode),
                          REFRESH, playoff_mode_shown, playoff_mode_choices),
                     not_in_playoffs),
        bind(O, "num_wild_cards", "Number of Wildcard Teams per Sub-League", SETTING_VALUE, 0,
             FIELD(league_playoffs.num_wild_cards), 0, playoff_mode_shown),
        bind(O, "max_round", "Number of Playoff Rounds", SETTING_VALUE, 0, FIELD(league_playoffs.max_round), 0,
             playoff_rows_shown),
        bind(O, "round_names", nullptr, SETTING_PLAYOFFS, 0, nullptr, 0, playoff_rows_shown),
        with_setup_caption(heading(O, "League Progressing Options (apply when league year is pre-2010)", not_historical),
                           "Progressing Options (apply when league year is pre-2010)"),
        check(O, "Automatically adjust League Strategy", nullptr, "Automatically adjust League Strategy", 3066,
              FIELD(auto_adjust_league_strategy), 0, not_historical),
        check(O, "Import adjusted financial settings after each year", nullptr,
              "Import adjusted financial settings after each year", 3067, FIELD(import_adjusted_financials), 0,
              not_historical_with_financials),
        with_setup_check_text(
            check(O, "Automatically adjust league totals modifiers after each season for historical accuracy", nullptr,
                  "Automatically adjust league totals modifiers after each season for historical accuracy", 3059,
                  FIELD(auto_adjust_totals_modifiers), REFRESH, not_historical),
            "Automatically adjust league totals modifiers after each season for accuracy"),
        note(O, "(Intended for fictional historical leagues)", not_historical),
        check(O, "Automatically import historical player-creation modifiers", nullptr,
              "Automatically import historical player-creation modifiers", 3057, FIELD(auto_import_creation_modifiers),
              REFRESH, not_historical),
        check(O, "rules_historical_import_rookies", nullptr, "Automatically import real historical rookies", 1045,
              FIELD(rules_historical_import_rookies), REFRESH, not_historical),
        with_rules(bind(O, "historical_import_path", "Database Path: ", SETTING_PATH_TEXT, 1046,
                        FIELD(historical_import_path), 0, not_historical),
                   SETTING_GAME_SETUP_ONLY),
        heading(O, "Hall of Fame Requirements for automatic Induction"),
        bind(O, "Waiting Period prior to Induction", "Waiting Period prior to Induction", SETTING_LIST, 1059,
             FIELD(hof_waiting_period), REFRESH, nullptr, waiting_period_choices),
        bind(O, "hof_hits", "Minimum Hits", SETTING_INTEGER, 2304, FIELD(hof_hits), 0, nullptr, nullptr, 0, 32767),
        bind(O, "hof_homeruns", "Minimum Home Runs", SETTING_INTEGER, 2305, FIELD(hof_homeruns), 0, nullptr, nullptr, 0,
             32767),
        bind(O, "hof_avg", "Minimum AVG", SETTING_REAL, 2307, FIELD(hof_avg), 0, nullptr, nullptr, 0, 1),
        bind(O, "hof_avg_hits", "Hits minimum for AVG above", SETTING_INTEGER, 2308, FIELD(hof_avg_hits), 0, nullptr,
             nullptr, 0, 32767),
        with_rules(blank(O), SETTING_GAME_SETUP_ONLY),
        bind(O, "hof_vorp", "Minimum VORP", SETTING_INTEGER, 2306, FIELD(hof_vorp), 0, nullptr, nullptr, 0, 32767),
        with_rules(blank(O), SETTING_GAME_SETUP_ONLY),
        bind(O, "hof_wins", "Minimum Wins", SETTING_INTEGER, 2309, FIELD(hof_wins), 0, nullptr, nullptr, 0, 32767),
        bind(O, "hof_saves", "Minimum Saves", SETTING_INTEGER, 2310, FIELD(hof_saves), 0, nullptr, nullptr, 0, 32767),
        bind(O, "hof_era", "Maximum ERA", SETTING_REAL, 2311, FIELD(hof_era), 0, nullptr, nullptr, 0, 100),
        bind(O, "hof_era_wins", "Minimum Wins for ERA above", SETTING_INTEGER, 2312, FIELD(hof_era_wins), 0, nullptr,
             nullptr, 0, 32767),

        // Historical settings.
        heading(H, "Historical Progressing Options"),
        check(H, "Automatically expand league", nullptr, "Automatically expand league", 3060, FIELD(auto_expand_league),
              REFRESH),
        with_enabled(bind(H, "Expansion Mode", "Expansion Mode", SETTING_FLAG_LIST, 3061, FIELD(expansion_draft_mode),
                          REFRESH, expansion_on, expansion_mode_choices),
                     expansion_mode_free),
        bind(H, "Protected Players per Team", "Protected Players per Team", SETTING_LIST, 3062,
             FIELD(expansion_protected_players), REFRESH, expansion_draft_held, protected_choices),
        bind(H, "Base roles/positions on", "Base roles/positions on", SETTING_FLAG_LIST, 3071, FIELD(roles_base_real_stats),
             0, nullptr, roles_choices),
        check(H, "Automatically adjust League Strategy", nullptr, "Automatically adjust League Strategy", 3066,
              FIELD(auto_adjust_league_strategy)),
        check(H, "Import adjusted financial settings after each year", nullptr,
              "Import adjusted financial settings after each year", 3067, FIELD(import_adjusted_financials), 0,
              financials_on),
        check(H, "Retire players according to history", nullptr, "Retire players according to history", 3072,
              FIELD(retire_by_history)),
        check(H, "Players miss seasons according to history", nullptr, "Players miss seasons according to history", 1058,
              FIELD(miss_seasons_by_history)),
        heading(H, "Historical Rookies Options"),
        check(H, "rules_historical_import_rookies", nullptr, "Automatically Import Historical Rookies", 1045,
              FIELD(rules_historical_import_rookies), REFRESH),
        note(H, "(Disable Amateur Draft in order to assign imported rookies to original teams)"),
        with_rules(note(H, "Database Path: Please set after game has been created!"), SETTING_NEW_GAME_ONLY),
        with_rules(bind(H, "historical_import_path", "Database Path: ", SETTING_PATH_TEXT, 1046, FIELD(historical_import_path)),
                   SETTING_GAME_SETUP_ONLY),
        heading(H, "Player Ratings"),
        check(H, "Recalc player ratings based on real stats after each year", nullptr,
              "Recalc player ratings based on real stats after each year", 3063, FIELD(recalc_ratings_from_stats), REFRESH),
        with_enabled(check(H, "Prevent recalculation of potential ratings", nullptr,
                           "Prevent recalculation of potential ratings", 4095, FIELD(prevent_potential_recalc)),
                     recalculating),
        with_enabled(bind(H, "Ratings recalculation base", "Ratings recalculation base", SETTING_LIST, 3064,
                          FIELD(ratings_recalc_base), REFRESH, nullptr, recalc_base_choices),
                     recalculating),
        with_enabled(check(H, "Double weight of current year stats", nullptr, "Double weight of current year stats", 3070,
                           FIELD(double_weight_current_year)),
                     recalculating),
        with_enabled(bind(H, "Base Ratings on...", "Base Ratings on...", SETTING_FLAG_LIST, 2318,
                          FIELD(ratings_base_neutralized), 0, nullptr, ratings_base_choices),
                     recalculating),
        bind(H, "Base Rookie Fielding Ratings on...", "Base Rookie Fielding Ratings on...", SETTING_LIST, 2319,
             FIELD(rookie_fielding_base), 0, nullptr, career_span_choices),
        bind(H, "Base Pitcher Stamina on...", "Base Pitcher Stamina on...", SETTING_LIST, 2320, FIELD(pitcher_stamina_base),
             0, nullptr, career_span_choices),
        heading(H, "Statistical Accuracy"),
        check(H, "Automatically adjust league totals modifiers after each season for historical accuracy", nullptr,
              "Automatically adjust league totals modifiers after each season for historical accuracy", 3059,
              FIELD(auto_adjust_totals_modifiers), REFRESH),

        // Strategy and equivalencies.
        heading(S, "League Strategy, AI and Modifier Settings"),
        heading(S, "IMPORT SETTINGS"),
        bind(S, "Select which settings to import", "Select which settings to import", SETTING_YEAR_IMPORT, 5106, nullptr,
             0, nullptr, import_year_choices),
        heading(S, "General Strategic Tendencies"),
        bind(S, "Use of Relievers", "Use of Relievers", SETTING_LIST, 3000, FIELD(ai_use_of_relievers), REFRESH, nullptr,
             frequency_choices),
        bind(S, "Use of Closers", "Use of Closers", SETTING_LIST, 3001, FIELD(ai_use_of_closers), REFRESH, nullptr,
             frequency_choices),
        bind(S, "Pitcher Stamina", "Pitcher Stamina", SETTING_LIST, 3002, FIELD(ai_pitcher_stamina), REFRESH, nullptr,
             stamina_choices),
        bind(S, "Typical Starting Rotation Size", "Typical Starting Rotation Size", SETTING_LIST, 3003,
             FIELD(ai_rotation_size), REFRESH, nullptr, rotation_size_choices),
        bind(S, "Starting Rotation Mode", "Starting Rotation Mode", SETTING_LIST, 3078, FIELD(ai_rotation_mode), 0,
             nullptr, rotation_mode_choices),
        bind(S, "Pinch Hit for Pitchers", "Pinch Hit for Pitchers", SETTING_LIST, 3004, FIELD(ai_pinch_hit_for_pitchers),
             REFRESH, nullptr, frequency_choices),
        bind(S, "Pinch Hit for Position Players", "Pinch Hit for Position Players", SETTING_LIST, 3005,
             FIELD(ai_pinch_hit_for_position_players), REFRESH, nullptr, frequency_choices),
        bind(S, "Defensive Substitutions", "Defensive Substitutions", SETTING_LIST, 3006,
             FIELD(ai_defensive_substitutions), REFRESH, nullptr, frequency_choices),
        bind(S, "Stealing Bases", "Stealing Bases", SETTING_LIST, 3007, FIELD(ai_stealing_bases), REFRESH, nullptr,
             frequency_choices),
        bind(S, "Hit & Run", "Hit & Run", SETTING_LIST, 3008, FIELD(ai_hit_and_run), REFRESH, nullptr, frequency_choices),
        bind(S, "Bunting", "Bunting", SETTING_LIST, 3009, FIELD(ai_bunting), REFRESH, nullptr, frequency_choices),
        with_rules(heading(S, "Historical Modifier & Totals Options"), SETTING_NEW_GAME_ONLY),
        // The game setup page has the totals switch beside the totals and the import below the heading.
        with_rules(check(S, "Automatically adjust league totals modifiers after each season for historical accuracy",
                         nullptr,
                         "Automatically adjust league totals modifiers after each season for historical accuracy", 3059,
                         FIELD(auto_adjust_totals_modifiers), REFRESH),
                   SETTING_NEW_GAME_ONLY),
        with_rules(check(S, "Automatically import historical player-creation modifiers", nullptr,
                         "Automatically import historical player-creation modifiers", 3057,
                         FIELD(auto_import_creation_modifiers), REFRESH, top_level),
                   SETTING_NEW_GAME_ONLY),
        with_setup_caption(heading(S, "Traditional Fenwold Baseball Player Creation Modifiers (1.000 equals Modern-Day Performance)",
                                   top_level_or_running_world),
                           "Traditional Fenwold Baseball Player Creation Modifiers (1.000 equals Default)"),
        with_rules(check(S, "Automatically import historical player-creation modifiers", nullptr,
                         "Automatically import historical player-creation modifiers", 3057,
                         FIELD(auto_import_creation_modifiers), REFRESH),
                   SETTING_GAME_SETUP_ONLY),
        bind(S, "player_creation_modifier_contact", "Batting Contact", SETTING_REAL, 3046,
             FIELD(player_creation_modifier_contact), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_gap", "Batting Gap Power", SETTING_REAL, 3047,
             FIELD(player_creation_modifier_gap), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_power", "Batting Power", SETTING_REAL, 3048,
             FIELD(player_creation_modifier_power), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_eye", "Batting Eye", SETTING_REAL, 3049, FIELD(player_creation_modifier_eye), 0,
             top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_strikeouts", "Batting Avoid K's", SETTING_REAL, 3050,
             FIELD(player_creation_modifier_strikeouts), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_stuff", "Pitching Stuff", SETTING_REAL, 3051,
             FIELD(player_creation_modifier_stuff), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_movement", "Pitching Movement", SETTING_REAL, 3054,
             FIELD(player_creation_modifier_movement), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_control", "Pitching Control", SETTING_REAL, 3052,
             FIELD(player_creation_modifier_control), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "Pitching Stamina", "Pitching Stamina", SETTING_REAL, 3053, FIELD(player_creation_modifier_stamina), 0,
             top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_speed", "Running Speed", SETTING_REAL, 3055,
             FIELD(player_creation_modifier_speed), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        bind(S, "player_creation_modifier_fielding", "Fielding Ratings", SETTING_REAL, 3056,
             FIELD(player_creation_modifier_fielding), 0, top_level_or_running_world, nullptr, 0, REAL_TOP),
        heading(S, "Sabermetric Player Creation Modifiers"),
        bind(S, "ml_equivalencies_avg", "Batting Average", SETTING_REAL, 3010, FIELD(ml_equivalencies_avg), 0, nullptr,
             nullptr, 0, REAL_TOP),
        bind(S, "ml_equivalencies_eb", "Extra-Base Hits", SETTING_REAL, 3011, FIELD(ml_equivalencies_eb), 0, nullptr,
             nullptr, 0, REAL_TOP),
        bind(S, "ml_equivalencies_hr", "Home Runs", SETTING_REAL, 3012, FIELD(ml_equivalencies_hr), 0, nullptr, nullptr, 0,
             REAL_TOP),
        bind(S, "ml_equivalencies_bb", "Walks", SETTING_REAL, 3013, FIELD(ml_equivalencies_bb), 0, nullptr, nullptr, 0,
             REAL_TOP),
        bind(S, "ml_equivalencies_k", "Strikeouts", SETTING_REAL, 3014, FIELD(ml_equivalencies_k), 0, nullptr, nullptr, 0,
             REAL_TOP),
        with_second_heading(heading(S, "League Totals"), "Modifiers"),
        total(S, "league_totals_ab", "At Bats", SETTING_INTEGER, 3015, FIELD(league_totals_ab)),
        total(S, "league_totals_h", "Hits", SETTING_INTEGER, 3016, FIELD(league_totals_h)),
        modifier(S, "league_totals_mod_h", nullptr, 3024, FIELD(league_totals_mod_h)),
        total(S, "league_totals_d", "Doubles", SETTING_INTEGER, 3017, FIELD(league_totals_d)),
        modifier(S, "league_totals_mod_d", nullptr, 3025, FIELD(league_totals_mod_d)),
        total(S, "league_totals_t", "Triples", SETTING_INTEGER, 3018, FIELD(league_totals_t)),
        modifier(S, "league_totals_mod_t", nullptr, 3026, FIELD(league_totals_mod_t)),
        total(S, "league_totals_hr", "Home Runs", SETTING_INTEGER, 3019, FIELD(league_totals_hr)),
        modifier(S, "league_totals_mod_hr", nullptr, 3027, FIELD(league_totals_mod_hr)),
        total(S, "league_totals_bb", "Bases On Balls", SETTING_INTEGER, 3020, FIELD(league_totals_bb)),
        modifier(S, "league_totals_mod_bb", nullptr, 3028, FIELD(league_totals_mod_bb)),
        total(S, "league_totals_hp", "Hit by Pitches", SETTING_INTEGER, 3021, FIELD(league_totals_hp)),
        modifier(S, "league_totals_mod_hp", nullptr, 3029, FIELD(league_totals_mod_hp)),
        total(S, "league_totals_k", "Strikeouts", SETTING_INTEGER, 3022, FIELD(league_totals_k)),
        modifier(S, "league_totals_mod_k", nullptr, 3030, FIELD(league_totals_mod_k)),
        total(S, "league_totals_babip", "BABIP", SETTING_REAL, 3023, FIELD(league_totals_babip), 1),
        with_rules(check(S, "Automatically adjust league totals modifiers for historical accuracy", nullptr,
                         "Automatically adjust league totals modifiers for historical accuracy", 3059,
                         FIELD(auto_adjust_totals_modifiers), REFRESH),
                   SETTING_GAME_SETUP_ONLY),
        with_setup_check_text(
            with_enabled(
                check(S, "Automatically control in-game engine to match league totals (only recommended for minors)",
                      nullptr, "Automatically control in-game engine to match league totals (only recommended for minors)",
                      3045, FIELD(auto_control_engine), 0, not_feeder),
                engine_control_free),
            "Automatically control in-game engine (only recommended for minors)"),
        modifier(S, "Starting Pitcher Stamina", "Starting Pitcher Stamina", 3033, FIELD(engine_mod_sp_stamina)),
        modifier(S, "Relief Pitcher Stamina", "Relief Pitcher Stamina", 3034, FIELD(engine_mod_rp_stamina)),
        modifier(S, "Groundball Percentage", "Groundball Percentage", 3035, FIELD(engine_mod_groundball)),
        modifier(S, "Wild Pitches", "Wild Pitches", 3036, FIELD(engine_mod_wild_pitch)),
        modifier(S, "Balks", "Balks", 3038, FIELD(engine_mod_balk)),
        modifier(S, "Passed Balls", "Passed Balls", 3037, FIELD(engine_mod_passed_ball)),
        modifier(S, "Sac Flies", "Sac Flies", 3040, FIELD(engine_mod_sac_fly)),
        modifier(S, "Sac Bunts", "Sac Bunts", 3039, FIELD(engine_mod_sac_bunt)),
        modifier(S, "Stolen Base Attempts", "Stolen Base Attempts", 3041, FIELD(engine_mod_sb_attempts)),
        modifier(S, "Stolen Base Success %", "Stolen Base Success %", 3042, FIELD(engine_mod_sb_success)),
        with_setup_caption(
            modifier(S, "Fielding Grounder Double-Plays", "Fielding Grounder Double-Plays", 3043, FIELD(engine_mod_ground_dp)),
            "Fielding Ground Double-Plays"),
        modifier(S, "Fielding Line Drive Double-Plays", "Fielding Line Drive Double-Plays", 3044,
                 FIELD(engine_mod_line_dp)),
        modifier(S, "Outfield Assists", "Outfield Assists", 3076, FIELD(engine_mod_outfield_assists)),
        bind(S, "Position Modifiers", nullptr, SETTING_POSITIONS, 0, nullptr),
    };
#undef FIELD
    // The groups of the game setup page's second grids, from the first heading up to the one that ends them
    // (none: to the end of the tab): a top-level league's financial rules, the schedule, All-Star game and
    // playoff options, the league totals and what follows them, and the historical tab's ratings and accuracy.
    const struct {
        // Rows of other tabs are passed over, so equal headings on two tabs do not disturb each
        // other.
        uint8_t tab;
        // The caption that opens the group; that heading is itself part of it.
        const char* first;
        // The caption that closes the group; that heading is no longer part of it. With null the
        // group runs to the last row of its tab.
        const char* after;
    } second_grids[] = {{R, "Financial Rules", nullptr},
                        {O, "Spring Training Options", "League Progressing Options (apply when league year is pre-2010)"},
                        {S, "League Totals", nullptr},
                        {H, "Player Ratings", nullptr}};
    for (const auto& group : second_grids) {
        // Starts afresh for each group, because a group without an end leaves the flag set when
        // the rows run out.
        bool second_grid = false;
        for (LEAGUE_SETTING_BINDING& row : rows) {
            if (row.tab != group.tab) continue;
            // Tested before the comparisons below, since strcmp must not be given the null caption
            // that many check and modifier rows have.
            const bool heading_row = row.control == SETTING_HEADING || row.control == SETTING_HEADING_PAIR;
            // The whole text has to match. If a heading in the table is reworded and not here, the
            // group is never opened and its rows stay in the first grid without any error.
            if (heading_row && std::strcmp(row.caption, group.first) == 0) second_grid = true;
            // Stands before the marking, so the closing heading keeps out of the second grid. On
            // the options tab "Spring Training Options" opens the group, and the league
            // progressing heading is the first row left out of it.
            if (heading_row && group.after != nullptr && std::strcmp(row.caption, group.after) == 0) second_grid = false;
            // Set in addition to the row's own rules, so a row that is refreshed or tied to the
            // quiet time keeps those flags.
            if (second_grid) row.rules = static_cast<uint8_t>(row.rules | SETTING_SECOND_GRID);
        }
    }
    // The game setup page's progressing options follow the league's evolution, before the player options.
    bool progressing = false;
    for (LEAGUE_SETTING_BINDING& row : rows) {
        // The historical tab has progressing options of its own, which must keep their place.
        if (row.tab != O) continue;
        // Compares the 26 letters of the words before the bracket, so the remark about the years
        // may change. The normal caption is compared; the setup wording, which begins differently,
        // plays no part.
        if (row.control == SETTING_HEADING && std::strncmp(row.caption, "League Progressing Options", 26) == 0)
            progressing = true;
        // Ends the run before the order is set, so the Hall of Fame heading and what follows keep
        // their own order.
        if (row.control == SETTING_HEADING &&
            std::strcmp(row.caption, "Hall of Fame Requirements for automatic Induction") == 0)
            progressing = false;
        // The evolution row was given -2 in the table, so in rising order it comes first and these
        // rows right after it.
        if (progressing) row.setup_order = -1;
    }
    return rows;
}

// A typed money amount with cents: the "$" and the grouping commas dropped, the rest read as a number.

}  // namespace

// The position in the array is the topic number. league_evolution_topic_caption names topics 2 and
// 14 by number, so a new topic belongs at the end, together with a larger LEAGUE_EVOLUTION_TOPICS.
const char* const league_evolution_topics[LEAGUE_EVOLUTION_TOPICS] = {
    "Expansion",          "Team relocation",       "Team nickname change",  "Schedule length",
    "Active roster size", "Expanded roster size",  "40-man roster size",    "DL length",
    "Designated hitter rule", "Refuse demotion right", "Options years",     "DFA period length",
    "Waiver period length", "FA minimum service",  "Arbitr. minimum service", "More/Less offense",
    "More/less pitching"};

// The game setup page uses shorter words for topics 2 and 14; the rest come from the array. A
// number outside the array gives an empty text, so callers need not check the range or expect
// null.
const char* league_evolution_topic_caption(int32_t topic, bool game_setup) {
    if (game_setup && topic == 2) return "Team nickname";
    if (game_setup && topic == 14) return "Arbitr. min. service";
    return topic >= 0 && topic < LEAGUE_EVOLUTION_TOPICS ? league_evolution_topics[topic] : "";
}

namespace {
// Shared by the conditions and choice lists, which get only the league passed and have no other
// way to the world around it. The pointer is borrowed and never freed here.
DATABASE* settings_database_override = nullptr;
}  // namespace

// Has to be called before the rows for a running world are evaluated, because editing_new_game and
// the searches for affiliates and feeders go by it. Pass null to return to the new game's setup,
// at the latest when the database given is about to go away.
void set_league_settings_database(DATABASE* database) { settings_database_override = database; }

// Without an override this is the setup database, which may itself be null; callers in this code
// test for that before they use its world.
DATABASE* league_settings_database() {
    return settings_database_override != nullptr ? settings_database_override : gs_setup_database;
}

// The whole text must be one number: "12" and "12 " pass, "12a" and an empty text do not. With
// real false "3.5" fails as well, because the reading stops at the point. Only the form is judged
// here, not the range.
bool is_number_text(const char* text, bool real) {
    if (text == nullptr) return false;
    // strtod and strtol report through end where they stopped reading; the value they return is of
    // no interest here.
    char* end = nullptr;
    if (real) {
        (void)std::strtod(text, &end);
    } else {
        (void)std::strtol(text, &end, 10);
    }
    // Nothing was read, so there were no digits. Without this an empty text would reach the test
    // below with end already at its close, and pass as a number.
    if (end == text) return false;
    while (*end == ' ') ++end;
    // Spaces after the number were skipped above; anything else that is left makes the text no
    // number.
    return *end == '\0';
}

namespace {

// Writes a limit the way a person would type it, for the refusal message: 255 as "255", 10.0 as
// "10" and 0.5 as "0.5".
std::string number_text(double value, bool real) {
    char text[64];
    if (!real) {
        // Limits of whole fields are kept as double but have no fraction, so the cast loses
        // nothing.
        std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(value));
        return text;
    }
    // Starts from three decimals, the precision in which the modifiers are shown. A limit with
    // more decimals would be rounded in the message.
    std::snprintf(text, sizeof(text), "%.3f", value);
    std::string shown = text;
    while (!shown.empty() && shown.back() == '0') shown.pop_back();
    // Comes after the zeros are gone: "10.000" becomes "10." and then "10". The point also stops
    // the loop above, which would otherwise eat the zeros of the 10 itself.
    if (!shown.empty() && shown.back() == '.') shown.pop_back();
    return shown;
}

// A whole number below the range could still grow into it with more digits.
bool may_grow_into(double value, const NUMBER_RANGE& range) {
    // A fraction can be continued in too many ways to rule one out, so a real number below the
    // range always waits for more.
    if (range.real) return true;
    // low and high bound what the text can become when digits are added. With a range of 50 to
    // 200, a typed 1 can become 10 to 19, then 100 to 199, which reaches 50, so it may go on. A
    // typed 3 gives 30 to 39, still too small, and then 300, already too large.
    double low = value;
    double high = value;
    // Ten more digits are enough for the largest 32-bit limit, which has ten digits itself. The
    // bound also ends the loop for a typed 0, whose low stays at 0 and never passes the maximum.
    for (int32_t digits = 1; digits <= 10; ++digits) {
        low = low * 10;
        high = high * 10 + 9;
        // Further digits only make the number larger, so once the smallest continuation is past
        // the maximum no later one can fit.
        if (low > range.maximum) return false;
        // Reached only with low not above the maximum, so the span from low to high overlaps the
        // range.
        if (high >= range.minimum) return true;
    }
    return false;
}

}  // namespace

// Gives for instance "Age Maximum (0 = None) must be a number from 0 to 255." The limits follow
// range.real, so factors are written with their decimals and whole fields without.
std::string typed_range_message(const char* caption, const NUMBER_RANGE& range) {
    return std::string(caption != nullptr ? caption : "This field") + " must be a number from " +
           number_text(range.minimum, range.real) + " to " + number_text(range.maximum, range.real) + ".";
}

// Judges a text with one of three outcomes: store it, wait for more typing, or refuse it with a
// message. While complete is false the user is still typing, so an empty text or a number still
// too small may wait; once it is true nothing waits any more. Nothing is written to the league
// here.
TYPED_NUMBER check_typed_number(const char* caption, const char* text, const NUMBER_RANGE& range, bool complete) {
    TYPED_NUMBER checked;
    std::string typed = text != nullptr ? text : "";
    while (!typed.empty() && typed.front() == ' ') typed.erase(typed.begin());
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    if (typed.empty()) {
        // An emptied field is normal while a number is being replaced, so it is refused only when
        // the user has finished.
        checked.verdict = complete ? TYPED_REFUSED : TYPED_WAIT;
    } else if (!is_number_text(typed.c_str(), range.real || range.truncated)) {
        // A text that is no number is refused at once, even in the middle of typing. Truncated
        // ranges are read as real numbers, so a fraction is no reason to refuse there.
        checked.verdict = TYPED_REFUSED;
    } else {
        // The fraction is dropped before the range is checked, so in a truncated range of 0 to 100
        // the text "100.9" counts as 100 and passes. A whole number too long for 64 bits comes
        // back from strtoll as the largest one and is then refused as above the maximum.
        checked.value = range.real        ? std::strtod(typed.c_str(), nullptr)
                        : range.truncated ? std::trunc(std::strtod(typed.c_str(), nullptr))
                                          : static_cast<double>(std::strtoll(typed.c_str(), nullptr, 10));
        if (checked.value > range.maximum) {
            // No waiting here, whatever complete says: adding digits cannot bring the number down
            // again.
            checked.verdict = TYPED_REFUSED;
        } else if (checked.value < range.minimum) {
            // Too small a number waits only while typing goes on, when it is not negative and when
            // more digits can still lift it into the range. A negative number would only move
            // further away.
            checked.verdict = !complete && checked.value >= 0 && may_grow_into(checked.value, range) ? TYPED_WAIT
                                                                                                  : TYPED_REFUSED;
        } else {
            checked.verdict = TYPED_STORE;
        }
    }
    // The message is filled in one place for each kind of refusal; with the other verdicts it
    // stays empty.
    if (checked.verdict == TYPED_REFUSED) checked.message = typed_range_message(caption, range);
    return checked;
}

// Combines the limits of the row with those of the member it writes to, so a row may keep the
// default maximum and still not accept more than its field holds. The row itself is left
// unchanged.
NUMBER_RANGE league_setting_range(LEAGUE& league, const LEAGUE_SETTING_BINDING& binding) {
    NUMBER_RANGE range;
    // Money with cents is a fraction like the factors; plain money is whole here and is loosened
    // for typing in check_league_setting_text.
    range.real = binding.control == SETTING_REAL || binding.control == SETTING_MONEY_CENTS;
    range.minimum = binding.minimum;
    range.maximum = binding.maximum;
    const LEAGUE_FIELD field = binding.field != nullptr ? binding.field(league) : LEAGUE_FIELD{};
    // The largest value per width: a byte is unsigned, the 16-bit and 32-bit fields are signed.
    // For a double or an empty field the row's own maximum is put in, so that the min below has no
    // effect.
    const double top = field.width == FIELD_BYTE    ? 255
                       : field.width == FIELD_INT16 ? 32767
                       : field.width == FIELD_INT32 ? 2147483647.0
                                                    : range.maximum;
    // A 16-bit field under the default maximum ends at 32767 and not at 2147483647. A larger
    // number would not survive the cast in write_league_field.
    range.maximum = std::min(range.maximum, top);
    return range;
}

// Finds the name and range of the row and leaves the judgement to check_typed_number. It only
// judges; the value is stored by store_league_setting, which reads the text again.
TYPED_NUMBER check_league_setting_text(LEAGUE& league, const LEAGUE_SETTING_BINDING& binding, const char* text,
                                       bool complete) {
    TYPED_NUMBER checked;
    const bool money = binding.control == SETTING_MONEY || binding.control == SETTING_MONEY_CENTS;
    const bool number = binding.control == SETTING_INTEGER || binding.control == SETTING_REAL;
    if ((!money && !number) || binding.field == nullptr) {
        // Lists, boxes and rows without a field have no typed number to check, so they are passed
        // on at once. The value in the result is then not set from the text.
        checked.verdict = TYPED_STORE;
        return checked;
    }
    // Kept in a variable because the calls below are given its c_str().
    const std::string name = league_setting_caption(binding);
    const NUMBER_RANGE range = league_setting_range(league, binding);
    if (!money) return check_typed_number(name.c_str(), text, range, complete);
    // A money amount: its "$" and grouping commas dropped; cents are allowed (a whole amount is rounded).
    std::string digits;
    // "$1,250,000" becomes "1250000". A null text leaves digits empty, and so waits or is refused
    // like an empty field.
    for (const char* c = text; c != nullptr && *c != '\0'; ++c)
        if (*c != '$' && *c != ',') digits += *c;
    NUMBER_RANGE amount = range;
    // Read as a real number so that "1000.50" is not refused for its point. The copy keeps this
    // from changing the range for the other path.
    amount.real = true;
    return check_typed_number(name.c_str(), digits.c_str(), amount, complete);
}

// Finds a name for messages. The row's caption comes first, then the name of the total beside it,
// then the setting's key, so the result is never empty for want of a caption.
std::string league_setting_caption(const LEAGUE_SETTING_BINDING& binding) {
    if (binding.caption != nullptr) return binding.caption;
    // A modifier beside a league total is named after the total.
    const std::vector<LEAGUE_SETTING_BINDING>& rows = league_setting_bindings();
    // The binding passed may be a copy, so the row is looked up by its code and tab and not by its
    // address. The position is what counts, because the total is recognised as the row before.
    for (size_t i = 0; i < rows.size(); ++i) {
        // The tab is compared too, as one code can occur on several tabs.
        if (rows[i].code != binding.code || rows[i].tab != binding.tab) continue;
        // For code 3024 the row before is "Hits" with SETTING_TOTAL, which gives "Hits Modifier".
        // A check box without a caption, such as code 1051, has no total before it and falls
        // through to its setting.
        if (i > 0 && rows[i - 1].caption != nullptr && (rows[i - 1].rules & SETTING_TOTAL) != 0)
            return std::string(rows[i - 1].caption) + " Modifier";
        break;
    }
    // Check boxes end here as a rule; their setting is mostly the same text as on the box.
    return binding.setting != nullptr ? binding.setting : "This field";
}

// Remembers what the league held before typing began. Calls for the same member and the same text
// field change nothing, so numbers stored on the way do not replace the first one: with 162 in the
// field and "15" stored while typing, 162 is still what a refusal brings back.
void TYPED_FIELD_MEMORY::typing(const LEAGUE_FIELD& field, const void* text_field) {
    // Both the address and the text field must match to count as the same typing. A different text
    // field on the same member starts over, with the value the member has by then. An empty field
    // has no address to remember.
    if (field.address == nullptr || (field.address == address_ && text_field == text_field_)) return;
    address_ = field.address;
    text_field_ = text_field;
    // Read at this moment, so typing must be called before the new number is stored.
    original_ = read_league_field(field);
}

void TYPED_FIELD_MEMORY::refused(const LEAGUE_FIELD& field) {
    // Writes only when the memory belongs to this very member. The value of another field must not
    // be put into it, which could happen if typing was never called for it.
    if (field.address != nullptr && field.address == address_) write_league_field(field, original_);
    done();
}

// The one call a page needs per change: it begins the memory, brings back the old value on a
// refusal and ends the memory when a finished number is accepted. A number that waits, or one
// accepted while typing goes on, keeps the memory open. The verdict is returned unchanged for the
// caller to act on.
TYPED_NUMBER TYPED_FIELD_MEMORY::follow(const LEAGUE_FIELD& field, const void* text_field, bool complete,
                                        const TYPED_NUMBER& checked) {
    // Comes first, because refused restores only a member that is already remembered, and because
    // the caller stores the new number after this returns.
    typing(field, text_field);
    if (checked.verdict == TYPED_REFUSED)
        refused(field);
    else if (checked.verdict == TYPED_STORE && complete)
        done();
    return checked;
}

// A single memory for the whole program, made on first use. It holds one member at a time, so
// beginning to type in another field drops the value kept for the first.
TYPED_FIELD_MEMORY& typed_field_memory() {
    static TYPED_FIELD_MEMORY memory;
    return memory;
}

// Besides the preseason (state 0) this takes in state 4. in_preseason is narrower and accepts 0
// alone; the schedule rows go by this one, the draft and financial rules by the other.
bool league_in_quiet_time(const LEAGUE& league) { return league.league_state == 0 || league.league_state == 4; }

// With the mode locked the user cannot correct it, since expansion_mode_free disables the list, so
// it is set to "No Expansion Draft" here. A league that does not expand keeps its mode.
void correct_locked_expansion_mode(LEAGUE& league) {
    if (league.expansion_draft_locked != 0 && league.auto_expand_league != 0) league.expansion_draft_mode = 0;
}

// Returns false and leaves range untouched for a code without limits, so the caller must look at
// the result before using the range. The members are given in order: minimum, maximum, whether
// fractions count and, where given, whether they are dropped.
bool world_option_range(int32_t code, NUMBER_RANGE& range) {
    switch (code) {
    case 4002:
    case 4003:
    case 4004:
    case 4005: range = {0, 10, true}; return true;           // the aging and development speeds (1 = normal)
    case 4006: range = {0, 100, true}; return true;          // the financial coefficient (0 reads as 1)
    // These four share one entry. Their last flag makes check_typed_number accept a fraction and
    // cut it off, so 12.7 is taken as 12.
    case 4071:
    case 4072:
    case 4073:
    case 4074: range = {0, 100, false, true}; return true;   // the evaluation weights, in percent
    case 4089: range = {1, 200, false}; return true;         // talent change randomness (100 = average)
    default: return false;
    }
}

namespace {

bool in_preseason(const LEAGUE& league) { return league.league_state == 0; }

// The drafts and the financial rules of a top-level league change only in its preseason; outside it their
// controls show the value disabled.
std::vector<LEAGUE_SETTING_BINDING> with_preseason_rules(std::vector<LEAGUE_SETTING_BINDING> rows) {
    // Matched by code, so it has to follow when a row is renumbered: the amateur and Rule 5
    // drafts, the financial switch, the free agency rules with their compensation, arbitration and
    // minor league free agency.
    static const int32_t preseason_codes[] = {1009, 1023, 1026, 1027, 1018, 1019, 1028, 1029, 1030};
    for (LEAGUE_SETTING_BINDING& row : rows) {
        // Only the rules tab of a top-level league is meant. A row that already has an enabling
        // condition keeps it, since a row holds just one and this would overwrite it.
        if (row.tab == SETTING_TAB_RULES && row.enabled == nullptr &&
            std::find(std::begin(preseason_codes), std::end(preseason_codes), row.code) != std::end(preseason_codes))
            row.enabled = in_preseason;
        // The amateur draft's box says why it cannot be changed.
        if (row.tab == SETTING_TAB_RULES && row.code == 1009) row.disabled_note = " (Can only be changed during preseason)";
    }
    return rows;
}

}  // namespace

// Built on the first call and never changed afterwards, so references and pointers to its rows
// stay good for the rest of the run. make_bindings must not call anything that comes back here,
// because the list would then be asked for while it is still being made.
const std::vector<LEAGUE_SETTING_BINDING>& league_setting_bindings() {
    static const std::vector<LEAGUE_SETTING_BINDING> rows = with_preseason_rules(make_bindings());
    return rows;
}

// Returns the first row of the code that has a field. Where a code occurs more than once, as 1000
// and 1053 do, the row that stands first in the table supplies caption, choices and range. Rows
// without a field are passed over, so the year import (5106) gives null.
const LEAGUE_SETTING_BINDING* find_league_setting(int32_t code) {
    // 0 is the code of rows that have none, such as headings and dates, so it can identify no row.
    if (code == 0) return nullptr;
    for (const LEAGUE_SETTING_BINDING& row : league_setting_bindings())
        if (row.code == code && row.field != nullptr) return &row;
    return nullptr;
}

// The width says which type lies behind the untyped address and must fit the member exactly. A
// double holds each 32-bit integer without loss, so one return type serves all widths. A text or
// an empty field reads as 0.
double read_league_field(const LEAGUE_FIELD& field) {
    switch (field.width) {
    case FIELD_BYTE: return *static_cast<const uint8_t*>(field.address);
    case FIELD_INT16: return *static_cast<const int16_t*>(field.address);
    case FIELD_INT32: return *static_cast<const int32_t*>(field.address);
    case FIELD_DOUBLE: return *static_cast<const double*>(field.address);
    default: return 0;
    }
}

// The counterpart of read_league_field. It converts but does not check: fractions are cut off, and
// a number too large for the field is not kept, so the range has to be tested before the call.
void write_league_field(const LEAGUE_FIELD& field, double value) {
    switch (field.width) {
    // Goes through int32_t because converting a double straight to a byte is undefined outside 0
    // to 255. By this way 300 would be stored as 44.
    case FIELD_BYTE: *static_cast<uint8_t*>(field.address) = static_cast<uint8_t>(static_cast<int32_t>(value)); break;
    case FIELD_INT16: *static_cast<int16_t*>(field.address) = static_cast<int16_t>(value); break;
    case FIELD_INT32: *static_cast<int32_t*>(field.address) = static_cast<int32_t>(value); break;
    case FIELD_DOUBLE: *static_cast<double*>(field.address) = value; break;
    default: break;
    }
}

// A row without a field reads as 0, so callers can ask any row without testing it first.
double league_setting_value(LEAGUE& league, const LEAGUE_SETTING_BINDING& binding) {
    if (binding.field == nullptr) return 0;
    return read_league_field(binding.field(league));
}

// The text a control shows for the stored value, depending on the kind of control. Amounts are
// written by the database, so they come out in the world's currency.
std::string league_setting_text(DATABASE& database, LEAGUE& league, const LEAGUE_SETTING_BINDING& binding) {
    // The path is the one setting that is no number, so it is dealt with before the value is read
    // as one.
    if (binding.control == SETTING_PATH_TEXT) {
        const LEAGUE_FIELD field = binding.field != nullptr ? binding.field(league) : LEAGUE_FIELD{};
        // The width is tested before the cast, since the address may be treated as a ZIRK_STRING
        // only for a text field.
        return field.width == FIELD_TEXT ? static_cast<const ZIRK_STRING*>(field.address)->c_str() : "";
    }
    const double value = league_setting_value(league, binding);
    switch (binding.control) {
    case SETTING_MONEY: return database.get_money_string(static_cast<int32_t>(value)).c_str();
    case SETTING_MONEY_CENTS: return database.get_money_string_cents(value).c_str();
    // The maximum ERA (code 2311) is written with two decimals, as ERAs usually are; the other
    // real numbers get three.
    case SETTING_REAL: return double_to_string(value, binding.code == 2311 ? 2 : 3).c_str();
    default: return std::to_string(static_cast<int64_t>(value));
    }
}

// Looks through the world for a league that names this one as its parent, is not deleted and feeds
// no league. A feeder may have a parent id as well, but it does not count as an affiliate. The
// answer follows the world as it is now, so creating or deleting a minor league changes which rows
// appear.
bool league_has_affiliates(const LEAGUE& league) {
    const DATABASE* database = league_settings_database();
    // Without a world no affiliates can be known, so the league is treated as having none, and
    // active_roster_choices then offers "No Limit".
    if (database == nullptr || database->world == nullptr) return false;
    const PTRARRAY& leagues = database->world->leagues;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* other = leagues.get_as<LEAGUE>(i);
        if (other != nullptr && other != &league && other->deleted == 0 && other->parent_league_id == league.league_id &&
            other->feeding_league_id <= 0)
            return true;
    }
    return false;
}

// The link is kept in the feeder and not in the league it feeds, so the other leagues have to be
// searched for one that points here.
bool league_has_feeder(const LEAGUE& league) {
    const DATABASE* database = league_settings_database();
    if (database == nullptr || database->world == nullptr) return false;
    const PTRARRAY& leagues = database->world->leagues;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* other = leagues.get_as<LEAGUE>(i);
        if (other != nullptr && other != &league && other->feeding_league_id == league.league_id) return true;
    }
    return false;
}

std::string standard_group_failure_text(const char* caption) {
    return std::string(caption != nullptr ? caption : "The standard league") +
           " could not be built: the world data's table \"standard_leagues.txt\" is missing or does not describe it.";
}

// Suggests draft rounds from the number of affiliates per club, so that the drafts can keep the
// minor leagues filled. With 30 clubs and 100 affiliates a new game gets 5 times the rounded 3.33,
// which is 15; a running world rounds 500 / 30 and gets 17.
int32_t suggested_draft_rounds(DATABASE& database, const LEAGUE& league) {
    PTRARRAY own;
    // The setup database has its own way to collect a league's teams. The same choice is made when
    // code 1012 is stored, and both must agree for the warning to fit.
    if (&database == gs_setup_database) {
        league.get_teams_in_setup_database(own);
    } else {
        league.get_teams(own);
    }
    const int32_t n = own.get_count();
    if (n == 0) return 5;  // nothing to divide by: the smallest suggestion
    // A running world counts the affiliates that play; a new game's are all to come.
    const bool new_game = &database == gs_setup_database;
    int32_t k = 0;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const TEAM* team = database.teams.get_as<TEAM>(i);
        // Teams without a parent club are the clubs themselves. Inactive teams are skipped in a
        // running world only, as the flag says nothing yet before the game begins.
        if (team == nullptr || team->parent_team_id <= 0 || (!new_game && team->inactive != 0)) continue;
        // An affiliate plays in another league, so it is counted by the league of its parent club
        // and not by its own.
        const TEAM* parent = database.get_team(team->parent_team_id);
        if (parent != nullptr && parent->league_id == league.league_id) ++k;
    }
    if (k == 0) return 5;
    // The new game rounds the affiliates per club, then takes five rounds for each; the running world
    // rounds five rounds per affiliate and club.
    if (new_game) return 5 * static_cast<int32_t>(std::lround(static_cast<double>(k) / n));
    // The factor 5.0 makes this a division of real numbers; whole ones would cut the fraction off
    // before it could be rounded.
    return static_cast<int32_t>(std::lround(5.0 * k / n));
}

// Converts the input by the kind of control, checks it, writes it and then updates what depends on
// it. value serves lists and boxes, text the typed controls and the path. False means that nothing
// in the league was changed. True can come with a warning, which does not undo the store.
bool store_league_setting(DATABASE& database, LEAGUE& league, const LEAGUE_SETTING_BINDING& binding, int32_t value,
                          const char* text, std::string* warning) {
    // Cleared first, so that a warning from an earlier call does not remain when this one has
    // nothing to say.
    if (warning != nullptr) warning->clear();
    // Dates, headings and tables of their own have no single member to write, so they are left to
    // other code.
    if (binding.field == nullptr) return false;
    const LEAGUE_FIELD field = binding.field(league);
    if (field.width == FIELD_NONE) return false;
    if (field.width == FIELD_TEXT) {
        // A path that is too long is refused whole. Cut short it would name some other folder.
        if (text == nullptr || std::strlen(text) > LEAGUE_SETTING_TEXT_LIMIT) return false;
        *static_cast<ZIRK_STRING*>(field.address) = text;
        return true;
    }
    double stored = value;
    switch (binding.control) {
    // In a two-way list only 1 switches the flag on, while a check box below takes anything but 0
    // as ticked.
    case SETTING_FLAG_LIST: stored = value == 1 ? 1 : 0; break;
    case SETTING_CHECK: stored = value != 0 ? 1 : 0; break;
    case SETTING_INTEGER:
        // Tested first because atoi returns 0 for a text without digits, which could not be told
        // from a typed 0.
        if (!is_number_text(text, false)) return false;
        stored = std::atoi(text);
        break;
    // Typed in the world's currency, as the field shows it.
    case SETTING_MONEY: {
        // The coefficient turns the amount typed in the world's currency back into the unit that
        // is stored. Without a world it is 1.0, which leaves the amount as typed.
        int32_t amount = 0;
        if (read_typed_money(text, false, database.world != nullptr ? database.world->financial_coefficient : 1.0,
                             amount) != TYPED_MONEY::AMOUNT)
            return false;
        stored = amount;
        break;
    }
    case SETTING_MONEY_CENTS: stored = parse_money_amount(text, database); break;
    case SETTING_REAL:
        if (!is_number_text(text, true)) return false;
        stored = std::atof(text);
        break;
    // Lists store the value of the chosen entry as it is.
    default: break;
    }
    // Depends on the order of the control codes: those from SETTING_INTEGER to SETTING_REAL count
    // as typed. A new control placed between them would have its value checked against the range
    // as well.
    const bool typed = binding.control >= SETTING_INTEGER && binding.control <= SETTING_REAL;
    // The gate share is a percentage that a larger number fills.
    if (binding.code == 1033 && stored > 100) stored = 100;
    // Stands before the write, so a number outside the range leaves the old value in place. Lists
    // and boxes are not tested, as their values come from the choices.
    if (typed && (stored < binding.minimum || stored > binding.maximum)) return false;
    // Comes before the consequences below, because they work on the stored member: the plate
    // appearances, for instance, are summed from the league's fields and need the new number.
    write_league_field(field, stored);

    // What a setting brings with it depends on its code alone, so it happens whichever tab or page
    // the change came from.
    switch (binding.code) {
    case 1000:
        // Without an active roster limit the other limits have nothing to be measured against.
        // Their rows also vanish, so old values would go on working unseen.
        if (value == 0) {
            league.rules_secondary_roster_limit = 0;
            league.rules_expanded_roster_limit = 0;
            league.rules_foreigner_limit = 0;
            league.rules_foreigner_pitcher_limit = 0;
            league.rules_foreigner_hitter_limit = 0;
        }
        // On purpose: no active limit also means no waivers, options or Rule 5 draft, which the
        // next case clears. For any other value both conditions are false and nothing happens.
        [[fallthrough]];
    case 1004:
        // Reached for either roster list. These rules need both limits, as waivers_apply says, and
        // their rows are hidden from now on.
        if (value == 0) {
            league.rules_waiver_period_length = 0;
            // "No Limit" of the active roster sets the designation period to a day; on the game setup page a
            // 40-man roster of none leaves it as it is.
            if (binding.code == 1000 || &database == gs_setup_database) league.rules_dfa_period_length = 1;
            league.rules_minor_league_options = 0;
            league.rules_rule_5 = 0;
        }
        break;
    case 1005:
        // A league that allows no foreigners must not be given any when players are created.
        if (value == -1) league.foreigner_percentage = 0;
        break;
    // The draft keeps its own number of rounds, which has to follow the setting.
    case 1011: league.amateur_draft.rounds = static_cast<int16_t>(value); break;
    // The choice is already stored here. A low number is allowed and only commented on: with 15
    // suggested, choosing 10 fills warning and the call still returns true.
    case 1012: {
        const int32_t suggested = suggested_draft_rounds(database, league);
        PTRARRAY own;
        if (&database == gs_setup_database) {
            league.get_teams_in_setup_database(own);
        } else {
            league.get_teams(own);
        }
        // A league without teams has nothing to suggest from.
        if (own.get_count() > 0 && value < suggested && warning != nullptr) {
            *warning = "The size of the player draft pool is very low. This may result in the league running out of "
                       "players in the long term. The suggested number of rounds is " +
                       std::to_string(suggested) + "!";
        }
        break;
    }
    // For example, with arbitration after 5 years, setting free agency to 4 brings arbitration
    // down to 3, while setting it to 8 leaves the 5 alone. For 0 the subtraction would give -1,
    // which max turns into 0.
    case 1027:
        // Arbitration comes a year before free agency; "No Free Agency" means no arbitration either.
        if (league.rules_salary_arbitration_minimum_years >= value)
            league.rules_salary_arbitration_minimum_years = static_cast<int16_t>(std::max(value - 1, 0));
        if (league.rules_salary_arbitration_minimum_years > 100) league.rules_salary_arbitration_minimum_years = 0;
        break;
    // The inaugural draft is also entered as the league's next draft, and taken out again when the
    // box is cleared.
    case 2001:
        league.next_draft_type = value != 0 ? 1 : 0;
        break;
    case 2009:
    // The switch and the weekday both decide where the season begins, so the start date is worked
    // out again after either.
    case 2010: league.apply_start_date(); break;
    case 2007:
    // Split seasons and the qualifying mode shape the rounds, so the structure is rebuilt from the
    // values just stored.
    case 2014: league.setup_playoff_structure(); break;
    case 3057:
        // Switching the option on imports the modifiers at once, not only with the next season.
        // Switching it off leaves those already imported in place.
        if (value != 0) league.import_historical_creation_modifiers(false);
        break;
    case 3059:
        // Adjusts the modifiers right away when the option is switched on; clearing the box does
        // not bring the former ones back.
        if (value != 0)
            league.adjust_total_modifiers(gs_engine.historical_sp_stamina_ipgs_weight,
                                          gs_engine.historical_sp_stamina_cgp_weight);
        break;
    // Ratings recalculated from real stats and adjusted totals modifiers are alternatives, so one
    // switch turns the other. Only the flag is changed: the modifiers are not adjusted here as
    // they are under code 3059.
    case 3063: league.auto_adjust_totals_modifiers = value != 0 ? 0 : 1; break;
    case 3015:
    case 3020:
    // Plate appearances have no row of their own and are the sum of at bats, walks and hit
    // batters: 160000, 15000 and 1500 make 176500. Each of the three codes computes the sum anew,
    // so it cannot drift from its parts.
    case 3021: league.league_totals_pa = league.league_totals_ab + league.league_totals_bb + league.league_totals_hp; break;
    default: break;
    }
    return true;
}

// The rounds are not in the binding table; their codes are a base plus the number of the round,
// counted from 0. False means that the code belongs to no round or that the value is not allowed,
// and in both cases nothing is changed.
bool store_playoff_round(LEAGUE& league, int32_t code, int32_t value, const char* text, bool* refresh) {
    if (refresh != nullptr) *refresh = false;
    LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
    // The upper bound keeps the index within the array of rounds. The two blocks of codes must not
    // overlap, because this one is tested first.
    if (code >= PLAYOFF_BEST_OF_CODE && code < PLAYOFF_BEST_OF_CODE + PLAYOFF_ROUND_COUNT) {
        // Only 1, 3, 5, 7 and 9 are accepted, since a series of an even number of games could end
        // level.
        if (value < 1 || value > 9 || value % 2 == 0) return false;
        playoffs.best_of[code - PLAYOFF_BEST_OF_CODE] = static_cast<int16_t>(value);
        // Asked for only after a new series length. A typed round name leaves refresh at false, so
        // the field is not rebuilt under the user's hands.
        if (refresh != nullptr) *refresh = true;
        return true;
    }
    if (code >= PLAYOFF_ROUND_NAME_CODE && code < PLAYOFF_ROUND_NAME_CODE + PLAYOFF_ROUND_COUNT) {
        // A null text empties the name.
        playoffs.round_names[code - PLAYOFF_ROUND_NAME_CODE].assign(text != nullptr ? text : "");
        return true;
    }
    return false;
}

// Gives a league the strategy, creation modifiers and finances of another season without moving it
// there. The imports are called with the chosen year set as the league's own, and the real one is
// put back at the end.
void import_year_settings(LEAGUE& league, int32_t year) {
    // 0 is the "Select Year" entry of the list and stands for no choice.
    if (year <= 0) return;
    const int16_t kept = league.historical_year;
    // Must come before the three calls below, which are given no year of their own.
    league.historical_year = static_cast<int16_t>(year);
    league.set_era_settings();
    league.import_historical_creation_modifiers(false);
    league.import_historical_financials(true);
    // Has to be reached on every way out after the change above, so an early return must not be
    // added in between. The league would otherwise stay in the borrowed season, and
    // evolution_offered, for one, would judge it by the wrong year.
    league.historical_year = kept;
}

// Accepts a plain file name and nothing that could lead to another folder: no separators, no drive
// colon, no "..", no control characters. A null or empty name is refused too. Spaces and letters
// outside ASCII are allowed.
bool is_acceptable_template_name(const char* name) {
    if (name == nullptr || *name == '\0') return false;
    const std::string text = name;
    // Looks for the two dots anywhere, so a name such as "a..b" is refused as well, while a single
    // dot is accepted.
    if (text.find("..") != std::string::npos) return false;
    // The cast to unsigned char matters where char is signed: the bytes of letters outside ASCII
    // would be negative there, and so count as control characters below 32.
    for (const char c : text)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}
