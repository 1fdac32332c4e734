// A small world for the list panels' tests, built in memory as the game database: a major league with
// 40-man, waiver and designation rules and its Triple A league, a parent club with its affiliate, and
// players placed on their lists by the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace lists_test {

// Builds a game database in memory and makes it the one gs_game_database points at for as long as
// the object lives. The constructor sets up two leagues and two clubs through add_league and
// add_team; tests then add people through add_player, which puts their ids on the club's rosters
// with place. Objects are made with new and handed to the database or its world. They refer to
// each other by id, so a team or player goes into the database before its id is used.
class LISTS_WORLD {
public:
    LISTS_WORLD() {
        // The previous pointer is kept before it is replaced, so that the destructor can put it
        // back.
        saved_ = gs_game_database;
        gs_game_database = &db;
        db.world = new WORLD;
        db.world->current_date.set_date(6, 2010, 1);
        major = add_league("Fenwold League", "FL", 1, 0);
        major->rules_active_roster_limit = 25;
        major->rules_secondary_roster_limit = 40;
        major->rules_waiver_period_length = 3;
        major->rules_dfa_period_length = 10;
        minor = add_league("Fenwold Triple A", "FTA", 2, major->league_id);
        minor->rules_active_roster_limit = 24;
        parent = add_team("Avon", "Owls", "ABC", major->league_id);
        affiliate = add_team("Brill", "Bats", "BRI", minor->league_id);
        affiliate->parent_team_id = parent->team_id;
        parent->affiliates[0] = affiliate->team_id;
        db.loaded = 1;
    }
    // The body runs before the member db is destroyed, so the global pointer has left db by the
    // time it goes.
    ~LISTS_WORLD() { gs_game_database = saved_; }
    LISTS_WORLD(const LISTS_WORLD&) = delete;
    LISTS_WORLD& operator=(const LISTS_WORLD&) = delete;

    LEAGUE* add_league(const char* name, const char* abbr, uint8_t level, int32_t parent_league) {
        auto* league = new LEAGUE;
        // From an empty list the first league gets id 1 and the next 2. The id 0 stays free to
        // mean no parent league, as the major league passes it.
        league->league_id = db.world->leagues.get_count() + 1;
        league->name = name;
        league->abbr = abbr;
        league->league_level = level;
        league->parent_league_id = parent_league;
        league->season_year = 2010;
        db.world->leagues.add(league);
        return league;
    }
    TEAM* add_team(const char* name, const char* nickname, const char* abbr, int32_t league_id) {
        auto* team = new TEAM(ZIRK_STRING(name), ZIRK_STRING(abbr), ZIRK_STRING(nickname));
        team->league_id = league_id;
        db.add_team(team);
        return team;
    }
    // A player of the team, on its roster and, when active, on its active roster.
    PLAYER& add_player(const char* first, const char* last, TEAM* team, uint8_t position, bool active) {
        auto* player = new PLAYER;
        player->first_name = db.add_first_name(first);
        player->first_name_id = player->first_name->id;
        player->last_name = db.add_last_name(last);
        player->last_name_id = player->last_name->id;
        player->position = position;
        player->role = position == 1 ? 11 : 0;
        player->age = 27;
        player->bats = 1;
        player->throws = 1;
        if (team != nullptr) {
            player->team_id = team->team_id;
            player->league_id = team->league_id;
        }
        db.add_player(player);
        if (team != nullptr) {
            place(team->roster, player->id);
            if (active) place(team->active_roster, player->id);
        }
        return *player;
    }
    // Takes the first slot that holds 0, so ids stand in the order they were placed. When no slot
    // is 0 the list stays as it is.
    static void place(int32_t (&slots)[TEAM_ROSTER_SLOTS], int32_t id) {
        for (int32_t& slot : slots) {
            if (slot == 0) {
                slot = id;
                return;
            }
        }
    }

    DATABASE db{nullptr};
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* parent = nullptr;
    TEAM* affiliate = nullptr;

private:
    DATABASE* saved_ = nullptr;
};

}  // namespace lists_test
