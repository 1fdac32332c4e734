// The report pages' costs: one box score page written again and again (a seeded extra-inning game of a
// small world), and the almanac's report set run over a world of thirty clubs with a short season played.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "database/almanac.h"
#include "farm_world.h"
#include "model/world/world.h"
#include "reports/report_makers.h"
#include "reports/report_sets.h"
#include "reports/templates_engine.h"
#include "simulation/day/game_runner.h"
#include "simulation/game/game.h"
#include "test_support.h"

namespace {

farm_world::FARM_SETTINGS world_settings(const char* name, int32_t teams, int32_t games) {
    farm_world::FARM_SETTINGS s;
    s.name = name;
    s.teams = teams;
    s.games = games;
    s.affiliate_levels = {};
    return s;
}

void prepare_reports(farm_world::FARM_WORLD& world) {
    define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
    FOLDER custom("$MYCUSTDATA");
    std::filesystem::copy(test_support::source_folder() + "/data/templates", std::string(custom.get_path()) + "/templates",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    gs_game_database = world.database;
    world.database->refresh_report_assets();
    clear_templates();
    install_report_services();
}

std::unique_ptr<GAME> play_kept(DATABASE& database, SCHEDULED_GAME& scheduled) {
    GAME_OPTIONS options;
    GAME_SETUP setup;
    if (!make_game_setup(database, scheduled, true, options, setup)) return nullptr;
    auto game = std::make_unique<GAME>(options, setup);
    if (!game->prepare_game()) return nullptr;
    game->start_game();
    while (!game->game_over) game->play_next_step(0);
    game->finish_game();
    return game;
}

void BM_BoxScoreOfAnExtraInningGame(benchmark::State& state) {
    farm_world::FARM_WORLD world(world_settings("Box Scores", 8, 40));
    if (!world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    prepare_reports(world);
    std::unique_ptr<GAME> game;
    WORLD& w = world.world();
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* scheduled = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (scheduled == nullptr || scheduled->played || scheduled->game_type != GT_REGULAR) continue;
        game = play_kept(*world.database, *scheduled);
        if (game != nullptr && scheduled->innings > 9) break;
        game.reset();
    }
    if (game == nullptr) {
        state.SkipWithError("no extra-inning game");
        return;
    }
    const FOLDER& folder = *world.database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    for (auto _ : state) write_boxscores("game_box_bench.html", folder, game.get());
    state.counters["innings"] = game->scheduled_game->innings;
}
BENCHMARK(BM_BoxScoreOfAnExtraInningGame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_AlmanacSetOfThirtyClubs(benchmark::State& state) {
    farm_world::FARM_WORLD world(world_settings("Almanac", 30, 12));
    if (!world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    prepare_reports(world);
    WORLD& w = world.world();
    int32_t played = 0;
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* scheduled = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (scheduled != nullptr && !scheduled->played && scheduled->game_type == GT_REGULAR &&
            play_game_unattended(*scheduled))
            ++played;
    }
    prepare_season_almanac_report_set(1);
    for (auto _ : state) run_reports_set(ALMANAC_REPORTS_SET, "Generating Almanac reports... (Hit ESC to cancel)");
    state.counters["games"] = played;
    const std::string list = test_support::read_file(
        std::string(world.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()) + "/" + ALMANAC_FILE_LIST);
    state.counters["files"] = static_cast<double>(std::count(list.begin(), list.end(), '\n'));
}
BENCHMARK(BM_AlmanacSetOfThirtyClubs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
