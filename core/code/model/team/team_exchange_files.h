// The files a team exchanges with the commissioner of an online league, in the league's exchange folder:
// the team file ("team_<id>.wexo"), whose writing and reading the online exchange installs, and the
// strategy file (the team's name and nickname, ".str"): the 4 x 9 strategy cells of the team.
#pragma once

#include <cstdint>
#include <string>

class FOLDER;
class TEAM;

// "team_" + the team id + ".wexo".
std::string team_file_name(int32_t team_id);

// The strategy file's name: the team's name, a blank and its nickname made a valid file name with its
// blanks kept (make_valid_file_name), then ".str". A name can never leave the folder.
std::string strategy_file_name(const TEAM& team);

// Writes the team's strategy into the folder under strategy_file_name (an older file of that name is
// replaced). False, with no file left behind, when it could not be written completely.
bool export_strategy_file(const TEAM& team, const FOLDER& folder);
// Reads a strategy file of the folder whole and only then gives the team its cells: a missing, short or
// unreadable file, one with bytes after its cells or a cell outside the strategy sliders' range leaves the
// team's strategy as it was (false, with the file, the cell and the rule in why when given).
bool import_strategy_file(TEAM& team, const FOLDER& folder, const char* name, std::string* why = nullptr);

// The team file's reading and writing, installed by the online exchange; without it the team page's
// export and import fail as ones that could not write or read.
struct TEAM_FILE_EXCHANGE {
    // Writes the team file into the folder; true on success.
    bool (*export_team_file)(TEAM& team, const FOLDER& folder) = nullptr;
    // Reads the team file from the folder into the team: 0 on success, else the failure's code, with the
    // file, the record and the rule broken in why when given.
    int16_t (*import_team_file)(TEAM& team, const FOLDER& folder, std::string* why) = nullptr;
};
void install_team_file_exchange(const TEAM_FILE_EXCHANGE* exchange);
const TEAM_FILE_EXCHANGE* team_file_exchange();

// What becomes of a team file after a clean import, by the setting: 1 it is deleted, 2 it is renamed to
// its name + ".imported_" + the local date and time (YYYYMMDD_hhmmss), any other value it stays.
void handle_imported_team_file(int32_t team_id, const FOLDER& folder, int32_t setting);
