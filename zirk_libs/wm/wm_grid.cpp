// The grid (being built): the focus walk's view of its cells.
#include "wm_grid_focus.h"

void wm_for_each_visible_grid_cell(WM_SCREEN_OBJECT*, const std::function<void(WM_SCREEN_OBJECT*)>&) {}
