// The installer of the player contract page and of the action menus that open it.
#include "dialogs/player_actions.h"
#include "pages/contract/player_contract_page.h"

void install_player_contract_page() { install_player_actions(); }
