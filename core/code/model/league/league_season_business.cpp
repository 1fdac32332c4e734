// LEAGUE: the close of a league's business year at the off-season start (owners, the sale and relocation of
// clubs, revenue sharing, each team's season result with the owner's cash, market and loyalty drift, media
// contracts and next season's budgets) and the daily owner succession.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

constexpr int32_t OWNER_SALE_CHANCE = 50;
constexpr int32_t EVOLUTION_RELOCATION = 1;
constexpr int32_t MARKET_MAXIMUM = 20;
constexpr int32_t DEFAULT_OWNER_FISCAL = 5;

int64_t round64(double x) {
    return x >= 0.0 ? static_cast<int64_t>(x + 0.5) : -static_cast<int64_t>(-x + 0.5);
}

// floor(value / step) x step, also for negative values.
int64_t floor_to_step(int64_t value, int64_t step) {
    int64_t quotient = value / step;
    // Division truncates toward zero, so a negative value with a remainder needs one step more:
    // -250 with step 100 gives -2, then -3, hence -300. The step must not be zero.
    if (value % step != 0 && value < 0) --quotient;
    return quotient * step;
}

COACH* owner_of(const TEAM& team) { return lookups().coach(team.staff[TEAM_STAFF_OWNER]); }

int32_t fiscal_of(const TEAM& team) {
    const COACH* owner = owner_of(team);
    return owner != nullptr ? owner_fiscal(*owner) : DEFAULT_OWNER_FISCAL;
}

int64_t local_income(const FINANCIAL_BLOCK& f) {
    // The braces widen the first term, so the whole sum runs in 64 bits. Carried cash and revenue
    // sharing are left out; callers add them.
    return int64_t{f.gate_revenue} + f.media_revenue + f.merchandising_revenue + f.playoff_revenue;
}

int64_t season_expenses(const FINANCIAL_BLOCK& f) {
    return int64_t{f.player_expenses} + f.staff_expenses + f.stadium_expenses + f.scouting_budget;
}

// The teams of this league that take part in its money: not inactive, of this league.
std::vector<TEAM*> business_teams(const LEAGUE& league) {
    PTRARRAY list{0, 0};
    league.get_teams(list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TEAM* team = list.get_as<TEAM>(i);
        if (team != nullptr && team->inactive == 0 && team->league_id == league.league_id)
            teams.push_back(team);
    }
    return teams;
}

// Each team's share of the revenue sharing (positive when received), in the order of the teams.
std::vector<int64_t> revenue_shares(const LEAGUE& league, const std::vector<TEAM*>& teams) {
    const auto n = static_cast<int64_t>(teams.size());
    std::vector<int64_t> shares(teams.size(), 0);
    if (n == 0) return shares;
    if (league.rules_revenue_sharing == 1) {
        // Luxury tax: who spends above the soft cap pays into a pool for the lower-spending half.
        const int64_t receivers = n / 2;
        if (receivers == 0) return shares;  // one team shares with nobody
        std::vector<int64_t> spent(teams.size());
        int64_t total = 0;
        for (size_t t = 0; t < teams.size(); ++t) {
            spent[t] = int64_t{teams[t]->finances.player_expenses} + teams[t]->finances.staff_expenses;
            total += spent[t];
        }
        // With spending of 100, 80, 60 and 40 the average is 70; a soft cap of 120 percent is 84,
        // and a tax of 50 percent costs the first club 8. The two lowest spenders then get 4 each,
        // for shares of -8, 0, 4 and 4.
        const int64_t average = round64(static_cast<double>(total) / static_cast<double>(n));
        const int64_t soft_cap = round64(static_cast<double>(average) * league.soft_cap_percent / 100.0);
        int64_t pool = 0;
        for (size_t t = 0; t < teams.size(); ++t) {
            if (spent[t] <= soft_cap) continue;
            const int64_t tax =
                round64(static_cast<double>(spent[t] - soft_cap) * league.luxury_tax_percent / 100.0);
            shares[t] = -tax;
            pool += tax;
        }
        std::vector<size_t> order(teams.size());
        for (size_t t = 0; t < order.size(); ++t) order[t] = t;
        // Highest spender first; the stable sort keeps clubs with equal spending in team order.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return spent[a] > spent[b]; });
        const int64_t each = round64(static_cast<double>(pool) / static_cast<double>(receivers));
        // Added, not assigned: with a soft cap under the average a club of the lower half can owe
        // tax too, and its share must keep both.
        for (auto k = static_cast<size_t>(receivers); k < order.size(); ++k) shares[order[k]] += each;
    } else if (league.rules_revenue_sharing == 2) {
        // Share of income: everyone gives the percentage of his income and receives it of the average.
        int64_t total = 0;
        for (const TEAM* team : teams) total += local_income(team->finances);
        const double percent = league.luxury_tax_percent / 100.0;
        // At 30 percent, incomes of 100 and 60 average 80, so each club receives 24; they give 30
        // and 18, for shares of -6 and 6. The luxury tax field serves as the percentage here.
        const int64_t received = round64(static_cast<double>(total) / static_cast<double>(n) * percent);
        for (size_t t = 0; t < teams.size(); ++t)
            shares[t] = received - round64(static_cast<double>(local_income(teams[t]->finances)) * percent);
    }
    return shares;
}

// Market size and fan loyalty move with the fans' support; a human-run club hears of it.
void drift_market_and_loyalty(const LEAGUE& league, TEAM& team) {
    FINANCIAL_BLOCK& f = team.finances;
    const int32_t support = std::clamp(f.fan_interest + f.fan_modifier, 1, 100);
    // Capping m at 11 keeps the thresholds from climbing on. Without wild cards a market of 5 can
    // grow at support 80 or more and shrink below 60; with them the marks are 83 and 57.
    const int32_t m = std::min<int32_t>(f.market, 11);
    const int32_t loyalty = f.fan_loyalty;
    const bool wild_cards = league.league_playoffs.num_wild_cards != 0;
    const bool playoffs = league.is_playoff_team(team.team_id);
    const bool human = team.human_team != 0;
    int32_t market_change = 0;
    if (support >= 3 * m + (wild_cards ? 68 : 65) && random_one_in(wild_cards ? 17 : 15)) {
        market_change = 1;
    } else if (m > 1 && support < 5 * m + (wild_cards ? 32 : 35) && random_one_in(wild_cards ? 17 : 20)) {
        market_change = -1;
    }
    if (market_change != 0) {
        const int32_t market = std::clamp<int32_t>(f.market + market_change, 0, MARKET_MAXIMUM);
        if (market != f.market) {
            f.market = static_cast<int16_t>(market);
            if (human && m <= 10) player_services().send_market_size_letter(team, market_change < 0);
        }
    }
    int32_t loyalty_change = 0;
    // With loyalty 4 and no wild cards, support of 76 or more allows a gain and 46 or less a loss.
    // A playoff berth replaces the support needed for a gain while loyalty is under 6, and rules
    // out a loss. The bounds on loyalty make a clamp needless.
    if (loyalty < 10 && random_one_in(wild_cards ? 6 : 5) &&
        (support >= 4 * loyalty + (wild_cards ? 63 : 60) || (loyalty < 6 && playoffs))) {
        loyalty_change = 1;
    } else if (loyalty > 1 && random_one_in(wild_cards ? 10 : 15) && support <= 4 * loyalty + (wild_cards ? 35 : 30) &&
               !playoffs) {
        loyalty_change = -1;
    }
    if (loyalty_change != 0) {
        f.fan_loyalty = static_cast<int16_t>(loyalty + loyalty_change);
        if (human) player_services().send_fan_loyalty_letter(team, loyalty_change < 0);
    }
}

// The season's result booked: the share, the carried cash with the owner's help against a loss, the
// balance, the fans, the media contract.
void close_team_season(LEAGUE& league, TEAM& team, int64_t share) {
    FINANCIAL_BLOCK& f = team.finances;
    // Kept because the next line overwrites it: the snapshot of the closed season shows the share
    // booked before, while the live block carries the new one into set_next_budget.
    const int32_t share_before = f.revenue_sharing;
    f.revenue_sharing = clamp_to_int32(share);
    const int64_t result = local_income(f) + f.cash + share - season_expenses(f);
    int64_t cash = result;
    if (league.rules_revenue_sharing != 0) cash = std::min<int64_t>(cash, league.rules_cash_maximum);
    // The snapshot is taken before cash, market and media revenue change below; previous_balance
    // and set_next_budget read the closed season from it.
    team.last_finances = f;
    team.last_finances.revenue_sharing = league.rules_revenue_sharing != 0 ? share_before : 0;
    if (cash < 0) {
        // The owner covers a tenth of the loss per fiscal point: at 5, a loss of 1000 brings 500.
        // If the 500 still owed exceeds a cash maximum of 300, the next step raises his money to
        // 700, so that the debt stops at that maximum.
        int64_t owner_money = -cash / 10 * fiscal_of(team);
        if (-(cash + owner_money) > league.rules_cash_maximum)
            owner_money = -cash - league.rules_cash_maximum;
        cash += owner_money;
        std::string text = "Received ";
        text += player_services().get_money_string(clamp_to_int32(owner_money)).c_str();
        text += " in cash from the owner.";
        team.add_news(text.c_str(), true);
    }
    f.cash = clamp_to_int32(std::min<int64_t>(cash, league.rules_cash_maximum));
    f.cash_from_trades = 0;
    const FINANCIAL_BLOCK& last = team.last_finances;
    f.previous_balance = clamp_to_int32(last.cash + local_income(last) - season_expenses(last));

    // Runs before the contract step, so that a new media contract is priced on the market after
    // its drift.
    drift_market_and_loyalty(league, team);

    f.media_contract_expires -= 1;
    if (f.media_contract_expires <= 0) {
        f.media_contract = league.get_media_contract_for_market(f.market);
        f.media_contract_expires = league.historical_league != 0 ? 1 : random_1_to_n(3);
    }
    f.media_revenue = f.media_contract;
    team.team_focus_flag = 0;
}

// Next season's budget from last season's profit, the money left unspent and the owner's manner.
void set_next_budget(LEAGUE& league, TEAM& team) {
    FINANCIAL_BLOCK& f = team.finances;
    const FINANCIAL_BLOCK& last = team.last_finances;
    const int64_t u = league.money_round_step > 0 ? league.money_round_step : 1;
    const int32_t t = fiscal_of(team);
    const int64_t profit = local_income(last) - season_expenses(last);
    const int64_t budget = f.budget;
    const int64_t unspent = budget - season_expenses(last);
    // Take budget 100, income 120 and expenses 90: profit 30, unspent 10. Before sharing and
    // rounding, subtracting all the unspent money adds 10 to the budget and subtracting none adds
    // 15. A deciding owner with fiscal 8 holds back 6, which adds 12.
    int64_t kept = unspent;
    if (league.rules_owner_decides_budget == 0) {
        if (profit > 0 && unspent > 0) kept = 0;
    } else if (unspent > 0 && profit > 0 && t >= 5) {
        kept = round64((1.0 - 0.1 * (t - 4)) * static_cast<double>(unspent));
    }
    int64_t next = (profit - kept + f.revenue_sharing) / 2 + budget;
    // Goes down to the step and then one up, so even an exact multiple rises: with step 10, both
    // 110 and 115 become 120.
    next = floor_to_step(next, u) + u;
    f.attendance = 0;
    f.playoff_revenue = 0;
    f.gate_revenue = 0;
    f.merchandising_revenue = 0;
    f.player_expenses = 0;
    f.staff_expenses = 0;
    f.stadium_expenses = 0;
    if (league.rules_owner_decides_budget != 0) {
        // With fiscal 5 the band runs from 97 to 115 percent of the old budget; higher values move
        // both ends up.
        const int64_t low = round64(static_cast<double>(budget) * (0.95 + 0.004 * t));
        const int64_t high = round64(static_cast<double>(budget) * (1.1 + 0.01 * t));
        if (next < low) {
            next = floor_to_step(low, u);
        } else if (next > high) {
            next = floor_to_step(high, u);
        }
    }
    // Applied after the band, so this floor can lift a budget above the band's upper end.
    next = std::max<int64_t>(next, league.rules_average_media_contract);
    f.budget = clamp_to_int32(next);
    if (team.human_team != 0) player_services().send_budget_letter(team);
}

}  // namespace

void LEAGUE::close_team_finances() {
    PLAYER_SERVICES& services = player_services();
    PTRARRAY list{0, 0};
    get_teams(list);
    // Owners: created where missing; a club out of the playoffs may be sold, and a small losing club
    // may then move (once a season at most).
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TEAM* team = list.get_as<TEAM>(i);
        if (team == nullptr) continue;
        // A club with a parent team, or in a league whose feeding_league_id is set, keeps no
        // owner, so its slot is cleared.
        if (feeding_league_id != 0 || team->parent_team_id != 0) {
            team->staff[TEAM_STAFF_OWNER] = 0;
            continue;
        }
        COACH* owner = owner_of(*team);
        if (owner == nullptr) owner = services.create_new_owner(*team);
        if (owner == nullptr || is_playoff_team(team->team_id) || !random_one_in(OWNER_SALE_CHANCE)) continue;
        COACH* buyer = services.create_new_owner(*team);
        if (buyer == nullptr) continue;
        services.send_owner_change_news(*team, owner, *buyer, false);
        const int32_t market = team->finances.market;
        // Market 1 always passes the draw, market 4 one time in four. The move itself stands last,
        // so it is tried only when all else holds.
        if (market >= 1 && market < 5 && team->pct < 0.5 && evolution_enabled != 0 &&
            evolution_item_enabled[EVOLUTION_RELOCATION] != 0 && random_one_in(market) &&
            services.relocate_team_to_new_city(*this, *team)) {
            evolution_item_year[EVOLUTION_RELOCATION] = season_year;
            // Ends the walk over the clubs, so those after the one that moved are not drawn for
            // sale in this close.
            break;
        }
    }

    const std::vector<TEAM*> teams = business_teams(*this);
    if (parent_league_id != 0 || rules_financials == 0) {
        for (TEAM* team : teams) {
            team->last_finances.attendance = team->finances.attendance;
            team->finances.attendance = 0;
        }
        return;
    }
    // All shares are worked out before the first club is closed, because closing replaces the
    // media revenue that income sharing adds up. shares[t] belongs to teams[t].
    const std::vector<int64_t> shares = revenue_shares(*this, teams);
    for (size_t t = 0; t < teams.size(); ++t) close_team_season(*this, *teams[t], shares[t]);
    for (TEAM* team : teams) set_next_budget(*this, *team);
}

void LEAGUE::check_owner_succession() {
    PTRARRAY list{0, 0};
    get_teams(list);
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TEAM* team = list.get_as<TEAM>(i);
        COACH* owner = team != nullptr ? owner_of(*team) : nullptr;
        // An owner over 60 comes up on one day in 365 on average, so a daily call amounts to about
        // one check a year.
        if (owner == nullptr || owner->age <= 60 || random_1_to_n(365) != 77) continue;
        const int32_t b = random_1_to_n(70);
        // At 61 the first test passes for 2 of the 70 values of b, at 75 for 16. Past 80 a failed
        // test is followed by a second chance of one in three.
        const bool dies = owner->age - 59 >= b || (random_one_in(3) && owner->age > 80);
        if (!dies) continue;
        COACH* son = player_services().create_successor_owner(*team, *owner);
        if (son != nullptr) player_services().send_owner_change_news(*team, owner, *son, true);
    }
}
