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
#include "zirk/game_random.h"

namespace {

// One draw of the game's generator in four leaves a job open.
bool job_left_open() { return 4 * zirk_rand() < 32767; }

}  // namespace

// Null comes back, with nothing added, when the generator makes no coach. Otherwise the unique_ptr
// lets go of him and the database is handed the raw pointer, so a caller must not delete the coach
// it receives.
COACH* make_unhired_coach(DATABASE& database, TEAM& team, int32_t job, bool minor_league) {
    LEAGUE* league = database.get_league(team.league_id);
    std::unique_ptr<COACH> made = create_random_coach(database, job, league, false, minor_league, nullptr);
    if (!made) return nullptr;
    COACH* coach = made.release();
    database.add_coach(coach);
    return coach;
}

void hire_coach_at_demand(DATABASE& database, TEAM& team, COACH& coach, int32_t staff_slot) {
    COACH_SERVICES services(database);
    // The demand is worked out first and granted as it stands: salary and years go straight into
    // the hiring, with no haggling and no look at the team's money here.
    const COACH_CONTRACT_DEMAND demand = coach.compute_contract_demand(team.team_id, false, services);
    services.hire_coach(team, coach, staff_slot, demand.salary, demand.years);
}

COACH* hire_new_coach(DATABASE& database, TEAM& team, int32_t job, int32_t staff_slot, bool veteran) {
    COACH* coach = make_unhired_coach(database, team, job, veteran);
    if (coach != nullptr) hire_coach_at_demand(database, team, *coach, staff_slot);
    return coach;
}

PLAYER* add_generated_player(DATABASE& database, TEAM& team, int32_t position_request) {
    LEAGUE* league = database.get_league(team.league_id);
    std::unique_ptr<PLAYER> made =
        create_random_player(position_request, database, 2, league, nullptr, false, false, false);
    if (!made) return nullptr;
    PLAYER* player = made.release();
    // The player enters the database before the team places him; by then the unique_ptr has
    // already released him.
    database.add_player(player);
    team.place_player_on_team(*player);
    return player;
}

void create_initial_staff(DATABASE& database, TEAM& team, bool allow_chance_jobs) {
    const bool affiliate = team.parent_team_id != 0;
    const auto hire = [&](int32_t job, int32_t staff_slot) {
        if (COACH* coach = make_unhired_coach(database, team, job, affiliate)) hire_coach_at_demand(database, team, *coach, staff_slot);
    };
    // The jobs left to chance: the coach is made in any case and stays unemployed when not hired.
    const auto hire_by_chance = [&](int32_t job, int32_t staff_slot) {
        COACH* coach = make_unhired_coach(database, team, job, affiliate);
        // The draw is taken before the flag or a null coach is looked at, so a call with
        // allow_chance_jobs off uses it up too. Moving it into the condition would shift the
        // random numbers that follow.
        const bool open = job_left_open();
        if (coach != nullptr && !open && allow_chance_jobs) hire_coach_at_demand(database, team, *coach, staff_slot);
    };
    if (affiliate)
        hire_by_chance(COACH_JOB_MANAGER, STAFF_SLOT_MANAGER);
    else
        hire(COACH_JOB_MANAGER, STAFF_SLOT_MANAGER);
    if (!affiliate) {
        // The bench coach is generated under the manager's job code; only the staff slot tells the
        // two apart here.
        hire(COACH_JOB_MANAGER, STAFF_SLOT_BENCH_COACH);
        hire_by_chance(COACH_JOB_GENERAL_MANAGER, STAFF_SLOT_GENERAL_MANAGER);
        hire(COACH_JOB_TRAINER, STAFF_SLOT_TEAM_TRAINER);
        hire(COACH_JOB_SCOUT, STAFF_SLOT_SCOUTING_DIRECTOR);
    }
    // Both kinds of team get these two, so seven coaches are asked for on a top team and three on
    // an affiliate, whether or not the chance job is filled.
    hire(COACH_JOB_HITTING_COACH, STAFF_SLOT_HITTING_COACH);
    hire(COACH_JOB_PITCHING_COACH, STAFF_SLOT_PITCHING_COACH);
}
