// SELECT_FILE_DIALOG: the program's own chooser of a file to open, a name to save under or a folder. The user
// walks the folder tree, jumps to the named places (the program's data folders and his favourites), goes back
// and forward through the folders seen, switches drives, filters the files by a word, makes a folder and opens
// the file or folder in the desktop's programs. Its standard buttons call the caller's call-back; the caller
// reads the folder and name from the dialog and asks it to remember the folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/folder_shortcuts.h"
#include "framework/dialog_base.h"
#include "zirk/folder.h"

class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class CONFIG_FILE;

// Mode bits of the chooser.
enum SELECT_FILE_MODE : uint8_t {
    SFD_SAVE = 1,             // a name to save under: the files are greyed, the typed name survives navigation
    SFD_PICTURES_ONLY = 2,    // only ".png", ".jpg" and ".pcx" files
    SFD_RECENT_FOLDER = 4,    // start in the most recent folder of the caller's key
    SFD_EXACT_NAME = 8,       // only files named as the extension text
    SFD_SELECT_FOLDER = 16,   // a folder is chosen; files are greyed
};

// One row of the list.
struct FILE_LIST_ENTRY {
    FOLDER folder;       // the folder listed
    std::string name;
    uint32_t flags = 0;  // low byte 1: a folder
    uint32_t size = 0;
    int64_t time = 0;    // last write, seconds since 1970
    bool is_folder() const { return (flags & 0xFFu) == 1; }
};

class SELECT_FILE_DIALOG : public DIALOG_BASE {
public:
    // The codes of the chooser's own widgets and boxes.
    enum : int32_t {
        ID_CREATE = 10,
        ID_CREATE_CANCEL = 11,
        ID_CLOSE_BOX = 12,
        ID_FILTER_OK = 14,
        ID_FILTER_CANCEL = 15,
        ID_FAVORITE_FIRST = 50,
        ID_FAVORITE_LAST = 99,
        ID_ROW_FIRST = 100,
        ID_ROW_LAST = 19999,
        ID_DRIVE_FIRST = 20000,
        ID_NEW_FOLDER = -100001,
        ID_FILTER = -100002,
        ID_PREVIOUS = -100003,
        ID_NEXT = -100004,
        ID_UP = -100005,
        ID_OPEN = -100006,
        ID_NAME_EDITED = -100007,
    };
    static constexpr int32_t MAX_ROWS = 1000;
    static constexpr int32_t MAX_FILTER_LENGTH = 63;
    static constexpr uint32_t DOUBLE_CLICK_MS = 600;
    static constexpr const char* TOO_MANY_TEXT =
        "This directory contains more than 1000 files. Only the first 1000 are displayed.";

    // The three-button form: help, positive and Cancel, all sent to the caller's call-back. A width above the
    // skin's (0: the skin's) makes room for a long title.
    SELECT_FILE_DIALOG(const char* title, const FOLDER& start, const char* initial_name, uint8_t mode,
                       const char* extension, const char* recent_key, const BUTTON_CHOICE& help,
                       const BUTTON_CHOICE& positive, int32_t cancel_id, int32_t cancel_data, WM_CALLBACK callback,
                       int32_t width = 0);
    // The two-button form (no help, mode SFD_RECENT_FOLDER): both buttons go to the call-back, by default the
    // current page's handler.
    SELECT_FILE_DIALOG(const char* title, const char* positive_text, int32_t positive_id, int32_t cancel_id,
                       const FOLDER& start, const char* extension, const char* recent_key,
                       WM_CALLBACK callback = nullptr);
    ~SELECT_FILE_DIALOG() override;
    int32_t monitor() override;

    // --- Results ---------------------------------------------------------------------------------
    const FOLDER& get_folder() const { return current_folder; }
    // The chosen or typed name; empty in folder mode.
    std::string get_selected_name() const;
    // The name with the extension text appended as given, unless the name already ends with it (ignoring
    // case); empty in folder mode.
    std::string get_selected_name_with_extension() const;
    // Puts the current folder first in the caller's recent folders and among the favourites.
    void save_recent_folder();

    // --- Work ------------------------------------------------------------------------------------
    void refresh_list();
    void update_positive_button();
    // Runs a code of a widget, a row, a menu item or a box; 4 closes the box that sent it.
    int32_t handle_code(int32_t code, const std::string& entered = std::string());
    // The call-back of the chooser's widgets (the dialog, the code) and of its boxes (the code).
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    // The path as the path line shows it: the leftmost folder name longer than three characters becomes
    // "..."; false when nothing more can be shortened.
    static bool shorten_path_text(std::string& path);

    FOLDER current_folder;
    FOLDER start_folder;
    FOLDER listing_folder;
    std::string base_title;
    std::string filtered_title;
    std::string file_name;
    uint8_t mode = 0;
    std::string extension;
    std::string recent_key;
    bool name_matched = false;
    WM_MENU* favorites_menu = nullptr;
    WM_MENU* drives_menu = nullptr;
    WM_GRID* list = nullptr;
    WM_BUTTON* new_folder_button = nullptr;
    WM_BUTTON* filter_button = nullptr;
    WM_BUTTON* previous_button = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* up_button = nullptr;
    WM_BUTTON* open_button = nullptr;
    WM_SCRIPT* info_line = nullptr;
    WM_SCRIPT* name_label = nullptr;
    WM_TEXT_EDIT* name_field = nullptr;
    WM_SCRIPT* path_label = nullptr;
    std::vector<FILE_LIST_ENTRY> entries;
    bool refresh_pending = false;
    bool clear_name_pending = false;
    bool drives_mode = false;
    bool record_history = true;
    std::vector<FOLDER> history;
    int32_t history_cursor = 0;
    std::vector<FOLDER_SHORTCUT> places;
    int32_t fixed_place_count = 0;
    bool keep_scroll = false;
    uint32_t last_click_time = 0;
    int32_t last_clicked_row = -1;
    bool press_positive_pending = false;
    bool click_time_pending = false;
    std::string filter;
    std::string info_text;

private:
    void setup();
    void read_favorites();
    void list_folder();
    void add_row(const char* caption, const char* style_name, int32_t code);
    void click_row(int32_t index);
    void choose_drive(int32_t drive);
    bool in_save_mode() const { return (mode & SFD_SAVE) != 0; }
    bool in_folder_mode() const { return (mode & SFD_SELECT_FOLDER) != 0; }
};

// Shows the chooser in the screen area (the caller keeps the pointer; the chooser closes when the caller's
// call-back answers 4).
void show_select_file_dialog(SELECT_FILE_DIALOG* dialog, int32_t area = 0);

// The upper bar's "Watch Saved Replay": the chooser on the world's replays folder; "Confirm" shows the chosen
// replay in the game area ("This replay could not be loaded!" when the file is missing or damaged).
void open_replay_chooser();
// The chooser's buttons of the replay choice.
int32_t replay_chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
// The chooser whose button called back (the sender or one of its parents), or null.
SELECT_FILE_DIALOG* enclosing_select_file_dialog(WM_SCREEN_OBJECT* object);

// The upper bar's "Watch Saved Replay": the chooser on the loaded world's replays folder ("Confirm" sends
// command 100, Cancel 101).
void open_replay_chooser();
// Makes open_replay_chooser the upper bar's command 99 (the frame does not include the dialogs).
void install_select_file_dialog();
