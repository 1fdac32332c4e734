// The sections of the player's report page: ratings, personal data, last ten games, season splits, career
// tables, history log and leader-board appearances.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/team/team.h"
#include "model/stats/stats_spans.h"
#include "mytools/enum_stats_texts.h"
#include "player_page_world.h"

namespace {

using player_pages_test::all_of;
using player_pages_test::LINES_ASIDE;
using player_pages_test::PLAYER_PAGE_WORLD;

// The text between the first occurrence of `from` and the next `to` after it; empty when missing.
std::string section(const std::string& html, const std::string& from, const std::string& to = "</table>") {
    const size_t start = html.find(from);
    if (start == std::string::npos) return "";
    const size_t end = html.find(to, start);
    // The result begins with `from` itself and stops before `to`. When `to` never follows, the
    // rest of the page is returned, so a search in it can also match text beyond the table.
    return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// One world serves the whole suite, so a change left behind by one test is seen by those after it.
// That is why the tests put games and lines back before their expectations: a failed ASSERT
// returns at once and would skip a later restore.
class PlayerReportSectionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new PLAYER_PAGE_WORLD(30); }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // world without asking again.
        ASSERT_TRUE(world->ready());
        WORLD& w = world->farm.world();
        // The true ratings show while the scouting system is off.
        w.scouting_system_enabled = 0;
        // The scales are set anew before each test, so the pages do not depend on what an earlier
        // test left in the world.
        w.actual_ratings_scale = 5;
        w.potential_ratings_scale = 5;
        w.other_ratings_scale = 5;
    }
    DATABASE& db() { return world->database(); }
    LEAGUE& top() { return *world->farm.top; }
    // The bound is strict: batter_with_games(10) wants at least 11 game batting lines, and 0 wants
    // at least one. Position 1 marks the pitchers here. The tests check the result against null
    // before they use it.
    PLAYER* batter_with_games(int32_t games) {
        return world->find_player([&](const PLAYER& p) {
            return p.position != 1 && p.lists().game_batting_lines.get_count() > games;
        });
    }
    // The counterpart for position 1, counting the game pitching lines with the same strict bound.
    PLAYER* pitcher_with_games(int32_t games) {
        return world->find_player([&](const PLAYER& p) {
            return p.position == 1 && p.lists().game_pitching_lines.get_count() > games;
        });
    }
    // Builds a season line in the top league with 10 games and split 1; a caller that needs
    // another league overwrites league_id afterwards. Fields not set here keep what the
    // constructor gave them.
    BASIC_BATTING_STATS batting_line(int32_t year, int32_t team, int32_t level, int32_t ab, int32_t h) {
        BASIC_BATTING_STATS line;
        line.year = static_cast<int16_t>(year);
        line.team_id = team;
        line.league_id = top().league_id;
        line.level_id = static_cast<uint8_t>(level);
        line.split_id = 1;
        line.ab = static_cast<int16_t>(ab);
        line.h = static_cast<int16_t>(h);
        line.g = 10;
        return line;
    }

    static PLAYER_PAGE_WORLD* world;
};
PLAYER_PAGE_WORLD* PlayerReportSectionsTest::world = nullptr;

TEST_F(PlayerReportSectionsTest, GameLogShowsTheTenNewestGamesNewestFirst) {
    PLAYER* batter = batter_with_games(10);
    ASSERT_NE(nullptr, batter);
    // The newest game made a tie, to read as a loss.
    const auto* newest = batter->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(
        batter->lists().game_batting_lines.get_count() - 1);
    // The cast gives write access to the game the page itself reads, so the change below shows in
    // the report and has to be undone.
    auto* tied = const_cast<SCHEDULED_GAME*>(find_stats_game(newest->game_id));
    ASSERT_NE(nullptr, tied);
    const uint8_t runs0 = tied->runs0;
    // A game of 3 to 5 becomes 5 to 5, which the log is expected to show as "Loss, 5-5".
    tied->runs0 = tied->runs1;
    const std::string html = world->player_page(batter->id);
    // Put back as soon as the page is drawn, before the first assertion that could leave the test.
    tied->runs0 = runs0;
    const std::string log = section(html, "Last 10 Games");
    // The groups are the row class, the date, the blank or "@" before the opponent, the team
    // number in the link, the opponent's name and the result. The checks below use groups 1, 3, 4
    // and 6.
    const std::regex row("<tr class=\"(g?)\"><td>([0-9/]*)</td><td>([ @])<a href=\"../teams/team_([0-9]+).html\">([^<]*)</a></td><td>([^<]*)</td>");
    std::vector<std::smatch> rows;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), row); it != std::sregex_iterator(); ++it) rows.push_back(*it);
    ASSERT_EQ(10u, rows.size()) << log;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Lines are stored oldest first, so row i is counted back from the end: with 30 lines row
        // 0 is index 29 and row 9 is index 20. The batter has at least 11 lines, so the index
        // stays in range.
        const auto* line = batter->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(
            batter->lists().game_batting_lines.get_count() - 1 - static_cast<int32_t>(i));
        const SCHEDULED_GAME* game = find_stats_game(line->game_id);
        ASSERT_NE(nullptr, game);
        const bool home = game->home_team == line->team_id;
        // runs1 belongs to the home team and runs0 to the visitors.
        int32_t own = home ? game->runs1 : game->runs0, other = home ? game->runs0 : game->runs1;
        // The tie was undone after the page was drawn, so the first row's expected score is made
        // again from runs1 on both sides.
        if (i == 0) own = other = game->runs1;
        // Only more runs than the opponent make a win; equal runs fall to "Loss".
        const std::string result = (own > other ? "Win, " : "Loss, ") + std::to_string(own) + "-" + std::to_string(other);
        // Every second row carries the class "g", starting with the second one.
        EXPECT_EQ(i % 2 == 1 ? "g" : "", rows[i][1].str());
        EXPECT_EQ(home ? " " : "@", rows[i][3].str()) << i;
        EXPECT_EQ(std::to_string(home ? game->away_team : game->home_team), rows[i][4].str());
        EXPECT_EQ(result, rows[i][6].str()) << i;
    }
}

// The log holds his ten newest game lines whatever their kind: spring games and exhibitions stand among the
// season's games.
TEST_F(PlayerReportSectionsTest, GameLogShowsTheTenNewestGamesOfEveryKind) {
    PLAYER* batter = batter_with_games(10);
    ASSERT_NE(nullptr, batter);
    const int32_t count = batter->lists().game_batting_lines.get_count();
    ASSERT_GE(count, 10);
    // With at least 11 lines, changing index 3 and beyond touches seven of the ten games in the
    // log, so leaving out spring games would visibly alter the dates.
    std::vector<SCHEDULED_GAME*> games;  // newest first
    for (int32_t i = count - 1; i >= 0; --i)
        games.push_back(const_cast<SCHEDULED_GAME*>(
            find_stats_game(batter->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(i)->game_id)));
    // All pointers are checked before the first game type is written, so the test cannot stop with
    // half of the games changed.
    for (SCHEDULED_GAME* game : games) ASSERT_NE(nullptr, game);
    // Each call draws a new page and returns the dates of its log rows, so it reflects the game
    // types at the moment of the call.
    const auto dates = [&]() {
        const std::string log = section(world->player_page(batter->id), "Last 10 Games");
        const std::regex row("<tr class=\"g?\"><td>([0-9/]*)</td>");
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(log.begin(), log.end(), row); it != std::sregex_iterator(); ++it)
            found.push_back((*it)[1].str());
        return found;
    };
    const std::vector<std::string> all_season = dates();
    // All but his three newest games were spring games; then the newest one an exhibition.
    std::vector<int16_t> kept;
    // The types are kept in the order of `games`, so that the restore can pair them by index.
    for (SCHEDULED_GAME* game : games) kept.push_back(game->game_type);
    for (size_t i = 3; i < games.size(); ++i) games[i]->game_type = GT_SPRING;
    const std::vector<std::string> mixed = dates();
    games[0]->game_type = GT_EXHIBITION;
    const std::vector<std::string> exhibition_first = dates();
    // Restored before the comparisons; the three lists of dates are already copies.
    for (size_t i = 0; i < games.size(); ++i) games[i]->game_type = kept[i];
    EXPECT_EQ(10u, all_season.size());
    EXPECT_EQ(all_season, mixed);
    EXPECT_EQ(all_season, exhibition_first);
}

// The report set writes no page of an All-Star team and none for a game gone from the schedule: their
// game-log lines name the opponent without a link.
TEST_F(PlayerReportSectionsTest, GameLogLinksOnlyTheOpponentPagesOfTheReportSet) {
    // More than two lines, so both count - 1 and count - 2 are valid indexes.
    PLAYER* batter = batter_with_games(2);
    ASSERT_NE(nullptr, batter);
    const int32_t count = batter->lists().game_batting_lines.get_count();
    auto* newest = const_cast<SCHEDULED_GAME*>(
        find_stats_game(batter->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(count - 1)->game_id));
    auto* before = const_cast<SCHEDULED_GAME*>(
        find_stats_game(batter->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(count - 2)->game_id));
    ASSERT_NE(nullptr, newest);
    ASSERT_NE(nullptr, before);
    const int32_t own = batter->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(count - 1)->team_id;
    // The opponent is the side of the newest game that is not the team on the batter's own line;
    // that line, not his present team, decides which side is his.
    TEAM* opponent = db().get_team(newest->home_team == own ? newest->away_team : newest->home_team);
    ASSERT_NE(nullptr, opponent);
    opponent->allstar_team = 1;
    // Two cases in one page: the newest game has an opponent without a page of its own, the one
    // before counts as gone from the schedule.
    before->deleted = 1;
    const std::string log = section(world->player_page(batter->id), "Last 10 Games");
    before->deleted = 0;
    opponent->allstar_team = 0;
    // The whole log is searched, so other games against the same opponent must have lost their
    // link as well.
    EXPECT_EQ(std::string::npos, log.find("../teams/team_" + std::to_string(opponent->team_id) + ".html")) << log;
    // A link built for a game without a known team would carry an empty number.
    EXPECT_EQ(std::string::npos, log.find("../teams/team_.html")) << log;
    // The abbreviation has to stand directly between the cell's ">" and "</td>", with its blank or
    // "@" in front. A link would put "</a>" before the "</td>" and fail the match.
    EXPECT_NE(std::string::npos, log.find(std::string(">") + (newest->home_team == own ? " " : "@") +
                                          db().get_team_abbreviation(opponent->team_id).c_str() + "</td>"))
        << log;
}

TEST_F(PlayerReportSectionsTest, PitcherDecisionPrefersTheWin) {
    PLAYER* pitcher = pitcher_with_games(0);
    ASSERT_NE(nullptr, pitcher);
    auto* last = pitcher->lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(
        pitcher->lists().game_pitching_lines.get_count() - 1);
    // The whole line is copied, so one assignment brings back every field the test changes.
    const BASIC_PITCHING_STATS kept = *last;
    // A win and a save on the same line: the log has one cell for the decision, and the win must
    // take it.
    last->w = 1;
    last->l = 0;
    last->s = 1;
    const std::string win = section(world->player_page(pitcher->id), "Last 10 Games", "</tr>\n<tr");
    // The save is still set, so without the win the same line must read "Save".
    last->w = 0;
    const std::string save = world->player_page(pitcher->id);
    *last = kept;
    // Drawn after the line was put back: the first row of the log has an empty class.
    EXPECT_NE(std::string::npos, section(world->player_page(pitcher->id), "Last 10 Games").find("<tr class=\"\">"));
    EXPECT_NE(std::string::npos, win.find("<td>Win</td></tr>")) << win;
    EXPECT_NE(std::string::npos, section(save, "Last 10 Games").find("<td>Save</td></tr>"));
}

TEST_F(PlayerReportSectionsTest, SplitsEndWithTheBattingOrderAndTheNightGames) {
    PLAYER* batter = batter_with_games(5);
    PLAYER* pitcher = pitcher_with_games(2);
    ASSERT_NE(nullptr, batter);
    ASSERT_NE(nullptr, pitcher);
    const std::string html = world->player_page(batter->id);
    // The pattern takes a name cell, a games cell and a cell that starts with a digit, which picks
    // out the split rows.
    const auto splits = all_of(html, "<td class=\"name\">([^<]*)</td><td>([^<]*)</td><td>[0-9]");
    ASSERT_GE(splits.size(), 4u);
    EXPECT_EQ("Versus Left", splits[0]);
    EXPECT_EQ("Versus Right", splits[1]);
    std::vector<std::string> allowed;
    // The permitted names come from the program's own texts, escaped as the page escapes them. The
    // two hand lines are checked by position above, so the list starts at split 4.
    for (int32_t split = 4; split <= 72; ++split) allowed.push_back(html_text(get_stats_split_string(split).c_str()));
    // Only membership is tested here, not the order of the lines.
    for (size_t i = 2; i < splits.size(); ++i)
        EXPECT_NE(allowed.end(), std::find(allowed.begin(), allowed.end(), splits[i])) << splits[i] << html;
    // Plate appearances without games (the situations) show a blank for the games.
    EXPECT_NE(std::string::npos, html.find("<td class=\"name\">Inning 1-3</td><td> </td>"));

    // A batter without plate appearances against either hand still gets both lines.
    {
        // The at bats are out of the batter's list only until this block ends, so the page has to
        // be drawn inside it.
        LINES_ASIDE aside(batter->lists_part().at_bats);
        const std::string empty = world->player_page(batter->id);
        // The games cell is wholly empty here, unlike the blank that the situation lines show
        // above.
        EXPECT_NE(std::string::npos, empty.find("<td class=\"name\">Versus Left</td><td></td><td>0</td>"));
        EXPECT_NE(std::string::npos, empty.find("<td class=\"name\">Versus Right</td><td></td><td>0</td>"));
        EXPECT_EQ(std::string::npos, empty.find("Inning 1-3"));
    }

    const std::string pitching = section(world->player_page(pitcher->id), "Pitching Splits");
    std::vector<std::string> pitching_allowed;
    // Pitching splits are limited to 30, while the batting table may go on to 72.
    for (int32_t split = 4; split <= 30; ++split) pitching_allowed.push_back(html_text(get_stats_split_string(split).c_str()));
    const auto pitching_splits = all_of(pitching, "<td class=\"name\">([^<]*)</td>");
    // Without this the loop below would pass on a table that has no rows.
    ASSERT_FALSE(pitching_splits.empty());
    for (const std::string& split : pitching_splits)
        EXPECT_NE(pitching_allowed.end(), std::find(pitching_allowed.begin(), pitching_allowed.end(), split)) << split;
}

// The splits' earned run average is the page's one figure, 27 x ER / outs: 7 earned runs in two outs read
// 94.50 and 2 in one out 54.00, where the stored rate of 0.333 an out gave 94.59 and 54.05.
TEST_F(PlayerReportSectionsTest, SplitsEarnedRunAverageCountsAnOutAsAThirdOfAnInning) {
    PLAYER* pitcher = pitcher_with_games(2);
    ASSERT_NE(nullptr, pitcher);
    struct CASE {
        int16_t er;
        uint8_t outs;
        const char* era;
        const char* innings;
    };
    for (const CASE& c : {CASE{7, 2, "94.50", "0.2"}, CASE{2, 1, "54.00", "0.1"}}) {
        std::string pitching;
        {
            // The copy has to be taken before `aside` empties the list it is read from.
            BASIC_PITCHING_STATS line = *pitcher->lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
            LINES_ASIDE aside(pitcher->lists_part().game_pitching_lines);
            // ip counts whole innings and ipf the outs beyond them: 0 and 2 are shown as "0.2".
            line.ip = 0;
            line.ipf = c.outs;
            line.er = c.er;
            line.g = 1;
            pitcher->lists_part().game_pitching_lines.add(&line);
            pitching = section(world->player_page(pitcher->id), "Pitching Splits");
            // The added line leaves the list before `aside` goes out of scope and the pitcher's
            // own lines return. The page text has been taken by then.
            LINES_ASIDE::empty(pitcher->lists_part().game_pitching_lines);
        }
        // Every split of the one game: its road or home, its surface, its time of day, its month (the season
        // totals, "Career" and the years before, come from the season lines).
        const std::regex row("<td class=\"name\">([^<]*)</td>(?:<td>[^<]*</td>){5}<td>([^<]*)</td>");
        // The row pattern skips five cells after the name, so its second group is the earned run
        // average. The counter makes sure that the loop compared something.
        int32_t game_splits = 0;
        for (auto it = std::sregex_iterator(pitching.begin(), pitching.end(), row);
             it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            // These rows are not built from the single game line, so their averages do not follow
            // from the case.
            if (name == "Career" || name == "Last Year" || name == "2 Years Ago") continue;
            EXPECT_EQ(c.era, (*it)[2].str()) << name;
            ++game_splits;
        }
        EXPECT_GE(game_splits, 4) << pitching;
        // The average must be followed directly by the innings, as in "<td>94.50</td><td>0.2</td>"
        // for the first case.
        EXPECT_NE(std::string::npos,
                  pitching.find(std::string("<td>") + c.era + "</td><td>" + c.innings + "</td>"));
    }
}

TEST_F(PlayerReportSectionsTest, SituationsSummedInOnePassEqualTheSplitsOneByOne) {
    PLAYER* batter = batter_with_games(10);
    ASSERT_NE(nullptr, batter);
    // One entry for each split from 2 to 72, which makes 71; split s is at index s - 2, so split
    // 72 is at 70.
    std::vector<BATTING_STATS> totals(71);
    sum_batting_situations(*batter, top().league_id, 2, 72, totals.data());
    int32_t compared = 0;
    for (int32_t split = 2; split <= 72; ++split) {
        // Splits 4 to 30 are summed from the game lines, which the next test compares.
        if (split > 3 && split <= 30) continue;
        // The call leaves its result in the batter's own batting_stats(). The next call overwrites
        // it, so it is compared within the same turn of the loop.
        batter->get_batting_stats_for_span(split, top().league_id, 0, 0, 0);
        const BATTING_STATS& one = batter->batting_stats();
        const BATTING_STATS& pass = totals[split - 2];
        // The averages are compared exactly, without a tolerance: both ways must reach the same
        // value, not merely a close one.
        EXPECT_TRUE(one.pa == pass.pa && one.ab == pass.ab && one.h == pass.h && one.hr == pass.hr &&
                    one.rbi == pass.rbi && one.r == pass.r && one.bb == pass.bb && one.k == pass.k &&
                    one.sh == pass.sh && one.sf == pass.sf && one.hp == pass.hp && one.d == pass.d &&
                    one.t == pass.t && one.g == pass.g && one.avg == pass.avg && one.ops == pass.ops)
            << "split " << split;
        compared += pass.pa > 0 ? 1 : 0;
    }
    // Two empty results are equal too, so more than ten splits must have plate appearances for the
    // comparison to mean anything.
    EXPECT_GT(compared, 10);
}

TEST_F(PlayerReportSectionsTest, GameLineSpansSummedInOnePassEqualTheSpansOneByOne) {
    PLAYER* batter = batter_with_games(10);
    PLAYER* pitcher = pitcher_with_games(3);
    ASSERT_NE(nullptr, batter);
    ASSERT_NE(nullptr, pitcher);
    // 29 entries for the spans 2 to 30, again with span s at index s - 2.
    std::vector<BATTING_STATS> batting(29);
    std::vector<PITCHING_STATS> pitching(29);
    sum_batting_game_spans(*batter, top().league_id, 2, 30, batting.data());
    sum_pitching_game_spans(*pitcher, top().league_id, 2, 30, pitching.data());
    int32_t compared = 0;
    for (int32_t split = 4; split <= 30; ++split) {
        // Spans 5 and 22 to 24 take no part in the comparison, nor do 2 and 3, although the one
        // pass covers them.
        if (split == 5 || (split >= 22 && split <= 24)) continue;
        batter->get_batting_stats_for_span(split, top().league_id, 0, 0, 0);
        const BATTING_STATS& b = batter->batting_stats();
        const BATTING_STATS& bp = batting[split - 2];
        EXPECT_TRUE(b.g == bp.g && b.pa == bp.pa && b.ab == bp.ab && b.h == bp.h && b.hr == bp.hr && b.rbi == bp.rbi &&
                    b.avg == bp.avg && b.ops == bp.ops)
            << "batting split " << split;
        // The pitcher has his own result object, so this call does not disturb the batter's
        // figures.
        pitcher->get_pitching_stats_for_span(split, top().league_id, 0, 0, 0);
        const PITCHING_STATS& p = pitcher->pitching_stats();
        const PITCHING_STATS& pp = pitching[split - 2];
        EXPECT_TRUE(p.g == pp.g && p.gs == pp.gs && p.ip == pp.ip && p.ipf == pp.ipf && p.er == pp.er && p.k == pp.k &&
                    p.era == pp.era && p.whip == pp.whip)
            << "pitching split " << split;
        // Only the batter's spans with games are counted; the pitcher's are compared but do not
        // add to this number.
        compared += bp.g > 0 ? 1 : 0;
    }
    EXPECT_GT(compared, 4);
}

TEST_F(PlayerReportSectionsTest, CareerTablesTotalSplitSeasonsAndLeagues) {
    PLAYER* batter = batter_with_games(0);
    ASSERT_NE(nullptr, batter);
    const int32_t a = 1, b = 2, league = top().league_id;
    std::string html;
    {
        // The five lines below stand in for the batter's own seasons until the block ends, so
        // every figure in the tables can be worked out by hand.
        LINES_ASIDE aside(batter->lists_part().season_batting_lines);
        // Stored out of order: the table sorts by year, then level and league downwards.
        BASIC_BATTING_STATS lines[] = {batting_line(2009, a, 1, 50, 10), batting_line(2008, b, 1, 40, 12),
                                       batting_line(2008, a, 1, 100, 30), batting_line(2009, b, 7, 20, 5),
                                       batting_line(2007, a, 2, 30, 9)};
        for (auto& line : lines) batter->lists_part().season_batting_lines.add(&line);
        html = world->player_page(batter->id);
    }
    const std::string career = section(html, "Career Batting Stats");
    const auto years = all_of(career, "<tr class=\"g? ?career_line\"><td>([0-9 ]+)</td>");
    // The third 2008 is the total of the two teams of that year, 40 + 100 at bats. The two lines
    // of 2009 differ in level and get no total.
    EXPECT_EQ((std::vector<std::string>{"2008", "2008", "2008", "2009", "2009"}), years) << career;
    const auto teams = all_of(career, "<td class=\"name\"><a href=\"([^\"]*)\">");
    ASSERT_EQ(5u, teams.size());
    // Within 2008 team 2 comes before team 1, although neither the years nor the teams were stored
    // in that order.
    EXPECT_EQ("../history/team_year_2_2008.html", teams[0]);
    // The third link belongs to the total line, which points to the league's index and not to a
    // team's page.
    EXPECT_EQ("../history/league_" + std::to_string(league) + "_index.html", teams[2]);
    EXPECT_NE(std::string::npos, career.find("\">Total</a>"));
    // Level 7 counts with the major level: its line and a season total of the two levels' lines (none).
    EXPECT_EQ(1u, all_of(career, ">Total</a>").size());
    // The league's total line sums every regular-season line of the league: 240 at bats.
    EXPECT_NE(std::string::npos, career.find(std::string(">Total ") + top().abbr.c_str() + "</td><td>240</td>")) << career;
    // The level 2 line of 2007 is left out of the main table's rows and stands here alone. Its 30
    // at bats still count in the 240 above (50 + 40 + 100 + 20 + 30), as it has the same league
    // id.
    const std::string minor = section(html, "Career Minor League Batting Stats");
    EXPECT_EQ((std::vector<std::string>{"2007"}), all_of(minor, "<tr class=\"g? ?career_line\"><td>([0-9 ]+)</td>"));
    EXPECT_NE(std::string::npos, minor.find("<td>AAA</td>"));
    EXPECT_EQ(std::string::npos, html.find("Career Postseason Batting Stats")) << "no postseason games";
}

TEST_F(PlayerReportSectionsTest, FieldingTableFillsTheCatcherColumnsAndEndsWithAnEmptyTotalsLine) {
    PLAYER* batter = batter_with_games(0);
    ASSERT_NE(nullptr, batter);
    std::string html;
    {
        LINES_ASIDE aside(batter->lists_part().season_fielding_lines);
        BASIC_FIELDING_STATS catcher, first;
        // Both lines get the same figures, so the position alone separates the two rows. The 112
        // chances are 100 putouts, 10 assists and 2 errors.
        for (BASIC_FIELDING_STATS* line : {&catcher, &first}) {
            line->year = 2009;
            line->team_id = 1;
            line->league_id = top().league_id;
            line->level_id = 1;
            line->g = 20;
            line->po = 100;
            line->a = 10;
            line->tc = 112;
            line->e = 2;
        }
        // Position 2 is shown as "C" and position 3 as "1B".
        catcher.position = 2;
        catcher.pb = 3;
        // 5 runners thrown out in 20 attempts give the 25.0 expected in the last cell.
        catcher.sba = 20;
        catcher.rto = 5;
        first.position = 3;
        batter->lists_part().season_fielding_lines.add(&catcher);
        batter->lists_part().season_fielding_lines.add(&first);
        html = world->player_page(batter->id);
    }
    const std::string fielding = section(html, "Career Fielding Stats");
    const auto rows = all_of(fielding, "<td>(C|1B)</td>((?:<td>[^<]*</td>)*)</tr>");
    ASSERT_EQ(2u, rows.size()) << fielding;
    // Twelve cells lie between the position and the passed balls, so the first group must be the
    // catcher's 3. The pattern asks for "C" and cannot match the other row.
    const auto catcher_cells = all_of(fielding, "<td>C</td>(?:<td>[^<]*</td>){12}<td>([^<]*)</td><td>([^<]*)</td><td>([^<]*)</td><td>([^<]*)</td>");
    EXPECT_EQ((std::vector<std::string>{"3"}), catcher_cells);
    EXPECT_NE(std::string::npos, fielding.find("<td>20</td><td>5</td><td>25.0</td></tr>"));
    EXPECT_NE(std::string::npos, fielding.find("<td>1B</td>"));
    // The table closes with its totals line, always empty: a bar that names no total it does not show.
    EXPECT_NE(std::string::npos, html.find("<tr class=\"h2\"><td colspan=\"4\"></td><td></td><td></td>"));
    // The search runs to the end of the body and not just to the end of the table, so a total
    // placed after it would be found too.
    EXPECT_EQ(std::string::npos, section(html, "Career Fielding Stats", "</body>").find(">Total<"));
}

TEST_F(PlayerReportSectionsTest, HistoryShowsDatedLinesAsTextKeepingTheProgramsLinks) {
    PLAYER* batter = batter_with_games(0);
    ASSERT_NE(nullptr, batter);
    // What his games queued (an injury, say) goes to his file first, which the lines below then replace.
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    // Five lines of different shape: a tab after the date, a blank with an impossible month and
    // day, a date alone, a colon after the date, and a tab with markup in the text.
    ASSERT_TRUE(write_player_history_file(batter->id,
                                          "20080401\tSigned by <a href=\"../teams/team_1.html\">Miami</a>\n"
                                          "20081340 a line of month 13 and day 40\n"
                                          "12345678\n"
                                          "20080401:colon line\n"
                                          "20080402\t<b>x</b> & y\n"));
    // This line is not in the file just written; the page must show it all the same.
    batter->add_history_line("a line still queued");
    const std::string history = section(world->player_page(batter->id), "Player History");
    const auto dates = all_of(history, "<td class=\"date\">([^<]*)</td>");
    // Three lines from the file and the queued one. The date without text and the line with the
    // colon give no row.
    ASSERT_EQ(4u, dates.size()) << history;
    EXPECT_EQ("04/01/2008", dates[0]);
    // Month 13 and day 40 are shown as zeros while the year stays.
    EXPECT_EQ("00/00/2008", dates[1]);
    EXPECT_EQ("04/02/2008", dates[2]);
    EXPECT_NE(std::string::npos, history.find("Signed by <a href=\"../teams/team_1.html\">Miami</a>"));
    // Other markup is escaped, while the link to a team page above passes unchanged.
    EXPECT_NE(std::string::npos, history.find("&lt;b&gt;x&lt;/b&gt; &amp; y"));
    EXPECT_NE(std::string::npos, history.find("a line still queued"));
    EXPECT_EQ(std::string::npos, history.find("colon line"));
}

TEST_F(PlayerReportSectionsTest, LeaderBoardsFillRowsOfFiveBoxes) {
    PLAYER* batter = batter_with_games(0);
    ASSERT_NE(nullptr, batter);
    // Without entries the section is left out altogether, title included. This also shows that the
    // boxes below come from the entries added here.
    EXPECT_EQ(std::string::npos, world->player_page(batter->id).find("Leader Boards Appearances"));
    std::vector<PLAYER_LEAGUE_LEADER> entries(8);
    // Eight categories, of which 58 gets no box: seven boxes fill one row of five and a second
    // with two boxes and three empty cells.
    const int32_t categories[] = {0, 1, 2, 3, 34, 40, 57, 58};
    const double amounts[] = {31.6, 500, 480, 150, 201.666, 2.5, 0.5, 9};
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].year = 2010;
        entries[i].category = static_cast<uint8_t>(categories[i]);
        entries[i].place = static_cast<uint8_t>(i + 1);
        entries[i].amount = amounts[i];
    }
    std::string html;
    {
        LINES_ASIDE aside(batter->lists_part().league_leaders);
        for (auto& entry : entries) batter->lists_part().league_leaders.add(&entry);
        // Two entries more in one category: a box lists them in stored order.
        PLAYER_LEAGUE_LEADER later = entries[0];
        // The copy keeps category 0, so it adds a second line to the first box and no further box.
        later.year = 2011;
        later.place = 3;
        batter->lists_part().league_leaders.add(&later);
        html = world->player_page(batter->id);
    }
    // substr throws when the title is not found, so a page without the section fails here.
    const std::string boards = html.substr(html.find("Leader Boards Appearances"));
    EXPECT_EQ(2u, all_of(boards, "<tr><td class=\"lba_cell\">").size());
    EXPECT_EQ(7u, all_of(boards, "<table class=\"lba_box\">").size()) << "category 58 is never shown";
    EXPECT_NE(std::string::npos, boards.find("<td class=\"lba_cell\"></td><td class=\"lba_cell\"></td><td class=\"lba_cell\"></td></tr>"));
    // The two lines of category 0: 31.6 is shown as 32 in both, and the classes change from one
    // line to the next.
    EXPECT_NE(std::string::npos, boards.find("<tr class=\" lba_b\"><td>2010</td><td>32</td><td>1</td></tr> <tr class=\"g lba_\"><td>2011</td><td>32</td><td>3</td>"));
    // The number of decimals depends on the category: 201.666 reads 201.7 here, and 2.5 reads 2.50
    // below.
    EXPECT_NE(std::string::npos, boards.find("<td>2010</td><td>201.7</td>"));
    EXPECT_NE(std::string::npos, boards.find("<td>2010</td><td>2.50</td>"));
}

}  // namespace

namespace {

TEST_F(PlayerReportSectionsTest, ABatterOfTwoLeaguesGetsTheirTablesInTheWorldsOrder) {
    PLAYER* batter = batter_with_games(3);
    ASSERT_NE(nullptr, batter);
    WORLD& w = world->farm.world();
    auto* second = new LEAGUE();
    // The id follows from the number of leagues and must not belong to one of them already, or the
    // batter's lines of two leagues would fall together.
    second->league_id = w.leagues.get_count() + 1;
    second->name = "Second League";
    second->abbr = "SL";
    second->league_level = 2;
    second->season_year = top().season_year;
    w.leagues.add(second);
    BASIC_BATTING_STATS line = batting_line(top().season_year, batter->team_id, 2, 40, 11);
    // batting_line() fills in the top league, so the second league has to be set afterwards.
    line.league_id = second->league_id;
    batter->lists_part().season_batting_lines.add(&line);
    const std::string html = world->player_page(batter->id);
    // The slot is cleared before it is removed, so the removal meets an empty entry and not the
    // address of a local object.
    batter->lists_part().season_batting_lines.set_at(
        batter->lists_part().season_batting_lines.get_count() - 1, nullptr);
    batter->lists_part().season_batting_lines.remove_at(
        batter->lists_part().season_batting_lines.get_count() - 1);
    // The league leaves the world in the same two steps and is deleted only after the cache was
    // cleared, so no lookup can return it once it is gone.
    w.leagues.set_at(w.leagues.get_count() - 1, nullptr);
    w.leagues.remove_at(w.leagues.get_count() - 1);
    db().clear_league_cache();
    delete second;
    const std::string year = std::to_string(top().season_year);
    // The four digits before "Batting Stats" keep the career tables out of the match.
    const auto titles = all_of(html, "<td colspan=\"[0-9]+\">([^<]*[0-9]{4}) Batting Stats</td>");
    // The top league was in the world first, so its table leads, although the added season line is
    // for the second league.
    EXPECT_EQ((std::vector<std::string>{std::string(top().name.c_str()) + " " + year, "Second League " + year}), titles);
    EXPECT_EQ(4u, all_of(html, "Versus (?:Left|Right)").size()) << "both lines in each league";
}

}  // namespace
