// Benchmarks of the player involvement caches on a generated world with ten played seasons (built once,
// through the season benchmark's world and day driver): building the caches, and a team's career leaders
// and the league's career leaderboard with the caches and without them.
//
// FENWOLD_INVOLVEMENT_SEASONS (default 10) and FENWOLD_INVOLVEMENT_TEAMS (default 8, even) set the world.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "database/database.h"
#include "model/league/history_leaderboards.h"
#include "model/league/league.h"
#include "model/player/player_involvement.h"
#include "model/team/team.h"
#include "model/team/team_leaders.h"
#include "season_measures.h"
#include "zirk/ptrarray.h"

namespace {

int32_t setting(const char* name, int32_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// The world, made and played on first use; null when it could not be. It is never freed: the program's
// own static records go before a static world's destructor would run.
season_measures::BENCH_WORLD* played_world() {
    static season_measures::BENCH_WORLD* kept = nullptr;
    static bool tried = false;
    if (tried) return kept;
    tried = true;
    std::unique_ptr<season_measures::BENCH_WORLD> world;
    season_measures::BENCH_WORLD_SETTINGS settings;
    settings.teams = setting("FENWOLD_INVOLVEMENT_TEAMS", 8);
    std::string error;
    world = season_measures::create_bench_world(settings, error);
    const int32_t seasons = setting("FENWOLD_INVOLVEMENT_SEASONS", 10);
    for (int32_t season = 1; world != nullptr && season <= seasons; ++season) {
        season_measures::SEASON_RUN run;
        if (!world->simulate_season(run, error)) world.reset();
    }
    if (world == nullptr) {
        std::fprintf(stderr, "bench_player_involvement: no world: %s\n", error.c_str());
        return nullptr;
    }
    const PTRARRAY& players = world->database().players;
    std::fprintf(stderr, "bench_player_involvement: %d seasons, %d players\n", seasons, players.get_count());
    kept = world.release();
    return kept;
}

// The first team of the top league.
TEAM* first_team(season_measures::BENCH_WORLD& world) {
    const PTRARRAY& teams = world.database().teams;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == world.top_league().league_id) return team;
    }
    return nullptr;
}

void BM_BuildCaches(benchmark::State& state) {
    season_measures::BENCH_WORLD* world = played_world();
    if (world == nullptr) {
        state.SkipWithError("no world");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(create_player_involvement_caches());
    state.counters["pairs"] = static_cast<double>(league_involved_players(world->top_league().league_id)->entries.size());
    free_player_involvement_caches();
}
BENCHMARK(BM_BuildCaches)->Unit(benchmark::kMillisecond);

// Argument: 0 without the caches, 1 with them (built outside the timing).
void BM_TeamCareerLeaders(benchmark::State& state) {
    season_measures::BENCH_WORLD* world = played_world();
    TEAM* team = world != nullptr ? first_team(*world) : nullptr;
    if (team == nullptr) {
        state.SkipWithError("no world");
        return;
    }
    if (state.range(0) == 1) create_player_involvement_caches();
    PTRARRAY list(0, 0);
    for (auto _ : state) {
        build_team_career_leader_list(*team, list, 511);
        build_team_career_leader_list(*team, list, 526);
    }
    state.counters["leaders"] = list.get_count();
    free_player_involvement_caches();
}
BENCHMARK(BM_TeamCareerLeaders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LeagueCareerLeaders(benchmark::State& state) {
    season_measures::BENCH_WORLD* world = played_world();
    if (world == nullptr) {
        state.SkipWithError("no world");
        return;
    }
    if (state.range(0) == 1) create_player_involvement_caches();
    PTRARRAY list(0, 0);
    for (auto _ : state) {
        build_career_leaders(world->top_league(), list, 511, 0);
        build_career_leaders(world->top_league(), list, 526, 0);
    }
    state.counters["leaders"] = list.get_count();
    free_player_involvement_caches();
}
BENCHMARK(BM_LeagueCareerLeaders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
