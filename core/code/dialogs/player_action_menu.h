// The player action menu: a right click on a player's name opens, at the pointer, every action the current
// human manager may take with that player (or with the whole selection when he is one of two or more
// selected players). The numbered action codes are shared with the roster drag and drop: 1 profile,
// 2/3 shortlist, 4 compare, 5 note, 6 contract offer, 7 sign, 8 extension, 9 draft, 10 add to trade,
// 11 strategy, 12/13 Hall of Fame, 14-34 pitching staff, 35-74 lineups, 75-111 depth charts, 118 scouting,
// 124 waiver claim, 125-127 trades, 128-130 trading status, 131-167 roster transactions, 168/169 draft
// lists, 170-174 the commissioner's clone, retire, unretire, coach and delete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wm_menu.h"

class DRAFT;
class TRADE;
class LEAGUE;
class PLAYER;
class TEAM;
class HUMAN_MANAGER;
class PAGE_BASE;

constexpr int32_t PLAYER_ACTION_LAST_CODE = 174;
// The page ids the menu tells apart.
constexpr int32_t PLAYER_ACTION_TEAM_PAGE = 3;

// What an action concerns: the player, his team (the one given, else his own), the organisation team id
// (the team's parent, else the team) and its league, and the page it was started from. Records that do
// not resolve stay null.
struct PLAYER_ACTION_BASE {
    PLAYER_ACTION_BASE() = default;
    PLAYER_ACTION_BASE(int32_t player_id, int32_t team_id, int32_t context);
    // Points the record at another player (of the selection): his team, organisation and league.
    void point_to(int32_t player_id, int32_t team_id);

    PLAYER* player = nullptr;
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    int32_t player_id = 0;
    int32_t team_id = 0;
    int32_t organisation_id = 0;
    int32_t context = 0;
};

// Where the menu is opened: the manager and the screen around him. The menu reads it once per right
// click; tests fill it themselves.
struct PLAYER_ACTION_SITUATION {
    HUMAN_MANAGER* manager = nullptr;
    int32_t page_id = 0;        // the current page of the main area
    int32_t team_page_tab = 0;  // its tab when it is the team page
    bool on_game_screen = false;
    bool online_league = false;
    bool complete_scouting = false;
    int32_t selected_count = 0;  // selected players when this player is one of them, else 0
    DRAFT* draft = nullptr;      // the draft of the draft page when it is the current page
    TRADE* trade = nullptr;      // the trade the transactions page builds on its "Initiate Trade" tab
    int32_t draft_lists = 0;     // the lists of the transactions page's "Draft List" tab when it shows them
};
PLAYER_ACTION_SITUATION current_player_action_situation(const PLAYER* player);

// Whether the code is offered for the base in the situation.
bool player_action_is_available(int32_t code, const PLAYER_ACTION_BASE& base, const PLAYER_ACTION_SITUATION& at);
// The item's caption ("-" for a code without one); selection reads "Players" for the first "Player".
std::string player_action_item_text(int32_t code, const PLAYER_ACTION_BASE& base, bool selection);
// The caption of the sub-menu that the code opens; null when it opens none.
const char* player_action_submenu_text(int32_t code);

class PLAYER_ACTION_MENU : public WM_FLOATING_MENU {
public:
    PLAYER_ACTION_MENU(int32_t x, int32_t y, int32_t player_id, int32_t context,
                       const PLAYER_ACTION_SITUATION& situation);
    PLAYER_ACTION_BASE base;
    std::vector<int32_t> offered;  // the offered codes in menu order
};

// The draft page's part in the menu, which the page installs with itself: its draft when the page is the
// draft page (null otherwise), and the pick of a player ("Draft Player"), made with the page's own checks.
using DRAFT_OF_PAGE = DRAFT* (*)(PAGE_BASE* page);
using DRAFT_FROM_MENU = void (*)(PAGE_BASE* page, int32_t player_id);
void set_draft_page_menu_hooks(DRAFT_OF_PAGE draft_of_page, DRAFT_FROM_MENU draft_from_menu);
// The league transactions page's part in the menu, installed with the page: the trade it builds on its
// "Initiate Trade" tab (null otherwise) and the number of lists its "Draft List" tab shows (0 otherwise).
using TRADE_OF_PAGE = TRADE* (*)(PAGE_BASE* page);
using DRAFT_LISTS_OF_PAGE = int32_t (*)(PAGE_BASE* page);
void set_transactions_page_menu_hooks(TRADE_OF_PAGE trade_of_page, DRAFT_LISTS_OF_PAGE draft_lists_of_page);
// "Draft Player" on the page: nothing when it is not the draft page.
void draft_player_from_menu(PAGE_BASE* page, int32_t player_id);

// Opens the menu for the player at the pointer on the current page (the global right-click code).
void open_player_action_menu(int32_t player_id);
