// LEAGUE: the economic start of the teams of a league with financial rules: market size from the payroll
// against the league's, media contract, fans, ticket price, last season's revenues, budget, cash and
// scouting budgets.
#include <algorithm>
#include <cstdint>

#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// The upper bounds of the market classes 0..20 as shares of the reference payroll.
constexpr double MARKET_BOUNDS[21] = {0.1, 0.3, 0.5, 0.65, 0.75, 0.9, 1.0, 1.2, 1.4, 1.6, 1.7,
                                      1.8, 2.0, 2.15, 2.3, 2.5, 2.7, 2.9, 3.1, 3.3, 4.0};

// Integer division drops the remainder, so 1,234 with a step of 100 gives 1,200; a negative value
// moves towards zero, and a step of zero or less returns the value unchanged.
int64_t floor_to_step(int64_t value, int64_t step) { return step > 0 ? value / step * step : value; }

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. The plain cast alone
// would cut the fraction off.
int64_t round64(double x) { return x >= 0.0 ? static_cast<int64_t>(x + 0.5) : -static_cast<int64_t>(-x + 0.5); }

// The spending trait (1..10) of the team's owner; 0 when the team has no
// owner, which takes the budget rule of a team without one.
int32_t owner_fiscal_trait(const TEAM& team) {
    // An owner id that finds no coach ends as 0 too, the same as an empty owner slot.
    const COACH* owner = team.staff[TEAM_STAFF_OWNER] != 0 ? lookups().coach(team.staff[TEAM_STAFF_OWNER]) : nullptr;
    return owner != nullptr ? owner_fiscal(*owner) : 0;
}

// A club's starting scouting shares where the world scouts: the league's average budget, 40 % major, 20 %
// minor, 30 % amateur and 10 % international; no international scouting (40 % amateur instead) where nobody
// can be found abroad.
void set_starting_scouting(FINANCIAL_BLOCK& now, const WORLD* world, int32_t average_budget, bool none_abroad) {
    // Without a world or with scouting switched off the block keeps whatever it held. The four
    // shares add up to 100 in both cases below, so a change to one needs a matching change in
    // another.
    if (world == nullptr || world->scouting_system_enabled == 0) return;
    now.scouting_budget = average_budget;
    now.scouting_major = 40;
    now.scouting_minor = 20;
    now.scouting_amateur = none_abroad ? 40 : 30;
    now.scouting_international = none_abroad ? 0 : 10;
}

}  // namespace

// Walks the bands upwards and returns the first that holds the payroll. Both ends belong to a
// band, so a payroll on a shared bound takes the lower class: against a reference of 100, a
// payroll of 100 is class 6 and 105 is class 7. A payroll above four times the reference falls out
// of the loop into class 20.
int32_t LEAGUE::get_market_size(int64_t reference, int64_t payroll) {
    const double r = static_cast<double>(static_cast<uint32_t>(reference));
    double lower = 0.0;
    for (int32_t i = 0; i < 21; ++i) {
        const double upper = MARKET_BOUNDS[i];
        if (round64(r * lower) <= payroll && payroll <= round64(r * upper)) return i;
        lower = upper;
    }
    return 20;
}

int32_t LEAGUE::get_attendance_for_interest(int32_t interest) const { return get_attendance_base(interest); }

// Class 6 earns the league's average and each class up or down moves it by a fifth of three
// quarters of that average. With an average of 20 million the step is 3 million: class 10 gets 32
// million, class 1 gets 5 million. Under the fixed rule the market does not matter.
int32_t LEAGUE::get_media_contract_for_market(int32_t market) const {
    const int64_t average = rules_average_media_contract;
    if (rules_media_contract_fixed != 0) return rules_average_media_contract;
    return clamp_to_int32(average + (market - 6) * round64((average - average / 4) / 5.0));
}

// Without only_team every team is set up; with it, only that one, still measured against the whole
// league. draft_budget_mode puts the draft budget in place of the player payroll, and new_team has
// an effect only together with only_team.
void LEAGUE::setup_team_finances(TEAM* only_team, bool draft_budget_mode, bool new_team) {
    if (parent_league_id != 0 || rules_financials == 0) return;
    // The rounding unit is at least 1, so the steps of 10 and 100 units below are always positive.
    const int64_t u = money_round_step > 0 ? money_round_step : 1;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    // A new team not yet placed in a division counts as one of the league's.
    bool listed = only_team == nullptr;
    // The search keeps a team that is already in a division from entering the reference payroll
    // twice.
    for (int32_t t = 0; t < teams.get_count() && !listed; ++t) listed = teams.get_as<TEAM>(t) == only_team;
    if (!listed) teams.add(only_team);
    // The reference payroll divides by this count.
    if (teams.get_count() == 0) return;
    int64_t payrolls = 0;
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        const int64_t payroll = draft_budget_mode ? team.draft_budget : team.get_player_payroll(false, false);
        payrolls += payroll + team.get_staff_payroll();
    }
    // The reference holds staff pay and a 5 % margin, while a team is compared by its player
    // payroll alone. If the teams average 95 million for players and 5 million for staff, the
    // reference is 105 million, and a club paying 95 million lands in class 6.
    const int64_t reference = round64(1.05 * static_cast<double>(payrolls) / teams.get_count());
    const WORLD* world = lookups().world();

    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        // The others are passed over only here, after their payrolls have counted in the
        // reference; their own finances stay untouched.
        if (only_team != nullptr && &team != only_team) continue;
        const bool added = new_team && only_team != nullptr;
        FINANCIAL_BLOCK& now = team.finances;
        FINANCIAL_BLOCK& last = team.last_finances;
        const int64_t payroll = draft_budget_mode ? team.draft_budget : team.get_player_payroll(false, false);
        const int64_t staff = team.get_staff_payroll();

        // The floor of 3 keeps even the poorest club at a fan interest of 51 (7 * 3 + 30); a new
        // club starts no lower than class 6.
        int32_t market = std::max(get_market_size(reference, payroll), 3);
        if (added) market = std::max(market, 6);
        now.market = static_cast<int16_t>(market);
        now.media_contract = get_media_contract_for_market(market);
        // A historical league makes no random draw here, so the later draws come from a different
        // place in the sequence than in other leagues.
        now.media_contract_expires = historical_league != 0 ? 1 : random_1_to_n(3);
        now.fan_interest = static_cast<int16_t>(std::min(100, 7 * market + 30));
        // The interest's tenth, moved by up to two points either way: an interest of 72 gives a
        // loyalty from 5 to 9.
        now.fan_loyalty = static_cast<int16_t>(
            std::clamp(round_to_int(now.fan_interest / 10.0) + random_1_to_n(5) - 3, 2, 10));
        double price = rules_average_ticket_price;
        // The tenth is taken once from the league's average, so the steps add up rather than
        // compound: an average of 20 becomes 22 above an interest of 80 and 24 above 95, where
        // both tests hold.
        const double tenth = price / 10.0;
        if (now.fan_interest > 80) price += tenth;
        if (now.fan_interest > 95) price += tenth;
        if (now.fan_interest < 40) price -= tenth;
        if (now.fan_interest < 20) price -= tenth;
        now.ticket_price = price;

        int64_t attendance = get_attendance_for_interest(now.fan_interest);
        const PARK* park = team.park_id != 0 ? lookups().park(team.park_id) : nullptr;
        // A park too small for the demand sells 99 % of its seats, 39,600 of 40,000. A team
        // without a park has no such limit.
        if (park != nullptr && park->capacity < attendance) attendance = round64(0.99 * park->capacity);
        const int32_t games = rules_schedule_games_per_team;
        // Half the games are at home, 81 of 162. The product is taken in floating point and
        // clamped at the end, as it can pass the 32-bit range.
        last.gate_revenue = clamp_to_int32(static_cast<int64_t>(static_cast<double>(games / 2) *
                                                                static_cast<double>(attendance) * now.ticket_price));
        last.attendance = clamp_to_int32(round64(games * 0.5 * static_cast<double>(attendance)));

        int64_t planned = payroll;
        // The extra half of the payroll raises only the spending the budget is measured against,
        // not last season's player expenses.
        if (added) planned += round64(0.5 * static_cast<double>(payroll));
        const int64_t spending = planned + staff + 5 * static_cast<int64_t>(slot_bonus_baseline) + now.scouting_budget;
        now.media_revenue = now.media_contract;
        last.media_revenue = now.media_contract;
        last.player_expenses = clamp_to_int32(payroll + 5 * static_cast<int64_t>(slot_bonus_baseline));
        last.staff_expenses = clamp_to_int32(staff);

        // No international scouting where the league takes no foreigners or the world keeps no hidden players
        // abroad.
        set_starting_scouting(now, world, rules_average_scouting_budget,
                              world != nullptr && (rules_foreigner_limit == -1 || world->hidden_players_enabled == 0));

        // Income per visitor, based on the league's average ticket price and not the team's own.
        // In class 6 with loyalty 7 and interest 72 it is 5.785 * 0.0804, about 0.47 of an average
        // ticket.
        double merchandising = (((market - 5) / 50.0 + 1.0) * (now.fan_loyalty / 10.0) * 2.5 + 4.0) *
                               rules_average_ticket_price * (now.fan_interest / 100.0 * 0.07 + 0.03) *
                               static_cast<double>(last.attendance);
        int64_t m = round64(merchandising);
        // Brings the sum to a season of 162 games, so 81 games double it; a schedule of no games
        // skips the division.
        if (games > 0) m = round64(static_cast<double>(m) * 162.0 / games);
        last.merchandising_revenue = clamp_to_int32(m);

        int64_t budget = 0;
        if (draft_budget_mode) {
            // The draft budget plus 15 %, whatever the revenues: 100 million gives 115 million.
            budget = floor_to_step(round64(1.15 * static_cast<double>(team.draft_budget)), 100 * u);
        } else {
            const int64_t base =
                floor_to_step(static_cast<int64_t>(last.gate_revenue) + last.media_revenue + m, 10 * u);
            const double e = static_cast<double>(spending);
            const int32_t fiscal = owner_fiscal_trait(team);
            budget = base;
            // An owner with a known trait adds 1 % of revenue per point, then holds the budget
            // between two shares of the spending. With trait 5 and revenues of 100 million, a
            // spending of 80 million caps the 105 million at 92 million, while a spending of 120
            // million lifts it to 123 million.
            if (rules_owner_decides_budget != 0 && fiscal > 0) {
                budget = floor_to_step(round64(static_cast<double>(base) * (1.0 + 0.01 * fiscal)), 10 * u);
                const int64_t ceiling = round64(e * (1.1 + 0.01 * fiscal));
                if (budget > ceiling) budget = floor_to_step(ceiling, 10 * u);
                if (budget < spending) budget = floor_to_step(round64(e * (1.0 + 0.005 * fiscal)), 10 * u);
            } else {
                // Without a trait the cap of 110 % of the spending applies only where owners
                // decide; the lift to 102 % applies in either case.
                if (rules_owner_decides_budget != 0 && budget > round64(1.1 * e))
                    budget = floor_to_step(round64(1.1 * e), 10 * u);
                if (budget < spending) budget = floor_to_step(round64(1.02 * e), 10 * u);
            }
        }
        now.budget = clamp_to_int32(budget);
        last.budget = now.budget;

        // Cash: last season's result, the owner's money of that season (its cash) included.
        int64_t owner_cash = last.cash;
        // Reads last season's revenues and expenses, so it must follow their assignment above. The
        // owner's money is a parameter because it may change between the two calls.
        const auto result = [&](int64_t owner) {
            return m + last.playoff_revenue + owner + last.gate_revenue + last.media_revenue -
                   last.player_expenses - last.staff_expenses - last.stadium_expenses - last.scouting_budget;
        };
        int64_t cash = result(owner_cash);
        // A loss starts the club with no cash instead of a debt.
        if (cash < 0) {
            cash = 0;
        } else if (rules_revenue_sharing != 0 && cash > rules_cash_maximum) {
            owner_cash = rules_cash_maximum;
            last.cash = clamp_to_int32(owner_cash);
        }
        // Taken again with the owner's money as it now stands. Unlike the cash, this balance may
        // be negative.
        now.previous_balance = clamp_to_int32(result(owner_cash));
        // The starting cash is at most a fifth of the league's maximum, with or without revenue
        // sharing: 10 million under a maximum of 50 million.
        cash = std::min<int64_t>(cash, static_cast<uint32_t>(rules_cash_maximum) / 5);
        now.cash = clamp_to_int32(cash);
    }
}

// Works from the league's average payroll instead of the team's own, so a club whose roster is
// still empty gets usable figures.
void LEAGUE::setup_created_team_finances(TEAM& team, bool expansion) {
    if (parent_league_id != 0 || rules_financials == 0) return;
    const int64_t u = money_round_step > 0 ? money_round_step : 1;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    bool listed = false;
    for (int32_t t = 0; t < teams.get_count() && !listed; ++t) listed = teams.get_as<TEAM>(t) == &team;
    // With the team itself in the list the count below is at least one.
    if (!listed) teams.add(&team);
    int64_t payrolls = 0;
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& member = *teams.get_as<TEAM>(t);
        payrolls += member.get_player_payroll(true, false) + member.get_staff_payroll();
    }
    const int64_t average = round64(static_cast<double>(payrolls) / teams.get_count());
    FINANCIAL_BLOCK& now = team.finances;
    FINANCIAL_BLOCK& last = team.last_finances;

    // An average payroll against itself is class 6 (0 without payrolls); an expansion club starts two lower.
    int32_t market = get_market_size(average, average);
    // Class 6 becomes 4, which lowers the media contract by two steps; the bound keeps a league
    // without payrolls at 0.
    if (expansion) market = std::max(market - 2, 0);
    now.market = static_cast<int16_t>(market);
    now.media_contract = get_media_contract_for_market(market);
    now.media_contract_expires = historical_league != 0 ? 1 : random_1_to_n(3);
    if (expansion) {
        now.fan_interest = 70;
        now.fan_loyalty = static_cast<int16_t>(std::clamp(random_1_to_n(5) + 4, 2, 10));
    } else {
        // Class 6 draws an interest from 61 to 67, class 0 one from 25 to 55.
        now.fan_interest = static_cast<int16_t>(std::min((market - 5) * random_1_to_n(7) + 60, 95));
        now.fan_loyalty = static_cast<int16_t>(
            std::clamp(round_to_int(now.fan_interest / 10.0) + random_1_to_n(5) - 3, 2, 10));
    }
    double price = rules_average_ticket_price;
    // An expansion club charges the league's average price; for the others the changes multiply.
    if (!expansion) {
        if (now.fan_interest > 80) price *= 1.1;
        if (now.fan_interest < 40) price *= 0.9;
        if (now.fan_interest < 20) price *= 0.9;
    }
    now.ticket_price = price;

    int64_t attendance = get_attendance_for_interest(now.fan_interest);
    const PARK* park = team.park_id != 0 ? lookups().park(team.park_id) : nullptr;
    if (park != nullptr && attendance > park->capacity) attendance = round64(0.99 * park->capacity);
    const int32_t games = rules_schedule_games_per_team;
    last.gate_revenue = clamp_to_int32(
        static_cast<int64_t>(static_cast<double>(static_cast<int64_t>(games / 2) * attendance) * price));
    last.attendance = clamp_to_int32(round64(games * 0.5 * static_cast<double>(attendance)));
    now.media_revenue = now.media_contract;
    last.media_revenue = now.media_contract;
    // The average already holds staff pay, so the staff expenses stay 0 to avoid counting it
    // twice.
    last.player_expenses = clamp_to_int32(average);
    last.staff_expenses = 0;

    const WORLD* world = lookups().world();
    // An expansion club gets the 10 % international share whatever the foreigner rule says.
    set_starting_scouting(now, world, rules_average_scouting_budget,
                          world != nullptr && !expansion &&
                              (rules_foreigner_limit == -1 || world->hidden_players_enabled == 0));

    // 0.079 is the same formula at the expansion club's interest of 70: 0.7 * 0.07 + 0.03.
    const double fans = expansion ? 0.079 : now.fan_interest / 100.0 * 0.07 + 0.03;
    int64_t merchandising = round64((((market - 5) / 50.0 + 1.0) * (now.fan_loyalty / 10.0) * 2.5 + 4.0) *
                                    rules_average_ticket_price * fans * static_cast<double>(last.attendance));
    if (games != 0) merchandising = round64(static_cast<double>(merchandising) * 162.0 / games);
    last.merchandising_revenue = clamp_to_int32(merchandising);

    const int64_t income = int64_t{last.media_revenue} + last.merchandising_revenue + last.gate_revenue;
    // The budget follows income alone; neither the owner's trait nor the spending bounds it here.
    now.budget = clamp_to_int32(floor_to_step(income, 10 * u));
    last.budget = now.budget;

    // Reads last.cash at each call, so a call after the cap below sees the capped amount.
    const auto balance = [&]() {
        return int64_t{last.playoff_revenue} + last.cash + income - last.scouting_budget -
               last.stadium_expenses - average;
    };
    const int64_t opening = balance();
    now.cash = clamp_to_int32(std::max<int64_t>(opening, 0));
    if (opening >= 0 && rules_revenue_sharing != 0 && opening > rules_cash_maximum)
        last.cash = rules_cash_maximum;
    // An expansion club's balance is taken after the cap, the others keep the one from before it.
    now.previous_balance = clamp_to_int32(expansion ? balance() : opening);
    now.cash = clamp_to_int32(std::min<int64_t>(now.cash, rules_cash_maximum / 5));
}
