// Tests of OPS+, ERA+, the zone rating, the "Career Highs" merge and the "162 Game AVG" line.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/stats/statistics_league.h"
#include "model/stats/statistics_totals.h"

namespace {

// One league (id 1, season 2010, 162 games) with a history record of 2009 in
// two sub-leagues; team 7 plays in sub-league 1, every other team in 0.
class FAKE_LEAGUES : public STATS_LEAGUE_SOURCE {
public:
    // Sets the qualifying limits of the career highs below; it is the same for any league id
    // asked.
    int32_t games = 162;
    // History records are indexed by sub-league for batting and pitching, but by position for
    // fielding.
    BATTING_STATS history_batting[2];
    PITCHING_STATS history_pitching[2];
    FIELDING_STATS history_fielding[10];
    BATTING_STATS season_batting;
    PITCHING_STATS season_pitching;
    FIELDING_STATS season_fielding[10];

    // Only league 1 exists. The other answers ignore the league id, so an unknown league is
    // recognised here alone.
    bool has_league(int32_t league_id) const override { return league_id == 1; }
    int32_t get_first_league_id() const override { return 1; }
    int32_t get_season_year(int32_t) const override { return 2010; }
    int32_t get_games_per_season(int32_t) const override { return games; }
    int32_t get_sub_league_index(int32_t team_id) const override { return team_id == 7 ? 1 : 0; }
    bool has_league_history(int32_t, int32_t year) const override { return year == 2009; }
    // The year is not checked here, because has_league_history answers for it; a sub-league
    // outside 0 and 1 gives a null pointer.
    const BATTING_STATS* get_history_batting(int32_t, int32_t, int32_t sub_league) const override {
        return sub_league >= 0 && sub_league < 2 ? &history_batting[sub_league] : nullptr;
    }
    const PITCHING_STATS* get_history_pitching(int32_t, int32_t, int32_t sub_league) const override {
        return sub_league >= 0 && sub_league < 2 ? &history_pitching[sub_league] : nullptr;
    }
    // In contrast to batting and pitching the year is checked here as well. position indexes the
    // array directly and must lie between 0 and 9.
    const FIELDING_STATS* get_history_fielding(int32_t, int32_t year, int32_t position) const override {
        return year == 2009 ? &history_fielding[position] : nullptr;
    }
    // Hands out the address of the member itself, so a test can change the league's figures after
    // the source is installed and the next calculation sees them.
    const BATTING_STATS* get_season_batting(int32_t) const override { return &season_batting; }
    const PITCHING_STATS* get_season_pitching(int32_t) const override { return &season_pitching; }
    const FIELDING_STATS* get_season_fielding(int32_t, int32_t position) const override {
        return &season_fielding[position];
    }
};

class StatisticsLeague : public ::testing::Test {
protected:
    void SetUp() override { install_stats_league_source(&leagues); }
    // The source is a member of the fixture and dies with it, so the pointer installed in SetUp
    // has to be withdrawn before that.
    void TearDown() override { install_stats_league_source(nullptr); }
    FAKE_LEAGUES leagues;
};

// OPS+ adds the on-base and slugging ratios to the league, subtracts 1 and scales by 100. Against
// the running season that is 0.35 / 0.33 + 0.5 / 0.42 - 1, about 125.1; against sub-league 0 of
// 2009 it is about 141.7, and against sub-league 1 exactly the league's 100.
TEST_F(StatisticsLeague, OpsPlusAgainstTheSeasonOrTheSubLeagueHistory) {
    leagues.season_batting.obp = 0.330;
    leagues.season_batting.slg = 0.420;
    leagues.history_batting[0].obp = 0.300;
    leagues.history_batting[0].slg = 0.400;
    leagues.history_batting[1].obp = 0.350;
    leagues.history_batting[1].slg = 0.500;
    struct CASE {
        int32_t league_id;
        int16_t year;
        int32_t team_id;
        double expected;
    };
    const CASE cases[] = {
        {1, 2010, 3, (0.35 / 0.33 + 0.5 / 0.42 - 1) * 100},  // this season
        {1, 2011, 3, (0.35 / 0.33 + 0.5 / 0.42 - 1) * 100},  // no history: the running season
        {1, 2009, 3, (0.35 / 0.30 + 0.5 / 0.40 - 1) * 100},  // history, sub-league 0
        {1, 2009, 7, (0.35 / 0.35 + 0.5 / 0.50 - 1) * 100},  // history, the team's sub-league 1
        {2, 2010, 3, 100.0},                                 // unknown league
    };
    for (const CASE& c : cases) {
        BATTING_STATS total;
        total.league_id = c.league_id;
        total.year = c.year;
        total.team_id = c.team_id;
        // The rates are set directly, since compute_ops_plus works from the stored obp and slg and
        // not from counters.
        total.obp = 0.35;
        total.slg = 0.5;
        total.compute_ops_plus();
        EXPECT_NEAR(total.ops_plus, c.expected, 1e-9) << c.league_id << " " << c.year << " " << c.team_id;
    }

    // A league without on-base figures leaves 100.
    leagues.season_batting.obp = 0.0;
    BATTING_STATS total;
    total.league_id = 1;
    total.year = 2010;
    total.obp = 0.35;
    total.slg = 0.5;
    total.compute_ops_plus();
    EXPECT_EQ(total.ops_plus, 100.0);

    // Without any installed source every league is unknown.
    install_stats_league_source(nullptr);
    // A value other than 100, to show that the neutral value is really written and not left over
    // from the call before.
    total.ops_plus = 5.0;
    total.compute_ops_plus();
    EXPECT_EQ(total.ops_plus, 100.0);
}

TEST_F(StatisticsLeague, EraPlus) {
    leagues.season_pitching.era = 4.2;
    leagues.history_pitching[1].era = 3.5;
    struct CASE {
        int32_t league_id;
        int16_t year;
        int32_t team_id;
        double era;
        double league_era;  // of the running season
        double expected;
    };
    const CASE cases[] = {
        {1, 2010, 3, 3.5, 4.2, 120.0},
        {1, 2009, 7, 7.0, 4.2, 50.0},  // the history record of the team's sub-league
        {1, 2010, 3, 0.0, 4.2, 999.0},
        {1, 2010, 3, 0.0, 0.0, 100.0},  // a league ERA of 0 wins over an ERA of 0
        {1, 2009, 3, 3.0, 4.2, 100.0},  // sub-league 0 of the history has no ERA
        {9, 2010, 3, 3.0, 4.2, 100.0},
    };
    for (const CASE& c : cases) {
        // Changes only the running season. The history cases must not react to it, which is why
        // their expected values do not contain 4.2.
        leagues.season_pitching.era = c.league_era;
        PITCHING_STATS total;
        total.league_id = c.league_id;
        total.year = c.year;
        total.team_id = c.team_id;
        total.era = c.era;
        total.compute_era_plus();
        EXPECT_NEAR(total.era_plus, c.expected, 1e-9) << c.league_id << " " << c.year << " " << c.era;
    }
}

TEST_F(StatisticsLeague, ZoneRatingAgainstTheLeagueOfTheYear) {
    // A reference into the installed source, so the change made to it at the end of the test
    // reaches the calculation too.
    FIELDING_STATS& shortstops = leagues.season_fielding[POSITION_SHORTSTOP];
    shortstops.plays = 1000;
    shortstops.plays_base = 1200;
    // The league rate for shortstops becomes (1000 - 40) / 1200 = 0.8. Both counts are above 250,
    // so nothing is added to them.
    shortstops.roe = 40;
    FIELDING_STATS& old_catchers = leagues.history_fielding[POSITION_CATCHER];
    // A count below 250 gets 250 added, which pulls a thin league record towards a rate of 1: 100
    // of 200 becomes 350 of 450. An empty record becomes 250 of 250.
    old_catchers.plays = 100;       // below 250: 350
    old_catchers.plays_base = 200;  // below 250: 450
    old_catchers.roe = 0;
    struct CASE {
        int16_t year;
        int16_t position;
        int32_t plays, plays_base, roe, rto, sba, pb;
        double rate;  // the league's (plays - roe) / plays_base
        // The factor for a play above or below the league, which depends on the position: 0.72 in
        // left field, 0.5 for the designated hitter, 0.6 for the others here.
        double weight;
    };
    const CASE cases[] = {
        {2010, POSITION_SHORTSTOP, 100, 110, 4, 0, 0, 0, 0.8, 0.6},
        {2009, POSITION_SHORTSTOP, 100, 110, 4, 0, 0, 0, 1.0, 0.6},  // history: empty for shortstops
        {2009, POSITION_CATCHER, 40, 50, 1, 6, 10, 2, 350.0 / 450, 0.6},
        {2010, POSITION_LEFT_FIELD, 80, 90, 0, 0, 0, 0, 1.0, 0.72},
        {2010, POSITION_DESIGNATED_HITTER, 10, 10, 0, 0, 0, 0, 1.0, 0.5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << " position " << c.position);
        FIELDING_STATS total;
        total.league_id = 1;
        total.year = c.year;
        total.position = c.position;
        total.plays = c.plays;
        total.plays_base = c.plays_base;
        total.roe = c.roe;
        total.rto = c.rto;
        total.sba = c.sba;
        total.pb = c.pb;
        total.compute_zone_rating();
        // Efficiency is the player's own rate relative to the league's, so 1 is average. The first
        // shortstop has 96 / 110 / 0.8, about 1.09.
        EXPECT_NEAR(total.eff, (static_cast<double>(c.plays - c.roe) / c.plays_base) / c.rate, 1e-12);
        // Dividing plays by the league rate puts them on the scale of plays_base. The first
        // shortstop gets 0.6 * (100 / 0.8 - 110 - 4) = 6.6.
        double zr = c.weight * (c.plays / c.rate - c.plays_base - c.roe);
        // The catcher of 2009 gets about 0.26 for his plays, 0.6 * (6 - 3) = 1.8 for throwing and
        // -0.5 for two passed balls, about 1.56 in all.
        if (c.position == POSITION_CATCHER) zr += 0.6 * (c.rto - 0.3 * c.sba) - 0.25 * c.pb;
        EXPECT_NEAR(total.zr, zr, 1e-9);
    }

    // A league with more errors than plays cannot rate anybody: 0, not a
    // division by zero.
    shortstops.plays = 300;
    shortstops.roe = 300;
    FIELDING_STATS total;
    total.league_id = 1;
    total.year = 2010;
    total.position = POSITION_SHORTSTOP;
    total.plays = 5;
    total.plays_base = 5;
    total.compute_zone_rating();
    EXPECT_EQ(total.zr, 0.0);
    EXPECT_EQ(total.eff, 0.0);
}

// Counters keep the larger value whatever the season's length, but the average is taken over only
// from a qualified season and only when it is better.
TEST_F(StatisticsLeague, CareerHighsOfABatter) {
    // 162 games: a season qualifies above round(3.1 * 162) = 502 plate appearances.
    struct CASE {
        int32_t pa;
        int32_t league_id;
        double other_avg;
        double expected_avg;
    };
    const CASE cases[] = {
        {503, 1, 0.350, 0.350},
        {502, 1, 0.350, 0.300},  // one short
        {503, 1, 0.250, 0.300},  // not better
        {600, 5, 0.350, 0.350},  // unknown league: measured in the first league
    };
    for (const CASE& c : cases) {
        BATTING_STATS best;
        best.pa = 550;
        best.hr = 30;
        best.avg = 0.300;
        best.rc = 80.0;
        best.vorp = 40.0;
        BATTING_STATS season;
        // keep_best_values may change the season it is given: league 5 is unknown, so the first
        // league's id is written into the argument, as the check after the call shows.
        season.league_id = c.league_id;
        season.pa = c.pa;
        season.hr = 45;
        season.avg = c.other_avg;
        season.rc = 90.0;
        season.ws = 20.0;
        season.ops_plus = 150.0;
        season.vorp = 60.0;
        best.keep_best_values(season);
        EXPECT_EQ(season.league_id, 1);
        EXPECT_EQ(best.avg, c.expected_avg) << c.pa << " " << c.other_avg;
        // The counter is merged even at 502 plate appearances, where the average is refused.
        EXPECT_EQ(best.pa, std::max(550, c.pa));
        EXPECT_EQ(best.hr, 45);
        EXPECT_EQ(best.rc, 90.0);  // no qualification needed
        EXPECT_EQ(best.ws, 20.0);
        EXPECT_EQ(best.ops_plus, 150.0);
        EXPECT_EQ(best.vorp, 40.0);  // never merged
    }

    // Without any league no season qualifies, however high its average.
    install_stats_league_source(nullptr);
    // A fresh record, so an average that stays at 0.0 proves the 0.420 was turned away in spite of
    // 700 plate appearances.
    BATTING_STATS best;
    BATTING_STATS season;
    season.league_id = 1;
    season.pa = 700;
    season.avg = 0.420;
    best.keep_best_values(season);
    EXPECT_EQ(best.avg, 0.0);
    EXPECT_EQ(season.league_id, 0);
}

// ERA is a figure where lower is better, and 0 stands for no value on either side. Without that
// rule an empty record would beat each real ERA.
TEST_F(StatisticsLeague, CareerHighsOfAPitcher) {
    struct CASE {
        int32_t ip, ipf, g, gs;
        double other_era;
        double best_era;
        // Kept apart from expected_era because a qualified season can still fail to replace the
        // ERA, as in the last case; k9 shows the qualification itself.
        bool qualifies;
        double expected_era;
    };
    // A pitcher with more than half his games in relief needs a quarter of 162, rounded down to 40
    // innings. With 30 starts in 60 games he is measured as a starter and 40 innings fall far
    // short of 162.
    const CASE cases[] = {
        {162, 0, 32, 32, 2.50, 3.00, true, 2.50},   // a starter with an inning per game
        {161, 2, 32, 32, 2.50, 3.00, false, 3.00},  // short of it
        {40, 0, 60, 10, 1.80, 3.00, true, 1.80},    // a reliever needs 162 / 4 = 40
        {39, 0, 60, 10, 1.80, 3.00, false, 3.00},
        {40, 0, 60, 30, 1.80, 3.00, false, 3.00},  // half his games in relief is not enough
        {200, 0, 33, 33, 3.50, 0.00, true, 3.50},  // 0 is no value yet
        {200, 0, 33, 33, 0.00, 3.00, true, 3.00},  // nor does 0 replace one
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ip << "." << c.ipf << " g " << c.g << " gs " << c.gs);
        PITCHING_STATS best;
        best.ip = 100;
        best.era = c.best_era;
        best.r9 = 12.0;
        best.k9 = 7.0;
        best.svp = 0.5;
        PITCHING_STATS season;
        season.league_id = 1;
        season.ip = c.ip;
        season.ipf = c.ipf;
        season.g = c.g;
        season.gs = c.gs;
        season.era = c.other_era;
        season.r9 = 11.0;
        season.k9 = 9.0;
        season.svp = 0.9;
        best.keep_best_values(season);
        EXPECT_EQ(best.era, c.expected_era);
        EXPECT_EQ(best.r9, 11.0);                     // lower without qualification
        EXPECT_EQ(best.svp, 0.9);                     // higher without qualification
        EXPECT_EQ(best.k9, c.qualifies ? 9.0 : 7.0);  // higher with qualification
        // Innings grow to the larger value without qualification, as the 162 and 161 innings of
        // the first two cases both do.
        EXPECT_EQ(best.ip, std::max(100, c.ip));
        EXPECT_EQ(best.g, c.g);
    }

    // Innings compare as a pair: 8 and 2 outs beat 8 and 1.
    PITCHING_STATS best;
    best.ip = 8;
    best.ipf = 1;
    PITCHING_STATS season;
    season.league_id = 1;
    season.ip = 8;
    // Taking the larger ip and the larger ipf separately would invent innings: 9.0 and 8.2 would
    // become 9.2.
    season.ipf = 2;
    best.keep_best_values(season);
    EXPECT_EQ(best.ip, 8);
    EXPECT_EQ(best.ipf, 2);
}

// Counters are scaled by 162 / g and rounded, then the rates are computed from the rounded
// counters. No league source is needed, so the test runs without the fixture.
TEST(StatisticsProjection, OneHundredSixtyTwoGames) {
    BATTING_STATS career;
    // Half a season makes the factor exactly 2, so no rounding disturbs the first comparison.
    career.g = 81;
    career.pa = 301;
    career.ab = 270;
    career.h = 81;
    career.d = 15;
    career.hr = 10;
    career.bb = 25;
    career.hp = 3;
    career.sf = 3;
    career.sb = 3;
    career.cs = 1;
    // Fills career.tb and career.obp, which the checks below compare against: 81 + 15 + 3 * 10 =
    // 126 total bases, doubled to 252.
    career.compute_derived_values();
    career.ops_plus = 115.0;
    BATTING_STATS result;
    result.vorp = 7.0;
    career.project_to_162_games(result);
    EXPECT_EQ(result.g, 162);
    EXPECT_EQ(result.pa, 602);
    EXPECT_EQ(result.ab, 540);
    EXPECT_EQ(result.h, 162);
    EXPECT_EQ(result.tb, 2 * career.tb);
    // OPS+ is carried over as it is, since a value relative to the league does not grow with the
    // number of games.
    EXPECT_EQ(result.ops_plus, 115.0);
    EXPECT_EQ(result.vorp, 7.0);  // not a counter
    EXPECT_DOUBLE_EQ(result.avg, 0.3);
    EXPECT_DOUBLE_EQ(result.obp, career.obp);
    EXPECT_DOUBLE_EQ(result.sbp, 75.0);

    // Odd game counts round half away from zero: 1 hit in 4 games is 40.5 -> 41.
    BATTING_STATS short_career;
    short_career.g = 4;
    short_career.h = 1;
    short_career.ab = 3;
    // The result still holds the first projection. The 41 hits below show that counters are
    // overwritten, not added to the 162 from before.
    short_career.project_to_162_games(result);
    EXPECT_EQ(result.h, 41);
    EXPECT_EQ(result.ab, 122);  // 121.5
    // The average follows the rounded counters and is about 0.336, not the 1 / 3 of the career
    // itself.
    EXPECT_DOUBLE_EQ(result.avg, 41.0 / 122);

    // No games: the result stays untouched.
    BATTING_STATS nothing;
    // Without games the factor would divide by zero. The 10 hits here would show in the result if
    // anything were copied before that check.
    nothing.h = 10;
    BATTING_STATS untouched;
    untouched.h = 3;
    untouched.avg = 0.2;
    nothing.project_to_162_games(untouched);
    EXPECT_EQ(untouched.h, 3);
    EXPECT_EQ(untouched.avg, 0.2);
    // Even the game count stays 0 and is not set to 162.
    EXPECT_EQ(untouched.g, 0);
}

}  // namespace
