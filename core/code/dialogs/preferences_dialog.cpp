// The preferences dialog.
#include "dialogs/preferences_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "browser/help_engine.h"
#include "database/folder_shortcuts.h"
#include "dialogs/restore_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "framework/app_settings.h"
#include "framework/app_startup.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/online_options.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/progress_dialog.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "mytools/log_file.h"
#include "mytools/path_parts.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_debug_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_progress_bar.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/config_file.h"
#include "zirk/debug_stream.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clock.h"

namespace {

// Builds the five-tab preferences dialog from a table of list boxes, shows the settings in force,
// and puts the chosen ones into force on OK and at a tab switch. Widgets of the dialog report
// through handle_callback, message boxes and prompts through box_callback, and both end in
// handle_code, which mostly sets request flags. The monitor method acts on those flags later,
// because a rebuild or a closing takes away widgets whose callback may still be running. The
// standard buttons go through frame_callback to closed, where a result of 4 closes and 0 keeps the
// dialog open. The file-wide pointer to the shown dialog is how closed and box_callback find it,
// and the remembered area decides where boxes appear.
constexpr int32_t PREFERENCES_DIALOG_DEFAULT_WIDTH = 640;
constexpr int32_t PREFERENCES_DIALOG_DEFAULT_HEIGHT = 560;
constexpr const char* TAB_NAMES[PREFERENCES_DIALOG::TAB_COUNT] = {"Interface", "Misc", "Faces",
                                                                  "Expert Settings", "Troubleshooting"};
constexpr const char* CONFIG_FOLDER_TEXT =
    "Hit OK to cancel the preferences dialog and to open the config folder. Please be careful when editing "
    "the "
    "config files. The settings in these files can be changed with any text editing program, but they can "
    "have a "
    "huge effect on the game. Most normal users should never need to touch these files!";

// The value is what the list reports and what the settings hold, not the item's position: "Inches"
// stands first among the height units but has the value 1. Items can therefore be reordered
// freely, while changing a value changes the meaning of stored settings.
struct ITEM {
    const char* caption;
    int32_t value;
};
// The tab counts from 0 here, as the grids do, while active_tab and the frame's tab ids count from
// 1. A null label makes setup put the list in the left cell and an "Open log file" button in the
// right one, so a row without a label has to be one of the two trace lists.
struct LIST_ROW {
    PREFERENCES_DIALOG::LIST list;
    int32_t tab;  // 0 to 4
    const char* label;
    std::vector<ITEM> items;
};

// The list rows with fixed items, top to bottom within each tab (the skins and the starting pages are
// filled from what exists).
const std::vector<LIST_ROW>& list_rows() {
    using P = PREFERENCES_DIALOG;
    // The order carries meaning beyond the layout. caption_window_size takes its row by index, so
    // the window size row must stand at the position equal to its LIST value. The search mode row
    // must come before the first row of tab 3, since setup puts the data path row into the expert
    // tab right after it. A LIST value without a row here would leave a null pointer that setup
    // goes on to use.
    static const std::vector<LIST_ROW> rows = {
        {P::SKIN, 0, "Current Skin", {}},
        {P::DISPLAY_MODE, 0, "Display Mode", {{"Windowed", 0}, {"Full Screen", 1}}},
        {P::WINDOW_SIZE,
         0,
         "Window Size (*)",
         {{"Maximized", 99},
          {"User Defined", 98},
          {"1024 x 768", 0},
          {"1280 x 1024", 1},
          {"1600 x 1200", 2},
          {"1024 x 720", 3},
          {"1152 x 864", 4},
          {"1280 x 720", 5},
          {"1280 x 768", 6},
          {"1280 x 800", 7},
          {"1360 x 768", 8},
          {"1440 x 900", 9},
          {"1680 x 1050", 10},
          {"1920 x 1080", 13},
          {"1920 x 1200", 11},
          {"2560 x 1600", 12}}},
        {P::ICON_BAR, 0, "Icon Bar", {{"Show at Bottom", 0}, {"Hide", 2}}},
        {P::MENU_MODE, 0, "Menu Behavior", {{"Use Default", 0}, {"Click to open", 1}, {"Auto-open", 2}}},
        {P::RATING_BARS, 0, "Player Rating Bars", {{"Display Bars", 1}, {"Numbers Only", 0}}},
        {P::LIST_SELECTORS, 0, "Player / Coaches Lists", {{"Scroll bars", 0}, {"Page selectors", 1}}},
        {P::AUTO_PLAY_DISPLAY,
         0,
         "Auto-play Display",
         {{"Simple dialog (faster)", 0}, {"Standings/Leaderboards", 1}}},
        {P::STARTING_PAGE, 0, "Starting Page after loading a Game", {}},
        {P::HEIGHT_UNIT, 1, "Height Unit", {{"Inches", 1}, {"Feet", 0}, {"Centimeters", 3}, {"Meters", 2}}},
        {P::WEIGHT_UNIT, 1, "Weight Unit", {{"Kilograms", 0}, {"Stones", 1}, {"Pounds", 2}}},
        {P::SOUND, 1, "In-Game Sound", {{"Enabled", 1}, {"Disabled", 0}}},
        {P::HELP_MODE, 1, "Help", {{"Open with in-game browser", 0}, {"Open with external browser", 1}}},
        {P::FACEGEN, 2, "Faces (*)", {{"Enabled (more options on Game Setup page)", 0}, {"Disabled", 1}}},
        {P::FACEGEN_MODE,
         2,
         "Faces mode (*)",
         {{"Standard mode", 0}, {"Troubleshooting mode 1", 1}, {"Troubleshooting mode 2", 2}}},
        {P::FACEGEN_ANGLE,
         2,
         "Faces angle",
         {{"Random (realistic)", 0}, {"From the right", 1}, {"From the left", 2}, {"Straight", 3}}},
        {P::FACEGEN_ZOOM,
         2,
         "Faces zoom",
         {{"In (larger face)", 0}, {"Out (more jersey)", 2}, {"Normal", 1}, {"Random", 3}}},
        {P::SEARCH_MODE,
         2,
         "Picture search mode",
         {{"Search for photo first", 0}, {"Search for face file first", 1}}},
        {P::TEAM_FILES,
         3,
         "Online Team Files",
         {{"Do not delete or rename files after import", 0},
          {"Delete team export files after import", 1},
          {"Rename team export files after import", 2}}},
        {P::ONLINE_MODE,
         3,
         "Online features",
         {{"Use on-line features & content (update old files)", 2},
          {"Use on-line features & content (always download)", 1},
          {"Do not use on-line features & content", 0}}},
        {P::DELIMITER, 3, "Export Field Delimiter", {{"Comma", 0}, {"Semicolon", 1}}},
        {P::TRACE,
         4,
         nullptr,
         {{"Don't write Fenwold Baseball debug info to file", 0}, {"Write Fenwold Baseball debug info into file", 1}}},
        {P::FTP_TRACE,
         4,
         nullptr,
         {{"Don't write FTP debug info to file", 0}, {"Write FTP debug info into file", 1}}},
    };
    return rows;
}

// Names in the missing-list messages.
const char* list_name(PREFERENCES_DIALOG::LIST list) {
    // These names serve action_changes alone, when it reports a list that setup did not create;
    // lists without a name of their own share the default.
    switch (list) {
        case PREFERENCES_DIALOG::TRACE:
            return "trace_mode_list_box";
        case PREFERENCES_DIALOG::FTP_TRACE:
            return "ftp_trace_mode_list_box";
        case PREFERENCES_DIALOG::HEIGHT_UNIT:
            return "height unit list box";
        case PREFERENCES_DIALOG::WEIGHT_UNIT:
            return "weight unit list box";
        case PREFERENCES_DIALOG::AUTO_PLAY_DISPLAY:
            return "auto play display list box";
        case PREFERENCES_DIALOG::MENU_MODE:
            return "menu mode list box";
        case PREFERENCES_DIALOG::LIST_SELECTORS:
            return "page selectors list box";
        case PREFERENCES_DIALOG::DISPLAY_MODE:
            return "full screen list box";
        case PREFERENCES_DIALOG::DELIMITER:
            return "field_delimiter_list_box";
        case PREFERENCES_DIALOG::STARTING_PAGE:
            return "starting page list box";
        case PREFERENCES_DIALOG::SKIN:
            return "current skin list box";
        default:
            return "list box";
    }
}

// Set by the constructor and cleared by the destructor. Boxes lie in the screen area beside the
// dialog, not inside it, so their callback has to test this pointer before using it.
PREFERENCES_DIALOG* shown_preferences_dialog = nullptr;
// The area the dialog was opened on; its boxes, prompts, skin progress bar and the restore dialog
// go to the same one.
int32_t dialog_area = WM_AREA_UPPER;
// The codes the opener's standard buttons send.
int32_t ok_result = 65;
int32_t cancel_result = 64;

// A skin constant that is 0 or negative counts as not set and gives the fallback.
int32_t constant_or(const char* name, int32_t fallback) {
    const int32_t value = get_skin_constant(name);
    return value > 0 ? value : fallback;
}

void show_in_dialog_area(WM_DIALOG* box) {
    if (WM_SCREEN_AREA* area = wm_area(dialog_area)) area->add_top_level_object(box, false);
    box->show();
}

constexpr const char* USER_DATA_PATH_TITLE = "User data path";
constexpr int32_t USER_DATA_PATH_HELP = 20000028;

// The help id doubles as the code of the Help button: box_callback recognises it by its range and
// opens that page. The ok argument must be a code for which handle_code returns 4, or the box
// would not close.
void message(const char* title, const char* text, int32_t help, int32_t ok) {
    show_in_dialog_area(new MESSAGE_BOX(skin_holder(), title, text, BUTTON_CHOICE{"Help", help, 0, BUTTON_HELP},
                             BUTTON_CHOICE{"OK", ok, 0, BUTTON_ACKNOWLEDGE},
                             PREFERENCES_DIALOG::box_callback));
}

// A value of "paths.cfg", empty when missing.
std::string paths_value(const char* key) {
    char value[CONFIG_VALUE_SIZE] = {};
    return paths_config_file().get_value(key, value) ? std::string(value) : std::string();
}

// The first number of a prompt's text; false when it does not begin with a digit.
bool leading_number(const char* text, int32_t& value) {
    // Testing the first character rules out signs and leading blanks, which strtol would accept.
    // Whatever follows the digits is ignored, so "1280x" gives 1280. A number too long for strtol
    // comes back as the largest long and fails the 99999 limit like other large values. On false
    // the value is left untouched.
    if (text == nullptr || *text < '0' || *text > '9') return false;
    const long number = std::strtol(text, nullptr, 10);
    if (number > 99999) return false;
    value = static_cast<int32_t>(number);
    return true;
}

// Shows the trace file of a stream, or says it is not there.
void open_log_file(DEBUG_STREAM* stream, const char* file_name, const char* missing) {
    // The file is looked for in the "debug" folder below the user's preferences. A missing stream,
    // folder or file and a failed launch all end in the same message, which is why its texts name
    // more than one cause.
    FOLDER folder("$USERPREFS");
    if (stream != nullptr && folder.enter_folder("debug") && folder.file_exists(file_name) &&
        open_with_shell(folder, file_name))
        return;
    message("Attention", missing, 30000098, PREFERENCES_DIALOG::ID_LOG_BOX_OK);
}

// What the opener does when the standard buttons close the dialog.
int32_t closed(int32_t code) {
    // Without a shown dialog there is nothing to apply, and 4 lets the sender close.
    PREFERENCES_DIALOG* dialog = shown_preferences_dialog;
    if (dialog == nullptr) return 4;
    if (code == ok_result) {
        // A failure is reported but does not stop the closing; the data path is still applied
        // after it.
        if (!dialog->action_changes()) error_msgbox("UPPER_AREA_PAGE::handle - unable to action changes");
        // The result is 0 for a path that was stored, 1 for one that is unchanged or could not be
        // written, and 2 for one that was refused. With 1 the dialog closes without a word about
        // the path.
        const int32_t path = dialog->apply_user_data_path();
        // A changed or refused path is said over the dialog, which stays open; a changed one counts as the
        // path in force from then on, so that the next OK closes the dialog.
        if (path == 0) {
            if (dialog->path_field != nullptr) dialog->initial_data_path = dialog->path_field->get_text();
            message(USER_DATA_PATH_TITLE,
                    "You have changed the user data path. This change will take effect when you restart the "
                    "game.\nPlease close Fenwold Baseball, and move any folders and files from the original user data path "
                    "to the new user data path, before restarting Fenwold Baseball.",
                    USER_DATA_PATH_HELP, PREFERENCES_DIALOG::ID_LOG_BOX_OK);
            return 0;
        }
        if (path == 2) {
            message(USER_DATA_PATH_TITLE,
                    "You have entered an invalid user data path! Please correct it or use 'reset'.",
                    USER_DATA_PATH_HELP, PREFERENCES_DIALOG::ID_LOG_BOX_OK);
            return 0;
        }
        return 4;
    }
    // Any code but OK arrives here, both from the user's Cancel and from monitor, which presses
    // the negative button once a request is set. The list selections are not applied on this way
    // out. One request is served per closing, with app.cfg first, and its flag is cleared before
    // the folder or dialog opens.
    if (dialog->open_app_cfg_folder) {
        dialog->open_app_cfg_folder = false;
        open_folder_with_shell(app_config_file());
    } else if (dialog->open_paths_cfg_folder) {
        dialog->open_paths_cfg_folder = false;
        open_folder_with_shell(paths_config_file());
    } else if (dialog->restore_request) {
        dialog->restore_request = false;
        // Over the screen the preferences were opened on: the start screen or the game's frame.
        open_restore_dialog(dialog_area, 30000077);
    }
    return 4;
}

// The standard buttons pass their code as the second argument, so this is not interchangeable with
// handle_callback, which gets the dialog there.
int32_t frame_callback(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) {
    return closed(static_cast<int32_t>(code));
}

// The skin loader's progress: one step at most every 500 ms, from 0 up to 20 and round again.
uint32_t last_progress_tick = 0;
void skin_progress(intptr_t argument) {
    auto* dialog = reinterpret_cast<PROGRESS_BAR_DIALOG*>(argument);
    // The difference is taken in unsigned arithmetic, so it stays right when the tick count wraps:
    // from 0xFFFFFF00 to 0x00000100 gives 512, and the bar moves on.
    const uint32_t now = get_tick_count();
    if (dialog == nullptr || dialog->bar == nullptr || now - last_progress_tick < 500) return;
    last_progress_tick = now;
    WM_PROGRESS_BAR& bar = *dialog->bar;
    bar.set_position(true, bar.position >= 20 ? 0 : bar.position + 1);
}

}  // namespace

// The skin's height constant is taken as 100 more than the height wanted. A constant of 700 gives
// 600, and the fallback adds 100 beforehand so that it comes out at 560. The dialog registers
// itself as the shown one before setup, and a failed setup is reported but leaves the object in
// place.
PREFERENCES_DIALOG::PREFERENCES_DIALOG(int32_t ok_code, int32_t cancel_code, WM_CALLBACK callback)
    : DIALOG_BASE(skin_holder(), 0, 0, constant_or("PREFERENCES_DIALOG_WIDTH", PREFERENCES_DIALOG_DEFAULT_WIDTH),
                  constant_or("PREFERENCES_DIALOG_HEIGHT", PREFERENCES_DIALOG_DEFAULT_HEIGHT + 100) - 100, "Preferences",
                  BUTTON_CHOICE{"OK", ok_code, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", cancel_code, 0, BUTTON_NEGATIVE}, callback) {
    centre();
    shown_preferences_dialog = this;
    if (!setup()) error_msgbox("PREFERENCES_DIALOG::PREFERENCES_DIALOG - unable to setup");
}

PREFERENCES_DIALOG::~PREFERENCES_DIALOG() {
    // The pointer is compared first because a newer dialog may have registered itself in the
    // meantime; clearing it regardless would cut that one off from its boxes.
    if (shown_preferences_dialog == this) shown_preferences_dialog = nullptr;
}

// The fallback is returned both for a missing list and for one in which nothing is selected, which
// callers use to keep the present setting.
int32_t PREFERENCES_DIALOG::value_of(LIST list, int32_t fallback) const {
    const WM_LIST_BOX* box = lists[list];
    return box != nullptr && box->selected_index >= 0 ? static_cast<int32_t>(box->selected_value) : fallback;
}

// Runs in the constructor and again from monitor for each rebuild. It discards the old controls
// and makes new ones from the settings, so selections that were not applied before are lost.
// active_tab is not touched and the user stays on the same tab. It fails when there is no content
// area, before anything is removed.
bool PREFERENCES_DIALOG::setup() {
    if (content_area == nullptr) return false;
    // 1. A fresh frame of tabs; no request, no control.
    if (frame != nullptr) remove_child(frame, true);
    if (reset_button != nullptr) remove_child(reset_button, true);
    frame = nullptr;
    reset_button = nullptr;
    path_field = nullptr;
    // The lists and grids hung below the removed frame, so the old pointers must not outlive it.
    std::fill(std::begin(lists), std::end(lists), nullptr);
    std::fill(std::begin(grids), std::end(grids), nullptr);
    // The requests are cleared here as well, which is why monitor has to serve closing and prompt
    // requests before it calls setup.
    ask_width = ask_height = rebuild_request = false;
    open_app_cfg_folder = open_paths_cfg_folder = restore_request = false;
    const LOCAL_USER& user = local_user();
    const APP_SETTINGS& settings = current_app_settings();
    // Kept for action_changes, which lays out the screen anew when the icon bar differs from this
    // value.
    icon_bar_at_setup = user.icon_bar;

    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    const int32_t h = constant_or("DIALOG_DEFAULT_CONTROL_HEIGHT", 24);
    const int32_t w = constant_or("DIALOG_DEFAULT_CONTROL_WIDTH", 120);
    // The tab ids run from 1 to TAB_COUNT, the same numbering as active_tab and the frame's
    // selected_id. The array is static and so outlives this call.
    static PANEL_FRAME_TAB tabs[TAB_COUNT];
    for (int32_t i = 0; i < TAB_COUNT; ++i) init_panel_frame_tab(tabs[i], TAB_NAMES[i], false, i + 1);
    // The frame stops above the Reset button. With a content height of 500 and controls of 24 its
    // bottom is 471, while the button takes 476 to 499. The lower limit of 40 keeps the frame from
    // collapsing in a very small dialog.
    frame = new PANEL_FRAME(skin_holder(), 0, 0, cw - 1, std::max(ch - h - 5, 40), nullptr, tabs, TAB_COUNT,
                            active_tab, 0, "DIALOG", handle_callback, reinterpret_cast<intptr_t>(this));
    add_child(frame, true);

    // 2. Reset at the bottom left.
    const auto self = reinterpret_cast<intptr_t>(this);
    reset_button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, ch - h,
                                 w - 1, ch - 1, "Reset", nullptr, ID_RESET, WM_BUTTON_CLICK);

    // 3. One grid per tab: labels and controls.
    const int32_t gw = std::max(frame->get_centre_width(), 20);
    const int32_t gh = std::max(frame->get_centre_height(), 40);
    static const int16_t halves[2] = {1, 1};
    static const int16_t three[3] = {2, 2, 1};
    for (int32_t i = 0; i < TAB_COUNT; ++i) {
        // The grid ends 4 pixels above the strip of height h at the bottom of the frame, which is
        // left for the restart note. Its rows are 4 pixels higher than the controls in them.
        grids[i] =
            new WM_GRID(0, 4, gw - 1, gh - h - 4, h + 4, 2, halves, get_style_set("DIALOG_LAYOUT_GRID"),
                        get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
        grids[i]->max_rows = -1;
        frame->add_child(grids[i], true);
    }
    // The next free row of each tab. Rows come from the table, from the special rows inserted in
    // the loop and from the last row added after it, so they are counted rather than taken from
    // the table's index.
    int32_t next_row[TAB_COUNT] = {};
    const auto make_list = [self, h]() {
        return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                               get_style_set("DIALOG_LIST_BOX_READOUT"),
                               &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0, 200, h - 1,
                               handle_callback, self, 0);
    };
    for (const LIST_ROW& row : list_rows()) {
        WM_LIST_BOX* list = make_list();
        lists[row.list] = list;
        for (const ITEM& item : row.items) list->add_item(item.caption, item.value, false);
        WM_GRID* grid = grids[row.tab];
        // On the last tab the restore button takes row 0, the trace list row 1, the FTP trace list
        // row 2 and the two folder buttons row 3. The single-cell layout is put back to two halves
        // at once, so that it applies to the button's row alone.
        if (row.list == TRACE) {
            // Troubleshooting: the restore button in one wide cell first.
            grid->set_row_layout(1, nullptr);
            grid->set_cell(
                0, next_row[4]++,
                new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, w, h - 1,
                              "Restore game from backup", nullptr, ID_RESTORE, WM_BUTTON_CLICK));
            grid->set_row_layout(2, halves);
        }
        const int32_t r = next_row[row.tab]++;
        if (row.label != nullptr) {
            grid->set_cell(0, r, dialog_label(row.label));
            grid->set_cell(1, r, list);
        } else {
            // Of the rows without a label, the trace list gets the button for the trace log and
            // the other one the button for the FTP log.
            const bool trace = row.list == TRACE;
            grid->set_cell(0, r, list);
            grid->set_cell(
                1, r,
                new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, w, h - 1,
                              trace ? "Open log file fenwold_trace.txt" : "Open log file ftp_trace.txt", nullptr,
                              trace ? ID_OPEN_TRACE_LOG : ID_OPEN_FTP_LOG, WM_BUTTON_CLICK));
        }
        // This is the last row of the Faces tab, and no row of the expert tab has been placed yet,
        // so next_row[3] is still 0 and the path becomes its first row.
        if (row.list == SEARCH_MODE) {
            // The custom path heads the expert tab.
            initial_data_path = paths_value("path_user_data");
            // The three-column layout holds the label, the field and the Select button, and goes
            // back to two columns for the lists that follow. The stored path is kept in
            // initial_data_path, against which apply_user_data_path later decides whether the user
            // changed anything.
            WM_GRID* expert = grids[3];
            expert->set_row_layout(3, three);
            const int32_t pr = next_row[3]++;
            expert->set_cell(0, pr, dialog_label("Custom saved games path (*)"));
            path_field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 200,
                                          MAX_PATH_LENGTH, initial_data_path.c_str(), 0);
            path_field->notify_changes = 0;
            expert->set_cell(1, pr, path_field);
            expert->set_cell(2, pr,
                             new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0,
                                           w, h - 1, "Select", nullptr, ID_SELECT_PATH, WM_BUTTON_CLICK));
            expert->set_row_layout(2, halves);
        }
    }
    WM_GRID* trouble = grids[4];
    const int32_t fr = next_row[4]++;
    trouble->set_cell(
        0, fr,
        new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, w, h - 1,
                      "Open folder containing file 'app.cfg'", nullptr, ID_APP_CFG_FOLDER, WM_BUTTON_CLICK));
    trouble->set_cell(1, fr,
                      new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, w,
                                    h - 1, "Open folder containing file 'paths.cfg'", nullptr,
                                    ID_PATHS_CFG_FOLDER, WM_BUTTON_CLICK));

    // 4. The current values.
    skin_names.clear();
    // Folders below "skins" in the application data folder are the choices. When the macro or the
    // folder is missing the list stays empty, and action_changes then finds nothing selected and
    // leaves the skin alone.
    FOLDER skins;
    if (is_folder_macro_defined("$MYAPPDATA") && skins.set_path("$MYAPPDATA") &&
        skins.enter_folder("skins")) {
        std::vector<FOLDER_ENTRY> entries;
        skins.list_entries(entries, nullptr, MATCH_ENDS_WITH, false, true);
        for (const FOLDER_ENTRY& entry : entries) skin_names.emplace_back(entry.name);
        std::sort(skin_names.begin(), skin_names.end());
    }
    int32_t skin_value = 0;
    // An item's value is the index into the sorted names, and action_changes looks the name up by
    // it. skin_names must therefore stay as it is for as long as this list is shown.
    for (size_t i = 0; i < skin_names.size(); ++i) {
        lists[SKIN]->add_item(skin_names[i].c_str(), static_cast<intptr_t>(i), false);
        if (skin_names[i] == settings.current_skin) skin_value = static_cast<int32_t>(i);
    }
    skin_value_at_setup = skin_value;
    lists[SKIN]->select_value(skin_value, true);
    lists[DISPLAY_MODE]->select_value(settings.full_screen != 0 ? 1 : 0, true);
    // This replaces the items the loop above put into the list, as the caption of the user defined
    // size depends on the settings.
    caption_window_size();
    // A window size has no effect in full screen, so the list is disabled; its selection stays and
    // is still saved by action_changes.
    if (settings.full_screen != 0) lists[WINDOW_SIZE]->set_enabled(false);
    lists[ICON_BAR]->select_value(user.icon_bar, true);
    lists[MENU_MODE]->select_value(settings.menu_mode, true);
    lists[RATING_BARS]->select_value(user.rating_bars != 0 ? 1 : 0, true);
    lists[LIST_SELECTORS]->select_value(user.list_page_selectors != 0 ? 1 : 0, true);
    lists[AUTO_PLAY_DISPLAY]->select_value(user.auto_play_display != 0 ? 1 : 0, true);
    fill_starting_pages(lists[STARTING_PAGE]);
    lists[HEIGHT_UNIT]->select_value(settings.height_unit, true);
    lists[WEIGHT_UNIT]->select_value(settings.weight_unit, true);
    lists[SOUND]->select_value(user.in_game_sound != 0 ? 1 : 0, true);
    // Any stored trace mode other than 1 counts as off, the same test that action_changes uses to
    // see whether the choice changed.
    lists[TRACE]->select_value(settings.trace_mode == 1 ? 1 : 0, true);
    lists[FTP_TRACE]->select_value(settings.ftp_trace_mode == 1 ? 1 : 0, true);
    reset_controls();

    // 5. The restart note, Reset, and the active tab's grid.
    auto* note = new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, gh - h, gw - 1, gh - 1, RESTART_NOTE);
    frame->add_child(note, true);
    add_child(reset_button, true);
    // Comes last because every grid was added to the frame above, and those of the other tabs have
    // to be hidden again.
    show_active_tab();
    return true;
}

// The settings that Reset takes back to the ones in force (and set-up shows).
void PREFERENCES_DIALOG::reset_controls() {
    // The settings change with every action_changes, also at a tab switch. Reset therefore goes
    // back to the values of the last switch, not to those from when the dialog was opened.
    const APP_SETTINGS& settings = current_app_settings();
    // Any delimiter other than a comma is shown as the semicolon.
    lists[DELIMITER]->select_value(settings.sqldump_csv_delimiter == "," ? 0 : 1, true);
    lists[FACEGEN]->select_value(settings.disable_facegen != 0 ? 1 : 0, true);
    // The setting counts its modes from 1 and the list from 0: stored 2 is item 1, stored 3 is
    // item 2, and anything else is the standard mode. action_changes holds the reverse mapping,
    // and the two must be changed together.
    lists[FACEGEN_MODE]->select_value(settings.facegen_mode == 2   ? 1
                                      : settings.facegen_mode == 3 ? 2
                                                                   : 0,
                                      true);
    lists[TEAM_FILES]->select_value(settings.handle_team_files_after_import, true);
    lists[FACEGEN_ANGLE]->select_value(settings.facegen_angle, true);
    lists[FACEGEN_ZOOM]->select_value(settings.facegen_zoom, true);
    lists[SEARCH_MODE]->select_value(settings.picture_search_mode, true);
    lists[HELP_MODE]->select_value(settings.help_dialog_mode != 0 ? 1 : 0, true);
    lists[ONLINE_MODE]->select_value(settings.online_mode, true);
}

// Fills the list anew so that the user defined entry can carry its size, for example "User Defined
// (1300x800)". The size is added just while that entry is the one in force. The selection is taken
// from the settings, so a choice not yet stored there would be lost.
void PREFERENCES_DIALOG::caption_window_size() {
    WM_LIST_BOX* list = lists[WINDOW_SIZE];
    if (list == nullptr) return;
    const APP_SETTINGS& settings = current_app_settings();
    list->remove_all_items();
    for (const ITEM& item : list_rows()[WINDOW_SIZE].items) {
        std::string caption = item.caption;
        if (item.value == USER_DEFINED_SIZE && settings.window_size == USER_DEFINED_SIZE)
            caption += " (" + std::to_string(settings.window_size_udf_width) + "x" +
                       std::to_string(settings.window_size_udf_height) + ")";
        list->add_item(caption.c_str(), item.value, false);
    }
    list->select_value(settings.window_size, true);
}

// The values tell action_changes where a link comes from: -1 is the first page of the run, -2 the
// present starting page, 0 and up a recent page, and from the number of recent pages on a
// bookmark. With 4 recent pages the second bookmark has the value 5.
void PREFERENCES_DIALOG::fill_starting_pages(WM_LIST_BOX* list) {
    const PAGE_LINK_LISTS& links = page_links();
    const PAGE_LINK& standard = links.first_of_run;
    const PAGE_LINK& starting = links.starting;
    list->add_item(standard.title.c_str(), -1, false);
    // The separate entry is left out when the starting page is the standard one, as it would
    // appear twice.
    const bool own_start = !(starting == standard);
    if (own_start) list->add_item(starting.title.c_str(), -2, false);
    const int32_t recent = static_cast<int32_t>(links.recent.size());
    for (int32_t i = 0; i < recent; ++i) {
        const PAGE_LINK& link = links.recent[static_cast<size_t>(i)];
        // A link already listed is skipped, but the value stays the link's real index. The values
        // may thus have gaps, and they hold as long as the recent pages and bookmarks keep their
        // order and number.
        if (link == starting || link == standard) continue;
        list->add_item(link.title.c_str(), i, false);
    }
    for (size_t j = 0; j < links.bookmarks.size(); ++j) {
        const PAGE_LINK& link = links.bookmarks[j];
        // A bookmark that is also a recent page appears once, under the recent page's value.
        if (link == starting || link == standard ||
            std::find(links.recent.begin(), links.recent.end(), link) != links.recent.end())
            continue;
        list->add_item(link.title.c_str(), recent + static_cast<int32_t>(j), false);
    }
    list->select_value(own_start ? -2 : -1, true);
}

// All grids lie in the same place inside the frame, so exactly the one of the active tab may be
// visible.
void PREFERENCES_DIALOG::show_active_tab() {
    for (int32_t i = 0; i < TAB_COUNT; ++i) {
        if (grids[i] == nullptr) continue;
        if (i + 1 == active_tab) {
            grids[i]->show();
            grids[i]->redraw();
        } else {
            grids[i]->hide(false, true);
        }
    }
}

// Puts the selections of all tabs into force and writes them out, for OK and for a tab switch
// alike. The data path is not part of it; that is left to apply_user_data_path. False means a
// missing list, in which case nothing has changed, or a page link that could not be fetched, in
// which case the settings before that step are already applied.
bool PREFERENCES_DIALOG::action_changes() {
    // 1. Every list must be there before anything changes.
    for (int32_t i = 0; i < LIST_COUNT; ++i) {
        if (lists[i] != nullptr) continue;
        error_msgbox(
            (std::string("PREFERENCES_DIALOG::action_changes - invalid ") + list_name(static_cast<LIST>(i)))
                .c_str());
        return false;
    }
    APP_SETTINGS& settings = current_app_settings();
    CONFIG_FILE& file = app_config_file();
    // A failed write is reported and the rest goes on; the new value then holds in memory until
    // the program ends.
    const auto write = [&file](const char* key, int32_t value, const char* failure) {
        if (!file.set_int_value(key, value)) error_msgbox(failure);
    };
    // 2 to 6. Delimiter, faces, help and online mode.
    set_app_field_delimiter(value_of(DELIMITER) == 1 ? ";" : ",");
    // The face settings are written when they differ from the ones in force, unlike help and
    // online mode below, which are written each time.
    const int32_t disabled = value_of(FACEGEN) != 0 ? 1 : 0;
    if (disabled != settings.disable_facegen) {
        settings.disable_facegen = disabled;
        write("disable_facegen", disabled,
              "PREFERENCES_DIALOG::action_changes - unable to write facegen mode to app.cfg config file");
    }
    // The reverse of the mapping in reset_controls: item 1 is stored as 2, item 2 as 3, and
    // everything else as 1.
    const int32_t mode = value_of(FACEGEN_MODE) == 1 ? 2 : value_of(FACEGEN_MODE) == 2 ? 3 : 1;
    if (mode != settings.facegen_mode) {
        settings.facegen_mode = mode;
        write("facegen_mode", mode,
              "PREFERENCES_DIALOG::action_changes - unable to write facegen ts mode to app.cfg config file");
    }
    settings.help_dialog_mode = value_of(HELP_MODE) == 1 ? 1 : 0;
    write("help_dialog_mode", settings.help_dialog_mode,
          "PREFERENCES_DIALOG::action_changes - unable to write help_dialog_mode to app.cfg config file");
    const int32_t online = value_of(ONLINE_MODE);
    settings.online_mode = online == 2 ? 2 : online == 1 ? 1 : 0;
    // The online mode is held in two places, and both have to change together.
    application_settings().online_mode = static_cast<uint8_t>(settings.online_mode);
    write("online_mode", settings.online_mode,
          "PREFERENCES_DIALOG::action_changes - unable to write online_mode to app.cfg config file");
    // 7, 8. Window, display and units.
    settings.window_size = value_of(WINDOW_SIZE, settings.window_size);
    if (!save_app_window_size())
        error_msgbox("APP_FRAMEWORK::write_window_size - unable to write window size to app.cfg config file");
    set_full_screen(value_of(DISPLAY_MODE) == 1);
    set_app_height_unit(value_of(HEIGHT_UNIT));
    set_app_weight_unit(value_of(WEIGHT_UNIT));
    // 9. The trace streams.
    const bool trace = value_of(TRACE) == 1;
    // The stream is switched and the file written on a real change alone, so that OK or a tab
    // switch does not disturb a running trace.
    if (trace != (settings.trace_mode == 1)) {
        settings.trace_mode = trace ? 1 : 0;
        set_trace_mode(trace);
        set_trace_stream_output(get_log_stream(), trace);
        if (!file.set_value("trace_mode", trace ? "1" : "0"))
            error_msgbox(
                "PREFERENCES_DIALOG::action_changes - unable to write trace_mode to app.cfg config file");
    }
    const bool ftp_trace = value_of(FTP_TRACE) == 1;
    if (ftp_trace != (settings.ftp_trace_mode == 1)) {
        // The setting is changed before the online options are applied, so that the new mode is in
        // place when they are.
        settings.ftp_trace_mode = ftp_trace ? 1 : 0;
        apply_online_options();
        if (!file.set_value("ftp_trace_mode", ftp_trace ? "1" : "0"))
            error_msgbox(
                "PREFERENCES_DIALOG::action_changes - unable to write ftp_trace_mode to app.cfg config file");
    }
    // 10. The local user's settings.
    LOCAL_USER& user = local_user();
    user.in_game_sound = value_of(SOUND) == 1 ? 1 : 0;
    user.auto_play_display = value_of(AUTO_PLAY_DISPLAY) == 1 ? 1 : 0;
    user.rating_bars = value_of(RATING_BARS) == 1 ? 1 : 0;
    user.icon_bar = static_cast<int16_t>(value_of(ICON_BAR));
    // The new layout affects the whole screen and is done for a changed icon bar alone.
    // Remembering the new value keeps the next tab switch from doing it again.
    if (user.icon_bar != icon_bar_at_setup) {
        apply_screen_area_layout();
        wm_refresh_all_areas();
        icon_bar_at_setup = user.icon_bar;
    }
    user.list_page_selectors = value_of(LIST_SELECTORS) == 1 ? 1 : 0;
    // 11, 12. Setters of their own.
    if (value_of(TEAM_FILES) != settings.handle_team_files_after_import)
        set_app_handle_team_files_after_import(value_of(TEAM_FILES));
    if (value_of(FACEGEN_ANGLE) != settings.facegen_angle) set_app_facegen_angle(value_of(FACEGEN_ANGLE));
    if (value_of(FACEGEN_ZOOM) != settings.facegen_zoom) set_app_facegen_zoom(value_of(FACEGEN_ZOOM));
    if (value_of(SEARCH_MODE) != settings.picture_search_mode) set_app_search_mode(value_of(SEARCH_MODE));
    set_app_menu_mode(value_of(MENU_MODE));
    // 13. The starting page.
    const int32_t start = value_of(STARTING_PAGE, -2);
    PAGE_LINK link;
    // Must be the same number as when the list was filled, because it separates recent pages from
    // bookmarks. With 4 recent pages the value 5 is fetched as bookmark 1.
    const int32_t recent = static_cast<int32_t>(page_links().recent.size());
    bool chosen = false;
    // The value -2, which is also the fallback when nothing is selected, matches none of the
    // branches and keeps the present starting page.
    if (start >= 0 && start < recent) {
        if (!get_recent_page_link(start, link)) {
            error_msgbox("PREFERENCES_DIALOG::action_changes - unable to get recent page link");
            // Leaving here also skips the skin and the rebuild request; what was applied above
            // stays.
            return false;
        }
        chosen = true;
    } else if (start >= recent) {
        if (!get_bookmark_page_link(start - recent, link)) {
            error_msgbox("PREFERENCES_DIALOG::action_changes - unable to get bookmark page link");
            return false;
        }
        chosen = true;
    } else if (start == -1) {
        link = page_links().first_of_run;
        chosen = true;
    }
    if (chosen && !(link == page_links().starting)) page_links().starting = link;
    // 14. The skin.
    const int32_t skin = value_of(SKIN, -1);
    // The fallback of -1 and the range check leave the skin alone when nothing is selected or no
    // skins were found.
    if (skin >= 0 && skin < static_cast<int32_t>(skin_names.size())) {
        const std::string& name = skin_names[static_cast<size_t>(skin)];
        if (!name.empty() && name != settings.current_skin) {
            auto* progress = new PROGRESS_BAR_DIALOG();
            show_in_dialog_area(progress);
            // Starting the clock here delays the first step of the bar until 500 ms into the
            // loading.
            last_progress_tick = get_tick_count();
            // The name becomes the current skin after a successful load. After a failed one the
            // setting is unchanged, and the rebuilt list selects by the old name.
            if (load_skin(name.c_str(), false, skin_progress, reinterpret_cast<intptr_t>(progress))) {
                settings.current_skin = name;
                if (!file.set_value("CURRENT_SKIN", name.c_str()))
                    error_msgbox(
                        "PREFERENCES_DIALOG::action_changes - unable to write CURRENT_SKIN to app.cfg config "
                        "file");
            }
            // skin_progress works on this pointer, so the box may be removed no earlier than the
            // return of load_skin. It goes whether or not the skin was loaded.
            if (WM_SCREEN_AREA* area = wm_area(dialog_area)) area->remove_top_level_object(progress, true);
            apply_screen_area_layout();
            load_wexo_style_sets();
        }
    }
    // The controls still have the old styles and captions. They are made anew by the next monitor
    // call and not here, since setup would remove the widget whose callback is running.
    rebuild_request = true;
    return true;
}

// Compares the field with initial_data_path and stores a changed path under both data keys. It
// returns 0 when both were written, 1 when nothing changed or a write failed, and 2 when the text
// was not accepted as a folder. initial_data_path is not updated here; closed does that after a 0,
// as otherwise each further OK would count as another change.
int32_t PREFERENCES_DIALOG::apply_user_data_path() {
    if (is_folder_macro_defined("$MYAPP")) path_folder.set_path("$MYAPP");
    const std::string text = path_field != nullptr ? path_field->get_text() : initial_data_path;
    if (text == initial_data_path) return 1;
    CONFIG_FILE& paths = paths_config_file();
    if (!text.empty()) {
        if (!set_folder_from_path(text.c_str(), path_folder, false)) return 2;
        // The folder's own form of the path is stored, which may differ from the text as typed.
        const std::string full = path_folder.get_path();
        // The two results are taken separately so that the second key is written even when the
        // first one fails.
        const bool user = paths.set_value("path_user_data", full.c_str());
        const bool cust = paths.set_value("path_cust_data", full.c_str());
        return user && cust ? 0 : 1;
    }
    // An emptied field clears both keys without a check of any folder, and counts as a change.
    const bool user = paths.set_value("path_user_data", "");
    const bool cust = paths.set_value("path_cust_data", "");
    return user && cust ? 0 : 1;
}

// The selections of every tab are applied before the rebuild because setup reads the settings and
// would otherwise show the old values. They are in force from then on, and Cancel does not take
// them back.
void PREFERENCES_DIALOG::switch_to_tab(int32_t tab) {
    active_tab = std::clamp(tab, 1, static_cast<int32_t>(TAB_COUNT));
    action_changes();
    rebuild_request = true;
}

// Handles the reports of the dialog's own widgets and of its boxes. The result goes to the sender:
// 4 closes the box the button belongs to, 0 leaves it open. The entered text matters for the two
// size prompts alone.
int32_t PREFERENCES_DIALOG::handle_code(WM_SCREEN_OBJECT* sender, int32_t code, const char* entered) {
    APP_SETTINGS& settings = current_app_settings();
    // Eight lists get fixed values, such as Feet (0) and Pounds (2), the skin goes back to the one
    // found at setup, and reset_controls sets nine more from the settings. Window size, icon bar,
    // sound and the two trace lists keep their selection.
    if (sender != nullptr && sender == reset_button) {
        // Back to the values in force; nothing applies before OK or the next tab switch.
        lists[HEIGHT_UNIT]->select_value(0, true);
        lists[WEIGHT_UNIT]->select_value(2, true);
        lists[AUTO_PLAY_DISPLAY]->select_value(1, true);
        lists[RATING_BARS]->select_value(1, true);
        lists[MENU_MODE]->select_value(1, true);
        lists[LIST_SELECTORS]->select_value(1, true);
        lists[DISPLAY_MODE]->select_value(0, true);
        lists[STARTING_PAGE]->select_value(-1, true);
        lists[SKIN]->select_value(skin_value_at_setup, true);
        reset_controls();
        if (path_field != nullptr) path_field->set_text(initial_data_path.c_str());
        return 0;
    }
    if (sender != nullptr && sender == lists[WINDOW_SIZE] && value_of(WINDOW_SIZE) == USER_DEFINED_SIZE) {
        // The size is stored at once because caption_window_size, which runs after the width
        // prompt, selects by the setting and would jump back to the old size. The prompt itself is
        // opened by the next monitor call.
        settings.window_size = USER_DEFINED_SIZE;
        ask_width = true;
        return 0;
    }
    int32_t number = 0;
    switch (code) {
        case ID_RESTORE:
            // The preferences have to be gone before the restore dialog appears: monitor sees the
            // flag and presses Cancel, and closed then opens it.
            restore_request = true;
            return 0;
        case ID_OPEN_TRACE_LOG:
            open_log_file(get_log_stream(), "fenwold_trace.txt",
                          "Fenwold Baseball log file not found, or in use by another program. Could not open the file.");
            return 0;
        case ID_OPEN_FTP_LOG:
            open_log_file(ftp_trace_stream(), ftp_trace_stream()->get_file_name(),
                          "FTP log file not found, or in use by another program. Could not open the file.");
            return 0;
        case ID_LOG_BOX_OK:
            return 4;
        case ID_APP_CFG_FOLDER:
        case ID_PATHS_CFG_FOLDER: {
            // Both buttons ask first with the same text. The codes of the answer tell the two
            // files apart, and OK leads through a flag and monitor to closed, which opens the
            // folder.
            const bool app = code == ID_APP_CFG_FOLDER;
            show_in_dialog_area(new MESSAGE_BOX(
                app ? "Open config/app.cfg folder" : "Open config/paths.cfg folder", CONFIG_FOLDER_TEXT,
                BUTTON_CHOICE{"Help", 20000022, 0, BUTTON_HELP},
                BUTTON_CHOICE{"OK", app ? ID_APP_CFG_OK : ID_PATHS_CFG_OK, 0, BUTTON_POSITIVE},
                BUTTON_CHOICE{"Cancel", app ? ID_APP_CFG_CANCEL : ID_PATHS_CFG_CANCEL, 0, BUTTON_CANCEL},
                box_callback));
            return 0;
        }
        case ID_APP_CFG_OK:
            open_app_cfg_folder = true;
            return 4;
        case ID_PATHS_CFG_OK:
            open_paths_cfg_folder = true;
            return 4;
        case ID_APP_CFG_CANCEL:
        case ID_PATHS_CFG_CANCEL:
            return 4;
        case ID_SELECT_PATH: {
            // The shortcuts are collected before the chooser is created, so that they are up to
            // date each time it opens.
            build_folder_shortcut_list();
            show_select_file_dialog(
                new SELECT_FILE_DIALOG("Select new /data folder...", FOLDER("$MYAPP"), nullptr,
                                       SFD_RECENT_FOLDER | SFD_SELECT_FOLDER, nullptr, "USERDATA",
                                       BUTTON_CHOICE{"Help", ID_CHOOSER_HELP, 0, BUTTON_HELP},
                                       BUTTON_CHOICE{"Select", ID_CHOOSER_SELECT, 0, BUTTON_POSITIVE},
                                       ID_CHOOSER_CLOSE, 0, box_callback),
                dialog_area);
            return 0;
        }
        case ID_CHOOSER_HELP:
            // This page number lies outside the range that box_callback takes for help ids, hence
            // the separate code for the chooser's Help button.
            open_help_for(nullptr, 1026);
            return 0;
        case ID_CHOOSER_SELECT:
            // The sender is the button, so the chooser is found by walking up its parents. The
            // chosen folder goes into the field first, because apply_user_data_path reads the
            // field.
            for (WM_SCREEN_OBJECT* object = sender; object != nullptr; object = object->get_parent()) {
                auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(object);
                if (chooser == nullptr) continue;
                chooser->save_recent_folder();
                if (path_field != nullptr) path_field->set_text(chooser->get_folder().get_path());
                apply_user_data_path();
                message("User data folder changed",
                        "The user data folder has been changed. Close the game and move all files from the "
                        "old folder to "
                        "the new folder now.",
                        20000023, ID_CHOOSER_CLOSE);
                break;
            }
            return 4;
        case ID_CHOOSER_CLOSE:
            return 4;
        case ID_WIDTH_OK:
        case ID_HEIGHT_OK: {
            const bool width = code == ID_WIDTH_OK;
            // Both prompts share this code. The reference makes the check, the message and the
            // assignment work on the width or the height as the code says.
            const int32_t lowest = width ? MIN_WINDOW_WIDTH : MIN_WINDOW_HEIGHT;
            int32_t& size = width ? settings.window_size_udf_width : settings.window_size_udf_height;
            // A refused entry leaves the size as it was and still closes the prompt. After a
            // refused width the height is asked for all the same.
            if (leading_number(entered, number) && number >= lowest && number <= MAX_WINDOW_SIZE) {
                size = number;
            } else {
                // Said at once, so that the user knows the size was not taken.
                const std::string text = std::string("The window ") + (width ? "width" : "height") +
                                         " must be a number from " + std::to_string(lowest) + " to " +
                                         std::to_string(MAX_WINDOW_SIZE) + ". It stays " +
                                         std::to_string(size) + ".";
                show_in_dialog_area(new MESSAGE_BOX(skin_holder(), WINDOW_SIZE_TITLE, text.c_str(), ID_LOG_BOX_OK, 0,
                                         BUTTON_ACKNOWLEDGE, box_callback));
            }
            // The caption shows the size just entered, even while the height prompt is still to
            // come.
            caption_window_size();
            if (width)
                ask_height = true;
            else
                rebuild_request = true;
            return 4;
        }
        case ID_WIDTH_CANCEL:
            // Cancelling the width keeps it and moves on to the height; cancelling the height ends
            // the questions.
            ask_height = true;
            return 4;
        case ID_HEIGHT_CANCEL:
            return 4;
        default:
            return 0;
    }
}

// The widgets were created with the dialog as their first value and their id as the second, so the
// arguments arrive in the opposite order to box_callback.
int32_t PREFERENCES_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<PREFERENCES_DIALOG*>(dialog);
    if (widget == nullptr) {
        error_msgbox("PREFERENCES_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (self == nullptr) {
        error_msgbox("PREFERENCES_DIALOG::handle_callback - invalid preferences dialog");
        return 0;
    }
    // The frame reports a click on a tab; it is recognised by its pointer because the new tab is
    // read from selected_id and not from the code.
    if (widget == self->frame) {
        self->switch_to_tab(self->frame->selected_id);
        return 0;
    }
    return self->handle_code(widget, static_cast<int32_t>(code));
}

// Boxes do not carry the dialog's pointer, so it is taken from shown_preferences_dialog. Button
// codes of the dialog must stay outside the help range tested here, or they would open a help page
// instead of reaching handle_code.
int32_t PREFERENCES_DIALOG::box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    // A box's "Help" opens the page of its help id and leaves the box open.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, static_cast<int32_t>(code));
        return 0;
    }
    // The dialog may have closed while the box was open; the box then simply closes.
    if (shown_preferences_dialog == nullptr) return 4;
    std::string text;
    // A text prompt is looked for among the button's parents. Other boxes have none and pass an
    // empty text, which leading_number refuses.
    for (WM_SCREEN_OBJECT* object = widget; object != nullptr; object = object->get_parent()) {
        if (auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(object)) {
            if (box->get_field() != nullptr) text = box->get_field()->get_text();
            break;
        }
    }
    return shown_preferences_dialog->handle_code(widget, static_cast<int32_t>(code), text.c_str());
}

// Serves at most one key or request per call, in a fixed order: keys, closing, prompts, rebuild.
// The rebuild has to come last, as setup clears the other requests.
int32_t PREFERENCES_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        // The key is taken out of the input state so that it does not open the help again on the
        // next call.
        input_state.last_key = -1;
        open_help_for(nullptr, 1020);
        return 0;
    }
    // The function keys have consecutive codes, so this is F8, together with Ctrl.
    if (input_state.last_key == VK_F1 + 7 && is_key_down(VK_CONTROL)) {
        input_state.last_key = -1;
        show_in_dialog_area(new WM_DEBUG_TOOLS_DIALOG());
        return 0;
    }
    // Pressing Cancel sends the dialog through closed, which carries out the request.
    if (open_app_cfg_folder || open_paths_cfg_folder || restore_request) return press_button(BUTTON_NEGATIVE);
    if (ask_width || ask_height) {
        const bool width = ask_width;
        // The width goes first. The height flag is cleared just when its own prompt opens, so a
        // height request that is set at the same time waits for a later call.
        ask_width = false;
        if (!width) ask_height = false;
        const APP_SETTINGS& settings = current_app_settings();
        const std::string initial =
            std::to_string(width ? settings.window_size_udf_width : settings.window_size_udf_height);
        show_in_dialog_area(new ENTER_TEXT_DIALOG(
            skin_holder(),
            width ? "User defined window width (min. 1000)" : "User defined window height (min. 680)",
            nullptr, width ? "Enter new width:" : "Enter new height:", initial.c_str(), 10, 0,
            BUTTON_CHOICE{"OK", width ? ID_WIDTH_OK : ID_HEIGHT_OK, 0, BUTTON_POSITIVE},
            BUTTON_CHOICE{"Cancel", width ? ID_WIDTH_CANCEL : ID_HEIGHT_CANCEL, 0, BUTTON_NEGATIVE},
            box_callback));
        return 0;
    }
    if (rebuild_request) {
        rebuild_request = false;
        setup();
    }
    return DIALOG_BASE::monitor();
}

// Null when no preferences dialog is shown.
PREFERENCES_DIALOG* open_preferences() { return shown_preferences_dialog; }

PREFERENCES_DIALOG* open_preferences_dialog(int32_t area) {
    // Area and codes are set before the dialog is created: the constructor gets the codes, and
    // closed compares what the buttons send with ok_result. The start screen uses 8 and 9, any
    // other area 65 and 64.
    dialog_area = area;
    const bool entry = area == WM_AREA_ENTRY;
    ok_result = entry ? 8 : 65;
    cancel_result = entry ? 9 : 64;
    auto* dialog = new PREFERENCES_DIALOG(ok_result, cancel_result, frame_callback);
    show_in_dialog_area(dialog);
    return dialog;
}

// Registers the opener under number 56. It takes the upper area, so a dialog opened this way
// closes with the codes 65 and 64.
void install_preferences_dialog() {
    set_frame_dialog_opener(56, [] { open_preferences_dialog(WM_AREA_UPPER); });
}
