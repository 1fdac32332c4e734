// The league transactions page (page id 18): a league's player market in one tabbed frame - free agents
// and the user's offers, the draft pool and order, the waiver wire, the trade screen with its summary and
// finder, the trading block, all players, coaches without a job and the league's transaction news.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "pages/lists/small_player_list.h"
#include "pages/transactions/trade_summary.h"
#include "zirk/ptrarray.h"

class DRAFT;
class LEAGUE;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;
class COACH_LIST_PANEL;
class TEAM;
class TRADE;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t TRANSACTIONS_PAGE_ID = 18;

enum TRANSACTIONS_TAB : int32_t {
    TX_TAB_FREE_AGENTS = 1,
    TX_TAB_PLAYER_OFFERS = 2,
    TX_TAB_UPCOMING_FREE_AGENTS = 3,
    TX_TAB_DRAFT_POOL = 4,
    TX_TAB_DRAFT_LIST = 5,
    TX_TAB_DRAFT_ORDER = 6,
    TX_TAB_WAIVERS = 7,
    TX_TAB_TRADE = 8,
    TX_TAB_SHOP = 9,
    TX_TAB_STRENGTH = 10,
    TX_TAB_TRADING_BLOCK = 11,
    TX_TAB_PENDING_TRADES = 12,
    TX_TAB_ALL_PLAYERS = 13,
    TX_TAB_PERSONNEL = 14,
    TX_TAB_PERSONNEL_OFFERS = 15,
    TX_TAB_NEWS = 16,
    TX_TAB_MAJOR_LOG = 17,
    TX_TAB_COMPLETE_LOG = 18,
};

enum TRANSACTIONS_EVENT : int32_t {
    TX_EVENT_REMOVE = 10,
    TX_EVENT_PARTNER_LEAGUE = 11,
    TX_EVENT_PARTNER_TEAM = 12,
    TX_EVENT_FORCE = 13,
    TX_EVENT_COMPLETE = 14,
    TX_EVENT_SUBMIT = 15,
    TX_EVENT_CASH_FIRST = 16,
    TX_EVENT_CASH_SECOND = 17,
    TX_EVENT_MAKE_WORK = 20,
    TX_EVENT_NEVER_MIND = 21,
    TX_EVENT_FINDER_ADD = 22,
    TX_EVENT_CLEAR = 23,
    TX_EVENT_CREATE_PLAYER = 18,
    TX_EVENT_IMPORT_HISTORICAL = 144,
    TX_EVENT_DELETE_FREE_AGENTS = 146,
    TX_EVENT_CREATE_COACH = 19,
    TX_EVENT_SCOUT_LEAGUE = 120,
    TX_EVENT_QUICK_SCOUT_LEAGUE = 121,
    TX_EVENT_SCOUT_DRAFT_POOL = 122,
    TX_EVENT_SEND_SCOUT = 3000000,        // + the scout's coach id
    TX_EVENT_SEND_QUICK_SCOUT = 4000000,  // + the scout's coach id
    TX_EVENT_INCLUDE_RETIRED = 24,
    TX_EVENT_DRAFT_LIST_LINK = 25,
    TX_EVENT_DRAFT_LIST_ROUND = 100,
    TX_EVENT_DRAFT_LIST_CLEAR = 101,
    TX_EVENT_DRAFT_LIST_CLEAR_ALL = 102,
    TX_EVENT_DRAFT_LIST_ASK = 103,
    TX_EVENT_DRAFT_LIST_ASK_ALL = 104,
    TX_EVENT_DRAFT_LIST_CONSOLIDATE = 105,
    TX_EVENT_DRAFT_LIST_CONSOLIDATE_ALL = 106,
    TX_EVENT_DRAFT_LIST_COPY = 107,
    TX_EVENT_DRAFT_LIST_PASTE = 108,
    TX_EVENT_DRAFT_LIST_PASTE_ALL = 109,
    TX_EVENT_DRAFT_LIST_HIDE = 110,
    TX_EVENT_WITHDRAW_COACH = 129,
    TX_EVENT_WITHDRAW_COACH_CONFIRMED = 130,
    TX_EVENT_DELETE_FREE_AGENTS_CONFIRMED = 147,
    TX_EVENT_RATING_SCOUT = 123,
    TX_EVENT_SHOP_TRADE = 124,
    TX_EVENT_TEAM_REPORT = 125,
    TX_EVENT_DELETE_TRADE = 126,
    TX_EVENT_WITHDRAW = 127,
    TX_EVENT_WITHDRAW_CONFIRMED = 128,
    TX_EVENT_FIRST_PICK = 200,   // + slot, side 0
    TX_EVENT_SECOND_PICK = 400,  // + slot, side 1
};

// The four tab lists: A plain, B with the draft pool, C with the waiver wire, D with both.
std::vector<PANEL_FRAME_TAB> transactions_tab_list(bool draft_pool, bool waiver_wire);
// The tab the page shows for the one asked: the draft pool without a draft in progress and the waiver wire
// without a waiver period open the free agents.
int32_t corrected_transactions_tab(const LEAGUE& league, int32_t tab);

class LEAGUE_TRANSACTIONS_PAGE : public PAGE_BASE {
public:
    LEAGUE_TRANSACTIONS_PAGE(int32_t tab, int32_t trade, int32_t shop_player);
    // From a stored link (its thirteen fields), or from a command's two values (the tab and the trade id
    // of tab 8 or the shopped player of tab 9).
    explicit LEAGUE_TRANSACTIONS_PAGE(const PAGE_LINK& link);
    ~LEAGUE_TRANSACTIONS_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    // F1 opens the help of the tab shown.
    int32_t help_tab() const override { return tab_item_id; }

    // A player dropped on one of the trade's drop areas (or anywhere on the trade screen while a partner is
    // chosen): into the offer on his organisation's side. Refused with a message without a partner.
    bool drop_into_trade(int32_t player_id);
    // A player dropped on the shop's drop area: he becomes the shopped player (refused once the day's
    // allowance is used up).
    bool shop_player(int32_t player_id);
    // "Trade" of an offer: the open trade with the offering club, holding exactly the two players.
    int32_t open_shop_trade(int32_t offered_id);
    // The text typed into a side's cash field; refused with a message unless it is a plain amount.
    bool set_cash(int32_t side, const char* text);

    // --- Link fields ---------------------------------------------------------------------------------
    int32_t league_id = 1;
    int32_t tab_item_id = TX_TAB_FREE_AGENTS;
    int32_t trade_partner_team_id = 0;
    int32_t reserved[3] = {1, 1, 1};
    int32_t shop_player_id = 0;
    uint8_t trade_finder_open = 0;
    int32_t trade_id = 0;
    int32_t shop_grid_scroll = -1;
    int32_t draft_list_round = 1;
    uint8_t include_retired = 0;
    int32_t draft_list_scroll = 0;

    // --- Built ---------------------------------------------------------------------------------------
    PANEL_FRAME* panel_frame = nullptr;
    std::vector<PANEL_FRAME_TAB> tabs;
    PTRARRAY player_list{0, 0};
    PLAYER_LIST_PANEL* player_list_panel = nullptr;
    TRADE* trade = nullptr;
    WM_SCRIPT* trade_side_areas[2] = {};
    SMALL_PLAYER_LIST_PANEL* organisation_lists[2] = {};
    WM_BUTTON* force_button = nullptr;
    WM_BUTTON* complete_button = nullptr;
    WM_BUTTON* submit_button = nullptr;
    WM_BUTTON* make_work_button = nullptr;
    WM_TEXT_EDIT* cash_fields[2] = {};
    WM_GRID* side_grids[2] = {};
    WM_GRID* finder_grid = nullptr;
    WM_SCRIPT* shop_drop_area = nullptr;
    WM_GRID* shop_grid = nullptr;
    std::vector<int32_t> shop_offers;  // the offers the shop tab listed last
    TRADE_SUMMARY summary;
    std::vector<int32_t> finder_ids;    // the players the finder listed last
    std::string message;                // the single message a tab shows instead of its content
    int32_t draft_list_copy_round = 0;  // the round "Copy list" remembered, 0 none
    int32_t pending_scout_id = 0;       // the scout of the last scouting question
    uint8_t hide_unavailable = 1;
    // The draft whose pool the draft pool and draft list tabs show, or instead the rule 5 draft held today.
    DRAFT* draft = nullptr;
    RULE5_DRAFT* rule5_draft = nullptr;
    // Chooses that draft for the league: a rule 5 draft held today, else the league's inaugural or expansion
    // draft when one comes, else its first-year player draft; its pool is collected (with collect unset,
    // only while it is empty).
    void choose_pool_draft(LEAGUE& league, bool collect);
    // The chosen draft's pool.
    const PTRARRAY& pool_of_chosen_draft() const;
    // The draft lists the user keeps for the chosen draft: one a round, ten for a rule 5 draft.
    int32_t draft_list_count() const;
    WM_GRID* draft_list_grid = nullptr;
    int32_t draft_list_rows = 0;               // slot rows the list grid shows
    WM_BUTTON* draft_slot_buttons[1000] = {};  // by slot - 1: the player of the slot
    WM_SCRIPT* draft_slot_labels[1000] = {};   // by slot - 1: the empty slot
    PTRARRAY coach_list{0, 0};
    COACH_LIST_PANEL* coach_list_panel = nullptr;
    PTRARRAY message_list{0, 0};
    class MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    class MESSAGE_PANEL* message_panel = nullptr;
    int32_t selected_message_id = 0;  // 0 the first of the list, -1 none
    int32_t message_category = 2012;  // the news filter, 2010..2020

private:
    void build_list_tab(LEAGUE& league);
    void build_trade_tab();
    void build_trade_side(int32_t side, TEAM* team, TEAM* user_team, const LEAGUE* user_league, int32_t rows,
                          int32_t column_width);
    void build_trade_summary_column(int32_t left, int32_t width, int32_t height);
    void build_trade_finder(WM_SCRIPT& box);
    void build_pending_trades_tab();
    void build_shop_tab();
    void build_player_offers_tab();
    void build_personnel_tab();
    void build_personnel_offers_tab();
    void build_news_tab();
    void build_draft_list_refusal();
    void build_draft_list_tab(TEAM& team, LEAGUE& league);
    // The scouting assignments: a scout sent to the league or its draft pool (asked first), and the answer.
    int32_t handle_scouting_event(int32_t code);
    // Events 25 and 100..110 of the draft list tab.
    int32_t handle_draft_list_event(int32_t code, WM_SCREEN_OBJECT* object, intptr_t value);

public:
    // A name dropped on the draft list: from the pool (source_slot 0) onto a slot, or from a slot onto
    // another slot (moved), another player's name (swapped) or nothing (taken off the list).
    void drop_on_draft_list(int32_t player_id, int32_t source_slot, WM_SCREEN_OBJECT* under);
    // Fills a round's list as the scouting director ranks the pool.
    void fill_draft_list_round(TEAM& team, DRAFT& ranking, int32_t round);

private:
    void show_selected_message();
    static int32_t handle_news_callback(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t value);
    // "Delete" of a pending trade, "Withdraw" of a contract offer and its confirmation.
    int32_t handle_offer_event(int32_t code, int32_t value);
    void add_scouting_menu(const TEAM& user_team);
    // The first guard of the trade screen's or the shop's that holds, else null.
    const char* trading_refusal(bool commissioner_first) const;
    void show_message(const std::string& text, int32_t height);
    int32_t finish_trade(bool force);
};

// The players of the user's organisation (lowest career value first, ties by id) who, added to a copy of
// the trade, make the partner accept it; at most limit. The stored trade is not changed.
std::vector<int32_t> find_trade_makers(const TRADE& trade, int32_t limit);

class CONTRACT_OFFER;
class PLAYER;
// The reaction column of the user's pending offers to players.
std::string player_offer_reaction(const CONTRACT_OFFER& offer, const PLAYER& player);
// What one side of a pending trade gives, as the pending trades tab lists it.
std::string pending_trade_side_text(const TRADE& trade, int32_t side);

void install_transactions_page();
