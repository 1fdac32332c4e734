// The program's own file and folder chooser.
#include "dialogs/select_file_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "database/database.h"
#include "dialogs/load_game_dialog.h"
#include "framework/app_startup.h"
#include "framework/global_commands.h"
#include "framework/page_base.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "mytools/file_utilities.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/calendar_date.h"
#include "zirk/config_file.h"
#include "zirk/image.h"
#include "zirk/platform_clock.h"
#include "zirk/zirk_string.h"

namespace {

// Shows a folder's contents in a dialog and lets the user walk folders, drives and favorites to
// pick a folder or a file, or to type a name. Widget events come in through handle_callback, those
// of the sub-dialogs through box_callback, and both go to handle_code, which changes the state and
// mostly just raises pending flags. monitor() acts on the flags later, and refresh_list rebuilds
// the rows from current_folder. box_owner and chooser_area are shared by all choosers and tie a
// sub-dialog to its chooser and screen area. The functions at the end use the chooser to open a
// saved replay.
constexpr int32_t SELECT_FILE_DIALOG_HEIGHT = 600;
// Used when the configured width is zero or negative.
constexpr int32_t DEFAULT_DIALOG_WIDTH = 700;
constexpr int32_t NAME_FIELD_LENGTH = 1024;
// Keys end in _0, the newest, to _4.
constexpr int32_t RECENT_COUNT = 5;
// Keys path_0 to path_9 of the favorites file.
constexpr int32_t FAVORITE_COUNT = 10;

// The chooser whose sub-dialog (folder name, filter or message) is open: the one sub-dialog of the program.
SELECT_FILE_DIALOG* box_owner = nullptr;

bool ends_with_ignoring_case(const std::string& text, const std::string& end) {
    // Without this test the index below would start before the text. An empty end matches any
    // text.
    if (end.size() > text.size()) return false;
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) !=
            std::tolower(static_cast<unsigned char>(end[i])))
            return false;
    return true;
}

// With equal lengths the ending is the whole text.
bool equals_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && ends_with_ignoring_case(a, b);
}

bool is_picture_name(const std::string& name) {
    // A bare ".png" is not a picture: at least one character must come before the ending.
    return name.size() > 4 &&
           (ends_with_ignoring_case(name, ".png") || ends_with_ignoring_case(name, ".jpg") ||
            ends_with_ignoring_case(name, ".pcx"));
}

std::string drive_caption(int32_t drive) {
    std::string root = get_drive_root(drive) != nullptr ? get_drive_root(drive) : "";
    // "C:/" is shown as "[ C: ]", while a root of just "/" keeps its slash.
    if (root.size() > 1 && (root.back() == '/' || root.back() == '\\')) root.pop_back();
    return "[ " + root + " ]";
}

// The file's modification time in date style 14 ("2010/03/05 14:07:09"), through the shared file date.
std::string date_text(int64_t seconds) {
    static TEXT_BUFFER_RING ring;
    return get_date_string(set_static_date_from_time(seconds), 14, ring);
}

// A stored folder in alias form, taken only when its alias is known (an unknown one ends the program).
bool set_from_stored_path(FOLDER& folder, const char* path) {
    return path != nullptr && path[0] != '\0' && is_known_folder_path(path) && folder.set_path(path);
}

// Returns false, with the file object untouched, when the folder alias is unknown or cannot be
// set; callers then go on without favorites.
bool favorites_file(CONFIG_FILE& file) {
    if (!is_known_folder_path("$MYPREFDATA")) return false;
    FOLDER folder;
    if (!folder.set_path("$MYPREFDATA")) return false;
    file.copy_path_from(folder);
    file.set_file("favorite_paths.cfg", false);
    return true;
}

// The area of the chooser whose boxes are shown.
int32_t chooser_area = WM_AREA_UPPER;

void show_in_chooser_area(WM_DIALOG* box) {
    // Without an area the box is still shown, just not added to one.
    if (WM_SCREEN_AREA* area = wm_area(chooser_area)) area->add_top_level_object(box, false);
    box->show();
}

int32_t style_gap_or_default(int32_t value) { return value > 0 ? value : 4; }

}  // namespace

// The wider of the asked and the configured width wins: with 500 asked and nothing configured the
// dialog is 700 wide. The button kinds are set here whatever kind the caller's choices carry. A
// key of "REPLAYS" gives the settings prefix "REPLAYS_RECENT_PATH", to which "_0" and so on are
// added. setup() runs in the body because it needs the content area of the finished base.
SELECT_FILE_DIALOG::SELECT_FILE_DIALOG(const char* title, const FOLDER& start, const char* initial_name,
                                       uint8_t mode_bits, const char* extension_text, const char* key,
                                       const BUTTON_CHOICE& help, const BUTTON_CHOICE& positive, int32_t cancel_id,
                                       int32_t cancel_data, WM_CALLBACK callback, int32_t width)
    : DIALOG_BASE(skin_holder(),
                  std::max(width, sc_select_file_dialog_width > 0 ? sc_select_file_dialog_width : DEFAULT_DIALOG_WIDTH),
                  SELECT_FILE_DIALOG_HEIGHT, title, BUTTON_CHOICE{help.text, help.id, help.data, BUTTON_HELP},
                  BUTTON_CHOICE{positive.text, positive.id, positive.data, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", cancel_id, cancel_data, BUTTON_CANCEL}, callback, nullptr, nullptr),
      current_folder(start),
      start_folder(start),
      listing_folder(start),
      base_title(title != nullptr ? title : ""),
      filtered_title(base_title),
      file_name(initial_name != nullptr ? initial_name : ""),
      mode(mode_bits),
      extension(extension_text != nullptr ? extension_text : ""),
      recent_key(key != nullptr && key[0] != '\0' ? std::string(key) + "_RECENT_PATH" : "RECENT_PATH") {
    setup();
}

// The short form: no initial name, no Help button, and a start in the most recently used folder
// when one is stored. A null call-back is replaced by page_handle_callback.
SELECT_FILE_DIALOG::SELECT_FILE_DIALOG(const char* title, const char* positive_text, int32_t positive_id,
                                       int32_t cancel_id, const FOLDER& start, const char* extension_text,
                                       const char* key, WM_CALLBACK callback)
    : DIALOG_BASE(skin_holder(), 0, 0,
                  sc_select_file_dialog_width > 0 ? sc_select_file_dialog_width : DEFAULT_DIALOG_WIDTH, SELECT_FILE_DIALOG_HEIGHT,
                  title, BUTTON_CHOICE{positive_text, positive_id, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", cancel_id, 0, BUTTON_CANCEL},
                  callback != nullptr ? callback : page_handle_callback),
      current_folder(start),
      start_folder(start),
      listing_folder(start),
      base_title(title != nullptr ? title : ""),
      filtered_title(base_title),
      mode(SFD_RECENT_FOLDER),
      extension(extension_text != nullptr ? extension_text : ""),
      recent_key(key != nullptr && key[0] != '\0' ? std::string(key) + "_RECENT_PATH" : "RECENT_PATH") {
    centre();
    setup();
}

// A sub-dialog can still send its answer after the chooser is gone; with the owner cleared,
// box_callback ends it instead of using a deleted object.
SELECT_FILE_DIALOG::~SELECT_FILE_DIALOG() {
    if (box_owner == this) box_owner = nullptr;
}

// Resets the navigation state, picks the first folder, builds the widgets from the size of the
// content area, fills the two menus and lists the folder. Since the bottom line differs by mode,
// either name_field or info_line stays unbuilt, and later code tests for null.
void SELECT_FILE_DIALOG::setup() {
    drives_mode = false;
    history.clear();
    history_cursor = 0;
    keep_scroll = false;
    last_click_time = 0;
    // No row was clicked yet: the first click is never taken for the second of a double click.
    last_clicked_row = -1;
    press_positive_pending = click_time_pending = false;
    filter.clear();
    record_history = true;
    if ((mode & SFD_RECENT_FOLDER) != 0) {
        char value[CONFIG_VALUE_SIZE] = {};
        // Slot 0 is the newest folder. If its text is there but cannot be used, the start folder
        // is restored, as the attempt may have changed current_folder.
        if (recent_paths_config_file().get_value((recent_key + "_0").c_str(), value) &&
            !set_from_stored_path(current_folder, value))
            current_folder = start_folder;
    }
    if (content_area == nullptr) return;
    const int32_t W = content_area->width;
    const int32_t H = content_area->height;
    int32_t h = get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT");
    if (h <= 0) h = 24;
    const WM_STYLE_SET& background = get_style_set("DIALOG_BACKGROUND");
    const int32_t gx = style_gap_or_default(background.x_spacing);
    const int32_t gy = style_gap_or_default(background.y_spacing);
    // The height left for the list after three rows of controls with their gaps: for H = 500, h =
    // 24 and gy = 4 it is 500 - 84 - 1 = 415.
    const int32_t L = H - 3 * (h + gy) - 1;

    // The top row: eight equal widgets.
    const int32_t step = (W - 7 * gx) / 8;
    const WM_STYLE_SET& button_style = get_style_set("DIALOG_BUTTON_NORMAL");
    const WM_STYLE_SET& menu_style = get_style_set("DIALOG_BUTTON_NORMAL_MENU");
    // Eight widgets have seven gaps between them: with W = 700 and gx = 4 each is 84 wide, and
    // slot 3 starts at 264.
    const auto x_of = [&](int32_t slot) { return slot * (step + gx); };
    const auto make_button = [&](int32_t slot, const char* caption, int32_t code) {
        auto* button = new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this), handle_callback, x_of(slot), 0,
                                     x_of(slot) + step - 1, h - 1, caption, nullptr, code, WM_BUTTON_CLICK);
        add_child(button, true);
        return button;
    };
    const auto make_menu = [&](int32_t slot, const char* caption) {
        auto* menu = new WM_MENU(x_of(slot), 0, x_of(slot) + step - 1, h - 1, menu_style, caption, WM_PLACE_BELOW,
                                 get_style_set("DIALOG_MENU_POPUP"), &get_style_set("DIALOG_MENU_ITEM"),
                                 &get_style_set("DIALOG_MENU_ITEM_ALTERNATE"), &get_style_set("DIALOG_MENU_SEPARATOR"),
                                 &get_style_set("DIALOG_MENU_SCROLL_UP"), &get_style_set("DIALOG_MENU_SCROLL_DOWN"),
                                 nullptr);
        add_child(menu, true);
        return menu;
    };
    up_button = make_button(0, "Up", ID_UP);
    previous_button = make_button(1, "Previous", ID_PREVIOUS);
    next_button = make_button(2, "Next", ID_NEXT);
    favorites_menu = make_menu(3, "Favorites");
    new_folder_button = make_button(4, "New folder", ID_NEW_FOLDER);
    open_button = make_button(5, "Open", ID_OPEN);
    drives_menu = make_menu(6, "Drives");
    filter_button = make_button(7, "Filter", ID_FILTER);

    path_label = new WM_SCRIPT(get_style_set("DIALOG_LABEL_LEFT_ALIGNED"), 0, h + gy, W - 1, 2 * h + gy - 1, "");
    add_child(path_label, true);
    // Whole rows only, and at least one however small the area is: 415 / 24 gives 17.
    const int32_t rows = std::max(1, L / h);
    const int16_t weights[1] = {1};
    list = new WM_GRID(0, 2 * (h + gy), W - 2, 2 * (h + gy) + rows * h - 1, h, 1, weights,
                       get_style_set("DIALOG_LIST_GRID"), get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    list->max_rows = -1;
    add_child(list, true);

    // Counted from L and not from the grid's last row, so the pixels lost in rounding to whole
    // rows stay as space above this line. With the numbers above it starts at 475 and ends at 498,
    // inside the 500.
    const int32_t bottom = L + 3 * gy + 2 * h;
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    if (in_save_mode()) {
        name_label = new WM_SCRIPT(label_style, 0, bottom, -1, -1, "Enter file name:");
        add_child(name_label, true);
        // The label was created without a fixed size, so its width is read back to start the field
        // right after it.
        const int32_t field_x = name_label->width + gx;
        name_field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), reinterpret_cast<intptr_t>(this),
                                      handle_callback, field_x, bottom, std::max(1, W - field_x), NAME_FIELD_LENGTH,
                                      file_name.c_str(), ID_NAME_EDITED);
        name_field->notify_changes = 1;
        add_child(name_field, true);
    } else {
        info_line = new WM_SCRIPT(label_style, 0, bottom, W - 1, bottom + h - 1, "");
        add_child(info_line, true);
    }

    for (int32_t drive = 0; drive < get_drive_count(); ++drive)
        drives_menu->add_item(drive_caption(drive).c_str(), ID_DRIVE_FIRST + drive, handle_callback,
                              reinterpret_cast<intptr_t>(this), false);

    // The order of places matters: fixed shortcuts first, favorites after them, with
    // fixed_place_count as the border. Menu codes are indices into it, so it must not be reordered
    // once the menu is filled.
    places.clear();
    PTRARRAY& shortcuts = get_folder_shortcut_list();
    for (int32_t i = 0; i < shortcuts.get_count(); ++i) {
        const auto* shortcut = static_cast<const FOLDER_SHORTCUT*>(shortcuts.get(i));
        if (shortcut == nullptr) continue;
        FOLDER_SHORTCUT place;
        place.folder = shortcut->folder;
        place.name = shortcut->name.c_str();
        place.standard = 1;
        place.group_start = shortcut->group_start;
        places.push_back(place);
    }
    fixed_place_count = static_cast<int32_t>(places.size());
    read_favorites();
    // A place whose code would pass ID_FAVORITE_LAST gets no menu item, since handle_code could
    // not map it back.
    for (size_t i = 0; i < places.size() && ID_FAVORITE_FIRST + static_cast<int32_t>(i) <= ID_FAVORITE_LAST; ++i) {
        // A line is drawn where a group of shortcuts starts and before the first favorite, unless
        // no fixed place stands above it.
        const bool separator = places[i].group_start != 0 ||
                               (static_cast<int32_t>(i) == fixed_place_count && fixed_place_count > 0);
        favorites_menu->add_item(places[i].name.c_str(), ID_FAVORITE_FIRST + static_cast<int32_t>(i), handle_callback,
                                 reinterpret_cast<intptr_t>(this), separator);
    }
    refresh_list();
}

// Appends the stored favorites to places. Empty slots and paths that no longer resolve are
// skipped, so the position in places need not match the number in the key.
void SELECT_FILE_DIALOG::read_favorites() {
    CONFIG_FILE file;
    if (!favorites_file(file)) return;
    for (int32_t i = 0; i < FAVORITE_COUNT; ++i) {
        char value[CONFIG_VALUE_SIZE] = {};
        FOLDER folder;
        if (!file.get_value(("path_" + std::to_string(i)).c_str(), value) || !set_from_stored_path(folder, value))
            continue;
        FOLDER_SHORTCUT place;
        std::string name = folder.get_path();
        // The closing slash is dropped from the caption alone; the folder itself is stored as it
        // was resolved.
        if (name.size() > 1 && name.back() == '/') name.pop_back();
        place.folder = folder;
        place.name = name.c_str();
        places.push_back(place);
    }
}

std::string SELECT_FILE_DIALOG::get_selected_name() const { return in_folder_mode() ? std::string() : file_name; }

std::string SELECT_FILE_DIALOG::get_selected_name_with_extension() const {
    if (in_folder_mode()) return {};
    if (file_name.empty() || extension.empty()) return file_name;
    // The ending is compared without case, so with ".rpl" the name "GAME.RPL" stays as it is,
    // while "game" becomes "game.rpl".
    if (file_name.size() > extension.size() && ends_with_ignoring_case(file_name, extension)) return file_name;
    return file_name + extension;
}

// A folder chooser can be confirmed at any time. Otherwise a name is needed: one found in the
// current listing, or in save mode one that is a plain name. name_matched is set by list_folder,
// so this must run after the listing.
void SELECT_FILE_DIALOG::update_positive_button() {
    bool enabled = in_folder_mode();
    if (!enabled && !file_name.empty()) {
        // A typed name never names a file outside the folder shown.
        enabled = name_matched || (in_save_mode() && is_plain_folder_name(file_name));
    }
    set_button_enabled(enabled, BUTTON_POSITIVE);
}

// Replaces the first part between two slashes that is longer than three characters and returns
// true, or returns false when none is left. "C:/Documents/Games/x" becomes "C:/.../Games/x", then
// "C:/.../.../x", then false. The last part is never cut, having no slash after it, and "..." is
// itself three long, so repeated calls come to an end.
bool SELECT_FILE_DIALOG::shorten_path_text(std::string& path) {
    size_t start = path.find('/');
    while (start != std::string::npos) {
        const size_t end = path.find('/', start + 1);
        if (end == std::string::npos) return false;
        const std::string part = path.substr(start + 1, end - start - 1);
        if (part.size() > 3) {
            path.replace(start + 1, part.size(), "...");
            return true;
        }
        start = end;
    }
    return false;
}

// Appends at the end of the grid; list must not be null, which the callers test.
void SELECT_FILE_DIALOG::add_row(const char* caption, const char* style_name, int32_t code) {
    const int32_t row = list->get_row_count();
    list->add_style_button(0, row, get_style_set(style_name), caption, handle_callback,
                           reinterpret_cast<intptr_t>(this), code, WM_BUTTON_CLICK);
}

// Rebuilds the path label, the rows, the info line and the state of the confirm button from
// current_folder or, in drives mode, from the drives. It removes the row buttons, so click
// handlers raise refresh_pending and leave the call to monitor().
void SELECT_FILE_DIALOG::refresh_list() {
    name_matched = false;
    // The flag holds for one refresh: steps through the history and a click on a file clear it so
    // that no extra entry is stored, and it is set again here.
    if (record_history) history.push_back(current_folder);
    record_history = true;

    std::string shown;
    if (!drives_mode) {
        shown = current_folder.get_path();
        std::replace(shown.begin(), shown.end(), '\\', '/');
        // "C:" is shown as "C:/".
        if (shown.size() == 2 && shown[1] == ':') shown += "/";
        if (path_label != nullptr && content_area != nullptr) {
            // Shortens one part per turn until the text fits or nothing more can be cut.
            while (get_style_text_width(get_style_set("DIALOG_LABEL_LEFT_ALIGNED"), shown.c_str(), screen_image) > content_area->width &&
                   shorten_path_text(shown)) {
            }
        }
    }
    if (path_label != nullptr) path_label->set_text(shown.c_str());

    info_text.clear();
    // -1 means the list starts at the top. The position is read before the rows are removed and
    // put back after the new ones exist.
    int32_t scroll = -1;
    if (list != nullptr && keep_scroll) scroll = list->scroll_position.to_int();
    keep_scroll = false;
    if (list != nullptr) list->remove_all_rows(true);
    listing_folder = current_folder;
    entries.clear();

    if (drives_mode) {
        // Drive rows have negative codes, -1 for drive 0 and -2 for drive 1, and no record in
        // entries; handle_code reverses the sum.
        for (int32_t drive = 0; drive < get_drive_count(); ++drive)
            if (list != nullptr) add_row(drive_caption(drive).c_str(), "DIALOG_LIST_ITEM", -1 - drive);
    } else {
        list_folder();
    }
    if (info_line != nullptr) info_line->set_text(info_text.c_str());
    if (list != nullptr && scroll >= 0) list->set_scroll_value(scroll);
    update_positive_button();
}

// Lists folders first, then files, each group sorted by strcmp, which puts capitals before small
// letters. The filter is applied to files only, so the way through the folders stays open. Each
// row shown has a record in entries at the index its code carries.
void SELECT_FILE_DIALOG::list_folder() {
    const auto by_name = [](const FOLDER_ENTRY& a, const FOLDER_ENTRY& b) { return std::strcmp(a.name, b.name) < 0; };
    std::vector<FOLDER_ENTRY> folders;
    std::vector<FOLDER_ENTRY> files;
    listing_folder.list_entries(folders, nullptr, MATCH_CONTAINS_IGNORE_CASE, false, true);
    std::stable_sort(folders.begin(), folders.end(), by_name);
    const auto record = [&](const FOLDER_ENTRY& entry, bool folder) {
        FILE_LIST_ENTRY row;
        row.folder = listing_folder;
        row.name = entry.name;
        row.flags = folder ? 1u : 0u;
        // A negative size is stored as 0.
        row.size = static_cast<uint32_t>(std::max(entry.size, 0));
        row.time = entry.time;
        entries.push_back(row);
    };
    // Tested before each row. At MAX_ROWS it adds the notice and the listing ends there, so a
    // folder with that many subfolders shows no files.
    const auto full = [&]() {
        if (static_cast<int32_t>(entries.size()) < MAX_ROWS) return false;
        if (list != nullptr)
            list->add_label_row(list->get_row_count(), TOO_MANY_TEXT, get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED"));
        return true;
    };
    for (const FOLDER_ENTRY& entry : folders) {
        if (full()) return;
        // Taken before record() adds the entry, so the code carries the index this entry is about
        // to get.
        const int32_t code = ID_ROW_FIRST + static_cast<int32_t>(entries.size());
        record(entry, true);
        if (list != nullptr) add_row(("/" + std::string(entry.name)).c_str(), "DIALOG_LIST_ITEM", code);
    }
    listing_folder.list_entries(files, filter.empty() ? nullptr : filter.c_str(), MATCH_CONTAINS_IGNORE_CASE, false,
                                false);
    std::stable_sort(files.begin(), files.end(), by_name);
    for (const FOLDER_ENTRY& entry : files) {
        const std::string name = entry.name;
        if ((mode & SFD_PICTURES_ONLY) != 0 && !is_picture_name(name)) continue;
        // In this mode the extension member holds a whole file name, not an ending.
        if ((mode & SFD_EXACT_NAME) != 0 && !equals_ignoring_case(name, extension)) continue;
        if (full()) return;
        // Case counts here, unlike in the filter and extension tests.
        const bool matches = name == file_name;
        const char* style = "DIALOG_LIST_ITEM";
        // Files are greyed in save mode but still react: a click copies the name into the field.
        // In folder mode a click on a file picks nothing.
        if (in_save_mode()) {
            style = "DIALOG_LIST_ITEM_GREYED_OUT";
        } else if (in_folder_mode()) {
            style = "DIALOG_LIST_ITEM_GREYED_OUT";
        } else if (matches) {
            style = "DIALOG_LIST_ITEM_HIGHLIGHTED";
            name_matched = true;
        }
        if (matches && !in_save_mode()) {
            info_text = "\"" + name + "\", Size: " + format_file_size(entry.size) + ", Date: " + date_text(entry.time);
        }
        const int32_t code = ID_ROW_FIRST + static_cast<int32_t>(entries.size());
        record(entry, false);
        if (list != nullptr) add_row(name.c_str(), style, code);
    }
}

// Goes to the root of a drive, or shows the list of drives when the number is negative or the root
// cannot be set. The attempt is made on a copy, so a failure leaves no half-set folder behind.
void SELECT_FILE_DIALOG::choose_drive(int32_t drive) {
    FOLDER folder = current_folder;
    if (drive >= 0 && folder.set_drive_root(drive)) {
        current_folder = folder;
        drives_mode = false;
    } else {
        drives_mode = true;
        current_folder = start_folder;
    }
    // Left to monitor() because the call may come from a row button of the list that the refresh
    // clears.
    clear_name_pending = true;
    refresh_pending = true;
}

// Handles a click on a listed row. A folder is entered; a file becomes the chosen name, except in
// folder mode. A second click on the same row within DOUBLE_CLICK_MS also asks for the confirm
// button, if that is enabled.
void SELECT_FILE_DIALOG::click_row(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(entries.size())) return;
    const FILE_LIST_ENTRY& entry = entries[static_cast<size_t>(index)];
    if (index == last_clicked_row) {
        // last_click_time still holds the earlier click, since monitor() stores the new time after
        // this handler. Files in folder mode are left out, as they cannot be chosen there.
        if (get_tick_count() - last_click_time < DOUBLE_CLICK_MS && (entry.is_folder() || !in_folder_mode()) &&
            is_positive_enabled())
            press_positive_pending = true;
    } else {
        last_clicked_row = index;
    }
    click_time_pending = true;
    if (entry.is_folder()) {
        FOLDER folder = entry.folder;
        // A folder that can no longer be entered, for example one deleted since the listing, leads
        // back to the start folder.
        current_folder = folder.enter_folder(entry.name.c_str()) ? folder : start_folder;
        clear_name_pending = true;
        refresh_pending = true;
    } else if (!in_folder_mode()) {
        file_name = entry.name;
        if (name_field != nullptr) name_field->set_text(file_name.c_str());
        // The same folder is listed again just to move the highlight, so the scroll position is
        // kept and the history gets no entry.
        keep_scroll = true;
        record_history = false;
        refresh_pending = true;
    }
}

// Takes the codes of the chooser's widgets and of its sub-dialogs; entered is the text typed into
// a sub-dialog and is empty for the rest. Returns 4 for the codes that finish a sub-dialog and 0
// otherwise, also when a new folder's name is refused.
int32_t SELECT_FILE_DIALOG::handle_code(int32_t code, const std::string& entered) {
    switch (code) {
    case ID_NAME_EDITED:
        if (name_field != nullptr) file_name = name_field->get_text();
        update_positive_button();
        return 0;
    case ID_NEW_FOLDER:
        // Must be set before the box is shown: box_callback has no other way to find this chooser.
        box_owner = this;
        show_in_chooser_area(new ENTER_TEXT_DIALOG(skin_holder(), "New Folder", nullptr, "Folder Name", "", 255, 0,
                                       BUTTON_CHOICE{"Cancel", ID_CREATE_CANCEL, 0, BUTTON_CANCEL},
                                       BUTTON_CHOICE{"Create", ID_CREATE, 0, BUTTON_POSITIVE}, box_callback));
        return 0;
    case ID_FILTER:
        box_owner = this;
        show_in_chooser_area(new ENTER_TEXT_DIALOG(
            skin_holder(), "Set Filter",
            "Set a new filter for file names. Only files which names include the search word will be displayed.",
            "Filter", filter.c_str(), MAX_FILTER_LENGTH, 2, BUTTON_CHOICE{"Cancel", ID_FILTER_CANCEL, 0, BUTTON_CANCEL},
            BUTTON_CHOICE{"OK", ID_FILTER_OK, 0, BUTTON_POSITIVE}, box_callback));
        return 0;
    case ID_PREVIOUS:
    case ID_NEXT: {
        // Keeps the wrap below from indexing an empty list.
        if (history.empty()) return 0;
        const int32_t count = static_cast<int32_t>(history.size());
        // The cursor wraps at both ends: with four folders stored, Previous at 0 goes to 3 and
        // Next at 3 goes to 0.
        history_cursor += code == ID_PREVIOUS ? -1 : 1;
        if (history_cursor < 0) history_cursor = count - 1;
        if (history_cursor >= count) history_cursor = 0;
        current_folder = history[static_cast<size_t>(history_cursor)];
        drives_mode = false;
        record_history = false;
        refresh_pending = true;
        return 0;
    }
    case ID_UP:
        // Above a root there is no folder left, so the list of drives is shown.
        if (!current_folder.go_up()) drives_mode = true;
        refresh_pending = true;
        return 0;
    case ID_OPEN:
        // The chosen file is opened if it exists here under a plain name; in all other cases, such
        // as no name or a name with a path in it, the folder is opened.
        if (!file_name.empty() && current_folder.file_exists(file_name.c_str()) && is_plain_folder_name(file_name))
            open_with_shell(current_folder, file_name.c_str());
        else
            open_folder_with_shell(current_folder);
        return 0;
    case ID_CREATE: {
        if (!is_plain_folder_name(entered)) {
            show_in_chooser_area(new MESSAGE_BOX(skin_holder(), "Invalid Folder Name",
                                     ("The name '" + entered + "' cannot be used for a folder in this location.").c_str(),
                                     ID_CLOSE_BOX, 0, BUTTON_ACKNOWLEDGE, box_callback));
            return 0;
        }
        FOLDER folder = current_folder;
        // Tries to enter without creating, so success means the name is taken. This must come
        // before the creating call, which could not tell an old folder from a new one.
        if (folder.enter_folder(entered.c_str(), false)) {
            show_in_chooser_area(new MESSAGE_BOX(skin_holder(), "Folder Already Exists",
                                     ("The folder '" + entered + "' already exists in this location.").c_str(),
                                     ID_CLOSE_BOX, 0, BUTTON_ACKNOWLEDGE, box_callback));
            return 0;
        }
        if (!folder.enter_folder(entered.c_str(), true)) {
            show_in_chooser_area(new MESSAGE_BOX(skin_holder(), "Unable To Create Folder",
                                     ("The folder '" + entered + "' could not be created in this location.").c_str(),
                                     ID_CLOSE_BOX, 0, BUTTON_ACKNOWLEDGE, box_callback));
            return 0;
        }
        // Set after the creation worked, so a refusal leaves the chooser where it was.
        current_folder = folder;
        drives_mode = false;
        refresh_pending = true;
        return 4;
    }
    case ID_CREATE_CANCEL:
    case ID_CLOSE_BOX: return 4;
    case ID_FILTER_OK:
    case ID_FILTER_CANCEL:
        // Cancel removes the filter, as does OK with an empty text.
        filter = code == ID_FILTER_OK ? entered.substr(0, MAX_FILTER_LENGTH) : std::string();
        // Built from the base title each time, so a second filter replaces the first in the title
        // and is not added after it.
        filtered_title = base_title;
        if (!filter.empty()) filtered_title += " (Filter: '" + filter + "')";
        set_title(filtered_title.c_str());
        refresh_pending = true;
        return 4;
    default: break;
    }
    // The drive test further down has no upper limit, so the ranges with both ends are tested
    // before it.
    if (code >= ID_FAVORITE_FIRST && code <= ID_FAVORITE_LAST) {
        const size_t index = static_cast<size_t>(code - ID_FAVORITE_FIRST);
        if (index < places.size()) {
            current_folder = places[index].folder;
            drives_mode = false;
            clear_name_pending = true;
            refresh_pending = true;
        }
        return 0;
    }
    if (code >= ID_ROW_FIRST && code <= ID_ROW_LAST) {
        click_row(code - ID_ROW_FIRST);
        return 0;
    }
    if (code >= ID_DRIVE_FIRST) {
        choose_drive(code - ID_DRIVE_FIRST);
        return 0;
    }
    // The rows of the drive list: -1 is drive 0 and -3 is drive 2. The lower bound keeps
    // ID_NAME_EDITED and the codes near it out.
    if (code < 0 && code > ID_NAME_EDITED + 1000) {
        choose_drive(-1 - code);
        return 0;
    }
    return 0;
}

// Does the work that the click handlers put off, in an order that matters: the confirm button is
// pressed while the chosen name is still there, and the name is cleared before the refresh, which
// highlights the row matching it and enables the button by it. A press returns at once, so a
// refresh also waiting is left for a later call.
int32_t SELECT_FILE_DIALOG::monitor() {
    if (click_time_pending) {
        click_time_pending = false;
        last_click_time = get_tick_count();
    }
    if (press_positive_pending) {
        press_positive_pending = false;
        return press_button(BUTTON_POSITIVE);
    }
    if (clear_name_pending) {
        clear_name_pending = false;
        // In save mode the typed name survives a change of folder.
        if (!in_save_mode()) file_name.clear();
    }
    if (refresh_pending) {
        refresh_pending = false;
        refresh_list();
    }
    return DIALOG_BASE::monitor();
}

// Puts the current folder first in the recent list and, if it is not a favorite yet, first in the
// favorites too. Paths are stored in alias form, the form that setup() and read_favorites() read
// back.
void SELECT_FILE_DIALOG::save_recent_folder() {
    ZIRK_STRING alias;
    current_folder.get_alias_path(alias);
    const std::string path = alias.c_str();
    // A path the settings file cannot hold whole is not remembered (a cut path would name another folder).
    if (path.empty() || path.size() >= static_cast<size_t>(CONFIG_VALUE_SIZE)) return;
    CONFIG_FILE& recent = recent_paths_config_file();
    const auto key_of = [&](int32_t i) { return recent_key + "_" + std::to_string(i); };
    // Finds the slot that may be overwritten: the first empty one or the one already holding this
    // path. RECENT_COUNT means neither was found.
    int32_t found = RECENT_COUNT;
    for (int32_t i = 0; i < RECENT_COUNT; ++i) {
        char value[CONFIG_VALUE_SIZE] = {};
        if (!recent.get_value(key_of(i).c_str(), value) || equals_ignoring_case(value, path)) {
            found = i;
            break;
        }
    }
    // Found in slot 2: 1 moves to 2, 0 to 1, and the old copy is gone. Found in slot 0: nothing
    // moves. Not found: 3 moves to 4, and the oldest path drops out.
    const int32_t shift_from = found < RECENT_COUNT ? found - 1 : RECENT_COUNT - 2;
    // Runs downwards so that each value is copied on before its slot is overwritten.
    for (int32_t j = shift_from; j >= 0; --j) {
        char value[CONFIG_VALUE_SIZE] = {};
        if (recent.get_value(key_of(j).c_str(), value)) recent.set_value(key_of(j + 1).c_str(), value);
    }
    recent.set_value(key_of(0).c_str(), path.c_str());

    // Starts behind the fixed shortcuts, so a folder that is just a fixed shortcut can still
    // become a favorite.
    for (size_t i = static_cast<size_t>(fixed_place_count); i < places.size(); ++i)
        if (equals_ignoring_case(places[i].folder.get_path(), current_folder.get_path())) return;
    CONFIG_FILE favorites;
    if (!favorites_file(favorites)) return;
    favorites.set_value("path_0", path.c_str());
    int32_t key = 1;
    // The older favorites move to path_1 and up, nine at most; a tenth is dropped. places and the
    // open menu stay unchanged, and the new order appears when a chooser is next set up.
    for (size_t i = static_cast<size_t>(fixed_place_count); i < places.size() && key < FAVORITE_COUNT; ++i) {
        ZIRK_STRING old;
        places[i].folder.get_alias_path(old);
        favorites.set_value(("path_" + std::to_string(key++)).c_str(), old.c_str());
    }
}

// For the chooser's own widgets, which carry the chooser's address as their first number.
// box_callback gets the code in that place instead, so the two cannot be exchanged.
int32_t SELECT_FILE_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<SELECT_FILE_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) return 0;
    return self->handle_code(static_cast<int32_t>(code));
}

int32_t SELECT_FILE_DIALOG::box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    SELECT_FILE_DIALOG* self = box_owner;
    if (self == nullptr) return 4;
    std::string text;
    // Climbs from the button to the box around it to fetch the typed text. Message boxes hold no
    // such dialog, so their codes arrive with an empty text.
    for (WM_SCREEN_OBJECT* object = widget; object != nullptr; object = object->get_parent()) {
        if (auto* entry = dynamic_cast<ENTER_TEXT_DIALOG*>(object)) {
            if (entry->get_field() != nullptr) text = entry->get_field()->get_text();
            break;
        }
    }
    return self->handle_code(static_cast<int32_t>(code), text);
}

void show_select_file_dialog(SELECT_FILE_DIALOG* dialog, int32_t area) {
    // Stored before the chooser is shown, so that its later sub-dialogs open in the same area. A
    // null dialog still changes the area.
    chooser_area = area;
    if (dialog != nullptr) show_in_chooser_area(dialog);
}

// The search begins with the object itself; a null object gives null.
SELECT_FILE_DIALOG* enclosing_select_file_dialog(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<SELECT_FILE_DIALOG*>(object)) return dialog;
    return nullptr;
}

namespace {

constexpr int32_t REPLAY_CONFIRM = 100;
constexpr int32_t REPLAY_CANCEL = 101;

}  // namespace

void open_replay_chooser() {
    if (!world_is_loaded()) return;
    const FOLDER* replays = gs_game_database->get_folder(LEAGUE_FOLDER_REPLAYS);
    if (replays == nullptr) return;
    // Must come before the chooser is created, whose setup() reads the shortcut list once to fill
    // the Favorites menu.
    build_folder_shortcut_list();
    show_select_file_dialog(new SELECT_FILE_DIALOG("Select ", "Confirm", REPLAY_CONFIRM, REPLAY_CANCEL, *replays,
                                                   ".rpl", "REPLAYS", replay_chooser_callback));
}

// Codes other than confirm end with 4, as does a widget that is not inside a chooser. Confirm
// without a name returns 0, though the folder has been remembered by then.
int32_t replay_chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(widget);
    if (code != REPLAY_CONFIRM || chooser == nullptr) return 4;
    const std::string name = chooser->get_selected_name_with_extension();
    chooser->save_recent_folder();
    // Name and folder are held as local copies because opening the replay can close the chooser
    // they came from.
    const FOLDER folder = chooser->get_folder();
    if (name.empty()) return 0;
    // The game screen closes the dialogs when it shows the replay (frame result 10 puts it in place), and
    // says "This replay could not be loaded!" for a missing or damaged file (the chooser then stays open).
    return open_saved_replay(folder, name.c_str()) ? 10 : 0;
}

void install_select_file_dialog() { set_frame_dialog_opener(99, open_replay_chooser); }
