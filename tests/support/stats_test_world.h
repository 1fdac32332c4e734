// Shared by the statistics query tests: a small game database with leagues, teams, parks, a schedule and
// players.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/stats_spans.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace stats_test {

// League 1: major league, season 2031, 162 games, two sub-leagues; league 2:
// Triple A, season 2031. Teams 1 "AAA" (league 1, sub-league 0, grass park
// 1), 2 "BBB" (league 1, sub-league 1, turf park 2), 3 "CCC" (league 2,
// affiliate of team 1). The world's date is Saturday 14 June 2031.
class STATS_WORLD : public ::testing::Test {
protected:
    // The folder aliases must be defined before the DATABASE is constructed, since it relies on
    // them for its folders. Both lead to the same scratch folder, so a test leaves nothing in the
    // user's own data.
    void SetUp() override {
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
        database = new DATABASE("stats_test.lg");
        gs_game_database = database;
        database->world = new WORLD;
        // The arguments run month, year, day.
        database->world->current_date.set_date(6, 2031, 14);
        add_league(1, 1);
        add_league(2, 2);
        // Team ids come from the order of these calls, so a new team belongs after the last one;
        // inserting it earlier would renumber the teams that tests look up by id. The last
        // argument is the parent team, 1 for "CCC" and 0 for the other two.
        add_team("AAA", 1, 0, 1, 0);
        add_team("BBB", 1, 1, 2, 0);
        add_team("CCC", 2, 0, 0, 1);
        // The park ids match the park numbers given to the first two teams; team 3 has park 0, for
        // which no park is made.
        for (int32_t p = 1; p <= 2; ++p) {
            PARK* park = new PARK;
            park->park_id = p;
            park->turf = p == 2 ? 1 : 0;
            database->parks.add(park);
        }
    }
    // The records are deleted while the database that holds their lists still exists, and the
    // global pointer is cleared before the database goes, so it never points at a deleted one.
    void TearDown() override {
        ptrarray_delete_all<PLAYER>(database->players);
        ptrarray_delete_all<TEAM>(database->teams);
        ptrarray_delete_all<PARK>(database->parks);
        gs_game_database = nullptr;
        delete database;
    }

    // Unlike the other add functions, this one takes its id from the caller, who has to keep it
    // unique.
    LEAGUE& add_league(int32_t id, int32_t level) {
        LEAGUE* league = new LEAGUE;
        league->id = id;
        league->season_year = 2031;
        league->league_level = static_cast<uint8_t>(level);
        league->rules_schedule_games_per_team = 162;
        database->world->leagues.add(league);
        return *league;
    }
    // The lookup's result is dereferenced unchecked, so the id must be that of a league already
    // added.
    LEAGUE& league(int32_t id) { return *database->get_league(id); }
    TEAM& add_team(const char* abbr, int32_t league_id, int32_t sub_league, int32_t park, int32_t parent) {
        TEAM* team = new TEAM;
        // The id is taken before the team joins the list: with two teams stored, the next gets 3.
        team->team_id = database->teams.get_count() + 1;
        team->abbr.assign(abbr);
        team->league_id = league_id;
        team->sub_league_id = sub_league;
        team->park_id = park;
        team->parent_team_id = parent;
        database->teams.add(team);
        return *team;
    }
    TEAM& team(int32_t id) { return *database->get_team(id); }
    // A game of league 1 (unless told otherwise); returns its id.
    int32_t add_game(int32_t month, int32_t day, int32_t home, int32_t away, int16_t type, int32_t time,
                     int32_t league_id = 1) {
        // Every game falls in 2031, the season of both leagues; a month and day before 14 June lie
        // in the past of the world's date, later ones in its future.
        SCHEDULED_GAME* game = new SCHEDULED_GAME;
        PTRARRAY& games = database->world->scheduled_games;
        game->game_id = games.get_count() + 1;
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        game->year = 2031;
        game->time = static_cast<uint16_t>(time);
        game->game_type = type;
        games.add(game);
        return game->game_id;
    }
    // A player in the database (id = slot + 1).
    PLAYER& add_player(uint8_t position) {
        PLAYER* player = new PLAYER;
        player->id = database->players.get_count() + 1;
        player->position = position;
        database->players.add(player);
        return *player;
    }

    // As a member of the fixture, the folder exists before SetUp runs and is removed only after
    // TearDown has deleted the database.
    test_support::TEMP_FOLDER temp;
    DATABASE* database = nullptr;
};

// The line goes into the list given, which decides what kind of statistics it counts as; the
// player is not touched. Plate appearances equal at-bats, so 4 at-bats with 2 hits make 4 plate
// appearances without a walk, and each line counts as one game. The returned pointer lets a test
// fill in further fields.
inline BASIC_BATTING_STATS* batting_line(PLAYER& player, PTRARRAY& list, int32_t year, int32_t team_id,
                                         int32_t league_id, int32_t level, int32_t split, int32_t ab,
                                         int32_t h) {
    BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(year);
    line->team_id = team_id;
    line->league_id = league_id;
    line->level_id = static_cast<uint8_t>(level);
    line->split_id = static_cast<uint8_t>(split);
    line->ab = static_cast<int16_t>(ab);
    line->pa = static_cast<int16_t>(ab);
    line->h = static_cast<int16_t>(h);
    line->g = 1;
    list.add(line);
    (void)player;
    return line;
}

}  // namespace stats_test
