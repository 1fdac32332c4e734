// The league's news centre (page 14): its articles and messages by category with the chosen one beside the
// list, the article editor, the league's dated events and its reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "zirk/ptrarray.h"

struct PAGE_LINK;
// The event codes of the league's reports (the reports tab and the news page's report links).
constexpr int32_t LEAGUE_FIRST_REPORT = 501;
constexpr int32_t LEAGUE_LAST_REPORT = 526;

class BROWSER_PANEL;
class LEAGUE;
class LEAGUE_EVENT;
class MAIL_MESSAGE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PANEL_FRAME;
class TEXT_BOX_BASE;
class WM_CHECK_BOX;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t LEAGUE_NEWS_PAGE_ID = 14;

enum LEAGUE_NEWS_TAB : int32_t {
    NEWS_TAB_READ = 1,
    NEWS_TAB_WRITE = 2,
    NEWS_TAB_EVENTS = 3,
    NEWS_TAB_REPORTS = 4,
};

// The choices the news page keeps while the program runs (also across its pages).
struct LEAGUE_NEWS_SELECTIONS {
    bool show_minor_awards = false;
    int32_t event_to_delete_id = 0;
};
LEAGUE_NEWS_SELECTIONS& league_news_selections();

class LEAGUE_NEWS_PAGE : public PAGE_BASE {
public:
    enum EVENT : int32_t {
        EVENT_SEND_NEWS = 1,
        EVENT_SEND_TO_OWNERS = 2,
        EVENT_ADD_ARTICLE = 3,
        EVENT_DELETE_ARTICLE = 4,
        EVENT_DELETE_ARTICLE_OK = 5,
        EVENT_ARTICLE_TEXT = 6,
        EVENT_ARTICLE_SUBJECT = 7,
        EVENT_INSERT_LINKS = 8,
        EVENT_DELETE_EVENT = 9,
        EVENT_DELETE_EVENT_OK = 10,
        EVENT_ADD_EVENT = 11,
        EVENT_EVENT_DATE = 12,
        EVENT_EVENT_NAME = 13,
        EVENT_SAVE_EVENT = 14,
    };

    explicit LEAGUE_NEWS_PAGE(int32_t tab);
    // From a stored link (league, tab, message, report, filter) or a command's short link.
    explicit LEAGUE_NEWS_PAGE(const PAGE_LINK& link);
    ~LEAGUE_NEWS_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    void create_message_list(LEAGUE& league);
    void show_message();
    void create_article_editor();
    void create_events_tab(LEAGUE& league);
    void create_reports_tab(LEAGUE& league);
    int32_t handle_events_tab(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t page, intptr_t value);
    static int32_t handle_list_callback(WM_SCREEN_OBJECT* widget, intptr_t page, intptr_t value);

    int32_t league_id = 1;
    PTRARRAY messages{50, 50};  // MAIL_MESSAGE*, not owned
    int32_t selected_message_id = 0;
    int32_t message_filter = 2010;
    int32_t tab_item_id = NEWS_TAB_READ;
    MAIL_MESSAGE* new_article = nullptr;     // owned until posted
    MAIL_MESSAGE* edited_message = nullptr;  // the database's, or new_article
    int32_t edited_event_id = 0;             // the event being renamed and re-dated, 0 none

    // Widgets of the last build.
    PANEL_FRAME* panel_frame = nullptr;
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_SCRIPT* editor_box = nullptr;
    WM_TEXT_EDIT* subject_field = nullptr;
    TEXT_BOX_BASE* text_field = nullptr;
    WM_CHECK_BOX* minor_awards_check_box = nullptr;
    WM_GRID* events_table = nullptr;
    WM_TEXT_EDIT* event_name_field = nullptr;
    WM_MENU* report_menu = nullptr;
    BROWSER_PANEL* report_panel = nullptr;

private:
    LEAGUE_EVENT* edited_event() const;
    void post_article(const char* notice);
    void insert_links();
};

// The report a code of the reports menu shows (501 to 526): the maker's name, its caption in the menu.
struct LEAGUE_REPORT_ITEM {
    int32_t code;
    const char* caption;
    bool separator;
};
// The reports menu of a league, in its order, with the items the league has.
std::vector<LEAGUE_REPORT_ITEM> league_report_items(const LEAGUE& league);

// Puts the maker of page 14 into the page factory.
void install_league_news_page();
