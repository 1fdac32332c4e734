// Tests of a league's structure queries, its game operations and its standings.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "season_world.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;
using season_test::set_record;

// Teams get ids 1 to 5 in build order: 1 and 2 in the first division, 3 in the second, 4 and 5 in
// the other sub-league. The extra slot makes six slots for five teams, so the counts give 6 and 4
// where the lists hold 5 and 3.
TEST(LeagueStructure, TeamListsSkipMissingTeamsButCountTheirSlots) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2, 1}, {2}});
    // A slot whose team is gone.
    league.get_division(0, 1)->add_team_id(records.add_empty_team_slot());
    PTRARRAY list;
    EXPECT_EQ(league.get_teams(list), 2);
    ASSERT_EQ(list.get_count(), 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(list.get_as<TEAM>(i)->team_id, i + 1);
    EXPECT_EQ(league.get_team_count(-1), 6);
    EXPECT_EQ(league.get_team_count(0), 4);
    // The same list is reused for each query, so every call has to drop the previous contents
    // first. An unknown division such as 7 leaves it empty rather than stale, and sub-league -1
    // stands for the whole league.
    league.get_sub_league_teams(list, 1);
    ASSERT_EQ(list.get_count(), 2);
    EXPECT_EQ(list.get_as<TEAM>(0)->team_id, 4);
    league.get_division_teams(list, 0, 1);
    ASSERT_EQ(list.get_count(), 1);
    league.get_division_teams(list, 0, 7);
    EXPECT_EQ(list.get_count(), 0);
    league.get_sub_league_teams(list, -1);
    EXPECT_EQ(list.get_count(), 5);

    // A result of 0 is ambiguous: it is the index of the first division and also the answer when
    // the team or the sub-league isn't found. Callers can't use it as proof of membership.
    EXPECT_EQ(league.get_team_division_index(0, 3), 1);
    EXPECT_EQ(league.get_team_division_index(0, 1), 0);
    EXPECT_EQ(league.get_team_division_index(0, 4), 0);  // not in that sub-league
    EXPECT_EQ(league.get_team_division_index(5, 3), 0);

    league.get_division(0, 1)->name = "";
    EXPECT_STREQ(league.get_division_name(0, 0).c_str(), "Division 1");
    EXPECT_STREQ(league.get_division_name(0, 1).c_str(), "Sub 1");
    EXPECT_STREQ(league.get_division_name(4, 0).c_str(), "");
}

TEST(LeagueStructure, AffiliatedAndFeederLeagues) {
    SEASON_RECORDS records;
    LEAGUE& top = records.add_league();
    LEAGUE& minor = records.add_league();
    EXPECT_FALSE(top.has_affiliated_leagues());
    // Both links are set at first, and the feeding link takes precedence: the league counts as a
    // feeder and not as an affiliate until that id is back to 0. A deleted league counts as
    // neither parent's affiliate nor anything else here, although its links stay set.
    minor.parent_league_id = top.league_id;
    minor.feeding_league_id = static_cast<int16_t>(top.league_id);
    EXPECT_FALSE(top.has_affiliated_leagues());  // a feeder is not an affiliate
    EXPECT_TRUE(top.has_feeder_leagues());
    minor.feeding_league_id = 0;
    EXPECT_TRUE(top.has_affiliated_leagues());
    minor.deleted = 1;
    EXPECT_FALSE(top.has_affiliated_leagues());
    EXPECT_FALSE(top.has_affiliated_leagues_in_setup_database());
}

TEST(LeagueStructure, DefaultTotalsAndEquivalencies) {
    SEASON_RECORDS records;
    LEAGUE& parent = records.add_league();
    LEAGUE& league = records.add_league();
    league.league_level = 9;  // no row of its own: major-league totals
    league.set_default_league_totals();
    // The sum is 184059. The next check takes 5042 out of both sides of the fraction, 38482 /
    // 127216, or about 0.302.
    EXPECT_EQ(league.league_totals_pa, 165849 + 16620 + 1590);
    EXPECT_DOUBLE_EQ(league.league_totals_babip, (43524.0 - 5042) / (165849 - 5042 - 33591));
    EXPECT_EQ(league.league_totals_mod_h, 1.0);
    EXPECT_EQ(league.engine_mod_ground_dp, 1.0);

    // The parent's values differ so that the product shows: level 3 scales the average by 0.8 and
    // home runs by 0.75, giving 0.9 * 0.8 = 0.72 and 1.0 * 0.75 = 0.75. With the parent unresolved
    // the factor 0.8 stands alone.
    parent.ml_equivalencies_avg = 0.9;
    parent.ml_equivalencies_hr = 1.0;
    league.parent_league_id = parent.league_id;
    league.league_level = 3;
    league.set_ml_equivalencies();
    EXPECT_DOUBLE_EQ(league.ml_equivalencies_avg, 0.72);
    EXPECT_DOUBLE_EQ(league.ml_equivalencies_hr, 0.75);
    // A parent that no longer resolves counts as neutral.
    league.parent_league_id = 99;
    league.set_ml_equivalencies();
    EXPECT_DOUBLE_EQ(league.ml_equivalencies_avg, 0.8);

    auto* nation = new NATION;
    nation->nation_id = 3;
    nation->baseball_quality = 0;
    records.w().nations.add(nation);
    league.nation_id = 3;
    // Levels 7 and 8 take their values from the nation's quality. Level 8 counts one step lower,
    // yet both expect the same figures at quality 0, so the step down must stop at 0 and not go to
    // -1.
    for (uint8_t level : {uint8_t{7}, uint8_t{8}}) {
        league.league_level = level;
        league.set_ml_equivalencies();
        EXPECT_DOUBLE_EQ(league.ml_equivalencies_avg, 0.4);
        EXPECT_DOUBLE_EQ(league.ml_equivalencies_k, 0.4);
        EXPECT_DOUBLE_EQ(league.ml_equivalencies_hr, 0.2);
    }
    nation->baseball_quality = 3;
    // The loop left the level at 8, so quality 3 counts as 2 and the result is 0.52.
    league.set_ml_equivalencies();  // a winter league: one below the nation
    EXPECT_DOUBLE_EQ(league.ml_equivalencies_hr, 2 * 0.16 + 0.2);
}

TEST(LeagueGames, DeleteSeasonGamesBySubLeagueAndLastRegularDate) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}, {2}});
    const int32_t id = league.league_id;
    // With no games scheduled, the league's start date is the answer.
    EXPECT_TRUE(league.get_last_regular_season_date().is_same_day(league.start_date));
    records.add_game(id, 1, 2, date(5, 4, 2030)).played = 1;
    records.add_game(id, 3, 4, date(9, 9, 2030));
    // This game and the playoff game both fall after 9 September, so the date check below fails if
    // deleted or playoff games are taken into account. The date helper takes day, month, year.
    records.add_game(id, 1, 3, date(20, 9, 2030)).deleted = 1;
    records.add_game(id, 2, 4, date(1, 10, 2030), GT_PLAYOFF);
    records.add_game(id, 0, 0, date(10, 7, 2030), GT_ALLSTAR);
    EXPECT_TRUE(league.get_last_regular_season_date().is_same_day(date(9, 9, 2030)));

    // Sub-league 1 holds teams 3 and 4, so the game of 3 against 4 goes and the game of 1 against
    // 2 stays.
    league.delete_season_games(1);
    // The playoff game goes for the whole league; of the regular season only
    // the sub-league's game; the All-Star game has no team of it.
    EXPECT_EQ(records.games_of(id, GT_PLAYOFF).size(), 0u);
    ASSERT_EQ(records.games_of(id, GT_REGULAR).size(), 1u);
    EXPECT_EQ(records.games_of(id, GT_REGULAR)[0]->home_team, 1);
    EXPECT_EQ(records.games_of(id, GT_ALLSTAR).size(), 1u);

    // The reset keeps the surviving game in the schedule and only marks it unplayed. Deleting with
    // -1 then clears the whole league, including the All-Star game that the sub-league call
    // spared.
    league.reset_regular_season_games();
    EXPECT_EQ(records.games_of(id, GT_REGULAR)[0]->played, 0);
    league.delete_season_games(-1);
    EXPECT_EQ(records.games_of(id).size(), 0u);
}

// One division whose teams the test gives records.
class Standings : public ::testing::Test {
protected:
    // Teams 1 and 2 form division 0 and teams 3 and 4 division 1 of a single sub-league, so the
    // tests can run division and wild-card races side by side. State 2 is the one in which the
    // standings count teams normally; the offseason test switches to 4.
    void SetUp() override {
        league = &records.add_league();
        league->league_state = 2;
        records.build_structure(*league, {{2, 2}});
    }
    // The pointer is dereferenced unchecked, so the id must be one of the teams built in SetUp.
    TEAM& team(int32_t id) { return *records.team(id); }
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
};

TEST_F(Standings, GamesBehindPlacesAndMagicNumbers) {
    // Team 1 is unbeaten but still placed second, because the order goes by games behind and not
    // by percentage: ((20 - 10) + (0 - 5)) / 2 = 2.5. A team that isn't leading gets 1000 as its
    // magic number.
    set_record(team(1), 10, 0);
    set_record(team(2), 20, 5);
    league->update_standings();
    EXPECT_EQ(team(2).gb, 0.0);
    EXPECT_EQ(team(2).pos, 1);
    EXPECT_EQ(team(2).standings_status, 1);
    EXPECT_EQ(team(1).gb, 2.5);
    EXPECT_EQ(team(1).pos, 2);
    EXPECT_EQ(team(1).magic_number, 1000);
    // Magic number against the team in second place: 162 - 0 - 20 + 1.
    EXPECT_EQ(team(2).magic_number, 143);

    // Equal records share first place, and each leader's magic number is computed against the
    // other: 162 - 20 - 30 + 1 = 113.
    set_record(team(3), 30, 20);
    set_record(team(4), 30, 20);
    league->update_standings();
    for (int32_t id : {3, 4}) {
        EXPECT_EQ(team(id).pos, 1);
        EXPECT_EQ(team(id).standings_status, 1);
        EXPECT_EQ(team(id).magic_number, 162 - 20 - 30 + 1);
    }
}

TEST_F(Standings, OffseasonLeavesOutTeamsWithoutGames) {
    league->league_state = 4;
    set_record(team(1), 0, 0);
    // A leftover percentage is planted so that the 0.0 below proves the update resets it. The team
    // without games also gets 162 games behind, which leaves team 2 with nobody to be compared
    // with.
    team(1).pct = 0.7;
    set_record(team(2), 3, 1);
    league->update_standings();
    EXPECT_EQ(team(1).pct, 0.0);
    EXPECT_EQ(team(1).gb, 162.0);
    EXPECT_EQ(team(2).standings_status, 0);  // alone: nothing computed
}

TEST_F(Standings, ClinchMarksAndRaceGamesBehind) {
    // A short season of 20 games brings the magic numbers near zero. A magic number of 1 doesn't
    // clinch yet, while -6 and -5 do; clinched is 1 for a division and 2 for a wild card.
    league->rules_schedule_games_per_team = 20;
    league->league_playoffs.num_wild_cards = 1;
    set_record(team(1), 13, 6);  // magic 20 - 7 - 13 + 1 = 1: no mark yet
    set_record(team(2), 12, 7);
    set_record(team(3), 19, 0);  // magic 20 - 8 - 19 + 1 = -6: "x-"
    set_record(team(4), 11, 8);
    league->update_clinch_marks();
    EXPECT_STREQ(team(3).standings_marker.c_str(), "x-");
    EXPECT_EQ(team(3).clinched, 1);
    EXPECT_STREQ(team(1).standings_marker.c_str(), "");
    // The wild-card race of 2 and 4: 2 holds the place with magic number
    // 20 - 8 - 12 + 1 = 1; 4 is one game behind it.
    EXPECT_EQ(team(2).clinched, 0);
    // Only the teams that don't lead a division race for the wild card, so team 4 is measured
    // against team 2: ((12 - 11) + (8 - 7)) / 2 = 1.
    EXPECT_EQ(team(4).games_out, 1);
    // The division figures stand at the end.
    EXPECT_EQ(team(2).gb, 1.0);
    EXPECT_EQ(team(2).standings_status, 0);
    EXPECT_EQ(team(1).standings_status, 1);

    set_record(team(4), 5, 14);  // now 20 - 14 - 12 + 1 = -5: "z-"
    league->update_clinch_marks();
    EXPECT_STREQ(team(2).standings_marker.c_str(), "z-");
    EXPECT_EQ(team(2).clinched, 2);
    EXPECT_STREQ(team(1).standings_marker.c_str(), "");

    // Full-season marks don't apply to a split season, so the update must also take back the mark
    // that team 3 already holds.
    league->league_playoffs.split_season = 1;
    league->update_clinch_marks();
    EXPECT_STREQ(team(3).standings_marker.c_str(), "");
    EXPECT_EQ(team(3).clinched, 0);
}

TEST_F(Standings, NegativeWildCardGamesBehindStoresZero) {
    // The wild-card place goes by percentage to team 4 (10-0); team 2 (20-5)
    // has played more, so its games behind that place come out at -2.5.
    league->league_playoffs.num_wild_cards = 1;
    set_record(team(1), 40, 5);
    // Teams 1 and 3 lead their divisions, leaving 2 and 4 for the one place. Team 2 behind team 4
    // gives ((10 - 20) + (5 - 0)) / 2 = -2.5, which is stored as 0.
    set_record(team(2), 20, 5);
    set_record(team(3), 50, 0);
    set_record(team(4), 10, 0);
    league->update_clinch_marks();
    EXPECT_EQ(team(2).clinched, 0);
    EXPECT_EQ(team(2).games_out, 0);
    EXPECT_EQ(team(4).games_out, 0);
    EXPECT_EQ(team(1).games_out, 0);
}

TEST_F(Standings, WildCardCutoffAndSpringStandings) {
    // 1.0 is the answer when there is no cutoff: with no wild cards, and again below when three
    // places face only two teams that aren't leading. With one place, team 2's 5-5 beats team 4's
    // 4-6 and sets it at 0.5.
    EXPECT_EQ(league->get_wild_card_cutoff_pct(0), 1.0);
    league->league_playoffs.num_wild_cards = 1;
    set_record(team(1), 6, 4);
    set_record(team(2), 5, 5);
    set_record(team(3), 7, 3);
    set_record(team(4), 4, 6);
    EXPECT_DOUBLE_EQ(league->get_wild_card_cutoff_pct(0), 0.5);
    league->league_playoffs.num_wild_cards = 3;
    EXPECT_EQ(league->get_wild_card_cutoff_pct(0), 1.0);

    const int32_t id = league->league_id;
    // runs1 belongs to the first team passed to add_game. Team 1 loses the first game 5-6 and wins
    // two by 5-1, so it stands 2-1 and team 2 is ((2 - 1) + (2 - 1)) / 2 = 1 game behind. Team 3
    // has played nothing and must get 0.0 without a division by zero.
    for (int32_t i = 0; i < 3; ++i) {
        SCHEDULED_GAME& g = records.add_game(id, 1, 2, date(1 + i, 3, 2030), GT_SPRING);
        g.played = 1;
        g.runs1 = 5;
        g.runs0 = static_cast<uint8_t>(i == 0 ? 6 : 1);
    }
    league->update_spring_training_standings();
    EXPECT_DOUBLE_EQ(team(1).spring_pct, 2.0 / 3.0);
    EXPECT_EQ(team(1).spring_gb, 0.0);
    EXPECT_EQ(team(2).spring_gb, 1.0);
    EXPECT_EQ(team(3).spring_pct, 0.0);
}

TEST_F(Standings, HalfSeasonWinners) {
    // Four games per team make halves of two. Over the whole season both teams are 2-2, so only a
    // count kept to the requested half can name a winner. Without a split season there is no half
    // to win and the result is null.
    league->rules_schedule_games_per_team = 4;
    EXPECT_EQ(league->get_half_season_winner(0, 0, 1), nullptr);
    league->league_playoffs.split_season = 1;
    const int32_t id = league->league_id;
    // Team 1 wins the first two games, team 2 the last two.
    for (int32_t i = 0; i < 4; ++i) {
        SCHEDULED_GAME& g = records.add_game(id, 1, 2, date(1 + i, 5, 2030));
        g.played = 1;
        g.runs1 = static_cast<uint8_t>(i < 2 ? 3 : 1);
        g.runs0 = 2;
    }
    EXPECT_EQ(league->get_half_season_winner(0, 0, 1)->team_id, 1);
    EXPECT_EQ(league->get_half_season_winner(0, 0, 2)->team_id, 2);
}

}  // namespace
