// The player, coach and manager report pages of a whole world: a generated world of thirty clubs (one
// league, 40 games, one affiliated level) played through one season and through five, every player's page
// written one after the other as the report set writes them, and every coach's page.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

#include "farm_world.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "reports/player_pages/player_report_pages.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "test_support.h"

namespace {

struct PAGES_WORLD {
    // settings() is static because it runs while the members are still being built, before there
    // is a complete object to call it on.
    explicit PAGES_WORLD(int32_t seasons) : world(settings()) {
        // Leaves the object with a world that is not ready and none of the report setup done, so
        // the benchmarks test ready() before they touch it.
        if (!world.ready()) return;
        const int32_t last_year = world.today().year + seasons;
        // Days are played until the calendar year has moved on by the number of seasons. The limit
        // of 400 days per season, 2,000 for five, only ends the loop if the date should fail to
        // get there.
        for (int32_t day = 0; day < 400 * seasons && world.today().year < last_year; ++day) world.next_day();
        define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
        FOLDER custom("$MYCUSTDATA");
        std::filesystem::copy(test_support::source_folder() + "/data/templates",
                              std::string(custom.get_path()) + "/templates",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The report calls below get no world of their own to work on, so the global database is
        // set first. The templates are cleared after the new ones are copied into the custom data
        // folder.
        gs_game_database = world.database;
        world.database->refresh_report_assets();
        clear_templates();
        install_report_services();
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Player Pages Bench";
        // Worlds of one and of five seasons start from the same seed and settings, so they differ
        // by the seasons played.
        s.seed = 31;
        s.teams = 30;
        s.games = 40;
        return s;
    }
    farm_world::FARM_WORLD world;
};

// One world per number of seasons, made once for the run.
PAGES_WORLD& world_after(int32_t seasons) {
    static std::map<int32_t, std::unique_ptr<PAGES_WORLD>> worlds;
    // A reference to the map's slot, which is empty for a number of seasons not asked for before;
    // filling it keeps the world for the rest of the run.
    auto& made = worlds[seasons];
    if (made == nullptr) made = std::make_unique<PAGES_WORLD>(seasons);
    // Set on every call, not only when a world is made. After the runs for 1 and 5 seasons the
    // global points at the second world, and the coach benchmark, which asks for 1 again, needs it
    // turned back.
    gs_game_database = made->world.database;
    return *made;
}

void BM_EveryPlayerPage(benchmark::State& state) {
    PAGES_WORLD& pages = world_after(static_cast<int32_t>(state.range(0)));
    if (!pages.world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    DATABASE& db = *pages.world.database;
    int64_t written = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < db.players.get_count(); ++i) {
            const auto* player = static_cast<const PLAYER*>(db.players.get(i));
            // Empty slots and deleted players get no page and are not counted, so the counters
            // cover only pages asked for.
            if (player == nullptr || player->deleted != 0) continue;
            ZIRK_STRING name;
            make_player_report(player->id, name);
            ++written;
        }
    }
    state.counters["pages"] = static_cast<double>(written) / static_cast<double>(state.iterations());
    // kIsRate divides the total by the elapsed time, so the count over all iterations is passed
    // here, unlike the pages counter above.
    state.counters["pages_per_second"] = benchmark::Counter(static_cast<double>(written), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EveryPlayerPage)->Arg(1)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EveryCoachPage(benchmark::State& state) {
    PAGES_WORLD& pages = world_after(1);
    if (!pages.world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    DATABASE& db = *pages.world.database;
    int64_t written = 0;
    for (auto _ : state) {
        // Coaches are addressed by id, from 1 up to and including the count, whereas the players
        // above are read by index from 0.
        for (int32_t id = 1; id <= db.coaches.get_count(); ++id) {
            make_coach_report_page(id);
            ++written;
        }
    }
    state.counters["pages_per_second"] = benchmark::Counter(static_cast<double>(written), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EveryCoachPage)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
