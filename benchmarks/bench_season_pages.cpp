// Benchmark of the season pages on a generated 28-team world in mid-season (one league, two sub-leagues of
// two divisions, 162 games): one rebuild of the simulation page's progress panel, one build of the schedule
// page with its performance-of-the-day scan over every player, and one week of auto-play through the
// simulation page (headless, frame by frame) against the same week through the day driver alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "pages/simulation/league_schedule_page.h"
#include "pages/simulation/season_pages.h"
#include "pages/simulation/sim_page.h"
#include "simulation/day/world_day.h"
#include "wm_system.h"

namespace {

// The same world every time: made from one seed and brought 40 days into its regular season.
struct SEASON_PAGES_WORLD {
    // When the world is not ready the constructor stops here, with no window and no pages, so a
    // benchmark must test ready() before it opens or draws anything.
    SEASON_PAGES_WORLD() : world(settings()) {
        if (!world.ready()) return;
        // The first loop ends as soon as the league state reaches 2, and its limit of 400 days
        // keeps it from running forever if that never happens. The 40 days are counted from there.
        for (int32_t day = 0; day < 400 && world.top->league_state < 2; ++day) world.next_day();
        for (int32_t day = 0; day < 40; ++day) world.next_day();
        harness.open_window(1280, 900);
        wm_system_build();
        wm_system().transition_time = 0;
        local_user() = LOCAL_USER{};
        local_user().active_league_id = world.top->league_id;
        install_season_pages();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frames(2);
    }
    // This body runs before the members are destroyed, so the window system goes down while the
    // world and the harness still exist. The history and links are globals, emptied here so that
    // the next benchmark's world does not inherit entries from this one.
    ~SEASON_PAGES_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
    }
    // Static because the constructor calls it in its initializer list, before any member exists.
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Season Pages Bench";
        s.seed = 30;
        s.teams = 28;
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
    // Callers narrow the result with dynamic_cast, which gives null when another kind of page, or
    // none, is in the main area.
    static WM_PAGE_BASE* shown() { return static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)); }

    // Declared before the harness, so it is constructed first and destroyed last.
    farm_world::FARM_WORLD world;
    test_support::PLATFORM_HARNESS harness;
};

void BM_ProgressPanelRebuild(benchmark::State& state) {
    SEASON_PAGES_WORLD w;
    // ready() is tested first, so the page is not opened on a world that failed.
    if (!w.world.ready() || !open_sim_page(AUTO_PLAY_WEEK, 0)) {
        state.SkipWithError("no world");
        return;
    }
    w.frames(1);
    auto* page = dynamic_cast<SIM_PAGE*>(SEASON_PAGES_WORLD::shown());
    if (page == nullptr || page->frame == nullptr) {
        state.SkipWithError("no simulation page");
        return;
    }
    for (auto _ : state) page->build_progress_panel();
}
BENCHMARK(BM_ProgressPanelRebuild)->Unit(benchmark::kMillisecond);

void BM_SchedulePageBuild(benchmark::State& state) {
    SEASON_PAGES_WORLD w;
    // A played day: yesterday's boxes, scores and the performances of the day.
    CALENDAR_DATE day = w.world.today();
    // The date is a copy, so stepping it back leaves the world's calendar alone.
    day.subtract_days(1);
    PAGE_LINK link;
    link.page_id = LEAGUE_SCHEDULE_PAGE_ID;
    write_schedule_link(link, w.world.top->league_id, true, day);
    if (!w.world.ready() || !link.create_page()) {
        state.SkipWithError("no world");
        return;
    }
    w.frames(2);
    auto* page = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(SEASON_PAGES_WORLD::shown());
    if (page == nullptr) {
        state.SkipWithError("no schedule page");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Removes the widgets of the previous build with the clock paused; otherwise they would
        // pile up in the area and the removal would count as build time.
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->delete_children(false, true);
        state.ResumeTiming();
        page->create_page();
    }
}
BENCHMARK(BM_SchedulePageBuild)->Unit(benchmark::kMillisecond);

void BM_WeekThroughSimulationPage(benchmark::State& state) {
    for (auto _ : state) {
        // A week of play changes the world, so the iteration makes its own. Manual timing leaves
        // that setup, and the teardown at the end of the scope, out of the result.
        SEASON_PAGES_WORLD w;
        if (!w.world.ready() || !open_sim_page(AUTO_PLAY_WEEK, 0)) {
            state.SkipWithError("no world");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        // The frame run just below is timed but not counted, so the counter is one less than the
        // frames drawn.
        int32_t frames = 0;
        w.frames(1);
        // The week is over when the main area no longer shows a simulation page. The limit ends
        // the loop if the page never gives way.
        while (dynamic_cast<SIM_PAGE*>(SEASON_PAGES_WORLD::shown()) != nullptr && frames < 100000) {
            w.frames(1);
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_WeekThroughSimulationPage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The same week through the page's own steps alone, without the window manager's frames around them.
void BM_WeekThroughSimulationPageSteps(benchmark::State& state) {
    for (auto _ : state) {
        SEASON_PAGES_WORLD w;
        if (!w.world.ready() || !open_sim_page(AUTO_PLAY_WEEK, 0)) {
            state.SkipWithError("no world");
            return;
        }
        // Unlike the benchmark above, this first frame runs before the clock starts.
        w.frames(1);
        auto* page = dynamic_cast<SIM_PAGE*>(SEASON_PAGES_WORLD::shown());
        if (page == nullptr) {
            state.SkipWithError("no simulation page");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        // Starts at 1 because the call that returns 10 ends the loop without adding to the count:
        // if the third call returns 10, two increments have been made and steps is 3.
        int32_t steps = 1;
        while (page->monitor() != 10 && steps < 100000) ++steps;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["steps"] = steps;
        state.counters["panel_builds"] = page->panel_builds;
    }
}
BENCHMARK(BM_WeekThroughSimulationPageSteps)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WeekThroughDayDriver(benchmark::State& state) {
    for (auto _ : state) {
        SEASON_PAGES_WORLD w;
        if (!w.world.ready()) {
            state.SkipWithError("no world");
            return;
        }
        const CALENDAR_DATE start_day = w.world.today();
        const auto start = std::chrono::steady_clock::now();
        // Stops on the first later date whose weekday value is 2. Starting on such a day takes
        // seven calls if each moves the date by one, and the limit of eight bounds the loop in any
        // case.
        for (int32_t day = 0; day < 8; ++day) {
            simulate_day(false);
            const CALENDAR_DATE& today = w.world.today();
            // The comparison with the start day keeps a start on weekday 2 from ending the loop
            // before the date has moved.
            if (!today.is_same_day(start_day) && today.get_day_of_week() == 2) break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_WeekThroughDayDriver)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
