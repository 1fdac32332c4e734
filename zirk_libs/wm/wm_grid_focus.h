// The focus walk's view of a grid: its cell objects, row by row, in the rows shown whole.
#pragma once

#include <functional>

class WM_SCREEN_OBJECT;

// Calls visit for each cell object of the grid's fully visible rows.
void wm_for_each_visible_grid_cell(WM_SCREEN_OBJECT* grid,
                                   const std::function<void(WM_SCREEN_OBJECT*)>& visit);
