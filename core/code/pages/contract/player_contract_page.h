// The player contract page (page id 34): a contract offer or an extension for one player, with his demand
// and reaction. Its installer also installs the player action menus that lead to it.
#pragma once

#include <cstdint>

class PLAYER;
class WM_GRID;

// Puts the page's maker into the page factory and installs the action menus.
void install_player_contract_page();

// The "Contract Information" rows of the player's contract from first_row on (its heading first); with
// with_extension a signed extension's rows follow. The player page shows the same grid.
void build_contract_information_grid(WM_GRID& grid, int32_t first_row, const PLAYER& player, bool with_extension);
