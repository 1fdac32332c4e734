// The report page resolver and the following of links from a page.
#include <gtest/gtest.h>

#include <vector>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "browser/report_links.h"
#include "database/txt_file_cache.h"
#include "model/world/text_log_services.h"
#include "reports/report_blocks.h"

namespace {

// Page addresses are turned into requests, and requests into the page the browser shows next.
// resolve_report_link splits an address into an operation, a folder, numbers and a letter;
// open_internal_link hands such a request to the installed writer and marks the returned file as
// pending in the shared navigation record. Selection boxes, addresses opened outside the program
// and the Back and Forward list are checked as well. The writer, the navigation record and the log
// cache pointer are global, and the installed writers capture local variables, so a test that
// installs one removes it before it ends.
TEST(ReportLinksTest, ALinkNamesTheWriterAndTheNumbersOfItsPage) {
    // Numbers lose their leading zeros, so 2010_06_05 gives 2010, 6, 5. The news and history
    // operations take a first number that is not in the address, such as 11 for team news or 61
    // for players by letter, and -1 fills a place the address leaves open. A missing team number
    // or a year of 0 makes the link unknown. Upper case and a leading host make no difference, and
    // a help page gets its folder without naming one.
    const struct {
        const char* link;
        bool found;
        const char* operation;
        const char* folder;
        std::vector<int32_t> args;
        const char* letter;
    } cases[] = {
        {"../teams/team_7.html", true, "make_team_home_page", "teams", {7}, ""},
        {"../teams/team_7_news.html", true, "news", "teams", {11, 7, 0, 0}, ""},
        {"../teams/team.html", false, "", "", {}, ""},
        {"../teams/team_12_batting_stats_1_2009.html", true, "make_team_batting_stats_page", "teams", {12, 1, 2009}, ""},
        {"../teams/team_3_potential_ratings_report.html", true, "make_team_potential_ratings_report", "teams", {3, -1}, ""},
        {"../leagues/league_100_scores_2010_06_05.html", true, "make_league_scores_page", "leagues", {100, 2010, 6, 5}, ""},
        {"../leagues/league_100_scores_0_06_05.html", false, "", "", {}, ""},
        {"../leagues/league_100_news_17.html", true, "make_league_news_article_page", "leagues", {100, 17}, ""},
        {"../leagues/league_100_players_k.html", true, "make_league_players_page", "leagues", {100}, "k"},
        {"../history/league_100_players_by_letter_m.html", true, "history", "history", {61, 100}, "m"},
        {"../history/team_5_transactions_2009.html", true, "news", "history", {2, 5, -1, 2009}, ""},
        {"../history/team_year_5_2009.html", true, "history", "history", {77, 5, 2009}, ""},
        {"../box_scores/game_box_12.html", true, "box_score", "box_scores", {12}, ""},
        {"HTTP://somewhere/teams/TEAM_3.HTML", true, "make_team_home_page", "teams", {3}, ""},
        {"helpb_league_stats.html", true, "help_page", "help", {}, ""},
        {"somewhere_else.html", false, "", "", {}, ""},
    };
    for (const auto& c : cases) {
        REPORT_REQUEST request;
        EXPECT_EQ(resolve_report_link(c.link, request), c.found) << c.link;
        // Nothing is compared for an unknown link, so callers should not take these checks as a
        // promise about what the request then holds.
        if (!c.found) continue;
        EXPECT_EQ(request.operation, c.operation) << c.link;
        EXPECT_EQ(request.folder, c.folder) << c.link;
        // Only the listed numbers are compared; further places in args are not checked, and an
        // empty list checks none.
        for (size_t i = 0; i < c.args.size(); ++i) EXPECT_EQ(request.args[i], c.args[i]) << c.link << " argument " << i;
        EXPECT_EQ(request.letter, c.letter) << c.link;
    }
}

TEST(ReportLinksTest, AFollowedLinkShowsWhatTheWriterWroteOrStaysWhenItWroteNothing) {
    std::vector<std::string> asked;
    std::string answer;
    // answer is captured by reference, so changing it between calls switches this writer from
    // success to failure. It fills in the folder in both cases, which shows that the empty name
    // alone means nothing was written.
    install_report_page_writer([&](const REPORT_REQUEST& request, std::string& folder) {
        asked.push_back(request.operation + " " + std::to_string(request.args[0]));
        folder = "/reports/teams";
        return answer;
    });
    BROWSER_NAVIGATION& nav = browser_navigation();
    nav = BROWSER_NAVIGATION();
    answer = "team_7.html";
    open_internal_link("/reports/box_scores", "../teams/team_7.html");
    EXPECT_TRUE(nav.pending);
    EXPECT_EQ(nav.folder, "/reports/teams");
    EXPECT_EQ(nav.name, "team_7.html");
    // The record is emptied so that a pending flag left by the first link cannot hide the result
    // of the second.
    nav = BROWSER_NAVIGATION();
    answer.clear();
    open_internal_link("/reports/box_scores", "../teams/team_8.html");
    EXPECT_FALSE(nav.pending) << "a page the writer did not write leaves the shown page";
    install_report_page_writer(nullptr);
    // without a writer a plain page file of the report tree is shown as it stands
    open_internal_link("/reports/box_scores", "../teams/team_9.html");
    EXPECT_TRUE(nav.pending);
    // No writer supplied this folder: "../teams" was worked out from /reports/box_scores.
    EXPECT_EQ(nav.folder, "/reports/teams");
    EXPECT_EQ(nav.name, "team_9.html");
    // Team 9 is missing here because its link was opened after the writer had been removed.
    EXPECT_EQ(asked, (std::vector<std::string>{"make_team_home_page 7", "make_team_home_page 8"}));
    nav = BROWSER_NAVIGATION();
}

// A followed link's page is written from every log line queued so far, and the pages written count afresh.
TEST(ReportLinksTest, AFollowedLinksPageIsWrittenFromTheFlushedLogsAndCountedAfresh) {
    // A cache of its own replaces the global one so that only the line added here is queued; the
    // saved pointer goes back at the end, before this local object is destroyed.
    TXT_FILE_CACHE cache;
    TXT_FILE_CACHE* saved = gs_txt_file_cache;
    gs_txt_file_cache = &cache;
    ASSERT_TRUE(cache.add_line_to_txt_file("Owls sign Ada Gray", TXT_LEAGUE_NEWS, 1, nullptr));
    // Any count other than 0 would do; it only has to make the reset visible.
    g_reports_created = 40;
    // Both start values differ from the expected -1 and 0, so the checks also fail if the writer
    // is never called.
    int32_t queued_when_written = -2;
    uint32_t counted_when_written = 1;
    install_report_page_writer([&](const REPORT_REQUEST&, std::string&) {
        // The values are sampled inside the writer because the order is what matters: flushing and
        // resetting must already be done when the page is written, not merely by the time the link
        // call returns.
        queued_when_written = cache.get_next_index();
        counted_when_written = g_reports_created;
        return std::string("league_1_news.html");
    });
    open_internal_link("/reports/teams", "../leagues/league_1_news.html");
    EXPECT_EQ(queued_when_written, -1) << "the queued line is in its file before the page is written";
    EXPECT_EQ(counted_when_written, 0u);
    install_report_page_writer(nullptr);
    browser_navigation() = BROWSER_NAVIGATION();
    gs_txt_file_cache = saved;
}

TEST(ReportLinksTest, ASelectionBoxLeadsToItsAddressWithTheChosenValue) {
    // TOKEN is replaced by the plain number and the script around the address is not run: the
    // first case pads to two digits in script, yet 5 gives "_5.html" and not "_05.html". A bare
    // address works without any script, and text without TOKEN comes back unchanged.
    const struct {
        const char* change;
        int32_t value;
        const char* link;
    } cases[] = {
        {"location.href='../leagues/league_1_scores_2010_06_TOKEN.html'.replace('TOKEN',('0'+this.value).slice(-2))", 5,
         "../leagues/league_1_scores_2010_06_5.html"},
        {"window.location.href=\"team_3_TOKEN_0.html\".replace('TOKEN', this.value);", 12, "team_3_12_0.html"},
        {"team_TOKEN.html", 7, "team_7.html"},
        {"no address", 3, "no address"},
    };
    for (const auto& c : cases) EXPECT_EQ(selection_link(c.change, c.value), c.link) << c.change;

    std::vector<std::string> asked;
    install_report_page_writer([&](const REPORT_REQUEST& request, std::string& folder) {
        asked.push_back(request.operation + " " + std::to_string(request.args[0]) + " " +
                        std::to_string(request.args[1]) + " " + std::to_string(request.args[2]) + " " +
                        std::to_string(request.args[3]));
        folder = "/reports/leagues";
        return std::string("league_1_scores_2010_06_05.html");
    });
    BROWSER_NAVIGATION& nav = browser_navigation();
    nav = BROWSER_NAVIGATION();
    // The unpadded day must still resolve: "2010_06_5" reaches the writer as 2010, 6, 5. The page
    // then shown has the padded name, since the name comes from the writer and not from the link.
    open_internal_link("/reports/leagues", selection_link(cases[0].change, 5));
    install_report_page_writer(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
    EXPECT_EQ(asked[0].rfind("make_league_scores_page 1 2010 6 5", 0), 0u) << asked[0];
    EXPECT_TRUE(nav.pending);
    EXPECT_EQ(nav.name, "league_1_scores_2010_06_05.html");
    nav = BROWSER_NAVIGATION();
}

TEST(ReportLinksTest, PagesOpenOutsideOnlyFromTheReportTreesTooLongPages) {
    BROWSER_NAVIGATION& nav = browser_navigation();
    nav.report_root = "/tmp/world/news/html";
    // Each refused address breaks one condition: it lies outside the report root, climbs out of it
    // with "..", lacks the toolong_ prefix on the file name, or does not end in .html. The second
    // begins with the root, so comparing the beginning alone would let it through.
    const struct {
        const char* address;
        bool allowed;
    } cases[] = {
        {"file://localhost//etc/passwd", false},
        {"file://localhost//tmp/world/news/html/../../../../etc/passwd", false},
        {"file://localhost//tmp/world/news/html/leagues/league_1_news.html", false},
        {"file://localhost//tmp/world/news/html/leagues/toolong_league_1_news.html", true},
        {"file://localhost//tmp/world/news/html/leagues/toolong_x.exe", false},
    };
    for (const auto& c : cases) EXPECT_EQ(may_open_outside(c.address), c.allowed) << c.address;
    // An empty root is the beginning of every path, so it has to be refused outright and not
    // compared.
    nav.report_root.clear();
    EXPECT_FALSE(may_open_outside("file://localhost//tmp/world/news/html/toolong_a.html")) << "without a world";
}

}  // namespace

namespace {

TEST(BrowserHistoryTest, AHundredEntriesAreKeptAndBackStopsAtTheFirst) {
    BROWSER_HISTORY history;
    // Pages 0 to 100 are added, one more than fits, so page_0 is dropped and page_1 becomes the
    // first entry.
    for (int32_t i = 0; i < 101; ++i) history.add({"/reports", "page_" + std::to_string(i) + ".html", "", -1, i});
    ASSERT_EQ(history.entries.size(), 100u) << "the 101st entry drops the oldest";
    EXPECT_EQ(history.entries.front().name, "page_1.html");
    EXPECT_EQ(history.get_current()->name, "page_100.html");
    // The last value is 7 here and was 100 before, so an entry counts as the same page even when
    // that value differs.
    history.add({"/reports", "page_100.html", "", -1, 7});
    EXPECT_EQ(history.entries.size(), 100u) << "the same page again adds nothing";
    EXPECT_FALSE(history.forward()) << "Forward at the last entry stays there";
    EXPECT_EQ(history.get_current()->name, "page_100.html");
    // The body is empty because back() does the stepping; it returns false at entry 0, which ends
    // the loop.
    while (history.back()) {
    }
    EXPECT_EQ(history.current, 0);
    EXPECT_FALSE(history.back());
    EXPECT_EQ(history.get_current()->name, "page_1.html") << "Back at entry 0 shows entry 0 again";
    // Forward moves to entry 1, page_2. Adding a page there drops entries 2 to 99, which leaves
    // page_1, page_2 and new.html.
    ASSERT_TRUE(history.forward());
    history.add({"/reports", "new.html", "", -1, 200});
    EXPECT_EQ(history.entries.size(), 3u) << "a page added after going back drops the entries ahead";
    EXPECT_EQ(history.get_current()->name, "new.html");
}

}  // namespace
