// A followed report link of the loaded world writes its page through the report makers now and shows it
// from the report folder the page belongs to; a name no maker writes shows the file as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "browser/browser_panel.h"
#include "browser/report_links.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "../world_page_fixture.h"

namespace {

class ReportPageWriterTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(KEEP_SKIN_AS_LOADED));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Links"), 7301));
        browser_navigation() = BROWSER_NAVIGATION();
    }
    void TearDown() override {
        browser_navigation() = BROWSER_NAVIGATION();
        stop_program();
    }
    std::string folder(LEAGUE_FOLDER which) const {
        const FOLDER* found = database_->get_folder(which);
        return found != nullptr && found->get_path() != nullptr ? found->get_path() : "";
    }
};

TEST_F(ReportPageWriterTest, AFollowedLinkWritesItsPageIntoItsReportFolder) {
    ASSERT_TRUE(report_page_writer() != nullptr);
    const int32_t team_id = database_->current_human_manager->team_id;
    const std::string teams = folder(LEAGUE_FOLDER_HTML_TEAMS);
    const std::string leagues = folder(LEAGUE_FOLDER_HTML_LEAGUES);
    ASSERT_FALSE(teams.empty());
    const std::string name = "team_" + std::to_string(team_id) + ".html";
    std::filesystem::remove(teams + "/" + name);
    BROWSER_NAVIGATION& nav = browser_navigation();
    open_internal_link(leagues, "../teams/" + name);
    ASSERT_TRUE(nav.pending);
    EXPECT_EQ(nav.name, name);
    EXPECT_EQ(std::filesystem::path(nav.folder), std::filesystem::path(teams));
    EXPECT_TRUE(std::filesystem::exists(teams + "/" + name));

    // A box score is written when its game ends: an unplayed game's link shows the file as it stands.
    nav = BROWSER_NAVIGATION();
    open_internal_link(leagues, "../box_scores/game_box_99999.html");
    EXPECT_TRUE(nav.pending);
    EXPECT_EQ(nav.name, "game_box_99999.html");
}

}  // namespace
