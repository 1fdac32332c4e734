// TEAM: the computer's active and 40-man rosters. An affiliate's active roster is its roster without the
// disabled, up to the league's limit. A parent team chooses its active roster from the whole
// organisation with the ideal-roster fill, drops (down, onto waivers or out) whom it no longer wants,
// protects its 40-man roster and hands the rest of the organisation to the distribution over the
// affiliates.
#include <algorithm>
#include <string>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/roster_id_set.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_ideal_roster.h"
#include "model/team/team_roster_setup.h"
#include "model/team/working_values_memo.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"

namespace {

// Tested with >=, so a player with three or more used options counts as having none left, unless
// one was already used this year.
constexpr int32_t FULL_OPTIONS = 3;
constexpr int32_t VETERAN_SERVICE_YEARS = 5;
constexpr int32_t AMATEUR_ROSTER_SIZE = 150;
constexpr int32_t DEFAULT_ROSTER_SIZE = 25;
constexpr double RULE_5_PROTECTION_SHARE = 0.8;

// Adds the rounded share to the value and holds the result in the int16_t range: 200 at 0.1 gives
// 220, at -0.15 gives 170. The clamp matters for big factors: 400 at -100 would be -39600 and
// becomes -32768 instead of wrapping round to a positive value. The share follows the sign, so a
// positive factor moves a negative value further down.
int16_t raised(int16_t value, double factor) {
    return static_cast<int16_t>(std::clamp<int32_t>(value + round_to_int(factor * value), INT16_MIN, INT16_MAX));
}

// The working overall, offensive and pitching values raised by round(factor x value).
void raise_working_values(PLAYER& p, double factor) {
    // Each call works on the values as they stand, so two calls compound: 0.1 twice turns 200 into
    // 220 and then 242. Callers therefore add up one factor per player and raise once.
    p.live_part().working_values.overall_value = raised(p.live_part().working_values.overall_value, factor);
    p.live_part().working_values.offensive_value =
        raised(p.live_part().working_values.offensive_value, factor);
    p.live_part().working_values.pitching_value = raised(p.live_part().working_values.pitching_value, factor);
}

// A player without a team, or whose team isn't found, gets level 0, which low_level rejects, so he
// escapes the deductions for the lower affiliates.
int32_t team_level_of(const PLAYER& p) {
    const TEAM* team = p.team_id != 0 ? lookups().team(p.team_id) : nullptr;
    return team != nullptr ? team->level : 0;
}

bool low_level(int32_t level) { return level >= 4 && level <= 6; }

// Fills to with what from holds, in its order.
void refill_from(const PTRARRAY& from, PTRARRAY& to) {
    // The target is emptied first, so the two arrays must not be the same one.
    to.remove_all();
    for (int32_t i = 0; i < from.get_count(); ++i) to.add(from.get(i));
}

// Claimed by the team and still within his waiver days: a claim the team weighs with each new one.
bool holds_live_claim(const PLAYER& p, int32_t team_id) {
    return p.claimed_team_id == team_id && p.is_on_waivers != 0 && p.days_on_waivers_left > 0;
}

// A player of the league's wire the team has a live claim on (LEAGUE::list_wire_players lists the wire's
// players, these among them, from the organisations' rosters).
bool has_claims_on_wire(const LEAGUE& league, int32_t team_id) {
    for (int32_t i = 0; i < league.waiver_list.get_count(); ++i) {
        const PLAYER* p = league.waiver_list.get_as<PLAYER>(i);
        if (p != nullptr && p->deleted == 0 && holds_live_claim(*p, team_id)) return true;
    }
    return false;
}

// Designated and on waivers with a claim or waiver days left: out of the team's hands.
bool waiting_on_waivers(const PLAYER& p) {
    return p.designated_for_assignment != 0 && p.is_on_waivers != 0 &&
           (p.claimed_team_id != 0 || p.days_on_waivers_left > 0);
}

// Both league switches have to be on before a missing historical id keeps a player out.
bool blocked_as_fictional(const LEAGUE& league, const PLAYER& p) {
    return league.historical_league != 0 && league.block_fictional_players != 0 && p.historical_id.get_length() == 0;
}

int32_t current_salary(const PLAYER& p) {
    // The year indexes the salary array, so a year outside the contract's range yields 0 rather
    // than a read past the array.
    const int32_t year = p.contract.current_year;
    return year >= 0 && year < CONTRACT_MAX_YEARS ? p.contract.salary[year] : 0;
}

// A pending league event of the type dated today, for the league or for all leagues.
bool event_today(int32_t type, int32_t league_id) {
    const WORLD* world = lookups().world();
    if (world == nullptr) return false;
    for (int32_t i = 0; i < world->league_events.get_count(); ++i) {
        const auto* event = world->league_events.get_as<LEAGUE_EVENT>(i);
        if (event != nullptr && event->type == type && (event->league_id == league_id || event->league_id == 0) &&
            event->event_over == 0 && event->deleted == 0 && event->start_date.is_same_day(world->current_date))
            return true;
    }
    return false;
}

bool is_first_day_of_month() {
    const WORLD* world = lookups().world();
    return world != nullptr && world->current_date.day == 1;
}

// "POS NAME<ending>" to the parent's transactions.
void log_roster_text(TEAM& team, const PLAYER& p, const char* ending, bool major) {
    // No space is put between name and ending, so every ending passed in has to begin with its
    // own.
    const std::string text = std::string(get_position_string(p.get_position_or_role(), false, false).c_str()) + " " +
                             p.get_html_link_text().c_str() + ending;
    team.add_transaction(text.c_str(), major, true);
}

// Both set_active_roster and would_make_active_roster fill with these settings, so the trial for
// one player is judged by the same rules as the real choice. A change here moves both.
ROSTER_FILL_VARIANT parent_active_variant(int32_t roster_size) {
    ROSTER_FILL_VARIANT variant;
    variant.roster_size = roster_size;
    variant.counting = BENCH_COUNTING::USUAL;
    variant.pitcher_key = ROSTER_KEY::PITCHING;
    variant.regulars_key = ROSTER_KEY::OVERALL;
    variant.regular_rating_minimum = 26;
    variant.dh_key = ROSTER_KEY::OFFENSIVE;
    variant.reserves_key = ROSTER_KEY::OVERALL;
    variant.held_must_be_active_taken = true;
    return variant;
}

// Players the parent's active roster holds before anything is chosen.
bool held_on_active(const TEAM& team, const PLAYER& p) {
    // was_on_active has to be up to date before this is asked; both callers write it from
    // active_roster for the player first. A player of an affiliate is not held merely for having
    // been on the disabled list, because that test asks for the parent's own team_id.
    return p.must_be_active != 0 || (p.team_id == team.team_id && p.was_on_dl != 0) ||
           (p.injury_left > 0 && p.was_on_active != 0);
}

// The league's limit wins when it is set. Otherwise a league that feeds another gets 150 places
// and any other league 25, so the fill always has a positive size.
int32_t parent_roster_size(const LEAGUE& league) {
    if (league.rules_active_roster_limit > 0) return league.rules_active_roster_limit;
    return league.feeding_league_id != 0 ? AMATEUR_ROSTER_SIZE : DEFAULT_ROSTER_SIZE;
}

// The candidates of the 40-man roster (steps 3 and 4 of its choice): every organisation player of list
// not yet on it, with his factor applied. placed: the ids taken first (active and disabled players).
void list_secondary_candidates(const TEAM& team, const LEAGUE& league, PTRARRAY& list,
                               const int32_t (&placed)[TEAM_ROSTER_SLOTS], PTRARRAY& candidates) {
    // Looked up once before the loop, since the answer is the same for every player and the search
    // walks all league events.
    const bool rule_5_day = event_today(EVENT_RULE_5_DRAFT, league.league_id);
    const ROSTER_ID_SET placed_ids(placed);
    for (int32_t i = 0; i < list.get_count(); ++i) {
        PLAYER* p = list.get_as<PLAYER>(i);
        if (p == nullptr || placed_ids.holds(p->id)) continue;
        p->live_part().ai_position = p->get_best_position();
        // Any one of these ties to the 40-man roster skips the service and talent tests below; the
        // other players have to pass them all. The tests after that block apply to both groups.
        const bool needed = p->contract.is_major != 0 || p->was_on_dl != 0 || p->secondary_spot_needed != 0 ||
                            p->was_on_secondary != 0;
        if (!needed) {
            if (p->is_on_secondary != 0 || p->is_on_dl60 != 0) continue;
            if (p->designated_for_assignment != 0 && p->mlb_service_years > 3) continue;
            if (p->pro_service_years < p->years_protected_from_rule_5) continue;
            // Protected only on the rule 5 draft day, and only at 80% of the talent standard.
            if (!rule_5_day) continue;
            // With a position level of 100 the standard is 80: a talent of 80 gets in and 79 does
            // not.
            const int32_t standard =
                round_to_int(RULE_5_PROTECTION_SHARE * league.position_level(BASE_TALENT_ROW, p->get_position_or_role()));
            if (p->values.talent_value < standard) continue;
        }
        // Being on the 60-day list or having cleared waivers keeps even a needed player out.
        if (p->is_on_dl60 != 0 || p->waivers_cleared != 0) continue;
        // Unclaimed with no waiver days left: he stays a candidate only if the 40-man roster, the
        // disabled list or a needed spot ties him to the team. A major contract alone is not
        // enough here.
        if (p->is_on_waivers != 0 && p->claimed_team_id == 0 && p->days_on_waivers_left == 0 &&
            p->was_on_secondary == 0 && p->was_on_dl == 0 && p->secondary_spot_needed == 0)
            continue;
        if (waiting_on_waivers(*p)) continue;
        // An injured player of an affiliate gets no new spot, but one who already had a spot can
        // keep it.
        if (p->was_on_secondary == 0 && p->injury_left > 0 && p->team_id != team.team_id) continue;
        if (blocked_as_fictional(league, *p)) continue;
        candidates.add(p);
    }
}

// Sums the bonuses and deductions before raising once. A player who was on the 40-man roster and
// needs a spot gets 0.1 + 0.1 = 0.2, so without other bonuses 200 becomes 240; at a level from 4
// to 6 the factor falls to 0.05 and he gets 210.
void apply_secondary_factor(const TEAM& team, const LEAGUE& league, PLAYER& p, double extra) {
    double factor = extra;
    if (p.was_on_secondary != 0 || (p.designated_for_assignment != 0 && p.is_on_waivers == 0)) factor += 0.1;
    if (p.secondary_spot_needed != 0) factor += 0.1;
    factor += team.get_contract_keep_bonus(league, p) + team.get_focus_keep_bonus(p);
    if (low_level(team_level_of(p))) factor -= 0.15;
    raise_working_values(p, factor);
    p.just_signed = 0;
    // Cleared only after list_secondary_candidates has tested it. set_secondary_roster writes it
    // again from the final slots.
    p.is_on_secondary = 0;
}

// Steps 1 to 5 of the 40-man choice into chosen (the ids, slot by slot).
void choose_secondary_roster(TEAM& team, const LEAGUE& league, PLAYER* tested,
                             int32_t (&chosen)[TEAM_ROSTER_SLOTS]) {
    // Only fills the caller's array and leaves secondary_roster alone, which lets
    // set_secondary_roster and would_make_secondary_roster share it. It does replace the team's
    // working player_list.
    const int32_t limit = league.rules_secondary_roster_limit;
    std::fill(std::begin(chosen), std::end(chosen), 0);
    team.list_organization();
    PTRARRAY list{200, 200};
    team.copy_player_list(list);
    int32_t used = 0;
    const ROSTER_ID_SET active_ids(team.active_roster);
    const ROSTER_ID_SET disabled_ids(team.disabled_list);
    // These players take their slots before any comparison by talent. With a limit of 40, 25
    // active and 5 disabled players leave 10 slots for the sorted candidates. Someone on the
    // 60-day list uses no slot here unless he is also active.
    for (int32_t i = 0; i < list.get_count() && used < limit; ++i) {
        const PLAYER* p = list.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        if (active_ids.holds(p->id) || (disabled_ids.holds(p->id) && p->is_on_dl60 == 0)) {
            if (add_to_roster_slots(chosen, p->id)) ++used;
        }
    }
    PTRARRAY candidates{200, 200};
    list_secondary_candidates(team, league, list, chosen, candidates);
    for (int32_t i = 0; i < candidates.get_count(); ++i)
        if (PLAYER* p = candidates.get_as<PLAYER>(i)) apply_secondary_factor(team, league, *p, 0.0);
    // A tested player who holds no slot yet is put among the candidates even if the listing passed
    // him over, at the price of an extra -0.1. If he is listed already he keeps his ordinary
    // factor and is not added twice.
    if (tested != nullptr && !roster_slots_hold_player(chosen, tested->id)) {
        bool listed = false;
        for (int32_t i = 0; i < candidates.get_count(); ++i) listed = listed || candidates.get(i) == tested;
        if (!listed) {
            tested->live_part().ai_position = tested->get_best_position();
            apply_secondary_factor(team, league, *tested, -0.1);
            candidates.add(tested);
        }
    }
    // Sorting has to come before the loop, which simply takes candidates from the front until the
    // limit is reached.
    sort_by_roster_key(candidates, ROSTER_KEY::TALENT);
    for (int32_t i = 0; i < candidates.get_count() && used < limit; ++i) {
        const PLAYER* p = candidates.get_as<PLAYER>(i);
        if (p != nullptr && add_to_roster_slots(chosen, p->id)) ++used;
    }
}

}  // namespace

// An affiliate only derives its list from its roster and returns. For a parent the order is fixed:
// note who was where, clear the list, raise the values, fill, bring up the chosen, deal with those
// who dropped off, choose the 40-man roster and distribute the rest. Each step reads flags or
// slots that an earlier one wrote.
void TEAM::set_active_roster(bool full_setup) {
    if (parent_team_id != 0) {
        list_roster();
        const LEAGUE* league = lookups().league(league_id);
        const int32_t limit = league != nullptr ? league->rules_active_roster_limit : 0;
        for (int32_t i = 0; i < player_list.get_count(); ++i) {
            PLAYER* p = player_list.get_as<PLAYER>(i);
            p->was_on_active = 0;
            p->is_active = 0;
        }
        std::fill(std::begin(active_roster), std::end(active_roster), 0);
        int32_t filled = 0;
        const ORGANIZATION_DISABLED_LISTS disabled_lists(*this);
        for (int32_t id : roster) {
            if (id == 0 || disabled_lists.holds(id)) continue;
            // A limit of 0, also used when the league isn't found, means no cut. Otherwise roster
            // order decides: with a limit of 25 the 26th player who is not disabled is left out.
            if (limit > 0 && filled >= limit) break;
            active_roster[filled++] = id;
            if (PLAYER* p = lookups().player(id)) p->is_active = 1;
        }
        return;
    }
    // Without a league nothing has been touched yet, so the old active roster stays as it was.
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;

    // The picture before the run.
    list_organization();
    // A copy of its own, because player_list is a shared working list that later steps empty and
    // fill again.
    PTRARRAY before{200, 200};
    copy_player_list(before);
    const ORGANIZATION_DISABLED_LISTS disabled_lists(*this);
    const ROSTER_ID_SET active_ids(active_roster);
    const ROSTER_ID_SET forty_man_ids(secondary_roster);
    for (int32_t i = 0; i < before.get_count(); ++i) {
        PLAYER* p = before.get_as<PLAYER>(i);
        // Has to be read off before active_roster is cleared below; the bonuses, the held players
        // and the handling of drops all depend on these flags. was_on_dl is not written here but
        // used as it comes.
        p->was_on_active = active_ids.holds(p->id) ? 1 : 0;
        p->was_on_secondary = forty_man_ids.holds(p->id) ? 1 : 0;
        p->is_on_dl = disabled_lists.holds(p->id) ? 1 : 0;
        p->is_active = 0;
    }
    std::fill(std::begin(active_roster), std::end(active_roster), 0);

    // Values: the team keeps whom it has, whom it pays and whom it cannot send down.
    const bool many_affiliates = count_affiliates(*this) >= 3;
    for (int32_t i = 0; i < before.get_count(); ++i) {
        PLAYER* p = before.get_as<PLAYER>(i);
        p->live_part().ai_position = p->get_best_position();
        // Keeps the overall value from before the raise, next to the working value that the
        // bonuses change.
        p->live_part().ai_value = p->live_part().working_values.overall_value;
        // A player who was active, has a major contract and is in his signing cooldown starts at
        // 0.15, so 200 becomes 230 before the contract and focus bonuses. The deduction for levels
        // 4 to 6 applies only with three or more affiliates.
        double factor = 0.0;
        if (p->was_on_active != 0 || p->just_signed != 0 || p->was_on_dl != 0) {
            factor = 0.1;
            if (p->signing_cooldown_days > 0 && p->contract.is_major != 0) factor += 0.05;
        }
        factor += get_contract_keep_bonus(*league, *p) + get_focus_keep_bonus(*p);
        if (many_affiliates && low_level(team_level_of(*p))) factor -= 0.2;
        // Dropping this player would send him through irrevocable waivers further down, so a
        // top-100 prospect under 26 has his value about doubled: with no other bonus 200 becomes
        // 400. The option tests match those of the drop step and should change together with them.
        if (league->rules_minor_league_options != 0 && p->was_on_active != 0 && p->options_used >= FULL_OPTIONS &&
            p->option_used_this_year == 0 && p->is_on_waivers == 0 && p->prospect_rank >= 1 &&
            p->prospect_rank <= 100 && p->age < 26)
            factor += 1.0;
        raise_working_values(*p, factor);
        // The bonus for a new signing counts for one run only; it has been read above and is used
        // up here.
        p->just_signed = 0;
    }

    // Candidates and the fill.
    PTRARRAY candidates{200, 200};
    PTRARRAY held{50, 50};
    for (int32_t i = 0; i < before.get_count(); ++i) {
        PLAYER* p = before.get_as<PLAYER>(i);
        // Disabled players are neither candidates nor held, so they use no place in the fill.
        if (p->is_on_dl != 0 || p->is_on_dl60 != 0) continue;
        if (p->injury_left >= 1 && p->team_id != team_id) continue;
        if (waiting_on_waivers(*p) || blocked_as_fictional(*league, *p)) continue;
        candidates.add(p);
        // Held players stay in candidates too; held is a subset that the fill receives separately.
        if (held_on_active(*this, *p)) held.add(p);
    }
    IDEAL_ROSTER ideal;
    select_ideal_roster(*this, *league, candidates, &held, parent_active_variant(parent_roster_size(*league)), ideal);
    const bool moves_task = computer_handles(ROSTER_TASK_TRANSACTIONS);
    PTRARRAY chosen{50, 50};
    for (const ROSTER_PICK& pick : ideal.picks) {
        PLAYER& p = *pick.player;
        // Listed positions change only when the computer handles transactions. A regular takes the
        // position he was picked for if he rates at least 26 there, the same minimum as in the
        // fill's settings; a pitcher keeps his.
        if (moves_task && pick.stage == ROSTER_PICK_STAGE::REGULAR && p.position != POSITION_PITCHER &&
            p.get_position_rating(false, true, pick.position) > 25)
            p.position = static_cast<uint8_t>(pick.position);
        if (moves_task && pick.stage == ROSTER_PICK_STAGE::RESERVE)
            p.position = static_cast<uint8_t>(p.live_part().ai_position);
        if (add_to_roster_slots(active_roster, p.id)) chosen.add(&p);
    }

    // Expanded rosters.
    if (league->rosters_expanded != 0 &&
        !(league->league_state == LEAGUE_STATE_SPRING_TRAINING && organization_in_regular_season(*this)) &&
        !(league->league_state == LEAGUE_STATE_PLAYOFFS && is_still_playing())) {
        for (int32_t i = 0; i < candidates.get_count() && chosen.get_count() < league->rules_expanded_roster_limit; ++i) {
            PLAYER* p = candidates.get_as<PLAYER>(i);
            // Only players who were on the 40-man roster before this run can take an extra place.
            if (ideal.holds(p) || roster_slots_hold_player(active_roster, p->id) || p->was_on_secondary == 0) continue;
            if (!can_add_foreigner(*league, *p, ideal.foreign_pitchers, ideal.foreign_hitters)) continue;
            if (league->league_state != LEAGUE_STATE_SPRING_TRAINING && many_affiliates &&
                low_level(team_level_of(*p)))
                continue;
            // The counts go up with each foreigner so that the check for the next candidate
            // already includes this one.
            if (p->is_foreigner_for(team_id, league->league_id)) {
                if (p->position == POSITION_PITCHER) ++ideal.foreign_pitchers;
                else ++ideal.foreign_hitters;
            }
            if (add_to_roster_slots(active_roster, p->id)) chosen.add(p);
        }
    }

    // The chosen come up.
    for (int32_t i = 0; i < chosen.get_count(); ++i) {
        PLAYER* p = chosen.get_as<PLAYER>(i);
        // Only players who are not yet on the parent's own roster need the move; the flags below
        // are set for all the chosen.
        if (!roster_slots_hold_player(roster, p->id)) place_on_active_roster(*p);
        p->is_active = 1;
        p->designated_for_assignment = 0;
    }

    // Those who dropped off: a veteran may refuse to go down, a player out of options goes through
    // waivers, everyone else stays in the organisation for the distribution.
    // Nobody is designated while a new world or an import sets the rosters up.
    const bool setting_up = rosters_being_set_up();
    PTRARRAY kept{200, 200};
    for (int32_t i = 0; i < before.get_count(); ++i) {
        PLAYER* p = before.get_as<PLAYER>(i);
        // Added first and taken out again only on release. A player placed on waivers stays in the
        // list handed to the distribution.
        kept.add(p);
        if (setting_up) continue;
        // Only players who were active or disabled before and are not active now go further.
        // Someone already waiting on waivers is not designated a second time.
        if (p->is_active != 0 || (p->was_on_active == 0 && p->was_on_dl == 0) || waiting_on_waivers(*p)) continue;
        if (p->mlb_service_years >= VETERAN_SERVICE_YEARS && p->can_refuse_assignment(team_id)) {
            if (league->rules_waiver_period_length > 0) {
                log_roster_text(*this, *p, " was designated for assignment and placed on waivers (from active).",
                                p->was_on_active != 0);
                designate_and_place_on_waivers(*p, false, false);
            } else {
                release_player(*p, true);
                // Removes the player just added, which is the last entry, so nothing may be added
                // to kept between the two steps.
                kept.remove_at(kept.get_count() - 1);
            }
        } else if (league->rules_minor_league_options != 0 && p->options_used >= FULL_OPTIONS &&
                   p->option_used_this_year == 0 && p->is_on_waivers == 0) {
            // A player with three used options and none used this year ends up here. With two
            // used, or with one of the three used this year, he passes without a move and goes to
            // the distribution.
            log_roster_text(*this, *p, " was designated for assignment and placed on irrevocable waivers.",
                            p->was_on_active != 0);
            designate_and_place_on_waivers(*p, true, false);
        }
    }

    player_list.remove_all();
    // Has to follow the active choice, because the 40-man choice gives slots to the ids in
    // active_roster first. A limit of 0 or less means the league has no such roster.
    if (league->rules_secondary_roster_limit > 0) set_secondary_roster();

    // Besides a full setup, these dates ask the distribution for a rebuild; on other days it runs
    // with the flag off.
    const bool rebuild = full_setup || event_today(EVENT_OPENING_DAY, league_id) ||
                         event_today(EVENT_ROSTER_EXPANSION, league_id) ||
                         event_today(EVENT_INAUGURAL_DRAFT, league_id) ||
                         event_today(EVENT_PLAYOFFS_BEGIN, league_id) ||
                         event_today(EVENT_FIRST_YEAR_DRAFT, league_id) ||
                         (is_first_day_of_month() && organization_in_regular_season(*this));
    distribute_organization(kept, rebuild);
}

void TEAM::set_secondary_roster() {
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || parent_team_id != 0) return;
    int32_t chosen[TEAM_ROSTER_SLOTS] = {};
    choose_secondary_roster(*this, *league, nullptr, chosen);
    // The old slots are saved before they are overwritten, since only a comparison with them shows
    // who is new and gets a text.
    int32_t before[TEAM_ROSTER_SLOTS] = {};
    std::copy(std::begin(secondary_roster), std::end(secondary_roster), std::begin(before));
    std::copy(std::begin(chosen), std::end(chosen), std::begin(secondary_roster));

    list_organization();
    PTRARRAY list{200, 200};
    copy_player_list(list);
    // While a new world or an import sets the rosters up, no texts and no designations.
    const bool setting_up = rosters_being_set_up();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        PLAYER* p = list.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        const bool on_now = roster_slots_hold_player(secondary_roster, p->id);
        // Written for every listed player, also during a setup, because the choice has cleared the
        // flag on its candidates.
        p->is_on_secondary = on_now ? 1 : 0;
        if (setting_up) continue;
        if (on_now) {
            if (!roster_slots_hold_player(before, p->id)) log_roster_text(*this, *p, " was placed on the 40-man roster.", false);
            continue;
        }
        const bool concerned = p->was_on_secondary != 0 || p->was_on_dl != 0 || p->secondary_spot_needed != 0 ||
                               (p->contract.is_major != 0 && current_salary(*p) > 0);
        // Players with no former claim to a spot pass silently, and so does anyone on the active
        // roster, even if the 40-man limit left him without a slot.
        if (!concerned || roster_slots_hold_player(active_roster, p->id)) continue;
        // Without a waiver period, or for a player on the 60-day list, on waivers or already
        // through them, there is at most a text and no new designation.
        if (league->rules_waiver_period_length == 0 || p->is_on_dl60 != 0 || p->is_on_waivers != 0 ||
            p->waivers_cleared != 0) {
            if (p->was_on_secondary != 0) log_roster_text(*this, *p, " was removed from the 40-man roster.", false);
            continue;
        }
        log_roster_text(*this, *p,
                        p->was_on_secondary != 0
                            ? " was designated for assignment, placed on waivers and taken off the 40-man roster."
                            : " was designated for assignment and placed on waivers.",
                        p->was_on_active != 0);
        designate_and_place_on_waivers(*p, true, false);
    }
    player_list.remove_all();
}

// Runs the real choice with the player added and looks for him in the result, without changing
// secondary_roster. The working list is saved and put back because the choice replaces it and the
// caller may still be using it.
bool TEAM::would_make_secondary_roster(PLAYER& player) {
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || league->rules_secondary_roster_limit <= 0) return false;
    PTRARRAY kept{200, 200};
    copy_player_list(kept);
    int32_t chosen[TEAM_ROSTER_SLOTS] = {};
    choose_secondary_roster(*this, *league, &player, chosen);
    player_list.remove_all();
    for (int32_t i = 0; i < kept.get_count(); ++i) player_list.add(kept.get(i));
    return roster_slots_hold_player(chosen, player.id);
}

// Answers by running the parent's fill with the player among the candidates and checking whether
// he was picked; active_roster is not changed. With refill the team's roster is listed anew,
// without it the working list is taken as the caller left it.
bool TEAM::would_make_active_roster(PLAYER& player, bool refill, bool as_claim, CLAIMS_PASS* pass) {
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return false;
    // A claims pass values and raises the roster and its claims for its first wire player and hands them
    // to the next while they stand (never for one of them): valued and raised again they would come out
    // the same.
    const bool kept_for_pass = pass != nullptr && refill && as_claim;
    bool reuse = kept_for_pass && pass->prepared;
    // A player who is himself among the saved candidates would compete against his own entry, so
    // for him everything is prepared again.
    for (int32_t i = 0; reuse && i < pass->candidates.get_count(); ++i) reuse = pass->candidates.get(i) != &player;
    if (refill && !reuse) list_roster();
    WORKING_VALUES_MEMO& values = working_values_of_day(get_evaluating_coach_id());
    if (!reuse) values.compute_each(player_list);
    values.compute(player);
    const int32_t state = league->league_state;
    const double state_bonus = state == LEAGUE_STATE_SPRING_TRAINING ? 0.01
                               : state != LEAGUE_STATE_REGULAR_SEASON ? 0.02
                                                                       : 0.0;
    // A newcomer starts behind the players in place. For a claim in spring training with no other
    // bonus the factor is -0.075 + 0.01 = -0.065, so 200 becomes 187.
    double factor = (player.is_on_waivers != 0 || as_claim) ? -0.075 : 0.0;
    factor += state_bonus;
    const double contract_bonus = get_contract_keep_bonus(*league, player);
    factor += player.is_on_waivers != 0 ? contract_bonus / 3 : contract_bonus;
    // Pushes a player who must be active to the bottom of the comparison: 200 falls to about
    // -19800. He is not put into held either, so he has to win his place by value.
    if (player.must_be_active != 0) factor -= 100;
    factor += get_focus_keep_bonus(player);
    player.live_part().ai_position = player.get_best_position();
    player.live_part().ai_value = player.live_part().working_values.overall_value;
    raise_working_values(player, factor);

    PTRARRAY candidates{200, 200};
    PTRARRAY held{50, 50};
    if (reuse) {
        refill_from(pass->candidates, candidates);
        refill_from(pass->held, held);
        // The working list as the organisation's listing left it.
        refill_from(pass->organization, player_list);
    } else {
        // Rises along with the newcomer's state bonus, so the edge of the players in place stays
        // at 0.05: 0.05 - 0, 0.06 - 0.01 or 0.07 - 0.02.
        const double kept_bonus = state == LEAGUE_STATE_REGULAR_SEASON ? 0.05
                                  : state == LEAGUE_STATE_SPRING_TRAINING ? 0.06
                                                                           : 0.07;
        auto consider = [&](PLAYER* p) {
            // The tested player is added once at the end with his own factor, so he is skipped
            // here.
            if (p == nullptr || p == &player) return;
            p->was_on_active = roster_slots_hold_player(active_roster, p->id) ? 1 : 0;
            p->was_on_secondary = roster_slots_hold_player(secondary_roster, p->id) ? 1 : 0;
            double f = (p->was_on_active != 0 || p->just_signed != 0) ? kept_bonus : 0.0;
            f += get_contract_keep_bonus(*league, *p) + get_focus_keep_bonus(*p);
            p->live_part().ai_position = p->get_best_position();
            p->live_part().ai_value = p->live_part().working_values.overall_value;
            raise_working_values(*p, f);
            // Players out for 30 days or more don't compete for a place, though their flags and
            // values have been updated by then.
            if (p->injury_left >= 30 || p->injury_dl_left >= 30) return;
            candidates.add(p);
            if (held_on_active(*this, *p)) held.add(p);
        };
        // Goes over the roster before the claim branch replaces player_list with the whole
        // organisation.
        for (int32_t i = 0; i < player_list.get_count(); ++i) consider(player_list.get_as<PLAYER>(i));
        if (as_claim) {
            // Without a claim of the team's own on the wire there is nothing of it to list.
            CLAIMS_PASS listed_now;
            // With a pass the wire is listed once and shared by its later calls; without one a
            // local object serves this call alone.
            CLAIMS_PASS& wire = pass != nullptr ? *pass : listed_now;
            const bool own_claims = has_claims_on_wire(*league, team_id);
            if (own_claims && !wire.listed) {
                league->list_wire_players(wire.players);
                wire.listed = true;
            }
            // The working list holds the organisation, as the league's listing of its players on waivers
            // left it.
            list_organization();
            for (int32_t i = 0; own_claims && i < wire.players.get_count(); ++i) {
                PLAYER* p = wire.players.get_as<PLAYER>(i);
                if (p != nullptr && holds_live_claim(*p, team_id)) {
                    // The values have to be computed before consider raises them, as the earlier
                    // computation covered only the working list and the tested player.
                    values.compute(*p);
                    consider(p);
                }
            }
        }
        // Saved before the tested player is added, so he does not become a rival of the next one
        // in the pass. The organisation's list is kept as well, so a reusing call leaves
        // player_list in the same state.
        if (kept_for_pass) {
            refill_from(candidates, pass->candidates);
            refill_from(held, pass->held);
            copy_player_list(pass->organization);
            pass->prepared = true;
        }
    }
    candidates.add(&player);
    IDEAL_ROSTER ideal;
    select_ideal_roster(*this, *league, candidates, &held, parent_active_variant(parent_roster_size(*league)), ideal);
    return ideal.holds(&player);
}
