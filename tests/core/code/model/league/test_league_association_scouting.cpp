// The scouting association's yearly reports on a league's players and the Opening Day list of the best
// young players of a top league's organisations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/world/text_log_services.h"
#include "player_services_fake.h"
#include "season_world.h"
#include "zirk/ptrarray.h"

namespace {

using player_services_fake::FAKE_PLAYER_SERVICES;
using season_test::SEASON_RECORDS;

// Puts a ranking candidate on team 1: at 22 and under the top league or a child of it, the player
// qualifies unless the test then changes a field. The tests keep these references and pointers
// while they add more players, so a record must not move once it is added.
PLAYER& young_player(SEASON_RECORDS& records, int32_t league_id, int32_t talent) {
    PLAYER& player = records.add_player();
    player.team_id = 1;
    player.league_id = league_id;
    player.position = 6;
    player.age = 22;
    player.values.talent_value = static_cast<int16_t>(talent);
    return player;
}

TEST(LeagueYoungPlayerList, OnlyTheOrganisationsUnderTwentySixWithoutServiceAreRankedAndTheRestReset) {
    SEASON_RECORDS records;
    FAKE_PLAYER_SERVICES services;
    LEAGUE& top = records.add_league("Top");
    top.abbr = "TL";
    top.season_year = 2030;
    LEAGUE& child = records.add_league("Child");
    child.parent_league_id = top.league_id;
    LEAGUE& feeder = records.add_league("Feeder");
    feeder.parent_league_id = top.league_id;
    // The feeder league also has the top league as its parent, just like the child league. This
    // second link alone sets it apart and keeps its players out of the ranking.
    feeder.feeding_league_id = top.league_id;
    LEAGUE& other = records.add_league("Other");
    records.add_team();

    struct CASE {
        const char* who;
        int32_t league_id;
        int32_t team_id;
        int32_t age;
        int32_t service_years;
        int32_t talent;
        int16_t rank_before;
        int16_t rank_after;
    };
    // The excluded players have a talent of 90 against 70 and 50 for the two eligible ones, so one
    // let in by mistake would take rank 1. The old ranks tell two outcomes apart: 5 and 7 must be
    // reset to 0, since those players belong to the organisations but are too old or have service,
    // while 9, 11 and 13 must survive because the pass does not touch those players at all.
    const std::vector<CASE> cases = {
        {"a 25-year-old minor leaguer", child.league_id, 1, 25, 0, 50, 0, 2},
        {"the best young major leaguer", top.league_id, 1, 21, 0, 70, 0, 1},
        {"a 26-year-old", top.league_id, 1, 26, 0, 90, 5, 0},
        {"a player with a service year", child.league_id, 1, 23, 1, 90, 7, 0},
        {"a player of the feeder league", feeder.league_id, 1, 19, 0, 90, 9, 9},
        {"a player of another league", other.league_id, 1, 19, 0, 90, 11, 11},
        {"a player without a team", top.league_id, 0, 19, 0, 90, 13, 13},
    };
    // Runs parallel to the cases: players[i] is built from cases[i], and the checks below rely on
    // that shared index.
    std::vector<PLAYER*> players;
    for (const CASE& c : cases) {
        PLAYER& p = young_player(records, c.league_id, c.talent);
        p.team_id = c.team_id;
        p.age = static_cast<int16_t>(c.age);
        p.mlb_service_years = static_cast<int16_t>(c.service_years);
        p.prospect_rank = c.rank_before;
        players.push_back(&p);
    }
    PTRARRAY ranked;
    top.rank_top_prospects(ranked);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(players[i]->prospect_rank, cases[i].rank_after) << cases[i].who;
    ASSERT_EQ(ranked.get_count(), 2);
    // The list is ordered best first, so the talent of 70 comes before the 50 although it was
    // added second.
    EXPECT_EQ(ranked.get_as<PLAYER>(0), players[1]);
    EXPECT_EQ(records.lines_of(TXT_PLAYER_HISTORY, players[1]->id),
              std::vector<std::string>{std::string("Named the #1 prospect in the TL by ") + TOP_PROSPECTS_PUBLICATION +
                                       "."});
    // Every ranking publishes its list, whoever asks for it.
    EXPECT_EQ(services.stand_ins("send_top_prospects_news"), 1);
    // The list still holds the two players of the first call here; only the number of published
    // lists is checked afterwards.
    top.rank_top_prospects(ranked);
    EXPECT_EQ(services.stand_ins("send_top_prospects_news"), 2);
}

TEST(LeagueYoungPlayerList, OnlyTheBestHundredGetAHistoryLineAndNoneWhileTheLogsAreSuspended) {
    SEASON_RECORDS records;
    LEAGUE& top = records.add_league("Top");
    top.abbr = "TL";
    top.season_year = 2030;
    records.add_team();
    std::vector<PLAYER*> players;
    // Talents run from 500 down to 400 without a tie, so the player at index i must get rank i +
    // 1.
    for (int32_t i = 0; i < 101; ++i) players.push_back(&young_player(records, top.league_id, 500 - i));
    PTRARRAY ranked;
    top.rank_top_prospects(ranked);
    ASSERT_EQ(ranked.get_count(), 101);
    // Index 99 has talent 401 and rank 100, index 100 has talent 400 and rank 101. Both are ranked
    // and listed, as the limit of one hundred applies to the history lines alone.
    EXPECT_EQ(players[99]->prospect_rank, 100);
    EXPECT_EQ(players[100]->prospect_rank, 101);
    EXPECT_EQ(records.lines_of(TXT_PLAYER_HISTORY, players[99]->id).size(), 1u);
    EXPECT_TRUE(records.lines_of(TXT_PLAYER_HISTORY, players[100]->id).empty());

    // The lines of the first ranking have to go first, or the check for an empty log below could
    // not pass.
    records.lines.clear();
    records.suspended = true;
    top.rank_top_prospects(ranked);
    // Suspending the logs silences the lines but not the ranking itself.
    EXPECT_EQ(players[0]->prospect_rank, 1);
    EXPECT_TRUE(records.lines.empty());
}

TEST(LeagueAssociationScouting, OneReportPerVisiblePlayerOfTheLeagueOnlyInAWorldWithScouting) {
    SEASON_RECORDS records;
    FAKE_PLAYER_SERVICES services;
    LEAGUE& league = records.add_league("Top");
    LEAGUE& other = records.add_league("Other");
    records.add_team();
    PLAYER& seen = young_player(records, league.league_id, 50);
    PLAYER& hidden = young_player(records, league.league_id, 50);
    // This player differs from the seen one in this flag alone, so the single report expected
    // below must come from the flag being respected.
    hidden.hidden = 1;
    young_player(records, other.league_id, 50);

    // The disabled run comes first, while no report exists yet, so an empty list proves that
    // nothing was written.
    records.w().scouting_system_enabled = 0;
    league.run_association_scouting();
    EXPECT_TRUE(services.reports.empty());

    records.w().scouting_system_enabled = 1;
    league.run_association_scouting();
    ASSERT_EQ(services.reports.size(), 1u);
    EXPECT_EQ(services.reports[0]->player_id, seen.id);
    // The report is filed under the association's own id in place of a scout's.
    EXPECT_EQ(services.reports[0]->scout_id, SCOUTING_ASSOCIATION_ID);
    league.run_association_scouting();  // the next year refreshes the same report
    EXPECT_EQ(services.reports.size(), 1u);
}

}  // namespace
