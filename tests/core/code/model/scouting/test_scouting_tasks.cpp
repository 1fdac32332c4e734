// The days a scouting task takes, the operations that set a task, and scouting one player.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_tasks.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "player_services_fake.h"
#include "record_world.h"

namespace {

using player_services_fake::FAKE_PLAYER_SERVICES;
using record_world::RECORD_WORLD;

// Nation 1 with a home city and a city 5,000 miles away, nation 2 abroad.
// League 1 (nation 1) holds the scout's team 1 and team 2; league 2 (nation
// 2) team 3. The scout (coach 1) works for team 1, scout value 0.
class ScoutingDays : public ::testing::Test {
protected:
    void SetUp() override {
        auto* home = new NATION;
        home->nation_id = 1;
        add_city(*home, 1, 40.0, -75.0);  // the scout's city
        add_city(*home, 2, 41.0, -76.0);  // close by
        world.calendar.nations.add(home);
        auto* abroad = new NATION;
        abroad->nation_id = 2;
        add_city(*abroad, 1, 35.7, 139.7);  // far away
        world.calendar.nations.add(abroad);
        for (int32_t nation : {1, 2}) world.add_league().nation_id = nation;
        for (int32_t league : {1, 1, 2}) {
            TEAM& team = world.add_team(league);
            team.nation_id = league;
            team.city_id = 1;
        }
        COACH& scout = world.add_coach();
        scout.team_id = 1;
        scout.organization_id = 1;
        scout.league_id = 1;
    }
    static void add_city(NATION& nation, int32_t id, double latitude, double longitude) {
        auto* city = new CITY;
        city->city_id = id;
        city->latitude = latitude;
        city->longitude = longitude;
        nation.cities.add(city);
    }
    COACH& scout() { return *world.coach(1); }
    int32_t player_days(const PLAYER& player) {
        return COACH::compute_scouting_days(1, SCOUTING_TASK_PLAYER, player.id);
    }

    RECORD_WORLD world;
    FAKE_PLAYER_SERVICES services;
};

TEST_F(ScoutingDays, Players) {
    PLAYER& own = world.add_player();
    own.team_id = 1;
    own.experience = 20;
    own.personal_number_a = 299;
    EXPECT_EQ(player_days(own), 1);  // his own team's player, whatever else

    PLAYER& prospect = world.add_player();
    prospect.team_id = 7;  // an affiliate of the organisation
    prospect.organization_id = 1;
    prospect.experience = 1;
    EXPECT_EQ(player_days(prospect), 2);
    prospect.experience = 3;
    EXPECT_EQ(player_days(prospect), 1);

    PLAYER& rival = world.add_player();
    rival.team_id = 2;
    rival.league_id = 1;
    rival.organization_id = 2;
    rival.experience = 5;
    rival.personal_number_a = 300 + 40;  // 40 below the scout value: lucky
    scout().scout_value = 41;
    EXPECT_EQ(player_days(rival), 1);  // 3 - 1 - 1
    scout().scout_value = 40;
    EXPECT_EQ(player_days(rival), 2);
    scout().scout_value = 0;

    // A free agent last seen in the foreign league, which is in season: 4 days
    // plus 2 for its nation's first city, thousands of miles away.
    PLAYER& far = world.add_player();
    far.free_agent = 1;
    far.last_league_id = 2;
    world.league(2)->league_state = 2;
    EXPECT_EQ(player_days(far), 6);
    // Without any league he counts from his nation's first city: base 3.
    far.last_league_id = 0;
    far.nation_id = 1;
    EXPECT_EQ(player_days(far), 3);
    // An unknown player, or a scout without a team, takes no days.
    EXPECT_EQ(COACH::compute_scouting_days(1, SCOUTING_TASK_PLAYER, 99), 0);
    scout().team_id = 0;
    EXPECT_EQ(player_days(own), 0);
}

TEST_F(ScoutingDays, TeamsOrganisationsLeaguesAndPools) {
    struct CASE {
        int32_t task, target, scout_value, expected;
    };
    TEAM& own = *world.team(1);
    for (int32_t a = 0; a < 4; ++a) own.affiliates[a] = 10 + a;
    world.league(2)->league_state = 4;
    for (int32_t t = 0; t < 19; ++t) world.add_team(2);  // league 2: 1 + 19 = 20 teams
    const CASE cases[] = {
        {SCOUTING_TASK_TEAM, 1, 0, 3},
        {SCOUTING_TASK_QUICK_TEAM, 1, 0, 2},
        {SCOUTING_TASK_TEAM, 2, 0, 12},            // same league, same city
        {SCOUTING_TASK_TEAM, 3, 100, 10 + 4 + 2},  // 12 - 2, 6 - 2 in another league, far away
        {SCOUTING_TASK_QUICK_TEAM, 3, 100, 7 + 2},
        {SCOUTING_TASK_ORGANIZATION, 1, 0, 15},  // 2 x 4 + 3, plus 4
        {SCOUTING_TASK_QUICK_ORGANIZATION, 1, 0, 9},
        {SCOUTING_TASK_ORGANIZATION, 2, 0, 12},  // no affiliates: (0 + 1) x 12
        {SCOUTING_TASK_LEAGUE, 2, 0, 260 + 3},   // 12 x 20 + 10 + 10, abroad
        {SCOUTING_TASK_QUICK_LEAGUE, 2, 0, 130 + 3},
        {SCOUTING_TASK_DRAFT_POOL, 2, 100, 25},  // 28 - 5 + 2
        {SCOUTING_TASK_DRAFT_POOL, 1, 100, 23},
        {SCOUTING_TASK_NATION, 2, 0, 0},
        {SCOUTING_TASK_NEXT_OPPONENT, 2, 0, 0},
        {SCOUTING_TASK_QUICK_PLAYER, 2, 0, 1},
        {SCOUTING_TASK_TEAM, 99, 0, 0},
    };
    for (const CASE& c : cases) {
        scout().scout_value = static_cast<uint8_t>(c.scout_value);
        EXPECT_EQ(COACH::compute_scouting_days(1, c.task, c.target), c.expected) << "case " << &c - cases;
    }
}

TEST_F(ScoutingDays, AssignmentsSetTheCurrentTask) {
    COACH::assign_team_scouting(1, 2, false);
    EXPECT_EQ(scout().current_task.type, SCOUTING_TASK_TEAM);
    EXPECT_EQ(scout().current_task.data, 2);
    EXPECT_EQ(scout().current_task.days_left, 12);
    EXPECT_EQ(scout().current_task.busy, 1);
    COACH::assign_organization_scouting(1, true, 1);
    EXPECT_EQ(scout().current_task.type, SCOUTING_TASK_QUICK_ORGANIZATION);
    COACH::assign_league_scouting(1, true, 1);
    EXPECT_EQ(scout().current_task.type, SCOUTING_TASK_QUICK_LEAGUE);
    COACH::assign_draft_pool_scouting(2, 1);
    EXPECT_EQ(scout().current_task.type, SCOUTING_TASK_DRAFT_POOL);
    EXPECT_EQ(scout().current_task.days_left, 30);
    COACH::assign_international_scouting(1, 2);
    EXPECT_EQ(scout().current_task.type, SCOUTING_TASK_NATION);
    EXPECT_EQ(scout().current_task.days_left, 2);

    // An id below 1, or one naming no coach, sets nothing.
    scout().current_task = COACH_TASK();
    COACH::assign_team_scouting(0, 2, false);
    COACH::assign_international_scouting(9, 2);
    EXPECT_EQ(scout().current_task.busy, 0);
}

TEST_F(ScoutingDays, ScoutingOnePlayer) {
    PLAYER& player = world.add_player();
    player.team_id = 2;
    player.league_id = 1;
    player.experience = 8;

    // A quick look makes the report at once and sets no task.
    scout().quick_left = 3;
    scout_player(true, 1, player.id, false);
    ASSERT_EQ(services.reports.size(), 1u);
    EXPECT_EQ(services.reports[0]->scout_id, 1);
    EXPECT_EQ(services.reports[0]->quick_scouted, 1);
    EXPECT_EQ(scout().quick_left, 2);
    EXPECT_EQ(scout().current_task.busy, 0);

    // A normal look is a task of the days it takes.
    scout_player(false, 1, player.id, false);
    EXPECT_EQ(scout().current_task.type, SCOUTING_TASK_PLAYER);
    EXPECT_EQ(scout().current_task.data, player.id);
    EXPECT_EQ(scout().current_task.days_left, 1);  // same league: 2 above 7 years, one less above 2
    EXPECT_EQ(services.reports.size(), 1u);

    // The association reports at once and never sets a task.
    scout().current_task = COACH_TASK();
    scout_player(false, SCOUTING_ASSOCIATION_ID, player.id, false);
    ASSERT_EQ(services.reports.size(), 2u);
    EXPECT_EQ(services.reports[1]->scout_id, SCOUTING_ASSOCIATION_ID);
    EXPECT_EQ(services.reports[1]->times_scouted, -15);
    EXPECT_EQ(scout().current_task.busy, 0);
}

}  // namespace
