// Fixture of the human manager tests: a game database with a world, teams, players and coaches.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "model/person/person.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/password_hash.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace manager_test {

// The id the managers of the tests carry.
constexpr int32_t MANAGER_ID = 3;
// Teams: 1 a major-league club run by manager 3, 2 its Triple-A affiliate,
// 3 another major-league club; leagues 10 (majors) and 20 (Triple A).
constexpr int32_t MAJOR_TEAM = 1;
constexpr int32_t AFFILIATE_TEAM = 2;
constexpr int32_t OTHER_TEAM = 3;
constexpr int32_t MAJOR_LEAGUE = 10;
constexpr int32_t MINOR_LEAGUE = 20;

using test_support::BYTES;

// Each test gets a fresh database, which is also the global gs_game_database while the test runs.
// Teams get their ids from the order of the add_team calls, so that order has to match the
// constants above.
class GameDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
        database = new DATABASE("manager_test.lg");
        database->world = new WORLD;
        // The order is month, year, day: 15 June 2030.
        database->world->current_date.set_date(6, 2030, 15);
        add_team(MAJOR_LEAGUE, 1, 0, MANAGER_ID);
        add_team(MINOR_LEAGUE, 2, MAJOR_TEAM, 0);
        add_team(MAJOR_LEAGUE, 1, 0, 0);
        // Players 1 to 5 and coaches 1 to 3 carry nothing but an id; a test fills in what else it
        // needs.
        for (int32_t i = 1; i <= 5; ++i) {
            PERSON* player = new PERSON;
            player->id = i;
            database->players.add(player);
        }
        for (int32_t i = 1; i <= 3; ++i) {
            COACH* coach = new COACH;
            coach->id = i;
            database->coaches.add(coach);
        }
        gs_game_database = database;
        // A low count keeps password hashing quick; the setting outlives the fixture, so TearDown
        // sets it again.
        set_password_hash_iterations_for_tests(20);
    }
    void TearDown() override {
        set_password_hash_iterations_for_tests(0);
        // Cleared before anything is deleted, so that the global never points at a freed database.
        gs_game_database = nullptr;
        // The lists are members of the database, so their elements have to be deleted before it
        // is.
        ptrarray_delete_all<TEAM>(database->teams);
        ptrarray_delete_all<PERSON>(database->players);
        ptrarray_delete_all<PERSON>(database->coaches);
        delete database;
    }
    TEAM* team(int32_t id) { return database->get_team(id); }
    void set_date(int32_t month, int32_t year, int32_t day) {
        database->world->current_date.set_date(month, year, day);
    }

    test_support::TEMP_FOLDER temp;
    DATABASE* database = nullptr;

private:
    void add_team(int32_t league, int32_t level, int32_t parent, int32_t human) {
        TEAM* t = new TEAM;
        // The count is read before the team is added: the first team gets 1, the second 2.
        t->team_id = database->teams.get_count() + 1;
        t->league_id = league;
        t->level = level;
        t->parent_team_id = parent;
        t->human_id = human;
        // The flag follows from the manager's id: 3 gives 1, and 0, no manager, gives 0.
        t->human_team = human != 0 ? 1 : 0;
        database->teams.add(t);
    }
};

}  // namespace manager_test
