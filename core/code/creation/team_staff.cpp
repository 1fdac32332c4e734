// The staff and players a new fictional team is given.
#include "creation/team_staff.h"

#include <memory>

#include "database/database.h"
#include "development/coach_generator.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/coach_job_market.h"
#include "model/staff/coach_services.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"

COACH* hire_new_coach(DATABASE& database, TEAM& team, int32_t job, int32_t staff_slot, bool veteran) {
    LEAGUE* league = database.get_league(team.league_id);
    std::unique_ptr<COACH> made = create_random_coach(database, job, league, false, veteran, nullptr);
    if (!made) return nullptr;
    COACH* coach = made.release();
    database.add_coach(coach);
    COACH_SERVICES services(database);
    const COACH_CONTRACT_DEMAND demand = coach->compute_contract_demand(team.team_id, false, services);
    services.hire_coach(team, *coach, staff_slot, demand.salary, demand.years);
    return coach;
}

PLAYER* add_generated_player(DATABASE& database, TEAM& team, int32_t position_request) {
    LEAGUE* league = database.get_league(team.league_id);
    std::unique_ptr<PLAYER> made =
        create_random_player(position_request, database, 2, league, nullptr, false, false, false);
    if (!made) return nullptr;
    PLAYER* player = made.release();
    database.add_player(player);
    team.place_player_on_team(*player);
    return player;
}

void create_initial_staff(DATABASE& database, TEAM& team) {
    const bool veteran = team.parent_team_id != 0;
    hire_new_coach(database, team, COACH_JOB_MANAGER, STAFF_SLOT_MANAGER, veteran);
    if (!veteran) hire_new_coach(database, team, COACH_JOB_MANAGER, STAFF_SLOT_BENCH_COACH, false);
    hire_new_coach(database, team, COACH_JOB_PITCHING_COACH, STAFF_SLOT_PITCHING_COACH, veteran);
    hire_new_coach(database, team, COACH_JOB_HITTING_COACH, STAFF_SLOT_HITTING_COACH, veteran);
    if (!veteran) {
        hire_new_coach(database, team, COACH_JOB_TRAINER, STAFF_SLOT_TEAM_TRAINER, false);
        hire_new_coach(database, team, COACH_JOB_SCOUT, STAFF_SLOT_SCOUTING_DIRECTOR, false);
    }
}
