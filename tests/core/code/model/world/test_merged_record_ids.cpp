// Records merged from outside rewrite every id they hold through the map of its kind: a pair renames, an
// id without a pair and 0 stay, and each field goes through its own kind's list.
#include <gtest/gtest.h>

#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/id_map.h"

namespace {

// Every kind renames old id n to n + 100 for n in 1..9, except where a test adds its own pairs first;
// the ids 40 and up have no pair. Names, nations, leagues, teams, players, coaches, parks and games
// use different old ids in the tests so that a field sent through the wrong kind shows.
ID_MAP offset_map() {
    ID_MAP map;
    // ID_KINDS bounds the kinds, so a kind added before it gets its own pairs here without a
    // change to the loop.
    for (int32_t kind = 0; kind < ID_KINDS; ++kind) {
        // The new id is passed before the old one. Each kind has a hundred of its own: old id 3
        // becomes 103 under kind 0 and 203 under kind 1. No new id falls within 1 to 9, so a field
        // left as it was, or sent through another kind's list, differs from the expected number.
        for (int32_t id = 1; id <= 9; ++id) map.add(static_cast<ID_KIND>(kind), id + 100 * (kind + 1), id);
    }
    return map;
}
// The new id of old id n under kind in offset_map.
int32_t renamed(ID_KIND kind, int32_t id) { return id + 100 * (kind + 1); }

// Pins the lookup rules on a small map. The record tests below take their expected values from
// these rules.
TEST(MergedRecordIds, TheMapRenamesByTheFirstPairAndKeepsZeroAndUnknownIds) {
    ID_MAP map;
    map.add(ID_TEAM, 12, 3);
    // Old id 3 now has two pairs, 12 and then 13. The lookup gives 12, so a later pair doesn't
    // replace an earlier one.
    map.add(ID_TEAM, 13, 3);
    // A pair for old id 0 can be added but has no effect: 0 stands for no reference and must still
    // map to 0, not to 99.
    map.add(ID_TEAM, 99, 0);
    map.add(ID_PLAYER, 0, 4);  // a player left out of the merge
    EXPECT_EQ(map.map(ID_TEAM, 3), 12);
    EXPECT_EQ(map.map(ID_TEAM, 0), 0);
    EXPECT_EQ(map.map(ID_TEAM, 5), 5);
    // Pairs belong to one kind: team 3 becomes 12, but league 3 has no pair and stays 3.
    EXPECT_EQ(map.map(ID_LEAGUE, 3), 3);
    // A new id of 0 is a real result and clears the reference. It must not be taken for a missing
    // pair, which would leave the 4 in place.
    EXPECT_EQ(map.map(ID_PLAYER, 4), 0);
}

TEST(MergedRecordIds, APlayerRenamesEveryIdHeHolds) {
    const ID_MAP map = offset_map();
    PLAYER player;
    player.first_name_id = 1;
    player.nation_id = 2;
    player.second_nation_id = 45;  // no pair: stays
    player.team_id = 0;            // none: stays
    player.last_team_id = 3;
    player.organization_id = 4;
    player.league_id = 5;
    player.draft_league_id = 6;
    player.contract.contract_team_id = 7;
    player.contract.contract_league_id = 8;
    player.club().contract_extension.contract_team_id = 9;
    // The test keeps this pointer after handing the record to the player's list, and the checks at
    // the end read through it. Translation therefore has to change the stored records in place;
    // swapping in renamed copies would leave the old ids here. The same holds for the other
    // records built below.
    auto* season = new BASIC_BATTING_STATS;
    season->team_id = 3;
    season->league_id = 5;
    player.lists_part().season_batting_lines.add(season);
    auto* game = new BASIC_PITCHING_STATS;
    game->team_id = 3;
    game->league_id = 5;
    // A line for a single game also names its game, which has a kind of its own; the season line
    // above leaves that field at 0.
    game->game_id = 6;
    player.lists_part().game_pitching_lines.add(game);
    auto* fielding = new BASIC_FIELDING_STATS;
    fielding->team_id = 4;
    player.lists_part().season_fielding_lines.add(fielding);
    auto* at_bat = new SHORT_BATTING_STATS;
    at_bat->team_id = 3;
    // This opponent is a player, so the id goes through the players' list, while opponent_team_id
    // in a team's game result goes through the teams'.
    at_bat->opponent_player_id = 7;
    at_bat->game_id = 8;
    player.lists_part().at_bats.add(at_bat);
    auto* against = new INDIVIDUAL_BATTING_STATS;
    // The field name alone doesn't tell the kind: here opponent_id is a player, but in a team's
    // playoff series it is a team.
    against->opponent_id = 9;
    player.lists_part().individual_batting_lines.add(against);
    auto* award = new PLAYER_AWARD;
    award->team_id = 1;
    award->league_id = 2;
    player.lists_part().awards.add(award);
    auto* streak = new PLAYER_STREAK;
    streak->league_id = 3;
    player.lists_part().streaks.add(streak);
    auto* leader = new PLAYER_LEAGUE_LEADER;
    leader->league_id = 4;
    player.lists_part().league_leaders.add(leader);
    // Scouting reports hang on the club part of the player, not on the part with the stat lines
    // and awards, so translation has to visit both.
    auto* report = new SCOUTING_REPORT;
    report->player_id = 5;
    report->scout_id = -1;  // the association: no coach
    report->team_id = 6;
    player.club().scouting_reports.add(report);

    translate_player_ids(player, map);

    EXPECT_EQ(player.first_name_id, renamed(ID_NAME, 1));
    EXPECT_EQ(player.nation_id, renamed(ID_NATION, 2));
    EXPECT_EQ(player.second_nation_id, 45);
    EXPECT_EQ(player.team_id, 0);
    EXPECT_EQ(player.last_team_id, renamed(ID_TEAM, 3));
    EXPECT_EQ(player.organization_id, renamed(ID_TEAM, 4));
    EXPECT_EQ(player.league_id, renamed(ID_LEAGUE, 5));
    EXPECT_EQ(player.draft_league_id, renamed(ID_LEAGUE, 6));
    EXPECT_EQ(player.contract.contract_team_id, renamed(ID_TEAM, 7));
    EXPECT_EQ(player.contract.contract_league_id, renamed(ID_LEAGUE, 8));
    EXPECT_EQ(player.club().contract_extension.contract_team_id, renamed(ID_TEAM, 9));
    EXPECT_EQ(season->team_id, renamed(ID_TEAM, 3));
    EXPECT_EQ(season->league_id, renamed(ID_LEAGUE, 5));
    // Nothing set this id, and it must stay 0, or a season line would seem to belong to one game.
    EXPECT_EQ(season->game_id, 0);
    EXPECT_EQ(game->game_id, renamed(ID_GAME, 6));
    EXPECT_EQ(game->league_id, renamed(ID_LEAGUE, 5));
    EXPECT_EQ(fielding->team_id, renamed(ID_TEAM, 4));
    EXPECT_EQ(at_bat->team_id, renamed(ID_TEAM, 3));
    EXPECT_EQ(at_bat->opponent_player_id, renamed(ID_PLAYER, 7));
    EXPECT_EQ(at_bat->game_id, renamed(ID_GAME, 8));
    EXPECT_EQ(against->opponent_id, renamed(ID_PLAYER, 9));
    EXPECT_EQ(award->team_id, renamed(ID_TEAM, 1));
    EXPECT_EQ(award->league_id, renamed(ID_LEAGUE, 2));
    EXPECT_EQ(streak->league_id, renamed(ID_LEAGUE, 3));
    EXPECT_EQ(leader->league_id, renamed(ID_LEAGUE, 4));
    EXPECT_EQ(report->player_id, renamed(ID_PLAYER, 5));
    // -1 is neither 0 nor an old id with a pair, yet it carries a meaning and must come out
    // unchanged.
    EXPECT_EQ(report->scout_id, -1);
    EXPECT_EQ(report->team_id, renamed(ID_TEAM, 6));
}

// Covers a team's own links, its player and staff slots, its results and its past seasons in one
// translation, and checks that human control doesn't come along.
TEST(MergedRecordIds, ATeamRenamesItsPlayersStaffAndSeasonsAndIsNeverHumanRun) {
    ID_MAP map = offset_map();
    map.add(ID_PLAYER, 77, 0);  // a pair for the empty slot must not fill it
    TEAM team;
    team.league_id = 45;  // a league not merged: stays
    team.park_id = 1;
    team.nation_id = 2;
    team.parent_team_id = 3;
    team.affiliates[0] = 4;
    // Both human fields end at 0. The 6 is not looked up in any list, though it has a pair in
    // every kind.
    team.human_team = 1;
    team.human_id = 6;
    team.roster[0] = 1;
    team.roster[1] = 0;
    team.active_roster[0] = 2;
    team.secondary_roster[0] = 3;
    team.disabled_list[0] = 4;
    // Several nested slots are filled away from index 0, so a loop that handles just the first
    // chart, row or backup leaves an old id behind.
    team.depth_charts[2][5].starter_id = 5;
    team.depth_charts[2][5].backups[3].player_id = 6;
    team.lineups[3][8].player_id = 7;
    team.rotation[5] = 8;
    team.closers[1] = 9;
    // The 2 here is a coach, while the 2 in active_roster is a player; equal numbers must end up
    // as different new ids.
    team.staff[12] = 2;
    auto* result = new GAME_RESULT;
    result->opponent_team_id = 5;
    team.game_results.add(result);
    auto* season = new TEAM_HISTORY;
    season->team_id = 3;
    season->league_id = 4;
    season->best_hitter_id = 5;
    season->manager_id = 6;
    season->playoff_series[9].opponent_id = 7;
    // The final roster is reached through methods: the first id added is read back at index 0.
    season->add_final_roster_id(8);
    team.histories().add(season);
    // This season has the same manager id 6 as the one above and differs in human_manager. Above,
    // the 6 is a coach and is renamed; here it is a human's number, and a lookup would point the
    // season at an unrelated coach.
    auto* human_season = new TEAM_HISTORY;
    human_season->manager_id = 6;
    human_season->human_manager = 1;
    team.histories().add(human_season);

    translate_team_template_ids(team, map);

    EXPECT_EQ(team.league_id, 45);
    EXPECT_EQ(team.park_id, renamed(ID_PARK, 1));
    EXPECT_EQ(team.nation_id, renamed(ID_NATION, 2));
    EXPECT_EQ(team.parent_team_id, renamed(ID_TEAM, 3));
    EXPECT_EQ(team.affiliates[0], renamed(ID_TEAM, 4));
    EXPECT_EQ(team.affiliates[1], 0);
    EXPECT_EQ(team.human_team, 0);
    EXPECT_EQ(team.human_id, 0);
    EXPECT_EQ(team.roster[0], renamed(ID_PLAYER, 1));
    // The map holds the pair 0 to 77 for players, but an empty roster slot must stay empty.
    EXPECT_EQ(team.roster[1], 0);
    EXPECT_EQ(team.active_roster[0], renamed(ID_PLAYER, 2));
    EXPECT_EQ(team.secondary_roster[0], renamed(ID_PLAYER, 3));
    EXPECT_EQ(team.disabled_list[0], renamed(ID_PLAYER, 4));
    EXPECT_EQ(team.depth_charts[2][5].starter_id, renamed(ID_PLAYER, 5));
    EXPECT_EQ(team.depth_charts[2][5].backups[3].player_id, renamed(ID_PLAYER, 6));
    EXPECT_EQ(team.lineups[3][8].player_id, renamed(ID_PLAYER, 7));
    EXPECT_EQ(team.rotation[5], renamed(ID_PLAYER, 8));
    EXPECT_EQ(team.closers[1], renamed(ID_PLAYER, 9));
    EXPECT_EQ(team.staff[12], renamed(ID_COACH, 2));
    EXPECT_EQ(result->opponent_team_id, renamed(ID_TEAM, 5));
    EXPECT_EQ(season->team_id, renamed(ID_TEAM, 3));
    EXPECT_EQ(season->league_id, renamed(ID_LEAGUE, 4));
    EXPECT_EQ(season->best_hitter_id, renamed(ID_PLAYER, 5));
    EXPECT_EQ(season->manager_id, renamed(ID_COACH, 6));
    EXPECT_EQ(season->playoff_series[9].opponent_id, renamed(ID_TEAM, 7));
    EXPECT_EQ(season->get_final_roster_id(0), renamed(ID_PLAYER, 8));
    EXPECT_EQ(human_season->manager_id, 6);  // a human manager keeps his own number
}

TEST(MergedRecordIds, ALeagueRenamesItsLinksStructureSeasonsAndEntries) {
    // This map is built by hand with few pairs, so the expected values below are plain numbers:
    // league 1 becomes 102, team 5 becomes 17, player 5 becomes 50.
    ID_MAP map;
    map.add(ID_LEAGUE, 102, 1);
    map.add(ID_LEAGUE, 103, 2);
    map.add(ID_NATION, 7, 3);
    map.add(ID_TEAM, 11, 1);
    map.add(ID_TEAM, 12, 2);
    map.add(ID_TEAM, 17, 5);
    map.add(ID_PLAYER, 50, 5);
    map.add(ID_PLAYER, 51, 1);
    LEAGUE league;
    // Already a new id: 102 appears in the map as a result and has no pair as an old id.
    league.league_id = 102;
    league.parent_league_id = 2;
    league.feeding_league_id = 1;
    league.nation_id = 3;
    league.allstar_team_id0 = 1;
    league.allstar_team_id1 = 2;
    auto* sub_league = new SUB_LEAGUE(1, "North");
    auto* division = new DIVISION(1, "East");
    // Team ids sit two levels below the league, in the divisions of its sub leagues, so the remap
    // has to walk down both lists.
    division->add_team_id(1);
    division->add_team_id(2);
    sub_league->divisions.add(division);
    league.sub_leagues.add(sub_league);
    auto* season = new LEAGUE_HISTORY;
    season->league_id = 1;
    season->best_hitter_id[1] = 5;
    season->all_star[0][29] = 1;
    auto* season_division = new DIVISION(1, "East");
    season_division->add_team_id(5);
    // A past season holds its own tree of sub leagues and divisions, separate from the league's
    // current one. Its team 5 becomes 17 only if that tree is walked too.
    auto* season_sub_league = new SUB_LEAGUE(1, "North");
    season_sub_league->divisions.add(season_division);
    season->sub_leagues.add(season_sub_league);
    auto* fixture = new PLAYOFF_FIXTURE;
    fixture->team_id0 = 1;
    fixture->team_id1 = 2;
    // The winner is stored as a team id, not as a side of the fixture, so 2 must become 12 along
    // with team_id1.
    fixture->winner = 2;
    season->playoff_fixtures.add(fixture);
    league.histories.add(season);
    // A player entry whose player and team share the old id 5: the team comes from the teams' map.
    auto* entry = new LEAGUE_ACCOMPLISHMENT;
    entry->player_id = 5;
    entry->team_id = 5;
    league.accomplishments.add(entry);

    remap_league_ids(league, map);

    EXPECT_EQ(league.parent_league_id, 103);
    EXPECT_EQ(league.feeding_league_id, 102);
    EXPECT_EQ(league.nation_id, 7);
    EXPECT_EQ(league.allstar_team_id0, 11);
    EXPECT_EQ(league.allstar_team_id1, 12);
    EXPECT_EQ(division->get_team_id(0), 11);
    EXPECT_EQ(division->get_team_id(1), 12);
    EXPECT_EQ(season->league_id, 102);
    EXPECT_EQ(season->best_hitter_id[1], 50);
    EXPECT_EQ(season->all_star[0][29], 51);
    EXPECT_EQ(season_division->get_team_id(0), 17);
    EXPECT_EQ(fixture->team_id0, 11);
    EXPECT_EQ(fixture->winner, 12);
    // The same old 5 gives 50 as a player and 17 as a team, which shows that each field uses its
    // own list.
    EXPECT_EQ(entry->player_id, 50);
    EXPECT_EQ(entry->team_id, 17);
}

TEST(MergedRecordIds, ACoachRenamesHisPersonPartFormerPlayerSeasonsAndTasks) {
    const ID_MAP map = offset_map();
    COACH coach;
    coach.last_name_id = 1;
    coach.nation_id = 2;
    coach.team_id = 3;
    coach.last_organization_id = 4;
    coach.league_id = 0;
    coach.last_league_id = 5;
    coach.former_player_id = 6;
    auto* season = new TEAM_HISTORY;
    season->team_id = 7;
    coach.team_histories().add(season);
    // Pairs a task type with the kind its data belongs to. ID_KINDS, which is no kind itself,
    // marks data that is not an id.
    struct TASK_CASE {
        int32_t type;
        ID_KIND kind;
    };
    const TASK_CASE cases[] = {
        {SCOUTING_TASK_PLAYER, ID_PLAYER},       {SCOUTING_TASK_ORGANIZATION, ID_TEAM},
        {SCOUTING_TASK_DRAFT_POOL, ID_LEAGUE},   {SCOUTING_TASK_NATION, ID_NATION},
        {SCOUTING_TASK_QUICK_PLAYER, ID_PLAYER}, {SCOUTING_TASK_NEXT_OPPONENT, ID_KINDS}};
    for (const TASK_CASE& c : cases) {
        auto* task = new COACH_TASK;
        task->type = c.type;
        // The data is 8 in every task, so the type alone decides the result.
        task->data = 8;
        coach.tasks.add(task);
    }

    remap_coach_ids(coach, map);

    EXPECT_EQ(coach.last_name_id, renamed(ID_NAME, 1));
    EXPECT_EQ(coach.nation_id, renamed(ID_NATION, 2));
    EXPECT_EQ(coach.team_id, renamed(ID_TEAM, 3));
    EXPECT_EQ(coach.last_organization_id, renamed(ID_TEAM, 4));
    EXPECT_EQ(coach.league_id, 0);
    EXPECT_EQ(coach.last_league_id, renamed(ID_LEAGUE, 5));
    EXPECT_EQ(coach.former_player_id, renamed(ID_PLAYER, 6));
    EXPECT_EQ(season->team_id, renamed(ID_TEAM, 7));
    // The tasks were added in the order of the cases, so index i finds the type and kind that
    // belong together.
    for (int32_t i = 0; i < coach.tasks.get_count(); ++i) {
        const ID_KIND kind = cases[i].kind;
        // For the next-opponent task the 8 has to stay as it is; renamed is not called there,
        // since ID_KINDS has no list. The streamed index tells which case failed.
        EXPECT_EQ(coach.tasks.get_as<COACH_TASK>(i)->data, kind == ID_KINDS ? 8 : renamed(kind, 8)) << i;
    }
}

}  // namespace
