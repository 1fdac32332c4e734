// The odds of discovering a nation's hidden player and the raise of his first offer.
#include <gtest/gtest.h>

#include <string>

#include "coach_test_support.h"
#include "model/team/team.h"
#include "model/world/nation.h"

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

// A human-run club's international scouting finds a nation's hidden free agent: he is no longer hidden, the
// nation replaces him, the director reports on him and writes the letter, and he waits his days before the
// league may sign him. A drawn player who has joined a club meanwhile is only replaced.
using DiscoveryWorld = coach_test::CoachWorld;

TEST_F(DiscoveryWorld, HumanClubDiscoversAHiddenPlayerAbroadAndReportsHim) {
    auto* nation = new NATION;
    nation->nation_id = 7;
    nation->baseball_quality = 3;
    database->world->nations.add(nation);
    coach_test::POOL_SERVICES pool(*database);
    TEAM& club = *team(1);
    club.human_team = 1;
    club.staff[TEAM_STAFF_HEAD_SCOUT] = 1;
    coach(1)->team_id = 1;
    club.finances.scouting_budget = 2000000;
    club.finances.scouting_international = 60;  // a discovery in 1 of 7.5 draws
    league(coach_test::MAJOR_LEAGUE)->rules_average_scouting_budget = 2000000;

    player(5)->team_id = 2;
    player(5)->hidden = 1;
    pool.pool.assign(1, 5);
    EXPECT_FALSE(club.scout_international_players(pool));
    EXPECT_EQ(player(5)->hidden, 0);
    EXPECT_EQ(pool.removed, std::vector<int32_t>{5});
    EXPECT_TRUE(pool.discoveries.empty());
    EXPECT_EQ(player(5)->free_agent_countdown, 0);

    PLAYER& found = *player(4);
    found.hidden = 1;
    found.values.overall_value = 50;
    pool.pool.assign(1, 4);
    for (int32_t day = 0; day < 200 && pool.discoveries.empty(); ++day)
        EXPECT_FALSE(club.scout_international_players(pool)) << "a human-run club never signs him itself";
    ASSERT_EQ(pool.discoveries.size(), 1u);
    EXPECT_EQ(pool.discoveries[0], (std::vector<int32_t>{4, 1, 7, 1}));
    EXPECT_EQ(pool.evaluations, (std::vector<std::vector<int32_t>>{{4, 1, 0}}));
    EXPECT_EQ(found.free_agent, 1);
    EXPECT_EQ(found.hidden, 0);
    EXPECT_EQ(found.team_id, 0);
    EXPECT_EQ(found.free_agent_countdown, DISCOVERY_WAIT_DAYS);
}

// A computer-run club signs the player it discovers; the signing goes to its league's log, and to the team's
// main log only when the club is an affiliate.
TEST_F(DiscoveryWorld, AComputerClubSignsItsDiscoveryAndLogsItMainOnlyForAnAffiliate) {
    auto* nation = new NATION;
    nation->nation_id = 7;
    nation->name = "Fenland";
    nation->baseball_quality = 3;
    database->world->nations.add(nation);
    for (const int32_t club_id : {1, 3}) {
        SCOPED_TRACE(club_id);
        coach_test::POOL_SERVICES pool(*database);
        TEAM& club = *team(club_id);
        club.parent_team_id = club_id == 3 ? 1 : 0;
        club.staff[TEAM_STAFF_HEAD_SCOUT] = 1;
        club.finances.scouting_budget = 2000000;
        club.finances.scouting_international = 60;
        LEAGUE& own = *league(club.league_id);
        own.rules_average_scouting_budget = 2000000;
        own.rules_financials = 0;
        PLAYER& found = *player(club_id == 1 ? 4 : 6);
        found.hidden = 1;
        found.position = 2;
        found.values.overall_value = 50;
        pool.pool.assign(1, found.id);
        bool signed_him = false;
        for (int32_t day = 0; day < 300 && !signed_him; ++day) signed_him = club.scout_international_players(pool);
        ASSERT_TRUE(signed_him);
        EXPECT_EQ(found.team_id, club_id);
        EXPECT_EQ(club.transaction_texts[0].is_empty(), club_id == 1) << club.transaction_texts[0].c_str();
        EXPECT_NE(std::string(club.transaction_texts[1].c_str()).find("Signed "), std::string::npos);
        EXPECT_FALSE(club.transaction_texts[2].is_empty());
    }
}

// The services' pool of a nation is its own list of hidden players: the player a club finds leaves it.
TEST_F(DiscoveryWorld, ANationsOwnListIsThePoolTheScoutsDrawFrom) {
    auto* nation = new NATION;
    nation->nation_id = 7;
    nation->baseball_quality = 3;
    database->world->nations.add(nation);
    PLAYER& found = *player(4);
    found.hidden = 1;
    found.values.overall_value = 50;
    nation->player_ids = {4};
    coach_test::RECORDING_SERVICES services(*database);
    EXPECT_EQ(services.get_nation_pool_count(*nation), 1);
    EXPECT_EQ(services.get_nation_pool_player_id(*nation, 0), 4);
    EXPECT_EQ(services.get_nation_pool_player_id(*nation, 1), 0) << "past the list";
    TEAM& club = *team(1);
    club.human_team = 1;
    club.staff[TEAM_STAFF_HEAD_SCOUT] = 1;
    coach(1)->team_id = 1;
    club.finances.scouting_budget = 2000000;
    club.finances.scouting_international = 60;
    league(coach_test::MAJOR_LEAGUE)->rules_average_scouting_budget = 2000000;
    for (int32_t day = 0; day < 200 && found.hidden != 0; ++day) club.scout_international_players(services);
    EXPECT_EQ(found.hidden, 0);
    // (The nation's replacement comes from the player generator, which the program installs.)
    EXPECT_TRUE(nation->player_ids.empty());
    EXPECT_FALSE(services.remove_nation_player_id(*nation, 4));
}

}  // namespace
