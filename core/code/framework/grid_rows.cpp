// Rows of cells appended to a grid.
#include "framework/grid_rows.h"

#include <algorithm>

#include "framework/hyper_text.h"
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

void append_wrapped_text_row(WM_GRID& grid, const std::string& text, const char* style_prefix) {
    // The grid's width less its scrollbar's room and the cell's gaps.
    const int32_t width = std::max(40, grid.width - 24);
    auto* hyper = new HYPER_TEXT(0, 0, width, 20, style_prefix);
    hyper->parse_tagged_text(text.c_str());
    const int32_t pitch = grid.row_height + grid.cell_style.y_spacing;
    const int32_t row = grid.get_row_count();
    grid.set_row_layout(1, nullptr);
    grid.set_row_height(std::max(hyper->get_text_height() + 6, pitch));
    if (grid.set_cell(0, row, hyper) == nullptr) delete hyper;
    grid.set_row_height(pitch);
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
