// The saved-games list: one SAVED_GAME_FILE entry per saved game, kept in "saved_games.dat".
//
// The file is the common data-file header (name "saved_games.dat", format
// version 3, the entry count) followed by the entries. The list is written
// to a temporary file that then replaces "saved_games.dat", so a failed
// write never leaves a half-written list behind.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class FOLDER;

// File name and the format version the writer uses.
constexpr const char* SAVED_GAMES_FILE_NAME = "saved_games.dat";
constexpr int32_t SAVED_GAMES_FORMAT_VERSION = 3;

class SAVED_GAME_FILE : public DATA_DEVICE_CLIENT {
public:
    SAVED_GAME_FILE() = default;

    // The stored form in the given format version (fields of later versions
    // keep their defaults when reading an older one).
    bool serialize(DATA_IO& io) override;
    // The stored form in the current format version.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    ZIRK_STRING league_name;       // the game's top league
    ZIRK_STRING league_logo_file;  // that league's logo file name
    ZIRK_STRING logo_folder_path;  // the league's images folder
    ZIRK_STRING game_name;         // the key of the list
    ZIRK_STRING game_folder_name;  // the game's folder under the saved-games folder
    ZIRK_STRING game_folder_path;  // full path of that folder
    ZIRK_STRING description;       // top league, ", " and the game date
    CALENDAR_DATE game_date;       // the world's date when saved
    uint8_t favorite = 0;
    uint8_t deleted = 0;  // void entry, dropped when the list is next read
    uint8_t last_loaded = 0;
    CALENDAR_DATE last_loaded_time;
    CALENDAR_DATE world_date_a;  // game date of the world's last backup
    CALENDAR_DATE world_date_b;  // clock time of the world's last backup
    int32_t list_index = -1;     // position among the shown entries; not stored
};

// A list that owns its SAVED_GAME_FILE entries.
class SAVED_GAMES_LIST : public PTRARRAY {
public:
    SAVED_GAMES_LIST();
    SAVED_GAME_FILE* entry(int32_t index) const { return get_as<SAVED_GAME_FILE>(index); }
};

// Empties the list, then reads "saved_games.dat" of the folder. Entries
// stored as deleted are dropped. False when the file is missing or empty,
// its header is bad, or an entry cannot be read; the entries read before a
// failing one stay in the list.
bool load_saved_games_list(const FOLDER& folder, SAVED_GAMES_LIST& list);

// Writes every entry (deleted ones included) to a temporary file of the
// folder and moves it over "saved_games.dat"; false when anything failed
// (the old file is then untouched).
bool save_saved_games_list(const SAVED_GAMES_LIST& list, const FOLDER& folder);

// The first entry that is not deleted and whose game name equals the text
// exactly (letter case counts); null when none or for a null text.
SAVED_GAME_FILE* find_saved_game_by_name(const SAVED_GAMES_LIST& list, const char* name);

// The first entry that is not deleted and whose list_index is the number; null when none.
SAVED_GAME_FILE* find_saved_game_by_index(const SAVED_GAMES_LIST& list, int32_t list_index);

// The entries that are not deleted, and of them those marked as favourites.
int32_t count_saved_games(const SAVED_GAMES_LIST& list);
int32_t count_favorite_saved_games(const SAVED_GAMES_LIST& list);
