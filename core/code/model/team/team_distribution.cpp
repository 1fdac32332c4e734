// TEAM: the organisation spread over its affiliates. The parent team keeps its active roster; the
// rest of the organisation goes level by level, the best to the highest affiliate, the lowest filled
// by talent, and whoever no level takes is released. In spring training the 40-man roster comes back
// to the parent team.
#include <algorithm>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_morale_codes.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_ideal_roster.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// Deals an organisation's player pool out to its affiliates, one after another.
// distribute_organization filters the pool, weights the players' values, empties the affiliates'
// rosters and runs a LEVEL_FILL for each affiliate that needs a selection. The fill strikes each
// placed player from the candidates and from the shared pool, so a later affiliate sees only what
// the earlier ones left. Players change team only after the roster is filled, since the selection
// still reads their old team_id. Those left at the end are released or given to an affiliate with
// room. recall_secondary_roster_players works the other way and brings players back to the parent.
constexpr int32_t PLAYERS_PER_AFFILIATE_FOR_GHOSTS = 20;
constexpr int32_t THIN_AFFILIATE = 15;
constexpr int32_t LONG_INJURY_DAYS = 60;
constexpr int32_t SHORT_DISABLED_DAYS = 30;
constexpr int32_t RECENT_ARRIVAL_DAYS_LEFT = 60;  // joined within 30 days: more days left than this
constexpr int32_t FULL_OPTIONS = 3;

int32_t count_ids(const int32_t (&list)[TEAM_ROSTER_SLOTS]) {
    return static_cast<int32_t>(std::count_if(std::begin(list), std::end(list), [](int32_t id) { return id != 0; }));
}

// Raises by a share of the value: 40 with factor 0.2 gives 48, and a negative factor lowers it.
// The sum is formed in 32 bits and clamped, so a large value stops at the 16-bit limit instead of
// wrapping.
int16_t raised(int16_t value, double factor) {
    return static_cast<int16_t>(std::clamp<int32_t>(value + round_to_int(factor * value), INT16_MIN, INT16_MAX));
}

// Lower numbers are higher levels; a player without a team counts as 0, above them all.
int32_t team_level_of(const PLAYER& p) {
    const TEAM* team = p.team_id != 0 ? lookups().team(p.team_id) : nullptr;
    return team != nullptr ? team->level : 0;
}

// The designation and the waiver flag must both be set, and then either a claim or remaining days
// will do. distribute_organization leaves such players out of the pool.
bool waiting_on_waivers(const PLAYER& p) {
    return p.designated_for_assignment != 0 && p.is_on_waivers != 0 &&
           (p.claimed_team_id != 0 || p.days_on_waivers_left > 0);
}

bool in_season(const LEAGUE& league) {
    return league.league_state == LEAGUE_STATE_REGULAR_SEASON || league.league_state == LEAGUE_STATE_PLAYOFFS;
}

// Takes out every entry for the player, not just the first. The slot address is fetched again
// after a removal, because the array may have changed under the pointer.
void remove_at_player(PTRARRAY& list, const PLAYER* p) {
    // The slots read where they lie (the walk passes every player of an organisation's pool for each one
    // placed); a removal closes the gap behind the walk, which goes on before it.
    void* const* slots = list.slot_address(0);
    for (int32_t i = list.get_count() - 1; i >= 0; --i) {
        if (slots[i] != p) continue;
        list.remove_at(i);
        slots = list.slot_address(0);
    }
}

// The morale of a move inside the organisation: from the parent team, up, or down.
void apply_move_morale(PLAYER& p, const TEAM* from, const TEAM& to, int32_t parent_id) {
    if (from == nullptr) return;
    // The parent test comes first, so leaving the parent team counts as a move down whatever the
    // level numbers say. Between affiliates a smaller level is a step up, and a move between equal
    // levels raises no event.
    if (from->team_id == parent_id) p.apply_morale_event(MORALE_MOVED_DOWN);
    else if (to.level < from->level) p.apply_morale_event(MORALE_MOVED_UP);
    else if (to.level > from->level) p.apply_morale_event(MORALE_MOVED_DOWN_BY_AGE);
}

// One affiliate's fill (everything but the lowest affiliate of a league without a limit).
class LEVEL_FILL {
public:
    LEVEL_FILL(TEAM& affiliate, const LEAGUE& league, PTRARRAY& pool, PTRARRAY& candidates, int32_t size)
        : u_(affiliate), league_(league), pool_(pool), candidates_(candidates), m_(size) {
        // The template holds both the slots wanted for each kind of player and the counts filled
        // so far; the steps below raise those counts as they choose.
        t_ = make_roster_template(league, league.sub_league_uses_dh(affiliate.sub_league_id), size,
                                  BENCH_COUNTING::ORGANISATION);
    }

    int32_t placed() const { return placed_; }

    // Callers loop over candidates_ by index, and the removal moves the next player into the
    // current slot. They must therefore not advance after a placement, or they would skip someone.
    void place(PLAYER& p) {
        add_to_roster_slots(u_.roster, p.id);
        remove_at_player(candidates_, &p);
        remove_at_player(pool_, &p);
        ++placed_;
    }

    bool can_start(const PLAYER& p) const {
        return p.get_starter_grade(league_.league_id, false) >= STARTER_GRADE_TO_START;
    }

    // The affiliate's badly or many injured stay with it and take a place.
    void keep_injured() {
        // The sort matters because the first four injured are treated differently from the rest,
        // so the best-rated are the ones who stay ordinary candidates.
        sort_by_roster_key(candidates_, ROSTER_KEY::OVERALL);
        int32_t injured = 0;
        for (int32_t i = 0; i < candidates_.get_count();) {
            PLAYER* p = candidates_.get_as<PLAYER>(i);
            if (p->injury_is_injured == 0 || p->team_id != u_.team_id) {
                ++i;
                continue;
            }
            ++injured;
            // The first four with at most 60 days left must compete for a place like the others.
            // From the fifth on, or with a longer injury, a player is placed at once.
            if (injured < 5 && p->injury_left <= LONG_INJURY_DAYS) {
                ++i;
                continue;
            }
            // A starter who finds the starter slots full may count as a reliever. If no kind has
            // room he is still placed below, only without raising a count.
            if (listed_as_pitcher(*p) && can_start(*p) && t_.starters < t_.starter_slots) ++t_.starters;
            else if (listed_as_pitcher(*p) && t_.relievers < t_.reliever_slots) ++t_.relievers;
            else if (!listed_as_pitcher(*p) && p->live_part().ai_position >= POSITION_CATCHER &&
                     p->live_part().ai_position <= POSITION_RIGHT_FIELD &&
                     t_.filled_at(p->live_part().ai_position) < t_.slots_at(p->live_part().ai_position))
                ++t_.filled_at(p->live_part().ai_position);
            place(*p);
        }
    }

    // The affiliate's own disabled players back soon hold a place of their kind.
    void count_disabled() {
        bool starter_seen = false;
        bool reliever_seen = false;
        bool infielder_seen = false;
        bool outfielder_seen = false;
        bool position_seen[10] = {};
        // distribute_organization has already written these ids to the roster and struck the
        // players from the pool, so this step only adjusts the counts and writes no id.
        for (int32_t id : u_.disabled_list) {
            PLAYER* p = id != 0 ? lookups().player(id) : nullptr;
            if (p == nullptr || p->injury_left >= SHORT_DISABLED_DAYS) continue;
            if (listed_as_pitcher(*p)) {
                const bool starter = can_start(*p);
                bool& seen = starter ? starter_seen : reliever_seen;
                int32_t& count = starter ? t_.starters : t_.relievers;
                if (!seen && count == 1) {
                    count = 2;
                    ++placed_;
                }
                seen = true;
                continue;
            }
            const int32_t pos =
                p->live_part().ai_position > 0 ? p->live_part().ai_position : p->get_best_position();
            if (pos < POSITION_FIRST_BASE || pos > POSITION_RIGHT_FIELD) continue;
            const bool infield = pos <= POSITION_SHORTSTOP;
            bool& group_seen = infield ? infielder_seen : outfielder_seen;
            // At most one infielder and one outfielder are counted: after a disabled shortstop, a
            // disabled second baseman adds nothing.
            if (!position_seen[pos] && !group_seen) {
                ++t_.filled_at(pos);
                ++placed_;
            }
            position_seen[pos] = true;
            group_seen = true;
        }
    }

    // Must run before the regulars and the bench, which pass over anyone listed as a pitcher.
    // Starters are chosen first, and a starter left over can still be taken as a reliever.
    void pitchers() {
        sort_by_roster_key(candidates_, ROSTER_KEY::PITCHING);
        for (int32_t i = 0; i < candidates_.get_count() && t_.starters < t_.starter_slots;) {
            PLAYER* p = candidates_.get_as<PLAYER>(i);
            if (!listed_as_pitcher(*p) || !can_start(*p)) {
                ++i;
                continue;
            }
            ++t_.starters;
            place(*p);
        }
        // Starter slots nobody could fill go to the bullpen: 5 slots with 3 starters found add 2
        // reliever slots.
        t_.reliever_slots += std::max(0, t_.starter_slots - t_.starters);
        for (int32_t i = 0; i < candidates_.get_count() && t_.relievers < t_.reliever_slots;) {
            PLAYER* p = candidates_.get_as<PLAYER>(i);
            if (!listed_as_pitcher(*p)) {
                ++i;
                continue;
            }
            ++t_.relievers;
            place(*p);
        }
    }

    // Counts him for his place; writes him onto the roster while there is room below the size.
    // True when he left the candidates.
    bool take(PLAYER& p) {
        // A false answer leaves the player among the candidates, so the caller has to step its
        // index itself or it would meet him again.
        if (placed_ + 1 < m_) {
            place(p);
            return true;
        }
        return false;
    }

    void regulars() {
        sort_by_roster_key(candidates_, ROSTER_KEY::OVERALL);
        for (int32_t pos = POSITION_CATCHER; pos <= POSITION_RIGHT_FIELD; ++pos) {
            for (int32_t i = 0; i < candidates_.get_count() && t_.filled_at(pos) < t_.slots_at(pos);) {
                PLAYER* p = candidates_.get_as<PLAYER>(i);
                // A player fits his own best position, or any other where his rating is above 25.
                // Positions are filled in number order, so someone who could play several goes to
                // the first with an open slot.
                if (listed_as_pitcher(*p) ||
                    (p->live_part().ai_position != pos && p->get_position_rating(false, true, pos) <= 25)) {
                    ++i;
                    continue;
                }
                ++t_.filled_at(pos);
                if (!take(*p)) ++i;
            }
        }
    }

    void designated_hitters_and_reserves() {
        sort_by_roster_key(candidates_, ROSTER_KEY::OFFENSIVE);
        int32_t outfielders = 0;
        for (int32_t i = 0; i < candidates_.get_count() && t_.dhs < t_.dh_slots;) {
            PLAYER* p = candidates_.get_as<PLAYER>(i);
            if (listed_as_pitcher(*p)) {
                ++i;
                continue;
            }
            ++t_.dhs;
            if (p->live_part().ai_position >= POSITION_LEFT_FIELD &&
                p->live_part().ai_position <= POSITION_RIGHT_FIELD)
                ++outfielders;
            if (!take(*p)) ++i;
        }
        // A lone outfielder among the designated hitters stands in for one reserve outfielder, so
        // that bench slot passes to the infield: 2 and 2 become 3 infield and 1 outfield.
        if (outfielders == 1 && t_.outfield_bench_slots >= 1) {
            ++t_.infield_bench_slots;
            --t_.outfield_bench_slots;
        }
        sort_by_roster_key(candidates_, ROSTER_KEY::OVERALL);
        for (int32_t i = 0; i < candidates_.get_count() && (m_ == 0 || placed_ < m_);) {
            // Ends the walk once both benches are full; otherwise it would read through all
            // remaining candidates without placing anyone.
            if (t_.infield_bench >= t_.infield_bench_slots && t_.outfield_bench >= t_.outfield_bench_slots) break;
            PLAYER* p = candidates_.get_as<PLAYER>(i);
            const int32_t pos = p->live_part().ai_position;
            if (!listed_as_pitcher(*p) && pos >= POSITION_FIRST_BASE && pos <= POSITION_SHORTSTOP &&
                t_.infield_bench < t_.infield_bench_slots) {
                ++t_.infield_bench;
                place(*p);
            } else if (!listed_as_pitcher(*p) && pos >= POSITION_LEFT_FIELD && pos <= POSITION_RIGHT_FIELD &&
                       t_.outfield_bench < t_.outfield_bench_slots) {
                ++t_.outfield_bench;
                place(*p);
            } else {
                ++i;
            }
        }
    }

    // Fills what is left regardless of position, in the overall order of the last sort. place
    // removes the first candidate each time, so the loop ends when the size is reached or the list
    // is empty.
    void complete(int32_t size) {
        while (placed_ < size && candidates_.get_count() > 0) place(*candidates_.get_as<PLAYER>(0));
    }

private:
    TEAM& u_;
    const LEAGUE& league_;
    PTRARRAY& pool_;
    PTRARRAY& candidates_;
    int32_t m_;
    int32_t placed_ = 0;
    ROSTER_TEMPLATE t_;
};

}  // namespace

// Reads ai_position, so that has to be set beforehand, as distribute_organization does for the
// whole pool. The answer is true without a test at level 6 or when there is no parent league to
// measure against.
bool TEAM::is_good_enough_for_level(const LEAGUE& league, const PLAYER& player) const {
    if (league.league_level == 6 || league.parent_league_id <= 0) return true;
    const LEAGUE* parent = lookups().league(league.parent_league_id);
    if (parent == nullptr) return true;
    double scale = 1.0;
    // A smaller scale makes the level easier to reach: at level 3 a parent standard of 100 becomes
    // 50, so a value of 51 passes and 50 does not. Levels not listed keep the full standard.
    switch (league.league_level) {
        case 1:
        case 7:
        case 8: scale = 0.85; break;
        case 2: scale = 0.7; break;
        case 3: scale = 0.5; break;
        case 4: scale = 0.35; break;
        case 5: scale = 0.2; break;
        default: break;
    }
    // The parent league's base value at the position he is judged at, scaled by the level.
    const int32_t standard =
        round_to_int(parent->position_level(BASE_VALUE_ROW, player.live().ai_position) * scale);
    const int32_t value = player.position == POSITION_PITCHER ? player.values.pitching_value : player.values.overall_value;
    return value > standard;
}

void TEAM::remove_from_pool(PLAYER* player, PTRARRAY& pool) { remove_at_player(pool, player); }

// Expects the caller to have filled in the working values, as they are weighted here before any
// selection. The caller's pool is consumed along the way, and rebuild opens every level to the
// whole pool instead of to its own players and those from above.
void TEAM::distribute_organization(PTRARRAY& pool, bool rebuild) {
    PTRARRAY affiliate_list{20, 20};
    list_affiliates_sorted(*this, affiliate_list);
    if (affiliate_list.get_count() == 0) return;
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    const WORLD* world = lookups().world();
    const int32_t year = world != nullptr ? world->current_date.year : league->season_year;

    // Who is to be placed, with his level's weight.
    const double level_weight = league->league_state == LEAGUE_STATE_REGULAR_SEASON ? 0.05 : 0.15;
    // Walks backwards because a removal closes the gap behind it. Null entries go here too, which
    // lets the later loops read each player without a test.
    for (int32_t i = pool.get_count() - 1; i >= 0; --i) {
        PLAYER* p = pool.get_as<PLAYER>(i);
        if (p == nullptr || roster_slots_hold_player(active_roster, p->id) || p->team_id == 0 ||
            (p->team_id == team_id && is_on_disabled_list(p->id, false)) || waiting_on_waivers(*p))
            pool.remove_at(i);
    }
    for (int32_t i = 0; i < pool.get_count(); ++i) {
        PLAYER* p = pool.get_as<PLAYER>(i);
        p->live_part().ai_position = p->get_best_position();
        p->live_part().ai_value = p->live_part().working_values.overall_value;
        // The weight favours players already at a high level: in the regular season level 2 gives
        // 0.05 * 7 = 0.35. Two years after his draft a player loses 0.05 * 3 = 0.15 of that, so a
        // value of 40 rises by 0.2 to 48.
        double factor = level_weight * (9 - team_level_of(*p));
        const int32_t seasons = year - p->draft_year;
        if (seasons < 5) factor -= 0.05 * (5 - seasons);
        p->live_part().working_values.overall_value =
            raised(p->live_part().working_values.overall_value, factor);
        p->live_part().working_values.offensive_value =
            raised(p->live_part().working_values.offensive_value, factor);
        p->live_part().working_values.pitching_value =
            raised(p->live_part().working_values.pitching_value, factor);
    }
    const int32_t affiliates_count = affiliate_list.get_count();
    // Four affiliates need 80 players in the pool; with 79, and if the league allows it, places
    // may stay empty rather than go to players below the level's standard.
    const bool ghost =
        pool.get_count() < PLAYERS_PER_AFFILIATE_FOR_GHOSTS * affiliates_count && league->allow_ghost_players != 0;

    // The affiliates start over; their disabled players stay.
    for (int32_t a = 0; a < affiliates_count; ++a) {
        TEAM* u = affiliate_list.get_as<TEAM>(a);
        // Only the id arrays are emptied. The players keep their team_id, which later tells an
        // affiliate's own players from newcomers.
        std::fill(std::begin(u->roster), std::end(u->roster), 0);
        std::fill(std::begin(u->active_roster), std::end(u->active_roster), 0);
        std::fill(std::begin(u->secondary_roster), std::end(u->secondary_roster), 0);
        for (int32_t id : u->disabled_list) {
            if (id == 0) continue;
            add_to_roster_slots(u->roster, id);
            if (PLAYER* p = lookups().player(id)) remove_at_player(pool, p);
        }
    }
    // One thin affiliate in season is enough to rebuild them all. Disabled players have just left
    // the pool, so 15 or fewer others trigger it.
    for (int32_t a = 0; a < affiliates_count && !rebuild; ++a) {
        const TEAM* u = affiliate_list.get_as<TEAM>(a);
        const LEAGUE* lu = lookups().league(u->league_id);
        if (lu == nullptr || !in_season(*lu)) continue;
        int32_t own = 0;
        for (int32_t i = 0; i < pool.get_count(); ++i) own += pool.get_as<PLAYER>(i)->team_id == u->team_id ? 1 : 0;
        if (own <= THIN_AFFILIATE) rebuild = true;
    }

    int32_t previous_size = 25;
    const int32_t coach = get_evaluating_coach_id();
    for (int32_t a = 0; a < affiliates_count; ++a) {
        TEAM& u = *affiliate_list.get_as<TEAM>(a);
        const LEAGUE* lu = lookups().league(u.league_id);
        if (lu == nullptr) continue;
        const bool lowest = a == affiliates_count - 1;
        // A lowest affiliate without a limit takes everybody left. The pool ends up empty, so
        // nobody becomes surplus.
        if (lowest && lu->rules_active_roster_limit == 0) {
            for (int32_t i = 0; i < pool.get_count(); ++i) add_to_roster_slots(u.roster, pool.get_as<PLAYER>(i)->id);
            pool.remove_all();
        } else {
            if (lowest) {
                // The lowest level is filled by potential.
                compute_working_values(coach, &pool);
                for (int32_t i = 0; i < pool.get_count(); ++i) {
                    PLAYER* p = pool.get_as<PLAYER>(i);
                    p->live_part().ai_position = p->get_best_position();
                    // Has to come before the overall value is overwritten with talent below, so
                    // that ai_value keeps the present value.
                    p->live_part().ai_value = p->live_part().working_values.overall_value;
                    p->live_part().working_values.pitching_value =
                        p->live_part().working_values.pitching_value_talent;
                    p->live_part().working_values.overall_value = p->live_part().working_values.talent_value;
                    p->live_part().working_values.offensive_value =
                        p->live_part().working_values.offensive_value_talent;
                }
            }
            int32_t size = lu->rules_active_roster_limit;
            // A league without a limit takes its size from the one before: after an affiliate of
            // the expanded size it gets the parent league's active limit, otherwise 25.
            if (size == 0)
                size = previous_size == league->rules_expanded_roster_limit ? league->rules_active_roster_limit : 25;
            previous_size = size;

            PTRARRAY candidates{200, 200};
            if (!rebuild) {
                int32_t pitchers = 0;
                int32_t others = 0;
                int32_t healthy = 0;
                for (int32_t i = 0; i < pool.get_count(); ++i) {
                    PLAYER* p = pool.get_as<PLAYER>(i);
                    const bool from_parent = p->team_id == team_id;
                    // Open to the affiliate's own players and to those from a higher level, whose
                    // level number is smaller. Players from lower affiliates move up only in a
                    // rebuild.
                    if (p->team_id != u.team_id && !(team_level_of(*p) < lu->league_level)) continue;
                    if (from_parent && ghost && !is_good_enough_for_level(*lu, *p)) continue;
                    candidates.add(p);
                    if (listed_as_pitcher(*p)) ++pitchers;
                    else ++others;
                    if (p->is_on_dl == 0) ++healthy;
                }
                // For a size of 25 the affiliate needs at least 10 pitchers, 11 others and 23
                // players off the disabled list. Falling short discards this selection, and
                // rebuild stays set for all affiliates after it.
                if (in_season(*lu) &&
                    (pitchers < size / 2 - 2 || others < size / 2 - 1 || healthy <= size - 3)) {
                    rebuild = true;
                    candidates.remove_all();
                } else if (!in_season(*lu)) {
                    // Outside the season the size follows the number of candidates, so the fill
                    // has room for all of them.
                    size = candidates.get_count();
                }
            }
            // A second test rather than an else, because the block above may just have set rebuild
            // and emptied the candidates.
            if (rebuild) {
                for (int32_t i = 0; i < pool.get_count(); ++i) {
                    PLAYER* p = pool.get_as<PLAYER>(i);
                    if (!ghost || is_good_enough_for_level(*lu, *p)) candidates.add(p);
                }
            }
            // The order of the steps matters: the injured and disabled take up slots first, the
            // position steps fill what remains, and complete closes the gaps last.
            LEVEL_FILL fill(u, *lu, pool, candidates, size);
            fill.keep_injured();
            fill.count_disabled();
            fill.pitchers();
            fill.regulars();
            fill.designated_hitters_and_reserves();
            // The lowest affiliate is filled only up to its league's limit, even if size was set
            // to the number of candidates; the others remain in the pool as surplus.
            fill.complete(lowest ? lu->rules_active_roster_limit : size);
        }

        // The placed join the affiliate.
        for (int32_t id : u.roster) {
            PLAYER* p = id != 0 ? lookups().player(id) : nullptr;
            if (p == nullptr) continue;
            // Ids kept from the disabled list pass through here too, but a player already on this
            // team needs no move. For the others the old team is looked up before join_team, as
            // the log, the list removal and the morale all need it.
            if (p->team_id != u.team_id) {
                TEAM* from = p->team_id != 0 ? lookups().team(p->team_id) : nullptr;
                if (from != nullptr) {
                    log_organization_move(*p, from->team_id, u.team_id);
                    from->remove_player_from_lists(p, true, false);
                }
                apply_move_morale(*p, from, u, team_id);
                p->join_team(u.team_id, u.league_id, team_id);
                p->free_agent = 0;
                p->update_expectation();
            }
            p->designated_for_assignment = 0;
        }
    }

    // The surplus: released, unless he is new and another affiliate has room.
    const TEAM& lowest_team = *affiliate_list.get_as<TEAM>(affiliates_count - 1);
    const LEAGUE* lowest_league = lookups().league(lowest_team.league_id);
    if (lowest_league == nullptr || lowest_league->rules_active_roster_limit == 0) return;
    PTRARRAY surplus{50, 50};
    // The surplus is copied and the pool emptied, so the caller's list no longer holds players who
    // are about to be released or placed.
    for (int32_t i = 0; i < pool.get_count(); ++i) surplus.add(pool.get(i));
    pool.remove_all();
    for (int32_t i = 0; i < surplus.get_count(); ++i) {
        PLAYER* p = surplus.get_as<PLAYER>(i);
        // Either a recent arrival or this season's draft year earns a second chance; everyone else
        // in the surplus is released.
        const bool settled = p->signing_cooldown_days <= RECENT_ARRIVAL_DAYS_LEFT && p->draft_year != league->season_year;
        TEAM* receiver = nullptr;
        if (!settled && affiliates_count > 1) {
            // The search climbs from the second lowest affiliate to the highest and takes the
            // first with room. The lowest is left out, as it has already been filled up.
            for (int32_t a = affiliates_count - 2; a >= 0 && receiver == nullptr; --a) {
                TEAM* u = affiliate_list.get_as<TEAM>(a);
                const LEAGUE* lu = lookups().league(u->league_id);
                // Disabled players do not use up the limit: 28 ids with 3 disabled make 25, which
                // is full under a limit of 25. A limit of 0 always leaves room.
                if (lu != nullptr && lu->rules_active_roster_limit > 0 &&
                    count_ids(u->roster) - count_ids(u->disabled_list) >= lu->rules_active_roster_limit)
                    continue;
                receiver = u;
            }
        }
        if (receiver == nullptr) {
            release_player(*p, true);
            continue;
        }
        if (p->team_id != receiver->team_id) {
            TEAM* from = p->team_id != 0 ? lookups().team(p->team_id) : nullptr;
            if (from != nullptr) {
                log_organization_move(*p, from->team_id, receiver->team_id);
                from->remove_player_from_lists(p, true, false);
            }
            apply_move_morale(*p, from, *receiver, team_id);
        }
        receiver->place_player_on_team(*p);
        p->designated_for_assignment = 0;
    }
}

// Walks a copy of the secondary roster, so the moves cannot disturb the loop. Players who are
// already with this team are left alone, including their options.
void TEAM::recall_secondary_roster_players() {
    list_secondary_roster();
    PTRARRAY players{50, 50};
    copy_player_list(players);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr || p->team_id == team_id) continue;
        TEAM* from = p->team_id != 0 ? lookups().team(p->team_id) : nullptr;
        if (from != nullptr) {
            from->remove_player_from_lists(p, true, false);
            log_organization_move(*p, from->team_id, team_id);
        }
        p->designated_for_assignment = 0;
        // The yearly flag lets a player use at most one option a year however often he is
        // recalled, and the count stops at 3.
        if (p->option_used_this_year == 0 && p->options_used < FULL_OPTIONS) {
            p->option_used_this_year = 1;
            ++p->options_used;
        }
        place_player_on_team(*p);
    }
}
