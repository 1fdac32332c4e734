// The team's exchange files: names, the strategy file and the handling of an imported team file.
#include "model/team/team_exchange_files.h"

#include <algorithm>

#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_setting_ranges.h"
#include "mytools/file_name_texts.h"
#include "zirk/calendar_date.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// The strategy file holds the cells alone, each in its stored order; the stream's version is that of the
// cells' own stored form.
constexpr int32_t STRATEGY_FILE_VERSION = 1;

// Names, writes and reads a team's strategy file, keeps the installed handlers for the team file,
// and disposes of a team file after import. Export and import pass the same grid of cells through
// the same serialize calls in the same order, so a change to one loop must be matched in the
// other. Both work on a local copy of the grid, and import touches the team only after every check
// has passed. The handlers live in one static pointer, null until install_team_file_exchange sets
// it.
const TEAM_FILE_EXCHANGE*& installed_exchange() {
    static const TEAM_FILE_EXCHANGE* exchange = nullptr;
    return exchange;
}

}  // namespace

std::string team_file_name(int32_t team_id) { return "team_" + std::to_string(team_id) + ".wexo"; }

std::string strategy_file_name(const TEAM& team) {
    // The full name is the user's own text: made one name of the folder, blanks kept.
    ZIRK_STRING name(get_name(team, true).c_str());
    make_valid_file_name(name, false);
    return std::string(name.c_str()) + ".str";
}

// An older file is deleted before the new one is opened, so it is gone even if the open fails.
bool export_strategy_file(const TEAM& team, const FOLDER& folder) {
    const std::string name = strategy_file_name(team);
    if (folder.file_exists(name.c_str())) folder.delete_file(name.c_str());
    DATA_FILE* file = folder.open_data_file(name.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    DATA_IO io(*file, DATA_IO::WRITING, STRATEGY_FILE_VERSION);
    // The team is const while the loop below serializes through non-const cells, so it works on a
    // copy.
    STRATEGY_SETTINGS cells[TEAM_STRATEGY_INNING_GROUPS][TEAM_STRATEGY_SITUATIONS];
    std::copy(&team.strategy[0][0], &team.strategy[0][0] + TEAM_STRATEGY_INNING_GROUPS * TEAM_STRATEGY_SITUATIONS,
              &cells[0][0]);
    for (auto& row : cells)
        for (STRATEGY_SETTINGS& cell : row) cell.serialize(io);
    // Success needs both a good close and a stream without errors. Closing comes first, so the
    // file is closed before a failed one is deleted.
    const bool written = close_data_file(&file) && io.ok();
    if (!written) folder.delete_file(name.c_str());
    return written;
}

bool import_strategy_file(TEAM& team, const FOLDER& folder, const char* name, std::string* why) {
    // Puts the file name in front of the reason and returns false, so each check can refuse in one
    // statement. A null name becomes an empty one.
    const auto refuse = [&](const std::string& text) {
        if (why != nullptr) *why = std::string(name != nullptr ? name : "") + ": " + text;
        return false;
    };
    if (name == nullptr || !folder.file_exists(name)) return refuse("the file does not exist");
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return refuse("the file cannot be opened");
    DATA_IO io(*file, DATA_IO::READING, STRATEGY_FILE_VERSION);
    STRATEGY_SETTINGS cells[TEAM_STRATEGY_INNING_GROUPS][TEAM_STRATEGY_SITUATIONS];
    for (auto& row : cells)
        for (STRATEGY_SETTINGS& cell : row) cell.serialize(io);
    const bool read = io.ok();
    // Has to be asked before the file is closed. Leftover bytes mean the file is not exactly one
    // grid of cells.
    const bool whole = read && file->bytes_remaining() == 0;
    close_data_file(&file);
    if (!read) return refuse("the file ends before its " + std::to_string(TEAM_STRATEGY_INNING_GROUPS * TEAM_STRATEGY_SITUATIONS) + " strategy cells");
    if (!whole) return refuse("bytes follow its strategy cells");
    for (int32_t t = 0; t < TEAM_STRATEGY_INNING_GROUPS; ++t) {
        for (int32_t s = 0; s < TEAM_STRATEGY_SITUATIONS; ++s) {
            const std::string out = strategy_cell_out_of_range(cells[t][s]);
            // Cells are numbered from 1, row by row: with 9 situations, t = 1 and s = 2 is cell
            // 12.
            if (!out.empty()) return refuse("cell " + std::to_string(t * TEAM_STRATEGY_SITUATIONS + s + 1) + ": " + out);
        }
    }
    std::copy(&cells[0][0], &cells[0][0] + TEAM_STRATEGY_INNING_GROUPS * TEAM_STRATEGY_SITUATIONS, &team.strategy[0][0]);
    return true;
}

// Only the pointer is kept, so the struct must outlive its use. Passing null uninstalls it.
void install_team_file_exchange(const TEAM_FILE_EXCHANGE* exchange) { installed_exchange() = exchange; }

const TEAM_FILE_EXCHANGE* team_file_exchange() { return installed_exchange(); }

// The name is rebuilt from the team id, so this acts on the file that team_file_name gives for
// that team.
void handle_imported_team_file(int32_t team_id, const FOLDER& folder, int32_t setting) {
    const std::string name = team_file_name(team_id);
    if (setting == 1) {
        folder.delete_file(name.c_str());
    } else if (setting == 2) {
        CALENDAR_DATE now;
        now.set_to_now();
        const std::string renamed = name + ".imported_" + get_date_time_stamp_string(now).c_str();
        folder.rename_file(name.c_str(), folder, renamed.c_str());
    }
}
