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
#include "../../framework/ui_test_fixture.h"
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

class TeamPageWorldTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        wm_system().transition_time = 0;
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_game_ = gs_game_database;
        gs_game_database = nullptr;
        reset_globals();
        setenv("FENWOLD_HOME", temp_.path().c_str(), 1);
        for (const char* name : {"custom", "saved", "user", "prefs"}) fs::create_directories(temp_.file(name));
        fs::copy(test_support::source_folder() + "/data/database", temp_.file("custom/database"),
                 fs::copy_options::recursive);
        const fs::path skin = fs::path(temp_.file("custom")) / "skins" / "wexo default";
        fs::create_directories(skin);
        fs::copy(fs::path(test_support::source_folder()) / "data" / "skins" / "wexo default", skin,
                 fs::copy_options::recursive);
        fs::remove(skin / "skin.bin");
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"},
                                          std::pair{"$MYPREFDATA", "prefs"}}) {
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str())) << name;
            define_folder_macro(alias, folder);
        }
        ASSERT_TRUE(load_skin("wexo default", true));
        load_wexo_style_sets();
        install_ui_services(&ui_);
        install_game_model_services();
        install_page_makers();
        NEW_WORLD_SETTINGS settings;
        settings.game_name = "Club";
        settings.structure = LEAGUE_STRUCTURE::uniform(2, 2, 2);
        settings.affiliate_levels = {2};
        settings.inaugural_draft = false;
        settings.games_per_team = 20;
        settings.manager_first_name = "Ada";
        settings.manager_last_name = "Gray";
        settings.populate_nations = false;
        database_ = create_new_fictional_world(settings, 6601);
        ASSERT_NE(database_, nullptr);
        ASSERT_NE(database_->world, nullptr);
        database_->world->auto_save = 0;
        ASSERT_NE(database_->current_human_manager, nullptr);
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
    }
    void TearDown() override {
        wm_close_all_dialogs();
        UI_TEST::TearDown();
        text_logs().flush();
        if (database_ != nullptr) database_->loaded = 0;
        if (gs_game_database == database_) gs_game_database = saved_game_;
        delete database_;
        database_ = nullptr;
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        reset_globals();
        unsetenv("FENWOLD_HOME");
    }
    static void reset_globals() {
        local_user() = LOCAL_USER{};
        application_settings() = APPLICATION_SETTINGS{};
        page_links() = PAGE_LINK_LISTS{};
        page_requests() = PAGE_REQUESTS{};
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

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    DATABASE* database_ = nullptr;
    DATABASE* saved_game_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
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
