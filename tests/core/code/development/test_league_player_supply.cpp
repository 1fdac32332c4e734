// How many new players a league gets each year: the yearly free agents and the draft prospects.
#include <gtest/gtest.h>

#include "development/league_player_supply.h"

namespace {

TEST(LeaguePlayerSupply, YearlyFreeAgentsAndProspectsToGenerate) {
    // A 30-team league with three child leagues: 30 x 20 = 600; without children 2 a team.
    EXPECT_EQ(30 * free_agents_per_team_slot(4, false), 600);
    EXPECT_EQ(free_agents_per_team_slot(1, false), 2);
    EXPECT_EQ(free_agents_per_team_slot(2, false), 10);
    EXPECT_EQ(free_agents_per_team_slot(4, true), 6);
    // 30 teams of 20 rounds with 450 pooled prospects: 150 more; a full pool none.
    EXPECT_EQ(draft_prospects_to_generate(30, 20, 450), 150);
    EXPECT_EQ(draft_prospects_to_generate(30, 20, 600), 0);
    EXPECT_EQ(draft_prospects_to_generate(30, 20, 700), 0);
    EXPECT_EQ(draft_prospects_to_generate(0, 20, 0), 0);
}

}  // namespace
