// Where a value stands among the values of one valuation code in a league.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/value_ranking.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// Each test gets its own world with one league, which the ranking calls address by id 1. The test
// fills the league's value lists and base levels by hand, asks for the rank of a value under a
// code, and compares the class and the step within that class.
class VALUE_RANKING : public ::testing::Test {
protected:
    void SetUp() override { league = &world.add_league(); }
    // The code is narrowed to eight bits, so it has to lie in 0..255. Cases passes its values
    // shuffled, which shows that the ranking does not depend on a sorted list.
    void add_values(PTRARRAY& list, int32_t code, std::initializer_list<int32_t> values) {
        for (int32_t value : values) {
            auto* entry = new LEAGUE_VALUE;
            entry->key = static_cast<uint8_t>(code);
            entry->value = value;
            list.add(entry);
        }
    }
    RECORD_WORLD world;
    LEAGUE* league = nullptr;
};

TEST_F(VALUE_RANKING, Cases) {
    // Ten shortstops and ten middle relievers 100..1000 in steps of 100, five
    // catchers; the base value of the hitters (code 10) 667, so that 1000 is
    // 1.5 times it.
    add_values(league->rating_values, 6, {1000, 300, 500, 100, 700, 200, 400, 900, 600, 800});
    add_values(league->rating_values, 12, {1000, 300, 500, 100, 700, 200, 400, 900, 600, 800});
    add_values(league->rating_values, 2, {100, 200, 300, 400, 500});
    // Six entries are one more than the fixed scale still takes. With the base of 5 set below,
    // that scale would leave even a value of 4 in class 0, so the expected class 7 for value 0 can
    // come only from the distribution.
    add_values(league->rating_values, 3, {0, 0, 0, 0, 0, 0});
    league->position_rating_levels[0][6] = 1000;
    league->position_rating_levels[0][10] = 667;
    league->position_rating_levels[0][12] = 667;
    league->position_rating_levels[0][2] = 1000;
    league->position_rating_levels[0][3] = 5;
    league->position_rating_levels[3][6] = 500;
    add_values(league->potential_values, 6, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});

    struct CASE {
        const char* what;
        int32_t league_id, value, code;
        bool potential;
        VALUE_RANK rank;
    };
    const CASE cases[] = {
        {"unknown league", 9, 500, 6, false, {4, 10}},
        {"five entries: the fixed scale, 700 of 1000", 1, 700, 2, false, {0, 20}},
        {"fixed scale 701", 1, 701, 2, false, {1, 0}},
        {"fixed scale 1500", 1, 1500, 2, false, {7, 0}},
        {"six entries: the distribution", 1, 0, 3, false, {7, 10}},
        {"the top value, a / b = 1.5: P 105", 1, 1000, 6, false, {7, 17}},
        {"the top value of a middle reliever: no bonus", 1, 1000, 12, false, {7, 10}},
        {"half way above the top: P 105", 1, 1050, 12, false, {7, 17}},
        {"fifth from the bottom: P 43", 1, 500, 6, false, {3, 10}},
        {"half the lowest: P -2", 1, 50, 6, false, {0, 7}},
        {"below all, negative", 1, -50, 6, false, {0, 0}},
        {"potential: the fifth from the bottom", 1, 500, 6, true, {3, 10}},
    };
    for (const CASE& c : cases) {
        const VALUE_RANK rank = c.potential
                                    ? rank_ratings_value_in_league_position(c.league_id, c.value, c.code)
                                    : rank_value_in_league_position(c.league_id, c.value, c.code);
        EXPECT_EQ(rank.value_class, c.rank.value_class) << c.what;
        EXPECT_EQ(rank.step, c.rank.step) << c.what;
    }
}

TEST_F(VALUE_RANKING, FixedScaleLimits) {
    struct CASE {
        int32_t value, base;
        VALUE_RANK rank;
    };
    // A value equal to a limit still belongs to the class below it: 700 gives {0, 20} and 701
    // gives {1, 0}. In the base 5 rows, value 5 first meets a limit at index 3, between 4 and 5,
    // hence class 2 at step 20. In class 7 the step reaches 20 at 1400 and starts low again above
    // it.
    const CASE cases[] = {
        {700, 1000, {0, 20}},
        {701, 1000, {1, 0}},
        {750, 1000, {1, 10}},
        {1500, 1000, {7, 0}},
        {1720, 1000, {7, 2}},
        {-10, 1000, {0, 0}},
        {840, 0, {0, 20}},
        {1400, 1000, {7, 20}},
        // Base 5: limits 0, 4, 4, 5, 5, 5, 6, 7, 7; classes without width give step 0.
        {4, 5, {0, 20}},
        {5, 5, {2, 20}},
        {7, 5, {6, 20}},
        {9, 5, {7, 0}},
    };
    for (const CASE& c : cases) {
        const VALUE_RANK rank = scale_value_against_base(c.value, c.base);
        EXPECT_EQ(rank.value_class, c.rank.value_class) << c.value << " of " << c.base;
        EXPECT_EQ(rank.step, c.rank.step) << c.value << " of " << c.base;
    }
}

// A ranking follows the league's lists as they change: rebuilt with as many entries as before, grown by an
// entry, or emptied.
TEST_F(VALUE_RANKING, ARankingFollowsTheListsAsTheyChange) {
    add_values(league->rating_values, 6, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
    // Folds class and step into one number for comparing, so class 3 with step 10 gives 40. The
    // step can exceed 9, so the number orders ranks only roughly.
    const auto ranked = [&](int32_t value) {
        const VALUE_RANK rank = rank_value_in_league_position(1, value, 6);
        return 10 * rank.value_class + rank.step;
    };
    const int32_t middle = ranked(500);
    EXPECT_EQ(ranked(500), middle) << "asked again";

    // Rebuilt as the rating averages do it: the same number of entries, every value doubled.
    for (int32_t i = 0; i < league->rating_values.get_count(); ++i)
        league->rating_values.get_as<LEAGUE_VALUE>(i)->value *= 2;
    // The entry count is unchanged after the doubling, so it cannot reveal the new values; this
    // call announces them. Afterwards 1000 is the fifth value from the bottom, as 500 was before.
    league->mark_value_lists_changed();
    EXPECT_LT(ranked(500), middle);
    EXPECT_EQ(ranked(1000), middle);

    // One more entry, added by hand.
    add_values(league->rating_values, 6, {5000});
    // No change is announced here: the longer list alone has to be noticed. 2000 was the top value
    // until 5000 came in, and 70 is what class 7 with step 0 would give.
    EXPECT_LT(ranked(2000), 70);

    // Emptied: five entries or fewer rank on the fixed scale.
    league->rating_values.remove_all();
    league->mark_value_lists_changed();
    league->position_rating_levels[0][6] = 1000;
    const VALUE_RANK scaled = rank_value_in_league_position(1, 700, 6);
    EXPECT_EQ(scaled.value_class, 0);
    EXPECT_EQ(scaled.step, 20);
}

TEST_F(VALUE_RANKING, AllZeroDistributionWithAPointlessTopEntry) {
    // Seven entries are enough for the distribution, yet it has no spread at all. Values at and
    // above the common zero must still get one valid rank.
    add_values(league->rating_values, 12, {0, 0, 0, 0, 0, 0, 0});
    for (int32_t value : {0, 3, 500}) {
        const VALUE_RANK rank = rank_value_in_league_position(1, value, 12);
        EXPECT_GE(rank.value_class, 0);
        EXPECT_LE(rank.value_class, 7);
        EXPECT_EQ(rank.value_class, 7) << value;
        EXPECT_EQ(rank.step, 10) << value;
    }
}

}  // namespace
