// The league's daily transactions: the free-agent pool and the computer teams' signings, the waiver wire with
// its claims and the trades that wait on waivers, the trade-deadline countdown with the computer's trade talks,
// and the answers and expiry of open trade offers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/contracts/trade_finder.h"
#include "model/contracts/trade_proposal_memory.h"
#include "model/league/league.h"
#include "model/league/league_available_coaches.h"
#include "model/league/league_codes.h"
#include "model/player/contract_demands.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/team/roster_slot_walk.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/prefetch.h"
#include "mytools/random_draws.h"
#include "zirk/ptrarray.h"
#include "mytools/day_phase_clock.h"

namespace {

// Days an unanswered offer stays open; offers within this many days of the
// deadline are answered at once.
constexpr int32_t OFFER_OPEN_DAYS = TRADE_OFFER_OPEN_DAYS;
constexpr int32_t DEADLINE_NEAR_DAYS = 7;
constexpr int32_t WINTER_MEETING_ROUNDS = 7;
constexpr int32_t EXTENSION_CHANCE = 5;

// The free agents best first by stored overall value, ties by the lower id.
int16_t by_value_then_id(const PLAYER* a, const PLAYER* b, int32_t) {
    if (a->values.overall_value != b->values.overall_value)
        return a->values.overall_value > b->values.overall_value ? -1 : 1;
    if (a->id != b->id) return a->id < b->id ? -1 : 1;
    return 0;
}

// The players (none null) in the order a stable sort by by_value_then_id gives. The pool is the whole market
// and is sorted twice a day: each player's value, id and place are read once into one 64-bit number that
// orders as the comparator does, equal players by their place, and the numbers are sorted instead of two
// players read at every comparison.
void sort_by_value_then_id(PTRARRAY& list) {
    constexpr int32_t MOST_PLACES = 1 << 16;  // the place takes the number's low 16 bits
    const int32_t count = list.get_count();
    if (count < 2) return;
    if (count > MOST_PLACES) {
        list.sort<PLAYER>(by_value_then_id, 0);
        return;
    }
    thread_local std::vector<uint64_t> order;  // scratch, one sort at a time in each thread
    thread_local std::vector<void*> players;
    order.clear();
    players.clear();
    for (int32_t i = 0; i < count; ++i) {
        const PLAYER* p = list.get_as<PLAYER>(i);
        // The higher value, then the lower id (as unsigned with the sign bit flipped), then the earlier place.
        const uint64_t value_part = static_cast<uint64_t>(0x7FFF - static_cast<int32_t>(p->values.overall_value));
        const uint64_t id_part = static_cast<uint32_t>(p->id) ^ 0x80000000u;
        order.push_back(value_part << 48 | id_part << 16 | static_cast<uint64_t>(i));
        players.push_back(list.get(i));
    }
    std::sort(order.begin(), order.end());
    for (int32_t i = 0; i < count; ++i)
        list.set_at(i, players[static_cast<size_t>(order[static_cast<size_t>(i)] & (MOST_PLACES - 1))]);
}

CALENDAR_DATE day_only(const CALENDAR_DATE& date) {
    CALENDAR_DATE day = date;
    day.hour = 0;
    day.minute = 0;
    day.second = 0;
    return day;
}

// The rounds of trade talks by the days left to the deadline (0 to 7); the
// deadline day itself has none (the talks need days left).
int32_t rounds_before_deadline(int32_t days) {
    static constexpr int32_t ROUNDS[] = {30, 20, 15, 10, 10, 5, 5, 3};
    return days >= 0 && days <= DEADLINE_NEAR_DAYS ? ROUNDS[days] : -1;
}

// Draws the league's working teams one by one, uniformly from those left.
class RANDOM_TEAM_ORDER {
public:
    explicit RANDOM_TEAM_ORDER(const LEAGUE& league) {
        static PTRARRAY all{64, 0};
        league.get_teams(all);
        teams_.clear();
        for (int32_t i = 0; i < all.get_count(); ++i) {
            TEAM* team = all.get_as<TEAM>(i);
            if (team != nullptr && team->inactive == 0) teams_.push_back(team);
        }
    }
    TEAM* next() {
        if (teams_.empty()) return nullptr;
        const int32_t index = random_1_to_n(static_cast<int32_t>(teams_.size())) - 1;
        TEAM* team = teams_[static_cast<size_t>(index)];
        teams_.erase(teams_.begin() + index);
        return team;
    }

private:
    std::vector<TEAM*> teams_;
};

std::string position_abbreviation(const PLAYER& player) {
    return get_position_string(player.get_position_or_role(), false, false).c_str();
}

std::string short_link(const TEAM& team) { return get_link_tag(team, false, false).c_str(); }

bool is_human_run(const TEAM& team) {
    return team.human_team != 0 && lookups().human_manager(team.human_id) != nullptr;
}

bool trade_touches_league(const TRADE& trade, int32_t league_id) {
    for (int32_t id : trade.team_ids) {
        const TEAM* team = id > 0 ? lookups().team(id) : nullptr;
        if (team != nullptr && team->league_id == league_id) return true;
    }
    return false;
}

int32_t count_trade_players(const TRADE& trade) {
    int32_t count = 0;
    for (const auto& side : trade.player_ids)
        for (int32_t id : side)
            if (id != 0) ++count;
    return count;
}

// The organisation a player belongs to: his team's parent when it has one.
TEAM* organization_of(const PLAYER& player) {
    TEAM* team = player.team_id > 0 ? lookups().team(player.team_id) : nullptr;
    if (team != nullptr && team->parent_team_id > 0) {
        if (TEAM* parent = lookups().team(team->parent_team_id)) return parent;
    }
    return team;
}

bool has_free_roster_place(const TEAM& team) {
    for (int32_t id : team.roster)
        if (id == 0) return true;
    return false;
}

}  // namespace

// --- Free agents ------------------------------------------------------------------------------------------

void LEAGUE::get_free_agents(PTRARRAY& list) const {
    list.remove_all();
    // A free agent is neither retired nor deleted: the active players hold every one, and the order of the
    // walk does not matter (the list is sorted by value, then id).
    const PTRARRAY* players = lookups().active_players();
    if (players == nullptr) players = lookups().players();
    if (players == nullptr) return;
    // Each record is read cold, and most only for the line of its free-agent mark: that line is asked for a
    // few records ahead.
    constexpr int32_t LOOKAHEAD = 8;
    const int32_t count = players->get_count();
    for (int32_t i = 0; i < count; ++i) {
        if (i + LOOKAHEAD < count) {
            if (const PLAYER* ahead = players->get_as<PLAYER>(i + LOOKAHEAD)) ask_for_line(&ahead->free_agent);
        }
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->free_agent == 0 || player->retired != 0 || player->deleted != 0 ||
            player->draft_eligible != 0 || player->hidden != 0 || player->injury_career_ending != 0)
            continue;
        if (!player->is_available_to_league(league_id) || !is_player_eligible(*player, nullptr, false)) continue;
        (void)player->get_best_position();
        list.add(player);
    }
    sort_by_value_then_id(list);
}

void LEAGUE::daily_free_agent_signings(COACH_SERVICES* coaches) {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_FREE_AGENCY);
    const KEEP_BONUS_RUN keep_bonus_run;
    if (feeding_league_id != 0) return;
    const FREE_AGENT_MARKET_WALKS market_walks;
    get_free_agents(free_agent_list);
    RANDOM_TEAM_ORDER order(*this);
    while (TEAM* team = order.next()) {
        bool signed_any = false;
        const bool parent = team->parent_team_id == 0;
        if (parent) signed_any = team->sign_free_agents_ai();
        if (league_state == LEAGUE_STATE_PRESEASON || league_state == LEAGUE_STATE_OFFSEASON)
            signed_any |= team->sign_offseason_free_agents_ai();
        if (!parent && signed_any) team->manage_roster_ai(true, false, false);
        if (parent) {
            signed_any |= team->sign_minor_league_free_agents_ai();
            if (coaches != nullptr && team->scout_international_players(*coaches)) signed_any = true;
            if (signed_any) team->manage_roster_ai(true, false, false);
        }
        if (random_1_to_n(EXTENSION_CHANCE) == 1) team->offer_contract_extensions(false, false);
    }
    // The list is left as the clubs' walks left it: whatever walks it next (the next day's pass, an
    // organisation's repair before its opening game) makes it afresh first.
}

void LEAGUE::daily_coach_check() {
    PTRARRAY teams{64, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM* team = teams.get_as<TEAM>(t);
        if (team == nullptr || team->inactive != 0) continue;
        for (int32_t& id : team->staff) {
            if (id == 0) continue;
            const COACH* coach = lookups().coach(id);
            if (coach == nullptr || coach->deleted != 0 || coach->retired != 0 || coach->team_id != team->team_id)
                id = 0;
        }
    }
}

void LEAGUE::reorganize_rosters(bool daily) {
    PTRARRAY teams{64, 0};
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) teams.get_as<TEAM>(i)->manage_roster_ai(daily, false, false);
}

void LEAGUE::daily_staff_moves(COACH_SERVICES& coaches) {
    const WORLD* world = lookups().world();
    if (world == nullptr || (world->scouting_system_enabled == 0 && world->coaching_system_enabled == 0)) return;
    get_available_coaches(available_staff_list);
    RANDOM_TEAM_ORDER order(*this);
    while (TEAM* team = order.next()) {
        team->owner_daily_review();
        team->offer_staff_jobs(coaches);
    }
    get_available_coaches(available_staff_list);
}

// --- Waivers -----------------------------------------------------------------------------------------------

void LEAGUE::get_players_on_waivers(PTRARRAY& list) const {
    list.remove_all();
    if (rules_waiver_period_length == 0) return;
    PTRARRAY teams{64, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM* team = teams.get_as<TEAM>(t);
        team->list_organization();
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            PLAYER* player = team->player_list.get_as<PLAYER>(i);
            if (player != nullptr && player->is_on_waivers != 0 && player->days_on_waivers_left > 0) list.add(player);
        }
    }
}

void LEAGUE::list_wire_players(PTRARRAY& list) const {
    list.remove_all();
    if (rules_waiver_period_length == 0 || waiver_list.get_count() == 0) return;
    // The wire's players marked by id, for the walk over the organisations' slots below.
    thread_local std::vector<uint8_t> on_wire;
    std::vector<int32_t> marked;
    for (int32_t i = 0; i < waiver_list.get_count(); ++i) {
        const PLAYER* player = waiver_list.get_as<PLAYER>(i);
        if (player == nullptr || player->id <= 0) continue;
        if (on_wire.size() <= static_cast<size_t>(player->id)) on_wire.resize(static_cast<size_t>(player->id) + 1, 0);
        on_wire[static_cast<size_t>(player->id)] = 1;
        marked.push_back(player->id);
    }
    const auto take = [&](const int32_t (&ids)[TEAM_ROSTER_SLOTS]) {
        for_each_filled_roster_slot(ids, [&](int32_t id) {
            if (id <= 0 || static_cast<size_t>(id) >= on_wire.size() || on_wire[static_cast<size_t>(id)] == 0) return;
            PLAYER* player = lookups().player(id);
            if (player != nullptr && player->deleted == 0 && player->is_on_waivers != 0 &&
                player->days_on_waivers_left > 0)
                list.add(player);
        });
    };
    // Team by team, each organisation as TEAM::list_organization lists it: the team's roster, then its
    // affiliates' rosters.
    PTRARRAY teams{64, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        const TEAM* team = teams.get_as<TEAM>(t);
        take(team->roster);
        for (int32_t affiliate_id : team->affiliates) {
            const TEAM* affiliate = affiliate_id > 0 ? lookups().team(affiliate_id) : nullptr;
            if (affiliate != nullptr) take(affiliate->roster);
        }
    }
    for (const int32_t id : marked) on_wire[static_cast<size_t>(id)] = 0;
}

void LEAGUE::process_waivers() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_WAIVERS);
    const KEEP_BONUS_RUN keep_bonus_run;
    waiver_list.remove_all();
    if (rules_waiver_period_length == 0) return;
    process_waiver_trades();

    PTRARRAY teams{64, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM* team = teams.get_as<TEAM>(t);
        team->list_organization();
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            PLAYER* player = team->player_list.get_as<PLAYER>(i);
            if (player != nullptr && player->is_on_waivers != 0) waiver_list.add(player);
        }
    }
    RANDOM_TEAM_ORDER order(*this);
    while (TEAM* team = order.next()) team->process_waiver_claims_ai();

    const TEXT_LOG_SERVICES& logs = text_logs();
    for (int32_t i = 0; i < waiver_list.get_count(); ++i) {
        PLAYER* player = waiver_list.get_as<PLAYER>(i);
        if (player == nullptr || player->days_on_waivers_left != 0 || player->claimed_team_id <= 0) continue;
        TEAM* claimer = lookups().team(player->claimed_team_id);
        TEAM* organization = organization_of(*player);
        if (claimer == nullptr || organization == nullptr) continue;
        // Letting him go before the claiming organisation has room would
        // leave him with no organisation: the claim is dropped instead.
        if (!has_free_roster_place(*claimer)) {
            player->claimed_team_id = 0;
            continue;
        }
        const bool from_parent_itself = player->team_id == organization->team_id;
        organization->make_player_free_agent(*player, false, true);
        claimer->add_player(player, nullptr, 0, false, false, false);
        player->claimed_team_id = 0;
        if (player->contract.is_major != 0) {
            player->just_signed = 1;
            player->waiver_claim_flag = 1;
            player->secondary_spot_needed = 1;
        }

        const std::string who = position_abbreviation(*player) + " " + player->get_link_tag(false).c_str();
        const std::string for_old = who + " was claimed off waivers by " + short_link(*claimer) + ".";
        const std::string for_new = who + " was claimed off waivers from " + short_link(*organization) + ".";
        organization->add_transaction(for_old.c_str(), true, false);
        claimer->add_transaction(for_new.c_str(), true, false);
        const std::string league_line = std::string(get_link_tag(*claimer, true, false).c_str()) + ": Claimed " +
                                        who + " off waivers from " + short_link(*organization) + ".";
        logs.add_line(league_line.c_str(), TXT_LEAGUE_ALL_TRANSACTIONS, league_id);
        if (from_parent_itself) logs.add_line(league_line.c_str(), TXT_LEAGUE_TRANSACTIONS, league_id);
        const std::string history = "Got claimed off waivers by " + short_link(*claimer) + " while with " +
                                    short_link(*organization) + ".";
        player->add_history_line(history.c_str());

        if (is_human_run(*organization))
            player_services().send_claim_executed_letter(*organization, *claimer, *player);
        if (is_human_run(*claimer)) player_services().send_claim_approved_letter(*organization, *claimer, *player);
    }
    get_players_on_waivers(waiver_list);
}

void LEAGUE::process_waiver_trades() {
    if (rules_trading == 0 || rules_waiver_period_length == 0) return;
    PTRARRAY* trades = player_services().get_trades();
    if (trades == nullptr) return;
    for (int32_t index = 0; index < trades->get_count(); ++index) {
        TRADE* trade = trade_in_list(*trades, index);
        if (trade == nullptr || trade->closed != 0 || trade->waiting_for_waivers == 0) continue;
        if (!trade_touches_league(*trade, league_id)) continue;
        bool cancelled = false;
        bool all_cleared = true;
        for (int32_t side = 0; side < TRADE_SIDES && !cancelled; ++side) {
            for (int32_t id : trade->player_ids[side]) {
                const PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
                if (player == nullptr) continue;
                const bool waiting = player->is_on_waivers != 0 && player->claimed_team_id == 0 &&
                                     player->organization_id == trade->team_ids[side];
                if (!waiting) {
                    cancelled = true;
                    break;
                }
                if (player->days_on_waivers_left != 0) all_cleared = false;
            }
        }
        TEAM* teams[TRADE_SIDES] = {lookups().team(trade->team_ids[0]), lookups().team(trade->team_ids[1])};
        if (cancelled) {
            trade->closed = 1;
            for (const auto& side : trade->player_ids) {
                for (int32_t id : side) {
                    PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
                    if (player == nullptr) continue;
                    player->is_on_waivers = 0;
                    player->claimed_team_id = 0;
                    player->days_on_waivers_left = 0;
                    player->irrevocable_waivers = 0;
                }
            }
            for (int32_t side = 0; side < TRADE_SIDES; ++side) {
                if (teams[side] != nullptr && teams[1 - side] != nullptr && is_human_run(*teams[side]))
                    player_services().send_waiver_trade_letter(*teams[side], *teams[1 - side], false);
            }
        } else if (all_cleared) {
            for (int32_t side = 0; side < TRADE_SIDES; ++side) {
                if (teams[side] != nullptr && teams[1 - side] != nullptr && is_human_run(*teams[side]))
                    player_services().send_waiver_trade_letter(*teams[side], *teams[1 - side], true);
            }
            trade->execute();
        }
    }
}

// --- Trades ------------------------------------------------------------------------------------------------

bool LEAGUE::is_trade_deadline_near() const {
    if (trading_deadline != 0 || rules_trading == 0) return false;
    const WORLD* world = lookups().world();
    if (world == nullptr) return false;
    const CALENDAR_DATE today = day_only(world->current_date);
    const CALENDAR_DATE deadline = day_only(trade_deadline_date);
    if (!deadline.is_same_day_or_later(today)) return false;
    return CALENDAR_DATE::get_days_difference(deadline, today) <= DEADLINE_NEAR_DAYS;
}

void LEAGUE::daily_trade_update() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_TRADES);
    const KEEP_BONUS_RUN keep_bonus_run;
    if (rules_trading == 0) return;
    const WORLD* world = lookups().world();
    if (world == nullptr) return;
    const CALENDAR_DATE today = day_only(world->current_date);
    const CALENDAR_DATE deadline = day_only(trade_deadline_date);
    days_until_deadline = -1;
    if (trading_deadline == 0 && deadline.is_set() && deadline.is_same_day_or_later(today))
        days_until_deadline = CALENDAR_DATE::get_days_difference(deadline, today);

    // The computer's trade talks.
    if (league_state != LEAGUE_STATE_PLAYOFFS && (trading_deadline == 0 || rules_waiver_period_length > 0)) {
        int32_t rounds = random_coin_flip() ? 1 : 0;
        const int32_t near = rounds_before_deadline(days_until_deadline);
        if (near >= 0) rounds = near;
        if (winter_meetings != 0) rounds += WINTER_MEETING_ROUNDS;
        // One finder for every league and day: its lists keep their room.
        static TRADE_FINDER finder;
        if (days_until_deadline != 0 && rounds > 0 && finder.prepare(league_id)) {
            for (int32_t round = 0; round < rounds; ++round) finder.run_offer_steps();
        }
        finder.end_talks();
    }

    // Answers to the open offers, and their expiry.
    PTRARRAY* trades = player_services().get_trades();
    if (trades == nullptr) return;
    for (int32_t index = 0; index < trades->get_count(); ++index) {
        TRADE* trade = trade_in_list(*trades, index);
        if (trade == nullptr || trade->closed != 0) continue;
        if (trade->sent != 0 && trade->answered == 0) {
            if (!trade->is_still_valid()) {
                trade->closed = 1;
                continue;
            }
            TEAM* receiver = trade->team_ids[1] > 0 ? lookups().team(trade->team_ids[1]) : nullptr;
            TEAM* offerer = trade->team_ids[0] > 0 ? lookups().team(trade->team_ids[0]) : nullptr;
            if (receiver != nullptr && receiver->human_team == 0) {
                const bool offerer_here = offerer != nullptr && offerer->league_id == league_id;
                if (!offerer_here && receiver->league_id != league_id) continue;
                if (offerer_here) ++trade->days_pending;
                const bool deadline_close = days_until_deadline >= 0 && days_until_deadline <= OFFER_OPEN_DAYS;
                if (deadline_close || trade->days_pending >= count_trade_players(*trade) / 2) {
                    trade->answered = 1;
                    const int32_t value = trade->evaluate_side(1);
                    trade->accepted = value >= 0 ? 1 : 0;
                    if (offerer != nullptr && offerer->human_team != 0) {
                        player_services().send_trade_answer_letter(*receiver, *offerer, *trade, value);
                    } else if (trade->accepted != 0) {
                        trade->process();
                    } else {
                        trade->closed = 1;
                    }
                }
            }
        }
        if (trade->closed != 0 || trade->answered != 0 || !trade_touches_league(*trade, league_id)) continue;
        if (CALENDAR_DATE::get_days_difference(today, day_only(trade->date)) > OFFER_OPEN_DAYS ||
            trade->is_blocked_by_deadline())
            trade->closed = 1;
    }
}
