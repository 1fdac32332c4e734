// Fixture of the coach work and job tests: a game database with leagues, teams, players and coaches, and
// services that record what the coaches ask.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace coach_test {

// Leagues: 1 the major league (rating 60), 2 a minor league (rating 45,
// parent 1). Teams 1..6: 1, 2, 5 and 6 major league clubs, 3 and 4 minor
// league clubs (level 3) of league 2. Players 1..9, coaches 1..3.
constexpr int32_t MAJOR_LEAGUE = 1;
constexpr int32_t MINOR_LEAGUE = 2;
// SetUp numbers the records from 1 up to these counts, so id 0 belongs to no team, player or coach
// and can stand for none in the recorded lists.
constexpr int32_t TEAM_COUNT = 6;
constexpr int32_t PLAYER_COUNT = 9;
constexpr int32_t COACH_COUNT = 3;

// Services that record letters and reports and answer scouting days from a table.
class RECORDING_SERVICES : public COACH_SERVICES {
public:
    using COACH_SERVICES::COACH_SERVICES;

    // The coach does not enter the lookup, so every coach gets the same answer for a task type and
    // target. A pair the test has not put in days takes 0 days.
    int32_t compute_scouting_days(int32_t coach_id, int32_t task_type, int32_t target_id) override {
        (void)coach_id;
        const auto found = days.find({task_type, target_id});
        return found != days.end() ? found->second : 0;
    }
    // Takes ownership of the report and hands back a plain pointer to it. The pointer stays good
    // while further reports are added, because a growing vector moves the unique_ptrs and not the
    // reports they own.
    SCOUTING_REPORT* add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) override {
        reports.push_back(std::move(report));
        return reports.back().get();
    }
    // Works out no ratings: the call is noted and the report only gets its quick flag, so a test
    // can check both who was evaluated and which kind of evaluation was asked.
    void evaluate_report(SCOUTING_REPORT& report, int32_t player_id, int32_t coach_id, bool quick) override {
        evaluations.push_back({player_id, coach_id, quick ? 1 : 0});
        report.quick_scouted = quick ? 1 : 0;
    }
    void send_staff_offer_answer_letter(TEAM* organization, COACH& coach, int32_t kind) override {
        (void)coach;
        // An answer without an organization is recorded with team id 0, which no team of the
        // fixture has.
        replies.push_back({organization != nullptr ? organization->team_id : 0, kind});
    }
    void send_scout_shortlist_letter(PLAYER& player, COACH& coach, SCOUTING_REPORT* report) override {
        (void)coach;
        (void)report;
        // Player and team letters share one list, which keeps the order in which they were sent.
        // The first number tells them apart: {0, 5} is about player 5 and {1, 5} about team 5.
        letters.push_back({0, player.id});
    }
    void send_team_scouting_letter(TEAM& team, COACH& coach) override {
        (void)coach;
        letters.push_back({1, team.team_id});
    }

    // (task type, target) -> days.
    std::map<std::pair<int32_t, int32_t>, int32_t> days;
    // Owns the reports, so pointers given out by add_scouting_report end with the services, which
    // TearDown destroys before the database.
    std::vector<std::unique_ptr<SCOUTING_REPORT>> reports;
    // (player, coach, quick).
    std::vector<std::vector<int32_t>> evaluations;
    // (organization, kind).
    std::vector<std::pair<int32_t, int32_t>> replies;
    // (kind: 0 player, 1 team; target).
    std::vector<std::pair<int32_t, int32_t>> letters;
};

// Recording services over a nation's pool of hidden players (the ids in pool) that record what the
// discovery takes out, generates and reports.
class POOL_SERVICES : public RECORDING_SERVICES {
public:
    using RECORDING_SERVICES::RECORDING_SERVICES;
    // The nation is ignored here and in the lookup by index: all nations share the one pool.
    int32_t get_nation_pool_count(const NATION& nation) override {
        (void)nation;
        return static_cast<int32_t>(pool.size());
    }
    int32_t get_nation_pool_player_id(const NATION& nation, int32_t index) override {
        (void)nation;
        // The index is not checked, so it must be from 0 to one less than get_nation_pool_count;
        // an empty pool allows none.
        return pool[static_cast<size_t>(index)];
    }
    // Only notes the id and reports success. The pool itself keeps the player, so counts and
    // indexes do not shift during a discovery, and an id taken out twice is listed twice.
    bool remove_nation_player_id(NATION& nation, int32_t player_id) override {
        (void)nation;
        removed.push_back(player_id);
        return true;
    }
    // Notes the nation's id without making a player, so the pool does not grow either.
    void add_generated_player(NATION& nation) override { generated.push_back(nation.nation_id); }
    void send_nation_discovery_letter(PLAYER& player, COACH& coach, NATION& nation,
                                      SCOUTING_REPORT* report) override {
        // One row is player, coach, nation and whether a report came with the letter: {4, 2, 1, 0}
        // is player 4 found by coach 2 in nation 1 without a report.
        discoveries.push_back({player.id, coach.id, nation.nation_id, report != nullptr ? 1 : 0});
    }
    std::vector<int32_t> pool, removed, generated;
    std::vector<std::vector<int32_t>> discoveries;
};

class CoachWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // Both aliases lead to the test's scratch folder, and they are defined before the database
        // is made because it needs them.
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
        database = std::make_unique<DATABASE>("coach_test.lg");
        database->world = new WORLD;
        // The arguments are month, year, day: this is 15 June 2030.
        database->world->current_date.set_date(6, 2030, 15);
        add_league(MAJOR_LEAGUE, 1, 60, 0);
        add_league(MINOR_LEAGUE, 3, 45, MAJOR_LEAGUE);
        for (int32_t i = 1; i <= TEAM_COUNT; ++i) {
            // Teams 3 and 4 get league 2 and level 3, the level add_league is given for that
            // league; the other four get league 1 and level 1.
            const bool minor = i == 3 || i == 4;
            TEAM* team = new TEAM;
            team->team_id = i;
            team->league_id = minor ? MINOR_LEAGUE : MAJOR_LEAGUE;
            team->level = minor ? 3 : 1;
            database->teams.add(team);
        }
        for (int32_t i = 1; i <= PLAYER_COUNT; ++i) {
            PLAYER* player = new PLAYER;
            player->id = i;
            database->players.add(player);
        }
        for (int32_t i = 1; i <= COACH_COUNT; ++i) {
            COACH* coach = new COACH;
            coach->id = i;
            database->coaches.add(coach);
        }
        // The services are built over this database, so it must outlive them.
        services = std::make_unique<RECORDING_SERVICES>(*database);
        install_random_source(&random);
        // The team operations resolve their ids in the game database.
        gs_game_database = database.get();
    }
    // Takes the world down in dependency order: first the global pointers, so that they do not
    // outlast what they point to, then the services, which refer to the database, then the objects
    // in its lists, and the database last.
    void TearDown() override {
        gs_game_database = nullptr;
        install_random_source(nullptr);
        services.reset();
        ptrarray_delete_all<TEAM>(database->teams);
        ptrarray_delete_all<PLAYER>(database->players);
        ptrarray_delete_all<COACH>(database->coaches);
        // SetUp puts nothing in the human managers or the names; these two calls release what a
        // test added itself.
        ptrarray_delete_all<PERSON>(database->human_managers);
        ptrarray_delete_all<PERSON_NAME>(database->names);
        database.reset();
    }

    TEAM* team(int32_t id) { return database->get_team(id); }
    LEAGUE* league(int32_t id) { return database->get_league(id); }
    // Players and coaches both count from 1, so an id alone is ambiguous. The person type passed
    // here selects the kind, and the cast relies on it.
    PLAYER* player(int32_t id) { return static_cast<PLAYER*>(database->get_person(id, PERSON_TYPE_PLAYER)); }
    COACH* coach(int32_t id) { return static_cast<COACH*>(database->get_person(id, PERSON_TYPE_COACH)); }

    // Appends a season record to the coach.
    static void add_season(COACH& c, int32_t team_id, double pct, uint8_t position_in_division,
                           uint8_t made_playoffs = 0, uint8_t won_playoffs = 0, uint8_t fired = 0) {
        auto* season = new TEAM_HISTORY;
        season->team_id = team_id;
        season->pct = pct;
        season->position_in_division = position_in_division;
        season->made_playoffs = made_playoffs;
        season->won_playoffs = won_playoffs;
        season->fired = fired;
        c.team_histories().add(season);
    }

    test_support::TEMP_FOLDER temp;
    std::unique_ptr<DATABASE> database;
    std::unique_ptr<RECORDING_SERVICES> services;
    // The fixed seed gives each test the same sequence of draws, since every test gets a fresh
    // fixture. Changing it can change the outcome of tests that depend on the draws.
    GAME_RANDOM random{12345};

private:
    // Both leagues get the same financial rules and state and differ only in id, level, rating,
    // parent and abbreviation. A parent of 0 marks a league with none above it.
    void add_league(int32_t id, uint8_t level, int32_t rating, int32_t parent) {
        LEAGUE* entry = new LEAGUE;
        entry->league_id = id;
        entry->level = level;
        entry->avg_rating_overall = rating;
        entry->parent_league_id = parent;
        entry->abbr.assign(id == MAJOR_LEAGUE ? "ML" : "mL");
        entry->rules_financials = 1;
        entry->rules_average_coach_salary = 100000;
        entry->money_round_step = 1000;
        entry->league_state = 2;
        database->world->leagues.add(entry);
    }
};

}  // namespace coach_test
