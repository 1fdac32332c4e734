// The league news page's "League Reports" tab: a menu of the league's reports in the frame's title bar and the
// chosen report, written for this build, in a browser panel.
#include <string>
#include <vector>

#include "browser/browser_panel.h"
#include "database/database.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "mytools/ui_services.h"
#include "pages/league/league_news_page.h"
#include "reports/report_makers.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {


// How a report is written: a maker of the table with its numbers, or a text log of the league as a page.
struct REPORT_SOURCE {
    int32_t code;
    const char* maker;  // null: the text log
    int32_t a;          // the maker's further number, or the log's kind
    // Handed to the maker as its second number; 0 in every row so far.
    int32_t b;
};

// Rows are found by code, so their order is free, but each code from 501 to 526 needs one. Two
// reports can share a maker and differ only in the number a: 511 and 515 both use the free agents
// maker, with 0 and 1. A new report needs a row here, an item in league_report_items and, past
// 526, a higher LEAGUE_LAST_REPORT.
constexpr REPORT_SOURCE SOURCES[] = {
    {501, "make_league_standings_report", 0, 0},
    {502, "make_league_batting_report", 0, 0},
    {503, "make_league_pitching_report", 0, 0},
    {504, "make_league_fielding_report", 0, 0},
    {505, nullptr, TXT_LEAGUE_NEWS, 0},
    {506, nullptr, TXT_LEAGUE_TRANSACTIONS, 0},
    {507, nullptr, TXT_LEAGUE_ALL_TRANSACTIONS, 0},
    {508, nullptr, TXT_LEAGUE_INJURIES, 0},
    {509, "make_league_injuries_report", 0, 0},
    {510, nullptr, TXT_LEAGUE_DRAFT_LOG, 0},
    {511, "make_league_free_agents_report", 0, 0},
    {512, "make_league_positional_strength_positions_report", 0, 0},
    {513, "make_league_available_coaches_report", 0, 0},
    {514, "make_league_positional_strength_teams_report", 0, 0},
    {515, "make_league_free_agents_report", 1, 0},
    {516, "make_league_draft_pool_report", 1, 0},
    {517, "make_league_draft_pool_report", 0, 0},
    {518, "make_league_power_rankings_report", 0, 0},
    {519, "make_league_team_vs_team_report", 0, 0},
    {520, "make_league_top_prospects_report", 0, 0},
    {521, "make_league_top_players_report", 0, 0},
    {522, "make_league_trading_block_report", 0, 0},
    {523, "make_league_waiver_wire_report", 0, 0},
    {524, "make_league_top_systems_report", 0, 0},
    {525, "make_league_top_performances_report", 0, 0},
    {526, "make_league_financial_report", 0, 0},
};

// Writes the report of the code for the league; the file's name and the folder it went to.
bool write_report(int32_t code, int32_t league_id, std::string& folder, std::string& name) {
    // folder and name are set only when the answer is true; on every failure they keep what the
    // caller put in.
    const DATABASE* db = gs_game_database;
    if (db == nullptr) return false;
    for (const REPORT_SOURCE& source : SOURCES) {
        if (source.code != code) continue;
        // The text logs keep this folder. For a maker it is only the starting value, as
        // report_file_name is given its address to set the maker's own.
        LEAGUE_FOLDER where = LEAGUE_FOLDER_HTML_LEAGUES;
        ZIRK_STRING written;
        if (source.maker == nullptr) {
            written = convert_txt_news_file_to_html(source.a, league_id, 0, 0, 1);
        } else {
            REPORT_ARGS args;
            args.id = league_id;
            args.a = source.a;
            args.b = source.b;
            // Called for the folder alone; the name it returns is dropped, and the one used comes
            // from run_report_maker.
            report_file_name(source.maker, args, &where);
            written = run_report_maker(source.maker, args);
        }
        const FOLDER* target = db->get_folder(where);
        // An empty name means that no report was written, and without a folder it couldn't be
        // opened, so both count as failure.
        if (written.get_length() == 0 || target == nullptr) return false;
        folder = target->get_os_path();
        name = written.c_str();
        return true;
    }
    return false;
}

}  // namespace

// The order here is the order in the menu, not that of the codes: 522 follows 507, and 510 comes
// before 508. Leaving an item out only keeps it from being offered, since create_reports_tab
// checks a remembered code against the whole range and not against this list.
std::vector<LEAGUE_REPORT_ITEM> league_report_items(const LEAGUE& league) {
    // A league without a parent is a top league, and only such a league is offered Top Prospects
    // and the Financial Report.
    const bool top = league.parent_league_id == 0;
    std::vector<LEAGUE_REPORT_ITEM> items = {
        {501, "League Standings", false},
        {502, "League Batting Stats", false},
        {503, "League Pitching Stats", false},
        {504, "League Fielding Stats", false},
        {505, "News Log", true},
        {506, "Major Transactions", false},
        {507, "All Transactions", false},
        {522, "Trading Block", false},
    };
    // With a waiver period of 0 there is no waiver wire to report on.
    if (league.rules_waiver_period_length > 0) items.push_back({523, "Waiver Wire", false});
    items.push_back({510, "Last Draft Log", false});
    items.push_back({508, "Injury Log", true});
    items.push_back({509, "Injuries by Team", false});
    items.push_back({511, "Free Agents", true});
    items.push_back({515, "Upcoming Free Agents", false});
    items.push_back({516, "Rookie Draft Pool Batter", false});
    items.push_back({517, "Rookie Draft Pool Pitcher", false});
    items.push_back({514, "Positional Strength by Teams", false});
    items.push_back({512, "Positional Strength by Positions", false});
    items.push_back({513, "Available Coaches", false});
    items.push_back({518, "Team Power Rankings", true});
    items.push_back({519, "Team vs Team", true});
    items.push_back({525, "Top Game Performances", false});
    items.push_back({521, "Top Players", false});
    if (top) items.push_back({520, "Top Prospects", false});
    if (league.has_affiliated_leagues()) items.push_back({524, "Top Minor League Systems", false});
    if (top) items.push_back({526, "Financial Report", true});
    return items;
}

// Builds the menu, settles which report to show, writes it, and only then sets the title, because
// the title includes the one the written page gives itself. The panel joins the frame last, once
// nothing can fail any more.
void LEAGUE_NEWS_PAGE::create_reports_tab(LEAGUE& league) {
    report_menu = new WM_MENU(0, 0, 219, 20, get_style_set("PANEL_ACTION_BUTTON"), "Select League Report",
                              WM_PLACE_BELOW, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                              &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                              nullptr, nullptr, nullptr);
    if (report_menu == nullptr) fatal_error_exit("LEAGUE_NEWS_PAGE::create_page - unable to create report menu");
    // The list is a temporary that lives until the loop ends. Its captions are string literals, so
    // they stay valid after it is gone. Each item's code comes back to handle_page as the event,
    // where the range 501 to 526 picks it out.
    for (const LEAGUE_REPORT_ITEM& item : league_report_items(league)) {
        report_menu->add_item(item.caption, 0, page_handle_callback, item.code, item.separator);
        report_menu->place_popup();
    }
    panel_frame->add_title_object(report_menu);
    report_menu->set_image(get_skin_image("MENU_ARROW_DOWN"));

    // A reference, so the correction below is also stored for the user: a report of 0, for
    // example, becomes 501 here and in the next link the page writes.
    int32_t& report = local_user().league_report;
    if (report < LEAGUE_FIRST_REPORT || report > LEAGUE_LAST_REPORT) report = LEAGUE_FIRST_REPORT;
    std::string folder;
    std::string name;
    // The reports are the news network's, whichever league they show.
    const std::string main = "VIZ News";
    // The report is written anew at each build, so choosing the same one again shows current
    // numbers. If writing fails, report_panel stays null, and the tab keeps its menu and a title
    // without a report's name.
    if (write_report(report, league.league_id, folder, name)) {
        report_panel = new BROWSER_PANEL(folder, panel_frame->get_centre_width(), panel_frame->get_centre_height(),
                                         panel_frame, BROWSER_PANEL_PLAIN, name);
    } else {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to create browser panel");
    }
    const std::string shown = report_panel != nullptr ? main + " - " + report_panel->title() : main;
    if (!set_title(main.c_str(), "", shown.c_str(), 0, 0, nullptr, &league.logo_image, &league.logo_image)) {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to set title");
        // The panel has not been added to the frame yet, so it is deleted here, and the pointer is
        // cleared so that the page doesn't hold a dead widget.
        delete report_panel;
        report_panel = nullptr;
        return;
    }
    if (report_panel != nullptr) panel_frame->add_child(report_panel, true);
}
