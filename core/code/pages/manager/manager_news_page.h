// MANAGER_NEWS_PAGE (page id 6): the manager's inbox on the "Manager News & Mail" tab and his notes on the
// "Manager Notes" tab - the list of notes, the selected note's subject, reminder and text, and the buttons that
// create and delete notes. Its link holds the user id, the selected message, the filter, the tab and the note.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class HUMAN_MANAGER;
class PANEL_FRAME;
class WM_GRID;

constexpr int32_t MANAGER_NEWS_PAGE_ID = 6;

enum MANAGER_NEWS_EVENT : int32_t {
    NOTES_EVENT_SELECT = 109,
    NOTES_EVENT_DELETE = 111,
    NOTES_EVENT_CREATE = 112,
    NOTES_EVENT_SUBJECT = 113,
    NOTES_EVENT_TEXT = 114,
    NOTES_EVENT_ENABLE = 115,
    NOTES_EVENT_REMIND_DAYS = 116,
    NOTES_EVENT_RECURRING = 117,
};

// Reads the remind-in days typed into the field: false (with the message to show) for text that is no number,
// a negative number or one an int32 cannot hold.
bool parse_remind_days(const std::string& text, int32_t& days, std::string& message);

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
    // Where the message list panel goes (it is built with the list panels and put here).
    WM_GRID* message_list_frame = nullptr;

private:
    void create_notes_tab(HUMAN_MANAGER& manager);
    int32_t handle_note_event(HUMAN_MANAGER& manager, WM_SCREEN_OBJECT* object, int32_t event, int32_t value);
};
