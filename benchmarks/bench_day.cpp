// Benchmark of the day driver: a world year of simulate_day with one league of 30 generated teams (a
// 162-game season from 1 April, its playoffs and the off-season), the milliseconds per season, playoff and
// off-season day and each stage's share of the year from the days' profile lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "day_world.h"
#include "model/league/league_records.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

constexpr int32_t DAYS = 365;
// Has to match the number of stage fields in a profile line, since the reading loop below takes
// that many after the first three.
constexpr int32_t STAGES = 19;

void BM_WorldYearOfDays(benchmark::State& state) {
    // Index 0 is the regular season, 1 the playoffs and 2 every other league state; days, kind and
    // names use the same order.
    double ms[3] = {};     // season, playoffs, off-season
    int32_t days[3] = {};  // days of each
    double stage_ms[STAGES] = {};
    double profiled_ms = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        DAY_WORLD w(30, 7);
        WORLD& world = w.world();
        // date() takes day, month, year, unlike set_date: the opening day below is 1 April 2030.
        world.add_league_event(date(2, 2, 2030), EVENT_PRESEASON, 1, "2030 Preseason begins");
        world.add_league_event(date(1, 3, 2030), EVENT_SPRING_TRAINING, 1, "2030 Spring Training Begins");
        world.add_league_event(date(1, 4, 2030), EVENT_OPENING_DAY, 1, "2030 OPENING DAY");
        if (!world.create_league_schedule(1, 162, date(1, 4, 2030), 3, true, false, 0, false)) {
            state.SkipWithError("no schedule");
            return;
        }
        performance_tests_enabled = 1;
        WORLD_DAY day(*w.database);
        state.ResumeTiming();
        for (int32_t i = 0; i < DAYS; ++i) {
            // Read before the day is simulated, so a day on which the league changes state counts
            // under the state it began in.
            const uint8_t league_state = w.league->league_state;
            const int32_t kind = league_state == LEAGUE_STATE_REGULAR_SEASON ? 0
                                 : league_state == LEAGUE_STATE_PLAYOFFS  ? 1
                                                                          : 2;
            // The library gives only one total for the year, so each day gets its own clock to
            // split the time by kind.
            const auto start = std::chrono::steady_clock::now();
            day.simulate_day(false);
            const auto end = std::chrono::steady_clock::now();
            ms[kind] += std::chrono::duration<double, std::milli>(end - start).count();
            ++days[kind];
            // Done after the clock has stopped, so a notice left by one day is gone before the
            // next at no cost to the day's figure.
            if (is_notice_pending()) clear_pending_notice();
            // date, total, per game, then the stages
            const std::string& line = day.last_profile_line();
            size_t at = 0;
            // Fields 0 to 2 are the date, total and time per game; 3 to 21 are the 19 stages. A
            // field counts only if a tab ends it, and an empty or short line stops the loop
            // without adding more.
            for (int32_t field = 0; field < 3 + STAGES; ++field) {
                const size_t tab = line.find('\t', at);
                if (tab == std::string::npos) break;
                const double value = std::strtod(line.substr(at, tab - at).c_str(), nullptr);
                if (field == 1) profiled_ms += value;
                if (field >= 3) stage_ms[field - 3] += value;
                at = tab + 1;
            }
        }
        state.PauseTiming();
        performance_tests_enabled = 0;
        state.ResumeTiming();
    }
    const char* names[3] = {"ms_per_season_day", "ms_per_playoff_day", "ms_per_offseason_day"};
    for (int32_t k = 0; k < 3; ++k)
        if (days[k] > 0) state.counters[names[k]] = ms[k] / days[k];
    for (int32_t s = 0; s < STAGES; ++s) {
        // A stage with 20 ms of a profiled 400 ms is shown as 5 percent. Stages are numbered from
        // 1 in the counter names, and those that took no time are left out.
        if (profiled_ms > 0.0 && stage_ms[s] > 0.0)
            state.counters["stage_" + std::to_string(s + 1) + "_pct"] = 100.0 * stage_ms[s] / profiled_ms;
    }
}
BENCHMARK(BM_WorldYearOfDays)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
