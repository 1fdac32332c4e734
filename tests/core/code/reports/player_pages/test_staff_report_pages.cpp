// The report pages of coaches and human managers, and the validity of a team's player and staff pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../report_tree.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "mytools/enum_person_texts.h"
#include "database/almanac.h"
#include "player_page_world.h"
#include "reports/report_sets.h"

namespace {

using player_pages_test::all_of;
using player_pages_test::LINES_ASIDE;
using player_pages_test::PLAYER_PAGE_WORLD;

// Makes coach and manager report pages from the model, reads the written HTML back and matches
// pieces of it, then checks whole folders of pages for valid markup, broken links and browser
// console output. One world serves the whole suite, so a test that bends a coach or a team puts
// those fields back for the tests after it. The checks with outside programs run only where tidy,
// linkchecker or Chromium is installed. The last test first writes a complete almanac set and
// works on those files from then on.
class StaffReportPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new PLAYER_PAGE_WORLD(6); }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use the world
    // without asking again whether it was built.
    void SetUp() override { ASSERT_TRUE(world->ready()); }
    DATABASE& db() { return world->database(); }
    // Takes the first coach that is not deleted and has both a team and a position; the header
    // test needs the team for the parent club and later zeroes the position. Null when no coach
    // fits, which the caller must check.
    COACH* coach_of_a_team() {
        for (int32_t i = 0; i < db().coaches.get_count(); ++i) {
            auto* coach = static_cast<COACH*>(db().coaches.get(i));
            if (coach != nullptr && coach->deleted == 0 && coach->team_id > 0 && coach->position > 0) return coach;
        }
        return nullptr;
    }
    // The page is made anew on each call, so the answer shows the coach as he stands at that
    // moment. Change the model first, then call this.
    std::string coach_page(int32_t id) {
        return world->read(LEAGUE_FOLDER_HTML_COACHES, make_coach_report_page(id).c_str());
    }

    static PLAYER_PAGE_WORLD* world;
};
PLAYER_PAGE_WORLD* StaffReportPagesTest::world = nullptr;

TEST_F(StaffReportPagesTest, CoachPageShowsHeaderContractAndManagingHistory) {
    COACH* coach = coach_of_a_team();
    ASSERT_NE(nullptr, coach);
    TEAM* team = db().get_team(coach->team_id);
    ASSERT_NE(nullptr, team);
    // Kept because the world is shared: both fields are overwritten below and must go back to
    // these values.
    const uint8_t years = coach->contract_years, position = coach->position;
    // A single year pins down the wording of the contract cell, which stays "1 Years" without a
    // singular form.
    coach->contract_years = 1;
    coach->set_nick_name("");
    // The club a farm team of another, for the parent's abbreviation.
    TEAM* parent = db().get_team(team->team_id == 1 ? 2 : 1);
    // The parent picked above is team 2 for team 1 and team 1 for any other, so the club never
    // becomes its own parent. Its real parent is kept here to be put back.
    const int32_t parent_id = team->parent_team_id;
    team->parent_team_id = parent->team_id;
    std::string html;
    {
        // The block bounds the made-up history. The three seasons are locals whose addresses go
        // into the coach's list, so the page has to be made before the closing brace ends their
        // lives.
        LINES_ASIDE aside(coach->team_histories());
        TEAM_HISTORY won(team->team_id), missed(team->team_id), lost(0);
        // A title season with a full record: 90 wins in 162 games is 0.5555..., which the page
        // must print as .556.
        won.year = 2008;
        won.made_playoffs = 1;
        won.won_playoffs = 1;
        won.pos = 1;
        won.w = 90;
        won.l = 72;
        won.g = 162;
        won.pct = 90.0 / 162.0;
        // Only a year and a place are set here, so this season has no playoff mark and must show
        // "3rd" with a dash.
        missed.year = 2009;
        missed.pos = 3;
        // The place is never set and no team has the id 999, which covers the "0th" ordinal and
        // the blank team cells.
        lost.year = 2007;
        lost.team_id = 999;
        // The years go in as 2008, 2009, 2007. The places expected below come in that same order,
        // so the page must follow the list and not sort by year.
        for (TEAM_HISTORY* season : {&won, &missed, &lost}) coach->team_histories().add(season);
        html = coach_page(coach->id);
    }
    // The page is already held as text, so the model can be restored before the checks; a failing
    // check then leaves nothing changed in these two fields.
    team->parent_team_id = parent_id;
    coach->contract_years = years;
    const std::string name = coach->get_full_name(false).c_str();
    EXPECT_NE(std::string::npos, html.find("<title>Coach Report for " + name + "</title>"));
    EXPECT_NE(std::string::npos, html.find(std::string("<br>") + get_staff_position_string(coach->occupation).c_str() + "<br>"));
    EXPECT_NE(std::string::npos, html.find(std::string(" (") + parent->abbr.c_str() + ") &#183;"));
    // Only the text up to the first closing table tag is searched, since a quotation mark further
    // down the page would say nothing about the nickname.
    EXPECT_EQ(std::string::npos, html.substr(0, html.find("</table>")).find("&quot;")) << "no nickname in the header";
    EXPECT_NE(std::string::npos, html.find("<td>1 Years</td>"));
    EXPECT_EQ((std::vector<std::string>{"1st", "3rd", "0th"}),
              all_of(html, "<td>([0-9]+(?:st|nd|rd|th))</td><td>[^<]*</td></tr>"));
    // The same rows as above, now capturing the cell after the place: the title season reads "Won
    // Championship", the other two a dash.
    EXPECT_EQ((std::vector<std::string>{"Won Championship", "-", "-"}),
              all_of(html, "<td>[0-9]+(?:st|nd|rd|th)</td><td>([^<]*)</td></tr>"));
    EXPECT_NE(std::string::npos, html.find("<td>2007</td><td> </td><td class=\"name\"> </td>")) << "no such team";
    EXPECT_NE(std::string::npos, html.find("<td>90</td><td>72</td><td>.556</td>"));

    coach->position = 0;
    const std::string jobless = coach_page(coach->id);
    coach->position = position;
    EXPECT_NE(std::string::npos, jobless.find("</b> <br><br>")) << "no position";
}

TEST_F(StaffReportPagesTest, ManagerPageAndUnknownIds) {
    ASSERT_GT(db().human_managers.get_count(), 0);
    auto* manager = static_cast<HUMAN_MANAGER*>(db().human_managers.get(0));
    const std::string html = world->read(LEAGUE_FOLDER_HTML_COACHES, make_human_manager_report_page(manager->id).c_str());
    EXPECT_NE(std::string::npos, html.find("<title>Manager Report for " + std::string(manager->get_full_name(true).c_str())));
    EXPECT_NE(std::string::npos, html.find("<br>General Manager<br>"));
    // A maker answers a file name even for an id nobody has. The two empty reads below show that
    // no page stands behind such a name.
    EXPECT_STREQ("coach_99999.html", make_coach_report_page(99999).c_str());
    EXPECT_STREQ("human_manager_0.html", make_human_manager_report_page(0).c_str());
    EXPECT_EQ("", world->read(LEAGUE_FOLDER_HTML_COACHES, "coach_99999.html"));
    EXPECT_EQ("", world->read(LEAGUE_FOLDER_HTML_COACHES, "human_manager_0.html"));
    // Through the table of makers.
    EXPECT_STREQ("human_manager_1.html", run_report_maker("make_human_manager_report", REPORT_ARGS{1}).c_str());
}

// tidy's status (0 clean, 1 warnings, 2 errors) and its messages.
int32_t tidy(const std::string& path, std::string& messages) {
    // tidy reports on the error stream while popen reads only standard output, so the two are
    // joined; without that, messages would stay empty.
    const std::string command = "tidy -q -e --gnu-emacs yes \"" + path + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    // A message longer than the buffer arrives in pieces, which the appending loop joins again
    // without loss.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) messages += buffer;
    // pclose waits for the program and answers a wait status, not the exit code, so it is decoded
    // below. A program ended by a signal gives -1 and cannot pass for status 0.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StaffReportPagesTest, TeamPagesOfPlayersAndStaffAreValid) {
    if (std::system("command -v tidy > /dev/null 2>&1") != 0) GTEST_SKIP() << "tidy is not installed";
    const int32_t team_id = 1;
    std::vector<std::string> pages;
    for (int32_t i = 0; i < db().players.get_count(); ++i) {
        auto* player = static_cast<PLAYER*>(db().players.get(i));
        if (player == nullptr || player->team_id != team_id) continue;
        ZIRK_STRING name;
        // Makes the page and hands its file name back through the second argument, unlike the
        // coach and manager makers, which return it.
        make_player_report(player->id, name);
        pages.push_back(world->folder_path(LEAGUE_FOLDER_HTML_PLAYERS) + "/" + name.c_str());
    }
    for (int32_t i = 0; i < db().coaches.get_count(); ++i) {
        auto* coach = static_cast<COACH*>(db().coaches.get(i));
        if (coach == nullptr || coach->team_id != team_id) continue;
        pages.push_back(world->folder_path(LEAGUE_FOLDER_HTML_COACHES) + "/" + make_coach_report_page(coach->id).c_str());
    }
    // Managers are asked for by number, from 1 up to their count, not by the ids stored in the
    // list.
    for (int32_t i = 0; i < db().human_managers.get_count(); ++i)
        pages.push_back(world->folder_path(LEAGUE_FOLDER_HTML_COACHES) + "/" +
                        make_human_manager_report_page(i + 1).c_str());
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(pages.size(), 20u);
    for (const std::string& page : pages) {
        std::string messages;
        EXPECT_EQ(0, tidy(page, messages)) << page << "\n" << messages;
    }
}

}  // namespace

namespace {

// The relative links and pictures of a page that name no file of the report tree.
std::vector<std::string> broken_links(const std::filesystem::path& page) {
    std::vector<std::string> broken;
    const std::string html = test_support::read_file(page.string());
    // The target may hold neither "#" nor ":", so web addresses and bare fragments do not match.
    // From href="../teams/team_1.html#top" the group keeps ../teams/team_1.html.
    static const std::regex link("(?:href|src)=\"([^\"#:]+)(?:#[^\"]*)?\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[1].str();
        // Targets are relative to the folder of the page, as a browser takes them. Repeated
        // targets stay in the list, so the caller's counts are of links, not of files.
        if (!std::filesystem::exists(page.parent_path() / target)) broken.push_back(target);
    }
    return broken;
}

TEST_F(StaffReportPagesTest, TheLinksOfTheWrittenPagesNameWrittenFiles) {
    // A complete set: every page of every league, the pictures with them.
    prepare_season_almanac_report_set(1);
    ASSERT_TRUE(run_reports_set(ALMANAC_REPORTS_SET, "Generating Almanac reports... (Hit ESC to cancel)"));
    std::map<std::string, int32_t> broken;
    int32_t pages = 0;
    for (LEAGUE_FOLDER folder : {LEAGUE_FOLDER_HTML_PLAYERS, LEAGUE_FOLDER_HTML_COACHES}) {
        for (const auto& entry : std::filesystem::directory_iterator(world->folder_path(folder))) {
            if (entry.path().extension() != ".html") continue;
            ++pages;
            // Counts by folder: "../history/a.html" falls under "../history/". A target without a
            // slash gives npos, and npos + 1 wraps to 0, so it is counted under the empty name.
            for (const std::string& target : broken_links(entry.path())) ++broken[target.substr(0, target.find_last_of('/') + 1)];
        }
    }
    EXPECT_GT(pages, 100);
    // The history pages of teams' seasons and of leagues belong to the history reports, which the report set
    // does not write (the browser writes them when their link is followed).
    broken.erase("../history/");
    std::string listed;
    for (const auto& [folder, count] : broken) listed += folder + " " + std::to_string(count) + "\n";
    EXPECT_TRUE(broken.empty()) << listed;

    // linkchecker, reading the pages of the players' and the coaches' folders, finds no broken link on a
    // player's, coach's or manager's page (the history pages aside, as above).
    if (report_tree::installed("linkchecker")) {
        int32_t checked = 0;
        const std::set<std::string> found = report_tree::linkchecker_broken_links(
            world->folder_path(LEAGUE_FOLDER_HTML), checked, {"players", "coaches"});
        // Shows that linkchecker really read the pages; a run that failed to start would report no
        // broken links either.
        EXPECT_GT(checked, pages);
        // Rows read "page -> link" and the whole row must match, so broken links on other kinds of
        // pages in the two folders are left out.
        const std::regex person_page("(player|coach|manager)_\\d+[^ ]*\\.html -> .*");
        std::string dead;
        for (const std::string& link : found)
            if (std::regex_match(link, person_page) && link.find("../history/") == std::string::npos) dead += link + "\n";
        EXPECT_TRUE(dead.empty()) << dead.substr(0, 4000);
    }

    // The club's best batter and best pitcher open in headless Chromium without a console message, and
    // their career table keeps one row per season line and its league total.
    if (std::system("command -v chromium > /dev/null 2>&1") != 0) GTEST_SKIP() << "chromium is not installed";
    // The best: most plate appearances, most outs pitched.
    PLAYER* best[2] = {nullptr, nullptr};
    // Starting from zero with a "<=" test below, a player with no appearances or outs is never
    // chosen, and of two equal players the earlier one stays.
    int32_t most[2] = {0, 0};
    for (int32_t i = 0; i < db().players.get_count(); ++i) {
        auto* player = static_cast<PLAYER*>(db().players.get(i));
        if (player == nullptr || player->team_id != 1) continue;
        const bool pitcher = player->position == 1;
        // A reference to the slot itself, so that assigning to it at the end of the loop fills the
        // array.
        PLAYER*& kept = best[pitcher ? 1 : 0];
        if (pitcher) player->sum_season_pitching_stats(0, 0, 0, 1, -1);
        else player->sum_season_batting_stats(0, 0, 0, 1, -1);
        // Innings are turned into outs so that part innings count: 33 innings and 2 outs make 33 *
        // 3 + 2 = 101.
        const int32_t amount = pitcher ? player->pitching_stats().ip * 3 + player->pitching_stats().ipf
                                       : player->batting_stats().pa;
        if (amount <= most[pitcher ? 1 : 0]) continue;
        most[pitcher ? 1 : 0] = amount;
        kept = player;
    }
    const std::string profile = world->folder_path(LEAGUE_FOLDER_HTML_TEMP) + "/chromium_profile";
    for (PLAYER* player : best) {
        ASSERT_NE(nullptr, player);
        const std::string page = world->folder_path(LEAGUE_FOLDER_HTML_PLAYERS) + "/player_" + std::to_string(player->id) + ".html";
        const std::string log = page + ".log";
        // Standard output carries the finished page and the error stream goes to the log, so the
        // two never mix. The time limit ends a browser that hangs.
        const std::string command = "timeout 60 chromium --headless=new --no-sandbox --disable-gpu --enable-logging=stderr "
                                    "--user-data-dir=\"" + profile + "\" --dump-dom \"file://" + page + "\" 2> \"" + log + "\"";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(nullptr, pipe);
        std::string dom;
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) dom.append(buffer, got);
        // Waits for the browser to end, so that the log is complete before it is read.
        pclose(pipe);
        const std::string messages = test_support::read_file(log);
        EXPECT_EQ(std::string::npos, messages.find(":CONSOLE")) << messages;
        const size_t table = dom.find(player->position == 1 ? "Career Pitching Stats" : "Career Batting Stats");
        ASSERT_NE(std::string::npos, table) << dom.substr(0, 500);
        const std::string career = dom.substr(table, dom.find("</table>", table) - table);
        PTRARRAY& lines = player->position == 1 ? player->lists_part().season_pitching_lines
                                                : player->lists_part().season_batting_lines;
        size_t season_lines = 0;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const int32_t split = player->position == 1 ? lines.get_as<BASIC_PITCHING_STATS>(i)->split_id
                                                         : lines.get_as<BASIC_BATTING_STATS>(i)->split_id;
            const int32_t level = player->position == 1 ? lines.get_as<BASIC_PITCHING_STATS>(i)->level_id
                                                         : lines.get_as<BASIC_BATTING_STATS>(i)->level_id;
            // Counts the lines the career table is expected to show; lines with other splits or
            // levels must not add a row.
            if ((split == 0 || split == 1) && (level == 1 || level == 7)) ++season_lines;
        }
        // One row more than the counted lines, for the total: eight season lines must give nine
        // matches.
        EXPECT_EQ(season_lines + 1, all_of(career, "career_line").size()) << career;
    }
}

}  // namespace
