// The first staff of a new team: the jobs every team fills, the jobs left to chance, and the coaches made
// for a job that stayed open.
#include <gtest/gtest.h>

#include <memory>

#include "creation/team_staff.h"
#include "database/database.h"
#include "database/txt_file_cache.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

class InitialStaff : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(17);
        install_game_model_services();
        database = std::make_unique<DATABASE>("staff.lg");
        gs_game_database = database.get();
        database->world = new WORLD;
        database->world->current_date.set_date(1, 2010, 1);
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_level = 1;
        league->season_year = 2010;
        database->world->leagues.add(league);
    }
    void TearDown() override {
        // The staff's hirings queued their transaction lines for this world's logs: they are written while it
        // is the current world, as its save writes them, and are not left for the next world of the program.
        if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
        gs_game_database = nullptr;
        database.reset();
    }
    TEAM& add_team(int32_t parent) {
        auto* team = new TEAM(ZIRK_STRING("City"), ZIRK_STRING("CI"), ZIRK_STRING("Club"));
        team->league_id = 1;
        team->parent_team_id = parent;
        database->add_team(team);
        return *team;
    }
    bool has(const TEAM& team, int32_t job) const { return team.staff[get_staff_slot_of_job(job)] != 0; }
    int32_t unemployed() const {
        int32_t count = 0;
        for (int32_t i = 0; i < database->coaches.get_count(); ++i) {
            const auto* coach = database->coaches.get_as<COACH>(i);
            if (coach != nullptr && coach->team_id == 0) ++count;
        }
        return count;
    }

    test_support::CUSTOM_DATA_ALIASES aliases;
    std::unique_ptr<DATABASE> database;
};

TEST_F(InitialStaff, WithoutChanceJobsNoGeneralManagerAndNoAffiliateManager) {
    TEAM& top = add_team(0);
    TEAM& affiliate = add_team(top.team_id);
    create_initial_staff(*database, top, false);
    create_initial_staff(*database, affiliate, false);
    for (int32_t job : {STAFF_SLOT_MANAGER, STAFF_SLOT_BENCH_COACH, STAFF_SLOT_TEAM_TRAINER,
                        STAFF_SLOT_SCOUTING_DIRECTOR, STAFF_SLOT_HITTING_COACH, STAFF_SLOT_PITCHING_COACH})
        EXPECT_TRUE(has(top, job)) << job;
    EXPECT_FALSE(has(top, STAFF_SLOT_GENERAL_MANAGER));
    for (int32_t job : {STAFF_SLOT_HITTING_COACH, STAFF_SLOT_PITCHING_COACH}) EXPECT_TRUE(has(affiliate, job)) << job;
    for (int32_t job : {STAFF_SLOT_MANAGER, STAFF_SLOT_GENERAL_MANAGER, STAFF_SLOT_BENCH_COACH,
                        STAFF_SLOT_TEAM_TRAINER, STAFF_SLOT_SCOUTING_DIRECTOR})
        EXPECT_FALSE(has(affiliate, job)) << job;
    // The general manager and the affiliate's manager were made all the same and wait for a team.
    EXPECT_EQ(database->coaches.get_count(), 10);
    EXPECT_EQ(unemployed(), 2);
}

TEST_F(InitialStaff, WithChanceJobsAboutThreeInFourFilled) {
    const int32_t teams = 60;
    int32_t general_managers = 0;
    int32_t affiliate_managers = 0;
    for (int32_t i = 0; i < teams; ++i) {
        TEAM& top = add_team(0);
        TEAM& affiliate = add_team(top.team_id);
        create_initial_staff(*database, top, true);
        create_initial_staff(*database, affiliate, true);
        if (has(top, STAFF_SLOT_GENERAL_MANAGER)) ++general_managers;
        if (has(affiliate, STAFF_SLOT_MANAGER)) ++affiliate_managers;
    }
    EXPECT_NEAR(general_managers, 45, 12);
    EXPECT_NEAR(affiliate_managers, 45, 12);
    EXPECT_EQ(unemployed(), 2 * teams - general_managers - affiliate_managers);
}

}  // namespace
