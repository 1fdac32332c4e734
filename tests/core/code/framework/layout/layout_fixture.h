// The fixture of the whole-program layout check: the program's folders, the default skin as the program
// loads it, every service and page maker, and a small seeded world under both bars in the 1024 x 768 window
// (the program's screen). It opens screens, runs the check over what they show and walks a page's tabs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../pages/world_page_fixture.h"
#include "browser/help_engine.h"
#include "dialogs/player_action_menu.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "layout_check.h"
#include "mytools/pending_notice.h"
#include "pages/lists/player_list_panel.h"
#include "reports/report_makers.h"
#include "simulation/day/world_day.h"
#include "zirk/input_keys.h"

namespace layout_test {

class LAYOUT_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    // The seed of the check's world.
    static constexpr uint32_t WORLD_SEED = 118;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(KEEP_SKIN_AS_LOADED));
        // As the program's entry: the report pages and the list tables' dialogs.
        install_report_services();
        install_table_dialogs();
        NEW_WORLD_SETTINGS settings = small_world_settings("Layout");
        ASSERT_NO_FATAL_FAILURE(make_world(settings, WORLD_SEED));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
        frame(2);
    }
    void TearDown() override {
        stop_program();
        // The player lists keep the rows they showed, which belong to this test's world; the help pages
        // are made in its folder.
        reset_player_list_state();
        delete_help_engine();
    }

    // The faults of what the screen shows now, each led by the screen's name; the screen is drawn first.
    std::string faults_now(const std::string& where) {
        frame(2);
        layout_check::CHECK check;
        check.check_screen();
        return layout_check::report(check.faults, where);
    }

    // The tabbed panel frames of the main area, outermost first.
    static std::vector<PANEL_FRAME*> tabbed_panels() {
        std::vector<PANEL_FRAME*> panels;
        std::function<void(WM_SCREEN_OBJECT*)> find = [&](WM_SCREEN_OBJECT* object) {
            for (WM_SCREEN_OBJECT* child : object->get_children()) {
                if (child->visible == 0) continue;
                if (auto* panel = dynamic_cast<PANEL_FRAME*>(child); panel != nullptr && panel->tab_count >= 2)
                    panels.push_back(panel);
                find(child);
            }
        };
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) find(area);
        return panels;
    }

    // Clicks the object where it is drawn, as a user does, and lets the frame carry out what it asked for.
    void user_click(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y);
        frame(3);
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(2);
    }

    // Checks the screen shown now and then every tab of its tabbed panels, each tab button clicked once (the
    // sub tabs show once their main tab is chosen); the faults of all of them.
    std::string faults_of_shown_page_and_tabs(const std::string& where) {
        std::string faults = faults_now(where);
        std::set<std::string> clicked;
        for (int32_t clicks = 0; clicks < 60; ++clicks) {
            WM_BUTTON* next = nullptr;
            std::string key;
            const std::vector<PANEL_FRAME*> panels = tabbed_panels();
            for (size_t p = 0; p < panels.size() && p < 3 && next == nullptr; ++p) {
                for (WM_BUTTON* button : panels[p]->tab_buttons) {
                    if (button->visible == 0 || button->enabled == 0) continue;
                    key = std::to_string(p) + "/" + button->get_text() + "/" + std::to_string(button->value) + "/" +
                          std::to_string(button->right_click_user_data);
                    if (clicked.insert(key).second) {
                        next = button;
                        break;
                    }
                }
            }
            if (next == nullptr) break;
            const std::string caption = next->get_text();
            user_click(*next);
            // A box the tab opened is checked with the tab, then closed.
            faults += faults_now(where + " tab \"" + caption + "\"");
            wm_close_all_dialogs();
            frame();
        }
        return faults;
    }
};

}  // namespace layout_test
