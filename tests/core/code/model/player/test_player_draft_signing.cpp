// The drafted player's signability, demand and answers to the drafting team's offers.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "random_test_support.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// League 1 with a draft of 30 first-round picks and a slot baseline of
// 1,500,000 (step 10,000); team 1 drafted the player.
class DraftSigning : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->rules_minimum_salary = 400000;
        league->rules_salary_arbitration_minimum_years = 3;
        league->slot_bonus_baseline = 1500000;
        league->money_round_step = 10000;
        for (int32_t pick = 1; pick <= 30; ++pick) league->amateur_draft.add_pick(1, pick, pick);
        team = &world.add_team(1);
        player = &world.add_player();
        player->draft_league_id = 1;
        player->draft_team_id = 1;
        player->draft_round = 1;
        player->draft_pick = 16;
        player->draft_overall_pick = 16;
        player->bonus_demand = 2000000;
        player->projected_draft_round = 3;
        player->college = 1;
        player->age = 22;
        player->personality_greed = 100;
        player->personality_intelligence = 100;
        player->personal_number_a = 1001;  // odd, and above greed modulo 180
        player->personal_number_b = 1100;  // 1100 mod 121 = 11: no holdout
        player->personal_number_c = 1002;
    }
    // A deadline event for league 1 (or every league with 0) today.
    void add_deadline(int32_t league_id) {
        auto* event = new LEAGUE_EVENT;
        event->league_id = league_id;
        event->type = EVENT_DRAFT_PICK_SIGNING_DEADLINE;
        event->start_date = world.calendar.current_date;
        world.calendar.league_events.add(event);
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(DraftSigning, Signability) {
    EXPECT_EQ(player->get_signability(0), 4);  // a college player of 22
    player->age = 21;
    EXPECT_EQ(player->get_signability(0), 3);
    player->age = 20;
    EXPECT_EQ(player->get_signability(0), 2);

    // Preference 45 for the team: 45 / 10 + 1 - 2 = 3 at age 20.
    player->personality_loyalty = 0;
    player->trait_a = 200;  // home appeal 100 (no cities known)
    player->personality_play_for_winner = 100;
    auto* history = new TEAM_HISTORY;
    history->pct = 0.485;  // winning appeal 35
    team->histories().add(history);
    ASSERT_EQ(player->get_team_preference(1, false, true), 45);
    EXPECT_EQ(player->get_signability(1), 3);
    player->refused_to_sign = 1;  // two steps easier after refusing once
    EXPECT_EQ(player->get_signability(1), 5);

    // A high-school player whose draw falls under intelligence + 20 loses three steps.
    player->refused_to_sign = 0;
    player->college = 0;
    player->personal_number_a = 200 + 119;  // 119 < 100 + 20
    EXPECT_EQ(player->get_signability(0), 2);
    player->personal_number_a = 200 + 120;
    EXPECT_EQ(player->get_signability(0), 5);
    player->personal_number_a = 119;
    player->trait_a = 0;
    history->pct = 0.3;  // preference 0: 0 + 2 - 3, held at 1
    EXPECT_EQ(player->get_signability(1), 1);
    // A bright one who draws 1 modulo 4 is as hard as it gets.
    player->personal_number_a = 300;
    player->personality_intelligence = 121;
    player->personal_number_b = 121 * 20 + 1;  // 2421: 1 modulo 4, and 1 modulo 121 (a holdout too)
    EXPECT_EQ(player->get_signability(0), 1);
}

TEST_F(DraftSigning, HoldoutAndTheDemandOffer) {
    // A high-school player of stored signability 2..5 with 0..9 modulo 121 is a holdout.
    player->college = 0;
    player->personal_number_b = 121 * 3 + 9;
    EXPECT_TRUE(player->is_draft_holdout());
    EXPECT_EQ(player->get_signability(1), 1);
    EXPECT_FALSE(player->signs_for_slot_bonus(1));
    player->make_draft_demand_offer(1);
    EXPECT_EQ(player->club().bonus_offers[0].signing_bonus, 2000000);  // exactly his demand
    player->projected_draft_round = 1;
    EXPECT_FALSE(player->is_draft_holdout());

    // A normal college player of 22 (signability 4): 70 + 5 = 75% of the
    // demand, plus a tenth: 1,650,000, above the slot of pick 16 (1,500,000).
    player->college = 1;
    player->projected_draft_round = 3;
    player->personal_number_b = 1100;
    player->make_draft_demand_offer(0);
    EXPECT_EQ(player->club().bonus_offers[0].signing_bonus, 1650000);
    EXPECT_EQ(player->club().bonus_offers[0].include_major_contract, 0);
    EXPECT_EQ(player->club().bonus_offers[0].offer_result, BONUS_OFFER_ACCEPTED);
    // Below the slot an easy signer asks 90% of it.
    player->bonus_demand = 1000000;
    player->make_draft_demand_offer(0);
    EXPECT_EQ(player->club().bonus_offers[0].signing_bonus, 1350000);
    EXPECT_TRUE(player->signs_for_slot_bonus(0));
}

TEST_F(DraftSigning, MajorLeagueDemand) {
    player->draft_overall_pick = 1;
    player->draft_pick = 1;
    player->personality_greed = 200;
    player->personal_number_a = 1000;  // even: one year more; 1000 mod 180 = 100 < greed
    player->personal_number_c = 1000;  // 1000 mod 100 = 0 < greed: more money for a top-three pick
    ASSERT_TRUE(player->wants_major_league_contract());
    int32_t years = 0;
    int32_t salary = 0;
    ASSERT_TRUE(player->get_draft_major_league_demand(years, salary));
    EXPECT_EQ(years, 4);  // the arbitration minimum of 3, plus one
    // 2M + 2M, + 1M + 2M = 7M; / 3 cut to 100,000.
    EXPECT_EQ(salary, 2300000);
    player->personal_number_a = 1001;
    player->get_draft_major_league_demand(years, salary);
    EXPECT_EQ(years, 3);
    // The demand offer carries the major-league part at that yearly salary.
    player->make_draft_demand_offer(1);
    EXPECT_EQ(player->club().bonus_offers[0].include_major_contract, 1);
    EXPECT_EQ(player->club().bonus_offers[0].contract_years, 3);
    EXPECT_EQ(player->club().bonus_offers[0].annual_salary, 2300000);
    // Without a draft league nothing is computed.
    player->draft_league_id = 9;
    EXPECT_FALSE(player->get_draft_major_league_demand(years, salary));
}

TEST_F(DraftSigning, Answers) {
    // He likes team 1 (a preference of 67 makes him very easy to sign): the
    // slot of his pick is his requirement.
    player->personality_play_for_winner = 0;
    player->trait_a = 200;
    const int32_t limit = player->get_draft_negotiation_limit(1);
    const int32_t signability = player->get_signability(1);
    ASSERT_GE(signability, 2);
    add_deadline(1);  // he answers today whatever the offer's age

    player->club().bonus_offers[0].signing_bonus = 100000;
    player->submit_draft_offer();
    EXPECT_EQ(player->club().bonus_offer_rounds, 1);
    EXPECT_EQ(player->answer_draft_offer(), limit > 1 ? DRAFT_ANSWER_REFUSED : DRAFT_ANSWER_BROKE_OFF);
    EXPECT_EQ(player->club().bonus_offers[0].offer_result, BONUS_OFFER_MORE_BONUS);
    EXPECT_EQ(player->club().bonus_offers[1].signing_bonus, 100000);
    EXPECT_EQ(player->answer_draft_offer(), DRAFT_ANSWER_NONE_YET);  // answered already

    // An offer of the same value is not worse; a smaller one counts an extra round.
    player->submit_draft_offer();
    EXPECT_EQ(player->answer_draft_offer(), DRAFT_ANSWER_REFUSED);
    EXPECT_EQ(player->club().bonus_offers[0].offer_result, BONUS_OFFER_MORE_BONUS);
    player->club().bonus_offers[0].signing_bonus = 99999;
    player->club().bonus_offer_rounds = static_cast<int16_t>(limit - 2);
    player->submit_draft_offer();  // the limit less one
    EXPECT_EQ(player->answer_draft_offer(), DRAFT_ANSWER_BROKE_OFF);
    EXPECT_EQ(player->club().bonus_offers[0].offer_result, BONUS_OFFER_WORTH_LESS);
    EXPECT_EQ(player->club().bonus_offer_rounds, limit);

    // Enough money signs him; a contract far too long is turned down.
    player->clear_draft_negotiation();
    player->club().bonus_offers[0].signing_bonus = 2000000;
    player->club().bonus_offers[0].include_major_contract = 1;
    player->club().bonus_offers[0].contract_years = 5;
    player->club().bonus_offers[0].annual_salary = 400000;
    player->submit_draft_offer();
    EXPECT_EQ(player->answer_draft_offer(), DRAFT_ANSWER_REFUSED);
    EXPECT_EQ(player->club().bonus_offers[0].offer_result, BONUS_OFFER_FEWER_YEARS);  // 5 years, he asks 3
    player->club().bonus_offers[0].contract_years = 4;
    player->submit_draft_offer();
    EXPECT_EQ(player->answer_draft_offer(), DRAFT_ANSWER_SIGNED);

    // A pick who wants a major-league contract refuses an offer without one.
    player->clear_draft_negotiation();
    player->draft_overall_pick = 2;
    player->personality_greed = 200;
    player->personal_number_a = 1000;
    ASSERT_TRUE(player->wants_major_league_contract());
    player->club().bonus_offers[0].signing_bonus = 9000000;
    player->submit_draft_offer();
    player->answer_draft_offer();
    EXPECT_EQ(player->club().bonus_offers[0].offer_result, BONUS_OFFER_NEEDS_MAJOR_CONTRACT);

    // Without a draft league he refuses and nothing is recorded.
    player->clear_draft_negotiation();
    player->draft_overall_pick = 16;
    player->draft_league_id = 0;
    add_deadline(0);
    player->submit_draft_offer();
    EXPECT_EQ(player->answer_draft_offer(), DRAFT_ANSWER_REFUSED);
    EXPECT_EQ(player->club().bonus_offers[0].offer_answered, 0);
}

TEST_F(DraftSigning, AnswerDayFollowsTheOffersAge) {
    player->club().bonus_offers[0].signing_bonus = 100000;
    player->submit_draft_offer();
    // A fresh offer is answered with a draw of 1 in 10.
    random_test::force_next_draw(3277);  // 2 of 1..10
    EXPECT_EQ(player->answer_draft_offer(), DRAFT_ANSWER_NONE_YET);
    random_test::force_next_draw(0);  // 1
    EXPECT_NE(player->answer_draft_offer(), DRAFT_ANSWER_NONE_YET);
    // After eleven days a coin flip that comes out false.
    player->submit_draft_offer();
    player->club().bonus_offers[0].offer_date.subtract_days(11);
    random_test::force_next_draw(0);  // heads
    EXPECT_EQ(player->answer_draft_offer(), DRAFT_ANSWER_NONE_YET);
    random_test::force_next_draw(32767);
    EXPECT_NE(player->answer_draft_offer(), DRAFT_ANSWER_NONE_YET);
}

}  // namespace
