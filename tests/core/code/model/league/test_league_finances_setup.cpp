// The first contracts and the economic start of the teams of a league with financial rules.
#include <gtest/gtest.h>

#include "model/contracts/contract.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// A record world whose one park holds 20,000.
class PARK_WORLD : public RECORD_WORLD {
public:
    PARK* park(int32_t id) const override { return id == 1 ? &small_park : nullptr; }
    mutable PARK small_park;
};

class LeagueMoney : public ::testing::Test {
protected:
    void SetUp() override {
        world.small_park.capacity = 20000;
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->league_state = 2;
        league->rules_financials = 1;
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->rules_minimum_salary = 400000;
        league->money_round_step = 10000;
        league->rules_average_attendance = 30000;
        league->rules_average_ticket_price = 20.0;
        league->rules_schedule_games_per_team = 162;
        league->rules_average_media_contract = 30000000;
        league->rules_cash_maximum = 10000000;
        auto* sub_league = new SUB_LEAGUE(1, "Only");
        division = new DIVISION(1, "Only");
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        team = &world.add_team(league->league_id);
        division->add_team_id(team->team_id);
    }
    PLAYER& roster_player(int32_t service_years, bool active) {
        PLAYER& player = world.add_player();
        player.mlb_service_years = static_cast<uint8_t>(service_years);
        player.team_id = team->team_id;
        player.organization_id = team->team_id;
        player.league_id = league->league_id;
        player.position = 6;
        team->roster[slot] = player.id;
        if (active) team->active_roster[slot] = player.id;
        ++slot;
        return player;
    }

    PARK_WORLD world;
    LEAGUE* league = nullptr;
    DIVISION* division = nullptr;
    TEAM* team = nullptr;
    int32_t slot = 0;
};

TEST_F(LeagueMoney, FirstContractsByServiceClass) {
    PLAYER& second_year = roster_player(2, true);
    PLAYER& first_year = roster_player(1, true);
    PLAYER& reserve = roster_player(0, false);
    reserve.contract.salary[0] = 123;
    league->create_initial_contracts(nullptr, false);
    EXPECT_EQ(second_year.contract.salary[0], 480000);
    EXPECT_EQ(first_year.contract.salary[0], 460000);
    EXPECT_EQ(first_year.contract.years, 1);
    EXPECT_EQ(first_year.contract.is_major, 1);
    EXPECT_EQ(first_year.contract.contract_team_id, team->team_id);
    EXPECT_EQ(first_year.contract.season_year, 2010);
    EXPECT_EQ(reserve.contract.is_major, 0);
    EXPECT_EQ(reserve.contract.salary[0], 0);
    // The league's state is kept.
    EXPECT_EQ(league->league_state, 2);
    EXPECT_EQ(league->get_average_salary(), 470000);
    // A minor league of another gets none.
    league->parent_league_id = 7;
    second_year.contract.salary[0] = 1;
    league->create_initial_contracts(nullptr, false);
    EXPECT_EQ(second_year.contract.salary[0], 1);
}

// A veteran's first contract, too, has this season for its first: it runs through this season at least (the
// dumps read its end from its first season and its years, the player page from the years it still runs).
TEST_F(LeagueMoney, AVeteransFirstContractBeginsThisSeason) {
    int32_t contracts = 0;
    std::vector<PLAYER*> veterans;
    for (int32_t i = 0; i < 12; ++i) {
        PLAYER& veteran = roster_player(8, true);
        veteran.values.overall_value = static_cast<int16_t>(300 + 20 * i);
        veteran.age = 31;
        veterans.push_back(&veteran);
    }
    league->create_initial_contracts(nullptr, false);
    for (const PLAYER* veteran : veterans) {
        if (veteran->contract.is_major == 0) continue;
        ++contracts;
        EXPECT_EQ(veteran->contract.season_year, 2010);
        EXPECT_EQ(veteran->contract.current_year, 0);
        EXPECT_GE(veteran->contract.season_year + veteran->contract.years - 1, 2010);
    }
    EXPECT_GT(contracts, 0);
}

TEST_F(LeagueMoney, MarketClassesFromThePayroll) {
    const int64_t r = 60000000;
    struct CASE {
        int64_t payroll;
        int32_t market;
    };
    const CASE cases[] = {{r, 6}, {r / 2, 2}, {4 * r, 20}, {5 * r, 20}, {0, 0}, {r * 12 / 10, 7}};
    for (const CASE& c : cases) EXPECT_EQ(LEAGUE::get_market_size(r, c.payroll), c.market) << c.payroll;
    EXPECT_EQ(league->get_attendance_for_interest(51), 26400);
}

TEST_F(LeagueMoney, TeamFinancesOfANewLeague) {
    team->park_id = 1;
    league->setup_team_finances(nullptr, false, false);
    const FINANCIAL_BLOCK& now = team->finances;
    const FINANCIAL_BLOCK& last = team->last_finances;
    // Nobody under contract: the smallest market, 3, with fan interest 51.
    EXPECT_EQ(now.market, 3);
    EXPECT_EQ(now.fan_interest, 51);
    EXPECT_GE(now.fan_loyalty, 2);
    EXPECT_LE(now.fan_loyalty, 10);
    EXPECT_DOUBLE_EQ(now.ticket_price, 20.0);
    // 26,400 a game would not fit into 20,000 seats: 19,800.
    EXPECT_EQ(last.attendance, 81 * 19800);
    EXPECT_EQ(last.gate_revenue, 81 * 19800 * 20);
    // 30M less 15% for each of three steps below market 6.
    EXPECT_EQ(now.media_contract, 30000000 - 3 * 4500000);
    EXPECT_EQ(now.media_revenue, now.media_contract);
    // A good year gives at most a fifth of the cash maximum.
    EXPECT_EQ(now.cash, 2000000);
    EXPECT_GT(now.budget, 0);
    EXPECT_EQ(now.budget % 100000, 0);

    // A year deep in the red starts with nothing.
    league->slot_bonus_baseline = 200000000;
    league->setup_team_finances(team, false, true);
    EXPECT_EQ(team->finances.cash, 0);
    EXPECT_EQ(team->finances.market, 6);
    // A fixed media contract is the league's.
    league->rules_media_contract_fixed = 1;
    league->setup_team_finances(nullptr, false, false);
    EXPECT_EQ(team->finances.media_contract, 30000000);
}

// The scouting money of a new league: the international share goes to the amateurs where the league takes no
// foreigners or the world keeps no players abroad to be found.
TEST_F(LeagueMoney, NoInternationalScoutingWhereNobodyAbroadIsFound) {
    const struct {
        int16_t foreigner_limit;
        uint8_t hidden_players;
        int32_t amateur;
        int32_t international;
    } cases[] = {{0, 1, 30, 10}, {-1, 1, 40, 0}, {0, 0, 40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.foreigner_limit << " " << int{c.hidden_players});
        league->rules_foreigner_limit = c.foreigner_limit;
        world.calendar.hidden_players_enabled = c.hidden_players;
        league->setup_team_finances(nullptr, false, false);
        EXPECT_EQ(team->finances.scouting_major, 40);
        EXPECT_EQ(team->finances.scouting_minor, 20);
        EXPECT_EQ(team->finances.scouting_amateur, c.amateur);
        EXPECT_EQ(team->finances.scouting_international, c.international);
    }
}

// The owner's spending trait sets the opening budget: a good year's income is held to the planned spending
// times 1.1 plus a hundredth per point of the trait, and to 1.1 times it without an owner.
TEST_F(LeagueMoney, TheOwnersSpendingSetsTheOpeningBudget) {
    team->park_id = 1;
    league->money_round_step = 10000;
    // The planned spending: five times the slot bonus base, nobody under contract.
    league->slot_bonus_baseline = 1500000;
    const struct {
        int32_t fiscal;  // 0: no owner
        int32_t budget;
    } cases[] = {{0, 8200000}, {1, 8300000}, {10, 9000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fiscal);
        team->staff[TEAM_STAFF_OWNER] = 0;
        if (c.fiscal != 0) {
            COACH& owner = world.add_coach();
            owner.spare_b = static_cast<int16_t>(c.fiscal);
            team->staff[TEAM_STAFF_OWNER] = owner.id;
        }
        team->finances = FINANCIAL_BLOCK();
        team->last_finances = FINANCIAL_BLOCK();
        league->setup_team_finances(nullptr, false, false);
        EXPECT_EQ(team->finances.budget, c.budget);
        EXPECT_EQ(team->last_finances.budget, c.budget);
    }
}

}  // namespace
