// TEAM: the organisation's daily clocks (roster flags, major-league, 40-man and professional service
// time, minor-league options, the waiver and designation countdowns) and the option year at the end of
// a contract.
#include <algorithm>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/roster_id_set.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_position_texts.h"

namespace {

// Runs one day for an organisation's players and settles the option year at the end of a contract.
// The daily pass refreshes the roster lists, gathers their ids and walks the players once,
// rewriting roster flags, advancing the counters the league's state allows, charging options and
// moving the waiver and designation countdowns. Its answer tells the caller whether a waiver
// period ran out unclaimed. The two option-year methods change the contract first, then send one
// text to both the transactions and the news.
constexpr int16_t MOST_OPTIONS = 3;
constexpr int16_t DAYS_BEFORE_FREE_TO_SIT = 90;

bool holds(const int32_t (&ids)[TEAM_ROSTER_SLOTS], int32_t id) { return roster_slots_hold(ids, id); }

// A season counter and its career counter: the season one always, the career one while the season's
// count is at most the days of a service year.
void count_service_day(int16_t& this_year, int16_t& career, int32_t days_a_year) {
    // Today is counted before the test, so with 172 days a year the 172nd day still adds to the
    // career and the 173rd adds to the season only.
    ++this_year;
    if (this_year <= days_a_year) ++career;
}

// Can be called daily: the season flag lets one option through a year, and a player with
// MOST_OPTIONS used is left as he is, flag included.
void charge_option(PLAYER& player) {
    if (player.option_used_this_year != 0 || player.options_used >= MOST_OPTIONS) return;
    player.option_used_this_year = 1;
    ++player.options_used;
}

// "POS LINK" of the player.
ZIRK_STRING position_and_link(const PLAYER& player) {
    ZIRK_STRING text(get_position_string(player.get_position_or_role(), false, false).c_str());
    text.append(" ");
    text.append(player.get_html_link_text().c_str());
    return text;
}

}  // namespace

bool TEAM::update_service_time() {
    // An affiliate does nothing itself; its players are reached through the parent club's pass, so
    // none is counted twice.
    if (parent_team_id != 0) return false;
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return false;
    // Both calls come before the id sets are built and player_list is walked, so the pass works on
    // today's lists.
    update_roster_status();
    list_organization();
    const int32_t days_a_year = league->rules_min_service_days;
    const bool professional = league->league_level < FIRST_AMATEUR_LEVEL;
    bool waivers_ended_unclaimed = false;
    bool off_list_player_counted = false;  // a retired or deleted player still in the organisation
    // The pass changes no list: the active, 40-man and disabled lists of the organisation (as
    // is_on_disabled_list reads them) are gathered once.
    const ROSTER_ID_SET active_ids(active_roster);
    const ROSTER_ID_SET forty_man_ids(secondary_roster);
    const ORGANIZATION_DISABLED_LISTS disabled_lists(*this);
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        if (player->retired != 0 || player->deleted != 0) off_list_player_counted = true;
        const int32_t id = player->id;
        const bool active = id != 0 ? active_ids.holds(id) : holds(active_roster, id);
        const bool forty_man = id != 0 ? forty_man_ids.holds(id) : holds(secondary_roster, id);
        player->is_active = active ? 1 : 0;
        player->is_on_secondary = forty_man ? 1 : 0;
        // This stands before the waiver step below, which may set waivers_cleared again on the
        // same day.
        if (forty_man) {
            player->waiver_claim_flag = 0;
            player->waivers_cleared = 0;
        }
        const bool disabled = disabled_lists.holds(id);
        player->is_on_dl = disabled ? 1 : 0;

        // In spring training an option is charged but no service day is counted. A team_id other
        // than this club's means that the 40-man player is with another team of the organisation.
        if (league->league_state == LEAGUE_STATE_SPRING_TRAINING && forty_man && player->team_id != team_id)
            charge_option(*player);
        if (league->league_state == LEAGUE_STATE_REGULAR_SEASON) {
            if (active) {
                count_service_day(player->mlb_service_days_this_year, player->mlb_service_days, days_a_year);
                // The limit is met on the day itself: 89 counted days become 90 above and the mark
                // goes. Disabled days raise the same counter, but the mark is lifted only on an
                // active day.
                if (player->mlb_service_days_this_year >= DAYS_BEFORE_FREE_TO_SIT) player->must_be_active = 0;
            }
            if (forty_man)
                count_service_day(player->secondary_service_days_this_year, player->secondary_service_days,
                                  days_a_year);
            // Disabled days earn major-league service only for players of this club itself, not of
            // its affiliates.
            if (disabled && player->team_id == team_id) {
                count_service_day(player->mlb_service_days_this_year, player->mlb_service_days, days_a_year);
                ++player->dl_days_this_year;
                if (player->is_on_dl60 != 0)
                    count_service_day(player->secondary_service_days_this_year, player->secondary_service_days,
                                      days_a_year);
            }
            // Guards the division. Whole years are derived afresh from the career days: 500 days
            // at 172 a year give 2, so a year count set by hand lasts only until the next
            // regular-season day.
            if (days_a_year > 0) {
                player->mlb_service_years = static_cast<uint8_t>(player->mlb_service_days / days_a_year);
                player->secondary_service_years =
                    static_cast<uint8_t>(player->secondary_service_days / days_a_year);
            }
            if (forty_man && player->team_id != team_id) charge_option(*player);
            if (professional) {
                // Professional days need no roster place and have no yearly limit, unlike the
                // counters above.
                ++player->pro_service_days;
                ++player->pro_service_days_this_year;
            }
        }

        if (player->is_on_waivers != 0) {
            if (player->days_on_waivers_left > 0) {
                --player->days_on_waivers_left;
                // True only on the pass that takes the last day off: 1 becomes 0 here, and on
                // later days the outer test fails, so the end is reported once.
                if (player->days_on_waivers_left == 0 && player->claimed_team_id == 0) {
                    waivers_ended_unclaimed = true;
                    if (player->irrevocable_waivers != 0) player->waivers_cleared = 1;
                }
            }
            // Tested after the countdown, so the flag falls on the very day the period ends.
            if (player->days_on_waivers_left == 0) player->waiver_claim_flag = 0;
            ++player->days_on_waivers;
        }
        if (player->designated_for_assignment != 0 && player->days_on_dfa_left > 0) --player->days_on_dfa_left;
    }
    // The argument is true only if the pass met no retired or deleted player; such players were
    // still updated above.
    note_service_time_changed(!off_list_player_counted);
    return waivers_ended_unclaimed;
}

// The year count stays as it is: clearing both marks turns the option year into an ordinary one.
// by_player chooses the wording only.
void TEAM::exercise_option_year(PLAYER& player, bool by_player) {
    player.contract.last_year_team_option = 0;
    player.contract.last_year_player_option = 0;
    ZIRK_STRING text;
    if (by_player) {
        text = position_and_link(player);
        text.append(" has executed his last optional contract year.");
    } else {
        text = "Executed the last optional contract year of ";
        text.append(position_and_link(player).c_str());
        text.append(".");
    }
    add_transaction(text.c_str(), true, true);
    add_news(text.c_str(), false);
}

void TEAM::void_option_year(PLAYER& player, bool by_player) {
    // Dropping the last year lowers the count alone, so 5 years become 4 and the salary entries
    // are not touched. The test keeps the count from passing below zero.
    if (player.contract.years > 0) --player.contract.years;
    player.contract.last_year_team_option = 0;
    player.contract.last_year_player_option = 0;
    ZIRK_STRING text;
    if (by_player) {
        text = position_and_link(player);
        text.append(" voids his last optional contract year.");
    } else {
        text = "Voided the team option year of ";
        text.append(position_and_link(player).c_str());
        text.append(".");
    }
    add_transaction(text.c_str(), true, true);
    add_news(text.c_str(), false);
}
