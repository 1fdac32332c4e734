// Benchmarks of the game on its hot path: the plate-appearance outcome with fixed players, and whole
// unattended games of the fixture teams (time per game with its 95th percentile, pitches, steps and heap
// allocations per game, counted by a replaced global allocator).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "counting_allocator.h"
#include "game_fixture.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"
#include "zirk/ptrarray.h"

namespace {

using game_fixture::FIXTURE;

// The plate-appearance outcome of the same batter against the same pitcher.
void BM_PlateAppearanceOutcome(benchmark::State& state) {
    FIXTURE fixture;
    zirk_srand(1);
    auto game = game_fixture::started_game(fixture);
    for (GAME_PLAYER& block : game->players) block.pitch_budget = 10000;
    int64_t outcomes = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game->determine_plate_appearance_result());
        ++outcomes;
    }
    state.SetItemsProcessed(outcomes);
}
BENCHMARK(BM_PlateAppearanceOutcome);

// Whole unattended, non-detailed games; range(0) is the league's statistics
// level (3 keeps every plate-appearance record, 1 none).
void BM_UnattendedGame(benchmark::State& state) {
    FIXTURE fixture;
    fixture.league->stats_detail = static_cast<int32_t>(state.range(0));
    std::vector<double> milliseconds;
    int64_t games = 0, pitches = 0, steps = 0, plate_appearances = 0;
    int64_t allocations_all = 0, allocations_steps = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // A season of the two teams at the most: the schedule and the teams'
        // records start again, as a new season's would.
        if (fixture.world->scheduled_games.get_count() >= 162) {
            ptrarray_delete_all<SCHEDULED_GAME>(fixture.world->scheduled_games);
            for (auto& team : fixture.teams) {
                team->clear_game_results();
                team->g = team->w = team->l = 0;
            }
        }
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        zirk_srand(seed++);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const int64_t before = gs_allocations.load();
        GAME game(fixture.options(), fixture.setup(scheduled));
        game.prepare_game();
        game.start_game();
        const int64_t before_steps = gs_allocations.load();
        while (!game.game_over) game.play_next_step(0);
        const int64_t after_steps = gs_allocations.load();
        game.finish_game();
        const int64_t after = gs_allocations.load();
        const auto end = std::chrono::steady_clock::now();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        ++games;
        pitches += game.pitch_count;
        steps += game.step_count;
        for (const GAME_PLAYER& block : game.players) plate_appearances += block.batting.pa;
        allocations_all += after - before;
        allocations_steps += after_steps - before_steps;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    double sum = 0;
    for (double ms : milliseconds) sum += ms;
    const size_t p95 = std::min(milliseconds.size() - 1, milliseconds.size() * 95 / 100);
    state.counters["ms_mean"] = sum / games;
    state.counters["ms_p95"] = milliseconds[p95];
    state.counters["pitches"] = static_cast<double>(pitches) / games;
    state.counters["steps"] = static_cast<double>(steps) / games;
    state.counters["plate_app"] = static_cast<double>(plate_appearances) / games;
    state.counters["allocs"] = static_cast<double>(allocations_all) / games;
    state.counters["allocs_steps"] = static_cast<double>(allocations_steps) / games;
    state.counters["allocs_per_pitch"] = static_cast<double>(allocations_steps) / pitches;
}
BENCHMARK(BM_UnattendedGame)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
