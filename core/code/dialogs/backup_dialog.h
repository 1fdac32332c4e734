// BACKUP_DIALOG ("Database Backup"): the loaded world's backup folder, and the buttons that back the world
// up (changed files or all), choose the backup root and open it in the file browser.
#pragma once

#include <cstdint>
#include <string>

#include "framework/dialog_base.h"
#include "zirk/folder.h"

class WM_BUTTON;
class WM_SCRIPT;
struct SKIN_HOLDER;

class BACKUP_DIALOG : public DIALOG_BASE {
public:
    // The button codes.
    enum : int32_t {
        ID_CLOSE = 100,
        ID_START_BACKUP = 101,
        ID_COPY_ALL = 102,
        ID_SELECT_FOLDER = 104,
        ID_HELP = 105,
        ID_FOLDER_CHOSEN = 106,
        ID_CLOSE_FRAME = 107,
        ID_OPEN_FOLDER = 108,
    };

    BACKUP_DIALOG(SKIN_HOLDER& skin, const char* world_name);
    ~BACKUP_DIALOG() override;
    int32_t monitor() override;
    // Runs a button's code; 4 closes the dialog.
    int32_t handle_code(int32_t code);
    // The call-backs of the content buttons (the dialog and the code) and of the frame's buttons (the code).
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    // The folder chooser's buttons: "Select" makes the chosen folder the backup root.
    static int32_t chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    bool setup();

    std::string world_name;
    FOLDER world_folder;
    FOLDER backup_folder;
    WM_SCRIPT* folder_label = nullptr;
    WM_SCRIPT* folder_path = nullptr;
    WM_BUTTON* buttons_shown[4] = {};
};

// Opens the dialog over the upper bar for the loaded world (the upper bar's "Database Backup").
bool open_backup_dialog();
// Makes open_backup_dialog the upper bar's backup command (the frame does not include the dialogs).
void install_backup_dialog();
