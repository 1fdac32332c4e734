// Tests of the consistency check: players on two teams, dead and duplicate roster entries, sub-league indexes
// and league ids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "league_folders.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "test_support.h"

namespace {

struct TEAM_ROW {
    uint8_t human;
    uint8_t allstar;
    uint8_t inactive;
    std::vector<int32_t> roster;
    std::vector<int32_t> active;
};

class ConsistencyCheck : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        database = std::make_unique<DATABASE>("Test.lg");
    }
    void TearDown() override {
        ptrarray_delete_all<TEAM>(database->teams);
        ptrarray_delete_all<PLAYER>(database->players);
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    // Teams 1.. from the rows (league 10 + team id, parent 0) and players
    // 1..player_count, each on team 0.
    void build(const std::vector<TEAM_ROW>& rows, int32_t player_count) {
        for (const TEAM_ROW& row : rows) {
            auto* team = new TEAM;
            database->teams.add(team);
            team->team_id = database->teams.get_count();
            team->league_id = 10 + team->team_id;
            team->human_team = row.human;
            team->allstar_team = row.allstar;
            team->inactive = row.inactive;
            for (size_t k = 0; k < row.roster.size(); ++k) team->roster[k] = row.roster[k];
            for (size_t k = 0; k < row.active.size(); ++k) team->active_roster[k] = row.active[k];
        }
        for (int32_t id = 1; id <= player_count; ++id) {
            auto* player = new PLAYER;
            player->id = id;
            database->players.add(player);
        }
    }
    TEAM* team(int32_t id) const { return database->get_team(id); }
    PLAYER* player(int32_t id) const { return database->players.get_as<PLAYER>(id - 1); }
    static bool on_roster(const TEAM& team, int32_t id) {
        for (int32_t k = 0; k < TEAM_ROSTER_SLOTS; ++k)
            if (team.roster[k] == id) return true;
        return false;
    }

    std::unique_ptr<DATABASE> database;
};

// The two-team step as written: every roster slot of every team against every
// slot of every other team.
void resolve_quadratically(DATABASE& db) {
    auto remove = [](TEAM& team, int32_t id) {
        for (int32_t k = 0; k < TEAM_ROSTER_SLOTS; ++k) {
            if (team.roster[k] == id) team.roster[k] = 0;
            if (team.active_roster[k] == id) team.active_roster[k] = 0;
            if (team.secondary_roster[k] == id) team.secondary_roster[k] = 0;
            if (team.disabled_list[k] == id) team.disabled_list[k] = 0;
        }
    };
    auto eligible = [](const TEAM* team) { return team->allstar_team == 0 && team->inactive == 0; };
    for (int32_t p = 0; p < db.teams.get_count(); ++p) {
        TEAM* pt = db.teams.get_as<TEAM>(p);
        if (!eligible(pt)) continue;
        for (int32_t j = 0; j < TEAM_ROSTER_SLOTS; ++j) {
            for (int32_t s = 0; s < db.teams.get_count(); ++s) {
                TEAM* st = db.teams.get_as<TEAM>(s);
                if (s == p || !eligible(st)) continue;
                for (int32_t k = 0; k < TEAM_ROSTER_SLOTS; ++k) {
                    const int32_t id = pt->roster[j];
                    if (id <= 0 || (st->roster[k] != id && st->active_roster[k] != id)) continue;
                    PLAYER* player = db.players.get_as<PLAYER>(id - 1);
                    if (player == nullptr) {
                        pt->roster[j] = 0;
                        continue;
                    }
                    TEAM* keeper = st->human_team == 0 && pt->human_team != 0 ? pt : st;
                    remove(keeper == pt ? *st : *pt, id);
                    player->join_team(keeper->team_id, keeper->league_id, keeper->parent_team_id);
                }
            }
        }
    }
}

TEST_F(ConsistencyCheck, TheTeamThatKeepsAPlayerOnTwoRosters) {
    struct CASE {
        uint8_t first_human;
        uint8_t second_human;
        int32_t keeper;
    };
    const CASE cases[] = {{0, 0, 2}, {1, 0, 1}, {0, 1, 2}, {1, 1, 2}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.first_human) << int(c.second_human));
        build({{c.first_human, 0, 0, {1}, {1}}, {c.second_human, 0, 0, {1}, {}}}, 1);
        database->check_consistency();
        const int32_t loser = 3 - c.keeper;
        EXPECT_TRUE(on_roster(*team(c.keeper), 1));
        EXPECT_FALSE(on_roster(*team(loser), 1));
        EXPECT_EQ(team(loser)->active_roster[0], 0);
        EXPECT_EQ(player(1)->team_id, c.keeper);
        EXPECT_EQ(player(1)->league_id, 10 + c.keeper);
        EXPECT_EQ(player(1)->organization_id, c.keeper);
        EXPECT_EQ(player(1)->free_agent, 0);
        ptrarray_delete_all<TEAM>(database->teams);
        ptrarray_delete_all<PLAYER>(database->players);
    }
}

TEST_F(ConsistencyCheck, PlayerToTeamMapGivesTheResultOfComparingEverySlot) {
    // Player 1 on teams 1 and 2; 2 on team 1 and team 3's active roster only;
    // 3 on teams 1, 2 and 4 (human); 4 on an All-Star team and team 2;
    // 5 on an inactive team and team 3; id 9 (nobody) on teams 1 and 4.
    const std::vector<TEAM_ROW> rows = {
        {0, 0, 0, {1, 2, 3, 9}, {1}}, {0, 0, 0, {0, 1, 3, 4}, {3}}, {1, 0, 0, {5}, {2}},
        {1, 0, 0, {3, 0, 9}, {}},     {0, 1, 0, {4}, {4}},          {0, 0, 1, {5}, {}},
    };
    DATABASE reference("Reference.lg");
    build(rows, 5);
    // The same fixture in the reference database.
    for (const TEAM_ROW& row : rows) {
        auto* copy = new TEAM;
        reference.teams.add(copy);
        copy->team_id = reference.teams.get_count();
        copy->league_id = 10 + copy->team_id;
        copy->human_team = row.human;
        copy->allstar_team = row.allstar;
        copy->inactive = row.inactive;
        for (size_t k = 0; k < row.roster.size(); ++k) copy->roster[k] = row.roster[k];
        for (size_t k = 0; k < row.active.size(); ++k) copy->active_roster[k] = row.active[k];
    }
    for (int32_t id = 1; id <= 5; ++id) {
        auto* copy = new PLAYER;
        copy->id = id;
        reference.players.add(copy);
    }

    database->resolve_players_on_two_teams();
    resolve_quadratically(reference);

    for (int32_t t = 1; t <= static_cast<int32_t>(rows.size()); ++t) {
        const TEAM* mine = team(t);
        const TEAM* theirs = reference.get_team(t);
        for (int32_t k = 0; k < TEAM_ROSTER_SLOTS; ++k) {
            ASSERT_EQ(mine->roster[k], theirs->roster[k]) << "team " << t << " slot " << k;
            ASSERT_EQ(mine->active_roster[k], theirs->active_roster[k]) << "team " << t << " slot " << k;
        }
    }
    for (int32_t id = 1; id <= 5; ++id) {
        const PLAYER* theirs = reference.players.get_as<PLAYER>(id - 1);
        EXPECT_EQ(player(id)->team_id, theirs->team_id) << "player " << id;
        EXPECT_EQ(player(id)->league_id, theirs->league_id) << "player " << id;
    }
    // The outcomes themselves: the later team, the human team, the dead id
    // cleared from the first team, the All-Star and inactive teams untouched.
    EXPECT_EQ(player(1)->team_id, 2);
    EXPECT_EQ(player(2)->team_id, 3);
    EXPECT_EQ(player(3)->team_id, 4);
    EXPECT_EQ(team(1)->roster[3], 0);
    EXPECT_EQ(team(5)->roster[0], 4);
    EXPECT_EQ(team(6)->roster[0], 5);
    EXPECT_EQ(player(4)->team_id, 0);

    ptrarray_delete_all<TEAM>(reference.teams);
    ptrarray_delete_all<PLAYER>(reference.players);
}

TEST_F(ConsistencyCheck, DeadDeletedAndDuplicateRosterEntries) {
    build({{0, 0, 0, {1, 2, 1, 7, 3}, {1, 2, 7, 3}}}, 3);
    player(1)->team_id = 1;
    player(2)->team_id = 1;
    player(2)->deleted = 1;
    player(3)->team_id = 0;  // on the roster, but on no team
    database->check_consistency();
    const TEAM* t = team(1);
    EXPECT_EQ(t->roster[0], 1);
    EXPECT_EQ(t->roster[2], 0);      // the duplicate
    EXPECT_FALSE(on_roster(*t, 7));  // nobody has id 7
    EXPECT_EQ(t->active_roster[2], 0);
    EXPECT_FALSE(on_roster(*t, 2));  // deleted
    EXPECT_EQ(player(2)->team_id, 0);
    EXPECT_EQ(player(2)->last_team_id, 1);
    EXPECT_EQ(player(2)->free_agent, 1);
    EXPECT_FALSE(on_roster(*t, 3));
    EXPECT_EQ(player(3)->free_agent, 1);
    EXPECT_EQ(player(1)->team_id, 1);
}

TEST_F(ConsistencyCheck, SubLeagueIndexesAndLeagueIds) {
    build({{0, 0, 0, {}, {}}, {0, 0, 0, {}, {}}, {0, 0, 0, {}, {}}}, 0);
    database->world = new WORLD;
    auto* single = new LEAGUE;
    single->league_id = 11;
    single->sub_leagues.add(new SUB_LEAGUE(0));
    auto* two = new LEAGUE;
    two->league_id = 12;
    for (int32_t j = 0; j < 2; ++j) {
        auto* sub_league = new SUB_LEAGUE(j);
        auto* division = new DIVISION(0);
        division->add_team_id(j == 0 ? 3 : 2);
        sub_league->divisions.add(division);
        two->sub_leagues.add(sub_league);
    }
    database->world->leagues.add(single);
    database->world->leagues.add(two);
    team(1)->sub_league_id = 2;  // league 11 has one sub-league
    team(2)->sub_league_id = 0;
    team(3)->league_id = 99;

    database->check_consistency();
    EXPECT_EQ(team(1)->sub_league_id, 0);
    EXPECT_EQ(team(2)->league_id, 12);
    EXPECT_EQ(team(2)->sub_league_id, 1);
    EXPECT_EQ(team(3)->league_id, 12);
    EXPECT_EQ(team(3)->sub_league_id, 0);
}

// A player a team loses leaves its lineups, depth charts and pitching staff as well as its lists: the
// loser of a player on two rosters, a deleted player and an id of nobody.
TEST_F(ConsistencyCheck, ATeamThatLosesAPlayerLosesHimFromItsChartsToo) {
    build({{0, 0, 0, {1, 2, 7}, {1}}, {0, 0, 0, {1}, {1}}}, 2);
    player(1)->team_id = 2;
    player(2)->team_id = 1;
    player(2)->deleted = 1;
    TEAM& loser = *team(1);
    for (const int32_t id : {1, 2, 7}) {
        const int32_t k = id == 7 ? 2 : id - 1;
        loser.lineups[0][k].player_id = id;
        loser.depth_charts[0][2 + k].starter_id = id;
        loser.rotation[k] = id;
    }
    team(2)->lineups[0][0].player_id = 1;
    player(1)->is_active = 1;
    database->check_consistency();
    for (const int32_t id : {1, 2, 7}) {
        const int32_t k = id == 7 ? 2 : id - 1;
        SCOPED_TRACE(id);
        EXPECT_FALSE(on_roster(loser, id));
        EXPECT_EQ(loser.lineups[0][k].player_id, 0);
        EXPECT_EQ(loser.depth_charts[0][2 + k].starter_id, 0);
        EXPECT_EQ(loser.rotation[k], 0);
    }
    // The keeper's own chart keeps him.
    EXPECT_TRUE(on_roster(*team(2), 1));
    EXPECT_EQ(team(2)->lineups[0][0].player_id, 1);
    EXPECT_EQ(player(1)->team_id, 2);
    EXPECT_EQ(player(2)->free_agent, 1);
}

// Player services that count the refills of the nations' pools.
class POOL_REFILLS : public PLAYER_SERVICES {
public:
    void populate_nations() override { ++refills; }
    int32_t refills = 0;
};

// For the current world: a league without both All-Star teams makes them, the nations' pools lose every
// player who is not hidden to a new one of the nation, and pools run dry are filled again.
TEST_F(ConsistencyCheck, TheCurrentWorldGetsItsAllStarTeamsAndItsPoolsOfHiddenPlayers) {
    DATABASE* const previous = gs_game_database;
    PLAYER_SERVICES& previous_services = player_services();
    POOL_REFILLS services;
    install_player_services(&services);
    static int32_t generated = 0;
    generated = 0;
    NATION::install_player_generator([](DATABASE& db, NATION& nation) -> PLAYER* {
        auto* made = new PLAYER;
        made->hidden = 1;
        db.add_player(made);
        nation.add_player_id(made->id);
        ++generated;
        return made;
    });

    build({{0, 0, 0, {}, {}}, {0, 0, 0, {}, {}}}, 3);
    player(2)->hidden = 1;
    database->world = new WORLD;
    for (const int32_t id : {1, 2}) {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->allstar_game = 1;
        for (int32_t j = 0; j < 2; ++j) {
            auto* sub_league = new SUB_LEAGUE(j);
            auto* division = new DIVISION(0);
            division->add_team_id(j + 1);
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
        }
        database->world->leagues.add(league);
    }
    // League 2 has both of its teams already (the two clubs stand in for them).
    LEAGUE& second = *database->world->leagues.get_as<LEAGUE>(1);
    second.allstar_team_id0 = 1;
    second.allstar_team_id1 = 2;
    auto* nation = new NATION;
    nation->nation_id = 1;
    nation->player_ids = {1, 2, 1, 3};
    database->world->nations.add(nation);
    player(3)->hidden = 1;

    // A database that is not the current world only has its rosters and league ids repaired.
    gs_game_database = nullptr;
    database->check_consistency();
    EXPECT_EQ(database->teams.get_count(), 2);
    EXPECT_EQ(generated, 0);

    gs_game_database = database.get();
    database->world->hidden_players_enabled = 1;
    database->check_consistency();
    const LEAGUE& first = *database->world->leagues.get_as<LEAGUE>(0);
    ASSERT_EQ(database->teams.get_count(), 4);
    EXPECT_EQ(first.allstar_team_id0, 3);
    EXPECT_EQ(first.allstar_team_id1, 4);
    EXPECT_EQ(database->get_team(3)->allstar_team, 1);
    EXPECT_EQ(second.allstar_team_id0, 1);
    // Both entries of player 1 went, each replaced by a new hidden player; the hidden ones stay.
    EXPECT_EQ(generated, 2);
    EXPECT_EQ(nation->player_ids, (ID_LIST{2, 3, 4, 5}));
    // Four entries are fewer than ten: the pools are filled again.
    EXPECT_EQ(services.refills, 1);
    // Without hidden players the world's pools are left as they are.
    database->world->hidden_players_enabled = 0;
    database->check_consistency();
    EXPECT_EQ(services.refills, 1);

    NATION::install_player_generator(nullptr);
    install_player_services(&previous_services);
    gs_game_database = previous;
}

}  // namespace
