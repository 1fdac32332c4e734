// The game setup page: the settings of the loaded world (Global Setup, Player & Picture Options, AI
// Options, Almanac and Online Options) and, for the league picked in the title bar or the league selector,
// its names, rules, options, historical settings and strategy. Every control writes its setting at once,
// with the corrections, league events and warnings that go with it; there is no apply step. The league
// tabs share the new game page's table of league settings (pages/new_game/league_editor.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "framework/panel_frame.h"

class CONFIG_FILE;
class DATABASE;
class DATE_SELECTOR;
class ENTER_TEXT_DIALOG;
class LEAGUE;
class WM_GRID;
class WM_MENU;
class WM_TEXT_EDIT;
struct LEAGUE_SETTING_BINDING;

constexpr int32_t GAME_SETUP_PAGE_ID = 21;

// The tab item ids of the page's frame; the league selector (7) has no tab of its own.
enum GAME_SETUP_TAB : int32_t {
    SETUP_TAB_NAMES = 2,
    SETUP_TAB_RULES = 3,
    SETUP_TAB_OPTIONS = 4,
    SETUP_TAB_STRATEGY = 5,
    SETUP_TAB_LEAGUE = 6,  // "League Setup" and its first sub tab "Functions"
    SETUP_TAB_SELECTOR = 7,
    SETUP_TAB_GLOBAL = 8,
    SETUP_TAB_PLAYERS = 9,
    SETUP_TAB_AI = 10,
    SETUP_TAB_ALMANAC = 11,
    SETUP_TAB_ONLINE = 12,
    SETUP_TAB_HISTORICAL = 13,
};

// The codes of the page's buttons and menus (widget codes go to handle_callback, events to handle_page).
enum GAME_SETUP_CODE : int32_t {
    SETUP_CODE_ADD_LEAGUE = 510,
    SETUP_CODE_ALL_MINOR_LEVELS = 10,
    SETUP_CODE_LEAGUE_BUTTON = 100000,
    SETUP_EVENT_SELECT_LEAGUE = 516,
    SETUP_EVENT_ADD_TEMPLATE = 5024,
    SETUP_EVENT_SAVE_TEMPLATE = 5026,
    SETUP_EVENT_CUSTOMIZE_PLAYOFFS = 5110,
    SETUP_EVENT_EVOLUTION = 2321,
    SETUP_EVENT_EVOLUTION_TOPIC = 2322,
    SETUP_EVENT_TEAM_NATION = 50000,
    SETUP_EVENT_POSITION_ERRORS = 3074,
    SETUP_EVENT_POSITION_RANGE = 3075,
    SETUP_EVENT_RESTORE_DEFAULTS = 3068,
    SETUP_EVENT_RESTORE_DEFAULTS_OK = 3069,
    SETUP_EVENT_IMPORT_YEAR = 5106,
    SETUP_EVENT_IMPORT_YEAR_OK = 5107,
    SETUP_EVENT_NO_BEARD = 999,
    SETUP_EVENT_BEARD = 1000,  // + the beard's index in the face kit
};

// Writes a byte flag as its decimal text under the key ("1"/"0" for a flag); the file's own result.
bool set_config_flag(uint8_t value, CONFIG_FILE& config, const char* key);

class GAME_SETUP_PAGE : public PAGE_BASE {
public:
    GAME_SETUP_PAGE(int32_t league, int32_t tab);
    // From a page link: user id, league id and tab item id; a link of the two fields the bars and pages
    // open the page with (league id and tab) reads as those. An unreadable link gives the first league
    // and "Global Setup".
    explicit GAME_SETUP_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t extra_monitor() override;
    // F1's help: the page's help for the shown tab (the league selector's 7 as 107).
    int32_t help_tab() const override { return tab_item_id == SETUP_TAB_SELECTOR ? 107 : tab_item_id; }

    // The widget call-back of every setting (user data: the page, value: the setting's code).
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t code);

    // The edited league, or null.
    LEAGUE* league() const;
    // The league tabs are shown (tab item ids below the selector, and the historical tab).
    bool on_league_tab() const { return tab_item_id < SETUP_TAB_SELECTOR || tab_item_id == SETUP_TAB_HISTORICAL; }

    int32_t user_id = 0;
    int32_t league_id = 0;
    int32_t tab_item_id = SETUP_TAB_GLOBAL;
    PANEL_FRAME* frame = nullptr;
    WM_TEXT_EDIT* current_text_field = nullptr;
    DATE_SELECTOR* allstar_date_selector = nullptr;
    DATE_SELECTOR* trade_deadline_date_selector = nullptr;
    DATE_SELECTOR* roster_expand_date_selector = nullptr;
    DATE_SELECTOR* draft_date_selector = nullptr;
    DATE_SELECTOR* start_date_selector = nullptr;
    uint8_t add_league_requested = 0;
    // The league's structure before minor leagues are made from it: sub-leagues, divisions of each,
    // teams of each division.
    int32_t structure_buffer[103] = {};
    std::vector<PANEL_FRAME_TAB> tabs;
    WM_GRID* left_grid = nullptr;
    WM_GRID* right_grid = nullptr;
    WM_GRID* third_grid = nullptr;  // the "Functions" tab's third column
    ENTER_TEXT_DIALOG* text_dialog = nullptr;  // the open roster file or template name box
    WM_MENU* league_menu = nullptr;
    WM_MENU* files_menu = nullptr;
    WM_MENU* functions_menu = nullptr;
    WM_MENU* minor_league_menu = nullptr;
    WM_MENU* templates_menu = nullptr;
    WM_SCREEN_OBJECT* add_league_button = nullptr;
    int32_t pending_import_year = 0;  // the year "Select which settings to import" asks about
    WM_TEXT_EDIT* no_beard_field = nullptr;
    std::vector<WM_TEXT_EDIT*> beard_fields;  // in the face kit's beard order; owned by the frame

    void load_structure_from_league();

private:
    void resolve_league();
    void build_setup_frame();
    void build_league_selector();
    void build_league_menus(LEAGUE& league);
    void build_world_tab(int32_t tab);
    void build_names_tab(LEAGUE& league);
    void build_settings_tab(LEAGUE& league, int32_t tab);
    void build_playoff_rows(LEAGUE& league, void* rows);
    int32_t open_tab(int32_t tab);

    int32_t on_world_code(WM_SCREEN_OBJECT* object, int32_t code);
    int32_t on_names_code(WM_SCREEN_OBJECT* object, int32_t code);
    int32_t on_league_setting(WM_SCREEN_OBJECT* object, const LEAGUE_SETTING_BINDING& binding);
    int32_t on_date_selector(DATE_SELECTOR* selector);
    int32_t store_beard_frequency(WM_SCREEN_OBJECT* object, int32_t event);
    int32_t add_minor_leagues(int32_t code);
    int32_t open_playoff_dialog();
    // The league functions (game_setup_commissioner.cpp).
    void build_league_functions_tab(LEAGUE& league);
    int32_t on_commissioner_code(WM_SCREEN_OBJECT* object, int32_t code);
    std::string typed_text();
    int32_t on_online_code(int32_t code);
    void open_password_box(const char* title, const char* prompt, int32_t ok, int32_t cancel);
};

// Puts the page's maker into the page factory.
void install_game_setup_page();

// The league the page opens on for a league id: that league unless it is 0 or names no league, else the
// first league of the world that is not deleted; 0 without one.
int32_t game_setup_league_id(DATABASE& database, int32_t league_id);

// The league events a setting of the league puts into the world's calendar: the amateur draft and its
// published pool (draft on), the published pool for a reveal lead time, the trading deadline, roster
// expansion, the rule 5 draft and spring training. Each deletes the events of its kind first. The pool is
// published 30 days before the draft, or late_reveal_days before it when that day has passed.
void apply_draft_events(DATABASE& database, LEAGUE& league, int32_t late_reveal_days = 0);
void apply_pool_reveal_event(DATABASE& database, LEAGUE& league);
void apply_trading_event(DATABASE& database, LEAGUE& league);
void apply_roster_expansion_event(DATABASE& database, LEAGUE& league);
void apply_rule5_event(DATABASE& database, LEAGUE& league);
void apply_spring_training_event(DATABASE& database, LEAGUE& league);
// Every active player is rated again: by the scouting association, then by the scouting director of each
// human-run team, each pass with its progress window.
void rescout_all_players(DATABASE& db);

// The warning the rule 5 draft gets in an online league when it falls between the pool's reveal and the
// draft; empty for none.
std::string rule5_warning(const DATABASE& database, const LEAGUE& league);
