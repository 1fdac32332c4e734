// Benchmark of the league statistics and spring training pages on a generated 30-team world in mid-season
// (one league, two sub-leagues of two divisions, 162 games, 60 days into the season): one build of the
// batting leaders board (18 leader lists), of the hot and cold tab (every player's stretch searched) and
// of the spring pitching leaders board.
#include <benchmark/benchmark.h>

#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/spring_training/spring_training_page.h"
#include "wm_system.h"

namespace {

struct LEAGUE_STATS_WORLD {
    LEAGUE_STATS_WORLD() : world(settings()) {
        if (!world.ready()) return;
        for (int32_t day = 0; day < 400 && world.top->league_state < 2; ++day) world.next_day();
        for (int32_t day = 0; day < 60; ++day) world.next_day();
        harness.open_window(1280, 900);
        wm_system_build();
        wm_system().transition_time = 0;
        local_user() = LOCAL_USER{};
        local_user().active_league_id = world.top->league_id;
        install_league_stats_page();
        install_spring_training_page();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frames(2);
    }
    ~LEAGUE_STATS_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "League Stats Bench";
        s.seed = 31;
        s.teams = 30;
        s.games = 162;
        s.affiliate_levels.clear();
        return s;
    }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            wm_run_frame();
        }
    }
    static PAGE_BASE* shown() { return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))); }

    farm_world::FARM_WORLD world;
    test_support::PLATFORM_HARNESS harness;
};

// Opens the page on the tab, then times its builds alone (the widgets of the last build removed untimed).
void time_page_builds(benchmark::State& state, int32_t page_id, int32_t tab) {
    LEAGUE_STATS_WORLD w;
    if (!w.world.ready() || !open_page(page_id, 0, tab)) {
        state.SkipWithError("no world");
        return;
    }
    wm_apply_area_page(wm_system(), WM_AREA_MAIN);
    w.frames(2);
    PAGE_BASE* page = LEAGUE_STATS_WORLD::shown();
    if (page == nullptr || page->page_id != page_id) {
        state.SkipWithError("no page");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->delete_children(false, true);
        state.ResumeTiming();
        page->create_page();
    }
}

void BM_BattingLeadersBuild(benchmark::State& state) {
    time_page_builds(state, LEAGUE_STATS_PAGE_ID, STATS_TAB_BATTING_LEADERS);
}
BENCHMARK(BM_BattingLeadersBuild)->Unit(benchmark::kMillisecond);

void BM_HotColdBuild(benchmark::State& state) { time_page_builds(state, LEAGUE_STATS_PAGE_ID, STATS_TAB_HOT_COLD); }
BENCHMARK(BM_HotColdBuild)->Unit(benchmark::kMillisecond);

void BM_SpringPitchingLeadersBuild(benchmark::State& state) {
    time_page_builds(state, SPRING_PAGE_ID, SPRING_TAB_PITCHING);
}
BENCHMARK(BM_SpringPitchingLeadersBuild)->Unit(benchmark::kMillisecond);

}  // namespace
