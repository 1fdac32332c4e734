// STAND-IN, TO BE REMOVED when the list table's dialogs are merged: the least of the three dialogs that lets
// the table link and open them (an empty window with its two buttons; "OK" hands the working copies back).
// install_table_dialogs at the end is not a stand-in: it moves to the dialogs' own file.
#include "dialogs/table_dialogs.h"

#include "framework/table.h"
#include "wm_skin_access.h"

namespace {

// The three dialogs share this one window size and differ in title and in the working copy they
// hold, so a change here resizes all of them.
constexpr int32_t STAND_IN_WIDTH = 400;
constexpr int32_t STAND_IN_HEIGHT = 300;

}  // namespace

// The saved filters are copied one by one into `working`, so edits stay away from the table until
// apply_changes runs. Each button's code is handed in by the caller and goes to
// TABLE::handle_callback.
TABLE_FILTERS_DIALOG::TABLE_FILTERS_DIALOG(int32_t cancel_data, SKIN_HOLDER& holder, TABLE& owner, int32_t ok_data)
    : DIALOG_BASE(holder, 100, 100, STAND_IN_WIDTH, STAND_IN_HEIGHT, "Edit Filters",
                  BUTTON_CHOICE{"Cancel", cancel_data, cancel_data, BUTTON_CANCEL},
                  BUTTON_CHOICE{"OK", ok_data, ok_data, BUTTON_POSITIVE}, TABLE::handle_callback),
      skin(&holder), table(&owner) {
    for (int32_t i = 0; i < owner.saved_filters.count(); ++i) {
        TABLE_FILTER* copy = working.add_new();
        // A copy that could not be made is left out, so `working` can end up shorter than the
        // table's list.
        if (copy != nullptr) copy->assign(*owner.saved_filters.at(i));
    }
}

TABLE_FILTERS_DIALOG::~TABLE_FILTERS_DIALOG() = default;

int32_t TABLE_FILTERS_DIALOG::monitor() { return DIALOG_BASE::monitor(); }

void TABLE_FILTERS_DIALOG::apply_changes() {
    // The old list has to be emptied first, because the loop appends. With A, B, C saved and A, C
    // left in `working`, the table ends with A, C, in that order.
    table->saved_filters.clear();
    for (int32_t i = 0; i < working.count(); ++i) table->add_saved_filter(*working.at(i));
}

TABLE_VIEWS_DIALOG::TABLE_VIEWS_DIALOG(int32_t cancel_data, SKIN_HOLDER& holder, TABLE& owner, int32_t ok_data)
    : DIALOG_BASE(holder, 100, 100, STAND_IN_WIDTH, STAND_IN_HEIGHT, "Edit Views",
                  BUTTON_CHOICE{"Cancel", cancel_data, cancel_data, BUTTON_CANCEL},
                  BUTTON_CHOICE{"OK", ok_data, ok_data, BUTTON_POSITIVE}, TABLE::handle_callback),
      skin(&holder), table(&owner) {
    for (int32_t i = 0; i < owner.saved_views.count(); ++i) {
        TABLE_VIEW* copy = working.add_new();
        if (copy != nullptr) copy->assign(*owner.saved_views.at(i));
    }
}

TABLE_VIEWS_DIALOG::~TABLE_VIEWS_DIALOG() = default;

int32_t TABLE_VIEWS_DIALOG::monitor() { return DIALOG_BASE::monitor(); }

// This replaces the saved views wholesale from `working`, in its order; an empty `working` leaves
// the table with no saved views.
void TABLE_VIEWS_DIALOG::apply_changes() {
    table->saved_views.clear();
    for (int32_t i = 0; i < working.count(); ++i) table->add_saved_view(*working.at(i));
}

TABLE_VIEW_COLUMNS_DIALOG::TABLE_VIEW_COLUMNS_DIALOG(int32_t cancel_data, SKIN_HOLDER& holder, const TABLE_VIEW& view,
                                                     uint8_t option_bits, int32_t ok_data, TABLE* owner)
    : DIALOG_BASE(holder, 100, 100, STAND_IN_WIDTH, STAND_IN_HEIGHT, "Customize View",
                  BUTTON_CHOICE{"Cancel", cancel_data, cancel_data, BUTTON_CANCEL},
                  BUTTON_CHOICE{"OK", ok_data, ok_data, BUTTON_POSITIVE}, TABLE::handle_callback),
      skin(&holder), table(owner), options(option_bits) {
    // The view is copied, so the table's current view keeps its columns while the user edits.
    working_view.assign(view);
}

TABLE_VIEW_COLUMNS_DIALOG::~TABLE_VIEW_COLUMNS_DIALOG() = default;

int32_t TABLE_VIEW_COLUMNS_DIALOG::monitor() { return DIALOG_BASE::monitor(); }

// --- Kept: how a table opens the dialogs and takes their results ---------------------------------------------

void install_table_dialogs() {
    // The table reaches its dialogs through these functions and gets back plain screen objects, so
    // it does not need to know the dialog classes.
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
        // The cast is unchecked: the object must come from the `columns` maker. The pointer leads
        // into the dialog itself, so the view has to be taken before the dialog is destroyed.
        return &static_cast<TABLE_VIEW_COLUMNS_DIALOG*>(dialog)->working_view;
    };
    // This needs an object from the `views` maker, and the next one an object from the `filters`
    // maker, since neither cast is checked.
    makers.apply_views = [](WM_SCREEN_OBJECT* dialog) { static_cast<TABLE_VIEWS_DIALOG*>(dialog)->apply_changes(); };
    makers.apply_filters = [](WM_SCREEN_OBJECT* dialog) { static_cast<TABLE_FILTERS_DIALOG*>(dialog)->apply_changes(); };
    set_table_dialog_makers(makers);
}
