// LEAGUE: the salary arbitration contract, a share of the player's market value by his salary tier, raised
// by his awards and lowered for each year he is short of free agency.
#include <algorithm>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/value_ranking.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// The award's weight in the share.
double award_share(uint8_t kind) {
    // Awards of other kinds weigh nothing, so the caller can pass each award of the player without
    // sorting them first.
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

// Position codes of the free-agent rating.
constexpr int32_t CODE_STARTER = 11;
// The pitcher codes share their numbering with player->role, which rate_free_agent_class compares
// with CODE_CLOSER, and they also serve as the second index of position_rating_levels.
constexpr int32_t CODE_RELIEVER = 12;
constexpr int32_t CODE_CLOSER = 13;
constexpr int32_t CODE_FIRST_BASE = 3;
constexpr int32_t CODE_DESIGNATED_HITTER = 10;

// The position 2..9 with the most innings in the field in the year (a tie
// keeps the lower position); 0 when none.
int32_t most_played_position(PLAYER& player, int32_t year, int32_t league_id) {
    int32_t best = 0;
    int32_t best_innings = 0;
    for (int32_t position = 2; position <= 9; ++position) {
        // Each call refills the one line that fielding_stats() returns, so the figure is read
        // before the next position is summed. After the loop the player's line holds position 9,
        // not the winner.
        player.sum_fielding_stats(year, league_id, 0, position, -1);
        const int32_t innings = player.fielding_stats().ip;
        if (innings > best_innings) {
            best = position;
            best_innings = innings;
        }
    }
    return best;
}

}  // namespace

// Builds a one-year contract for next season. With demand false it gives the fair figure, with
// demand true the player's own request, which adds his greed, a rounding up and a higher floor.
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
    // An unknown player leaves with the full contract demand in salary[0] and without is_major
    // being set here.
    if (player == nullptr) return;

    // The first salary of the ordinary contract demand stands for the market value, so it has to
    // be read before salary[0] is replaced at the end.
    const int64_t market = contract.salary[0];
    double share = 0.7;
    // Tiers are tested from the highest down and the first match wins. The limits are exclusive: a
    // market value equal to rules_player_salary[7] falls through to the 0.5 tier if it is above
    // rules_player_salary[6].
    if (market > rules_player_salary[7]) {
        share = 0.4;
    } else if (market > rules_player_salary[6]) {
        share = 0.5;
    } else if (market > rules_player_salary[5]) {
        share = 0.6;
    } else if (market > rules_player_salary[4]) {
        share = 0.65;
    }
    // Greed of 100 adds 0.15, so a share of 0.6 becomes 0.75. The cap of 0.9 applies before the
    // service years and awards are counted.
    if (demand) share = std::min(share + player->personality_greed * 0.0015, 0.9);
    // The minor-league free-agency minimum is the rule read here.
    share -= 0.1 * (rules_minor_league_fa_minimum_years - player->mlb_service_years - 1);
    // With a minimum of 6 years and 3 years served, the line above takes off 0.1 * 2 = 0.2; with 5
    // served it takes off nothing. The floor comes before the awards, so they always add to at
    // least 0.3: 0.4 - 0.2 is lifted to 0.3, and an all-star award makes it 0.45.
    share = std::max(share, 0.3);
    for (int32_t i = 0; i < player->lists().awards.get_count(); ++i) {
        const auto* award = player->lists().awards.get_as<PLAYER_AWARD>(i);
        // Awards from other leagues are ignored. Repeats add up: two all-star awards give 0.3.
        if (award != nullptr && award->league_id == league_id) share += award_share(award->award_id);
    }
    share = std::min(share, 1.0);

    const int32_t minimum = static_cast<int32_t>(static_cast<uint32_t>(rules_minimum_salary));
    int64_t salary = round_to_int(share * static_cast<double>(market));
    // The order of the limits matters. The ceiling comes first, so the floors after it win: a
    // player already paid more than rules_player_salary[6] keeps his present salary instead of
    // being cut to the ceiling.
    salary = std::min<int64_t>(salary, rules_player_salary[6]);
    salary = std::max<int64_t>(salary, minimum);
    salary = std::max<int64_t>(salary, player->contract.salary[0]);
    if (demand) salary = round_up_money_amount(clamp_to_int32(salary));
    // With a minimum salary of 500,000 the fair figure is at least 750,000 and the demand at least
    // 1,000,000. Sums stay in 64 bits until the final clamp.
    salary = std::max<int64_t>(salary, round_to_int(1.5 * minimum));
    if (demand) salary = std::max<int64_t>(salary, 2 * static_cast<int64_t>(minimum));
    contract.salary[0] = clamp_to_int32(salary);
    contract.is_major = 1;
}

// Returns 3, 2 or 0, never 1. It works out the position code the player is judged at, adds a bonus
// for recent performance to his value and ranks the sum among that position in the league. It also
// refills the player's stat lines and overwrites sort_key_a.
int32_t LEAGUE::rate_free_agent_class(int32_t player_id) {
    PLAYER* player = lookups().player(player_id);
    if (player == nullptr || !played_in_season(*player)) return 0;
    int32_t code = 0;
    if (player->position == 1) {
        player->sum_pitching_stats(season_year, league_id, 0, -1, 0);
        // Without any line.g this season the previous one is summed into the same line; the
        // reference below is taken only afterwards.
        if (player->pitching_stats().g == 0) player->sum_pitching_stats(season_year - 1, league_id, 0, -1, 0);
        const PITCHING_STATS& line = player->pitching_stats();
        if (line.g > 0) {
            // Exactly half is not enough: line.gs 15 of line.g 30 fails, 16 passes.
            if (line.gs * 2 > line.g) {
                code = CODE_STARTER;
            } else if (static_cast<double>(line.s) / line.g > 0.3) {
                // The cast keeps the division from truncating to 0. The limit is exclusive, so 9
                // of 30 is still a reliever and 10 of 30 a closer.
                code = CODE_CLOSER;
            } else {
                code = CODE_RELIEVER;
            }
        } else if (player->get_starter_grade(league_id, false) >= 3) {
            // With nothing to judge by in either season, the starter grade decides first and the
            // assigned role second.
            code = CODE_STARTER;
        } else {
            code = player->role == CODE_CLOSER ? CODE_CLOSER : CODE_RELIEVER;
        }
    } else {
        code = most_played_position(*player, season_year, league_id);
        if (code == 0) code = most_played_position(*player, season_year - 1, league_id);
        // A designated hitter who has not fielded in two seasons is rated as a first baseman, the
        // same grouping the league's average ratings pass uses to fill the levels read below.
        if (code == 0) code = player->position == CODE_DESIGNATED_HITTER ? CODE_FIRST_BASE : player->position;
    }
    PLAYER_VALUES values;
    player->compute_values(nullptr, &values, false, false);
    const int32_t b = values.overall_value;
    // Older seasons count half and a quarter. Performances of 6, 4 and 4 give (6 + 2 + 1) / 50 =
    // 0.18; with a league level of 50 that adds 9 to the overall value. The bonus stops at 0.3 but
    // has no lower limit, so poor seasons reduce the value.
    const double p = std::min((player->compute_season_performance(season_year, league_level) +
                               0.5 * player->compute_season_performance(season_year - 1, league_level) +
                               0.25 * player->compute_season_performance(season_year - 2, league_level)) /
                                  50.0,
                              0.3);
    const int32_t base = code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS ? position_rating_levels[0][code] : 0;
    const int32_t l = round_to_int(p * base);
    player->sort_key_a = b + l;
    const int32_t value_class = rank_value_in_league_position(league_id, b + l, code).value_class;
    if (value_class >= 5) return 3;
    if (value_class == 4) return 2;
    return 0;
}

// A team_id of 0 handles the whole league; any other value refreshes just that club's offers,
// without rating free agents again or extending contracts for computer clubs.
void LEAGUE::prepare_arbitration_offers(int32_t team_id) {
    if (rules_financials == 0 || parent_league_id != 0) return;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    PTRARRAY organisation{0, 0};
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        if (team_id != 0 && team.team_id != team_id) continue;
        team.list_organization();
        team.copy_player_list(organisation);
        // The rating has to precede the offers, because free_agent_type decides below who is
        // marked with arbitration_offered. A run for one club relies on the types stored earlier.
        if (rules_fa_compensation != 0 && team_id == 0) {
            for (int32_t i = 0; i < organisation.get_count(); ++i) {
                PLAYER* player = organisation.get_as<PLAYER>(i);
                if (player == nullptr) continue;
                player->free_agent_type = has_free_agency_service(player->id) ? rate_free_agent_class(player->id) : 0;
            }
        }
        if (team.human_team != 0) {
            for (int32_t i = 0; i < organisation.get_count(); ++i) {
                PLAYER* player = organisation.get_as<PLAYER>(i);
                if (player == nullptr || player->free_agent != 0 || player->retired != 0) continue;
                const PLAYER_CONTRACT& contract = player->contract;
                // Only contracts in their last year qualify: current_year counts from 0, so a
                // three-year deal passes at 2. A player with an extension already agreed is passed
                // over.
                if (contract.is_major == 0 || contract.years != contract.current_year + 1 ||
                    player->club().contract_extension.years > 0)
                    continue;
                if (!played_in_season(*player) && !team.is_on_disabled_list(player->id, true)) continue;
                if (is_arbitration_eligible(player->id)) {
                    PLAYER_CONTRACT fair;
                    make_arbitration_contract(player->id, fair, false);
                    // The club's offer starts at the fair figure. It must not stay 0 for a player
                    // the club wants, since the hearing releases a human club's player who has no
                    // offer.
                    player->club().arbitration_offer = fair.salary[0];
                } else if (player->free_agent_type != 0 && has_free_agency_service(player->id)) {
                    player->club().arbitration_offered = 1;
                }
            }
        } else if (team_id == 0) {
            team.offer_contract_extensions(true, true);
        }
    }
}

// Runs after prepare_arbitration_offers, whose stored offers it consumes, and picks players by the
// same contract tests.
void LEAGUE::hold_arbitration_hearings() {
    if (rules_financials == 0 || parent_league_id != 0) return;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    PTRARRAY organisation{0, 0};
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        team.list_organization();
        // The loop walks a copied list, so a player who leaves the club at his hearing does not
        // shift the index.
        team.copy_player_list(organisation);
        for (int32_t i = 0; i < organisation.get_count(); ++i) {
            PLAYER* player = organisation.get_as<PLAYER>(i);
            if (player == nullptr || player->free_agent != 0 || player->retired != 0) continue;
            const PLAYER_CONTRACT& contract = player->contract;
            if (contract.is_major == 0 || contract.years != contract.current_year + 1 ||
                player->club().contract_extension.years > 0 || !is_arbitration_eligible(player->id))
                continue;
            hold_arbitration_hearing(team, *player);
        }
    }
}

bool LEAGUE::arbitrator_rules_for_player(int32_t offer, int32_t demand, int32_t fair, double performance) {
    // A fair award of nothing (a league without a minimum salary) gives no
    // ratio to weigh: the club's figure stands.
    if (fair <= 0) return false;
    // Both sides are measured against the fair salary, tilted toward the player: the offer loses a
    // tenth, and each performance point takes 0.03 off the demand.
    const double f = static_cast<double>(offer) / fair - 0.1;
    const double e = static_cast<double>(demand) / fair - 0.03 * performance;
    // With fair 1,000,000, demand 1,200,000 and performance 0, the demand is 0.2 too high. An
    // offer of 850,000 is 0.25 too low after the tilt, so the player wins; 950,000 is only 0.15
    // too low, so the club wins. A tie goes to the club.
    return e < 1.0 || 1.0 - f > e - 1.0;
}

void LEAGUE::hold_arbitration_hearing(TEAM& team, PLAYER& player) {
    // A player who neither played nor was on the disabled list gets no hearing: his major league
    // contract is emptied and both figures are reset.
    if (!played_in_season(player) && !team.is_on_disabled_list(player.id, true)) {
        player.contract.is_major = 0;
        player.contract.years = 0;
        player.contract.current_year = 0;
        player.club().arbitration_offer = 0;
        player.club().arbitration_demand = 0;
        return;
    }
    PLAYER_CONTRACT fair;
    make_arbitration_contract(player.id, fair, false);
    fair.contract_team_id = team.team_id;
    // A demand that is already set stands; 0 means none has been made yet.
    if (player.club().arbitration_demand == 0) {
        PLAYER_CONTRACT request;
        make_arbitration_contract(player.id, request, true);
        player.club().arbitration_demand = request.salary[0];
    }
    const double performance = player.compute_season_performance(season_year, 0);
    // The fair contract is the base for each outcome below, and only its salary is exchanged.
    PLAYER_CONTRACT chosen = fair;
    bool player_won = true;
    if (team.human_team != 0) {
        // No offer from a human club means it lets the player go, and clearing free_agent_type
        // removes his class from the rating.
        if (player.club().arbitration_offer == 0) {
            team.let_player_become_free_agent(player);
            player.free_agent_type = 0;
            return;
        }
        chosen.salary[0] = player.club().arbitration_offer;
        // An offer that meets the demand needs no ruling: the player gets the offer and counts as
        // the winner.
        if (player.club().arbitration_offer < player.club().arbitration_demand) {
            if (arbitrator_rules_for_player(player.club().arbitration_offer, player.club().arbitration_demand,
                                            fair.salary[0], performance)) {
                chosen.salary[0] = player.club().arbitration_demand;
            } else {
                player_won = false;
            }
        }
    } else if (performance > 15.0) {
        // Computer clubs name no figure. Above 15 the player gets his demand, above 5 a coin
        // decides, and otherwise he gets the fair salary. The coin is drawn only in the middle
        // range.
        chosen.salary[0] = player.club().arbitration_demand;
    } else if (performance > 5.0 && random_coin_flip()) {
        chosen.salary[0] = player.club().arbitration_demand;
    }
    chosen.is_major = 1;
    const int32_t minimum = static_cast<int32_t>(static_cast<uint32_t>(rules_minimum_salary));
    // A human club's offer can lie below the arbitration floor: with a minimum of 500,000, an
    // offer of 600,000 is paid as 750,000.
    chosen.salary[0] = std::max<int32_t>(chosen.salary[0], clamp_to_int32(round_to_int(1.5 * minimum)));
    player.contract = chosen;
    write_contract_award_texts(team, player, "arbitration");
    if (team.human_team != 0) player_services().send_arbitration_letter(player, team, player_won, false, false);
    // Both figures return to 0 so that the next hearing computes a new demand instead of reusing
    // this one.
    player.club().arbitration_offer = 0;
    player.club().arbitration_demand = 0;
    player.has_received_arbitration = 1;
}
