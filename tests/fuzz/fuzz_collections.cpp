// Fuzz target: whole collection files of a league folder (the common header, the count, every record and the
// id checks). The first input byte picks the file, the rest is its bytes. Whatever loads must save into a
// file that loads again into the same number of records.
#include <cstdio>
#include <cstdlib>

#include "fuzz_collection_league.h"
#include "zirk/folder.h"
#include "zirk/ptrarray.h"

namespace {

DATABASE* league = nullptr;

// The records the kind's load filled.
int32_t record_count(const fuzz_support::COLLECTION_KIND& kind) {
    const std::string name = kind.file_name;
    if (name == "teams.dat") return league->teams.get_count();
    if (name == "coaches.dat") return league->coaches.get_count();
    if (name == "parks.dat") return league->parks.get_count();
    if (name == "weather.dat") return league->weather.get_count();
    if (name == "human_managers.dat") return league->human_managers.get_count();
    if (name == "offers.dat") return league->contract_offers.get_count();
    if (name == "trades.dat") return league->trades.get_count();
    return league->scouting_sets.get_count();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (league == nullptr) {
        league = fuzz_support::make_scratch_league().release();
        if (league == nullptr) {
            std::fprintf(stderr, "the scratch league folder cannot be made\n");
            std::abort();
        }
    }
    const auto& kind = fuzz_support::collection_kinds[data[0] % fuzz_support::COLLECTION_KIND_COUNT];
    const FOLDER& folder = *league->get_league_folder();
    FILE* file = std::fopen(folder.get_os_path(kind.file_name).c_str(), "wb");
    if (file == nullptr) std::abort();
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);

    if (!(league->*kind.load)()) return 0;
    const int32_t count = record_count(kind);
    if (!(league->*kind.save)()) {
        std::fprintf(stderr, "%s loaded but cannot be saved\n", kind.file_name);
        std::abort();
    }
    if (!(league->*kind.load)() || record_count(kind) != count) {
        std::fprintf(stderr, "%s saved from what loaded does not load again whole\n", kind.file_name);
        std::abort();
    }
    return 0;
}
