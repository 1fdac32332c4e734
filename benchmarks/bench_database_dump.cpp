// Benchmark of the database dumps: a 30-team world whose regular season has been played, dumped in each
// form, by family of tables (rows per second, bytes and time per family).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "farm_world.h"
#include "model/world/scheduled_game.h"
#include "reports/dump/db_dump_engine.h"
#include "reports/dump/dump_tables.h"
#include "simulation/day/game_runner.h"
#include "test_support.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

// The world, made once: every regular-season game played.
FARM_WORLD& farm() {
    // Built on the first call and shared by all later ones, so the season is played only once. The
    // callers ask for it before their timed loops. A world that isn't ready is returned all the
    // same, so they must check ready() first.
    static std::unique_ptr<FARM_WORLD> world = [] {
        FARM_SETTINGS settings;
        settings.name = "Dump Bench";
        settings.seed = 23;
        settings.teams = 30;
        settings.affiliate_levels = {};
        auto made = std::make_unique<FARM_WORLD>(settings);
        if (!made->ready()) return made;
        gs_game_database = made->database;
        WORLD& w = made->world();
        for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
            auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
            // Plays only regular-season games that are neither deleted nor already played; the
            // slot itself may be null.
            if (game != nullptr && !game->deleted && !game->played && game->game_type == GT_REGULAR)
                play_game_unattended(*game);
        }
        return made;
    }();
    return *world;
}

// The families of tables, by their first and last profile entries.
struct FAMILY {
    // Both ends are included: "players", 28 to 35, stands for eight profile entries.
    const char* name;
    int32_t first;
    int32_t last;
};
// The ranges follow each other from 3 to 63 without gap or overlap. The benchmark's second
// argument indexes this array, so a new family also needs a new value in the argument list below.
const FAMILY families[] = {{"leagues", 3, 14},        {"games", 15, 16},         {"human managers", 17, 23},
                           {"coaches to cities", 24, 27}, {"players", 28, 35},    {"player lines", 36, 45},
                           {"teams", 46, 57},         {"team seasons", 58, 63}};

void BM_DumpFamily(benchmark::State& state) {
    FARM_WORLD& w = farm();
    if (!w.ready()) {
        state.SkipWithError("the world could not be made");
        return;
    }
    // Set here for each run, since farm() sets it only while it builds the world.
    gs_game_database = w.database;
    // The first argument is the dump's form: 0 for Access, 1 for MySQL, and 2 for CSV.
    const auto mode = static_cast<int32_t>(state.range(0));
    const FAMILY& family = families[state.range(1)];
    state.SetLabel(std::string(family.name) + (mode == 0 ? " access" : mode == 1 ? " mysql" : " csv"));
    // A new folder for each run, so that the count below sees this run's files only.
    test_support::TEMP_FOLDER folder;
    // The profile is written under the name that the engine is given next, so it has to come
    // first.
    write_default_dump_profile("db_dump_bench");
    DB_DUMP_ENGINE engine(mode, test_support::folder_at(folder.path()), "db_dump_bench");
    for (auto _ : state) {
        for (int32_t entry = family.first; entry <= family.last; ++entry) dump_table_of_entry(engine, entry);
    }
    // Counted from the finished files after the timing. A row here is a line of text, so any
    // header or statement line in a file counts as well.
    int64_t rows = 0;
    int64_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        bytes += static_cast<int64_t>(file.file_size());
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) ++rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["bytes"] = static_cast<double>(bytes);
    // The rows of one dump times the passes, divided by the measured time: 50,000 rows in half a
    // second give 100,000 per second.
    state.counters["rows_per_second"] =
        benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Three forms by eight families make 24 runs, each timed over a single pass.
BENCHMARK(BM_DumpFamily)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4, 5, 6, 7}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The whole MySQL dump, kept in the folder named by DUMP_BENCH_OUT (when set) for timing its load into a
// MariaDB server by hand.
void BM_DumpWholeMysql(benchmark::State& state) {
    FARM_WORLD& w = farm();
    if (!w.ready()) {
        state.SkipWithError("the world could not be made");
        return;
    }
    gs_game_database = w.database;
    // getenv returns null when the variable isn't set, and the dump then goes to the scratch
    // folder.
    const char* kept = std::getenv("DUMP_BENCH_OUT");
    test_support::TEMP_FOLDER scratch;
    const std::string folder = kept != nullptr ? kept : scratch.path();
    std::filesystem::create_directories(folder);
    write_default_dump_profile("db_dump_bench");
    for (auto _ : state) {
        // Made inside the loop, so setting up the engine is part of the time here, unlike in the
        // benchmark by family.
        DB_DUMP_ENGINE engine(SQLDB_MODE_MYSQL, test_support::folder_at(folder), "db_dump_bench");
        engine.dump();
    }
    int64_t bytes = 0;
    // Adds up every file in the folder, so the figure is the dump's own size when the folder was
    // empty at the start.
    for (const auto& file : std::filesystem::directory_iterator(folder)) bytes += static_cast<int64_t>(file.file_size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DumpWholeMysql)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
