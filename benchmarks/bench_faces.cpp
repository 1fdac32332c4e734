// Face pictures: one face drawn and written at 90 x 135 by make_photo, and the player pass over 1,000
// players, in a world whose custom data holds the shipped face content.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "database/database.h"
#include "faces/face_generator.h"
#include "faces/face_passes.h"
#include "faces/person_pictures.h"
#include "model/person/face_random.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Sets up a temporary data folder with face and jersey content, starts the face picture system on
// it and fills a database with 1,000 varied players. One such world is made at first use and
// shared by both benchmarks, so changes that one makes to the players are seen by the other. The
// first benchmark times a single repeated picture of player 0, the second a pass over the whole
// list after wiping the faces. Both skip themselves when the picture system did not start.
struct FACE_BENCH_WORLD {
    FACE_BENCH_WORLD() {
        char pattern[] = "/tmp/fenwold_face_bench_XXXXXX";
        const char* made = mkdtemp(pattern);
        root = made != nullptr ? made : "/tmp/fenwold_face_bench";
        setenv("FENWOLD_HOME", root.c_str(), 1);
        for (const char* name : {"saved", "custom"}) fs::create_directories(root + "/" + name);
        for (const char* folder : {"faces", "jerseys"})
            fs::copy(std::string(FENWOLD_SOURCE_DIR) + "/data/" + folder, root + "/custom/" + folder,
                     fs::copy_options::recursive);
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}}) {
            FOLDER folder;
            folder.set_absolute_path((root + "/" + name).c_str());
            define_folder_macro(alias, folder);
        }
        std::string message;
        // The start comes after the content is copied and the folder macros are defined; its
        // result is kept so that the benchmarks can report an error instead of timing nothing.
        started = start_face_pictures(FACE_SETTINGS{}, message);
        database = std::make_unique<DATABASE>("Faces Bench");
        database->create_league_folders();
        database->world = new WORLD();
        database->world->current_date.set_date(1, 2010, 1);
        database->loaded = 1;
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        database->current_human_manager = manager;
        gs_game_database = database.get();
        for (int32_t i = 0; i < 1000; ++i) {
            auto* player = new PLAYER();
            // Ages run from 20 to 39 and repeat: player 19 is 39 and player 20 is 20 again. As the
            // facial type repeats every 5 players, a given age always comes with the same type.
            player->age = static_cast<int16_t>(20 + i % 20);
            player->height = 185;
            player->weight = 190;
            player->facial_type = 1 + i % 5;
            database->add_player(player);
        }
    }
    // The picture system is stopped while the players still exist, and the global pointer is
    // cleared before the database goes.
    ~FACE_BENCH_WORLD() {
        stop_face_pictures();
        gs_game_database = nullptr;
        database->loaded = 0;
        database.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    PLAYER& player(int32_t index) { return *database->players.get_as<PLAYER>(index); }

    std::string root;
    bool started = false;
    std::unique_ptr<DATABASE> database;
};

FACE_BENCH_WORLD& bench_world() {
    static FACE_BENCH_WORLD world;
    return world;
}

// One picture of a player with a stored face: the face restored, skinned, drawn, cut out, written.
void BM_MakePhoto90x135(benchmark::State& state) {
    FACE_BENCH_WORLD& world = bench_world();
    if (!world.started) {
        state.SkipWithError("no face content");
        return;
    }
    PLAYER& player = world.player(0);
    face_random_source().seed(1);
    // This untimed call comes first so that the loop does not include making a new face; the fixed
    // seed keeps the random draws the same from run to run.
    make_photo(player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false);
    for (auto _ : state) benchmark::DoNotOptimize(make_photo(player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false));
    // kIsRate divides the count by the elapsed time: 200 iterations in 4 seconds show as 50.
    state.counters["faces_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MakePhoto90x135)->Unit(benchmark::kMillisecond);

// The player pass over 1,000 players that all need a new face.
void BM_PlayerPass1000(benchmark::State& state) {
    FACE_BENCH_WORLD& world = bench_world();
    if (!world.started) {
        state.SkipWithError("no face content");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The pass would otherwise find faces left by an earlier run or by the other benchmark, so
        // they are removed with the clock stopped.
        for (int32_t i = 0; i < 1000; ++i) {
            world.player(i).delete_face();
            world.player(i).picture_state_known = 3;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(players_update_all_faces(-1, false));
    }
}
BENCHMARK(BM_PlayerPass1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
