// The dialogs a list table opens from its view and filter menus: "Edit Filters" and "Edit Views" delete
// and rename the list's saved filters or views on copies, handed back only on OK; "Customize View" chooses
// the shown columns of the current view by category and how many records share a row.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/dialog_base.h"
#include "framework/panel_frame.h"
#include "mytools/table_filter.h"
#include "mytools/table_view.h"
#include "zirk/typed_lists.h"

class TABLE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class PANEL_FRAME;
struct SKIN_HOLDER;

// The result codes the dialogs' buttons hand to the table's handler (its owner argument is the table).
enum TABLE_DIALOG_RESULT : int32_t {
    TABLE_COLUMNS_CANCEL = -2,
    TABLE_COLUMNS_OK = -3,
    TABLE_VIEWS_CANCEL = -10,
    TABLE_VIEWS_OK = -11,
    TABLE_FILTERS_CANCEL = -21,
    TABLE_FILTERS_OK = -22,
};

// "Edit Filters": "Cancel" (-21) and "OK" (-22) go to the table's handler.
class TABLE_FILTERS_DIALOG : public DIALOG_BASE {
public:
    TABLE_FILTERS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin, TABLE& table, int32_t ok_data);
    // The same on a list of saved filters: "Cancel" and "OK" call result_callback(button, owner, result
    // code).
    TABLE_FILTERS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin, OWNED_LIST<TABLE_FILTER>& saved,
                         WM_CALLBACK result_callback, intptr_t owner, int32_t ok_data);
    ~TABLE_FILTERS_DIALOG() override;
    int32_t monitor() override;
    // When something changed: the table's saved filters become copies of the working list, in order.
    void apply_changes();

    SKIN_HOLDER* skin = nullptr;
    TABLE* table = nullptr;
    OWNED_LIST<TABLE_FILTER> working;
    TABLE_FILTER* selected = nullptr;
    bool refresh = false;
    bool changed = false;
    // The list that apply_changes replaces (the table's saved filters) and where the results go.
    OWNED_LIST<TABLE_FILTER>* saved = nullptr;
    WM_CALLBACK result_callback = nullptr;
    intptr_t result_owner = 0;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* list_grid = nullptr;
    ENTER_TEXT_DIALOG* rename_prompt = nullptr;  // open while the user renames; closes with this dialog
};

// "Edit Views": "Cancel" (-10) and "OK" (-11) go to the table's handler.
class TABLE_VIEWS_DIALOG : public DIALOG_BASE {
public:
    TABLE_VIEWS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin, TABLE& table, int32_t ok_data);
    TABLE_VIEWS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin, OWNED_LIST<TABLE_VIEW>& saved,
                       WM_CALLBACK result_callback, intptr_t owner, int32_t ok_data);
    ~TABLE_VIEWS_DIALOG() override;
    int32_t monitor() override;
    void apply_changes();

    SKIN_HOLDER* skin = nullptr;
    TABLE* table = nullptr;
    OWNED_LIST<TABLE_VIEW> working;
    TABLE_VIEW* selected = nullptr;
    bool refresh = false;
    bool changed = false;
    OWNED_LIST<TABLE_VIEW>* saved = nullptr;
    WM_CALLBACK result_callback = nullptr;
    intptr_t result_owner = 0;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* list_grid = nullptr;
    ENTER_TEXT_DIALOG* rename_prompt = nullptr;
};

// "Customize View": "Clear" is the dialog's own; "Cancel" (-2) and "OK" (-3) go to the table's handler, which
// takes `working_view` on OK. Option bit 0 offers "Repeat Columns". Without a table the results go to
// result_callback with result_owner, which the caller sets.
class TABLE_VIEW_COLUMNS_DIALOG : public DIALOG_BASE {
public:
    TABLE_VIEW_COLUMNS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin, const TABLE_VIEW& view, uint8_t options,
                              int32_t ok_data, TABLE* table);
    ~TABLE_VIEW_COLUMNS_DIALOG() override;
    int32_t monitor() override;

    SKIN_HOLDER* skin = nullptr;
    TABLE* table = nullptr;
    TABLE_VIEW working_view;
    uint8_t options = 0;
    int16_t grid_columns = 2;
    int32_t current_category = -1;
    bool rebuild = false;
    WM_CALLBACK result_callback = nullptr;
    intptr_t result_owner = 0;
    PANEL_FRAME* frame = nullptr;
    WM_GRID* column_grid = nullptr;
    WM_SCRIPT* repeat_label = nullptr;
    WM_LIST_BOX* repeat_list = nullptr;
    std::vector<PANEL_FRAME_TAB> tabs;        // the frame reads them while it lives
    std::vector<WM_CHECK_BOX*> column_boxes;  // the current tab's boxes, in column order

    // The panel frame with the current category's check boxes, built again on a tab change.
    void build_column_controls();
    // OK is enabled exactly when a column is shown.
    void update_ok();
};
