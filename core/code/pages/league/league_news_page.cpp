// The league news page: its link, frame and tabs, the message list with the chosen message beside it, and
// the events every tab shares.
#include "pages/league/league_news_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "pages/standings/standings_tables.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"

namespace {

// Returned by handle_page after a confirmed deletion; the other branches written out there answer
// 0 or one of the PAGE_RESULT codes.
constexpr int32_t LEAGUE_NEWS_PAGE_RESULT_CHANGED = 4;

// The table is static, so the address that create_page passes to the frame with tabs.data() stays
// valid after the call, whichever page asked for it.
std::vector<PANEL_FRAME_TAB>& news_tabs() {
    // "League News" and "Read News" carry the same id, so choosing either one leads to the reading
    // tab.
    static std::vector<PANEL_FRAME_TAB> tabs = {
        make_panel_frame_tab("League News", false, NEWS_TAB_READ),     make_panel_frame_tab("Read News", true, NEWS_TAB_READ),
        make_panel_frame_tab("Write / Edit News", true, NEWS_TAB_WRITE), make_panel_frame_tab("League Events", false, NEWS_TAB_EVENTS),
        make_panel_frame_tab("League Reports", false, NEWS_TAB_REPORTS),
    };
    return tabs;
}

// The new page's address is not kept here. The answer is true even for a link that can't be read,
// because the constructor reports that in a message box and leaves the page with what it has so
// far.
bool make_league_news_page(const PAGE_LINK& link) {
    new LEAGUE_NEWS_PAGE(link);
    return true;
}

// The caption of a filter after "Filter: "; the category of 2015 reads its own name.
std::string filter_caption(int32_t filter) {
    if (filter == 2015) return get_message_category_name(3).c_str();
    return message_filter_name(filter);
}

}  // namespace

LEAGUE_NEWS_SELECTIONS& league_news_selections() {
    static LEAGUE_NEWS_SELECTIONS selections;
    return selections;
}

// --- Construction and the link ---------------------------------------------------------------------------

LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE(int32_t tab) : PAGE_BASE(LEAGUE_NEWS_PAGE_ID), tab_item_id(tab) {}

// Takes two forms of link, told apart by length alone. The long form must be read in the order
// write_to_page_link writes it. league_id starts at -1 for the paths that name no league;
// create_page later replaces it with the league it finds.
LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE(const PAGE_LINK& link) : PAGE_BASE(LEAGUE_NEWS_PAGE_ID) {
    league_id = -1;
    PAGE_LINK::READER reader = link.reader();
    // The bars and the menus send two numbers: the tab and a report, or a league of 0 and the tab.
    if (link.bytes.size() == 8) {
        // Two numbers of four bytes. For example, (4, 503) opens tab 4 with report 503, (3, 0) and
        // (0, 3) both open tab 3, (0, 0) falls back to the reading tab, and (120, 2) opens tab 2
        // of league 120. The report range is tested first, so a second number from 501 to 526 is
        // not taken for a tab.
        int32_t first = 0, second = 0;
        reader.read_int(first);
        reader.read_int(second);
        if (second >= LEAGUE_FIRST_REPORT && second <= LEAGUE_LAST_REPORT) {
            tab_item_id = first;
            local_user().league_report = second;
        } else if (second == 0 || first == 0) {
            tab_item_id = second == 0 ? first : second;
            if (tab_item_id == 0) tab_item_id = NEWS_TAB_READ;
        } else {
            league_id = first;
            tab_item_id = second;
            // Only the form that names a league changes the user's active league; the others leave
            // it as it was.
            local_user().active_league_id = league_id;
        }
        return;
    }
    int32_t id = 0;
    if (!reader.read_int(id)) {
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read user id from page link");
        return;
    }
    league_id = id;
    if (!reader.read_int(tab_item_id)) {
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read tab item id from page link");
        return;
    }
    int32_t report = 0;
    // Reading stops at the first number that is missing. The user's report and active league are
    // set only after all five numbers were read, so a broken link doesn't change them.
    if (!reader.read_int(selected_message_id) || !reader.read_int(report) || !reader.read_int(message_filter)) {
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read the page's selections from page link");
        return;
    }
    local_user().league_report = report;
    local_user().active_league_id = league_id;
}

// A draft that was not posted still belongs to the page and goes with it. The list is only
// emptied, as its messages belong elsewhere.
LEAGUE_NEWS_PAGE::~LEAGUE_NEWS_PAGE() {
    delete new_article;
    messages.remove_all();
}

// The order is a contract with the link constructor: league, tab, message, report, filter. A
// number added here must also be read there, and the link must not become eight bytes long, or it
// would be read as a command's short form.
bool LEAGUE_NEWS_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(league_id);
    link.write_int(tab_item_id);
    link.write_int(selected_message_id);
    link.write_int(local_user().league_report);
    link.write_int(message_filter);
    return true;
}

int32_t LEAGUE_NEWS_PAGE::monitor() {
    // A request for help that is served ends this round; the base class's monitor doesn't run in
    // it.
    if (serve_page_help(LEAGUE_NEWS_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

// --- Building --------------------------------------------------------------------------------------------

void LEAGUE_NEWS_PAGE::create_page() {
    // Each build starts with no widgets. Later steps test these pointers for null, so one left
    // from the last build would be taken for a live widget, as show_message would do with
    // message_panel.
    panel_frame = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    editor_box = nullptr;
    subject_field = nullptr;
    text_field = nullptr;
    minor_awards_check_box = nullptr;
    events_table = nullptr;
    event_name_field = nullptr;
    report_menu = nullptr;
    report_panel = nullptr;
    const int32_t w = std::max(get_width() - 1, 10);
    const int32_t h = std::max(get_height() - 1, 10);
    LEAGUE* league = current_league_or_top();
    // Without a league there is only a frame titled "News", with no tabs and nothing inside.
    if (league == nullptr) {
        panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, w, h, "News", nullptr, 0, -1, 0, nullptr, nullptr, 0);
        add_child(panel_frame, true);
        return;
    }
    // Stores the league actually shown, which may differ from the one asked for, so that new
    // articles and the page's link name the right one.
    league_id = league->league_id;
    std::vector<PANEL_FRAME_TAB>& tabs = news_tabs();
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, w, h, nullptr, tabs.data(), static_cast<int32_t>(tabs.size()),
                                  tab_item_id, tab_item_id == NEWS_TAB_WRITE ? PANEL_FRAME_BOTTOM_HOLDERS : 0, nullptr,
                                  page_handle_callback, 0);
    add_child(panel_frame, true);
    // Leaves before the common title is set, because the reports tab builds its own from the
    // chosen report.
    if (tab_item_id == NEWS_TAB_REPORTS) {
        create_reports_tab(*league);
        return;
    }
    const std::string title = std::string(league->name.c_str()) + " News";
    if (!set_title(title.c_str(), "", title.c_str(), 0, 0, nullptr, &league->logo_image, &league->logo_image)) {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to set title");
        return;
    }
    if (tab_item_id == NEWS_TAB_EVENTS) {
        create_events_tab(*league);
    } else if (tab_item_id == NEWS_TAB_READ || tab_item_id == NEWS_TAB_WRITE) {
        // The list comes first because it settles selected_message_id, which show_message then
        // reads.
        create_message_list(*league);
        if (tab_item_id == NEWS_TAB_READ)
            show_message();
        else
            create_article_editor();
    }
}

// Fills the left half of the frame and settles the selection: 0 asks for the first message, -1
// means there is none, and a positive id is kept even if the current filter doesn't list it.
void LEAGUE_NEWS_PAGE::create_message_list(LEAGUE& league) {
    DATABASE* db = gs_game_database;
    messages.remove_all();
    if (db != nullptr) db->list_league_messages(message_filter, messages, league.league_id);
    if (messages.get_count() == 0) {
        selected_message_id = -1;
    } else if (selected_message_id <= 0) {
        const auto* first = messages.get_as<MAIL_MESSAGE>(0);
        selected_message_id = first != nullptr ? first->id : -1;
    }
    const int32_t cw = panel_frame->get_centre_width();
    const int32_t ch = panel_frame->get_centre_height();
    // The two halves share the centre: at a width of 800 the list is given 396, while show_message
    // starts its panel at 400 and ends it at 799. The lower limits keep a tiny window from giving
    // zero or negative sizes.
    message_list_panel = new MESSAGE_LIST_PANEL(&messages, std::max(cw / 2 - 4, 10), std::max(ch - 1, 10),
                                                MESSAGE_LIST_LEAGUE, 0, panel_frame, selected_message_id);
    message_list_panel->create_filter_menu();
    if (message_list_panel->filter_menu != nullptr) {
        const std::string caption = "Filter: " + filter_caption(message_filter);
        message_list_panel->filter_menu->set_text(caption.c_str());
        message_list_panel->filter_menu->set_image(IMAGE());
    }
    // The page travels as a plain number and handle_list_callback casts it back, so page_data must
    // hold a LEAGUE_NEWS_PAGE and nothing else.
    message_list_panel->page_callback = handle_list_callback;
    message_list_panel->page_data = reinterpret_cast<intptr_t>(this);
    panel_frame->add_child(message_list_panel, true);
}

void LEAGUE_NEWS_PAGE::show_message() {
    // The old panel goes before the new message is looked up, so a missing or deleted message
    // leaves the right half empty instead of showing the previous one.
    if (message_panel != nullptr) {
        panel_frame->remove_child(message_panel, true);
        message_panel = nullptr;
    }
    DATABASE* db = gs_game_database;
    MAIL_MESSAGE* message = db != nullptr && selected_message_id > 0 ? db->get_message(selected_message_id) : nullptr;
    if (message == nullptr || message->deleted != 0) return;
    const int32_t cw = panel_frame->get_centre_width();
    const int32_t ch = panel_frame->get_centre_height();
    message_panel = new MESSAGE_PANEL(cw / 2, 0, std::max(cw - 1, cw / 2 + 10), std::max(ch - 1, 10), message, nullptr);
    panel_frame->add_child(message_panel, true);
}

// --- Events ----------------------------------------------------------------------------------------------

// The message list's subject clicks and filter choices.
int32_t LEAGUE_NEWS_PAGE::handle_list_callback(WM_SCREEN_OBJECT* widget, intptr_t data, intptr_t value) {
    auto* page = reinterpret_cast<LEAGUE_NEWS_PAGE*>(data);
    auto* list = dynamic_cast<MESSAGE_LIST_PANEL*>(widget);
    if (page == nullptr || list == nullptr) return 0;
    // For a click on a subject the value only says that a message was opened, and its id waits in
    // last_choice. For a filter the value is itself the filter's code and becomes the event.
    if (value == MESSAGE_LIST_OPEN_MESSAGE) return page->handle_page(list, MESSAGE_LIST_OPEN_MESSAGE, list->last_choice);
    return page->handle_page(list, value, 0);
}

// Tests the sender first, then the ranges of codes, then the page's own events. The first match
// wins, so a new code must stay outside the ranges tested above it.
int32_t LEAGUE_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (panel_frame != nullptr && object == panel_frame) {
        // A change of tab makes a new page that knows only the tab. The filter and the chosen
        // message return to their defaults, and an unposted draft stays behind with this page.
        new LEAGUE_NEWS_PAGE(panel_frame->selected_id);
        return PAGE_RESULT_REPLACED;
    }
    if (event == MESSAGE_LIST_OPEN_MESSAGE) {
        // Opening a listed message gives up the unposted draft. The pointer must be cleared, or
        // the destructor would delete the draft a second time.
        delete new_article;
        new_article = nullptr;
        selected_message_id = static_cast<int32_t>(value);
        // The list stays in place and only its table is rebuilt to show the new choice; the page
        // as a whole is not refreshed.
        if (message_list_panel != nullptr) {
            message_list_panel->current_message_id = selected_message_id;
            if (message_list_panel->table != nullptr) message_list_panel->table->request_rebuild();
        }
        if (tab_item_id == NEWS_TAB_WRITE)
            create_article_editor();
        else
            show_message();
        return 0;
    }
    if (event >= MESSAGE_FILTER_ALL && event <= MESSAGE_FILTER_LAST) {
        message_filter = static_cast<int32_t>(event);
        // The old choice may not be in the new filter's list; 0 makes create_message_list take the
        // first one there.
        selected_message_id = 0;
        request_refresh();
        return 0;
    }
    if (event >= LEAGUE_FIRST_REPORT && event <= LEAGUE_LAST_REPORT) {
        // The report is kept with the local user, not in the page, so it outlives a change of tab;
        // create_reports_tab reads it from there.
        local_user().league_report = static_cast<int32_t>(event);
        request_refresh();
        return PAGE_RESULT_REBUILD;
    }
    DATABASE* db = gs_game_database;
    switch (event) {
    case EVENT_ADD_ARTICLE: {
        // There is one draft at a time, and a new one replaces the last. Nothing here hands it to
        // the database; the page owns it until it is posted.
        delete new_article;
        new_article = new MAIL_MESSAGE;
        new_article->add_league_id(league_id);
        if (db != nullptr && db->world != nullptr) new_article->date = db->world->current_date;
        new_article->scope = 3;
        new_article->category = 0;
        new_article->sender_kind = 3;
        new_article->sender_id = league_id;
        new_article->recipient_manager_id = 0;
        new_article->subject = "Subject";
        new_article->body = "News Text";
        request_refresh();
        return PAGE_RESULT_REBUILD;
    }
    case EVENT_ARTICLE_SUBJECT:
    case EVENT_ARTICLE_TEXT: {
        // Typing goes straight into the message being edited, which may be the database's own
        // object, and text_unsaved marks it as changed. Without such a message the event is
        // ignored.
        if (edited_message == nullptr) return 0;
        if (event == EVENT_ARTICLE_SUBJECT) {
            if (const auto* field = dynamic_cast<const WM_TEXT_EDIT*>(object)) edited_message->subject = field->get_text();
        } else if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object)) {
            edited_message->body = box->get_text().c_str();
        }
        edited_message->text_unsaved = 1;
        return 0;
    }
    case EVENT_INSERT_LINKS:
        insert_links();
        request_refresh();
        return PAGE_RESULT_REBUILD;
    case EVENT_DELETE_ARTICLE:
        // Nothing is deleted yet: a yes comes back as EVENT_DELETE_ARTICLE_OK.
        open_question_box(-1, PAGE_EVENT_NO, EVENT_DELETE_ARTICLE_OK, "Question",
                          "ARE YOU SURE? This will delete the current message.");
        return 0;
    case EVENT_DELETE_ARTICLE_OK:
        if (edited_message != nullptr) {
            // A draft belongs to the page and is freed. A message of the database is only marked,
            // and show_message passes over marked ones.
            if (edited_message == new_article) {
                delete new_article;
                new_article = nullptr;
            } else {
                edited_message->deleted = 1;
            }
            edited_message = nullptr;
            selected_message_id = 0;
        }
        request_refresh();
        return LEAGUE_NEWS_PAGE_RESULT_CHANGED;
    case EVENT_SEND_NEWS:
        post_article("The new message has been added to the league news listing!");
        return PAGE_RESULT_REBUILD;
    case EVENT_SEND_TO_OWNERS:
        // The recipient must be set before posting, after which the draft may no longer be the
        // page's. An existing message keeps its recipient.
        if (new_article != nullptr) new_article->recipient_manager_id = -1;
        post_article("The new message has been sent to all owners of the league!");
        return PAGE_RESULT_REBUILD;
    default: break;
    }
    // Relies on the event tab's codes, 9 to 14, being consecutive in the enum; one numbered
    // outside them would not reach handle_events_tab.
    if (event >= EVENT_DELETE_EVENT && event <= EVENT_SAVE_EVENT) {
        return handle_events_tab(object, event, value);
    }
    return 0;
}

void install_league_news_page() { set_page_maker(LEAGUE_NEWS_PAGE_ID, make_league_news_page); }
