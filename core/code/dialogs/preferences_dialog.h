// PREFERENCES_DIALOG ("Preferences"): the program-wide settings on five tabs - display, units, help, face
// pictures, online and troubleshooting. Each control shows the value in force; applying (OK or a switch of
// tabs) writes the new values back to where they live ("app.cfg", "paths.cfg", the local user settings)
// and carries out what a change needs at once (full screen, a skin reload, a new screen layout, a trace
// stream switched).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "zirk/folder.h"

class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

class PREFERENCES_DIALOG : public DIALOG_BASE {
public:
    // The list settings, in the order their rows appear.
    enum LIST : int32_t {
        SKIN,
        DISPLAY_MODE,
        WINDOW_SIZE,
        ICON_BAR,
        MENU_MODE,
        RATING_BARS,
        LIST_SELECTORS,
        AUTO_PLAY_DISPLAY,
        STARTING_PAGE,
        HEIGHT_UNIT,
        WEIGHT_UNIT,
        SOUND,
        HELP_MODE,
        FACEGEN,
        FACEGEN_MODE,
        FACEGEN_ANGLE,
        FACEGEN_ZOOM,
        SEARCH_MODE,
        TEAM_FILES,
        ONLINE_MODE,
        DELIMITER,
        TRACE,
        FTP_TRACE,
        LIST_COUNT
    };
    enum : int32_t {
        TAB_COUNT = 5,
        ID_SELECT_PATH = 101,
        ID_CHOOSER_SELECT = 104,
        ID_CHOOSER_CLOSE = 105,
        ID_CHOOSER_HELP = 106,
        ID_WIDTH_OK = 120,
        ID_WIDTH_CANCEL = 121,
        ID_HEIGHT_OK = 122,
        ID_HEIGHT_CANCEL = 123,
        ID_OPEN_TRACE_LOG = 124,
        ID_APP_CFG_FOLDER = 125,
        ID_APP_CFG_OK = 126,
        ID_APP_CFG_CANCEL = 127,
        ID_PATHS_CFG_FOLDER = 128,
        ID_PATHS_CFG_OK = 129,
        ID_PATHS_CFG_CANCEL = 130,
        ID_RESTORE = 132,
        ID_OPEN_FTP_LOG = 133,
        ID_LOG_BOX_OK = 134,
        ID_RESET = -200,  // the Reset button (its own code, so that it is told from the lists)
    };
    static constexpr int32_t USER_DEFINED_SIZE = 98;
    static constexpr int32_t MAX_PATH_LENGTH = 512;
    // The user-defined window size taken from the prompts; another number is refused with a box so titled.
    static constexpr int32_t MIN_WINDOW_WIDTH = 1000;
    static constexpr int32_t MIN_WINDOW_HEIGHT = 680;
    static constexpr int32_t MAX_WINDOW_SIZE = 9999;
    static constexpr const char* WINDOW_SIZE_TITLE = "Window size";
    static constexpr const char* RESTART_NOTE =
        "(*) These options will not take effect until you quit and restart the game.";

    // ok_code and cancel_code reach the callback (the opener's) when the standard buttons are pressed.
    PREFERENCES_DIALOG(int32_t ok_code, int32_t cancel_code, WM_CALLBACK callback);
    ~PREFERENCES_DIALOG() override;
    int32_t monitor() override;

    bool setup();
    // Every control to its setting; false (nothing changed) when a list is missing, or when a starting page
    // link cannot be read (the steps before it stay applied).
    bool action_changes();
    // 0 a new data path was written to "paths.cfg"; 1 the field is unchanged or a write failed; 2 the typed
    // path is not an existing folder (nothing written).
    int32_t apply_user_data_path();
    // Runs a code of the dialog's widgets and boxes (sender: the widget; entered: a prompt's text); 4 closes
    // the box that reported.
    int32_t handle_code(WM_SCREEN_OBJECT* sender, int32_t code, const char* entered = nullptr);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    // Shows the tab (1 to 5): applies the settings and rebuilds, as a click on the tab does.
    void switch_to_tab(int32_t tab);
    // The value of a list (its selected item's), or fallback when it is missing.
    int32_t value_of(LIST list, int32_t fallback = 0) const;

    bool ask_width = false;
    bool ask_height = false;
    bool rebuild_request = false;
    bool open_app_cfg_folder = false;
    bool open_paths_cfg_folder = false;
    bool restore_request = false;
    int32_t active_tab = 1;
    PANEL_FRAME* frame = nullptr;
    WM_GRID* grids[TAB_COUNT] = {};
    WM_LIST_BOX* lists[LIST_COUNT] = {};
    WM_TEXT_EDIT* path_field = nullptr;
    WM_BUTTON* reset_button = nullptr;
    int32_t skin_value_at_setup = 0;
    int32_t icon_bar_at_setup = 0;
    std::string initial_data_path;
    FOLDER path_folder;
    std::vector<std::string> skin_names;

private:
    void reset_controls();
    void caption_window_size();
    void show_active_tab();
    void fill_starting_pages(WM_LIST_BOX* list);
};

// The dialog open now, or null.
PREFERENCES_DIALOG* open_preferences();
// Opens the dialog over the screen area (the upper bar's command 56, the start screen's "Game Preferences").
// "OK" applies the settings and the data path and reports what the user must know; "Cancel" carries out
// the request the dialog closed itself for (a config folder shown, the restore dialog).
PREFERENCES_DIALOG* open_preferences_dialog(int32_t area);
// Makes the upper bar's command 56 open the dialog (the frame does not include the dialogs).
void install_preferences_dialog();
