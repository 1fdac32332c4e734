// The bookmarks editor.
#include "dialogs/bookmarks_dialog.h"

#include <algorithm>

#include "browser/help_engine.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Edits a private copy of the bookmark list in a grid, with buttons to delete and rename the
// selected entry. Clicks and the rename box's answers meet in handle_code, which changes the copy
// and requests a refresh, and monitor then rebuilds the grid. The stored bookmarks are replaced
// only when OK is pressed and something was changed, so Cancel simply drops the copy. The rename
// box and the frame buttons find the editor through a file-wide pointer, which the constructor
// sets and the destructor clears.
constexpr int32_t BOOKMARKS_DIALOG_DEFAULT_WIDTH = 350;
constexpr int32_t BOOKMARKS_DIALOG_DEFAULT_HEIGHT = 450;

// The open dialog: the opener's and the rename box's way back to it.
BOOKMARKS_DIALOG* shown_bookmarks_dialog = nullptr;

// A skin value of zero or below counts as not set and gives the fallback.
int32_t constant_or(const char* name, int32_t fallback) {
    const int32_t value = get_skin_constant(name);
    return value > 0 ? value : fallback;
}

}  // namespace

// The width is the skin's value plus 150, so 350 + 150 = 500 with the default, while the height is
// taken as it is.
BOOKMARKS_DIALOG::BOOKMARKS_DIALOG()
    : DIALOG_BASE(skin_holder(), 0, 0, constant_or("BOOKMARKS_DIALOG_WIDTH", BOOKMARKS_DIALOG_DEFAULT_WIDTH) + 150,
                  constant_or("BOOKMARKS_DIALOG_HEIGHT", BOOKMARKS_DIALOG_DEFAULT_HEIGHT), "Edit Bookmarks",
                  BUTTON_CHOICE{"OK", ID_OK, 0, BUTTON_POSITIVE}, BUTTON_CHOICE{"Cancel", ID_CANCEL, 0, BUTTON_NEGATIVE},
                  frame_callback) {
    centre();
    // Set before setup and before the dialog is shown, since frame_callback and box_callback have
    // no other way to reach it.
    shown_bookmarks_dialog = this;
    if (!setup()) error_msgbox("BOOKMARKS_DIALOG::BOOKMARKS_DIALOG - unable to setup");
}

BOOKMARKS_DIALOG::~BOOKMARKS_DIALOG() {
    if (shown_bookmarks_dialog == this) shown_bookmarks_dialog = nullptr;
}

// Copies the bookmarks first and then builds the controls. A bookmark that cannot be read ends it
// before any control exists.
bool BOOKMARKS_DIALOG::setup() {
    selected = -1;
    changed = false;
    links.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(page_links().bookmarks.size()); ++i) {
        PAGE_LINK link;
        if (!get_bookmark_page_link(i, link)) {
            error_msgbox("BOOKMARKS_DIALOG::setup - unable to get bookmark page link");
            return false;
        }
        links.push_back(link);
    }
    if (content_area == nullptr) return false;
    const WM_STYLE_SET& background = get_style_set("DIALOG_BACKGROUND");
    const int32_t gx = background.x_spacing > 0 ? background.x_spacing : 4;
    const int32_t gy = background.y_spacing > 0 ? background.y_spacing : 4;
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    label = new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, -1, -1, "Bookmarks");
    add_child(label, true);
    const WM_STYLE_SET& button_style = get_style_set("DIALOG_BUTTON_NORMAL");
    const int32_t h = constant_or("DIALOG_DEFAULT_CONTROL_HEIGHT", 24);
    const int32_t w = constant_or("DIALOG_DEFAULT_CONTROL_WIDTH", 120);
    delete_button = new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this), handle_callback, 0, ch - h, w - 1,
                                  ch - 1, "Delete", nullptr, ID_DELETE, WM_BUTTON_CLICK);
    add_child(delete_button, true);
    rename_button = new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this), handle_callback, w + gx, ch - h,
                                  2 * w + gx - 1, ch - 1, "Rename", nullptr, ID_RENAME, WM_BUTTON_CLICK);
    add_child(rename_button, true);
    // Nothing is selected yet, so Delete and Rename start disabled. A click on an entry enables
    // them.
    set_edit_buttons(false);
    // At least one column is needed because refresh divides by this number.
    columns = std::max<int32_t>(1, sc_bookmarks_dialog_number_of_columns);
    minimum_rows = std::max<int32_t>(1, sc_bookmarks_dialog_number_of_rows);
    const int32_t top = label->height + gy;
    // Ends the grid one gap above the buttons, but keeps it at least one row high. With a height
    // of 350, a control height of 24 and a gap of 4 it ends at 350 - 24 - 4 - 1 = 321, and the
    // buttons start at 326.
    const int32_t bottom = std::max(top + h, ch - h - gy - 1);
    // Equal weights for all columns.
    std::vector<int16_t> weights(static_cast<size_t>(columns), 1);
    grid = new WM_GRID(0, top, cw - 1, bottom, h, columns, weights.data(), get_style_set("DIALOG_LIST_GRID"),
                       get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->max_rows = -1;
    add_child(grid, true);
    refresh_request = true;
    return true;
}

void BOOKMARKS_DIALOG::set_edit_buttons(bool enabled) {
    for (WM_BUTTON* button : {delete_button, rename_button}) {
        if (button == nullptr) continue;
        button->set_enabled(enabled);
        if (button->visible != 0) button->show();
    }
}

// Builds the grid from scratch each time, so a changed title, a deleted entry and a moved
// highlight are all handled the same way.
bool BOOKMARKS_DIALOG::refresh() {
    if (grid == nullptr) {
        error_msgbox("BOOKMARKS_DIALOG::refresh - invalid grid");
        return false;
    }
    grid->remove_all_rows(true);
    const int32_t count = static_cast<int32_t>(links.size());
    // Rounds up so that all entries fit in the columns. For 25 entries in 2 columns with a minimum
    // of 10 rows this is (25 + 1) / 2 = 13.
    const int32_t rows = std::max(minimum_rows, (count + columns - 1) / columns);
    const WM_STYLE_SET& item = get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    for (int32_t i = 0; i < count; ++i) {
        // Entries run down the first column before the next one starts. With 13 rows, entry 14
        // lands in column 1, row 1. The index is also the button's code, which is how handle_code
        // knows which entry was clicked.
        grid->add_style_button(i / rows, i % rows, i == selected ? highlighted : item,
                               links[static_cast<size_t>(i)].title.c_str(), handle_callback,
                               reinterpret_cast<intptr_t>(this), i, WM_BUTTON_CLICK);
    }
    // The rows the list is laid out for, filled or not.
    if (grid->get_row_count() < rows) grid->set_cell(0, rows - 1, nullptr);
    set_button_enabled(true, BUTTON_POSITIVE);
    return true;
}

// Writes the copy back in its current order. Without changes it returns at once and leaves the
// stored list untouched.
bool BOOKMARKS_DIALOG::action_changes() {
    if (!changed) return true;
    // The old list must go first, or the kept bookmarks would be added a second time.
    clear_bookmark_page_links();
    for (const PAGE_LINK& link : links) {
        if (!add_bookmark_page_link(link)) {
            error_msgbox("BOOKMARKS_DIALOG::action_changes - unable to add bookmark page link");
            return false;
        }
    }
    return true;
}

int32_t BOOKMARKS_DIALOG::monitor() {
    if (refresh_request) {
        // Cleared first, so a refresh that fails is not tried again on every call.
        refresh_request = false;
        if (!refresh()) {
            error_msgbox("BOOKMARKS_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(nullptr, 1002);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// Takes button ids and entry indexes through one number. The ids are tested first, so they must
// stay outside the range of indexes or they would hide an entry. The text argument matters only
// for ID_RENAME_OK.
int32_t BOOKMARKS_DIALOG::handle_code(int32_t code, const char* entered) {
    const int32_t count = static_cast<int32_t>(links.size());
    const bool valid = selected >= 0 && selected < count;
    switch (code) {
    case ID_DELETE:
        if (!valid) return 0;
        links.erase(links.begin() + selected);
        // Deleting the last of four entries moves the selection from 3 to 2, and deleting the only
        // one gives -1, which switches the buttons off. Elsewhere the index stays and now means
        // the following entry.
        if (selected >= static_cast<int32_t>(links.size())) selected = static_cast<int32_t>(links.size()) - 1;
        if (selected < 0) set_edit_buttons(false);
        changed = true;
        refresh_request = true;
        return 0;
    case ID_RENAME:
        if (!valid) return 0;
        // Only opens the box with the present title filled in. The new title comes back later
        // through box_callback as ID_RENAME_OK.
        show_in_upper_area(new ENTER_TEXT_DIALOG(skin_holder(), "Rename Bookmark", nullptr, "Enter Name",
                                       links[static_cast<size_t>(selected)].title.c_str(), MAX_TITLE_LENGTH, 2,
                                       BUTTON_CHOICE{"OK", ID_RENAME_OK, 0, BUTTON_POSITIVE},
                                       BUTTON_CHOICE{"Cancel", ID_RENAME_CANCEL, 0, BUTTON_NEGATIVE}, box_callback));
        return 0;
    case ID_RENAME_CANCEL: return 4;
    case ID_RENAME_OK:
        // The selection is checked again because this is a separate, later call from the one that
        // opened the box.
        if (valid) {
            links[static_cast<size_t>(selected)].set_title_string(entered != nullptr ? entered : "");
            changed = true;
            refresh_request = true;
        }
        return 4;
    default: break;
    }
    // Whatever is left is taken as an entry index, and a number outside the list is ignored.
    if (code < 0 || code >= count) return 0;
    selected = code;
    set_edit_buttons(true);
    refresh_request = true;
    return 0;
}

// Used by the grid entries and the two edit buttons, which pass the dialog before the code.
// box_callback and frame_callback receive the code first.
int32_t BOOKMARKS_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<BOOKMARKS_DIALOG*>(dialog);
    if (widget == nullptr) {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (self == nullptr) {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

int32_t BOOKMARKS_DIALOG::box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    // With no editor left to take the title, the box is given the same result as after a normal
    // answer.
    if (shown_bookmarks_dialog == nullptr) return 4;
    std::string text;
    // Climbs from the pressed widget through its parents until it meets the box that holds the
    // text field. If there is none, the text stays empty.
    for (WM_SCREEN_OBJECT* object = widget; object != nullptr; object = object->get_parent()) {
        if (auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(object)) {
            if (box->get_field() != nullptr) text = box->get_field()->get_text();
            break;
        }
    }
    return shown_bookmarks_dialog->handle_code(static_cast<int32_t>(code), text.c_str());
}

// Only OK stores the changes. Every frame button returns 4, whichever it is.
int32_t BOOKMARKS_DIALOG::frame_callback(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) {
    if (code == ID_OK && shown_bookmarks_dialog != nullptr) shown_bookmarks_dialog->action_changes();
    return 4;
}

BOOKMARKS_DIALOG* open_bookmarks_dialog() {
    auto* dialog = new BOOKMARKS_DIALOG();
    show_in_upper_area(dialog);
    return dialog;
}

// Registers the opener under number 77. The lambda drops the returned pointer, since the dialog
// can be reached through shown_bookmarks_dialog.
void install_bookmarks_dialog() {
    set_frame_dialog_opener(77, [] { open_bookmarks_dialog(); });
}
