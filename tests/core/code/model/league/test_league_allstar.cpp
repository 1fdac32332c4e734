// Tests of a league's scouting budgets, the scouting refresh of human teams and the All-Star game: its teams,
// its game and events, the selection of its rosters and its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_scouting_refresh.h"
#include "model/world/text_log_services.h"
#include "season_world.h"
#include "zirk/game_random.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;

// Three structures decide the outcome. In build_structure each inner list is a sub-league and each
// number in it a division's team count, so {{2, 2, 2}} is one sub-league of three divisions. That
// gives no pair of sides: the All-Star game is switched off and no team is created.
TEST(AllStarTeams, NamesFromTheStructure) {
    SEASON_RECORDS records;
    LEAGUE& odd = records.add_league();
    records.build_structure(odd, {{2, 2, 2}});
    odd.allstar_game = 1;
    odd.create_allstar_teams();
    EXPECT_EQ(odd.allstar_game, 0);
    EXPECT_EQ(odd.allstar_team_id0, 0);

    LEAGUE& pair = records.add_league();
    records.build_structure(pair, {{2, 2}});
    // Blank division names force the substitute names, which number the divisions from one:
    // "Divisions 1" and "Divisions 2".
    pair.get_division(0, 0)->name = "";
    pair.get_division(0, 1)->name = "";
    pair.allstar_game = 1;
    pair.create_allstar_teams();
    const TEAM* first = records.team(pair.allstar_team_id0);
    const TEAM* second = records.team(pair.allstar_team_id1);
    // The ids must lead to real teams before the names are read through these pointers.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first->name.c_str(), "Divisions 1");
    EXPECT_STREQ(second->name.c_str(), "Divisions 2");
    EXPECT_STREQ(first->abbr.c_str(), "AS1");
    EXPECT_STREQ(second->nickname.c_str(), "All-Stars");
    EXPECT_EQ(first->allstar_team, 1);
    EXPECT_EQ(second->league_id, pair.league_id);

    LEAGUE& two = records.add_league();
    records.build_structure(two, {{2}, {2}});
    // Only the second abbreviation is blanked, so the team takes one made from its position,
    // "SL2", while the first team's name still comes from its sub-league. The number in the
    // abbreviation counts from one, but the stored sub_league_id of the same team is 1, counted
    // from zero.
    two.get_sub_league(1)->abbr = "";
    two.allstar_game = 1;
    two.create_allstar_teams();
    EXPECT_STREQ(records.team(two.allstar_team_id0)->name.c_str(), "Sub 1");
    EXPECT_STREQ(records.team(two.allstar_team_id1)->abbr.c_str(), "SL2");
    EXPECT_EQ(records.team(two.allstar_team_id1)->sub_league_id, 1);
}

// A league of two sub-leagues of one division of two teams, each team with
// a park, and players on the active rosters.
class AllStars : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes random draws repeat from run to run.
        zirk_srand(5);
        league = &records.add_league();
        league->allstar_game = 1;
        league->allstar_date = date(15, 7, 2030);
        records.build_structure(*league, {{2}, {2}});
        // Teams 1 and 2 belong to sub-league 0 and teams 3 and 4 to sub-league 1. Parks are handed
        // out in the same order, so the tests can tell from a park's id which sub-league it
        // belongs to.
        for (int32_t id = 1; id <= 4; ++id) records.team(id)->park_id = records.add_park().park_id;
    }
    // score_games sets both games and runs batted in, while every hitter keeps 120 hits in 400
    // at-bats. Hitters at one position therefore differ in their statistics only by this number.
    PLAYER& add(int32_t team_id, int32_t position, int32_t score_games) {
        PLAYER& player = records.add_player();
        player.position = static_cast<uint8_t>(position);
        player.team_id = team_id;
        TEAM& team = *records.team(team_id);
        // The player takes the first slot holding 0, which means empty. The slot must be a
        // reference for the id to reach the team, and with no free slot the player is left off the
        // roster without a message.
        for (int32_t& slot : team.active_roster) {
            if (slot == 0) {
                slot = player.id;
                break;
            }
        }
        // Position 1 is the pitcher, who gets no batting line here; add_pitcher gives him a
        // pitching line instead.
        if (position != 1) {
            auto* line = new BASIC_BATTING_STATS;
            line->league_id = league->league_id;
            line->g = static_cast<int16_t>(score_games);
            line->rbi = static_cast<int16_t>(score_games);
            line->ab = 400;
            line->h = 120;
            player.lists_part().season_batting_lines.add(line);
        }
        return player;
    }
    PLAYER& add_pitcher(int32_t team_id, int32_t games, int32_t starts, int32_t stamina, int32_t wins) {
        PLAYER& player = add(team_id, 1, 0);
        // Any start at all gives role 11, and only a pitcher without starts gets role 12. The role
        // alone thus doesn't separate a pitcher who started 10 of 20 games from one who started
        // 11.
        player.role = static_cast<uint8_t>(starts > 0 ? 11 : 12);
        player.ratings.true_ratings.pitching_ratings_misc.stamina = static_cast<uint8_t>(stamina);
        auto* line = new BASIC_PITCHING_STATS;
        line->league_id = league->league_id;
        line->g = static_cast<uint8_t>(games);
        line->gs = static_cast<uint8_t>(starts);
        line->w = static_cast<uint8_t>(wins);
        line->ip = 100;
        player.lists_part().season_pitching_lines.add(line);
        return player;
    }
    // Returns the filled slots in roster order and skips empty ones, so an index into the result
    // equals the slot number only while no gap lies before it.
    std::vector<int32_t> roster(int32_t team_id) {
        std::vector<int32_t> ids;
        for (int32_t id : records.team(team_id)->active_roster) {
            if (id != 0) ids.push_back(id);
        }
        return ids;
    }
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
};

TEST_F(AllStars, RosterQuotas) {
    // Sub-league 0's pool: eight starters, a pitcher with 20 games and 10
    // starts, another with 11, eight relievers, three catchers, two players
    // at each other position and a designated hitter.
    std::vector<int32_t> starters;
    for (int32_t i = 0; i < 8; ++i) starters.push_back(add_pitcher(1, 30, 25, 150, i).id);
    // With 30 wins this pitcher beats the eight regular starters, who have 0 to 7, and is still
    // expected to be left out: 10 starts in 20 games is exactly half. The next one, with 11 of 20,
    // is over half and must be chosen.
    const int32_t ten_of_twenty = add_pitcher(1, 20, 10, 150, 30).id;
    const int32_t eleven_of_twenty = add_pitcher(2, 20, 11, 150, 30).id;
    std::vector<int32_t> relievers;
    for (int32_t i = 0; i < 8; ++i) relievers.push_back(add_pitcher(2, 50, 0, 60, i).id);
    for (int32_t i = 0; i < 3; ++i) add(1, 2, 100 + i);
    for (int32_t position = 3; position <= 9; ++position) {
        add(1, position, 150);
        add(2, position, 120);
    }
    add(2, 10, 160);
    league->ai_rotation_size = 5;
    league->select_allstars(false);
    const std::vector<int32_t> ids = roster(league->allstar_team_id0);
    // The pool holds 18 pitchers and 18 other players. Of the 28 places 12 go to pitchers, as
    // counted below, which leaves 16 for the others, so two of them must stay out.
    EXPECT_EQ(ids.size(), 28u);
    int32_t starters_taken = 0;
    int32_t relievers_taken = 0;
    for (int32_t id : ids) {
        const PLAYER& player = *records.player(id);
        if (player.position != 1) continue;
        // The two counts can't overlap, because add_pitcher gives role 12 only to pitchers with no
        // starts.
        if (player.pitching_stats().gs > 0 || id == eleven_of_twenty) ++starters_taken;
        if (player.role == 12) ++relievers_taken;
        EXPECT_NE(id, ten_of_twenty);
    }
    EXPECT_EQ(starters_taken, 6);
    EXPECT_EQ(relievers_taken, 6);
    EXPECT_NE(std::find(ids.begin(), ids.end(), eleven_of_twenty), ids.end());
    // The roster list holds the same players; sub-league 1 had no one.
    EXPECT_EQ(records.team(league->allstar_team_id0)->roster[27], ids[27]);
    EXPECT_TRUE(roster(league->allstar_team_id1).empty());
    // Without the announcement: no texts, no log lines.
    EXPECT_TRUE(records.lines.empty());
    EXPECT_STREQ(league->allstar_selection_text[0].c_str(), "");
}

TEST_F(AllStars, AnnouncementTextsAndLogs) {
    // A single catcher on team 3, in sub-league 1, so his line is expected in the text with index
    // 1.
    add(3, 2, 50);
    league->select_allstars(true);
    const std::string text = league->allstar_selection_text[1].c_str();
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with the catcher's entry.
    EXPECT_EQ(text.rfind("C <", 0), 0u) << text;
    // The three averages agree because 120 hits in 400 at-bats is .300 and his line has no walks
    // or extra-base hits; the 50 runs batted in are the score passed to add.
    EXPECT_NE(text.find("(T3) - .300/.300/.300, 0 HR, 50 RBI\n"), std::string::npos) << text;
    const auto league_news = records.lines_of(TXT_LEAGUE_NEWS, league->league_id);
    // An assertion guards the indexed reads below. Both headings are expected, even though
    // sub-league 0 has no player to select.
    ASSERT_EQ(league_news.size(), 3u);
    EXPECT_EQ(league_news[0], "Sub 1 All-Star Game Selections announced:");
    EXPECT_EQ(league_news[1], "Sub 2 All-Star Game Selections announced:");
    // The player's news is filed under his own team, 3, and not under the All-Star team.
    const auto team_news = records.lines_of(TXT_TEAM_NEWS, 3);
    ASSERT_EQ(team_news.size(), 1u);
    EXPECT_NE(team_news[0].find(" was selected to the Test League All-Star Game."), std::string::npos);
}

TEST_F(AllStars, GameEventsAndAlternatingHomeSide) {
    league->season_year = 2030;
    league->make_allstar_game_events();
    auto games = records.games_of(league->league_id, GT_ALLSTAR);
    ASSERT_EQ(games.size(), 1u);
    // An even year: team 0 at home, at a park of sub-league 0.
    EXPECT_EQ(games[0]->home_team, league->allstar_team_id0);
    EXPECT_EQ(games[0]->time, 1905);
    EXPECT_TRUE(games[0]->get_date().is_same_day(date(15, 7, 2030)));
    const int32_t park = records.team(league->allstar_team_id0)->park_id;
    EXPECT_TRUE(park == 1 || park == 2);
    int32_t announced = 0;
    for (int32_t i = 0; i < records.w().league_events.get_count(); ++i) {
        auto* e = records.w().league_events.get_as<LEAGUE_EVENT>(i);
        // Deleted events stay in the list and must be skipped, or they would be counted with the
        // live ones. The announcement is expected once, on 13 July, two days before the game on
        // the 15th.
        if (e->deleted != 0) continue;
        if (e->type == 14) {
            ++announced;
            EXPECT_TRUE(e->start_date.is_same_day(date(13, 7, 2030)));
            EXPECT_STREQ(e->name.c_str(), "2030 All-Star Teams announced");
        }
    }
    EXPECT_EQ(announced, 1);

    // The next season swaps the sides, at a park of sub-league 1.
    games[0]->played = 1;
    league->season_year = 2031;
    league->allstar_date = date(14, 7, 2031);
    league->schedule_allstar_game();
    games = records.games_of(league->league_id, GT_ALLSTAR);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]->home_team, league->allstar_team_id1);
    const int32_t second_park = records.team(league->allstar_team_id1)->park_id;
    EXPECT_TRUE(second_park == 3 || second_park == 4);

    // The call takes the winning team's id but stores the side, 0 or 1. The second call shows that
    // a new result replaces the former one.
    league->record_allstar_result(league->allstar_team_id1);
    EXPECT_EQ(league->league_playoffs.allstar_winner, 1);
    league->record_allstar_result(league->allstar_team_id0);
    EXPECT_EQ(league->league_playoffs.allstar_winner, 0);

    add(1, 2, 10);
    league->select_allstars(false);
    // The roster must be seen filled first, or the checks after clearing would pass on a roster
    // that had been empty all along. Clearing has to empty both the active roster and the roster
    // list.
    EXPECT_FALSE(roster(league->allstar_team_id0).empty());
    league->clear_allstar_rosters();
    EXPECT_TRUE(roster(league->allstar_team_id0).empty());
    EXPECT_EQ(records.team(league->allstar_team_id0)->roster[0], 0);
}

TEST(ScoutingBudgets, ComputerTeamsWithinTheirBoundsHumanTeamsCapped) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{4}});
    league.rules_financials = 1;
    league.rules_average_scouting_budget = 2000000;
    league.money_round_step = 100000;
    league.rules_foreigner_limit = -1;
    // Team ids start at 1, hence the id - 1 below. The amounts run from far above the league's
    // average scouting budget of 2,000,000 to a negative one for the human team.
    const int32_t budgets[] = {100000000, 1000000, 17777777, -5};
    for (int32_t id = 1; id <= 4; ++id) records.team(id)->finances.budget = budgets[id - 1];
    records.team(3)->team_focus = 2;
    records.team(4)->human_team = 1;
    records.team(4)->finances.scouting_budget = 3000000;
    league.set_scouting_budgets();
    // Team 1 gets 10,000,000, five times the average, out of a budget of 100,000,000. Team 3's
    // amount is a whole multiple of the 100,000 rounding step although its budget of 17,777,777 is
    // not. The human team's own 3,000,000 is cut to 1,000,000.
    EXPECT_EQ(records.team(1)->finances.scouting_budget, 10000000);
    EXPECT_EQ(records.team(2)->finances.scouting_budget, 1000000);
    EXPECT_EQ(records.team(3)->finances.scouting_budget, 4400000);
    // No foreigners: the international share goes to the amateurs.
    EXPECT_EQ(records.team(3)->finances.scouting_amateur, 55);
    EXPECT_EQ(records.team(3)->finances.scouting_international, 0);
    EXPECT_EQ(records.team(4)->finances.scouting_budget, 1000000);

    // With the scouting system off, the 10,000,000 set by the first call must be overwritten with
    // 0, not merely left alone.
    records.w().scouting_system_enabled = 0;
    league.set_scouting_budgets();
    EXPECT_EQ(records.team(1)->finances.scouting_budget, 0);
}

// Player services that keep the reports filed.
class REPORT_SERVICES : public PLAYER_SERVICES {
public:
    // The object registers itself for as long as it lives and its destructor puts null in its
    // place, so it must exist before the refresh is called, and a second one alive at the same
    // time would displace it.
    REPORT_SERVICES() { install_player_services(this); }
    ~REPORT_SERVICES() override { install_player_services(nullptr); }
    // A report belongs to a pair of scout and player, so both ids must match; null means that this
    // scout has no report on him.
    SCOUTING_REPORT* find_scouting_report(int32_t scout_id, int32_t player_id) override {
        for (const auto& report : reports) {
            if (report->scout_id == scout_id && report->player_id == player_id) return report.get();
        }
        return nullptr;
    }
    // Takes over the report and returns a plain pointer to it. That pointer stays valid when the
    // vector grows, because only the owning pointers move, not the reports.
    SCOUTING_REPORT* add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) override {
        reports.push_back(std::move(report));
        return reports.back().get();
    }
    std::vector<std::unique_ptr<SCOUTING_REPORT>> reports;
};

TEST(ScoutingRefresh, OneReportPerVisiblePlayer) {
    SEASON_RECORDS records;
    REPORT_SERVICES services;
    TEAM& parent = records.add_team();
    // Only the parent team has a head scout. The lower team has none of its own, so the 7 expected
    // from get_scouting_director must come from its parent.
    parent.staff[TEAM_STAFF_HEAD_SCOUT] = 7;
    TEAM& team = records.add_team();
    team.parent_team_id = parent.team_id;
    team.human_team = 1;
    for (int32_t i = 0; i < 4; ++i) records.add_player();
    records.player(2)->hidden = 1;
    records.player(3)->retired = 1;
    EXPECT_EQ(team.get_scouting_director(), 7);
    update_scouting_reports(team);
    // Of the four players, the second is hidden and the third retired, which leaves the first and
    // the fourth.
    ASSERT_EQ(services.reports.size(), 2u);
    EXPECT_EQ(services.reports[0]->player_id, 1);
    EXPECT_EQ(services.reports[1]->scout_id, 7);
    update_scouting_reports(team);  // known players keep their reports
    EXPECT_EQ(services.reports.size(), 2u);
    team.human_team = 0;
    // The new player has no report yet, so the refresh would have something to file; the count
    // stays at 2 only because the team is no longer a human one.
    records.add_player();
    update_scouting_reports(team);
    EXPECT_EQ(services.reports.size(), 2u);
}

}  // namespace
