// The report pages' costs: one box score page written again and again (a seeded extra-inning game of a
// small world), the almanac's report set run over a world of thirty clubs with a short season played, and
// a complete report set (every kind and league flag, report level 0, days back 0) over a world of thirty
// clubs after five seasons: its time, pages per second, bytes written and the share of each pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// One complete set over the loaded world with only the league flags given on (every flag when empty): its
// seconds and the files it listed.
std::pair<double, int32_t> run_complete_set(const std::vector<int32_t>& flags) {
    REPORTS_SET set;
    if (!set.load_settings("bench_complete")) return {0.0, 0};
    for (REPORTS_SET_LEAGUE& entry : set.entries)
        for (int32_t f = 0; f < REPORTS_SET_FLAGS; ++f)
            entry.flags[f] = flags.empty() || std::find(flags.begin(), flags.end(), f) != flags.end() ? 1 : 0;
    for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 1;
    set.report_level = 0;
    set.set_days_back(0);
    const auto start = std::chrono::steady_clock::now();
    set.create_reports(nullptr, "Generating reports...");
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), set.files_written};
}

int64_t bytes_under(const std::string& folder) {
    int64_t bytes = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored)) bytes += static_cast<int64_t>(entry.file_size(ignored));
    return bytes;
}

// The whole set, then each pass alone: the league pass runs in every set (it has no league flag), so a
// set with the league flag alone times it, and each other pass is its set's time less that one.
void BM_CompleteSetOfThirtyClubsAfterFiveSeasons(benchmark::State& state) {
    farm_world::FARM_SETTINGS settings = world_settings("Complete Set", 30, 40);
    settings.seed = 31;
    settings.affiliate_levels = {2};
    farm_world::FARM_WORLD world(settings);
    if (!world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    const int32_t first_year = world.today().year;
    for (int32_t day = 0; day < 2000 && world.today().year < first_year + 5; ++day) world.next_day();
    prepare_reports(world);
    const std::string tree = world.database->get_folder(LEAGUE_FOLDER_HTML)->get_path();
    std::pair<double, int32_t> whole;
    for (auto _ : state) whole = run_complete_set({});
    state.counters["seasons"] = world.today().year - first_year;
    state.counters["s_total"] = whole.first;
    state.counters["files"] = whole.second;
    state.counters["pages_per_second"] = whole.first > 0 ? whole.second / whole.first : 0.0;
    state.counters["MB_written"] = static_cast<double>(bytes_under(tree)) / 1e6;
    // Each pass's seconds, and its share of their sum (the sets run one after the other on a loaded machine,
    // so the sum differs from the whole set's time).
    const double league = run_complete_set({0}).first;
    const struct {
        const char* name;
        std::vector<int32_t> flags;
    } passes[] = {{"team", {1}}, {"people", {2}}, {"box_scores", {3, 4}}, {"news", {5}}, {"history", {7}}};
    std::vector<std::pair<std::string, double>> seconds = {{"league", league}};
    double sum = league;
    for (const auto& pass : passes) {
        seconds.emplace_back(pass.name, std::max(0.0, run_complete_set(pass.flags).first - league));
        sum += seconds.back().second;
    }
    for (const auto& [name, time] : seconds) {
        state.counters["s_" + name] = time;
        state.counters["share_" + name] = sum > 0 ? time / sum : 0.0;
    }
}
BENCHMARK(BM_CompleteSetOfThirtyClubsAfterFiveSeasons)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
