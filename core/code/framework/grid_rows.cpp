// Rows of cells appended to a grid.
#include "framework/grid_rows.h"

#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

void append_grid_row(WM_GRID& grid, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights) {
    const int32_t row = grid.get_row_count();
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    bool any = false;
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) {
            delete cells[column];
        } else {
            any = true;
        }
    }
    if (!any) grid.add_empty_row(row);
}

void put_grid_cell(WM_GRID& grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* cell) {
    if (grid.set_cell(column, row, cell) == nullptr) delete cell;
}

void put_grid_row(WM_GRID& grid, int32_t row, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights) {
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) delete cells[column];
    }
}

WM_SCRIPT* grid_text_cell(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}
