// OPS+, ERA+ and the seasons' qualification read the loaded world's leagues: the running season's totals,
// a season's record of the team's sub-league, the schedule's length, and nothing for a league the world
// does not hold.
#include <gtest/gtest.h>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/stats/statistics_league.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "small_world.h"

namespace {

// Puts a small world with one league behind gs_game_database and checks the figures that batting
// and pitching lines compute from it. SetUp gives the league two sub-leagues, totals for the
// running season 2011 and a record for 2010, with different averages in each, so a result shows
// which of them was used. The lines reach the league through the global pointer, which is why
// SetUp sets it before a test and TearDown puts the earlier value back.
class StatsSourceTest : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        db = new DATABASE("Stats.lg");
        // A fatal failure inside a helper only leaves that helper; the wrapper makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*db, 0, 1));
        kept = gs_game_database;
        gs_game_database = db;
        league = db->get_league(1);
        ASSERT_NE(league, nullptr);
        // Two sub-leagues of one division: teams 1 and 2 in the first, 3 and 4 in the second.
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE(s + 1, s == 0 ? "East" : "West");
            auto* division = new DIVISION(1, "Only");
            division->add_team_id(2 * s + 1);
            division->add_team_id(2 * s + 2);
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
        }
        league->season_year = 2011;
        league->rules_schedule_games_per_team = 100;
        league->season_batting_totals[0].obp = 0.320;
        league->season_batting_totals[0].slg = 0.400;
        league->season_pitching_totals.era = 4.00;
        auto* history = new LEAGUE_HISTORY;
        history->year = 2010;
        history->league_id = 1;
        // Index 1 is the second sub-league, the one of teams 3 and 4; the 2010 case uses team 3 to
        // reach it.
        history->batting_stats[1].obp = 0.300;
        history->batting_stats[1].slg = 0.450;
        history->pitching_stats[1].era = 5.00;
        league->histories.add(history);
    }
    void TearDown() override {
        // The pointer is put back before the delete, so it never refers to a destroyed database.
        gs_game_database = kept;
        delete db;
        WORLD_FOLDERS::TearDown();
    }
    // Null from the start because TearDown also runs after a SetUp that stopped early, and
    // deleting null does nothing.
    DATABASE* db = nullptr;
    DATABASE* kept = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(StatsSourceTest, PlusFiguresAreMeasuredAgainstTheSeasonOrTheSubLeaguesRecord) {
    ASSERT_NE(stats_league_source(), nullptr);
    const STATS_LEAGUE_SOURCE& source = *stats_league_source();
    EXPECT_EQ(source.get_sub_league_index(1), 0);
    EXPECT_EQ(source.get_sub_league_index(4), 1);
    // A team in no division gets 0, the same answer as a team of the first sub-league.
    EXPECT_EQ(source.get_sub_league_index(99), 0);
    EXPECT_EQ(source.get_games_per_season(1), 100);
    EXPECT_EQ(source.get_first_league_id(), 1);
    EXPECT_FALSE(source.has_league(7));

    struct CASE {
        int32_t league_id, year, team_id;
        double ops_plus, era_plus;
    };
    // A line of OBP .352 and SLG .480 and an ERA of 3.20.
    for (const CASE& c : {CASE{1, 2011, 1, (0.352 / 0.320 + 0.480 / 0.400 - 1.0) * 100.0, 4.00 / 3.20 * 100.0},
                          CASE{1, 2010, 3, (0.352 / 0.300 + 0.480 / 0.450 - 1.0) * 100.0, 5.00 / 3.20 * 100.0},
                          CASE{7, 2011, 1, 100.0, 100.0}}) {
        BATTING_STATS batting;
        batting.league_id = c.league_id;
        batting.year = c.year;
        batting.team_id = c.team_id;
        batting.obp = 0.352;
        batting.slg = 0.480;
        batting.compute_ops_plus();
        EXPECT_NEAR(batting.ops_plus, c.ops_plus, 1e-9) << c.league_id << " " << c.year;
        PITCHING_STATS pitching;
        pitching.league_id = c.league_id;
        pitching.year = c.year;
        pitching.team_id = c.team_id;
        pitching.era = 3.20;
        pitching.compute_era_plus();
        EXPECT_NEAR(pitching.era_plus, c.era_plus, 1e-9) << c.league_id << " " << c.year;
    }

    // Without a loaded world every league is unknown again.
    gs_game_database = nullptr;
    BATTING_STATS batting;
    batting.league_id = 1;
    batting.year = 2011;
    batting.obp = 0.352;
    batting.slg = 0.480;
    batting.compute_ops_plus();
    // With the world in place this same line gave 130. The comparison is exact because 100 is here
    // a fixed fallback and not the result of a division.
    EXPECT_EQ(batting.ops_plus, 100.0);
}

}  // namespace
