// Benchmark of the team page on a generated world of 28 clubs with four affiliated levels each, ten days
// into the regular season, the human manager running the first club (a 40-man organisation head) on a
// 1600 x 1000 screen: one build of each of the pitching staff, the four lineups, the lineups overview and
// the seven-day lineups tabs, and of the transactions overview with its roster panels.
#include <benchmark/benchmark.h>

#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "model/staff/human_manager.h"
#include "pages/team/team_page.h"
#include "wm_system.h"

namespace {

struct TEAM_PAGE_WORLD {
    TEAM_PAGE_WORLD() : world(settings()) {
        if (!world.ready()) return;
        for (int32_t day = 0; day < 400 && world.top->league_state < 2; ++day) world.next_day();
        for (int32_t day = 0; day < 10; ++day) world.next_day();
        harness.open_window(1600, 1000);
        wm_system_build();
        wm_system().transition_time = 0;
        local_user() = LOCAL_USER{};
        team_page_settings() = TEAM_PAGE_SETTINGS{};
        install_team_page();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frames(2);
    }
    ~TEAM_PAGE_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Team Page Bench";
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
    TEAM_PAGE* open_team(int32_t tab) {
        const HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
        const std::vector<TEAM*> clubs = world.teams_of(*world.top);
        const int32_t team_id = manager != nullptr && manager->team_id > 0 ? manager->team_id
                                : clubs.empty()                          ? 0
                                                                         : clubs.front()->team_id;
        if (!open_page(TEAM_PAGE_ID, team_id, tab)) return nullptr;
        wm_apply_area_page(wm_system(), WM_AREA_MAIN);
        frames(2);
        return dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }

    farm_world::FARM_WORLD world;
    test_support::PLATFORM_HARNESS harness;
};

// Opens the page on the tab, then times its builds alone (the widgets of the last build removed untimed).
void BM_TeamPageTab(benchmark::State& state) {
    TEAM_PAGE_WORLD w;
    const auto tab = static_cast<int32_t>(state.range(0));
    TEAM_PAGE* page = w.world.ready() ? w.open_team(tab) : nullptr;
    if (page == nullptr || page->team == nullptr) {
        state.SkipWithError("no world or no team page");
        return;
    }
    int32_t panels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->delete_children(false, true);
        state.ResumeTiming();
        page->create_page();
    }
    for (SMALL_PLAYER_LIST_PANEL* panel : page->roster_list_panels) panels += panel != nullptr ? 1 : 0;
    state.counters["roster_panels"] = panels;
}
BENCHMARK(BM_TeamPageTab)
    ->Arg(TEAM_TAB_PITCHING)
    ->Arg(12)
    ->Arg(13)
    ->Arg(14)
    ->Arg(15)
    ->Arg(TEAM_TAB_LINEUPS_OVERVIEW)
    ->Arg(TEAM_TAB_SEVEN_DAY)
    ->Arg(TEAM_TAB_TRANSACTIONS)
    ->Unit(benchmark::kMillisecond);

}  // namespace
