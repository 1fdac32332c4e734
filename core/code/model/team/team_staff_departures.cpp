// Staff departures: a coach released from the team's staff, with the money still owed.
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"

void TEAM::release_coach(COACH& coach, bool mark_unemployed) {
    if (mark_unemployed) coach.make_free_agent();
    const LEAGUE* governing = get_governing_league();
    const WORLD* world = lookups().world();
    const bool systems = world != nullptr && (world->coaching_system_enabled != 0 || world->scouting_system_enabled != 0);
    if (inactive == 0 && governing != nullptr && governing->rules_financials != 0 && coach.contract_years > 0 &&
        mark_unemployed && systems) {
        TEAM* parent = get_parent_team();
        TEAM& payer = parent != nullptr ? *parent : *this;
        int64_t owed = rest_of_season_share(coach.contract_salary, governing->rules_schedule_games_per_team, payer.g);
        owed += static_cast<int64_t>(coach.contract_years - 1) * coach.contract_salary;
        if (coach.contract_extension_years > 0)
            owed += static_cast<int64_t>(coach.contract_extension_years - 1) * coach.contract_extension_salary;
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
        num_pitchers = 0;
        num_hitters = 0;
        favor_speed_to_power = 0;
        favor_avg_to_obp = 0;
        favor_defense_to_offense = 0;
        favor_pitching_to_hitting = 0;
        favor_veterans_to_prospects = 0;
    }
    if (staff[TEAM_STAFF_MANAGER] == coach.id) {
        staff[TEAM_STAFF_MANAGER] = 0;
        for (auto& group : strategy)
            for (STRATEGY_SETTINGS& settings : group) settings = STRATEGY_SETTINGS();
    }
    for (int32_t slot = 0; slot < TEAM_STAFF_SLOTS; ++slot) {
        if (slot == TEAM_STAFF_OWNER || slot == TEAM_STAFF_MANAGER || slot == TEAM_STAFF_GENERAL_MANAGER) continue;
        if (staff[slot] == coach.id) staff[slot] = 0;
    }
}
