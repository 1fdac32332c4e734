// The league home page.
#include "pages/league/league_home_page.h"

#include <algorithm>
#include <string>

#include "browser/browser_panel.h"
#include "database/database.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "mytools/ui_services.h"
#include "pages/league/league_history_page.h"
#include "pages/league/league_news_page.h"
#include "pages/standings/standings_tables.h"
#include "reports/report_makers.h"
#include "wm_skin_access.h"

namespace {

bool make_league_home_page_from_link(const PAGE_LINK& link) {
    // The pointer is not kept here, and the result is true even when the link held no id, since
    // the constructor reports that itself.
    new LEAGUE_HOME_PAGE(link);
    return true;
}

}  // namespace

LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE() : PAGE_BASE(LEAGUE_HOME_PAGE_ID) {}

LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE(const PAGE_LINK& link) : PAGE_BASE(LEAGUE_HOME_PAGE_ID) {
    // Replaces the default of 1 from the class, so a link that can't be read leaves -1 rather than
    // a real league's id.
    league_id = -1;
    PAGE_LINK::READER reader = link.reader();
    int32_t id = 0;
    if (!reader.read_int(id)) {
        error_msgbox("LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE - unable to read user id from page link");
        return;
    }
    league_id = id;
    // The bars open the page with no league (0): the current league stays.
    if (id > 0) local_user().active_league_id = id;
}

bool LEAGUE_HOME_PAGE::write_to_page_link(PAGE_LINK& link) {
    // Writes the single integer that the link constructor reads back, so the two must change
    // together. After a build this is the id of the league actually shown.
    link.write_int(league_id);
    return true;
}

int32_t LEAGUE_HOME_PAGE::monitor() {
    // A served help request ends the call with 0, and the base class gets no turn.
    if (serve_page_help(LEAGUE_HOME_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

void LEAGUE_HOME_PAGE::create_page() {
    // Both pointers still refer to the previous build. They are cleared first because the early
    // returns below can leave the report panel, or both, without a new widget.
    panel_frame = nullptr;
    report_panel = nullptr;
    const int32_t w = std::max(get_width() - 1, 10);
    const int32_t h = std::max(get_height() - 1, 10);
    // The league shown comes from the current league and not from this page's league_id. A link's
    // league takes effect because the constructor made it the active one.
    LEAGUE* league = current_league_or_top();
    if (league == nullptr) {
        panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, w, h, "Home Page", nullptr, 0, -1, 0, nullptr, nullptr, 0);
        add_child(panel_frame, true);
        return;
    }
    league_id = league->league_id;
    const std::string title = std::string(league->name.c_str()) + " Home Page";
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, w, h, title.c_str(), nullptr, 0, -1, 0, nullptr,
                                  page_handle_callback, 0);
    add_child(panel_frame, true);
    if (!set_title(title.c_str(), " ", title.c_str(), 0, 0, nullptr, &league->logo_image, &league->logo_image)) {
        error_msgbox("LEAGUE_HOME_PAGE::create_page - unable to set title");
        return;
    }
    DATABASE* db = gs_game_database;
    REPORT_ARGS args;
    args.id = league_id;
    // This is only a starting value: report_file_name receives its address and can change the
    // folder, and the lookup below uses the result.
    LEAGUE_FOLDER where = LEAGUE_FOLDER_HTML_LEAGUES;
    report_file_name("make_league_home_page", args, &where);
    const ZIRK_STRING name = make_league_home_page(league_id);
    const FOLDER* folder = db != nullptr ? db->get_folder(where) : nullptr;
    // With no report name or no folder the page keeps its titled frame and the browser panel stays
    // null.
    if (name.get_length() == 0 || folder == nullptr) return;
    report_panel = new BROWSER_PANEL(folder->get_os_path(), panel_frame->get_centre_width(),
                                     panel_frame->get_centre_height(), panel_frame, BROWSER_PANEL_PLAIN, name.c_str());
    panel_frame->add_child(report_panel, true);
}

void install_league_pages() {
    set_page_maker(LEAGUE_HOME_PAGE_ID, make_league_home_page_from_link);
    install_league_news_page();
    install_league_history_page();
}
