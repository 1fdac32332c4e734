// The computer general manager of a team: which tasks it may do for the team, and how the team judges
// its players.
#include <algorithm>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/player_values.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/depth_chart_builder.h"
#include "model/team/roster_id_set.h"
#include "model/team/team.h"
#include "model/team/working_values_memo.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/day_phase_clock.h"
#include "mytools/number_helpers.h"
#include "mytools/prefetch.h"

// Runs a club's roster for the computer. manage_roster_ai keeps a copy of the active rosters,
// values the organisation's players, renews the roster, brings player flags and contracts in line
// with it, rebuilds lineups that went stale and then goes down to the affiliates. computer_handles
// is asked at the gates between these steps whether the computer may act in place of a human
// manager. The steps share player_list, which several methods refill, and the players' working
// values, which have to be computed before a roster is chosen by them.
uint8_t gs_ai_override = 0;

// Answers for one task by walking up to whoever decides it: a club without its own human manager
// asks its parent, and a club with one reads that manager's switches. A task outside the known
// range is refused, and so is everything while moves are prevented, unless gs_ai_override is set.
bool TEAM::computer_handles(int32_t task) const {
    if (prevent_any_moves != 0 && gs_ai_override == 0) return false;
    if (task < ROSTER_TASK_MOVES || task > ROSTER_TASK_MINOR_PROMOTIONS) return false;
    const TEAM* parent = parent_team_id != 0 ? lookups().team(parent_team_id) : nullptr;
    // The parent's switches for its minor teams decide here, so the task is translated on the way
    // up: an affiliate's lineups become the parent's minor lineups, its moves the minor
    // promotions, and whatever else the minor signings. The parent's own block on moves therefore
    // also stops its affiliates.
    if (parent != nullptr && human_team == 0) {
        if (task == ROSTER_TASK_LINEUPS) return parent->computer_handles(ROSTER_TASK_MINOR_LINEUPS);
        if (task == ROSTER_TASK_MOVES) return parent->computer_handles(ROSTER_TASK_MINOR_PROMOTIONS);
        return parent->computer_handles(ROSTER_TASK_MINOR_SIGNINGS);
    }
    if (human_team == 0) return true;
    const HUMAN_MANAGER* manager = lookups().human_manager(human_id);
    if (manager == nullptr) return true;
    // The human manager of an affiliate decides lineups alone, so the other tasks stay with the
    // computer. On vacation his vacation switch replaces the normal one.
    if (parent_team_id >= 1) {
        if (task != ROSTER_TASK_LINEUPS) return true;
        return (manager->on_vacation != 0 ? manager->vacation_control[task] : manager->control[task]) != 0;
    }
    // At a club without a parent the two switches add up instead: with control 1 and
    // vacation_control 0 a manager on vacation still delegates the task, where the lineup rule for
    // affiliates above would answer no.
    if (manager->on_vacation != 0 && manager->vacation_control[task] != 0) return true;
    return manager->control[task] != 0;
}

bool TEAM::is_human_organization() const {
    if (human_team != 0) return true;
    const TEAM* parent = parent_team_id != 0 ? lookups().team(parent_team_id) : nullptr;
    return parent != nullptr && parent->human_team != 0;
}

// True for an affiliate and for a club whose league feeds another one; a club without a league and
// without a parent gets false.
bool TEAM::ranks_by_talent() const {
    if (parent_team_id != 0) return true;
    const LEAGUE* league = lookups().league(league_id);
    return league != nullptr && league->feeding_league_id != 0;
}

// --- The daily routine --------------------------------------------------------------------

namespace {

// The organisation's players without disturbing the caller's player_list.
void list_organization_apart(TEAM& team, PTRARRAY& players) {
    // list_organization refills the team's own player_list, so the old content is set aside first
    // and put back in its old order at the end. Without this a caller walking player_list would
    // lose its place.
    PTRARRAY kept{200, 200};
    team.copy_player_list(kept);
    team.list_organization();
    team.copy_player_list(players);
    team.player_list.remove_all();
    for (int32_t i = 0; i < kept.get_count(); ++i) team.player_list.add(kept.get(i));
}

// The two lists hold different ids (as sets).
bool differ_as_sets(const int32_t (&a)[TEAM_ROSTER_SLOTS], const int32_t (&b)[TEAM_ROSTER_SLOTS]) {
    // Most days the list is the one it was, slot by slot.
    if (std::equal(std::begin(a), std::end(a), std::begin(b))) return false;
    // Both directions are needed, since one list may simply hold more ids. Empty slots (0), order
    // and repeats do not count: {5, 7, 0} and {7, 0, 5} are the same, {5, 7, 0} and {5, 0, 0}
    // differ through 7.
    const ROSTER_ID_SET in_a(a);
    const ROSTER_ID_SET in_b(b);
    for (int32_t id : a)
        if (id != 0 && !in_b.holds(id)) return true;
    for (int32_t id : b)
        if (id != 0 && !in_a.holds(id)) return true;
    return false;
}

bool is_league_start_day(const LEAGUE& league) {
    const WORLD* world = lookups().world();
    return world != nullptr && league.start_date.is_same_day(world->current_date);
}

// The new contract replaces the whole old one, later years included. Player, club and season are
// therefore written after the assignment, which would otherwise overwrite them.
void give_minimum_contract(PLAYER& player, const TEAM& team, const LEAGUE& governing) {
    CONTRACT_LEAGUE_TERMS terms;
    terms.league_id = governing.league_id;
    terms.rules_minimum_salary = governing.rules_minimum_salary;
    terms.season_year = governing.season_year;
    terms.state = governing.league_state;
    player.contract = PLAYER_CONTRACT::make_minimum_contract(&terms);
    player.contract.player_id = player.id;
    player.contract.contract_team_id = team.team_id;
    player.contract.season_year = governing.season_year;
}

// A current year outside the salary table reads as 0, which the callers treat as having no proper
// salary.
int32_t current_salary(const PLAYER& player) {
    const int32_t year = player.contract.current_year;
    return year >= 0 && year < CONTRACT_MAX_YEARS ? player.contract.salary[year] : 0;
}

// Same sum of switches as for a club without a parent in computer_handles, but without its block
// on moves and its range check: the task must be a valid index.
bool manager_delegates(const HUMAN_MANAGER& manager, int32_t task) {
    return manager.control[task] != 0 || (manager.on_vacation != 0 && manager.vacation_control[task] != 0);
}

}  // namespace

// Outside the playoffs every club counts as playing. During them it needs an unfinished fixture of
// the current round, so a club whose series is over counts as done until a fixture of a new round
// names it.
bool TEAM::is_still_playing() const {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || league->league_state != LEAGUE_STATE_PLAYOFFS) return true;
    for (int32_t i = 0; i < league->playoff_fixtures.get_count(); ++i) {
        const auto* fixture = league->playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (fixture == nullptr || fixture->finished != 0 || fixture->round != league->league_playoffs.round) continue;
        if (fixture->team_id0 == team_id || fixture->team_id1 == team_id) return true;
    }
    return false;
}

// Looks at the club's own league and then at the leagues of its affiliates, so an opening day at a
// lower level also counts for the parent. Events that are over or deleted are passed by.
bool TEAM::is_opening_day_for_organization() const {
    const WORLD* world = lookups().world();
    if (world == nullptr) return false;
    // A team without a league counts any league's opening day.
    auto pending_today = [&](int32_t league) {
        for (int32_t i = 0; i < world->league_events.get_count(); ++i) {
            const auto* event = world->league_events.get_as<LEAGUE_EVENT>(i);
            if (event != nullptr && (league == 0 || event->league_id == league) && event->type == EVENT_OPENING_DAY &&
                event->event_over == 0 && event->deleted == 0 && event->start_date.is_same_day(world->current_date))
                return true;
        }
        return false;
    };
    if (pending_today(league_id)) return true;
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id != 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate != nullptr && pending_today(affiliate->league_id)) return true;
    }
    return false;
}

// The memo is made on first use and then kept with the team. It is told the current day and the
// judging coach before it is handed out, so ask for it again for another coach instead of holding
// on to the reference.
WORKING_VALUES_MEMO& TEAM::working_values_of_day(int32_t coach_id) {
    if (day_working_values == nullptr) day_working_values = std::make_shared<WORKING_VALUES_MEMO>();
    if (const WORLD* world = lookups().world())
        day_working_values->start_day(working_values_memo_day(world->current_date));
    day_working_values->begin_walk(coach_id);
    return *day_working_values;
}

// Without a list it works on player_list as it stands, so the caller must have filled that with
// the players it means.
void TEAM::compute_working_values(int32_t coach_id, PTRARRAY* list) {
    PTRARRAY& players = list != nullptr ? *list : player_list;
    working_values_of_day(coach_id).compute_each(players);
}

namespace {

// What ranks a player among his club's: a pitcher's pitching value, anyone else's overall value.
int32_t ranking_value(const PLAYER& player, const PLAYER_VALUES& values) {
    return listed_as_pitcher(player) ? values.pitching_value : values.overall_value;
}

}  // namespace

// Overwrites the players' own values with the coach's judgement, brought to the old overall level:
// who ranks above whom may change, while the sum stays about the same. An unknown coach changes
// nothing.
void TEAM::revalue_organization(int32_t coach_id, PTRARRAY* list) {
    if (coach_id == 0 || lookups().coach(coach_id) == nullptr) return;
    PTRARRAY& players = list != nullptr ? *list : player_list;
    compute_working_values(coach_id, &players);
    // Both sums are complete before the second loop writes a value. In a single pass the scale
    // would still be changing while it was being applied.
    int64_t own_total = 0;
    int64_t judged_total = 0;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        own_total += ranking_value(*player, player->values);
        judged_total += ranking_value(*player, player->live().working_values);
    }
    // With own values adding up to 50000 and judged ones to 40000 the scale is 1.25, and a judged
    // 80 is stored as 100. If either sum is not positive the judgement is taken unscaled, which
    // also avoids dividing by zero.
    const double scale =
        judged_total > 0 && own_total > 0 ? static_cast<double>(own_total) / judged_total : 1.0;
    // The limit is applied before narrowing to 16 bits, so a large scale cannot wrap a value round
    // to a negative one.
    const auto on_scale = [scale](int16_t value) {
        return static_cast<int16_t>(std::clamp(round_to_int(value * scale), 0, PLAYER_VALUE_MAX));
    };
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        const PLAYER_VALUES& judged = player->live().working_values;
        PLAYER_VALUES& v = player->values;
        for (int16_t PLAYER_VALUES::*field :
             {&PLAYER_VALUES::offensive_value, &PLAYER_VALUES::offensive_value_talent,
              &PLAYER_VALUES::offensive_value_vsl, &PLAYER_VALUES::offensive_value_vsr,
              &PLAYER_VALUES::pitching_value, &PLAYER_VALUES::pitching_value_talent,
              &PLAYER_VALUES::pitching_value_vsl, &PLAYER_VALUES::pitching_value_vsr,
              &PLAYER_VALUES::overall_value, &PLAYER_VALUES::overall_value_vsl,
              &PLAYER_VALUES::overall_value_vsr, &PLAYER_VALUES::talent_value, &PLAYER_VALUES::career_value,
              &PLAYER_VALUES::ratings_value, &PLAYER_VALUES::relief_value,
              &PLAYER_VALUES::relief_value_talent, &PLAYER_VALUES::pitching_ratings_value})
            v.*field = on_scale(judged.*field);
        // These four stay on the coach's own scale. set_running_strategies compares running and
        // stealing values with fixed limits, which a scaled value would cross for the wrong
        // reason.
        v.leadoff_value_vsl = judged.leadoff_value_vsl;
        v.leadoff_value_vsr = judged.leadoff_value_vsr;
        v.running_value = judged.running_value;
        v.stealing_value = judged.stealing_value;
    }
}

// Computes one player directly, past the day's memo. With coach id 0 the values are computed with
// no coach at all.
void TEAM::compute_player_working_values(int32_t coach_id, PLAYER& player) {
    const COACH* coach = coach_id != 0 ? lookups().coach(coach_id) : nullptr;
    player.compute_values(coach, &player.live_part().working_values, false, false);
}

// A human club is judged through the eyes of its manager, a computer club through those of its
// general manager.
int32_t TEAM::get_evaluating_coach_id() const {
    return human_team != 0 ? staff[TEAM_STAFF_MANAGER] : staff[TEAM_STAFF_GENERAL_MANAGER];
}

// Refills player_list with the whole organisation as a side effect, so a caller that needs another
// list there must build it again afterwards.
bool TEAM::has_just_signed_players() {
    list_organization();
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        const PLAYER* p = player_list.get_as<PLAYER>(i);
        if (p != nullptr && p->just_signed != 0) return true;
    }
    return false;
}

// Makes the flags on the players follow the roster lists, which are the authority here. It works
// for the whole organisation from the club at the top, so a call on an affiliate returns at once.
void TEAM::update_roster_status() {
    if (parent_team_id != 0) return;
    const LEAGUE* league = lookups().league(league_id);
    const LEAGUE* governing = get_governing_league();
    PTRARRAY players{200, 200};
    list_organization_apart(*this, players);
    // The lists are gathered once; a free agent taken off them below is asked of the lists themselves.
    ORGANIZATION_DISABLED_LISTS disabled_lists(*this);
    const ROSTER_ID_SET active_ids(active_roster);
    const ROSTER_ID_SET forty_man_ids(secondary_roster);
    // The gathered sets are quick to ask but date from before the loop. An id marked as changed is
    // looked up in the live list instead, since its set still shows the old state.
    const auto on_list = [&disabled_lists](const ROSTER_ID_SET& gathered, const int32_t(&ids)[TEAM_ROSTER_SLOTS],
                                           int32_t id) {
        return disabled_lists.was_changed(id) ? roster_slots_hold_player(ids, id) : gathered.holds(id);
    };
    // The records lie apart in memory: the lines the pass reads are asked for a few players ahead.
    constexpr int32_t ASK_AHEAD = 8;
    const auto ask_ahead = [&players](int32_t i) {
        if (i >= players.get_count()) return;
        if (const PLAYER* p = players.get_as<PLAYER>(i)) {
            ask_for_line(&p->free_agent);
            ask_for_line(&p->is_active);
            ask_for_line(&p->designated_for_assignment);
        }
    };
    // The loop asks for the player eight places ahead, which would leave out the first eight; they
    // are asked for here.
    for (int32_t i = 0; i < ASK_AHEAD; ++i) ask_ahead(i);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        ask_ahead(i + ASK_AHEAD);
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        if (p->free_agent != 0) {
            // Off the lists of the team that holds him, an affiliate included.
            TEAM* holder = p->team_id != 0 ? lookups().team(p->team_id) : nullptr;
            // team_id may name a club outside this organisation. Its lists are not touched then,
            // and the player comes off this club's lists instead.
            if (holder == nullptr || (holder != this && holder->parent_team_id != team_id)) holder = this;
            holder->remove_player_id_from_all_lists(p->id);
            if (holder != this) remove_player_id_from_all_lists(p->id);
            // From here on the sets gathered before the loop are out of date for this player, so
            // on_list has to be told.
            disabled_lists.changed(p->id);
            p->make_free_agent();
            continue;
        }
        p->is_active = on_list(active_ids, active_roster, p->id) ? 1 : 0;
        if (p->is_active != 0 && league != nullptr) {
            // A major league contract with a salary this year is kept and merely lifted: with a
            // minimum of 500, years of 300 and 700 become 500 and 700. An active player without
            // one gets a new minimum contract, but not before the season is under way and not on
            // the league's start day.
            if (p->contract.is_major != 0 && current_salary(*p) > 0) {
                if (league->rules_financials != 0) {
                    for (int32_t y = 0; y < p->contract.years && y < CONTRACT_MAX_YEARS; ++y)
                        p->contract.salary[y] = std::max(p->contract.salary[y], league->rules_minimum_salary);
                }
            } else if (league->rules_financials != 0 &&
                       (league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
                        league->league_state == LEAGUE_STATE_PLAYOFFS) &&
                       !is_league_start_day(*league) && governing != nullptr) {
                give_minimum_contract(*p, *this, *governing);
            }
        }
        p->is_on_secondary = on_list(forty_man_ids, secondary_roster, p->id) ? 1 : 0;
        p->is_on_dl = disabled_lists.holds(p->id) ? 1 : 0;
        p->was_on_dl = 0;
        // Reads the two flags set just above, so it has to follow them. A designation survives
        // while the player belongs to this club and is neither active nor on a disabled list.
        if (p->designated_for_assignment != 0 &&
            (p->team_id != team_id || p->is_active != 0 || p->is_on_dl != 0))
            p->designated_for_assignment = 0;
    }
}

// Also reaches players on the secondary roster who are not active, whom update_roster_status
// leaves without a contract check. It replaces a contract below the minimum where that method
// lifts it, so it must run second: the other way round an active player on 300 against a minimum
// of 500 would lose his later years.
void TEAM::assure_major_league_contracts() {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || league->rules_financials == 0 || parent_team_id != 0) return;
    if (league->league_state != LEAGUE_STATE_REGULAR_SEASON && league->league_state != LEAGUE_STATE_PLAYOFFS) return;
    if (is_league_start_day(*league)) return;
    for (const auto* list : {&active_roster, &secondary_roster}) {
        for (int32_t id : *list) {
            PLAYER* p = id != 0 ? lookups().player(id) : nullptr;
            if (p == nullptr) continue;
            if (p->contract.is_major == 0 || current_salary(*p) < league->rules_minimum_salary)
                give_minimum_contract(*p, *this, *league);
        }
    }
}

// Turns stealing and running values into strategy steps for the active players. The league above
// decides whether the historical scale applies, so an affiliate follows its parent league. A value
// that meets no limit leaves the player's earlier setting as it is.
void TEAM::set_running_strategies() {
    const LEAGUE* league = lookups().league(league_id);
    if (league != nullptr && league->parent_league_id > 0) {
        if (const LEAGUE* parent = lookups().league(league->parent_league_id)) league = parent;
    }
    const bool historical = league != nullptr && league->historical_league != 0;
    for (int32_t id : active_roster) {
        PLAYER* p = id != 0 ? lookups().player(id) : nullptr;
        if (p == nullptr) continue;
        const int32_t steal = p->values.stealing_value;
        const int32_t run = p->values.running_value;
        if (historical) {
            // The limits are tested from the top and are exclusive: 66 gives 4, 65 gives 3. Values
            // from 1 to 45 fall through without a change.
            if (steal > 80)
                p->club().strategy_stealing = 5;
            else if (steal > 65)
                p->club().strategy_stealing = 4;
            else if (steal > 55)
                p->club().strategy_stealing = 3;
            else if (steal > 50)
                p->club().strategy_stealing = 2;
            else if (steal > 45)
                p->club().strategy_stealing = 1;
            else if (steal <= 0)
                p->club().strategy_stealing = -2;
            // The same limit as the lowest positive step above, so a player who was just given a
            // step of 1 or more also goes by his own setting instead of the team's.
            if (steal > 45) p->club().strategy_override_team = 1;
        } else {
            if (steal > 80)
                p->club().strategy_stealing = 2;
            else if (steal > 65)
                p->club().strategy_stealing = 1;
        }
        if (run > 220)
            p->club().strategy_running = 4;
        else if (run > 200)
            p->club().strategy_running = 3;
        else if (run > 190)
            p->club().strategy_running = 2;
        else if (run > 170)
            p->club().strategy_running = 1;
    }
}

// Charts come first because the lineups are filled from them. The active roster is listed again
// before the pitching staff is set, so that step does not depend on what the earlier ones left in
// player_list.
void TEAM::rebuild_lineups_and_staff() {
    list_active_roster();
    set_all_depth_charts(*this);
    // An incomplete chart keeps its lineup short; the team page reports it.
    (void)fill_all_lineups_from_depth_charts();
    list_active_roster();
    auto_set_pitching_staff();
}

void TEAM::reorganize_organization(bool daily) {
    // The affiliates' players, pooled and spread again, judged by the parent's manager. The whole
    // rosters go into the pool: the distribution starts every affiliate's roster over, and a player
    // left out of the pool would end on no list.
    PTRARRAY pool{500, 500};
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id != 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate == nullptr || affiliate == this) continue;
        for (int32_t id : affiliate->roster)
            if (PLAYER* p = id != 0 ? lookups().player(id) : nullptr) pool.add(p);
    }
    // The distribution needs fresh judgements by one and the same coach, or players from different
    // affiliates could not be compared.
    compute_working_values(staff[TEAM_STAFF_MANAGER], &pool);
    distribute_organization(pool, true);
    // A second loop, because an affiliate can settle its roster only after the distribution has
    // placed the whole pool.
    for (int32_t affiliate_id : affiliates) {
        TEAM* affiliate = affiliate_id != 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate != nullptr && affiliate != this) affiliate->manage_roster_ai(daily, false, false);
    }
}

// The daily flag makes the steps ask computer_handles first; without it they go ahead regardless
// of the manager's switches. only_when_needed limits the roster choice and the lineup rebuild to
// days with a cause, and force lets a club that is out of the playoffs still renew its roster.
void TEAM::manage_roster_ai(bool daily, bool only_when_needed, bool force) {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_ROSTER_MANAGEMENT);
    const KEEP_BONUS_RUN keep_bonus_run;
    if ((prevent_any_moves != 0 && gs_ai_override == 0) || inactive != 0) return;
    // Taken here by the parent and not by the affiliate in its own run. When that run compares the
    // rosters further down, it then also sees players whom the distribution moved in between.
    for (int32_t affiliate_id : affiliates) {
        TEAM* affiliate = affiliate_id != 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate != nullptr)
            std::copy(std::begin(affiliate->active_roster), std::end(affiliate->active_roster),
                      std::begin(affiliate->previous_active_roster));
    }
    if (parent_team_id == 0) {
        std::copy(std::begin(active_roster), std::end(active_roster), std::begin(previous_active_roster));
        // The list must be filled first, since the values are computed for whatever player_list
        // holds. Affiliates skip this, as their players are part of the parent's organisation.
        list_organization();
        compute_working_values(get_evaluating_coach_id(), nullptr);
    }
    const LEAGUE* league = lookups().league(league_id);
    const bool amateur_feeder = league != nullptr && league->feeding_league_id != 0;

    // The roster pass.
    if ((is_still_playing() || force) && (!daily || computer_handles(ROSTER_TASK_MOVES))) {
        if (!amateur_feeder) manage_disabled_list();
        // When no cause is required the two checks are not run, and player_list is then not
        // refilled by has_just_signed_players.
        if (!only_when_needed || has_just_signed_players() || is_opening_day_for_organization())
            set_active_roster(!daily);
    }
    // Follows the roster pass so that flags and contracts match the lists it left, whether or not
    // the pass ran.
    update_roster_status();
    assure_major_league_contracts();

    // Lineups and pitching staff.
    bool stale = false;
    const WORLD* world = lookups().world();
    // A club at the top rebuilds in each full run, and on one weekday of the season every club in
    // a league does. Otherwise a rebuild needs a change in who is active; a mere change of slots
    // is not enough.
    if (league != nullptr &&
        ((parent_team_id == 0 && !only_when_needed) ||
         (world != nullptr && world->current_date.get_day_of_week() == 2 &&
          league->league_state != LEAGUE_STATE_PRESEASON && league->league_state != LEAGUE_STATE_OFFSEASON))) {
        stale = true;
    } else {
        stale = differ_as_sets(active_roster, previous_active_roster);
    }
    // Human organisations get a rebuild even with an unchanged roster: when the computer has the
    // lineup task, or when a human club's run is not the daily one.
    if (!stale) {
        const bool lineups_task = computer_handles(ROSTER_TASK_LINEUPS);
        const TEAM* parent = get_parent_team();
        if (!lineups_task && !daily && human_team != 0) stale = true;
        if (lineups_task && (human_team != 0 || (parent != nullptr && parent->human_team != 0))) stale = true;
    }
    if (stale && (!daily || computer_handles(ROSTER_TASK_LINEUPS))) rebuild_lineups_and_staff();
    if (!daily || computer_handles(ROSTER_TASK_MOVES)) set_running_strategies();
    choose_next_starter();

    // The affiliates.
    if (!daily || computer_handles(ROSTER_TASK_MINOR_PROMOTIONS) || computer_handles(ROSTER_TASK_MINOR_LINEUPS)) {
        const HUMAN_MANAGER* manager = human_team != 0 ? lookups().human_manager(human_id) : nullptr;
        // Delegated promotions allow players to move between affiliates. The gate above also opens
        // for minor lineups alone, and then each affiliate has to make do with its own players.
        if (human_team != 0 &&
            (manager == nullptr || parent_team_id != 0 || manager_delegates(*manager, ROSTER_TASK_MINOR_PROMOTIONS))) {
            // Passing true keeps the affiliates' runs subject to computer_handles, even when this
            // run is not a daily one.
            reorganize_organization(true);
        } else {
            for (int32_t affiliate_id : affiliates) {
                TEAM* affiliate = affiliate_id != 0 ? lookups().team(affiliate_id) : nullptr;
                if (affiliate != nullptr && affiliate != this) affiliate->manage_roster_ai(daily, false, false);
            }
        }
    }

    // The roster moves message to the human managers of the affiliates.
    for (int32_t affiliate_id : affiliates) {
        TEAM* affiliate = affiliate_id != 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate == nullptr || affiliate->human_team == 0) continue;
        if (affiliate->players_received_text.get_length() == 0 && affiliate->players_lost_text.get_length() == 0)
            continue;
        // Sent after the affiliates' runs. The texts are emptied once used, or the next run would
        // report the same moves again.
        player_services().send_roster_moves_message(*affiliate, *this);
        affiliate->players_received_text.assign("");
        affiliate->players_lost_text.assign("");
    }
}
