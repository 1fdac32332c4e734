// Fuzz target: a league's roster file read back into a small world. The input stands for the file
// (fuzz_outside_files.h: the league's sound export, changed, or a whole file), the import's question answered
// Yes. A refused file names its line and leaves every player as he was.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "creation/roster_files.h"
#include "fuzz_outside_files.h"
#include "fuzz_small_world.h"
#include "memory_device.h"
#include "model/player/player.h"
#include "mytools/ui_services.h"
#include "zirk/data_io.h"

namespace {

// Every player's stored form, one after another.
std::string players_bytes(DATABASE& db) {
    test_support::MEMORY_DEVICE bytes;
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        PLAYER* player = db.players.get_as<PLAYER>(i);
        if (player != nullptr) player->put_to_data_device(bytes);
    }
    return bytes.text();
}

// The user who answers the import's question Yes, so that every file the checks take is applied.
class YES_UI_SERVICES : public QUIET_UI_SERVICES {
public:
    bool ask_question(const char*, const char*, bool) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: a loaded world would be saved at the program's exit.
    static std::unique_ptr<DATABASE>& db = *new std::unique_ptr<DATABASE>;
    static std::string sound;
    if (db == nullptr) {
        db = fuzz_support::fresh_small_world();
        export_rosters(*db, *db->world->leagues.get_as<LEAGUE>(0), "rosters.txt");
        sound = fuzz_support::read_whole_file(db->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_file_path("rosters.txt"));
        if (sound.empty()) std::abort();
        install_ui_services(new YES_UI_SERVICES);
    }
    uint8_t choice = 0;
    const std::string file = fuzz_support::file_from_input(sound, data, size, choice);
    FOLDER& exchange = *db->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    fuzz_support::write_whole_file(exchange.get_file_path("in.txt"), file);
    const std::string before = players_bytes(*db);
    const std::string result = import_rosters(*db, *db->world->leagues.get_as<LEAGUE>(0), exchange, "in.txt").c_str();
    if (result.rfind("ERROR", 0) == 0 && players_bytes(*db) != before) std::abort();
    return 0;
}
