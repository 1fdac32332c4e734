// The attribute filter dialogs ("Attribute Filter") that the player and coach filter dialogs open from
// "Attributes...": one check box per rating attribute of the list, ticked for the attributes the edited
// filter tests, and one "Attribute Value" row (an operator and one or two numbers). On "OK" the filter dialog
// calls action_changes: every newly ticked attribute gets a condition with that operator and those numbers,
// every unticked one loses its condition. The dialogs edit the filter they are given (the filter dialog's
// working filter) and report "OK" and "Cancel" to the filter dialog's handler.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/dialog_base.h"
#include "mytools/filter_attributes.h"
#include "mytools/table_filter.h"

class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;
struct SKIN_HOLDER;

// The result codes of "Cancel" and "OK", handed to the filter dialog's handler.
enum ATTRIBUTE_FILTER_RESULT : int32_t {
    ATTRIBUTE_FILTER_CANCEL = 2100,
    ATTRIBUTE_FILTER_OK = 2200,
};

// The values the dialog's value row reports to handle_callback.
enum ATTRIBUTE_FILTER_CONTROL : int32_t {
    ATTRIBUTE_FILTER_OPERATOR = 1300,
    ATTRIBUTE_FILTER_FIRST_NUMBER = 1500,
    ATTRIBUTE_FILTER_SECOND_NUMBER = 1600,
};

// What tells the player dialog from the coach dialog.
struct ATTRIBUTE_FILTER_KIND {
    const char* class_name;  // the dialog's messages begin with it
    const FILTER_ATTRIBUTE* attributes;
    int32_t attribute_count;
    int32_t width;
    int32_t height;
    int32_t grid_columns;
    int32_t rows_shown;
    bool whole_numbers;  // the edits read the whole number a text begins with (else a decimal number)
};

// The twins' shared work; construct one of the two classes below.
class ATTRIBUTE_FILTER_DIALOG : public DIALOG_BASE {
public:
    ~ATTRIBUTE_FILTER_DIALOG() override;
    int32_t monitor() override;

    // Builds the dialog on the filter and runs populate.
    bool setup(TABLE_FILTER& edited);
    // The check boxes (ticked and marked for the attributes the filter tests), then the value row.
    bool populate();
    // The value row: label, operator list and one or two number edits.
    bool create_condition_control();
    // The value row and "Clear" (widget and value tell them apart); always 0.
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t value);
    // Writes the ticks into the filter; false (after a message) when an attribute to untick has no condition.
    bool action_changes();

    ATTRIBUTE_FILTER_KIND kind;
    SKIN_HOLDER* skin = nullptr;
    TABLE_FILTER* filter = nullptr;  // not owned: the filter dialog's working filter
    WM_GRID* attribute_grid = nullptr;
    WM_BUTTON* clear_button = nullptr;
    WM_GRID* value_grid = nullptr;
    // The operator and the numbers that each newly ticked attribute receives.
    TABLE_FILTER_CONDITION value_condition;
    uint8_t rebuild_value_controls = 0;
    // The check boxes in list order (each carries its attribute id as its value) and whether the filter
    // tested that attribute when the box was made.
    std::vector<WM_CHECK_BOX*> attribute_boxes;
    std::vector<uint8_t> tested_at_opening;
    WM_LIST_BOX* operator_list = nullptr;
    WM_TEXT_EDIT* first_edit = nullptr;
    WM_TEXT_EDIT* second_edit = nullptr;  // "Is Between" only
    // Where "OK" and "Cancel" go: callback(button, ok_data or cancel_data, result code).
    WM_CALLBACK result_callback = nullptr;
    intptr_t ok_data = 0;
    intptr_t cancel_data = 0;

protected:
    ATTRIBUTE_FILTER_DIALOG(const ATTRIBUTE_FILTER_KIND& dialog_kind, TABLE_FILTER& edited,
                            WM_CALLBACK callback, intptr_t ok_user_data, intptr_t cancel_user_data);

private:
    double read_number(const char* text) const;
    void report(const char* what) const;
};

// The player list's: the 59 rating attributes, four columns of 15, 800 x 500.
class ATTRIBUTE_PLAYER_FILTER_DIALOG : public ATTRIBUTE_FILTER_DIALOG {
public:
    ATTRIBUTE_PLAYER_FILTER_DIALOG(TABLE_FILTER& edited, WM_CALLBACK callback, intptr_t ok_user_data,
                                   intptr_t cancel_user_data);
};

// The coach list's: the 14 rating attributes, laid out and sized by the skin (at least one column and row;
// 800 x 500 when the skin gives no size).
class ATTRIBUTE_COACH_FILTER_DIALOG : public ATTRIBUTE_FILTER_DIALOG {
public:
    ATTRIBUTE_COACH_FILTER_DIALOG(TABLE_FILTER& edited, WM_CALLBACK callback, intptr_t ok_user_data,
                                  intptr_t cancel_user_data);
};
