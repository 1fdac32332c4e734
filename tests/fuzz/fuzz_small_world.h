// Shared by the fuzz targets that read files from outside into a world: the small world of the loading and
// hostile-file tests, in a scratch league folder made once per process and removed when it ends.
#pragma once

#include <cstdlib>
#include <memory>
#include <utility>

#include "database/database.h"
#include "fuzz_collection_league.h"
#include "fuzz_outside_files.h"
#include "small_world_records.h"

namespace fuzz_support {

// The small world made afresh (the old one, when given, freed first), the game database.
inline std::unique_ptr<DATABASE> fresh_small_world(std::unique_ptr<DATABASE> old = nullptr) {
    static const bool folders = [] {
        // The scratch league defines the user folders; its own empty world goes with it.
        if (make_scratch_league() == nullptr) std::abort();
        remove_at_exit(std::getenv("FENWOLD_HOME"));
        return true;
    }();
    (void)folders;
    if (old != nullptr) old->free_database();
    old.reset();
    auto database = std::make_unique<DATABASE>("Fuzz.lg");
    if (!small_world::fill_small_world(*database, 0)) std::abort();
    gs_game_database = database.get();
    return database;
}

}  // namespace fuzz_support
