// The restore from backup dialog.
#include "dialogs/restore_dialog.h"

#include <algorithm>
#include <cctype>

#include "browser/help_engine.h"
#include "database/database.h"
#include "database/database_backup.h"
#include "dialogs/load_game_dialog.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "framework/text_box.h"
#include "mytools/file_utilities.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// The dialog lists the ".lg" entries of a backup root and copies the picked one into a new folder
// of the saved games. Clicks and edits reach handle_code through handle_callback, which records
// the selection or the typed target, opens the folder chooser or runs start_restore. A changed
// selection or backup root only sets rebuild_request; monitor then calls setup to build the
// content again from the stored members. The chooser's call-back finds its dialog through
// restore_chooser_owner, which the destructor clears.
constexpr int32_t RESTORE_DIALOG_WIDTH = 700;
constexpr int32_t RESTORE_DIALOG_HEIGHT = 420;

// Compares the last three characters in lower case, so "Old.LG" passes and "Old.lgx" does not.
// Names shorter than three characters are turned away first, as substr would throw on the
// wrapped-around start position. The cast to unsigned char is needed because std::tolower is
// undefined for negative char values.
bool ends_in_lg(const std::string& name) {
    if (name.size() < 3) return false;
    std::string end = name.substr(name.size() - 3);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".lg";
}

// The sizes are compared first: std::equal is given no end for b and would read past a shorter
// one.
bool same_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The restore dialog whose folder chooser is open, and the area the dialog stands in.
RESTORE_DIALOG* restore_chooser_owner = nullptr;
int32_t restore_area = WM_AREA_UPPER;

// A failure of the restore, under "Error" and in the log.
void refuse(const char* text) { error_msgbox(text); }

// Help codes answer 0; every other code, the close value among them, falls through to 4.
// HELP_FROM_BAR (47) lies outside the numeric range below and so needs its own test, while ID_HELP
// (30000077) falls inside it.
int32_t owner_callback(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) {
    // The upper bar's restore dialog: its own help page.
    if (code == RESTORE_DIALOG::HELP_FROM_BAR) {
        show_named_help("restore-game-from-backup");
        return 0;
    }
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, 1031);
        return 0;
    }
    return 4;
}

}  // namespace

// The order matters: the root must be known before its sets are listed, and setup makes one row
// for each listed set. A root that cannot be opened is reported, but the dialog is still built, so
// "Select folder" remains available.
RESTORE_DIALOG::RESTORE_DIALOG(int32_t help_value, int32_t close_value, WM_CALLBACK owner)
    : DIALOG_BASE(skin_holder(), 0, 0, RESTORE_DIALOG_WIDTH, RESTORE_DIALOG_HEIGHT, "Restore Database from Backup",
                  BUTTON_CHOICE{"Help", help_value, 0, BUTTON_HELP}, BUTTON_CHOICE{"Close", close_value, 0, BUTTON_POSITIVE},
                  owner) {
    centre();
    if (!find_backup_root(backup_root, RESTORE_PATH_UNUSABLE))
        error_msgbox("RESTORE_DIALOG::setup - could not open the backups folder");
    find_backup_sets();
    setup();
}

// Refills sets from scratch and leaves selected_index alone. A caller that changes the root has to
// reset the index itself, or it would point at whatever set now stands in that position.
void RESTORE_DIALOG::find_backup_sets() {
    sets.clear();
    std::vector<FOLDER_ENTRY> entries;
    backup_root.list_entries(entries, nullptr, 0, true, true);
    for (const FOLDER_ENTRY& entry : entries)
        if (ends_in_lg(entry.name)) sets.emplace_back(entry.name);
}

// Builds the whole content anew and can be called repeatedly: the widgets of the last build are
// removed first, and the selection and typed target are taken from the members. Returns false,
// with nothing touched, when there is no content area.
bool RESTORE_DIALOG::setup() {
    if (content_area == nullptr) return false;
    for (WM_SCREEN_OBJECT* widget : widgets) remove_child(widget, true, true);
    widgets.clear();
    const int32_t cw = content_area->width;
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    const WM_STYLE_SET& button_style = get_style_set("DIALOG_BUTTON_NORMAL");
    const int32_t pitch = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin_holder()), 16);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Each widget goes both into the dialog and into the widgets list; one left out of the list
    // would survive the next rebuild and lie under the new content.
    auto add = [this](WM_SCREEN_OBJECT* widget) {
        add_child(widget, true);
        widgets.push_back(widget);
    };
    // y is the running top edge of the next widget. With a pitch of 20 the first two labels start
    // at 0 and 22, the button at 44, and the grid is 120 high, room for six rows.
    int32_t y = 0;
    auto label = [&](const char* text) {
        auto* script = new WM_SCRIPT(label_style, 0, y, cw - 1, y + pitch - 1, text);
        add(script);
        y += pitch + 2;
        return script;
    };
    label("Backup folder:");
    // Kept in a member because chooser_callback writes the new path into this label before the
    // rebuild takes place.
    root_label = label(backup_root.get_path());
    auto* select = new WM_BUTTON(button_style, self, handle_callback, 0, y, -1, -1, "Select folder", nullptr,
                                 ID_SELECT_FOLDER, WM_BUTTON_CLICK);
    add(select);
    y += select->height + 6;
    label("Available backup sets:");
    const int16_t weights[1] = {1};
    set_grid = new WM_GRID(0, y, cw - 1, y + pitch * 6 - 1, pitch, 1, weights, get_style_set("DIALOG_LIST_GRID"),
                           get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    set_grid->max_rows = -1;
    add(set_grid);
    y += pitch * 6 + 6;
    const WM_STYLE_SET& item = get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    int32_t row = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(sets.size()); ++i) {
        const std::string& name = sets[static_cast<size_t>(i)];
        if (i == selected_index) source_name = name;
        // The row's code carries its index in sets: the fourth set (i = 3) sends 107 + 3 = 110,
        // which handle_code turns back into 3.
        set_grid->add_style_button(0, row++, i == selected_index ? highlighted : item, name.c_str(), handle_callback,
                                   self, ID_FIRST_SET + i, WM_BUTTON_CLICK);
    }
    label("Target folder or league name:");
    target_field = new TEXT_BOX_BASE(skin_holder(), 0, y, cw / 2, y + pitch - 2, target_name.c_str(), 64, nullptr,
                                     TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES, "DIALOG_INPUT",
                                     handle_callback, self, ID_TARGET_CHANGED);
    add(target_field);
    y += pitch + 6;
    start_button = new WM_BUTTON(button_style, self, handle_callback, 0, y, -1, -1, "Start restore", nullptr,
                                 ID_START_RESTORE, WM_BUTTON_CLICK);
    add(start_button);
    return true;
}

// Codes from ID_FIRST_SET up are all read as set rows, so a new control of this dialog needs an ID
// below 107.
int32_t RESTORE_DIALOG::handle_code(int32_t code) {
    if (code >= ID_FIRST_SET) {
        selected_index = code - ID_FIRST_SET;
        // The rebuild waits for monitor because this call comes from a row button which setup
        // would remove while its click is still being handled.
        rebuild_request = true;
        return 0;
    }
    switch (code) {
    case ID_START_RESTORE: start_restore(); return 0;
    case ID_TARGET_CHANGED:
        // Copied at each change, since a rebuild replaces the text box and fills the new one from
        // target_name.
        if (target_field != nullptr) target_name = target_field->get_text();
        return 0;
    case ID_SELECT_FOLDER:
        build_folder_shortcut_list();
        restore_chooser_owner = this;
        show_select_file_dialog(
            new SELECT_FILE_DIALOG("Select existing restore folder", backup_root, nullptr,
                                   SFD_SELECT_FOLDER | SFD_RECENT_FOLDER, nullptr, "RESTORE_FOLDER",
                                   BUTTON_CHOICE{"Help", ID_CHOOSER_HELP, 0, BUTTON_HELP},
                                   BUTTON_CHOICE{"Select", ID_FOLDER_CHOSEN, 0, BUTTON_POSITIVE}, ID_CHOOSER_CLOSE, 0,
                                   chooser_callback),
            restore_area);
        return 0;
    default: return 0;
    }
}

int32_t RESTORE_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    if (widget == nullptr) {
        error_msgbox("RESTORE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* self = reinterpret_cast<RESTORE_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("RESTORE_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

// Every check that can refuse runs before the target folder is created, so a refusal leaves the
// saved games as they were. Only a failed copy has anything to clean up.
bool RESTORE_DIALOG::start_restore() {
    if (selected_index < 0) {
        refuse("Please select a backup set from the list first.");
        return false;
    }
    if (selected_index >= static_cast<int32_t>(sets.size())) {
        refuse("RESTORE_DIALOG::start_restore - invalid current index value");
        return false;
    }
    source_name = sets[static_cast<size_t>(selected_index)];
    // A copy is entered further down, so backup_root itself stays at the folder that holds the
    // sets.
    FOLDER source = backup_root;
    std::string target = target_name;
    // "Old" becomes "Old.lg", while "Old.LG" stays as typed. The checks for the open league and
    // for an existing folder both use this completed name.
    if (!target.empty() && !ends_in_lg(target)) target += ".lg";
    if (target_name.empty() || !is_plain_folder_name(target)) {
        refuse("RESTORE_DIALOG::start_restore - you must enter a target folder name");
        return false;
    }
    if (!source.enter_folder(source_name.c_str(), false)) {
        refuse("RESTORE_DIALOG::start_restore - could not open the backup set");
        return false;
    }
    if (gs_game_database != nullptr && gs_game_database->loaded != 0 &&
        same_ignoring_case(gs_game_database->get_league_folder_name().c_str(), target)) {
        error_msgbox("You cannot restore the currently opened database. If you want to do this, open another "
                     "database and try again.");
        return false;
    }
    FOLDER saved;
    if (!set_folder_to_saved_games(saved)) {
        error_msgbox("RESTORE_DIALOG::start_restore - could not open saved games folder");
        return false;
    }
    // An existing folder must be refused here: the clean-up after a failed copy deletes the whole
    // target tree, which would then include the older league.
    if (saved.file_exists(target.c_str())) {
        error_msgbox("The target folder already exists. You have to enter a name which is not in use already. If you "
                     "still want to use this target folder name, rename the existing folder and try again.");
        return false;
    }
    // saved stays at the parent folder, from which delete_folder_tree removes the target by name
    // if the copy fails.
    FOLDER target_folder = saved;
    if (!target_folder.enter_folder(target.c_str(), true)) {
        error_msgbox("RESTORE_DIALOG::start_restore - could not create target folder");
        return false;
    }
    if (!restore_database_backup(source, target_folder, source_name.c_str(), target.c_str())) {
        // A half-copied league must not be listed as a game.
        FOLDER_DELETE_COUNTS counts;
        delete_folder_tree(saved, target.c_str(), true, counts);
        error_msgbox(("The backup set could not be restored; the folder " + target + " was removed again.").c_str());
        return false;
    }
    return true;
}

// A frame that rebuilds does nothing else; F1 and the base class's work wait for the next one. F1
// is cleared from last_key once handled, so a single press does not open the help page again on
// the following frame.
int32_t RESTORE_DIALOG::monitor() {
    if (rebuild_request) {
        rebuild_request = false;
        setup();
        return 0;
    }
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        show_named_help("backup_options");
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// The chooser may outlive this dialog. With the owner cleared, chooser_callback answers 4 instead
// of writing to a freed object. The comparison keeps another dialog's ownership intact.
RESTORE_DIALOG::~RESTORE_DIALOG() {
    if (restore_chooser_owner == this) restore_chooser_owner = nullptr;
}

int32_t RESTORE_DIALOG::chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (code == ID_CHOOSER_HELP) {
        open_help_for(nullptr, 1026);
        return 0;
    }
    RESTORE_DIALOG* self = restore_chooser_owner;
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(widget);
    if (code != ID_FOLDER_CHOSEN || self == nullptr || chooser == nullptr) return 4;
    chooser->save_recent_folder();
    self->backup_root = chooser->get_folder();
    if (self->root_label != nullptr) self->root_label->set_text(self->backup_root.get_path());
    // The old index belongs to the previous root's list. With -1, "Start restore" asks for a
    // selection instead of restoring a set the user did not pick.
    self->selected_index = -1;
    self->find_backup_sets();
    self->rebuild_request = true;
    return 4;
}

RESTORE_DIALOG* open_restore_dialog(int32_t area, int32_t help_value) {
    // Remembered so that the folder chooser later opens in the same screen area as the dialog.
    restore_area = area;
    auto* dialog = new RESTORE_DIALOG(help_value, RESTORE_DIALOG::ID_CLOSE, owner_callback);
    if (WM_SCREEN_AREA* screen = wm_area(area)) screen->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}
