// WIZARD_DIALOG ("League Creation Wizard"): adds one league to a world step by step, on the setup database
// of a new game or on the database of the running game. Four roads: a fictional league of any shape, a
// standard league from the preset builders, a historical league imported from the user's historical
// database, and a world template. The league being made lives in the database from the step that makes it and
// is edited in place; "Cancel" → "Yes" removes it and its affiliated leagues again.
#pragma once

#include <cstdint>
#include <string>

#include "creation/fictional_league.h"
#include "framework/dialog_base.h"

class DATABASE;
class DATE_SELECTOR;
class HUMAN_MANAGER;
class LEAGUE;
class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_TEXT_EDIT;

// The wizard's roads.
enum WIZARD_PATH : int32_t {
    WIZARD_WELCOME = 0,
    WIZARD_FICTIONAL = 1,
    WIZARD_STANDARD = 2,
    WIZARD_HISTORICAL = 3,
    WIZARD_TEMPLATE = 4,
};

// The pages a step of a road shows.
enum WIZARD_PAGE : int32_t {
    WIZARD_PAGE_WELCOME,
    WIZARD_PAGE_STRUCTURE,
    WIZARD_PAGE_STANDARD,
    WIZARD_PAGE_HISTORICAL_START,
    WIZARD_PAGE_NAMES,
    WIZARD_PAGE_MINORS,
    WIZARD_PAGE_HISTORICAL_OPTIONS,
    WIZARD_PAGE_SEASON,
    WIZARD_PAGE_SCHEDULE,
    WIZARD_PAGE_PICTURES,
    WIZARD_PAGE_LAST,
};

class WIZARD_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_NEXT = -1,
        ID_PREVIOUS = -2,
        ID_CANCEL = -3,
        ID_YES = -4,
        ID_ADVANCED = -5,
        ID_ALWAYS_OPEN = 6000,
        ID_NO = 6001,
        ID_FICTIONAL = 6002,
        ID_HISTORICAL = 6003,
        ID_STANDARD = 6004,
        ID_TEMPLATE = 6005,
        // Also the cancel button of the historical database's folder chooser.
        ID_INFORMATION_OK = 6015,
        WIZARD_CODE_HISTORICAL_SEASON = 6032,
        WIZARD_CODE_HISTORICAL_HISTORY = 6043,
        WIZARD_CODE_HISTORICAL_ERA = 6053,
        // The historical start's advanced form and the folder chooser of its database.
        WIZARD_CODE_HISTORICAL_PATH = 6012,
        WIZARD_CODE_HISTORICAL_PATH_CONFIRM = 6013,
        WIZARD_CODE_HISTORICAL_PATH_HELP = 6014,
        WIZARD_CODE_HISTORICAL_POTENTIAL = 6033,
        WIZARD_CODE_HISTORICAL_ADJUST_HITTERS = 6034,
        WIZARD_CODE_HISTORICAL_WEAKEN_HITTERS = 6035,
        WIZARD_CODE_HISTORICAL_ADJUST_PITCHERS = 6036,
        WIZARD_CODE_HISTORICAL_WEAKEN_PITCHERS = 6037,
        WIZARD_CODE_HISTORICAL_SPLITS = 6038,
        WIZARD_CODE_HISTORICAL_CURRENT = 6048,
        WIZARD_CODE_HISTORICAL_FIELDING = 6050,
        WIZARD_CODE_HISTORICAL_STAMINA = 6051,
        WIZARD_CODE_HISTORICAL_ADVANCED = 6052,
        WIZARD_CODE_HISTORICAL_OPTIMIZE = 6054,
        // The minor leagues of a historical league, and its season options.
        WIZARD_CODE_FULL_MINOR_ROSTERS = 6018,
        WIZARD_CODE_BLOCK_FICTIONAL = 6019,
        WIZARD_CODE_DEVELOPMENT = 6044,
        WIZARD_CODE_EXPAND = 6045,
        WIZARD_CODE_EXPANSION_DRAFT = 6046,
        WIZARD_CODE_IMPORT_FINANCIALS = 6047,
        WIZARD_CODE_PREVENT_POTENTIAL = 6055,
    };

    // start_historical opens the historical road's first step instead of the welcome page.
    WIZARD_DIALOG(DATABASE& database, bool start_historical);
    ~WIZARD_DIALOG() override;
    int32_t monitor() override;

    // Builds the page of the current road and step; false when the page needs the league being made and
    // finds none (the page stays empty).
    bool setup();
    int32_t handle_code(WM_SCREEN_OBJECT* widget, int32_t value);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t value);

    // The structure buffer from one of the 13 pre-defined shapes (anything else leaves it cleared).
    void apply_predefined_structure(int32_t choice);
    // The structure buffer from the league being made (2 teams in the slots beyond its divisions).
    void load_structure_from_league();

    // The page of a road's step, its title, the last step of the road.
    static WIZARD_PAGE page_of(int32_t path, int32_t step);
    static std::string title_of(int32_t path, int32_t step);
    static int32_t last_step_of(int32_t path);
    bool is_new_game() const;
    LEAGUE* league() const;

    DATABASE* database = nullptr;
    WM_GRID* content_grid = nullptr;
    WM_BUTTON* previous_button = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* advanced_mode_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_SCREEN_OBJECT* content = nullptr;
    uint8_t rebuild_requested = 0;
    uint8_t minor_level_flags[5] = {1, 1, 1, 1, 1};
    // The historical start shows its advanced form (every rating option) instead of the summary.
    uint8_t advanced_options = 0;
    int32_t path = WIZARD_WELCOME;
    int32_t league_id = -1;
    int32_t step = 0;
    HUMAN_MANAGER* manager = nullptr;
    std::string first_name = "Joe";
    std::string last_name = "Unknown";
    DATE_SELECTOR* date_selector = nullptr;
    DATE_SELECTOR* start_date_selector = nullptr;
    DATE_SELECTOR* allstar_date_selector = nullptr;
    LEAGUE_STRUCTURE structure;
    int32_t predefined_structure = 1;
    WM_MENU* team_menu = nullptr;  // "Select Team" of the manager page
    // The number field of the page read when it is complete (Return, or "Next Step"): the foreigner
    // percentage, the games per team or the starting year.
    WM_TEXT_EDIT* number_field = nullptr;

private:
    // The page builders (league_wizard_steps.cpp).
    void build_welcome();
    void build_structure(LEAGUE& league);
    void build_standard();
    void build_historical_start();
    void build_names(LEAGUE& league);
    void build_minors(LEAGUE& league);
    void build_historical_options(LEAGUE& league);
    void build_season(LEAGUE& league);
    void build_schedule(LEAGUE& league);
    void build_pictures(LEAGUE& league);
    void build_manager();
    void build_closing_text();
    // The page call-backs (false when the value is none of the page's).
    bool on_structure_code(LEAGUE& league, WM_SCREEN_OBJECT* widget, int32_t value);
    bool on_standard_code(int32_t value);
    bool on_names_code(LEAGUE& league, WM_SCREEN_OBJECT* widget, int32_t value);
    bool on_historical_start_code(WM_SCREEN_OBJECT* widget, int32_t value);
    bool on_minors_code(LEAGUE& league, WM_SCREEN_OBJECT* widget, int32_t value);
    bool on_historical_options_code(LEAGUE& league, WM_SCREEN_OBJECT* widget, int32_t value);
    bool on_season_code(LEAGUE& league, WM_SCREEN_OBJECT* widget, int32_t value);
    bool on_schedule_code(LEAGUE& league, WM_SCREEN_OBJECT* widget, int32_t value);
    bool on_pictures_code(WM_SCREEN_OBJECT* widget, int32_t value);
    bool on_manager_code(WM_SCREEN_OBJECT* widget, int32_t value);
    void create_minor_leagues();
    // "Select Path to Database": the file chooser of the historical database's folder; its "Confirm" takes the
    // chosen folder when it holds the record (4 closes the chooser).
    void open_database_chooser();
    int32_t take_chosen_database(WM_SCREEN_OBJECT* widget);
    void rebuild_league();

    int32_t next_step();
    // "Next Step" of the historical start: the league of the chosen season, or an error that ends the wizard.
    int32_t import_historical_start();
    // Stores the number field's text when it differs from what is stored; false when it was refused.
    bool take_number_field();
    int32_t finish();
    int32_t discard_league();
    void give_manager_names();
    void open_question(const char* title, const char* text, int32_t help);
    // Lays the page out from the top: a text block (narrower than the page by that much), then grids.
    void add_text(const char* text, int32_t narrower = 0);
    WM_GRID* add_grid(int32_t columns, const int16_t* weights, int32_t rows, bool last);
    int32_t page_y = 0;
};

// Opens the wizard on that database in the main area, as a top-level object.
WIZARD_DIALOG* open_league_wizard(DATABASE& database, bool start_historical);
// The wizard open now, or null.
WIZARD_DIALOG* open_league_wizard_dialog();
