// The schedule editor: one league's games of one day with their times and a delete button each, a form
// that adds a series of games between two teams, and the whole-schedule commands (generate, clear,
// import, export, reports), which act only while the league is in pre-season.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"
#include "zirk/calendar_date.h"

class DATE_SELECTOR;
class FOLDER;
class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_TEXT_EDIT;
struct PAGE_LINK;

// The page's events.
enum SCHEDULE_EDITOR_EVENT : int32_t {
    SCHEDULE_EVENT_TIME = 1,
    SCHEDULE_EVENT_DELETE = 2,
    SCHEDULE_EVENT_DATE = 3,
    SCHEDULE_EVENT_TEAM = 4,
    SCHEDULE_EVENT_LEAGUE = 5,
    SCHEDULE_EVENT_GAME_TYPE = 6,
    SCHEDULE_EVENT_GAME_COUNT = 7,
    SCHEDULE_EVENT_SELECT_LEAGUE = 8,
    SCHEDULE_EVENT_GENERATE = 9,
    SCHEDULE_EVENT_ADD = 10,
    SCHEDULE_EVENT_EXPORT = 20,
    SCHEDULE_EVENT_EXPORT_SAVE = 21,
    SCHEDULE_EVENT_EXPORT_HELP = 22,
    SCHEDULE_EVENT_EXPORT_CANCEL = 23,
    SCHEDULE_EVENT_REPORT_GRID = 24,
    SCHEDULE_EVENT_REPORT_EVALUATION = 25,
    SCHEDULE_EVENT_IMPORT = 27,
    SCHEDULE_EVENT_IMPORT_LOAD = 28,
    SCHEDULE_EVENT_IMPORT_HELP = 29,
    SCHEDULE_EVENT_IMPORT_CANCEL = 30,
    SCHEDULE_EVENT_IMPORT_FIRST = 31,
    SCHEDULE_EVENT_IMPORT_FIRST_LOAD = 32,
    SCHEDULE_EVENT_IMPORT_FIRST_CANCEL = 33,
    SCHEDULE_EVENT_IMPORT_SECOND = 34,
    SCHEDULE_EVENT_IMPORT_SECOND_LOAD = 35,
    SCHEDULE_EVENT_IMPORT_SECOND_CANCEL = 36,
    SCHEDULE_EVENT_CLEAR = 37,
    SCHEDULE_EVENT_CLEAR_OK = 38,
    SCHEDULE_EVENT_REBUILD = 39,
};

class EDIT_SCHEDULE_PAGE : public PAGE_BASE {
public:
    explicit EDIT_SCHEDULE_PAGE(int32_t league_id);
    explicit EDIT_SCHEDULE_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    // Writes the league's schedule to the file of the folder (".lsdl" added when missing) and says how
    // it went.
    bool export_to_file(const FOLDER& folder, std::string file_name);
    // "Load" of an import chooser (the whole league, or the 1st or 2nd sub-league by its event): the file's
    // games replace the league's, its name is kept in the league and the season's events are made again;
    // a message says how it went.
    bool import_schedule_file(int32_t load_event, const FOLDER& folder, const char* file_name);

    int32_t league_id = 0;
    CALENDAR_DATE selected_date;
    int32_t visiting_league = 0;
    int32_t home_league = 0;
    int32_t visiting_team = 0;
    int32_t home_team = 0;
    int32_t number_of_games = 1;
    int32_t game_type = 1;
    DATE_SELECTOR* date_selector = nullptr;

    // Widgets of the last build.
    PANEL_FRAME* panel_frame = nullptr;
    WM_GRID* games_grid = nullptr;
    WM_GRID* add_grid = nullptr;
    WM_MENU* league_menu = nullptr;
    WM_MENU* schedule_menu = nullptr;
    WM_BUTTON* generate_button = nullptr;
    WM_BUTTON* add_button = nullptr;
    WM_LIST_BOX* league_lists[2] = {};
    WM_LIST_BOX* team_lists[2] = {};
    WM_LIST_BOX* type_list = nullptr;
    WM_LIST_BOX* count_list = nullptr;

private:
    void set_defaults();
    void build_games_grid(int32_t width, int32_t height);
    void build_add_form(int32_t top, int32_t width, int32_t height);
    int32_t refuse_outside_preseason(int32_t event);
};

// Puts the maker of page 38 into the page factory.
void install_schedule_editor_page();
