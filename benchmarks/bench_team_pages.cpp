// The team report pages' costs on a world of thirty clubs with a short season played: every team's home
// page, one team's whole batting and pitching families (144 and 120 pages), and every club's pages as a
// complete report set's team pass writes them (the families whole), with and without the player
// involvement caches.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "farm_world.h"
#include "model/player/player_involvement.h"
#include "model/world/world.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "simulation/day/game_runner.h"
#include "test_support.h"

namespace {

// Generates a league, points the report services at its database and templates, and plays its
// unplayed regular games so that the report pages have statistics to show. Each benchmark builds
// its own world before its timed loop and gives up with an error if the farm is not ready. The
// loops then call the page makers by team id, counting from 1 to the number of teams where they
// cover all clubs. The player involvement caches are global to the process, so the benchmarks that
// create them also free them.
struct TEAM_PAGES_WORLD {
    TEAM_PAGES_WORLD() : farm(settings()) {
        if (!farm.ready()) return;
        define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
        FOLDER custom("$MYCUSTDATA");
        // Overwriting existing files lets every benchmark repeat this copy into the same folder
        // without an error.
        std::filesystem::copy(test_support::source_folder() + "/data/templates", std::string(custom.get_path()) + "/templates",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        gs_game_database = farm.database;
        farm.database->refresh_report_assets();
        clear_templates();
        install_report_services();
        WORLD& w = farm.world();
        for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
            auto* scheduled = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
            // The checks run from left to right, so a game is played only if it exists, is
            // unplayed and is a regular one. It is counted only when the runner reports success.
            if (scheduled != nullptr && !scheduled->played && scheduled->game_type == GT_REGULAR &&
                play_game_unattended(*scheduled))
                ++games;
        }
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Team Pages";
        s.teams = 30;
        s.games = 12;
        s.affiliate_levels = {};
        return s;
    }
    farm_world::FARM_WORLD farm;
    int32_t games = 0;
};

void BM_TeamHomePages(benchmark::State& state) {
    TEAM_PAGES_WORLD world;
    if (!world.farm.ready()) {
        state.SkipWithError("no world");
        return;
    }
    const int32_t teams = world.farm.database->teams.get_count();
    for (auto _ : state)
        for (int32_t id = 1; id <= teams; ++id) make_team_home_page(id);
    // The library multiplies this value by the iteration count before dividing by time: 30 teams
    // over 3 iterations count as 90 pages.
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(teams), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["games"] = world.games;
}
BENCHMARK(BM_TeamHomePages)->Iterations(3)->Unit(benchmark::kMillisecond);

// A team's whole batting and pitching families: 144 and 120 pages.
void write_statistics_families(int32_t team_id) {
    // Two sets of 72 splits make 144 batting pages.
    for (int32_t set = 0; set <= 1; ++set)
        for (int32_t split = 1; split <= 72; ++split) make_team_batting_stats_page(team_id, set, split);
    // Four sets of 30 splits make 120 pitching pages, so one call writes 264 pages in all, the
    // figure the families benchmark reports.
    for (int32_t set = 0; set <= 3; ++set)
        for (int32_t split = 1; split <= 30; ++split) make_team_pitching_stats_page(team_id, set, split);
}

// Argument 1: with the involvement caches built first, as a report set does.
void BM_TeamStatisticsFamilies(benchmark::State& state) {
    TEAM_PAGES_WORLD world;
    if (!world.farm.ready()) {
        state.SkipWithError("no world");
        return;
    }
    const bool caches = state.range(0) != 0;
    // Built before the loop, so the time covers only the page writing with the caches ready.
    if (caches) create_player_involvement_caches();
    for (auto _ : state) {
        write_statistics_families(1);
    }
    // Freed while the world still exists; it is destroyed when the function returns.
    if (caches) free_player_involvement_caches();
    state.counters["pages_per_second"] = benchmark::Counter(264.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TeamStatisticsFamilies)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Argument 1: with the involvement caches, as a report set builds them before its passes.
void BM_TeamPassOfThirtyClubs(benchmark::State& state) {
    TEAM_PAGES_WORLD world;
    if (!world.farm.ready()) {
        state.SkipWithError("no world");
        return;
    }
    const bool caches = state.range(0) != 0;
    const int32_t teams = world.farm.database->teams.get_count();
    int64_t pages = 0;
    for (auto _ : state) {
        // Here building and freeing the caches happen inside the timed loop, so the result shows
        // whether they pay for themselves over a whole pass.
        if (caches) create_player_involvement_caches();
        for (int32_t id = 1; id <= teams; ++id) {
            // These nine makers take only a team id, so one array of function pointers can drive
            // them; those needing more arguments are called separately below.
            ZIRK_STRING (*const single[])(int32_t) = {make_team_home_page,     make_team_fielding_stats_page,
                                                     make_team_roster_page,   make_team_stats_page,
                                                     make_team_personnel_page, make_team_top_prospects_page,
                                                     make_team_positional_strength_page,
                                                     make_team_player_salary_report, make_team_financial_report};
            for (auto make : single) make(id);
            write_statistics_families(id);
            make_team_ratings_report(id, -1);
            make_team_potential_ratings_report(id, -1);
            for (int32_t month = 1; month <= 12; ++month) make_team_schedule_page(id, month);
            // Nine single pages, both statistics families, two ratings reports and twelve monthly
            // schedules make 287 pages per club, or 8,610 for 30 clubs. Adding a maker above means
            // changing this sum too.
            pages += 9 + 144 + 120 + 2 + 12;
        }
        if (caches) free_player_involvement_caches();
    }
    // The total grows over all iterations, so it is divided here to give the pages of one pass.
    // The rate below takes the undivided total, because a plain rate is not multiplied by the
    // iterations.
    state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
    state.counters["pages_per_second"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TeamPassOfThirtyClubs)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
