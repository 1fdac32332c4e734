// TEAM: the computer's contract extension offers and the money a team has promised beside its payroll
// (draft bonus demands, open draft offers, open free-agent offers).
#include <algorithm>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/contracts/record_offer_services.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// A team with this focus makes no offer to a player at or past the age limit below. The one
// exception is a player listed in the daily run as bound for free agency, since he is added before
// his age is looked at.
constexpr uint8_t TEAM_FOCUS_REBUILDING = 2;
// A rebuilding team keeps no veteran of this age (daily: 35 and older; the sweep: older than 34).
constexpr int32_t REBUILDING_AGE_LIMIT = 35;
// One daily candidate in ten gets through on the draw. An offer he has already answered or a set
// was_traded flag lets him through whatever the draw says.
constexpr int32_t DAILY_EXTENSION_DRAW = 10;
constexpr int32_t SWEEP_PREMIUM_DRAW = 13;
constexpr int32_t SWEEP_CHEAP_ONLY_DIVISOR = 19;
// The class has to be above this, so an arbitration candidate needs 5 or more.
constexpr int32_t HIGH_TALENT_CLASS = 4;
// The preference has to exceed this value, so a player at exactly 50 gets no offer.
constexpr int32_t LEAST_PREFERENCE = 50;
constexpr double ANSWERED_OFFER_RAISE = 1.02;

// A salary cut down to the league's money step.
int32_t cut_to_money_step(int64_t amount, const LEAGUE& league) {
    // The integer division drops the remainder: with a step of 10,000 an amount of 1,259,258
    // becomes 1,250,000. A step of zero or less means no rounding and also keeps the division from
    // failing.
    if (league.money_round_step > 0) amount = amount / league.money_round_step * league.money_round_step;
    return clamp_to_int32(amount);
}

// Every one of the ten yearly salaries times the factor, rounded and cut to the money step.
void raise_salaries(CONTRACT_OFFER& offer, double factor, const LEAGUE& league) {
    // The cut comes after the raise, so a raise smaller than one step can vanish: 1,000,000 times
    // 1.02 with a step of 100,000 is 1,020,000 and falls back to 1,000,000.
    for (int32_t& salary : offer.salary) salary = cut_to_money_step(round_to_int(salary * factor), league);
}

// The major-league contract ends after this season and no extension is signed.
bool is_in_last_year(const PLAYER& player) {
    // current_year counts from zero, so a three-year contract is in its last year when
    // current_year is 2. An extension with any years in it rules the player out, which keeps him
    // from being extended twice.
    return player.contract.is_major != 0 && player.contract.years - player.contract.current_year == 1 &&
           player.club().contract_extension.years == 0;
}

// The result can be null, and both users in this file test it before they walk the offers.
PTRARRAY* offer_collection() { return player_services().get_contract_offers(); }

}  // namespace

// --- Open commitments
// ---------------------------------------------------------------------------------------------------

int32_t TEAM::get_draft_bonus_total() const {
    // Summed in 64 bits and clamped once at the end, so that many large demands cannot wrap around
    // on the way. Ids without a player record add nothing.
    int64_t total = 0;
    for (const int32_t id : unsigned_draft_picks) {
        const PLAYER* player = lookups().player(id);
        if (player != nullptr) total += player->bonus_demand;
    }
    return clamp_to_int32(total);
}

// Counts the draft offers still waiting for an answer. Only the first bonus offer of a pick is
// read, and it weighs in with both its bonus and its yearly salary: 400,000 and 30,000 commit
// 430,000. Once answered it drops out of this sum.
int32_t TEAM::get_draft_offer_total() const {
    int64_t total = 0;
    for (const int32_t id : unsigned_draft_picks) {
        const PLAYER* player = lookups().player(id);
        if (player == nullptr) continue;
        const PLAYER_BONUS_OFFER& offer = player->club().bonus_offers[0];
        if (offer.offer_pending != 0 && offer.offer_answered == 0)
            total += static_cast<int64_t>(offer.signing_bonus) + offer.annual_salary;
    }
    return clamp_to_int32(total);
}

// Adds up the first-year salaries of this team's submitted free-agent offers; get_player_payroll
// adds the result when asked to include offers. With 5 million unanswered, 3 million answered and
// held as the player's best, and 2 million answered but not his best, the total is 8 million.
int32_t TEAM::get_pending_offer_total() const {
    const PTRARRAY* offers = offer_collection();
    if (offers == nullptr) return 0;
    int64_t total = 0;
    for (int32_t i = 0; i < offers->get_count(); ++i) {
        const auto* offer = offers->get_as<CONTRACT_OFFER>(i);
        if (offer == nullptr || offer->is_void != 0 || offer->contract_team_id != team_id ||
            offer->is_submitted == 0 || offer->offer_type != CONTRACT_OFFER_FREE_AGENT)
            continue;
        // The record as it stands: the offer's player is not paged in for his status.
        const PLAYER* player = player_record(offer->player_id);
        // A player who is no longer a free agent has settled his contract, so an old offer to him
        // must stop counting as promised money.
        if (player == nullptr || player->free_agent == 0) continue;
        if (offer->is_answered != 0 &&
            player->club().contract_offers.best_contract_offer_id != offer->offer_id)
            continue;
        total += offer->salary[0];
    }
    return clamp_to_int32(total);
}

// --- Extension offers
// ---------------------------------------------------------------------------------------------------

bool TEAM::offer_contract_extensions(bool include_free_agency_bound, bool sweep) {
    // Offers come only from a team without a parent, and from a human's team only when the
    // computer handles its transactions. False means that one of these opening checks failed; a
    // run that finds nobody to sign still returns true.
    if (parent_team_id != 0 || (prevent_any_moves != 0 && gs_ai_override == 0)) return false;
    if (human_team != 0 && !computer_handles(CONTROL_TRANSACTIONS)) return false;
    LEAGUE* league = find_governing_league(league_id);
    if (league == nullptr || league->rules_financials == 0) return false;
    PTRARRAY* offers = offer_collection();
    if (offers == nullptr) return false;

    const int32_t games_left = league->rules_schedule_games_per_team - g;
    const bool rebuilding = team_focus == TEAM_FOCUS_REBUILDING;
    // The lists are copied: the tests below may refill player_list.
    PTRARRAY considered;
    PTRARRAY listed;
    if (sweep)
        list_organization();
    else
        list_active_roster();
    for (int32_t i = 0; i < player_list.get_count(); ++i) considered.add(player_list.get(i));
    if (!sweep) {
        // The daily list takes free-agency-bound players at once when the caller wants them,
        // without the tests on wishes, age or preference. The others must first be candidates by
        // service time or by arbitration and talent, then pass the draw, the preference and
        // performance tests and the league's calendar.
        for (int32_t i = 0; i < considered.get_count(); ++i) {
            PLAYER* player = considered.get_as<PLAYER>(i);
            if (player == nullptr || !is_in_last_year(*player)) continue;
            const bool arbitration = league->is_arbitration_eligible(player->id);
            const bool free_agency_next = !arbitration && !league->is_pre_arbitration_player(player->id);
            // A player one year short of free agency is still in arbitration
            // (or pre-arbitration) by his years; he counts as bound for free
            // agency when the games left complete his last year.
            const bool one_year_short = league->rules_fa_minimum_years > 0 &&
                                        player->mlb_service_years == league->rules_fa_minimum_years - 1;
            if (include_free_agency_bound && free_agency_next) {
                listed.add(player);
                continue;
            }
            if (player->wants_to_test_free_agency(team_id) ||
                player->club().contract_offers.has_pending_contract_offer(team_id,
                                                                          CONTRACT_OFFER_EXTENSION) ||
                player->refuses_to_negotiate(team_id) || (rebuilding && player->age >= REBUILDING_AGE_LIMIT))
                continue;
            bool candidate = false;
            const int32_t fa_years = league->rules_fa_minimum_years;
            if ((free_agency_next || one_year_short) && fa_years > 0) {
                const int32_t days_a_year = league->rules_min_service_days;
                // The games left stand in for the service days the player can still gain. With 172
                // days a year and a minimum of 6 years, his days plus the games left must reach
                // 1,032 for the integer division to give 6.
                candidate = player->mlb_service_years >= fa_years ||
                            (player->mlb_service_years == fa_years - 1 && days_a_year > 0 &&
                             (player->mlb_service_days + games_left) / days_a_year >= fa_years);
            }
            // The parity of team id plus personal number splits the players in a fixed way, so a
            // given team and player get the same result on each daily run instead of a new chance.
            if (!candidate && arbitration)
                candidate = (static_cast<int64_t>(team_id) + player->personal_number_a) % 2 != 0 &&
                            player->get_talent_class() > HIGH_TALENT_CLASS;
            if (!candidate) continue;
            const bool answered = player->club().contract_offers.find_answered_contract_offer(
                                      team_id, CONTRACT_OFFER_EXTENSION) != nullptr;
            // The draw stands first in the condition, so a random number is used up for each
            // candidate, even one who passes without it. Moving it would change the sequence of
            // later draws.
            if (random_1_to_n(DAILY_EXTENSION_DRAW) != 1 && !answered && player->was_traded == 0) continue;
            if (player->get_team_preference(team_id, false, false) <= LEAST_PREFERENCE ||
                player->get_current_season_performance() < 0.0)
                continue;
            // From spring training to the playoffs each remaining candidate is listed. In the
            // off-season only those whose second personal number leaves 1 when divided by 3 are,
            // unless an earlier offer was answered.
            const uint8_t state = league->league_state;
            if ((state >= LEAGUE_STATE_SPRING_TRAINING && state <= LEAGUE_STATE_PLAYOFFS) ||
                (state == LEAGUE_STATE_OFFSEASON && player->personal_number_b % 3 == 1) || answered)
                listed.add(player);
        }
    } else {
        for (int32_t i = 0; i < considered.get_count(); ++i) {
            PLAYER* player = considered.get_as<PLAYER>(i);
            if (player == nullptr || player->contract.is_major == 0 || !is_in_last_year(*player)) continue;
            if (!player->has_played_for_team_in_year(team_id, league->season_year)) continue;
            if (player->club().contract_offers.has_pending_contract_offer(team_id, CONTRACT_OFFER_EXTENSION))
                continue;
            if (rebuilding && player->age >= REBUILDING_AGE_LIMIT) continue;
            if (!league->is_arbitration_eligible(player->id)) continue;
            // About one pairing of team and player in nineteen is held to cheap extensions, for
            // example team 7 with number 13, as 20 leaves 1. Only then is his demand worked out,
            // and he is passed over when its first salary reaches the league's third salary level.
            if ((static_cast<int64_t>(team_id) + player->personal_number_a) % SWEEP_CHEAP_ONLY_DIVISOR == 1) {
                CONTRACT_OFFER demand;
                player->make_extension_demand_offer(demand, team_id);
                if (demand.salary[0] >= league->rules_player_salary[2]) continue;
            }
            listed.add(player);
        }
    }

    for (int32_t i = 0; i < listed.get_count(); ++i) {
        PLAYER* player = listed.get_as<PLAYER>(i);
        // From here both lists share one path. The entries were tested for null before they were
        // added, so the pointer is used directly.
        if (player->club().contract_offers.favours_offer_from(team_id, *offers)) continue;
        if (!league->is_player_eligible(player->id, team_id, false)) continue;
        player->trade_status = 0;
        if (const CONTRACT_OFFER* answered = player->club().contract_offers.find_answered_contract_offer(
                team_id, CONTRACT_OFFER_EXTENSION)) {
            CONTRACT_OFFER* open = player->club().contract_offers.get_open_contract_offer(
                team_id, CONTRACT_OFFER_EXTENSION, player->id, *offers, record_offer_services());
            if (open == nullptr) continue;
            // The answered terms are copied before the open offer is written, so the source stays
            // whole even if both pointers lead to the same record.
            const CONTRACT_OFFER copy = *answered;
            open->assign(copy);
            raise_salaries(*open, ANSWERED_OFFER_RAISE, *league);
            player->submit_contract_offer(*open);
            continue;
        }
        CONTRACT_OFFER offer;
        offer.prepare(team_id, CONTRACT_OFFER_EXTENSION, player->id, false, record_offer_services());
        player->make_extension_demand_offer(offer, team_id);
        if (sweep) {
            for (int32_t& salary : offer.salary) {
                // Each year gets its own draw, so the yearly raises differ. A greed of 100 and a
                // draw of 7 give 0.05 + 1.02 + 0.07 = 1.14; with no greed the factor lies between
                // 1.03 and 1.15.
                const double factor = player->personality_greed * 0.0005 + 1.02 +
                                      0.01 * random_1_to_n(SWEEP_PREMIUM_DRAW);
                salary = cut_to_money_step(round_to_int(salary * factor), *league);
            }
        }
        offer.negotiation_round = 1;
        // Only the daily run asks whether the team can pay. The sweep's offers go out without that
        // test, premium included.
        if (!sweep && !can_afford_contract_offer(offer)) continue;
        // The local offer ends with this turn of the loop, so the player's list and the submitted
        // mark must use the stored record and not the local one.
        CONTRACT_OFFER* stored = add_contract_offer(*offers, offer);
        if (stored == nullptr) continue;
        player->club().contract_offers.offers.add(stored);
        stored->is_submitted = 1;
    }
    return true;
}
