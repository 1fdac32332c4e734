// COACH_PAGE (page id 27): one coach or other staff member - his details, contract and picture actions
// (coach_page.cpp), his ratings and strategy preferences (coach_ratings_tabs.cpp), his seasons as a manager
// (coach_history_tab.cpp) and, for a commissioner, the editor of every field with a move to another club
// (coach_editor_tab.cpp). The link holds the coach id and the tab.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "zirk/image.h"

class COACH;
class PANEL_FRAME;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

constexpr int32_t COACH_PAGE_ID = 27;

enum COACH_PAGE_TAB : int32_t {
    COACH_TAB_RATINGS = 1,
    COACH_TAB_STRATEGY = 2,
    COACH_TAB_HISTORY = 3,
    COACH_TAB_EDITOR = 4,
};

// The events of the page: the bottom bar, the picture menu, the editor's team move and its fields.
enum COACH_PAGE_EVENT : int32_t {
    COACH_EVENT_SHORTLIST = 1,
    COACH_EVENT_UNSHORTLIST = 2,
    COACH_EVENT_MOVE_LEAGUE = 100,
    COACH_EVENT_MOVE_TEAM = 101,
    COACH_EVENT_MOVE_JOB = 102,
    COACH_EVENT_MOVE_APPLY = 103,
    COACH_EVENT_PICTURE_NEW = 231,
    COACH_EVENT_PICTURE_SAME = 233,
    COACH_EVENT_BASEBALL_CARDS = 234,
    COACH_EVENT_PICTURE_BEARD = 236,
    COACH_EVENT_PICTURE_HAIR = 237,
    COACH_EVENT_PICTURE_INFO = 238,
    COACH_EVENT_PICTURE_OVERWRITE = 239,
    COACH_EVENT_PICTURE_KEEP = 240,
    COACH_EVENT_PICTURE_FACIAL_TYPE = 244,
    COACH_EVENT_IMPORT_FACE = 248,
    COACH_EVENT_FACE_FILE_HELP = 250,
    COACH_EVENT_FACE_FILE_CANCEL = 251,
    COACH_EVENT_FACE_FILE_LOAD = 252,
    COACH_EVENT_IMPORT_PHOTO = 254,
    COACH_EVENT_PHOTO_HELP = 255,
    COACH_EVENT_PHOTO_CANCEL = 256,
    COACH_EVENT_PHOTO_LOAD = 257,
    COACH_EVENT_AUTO_RELOAD = 258,
    // The editor's fields.
    COACH_FIELD_LAST_NAME = 300,
    COACH_FIELD_FIRST_NAME = 301,
    COACH_FIELD_NICK_NAME = 302,
    COACH_FIELD_BIRTH_DATE = 307,
    COACH_FIELD_NATION = 308,
    COACH_FIELD_FACIAL_TYPE = 309,
    COACH_FIELD_CITY = 310,
    COACH_FIELD_CITY_SEARCH = 311,
    COACH_FIELD_HEIGHT = 312,
    COACH_FIELD_WEIGHT = 313,
    COACH_FIELD_HANDLE_PLAYERS = 431,
    COACH_FIELD_HANDLE_VETERANS = 432,
    COACH_FIELD_HANDLE_ROOKIES = 433,
    COACH_FIELD_TEACH_HITTING = 434,
    COACH_FIELD_TEACH_PITCHING = 435,
    COACH_FIELD_TEACH_FIELDING = 436,
    COACH_FIELD_SCOUT_MAJOR = 437,
    COACH_FIELD_SCOUT_MINOR = 438,
    COACH_FIELD_SCOUT_INTERNATIONAL = 439,
    COACH_FIELD_SCOUT_AMATEUR = 440,
    COACH_FIELD_PROJECTION = 441,
    COACH_FIELD_HEAL_LEGS = 443,
    COACH_FIELD_HEAL_ARMS = 444,
    COACH_FIELD_HEAL_BACK = 445,
    COACH_FIELD_HEAL_OTHER = 446,
    COACH_FIELD_HEAL_REST = 447,
    COACH_FIELD_CONTRACT_YEARS = 448,
    COACH_FIELD_SALARY = 449,
    COACH_FIELD_EXTENSION_YEARS = 450,
    COACH_FIELD_EXTENSION_SALARY = 451,
    COACH_FIELD_OCCUPATION = 452,
    COACH_FIELD_EXPERIENCE = 466,
};

// The games-behind text of a season of the history: "-" for none, a whole number without decimals, else
// one decimal ("3.5").
std::string coach_history_games_behind_text(double games_behind);
// The style of a winning percentage: red below .450, green above .550, plain from .450 to .550.
const char* coach_history_record_style(double pct);

// What the editor does with a typed number: empty text changes nothing; text that is no whole number, is
// below the least or above the most allowed is refused with a message.
enum COACH_NUMBER_ENTRY : uint8_t { COACH_NUMBER_EMPTY, COACH_NUMBER_REFUSED, COACH_NUMBER_TOO_HIGH, COACH_NUMBER_OK };
COACH_NUMBER_ENTRY read_coach_number(const char* text, int32_t least, int32_t most, int32_t& value);

class COACH_PAGE : public PAGE_BASE {
public:
    COACH_PAGE(int32_t coach_id, int32_t tab);
    explicit COACH_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t help_tab() const override { return tab_item_id; }

    void reload_picture();
    void create_profile_panels();
    void create_ratings_tab();
    void create_strategy_tab();
    void create_history_tab();
    void create_editor_tab();
    // One editor field (codes 300-500) from the widget that reported it.
    void apply_editor_field(WM_SCREEN_OBJECT* widget, int32_t code);
    // "Apply" of the team move.
    void apply_team_move();

    COACH* coach() const;

    int32_t coach_id = -1;
    int32_t tab_item_id = COACH_TAB_RATINGS;
    IMAGE coach_picture;
    bool picture_loaded = false;
    std::string city_search_text;
    int32_t editor_league_selection = 0;
    int32_t editor_team_selection = 0;
    int32_t editor_job_selection = 0;
    PANEL_FRAME* panel_frame = nullptr;
    // The frame's tab records: the frame reads them while it lives.
    PANEL_FRAME_TAB frame_tabs[4];
    WM_MENU* picture_menu = nullptr;
    WM_SCRIPT* height_result = nullptr;
    WM_SCRIPT* weight_result = nullptr;
    // The grids of the tab shown (for the tests and the refresh).
    WM_GRID* ratings_grids[4] = {};
    WM_GRID* strategy_grid = nullptr;
    WM_GRID* history_grid = nullptr;
    WM_GRID* editor_grids[3] = {};
    // The values the strategy sliders show to a user who may not change them.
    std::vector<int32_t> shown_strategy_values;

private:
    void reset_editor_selections();
    void create_bottom_bar(COACH& coach);
    // The picture menu's face entries (coach_picture_menu.cpp), and their events: a result, or -1 for an
    // event that is none of them.
    void add_face_picture_items(const COACH& shown);
    void add_face_picture_submenus(const COACH& shown);
    int32_t handle_picture_event(WM_SCREEN_OBJECT* object, COACH& shown, int32_t code, intptr_t value);
};

void install_coach_page();
