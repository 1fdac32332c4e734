// The team page's tests: a scripted 1024 x 768 window with the program's default skin and both bars, a
// small world built in memory as the game database (a major league with 40-man and waiver rules, its
// Triple A and Double A leagues, an organisation head with two affiliates, a club without affiliates, a
// stand-alone league's club and an All-Star team), the signed-in manager of the head, and the helpers
// that open the page and drive it through the toolkit's input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/database.h"
#include "default_skin.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/ui_services.h"
#include "pages/team/team_page.h"
#include "recording_ui.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"

namespace team_page_test {

class TEAM_PAGE_TEST : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.open_window(window_width, window_height));
        test_support::lay_out_default_skin(aliases.temp.path(), harness.home().file("skin_cache"));
        ASSERT_TRUE(skin_cache.name(harness.home().file("skin_cache")));
        wm_system_build();
        wm_system().transition_time = 0;
        saved_animation = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        team_page_settings() = TEAM_PAGE_SETTINGS{};
        saved_ui = &ui_services();
        install_ui_services(&ui);
        build_world();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        install_team_page();
    }
    void TearDown() override {
        wm_close_all_dialogs();
        install_ui_services(saved_ui);
        local_user() = LOCAL_USER{};
        team_page_settings() = TEAM_PAGE_SETTINGS{};
        wm_system_destroy();
        wm_dialog_default_animation = saved_animation;
        skin_holder().skin->reset();
        db.current_human_manager = nullptr;
        gs_game_database = saved_database;
    }

    // --- The world --------------------------------------------------------------------------------
    void build_world() {
        saved_database = gs_game_database;
        gs_game_database = &db;
        db.world = new WORLD;
        db.world->current_date.set_date(6, 2010, 1);
        major = add_league("Fenwold League", "FL", 1, 0);
        major->rules_secondary_roster_limit = 40;
        major->rules_waiver_period_length = 3;
        triple_a = add_league("Fenwold Triple A", "FTA", 2, major->league_id);
        double_a = add_league("Fenwold Double A", "FDA", 3, major->league_id);
        island = add_league("Island League", "IL", 1, 0);
        head = add_team("Avon", "Owls", "AVO", major->league_id, 1);
        low = add_team("Dunmore", "Moles", "DUN", double_a->league_id, 3);
        high = add_team("Brill", "Bats", "BRI", triple_a->league_id, 2);
        head->affiliates[0] = low->team_id;
        head->affiliates[1] = high->team_id;
        low->parent_team_id = high->parent_team_id = head->team_id;
        rival = add_team("Carrow", "Crows", "CAR", major->league_id, 1);
        lonely = add_team("Marsh", "Herons", "MAR", island->league_id, 1);
        stars = add_team("Fenwold", "Stars", "FST", major->league_id, 1);
        stars->allstar_team = 1;
        manager.team_id = head->team_id;
        db.current_human_manager = &manager;
        db.loaded = 1;
    }
    LEAGUE* add_league(const char* name, const char* abbr, uint8_t level, int32_t parent) {
        auto* league = new LEAGUE;
        league->league_id = db.world->leagues.get_count() + 1;
        league->name = name;
        league->abbr = abbr;
        league->league_level = level;
        league->parent_league_id = parent;
        league->season_year = 2010;
        db.world->leagues.add(league);
        return league;
    }
    TEAM* add_team(const char* name, const char* nickname, const char* abbr, int32_t league_id, int32_t level) {
        auto* team = new TEAM(ZIRK_STRING(name), ZIRK_STRING(abbr), ZIRK_STRING(nickname));
        team->league_id = league_id;
        team->level = level;
        db.add_team(team);
        return team;
    }
    // A player on the team's roster and active roster.
    PLAYER& add_player(TEAM* team, const char* first, const char* last, uint8_t position) {
        auto* player = new PLAYER;
        player->first_name = db.add_first_name(first);
        player->first_name_id = player->first_name->id;
        player->last_name = db.add_last_name(last);
        player->last_name_id = player->last_name->id;
        player->position = position;
        player->role = position == POSITION_PITCHER ? 11 : 0;
        player->age = 27;
        player->bats = 1;
        player->throws = 1;
        player->team_id = team->team_id;
        player->league_id = team->league_id;
        db.add_player(player);
        add_to_roster_slots(team->roster, player->id);
        add_to_roster_slots(team->active_roster, player->id);
        return *player;
    }
    // Nine hitters (catcher to right field and a reserve) and five pitchers of the head; their ids.
    std::vector<int32_t> fill_head_roster() {
        static const char* const names[] = {"Abel", "Bram", "Cato", "Dean", "Ezra", "Finn", "Gus", "Hal", "Ivo",
                                            "Jem",  "Kit",  "Lars", "Milo", "Ned"};
        std::vector<int32_t> ids;
        for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q)
            ids.push_back(add_player(head, names[q - 2], "Hitter", static_cast<uint8_t>(q)).id);
        ids.push_back(add_player(head, names[8], "Reserve", POSITION_FIRST_BASE).id);
        for (int32_t i = 0; i < 5; ++i) ids.push_back(add_player(head, names[9 + i], "Pitcher", POSITION_PITCHER).id);
        return ids;
    }

    // --- The page ---------------------------------------------------------------------------------
    static TEAM_PAGE* page() {
        return dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    TEAM_PAGE& open(TEAM* team, int32_t tab) {
        EXPECT_TRUE(open_page(TEAM_PAGE_ID, team->team_id, tab));
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
        EXPECT_NE(page(), nullptr);
        return *page();
    }
    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
            // A new page takes the area as the program's frame loop lets it.
            if (result == 10) wm_switch_pages(wm_system(), WM_AREA_MAIN);
        }
        return result;
    }
    void click(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y);
        frame(3);
    }
    // Drags the button onto the object (null: onto the empty top of the holder) and lets the page rebuild.
    void drag(WM_SCREEN_OBJECT& from, WM_SCREEN_OBJECT* onto) {
        drag_to(from, onto != nullptr ? onto->x + onto->width / 2 : 300, onto != nullptr ? onto->y + onto->height / 2 : 150);
    }
    // Drags the button to the point of the screen and lets the page rebuild.
    void drag_to(WM_SCREEN_OBJECT& from, int32_t tx, int32_t ty) {
        const int32_t x = from.x + from.width / 2;
        const int32_t y = from.y + from.height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().press();
        frame();
        harness.window().move((x + tx) / 2, (y + ty) / 2);
        frame();
        harness.window().move(tx, ty);
        frame();
        harness.window().release();
        frame(3);
    }
    // Chooses the list's item of that value as a user does, and lets the page rebuild.
    void choose(WM_LIST_BOX& list, int32_t value) {
        list.select_value(value, false);
        frame(3);
    }
    // Runs the menu item of that caption as a click on it does; false when the menu has no such item.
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
    // A widget's report to the page, as the frame step of the page's area sends it.
    void report(WM_SCREEN_OBJECT* widget, int32_t event, int32_t value) {
        wm_system().set_current_area(WM_AREA_MAIN);
        page_handle_callback(widget, event, value);
        frame(3);
    }
    static std::vector<std::string> item_texts(WM_MENU* menu) {
        std::vector<std::string> texts;
        for (int32_t row = 0; menu != nullptr && menu->popup != nullptr && row < menu->popup->get_row_count(); ++row)
            if (WM_BUTTON* item = menu->popup->get_item(row)) texts.emplace_back(item->get_text());
        return texts;
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    static int32_t open_message_boxes() {
        int32_t count = 0;
        for (WM_SCREEN_OBJECT* object : wm_top_level_list)
            if (dynamic_cast<MESSAGE_BOX*>(object) != nullptr && object->visible != 0) ++count;
        return count;
    }

    // The window's size; a test class may set others in its constructor.
    int32_t window_width = 1024;
    int32_t window_height = 768;
    test_support::PLATFORM_HARNESS harness;
    test_support::CUSTOM_DATA_ALIASES aliases;
    test_support::SKIN_CACHE_FOLDER skin_cache;
    test_support::RECORDING_UI ui;
    UI_SERVICES* saved_ui = nullptr;
    WM_DIALOG_ANIMATION saved_animation;
    DATABASE* saved_database = nullptr;
    DATABASE db{nullptr};
    HUMAN_MANAGER manager;
    LEAGUE* major = nullptr;
    LEAGUE* triple_a = nullptr;
    LEAGUE* double_a = nullptr;
    LEAGUE* island = nullptr;
    TEAM* head = nullptr;
    TEAM* high = nullptr;
    TEAM* low = nullptr;
    TEAM* rival = nullptr;
    TEAM* lonely = nullptr;
    TEAM* stars = nullptr;
};

}  // namespace team_page_test
