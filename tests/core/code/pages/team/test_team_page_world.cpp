// The team page on a generated world (fixed seed, the human manager running the first club, one affiliated
// level): the lineups asked of the bench coach, a position chosen in a slot's box, the rotation size, a
// strategy cell and a player's strategy, all set through the page, are what the world holds after it has
// been saved and loaded again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "creation/new_world.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/ui_services.h"
#include "pages/page_makers.h"
#include "pages/team/team_page.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "../world_page_fixture.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

class TeamPageWorldTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        team_page_settings() = TEAM_PAGE_SETTINGS{};
        ASSERT_NO_FATAL_FAILURE(start_program(KEEP_SKIN_AS_LOADED));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Club"), 6601));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
    }
    void TearDown() override {
        stop_program();
        team_page_settings() = TEAM_PAGE_SETTINGS{};
    }
    TEAM* club() { return database_->get_team(database_->current_human_manager->team_id); }
    static TEAM_PAGE* page() {
        return dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    TEAM_PAGE& open(int32_t tab) {
        EXPECT_TRUE(open_page(TEAM_PAGE_ID, club()->team_id, tab));
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
        EXPECT_NE(page(), nullptr);
        return *page();
    }
    bool choose_item(WM_MENU* menu, const std::string& caption) {
        if (menu == nullptr || menu->popup == nullptr) return false;
        for (int32_t row = 0; row < menu->popup->get_row_count(); ++row) {
            WM_BUTTON* item = menu->popup->get_item(row);
            if (item != nullptr && caption == item->get_text()) {
                wm_system().set_current_area(WM_AREA_MAIN);
                if (item->callback(item, item->user_data, item->value) == 10) wm_switch_pages(wm_system(), WM_AREA_MAIN);
                frame(3);
                return true;
            }
        }
        return false;
    }

};

TEST_F(TeamPageWorldTest, ChangesMadeOnThePageSurviveSaveAndLoad) {
    // The four lineups from the bench coach, then "SS" for the first hitter of "versus RHP".
    TEAM_PAGE* shown = &open(TEAM_TAB_LINEUP_FIRST);
    ASSERT_TRUE(choose_item(shown->action_menu, "Ask bench coach for all lineups"));
    wm_close_all_dialogs();
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l) EXPECT_NE(club()->lineups[l][0].player_id, 0) << l;
    auto* box = dynamic_cast<WM_LIST_BOX*>(page()->lineup_grids[0]->get_cell(1, 3));
    ASSERT_NE(box, nullptr);
    box->select_value(POSITION_SHORTSTOP, false);
    frame(3);
    EXPECT_EQ(club()->lineups[0][0].position, POSITION_SHORTSTOP);
    // Rotation size 4 on the pitching tab.
    shown = &open(TEAM_TAB_PITCHING);
    auto* size = dynamic_cast<WM_LIST_BOX*>(shown->rotation_settings_grid->get_cell(1, 1));
    ASSERT_NE(size, nullptr);
    size->select_value(4, false);
    frame(3);
    EXPECT_EQ(club()->rotation_size, 4);
    // A strategy cell pasted from another, and a pitch count for a player.
    club()->strategy[0][0].stealing = 5;
    shown = &open(TEAM_TAB_STRATEGY);
    ASSERT_TRUE(choose_item(shown->clear_menu, "Copy"));
    ASSERT_TRUE(choose_item(page()->strategy_situation_menu, "Trailing by 3 Runs"));
    ASSERT_TRUE(choose_item(page()->clear_menu, "Paste"));
    EXPECT_EQ(club()->strategy[0][3].stealing, 5);
    const int32_t hitter = club()->lineups[0][0].player_id;
    shown = new TEAM_PAGE(club()->team_id, TEAM_TAB_PLAYER_STRATEGY, hitter);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    ASSERT_NE(page()->player_pitch_count_field, nullptr);
    page()->player_pitch_count_field->set_text("95");
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(page()->player_pitch_count_field, TEAM_EVENT_PITCH_COUNT, 0);
    frame(3);

    LINEUP_SLOT lineups[TEAM_LINEUPS][TEAM_LINEUP_SLOTS];
    std::copy(&club()->lineups[0][0], &club()->lineups[0][0] + TEAM_LINEUPS * TEAM_LINEUP_SLOTS, &lineups[0][0]);
    const int32_t team_id = club()->team_id;
    ASSERT_TRUE(database_->save_database(false));
    DATABASE loaded("Club.lg");
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    const TEAM* again = loaded.get_team(team_id);
    ASSERT_NE(again, nullptr);
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l)
        for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s) {
            EXPECT_EQ(again->lineups[l][s].player_id, lineups[l][s].player_id) << l << " " << s;
            EXPECT_EQ(again->lineups[l][s].position, lineups[l][s].position) << l << " " << s;
        }
    EXPECT_EQ(again->lineups[0][0].position, POSITION_SHORTSTOP);
    EXPECT_EQ(again->rotation_size, 4);
    EXPECT_EQ(again->strategy[0][3].stealing, 5);
    const PLAYER* player = loaded.get_player(hitter);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->strategy_pitch_count, 95);
    loaded.loaded = 0;
    loaded.free_database();
    gs_game_database = database_;
}

}  // namespace
