// The close of a league's business year: the owner's cash against a loss, the luxury tax and the share of
// income, next season's budget, the owners of feeder leagues and playoff clubs, the attendance of a league
// without financial rules, and the daily owner succession.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "random_test_support.h"
#include "season_world.h"
#include "zirk/game_random.h"

namespace {

using season_test::SEASON_RECORDS;

// Owners are coaches of the test world; the sales and successions are counted.
class OWNER_SERVICES final : public record_world::RECORDED_PLAYER_SERVICES {
public:
    explicit OWNER_SERVICES(SEASON_RECORDS& records) : records_(records) {}
    COACH* create_new_owner(TEAM& team) override {
        COACH& owner = records_.add_coach();
        owner.spare_b = 5;
        team.staff[TEAM_STAFF_OWNER] = owner.id;
        ++owners_made;
        return &owner;
    }
    COACH* create_successor_owner(TEAM& team, COACH& old_owner) override {
        old_owner.deleted = 1;
        return create_new_owner(team);
    }
    void send_owner_change_news(TEAM& team, COACH*, COACH&, bool died) override {
        changes.push_back({team.team_id, died});
    }
    void send_budget_letter(TEAM& team) override { budget_letters.push_back(team.team_id); }
    int32_t owners_made = 0;
    std::vector<std::pair<int32_t, bool>> changes;  // team, died
    std::vector<int32_t> budget_letters;

private:
    SEASON_RECORDS& records_;
};

struct BUSINESS_WORLD {
    SEASON_RECORDS records;
    OWNER_SERVICES services{records};
    LEAGUE* league = nullptr;
    explicit BUSINESS_WORLD(int32_t teams) {
        league = &records.add_league();
        records.build_structure(*league, {{teams}});
        league->rules_financials = 1;
        league->rules_cash_maximum = 10000000;
        league->soft_cap_percent = 120;
        league->luxury_tax_percent = 20;
        league->rules_average_media_contract = 0;
        league->money_round_step = 100;
        for (int32_t id = 1; id <= teams; ++id) {
            TEAM& team = *records.team(id);
            COACH& owner = records.add_coach();
            owner.spare_b = 5;  // fiscal 5
            team.staff[TEAM_STAFF_OWNER] = owner.id;
            team.finances.media_contract_expires = 3;
            team.finances.fan_interest = 50;
            team.finances.fan_loyalty = 5;
            team.finances.market = 10;
        }
    }
    TEAM& team(int32_t id) { return *records.team(id); }
    void close() { league->close_team_finances(); }
};

TEST(LeagueSeasonBusiness, LastSeasonsBooksKeepTheCashOfItsTradesAndTheNewSeasonStartsWithout) {
    BUSINESS_WORLD w(1);
    TEAM& team = w.team(1);
    team.finances.cash = 700000;
    team.finances.cash_from_trades = 700000;
    w.close();
    EXPECT_EQ(team.last_finances.cash_from_trades, 700000);
    EXPECT_EQ(team.finances.cash_from_trades, 0);
    EXPECT_EQ(team.finances.previous_balance, 700000);
}

TEST(LeagueSeasonBusiness, TheOwnerCoversPartOfALossAndTheBudgetNeverFallsBelowTheMediaContract) {
    BUSINESS_WORLD w(1);
    TEAM& team = w.team(1);
    team.finances.player_expenses = 5000000;  // a loss of 5,000,000
    team.finances.budget = 4000000;
    w.league->rules_average_media_contract = 30000000;
    w.close();
    EXPECT_EQ(team.finances.cash, -2500000);  // the owner of fiscal 5 puts in 2,500,000
    EXPECT_EQ(team.last_finances.cash, 0);
    EXPECT_EQ(team.last_finances.player_expenses, 5000000);
    EXPECT_EQ(team.finances.player_expenses, 0);
    EXPECT_EQ(team.finances.previous_balance, -5000000);
    EXPECT_EQ(w.records.lines_of(TXT_TEAM_NEWS, 1),
              std::vector<std::string>{"Received $2500000 in cash from the owner."});
    EXPECT_EQ(w.records.lines_of(TXT_LEAGUE_NEWS, w.league->league_id).size(), 1u);
    EXPECT_EQ(team.finances.budget, 30000000);  // raised to the average media contract
    EXPECT_EQ(team.finances.media_contract_expires, 2);

    // A loss beyond what the owner gives and the cash maximum allows: he covers the rest.
    BUSINESS_WORLD big(1);
    big.team(1).finances.player_expenses = 40000000;
    big.close();
    EXPECT_EQ(big.team(1).finances.cash, -10000000);
}

TEST(LeagueSeasonBusiness, RevenueSharingTakesTheLuxuryTaxOrSharesIncome) {
    // Luxury tax: 80M, 60M, 50M and 50M spent (average 60M, soft cap 72M): the first pays 1.6M, which the
    // lower-spending half shares.
    BUSINESS_WORLD tax(4);
    tax.league->rules_revenue_sharing = 1;
    const int32_t spent[] = {80000000, 60000000, 50000000, 50000000};
    for (int32_t id = 1; id <= 4; ++id) tax.team(id).finances.player_expenses = spent[id - 1];
    tax.close();
    const int32_t expected[] = {-1600000, 0, 800000, 800000};
    for (int32_t id = 1; id <= 4; ++id)
        EXPECT_EQ(tax.team(id).finances.revenue_sharing, expected[id - 1]) << id;

    // Share of income 20%: 100M and 60M give -4M and +4M.
    BUSINESS_WORLD income(2);
    income.league->rules_revenue_sharing = 2;
    income.team(1).finances.gate_revenue = 100000000;
    income.team(2).finances.gate_revenue = 60000000;
    income.close();
    EXPECT_EQ(income.team(1).finances.revenue_sharing, -4000000);
    EXPECT_EQ(income.team(2).finances.revenue_sharing, 4000000);

    // One team alone shares with nobody and pays no tax.
    BUSINESS_WORLD alone(1);
    alone.league->rules_revenue_sharing = 1;
    alone.team(1).finances.player_expenses = 80000000;
    alone.close();
    EXPECT_EQ(alone.team(1).finances.revenue_sharing, 0);
}

TEST(LeagueSeasonBusiness, OwnersComeAndGoByTheLeaguesRules) {
    // A feeder league's teams have no owners; an affiliate neither.
    BUSINESS_WORLD feeder(2);
    feeder.league->feeding_league_id = 7;
    feeder.close();
    EXPECT_EQ(feeder.team(1).staff[TEAM_STAFF_OWNER], 0);
    EXPECT_EQ(feeder.services.owners_made, 0);

    // A club without an owner gets one; a playoff club is never sold, another one sometimes is.
    BUSINESS_WORLD w(2);
    w.team(2).staff[TEAM_STAFF_OWNER] = 0;
    auto* series = new PLAYOFF_FIXTURE;
    series->team_id0 = 1;
    series->team_id1 = 9;
    w.league->playoff_fixtures.add(series);
    current_random_source().seed(28);
    for (int32_t season = 0; season < 300; ++season) w.close();
    int32_t sales_of_the_playoff_club = 0;
    for (const auto& change : w.services.changes) sales_of_the_playoff_club += change.first == 1 ? 1 : 0;
    EXPECT_EQ(sales_of_the_playoff_club, 0);
    EXPECT_GT(w.services.changes.size(), 0u);
    EXPECT_EQ(w.services.owners_made, 1 + static_cast<int32_t>(w.services.changes.size()));
    for (int32_t id = 1; id <= 2; ++id) {
        EXPECT_GE(w.team(id).finances.market, 0);
        EXPECT_LE(w.team(id).finances.market, 20);
        EXPECT_GE(w.team(id).finances.fan_loyalty, 1);
        EXPECT_LE(w.team(id).finances.fan_loyalty, 10);
    }
}

TEST(LeagueSeasonBusiness, ALeagueWithoutFinancialRulesOnlyCarriesItsAttendanceOver) {
    BUSINESS_WORLD w(1);
    w.league->rules_financials = 0;
    w.team(1).finances.attendance = 12345;
    w.team(1).finances.player_expenses = 5000000;
    w.close();
    EXPECT_EQ(w.team(1).last_finances.attendance, 12345);
    EXPECT_EQ(w.team(1).finances.attendance, 0);
    EXPECT_EQ(w.team(1).finances.player_expenses, 5000000);
    EXPECT_EQ(w.team(1).finances.cash, 0);
}

TEST(LeagueSeasonBusiness, AnOldOwnerMayDieAndHisSonTakesOver) {
    BUSINESS_WORLD w(1);
    COACH* owner = w.records.coach(w.team(1).staff[TEAM_STAFF_OWNER]);
    owner->age = 130;  // 130 - 59 = 71: above any draw of 1..70, so he dies on his day of danger
    // The draw of 1..365 comes out 77: r = 76 x 32767 / 365, rounded up.
    random_test::force_next_draw((76 * 32767 + 364) / 365);
    w.league->check_owner_succession();
    ASSERT_EQ(w.services.changes.size(), 1u);
    EXPECT_TRUE(w.services.changes[0].second);
    EXPECT_EQ(owner->deleted, 1);
    EXPECT_NE(w.team(1).staff[TEAM_STAFF_OWNER], owner->id);

    // A younger owner is never in danger.
    BUSINESS_WORLD young(1);
    young.records.coach(young.team(1).staff[TEAM_STAFF_OWNER])->age = 60;
    const uint32_t before = random_test::random_state();
    young.league->check_owner_succession();
    EXPECT_EQ(random_test::random_state(), before);
    EXPECT_TRUE(young.services.changes.empty());
}

}  // namespace
