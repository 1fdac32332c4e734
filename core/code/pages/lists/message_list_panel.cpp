// The message list panel: its table, the rows with their status icons and the "Select Filter" menu.
#include "pages/lists/message_list_panel.h"

#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/staff/human_manager.h"
#include "mytools/date_texts.h"
#include "mytools/table_catalogues.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

constexpr int32_t MANAGER_HOME_PAGE = 5;
constexpr int32_t PAGE_AREA = 2;
// A subject button reports this plus the message id to the panel.
constexpr int64_t SUBJECT_CLICK = 100000000;

// Gives null without a database or a human manager. The row then has no status icon and is not
// styled as unread.
MESSAGE_RECIPIENT* manager_recipient(const MAIL_MESSAGE& message) {
    if (gs_game_database == nullptr || gs_game_database->current_human_manager == nullptr) return nullptr;
    return gs_game_database->find_message_recipient(message.id, gs_game_database->current_human_manager->id);
}

}  // namespace

const char* message_filter_name(int32_t filter) {
    // The names stand in the order of the codes, not of the menu: 2010 is index 0 and 2013 is
    // index 3, "General Messages". The size comes from the two limits, 2020 - 2010 + 1 = 11, so a
    // new code needs a name at its own place.
    static const char* const NAMES[MESSAGE_FILTER_LAST - MESSAGE_FILTER_ALL + 1] = {
        "All Messages",      "Unread Messages", "Transactions", "General Messages", "Contract News", "VIZ News",
        "Game Performances", "Accomplishments", "Major Awards", "Minor Awards",     "Injury News"};
    return filter >= MESSAGE_FILTER_ALL && filter <= MESSAGE_FILTER_LAST ? NAMES[filter - MESSAGE_FILTER_ALL] : "";
}

MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL(PTRARRAY* source, int32_t panel_width, int32_t panel_height, uint8_t type,
                                       int32_t value, PANEL_FRAME* page_frame, int32_t current_id)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      current_message_id(current_id),
      list_type(type),
      page_value(value),
      frame(page_frame),
      source_list(source) {
    x = 0;
    y = 0;
    // The stored size is one more than the size passed in: 300 becomes 301, and the children below
    // are laid out from width - 1, which is 300 again.
    width = static_cast<int16_t>(panel_width + 1);
    height = static_cast<int16_t>(panel_height + 1);
    // Noted once from the page's list, before any row exists. The first fill that gets as far as
    // the scrolling uses it to start at the top and then clears it.
    if (source_list != nullptr && source_list->get_count() > 0) {
        const auto* first = source_list->get_as<MAIL_MESSAGE>(0);
        first_is_current = first != nullptr && first->id == current_message_id ? 1 : 0;
    }
    add_child(new WM_SCRIPT(get_style_set("BOX_STATS"), 0, 0, width - 1, height - 1, ""), true);
    TABLE_LIST_SETUP setup{};
    // Without a setup the table stays null, so no fill is ever asked for and create_filter_menu
    // has nothing to work on.
    if (!get_table_list_setup(TABLE_LIST_MESSAGES, list_type, setup)) {
        error_msgbox("MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL - invalid type");
        return;
    }
    const TABLE_VIEW default_view(table_catalogue(setup.default_catalogue), setup.categories, "Default");
    const bool league = list_type == MESSAGE_LIST_LEAGUE;
    const int32_t options = (list_type == MESSAGE_LIST_HOME ? 0x280 : 0xE80) | TABLE_NO_FIRST_FILL;
    // The league list spans the whole box; the other types keep one unit free on the left and
    // right so that the table stays inside it.
    table = new TABLE(league ? 0 : 1, 0, league ? width - 1 : width - 2, height - 1, default_view, table_callback,
                      reinterpret_cast<intptr_t>(this), options, -1, setup.state_name, setup.views_name,
                      setup.filters_name);
    add_child(table, true);
    // The table was made with TABLE_NO_FIRST_FILL, so the rows are asked for here, once the table
    // member is set and the table is a child of the panel. They arrive through table_callback.
    table->request_rebuild();
}

// Runs for each fill the table asks for and builds cells only for the records first to last. The
// row number is the index into rows, which is also the record number the table uses.
void MESSAGE_LIST_PANEL::create_message_list(TABLE* list_table, int32_t first, int32_t last) {
    table = list_table;
    if (table == nullptr) {
        error_msgbox("MESSAGE_LIST_PANEL::create_message_list - invalid table");
        return;
    }
    // The list is taken afresh from the page at each fill, so messages the page has added or
    // removed since then are followed. Only pointers are copied; the messages stay the page's.
    rows.remove_all();
    if (source_list != nullptr)
        for (int32_t i = 0; i < source_list->get_count(); ++i) rows.add(source_list->get(i));
    const int32_t n = rows.get_count();
    int32_t current_row = -1;
    if (n > 0) {
        // The table may ask for more records than there are: with 12 messages a request for 0 to
        // 49 ends at 11.
        if (last > n - 1) last = n - 1;
        table->set_record_count(n, first, last);
        if (frame == nullptr) {
            error_msgbox("MESSAGE_LIST_PANEL::create_message_list - invalid panel frame");
            return;
        }
        const TABLE_VIEW& view = table->current_view;
        // The 0 for a missing manager is never compared with a message, because manager_recipient
        // answers null in that case and the icon test is skipped.
        const int32_t manager_id = gs_game_database != nullptr && gs_game_database->current_human_manager != nullptr
                                       ? gs_game_database->current_human_manager->id
                                       : 0;
        for (int32_t row = first < 0 ? 0 : first; row <= last; ++row) {
            auto* message = rows.get_as<MAIL_MESSAGE>(row);
            if (message == nullptr) {
                error_msgbox("MESSAGE_LIST_PANEL:: create_message_list - unable to get current message");
                return;
            }
            const MESSAGE_RECIPIENT* recipient = manager_recipient(*message);
            const char* icon_style = "TABLE_CELL_WITH_ICON";
            const char* text_style = "TABLE_CELL";
            // The message on show wins over the unread style, so an unread message that is open
            // gets the highlight. Only the inbox gives unread messages a text style of their own.
            if (message->id == current_message_id) {
                icon_style = "TABLE_CELL_WITH_ICON_HIGHLIGHTED";
                text_style = "TABLE_CELL_HIGHLIGHTED";
                current_row = row;
            } else if (list_type == MESSAGE_LIST_INBOX && recipient != nullptr && recipient->read == 0) {
                text_style = "TABLE_CELL_HIGH_VALUE";
            }
            // The icon: a message of high priority that is owed a response, or addressed to everybody or to
            // this manager, is urgent; any other unread message is plainly unread. The priority is the
            // message's own flag, set when it was posted asking for an answer.
            const char* image = nullptr;
            // Being read does not clear the urgent icon: a priority message that was read but
            // still needs its response keeps it. One already answered and not addressed to this
            // manager or to everybody falls through to the plain unread test.
            if (recipient != nullptr) {
                const bool priority = message->priority != 0;
                const bool owed = recipient->response_needed != 0 && recipient->responded == 0;
                const bool addressed = (message->scope == 3 && message->recipient_manager_id == -1) ||
                                       (message->scope == 0 && message->recipient_manager_id == manager_id);
                if (priority && (owed || addressed)) image = "NIS_UNREAD_HIGH_PRIORITY";
                else if (recipient->read == 0) image = "NIS_UNREAD";
            }
            // d is the place of the column in the current view, while id says what it holds. Cells
            // are stored by d, so they follow the view's column order.
            for (int32_t d = 0; d < view.get_displayed_count(); ++d) {
                const int32_t id = view.get_displayed_column(d)->id;
                WM_SCREEN_OBJECT* cell = nullptr;
                if (id == 0) {
                    // The icon column gets a label even when there is no picture, so the cell
                    // style, and with it the highlight, runs through the whole row.
                    auto* label = new WM_SCRIPT(get_style_set(icon_style), 0, 0, 9, 9, " ");
                    if (image != nullptr) label->set_image(get_skin_image(image));
                    cell = label;
                } else if (id == 1) {
                    cell = new WM_SCRIPT(get_style_set(text_style), 0, 0, 9, 9, format_date_string(message->date, 2).c_str());
                } else if (id == 2) {
                    // The message id travels inside the button's value: message 57 reports
                    // 100000057, and handle_callback subtracts the base again.
                    cell = new WM_BUTTON(get_style_set(text_style), reinterpret_cast<intptr_t>(this), handle_callback, 0,
                                         0, 9, 9, message->subject.c_str(), nullptr, SUBJECT_CLICK + message->id,
                                         WM_BUTTON_CLICK);
                }
                // A column with an id other than 0, 1 or 2 gets no cell.
                if (cell == nullptr) continue;
                table->set_cell(row, static_cast<int16_t>(d), cell);
                // Reading the cell back shows whether the table took it. If it did not, nothing
                // else holds the widget and it is deleted here.
                if (table->get_cell(row, static_cast<int16_t>(d)) != cell) delete cell;
            }
            ++rows_built;
        }
    }
    // The caption counts the whole list, not just the rows built in this fill.
    const std::string count = n == 0 ? "No messages found" : n == 1 ? "1 message found" : std::to_string(n) + " messages found";
    table->set_lower_title(count.c_str());
    // Clearing the flag makes the jump to the top happen once; later fills leave the scroll
    // position to the branch below.
    if (first_is_current != 0) {
        table->reset_scroll_position();
        first_is_current = 0;
    } else if (!table->is_paged() && !table->fills_another_page()) {
        // The current message shows where it stands, scrolled into view only when it is out of it (also when
        // its row was not among those built); the user's own scrolling stays.
        for (int32_t row = 0; row < n && current_row < 0; ++row)
            if (const auto* message = rows.get_as<MAIL_MESSAGE>(row); message != nullptr && message->id == current_message_id)
                current_row = row;
        // When the current message is not in the list, current_row is still -1 and nothing
        // scrolls.
        if (current_row >= 0) table->bring_record_into_view(current_row);
    }
}

void MESSAGE_LIST_PANEL::create_filter_menu() {
    // This is called after every fill, so the test on filter_menu keeps the panel to a single
    // menu.
    if (table == nullptr || filter_menu != nullptr || get_area_current_page_id(PAGE_AREA) == MANAGER_HOME_PAGE) return;
    // The menu sits at the right end of the top strip: a panel 401 wide places it from 221 to 399.
    filter_menu = new WM_MENU(width - 180, 2, width - 2, 18, get_style_set("PANEL_BUTTON_MENU"), "Select Filter",
                              WM_PLACE_BELOW, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                              &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                              &get_style_set("PANEL_MENU_SCROLL_UP"), &get_style_set("PANEL_MENU_SCROLL_DOWN"), nullptr);
    filter_menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    struct ITEM {
        const char* text;
        int32_t value;
        bool separator;
    };
    // The order here is the one on screen, with 2013 ahead of 2012; the handler goes by the value
    // alone. A value outside 2010 to 2020 would be ignored by handle_callback.
    static constexpr ITEM ITEMS[] = {
        {"All Messages", 2010, false},     {"Unread Messages", 2011, false}, {"General News", 2013, true},
        {"Transactions", 2012, false},     {"Contracts", 2014, false},       {"VIZ News", 2015, false},
        {"Game Performances", 2016, false}, {"Accomplishments", 2017, false}, {"Major Awards", 2018, false},
        {"Minor Awards", 2019, false},     {"Injury News", 2020, false}};
    for (const ITEM& item : ITEMS) filter_menu->add_item(item.text, item.value, handle_callback, self, item.separator);
    add_child(filter_menu, true);
}

void MESSAGE_LIST_PANEL::table_callback(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t data,
                                        DATA_FILE*, WM_MENU*) {
    auto* panel = reinterpret_cast<MESSAGE_LIST_PANEL*>(data);
    if (panel == nullptr) {
        error_msgbox("MESSAGE_LIST_PANEL::table_callback - invalid message list panel");
        return;
    }
    if (code == TABLE_EVENT_FILL_ROWS) {
        // The fill comes first because it stores the table in the panel, and create_filter_menu
        // does nothing while that member is null.
        panel->create_message_list(table, first, last);
        panel->create_filter_menu();
    } else if (code == TABLE_EVENT_SAVED && table != nullptr) {
        // After a save the rows are requested again, so that the cells are made anew for the
        // table's current view.
        table->request_rebuild();
    }
}

// Serves both the subject buttons and the filter menu. The value tells them apart, since the
// filter codes lie far below the base added to message ids.
int32_t MESSAGE_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT*, intptr_t data, intptr_t value) {
    auto* panel = reinterpret_cast<MESSAGE_LIST_PANEL*>(data);
    if (panel == nullptr) {
        error_msgbox("MESSAGE_LIST_PANEL::handle_callback - invalid message list panel");
        return 0;
    }
    if (value >= SUBJECT_CLICK) {
        // The id is stored before the page is called, because the call passes only the
        // MESSAGE_LIST_OPEN_MESSAGE code and the page reads the id from last_choice.
        panel->last_choice = static_cast<int32_t>(value - SUBJECT_CLICK);
        if (panel->page_callback != nullptr) return panel->page_callback(panel, panel->page_data, MESSAGE_LIST_OPEN_MESSAGE);
        return global_handle_callback(panel, MESSAGE_LIST_OPEN_MESSAGE, panel->last_choice);
    }
    if (value >= MESSAGE_FILTER_ALL && value <= MESSAGE_FILTER_LAST) {
        panel->last_choice = static_cast<int32_t>(value);
        // The page's answer to a filter choice is dropped and 0 returned, unlike a subject click,
        // whose answer is passed on. Without a page call-back the choice is only remembered.
        if (panel->page_callback != nullptr) panel->page_callback(panel, panel->page_data, value);
    }
    return 0;
}
