// Tests of the pages built from text: the news pages of the text logs the model's log cache writes, the game
// log page, the table export, the online status page and the stand-in page of a report not built yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "report_world.h"
#include "reports/report_blocks.h"

namespace {

using report_world::REPORT_WORLD;

// Takes day, month, year and hands them on in the setter's order of month, year, day: day(3, 4,
// 2010) is 3 April 2010.
CALENDAR_DATE day(int32_t d, int32_t m, int32_t y) {
    CALENDAR_DATE date;
    date.set_date(m, y, d);
    return date;
}

// Gives the matches in page order, so a test can check sequence and count in one comparison. A
// pattern with a group yields the group's text, one without yields the whole match; size() counts
// the whole match as well, hence the test for more than 1.
std::vector<std::string> all_of(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    // The iterator keeps a pointer to the expression, so it has to be a named object that lives
    // through the loop.
    std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back(it->size() > 1 ? (*it)[1].str() : (*it)[0].str());
    return found;
}

// Each test gets a fresh world, so its logs and pages do not meet those of another test. The
// helpers give the two ways of filling a log, through the cache or straight into a file, and a way
// to read back the page made from it.
class ReportPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running on a world that is not ready.
        ASSERT_TRUE(world.ready());
        league = world.farm.top->league_id;
    }
    // Goes through the log cache, as the game's own entries do. The date may be null, which the
    // draft log uses. The assertion leaves only this helper, so a test carries on after a failed
    // line.
    void log(const char* text, int32_t kind, int32_t id, const CALENDAR_DATE* date) {
        ASSERT_TRUE(gs_txt_file_cache->add_line_to_txt_file(text, kind, id, date));
    }
    std::string page(LEAGUE_FOLDER folder, const std::string& name) {
        return test_support::read_file(std::string(world.database().get_folder(folder)->get_path()) + "/" + name);
    }
    // Writes the file directly, past the cache, for logs whose exact lines or names matter: an
    // archived season or a game's log.
    void write_text_log(const std::string& name, const std::string& text) {
        ASSERT_TRUE(test_support::write_file(
            std::string(world.database().get_folder(LEAGUE_FOLDER_TXT_LEAGUES)->get_path()) + "/" + name, text));
    }

    REPORT_WORLD world;
    int32_t league = 0;
};

// The line classes 1 and 2 alternate within a date and start again at 1 under the next heading.
// Read from the top, that is 1 for the third day, 1 and 2 for the second and 1 for the first.
TEST_F(ReportPagesTest, NewsGroupsItsDatesNewestFirst) {
    const CALENDAR_DATE first = day(3, 4, 2010), second = day(5, 4, 2010), third = day(9, 4, 2010);
    log("first &amp; oldest", TXT_LEAGUE_NEWS, league, &first);
    log("second a", TXT_LEAGUE_NEWS, league, &second);
    log("second b", TXT_LEAGUE_NEWS, league, &second);
    log("third", TXT_LEAGUE_NEWS, league, &third);
    const ZIRK_STRING name = convert_txt_news_file_to_html(TXT_LEAGUE_NEWS, league, 0, 0, NEWS_PAGE_COMPLETE);
    ASSERT_EQ("league_" + std::to_string(league) + "_news.html", std::string(name.c_str()));
    const std::string html = page(LEAGUE_FOLDER_HTML_LEAGUES, name.c_str());
    EXPECT_EQ((std::vector<std::string>{"Friday, April 9th, 2010", "Monday, April 5th, 2010", "Saturday, April 3rd, 2010"}),
              all_of(html, "<tr class=\"head\"><td><b>([^<]*)</b>"));
    // The lines read from the left, as text does.
    EXPECT_EQ((std::vector<std::string>{"1", "1", "2", "1"}), all_of(html, "class=\"line([12])_l\""));
    // Only the dates are reversed; entries of one day keep the order in which they were logged.
    EXPECT_LT(html.find("second a"), html.find("second b"));
    // Log lines are already HTML, so the entity must come through as it is and not be escaped a
    // second time.
    EXPECT_NE(std::string::npos, html.find("first &amp; oldest"));
}

TEST_F(ReportPagesTest, TransactionsArePagedByMonth) {
    // The world's creation logged its own transactions; this log starts afresh.
    gs_txt_file_cache->flush_txt_file_cache();
    // The flush comes first, so that lines still waiting in the cache are not left to turn up in
    // the new log.
    ASSERT_TRUE(delete_txt_file(TXT_LEAGUE_TRANSACTIONS, league, 0));
    const CALENDAR_DATE may = day(20, 5, 2010), june = day(2, 6, 2010);
    log("a trade in May", TXT_LEAGUE_TRANSACTIONS, league, &may);
    log("a signing in June", TXT_LEAGUE_TRANSACTIONS, league, &june);
    const std::string id = std::to_string(league);
    // Month 0 and year 0 ask for the latest month that has entries, here June 2010, and the file
    // name carries the month chosen.
    const ZIRK_STRING paged = convert_txt_news_file_to_html(TXT_LEAGUE_TRANSACTIONS, league, 0, 0, NEWS_PAGE_PAGED);
    ASSERT_EQ("league_" + id + "_transactions_6_2010.html", std::string(paged.c_str()));
    const std::string html = page(LEAGUE_FOLDER_HTML_LEAGUES, paged.c_str());
    EXPECT_NE(std::string::npos, html.find("<title>Major Transactions Jun 2010</title>"));
    // The menu runs from the oldest month to the newest, the opposite of the order of dates on a
    // news page.
    EXPECT_EQ((std::vector<std::string>{"league_" + id + "_transactions_5_2010.html",
                                        "league_" + id + "_transactions_6_2010.html"}),
              all_of(html, "<a href=\"(league_[0-9]+_transactions_[0-9]+_[0-9]+\\.html)\">"));
    EXPECT_EQ(std::string::npos, html.find("a trade in May"));
    EXPECT_NE(std::string::npos, html.find("a signing in June"));

    // The complete form puts every month on one page, named with 0_0, with no month in its title
    // and no menu of months.
    const ZIRK_STRING whole = convert_txt_news_file_to_html(TXT_LEAGUE_TRANSACTIONS, league, 0, 0, NEWS_PAGE_COMPLETE);
    ASSERT_EQ("league_" + id + "_transactions_0_0.html", std::string(whole.c_str()));
    const std::string all = page(LEAGUE_FOLDER_HTML_LEAGUES, whole.c_str());
    EXPECT_NE(std::string::npos, all.find("<title>Major Transactions</title>"));
    EXPECT_NE(std::string::npos, all.find("a trade in May"));
    EXPECT_NE(std::string::npos, all.find("a signing in June"));
    EXPECT_EQ(std::string::npos, all.find("_transactions_5_2010.html"));
}

// A paged page reads its one log: the running log began at the last season's end, and the months of that
// season, kept in its archive, belong to the history pages; the menu lists only the running log's months, and of
// a month the season's end cut in two the page shows the running log's half.
TEST_F(ReportPagesTest, ThePagedTransactionLogReadsOnlyTheRunningLog) {
    gs_txt_file_cache->flush_txt_file_cache();
    ASSERT_TRUE(delete_txt_file(TXT_LEAGUE_ALL_TRANSACTIONS, league, 0));
    const int32_t season = world.farm.top->season_year;
    const std::string id = std::to_string(league);
    const std::string y = std::to_string(season);
    // An archive carries its season in the file name, and its lines are year, month and day
    // without separators, a tab and the text: "0612" after the year is 12 June.
    write_text_log("league_" + id + "_all_transactions_" + y + ".txt",
                   y + "0612\ta June signing\n" + y + "1003\tan early October release\n");
    // 28 October shares its month with the archived release of 3 October, which sets up the month
    // that is cut in two.
    const CALENDAR_DATE october = day(28, 10, season), november = day(2, 11, season);
    log("a late October trade", TXT_LEAGUE_ALL_TRANSACTIONS, league, &october);
    log("a November signing", TXT_LEAGUE_ALL_TRANSACTIONS, league, &november);
    gs_txt_file_cache->flush_txt_file_cache();
    const std::string stem = "league_" + id + "_all_transactions_";
    // November is the latest month of the running log. The menu must leave out June, which exists
    // only in the archive.
    const ZIRK_STRING latest = convert_txt_news_file_to_html(TXT_LEAGUE_ALL_TRANSACTIONS, league, 0, 0, NEWS_PAGE_PAGED);
    ASSERT_EQ(stem + "11_" + y + ".html", std::string(latest.c_str()));
    const std::string html = page(LEAGUE_FOLDER_HTML_LEAGUES, latest.c_str());
    EXPECT_EQ((std::vector<std::string>{stem + "10_" + y + ".html", stem + "11_" + y + ".html"}),
              all_of(html, "<a href=\"(league_[0-9]+_all_transactions_[0-9]+_[0-9]+\\.html)\">"));
    EXPECT_NE(std::string::npos, html.find("a November signing"));
    // June is asked for by number although the running log has nothing from it; the archived
    // signing must not be fetched to fill the page.
    const ZIRK_STRING june = convert_txt_news_file_to_html(TXT_LEAGUE_ALL_TRANSACTIONS, league, 6, static_cast<int16_t>(season), NEWS_PAGE_PAGED);
    EXPECT_EQ(std::string::npos, page(LEAGUE_FOLDER_HTML_LEAGUES, june.c_str()).find("a June signing"));
    const ZIRK_STRING cut = convert_txt_news_file_to_html(TXT_LEAGUE_ALL_TRANSACTIONS, league, 10, static_cast<int16_t>(season), NEWS_PAGE_PAGED);
    const std::string half = page(LEAGUE_FOLDER_HTML_LEAGUES, cut.c_str());
    EXPECT_EQ(std::string::npos, half.find("an early October release"));
    EXPECT_NE(std::string::npos, half.find("a late October trade"));
    EXPECT_EQ(std::string::npos, half.find("a November signing"));
}

// Pages are numbered as if the round were divided by ten and the rest dropped: rounds 1 to 9 give
// page 0, rounds 10 to 12 give page 1. That is why the first page holds nine rounds and not ten.
TEST_F(ReportPagesTest, TheDraftLogIsPagedByTenRounds) {
    for (int32_t round = 1; round <= 12; ++round) {
        const std::string pick = "Round " + std::to_string(round) + ", Pick 1: a player";
        log(pick.c_str(), TXT_LEAGUE_DRAFT_LOG, league, nullptr);
        // The supplemental pick follows round 1 in the log and must come out under a heading of
        // its own.
        if (round == 1) log("Round 1 Supp, Pick 9: a supplemental pick", TXT_LEAGUE_DRAFT_LOG, league, nullptr);
    }
    const std::string id = std::to_string(league);
    // With month and year both 0 the last page is made, here number 1.
    const ZIRK_STRING last = convert_txt_news_file_to_html(TXT_LEAGUE_DRAFT_LOG, league, 0, 0, NEWS_PAGE_PAGED);
    ASSERT_EQ("league_" + id + "_draft_log_1.html", std::string(last.c_str()));
    const std::string html = page(LEAGUE_FOLDER_HTML_LEAGUES, last.c_str());
    EXPECT_NE(std::string::npos, html.find("Draft Log Round 10 - Round 12</title>"));
    EXPECT_EQ((std::vector<std::string>{"R1-R9", "R10-R12"}), all_of(html, "_draft_log_[01]\\.html\">([^<]*)</a>"));
    EXPECT_EQ((std::vector<std::string>{"Round 10", "Round 11", "Round 12"}), all_of(html, "<td><b>(Round [0-9]+)</b>"));

    // Once a year is given, the month argument is read as the page number, so 0 now means the
    // first page and no longer the latest.
    const ZIRK_STRING first = convert_txt_news_file_to_html(TXT_LEAGUE_DRAFT_LOG, league, 0, 2010, NEWS_PAGE_PAGED);
    const std::string rounds = page(LEAGUE_FOLDER_HTML_LEAGUES, first.c_str());
    EXPECT_EQ("league_" + id + "_draft_log_0.html", std::string(first.c_str()));
    EXPECT_NE(std::string::npos, rounds.find("<b>Supplemental Round 1</b>"));
}

TEST_F(ReportPagesTest, MissingLogsUnknownKindsAndLongPages) {
    // Nothing has been logged for this kind, yet a page is written, so that links to it lead
    // somewhere.
    const ZIRK_STRING empty = convert_txt_news_file_to_html(TXT_LEAGUE_INJURIES, league, 0, 0, NEWS_PAGE_COMPLETE);
    ASSERT_EQ("league_" + std::to_string(league) + "_injuries.html", std::string(empty.c_str()));
    EXPECT_NE(std::string::npos, page(LEAGUE_FOLDER_HTML_LEAGUES, empty.c_str()).find("No injuries"));

    // An unknown kind gives an empty name and reports an error, unlike a known kind whose log is
    // missing.
    EXPECT_TRUE(convert_txt_news_file_to_html(14, league, 0, 0, NEWS_PAGE_COMPLETE).is_empty());
    // Calling back() on an empty list is undefined, so the test stops here if no error was
    // recorded.
    ASSERT_FALSE(world.farm.ui.errors.empty());
    EXPECT_EQ("convert_txt_news_file_to_html - unknown txt file type", world.farm.ui.errors.back());

    // A global counter of overlong pages, cleared before and after, so that neither earlier pages
    // nor these disturb a count.
    report_page_too_long = 0;
    const CALENDAR_DATE date = day(1, 5, 2010);
    // All entries share one date, so there is just one heading: 1 + 1998 + 1 makes 2000 rows,
    // which still fits. The next entry makes 2001 and raises the counter.
    for (int32_t i = 0; i < 1998; ++i) log("an entry", TXT_LEAGUE_NEWS, league, &date);
    convert_txt_news_file_to_html(TXT_LEAGUE_NEWS, league, 0, 0, NEWS_PAGE_COMPLETE);
    EXPECT_EQ(0, report_page_too_long);  // a heading, 1,998 lines and a footer
    log("one more", TXT_LEAGUE_NEWS, league, &date);
    convert_txt_news_file_to_html(TXT_LEAGUE_NEWS, league, 0, 0, NEWS_PAGE_COMPLETE);
    EXPECT_EQ(1, report_page_too_long);
    report_page_too_long = 0;
}

// A title tag gives a dark row, a block tag opens a row whose left cell is the block's name, and
// the line tags after it fill the right cell, joined by line breaks. Successive blocks alternate
// between class "g" and none.
TEST_F(ReportPagesTest, TheGameLogBecomesTitledBlocks) {
    // Two line entries carry no text, one without even its tab, and one entry has a tag the page
    // does not know. None of them may leave a trace, so the first block has to end right after
    // "second line".
    write_text_log("log_1.txt",
                   "[%T]\tThe game\n"
                   "[%B]\tTop of the 1st\n"
                   "[%N]\tfirst line\n"
                   "[%N]\tsecond line\n"
                   "[%X]\tan unknown kind\n"
                   "[%N]\n"
                   "[%N]\t\n"
                   "[%B]\tBottom of the 1st\n"
                   "[%N]\tthird line\n"
                   "[%F]\tFinal\n"
                   "[%T]\tTop of the 2nd - Pitching for Avon : RHP <a href=\"../players/player_7.html\">A. Ace</a>\n");
    const ZIRK_STRING name = make_game_log_page(1);
    ASSERT_EQ("log_1.html", std::string(name.c_str()));
    const std::string html = page(LEAGUE_FOLDER_HTML_GAME_LOGS, "log_1.html");
    EXPECT_NE(std::string::npos, html.find("<tr class=\"head\"><td colspan=\"2\"><b>The game</b></td></tr>"));
    EXPECT_NE(std::string::npos,
              html.find("<tr class=\"g\"><td class=\"block\">Top of the 1st</td><td>first line<br>second line</td></tr>"));
    EXPECT_NE(std::string::npos,
              html.find("<tr class=\"\"><td class=\"block\">Bottom of the 1st</td><td>third line</td></tr>"));
    EXPECT_NE(std::string::npos, html.find("<td colspan=\"2\">Final</td>"));
    EXPECT_EQ(std::string::npos, html.find("unknown kind"));
    // The pitcher's link on the dark title row takes the light link colour of the dark headings.
    EXPECT_NE(std::string::npos,
              html.find("<b>Top of the 2nd - Pitching for Avon : RHP <a class=\"wide\" href=\"../players/player_7.html\">A. Ace</a></b>"));
    // A game with no log gives an empty name instead of an empty page.
    EXPECT_TRUE(make_game_log_page(999999).is_empty());
}

// A cell holds its text, a flag and a star rating, where -1.0 stands for no rating. Ratings are
// rounded to whole stars, so 2.5 reads "3 stars" and 0.4 reads "No star". The flag takes a cell
// off the left alignment, but a rated cell stays left-aligned: of the three flagged cells only
// "12" has a class without "_l".
TEST_F(ReportPagesTest, TablesAndTheStatusPage) {
    REPORT_TABLE table;
    table.headers = {ZIRK_STRING("Name"), ZIRK_STRING("Rating")};
    // A table without rows is still a page, with a header cell for each of its two columns.
    const ZIRK_STRING empty_page = make_table_html_page("Players", "", table, false);
    ASSERT_FALSE(empty_page.is_empty());
    const std::string empty = page(LEAGUE_FOLDER_HTML_TEMP, empty_page.c_str());
    EXPECT_EQ(2u, all_of(empty, "class=\"hsx line0_l\"").size());

    table.rows.push_back({REPORT_TABLE_CELL{ZIRK_STRING("<new>"), false, -1.0}, REPORT_TABLE_CELL{ZIRK_STRING(""), true, 2.5}});
    table.rows.push_back({REPORT_TABLE_CELL{ZIRK_STRING("B"), false, -1.0}, REPORT_TABLE_CELL{ZIRK_STRING(""), true, 0.4}});
    table.rows.push_back({REPORT_TABLE_CELL{ZIRK_STRING("C"), false, -1.0}, REPORT_TABLE_CELL{ZIRK_STRING("12"), true, -1.0}});
    // The first page is removed, so that what is read next can come only from the second call,
    // even if both use one name.
    std::filesystem::remove(std::string(world.database().get_folder(LEAGUE_FOLDER_HTML_TEMP)->get_path()) + "/" +
                            empty_page.c_str());
    const ZIRK_STRING rows_page = make_table_html_page("Players", "All", table, false);
    const std::string rows = page(LEAGUE_FOLDER_HTML_TEMP, rows_page.c_str());
    // Cell text is plain text, so its angle brackets are written as numeric entities.
    EXPECT_NE(std::string::npos, rows.find(">&#060;new&#062;</td>"));
    EXPECT_EQ((std::vector<std::string>{"&#060;new&#062;", "3 stars", "B", "No star", "C", "12"}),
              all_of(rows, "<td class=\"line[12](?:_l)?\">([^<]*)</td>"));
    EXPECT_EQ((std::vector<std::string>{"1_l", "1_l", "2_l", "2_l", "1_l", "1"}),
              all_of(rows, "<td class=\"line([12](?:_l)?)\">"));

    EXPECT_EQ("online_league_status.html",
              std::string(make_online_league_status_page("one\ntwo <b>\nthree").c_str()));
    const std::string status = page(LEAGUE_FOLDER_IMPORT_EXPORT, "online_league_status.html");
    // The status text is plain as well: its markup is escaped first and its newlines become
    // breaks, otherwise the breaks themselves would be escaped.
    EXPECT_NE(std::string::npos, status.find("one<br>two &lt;b&gt;<br>three"));
}

TEST_F(ReportPagesTest, AMakerNotBuiltYetWritesTheStandInPage) {
    // The home page's entry taken back to the stand-in for this test, whether its maker exists or not.
    const REPORT_MAKER built = find_report_maker("make_league_home_page")->make;
    replace_report_maker("make_league_home_page", nullptr);
    const ZIRK_STRING name = make_league_home_page(league);
    // The maker goes back before the assertions, because a failing ASSERT leaves the test at once
    // and the table of makers is shared with other tests.
    replace_report_maker("make_league_home_page", built);
    ASSERT_EQ("league_" + std::to_string(league) + "_home.html", std::string(name.c_str()));
    const std::string html = page(LEAGUE_FOLDER_HTML_LEAGUES, name.c_str());
    EXPECT_NE(std::string::npos, html.find("<title>League Home is not available yet</title>"));
    // A table entry without its maker is the stand-in page too.
    ASSERT_TRUE(replace_report_maker("make_player_report", nullptr));
    EXPECT_EQ("player_12.html", std::string(make_player_report(12).c_str()));
    EXPECT_NE(std::string::npos, page(LEAGUE_FOLDER_HTML_PLAYERS, "player_12.html").find("Player Report is not available yet"));
    // The player report's own maker was not kept, so the services are installed anew instead of
    // putting back the single entry.
    install_report_services();
    // The news network's home page lies in the report root: its links need no "../".
    ASSERT_EQ("index.html", std::string(make_news_index_page().c_str()));
    const std::string index = page(LEAGUE_FOLDER_HTML, "index.html");
    EXPECT_NE(std::string::npos, index.find("href=\"styles.css\""));
    EXPECT_EQ(std::string::npos, index.find("\"../"));
    // An unknown name is harmless: the lookup gives null and running it gives an empty page name.
    EXPECT_EQ(nullptr, find_report_maker("make_no_such_report"));
    EXPECT_TRUE(run_report_maker("make_no_such_report", REPORT_ARGS{}).is_empty());
    // The public function looks its maker up when it is called, so a replacement takes effect at
    // once and its result is passed through.
    EXPECT_TRUE(replace_report_maker("make_team_home_page", [](const REPORT_ARGS&) { return ZIRK_STRING("mine.html"); }));
    EXPECT_EQ("mine.html", std::string(make_team_home_page(1).c_str()));
    replace_report_maker("make_team_home_page", nullptr);
}

TEST_F(ReportPagesTest, AWorldsOwnTemplatesFolderWins) {
    FOLDER world_folder;
    ASSERT_TRUE(world.database().find_league_folder(world_folder));
    std::filesystem::create_directories(std::string(world_folder.get_path()) + "/templates");
    ASSERT_TRUE(test_support::write_file(std::string(world_folder.get_path()) + "/templates/report_not_available.tpl",
                                         "<p>[%TITLE] in this world</p>"));
    // Templates already loaded stay in memory, so they are dropped to make the next page look in
    // the world's folder.
    clear_templates();
    // The teams page's entry taken back to the stand-in for this test, whether its maker exists or not.
    const REPORT_MAKER built = find_report_maker("make_league_teams_page")->make;
    replace_report_maker("make_league_teams_page", nullptr);
    const ZIRK_STRING name = make_league_teams_page(league);
    replace_report_maker("make_league_teams_page", built);
    EXPECT_EQ("<p>Teams is not available yet in this world</p>", page(LEAGUE_FOLDER_HTML_LEAGUES, name.c_str()));
}

}  // namespace
