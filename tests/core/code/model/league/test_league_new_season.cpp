// The new-season reset at the preseason: counters of the league's family, the teams' season, the league's
// totals and the regular-season results start again; waivers still running and minor leagues' own players
// are left alone.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "season_world.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;


PLAYER& counted_player(SEASON_RECORDS& records, int32_t league_id, uint8_t free_agent) {
    PLAYER& player = records.add_player();
    player.league_id = league_id;
    player.free_agent = free_agent;
    player.mlb_service_days_this_year = 30;
    player.secondary_service_days_this_year = 20;
    player.dl_days_this_year = 10;
    return player;
}

TEST(LeagueNewSeason, TheTopLeagueResetsItsFamilyTeamsTotalsAndResults) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}, {2}});
    LEAGUE& minor = records.add_league("Minor");
    minor.parent_league_id = league.league_id;
    LEAGUE& other = records.add_league("Other");

    PLAYER& own = counted_player(records, league.league_id, 0);
    PLAYER& in_minor = counted_player(records, minor.league_id, 0);
    PLAYER& free_agent = counted_player(records, 0, 1);
    PLAYER& elsewhere = counted_player(records, other.league_id, 0);
    // Waivers: one still running, one run out without a claim, one claimed.
    PLAYER& waiting = counted_player(records, league.league_id, 0);
    waiting.is_on_waivers = 1;
    waiting.days_on_waivers_left = 2;
    PLAYER& cleared = counted_player(records, league.league_id, 0);
    cleared.is_on_waivers = 1;
    PLAYER& claimed = counted_player(records, league.league_id, 0);
    claimed.is_on_waivers = 1;
    claimed.claimed_team_id = 1;

    TEAM& team = *records.team(1);
    team.w = 90;
    team.l = 72;
    team.game_results.add(new GAME_RESULT);
    league.season_batting_totals[0].ab = 5000;
    league.season_pitching_totals.dp = 100;
    league.season_fielding_totals[3].e = 12;
    league.league_totals_line_drives = 400;
    auto* game = new SCHEDULED_GAME;
    game->league_id = league.league_id;
    game->home_team = 1;
    game->away_team = 2;
    game->game_type = GT_REGULAR;
    records.w().scheduled_games.add(game);
    game->game_id = records.w().scheduled_games.get_count();
    game->played = 1;
    game->runs0 = 4;

    league.reset_for_new_season();

    for (PLAYER* player : {&own, &in_minor, &free_agent}) {
        EXPECT_EQ(player->mlb_service_days_this_year, 0) << player->id;
        EXPECT_EQ(player->secondary_service_days_this_year, 0) << player->id;
        EXPECT_EQ(player->dl_days_this_year, 0) << player->id;
    }
    EXPECT_EQ(elsewhere.mlb_service_days_this_year, 30);
    EXPECT_EQ(waiting.is_on_waivers, 1);
    EXPECT_EQ(cleared.is_on_waivers, 0);
    EXPECT_EQ(claimed.is_on_waivers, 1);
    EXPECT_EQ(team.w, 0);
    EXPECT_EQ(team.l, 0);
    EXPECT_EQ(team.game_results.get_count(), 0);
    EXPECT_EQ(league.season_batting_totals[0].ab, 0);
    EXPECT_EQ(league.season_pitching_totals.dp, 0);
    EXPECT_EQ(league.season_fielding_totals[3].e, 0);
    EXPECT_EQ(league.league_totals_line_drives, 0);
    EXPECT_EQ(game->played, 0);
    EXPECT_EQ(game->runs0, 0);

    // A minor league's own reset leaves every player's counters alone.
    in_minor.mlb_service_days_this_year = 15;
    minor.reset_for_new_season();
    EXPECT_EQ(in_minor.mlb_service_days_this_year, 15);
}

}  // namespace
