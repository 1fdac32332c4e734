// Benchmark of the leagues' daily transactions (waiver claims, signings, staff moves, draft-pick signings, the
// trade talks and offers) in a new world of a 28-team major league with its affiliated minor leagues, made
// and driven by the day driver as a game is: on a regular-season day five days after Opening Day, and on a
// day of the deadline week, three days before the trading deadline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "farm_world.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

// The world, made once and moved on by the benchmarks in their order.
FARM_WORLD& farm() {
    static std::unique_ptr<FARM_WORLD> world = [] {
        FARM_SETTINGS settings;
        settings.name = "Transactions Bench";
        settings.seed = 17;
        settings.affiliate_levels = {2, 3, 4, 4, 5, 6};
        settings.populate_nations = true;
        return std::make_unique<FARM_WORLD>(settings);
    }();
    return *world;
}

int32_t days_to_deadline(FARM_WORLD& w) {
    CALENDAR_DATE today = w.today();
    today.hour = today.minute = today.second = 0;
    CALENDAR_DATE deadline = w.top->trade_deadline_date;
    deadline.hour = deadline.minute = deadline.second = 0;
    return CALENDAR_DATE::get_days_difference(deadline, today);
}

void run_day(benchmark::State& state, FARM_WORLD& w) {
    state.counters["players"] = static_cast<double>(w.database->players.get_count());
    state.counters["leagues"] = static_cast<double>(w.world().leagues.get_count());
    const int32_t trades_before = w.database->trades.get_count();
    for (auto _ : state) {
        WORLD_DAY day(*w.database);
        day.daily_league_transactions();
        day.daily_league_update();
    }
    state.counters["trades"] = static_cast<double>(w.database->trades.get_count() - trades_before);
}

void BM_FarmTransactionsRegularDay(benchmark::State& state) {
    FARM_WORLD& w = farm();
    if (!w.ready()) {
        state.SkipWithError("the world could not be made");
        return;
    }
    int32_t season_days = 0;
    for (int32_t i = 0; i < 200 && season_days < 5; ++i) {
        w.next_day();
        if (w.top->league_state == LEAGUE_STATE_REGULAR_SEASON) ++season_days;
    }
    run_day(state, w);
}

void BM_FarmTransactionsDeadlineWeek(benchmark::State& state) {
    FARM_WORLD& w = farm();
    if (!w.ready()) {
        state.SkipWithError("the world could not be made");
        return;
    }
    for (int32_t i = 0; i < 200 && days_to_deadline(w) > 3; ++i) w.next_day();
    if (days_to_deadline(w) != 3) {
        state.SkipWithError("the deadline week was not reached");
        return;
    }
    run_day(state, w);
}

BENCHMARK(BM_FarmTransactionsRegularDay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FarmTransactionsDeadlineWeek)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
