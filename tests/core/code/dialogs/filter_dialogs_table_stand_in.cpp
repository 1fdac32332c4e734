// TEST-ONLY STAND-IN for the list table, to be deleted when the table's own implementation joins the
// program: the few TABLE members that the filter dialogs' tests link against, each doing what the table
// does with a filter or a view and nothing else (no grid, menus, files or owner calls). The dialogs' test
// file includes it only while it exists.
#include <memory>

#include "framework/table.h"

TABLE::TABLE(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TABLE_VIEW& default_view,
             TABLE_CALLBACK owner, intptr_t owner_data, int32_t table_options, int32_t height_of_rows,
             const char*, const char*, const char*)
    : WM_SCREEN_OBJECT(false, nullptr, 0, 0),
      callback(owner),
      user_data(owner_data),
      options(table_options),
      row_height(static_cast<int16_t>(height_of_rows)) {
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    auto copy = std::make_unique<TABLE_VIEW>();
    copy->assign(default_view);
    default_views.add(std::move(copy));
    current_view.assign(default_view);
}

TABLE::~TABLE() = default;

int32_t TABLE::monitor() { return 0; }

// The table keeps a copy without the conditions on columns that its view lacks.
void TABLE::apply_filter(const TABLE_FILTER& filter) {
    current_filter.assign(filter);
    current_filter.remove_unknown_conditions(current_view);
}

void TABLE::apply_view(const TABLE_VIEW& view) { current_view.assign(view); }

bool TABLE::filters_have_images() const {
    for (const TABLE_FILTER& saved : saved_filters)
        if (saved.has_image()) return true;
    return false;
}
