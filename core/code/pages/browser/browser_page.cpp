// The browser page.
#include "pages/browser/browser_page.h"

#include <algorithm>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "database/database.h"
#include "framework/global_commands.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "mytools/ui_services.h"
#include "reports/report_makers.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

namespace {

// Turns a folder and a file name into an HTML document shown in a framed browser panel, and keeps
// that pair in step with the page's link and the page history. The openers build a link under page
// id 26, and the maker registered for that id turns such a link back into a page, whose
// create_page builds the frame and the panel. When a link is followed inside the panel,
// page_followed copies the new document into the page and the current history entry. The history
// reaches open panels through four callbacks, which pass their requests through the shared
// browser_navigation() state.
constexpr uint32_t TITLE_WHITE = 0xFFFFFFFFu;

// The folder of a game's page: its box score (kind 1) or its game log (kind 2).
std::string game_page_folder(int32_t kind) {
    if (gs_game_database == nullptr) return "";
    const FOLDER* folder =
        gs_game_database->get_folder(kind == 2 ? LEAGUE_FOLDER_HTML_GAME_LOGS : LEAGUE_FOLDER_HTML_BOX_SCORES);
    return folder != nullptr ? folder->get_os_path() : "";
}

// Two link layouts share page id 26. A link of exactly eight bytes is read as two 32-bit numbers,
// game id and then kind; other links go to the constructor that reads a folder and a name. For
// game 57, kind 2 gives log_57.html and any other kind gives game_box_57.html.
bool make_browser_page(const PAGE_LINK& link) {
    // A game's page asked for by its id and kind (the schedule's and the manager home's "Box" and "Log").
    size_t cursor = 0;
    int32_t game_id = 0, kind = 0;
    if (link.bytes.size() == 8 && link.read_int(cursor, game_id) && link.read_int(cursor, kind)) {
        new BROWSER_PAGE(game_page_folder(kind),
                         (kind == 2 ? "log_" : "game_box_") + std::to_string(game_id) + ".html");
        return true;
    }
    new BROWSER_PAGE(link);
    return true;
}

// The world's report tree, where pages may be opened outside from.
void note_report_root() {
    if (gs_game_database == nullptr) return;
    const FOLDER* html = gs_game_database->get_folder(LEAGUE_FOLDER_HTML);
    if (html == nullptr) return;
    // root refers to the shared navigation state, so the old path must be compared before the
    // assignment below. Afterwards both would be equal and a change of world would no longer clear
    // the style sheets.
    std::string& root = browser_navigation().report_root;
    // another world's pages read their own style sheet
    if (!root.empty() && root != html->get_os_path()) clear_style_sheets();
    root = html->get_os_path();
}

}  // namespace

BROWSER_PAGE::BROWSER_PAGE(const std::string& page_folder, const std::string& name)
    : PAGE_BASE(26), folder(page_folder), file_name(name) {
    if (file_name.empty()) error_msgbox("BROWSER_PAGE::BROWSER_PAGE - empty html_filename");
}

// Reads the objects in the order write_to_page_link stores them: the folder, then the name. A
// failed read is reported and ends the constructor, leaving the members not yet read at their
// defaults.
BROWSER_PAGE::BROWSER_PAGE(const PAGE_LINK& link) : PAGE_BASE(26) {
    PAGE_LINK::READER reader = link.reader();
    FOLDER read_folder;
    if (!reader.read_object(read_folder)) {
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - unable to read html_disk_manager from page link");
        return;
    }
    folder = read_folder.get_os_path();
    ZIRK_STRING name;
    if (!reader.read_object(name)) {
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - unable to read html_filename from page link");
        return;
    }
    file_name = name.c_str();
    if (file_name.empty()) error_msgbox("BROWSER_PAGE::BROWSER_PAGE - empty html_filename");
}

// Folder first, name second: the link constructor reads this order and browser_page_link writes it
// too, so a change of layout has to be made in all three places.
bool BROWSER_PAGE::write_to_page_link(PAGE_LINK& link) {
    FOLDER page_folder;
    page_folder.set_absolute_path(folder.c_str());
    ZIRK_STRING name(file_name.c_str());
    if (!link.write_object(page_folder)) {
        error_msgbox("BROWSER_PAGE::write_to_page_link - unable to write html_disk_manager to page link");
        return false;
    }
    if (!link.write_object(name)) {
        error_msgbox("BROWSER_PAGE::write_to_page_link - unable to write html_filename to page link");
        return false;
    }
    return true;
}

void BROWSER_PAGE::create_page() {
    // Comes before the panel is constructed, so style sheets of another world are dropped before
    // this page's document needs its own.
    note_report_root();
    // One less than the page's size, but at least 10 each way: a page of 5 by 400 gets a frame of
    // 10 by 399.
    frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                            "FENWOLD BASEBALL BROWSER", nullptr, 0, -1, 0, nullptr, page_handle_callback, 0);
    add_child(frame, true);
    panel = new BROWSER_PANEL(folder, frame->get_centre_width(), frame->get_centre_height(), frame,
                              BROWSER_PANEL_PLAIN, file_name);
    // The callback is a static function, so the page travels beside it as an integer and
    // page_followed casts it back. Both fields must be set together, and the page must still exist
    // whenever the panel reports a followed link.
    panel->on_followed = &BROWSER_PAGE::page_followed;
    panel->followed_owner = reinterpret_cast<intptr_t>(this);
    shown_title = panel->title();
    const std::string main = "VIZ - " + shown_title;
    if (!set_title(main.c_str(), shown_title.c_str(), main.c_str(), TITLE_WHITE, TITLE_WHITE)) {
        error_msgbox("BROWSER_PAGE::create_page - unable to set title");
        return;
    }
    frame->add_child(panel, true);
}

int32_t BROWSER_PAGE::extra_monitor() { return 0; }

// A followed link shows another page: the page takes it as its own and records it in the page history,
// so the upper bar's Back returns to the page before.
void BROWSER_PAGE::page_followed(BROWSER_PANEL* shown, intptr_t owner) {
    auto* page = reinterpret_cast<BROWSER_PAGE*>(owner);
    if (page == nullptr || shown == nullptr || shown->browser == nullptr) return;
    page->folder = shown->browser->folder;
    page->file_name = shown->browser->name;
    page->shown_title = shown->title();
    const std::string main = "VIZ - " + page->shown_title;
    page->set_title(main.c_str(), page->shown_title.c_str(), main.c_str(), TITLE_WHITE, TITLE_WHITE);
    // The panel has recorded the document under the page as it was; the entry is this page's now.
    PAGE_LINK link = browser_page_link(page->folder, page->file_name);
    link.set_title_string(main.c_str());
    PAGE_HISTORY& history = page_history();
    // Without a valid current entry there is no history to rewrite; the page's own fields and
    // title have already been updated by then.
    if (history.current < 0 || history.current >= static_cast<int32_t>(history.entries.size())) return;
    PAGE_HISTORY_ENTRY& entry = history.entries[static_cast<size_t>(history.current)];
    // The entry is rewritten only if it was recorded for this same browser, so that another page's
    // entry is not overwritten with this document.
    if (entry.has_browser == 0 || entry.browser_id != shown->browser->browser_id) return;
    page->history_entry = history.current;
    history_refresh_page_link(link, page->history_entry);
    entry.page_id = link.page_id;
    entry.title = main;
}

PAGE_LINK browser_page_link(const std::string& folder, const std::string& file_name) {
    PAGE_LINK link(26, "Browser");
    FOLDER page_folder;
    page_folder.set_absolute_path(folder.c_str());
    ZIRK_STRING name(file_name.c_str());
    link.write_object(page_folder);
    link.write_object(name);
    return link;
}

bool open_browser_page(const std::string& folder, const std::string& file_name) {
    return browser_page_link(folder, file_name).create_page();
}

// Gives false before a link is built when there is no loaded database, no box score folder or an
// id of zero or less. The file name has to follow the same pattern as in make_browser_page.
bool open_box_score_page(int32_t game_id) {
    if (gs_game_database == nullptr || game_id <= 0) return false;
    const FOLDER* box_scores = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    if (box_scores == nullptr) return false;
    return open_browser_page(box_scores->get_os_path(), "game_box_" + std::to_string(game_id) + ".html");
}

// The log page is written first, because the browser page opened afterwards shows that file. An
// empty result counts as a log that was not stored, and nothing is opened.
int32_t open_game_log_page(int32_t game_id, const char* owner) {
    if (make_game_log_page(game_id).is_empty()) {
        error_msgbox("This game log has not been stored!");
        return 0;
    }
    // The page is made by its id and kind, so the page factory names the written file.
    if (!open_page(26, game_id, 2))
        error_msgbox((std::string(owner != nullptr ? owner : "handle_page") + " - unable to create browser page").c_str());
    return 10;
}

bool open_browser_page_of_panel(WM_SCREEN_OBJECT* sender) {
    const auto* panel = dynamic_cast<const BROWSER_PANEL*>(sender);
    if (panel == nullptr || panel->browser == nullptr || panel->browser->name.empty()) return false;
    return open_browser_page(panel->browser->folder, panel->browser->name);
}

namespace {

// Succeeds only for a plain panel that has loaded its document and lies somewhere inside area. The
// search climbs from the panel's parent until it meets area or runs out of parents; on false,
// document is left untouched.
bool document_in(const WM_SCREEN_OBJECT* area, PAGE_HISTORY_DOCUMENT& document) {
    const BROWSER_PANEL* panel = current_browser_panel();
    if (panel == nullptr || panel->kind != BROWSER_PANEL_PLAIN || panel->browser == nullptr || !panel->browser->loaded)
        return false;
    const WM_SCREEN_OBJECT* owner = panel->get_parent();
    while (owner != nullptr && owner != area) owner = owner->get_parent();
    if (owner == nullptr) return false;
    document = PAGE_HISTORY_DOCUMENT{panel->browser->folder, panel->browser->name, panel->browser->browser_id,
                                     panel->browser->scroll_position()};
    return true;
}

// Presets the document, scroll position and browser id for the next browser to be opened. Null
// resets all three, so that values from an earlier history step do not carry over to an ordinary
// page.
void open_next_on(const PAGE_HISTORY_DOCUMENT* document) {
    BROWSER_NAVIGATION& nav = browser_navigation();
    if (document == nullptr) {
        set_browser_start_page("", "");
        nav.forced_browser_id = -1;
        nav.initial_scroll = -1;
        return;
    }
    set_browser_start_page(document->folder, document->name);
    nav.initial_scroll = document->scroll_position;
    nav.forced_browser_id = document->browser_id;
}

// Leaves a request in the navigation state instead of loading anything itself: pending marks it as
// waiting and history_step as a move through the history. On false no plain panel is current and
// the state has not been changed.
bool show_in_open_browser(const PAGE_HISTORY_DOCUMENT& document) {
    const BROWSER_PANEL* panel = current_browser_panel();
    if (panel == nullptr || panel->kind != BROWSER_PANEL_PLAIN) return false;
    BROWSER_NAVIGATION& nav = browser_navigation();
    nav.folder = document.folder;
    nav.name = document.name;
    nav.pending = true;
    nav.history_step = true;
    nav.initial_scroll = document.scroll_position;
    nav.forced_browser_id = document.browser_id;
    return true;
}

bool open_document_page(const PAGE_HISTORY_DOCUMENT& document) {
    return browser_page_link(document.folder, document.name).create_page();
}

}  // namespace

void install_browser_page() {
    // The four functions are given by position, so their order must match the members of
    // PAGE_HISTORY_BROWSER.
    page_history_browser() = PAGE_HISTORY_BROWSER{document_in, open_next_on, show_in_open_browser, open_document_page};
    set_page_maker(26, make_browser_page);
    set_box_score_opener(open_box_score_page);
    set_browser_panel_page_opener(open_browser_page_of_panel);
}
