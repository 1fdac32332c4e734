// LEAGUE: the salary arbitration contract. Salary arbitration fills it from the player's market value;
// until then the award is a one-year contract at the league's minimum salary.
#include "model/contracts/contract.h"
#include "model/league/league.h"

void LEAGUE::make_arbitration_contract(int32_t player_id, PLAYER_CONTRACT& contract) const {
    contract = PLAYER_CONTRACT();
    contract.is_major = 1;
    contract.player_id = player_id;
    contract.contract_league_id = league_id;
    contract.season_year = season_year;
    contract.years = 1;
    contract.salary[0] = rules_minimum_salary;
}
