// Benchmark of the manager home page's home tab on a generated world of 28 clubs with four affiliated levels
// each, 100 days into the regular season: one build of the tab with the season timeline, and one with the
// team leaders and top prospects in its place.
#include <benchmark/benchmark.h>

#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "pages/manager/manager_home_page.h"
#include "wm_system.h"

namespace {

struct HOME_WORLD {
    HOME_WORLD() : world(settings()) {
        // Without a ready world no window or page system is set up, so callers must test ready()
        // before open_home().
        if (!world.ready()) return;
        // Plays days until the league's state reaches 2, with 400 days as the limit so that the
        // loop ends even if it never does.
        for (int32_t day = 0; day < 400 && world.top->league_state < 2; ++day) world.next_day();
        for (int32_t day = 0; day < 100; ++day) world.next_day();
        harness.open_window(1280, 900);
        wm_system_build();
        wm_system().transition_time = 0;
        local_user() = LOCAL_USER{};
        install_manager_pages();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frames(2);
    }
    ~HOME_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Manager Home Bench";
        s.seed = 31;
        s.teams = 28;
        s.games = 162;
        s.affiliate_levels = {2, 3, 4, 5};
        s.human_manager = true;
        return s;
    }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            wm_run_frame();
        }
    }
    // Returns null when the page cannot be opened or when the main area shows a page of another
    // type. The frames are run before the current page is read, so that the opened page has had
    // time to take its place.
    MANAGER_HOME_PAGE* open_home() {
        if (!open_page(MANAGER_HOME_PAGE_ID, -1, MANAGER_TAB_HOME)) return nullptr;
        frames(2);
        return dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }

    // Members are destroyed in reverse order: the destructor body takes down the window system
    // first, then the harness goes, and the world last.
    farm_world::FARM_WORLD world;
    test_support::PLATFORM_HARNESS harness;
};

void build_home_tab(benchmark::State& state, uint8_t timeline) {
    HOME_WORLD w;
    // Has to follow the construction of the world, which resets local_user(), and precede
    // open_home(), which already builds the tab.
    local_user().season_timeline = timeline;
    MANAGER_HOME_PAGE* page = w.world.ready() ? w.open_home() : nullptr;
    if (page == nullptr) {
        state.SkipWithError("no world or no home page");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Removes the widgets of the build before, for the first iteration those made by
        // open_home(), so that they do not pile up. The page object stays and is reused.
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->delete_children(false, true);
        state.ResumeTiming();
        page->create_page();
    }
}

void BM_HomeTabWithTimeline(benchmark::State& state) { build_home_tab(state, 1); }
BENCHMARK(BM_HomeTabWithTimeline)->Unit(benchmark::kMillisecond);

void BM_HomeTabWithLeadersAndProspects(benchmark::State& state) { build_home_tab(state, 0); }
BENCHMARK(BM_HomeTabWithLeadersAndProspects)->Unit(benchmark::kMillisecond);

}  // namespace
