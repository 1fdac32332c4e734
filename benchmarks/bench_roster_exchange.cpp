// Benchmark of the roster editor's exchange: the CSV export of the whole database and the roster import of
// the unchanged files, in a new world of 28 major-league clubs with a Triple A affiliate each, played through
// one season by the day driver. Counters: the players.csv lines and the lines written or read per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "farm_world.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/roster_import.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

FARM_WORLD& played() {
    static std::unique_ptr<FARM_WORLD> world = [] {
        FARM_SETTINGS settings;
        settings.name = "Exchange Bench";
        settings.seed = 23;
        settings.affiliate_levels = {2};
        auto made = std::make_unique<FARM_WORLD>(settings);
        bool played_games = false;
        for (int32_t day = 0; made->ready() && day < 400; ++day) {
            if (!made->next_day()) break;
            const uint8_t state = made->top->league_state;
            if (state == LEAGUE_STATE_REGULAR_SEASON || state == LEAGUE_STATE_PLAYOFFS) played_games = true;
            if (played_games && state == LEAGUE_STATE_OFFSEASON) break;
        }
        return made;
    }();
    return *world;
}

int32_t exported_players(DATABASE& database) {
    int32_t lines = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        lines += database.players.get_as<PLAYER>(i)->deleted == 0 ? 1 : 0;
    return lines;
}

void BM_CsvExport(benchmark::State& state) {
    FARM_WORLD& w = played();
    if (!w.ready()) {
        state.SkipWithError("the world could not be made");
        return;
    }
    const int32_t lines = exported_players(*w.database);
    for (auto _ : state) {
        if (!export_db(*w.database)) state.SkipWithError("the export failed");
    }
    state.counters["players_csv_lines"] = lines;
    state.counters["lines_per_second"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RosterImport(benchmark::State& state) {
    FARM_WORLD& w = played();
    if (!w.ready() || !export_db(*w.database)) {
        state.SkipWithError("the world or its files could not be made");
        return;
    }
    const int32_t lines = exported_players(*w.database);
    for (auto _ : state) {
        if (!import_db(*w.database)) state.SkipWithError("the import failed");
    }
    state.counters["players_csv_lines"] = lines;
    state.counters["lines_per_second"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RosterImport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
