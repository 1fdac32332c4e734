// Benchmarks of new fictional worlds: creating and starting a world of a 30-team league with affiliates at
// levels 2 to 6 and running its inaugural draft to the end, and the names re-import of the shipped files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "creation/names_database.h"
#include "creation/names_import.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "simulation/day/game_model_services.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Scratch user folders with the shipped world data, removed at the end.
class SCRATCH {
public:
    SCRATCH() {
        char pattern[] = "/tmp/fenwold_world_bench_XXXXXX";
        const char* made = mkdtemp(pattern);
        root_ = made != nullptr ? made : "/tmp/fenwold_world_bench";
        setenv("FENWOLD_HOME", root_.c_str(), 1);
        fs::create_directories(root_ + "/saved");
        fs::create_directories(root_ + "/custom");
        fs::copy(std::string(FENWOLD_SOURCE_DIR) + "/data/database", root_ + "/custom/database",
                 fs::copy_options::recursive);
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}}) {
            FOLDER folder;
            folder.set_absolute_path((root_ + "/" + name).c_str());
            define_folder_macro(alias, folder);
        }
    }
    ~SCRATCH() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    SCRATCH(const SCRATCH&) = delete;
    SCRATCH& operator=(const SCRATCH&) = delete;

private:
    std::string root_;
};

void BM_CreateWorldAndInauguralDraft(benchmark::State& state) {
    SCRATCH scratch;
    install_game_model_services();
    int32_t run = 0;
    for (auto _ : state) {
        NEW_WORLD_SETTINGS settings;
        settings.game_name = "Bench " + std::to_string(++run);
        settings.structure = LEAGUE_STRUCTURE::uniform(1, 3, 10);
        settings.affiliate_levels = {2, 3, 4, 5, 6};
        settings.populate_nations = false;
        DATABASE* database = create_new_fictional_world(settings, 17);
        if (database == nullptr) {
            state.SkipWithError("the world was not created");
            break;
        }
        LEAGUE* top = database->world->leagues.get_as<LEAGUE>(0);
        top->draft.run_to_end();
        benchmark::DoNotOptimize(top->draft.finished);
        gs_game_database = nullptr;
        delete database;
    }
}
BENCHMARK(BM_CreateWorldAndInauguralDraft)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NamesReimport(benchmark::State& state) {
    SCRATCH scratch;
    DATABASE database("names_bench.lg");
    import_names_text_files(database);
    for (auto _ : state) benchmark::DoNotOptimize(reimport_names_text_files(database));
    state.counters["names"] = database.names.get_count();
    free_names(database);
    free_ethnicities(database);
}
BENCHMARK(BM_NamesReimport)->Unit(benchmark::kMillisecond);

}  // namespace
