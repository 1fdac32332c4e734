// Benchmarks of the player records on the daily path: adding a game line to a
// season total, and a player's stored form written and read back (saving and
// loading a world does this for every player), in memory and through a data
// file as a save writes it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/message.h"

namespace {

BASIC_BATTING_STATS sample_game_line() {
    BASIC_BATTING_STATS line;
    line.year = 2026;
    line.team_id = 3;
    line.league_id = 1;
    line.ab = 4;
    line.h = 2;
    line.d = 1;
    line.hr = 1;
    line.bb = 1;
    line.pa = 5;
    line.r = 1;
    line.rbi = 2;
    line.k = 1;
    line.g = 1;
    line.gs = 1;
    return line;
}

void BM_AccumulateGameLine(benchmark::State& state) {
    const BASIC_BATTING_STATS line = sample_game_line();
    BATTING_STATS total;
    for (auto _ : state) {
        total.accumulate_basic_batting(line);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_AccumulateGameLine);

// A player with a career of season lines: range(0) seasons.
void fill_career(PLAYER& player, int32_t seasons) {
    for (int32_t year = 0; year < seasons; ++year) {
        auto* line = new BASIC_BATTING_STATS(sample_game_line());
        line->year = static_cast<int16_t>(2000 + year);
        player.lists_part().season_batting_lines.add(line);
    }
}

void BM_PlayerStoredFormRoundTrip(benchmark::State& state) {
    PLAYER player;
    fill_career(player, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        MESSAGE device;
        player.put_to_data_device(device);
        device.seek(0, false);
        PLAYER back;
        benchmark::DoNotOptimize(back.get_from_data_device(device));
    }
}
BENCHMARK(BM_PlayerStoredFormRoundTrip)->Arg(0)->Arg(15);

// 400 players of range(0) seasons written to a data file field by field and
// read back, as a save and a load go through their players.
void BM_PlayerDataFileRoundTrip(benchmark::State& state) {
    constexpr int32_t PLAYERS = 400;
    PLAYER player;
    fill_career(player, static_cast<int32_t>(state.range(0)));
    char pattern[] = "/tmp/fenwold_bench_XXXXXX";
    const char* made = mkdtemp(pattern);
    FOLDER folder;
    if (made == nullptr || !folder.set_absolute_path(made)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    for (auto _ : state) {
        DATA_FILE* file = folder.open_data_file("players.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
        for (int32_t i = 0; i < PLAYERS; ++i) player.put_to_data_device(*file);
        close_data_file(&file);
        file = folder.open_data_file("players.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
        for (int32_t i = 0; i < PLAYERS; ++i) {
            PLAYER back;
            benchmark::DoNotOptimize(back.get_from_data_device(*file));
        }
        close_data_file(&file);
    }
    unlink((std::string(made) + "/players.dat").c_str());
    rmdir(made);
}
BENCHMARK(BM_PlayerDataFileRoundTrip)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
