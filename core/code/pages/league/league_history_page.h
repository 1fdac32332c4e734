// The league's history (page 19): the history reports, the champion of a season with his roster as cards, the
// milestones in reach, the Hall of Fame, the retired and all players of the league, the single game record
// books (which the user may clear) and the league's evolution log (which the user edits).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "zirk/ptrarray.h"

struct PAGE_LINK;
class BROWSER_PANEL;
class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class PLAYER_LIST_PANEL;
class RECORD_BOOK;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

constexpr int32_t LEAGUE_HISTORY_PAGE_ID = 19;

enum LEAGUE_HISTORY_TAB : int32_t {
    HISTORY_TAB_HISTORY = 1,
    HISTORY_TAB_CHAMPIONS = 2,
    HISTORY_TAB_MILESTONE_HITTERS = 3,
    HISTORY_TAB_MILESTONE_PITCHERS = 4,
    HISTORY_TAB_HOF_POSITION_PLAYERS = 5,
    HISTORY_TAB_HOF_PITCHERS = 6,
    HISTORY_TAB_SORTABLE_HOF = 7,
    HISTORY_TAB_RETIRED = 8,
    HISTORY_TAB_ALL_PLAYERS = 9,
    HISTORY_TAB_SINGLE_GAME_RECORDS = 10,
    HISTORY_TAB_SEASON_RECORDS = 11,
    HISTORY_TAB_EVOLUTION = 12,
};

class LEAGUE_HISTORY_PAGE : public PAGE_BASE {
public:
    enum EVENT : int32_t {
        EVENT_RECORD_SCOPE = 1,
        EVENT_RECORD_TYPE = 2,
        EVENT_CLEAR_RECORDS = 3,
        EVENT_CLEAR_RECORDS_OK = 4,
        EVENT_EVOLUTION_DATE = 5,
        EVENT_EVOLUTION_TEXT = 6,
        EVENT_EVOLUTION_DELETE = 7,
        EVENT_EVOLUTION_ADD = 8,
        EVENT_CHAMPIONS_YEAR = 10,
    };

    // By value on a tab; the player tables then show career statistics.
    explicit LEAGUE_HISTORY_PAGE(int32_t tab);
    // From a stored link (league, tab, record scope, record type, champions year) or a command's short link.
    explicit LEAGUE_HISTORY_PAGE(const PAGE_LINK& link);
    ~LEAGUE_HISTORY_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    void create_report_tab(LEAGUE& league);
    void create_champions_tab(LEAGUE& league);
    WM_SCREEN_OBJECT* create_champion_player_card(PLAYER& player, int32_t year, int32_t team_id);
    WM_SCREEN_OBJECT* create_champion_manager_card(COACH* coach, HUMAN_MANAGER* manager);
    void create_milestone_watch_tab(LEAGUE& league, bool pitchers);
    void create_hall_of_fame_tab(LEAGUE& league, bool pitchers);
    void create_player_table(LEAGUE& league);
    void create_single_game_records_tab(LEAGUE& league);
    void create_league_evolution_tab(LEAGUE& league);

    // The book a record scope names: a sub-league's (0, 1) or a club's (id + 10); null for any other scope.
    static RECORD_BOOK* record_book_of_scope(LEAGUE& league, int32_t scope);

    int32_t league_id = 1;
    int32_t tab_item_id = HISTORY_TAB_HISTORY;
    int32_t champions_year = 0;
    int32_t record_scope = 0;
    int32_t record_type = 0;
    PTRARRAY player_list{100, 100};  // PLAYER*, not owned

    // Widgets of the last build.
    PANEL_FRAME* panel_frame = nullptr;
    BROWSER_PANEL* report_panel = nullptr;
    PLAYER_LIST_PANEL* player_list_panel = nullptr;
    WM_GRID* table = nullptr;                 // Hall of Fame, milestones, evolution, champion cards
    std::vector<WM_GRID*> record_tables;      // the twelve record tables
    WM_MENU* year_menu = nullptr;
    WM_MENU* scope_menu = nullptr;
    WM_MENU* type_menu = nullptr;
    WM_SCRIPT* champion_panel = nullptr;      // the champion's band with its texts
    std::vector<WM_SCRIPT*> champion_texts;   // name, title, record, season score
};

// The position a champion's card shows: "P" for a pitcher, else the position of his fielding line of that
// year and club with the most games (the first on a tie), else his primary position.
int32_t champion_card_position(const PLAYER& player, int32_t year, int32_t team_id);
const char* champion_position_text(int32_t position);

// Puts the maker of page 19 into the page factory.
void install_league_history_page();
