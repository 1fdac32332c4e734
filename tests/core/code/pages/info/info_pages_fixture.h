// The fixture of the information pages' tests: a scripted 1024 x 768 window with the default skin the
// program ships (a name a page looks up that the skin lacks fails the test), both bars, the page makers
// of these pages, recorded boxes, and scratch user folders with an empty or a small world as the game.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "default_skin.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "pages/info/info_pages.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_menu.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace info_pages_test {

namespace fs = std::filesystem;

class INFO_PAGES_TEST : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        ASSERT_TRUE(harness.open_window(1024, 768));
        test_support::lay_out_default_skin(temp.file("custom"), harness.home().file("skin_cache"));
        ASSERT_TRUE(skin_cache.name(harness.home().file("skin_cache")));
        wm_system_build();
        wm_system().transition_time = 0;
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        clear_skin_misses();
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        page_requests() = PAGE_REQUESTS{};
        reset_recorded_history_title();
        empty_game = std::make_unique<DATABASE>(nullptr);
        gs_game_database = empty_game.get();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        install_info_pages();
        frame(2);
    }
    void TearDown() override {
        for (int32_t i = 0; i < get_skin_miss_count(); ++i) ADD_FAILURE() << "missing from the skin: " << get_skin_miss(i);
        wm_close_all_dialogs();
        wm_system_destroy();
        skin_holder().skin->reset();
        wm_dialog_default_animation = saved_animation_;
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        page_requests() = PAGE_REQUESTS{};
        gs_game_database = nullptr;
        if (world != nullptr) world->loaded = 0;
        world.reset();
        empty_game.reset();
        WORLD_FOLDERS::TearDown();
    }

    // A small saved world of that many leagues made the game.
    void use_small_world(int32_t leagues = 2) {
        world = std::make_unique<DATABASE>("Small");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*world, 0, leagues));
        gs_game_database = world.get();
    }

    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
        }
        return result;
    }
    void click(WM_SCREEN_OBJECT& object) {
        const int32_t cx = object.x + object.width / 2;
        const int32_t cy = object.y + object.height / 2;
        harness.window().move(cx, cy);
        frame();
        harness.window().click(cx, cy);
        frame(2);
    }
    // A page opened while another is shown replaces it as the frame step does after result 10.
    void switch_to_opened_page() {
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
    }
    void press_f1() {
        harness.window().tap_key(VK_F1);
        frame(2);
    }

    static WM_BUTTON* menu_item(WM_MENU* menu, const std::string& text) {
        WM_FLOATING_MENU* popup = menu != nullptr ? menu->get_popup() : nullptr;
        for (int32_t row = 0; popup != nullptr && row < popup->get_row_count(); ++row) {
            WM_BUTTON* item = popup->get_item(row);
            if (item != nullptr && text == item->get_text()) return item;
        }
        return nullptr;
    }
    // The captions of a menu's items in their order.
    static std::vector<std::string> menu_captions(WM_MENU* menu) {
        std::vector<std::string> captions;
        WM_FLOATING_MENU* popup = menu != nullptr ? menu->get_popup() : nullptr;
        for (int32_t row = 0; popup != nullptr && row < popup->get_row_count(); ++row)
            if (WM_BUTTON* item = popup->get_item(row)) captions.emplace_back(item->get_text());
        return captions;
    }
    // Opens the menu and clicks the item.
    void choose(WM_MENU* menu, const std::string& text) {
        ASSERT_NE(menu, nullptr);
        click(*menu);
        WM_BUTTON* item = menu_item(menu, text);
        ASSERT_NE(item, nullptr) << text;
        click(*item);
        frame();
    }
    // Types the text a character a frame, as a user does.
    void type_text(const std::string& text) {
        for (char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
    }
    // Presses a button of the newest window and lets the frame step act on its result.
    void press_newest(uint8_t kind) {
        auto* dialog = dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        WM_BUTTON* button = dialog->button_of_kind(kind);
        ASSERT_NE(button, nullptr);
        click(*button);
        frame(2);
    }

    static WM_PAGE_BASE* shown_page() { return static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)); }
    template <typename PAGE>
    static PAGE* shown() {
        return dynamic_cast<PAGE*>(shown_page());
    }
    // The newest window's title and text ("" when none).
    static std::string newest_window_title() {
        auto* dialog = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return dialog != nullptr && dialog->get_title_label() != nullptr ? dialog->get_title_label()->get_text() : "";
    }
    static std::string newest_window_text() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    // The text of a grid cell ("" when the cell holds no label).
    static std::string cell_text(const WM_GRID& grid, int32_t row, int32_t column) {
        auto* label = dynamic_cast<WM_SCRIPT*>(grid.get_cell(row, column));
        return label != nullptr ? label->get_text() : "";
    }
    // Every label text of a grid's rows, row by row with " | " between cells.
    static std::vector<std::string> grid_lines(const WM_GRID& grid) {
        std::vector<std::string> lines;
        for (int32_t row = 0; row < grid.get_row_count(); ++row) {
            std::string line;
            const WM_GRID_ROW* record = grid.get_row(row);
            for (int32_t column = 0; record != nullptr && column < record->column_count; ++column) {
                const std::string text = cell_text(grid, row, column);
                if (text.empty()) continue;
                if (!line.empty()) line += " | ";
                line += text;
            }
            lines.push_back(line);
        }
        return lines;
    }

    test_support::PLATFORM_HARNESS harness;
    test_support::SKIN_CACHE_FOLDER skin_cache;
    std::unique_ptr<DATABASE> empty_game;
    std::unique_ptr<DATABASE> world;
    WM_DIALOG_ANIMATION saved_animation_;
};

}  // namespace info_pages_test
