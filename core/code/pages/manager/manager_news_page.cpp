// The manager news page and its notes tab.
#include "pages/manager/manager_news_page.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/staff/human_manager.h"
#include "model/staff/human_manager_note.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"

int32_t parse_remind_days(const std::string& text) {
    // Leading blanks, a sign and the digits up to the first other character; text that starts with no number
    // is 0.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // Without the clamp the cast would keep just the low 32 bits: "3000000000" would turn into
    // -1294967296 instead of stopping at 2147483647. "7 days" gives 7.
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

namespace {

WM_SCRIPT* notes_label(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// Appends one row to the grid. The weights array must hold as many entries as there are cells,
// since the number of cells is passed as the number of columns. A null cell leaves its column
// blank but still counts, so {nullptr, label, nullptr} puts the label in column 1.
void notes_row(WM_GRID& grid, std::initializer_list<WM_SCREEN_OBJECT*> cells, const int16_t* weights, int32_t pitch = 20) {
    // The count before anything is placed is the index of the new row; layout and height are set
    // for it before its first cell goes in.
    const int32_t row = grid.get_row_count();
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    grid.set_row_height(pitch);
    int32_t column = 0;
    bool any = false;
    for (WM_SCREEN_OBJECT* cell : cells) {
        if (cell != nullptr) {
            if (grid.set_cell(column, row, cell) == nullptr) {
                // The grid did not take the cell, so nobody else holds it and it is freed here. A
                // caller must not go on using a cell pointer after this call unless it knows the
                // cell was placed.
                delete cell;
            } else {
                any = true;
            }
        }
        ++column;
    }
    // With no cell placed the row would not exist, and a later call would get the same row index
    // again; the empty row keeps the count moving.
    if (!any) grid.add_empty_row(row);
}

// Gives null for an index outside the list, so callers can pass note_index as it comes from a page
// link, from the other tab or from a list that has just become empty. Both the notes tab and its
// event handler find the chosen note through here.
MANAGER_NOTE* note_at(HUMAN_MANAGER& manager, int32_t index) {
    return index >= 0 && index < manager.notes.get_count() ? manager.notes.get_as<MANAGER_NOTE>(index) : nullptr;
}

}  // namespace

// Used when the user changes tabs. The user id, the chosen message and the filter keep the
// defaults given in the class, so the mail tab starts from those again.
MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(int32_t tab, int32_t note)
    : PAGE_BASE(MANAGER_NEWS_PAGE_ID), tab_item_id(tab), note_index(note) {}

// Reads the values in the same order as write_to_page_link writes them; one shared cursor moves
// through the link, so the two lists must change together. When the first pair cannot be read, the
// filter, tab and note keep their class defaults.
MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(const PAGE_LINK& link) : PAGE_BASE(MANAGER_NEWS_PAGE_ID) {
    size_t cursor = 0;
    if (!link.read_int(cursor, user_id) || !link.read_int(cursor, selected_message)) {
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.read_int(cursor, filter) || !link.read_int(cursor, tab_item_id) || !link.read_int(cursor, note_index))
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read user id from page link");
}

bool MANAGER_NEWS_PAGE::write_to_page_link(PAGE_LINK& link) {
    // The order is the link's format: user id, message, filter, tab, note. A new value belongs at
    // the end, with a matching read in the link constructor.
    for (int32_t value : {user_id, selected_message, filter, tab_item_id, note_index}) link.write_int(value);
    return true;
}

void MANAGER_NEWS_PAGE::create_page() {
    // The page can be built more than once, so pointers from an earlier build are cleared before
    // the first early return. handle_page compares the sender with panel, and a stale address
    // there could match the wrong object.
    panel = nullptr;
    notes_grid = note_grid = subscription_grid = nullptr;
    message_list = nullptr;
    message_panel = nullptr;
    respond_menu = nullptr;
    trade = nullptr;
    expired_notice.clear();
    DATABASE* database = gs_game_database;
    HUMAN_MANAGER* manager = database != nullptr && database->world != nullptr ? database->current_human_manager : nullptr;
    if (manager == nullptr) return;
    // Static, so the array handed to the frame below still exists after this method returns. Its
    // entries are filled again on each build.
    static PANEL_FRAME_TAB tabs[2];
    init_panel_frame_tab(tabs[0], "Manager News & Mail", false, 1);
    init_panel_frame_tab(tabs[1], "Manager Notes", false, 2);
    // Any tab number other than 1, for example one read from a link, opens the notes.
    if (tab_item_id != 1) tab_item_id = 2;
    panel = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 2, 10), nullptr,
                            tabs, 2, tab_item_id, PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    add_child(panel, true);
    const std::string name = manager->get_full_name(false).c_str();
    // A team id of 0 means the manager has no team; the title is then set without a logo, as it is
    // for a team whose logo has no width.
    const TEAM* team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    const IMAGE* logo = team != nullptr && team->logo.get_width() > 0 ? &team->logo : nullptr;
    const std::string title = name + (tab_item_id == 1 ? " News" : " Notes");
    if (!set_title(title.c_str(), " ", title.c_str(), 0, 0, logo)) {
        error_msgbox("MANAGER_NEWS_PAGE::create_page - unable to set title");
        return;
    }
    if (tab_item_id == 2) {
        create_notes_tab(*manager);
        return;
    }
    create_mail_tab(*manager);
}

// Builds the list of notes in the left half and the editor for the chosen note in the right half.
// With a centre 1000 wide, the list ends at 495 and the editor runs from 500 to 999. The controls
// send their events through page_handle_callback, and handle_note_event writes the changes into
// the same MANAGER_NOTE shown here.
void MANAGER_NEWS_PAGE::create_notes_tab(HUMAN_MANAGER& manager) {
    const int32_t w = panel->get_centre_width();
    const int32_t h = panel->get_centre_height();
    const int32_t half = w / 2;
    // The reminder icon, the subject and the date: 24 pixels, the rest and 80 pixels.
    static const int16_t list_weights[3] = {-24, 1, -80};
    notes_grid = add_framed_grid_with_rows(panel, 0, 0, half - 5, std::max(h - 1, 40), 3, list_weights,
                                           std::max(1, h / 20), get_style_set("GRID_BLUE_FILL_LINES"),
                                           get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(notes_grid, true);
    static const int16_t one[1] = {1};
    notes_row(*notes_grid, {notes_label("All Manager Notes:", "GRID_TITLE_LEFT")}, one);
    notes_row(*notes_grid, {notes_label("", "TABLE_HEADING_FIRST"), notes_label("Subject", "TABLE_HEADING_MIDDLE"),
                            notes_label("Date", "TABLE_HEADING_LAST")},
              list_weights);
    // The index i is what the subject button sends with NOTES_EVENT_SELECT. It counts positions in
    // manager.notes and not grid rows, which differ by the heading rows and by skipped null
    // entries.
    for (int32_t i = 0; i < manager.notes.get_count(); ++i) {
        const MANAGER_NOTE* note = manager.notes.get_as<MANAGER_NOTE>(i);
        if (note == nullptr) continue;
        auto* icon = notes_label("");
        if (note->reminder_active != 0) icon->set_image(get_skin_image("NIS_UNREAD_HIGH_PRIORITY"));
        // The chosen note is a plain highlighted label, the others are buttons. The cast is needed
        // because the two branches have different pointer types.
        WM_SCREEN_OBJECT* subject =
            i == note_index ? static_cast<WM_SCREEN_OBJECT*>(notes_label(note->title.c_str(), "GRID_ENTRY_LEFT_LIGHT"))
                            : new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), NOTES_EVENT_SELECT, page_handle_callback,
                                            0, 0, 10, 10, note->title.c_str(), nullptr, i, WM_BUTTON_CLICK);
        notes_row(*notes_grid,
                  {icon, subject,
                   notes_label(date_to_string(note->date, 2).c_str(), i == note_index ? "GRID_ENTRY_LEFT_LIGHT" : "GRID_ENTRY_LEFT")},
                  list_weights);
    }
    if (manager.notes.get_count() == 0) notes_row(*notes_grid, {nullptr, notes_label("No notes found..."), nullptr}, list_weights);

    // The labels 100 pixels wide, the fields the rest.
    static const int16_t two[2] = {-100, 1};
    static const int16_t three[3] = {2, 1, 2};
    note_grid = add_framed_grid_with_rows(panel, half, 0, w - 1, std::max(h - 1, 40), 2, two, std::max(1, h / 20),
                                          get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(note_grid, true);
    // The width follows the caption at 7 pixels a character plus 20: "Create Note" has 11
    // characters and gets 97.
    const auto bottom_button = [this](const std::string& caption, int32_t event, WM_CALLBACK callback, intptr_t value) {
        auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), event, callback, 0, 0,
                                     static_cast<int32_t>(caption.size()) * 7 + 20, 20, caption.c_str(), nullptr, value,
                                     WM_BUTTON_CLICK);
        panel->add_bottom_object(button);
    };
    // With no chosen note, the right half holds a prompt and the bottom bar offers nothing but
    // "Create Note".
    MANAGER_NOTE* note = note_at(manager, note_index);
    if (note == nullptr) {
        notes_row(*note_grid, {notes_label("Please select a note from the list on the left...")}, one);
    } else {
        notes_row(*note_grid, {notes_label("Selected Note:", "GRID_TITLE_LEFT")}, one);
        auto* subject = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), NOTES_EVENT_SUBJECT, page_handle_callback, 0, 0,
                                         half / 2, 100, note->title.c_str(), NOTES_EVENT_SUBJECT);
        // Changes are reported as they are typed, so the title is stored without waiting for
        // Return.
        subject->notify_changes = 1;
        notes_row(*note_grid, {notes_label("Subject"), subject}, two);
        // The note's date is chosen from its year and the next.
        auto* date = new DATE_SELECTOR(NOTES_EVENT_DATE, page_handle_callback, 327, 19, note->date, note->date.year,
                                       note->date.year + 1, "DIALOG", NOTES_EVENT_DATE);
        notes_row(*note_grid, {notes_label("Date"), date}, two);
        notes_row(*note_grid, {notes_label("Reminder:", "GRID_TITLE_LEFT")}, one);
        auto* enable = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), NOTES_EVENT_ENABLE, page_handle_callback, 0, 0,
                                        "Enable", NOTES_EVENT_ENABLE);
        enable->set_checked(note->reminder_active != 0);
        notes_row(*note_grid, {enable}, one);
        auto* days = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), NOTES_EVENT_REMIND_DAYS, page_handle_callback, 0,
                                      0, 60, 11, std::to_string(note->repeat_days).c_str(), NOTES_EVENT_REMIND_DAYS);
        // The days are read when complete: on Return.
        days->notify_changes = 0;
        auto* recurring = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), NOTES_EVENT_RECURRING, page_handle_callback,
                                           0, 0, "Recurring", NOTES_EVENT_RECURRING);
        recurring->set_checked(note->reminder_repeats != 0);
        // While the reminder is off its settings stay visible but cannot be edited. The "Enable"
        // box asks for a refresh, which brings this test up to date.
        if (note->reminder_active == 0) {
            days->set_enabled(false);
            recurring->set_enabled(false);
        }
        notes_row(*note_grid, {notes_label("Remind me in X days:"), days, recurring}, three);
        notes_row(*note_grid, {notes_label("Note Text:", "GRID_TITLE_LEFT")}, one);
        // The text fills the rest of the half's height.
        const int32_t rest = std::max(120, note_grid->get_visible_height() - note_grid->get_content_height() - 8);
        auto* text = new TEXT_BOX_BASE(skin_holder(), 0, 0, w - half - 9, rest, note->text.c_str(), 10000, nullptr,
                                       TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES,
                                       "HTML_INPUT", page_handle_callback, NOTES_EVENT_TEXT, NOTES_EVENT_TEXT);
        notes_row(*note_grid, {text}, one, rest + 4);
        // A player id of 0 means the note is about no player. The button goes to the global
        // handler with the player's id, not to this page.
        if (note->player_id != 0) {
            const std::string player = gs_game_database->get_player_name(note->player_id, true).c_str();
            bottom_button("Visit Profile of " + player, GLOBAL_OPEN_PLAYER, global_handle_callback, note->player_id);
        }
        bottom_button("Delete Note", NOTES_EVENT_DELETE, page_handle_callback, 0);
    }
    bottom_button("Create Note", NOTES_EVENT_CREATE, page_handle_callback, 0);
    panel->arrange_bottom_objects();
}

// Works in two stages. Selecting, deleting and creating need no chosen note and return 5 after
// changing the list or the selection; the field events that follow need one and return 0 after
// writing straight into it.
int32_t MANAGER_NEWS_PAGE::handle_note_event(HUMAN_MANAGER& manager, WM_SCREEN_OBJECT* object, int32_t event,
                                             int32_t value) {
    MANAGER_NOTE* note = note_at(manager, note_index);
    switch (event) {
    case NOTES_EVENT_SELECT: note_index = value; return 5;
    case NOTES_EVENT_DELETE:
        if (note != nullptr) {
            manager.notes.remove_at(note_index);
            // The selection moves to the note before: deleting index 3 selects 2, deleting 0
            // selects the note that has moved up to 0. When the list is now empty, note_at finds
            // nothing for 0 and the prompt is shown.
            note_index = std::max(0, note_index - 1);
        }
        return 5;
    case NOTES_EVENT_CREATE: {
        auto* created = new MANAGER_NOTE();
        created->date = gs_game_database->world->current_date;
        // The number comes from the present count, so titles can repeat: with three notes,
        // deleting the first and creating another gives "Note 3" again. Notes are told apart by
        // index, never by title.
        created->title = ("Note " + std::to_string(manager.notes.get_count() + 1)).c_str();
        created->text = "Please enter text here...";
        created->reminder_active = 0;
        created->repeat_days = 7;
        created->days_left = 0;
        manager.notes.add(created);
        // The count is read after the add, so this is the new note's own index.
        note_index = manager.notes.get_count() - 1;
        return 5;
    }
    default: break;
    }
    if (note == nullptr) return 0;
    // Null when the sender is not a check box; the cases below then treat it as not checked.
    auto* box = dynamic_cast<WM_CHECK_BOX*>(object);
    switch (event) {
    case NOTES_EVENT_SUBJECT:
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) note->title = field->get_text();
        return 0;
    case NOTES_EVENT_TEXT:
        if (auto* text = dynamic_cast<TEXT_BOX_BASE*>(object)) note->text = text->get_text().c_str();
        return 0;
    case NOTES_EVENT_ENABLE:
        note->reminder_active = box != nullptr && box->is_checked() ? 1 : 0;
        request_refresh();
        return 0;
    case NOTES_EVENT_REMIND_DAYS: {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
        if (field == nullptr) return 0;
        // Zero or a negative count leaves nothing to fall due.
        const int32_t days = parse_remind_days(field->get_text());
        note->repeat_days = days;
        // Typing a new count also restarts the countdown from it.
        note->days_left = days;
        return 0;
    }
    case NOTES_EVENT_RECURRING:
        note->reminder_repeats = box != nullptr && box->is_checked() ? 1 : 0;
        // Switching the recurrence either way starts the countdown again from the full number of
        // days.
        note->days_left = note->repeat_days;
        return 0;
    case NOTES_EVENT_DATE:
        if (auto* selector = dynamic_cast<DATE_SELECTOR*>(object)) note->date = selector->get_date();
        return 0;
    default: return 0;
    }
}

// The tab change is tested first, as it needs no manager. Other events go to the notes or the mail
// handler by their number, and with no manager they are ignored.
int32_t MANAGER_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (object != nullptr && object == panel) {
        // A tab opens on the first note.
        new MANAGER_NEWS_PAGE(panel->selected_id, 0);
        return 10;
    }
    DATABASE* database = gs_game_database;
    HUMAN_MANAGER* manager = database != nullptr && database->world != nullptr ? database->current_human_manager : nullptr;
    if (manager == nullptr) return 0;
    // Relies on the notes events lying together, from 109 to 118. A new notes event must be
    // numbered inside this range, or it reaches the mail handler.
    if (event >= NOTES_EVENT_SELECT && event <= NOTES_EVENT_DATE)
        return handle_note_event(*manager, object, static_cast<int32_t>(event), static_cast<int32_t>(value));
    return handle_mail_event(*manager, object, static_cast<int32_t>(event), static_cast<int32_t>(value));
}
