// The dialogs a list table opens from its view and filter menus: "Edit Filters" and "Edit Views" delete
// and rename the list's saved filters or views on copies, handed back only on OK; "Customize View" chooses
// the shown columns of the current view by category and how many records share a row.
#pragma once

#include <cstdint>

#include "framework/dialog_base.h"
#include "mytools/table_filter.h"
#include "mytools/table_view.h"
#include "zirk/typed_lists.h"

class TABLE;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class PANEL_FRAME;
struct SKIN_HOLDER;

// "Edit Filters": "Cancel" (-21) and "OK" (-22) go to the table's handler.
class TABLE_FILTERS_DIALOG : public DIALOG_BASE {
public:
    TABLE_FILTERS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin, TABLE& table, int32_t ok_data);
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
};

// "Edit Views": "Cancel" (-10) and "OK" (-11) go to the table's handler.
class TABLE_VIEWS_DIALOG : public DIALOG_BASE {
public:
    TABLE_VIEWS_DIALOG(int32_t cancel_data, SKIN_HOLDER& skin, TABLE& table, int32_t ok_data);
    ~TABLE_VIEWS_DIALOG() override;
    int32_t monitor() override;
    void apply_changes();

    SKIN_HOLDER* skin = nullptr;
    TABLE* table = nullptr;
    OWNED_LIST<TABLE_VIEW> working;
    TABLE_VIEW* selected = nullptr;
    bool refresh = false;
    bool changed = false;
};

// "Customize View": "Clear" is the dialog's own; "Cancel" (-2) and "OK" (-3) go to the table's handler, which
// takes `working_view` on OK. Option bit 0 offers "Repeat Columns".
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
};
