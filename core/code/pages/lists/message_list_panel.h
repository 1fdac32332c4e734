// MESSAGE_LIST_PANEL: the table of in-game messages and news items beside a MESSAGE_PANEL on the news inbox,
// the league news and transactions pages, the player page and the live game screen. The page hands it the
// messages it chose; the panel shows them in a TABLE with a status icon, the subject and the date, marks the
// message the page shows, and offers a "Select Filter" menu whose choice goes back to the page, which then
// builds a new list. The panel itself never drops a message.
//
//     auto* panel = new MESSAGE_LIST_PANEL(&messages, w, h, MESSAGE_LIST_INBOX, 0, frame, shown_id);
//     panel->page_callback = my_page_handler;   // receives (panel, user data, value) as below
//     panel->page_data = reinterpret_cast<intptr_t>(this);
//     frame->add_child(panel, true);
// A subject click reports MESSAGE_LIST_OPEN_MESSAGE with the message id in last_choice; a filter choice
// reports its value 2010..2020. Without a page call-back a subject click goes to global_handle_callback.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"
#include "zirk/ptrarray.h"

class DATA_FILE;
class PANEL_FRAME;
class TABLE;
class WM_MENU;

enum MESSAGE_LIST_TYPE : uint8_t {
    MESSAGE_LIST_INBOX = 1,
    MESSAGE_LIST_LEAGUE = 2,
    MESSAGE_LIST_HOME = 3,
};

// The code a subject button sends with the message id.
constexpr int32_t MESSAGE_LIST_OPEN_MESSAGE = -1009;
// The "Select Filter" choices.
constexpr int32_t MESSAGE_FILTER_ALL = 2010;
constexpr int32_t MESSAGE_FILTER_LAST = 2020;
// The name of a filter as the list's caption shows it after "Filter: " (empty outside 2010..2020).
const char* message_filter_name(int32_t filter);

class MESSAGE_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // source: the page's MAIL_MESSAGEs (not owned, not copied); the panel is (width + 1) x (height + 1) at
    // (0, 0) of its parent; current_message_id: the message the page shows (0: none).
    MESSAGE_LIST_PANEL(PTRARRAY* source, int32_t width, int32_t height, uint8_t list_type, int32_t page_value,
                       PANEL_FRAME* frame, int32_t current_message_id);
    MESSAGE_LIST_PANEL(const MESSAGE_LIST_PANEL&) = delete;
    MESSAGE_LIST_PANEL& operator=(const MESSAGE_LIST_PANEL&) = delete;

    void resize(int32_t, int32_t, bool = false) override {}

    void create_message_list(TABLE* table, int32_t first, int32_t last);
    void create_filter_menu();

    static void table_callback(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t panel,
                               DATA_FILE* file, WM_MENU* menu);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t panel, intptr_t value);

    TABLE* table = nullptr;
    int32_t current_message_id = 0;
    uint8_t first_is_current = 0;
    uint8_t list_type = 0;
    int32_t page_value = 0;
    PANEL_FRAME* frame = nullptr;
    PTRARRAY* source_list = nullptr;
    PTRARRAY rows{50, 50};
    WM_MENU* filter_menu = nullptr;
    // The page's handler of subject clicks and filter choices (value, and the message id in last_choice).
    WM_CALLBACK page_callback = nullptr;
    intptr_t page_data = 0;
    int32_t last_choice = 0;
    int32_t rows_built = 0;
};
