// A fictional league's yearly evolution (see league_evolution.h).
#include "model/league/league_evolution.h"

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Changes the rules, clubs and engine modifiers of a league by chance. evolve_league goes through
// the items in number order and tests the switch, the step of the year, the seasons since the last
// change, the precondition and a random draw; apply_league_evolution_item then makes the change,
// after which the year is stamped and the news sent. Relocation is handled in evolve_league
// itself. The item numbers index the rule table and the league's arrays and are passed to the news
// service, so they must not shift.
enum EVOLUTION_ITEM : int32_t {
    ITEM_EXPANSION = 0,
    ITEM_RELOCATION = 1,
    ITEM_NICKNAME = 2,
    ITEM_SCHEDULE_LENGTH = 3,
    ITEM_ACTIVE_ROSTER = 4,
    ITEM_EXPANDED_ROSTER = 5,
    ITEM_SECONDARY_ROSTER = 6,
    ITEM_DISABLED_LIST = 7,
    ITEM_DESIGNATED_HITTER = 8,
    ITEM_REFUSE_ASSIGNMENT = 9,
    ITEM_OPTIONS = 10,
    ITEM_DFA_PERIOD = 11,
    ITEM_WAIVER_PERIOD = 12,
    ITEM_FREE_AGENCY_YEARS = 13,
    ITEM_ARBITRATION_YEARS = 14,
    ITEM_MORE_OFFENSE = 15,
    ITEM_MORE_PITCHING = 16,
    // Sizes the rule table and bounds the loop of evolve_league, so it has to stay one above the
    // last item.
    ITEMS_IN_USE = 17,
};

constexpr int32_t ANY_PHASE = -1;

// The step (league_state) in which an item may happen, the seasons since
// its last change and the chance 1 in N.
struct ITEM_RULE {
    int32_t phase;
    int32_t years;
    int32_t chance;
};
// Indexed by item number, so the rows must keep the order of the enum. The first row, {4, 10, 22},
// lets an expansion happen in state 4, ten or more seasons after the last one, with a chance of 1
// in 22.
constexpr ITEM_RULE RULES[ITEMS_IN_USE] = {
    {4, 10, 22}, {0, 5, 20},  {0, 3, 20},  {4, 25, 50}, {4, 15, 30}, {4, 15, 30},
    {4, 15, 30}, {4, 5, 15},  {4, 15, 30}, {0, 15, 30}, {0, 15, 30}, {0, 5, 20},
    {ANY_PHASE, 5, 20},       {0, 15, 30}, {0, 15, 30}, {4, 15, 30}, {0, 15, 30},
};

// +1, or -1 on a coin flip.
int32_t plus_or_minus_one() { return random_coin_flip() ? -1 : 1; }
// 1, or 2 on a coin flip, made negative on a second coin flip.
int32_t small_step() {
    // Two separate flips give -2, -1, 1 or 2 but never 0, so an accepted step always changes the
    // period.
    const int32_t step = random_coin_flip() ? 2 : 1;
    return random_coin_flip() ? -step : step;
}

// A struggling club: losing, small and with few fans.
TEAM* pick_candidate(const LEAGUE& league, double below_pct, int32_t below_interest) {
    // The matching clubs are gathered first and one is drawn from them. Null means that no club
    // qualifies; the item then fails without its year being stamped.
    std::vector<TEAM*> candidates;
    for (TEAM* team : league.team_list()) {
        if (team->pct < below_pct && team->finances.market <= 5 && team->get_fan_interest() < below_interest)
            candidates.push_back(team);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(candidates.size())) - 1)];
}

// Tested before the random draw, on the values as they are before the change; items whose new
// value could break a limit test it again when they are applied.
bool preconditions_hold(const LEAGUE& league, int32_t item) {
    switch (item) {
        case ITEM_SCHEDULE_LENGTH:
            return league.rules_schedule_games_per_team > 40;
        case ITEM_ACTIVE_ROSTER:
            // With at least 21 before the change, a step of -1 cannot take the active roster below
            // 20.
            return league.rules_active_roster_limit > 20;
        case ITEM_EXPANDED_ROSTER:
            // The expanded roster moves by itself only while there is no secondary roster;
            // otherwise the secondary item sets both. The gap to the active roster is at least 11
            // here, so a step of -2 still leaves 9.
            return league.rules_expanded_roster_limit > 30 && league.rules_secondary_roster_limit == 0 &&
                   league.rules_expanded_roster_limit > league.rules_active_roster_limit + 10;
        case ITEM_SECONDARY_ROSTER:
            return league.rules_secondary_roster_limit > 30 &&
                   league.rules_secondary_roster_limit > league.rules_active_roster_limit + 10;
        case ITEM_DISABLED_LIST:
            return league.rules_disabled_list_days >= 7;
        case ITEM_REFUSE_ASSIGNMENT:
            return league.has_affiliated_leagues();
        case ITEM_OPTIONS:
            return league.has_affiliated_leagues() && league.rules_waiver_period_length > 0;
        case ITEM_DFA_PERIOD:
            return league.has_affiliated_leagues() && league.rules_dfa_period_length > league.rules_waiver_period_length;
        case ITEM_WAIVER_PERIOD:
            return league.has_affiliated_leagues() && league.rules_waiver_period_length > 2;
        case ITEM_FREE_AGENCY_YEARS:
            return league.rules_financials != 0 && league.rules_fa_minimum_years > 2;
        case ITEM_ARBITRATION_YEARS:
            return league.rules_financials != 0 && league.rules_salary_arbitration_minimum_years > 0;
        case ITEM_MORE_OFFENSE:
            return league.season_batting_totals[0].avg < 0.26;
        case ITEM_MORE_PITCHING:
            return league.season_pitching_totals.era > 4.5;
        default:
            return true;
    }
}

}  // namespace

namespace {

// The new nickname of a struggling club: the park's name follows it, the fans take heart, the faces are
// drawn anew in the new colours.
bool rename_team(TEAM& team) {
    // Copied before the renaming, because the park's name is searched for the old nickname
    // afterwards.
    const std::string old_nickname = team.nickname.c_str();
    if (!player_services().give_team_new_nickname(team)) return false;
    team.finances.fan_interest = static_cast<int16_t>(team.finances.fan_interest + 10);
    team.list_roster();
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        // The face is only marked here, not drawn.
        if (player != nullptr && player->face != nullptr) player->face->needs_regeneration = 1;
    }
    PARK* park = team.park_id > 0 ? lookups().park(team.park_id) : nullptr;
    if (park != nullptr && !old_nickname.empty()) park->name.replace(old_nickname.c_str(), team.nickname.c_str());
    return true;
}

}  // namespace

bool apply_league_evolution_item(LEAGUE& league, int32_t item, bool& raised, int32_t& value) {
    raised = true;
    // What value means depends on the item: a team id for a nickname, the index of a sub-league
    // for the designated hitter, a signed step for the rules with a number. Items that set neither
    // output report raised as true and value as 0. A false return tells the caller not to stamp
    // the year.
    value = 0;
    switch (item) {
        case ITEM_EXPANSION:
            return player_services().expand_league_by_two_teams(league);
        case ITEM_NICKNAME: {
            TEAM* team = pick_candidate(league, 0.48, 40);
            if (team == nullptr || !rename_team(*team)) return false;
            value = team->team_id;
            return true;
        }
        case ITEM_SCHEDULE_LENGTH: {
            // Two percent of the games, at least 2, perhaps doubled, then made even. For 162 games
            // 3.24 rounds to 3, which becomes 4, or 6 when doubled; the sign is drawn last.
            int32_t n = round_to_int(league.rules_schedule_games_per_team * 0.02);
            if (n < 2) n = 2;
            if (random_coin_flip()) n *= 2;
            if (n % 2 != 0) ++n;
            if (random_coin_flip()) n = -n;
            if (n < 0) league.rules_average_ticket_price *= 1.1;
            league.rules_schedule_games_per_team = static_cast<int16_t>(league.rules_schedule_games_per_team + n);
            league.schedule_needs_rebuild = 1;
            raised = n > 0;
            value = n;
            return true;
        }
        case ITEM_ACTIVE_ROSTER: {
            const int32_t step = plus_or_minus_one();
            league.rules_active_roster_limit = static_cast<int16_t>(league.rules_active_roster_limit + step);
            raised = step > 0;
            value = step;
            return true;
        }
        case ITEM_EXPANDED_ROSTER: {
            const int32_t step = 2 * plus_or_minus_one();
            league.rules_expanded_roster_limit = static_cast<int16_t>(league.rules_expanded_roster_limit + step);
            raised = step > 0;
            value = step;
            return true;
        }
        case ITEM_SECONDARY_ROSTER: {
            const int32_t step = 2 * plus_or_minus_one();
            league.rules_secondary_roster_limit = static_cast<int16_t>(league.rules_secondary_roster_limit + step);
            // The expanded limit follows the secondary one, so the two stay equal after the
            // change.
            league.rules_expanded_roster_limit = league.rules_secondary_roster_limit;
            raised = step > 0;
            value = step;
            return true;
        }
        case ITEM_DISABLED_LIST: {
            // The first flip gives 4 days, a second one 7, and 2 remain when both fail; another
            // flip sets the sign.
            int32_t step = 2;
            if (random_coin_flip()) {
                step = 4;
            } else if (random_coin_flip()) {
                step = 7;
            }
            if (random_coin_flip()) step = -step;
            const int32_t days = league.rules_disabled_list_days + step;
            // The new length must lie in 7..30. From 7 days a step of -2 would give 5 and is
            // refused.
            if (days < 7 || days > 30) return false;
            league.rules_disabled_list_days = static_cast<uint8_t>(days);
            league.rules_expanded_roster_limit = league.rules_secondary_roster_limit;
            raised = step > 0;
            value = step;
            return true;
        }
        case ITEM_DESIGNATED_HITTER: {
            const int32_t index = random_1_to_n(league.sub_leagues.get_count()) - 1;
            SUB_LEAGUE* sub_league = league.get_sub_league(index);
            if (sub_league == nullptr) return false;
            sub_league->designated_hitter = sub_league->designated_hitter != 0 ? 0 : 1;
            raised = sub_league->designated_hitter != 0;
            value = index;
            return true;
        }
        case ITEM_REFUSE_ASSIGNMENT:
            league.refuse_assignment_disabled = league.refuse_assignment_disabled != 0 ? 0 : 1;
            return true;
        case ITEM_OPTIONS:
            league.rules_minor_league_options = league.rules_minor_league_options != 0 ? 0 : 1;
            return true;
        case ITEM_DFA_PERIOD: {
            const int32_t step = small_step();
            const int32_t days = league.rules_dfa_period_length + step;
            // The DFA period must stay longer than the waiver period, and the waiver item keeps
            // the same rule from its side. With periods of 4 and 3 days a step of -1 is refused
            // here.
            if (days <= league.rules_waiver_period_length) return false;
            league.rules_dfa_period_length = static_cast<int16_t>(days);
            raised = step > 0;
            value = step;
            return true;
        }
        case ITEM_WAIVER_PERIOD: {
            const int32_t step = small_step();
            const int32_t days = league.rules_waiver_period_length + step;
            if (days <= 1 || days >= league.rules_dfa_period_length) return false;
            league.rules_waiver_period_length = static_cast<int16_t>(days);
            raised = step > 0;
            value = step;
            return true;
        }
        case ITEM_FREE_AGENCY_YEARS: {
            const int32_t step = plus_or_minus_one();
            const int32_t years = league.rules_fa_minimum_years + step;
            // Free agency has to come later than arbitration and after 10 years at the latest.
            // With arbitration at 3 and free agency at 4, a step of -1 fails.
            if (years <= league.rules_salary_arbitration_minimum_years || years >= 11) return false;
            league.rules_fa_minimum_years = static_cast<int16_t>(years);
            raised = step > 0;
            value = step;
            return true;
        }
        case ITEM_ARBITRATION_YEARS: {
            const int32_t step = plus_or_minus_one();
            const int32_t years = league.rules_salary_arbitration_minimum_years + step;
            if (years < 1 || years >= league.rules_fa_minimum_years) return false;
            league.rules_salary_arbitration_minimum_years = static_cast<int16_t>(years);
            raised = step > 0;
            value = step;
            return true;
        }
        case ITEM_MORE_OFFENSE:
            // Fixed amounts are added to the same modifiers that adjust_total_modifiers
            // multiplies.
            league.league_totals_mod_k -= 0.05;
            league.league_totals_mod_h += 0.02;
            league.league_totals_mod_hr += 0.05;
            return true;
        case ITEM_MORE_PITCHING:
            league.league_totals_mod_k += 0.1;
            league.league_totals_mod_h -= 0.05;
            league.league_totals_mod_hr -= 0.1;
            return true;
        default:
            return false;
    }
}

bool evolve_league(LEAGUE& league) {
    // Leagues with a parent or a feeding league are left out, and so is a league that has no
    // history yet.
    if (league.evolution_enabled == 0 || league.parent_league_id != 0 || league.feeding_league_id != 0 ||
        league.histories.get_count() == 0) {
        return false;
    }
    bool manage_rosters = false;
    const int32_t year = league.season_year;
    for (int32_t item = 0; item < ITEMS_IN_USE; ++item) {
        const ITEM_RULE& rule = RULES[item];
        if (league.evolution_item_enabled[item] == 0) continue;
        if (rule.phase != ANY_PHASE && rule.phase != league.league_state) continue;
        // An item that fails a test or the draw is not stamped, so it stays eligible at the next
        // call.
        if (year - league.evolution_item_year[item] < rule.years || !preconditions_hold(league, item)) continue;
        if (random_1_to_n(rule.chance) != 1) continue;
        bool raised = true;
        int32_t value = 0;
        if (item == ITEM_RELOCATION) {
            // The relocation tells its own news.
            TEAM* team = pick_candidate(league, 0.46, 50);
            if (team == nullptr || !player_services().relocate_team_to_new_city(league, *team)) continue;
            league.evolution_item_year[item] = year;
            // Ends the pass like an expansion or a new nickname does, so at most one of the three
            // happens in a call and the later items wait.
            return manage_rosters;
        }
        if (!apply_league_evolution_item(league, item, raised, value)) continue;
        league.evolution_item_year[item] = year;
        // Stamping the opposite item too keeps it from undoing this change before its own 15
        // seasons have passed.
        if (item == ITEM_MORE_OFFENSE) league.evolution_item_year[ITEM_MORE_PITCHING] = year;
        if (item == ITEM_MORE_PITCHING) league.evolution_item_year[ITEM_MORE_OFFENSE] = year;
        player_services().send_league_evolution_news(league, item, raised, value);
        // A range test on the item numbers: an item inserted between these two would count as a
        // roster change.
        if (item >= ITEM_ACTIVE_ROSTER && item <= ITEM_OPTIONS) manage_rosters = true;
        if (item == ITEM_EXPANSION || item == ITEM_NICKNAME) return manage_rosters;
    }
    return manage_rosters;
}
