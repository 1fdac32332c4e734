// The player and coach filter dialogs: layout, the reaction to their controls, applying the filter and
// the per-frame rebuild of marked rows. The rows' controls are built in filter_dialog_rows.cpp.
#include "dialogs/filter_dialogs.h"

#include <algorithm>
#include <vector>

#include "browser/help_engine.h"
#include "dialogs/attribute_filter_dialogs.h"
#include "framework/table.h"
#include "framework/wexo_style_sets.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// The program's attribute filter dialogs over a filter dialog's working filter.
DIALOG_BASE* open_attribute_filter_dialog(bool coach, TABLE_FILTER& filter, WM_CALLBACK callback) {
    // The two zeros are the user data for "Cancel" and "OK". handle_callback doesn't need it,
    // because it finds the filter dialog by walking up from the button pressed.
    if (coach) return new ATTRIBUTE_COACH_FILTER_DIALOG(filter, callback, 0, 0);
    return new ATTRIBUTE_PLAYER_FILTER_DIALOG(filter, callback, 0, 0);
}

// A null dialog, or one that is not an attribute filter dialog, fails the cast and gives false,
// which handle reports as changes that could not be actioned.
bool action_attribute_filter_dialog(DIALOG_BASE* dialog) {
    auto* attributes = dynamic_cast<ATTRIBUTE_FILTER_DIALOG*>(dialog);
    return attributes != nullptr && attributes->action_changes();
}

// The opener and the action belong together: the action must understand the dialog that the opener
// builds, so they are set and reset as a pair.
OPEN_ATTRIBUTE_FILTER_DIALOG attribute_dialog_opener = open_attribute_filter_dialog;
ACTION_ATTRIBUTE_FILTER_DIALOG attribute_dialog_action = action_attribute_filter_dialog;

// The filter dialogs alive: a call-back's user data is taken only when it names one of them.
std::vector<FILTER_DIALOG*>& live_dialogs() {
    // A function-local static is built on first use, so the list is ready whenever the first
    // dialog registers itself.
    static std::vector<FILTER_DIALOG*> dialogs;
    return dialogs;
}

// Compares addresses only and never dereferences the incoming value, so zero or the address of a
// dialog already destroyed gives null.
FILTER_DIALOG* live_dialog(intptr_t pointer) {
    for (FILTER_DIALOG* dialog : live_dialogs())
        if (reinterpret_cast<intptr_t>(dialog) == pointer) return dialog;
    return nullptr;
}

// The object itself or the nearest of its parents that is a filter dialog.
FILTER_DIALOG* enclosing_filter_dialog(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<FILTER_DIALOG*>(object)) return dialog;
    return nullptr;
}

// The filter dialog whose attribute dialog holds the object.
FILTER_DIALOG* owner_of_attribute_dialog(WM_SCREEN_OBJECT* object) {
    // Starts at the object itself and climbs, testing each level against the attribute dialog of
    // every live filter dialog, so several filter dialogs can each have one open. Null when no
    // level matches.
    for (; object != nullptr; object = object->get_parent()) {
        for (FILTER_DIALOG* dialog : live_dialogs())
            if (dialog->attribute_dialog != nullptr && dialog->attribute_dialog == object) return dialog;
    }
    return nullptr;
}

// Falls back to 22 pixels when the skin gives no positive height, as the menus and the label
// subtract 1 from it for their bottom edge.
int32_t control_height() {
    return sc_dialog_default_control_height > 0 ? sc_dialog_default_control_height : 22;
}

// The working filter shows no picture.
void drop_picture(TABLE_FILTER& filter) {
    const IMAGE none;
    filter.image.copy_from(none);
}

// A drop-down of the dialog's menus with the arrow picture beside its caption, sized to both.
WM_MENU* make_menu(const char* caption, bool with_icons, bool with_arrow) {
    const IMAGE& arrow = get_skin_image("MENU_ARROW_DOWN");
    // Caption and arrow widths are added with 16 pixels to spare: a caption 60 wide and an arrow
    // 10 wide make 86, passed on as right edge 85. The arrow's width is counted even when
    // with_arrow is false.
    const int32_t width =
        get_style_text_box_width(ss_dialog_menu_button, caption, 0) + arrow.get_width() + 16;
    auto* menu = new WM_MENU(
        0, 0, width - 1, control_height() - 1, ss_dialog_menu_button, caption, WM_PLACE_BELOW,
        ss_dialog_menu_popup, with_icons ? &ss_dialog_menu_item_with_icon : &ss_dialog_menu_item,
        with_icons ? &ss_dialog_menu_item_alternate_with_icon : &ss_dialog_menu_item_alternate,
        &ss_dialog_menu_separator, &ss_dialog_menu_scroll_up, &ss_dialog_menu_scroll_down, nullptr);
    if (with_arrow && arrow.has_pixels()) menu->set_image(arrow);
    return menu;
}

}  // namespace

// Affects dialogs already open too, since the pointers are read at the time of the click and not
// stored in each dialog.
void set_attribute_filter_dialog_opener(OPEN_ATTRIBUTE_FILTER_DIALOG open,
                                        ACTION_ATTRIBUTE_FILTER_DIALOG action) {
    attribute_dialog_opener = open;
    attribute_dialog_action = action;
}

void reset_attribute_filter_dialog_opener() {
    attribute_dialog_opener = open_attribute_filter_dialog;
    attribute_dialog_action = action_attribute_filter_dialog;
}

// The base class gets forward_result rather than the opener's call-back, so the opener's two data
// values can be chosen by the button pressed. A failed setup is reported, but the object still
// exists and its owner still has to close it.
FILTER_DIALOG::FILTER_DIALOG(bool coach_list, TABLE& table_, uint8_t options_, WM_CALLBACK callback,
                             intptr_t ok_data_, intptr_t cancel_data_)
    : DIALOG_BASE(skin_holder(), -1, -1, get_skin_constant("PLAYER_FILTER_DIALOG_WIDTH"),
                  get_skin_constant("PLAYER_FILTER_DIALOG_HEIGHT"),
                  coach_list ? "Coach Filter" : "Player Filter",
                  BUTTON_CHOICE{"OK", 0, RESULT_OK, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", 0, RESULT_CANCEL, BUTTON_NEGATIVE}, forward_result),
      coach(coach_list),
      result_callback(callback),
      ok_data(ok_data_),
      cancel_data(cancel_data_) {
    // Registered before setup, which hands this pointer to the controls as user data:
    // handle_callback refuses any pointer that is not in the list.
    live_dialogs().push_back(this);
    if (!setup(table_, options_)) error_msgbox(message(class_name(), "unable to setup").c_str());
}

FILTER_DIALOG::~FILTER_DIALOG() {
    auto& dialogs = live_dialogs();
    // From here on a call-back still carrying this pointer is turned away instead of reaching a
    // half-destroyed dialog.
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
    // An attribute dialog still open works on this dialog's filter: it goes with it.
    if (attribute_dialog != nullptr && wm_is_top_level_object(attribute_dialog))
        wm_destroy_object(attribute_dialog);
    attribute_dialog = nullptr;
}

std::string FILTER_DIALOG::message(const char* where, const char* what) const {
    return std::string(class_name()) + "::" + where + " - " + what;
}

// Copies the table's filter, then lays the controls out inwards from the edges of the content
// area, because each position depends on the measured size of the control placed before it. The
// condition rows come last, since they go into the grid. False means that the rows could not be
// built.
bool FILTER_DIALOG::setup(TABLE& table_, uint8_t options_) {
    table = &table_;
    // All editing happens on this copy. The table keeps its own filter until action_changes, so
    // "Cancel" has nothing to undo.
    filter.assign(table_.current_filter);
    drop_picture(filter);
    options = options_;
    rebuild_first_row = rebuild_last_row = -1;
    rebuild_to_end = false;
    attributes = coach ? coach_filter_attributes() : player_filter_attributes();
    attribute_count = coach ? coach_filter_attribute_count() : player_filter_attribute_count();

    const int32_t client_width = content_area->width;
    const int32_t client_height = content_area->height;
    // A negative spacing in the style counts as none, so that neighbouring controls cannot
    // overlap.
    const int32_t xs = std::max<int32_t>(ss_dialog_background.x_spacing, 0);
    const int32_t ys = std::max<int32_t>(ss_dialog_background.y_spacing, 0);

    auto* label = new WM_SCRIPT(ss_dialog_label, 0, 0, -1, control_height() - 1, "Specify Conditions");

    // The item style is chosen once for the whole menu, while a picture is set only on those saved
    // filters that have one.
    const bool icons = table_.filters_have_images();
    import_menu = make_menu("Import", icons, !table_.saved_filters.empty());
    for (int32_t k = 0; k < table_.saved_filters.count(); ++k) {
        const TABLE_FILTER* saved = table_.saved_filters.at(k);
        // The item reports its position in saved_filters, and handle uses the same position to
        // fetch the filter. Item 3 reports 10000 + 3 * 13 + 11 = 10050.
        WM_BUTTON* item = import_menu->add_item(saved->name, filter_dialog_value(k, FILTER_CONTROL_IMPORT),
                                                handle_callback, reinterpret_cast<intptr_t>(this), false);
        if (item != nullptr && saved->image.get_width() != 0) item->set_image(saved->image);
    }
    if (table_.saved_filters.empty()) import_menu->set_enabled(false);
    // The menus are placed from the right edge: "Import" first, then "Template" to the left of it,
    // one spacing apart.
    import_menu->move_to(client_width - import_menu->width, 0);

    template_menu = make_menu("Template", false, true);
    for (int32_t t = 0; t < filter_template_count(coach); ++t)
        template_menu->add_item(filter_template_name(coach, t),
                                filter_dialog_value(t, FILTER_CONTROL_TEMPLATE), handle_callback,
                                reinterpret_cast<intptr_t>(this), false);
    template_menu->move_to(import_menu->x - xs - template_menu->width, 0);

    clear_button = new WM_BUTTON(ss_dialog_button, reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                 -1, -1, "Clear", nullptr, 0, WM_BUTTON_CLICK);
    // The bottom controls are stacked upwards: "Clear" on the bottom edge, the check box above it,
    // and the grid takes the height left over.
    clear_button->move_to(0, client_height - clear_button->height);

    show_filter_columns_box = new WM_CHECK_BOX(ss_dialog_check_box, reinterpret_cast<intptr_t>(this),
                                               handle_callback, 0, 0, "Show Filter Columns", 0);
    show_filter_columns_box->move_to(0, clear_button->y - ys - show_filter_columns_box->height);

    // Without the option attributes_button stays null, which the code that adds the children and
    // the click handling both have to allow for.
    if ((options & OPTION_ATTRIBUTES) != 0) {
        attributes_button = new WM_BUTTON(ss_dialog_button, reinterpret_cast<intptr_t>(this), handle_callback,
                                          0, 0, -1, -1, "Attributes...", nullptr, 0, WM_BUTTON_CLICK);
        attributes_button->move_to(client_width - attributes_button->width, show_filter_columns_box->y);
    }

    // One weight for each of the seven columns. They add up to 24, so the fifth column, with 8,
    // has a third of the total.
    static const int16_t weights[7] = {1, 3, 6, 4, 8, 1, 1};
    const int32_t grid_top = std::max<int32_t>(label->height, import_menu->height) + ys;
    const int32_t rows_shown =
        coach ? sc_coach_filter_dialog_number_of_rows : sc_player_filter_dialog_number_of_rows;
    // The bottom edge leaves exactly the vertical spacing free above the check box: with the box
    // at y 300 and a spacing of 4 it is 295, so 296 to 299 stay empty.
    condition_grid =
        new WM_GRID(ss_dialog_list_grid_big_border, 0, grid_top, client_width - 1,
                    show_filter_columns_box->y - ys - 1, 7, weights, rows_shown, ss_dialog_list_scrollbar);
    // Every condition keeps its row, however many the filter holds.
    condition_grid->max_rows = -1;

    add_child(label, true);
    add_child(import_menu, true);
    add_child(template_menu, true);
    add_child(clear_button, true);
    add_child(show_filter_columns_box, true);
    if (attributes_button != nullptr) add_child(attributes_button, true);
    add_child(condition_grid, true);

    // The working filter always keeps at least one condition. With none, the range below would be
    // 0 to -1 and no row would offer a "+" to start from.
    if (filter.get_condition_count() == 0) {
        TABLE_FILTER_CONDITION blank;
        make_blank_filter_condition(blank);
        filter.add_condition(blank);
    }
    // Built directly and not through request_rebuild, so the rows exist as soon as the constructor
    // returns. The grid is new, so there are no later rows to clear.
    if (!create_condition_controls(0, filter.get_condition_count() - 1, false)) {
        error_msgbox(message("setup", "unable to create condition controls").c_str());
        return false;
    }
    return true;
}

void FILTER_DIALOG::request_rebuild(int32_t first, int32_t last, bool to_end) {
    // Callers pass row - 1, which is -1 for the top row. Unclamped, that would read as "nothing
    // pending" and the request would be lost.
    first = std::max(first, 0);
    if (rebuild_first_row > -1) {
        // Several changes in one frame: one rebuild covers them all.
        rebuild_first_row = std::min(rebuild_first_row, first);
        // The merged range also covers rows between the two requests: 4 to 4 pending and then 1 to
        // 2 gives 1 to 4, so row 3 is rebuilt as well.
        rebuild_last_row = std::max(rebuild_last_row, last);
        rebuild_to_end = rebuild_to_end || to_end;
        return;
    }
    rebuild_first_row = first;
    rebuild_last_row = last;
    rebuild_to_end = to_end;
}

// Rebuilding waits for this call because the requests come from call-backs of the very controls
// that get replaced. A control must not disappear while its own call-back is still running.
int32_t FILTER_DIALOG::monitor() {
    if (rebuild_first_row > -1) {
        // Taken into locals because the pending range is reset before the rebuild starts.
        const int32_t first = rebuild_first_row;
        const int32_t last = rebuild_last_row;
        const bool to_end = rebuild_to_end;
        // Cleared either way: a rebuild that failed is reported once, not every frame.
        rebuild_first_row = rebuild_last_row = -1;
        rebuild_to_end = false;
        if (!create_condition_controls(first, last, to_end)) {
            error_msgbox(message("monitor", "unable to create condition controls").c_str());
            return 0;
        }
    }
    KEY_QUEUE user;
    if (input_state.last_key == VK_F1) {
        // The key is used up here, so F1 opens the help once and not again on the next frame. The
        // base class's monitor is skipped for this frame.
        input_state.last_key = -1;
        open_help_for(nullptr, 1019);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// Called by the opener when it receives RESULT_OK; it does not close the dialog. False means
// nothing was applied, since both checks come before the first change to the table.
bool FILTER_DIALOG::action_changes() {
    if (table == nullptr) {
        error_msgbox(message("action_changes", "invalid table").c_str());
        return false;
    }
    if (show_filter_columns_box == nullptr) {
        error_msgbox(message("action_changes", "invalid show filtering check box").c_str());
        return false;
    }
    table->apply_filter(filter);
    if (show_filter_columns_box->is_checked()) {
        // The columns are added to a copy of the current view, and the table then takes it through
        // apply_view, so its view is not altered behind its back.
        TABLE_VIEW view;
        view.assign(table->current_view);
        view.show_filter_columns(filter);
        table->apply_view(view);
    }
    return true;
}

// Static, so the dialog is found from the button's parents. The middle argument is ignored because
// both buttons register 0 there; the real data is picked from the dialog by the code.
int32_t FILTER_DIALOG::forward_result(WM_SCREEN_OBJECT* button, intptr_t, intptr_t code) {
    FILTER_DIALOG* dialog = enclosing_filter_dialog(button);
    if (dialog == nullptr || dialog->result_callback == nullptr) return 0;
    // Any code other than RESULT_OK counts as a cancel. The opener's return value is passed back
    // unchanged.
    return dialog->result_callback(button, code == RESULT_OK ? dialog->ok_data : dialog->cancel_data, code);
}

int32_t FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog_data, intptr_t value) {
    if (value == FILTER_DIALOG_ATTRIBUTES_CANCEL || value == FILTER_DIALOG_ATTRIBUTES_OK) {
        // The attribute dialog's buttons: its filter dialog is the one that opened it.
        FILTER_DIALOG* owner = owner_of_attribute_dialog(widget);
        // Falls back on the user data when the widget is not inside a known attribute dialog.
        // live_dialog checks the value, so the 0 given by the program's own opener finds nothing.
        if (owner == nullptr) owner = live_dialog(dialog_data);
        if (owner == nullptr) {
            error_msgbox("PLAYER_FILTER_DIALOG::handle_callback - invalid player filter dialog");
            return 0;
        }
        return owner->handle(widget, value);
    }
    FILTER_DIALOG* dialog = live_dialog(dialog_data);
    if (dialog == nullptr) {
        error_msgbox("PLAYER_FILTER_DIALOG::handle_callback - invalid player filter dialog");
        return 0;
    }
    return dialog->handle(widget, value);
}

// Sorts the value in three steps: the attribute dialog's fixed codes, then the indexed values of
// rows and menu items, and last the plain buttons, which report 0 and are told apart by their
// pointer.
int32_t FILTER_DIALOG::handle(WM_SCREEN_OBJECT* widget, intptr_t value) {
    if (table == nullptr) {
        error_msgbox(message("handle_callback", "invalid table").c_str());
        return 0;
    }
    if (value == FILTER_DIALOG_ATTRIBUTES_CANCEL) {
        // Forgotten before the 4 closes it. Otherwise the pointer would dangle, and
        // open_attribute_dialog would refuse to open another.
        attribute_dialog = nullptr;
        return 4;
    }
    // The action needs the attribute dialog, so the pointer is cleared only at the end. When the
    // action fails, 0 is returned and the pointer kept, so the dialog stays open.
    if (value == FILTER_DIALOG_ATTRIBUTES_OK) {
        if (attribute_dialog == nullptr || attribute_dialog_action == nullptr ||
            !attribute_dialog_action(attribute_dialog)) {
            error_msgbox(message("handle_callback", "unable to action changes").c_str());
            return 0;
        }
        // Clearing every tick may leave no condition, and the rows need at least one.
        if (filter.get_condition_count() == 0) {
            TABLE_FILTER_CONDITION blank;
            make_blank_filter_condition(blank);
            filter.add_condition(blank);
        }
        // The number of conditions may have shrunk, so the grid's rows past the last one are
        // cleared too.
        request_rebuild(0, filter.get_condition_count() - 1, true);
        attribute_dialog = nullptr;
        return 4;
    }
    if (value >= FILTER_DIALOG_INDEXED_VALUES) {
        // Undoes filter_dialog_value. With 13 kinds, the "-" of row 2 reports 10000 + 26 + 9 =
        // 10035; here 35 / 13 gives row 2 and 35 % 13 gives kind 9.
        const intptr_t code = value - FILTER_DIALOG_INDEXED_VALUES;
        const auto index = static_cast<int32_t>(code / FILTER_CONTROL_KINDS);
        const auto control = static_cast<int32_t>(code % FILTER_CONTROL_KINDS);
        if (control == FILTER_CONTROL_TEMPLATE) {
            const int32_t rating =
                UTILITY_FUNCTIONS::get_rating_value(101, rating_scales[RATING_SCALE_COACH]);
            // When the preset cannot be applied no rebuild is requested, so the rows on screen
            // stay as they are.
            if (apply_filter_template(coach, index, rating, filter))
                request_rebuild(0, filter.get_condition_count() - 1, true);
            return 0;
        }
        if (control == FILTER_CONTROL_IMPORT) {
            // A position without a saved filter leaves the working filter untouched.
            const TABLE_FILTER* saved = table->saved_filters.at(index);
            if (saved == nullptr) return 0;
            filter.assign(*saved);
            drop_picture(filter);
            if (filter.get_condition_count() == 0) {
                TABLE_FILTER_CONDITION blank;
                make_blank_filter_condition(blank);
                filter.add_condition(blank);
            }
            request_rebuild(0, filter.get_condition_count() - 1, true);
            return 0;
        }
        return handle_row(widget, index, control);
    }
    // This check must come before the comparisons: attributes_button is null when the option is
    // off, and a null widget would then match it.
    if (widget == nullptr) return 0;
    if (widget == clear_button) {
        // Leaves a single blank row; the request for row 0 with to_end removes the controls of all
        // the others.
        filter.clear();
        TABLE_FILTER_CONDITION blank;
        make_blank_filter_condition(blank);
        filter.add_condition(blank);
        request_rebuild(0, 0, true);
    } else if (widget == attributes_button) {
        open_attribute_dialog();
    }
    // "Show Filter Columns": its tick is read when the changes are applied.
    return 0;
}

void FILTER_DIALOG::open_attribute_dialog() {
    // One attribute dialog at a time, since attribute_dialog can follow only one. Another click
    // while it is open does nothing.
    if (attribute_dialog != nullptr) return;
    // The attribute dialog is installed from the start; only a test may take it away.
    if (attribute_dialog_opener == nullptr || attribute_dialog_action == nullptr) return;
    DIALOG_BASE* opened = attribute_dialog_opener(coach, filter, handle_callback);
    if (opened == nullptr) {
        error_msgbox(message("handle_callback", "unable to create attribute filter dialog").c_str());
        return;
    }
    // Stored before the dialog is shown, because its buttons find their way back here by comparing
    // their parents with this pointer.
    attribute_dialog = opened;
    // Above this dialog, in the screen area it was opened from.
    const int32_t area = layer <= -2 ? -2 - layer : WM_AREA_MAIN;
    // The area is worked out from this dialog's layer: layer -2 gives area 0 and layer -5 gives
    // area 3, while any layer above -2 means the main area.
    if (WM_SCREEN_AREA* screen_area = wm_area(area)) screen_area->add_top_level_object(opened, false);
    opened->show();
}

// Edits a copy of the row's condition and stores it at the end. "+" and "-" change the list itself
// and return early, as the row number may then stand for another condition.
int32_t FILTER_DIALOG::handle_row(WM_SCREEN_OBJECT* widget, int32_t row, int32_t control) {
    TABLE_FILTER_CONDITION* stored = filter.get_condition(row);
    // A control may still report for a row that was removed earlier in the same frame, before
    // monitor has rebuilt the grid; such a report is dropped.
    if (stored == nullptr || widget == nullptr) return 0;
    TABLE_FILTER_CONDITION c;
    c.assign(*stored);
    switch (control) {
        // The new condition goes below the row clicked, and only rows from there on move. "+" on
        // row 1 of 3 inserts at 2 and rebuilds 2 to 3.
        case FILTER_CONTROL_ADD: {
            TABLE_FILTER_CONDITION blank;
            make_blank_filter_condition(blank);
            filter.insert_condition(blank, row + 1);
            request_rebuild(row + 1, filter.get_condition_count() - 1, false);
            return 0;
        }
        // Deleting row 2 of 5 leaves 4 conditions: rows 1 to 3 are rebuilt, and to_end clears the
        // controls of the old row 4.
        case FILTER_CONTROL_DELETE:
            // The only condition is blanked and not removed, so the filter never becomes empty.
            if (filter.get_condition_count() == 1) {
                make_blank_filter_condition(c);
                filter.set_condition(row, c);
            } else {
                filter.remove_condition(row);
            }
            // The row above may have stood out only as the head of the removed row's Or group.
            request_rebuild(row - 1, filter.get_condition_count() - 1, true);
            return 0;
        case FILTER_CONTROL_SECOND_CHOICE:
        case FILTER_CONTROL_CHOICE: {
            double chosen = -1.0;
            // The list box item is translated into the attribute's value. If that fails, the
            // stored condition stays unchanged.
            if (!chosen_value(c.id, *static_cast<WM_LIST_BOX*>(widget), chosen)) return 0;
            // A condition tests either a text or numbers, so setting one side clears the other.
            // The text case below does the reverse with -1.
            c.set_string("");
            (control == FILTER_CONTROL_CHOICE ? c.value : c.secondary_value) = chosen;
            break;
        }
        case FILTER_CONTROL_SECOND_NUMBER:
        case FILTER_CONTROL_NUMBER: {
            const char* text = static_cast<WM_TEXT_EDIT*>(widget)->get_text();
            // Coach filters take whole numbers only. No rebuild is requested, so the edit being
            // typed in is not replaced under the user.
            const double number = coach ? filter_whole_number_from_text(text) : filter_number_from_text(text);
            c.set_string("");
            (control == FILTER_CONTROL_NUMBER ? c.value : c.secondary_value) = number;
            break;
        }
        case FILTER_CONTROL_TEXT:
            c.set_string(static_cast<WM_TEXT_EDIT*>(widget)->get_text());
            c.value = c.secondary_value = -1.0;
            break;
        case FILTER_CONTROL_OPERATOR:
            // The value controls depend on the operator, so the row is rebuilt. Choosing an
            // operator also switches the condition on, but going back to "unchosen" does not
            // switch it off.
            c.type = static_cast<uint8_t>(static_cast<WM_LIST_BOX*>(widget)->selected_value);
            if (c.type != FILTER_OPERATOR_UNCHOSEN) c.enabled = 1;
            request_rebuild(row, row, false);
            break;
        case FILTER_CONTROL_ATTRIBUTE:
            // Operator, text and values belong to the old attribute, so all are reset. The
            // condition is switched on with an attribute and off for -1, the empty choice.
            c.id = static_cast<int16_t>(static_cast<WM_LIST_BOX*>(widget)->selected_value);
            c.type = FILTER_OPERATOR_UNCHOSEN;
            c.set_string("");
            c.value = c.secondary_value = -1.0;
            c.enabled = c.id != -1 ? 1 : 0;
            request_rebuild(row, row, false);
            break;
        case FILTER_CONTROL_JOIN:
            // The row above is rebuilt too, because its look depends on whether this row joins it
            // in an Or group.
            c.logical_or = static_cast<WM_LIST_BOX*>(widget)->selected_value != 0 ? 1 : 0;
            request_rebuild(row - 1, row, false);
            break;
        case FILTER_CONTROL_ENABLED:
            c.enabled = static_cast<WM_CHECK_BOX*>(widget)->is_checked() ? 1 : 0;
            break;
        default:
            return 0;
    }
    // The rebuilds requested above read this stored condition. They run only in the next monitor,
    // so storing after the request is in time.
    filter.set_condition(row, c);
    return 0;
}
