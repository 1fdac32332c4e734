// Fuzz target: the team file of an online league, read into a small world whose team 1 the human manager
// runs. The input stands for the file (fuzz_outside_files.h: the sound export of the club, changed, or a
// whole file). A refused file must leave the club's record as it was; a taken one is read into a world
// built afresh for the next input.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_outside_files.h"
#include "fuzz_small_world.h"
#include "memory_device.h"
#include "online/team_file.h"
#include "zirk/data_io.h"

namespace {

struct TEAM_FILE_WORLD {
    std::unique_ptr<DATABASE> database;
    std::string sound;
};

std::string club_record(TEAM& team) {
    test_support::MEMORY_DEVICE bytes;
    DATA_IO io(bytes, DATA_IO::WRITING, TEAM_FILE_VERSION);
    serialize_team_file_record(team, io);
    return bytes.text();
}

// The small world, made afresh in the scratch league folder (made once).
void build(TEAM_FILE_WORLD& world) {
    world.database = fuzz_support::fresh_small_world(std::move(world.database));
    small_world::run_team_one_by_the_manager(*world.database);
    DATABASE& db = *world.database;
    db.world->current_date.set_date_time(5, 2010, 15, 9, 30, 12);
    if (world.sound.empty()) {
        FOLDER& exchange = *db.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        if (!export_team_file(db, *db.get_team(1), exchange)) std::abort();
        world.sound = fuzz_support::read_whole_file(exchange.get_file_path("team_1.wexo"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: a loaded world would be saved at the program's exit.
    static TEAM_FILE_WORLD& world = *new TEAM_FILE_WORLD;
    if (world.database == nullptr) build(world);
    static int32_t taken = 0;
    DATABASE& db = *world.database;
    uint8_t choice = 0;
    const std::string file = fuzz_support::file_from_input(world.sound, data, size, choice);
    FOLDER& exchange = *db.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    fuzz_support::write_whole_file(exchange.get_file_path("team_1.wexo"), file);
    TEAM& club = *db.get_team(1);
    const std::string before = club_record(club);
    std::string why;
    const int16_t code = import_team_file(db, club, exchange, &why);
    if (code != 0) {
        if (why.empty() || club_record(club) != before) std::abort();
        return 0;
    }
    // A file taken changes the club; the world is made afresh now and then so the sound file keeps fitting it.
    if (++taken % 64 == 0) build(world);
    return 0;
}
