// Benchmark of the league pages that read every player of a world with a past: a generated 16-team world
// (one league, two sub-leagues of two divisions, 20 games, one affiliated level) played through five
// seasons, with their retirements and Hall of Fame inductions. Times one build of the history page's
// milestone watch (hitters: the careers of every active player summed), of its "Retired & Active Players"
// table (every player of the league, the retired ones paged in) and of a one-letter search of the upper
// bar.
#include <benchmark/benchmark.h>

#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "model/player/player.h"
#include "pages/league/league_history_page.h"
#include "pages/league/league_people_pages.h"
#include "wm_system.h"

namespace {

constexpr int32_t SEASONS = 5;

struct HISTORY_WORLD {
    HISTORY_WORLD() : world(settings()) {
        if (!world.ready()) return;
        const int32_t last_year = world.today().year + SEASONS;
        for (int32_t day = 0; day < 400 * SEASONS && world.today().year < last_year; ++day) world.next_day();
        harness.open_window(1280, 900);
        wm_system_build();
        wm_system().transition_time = 0;
        local_user() = LOCAL_USER{};
        local_user().active_league_id = world.top->league_id;
        install_league_history_page();
        install_league_people_pages();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frames(2);
    }
    ~HISTORY_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "League History Bench";
        s.seed = 47;
        s.teams = 16;
        s.games = 20;
        return s;
    }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            wm_run_frame();
        }
    }
    static PAGE_BASE* shown() {
        return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }

    farm_world::FARM_WORLD world;
    test_support::PLATFORM_HARNESS harness;
};

// The world is played once for the three measures; the last one closes it (a static world would outlive the
// toolkit's and the page history's own statics).
HISTORY_WORLD*& shared_world_slot() {
    static HISTORY_WORLD* world = nullptr;
    return world;
}
HISTORY_WORLD& shared_world() {
    HISTORY_WORLD*& world = shared_world_slot();
    if (world == nullptr) world = new HISTORY_WORLD();
    return *world;
}
void close_shared_world() {
    delete shared_world_slot();
    shared_world_slot() = nullptr;
}

// Opens the page the link names, then times its builds alone (the widgets of the last build removed untimed).
void time_page_builds(benchmark::State& state, const PAGE_LINK& link) {
    HISTORY_WORLD& w = shared_world();
    if (!w.world.ready() || !create_page_from_link(link)) {
        state.SkipWithError("no world");
        return;
    }
    wm_apply_area_page(wm_system(), WM_AREA_MAIN);
    w.frames(2);
    int32_t retired = 0, members = 0;
    for (int32_t i = 0; i < w.world.database->players.get_count(); ++i) {
        const auto* player = w.world.database->players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        retired += player->retired != 0 ? 1 : 0;
        members += player->hall_of_fame != 0 ? 1 : 0;
    }
    state.counters["players"] = w.world.database->players.get_count();
    state.counters["retired"] = retired;
    state.counters["hall_of_fame"] = members;
    PAGE_BASE* page = HISTORY_WORLD::shown();
    if (page == nullptr || page->page_id != link.page_id) {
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

PAGE_LINK history_tab(int32_t tab) {
    PAGE_LINK link;
    link.page_id = LEAGUE_HISTORY_PAGE_ID;
    link.write_int(tab);
    link.write_int(0);
    return link;
}

void BM_MilestoneWatchBuild(benchmark::State& state) { time_page_builds(state, history_tab(HISTORY_TAB_MILESTONE_HITTERS)); }
BENCHMARK(BM_MilestoneWatchBuild)->Unit(benchmark::kMillisecond);

void BM_RetiredAndActivePlayersBuild(benchmark::State& state) {
    time_page_builds(state, history_tab(HISTORY_TAB_ALL_PLAYERS));
}
BENCHMARK(BM_RetiredAndActivePlayersBuild)->Unit(benchmark::kMillisecond);

void BM_OneLetterSearchBuild(benchmark::State& state) {
    time_page_builds(state, global_find_page_link("a"));
    close_shared_world();
}
// A fixed count: the benchmark runs once, so the world it closes is not played again.
BENCHMARK(BM_OneLetterSearchBuild)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
