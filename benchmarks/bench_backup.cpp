// Benchmarks of the world backup's tree copy on a world folder shaped like one after a simulated season:
// the .dat files, 2,430 box scores and as many game logs, the text logs, and the report pages the backup
// leaves out. "NoChange" is the incremental backup right after another (every file looked at, none
// copied); "EveryFileNew" copies the whole folder into an empty backup folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/database_backup.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Sets the number of box scores and of game logs alike, so the two loops below write 4,860 files
// between them.
constexpr int32_t SEASON_GAMES = 2430;

// Owns one temporary root with two folders side by side: "world", filled once in the constructor,
// and "backup", made by fresh_target(). The FOLDER values it hands out point into that root, so
// they are of use only while the object lives.
class BACKUP_SCRATCH {
public:
    BACKUP_SCRATCH() {
        // mkdtemp writes the unique name over the trailing X's, so the pattern has to be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/fenwold_bench_backup_XXXXXX";
        const char* made = mkdtemp(pattern);
        // mkdtemp returns null on failure, and a std::string can't be built from null, so a fixed
        // folder name takes over.
        root_ = made != nullptr ? made : "/tmp/fenwold_bench_backup";
        const std::string world = root_ + "/world";
        const std::string page(6000, 'b');
        const std::string log(12000, 'g');
        const std::string dat(200000, 'd');
        // An ofstream doesn't create missing folders and reports nothing when it can't open a
        // file, so every folder must exist before the loops below write.
        for (const char* folder : {"news/html/box_scores", "news/html/game_logs", "news/html/players", "news/txt/leagues",
                                   "auto-save", "page_links"})
            fs::create_directories(world + "/" + folder);
        // Each ofstream is a temporary that closes at the end of its statement, so the file is
        // complete on disk before the next one is opened.
        for (int32_t i = 0; i < 30; ++i) std::ofstream(world + "/file_" + std::to_string(i) + ".dat") << dat;
        for (int32_t i = 0; i < 16; ++i) std::ofstream(world + "/auto-save/file_" + std::to_string(i) + ".dat") << dat;
        for (int32_t game = 1; game <= SEASON_GAMES; ++game) {
            std::ofstream(world + "/news/html/box_scores/game_box_" + std::to_string(game) + ".html") << page;
            std::ofstream(world + "/news/html/game_logs/log_" + std::to_string(game) + ".html") << log;
        }
        for (int32_t player = 1; player <= 1500; ++player)
            std::ofstream(world + "/news/html/players/player_" + std::to_string(player) + ".html") << page;
        for (int32_t i = 0; i < 40; ++i)
            std::ofstream(world + "/news/txt/leagues/league_log_" + std::to_string(i) + ".txt") << log;
        world_.set_absolute_path(world.c_str());
    }
    // The error_code form of remove_all doesn't throw on a file system error; an exception leaving
    // a destructor would end the program.
    ~BACKUP_SCRATCH() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // Copying is barred because the destructor removes the folder: two objects sharing a root
    // would take it away from each other.
    BACKUP_SCRATCH(const BACKUP_SCRATCH&) = delete;
    BACKUP_SCRATCH& operator=(const BACKUP_SCRATCH&) = delete;

    // An empty backup folder.
    FOLDER fresh_target() {
        // The path is the same at every call, so a FOLDER returned earlier points to the folder
        // that a later call empties.
        const std::string path = root_ + "/backup";
        std::error_code ignored;
        fs::remove_all(path, ignored);
        fs::create_directories(path);
        FOLDER target;
        target.set_absolute_path(path.c_str());
        return target;
    }
    const FOLDER& world() const { return world_; }

private:
    std::string root_;
    FOLDER world_;
};

void BM_BackupNoChange(benchmark::State& state) {
    BACKUP_SCRATCH scratch;
    // Made once, outside the loop, because each timed pass has to find the files of the first
    // backup already in place.
    const FOLDER target = scratch.fresh_target();
    BACKUP_COUNTS first;
    // The untimed full copy starts from time 0 and fills first.newest_time, which the timed calls
    // pass on in its place. If it fails, the benchmark is marked as skipped and the loop body
    // doesn't run.
    if (!copy_backup_tree(scratch.world(), target, 0, true, first)) state.SkipWithError("first backup failed");
    int32_t files = 0;
    for (auto _ : state) {
        BACKUP_COUNTS counts;
        copy_backup_tree(scratch.world(), target, first.newest_time, true, counts);
        files = counts.total_files;
        benchmark::DoNotOptimize(counts.copied_files);
    }
    // Files looked at in the last pass, not files copied.
    state.counters["files"] = files;
}
BENCHMARK(BM_BackupNoChange)->Unit(benchmark::kMillisecond);

void BM_BackupEveryFileNew(benchmark::State& state) {
    BACKUP_SCRATCH scratch;
    int32_t copied = 0;
    for (auto _ : state) {
        // Emptying the backup folder deletes what the pass before copied, which is kept out of the
        // measured time.
        state.PauseTiming();
        const FOLDER target = scratch.fresh_target();
        state.ResumeTiming();
        BACKUP_COUNTS counts;
        if (!copy_backup_tree(scratch.world(), target, 0, true, counts)) state.SkipWithError("backup failed");
        copied = counts.copied_files;
    }
    state.counters["files"] = copied;
}
BENCHMARK(BM_BackupEveryFileNew)->Unit(benchmark::kMillisecond);

}  // namespace
