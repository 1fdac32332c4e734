// Fuzz target: a game's replay file ("replay_<id>.rpl", plain or gzip-compressed). The input stands for the
// file (fuzz_outside_files.h: a sound replay of a few entries, changed, or a whole file). A replay read is
// saved and read back whole, to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_outside_files.h"
#include "simulation/presentation/game_replay.h"
#include "zirk/folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FOLDER folder;
    static std::string sound;
    if (sound.empty()) {
        if (!folder.set_absolute_path(fuzz_support::scratch_folder().c_str())) std::abort();
        GAME_REPLAY replay;
        replay.title = "05/15/2010, Town 1 vs. Town 2";
        replay.away_name = "Town 1";
        replay.home_name = "Town 2";
        replay.away_abbr = "T1";
        replay.home_abbr = "T2";
        replay.game_id = 12;
        for (int32_t i = 0; i < 3; ++i) {
            auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
            entry->inning = static_cast<uint8_t>(1 + i);
            entry->batter_slot = static_cast<uint8_t>(i);
            entry->fielder_names[1] = "Pitcher";
            entry->lineup_names[0] = "Leadoff";
            GAME_PBP line;
            line.text = "A single to left field.";
            line.sounds.resize(1);
            entry->lines.push_back(line);
            replay.entries.push_back(std::move(entry));
        }
        if (save_replay(replay, folder, "sound.rpl", true) != REPLAY_SAVED) std::abort();
        sound = fuzz_support::read_whole_file(folder.get_file_path("sound.rpl"));
    }
    uint8_t choice = 0;
    fuzz_support::write_whole_file(folder.get_file_path("in.rpl"), fuzz_support::file_from_input(sound, data, size, choice));
    std::unique_ptr<GAME_REPLAY> replay = load_replay(folder, "in.rpl");
    if (replay == nullptr) return 0;
    if (save_replay(*replay, folder, "out.rpl", true) != REPLAY_SAVED) std::abort();
    const std::string out = fuzz_support::read_whole_file(folder.get_file_path("out.rpl"));
    std::unique_ptr<GAME_REPLAY> again = load_replay(folder, "out.rpl");
    if (again == nullptr || save_replay(*again, folder, "again.rpl", true) != REPLAY_SAVED ||
        fuzz_support::read_whole_file(folder.get_file_path("again.rpl")) != out)
        std::abort();
    return 0;
}
