// LEAGUE: the first contracts of a league with financial rules (players by their service class, the
// coaches at their demands), the league's average salary, and the release of every organisation player
// into the draft pool.
#include <algorithm>

#include "model/contracts/contract.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/value_ranking.h"
#include "model/player/contract_demands.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/coach_job_market.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Every field 0, the major-league mark as asked.
PLAYER_CONTRACT empty_contract(bool major) {
    PLAYER_CONTRACT contract;
    contract.is_major = major ? 1 : 0;
    return contract;
}

// Cuts a contract down to its first season. salary[0] is kept, and the later salaries are cleared
// so that no amount stands beyond the one year.
void make_one_year(PLAYER_CONTRACT& contract) {
    contract.years = 1;
    contract.last_year_team_option = 0;
    contract.last_year_player_option = 0;
    for (int32_t i = 1; i < CONTRACT_MAX_YEARS; ++i) contract.salary[i] = 0;
}

// Restores the league's state when the contracts are made.
class KEEP_LEAGUE_STATE {
public:
    // The state is copied on construction and written back by the destructor, so it returns on
    // every way out of the scope. Copying is forbidden because a second guard would write the
    // state back a second time.
    explicit KEEP_LEAGUE_STATE(LEAGUE& league) : league_(league), state_(league.league_state) {}
    ~KEEP_LEAGUE_STATE() { league_.league_state = state_; }
    KEEP_LEAGUE_STATE(const KEEP_LEAGUE_STATE&) = delete;
    KEEP_LEAGUE_STATE& operator=(const KEEP_LEAGUE_STATE&) = delete;

private:
    LEAGUE& league_;
    uint8_t state_;
};

}  // namespace

// Rounds to a whole amount, then cuts down to a multiple of the league's step: 1,234,567 with a
// step of 5,000 is 246 steps, so 1,230,000. A step of 0 or less counts as 1, which avoids a
// division by zero.
int32_t LEAGUE::floor_to_money_step(double amount) const {
    const int64_t value = round_to_int(amount);
    const int64_t step = money_round_step > 0 ? money_round_step : 1;
    return clamp_to_int32(value / step * step);
}

// Tests run from the plain to the costly: a roster place is enough, then a designated player with
// service, and the value ranking is asked last. A player off both rosters with no full year of
// service gets no contract.
bool LEAGUE::is_initial_contract_player(const TEAM& team, const PLAYER& player) const {
    if (team.is_on_active_roster(player.id) || team.is_on_secondary_roster(player.id)) return true;
    if (player.designated_for_assignment != 0 && player.mlb_service_years > 0) return true;
    if (player.mlb_service_years < 1) return false;
    return rank_value_in_league_position(league_id, player.values.overall_value, player.get_position_or_role())
               .value_class >= 1;
}

// Starts from the player's demand and then takes one of four ways: the demand itself, a pay near
// the minimum, an arbitration figure or a team offer. The order matters, as the first test that
// holds decides. A result with salary[0] at 0 means no contract.
PLAYER_CONTRACT LEAGUE::make_initial_contract(const TEAM& team, PLAYER& player, bool signing_demand) {
    PLAYER_CONTRACT contract = PLAYER_CONTRACT::make_contract_demand(player.id, league_id, true);
    contract.contract_team_id = team.team_id;
    contract.season_year = season_year;
    if (signing_demand) {
        // The drafted player keeps the salary he asked for.
        const int32_t demand = contract.salary[0];
        for (int32_t y = 0; y < contract.years && y < CONTRACT_MAX_YEARS; ++y) contract.salary[y] = demand;
        // One draw in three shortens the contract whatever the player is; little service or a
        // demand below rules_player_salary[2] does so for certain.
        if (random_1_to_n(3) == 1 || player.mlb_service_years < 3 || demand < rules_player_salary[2])
            make_one_year(contract);
    } else if (is_pre_arbitration_player(player.id)) {
        const double minimum = static_cast<uint32_t>(rules_minimum_salary);
        // The factor starts at 1.1 and grows by 0.05 with each year of service: a minimum of
        // 500,000 and two years give 1.2, so 600,000 before the cut to the money step.
        contract.salary[0] = floor_to_money_step(minimum * (1.1 + 0.05 * player.mlb_service_years));
        make_one_year(contract);
    } else if (is_arbitration_eligible(player.id)) {
        make_arbitration_contract(player.id, contract, false);
        contract.salary[0] = floor_to_money_step(contract.salary[0] * 1.1);
        contract.season_year = season_year;
    } else {
        CONTRACT_OFFER offer;
        player.build_team_contract_offer(offer, team.team_id);
        // The offer replaces the demand, with the team and season set above, which is why both are
        // written again further down.
        contract = offer;
        // The contract's first season is this one, which its first salary pays (a season before would have it
        // run out a season before the player plays under it).
        contract.season_year = season_year;
        // Tested before the average below, which divides by the years.
        if (contract.years == 0) {
            // An offer of no years makes no contract.
            contract.salary[0] = 0;
        } else if (random_1_to_n(3) == 1 || contract.salary[0] < rules_player_salary[2]) {
            int64_t total = 0;
            for (int32_t y = 0; y < contract.years && y < CONTRACT_MAX_YEARS; ++y) total += contract.salary[y];
            // Taken before make_one_year clears the later salaries: 2, 3 and 4 million average 3
            // million, and the single year then pays 3.75 million.
            const double average = static_cast<double>(total) / contract.years;
            make_one_year(contract);
            contract.salary[0] = floor_to_money_step(average * 1.25);
        } else {
            // One draw sets the raise for the whole contract, so the proportions between its years
            // stay the same apart from the cut to the money step.
            const double raise = random_in_range(0, 100) > 49 ? 1.35 : 1.25;
            for (int32_t y = 0; y < CONTRACT_MAX_YEARS; ++y)
                contract.salary[y] = floor_to_money_step(contract.salary[y] * raise);
        }
    }
    contract.contract_team_id = team.team_id;
    // Years and the major mark go together with the salary, so later code that tests either one
    // sees no contract.
    if (contract.salary[0] == 0) {
        contract.years = 0;
        contract.is_major = 0;
    }
    return contract;
}

// Runs for one team or, with a null only_team, for the whole league; minor leagues and leagues
// without financial rules are left as they are. The league counts as being in its offseason while
// contracts are made, and the guard must be built before that state is set, or it would restore
// the wrong one.
void LEAGUE::create_initial_contracts(TEAM* only_team, bool signing_demand) {
    if (parent_league_id != 0 || rules_financials == 0) return;
    const KEEP_LEAGUE_STATE keep_state(*this);
    const OWN_LEAGUE_DEMANDS own_league;
    league_state = LEAGUE_STATE_OFFSEASON;
    PTRARRAY teams{0, 0};
    if (only_team != nullptr) {
        teams.add(only_team);
    } else {
        get_teams(teams);
    }
    PTRARRAY organisation{0, 0};
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        team.list_organization();
        team.copy_player_list(organisation);
        for (int32_t i = 0; i < organisation.get_count(); ++i) {
            PLAYER* player = organisation.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            player->club().contract_extension = empty_contract(true);
            // With signing_demand the test is skipped, so every listed player of the organisation
            // goes through make_initial_contract.
            if (!signing_demand && !is_initial_contract_player(team, *player)) {
                player->contract = empty_contract(false);
                continue;
            }
            player->contract = make_initial_contract(team, *player, signing_demand);
        }
    }
}

void LEAGUE::set_staff_contracts(COACH_SERVICES& services) {
    if (parent_league_id != 0 || rules_financials == 0) return;
    const PTRARRAY* coaches = lookups().coaches();
    if (coaches == nullptr) return;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        const TEAM& team = *teams.get_as<TEAM>(t);
        for (int32_t i = 0; i < coaches->get_count(); ++i) {
            COACH* coach = coaches->get_as<COACH>(i);
            if (coach == nullptr || coach->organization_id != team.team_id) continue;
            // Coaches are picked by organisation, but the demand is computed for the team the
            // coach works at, which may be another one.
            const COACH_CONTRACT_DEMAND demand = coach->compute_contract_demand(coach->team_id, false, services);
            coach->contract_salary = demand.salary;
            coach->contract_years = demand.years;
            coach->contract_extension_salary = 0;
            coach->contract_extension_years = 0;
        }
    }
}

// Averages the current year's salary over players with a major contract that has years: 1, 2 and 6
// million give 3 million. The sum is 64 bits wide because a league's payroll can pass the 32-bit
// range. Without such a player the result is 0.
int32_t LEAGUE::get_average_salary() const {
    PTRARRAY teams{0, 0};
    get_teams(teams);
    int64_t total = 0;
    int64_t count = 0;
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        team.list_organization();
        for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
            const PLAYER* player = team.player_list.get_as<PLAYER>(i);
            if (player == nullptr || player->contract.is_major == 0 || player->contract.years == 0) continue;
            const int32_t year = player->contract.current_year;
            // A current year past the salary table adds 0 but the player is still counted.
            total += year < CONTRACT_MAX_YEARS ? player->contract.salary[year] : 0;
            ++count;
        }
    }
    return count > 0 ? clamp_to_int32(round_to_int(static_cast<double>(total) / static_cast<double>(count))) : 0;
}

void LEAGUE::release_players_to_draft_pool(bool draft) {
    PTRARRAY teams{0, 0};
    get_teams(teams);
    PTRARRAY organisation{0, 0};
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        team.list_organization();
        // The loop walks a copy, so changes a release makes to the team's own list cannot shift
        // the entries still to come.
        team.copy_player_list(organisation);
        for (int32_t i = 0; i < organisation.get_count(); ++i) {
            PLAYER* player = organisation.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            // A player listed here but registered with another organisation is first taken off
            // that one's lists, so he does not stay there after his release.
            if (player->organization_id != 0 && player->organization_id != team.team_id) {
                if (TEAM* other = lookups().team(player->organization_id))
                    other->remove_player_id_from_all_lists(player->id);
            }
            team.make_player_free_agent(*player, true, false);
            if (draft) {
                player->draft_league_id = league_id;
                player->draft_eligible = 1;
            }
        }
        team.player_list.clear();
    }
}
