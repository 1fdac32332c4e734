// Shared by the collection-file fuzz target and the seed writer: a league folder in a scratch folder, a
// database on it, and the collection files the target reads, each behind the byte that picks it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "database/database.h"
#include "model/world/world.h"
#include "zirk/folder.h"

namespace fuzz_support {

// The collection files the target reads; the first input byte picks one.
struct COLLECTION_KIND {
    const char* file_name;
    bool (DATABASE::*load)();
    bool (DATABASE::*save)();
};

inline const COLLECTION_KIND collection_kinds[] = {
    {"teams.dat", &DATABASE::load_teams, &DATABASE::save_teams},
    {"coaches.dat", &DATABASE::load_coaches, &DATABASE::save_coaches},
    {"parks.dat", &DATABASE::load_parks, &DATABASE::save_parks},
    {"weather.dat", &DATABASE::load_weather, &DATABASE::save_weather},
    {"human_managers.dat", &DATABASE::load_human_managers, &DATABASE::save_human_managers},
    {"offers.dat", &DATABASE::load_contract_offers, &DATABASE::save_contract_offers},
    {"trades.dat", &DATABASE::load_trades, &DATABASE::save_trades},
    {"scouting.dat", &DATABASE::load_scouting_sets, &DATABASE::save_scouting_sets},
};
constexpr int32_t COLLECTION_KIND_COUNT = static_cast<int32_t>(sizeof collection_kinds / sizeof collection_kinds[0]);

// A database with its league folder under a fresh scratch folder and an
// empty world (null when the folders cannot be made).
inline std::unique_ptr<DATABASE> make_scratch_league() {
    char pattern[] = "/tmp/fenwold_fuzz_XXXXXX";
    const char* home = mkdtemp(pattern);
    if (home == nullptr) return nullptr;
    setenv("FENWOLD_HOME", home, 1);
    const std::string saved = std::string(home) + "/saved";
    if (std::system(("mkdir -p '" + saved + "'").c_str()) != 0) return nullptr;
    FOLDER folder;
    if (!folder.set_absolute_path(saved.c_str())) return nullptr;
    define_folder_macro("$SAVEDGAMES", folder);
    FOLDER custom;
    if (!custom.set_absolute_path(home)) return nullptr;
    define_folder_macro("$MYCUSTDATA", custom);
    define_folder_macro("$MYAPPDATA", custom);
    auto database = std::make_unique<DATABASE>("Fuzz.lg");
    if (!database->create_league_folders()) return nullptr;
    database->world = new WORLD;
    database->world->current_date.set_date(4, 2010, 1);
    return database;
}

}  // namespace fuzz_support
