// The load game dialog.
#include "dialogs/load_game_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "browser/help_engine.h"
#include "database/database.h"
#include "dialogs/quickstart_dialogs.h"
#include "dialogs/restore_dialog.h"
#include "dialogs/select_manager_dialog.h"
#include "framework/global_commands.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "mytools/file_utilities.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"

namespace {

// Lists the saved games of the saved games folder in a favorites group and a group of others, and
// loads, renames, deletes or marks the selected one. Clicks on the dialog's own buttons and rows
// reach handle_code() through handle_callback(), and message boxes come back through
// box_callback() and the shared open_dialog. These handlers mostly change the records and set
// request flags, which monitor() then works off, one per call. The OK and Cancel buttons go to
// owner_callback(), which acts on the settings kept in dialog_owner. A record is addressed by its
// list_index, which refresh_saved_games_list() must assign before rows are filled or a selection
// is made.
constexpr int32_t LOAD_DIALOG_WIDTH = 800;
constexpr int32_t PICTURE_SIZE = 150;
// Counted from the moment monitor() stamps the first click, not from the click's own handling.
constexpr uint32_t DOUBLE_CLICK_MS = 600;
constexpr const char* NO_LEAGUES_TEXT =
    "There are no league folders in your Saved Games folder. Close this dialog and create a new league, or click "
    "the Restore button to restore a league from a backup file";

// The one open load dialog: its boxes come back to it.
LOAD_GAME_DIALOG* open_dialog = nullptr;
// What the owner of the open dialog does after a load.
LOAD_GAME_OWNER dialog_owner;

// At least one character must stand before the ending: "a.lg" and "a.LG" pass, ".lg" alone does
// not. Callers rely on this when they cut off three characters to get the game's name.
bool ends_with_lg(const std::string& name) {
    if (name.size() <= 3) return false;
    const std::string end = name.substr(name.size() - 3);
    return end[0] == '.' && (end[1] == 'l' || end[1] == 'L') && (end[2] == 'g' || end[2] == 'G');
}

std::string date_text(const CALENDAR_DATE& date) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

// A strict order, as the sort needs: names equal but for case reach the end together and give
// false both ways. A shorter name comes first, so "Cup" stands before "Cup 2". The casts keep
// bytes above 127 from reaching tolower() as negative values.
bool by_name_ignoring_case(const SAVED_GAME_FILE* a, const SAVED_GAME_FILE* b) {
    const char* x = a->game_name.c_str();
    const char* y = b->game_name.c_str();
    for (;; ++x, ++y) {
        const int cx = std::tolower(static_cast<unsigned char>(*x));
        const int cy = std::tolower(static_cast<unsigned char>(*y));
        if (cx != cy || cx == 0) return cx < cy;
    }
}

LOAD_GAME_DIALOG* enclosing_load_dialog(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<LOAD_GAME_DIALOG*>(object)) return dialog;
    return nullptr;
}

// The box goes into the same screen area as the load dialog, taken from dialog_owner, so that must
// be set before a box is opened.
void add_box(WM_DIALOG* box) {
    if (WM_SCREEN_AREA* area = wm_area(dialog_owner.area)) area->add_top_level_object(box, false);
    box->show();
}

// The owner's side of the standard buttons: "OK" loads, "Cancel" closes or goes on to the restore dialog.
int32_t owner_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    // The callback gets just the widget that was pressed, so the dialog is found by walking up its
    // parents. The result is tested after the help codes, which need no dialog.
    LOAD_GAME_DIALOG* dialog = enclosing_load_dialog(widget);
    // A help topic of the dialog's buttons and boxes.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, static_cast<int32_t>(code));
        return 0;
    }
    if (dialog == nullptr) return 4;
    if (code == LOAD_GAME_DIALOG::ID_OK) {
        if (!dialog->load_selected_game()) {
            // An owner with its own failure handler gets that called instead of the message; the
            // two branches also return different values, 4 with the handler and 0 with the message
            // box.
            if (void (*failed)() = dialog_owner.load_failed) {
                failed();
                return 4;
            }
            msgbox("Error", dialog_owner.failure_text);
            return 0;
        }
        // The entry function is read before the dialogs are closed and called after, so the new
        // world is entered with the dialogs gone. The dialog pointer must not be used past the
        // closing call.
        void (*enter)() = dialog_owner.enter_world;
        wm_close_all_dialogs();
        if (enter != nullptr) enter();
        return 10;
    }
    // "Restore from backup" arrives here as a Cancel with restore_requested set, pressed by
    // monitor(). The flag is what tells it from a plain Cancel, and it is cleared before the
    // restore dialog opens.
    if (code == LOAD_GAME_DIALOG::ID_CANCEL && dialog->restore_requested != 0) {
        dialog->restore_requested = 0;
        open_restore_dialog(dialog_owner.area, RESTORE_DIALOG::ID_HELP);
    }
    return 4;
}

// The upper bar after a load: every area refreshed and the starting page built again.
void enter_loaded_world_from_bar() {
    wm_refresh_all_areas();
    const PAGE_LINK& link = page_links().starting;
    // Page 5 is the fallback, taken when no starting page is set or when its link cannot create
    // the page.
    if (link.page_id == 0 || !link.create_page()) open_page(5, 1, 0);
    ask_for_manager_at_start(false);
}

}  // namespace

// Tells whether a name can stand for one folder directly inside another. Separators, a leading dot
// and ".." anywhere are refused, so the name cannot lead to a different folder; the other
// characters are those Windows forbids in file names. Entering, renaming and deleting game folders
// all depend on this test.
bool is_plain_folder_name(const std::string& name) {
    if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 32 || std::strchr("/\\:*?\"<>|", c) != nullptr) return false;
    return true;
}

// Two dates are at work: world_date_b is the one printed and decides whether there is a backup at
// all, while world_date_a is compared with the game's date to get the age.
std::string saved_game_backup_text(const SAVED_GAME_FILE& record) {
    if (!record.world_date_b.is_set())
        return "There is NO BACKUP for this league! Click on 'Help' to learn how to make backups of your saved games.";
    const int32_t days = CALENDAR_DATE::get_days_difference(record.game_date, record.world_date_a);
    if (days == 0) return "The backup, made on " + date_text(record.world_date_b) + ", is up-to-date.";
    std::string text = "The backup is " + std::to_string(days) + " game days old";
    if (days < 10) return text + ".";
    // One exclamation mark for every 20 days, at least one and at most ten: 12 days give 12 / 20 =
    // 0, raised to 1; 60 days give 3; 200 days or more give 10.
    return text + std::string(static_cast<size_t>(std::clamp(days / 20, 1, 10)), '!');
}

// The order matters: the folder must be known before the list is read, and the selection made
// before setup() fills the rows, or the selected game would not be highlighted. The height is two
// thirds of the screen plus 20, so 620 on a screen 900 high.
LOAD_GAME_DIALOG::LOAD_GAME_DIALOG(const char* title, WM_CALLBACK owner)
    : DIALOG_BASE(skin_holder(), LOAD_DIALOG_WIDTH, screen_image.get_height() / 3 * 2 + 20, title,
                  BUTTON_CHOICE{"Help", ID_HELP, 0, BUTTON_HELP}, BUTTON_CHOICE{"OK", ID_OK, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", ID_CANCEL, 0, BUTTON_NEGATIVE}, owner, nullptr, nullptr) {
    open_dialog = this;
    folder_ok = set_folder_to_saved_games(saved_folder);
    // Nothing is written first, because the list is still empty and would replace the stored one.
    refresh_saved_games_list(false);
    // Preselects the game loaded last. This has to follow the refresh, which resets selected_index
    // and gives out the numbers used here. If no record is marked, fill_game_lists() may still
    // choose one.
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const SAVED_GAME_FILE* record = list.entry(i);
        if (record->deleted == 0 && record->last_loaded != 0) {
            selected_index = record->list_index;
            break;
        }
    }
    if (!setup()) error_msgbox("LOAD_GAME_DIALOG::LOAD_GAME_DIALOG - unable to setup");
    // The message itself waits for monitor(), when the dialog has been built and shown.
    if (!any_saved_game_exists()) no_leagues_message = true;
}

LOAD_GAME_DIALOG::~LOAD_GAME_DIALOG() {
    // Favorite marks and load stamps are changed in memory only, so closing the dialog is what
    // stores those not yet written by a refresh.
    if (folder_ok) save_saved_games_list(list, saved_folder);
    if (open_dialog == this) open_dialog = nullptr;
}

SAVED_GAME_FILE* LOAD_GAME_DIALOG::record_of(int32_t list_index) const {
    // A new entry's index is -1 until the list is numbered: no shown game.
    if (list_index < 0) return nullptr;
    return find_saved_game_by_index(list, list_index);
}

// A game counts as present only if its folder name is plain, ends in ".lg" and the folder holds
// world.dat. On success the folder parameter stands inside the game's folder; on failure it may
// already have been changed and should not be used.
bool LOAD_GAME_DIALOG::enter_game_folder(const SAVED_GAME_FILE& record, FOLDER& folder) const {
    const std::string name = record.game_folder_name.c_str();
    if (!folder_ok || !is_plain_folder_name(name) || !ends_with_lg(name)) return false;
    folder = saved_folder;
    return folder.enter_folder(name.c_str(), false) && folder.file_exists("world.dat");
}

// Reads the stored list again and brings it in line with the folders on disk. With write_first the
// changes in memory are stored beforehand, as the reload would otherwise drop them. Pointers to
// records taken before the call are invalid afterwards, and list_index values may differ.
void LOAD_GAME_DIALOG::refresh_saved_games_list(bool write_first) {
    const SAVED_GAME_FILE* selected = selected_record();
    // The selection is kept by name, copied into a string, since both the record and its number
    // are replaced below.
    const std::string remembered = selected != nullptr ? selected->game_name.c_str() : "";
    if (write_first && folder_ok) save_saved_games_list(list, saved_folder);
    list.remove_all();
    if (folder_ok) load_saved_games_list(saved_folder, list);
    FOLDER folder;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        SAVED_GAME_FILE* record = list.entry(i);
        // An entry whose folder or world.dat has gone is marked deleted rather than removed, so
        // the loops elsewhere have to skip marked records.
        if (record->deleted == 0 && !enter_game_folder(*record, folder)) record->deleted = 1;
    }
    if (folder_ok) {
        std::vector<FOLDER_ENTRY> entries;
        saved_folder.list_entries(entries, nullptr, 0, true, true);
        for (const FOLDER_ENTRY& entry : entries) {
            const std::string name = entry.name;
            if (!ends_with_lg(name) || !is_plain_folder_name(name)) continue;
            FOLDER game = saved_folder;
            if (!game.enter_folder(name.c_str(), false) || !game.file_exists("world.dat")) continue;
            const std::string game_name = name.substr(0, name.size() - 3);
            // A folder the list already knows keeps its record with its favorite mark and dates;
            // just the unknown ones get a new record. "Alpha.lg" is looked up as "Alpha".
            if (find_saved_game_by_name(list, game_name.c_str()) != nullptr) continue;
            auto* record = new SAVED_GAME_FILE;
            record->game_name = game_name.c_str();
            record->game_folder_name = name.c_str();
            record->game_folder_path = game.get_path();
            list.add(record);
        }
    }
    // Stays empty without a loaded world, and then current_index stays -1 and no game counts as
    // the current one.
    const std::string loaded = gs_game_database != nullptr && gs_game_database->loaded != 0
                                   ? gs_game_database->get_league_folder_name().c_str()
                                   : "";
    current_index = -1;
    selected_index = -1;
    // Numbers run over the undeleted records in the order before sorting: with A deleted, B gets 0
    // and C gets 1. A list_index is therefore a name for a record, not its position in the list.
    int32_t number = 0;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        SAVED_GAME_FILE* record = list.entry(i);
        if (record->deleted != 0) continue;
        record->list_index = number++;
        if (!loaded.empty() && loaded == record->game_folder_name.c_str()) current_index = record->list_index;
        if (!remembered.empty() && selected_index < 0 && remembered == record->game_name.c_str())
            selected_index = record->list_index;
    }
    // Sorted by name ignoring case; the numbers stay with their records.
    std::vector<SAVED_GAME_FILE*> order;
    // All pointers are gathered before any is put back, since writing into the list while still
    // reading it would lose records.
    for (int32_t i = 0; i < list.get_count(); ++i) order.push_back(list.entry(i));
    std::stable_sort(order.begin(), order.end(), by_name_ignoring_case);
    for (int32_t i = 0; i < static_cast<int32_t>(order.size()); ++i) list.set_at(i, order[static_cast<size_t>(i)]);
}

// Builds the content, and runs again when a game changes group or is deleted. The labels and grids
// are made anew each time, while the buttons, the picture and the text are created once and kept.
// Returns false without a content area.
bool LOAD_GAME_DIALOG::setup() {
    if (content_area == nullptr) return false;
    for (WM_SCREEN_OBJECT** object : {reinterpret_cast<WM_SCREEN_OBJECT**>(&favorites_label),
                                      reinterpret_cast<WM_SCREEN_OBJECT**>(&favorites_grid),
                                      reinterpret_cast<WM_SCREEN_OBJECT**>(&games_label),
                                      reinterpret_cast<WM_SCREEN_OBJECT**>(&games_grid)}) {
        // A group without games gets neither label nor grid, so the pointers are cleared here;
        // fill_game_lists() takes a null grid to mean that the group is not there.
        if (*object != nullptr) remove_child(*object, true, true);
        *object = nullptr;
    }
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    // The picture column takes 150 and the gap 12: a content width of 780 leaves 618 for the
    // lists, in 0 to 617, and the picture starts at 630.
    const int32_t list_width = cw - PICTURE_SIZE - 12;
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    const WM_STYLE_SET& grid_style = get_style_set("DIALOG_LIST_GRID");
    const WM_STYLE_SET& scrollbar = get_style_set("DIALOG_LIST_SCROLLBAR");
    const int32_t pitch = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin_holder()), 16);
    const int16_t weights[3] = {2, 3, 1};
    const int32_t favorites = count_favorite_saved_games(list);
    const int32_t others = count_saved_games(list) - favorites;

    // The delete button stands for all five: they are created together, so one test is enough to
    // leave them alone on a rebuild.
    if (delete_button == nullptr) {
        const WM_STYLE_SET& button_style = get_style_set("DIALOG_BUTTON_NORMAL");
        const char* captions[5] = {"Delete", "Rename", "Favorites", "Open folder", "Restore from backup"};
        const int32_t codes[5] = {ID_DELETE, ID_RENAME, ID_FAVORITES, ID_OPEN_FOLDER, ID_RESTORE};
        WM_BUTTON** slots[5] = {&delete_button, &rename_button, &favorite_button, &open_folder_button,
                                &restore_button};
        int32_t x = 0;
        for (int32_t i = 0; i < 5; ++i) {
            auto* button = new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this), handle_callback, x, 0, -1, -1,
                                         captions[i], nullptr, codes[i], WM_BUTTON_CLICK);
            // The button is created with its size left open, so its height is known only now and
            // can be used to set it on the bottom edge.
            button->move_to(x, ch - button->height);
            x += button->width + 6;
            add_child(button, true);
            *slots[i] = button;
        }
    }
    // The buttons stand where add_child put them (the content area's own place added); the lists end above them.
    const int32_t buttons_top = delete_button->y - content_area->y - 6;
    int32_t y = 0;
    if (favorites > 0) {
        favorites_label = new WM_SCRIPT(label_style, 0, y, -1, -1, "Favorite Saved Games");
        add_child(favorites_label, true);
        y += favorites_label->height + 4;
        // Room for one row more than there are favorites, but no more than half the free height
        // while other games need space. With y 24, pitch 20 and buttons_top 400, three favorites
        // end at 24 + 80 = 104; fifteen would reach 344 and are held at 212. Without other games
        // the grid runs down to the buttons.
        const int32_t bottom = others > 0 ? std::min(y + pitch * (favorites + 1), (y + buttons_top) / 2) : buttons_top;
        favorites_grid = new WM_GRID(0, y, list_width - 1, bottom, pitch, 3, weights, grid_style, scrollbar, nullptr, 0);
        favorites_grid->max_rows = -1;
        add_child(favorites_grid, true);
        y = bottom + 6;
    }
    if (others > 0) {
        games_label = new WM_SCRIPT(label_style, 0, y, -1, -1, favorites > 0 ? "Other Saved Games" : "Saved Games");
        add_child(games_label, true);
        y += games_label->height + 4;
        // At least one row high, even where the favorites leave no room above the buttons.
        games_grid = new WM_GRID(0, y, list_width - 1, std::max(y + pitch, buttons_top), pitch, 3, weights, grid_style,
                                 scrollbar, nullptr, 0);
        games_grid->max_rows = -1;
        add_child(games_grid, true);
    }
    if (picture == nullptr) {
        picture = new WM_IMAGE(0, nullptr, PICTURE_SIZE, list_width + 12, 0, PICTURE_SIZE, 0, 0);
        add_child(picture, true);
        info_text = new HYPER_TEXT(list_width + 12, PICTURE_SIZE + 6, cw - 1, std::max(ch - 1, PICTURE_SIZE + 30),
                                   "BLACK");
        add_child(info_text, true);
    }
    // Comes last, as it needs the grids, the picture and the text in place.
    fill_game_lists();
    return true;
}

// Fills both grids in one pass over the sorted list and shows the picture and text of the selected
// game. Old rows are cleared first, so it can be called again after any change of selection. It
// removes the very buttons that report row clicks, which is why a click just sets refresh_request
// and leaves the call to monitor().
void LOAD_GAME_DIALOG::fill_game_lists() {
    if (favorites_grid != nullptr) favorites_grid->remove_all_rows(true);
    if (games_grid != nullptr) games_grid->remove_all_rows(true);
    const WM_STYLE_SET& item = get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    const int32_t shown = count_saved_games(list);
    int32_t favorite_rows = 0;
    int32_t other_rows = 0;
    bool picture_shown = false;
    info.clear();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const SAVED_GAME_FILE* record = list.entry(i);
        if (record->deleted != 0) continue;
        // With nothing selected, the only game or the one now loaded is chosen. This happens
        // inside the loop, before the record's row is made, so that row is highlighted at once.
        if (selected_index < 0 && (shown == 1 || record->list_index == current_index))
            selected_index = record->list_index;
        if (record->game_name.is_empty()) continue;
        WM_GRID* grid = record->favorite != 0 ? favorites_grid : games_grid;
        int32_t& row = record->favorite != 0 ? favorite_rows : other_rows;
        const bool selected = record->list_index == selected_index;
        if (selected) {
            // 1 means favorites and 2 the other games; monitor() reads it to keep the arrow keys
            // within one group.
            selection_list = record->favorite != 0 ? 1 : 2;
            FOLDER images;
            // Each step moves the same folder object one level down, to news/html/images inside
            // the game's folder, so the order of the tests is the path. If any step fails, the
            // picture is hidden below.
            if (picture != nullptr && !record->league_logo_file.is_empty() && enter_game_folder(*record, images) &&
                images.enter_folder("news") && images.enter_folder("html") && images.enter_folder("images") &&
                picture->image.load_image_file(images, record->league_logo_file.c_str(), PICTURE_SIZE, PICTURE_SIZE)) {
                picture->image.scale_to_size(PICTURE_SIZE, PICTURE_SIZE);
                picture_shown = true;
            }
            info = std::string(record->description.c_str()) + "\n\n" + saved_game_backup_text(*record);
        }
        // A game just marked as favorite may belong to a group whose grid setup() has not built
        // yet. Its picture and text are handled above, so they appear even without a row.
        if (grid == nullptr) continue;
        const std::string cells[3] = {record->game_name.c_str(),
                                      record->league_name.is_empty() ? " " : record->league_name.c_str(),
                                      record->game_date.is_set() ? date_text(record->game_date) : " "};
        // The record's number is passed as the button's code, so a click on any cell of the row
        // arrives in handle_code() as that list_index.
        for (int32_t column = 0; column < 3; ++column)
            grid->add_style_button(column, row, selected ? highlighted : item, cells[column].c_str(), handle_callback,
                                   reinterpret_cast<intptr_t>(this), record->list_index, WM_BUTTON_CLICK);
        ++row;
    }
    if (picture != nullptr) {
        if (picture_shown) {
            picture->show();
        } else {
            picture->hide(false, false);
        }
    }
    if (info_text != nullptr) info_text->parse_tagged_text(info.c_str());
    update_buttons();
}

// Delete and Rename stay off for the loaded game, whose folder is in use. If games 1 and 2 exist
// and 2 is current, selecting 2 leaves OK, Favorites and Open folder on, while selecting 1 turns
// on all of them. Needs calling after each change of selected_index.
void LOAD_GAME_DIALOG::update_buttons() {
    const bool selected = selected_record() != nullptr;
    const bool other_than_current = selected && selected_index != current_index;
    set_button_enabled(selected, BUTTON_POSITIVE);
    if (delete_button != nullptr) delete_button->set_enabled(other_than_current);
    if (rename_button != nullptr) rename_button->set_enabled(other_than_current);
    if (favorite_button != nullptr) favorite_button->set_enabled(selected);
    if (open_folder_button != nullptr) open_folder_button->set_enabled(selected);
    if (restore_button != nullptr) restore_button->set_enabled(true);
}

// Takes codes of several kinds: help topics, the dialog's buttons, answers from its boxes and, for
// what no case claims, the list_index of a clicked row. A new button code must therefore not be a
// number that a row can have.
int32_t LOAD_GAME_DIALOG::handle_code(int32_t code) {
    // A help topic of the dialog's buttons and boxes.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, static_cast<int32_t>(code));
        return 0;
    }
    SAVED_GAME_FILE* record = selected_record();
    switch (code) {
    case ID_DELETE:
        // The current game stays (its button is disabled; a key or a stale click must not get round it).
        if (record == nullptr || selected_index == current_index) return 0;
        add_box(new MESSAGE_BOX("Question", "Do you really want to delete that league?",
                                BUTTON_CHOICE{"Help", 20000014, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"Yes", ID_DELETE_YES, 0, BUTTON_POSITIVE},
                                BUTTON_CHOICE{"Cancel", ID_CLOSE_BOX, 0, BUTTON_CANCEL}, box_callback));
        return 0;
    case ID_RENAME:
        if (record == nullptr || selected_index == current_index) return 0;
        add_box(new ENTER_TEXT_DIALOG(skin_holder(), "Rename Game", nullptr, "Enter Name", record->game_name.c_str(), 28,
                                      0, BUTTON_CHOICE{"OK", ID_RENAME_OK, 0, BUTTON_POSITIVE},
                                      BUTTON_CHOICE{"Cancel", ID_CLOSE_BOX, 0, BUTTON_CANCEL}, box_callback));
        return 0;
    case ID_FAVORITES:
        if (record == nullptr) return 0;
        record->favorite = record->favorite != 0 ? 0 : 1;
        // The mark can create or empty a group, so refilling the rows is not enough and the lists
        // are laid out again.
        rebuild_request = true;
        return 0;
    case ID_OPEN_FOLDER: {
        FOLDER folder;
        if (record != nullptr && enter_game_folder(*record, folder)) open_folder_with_shell(folder);
        return 0;
    }
    case ID_RESTORE: restore_requested = 1; return 0;
    case ID_DELETE_YES:
        // Tested again, because the selection or the current game may have changed while the
        // question was open. The record is marked deleted even if its folder can no longer be
        // entered.
        if (record != nullptr && selected_index != current_index) {
            FOLDER folder;
            if (enter_game_folder(*record, folder))
                delete_folder_with_report(saved_folder, record->game_folder_name.c_str(), false);
            record->deleted = 1;
        }
        ui_services().close_progress_dialog();
        // Cleared before the refresh so that the deleted game's name is not remembered as the
        // selection. The refresh then writes the mark before it reads the list back.
        selected_index = -1;
        refresh_saved_games_list(true);
        rebuild_request = true;
        return 4;
    case ID_CLOSE_BOX: return 4;
    default: break;
    }
    if (code < 0) return 0;
    // A number from a row that no longer matches a record is ignored.
    if (record_of(code) == nullptr) return 0;
    selected_index = code;
    update_buttons();
    refresh_request = true;
    const uint32_t now = get_tick_count();
    // A second click on the same row in time asks for loading: stamped at 1000, a click at 1400
    // opens the game, one at 1700 just selects it. The unsigned difference stays right when the
    // tick counter wraps. The OK state is current because update_buttons() ran above.
    if (code == last_click_value && now - last_click_time < DOUBLE_CLICK_MS && is_positive_enabled()) {
        open_next_frame = true;
    } else {
        last_click_value = code;
    }
    stamp_click = true;
    return 0;
}

namespace {

// A new name for a game: the text less an ending ".lg" (any case), or empty when it cannot name a folder.
std::string game_name_from_text(std::string text) {
    // The ending is cut before the test: "Cup.LG" gives "Cup". A bare ".lg" is too short to be cut
    // and then fails for its leading dot.
    if (ends_with_lg(text)) text.resize(text.size() - 3);
    return is_plain_folder_name(text) ? text : std::string();
}

}  // namespace

void follow_renamed_game(const std::string& old_folder_name, const std::string& new_folder_name) {
    // The world "Continue" offers (not loaded: the dialog renames no loaded world) names the new folder.
    DATABASE* current = gs_game_database;
    if (current != nullptr && current->loaded == 0 && current->get_league_folder_name() == old_folder_name.c_str()) {
        // The replacement is in place before the old object is deleted, so the global pointer does
        // not refer to freed memory in between.
        gs_game_database = new DATABASE(new_folder_name.c_str());
        delete current;
        // The start screen's "Continue" names it.
        wm_refresh_all_areas();
    }
    // Checked apart from the database above, since the remembered name can match even when no such
    // object exists.
    ZIRK_STRING& last = local_user().last_world_name;
    if (last == old_folder_name.c_str()) last.assign(new_folder_name.c_str());
}

// Boxes hand over their code as the second value and no dialog pointer, so the dialog comes from
// open_dialog, which is null once it has closed. Codes other than the rename's OK are passed on to
// handle_code().
int32_t LOAD_GAME_DIALOG::box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (widget == nullptr) {
        error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid object");
        return 0;
    }
    LOAD_GAME_DIALOG* self = open_dialog;
    if (self == nullptr) {
        error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid bookmarks dialog");
        return 4;
    }
    if (code != ID_RENAME_OK) return self->handle_code(static_cast<int32_t>(code));
    // The rename's "OK": the entered text from the dialog that holds the button.
    std::string text;
    for (WM_SCREEN_OBJECT* object = widget; object != nullptr; object = object->get_parent()) {
        if (auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(object)) {
            if (dialog->get_field() != nullptr) text = dialog->get_field()->get_text();
            break;
        }
    }
    SAVED_GAME_FILE* record = self->selected_record();
    FOLDER old_folder;
    const std::string name = game_name_from_text(text);
    // Without an entered text, or with one that cannot name a folder, name is empty and nothing is
    // renamed. The loaded game is refused here as well as at the button.
    if (record != nullptr && self->selected_index != self->current_index && !name.empty() &&
        self->enter_game_folder(*record, old_folder)) {
        const std::string folder_name = name + ".lg";
        const std::string old_folder_name = record->game_folder_name.c_str();
        FOLDER renamed = self->saved_folder;
        // The record changes only after the folder has been renamed and entered under its new
        // name; otherwise it goes on naming the old one. "My League" becomes the folder "My
        // League.lg".
        if (self->saved_folder.rename_file(old_folder_name.c_str(), self->saved_folder, folder_name.c_str()) &&
            renamed.enter_folder(folder_name.c_str(), false)) {
            record->game_name = name.c_str();
            record->game_folder_name = folder_name.c_str();
            record->game_folder_path = renamed.get_path();
            follow_renamed_game(old_folder_name, folder_name);
        }
    }
    self->refresh_request = true;
    // The record already carries its new name, so the selection is found again by it. The list is
    // also sorted anew, and monitor() then refills the rows.
    self->refresh_saved_games_list(true);
    return 4;
}

// For widgets created with the dialog's address as their second value; unlike in box_callback(),
// the code comes third.
int32_t LOAD_GAME_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    if (widget == nullptr) {
        error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* self = reinterpret_cast<LOAD_GAME_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

// Makes the selected game the loaded world and returns whether it is. The current world is saved
// and deleted before the new one is read, so a failure after that point does not bring it back,
// while one before it leaves it as it was.
bool LOAD_GAME_DIALOG::load_selected_game() {
    SAVED_GAME_FILE* record = selected_record();
    if (record == nullptr) return false;
    FOLDER folder;
    if (!enter_game_folder(*record, folder)) {
        error_msgbox("LOAD_GAME_DIALOG - Unable to open database folder or world.dat not found");
        return false;
    }
    if (gs_game_database != nullptr) {
        DATABASE* current = gs_game_database;
        // Choosing the world that is already loaded counts as success, with no saving or reading.
        if (current->loaded != 0 && current->get_league_folder_name() == record->game_folder_name) return true;
        if (current->loaded != 0 && !current->save_database(false)) {
            error_msgbox("LOAD_GAME_DIALOG - Unable to save current database");
            return false;
        }
        gs_game_database = nullptr;
        delete current;
    }
    gs_game_database = new DATABASE(record->game_folder_name.c_str());
    if (!gs_game_database->load_database(true)) {
        gs_game_database->free_database();
        wm_refresh_all_areas();
        return false;
    }
    // The other marks are cleared first so that one shown record carries last_loaded, the one the
    // constructor will preselect next time.
    for (int32_t i = 0; i < list.get_count(); ++i) {
        SAVED_GAME_FILE* other = list.entry(i);
        if (other->deleted == 0) other->last_loaded = 0;
    }
    record->last_loaded = 1;
    record->last_loaded_time.set_to_now();
    // The next start offers this world to continue.
    local_user().last_world_name.assign(gs_game_database->get_league_folder_name().c_str());
    current_index = record->list_index;
    return true;
}

// Handles at most one request per call, as each branch returns; flags further down wait for a
// later call. The double-click stamp is the exception and lets the rest go on.
int32_t LOAD_GAME_DIALOG::monitor() {
    if (stamp_click) {
        stamp_click = false;
        last_click_time = get_tick_count();
    }
    if (open_next_frame) {
        open_next_frame = false;
        // Has the effect of the OK button. A successful load closes all dialogs, so its result is
        // returned at once and no member is touched afterwards.
        return press_button(BUTTON_POSITIVE);
    }
    if (refresh_request) {
        refresh_request = false;
        fill_game_lists();
        return 0;
    }
    // The flag is left set here, because owner_callback() needs it to recognise the restore and
    // clears it itself.
    if (restore_requested != 0) return press_button(BUTTON_NEGATIVE);
    if (no_leagues_message) {
        no_leagues_message = false;
        msgbox("Attention", NO_LEAGUES_TEXT);
        return 0;
    }
    if (rebuild_request) {
        rebuild_request = false;
        if (!setup()) error_msgbox("LOAD_GAME_DIALOG::monitor - unable to rebuild");
        return 0;
    }
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(nullptr, 1016);
        return 0;
    }
    if ((input_state.last_key == VK_DOWN || input_state.last_key == VK_UP) && selection_list != 0) {
        const bool down = input_state.last_key == VK_DOWN;
        input_state.last_key = -1;
        const uint8_t favorite = selection_list == 1 ? 1 : 0;
        int32_t at = -1;
        // Looks for the selected record's position in the sorted list, which differs from its
        // list_index. The next or previous record on screen is a neighbour by position.
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (list.entry(i)->deleted == 0 && list.entry(i)->list_index == selected_index) at = i;
        if (at < 0) return 0;
        // Skips deleted games and those of the other group. With A and C favorites and B between
        // them not, Down on A selects C. At either end the selection stays, without wrapping
        // round.
        for (int32_t i = down ? at + 1 : at - 1; i >= 0 && i < list.get_count(); i += down ? 1 : -1) {
            const SAVED_GAME_FILE* record = list.entry(i);
            if (record->deleted != 0 || record->favorite != favorite) continue;
            selected_index = record->list_index;
            // Called directly, since a key is being handled here and no row button is in the
            // middle of its callback.
            fill_game_lists();
            break;
        }
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// One dialog at a time: a second call returns the open one and leaves its owner's settings
// untouched. The settings are copied, so the caller's structure may be a local one.
LOAD_GAME_DIALOG* open_load_game_dialog(const LOAD_GAME_OWNER& owner) {
    if (open_dialog != nullptr) return open_dialog;
    dialog_owner = owner;
    auto* dialog = new LOAD_GAME_DIALOG(owner.title, owner_callback);
    if (WM_SCREEN_AREA* area = wm_area(owner.area)) area->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}

LOAD_GAME_DIALOG* open_load_game_dialog_on_start_screen(void (*enter_world)(), void (*load_failed)()) {
    LOAD_GAME_OWNER owner;
    owner.title = "Load Game";
    owner.area = WM_AREA_ENTRY;
    owner.enter_world = enter_world;
    // When this is given, owner_callback() calls it in place of showing the failure text below.
    owner.load_failed = load_failed;
    owner.failure_text = "The loading of the database failed. It is either corrupt or a save-game from an old version.";
    return open_load_game_dialog(owner);
}

// Ties the dialogs to the frame's opener numbers. The load opener shares open_load_game_dialog()
// with the start screen, so while a dialog is open from there, this one returns it with its first
// owner.
void install_load_game_dialogs() {
    set_frame_dialog_opener(41, [] {
        LOAD_GAME_OWNER owner;
        owner.title = "Load game";
        owner.area = WM_AREA_UPPER;
        owner.enter_world = enter_loaded_world_from_bar;
        owner.failure_text = "Could not load game! The database is corrupt.";
        open_load_game_dialog(owner);
    });
    set_frame_dialog_opener(46, [] { open_restore_dialog(WM_AREA_UPPER, RESTORE_DIALOG::HELP_FROM_BAR); });
    // After the quickstart is loaded this opens the same page that enter_loaded_world_from_bar()
    // falls back to.
    set_frame_dialog_opener(55, [] { open_load_quickstart_dialog(WM_AREA_UPPER, [] { open_page(5, 1, 0); }); });
    set_frame_dialog_opener(52, [] { open_save_quickstart_dialog(); });
}
