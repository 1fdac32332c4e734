// The base of the page tests that run on a generated world: the program's folders in a scratch folder (the
// shipped database copied in, the default skin laid out as after the program's first start, the folder
// aliases pointing there), the skin and its style sets loaded, the services and page makers installed,
// instant dialog animations, and a small seeded world (a major league of two sub-leagues, two divisions and
// two clubs each, 20 games, the human manager "Ada Gray") in the scripted window with both bars. Each fixture
// calls the steps in its own SetUp and TearDown and keeps its own checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "creation/new_world.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "default_skin.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "pages/page_makers.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "../framework/ui_test_fixture.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace ui_test {

class WORLD_PAGE_TEST : public UI_TEST {
protected:
    enum SKIN_CHECK : uint8_t { KEEP_SKIN_AS_LOADED, WITH_DIALOG_SIZES, WITH_DIALOG_SIZES_AND_MISSES };

    // Everything up to the world: the window, the folders, the skin, the services. `skin_check` adds the
    // dialog sizes to the skin and, with misses, starts counting the names the skin lacks.
    void start_program(SKIN_CHECK skin_check) {
        namespace fs = std::filesystem;
        UI_TEST::SetUp();
        wm_system().transition_time = 0;
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_game_ = gs_game_database;
        gs_game_database = nullptr;
        reset_program_globals();
        setenv("FENWOLD_HOME", temp_.path().c_str(), 1);
        for (const char* name : {"custom", "saved", "user", "prefs"}) fs::create_directories(temp_.file(name));
        fs::copy(test_support::source_folder() + "/data/database", temp_.file("custom/database"),
                 fs::copy_options::recursive);
        test_support::lay_out_default_skin(temp_.file("custom"), temp_.file("skin_cache"));
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"},
                                          std::pair{"$MYPREFDATA", "prefs"}}) {
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str())) << name;
            define_folder_macro(alias, folder);
        }
        ASSERT_TRUE(skin_cache_.name(temp_.file("skin_cache")));
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        if (skin_check != KEEP_SKIN_AS_LOADED) add_dialog_constants();
        if (skin_check == WITH_DIALOG_SIZES_AND_MISSES) clear_skin_misses();
        install_ui_services(&ui_);
        install_game_model_services();
        install_page_makers();
    }

    // The settings of the small world; a fixture changes what its tests need before `make_world`.
    static NEW_WORLD_SETTINGS small_world_settings(const char* game_name) {
        NEW_WORLD_SETTINGS settings;
        settings.game_name = game_name;
        settings.structure = LEAGUE_STRUCTURE::uniform(2, 2, 2);
        settings.affiliate_levels = {2};
        settings.inaugural_draft = false;
        settings.games_per_team = 20;
        settings.manager_first_name = "Ada";
        settings.manager_last_name = "Gray";
        settings.populate_nations = false;
        return settings;
    }

    void make_world(const NEW_WORLD_SETTINGS& settings, uint32_t seed) {
        database_ = create_new_fictional_world(settings, seed);
        ASSERT_NE(database_, nullptr);
        ASSERT_NE(database_->world, nullptr);
        database_->world->auto_save = 0;
    }

    // The frame's layout with the upper and lower bars.
    static void open_frame() {
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
    }

    // Every name the skin lacked since `start_program` is a failure.
    static void expect_no_skin_misses() {
        for (int32_t i = 0; i < get_skin_miss_count(); ++i) ADD_FAILURE() << "missing from the skin: " << get_skin_miss(i);
    }

    // Shows the page opened outside a call-back (a call-back's result 10 does this in the frame).
    void apply_pages() {
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(2);
    }
    // Clicks the object where it is drawn and lets the frame carry out what the click asked for.
    void click(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y);
        frame(4);
    }
    // The button of that caption under the object (grids' cells too), or null.
    static WM_BUTTON* button(const WM_SCREEN_OBJECT* parent, const std::string& caption) {
        if (parent == nullptr) return nullptr;
        for (WM_SCREEN_OBJECT* child : parent->get_children()) {
            if (auto* found = dynamic_cast<WM_BUTTON*>(child); found != nullptr && caption == found->get_text()) return found;
            if (auto* grid = dynamic_cast<WM_GRID*>(child)) {
                for (const WM_GRID_ROW* row : grid->rows)
                    for (WM_SCREEN_OBJECT* cell : row->cells)
                        if (auto* found = dynamic_cast<WM_BUTTON*>(cell); found != nullptr && caption == found->get_text())
                            return found;
            }
            if (WM_BUTTON* found = button(child, caption)) return found;
        }
        return nullptr;
    }
    // The rows of a grid, the texts of each row's labels and buttons joined by "|".
    static std::vector<std::string> rows_of(const WM_GRID* grid) {
        std::vector<std::string> rows;
        if (grid == nullptr) return rows;
        for (const WM_GRID_ROW* row : grid->rows) {
            std::string text;
            for (const WM_SCREEN_OBJECT* cell : row->cells) {
                std::string part;
                if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) part = l->get_text();
                if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) part = b->get_text();
                text += (text.empty() ? "" : "|") + part;
            }
            rows.push_back(text);
        }
        return rows;
    }

    // Undoes `start_program` and `make_world`; call after closing what the fixture opened itself.
    void stop_program() {
        wm_close_all_dialogs();
        // The bars of a test that ran no frame still wait to be shown, and an area drops a waiting page
        // without deleting it (a test may have made it on its stack): they were made by `open_frame`.
        for (const int32_t bar : {WM_AREA_UPPER, WM_AREA_LOWER})
            if (WM_SCREEN_AREA* area = wm_area(bar); area != nullptr && area->pending.page != nullptr)
                area->pending.clear(true);
        UI_TEST::TearDown();
        text_logs().flush();
        if (database_ != nullptr) database_->loaded = 0;
        if (gs_game_database == database_) gs_game_database = saved_game_;
        delete database_;
        database_ = nullptr;
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        reset_program_globals();
        unsetenv("FENWOLD_HOME");
    }

    static void reset_program_globals() {
        local_user() = LOCAL_USER{};
        application_settings() = APPLICATION_SETTINGS{};
        page_links() = PAGE_LINK_LISTS{};
        page_requests() = PAGE_REQUESTS{};
    }

    test_support::TEMP_FOLDER temp_;
    test_support::SKIN_CACHE_FOLDER skin_cache_;
    test_support::RECORDING_UI ui_;
    DATABASE* database_ = nullptr;
    DATABASE* saved_game_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

}  // namespace ui_test
