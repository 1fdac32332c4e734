// LEAGUE: the yearly roll-over of the contracts (automatic renewals, free agency, extensions, minor-league
// free agency), the free-agent market factor, the last-year option decisions and the playing-time bonuses.
#include <algorithm>
#include <string>

#include "model/contracts/contract.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// The storyline trigger of a star leaving for free agency.
constexpr int32_t STORYLINE_STAR_FREE_AGENT = 32;

// A fresh one-year major-league contract for next season at the salary.
void make_one_year_contract(PLAYER_CONTRACT& contract, int32_t salary, int32_t next_season) {
    // The ids are copied out because the assignment below resets the whole record, options, bonus
    // clauses and later salaries included. Callers must set contract_team_id beforehand, as the
    // old value is carried over.
    const int32_t team_id = contract.contract_team_id;
    const int32_t player_id = contract.player_id;
    const int32_t league_id = contract.contract_league_id;
    contract = PLAYER_CONTRACT();
    contract.contract_team_id = team_id;
    contract.player_id = player_id;
    contract.contract_league_id = league_id;
    contract.is_major = 1;
    contract.years = 1;
    contract.current_year = 0;
    contract.season_year = next_season;
    contract.salary[0] = salary;
}

// Ends the deal through these three fields alone. Team, salaries and the rest keep their old
// values, so readers have to look at is_major and years first.
void clear_contract(PLAYER_CONTRACT& contract) {
    contract.is_major = 0;
    contract.years = 0;
    contract.current_year = 0;
}

}  // namespace

bool LEAGUE::played_in_season(PLAYER& player) const {
    return player.has_season_stats(season_year, -1, league_id);
}

// Reads the terms from player.contract, so the new contract must be in place before the call. The
// phrase in how follows the word "through", as in "through arbitration".
void LEAGUE::write_contract_award_texts(TEAM& team, PLAYER& player, const char* how) {
    const std::string years = std::to_string(player.contract.years);
    const std::string money = player_services().get_money_string(player.contract.get_total_salary()).c_str();
    const std::string position = get_position_string(player.get_position_or_role(), false, false).c_str();
    const std::string transaction = position + " " + player.get_html_link_text().c_str() + " received a " + years +
                                    "-year contract through " + how + " worth a total of " + money + ".";
    team.add_transaction(transaction.c_str(), true, true);
    const std::string history =
        "Received a " + years + "-year contract worth a total of " + money + " through " + how + ".";
    player.add_history_line(history.c_str());
}

void LEAGUE::roll_over_contracts() {
    // Only top-level leagues with financial rules pass; minor-league contracts elsewhere go
    // through roll_over_minor_league_contracts.
    if (rules_financials == 0 || parent_league_id != 0) return;
    contract_renewals_done = 1;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    PTRARRAY organisation{0, 0};
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        team.list_organization();
        // The loop walks a copy, so a player who leaves the club during the pass cannot shift the
        // entries still to come.
        team.copy_player_list(organisation);
        for (int32_t i = 0; i < organisation.get_count(); ++i) {
            PLAYER* player = organisation.get_as<PLAYER>(i);
            if (player == nullptr || player->free_agent != 0 || player->retired != 0) continue;
            roll_over_player_contract(team, *player);
            // Cleared after the roll-over and not before, because roll_over_player_contract reads
            // it for arbitration-eligible players.
            player->has_received_arbitration = 0;
        }
    }
    // Comes last because the factor weighs the clubs' money against the free agents, and both are
    // settled only when every club has been rolled over.
    update_contract_salary_factor();
}

// Takes one player through the first case that fits: minor contract, contract still running,
// extension, automatic renewal, arbitration, free agency, renewal at his demand. The order
// matters, since an extension signed in time must win over the service-time rules.
void LEAGUE::roll_over_player_contract(TEAM& team, PLAYER& player) {
    PLAYER_CONTRACT& contract = player.contract;
    PLAYER_CONTRACT& extension = player.club().contract_extension;
    const int32_t next_season = season_year + 1;
    if (contract.is_major == 0) {
        if (extension.years > 0) {
            contract = extension;
            extension = PLAYER_CONTRACT();
            contract.season_year = next_season;
            contract.current_year = 0;
            // An extension with no salary in its first year is a minor-league deal. Otherwise he
            // needs a place on the secondary roster, and without one he is designated for
            // assignment.
            if (contract.salary[0] == 0) {
                contract.is_major = 0;
            } else {
                contract.is_major = 1;
                if (!team.place_on_secondary_roster(player)) player.designated_for_assignment = 1;
            }
            return;
        }
        const int32_t minimum = rules_minor_league_fa_minimum_years;
        // A minimum of 0 switches minor-league free agency off. With a minimum of 6, a player with
        // 8 professional years, 2 of them on the secondary roster, has exactly 6 and leaves,
        // unless he is on that roster now.
        if (minimum > 0 &&
            (player.pro_service_years - player.secondary_service_years >= minimum ||
             player.pro_service_years - player.mlb_service_years >= minimum) &&
            !team.is_on_secondary_roster(player.id)) {
            team.let_player_become_free_agent(player);
        }
        return;
    }
    // A contract signed for next season is left alone.
    if (contract.season_year > season_year) return;
    // current_year counts from 0. In a three-year contract, going from 1 to 2 opens the last year
    // and clears its options, so decide_contract_options must run earlier: it looks for
    // current_year equal to years - 2.
    ++contract.current_year;
    if (contract.current_year == contract.years - 1) {
        contract.last_year_team_option = 0;
        contract.last_year_player_option = 0;
    }
    if (contract.current_year < contract.years) return;

    if (extension.years > 0) {
        contract = extension;
        extension = PLAYER_CONTRACT();
        contract.is_major = 1;
        contract.season_year = next_season;
        contract.current_year = 0;
        return;
    }
    if (is_pre_arbitration_player(player.id)) {
        // Renewal takes a season with playing time plus a place on the active roster, or a place
        // on the disabled list. Anyone else loses his major-league contract but is not released
        // here.
        const bool renewed = (played_in_season(player) && team.is_on_active_roster(player.id)) ||
                             team.is_on_disabled_list(player.id, true);
        if (!renewed) {
            clear_contract(contract);
            return;
        }
        // The index is held inside the salary array, so a contract with 0 years reads entry 0. The
        // last year's salary is kept, raised to the league minimum if it is lower.
        const int32_t last_year = std::clamp<int32_t>(contract.years - 1, 0, CONTRACT_MAX_YEARS - 1);
        const int32_t salary = std::max(rules_minimum_salary, contract.salary[last_year]);
        contract.contract_team_id = team.team_id;
        make_one_year_contract(contract, salary, next_season);
        write_contract_award_texts(team, player, "automatic renewal");
        return;
    }
    if (is_arbitration_eligible(player.id)) {
        // Steps back the year counted above, so a one-year contract goes from 0 to 1 and back to 0
        // and stays in force for the season. Without the flag it remains expired, with
        // current_year equal to years.
        if (player.has_received_arbitration != 0) --contract.current_year;
        return;
    }
    if (has_free_agency_service(player.id)) {
        roll_over_free_agent(team, player);
        return;
    }
    // A league without free agency renews at the player's demand.
    if (contract.current_year > 0) {
        // The demand is worked out before the contract is reset, and only its first-year salary is
        // used, however many years he asks for.
        const PLAYER_CONTRACT demand = PLAYER_CONTRACT::make_contract_demand(player.id, league_id, false);
        contract.contract_team_id = team.team_id;
        make_one_year_contract(contract, demand.salary[0], next_season);
    }
}

void LEAGUE::roll_over_free_agent(TEAM& team, PLAYER& player) {
    const bool human = team.human_team != 0;
    // Computer clubs always make the arbitration offer here; a human club takes part only if it
    // has already offered.
    if (rules_fa_compensation != 0 && !(human && player.club().arbitration_offered == 0)) {
        player.club().arbitration_offered = 1;
        const int32_t talent = player.get_talent_class();
        const bool accepts =
            player.free_agent_type > 0 &&
            (random_1_to_n(10) == 1 || (talent < 4 && player.age > 34 && random_coin_flip())) && talent < 6 &&
            player.age > 33;
        if (accepts) {
            // The contract is written first and then tied to the club, since the award texts and
            // the letter that follow describe the finished deal. The return keeps him off the
            // market.
            make_arbitration_contract(player.id, player.contract, false);
            player.contract.contract_team_id = team.team_id;
            player.contract.is_major = 1;
            player.club().arbitration_offer = 0;
            player.club().arbitration_demand = 0;
            player.club().arbitration_offered = 0;
            write_contract_award_texts(team, player, "arbitration");
            if (human) player_services().send_arbitration_letter(player, team, false, true, false);
            player.has_received_arbitration = 1;
            return;
        }
        if (human) {
            player_services().send_arbitration_letter(player, team, false, true, true);
        } else if (player.free_agent_type == 0) {
            // After a refusal a computer club drops its offer when he carries no compensation
            // type, and on a coin flip for a type 2 player with talent below 5. In other cases the
            // offer stands when he leaves.
            player.club().arbitration_offered = 0;
        } else if (player.free_agent_type == 2 && talent < 5 && random_coin_flip()) {
            player.club().arbitration_offered = 0;
        }
    } else if (rules_fa_compensation != 0) {
        // Reached only by a human club that made no offer: it gives up its compensation.
        player.free_agent_type = 0;
    }
    // Type and offer are saved before the release and written back after it, so nothing the
    // release does to them can change the claim.
    const int32_t compensation = player.free_agent_type;
    const uint8_t offered = player.club().arbitration_offered;
    team.let_player_become_free_agent(player);
    // He keeps his former club's claim.
    player.free_agent_type = compensation;
    player.club().arbitration_offered = offered;
    if (player.get_talent_class() >= 6)
        player_services().start_storyline(STORYLINE_STAR_FREE_AGENT, &team, this, &player);
}

void LEAGUE::update_contract_salary_factor() {
    PTRARRAY teams{0, 0};
    get_teams(teams);
    int64_t room = 0;
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        room += teams.get_as<TEAM>(t)->get_money_available(false, nullptr);
        // With a draft, five slot bonuses per club are set aside: ten clubs at a baseline of
        // 100,000 lower the room by 5,000,000.
        if (rules_amateur_draft != 0) room -= 5 * static_cast<int64_t>(slot_bonus_baseline);
    }
    PTRARRAY free_agents{0, 0};
    get_free_agents(free_agents);
    int64_t asked = 0;
    for (int32_t i = 0; i < free_agents.get_count(); ++i) {
        const PLAYER* player = free_agents.get_as<PLAYER>(i);
        const int32_t code = player->get_position_or_role();
        // A position code outside the table gives a base of 0, so any player there with a positive
        // value counts.
        const int32_t base = code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS ? position_rating_levels[0][code] : 0;
        // Free agents at or below 60 percent of the average for their position do not affect the
        // market: with an average of 50, a value of 30 is left out and 31 counts.
        if (player->values.overall_value <= round_to_int(0.6 * base)) continue;
        const PLAYER_CONTRACT demand = PLAYER_CONTRACT::make_contract_demand(player->id, league_id, false);
        // A demand without years is skipped, which also keeps the division below from dividing by
        // 0.
        if (demand.years == 0) continue;
        int64_t total = 0;
        for (int32_t y = 0; y < demand.years && y < CONTRACT_MAX_YEARS; ++y) total += demand.salary[y];
        // The average yearly demand plus 20 percent: 4 and 6 million over two years add 6 million.
        asked += round_to_int(1.2 * static_cast<double>(total) / demand.years);
    }
    // With no demand on the market the league keeps its earlier factor; the 1.0 from market_factor
    // is not used here.
    if (asked <= 0) return;
    contract_salary_factor = market_factor(room, asked, historical_league != 0);
}

double LEAGUE::market_factor(int64_t room, int64_t asked, bool historical) {
    if (asked <= 0) return 1.0;
    double r = static_cast<double>(room) / static_cast<double>(asked);
    // Only half of any surplus counts. Room of 300 against 100 asked gives 3, then 2, and ends at
    // 1.2; room of 500 gives 5, then 3, and ends at 1.5.
    if (r > 1.0) r = (r + 1.0) / 2.0;
    // The higher limit must be tested first, or the 1.2 branch would catch it. In terms of the
    // plain ratio, above 1.4 gives 1.2, above 4 gives 1.5, and below 0.5 gives 0.5.
    if (r > 2.5) {
        r = 1.5;
    } else if (r > 1.2) {
        r = 1.2;
    } else if (r < 0.5) {
        r = 0.5;
    }
    if (historical) r = std::min(r, 1.1);
    return r;
}

void LEAGUE::roll_over_minor_league_contracts() {
    // Six years apply to a league without a parent. Otherwise the parent's rule decides, and if
    // the parent is not found or its rule is 0, nothing happens and the renewals are not marked as
    // done.
    int32_t minimum = 6;
    if (parent_league_id != 0) {
        const LEAGUE* parent = lookups().league(parent_league_id);
        minimum = parent != nullptr ? parent->rules_minor_league_fa_minimum_years : 0;
        if (minimum == 0) return;
    }
    contract_renewals_done = 1;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    PTRARRAY organisation{0, 0};
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        // Clubs with a parent club are skipped, so only independent clubs are handled in this
        // pass.
        if (team.parent_team_id != 0) continue;
        team.list_organization();
        team.copy_player_list(organisation);
        for (int32_t i = 0; i < organisation.get_count(); ++i) {
            PLAYER* player = organisation.get_as<PLAYER>(i);
            if (player == nullptr || player->free_agent != 0 || player->retired != 0 ||
                player->contract.is_major != 0)
                continue;
            if (player->club().contract_extension.years > 0) {
                player->contract = player->club().contract_extension;
                // The extension is forced to stay a minor-league contract, whatever its salary,
                // unlike in roll_over_player_contract.
                player->contract.is_major = 0;
                player->contract.season_year = season_year + 1;
                player->club().contract_extension = PLAYER_CONTRACT();
            } else if (player->pro_service_years - player->secondary_service_years >= minimum) {
                team.let_player_become_free_agent(*player);
            }
        }
    }
}

void LEAGUE::decide_contract_options() {
    if (rules_financials == 0 || parent_league_id != 0) return;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    PTRARRAY organisation{0, 0};
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        team.list_organization();
        team.copy_player_list(organisation);
        for (int32_t i = 0; i < organisation.get_count(); ++i) {
            PLAYER* player = organisation.get_as<PLAYER>(i);
            if (player == nullptr || player->free_agent != 0 || player->retired != 0) continue;
            const PLAYER_CONTRACT& contract = player->contract;
            // Picks the season before the option year: in a four-year contract current_year is 2,
            // the third season. A one-year contract never matches, as years - 2 is -1.
            if (contract.is_major == 0 || contract.current_year != contract.years - 2) continue;
            if (contract.last_year_player_option == 0 && contract.last_year_team_option == 0) continue;
            decide_player_options(team, *player);
        }
    }
}

bool LEAGUE::player_declines_option(int64_t asked, int64_t salary, int32_t injury_days, int32_t preference) {
    // A player with a preference of 60 or more for the club gives up his option only for a clear
    // gain: on a salary of 1,000,000 he must be asking more than 1,300,000. An injury of 90 days
    // or more makes him stay.
    return asked > salary && injury_days < 90 &&
           (preference < 60 || asked > round_to_int(1.3 * static_cast<double>(salary)));
}

void LEAGUE::decide_player_options(TEAM& team, PLAYER& player) {
    CONTRACT_OFFER asked;
    player.build_team_contract_offer(asked, team.team_id);
    // His asking price per year. An offer without years counts as 0, so he does not decline and a
    // computer club does not keep him.
    const int64_t a = asked.years > 0 ? asked.get_total_salary() / asked.years : 0;
    const int64_t s = player.get_current_salary();
    const bool human = team.human_team != 0;
    const bool team_option = player.contract.last_year_team_option != 0;
    if (player.contract.last_year_player_option != 0) {
        if (player_declines_option(a, s, player.injury_left,
                                   player.get_team_preference(team.team_id, false, false))) {
            team.void_option_year(player, true);
            if (human) player_services().send_option_letter(team, player, OPTION_LETTER_DECLINED);
        } else if (!team_option) {
            team.exercise_option_year(player, true);
            if (human) player_services().send_option_letter(team, player, OPTION_LETTER_EXERCISED);
            return;
        }
    }
    if (!team_option) return;
    // A human club is only sent a letter; the option stays open for its own decision.
    if (human) {
        const bool both = player.contract.last_year_player_option != 0;
        player_services().send_option_letter(
            team, player, both ? OPTION_LETTER_TEAM_DECISION_WITH_PLAYER_OPTION : OPTION_LETTER_TEAM_DECISION);
        return;
    }
    // A computer club keeps him when he would cost more on a new contract than now, his season was
    // not below 0 and he is out for less than 150 days.
    if (a > s && player.compute_season_performance(season_year, 0) >= 0.0 && player.injury_left < 150) {
        team.exercise_option_year(player, false);
    } else {
        team.void_option_year(player, false);
    }
}

// Belongs before roll_over_contracts, which can replace the contract holding the bonus clauses.
void LEAGUE::pay_performance_bonuses() {
    if (rules_financials == 0 || parent_league_id != 0) return;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        team.list_organization();
        int64_t bonuses = 0;
        for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
            PLAYER* player = team.player_list.get_as<PLAYER>(i);
            if (player == nullptr || player->contract.is_major == 0) continue;
            const PLAYER_CONTRACT& contract = player->contract;
            if (contract.minimum_pa > 0) {
                // The sum fills the totals that batting_stats returns, so it must come right
                // before the comparison. A minimum of 0 means no clause, and a player can earn
                // both bonuses.
                player->sum_batting_stats(season_year, league_id, 0, -1, 0);
                if (player->batting_stats().pa >= contract.minimum_pa) bonuses += contract.minimum_pa_bonus;
            }
            if (contract.minimum_ip > 0) {
                player->sum_pitching_stats(season_year, league_id, 0, -1, 0);
                if (player->pitching_stats().ip >= contract.minimum_ip) bonuses += contract.minimum_ip_bonus;
            }
        }
        // Bonuses are added up in 64 bits and the new total is limited to the 32-bit range, so
        // large sums stop at the limit instead of wrapping round.
        team.finances.player_expenses = clamp_to_int32(team.finances.player_expenses + bonuses);
    }
}
