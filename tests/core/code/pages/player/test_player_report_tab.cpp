// The player page's "VIZ Player Page" tab on a generated world: the player's report page is written when the
// tab opens and shown in a browser panel filling the holder.
#include <gtest/gtest.h>

#include <string>

#include "../world_page_fixture.h"
#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/player/player_page.h"
#include "report_templates.h"
#include "reports/report_makers.h"
#include "wm_system.h"

namespace {

class PlayerReportTabTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Report"), 8607));
        open_frame();
        frame();
    }
    void TearDown() override { stop_program(); }
    static PLAYER_PAGE* page() {
        return dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
};

TEST_F(PlayerReportTabTest, TheTabShowsThePlayersReportPage) {
    test_support::install_shipped_report_templates(*database_);
    const TEAM* team = database_->get_team(database_->current_human_manager->team_id);
    ASSERT_NE(team, nullptr);
    const PLAYER* player = database_->get_player(team->active_roster[0]);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(new PLAYER_PAGE(player->id, PLAYER_TAB_VIZ), nullptr);
    apply_pages();
    ASSERT_NE(page(), nullptr);
    ASSERT_NE(page()->report_panel, nullptr);
    EXPECT_EQ(page()->not_available_label, nullptr);
    ASSERT_NE(page()->report_panel->browser, nullptr);
    REPORT_ARGS args;
    args.id = player->id;
    EXPECT_EQ(page()->report_panel->browser->name,
              std::string(report_file_name("make_player_report", args, nullptr).c_str()));
}

}  // namespace
