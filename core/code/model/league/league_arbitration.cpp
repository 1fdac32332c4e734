// LEAGUE: the salary arbitration contract, a share of the player's market value by his salary tier, raised
// by his awards and lowered for each year he is short of free agency.
#include <algorithm>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"

namespace {

// The award's weight in the share.
double award_share(uint8_t kind) {
    switch (kind) {
        case AWARD_PITCHER_OF_THE_YEAR:
        case AWARD_HITTER_OF_THE_YEAR:
            return 0.25;
        case AWARD_ROOKIE_OF_THE_YEAR:
        case AWARD_DEFENSE:
        case AWARD_ALL_STAR:
            return 0.15;
        default:
            return 0.0;
    }
}

}  // namespace

void LEAGUE::make_arbitration_contract(int32_t player_id, PLAYER_CONTRACT& contract, bool demand) const {
    contract = PLAYER_CONTRACT::make_contract_demand(player_id, league_id, false);
    contract.years = 1;
    contract.current_year = 0;
    contract.last_year_team_option = 0;
    contract.last_year_player_option = 0;
    contract.contract_league_id = league_id;
    contract.season_year = season_year + 1;
    for (int32_t i = 1; i < CONTRACT_MAX_YEARS; ++i) contract.salary[i] = 0;
    const PLAYER* player = lookups().player(player_id);
    if (player == nullptr) return;

    const int64_t market = contract.salary[0];
    double share = 0.7;
    if (market > rules_player_salary[7]) {
        share = 0.4;
    } else if (market > rules_player_salary[6]) {
        share = 0.5;
    } else if (market > rules_player_salary[5]) {
        share = 0.6;
    } else if (market > rules_player_salary[4]) {
        share = 0.65;
    }
    if (demand) share = std::min(share + player->personality_greed * 0.0015, 0.9);
    // The minor-league free-agency minimum is the rule read here.
    share -= 0.1 * (rules_minor_league_fa_minimum_years - player->mlb_service_years - 1);
    share = std::max(share, 0.3);
    for (int32_t i = 0; i < player->awards.get_count(); ++i) {
        const auto* award = player->awards.get_as<PLAYER_AWARD>(i);
        if (award != nullptr && award->league_id == league_id) share += award_share(award->award_id);
    }
    share = std::min(share, 1.0);

    const int32_t minimum = static_cast<int32_t>(static_cast<uint32_t>(rules_minimum_salary));
    int64_t salary = round_to_int(share * static_cast<double>(market));
    salary = std::min<int64_t>(salary, rules_player_salary[6]);
    salary = std::max<int64_t>(salary, minimum);
    salary = std::max<int64_t>(salary, player->contract.salary[0]);
    if (demand) salary = round_up_money_amount(clamp_to_int32(salary));
    salary = std::max<int64_t>(salary, round_to_int(1.5 * minimum));
    if (demand) salary = std::max<int64_t>(salary, 2 * static_cast<int64_t>(minimum));
    contract.salary[0] = clamp_to_int32(salary);
    contract.is_major = 1;
}
