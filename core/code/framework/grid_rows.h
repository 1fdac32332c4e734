// Rows of cells appended to a grid, as the pages build their tables.
#pragma once

#include <cstdint>
#include <vector>

class WM_GRID;
class WM_SCREEN_OBJECT;

// Appends a row to the grid: its layout from the weights (null: even columns), each cell put in its column (a
// null cell leaves its column empty; a cell the grid refuses is deleted), and a row left without any cell kept
// as an empty row.
void append_grid_row(WM_GRID& grid, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights = nullptr);
