// RESTORE_DIALOG ("Restore Database from Backup"): the backup sets of the backup root, and the restore of the
// selected one into a new league folder of the saved-games folder, which the load game dialog then lists.
// It never touches the loaded world.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "zirk/folder.h"

class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

class RESTORE_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_START_RESTORE = 100,
        ID_TARGET_CHANGED = 101,
        ID_SELECT_FOLDER = 102,
        ID_CHOOSER_HELP = 103,
        ID_FOLDER_CHOSEN = 104,
        ID_CHOOSER_CLOSE = 105,
        ID_FIRST_SET = 107,  // a set's row: this plus its index
        ID_HELP = 30000077,
        // The help value of the dialog the upper bar opens (its help page "restore-game-from-backup").
        HELP_FROM_BAR = 47,
        ID_CLOSE = -30,
    };

    // The two standard buttons: "Help" with the help value, "Close" with the close value; both reach the
    // owner's call-back.
    RESTORE_DIALOG(int32_t help_value, int32_t close_value, WM_CALLBACK owner);
    ~RESTORE_DIALOG() override;
    int32_t monitor() override;

    // Lists the entries of the backup root whose names end in ".lg".
    void find_backup_sets();
    bool setup();
    // Restores the selected set into the typed target; true when the new league folder is complete.
    bool start_restore();
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    // The folder chooser's buttons: "Select" makes the chosen folder the backup root and lists its sets.
    static int32_t chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    FOLDER backup_root;
    std::vector<std::string> sets;
    int32_t selected_index = -1;
    std::string source_name;
    std::string target_name;
    bool rebuild_request = false;

    std::vector<WM_SCREEN_OBJECT*> widgets;  // the content of the last build
    WM_SCRIPT* root_label = nullptr;
    WM_GRID* set_grid = nullptr;
    TEXT_BOX_BASE* target_field = nullptr;
    WM_BUTTON* start_button = nullptr;
};

// Opens the dialog in that screen area with the help value given (the upper bar's menu and the start screen
// pass their own; after the load game dialog's request 30000077).
RESTORE_DIALOG* open_restore_dialog(int32_t area, int32_t help_value);
