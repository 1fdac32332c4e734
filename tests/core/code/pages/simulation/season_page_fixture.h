// The fixture of the season pages' tests: a small generated world (one league of eight teams in two
// sub-leagues of two divisions, a fixed seed) brought two weeks into its regular season once per test
// program, and for each test the scripted 1024 x 768 window with the default skin and both bars, the
// season pages installed. Helpers find the widgets of the shown page and read the texts of grid rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../../support/farm_world.h"
#include "default_skin.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "pages/simulation/season_pages.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_state.h"

namespace season_pages_test {

// Keeps one generated world for the whole test program and gives each test a fresh window, window
// system and page state over it. The first suite builds the world and plays it forward; later
// suites find the pointer set and reuse it, so days played or records changed by one test are
// still there for the next. SetUp opens the window, loads the skin, resets the global state and
// puts up pages and bars, and TearDown takes these down but leaves the world alone. Tests open a
// page, hand a handler's result to act(), and look at the page through walk() and the helpers
// built on it.
inline farm_world::FARM_WORLD*& season_world() {
    static farm_world::FARM_WORLD* world = nullptr;
    return world;
}

// The world is made by the first suite and lets go after the last test of the program.
class SEASON_WORLD_ENVIRONMENT : public testing::Environment {
public:
    // Works through the reference season_world() returns, so the shared pointer itself is cleared.
    // Deleting null does nothing, which covers a run in which no suite built a world.
    void TearDown() override {
        delete season_world();
        season_world() = nullptr;
    }
};
// GoogleTest takes ownership of the environment, so nothing here deletes it. Being an inline
// variable it is registered once, however many test files include this header.
inline testing::Environment* const season_world_environment =
    testing::AddGlobalTestEnvironment(new SEASON_WORLD_ENVIRONMENT);

class SEASON_PAGE_TEST : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // GoogleTest runs this function again for each suite derived from the fixture; the null
        // test is what keeps the world to a single build.
        if (season_world() != nullptr) return;
        farm_world::FARM_SETTINGS settings;
        settings.name = "Season Pages";
        settings.seed = 67;
        settings.teams = 8;
        settings.games = 40;
        settings.affiliate_levels.clear();
        season_world() = new farm_world::FARM_WORLD(settings);
        farm_world::FARM_WORLD& w = *season_world();
        // A world that is not ready stays in place unplayed, and the ready() assertion in SetUp
        // then fails each test.
        if (!w.ready()) return;
        // Plays on until league_state reaches 2; the 400 days are a bound, so a league that does
        // not get there cannot hang the program.
        for (int32_t day = 0; day < 400 && w.top->league_state < 2; ++day) w.next_day();
        for (int32_t day = 0; day < 14; ++day) w.next_day();
        // The default skin where the program finds it.
        const std::filesystem::path folder = season_world()->folder();
        test_support::lay_out_default_skin(folder / "custom", folder / "skin_cache");
    }

    void SetUp() override {
        // A failed assertion here ends SetUp at once: GoogleTest then leaves out the test body but
        // still runs TearDown.
        ASSERT_NE(season_world(), nullptr);
        ASSERT_TRUE(season_world()->ready());
        ASSERT_TRUE(harness.open_window(1024, 768));
        wm_system_build();
        wm_system().transition_time = 0;
        // Names the same skin_cache folder that SetUpTestSuite passed to lay_out_default_skin().
        ASSERT_TRUE(skin_cache.name(std::filesystem::path(season_world()->folder()) / "skin_cache"));
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        // The reset replaces the whole LOCAL_USER, so the active league has to be set after it or
        // it would be lost.
        reset_globals();
        local_user().active_league_id = league().league_id;
        install_season_pages();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frame(2);
    }
    void TearDown() override {
        wm_close_all_dialogs();
        wm_system_destroy();
        skin_holder().skin->reset();
        reset_globals();
        while (is_notice_pending()) clear_pending_notice();
    }
    // Assigns newly made values, so a changed field falls back to its default without being named
    // here. A last_key of -1 means no key is waiting; a key left over from one test could end an
    // auto-play run in the next.
    static void reset_globals() {
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        page_history() = PAGE_HISTORY{};
        page_requests() = PAGE_REQUESTS{};
        input_state.last_key = -1;
    }

    static farm_world::FARM_WORLD& w() { return *season_world(); }
    static LEAGUE& league() { return *season_world()->top; }
    static WORLD& world() { return season_world()->world(); }

    // Pumps the harness before each window frame. Only the last frame's result is returned; a
    // count of 0 runs nothing and gives 0.
    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
        }
        return result;
    }
    // What the window manager does with a handler's or opener's frame result: a new page (10, 11) is
    // shown, 5 and 6 rebuild the page; then a few frames.
    void act(int32_t result) {
        if (result >= 10) {
            wm_apply_area_page(wm_system(), WM_AREA_MAIN);
        } else if (result == 5 || result == 6) {
            // Only marks the area; the rebuild comes with the frames run below. Results such as 0
            // touch nothing and just run those frames.
            if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->refresh_requested = 1;
        }
        frame(3);
    }
    // Clicks the middle: an object at x 100 and 31 wide is hit at 100 + 15 = 115. The pointer is
    // moved there and a frame run first, so the window system has seen it over the object before
    // the click.
    void click(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y);
        frame(2);
    }
    // The cast is unchecked. Tests that expect a certain page use dynamic_cast on the result,
    // which gives null for another page as well as for none.
    static WM_PAGE_BASE* shown_page() {
        return static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN));
    }

    // Every object under the root, depth first.
    static void walk(WM_SCREEN_OBJECT* root, const std::function<void(WM_SCREEN_OBJECT*)>& visit) {
        if (root == nullptr) return;
        visit(root);
        for (WM_SCREEN_OBJECT* child : root->get_children()) walk(child, visit);
        // Cells are fetched by row and column in addition to the children. The 32 columns are an
        // upper bound; a null cell ends at the test at the top of walk().
        if (auto* grid = dynamic_cast<WM_GRID*>(root)) {
            for (int32_t r = 0; r < grid->get_row_count(); ++r)
                for (int32_t c = 0; c < 32; ++c) walk(grid->get_cell(r, c), visit);
        }
    }
    // The area itself is not in the list. The pointers are borrowed from the shown page, so
    // collect them again after a page change or rebuild.
    static std::vector<WM_SCREEN_OBJECT*> main_objects() {
        std::vector<WM_SCREEN_OBJECT*> all;
        WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN);
        if (area == nullptr) return all;
        for (WM_SCREEN_OBJECT* child : area->get_children()) walk(child, [&](WM_SCREEN_OBJECT* o) { all.push_back(o); });
        return all;
    }
    template <typename T>
    static std::vector<T*> main_objects_of() {
        std::vector<T*> found;
        for (WM_SCREEN_OBJECT* object : main_objects())
            if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
        return found;
    }
    // The text of a cell: a label's or a button's; empty for anything else.
    static std::string cell_text(const WM_GRID& grid, int32_t row, int32_t column) {
        WM_SCREEN_OBJECT* cell = grid.get_cell(row, column);
        // A label may hold a null text, from which no std::string can be made, so it is turned
        // into an empty one.
        if (auto* label = dynamic_cast<WM_SCRIPT*>(cell)) return label->get_text() != nullptr ? label->get_text() : "";
        if (auto* button = dynamic_cast<WM_BUTTON*>(cell)) return button->get_text();
        return "";
    }
    static WM_BUTTON* cell_button(const WM_GRID& grid, int32_t row, int32_t column) {
        return dynamic_cast<WM_BUTTON*>(grid.get_cell(row, column));
    }
    // Compares whole texts: has_text("R") is not met by "FINAL" or "Write Recap ".
    static bool has_text(const std::string& text) {
        for (WM_SCREEN_OBJECT* object : main_objects()) {
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
                if (label->get_text() != nullptr && text == label->get_text()) return true;
            if (auto* button = dynamic_cast<WM_BUTTON*>(object))
                if (text == button->get_text()) return true;
        }
        return false;
    }
    static WM_BUTTON* button_captioned(const std::string& caption) {
        for (WM_BUTTON* button : main_objects_of<WM_BUTTON>())
            if (caption == button->get_text()) return button;
        return nullptr;
    }
    // The items of a menu's pop-up, in order.
    static std::vector<WM_BUTTON*> popup_items(WM_MENU& menu) {
        std::vector<WM_BUTTON*> items;
        WM_FLOATING_MENU* popup = menu.get_popup();
        if (popup == nullptr) return items;
        walk(popup, [&](WM_SCREEN_OBJECT* object) {
            if (auto* item = dynamic_cast<WM_BUTTON*>(object)) items.push_back(item);
        });
        return items;
    }
    // The leader grids of a page (one per sub-league, in sub-league order) against the league's leader lists:
    // every category shows its first places in the lists' order, name and formatted figure, or all of a
    // shorter list.
    static void expect_leader_grids_equal_lists(const std::vector<WM_GRID*>& grids) {
        for (size_t s = 0; s < grids.size(); ++s) {
            SCOPED_TRACE("sub-league " + std::to_string(s));
            WM_GRID& grid = *grids[s];
            int32_t row = 0;
            std::vector<std::pair<int32_t, int32_t>> shown_and_listed;
            for (const LEADER_CATEGORY& category : leader_categories) {
                // Rows run title, places, title, places, and row is carried from one category to
                // the next, so it has to stand on a title here. A mismatch leaves this function
                // only, not the calling test.
                ASSERT_EQ(cell_text(grid, row, 0), category.title);
                ++row;
                PTRARRAY list;
                std::vector<double> figures;
                const int32_t season = category.code == 800 ? league().season_year : 0;
                league().build_leader_list(list, category.code, static_cast<int32_t>(s), 0, category.kind, season,
                                           false, &figures);
                int32_t k = 0;
                // A place has a button in its first cell; the next category's title has none and
                // so ends the run.
                for (; row < grid.get_row_count() && cell_button(grid, row, 0) != nullptr; ++row, ++k) {
                    ASSERT_LT(k, list.get_count()) << category.title;
                    const PLAYER* player = list.get_as<PLAYER>(k);
                    EXPECT_EQ(cell_button(grid, row, 0)->value, player->id) << category.title;
                    // rfind() from position 0 matches only at the beginning, so the cell may go on
                    // after the short name.
                    EXPECT_EQ(cell_text(grid, row, 0).rfind(player->get_short_name(true).c_str(), 0), 0u);
                    EXPECT_EQ(cell_text(grid, row, 1), leader_value_text(category, figures[static_cast<size_t>(k)]));
                }
                shown_and_listed.emplace_back(k, list.get_count());
                list.remove_all();
            }
            // The number of places is taken from the fullest category: with 5, 5 and 3 shown from
            // lists of 9, 5 and 3, most is 5 and each category must show min(listed, 5). The floor
            // of 2 keeps grids of bare titles from passing.
            int32_t most = 0;
            for (const auto& [shown, listed] : shown_and_listed) most = std::max(most, shown);
            EXPECT_GE(most, 2);
            for (const auto& [shown, listed] : shown_and_listed) EXPECT_EQ(shown, std::min(listed, most));
        }
    }
    // Knows a leader grid by the title in its first cell. The row count is tested first, so an
    // empty grid is not asked for a cell. Grids come in walk order, which
    // expect_leader_grids_equal_lists() reads as sub-league order.
    static std::vector<WM_GRID*> leader_grids_under(WM_SCREEN_OBJECT* root) {
        std::vector<WM_GRID*> grids;
        walk(root, [&](WM_SCREEN_OBJECT* object) {
            auto* grid = dynamic_cast<WM_GRID*>(object);
            if (grid != nullptr && grid->get_row_count() > 0 && cell_text(*grid, 0, 0) == "Batting AVG") grids.push_back(grid);
        });
        return grids;
    }

    // Judges the bars by the league menu alone; false also while there is no upper bar or no menu.
    static bool bars_enabled() {
        return upper_area_page != nullptr && upper_area_page->league_menu != nullptr &&
               upper_area_page->league_menu->enabled != 0;
    }

    test_support::PLATFORM_HARNESS harness;
    test_support::SKIN_CACHE_FOLDER skin_cache;
};

}  // namespace season_pages_test
