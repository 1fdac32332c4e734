/*
 * Both averages hand add_salary to visit_organization as a callback that gathers qualifying
 * contracts into one SALARY_SUM, and mean divides once at the end.
 */
#include "model/team/team_average_salary.h"

#include <cmath>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "zirk/ptrarray.h"

namespace {

struct SALARY_SUM {
    int64_t total = 0;
    int64_t players = 0;
};

void add_salary(PLAYER& player, void* context) {
    const PLAYER_CONTRACT& contract = player.contract;
    if (contract.is_major == 0 || contract.years == 0) return;
    auto* sum = static_cast<SALARY_SUM*>(context);
    // A current_year beyond the salary array adds 0, but the player still counts in the divisor.
    sum->total += contract.current_year < CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
    ++sum->players;
}

int32_t mean(const SALARY_SUM& sum) {
    if (sum.players == 0) return 0;
    return static_cast<int32_t>(std::llround(static_cast<double>(sum.total) / static_cast<double>(sum.players)));
}

}  // namespace

int32_t get_average_player_salary(const TEAM& team) {
    SALARY_SUM sum;
    team.visit_organization(add_salary, &sum);
    return mean(sum);
}

int32_t get_average_player_salary(const LEAGUE& league) {
    SALARY_SUM sum;
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (const TEAM* team = teams.get_as<TEAM>(i)) team->visit_organization(add_salary, &sum);
    // Players are pooled across the teams, so an organisation with more qualifying contracts
    // weighs more.
    return mean(sum);
}
