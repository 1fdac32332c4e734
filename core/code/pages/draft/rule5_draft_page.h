// The rule 5 draft page (page id 35): on the day of a league's rule 5 draft, the order of the current round
// and the draft room where the user picks eligible players, skips a pick or lets the computer draft.
#pragma once

#include <cstdint>

#include "framework/page_base.h"

class LEAGUE;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;

constexpr int32_t RULE5_DRAFT_PAGE_ID = 35;

enum RULE5_TAB : int32_t {
    RULE5_TAB_ORDER = 1,
    RULE5_TAB_ROOM = 2,
};

enum RULE5_EVENT : int32_t {
    RULE5_EVENT_CONTINUE_PICK = 3,
    RULE5_EVENT_DRAFT_PLAYER = 5,  // also "Skip this Pick" (no player selected)
    RULE5_EVENT_RECOMMEND = 6,
    RULE5_EVENT_UNTIL_USER = 7,
    RULE5_EVENT_ROUND = 8,
    RULE5_EVENT_COMPLETE = 9,
    RULE5_EVENT_OPEN_ROOM = 10,
};

class RULE5_DRAFT_PAGE : public PAGE_BASE {
public:
    // By value: the league is the one the opener set (LOCAL_USER::draft_league_id).
    RULE5_DRAFT_PAGE(int32_t tab, int32_t selected_player);
    // From a link: the league, the selected player and the tab (three int32).
    explicit RULE5_DRAFT_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t value);
    // A player dropped on the "Selected Player" box; true when the page took the drop.
    bool drop_player(WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t player_id);
    // The player dropped on that box or clicked in his row of the list becomes the selected player while the
    // draft runs, the manager may act for the team on the clock and the player is not of its organisation.
    // True when the page took him (also with the box that tells he is of the organisation).
    bool choose_player(int32_t player_id);

    int32_t league_id = -1;
    int32_t selected_player_id = 0;
    int32_t tab_item_id = RULE5_TAB_ORDER;
    PANEL_FRAME* panel_frame = nullptr;
    PLAYER_LIST_PANEL* eligible_list_panel = nullptr;
    RULE5_DRAFT* draft = nullptr;
    WM_SCREEN_OBJECT* selected_player_holder = nullptr;

private:
    void create_draft_order_tab(LEAGUE& league);
    void create_draft_room_tab(LEAGUE& league);
    int32_t pick(int32_t event);
};

void install_rule5_draft_page();
