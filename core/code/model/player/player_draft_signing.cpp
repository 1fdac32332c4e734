// The drafted player's side of the signing negotiation: how hard he is to sign, what he asks (a bonus, for
// some first-round picks a major-league contract too), and how and when he answers an offer.
#include <algorithm>
#include <cstdint>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Signability codes: 1 "Extremely Hard" .. 5 "Very Easy".
constexpr int32_t HARDEST_TO_SIGN = 1;
constexpr int32_t EASIEST_TO_SIGN = 5;

// The share of his bonus demand (percent) an offer must reach, or the demand
// offer asks, by signability; the demand offer and the answer differ for the
// hard ones.
int32_t demand_offer_percent(int32_t signability, int32_t greed) {
    // Whole-number division keeps the greed part coarse: at greed 100, code 2 asks 95 + 2 = 97
    // percent and code 3 asks 80 + 5 = 85.
    switch (signability) {
        case 1:
            return 100;
        case 2:
            return 95 + greed / 40;
        case 3:
            return 80 + greed / 20;
        case 4:
            return 70 + greed / 20;
        default:
            return 50 + greed / 20;
    }
}

// Compared with the demand offer, only code 2 starts lower (90 instead of 95), so at greed 100 he
// asks for 97 percent but settles for 92. The cap keeps a greedy player from requiring more than
// his full demand.
int32_t required_percent(int32_t signability, int32_t greed) {
    switch (signability) {
        case 1:
            return 100;
        case 2:
            return std::min(100, 90 + greed / 40);
        case 3:
            return std::min(100, 80 + greed / 20);
        case 4:
            return std::min(100, 70 + greed / 20);
        default:
            return std::min(100, 50 + greed / 20);
    }
}

// The slot of the pick when the amount falls below it: all of it for the
// hard and normal ones, 90% for the easy and 75% for the very easy ones.
int64_t raised_to_slot(int64_t amount, int64_t slot, int32_t signability) {
    if (amount >= slot) return amount;
    if (signability == 4) return round_to_int(0.9 * static_cast<double>(slot));
    if (signability == 5) return round_to_int(0.75 * static_cast<double>(slot));
    return slot;
}

// An offer's value: the bonus, plus the major-league contract's years at its
// salary above the minimum.
int64_t offer_value(const PLAYER_BONUS_OFFER& offer, int32_t minimum) {
    int64_t value = offer.signing_bonus;
    if (offer.include_major_contract != 0) {
        // Both factors are widened before multiplying so that a long, rich contract cannot
        // overflow 32 bits. With a minimum of 500,000, a bonus of 1,000,000 plus 3 years at
        // 700,000 is worth 1,600,000.
        value += static_cast<int64_t>(offer.contract_years) *
                 (static_cast<int64_t>(offer.annual_salary) - minimum);
    }
    return value;
}

// Today is a draft-pick signing deadline of the league (0: of any league).
bool is_signing_deadline_today(int32_t league_id) {
    const WORLD* world = lookups().world();
    if (world == nullptr) return false;
    for (int32_t i = 0; i < world->league_events.get_count(); ++i) {
        const auto* event = world->league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != EVENT_DRAFT_PICK_SIGNING_DEADLINE) continue;
        if (event->event_over != 0 || event->deleted != 0) continue;
        // An event with league 0 counts for every league, just as a league_id of 0 matches every
        // event.
        if (league_id != 0 && event->league_id != league_id && event->league_id != 0) continue;
        if (event->start_date.is_same_day(world->current_date)) return true;
    }
    return false;
}

// The draw that decides whether he answers today, by the days the offer waited.
bool answers_today(int32_t days_waited) {
    // The chance grows with the wait, from one in ten during the first two days to a coin flip
    // after ten. Each call draws anew, so asking more than once a day would speed up his answer.
    if (days_waited <= 2) return random_1_to_n(10) == 1;
    if (days_waited <= 4) return random_1_to_n(7) == 1;
    if (days_waited <= 7) return random_1_to_n(5) == 1;
    if (days_waited <= 10) return random_1_to_n(3) == 1;
    return !random_coin_flip();
}

}  // namespace

// No random draw is made here: the result rests on stored fields, so the methods that ask during
// one negotiation agree with each other. The remainder test picks 10 of 121 values, about one in
// twelve.
bool PLAYER::is_draft_holdout() const {
    return college == 0 && projected_draft_round >= 2 && projected_draft_round <= 5 &&
           personal_number_b % 121 < 10;
}

// Works out the signability code, where lower is harder. Team 0 means no particular team and
// starts from a fixed 4 or 5 instead of his preference. Holdouts return first, so nothing below
// can soften them.
int32_t PLAYER::get_signability(int32_t team_id) const {
    if (is_draft_holdout()) return HARDEST_TO_SIGN;
    const bool with_team = team_id != 0;
    const int32_t preference = with_team ? get_team_preference(team_id, false, true) : 0;
    int32_t signability = 0;
    if (college != 0) {
        signability = with_team ? preference / 10 + 1 : 4;
        // The two age tests add up: a college player of 20 with preference 30 starts at 30 / 10 +
        // 1 = 4 and ends at 2.
        if (age <= 21) --signability;
        if (age <= 20) --signability;
    } else {
        signability = with_team ? preference / 10 + 2 : 5;
        if (personal_number_a % 200 < personality_intelligence + 20) signability -= 3;
        if (personal_number_b % 4 == 1 && personality_intelligence > 120) signability = HARDEST_TO_SIGN;
    }
    // Applied after the adjustments above, so even a player just set to the hardest code moves to
    // 3 once he has refused to sign. The clamp must come last because the sums can leave the 1 to
    // 5 range on either side.
    if (refused_to_sign != 0) signability += 2;
    return std::clamp(signability, HARDEST_TO_SIGN, EASIEST_TO_SIGN);
}

bool PLAYER::signs_for_slot_bonus(int32_t team_id) const {
    if (wants_major_league_contract() || is_draft_holdout()) return false;
    if (projected_draft_round == 1) return false;
    if (college != 0) {
        const LEAGUE* league = lookups().league(league_id);
        // A college player who has reached the league's maximum age takes the slot money whatever
        // his signability. A maximum of 0 means there is no limit.
        if (league != nullptr && league->age_maximum != 0 && age >= league->age_maximum) return true;
    }
    // Beyond round 2 no team is needed; otherwise the answer is yes only for a named team he finds
    // at least normal to sign with.
    return projected_draft_round > 2 || (team_id != 0 && get_signability(team_id) > 2);
}

bool PLAYER::wants_major_league_contract() const {
    if (draft_round != 1 || draft_overall_pick >= 30 || age < 20) return false;
    // Greed sets the odds: at greed 90, half of the 180 remainders pass. The stored number keeps
    // his wish the same from one call to the next.
    if (personal_number_a % 180 >= personality_greed) return false;
    return draft_overall_pick <= 5 || personal_number_c % 4 == 1;
}

// Fills in the years and yearly salary he would ask. It does not check whether he wants such a
// contract, so callers test that themselves or use only the figures. Without a league both stay 0
// and it returns false.
bool PLAYER::get_draft_major_league_demand(int32_t& years, int32_t& salary) const {
    years = 0;
    salary = 0;
    const LEAGUE* league = lookups().league(draft_league_id);
    if (league == nullptr) return false;
    years = std::max<int32_t>(league->rules_salary_arbitration_minimum_years, 2);
    if (draft_overall_pick == 1 && personal_number_a % 2 == 0) ++years;
    const int64_t demand = bonus_demand;
    const int32_t greed = personality_greed;
    int64_t amount = demand + round_to_int(greed * static_cast<double>(demand) / 200.0);
    // One of the top three picks may ask far more. With a bonus demand of 3,000,000 and greed 100,
    // the amount goes from 4,500,000 to 7,500,000, which makes 2,500,000 a year instead of
    // 1,500,000.
    if (draft_overall_pick >= 1 && draft_overall_pick <= 3 && personal_number_c % 100 < greed) {
        amount += demand / 2 + round_to_int(greed * static_cast<double>(demand) / 200.0);
    }
    const int64_t step = 10 * static_cast<int64_t>(league->money_round_step);
    // The amount is always split by three, whatever the number of years asked.
    int64_t yearly = amount / 3;
    if (step > 0) yearly = yearly / step * step;
    // The floor of twice the minimum salary comes after the rounding, so rounding down cannot push
    // the salary below it.
    salary =
        clamp_to_int32(std::max<int64_t>(yearly, 2 * static_cast<int64_t>(league->rules_minimum_salary)));
    return true;
}

int32_t PLAYER::get_draft_slot_bonus() const {
    const LEAGUE* league = lookups().league(draft_league_id);
    if (league == nullptr) return 0;
    int32_t round = draft_round;
    const bool supplemental_round =
        league->draft_had_supplemental_round != 0 || league->amateur_draft.supplemental_picks.get_count() > 0;
    // A supplemental round takes a place of its own in the slot lookup: a supplemental pick of
    // round 1 is looked up as round 2, and a regular second-round pick then becomes round 3.
    if (draft_supplemental != 0 || (draft_round > 1 && supplemental_round))
        ++round;
    return league->get_draft_slot_bonus(round, draft_pick);
}

// Writes his own terms into the current offer, bonus_offers[0], replacing the bonus there. For
// signability 3, greed 100 and a demand of 1,000,000, 85 percent gives 850,000 and the extra tenth
// makes 935,000, before the slot and rounding steps.
void PLAYER::make_draft_demand_offer(int32_t team_id) {
    const int32_t signability = get_signability(team_id);
    const int32_t percent = demand_offer_percent(signability, personality_greed);
    const LEAGUE* league = lookups().league(draft_league_id);
    if (league == nullptr) return;
    int64_t bonus = round_to_int(bonus_demand / 100.0 * percent);
    bonus += bonus / 10;
    bonus = raised_to_slot(bonus, get_draft_slot_bonus(), signability);
    if (league->money_round_step > 0) bonus = bonus / league->money_round_step * league->money_round_step;
    PLAYER_BONUS_OFFER& offer = club().bonus_offers[0];
    // A holdout names his exact demand, bypassing the percentage, the slot and the rounding.
    offer.signing_bonus = is_draft_holdout() ? bonus_demand : clamp_to_int32(bonus);
    if (wants_major_league_contract()) {
        int32_t years = 0;
        int32_t salary = 0;
        get_draft_major_league_demand(years, salary);
        offer.include_major_contract = 1;
        offer.contract_years = static_cast<uint8_t>(std::clamp(years, 0, 255));
        offer.annual_salary = salary;
    }
    offer.offer_result = BONUS_OFFER_ACCEPTED;
}

// The number of offer rounds he sits through before breaking off. His stored number varies it
// within a signability but keeps it steady during the talks.
int32_t PLAYER::get_draft_negotiation_limit(int32_t team_id) const {
    switch (get_signability(team_id)) {
        case 1:
            return 2;
        case 2:
            return 3 + personal_number_a % 2;
        case 3:
            return 4 + personal_number_a % 2;
        case 4:
            return 5 + personal_number_a % 3;
        default:
            return 7 + personal_number_a % 3;
    }
}

// The terms must already be in bonus_offers[0]. This starts the waiting clock, wipes the last
// answer so that answer_draft_offer will look at the offer again, and counts one round toward his
// limit.
void PLAYER::submit_draft_offer() {
    PLAYER_BONUS_OFFER& offer = club().bonus_offers[0];
    const WORLD* world = lookups().world();
    if (world != nullptr) offer.offer_date = world->current_date;
    offer.offer_answered = 0;
    offer.offer_result = BONUS_OFFER_NONE;
    offer.offer_pending = 1;
    if (club().bonus_offer_rounds < INT16_MAX) ++club().bonus_offer_rounds;
}

// Both offers must go: a leftover previous offer would serve as the least acceptable value in the
// next negotiation.
void PLAYER::clear_draft_negotiation() {
    club().bonus_offer_rounds = 0;
    club().bonus_offers[0].clear();
    club().bonus_offers[1].clear();
}

int32_t PLAYER::answer_draft_offer() {
    PLAYER_BONUS_OFFER& offer = club().bonus_offers[0];
    if (offer.offer_pending == 0 || offer.offer_answered != 0) return DRAFT_ANSWER_NONE_YET;
    // On deadline day the draw is skipped, so a pending offer gets its answer before the day is
    // out.
    if (!is_signing_deadline_today(draft_league_id)) {
        const WORLD* world = lookups().world();
        const int32_t waited =
            world != nullptr ? CALENDAR_DATE::get_days_difference(world->current_date, offer.offer_date) : 0;
        if (!answers_today(waited)) return DRAFT_ANSWER_NONE_YET;
    }

    // This code stands when he wants a major-league contract and the offer has none; the money is
    // then not looked at.
    int32_t code = BONUS_OFFER_NEEDS_MAJOR_CONTRACT;
    if (!wants_major_league_contract() || offer.include_major_contract != 0) {
        const LEAGUE* league = lookups().league(draft_league_id);
        if (league == nullptr) return DRAFT_ANSWER_REFUSED;
        const int32_t signability = get_signability(draft_team_id);
        int64_t required =
            round_to_int(bonus_demand / 100.0 * required_percent(signability, personality_greed));
        // His signability already gives 100 percent here; this takes the demand itself, though the
        // slot can still raise it on the next line.
        if (is_draft_holdout()) required = bonus_demand;
        required = raised_to_slot(required, get_draft_slot_bonus(), signability);

        const int32_t minimum = league->rules_minimum_salary;
        int32_t demand_years = 0;
        int32_t demand_salary = 0;
        get_draft_major_league_demand(demand_years, demand_salary);
        // One year more than he asks is tolerated. The demand is worked out even for a player who
        // wants no such contract, so an offered one is measured too.
        const bool too_long = offer.include_major_contract != 0 && offer.contract_years > demand_years + 1;
        const int64_t value = offer_value(offer, minimum);
        // Tested first, so an offer worth less than the previous one is turned down even if it
        // meets his requirement.
        if (value < offer_value(club().bonus_offers[1], minimum)) {
            code = BONUS_OFFER_WORTH_LESS;
            // A worse offer costs a second round on top of the one counted at submission: with a
            // limit of 4, a lowered third offer reaches 4 and ends the talks.
            if (club().bonus_offer_rounds < INT16_MAX) ++club().bonus_offer_rounds;
        } else if (too_long) {
            code = BONUS_OFFER_FEWER_YEARS;
        } else if (value >= required) {
            code = BONUS_OFFER_ACCEPTED;
        } else {
            code = BONUS_OFFER_MORE_BONUS;
        }
    }

    // The terms answered become the previous offer.
    PLAYER_BONUS_OFFER& previous = club().bonus_offers[1];
    // Only the terms are copied, not the date or flags. It happens after refusals too, so the next
    // offer is measured against the latest one, not the best.
    previous.signing_bonus = offer.signing_bonus;
    previous.include_major_contract = offer.include_major_contract;
    previous.contract_years = offer.contract_years;
    previous.annual_salary = offer.annual_salary;
    offer.offer_answered = 1;
    offer.offer_result = static_cast<uint8_t>(code);
    // Acceptance is checked before the round limit, so a good enough offer in the last round still
    // signs him.
    if (code == BONUS_OFFER_ACCEPTED) return DRAFT_ANSWER_SIGNED;
    return club().bonus_offer_rounds >= get_draft_negotiation_limit(draft_team_id) ? DRAFT_ANSWER_BROKE_OFF
                                                                                   : DRAFT_ANSWER_REFUSED;
}
