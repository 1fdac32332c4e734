// Fuzz target: the statistics text files (batting, pitching, fielding) read back into a small world. The
// input stands for one of the three (fuzz_outside_files.h: its choice picks the file); the others stay as
// exported. A refused import names its file and line and leaves every player's lines as they were; what is
// taken writes out as files the import takes again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_outside_files.h"
#include "fuzz_small_world.h"
#include "memory_device.h"
#include "model/player/player.h"
#include "reports/exchange/stats_text_files.h"

namespace {

const char* const FILES[] = {BATTING_STATS_FILE, PITCHING_STATS_FILE, FIELDING_STATS_FILE};

std::string players_bytes(DATABASE& db) {
    test_support::MEMORY_DEVICE bytes;
    for (int32_t i = 0; i < db.players.get_count(); ++i)
        if (PLAYER* player = db.players.get_as<PLAYER>(i)) player->put_to_data_device(bytes);
    return bytes.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: a loaded world would be saved at the program's exit.
    static std::unique_ptr<DATABASE>& db = *new std::unique_ptr<DATABASE>;
    static std::string sound[3];
    if (db == nullptr) {
        db = fuzz_support::fresh_small_world();
        // One season line of each kind for a few players, so the sound files hold data lines.
        for (int32_t id = 1; id <= 6; ++id) {
            PLAYER* player = db->get_player(id);
            auto* batting = new BASIC_BATTING_STATS;
            batting->year = 2009;
            batting->team_id = player->team_id;
            batting->split_id = 1;
            batting->ab = static_cast<int16_t>(100 + id);
            player->lists_part().season_batting_lines.add(batting);
            auto* pitching = new BASIC_PITCHING_STATS;
            pitching->year = 2009;
            pitching->split_id = 1;
            pitching->ip = static_cast<int16_t>(40 + id);
            pitching->ipf = 2;
            player->lists_part().season_pitching_lines.add(pitching);
            auto* fielding = new BASIC_FIELDING_STATS;
            fielding->year = 2009;
            fielding->position = static_cast<uint8_t>(1 + id % 9);
            player->lists_part().season_fielding_lines.add(fielding);
        }
        if (export_stats_text_files(*db, false).rfind("Export COMPLETED", 0) != 0) std::abort();
        FOLDER& exchange = *db->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        for (int32_t i = 0; i < 3; ++i) sound[i] = fuzz_support::read_whole_file(exchange.get_file_path(FILES[i]));
    }
    uint8_t choice = 0;
    const int32_t picked = size > 0 ? (data[0] >> 1) % 3 : 0;
    FOLDER& exchange = *db->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    for (int32_t i = 0; i < 3; ++i)
        fuzz_support::write_whole_file(exchange.get_file_path(FILES[i]),
                                       i == picked ? fuzz_support::file_from_input(sound[i], data, size, choice) : sound[i]);
    const std::string before = players_bytes(*db);
    const std::string result = import_stats_text_files(*db, false);
    if (result.rfind("Import COMPLETE", 0) != 0) {
        if (players_bytes(*db) != before) std::abort();
        return 0;
    }
    // What was taken writes out as files the import takes again.
    if (export_stats_text_files(*db, false).rfind("Export COMPLETED", 0) != 0) std::abort();
    if (import_stats_text_files(*db, false).rfind("Import COMPLETE", 0) != 0) std::abort();
    return 0;
}
