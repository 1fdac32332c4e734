// Tests of the computer's trade talks: the finder's teams and partners, the rounds per step, the balancing
// cash, the draft-pick sweetener and the positions the veteran steps draw from.
#include <gtest/gtest.h>

#include <string>

#include "model/contracts/trade.h"
#include "model/contracts/trade_finder.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "trade_world.h"
#include "zirk/game_random.h"

namespace {

using trade_world::TRADE_WORLD;

class TradeFinder : public TRADE_WORLD {};

TEST_F(TradeFinder, OffersPerRoundFollowTheTradingFrequency) {
    struct CASE {
        int32_t frequency;
        int32_t offers;
    };
    for (const CASE& c : {CASE{-2, 1}, CASE{-1, 3}, CASE{0, 4}, CASE{1, 8}, CASE{2, 15}})
        EXPECT_EQ(TRADE_FINDER::offers_for_frequency(c.frequency), c.offers);
    // At -2 a step runs 2N+1 = 3 or N+1 = 2 rounds.
    EXPECT_EQ(2 * TRADE_FINDER::offers_for_frequency(-2) + 1, 3);
}

TEST_F(TradeFinder, TeamsAndPartners) {
    TRADE_FINDER finder;
    ASSERT_TRUE(finder.prepare(1));
    EXPECT_EQ(finder.team_count(), 2);
    EXPECT_EQ(finder.partner_count(), 2) << "another league's team only when both leagues trade across";

    league(1).rules_trades_other_leagues = 1;
    league(2).rules_trades_other_leagues = 1;
    ASSERT_TRUE(finder.prepare(1));
    EXPECT_EQ(finder.partner_count(), 3);
    league(1).rules_foreigner_limit = -1;
    league(1).nation_id = 1;
    league(2).nation_id = 2;
    ASSERT_TRUE(finder.prepare(1));
    EXPECT_EQ(finder.partner_count(), 2) << "no foreigners: only leagues of the same nation";

    // In the postseason every playoff team, eliminated ones too, starts no talks.
    league(1).league_state = 3;
    auto* fixture = new PLAYOFF_FIXTURE;
    fixture->team_id0 = 1;
    fixture->team_id1 = 2;
    fixture->finished = 1;
    league(1).playoff_fixtures.add(fixture);
    EXPECT_FALSE(finder.prepare(1));
}

TEST_F(TradeFinder, BalancingCashNeverExceedsCashOnHand) {
    league(1).rules_financials = 1;
    PLAYER& expensive = add_player(1, 6, 100, 30);
    expensive.contract.salary[0] = 5000000;
    PLAYER& cheap = add_player(2, 6, 100, 30);
    TRADE trade;
    trade.team_ids[0] = 1;
    trade.team_ids[1] = 2;
    trade.player_ids[0][0] = expensive.id;
    trade.player_ids[1][0] = cheap.id;
    zirk_srand(7);
    team(1).finances.cash = 2000000;
    for (int32_t i = 0; i < 200; ++i) {
        trade.cash[0] = 0;
        trade.add_balancing_cash();
        EXPECT_EQ(trade.cash[0], 0);
    }
    team(1).finances.cash = 10000000;
    int32_t added = 0;
    for (int32_t i = 0; i < 200; ++i) {
        trade.cash[0] = 0;
        trade.add_balancing_cash();
        if (trade.cash[0] != 0) {
            EXPECT_EQ(trade.cash[0], 3000000) << "at most 3,000,000";
            ++added;
        }
    }
    EXPECT_GT(added, 0);
}

TEST_F(TradeFinder, NoPickFromASmallMarket) {
    league(1).rules_amateur_draft = 1;
    league(1).rules_draft_pick_trading = 1;
    league(1).amateur_draft.rounds = 5;
    TRADE trade;
    trade.team_ids[0] = 1;
    trade.team_ids[1] = 2;
    team(1).finances.market = 5;
    zirk_srand(11);
    for (int32_t i = 0; i < 200; ++i) {
        trade.add_draft_pick(0);
        EXPECT_EQ(trade.draft_pick_rounds[0][0], 0);
    }
}

TEST_F(TradeFinder, APitcherUpgradesABullpenWhoseBackupIsWeaker) {
    for (int32_t i = 0; i < 4; ++i) add_player(2, 1, 50, 30, 12);
    PLAYER& strong = add_player(1, 1, 80, 29, 12);
    PLAYER& weak = add_player(1, 1, 40, 29, 12);
    TRADE_FINDER finder;
    ASSERT_TRUE(finder.prepare(1));
    EXPECT_TRUE(finder.is_upgrade(strong, team(2)));
    EXPECT_FALSE(finder.is_upgrade(weak, team(2)));
    EXPECT_FALSE(finder.is_upgrade(strong, team(3))) << "not a partner";
}

// A losing small-market club whose only surplus is two designated hitters: at code 10 the veteran steps take
// its second-best hitter aged 25 or more (a first baseman, also its one player on the trading block), whom
// the partner, short at first base, takes for one of its prospects.
struct SURPLUS_STEP {
    const char* name;
    void (TRADE_FINDER::*run)();
};

class DesignatedHitterSurplusWorld : public TRADE_WORLD {
protected:
    // The seller and its first baseman, whom the buyer wants.
    PLAYER& make_surplus() {
        TEAM& seller = team(1);
        seller.g = 50;
        seller.pct = 0.4;
        seller.finances.market = 3;
        add_player(1, 10, 99, 26);
        PLAYER& first_baseman = add_player(1, 3, 95, 27);
        first_baseman.trade_status = 2;
        add_player(1, 10, 40, 22);
        // The buyer's first baseman is weak, and it holds a dozen young arms who are all talent.
        add_player(2, 3, 50, 28);
        for (int32_t i = 0; i < 12; ++i) {
            PLAYER& prospect = add_player(2, 1, 110, 20, 12);
            prospect.values.overall_value = 30;
        }
        return first_baseman;
    }
};

class TradeFinderDesignatedHitterSurplus : public DesignatedHitterSurplusWorld,
                                           public ::testing::WithParamInterface<SURPLUS_STEP> {};

TEST_P(TradeFinderDesignatedHitterSurplus, OffersTheSecondBestHitter) {
    PLAYER& first_baseman = make_surplus();
    zirk_srand(5);
    TRADE_FINDER finder;
    ASSERT_TRUE(finder.prepare(1));
    (finder.*GetParam().run)();
    ASSERT_GT(services.trades.get_count(), 0) << "no trade was put together";
    const TRADE* trade = trade_in_list(services.trades, 0);
    EXPECT_EQ(trade->team_ids[0], 1);
    EXPECT_EQ(trade->team_ids[1], 2);
    EXPECT_EQ(trade->player_ids[0][0], first_baseman.id);
    EXPECT_EQ(first_baseman.team_id, 2) << "the trade was not made";
    const PLAYER* prospect = records.player(trade->player_ids[1][0]);
    ASSERT_NE(prospect, nullptr);
    EXPECT_EQ(prospect->team_id, 1);
}

INSTANTIATE_TEST_SUITE_P(
    VeteranSteps, TradeFinderDesignatedHitterSurplus,
    ::testing::Values(SURPLUS_STEP{"VeteranForProspect", &TRADE_FINDER::offer_veteran_for_prospect},
                      SURPLUS_STEP{"BlockPlayerForProspects",
                                   &TRADE_FINDER::offer_block_player_for_prospects}),
    [](const ::testing::TestParamInfo<SURPLUS_STEP>& info) { return std::string(info.param.name); });

// A player whom another deal still holds stays out of the talks: his club's proposal to a manager stays open
// for the manager to answer, and a trade waiting on waivers takes him once he clears. A draft the talks left
// unsent holds nobody.
struct HOLDING_DEAL {
    const char* name;
    uint8_t computer_made;
    uint8_t waiting_for_waivers;
    bool traded;
};

class TradeFinderHeldPlayer : public DesignatedHitterSurplusWorld,
                              public ::testing::WithParamInterface<HOLDING_DEAL> {};

TEST_P(TradeFinderHeldPlayer, IsTradedOnlyWhenNoWaitingDealHoldsHim) {
    PLAYER& first_baseman = make_surplus();
    TRADE& held = services.add_trade(1, 3);
    held.player_ids[0][0] = first_baseman.id;
    held.computer_made = GetParam().computer_made;
    held.waiting_for_waivers = GetParam().waiting_for_waivers;
    zirk_srand(5);
    TRADE_FINDER finder;
    ASSERT_TRUE(finder.prepare(1));
    finder.offer_veteran_for_prospect();
    EXPECT_EQ(first_baseman.team_id, GetParam().traded ? 2 : 1);
    EXPECT_EQ(held.closed, GetParam().traded ? 1 : 0) << "only the trade that takes him ends the deal";
}

INSTANTIATE_TEST_SUITE_P(Deals, TradeFinderHeldPlayer,
                         ::testing::Values(HOLDING_DEAL{"OpenProposal", 1, 0, false},
                                           HOLDING_DEAL{"WaiverTrade", 0, 1, false},
                                           HOLDING_DEAL{"UnsentDraft", 0, 0, true}),
                         [](const ::testing::TestParamInfo<HOLDING_DEAL>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
