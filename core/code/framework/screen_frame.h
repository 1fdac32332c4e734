// The screen frame: the upper bar (area 0) with its menu row, the page title and the calendar strip, and
// the lower bar (area 1) with its quick buttons; their pages are made once by create_starting_pages and
// reached through upper_area_page and lower_area_page. Both bars hold no game data of their own: each
// build reads the loaded game, the local user and the page links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "mytools/number_texts.h"
#include "zirk/calendar_date.h"
#include "zirk/image.h"

class WORLD;

class HUMAN_MANAGER;

class WM_BUTTON;
class WM_IMAGE;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;

class UPPER_AREA_PAGE : public WM_PAGE_BASE {
public:
    UPPER_AREA_PAGE();
    ~UPPER_AREA_PAGE() override;
    void create(WM_SYSTEM* system) override;
    int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    int32_t monitor() override;

    // Keeps the page's titles, colours and pictures (null: none) and shows them; false without a main text.
    bool set_title(const char* main, const char* sub, uint32_t text_colour, uint32_t background_colour,
                   const IMAGE* sub_picture = nullptr, const IMAGE* left_picture = nullptr,
                   const IMAGE* right_picture = nullptr);
    bool set_title_script_strings();
    bool set_title_script_images();
    // Rebuilds the day cells around strip_date: the first cell shows the day before it.
    void refresh_quick_schedule();
    // Moves the strip's date by days (0: back to the game date) and rebuilds the cells.
    void move_strip_date(int32_t days);
    bool refresh_recent_menu();
    bool refresh_bookmark_menu();
    void refresh_mail_count();

    // The kept titles (the main one never empty after construction).
    std::string title_text;
    bool has_subtitle = false;
    std::string subtitle_text;
    uint32_t title_text_colour = 0;
    uint32_t title_background_colour = 0;
    IMAGE subtitle_picture;
    IMAGE left_picture;
    IMAGE right_picture;
    bool same_pictures = true;

    // The calendar strip: the day cells' rectangle (for the mouse wheel), the date they are built around.
    int32_t strip_left = 0, strip_right = 0, strip_top = 0, strip_bottom = 0;
    CALENDAR_DATE strip_date;
    std::vector<WM_SCRIPT*> day_cells;
    bool wheel_armed = false;

    // Widgets of the last build; null until built.
    WM_SCRIPT* centre_label = nullptr;
    WM_SCRIPT* background_label = nullptr;
    WM_SCRIPT* main_title_label = nullptr;
    WM_SCRIPT* sub_title_label = nullptr;
    class HYPER_TEXT* title_hyper_text = nullptr;  // built and emptied with the title; the bar puts no text in it
    WM_IMAGE* left_picture_widget = nullptr;
    WM_IMAGE* right_picture_widget = nullptr;
    WM_SCRIPT* calendar_display = nullptr;
    WM_SCRIPT* mail_count_label = nullptr;
    WM_MENU* manager_menu = nullptr;
    WM_MENU* league_menu = nullptr;
    WM_MENU* team_menu = nullptr;
    WM_MENU* team_selector = nullptr;
    WM_MENU* league_selector = nullptr;
    WM_MENU* program_menu = nullptr;
    WM_MENU* help_menu = nullptr;
    WM_MENU* recent_menu = nullptr;
    WM_MENU* bookmark_menu = nullptr;
    WM_MENU* play_menu = nullptr;
    WM_MENU* act_as_menu = nullptr;
    WM_BUTTON* back_button = nullptr;
    WM_BUTTON* forward_button = nullptr;
    WM_BUTTON* schedule_button = nullptr;
    WM_BUTTON* simulate_button = nullptr;
    WM_BUTTON* mail_button = nullptr;
    WM_BUTTON* manager_home_button = nullptr;
    WM_TEXT_EDIT* global_find_edit = nullptr;
    // Widgets built in the last build (0 without a database).
    int32_t widgets = 0;

private:
    void clear_widgets();
    // The calendar strip; answers the right end of its navigation buttons.
    int32_t build_calendar_strip();
    void build_calendar_display();
    void fill_play_menu();
    void fill_day_cell(WM_SCRIPT& cell, const CALENDAR_DATE& date);
    int32_t wheel_step();
    bool build_menu_row(int32_t strip_right);
    void fill_program_menu();
    void fill_help_menu();
    void fill_manager_menu();
    void fill_league_selector();
    void fill_league_menu();
    void fill_team_selector();
    void fill_team_menu();
    WM_MENU* add_menu(int32_t x, int32_t y, int32_t width, const class WM_STYLE_SET& style, const char* caption);
    WM_BUTTON* add_row_button(const class WM_STYLE_SET& style, int32_t x0, int32_t x1, int32_t y, int32_t command,
                              const char* tooltip, bool global);
};

class LOWER_AREA_PAGE : public WM_PAGE_BASE {
public:
    LOWER_AREA_PAGE();
    ~LOWER_AREA_PAGE() override;
    void create(WM_SYSTEM* system) override;
    int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    int32_t monitor() override;

    void refresh_news_button();
    bool refresh_bookmark_menu();

    WM_SCRIPT* frame_label = nullptr;
    WM_BUTTON* continue_button = nullptr;
    WM_BUTTON* manager_home_button = nullptr;
    WM_BUTTON* mail_button = nullptr;
    WM_BUTTON* player_search_button = nullptr;
    WM_BUTTON* manager_options_button = nullptr;
    WM_BUTTON* league_home_button = nullptr;
    WM_BUTTON* league_news_button = nullptr;
    WM_BUTTON* league_transactions_button = nullptr;
    WM_BUTTON* league_stats_button = nullptr;
    WM_BUTTON* league_schedule_button = nullptr;
    WM_BUTTON* league_options_button = nullptr;
    WM_BUTTON* team_home_button = nullptr;
    WM_BUTTON* pitching_button = nullptr;
    WM_BUTTON* lineups_button = nullptr;
    WM_BUTTON* team_transactions_button = nullptr;
    WM_BUTTON* personnel_button = nullptr;
    WM_BUTTON* front_office_button = nullptr;
    WM_BUTTON* team_options_button = nullptr;
    WM_MENU* bookmark_menu = nullptr;
    WM_MENU* act_as_menu = nullptr;
    WM_SCRIPT* news_count_label = nullptr;
    // The group buttons in their order on the bar (manager, league, team).
    std::vector<WM_BUTTON*> group_buttons;
    int32_t widgets = 0;
};

extern UPPER_AREA_PAGE* upper_area_page;
extern LOWER_AREA_PAGE* lower_area_page;

// One-shot requests the upper bar's monitor serves and clears: the preferences dialog, the credits page,
// a redraw of the league selector, a refill of the recent menu; and the manager selection due after an
// online league was loaded.
extern bool preferences_request;
extern bool credits_request;
extern bool league_selector_redraw_request;
extern bool recent_menu_refresh_request;
extern bool select_manager_pending;

// The states the bars are built from.
bool game_is_loaded();
// The loaded world while a game is loaded, else null; the human manager of the game database, else null.
WORLD* loaded_world();
HUMAN_MANAGER* current_manager();
// A loaded world whose leagues do not hold the remembered active league (a new world, or another world than the
// one played last) makes the league of the manager's club active, else its top league; without an active team
// the manager's club becomes it. When the manager's club changed since the bars were last built (a firing, a
// new job, acting for another club) or another manager took the seat, the club he has now becomes the active
// team with its league, and no team while he has none.
void settle_active_league_and_team();
bool manager_is_commissioner();
// Not an online league, or its commissioner.
bool user_is_in_control();

// Enable or disable the controls of the upper and of the lower bar; always called as a pair around long
// operations.
void enable_menu_strip_buttons(UPPER_AREA_PAGE* page, bool enable);
void enable_info_bar_buttons(LOWER_AREA_PAGE* page, bool enable);

// Texts of the calendar strip: games behind (games_behind_text of mytools/number_texts.h), a
// team's record ("wins-losses, .pct, GB GB"), a played game's line ("Win vs X, 3-2", "Loss at X, 2-3 (11)";
// a tie is a loss); and the day cells that fit in a width, each at least 160 wide (their width rounded).
class TEAM;
// Games behind as the tables of records write them: "-" for 0, a whole number without decimals, else one
// decimal without the leading zero (".5", "2.5").
std::string games_behind_decimal_text(double games_behind);
std::string team_record_text(const TEAM& team);
std::string played_game_text(bool home, int32_t own_runs, int32_t other_runs, const char* opponent, int32_t innings);
int32_t day_cell_count(int32_t width_left, int32_t& cell_width);

// Lays the screen areas out from the skin's constants: the upper bar on top, the lower bar at the bottom
// (unless the local user hides it) and the main area between them inside the border gaps.
void apply_screen_area_layout();

// Draws the skin's "BACKGROUND_IMAGE", scaled to the screen, into the background under every area, when
// forced or not drawn yet; true (a skin without the picture leaves the background as it is).
bool draw_background_image(bool force);
// The screen as it stands becomes the background under every area, until the next draw_background_image
// draws the skin's picture again: the old screen stays behind while the areas switch.
void copy_screen_to_background();

// Lays out the areas, draws the background and makes both bars and the main page the program starts with.
void create_starting_pages();
