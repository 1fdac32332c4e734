// The fixed team budgets of an inaugural draft: demands, budgets and the owner's approval.
#include "model/league/draft_budgets.h"

#include <algorithm>
#include <vector>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"

namespace {

// Null entries of the league's list are dropped here, so the callers below dereference every
// pointer without a test.
std::vector<TEAM*> league_teams(const LEAGUE& league) {
    PTRARRAY list{0, 0};
    league.get_teams(list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) teams.push_back(team);
    return teams;
}

// The context must point to an int64_t, as organisation_bonus_demands passes it; count_player
// below expects an int32_t. The void pointer hides a mismatch from the compiler.
void add_demand(PLAYER& player, void* context) { *static_cast<int64_t*>(context) += player.bonus_demand; }

void count_player(PLAYER&, void* context) { ++*static_cast<int32_t*>(context); }

}  // namespace

bool uses_fixed_draft_budgets(const LEAGUE& league) { return league.inaugural_draft_keep_contracts != 0; }

int64_t organisation_bonus_demands(TEAM& team) {
    int64_t sum = 0;
    team.visit_organization(add_demand, &sum);
    return sum;
}

void apply_team_draft_budget(LEAGUE& league) {
    for (TEAM* team : league_teams(league)) team->draft_budget = league.draft_value_baseline;
}

void clear_inaugural_draft_demands(LEAGUE& league) {
    DRAFT& draft = league.draft;
    for (int32_t i = 0; i < draft.pool.get_count(); ++i)
        if (PLAYER* player = draft.pool.get_as<PLAYER>(i)) player->bonus_demand = 0;
}

void adjust_draft_budgets_by_city_population(LEAGUE& league) {
    const std::vector<TEAM*> teams = league_teams(league);
    std::vector<const CITY*> cities;
    int64_t total = 0;
    for (const TEAM* team : teams) {
        const CITY* city = lookups().city(team->city_id, team->nation_id);
        // A null city is stored too, which keeps cities parallel to teams: index i means the same
        // team in both lists below.
        cities.push_back(city);
        if (city != nullptr) total += city->population;
    }
    // The share below divides by this sum, so a league without any population keeps its budgets.
    if (total == 0) return;
    const double b = league.draft_value_baseline;
    const auto n = static_cast<double>(teams.size());
    const double s = static_cast<double>(total);
    const int64_t low = league.draft_value_baseline / 2;
    const int64_t high = round_to_int(b * 1.5);
    for (size_t i = 0; i < teams.size(); ++i) {
        if (cities[i] == nullptr) continue;
        const double p = cities[i]->population;
        // Half the share is equal for all and half follows the population. With a baseline of 100
        // and two teams of population 1 and 3, s / n is 2 and the results are 2 x 3 / 8 x 100 = 75
        // and 2 x 5 / 8 x 100 = 125. The inner max keeps the upper bound from falling below the
        // lower one, which std::clamp requires.
        const int64_t v = std::clamp<int64_t>(round_to_int(n * ((s / n + p) / (2.0 * s) * b)), low, std::max(low, high));
        teams[i]->draft_budget = round_up_money_amount(clamp_to_int32(v - 1));
    }
}

bool fixed_budget_allows(const LEAGUE& league, TEAM& team, int32_t demand, bool strict) {
    if (!uses_fixed_draft_budgets(league)) return true;
    const int64_t budget = team.draft_budget;
    if (strict && budget < league.draft_value_baseline && budget / 4 < demand) return false;
    // The demand is added on top of the organisation's sum, so the player asked about must not
    // belong to the organisation yet.
    const int64_t spent = demand + organisation_bonus_demands(team);
    if (budget < spent) return false;
    if (!strict) return true;
    int32_t count = 0;
    team.visit_organization(count_player, &count);
    // Each share is a cap on the spending and all of them must hold, so the smallest one decides.
    // A costly demand with 12 players in the organisation collects 0.9 and 0.95 and may bring the
    // spending to 90% of the budget. A cheap demand with 5 players collects nothing, and all_of
    // over an empty list approves it.
    std::vector<double> shares;
    if (count == 1) shares.push_back(0.5);
    if (count == 2) shares.push_back(0.6);
    if (count == 3) shares.push_back(0.7);
    if (count == 4) shares.push_back(0.75);
    if (demand > league.rules_player_salary[4]) {
        if (count < 7) shares.push_back(0.8);
        if (count < 10) shares.push_back(0.85);
        if (count < 15) shares.push_back(0.9);
        if (count < 20) shares.push_back(0.95);
    }
    return std::all_of(shares.begin(), shares.end(), [&](double share) {
        return spent <= round_to_int(static_cast<double>(budget) * share);
    });
}
