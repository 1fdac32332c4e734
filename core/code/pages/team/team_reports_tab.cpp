// The team page's reports tab: the "Select Report" menu in the title bar and the chosen report page of the
// team, written now by the report makers and shown in a browser panel over the tab. The player development
// report is the page's own table instead.
#include <string>

#include "browser/browser_panel.h"
#include "browser/report_page_writer.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/text_log_services.h"
#include "pages/team/team_page.h"
#include "reports/report_makers.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

// Puts a report of the team on the page: a report id or maker name is turned into a written page,
// which is then shown in a browser panel over the tab. build_reports_tab adds the menus and
// chooses the way by id: the development table, a text log turned into a page, or a report maker.
// The other builders take the same last steps for a report fixed by the tab or its caller. In each
// of them the folder must be settled before the page is shown, and a null report_panel leads to a
// substitute page.
struct TEAM_REPORT_ITEM {
    const char* caption;
    // Serves as the menu item's event value, as the page's team_report_id and as the key of
    // report_maker and log_kind, so a new report needs the same number in all of them.
    int32_t id;
    // Asks for a line above the item; build_reports_tab hands it on if the item is hidden.
    bool separator_before;
};

// The menu in its order; the prospects, system and money items are shown only where they apply.
constexpr TEAM_REPORT_ITEM report_items[] = {
    {"VIZ Home", 51, false},
    {"Leaders", 50, true},
    {"Player Batting Stats", 31, false},
    {"Player Pitching Stats", 32, false},
    {"Player Fielding Stats", 33, false},
    {"Player Ratings", 34, true},
    {"Player Potential Ratings", 36, false},
    {"Positional Strength Overview", 35, false},
    {"Player Development Report", 37, false},
    {"Top Prospects", 46, false},
    {"Minor League System", 47, false},
    {"Roster", 49, true},
    {"Financial Report", 38, false},
    {"Player Salaries", 39, false},
    {"Personnel", 40, false},
    {"News Log", 43, true},
    {"Major Transactions", 41, false},
    {"All Transactions", 42, false},
    {"Injury Log", 44, false},
    {"Schedule", 48, false},
};

// The maker of each report with a page of its own (by report id), and the team log kind of the log reports.
const char* report_maker(int32_t id) {
    switch (id) {
    case 31: return "make_team_batting_stats_page";
    case 32: return "make_team_pitching_stats_page";
    case 33: return "make_team_fielding_stats_page";
    case 34: return "make_team_ratings_report";
    case 35: return "make_team_positional_strength_page";
    case 36: return "make_team_potential_ratings_report";
    case 38: return "make_team_financial_report";
    case 39: return "make_team_player_salary_report";
    case 40: return "make_team_personnel_page";
    case 46: return "make_team_top_prospects_page";
    case 47: return "make_team_minor_league_system_report";
    case 48: return "make_team_schedule_page";
    case 49: return "make_team_roster_page";
    case 50: return "make_team_stats_page";
    // The home item, 51, has no case of its own and lands here together with unknown ids. The log
    // reports have none either, because build_reports_tab asks log_kind first.
    default: return "make_team_home_page";
    }
}

// Zero means that the report is not a log; the caller tests for it to choose between the log
// converter and a report maker.
int32_t log_kind(int32_t id) {
    switch (id) {
    case 41: return TXT_TEAM_TRANSACTIONS;
    case 42: return TXT_TEAM_ALL_TRANSACTIONS;
    case 43: return TXT_TEAM_NEWS;
    case 44: return TXT_TEAM_INJURIES;
    // Id 45 has no entry in report_items, so the menu does not offer it and team_report_caption
    // returns an empty text for it.
    case 45: return TXT_TEAM_DEVELOPMENT;
    default: return 0;
    }
}

// Common look of the report and scout menus. The right edge is passed as width - 1, so a width of
// 280 covers 0 to 279.
WM_MENU* title_menu(const std::string& caption, int32_t width) {
    auto* menu = new WM_MENU(0, 0, width - 1, 20, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(), WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    if (menu != nullptr) menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    return menu;
}

}  // namespace

// Searches the whole table, including items the menu would hide for this team. An id without an
// entry gives an empty text, not null, so callers can append the result directly.
const char* team_report_caption(int32_t id) {
    for (const TEAM_REPORT_ITEM& item : report_items)
        if (item.id == id) return item.caption;
    return "";
}

// Works from team_report_id and the current scout as they stand when the tab is built; the menus
// only register callbacks for a later choice.
void TEAM_PAGE::build_reports_tab() {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    // Top Prospects is offered only to a team without a parent club.
    const bool has_parent = team->parent_team_id > 0;
    const LEAGUE* top = db->get_top_league();
    // The money items follow the rules of the top league, not those of the team's own league;
    // without a top league they are hidden.
    const bool money = top != nullptr && top->rules_financials != 0;
    const bool affiliates = has_affiliates(*team);

    WM_MENU* menu = title_menu(std::string("Select Report: ") + team_report_caption(team_report_id), 280);
    if (menu == nullptr) fatal_error_exit("TABLE::create_report_menu - unable to create filter menu");
    bool separator = false;
    for (const TEAM_REPORT_ITEM& item : report_items) {
        // The wish for a line is kept until an item is really added, so a hidden item would pass
        // its separator to the next one shown. In the present table the items that can be hidden
        // carry no separator.
        separator = separator || item.separator_before;
        if (item.id == 46 && has_parent) continue;
        if (item.id == 47 && !affiliates) continue;
        if ((item.id == 38 || item.id == 39) && !money) continue;
        menu->add_item(item.caption, 0, page_handle_callback, item.id, separator);
        separator = false;
    }
    panel_frame->add_title_object(menu);
    report_menu = menu;

    // Tested after the menu is in the title bar, so that the user can still switch from the
    // development table to another report. No browser panel is made on this path.
    if (team_report_id == TEAM_DEVELOPMENT_REPORT) {
        build_development_report();
        return;
    }

    // Read once and used for both the scout menu's caption and the report's argument, so the name
    // shown and the ratings asked for agree.
    const int32_t scout_id = DATABASE::current_scout_id;
    if (team_report_id == 34 || team_report_id == 36) {
        const COACH* scout = scout_id > 0 ? db->get_coach(scout_id) : nullptr;
        // A scout id that is not positive or not found shows the association's name. The name is
        // copied into the caption within this one expression, before a temporary behind c_str()
        // could be destroyed.
        WM_MENU* scouts = title_menu(std::string("Select Scout: ") +
                                         (scout != nullptr ? scout->get_full_name(false).c_str() : "Fenwold Baseball Scouting Association"),
                                     300);
        if (scouts == nullptr) fatal_error_exit("TABLE::create_splits_menu - unable to create filter menu");
        // Both kinds of item send the same event; the second argument tells them apart, -1 for the
        // association and the coach's id for the director.
        scouts->add_item("Fenwold Baseball Scouting Association ", -1, page_handle_callback, TEAM_EVENT_RATINGS_SCOUT, false);
        // The director offered is the one of the human manager's own team, whichever team the page
        // shows. If the manager, his team or the director is missing, the association stays the
        // single choice.
        const HUMAN_MANAGER* manager = db->current_human_manager;
        const TEAM* own = manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
        const int32_t director_id = own != nullptr ? own->get_scouting_director() : 0;
        if (const COACH* director = director_id > 0 ? db->get_coach(director_id) : nullptr) {
            const std::string item = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
            scouts->add_item(item.c_str(), director->id, page_handle_callback, TEAM_EVENT_RATINGS_SCOUT, true);
        }
        panel_frame->add_title_object(scouts);
        scouting_menu = scouts;
    }

    std::string written;
    LEAGUE_FOLDER folder = LEAGUE_FOLDER_HTML_TEAMS;
    // Logs are settled first, since report_maker would answer a log id with the home page.
    if (const int32_t kind = log_kind(team_report_id); kind != 0) {
        written = convert_txt_news_file_to_html(kind, team->team_id, 0, 0, NEWS_PAGE_PAGED).c_str();
    } else {
        REPORT_ARGS args;
        args.id = team->team_id;
        // Only the two ratings reports, 34 and 36, are given the scout; for the others the
        // argument keeps its default.
        if (team_report_id == 34 || team_report_id == 36) args.a = scout_id;
        const char* maker = report_maker(team_report_id);
        // Called for the folder alone: it gets the address of folder, and its returned name is not
        // used. The name of the page to show comes from run_report_maker.
        report_file_name(maker, args, &folder);
        written = run_report_maker(maker, args).c_str();
    }
    report_panel = show_report_page_in_frame(panel_frame, folder, written);
    // No panel means the page could not be shown, so a substitute under the report's caption fills
    // the tab.
    if (report_panel == nullptr) build_unwritten_page(team_report_caption(team_report_id));
}

// The report tabs of the team: a page written now, in a browser panel over the holder. Its log kind is a text
// log made a page (0: a report maker's page).
void TEAM_PAGE::build_report_page_tab(const char* maker, int32_t log_kind_of_tab, const char* caption) {
    std::string written;
    LEAGUE_FOLDER folder = LEAGUE_FOLDER_HTML_TEAMS;
    // A log kind other than 0 wins, and maker is then not looked at.
    if (log_kind_of_tab != 0) {
        written = convert_txt_news_file_to_html(log_kind_of_tab, team->team_id, 0, 0, NEWS_PAGE_PAGED).c_str();
    } else {
        REPORT_ARGS args;
        args.id = team->team_id;
        report_file_name(maker, args, &folder);
        written = run_report_maker(maker, args).c_str();
    }
    report_panel = show_report_page_in_frame(panel_frame, folder, written);
    // The caption is used nowhere else in this method, so it appears only when the report fails to
    // show.
    if (report_panel == nullptr) build_unwritten_page(caption);
}

// The club's history: the history report of the team (kind 76) from the history folder.
void TEAM_PAGE::build_history_tab() {
    HISTORY_REPORT_REQUEST request;
    request.report_type = 76;
    request.team_id = team->team_id;
    request.league_id = team->league_id;
    REPORT_ARGS args;
    // args keeps just the address of request, so request must stay alive for as long as args is
    // used.
    args.history = &request;
    LEAGUE_FOLDER folder = LEAGUE_FOLDER_HTML_HISTORY;
    report_file_name("make_history_report", args, &folder);
    // The history maker is called directly with the request; args serves only to find the folder
    // above.
    const std::string written = make_history_report(nullptr, request).c_str();
    report_panel = show_report_page_in_frame(panel_frame, folder, written);
    if (report_panel == nullptr) build_unwritten_page("Team History");
}

// The club's home report page in a browser panel over the holder.
void TEAM_PAGE::build_home_tab() {
    REPORT_ARGS args;
    args.id = team->team_id;
    LEAGUE_FOLDER folder = LEAGUE_FOLDER_HTML_TEAMS;
    // The same maker that the reports tab falls back on for id 51, here without the select menu.
    report_file_name("make_team_home_page", args, &folder);
    const std::string written = run_report_maker("make_team_home_page", args).c_str();
    report_panel = show_report_page_in_frame(panel_frame, folder, written);
    if (report_panel == nullptr) build_unwritten_page("Home Page");
}
