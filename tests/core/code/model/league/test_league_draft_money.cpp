// The money of the first-year draft: bonus demands, team draft budgets, the daily signing of the picks
// and the signing deadline.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "mytools/number_helpers.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

class DraftMoney : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        league->slot_bonus_baseline = 1500000;
        league->money_round_step = 10000;
        league->rules_active_roster_limit = 1;
        league->rules_player_salary[7] = 16000000;
        auto* sub_league = new SUB_LEAGUE(1, "Only");
        division = new DIVISION(1, "Only");
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        team = &add_team(*league, *division);
    }
    TEAM& add_team(LEAGUE& owner, DIVISION& slots) {
        TEAM& added = world.add_team(owner.league_id);
        slots.add_team_id(added.team_id);
        return added;
    }
    // A drafted player of the team, unsigned.
    PLAYER& unsigned_pick(int32_t round, int32_t age) {
        PLAYER& player = world.add_player();
        player.age = static_cast<int16_t>(age);
        player.draft_round = static_cast<uint8_t>(round);
        player.draft_pick = 3;
        player.draft_team_id = team->team_id;
        player.draft_league_id = league->league_id;
        player.draft_year = 2010;
        player.bonus_demand = 500000;
        player.college = 1;
        player.draft_eligible = 1;
        player.unsigned_draft_pick = 1;  // in negotiations: kept out of the draft pool
        team->unsigned_draft_picks.push_back(player.id);
        return player;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    DIVISION* division = nullptr;
    TEAM* team = nullptr;
};

TEST_F(DraftMoney, BonusDemandsBySlotTierAndGreed) {
    // Tiers 4 and 5 ask the slot; tier 1 early picks more with greed.
    EXPECT_EQ(league->get_bonus_demand_for_slot(4, 1, 375000, 100, true, 0), 375000);
    EXPECT_EQ(league->get_bonus_demand_for_slot(5, 9, 250000, 200, true, 0), 250000);
    // Tier 1, pick 1, greed 0: e = d x 1.25 x 0.2.
    EXPECT_EQ(league->get_bonus_demand_for_slot(1, 1, 4500000, 0, true, 0), 4500000 + 1120000);
    // A high-school holdout triples his demand; above the baseline it stays.
    EXPECT_EQ(league->get_bonus_demand_for_slot(4, 1, 600000, 0, false, 121), 1800000);
    EXPECT_EQ(league->get_bonus_demand_for_slot(4, 1, 600000, 0, true, 121), 600000);
    EXPECT_EQ(league->get_bonus_demand_for_slot(4, 1, 600000, 0, false, 10), 600000);
    // Below the baseline he asks about the baseline and his greed: 1.5M + 100 x 1.5M / 200.
    EXPECT_EQ(league->get_bonus_demand_for_slot(5, 1, 100000, 100, false, 0), 2200000);
    // Greed x baseline beyond 32 bits: 1e9 + 200 x 1e9 / 200.
    league->slot_bonus_baseline = 1000000000;
    EXPECT_EQ(league->get_bonus_demand_for_slot(5, 1, 1000, 200, false, 0), 2000000000);
}

TEST_F(DraftMoney, TeamBudgetsFromTheBestProspectsDemands) {
    // An empty pool: six times the top salary tier.
    league->set_team_draft_budgets();
    EXPECT_EQ(league->draft_value_baseline, 96000000);
    // One team of roster 1 counts the best 6 by value: 6 x 1,000,000 x 1.1.
    for (int32_t i = 0; i < 8; ++i) {
        PLAYER& prospect = world.add_player();
        prospect.draft_league_id = league->league_id;
        prospect.values.overall_value = static_cast<int16_t>(100 + i);
        prospect.bonus_demand = i >= 2 ? 1000000 : 50000000;
    }
    league->set_team_draft_budgets();
    EXPECT_EQ(league->draft_value_baseline, round_up_money_amount(6600000));
    // Sums beyond 32 bits are kept whole.
    for (int32_t i = 0; i < 8; ++i) world.player(i + 1)->bonus_demand = 2000000000;
    league->set_team_draft_budgets();
    EXPECT_EQ(league->draft_value_baseline, round_up_money_amount(INT32_MAX));
    // A league without team slots keeps its budget.
    division->teams.clear();
    league->draft_value_baseline = 123;
    league->set_team_draft_budgets();
    EXPECT_EQ(league->draft_value_baseline, 123);
}

TEST(DraftSigning, OddsByTheDaysToTheDeadline) {
    struct CASE {
        int32_t days, odds;
    };
    const CASE cases[] = {{20, 60}, {8, 24}, {7, 7}, {5, 5}, {1, 1}, {0, 0}, {-3, 0}};
    for (const CASE& c : cases) EXPECT_EQ(draft_signing_days_factor(c.days), c.odds) << c.days;
}

TEST_F(DraftMoney, ASignedPickJoinsAndPaysOrStaysUnsigned) {
    PLAYER& pick = unsigned_pick(3, 21);
    pick.personal_number_c = 1;
    league->sign_draft_picks();
    EXPECT_TRUE(team->unsigned_draft_picks.empty());
    EXPECT_EQ(pick.team_id, team->team_id);
    EXPECT_GT(team->finances.player_expenses, 0);
    bool logged = false;
    for (const auto& line : world.lines)
        logged = logged || line.text.find(" to a minor league contract with a signing bonus of $") != std::string::npos;
    EXPECT_TRUE(logged);

    // An organisation without a free place: he stays unsigned and nothing is charged.
    TEAM& full = add_team(*league, *division);
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) full.roster[slot] = world.add_player().id;
    team = &full;
    PLAYER& stuck = unsigned_pick(3, 21);
    stuck.personal_number_c = 1;
    league->sign_draft_picks();
    EXPECT_EQ(full.unsigned_draft_picks.size(), 1u);
    EXPECT_EQ(full.finances.player_expenses, 0);
    EXPECT_EQ(stuck.team_id, 0);
}

TEST_F(DraftMoney, TheDeadlineEndsEveryUnsignedPick) {
    // With a college league feeding this one (no age limit: nobody joins a college).
    LEAGUE& colleges = world.add_league();
    colleges.league_level = 9;
    colleges.feeding_league_id = static_cast<int16_t>(league->league_id);
    auto* sub_league = new SUB_LEAGUE(1, "Colleges");
    auto* college_division = new DIVISION(1, "Colleges");
    sub_league->divisions.add(college_division);
    colleges.sub_leagues.add(sub_league);
    add_team(colleges, *college_division);
    league->draft_signing_deadline_pending = 1;

    PLAYER& sixth_round_veteran = unsigned_pick(6, 25);
    PLAYER& second_round = unsigned_pick(2, 20);
    league->process_unsigned_draft_picks();

    EXPECT_EQ(league->draft_signing_deadline_pending, 0);
    EXPECT_TRUE(team->unsigned_draft_picks.empty());
    // Too old to return: he leaves the game.
    EXPECT_EQ(sixth_round_veteran.deleted, 1);
    EXPECT_EQ(sixth_round_veteran.retired, 1);
    EXPECT_EQ(sixth_round_veteran.draft_eligible, 0);
    // Young enough: back to the next draft, his club compensated in round 2.
    EXPECT_EQ(second_round.draft_eligible, 1);
    EXPECT_EQ(second_round.draft_league_id, league->league_id);
    EXPECT_EQ(second_round.unsigned_draft_pick, 0);
    EXPECT_EQ(second_round.refused_to_sign, 1);
    EXPECT_EQ(second_round.draft_round, 0);
    EXPECT_EQ(second_round.bonus_demand, 0);
    ASSERT_EQ(league->amateur_draft.added_picks.get_count(), 1);
    const auto history = world.lines_of(TXT_PLAYER_HISTORY, second_round.id);
    ASSERT_FALSE(history.empty());
    EXPECT_NE(history.back().find(" organization and will return the next first-year player draft."),
              std::string::npos);

    // The next draft's pool takes him back; a pick still in negotiations stays out of it.
    PLAYER& negotiating = unsigned_pick(1, 21);
    DRAFT& draft = league->amateur_draft;
    draft.league_id = league->league_id;
    draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
    draft.collect_draft_pool();
    bool returned = false;
    bool negotiating_in_pool = false;
    for (int32_t i = 0; i < draft.pool.get_count(); ++i) {
        returned = returned || draft.pool.get(i) == &second_round;
        negotiating_in_pool = negotiating_in_pool || draft.pool.get(i) == &negotiating;
    }
    EXPECT_TRUE(returned);
    EXPECT_FALSE(negotiating_in_pool);
}

}  // namespace
