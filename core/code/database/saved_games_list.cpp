// The saved-games list: the entry's stored form, reading and writing "saved_games.dat", finding a game.
#include "database/saved_games_list.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "database/data_file_header.h"
#include "model/world/stored_forms.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

// The world's table of record versions names the one written here.
static_assert(current_version(RECORD_KIND_SAVED_GAME) == SAVED_GAMES_FORMAT_VERSION);

namespace {

// The saved_games.dat versions, by what each added.
constexpr int32_t SAVED_GAMES_FOLDER_NAME_VERSION = 2;  // favourite, folder name, last loaded, description
// Raise the format version and add a constant here for each new group of fields. A version 2 file
// ends each entry at the description, so both world dates keep their defaults.
constexpr int32_t SAVED_GAMES_WORLD_DATES_VERSION = 3;

// The list is first written under this name, then moved over the real file.
constexpr const char* SAVED_GAMES_TEMP_NAME = "saved_games.tmp";

// The array hands its elements over as void pointers, and deleting one of those would not run the
// entry's destructor, hence the cast to the real type.
void delete_saved_game(void* element) { delete static_cast<SAVED_GAME_FILE*>(element); }

}  // namespace

// Reading and writing share this one sequence, so the order of the calls is the file layout. New
// fields go at the end under their own version test; inserting or swapping one would shift
// everything after it in existing files.
bool SAVED_GAME_FILE::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_SAVED_GAME, SAVED_GAMES_FORMAT_VERSION);
    io(game_name);
    io(game_folder_path);
    io(game_date);
    io(league_name);
    io(league_logo_file);
    io(logo_folder_path);
    if (io.in_version(SAVED_GAMES_FOLDER_NAME_VERSION)) {
        io(favorite);
        io(deleted);
        io(game_folder_name);
        io(last_loaded);
        io(last_loaded_time);
        io(description);
    }
    if (io.in_version(SAVED_GAMES_WORLD_DATES_VERSION)) {
        // The b date is stored before the a date, the reverse of their declaration in the class.
        // Keep this order.
        io(world_date_b);
        io(world_date_a);
    }
    // The single calls are not checked, so this is where a failure in any of them reaches the
    // caller.
    return io.ok();
}

// This takes the data to be in the current format. load_saved_games_list calls serialize itself
// instead, because it has to pass the version found in the file.
bool SAVED_GAME_FILE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, SAVED_GAMES_FORMAT_VERSION);
    return serialize(io);
}

bool SAVED_GAME_FILE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, SAVED_GAMES_FORMAT_VERSION);
    return serialize(io);
}

// With this destructor set, the list owns what it holds. Code may delete an entry itself only if
// the entry never got into the list.
SAVED_GAMES_LIST::SAVED_GAMES_LIST() : PTRARRAY(10, 10) { set_element_destructor(delete_saved_game); }

bool load_saved_games_list(const FOLDER& folder, SAVED_GAMES_LIST& list) {
    // Clearing comes before the file is opened, so a failed load leaves no entries of an earlier
    // one.
    list.remove_all();
    DATA_FILE* file = folder.open_data_file(SAVED_GAMES_FILE_NAME, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;

    int32_t version = -1;
    int32_t count = -1;
    int16_t byte_order = 0;
    bool sound = file->get_length() > 0 &&
                 read_dat_file_header(file, SAVED_GAMES_FILE_NAME, version, count, byte_order);
    for (int32_t i = 0; sound && i < count; ++i) {
        SAVED_GAME_FILE* entry = new SAVED_GAME_FILE();
        // The version comes from the file's header and not from the constant, so an older file is
        // read in its own layout.
        DATA_IO io(*file, DATA_IO::READING, version);
        if (!entry->serialize(io)) {
            // The rest of the file cannot be trusted once one entry failed.
            delete entry;
            sound = false;
        } else if (entry->deleted != 0 || !list.add(entry)) {
            // Deleted entries and entries the list refused end here, and neither makes the load
            // fail. From a file of 5 entries with 2 deleted, the list holds 3, and the next save
            // writes just those.
            delete entry;
        }
    }
    // A failure at this point also makes the result false, though all entries read so far stay in
    // the list.
    sound = sound && dat_file_read_to_end(*file, SAVED_GAMES_FILE_NAME, "load_saved_games_list");
    close_data_file(&file);
    return sound;
}

bool save_saved_games_list(const SAVED_GAMES_LIST& list, const FOLDER& folder) {
    DATA_FILE* file = folder.open_data_file(SAVED_GAMES_TEMP_NAME, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;

    // The header states the count before the entries are written, so exactly that many must
    // follow. This is why a null entry below fails the whole write instead of being skipped.
    bool written = write_dat_file_header(file, SAVED_GAMES_FILE_NAME, SAVED_GAMES_FORMAT_VERSION,
                                         list.get_count(), nullptr);
    for (int32_t i = 0; written && i < list.get_count(); ++i) {
        SAVED_GAME_FILE* entry = list.entry(i);
        if (entry == nullptr) {
            written = false;
            break;
        }
        DATA_IO io(*file, DATA_IO::WRITING, SAVED_GAMES_FORMAT_VERSION);
        written = entry->serialize(io);
    }
    // The close stands first in the condition so that it also runs after a failed write. It must
    // come before the rename, and its own failure keeps the old list in place.
    written = close_data_file(&file) && written;
    if (written) {
        // One step replaces the old list, so readers see the old or the new.
        const std::string from = folder.get_os_path(SAVED_GAMES_TEMP_NAME);
        const std::string to = folder.get_os_path(SAVED_GAMES_FILE_NAME);
        written = std::rename(from.c_str(), to.c_str()) == 0;
    }
    if (!written) folder.delete_file(SAVED_GAMES_TEMP_NAME);
    return written;
}

SAVED_GAME_FILE* find_saved_game_by_name(const SAVED_GAMES_LIST& list, const char* name) {
    if (name == nullptr) return nullptr;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        SAVED_GAME_FILE* entry = list.entry(i);
        // Since deleted entries are passed over, saving a game under a deleted entry's name adds a
        // second entry and does not revive the old one.
        if (entry != nullptr && entry->deleted == 0 && std::strcmp(entry->game_name.c_str(), name) == 0) {
            return entry;
        }
    }
    return nullptr;
}

// list_index is not stored and starts at -1, so freshly loaded entries match no real position
// until the indexes have been assigned.
SAVED_GAME_FILE* find_saved_game_by_index(const SAVED_GAMES_LIST& list, int32_t list_index) {
    for (int32_t i = 0; i < list.get_count(); ++i) {
        SAVED_GAME_FILE* entry = list.entry(i);
        if (entry != nullptr && entry->deleted == 0 && entry->list_index == list_index) return entry;
    }
    return nullptr;
}

// This can be lower than the list's own count, because entries marked deleted in memory stay there
// until the file is read again.
int32_t count_saved_games(const SAVED_GAMES_LIST& list) {
    int32_t count = 0;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const SAVED_GAME_FILE* entry = list.entry(i);
        if (entry != nullptr && entry->deleted == 0) ++count;
    }
    return count;
}

int32_t count_favorite_saved_games(const SAVED_GAMES_LIST& list) {
    int32_t count = 0;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const SAVED_GAME_FILE* entry = list.entry(i);
        // A deleted favourite is not counted, so the result never exceeds count_saved_games.
        if (entry != nullptr && entry->deleted == 0 && entry->favorite != 0) ++count;
    }
    return count;
}
