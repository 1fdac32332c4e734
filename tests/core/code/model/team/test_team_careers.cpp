// Whether a team would hire a human manager, the next team up in an organisation, and the position
// conversions of failing young players.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "model/team/team_history.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// A manager of that reputation: as many qualifying seasons with unknown teams (below three the
// reputation is their count).
void give_reputation(HUMAN_MANAGER& manager, int32_t seasons) {
    for (int32_t i = 0; i < seasons; ++i) {
        auto* season = new TEAM_HISTORY;
        season->team_id = 999;
        season->g = 100;
        season->pct = 0.5;
        manager.team_histories.add(season);
    }
}

TEST(WOULD_HIRE_HUMAN_MANAGER, ReputationAgainstTheTeamsStanding) {
    RECORD_WORLD world;
    LEAGUE& league = world.add_league();
    league.season_year = 2010;
    TEAM& team = world.add_team(league.league_id);
    TEAM& affiliate = world.add_team(league.league_id);
    affiliate.parent_team_id = team.team_id;
    affiliate.level = 3;  // Double A
    const struct {
        double pct;
        int32_t reputation;
        int32_t seed;  // random_a / random_b
        bool top_hires;
        bool affiliate_hires;
    } cases[] = {
        // Top team: need 1 at .500; affiliate: need 2 (Double A) at .500.
        {0.500, 2, 1, true, true},
        {0.500, 1, 1, true, false},
        // One short: (2010 + seed + team id) mod 20 decides (top: at most 2, affiliate: below 3).
        {0.500, 0, 9, true, false},    // (2010 + 9 + 1) mod 20 = 0
        {0.500, 0, 12, false, false},  // mod 20 = 3; the affiliate is two short
        {0.500, 1, 8, true, true},     // affiliate: (2010 + 8 + 2) mod 20 = 0
        {0.630, 2, 1, false, false},   // top: need 4, affiliate: need 4
    };
    for (const auto& c : cases) {
        team.pct = c.pct;
        affiliate.pct = c.pct;
        HUMAN_MANAGER manager;
        give_reputation(manager, c.reputation);
        manager.random_a = c.seed;
        manager.random_b = c.seed;
        EXPECT_EQ(team.would_hire_human_manager(manager), c.top_hires) << c.pct << " " << c.reputation << " " << c.seed;
        EXPECT_EQ(affiliate.would_hire_human_manager(manager), c.affiliate_hires)
            << c.pct << " " << c.reputation << " " << c.seed;
    }
    // Never his own or his last team; a filled general manager's job hires nobody.
    HUMAN_MANAGER manager;
    give_reputation(manager, 2);
    manager.last_team_id = team.team_id;
    EXPECT_FALSE(team.would_hire_human_manager(manager));
    manager.last_team_id = 0;
    team.staff[TEAM_STAFF_GENERAL_MANAGER] = 1;
    EXPECT_FALSE(team.would_hire_human_manager(manager));
}

TEST(NEXT_HIGHER_TEAM, TheNearestLevelAboveInTheOrganisation) {
    RECORD_WORLD world;
    TEAM& parent = world.add_team();
    parent.level = 1;
    TEAM& triple_a = world.add_team();
    triple_a.level = 2;
    TEAM& single_a = world.add_team();
    single_a.level = 4;
    for (TEAM* affiliate : {&single_a, &triple_a}) {
        affiliate->parent_team_id = parent.team_id;
        for (int32_t& slot : parent.affiliates)
            if (slot == 0) {
                slot = affiliate->team_id;
                break;
            }
    }
    EXPECT_EQ(single_a.get_next_higher_team(), &triple_a);
    EXPECT_EQ(triple_a.get_next_higher_team(), &parent);
    EXPECT_EQ(parent.get_next_higher_team(), nullptr);
}

}  // namespace

namespace {

// A young reserve pitcher who cannot pitch but fields and hits well.
PLAYER& fielding_pitcher(RECORD_WORLD& world, TEAM& team, int32_t age) {
    PLAYER& player = world.add_player();
    player.position = 1;
    player.role = 12;
    player.age = static_cast<int16_t>(age);
    player.team_id = team.team_id;
    RATING_SET& r = player.ratings.true_ratings;
    FIELDING_RATINGS& f = r.fielding_ratings;
    f.infield_range = f.infield_arm = f.turn_doubleplay = f.outfield_range = f.outfield_arm = 200;
    f.catcher_arm = f.catcher_ability = f.infield_error = f.outfield_error = 200;
    for (uint8_t& experience : player.ratings.fielding_experience) experience = 200;
    for (BATTING_RATINGS* b : {&r.batting_ratings_overall, &r.batting_ratings_talent}) {
        b->contact = b->gap = b->eye = b->strikeouts = 150;
        b->power = 150;
    }
    player.compute_values(nullptr, nullptr, false, false);
    for (int32_t& slot : team.roster)
        if (slot == 0) {
            slot = player.id;
            break;
        }
    return player;
}

TEST(POSITION_CONVERSIONS, YoungPitcherWhoFieldsBecomesAPositionPlayerOnceAndNeverAtTwentyEight) {
    RECORD_WORLD world;
    LEAGUE& league = world.add_forty_man_major_league();
    TEAM& team = world.add_team(league.league_id);
    PLAYER& young = fielding_pitcher(world, team, 22);
    PLAYER& old = fielding_pitcher(world, team, 28);
    team.convert_player_positions();
    EXPECT_NE(young.position, 1);
    EXPECT_EQ(young.role, 0);
    EXPECT_EQ(young.position_converted, 1);
    EXPECT_EQ(old.position, 1);
    EXPECT_EQ(old.position_converted, 0);
    // Converted once: never back.
    const uint8_t position = young.position;
    team.convert_player_positions();
    EXPECT_EQ(young.position, position);
    // A team blocked from moves converts nobody.
    PLAYER& blocked = fielding_pitcher(world, team, 22);
    team.prevent_any_moves = 1;
    team.convert_player_positions();
    EXPECT_EQ(blocked.position, 1);
}

TEST(POSITION_CONVERSIONS, APitcherIsRatedAtTheFieldPositionsByTheNormalWeights) {
    // Sure hands and little range: the normal weights rate him well at first base, the game's weights
    // (range alone) below the bar, and nowhere else does he pass a position's gate.
    RECORD_WORLD world;
    LEAGUE& league = world.add_forty_man_major_league();
    TEAM& team = world.add_team(league.league_id);
    PLAYER& pitcher = fielding_pitcher(world, team, 22);
    FIELDING_RATINGS& f = pitcher.ratings.true_ratings.fielding_ratings;
    f = FIELDING_RATINGS();
    f.infield_range = 10;
    f.infield_error = 200;
    for (uint8_t& experience : pitcher.ratings.fielding_experience) experience = 0;
    pitcher.ratings.fielding_experience[3] = 200;
    pitcher.compute_values(nullptr, nullptr, false, false);
    ASSERT_GT(pitcher.get_position_rating(false, true, 3), 25);
    for (int32_t position = 2; position <= 9; ++position)
        ASSERT_LE(pitcher.get_position_rating(true, true, position), 25) << position;
    team.convert_player_positions();
    EXPECT_EQ(pitcher.position, 3);
    EXPECT_EQ(pitcher.position_converted, 1);
}

}  // namespace
