// The salary arbitration award: a share of the player's demand by its tier, his awards and his service.
#include <gtest/gtest.h>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "mytools/number_helpers.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// Tiers 0..6 pay 500,000 and tier 7 only 1,000, so that any demand lies
// above tier 7: the share starts at 0.4. The minor-league free-agency
// minimum is 6 years; the player has 3.
class Arbitration : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->rules_minimum_salary = 1000;
        league->rules_minor_league_fa_minimum_years = 6;
        for (int32_t tier = 0; tier < 7; ++tier) league->rules_player_salary[tier] = 500000;
        league->rules_player_salary[7] = 1000;
        player = &world.add_player();
        player->league_id = 1;
        player->mlb_service_years = 3;
        market = PLAYER_CONTRACT::make_contract_demand(player->id, 1, false).salary[0];
        ASSERT_GT(market, 1000);
    }
    void add_awards(int32_t count, uint8_t kind) {
        for (int32_t i = 0; i < count; ++i) {
            auto* award = new PLAYER_AWARD;
            award->league_id = 1;
            award->award_id = kind;
            player->lists_part().awards.add(award);
        }
    }
    int32_t award(bool demand = false) {
        PLAYER_CONTRACT contract;
        league->make_arbitration_contract(player->id, contract, demand);
        EXPECT_EQ(contract.years, 1);
        EXPECT_EQ(contract.season_year, 2011);
        EXPECT_EQ(contract.salary[1], 0);
        return contract.salary[0];
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    PLAYER* player = nullptr;
    int32_t market = 0;
};

TEST_F(Arbitration, ShareOfTheDemand) {
    // 0.4 - 0.1 x (6 - 3 - 1) = 0.2, raised to 0.3.
    EXPECT_EQ(award(), round_to_int(0.3 * market));
    // Two hitter awards in the league add 0.5.
    add_awards(2, AWARD_HITTER_OF_THE_YEAR);
    EXPECT_EQ(award(), round_to_int(0.8 * market));
    // Three All-Star selections more: the share stops at 1.0.
    add_awards(3, AWARD_ALL_STAR);
    EXPECT_EQ(award(), std::min(market, 500000));
    // Never above tier 6, but never below his current salary.
    player->contract.salary[0] = 2000000;
    EXPECT_EQ(award(), 2000000);
}

TEST_F(Arbitration, FloorsAndTheDemand) {
    league->rules_minimum_salary = market;  // 1.5 minimum salaries are above any share
    EXPECT_EQ(award(), round_to_int(1.5 * market));
    EXPECT_EQ(award(true), std::max(2 * market, round_up_money_amount(market)));
    // The demand is greedier: greed 200 adds 0.3, to at most 0.9.
    league->rules_minimum_salary = 1000;
    player->personality_greed = 200;
    EXPECT_EQ(award(true), round_up_money_amount(round_to_int(0.5 * market)));
}

}  // namespace
