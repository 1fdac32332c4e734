// PLAYER_LIST_PANEL: the configurable player table that the team, league, search, draft and history pages
// embed. It owns one TABLE whose views and filters are stored per list type, so a view the user designs for
// one kind of list comes back there; filter menus (position, draft pool show filter, statistics scope,
// split, double split, scouting source) sit in the table's header strip and a "Report" menu in the bottom
// bar of the page frame.
//
// Using it from a page:
//     PTRARRAY players;                       // the players to list (the panel copies the list)
//     auto* panel = new PLAYER_LIST_PANEL(players, w, h, PLAYER_LIST_TEAM, 0, frame, 0, 0);
//     frame->add_child(panel, true);          // the page adds the panel to its frame
// The table asks the panel for the rows of its page; the panel filters and sorts the whole list then, and
// gathers statistics only when its state changed. Everything the menus choose is process-wide state
// (player_list_state()), kept for the next list a page builds.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "pages/lists/player_sort_comparators.h"
#include "wm_screen_object.h"
#include "zirk/ptrarray.h"

class DIALOG_BASE;
class PANEL_FRAME;
class PLAYER;
class TABLE;
class TABLE_FILTER;
class WM_CHECK_BOX;
class WM_MENU;

// The kinds of player list; each keeps its own stored table (types 3 and 9 share one).
enum PLAYER_LIST_TYPE : uint8_t {
    PLAYER_LIST_ALL = 1,             // all players
    PLAYER_LIST_TEAM = 3,            // a team's players
    PLAYER_LIST_SEARCH = 4,          // player search
    PLAYER_LIST_SEARCH_OTHER = 5,    // player search (second form)
    PLAYER_LIST_LEAGUE_STATS = 6,    // league statistics
    PLAYER_LIST_SECOND_DRAFT = 7,    // draft pool (second kind)
    PLAYER_LIST_DRAFT = 8,           // draft pool: college and high-school players
    PLAYER_LIST_TEAM_CONTRACTS = 9,  // a team's players with their contracts
    PLAYER_LIST_RETIRED = 10,        // retired players
    PLAYER_LIST_FREE_AGENTS = 11,    // free agents
};

// The state every player list shares, reset when the program starts (reset_player_list_state). Pages may
// set some of it before they build a panel.
struct PLAYER_LIST_STATE {
    int32_t position_filter = 0;  // 0 all, 1 pitchers, 2..10 positions, 11 starters, 12 relievers, 13 closers, 14 batters
    int32_t show_filter = 0;      // draft pool: 0 all, 16 college, 15 high school
    int32_t scope_level = 0;      // statistics: 0 all levels, 1..10 a league level
    int32_t scope_league = 0;     // statistics: a league id, 0 none
    int32_t scope_team = 0;       // statistics: a team id, 0 any
    int32_t split = 1;            // 1 no split
    int32_t double_split = 1;     // 1 none
    int32_t selected_league = 1;  // the retired list's fielding totals come from this league
    uint8_t keep_position_filter = 0;
    std::string remembered_views[4];  // view slots 1..4
    // The players the current panel may show, and those passing its filters in display order.
    PTRARRAY panel_players{100, 100};
    PTRARRAY displayed_players{100, 100};
};
// The database's selection keeps only rows still listed: each selected player of the list before who is not in
// the list now is deselected (players selected elsewhere stay).
void drop_vanished_selections(const PTRARRAY& before, const PTRARRAY& now);
// The scout whose reports the lists' ratings show: the program-wide choice (DATABASE::current_scout_id, the
// manager's scouting director once he is signed in), -1 the scouting association for any id that names none.
int32_t list_rating_scout();
PLAYER_LIST_STATE& player_list_state();
void reset_player_list_state();

// Widget values the panel's call-back takes.
enum PLAYER_LIST_VALUE : int32_t {
    PLAYER_LIST_FILTER_CANCEL = 1,
    PLAYER_LIST_FILTER_OK = 2,
    PLAYER_LIST_REPORT_TO_DISK = 20,
    PLAYER_LIST_OPEN_REPORT = 21,
    PLAYER_LIST_SCOUT_ASSOCIATION = 22,
    PLAYER_LIST_TAG_ALL = 52,
    PLAYER_LIST_CLEAR_SHORTLIST = 53,
    PLAYER_LIST_SCOPE_LEVEL = 400,        // + level
    PLAYER_LIST_SPLIT = 600,              // + split id
    PLAYER_LIST_DOUBLE_SPLIT = 700,       // + split id
    PLAYER_LIST_POSITION = 800,           // + position filter (800..849)
    PLAYER_LIST_SHOW = 900,               // + show filter
    PLAYER_LIST_SCOPE_LEAGUE = 1000,      // + league id
    PLAYER_LIST_SCOUT = 200000,           // + coach id
    PLAYER_LIST_OPEN_PLAYER = 1000000,    // + player id
    PLAYER_LIST_TAG_PLAYER = 5000000,     // + player id
};

// The mood a morale of 1..100 reads as ("Very Happy", "Angry").
const char* player_mood_text(int32_t morale);
// The text of a statistics cell (columns 501..720) from the player's gathered totals; "" for another column.
std::string player_stat_text(const PLAYER& player, int32_t column_id);
// The text of a contract cell (columns 801..813); "" for another column.
std::string player_contract_text(const PLAYER& player, int32_t column_id);

class PLAYER_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // players: the page's list (copied, not owned; null entries are kept and skipped); the panel is
    // (width + 1) x (height + 1) at (0, 0) of its parent. page_value is kept for the page and not used.
    // frame: the page frame (carries the Report menu; the rows are built only with one). no_double_split:
    // the double split goes back to 1 and is not offered. view_slot 1..4 remembers the view shown last.
    // A list type without a table reports "invalid type" and the panel stays empty.
    PLAYER_LIST_PANEL(const PTRARRAY& players, int32_t width, int32_t height, uint8_t list_type,
                      int32_t page_value, PANEL_FRAME* frame, uint8_t no_double_split, int32_t view_slot);
    ~PLAYER_LIST_PANEL() override;
    PLAYER_LIST_PANEL(const PLAYER_LIST_PANEL&) = delete;
    PLAYER_LIST_PANEL& operator=(const PLAYER_LIST_PANEL&) = delete;

    void resize(int32_t, int32_t, bool = false) override {}
    // Besides the panel's widgets: a click on a row's plain cell reports the row's player (row_click).
    int32_t monitor() override;

    // Filtering: the displayed list from the panel list, the position and show filters and the table's
    // filter (each faulty condition reported once per call and counted false).
    void filter_players(const TABLE_FILTER& filter);
    bool ratings_are_displayed() const;
    bool stats_are_displayed() const;
    bool pitching_stats_are_displayed() const;
    bool tag_column_is_displayed() const;
    void assign_scouting_reports();

    // Building: the statistics totals of every listed player, then the rows first..last.
    void populate_player_stats();
    void create_player_list(TABLE* table, int32_t first, int32_t last);
    // The information line without (false) or with the count.
    std::string information_line(bool with_count) const;

    // Menus.
    void create_report_menu();
    void create_filter_menus();
    void update_menu_captions();

    static void table_callback(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t panel,
                               class DATA_FILE* file, WM_MENU* menu);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t panel, intptr_t value);

    // The filter's value of a column for a player: a text, a number or an unknown column.
    struct FILTER_CELL {
        uint8_t kind = 0;  // 0 unknown, 1 text, 2 number
        std::string text;
        double number = 0.0;
    };
    FILTER_CELL filter_cell(PLAYER& player, int16_t column_id) const;
    // The player's scouted grades (the two grade columns), made when a row, a filter or a sort first needs them
    // after the panel was built or the scouting reports changed.
    void make_grades(PLAYER& player) const;
    FILTER_CELL condition_cell(PLAYER& player, const class TABLE_FILTER_CONDITION& condition) const;

    TABLE* table = nullptr;
    uint8_t list_type = 0;
    PANEL_FRAME* frame = nullptr;
    int32_t page_value = 0;
    uint8_t tag_all_checked = 0;
    int32_t view_slot = 0;
    WM_CHECK_BOX* tag_all_box = nullptr;
    uint8_t needs_stats_refresh = 1;
    uint8_t stats_shown = 0;
    uint8_t ratings_shown = 0;
    uint8_t no_double_split = 0;
    WM_MENU* position_menu = nullptr;
    WM_MENU* scope_menu = nullptr;
    WM_MENU* split_menu = nullptr;
    WM_MENU* double_split_menu = nullptr;
    WM_MENU* report_menu = nullptr;
    WM_MENU* scouting_menu = nullptr;
    WM_MENU* show_menu = nullptr;
    DIALOG_BASE* filter_dialog = nullptr;
    // The statistics groups gathered for the current state (bits: batting, OPS+, pitching, ERA+, fielding); a
    // view that shows a group not gathered yet gathers again.
    uint8_t gathered_stats = 0;
    // What the header menus were last built from.
    std::string menu_signature;
    uint8_t wanted_stats() const;
    // Rows built and players filtered since the panel was made (for the tests and the benchmark).
    int32_t rows_built = 0;
    // Times the displayed list was filtered and sorted (a page turn keeps its order).
    int32_t orders_made = 0;
    // The displayed list holds the filtered and sorted players of that sort column and direction; any call-back
    // of the panel, new statistics or scouting reports let the order go.
    uint8_t order_kept = 0;
    int32_t kept_sort_id = -1;
    int32_t kept_sort_direction = -1;
    // The sort keys of the panel's players: their names ranked when the panel is built.
    PLAYER_LIST_ORDER order_keys;
    // The players whose grades are made.
    mutable std::unordered_set<const PLAYER*> graded_players;
    // The ranking of the panel's players' names that a sort by the players' own orders reads (when the keys
    // cannot give the order), while it is the latest (0 none yet).
    uint32_t names_ranking = 0;
    // A press and release of the left button on one row's plain cells (not its name or another button)
    // reports the row's player to the owner: a draft pool chooses him so; the right button on them opens his
    // action menu, as on his name. Null: the rows take no click.
    using ROW_CLICK = void (*)(intptr_t owner, int32_t player_id);
    ROW_CLICK row_click = nullptr;
    intptr_t row_click_owner = 0;

private:
    // The record of the plain cell under the pointer; -1 over a button, the heading or no row.
    int32_t plain_record_under_pointer() const;
    int32_t pressed_record = -1;
    uint8_t left_was_down = 0;
    bool any_shown(bool (*wanted)(int32_t id), const char* failure) const;
    void prepare_players();
    void position_change(int32_t new_filter);
    void remove_menu(WM_MENU*& menu);
    WM_MENU* add_header_menu(const char* caption, int32_t& x, int32_t y);
    WM_SCREEN_OBJECT* make_cell(PLAYER& player, int16_t column_id, bool highlighted);
};

// "Clear Shortlist" of the shortlist panels: asks first (help "mb_clear_shortlist"), then empties the current
// manager's player shortlist (coaches: his staff shortlist) and has the pages built again. True when cleared.
bool clear_manager_shortlist(bool coaches);
