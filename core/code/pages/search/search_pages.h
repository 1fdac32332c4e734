// The manager's search pages: MANAGER_PLAYER_SEARCH_PAGE (page id 8: "Player Search", "Player Shortlist" and
// "Player Comparison") and MANAGER_STAFF_SEARCH_PAGE (page id 9: "Staff Search" and "Staff Shortlist"). The
// list panels do the listing; the pages choose whom they hand over.
//
// Link of page 8: user id, tab, first and second compared player, comparison section (int32 each), then the
// "By Age" byte. Link of page 9: user id, tab.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "zirk/ptrarray.h"

class COACH_LIST_PANEL;
class DATABASE;
class HUMAN_MANAGER;
class PANEL_FRAME;
class IMAGE;
class PLAYER;
class PLAYER_LIST_PANEL;
class WEXO_PROFILE_PANEL_GRID;
class WM_GRID;
class WM_MENU;

constexpr int32_t PLAYER_SEARCH_PAGE_ID = 8;
constexpr int32_t STAFF_SEARCH_PAGE_ID = 9;

enum PLAYER_SEARCH_TAB : int32_t { PLAYER_SEARCH_TAB_SEARCH = 1, PLAYER_SEARCH_TAB_SHORTLIST = 2, PLAYER_SEARCH_TAB_COMPARE = 3 };
enum STAFF_SEARCH_TAB : int32_t { STAFF_SEARCH_TAB_SEARCH = 1, STAFF_SEARCH_TAB_SHORTLIST = 2 };

// The events the comparison's widgets send to page 8.
enum PLAYER_SEARCH_CODE : int32_t {
    PLAYER_SEARCH_FIRST_PLAYER = 1,
    PLAYER_SEARCH_SECOND_PLAYER = 2,
    PLAYER_SEARCH_SECTION = 3,
    PLAYER_SEARCH_SCOUT = 4,
    PLAYER_SEARCH_BY_AGE = 5,
};

// Who the lists may show: every player "Player Search" offers (neither retired, deleted nor hidden, nor
// discovered abroad with days of waiting left, while he is on his discoverer's shortlist alone) and
// every coach "Staff Search" offers (neither retired, deleted nor an owner), in the database's order.
void list_searchable_players(const DATABASE& database, PTRARRAY& list);
void list_searchable_coaches(const DATABASE& database, PTRARRAY& list);

class MANAGER_PLAYER_SEARCH_PAGE : public PAGE_BASE {
public:
    MANAGER_PLAYER_SEARCH_PAGE(int32_t tab, int32_t first_player_id, int32_t second_player_id);
    explicit MANAGER_PLAYER_SEARCH_PAGE(const PAGE_LINK& link);
    ~MANAGER_PLAYER_SEARCH_PAGE() override;

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t help_tab() const override { return tab_item_id; }

    // The comparison tab (its own file).
    void create_comparison_tab();

    int32_t user_id = -1;
    int32_t tab_item_id = PLAYER_SEARCH_TAB_SEARCH;
    int32_t compared_player_ids[2] = {0, 0};
    int32_t compare_section = 0;
    PTRARRAY search_list{100, 100};
    PLAYER_LIST_PANEL* list_panel = nullptr;
    PANEL_FRAME* panel_frame = nullptr;
    // The frame's tab records: the frame reads them while it lives.
    PANEL_FRAME_TAB frame_tabs[3];
    uint8_t comparable_by_age = 0;
    // The comparison's widgets of the last build (none on the other tabs).
    WM_MENU* scout_menu = nullptr;
    WEXO_PROFILE_PANEL_GRID* profile_panels[2] = {};
    WM_GRID* comparable_grids[2] = {};
    WM_GRID* compare_grid = nullptr;
};

// Shows the ratings of the chosen scout (the program-wide choice) on the player; without a report the
// manager's head scout becomes the choice, else the association (-1).
void choose_comparison_scout(PLAYER& player);
// The picture of a compared player: a Hall of Fame member's from the Hall of Fame picture folder
// ("<name key>.png"), else (or when that file cannot be read) his own picture or its fallback.
void load_comparison_player_picture(IMAGE& picture, const PLAYER& player);
// The text of a player in the "Select Player" menus: "SS Joe Smith", a pitcher with his role ("SP Joe Smith").
std::string comparison_player_item_text(const PLAYER& player);

class MANAGER_STAFF_SEARCH_PAGE : public PAGE_BASE {
public:
    explicit MANAGER_STAFF_SEARCH_PAGE(int32_t tab);
    explicit MANAGER_STAFF_SEARCH_PAGE(const PAGE_LINK& link);
    ~MANAGER_STAFF_SEARCH_PAGE() override;

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t help_tab() const override { return tab_item_id; }

    int32_t user_id = -1;
    int32_t tab_item_id = STAFF_SEARCH_TAB_SEARCH;
    PTRARRAY search_list{100, 100};
    COACH_LIST_PANEL* list_panel = nullptr;
    PANEL_FRAME* panel_frame = nullptr;
    // The frame's tab records: the frame reads them while it lives.
    PANEL_FRAME_TAB frame_tabs[2];
};

// Opens "Player Comparison" with the two players (0: none chosen), as the player action menu's "Compare
// Player" asks; the caller returns frame result 10.
bool open_player_comparison(int32_t first_player_id, int32_t second_player_id);

void install_search_pages();
