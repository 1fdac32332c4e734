// Benchmark of archive extraction: TAR_FILE::unpack_all on an archive of 100 MB, once of large files
// and once of many small ones, made in a scratch folder when the benchmark starts.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zirk/folder.h"
#include "zirk/tar_file.h"

namespace {

constexpr int64_t ARCHIVE_BYTES = 100LL * 1024 * 1024;

// A scratch folder with one archive of files of one size, removed at the end of the run.
class BENCH_ARCHIVE {
public:
    explicit BENCH_ARCHIVE(int32_t file_size) {
        char pattern[] = "/tmp/fenwold_bench_tar_XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        root_ = pattern;
        const FOLDER root = at(root_);
        mkdir((root_ + "/src").c_str(), 0777);
        const FOLDER source = at(root_ + "/src");
        TAR_FILE tar;
        if (!tar.open_for_writing("bench.tar", root)) return;
        std::string data(static_cast<size_t>(file_size), '\0');
        const int32_t count = static_cast<int32_t>(ARCHIVE_BYTES / file_size);
        for (int32_t i = 0; i < count; ++i) {
            for (size_t j = 0; j < data.size(); j += 64) data[j] = static_cast<char>(i + j);
            const std::string name = "f" + std::to_string(i) + ".bin";
            FILE* f = source.open_file(name.c_str(), "wb");
            if (f == nullptr) return;
            std::fwrite(data.data(), 1, data.size(), f);
            std::fclose(f);
            // A hundred files per folder, as the installed data folders hold them.
            const std::string prefix = "data/part" + std::to_string(i / 100);
            tar.add_file(prefix.c_str(), name.c_str(), source);
            source.delete_file(name.c_str());
        }
        tar.write_end();
        ready_ = tar.close();
        files_ = count;
    }
    ~BENCH_ARCHIVE() {
        if (!root_.empty()) std::system(("rm -rf '" + root_ + "'").c_str());
    }
    BENCH_ARCHIVE(const BENCH_ARCHIVE&) = delete;
    BENCH_ARCHIVE& operator=(const BENCH_ARCHIVE&) = delete;

    static FOLDER at(const std::string& path) {
        FOLDER folder;
        folder.set_absolute_path(path.c_str());
        return folder;
    }

    bool ready_ = false;
    int32_t files_ = 0;
    std::string root_;
};

void unpack_all(benchmark::State& state) {
    BENCH_ARCHIVE archive(static_cast<int32_t>(state.range(0)));
    if (!archive.ready_) {
        state.SkipWithError("could not make the archive");
        return;
    }
    const FOLDER root = BENCH_ARCHIVE::at(archive.root_);
    mkdir((archive.root_ + "/out").c_str(), 0777);
    const FOLDER target = BENCH_ARCHIVE::at(archive.root_ + "/out");
    for (auto _ : state) {
        TAR_FILE tar;
        tar.open_for_reading("bench.tar", root);
        const bool ok = tar.unpack_all(target);
        tar.close();
        if (!ok || tar.get_file_count() != archive.files_) {
            state.SkipWithError("extraction failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * ARCHIVE_BYTES);
    state.SetItemsProcessed(state.iterations() * archive.files_);
}
// Files of 1 MB and of 4 KB.
BENCHMARK(unpack_all)->Arg(1024 * 1024)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
