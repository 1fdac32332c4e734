// The cells the league pages put into their grids: labels, buttons and player links that open the player's
// page (right click: his action menu). A cell the grid refuses is deleted.
#pragma once

#include <cstdint>
#include <string>

#include "framework/app_framework.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace league_cells {

inline WM_SCRIPT* label(WM_GRID& grid, int32_t column, int32_t row, const char* style, const std::string& text) {
    auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
    if (grid.set_cell(column, row, cell) == nullptr) {
        delete cell;
        return nullptr;
    }
    return cell;
}

inline WM_BUTTON* button(WM_GRID& grid, int32_t column, int32_t row, const char* style, const std::string& text,
                         WM_CALLBACK callback, intptr_t code, intptr_t value) {
    auto* cell = new WM_BUTTON(get_style_set(style), code, callback, 0, 0, 9, 9, text.c_str(), nullptr, value,
                               WM_BUTTON_CLICK);
    if (grid.set_cell(column, row, cell) == nullptr) {
        delete cell;
        return nullptr;
    }
    return cell;
}

// A link to a player's page; the right click opens his action menu.
inline WM_BUTTON* player_link(WM_GRID& grid, int32_t column, int32_t row, const char* style, const std::string& text,
                              int32_t player_id) {
    WM_BUTTON* cell = button(grid, column, row, style, text, global_handle_callback, GLOBAL_OPEN_PLAYER, player_id);
    if (cell != nullptr) {
        cell->right_click_callback = global_handle_callback;
        cell->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
        cell->right_click_value = player_id;
    }
    return cell;
}

}  // namespace league_cells
