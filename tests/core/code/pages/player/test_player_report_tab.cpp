// The player page's report tab shows the player's report page, written anew, in a browser panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "browser/browser_panel.h"
#include "farm_world.h"
#include "player_page_fixture.h"
#include "framework/page_links.h"
#include "harness.h"
#include "pages/player/player_page.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "test_support.h"
#include "wm_script.h"
#include "wm_system.h"

namespace {

BROWSER_PANEL* panel_under(WM_SCREEN_OBJECT* object) {
    if (object == nullptr) return nullptr;
    if (auto* panel = dynamic_cast<BROWSER_PANEL*>(object)) return panel;
    for (WM_SCREEN_OBJECT* child : object->get_children())
        if (BROWSER_PANEL* found = panel_under(child)) return found;
    return nullptr;
}

class PlayerReportTabTest : public PLAYER_PAGE_TEST {};

TEST_F(PlayerReportTabTest, TheReportTabShowsThePlayersReportPage) {
    // A generated world with its report folders in place of the page's small one.
    farm_world::FARM_SETTINGS settings;
    settings.name = "Player Report Tab";
    settings.teams = 8;
    settings.games = 12;
    settings.affiliate_levels = {};
    farm_world::FARM_WORLD world(settings);
    ASSERT_TRUE(world.ready());
    define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
    clear_templates();
    install_report_services();
    FOLDER custom("$MYCUSTDATA");
    std::filesystem::copy(test_support::source_folder() + "/data/templates", std::string(custom.get_path()) + "/templates",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const std::string page_file =
        std::string(world.database->get_folder(LEAGUE_FOLDER_HTML_PLAYERS)->get_path()) + "/player_3.html";
    std::filesystem::remove(page_file);
    PLAYER* player = world.database->get_player(3);
    ASSERT_NE(nullptr, player);

    PLAYER_PAGE& shown = open(*player, PLAYER_TAB_VIZ);
    BROWSER_PANEL* panel = panel_under(shown.frame);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("player_3.html", panel->file_name);
    // The panel fills the holder: its full width and its height less one pixel.
    EXPECT_EQ(shown.frame->get_centre_width(), panel->width);
    EXPECT_EQ(shown.frame->get_centre_height() - 1, panel->height);
    EXPECT_TRUE(std::filesystem::exists(page_file));
    EXPECT_EQ(nullptr, shown.unwritten_page_label);
    wm_close_all_dialogs();
    clear_templates();
}

}  // namespace
