// The report tree of a world played through a whole season by the day driver (a major league of two
// sub-leagues with an affiliated league below it, its post-season and the turn into the off-season): a
// complete report set with every kind and every league flag writes no stand-in page, and linkchecker finds
// no broken link anywhere in the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../report_tree.h"
#include "model/league/league.h"

namespace {

namespace fs = std::filesystem;

class SeasonTreeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new report_world::REPORT_WORLD("Season Tree", 8, {2});
        if (!world->ready()) return;
        report_tree::install_shipped_pictures(*world);
        LEAGUE& league = *world->farm.top;
        for (int32_t day = 0; day < 400 && league.league_state != LEAGUE_STATE_OFFSEASON; ++day)
            if (!world->farm.next_day()) return;
        if (league.league_state != LEAGUE_STATE_OFFSEASON) return;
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

    static report_world::REPORT_WORLD* world;
    static bool written;
};

report_world::REPORT_WORLD* SeasonTreeTest::world = nullptr;
bool SeasonTreeTest::written = false;

TEST_F(SeasonTreeTest, EveryPageIsWrittenAndEveryLinkResolves) {
    // The pages of every folder, the affiliate league's too, none of them a stand-in.
    std::set<std::string> folders, stand_ins;
    int32_t pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root())) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        folders.insert(fs::relative(entry.path().parent_path(), root()).string());
        if (test_support::read_file(entry.path().string()).find("is not available yet") != std::string::npos)
            stand_ins.insert(fs::relative(entry.path(), root()).string());
    }
    for (const char* folder : {"leagues", "teams", "players", "coaches", "history", "box_scores"})
        EXPECT_TRUE(folders.count(folder)) << folder;
    const fs::path leagues = root() / "leagues";
    for (const LEAGUE* league : world->farm.affiliates)
        EXPECT_TRUE(fs::exists(leagues / ("league_" + std::to_string(league->league_id) + "_home.html")));
    EXPECT_TRUE(stand_ins.empty()) << stand_ins.size() << " stand-in pages, the first " << *stand_ins.begin();

    if (!report_tree::installed("linkchecker")) GTEST_SKIP() << "linkchecker is not installed";
    int32_t checked = 0;
    const std::set<std::string> broken = report_tree::linkchecker_broken_links(root(), checked);
    EXPECT_GT(checked, pages);
    std::string listed;
    for (const std::string& link : broken) listed += link + "\n";
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links:\n" << listed.substr(0, 4000);
}

}  // namespace
