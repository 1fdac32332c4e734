// MANAGER_NEWS_PAGE (page id 6): the manager's inbox on the "Manager News & Mail" tab - his messages under a
// filter, the chosen one beside them with its answers (trade offers, contract options, job offers), the delete
// and read buttons and his news subscription - and his notes on the "Manager Notes" tab - the list of notes,
// the selected note's subject, reminder and text, and the buttons that create and delete notes. Its link holds
// the user id, the selected message, the filter, the tab and the note.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/page_base.h"
#include "zirk/ptrarray.h"

class HUMAN_MANAGER;
class MAIL_MESSAGE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class MESSAGE_RECIPIENT;
class PANEL_FRAME;
class TRADE;
class WM_GRID;
class WM_MENU;

constexpr int32_t MANAGER_NEWS_PAGE_ID = 6;

enum MANAGER_NEWS_EVENT : int32_t {
    MAIL_EVENT_DELETE = 1,
    MAIL_EVENT_DELETE_ALL = 2,
    MAIL_EVENT_READ_ALL = 3,
    MAIL_EVENT_DELETE_ALL_CONFIRMED = 5,
    MAIL_EVENT_NEWS_LEVEL = 6,
    MAIL_EVENT_NEWS_SHORTLISTED = 7,
    MAIL_EVENT_REJECT_TRADE = 100,
    MAIL_EVENT_REJECT_CONFIRMED = 101,
    MAIL_EVENT_COMPLETE_TRADE = 102,
    MAIL_EVENT_COMPLETE_CONFIRMED = 103,
    MAIL_EVENT_DISCUSS_AGAIN = 104,
    MAIL_EVENT_DISCUSS = 105,
    MAIL_EVENT_EXECUTE_OPTION = 106,
    MAIL_EVENT_VOID_OPTION = 107,
    MAIL_EVENT_ACCEPT_JOB = 108,
    NOTES_EVENT_SELECT = 109,
    NOTES_EVENT_DELETE = 111,
    NOTES_EVENT_CREATE = 112,
    NOTES_EVENT_SUBJECT = 113,
    NOTES_EVENT_TEXT = 114,
    NOTES_EVENT_ENABLE = 115,
    NOTES_EVENT_REMIND_DAYS = 116,
    NOTES_EVENT_RECURRING = 117,
    NOTES_EVENT_DATE = 118,
};

// The remind-in days typed into the field, read as a decimal number (0 for text that starts with no number;
// a negative count is kept as typed).
int32_t parse_remind_days(const std::string& text);

class MANAGER_NEWS_PAGE : public PAGE_BASE {
public:
    MANAGER_NEWS_PAGE(int32_t tab, int32_t note);
    explicit MANAGER_NEWS_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = -1;
    int32_t selected_message = 0;
    int32_t filter = 2010;
    int32_t tab_item_id = 1;
    int32_t note_index = 0;
    PANEL_FRAME* panel = nullptr;
    WM_GRID* notes_grid = nullptr;
    WM_GRID* note_grid = nullptr;
    // The mail tab: the listed messages (the database's), their panel, the chosen message's panel, the
    // subscription grid, the answer menu and the trade the chosen message answers.
    PTRARRAY messages{50, 50};
    MESSAGE_LIST_PANEL* message_list = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_GRID* subscription_grid = nullptr;
    WM_MENU* respond_menu = nullptr;
    TRADE* trade = nullptr;
    // Shown in place of the chosen message's text when what it asks can no longer be answered; the stored
    // text stays. The view shows a copy of the message carrying the notice.
    std::string expired_notice;
    std::shared_ptr<MAIL_MESSAGE> notice_copy;

    // Replaces the message panel by one for the chosen message (marking it read), or shows none.
    void show_selected_message();

private:
    void create_notes_tab(HUMAN_MANAGER& manager);
    void create_mail_tab(HUMAN_MANAGER& manager);
    void fill_respond_menu(HUMAN_MANAGER& manager);
    int32_t handle_mail_event(HUMAN_MANAGER& manager, WM_SCREEN_OBJECT* object, int32_t event, int32_t value);
    int32_t complete_trade(HUMAN_MANAGER& manager);
    int32_t discuss_trade(bool swap_sides);
    int32_t accept_job_offer(HUMAN_MANAGER& manager);
    void delete_selected_message(HUMAN_MANAGER& manager);
    MAIL_MESSAGE* selected() const;
    MESSAGE_RECIPIENT* recipient_of(const MAIL_MESSAGE* message, const HUMAN_MANAGER& manager) const;
    static int32_t handle_list_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t value);
    int32_t handle_note_event(HUMAN_MANAGER& manager, WM_SCREEN_OBJECT* object, int32_t event, int32_t value);
};
