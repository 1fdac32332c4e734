// Registering a saved world: the saved-game description, the list entry and the saved-game file.
#include "database/saved_game_entry.h"

#include <memory>
#include <new>

#include "database/database.h"
#include "database/saved_games_list.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "mytools/saved_game_registration.h"
#include "zirk/folder.h"

namespace {

constexpr const char* LOG_NAME = "save_saved_game_file";

// The list file's folder, with the list read into list. An existing file that
// could not be read is copied aside first; false when that copy failed (the
// file must then not be replaced).
bool read_list_keeping_backup(const FOLDER& folder, SAVED_GAMES_LIST& list) {
    // The file check runs only after a failed load. A missing file is no problem: there is nothing
    // to keep, so a first save goes on with an empty list. A failed load of an existing file may
    // still have left its readable entries in the list, and those are what a later save writes
    // back.
    if (load_saved_games_list(folder, list) || !folder.file_exists(SAVED_GAMES_FILE_NAME)) return true;
    // The copy has to be made now, because save_saved_games_list later moves a new file over this
    // name and the unreadable content would be gone.
    if (folder.copy_file_to(SAVED_GAMES_FILE_NAME, folder, SAVED_GAMES_BACKUP_NAME)) {
        add_to_log_file(LOG_NAME, "Could not read saved_games.dat, kept a copy as saved_games.dat.bak", true);
        return true;
    }
    add_to_log_file(LOG_NAME,
                    "Could not read saved_games.dat nor keep a copy of it; the file is left as it is", true);
    return false;
}

}  // namespace

void DATABASE::make_saved_game_description(ZIRK_STRING& out) const {
    // The text is built by appending, so whatever the caller passed in is cleared first. The
    // separator belongs to the date part, so a database without a world yields the league name
    // alone.
    out.assign("");
    if (const LEAGUE* top = get_top_league()) out.append(top->name.c_str());
    if (world != nullptr) {
        out.append(", ");
        out.append(date_to_string(world->current_date, 2).c_str());
    }
}

bool save_saved_game_file(DATABASE& database) {
    // The nothrow form gives null instead of an exception, so a failed allocation can be logged
    // and returned as false.
    std::unique_ptr<SAVED_GAMES_LIST> list(new (std::nothrow) SAVED_GAMES_LIST());
    if (!list) {
        add_to_log_file(LOG_NAME, "Could not create new saved games list object", false);
        return false;
    }
    FOLDER saved_games;
    const bool have_folder = set_folder_to_saved_games(saved_games);
    // A missing folder or an unkept list does not end the function. It only bars the list write at
    // the end, while the game explorer file is still written.
    const bool may_write = have_folder && read_list_keeping_backup(saved_games, *list);

    const ZIRK_STRING& game_name = database.get_game_name();
    // The entry found is the list's own object, so the assignments below change what
    // save_saved_games_list writes.
    SAVED_GAME_FILE* entry = find_saved_game_by_name(*list, game_name.c_str());
    if (entry == nullptr) {
        entry = new (std::nothrow) SAVED_GAME_FILE();
        // The list takes ownership only when add succeeds. After a refused add the entry must be
        // deleted here, and deleting null is harmless when the allocation itself failed.
        if (entry == nullptr || !list->add(entry)) {
            delete entry;
            add_to_log_file(LOG_NAME, "Could not create new saved games file object", false);
            return false;
        }
    }

    const WORLD* world = database.world;
    entry->game_name = game_name;
    if (world != nullptr) entry->game_date = world->current_date;
    FOLDER league_folder;
    // A league folder already set in the database is preferred, and the search is only the second
    // choice. When neither gives a folder, an existing entry keeps the path of its last save.
    if (database.get_league_folder() != nullptr) {
        league_folder = *database.get_league_folder();
        entry->game_folder_path.assign(league_folder.get_path());
    } else if (database.find_league_folder(league_folder)) {
        entry->game_folder_path.assign(league_folder.get_path());
    }
    database.copy_league_folder_name(entry->game_folder_name);
    database.make_saved_game_description(entry->description);
    if (world != nullptr) {
        entry->world_date_b = world->reserved_date_b;
        entry->world_date_a = world->reserved_date_a;
    }
    const FOLDER* images = database.get_images_folder();
    if (const LEAGUE* top = database.get_top_league()) {
        entry->league_name = top->name;
        entry->league_logo_file = top->logo_file_name;
        entry->logo_folder_path.assign(images != nullptr ? images->get_path() : "");
    }

    ZIRK_STRING logo_path;
    // Both the images folder and a logo name are needed for a path. Otherwise logo_path stays
    // empty and is handed on as null below.
    if (images != nullptr && !entry->league_logo_file.is_empty()) {
        logo_path.assign(images->get_file_path(entry->league_logo_file.c_str()));
    }
    if (!write_game_explorer_saved_game_file(game_name.c_str(),
                                             logo_path.is_empty() ? nullptr : logo_path.c_str(),
                                             game_name.c_str(), entry->description.c_str())) {
        add_to_log_file(LOG_NAME, "Could not write game_explorer_saved_game_file", false);
    }

    // This comes last, when every field of the entry has been filled in.
    if (may_write) save_saved_games_list(*list, saved_games);
    return true;
}

bool note_saved_game_backup(DATABASE& database) {
    if (database.world == nullptr) return false;
    auto list = std::make_unique<SAVED_GAMES_LIST>();
    FOLDER saved_games;
    // True here does not promise a full list: the file may be missing or only partly readable, so
    // the lookup below decides whether the game is known.
    if (!set_folder_to_saved_games(saved_games) || !read_list_keeping_backup(saved_games, *list)) return false;
    SAVED_GAME_FILE* entry = find_saved_game_by_name(*list, database.get_game_name().c_str());
    // Leaving before the save keeps the list file unchanged. New entries are added by
    // save_saved_game_file, not here.
    if (entry == nullptr) return false;
    entry->world_date_b = database.world->reserved_date_b;
    entry->world_date_a = database.world->reserved_date_a;
    save_saved_games_list(*list, saved_games);
    return true;
}
