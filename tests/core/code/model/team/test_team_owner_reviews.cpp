// The owner's reviews of the staff: firings during the season and the season-end decisions on contracts.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

class OWNER : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->league_state = 2;
        league->rules_schedule_games_per_team = 162;
        team = &world.add_team(league->league_id);
        zirk_srand(9);
    }
    COACH& hire(int32_t slot, int32_t years) {
        COACH& coach = world.add_coach();
        coach.team_id = team->team_id;
        coach.contract_years = static_cast<uint8_t>(years);
        coach.contract_salary = 100000;
        team->staff[slot] = coach.id;
        return coach;
    }
    // A losing run: the record, the streak and the last ten games lost.
    void losing_run(bool won_last) {
        team->g = 100;
        team->w = 25;
        team->l = 75;
        team->pct = 0.25;
        team->streak = -8;
        for (int32_t i = 0; i < 10; ++i) {
            auto* result = new GAME_RESULT;
            result->runs_scored = 1;
            result->runs_allowed = 5;
            team->game_results.add(result);
        }
        if (won_last) {
            auto* result = new GAME_RESULT;
            result->runs_scored = 6;
            result->runs_allowed = 2;
            team->game_results.add(result);
        }
    }
    void last_season(bool made_playoffs, double era, double ops) {
        auto* history = new TEAM_HISTORY;
        history->made_playoffs = made_playoffs ? 1 : 0;
        history->pitching.era = era;
        history->batting.ops = ops;
        team->histories.add(history);
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(OWNER, NobodyIsFiredAfterAWinOrOutsideTheRegularSeason) {
    COACH& manager = hire(TEAM_STAFF_MANAGER, 3);
    losing_run(true);
    for (int32_t day = 0; day < 2000; ++day) team->owner_daily_review();
    EXPECT_EQ(team->staff[TEAM_STAFF_MANAGER], manager.id) << "the last game was won";

    const int32_t last = team->game_results.get_count() - 1;
    delete team->game_results.get_as<GAME_RESULT>(last);
    team->game_results.remove_at(last);
    league->league_state = 4;
    for (int32_t day = 0; day < 2000; ++day) team->owner_daily_review();
    EXPECT_EQ(team->staff[TEAM_STAFF_MANAGER], manager.id) << "off-season";

    // In the regular season after a loss an unhappy owner fires him sooner or later.
    league->league_state = 2;
    ASSERT_LT(team->get_owner_satisfaction(), 30);
    for (int32_t day = 0; day < 5000 && team->staff[TEAM_STAFF_MANAGER] != 0; ++day) team->owner_daily_review();
    EXPECT_EQ(team->staff[TEAM_STAFF_MANAGER], 0);
    EXPECT_EQ(team->new_manager_wanted, 1);
}

TEST_F(OWNER, ScoutsAlwaysLeaveWhenTheirContractsRunOut) {
    COACH& scout = hire(TEAM_STAFF_SCOUT_0, 1);
    COACH& kept = hire(TEAM_STAFF_SCOUT_0 + 1, 2);
    team->end_of_season_staff_review();
    EXPECT_EQ(team->staff[TEAM_STAFF_SCOUT_0], 0);
    EXPECT_EQ(scout.free_agent, 1);
    EXPECT_EQ(team->staff[TEAM_STAFF_SCOUT_0 + 1], kept.id);
    EXPECT_EQ(kept.contract_years, 1);
}

TEST_F(OWNER, APlayoffTeamsCoachesAreNotFiredAndNoTotalsJudgeNobody) {
    // Last season's ERA twice the league's: E = 90, a dismissal nine times in ten, unless the team made the
    // playoffs or the league has no totals.
    struct CASE {
        bool playoffs;
        double league_era;
        bool may_fire;
    };
    const CASE cases[] = {{true, 4.0, false}, {false, 0.0, false}, {false, 4.0, true}};
    for (const CASE& c : cases) {
        int32_t fired = 0;
        for (int32_t season = 0; season < 40; ++season) {
            ptrarray_delete_all<TEAM_HISTORY>(team->histories);
            last_season(c.playoffs, 8.0, 0.7);
            league->season_pitching_totals.era = c.league_era;
            COACH& coach = hire(TEAM_STAFF_PITCHING_COACH, 3);
            team->end_of_season_staff_review();
            if (team->staff[TEAM_STAFF_PITCHING_COACH] != coach.id) ++fired;
            team->staff[TEAM_STAFF_PITCHING_COACH] = 0;
        }
        if (c.may_fire)
            EXPECT_GT(fired, 25) << c.playoffs << " " << c.league_era;
        else
            EXPECT_EQ(fired, 0) << c.playoffs << " " << c.league_era;
    }
}

TEST_F(OWNER, AnAffiliatesManagerIsJudgedOnlyInHisLastYear) {
    TEAM& parent = *team;
    team = &world.add_team(league->league_id);
    team->parent_team_id = parent.team_id;
    parent.affiliates[0] = team->team_id;
    int32_t fired = 0;
    for (int32_t season = 0; season < 60; ++season) {
        COACH& manager = hire(TEAM_STAFF_MANAGER, 3);
        team->end_of_season_staff_review();
        if (team->staff[TEAM_STAFF_MANAGER] != manager.id) ++fired;
        EXPECT_EQ(manager.contract_years, 2);
        team->staff[TEAM_STAFF_MANAGER] = 0;
    }
    EXPECT_EQ(fired, 0);
}

}  // namespace
