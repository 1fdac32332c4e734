// The list table's dialogs: "Edit Filters" and "Edit Views" (twins, built by the templates below on copies of
// the saved list) and "Customize View" (the shown columns by category and the repeat count).
#include "dialogs/table_dialogs.h"

#include <algorithm>
#include <memory>

#include "framework/table.h"
#include "framework/text_box.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/image.h"

namespace {

// Values of the rename prompt's buttons and of "Clear".
constexpr int32_t RENAME_CANCEL = -1;
// The value that makes on_rename_result store the name; another result closes the prompt and
// leaves the entry as it was.
constexpr int32_t RENAME_OK = -2;
// Clear has its own callback, on_clear, which ignores this value; it is not forwarded to the
// table.
constexpr int32_t COLUMNS_CLEAR = 10000;
// A name typed into the rename prompt.
constexpr int32_t NAME_MAX_LENGTH = 20;
// The column dialog keeps the first tabs of a view with more categories.
constexpr size_t MAX_CATEGORY_TABS = 20;

// What differs between the two twin dialogs. The size entries are names of skin constants, looked
// up when the dialog is set up.
struct LIST_DIALOG_TEXTS {
    const char* title;
    const char* width_constant;
    const char* height_constant;
    const char* label;
    const char* rename_title;
};

constexpr LIST_DIALOG_TEXTS FILTER_TEXTS{"Edit Filters", "TABLE_FILTERS_DIALOG_WIDTH",
                                         "TABLE_FILTERS_DIALOG_HEIGHT", "Filters", "Rename Filter"};
constexpr LIST_DIALOG_TEXTS VIEW_TEXTS{"Edit Views", "TABLE_VIEWS_DIALOG_WIDTH", "TABLE_VIEWS_DIALOG_HEIGHT",
                                       "Saved Views", "Rename View"};

// Declared without a general body, so another dialog type used with the list templates needs its
// own specialisation before the program links.
template <typename DIALOG>
const LIST_DIALOG_TEXTS& texts_of();
template <>
const LIST_DIALOG_TEXTS& texts_of<TABLE_FILTERS_DIALOG>() {
    return FILTER_TEXTS;
}
template <>
const LIST_DIALOG_TEXTS& texts_of<TABLE_VIEWS_DIALOG>() {
    return VIEW_TEXTS;
}

// Climbs from the object itself through its parents to the nearest dialog of the wanted type; null
// when the chain holds none. Button callbacks use it where they are given a result value instead
// of an owner.
template <typename DIALOG>
DIALOG* enclosing(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<DIALOG*>(object)) return dialog;
    return nullptr;
}

// "Cancel" and "OK": the result code goes to the table's handler with the table as owner.
template <typename DIALOG>
int32_t forward_result(WM_SCREEN_OBJECT* button, intptr_t result, intptr_t) {
    DIALOG* dialog = enclosing<DIALOG>(button);
    if (dialog == nullptr || dialog->result_callback == nullptr) return 0;
    // The result arrives as the second argument but leaves as the third, because the table's
    // handler expects its owner second. The handler's return value goes back to the caller, so the
    // table decides whether the dialog closes.
    return dialog->result_callback(button, dialog->result_owner, result);
}

// Uses the dialog's current size, so it has to follow any resize. A width of 800 on a 1920 wide
// screen gives x = 560.
void centre_on_screen(WM_SCREEN_OBJECT& dialog) {
    const IMAGE& screen = wm_target();
    dialog.move_to((screen.get_width() - dialog.width) / 2, (screen.get_height() - dialog.height) / 2);
}

// A skin without the dialog's size keeps the base's default size rather than collapsing it.
void resize_if_sized(DIALOG_BASE& dialog, int32_t width, int32_t height) {
    if (width > 0 && height > 0) dialog.resize(width, height);
}

// A negative spacing from the skin counts as no gap, so neighbouring widgets never overlap because
// of it.
int32_t style_gap(int32_t gap) { return std::max<int32_t>(gap, 0); }

// --- Edit Filters and Edit Views ------------------------------------------------------------------------

template <typename DIALOG>
void fill_list(DIALOG& dialog);

// Selects the entry behind the clicked row. The list is only flagged for rebuilding, as fill_list
// removes the very button whose callback is running; monitor_list_dialog does it at the next frame
// step.
template <typename DIALOG>
int32_t on_row(WM_SCREEN_OBJECT*, intptr_t owner, intptr_t index) {
    auto* dialog = reinterpret_cast<DIALOG*>(owner);
    if (dialog == nullptr) return 0;
    dialog->selected = dialog->working.at(static_cast<int32_t>(index));
    dialog->delete_button->set_enabled(dialog->selected != nullptr);
    dialog->rename_button->set_enabled(dialog->selected != nullptr);
    dialog->refresh = true;
    return 0;
}

// Removes the selected entry from the working copies; the saved list stays untouched until
// apply_list_changes.
template <typename DIALOG>
int32_t on_delete(WM_SCREEN_OBJECT*, intptr_t owner, intptr_t) {
    auto* dialog = reinterpret_cast<DIALOG*>(owner);
    if (dialog == nullptr) return 0;
    int32_t index = -1;
    for (int32_t i = 0; i < dialog->working.count(); ++i)
        if (dialog->working.at(i) == dialog->selected) index = i;
    if (index >= 0) {
        // The neighbour is picked before the removal shifts the indexes: the entry below, or the
        // one above when the last was deleted. With entries 0 to 2 and 2 selected, at(3) is null
        // and entry 1 is taken. Deleting the sole entry finds neither and leaves the selection
        // null.
        auto* next = dialog->working.at(index + 1);
        if (next == nullptr) next = dialog->working.at(index - 1);
        dialog->selected = next;
        dialog->working.remove_at(index);
    }
    if (dialog->selected == nullptr) {
        dialog->delete_button->set_enabled(false);
        dialog->rename_button->set_enabled(false);
    }
    dialog->refresh = true;
    dialog->changed = true;
    dialog->set_button_enabled(true, BUTTON_POSITIVE);
    return 0;
}

// The prompt's deletion hook: its owner forgets it.
template <typename DIALOG>
void forget_prompt(DEFERRED_DELETABLE* prompt, intptr_t owner) {
    auto* dialog = reinterpret_cast<DIALOG*>(owner);
    // The comparison keeps the deletion of one prompt from wiping the pointer to another.
    if (dialog != nullptr && dialog->rename_prompt == prompt) dialog->rename_prompt = nullptr;
}

// Called from the destructors. The prompt is a top-level object that carries the dialog's address,
// so it must not outlive the dialog. Its hook is removed first, which keeps the destruction from
// calling back into an owner that is going away.
template <typename DIALOG>
void close_prompt(DIALOG& dialog) {
    if (dialog.rename_prompt == nullptr) return;
    dialog.rename_prompt->deletion_callback = nullptr;
    wm_destroy_object(dialog.rename_prompt);
    dialog.rename_prompt = nullptr;
}

// "Cancel" and "OK" of the rename prompt; the prompt names its owner in its deletion hook's value.
template <typename DIALOG>
int32_t on_rename_result(WM_SCREEN_OBJECT* button, intptr_t result, intptr_t) {
    auto* prompt = enclosing<ENTER_TEXT_DIALOG>(button);
    // The hook also serves as a type tag. Each DIALOG has its own forget_prompt, so a match proves
    // that the user value holds a DIALOG pointer before it is cast. A prompt that has already
    // answered has no hook left and is ignored.
    if (prompt == nullptr || prompt->deletion_callback != forget_prompt<DIALOG>) return 0;
    auto* dialog = reinterpret_cast<DIALOG*>(prompt->deletion_user_value);
    if (dialog == nullptr || dialog->rename_prompt != prompt) return 0;
    // The old and new names are not compared: OK marks the list as changed even when the text is
    // the same.
    if (result == RENAME_OK && dialog->selected != nullptr && prompt->get_field() != nullptr) {
        dialog->selected->set_name(prompt->get_field()->get_text().c_str());
        dialog->refresh = true;
        dialog->changed = true;
        dialog->set_button_enabled(true, BUTTON_POSITIVE);
    }
    // The window manager closes the prompt on 4.
    prompt->deletion_callback = nullptr;
    // Once the hook is gone nobody else resets this pointer. Left set, it would block every later
    // rename and have the destructor destroy the prompt a second time.
    dialog->rename_prompt = nullptr;
    return 4;
}

// Opens at most one prompt per dialog, and only with an entry selected.
template <typename DIALOG>
int32_t on_rename(WM_SCREEN_OBJECT*, intptr_t owner, intptr_t) {
    auto* dialog = reinterpret_cast<DIALOG*>(owner);
    if (dialog == nullptr || dialog->selected == nullptr || dialog->rename_prompt != nullptr) return 0;
    // Mode 2: an empty name is accepted too.
    auto* prompt = new ENTER_TEXT_DIALOG(
        *dialog->skin, texts_of<DIALOG>().rename_title, nullptr, "Enter Name", dialog->selected->name,
        NAME_MAX_LENGTH, 0x2, BUTTON_CHOICE{"Cancel", RENAME_CANCEL, 0, BUTTON_CANCEL},
        BUTTON_CHOICE{"OK", RENAME_OK, 0, BUTTON_POSITIVE}, on_rename_result<DIALOG>);
    // Hook and owner are set before the prompt is shown, because on_rename_result finds its way
    // back to the dialog through them.
    prompt->deletion_callback = forget_prompt<DIALOG>;
    prompt->deletion_user_value = reinterpret_cast<intptr_t>(dialog);
    dialog->rename_prompt = prompt;
    dialog->add_top_level_object(prompt, false);
    prompt->show();
    return 0;
}

// Rebuilds the rows from the working copies. Row number and list index are the same here, and
// on_row gets that index back, so each change to the list needs a new fill before the next click.
template <typename DIALOG>
void fill_list(DIALOG& dialog) {
    SKIN_HOLDER& skin = *dialog.skin;
    dialog.list_grid->remove_all_rows(true);
    const WM_STYLE_SET& item = get_style_set(nullptr, "DIALOG_LIST_ITEM", skin);
    const WM_STYLE_SET& highlighted = get_style_set(nullptr, "DIALOG_LIST_ITEM_HIGHLIGHTED", skin);
    for (int32_t i = 0; i < dialog.working.count(); ++i) {
        const auto* entry = dialog.working.at(i);
        dialog.list_grid->add_style_button(0, i, entry == dialog.selected ? highlighted : item, entry->name,
                                           on_row<DIALOG>, reinterpret_cast<intptr_t>(&dialog), i,
                                           WM_BUTTON_CLICK);
    }
    // OK stays disabled until something was deleted or renamed.
    dialog.set_button_enabled(dialog.changed, BUTTON_POSITIVE);
}

// Shared second half of both constructors. It needs the dialog's skin to be set, and it sizes the
// window before centring it and before reading the content area that the rest is laid out in.
template <typename DIALOG, typename ITEM>
void setup_list_dialog(DIALOG& dialog, const OWNED_LIST<ITEM>& saved) {
    SKIN_HOLDER& skin = *dialog.skin;
    const LIST_DIALOG_TEXTS& texts = texts_of<DIALOG>();
    resize_if_sized(dialog, get_skin_constant(texts.width_constant, skin),
                    get_skin_constant(texts.height_constant, skin));
    centre_on_screen(dialog);
    // Edits work on copies, so Cancel needs no undo: the copies simply go away with the dialog.
    for (const ITEM& item : saved) {
        auto copy = std::make_unique<ITEM>();
        copy->assign(item);
        dialog.working.add(std::move(copy));
    }
    dialog.selected = nullptr;
    dialog.refresh = false;
    dialog.changed = false;

    const WM_STYLE_SET& background = get_style_set(nullptr, "DIALOG_BACKGROUND", skin);
    const int32_t xs = style_gap(background.x_spacing);
    const int32_t ys = style_gap(background.y_spacing);
    const int32_t cw = dialog.get_content_area()->width;
    const int32_t ch = dialog.get_content_area()->height;
    auto* label = new WM_SCRIPT(get_style_set(nullptr, "DIALOG_LABEL", skin), 0, 0, -1, -1, texts.label);
    dialog.add_child(label, true);

    const WM_STYLE_SET& button_style = get_style_set(nullptr, "DIALOG_BUTTON_NORMAL", skin);
    const intptr_t self = reinterpret_cast<intptr_t>(&dialog);
    dialog.delete_button = new WM_BUTTON(button_style, self, on_delete<DIALOG>, 0, 0, -1, -1, "Delete",
                                         nullptr, 0, WM_BUTTON_CLICK);
    // The buttons are created with -1 for right and bottom and placed afterwards, when their own
    // height is known.
    dialog.delete_button->move_to(0, ch - dialog.delete_button->height);
    dialog.rename_button = new WM_BUTTON(button_style, self, on_rename<DIALOG>, 0, 0, -1, -1, "Rename",
                                         nullptr, 0, WM_BUTTON_CLICK);
    dialog.rename_button->move_to(dialog.delete_button->width + xs, ch - dialog.rename_button->height);
    dialog.delete_button->set_enabled(false);
    dialog.rename_button->set_enabled(false);

    const int16_t weights[1] = {1};
    const int32_t pitch = get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin);
    // Created after the buttons were placed, since its lower edge hangs on theirs. With the Delete
    // button at y = 372 and a gap of 6 the grid ends at 365, leaving pixels 366 to 371 free.
    dialog.list_grid = new WM_GRID(0, label->height + ys, cw - 1, dialog.delete_button->y - ys - 1, pitch, 1,
                                   weights, get_style_set(nullptr, "DIALOG_LIST_GRID", skin),
                                   get_style_set(nullptr, "DIALOG_LIST_SCROLLBAR", skin), nullptr, 0);
    // Any number of saved items gets its row.
    dialog.list_grid->max_rows = -1;
    dialog.add_child(dialog.list_grid, true);
    dialog.add_child(dialog.delete_button, true);
    dialog.add_child(dialog.rename_button, true);
    fill_list(dialog);
}

// Replaces the whole saved list with fresh copies of the working one. Pointers to the old saved
// items do not survive this. Without a change the list is left alone, and so are its items.
template <typename DIALOG, typename ITEM>
void apply_list_changes(DIALOG& dialog, OWNED_LIST<ITEM>* saved) {
    if (!dialog.changed || saved == nullptr) return;
    saved->clear();
    for (const ITEM& item : dialog.working) {
        auto copy = std::make_unique<ITEM>();
        copy->assign(item);
        saved->add(std::move(copy));
    }
}

// Does the postponed rebuild before the base handles input, so clicks meet rows that match the
// list.
template <typename DIALOG>
int32_t monitor_list_dialog(DIALOG& dialog) {
    if (dialog.refresh) {
        dialog.refresh = false;
        fill_list(dialog);
    }
    // The qualified name is needed: a plain monitor call would reach the override, which calls
    // this template again without end.
    return dialog.DIALOG_BASE::monitor();
}

// --- Customize View -----------------------------------------------------------------------------------

int32_t on_clear(WM_SCREEN_OBJECT* button, intptr_t, intptr_t) {
    auto* dialog = enclosing<TABLE_VIEW_COLUMNS_DIALOG>(button);
    if (dialog == nullptr) return 0;
    // The boxes are those of the category on display, so ticks in other tabs stay. The view is
    // written along with each box, since it is the view that the table takes over.
    for (WM_CHECK_BOX* box : dialog->column_boxes) {
        if (!box->is_checked()) continue;
        box->set_checked(false);
        dialog->working_view.set_column_shown(false, static_cast<int16_t>(box->value));
    }
    dialog->update_ok();
    return 0;
}

// Stores the tick in the working view at once. The boxes are thrown away when the tab changes, and
// the next ones are ticked from that view.
int32_t on_column_box(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t column_id) {
    auto* dialog = reinterpret_cast<TABLE_VIEW_COLUMNS_DIALOG*>(owner);
    auto* box = static_cast<WM_CHECK_BOX*>(object);
    if (dialog == nullptr || box == nullptr) return 0;
    dialog->working_view.set_column_shown(box->is_checked(), static_cast<int16_t>(column_id));
    dialog->update_ok();
    return 0;
}

// Notes the chosen category and leaves the new controls to monitor.
int32_t on_tab(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t) {
    auto* dialog = reinterpret_cast<TABLE_VIEW_COLUMNS_DIALOG*>(owner);
    auto* frame = static_cast<PANEL_FRAME*>(object);
    if (dialog == nullptr || frame == nullptr) return 0;
    dialog->current_category = frame->selected_id;
    // The frame whose tab is reporting is replaced at the next frame step.
    dialog->rebuild = true;
    return 0;
}

int32_t on_repeat(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t) {
    auto* dialog = reinterpret_cast<TABLE_VIEW_COLUMNS_DIALOG*>(owner);
    auto* list = static_cast<WM_LIST_BOX*>(object);
    if (dialog == nullptr || list == nullptr) return 0;
    // The list's values are the repeat counts themselves, starting at 1 for "Once".
    dialog->working_view.set_repeat_columns(static_cast<int16_t>(list->selected_value));
    return 0;
}

// The most columns of one category, or of the whole view without categories.
int32_t columns_to_lay_out(const TABLE_VIEW& view) {
    if (view.categories.empty()) return view.get_column_count();
    int32_t most = 0;
    // The largest category decides, so the window keeps one size on every tab. Categories of 5, 12
    // and 8 columns give 12.
    for (const TABLE_VIEW_CATEGORY& category : view.categories)
        most = std::max(most, view.count_columns_in_category(category.id));
    return most;
}

}  // namespace

// --- Edit Filters ---------------------------------------------------------------------------------------

TABLE_FILTERS_DIALOG::TABLE_FILTERS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin_owner, TABLE& owner_table,
                                           int32_t ok_data)
    : TABLE_FILTERS_DIALOG(cancel_data, skin_owner, owner_table.saved_filters, TABLE::handle_callback,
                           reinterpret_cast<intptr_t>(&owner_table), ok_data) {
    // Set in the body because a constructor that delegates to another cannot initialise members
    // itself. The table has already been passed on as result owner.
    table = &owner_table;
}

// Works with a list and a handler from elsewhere, not just a table's. The list is kept by pointer
// for apply_changes, so it must outlive the dialog.
TABLE_FILTERS_DIALOG::TABLE_FILTERS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin_owner,
                                           OWNED_LIST<TABLE_FILTER>& saved_list, WM_CALLBACK callback,
                                           intptr_t owner, int32_t ok_data)
    : DIALOG_BASE(skin_owner, -1, -1, -1, -1, FILTER_TEXTS.title,
                  BUTTON_CHOICE{"Cancel", TABLE_FILTERS_CANCEL, cancel_data, BUTTON_CANCEL},
                  BUTTON_CHOICE{"OK", TABLE_FILTERS_OK, ok_data, BUTTON_POSITIVE},
                  forward_result<TABLE_FILTERS_DIALOG>),
      skin(&skin_owner),
      saved(&saved_list),
      result_callback(callback),
      result_owner(owner) {
    // Runs in the body, when the base window and the skin member it relies on are in place.
    setup_list_dialog(*this, saved_list);
}

TABLE_FILTERS_DIALOG::~TABLE_FILTERS_DIALOG() { close_prompt(*this); }

int32_t TABLE_FILTERS_DIALOG::monitor() { return monitor_list_dialog(*this); }

// To be called while the dialog still exists, as the edited copies belong to it.
void TABLE_FILTERS_DIALOG::apply_changes() { apply_list_changes(*this, saved); }

// --- Edit Views -----------------------------------------------------------------------------------------

TABLE_VIEWS_DIALOG::TABLE_VIEWS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin_owner, TABLE& owner_table,
                                       int32_t ok_data)
    : TABLE_VIEWS_DIALOG(cancel_data, skin_owner, owner_table.saved_views, TABLE::handle_callback,
                         reinterpret_cast<intptr_t>(&owner_table), ok_data) {
    table = &owner_table;
}

TABLE_VIEWS_DIALOG::TABLE_VIEWS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin_owner,
                                       OWNED_LIST<TABLE_VIEW>& saved_list, WM_CALLBACK callback,
                                       intptr_t owner, int32_t ok_data)
    : DIALOG_BASE(skin_owner, -1, -1, -1, -1, VIEW_TEXTS.title,
                  BUTTON_CHOICE{"Cancel", TABLE_VIEWS_CANCEL, cancel_data, BUTTON_CANCEL},
                  BUTTON_CHOICE{"OK", TABLE_VIEWS_OK, ok_data, BUTTON_POSITIVE},
                  forward_result<TABLE_VIEWS_DIALOG>),
      skin(&skin_owner),
      saved(&saved_list),
      result_callback(callback),
      result_owner(owner) {
    // The templates reach both dialogs through members of the same names, such as working,
    // selected and rename_prompt; a member renamed in one class must be renamed in the other.
    setup_list_dialog(*this, saved_list);
}

TABLE_VIEWS_DIALOG::~TABLE_VIEWS_DIALOG() { close_prompt(*this); }

int32_t TABLE_VIEWS_DIALOG::monitor() { return monitor_list_dialog(*this); }

void TABLE_VIEWS_DIALOG::apply_changes() { apply_list_changes(*this, saved); }

// --- Customize View -------------------------------------------------------------------------------------

TABLE_VIEW_COLUMNS_DIALOG::TABLE_VIEW_COLUMNS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin_owner,
                                                     const TABLE_VIEW& view, uint8_t option_bits,
                                                     int32_t ok_data, TABLE* owner_table)
    : DIALOG_BASE(skin_owner, -1, -1, "Customize View",
                  BUTTON_CHOICE{"Clear", COLUMNS_CLEAR, 0, BUTTON_ACKNOWLEDGE},
                  BUTTON_CHOICE{"Cancel", TABLE_COLUMNS_CANCEL, cancel_data, BUTTON_CANCEL},
                  BUTTON_CHOICE{"OK", TABLE_COLUMNS_OK, ok_data, BUTTON_POSITIVE}, on_clear,
                  forward_result<TABLE_VIEW_COLUMNS_DIALOG>, forward_result<TABLE_VIEW_COLUMNS_DIALOG>),
      skin(&skin_owner),
      table(owner_table),
      options(option_bits),
      result_callback(TABLE::handle_callback),
      result_owner(reinterpret_cast<intptr_t>(owner_table)) {
    // All edits go to this copy. The table's own view changes only when its handler takes the copy
    // over.
    working_view.assign(view);
    const int32_t n = columns_to_lay_out(working_view);
    const char* size = "";
    // Up to 10 columns are laid out in two grid columns, 11 to 21 in three and 22 or more in four,
    // each with a window size to match. The smallest size uses the constants without a suffix.
    if (n >= 22) {
        grid_columns = 4;
        size = "_LARGE";
    } else if (n >= 11) {
        grid_columns = 3;
        size = "_MEDIUM";
    } else {
        grid_columns = 2;
    }
    const std::string width_name = std::string("TABLE_VIEW_COLUMNS_DIALOG_WIDTH") + size;
    const std::string height_name = std::string("TABLE_VIEW_COLUMNS_DIALOG_HEIGHT") + size;
    const int32_t height = get_skin_constant(height_name.c_str(), skin_owner);
    // The extra 8 pixels are added only to a height the skin really has. Otherwise 0 is passed,
    // which keeps the base's size; a bare 8 would pass for a valid height.
    resize_if_sized(*this, get_skin_constant(width_name.c_str(), skin_owner), height > 0 ? height + 8 : 0);
    centre();

    if (!working_view.categories.empty()) {
        const TABLE_VIEW_COLUMN* first = working_view.get_column(0);
        // Opens on the category of the view's first column, or on -1, no category, when the view
        // has no columns.
        current_category = first != nullptr ? first->category : -1;
        for (const TABLE_VIEW_CATEGORY& category : working_view.categories) {
            if (tabs.size() == MAX_CATEGORY_TABS) break;
            PANEL_FRAME_TAB tab;
            init_panel_frame_tab(tab, category.name, false, category.id);
            tabs.push_back(tab);
        }
    }

    // Bit 0 of the options asks for the repeat count. This part comes before
    // build_column_controls, which takes the list's height off the column frame.
    if ((options & 0x1) != 0) {
        const int32_t cw = content_area->width;
        const int32_t ch = content_area->height;
        const int32_t xs = style_gap(get_style_set(nullptr, "DIALOG_BACKGROUND", skin_owner).x_spacing);
        repeat_label =
            new WM_SCRIPT(get_style_set(nullptr, "DIALOG_LABEL", skin_owner), 0, 0, -1, -1, "Repeat Columns");
        repeat_label->move_to(0, ch - 8 - repeat_label->height);
        const int32_t list_width = get_skin_constant("DIALOG_DEFAULT_CONTROL_WIDTH", skin_owner);
        const int32_t list_height = get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin_owner);
        // The list follows the label but is pulled left if it would leave the content area: with a
        // width of 300, a list of 200 and a label that ends at 126 with its gap, x becomes 100.
        const int32_t list_x = std::min(repeat_label->width + xs, std::max(0, cw - list_width));
        repeat_list = new WM_LIST_BOX(get_style_set(nullptr, "DIALOG_LIST_BOX_ITEM", skin_owner),
                                      get_style_set(nullptr, "DIALOG_LIST_BOX_POPUP", skin_owner),
                                      get_style_set(nullptr, "DIALOG_LIST_BOX_READOUT", skin_owner),
                                      &get_style_set(nullptr, "DIALOG_LIST_BOX_ITEM_ALTERNATE", skin_owner),
                                      list_x, ch - list_height, list_x + list_width - 1, ch - 1, on_repeat,
                                      reinterpret_cast<intptr_t>(this), 0);
        // Must hold at least TABLE_VIEW_MAX_REPEAT texts, as the loop below indexes it up to that
        // limit. The third entry is added with value 3.
        const char* const counts[] = {"Once",       "Twice",     "Three Times", "Four Times",
                                      "Five Times", "Six Times", "Seven Times", "Eight Times"};
        for (int32_t i = 0; i < TABLE_VIEW_MAX_REPEAT; ++i) repeat_list->add_item(counts[i], i + 1, false);
        repeat_list->select_value(working_view.get_repeat_count(), true);
        add_child(repeat_label, true);
        add_child(repeat_list, true);
    }
    build_column_controls();
    // A view that arrives with no column shown starts with OK disabled.
    update_ok();
}

TABLE_VIEW_COLUMNS_DIALOG::~TABLE_VIEW_COLUMNS_DIALOG() = default;

// Builds the tab frame, its grid and the check boxes of the current category. It serves the
// constructor and each change of tab, so it first drops what an earlier call made.
void TABLE_VIEW_COLUMNS_DIALOG::build_column_controls() {
    SKIN_HOLDER& skin_owner = *skin;
    if (frame != nullptr) {
        // The grid and the boxes hang below the frame and go with it. That is why column_grid is
        // reset and column_boxes cleared; their old pointers must not be used again.
        remove_child(frame, true, false);
        frame = nullptr;
        column_grid = nullptr;
    }
    column_boxes.clear();
    const int32_t cw = content_area->width;
    int32_t height = content_area->height;
    if (repeat_list != nullptr) {
        const int32_t ys = style_gap(get_style_set(nullptr, "DIALOG_BACKGROUND", skin_owner).y_spacing);
        // Reserves the taller of the list and the label with its 8 pixels, plus the gap. A list of
        // 24, a label of 16 and a gap of 6 take 30 pixels.
        height -= std::max<int32_t>(repeat_list->height, repeat_label->height + 8) + ys;
    }
    frame = new PANEL_FRAME(skin_owner, 0, 0, cw - 1, std::max(height, 1) - 1, "Select Columns To Display",
                            tabs.empty() ? nullptr : tabs.data(), static_cast<int32_t>(tabs.size()),
                            current_category, 0, "DIALOG", on_tab, reinterpret_cast<intptr_t>(this));
    add_child(frame, true);

    const std::vector<int16_t> weights(static_cast<size_t>(grid_columns), 1);
    // The lower bound of 1 keeps the right and bottom edges from falling below 0 in a window too
    // small for the frame.
    column_grid = new WM_GRID(0, 0, std::max(frame->get_centre_width(), 1) - 1,
                              std::max(frame->get_centre_height(), 1) - 1,
                              get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin_owner), grid_columns,
                              weights.data(), get_style_set(nullptr, "DIALOG_LAYOUT_GRID", skin_owner),
                              get_style_set(nullptr, "DIALOG_LIST_SCROLLBAR", skin_owner), nullptr, 0);
    column_grid->max_rows = -1;
    frame->add_child(column_grid, true);

    const bool by_category = !working_view.categories.empty();
    std::vector<const TABLE_VIEW_COLUMN*> shown_here;
    // A view without categories shows all its columns at once. The pointers refer into
    // working_view.columns, which must not grow or shrink before the loop below is done.
    for (const TABLE_VIEW_COLUMN& column : working_view.columns)
        if (!by_category || column.category == current_category) shown_here.push_back(&column);
    const int32_t count = static_cast<int32_t>(shown_here.size());
    // Rounded up so that the last grid column takes the shorter rest: 10 boxes in 3 columns give 4
    // each. Boxes run downwards first, so box 5 lands in column 1, row 1.
    const int32_t per_column = std::max<int32_t>(1, (count + grid_columns - 1) / grid_columns);
    const WM_STYLE_SET& box_style = get_style_set(nullptr, "DIALOG_CHECK_BOX", skin_owner);
    for (int32_t j = 0; j < count; ++j) {
        const TABLE_VIEW_COLUMN& column = *shown_here[static_cast<size_t>(j)];
        // The column's ID is the box's value; on_column_box receives it and on_clear reads it
        // back.
        auto* box = new WM_CHECK_BOX(box_style, reinterpret_cast<intptr_t>(this), on_column_box, 0, 0,
                                     column.name, column.id);
        box->set_checked(column.shown != 0);
        // A column that must stay visible keeps its box as a display, but the user cannot untick
        // it.
        if ((column.flags & TABLE_COLUMN_ALWAYS_SHOWN) != 0) box->set_enabled(false);
        // A null result means the grid did not take the box, so it is deleted here and kept out of
        // column_boxes. A box that was placed belongs to the grid.
        if (column_grid->set_cell(j / per_column, j % per_column, box) == nullptr) {
            delete box;
            continue;
        }
        column_boxes.push_back(box);
    }
    column_grid->show();
}

// OK needs at least one shown column in the whole view, not just in the open tab, so clearing one
// tab leaves it enabled while another still has a tick.
void TABLE_VIEW_COLUMNS_DIALOG::update_ok() {
    bool any_shown = false;
    for (const TABLE_VIEW_COLUMN& column : working_view.columns) any_shown = any_shown || column.shown != 0;
    set_button_enabled(any_shown, BUTTON_POSITIVE);
}

// Carries out the rebuild asked for by on_tab. By now the old frame's callback has returned and
// the frame can be removed.
int32_t TABLE_VIEW_COLUMNS_DIALOG::monitor() {
    if (rebuild) {
        rebuild = false;
        build_column_controls();
        update_ok();
    }
    return DIALOG_BASE::monitor();
}

// How a table opens its menus' dialogs and takes their results.
void install_table_dialogs() {
    // Lets the table open and read these dialogs through function values. The casts below are
    // unchecked, so each function must be given a dialog made by the maker of the same kind.
    TABLE_DIALOG_MAKERS makers;
    makers.columns = [](TABLE& table, int32_t cancel_value, int32_t ok_value, uint8_t option_bits) -> WM_SCREEN_OBJECT* {
        return new TABLE_VIEW_COLUMNS_DIALOG(cancel_value, skin_holder(), table.current_view, option_bits, ok_value, &table);
    };
    makers.views = [](TABLE& table, int32_t cancel_value, int32_t ok_value) -> WM_SCREEN_OBJECT* {
        return new TABLE_VIEWS_DIALOG(cancel_value, skin_holder(), table, ok_value);
    };
    makers.filters = [](TABLE& table, int32_t cancel_value, int32_t ok_value) -> WM_SCREEN_OBJECT* {
        return new TABLE_FILTERS_DIALOG(cancel_value, skin_holder(), table, ok_value);
    };
    makers.working_view = [](WM_SCREEN_OBJECT* dialog) -> const TABLE_VIEW* {
        // Points into the dialog, so the table has to copy the view before the dialog is
        // destroyed.
        return &static_cast<TABLE_VIEW_COLUMNS_DIALOG*>(dialog)->working_view;
    };
    makers.apply_views = [](WM_SCREEN_OBJECT* dialog) { static_cast<TABLE_VIEWS_DIALOG*>(dialog)->apply_changes(); };
    makers.apply_filters = [](WM_SCREEN_OBJECT* dialog) { static_cast<TABLE_FILTERS_DIALOG*>(dialog)->apply_changes(); };
    set_table_dialog_makers(makers);
}
