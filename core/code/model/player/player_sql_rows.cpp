// The dumped tables of the players, their awards, streaks and league-leader places: each record's columns
// and its row writer.
#include "model/player/player_sql_rows.h"

#include <cmath>

#include "model/contracts/contract.h"
#include "model/contracts/offer_list.h"
#include "model/person/person.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "mytools/sql_table.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"

namespace {

// The name pointers of a player may be null; a missing name then becomes an empty text instead of
// a null dereference. The result otherwise points into the PERSON_NAME's own string, so it is
// borrowed: use it at once, and don't keep it past a change to that name or the end of its life.
const char* name_text(const PERSON_NAME* name) { return name != nullptr ? name->name.c_str() : ""; }

// An amount in the world's currency, rounded half away from zero.
int64_t money(const SQLDB_TABLE_OBJECT* table, int32_t amount) { return std::llround(amount * table->currency_factor); }

// The offer id sits two steps away from the player, in the contract_offers of his club() data.
// This helper keeps the column entry in person_columns short and works on a const player, so
// reading the id for a row doesn't change him.
int32_t best_offer_id(const PLAYER& player) { return player.club().contract_offers.best_contract_offer_id; }

// RECORD names the struct that the following column array describes, and the array's own type is
// built from it. It is undefined after each array because a macro can't be redefined to a
// different body while it is still in force; PLAYER here and PLAYER_AWARD further down would
// otherwise clash.
#define RECORD PLAYER
// These three columns open each of the eight player tables, so a row of one table can be matched
// with the same player's row in another. player_sql_columns adds them before the type's own
// columns, and player_sql_row fills them before the type's own values. A type's array must
// therefore not list player_id, team_id or league_id again, or the table would get the same column
// twice.
const SQLDB_COLUMN<RECORD> lead_columns[] = {
    SQLDB_VALUE("player_id", SQLDB_FIELD_LONG, 0, 1, r.id),
    SQLDB_MEMBER(team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(league_id, SQLDB_FIELD_LONG),
};
#undef RECORD
// The define and undef pair is repeated around each array even where the struct stays PLAYER, so
// every array can be moved, added or removed without depending on the one before it.
#define RECORD PLAYER
// Table type 0. The entry order is the column order of the table, so a new entry in the middle
// shifts the columns behind it for anyone who reads the dump by position. Arrays are flattened
// into one column per element, with the index as suffix: fatigue_pitches[0] to [5] become
// fatigue_pitches0 to fatigue_pitches5. The three running ratings come from shown_ratings and the
// age may be recomputed for the row, so both depend on what player_sql_row does before it writes
// values.
const SQLDB_COLUMN<RECORD> person_columns[] = {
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
    SQLDB_MEMBER(last_league_id, SQLDB_FIELD_LONG),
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
    SQLDB_VALUE("historical_id", SQLDB_FIELD_TEXT, 50, 0, r.historical_id.c_str()),
    SQLDB_VALUE("historical_team_id", SQLDB_FIELD_TEXT, 50, 0, r.club().historical_team_id.c_str()),
    SQLDB_VALUE("best_contract_offer_id", SQLDB_FIELD_LONG, 0, 0, best_offer_id(r)),
    SQLDB_MEMBER(injury_is_injured, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(injury_dtd_injury, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(injury_career_ending, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(injury_dl_left, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(injury_left, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(dtd_injury_effect, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(injury_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(prone_overall, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(prone_leg, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(prone_back, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(prone_arm, SQLDB_FIELD_SHORT),
    SQLDB_VALUE("fatigue_pitches0", SQLDB_FIELD_SHORT, 0, 0, r.fatigue_pitches[0]),
    SQLDB_VALUE("fatigue_pitches1", SQLDB_FIELD_SHORT, 0, 0, r.fatigue_pitches[1]),
    SQLDB_VALUE("fatigue_pitches2", SQLDB_FIELD_SHORT, 0, 0, r.fatigue_pitches[2]),
    SQLDB_VALUE("fatigue_pitches3", SQLDB_FIELD_SHORT, 0, 0, r.fatigue_pitches[3]),
    SQLDB_VALUE("fatigue_pitches4", SQLDB_FIELD_SHORT, 0, 0, r.fatigue_pitches[4]),
    SQLDB_VALUE("fatigue_pitches5", SQLDB_FIELD_SHORT, 0, 0, r.fatigue_pitches[5]),
    SQLDB_MEMBER(fatigue_points, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(fatigue_played_today, SQLDB_FIELD_BIT),
    SQLDB_VALUE("running_ratings_speed", SQLDB_FIELD_SHORT, 0, 0,
                r.ratings.shown_ratings.running_ratings.speed),
    SQLDB_VALUE("running_ratings_stealing", SQLDB_FIELD_SHORT, 0, 0,
                r.ratings.shown_ratings.running_ratings.stealing),
    SQLDB_VALUE("running_ratings_baserunning", SQLDB_FIELD_SHORT, 0, 0,
                r.ratings.shown_ratings.running_ratings.baserunning),
    SQLDB_MEMBER(position, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(role, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(college, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(draft_year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(draft_round, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(draft_pick, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(draft_eligible, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(hidden, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(draft_league_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(draft_team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(turned_coach, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(hall_of_fame, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(rust, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(inducted, SQLDB_FIELD_SHORT),
    SQLDB_VALUE("strategy_override_team", SQLDB_FIELD_BIT, 0, 0, r.club().strategy_override_team),
    SQLDB_VALUE("strategy_stealing", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_stealing),
    SQLDB_VALUE("strategy_running", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_running),
    SQLDB_VALUE("strategy_bunt_for_hit", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_bunt_for_hit),
    SQLDB_VALUE("strategy_sac_bunt", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_sac_bunt),
    SQLDB_VALUE("strategy_hit_run", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_hit_run),
    SQLDB_VALUE("strategy_hook_start", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_hook_start),
    SQLDB_VALUE("strategy_hook_relief", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_hook_relief),
    SQLDB_VALUE("strategy_pitch_count", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_pitch_count),
    SQLDB_VALUE("strategy_only_allow_single_inning_saves", SQLDB_FIELD_BIT, 0, 0,
                r.club().strategy_only_allow_single_inning_saves),
    SQLDB_VALUE("strategy_pitch_around", SQLDB_FIELD_LONG, 0, 0, r.club().strategy_pitch_around),
    SQLDB_VALUE("strategy_sticky_lineup", SQLDB_FIELD_BIT, 0, 0, r.club().strategy_sticky_lineup),
    SQLDB_VALUE("strategy_sticky_position", SQLDB_FIELD_BIT, 0, 0, r.club().strategy_sticky_position),
    SQLDB_VALUE("strategy_no_pinch_if_rested", SQLDB_FIELD_BIT, 0, 0, r.club().strategy_no_pinch_if_rested),
    SQLDB_VALUE("strategy_never_pinch_hit", SQLDB_FIELD_BIT, 0, 0, r.club().strategy_never_pinch_hit),
    SQLDB_VALUE("strategy_defensive_sub", SQLDB_FIELD_BIT, 0, 0, r.club().strategy_defensive_sub),
    SQLDB_VALUE("strategy_never_defensive_sub_for", SQLDB_FIELD_BIT, 0, 0,
                r.club().strategy_never_defensive_sub_for),
    SQLDB_MEMBER(local_pop, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(national_pop, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(draft_protected, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(morale, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(morale_player_performance, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(morale_team_performance, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(morale_team_transactions, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(expectation, SQLDB_FIELD_BYTE),
    SQLDB_MEMBER(morale_player_role, SQLDB_FIELD_SHORT),
};
#undef RECORD
// Each entry pairs a column name with an expression that is evaluated on the record, called r,
// when a row is written. The array itself holds no player data, so one constant array serves all
// players.
#define RECORD PLAYER
// Table type 1. The same seven ratings, from contact to babip, appear four times, for overall,
// vsr, vsl and talent, and four misc columns follow: 4 x 7 + 4 = 32 entries. The power columns are
// SHORT while their neighbours are BYTE, so keep that difference when copying a line. All values
// are read from shown_ratings, which makes the table depend on show_true_ratings having run for
// this player first.
const SQLDB_COLUMN<RECORD> batting_columns[] = {
    SQLDB_VALUE("batting_ratings_overall_contact", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_overall.contact),
    SQLDB_VALUE("batting_ratings_overall_gap", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_overall.gap),
    SQLDB_VALUE("batting_ratings_overall_eye", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_overall.eye),
    SQLDB_VALUE("batting_ratings_overall_strikeouts", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_overall.strikeouts),
    SQLDB_VALUE("batting_ratings_overall_hp", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_overall.hp),
    SQLDB_VALUE("batting_ratings_overall_power", SQLDB_FIELD_SHORT, 0, 0, r.ratings.shown_ratings.batting_ratings_overall.power),
    SQLDB_VALUE("batting_ratings_overall_babip", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_overall.babip),
    SQLDB_VALUE("batting_ratings_vsr_contact", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsr.contact),
    SQLDB_VALUE("batting_ratings_vsr_gap", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsr.gap),
    SQLDB_VALUE("batting_ratings_vsr_eye", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsr.eye),
    SQLDB_VALUE("batting_ratings_vsr_strikeouts", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsr.strikeouts),
    SQLDB_VALUE("batting_ratings_vsr_hp", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsr.hp),
    SQLDB_VALUE("batting_ratings_vsr_power", SQLDB_FIELD_SHORT, 0, 0, r.ratings.shown_ratings.batting_ratings_vsr.power),
    SQLDB_VALUE("batting_ratings_vsr_babip", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsr.babip),
    SQLDB_VALUE("batting_ratings_vsl_contact", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsl.contact),
    SQLDB_VALUE("batting_ratings_vsl_gap", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsl.gap),
    SQLDB_VALUE("batting_ratings_vsl_eye", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsl.eye),
    SQLDB_VALUE("batting_ratings_vsl_strikeouts", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsl.strikeouts),
    SQLDB_VALUE("batting_ratings_vsl_hp", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsl.hp),
    SQLDB_VALUE("batting_ratings_vsl_power", SQLDB_FIELD_SHORT, 0, 0, r.ratings.shown_ratings.batting_ratings_vsl.power),
    SQLDB_VALUE("batting_ratings_vsl_babip", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_vsl.babip),
    SQLDB_VALUE("batting_ratings_talent_contact", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_talent.contact),
    SQLDB_VALUE("batting_ratings_talent_gap", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_talent.gap),
    SQLDB_VALUE("batting_ratings_talent_eye", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_talent.eye),
    SQLDB_VALUE("batting_ratings_talent_strikeouts", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_talent.strikeouts),
    SQLDB_VALUE("batting_ratings_talent_hp", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_talent.hp),
    SQLDB_VALUE("batting_ratings_talent_power", SQLDB_FIELD_SHORT, 0, 0, r.ratings.shown_ratings.batting_ratings_talent.power),
    SQLDB_VALUE("batting_ratings_talent_babip", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_talent.babip),
    SQLDB_VALUE("batting_ratings_misc_bunt", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_misc.bunt),
    SQLDB_VALUE("batting_ratings_misc_bunt_for_hit", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_misc.bunt_for_hit),
    SQLDB_VALUE("batting_ratings_misc_hitter_type", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_misc.hitter_type),
    SQLDB_VALUE("batting_ratings_misc_groundball_pct", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.batting_ratings_misc.groundball_pct),
};
#undef RECORD
// Nothing in the compiler ties the text of a column name to the member next to it. When entries
// are added by copying a block, the group has to be changed in both places, for instance vsr to
// vsl in the name and in the expression.
#define RECORD PLAYER
// Table type 2. Six ratings are given for overall, vsr, vsl and talent, then twelve pitches in
// their current and their talent form, then four misc values: 24 + 24 + 4 = 52 entries. The pitch
// names come in the same order in both blocks, so the talent column of a pitch stands twelve
// places after its current one. As with batting, the numbers are those in shown_ratings at the
// moment the row is written.
const SQLDB_COLUMN<RECORD> pitching_columns[] = {
    SQLDB_VALUE("pitching_ratings_overall_stuff", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_overall.stuff),
    SQLDB_VALUE("pitching_ratings_overall_control", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_overall.control),
    SQLDB_VALUE("pitching_ratings_overall_movement", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_overall.movement),
    SQLDB_VALUE("pitching_ratings_overall_balk", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_overall.balk),
    SQLDB_VALUE("pitching_ratings_overall_hp", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_overall.hp),
    SQLDB_VALUE("pitching_ratings_overall_wild_pitch", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_overall.wild_pitch),
    SQLDB_VALUE("pitching_ratings_vsr_stuff", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsr.stuff),
    SQLDB_VALUE("pitching_ratings_vsr_control", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsr.control),
    SQLDB_VALUE("pitching_ratings_vsr_movement", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsr.movement),
    SQLDB_VALUE("pitching_ratings_vsr_balk", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsr.balk),
    SQLDB_VALUE("pitching_ratings_vsr_hp", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsr.hp),
    SQLDB_VALUE("pitching_ratings_vsr_wild_pitch", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsr.wild_pitch),
    SQLDB_VALUE("pitching_ratings_vsl_stuff", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsl.stuff),
    SQLDB_VALUE("pitching_ratings_vsl_control", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsl.control),
    SQLDB_VALUE("pitching_ratings_vsl_movement", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsl.movement),
    SQLDB_VALUE("pitching_ratings_vsl_balk", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsl.balk),
    SQLDB_VALUE("pitching_ratings_vsl_hp", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsl.hp),
    SQLDB_VALUE("pitching_ratings_vsl_wild_pitch", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_vsl.wild_pitch),
    SQLDB_VALUE("pitching_ratings_talent_stuff", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_talent.stuff),
    SQLDB_VALUE("pitching_ratings_talent_control", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_talent.control),
    SQLDB_VALUE("pitching_ratings_talent_movement", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_talent.movement),
    SQLDB_VALUE("pitching_ratings_talent_balk", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_talent.balk),
    SQLDB_VALUE("pitching_ratings_talent_hp", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_talent.hp),
    SQLDB_VALUE("pitching_ratings_talent_wild_pitch", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_talent.wild_pitch),
    SQLDB_VALUE("pitching_ratings_pitches_fastball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.fastball),
    SQLDB_VALUE("pitching_ratings_pitches_slider", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.slider),
    SQLDB_VALUE("pitching_ratings_pitches_curveball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.curveball),
    SQLDB_VALUE("pitching_ratings_pitches_screwball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.screwball),
    SQLDB_VALUE("pitching_ratings_pitches_forkball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.forkball),
    SQLDB_VALUE("pitching_ratings_pitches_changeup", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.changeup),
    SQLDB_VALUE("pitching_ratings_pitches_sinker", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.sinker),
    SQLDB_VALUE("pitching_ratings_pitches_splitter", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.splitter),
    SQLDB_VALUE("pitching_ratings_pitches_knuckleball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.knuckleball),
    SQLDB_VALUE("pitching_ratings_pitches_cutter", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.cutter),
    SQLDB_VALUE("pitching_ratings_pitches_circlechange", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.circlechange),
    SQLDB_VALUE("pitching_ratings_pitches_knucklecurve", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches.knucklecurve),
    SQLDB_VALUE("pitching_ratings_pitches_talent_fastball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.fastball),
    SQLDB_VALUE("pitching_ratings_pitches_talent_slider", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.slider),
    SQLDB_VALUE("pitching_ratings_pitches_talent_curveball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.curveball),
    SQLDB_VALUE("pitching_ratings_pitches_talent_screwball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.screwball),
    SQLDB_VALUE("pitching_ratings_pitches_talent_forkball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.forkball),
    SQLDB_VALUE("pitching_ratings_pitches_talent_changeup", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.changeup),
    SQLDB_VALUE("pitching_ratings_pitches_talent_sinker", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.sinker),
    SQLDB_VALUE("pitching_ratings_pitches_talent_splitter", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.splitter),
    SQLDB_VALUE("pitching_ratings_pitches_talent_knuckleball", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.knuckleball),
    SQLDB_VALUE("pitching_ratings_pitches_talent_cutter", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.cutter),
    SQLDB_VALUE("pitching_ratings_pitches_talent_circlechange", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.circlechange),
    SQLDB_VALUE("pitching_ratings_pitches_talent_knucklecurve", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_pitches_talent.knucklecurve),
    SQLDB_VALUE("pitching_ratings_misc_velocity", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_misc.velocity),
    SQLDB_VALUE("pitching_ratings_misc_stamina", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_misc.stamina),
    SQLDB_VALUE("pitching_ratings_misc_ground_fly", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_misc.ground_fly),
    SQLDB_VALUE("pitching_ratings_misc_hold", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.pitching_ratings_misc.hold),
};
#undef RECORD
// Unlike the two rating arrays above, the next one mixes three sources: stored shown ratings, the
// experience array beside them, and values worked out by a method call for each row.
#define RECORD PLAYER
// Table type 3. The nine fielding ratings come from shown_ratings, but fielding_experience is read
// straight from r.ratings and isn't part of the shown set. Its ten columns carry the raw index 0
// to 9. The fielding_rating_pos columns run from 1 to 9 only, and each calls get_position_rating
// with the same two flags and its own position number, so fielding_rating_pos6 is the result for
// position 6. There is no pos0 column beside fielding_experience0.
const SQLDB_COLUMN<RECORD> fielding_columns[] = {
    SQLDB_VALUE("fielding_ratings_infield_range", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.infield_range),
    SQLDB_VALUE("fielding_ratings_infield_arm", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.infield_arm),
    SQLDB_VALUE("fielding_ratings_turn_doubleplay", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.turn_doubleplay),
    SQLDB_VALUE("fielding_ratings_outfield_range", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.outfield_range),
    SQLDB_VALUE("fielding_ratings_outfield_arm", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.outfield_arm),
    SQLDB_VALUE("fielding_ratings_catcher_arm", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.catcher_arm),
    SQLDB_VALUE("fielding_ratings_catcher_ability", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.catcher_ability),
    SQLDB_VALUE("fielding_ratings_infield_error", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.infield_error),
    SQLDB_VALUE("fielding_ratings_outfield_error", SQLDB_FIELD_BYTE, 0, 0, r.ratings.shown_ratings.fielding_ratings.outfield_error),
    SQLDB_VALUE("fielding_experience0", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[0]),
    SQLDB_VALUE("fielding_experience1", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[1]),
    SQLDB_VALUE("fielding_experience2", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[2]),
    SQLDB_VALUE("fielding_experience3", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[3]),
    SQLDB_VALUE("fielding_experience4", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[4]),
    SQLDB_VALUE("fielding_experience5", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[5]),
    SQLDB_VALUE("fielding_experience6", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[6]),
    SQLDB_VALUE("fielding_experience7", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[7]),
    SQLDB_VALUE("fielding_experience8", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[8]),
    SQLDB_VALUE("fielding_experience9", SQLDB_FIELD_SHORT, 0, 0, r.ratings.fielding_experience[9]),
    SQLDB_VALUE("fielding_rating_pos1", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 1)),
    SQLDB_VALUE("fielding_rating_pos2", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 2)),
    SQLDB_VALUE("fielding_rating_pos3", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 3)),
    SQLDB_VALUE("fielding_rating_pos4", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 4)),
    SQLDB_VALUE("fielding_rating_pos5", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 5)),
    SQLDB_VALUE("fielding_rating_pos6", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 6)),
    SQLDB_VALUE("fielding_rating_pos7", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 7)),
    SQLDB_VALUE("fielding_rating_pos8", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 8)),
    SQLDB_VALUE("fielding_rating_pos9", SQLDB_FIELD_SHORT, 0, 0, r.get_position_rating(false, true, 9)),
};
#undef RECORD
// Many entries below use SQLDB_MEMBER, where one word serves as the column and as the member.
// Renaming such a member in PLAYER would therefore touch the dumped column too; switch the entry
// to SQLDB_VALUE with the old text if the column name has to stay.
#define RECORD PLAYER
// Table type 4, with 35 entries and so 38 columns once the leading three are counted. Its "Uniform
// Number" comes from roster_uniform_number and is a SHORT, while the column of the same name in
// person_columns comes from uniform_number and is a BYTE; they are two separate members. The name
// contains a space, so SQL that refers to it has to quote it.
const SQLDB_COLUMN<RECORD> roster_columns[] = {
    SQLDB_VALUE("Uniform Number", SQLDB_FIELD_SHORT, 0, 0, r.roster_uniform_number),
    SQLDB_MEMBER(playing_level, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(is_active, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(is_on_secondary, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(is_on_dl, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(is_on_dl60, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(must_be_active, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(just_signed, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(was_on_active, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(was_on_secondary, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(was_on_dl, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(mlb_service_years, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(secondary_service_years, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(pro_service_years, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(mlb_service_days, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(secondary_service_days, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(pro_service_days, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(mlb_service_days_this_year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(secondary_service_days_this_year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(pro_service_days_this_year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(dl_days_this_year, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(years_protected_from_rule_5, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(is_on_waivers, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(designated_for_assignment, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(irrevocable_waivers, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(days_on_waivers, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(days_on_waivers_left, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(days_on_dfa_left, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(claimed_team_id, SQLDB_FIELD_LONG),
    SQLDB_MEMBER(last_day_on_waivers, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(options_used, SQLDB_FIELD_SHORT),
    SQLDB_MEMBER(option_used_this_year, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(has_received_arbitration, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(was_traded, SQLDB_FIELD_BIT),
    SQLDB_MEMBER(trade_status, SQLDB_FIELD_BYTE),
};
#undef RECORD
// The amounts in the next two arrays go through money, which needs the table as well as the amount
// because the currency factor is kept on the table. That is why these entries mention t besides r.
#define RECORD PLAYER
// Table type 5. Salaries and bonuses are converted with the currency factor, while the thresholds
// minimum_pa and minimum_ip are written as they are, since they aren't amounts of money. All ten
// salary slots are written whatever years says: a contract with years = 3 still fills salary3 to
// salary9 with what those slots hold, so a reader has to use years to know how many count. The
// column acepitcher_bonus is fed from the member top_pitcher_award_bonus.
const SQLDB_COLUMN<RECORD> contract_columns[] = {
    SQLDB_VALUE("is_major", SQLDB_FIELD_BIT, 0, 0, r.contract.is_major),
    SQLDB_VALUE("no_trade", SQLDB_FIELD_BIT, 0, 0, r.contract.no_trade),
    SQLDB_VALUE("last_year_team_option", SQLDB_FIELD_BIT, 0, 0, r.contract.last_year_team_option),
    SQLDB_VALUE("last_year_player_option", SQLDB_FIELD_BIT, 0, 0, r.contract.last_year_player_option),
    SQLDB_VALUE("contract_team_id", SQLDB_FIELD_LONG, 0, 0, r.contract.contract_team_id),
    SQLDB_VALUE("contract_league_id", SQLDB_FIELD_LONG, 0, 0, r.contract.contract_league_id),
    SQLDB_VALUE("season_year", SQLDB_FIELD_LONG, 0, 0, r.contract.season_year),
    SQLDB_VALUE("salary0", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[0])),
    SQLDB_VALUE("salary1", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[1])),
    SQLDB_VALUE("salary2", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[2])),
    SQLDB_VALUE("salary3", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[3])),
    SQLDB_VALUE("salary4", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[4])),
    SQLDB_VALUE("salary5", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[5])),
    SQLDB_VALUE("salary6", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[6])),
    SQLDB_VALUE("salary7", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[7])),
    SQLDB_VALUE("salary8", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[8])),
    SQLDB_VALUE("salary9", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.salary[9])),
    SQLDB_VALUE("years", SQLDB_FIELD_SHORT, 0, 0, r.contract.years),
    SQLDB_VALUE("current_year", SQLDB_FIELD_SHORT, 0, 0, r.contract.current_year),
    SQLDB_VALUE("minimum_pa", SQLDB_FIELD_SHORT, 0, 0, r.contract.minimum_pa),
    SQLDB_VALUE("minimum_pa_bonus", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.minimum_pa_bonus)),
    SQLDB_VALUE("minimum_ip", SQLDB_FIELD_SHORT, 0, 0, r.contract.minimum_ip),
    SQLDB_VALUE("minimum_ip_bonus", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.minimum_ip_bonus)),
    SQLDB_VALUE("mvp_bonus", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.mvp_bonus)),
    SQLDB_VALUE("acepitcher_bonus", SQLDB_FIELD_LONG, 0, 0, money(t, r.contract.top_pitcher_award_bonus)),
};
#undef RECORD
// The extension is a second contract record that is reached through club(), not through the
// player's own contract member, so the two tables can differ for the same player.
#define RECORD PLAYER
// Table type 6. It has the same column names and types in the same order as contract_columns, so
// both tables can be read with the same query. A column added to, renamed in or taken out of one
// array has to be changed in the other to keep that.
const SQLDB_COLUMN<RECORD> extension_columns[] = {
    SQLDB_VALUE("is_major", SQLDB_FIELD_BIT, 0, 0, r.club().contract_extension.is_major),
    SQLDB_VALUE("no_trade", SQLDB_FIELD_BIT, 0, 0, r.club().contract_extension.no_trade),
    SQLDB_VALUE("last_year_team_option", SQLDB_FIELD_BIT, 0, 0,
                r.club().contract_extension.last_year_team_option),
    SQLDB_VALUE("last_year_player_option", SQLDB_FIELD_BIT, 0, 0,
                r.club().contract_extension.last_year_player_option),
    SQLDB_VALUE("contract_team_id", SQLDB_FIELD_LONG, 0, 0, r.club().contract_extension.contract_team_id),
    SQLDB_VALUE("contract_league_id", SQLDB_FIELD_LONG, 0, 0, r.club().contract_extension.contract_league_id),
    SQLDB_VALUE("season_year", SQLDB_FIELD_LONG, 0, 0, r.club().contract_extension.season_year),
    SQLDB_VALUE("salary0", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[0])),
    SQLDB_VALUE("salary1", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[1])),
    SQLDB_VALUE("salary2", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[2])),
    SQLDB_VALUE("salary3", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[3])),
    SQLDB_VALUE("salary4", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[4])),
    SQLDB_VALUE("salary5", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[5])),
    SQLDB_VALUE("salary6", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[6])),
    SQLDB_VALUE("salary7", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[7])),
    SQLDB_VALUE("salary8", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[8])),
    SQLDB_VALUE("salary9", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.salary[9])),
    SQLDB_VALUE("years", SQLDB_FIELD_SHORT, 0, 0, r.club().contract_extension.years),
    SQLDB_VALUE("current_year", SQLDB_FIELD_SHORT, 0, 0, r.club().contract_extension.current_year),
    SQLDB_VALUE("minimum_pa", SQLDB_FIELD_SHORT, 0, 0, r.club().contract_extension.minimum_pa),
    SQLDB_VALUE("minimum_pa_bonus", SQLDB_FIELD_LONG, 0, 0,
                money(t, r.club().contract_extension.minimum_pa_bonus)),
    SQLDB_VALUE("minimum_ip", SQLDB_FIELD_SHORT, 0, 0, r.club().contract_extension.minimum_ip),
    SQLDB_VALUE("minimum_ip_bonus", SQLDB_FIELD_LONG, 0, 0,
                money(t, r.club().contract_extension.minimum_ip_bonus)),
    SQLDB_VALUE("mvp_bonus", SQLDB_FIELD_LONG, 0, 0, money(t, r.club().contract_extension.mvp_bonus)),
    SQLDB_GIVEN("acepitcher_bonus", SQLDB_FIELD_LONG, 0),
};
#undef RECORD
// The values of the next array are plain numbers already stored in r.values. Nothing in this code
// recalculates them, so a row shows them as they stood when it was written.
#define RECORD PLAYER
// Table type 7, the last one. All 21 entries are SHORT except season_performance, which is a
// DOUBLE and so keeps its fraction. The vsl and vsr variants aren't in one fixed place: they
// follow the talent value for offence and pitching, but come directly after overall_value for the
// overall group.
const SQLDB_COLUMN<RECORD> value_columns[] = {
    SQLDB_VALUE("offensive_value", SQLDB_FIELD_SHORT, 0, 0, r.values.offensive_value),
    SQLDB_VALUE("offensive_value_talent", SQLDB_FIELD_SHORT, 0, 0, r.values.offensive_value_talent),
    SQLDB_VALUE("offensive_value_vsl", SQLDB_FIELD_SHORT, 0, 0, r.values.offensive_value_vsl),
    SQLDB_VALUE("offensive_value_vsr", SQLDB_FIELD_SHORT, 0, 0, r.values.offensive_value_vsr),
    SQLDB_VALUE("pitching_value", SQLDB_FIELD_SHORT, 0, 0, r.values.pitching_value),
    SQLDB_VALUE("pitching_value_talent", SQLDB_FIELD_SHORT, 0, 0, r.values.pitching_value_talent),
    SQLDB_VALUE("pitching_value_vsl", SQLDB_FIELD_SHORT, 0, 0, r.values.pitching_value_vsl),
    SQLDB_VALUE("pitching_value_vsr", SQLDB_FIELD_SHORT, 0, 0, r.values.pitching_value_vsr),
    SQLDB_VALUE("overall_value", SQLDB_FIELD_SHORT, 0, 0, r.values.overall_value),
    SQLDB_VALUE("overall_value_vsl", SQLDB_FIELD_SHORT, 0, 0, r.values.overall_value_vsl),
    SQLDB_VALUE("overall_value_vsr", SQLDB_FIELD_SHORT, 0, 0, r.values.overall_value_vsr),
    SQLDB_VALUE("talent_value", SQLDB_FIELD_SHORT, 0, 0, r.values.talent_value),
    SQLDB_VALUE("career_value", SQLDB_FIELD_SHORT, 0, 0, r.values.career_value),
    SQLDB_VALUE("leadoff_value_vsl", SQLDB_FIELD_SHORT, 0, 0, r.values.leadoff_value_vsl),
    SQLDB_VALUE("leadoff_value_vsr", SQLDB_FIELD_SHORT, 0, 0, r.values.leadoff_value_vsr),
    SQLDB_VALUE("running_value", SQLDB_FIELD_SHORT, 0, 0, r.values.running_value),
    SQLDB_VALUE("stealing_value", SQLDB_FIELD_SHORT, 0, 0, r.values.stealing_value),
    SQLDB_VALUE("season_performance", SQLDB_FIELD_DOUBLE, 0, 0, r.values.season_performance),
    SQLDB_VALUE("stats_value", SQLDB_FIELD_SHORT, 0, 0, r.values.stats_value),
    SQLDB_VALUE("stats_mod", SQLDB_FIELD_SHORT, 0, 0, r.values.stats_mod),
    SQLDB_VALUE("ratings_value", SQLDB_FIELD_SHORT, 0, 0, r.values.ratings_value),
};
#undef RECORD
// From here on RECORD changes from one array to the next. These arrays aren't part of
// player_tables and have no table type number; each one is used by its own pair of functions at
// the end.
#define RECORD PLAYER_AWARD
// PLAYER_AWARD doesn't supply the player's id to its row, so player_id is declared with
// SQLDB_GIVEN and player_award_sql_row sets it from its argument. The date of the award is spread
// over the separate columns year, month and day instead of one DATE column, with season beside
// them as a column of its own.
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
// Two columns of the next table come from the caller, one more than for awards and streaks.
#define RECORD PLAYER_LEAGUE_LEADER
// Both player_id and league_id are declared with SQLDB_GIVEN and are set by
// player_league_leader_sql_row from its arguments; the entry supplies the rest. The amount is a
// DOUBLE, so it can hold a fractional figure as well as a count.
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
// The last of the record arrays; only player_id is given from outside, as the league id is a
// member of the streak itself.
#define RECORD PLAYER_STREAK
// Both dates of a streak are columns in each row, and has_ended is a column of its own beside
// them. Readers should go by has_ended to tell a running streak from a finished one instead of
// drawing that from the ended date.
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
// The columns of each table type after the three leading ones.
struct PLAYER_TABLE {
    // Points at the first entry of one of the arrays above and doesn't own it. Those arrays have
    // static storage, so the pointer stays valid for the whole run of the program.
    const SQLDB_COLUMN<PLAYER>* columns;
    // The number of entries behind the pointer. A bare pointer has lost the length of its array,
    // so the loops below rely on this count as their only bound.
    size_t count;
};
// Takes the array by reference so that the compiler works out N from its type. Adding a line to a
// column array thus updates the count by itself, and passing a mere pointer doesn't compile. For
// value_columns N is 21. The parameter type also limits it to columns of PLAYER, which keeps
// award, leader and streak arrays out of player_tables.
template <size_t N>
constexpr PLAYER_TABLE table_of(const SQLDB_COLUMN<PLAYER> (&columns)[N]) {
    // Only the address and the length are stored; no column entry is copied.
    return {columns, N};
}
// The position in this list is the table type that callers pass: 0 person, 1 batting, 2 pitching,
// 3 fielding, 4 roster, 5 contract, 6 extension, 7 values. Reordering the list silently gives each
// type number other columns, so new tables belong at the end. The list has to stand below the
// arrays it names, as they must be declared before they can be used here.
const PLAYER_TABLE player_tables[] = {table_of(person_columns),  table_of(batting_columns),
                                      table_of(pitching_columns), table_of(fielding_columns),
                                      table_of(roster_columns),   table_of(contract_columns),
                                      table_of(extension_columns), table_of(value_columns)};
// Written by hand and not derived from player_tables, so both have to change together. If it is
// smaller than the list, the last tables are refused as unknown; if it is larger, the range checks
// let through an index past the end of the list.
constexpr int32_t PLAYER_TABLE_TYPES = 8;

}  // namespace

// Sets up the columns of one player table, to be called before rows of the same type are written
// with player_sql_row. Both functions walk the same arrays, which is what makes the names that a
// row fills agree with the names declared here. Returns true when the table exists and the type is
// known.
bool player_sql_columns(SQLDB_TABLE_OBJECT* table, int32_t table_type) {
    // A null table is refused quietly here, whereas player_sql_row shows a message for it.
    if (table == nullptr) return false;
    // The leading columns are added before the type is checked. After a false result for an
    // unknown type the table therefore already has these three columns and shouldn't be treated as
    // untouched.
    sqldb_add_columns(table, lead_columns);
    // Valid types are 0 to 7. The lower bound matters because table_type is signed: -1 would
    // otherwise index in front of player_tables.
    if (table_type < 0 || table_type >= PLAYER_TABLE_TYPES) {
        // The text names PLAYER::sqldb_create_fields_list_in_table_object and not this function,
        // so search for the text itself when tracing a reported message back to this place.
        error_msgbox("PLAYER::sqldb_create_fields_list_in_table_object - unknown table type");
        return false;
    }
    // A reference is enough, since the entry lives in a constant list and isn't changed.
    const PLAYER_TABLE& columns = player_tables[table_type];
    // Name, type and width come from the entry, for example "first_name" as TEXT with width 50.
    // The last argument is a fixed 0 for all columns of the type, so it can't be set through an
    // entry in these arrays; only the leading columns take another path, through
    // sqldb_add_columns.
    for (size_t i = 0; i < columns.count; ++i)
        sqldb_add_field(table, columns.columns[i].name, columns.columns[i].field_type, columns.columns[i].width, 0);
    return true;
}

// Writes the values of one player into the table object for the given type. The player isn't const
// because the call changes him: his shown ratings are replaced and his age may be updated, and
// both changes last after it returns. The table also keeps the currency factor of the call. Code
// that needs the earlier shown ratings has to save them before calling this.
bool player_sql_row(SQLDB_TABLE_OBJECT* table, int32_t table_type, PLAYER& player, const CALENDAR_DATE& today,
                    double currency_factor) {
    // This check comes first, so with a null table neither the player nor anything else is
    // changed.
    if (table == nullptr) {
        error_msgbox("PLAYER::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The rating columns carry his true ratings, which he keeps shown afterwards.
    player.show_true_ratings();
    // Both dates have to be set, because years between an unset date and a real one would mean
    // nothing; otherwise the stored age stays and is what gets written. The update happens for
    // each table type, not just for type 0 where the age column is, and it has to come before the
    // loop that reads r.age.
    if (today.is_set() && player.date_of_birth.is_set())
        player.age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(player.date_of_birth, today));
    // Fills player_id, team_id and league_id. None of them is an amount of money, so they can be
    // written before the currency factor is set.
    sqldb_put_columns(table, lead_columns, player);
    // By now the player has been changed and the leading fields are filled. When this returns
    // false for an unknown type, the table holds just the start of a row, and the caller shouldn't
    // store it.
    if (table_type < 0 || table_type >= PLAYER_TABLE_TYPES) {
        error_msgbox("PLAYER::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    // Must be set before the loop, because the money columns read the factor from the table and
    // not from this function's argument. With a factor of 0.5, a salary of 1000000 is written as
    // 500000 and a salary of 3 becomes 1.5 and then 2. Without this line the amounts would be
    // converted with whatever factor the table held before.
    table->currency_factor = currency_factor;
    // The same lookup as in player_sql_columns, so a table has to be filled with the type it was
    // created with; another type would supply values for column names the table doesn't have.
    const PLAYER_TABLE& columns = player_tables[table_type];
    for (size_t i = 0; i < columns.count; ++i) {
        // An entry may have no put function, meaning that its value doesn't come from the record;
        // calling through the null pointer would crash, so such a column is passed over. The
        // column name is handed to put, so a value finds its field by name and not by its place in
        // the loop.
        if (columns.columns[i].put != nullptr) columns.columns[i].put(table, columns.columns[i].name, player);
    }
    return true;
}

// Declares the award columns, player_id included, and returns what sqldb_add_columns reports.
// There is one layout for all awards, so no table type is needed.
bool player_award_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, award_columns); }

// Writes one award as one row. A player with five awards needs five calls, each with the same
// player_id, and that id is what links the rows back to him. The award is const and, unlike the
// player in player_sql_row, isn't changed.
bool player_award_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_AWARD& award, int32_t player_id) {
    if (table == nullptr) {
        error_msgbox("PLAYER_AWARD::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // Supplies the column that award_columns marks as given. The text must match the name in that
    // array exactly, since the field is looked up by it; a renamed column has to be changed in
    // both places.
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, award_columns, award);
}

// The matching setup for league-leader rows. It uses the same array as the row function below, so
// the declared and the filled columns can't drift apart.
bool player_league_leader_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, leader_columns); }

// Writes one league-leader place. The two ids are both int32_t and stand side by side, so the
// compiler won't notice if a caller swaps them; the player's id comes first, then the league's.
bool player_league_leader_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_LEAGUE_LEADER& entry, int32_t player_id,
                                  int32_t league_id) {
    // Tested before the two ids are written, as those calls already need the table.
    if (table == nullptr) {
        error_msgbox("PLAYER_LEAGUE_LEADER::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The ids are put in by hand because leader_columns has no expression that would read them
    // from the entry.
    sqldb_set_field_int(table, "player_id", player_id);
    // Here the league comes from the caller, whereas awards and streaks take it from their own
    // league_id member.
    sqldb_set_field_int(table, "league_id", league_id);
    return sqldb_put_columns(table, leader_columns, entry);
}

// Declares the streak columns; the two dates are DATE fields here, unlike the split date of an
// award.
bool player_streak_sql_columns(SQLDB_TABLE_OBJECT* table) { return sqldb_add_columns(table, streak_columns); }

// Writes one streak as one row, whether it is still running or has ended. The result is that of
// sqldb_put_columns, or false when there is no table.
bool player_streak_sql_row(SQLDB_TABLE_OBJECT* table, const PLAYER_STREAK& streak, int32_t player_id) {
    if (table == nullptr) {
        error_msgbox("PLAYER_STREAK::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The streak doesn't hand its owner's id to the row, so the caller has to pass the id of the
    // player whose streak this is; a wrong id would attach the row to another player without any
    // error here.
    sqldb_set_field_int(table, "player_id", player_id);
    return sqldb_put_columns(table, streak_columns, streak);
}
