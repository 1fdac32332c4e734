// The team pages in the tree of a complete report set over a played world: linkchecker finds no broken link
// from them, and a team's home page, roster page and July calendar load in a headless Chromium with their
// styles, scripts and pictures; the roster shows exactly the active roster and the batting page's split list
// opens the chosen split's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../report_tree.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

namespace fs = std::filesystem;
using report_world::REPORT_WORLD;

class TeamTreeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new REPORT_WORLD("TeamTree", 8);
        if (!world->ready()) return;
        report_tree::install_shipped_pictures(*world);
        world->play_until([](SCHEDULED_GAME&) { return false; }, 16);
        written = report_tree::write_complete_report_set();
    }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(world->ready());
        ASSERT_TRUE(written);
    }
    static fs::path root() { return world->database().get_folder(LEAGUE_FOLDER_HTML)->get_path(); }

    static REPORT_WORLD* world;
    static bool written;
};

REPORT_WORLD* TeamTreeTest::world = nullptr;
bool TeamTreeTest::written = false;

TEST_F(TeamTreeTest, LinkcheckerFindsNoBrokenLinkFromTheTeamPages) {
    if (!report_tree::installed("linkchecker")) GTEST_SKIP() << "linkchecker is not installed";
    int32_t pages = 0;
    for (const auto& entry : fs::directory_iterator(root() / "teams")) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        // The program's browser knows a report page by its folder ("../teams/team_..."): no bare name.
        EXPECT_EQ(std::string::npos, test_support::read_file(entry.path().string()).find("href=\"team_"))
            << entry.path().filename();
    }
    EXPECT_GT(pages, 8 * 250);
    // linkchecker reads the team pages and checks each of their links, into the other folders too: a dead
    // link into the players' folder, planted on a team page, is found.
    const std::string planted_on = (root() / "teams" / "team_1.html").string();
    std::string planted = test_support::read_file(planted_on);
    ASSERT_NE(std::string::npos, planted.rfind("</body>"));
    planted.insert(planted.rfind("</body>"), "<a href=\"../players/planted_missing.html\">x</a>");
    ASSERT_TRUE(test_support::write_file(planted_on, planted));
    int32_t checked = 0;
    std::set<std::string> broken = report_tree::linkchecker_broken_links(root(), checked, {"teams"});
    EXPECT_EQ(1u, broken.erase("team_1.html -> ../players/planted_missing.html"));
    EXPECT_GT(checked, pages);
    const std::regex team_page("team_\\d+[^ ]*\\.html -> .*");
    std::string listed;
    for (const std::string& link : broken)
        if (std::regex_match(link, team_page)) listed += link + "\n";
    EXPECT_TRUE(listed.empty()) << listed.substr(0, 4000);
}

TEST_F(TeamTreeTest, HomeRosterAndJulyLoadInChromiumAndTheSplitListOpensItsPage) {
    if (!report_tree::installed("chromium") || !report_tree::installed("python3"))
        GTEST_SKIP() << "chromium or python3 is not installed";
    TEAM& team = *world->database().get_team(3);
    const fs::path teams = root() / "teams";
    const std::string prefix = "team_3";
    test_support::TEMP_FOLDER profile;
    const std::vector<report_tree::SHOWN_PAGE> shown = report_tree::walk_in_chromium(
        {"open=" + (teams / (prefix + ".html")).string(), "open=" + (teams / (prefix + "_roster_page.html")).string(),
         "links=h1.team_title_bar + table a[href^=\"../players/\"]", "open=" + (teams / (prefix + "_schedule_7.html")).string(),
         "open=" + (teams / (prefix + "_batting_stats_0_1.html")).string(), "choose=form.stats_choice label:nth-of-type(2) select=5"},
        profile.path() + "/chromium");
    ASSERT_EQ(5u, shown.size());
    const std::string expected[] = {prefix + ".html", prefix + "_roster_page.html", prefix + "_schedule_7.html",
                                    prefix + "_batting_stats_0_1.html", prefix + "_batting_stats_0_5.html"};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].line);
        EXPECT_EQ("file://" + (teams / expected[i]).string(), shown[i].url);
        EXPECT_EQ(report_tree::page_title(teams / expected[i]), shown[i].title);
        EXPECT_FALSE(shown[i].title.empty());
        EXPECT_GT(shown[i].first_style_rules, 10);
        EXPECT_EQ("[]", shown[i].failed);
        EXPECT_EQ("[]", shown[i].errors);
    }
    // The roster's first table lists the active roster, every player once.
    team.list_active_roster();
    std::vector<std::string> active;
    for (int32_t i = 0; i < team.player_list.get_count(); ++i)
        active.push_back("../players/" + std::string(team.player_list.get_as<PLAYER>(i)->get_page_file_name()));
    std::vector<std::string> listed = shown[1].links;
    std::sort(active.begin(), active.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_FALSE(active.empty());
    EXPECT_EQ(active, listed);
}

}  // namespace
