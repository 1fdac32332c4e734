// "Player Filter" and "Coach Filter": the dialogs in which the user edits a list table's current filter
// row by row. Each row is one condition: on/off, And/Or, attribute, operator and value; "-" and "+" delete
// a row or add one below it. "Import" loads a saved filter, "Template" starts from a preset, "Clear"
// empties the filter and "Attributes..." opens the attribute filter dialog. "OK" hands the working copy to
// the table (and, with "Show Filter Columns", shows the columns it tests); "Cancel" drops it.
//
// Every row control reports a value made of its row and its kind (filter_dialog_value), so any number of
// rows and of saved filters keep their controls apart. A change that needs controls rebuilt marks a range
// of rows; the dialog's next monitor rebuilds them, and a rebuild that failed is reported once and
// dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "mytools/filter_attributes.h"
#include "mytools/table_filter.h"

class IMAGE;
class TABLE;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;

// The controls of a condition row, and the other items that report a value with an index.
enum FILTER_DIALOG_CONTROL : int32_t {
    FILTER_CONTROL_ENABLED = 0,    // check box: the condition takes part
    FILTER_CONTROL_JOIN,           // "And" 0 / "Or" 1, rows 1 and later
    FILTER_CONTROL_ATTRIBUTE,      // the attribute list box
    FILTER_CONTROL_OPERATOR,       // the operators of the attribute's kind
    FILTER_CONTROL_TEXT,           // text edit: the condition's text
    FILTER_CONTROL_NUMBER,         // number edit: value
    FILTER_CONTROL_SECOND_NUMBER,  // number edit: secondary value ("Is Between")
    FILTER_CONTROL_CHOICE,         // value list box: value
    FILTER_CONTROL_SECOND_CHOICE,  // value list box: secondary value
    FILTER_CONTROL_DELETE,         // "-"
    FILTER_CONTROL_ADD,            // "+"
    FILTER_CONTROL_IMPORT,         // "Import" item: the index is the saved filter's
    FILTER_CONTROL_TEMPLATE,       // "Template" item: the index is the preset's
    FILTER_CONTROL_KINDS
};

// The attribute filter dialog's "Cancel" and "OK" report these to FILTER_DIALOG::handle_callback.
constexpr intptr_t FILTER_DIALOG_ATTRIBUTES_CANCEL = 2100;
constexpr intptr_t FILTER_DIALOG_ATTRIBUTES_OK = 2200;
// Indexed values start above every fixed one.
constexpr intptr_t FILTER_DIALOG_INDEXED_VALUES = 10000;

// The value a control of that kind reports for a row (or saved filter, or preset) index.
constexpr intptr_t filter_dialog_value(int32_t index, int32_t control) {
    return FILTER_DIALOG_INDEXED_VALUES + static_cast<intptr_t>(index) * FILTER_CONTROL_KINDS + control;
}

// The attribute filter dialog (the program's own unless another is set): `open` builds it over a filter dialog's working
// filter (the coach attributes when coach is true) with its "Cancel" and "OK" calling `callback` with the
// values FILTER_DIALOG_ATTRIBUTES_CANCEL and FILTER_DIALOG_ATTRIBUTES_OK (its user data is not used: the
// filter dialog knows its attribute dialog). The filter dialog adds it as a top-level object and shows
// it; null when it could not be made. `action_changes` writes its ticks into that filter; false when it
// could not.
using OPEN_ATTRIBUTE_FILTER_DIALOG = DIALOG_BASE* (*)(bool coach, TABLE_FILTER& filter, WM_CALLBACK callback);
using ACTION_ATTRIBUTE_FILTER_DIALOG = bool (*)(DIALOG_BASE* dialog);
// Null for either (only a test takes them away): "Attributes..." does nothing.
void set_attribute_filter_dialog_opener(OPEN_ATTRIBUTE_FILTER_DIALOG open,
                                        ACTION_ATTRIBUTE_FILTER_DIALOG action);
// The program's own attribute filter dialogs again.
void reset_attribute_filter_dialog_opener();

// One item of a value list box: its text, the value a condition takes from it and its picture (a flag).
struct FILTER_VALUE_CHOICE {
    std::string text;
    double value = -1.0;
    const IMAGE* picture = nullptr;
};

class FILTER_DIALOG : public DIALOG_BASE {
public:
    // Option bit of the opener: offer "Attributes...".
    static constexpr uint8_t OPTION_ATTRIBUTES = 8;
    // Result codes of "OK" and "Cancel".
    static constexpr int32_t RESULT_OK = 2;
    static constexpr int32_t RESULT_CANCEL = 1;

    // A two-button dialog centred on the screen, sized by the skin's "PLAYER_FILTER_DIALOG_WIDTH" and
    // "..._HEIGHT". "OK" and "Cancel" call the opener's `callback` with (ok_data, RESULT_OK) and
    // (cancel_data, RESULT_CANCEL); the opener applies the changes and closes the dialog.
    FILTER_DIALOG(bool coach, TABLE& table, uint8_t options, WM_CALLBACK callback, intptr_t ok_data,
                  intptr_t cancel_data);
    // Closes the attribute dialog it opened.
    ~FILTER_DIALOG() override;

    // Rebuilds the rows marked for it; F1 opens the dialog's help.
    int32_t monitor() override;

    bool setup(TABLE& table, uint8_t options);
    // Builds the controls of rows first to last from the working filter; with to_end the grid's rows
    // after last lose their controls too. False when a value list could not be filled.
    bool create_condition_controls(int32_t first, int32_t last, bool to_end);
    // The controls' call-back (user data: the dialog); 4 closes the attribute dialog.
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t value);
    // The working filter becomes the table's filter; with "Show Filter Columns" the columns that it tests
    // are shown in the table's view.
    bool action_changes();
    // "OK" and "Cancel": the result code goes to the opener's call-back with its user data.
    static int32_t forward_result(WM_SCREEN_OBJECT* button, intptr_t unused, intptr_t code);

    // Marks rows for the next monitor: first to last, or with to_end also the grid's rows after them.
    void request_rebuild(int32_t first, int32_t last, bool to_end);

    bool is_coach() const { return coach; }
    const char* class_name() const { return coach ? "COACH_FILTER_DIALOG" : "PLAYER_FILTER_DIALOG"; }

    bool coach = false;
    TABLE* table = nullptr;
    TABLE_FILTER filter;
    uint8_t options = 0;
    WM_MENU* import_menu = nullptr;
    WM_MENU* template_menu = nullptr;
    WM_GRID* condition_grid = nullptr;
    WM_BUTTON* clear_button = nullptr;
    WM_CHECK_BOX* show_filter_columns_box = nullptr;
    WM_BUTTON* attributes_button = nullptr;
    DIALOG_BASE* attribute_dialog = nullptr;
    int32_t rebuild_first_row = -1;  // -1: nothing pending
    int32_t rebuild_last_row = -1;
    bool rebuild_to_end = false;
    const FILTER_ATTRIBUTE* attributes = nullptr;
    int32_t attribute_count = 0;
    WM_CALLBACK result_callback = nullptr;
    intptr_t ok_data = 0;
    intptr_t cancel_data = 0;

private:
    // The text of a failure: "<class>::<where> - <what>".
    std::string message(const char* where, const char* what) const;
    // The items of the attribute's value list box; false (reported) when the list cannot be filled.
    bool value_choices(int32_t attribute_id, std::vector<FILTER_VALUE_CHOICE>& choices) const;
    // Whether the attribute's value is chosen from a list box under that operator.
    bool uses_value_list(int32_t attribute_id, uint8_t type) const;
    // The value of the item chosen in a value list box of a row testing that attribute.
    bool chosen_value(int32_t attribute_id, const WM_LIST_BOX& box, double& value) const;
    bool build_value_controls(int32_t row, TABLE_FILTER_CONDITION& condition,
                              const FILTER_ATTRIBUTE& attribute, bool highlight);
    int32_t handle(WM_SCREEN_OBJECT* widget, intptr_t value);
    int32_t handle_row(WM_SCREEN_OBJECT* widget, int32_t row, int32_t control);
    void open_attribute_dialog();
};

class PLAYER_FILTER_DIALOG : public FILTER_DIALOG {
public:
    PLAYER_FILTER_DIALOG(TABLE& table, uint8_t options, WM_CALLBACK callback, intptr_t ok_data,
                         intptr_t cancel_data)
        : FILTER_DIALOG(false, table, options, callback, ok_data, cancel_data) {}
};

class COACH_FILTER_DIALOG : public FILTER_DIALOG {
public:
    COACH_FILTER_DIALOG(TABLE& table, uint8_t options, WM_CALLBACK callback, intptr_t ok_data,
                        intptr_t cancel_data)
        : FILTER_DIALOG(true, table, options, callback, ok_data, cancel_data) {}
};
