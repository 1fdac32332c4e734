// The tree of a complete report set over a played world: no link of a league page points at a missing file
// (every "href" and "src" of the pages of the leagues folder and the report root resolves), no page of the
// tree is a stand-in page and linkchecker, when installed, finds no broken link in the whole tree; and the league's home page, standings and scores
// page load in a headless Chromium with their styles, scripts and pictures, and the scores page's chooser
// opens another day's page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "../report_tree.h"
#include "model/league/league.h"

namespace {

namespace fs = std::filesystem;
using report_world::REPORT_WORLD;

class LeagueTreeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new REPORT_WORLD();
        if (!world->ready()) return;
        // No wild-card tables: the standings then hold one row per team.
        world->farm.top->league_playoffs.num_wild_cards = 0;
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

REPORT_WORLD* LeagueTreeTest::world = nullptr;
bool LeagueTreeTest::written = false;

// Nothing is written elsewhere: the set writes every page a league page links to, the history pages
// included.
const std::regex WRITTEN_ELSEWHERE("$^");

TEST_F(LeagueTreeTest, ACompleteReportSetLeavesNoBrokenLinkInTheLeaguePages) {
    std::set<std::string> broken, bare;
    int32_t pages = 0;
    for (const fs::path& folder : {root(), root() / "leagues"}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".html") continue;
            ++pages;
            for (const std::string& link : report_tree::broken_links(entry.path())) broken.insert(link);
            // The program's browser knows a report page by its folder ("../leagues/league_..."), and writes it
            // when the link is followed; a bare name in the same folder would show "Page not found".
            if (test_support::read_file(entry.path().string()).find("href=\"league_") != std::string::npos)
                bare.insert(entry.path().filename().string());
        }
    }
    EXPECT_TRUE(bare.empty()) << *bare.begin();
    EXPECT_GT(pages, 30);
    for (auto it = broken.begin(); it != broken.end();) it = std::regex_match(*it, WRITTEN_ELSEWHERE) ? broken.erase(it) : std::next(it);
    std::string listed;
    for (const std::string& link : broken) listed += link + "\n";
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links:\n" << listed.substr(0, 4000);
}

// linkchecker over the whole tree from its root: no broken link on any page of the set, whichever page
// kind links it; and no page of the tree is the stand-in of a report not built yet.
TEST_F(LeagueTreeTest, LinkcheckerFindsNoBrokenLinkInTheWholeTreeAndNoStandInPage) {
    std::set<std::string> stand_ins;
    int32_t pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root())) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        if (test_support::read_file(entry.path().string()).find("is not available yet") != std::string::npos)
            stand_ins.insert(fs::relative(entry.path(), root()).string());
    }
    EXPECT_GT(pages, 2000);
    EXPECT_TRUE(stand_ins.empty()) << stand_ins.size() << " stand-in pages, the first " << *stand_ins.begin();
    if (!report_tree::installed("linkchecker")) GTEST_SKIP() << "linkchecker is not installed";
    int32_t checked = 0;
    const std::set<std::string> broken = report_tree::linkchecker_broken_links(root(), checked);
    EXPECT_GT(checked, pages);
    std::string listed;
    for (const std::string& link : broken) listed += link + "\n";
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links:\n" << listed.substr(0, 4000);
}

TEST_F(LeagueTreeTest, HomeStandingsAndScoresLoadInChromiumAndTheChooserOpensAnotherDay) {
    if (!report_tree::installed("chromium") || !report_tree::installed("python3"))
        GTEST_SKIP() << "chromium or python3 is not installed";
    const int32_t id = world->farm.top->league_id;
    const fs::path leagues = root() / "leagues";
    const std::string prefix = "league_" + std::to_string(id);
    // A day of the shown month with a scores page of its own, other than the current date.
    const CALENDAR_DATE& today = world->farm.world().current_date;
    std::string other_day;
    for (int32_t day = 1; day <= 31 && other_day.empty(); ++day) {
        char name[64];
        std::snprintf(name, sizeof name, "%s_scores_%04d_%02d_%02d.html", prefix.c_str(), today.year, today.month, day);
        if (day != today.day && fs::exists(leagues / name)) other_day = name;
    }
    ASSERT_FALSE(other_day.empty());
    const std::string day_value = std::to_string(std::stoi(other_day.substr(other_day.size() - 7, 2)));

    test_support::TEMP_FOLDER profile;
    const std::vector<report_tree::SHOWN_PAGE> shown = report_tree::walk_in_chromium(
        {"open=" + (leagues / (prefix + "_home.html")).string(), "open=" + (leagues / (prefix + "_standings.html")).string(),
         "count=tr.team_row", "open=" + (leagues / (prefix + "_scores.html")).string(), "choose=#choose_day=" + day_value},
        profile.path() + "/chromium");
    ASSERT_EQ(4u, shown.size());
    const std::string expected[] = {prefix + "_home.html", prefix + "_standings.html", prefix + "_scores.html", other_day};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].line);
        EXPECT_EQ("file://" + (leagues / expected[i]).string(), shown[i].url);
        EXPECT_EQ(report_tree::page_title(leagues / expected[i]), shown[i].title);
        EXPECT_FALSE(shown[i].title.empty());
        EXPECT_GT(shown[i].first_style_rules, 10);
        EXPECT_EQ("[]", shown[i].failed);
        EXPECT_EQ("[]", shown[i].errors);
    }
    PTRARRAY teams(16, 16);
    world->farm.top->get_teams(teams);
    EXPECT_EQ(teams.get_count(), shown[1].count);
}

}  // namespace
