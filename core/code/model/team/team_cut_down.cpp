// TEAM: the computer general manager ends contracts on its own: the cut of an overfull minor-league end
// of the organisation, and the release of players whose designation for assignment ran out.
#include <algorithm>
#include <vector>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_ideal_roster.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/day_phase_clock.h"

namespace {

// Thins a computer-run organisation's player pool and frees players whose designation has run out.
// cut_surplus_players returns early while the pool is within its limit; otherwise it rates the
// players, builds a keep list and releases others in stages: the reserve cap where one applies,
// long suspensions, then the rest by prospect rank, contract and value. The stages share the lists
// pool and kept, which shrink together through one lambda, so each stage sees what the last one
// left. release_expired_designations is a simpler pass over the roster. Both answer true only if a
// player was released.
constexpr int32_t DEFAULT_ROSTER = 25;
constexpr int32_t DEFAULT_RESERVE_LIMIT = 100;
constexpr int32_t LONG_SUSPENSION = 41;
constexpr int32_t TOP_PROSPECTS = 100;
constexpr int32_t CUT_DOWN_YOUNG_AGE = 24;

// Adds the rounded share in place: 60 with factor 0.15 gains 9 and becomes 69.
void grow(int16_t& value, double factor) { value = static_cast<int16_t>(value + round_to_int(value * factor)); }

bool holds(const std::vector<PLAYER*>& list, const PLAYER* player) {
    return std::find(list.begin(), list.end(), player) != list.end();
}

void drop(std::vector<PLAYER*>& list, const PLAYER* player) {
    list.erase(std::remove(list.begin(), list.end(), player), list.end());
}

}  // namespace

bool TEAM::cut_surplus_players() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_ROSTER_MANAGEMENT);
    const KEEP_BONUS_RUN keep_bonus_run;
    if (parent_team_id != 0) return false;
    const bool organisation = has_affiliates(*this);
    if (!computer_handles(ROSTER_TASK_TRANSACTIONS) &&
        !(organisation && computer_handles(ROSTER_TASK_MINOR_SIGNINGS)))
        return false;
    LEAGUE* own_league = lookups().league(league_id);
    if (own_league == nullptr || own_league->feeding_league_id != 0) return false;

    // The pool: the lowest affiliate's roster, or the reserve players.
    TEAM* pool_team = this;
    if (organisation) {
        PTRARRAY sorted{TEAM_AFFILIATE_SLOTS, TEAM_AFFILIATE_SLOTS};
        list_affiliates_sorted(*this, sorted);
        pool_team = sorted.get_count() > 0 ? sorted.get_as<TEAM>(sorted.get_count() - 1) : nullptr;
        if (pool_team == nullptr) return false;
    }
    LEAGUE* league = lookups().league(pool_team->league_id);
    if (league == nullptr || (organisation && league->league_state == LEAGUE_STATE_PLAYOFFS)) return false;
    // The bars come from the league above the team's own when there is one, and value_parent lies
    // one step higher still. A null value_parent later switches the spare test from talent to
    // present value.
    const LEAGUE* value_league = own_league->parent_league_id != 0 ? lookups().league(own_league->parent_league_id)
                                                                   : own_league;
    if (value_league == nullptr) value_league = own_league;
    const LEAGUE* value_parent =
        value_league->parent_league_id != 0 ? lookups().league(value_league->parent_league_id) : nullptr;
    if (organisation)
        pool_team->list_roster();
    else
        list_reserve_players();
    std::vector<PLAYER*> pool;
    for (int32_t i = 0; i < pool_team->player_list.get_count(); ++i)
        if (PLAYER* p = pool_team->player_list.get_as<PLAYER>(i)) pool.push_back(p);

    // The limit.
    const int32_t limit =
        organisation ? (league->rules_active_roster_limit != 0 ? league->rules_active_roster_limit : DEFAULT_ROSTER) + 5
                     : (league->rules_reserve_roster_limit != 0 ? league->rules_reserve_roster_limit
                                                                : DEFAULT_RESERVE_LIMIT);
    // An organisation has five places of slack: a roster rule of 25, or none set, gives a limit of
    // 30, so the 31st player starts a cut.
    if (static_cast<int32_t>(pool.size()) <= limit) return false;

    // The values as the team judges them, raised by what keeping each player is worth.
    const int32_t coach = get_evaluating_coach_id();
    for (PLAYER* p : pool) {
        compute_player_working_values(coach, *p);
        p->live_part().ai_position = p->get_best_position();
        p->live_part().ai_value = p->live_part().working_values.overall_value;
        double f = get_contract_keep_bonus(*league, *p) + get_focus_keep_bonus(*p);
        if (p->draft_year >= league->season_year - 1) f += 0.15;
        if (p->signing_cooldown_days > 0) f += 0.1;
        // The age term is negative from 25 on: age 25 gives -0.15 and age 30 gives -0.4, so older
        // players sink in the ranking.
        if (organisation && p->age > CUT_DOWN_YOUNG_AGE) f += (22 - p->age) * 0.05;
        // A long suspension replaces f instead of lowering it, which wipes out the bonuses and the
        // age deduction alike.
        if (p->suspension_games_left > league->rules_schedule_games_per_team - 5 ||
            (p->suspension_games_left > 45 && p->get_talent_class() < 6))
            f = 0.0;
        // Only the working values grow. The bars further down read p->values, and ai_value was
        // stored before this step, so both keep the unraised figures.
        PLAYER_VALUES& v = p->live_part().working_values;
        grow(v.overall_value, f);
        grow(v.talent_value, f);
        grow(v.offensive_value, f);
        grow(v.offensive_value_talent, f);
        grow(v.pitching_value, f);
        grow(v.pitching_value_talent, f);
    }

    // The keep list: the roster the team would field from the pool, and the talents above the league's bar.
    ROSTER_FILL_VARIANT variant;
    variant.roster_size = limit;
    variant.pitcher_key = ROSTER_KEY::PITCHING_TALENT;
    variant.regulars_key = ROSTER_KEY::TALENT;
    variant.dh_key = ROSTER_KEY::OFFENSIVE;
    variant.reserves_key = ROSTER_KEY::TALENT;
    variant.left_hander_rule = false;
    variant.foreigner_test = false;
    variant.leave_candidates_in_order = false;
    PTRARRAY candidates{static_cast<int32_t>(pool.size()) + 1, 50};
    for (PLAYER* p : pool) candidates.add(p);
    IDEAL_ROSTER roster;
    select_ideal_roster(*pool_team, *league,
                        make_roster_template(*league, uses_designated_hitter(), limit, BENCH_COUNTING::USUAL),
                        candidates, nullptr, variant, roster);
    std::vector<PLAYER*> kept;
    for (const ROSTER_PICK& c : roster.picks) kept.push_back(c.player);
    // The factor gives talent a small allowance: 60 counts as 63 and beats a bar of 62, but not
    // one of 63. These additions can take kept beyond the limit.
    for (PLAYER* p : pool)
        if (!holds(kept, p) &&
            round_to_int(1.05 * p->values.talent_value) > value_league->position_level(BASE_TALENT_ROW, p->get_position_or_role()))
            kept.push_back(p);

    bool released = false;
    // Releases in this method go through here so that pool and kept stay in step. The pointer is
    // taken by value and so survives the erasure of the element it came from, as with
    // kept.front().
    const auto release = [&](PLAYER* p) {
        release_player(*p, true);
        drop(pool, p);
        drop(kept, p);
        released = true;
    };

    // The reserve cap of a team without affiliates.
    if (!organisation && league->rules_reserve_roster_limit != 0 &&
        static_cast<int32_t>(pool.size()) > league->rules_reserve_roster_limit) {
        const int32_t cap = league->rules_reserve_roster_limit;
        std::vector<PLAYER*> by_talent = pool;
        const auto less_talented = [](const PLAYER* a, const PLAYER* b) {
            return a->live().working_values.talent_value < b->live().working_values.talent_value;
        };
        std::stable_sort(by_talent.begin(), by_talent.end(), less_talented);
        for (PLAYER* p : by_talent) {
            if (static_cast<int32_t>(pool.size()) <= cap) break;
            if (!holds(kept, p)) release(p);
        }
        // When the kept players alone exceed the cap, the keep list no longer protects them: 103
        // kept under a cap of 100 lose their three least talented.
        std::stable_sort(kept.begin(), kept.end(), less_talented);
        while (static_cast<int32_t>(kept.size()) > cap) release(kept.front());
    }

    // Long suspensions go first.
    for (PLAYER* p : std::vector<PLAYER*>(pool))
        if (!holds(kept, p) && p->suspension_games_left >= LONG_SUSPENSION) release(p);

    // The rest by their prospects, contracts and values.
    int32_t spared = 0;
    // The loop walks a snapshot, because release erases from pool.
    for (PLAYER* p : std::vector<PLAYER*>(pool)) {
        if (holds(kept, p)) continue;
        const int32_t arrival = p->signing_cooldown_days;
        // For an organisation the test tightens as spared rises: below 11 any arrival passes, from
        // 11 to 15 he needs more than 59 days left, from 16 on more than 79. Pool order therefore
        // matters. Failing here is no release yet; the tests below still apply.
        if (arrival > 0 && p->suspension_games_left <= 40 &&
            (!organisation || spared < 11 || (spared < 16 && arrival > 59) || arrival > 79)) {
            ++spared;
            continue;
        }
        if (p->draft_year >= value_league->season_year) {
            ++spared;
            continue;
        }
        const int32_t code = p->get_position_or_role();
        const bool extension = p->club().contract_extension.years > 0;
        bool spare = (p->prospect_rank >= 1 && p->prospect_rank <= TOP_PROSPECTS) || extension;
        // Remaining contract years count only without affiliates: 3 years with current_year 1
        // leaves 2 and spares him, current_year 2 leaves 1 and does not.
        if (!organisation && (arrival > 0 || p->contract.years - p->contract.current_year > 1)) spare = true;
        if (value_parent == nullptr && value_league->position_level(BASE_VALUE_ROW, code) < p->values.overall_value)
            spare = true;
        if (value_parent != nullptr && value_parent->position_level(BASE_VALUE_ROW, code) < p->values.talent_value)
            spare = true;
        if (!organisation && value_league->position_level(BASE_VALUE_ROW, code) < p->values.talent_value) spare = true;
        if (!spare) {
            // A contract that is not major counts as salary 0. A low salary alone does not cost a
            // player his place: he must also be 25 or older, or have a season performance of 5.0
            // or less.
            const int32_t salary = p->contract.is_major != 0 ? p->get_current_salary() : 0;
            if (salary < value_league->rules_player_salary[2] &&
                (p->age > CUT_DOWN_YOUNG_AGE || p->get_current_season_performance() <= 5.0)) {
                release(p);
                continue;
            }
        }
        ++spared;
    }
    return released;
}

bool TEAM::release_expired_designations() {
    if (parent_team_id != 0 || !computer_handles(ROSTER_TASK_TRANSACTIONS)) return false;
    list_roster();
    // The loop walks a copy, so a release cannot shift the entries still to be visited.
    PTRARRAY players{0, 0};
    copy_player_list(players);
    bool released = false;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr || p->designated_for_assignment == 0 || p->days_on_dfa_left != 0) continue;
        release_player(*p, true);
        released = true;
    }
    return released;
}
