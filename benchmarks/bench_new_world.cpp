// Benchmarks of new fictional worlds: creating and starting a world of a 30-team league with affiliates at
// levels 2 to 6 and running its inaugural draft to the end, the computer's choice of a later-round pick of a
// first-year player draft, a 30-round first-year player draft run to the end, and the names re-import of the
// shipped files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "creation/names_import.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "database/names_database.h"
#include "development/player_generator.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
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
        fs::copy(fs::path(FENWOLD_SOURCE_DIR) / "data" / "database", fs::path(root_) / "custom" / "database",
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

// A 30-team world without affiliates, inaugural draft or nation pools, its league's draft made a first-year
// player draft; null when the world was not made.
DATABASE* create_draft_world(const char* name, uint32_t seed) {
    install_game_model_services();
    NEW_WORLD_SETTINGS settings;
    settings.game_name = name;
    settings.structure = LEAGUE_STRUCTURE::uniform(1, 3, 10);
    settings.inaugural_draft = false;
    settings.populate_nations = false;
    DATABASE* database = create_new_fictional_world(settings, seed);
    if (database == nullptr) return nullptr;
    LEAGUE* league = database->world->leagues.get_as<LEAGUE>(0);
    league->amateur_draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
    league->amateur_draft.league_id = league->league_id;
    return database;
}

// One computer pick in round 5 of a first-year player draft (every candidate
// of the pool is ranked as the team's scout sees him) from a pool of
// state.range(0) prospects, in a 30-team world without affiliates.
void BM_FirstYearDraftChoice(benchmark::State& state) {
    SCRATCH scratch;
    DATABASE* database = create_draft_world("Draft Bench", 23);
    if (database == nullptr) {
        state.SkipWithError("the world was not created");
        return;
    }
    LEAGUE* league = database->world->leagues.get_as<LEAGUE>(0);
    DRAFT& draft = league->amateur_draft;
    draft.clear_pick_order();
    int32_t team_id = 0;
    for (int32_t i = 0; i < database->teams.get_count() && team_id == 0; ++i) {
        const TEAM* team = database->teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league->league_id) team_id = team->team_id;
    }
    draft.add_pick(5, 1, team_id);
    draft.current_round = 5;
    draft.current_pick = 1;
    draft.pool.clear();
    for (int64_t i = 0; i < state.range(0); ++i) {
        std::unique_ptr<PLAYER> prospect = create_random_player(0, *database, 0, league, nullptr, false, false, true);
        if (prospect == nullptr) continue;
        PLAYER* added = prospect.release();
        database->add_player(added);
        draft.pool.add(added);
    }
    for (auto _ : state) benchmark::DoNotOptimize(draft.choose_player(0, 2, 5));
    state.counters["pool"] = static_cast<double>(draft.pool.get_count());
    draft.pool.clear();
    gs_game_database = nullptr;
    delete database;
}
BENCHMARK(BM_FirstYearDraftChoice)->Arg(1000)->Unit(benchmark::kMillisecond);

// A whole first-year player draft of 30 rounds run to the end by the
// computer in a 30-team world without affiliates, from a pool of 1,350
// generated prospects (every pick collects the pool anew over the world's
// players and chooses among the candidates).
void BM_FirstYearDraft30Rounds(benchmark::State& state) {
    SCRATCH scratch;
    DATABASE* database = create_draft_world("Thirty Rounds", 29);
    if (database == nullptr) {
        state.SkipWithError("the world was not created");
        return;
    }
    LEAGUE* league = database->world->leagues.get_as<LEAGUE>(0);
    DRAFT& draft = league->amateur_draft;
    draft.rounds = 30;
    draft.make_random_draft_order();
    for (int32_t i = 0; i < 1350; ++i) {
        std::unique_ptr<PLAYER> prospect = create_random_player(0, *database, 0, league, nullptr, false, false, true);
        if (prospect == nullptr) continue;
        prospect->draft_eligible = 1;
        prospect->draft_league_id = league->league_id;
        database->add_player(prospect.release());
    }
    for (auto _ : state) {
        draft.run_to_end();
        benchmark::DoNotOptimize(draft.finished);
    }
    int32_t drafted = 0;
    for (int32_t i = 0; i < database->players.get_count(); ++i) {
        const PLAYER* player = database->players.get_as<PLAYER>(i);
        drafted += player != nullptr && player->draft_round > 0 && player->draft_team_id != 0;
    }
    state.counters["drafted"] = drafted;
    gs_game_database = nullptr;
    delete database;
}
BENCHMARK(BM_FirstYearDraft30Rounds)->Unit(benchmark::kMillisecond)->Iterations(1);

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
