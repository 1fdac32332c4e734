// PLAYER: construction, ownership of the lists, and the small operations of the record.
#include "model/player/player.h"

#include <algorithm>
#include <vector>

#include "model/player/awards.h"
#include "model/player/injury.h"
#include "model/player/player_services.h"
#include "model/player/split_ratio_edits.h"
#include "model/scouting/scouting_report.h"
#include "model/stats/statistics_lines.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_text_ring.h"

namespace {

// Grow steps of the lists.
constexpr int32_t SEASON_LIST_STEP = 32;
// The season's plate appearances: a regular makes some 700, kept in few steps.
constexpr int32_t AT_BAT_LIST_STEP = 256;
// Sized apart from the pitching game lines, which use SEASON_LIST_STEP (32).
constexpr int32_t GAME_BATTING_LIST_STEP = 64;
constexpr int32_t SMALL_LIST_STEP = 10;

}  // namespace

// Each list takes one figure for both constructor arguments. The lists hold plain pointers, so
// dropping this part frees their buffers but not the records; delete_statistics_lists must free
// those first.
PLAYER_STATS_LISTS::PLAYER_STATS_LISTS()
    : season_batting_lines(SEASON_LIST_STEP, SEASON_LIST_STEP),
      real_batting_lines(SMALL_LIST_STEP, SMALL_LIST_STEP),
      neutralized_batting_lines(SMALL_LIST_STEP, SMALL_LIST_STEP),
      game_batting_lines(GAME_BATTING_LIST_STEP, GAME_BATTING_LIST_STEP),
      individual_batting_lines(SEASON_LIST_STEP, SEASON_LIST_STEP),
      at_bats(AT_BAT_LIST_STEP, AT_BAT_LIST_STEP),
      season_pitching_lines(SEASON_LIST_STEP, SEASON_LIST_STEP),
      real_pitching_lines(SMALL_LIST_STEP, SMALL_LIST_STEP),
      neutralized_pitching_lines(SMALL_LIST_STEP, SMALL_LIST_STEP),
      game_pitching_lines(SEASON_LIST_STEP, SEASON_LIST_STEP),
      season_fielding_lines(SEASON_LIST_STEP, SEASON_LIST_STEP),
      real_fielding_lines(SMALL_LIST_STEP, SMALL_LIST_STEP),
      neutralized_fielding_lines(SMALL_LIST_STEP, SMALL_LIST_STEP),
      awards(SMALL_LIST_STEP, SMALL_LIST_STEP),
      streaks(SMALL_LIST_STEP, SMALL_LIST_STEP),
      league_leaders(SMALL_LIST_STEP, SMALL_LIST_STEP),
      events(SMALL_LIST_STEP, SMALL_LIST_STEP) {}

// One shared object stands in for every player without lists, which lets lists() return a
// reference without making a part. It is const because a write to it would show up in all those
// players.
const PLAYER_STATS_LISTS NO_STATS_LISTS;

bool PLAYER_STATS_LISTS::is_empty() const {
    // A list added to the struct must be named here too. release_empty_lists_part trusts this
    // answer, and a list left out would be dropped with its records still in it.
    for (const PTRARRAY* list :
         {&season_batting_lines, &real_batting_lines, &neutralized_batting_lines, &game_batting_lines,
          &individual_batting_lines, &at_bats, &season_pitching_lines, &real_pitching_lines,
          &neutralized_pitching_lines, &game_pitching_lines, &season_fielding_lines, &real_fielding_lines,
          &neutralized_fielding_lines, &awards, &streaks, &league_leaders, &events})
        if (list->get_count() != 0) return false;
    return true;
}

// The other fields come from their member initializers. stats_loaded starts at 1 while lists_ is
// null: an empty history counts as being in memory, and lists() then reads NO_STATS_LISTS.
PLAYER::PLAYER() { person_type = PERSON_TYPE_PLAYER; }

PLAYER::~PLAYER() {
    // The holding list keeps raw pointers, so a player on it must take himself off before his
    // memory goes. The flag spares the search for a player who never joined.
    if (holds_parts_for_day != 0) {
        std::vector<const PLAYER*>& holding = retired_players_holding_parts();
        holding.erase(std::remove(holding.begin(), holding.end(), this), holding.end());
    }
    unload_stats();
    clear_scouting_reports();
    release_live_part();  // counted: a walk may hold the part's address
    // The texts, the contracts and the list buffers go with the members, the
    // face with the PERSON part; the offers belong to the database.
}

void PLAYER::delete_statistics_lists() {
    if (!lists_) return;
    // The lists store untyped pointers, so the type named in each call below decides which
    // destructor runs; it must match the type the list is filled with.
    PLAYER_STATS_LISTS& lists = *lists_;
    ptrarray_delete_all<BASIC_BATTING_STATS>(lists.season_batting_lines);
    ptrarray_delete_all<BASIC_BATTING_STATS>(lists.real_batting_lines);
    ptrarray_delete_all<BASIC_BATTING_STATS>(lists.neutralized_batting_lines);
    ptrarray_delete_all<BASIC_BATTING_STATS>(lists.game_batting_lines);
    ptrarray_delete_all<INDIVIDUAL_BATTING_STATS>(lists.individual_batting_lines);
    // at_bats owns the records it shares with the live part's game_work_list, so pointers to them
    // there end with this call.
    ptrarray_delete_all<SHORT_BATTING_STATS>(lists.at_bats);
    ptrarray_delete_all<BASIC_PITCHING_STATS>(lists.season_pitching_lines);
    ptrarray_delete_all<BASIC_PITCHING_STATS>(lists.real_pitching_lines);
    ptrarray_delete_all<BASIC_PITCHING_STATS>(lists.neutralized_pitching_lines);
    ptrarray_delete_all<BASIC_PITCHING_STATS>(lists.game_pitching_lines);
    ptrarray_delete_all<BASIC_FIELDING_STATS>(lists.season_fielding_lines);
    ptrarray_delete_all<BASIC_FIELDING_STATS>(lists.real_fielding_lines);
    ptrarray_delete_all<BASIC_FIELDING_STATS>(lists.neutralized_fielding_lines);
    ptrarray_delete_all<PLAYER_AWARD>(lists.awards);
    ptrarray_delete_all<PLAYER_STREAK>(lists.streaks);
    ptrarray_delete_all<PLAYER_LEAGUE_LEADER>(lists.league_leaders);
    ptrarray_delete_all<PLAYER_EVENT>(lists.events);
    // A retired player keeps no empty lists.
    if (retired != 0) lists_.reset();
}

void PLAYER::unload_stats() {
    // Lists in memory are let go of as they stand; lists put away were noted as they went.
    if (stats_loaded != 0) note_released_lists();
    // This has to follow note_released_lists, which can only record what the lists held while they
    // are still there.
    delete_statistics_lists();
    // The offers are only taken off the list, not deleted, since the database owns them.
    // best_contract_offer_id and may_hold_offers_ stay as they were.
    if (club_part_) club_part_->contract_offers.offers.remove_all();
    clear_real_fielding_ratings();
    // The put-away bytes and the file stamps describe lists that he has now given up. Left
    // standing, they would make has_put_away_lists, lists_on_file or record_on_file answer for a
    // state that has ended.
    put_away_lists_.reset();
    lists_on_file_ = 0;
    lists_file_stamp_ = 0;
    record_file_stamp_ = 0;
    record_on_file_ = 0;
    stats_loaded = 0;
}

void PLAYER::clear_scouting_reports() {
    // Reads club_part_ directly, because club() would make a part for a player without one, merely
    // to empty it, and would set may_hold_offers_.
    if (club_part_) ptrarray_delete_all<SCOUTING_REPORT>(club_part_->scouting_reports);
}

void PLAYER::clear_real_fielding_ratings() {
    if (club_part_) ptrarray_delete_all<REAL_FIELDING_RATINGS>(club_part_->real_fielding_ratings);
}

void PLAYER::clear_events() {
    if (lists_) ptrarray_delete_all<PLAYER_EVENT>(lists_->events);
}

// --- Small operations -------------------------------------------------------------

bool PLAYER::has_cleared_waivers() const {
    return is_on_waivers != 0 && claimed_team_id == 0 && days_on_waivers_left == 0;
}

const ZIRK_STRING& PLAYER::get_injury_name() const {
    // The ring is static, so calls for all players share its three texts. A caller who needs the
    // text for longer than a few calls should copy it.
    static ENUM_TEXT_RING<3> ring;
    const char* name = club().injury_text.c_str();
    // An id of 0 or less is not looked up, and an id the list does not hold gives null; both leave
    // the player's own text in place. A listed injury with an empty name ends as " ", not as that
    // text.
    if (const INJURY* injury = injury_id >= 1 ? player_services().get_injury(injury_id) : nullptr) {
        name = injury->name.c_str();
    }
    return ring.take(name[0] != '\0' ? name : " ");
}

const ZIRK_STRING& PLAYER::get_injury_description() const {
    static ENUM_TEXT_RING<3> ring;
    // The listed injury's description, even when it has none; the player's own text only for an injury the
    // list does not hold.
    const INJURY* injury = injury_id >= 1 ? player_services().get_injury(injury_id) : nullptr;
    const char* text = injury != nullptr ? injury->second_text.c_str() : club().injury_text.c_str();
    return ring.take(text[0] != '\0' ? text : " ");
}

// Positions run 1..10 and roles 11..13, so one number can carry either: a starter (position 1,
// role 11) gives 11, a shortstop (position 6) gives 6. A pitcher whose role is still 0 gives 0.
int32_t PLAYER::get_position_or_role() const { return position == 1 ? role : position; }

int32_t PLAYER::get_current_salary() const {
    // current_year is a 0-based index into the salary table, so it is checked against the table's
    // size before the read.
    if (contract.is_major == 0 || contract.current_year >= CONTRACT_MAX_YEARS) return 0;
    return contract.salary[contract.current_year];
}

// The current year counts as one left: a three-year contract gives 3 in its first year (3 - 0) and
// 1 in its last (3 - 2).
int32_t PLAYER::get_contract_years_left() const { return contract.years - contract.current_year; }

bool PLAYER::has_paid_major_contract() const { return contract.is_major != 0 && get_current_salary() > 0; }

bool PLAYER::is_rule5_candidate() const {
    if (is_on_secondary != 0 || is_on_dl60 != 0) return false;
    // Exactly 3 major league years still pass; a designated player is ruled out from 4 on.
    if (designated_for_assignment != 0 && mlb_service_years > 3) return false;
    // Reaching the protected number is enough: with 4 protected years, 3 years of pro service fail
    // and 4 pass.
    if (pro_service_years < years_protected_from_rule_5) return false;
    return true;
}

// A player using his third option this year is not out yet; he becomes so once
// option_used_this_year is cleared.
bool PLAYER::is_out_of_options() const { return options_used == 3 && option_used_this_year == 0; }

// --- Ratings --------------------------------------------------------------------------

PLAYER_PROFILE PLAYER::get_rating_profile() const {
    // The profile is a copy. Later changes to the player do not reach it, so the rating methods
    // below take a fresh one at each call.
    PLAYER_PROFILE profile;
    profile.bats = bats;
    profile.throws = throws;
    profile.position = position;
    profile.role = role;
    profile.height = height;
    profile.birth_year = date_of_birth.year;
    profile.personal_number_a = personal_number_a;
    profile.personal_number_b = personal_number_b;
    profile.personal_number_c = personal_number_c;
    return profile;
}

// The leading :: picks the free function. Without it the name would find this member, which takes
// no arguments, and the call would not compile.
void PLAYER::blend_overall_ratings() { ::blend_overall_ratings(ratings, get_rating_profile()); }

void store_edited_split_ratios(PLAYER& player, bool batting_edited, bool pitching_edited) {
    // This must be a copy, not a reference: store_split_ratios overwrites the ratios in place, and
    // keep_unedited_split_ratios needs the old values beside the new ones.
    const SPLIT_RATIOS before = player.ratings.split_ratios;
    player.store_split_ratios(false);
    keep_unedited_split_ratios(player.ratings.split_ratios, before, batting_edited, pitching_edited);
}

void PLAYER::store_split_ratios(bool ignore_pitch_mix) {
    ::store_split_ratios(ratings, get_rating_profile(), ignore_pitch_mix);
}

void PLAYER::apply_split_ratios() { ::apply_split_ratios(ratings, get_rating_profile()); }

// --- The club part: made when first asked for, let go of by a retired player while it is blank ------

namespace {

// Two dates alike; two unset dates alike whatever their day (an unset date reads back with day 1, and holds
// no more than one never set).
bool same_offer_date(const CALENDAR_DATE& a, const CALENDAR_DATE& b) {
    // An unset date with day 0 equals an unset one with day 1, so a record that was written and
    // read back still counts as blank. The month, year and time must agree in any case.
    const bool same_day = a.day == b.day || (!a.is_set() && !b.is_set());
    return same_day && a.month == b.month && a.year == b.year && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// Compares the whole salary table, including years beyond the contract's length. A field added to
// PLAYER_CONTRACT belongs here as well; otherwise is_blank could call a part blank that holds a
// value, and a retired player would lose it.
bool same_club_contract(const PLAYER_CONTRACT& a, const PLAYER_CONTRACT& b) {
    for (int32_t year = 0; year < CONTRACT_MAX_YEARS; ++year)
        if (a.salary[year] != b.salary[year]) return false;
    return a.is_major == b.is_major && a.no_trade == b.no_trade &&
           a.last_year_team_option == b.last_year_team_option &&
           a.last_year_player_option == b.last_year_player_option &&
           a.contract_team_id == b.contract_team_id && a.player_id == b.player_id &&
           a.contract_league_id == b.contract_league_id && a.season_year == b.season_year &&
           a.years == b.years && a.current_year == b.current_year && a.minimum_pa == b.minimum_pa &&
           a.minimum_pa_bonus == b.minimum_pa_bonus && a.minimum_ip == b.minimum_ip &&
           a.minimum_ip_bonus == b.minimum_ip_bonus && a.mvp_bonus == b.mvp_bonus &&
           a.top_pitcher_award_bonus == b.top_pitcher_award_bonus;
}

bool same_bonus_offer(const PLAYER_BONUS_OFFER& a, const PLAYER_BONUS_OFFER& b) {
    return a.signing_bonus == b.signing_bonus && a.include_major_contract == b.include_major_contract &&
           a.contract_years == b.contract_years && a.annual_salary == b.annual_salary &&
           a.offer_answered == b.offer_answered && a.offer_result == b.offer_result &&
           a.offer_pending == b.offer_pending && same_offer_date(a.offer_date, b.offer_date);
}

}  // namespace

const PLAYER_CLUB_PART NO_CLUB_PART;

// Compares with a new part instead of testing for zeros, because some defaults are not zero, such
// as is_major 1 in the extension. Lists are judged by their count alone. Each new field of the
// part needs its own comparison here, since a part reported blank is thrown away.
bool PLAYER_CLUB_PART::is_blank() const {
    const PLAYER_CLUB_PART& n = NO_CLUB_PART;
    return same_club_contract(contract_extension, n.contract_extension) &&
           bonus_offer_rounds == n.bonus_offer_rounds &&
           same_bonus_offer(bonus_offers[0], n.bonus_offers[0]) &&
           same_bonus_offer(bonus_offers[1], n.bonus_offers[1]) && arbitration_offer == n.arbitration_offer &&
           arbitration_demand == n.arbitration_demand && arbitration_offered == n.arbitration_offered &&
           strategy_override_team == n.strategy_override_team && strategy_stealing == n.strategy_stealing &&
           strategy_running == n.strategy_running && strategy_bunt_for_hit == n.strategy_bunt_for_hit &&
           strategy_sac_bunt == n.strategy_sac_bunt && strategy_hit_run == n.strategy_hit_run &&
           strategy_hook_start == n.strategy_hook_start && strategy_hook_relief == n.strategy_hook_relief &&
           strategy_pitch_count == n.strategy_pitch_count &&
           strategy_only_allow_single_inning_saves == n.strategy_only_allow_single_inning_saves &&
           strategy_pitch_around == n.strategy_pitch_around &&
           strategy_sticky_lineup == n.strategy_sticky_lineup &&
           strategy_sticky_position == n.strategy_sticky_position &&
           strategy_no_pinch_if_rested == n.strategy_no_pinch_if_rested &&
           strategy_never_pinch_hit == n.strategy_never_pinch_hit &&
           strategy_defensive_sub == n.strategy_defensive_sub &&
           strategy_never_defensive_sub_for == n.strategy_never_defensive_sub_for &&
           real_fielding_ratings.get_count() == 0 && scouting_reports.get_count() == 0 &&
           contract_offers.offers.get_count() == 0 &&
           contract_offers.best_contract_offer_id == n.contract_offers.best_contract_offer_id &&
           historical_team_id == n.historical_team_id && extra_text == n.extra_text &&
           injury_text == n.injury_text;
}

// On a non-const PLAYER this overload is chosen even for a plain read, and so makes a part. Code
// that only looks should go through a const reference or find_club_part.
PLAYER_CLUB_PART& PLAYER::club() {
    if (!club_part_) {
        club_part_ = std::make_unique<PLAYER_CLUB_PART>();
        note_held_by_retired();
    }
    // Set on every call, not just when the part is made, because the caller can add an offer
    // through the returned reference unseen.
    may_hold_offers_ = 1;
    return *club_part_;
}

void PLAYER::empty_offer_list() {
    // The flag is tested first, so a player known to hold no offers is passed without touching his
    // club part's memory.
    if (may_hold_offers_ == 0 || !club_part_) return;
    club_part_->contract_offers.offers.remove_all();
    // While he still favours an offer the flag stays set, even though the list is now empty.
    if (club_part_->contract_offers.best_contract_offer_id == 0) may_hold_offers_ = 0;
}

PLAYER_STATS_LISTS& PLAYER::lists_part() {
    if (!lists_) {
        lists_ = std::make_unique<PLAYER_STATS_LISTS>();
        note_held_by_retired();
    }
    return *lists_;
}

void PLAYER::release_empty_lists_part() {
    // References taken earlier from lists_part() end here, as do pointers from find_lists_part().
    if (retired != 0 && lists_ && lists_->is_empty()) lists_.reset();
}

// Const because the const getters such as batting_stats() reach it through stats_totals();
// stats_totals_ is mutable for that reason. make_unique starts the totals at zero.
void PLAYER::make_stats_totals() const {
    stats_totals_ = std::make_unique<STATS_TOTALS>();
    note_held_by_retired();
}

PLAYER* player_record(int32_t player_id) {
    if (player_id <= 0) return nullptr;
    const RECORD_LOOKUPS& records = lookups();
    // The players' collection holds each record as it stands (slot = id - 1); lookups that offer none
    // answer through person(), which pages no one in either.
    if (const PTRARRAY* collection = records.players()) return collection->get_as<PLAYER>(player_id - 1);
    // The cast is not checked at run time; it relies on the lookup having been asked for
    // PERSON_TYPE_PLAYER.
    return static_cast<PLAYER*>(records.person(player_id, PERSON_TYPE_PLAYER));
}

std::vector<const PLAYER*>& retired_players_holding_parts() {
    // A local static is built at the first call, so it exists whenever a player first needs it.
    // The pointers in it own nothing.
    static std::vector<const PLAYER*> players;
    return players;
}

void PLAYER::note_held_by_retired() const {
    // The flag keeps him from being listed twice when he takes several parts in one day. Whoever
    // clears it must also remove him from the list, because the destructor searches the list only
    // while the flag is set.
    if (retired == 0 || holds_parts_for_day != 0) return;
    holds_parts_for_day = 1;
    retired_players_holding_parts().push_back(this);
}

void PLAYER::release_blank_club_part() {
    // A part with any value or list entry of its own stays, so nothing he holds is lost. A later
    // club() makes a new part and notes him again.
    if (retired != 0 && club_part_ && club_part_->is_blank()) club_part_.reset();
}
