// The manager home page on a small generated world (fixed seed, one human manager of the first team, one
// affiliated level) in the scripted window with both bars and the program's default skin, and the helpers
// that find its widgets and drive them by the toolkit's input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "creation/new_world.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "pages/manager/manager_home_page.h"
#include "pages/page_makers.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "../world_page_fixture.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace manager_home_test {

namespace fs = std::filesystem;

class MANAGER_HOME_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES_AND_MISSES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Home"), 6501));
        ASSERT_NE(manager(), nullptr);
        open_frame();
        open_home(MANAGER_TAB_HOME);
    }
    void TearDown() override {
        expect_no_skin_misses();
        stop_program();
    }

    DATABASE& database() { return *database_; }
    WORLD& world() { return *database_->world; }
    HUMAN_MANAGER* manager() { return database_->current_human_manager; }
    TEAM* team() { return manager() != nullptr ? database_->get_team(manager()->team_id) : nullptr; }

    // Opens the page as the frame does and lets it build.
    void open_home(int32_t tab, int32_t user = -1) {
        ASSERT_TRUE(open_page(MANAGER_HOME_PAGE_ID, user, tab));
        apply_pages();
    }
    // Shows the page opened outside a call-back (a call-back's result 10 does this in the frame).
    void apply_pages() {
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(2);
    }
    static MANAGER_HOME_PAGE* home() {
        return dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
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
    // Every label and button text under the object, in tree order.
    static void texts_under(const WM_SCREEN_OBJECT* parent, std::vector<std::string>& texts) {
        if (parent == nullptr) return;
        for (const WM_SCREEN_OBJECT* child : parent->get_children()) {
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(child)) texts.emplace_back(b->get_text());
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(child)) texts.emplace_back(l->get_text());
            texts_under(child, texts);
        }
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

    static bool any_text(const std::vector<std::string>& rows, const std::string& text) {
        for (const std::string& row : rows)
            if (row == text) return true;
        return false;
    }

};

}  // namespace manager_home_test
