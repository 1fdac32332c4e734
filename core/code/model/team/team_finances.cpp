// TEAM: the organisation's money: payrolls, balances, budget room, the owner's approval of an offer, and
// the fans' side of a star's arrival or departure.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/contract_demands.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/team/roster_slot_walk.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// A computer team keeps five slot bonuses aside while draftees may sign.
constexpr int32_t DRAFT_BONUS_RESERVE = 5;
// The largest share of the salary cap a computer team pays one player.
constexpr double LARGEST_CAP_SHARE = 0.35;
// Applied to a salary equal to the league minimum: 500,000 counts as 82,500.
constexpr double PRORATED_MINIMUM_SHARE = 0.165;
// The test is for older than this, so a player counts as a veteran from 34 on.
constexpr int32_t VETERAN_AGE = 33;

// Money is summed in 64 bits and stored in 32; a sum out of range stops at the nearest limit
// instead of changing its sign.
int32_t to_money(int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

// A year outside the salary table costs nothing, so callers may ask for the year after the current
// one without checking that it exists.
int32_t salary_of_year(const PLAYER_CONTRACT& contract, int32_t year) {
    return year >= 0 && year < CONTRACT_MAX_YEARS ? contract.salary[year] : 0;
}

// The largest salary from that year to the last of the contract.
int32_t largest_salary_from(const PLAYER_CONTRACT& contract, int32_t year) {
    // With salaries of 2, 5 and 3 million, asking from year 2 gives 3 million, since the dear year
    // is past. When no year remains the result is 0.
    int32_t largest = 0;
    for (int32_t y = std::max(0, year); y < std::min<int32_t>(contract.years, CONTRACT_MAX_YEARS); ++y)
        largest = std::max(largest, contract.salary[y]);
    return largest;
}

// Games played G and the schedule's games N of the outstanding share
// (N - G) / N: the whole year in the off-season or without a schedule length.
struct SEASON_SHARE {
    // The defaults, none played of one game, make the outstanding share exactly 1, so the whole
    // amount is still due.
    int64_t played = 0;
    int64_t games = 1;
};

SEASON_SHARE season_share(const TEAM& team, const LEAGUE& league) {
    SEASON_SHARE share;
    // Leaving with the defaults keeps a zero schedule length from becoming the divisor in
    // outstanding.
    if (league.rules_schedule_games_per_team <= 0) return share;
    share.games = league.rules_schedule_games_per_team;
    // In the off-season the team's game count is ignored, so games left over from the finished
    // season do not shrink the coming bill.
    share.played = league.league_state == LEAGUE_STATE_OFFSEASON ? 0 : team.g;
    return share;
}

// Halfway through a 162-game schedule, with 81 played, a yearly 100 million has 50 million still
// to be paid.
int32_t outstanding(int64_t amount, const SEASON_SHARE& share) {
    return to_money(
        std::llround(static_cast<double>(amount) * static_cast<double>(share.games - share.played) /
                     static_cast<double>(share.games)));
}

// The cast on the first term carries the whole sum in 64 bits. The budget plays no part: this is
// what came in plus cash, less what was spent and the scouting budget.
int32_t block_balance(const FINANCIAL_BLOCK& block) {
    return to_money(static_cast<int64_t>(block.gate_revenue) + block.media_revenue +
                    block.merchandising_revenue + block.playoff_revenue + block.cash - block.player_expenses -
                    block.staff_expenses - block.stadium_expenses - block.scouting_budget);
}

const PTRARRAY* contract_offers() { return player_services().get_contract_offers(); }

// The active roster's ids for the many questions of one payroll sum (a game asks it of both teams, whose
// organisations hold a few hundred players, most of them off the active roster): a bit per id's low bits
// answers most of the "no"s with one test, the sorted ids the rest.
class ACTIVE_IDS {
public:
    // The array reference fixes the roster's size, which is also the size of ids_. The sort has to
    // follow the filling, because holds relies on a binary search.
    explicit ACTIVE_IDS(const int32_t (&roster)[TEAM_ROSTER_SLOTS]) {
        for_each_filled_roster_slot(roster, [this](int32_t id) {
            ids_[count_++] = id;
            bits_[word(id)] |= bit(id);
        });
        std::sort(ids_, ids_ + count_);
    }
    // As TEAM::is_on_active_roster.
    bool holds(int32_t id) const {
        // A clear bit proves that the id is absent, while a set bit proves nothing: 5 and 261
        // share one bit, so the search has the last word.
        return id != 0 && (bits_[word(id)] & bit(id)) != 0 && std::binary_search(ids_, ids_ + count_, id);
    }

private:
    static constexpr uint32_t BITS = 256;
    // The unsigned cast keeps the index and the shift in range for a negative id too. Id 200, for
    // instance, falls in word 3, bit 8.
    static uint32_t word(int32_t id) { return (static_cast<uint32_t>(id) % BITS) / 64; }
    static uint64_t bit(int32_t id) { return uint64_t{1} << (static_cast<uint32_t>(id) % 64); }

    uint64_t bits_[BITS / 64] = {};
    int32_t ids_[TEAM_ROSTER_SLOTS];
    int32_t count_ = 0;
};

// Calls visit for each player of the organisation as TEAM::visit_organization does (the team's roster,
// then each affiliate's, the deleted and unknown ids passed over), written out for the payroll's walk. A
// player is read straight from the lookups' collection (slot = id - 1), a retired one too: the payroll
// reads his contract, which his record in memory holds, and never his statistics, so he is not paged in.
// An id the collection does not hold goes through the lookup (every id, when the lookups offer no
// collection). The records of a few hundred players are seldom in the cache: each list's are found and
// asked for first, then visited in the same order, so that their misses come together.
template <class VISIT>
void for_each_organization_player(const TEAM& team, VISIT&& visit) {
    const RECORD_LOOKUPS& records = lookups();
    const PTRARRAY* collection = records.players();
    // One buffer serves all the walks, each of which fills it again from the start and visits its
    // finds before the next roster begins.
    PLAYER* found[TEAM_ROSTER_SLOTS];
    const auto walk = [&](const int32_t (&ids)[TEAM_ROSTER_SLOTS]) {
        int32_t count = 0;
        for_each_filled_roster_slot(ids, [&](int32_t id) {
            if (id < 0) return;
            PLAYER* player = collection != nullptr ? collection->get_as<PLAYER>(id - 1) : nullptr;
            if (player == nullptr) player = records.player(id);
            if (player == nullptr) return;
            __builtin_prefetch(&player->deleted);
            __builtin_prefetch(&player->contract);
            found[count++] = player;
        });
        for (int32_t i = 0; i < count; ++i) {
            // The deleted mark is read only in this second pass. Testing it while collecting would
            // touch the record at once and wait for the very memory the prefetch has just asked
            // for.
            if (found[i]->deleted == 0) visit(*found[i]);
        }
    };
    walk(team.roster);
    for (int32_t affiliate_id : team.affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? records.team(affiliate_id) : nullptr;
        if (affiliate != nullptr) walk(affiliate->roster);
    }
}

}  // namespace

// --- Payrolls
// ---------------------------------------------------------------------------------------------------

int32_t TEAM::get_player_payroll(bool include_offers, bool prorate_minor_leaguers) {
    // While holds is above zero, the sums with and without offers are each kept after their first
    // use. A prorated sum is neither read from there nor stored, since it would be mistaken for
    // the full one. Contracts, rosters and offers must not change during a hold, or old figures
    // come back.
    const bool held = held_payrolls.holds > 0 && !prorate_minor_leaguers;
    if (held && held_payrolls.this_season_known[include_offers])
        return held_payrolls.this_season[include_offers];
    const LEAGUE* league = get_governing_league();
    const int32_t minimum = league != nullptr ? league->rules_minimum_salary : 0;
    const ACTIVE_IDS active(active_roster);
    int64_t sum = 0;
    for_each_organization_player(*this, [&](const PLAYER& player) {
        const PLAYER_CONTRACT& contract = player.contract;
        if (contract.is_major != 0) {
            const int32_t salary = contract.years > 0 ? salary_of_year(contract, contract.current_year) : 0;
            // The reduced share needs all of these at once: a major-league contract, a place off
            // both the active roster and the disabled list, and a salary of exactly the league
            // minimum. One unit above the minimum counts in full.
            if (prorate_minor_leaguers && !active.holds(player.id) && !is_on_disabled_list(player.id, true) &&
                salary == minimum)
                sum += round_to_int(PRORATED_MINIMUM_SHARE * salary);
            else
                sum += salary;
        } else if (active.holds(player.id)) {
            // A player without a major-league contract costs the minimum only while he is on the
            // active roster; elsewhere in the organisation he adds nothing.
            sum += minimum;
        }
    });
    if (include_offers) sum += get_pending_offer_total();
    const int32_t payroll = to_money(sum);
    if (held) {
        held_payrolls.this_season[include_offers] = payroll;
        held_payrolls.this_season_known[include_offers] = true;
    }
    return payroll;
}

int32_t TEAM::get_player_payroll_next_season() {
    // Even with a kept sum the organisation is listed again, so that player_list holds the same
    // players after the call whichever way the result was found.
    if (held_payrolls.holds > 0 && held_payrolls.next_season_known) {
        list_organization();
        return held_payrolls.next_season;
    }
    const LEAGUE* league = get_governing_league();
    const int32_t minimum = league != nullptr ? league->rules_minimum_salary : 0;
    const PTRARRAY* offers = contract_offers();
    // The players the team has an open extension offer to, or one they accepted: gathered in one walk over
    // the offers, which every season's answered offers make longer.
    std::vector<int32_t> extending;
    for (int32_t i = 0; offers != nullptr && i < offers->get_count(); ++i) {
        const CONTRACT_OFFER* offer = offers->get_as<CONTRACT_OFFER>(i);
        if (offer == nullptr || offer->is_void != 0 || offer->contract_team_id != team_id ||
            offer->offer_type != CONTRACT_OFFER_EXTENSION || offer->is_submitted == 0)
            continue;
        // An offer that was answered with anything but acceptance does not count as under way, so
        // that player is priced by his status below.
        if (offer->is_answered == 0 || offer->answer_code == CONTRACT_ANSWER_ACCEPTED)
            extending.push_back(offer->player_id);
    }
    // The lookup below is a binary search and needs the ids in order; duplicates do no harm.
    std::sort(extending.begin(), extending.end());
    const auto extension_under_way = [&](int32_t player_id) {
        return std::binary_search(extending.begin(), extending.end(), player_id);
    };

    list_organization();
    int64_t payroll = 0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        const PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        const PLAYER_CONTRACT& contract = player->contract;
        const int32_t extension = player->club().contract_extension.salary[0];
        const bool major = contract.is_major != 0 && contract.years > 0;
        // The contract runs on, so next season's salary is already fixed: in year 0 of three, the
        // entry at index 1 is taken.
        if (major && contract.current_year < contract.years - 1) {
            payroll += salary_of_year(contract, contract.current_year + 1);
        } else if (major && contract.current_year == contract.years - 1) {
            if (extension > 0) {
                // A signed extension comes first. Without one, a player whose extension is under
                // way is left out here, because the walk over the offers below adds his first
                // extension salary; pricing him here too would count him twice.
                payroll += extension;
            } else if (league != nullptr && !extension_under_way(player->id)) {
                // Arbitration players are priced at the award the league would make, and
                // pre-arbitration players at the minimum unless they reach free agency this
                // season. For the rest nothing is added, as their contracts simply end.
                if (league->is_arbitration_eligible(player->id) ||
                    league->is_super_two_player(player->id, true)) {
                    PLAYER_CONTRACT award;
                    league->make_arbitration_contract(player->id, award);
                    payroll += award.salary[0];
                } else if (league->is_pre_arbitration_player(player->id) &&
                           !league->reaches_free_agency_this_season(player->id)) {
                    payroll += minimum;
                }
            }
        } else if (extension > 0 && contract.years - contract.current_year == 1) {
            payroll += extension;
        }
    }
    if (offers != nullptr) {
        for (int32_t i = 0; i < offers->get_count(); ++i) {
            const CONTRACT_OFFER* offer = offers->get_as<CONTRACT_OFFER>(i);
            if (offer == nullptr || offer->is_void != 0 || offer->contract_team_id != team_id ||
                offer->is_submitted == 0)
                continue;
            const PLAYER* player = player_record(offer->player_id);
            // A player with two or more years left already has next season's salary from his
            // contract, so offers to him are passed over.
            if (player == nullptr || player->contract.years - player->contract.current_year >= 2) continue;
            const bool extension = offer->offer_type == CONTRACT_OFFER_EXTENSION;
            // An extension starts next season, so its first salary counts. Another kind of offer
            // starts now, so next season costs its second salary: an offer of 4 and 6 million adds
            // 6 million.
            if (offer->is_answered == 0 || (extension && offer->answer_code == CONTRACT_ANSWER_ACCEPTED))
                payroll += extension ? offer->salary[0] : offer->salary[1];
            else if (player->club().contract_offers.best_contract_offer_id == offer->offer_id)
                payroll += offer->salary[1];
        }
    }
    const int32_t sum = to_money(payroll);
    if (held_payrolls.holds > 0) {
        held_payrolls.next_season = sum;
        held_payrolls.next_season_known = true;
    }
    return sum;
}

int32_t TEAM::get_staff_payroll() const {
    // The kept figure already includes the affiliates. When both staff systems are off the method
    // returns 0 and stores nothing.
    if (held_payrolls.holds > 0 && held_payrolls.staff_known) return held_payrolls.staff;
    const WORLD* world = lookups().world();
    const bool coaching = world != nullptr && world->coaching_system_enabled != 0;
    const bool scouting = world != nullptr && world->scouting_system_enabled != 0;
    if (!coaching && !scouting) return 0;
    int64_t payroll = 0;
    // An empty slot or an id without a coach record adds nothing, so vacancies need no special
    // care from the callers.
    const auto add_slot = [&](int32_t slot) {
        const COACH* coach = staff[slot] > 0 ? lookups().coach(staff[slot]) : nullptr;
        if (coach != nullptr) payroll += coach->contract_salary;
    };
    if (coaching) {
        for (int32_t slot : {TEAM_STAFF_GENERAL_MANAGER, TEAM_STAFF_MANAGER, TEAM_STAFF_BENCH_COACH,
                             TEAM_STAFF_HITTING_COACH, TEAM_STAFF_PITCHING_COACH, TEAM_STAFF_DOCTOR})
            add_slot(slot);
    }
    if (scouting) {
        add_slot(TEAM_STAFF_HEAD_SCOUT);
        // This counts on the five scout slots following one another directly from the first.
        for (int32_t scout = 0; scout < 5; ++scout) add_slot(TEAM_STAFF_SCOUT_0 + scout);
    }
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? lookups().team(affiliate_id) : nullptr;
        // Each affiliate sums its own staff through this same method. The comparison with this
        // stops a team listed among its own affiliates from calling itself without end.
        if (affiliate != nullptr && affiliate != this) payroll += affiliate->get_staff_payroll();
    }
    const int32_t sum = to_money(payroll);
    if (held_payrolls.holds > 0) {
        held_payrolls.staff = sum;
        held_payrolls.staff_known = true;
    }
    return sum;
}

// --- Budget and balances
// ------------------------------------------------------------------------------------------

int32_t TEAM::get_remaining_budget(const PTRARRAY* players, bool include_offers) {
    const LEAGUE* league = get_governing_league();
    if (league == nullptr) return 0;
    int64_t payroll = 0;
    if (players == nullptr) {
        payroll = get_player_payroll(include_offers, false);
    } else {
        // A given list stands in for the real organisation, so a caller can price a changed set of
        // players. It may include players of other teams, and for them the active roster of their
        // own organisation is asked as well.
        for (int32_t i = 0; i < players->get_count(); ++i) {
            const PLAYER* player = players->get_as<PLAYER>(i);
            if (player == nullptr) continue;
            if (player->contract.is_major != 0) {
                payroll += salary_of_year(player->contract, player->contract.current_year);
                continue;
            }
            bool active = is_on_active_roster(player->id);
            if (!active && player->organization_id != 0 && player->organization_id != team_id) {
                const TEAM* other = lookups().team(player->organization_id);
                active = other != nullptr && other->is_on_active_roster(player->id);
            }
            if (active) payroll += league->rules_minimum_salary;
        }
        // The two payrolls differ only by the pending offers, so the subtraction isolates them: 90
        // less 84 million adds 6 million to the list's own sum.
        if (include_offers)
            payroll +=
                static_cast<int64_t>(get_player_payroll(true, false)) - get_player_payroll(false, false);
    }
    // Only the unpaid part of the salaries is taken here, since the part already paid sits in the
    // expenses subtracted below. A budget of 100 million, less 5 scouting, 4 staff, 40 players and
    // 44 outstanding, leaves 7. Cash is not included; callers that want it add it themselves.
    const int32_t left = outstanding(payroll + get_staff_payroll(), season_share(*this, *league));
    return to_money(static_cast<int64_t>(finances.budget) - finances.scouting_budget -
                    finances.staff_expenses - finances.player_expenses - left);
}

int32_t TEAM::get_current_balance() const { return block_balance(finances); }

int32_t TEAM::get_last_season_final_balance() const { return block_balance(last_finances); }

// Takes today's balance, subtracts the salaries still to be paid, open offers included, and adds
// an estimate of the income to come. The result may be negative.
int32_t TEAM::get_projected_final_balance() {
    const int64_t balance = get_current_balance();
    const LEAGUE* league = get_governing_league();
    if (league == nullptr) return to_money(balance);
    const SEASON_SHARE share = season_share(*this, *league);
    int64_t projected =
        balance -
        outstanding(static_cast<int64_t>(get_player_payroll(true, false)) + get_staff_payroll(), share);
    WON_LOST_RECORD home;
    get_split_record(home, GT_REGULAR, WON_LOST_HOME, 0);
    // Without games, gate income or home games there is nothing to project from, so last season's
    // income stands in. The test also keeps the division by home games below from dividing by
    // zero.
    if (share.played == 0 || finances.gate_revenue == 0 || home.g == 0) {
        projected += static_cast<int64_t>(last_finances.gate_revenue) + last_finances.media_revenue +
                     last_finances.playoff_revenue;
    } else {
        // Half the schedule is taken as home games. With 30 of 81 played and 45 million earned
        // from gate and merchandise, each brought 1.5 million, so the 51 left add 76.5 million.
        const int64_t home_games_left = share.games / 2 - home.g;
        projected += std::llround(
            static_cast<double>(home_games_left) *
            (static_cast<double>(finances.gate_revenue) + finances.merchandising_revenue) / home.g);
    }
    return to_money(projected);
}

int32_t TEAM::get_money_available(bool next_season, const PLAYER* player, bool* capped) {
    // Set before the first return, so that the caller's flag has a definite value even when no
    // league is found.
    if (capped != nullptr) *capped = false;
    const LEAGUE* league = get_governing_league();
    if (league == nullptr) return 0;
    // Nothing here changes a payroll: each is summed once.
    const PAYROLL_HOLD payrolls(*this);
    if (!next_season) {
        const int64_t available = static_cast<int64_t>(get_remaining_budget(nullptr, true)) + finances.cash;
        // A cap of 0 means no cap, and the room under it is then set equal to the available money,
        // which leaves capped false. With 20 million available, a cap of 120 and a payroll of 105,
        // the answer is 15 million and capped is true.
        const int64_t under_cap =
            league->rules_salary_cap != 0
                ? static_cast<int64_t>(league->rules_salary_cap) - get_player_payroll(true, false)
                : available;
        if (capped != nullptr) *capped = under_cap < available;
        if (available < 0) return 0;
        return under_cap >= 0 ? to_money(std::min(available, under_cap)) : 0;
    }
    int64_t payroll = get_player_payroll_next_season();
    // The player's arbitration award is taken back out of next season's payroll, because a new
    // contract for him would replace it and not come on top.
    if (player != nullptr && league->is_arbitration_eligible(player->id)) {
        PLAYER_CONTRACT award;
        league->make_arbitration_contract(player->id, award);
        payroll -= award.salary[0];
    }
    int64_t room =
        static_cast<int64_t>(finances.budget) - finances.scouting_budget - payroll - get_staff_payroll();
    // Cash widens next season's room only where the owner does not set the budget.
    if (league->rules_owner_decides_budget == 0) room += finances.cash;
    const int64_t under_cap = league->rules_salary_cap != 0 ? league->rules_salary_cap - payroll : room;
    if (capped != nullptr) *capped = under_cap < room;
    if (room < 0) return 0;
    return under_cap < 0 ? 0 : to_money(std::min(under_cap, room));
}

// --- The owner's approval
// ----------------------------------------------------------------------------------------------

bool TEAM::is_offer_within_demand_limit(const CONTRACT_OFFER& offer) {
    // Compares yearly averages, not totals, so the length of the offer does not matter. If the
    // player asks for 4 million a year, an average of up to 8 million passes. An unknown player is
    // refused.
    PLAYER* player = lookups().player(offer.player_id);
    if (player == nullptr) return false;
    // The player's request toward this team, priced in the team's league alone.
    const OWN_LEAGUE_DEMANDS own_league;
    const PLAYER_CONTRACT demand = player->make_contract_request(league_id, true, false);
    const int32_t offered = offer.get_average_salary();
    const int32_t asked = demand.get_average_salary();
    // With nothing asked there is no amount to double, so only an offer that pays nothing passes.
    if (asked == 0) return offered <= 0;
    return offered <= round_to_int(2.0 * asked);
}

bool TEAM::can_afford_contract_offer(const CONTRACT_OFFER& offer) {
    // The tests run from the cheapest to the widest: demand limit, contract kind, one player's
    // share of the cap, then the budget. The demand limit comes before the minor-league exit, so
    // it binds a computer team for those offers too.
    const bool computer = human_team == 0;
    if (computer && !is_offer_within_demand_limit(offer)) return false;
    const LEAGUE* league = get_governing_league();
    if (offer.is_major == 0) return true;
    if (league == nullptr) return false;
    if (league->rules_financials == 0) return true;
    // Nothing from here on changes a payroll: each is summed once.
    const PAYROLL_HOLD payrolls(*this);

    const int64_t first = salary_of_year(offer, offer.current_year);
    const int64_t largest = largest_salary_from(offer, offer.current_year);
    const int64_t cap = league->rules_salary_cap;
    // The cast makes this a real division; whole numbers would give 0 for any salary below the
    // cap. Under a cap of 100 million a first salary of 36 million is refused.
    if (cap != 0 && computer && static_cast<double>(first) / cap > LARGEST_CAP_SHARE) return false;
    const int64_t staff_and_scouting = static_cast<int64_t>(get_staff_payroll()) + finances.scouting_budget;
    const int64_t bonus_reserve = static_cast<int64_t>(DRAFT_BONUS_RESERVE) * league->slot_bonus_baseline;
    const int64_t budget = finances.budget;
    const int64_t cash = finances.cash;

    // An extension begins after the current contract, so it is measured against next season alone
    // and this season's room is not looked at.
    if (offer.offer_type == CONTRACT_OFFER_EXTENSION) {
        int64_t next = get_player_payroll_next_season();
        // Subtracting the cash lowers the bill when it is positive. For a computer team in debt it
        // works the other way: cash of -3 million raises next season's need by 3 million.
        if (league->rules_owner_decides_budget == 0 || (computer && cash < 0)) next -= cash;
        if (computer) next += bonus_reserve;
        if (league->is_arbitration_eligible(offer.player_id)) {
            PLAYER_CONTRACT award;
            league->make_arbitration_contract(offer.player_id, award);
            // The award is already part of next season's payroll, so an offer that starts no
            // higher adds nothing to that season and passes at once. Otherwise the award comes out
            // before the offer's salary goes in.
            if (award.salary[0] >= offer.salary[0]) return true;
            next -= award.salary[0];
        }
        if (cap != 0 && next + first > cap) return false;
        if (next + staff_and_scouting + first > budget) return false;
        // The dearest remaining year must fit as well, so a contract that starts low and climbs is
        // not approved on its first salary alone.
        return next + staff_and_scouting + largest <= budget;
    }

    const WORLD* world = lookups().world();
    const bool off_season = league->league_state == LEAGUE_STATE_OFFSEASON;
    const auto draftees_pending = [&](int32_t of_league) {
        return world != nullptr && (world->has_pending_league_event(EVENT_FIRST_YEAR_DRAFT, of_league) ||
                                    world->has_pending_league_event(EVENT_DRAFT_PICK_SIGNING_DEADLINE, of_league));
    };
    int64_t payroll = get_player_payroll(true, false);
    // The cap is tested before the bonus reserve is added, so the money kept for draftees presses
    // on the budget but not on the cap.
    if (cap != 0 && payroll + first > cap) return false;
    if (computer && (draftees_pending(league_id) || off_season)) payroll += bonus_reserve;
    // This is a full-year test with cash as a help. With a budget of 100 million, 12 for staff and
    // scouting, 5 in cash and a payroll of 85, the dearest year may cost up to 8 million.
    if (staff_and_scouting - cash + payroll + largest > budget) return false;
    if (offer.years > 1) {
        int64_t next = get_player_payroll_next_season();
        const int64_t second = salary_of_year(offer, 1);
        if (cap != 0 && next + second > cap) return false;
        if (computer) next += bonus_reserve;
        // Cash is left out of the test for later seasons, which have to be carried by the budget
        // itself.
        if (staff_and_scouting + next + second > budget) return false;
        if (staff_and_scouting + next + largest_salary_from(offer, offer.current_year + 1) > budget)
            return false;
    }
    int64_t room = static_cast<int64_t>(get_remaining_budget(nullptr, true)) + cash;
    if (computer && (draftees_pending(0) || off_season)) room -= bonus_reserve;
    const SEASON_SHARE share = season_share(*this, *league);
    // Only the part of the first salary still to be paid counts against this season's room: 6
    // million signed with 81 of 162 games played needs 3 million.
    return room - outstanding(first, share) >= 0;
}

bool TEAM::can_afford_contract(const PLAYER& player) {
    CONTRACT_OFFER offer;
    // Copies only the contract part into the offer; the player and the kind of offer have to be
    // filled in afterwards. As a free-agent offer it takes the path that adds his salary on top of
    // this season's payroll.
    static_cast<PLAYER_CONTRACT&>(offer) = player.contract;
    offer.player_id = player.id;
    offer.offer_type = CONTRACT_OFFER_FREE_AGENT;
    if (const WORLD* world = lookups().world()) offer.stamp_date(world->current_date);
    return can_afford_contract_offer(offer);
}

bool TEAM::can_afford_future_salaries(const CONTRACT_OFFER& offer) {
    // A one-year offer has no later season to pay for. Longer ones are held against next season's
    // payroll and the budget alone, without the cap, cash or bonus reserve that
    // can_afford_contract_offer weighs.
    if (offer.years <= 1) return true;
    const int64_t next = get_player_payroll_next_season();
    const int64_t staff_payroll = get_staff_payroll();
    const int64_t scouting = finances.scouting_budget;
    const int64_t first = salary_of_year(offer, offer.current_year);
    const int64_t largest = largest_salary_from(offer, offer.current_year);
    const int64_t budget = finances.budget;
    return budget >= staff_payroll + scouting + first + next &&
           budget >= staff_payroll + scouting + largest + next;
}

// --- Averages
// ------------------------------------------------------------------------------------------------------------

int32_t TEAM::get_average_salary() {
    // Listing the organisation replaces the contents of player_list, so a caller must not count on
    // its earlier list afterwards.
    list_organization();
    int64_t total = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        const PLAYER* player = player_list.get_as<PLAYER>(i);
        // Players without a major-league contract are left out of both the sum and the count, so
        // they do not pull the average down.
        if (player == nullptr || player->contract.is_major == 0 || player->contract.years == 0) continue;
        total += salary_of_year(player->contract, player->contract.current_year);
        ++count;
    }
    return count > 0 ? to_money(std::llround(static_cast<double>(total) / count)) : 0;
}

double TEAM::get_average_age() {
    list_active_roster();
    for (int32_t id : disabled_list) {
        PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
        // The disabled players are added to player_list itself and stay there after the call.
        if (player != nullptr && player->deleted == 0) player_list.add(player);
    }
    if (player_list.get_count() == 0) return 0.0;
    const WORLD* world = lookups().world();
    const int32_t today = world != nullptr ? world->current_date.get_day_of_year() : 0;
    double total = 0.0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        const PLAYER* player = player_list.get_as<PLAYER>(i);
        int32_t days = today - player->date_of_birth.get_day_of_year();
        // A birthday still to come gives a negative difference, which the added year turns into
        // the days since the last one. On day 100 a player born on day 300 gets 165 days, so at 27
        // he counts as about 27.45.
        if (days < 0) days += 365;
        total += player->age + days / 365.0;
    }
    return total / player_list.get_count();
}

bool TEAM::has_veteran_core() {
    // Works on whatever player_list already holds, so the caller has to fill it first; the sort
    // also leaves it in a new order. At least three of the first seven must be over the veteran
    // age, and a list with fewer than three players always gives false.
    player_list.sort<PLAYER>(compare_players_by_overall_value, 0);
    int32_t veterans = 0;
    for (int32_t i = 0; i < std::min(7, player_list.get_count()); ++i) {
        const PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player != nullptr && player->age > VETERAN_AGE) ++veterans;
    }
    return veterans >= 3;
}

// --- The fans
// -------------------------------------------------------------------------------------------------------------

int32_t TEAM::get_fan_interest() const {
    // The result stays between 1 and 100: 80 with a modifier of 30 gives 100, and 10 with -15
    // gives 1.
    const int32_t interest = std::min(100, finances.fan_interest + finances.fan_modifier);
    return interest <= 0 ? 1 : interest;
}

void TEAM::apply_morale_event_to_roster(int32_t type) {
    const WORLD* world = lookups().world();
    if (world == nullptr || world->morale_system_enabled == 0) return;
    // Only this team's own roster is told, not those of its affiliates; empty slots and deleted
    // players are passed over.
    for (int32_t id : roster) {
        PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
        if (player != nullptr && player->deleted == 0) player->apply_morale_event(type);
    }
}

void TEAM::update_fans_for_player_move(PLAYER& player, bool leaving, bool extension) {
    // The local popularity of an arriving player is brought up to date, but his effect is judged
    // by his national popularity. A leaving player is judged by how the local fans see him.
    if (!leaving) player.update_local_popularity();
    const int32_t level = leaving ? player.local_pop : player.national_pop;
    // Outside this range nothing at all happens: no change of interest, no morale event and no
    // letter.
    if (level < 3 || level >= POPULARITY_DISLIKED) return;
    int32_t change = 0;
    switch (level) {
        case 3:
            change = leaving ? -2 : 2;
            break;
        case 4:
            change = leaving ? -5 : 4;
            break;
        case 5: {
            const int32_t r = random_1_to_n(3);
            // Loyal fans soften a departure: with a draw of 2 and a loyalty of 9 the loss is 8 + 2
            // - 3 = 7. An arrival brings 8 to 10, whatever the loyalty.
            change = leaving ? -(8 + r - finances.fan_loyalty / 3) : 7 + r;
            break;
        }
        default:
            // For the levels above 5 no draw is made. A loyalty of 10 makes the loss 10, and a
            // market of 10 makes the gain 10, so a larger market value gains less from a new star.
            change = leaving ? -(15 - finances.fan_loyalty / 2) : 20 - finances.market;
            break;
    }
    // The sum is formed in 32 bits and clamped before it is stored in the 16-bit field, so
    // repeated moves cannot wrap it around.
    finances.fan_modifier =
        static_cast<int16_t>(std::clamp<int32_t>(finances.fan_modifier + change, INT16_MIN, INT16_MAX));
    if (level >= 5) apply_morale_event_to_roster(leaving ? MORALE_STAR_LEFT : MORALE_STAR_JOINED);
    if (human_team != 0) player_services().send_fan_reaction_letter(*this, player, level, leaving, extension);
}
