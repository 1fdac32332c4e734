// Benchmark of the live game screen on a generated 30-team world in its regular season (one league, two
// sub-leagues of two divisions, a human manager): the user's game of the day opened, both sides left to the
// computer, "Instant" chosen and the game started with the day's 14 other games running beside it; the
// broadcast view is then stepped frame by frame to the end of the game. Reported: the frames and the time of
// one frame on average.
#include <benchmark/benchmark.h>

#include <chrono>

#include "database/database.h"
#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_rules.h"
#include "pages/page_makers.h"
#include "wm_system.h"
#include "zirk/ptrarray.h"

namespace {

struct LIVE_GAME_WORLD {
    LIVE_GAME_WORLD() : world(settings()) {
        if (!world.ready()) return;
        for (int32_t day = 0; day < 400 && world.top->league_state < 2; ++day) world.next_day();
        for (int32_t day = 0; day < 10 && todays_game() == nullptr; ++day) world.next_day();
        harness.open_window(1024, 768);
        // Every read of the clock moves it on, so that a play's last line gives way to the next play.
        harness.clock().set_auto_step(50);
        wm_system_build();
        wm_system().transition_time = 0;
        local_user() = LOCAL_USER{};
        local_user().active_league_id = world.top->league_id;
        install_page_makers();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frames(2);
    }
    ~LIVE_GAME_WORLD() {
        wm_close_all_dialogs();
        wm_system_destroy();
        page_history() = PAGE_HISTORY{};
        page_links() = PAGE_LINK_LISTS{};
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Live Game Bench";
        s.seed = 70;
        s.teams = 30;
        s.games = 162;
        s.affiliate_levels.clear();
        s.human_manager = true;
        return s;
    }
    SCHEDULED_GAME* todays_game() {
        PTRARRAY list;
        get_games_on_date(world.world().scheduled_games, list, 0, world.today());
        const int32_t own = gs_game_database->current_human_manager->team_id;
        SCHEDULED_GAME* found = nullptr;
        for (int32_t i = 0; i < list.get_count() && found == nullptr; ++i) {
            auto* game = list.get_as<SCHEDULED_GAME>(i);
            if (game->played == 0 && (game->home_team == own || game->away_team == own)) found = game;
        }
        list.remove_all();
        return found;
    }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            wm_run_frame();
        }
    }
    void apply(int32_t result) {
        if (result >= WM_RESULT_SWITCH) wm_apply_area_page(wm_system(), WM_AREA_GAME);
        if (result == WM_RESULT_RECREATE_AREA) wm_area(WM_AREA_GAME)->refresh_requested = 1;
        frames(1);
    }

    farm_world::FARM_WORLD world;
    test_support::PLATFORM_HARNESS harness;
};

void BM_BroadcastFrameAtInstant(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        LIVE_GAME_WORLD w;
        SCHEDULED_GAME* scheduled = w.world.ready() ? w.todays_game() : nullptr;
        if (scheduled == nullptr || !open_live_game_screen(*scheduled)) {
            state.SkipWithError("no game today");
            return;
        }
        w.frames(2);
        GAME_PAGE* page = live_game_page();
        local_user().pbp_speed = PBP_SPEED_INSTANT;
        local_user().live_game_pauses = 0;
        local_user().simulate_world_in_background = 1;
        // The computer runs every area of both sides.
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            for (const int32_t area : {GS_OFFENSE_CONTROL, GS_BASERUNNING_CONTROL, GS_PITCHING_CONTROL,
                                       GS_DEFENSE_CONTROL, GS_SUBSTITUTIONS_CONTROL})
                page->set_side_control(side, area, false);
        w.apply(WM_RESULT_RECREATE_AREA);
        w.apply(live_game_page()->handle(nullptr, GS_START_GAME, 0));
        page = live_game_page();
        const size_t side_games = page->game != nullptr ? page->game->side_games.size() : 0;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        int64_t frames = 0;
        while (frames < 200000 && live_game_page()->game != nullptr && !live_game_page()->game->game_over) {
            w.frames(1);
            ++frames;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["side_games"] = static_cast<double>(side_games);
        state.counters["ms_per_frame"] = frames > 0 ? 1000.0 * seconds / static_cast<double>(frames) : 0.0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BroadcastFrameAtInstant)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
