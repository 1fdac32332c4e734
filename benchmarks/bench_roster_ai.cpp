// The computer general manager's hot paths: a Monday's rebuild of depth charts, lineups and pitching
// staffs, and one day of the roster routine over whole organisations.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "roster_world.h"

namespace {

using record_world::RECORD_WORLD;

using roster_world::fill_team;

void BM_MondayLineupRebuild(benchmark::State& state) {
    RECORD_WORLD world;
    LEAGUE& league = world.add_forty_man_major_league();
    league.avg_rating_stuff = 100;
    league.ai_rotation_size = 5;
    std::vector<TEAM*> teams;
    int32_t seed = 7;
    for (int32_t t = 0; t < 200; ++t) {
        TEAM& team = world.add_team(league.league_id);
        fill_team(world, team, seed, 25);
        teams.push_back(&team);
    }
    for (auto _ : state) {
        for (TEAM* team : teams) team->rebuild_lineups_and_staff();
        benchmark::DoNotOptimize(teams.front()->lineups[0][0].player_id);
    }
    // Seconds per iteration x 1000 / teams (the counter is elapsed time / (value x iterations)).
    state.counters["ms_per_team"] = benchmark::Counter(
        static_cast<double>(teams.size()) / 1000.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MondayLineupRebuild)->Unit(benchmark::kMillisecond);

void BM_DailyRosterRoutine(benchmark::State& state) {
    RECORD_WORLD world;
    world.calendar.current_date.set_date(6, 2010, 7);  // a Monday in season
    const std::vector<TEAM*> parents = roster_world::build_organisations(world, 30, 4, 27, 11).parents;
    for (auto _ : state) {
        for (TEAM* parent : parents) parent->manage_roster_ai(true, false, false);
        benchmark::DoNotOptimize(parents.front()->rotation[0]);
    }
    state.counters["ms_per_organisation"] = benchmark::Counter(
        static_cast<double>(parents.size()) / 1000.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DailyRosterRoutine)->Unit(benchmark::kMillisecond);

}  // namespace
