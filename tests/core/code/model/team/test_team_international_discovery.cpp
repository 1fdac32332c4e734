// The odds of discovering a nation's hidden player and the raise of his first offer.
#include <gtest/gtest.h>

#include "model/team/team.h"

namespace {

TEST(InternationalDiscovery, OddsByTheMoneySpentAbroad) {
    struct CASE {
        int64_t budget, share;
        uint32_t average;
        int32_t odds;
    };
    const CASE cases[] = {
        {2000000, 10, 2000000, 300},   // u = 1
        {2000000, 60, 2000000, 75},    // u = 6, v = 4
        {2000000, 100, 0, 1000},       // no average budget: v = 0.3
        {2000000, 100, 2000000, 56},   // u = 10, v = 3 + 7/3
        {20000000, 100, 2000000, 56},  // beyond 10 counts as 10
        {0, 10, 2000000, 3000},        // nothing spent: v = 0.1
        // An average below 10 would give a tenth of 0 in whole numbers.
        {5, 100, 5, 56},
        // budget x share beyond 32 bits.
        {2000000000, 100, 2000000, 56},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(international_discovery_odds(c.budget, c.share, c.average), c.odds) << c.budget << " " << c.share;
}

TEST(InternationalDiscovery, OfferRaiseByTheMoneyAvailable) {
    EXPECT_DOUBLE_EQ(international_offer_factor(70000001), 1.2);
    EXPECT_DOUBLE_EQ(international_offer_factor(70000000), 1.15);
    EXPECT_DOUBLE_EQ(international_offer_factor(45000000), 1.07);
    EXPECT_DOUBLE_EQ(international_offer_factor(25000001), 1.05);
    EXPECT_DOUBLE_EQ(international_offer_factor(0), 1.0);
}

}  // namespace
