// MANAGER_HOME_PAGE (page id 5): the current human manager's home - the "Manager Home" tab with his daily
// briefing (advice, team and owner boxes, the season timeline or the team's leaders and prospects, the next
// and the last game with the play buttons), the "Manager Options" tab and, for the commissioner of an online
// league, the "Commissioner Home" tab. Every tab switch opens a new page; the link holds the user id and the
// tab.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class ENTER_TEXT_DIALOG;
class TEXT_BOX_BASE;
class WM_CHECK_BOX;
class WM_LIST_BOX;
class WM_TEXT_EDIT;
class PANEL_FRAME;
class WM_MENU;
class HYPER_TEXT;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;

constexpr int32_t MANAGER_HOME_PAGE_ID = 5;

enum MANAGER_HOME_TAB : int32_t {
    MANAGER_TAB_HOME = 1,
    MANAGER_TAB_OPTIONS = 2,
    MANAGER_TAB_COMMISSIONER = 3,
};

// The page's own events (the navigation events 200 to 237, 293 and the team ranges are told in the .cpp).
enum MANAGER_HOME_EVENT : int32_t {
    MANAGER_EVENT_MESSAGE_LINK = -1009,
    MANAGER_EVENT_AUTO_PLAY_TODAY = -1008,
    MANAGER_EVENT_PLAY_BALL = 229,
    MANAGER_EVENT_CHECK_LEAGUE_FILES = 290,
    MANAGER_EVENT_AUTO_PLAY_TO_GAME = 291,
    MANAGER_EVENT_TOGGLE_TIMELINE = 294,
    MANAGER_EVENT_EXPORT_TEAM = 288,
    MANAGER_EVENT_EMAIL = 292,
    MANAGER_EVENT_BOX_SCORE_FIRST = 600000,
    MANAGER_EVENT_GAME_LOG_FIRST = 800000,
    MANAGER_EVENT_GAME_LOG_LAST = 999999,
};

class MANAGER_HOME_PAGE : public PAGE_BASE {
public:
    explicit MANAGER_HOME_PAGE(int32_t tab);
    // From a link: the user id, then the tab (a tab not read is the home tab).
    explicit MANAGER_HOME_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    int32_t help_tab() const override { return tab_item_id; }
    void create_page() override;
    int32_t extra_monitor() override;

    // The tab shown by the last build (a commissioner tab asked for by someone else shows the home tab).
    int32_t shown_tab() const { return tab_item_id; }

    int32_t user_id = -1;
    int32_t tab_item_id = MANAGER_TAB_HOME;
    uint8_t is_commissioner_page = 0;
    int32_t last_news_id = 0;
    PANEL_FRAME* panel = nullptr;
    // The boxes of the home tab (null on the other tabs), and the lists inside them.
    PANEL_FRAME* welcome_box = nullptr;
    PANEL_FRAME* timeline_box = nullptr;
    PANEL_FRAME* leaders_box = nullptr;
    PANEL_FRAME* team_box = nullptr;
    PANEL_FRAME* owner_box = nullptr;
    PANEL_FRAME* play_box = nullptr;
    WM_GRID* advice_grid = nullptr;
    WM_GRID* team_grid = nullptr;
    WM_GRID* owner_grid = nullptr;
    WM_GRID* leaders_grid = nullptr;
    WM_GRID* prospects_grid = nullptr;
    WM_GRID* timeline_grid = nullptr;
    WM_GRID* line_score_grid = nullptr;
    HYPER_TEXT* last_game_summary = nullptr;  // the pitchers of record and home runs under the line score
    WM_SCREEN_OBJECT* options_frame = nullptr;  // the options tab's content
    WM_GRID* options_grid = nullptr;             // profile, news and auto-play settings
    WM_GRID* control_grid = nullptr;             // the team control settings
    WM_MENU* picture_menu = nullptr;  // the options tab's "Picture" menu
    // The open password dialogs: slot 1 takes a new or the commissioner password, slot 2 an old one.
    ENTER_TEXT_DIALOG* password_dialogs[2] = {nullptr, nullptr};
    uint8_t pending_commissioner_mode = 0;  // the state the "Commissioner Mode" box asked for
    // The "Commissioner Home" tab: its view (1 DFA report, 2 automator panel, 3 team exports check), the
    // automator's check boxes in the world's step order, its two day fields, the team file list, the log box
    // and the text it shows.
    int32_t commish_view = 2;
    WM_GRID* commish_links = nullptr;
    WM_GRID* commish_grid = nullptr;
    WM_CHECK_BOX* automator_boxes[10] = {};
    WM_TEXT_EDIT* dfa_days_field = nullptr;
    WM_TEXT_EDIT* sim_days_field = nullptr;
    WM_LIST_BOX* team_file_list = nullptr;
    TEXT_BOX_BASE* automator_log_box = nullptr;
    std::string automator_log;
    // Puts the text into the automator's log box, scrolled to its first line.
    void set_automator_log(const std::string& text);

private:
    void create_home_tab();
    void create_welcome_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void create_timeline_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void create_leaders_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void create_team_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void create_owner_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void create_play_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void create_last_game_box(PANEL_FRAME& box, int32_t x, int32_t y);
    void create_options_tab();
    int32_t handle_option_event(WM_SCREEN_OBJECT* object, int32_t event, intptr_t value);
    void create_options_bottom_bar();
    void create_picture_menu(bool may_import_photo);
    int32_t handle_password_event(WM_SCREEN_OBJECT* object, int32_t event);
    int32_t apply_commissioner_mode(bool wanted);
    void open_password_dialog(int32_t slot, const char* title, const char* prompt, int32_t ok, int32_t cancel);
    // The text typed into the slot's dialog; the slot forgets the dialog unless it is kept open.
    std::string typed_password(int32_t slot, bool keep_dialog = false);
    void create_commissioner_tab();
    void create_commish_links(int32_t width, int32_t height);
    void create_automator_panel(int32_t x, int32_t width, int32_t height);
    void create_dfa_report(int32_t x, int32_t width, int32_t height);
    void create_exports_check(int32_t x, int32_t width, int32_t height);
    // The tab's events; -1 for an event that is not its own.
    int32_t handle_commissioner_event(WM_SCREEN_OBJECT* object, int32_t event, intptr_t value);
    int32_t store_day_count(WM_SCREEN_OBJECT* object, int32_t event);
    int32_t execute_automator();
    int32_t auto_play_to_game(int32_t game_id);
    int32_t open_navigation_page(int32_t event, int32_t value);
};

// The automator's greeting for an hour of the computer's clock (0 to 23).
const char* automator_greeting(int32_t hour);

// Puts the manager pages' makers into the page factory.
void install_manager_pages();
