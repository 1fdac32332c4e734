// Contract negotiation: the submission of an offer, the values of contracts, the comparison that gives the
// player's answer, the offers that stand for his asking price, and the daily answering and signing.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/contracts/record_offer_services.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

constexpr int32_t ANSWERED_OFFER_KEPT_DAYS = 31;
// Above this amount the bonuses can lift a contract to no more than 1.2 times its present value;
// below it the limit is twice the present value.
constexpr int64_t BONUS_VALUE_CAP_FROM = 2000000;
constexpr int32_t YOUNG_LONG_DEAL_AGE = 25;
constexpr int64_t YOUNG_LONG_DEAL_SALARY = 12000000;

int64_t round64(double value) { return round_to_int(value); }

int32_t to_salary(int64_t amount) { return clamp_to_int32(amount); }

const WORLD* world_of() { return lookups().world(); }

// The offering team's governing league.
LEAGUE* team_league(int32_t team_id) {
    const TEAM* team = lookups().team(team_id);
    return team != nullptr ? find_governing_league(team->league_id) : nullptr;
}

// The offer the player favours; null when none or when the id names none.
CONTRACT_OFFER* favoured_offer(const PLAYER& player) {
    const PTRARRAY* offers = player_services().get_contract_offers();
    if (offers == nullptr || player.club().contract_offers.best_contract_offer_id == 0) return nullptr;
    // The id is looked up in the services' offer list, not in the player's own list, and 0 stands
    // for no favourite.
    return get_contract_offer(*offers, player.club().contract_offers.best_contract_offer_id);
}

// The team is run by a human manager, or is the current manager's team.
bool is_managed_team(const TEAM& team) {
    if (team.human_team != 0) return true;
    const HUMAN_MANAGER* manager = player_services().get_current_human_manager();
    return manager != nullptr && manager->team_id == team.team_id;
}

// A salary cut down to the league's money step and raised to its minimum.
int32_t league_salary(double amount, const LEAGUE& league) {
    // With a step of 5000, 612,400 becomes 610,000. The minimum is applied last, so it holds even
    // where it is no multiple of the step. A step of 0 skips the rounding and with it a division
    // by zero.
    int64_t salary = round64(amount);
    if (league.money_round_step > 0) salary = salary / league.money_round_step * league.money_round_step;
    return to_salary(std::max<int64_t>(salary, league.rules_minimum_salary));
}

// Must run after a contract has been shortened: apply_state_rule, for one, sets years to 1 and
// leaves the old later salaries in place until scale_salaries gets here.
void clear_salaries_past_length(PLAYER_CONTRACT& contract) {
    for (int32_t i = contract.years; i < CONTRACT_MAX_YEARS; ++i) contract.salary[i] = 0;
}

// Every salary of the contract's years times the factor (rounded, cut to
// the money step, at least the minimum).
void scale_salaries(PLAYER_CONTRACT& contract, double factor, const LEAGUE& league) {
    for (int32_t i = 0; i < contract.years && i < CONTRACT_MAX_YEARS; ++i) {
        contract.salary[i] = league_salary(factor * contract.salary[i], league);
    }
    clear_salaries_past_length(contract);
}

// The tier of the league's salary scale the salary reaches (-1 below tier 1).
int32_t salary_tier(int64_t salary, const LEAGUE& league) {
    // Searching from the top finds the highest tier reached, given a scale that rises with the
    // tier. Tier 0 is not returned; callers turn the -1 into index 0 of their share tables.
    for (int32_t tier = LEAGUE_SALARY_TIERS - 1; tier >= 1; --tier) {
        if (salary >= league.rules_player_salary[tier]) return tier;
    }
    return -1;
}

// The value a contract's bonus clause adds over its years: the chance to
// reach the bar (100% up to lo, none above hi) times the bonus, less for
// older players.
int64_t playing_time_bonus_value(int32_t bar, int32_t bonus, int32_t lo, int32_t hi, int32_t cap, int32_t age,
                                 int32_t years) {
    int32_t chance = 0;
    // When the range is empty, as with a schedule length of 0, the bar is met or missed outright.
    // These two tests therefore also keep the division below from zero.
    if (bar < lo || (hi <= lo && bar <= lo)) {
        chance = 100;
    } else if (bar > hi || hi <= lo) {
        chance = 0;
    } else {
        // With lo 200, hi 600 and a bar of 500 the chance is 100 * 100 / 400, or 25%.
        chance = round_to_int((hi - bar) * 100.0 / (hi - lo));
    }
    // Widened before the multiplication, because a bonus of 30 million times 100 does not fit in
    // 32 bits.
    const int64_t expected = static_cast<int64_t>(std::min(bonus, cap)) * chance / 100;
    int64_t value = 0;
    for (int32_t k = 0; k < years; ++k) {
        // Counts the years past 32 in each season of the contract, and each takes off a fifth. An
        // expected 100,000 for a player of 33 is worth 80,000 in the first year and 60,000 in the
        // second; at 37 nothing is left.
        const int32_t older = std::clamp(age - 32 + k, 0, 9);
        value += round64(expected - expected * older / 5.0);
    }
    return value;
}

// The factor of the length credited to the shorter contract: more for a young player.
double length_credit_factor(int32_t age, int32_t years) {
    // At 27 with 3 years the factor is 1.5 - 5/15, about 1.17. It stays at 1.5 while age and years
    // together are at most 25 and at 0.3 from 43 on.
    return std::clamp(1.5 - (age + years - 25) / 15.0, 0.3, 1.5);
}

// The first team of the top league: the asking prices of a player who is asked without a team.
int32_t first_team_of_top_league() {
    const LEAGUE* top = player_services().get_top_league();
    const PTRARRAY* teams = lookups().teams();
    if (top == nullptr || teams == nullptr) return 0;
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const TEAM* team = teams->get_as<TEAM>(i);
        if (team != nullptr && team->league_id == top->league_id) return team->team_id;
    }
    return 0;
}

// An event of the type for the league (or all leagues) today, neither over nor deleted.
bool league_event_today(int32_t type, int32_t league_id) {
    const WORLD* world = world_of();
    if (world == nullptr) return false;
    for (int32_t i = 0; i < world->league_events.get_count(); ++i) {
        const auto* event = world->league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != type || event->event_over != 0 || event->deleted != 0)
            continue;
        if (event->league_id != league_id && event->league_id != 0) continue;
        if (event->start_date.is_same_day(world->current_date)) return true;
    }
    return false;
}

// The date lies on a later day than the other (the time of day aside).
bool is_later_day(const CALENDAR_DATE& date, const CALENDAR_DATE& other) {
    return !date.is_same_day(other) && date.is_later_than(other);
}

// The games a team has played against the league's schedule; without a
// schedule length (0) nothing of the season counts as played.
double share_of_season_played(const TEAM& team, const LEAGUE& league) {
    return league.rules_schedule_games_per_team > 0
               ? static_cast<double>(team.g) / league.rules_schedule_games_per_team
               : 0.0;
}

}  // namespace

// --- Contract values ------------------------------------------------------------------------------

int32_t PLAYER_CONTRACT::get_present_value() const {
    // Each later year loses another 3% of its salary: three years at 10 million count 10 + 9.7 +
    // 9.4 = 29.1 million.
    int64_t value = 0;
    for (int32_t i = 0; i < years && i < CONTRACT_MAX_YEARS; ++i)
        value += round64(salary[i] * (1.0 - 0.03 * i));
    // A last year the club can decline is worth little to the player, so three quarters of its
    // full, undiscounted salary come off: the 29.1 million above become 21.6. A player option
    // beside it cancels the deduction.
    if (years > 0 && last_year_team_option != 0 && last_year_player_option == 0 &&
        lookups().player(player_id) != nullptr) {
        value -= round64(0.75 * salary[std::min<int32_t>(years, CONTRACT_MAX_YEARS) - 1]);
    }
    return to_salary(value);
}

// Present value plus what the bonus clauses may bring, limited at the end. Without a known player
// or team the bonuses cannot be judged and the plain present value is returned.
int32_t PLAYER_CONTRACT::get_negotiation_value() const {
    const int64_t present = get_present_value();
    PLAYER* player = lookups().player(player_id);
    const TEAM* team = lookups().team(contract_team_id);
    if (player == nullptr || team == nullptr) return to_salary(present);
    int64_t value = present;
    const int32_t length = std::min<int32_t>(years, CONTRACT_MAX_YEARS);
    // This comes on top of the deduction in get_present_value. Three years at 10 million with a
    // team option fall from 21.6 to 14.6 million.
    if (length > 0 && last_year_team_option != 0) value -= round64(0.7 * salary[length - 1]);

    const LEAGUE* league = find_governing_league(team->league_id);
    if (league != nullptr) {
        const int32_t talent = player->get_talent_class();
        const int32_t cap = league->rules_player_salary[2];
        const bool pitcher = player->position == POSITION_PITCHER;
        const bool starter = pitcher && player->role == PITCHER_ROLE_STARTER;
        const int32_t games = league->rules_schedule_games_per_team;
        if (mvp_bonus > 0 && !pitcher && talent > 5) {
            // The bonus counts for more with talent and length. At talent 6 a bonus of 500,000
            // gives 2 * 3 * 500,000 / 10 = 300,000, and a 3-year contract is credited three fifths
            // of it, 180,000. The cap keeps a huge bonus from buying the player.
            const int64_t x = round64(2.0 * (talent - 3) * std::min(mvp_bonus, cap) / 10.0);
            value += x * years / 5;
        }
        if (top_pitcher_award_bonus > 0 && starter && talent > 5) {
            const int64_t x = round64(2.0 * (talent - 3) * std::min(top_pitcher_award_bonus, cap) / 10.0);
            value += x * years / 5;
        }
        if (minimum_ip > 0 && pitcher) {
            // The innings bounds are set for 162 games and shrink with the schedule: over 81 games
            // a starter's 150 to 220 become 75 to 110.
            const int32_t lo = round_to_int((starter ? 150 : 20) * games / 162.0);
            const int32_t hi = round_to_int((starter ? 220 : 80) * games / 162.0);
            value += playing_time_bonus_value(minimum_ip, minimum_ip_bonus, lo, hi, cap, player->age, length);
        }
        if (minimum_pa > 0 && !pitcher) {
            const int32_t lo = round_to_int(200 * games / 162.0);
            const int32_t hi = round_to_int(600 * games / 162.0);
            value += playing_time_bonus_value(minimum_pa, minimum_pa_bonus, lo, hi, cap, player->age, length);
        }
    }
    // A present value of 1.5 million with bonuses up to 2.5 is cut to 1.8 million. One of 800,000
    // with bonuses up to 1.9 million passes this line and is cut to 1.6 million by the next.
    if (value > BONUS_VALUE_CAP_FROM) value = std::min<int64_t>(value, round64(1.2 * present));
    return to_salary(std::min<int64_t>(value, 2 * present));
}

// --- The comparison --------------------------------------------------------------------------------

int32_t CONTRACT_OFFER::evaluate(const CONTRACT_OFFER* other, CONTRACT_EVALUATION& result) const {
    // The result is reset first, so a reused one carries nothing over. Then come the extension
    // rules, the minor league offers of free agents and last the comparison of money, and the
    // first rule that settles the matter returns.
    result = CONTRACT_EVALUATION();
    PLAYER* player = lookups().player(player_id);
    if (player == nullptr) return result.answer_code;
    const int32_t team = contract_team_id;

    if (offer_type == CONTRACT_OFFER_EXTENSION) {
        // A minor league extension is decided entirely in this branch, without regard to money: a
        // player on a major league contract refuses it, and one who would take it accepts no more
        // than 2 years.
        if (is_major == 0) {
            if (player->contract.is_major != 0) {
                result.answer_code = CONTRACT_ANSWER_PREFERS_OTHER;
            } else if (!player->accepts_minor_league_contract(team, false)) {
                result.answer_code = CONTRACT_ANSWER_PREFERS_OTHER;
            } else if (years > 2) {
                result.answer_code = CONTRACT_ANSWER_NOT_ENOUGH;
                result.answer_years = 2;
            } else {
                result.answer_code = CONTRACT_ANSWER_ACCEPTED;
            }
        } else if (player->accepts_minor_league_contract(team, false) && years < 3) {
            result.answer_code = CONTRACT_ANSWER_ACCEPTED;
        } else if (player->wants_to_test_free_agency(team)) {
            result.answer_code = CONTRACT_ANSWER_TESTS_FREE_AGENCY;
        } else if (player->wants_no_trade_clause() && no_trade == 0) {
            result.answer_code = CONTRACT_ANSWER_WANTS_NO_TRADE;
        }
        // When no rule has spoken, a major league extension goes on to the comparison of money
        // below.
        if (result.answer_code != CONTRACT_ANSWER_NONE) return result.answer_code;
    }

    if (offer_type == CONTRACT_OFFER_FREE_AGENT && is_major == 0) {
        if (!player->accepts_minor_league_contract(team, false)) {
            result.answer_code = CONTRACT_ANSWER_PREFERS_OTHER;
        } else if (other == nullptr) {
            result.answer_code = CONTRACT_ANSWER_ACCEPTED;
        } else {
            const LEAGUE* own = team_league(team);
            const LEAGUE* theirs = team_league(other->contract_team_id);
            const int32_t own_minimum = own != nullptr ? own->rules_minimum_salary : 0;
            const int32_t their_minimum = theirs != nullptr ? theirs->rules_minimum_salary : 0;
            // Salaries play no part between minor league offers. The league with the higher
            // minimum salary wins; on equal minimums the same team or the better liked one does. A
            // league that is not found counts as a minimum of 0.
            bool better = own_minimum > their_minimum;
            if (own_minimum == their_minimum) {
                better = team == other->contract_team_id ||
                         player->get_team_preference(team, false, false) >
                             player->get_team_preference(other->contract_team_id, false, false);
            }
            result.answer_code = better ? CONTRACT_ANSWER_ACCEPTED : CONTRACT_ANSWER_PREFERS_OTHER;
        }
        return result.answer_code;
    }

    // With nothing to compare, a major league offer keeps the answer it has, so the caller must
    // supply a favourite or one of the player's own asking offers.
    if (other == nullptr) return result.answer_code;
    int64_t offered = get_negotiation_value();
    int64_t compared = other->get_negotiation_value();
    int32_t offered_years = years;
    int32_t compared_years = other->years;
    int64_t yearly_offered = offered_years > 0 ? offered / offered_years : 0;
    const int64_t yearly_compared = compared_years > 0 ? compared / compared_years : 0;
    const bool same_team = team == other->contract_team_id;
    if (!same_team) {
        const int32_t steps = player->get_preference_steps(team, other->contract_team_id);
        // Each preference step is worth 1% of the offer: 10 steps make 20 million count as 22. The
        // yearly figure moves along so that the length rules below see the same preference.
        offered += round64(steps * offered / 100.0);
        yearly_offered += round64(steps * yearly_offered / 100.0);
    }

    // A player of 25 or younger does not tie himself down cheaply for 4 years or more, even if the
    // offer beats the other one. The answer_years of 2 lies outside the -3 to 1 that the ordinary
    // comparison gives.
    if (player->age <= YOUNG_LONG_DEAL_AGE && years > 3 && yearly_offered < YOUNG_LONG_DEAL_SALARY) {
        result.answer_code = CONTRACT_ANSWER_NOT_ENOUGH;
        result.answer_years = 2;
        return result.answer_code;
    }
    if (offer_type == CONTRACT_OFFER_FREE_AGENT && years > 1) {
        const TEAM* offering = lookups().team(team);
        const LEAGUE* own_league = offering != nullptr ? lookups().league(offering->league_id) : nullptr;
        // Depends on the state codes rising from spring training to the playoffs. In that span a
        // free agent asks for a minimum average before he signs for more than one year, whatever
        // he compares the offer with.
        if (own_league != nullptr && own_league->league_state >= LEAGUE_STATE_SPRING_TRAINING &&
            own_league->league_state <= LEAGUE_STATE_PLAYOFFS &&
            get_average_salary() < player->get_in_season_minimum_average(team)) {
            result.answer_code = CONTRACT_ANSWER_NOT_ENOUGH;
            result.answer_years = 2;
            return result.answer_code;
        }
    }

    // The shorter contract is credited with the years it lacks.
    const int32_t difference = offered_years - compared_years;
    // Applies just when the longer contract pays no more per year. Take 3 years for 30 million
    // against 1 year for 12, age 28, and a request of 9 million: the short one gains 1.233 * 9 * 2
    // = 22.2 and wins with 34.2 million.
    if (difference > 0 && yearly_offered <= yearly_compared) {
        const TEAM* their_team = lookups().team(other->contract_team_id);
        const PLAYER_CONTRACT request =
            player->make_contract_request(their_team != nullptr ? their_team->league_id : 0, false, false);
        compared +=
            round64(length_credit_factor(player->age, compared_years) * request.salary[0] * difference);
        // The length grows with the value, so the yearly gap worked out at the end compares
        // contracts of equal length. In the other branch the difference is negative and
        // subtracting it lengthens the offer.
        compared_years += difference;
    } else if (difference < 0 && yearly_offered >= yearly_compared) {
        const TEAM* own_team = lookups().team(team);
        const PLAYER_CONTRACT request =
            player->make_contract_request(own_team != nullptr ? own_team->league_id : 0, false, false);
        offered +=
            round64(length_credit_factor(player->age, offered_years) * request.salary[0] * -difference);
        offered_years -= difference;
    }

    // Taken before the clause cuts, so that a loss due to the missing clause can be told from one
    // due to money. An offer of 20 million without it against 18 with it falls to 17 and is
    // answered with the wish for the clause.
    const bool wins_without_clause = offered > compared;
    if (player->wants_no_trade_clause()) {
        if (other->no_trade == 0) compared = round64(0.85 * compared);
        if (no_trade == 0) offered = round64(0.85 * offered);
    }
    // A tie goes to the new offer just when both come from the same team; a rival has to be
    // strictly better.
    if (offered > compared || (offered == compared && same_team)) {
        result.answer_code = CONTRACT_ANSWER_ACCEPTED;
        return result.answer_code;
    }
    result.answer_code = wins_without_clause ? CONTRACT_ANSWER_WANTS_NO_TRADE : CONTRACT_ANSWER_NOT_ENOUGH;
    // Uses the original difference in years, from before the shorter contract was credited.
    result.answer_years = static_cast<int16_t>(std::clamp(difference, -3, 1));
    // How far short it falls, per year; a compared contract worth nothing a
    // year gives the closest gap.
    const int64_t per_year_offered = offered_years > 0 ? offered / offered_years : 0;
    const int64_t per_year_compared = compared_years > 0 ? compared / compared_years : 0;
    if (per_year_compared == 0) {
        result.answer_gap = -1;
    } else {
        const double ratio = static_cast<double>(per_year_offered) / per_year_compared;
        // 8 million a year against 10 is a ratio of 0.8 and gives -2. make_counter_offer reads
        // this gap and goes back to the full asking price below -2.
        result.answer_gap = ratio < 0.7 ? -3 : ratio < 0.85 ? -2 : -1;
    }
    return result.answer_code;
}

// --- Asking-price offers ------------------------------------------------------------------------------

const LEAGUE* PLAYER::start_asking_offer(CONTRACT_OFFER& offer, int32_t team_id) {
    // A stored offer keeps its id: the player's answer names the offer he favours by it.
    const int32_t own_id = offer.offer_id;
    offer = CONTRACT_OFFER();
    offer.offer_id = own_id;
    const TEAM* team = lookups().team(team_id);
    LEAGUE* league = team != nullptr ? find_governing_league(team->league_id) : nullptr;
    // The offer is left blank except for its id. The callers stop on null, and a league returned
    // here also tells them that the team exists.
    if (league == nullptr) return nullptr;
    PLAYER_CONTRACT request = make_contract_request(league->league_id, false, false);
    const LEAGUE* last = find_governing_league(last_league_id);
    // Outside the regular season he measures himself by the better of two markets: if his last
    // league would bring a higher total, he asks for that here too.
    if (last != nullptr && league->league_state != LEAGUE_STATE_REGULAR_SEASON) {
        const PLAYER_CONTRACT there = make_contract_request(last->league_id, false, false);
        if (there.get_total_salary() > request.get_total_salary()) request = there;
    }
    apply_playing_time_discount(request, league->league_id);
    // Copies just the contract part, so the offer's own fields, its id among them, survive.
    // prepare has to follow, because the copy also overwrites contract_team_id.
    static_cast<PLAYER_CONTRACT&>(offer) = request;
    offer.prepare(team_id, CONTRACT_OFFER_FREE_AGENT, id, false, record_offer_services());
    return league;
}

// The state rule of the team offers: the factor by the league's state; a
// one-year offer without options in spring training and the season.
double PLAYER::apply_state_rule(CONTRACT_OFFER& offer, double factor, const TEAM& team,
                                const LEAGUE& league) {
    // Changes the offer as well as the factor. The salaries past the first year stay until
    // scale_salaries clears them, so callers scale afterwards.
    switch (league.league_state) {
        case LEAGUE_STATE_PRESEASON:
            return factor - 0.2;
        case LEAGUE_STATE_SPRING_TRAINING:
        case LEAGUE_STATE_REGULAR_SEASON: {
            offer.years = 1;
            offer.last_year_team_option = 0;
            offer.last_year_player_option = 0;
            double reduced = factor - 0.35;
            if (league.league_state == LEAGUE_STATE_REGULAR_SEASON) {
                // Halfway through the season the total reduction is 0.35 + 0.05 + 0.15 = 0.55, so
                // a factor of 1.1 becomes 0.55. The price keeps falling as games are played.
                reduced -= 0.05 + 0.3 * share_of_season_played(team, league);
            }
            return reduced;
        }
        default:
            return factor;
    }
}

void PLAYER::build_team_contract_offer(CONTRACT_OFFER& offer, int32_t team_id) {
    const LEAGUE* league = start_asking_offer(offer, team_id);
    if (league == nullptr) return;
    const TEAM& team = *lookups().team(team_id);
    const double preference = get_team_preference(team_id, true, false);
    // A preference of 100 lowers the factor from 1.1 to 0.9. The floor of 0.2 keeps a late-season
    // price from sinking to nothing before the league minimum applies.
    const double factor = std::max(0.2, apply_state_rule(offer, 1.1 - preference / 500.0, team, *league));
    scale_salaries(offer, factor, *league);
    offer.last_year_team_option = 0;
}

// Built like build_team_contract_offer but from 0.8 instead of 1.1. answer_contract_offer uses it
// as the bar for a human-run team when the player favours no other offer.
void PLAYER::make_reference_offer(CONTRACT_OFFER& offer, int32_t team_id) {
    const LEAGUE* league = start_asking_offer(offer, team_id);
    if (league == nullptr) return;
    const TEAM& team = *lookups().team(team_id);
    const double preference = get_team_preference(team_id, true, false);
    const double factor = std::max(0.18, apply_state_rule(offer, 0.8 - preference / 500.0, team, *league));
    scale_salaries(offer, factor, *league);
    offer.last_year_team_option = 0;
}

int32_t PLAYER::get_in_season_minimum_average(int32_t team_id) {
    CONTRACT_OFFER offer;
    const LEAGUE* league = start_asking_offer(offer, team_id);
    if (league == nullptr) return 0;
    const double preference = get_team_preference(team_id, true, false);
    // Leaves out apply_state_rule on purpose of the check it serves: evaluate compares a
    // multi-year offer with this average, so the in-season cut to one year must not enter.
    scale_salaries(offer, 0.9 - preference / 500.0, *league);
    return offer.get_average_salary();
}

void PLAYER::make_free_agent_demand_offer(CONTRACT_OFFER& offer, int32_t team_id) {
    const LEAGUE* league = start_asking_offer(offer, team_id);
    if (league == nullptr) return;
    const TEAM& team = *lookups().team(team_id);
    const double preference = get_team_preference(team_id, true, false);
    const double greed = personality_greed / 2;
    const double wish = apply_state_rule(offer, 1.1 - preference / 500.0 + greed / 500.0, team, *league);
    static constexpr double SHARE_BY_TIER[8] = {0.015, 0.012, 0.01, 0.008, 0.006, 0.004, 0.003, 0.002};
    const int32_t tier = salary_tier(offer.salary[0], *league);
    // Greed counts twice, more strongly in the low salary tiers. In the offseason with greed 100,
    // halved to 50, a preference of 100 and tier 2, this is 1.0 + 50 * 0.01 + 0.1 = 1.6, within
    // the limit of 1.8.
    double factor = wish + greed * SHARE_BY_TIER[std::max(tier, 0)] + 0.1;
    factor = std::clamp(factor, 0.2, 1.8);
    if (get_current_season_performance() <= 5) factor = std::min(factor, 1.5);

    if (league->league_state == LEAGUE_STATE_OFFSEASON && league->age_maximum == 0 && offer.years >= 1) {
        // The extra year repeats the last salary, which is why at least one year is required
        // above. The test uses the scaled salary, although the scaling itself comes at the end.
        if (offer.years <= 2 && offer.salary[0] * factor >= league->rules_player_salary[2]) {
            offer.salary[offer.years] = offer.salary[offer.years - 1];
            ++offer.years;
        }
        if (get_position_or_role() != PITCHER_ROLE_RELIEVER && offer.years < 4 &&
            offer.salary[0] > league->rules_player_salary[4]) {
            // The extra years come from the player's own numbers, not from a draw, so repeated
            // calls agree while those numbers stand. A 2-year request at age 30 gains 2 years, or
            // 3 with the second number, for 5 in all.
            int32_t more = personal_number_b % 2;
            if (age >= 27 && age <= 33 && offer.years + more < 4) more = 2;
            if (personal_number_a % 5 == 1) ++more;
            for (int32_t i = 0; i < more && offer.years < CONTRACT_MAX_YEARS; ++i) {
                offer.salary[offer.years] = offer.salary[0];
                ++offer.years;
            }
        }
    }
    // Scaling comes after the lengthening so that the added years get the same factor, rounding
    // and minimum as the rest.
    scale_salaries(offer, factor, *league);
    offer.last_year_team_option = 0;
}

int32_t PLAYER::get_free_agent_demand_average(int32_t team_id) {
    if (team_id == 0) team_id = first_team_of_top_league();
    // Zero stands for a player who would settle for a minor league deal, and also results when no
    // team or league is found.
    if (accepts_minor_league_contract(team_id, false)) return 0;
    CONTRACT_OFFER offer;
    make_free_agent_demand_offer(offer, team_id);
    return offer.get_average_salary();
}

// The extension's start: his request in the team's league with the
// playing-time discount, as an offer for the seasons after his contract.
const LEAGUE* PLAYER::start_extension_offer(CONTRACT_OFFER& offer, int32_t team_id) {
    // Unlike start_asking_offer this keeps no earlier id and does not look at the player's last
    // league.
    offer = CONTRACT_OFFER();
    const TEAM* team = lookups().team(team_id);
    LEAGUE* league = team != nullptr ? find_governing_league(team->league_id) : nullptr;
    if (league == nullptr) return nullptr;
    PLAYER_CONTRACT request = make_contract_request(league->league_id, false, false);
    apply_playing_time_discount(request, league->league_id);
    static_cast<PLAYER_CONTRACT&>(offer) = request;
    offer.prepare(team_id, CONTRACT_OFFER_EXTENSION, id, false, record_offer_services());
    offer.season_year = league->season_year;
    return league;
}

bool PLAYER::apply_arbitration_extension(CONTRACT_OFFER& offer, int32_t team_id, const LEAGUE& league) {
    // True means the arbitration contract is the finished offer, and the callers then add no
    // length, greed or raise of their own.
    if (!league.is_arbitration_eligible(id)) return false;
    league.make_arbitration_contract(id, offer);
    offer.prepare(team_id, CONTRACT_OFFER_EXTENSION, id, false, record_offer_services());
    offer.season_year = league.season_year;
    if (league.league_state == LEAGUE_STATE_OFFSEASON) {
        offer.years = 1;
    } else {
        // Each later year rises by 15% of its own salary per year of distance: three years at 4
        // million become 4, 4.6 and 5.2 million.
        for (int32_t i = 1; i < offer.years; ++i) offer.salary[i] += round_to_int(0.15 * i * offer.salary[i]);
    }
    clear_salaries_past_length(offer);
    return true;
}

void PLAYER::apply_extension_length(CONTRACT_OFFER& offer, const LEAGUE& league) {
    if (offer.years >= 3 || get_position_or_role() >= PITCHER_ROLE_RELIEVER || get_talent_class() <= 3 ||
        league.age_maximum != 0) {
        return;
    }
    // Can feed the next step: a 1-year request first becomes 2 years, and a third is added when
    // the player's number and his age allow it. The new years copy the first salary, so scaling
    // must come later.
    if (offer.years == 1 && age < 37) {
        offer.salary[1] = offer.salary[0];
        offer.years = 2;
    }
    if (personal_number_a % 3 == 1 && age < 36 && offer.years < CONTRACT_MAX_YEARS) {
        offer.salary[offer.years] = offer.salary[0];
        ++offer.years;
    }
}

void PLAYER::make_extension_demand_offer(CONTRACT_OFFER& offer, int32_t team_id) {
    const LEAGUE* league = start_extension_offer(offer, team_id);
    if (league == nullptr || apply_arbitration_extension(offer, team_id, *league)) return;
    const double affinity = (get_team_preference(team_id, true, false) + get_loyalty_affinity(team_id)) / 2.0;
    apply_extension_length(offer, *league);
    scale_salaries(offer, 1.1 - affinity / 500.0, *league);
    const int64_t current = get_current_salary();
    const int32_t floor = round_to_int(1.5 * league->rules_minimum_salary);
    for (int32_t i = 0; i < offer.years; ++i) {
        int64_t salary = offer.salary[i];
        const int64_t raise = round64(1.03 * current);
        // Below a 3% raise he asks for the raise, unless the market has clearly left him behind.
        // On 10 million, a scaled 9.5 becomes 10.3, while 6 stays 6 because it is over 2 million
        // short and at most 70%.
        if (salary < raise && !(current - salary > 1999999 && round64(0.7 * current) >= salary))
            salary = raise;
        salary = std::max<int64_t>(salary, floor);
        // Brings a moderate cut back to the present salary. On 10 million, 6.5 passes the step
        // above unchanged and is lifted to 10 here, while 6 or less stays.
        if (salary < current && salary > round64(0.6 * current)) salary = current;
        offer.salary[i] = to_salary(salary);
    }
}

void PLAYER::make_extension_asking_offer(CONTRACT_OFFER& offer, int32_t team_id) {
    const LEAGUE* league = start_extension_offer(offer, team_id);
    if (league == nullptr || apply_arbitration_extension(offer, team_id, *league)) return;
    const double affinity = (get_team_preference(team_id, true, false) + get_loyalty_affinity(team_id)) / 2.0;
    static constexpr double SHARE_BY_TIER[8] = {0.015, 0.01, 0.008, 0.006, 0.005, 0.003, 0.002, 0.001};
    const int32_t tier = salary_tier(offer.salary[0], *league);
    // Greed raises the price, and the last term shrinks as affinity nears 100. With affinity 50,
    // halved greed 50 and tier 2 it is 1.1 - 0.1 + 0.1 + 0.008 * 50 = 1.5.
    double factor = 1.1 - affinity / 500.0 + (personality_greed / 2) / 500.0 +
                    SHARE_BY_TIER[std::max(tier, 0)] * (100.0 - affinity);
    if (factor > 1.5 && get_current_season_performance() <= 5) factor = 1.5;
    factor = std::min(factor, 2.0);
    if (!league->is_pre_arbitration_player(id) && offer.years >= 1 && offer.years < CONTRACT_MAX_YEARS) {
        // The average is taken before the year is added, so the longer contract pays the same per
        // year and spreads it evenly.
        const int32_t average = offer.get_average_salary();
        ++offer.years;
        for (int32_t i = 0; i < offer.years; ++i) offer.salary[i] = average;
    }
    apply_extension_length(offer, *league);
    scale_salaries(offer, factor, *league);

    CONTRACT_OFFER demand;
    make_extension_demand_offer(demand, team_id);
    const int64_t current = get_current_salary();
    for (int32_t i = 0; i < offer.years; ++i) {
        int64_t salary = offer.salary[i];
        const int64_t raise = round64(1.15 * current);
        if (salary < raise) {
            // After a deep fall he asks for the midpoint. On 10 million, 9 becomes the 11.5
            // million raise, and 1 becomes 5.5. A salary of 5 becomes 7.5, which the step below
            // then lifts to 10.
            salary = current - salary > 2499999 && round64(0.6 * current) >= salary
                         ? salary + (current - salary) / 2
                         : raise;
        }
        salary = std::max<int64_t>(salary, league->rules_minimum_salary);
        if (salary < current && salary > round64(0.6 * current)) salary = current;
        // Keeps the asking price from falling below the first-year demand, the figure
        // make_extension_demand_offer sets for accepting an extension.
        salary = std::max<int64_t>(salary, demand.salary[0]);
        offer.salary[i] = to_salary(salary);
    }
}

int32_t PLAYER::get_extension_asking_average(int32_t team_id) {
    if (team_id == 0) team_id = first_team_of_top_league();
    if (accepts_minor_league_contract(team_id, true)) return 0;
    CONTRACT_OFFER offer;
    make_extension_asking_offer(offer, team_id);
    return offer.get_average_salary();
}

void PLAYER::estimate_extension_demand(CONTRACT_OFFER& offer, int32_t team_id) {
    offer = CONTRACT_OFFER();
    if (team_id == 0) team_id = first_team_of_top_league();
    const TEAM* team = lookups().team(team_id);
    LEAGUE* league = team != nullptr ? find_governing_league(team->league_id) : nullptr;
    if (league == nullptr) return;
    // An estimate works without the playing-time discount and without building an arbitration
    // contract; arbitration shows just in the factor below.
    const PLAYER_CONTRACT request = make_contract_request(league->league_id, true, true);
    static_cast<PLAYER_CONTRACT&>(offer) = request;
    offer.prepare(team_id, CONTRACT_OFFER_EXTENSION, id, false, record_offer_services());
    offer.season_year = league->season_year;
    if (accepts_minor_league_contract(team_id, true)) {
        offer.years = 0;
        for (int32_t& salary : offer.salary) salary = 0;
        return;
    }
    const double affinity = (get_team_preference(team_id, true, false) + get_loyalty_affinity(team_id)) / 2.0;
    double factor = 1.1 - affinity / 500.0;
    apply_extension_length(offer, *league);
    if (league->is_pre_arbitration_player(id)) {
        // The first year alone drops to the minimum. Years added by apply_extension_length were
        // copied before this and keep the requested salary.
        offer.salary[0] = league->rules_minimum_salary;
        factor = 1.0;
    } else if (league->is_arbitration_eligible(id)) {
        factor += 0.1;
    } else {
        factor += 0.35;
        // The surcharge of 0.35 shrinks with age, starting with a step of 0.1 at 33. At 35 it is
        // down to 0.15.
        if (age > 32) factor -= 0.05 * (age - 31);
    }
    scale_salaries(offer, factor, *league);
}

void PLAYER::make_counter_offer(CONTRACT_OFFER& counter, const CONTRACT_OFFER& last, bool extension) {
    counter = CONTRACT_OFFER();
    const int32_t team_id = last.contract_team_id;
    const TEAM* team = lookups().team(team_id);
    const LEAGUE* league = team != nullptr ? find_governing_league(team->league_id) : nullptr;
    // The counter stays blank for a player who would take a minor league deal, as well as for an
    // unknown team or league.
    if (team == nullptr || league == nullptr || accepts_minor_league_contract(team_id, false)) return;

    CONTRACT_OFFER asking;
    if (extension) {
        make_extension_asking_offer(asking, team_id);
    } else {
        make_free_agent_demand_offer(asking, team_id);
    }
    // A far too low offer meets the full asking price. That includes a refused first bid of a
    // human-run team without a rival, since answer_contract_offer sets its gap to -3.
    if ((last.is_major == 0 && !accepts_minor_league_contract(team_id, false)) || last.answer_gap < -2 ||
        (extension && last.answer_code == CONTRACT_ANSWER_EXTENSION_REFUSED)) {
        counter = asking;
        return;
    }

    const double greed = personality_greed;
    CONTRACT_OFFER base;
    const CONTRACT_OFFER* favoured = favoured_offer(*this);
    const bool favours_other = !extension && favoured != nullptr && favoured->contract_team_id != team_id;
    if (extension) {
        make_extension_demand_offer(base, team_id);
    } else if (favours_other) {
        // Works on a copy, so the favoured offer itself keeps its salaries. With 9 preference
        // steps for the other club this one has to pay 10% more, and the asking price rises as
        // well.
        base = *favoured;
        base.is_major = 1;
        const int32_t steps = get_preference_steps(favoured->contract_team_id, team_id);
        for (int32_t i = 0; i < base.years; ++i) {
            base.salary[i] = std::max(to_salary(round64(base.salary[i] * (1.0 + (steps + 1) / 100.0))),
                                      league->rules_minimum_salary);
            asking.salary[i] += round_to_int((greed / 4000.0 + 0.1) * asking.salary[i]);
        }
    } else {
        build_team_contract_offer(base, team_id);
    }

    const double liking = (get_team_preference(team_id, true, false) + get_loyalty_affinity(team_id)) / 2.0;
    const int32_t last_average = last.get_average_salary();
    // While another club is favoured the round stays at 1, so the player does not come down in
    // price however long the talks go on.
    const int32_t round = favours_other ? 1 : last.negotiation_round;
    int32_t length = std::max<int32_t>(asking.years, 1);
    int64_t yearly = 0;
    // The club has already passed his lower mark, so he builds on its own average: 2% more plus
    // greed / 4000, which is 7% at greed 200. For an extension he stays at that average.
    if (base.get_average_salary() < last_average) {
        yearly = last_average;
        if (!extension) yearly += round64((greed / 4000.0 + 0.02) * last_average);
    } else {
        // The share of the way from base to asking price that he still wants; it falls with the
        // rounds and with liking. At liking 100 in round 2 it is 100 - 20 - 20 = 60%, so between 8
        // and 12 million he asks for 10.4.
        const double percent =
            std::max(10.0 - liking / 12.0, 100.0 - liking / 5.0 - (liking / 20.0 + 5.0) * round);
        yearly = base.get_average_salary() +
                 round64(percent / 100.0 * (asking.get_average_salary() - base.get_average_salary()));
        if (!favours_other) {
            if ((liking > 50 && round > 0) || (liking > 20 && round > 3)) length = base.years;
            // In later rounds the length moves toward the club's. Against an offer of 3 years, 4
            // becomes 3 at once and 6 becomes 5; against an offer of 4 years, 2 becomes 3.
            if ((liking > 50 && round > 1) || (liking > 20 && round > 5)) {
                const int32_t offered_years = last.years;
                if (length == offered_years + 1 || (round > 6 && length == offered_years + 2)) {
                    length = offered_years;
                } else if (length > offered_years + 2) {
                    --length;
                } else if (length < offered_years) {
                    ++length;
                }
            }
        }
        length = std::max(length, 1);
        if (length < base.years) {
            const PLAYER_CONTRACT request = make_contract_request(team->league_id, false, false);
            // Giving up years has its price: the yearly salary rises by the same credit that
            // evaluate grants a shorter contract.
            yearly += round64(length_credit_factor(age, length) * request.salary[0] * (base.years - length));
        }
    }
    const int64_t step = std::max<int32_t>(league->money_round_step, 1);
    // Rounds up, so the step does not cost the player money: with a step of 5000, 10,401,000
    // becomes 10,405,000. The step is at least 1 to keep the division valid.
    yearly = (yearly + step - 1) / step * step;
    // Keeps him from asking for less per year than the club has just offered.
    if (yearly < last_average) {
        yearly = last_average + round64((greed / 5000.0 + 0.02) * last_average);
        yearly = (yearly + step - 1) / step * step;
    }
    // Starting from the asking offer keeps its clauses and bonuses; the years and salaries are
    // then replaced by a flat contract. The length is clamped before the cast, which would
    // otherwise wrap.
    counter = asking;
    counter.years = static_cast<uint8_t>(std::clamp(length, 1, CONTRACT_MAX_YEARS));
    for (int32_t i = 0; i < CONTRACT_MAX_YEARS; ++i)
        counter.salary[i] = i < counter.years ? to_salary(yearly) : 0;
    if (counter.years == 1) {
        counter.last_year_team_option = 0;
        counter.last_year_player_option = 0;
    }
}

// --- Submission and the daily answers ---------------------------------------------------------------

void PLAYER::submit_contract_offer(CONTRACT_OFFER& offer) {
    offer.is_submitted = 1;
    // Opens the offer for a new answer, and the new date restarts the waiting times in
    // answers_offer_today. A changed offer must therefore come through here to be considered
    // again.
    offer.is_answered = 0;
    if (offer.negotiation_round < INT16_MAX) ++offer.negotiation_round;
    offer.stamp_date(world_today());
    // The round has already been raised, so a rumour can arise in the first two submissions. At
    // talent 5 the second draw passes with 1 to 4 out of 10.
    if (random_1_to_n(15) == 1 && random_1_to_n(10) < get_talent_class() && offer.negotiation_round < 3) {
        if (TEAM* team = lookups().team(offer.contract_team_id)) {
            player_services().send_negotiation_rumour_news(*team, *this, lookups().league(team->league_id),
                                                           offer);
        }
    }
}

bool PLAYER::answers_offer_today(const CONTRACT_OFFER& offer, const LEAGUE& league) {
    const bool free_agent_offer = offer.offer_type == CONTRACT_OFFER_FREE_AGENT;
    const bool quiet =
        league.league_state == LEAGUE_STATE_OFFSEASON || league.league_state == LEAGUE_STATE_PRESEASON;
    CALENDAR_DATE due = offer.offer_date;
    CALENDAR_DATE earliest = offer.offer_date;
    int32_t wait = 7;
    due.add_days(2);
    if (free_agent_offer && quiet) {
        // Stars let free agent bids ripen longer: at talent 5 the answer is due after 2 + 10 = 12
        // days, with a daily chance of 1 in 15 before that. Other offers are due after 2 days,
        // with a chance of 1 in 7.
        due.add_days(2 * get_talent_class());
        wait = 15;
        earliest.add_days(1);
    }
    const WORLD* world = world_of();
    if (world != nullptr && world->online_league_mode != 0) {
        // An online league replaces the due date with 4 days for all talents. The earliest day and
        // the daily chance still apply.
        due = offer.offer_date;
        due.add_days(4);
    }
    const CALENDAR_DATE now = world_today();
    // Must come before the other tests: in the quiet months it blocks even a lucky draw on the day
    // of the offer, and for free agents on the next day too. Winter meetings lift the block.
    if (quiet && league.winter_meetings == 0 && !is_later_day(now, earliest)) return false;
    if (league.winter_meetings != 0 || is_later_day(now, due)) return true;
    if (free_agent_offer && league.league_state >= LEAGUE_STATE_SPRING_TRAINING &&
        league.league_state <= LEAGUE_STATE_PLAYOFFS) {
        return true;
    }
    if (!free_agent_offer && league.league_state == LEAGUE_STATE_OFFSEASON &&
        league.is_arbitration_eligible(id)) {
        if (league_event_today(EVENT_ARBITRATION, league.league_id)) return true;
        if (random_1_to_n(5) == 1) return true;
    }
    return random_1_to_n(wait) == 1;
}

void PLAYER::answer_contract_offer(CONTRACT_OFFER& offer, const LEAGUE& league, TEAM& team,
                                   bool& answered_against_favoured) {
    CONTRACT_OFFER* favoured = favoured_offer(*this);
    // A resubmitted favourite must not be compared with itself, as it would tie and win. It is
    // judged as if the player had no favourite.
    if (favoured == &offer) favoured = nullptr;
    CONTRACT_EVALUATION result;
    offer.is_answered = 1;
    if (offer.offer_type == CONTRACT_OFFER_EXTENSION) {
        if (favoured != nullptr) {
            offer.evaluate(favoured, result);
            // An extension that loses to a favoured offer is refused outright, whatever the reason
            // evaluate gave, and make_counter_offer answers that code with the full asking price.
            if (result.answer_code != CONTRACT_ANSWER_ACCEPTED)
                result.answer_code = CONTRACT_ANSWER_EXTENSION_REFUSED;
        } else {
            CONTRACT_OFFER demand;
            make_extension_demand_offer(demand, team.team_id);
            offer.evaluate(&demand, result);
        }
    } else if (favoured != nullptr) {
        offer.evaluate(favoured, result);
    } else if (team.human_team != 0) {
        CONTRACT_OFFER reference;
        make_reference_offer(reference, team.team_id);
        offer.evaluate(&reference, result);
        if (result.answer_code != CONTRACT_ANSWER_ACCEPTED) result.answer_gap = -3;
    } else {
        // A computer-run team without a rival bid needs no comparison: its offer becomes the
        // favourite, which later bids have to beat.
        result.answer_code = CONTRACT_ANSWER_ACCEPTED;
    }
    // Holds for the last offer answered in a day's run. sign_favoured_offer then leaves out the
    // early-signing draw, which gives a beaten club time to respond.
    answered_against_favoured = favoured != nullptr;
    offer.answer_code = result.answer_code;
    offer.answer_gap = result.answer_gap;
    offer.answer_years = result.answer_years;

    const bool accepted = offer.answer_code == CONTRACT_ANSWER_ACCEPTED;
    if (accepted) {
        if (favoured != nullptr) {
            // Runs before the favourite is replaced below, while the beaten offer can still be
            // named.
            if (TEAM* earlier = lookups().team(favoured->contract_team_id);
                earlier != nullptr && is_managed_team(*earlier)) {
                // The letter to the earlier club names the club that bettered its offer.
                player_services().send_better_offer_letter(*this, team, lookups().league(team.league_id), offer,
                                                           *favoured);
            }
            if (offer.offer_type == CONTRACT_OFFER_FREE_AGENT &&
                offer.contract_team_id != favoured->contract_team_id && offer.negotiation_round > 1) {
                // Outbidding another club gives a round back, so a bidding contest uses up less of
                // the player's patience. The round does not fall below 1.
                --offer.negotiation_round;
            }
        }
        club().contract_offers.best_contract_offer_id = offer.offer_id;
    } else {
        if (offer.offer_type == CONTRACT_OFFER_EXTENSION) apply_morale_event(MORALE_EXTENSION_TURNED_DOWN);
        // Patience is measured in rounds: with a patience of 4 the fourth refused submission ends
        // the talks. Low morale ends them sooner, but just when he has another offer, and it
        // already includes a turned-down extension.
        const bool out_of_patience = get_patience(team.team_id) <= offer.negotiation_round;
        if (out_of_patience || (favoured != nullptr && compute_morale() < 20)) {
            offer.answer_code = CONTRACT_ANSWER_BROKE_OFF;
        }
    }

    const bool in_season = league.league_state == LEAGUE_STATE_REGULAR_SEASON;
    // No answer letter is needed here, because sign_favoured_offer sends managed teams a letter of
    // thanks when the deal is made.
    const bool quiet_acceptance = accepted && (offer.offer_type == CONTRACT_OFFER_EXTENSION || in_season);
    if (is_managed_team(team) && !quiet_acceptance) {
        player_services().send_offer_answer_letter(team, *this, lookups().league(team.league_id), offer);
    }
}

void PLAYER::process_contract_offers() {
    // (A player without a club part holds no offers.)
    if (may_hold_offers_ == 0 || !club_part_) return;
    PTRARRAY& list = club_part_->contract_offers.offers;
    // With neither offers nor a favourite left the flag is cleared, and the following days return
    // at the first test.
    if (list.get_count() == 0 && club_part_->contract_offers.best_contract_offer_id == 0) {
        may_hold_offers_ = 0;
        return;
    }
    const CALENDAR_DATE now = world_today();

    // Answered offers that were refused are dropped after 31 days.
    for (int32_t i = 0; i < list.get_count();) {
        CONTRACT_OFFER* offer = list.get_as<CONTRACT_OFFER>(i);
        if (offer != nullptr && offer->is_answered != 0 && offer->answer_code != CONTRACT_ANSWER_ACCEPTED &&
            CALENDAR_DATE::get_days_difference(now, offer->offer_date) > ANSWERED_OFFER_KEPT_DAYS) {
            // Marked void before it leaves this list, since other holders of the offer, such as
            // the services' list, may still reach it. The index stays put because the next entry
            // moves into its place.
            offer->is_void = 1;
            list.remove_at(i);
            continue;
        }
        ++i;
    }

    bool last_answered_against_favoured = false;
    for (int32_t i = 0; i < list.get_count();) {
        CONTRACT_OFFER* offer = list.get_as<CONTRACT_OFFER>(i);
        if (offer == nullptr) {
            list.remove_at(i);
            continue;
        }
        // Once he has a club, free agent bids are void whether answered or not; extension offers
        // stay.
        if (free_agent == 0 && offer->offer_type == CONTRACT_OFFER_FREE_AGENT) {
            offer->is_void = 1;
            list.remove_at(i);
            continue;
        }
        // Advances before the tests below, so that their continue cannot repeat the same entry.
        ++i;
        if (offer->is_submitted == 0 || offer->is_answered != 0) continue;
        TEAM* team = lookups().team(offer->contract_team_id);
        const LEAGUE* league = team != nullptr ? find_governing_league(team->league_id) : nullptr;
        if (league == nullptr || !answers_offer_today(*offer, *league)) continue;
        answer_contract_offer(*offer, *league, *team, last_answered_against_favoured);
    }

    // Signing waits until the day's offers have been answered, so the best of them wins. It also
    // voids the offers, which must not happen inside the loop. A favourite from earlier days is
    // tried again here.
    CONTRACT_OFFER* favoured = favoured_offer(*this);
    if (favoured != nullptr) sign_favoured_offer(*favoured, last_answered_against_favoured);
}

void PLAYER::sign_favoured_offer(CONTRACT_OFFER& offer, bool answered_against_favoured) {
    TEAM* team = lookups().team(offer.contract_team_id);
    const LEAGUE* league = team != nullptr ? find_governing_league(team->league_id) : nullptr;
    if (team == nullptr || league == nullptr) return;
    const bool extension = offer.offer_type == CONTRACT_OFFER_EXTENSION;
    const bool offseason = league->league_state == LEAGUE_STATE_OFFSEASON;

    if (!extension) {
        const bool season_on = league->league_state == LEAGUE_STATE_SPRING_TRAINING ||
                               league->league_state == LEAGUE_STATE_REGULAR_SEASON;
        // In the quiet months he does not sign while another free agent bid awaits its answer.
        // Spring training, the regular season or a running countdown end that patience.
        if (club().contract_offers.has_any_pending_contract_offer(CONTRACT_OFFER_FREE_AGENT) && !season_on &&
            free_agent_countdown == 0) {
            return;
        }
        CALENDAR_DATE decision = offer.offer_date;
        // With greed 100 and talent 5 in the offseason he decides after 10 + 2 + 10 = 22 days,
        // counted from the date of the offer. A draw of 1 in 6 may bring it forward.
        decision.add_days(personality_greed / 10 + 2 + (offseason ? 2 * get_talent_class() : 0));
        const bool draw = !answered_against_favoured && random_1_to_n(6) == 1;
        const bool signs = !offseason || draw || free_agent_countdown > 0 || is_later_day(world_today(), decision);
        if (!signs) return;
        if (team->inactive != 0) {
            // Drops the inactive club as favourite, so that other bids are no longer measured
            // against its offer.
            club().contract_offers.best_contract_offer_id = 0;
            return;
        }
        // He joins when the organisation has room; otherwise he keeps the
        // offer and tries again tomorrow. Joining voids every offer; the
        // other teams that made one are told once each.
        const std::vector<int32_t> bidders = other_bidding_teams(team->team_id);
        if (!team->add_player(this, &offer, 0, false, false, false)) return;
        for (int32_t bidder : bidders) {
            if (TEAM* other = lookups().team(bidder))
                player_services().send_signed_elsewhere_letter(*other, *this, *team);
        }
        morale_team_transactions = static_cast<int16_t>(std::min(morale_team_transactions + 10, 32767));
        contract = offer;
        clear_salaries_past_length(contract);
        if (offer.is_major != 0) signed_as_major_free_agent() = 1;
    } else {
        // An extension is kept beside the running contract, which goes on unchanged except that
        // its options are dropped: the years after it are now settled. At least one year is
        // stored.
        club().contract_extension = offer;
        club().contract_extension.years =
            static_cast<uint8_t>(std::max<int32_t>(club().contract_extension.years, 1));
        clear_salaries_past_length(club().contract_extension);
        contract.last_year_team_option = 0;
        contract.last_year_player_option = 0;
    }
    team_changed = 1;

    LEAGUE* text_league = lookups().league(team->league_id);
    if (is_managed_team(*team))
        player_services().send_signing_thanks_letter(*this, *team, text_league, offer);
    const int32_t running_salary =
        extension ? offer.salary[0] : offer.salary[std::min<int32_t>(offer.current_year, 9)];
    if (get_talent_class() >= 4 && offer.is_major != 0 &&
        static_cast<int64_t>(running_salary) > 3 * static_cast<int64_t>(league->rules_minimum_salary)) {
        player_services().send_signing_news(*team, *this, text_league, offer, false);
    }
    write_signing_texts(*team, offer, extension);
    if (extension) {
        apply_morale_event(MORALE_SIGNED_EXTENSION);
        team->update_fans_for_player_move(*this, false, true);
    } else {
        // The new man changes the organisation: its computer general manager sorts the rosters out
        // (only where something changed), before his other offers are voided.
        team->manage_roster_ai(true, true, false);
    }
    // Comes last, because the offer signed is one of the player's offers itself and the letters,
    // news and texts above still read it.
    void_contract_offers();
}

std::vector<int32_t> PLAYER::other_bidding_teams(int32_t signing_team_id) const {
    std::vector<int32_t> teams;
    for (int32_t i = 0; i < club().contract_offers.offers.get_count(); ++i) {
        const CONTRACT_OFFER* offer = club().contract_offers.offers.get_as<CONTRACT_OFFER>(i);
        // Refused bids count as well as open ones, as long as they were submitted and not voided.
        // A club with several bids is listed once.
        if (offer == nullptr || offer->is_submitted == 0 || offer->is_void != 0 ||
            offer->contract_team_id == signing_team_id) {
            continue;
        }
        if (std::find(teams.begin(), teams.end(), offer->contract_team_id) == teams.end())
            teams.push_back(offer->contract_team_id);
    }
    return teams;
}

void PLAYER::write_signing_texts(TEAM& team, const CONTRACT_OFFER& offer, bool extension) {
    // The std::string copies the text at once, so it does not depend on the temporary that c_str()
    // points into.
    const std::string position_code = get_position_string(get_position_or_role(), false, false).c_str();
    const std::string link = get_html_link_text().c_str();
    const std::string years = std::to_string(offer.years);
    const std::string total = player_services().get_money_string(offer.get_total_salary()).c_str();
    const std::string team_link = get_html_link(team, true).c_str();
    const bool major = offer.is_major != 0;
    std::string transaction;
    std::string history;
    if (!extension && major) {
        transaction = "Signed free agent " + position_code + " " + link + " to a " + years +
                      "-year contract worth a total of " + total + ".";
        history = "Signed a " + years + "-year contract worth a total of " + total + " with the " +
                  team_link + " organization.";
    } else if (!extension) {
        transaction = "Signed free agent " + position_code + " " + link + " to a minor league contract.";
        history = "Signed a minor league contract with the " + team_link + " organization.";
    } else if (major) {
        transaction = "Signed " + position_code + " " + link + " to a " + years +
                      "-year contract extension worth a total of " + total + ".";
        history = "Signed a " + years + "-year contract extension worth a total of " + total + " with the " +
                  team_link + " organization.";
    } else {
        transaction = "Signed " + position_code + " " + link + " to a minor league contract extension.";
        history = "Signed a " + years + "-year minor league contract extension with the " + team_link +
                  " organization.";
    }
    // A running countdown marks a discovered player, and his history gains a sentence naming his
    // nation. The search stops at the first name found.
    if (!extension && free_agent_countdown > 0) {
        std::string nation;
        if (const WORLD* world = world_of()) {
            for (int32_t i = 0; i < world->nations.get_count() && nation.empty(); ++i) {
                const NATION* entry = world->nations.get_as<NATION>(i);
                if (entry != nullptr && entry->nation_id == nation_id) nation = entry->name.c_str();
            }
        }
        history += " Was discovered in " + nation + ".";
    }
    team.add_transaction(transaction.c_str(), major, true);
    add_history_line(history.c_str());
}

// --- Availability to a league
// -------------------------------------------------------------------------------

bool PLAYER::is_available_to_league(int32_t league_id) {
    const LEAGUE* league = find_governing_league(league_id);
    if (league == nullptr) return false;
    // This query also repairs the player: a draft league that can no longer be found is cleared
    // for good, so it no longer ties him to it.
    if (draft_league_id != 0 && find_governing_league(draft_league_id) == nullptr) draft_league_id = 0;
    const LEAGUE* draft = find_governing_league(draft_league_id);
    if (draft == league || (draft == nullptr && league->rules_free_agents_from_other_leagues != 0))
        return true;
    if (find_governing_league(last_league_id) == league) return true;
    if (has_played_in_league(league->league_id, true)) return true;
    if (lists().season_batting_lines.get_count() != lists().season_pitching_lines.get_count() &&
        league->rules_free_agents_from_other_leagues != 0) {
        return true;
    }
    // Past this point a player without a draft league faces a league that takes no outsiders, so
    // he is available just when he has no last league. The two rules below therefore matter for
    // players tied to another draft league.
    const LEAGUE* home = draft != nullptr ? draft : find_governing_league(last_league_id);
    if (home == nullptr || home == league) return true;
    // Both sides must agree: the home league has to let its free agents leave and this league has
    // to take them.
    if (home->rules_free_agents_leave_other_leagues == 0) return false;
    return league->rules_free_agents_from_other_leagues != 0;
}
