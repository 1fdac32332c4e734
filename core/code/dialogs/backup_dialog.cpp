// The database backup dialog.
#include "dialogs/backup_dialog.h"

#include "browser/help_engine.h"
#include "database/database.h"
#include "database/database_backup.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "framework/global_commands.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/config_file.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Shows and changes the backup root and starts backups of the loaded world. open_backup_dialog
// creates the dialog, and setup finds the folders and places the buttons. Clicks arrive through
// handle_callback or frame_callback, and both end in handle_code, where 4 closes the dialog and 0
// keeps it open. The folder chooser answers through chooser_callback, which gets no dialog pointer
// and relies on backup_chooser_owner; that pointer is set before the chooser opens and cleared
// when its dialog is destroyed.
constexpr int32_t BACKUP_DIALOG_WIDTH = 700;
constexpr int32_t BACKUP_DIALOG_HEIGHT = 200;

// The backup dialog whose folder chooser is open.
BACKUP_DIALOG* backup_chooser_owner = nullptr;

// The chosen backup root into "paths.cfg" of the settings folder, where the backups look for it.
bool write_backup_path(const FOLDER& folder) {
    if (!is_known_folder_path("$USERPREFS")) return false;
    FOLDER preferences;
    if (!preferences.set_path("$USERPREFS")) return false;
    CONFIG_FILE paths(preferences, "paths.cfg", false);
    char old[CONFIG_VALUE_SIZE] = {};
    // Choosing the folder that is already stored counts as success without writing the file again.
    if (paths.get_value("path_backups", old) && folder.get_path() == std::string(old)) return true;
    return paths.set_value("path_backups", folder.get_path());
}

// Finds the dialog from one of its frame buttons, starting at the widget itself; null when no
// backup dialog encloses it.
BACKUP_DIALOG* enclosing_backup_dialog(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<BACKUP_DIALOG*>(object)) return dialog;
    return nullptr;
}

}  // namespace

BACKUP_DIALOG::BACKUP_DIALOG(SKIN_HOLDER& skin, const char* name)
    : DIALOG_BASE(skin, 0, 0, BACKUP_DIALOG_WIDTH, BACKUP_DIALOG_HEIGHT, "Database Backup",
                  BUTTON_CHOICE{"Help", ID_HELP, 0, BUTTON_HELP}, BUTTON_CHOICE{"Close", ID_CLOSE, 0, BUTTON_CANCEL},
                  frame_callback),
      world_name(name != nullptr ? name : "") {
    centre();
    if (!setup()) error_msgbox("BACKUP_DIALOG::BACKUP_DIALOG - unable to setup");
}

// Resolves both folders before making any widget, so a false return for a missing folder leaves
// the dialog without labels and buttons. The constructor then only shows a message.
bool BACKUP_DIALOG::setup() {
    FOLDER games;
    if (!is_known_folder_path("$SAVEDGAMES") || !games.set_path("$SAVEDGAMES")) return false;
    // The folder of the loaded database takes precedence. Only without one is it looked up by
    // world_name under "$SAVEDGAMES", where an empty name or a folder that cannot be entered fails
    // the setup.
    const FOLDER* loaded = gs_game_database != nullptr ? gs_game_database->get_league_folder() : nullptr;
    if (loaded != nullptr) {
        world_folder = *loaded;
    } else {
        world_folder = games;
        if (world_name.empty() || !world_folder.enter_folder(world_name.c_str())) return false;
    }
    if (!find_backup_root(backup_folder)) return false;
    if (content_area == nullptr) return false;
    const int32_t cw = content_area->width;
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    const WM_STYLE_SET& button_style = get_style_set("DIALOG_BUTTON_NORMAL_MENU");
    folder_label = new WM_SCRIPT(label_style, 0, 4, 119, 27, "Backup folder:");
    add_child(folder_label, true);
    folder_path = new WM_SCRIPT(label_style, 124, 4, cw - 1, 27, backup_folder.get_path());
    add_child(folder_path, true);
    const char* captions[4] = {"Start backup", "Copy all files", "Select folder", "Open folder"};
    const int32_t codes[4] = {ID_START_BACKUP, ID_COPY_ALL, ID_SELECT_FOLDER, ID_OPEN_FOLDER};
    // Four equal columns with a margin inside each. With a content width of 680 the step is 170,
    // so the first button covers 4 to 165 and the second 174 to 335.
    const int32_t step = cw / 4;
    for (int32_t i = 0; i < 4; ++i) {
        buttons_shown[i] = new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this), handle_callback, i * step + 4,
                                         48, (i + 1) * step - 5, 71, captions[i], nullptr, codes[i], WM_BUTTON_CLICK);
        add_child(buttons_shown[i], true);
    }
    return true;
}

int32_t BACKUP_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        // The key is consumed here, so the next step does not open the help again.
        input_state.last_key = -1;
        show_named_help("backup_options");
        return 0;
    }
    return DIALOG_BASE::monitor();
}

int32_t BACKUP_DIALOG::handle_code(int32_t code) {
    switch (code) {
    case ID_CLOSE:
    case ID_CLOSE_FRAME: return 4;
    case ID_START_BACKUP:
    case ID_COPY_ALL: {
        // There is nothing to back up without a world, so the dialog just closes.
        if (gs_game_database == nullptr || gs_game_database->world == nullptr) return 4;
        // The save comes before the copy, because the backup is made from the database files and
        // would otherwise miss changes still in memory.
        gs_game_database->save_database(false);
        if (!make_backup_of_database(code == ID_COPY_ALL, -1))
            error_msgbox("Error! Fenwold Baseball could NOT make a copy of the database files!");
        // Closes after a failed copy as well, once the message has been shown.
        return 4;
    }
    case ID_SELECT_FOLDER: {
        build_folder_shortcut_list();
        // Must be set before the chooser is shown, as chooser_callback has no other way back to
        // this dialog. The 0 returned below keeps this dialog open behind the chooser.
        backup_chooser_owner = this;
        show_select_file_dialog(new SELECT_FILE_DIALOG(
            "Select existing backup folder", backup_folder, nullptr, SFD_SELECT_FOLDER | SFD_RECENT_FOLDER, nullptr,
            "BACKUP_FOLDER", BUTTON_CHOICE{"Help", ID_HELP, 0, BUTTON_HELP},
            BUTTON_CHOICE{"Select", ID_FOLDER_CHOSEN, 0, BUTTON_POSITIVE}, ID_CLOSE, 0, chooser_callback));
        return 0;
    }
    case ID_HELP: show_named_help("backup_options"); return 0;
    case ID_OPEN_FOLDER: open_folder_with_shell(backup_folder); return 0;
    default: return 0;
    }
}

// For the content buttons, which hand over the dialog pointer first and their code second.
int32_t BACKUP_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<BACKUP_DIALOG*>(dialog);
    if (widget == nullptr) {
        error_msgbox("BACKUP_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (self == nullptr) {
        error_msgbox("BACKUP_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

// For the frame's buttons, where the second argument is the code and not the dialog. The dialog is
// therefore searched for among the widget's parents.
int32_t BACKUP_DIALOG::frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (widget == nullptr) {
        error_msgbox("BACKUP_DIALOG::handle_callback - invalid object");
        return 0;
    }
    BACKUP_DIALOG* self = enclosing_backup_dialog(widget);
    if (self == nullptr) {
        error_msgbox("BACKUP_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

BACKUP_DIALOG::~BACKUP_DIALOG() {
    // Another backup dialog may own the open chooser by now, so the pointer is cleared only if it
    // is this one. A later "Select" then finds null and just closes the chooser.
    if (backup_chooser_owner == this) backup_chooser_owner = nullptr;
}

// The return value applies to the chooser: 0 after "Help" keeps it open, and 4 closes it for
// "Select", cancel and any other code.
int32_t BACKUP_DIALOG::chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    BACKUP_DIALOG* self = backup_chooser_owner;
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(widget);
    if (code == ID_HELP) {
        open_help_for(nullptr, 1026);
        return 0;
    }
    if (code != ID_FOLDER_CHOSEN || self == nullptr || chooser == nullptr) return 4;
    chooser->save_recent_folder();
    // The dialog takes over the new folder and shows it before the path is stored. If writing
    // "paths.cfg" fails, "Open folder" still uses the new choice while this dialog is open.
    self->backup_folder = chooser->get_folder();
    if (self->folder_path != nullptr) self->folder_path->set_text(self->backup_folder.get_path());
    if (!write_backup_path(self->backup_folder))
        error_msgbox("BACKUP_DIALOG::handle_callback - could not write the backup path into paths.cfg");
    return 4;
}

bool open_backup_dialog() {
    // The check has to come first, because the next line reads the world's name through
    // gs_game_database.
    if (!world_is_loaded()) return false;
    auto* dialog = new BACKUP_DIALOG(skin_holder(), gs_game_database->get_game_name().c_str());
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return true;
}

void install_backup_dialog() { set_backup_dialog_opener(open_backup_dialog); }
