// The draft page (page id 28): a league's inaugural, expansion or first-year player draft - its rules and
// settings, the draft room where the picks are made, the order of every round, the draft log and, before
// an expansion draft, the protection lists of the existing teams. The page keeps only the selected player
// and the chosen team; every pick goes through the draft's own operations.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/page_base.h"

class DRAFT;
class LEAGUE;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class SMALL_PLAYER_LIST_PANEL;
class TEAM;
class WM_BUTTON;

constexpr int32_t DRAFT_PAGE_ID = 28;

enum DRAFT_TAB : int32_t {
    DRAFT_TAB_RULES = 1,
    DRAFT_TAB_ROOM = 2,
    DRAFT_TAB_LOG = 3,
    DRAFT_TAB_PROTECTION = 4,
    DRAFT_TAB_ORDER = 5,
};

// The page's events (the widgets' user values).
enum DRAFT_EVENT : int32_t {
    DRAFT_EVENT_ROUNDS = 1,
    DRAFT_EVENT_MODE = 2,
    DRAFT_EVENT_CONTINUE_PICK = 3,
    DRAFT_EVENT_RANDOM_ORDER = 4,
    DRAFT_EVENT_DRAFT_PLAYER = 5,
    DRAFT_EVENT_RECOMMEND = 6,
    DRAFT_EVENT_UNTIL_USER = 7,
    DRAFT_EVENT_ROUND = 8,
    DRAFT_EVENT_COMPLETE = 9,
    DRAFT_EVENT_OPEN_ROOM = 10,
    DRAFT_EVENT_ORDER_PICK = 11,
    DRAFT_EVENT_COPY_ORDER = 12,
    DRAFT_EVENT_ROUND_OK = 20,
    DRAFT_EVENT_COMPLETE_OK = 21,
    DRAFT_EVENT_SCOUT = 22,
    DRAFT_EVENT_UNPROTECT = 23,
    DRAFT_EVENT_SELECT_TEAM = 24,
    DRAFT_EVENT_SUBMIT = 25,
    DRAFT_EVENT_COMPILE = 26,
    DRAFT_EVENT_SUBMIT_OK = 27,
    DRAFT_EVENT_SET_UP_ROSTERS = 28,
    DRAFT_EVENT_FIXED_BUDGET = 29,
    DRAFT_EVENT_BUDGET_DEMANDS = 30,
    DRAFT_EVENT_RECALCULATE_BUDGETS = 31,
    DRAFT_EVENT_LEAGUE_BUDGET = 32,
    DRAFT_EVENT_TEAM_BUDGET = 33,
    DRAFT_EVENT_APPLY_BUDGET = 34,
    DRAFT_EVENT_CITY_BUDGETS = 35,
    DRAFT_EVENT_ADVANCED_SIGNINGS = 36,
    DRAFT_EVENT_SLOT_BASELINE = 37,
    DRAFT_EVENT_RECALCULATE_DEMANDS = 38,
    DRAFT_EVENT_DRAFT_AND_OFFER = 39,
};

class DRAFT_PAGE : public PAGE_BASE {
public:
    // By value: the league is the one the opener set (LOCAL_USER::draft_league_id); tab 0 opens the
    // first tab of the league's draft.
    DRAFT_PAGE(int32_t tab, int32_t selected_player);
    // From a link: the league, the selected player, the tab, the chosen team and the list view (five
    // int32); the league becomes the one draft pages open on.
    explicit DRAFT_PAGE(const PAGE_LINK& link);
    ~DRAFT_PAGE() override = default;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    // The list boxes, text edits and the "Continue Draft" and "Select Team" widgets report here.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t event);

    // The drops this page takes (the shared roster drop handler hands them over): a player onto the
    // "Selected Player" column of the room, players onto the protected list. True when the page took it.
    bool drop_player(WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t player_id);
    // The player becomes the room's selected player, dropped on its "Selected Player" column or clicked in
    // his row of the pool, while the draft runs and the manager may act for the team on the clock. True when
    // he did.
    bool choose_player(int32_t player_id);

    // The manager may act for the team (his team, its organisation, or the commissioner).
    static bool may_act_for(int32_t team_id);
    // Whether the current manager may edit the team's protection list now.
    bool may_edit_protection(const TEAM& team) const;

    int32_t league_id = -1;
    int32_t selected_player_id = 0;
    int32_t list_view = 1;
    int32_t tab_item_id = DRAFT_TAB_RULES;
    int32_t team_id = 0;
    uint8_t draft_over_asked = 0;
    PLAYER_LIST_PANEL* pool_panel = nullptr;
    DRAFT* draft = nullptr;
    WM_SCREEN_OBJECT* selected_player_holder = nullptr;
    WM_SCREEN_OBJECT* protected_drop_zone = nullptr;
    SMALL_PLAYER_LIST_PANEL* team_list_panel = nullptr;
    PANEL_FRAME* frame = nullptr;
    // The message shown beside a field or under the room after a refused action (kept for one rebuild).
    std::string notice;
    // The rules tab's budget edits and the teams they belong to.
    std::vector<std::pair<WM_SCREEN_OBJECT*, int32_t>> budget_edits;

private:
    void create_draft_room_tab(LEAGUE& league);
    void create_draft_rules_tab(LEAGUE& league);
    void create_draft_order_tab(LEAGUE& league);
    void create_protection_lists_tab(LEAGUE& league);
    void create_draft_log_tab();
    void build_selected_player_box(LEAGUE& league, int32_t x, int32_t y, int32_t w, int32_t h);
    void build_team_info_box(LEAGUE& league, int32_t x, int32_t y, int32_t w, int32_t h);
    void build_draft_info_box(int32_t x, int32_t y, int32_t w, int32_t h);
    // The pick events of the room; result 0 or 4 (the question's OK).
    int32_t make_room_pick(int32_t event);
    void after_pick();
    int32_t handle_rules_event(int32_t event, WM_SCREEN_OBJECT* object, intptr_t value);
    int32_t handle_protection_event(int32_t event, intptr_t value);
    bool link_read_ok = true;
};

// The drop rules of the draft and rule 5 draft pages for the shared roster drop handler: true when the
// current page is one of them (the drop was theirs, taken or refused).
bool draft_pages_take_drop(WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t player_id);

// Puts the page's maker into the page factory.
void install_draft_page();
