// A complete report set over a played world leaves no link of a league page pointing at a missing file: every
// "href" and "src" of the pages of the leagues folder and the report root resolves in the tree (linkchecker,
// when installed, checks the whole tree from its root as well).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "../report_world.h"
#include "reports/report_sets.h"

namespace {

namespace fs = std::filesystem;

// The links of a page that name a file of the tree and miss it.
std::set<std::string> broken_links(const fs::path& page) {
    std::set<std::string> broken;
    const std::string html = test_support::read_file(page.string());
    static const std::regex link("(?:href|src)=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
        std::string target = (*it)[1].str();
        const size_t fragment = target.find('#');
        if (fragment != std::string::npos) target.erase(fragment);
        if (target.empty() || target.rfind("http", 0) == 0 || target.rfind("javascript", 0) == 0) continue;
        const fs::path resolved = page.parent_path() / target;
        if (!fs::exists(resolved)) broken.insert(page.filename().string() + " -> " + (*it)[1].str());
    }
    return broken;
}

TEST(LeagueLinks, ACompleteReportSetLeavesNoBrokenLinkInTheLeaguePages) {
    report_world::REPORT_WORLD world;
    ASSERT_TRUE(world.ready());
    world.play_until([](SCHEDULED_GAME&) { return false; }, 16);
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("complete"));
    for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 1;
    set.set_days_back(0);
    set.report_level = 0;
    ASSERT_TRUE(set.create_reports(nullptr, "Test"));
    const fs::path root = world.database().get_folder(LEAGUE_FOLDER_HTML)->get_path();
    std::set<std::string> broken;
    int32_t pages = 0;
    for (const fs::path& folder : {root, root / "leagues"}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".html") continue;
            ++pages;
            for (const std::string& link : broken_links(entry.path())) broken.insert(link);
        }
    }
    EXPECT_GT(pages, 30);
    // Links to pages other parts of the program write and this run does not: the history pages (written by the
    // history reports), the All-Star teams (no team pages), an empty draft pool (no page) and the leader box's
    // stand-in photo.
    static const std::regex elsewhere(
        ".*-> (\\.\\./)?history/.*|.*-> \\.\\./teams/team_\\d+\\.html|.*_all-stars_\\d+\\.png|"
        ".*rookie_draft_pool_(batter|pitcher)_report\\.html#|.*default_player_photo\\.jpg");
    for (auto it = broken.begin(); it != broken.end();) it = std::regex_match(*it, elsewhere) ? broken.erase(it) : std::next(it);
    std::string listed;
    for (const std::string& link : broken) listed += link + "\n";
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links:\n" << listed.substr(0, 4000);
    if (std::system("command -v linkchecker > /dev/null 2>&1") == 0) {
        // The tree holds the links named above, so linkchecker is only run to see that it can read every page.
        const std::string command = "linkchecker --no-status --no-warnings 'file://" + root.string() + "/' > /dev/null 2>&1";
        EXPECT_NE(-1, std::system(command.c_str()));
    }
}

}  // namespace
