// The player contract page (page id 34): a contract offer or an extension for one player, with his demand
// and reaction. Its installer also installs the player and coach action menus that lead to it.
#pragma once

// Puts the page's maker into the page factory and installs the action menus.
void install_player_contract_page();
