// Tests of the league's average ratings pass on a tiny league.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "stats_test_world.h"

namespace {

// League 1 has two teams (teams 1 and 2): every group takes 0 + 2 players,
// starters 2 x rotation size 2 = 4, middle relievers 10.
class LeagueAverageRatings : public stats_test::STATS_WORLD {
protected:
    void SetUp() override {
        STATS_WORLD::SetUp();
        league(1).ai_rotation_size = 2;
        // The arguments are month, year, day: this is 14 June 2031. The ages expected below are
        // measured against this day.
        today.set_date(6, 2031, 14);
    }
    // Builds a catcher of league 1 whose three values differ by fixed steps, so a check can tell
    // which of them a rating level was averaged from: an overall of 90 gives 91 for ratings and
    // 100 for talent. The hp rating is a tenth of contact, cut to a whole number.
    PLAYER& catcher(int32_t overall, int32_t contact) {
        PLAYER& p = add_player(2);
        p.league_id = 1;
        p.values.overall_value = static_cast<int16_t>(overall);
        p.values.ratings_value = static_cast<int16_t>(overall + 1);
        p.values.talent_value = static_cast<int16_t>(overall + 10);
        p.ratings.true_ratings.batting_ratings_overall.contact = static_cast<uint8_t>(contact);
        p.ratings.true_ratings.batting_ratings_overall.power = 100;
        p.ratings.true_ratings.batting_ratings_overall.hp = static_cast<uint8_t>(contact / 10);
        p.age = 30;
        p.date_of_birth.set_date(12, 2000, 14);  // half a year past his birthday
        return p;
    }
    // Counts the entries of one group in a value list. The key is a position or a pitching role,
    // or one of the collecting groups 10 and 1, so the same player can be counted under two keys.
    int32_t count_values(const PTRARRAY& list, int32_t key) {
        int32_t n = 0;
        for (int32_t i = 0; i < list.get_count(); ++i) n += list.get_as<LEAGUE_VALUE>(i)->key == key;
        return n;
    }
    CALENDAR_DATE today;
};

TEST_F(LeagueAverageRatings, BestOfEachGroupWithinItsQuota) {
    catcher(90, 100);
    catcher(50, 10);  // beyond the quota of two catchers
    PLAYER& prospect = catcher(70, 60);
    // He belongs to no league yet and comes in through the draft league alone. With 70 he takes
    // the second catcher's place ahead of the 50.
    prospect.league_id = 0;
    prospect.draft_league_id = 1;  // a drafted prospect competes too
    // This player and the next would beat both counted catchers, and their contact of 250 would
    // lift the average far above 80, so either one slipping in shows at once.
    PLAYER& retired = catcher(99, 250);
    retired.retired = 1;
    PLAYER& elsewhere = catcher(95, 250);
    elsewhere.league_id = 2;
    PLAYER& starter = add_player(1);
    starter.role = 11;
    starter.league_id = 1;
    starter.values.overall_value = 80;
    starter.values.pitching_value = 81;
    starter.ratings.true_ratings.pitching_ratings_overall.stuff = 120;
    starter.ratings.true_ratings.pitching_ratings_overall.hp = 5;
    starter.age = 25;
    starter.date_of_birth.set_date(6, 2006, 14);  // his birthday today
    // Stale averages from an earlier pass: both must be overwritten, the second even by a 0,
    // because there are counted pitchers and batters this time.
    league(1).avg_rating_stuff = 77;
    league(1).avg_rating_eye = 33;

    compute_league_average_ratings(league(1), database->players, 2, today);
    const LEAGUE& l = league(1);
    // The first index selects the value that is averaged, the second the group. Level 0 takes the
    // overall value, level 1 the ratings value, (91 + 71) / 2 = 81, and levels 2 and 3 both expect
    // the talent average, (100 + 80) / 2 = 90.
    EXPECT_EQ(l.position_rating_levels[0][2], 80) << "(90 + 70) / 2";
    EXPECT_EQ(l.position_rating_levels[1][2], 81);
    EXPECT_EQ(l.position_rating_levels[2][2], 90);
    EXPECT_EQ(l.position_rating_levels[3][2], 90);
    EXPECT_EQ(l.position_rating_levels[0][11], 80);
    EXPECT_EQ(l.avg_rating_contact, 80);
    EXPECT_EQ(l.avg_rating_power, 100);
    EXPECT_DOUBLE_EQ(l.avg_rating_extra1, 8.0);  // (10 + 6) / 2, not rounded
    EXPECT_EQ(l.avg_rating_eye, 0) << "the counted batters' eye is 0";
    EXPECT_EQ(l.avg_rating_stuff, 120);
    EXPECT_DOUBLE_EQ(l.avg_rating_extra2, 5.0);
    // Seven averages share one integer division, zeros included: 300 / 7 gives 42.
    EXPECT_EQ(l.avg_rating_overall, (80 + 0 + 100 + 0 + 120 + 0 + 0) / 7);
    // Ages: two catchers 30 + 181/365, the starter exactly 25.
    EXPECT_NEAR(l.avg_rating_age, (2 * (30 + 181.0 / 365) + 25) / 3, 1e-9);
    // Three players count, two catchers and one starter, and each is entered twice: once under his
    // own group and once under the collecting group.
    EXPECT_EQ(l.rating_values.get_count(), 6);
    EXPECT_EQ(count_values(l.rating_values, 10), 2) << "every hitter once more as group 10";
    EXPECT_EQ(count_values(l.rating_values, 1), 1) << "every pitcher once more as group 1";
    EXPECT_EQ(count_values(l.potential_values, 2), 2);
}

TEST_F(LeagueAverageRatings, LeagueWithoutPitchersKeepsThePitchingAverages) {
    catcher(60, 80);
    LEAGUE& l = league(1);
    // With no pitcher to average, these three must stay as they are, and they still enter the
    // overall figure: 390 / 7 gives 55.
    l.avg_rating_stuff = 90;
    l.avg_rating_movement = 70;
    l.avg_rating_control = 50;
    compute_league_average_ratings(l, database->players, 2, today);
    EXPECT_EQ(l.avg_rating_stuff, 90);
    EXPECT_EQ(l.avg_rating_contact, 80);
    EXPECT_EQ(l.avg_rating_overall, (80 + 0 + 100 + 0 + 90 + 70 + 50) / 7);

    // A second pass starts its value lists afresh.
    compute_league_average_ratings(l, database->players, 2, today);
    // One catcher makes two entries, so a list carried over from the first pass would hold four.
    EXPECT_EQ(l.rating_values.get_count(), 2);
}

TEST_F(LeagueAverageRatings, QuotasFollowTheTeamCount) {
    // 30 teams: 40 per fielding group, 160 starters (rotation 5), 160 middle relievers, 40 closers.
    league(1).ai_rotation_size = 5;
    // There are 45 candidates for 40 places in each of the two groups, so five must drop out. All
    // catchers are equal, which means the test fixes how many are taken, not which ones.
    for (int32_t i = 0; i < 45; ++i) catcher(50, 50);
    for (int32_t i = 0; i < 45; ++i) {
        PLAYER& p = add_player(1);
        p.role = 13;
        p.league_id = 1;
    }
    compute_league_average_ratings(league(1), database->players, 30, today);
    EXPECT_EQ(count_values(league(1).rating_values, 2), 40);
    EXPECT_EQ(count_values(league(1).rating_values, 13), 40);
}

// The teams the league holds set the quotas: its All-Star shells and a club removed from it, which keep
// its id, do not.
TEST_F(LeagueAverageRatings, TheLeaguesOwnTeamsSetTheQuotas) {
    TEAM& all_stars = add_team("ALL", 1, 0, 0, 0);
    all_stars.allstar_team = 1;
    TEAM& removed = add_team("OLD", 1, 1, 0, 0);
    removed.inactive = 1;
    // Both extra teams carry league id 1, so counting by id alone would give four instead of two.
    EXPECT_EQ(count_league_teams(league(1), database->teams), 2);
    for (int32_t i = 0; i < 5; ++i) catcher(50, 50);
    // The counted teams are passed on as the quota base, which leaves room for two of the five
    // catchers, as with the fixture's own two teams.
    compute_league_average_ratings(league(1), database->players, count_league_teams(league(1), database->teams),
                                   today);
    EXPECT_EQ(count_values(league(1).rating_values, 2), 2);
}

}  // namespace
