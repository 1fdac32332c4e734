// The browser panel, the following of links and the page to show.
#include "browser/browser_panel.h"

#include <algorithm>

#include "browser/report_links.h"
#include "database/txt_file_cache.h"
#include "framework/app_framework.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "wm_button.h"
#include "wm_skin_access.h"
#include "zirk/zirk_string.h"

namespace {

// Decides which page a panel shows next and swaps its browser for it. A followed link or a Forward
// or Back button builds nothing itself: it fills the one navigation record that the panels share
// and marks it pending. The next monitor pass sees the mark, saves the old browser's scroll
// position, removes that browser and builds a new one from the record, so a click handler does not
// remove the browser it was called with. A history step carries its own flag, which must stay set
// until the new browser is made.
BROWSER_PANEL* shown_panel = nullptr;
HELP_LINK_BUILDER help_builder = nullptr;
std::string start_folder;
std::string start_name;

// A folder moved along the directory part of a relative link; the file name is what remains.
void split_link(const std::string& base, const std::string& target, std::string& folder, std::string& name) {
    std::string path = target;
    std::replace(path.begin(), path.end(), '\\', '/');
    // From base "/r/news" the target "../box/a.html" first cuts the folder to "/r", then extends
    // it to "/r/box", and leaves "a.html" as the name.
    folder = base;
    size_t at = 0;
    for (size_t slash; (slash = path.find('/', at)) != std::string::npos; at = slash + 1) {
        const std::string part = path.substr(at, slash - at);
        if (part == "..") {
            const size_t up = folder.find_last_of('/');
            // A folder with its only slash at the front stays as it is, so ".." stops at the first
            // directory.
            if (up != std::string::npos && up > 0) folder.erase(up);
        } else if (!part.empty() && part != ".") {
            // The empty part before a leading slash is skipped, so "/box/a.html" is also taken
            // relative to the base.
            folder += "/" + part;
        }
    }
    name = path.substr(at);
}

// The help window's pages lie outside the report tree, which the program's own command opens outside: its
// "Open in external Browser..." opens the help page it shows.
int32_t open_shown_page_outside(WM_SCREEN_OBJECT*, intptr_t panel, intptr_t) {
    const auto* p = reinterpret_cast<BROWSER_PANEL*>(panel);
    if (p != nullptr && p->browser != nullptr && p->browser->loaded)
        open_in_browser(ZIRK_STRING(("file://" + p->browser->folder + "/" + p->browser->name).c_str()));
    return 0;
}

// The button hands back the panel as its first number and the navigation code as its second.
int32_t panel_button(WM_SCREEN_OBJECT*, intptr_t panel, intptr_t code) {
    auto* p = reinterpret_cast<BROWSER_PANEL*>(panel);
    if (p != nullptr) p->navigate(static_cast<int32_t>(code));
    return 0;
}

}  // namespace

BROWSER_HISTORY& browser_history(int32_t kind) {
    // One list for each kind, shared by all panels of that kind and kept between them; this is why
    // a panel empties its list both when it starts and when it ends.
    static BROWSER_HISTORY lists[4];
    return lists[std::clamp(kind, 0, 3)];
}

void install_help_link_builder(HELP_LINK_BUILDER builder) { help_builder = builder; }

BROWSER_PANEL* current_browser_panel() { return shown_panel; }

// Held until the next panel is constructed. Only the name is tested there, so an empty name means
// that no start page is set.
void set_browser_start_page(const std::string& folder, const std::string& name) {
    start_folder = folder;
    start_name = name;
}

std::string selection_link(const std::string& change_text, int32_t value) {
    // The templates write the address as a quoted text holding "TOKEN" inside the script; without one the
    // whole text is the address.
    std::string link = change_text;
    const size_t token = change_text.find("TOKEN");
    if (token == std::string::npos) return link;
    // For "go('../a_TOKEN.html')" and the value 7, this finds the quote before "../a_", the same
    // kind of quote is then sought after the token, and the result is "../a_7.html".
    const size_t open = change_text.find_last_of("'\"", token);
    if (open != std::string::npos) {
        const size_t close = change_text.find(change_text[open], token);
        if (close != std::string::npos) link = change_text.substr(open + 1, close - open - 1);
    }
    // The token lies between the two quotes, or the whole text was kept, so this search succeeds.
    const size_t at = link.find("TOKEN");
    return link.replace(at, 5, std::to_string(value));
}

// Every early return comes before the navigation record is touched, so the panel then simply keeps
// the page it shows.
void open_internal_link(const std::string& base_folder, const std::string& target) {
    if (target.empty()) return;
    // The page is written from the logs as they stand now, and counted as a run of its own.
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    g_reports_created = 0;
    BROWSER_NAVIGATION& nav = browser_navigation();
    std::string folder, name;
    // Gives the folder and name for a plain page file; the help builder or the report writer may
    // replace them below.
    split_link(base_folder, target, folder, name);
    REPORT_REQUEST request;
    const bool report = resolve_report_link(target, request);
    if (report && request.folder == "help") {
        if (help_builder == nullptr || !help_builder(target, folder, name)) return;
    } else if (report && report_page_writer()) {
        // The writer gets a copy of the folder that it may change; an empty answer means there is
        // no page to show.
        std::string written_folder = folder;
        const std::string written = report_page_writer()(request, written_folder);
        if (written.empty()) return;
        folder = written_folder;
        name = written;
    }
    // Until the report makers install their writer, a report link shows its page file as it stands (the
    // file-not-found page when it was never written).
    if (name.empty()) return;
    nav.folder = folder;
    nav.name = name;
    nav.pending = true;
}

int32_t browser_link_clicked(BROWSER* browser, HTML_PIECE* piece, int32_t button) {
    if (browser == nullptr || piece == nullptr) return 0;
    // Handled before any command, so a right click does not follow a link or sort a table; a code
    // of 0 means the piece has no right-click action.
    if (button == 2) {
        if (piece->right_click_code != 0) global_handle_callback(nullptr, piece->right_click_code, piece->right_click_id);
        return 0;
    }
    if (piece->command == 41) {
        // The target of this command is a script text, not an address, so the address has to be
        // cut out of it first.
        open_internal_link(browser->folder, selection_link(piece->target, piece->selected_value));
        return 0;
    }
    if (piece->command == BROWSER_SORT_HEADER) {
        sort_table_by_header(piece);
        // Sorting keeps the same page and browser, so the existing widgets must be moved to where
        // their pieces now stand.
        browser->refresh_positions();
        return 0;
    }
    if (piece->command != BROWSER_FOLLOW_LINK && piece->command != 24) {
        error_msgbox("BROWSER_PANEL::handle_callback - unknown html_link->data_command");
        return 0;
    }
    const std::string& target = piece->target;
    if (target.empty()) return 0;
    // Must come before open_internal_link, which would split the address at its slashes and look
    // for a page file below the current folder.
    if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0) {
        open_in_browser(ZIRK_STRING(target.c_str()));
        return 0;
    }
    if (target.rfind("file://localhost/", 0) == 0) {
        if (may_open_outside(target)) open_with_shell(target.c_str() + 16);
        return 0;
    }
    open_internal_link(browser->folder, target);
    return 0;
}

BROWSER_PANEL::BROWSER_PANEL(const std::string& folder, int32_t width_, int32_t height_, PANEL_FRAME* owner_frame,
                             int32_t panel_kind, const std::string& name)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0), frame(owner_frame), kind(panel_kind), view_width(width_),
      view_height(height_) {
    width = static_cast<int16_t>(width_);
    height = static_cast<int16_t>(height_);
    BROWSER_NAVIGATION& nav = browser_navigation();
    // A start page wins over the constructor's arguments and is used up here, so later panels show
    // their own page again.
    if (!start_name.empty()) {
        nav.folder = start_folder;
        nav.name = start_name;
        start_name.clear();
    } else {
        nav.folder = folder;
        nav.name = name;
    }
    // The page is built right here; a mark left from earlier would make the first monitor pass
    // build it again.
    nav.pending = false;
    if (kind != BROWSER_PANEL_PLAIN) browser_history(kind) = BROWSER_HISTORY();
    make_browser();
    if (frame != nullptr) {
        SKIN_HOLDER& skin = skin_holder();
        const bool help = kind == BROWSER_PANEL_HELP;
        auto* outside = new WM_BUTTON(get_style_set(nullptr, "PANEL_ACTION_BUTTON", skin),
                                      help ? reinterpret_cast<intptr_t>(this) : static_cast<intptr_t>(GLOBAL_EXTERNAL_BROWSER),
                                      help ? open_shown_page_outside : global_handle_callback, 0, 0, -1, -1,
                                      "Open in external Browser...", nullptr, 0, WM_BUTTON_CLICK);
        if ((frame->options & PANEL_FRAME_BOTTOM_HOLDERS) != 0)
            frame->add_bottom_object(outside);
        else
            frame->add_title_object(outside);
        if (kind != BROWSER_PANEL_PLAIN) {
            // Back is this code plus one. navigate takes only 10, 12 and 14 as forward, so another
            // pair of codes has to be added there too.
            const int32_t forward = kind == BROWSER_PANEL_HELP ? 12 : kind == BROWSER_PANEL_GAME ? 10 : 14;
            const char* text_style = kind == BROWSER_PANEL_GAME ? "VERDANA_BLACK_BOLD" : "VERDANA_WHITE_BOLD";
            // Each direction gets two buttons with the same code, one with a caption and one that
            // shows only its style.
            const struct {
                const char* caption;
                const char* style;
                int32_t code;
            } buttons[] = {{"Forward", text_style, forward},
                           {"   ", "BROWSER_NAVIGATION_PAGE_NEXT", forward},
                           {"   ", "BROWSER_NAVIGATION_PAGE_BACK", forward + 1},
                           {"Back", text_style, forward + 1}};
            // The buttons keep a plain pointer to this panel, so it has to outlive any click on
            // them.
            for (const auto& b : buttons)
                frame->add_title_object(new WM_BUTTON(get_style_set(nullptr, b.style, skin),
                                                      reinterpret_cast<intptr_t>(this), panel_button, 0, 0, -1, -1,
                                                      b.caption, nullptr, b.code, WM_BUTTON_CLICK));
        }
    }
    shown_panel = this;
}

BROWSER_PANEL::~BROWSER_PANEL() {
    // The position goes to the page history under the browser's id, so that the document can be
    // opened again where it was left.
    if (browser != nullptr) history_set_scroll_position(browser->browser_id, browser->scroll_position());
    if (kind != BROWSER_PANEL_PLAIN) browser_history(kind) = BROWSER_HISTORY();
    // A newer panel may have taken this place already, and its pointer must survive the end of the
    // older one.
    if (shown_panel == this) shown_panel = nullptr;
}

void BROWSER_PANEL::make_browser() {
    BROWSER_NAVIGATION& nav = browser_navigation();
    browser = new BROWSER(0, 0, view_width, view_height, nav.folder, nav.name);
    // A forced id is meant for one browser only; left set, it would also reach the next page
    // built.
    nav.forced_browser_id = -1;
    browser->link_handler = browser_link_clicked;
    add_child(browser, true);
    file_name = browser->name;
    // 0 is a real position and -1 means none was asked for. The value is reset once used, so the
    // next page is not scrolled by it.
    if (nav.initial_scroll >= 0) {
        browser->scroll_to(nav.initial_scroll);
        nav.initial_scroll = -1;
    }
    // The page the program's "Open in external Browser..." opens: the one shown now, none after a page that
    // did not load (one handed to the system's browser, or none asked for).
    local_user().last_html_folder = browser->loaded ? browser->folder : std::string();
    local_user().last_html_file = browser->loaded ? browser->name : std::string();
    if (browser->loaded) {
        // A history step only moves within the list. Adding its page would drop the entries ahead
        // of it, and Forward would have nowhere to go after Back.
        if (kind != BROWSER_PANEL_PLAIN && !nav.history_step)
            browser_history(kind).add({browser->folder, browser->name, browser->get_title(), 0, browser->browser_id});
    }
}

void BROWSER_PANEL::rebuild() {
    if (browser != nullptr) {
        BROWSER_HISTORY& list = browser_history(kind);
        // The position has to be read while the old browser still exists; navigate later hands it
        // back as the initial scroll.
        for (BROWSER_HISTORY_ENTRY& entry : list.entries)
            if (entry.browser_id == browser->browser_id) entry.scroll_position = browser->scroll_position();
        history_set_scroll_position(browser->browser_id, browser->scroll_position());
        remove_child(browser, true);
        browser = nullptr;
    }
    // Read before the flag is cleared below; make_browser needs the flag as well, so it cannot be
    // cleared any earlier.
    const bool followed = !browser_navigation().history_step;
    make_browser();
    browser_navigation().pending = false;
    browser_navigation().history_step = false;
    if (!followed || browser == nullptr || !browser->loaded) return;
    // A document followed to in a page's own browser is a step of the page history: Back returns to the
    // document before it, where it was scrolled to.
    PAGE_LINK shown;
    if (kind == BROWSER_PANEL_PLAIN && get_current_page_link(shown)) {
        const PAGE_HISTORY_DOCUMENT document{browser->folder, browser->name, browser->browser_id,
                                             browser->scroll_position()};
        add_page_history_entry(shown, nullptr, &document);
    }
    if (on_followed != nullptr) on_followed(this, followed_owner);
}

void BROWSER_PANEL::navigate(int32_t code) {
    BROWSER_HISTORY& list = browser_history(kind);
    const bool forward = code == 10 || code == 12 || code == 14;
    if (forward)
        list.forward();
    else
        list.back();
    // Null when nothing is recorded, for example when no page has loaded yet. Back on the first
    // entry gives that entry again, so its page is rebuilt.
    const BROWSER_HISTORY_ENTRY* entry = list.get_current();
    if (entry == nullptr) return;
    BROWSER_NAVIGATION& nav = browser_navigation();
    nav.folder = entry->folder;
    nav.name = entry->name;
    nav.pending = true;
    nav.history_step = true;
    nav.initial_scroll = entry->scroll_position;
}

const std::string& BROWSER_PANEL::title() const {
    // The method returns a reference, so the empty title needs a string that outlives the call.
    static const std::string none;
    return browser != nullptr ? browser->get_title() : none;
}

int32_t BROWSER_PANEL::monitor() {
    // Rebuilding comes first, so the base class's monitor already works with the new browser.
    if (browser_navigation().pending) rebuild();
    // Cleared even when nothing was pending, so that a link followed later is not mistaken for a
    // history step.
    browser_navigation().history_step = false;
    return WM_SCREEN_OBJECT::monitor();
}
