// The signing-bonus values of the picks of a first-year player draft.
#include <gtest/gtest.h>

#include "model/league/league.h"

namespace {

// A league with a baseline of 1,500,000, a money step of 10,000 and 30 picks
// in each of the first five rounds.
class DraftSlots : public ::testing::Test {
protected:
    void SetUp() override {
        league.slot_bonus_baseline = 1500000;
        league.money_round_step = 10000;
        for (int32_t round = 1; round <= 5; ++round) {
            for (int32_t pick = 1; pick <= 30; ++pick) league.amateur_draft.add_pick(round, pick, pick);
        }
    }
    LEAGUE league;
};

TEST_F(DraftSlots, FirstRoundAnchorsAndInterpolation) {
    struct CASE {
        int32_t pick, expected;
    };
    const CASE cases[] = {
        {1, 4500000},   // 3 x the baseline, not cut
        {2, 4210000},   // (1 - 0.5 / 16 x 2) x 4,500,000 = 4,218,750, cut
        {4, 3930000},   // the early-pick rule still: 0.875 x 4.5M = 3,937,500
        {5, 3560000},   // the linear rule: 11 x 3,000,000 / 16 + 1,500,000 = 3,562,500
        {16, 1500000},  // the middle pick
        {23, 1350000},  // 7 x 300,000 / 14 + 1,200,000
        {30, 1200000},  // the last pick: RS(1,500,000 / 1.25)
    };
    for (const CASE& c : cases) EXPECT_EQ(league.get_draft_slot_bonus(1, c.pick), c.expected) << c.pick;
}

TEST_F(DraftSlots, LaterRoundsAndRoundsWithoutValue) {
    EXPECT_EQ(league.get_draft_slot_bonus(2, 1), 1200000);
    EXPECT_EQ(league.get_draft_slot_bonus(2, 16), 1000000);
    EXPECT_EQ(league.get_draft_slot_bonus(3, 30), 370000);  // RS(375,000)
    EXPECT_EQ(league.get_draft_slot_bonus(5, 16), 210000);  // RS(1.5M / 7 = 214,285.7)
    EXPECT_EQ(league.get_draft_slot_bonus(7, 1), 0);
    EXPECT_EQ(league.get_draft_slot_bonus(6, 3), 0);
    league.draftees_awaiting_signing = 1;
    EXPECT_EQ(league.get_draft_slot_bonus(6, 3), 150000);
}

TEST_F(DraftSlots, RoundWithoutPicks) {
    // n = 0, m = 1: the first pick is the first anchor, every later one the last anchor.
    LEAGUE empty;
    empty.slot_bonus_baseline = 1500000;
    empty.money_round_step = 10000;
    EXPECT_EQ(empty.get_draft_slot_bonus(1, 1), 4500000);
    EXPECT_EQ(empty.get_draft_slot_bonus(1, 2), 1200000);
    // A large baseline does not overflow the interpolation.
    league.slot_bonus_baseline = 600000000;
    EXPECT_GT(league.get_draft_slot_bonus(1, 5), league.get_draft_slot_bonus(1, 16));
}

}  // namespace
