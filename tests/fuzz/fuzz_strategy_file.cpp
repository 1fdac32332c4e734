// Fuzz target: the strategy file (".str"), the 4 x 9 strategy cells of a club. The input stands for the
// file (fuzz_outside_files.h). A file taken gives only cells inside the sliders' range, which write and read
// back whole; a refused one leaves the club's cells as they were.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_outside_files.h"
#include "model/team/team.h"
#include "model/team/team_exchange_files.h"
#include "model/team/team_setting_ranges.h"
#include "zirk/folder.h"

namespace {

bool same_cells(const TEAM& a, const TEAM& b) {
    for (int32_t t = 0; t < TEAM_STRATEGY_INNING_GROUPS; ++t)
        for (int32_t s = 0; s < TEAM_STRATEGY_SITUATIONS; ++s)
            if (std::memcmp(&a.strategy[t][s], &b.strategy[t][s], sizeof(STRATEGY_SETTINGS)) != 0) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FOLDER folder;
    static TEAM team(ZIRK_STRING("Town"), ZIRK_STRING("T"), ZIRK_STRING("Owls"));
    static std::string sound;
    if (sound.empty()) {
        if (!folder.set_absolute_path(fuzz_support::scratch_folder().c_str())) std::abort();
        for (int32_t t = 0; t < TEAM_STRATEGY_INNING_GROUPS; ++t)
            for (int32_t s = 0; s < TEAM_STRATEGY_SITUATIONS; ++s) team.strategy[t][s].bunt = (t + s) % 11 - 5;
        if (!export_strategy_file(team, folder)) std::abort();
        sound = fuzz_support::read_whole_file(folder.get_file_path(strategy_file_name(team).c_str()));
    }
    uint8_t choice = 0;
    const std::string file = fuzz_support::file_from_input(sound, data, size, choice);
    fuzz_support::write_whole_file(folder.get_file_path("in.str"), file);
    TEAM read(ZIRK_STRING("Town"), ZIRK_STRING("T"), ZIRK_STRING("Owls"));
    read.strategy[0][0].stealing = 1;
    TEAM before(ZIRK_STRING("Town"), ZIRK_STRING("T"), ZIRK_STRING("Owls"));
    before.strategy[0][0].stealing = 1;
    std::string why;
    if (!import_strategy_file(read, folder, "in.str", &why)) {
        if (why.empty() || !same_cells(read, before)) std::abort();
        return 0;
    }
    for (const auto& group : read.strategy)
        for (const STRATEGY_SETTINGS& cell : group)
            if (!strategy_cell_out_of_range(cell).empty()) std::abort();
    // What was taken writes and reads back whole.
    if (!export_strategy_file(read, folder)) std::abort();
    TEAM again(ZIRK_STRING("Town"), ZIRK_STRING("T"), ZIRK_STRING("Owls"));
    if (!import_strategy_file(again, folder, strategy_file_name(read).c_str()) || !same_cells(again, read)) std::abort();
    return 0;
}
