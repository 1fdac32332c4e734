// The written pages are valid HTML: tidy (when installed) reports neither an error nor a warning on a box
// score with recap, substitutions and extra innings, a game log, a news page, a draft log page, a table
// export, the stand-in page and the box score of a team named with markup.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/txt_file_cache.h"
#include "model/team/team.h"
#include "report_world.h"

namespace {

using report_world::REPORT_WORLD;

// Builds a small league world, has it write or return one page of each kind, and runs the external
// tidy program over the results. The single test gathers file paths in a list while it plays
// games, fills text logs and makes pages, and checks nothing until the list is complete. All pages
// come from the same world, so a change made for one page must be undone before the next is made.
// The shell probe decides first whether the test can run.
bool have_tidy() { return std::system("command -v tidy > /dev/null 2>&1") == 0; }

// tidy's status (0 clean, 1 warnings, 2 errors) and its messages.
int32_t tidy(const std::string& path, std::string& messages) {
    // The messages go to stderr while popen reads stdout only, hence the redirect; the quotes keep
    // a path with spaces in one argument.
    const std::string command = "tidy -q -e --gnu-emacs yes \"" + path + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) messages += buffer;
    // pclose returns a wait status, not the exit code: tidy's 2 has to be unpacked with
    // WEXITSTATUS. A tidy ended by a signal gives -1, which fails the caller's comparison with 0
    // just as a failed popen does.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ValidHtml, TidyFindsNothingToReport) {
    if (!have_tidy()) GTEST_SKIP() << "tidy is not installed";
    REPORT_WORLD world;
    ASSERT_TRUE(world.ready());
    DATABASE& db = world.database();
    auto path = [&](LEAGUE_FOLDER folder, const std::string& name) {
        return std::string(db.get_folder(folder)->get_path()) + "/" + name;
    };
    std::vector<std::string> pages;

    // A box score with a recap, a substitution and extra innings.
    std::unique_ptr<GAME> game;
    for (int32_t i = 0; i < 30; ++i) {
        game = world.play_and_keep();
        ASSERT_NE(nullptr, game);
        // A game of 9 innings plays on to the next try, one of 10 ends the search and stays in
        // game for the steps below.
        if (game->scheduled_game->innings > 9) break;
    }
    game->recap_headline = "A long night";
    game->recap_body = "It went on.\nAnd on.";
    world.rewrite(*game);
    pages.push_back(world.box_score_path(*game->scheduled_game));
    // The page of a team named with markup.
    TEAM& home = *game->sides[1].team;
    // A copy, since home refers to the world's own team and the next line overwrites its name.
    const ZIRK_STRING name = home.name;
    home.name = "A&M <\"x\">";
    const std::string marked = world.rewrite(*game);
    home.name = name;
    ASSERT_TRUE(test_support::write_file(path(LEAGUE_FOLDER_HTML_BOX_SCORES, "markup.html"), marked));
    pages.push_back(path(LEAGUE_FOLDER_HTML_BOX_SCORES, "markup.html"));

    // The 1 in the file name is the number handed to make_game_log_page, so the log has to be on
    // disk before that call.
    ASSERT_TRUE(test_support::write_file(path(LEAGUE_FOLDER_TXT_LEAGUES, "log_1.txt"),
                                         "[%T]\tThe game\n[%B]\tTop of the 1st\n[%N]\tA line\n[%F]\tFinal\n"));
    pages.push_back(path(LEAGUE_FOLDER_HTML_GAME_LOGS, make_game_log_page(1).c_str()));

    const int32_t league = world.farm.top->league_id;
    CALENDAR_DATE date;
    date.set_date(5, 2010, 3);
    gs_txt_file_cache->add_line_to_txt_file("News of the day", TXT_LEAGUE_NEWS, league, &date);
    gs_txt_file_cache->add_line_to_txt_file("Round 1, Pick 1: a player", TXT_LEAGUE_DRAFT_LOG, league, nullptr);
    pages.push_back(path(LEAGUE_FOLDER_HTML_LEAGUES,
                         convert_txt_news_file_to_html(TXT_LEAGUE_NEWS, league, 0, 0, NEWS_PAGE_COMPLETE).c_str()));
    pages.push_back(path(LEAGUE_FOLDER_HTML_LEAGUES,
                         convert_txt_news_file_to_html(TXT_LEAGUE_DRAFT_LOG, league, 0, 0, NEWS_PAGE_PAGED).c_str()));
    pages.push_back(path(LEAGUE_FOLDER_HTML_LEAGUES,
                         convert_txt_news_file_to_html(TXT_LEAGUE_TRANSACTIONS, league, 0, 0, NEWS_PAGE_PAGED).c_str()));

    const int32_t team = world.farm.teams_of(*world.farm.top).front()->team_id;
    gs_txt_file_cache->add_line_to_txt_file("Team news", TXT_TEAM_NEWS, team, &date);
    pages.push_back(path(LEAGUE_FOLDER_HTML_TEAMS,
                         convert_txt_news_file_to_html(TXT_TEAM_NEWS, team, 0, 0, NEWS_PAGE_COMPLETE).c_str()));
    pages.push_back(path(LEAGUE_FOLDER_HTML_HISTORY,
                         convert_txt_news_file_to_html(TXT_TEAM_TRANSACTIONS_YEAR, team, 0, 2010, NEWS_PAGE_COMPLETE).c_str()));

    REPORT_TABLE table;
    table.headers = {ZIRK_STRING("Name"), ZIRK_STRING("Age")};
    // The first cell holds angle brackets, an ampersand and quotes, which upset tidy if they reach
    // the page unescaped.
    table.rows.push_back({REPORT_TABLE_CELL{ZIRK_STRING("<new> & \"old\""), false, -1.0},
                          REPORT_TABLE_CELL{ZIRK_STRING("24"), true, -1.0}});
    pages.push_back(path(LEAGUE_FOLDER_HTML_TEMP, make_table_html_page("Players", "All", table, false).c_str()));
    pages.push_back(path(LEAGUE_FOLDER_HTML_LEAGUES, make_league_home_page(league).c_str()));

    for (const std::string& page : pages) {
        std::string messages;
        // EXPECT rather than ASSERT, so one bad page doesn't hide the others; a single warning
        // returns 1 and prints the path with tidy's messages.
        EXPECT_EQ(0, tidy(page, messages)) << page << "\n" << messages;
    }
}

}  // namespace
