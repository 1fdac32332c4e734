// The player contract page (page id 34): a contract offer or an extension for one player, with his demand
// and reaction. Its installer also installs the player action menus that lead to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PANEL_FRAME;
class PLAYER;
class WM_GRID;

// Puts the page's maker into the page factory and installs the action menus.
void install_player_contract_page();

// The "Contract Information" rows of the player's contract from first_row on (its heading first); with
// with_extension a signed extension's rows follow. The player page shows the same grid.
void build_contract_information_grid(WM_GRID& grid, int32_t first_row, const PLAYER& player, bool with_extension);

// The "Scouting Reports" tab beside the left column that ends at left: the reports table (the association's
// current report, the user's scouting director's and the archived reports he may read) over one report's
// text. Returns what it showed: each row's source caption, the text's title and the text.
struct CONTRACT_SCOUTING_VIEW {
    std::vector<std::string> rows;
    std::string title;
    std::string text;
};
CONTRACT_SCOUTING_VIEW build_contract_scouting_reports(PANEL_FRAME& frame, int32_t left, PLAYER& player);
