// The new game page on a setup database made from the shipped world data with a seeded generator, in the
// scripted window with both bars, and the helpers that find its controls and drive them by the toolkit's
// input (clicks, typed keys, chosen list items).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "creation/new_world.h"
#include "database/database.h"
#include "database/names_database.h"
#include "framework/app_settings.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "pages/new_game/new_game_page.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "../framework/ui_test_fixture.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_settings.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/input_keys.h"

namespace new_game_test {

namespace fs = std::filesystem;

class NEW_GAME_PAGE_TEST : public ui_test::UI_TEST {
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
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const char* name : {"custom", "saved", "user", "prefs"}) fs::create_directories(temp_.file(name));
        fs::copy(test_support::source_folder() + "/data/database", temp_.file("custom/database"),
                 fs::copy_options::recursive);
        define("$MYCUSTDATA", "custom");
        define("$MYAPPDATA", "custom");
        define("$SAVEDGAMES", "saved");
        define("$MYUSERDATA", "user");
        define("$MYPREFDATA", "prefs");
        install_ui_services(&ui_);
        install_game_model_services();
        // The wizard is not part of these tests: the page opens without it.
        local_user().always_open_wizard = 0;
        zirk_srand(20100);
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        ASSERT_NE(create_new_game_database(20100), nullptr);
        open_new_game_page(false, false);
        frame(3);
        ASSERT_NE(page(), nullptr);
    }
    void TearDown() override {
        wm_close_all_dialogs();
        UI_TEST::TearDown();
        if (gs_setup_database != nullptr && gs_setup_database != gs_game_database) {
            free_names(*gs_setup_database);
            delete gs_setup_database;
        }
        gs_setup_database = nullptr;
        // A game the test created.
        if (gs_game_database != saved_game_) {
            gs_game_database->loaded = 0;
            delete gs_game_database;
        }
        gs_game_database = saved_game_;
        delete gs_text_engine;
        gs_text_engine = nullptr;
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        reset_globals();
    }
    static void reset_globals() {
        local_user() = LOCAL_USER{};
        application_settings() = APPLICATION_SETTINGS{};
        page_links() = PAGE_LINK_LISTS{};
        page_requests() = PAGE_REQUESTS{};
        new_game_create_requested() = false;
        new_game_managers_dialog() = nullptr;
    }
    void define(const char* alias, const char* name) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str())) << name;
        define_folder_macro(alias, folder);
    }

    static GAME_CREATE_NEW_GAME_PAGE* page() {
        return dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    static DATABASE& setup() { return *gs_setup_database; }
    static LEAGUE* league(int32_t id) { return setup().get_league(id); }

    // Clicks the object where it is drawn; the frame results, the last one after what the click asked for.
    std::vector<int32_t> click(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        harness.window().move(x, y);
        std::vector<int32_t> results{frame()};
        harness.window().click(x, y);
        results.push_back(frame());
        results.push_back(frame());
        results.push_back(frame());
        return results;
    }
    // Chooses the list's item of that value as a user does, and lets the frame report it.
    void choose(WM_LIST_BOX& list, int32_t value) {
        list.select_value(value, false);
        frame(2);
    }
    // Empties the field, clicks into it and types the text (one character a frame).
    void type_into(WM_TEXT_EDIT& field, const std::string& text, bool press_return = false) {
        field.set_text("");
        click(field);
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        frame();
        if (press_return) {
            harness.window().tap_key(VK_RETURN);
            frame(2);
        }
    }
    // Ticks or clears a check box by a click.
    void set_box(WM_CHECK_BOX& box, bool checked) {
        if (box.is_checked() != checked) click(*box.tick_button);
    }

    // The control of the grid that reports the code (list boxes report their change value), or null.
    template <typename T>
    static T* control(WM_GRID* grid, int32_t code) {
        if (grid == nullptr) return nullptr;
        for (const WM_GRID_ROW* row : grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells) {
                auto* found = dynamic_cast<T*>(cell);
                if (found == nullptr) continue;
                const intptr_t reported = dynamic_cast<WM_LIST_BOX*>(cell) != nullptr
                                              ? static_cast<WM_LIST_BOX*>(cell)->change_value
                                              : cell->value;
                if (reported == code) return found;
            }
        return nullptr;
    }
    // Every text of the grid's labels, row by row ("" for a row without a label).
    static std::vector<std::string> row_texts(const WM_GRID* grid) {
        std::vector<std::string> texts;
        if (grid == nullptr) return texts;
        for (const WM_GRID_ROW* row : grid->rows) {
            std::string text;
            for (const WM_SCREEN_OBJECT* cell : row->cells)
                if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell)) text += text.empty() ? label->get_text() : std::string("|") + label->get_text();
            texts.push_back(text);
        }
        return texts;
    }
    static bool has_row(const WM_GRID* grid, const std::string& text) {
        for (const std::string& row : row_texts(grid))
            if (row == text || row.rfind(text + "|", 0) == 0) return true;
        return false;
    }
    static std::vector<std::string> items(const WM_LIST_BOX& list) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.item_count; ++i) out.emplace_back(list.popup->get_item(i)->get_text());
        return out;
    }
    static std::vector<intptr_t> item_values(const WM_LIST_BOX& list) {
        std::vector<intptr_t> out;
        for (int32_t i = 0; i < list.item_count; ++i) out.push_back(list.popup->get_item(i)->value);
        return out;
    }
    // The newest dialog's title and a message box's text.
    static std::string newest_title() {
        auto* dialog = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return dialog != nullptr && dialog->get_title_label() != nullptr ? dialog->get_title_label()->get_text() : "";
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    // A button of the left panel by its caption.
    static WM_BUTTON* button(const WM_SCREEN_OBJECT& parent, const std::string& caption) {
        for (WM_SCREEN_OBJECT* child : parent.get_children()) {
            if (auto* found = dynamic_cast<WM_BUTTON*>(child); found != nullptr && caption == found->get_text()) return found;
            if (WM_BUTTON* found = button(*child, caption)) return found;
        }
        return nullptr;
    }
    // Adds a fictional league with the button, as a user does; its id.
    int32_t add_fictional_league() {
        WM_BUTTON* add = button(*page()->setup_panel, "Add Fictional League");
        EXPECT_NE(add, nullptr);
        if (add == nullptr) return 0;
        click(*add);
        return page()->league_id;
    }
    // Opens a tab of the league editor by a click.
    void open_league_tab(int32_t tab) {
        click_tab(*page()->league_panel, tab);
    }
    // Clicks a tab of a panel (the page is rebuilt, the panel goes).
    void click_tab(PANEL_FRAME& panel, int32_t tab) {
        WM_BUTTON* found = nullptr;
        for (WM_BUTTON* tab_button : panel.tab_buttons)
            if (tab_button->value == tab) found = tab_button;
        ASSERT_NE(found, nullptr) << tab;
        click(*found);
        frame(2);
    }
    // The menu's item of that caption, or null.
    static WM_BUTTON* menu_item(WM_MENU& menu, const char* caption) {
        for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row) {
            WM_BUTTON* item = menu.popup->get_item(row);
            if (item != nullptr && std::string(item->get_text()) == caption) return item;
        }
        return nullptr;
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    DATABASE* saved_game_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

}  // namespace new_game_test
