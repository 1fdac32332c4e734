// Pages: WM_PAGE_BASE, the window manager's side of a page, and PAGE_BASE, the base of every page of the
// main area - registration, creation on the screen background, the navigation record, titles, the
// common events of every page and the program-wide questions and notices the game posts.
#pragma once

#include <cstdint>
#include <string>

#include "wm_screen_object.h"

class IMAGE;
struct PAGE_LINK;
struct PAGE_HISTORY_DOCUMENT;
struct WM_SYSTEM;
class WM_SCREEN_AREA;
class MESSAGE_BOX;
class ZIRK_STRING;

// Event ids that every page answers.
enum PAGE_EVENT : int32_t {
    PAGE_EVENT_OK = -4,
    PAGE_EVENT_NO = -5,
    PAGE_EVENT_QUIT_YES = -6,
    PAGE_EVENT_ACTION_OK = -16,
    PAGE_EVENT_SHORT_DL = -17,
    PAGE_EVENT_LONG_DL = -18,
    PAGE_EVENT_RESIGN_YES = -21,
    PAGE_EVENT_DL_CANCEL = -22,
    PAGE_EVENT_WAIVER_NO = -25,
    PAGE_EVENT_WAIVER_PULL_BACK = -26,
    PAGE_EVENT_WAIVER2_NO = -27,
    PAGE_EVENT_WAIVER2_PULL_BACK = -28,
};
constexpr int32_t HELP_TOPIC_FIRST = 20000000;
constexpr int32_t HELP_TOPIC_LAST = 30000099;

class WM_PAGE_BASE {
public:
    WM_PAGE_BASE(int32_t page_id, int32_t area_index);
    virtual ~WM_PAGE_BASE() = default;
    WM_PAGE_BASE(const WM_PAGE_BASE&) = delete;
    WM_PAGE_BASE& operator=(const WM_PAGE_BASE&) = delete;

    virtual void add_child(WM_SCREEN_OBJECT* object, bool relative = false);
    virtual void remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative = false);
    virtual int32_t get_width();
    virtual int32_t get_height();
    virtual int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value);
    virtual int32_t monitor() { return 0; }
    virtual bool is_same_page(WM_PAGE_BASE* other) { return other != nullptr && other->page_id == page_id; }
    virtual void update_page_link() {}
    virtual void create(WM_SYSTEM* system) = 0;

    WM_SCREEN_AREA* area() const;
    void add_top_level_object(WM_SCREEN_OBJECT* object, bool relative = false);

    int32_t page_id = 0;
    int32_t area_index = -1;
    WM_SYSTEM* window_manager = nullptr;
    // Counts the pages made while the program runs: a page built again after a change keeps its number, a
    // page opened anew has another (the lists tell a rebuilt page from a new one by it).
    const uint32_t serial;
};

// The program-wide requests that pages serve in their monitor.
struct PAGE_REQUESTS {
    bool quit = false;
    bool resign = false;
    bool help = false;
    bool question = false;
    std::string question_text;
    int32_t action_subject = 0;   // player or coach id
    int32_t action_team = 0;
    int32_t action_kind = 0;
    int32_t action_value = 0;
    int32_t notice_subject = 0;   // the player or team the noticed page shows
};
PAGE_REQUESTS& page_requests();

// The pending question: an action that needs the user's answer posts its code and text, and the page's
// monitor asks it on its next pass. The low byte of the code is kept (0: none pending); a second question
// replaces the first.
void set_pending_question(int32_t code, const char* text);
uint8_t pending_question_code();
// A new copy of the pending question's text, and one of the pending notice's text (as post_attention_message
// left it; empty once a page showed it). The monitor shows these copies.
ZIRK_STRING get_pending_question_text();
ZIRK_STRING get_pending_notice_text();
// The pages a notice opens once its box was shown (the draft pages, the league history, the player, team,
// manager news and manager home pages); a notice of any other page id shows its box only.
bool is_notice_page(int32_t page_id);

class COACH;
class TEAM;
class LEAGUE;
// What a coach action concerns: the coach, his team (the coach's own when none is given), the organisation
// team (the team's parent, else the team) and its league, and the page the action was started from.
// Records that do not resolve stay null.
struct COACH_ACTION_CONTEXT {
    COACH* coach = nullptr;
    TEAM* team = nullptr;
    LEAGUE* organisation_league = nullptr;
    int32_t coach_id = 0;
    int32_t team_id = 0;
    int32_t organisation_team_id = 0;
    int32_t page_id = 0;
};
COACH_ACTION_CONTEXT coach_action_context(int32_t coach_id, int32_t team_id, int32_t page_id);

// "Yes" of the resign question: the current human manager leaves his team, which goes back to the computer
// (HUMAN_MANAGER::leave_team_to_computer); nothing for a manager without a team.
void resign_current_manager();

class PAGE_BASE : public WM_PAGE_BASE {
public:
    explicit PAGE_BASE(int32_t page_id);
    ~PAGE_BASE() override = default;

    int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    int32_t monitor() override;
    bool is_same_page(WM_PAGE_BASE* other) override;
    void update_page_link() override;
    void create(WM_SYSTEM* system) override;
    bool own_browser_document(PAGE_HISTORY_DOCUMENT& document) const;

    virtual int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) = 0;
    virtual bool write_to_page_link(PAGE_LINK& link) = 0;
    virtual void create_page() = 0;
    virtual int32_t extra_monitor() { return 0; }
    // The tab whose help F1 opens (the help table's tab id; 0 for the screen itself).
    virtual int32_t help_tab() const { return 0; }
    // A help page by name that F1 opens instead of the page's help (null: the page's help and help_tab()).
    virtual const char* help_page_name() const { return nullptr; }
    // The one-day button played a day while the page was shown: a page that shows a day moves to the new
    // game date (the league schedule); the others keep what they show.
    virtual void follow_game_date() {}

    void request_refresh();
    // Titles of the page on the upper bar and in the navigation record.
    // The colours and pictures go to the upper bar unchanged (null: no picture).
    bool set_title(const char* main, const char* sub, const char* history_title, uint32_t text_colour = 0,
                   uint32_t background_colour = 0, const IMAGE* sub_picture = nullptr,
                   const IMAGE* left_picture = nullptr, const IMAGE* right_picture = nullptr);
    MESSAGE_BOX* open_message_box(int32_t help_id, const char* title, const char* text);
    // Refused input: the "Error!" box with the message, and the page rebuilt to show the value that was kept.
    // Answers 0 (the page's result for the event).
    int32_t refuse_input(const std::string& message);
    // "OK" sends ok_id to the page; "Cancel" (and Escape) sends cancel_id, and a cancel_id of 0 only closes the
    // box. A help_id of 0 or more adds "Help".
    MESSAGE_BOX* open_question_box(int32_t help_id, int32_t cancel_id, int32_t ok_id, const char* title,
                                   const char* text);

    bool has_main_title = false;
    std::string main_title;
    bool has_sub_title = false;
    std::string sub_title;
    MESSAGE_BOX* message_box = nullptr;
    int32_t history_entry = -1;  // the page's entry in the page history, -1 none

private:
    int32_t serve_pending_question();
    int32_t open_pending_page();
};

// The page call-backs every PAGE_BASE registers with (they act on the current page of the current area).
void page_create_callback(WM_SYSTEM* system);
int32_t page_handle_callback(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value);
// The height of a page's menu bar and of the menu buttons of its title and bottom bars.
constexpr int32_t PAGE_MENU_BAR_HEIGHT = 20;
// What a page's handler answers when it made a new page in place of its own, and when it rebuilt its contents.
constexpr int32_t PAGE_RESULT_REPLACED = 10;
constexpr int32_t PAGE_RESULT_REBUILD = 5;
int32_t page_monitor_callback();
void page_update_link_callback();
void page_delete_callback(void** page);
bool page_compare_callback(void* page, void* other);
int32_t ignore_event(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value);

// The history title recorded last (the recent list gets a page only when it changes).
void reset_recorded_history_title();
