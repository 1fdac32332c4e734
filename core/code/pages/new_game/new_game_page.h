// The new game page: the user names the game, sets its starting year and game-wide options, adds leagues
// (standard presets, fictional leagues and their minor leagues) and edits each league on the editor to the
// right (league_editor.h). Everything it edits lives in the setup database (gs_setup_database); every
// control writes at once and the page is rebuilt from the stored values. "Start Game" opens the human
// managers dialog, whose confirm asks the page's per-frame step to create the game.
#pragma once

#include <cstdint>

#include "creation/fictional_league.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"

class ADD_MANAGER_DIALOG;
class DATABASE;
class DATE_SELECTOR;
class ENTER_TEXT_DIALOG;
class LEAGUE;
class PANEL_FRAME;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_TEXT_EDIT;

// The tabs of the two panels.
enum NEW_GAME_TAB : int32_t {
    LEAGUE_TAB_STRUCTURE = 1,
    LEAGUE_TAB_NAMES = 2,
    LEAGUE_TAB_RULES = 3,
    LEAGUE_TAB_OPTIONS = 4,
    LEAGUE_TAB_STRATEGY = 5,
    LEAGUE_TAB_HISTORICAL = 13,
    SETUP_TAB_GAME_OPTIONS = 7,
    SETUP_TAB_CREATE_GAME = 8,
};

// The page events of the bottom bar, the editor's menus and the template dialog.
enum NEW_GAME_EVENT : int32_t {
    NEW_GAME_START = 1,
    NEW_GAME_DELETE_LEAGUE = 5,
    NEW_GAME_RANDOM_CITIES = 505,
    NEW_GAME_RANDOM_NICKNAMES = 506,
    NEW_GAME_CANCEL = 513,
    NEW_GAME_LOAD_TEMPLATE = 5024,
    NEW_GAME_SAVE_TEMPLATE = 5026,
    NEW_GAME_SAVE_TEMPLATE_OK = 5027,
    NEW_GAME_EVOLUTION = 2321,
    NEW_GAME_EVOLUTION_TOPIC = 2322,
    NEW_GAME_TEAM_NATION = 50000,
    NEW_GAME_IMPORT_YEAR = 5106,
    NEW_GAME_IMPORT_YEAR_OK = 5107,
    NEW_GAME_POSITION_RANGE = 3075,
    NEW_GAME_POSITION_ERRORS = 3074,
};

// The call-back codes of the managers dialog's two buttons.
constexpr int32_t NEW_GAME_MANAGERS_CONFIRM = 511;
constexpr int32_t NEW_GAME_MANAGERS_CANCEL = 512;

// The number of preset boxes on the "Create Game" tab (the page keeps one slot more).
constexpr int32_t NEW_GAME_PRESET_BOXES = 10;

class GAME_CREATE_NEW_GAME_PAGE : public PAGE_BASE {
public:
    GAME_CREATE_NEW_GAME_PAGE(int32_t league_id, bool opened_from_start_screen, bool wizard, int32_t league_tab,
                              int32_t setup_tab);
    // The page a link builds: no league, tabs Structure and "Create Game", no wizard.
    GAME_CREATE_NEW_GAME_PAGE();

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t extra_monitor() override;

    // The widget call-back of every control of the page (user data: the page, code: what changed).
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t code);

    // The structure buffer: 2 sub-leagues of 2 divisions of 4 teams, 2 in every other division slot.
    void set_default_structure();
    // The selected league's shape (at most 2 sub-leagues of 50 divisions), 2 in the slots beyond its
    // division counts; all 0 when the league does not exist.
    void load_structure_from_league();

    // The selected league of the setup database, or null.
    LEAGUE* selected_league() const;
    // F1: the help of the selected league's editor tab; without a league the "Game Options" tab's help, or
    // on the "Create Game" tab the overview of making a game.
    int32_t help_tab() const override;
    const char* help_page_name() const override;

    int32_t league_id = 0;
    uint8_t reserved = 0;
    uint8_t wizard_requested = 0;
    uint8_t opened_from_start_screen = 0;
    PANEL_FRAME* setup_panel = nullptr;
    PANEL_FRAME* league_panel = nullptr;
    int32_t league_tab_item_id = LEAGUE_TAB_STRUCTURE;
    int32_t setup_tab_item_id = SETUP_TAB_CREATE_GAME;
    int32_t league_grid_scroll = -1;
    int32_t import_year = 0;  // the year chosen in the strategy tab's import list, until its question is answered
    WM_GRID* league_grid = nullptr;
    WM_CHECK_BOX* standard_league_boxes[NEW_GAME_PRESET_BOXES + 1] = {};
    WM_TEXT_EDIT* last_number_field = nullptr;
    WM_TEXT_EDIT* start_year_field = nullptr;
    DATE_SELECTOR* trade_deadline_date_selector = nullptr;
    DATE_SELECTOR* roster_expand_date_selector = nullptr;
    DATE_SELECTOR* draft_date_selector = nullptr;
    DATE_SELECTOR* preferred_start_date_selector = nullptr;
    DATE_SELECTOR* allstar_date_selector = nullptr;
    LEAGUE_STRUCTURE structure;

    // Widgets of the last build the tests and the call-back look at.
    WM_GRID* names_grid = nullptr;
    WM_GRID* option_grid = nullptr;
    WM_GRID* structure_grid = nullptr;
    WM_SCREEN_OBJECT* start_button = nullptr;
    WM_SCREEN_OBJECT* add_minor_league_menu = nullptr;
    WM_SCREEN_OBJECT* action_menu = nullptr;

private:
    // The tab records the two frames keep.
    PANEL_FRAME_TAB setup_tabs[2];
    PANEL_FRAME_TAB league_tabs[6];

    // The left panel (both tabs and the bottom bar) and the league editor on the right.
    void build_setup_panel();
    void build_create_game_tab();
    void build_game_options_tab();
    void build_bottom_bar();
    void build_league_editor();
    void build_structure_tab(LEAGUE& league);
    void build_names_tab(LEAGUE& league);
    void build_settings_tab(LEAGUE& league, int32_t tab);

    int32_t on_create_game_code(WM_SCREEN_OBJECT* object, int32_t code);
    int32_t on_structure_code(int32_t code, int32_t value);
    int32_t on_names_code(WM_SCREEN_OBJECT* object, int32_t code);
    int32_t on_game_option_code(WM_SCREEN_OBJECT* object, int32_t code);
    int32_t on_preset_box(WM_CHECK_BOX* box);
    void change_starting_year(const char* text);
    void rebuild_selected_league();
    int32_t on_date_selector(DATE_SELECTOR* selector);
    int32_t start_game();
    int32_t save_template(const char* name);
    int32_t open_new_page(int32_t league_tab, int32_t setup_tab);
};

// Opens the new game page on the setup database in the main area (the caller has made a fresh one and
// returns frame result 10 or 11). The start screen's historical road passes opened_from_start_screen;
// otherwise the wizard opens at the first frame when asked and the local user's "Always open wizard"
// option is on.
void open_new_game_page(bool opened_from_start_screen, bool wizard);
// The world's starting year from a typed text (1800 to 3000, a text that is no number gives 1800): the world's
// date, the leagues' dates and standard seasons, the scheduled games and the league events move with it.
void change_world_start_year(DATABASE& database, const char* text);
// Makes a fresh setup database, disables both bars' buttons and opens the page, as the upper bar's
// new-game command does.
void open_new_game_page_from_bar();
// Makes open_new_game_page_from_bar the upper bar's new-game command (the frame does not include the pages).
void install_new_game_page();

// The request of the managers dialog's confirm that the page's next frame creates the game.
bool& new_game_create_requested();
// The managers dialog of "Start Game" while it is open, or null.
ADD_MANAGER_DIALOG*& new_game_managers_dialog();
