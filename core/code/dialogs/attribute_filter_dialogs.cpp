// The player and coach attribute filter dialogs: a grid of rating check boxes and the "Attribute Value" row,
// written into the filter dialog's working filter on "OK".
#include "dialogs/attribute_filter_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_text_edit.h"
#include "zirk/image.h"

namespace {

// Builds one dialog for two attribute lists, with an ATTRIBUTE_FILTER_KIND carrying what differs
// between them. The constructor runs setup, which lays out the widgets and calls populate, and
// populate ends in create_condition_control for the value row. While the dialog is open,
// handle_callback keeps the operator and numbers in value_condition, and a new operator makes
// monitor rebuild the row. Within this class the filter is changed by action_changes alone, which
// compares each box with its opening mark, so attribute_boxes and tested_at_opening must keep the
// same length and order.
constexpr int32_t ATTRIBUTE_FILTER_DIALOGS_DEFAULT_WIDTH = 800;
constexpr int32_t ATTRIBUTE_FILTER_DIALOGS_DEFAULT_HEIGHT = 500;
constexpr int32_t PLAYER_GRID_COLUMNS = 4;
constexpr int32_t PLAYER_ROWS_SHOWN = 15;
// Characters a number edit holds.
constexpr int32_t NUMBER_LENGTH = 8;

// The operators of the value row, in list order.
constexpr uint8_t VALUE_OPERATORS[] = {FILTER_OPERATOR_IS_AT_LEAST, FILTER_OPERATOR_IS_BELOW,
                                       FILTER_OPERATOR_IS_BETWEEN, FILTER_OPERATOR_IS,
                                       FILTER_OPERATOR_IS_NOT};

// The fixed layout has 4 x 15 = 60 places, enough for the 59 rating attributes without a longer
// column. The last field is false, so read_number takes decimal numbers here.
ATTRIBUTE_FILTER_KIND player_kind() {
    return {"ATTRIBUTE_PLAYER_FILTER_DIALOG",
            player_filter_attributes(),
            player_filter_attribute_count(),
            ATTRIBUTE_FILTER_DIALOGS_DEFAULT_WIDTH,
            ATTRIBUTE_FILTER_DIALOGS_DEFAULT_HEIGHT,
            PLAYER_GRID_COLUMNS,
            PLAYER_ROWS_SHOWN,
            false};
}

// The coach dialog takes its size and layout from the skin; a skin without them still gives a usable dialog.
ATTRIBUTE_FILTER_KIND coach_kind() {
    const int32_t width = get_skin_constant("ATTRIBUTE_PLAYER_FILTER_DIALOG_WIDTH");
    const int32_t height = get_skin_constant("ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT");
    // A missing size falls back to the default, while columns and rows are raised to at least 1.
    // populate divides by the column count and by a column length that starts from the row count,
    // so a zero must not get through.
    return {"ATTRIBUTE_COACH_FILTER_DIALOG",
            coach_filter_attributes(),
            coach_filter_attribute_count(),
            width > 0 ? width : ATTRIBUTE_FILTER_DIALOGS_DEFAULT_WIDTH,
            height > 0 ? height : ATTRIBUTE_FILTER_DIALOGS_DEFAULT_HEIGHT,
            std::max<int32_t>(1, get_skin_constant("ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS")),
            std::max<int32_t>(1, get_skin_constant("ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS")),
            true};
}

// The walk starts at the object itself and goes up through its parents, so it works from a button
// nested at any depth. It gives null when no attribute dialog encloses the object.
ATTRIBUTE_FILTER_DIALOG* enclosing_attribute_dialog(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<ATTRIBUTE_FILTER_DIALOG*>(object)) return dialog;
    return nullptr;
}

// "OK" and "Cancel": the filter dialog's handler with the button's user data and the result code.
int32_t forward_attribute_result(WM_SCREEN_OBJECT* button, intptr_t result, intptr_t) {
    // The frame's buttons carry a result code but no dialog pointer, so the dialog is looked up
    // from the button. Without a dialog or a handler the click is answered with 0.
    ATTRIBUTE_FILTER_DIALOG* dialog = enclosing_attribute_dialog(button);
    if (dialog == nullptr || dialog->result_callback == nullptr) return 0;
    // Any result other than ATTRIBUTE_FILTER_OK gets the cancel data. The handler's own return
    // value is passed back unchanged.
    const intptr_t data = result == ATTRIBUTE_FILTER_OK ? dialog->ok_data : dialog->cancel_data;
    return dialog->result_callback(button, data, result);
}

// Tells whether the value row can show this operator; create_condition_control uses it before
// selecting an entry in the list.
bool offers_operator(uint8_t type) {
    return std::find(std::begin(VALUE_OPERATORS), std::end(VALUE_OPERATORS), type) !=
           std::end(VALUE_OPERATORS);
}

}  // namespace

// The base class is built from the dialog_kind argument because the member kind does not exist yet
// at that point. All members are set before the body runs setup, which reads kind and skin. The
// edited filter is kept as a pointer and must outlive the dialog.
ATTRIBUTE_FILTER_DIALOG::ATTRIBUTE_FILTER_DIALOG(const ATTRIBUTE_FILTER_KIND& dialog_kind,
                                                 TABLE_FILTER& edited, WM_CALLBACK callback,
                                                 intptr_t ok_user_data, intptr_t cancel_user_data)
    : DIALOG_BASE(skin_holder(), -1, -1, dialog_kind.width, dialog_kind.height, "Attribute Filter",
                  BUTTON_CHOICE{"OK", ATTRIBUTE_FILTER_OK, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", ATTRIBUTE_FILTER_CANCEL, 0, BUTTON_NEGATIVE},
                  forward_attribute_result),
      kind(dialog_kind),
      skin(&skin_holder()),
      result_callback(callback),
      ok_data(ok_user_data),
      cancel_data(cancel_user_data) {
    centre();
    // A failed setup is reported but the object stays constructed, so methods that need the grid
    // or the filter check for null themselves.
    if (!setup(edited)) report((std::string(kind.class_name) + " - unable to setup").c_str());
}

ATTRIBUTE_FILTER_DIALOG::~ATTRIBUTE_FILTER_DIALOG() = default;

ATTRIBUTE_PLAYER_FILTER_DIALOG::ATTRIBUTE_PLAYER_FILTER_DIALOG(TABLE_FILTER& edited, WM_CALLBACK callback,
                                                               intptr_t ok_user_data,
                                                               intptr_t cancel_user_data)
    : ATTRIBUTE_FILTER_DIALOG(player_kind(), edited, callback, ok_user_data, cancel_user_data) {}

ATTRIBUTE_COACH_FILTER_DIALOG::ATTRIBUTE_COACH_FILTER_DIALOG(TABLE_FILTER& edited, WM_CALLBACK callback,
                                                             intptr_t ok_user_data, intptr_t cancel_user_data)
    : ATTRIBUTE_FILTER_DIALOG(coach_kind(), edited, callback, ok_user_data, cancel_user_data) {}

// Puts the class name and "::" before the text. The constructor passes the class name again, which
// gives "ATTRIBUTE_COACH_FILTER_DIALOG::ATTRIBUTE_COACH_FILTER_DIALOG - unable to setup".
void ATTRIBUTE_FILTER_DIALOG::report(const char* what) const {
    const std::string text = std::string(kind.class_name) + "::" + what;
    error_msgbox(text.c_str());
}

double ATTRIBUTE_FILTER_DIALOG::read_number(const char* text) const {
    return kind.whole_numbers ? filter_whole_number_from_text(text) : filter_number_from_text(text);
}

bool ATTRIBUTE_FILTER_DIALOG::setup(TABLE_FILTER& edited) {
    filter = &edited;
    rebuild_value_controls = 0;
    // This condition is a template that belongs to no attribute, hence the id -1 and enabled 0.
    // action_changes copies it for each newly ticked box and sets the real id and enabled 1 on the
    // copy.
    value_condition.id = -1;
    value_condition.type = FILTER_OPERATOR_IS_AT_LEAST;
    value_condition.set_string("");
    value_condition.value = 15.0;
    value_condition.secondary_value = -1.0;
    value_condition.enabled = 0;
    value_condition.logical_or = 0;

    SKIN_HOLDER& holder = *skin;
    const WM_STYLE_SET& background = get_style_set(nullptr, "DIALOG_BACKGROUND", holder);
    // A negative spacing from the skin counts as 0, so it cannot make neighbouring widgets
    // overlap.
    const int32_t xs = std::max<int32_t>(background.x_spacing, 0);
    const int32_t ys = std::max<int32_t>(background.y_spacing, 0);
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;

    auto* label =
        new WM_SCRIPT(get_style_set(nullptr, "DIALOG_LABEL", holder), 0, 0, -1, -1, "Select Attributes");
    clear_button =
        new WM_BUTTON(get_style_set(nullptr, "DIALOG_BUTTON", holder), reinterpret_cast<intptr_t>(this),
                      handle_callback, 0, 0, -1, -1, "Clear", nullptr, 0, WM_BUTTON_CLICK);
    // The button is made with an automatic height (-1) and can only be put at the bottom once that
    // height is known. Both grids below take their position from it, so this move has to come
    // first.
    clear_button->move_to(0, ch - clear_button->height);

    const std::vector<int16_t> equal(static_cast<size_t>(kind.grid_columns), 1);
    // The corners are inclusive. With a content height of 400, a button height of 30 and a spacing
    // of 5, the button starts at 370 and the grid ends at 364, which leaves the rows 365 to 369
    // free.
    attribute_grid =
        new WM_GRID(get_style_set(nullptr, "DIALOG_LIST_GRID_BIG_BORDER", holder), 0, label->height + ys,
                    cw - 1, clear_button->y - ys - 1, kind.grid_columns, equal.data(), kind.rows_shown,
                    get_style_set(nullptr, "DIALOG_LIST_SCROLLBAR", holder));
    const int16_t value_weights[3] = {3, 2, 4};
    value_grid = new WM_GRID(get_style_set(nullptr, "DIALOG_LAYOUT_GRID", holder),
                             clear_button->x + clear_button->width + xs, clear_button->y, cw - 1, ch - 1, 3,
                             value_weights, 1, get_style_set(nullptr, "DIALOG_LIST_SCROLLBAR", holder));
    add_child(label, true);
    add_child(attribute_grid, true);
    add_child(clear_button, true);
    add_child(value_grid, true);
    // The grids are already children of the dialog when populate fills them.
    return populate();
}

bool ATTRIBUTE_FILTER_DIALOG::populate() {
    int32_t count = 0;
    // Only rating attributes get a box, so they are counted first; the column length depends on
    // their number and not on attribute_count.
    for (int32_t i = 0; i < kind.attribute_count; ++i) count += kind.attributes[i].is_rating == 1 ? 1 : 0;
    // Every box gets a place, however few rows the layout shows.
    const int32_t per_column = std::max(kind.rows_shown, (count + kind.grid_columns - 1) / kind.grid_columns);
    // The boxes fill the grid column by column. With 15 per column, box 16 (counted from 0) lands
    // in column 1, row 1. The division above rounds up: 14 attributes in 3 columns need 5 rows
    // even if the layout shows 4.
    const WM_STYLE_SET& box_style = get_style_set(nullptr, "DIALOG_CHECK_BOX", *skin);
    int32_t n = 0;
    for (int32_t i = 0; i < kind.attribute_count; ++i) {
        const FILTER_ATTRIBUTE& attribute = kind.attributes[i];
        if (attribute.is_rating != 1) continue;
        // The box gets a null callback, so a tick does not reach handle_callback. action_changes
        // reads the state of the boxes later and finds the attribute id in the box's value.
        auto* box = new WM_CHECK_BOX(box_style, reinterpret_cast<intptr_t>(this), nullptr, 0, 0,
                                     attribute.caption, attribute.id);
        const bool tested = filter->get_condition_index(static_cast<int16_t>(attribute.id)) >= 0;
        box->set_checked(tested);
        // A box the grid refuses is still owned here and is deleted. Because n stays as it is, the
        // next attribute tries the same cell, and neither vector gets an entry, which keeps them
        // parallel.
        if (attribute_grid->set_cell(n / per_column, n % per_column, box) == nullptr) {
            delete box;
            continue;
        }
        attribute_boxes.push_back(box);
        tested_at_opening.push_back(tested ? 1 : 0);
        ++n;
    }
    if (!create_condition_control()) {
        report("populate - unable to create condition control");
        return false;
    }
    return true;
}

// Runs once from populate and again from monitor after each change of operator. The row is built
// entirely from value_condition, so the numbers entered so far survive the rebuild.
bool ATTRIBUTE_FILTER_DIALOG::create_condition_control() {
    if (value_grid == nullptr) {
        report("create_condition_control - invalid condition grid");
        return false;
    }
    SKIN_HOLDER& holder = *skin;
    value_grid->remove_all_rows(true);
    // The old row has just been taken out of the grid, so the pointers to its widgets are dropped
    // before anything can use them. second_edit stays null unless the operator is "Is Between".
    operator_list = nullptr;
    first_edit = second_edit = nullptr;

    value_grid->set_cell(
        0, 0, new WM_SCRIPT(get_style_set(nullptr, "DIALOG_LABEL", holder), 0, 0, -1, -1, "Attribute Value"));
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    value_grid->get_cell_position(1, 0, x1, y1, x2, y2);
    operator_list = new WM_LIST_BOX(get_style_set(nullptr, "DIALOG_LIST_BOX_ITEM", holder),
                                    get_style_set(nullptr, "DIALOG_LIST_BOX_POPUP", holder),
                                    get_style_set(nullptr, "DIALOG_LIST_BOX_READOUT", holder),
                                    &get_style_set(nullptr, "DIALOG_LIST_BOX_ITEM_ALTERNATE", holder), x1, y1,
                                    std::max(x1, x2), std::max(y1, y2), handle_callback,
                                    reinterpret_cast<intptr_t>(this), ATTRIBUTE_FILTER_OPERATOR);
    for (uint8_t type : VALUE_OPERATORS) operator_list->add_item(filter_operator_text(type), type, false);
    // An operator missing from the list could not be selected, so it is replaced in
    // value_condition too. The list and the condition that "OK" writes therefore agree.
    if (!offers_operator(value_condition.type)) value_condition.type = FILTER_OPERATOR_IS_AT_LEAST;
    operator_list->select_value(value_condition.type, true);
    value_grid->set_cell(1, 0, operator_list);

    value_grid->get_cell_position(2, 0, x1, y1, x2, y2);
    const WM_STYLE_SET& edit_style = get_style_set(nullptr, "DIALOG_TEXT_EDIT", holder);
    // Makes one number edit. The value passed in comes back to handle_callback and tells the first
    // number from the second. The width is raised to 1 when a cell is too narrow.
    const auto number_edit = [&](int32_t ex, int32_t ey, int32_t width, double number, int32_t value) {
        const ZIRK_STRING shown = whole_filter_number_text(number);
        auto* edit = new WM_TEXT_EDIT(edit_style, reinterpret_cast<intptr_t>(this), handle_callback, ex, ey,
                                      std::max(width, 1), NUMBER_LENGTH, shown.c_str(), value);
        edit->notify_changes = 1;
        return edit;
    };
    if (value_condition.type == FILTER_OPERATOR_IS_BETWEEN) {
        const int16_t between_weights[3] = {5, 2, 5};
        auto* between =
            new WM_GRID(get_style_set(nullptr, "BLANK", holder), x1, y1, std::max(x1, x2), std::max(y1, y2),
                        3, between_weights, 1, get_style_set(nullptr, "DIALOG_LIST_SCROLLBAR", holder));
        // The two edits and the word "and" sit in a grid of their own, nested in the third cell of
        // the row, so the outer three-column layout is the same for every operator. The positions
        // asked for below are those of the inner grid.
        int32_t bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
        between->set_cell(1, 0,
                          new WM_SCRIPT(get_style_set(nullptr, "DIALOG_LABEL_CENTRE_ALIGNED", holder), 0, 0,
                                        -1, -1, "and"));
        between->get_cell_position(0, 0, bx1, by1, bx2, by2);
        // Cell corners are inclusive, hence the + 1: a cell from 100 to 149 is 50 wide.
        first_edit =
            number_edit(bx1, by1, bx2 - bx1 + 1, value_condition.value, ATTRIBUTE_FILTER_FIRST_NUMBER);
        between->set_cell(0, 0, first_edit);
        between->get_cell_position(2, 0, bx1, by1, bx2, by2);
        second_edit = number_edit(bx1, by1, bx2 - bx1 + 1, value_condition.secondary_value,
                                  ATTRIBUTE_FILTER_SECOND_NUMBER);
        between->set_cell(2, 0, second_edit);
        value_grid->set_cell(2, 0, between);
    } else {
        first_edit = number_edit(x1, y1, x2 - x1 + 1, value_condition.value, ATTRIBUTE_FILTER_FIRST_NUMBER);
        value_grid->set_cell(2, 0, first_edit);
    }
    // After a change of operator the new widgets go into a grid that is already on screen, so it
    // is shown again. A grid that is not visible is left alone.
    if (value_grid->visible != 0) value_grid->show();
    return true;
}

// The owner is the dialog pointer given to each widget at its creation. A missing dialog cannot
// use report, so those messages name the class in plain text.
int32_t ATTRIBUTE_FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t owner, intptr_t value) {
    auto* dialog = reinterpret_cast<ATTRIBUTE_FILTER_DIALOG*>(owner);
    if (widget == nullptr) {
        if (dialog != nullptr)
            dialog->report("handle_callback - invalid attribute check box");
        else
            error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::handle_callback - invalid attribute check box");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::handle_callback - invalid attribute filter dialog");
        return 0;
    }
    if (dialog->attribute_grid == nullptr) {
        dialog->report("handle_callback - invalid attribute grid");
        return 0;
    }
    // The button is recognised by its address, as it reports 0 and not one of the control codes.
    if (widget == dialog->clear_button) {
        // The marks stay: "OK" then removes what the filter tested.
        for (WM_CHECK_BOX* box : dialog->attribute_boxes) box->set_checked(false);
        return 0;
    }
    // The code decides which widget type the cast below assumes, so a code must be used by one
    // kind of control only: 1300 by the list box, 1500 and 1600 by text edits.
    switch (value) {
        case ATTRIBUTE_FILTER_SECOND_NUMBER:
            dialog->value_condition.secondary_value =
                dialog->read_number(static_cast<WM_TEXT_EDIT*>(widget)->get_text());
            break;
        case ATTRIBUTE_FILTER_FIRST_NUMBER:
            dialog->value_condition.value =
                dialog->read_number(static_cast<WM_TEXT_EDIT*>(widget)->get_text());
            break;
        case ATTRIBUTE_FILTER_OPERATOR:
            dialog->value_condition.type =
                static_cast<uint8_t>(static_cast<WM_LIST_BOX*>(widget)->selected_value);
            // The list box that reports is replaced at the next frame step.
            dialog->rebuild_value_controls = 1;
            break;
        default:
            break;
    }
    return 0;
}

// Works on the difference between the ticks now and the marks made by populate. An attribute that
// was tested and is still ticked keeps its old condition, whatever the value row says. On a false
// return, changes made for earlier boxes stay in the filter.
bool ATTRIBUTE_FILTER_DIALOG::action_changes() {
    if (attribute_grid == nullptr) {
        report("action_changes - invalid attribute grid");
        return false;
    }
    if (filter == nullptr) {
        report("action_changes - invalid table filter");
        return false;
    }
    // The ids whose condition an earlier box of this pass removed ("EYE" and "K's" have two boxes each).
    std::vector<int16_t> removed;
    for (size_t i = 0; i < attribute_boxes.size(); ++i) {
        const WM_CHECK_BOX& box = *attribute_boxes[i];
        const auto id = static_cast<int16_t>(box.value);
        const bool ticked = box.is_checked();
        const bool tested = tested_at_opening[i] != 0;
        if (ticked && !tested) {
            // The copy takes operator and numbers from the value row; the fields after it are set
            // per attribute.
            TABLE_FILTER_CONDITION condition;
            condition.assign(value_condition);
            condition.id = id;
            condition.set_string("");
            condition.enabled = 1;
            condition.logical_or = 0;
            filter->add_condition(condition);
        } else if (!ticked && tested) {
            TABLE_FILTER_CONDITION found;
            // The index is looked up afresh for each box and not remembered, since every removal
            // can shift the conditions behind it.
            const int32_t index = filter->find_condition(id, found);
            if (index < 0) {
                // The other box of the same attribute took its only condition already.
                if (std::find(removed.begin(), removed.end(), id) != removed.end()) continue;
                // No earlier box explains the missing condition, so the filter no longer matches
                // the marks taken at opening and the pass stops.
                report("action_changes - unable to find condition");
                return false;
            }
            filter->remove_condition(index);
            removed.push_back(id);
        }
    }
    return true;
}

int32_t ATTRIBUTE_FILTER_DIALOG::monitor() {
    // The rebuild waits for this step because handle_callback is called by the list box that the
    // rebuild removes. The flag is cleared first, so a failed rebuild is reported once and not at
    // each step.
    if (rebuild_value_controls != 0) {
        rebuild_value_controls = 0;
        if (!create_condition_control()) {
            report("monitor - unable to create condition control");
            return 0;
        }
    }
    return DIALOG_BASE::monitor();
}
