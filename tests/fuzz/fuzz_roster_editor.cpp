// Fuzz target: the roster editor's CSV set (players.csv, coaches.csv and the three statistics files) read
// back into a small world. The input stands for one file of the set (fuzz_outside_files.h: its choice picks
// the file; the sound export of the world, changed, or a whole file); the others stay as exported. A refused
// set names its file and leaves every player and coach as he was; after a set is taken the world is made
// afresh.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_outside_files.h"
#include "fuzz_small_world.h"
#include "memory_device.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/roster_import.h"
#include "reports/exchange/stats_text_files.h"

namespace {

const char* const SET[] = {PLAYERS_CSV, COACHES_CSV, BATTING_STATS_FILE, PITCHING_STATS_FILE, FIELDING_STATS_FILE};
constexpr int32_t SET_SIZE = 5;

struct EDITOR_WORLD {
    std::unique_ptr<DATABASE> database;
    std::string sound[SET_SIZE];
};

void build(EDITOR_WORLD& world) {
    world.database = fuzz_support::fresh_small_world(std::move(world.database));
    if (!world.sound[0].empty()) return;
    if (!export_db(*world.database)) std::abort();
    FOLDER& exchange = *world.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    for (int32_t i = 0; i < SET_SIZE; ++i) world.sound[i] = fuzz_support::read_whole_file(exchange.get_file_path(SET[i]));
}

std::string people_bytes(DATABASE& db) {
    test_support::MEMORY_DEVICE bytes;
    for (int32_t i = 0; i < db.players.get_count(); ++i)
        if (PLAYER* player = db.players.get_as<PLAYER>(i)) player->put_to_data_device(bytes);
    for (int32_t i = 0; i < db.coaches.get_count(); ++i)
        if (COACH* coach = db.coaches.get_as<COACH>(i)) coach->put_to_data_device(bytes);
    return bytes.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: a loaded world would be saved at the program's exit.
    static EDITOR_WORLD& world = *new EDITOR_WORLD;
    if (world.database == nullptr) build(world);
    DATABASE& db = *world.database;
    uint8_t choice = 0;
    const int32_t picked = size > 0 ? (data[0] >> 1) % SET_SIZE : 0;
    FOLDER& exchange = *db.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    for (int32_t i = 0; i < SET_SIZE; ++i) {
        const std::string file = i == picked ? fuzz_support::file_from_input(world.sound[i], data, size, choice) : world.sound[i];
        fuzz_support::write_whole_file(exchange.get_file_path(SET[i]), file);
    }
    const std::string before = people_bytes(db);
    std::string why;
    if (!import_db(db, &why)) {
        if (why.empty() || people_bytes(db) != before) std::abort();
        return 0;
    }
    build(world);
    return 0;
}
