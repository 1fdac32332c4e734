// TEAM_PAGE: one team under a tree of tabs - roster, pitching staff, the four lineups with their depth
// charts, the seven-day lineups, strategy, front office, reports and news. The page is rebuilt from the
// team on every change; every handler that changes the team first asks whether the current human
// manager may run it. The tab builders live in their own files beside this one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "model/team/team.h"
#include "pages/league_stats/leader_boxes.h"
#include "pages/lists/small_player_list.h"
#include "zirk/ptrarray.h"

class BROWSER_PANEL;
class CALENDAR_DATE;
class FOLDER;
class HYPER_TEXT;
class LEAGUE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PANEL_FRAME;
class PARAMETER;
class PLAYER_LIST_PANEL;
class SCOUTING_REPORT;
class WEXO_PROFILE_PANEL_GRID;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WM_SCROLLBAR;
class WM_SCRIPT;

constexpr int32_t TEAM_PAGE_ID = 3;

// Tab item ids of the team page.
enum TEAM_TAB : int32_t {
    TEAM_TAB_HOME = 1,
    TEAM_TAB_OPTIONS = 3,
    TEAM_TAB_ROSTER = 4,
    TEAM_TAB_TRANSACTIONS = 5,
    TEAM_TAB_DISABLED_LIST = 6,
    TEAM_TAB_MINOR_LEAGUES = 7,
    TEAM_TAB_WAIVERS = 8,
    TEAM_TAB_TRADE_STATUS = 9,
    TEAM_TAB_TRANSACTIONS_LOG = 10,
    TEAM_TAB_PITCHING = 11,
    TEAM_TAB_LINEUP_FIRST = 12,  // 12..15: the four lineups
    TEAM_TAB_LINEUP_LAST = 15,
    TEAM_TAB_LINEUPS_OVERVIEW = 16,
    TEAM_TAB_SEVEN_DAY = 17,
    TEAM_TAB_DEPTH_FIRST = 18,  // 18..21: the four depth charts
    TEAM_TAB_DEPTH_LAST = 21,
    TEAM_TAB_STRATEGY = 22,
    TEAM_TAB_PLAYER_STRATEGY = 23,
    TEAM_TAB_FINANCES = 24,
    TEAM_TAB_FREE_AGENTS = 25,
    TEAM_TAB_SALARY_REPORT = 26,
    TEAM_TAB_SCOUTING = 27,
    TEAM_TAB_PERSONNEL = 28,
    TEAM_TAB_SCHEDULE = 29,
    TEAM_TAB_BATTING_LEADERS = 30,
    TEAM_TAB_PITCHING_LEADERS = 31,
    TEAM_TAB_FIELDING_LEADERS = 32,
    TEAM_TAB_RANKINGS = 33,
    TEAM_TAB_NEWS = 34,
    TEAM_TAB_REPORTS = 35,
    TEAM_TAB_HISTORY = 36,
    TEAM_TAB_ADVANCED = 38,
};

// The page's events (menu codes and widget ids) that the handler answers.
enum TEAM_PAGE_EVENT : int32_t {
    TEAM_EVENT_MANAGER_LINEUP = 54,        // 54..57: ask the manager for lineup L
    TEAM_EVENT_MANAGER_ALL_CHARTS = 59,
    TEAM_EVENT_MANAGER_CHART = 60,         // 60..63
    TEAM_EVENT_MANAGER_STAFF = 70,
    TEAM_EVENT_CLEAR_LINEUP = 90,          // 90..93
    TEAM_EVENT_CLEAR_ALL_LINEUPS = 95,
    TEAM_EVENT_COACH_ALL_LINEUPS = 96,
    TEAM_EVENT_COACH_LINEUP = 100,         // 100..103
    TEAM_EVENT_CLEAR_CHART = 110,          // 110..113
    TEAM_EVENT_CLEAR_ALL_CHARTS = 115,
    TEAM_EVENT_COACH_ALL_CHARTS = 116,
    TEAM_EVENT_COACH_CHART = 120,          // 120..123
    TEAM_EVENT_CLEAR_STAFF = 130,
    TEAM_EVENT_COACH_STAFF = 140,
    TEAM_EVENT_ROTATION_SIZE = 150,
    TEAM_EVENT_ROTATION_MODE = 151,
    TEAM_EVENT_NEXT_STARTER = 152,
    TEAM_EVENT_SCOPE_ACTIVE = 160,
    TEAM_EVENT_SCOPE_ALL = 161,
    TEAM_EVENT_AI_SET_UP_TEAM = 168,
    TEAM_EVENT_SCOPE_SECOND = 169,
    TEAM_EVENT_AI_MINOR_SYSTEM = 170,
    TEAM_EVENT_SPOT_STARTER_PCT = 175,
    TEAM_EVENT_FICTIONAL_PLAYERS = 176,
    TEAM_EVENT_AFFILIATE = 178,
    TEAM_EVENT_EXPORT_TEAM = 180,
    TEAM_EVENT_IMPORT_TEAM = 181,
    TEAM_EVENT_EXPORT_FTP = 182,
    TEAM_EVENT_IMPORT_FTP = 183,
    TEAM_EVENT_RATINGS_SCOUT = 184,  // value: -1 the scouting association, else a coach id
    TEAM_EVENT_EXTENSION_OFFERS = 193,
    TEAM_EVENT_CHART_FROM_LINEUP = 191,
    TEAM_EVENT_CHARTS_FROM_LINEUPS = 192,
    TEAM_EVENT_COPY_LINEUP = 194,
    TEAM_EVENT_PASTE_LINEUP = 195,
    TEAM_EVENT_COPY_CHART = 198,
    TEAM_EVENT_PASTE_CHART = 199,
    TEAM_EVENT_STARTS = 300,  // 300 + position code; value: utility entry 0 or 1
    TEAM_EVENT_MANAGER_ALL_LINEUPS = 410,
    TEAM_EVENT_SCOUT_TEAM_OK = 20,  // 20..23: the scouting question's "OK": team, organisation, quick team,
    TEAM_EVENT_SCOUT_LAST_OK = 23,  // quick organisation
    TEAM_EVENT_SCOUT_TEAM = 3000000,  // + the scout's coach id; 4000000 quick, 5000000 organisation,
    TEAM_EVENT_SCOUT_LAST = 6999999,  // 6000000 quick organisation
    TEAM_EVENT_FIRST_REPORT = 31,  // 31..51: the report chosen on the reports tab
    TEAM_EVENT_LAST_REPORT = 51,
    TEAM_EVENT_MINOR_SYSTEM_REPORT = 196,
    TEAM_EVENT_SALARY_REPORT = 197,
    TEAM_EVENT_EDIT_FINANCIALS = 531,
    TEAM_EVENT_NO_PINCH_IF_TIRED = 171,
    TEAM_EVENT_NEVER_PINCH_HIT = 172,
    TEAM_EVENT_PITCH_COUNT = 173,
    TEAM_EVENT_PLAYER_MODE = 174,
    TEAM_EVENT_FORCE_POSITION = 185,
    TEAM_EVENT_MANAGER_STRATEGY = 162,
    TEAM_EVENT_RESET_STRATEGY = 163,
    TEAM_EVENT_STRATEGY_TO_ALL = 164,
    TEAM_EVENT_STRATEGY_TO_TIMES = 165,
    TEAM_EVENT_STRATEGY_TO_SITUATIONS = 166,
    TEAM_EVENT_COACH_STRATEGY = 167,
    TEAM_EVENT_COPY_STRATEGY = 419,
    TEAM_EVENT_PASTE_STRATEGY = 420,
    TEAM_EVENT_IMPORT_STRATEGY = 421,
    TEAM_EVENT_IMPORT_STRATEGY_CONFIRM = 422,  // "Confirm" of the strategy file chooser
    TEAM_EVENT_EXPORT_STRATEGY = 423,
    TEAM_EVENT_STRATEGY_FILE_HELP = 424,       // "Help" of the strategy file chooser
    TEAM_EVENT_SIT_TIRED_STARTER = 186,
    TEAM_EVENT_USE_DAY_LINEUPS = 401,
    TEAM_EVENT_ALTERNATIVE_LINEUP = 402,
    TEAM_EVENT_DEPTH_CHART_STARTS = 403,
    TEAM_EVENT_CLEAR_AFTER_USE = 404,
    TEAM_EVENT_CLEAR_DAY_LINEUPS = 405,
    TEAM_EVENT_FILL_DAY_LINEUPS = 406,
    TEAM_EVENT_CLEAR_DAY_LINEUP = 407,   // value: weekday + 1
    TEAM_EVENT_PASTE_DAY_LINEUP = 408,   // value: weekday + 1
    TEAM_EVENT_DAY_POSITION = 409,       // value: weekday x 10 + slot + 1
    // The finances and scouting budget tabs.
    TEAM_EVENT_TEAM_FOCUS = 153,
    TEAM_EVENT_TICKET_PRICE = 154,
    TEAM_EVENT_SHOW_LAST_YEAR = 418,
    TEAM_EVENT_LEADER_POSITION = 416,  // value: 20 + the fielding position, 20 "Combined"
    TEAM_EVENT_LEADER_PLAYERS = 417,   // value: the pitchers' class 0..3
    TEAM_EVENT_SCOUTING_BUDGET = 430,
    TEAM_EVENT_SCOUTING_MAJOR = 431,  // 431..434: major, minor, international, amateur shares
    TEAM_EVENT_SCOUTING_AMATEUR = 434,
    TEAM_EVENT_OPPONENT_REPORTS = 435,
    // The team editor: the widget ids of its fields (team_editor_tab.cpp).
    TEAM_EVENT_EDITOR_FIRST = 500,
    TEAM_EVENT_EDIT_BALLPARK = 530,
    TEAM_EVENT_TEAM_COLORS = 528,
    TEAM_EVENT_OWNER_PROFILE = 541,
    TEAM_EVENT_EDITOR_LAST = 541,
};

// A remembered view of each panel of the transactions tabs: a set of ten per number of panels shown on
// the overview, and one set each for the disabled list, minor leagues, waivers and trade status tabs. A
// list kind of 0 is not chosen yet: the tab puts its default there.
struct ROSTER_PANEL_VIEWS {
    static SMALL_LIST_STATE unchosen() { return SMALL_LIST_STATE{0, 0, -1}; }
    ROSTER_PANEL_VIEWS() {
        for (auto& set : overview) std::fill(set, set + 10, unchosen());
        for (SMALL_LIST_STATE* set : {disabled_list, minor_leagues, waivers, trade_status})
            std::fill(set, set + (set == disabled_list ? 2 : set == minor_leagues ? 9 : 4), unchosen());
    }
    SMALL_LIST_STATE overview[10][10];
    SMALL_LIST_STATE disabled_list[2];
    SMALL_LIST_STATE minor_leagues[9];
    SMALL_LIST_STATE waivers[4];
    SMALL_LIST_STATE trade_status[4];
};

// The team pages' program-wide choices, not saved: they start with these values at program start and
// are shared by every team page. The list's position filter and the one-shot flag that keeps it (and the
// category) over the next rebuild are the player lists' shared state (player_list_state()).
struct TEAM_PAGE_SETTINGS {
    int32_t roster_scope = 0;  // 0 active roster, 1 40-man (or reserve) roster, 2 organisation
    int32_t player_list_category = 0;
    int32_t list_view_setting = 1;  // the view slot of every player list of the page
    int32_t team_level_hint = 0;
    int32_t selected_strategy_time = 0;
    int32_t selected_score_situation = 0;
    SMALL_LIST_STATE seven_day_roster;  // the compact roster list of the seven-day tab
    ROSTER_PANEL_VIEWS roster_panel_views;
};
TEAM_PAGE_SETTINGS& team_page_settings();

// Asks the next rebuild of a team page to keep its player list's category and position filter.
void keep_team_player_list_state();

// The drag source values of the page's player buttons: 0 from outside (a roster list), lineup + 1 from a
// lineup slot, the position code from a depth chart cell, the role code from a staff slot.
constexpr int32_t TEAM_DROP_FROM_OUTSIDE = 0;

class TEAM_PAGE : public PAGE_BASE {
public:
    // By value: the team, the tab item and the player shown on the player strategy tab.
    TEAM_PAGE(int32_t team_id, int32_t tab_item_id, int32_t selected_player_id);
    // From a link: its fields in order; a field that does not read stops the reading with an error box.
    explicit TEAM_PAGE(const PAGE_LINK& link);
    ~TEAM_PAGE() override;

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    int32_t help_tab() const override { return tab_item_id; }
    void create_page() override;

    // The call-back of the lineup position boxes (codes 1..40) and the strategy cell menus.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t code);

    // Reads the strategy file of the folder into the team - whole, or not at all - and says which it was
    // (the file chooser's "Confirm").
    int32_t import_strategy(const FOLDER& folder, const char* name);

    // May the current human manager change this team?
    bool has_rights() const;
    // The tab list the team gets for the tab item (lists A to E), with its record count.
    static const PANEL_FRAME_TAB* choose_tab_list(const TEAM& team, int32_t tab_item_id, int32_t& count);
    // The requested tab item corrected for the team: the minor leagues tab without affiliates and the
    // disabled list of an affiliate become the transactions overview.
    static int32_t correct_tab_item(const TEAM& team, int32_t tab_item_id);

    // --- Fields ----------------------------------------------------------------------------------
    int32_t user_id = -1;  // the shown team
    int32_t tab_item_id = 0;
    int32_t selected_player_id = 0;
    int32_t scouting_coach_id = 0;  // the scout of the pending scouting question
    int32_t team_report_id = 0;
    int32_t development_time_frame = 0;
    int32_t development_rating_kind = 0;
    uint8_t show_last_year = 0;
    TEAM* team = nullptr;
    std::vector<PANEL_FRAME_TAB> frame_tabs;  // the records of the frame's tab list
    PANEL_FRAME* panel_frame = nullptr;
    WM_MENU* holder_area_menu = nullptr;
    WM_MENU* roster_scope_menu = nullptr;
    WM_MENU* action_menu = nullptr;  // the tab's "Action" menu
    WM_MENU* clear_menu = nullptr;   // the lineup tab's "Clear" menu
    WM_MENU* file_menu = nullptr;    // the "Import/Export" menu of the team or of the strategy files
    PLAYER_LIST_PANEL* list_panel = nullptr;  // the team's player list
    SMALL_PLAYER_LIST_PANEL* seven_day_roster_list = nullptr;
    PTRARRAY possible_free_agents{50, 50};  // the players listed on the possible free agents tab
    // The news tab: the team's messages of the chosen filter, the list and the message shown beside it.
    int32_t news_filter = 2010;
    int32_t selected_message_id = 0;
    PTRARRAY news_messages{50, 50};
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_SCRIPT* unwritten_page_label = nullptr;  // a report tab whose page could not be written
    // The transactions tabs: the roster panels, the strip below them with its legend, the scout menu and
    // the button to the minor league system report.
    SMALL_PLAYER_LIST_PANEL* roster_list_panels[10] = {};
    WM_SCRIPT* roster_strip = nullptr;
    HYPER_TEXT* roster_strip_text_widget = nullptr;
    WM_MENU* scouting_menu = nullptr;
    WM_BUTTON* minor_system_button = nullptr;
    // The lineup, depth chart and staff widgets; for a shown slot one of label and button is set.
    WM_GRID* lineup_grids[TEAM_LINEUPS] = {};
    WM_GRID* depth_chart_grids[TEAM_LINEUPS] = {};
    WM_SCRIPT* lineup_slot_labels[TEAM_LINEUPS][TEAM_LINEUP_SLOTS] = {};
    WM_BUTTON* lineup_slot_buttons[TEAM_LINEUPS][TEAM_LINEUP_SLOTS] = {};
    WM_SCRIPT* depth_chart_labels[TEAM_LINEUPS][TEAM_DEPTH_CHART_POSITIONS][4] = {};
    WM_BUTTON* depth_chart_buttons[TEAM_LINEUPS][TEAM_DEPTH_CHART_POSITIONS][4] = {};
    WM_GRID* staff_grids[6] = {};
    WM_SCRIPT* staff_labels[6][6] = {};
    WM_BUTTON* staff_buttons[6][6] = {};
    WM_GRID* rotation_settings_grid = nullptr;
    // The seven-day lineups: per weekday (0 Sunday) its title, lineup table, slots, starter cell and buttons.
    WM_SCRIPT* seven_day_titles[TEAM_DAYS_OF_WEEK] = {};
    WM_GRID* seven_day_grids[TEAM_DAYS_OF_WEEK] = {};
    WM_SCRIPT* seven_day_slot_labels[TEAM_DAYS_OF_WEEK][TEAM_LINEUP_SLOTS] = {};
    WM_BUTTON* seven_day_slot_buttons[TEAM_DAYS_OF_WEEK][TEAM_LINEUP_SLOTS] = {};
    WM_SCRIPT* seven_day_starter_labels[TEAM_DAYS_OF_WEEK] = {};
    WM_BUTTON* seven_day_starter_buttons[TEAM_DAYS_OF_WEEK] = {};
    WM_BUTTON* seven_day_paste_buttons[TEAM_DAYS_OF_WEEK] = {};
    uint8_t seven_day_has_game[TEAM_DAYS_OF_WEEK] = {};
    WM_GRID* seven_day_settings_grid = nullptr;
    // The overall strategy: the grid of the chosen cell, the roster preferences, the two view menus, and
    // the clipboard of one cell that lives with this page.
    WM_GRID* strategy_grid = nullptr;
    WM_GRID* roster_strategy_grid = nullptr;
    WM_MENU* strategy_time_menu = nullptr;
    WM_MENU* strategy_situation_menu = nullptr;
    STRATEGY_SETTINGS strategy_clipboard;
    uint8_t strategy_clipboard_filled = 0;
    // The player strategy: the strip a name is dropped on, its two grids and the boxes of the chosen player.
    WM_SCRIPT* player_strategy_area = nullptr;
    WM_GRID* player_offence_grid = nullptr;
    WM_GRID* player_pitching_grid = nullptr;
    WM_LIST_BOX* player_force_box = nullptr;
    WM_TEXT_EDIT* player_pitch_count_field = nullptr;
    // The team editor: the city search typed last (used by one rebuild) and its two grids.
    std::string city_search_text;
    WM_GRID* editor_grid = nullptr;
    WM_GRID* ballpark_grid = nullptr;
    // The finances tab: owner (the lines of his profile panel), general information, budget and overview
    // grids, and the owner's profile panel with his portrait.
    WM_GRID* finance_grids[4] = {};
    WEXO_PROFILE_PANEL_GRID* owner_panel = nullptr;
    // The scouting tab: the director's profile panel with his portrait, the budget grid, its field, the
    // five share sliders (the last shows the unassigned share) with their values and labels.
    WEXO_PROFILE_PANEL_GRID* scouting_director_panel = nullptr;
    WM_GRID* scouting_budget_grid = nullptr;
    WM_TEXT_EDIT* scouting_budget_field = nullptr;
    // "Send reports on upcoming opponents during regular season" of the scouting director.
    WM_CHECK_BOX* opponent_reports_box = nullptr;
    WM_SCROLLBAR* scouting_sliders[5] = {};
    WM_SCRIPT* scouting_value_labels[5] = {};
    PARAMETER* scouting_slider_values[5] = {};  // owned; made once for the page's life
    // The leader tabs: the boxes, the menu above them, the notice of a team without its league.
    std::vector<LEADER_BOX_WIDGETS> leader_boxes;
    WM_MENU* leaders_menu = nullptr;
    WM_GRID* leaders_notice = nullptr;
    // The player development report: its two menus and its table.
    WM_MENU* development_menus[2] = {};
    // The reports tab: its report menu and the browser panel of the shown report.
    WM_MENU* report_menu = nullptr;
    BROWSER_PANEL* report_panel = nullptr;
    WM_GRID* development_grid = nullptr;
    // The advanced info tab: its three columns.
    WM_GRID* advanced_grids[3] = {};
    // The advanced tab's chart of the home games' attendance (null when the area is too low for it).
    WM_SCRIPT* attendance_chart = nullptr;
    // The record and rankings tab: the record, batting and pitching boxes.
    WM_GRID* record_grids[3] = {};
    // The personnel tab: one grid per role shown.
    std::vector<WM_GRID*> personnel_grids;

    // Sets the five share sliders from the team and rewrites their labels in place.
    void update_scouting_budget_labels();

private:
    void construct_common(int32_t team_id);
    void clear_tab_widgets();
    void build_content(int32_t shown_tab);
    void build_roster_tab();
    void build_action_menu();
    void build_roster_panels_tab();
    void build_scouting_menu();
    void build_free_agents_tab();
    void offer_minor_league_extensions();
    void build_lineups_tab(int32_t lineup);
    void build_lineups_overview_tab();
    void build_depth_charts_tab(int32_t lineup);
    void build_pitching_staff_tab();
    void build_seven_day_tab();
    void build_strategy_tab();
    void build_player_strategy_tab();
    int32_t handle_player_strategy_event(WM_SCREEN_OBJECT* object, int32_t event);
    int32_t handle_strategy_event(int32_t event);
    // The events of the team and strategy file exchange; the chooser's "Confirm" comes from the chooser.
    int32_t handle_file_exchange_event(int32_t event, WM_SCREEN_OBJECT* object = nullptr);
    int32_t handle_scouting_event(int32_t event);
    int32_t handle_seven_day_event(WM_SCREEN_OBJECT* object, int32_t event, int32_t value);
    void build_unwritten_page(const char* caption);
    void build_report_page_tab(const char* maker, int32_t log_kind, const char* caption);
    void build_history_tab();
    void build_team_editor_tab();
    int32_t handle_team_editor_event(WM_SCREEN_OBJECT* object, int32_t event);
    void build_finances_tab();
    int32_t handle_finances_event(WM_SCREEN_OBJECT* object, int32_t event);
    void build_scouting_budget_tab();
    int32_t handle_scouting_budget_event(WM_SCREEN_OBJECT* object, int32_t event);
    void build_personnel_tab();
    void build_record_tab();
    void build_advanced_tab();
    void build_development_report();
    // The reports tab: the report menu and the chosen report in a browser panel (or the development report).
    void build_reports_tab();
    void build_home_tab();
    void build_leaders_tab(int32_t tab);
    int32_t handle_leaders_event(int32_t event, int32_t value);
    void build_player_list(int32_t mode);
    void build_news_tab();
    void show_selected_message();
    static int32_t handle_news_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t value);
    void build_depth_chart_table(int32_t lineup, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void build_lineup_table(int32_t lineup, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool small);
    void create_additional_holder_area_menus();
    WM_MENU* new_bottom_menu(const char* caption, int32_t width);
    void set_page_title();
    int32_t handle_tab_event(WM_SCREEN_OBJECT* object, int32_t event, int32_t value);
    int32_t open_team_page(int32_t team_id, int32_t tab);
    void ask_staff_for_lineups(int32_t event, int32_t value);
};

// The drop handler of the page's player buttons (lineups, depth charts, staff): what the dragged player
// (value1: his id, value2: the source value) does where he is dropped.
int32_t roster_drag_and_drop_callback(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t event,
                                      intptr_t player_id, intptr_t source);

// Puts the player into the slot (1..9) of the weekday's lineup, from wherever he stood that day (slot or
// starter). A refused put - the last free slot of a day without the designated hitter stays the
// pitcher's - leaves the day as it was.
bool put_into_day_lineup(TEAM& team, int32_t day, int32_t player_id, int32_t spot);

// The text of the strip under the roster panels: the legend of the roster markers of the rules in force in
// the top league, then the invitation to drop a player there to release him.
std::string roster_strip_text(const TEAM& team, const LEAGUE* top);

// The season a staff contract with that many years left (this one included) ends in: one later in the
// offseason, when the season's year has not turned yet.
int32_t personnel_contract_end_year(const LEAGUE* league, int32_t years_left);

// The money the team may still spend on free agents (extensions false: the budget room with the open
// offers, plus the cash) or on extensions (the budget less scouting, staff and next season's payroll, plus
// the cash unless the owner decides the budget); capped says the league's salary cap limits it. Never
// below 0.
int64_t team_money_for_signings(TEAM& team, const LEAGUE& league, bool extensions, bool& capped);

// Games behind as the record shows them: "-" for none, whole games without decimals, else one decimal
// without a leading zero (".5").
std::string games_behind_figure(double gb);
// The team's place in its sub-league's wild-card race, read from the league's candidates without
// touching the standings: 0 when it leads its division, 1 for the teams holding a place or level with
// the last one.
int32_t wild_card_place(const LEAGUE& league, const TEAM& team);
// The team's played regular-season games of its league counted by the tab itself: against left- and
// right-handed starters, and its last ten.
struct TEAM_SPLIT_COUNT {
    int32_t lefty_w = 0, lefty_l = 0, righty_w = 0, righty_l = 0, last_ten_w = 0, last_ten_l = 0;
};
TEAM_SPLIT_COUNT count_team_games(const TEAM& team, const PTRARRAY& scheduled_games);

// One team's figure in a league ranking; a team without one ranks after every team with one.
struct TEAM_RANK_VALUE {
    int32_t team_id;
    double value;
    bool has_value;
};
// The team's place among the values, highest or lowest first (equal values by team id): the place of the
// first of its run of equal values, "t-" before it when it shares it ("t-2nd"); empty when it is missing.
std::string team_rank_text(std::vector<TEAM_RANK_VALUE> values, int32_t team_id, bool highest_first);
// A player's popularity score: local plus twice national popularity, an unknown (7) counting -1.
int32_t popularity_score(const PLAYER& player);
// The places a best-and-worst list of count players shows: the first five, 0 for "...", the last five.
std::vector<int32_t> best_and_worst_places(int32_t count);

// The codes of the development report's menus (TEAM_PAGE::handle_callback): 410 current, 411 potential
// ratings; 415 + the time frame (0 previous report, 1 to 3 at least that many years, 4 the first report).
constexpr int32_t TEAM_CODE_CURRENT_RATINGS = 410;
constexpr int32_t TEAM_CODE_FIRST_TIME_FRAME = 415;
constexpr int32_t TEAM_DEVELOPMENT_REPORT = 37;
// The caption of a report of the reports tab's "Select Report" menu (31..51); empty for another id.
const char* team_report_caption(int32_t id);
// The earlier report of the player the development report compares with, from his report history: one of
// the scout's, or made for the manager's team; none when the time frame has none.
const SCOUTING_REPORT* find_comparison_scouting_report(const PLAYER& player, int32_t scout_id, int32_t manager_team_id,
                                                       int32_t time_frame, const CALENDAR_DATE& today);
// The three ratings the report compares, current or potential (a potential never below the current one):
// contact, power, eye for a hitter; stuff, movement, control for a pitcher.
std::array<int32_t, 3> development_ratings(const SCOUTING_REPORT& report, bool pitcher, bool potential);

// Puts the team page's maker into the page factory.
void install_team_page();
