// The fixture of the whole-program layout check: the program's folders, the default skin as the program
// loads it, every service and page maker, and a small seeded world under both bars in the 1024 x 768 window
// (the program's screen). It opens screens, runs the check over what they show and walks a page's tabs; it finds
// the club's next game and acts on the live game page's results.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../pages/world_page_fixture.h"
#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "browser/help_ids.h"
#include "dialogs/player_action_menu.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "layout_check.h"
#include "mytools/pending_notice.h"
#include "model/staff/human_manager.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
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

    // The club's game of today, unplayed, after days played up to one; null when none comes.
    SCHEDULED_GAME* club_game_of_the_day() {
        WORLD& world = *database_->world;
        const int32_t club = database_->current_human_manager->team_id;
        for (int32_t day = 0; day < 200; ++day) {
            PTRARRAY list;
            get_games_on_date(world.scheduled_games, list, 0, world.current_date);
            SCHEDULED_GAME* found = nullptr;
            for (int32_t i = 0; i < list.get_count() && found == nullptr; ++i) {
                auto* game = list.get_as<SCHEDULED_GAME>(i);
                if (game != nullptr && game->played == 0 && (game->home_team == club || game->away_team == club)) found = game;
            }
            list.remove_all();
            if (found != nullptr) return found;
            computer_acts_for_humans = 1;
            if (!simulate_day(false))
                while (is_notice_pending()) clear_pending_notice();
            computer_acts_for_humans = 0;
            page_requests() = PAGE_REQUESTS{};
        }
        return nullptr;
    }
    // What the window manager does with a result of the live game's page.
    void act(int32_t result) {
        if (result >= WM_RESULT_SWITCH) {
            wm_switch_pages(wm_system(), WM_AREA_GAME);
        } else if (result == WM_RESULT_RECREATE_AREA) {
            wm_area(WM_AREA_GAME)->refresh_requested = 1;
        }
        frame(3);
    }
    // The faults of what the screen shows now, each led by the screen's name; the screen is drawn first.
    std::string faults_now(const std::string& where) {
        frame(2);
        layout_check::CHECK check;
        check.check_screen();
        return layout_check::report(check.faults, where);
    }

    // The screen area whose pages the tab walk clicks through: the main area, or the live game's.
    int32_t walked_area = WM_AREA_MAIN;
    // The tab walk reaches every sub tab of every main tab (see faults_of_shown_page_and_tabs).
    bool sub_tabs_first = false;

    // The tabbed panel frames of the walked area, outermost first.
    std::vector<PANEL_FRAME*> tabbed_panels() const {
        std::vector<PANEL_FRAME*> panels;
        std::function<void(WM_SCREEN_OBJECT*)> find = [&](WM_SCREEN_OBJECT* object) {
            for (WM_SCREEN_OBJECT* child : object->get_children()) {
                if (child->visible == 0) continue;
                if (auto* panel = dynamic_cast<PANEL_FRAME*>(child); panel != nullptr && panel->tab_count >= 2)
                    panels.push_back(panel);
                find(child);
            }
        };
        if (WM_SCREEN_AREA* area = wm_area(walked_area)) find(area);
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
        wm_switch_pages(wm_system(), walked_area);
        frame(2);
    }

    // Presses F1 as a user does, with the program's help pages made as the start-up makes them; what is wrong
    // with the help that opens (none, the index, or a stand-in page without its own text), led by `where`.
    // `expected` is the help name of the screen (as "team_page"): the page shown must be that screen's or
    // one of its tabs', or, for a screen showing a report page, that report page's help (an empty `expected`
    // takes any page of the help). The help window is closed afterwards.
    std::string help_faults_after_f1(const std::string& where, const std::string& expected, bool of_report_page = false) {
        make_help_engine(std::string(getenv("FENWOLD_HOME")) + "/layout_help",
                         test_support::source_folder() + "/data/help/templates");
        harness.window().tap_key(VK_F1);
        frame(3);
        BROWSER_PANEL* shown = nullptr;
        WM_SCREEN_OBJECT* help_window = nullptr;
        std::function<void(WM_SCREEN_OBJECT*, WM_SCREEN_OBJECT*)> find = [&](WM_SCREEN_OBJECT* object,
                                                                           WM_SCREEN_OBJECT* window) {
            for (WM_SCREEN_OBJECT* child : object->get_children()) {
                if (auto* panel = dynamic_cast<BROWSER_PANEL*>(child); panel != nullptr && panel->kind == BROWSER_PANEL_HELP) {
                    shown = panel;
                    help_window = window;
                }
                find(child, window);
            }
        };
        for (WM_SCREEN_OBJECT* window : wm_top_level_list)
            if (window->visible != 0) find(window, window);
        std::string faults;
        if (shown == nullptr) {
            faults = where + ": F1 opened no help\n";
        } else {
            const std::string page = shown->file_name;
            std::ifstream in(help_engine()->help_folder + "/" + page);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const bool own = expected.empty() || page.rfind("help_" + expected + ".", 0) == 0 || page == expected + ".html" ||
                             (of_report_page && page.rfind("helpb_", 0) == 0 && page != "helpb_file_not_found.html");
            if (!own) faults += where + ": F1 opened " + page + ", not the help of " + expected + "\n";
            if (text.empty() || text.find("Content... File name =") != std::string::npos)
                faults += where + ": its help page " + page + " has no text of its own\n";
        }
        // Its "Close" (Return) leaves the window under it as it was.
        if (help_window != nullptr && wm_newest_visible_top_level() == help_window) {
            harness.window().tap_key(VK_RETURN);
            frame(2);
        }
        return faults;
    }

    // Whether the main area shows a report page in a browser panel.
    static bool shows_browser_panel() {
        bool found = false;
        std::function<void(WM_SCREEN_OBJECT*)> find = [&](WM_SCREEN_OBJECT* object) {
            for (WM_SCREEN_OBJECT* child : object->get_children()) {
                if (child->visible == 0) continue;
                if (auto* panel = dynamic_cast<BROWSER_PANEL*>(child); panel != nullptr && panel->kind != BROWSER_PANEL_HELP)
                    found = true;
                find(child);
            }
        };
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) find(area);
        return found;
    }

    // Checks the screen shown now and then every tab of its tabbed panels, each tab button clicked once (the
    // sub tabs show once their main tab is chosen: only with sub_tabs_first are they clicked before the next
    // main tab, so that every sub tab is reached); the faults of all of them. before_each_tab runs before
    // each click (as a choice the tabs read).
    std::string faults_of_shown_page_and_tabs(const std::string& where,
                                              const std::function<void()>& before_each_tab = {}) {
        std::string faults = faults_now(where);
        std::set<std::string> clicked;
        for (int32_t clicks = 0; clicks < (sub_tabs_first ? 150 : 60); ++clicks) {
            WM_BUTTON* next = nullptr;
            std::string key;
            const std::vector<PANEL_FRAME*> panels = tabbed_panels();
            // With sub_tabs_first, the innermost panel's tabs first and, of its tab buttons, the last first: a
            // main tab's sub tabs come after the main tabs, so each main tab's sub tabs are clicked while they
            // show.
            const size_t count = std::min<size_t>(panels.size(), 3);
            for (size_t k = 0; k < count && next == nullptr; ++k) {
                const size_t p = sub_tabs_first ? count - 1 - k : k;
                const std::vector<WM_BUTTON*>& tabs = panels[p]->tab_buttons;
                for (size_t b = 0; b < tabs.size(); ++b) {
                    WM_BUTTON* button = tabs[sub_tabs_first ? tabs.size() - 1 - b : b];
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
            if (before_each_tab) before_each_tab();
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
