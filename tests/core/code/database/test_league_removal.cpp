// Removing a league takes its games, events, players, coaches and teams out of play and every link to it
// with them; the world's schedule, schools and a team's sub-league are looked up by id.
#include <gtest/gtest.h>

#include "database/database.h"
#include "database/league_removal.h"
#include "database/world_lookups.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/person/face_parameters.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/stats/statistics_lines.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "test_support.h"

namespace {

// A parent or feeding id of 0 means that there is no such link, which is also the value the tests
// expect once the linked league is removed.
LEAGUE* make_league(int32_t id, int32_t parent, int32_t feeding) {
    auto* league = new LEAGUE;
    league->league_id = id;
    league->parent_league_id = parent;
    league->feeding_league_id = static_cast<int16_t>(feeding);
    return league;
}

// Leagues 1 (the major league: teams 1 and 2, team 2 run by a human, in sub-leagues 0 and 1), 2 (its
// minor league: team 3, the affiliate of team 1) and 3 (feeding league 1: team 4). Players: 1 of team
// 1; 2 of team 3 in team 1's organisation (on its 40-man roster); 3 of team 2; 4 of team 4 who came
// from league 1. Coaches: 1 of team 1, 2 of league 3 who came from league 1. A game and an event each
// of leagues 1 and 3.
class LeagueRemoval : public ::testing::Test {
protected:
    void SetUp() override {
        database.world = new WORLD;
        WORLD& world = *database.world;
        world.leagues.add(make_league(1, 0, 0));
        world.leagues.add(make_league(2, 1, 0));
        world.leagues.add(make_league(3, 0, 1));
        // The conditional below puts team 4 into league 3, so teams 1 to 4 end up in leagues 1, 1,
        // 2 and 3.
        const int32_t team_leagues[] = {1, 1, 2, 1};
        for (int32_t i = 0; i < 4; ++i) {
            auto* team = new TEAM;
            team->team_id = i + 1;
            team->league_id = i == 3 ? 3 : team_leagues[i];
            database.teams.add(team);
        }
        // The affiliation is stored on both sides, the parent's list and the affiliate's parent
        // id. Each test removes one end and checks that the other end is cleared.
        team(1).affiliates[0] = 3;
        team(3).parent_team_id = 1;
        team(2).human_team = 1;
        team(2).human_id = 1;
        LEAGUE& major = *database.get_league(1);
        // Each sub-league gets one division with one team: team 1 sits in the sub-league at index
        // 0, team 2 in the one at index 1. The lookup test at the end relies on these positions.
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE(s + 1, "Conference");
            auto* division = new DIVISION(1, "North Division");
            division->add_team_id(s + 1);
            sub_league->divisions.add(division);
            major.sub_leagues.add(sub_league);
        }
        // The row for player 2 is {3, 2, 1, 0}: he plays for team 3 in league 2 but belongs to the
        // organisation of team 1. That split lets the tests tell a player's club from his
        // organisation.
        struct PLAYER_ROW {
            int32_t team, league, organization, last_league;
        };
        for (const PLAYER_ROW& row : {PLAYER_ROW{1, 1, 1, 0}, PLAYER_ROW{3, 2, 1, 0}, PLAYER_ROW{2, 1, 2, 0},
                                      PLAYER_ROW{4, 3, 4, 1}}) {
            auto* player = new PLAYER;
            player->team_id = row.team;
            player->league_id = row.league;
            player->organization_id = row.organization;
            player->last_league_id = row.last_league;
            // The cast stores the address as a PERSON, the type by which TearDown deletes the
            // list.
            database.players.add(static_cast<PERSON*>(player));
            // The id is the count after adding, so the first player gets 1. It has to be set
            // before the roster line below, which copies it.
            player->id = database.players.get_count();
            team(row.team).roster[0] = player->id;
        }
        team(1).secondary_roster[0] = 2;
        for (const int32_t league : {1, 3}) {
            auto* coach = new COACH;
            coach->league_id = league;
            coach->team_id = league == 1 ? 1 : 4;
            coach->organization_id = coach->team_id;
            coach->last_league_id = league == 3 ? 1 : 0;
            database.coaches.add(static_cast<PERSON*>(coach));
            coach->id = database.coaches.get_count();
        }
        // The games get ids 1 and 2 and the events indexes 0 and 1, in the order of leagues 1 and
        // 3. game_deleted and event_deleted translate a league back by exactly this order.
        for (const int32_t league : {1, 3}) {
            auto* game = new SCHEDULED_GAME;
            game->league_id = league;
            game->home_team = league == 1 ? 1 : 4;
            game->away_team = league == 1 ? 2 : 4;
            world.scheduled_games.add(game);
            game->game_id = world.scheduled_games.get_count();
            auto* event = new LEAGUE_EVENT;
            event->league_id = league;
            world.league_events.add(event);
        }
        world.schools.add(new SCHOOL);
    }
    void TearDown() override {
        // Both globals are cleared whichever one a test has set, before the objects behind them
        // are deleted. The database itself is a member and is destroyed only after this method.
        gs_setup_database = nullptr;
        gs_game_database = nullptr;
        ptrarray_delete_all<TEAM>(database.teams);
        ptrarray_delete_all<PERSON>(database.players);
        ptrarray_delete_all<PERSON>(database.coaches);
    }
    TEAM& team(int32_t id) { return *database.get_team(id); }
    PLAYER& player(int32_t id) { return *database.get_player(id); }
    // Coaches are fetched by position, which works because SetUp gives each one an id one above
    // its index.
    COACH& coach(int32_t id) { return *database.coaches.get_as<COACH>(id - 1); }
    bool game_deleted(int32_t league) {
        return get_scheduled_game(database, league == 1 ? 1 : 2)->deleted != 0;
    }
    // Reads the flag from the event's own slot, so it needs removal to mark events and leave them
    // in the list. Erasing the first event would shift the second one to index 0.
    bool event_deleted(int32_t league) {
        return database.world->league_events.get_as<LEAGUE_EVENT>(league == 1 ? 0 : 1)->deleted != 0;
    }

    // Declared ahead of the database, so it is constructed first and destroyed last.
    test_support::CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"removal.lg"};
};

TEST_F(LeagueRemoval, TheMajorLeagueLeavesTheSetupWorldWithEveryLinkToIt) {
    gs_setup_database = &database;
    // Players 1 and 3 lose their club with the league and must lose the face as well. Player 4 is
    // the counter-check: he only came from that league and keeps his.
    for (const int32_t id : {1, 3, 4}) player(id).face = new PERSON_FACE(id, PERSON_TYPE_PLAYER);
    delete_league(database, 1, true);

    // With true as the last argument the league leaves the list, so two of three remain. The other
    // leagues keep their ids and are found by them, although their positions have moved.
    ASSERT_EQ(database.world->leagues.get_count(), 2);
    EXPECT_EQ(database.get_league(1), nullptr);
    ASSERT_NE(database.get_league(3), nullptr);
    EXPECT_EQ(database.get_league(3)->league_id, 3);
    EXPECT_EQ(database.get_league(2)->parent_league_id, 0);
    EXPECT_EQ(database.get_league(3)->feeding_league_id, 0);
    EXPECT_TRUE(game_deleted(1));
    EXPECT_FALSE(game_deleted(3));
    EXPECT_TRUE(event_deleted(1));
    EXPECT_FALSE(event_deleted(3));
    // Its teams, the human-run one too, are out of play; the affiliate stands alone with its players.
    EXPECT_EQ(team(1).inactive, 1);
    EXPECT_EQ(team(2).inactive, 1);
    EXPECT_EQ(team(3).inactive, 0);
    EXPECT_EQ(team(3).parent_team_id, 0);
    // He belonged to the organisation of team 1, which is gone. His own team 3 now stands alone,
    // so it becomes his organisation.
    EXPECT_EQ(player(2).organization_id, 3);
    // Its players are free agents, dropped from the world under construction.
    for (const int32_t id : {1, 3}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(player(id).league_id, 0);
        EXPECT_EQ(player(id).team_id, 0);
        EXPECT_EQ(player(id).organization_id, 0);
        EXPECT_EQ(player(id).free_agent, 1);
        EXPECT_EQ(player(id).deleted, 1);
        EXPECT_EQ(player(id).face, nullptr);
    }
    EXPECT_EQ(player(4).league_id, 3);
    // Only the link to the removed league is cleared for player 4; his present league, 3, and his
    // place in the world are untouched.
    EXPECT_EQ(player(4).last_league_id, 0);
    EXPECT_EQ(player(4).deleted, 0);
    EXPECT_NE(player(4).face, nullptr);
    EXPECT_EQ(coach(1).league_id, 0);
    EXPECT_EQ(coach(1).team_id, 0);
    EXPECT_EQ(coach(1).free_agent, 1);
    EXPECT_EQ(coach(2).league_id, 3);
    EXPECT_EQ(coach(2).last_league_id, 0);
}

TEST_F(LeagueRemoval, AMinorLeagueFlaggedInARunningWorldFreesItsPlayersFromTheirOrganisation) {
    gs_game_database = &database;
    delete_league(database, 2, false);

    // With false the league is only flagged: the list keeps its three entries and get_league still
    // returns the flagged one.
    ASSERT_EQ(database.world->leagues.get_count(), 3);
    EXPECT_EQ(database.get_league(2)->deleted, 1);
    EXPECT_EQ(team(3).inactive, 1);
    EXPECT_EQ(team(1).inactive, 0);
    EXPECT_EQ(team(1).affiliates[0], 0);
    // The affiliate's player leaves the parent's 40-man roster; a running world keeps him.
    EXPECT_EQ(team(1).secondary_roster[0], 0);
    // The other roster of the same team must survive: player 1 keeps his place while player 2
    // vanishes from the secondary roster.
    EXPECT_EQ(team(1).roster[0], 1);
    EXPECT_EQ(player(2).league_id, 0);
    EXPECT_EQ(player(2).organization_id, 0);
    EXPECT_EQ(player(2).free_agent, 1);
    EXPECT_EQ(player(2).deleted, 0);
    EXPECT_EQ(player(1).league_id, 1);
    EXPECT_EQ(database.get_league(1)->parent_league_id, 0);
    EXPECT_FALSE(game_deleted(1));
}

TEST_F(LeagueRemoval, TheLeaguesStatisticsAwardsStreaksAndEveryLeaderEntryGoWithIt) {
    // "Delete this League" in the world played: player 1 played in leagues 1 and 3, player 4 (now of
    // league 3) came from league 1.
    gs_game_database = &database;
    // Both players get one entry for league 1 and one for league 3 in five lists. Removing league
    // 1 must leave one entry in each, and the survivor, added second, must have moved up to index
    // 0.
    for (const int32_t id : {1, 4}) {
        PLAYER& p = player(id);
        for (const int32_t league : {1, 3}) {
            auto* batting = new BASIC_BATTING_STATS;
            batting->league_id = league;
            batting->year = 2009;
            p.lists_part().season_batting_lines.add(batting);
            auto* pitching = new BASIC_PITCHING_STATS;
            pitching->league_id = league;
            p.lists_part().season_pitching_lines.add(pitching);
            auto* fielding = new BASIC_FIELDING_STATS;
            fielding->league_id = league;
            p.lists_part().season_fielding_lines.add(fielding);
            auto* award = new PLAYER_AWARD;
            award->league_id = league;
            p.lists_part().awards.add(award);
            auto* streak = new PLAYER_STREAK;
            streak->league_id = league;
            p.lists_part().streaks.add(streak);
        }
        auto* leader = new PLAYER_LEAGUE_LEADER;
        // The leader entry belongs to league 3, which is not removed, and is still expected to go:
        // this list is emptied whole and not filtered by league.
        leader->league_id = 3;
        p.lists_part().league_leaders.add(leader);
    }
    delete_league(database, 1, false);
    for (const int32_t id : {1, 4}) {
        SCOPED_TRACE(id);
        const PLAYER& p = player(id);
        ASSERT_EQ(p.lists().season_batting_lines.get_count(), 1);
        EXPECT_EQ(p.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->league_id, 3);
        ASSERT_EQ(p.lists().season_pitching_lines.get_count(), 1);
        EXPECT_EQ(p.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0)->league_id, 3);
        ASSERT_EQ(p.lists().season_fielding_lines.get_count(), 1);
        EXPECT_EQ(p.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(0)->league_id, 3);
        ASSERT_EQ(p.lists().awards.get_count(), 1);
        EXPECT_EQ(p.lists().awards.get_as<PLAYER_AWARD>(0)->league_id, 3);
        ASSERT_EQ(p.lists().streaks.get_count(), 1);
        EXPECT_EQ(p.lists().streaks.get_as<PLAYER_STREAK>(0)->league_id, 3);
        EXPECT_EQ(p.lists().league_leaders.get_count(), 0) << "the leader lists are made again";
    }
}

TEST_F(LeagueRemoval, NoLeagueIdLeavesTheFreeAgentsAlone) {
    // A free agent has league id 0, the same value that is passed for removal below. Matching
    // players by league alone would delete him, so an id of 0 must do nothing.
    player(4).league_id = 0;
    gs_setup_database = &database;
    delete_league(database, 0, true);
    EXPECT_EQ(player(4).deleted, 0);
    EXPECT_EQ(database.world->leagues.get_count(), 3);
}

// Ids start at 1 and the world holds two games and one school, so 0 and the first id past the end
// must both give null.
TEST_F(LeagueRemoval, ScheduleSchoolsAndSubLeaguesAreLookedUpInsideTheirLists) {
    EXPECT_EQ(get_scheduled_game(database, 0), nullptr);
    EXPECT_EQ(get_scheduled_game(database, 2)->league_id, 3);
    EXPECT_EQ(get_scheduled_game(database, 3), nullptr);
    EXPECT_EQ(get_school(database, 0), nullptr);
    EXPECT_NE(get_school(database, 1), nullptr);
    EXPECT_EQ(get_school(database, 2), nullptr);
    EXPECT_EQ(get_team_sub_league_index(database, 1), 0);
    EXPECT_EQ(get_team_sub_league_index(database, 2), 1);
    EXPECT_EQ(get_team_sub_league_index(database, 3), 0);  // its league has no division
    // There is no team 9. An unknown team gives index 0, the same answer as a team that sits in
    // the first sub-league, so 0 alone does not prove membership.
    EXPECT_EQ(get_team_sub_league_index(database, 9), 0);
    DATABASE empty{"empty.lg"};
    EXPECT_EQ(get_scheduled_game(empty, 1), nullptr);
    EXPECT_EQ(get_school(empty, 1), nullptr);
}

}  // namespace
