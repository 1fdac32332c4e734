// Staff departures: a coach released from the team's staff, with the money still owed, and the human
// general manager fired by the owner.
#include <string>

#include "model/league/league.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"

namespace {

// Zeroes the preference fields tied to whoever runs the club, so a successor does not inherit
// them. It is used when the general manager's slot is vacated and when a human manager is fired.
void clear_general_manager_preferences(TEAM& team) {
    team.num_pitchers = 0;
    team.num_hitters = 0;
    team.favor_speed_to_power = 0;
    team.favor_avg_to_obp = 0;
    team.favor_defense_to_offense = 0;
    team.favor_pitching_to_hitting = 0;
    team.favor_veterans_to_prospects = 0;
}

// Each entry of each group goes back to a default-constructed STRATEGY_SETTINGS. Both loops bind
// by reference; with copies the team's own settings would stay unchanged.
void clear_strategy(TEAM& team) {
    for (auto& group : team.strategy)
        for (STRATEGY_SETTINGS& settings : group) settings = STRATEGY_SETTINGS();
}

}  // namespace

// The money owed is worked out from the contract first, and only then are the contract fields
// zeroed; the other way round nothing would be owed. A call with mark_unemployed false charges
// nobody but still ends the contract and empties the slots.
void TEAM::release_coach(COACH& coach, bool mark_unemployed) {
    // Without a club he has no job in one.
    if (mark_unemployed) {
        coach.make_free_agent();
        coach.occupation = 0;
    }
    const LEAGUE* governing = get_governing_league();
    const WORLD* world = lookups().world();
    const bool systems = world != nullptr && (world->coaching_system_enabled != 0 || world->scouting_system_enabled != 0);
    if (inactive == 0 && governing != nullptr && governing->rules_financials != 0 && coach.contract_years > 0 &&
        mark_unemployed && systems) {
        // An affiliate's debt falls on its parent team. With 3 contract years at 100,000, the
        // charge is this season's remaining share plus 2 x 100,000.
        TEAM* parent = get_parent_team();
        TEAM& payer = parent != nullptr ? *parent : *this;
        int64_t owed = rest_of_season_share(coach.contract_salary, governing->rules_schedule_games_per_team, payer.g);
        owed += static_cast<int64_t>(coach.contract_years - 1) * coach.contract_salary;
        if (coach.contract_extension_years > 0)
            owed += static_cast<int64_t>(coach.contract_extension_years - 1) * coach.contract_extension_salary;
        // The sum is taken in 64 bits and capped, so expenses of 2,147,000,000 plus 1,000,000 owed
        // are stored as 2,147,483,647 instead of wrapping negative.
        const int64_t total = payer.finances.staff_expenses + owed;
        payer.finances.staff_expenses = static_cast<int32_t>(total > INT32_MAX ? INT32_MAX : total);
    }
    coach.contract_salary = 0;
    coach.contract_years = 0;
    coach.contract_extension_salary = 0;
    coach.contract_extension_years = 0;
    coach.clear_tasks();
    coach.clear_contract_offers();
    coach.current_task = COACH_TASK();
    if (staff[TEAM_STAFF_GENERAL_MANAGER] == coach.id) {
        staff[TEAM_STAFF_GENERAL_MANAGER] = 0;
        clear_general_manager_preferences(*this);
    }
    if (staff[TEAM_STAFF_MANAGER] == coach.id) {
        staff[TEAM_STAFF_MANAGER] = 0;
        clear_strategy(*this);
    }
    for (int32_t slot = 0; slot < TEAM_STAFF_SLOTS; ++slot) {
        // The owner's slot is left alone even if it holds this id, and the other two were dealt
        // with above.
        if (slot == TEAM_STAFF_OWNER || slot == TEAM_STAFF_MANAGER || slot == TEAM_STAFF_GENERAL_MANAGER) continue;
        if (staff[slot] == coach.id) staff[slot] = 0;
    }
    // A scout who has left scouts for the club no more: the pages stop naming him as the one whose ratings
    // they show.
    player_services().forget_departed_scout(coach.id);
}

// In an online league this returns before anything changes. Otherwise the closing resets run even
// when human_id is 0 or finds no record.
void TEAM::fire_human_manager() {
    const WORLD* world = lookups().world();
    if (world != nullptr && world->online_league_mode != 0) return;
    if (HUMAN_MANAGER* manager = human_id != 0 ? lookups().human_manager(human_id) : nullptr) {
        const std::string name = manager->get_full_name(false).c_str();
        add_transaction(("Fired General Manager " + name + ".").c_str(), true, true);
        player_services().send_human_manager_fired_news(*this, *manager);
        player_services().send_firing_message(*this, *manager);
        manager->retire();
        // A club without a parent loses its general manager, an affiliate its manager.
        if (parent_team_id == 0) {
            new_general_manager_wanted = 1;
            staff[TEAM_STAFF_GENERAL_MANAGER] = 0;
        } else {
            new_manager_wanted = 1;
            staff[TEAM_STAFF_MANAGER] = 0;
        }
        const std::string announcement =
            std::string(get_full_name(*this, true).c_str()) + " has just announced the firing of " + name + ".";
        if (const LEAGUE* league = lookups().league(league_id)) {
            if (TEAM_HISTORY* season = manager->get_team_history(team_id, league->season_year, false))
                season->fired = 1;
        }
        request_simulation_stop(STOP_REASON_MANAGER_FIRED, announcement.c_str());
        clear_scouting_list();
    }
    clear_strategy(*this);
    clear_general_manager_preferences(*this);
    human_team = 0;
    human_id = 0;
}
