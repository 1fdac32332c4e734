// Benchmark of the team page's statistics and money tabs on a generated world of 30 clubs after a whole
// regular season (40 games a club), the first club shown on a 1600 x 1000 screen:
// one build of each of the batting, pitching and fielding leaders tabs and of the advanced info tab. Each
// reads the whole organisation and every club of the league; they are built when shown, never per frame.
#include <benchmark/benchmark.h>

#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "pages/team/team_page.h"
#include "wm_system.h"

namespace {

struct FRONT_OFFICE_WORLD {
    FRONT_OFFICE_WORLD() : world(settings()) {
        if (!world.ready()) return;
        // Through the regular season: until the league's playoffs (or the off-season) begin.
        for (int32_t day = 0; day < 600 && world.top->league_state < 3; ++day)
            if (!world.next_day()) break;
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
    ~FRONT_OFFICE_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Front Office Bench";
        s.seed = 85;
        s.teams = 30;
        s.games = 40;
        s.affiliate_levels = {2};
        s.human_manager = false;  // a human club waits for its manager in the preseason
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
void BM_FrontOfficeTab(benchmark::State& state) {
    FRONT_OFFICE_WORLD w;
    const auto tab = static_cast<int32_t>(state.range(0));
    TEAM_PAGE* page = w.world.ready() ? w.open_team(tab) : nullptr;
    if (page == nullptr || page->team == nullptr) {
        state.SkipWithError("no world or no team page");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->delete_children(false, true);
        state.ResumeTiming();
        page->create_page();
    }
    state.counters["games"] = page->team->g;
    state.counters["league_state"] = w.world.top->league_state;
    state.counters["leader_boxes"] = static_cast<double>(page->leader_boxes.size());
}
BENCHMARK(BM_FrontOfficeTab)
    ->Arg(TEAM_TAB_BATTING_LEADERS)
    ->Arg(TEAM_TAB_PITCHING_LEADERS)
    ->Arg(TEAM_TAB_FIELDING_LEADERS)
    ->Arg(TEAM_TAB_ADVANCED)
    ->Unit(benchmark::kMillisecond);

}  // namespace
