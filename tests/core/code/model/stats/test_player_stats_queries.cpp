// Tests of the player's statistics queries: season, career, per-team and minor-league sums, lists, lookups,
// rookie test and projections.
#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/stats/player_stats_queries.h"
#include "stats_test_world.h"
#include "zirk/ptrarray.h"

using stats_test::batting_line;

namespace {

// A hitter who played 2030 for team 1, started 2031 with team 1, was traded
// to team 2 within the season (his line there has split 0) and also played
// for the Triple A affiliate.
class PlayerStatsQueries : public stats_test::STATS_WORLD {
protected:
    void SetUp() override {
        STATS_WORLD::SetUp();
        PLAYER& p = add_player(6);
        p.team_id = 2;
        p.league_id = 1;
        p.date_of_birth.set_date(7, 2000, 1);
        PTRARRAY& lines = p.lists_part().season_batting_lines;
        batting_line(p, lines, 2030, 1, 1, 1, 1, 100, 30)->g = 30;
        batting_line(p, lines, 2030, 1, 1, 1, 2, 40, 10)->g = 12;  // versus left
        batting_line(p, lines, 2030, 3, 2, 2, 0, 10, 2)->g = 3;    // split 0, minor league
        batting_line(p, lines, 2031, 1, 1, 1, 1, 200, 50)->g = 60;
        batting_line(p, lines, 2031, 1, 1, 1, 2, 60, 20)->g = 20;   // versus left
        batting_line(p, lines, 2031, 2, 1, 1, 0, 150, 45)->g = 50;  // after the trade, split 0
        batting_line(p, lines, 2031, 3, 2, 2, 1, 80, 20)->g = 25;   // rehab at Triple A
        player = &p;
    }
    PLAYER* player = nullptr;
};

TEST_F(PlayerStatsQueries, SeasonSumsBySeasonLevelSplitAndTeam) {
    struct CASE {
        const char* what;
        int32_t league, level, team, split, sub_league;
        int32_t ab;
    };
    const CASE cases[] = {
        {"both teams of the season (split 0 counts as 1)", 1, 0, 0, 1, -1, 350},
        {"before the trade", 1, 0, 1, 1, -1, 200},
        {"a team without league lends its league", 0, 0, 2, 1, -1, 150},
        {"versus left", 1, 0, 0, 2, -1, 60},
        {"sub-league of the line's team", 1, 0, 0, 1, 1, 150},
        {"Triple A", 2, 2, 0, 1, -1, 80},
        {"wrong level", 1, 2, 0, 1, -1, 0},
    };
    for (const CASE& c : cases) {
        player->sum_season_batting_stats(c.league, c.level, c.team, c.split, c.sub_league);
        EXPECT_EQ(player->batting_stats().ab, c.ab) << c.what;
    }
}

TEST_F(PlayerStatsQueries, YearSumsTakeSplitOneAndZero) {
    struct CASE {
        int32_t year, league, team, sub_league, level;
        int32_t ab;
    };
    const CASE cases[] = {
        {0, 0, 0, -1, 0, 540},     // every year, every level
        {2031, 0, 0, -1, 1, 350},  // the majors of 2031
        {2031, 0, 0, -1, 2, 80},  {2030, 1, 1, -1, 0, 100},
        {2031, 1, 0, 1, 0, 150},  // the team's sub-league in that year
    };
    for (const CASE& c : cases) {
        player->sum_batting_stats(c.year, c.league, c.team, c.sub_league, c.level);
        EXPECT_EQ(player->batting_stats().ab, c.ab) << c.year << " level " << c.level;
    }
    player->sum_minor_league_batting_stats();
    EXPECT_EQ(player->batting_stats().ab, 80) << "split 0 never counts in the minor-league sums";
}

TEST_F(PlayerStatsQueries, CareerAndTeamSumsSetYearsAndSeasons) {
    player->sum_career_batting_stats(1, 1, 0, 0, 0);
    EXPECT_EQ(player->batting_stats().ab, 450);
    EXPECT_EQ(player->first_stats_year, 2030);
    EXPECT_EQ(player->last_stats_year, 2031);

    // Born 1 July 2000: 29 on 1 June 2030, 30 on 1 June 2031.
    player->sum_career_batting_stats(1, 1, 0, 0, 29);
    EXPECT_EQ(player->batting_stats().ab, 100);
    EXPECT_EQ(player->last_stats_year, 2030);

    player->sum_batting_stats_for_team(1);
    EXPECT_EQ(player->batting_stats().ab, 300);
    EXPECT_EQ(player->stats_season_count, 2);

    // Triple A: the split-0 line of 2030 and the line of 2031.
    player->sum_batting_stats_for_team(3);
    EXPECT_EQ(player->batting_stats().ab, 90);
    EXPECT_EQ(player->stats_season_count, 2);
    EXPECT_EQ(player->first_stats_year, 2030);
}

TEST_F(PlayerStatsQueries, ListsAndLookups) {
    PTRARRAY list;
    player->list_batting_lines(list, 2031, 0, 1);
    ASSERT_EQ(list.get_count(), 2) << "split 1 exactly: the split-0 line is left out";
    EXPECT_EQ(list.get_as<BASIC_BATTING_STATS>(0)->team_id, 3) << "newest first";
    EXPECT_EQ(list.get_as<BASIC_BATTING_STATS>(1)->team_id, 1);

    player->list_minor_batting_lines(list);
    EXPECT_EQ(list.get_count(), 1);

    ZIRK_STRING names;
    player->list_batting_team_names(names, 2031, 0);
    EXPECT_STREQ(names.c_str(), "CCC, BBB, AAA");

    EXPECT_EQ(player->get_first_year_in_league(1), 2030);
    EXPECT_EQ(player->get_last_year_in_league(2), 2031);
    EXPECT_TRUE(player->is_first_season(2030, 1));
    EXPECT_EQ(player->count_seasons_with_team(1), 2);
    EXPECT_EQ(player->get_main_team_id(), 1) << "team 1: 30 + 12 + 60 + 20 games against 50";
    EXPECT_EQ(player->get_last_team_id(1, -1), 2);
    EXPECT_EQ(player->get_last_team_id(0, -1), 3);
    EXPECT_EQ(player->get_main_level(2031), 1);
    EXPECT_TRUE(player->has_played_for_team(2031, 2));
    EXPECT_FALSE(player->has_played_for_team(2030, 2));
    EXPECT_TRUE(player->has_played_at_level(2, 2030));
    EXPECT_NE(player->find_season_batting_line(1, 1, 1, 2), nullptr);
    EXPECT_EQ(player->find_season_batting_line(1, 1, 2, 1), nullptr) << "the split must match exactly";
    list.remove_all();
}

// A season line of the year and league, batting or pitching, answers; the newer lines are passed over and
// a line of the year that does not match does not end the search.
TEST_F(PlayerStatsQueries, SeasonStatsOfAYearAndLeagueAreFoundAmongNewerAndOtherLines) {
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->year = 2030;
    pitching->team_id = 4;
    pitching->league_id = 4;
    player->lists_part().season_pitching_lines.add(pitching);
    const struct {
        int32_t year;
        int32_t league_id;
        bool has;
    } cases[] = {
        {2031, 1, true},  {2031, 2, true},  {2030, 2, true}, {2030, 1, true},   // the oldest line, under a later one of 2030
        {2030, 4, true},                                                           // a pitching line only
        {2031, 4, false}, {2029, 1, false}, {2032, 1, false}, {2030, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(player->has_season_stats(c.year, -1, c.league_id), c.has) << c.year << " league " << c.league_id;
}

TEST_F(PlayerStatsQueries, MainPositionGoesToTheMostGamesOlderLineWinningTies) {
    const auto add = [&](int32_t year, int32_t position, int32_t games) {
        BASIC_FIELDING_STATS* line = new BASIC_FIELDING_STATS;
        line->year = static_cast<int16_t>(year);
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        line->position = static_cast<int16_t>(position);
        line->g = static_cast<int16_t>(games);
        player->lists_part().season_fielding_lines.add(line);
    };
    add(2030, 4, 10);
    add(2031, 6, 40);
    add(2031, 4, 40);
    add(2031, 10, 90);  // designated hitter: a main position, never in the sums
    EXPECT_EQ(player->get_main_position(2030, 0), 4);
    EXPECT_EQ(player->get_main_position(2031, 0), 10);
    player->sum_season_fielding_stats(1, 0, 0, 11, -1);
    EXPECT_EQ(player->fielding_stats().g, 80);
    player->sum_career_fielding_stats(1, 4, 0);
    EXPECT_EQ(player->fielding_stats().g, 50) << "the newest line is included";
}

TEST_F(PlayerStatsQueries, RookieByPriorAtBatsThenServiceDays) {
    league(1).rules_min_service_days = 45;
    struct CASE {
        int32_t prior_ab;
        int32_t service_days;
        bool rookie;
    };
    const CASE cases[] = {{131, 0, false}, {130, 0, true}, {130, 45, false}, {130, 44, true}};
    for (const CASE& c : cases) {
        PLAYER& p = add_player(3);
        batting_line(p, p.lists_part().season_batting_lines, 2030, 1, 1, 1, 1, c.prior_ab, 0);
        batting_line(p, p.lists_part().season_batting_lines, 2031, 1, 1, 1, 1, 300, 0);
        p.mlb_service_days = static_cast<int16_t>(c.service_days + 100);
        p.mlb_service_days_this_year = 100;
        EXPECT_EQ(p.is_rookie(1), c.rookie) << c.prior_ab << " at bats, " << c.service_days << " days";
    }
}

TEST_F(PlayerStatsQueries, ProjectionsScaleToTheSchedule) {
    // 350 at bats and 95 hits in 110 games of league 1 (60 before the trade, 50 after).
    team(2).g = 130;
    player->project_season_batting_stats(1);
    EXPECT_EQ(player->batting_stats().g, 137) << "162 x 110 / 130";
    EXPECT_EQ(player->batting_stats().ab, 436);
    EXPECT_EQ(player->batting_stats().h, 118);
    // His new team has played fewer games than he has in the league (the trade; during a game his line
    // holds it and the team's record not yet): his own games scale, so the projection never passes the
    // season's 162 games.
    team(2).g = 81;
    player->project_season_batting_stats(1);
    EXPECT_EQ(player->batting_stats().g, 162);
    EXPECT_EQ(player->batting_stats().ab, 515);
    EXPECT_EQ(player->batting_stats().h, 140);

    // A starter capped by the rotation: 162 / (5 - 0.5) = 36 starts.
    PLAYER& pitcher = add_player(1);
    pitcher.team_id = 1;
    team(1).g = 81;
    team(1).rotation_size = 5;
    BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS;
    line->year = 2031;
    line->team_id = 1;
    line->league_id = 1;
    line->level_id = 1;
    line->split_id = 1;
    line->g = 20;
    line->gs = 20;
    line->ip = 100;
    line->ipf = 1;
    line->k = 50;
    pitcher.lists_part().season_pitching_lines.add(line);
    pitcher.project_season_pitching_stats(1);
    EXPECT_EQ(pitcher.pitching_stats().gs, 36);
    EXPECT_EQ(pitcher.pitching_stats().k, 90);
    EXPECT_EQ(pitcher.pitching_stats().ip, 180);
    EXPECT_EQ(pitcher.pitching_stats().ipf, 2);
    // No rotation to cap the starts, and more games of his than of his team: 162 games, no more.
    team(1).g = 10;
    team(1).rotation_size = 0;
    pitcher.project_season_pitching_stats(1);
    EXPECT_EQ(pitcher.pitching_stats().g, 162);
    EXPECT_EQ(pitcher.pitching_stats().k, 405);

    // Without games played by the team there is nothing to project: a total without games, so that no page
    // shows the season again as its projection.
    team(2).g = 0;
    player->project_season_batting_stats(1);
    EXPECT_EQ(player->batting_stats().g, 0);
    EXPECT_EQ(player->batting_stats().ab, 0);
    team(1).g = 0;
    pitcher.project_season_pitching_stats(1);
    EXPECT_EQ(pitcher.pitching_stats().g, 0);
}

TEST_F(PlayerStatsQueries, GameLineSumsAndOpponents) {
    // Games 1..4: 1 May at team 2, 3 May at home against team 2, 5 May a
    // spring game, 7 May at home against team 3 (league 2).
    const int32_t g1 = add_game(5, 1, 2, 1, GT_REGULAR, 1900);
    const int32_t g2 = add_game(5, 3, 1, 2, GT_REGULAR, 1900);
    const int32_t g3 = add_game(5, 5, 1, 2, GT_SPRING, 1300);
    const int32_t g4 = add_game(5, 7, 1, 3, GT_REGULAR, 1900, 2);
    const int32_t ids[] = {g1, g2, g3, g4};
    const int32_t leagues[] = {1, 1, 1, 2};
    for (int32_t i = 0; i < 4; ++i) {
        batting_line(*player, player->lists_part().game_batting_lines, 2031, 1, leagues[i], 1, 1, 1 << i, 0)
            ->game_id = ids[i];
    }
    CALENDAR_DATE may_3;
    may_3.set_date(5, 2031, 3);
    player->sum_batting_stats_since(may_3, 0);
    EXPECT_EQ(player->batting_stats().ab, 2 + 4 + 8);
    player->sum_batting_stats_since(may_3, 1);
    EXPECT_EQ(player->batting_stats().ab, 2 + 4);
    player->sum_batting_stats_to_date(g2, 1);
    EXPECT_EQ(player->batting_stats().ab, 1 + 2) << "regular games of league 1 up to 3 May";
    player->sum_batting_stats_to_date(g2, 0);
    EXPECT_EQ(player->batting_stats().ab, 0) << "no league, no sum";
    EXPECT_TRUE(player->has_spring_training_games_for(1));
    EXPECT_FALSE(player->has_spring_training_games_for(2));

    PTRARRAY opponents;
    player->list_opponent_teams(opponents);
    ASSERT_EQ(opponents.get_count(), 2);
    EXPECT_EQ(opponents.get(0), &team(2));
    EXPECT_EQ(opponents.get(1), &team(3));
    opponents.remove_all();
}

TEST_F(PlayerStatsQueries, TenFiveRightsNeedFiveStraightSeasonsWithTheOrganisation) {
    PLAYER& veteran = add_player(5);
    veteran.league_id = 1;
    veteran.team_id = 1;
    veteran.organization_id = 1;
    veteran.mlb_service_years = 10;
    league(1).ten_five_rule = 1;
    for (int32_t year = 2026; year <= 2030; ++year) {
        batting_line(veteran, veteran.lists_part().season_batting_lines, year, 1, 1, 1, 1, 400, 100);
    }
    EXPECT_TRUE(veteran.has_ten_five_rights());
    veteran.mlb_service_years = 9;
    EXPECT_FALSE(veteran.has_ten_five_rights());
    veteran.mlb_service_years = 10;
    veteran.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(2)->team_id = 2;  // 2028 elsewhere
    EXPECT_FALSE(veteran.has_ten_five_rights());
}

TEST_F(PlayerStatsQueries, ExpectedLineOfAnUnknownSetIsEmpty) {
    BATTING_RATINGS& shown = player->ratings.shown_ratings.batting_ratings_overall;
    shown.contact = shown.gap = shown.eye = shown.strikeouts = 100;
    shown.power = 100;
    player->compute_expected_batting_line(0, false);
    EXPECT_GT(player->batting_stats().ab, 0);
    EXPECT_GT(player->batting_stats().h, 0);
    player->compute_expected_batting_line(7, false);
    EXPECT_EQ(player->batting_stats().ab, 0);
}

}  // namespace
