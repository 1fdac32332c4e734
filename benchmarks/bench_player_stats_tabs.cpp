// Benchmark of the player page's statistics tabs on a generated world after three simulated seasons (eight
// clubs, 40 games a season, a Triple A level): one build of the career batting tab and the batting game log
// for the hitter with the most plate appearances, and of the opponents batting splits (every loaded
// player's plate appearances walked) and the pitching game log for the pitcher with the most innings.
#include <benchmark/benchmark.h>

#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "pages/game/game_player_view.h"
#include "pages/player/player_page.h"
#include "wm_system.h"

namespace {

struct VETERANS_WORLD {
    VETERANS_WORLD() : world(settings()) {
        // The page history and links are made before this world is done, so that they outlive it at exit.
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
        if (!world.ready()) return;
        const int32_t first_year = world.top->season_year;
        for (int32_t day = 0; day < 4 * 366 && world.top->season_year < first_year + 3; ++day) world.next_day();
        int64_t most_pa = -1;
        int64_t most_outs = -1;
        for (int32_t i = 0; i < world.database->players.get_count(); ++i) {
            const auto* player = static_cast<const PLAYER*>(world.database->players.get(i));
            if (player == nullptr) continue;
            int64_t pa = 0;
            int64_t outs = 0;
            for (int32_t k = 0; k < player->lists().season_batting_lines.get_count(); ++k)
                pa +=
                    static_cast<const BASIC_BATTING_STATS*>(player->lists().season_batting_lines.get(k))->pa;
            for (int32_t k = 0; k < player->lists().season_pitching_lines.get_count(); ++k) {
                const auto* line =
                    static_cast<const BASIC_PITCHING_STATS*>(player->lists().season_pitching_lines.get(k));
                outs += 3 * line->ip + line->ipf;
            }
            if (pa > most_pa) {
                most_pa = pa;
                hitter = player->id;
            }
            if (outs > most_outs) {
                most_outs = outs;
                pitcher = player->id;
            }
        }
        harness.open_window(1280, 900);
        wm_system_build();
        wm_system().transition_time = 0;
        local_user() = LOCAL_USER{};
        local_user().active_league_id = world.top->league_id;
        install_player_page();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frames(2);
    }
    ~VETERANS_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Player Stats Bench";
        s.seed = 41;
        s.teams = 8;
        s.games = 40;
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
    int32_t hitter = 0;
    int32_t pitcher = 0;
};

VETERANS_WORLD& veterans() {
    static VETERANS_WORLD world;
    return world;
}

// Opens the player's page on the tab, then times its builds alone (the widgets of the last build removed
// untimed).
void time_tab_builds(benchmark::State& state, bool pitcher, int32_t tab) {
    VETERANS_WORLD& w = veterans();
    const int32_t id = pitcher ? w.pitcher : w.hitter;
    if (!w.world.ready() || id <= 0 || !open_page(PLAYER_PAGE_ID, id, tab)) {
        state.SkipWithError("no world");
        return;
    }
    wm_apply_area_page(wm_system(), WM_AREA_MAIN);
    w.frames(2);
    PAGE_BASE* page = VETERANS_WORLD::shown();
    if (page == nullptr || page->page_id != PLAYER_PAGE_ID) {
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

void BM_CareerBattingTab(benchmark::State& state) { time_tab_builds(state, false, 5); }
BENCHMARK(BM_CareerBattingTab)->Unit(benchmark::kMillisecond);

void BM_BattingGameLog(benchmark::State& state) { time_tab_builds(state, false, 7); }
BENCHMARK(BM_BattingGameLog)->Unit(benchmark::kMillisecond);

void BM_OpponentsBattingSplits(benchmark::State& state) { time_tab_builds(state, true, 12); }
BENCHMARK(BM_OpponentsBattingSplits)->Unit(benchmark::kMillisecond);

void BM_PitchingGameLog(benchmark::State& state) { time_tab_builds(state, true, 13); }
BENCHMARK(BM_PitchingGameLog)->Unit(benchmark::kMillisecond);

// The live game screen's view of the batting against the pitcher: the same builder in the game screen's
// frame, its header and tab table included.
class VIEW_HOST : public WM_PAGE_BASE {
public:
    VIEW_HOST() : WM_PAGE_BASE(0, WM_AREA_MAIN) {}
    void create(WM_SYSTEM*) override {}
};

void BM_GameScreenOpponentsView(benchmark::State& state) {
    VETERANS_WORLD& w = veterans();
    if (!w.world.ready() || w.pitcher <= 0) {
        state.SkipWithError("no world");
        return;
    }
    VIEW_HOST host;
    for (auto _ : state) {
        state.PauseTiming();
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->delete_children(false, true);
        state.ResumeTiming();
        GAME_PLAYER_VIEW view(w.pitcher, GAME_VIEW_OPPONENT_SPLITS);
        view.build(host);
    }
}
BENCHMARK(BM_GameScreenOpponentsView)->Unit(benchmark::kMillisecond);

}  // namespace
