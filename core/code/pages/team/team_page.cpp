// The team page: its link, the tab lists and the one a team gets, the frame every tab is built into, the
// roster tab, the holder-area menus and the title.
#include "pages/team/team_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/team/team_identity.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "pages/lists/player_list_panel.h"
#include "wm_menu.h"
#include "wm_parameter.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

// The five tab lists, filled once for the program's life.
struct TEAM_TAB_LISTS {
    // choose_tab_list picks one of these for a team. The first three differ just in the minor
    // league and waiver tabs; affiliate is a shorter list for minor league teams and all_star
    // holds the roster alone.
    std::vector<PANEL_FRAME_TAB> full, no_waivers, no_minors, affiliate, all_star;
};

// The order of the calls is the order of the tabs. A heading (sub false) carries the same id as
// the first sub-tab after it, so choosing "Home" or "Home Page" leads to one and the same content;
// code that searches by id has to expect both.
void add_tab(std::vector<PANEL_FRAME_TAB>& list, const char* caption, bool sub, int32_t id) {
    PANEL_FRAME_TAB tab;
    init_panel_frame_tab(tab, caption, sub, id);
    tab.second_id = -1;
    tab.flashing = 0;
    list.push_back(tab);
}

// List A, or list A without the tabs of the minor leagues and of the waivers.
void fill_full_list(std::vector<PANEL_FRAME_TAB>& list, bool minors, bool waivers) {
    add_tab(list, "Home", false, TEAM_TAB_HOME);
    add_tab(list, "Home Page", true, TEAM_TAB_HOME);
    add_tab(list, "Options & Ballpark", true, TEAM_TAB_OPTIONS);
    add_tab(list, "Roster", false, TEAM_TAB_ROSTER);
    add_tab(list, "Transactions", false, TEAM_TAB_TRANSACTIONS);
    add_tab(list, "Overview", true, TEAM_TAB_TRANSACTIONS);
    add_tab(list, "Disabled List", true, TEAM_TAB_DISABLED_LIST);
    // The two flags are separate, so that a league without waivers can keep its minor league tab.
    if (minors) add_tab(list, "Minor Leagues", true, TEAM_TAB_MINOR_LEAGUES);
    if (waivers) add_tab(list, "Waivers & DFA", true, TEAM_TAB_WAIVERS);
    add_tab(list, "Player Trade Status", true, TEAM_TAB_TRADE_STATUS);
    add_tab(list, "Transactions Log", true, TEAM_TAB_TRANSACTIONS_LOG);
}

// Shared by the organisation lists and the affiliate list. The numbers 12 to 15 are the four
// lineups in the order of versus_texts, and build_content subtracts TEAM_TAB_LINEUP_FIRST from
// them to get the lineup's index.
void add_lineup_tabs(std::vector<PANEL_FRAME_TAB>& list) {
    add_tab(list, "Pitching", false, TEAM_TAB_PITCHING);
    add_tab(list, "Lineups", false, TEAM_TAB_LINEUP_FIRST);
    add_tab(list, "Versus RHP", true, 12);
    add_tab(list, "Versus LHP", true, 13);
    add_tab(list, "Versus RHP + DH", true, 14);
    add_tab(list, "Versus LHP + DH", true, 15);
    add_tab(list, "Overview", true, TEAM_TAB_LINEUPS_OVERVIEW);
    add_tab(list, "7-Day Lineups", true, TEAM_TAB_SEVEN_DAY);
    add_tab(list, "Strategy", false, TEAM_TAB_STRATEGY);
    add_tab(list, "Overall Strategy", true, TEAM_TAB_STRATEGY);
    add_tab(list, "Player Strategy", true, TEAM_TAB_PLAYER_STRATEGY);
}

// The common end of the organisation lists and the affiliate list; a tab added here appears in all
// four of them.
void add_closing_tabs(std::vector<PANEL_FRAME_TAB>& list) {
    add_tab(list, "Schedule", false, TEAM_TAB_SCHEDULE);
    add_tab(list, "Stats", false, TEAM_TAB_RANKINGS);
    add_tab(list, "Team Total Rankings", true, TEAM_TAB_RANKINGS);
    add_tab(list, "Batting Leaders", true, TEAM_TAB_BATTING_LEADERS);
    add_tab(list, "Pitching Leaders", true, TEAM_TAB_PITCHING_LEADERS);
    add_tab(list, "Fielding Leaders", true, TEAM_TAB_FIELDING_LEADERS);
    add_tab(list, "Reports", false, TEAM_TAB_REPORTS);
    add_tab(list, "History & News", false, TEAM_TAB_HISTORY);
    add_tab(list, "Team History", true, TEAM_TAB_HISTORY);
    add_tab(list, "News", true, TEAM_TAB_NEWS);
}

// The parts are appended one after another, so the order of these calls decides where the lineup,
// front office and closing tabs stand.
void fill_organisation_list(std::vector<PANEL_FRAME_TAB>& list, bool minors, bool waivers) {
    fill_full_list(list, minors, waivers);
    add_lineup_tabs(list);
    add_tab(list, "Front Office", false, TEAM_TAB_FINANCES);
    add_tab(list, "Finances", true, TEAM_TAB_FINANCES);
    add_tab(list, "Advanced Info", true, TEAM_TAB_ADVANCED);
    add_tab(list, "Possible Free Agents", true, TEAM_TAB_FREE_AGENTS);
    add_tab(list, "Salary Report", true, TEAM_TAB_SALARY_REPORT);
    add_tab(list, "Scouting & Personnel", false, TEAM_TAB_SCOUTING);
    add_tab(list, "Scouting", true, TEAM_TAB_SCOUTING);
    add_tab(list, "Team Personnel", true, TEAM_TAB_PERSONNEL);
    add_closing_tabs(list);
}

// The lists are made on the first call and are constant from then on. That is why tab_caption and
// choose_tab_list can give out pointers into them without copying.
const TEAM_TAB_LISTS& tab_lists() {
    static const TEAM_TAB_LISTS lists = [] {
        TEAM_TAB_LISTS made;
        fill_organisation_list(made.full, true, true);
        fill_organisation_list(made.no_waivers, true, false);
        // For a team with no affiliates: neither the minor league tab nor the waiver tab.
        fill_organisation_list(made.no_minors, false, false);
        // Written out separately because it lacks more than the two optional tabs: there is no
        // disabled list, trade status, advanced information or scouting, and "Personnel" is a
        // heading of its own.
        std::vector<PANEL_FRAME_TAB>& d = made.affiliate;
        add_tab(d, "Home", false, TEAM_TAB_HOME);
        add_tab(d, "Home Page", true, TEAM_TAB_HOME);
        add_tab(d, "Options & Ballpark", true, TEAM_TAB_OPTIONS);
        add_tab(d, "Roster", false, TEAM_TAB_ROSTER);
        add_tab(d, "Transactions", false, TEAM_TAB_TRANSACTIONS);
        add_tab(d, "Overview", true, TEAM_TAB_TRANSACTIONS);
        add_tab(d, "Transactions Log", true, TEAM_TAB_TRANSACTIONS_LOG);
        add_lineup_tabs(d);
        add_tab(d, "Front Office", false, TEAM_TAB_FINANCES);
        add_tab(d, "Finances", true, TEAM_TAB_FINANCES);
        add_tab(d, "Possible Free Agents", true, TEAM_TAB_FREE_AGENTS);
        add_tab(d, "Salary Report", true, TEAM_TAB_SALARY_REPORT);
        add_tab(d, "Personnel", false, TEAM_TAB_PERSONNEL);
        add_closing_tabs(d);
        add_tab(made.all_star, "Roster", false, TEAM_TAB_ROSTER);
        return made;
    }();
    return lists;
}

// Team ids count from 1 to the number of teams. Anything outside, such as the -1 a page starts
// with before its link is read, gives null, so callers may pass an id unchecked as long as they
// test the result.
TEAM* find_team(int32_t team_id) {
    DATABASE* db = gs_game_database;
    if (db == nullptr || team_id < 1 || team_id > db->teams.get_count()) return nullptr;
    return db->get_team(team_id);
}

// Zero or less means no league. The callers go on without one: the titles then use level 0 and the
// tab choice treats the league's rules as not set.
LEAGUE* find_league(int32_t league_id) {
    DATABASE* db = gs_game_database;
    return db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
}

// The caption of a tab item in the tab lists; the team page's own name when no list has it.
const char* tab_caption(int32_t id) {
    // A heading and its first sub-tab share an id, so headings are passed over: TEAM_TAB_HISTORY
    // gives "Team History" and not "History & News". The four ids named in the test are headings
    // without sub-tabs and would otherwise find nothing.
    for (const PANEL_FRAME_TAB& tab : tab_lists().full)
        if (tab.id == id && (tab.is_sub_tab != 0 || id == TEAM_TAB_ROSTER || id == TEAM_TAB_PITCHING ||
                             id == TEAM_TAB_SCHEDULE || id == TEAM_TAB_REPORTS))
            return tab.caption.c_str();
    // The depth chart tabs are not entries of the lists and get their captions here, in the same
    // lineup order as tabs 12 to 15.
    switch (id) {
    case 18: return "Depth Chart Versus RHP";
    case 19: return "Depth Chart Versus LHP";
    case 20: return "Depth Chart Versus RHP + DH";
    case 21: return "Depth Chart Versus LHP + DH";
    default: return "Team";
    }
}

// The maker that install_team_page registers for this page's id. The result is true even when the
// link names no team; such a page is simply built empty.
bool make_team_page(const PAGE_LINK& link) {
    new TEAM_PAGE(link);
    return true;
}

}  // namespace

// --- Construction and the link ---------------------------------------------------------------------

TEAM_PAGE::TEAM_PAGE(int32_t team_id, int32_t tab, int32_t player_id)
    : PAGE_BASE(TEAM_PAGE_ID), user_id(team_id), tab_item_id(tab), selected_player_id(player_id) {
    // The report shown on the reports tab is the program-wide choice.
    team_report_id = local_user().team_report;
    construct_common(team_id);
}

TEAM_PAGE::TEAM_PAGE(const PAGE_LINK& link) : PAGE_BASE(TEAM_PAGE_ID) {
    user_id = -1;
    size_t cursor = 0;
    // The order is the link's format and must match write_to_page_link field for field. A new
    // field has to go at the same place in both, and in names as well.
    int32_t* const fields[] = {&user_id, &tab_item_id, &selected_player_id, &team_report_id, &development_time_frame,
                               &development_rating_kind};
    const char* const names[] = {"user id", "tab item id", "selected player id", "team report id",
                                 "development time frame", "development rating kind"};
    // Reading stops at the first field that fails, so a short link is accepted. A failure is
    // reported for the team and the tab alone, the first two fields; the later ones may be absent.
    bool read = true;
    for (size_t i = 0; i < 6 && read; ++i) {
        read = link.read_int(cursor, *fields[i]);
        // The frame, the bars and the notices open the page with the team and the tab alone.
        if (!read && i < 2) {
            const std::string text = std::string("TEAM_PAGE::TEAM_PAGE - unable to read ") + names[i] + " from page link";
            error_msgbox(text.c_str());
        }
    }
    // The last-year flag is a single byte after the six numbers. It is read just when they were
    // all there and a byte is left, so a link ending earlier does not read past its end.
    if (read && cursor < link.bytes.size()) show_last_year = static_cast<uint8_t>(link.bytes[cursor]);
    // A link of two fields (the frame's and the bars' links) keeps the program-wide report.
    if (cursor <= 8) team_report_id = local_user().team_report;
    // Remembered for the local user, and set again by create_page once the tab has been corrected
    // for the team.
    local_user().team_page_tab = tab_item_id;
    construct_common(user_id);
}

// The share sliders' values outlive the sliders' frames; the sliders never read them when they go.
TEAM_PAGE::~TEAM_PAGE() {
    // The loop variable is a reference to the pointer, so the member itself is set to null and not
    // a copy of it.
    for (PARAMETER*& value : scouting_slider_values) {
        delete value;
        value = nullptr;
    }
}

// An unknown id leaves team null. create_page tests for that before building and has_rights
// answers false, but most builders use team without a test and may run only after create_page's
// check.
void TEAM_PAGE::construct_common(int32_t team_id) {
    team = find_team(team_id);
    if (team != nullptr) team_page_settings().team_level_hint = team->level;
}

// The counterpart of the constructor that takes a link: six numbers in the same order, then the
// flag as one byte. It writes the corrected tab, since create_page stores the correction in
// tab_item_id.
bool TEAM_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    link.write_int(tab_item_id);
    link.write_int(selected_player_id);
    link.write_int(team_report_id);
    link.write_int(development_time_frame);
    link.write_int(development_rating_kind);
    link.bytes.push_back(static_cast<char>(show_last_year));
    return true;
}

// False as well when there is no team, no database or no current human manager, so callers need no
// tests of their own. It decides which menus are built and which boxes take input.
bool TEAM_PAGE::has_rights() const {
    const DATABASE* db = gs_game_database;
    return team != nullptr && db != nullptr && db->current_human_manager != nullptr &&
           db->current_human_manager->has_team_rights(team->team_id);
}

// --- The tab lists ---------------------------------------------------------------------------------

const PANEL_FRAME_TAB* TEAM_PAGE::choose_tab_list(const TEAM& team, int32_t tab, int32_t& count) {
    // The tests run in order and the first match wins: All-Star team, then affiliate, then the
    // reports and home tabs, then a team with affiliates. What is left, a team standing alone,
    // keeps the list set here at the start.
    const TEAM_TAB_LISTS& lists = tab_lists();
    const LEAGUE* league = find_league(team.league_id);
    const std::vector<PANEL_FRAME_TAB>* list = &lists.no_minors;
    if (team.allstar_team != 0) {
        list = &lists.all_star;
    } else if (team.parent_team_id > 0 || (league != nullptr && league->feeding_league_id != 0)) {
        // A team also counts as an affiliate without a parent when its league has a feeding league
        // id.
        list = &lists.affiliate;
    } else if (tab == TEAM_TAB_REPORTS || tab == TEAM_TAB_HOME) {
        // These two tabs show the full list whatever the team has. A team without affiliates
        // therefore sees the minor league and waiver tabs while on the home tab, and loses them
        // when it goes to the roster.
        list = &lists.full;
    } else if (has_affiliates(team)) {
        // The waiver tab depends on the league's waiver period: a length of 0, or no league, takes
        // the list without it.
        list = league != nullptr && league->rules_waiver_period_length != 0 ? &lists.full : &lists.no_waivers;
    }
    // The caller gets a pointer into the shared constant lists and the length beside it;
    // create_page copies the entries before the frame uses them.
    count = static_cast<int32_t>(list->size());
    return list->data();
}

// The tab asked for may come from another team's page. The minor league tab of a team without
// affiliates and the disabled list of a team with a parent are answered with the transactions
// overview; other tabs pass unchanged.
int32_t TEAM_PAGE::correct_tab_item(const TEAM& team, int32_t tab) {
    if (tab == TEAM_TAB_MINOR_LEAGUES && !has_affiliates(team)) return TEAM_TAB_TRANSACTIONS;
    if (tab == TEAM_TAB_DISABLED_LIST && team.parent_team_id > 0) return TEAM_TAB_TRANSACTIONS;
    return tab;
}

// --- Building ----------------------------------------------------------------------------------------

void TEAM_PAGE::clear_tab_widgets() {
    // This forgets the widgets and deletes none of them. A builder's pointer member has to be
    // reset here, because a tab fills just its own members and the others would still point at the
    // widgets of an earlier tab.
    panel_frame = nullptr;
    holder_area_menu = roster_scope_menu = action_menu = clear_menu = file_menu = nullptr;
    unwritten_page_label = nullptr;
    // The lengths in these calls are written out and must follow the array sizes in the class: too
    // small a number leaves old pointers at the end, too large a one writes past the array.
    std::fill(&roster_list_panels[0], &roster_list_panels[0] + 10, nullptr);
    roster_strip = nullptr;
    roster_strip_text_widget = nullptr;
    scouting_menu = nullptr;
    minor_system_button = nullptr;
    list_panel = nullptr;
    seven_day_roster_list = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    std::fill(&lineup_grids[0], &lineup_grids[0] + TEAM_LINEUPS, nullptr);
    std::fill(&depth_chart_grids[0], &depth_chart_grids[0] + TEAM_LINEUPS, nullptr);
    // The two-dimensional arrays are cleared as one run from their first element, so the length is
    // the product of the dimensions.
    std::fill(&lineup_slot_labels[0][0], &lineup_slot_labels[0][0] + TEAM_LINEUPS * TEAM_LINEUP_SLOTS, nullptr);
    std::fill(&lineup_slot_buttons[0][0], &lineup_slot_buttons[0][0] + TEAM_LINEUPS * TEAM_LINEUP_SLOTS, nullptr);
    // The last dimension, 4, is the starter and the three substitutes, the same cell numbers as
    // the chart builders use.
    std::fill(&depth_chart_labels[0][0][0], &depth_chart_labels[0][0][0] + TEAM_LINEUPS * TEAM_DEPTH_CHART_POSITIONS * 4,
              nullptr);
    std::fill(&depth_chart_buttons[0][0][0],
              &depth_chart_buttons[0][0][0] + TEAM_LINEUPS * TEAM_DEPTH_CHART_POSITIONS * 4, nullptr);
    std::fill(&staff_grids[0], &staff_grids[0] + 6, nullptr);
    std::fill(&staff_labels[0][0], &staff_labels[0][0] + 36, nullptr);
    std::fill(&staff_buttons[0][0], &staff_buttons[0][0] + 36, nullptr);
    rotation_settings_grid = nullptr;
    std::fill(&seven_day_titles[0], &seven_day_titles[0] + TEAM_DAYS_OF_WEEK, nullptr);
    std::fill(&seven_day_grids[0], &seven_day_grids[0] + TEAM_DAYS_OF_WEEK, nullptr);
    std::fill(&seven_day_slot_labels[0][0], &seven_day_slot_labels[0][0] + TEAM_DAYS_OF_WEEK * TEAM_LINEUP_SLOTS, nullptr);
    std::fill(&seven_day_slot_buttons[0][0], &seven_day_slot_buttons[0][0] + TEAM_DAYS_OF_WEEK * TEAM_LINEUP_SLOTS,
              nullptr);
    std::fill(&seven_day_starter_labels[0], &seven_day_starter_labels[0] + TEAM_DAYS_OF_WEEK, nullptr);
    std::fill(&seven_day_starter_buttons[0], &seven_day_starter_buttons[0] + TEAM_DAYS_OF_WEEK, nullptr);
    std::fill(&seven_day_paste_buttons[0], &seven_day_paste_buttons[0] + TEAM_DAYS_OF_WEEK, nullptr);
    seven_day_settings_grid = nullptr;
    strategy_grid = roster_strategy_grid = nullptr;
    strategy_time_menu = strategy_situation_menu = nullptr;
    player_strategy_area = nullptr;
    player_offence_grid = player_pitching_grid = nullptr;
    player_force_box = nullptr;
    player_pitch_count_field = nullptr;
    editor_grid = ballpark_grid = nullptr;
    std::fill(&finance_grids[0], &finance_grids[0] + 4, nullptr);
    owner_panel = nullptr;
    scouting_director_panel = nullptr;
    scouting_budget_grid = nullptr;
    scouting_budget_field = nullptr;
    opponent_reports_box = nullptr;
    // This resets the sliders and not scouting_slider_values: those objects belong to the page,
    // and its destructor deletes them.
    std::fill(&scouting_sliders[0], &scouting_sliders[0] + 5, nullptr);
    std::fill(&scouting_value_labels[0], &scouting_value_labels[0] + 5, nullptr);
    // The grids of this tab are kept in a vector, which is emptied instead of filled with null, as
    // leader_boxes is further down.
    personnel_grids.clear();
    std::fill(&record_grids[0], &record_grids[0] + 3, nullptr);
    leader_boxes.clear();
    std::fill(&advanced_grids[0], &advanced_grids[0] + 3, nullptr);
    attendance_chart = nullptr;
    development_menus[0] = development_menus[1] = nullptr;
    development_grid = nullptr;
    report_menu = nullptr;
    report_panel = nullptr;
    leaders_menu = nullptr;
    leaders_notice = nullptr;
}

void TEAM_PAGE::create_page() {
    // Has to come before the test for a team: a page without one then ends with its pointers null
    // instead of with leftovers.
    clear_tab_widgets();
    if (team == nullptr) return;
    PLAYER_LIST_STATE& list_state = player_list_state();
    // The position filter starts afresh unless keep_team_player_list_state was called before this
    // build. The flag itself is still needed by build_content, which clears it at its end.
    if (list_state.keep_position_filter == 0) list_state.position_filter = 0;

    // Corrected before the tab list is chosen and the frame is made, so that the selected tab, the
    // content and the remembered tab agree.
    tab_item_id = correct_tab_item(*team, tab_item_id);
    local_user().team_page_tab = tab_item_id;

    // True for both ends of a minor league system, the team with affiliates and the affiliate.
    const bool organisation = has_affiliates(*team) || team->parent_team_id > 0;
    const DATABASE* db = gs_game_database;
    const bool online = db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
    const int32_t t = tab_item_id;
    // The bottom row is left out on the salary report, on the tabs from schedule to history, and
    // on the home tab of a team standing alone in a game that is not online.
    bool bottom_bar = !(t == TEAM_TAB_SALARY_REPORT || (t >= TEAM_TAB_SCHEDULE && t <= TEAM_TAB_HISTORY) ||
                        (t == TEAM_TAB_HOME && !organisation && !online));
    // Teams of an organisation get the row on every tab, because
    // create_additional_holder_area_menus adds their "Affiliated Teams" menu. For a team standing
    // alone on the schedule tab of an online game there is no row, and new_bottom_menu puts its
    // menu into the title instead.
    if (organisation) bottom_bar = true;

    int32_t count = 0;
    const PANEL_FRAME_TAB* list = choose_tab_list(*team, t, count);
    // The frame works on the records it is given: the page keeps them while the frame lives.
    frame_tabs.assign(list, list + count);
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  nullptr, frame_tabs.data(), count, t, bottom_bar ? PANEL_FRAME_BOTTOM_HOLDERS : 0, nullptr,
                                  page_handle_callback, 0);
    if (panel_frame == nullptr) fatal_error_exit("TEAM_PAGE::create_page - unable to create panel frame");
    // On the page first, so that the tab builders place their widgets in the frame where it stands.
    add_child(panel_frame, true);

    // The All-Star list has the roster alone: its frame selects the roster whatever was asked.
    const int32_t shown_tab = team->allstar_team != 0 ? TEAM_TAB_ROSTER : t;
    build_content(shown_tab);
    // Needs the frame, because the link title is made from the frame's tab_title.
    set_page_title();
    // The news tab and All-Star teams go without the import and affiliate menus. Coming after the
    // content, these menus are added behind the tab's own "Action" and "Clear" menus.
    if (t != TEAM_TAB_NEWS && team->allstar_team == 0) create_additional_holder_area_menus();
}

void TEAM_PAGE::build_content(int32_t shown_tab) {
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    PLAYER_LIST_STATE& list_state = player_list_state();
    // Set by the actions that change the team in place: the list keeps its category and position filter.
    const bool keep = list_state.keep_position_filter != 0;
    // The tabs from pitching to player strategy work on the active roster, so the team's list is
    // filled once here, before the tables and build_player_list use it. This relies on the ids of
    // those tabs lying in one unbroken range.
    if (shown_tab >= TEAM_TAB_PITCHING && shown_tab <= TEAM_TAB_PLAYER_STRATEGY) team->list_active_roster();
    switch (shown_tab) {
    case TEAM_TAB_ROSTER: build_roster_tab(); break;
    case TEAM_TAB_TRANSACTIONS:
    case TEAM_TAB_DISABLED_LIST:
    case TEAM_TAB_MINOR_LEAGUES:
    case TEAM_TAB_WAIVERS:
    case TEAM_TAB_TRADE_STATUS:
        // The five tabs share one builder, which is not passed the tab and so has to go by
        // tab_item_id. Trade status is the one without an "Action" menu.
        build_roster_panels_tab();
        if (shown_tab != TEAM_TAB_TRADE_STATUS) build_action_menu();
        break;
    case TEAM_TAB_FREE_AGENTS: build_free_agents_tab(); break;
    case TEAM_TAB_REPORTS:
        // A report id outside the known range, as a page without a chosen report may have, is
        // replaced before use. The result is then stored for the user, so the next team page opens
        // on the same report.
        if (team_report_id < TEAM_EVENT_FIRST_REPORT || team_report_id > TEAM_EVENT_LAST_REPORT) team_report_id = 31;
        local_user().team_report = team_report_id;
        build_reports_tab();
        break;
    case TEAM_TAB_PITCHING:
        // The order matters on the tabs with tables: the tables come first and the list after
        // them, and the category is set in between because it has to be in place when the list is
        // made.
        build_pitching_staff_tab();
        if (!keep) settings.player_list_category = 1;
        // The mode is 0 when the list keeps its state after an action. Otherwise it is 2 on the
        // pitching tab and 1 on the lineup and depth chart tabs.
        build_player_list(keep ? 0 : 2);
        break;
    case 12:
    case 13:
    case 14:
    case 15:
        // Tab 14 minus TEAM_TAB_LINEUP_FIRST gives lineup 2, versus RHP + DH.
        build_lineups_tab(shown_tab - TEAM_TAB_LINEUP_FIRST);
        if (!keep) settings.player_list_category = 14;
        build_player_list(keep ? 0 : 1);
        break;
    case TEAM_TAB_LINEUPS_OVERVIEW:
        build_lineups_overview_tab();
        if (!keep) settings.player_list_category = 14;
        build_player_list(keep ? 0 : 1);
        break;
    case 18:
    case 19:
    case 20:
    case 21:
        // Tabs 18 to 21 use their own base in the same way: 20 gives lineup 2.
        build_depth_charts_tab(shown_tab - TEAM_TAB_DEPTH_FIRST);
        if (!keep) settings.player_list_category = 14;
        build_player_list(keep ? 0 : 1);
        break;
    case TEAM_TAB_SEVEN_DAY: build_seven_day_tab(); break;
    case TEAM_TAB_STRATEGY:
        build_strategy_tab();
        // No list is built on this tab, but the category is reset all the same, because the
        // settings are shared by the team pages and outlive the tab.
        if (!keep) settings.player_list_category = 0;
        break;
    case TEAM_TAB_PLAYER_STRATEGY:
        // The list is shown to a manager with rights over the team. Others get the strategy area
        // alone, and the stored category stays as it was.
        if (has_rights()) {
            if (!keep) settings.player_list_category = 0;
            build_player_list(0);
        }
        build_player_strategy_tab();
        break;
    case TEAM_TAB_HOME: build_home_tab(); break;
    case TEAM_TAB_NEWS: build_news_tab(); break;
    case TEAM_TAB_OPTIONS: build_team_editor_tab(); break;
    case TEAM_TAB_FINANCES: build_finances_tab(); break;
    case TEAM_TAB_SCOUTING: build_scouting_budget_tab(); break;
    case TEAM_TAB_PERSONNEL: build_personnel_tab(); break;
    case TEAM_TAB_RANKINGS: build_record_tab(); break;
    case TEAM_TAB_ADVANCED: build_advanced_tab(); break;
    case TEAM_TAB_BATTING_LEADERS:
    case TEAM_TAB_PITCHING_LEADERS:
    case TEAM_TAB_FIELDING_LEADERS: build_leaders_tab(shown_tab); break;
    case TEAM_TAB_TRANSACTIONS_LOG:
        // The log is chosen by its text number with no maker's name. The salary report and the
        // schedule below do the reverse, giving a maker's name and 0.
        build_report_page_tab(nullptr, TXT_TEAM_ALL_TRANSACTIONS, tab_caption(shown_tab));
        break;
    case TEAM_TAB_SALARY_REPORT:
        build_report_page_tab("make_team_player_salary_report", 0, tab_caption(shown_tab));
        break;
    case TEAM_TAB_SCHEDULE: build_report_page_tab("make_team_schedule_page", 0, tab_caption(shown_tab)); break;
    case TEAM_TAB_HISTORY: build_history_tab(); break;
    // An id without a case of its own, for example from an odd link, shows the home tab instead of
    // an empty frame.
    default: build_home_tab(); break;
    }
    // A tab without a list uses the flag up as well.
    list_state.keep_position_filter = 0;
}

// A report tab whose page could not be written (no report folder, a template missing): its caption says so.
void TEAM_PAGE::build_unwritten_page(const char* caption) {
    const std::string text = std::string(caption) + ": the page could not be written";
    unwritten_page_label = new WM_SCRIPT(get_style_set("VERDANA_WHITE_BIG"), 0, 40,
                                         std::max(panel_frame->get_centre_width() - 1, 10), 140, text.c_str());
    panel_frame->add_child(unwritten_page_label, true);
}

// The team's player list as last filled, above the tab's tables (or filling the holder on the roster
// tab); mode: the value the panel keeps for the page.
void TEAM_PAGE::build_player_list(int32_t mode) {
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // The same range of tabs as the one for which build_content lists the active roster. On other
    // tabs the list takes the full height.
    const bool beside_tables = tab_item_id >= TEAM_TAB_PITCHING && tab_item_id <= TEAM_TAB_PLAYER_STRATEGY;
    // The gap and 226 pixels are left free at the bottom for the tables, which start at band_top.
    // With a height of 700 and a gap of 8 the list gets 466. If BAND_HEIGHT grows, this number has
    // to grow with it or the list runs into the tables.
    const int32_t list_height =
        beside_tables ? h - get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP") - 226 : h - 1;
    list_panel = new PLAYER_LIST_PANEL(team->player_list, std::max(w - 2, 10), std::max(list_height, 10),
                                       PLAYER_LIST_TEAM, mode, panel_frame, 0, team_page_settings().list_view_setting);
    panel_frame->add_child(list_panel, true);
}

// The News tab: the team's messages of the chosen filter on the left, the chosen one on the right.
void TEAM_PAGE::build_news_tab() {
    DATABASE* db = gs_game_database;
    // Emptied first, so that a build without a database shows no messages from the build before.
    news_messages.remove_all();
    if (db != nullptr) db->list_team_messages(news_filter, news_messages, team->team_id);
    // The selected id has three meanings: above 0 it is a chosen message, 0 asks for the first one
    // in the list, and -1 means there is nothing to show. An empty list turns any earlier choice
    // into -1.
    if (news_messages.get_count() == 0) {
        selected_message_id = -1;
    } else if (selected_message_id == 0) {
        const auto* first = static_cast<const MAIL_MESSAGE*>(news_messages.get(0));
        selected_message_id = first != nullptr ? first->id : -1;
    }
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // The panel is given the address of the page's own list, not a list made for it, so
    // news_messages has to stay in place while the panel is shown.
    message_list_panel = new MESSAGE_LIST_PANEL(&news_messages, std::max(w / 2 - 4, 10), std::max(h - 1, 10),
                                                MESSAGE_LIST_LEAGUE, 0, panel_frame, selected_message_id);
    message_list_panel->create_filter_menu();
    if (message_list_panel->filter_menu != nullptr) {
        // The filter is brought into the known range for the caption's sake; the stored choice is
        // left as it is.
        const int32_t filter = std::clamp(news_filter, MESSAGE_FILTER_ALL, MESSAGE_FILTER_LAST);
        const std::string caption = std::string("Filter: ") + message_filter_name(filter);
        message_list_panel->filter_menu->set_text(caption.c_str());
    }
    // The handler is static and finds its page through page_data, so the two have to be set
    // together.
    message_list_panel->page_callback = handle_news_callback;
    message_list_panel->page_data = reinterpret_cast<intptr_t>(this);
    panel_frame->add_child(message_list_panel, true);
    show_selected_message();
}

void TEAM_PAGE::show_selected_message() {
    // A message already shown is taken off the frame and its pointer cleared, so a second call
    // replaces it instead of putting another on top.
    if (message_panel != nullptr) {
        panel_frame->remove_child(message_panel, true);
        message_panel = nullptr;
    }
    DATABASE* db = gs_game_database;
    // The message is looked up by its id at this moment. With -1, or an id that no longer finds a
    // message, the right half stays empty.
    MAIL_MESSAGE* message = db != nullptr && selected_message_id > 0 ? db->get_message(selected_message_id) : nullptr;
    if (message == nullptr) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // The panel covers the right half. The list beside it is w / 2 - 4 wide, so a few pixels stay
    // free between them: at 1000 the list is 496 wide and the message starts at 500.
    message_panel = new MESSAGE_PANEL(w / 2, 0, std::max(w - 1, w / 2 + 10), std::max(h - 1, 10), message, nullptr);
    panel_frame->add_child(message_panel, true);
}

// The news list's subject clicks show the message beside it; a filter choice lists that filter's messages.
int32_t TEAM_PAGE::handle_news_callback(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t value) {
    auto* page = reinterpret_cast<TEAM_PAGE*>(data);
    auto* list = dynamic_cast<MESSAGE_LIST_PANEL*>(object);
    if (page == nullptr || list == nullptr) return 0;
    // One value carries two kinds of report, the code for an opened message or a filter's number.
    // The code is tested first, so it must not lie within the range of the filters.
    if (value == MESSAGE_LIST_OPEN_MESSAGE) {
        page->selected_message_id = list->last_choice;
        // Nothing is drawn here. The choice is stored and a refresh asked for, and the rebuilt
        // news tab then shows the message.
        page->request_refresh();
    } else if (value >= MESSAGE_FILTER_ALL && value <= MESSAGE_FILTER_LAST) {
        page->news_filter = static_cast<int32_t>(value);
        // Asks build_news_tab for the first message of the new filter; the old message might not
        // be in that list.
        page->selected_message_id = 0;
        page->request_refresh();
    }
    return 0;
}

// The "Action" menu of the roster and transactions tabs, for a manager who may run the team.
void TEAM_PAGE::build_action_menu() {
    if (!has_rights()) return;
    WM_MENU* menu = new_bottom_menu("Action", 340);
    // True for the team at the top of an organisation. It changes the wording alone; the event is
    // the same for both captions.
    const bool head = team->parent_team_id == 0 && has_affiliates(*team);
    menu->add_item(head ? "Ask AI to set up complete Organization, Lineups etc."
                        : "Ask AI to set up complete Team, Lineups etc.",
                   0, page_handle_callback, TEAM_EVENT_AI_SET_UP_TEAM, false);
    if (has_affiliates(*team))
        menu->add_item("Ask AI to set up complete Minor League System", 0, page_handle_callback,
                       TEAM_EVENT_AI_MINOR_SYSTEM, false);
    const DATABASE* db = gs_game_database;
    if (db != nullptr && db->current_human_manager != nullptr && db->current_human_manager->is_commissioner())
        menu->add_item("Fill team with fictional players", 0, page_handle_callback, TEAM_EVENT_FICTIONAL_PLAYERS, true);
    // Kept twice on purpose: create_additional_holder_area_menus may replace holder_area_menu with
    // a later menu, while action_menu goes on pointing at this one.
    holder_area_menu = menu;
    action_menu = menu;
}

void TEAM_PAGE::build_roster_tab() {
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    build_action_menu();
    const int32_t scope = settings.roster_scope;
    // The scope is a program-wide setting, so it stays when another team's page is opened: 0 the
    // active roster, 1 the second roster, 2 the whole organisation. What 1 and 2 list depends on
    // the kind of team.
    if (has_affiliates(*team)) {
        if (scope == 2) {
            team->list_organization();
        } else if (scope == 1) {
            team->list_secondary_roster();
        } else {
            team->list_active_roster();
        }
    } else if (team->parent_team_id == 0) {
        // A team standing alone has reserves in place of the secondary roster, and its own full
        // roster in place of the organisation.
        if (scope == 0) {
            team->list_active_roster();
        } else if (scope == 1) {
            team->list_reserve_players();
        } else {
            team->list_roster();
        }
    } else {
        // An affiliate shows its active roster whatever the scope says. It gets no scope menu
        // below either, so the setting waits unchanged for the next top team.
        team->list_active_roster();
    }
    if (team->parent_team_id == 0) {
        const char* second = has_affiliates(*team) ? "40-Man Roster" : "Reserve Roster";
        const std::string caption = std::string("Listed Players: ") +
                                    (scope == 0   ? "Active Roster    "
                                     : scope == 1 ? std::string(second) + "    "
                                                  : "Entire Organization    ");
        const int32_t bar = PAGE_MENU_BAR_HEIGHT;
        auto* menu = new WM_MENU(0, 0, 259, bar, get_style_set("PANEL_BUTTON_MENU"), caption.c_str(), WM_PLACE_BELOW,
                                 get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        if (menu == nullptr) fatal_error_exit("TABLE::create_position_menu - unable to create filter menu");
        menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
        menu->add_item("Active Roster", 0, page_handle_callback, TEAM_EVENT_SCOPE_ACTIVE, false);
        const LEAGUE* league = find_league(team->league_id);
        // The second roster is always offered to a team standing alone. A team with affiliates
        // gets the item when its league sets a limit for the secondary roster; without a league,
        // or with a limit of 0, it is left out.
        if (!has_affiliates(*team) || (league != nullptr && league->rules_secondary_roster_limit != 0))
            menu->add_item(second, 0, page_handle_callback, TEAM_EVENT_SCOPE_SECOND, false);
        menu->add_item("All Players in Organization", 0, page_handle_callback, TEAM_EVENT_SCOPE_ALL, false);
        panel_frame->add_title_object(menu);
        roster_scope_menu = menu;
    }
    if (player_list_state().keep_position_filter == 0) settings.player_list_category = 0;
    // Has to follow the listing calls above, since the panel shows whatever they put into
    // team->player_list.
    build_player_list(0);
}

// Makes the menus at the foot of the page, which open upwards. The right edge is width - 1 because
// the left one is 0: a width of 120 covers 0 to 119.
WM_MENU* TEAM_PAGE::new_bottom_menu(const char* caption, int32_t width) {
    const int32_t bar = PAGE_MENU_BAR_HEIGHT;
    auto* menu = new WM_MENU(0, 0, width - 1, bar, get_style_set("PANEL_ACTION_BUTTON"), caption, WM_PLACE_ABOVE,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error_exit("TEAM_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    menu->set_image(get_skin_image("MENU_ARROW_UP"));
    // A frame made without the bottom row has no place for the menu there, so it goes into the
    // title row. The test reads the option create_page gave the frame and so follows its choice
    // for the tab.
    if ((panel_frame->options & PANEL_FRAME_BOTTOM_HOLDERS) != 0) {
        panel_frame->add_bottom_object(menu);
    } else {
        panel_frame->add_title_object(menu);
    }
    return menu;
}

void TEAM_PAGE::create_additional_holder_area_menus() {
    const DATABASE* db = gs_game_database;
    const bool online = db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
    // Import and export are for online games and for a manager with rights. An affiliate gets them
    // when it is marked as a human team of its own; otherwise they are left to the parent.
    if (online && has_rights() && (team->parent_team_id == 0 || team->human_team != 0)) {
        WM_MENU* menu = new_bottom_menu("Import/Export", 140);
        menu->add_item("Export Team", 0, page_handle_callback, TEAM_EVENT_EXPORT_TEAM, false);
        menu->add_item("Import Team", 0, page_handle_callback, TEAM_EVENT_IMPORT_TEAM, false);
        menu->add_item("Export Team via FTP", 0, page_handle_callback, TEAM_EVENT_EXPORT_FTP, true);
        menu->add_item("Import Team via FTP", 0, page_handle_callback, TEAM_EVENT_IMPORT_FTP, false);
        holder_area_menu = menu;
        file_menu = menu;
    }
    // A team with neither affiliates nor a parent has no organisation to list, and is done here
    // with the import menu or with none.
    if (!has_affiliates(*team) && team->parent_team_id == 0) return;
    // The menu is the same organisation seen from either end: an affiliate goes through its
    // parent, a top team through itself. A parent id that finds no team gives no menu.
    TEAM* head = team->parent_team_id > 0 ? find_team(team->parent_team_id) : team;
    if (head == nullptr) return;
    WM_MENU* menu = new_bottom_menu("Affiliated Teams", 160);
    // Reads as name, nickname and league level in brackets. A team whose league is not found is
    // given the text of level 0.
    auto item_text = [](const TEAM& t) {
        const LEAGUE* league = find_league(t.league_id);
        return std::string(t.name.c_str()) + " " + t.nickname.c_str() + " (" +
               get_league_level_string(league != nullptr ? league->league_level : 0, false).c_str() + ")";
    };
    // The way up to the parent, shown on an affiliate's page alone. One event serves the whole
    // menu and the team's id is sent as the value.
    if (head != team) menu->add_item(item_text(*head).c_str(), head->team_id, page_handle_callback, TEAM_EVENT_AFFILIATE, false);
    std::vector<TEAM*> affiliates;
    // Ids of 0 are unused places and are skipped, as are ids that find no team. The affiliate
    // whose page this is stays in the list.
    for (int32_t id : head->affiliates)
        if (TEAM* affiliate = id > 0 ? find_team(id) : nullptr) affiliates.push_back(affiliate);
    // The stable sort leaves teams of equal level in the order in which the parent holds them.
    std::stable_sort(affiliates.begin(), affiliates.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_level(a, b, 1) < 0; });
    for (TEAM* affiliate : affiliates)
        menu->add_item(item_text(*affiliate).c_str(), affiliate->team_id, page_handle_callback, TEAM_EVENT_AFFILIATE,
                       false);
    holder_area_menu = menu;
}

void TEAM_PAGE::set_page_title() {
    std::string main = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    // An affiliate's title gains its level and the parent's abbreviation in brackets. If the
    // parent is not found, the part after the comma is empty.
    if (team->parent_team_id > 0) {
        const LEAGUE* league = find_league(team->league_id);
        const TEAM* parent = find_team(team->parent_team_id);
        main += std::string(" (") + get_league_level_string(league != nullptr ? league->league_level : 0, false).c_str() +
                ", " + (parent != nullptr ? parent->abbr.c_str() : "") + ")";
    }
    const std::string link_title = std::string(team->abbr.c_str()) + " " + panel_frame->tab_title;
    const TEAM* organisation = team->parent_team_id > 0 ? find_team(team->parent_team_id) : team;
    // A logo without pixels is passed as null, as is a missing owner. The title gets two pictures,
    // the team's and the organisation's; for a top team both are the same logo.
    auto picture = [](const TEAM* owner) { return owner != nullptr && owner->logo.has_pixels() ? &owner->logo : nullptr; };
    // A failure is reported in a message box and the page goes on with the content it already has.
    if (!set_title(main.c_str(), "", link_title.c_str(), static_cast<uint32_t>(team->text_color),
                   static_cast<uint32_t>(team->background_color), nullptr, picture(team), picture(organisation)))
        error_msgbox("TEAM_PAGE::create_page - unable to set title");
}

// --- Registration --------------------------------------------------------------------------------------

TEAM_PAGE_SETTINGS& team_page_settings() {
    // One set for the whole program, made on first use, so the list category, roster scope and
    // list view carry over from one team page to the next.
    static TEAM_PAGE_SETTINGS settings;
    return settings;
}

// To be called before the refresh that follows a change to the team. It holds for one build:
// build_content clears the flag at its end, whichever tab is shown.
void keep_team_player_list_state() { player_list_state().keep_position_filter = 1; }

// Has to run before a team page is opened through a link, because the maker is found by the page's
// id. Drops on the small player lists go to the same handler as drags from the lineup buttons.
void install_team_page() {
    set_page_maker(TEAM_PAGE_ID, make_team_page);
    set_small_list_drop_handler(roster_drag_and_drop_callback);
}
