// The "Player Comparison" tab of the player search page.
#include "pages/search/search_pages.h"

void MANAGER_PLAYER_SEARCH_PAGE::create_comparison_tab() {}
