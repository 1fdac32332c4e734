// The game setup page on a small generated world (fixed seed, a major league with one affiliated level and
// the signed-in manager of its first team) in the scripted window with both bars and the program's default
// skin, and the helpers that open its tabs and drive its controls by the toolkit's input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "creation/new_world.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "framework/app_settings.h"
#include "framework/dialog_base.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/page_makers.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "../world_page_fixture.h"
#include "wm_button.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"

namespace game_setup_test {

namespace fs = std::filesystem;

class GAME_SETUP_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Setup"), 7501));
        open_frame();
    }
    void TearDown() override { stop_program(); }

    DATABASE& database() { return *database_; }
    WORLD& world() { return *database_->world; }
    LEAGUE& major() { return *database_->world->leagues.get_as<LEAGUE>(0); }
    LEAGUE& minor() { return *database_->world->leagues.get_as<LEAGUE>(1); }

    // Opens the page as the bars do and lets it build.
    GAME_SETUP_PAGE* open(int32_t league_id, int32_t tab) {
        EXPECT_TRUE(open_page(GAME_SETUP_PAGE_ID, league_id, tab));
        apply_pages();
        return page();
    }
    // The frame's results; a new page takes the area as the program's frame loop lets it.
    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
            if (result == 10) wm_switch_pages(wm_system(), WM_AREA_MAIN);
        }
        return result;
    }
    static GAME_SETUP_PAGE* page() {
        return dynamic_cast<GAME_SETUP_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // Chooses as the user does, who first scrolls the list's row into view.
    void choose(WM_LIST_BOX& list, int32_t value) {
        reveal(list);
        list.select_value(value, false);
        frame(2);
    }
    // Scrolls the page's grid that holds the control until the control's row is shown whole.
    void reveal(const WM_SCREEN_OBJECT& control) {
        GAME_SETUP_PAGE* shown = page();
        if (shown == nullptr) return;
        for (WM_GRID* grid : {shown->left_grid, shown->right_grid, shown->third_grid}) {
            if (grid == nullptr) continue;
            for (int32_t r = 0; r < grid->get_row_count(); ++r)
                for (const WM_SCREEN_OBJECT* cell : grid->rows[static_cast<size_t>(r)]->cells)
                    if (cell == &control) {
                        grid->scroll_to_row(r);
                        frame();
                        return;
                    }
        }
    }
    void type_into(WM_TEXT_EDIT& field, const std::string& text) {
        field.set_text("");
        click(field);
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        frame(2);
    }
    // The whole text at once, as a paste reports it: one store of the finished text.
    void enter(WM_TEXT_EDIT& field, const std::string& text) {
        field.set_text(text.c_str());
        // As typing into the page does, the report goes to the main area's page.
        wm_system().set_current_area(WM_AREA_MAIN);
        field.fire_callback();
        frame(2);
    }
    void set_box(WM_CHECK_BOX& box, bool checked) {
        if (box.is_checked() != checked) click(*box.tick_button);
    }
    // The same for a box the grid has scrolled out of sight: its state and its report.
    void tick(WM_CHECK_BOX& box, bool checked) {
        box.set_checked(checked);
        box.fire_callback();
        frame(2);
    }
    // The control of the page's grids that reports the code, or null.
    template <typename T>
    static T* control(int32_t code) {
        GAME_SETUP_PAGE* shown = page();
        if (shown == nullptr) return nullptr;
        for (WM_GRID* grid : {shown->left_grid, shown->right_grid}) {
            if (grid == nullptr) continue;
            for (const WM_GRID_ROW* row : grid->rows)
                for (WM_SCREEN_OBJECT* cell : row->cells) {
                    auto* found = dynamic_cast<T*>(cell);
                    if (found == nullptr) continue;
                    const intptr_t reported = dynamic_cast<WM_LIST_BOX*>(cell) != nullptr
                                                  ? static_cast<WM_LIST_BOX*>(cell)->change_value
                                                  : cell->value;
                    if (reported == code) return found;
                }
        }
        return nullptr;
    }
    // The rows of a grid: its labels' and buttons' texts joined by "|".
    static std::vector<std::string> rows_of(const WM_GRID* grid) {
        std::vector<std::string> rows;
        if (grid == nullptr) return rows;
        for (const WM_GRID_ROW* row : grid->rows) {
            std::string text;
            for (const WM_SCREEN_OBJECT* cell : row->cells) {
                std::string part;
                if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) part = l->get_text();
                if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) part = b->get_text();
                // A note a narrow grid breaks into lines.
                if (const auto* h = dynamic_cast<const HYPER_TEXT_BASE*>(cell)) part = h->get_text();
                if (const auto* c = dynamic_cast<const WM_CHECK_BOX*>(cell); c != nullptr && c->label_button != nullptr)
                    part = c->label_button->get_text();
                if (part.empty()) continue;
                text += (text.empty() ? "" : "|") + part;
            }
            rows.push_back(text);
        }
        return rows;
    }
    static bool has_row(const WM_GRID* grid, const std::string& caption) {
        for (const std::string& row : rows_of(grid))
            if (row == caption || row.rfind(caption + "|", 0) == 0) return true;
        return false;
    }
    static int32_t row_index(const WM_GRID* grid, const std::string& caption) {
        const std::vector<std::string> rows = rows_of(grid);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == caption || rows[i].rfind(caption + "|", 0) == 0) return static_cast<int32_t>(i);
        return -1;
    }
    static std::vector<std::string> items(const WM_LIST_BOX& list) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.item_count; ++i) out.emplace_back(list.popup->get_item(i)->get_text());
        return out;
    }
    static std::vector<std::string> menu_texts(const WM_MENU& menu) {
        std::vector<std::string> out;
        for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row)
            if (const WM_BUTTON* item = menu.popup->get_item(row)) out.emplace_back(item->get_text());
        return out;
    }
    static WM_BUTTON* menu_item(const WM_MENU& menu, const std::string& caption) {
        for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row) {
            WM_BUTTON* item = menu.popup->get_item(row);
            if (item != nullptr && caption == item->get_text()) return item;
        }
        return nullptr;
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    static std::string newest_title() {
        auto* dialog = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return dialog != nullptr && dialog->get_title_label() != nullptr ? dialog->get_title_label()->get_text() : "";
    }
    // Saves the world and reads it into a database of its own, which the check then reads.
    template <typename CHECK>
    void after_save_and_load(CHECK check) {
        ASSERT_TRUE(database().save_database(false));
        DATABASE loaded("Setup.lg");
        DATABASE* kept = gs_game_database;
        gs_game_database = &loaded;
        ASSERT_TRUE(loaded.load_database(true));
        check(loaded);
        loaded.loaded = 0;
        loaded.free_database();
        gs_game_database = kept;
    }

};

}  // namespace game_setup_test
