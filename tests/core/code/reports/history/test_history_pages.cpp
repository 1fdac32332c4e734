// Tests of the history pages: the names, titles and frame of every report type, the bars the pages share,
// and the history index and league index, on a small new world with seasons added to its history.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "../report_tree.h"
#include "../report_world.h"
#include "model/league/league.h"
#include "model/league/division.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "recording_ui.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/report_sets.h"
#include "reports/templates_engine.h"
#include "reports/settings_profile.h"
#include "zirk/platform_clock.h"

namespace {

using report_world::REPORT_WORLD;

int32_t count_of(const std::string& text, const std::string& part) {
    int32_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class HistoryPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.ready());
        league = world.farm.top;
        ASSERT_NE(league, nullptr);
    }
    std::string folder() {
        return world.database().get_folder(LEAGUE_FOLDER_HTML_HISTORY)->get_path();
    }
    std::string page(const std::string& name) { return test_support::read_file(folder() + "/" + name); }
    std::string write(int32_t type, const char* letter = nullptr, int32_t league_id = -1, int32_t sub = -1,
                      int32_t team = -1, int32_t year = -1, int32_t group = -1, int32_t category = -1,
                      int32_t kind = 1) {
        HISTORY_REPORT_REQUEST request;
        request.report_type = type;
        request.league_id = league_id;
        request.sub_league_id = sub;
        request.team_id = team;
        request.year = year;
        request.category = group;
        request.statistic = category;
        request.index = kind;
        return make_history_report(letter, request).c_str();
    }
    // A finished season of the league: its structure copied, the first team its champion over the second.
    LEAGUE_HISTORY* add_season(LEAGUE& into, int32_t year, int32_t champion, int32_t runner_up) {
        auto* record = new LEAGUE_HISTORY(&into);
        record->year = year;
        record->league_id = into.league_id;
        record->playoffs.max_round = 1;
        record->playoffs.winner = champion;
        if (champion > 0) {
            auto* final_series = new PLAYOFF_FIXTURE();
            final_series->team_id0 = champion;
            final_series->team_id1 = runner_up;
            final_series->winner = champion;
            record->playoff_fixtures.add(final_series);
        }
        record->batting_stats[0].ab = 1000;
        record->batting_stats[0].h = 275;
        record->batting_stats[0].avg = 0.275;
        record->pitching_stats[0].ip = 900;
        record->pitching_stats[0].er = 400;
        record->pitching_stats[0].era = 4.0;
        // The seasons are kept oldest first: the tests add them in that order.
        into.histories.add(record);
        return record;
    }
    TEAM* team_of_sub_league(int32_t sub) {
        for (TEAM* team : league->team_list())
            if (team->sub_league_id == sub) return team;
        return nullptr;
    }

    REPORT_WORLD world;
    LEAGUE* league = nullptr;
};

TEST_F(HistoryPagesTest, NamesAndTitlesOfTheReportTypes) {
    const int32_t L = league->league_id;
    TEAM* team = league->team_list().front();
    const int32_t T = team->team_id;
    const std::string l = std::to_string(L), t = std::to_string(T);
    const std::string sub_name = league->get_sub_league(0)->name.c_str();
    struct CASE {
        int32_t type;
        const char* letter;
        int32_t league, sub, team, year, group, category, kind;
        std::string name;
        std::string title;  // the page's <title>
    };
    const CASE cases[] = {
        {52, nullptr, -1, -1, -1, -1, -1, -1, 1, "index.html", "History League Index"},
        {53, nullptr, L, -1, -1, -1, -1, -1, 1, "league_" + l + "_index.html", league->name.c_str()},
        // The league history screen's request: no sub-league, no position group.
        {54, nullptr, L, -1, -1, -1, -1, -1, 1, "league_" + l + "_-1_-1_leaderboards.html", "History Leaderboards"},
        {55, nullptr, L, -1, -1, -1, 2, 101, 1, "league_" + l + "_leaderboard_season_2_101.html",
         "Catchers Single Season"},
        {55, nullptr, L, -1, -1, -1, 12, 101, 1, "league_" + l + "_leaderboard_season_12_101.html", "Single Season"},
        {56, nullptr, L, -1, -1, -1, 12, 201, 1, "league_" + l + "_leaderboard_career_12_201.html", "Career"},
        {58, nullptr, L, -1, -1, -1, -1, -1, 0, "league_" + l + "_accomplishments_1.html", league->name.c_str()},
        {58, nullptr, L, -1, -1, -1, -1, -1, 12, "league_" + l + "_accomplishments_1.html", league->name.c_str()},
        {58, nullptr, L, -1, -1, -1, -1, -1, 7, "league_" + l + "_accomplishments_7.html", league->name.c_str()},
        {61, "q", L, -1, -1, -1, -1, -1, 1, "league_" + l + "_players_by_letter_q.html", league->name.c_str()},
        {63, "b", L, -1, -1, -1, -1, -1, 1, "league_" + l + "_players_pitching_reg_by_letter_b.html",
         league->name.c_str()},
        {64, nullptr, L, 0, -1, -1, -1, -1, 1, "sl_stats_" + l + "_0_-1.html", sub_name},
        {64, nullptr, L, 0, -1, 2011, -1, -1, 1, "sl_stats_" + l + "_0_2011.html", sub_name + " 2011"},
        {73, nullptr, L, 1, -1, -1, -1, -1, 1, "sl_golden_glove_award_winners_" + l + "_1.html",
         league->get_sub_league(1)->name.c_str()},
        {77, nullptr, -1, -1, T, 2011, -1, -1, 1, "team_year_" + t + "_2011.html", get_name(*team, true).c_str()},
        {84, nullptr, -1, -1, T, -1, -1, -1, 1, "team_" + t + "_pitching_leaders.html", get_name(*team, true).c_str()},
        {87, nullptr, L, 1, -1, -1, 1, 401, 1, "league_" + l + "_1_1_leaderboards.html", "History Teams Leaderboards"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = write(c.type, c.letter, c.league, c.sub, c.team, c.year, c.group, c.category, c.kind);
        EXPECT_EQ(c.name, name);
        const std::string text = page(name);
        EXPECT_NE(text.find("<title>" + c.title + "</title>"), std::string::npos) << text.substr(0, 400);
        EXPECT_NE(text.find("</html>"), std::string::npos);
    }
    // The subtitles that carry the letter upper-cased and the team season's year.
    EXPECT_NE(page("league_" + l + "_players_by_letter_q.html").find("'Q' Player Index"), std::string::npos);
    EXPECT_NE(page("team_year_" + t + "_2011.html").find("History Team Stats 2011"), std::string::npos);
    EXPECT_NE(page("sl_stats_" + l + "_0_2011.html").find("Statistics &amp; Leaders"), std::string::npos);
    EXPECT_TRUE(world.farm.ui.errors.empty());
}

TEST_F(HistoryPagesTest, UnknownTypesWriteNothing) {
    for (int32_t type : {51, 88}) {
        world.farm.ui.errors.clear();
        EXPECT_EQ("", write(type, nullptr, league->league_id));
        ASSERT_EQ(1u, world.farm.ui.errors.size());
        EXPECT_NE(world.farm.ui.errors[0].find("make_history_report - unknown report_type"), std::string::npos);
    }
}

TEST_F(HistoryPagesTest, TeamPageWithoutLeagueTakesTheTeamsLeague) {
    TEAM* team = league->team_list().back();
    league->bg_color = 0x123456;
    const std::string name = write(76, nullptr, -1, -1, team->team_id);
    const std::string text = page(name);
    EXPECT_NE(text.find("../leagues/league_" + std::to_string(league->league_id) + "_home.html"), std::string::npos);
    // The team's colours replace the league's in the header, and its logo links to its home page.
    EXPECT_EQ(text.find("#123456"), std::string::npos);
    EXPECT_NE(text.find("../teams/team_" + std::to_string(team->team_id) + ".html"), std::string::npos);
    // Without a team the league's colours stand.
    EXPECT_NE(page(write(57, nullptr, league->league_id)).find("#123456"), std::string::npos);
}

// The team and league history pages tell the seasons as they stand on the game's date: their bottom line
// gives that date, not the computer's.
TEST_F(HistoryPagesTest, TheBottomLineGivesTheGamesDate) {
    struct COMPUTER_CLOCK : PLATFORM_CLOCK {
        uint32_t tick_count() override { return 0; }
        int32_t time_seconds() override { return 1700000000; }  // November 2023
    } clock;
    const std::string game_date = report_date_text(world.database().world->current_date, 8);
    ASSERT_EQ(game_date.find("2023"), std::string::npos);
    const TEAM* team = league->team_list().front();
    set_platform_clock(&clock);
    const std::string names[] = {write(53, nullptr, league->league_id), write(76, nullptr, -1, -1, team->team_id),
                                 write(52)};
    set_platform_clock(nullptr);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string text = page(name);
        const size_t at = text.find("<div class=\"bottom_line\">");
        ASSERT_NE(at, std::string::npos);
        const std::string line = text.substr(at, text.find("</div>", at) - at);
        EXPECT_NE(line.find(game_date + " - Fenwold Baseball"), std::string::npos) << line;
        EXPECT_EQ(line.find("2023"), std::string::npos) << line;
    }
}

TEST_F(HistoryPagesTest, TeamLeaderboardsTakeTheFileOfTheTeamsGroup) {
    const std::string first = write(54, nullptr, league->league_id, 1, -1, -1, 1);
    const std::string second = write(87, nullptr, league->league_id, 1, -1, -1, 1, 401);
    EXPECT_EQ(first, second);
    EXPECT_NE(page(second).find("History Teams Leaderboards"), std::string::npos);
}

TEST_F(HistoryPagesTest, TemplatesAreLoadedAfreshWithoutTheCache) {
    const std::string custom = std::string(FOLDER("$MYCUSTDATA").get_path()) + "/templates/history_footer.tpl";
    const uint8_t kept = report_settings().cache_templates;
    report_settings().cache_templates = 0;
    const std::string name = write(52);
    EXPECT_EQ(0, cached_template_count());
    ASSERT_TRUE(test_support::write_file(custom, "<p>changed footer</p>\n"));
    write(52);
    EXPECT_NE(page(name).find("changed footer"), std::string::npos);
    // With the cache the loaded footer stays.
    report_settings().cache_templates = 1;
    write(52);
    ASSERT_TRUE(test_support::write_file(custom, "<p>footer again</p>\n"));
    write(52);
    report_settings().cache_templates = kept;
    EXPECT_EQ(page(name).find("footer again"), std::string::npos);
    EXPECT_NE(page(name).find("changed footer"), std::string::npos);
}

TEST_F(HistoryPagesTest, UnwritableFolderStillAnswersTheName) {
    const std::string path = folder();
    std::filesystem::remove_all(path);
    ASSERT_TRUE(test_support::write_file(path, "not a folder"));
    EXPECT_EQ("league_" + std::to_string(league->league_id) + "_index.html", write(53, nullptr, league->league_id));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST_F(HistoryPagesTest, TeamBarRows) {
    struct CASE {
        int32_t teams;
        std::vector<int32_t> rows;
    };
    const CASE cases[] = {{41, {13, 13, 13, 2}}, {20, {20}}, {21, {10, 10, 1}}, {8, {8}}, {0, {}}};
    for (const CASE& c : cases) EXPECT_EQ(c.rows, history_team_bar_rows(c.teams)) << c.teams;
}

TEST_F(HistoryPagesTest, BarsOfTheMenus) {
    const std::string path = folder() + "/bars.html";
    std::filesystem::create_directories(folder());
    auto bar = [&](auto write_bar) {
        FILE* file = std::fopen(path.c_str(), "wb");
        write_bar(file);
        std::fclose(file);
        return test_support::read_file(path);
    };
    // The letter bar: the letter asked as text, the other 25 linked to their pages.
    const std::string letters = bar([&](FILE* f) { add_player_menu(f, *league, 2, "m"); });
    EXPECT_NE(letters.find("<b>M</b>"), std::string::npos);
    EXPECT_EQ(25, count_of(letters, "_players_batting_reg_by_letter_"));
    EXPECT_NE(letters.find("_players_batting_reg_by_letter_a.html\">A</a>"), std::string::npos);
    // The season bar: the kind shown as text, the log kinds linked to the league's logs.
    const std::string season = bar([&](FILE* f) { add_sl_page_sub_menu(f, *league, 1, 2011, 8); });
    EXPECT_NE(season.find("<b>Transactions Log</b>"), std::string::npos);
    const std::string l = std::to_string(league->league_id);
    EXPECT_NE(season.find("../history/sl_stats_" + l + "_1_2011.html"), std::string::npos);
    EXPECT_NE(season.find("../history/league_" + l + "_injuries_2011.html"), std::string::npos);
    EXPECT_NE(season.find("../history/sl_transactions_" + l + "_0_2011.html"), std::string::npos);
    // The leaderboard bar: nothing beyond the right fielders; the sub-leagues split by the delimiter.
    EXPECT_EQ("", bar([&](FILE* f) { add_leaderboard_sub_menu(f, *league, nullptr, 0, 12); }));
    const std::string boards = bar([&](FILE* f) { add_leaderboard_sub_menu(f, *league, nullptr, 1, 1); });
    EXPECT_NE(boards.find(" / "), std::string::npos);
    EXPECT_NE(boards.find("<b>" + std::string(league->get_sub_league(1)->abbr.c_str()) + "</b>"), std::string::npos);
    EXPECT_NE(boards.find("../history/league_" + l + "_1_0_leaderboards.html"), std::string::npos);
    // The team bar: every team linked by its abbreviation, the current one as text.
    TEAM* current = league->team_list().front();
    const std::string teams = bar([&](FILE* f) { add_team_menu(f, *league, current, 0, 2011); });
    EXPECT_EQ(static_cast<int32_t>(league->team_list().size()) - 1, count_of(teams, "../history/team_year_"));
    EXPECT_NE(teams.find("<b>" + std::string(current->abbr.c_str()) + "</b>"), std::string::npos);
    // A league of one sub-league: the bars without the second entry and without a delimiter.
    auto single = std::make_unique<LEAGUE>();
    single->league_id = league->league_id;
    single->abbr = "SGL";
    single->sub_leagues.add(new SUB_LEAGUE(0, "Only"));
    const std::string one = bar([&](FILE* f) { add_leaderboard_sub_menu(f, *single, nullptr, 0, 1); });
    const std::string one_season = bar([&](FILE* f) { add_sl_page_sub_menu(f, *single, 0, 2011, 1); });
    // The sub-league without an abbreviation shows the league's.
    EXPECT_NE(one.find(">SGL<"), std::string::npos);
    EXPECT_EQ(std::string::npos, one.find(" / "));
    EXPECT_EQ(1, count_of(one, "_1_leaderboards.html"));
    EXPECT_NE(std::string::npos, one_season.find("<td class=\"history_menu_sl\"><b>SGL</b></td>"));
}

TEST_F(HistoryPagesTest, HistoryIndexListsLeaguesWithAPast) {
    WORLD& w = *world.database().world;
    auto add_league = [&](const char* name, int32_t seasons) {
        auto* old = new LEAGUE();
        old->name = name;
        old->league_id = w.leagues.get_count() + 1;
        old->deleted = 1;
        old->season_year = 2001;
        old->parent_league_id = league->league_id;
        w.leagues.add(old);
        for (int32_t s = 0; s < seasons; ++s) add_season(*old, 1998 + s, 0, 0);
        world.database().clear_league_cache();
        return old;
    };
    add_league("Old Coast League", 3);
    add_league("Vanished League", 0);
    const std::string text = page(write(52));
    EXPECT_NE(text.find("Old Coast League"), std::string::npos);
    EXPECT_NE(text.find("1998-2001"), std::string::npos);
    EXPECT_NE(text.find(std::string(">") + league->name.c_str() + "</td>"), std::string::npos);
    EXPECT_EQ(text.find("Vanished League"), std::string::npos);
    const std::string y = std::to_string(league->season_year);
    EXPECT_NE(text.find(y + "-" + y), std::string::npos);
}

TEST_F(HistoryPagesTest, LeagueIndexHasALinePerSeasonWithItsChampions) {
    const int32_t now = league->season_year;
    TEAM* east = team_of_sub_league(0);
    TEAM* west = team_of_sub_league(1);
    ASSERT_TRUE(east != nullptr && west != nullptr);
    const std::string l = std::to_string(league->league_id);
    // Without a past: one line, the current season, and the hint naming the last round.
    league->league_playoffs.max_round = 2;
    league->league_playoffs.round_names[1] = "Grand Final";
    std::string text = page(write(53, nullptr, league->league_id));
    EXPECT_EQ(1, count_of(text, "<tr class=\"g\">") + count_of(text, "<tr class=\"\">"));
    EXPECT_NE(text.find("Bold indicates Grand Final Champion"), std::string::npos);
    // Two finished seasons: the west's team won the first, the east's the second.
    add_season(*league, now - 2, west->team_id, east->team_id);
    add_season(*league, now - 1, east->team_id, west->team_id);
    league->league_playoffs.round_names[1] = "";
    text = page(write(53, nullptr, league->league_id));
    EXPECT_EQ(2, count_of(text, "<tr class=\"g\">"));
    EXPECT_EQ(1, count_of(text, "<tr class=\"\">"));
    EXPECT_NE(text.find("Bold indicates World Championship Champion"), std::string::npos);
    // The east's pennant of the season it lost the final is not bold; its title is.
    const std::string east_id = "data-team=\"" + std::to_string(east->team_id) + "\"";
    const size_t won = text.find(">" + std::to_string(now - 1) + "</a>");
    const size_t lost = text.find(">" + std::to_string(now - 2) + "</a>");
    ASSERT_TRUE(won != std::string::npos && lost != std::string::npos);
    EXPECT_NE(text.substr(won, 600).find("class=\"history_l bold\" " + east_id), std::string::npos);
    EXPECT_NE(text.substr(lost, 600).find("class=\"history_l a1\" " + east_id), std::string::npos);
    // The season's totals of the first sub-league, and its statistics page linked from its year.
    EXPECT_NE(text.find(">.275<"), std::string::npos);
    EXPECT_NE(text.find(">4.00<"), std::string::npos);
    EXPECT_NE(text.find("sl_stats_" + l + "_0_" + std::to_string(now - 2) + ".html"), std::string::npos);
    // The bars of the league's teams and players.
    EXPECT_NE(text.find("team_" + std::to_string(east->team_id) + "_index.html"), std::string::npos);
    EXPECT_NE(text.find("league_" + l + "_players_by_letter_z.html"), std::string::npos);
}


TEST(HistoryNumbers, GamesBehindAndExpectedWins) {
    const std::pair<double, std::string> behind[] = {
        {0.0, "-"}, {3.5, "3\xBD"}, {0.5, "\xBD"}, {4.0, "4"}, {12.5, "12\xBD"}};
    for (const auto& [gb, text] : behind) EXPECT_EQ(text, history_half_games_text(gb)) << gb;
    struct CASE {
        int32_t scored, allowed, games, wins;
    };
    // No runs: no expected wins; runs and none allowed: every game; else the 1.83 rule, half away from zero.
    const CASE cases[] = {{0, 50, 40, 0}, {30, 0, 40, 40}, {100, 100, 40, 20}, {700, 600, 162, 92}};
    for (const CASE& c : cases)
        EXPECT_EQ(c.wins, history_expected_wins(c.scored, c.allowed, c.games)) << c.scored << "-" << c.allowed;
}

TEST_F(HistoryPagesTest, SeasonPageOfTheRunningSeason) {
    for (int32_t i = 0; i < 12; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    const int32_t now = league->season_year;
    const std::string text = page(write(64, nullptr, league->league_id, 0, -1, now));
    // Two divisions make one standings line, each division led by a team without games behind.
    EXPECT_EQ(1, count_of(text, "<tr><td class=\"history_half\">"));
    EXPECT_EQ(2, count_of(text, "<td class=\"history_th\">GB</td>"));
    EXPECT_GE(count_of(text, "<td>-</td>"), 2);
    // No award or All-Star table in the running season; 25 batting and 25 pitching boxes, four a line.
    EXPECT_EQ(std::string::npos, text.find("Award Winners"));
    EXPECT_EQ(std::string::npos, text.find("All-Stars</h3>"));
    EXPECT_EQ(14, count_of(text, "<tr><td class=\"history_box\">"));
    EXPECT_NE(text.find("Runs Created / 27 outs"), std::string::npos);
    EXPECT_NE(text.find("Innings Pitched"), std::string::npos);
    // Every box's leader is bold.
    EXPECT_GE(count_of(text, "class=\"bold\" href=\"../players/player_"), 50);
    // The team tables list the four teams of the sub-league, with their totals and averages.
    EXPECT_EQ(4, count_of(text, "<td class=\"history_l\"><a href=\"../history/team_year_") / 4);
    EXPECT_NE(text.find("<td class=\"history_l\">Average</td>"), std::string::npos);
}

TEST_F(HistoryPagesTest, SeasonPageOfAFinishedSeason) {
    const int32_t year = league->season_year - 1;
    TEAM* east = team_of_sub_league(0);
    LEAGUE_HISTORY* record = add_season(*league, year, east->team_id, team_of_sub_league(1)->team_id);
    // A third division in that season's structure: two standings lines.
    auto* structure = record->sub_leagues.get_as<SUB_LEAGUE>(0);
    ASSERT_NE(nullptr, structure);
    auto* third = new DIVISION(2, "Far Division");
    third->add_team_id(east->team_id);
    structure->divisions.add(third);
    record->playoffs.round_names[0] = "Final Series";
    auto* series = record->playoff_fixtures.get_as<PLAYOFF_FIXTURE>(0);
    series->result0 = 4;
    series->result1 = 2;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < world.database().players.get_count() && players.size() < 12; ++i)
        if (auto* p = world.database().players.get_as<PLAYER>(i)) players.push_back(p);
    record->best_hitter_id[0] = players[0]->id;
    record->best_fielder_id[0][2] = players[1]->id;
    for (int32_t i = 0; i < 7; ++i) record->all_star[0][i] = players[2 + i]->id;
    const std::string text = page(write(64, nullptr, league->league_id, 0, -1, year));
    EXPECT_EQ(2, count_of(text, "<tr><td class=\"history_half\">"));
    EXPECT_NE(text.find("Far Division"), std::string::npos);
    const std::string winner = get_historical_name(*east, year, false).c_str();
    EXPECT_NE(text.find("Final Series</td><td class=\"history_l\">" + winner + " over "), std::string::npos);
    EXPECT_NE(text.find(", 4-2</td>"), std::string::npos);
    // The award lines: the batter award with its season text, the catcher's fielding award.
    EXPECT_NE(text.find(std::string(league->hitter_award_name.c_str()) + "</td>"), std::string::npos);
    EXPECT_NE(text.find("Catcher " + std::string(players[1]->get_full_name(false).c_str())), std::string::npos);
    EXPECT_NE(text.find(" CS %"), std::string::npos);
    EXPECT_NE(text.find(" RBI, "), std::string::npos);
    // Seven All-Stars: two full lines and one of a single player.
    const size_t stars = text.find("All-Stars</h3>");
    ASSERT_NE(stars, std::string::npos);
    const std::string star_table = text.substr(stars, text.find("</table>", stars) - stars);
    EXPECT_EQ(3, count_of(star_table, "<tr class="));
    EXPECT_EQ(7, count_of(star_table, "../players/player_") - count_of(star_table, "player_.html"));
}

TEST_F(HistoryPagesTest, AwardWinnersBySeason) {
    const int32_t now = league->season_year;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < world.database().players.get_count() && players.size() < 4; ++i)
        if (auto* p = world.database().players.get_as<PLAYER>(i)) players.push_back(p);
    // The same batter three seasons running, then another; a pitcher twice, then another twice.
    const int32_t hitters[] = {players[0]->id, players[0]->id, players[0]->id, players[1]->id};
    const int32_t pitchers[] = {players[2]->id, players[2]->id, players[3]->id, players[3]->id};
    for (int32_t s = 0; s < 4; ++s) {
        LEAGUE_HISTORY* record = add_season(*league, now - 4 + s, 0, 0);
        record->best_hitter_id[1] = hitters[s];
        record->best_pitcher_id[1] = pitchers[s];
        record->best_fielder_id[1][6] = hitters[s];
        record->award10_winner_id[1] = s == 2 ? 0 : hitters[s];
    }
    const std::string text = page(write(72, nullptr, league->league_id, 1));
    EXPECT_EQ(4, count_of(text, "<tr class=\"g\"><td><a href=\"../history/sl_stats_") +
                     count_of(text, "<tr class=\"\"><td><a href=\"../history/sl_stats_"));
    EXPECT_EQ(3 + 2, count_of(text, "class=\"history_l g\""));
    EXPECT_NE(text.find(std::string(league->hitter_award_name.c_str()) + "</td>"), std::string::npos);
    // The custom award: a season without a winner keeps its line.
    const std::string custom = page(write(74, nullptr, league->league_id, 1));
    EXPECT_EQ(4, count_of(custom, "../history/sl_stats_"));
    EXPECT_EQ(2, count_of(custom, "../players/player_" + std::to_string(players[0]->id) + ".html"));
    // The fielding awards: the shortstop's flag kept three seasons, the seasons counted at the end.
    const std::string fielding = page(write(73, nullptr, league->league_id, 1));
    EXPECT_EQ(3, count_of(fielding, "class=\"history_l g\""));
    EXPECT_NE(fielding.find(">4 Years<"), std::string::npos);
    EXPECT_NE(fielding.find(players[0]->get_short_name(true).c_str()), std::string::npos);
}

// The rank and value columns of a single-category page's lines.
std::vector<std::pair<int32_t, std::string>> ranked_lines(const std::string& text) {
    std::vector<std::pair<int32_t, std::string>> lines;
    const std::regex line("<tr class=\"g?\"><td>([0-9]+)</td><td class=\"history_l\"><a href=\"[^\"]*\">[^<]*</a></td>"
                          "<td>[^<]*</td><td>([^<]*)</td></tr>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
        lines.emplace_back(std::stoi((*it)[1].str()), (*it)[2].str());
    return lines;
}

TEST(HistoryCategories, Captions) {
    struct CASE {
        int32_t id;
        const char* abbreviation;
        const char* name;
    };
    const CASE cases[] = {{101, "AVG", "Batting Average"}, {215, "B9", "Bases on Balls / 9 IP"},
                          {313, "RTOPCT", "Runners Thrown Out PCT"}, {608, "BB9", "BB9"}, {403, "WPCT", "WPCT"},
                          {512, "", ""}, {120, "", ""}, {0, "", ""}};
    for (const CASE& c : cases) {
        EXPECT_STREQ(c.abbreviation, get_history_stat_abbreviation(c.id).c_str()) << c.id;
        EXPECT_STREQ(c.name, get_history_stat_name(c.id).c_str()) << c.id;
    }
}

TEST_F(HistoryPagesTest, OverviewHeadingsStateTheMinimumsTheListsAsk) {
    const int32_t kept = league->rules_schedule_games_per_team;
    league->rules_schedule_games_per_team = 162;
    const int32_t L = league->league_id;
    std::string all = page(write(54, nullptr, L, -1, -1, -1, 0));
    std::string catchers = page(write(54, nullptr, L, -1, -1, -1, 2));
    // The season heading states the plate appearances a qualifier exceeds (502 for 162 games), and the career
    // fielding heading the innings of the running season, not halved (648 without a past season).
    EXPECT_NE(all.find("502 PA required for season rate statistics."), std::string::npos);
    EXPECT_NE(all.find("502 PA required for career rate statistics."), std::string::npos);
    EXPECT_NE(all.find("162 IP required for season rate statistics."), std::string::npos);
    EXPECT_NE(all.find("162 IP required for career rate statistics."), std::string::npos);
    EXPECT_NE(catchers.find("648 innings played required for season rate statistics."), std::string::npos);
    EXPECT_NE(catchers.find("648 innings played for career rate statistics."), std::string::npos);
    // Every category a line: 19 batting and 23 pitching on the regular season, 19 and 15 for catchers.
    EXPECT_EQ(42, count_of(all, "_leaderboard_season_0_"));
    EXPECT_EQ(34, count_of(catchers, "_leaderboard_season_2_"));
    for (int32_t s = 0; s < 30; ++s) add_season(*league, 1970 + s, 0, 0);
    all = page(write(54, nullptr, L, -1, -1, -1, 0));
    EXPECT_NE(all.find("3000 PA required for career rate statistics."), std::string::npos);
    EXPECT_NE(all.find("1000 IP required for career rate statistics."), std::string::npos);
    catchers = page(write(54, nullptr, L, -1, -1, -1, 2));
    EXPECT_NE(catchers.find("4000 innings played for career rate statistics."), std::string::npos);
    league->rules_schedule_games_per_team = kept;
}

TEST_F(HistoryPagesTest, OverviewGroups) {
    const int32_t L = league->league_id;
    // The teams' group is its bar alone, and nothing without a sub-league.
    const std::string teams = page(write(54, nullptr, L, 0, -1, -1, 1));
    EXPECT_NE(teams.find("history_menu"), std::string::npos);
    EXPECT_EQ(teams.find("Single Season"), std::string::npos);
    FILE* file = std::tmpfile();
    EXPECT_FALSE(make_history_leaderboards_page(file, L, -1, 1));
    EXPECT_FALSE(make_history_leaderboards_page(file, L, 5, 0));
    std::fclose(file);
    // Groups beyond the right fielders read as the regular season.
    for (int32_t group : {10, 11}) {
        const std::string text = page(write(54, nullptr, L, -1, -1, -1, group));
        EXPECT_EQ(42, count_of(text, "_leaderboard_season_0_")) << group;
        EXPECT_NE(text.find("<b>Regular Season</b>"), std::string::npos);
    }
}

// The overview walks every player for each of its lists: it shows "Building Report" while it works unless a
// dialog (a report set's) is open, which it then leaves alone.
TEST_F(HistoryPagesTest, TheOverviewShowsItsOwnProgressOnlyWhenNoneIsOpen) {
    UI_SERVICES* before = &ui_services();
    test_support::RECORDING_UI watch;
    install_ui_services(&watch);
    const int32_t L = league->league_id;
    page(write(54, nullptr, L, -1, -1, -1, 0));
    EXPECT_EQ((std::vector<std::string>{"Please wait...|Building Report|0"}), watch.dialogs);
    EXPECT_EQ(1, watch.closed);
    EXPECT_FALSE(watch.progress_dialog_open());
    watch = test_support::RECORDING_UI{};
    watch.dialog_open = true;
    page(write(54, nullptr, L, -1, -1, -1, 0));
    EXPECT_TRUE(watch.dialogs.empty());
    EXPECT_EQ(0, watch.closed);
    install_ui_services(before);
}

TEST_F(HistoryPagesTest, TopListsOfOneCategory) {
    while (world.play_until([](SCHEDULED_GAME&) { return true; }, 1) != nullptr) {
    }
    const int32_t L = league->league_id;
    // Equal shown values share the rank of the first of them; at most 100 lines.
    for (int32_t category : {106, 114, 117, 202, 213}) {
        for (int32_t type : {55, 56}) {
            const auto lines = ranked_lines(page(write(type, nullptr, L, -1, -1, -1, 0, category)));
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(category));
            ASSERT_FALSE(lines.empty());
            EXPECT_LE(lines.size(), 100u);
            EXPECT_EQ(1, lines[0].first);
            for (size_t n = 1; n < lines.size(); ++n) {
                const int32_t expected = lines[n].second == lines[n - 1].second ? lines[n - 1].first
                                                                                : static_cast<int32_t>(n + 1);
                EXPECT_EQ(expected, lines[n].first) << n;
            }
        }
    }
    // The games of every player of the league: a full list of 100.
    EXPECT_EQ(100u, ranked_lines(page(write(56, nullptr, L, -1, -1, -1, 0, 106))).size());
    // The earned run average ranks the lowest first.
    const auto era = ranked_lines(page(write(55, nullptr, L, -1, -1, -1, 0, 201)));
    for (size_t n = 1; n < era.size(); ++n) EXPECT_LE(std::stod(era[n - 1].second), std::stod(era[n].second));
    // Fielding seasons are ranked at a position only; careers over every position.
    EXPECT_TRUE(ranked_lines(page(write(55, nullptr, L, -1, -1, -1, 0, 301))).empty());
    EXPECT_FALSE(ranked_lines(page(write(56, nullptr, L, -1, -1, -1, 0, 301))).empty());
    EXPECT_FALSE(ranked_lines(page(write(55, nullptr, L, -1, -1, -1, 2, 301))).empty());
    // The hint and the category's caption head the page.
    const std::string text = page(write(55, nullptr, L, -1, -1, -1, 0, 114));
    EXPECT_NE(text.find("* Indicates Hall of Fame, # indicates active Player"), std::string::npos);
    EXPECT_NE(text.find("<td class=\"history_th\">HR</td>"), std::string::npos);
    EXPECT_NE(text.find("Home Runs"), std::string::npos);
}

TEST_F(HistoryPagesTest, TeamLeaderboards) {
    const int32_t L = league->league_id;
    // A finished season in the teams' histories: the best and worst lists read them.
    for (TEAM* team : league->team_list()) {
        auto* season = new TEAM_HISTORY(team->team_id);
        season->year = league->season_year - 1;
        season->league_id = L;
        season->sub_league_id = team->sub_league_id;
        season->w = static_cast<int16_t>(10 + team->team_id % 7);
        season->l = static_cast<int16_t>(30 - season->w);
        season->batting.sb = 20 + team->team_id;
        team->histories().add(season);
    }
    const std::string text = page(write(87, nullptr, L, 0, -1, -1, 1, 401));
    EXPECT_NE(text.find("<b>SB</b>"), std::string::npos);
    EXPECT_NE(text.find("Best Pitching Stats"), std::string::npos);
    EXPECT_EQ(28, count_of(text, "<tr class=\"line"));
    // Four teams of the sub-league: three best and three worst of the wins.
    const size_t wins = text.find("<b>W</b>");
    ASSERT_NE(wins, std::string::npos);
    const std::string line = text.substr(wins, text.find("</tr>", wins) - wins);
    EXPECT_EQ(6, count_of(line, "data-team=\"") - count_of(line, "data-team=\"\""));
}

TEST_F(HistoryPagesTest, TeamIndexListsTheSeasonsOfItsSpan) {
    TEAM* team = league->team_list().front();
    const int32_t now = league->season_year;
    // Without a past: the running season alone.
    std::string text = page(write(76, nullptr, -1, -1, team->team_id));
    EXPECT_EQ(1, count_of(text, "../history/team_year_" + std::to_string(team->team_id) + "_"));
    // Records of three and one seasons ago: four rows, the one between them empty.
    auto add_record = [&](int32_t year, int16_t w, int16_t l, bool playoffs) {
        auto* season = new TEAM_HISTORY(team->team_id);
        season->year = year;
        season->league_id = league->league_id;
        season->w = w;
        season->l = l;
        season->g = static_cast<int16_t>(w + l);
        season->pct = static_cast<double>(w) / (w + l);
        season->pos = 2;
        season->gb = 3.5;
        season->made_playoffs = playoffs ? 1 : 0;
        season->attendance = 2000000000;
        team->histories().add(season);
    };
    add_record(now - 3, 90, 72, true);
    add_record(now - 1, 70, 92, false);
    text = page(write(76, nullptr, -1, -1, team->team_id));
    const std::regex row("<tr class=\"g?\"><td><a href=\"[^\"]*\">([0-9]+)</a></td><td>([0-9]+)</td><td>([0-9]+)</td>"
                         "<td>([^<]*)</td><td>([^<]*)</td><td>([^<]*)</td>");
    std::vector<std::vector<std::string>> rows;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        rows.push_back({(*it)[1], (*it)[2], (*it)[3], (*it)[4], (*it)[5], (*it)[6]});
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ((std::vector<std::string>{std::to_string(now - 3), "90", "72", ".556", "2nd", "3\xC2\xBD"}), rows[0]);
    EXPECT_EQ((std::vector<std::string>{std::to_string(now - 2), "0", "0", ".000", "0th", "-"}), rows[1]);
    EXPECT_EQ("70", rows[2][1]);
    EXPECT_EQ(std::to_string(now), rows[3][0]);
    // The totals: the records' wins and losses, one playoff season, attendance beyond 32 bits in full.
    EXPECT_NE(text.find("<td>Total</td><td>" + std::to_string(160 + team->w) + "</td>"), std::string::npos);
    EXPECT_NE(text.find("<td>4,000,000,000</td>") , std::string::npos);
    EXPECT_NE(text.find("<td>X</td>"), std::string::npos);
    // With the past seasons put away the page is the same.
    ASSERT_TRUE(team->put_away_histories());
    EXPECT_EQ(page(write(76, nullptr, -1, -1, team->team_id)), text);
}

TEST_F(HistoryPagesTest, AllTeamsIndexPutsEarlierFranchisesApart) {
    const int32_t L = league->league_id;
    std::string text = page(write(75, nullptr, L));
    EXPECT_NE(text.find("Active Franchises"), std::string::npos);
    EXPECT_EQ(text.find("Earlier Franchises"), std::string::npos);
    EXPECT_EQ(static_cast<int32_t>(league->team_list().size()), count_of(text, "_index.html\">"));
    // A franchise whose league went: inactive, with a season in this league.
    TEAM* gone = league->team_list().back();
    auto* season = new TEAM_HISTORY(gone->team_id);
    season->year = league->season_year - 1;
    season->league_id = L;
    gone->histories().add(season);
    gone->inactive = 1;
    text = page(write(75, nullptr, L));
    gone->inactive = 0;
    const size_t earlier = text.find("Earlier Franchises");
    ASSERT_NE(earlier, std::string::npos);
    EXPECT_GT(text.find(std::string(get_name(*gone, true).c_str()) + " (Inactive)"), earlier);
}

TEST_F(HistoryPagesTest, TeamSeasonPage) {
    while (world.play_until([](SCHEDULED_GAME&) { return true; }, 1) != nullptr) {
    }
    TEAM* team = league->team_list().front();
    const int32_t now = league->season_year;
    // A catcher who caught 3 of 10 runners, and a left-handed pitcher.
    PLAYER* catcher = nullptr;
    PLAYER* pitcher = nullptr;
    PTRARRAY& players = world.database().players;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr || !p->has_line_for_team_year(team->team_id, now)) continue;
        for (int32_t l = 0; l < p->lists().season_fielding_lines.get_count(); ++l) {
            auto* line = p->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(l);
            if (catcher == nullptr && line->position == 2 && line->team_id == team->team_id && line->year == now) {
                line->sba = 10;
                line->rto = 3;
                catcher = p;
            }
        }
        if (pitcher == nullptr && p->position == 1 && p->lists().season_pitching_lines.get_count() > 0)
            pitcher = p;
    }
    ASSERT_TRUE(catcher != nullptr && pitcher != nullptr);
    pitcher->throws = 2;
    const std::string text = page(write(77, nullptr, -1, -1, team->team_id, now));
    EXPECT_NE(text.find("<td>30.00</td>"), std::string::npos);
    EXPECT_NE(text.find(">*" + std::string(pitcher->get_full_name(false).c_str()) + "</a>"), std::string::npos);
    EXPECT_NE(text.find("> " + std::string(pitcher->get_full_name(false).c_str()) + "</a>"), std::string::npos);
    EXPECT_EQ(9, count_of(text, " Fielding Stats</h3>"));
    EXPECT_NE(text.find("Catcher Fielding Stats"), std::string::npos);
    // A leader in every category after a whole season.
    const size_t leaders = text.find("Team Batting Leaders");
    ASSERT_NE(leaders, std::string::npos);
    EXPECT_EQ(19 + 22, count_of(text.substr(leaders), "<td class=\"history_l\"><a href=\"../players/player_"));
    // The team bars: the season's team links and the logs of the season.
    EXPECT_NE(text.find("team_" + std::to_string(team->team_id) + "_transactions_0_" + std::to_string(now)),
              std::string::npos);
    EXPECT_EQ(static_cast<int32_t>(league->team_list().size()) - 1,
              count_of(text, "_" + std::to_string(now) + ".html\" title="));

    // A season before the team existed: a record of nothing and empty tables.
    const std::string before = page(write(77, nullptr, -1, -1, team->team_id, now - 5));
    EXPECT_NE(before.find("Record: 0-0, .000"), std::string::npos);
    EXPECT_EQ(std::string::npos, before.find("../players/player_"));
    EXPECT_EQ(std::string::npos, before.find("<td>TotalAge"));
}

TEST_F(HistoryPagesTest, PlayersByLetter) {
    while (world.play_until([](SCHEDULED_GAME&) { return true; }, 1) != nullptr) {
    }
    const int32_t L = league->league_id;
    std::vector<PLAYER*> batters;
    PTRARRAY& players = world.database().players;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr || !p->has_stats_in_league(L)) continue;
        p->sum_career_batting_stats(L, 1, 0, 0, 0);
        if (p->batting_stats().g > 0) batters.push_back(p);
    }
    ASSERT_GE(batters.size(), 66u);
    // 61 batters under Q; an accented Y and a lower-case d; every other Y or D name moved to Z.
    for (int32_t i = 0; i < 61; ++i) batters[i]->set_last_name(("Q" + std::to_string(100 + i)).c_str());
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        const char first = p != nullptr ? p->get_last_name().c_str()[0] : 0;
        if (first == 'Y' || first == 'D') p->set_last_name("Zed");
    }
    batters[61]->set_last_name("\xDD" "ates");
    batters[62]->set_last_name("dela Cruz");
    batters[63]->set_last_name("Aardvark");
    // Two X batters of the same career (value and last season alike): the greater talent first, whatever
    // their ids. Every other X name moves to Z.
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p != nullptr && p->get_last_name().c_str()[0] == 'X') p->set_last_name("Zed");
    }
    PLAYER* low_id = batters[64];
    PLAYER* high_id = batters[65];
    if (low_id->id > high_id->id) std::swap(low_id, high_id);
    ptrarray_delete_all<BASIC_BATTING_STATS>(high_id->lists_part().season_batting_lines);
    for (int32_t i = 0; i < low_id->lists().season_batting_lines.get_count(); ++i)
        high_id->lists_part().season_batting_lines.add(
            new BASIC_BATTING_STATS(*low_id->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i)));
    high_id->position = low_id->position;
    low_id->set_last_name("Xavier");
    high_id->set_last_name("Xu");
    low_id->values.talent_value = 300;
    high_id->values.talent_value = 200;

    const std::string index = page(write(60, nullptr, L));
    EXPECT_EQ(13, count_of(index, "<tr class=\"g\">"));
    EXPECT_EQ(13, count_of(index, "<tr class=\"\">"));
    // The index compares the first letter exactly: the accented Y and the lower-case d are not under Y and D.
    const auto row_of = [&index](char letter) {
        const std::string anchor = std::string("players_by_letter_") + static_cast<char>(letter + 32) + ".html\">" + letter + "</a>";
        const size_t at = index.find(anchor);
        return at == std::string::npos ? std::string() : index.substr(at, index.find("</tr>", at) - at);
    };
    ASSERT_FALSE(row_of('Y').empty());
    EXPECT_EQ(row_of('Y').find("player_" + std::to_string(batters[61]->id) + ".html"), std::string::npos);
    EXPECT_EQ(row_of('D').find("player_" + std::to_string(batters[62]->id) + ".html"), std::string::npos);
    const std::string x = row_of('X');
    const size_t talented = x.find("player_" + std::to_string(low_id->id) + ".html");
    const size_t other = x.find("player_" + std::to_string(high_id->id) + ".html");
    ASSERT_NE(talented, std::string::npos) << x;
    ASSERT_NE(other, std::string::npos) << x;
    EXPECT_LT(talented, other);
    std::swap(low_id->values.talent_value, high_id->values.talent_value);
    const std::string swapped = page(write(60, nullptr, L));
    const size_t at = swapped.find("players_by_letter_x.html\">X</a>");
    const std::string x_again = swapped.substr(at, swapped.find("</tr>", at) - at);
    EXPECT_LT(x_again.find("player_" + std::to_string(high_id->id) + ".html"),
              x_again.find("player_" + std::to_string(low_id->id) + ".html"));
    // The letter pages fold: the accented Y is on Y's page, the lower-case d on D's; a name is on its letter's
    // page and no other.
    EXPECT_NE(page(write(61, "d", L)).find("player_" + std::to_string(batters[62]->id) + ".html"), std::string::npos);
    const std::string aardvark = "player_" + std::to_string(batters[63]->id) + ".html";
    EXPECT_NE(page(write(61, "a", L)).find(aardvark), std::string::npos);
    EXPECT_EQ(page(write(61, "b", L)).find(aardvark), std::string::npos);
    EXPECT_NE(page(write(61, "y", L)).find("player_" + std::to_string(batters[61]->id) + ".html"), std::string::npos);
    // The register of 61 batters repeats its headline after the 30th and the 60th.
    const std::string q = page(write(62, "q", L));
    std::string shape;
    const std::regex row("<tr class=\"(history_head|g|)\">");
    for (auto it = std::sregex_iterator(q.begin(), q.end(), row); it != std::sregex_iterator(); ++it)
        shape += (*it)[1] == "history_head" ? 'H' : 'L';
    EXPECT_EQ("H" + std::string(30, 'L') + "H" + std::string(30, 'L') + "H" + "L", shape);
    EXPECT_NE(q.find(">61 Players<"), std::string::npos);
    EXPECT_NE(q.find("'Q' Batting Register"), std::string::npos);
    // The list of a letter closes with the hint of its bold Hall of Famers.
    batters[0]->hall_of_fame = 1;
    const std::string list = page(write(61, "q", L));
    EXPECT_NE(list.find("class=\"b\" href=\"../players/player_" + std::to_string(batters[0]->id)), std::string::npos);
    EXPECT_NE(list.find("Bold indicates a Hall of Famer."), std::string::npos);
}

TEST_F(HistoryPagesTest, AwardsIndexAndHallOfFame) {
    const int32_t L = league->league_id;
    league->custom_award_name = "";
    EXPECT_EQ(2 * 2 + 1, count_of(page(write(57, nullptr, L)), "<p class=\"history_link\">"));
    league->custom_award_name = "Spirit Award";
    const std::string index = page(write(57, nullptr, L));
    EXPECT_EQ(3 * 2 + 1, count_of(index, "<p class=\"history_link\">"));
    EXPECT_NE(index.find("sl_custom_award_winners_" + std::to_string(L) + "_1.html\">" +
                         std::string(league->get_sub_league(1)->name.c_str()) + " Spirit Award Winners"),
              std::string::npos);
    // Three batters and a pitcher of the league in the Hall of Fame, and nobody else.
    for (int32_t i = 0; i < 12; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    std::vector<PLAYER*> batters, pitchers;
    PTRARRAY& players = world.database().players;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr || !p->has_stats_in_league(L)) continue;
        (p->position == 1 ? pitchers : batters).push_back(p);
    }
    ASSERT_TRUE(batters.size() >= 3 && !pitchers.empty());
    for (int32_t i = 0; i < 3; ++i) batters[i]->hall_of_fame = 1;
    pitchers[0]->hall_of_fame = 1;
    const std::string text = page(write(59, nullptr, L));
    EXPECT_EQ(4, count_of(text, "../players/player_"));
    const std::string now = std::to_string(league->season_year);
    EXPECT_NE(text.find("<td>" + now + "-" + now + "</td>"), std::string::npos);
    // The marks carry on from the batters: the first pitcher's line is unshaded.
    const size_t first_pitcher = text.find("player_" + std::to_string(pitchers[0]->id) + ".html");
    ASSERT_NE(first_pitcher, std::string::npos);
    EXPECT_EQ(text.rfind("<tr class=\"\">", first_pitcher), text.rfind("<tr class=", first_pitcher));
}

TEST_F(HistoryPagesTest, AccomplishmentsByKind) {
    const int32_t L = league->league_id;
    const int32_t year = league->season_year;
    std::vector<TEAM*> teams = league->team_list();
    TEAM* own = teams[0];
    TEAM* other = teams[1];
    own->name = "Bay %h Club";
    own->nickname = "";
    PLAYER* player = nullptr;
    PTRARRAY& players = world.database().players;
    for (int32_t i = 0; i < players.get_count() && player == nullptr; ++i) player = players.get_as<PLAYER>(i);
    ASSERT_NE(nullptr, player);
    auto add = [&](int32_t type, int32_t player_id, int32_t team_id, std::vector<int16_t> v) {
        auto* record = new LEAGUE_ACCOMPLISHMENT();
        record->type = static_cast<uint8_t>(type);
        record->player_id = player_id;
        record->team_id = team_id;
        record->year = static_cast<int16_t>(year);
        record->date = world.database().world->current_date;
        for (size_t k = 0; k < v.size(); ++k) record->values[k] = v[k];
        league->accomplishments.add(record);
    };
    add(1, player->id, own->team_id, {4, 5, 3, 6, static_cast<int16_t>(other->team_id)});
    add(1, 999999, own->team_id, {1, 1, 1, 1, static_cast<int16_t>(other->team_id)});  // a player who is gone
    add(1, player->id, 9999, {4, 5, 3, 6, static_cast<int16_t>(other->team_id)});      // a team that is gone
    add(2, player->id, own->team_id, {6, 6, 0, 2, static_cast<int16_t>(other->team_id)});
    add(3, player->id, own->team_id, {8, 2, 15, 2, static_cast<int16_t>(other->team_id)});
    add(5, player->id, own->team_id, {9, 0, 11, 1, static_cast<int16_t>(other->team_id)});
    add(10, player->id, own->team_id, {3000});
    add(17, player->id, own->team_id, {31});
    const std::string versus = std::string(get_historical_name(*other, year, false).c_str());
    const std::string mine = std::string(get_historical_name(*own, year, false).c_str());
    // Kind 0 reads as kind 1: the home run games, the gone player's left out, the gone team one blank.
    const std::string first = page(write(58, nullptr, L, -1, -1, -1, -1, -1, 0));
    EXPECT_NE(first.find(">3 Home Runs, 4 for 5, 6 RBI versus " + versus + " while playing for " + mine + "<"),
              std::string::npos);
    EXPECT_NE(first.find(">3 Home Runs, 4 for 5, 6 RBI versus " + versus + " while playing for  <"), std::string::npos);
    EXPECT_EQ(2, count_of(first, "../players/player_"));
    EXPECT_NE(first.find("<b>3+ HRs</b>"), std::string::npos);
    EXPECT_EQ(10, count_of(first, "_accomplishments_"));
    struct CASE {
        int32_t kind;
        std::string text;
    };
    const CASE cases[] = {
        {2, "6 Hits in 6 AB, 2 RBI versus " + versus + " while playing for " + mine},
        {3, "15 K, 2 BB and 8.2 IP versus " + versus + " while playing for " + mine},
        {5, "11 K, 0 BB and 9 IP versus " + versus + " while playing for " + mine + " (PERFECT GAME)"},
        {10, "3000 Hits, while playing for " + mine},
        {11, "31 Games, while playing for " + mine},
    };
    for (const CASE& c : cases) {
        const std::string text = page(write(58, nullptr, L, -1, -1, -1, -1, -1, c.kind));
        EXPECT_NE(text.find(">" + c.text + "<"), std::string::npos) << c.kind << "\n" << c.text;
        EXPECT_EQ(1, count_of(text, "../players/player_")) << c.kind;
    }
    world.farm.ui.errors.clear();
    EXPECT_STREQ("", get_accomplishments_title(0).c_str());
    EXPECT_TRUE(world.farm.ui.errors.empty());
    EXPECT_STREQ("", get_accomplishments_title(12).c_str());
    EXPECT_EQ(1u, world.farm.ui.errors.size());
    EXPECT_STREQ("Hitting Streaks", get_accomplishments_value_caption(11).c_str());
}

TEST_F(HistoryPagesTest, TeamRegisters) {
    TEAM* team = league->team_list().front();
    const int32_t now = league->season_year;
    // Two past seasons of 500 innings and an out each, and the running season without a game yet.
    for (int32_t s = 2; s >= 1; --s) {
        auto* season = new TEAM_HISTORY(team->team_id);
        season->year = now - s;
        season->league_id = league->league_id;
        season->pitching.ip = 500;
        season->pitching.ipf = 1;
        season->pitching.g = 162;
        season->batting.r = 700 + s;
        season->batting.g = 162;
        team->histories().add(season);
    }
    std::string text = page(write(82, nullptr, -1, -1, team->team_id));
    EXPECT_NE(text.find("<td>1000.2</td>"), std::string::npos);
    EXPECT_NE(text.find("<td>333</td>"), std::string::npos);  // the average innings of three seasons
    EXPECT_EQ(3, count_of(text, "../history/team_year_" + std::to_string(team->team_id) + "_"));
    EXPECT_NE(page(write(81, nullptr, -1, -1, team->team_id)).find("<td>468</td>"), std::string::npos);  // 1403 / 3

    for (int32_t i = 0; i < 12; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    PLAYER* pitcher = nullptr;
    PTRARRAY& players = world.database().players;
    for (int32_t i = 0; i < players.get_count() && pitcher == nullptr; ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr || !p->has_stats_for_team(team->team_id)) continue;
        p->sum_pitching_stats_for_team(team->team_id);
        if (p->pitching_stats().g > 0) pitcher = p;
    }
    ASSERT_NE(nullptr, pitcher);
    pitcher->throws = 2;
    const std::string name = pitcher->get_full_name(false).c_str();
    text = page(write(82, nullptr, -1, -1, team->team_id));
    EXPECT_NE(text.find(">" + name + "*</a>"), std::string::npos);
    const std::string batting = page(write(81, nullptr, -1, -1, team->team_id));
    EXPECT_EQ(std::string::npos, batting.find(name + "*"));
    EXPECT_NE(batting.find(" Players</td>"), std::string::npos);
}

TEST_F(HistoryPagesTest, SeasonRegistersAndPositionalLeaders) {
    while (world.play_until([](SCHEDULED_GAME&) { return true; }, 1) != nullptr) {
    }
    const int32_t L = league->league_id;
    const int32_t now = league->season_year;
    // The starter mark: half the league's scheduled games started, or more.
    league->rules_schedule_games_per_team = 2 * 6;
    const std::string fielders = page(write(67, nullptr, L, 0, -1, now));
    EXPECT_NE(fielders.find("Catchers"), std::string::npos);
    EXPECT_NE(fielders.find("Right Fielders"), std::string::npos);
    EXPECT_NE(fielders.find("<td>X</td>"), std::string::npos);
    league->rules_schedule_games_per_team = 1000;
    EXPECT_EQ(page(write(67, nullptr, L, 0, -1, now)).find("<td>X</td>"), std::string::npos);
    // The registers count their lines; a pitcher who batted is in both.
    const std::string batters = page(write(65, nullptr, L, 0, -1, now));
    const std::string pitchers = page(write(66, nullptr, L, 0, -1, now));
    const std::regex count(">([0-9]+) Players<");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(batters, m, count));
    EXPECT_EQ(std::stoi(m[1]), count_of(batters, "../players/player_"));
    ASSERT_TRUE(std::regex_search(pitchers, m, count));
    EXPECT_EQ(std::stoi(m[1]), count_of(pitchers, "../players/player_"));
    // Eight positions of five lines of four boxes, each box led by a bold player.
    const std::string leaders = page(write(68, nullptr, L, 0, -1, now));
    EXPECT_EQ(8 * 5, count_of(leaders, "<tr><td class=\"history_box\">"));
    EXPECT_GE(count_of(leaders, "class=\"bold\""), 8 * 20 / 2);
    EXPECT_NE(leaders.find("Shortstops"), std::string::npos);
}

TEST_F(HistoryPagesTest, RookiesAndDraftedPlayers) {
    const int32_t L = league->league_id;
    const int32_t now = league->season_year;
    // Before a game: no rookies, both tables and a count of none.
    std::string rookies = page(write(69, nullptr, L, 1, -1, now));
    EXPECT_NE(rookies.find("Batting Stats"), std::string::npos);
    EXPECT_NE(rookies.find("Pitching Stats"), std::string::npos);
    EXPECT_NE(rookies.find(">0 Players<"), std::string::npos);
    EXPECT_EQ(std::string::npos, rookies.find("history_head"));
    // Two drafted players who have not played in the league: their minor-league totals, marked.
    PLAYER* pitcher = nullptr;
    PLAYER* batter = nullptr;
    PTRARRAY& players = world.database().players;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        if (p->position == 1 && pitcher == nullptr) pitcher = p;
        if (p->position != 1 && batter == nullptr) batter = p;
    }
    ASSERT_TRUE(pitcher != nullptr && batter != nullptr);
    for (PLAYER* p : {pitcher, batter}) {
        p->draft_league_id = L;
        p->draft_year = static_cast<int16_t>(now);
        p->draft_round = 2;
    }
    pitcher->draft_pick = 7;
    pitcher->draft_team_id = league->team_list().front()->team_id;
    batter->draft_pick = 3;
    batter->draft_team_id = 99999;
    const std::string drafted = page(write(70, nullptr, L, 0, -1, now));
    EXPECT_NE(drafted.find(">1 Batters Drafted<"), std::string::npos);
    EXPECT_NE(drafted.find(">1 Pitchers Drafted<"), std::string::npos);
    EXPECT_NE(drafted.find("<td>2</td><td>3</td><td class=\"history_l\"> </td>"), std::string::npos);
    EXPECT_NE(drafted.find("class=\"m\" href=\"../players/player_" + std::to_string(pitcher->id)), std::string::npos);
    // After games every player of the season is a rookie of it, his one season shown alone.
    for (int32_t i = 0; i < 8; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    rookies = page(write(69, nullptr, L, 0, -1, now));
    EXPECT_GT(count_of(rookies, "<td>" + std::to_string(now) + "</td>"), 10);
    EXPECT_EQ(std::string::npos, rookies.find(std::to_string(now) + "-"));
    const std::regex count(">([0-9]+) Players<");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rookies, m, count));
    EXPECT_EQ(std::stoi(m[1]), count_of(rookies, "../players/player_"));
}

// The registers, the rookies and the Hall of Fame list names by the player name order (case ignored, accents
// folded): "de Jong" and "van Dijk" stand before "Zimmer"; equal draft picks go from Z to A by that order.
TEST_F(HistoryPagesTest, PlayerListsFollowThePlayerNameOrder) {
    const int32_t L = league->league_id;
    const int32_t now = league->season_year;
    for (int32_t i = 0; i < 8; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    // Three batters of the first sub-league's register.
    const std::string register_page = page(write(65, nullptr, L, 0, -1, now));
    const std::regex link("\\.\\./players/player_([0-9]+)\\.html");
    std::vector<PLAYER*> named;
    for (auto it = std::sregex_iterator(register_page.begin(), register_page.end(), link);
         it != std::sregex_iterator() && named.size() < 3; ++it) {
        PLAYER* p = world.database().get_player(std::stoi((*it)[1].str()));
        if (p != nullptr && p->position != 1 && std::find(named.begin(), named.end(), p) == named.end()) named.push_back(p);
    }
    ASSERT_EQ(3u, named.size());
    const char* names[3] = {"Zimmer", "van Dijk", "de Jong"};
    for (size_t i = 0; i < 3; ++i) {
        named[i]->set_last_name(names[i]);
        named[i]->set_first_name("Abe");
        named[i]->hall_of_fame = 1;
    }
    const auto at = [](const std::string& html, const PLAYER* p) { return html.find("player_" + std::to_string(p->id) + ".html"); };
    const struct {
        const char* what;
        std::string html;
    } pages[] = {{"batting register", page(write(65, nullptr, L, 0, -1, now))},
                 {"rookies", page(write(69, nullptr, L, 0, -1, now))},
                 {"Hall of Fame", page(write(59, nullptr, L))}};
    for (const auto& c : pages) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(std::string::npos, at(c.html, named[2]));
        EXPECT_LT(at(c.html, named[2]), at(c.html, named[1]));
        EXPECT_LT(at(c.html, named[1]), at(c.html, named[0]));
    }
    // The same draft pick: Z to A.
    for (PLAYER* p : {named[0], named[2]}) {
        p->draft_league_id = L;
        p->draft_year = static_cast<int16_t>(now);
        p->draft_round = 1;
        p->draft_pick = 4;
    }
    const std::string drafted = page(write(70, nullptr, L, 0, -1, now));
    ASSERT_NE(std::string::npos, at(drafted, named[2]));
    EXPECT_LT(at(drafted, named[0]), at(drafted, named[2]));
}

TEST_F(HistoryPagesTest, TeamLeadersPages) {
    TEAM* team = league->team_list().front();
    const int32_t kept = league->rules_schedule_games_per_team;
    league->rules_schedule_games_per_team = 162;
    for (int32_t s = 3; s >= 1; --s) {
        auto* season = new TEAM_HISTORY(team->team_id);
        season->year = league->season_year - s;
        season->league_id = league->league_id;
        team->histories().add(season);
    }
    // The heads state the minimums the lists ask: more than 502 plate appearances in a season.
    std::string batting = page(write(83, nullptr, -1, -1, team->team_id));
    std::string pitching = page(write(84, nullptr, -1, -1, team->team_id));
    EXPECT_NE(batting.find("503 PA required for season rate statistics."), std::string::npos);
    EXPECT_NE(batting.find("502 PA required for career rate statistics."), std::string::npos);
    EXPECT_NE(pitching.find("162 IP required for season rate statistics."), std::string::npos);
    EXPECT_NE(pitching.find("162 IP required for career rate statistics."), std::string::npos);
    league->rules_schedule_games_per_team = kept;
    for (int32_t i = 0; i < 12; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    batting = page(write(83, nullptr, -1, -1, team->team_id));
    pitching = page(write(84, nullptr, -1, -1, team->team_id));
    // Two boxes a category: 20 batting and 22 pitching categories.
    EXPECT_EQ(20, count_of(batting, "<tr><td class=\"history_half\">"));
    EXPECT_EQ(22, count_of(pitching, "<tr><td class=\"history_half\">"));
    EXPECT_NE(batting.find("<td>1.</td>"), std::string::npos);
    EXPECT_NE(batting.find("Career Hit by Pitch"), std::string::npos);
    // Career lines carry the year 0; a season's innings show whole innings.
    EXPECT_NE(pitching.find("data-year=\"0\""), std::string::npos);
    const size_t innings = pitching.find("Single Season Innings Pitched");
    ASSERT_NE(innings, std::string::npos);
    const std::string box = pitching.substr(innings, pitching.find("</table>", innings) - innings);
    EXPECT_TRUE(std::regex_search(box, std::regex("</a></td><td>[0-9]+</td></tr>")));
}

// The team season page and the draft history order names as the lists do, accents folded and case ignored:
// "\xC1lvarez" with the A's, "de Leon" with the D's, both before "Zed" (the draft's equal picks Z to A).
TEST_F(HistoryPagesTest, TeamPagesOrderNamesFolded) {
    for (int32_t i = 0; i < 6; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    TEAM* team = league->team_list().front();
    const int32_t now = league->season_year;
    std::vector<PLAYER*> batters;
    PTRARRAY& players = world.database().players;
    for (int32_t i = 0; i < players.get_count() && batters.size() < 3; ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr || p->position == 1 || !p->has_line_for_team_year(team->team_id, now)) continue;
        p->sum_batting_stats(now, 0, team->team_id, -1, 0);
        if (p->batting_stats().g > 0) batters.push_back(p);
    }
    ASSERT_EQ(batters.size(), 3u);
    const char* const names[3] = {"Zed", "de Leon", "\xC1lvarez"};
    for (size_t i = 0; i < 3; ++i) batters[i]->set_last_name(names[i]);
    for (PLAYER* p : batters) {
        p->draft_team_id = team->team_id;
        p->draft_year = static_cast<int16_t>(now);
        p->draft_round = 1;
        p->draft_pick = 1;
    }
    const auto at = [](const std::string& text, const PLAYER& p) {
        return text.find("player_" + std::to_string(p.id) + ".html");
    };
    const std::string season = page(write(77, nullptr, -1, -1, team->team_id, now));
    ASSERT_NE(at(season, *batters[0]), std::string::npos);
    EXPECT_LT(at(season, *batters[2]), at(season, *batters[1]));
    EXPECT_LT(at(season, *batters[1]), at(season, *batters[0]));
    const std::string draft = page(write(78, nullptr, -1, -1, team->team_id));
    ASSERT_NE(at(draft, *batters[0]), std::string::npos);
    EXPECT_LT(at(draft, *batters[0]), at(draft, *batters[1]));
    EXPECT_LT(at(draft, *batters[1]), at(draft, *batters[2]));
}

TEST_F(HistoryPagesTest, TeamCharts) {
    TEAM* team = league->team_list().front();
    const int32_t now = league->season_year;
    // Eight draftees of this season: a row of the season and five players, then a row of three.
    PTRARRAY& players = world.database().players;
    int32_t drafted = 0;
    for (int32_t i = 0; i < players.get_count() && drafted < 8; ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        p->draft_team_id = team->team_id;
        p->draft_year = static_cast<int16_t>(now);
        p->draft_round = static_cast<uint8_t>(1 + drafted);
        ++drafted;
    }
    const std::string draft = page(write(78, nullptr, -1, -1, team->team_id));
    EXPECT_EQ(8, count_of(draft, "../players/player_"));
    EXPECT_NE(draft.find("<tr class=\"g\"><td class=\"history_l\">&#160;</td><td class=\"history_l\"><a"), std::string::npos);
    // The second row's cells 4 and 5 stay empty.
    EXPECT_EQ(1, count_of(draft, "<td class=\"history_l\">&#160;</td><td class=\"history_l\">&#160;</td></tr>"));
    EXPECT_NE(draft.find("(8)</td>"), std::string::npos);  // the round of the eighth

    // A playoff season is bold on the staff chart; every season has its starters.
    auto* season = new TEAM_HISTORY(team->team_id);
    season->year = now - 1;
    season->league_id = league->league_id;
    season->made_playoffs = 1;
    team->histories().add(season);
    for (int32_t i = 0; i < 12; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    const std::string staff = page(write(80, nullptr, -1, -1, team->team_id));
    EXPECT_NE(staff.find("class=\"bold\" href=\"../history/team_year_" + std::to_string(team->team_id) + "_" +
                         std::to_string(now - 1)), std::string::npos);
    EXPECT_NE(staff.find("class=\"a1\" href=\"../history/team_year_" + std::to_string(team->team_id) + "_" +
                         std::to_string(now)), std::string::npos);
    EXPECT_NE(staff.find(" SV, "), std::string::npos);
    EXPECT_NE(staff.find("Top 5 pitchers in Games Started, Top pitcher in Saves  and Top 3 pitchers in Games"),
              std::string::npos);
    const std::string chart = page(write(79, nullptr, -1, -1, team->team_id));
    EXPECT_NE(chart.find(">2 years<"), std::string::npos);
    EXPECT_EQ(8, count_of(chart, " players</td>"));
    EXPECT_EQ(8, count_of(chart, "../players/player_"));
}

TEST_F(HistoryPagesTest, ManagersPages) {
    const int32_t L = league->league_id;
    const int32_t year = league->season_year - 1;
    PTRARRAY& coaches = world.database().coaches;
    ASSERT_GE(coaches.get_count(), 61);
    auto add_season = [&](COACH& coach, int32_t team_id, int16_t w, int16_t l) {
        auto* season = new TEAM_HISTORY(team_id);
        season->year = year;
        season->league_id = L;
        season->w = w;
        season->l = l;
        season->g = static_cast<int16_t>(w + l);
        season->pos = 2;
        coach.team_histories().add(season);
    };
    // Sixty coaches of one season each; the first managed two teams that season, at exactly .500.
    auto* first = coaches.get_as<COACH>(0);
    add_season(*first, 1, 40, 41);
    add_season(*first, 2, 41, 40);
    for (int32_t i = 1; i < 60; ++i) add_season(*coaches.get_as<COACH>(i), 1 + i % 8, static_cast<int16_t>(60 + i), 80);
    const std::string index = page(write(85, nullptr, L));
    EXPECT_EQ(60, count_of(index, "../coaches/coach_"));
    const std::string id = std::to_string(first->id);
    const size_t at = index.find("coach_" + id + ".html");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(index.substr(at, 200).find("</a></td><td>2</td><td>" + std::to_string(year) + "-" + std::to_string(year) +
                                         "</td><td>162</td><td>81</td><td>81</td><td>.500</td><td>2nd</td><td>2nd</td>"),
              std::string::npos);
    const std::string leaders = page(write(86, nullptr, L));
    EXPECT_EQ(4 * 50, count_of(leaders, "../coaches/coach_"));
    EXPECT_NE(leaders.find("<td>0 (81-81)</td>"), std::string::npos);
    // Without the coaching system the coaches are left out.
    world.database().world->coaching_system_enabled = 0;
    EXPECT_EQ(0, count_of(page(write(85, nullptr, L)), "../coaches/coach_"));
    world.database().world->coaching_system_enabled = 1;
}

// The history set of a report set: every page written, and every link from one history page to another
// reaching a written page.
TEST_F(HistoryPagesTest, ReportSetWritesTheWholeHistorySet) {
    const int32_t now = league->season_year;
    add_season(*league, now - 1, team_of_sub_league(0)->team_id, team_of_sub_league(1)->team_id);
    for (int32_t i = 0; i < 8; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    {
        REPORTS_SET set;
        set.load_settings("history_set");
        for (REPORTS_SET_LEAGUE& entry : set.entries)
            for (int32_t f = 0; f < REPORTS_SET_FLAGS; ++f) entry.flags[f] = f == 7 ? 1 : 0;
        for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 1;
        set.report_level = 0;
        set.days_back = 0;
        set.save_settings();
    }
    ASSERT_TRUE(run_reports_set("history_set", "Generating reports..."));
    int32_t pages = 0;
    std::set<std::string> missing;
    const std::regex link("href=\"\\.\\./history/([^\"#]+)\"");
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const std::string text = test_support::read_file(entry.path().string());
        EXPECT_EQ(std::string::npos, text.find("is not available yet")) << name;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it)
            if (!std::filesystem::exists(folder() + "/" + (*it)[1].str()))
                missing.insert(std::regex_replace((*it)[1].str(), std::regex("[0-9]+"), "N") + " from " +
                               std::regex_replace(name, std::regex("[0-9]+"), "N"));
    }
    EXPECT_GT(pages, 500);
    std::string shown;
    for (const std::string& m : missing) {
        if (shown.size() < 3000) shown += m + "\n";
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " links without their page:\n" << shown;
}

// tidy's status (0 clean, 1 warnings, 2 errors) and its messages.
int32_t tidy(const std::string& path, std::string& messages) {
    const std::string command = "tidy -q -e --gnu-emacs yes \"" + path + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) messages += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(HistoryPagesTest, PagesAreValidHtml) {
    if (std::system("command -v tidy > /dev/null 2>&1") != 0) GTEST_SKIP() << "tidy is not installed";
    const int32_t now = league->season_year;
    add_season(*league, now - 1, team_of_sub_league(0)->team_id, team_of_sub_league(1)->team_id);
    league->name = "Coast & <Valley> League";
    const int32_t L = league->league_id;
    const int32_t T = league->team_list().front()->team_id;
    std::vector<std::string> names = {write(52), write(53, nullptr, L), write(54, nullptr, L, 0, -1, -1, 0),
                                      write(61, "c", L), write(76, nullptr, -1, -1, T)};
    for (int32_t type = 64; type <= 70; ++type) names.push_back(write(type, nullptr, L, 1, -1, now - 1));
    for (int32_t type = 65; type <= 68; ++type) names.push_back(write(type, nullptr, L, 1, -1, now));
    for (int32_t type = 72; type <= 74; ++type) names.push_back(write(type, nullptr, L, 1));
    for (int32_t i = 0; i < 8; ++i) world.play_until([](SCHEDULED_GAME&) { return true; }, 1);
    names.push_back(write(64, nullptr, L, 0, -1, now));
    for (int32_t group : {0, 1, 3}) names.push_back(write(54, nullptr, L, 0, -1, -1, group));
    names.push_back(write(55, nullptr, L, -1, -1, -1, 0, 210));
    names.push_back(write(56, nullptr, L, -1, -1, -1, 4, 309));
    names.push_back(write(87, nullptr, L, 1, -1, -1, 1, 401));
    names.push_back(write(75, nullptr, L));
    names.push_back(write(60, nullptr, L));
    names.push_back(write(57, nullptr, L));
    names.push_back(write(85, nullptr, L));
    names.push_back(write(86, nullptr, L));
    names.push_back(write(81, nullptr, -1, -1, T));
    names.push_back(write(83, nullptr, -1, -1, T));
    for (int32_t type = 78; type <= 80; ++type) names.push_back(write(type, nullptr, -1, -1, T));
    names.push_back(write(84, nullptr, -1, -1, T));
    names.push_back(write(82, nullptr, -1, -1, T));
    names.push_back(write(58, nullptr, L, -1, -1, -1, -1, -1, 4));
    names.push_back(write(59, nullptr, L));
    names.push_back(write(62, "s", L));
    names.push_back(write(63, "m", L));
    names.push_back(write(77, nullptr, -1, -1, T, now));
    names.push_back(write(77, nullptr, -1, -1, T, now - 3));
    for (const std::string& name : names) {
        std::string messages;
        EXPECT_EQ(0, tidy(folder() + "/" + name, messages)) << name << "\n" << messages;
    }
}

// After a complete report set with the history pages, linkchecker reads every history page and finds no broken
// link on one, into the other folders of the tree too, and no history page is the stand-in page. linkchecker
// names a broken address once, on the first page it met it on; every link of every history page is therefore
// also looked up.
TEST_F(HistoryPagesTest, LinkcheckerFindsNoBrokenLinkOnTheHistoryPages) {
    if (std::system("command -v linkchecker > /dev/null 2>&1") != 0) GTEST_SKIP() << "linkchecker is not installed";
    namespace fs = std::filesystem;
    const int32_t now = league->season_year;
    add_season(*league, now - 1, team_of_sub_league(0)->team_id, team_of_sub_league(1)->team_id);
    for (int32_t i = 0; i < 8; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    {
        REPORTS_SET set;
        set.load_settings("complete");
        for (REPORTS_SET_LEAGUE& entry : set.entries)
            for (int32_t f = 0; f < REPORTS_SET_FLAGS; ++f) entry.flags[f] = 1;
        for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 1;
        set.report_level = 0;
        set.days_back = 0;
        set.save_settings();
    }
    ASSERT_TRUE(run_reports_set("complete", "Generating reports..."));
    const fs::path root = world.database().get_folder(LEAGUE_FOLDER_HTML)->get_path();
    int32_t pages = 0;
    std::set<std::string> dead;
    const std::regex link("(?:href|src)=\"([^\"#]*)[^\"]*\"");
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const std::string text = test_support::read_file(entry.path().string());
        EXPECT_EQ(std::string::npos, text.find("is not available yet")) << entry.path().filename();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[1].str();
            if (!target.empty() && target.rfind("http", 0) != 0 && !fs::exists(entry.path().parent_path() / target))
                dead.insert(std::regex_replace(entry.path().filename().string(), std::regex("[0-9]+"), "N") + " -> " +
                            target);
        }
    }
    EXPECT_GT(pages, 500);
    std::string shown;
    for (const std::string& d : dead)
        if (shown.size() < 3000) shown += d + "\n";
    EXPECT_TRUE(dead.empty()) << dead.size() << " dead links:\n" << shown;

    // In a headless Chromium the history index and the first pages of the folder load whole: with their style
    // rules, no failed resource and no console error.
    if (report_tree::installed("chromium") && report_tree::installed("python3")) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (entry.path().extension() == ".html" && entry.path().filename() != "index.html")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        names.resize(std::min<size_t>(names.size(), 4));
        names.insert(names.begin(), "index.html");
        std::vector<std::string> steps;
        for (const std::string& name : names) steps.push_back("open=" + folder() + "/" + name);
        test_support::TEMP_FOLDER profile;
        const std::vector<report_tree::SHOWN_PAGE> pages_shown =
            report_tree::walk_in_chromium(steps, profile.path() + "/chromium");
        ASSERT_EQ(names.size(), pages_shown.size());
        for (const report_tree::SHOWN_PAGE& page_shown : pages_shown) {
            SCOPED_TRACE(page_shown.line);
            EXPECT_FALSE(page_shown.title.empty());
            EXPECT_GT(page_shown.first_style_rules, 10);
            EXPECT_EQ("[]", page_shown.failed);
            EXPECT_EQ("[]", page_shown.errors);
        }
    }

    // linkchecker gives up root's rights and reads as "nobody" (keeping root's group): the scratch tree is opened
    // to every reader.
    const fs::perms readable = fs::perms::group_read | fs::perms::others_read;
    const fs::perms enterable = readable | fs::perms::group_exec | fs::perms::others_exec;
    for (fs::path up = root; up != up.root_path(); up = up.parent_path())
        fs::permissions(up, enterable, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        fs::permissions(entry.path(), entry.is_directory() ? enterable : readable, fs::perm_options::add);
    // A dead link planted on the history index shows that the walk reaches the history pages and reports
    // what it finds there.
    const std::string index = folder() + "/index.html";
    std::string planted = test_support::read_file(index);
    planted.insert(planted.rfind("</body>"), "<a href=\"planted_missing.html\">x</a>");
    ASSERT_TRUE(test_support::write_file(index, planted));
    const std::string report = (root.parent_path() / "linkchecker.csv").string();
    // From the history folder: the links out of it are extern to linkchecker, checked with --check-extern
    // (an address of the web stays unchecked, as it is in the whole tree); the pages of the other folders
    // are looked up, not read. Without threads (see report_tree.h).
    const std::string command = "linkchecker --no-status --no-warnings --threads 0 --check-extern "
                                "--ignore-url='^(?!file:)' -o csv 'file://" + folder() + "/' > '" + report +
                                "' 2> /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    // Its broken links, one line each ("link;page it is on;..."), those of the history pages kept.
    std::string broken;
    int32_t found_planted = 0;
    std::istringstream rows(test_support::read_file(report));
    for (std::string row; std::getline(rows, row);) {
        if (row.empty() || row[0] == '#' || row.rfind("urlname;", 0) == 0) continue;
        const size_t first = row.find(';');
        const std::string parent = row.substr(first + 1, row.find(';', first + 1) - first - 1);
        if (parent.find("/history/") == std::string::npos) continue;
        if (row.rfind("planted_missing.html;", 0) == 0) {
            ++found_planted;
        } else if (broken.size() < 4000) {
            broken += row + "\n";
        }
    }
    EXPECT_EQ(1, found_planted) << command;
    EXPECT_TRUE(broken.empty()) << broken;
    // 1: broken links found (the planted one); 2: linkchecker itself failed.
    EXPECT_EQ(1, WEXITSTATUS(status));
}

}  // namespace
