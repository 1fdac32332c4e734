// A league's questions about its structure and its playoff teams.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"

namespace {

TEST(LEAGUE_QUESTIONS, DesignatedHitterOfTheFirstSubLeagueWithTheId) {
    LEAGUE league;
    auto* first = new SUB_LEAGUE(7, "North");
    auto* second = new SUB_LEAGUE(8, "South");
    // The twin repeats id 8 with the opposite setting, so the answer for 8 is true only if the
    // search stops at the first match. An unknown id, or a league without sub-leagues, answers
    // false.
    auto* twin = new SUB_LEAGUE(8, "Twin");
    second->designated_hitter = 1;
    first->designated_hitter = 0;
    twin->designated_hitter = 0;
    league.sub_leagues.add(first);
    league.sub_leagues.add(second);
    league.sub_leagues.add(twin);
    EXPECT_FALSE(league.sub_league_uses_dh(7));
    EXPECT_TRUE(league.sub_league_uses_dh(8));
    EXPECT_FALSE(league.sub_league_uses_dh(9));
    EXPECT_FALSE(LEAGUE().sub_league_uses_dh(0));
}

TEST(LEAGUE_QUESTIONS, PlayoffTeamsAreBothSidesOfEverySeries) {
    LEAGUE league;
    EXPECT_FALSE(league.is_playoff_team(3));
    // The finished series checks that the loser, team 3, still counts as a playoff team, and the
    // unfinished one that a series needs no winner yet. Id 0 stands for no team and must never
    // match.
    auto* finished = new PLAYOFF_FIXTURE;
    finished->team_id0 = 3;
    finished->team_id1 = 4;
    finished->finished = 1;
    finished->winner = 4;
    auto* later = new PLAYOFF_FIXTURE;
    later->team_id0 = 5;
    later->team_id1 = 6;
    later->round = 1;
    league.playoff_fixtures.add(finished);
    league.playoff_fixtures.add(later);
    for (int32_t id : {3, 4, 5, 6}) EXPECT_TRUE(league.is_playoff_team(id)) << id;
    EXPECT_FALSE(league.is_playoff_team(7));
    EXPECT_FALSE(league.is_playoff_team(0));
}

}  // namespace
