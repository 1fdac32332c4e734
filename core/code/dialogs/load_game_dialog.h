// LOAD_GAME_DIALOG: the saved worlds of the saved-games folder, favourites in a list of their own, the picture,
// description and backup age of the selected one, and renaming, deleting, favourites, opening its folder and
// the way into the restore-from-backup dialog. Its owner loads the selected game on "OK".
#pragma once

#include <cstdint>
#include <string>

#include "database/saved_games_list.h"
#include "framework/dialog_base.h"
#include "zirk/folder.h"

class HYPER_TEXT;
class WM_BUTTON;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;

// Who opened the dialog: its title, the screen area it stands in, what follows a load and what a failed
// load says.
struct LOAD_GAME_OWNER {
    const char* title = "Load game";
    int32_t area = 0;
    // Runs after the selected game was loaded (the dialogs are closed by it or after it).
    void (*enter_world)() = nullptr;
    const char* failure_text = "";
    // When set, a load that fails closes the dialog and runs this instead of showing failure_text.
    void (*load_failed)() = nullptr;
};

class LOAD_GAME_DIALOG : public DIALOG_BASE {
public:
    // The codes of the dialog's own buttons and boxes (a row's code is its record's list index).
    enum : int32_t {
        ID_OK = -11,
        ID_CANCEL = -10,
        ID_RENAME_OK = -2,
        ID_DELETE_YES = -3,
        ID_CLOSE_BOX = -5,
        ID_DELETE = -20,
        ID_RENAME = -21,
        ID_FAVORITES = -22,
        ID_OPEN_FOLDER = -23,
        ID_RESTORE = -24,
        ID_HELP = 20000002,
    };

    LOAD_GAME_DIALOG(const char* title, WM_CALLBACK owner_callback);
    ~LOAD_GAME_DIALOG() override;
    int32_t monitor() override;

    // Loads the selected game in place of the current world (saved first); true when it is loaded now.
    bool load_selected_game();
    // Reads the list again (written first with write_first), checks every folder and adds the league folders
    // the list lacks.
    void refresh_saved_games_list(bool write_first);
    // Builds (or rebuilds) the lists, the buttons, the picture and the info text.
    bool setup();
    void fill_game_lists();
    void update_buttons();
    // Runs a code of a button, a row or a box; 4 closes the box that sent it.
    int32_t handle_code(int32_t code);
    // The content buttons' call-back (the dialog, the code) and the boxes' (the code).
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    // The shown record with that list index, or null.
    SAVED_GAME_FILE* record_of(int32_t list_index) const;
    SAVED_GAME_FILE* selected_record() const { return record_of(selected_index); }
    // The folder of the record inside the saved-games folder when it is a plain league folder name there
    // holding "world.dat"; false otherwise (the folder is then left alone).
    bool enter_game_folder(const SAVED_GAME_FILE& record, FOLDER& folder) const;

    FOLDER saved_folder;
    bool folder_ok = false;
    SAVED_GAMES_LIST list;
    int32_t selected_index = -1;
    int32_t current_index = -1;
    int32_t selection_list = 0;  // 0 none, 1 favourites, 2 others
    uint8_t restore_requested = 0;

    WM_SCRIPT* favorites_label = nullptr;
    WM_GRID* favorites_grid = nullptr;
    WM_SCRIPT* games_label = nullptr;
    WM_GRID* games_grid = nullptr;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_BUTTON* favorite_button = nullptr;
    WM_BUTTON* open_folder_button = nullptr;
    WM_BUTTON* restore_button = nullptr;
    WM_IMAGE* picture = nullptr;
    HYPER_TEXT* info_text = nullptr;
    std::string info;  // the info text's text

    bool refresh_request = false;
    bool rebuild_request = false;
    bool no_leagues_message = false;
    bool open_next_frame = false;
    bool stamp_click = false;
    uint32_t last_click_time = 0;
    int32_t last_click_value = -1;
};

// The backup status line of a saved game.
std::string saved_game_backup_text(const SAVED_GAME_FILE& record);
// A folder name the dialogs may create, rename or delete inside the saved-games folder: not empty, no path
// separator, no "..", no leading dot and no character a folder name cannot hold.
bool is_plain_folder_name(const std::string& name);
// After a saved game's folder was renamed: the world "Continue" offers and the local user's last world follow
// it when they named the old folder (a loaded world is never renamed).
void follow_renamed_game(const std::string& old_folder_name, const std::string& new_folder_name);

// Opens the dialog in the owner's screen area; its "OK" loads the selected game and runs the owner's entry.
LOAD_GAME_DIALOG* open_load_game_dialog(const LOAD_GAME_OWNER& owner);
// The start screen's "Load": the dialog over the start screen; a loaded game runs enter_world, a load that
// fails closes the dialog and runs load_failed (the start screen's error box).
LOAD_GAME_DIALOG* open_load_game_dialog_on_start_screen(void (*enter_world)(),
                                                       void (*load_failed)() = nullptr);
// Makes the dialogs of this folder the upper bar's load, quick-start and restore commands (the frame does not
// include the dialogs).
void install_load_game_dialogs();
