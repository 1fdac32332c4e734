// The league history page: its link, frame and tabs, the history reports, the player tables, the single game
// record books and the league's evolution log.
#include "pages/league/league_history_page.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "browser/browser_panel.h"
#include "database/database.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/progress_dialog.h"
#include "model/league/league.h"
#include "model/league/league_history_note.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/stats/record_book.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/league/league_page_cells.h"
#include "pages/lists/player_list_panel.h"
#include "pages/standings/standings_tables.h"
#include "reports/report_makers.h"
#include "wm_date_selector.h"
#include "wm_menu.h"
#include "wm_system.h"
#include "wm_text_edit.h"

using namespace league_cells;

namespace {

// Returned by handle_page once the record books have been emptied.
constexpr int32_t RESULT_CLEARED = 4;
constexpr int32_t CAREER_SPLIT = 24;
// Text a new evolution entry starts with; the user types over it in the entry's text edit.
constexpr const char* NEW_ENTRY_TEXT = "Enter Description...";

// Built on the first call and kept for the whole run, because PANEL_FRAME is handed a pointer to
// the elements and not a copy of the vector. Entries with true follow the heading they belong to,
// and such a heading carries the id of its first sub-tab: "Milestone Watch" and "Hitters" both
// open tab 3, "Hall of Fame" and "Position Players" both open tab 5.
std::vector<PANEL_FRAME_TAB>& history_tabs() {
    static std::vector<PANEL_FRAME_TAB> tabs = {
        make_panel_frame_tab("History", false, HISTORY_TAB_HISTORY),
        make_panel_frame_tab("Champions", false, HISTORY_TAB_CHAMPIONS),
        make_panel_frame_tab("Milestone Watch", false, HISTORY_TAB_MILESTONE_HITTERS),
        make_panel_frame_tab("Hitters", true, HISTORY_TAB_MILESTONE_HITTERS),
        make_panel_frame_tab("Pitchers", true, HISTORY_TAB_MILESTONE_PITCHERS),
        make_panel_frame_tab("Hall of Fame", false, HISTORY_TAB_HOF_POSITION_PLAYERS),
        make_panel_frame_tab("Position Players", true, HISTORY_TAB_HOF_POSITION_PLAYERS),
        make_panel_frame_tab("Pitchers", true, HISTORY_TAB_HOF_PITCHERS),
        make_panel_frame_tab("Sortable HoF", true, HISTORY_TAB_SORTABLE_HOF),
        make_panel_frame_tab("Retired Players", false, HISTORY_TAB_RETIRED),
        make_panel_frame_tab("Retired & Active Players", false, HISTORY_TAB_ALL_PLAYERS),
        make_panel_frame_tab("Single Game Records", false, HISTORY_TAB_SINGLE_GAME_RECORDS),
        make_panel_frame_tab("Season & Career Records", false, HISTORY_TAB_SEASON_RECORDS),
        make_panel_frame_tab("League Evolution", false, HISTORY_TAB_EVOLUTION),
    };
    return tabs;
}

// The new page is neither stored nor returned; the caller only learns that one was made.
bool make_league_history_page(const PAGE_LINK& link) {
    new LEAGUE_HISTORY_PAGE(link);
    return true;
}

// Evolution entries by day, oldest first; entries of one day keep their order.
int16_t compare_notes_by_date(const LEAGUE_HISTORY_NOTE* a, const LEAGUE_HISTORY_NOTE* b, int32_t) {
    // Year, month and day become one number in calendar order: 5 April 2031 gives 20310405, which
    // is below 20310501 for 1 May.
    const int32_t ka = a->date.year * 10000 + a->date.month * 100 + a->date.day;
    const int32_t kb = b->date.year * 10000 + b->date.month * 100 + b->date.day;
    // The sign is returned and not the difference, since the result has only 16 bits: four years
    // apart is already 40000, more than an int16_t holds.
    return static_cast<int16_t>(ka < kb ? -1 : ka > kb ? 1 : 0);
}

// The index is the record category handed to RECORD_BOOK::get_entry, so the order must match the
// books and RECORD_VALUE_CAPTIONS. Index 8 and index 10 both show "BB", the first for batting and
// the second for pitching.
const char* const RECORD_CAPTIONS[12] = {"At Bats",      "Hits",           "Runs",        "Doubles",
                                         "Triples",      "Home Runs",      "Runs Batted In", "Stolen Bases",
                                         "Batting Bases on Balls", "Batting Strikeouts", "Pitching Walks",
                                         "Pitching K's"};
const char* const RECORD_VALUE_CAPTIONS[12] = {"AB", "H", "R", "2B", "3B", "HR", "RBI", "SB", "BB", "SO", "BB", "K's"};
// Indexed by record_type, which is also the value each item of the type menu sends back.
const char* const RECORD_TYPES[4] = {"Regular Season Games", "Regular Season Extra-Inning Games", "Playoff Games",
                                     "Playoff Extra-Inning Games"};

WM_MENU* new_panel_menu(int32_t x, int32_t y, int32_t width, const std::string& caption) {
    return new WM_MENU(x, y, x + width, y + 20, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(), WM_PLACE_BELOW,
                       get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                       &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                       nullptr, nullptr);
}

}  // namespace

// --- Construction and the link ---------------------------------------------------------------------------

LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE(int32_t tab) : PAGE_BASE(LEAGUE_HISTORY_PAGE_ID), tab_item_id(tab) {
    // The split is kept in the shared player list state and not in this page, so it has to be set
    // before create_page builds a player table. The league is left open here; create_page finds
    // it.
    player_list_state().split = CAREER_SPLIT;
}

// Reads two kinds of link: a short one of exactly 8 bytes, and the stored one of
// write_to_page_link with five numbers. The league starts at -1 so that a link without one leaves
// the choice to create_page.
LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE(const PAGE_LINK& link) : PAGE_BASE(LEAGUE_HISTORY_PAGE_ID) {
    league_id = -1;
    tab_item_id = 0;
    PAGE_LINK::READER reader = link.reader();
    // The bars and the menus send two numbers: the tab, and nothing or the tab again after a league of 0.
    if (link.bytes.size() == 8) {
        int32_t first = 0, second = 0;
        reader.read_int(first);
        reader.read_int(second);
        // A zero in either place means that no league was sent. The pairs (7, 0) and (0, 7) both
        // open tab 7, and (0, 0) opens tab 1. The active league stays as it was.
        if (second == 0 || first == 0) {
            // A pending notice opens the page with no tab: the history itself.
            tab_item_id = second == 0 ? first : second;
            if (tab_item_id == 0) tab_item_id = HISTORY_TAB_HISTORY;
            player_list_state().split = CAREER_SPLIT;
            return;
        }
        // Both numbers are set, so they are league and tab: (100, 7) opens tab 7 of league 100.
        league_id = first;
        tab_item_id = second;
        // handle_page looks its league up through the active league and not through league_id, so
        // the two must be brought into line here.
        local_user().active_league_id = league_id;
        return;
    }
    int32_t id = 0;
    // When this read fails the tab stays 0, which matches no case in create_page, so the page gets
    // its frame but no content.
    if (!reader.read_int(id)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE - unable to read user id from page link");
        return;
    }
    league_id = id;
    int32_t tab = 0;
    if (!reader.read_int(tab)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_item_id = tab;
    // The chain stops at the first number that cannot be read, so the fields after it keep their
    // default of 0. A champions year of 0 makes create_page choose one.
    reader.read_int(record_scope) && reader.read_int(record_type) && reader.read_int(champions_year);
    local_user().active_league_id = league_id;
}

// The list only borrows its players from the database, so it is emptied before it is destroyed.
LEAGUE_HISTORY_PAGE::~LEAGUE_HISTORY_PAGE() { player_list.remove_all(); }

bool LEAGUE_HISTORY_PAGE::write_to_page_link(PAGE_LINK& link) {
    // The order must stay that of the link constructor: league, tab, scope, type, year. Five
    // numbers make 20 bytes, so a stored link is never taken for the short form of 8. After a
    // build, league_id and champions_year hold what is really shown, not what was asked for.
    link.write_int(league_id);
    link.write_int(tab_item_id);
    link.write_int(record_scope);
    link.write_int(record_type);
    link.write_int(champions_year);
    return true;
}

int32_t LEAGUE_HISTORY_PAGE::monitor() {
    // A help request that was served ends this round, and the base page's own monitor is skipped.
    if (serve_page_help(LEAGUE_HISTORY_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

// --- Building --------------------------------------------------------------------------------------------

void LEAGUE_HISTORY_PAGE::create_page() {
    // Runs again on every rebuild. The pointers of the previous build are only forgotten here, not
    // deleted, and this comes before the early returns so that none of them still points to an old
    // widget. handle_page and the tab builders rely on that.
    panel_frame = nullptr;
    report_panel = nullptr;
    player_list_panel = nullptr;
    table = nullptr;
    record_tables.clear();
    year_menu = scope_menu = type_menu = nullptr;
    champion_panel = nullptr;
    champion_texts.clear();
    LEAGUE* league = current_league_or_top();
    const int32_t w = std::max(get_width() - 1, 10);
    const int32_t h = std::max(get_height() - 1, 10);
    // With no league at all the page still gets a frame, but one without tabs and without a
    // callback, so it sends no events here.
    if (league == nullptr) {
        panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, w, h, "History", nullptr, 0, -1, 0, nullptr, nullptr, 0);
        add_child(panel_frame, true);
        return;
    }
    // From here on the id is that of the league really shown, which replaces the -1 of a link
    // without a league.
    league_id = league->league_id;
    // Zero means that no season has been picked. With a season_year of 2031 the page opens on 2031
    // when league_state is 4 or more, and on 2030 below that. A year picked from the menu is not
    // zero and survives the rebuild.
    if (champions_year == 0)
        champions_year = league->league_state >= 4 ? league->season_year : league->season_year - 1;
    std::vector<PANEL_FRAME_TAB>& tabs = history_tabs();
    // Room for objects along the bottom edge is asked for on these two tabs only; the single game
    // records put their "Clear Records" button there.
    const bool bottom = tab_item_id == HISTORY_TAB_RETIRED || tab_item_id == HISTORY_TAB_SINGLE_GAME_RECORDS;
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, w, h, nullptr, tabs.data(), static_cast<int32_t>(tabs.size()),
                                  tab_item_id, bottom ? PANEL_FRAME_BOTTOM_HOLDERS : 0, nullptr, page_handle_callback, 0);
    add_child(panel_frame, true);
    const std::string title = std::string(league->name.c_str()) + " History";
    if (!set_title(title.c_str(), "", title.c_str(), 0, 0, nullptr, &league->logo_image, &league->logo_image)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - unable to set title");
        return;
    }
    // The frame must exist by now, because the builders size their widgets by its centre and add
    // them to it. An unknown tab id leaves the centre empty.
    switch (tab_item_id) {
    case HISTORY_TAB_HISTORY:
    case HISTORY_TAB_SEASON_RECORDS: create_report_tab(*league); break;
    case HISTORY_TAB_CHAMPIONS: create_champions_tab(*league); break;
    case HISTORY_TAB_MILESTONE_HITTERS:
    case HISTORY_TAB_MILESTONE_PITCHERS:
        create_milestone_watch_tab(*league, tab_item_id == HISTORY_TAB_MILESTONE_PITCHERS);
        break;
    case HISTORY_TAB_HOF_POSITION_PLAYERS:
    case HISTORY_TAB_HOF_PITCHERS: create_hall_of_fame_tab(*league, tab_item_id == HISTORY_TAB_HOF_PITCHERS); break;
    case HISTORY_TAB_SORTABLE_HOF:
    case HISTORY_TAB_RETIRED:
    case HISTORY_TAB_ALL_PLAYERS: create_player_table(*league); break;
    case HISTORY_TAB_SINGLE_GAME_RECORDS: create_single_game_records_tab(*league); break;
    case HISTORY_TAB_EVOLUTION: create_league_evolution_tab(*league); break;
    default: break;
    }
}

// The league's history index (tab 1) or its season and career records (tab 11), written for this build.
void LEAGUE_HISTORY_PAGE::create_report_tab(LEAGUE& league) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    HISTORY_REPORT_REQUEST request;
    // Only tabs 1 and 11 reach this method, so everything that is not the history index is the
    // records report.
    request.report_type = tab_item_id == HISTORY_TAB_HISTORY ? 53 : 54;
    request.league_id = league.league_id;
    REPORT_ARGS args;
    args.history = &request;
    // Starts as the history folder and is passed by address, so report_file_name can change it.
    // Only the folder is taken from that call; the file name comes from make_history_report.
    LEAGUE_FOLDER where = LEAGUE_FOLDER_HTML_HISTORY;
    report_file_name("make_history_report", args, &where);
    const ZIRK_STRING name = make_history_report(nullptr, request);
    const FOLDER* folder = db->get_folder(where);
    // Without a written report or a folder to read it from, the tab stays empty.
    if (name.get_length() == 0 || folder == nullptr) return;
    report_panel = new BROWSER_PANEL(folder->get_os_path(), panel_frame->get_centre_width(),
                                     panel_frame->get_centre_height(), panel_frame, BROWSER_PANEL_PLAIN, name.c_str());
    // The history reports are the news network's, whichever league they show.
    const std::string main = "VIZ News";
    // The page title includes the report's own, so the browser panel has to be created before the
    // title can be set.
    const std::string shown = main + " - " + report_panel->title();
    if (!set_title(main.c_str(), "", shown.c_str(), 0, 0, nullptr, &league.logo_image, &league.logo_image)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - unable to set title");
        // The panel has not been given to the frame with add_child yet, so it is deleted here and
        // its pointer cleared.
        delete report_panel;
        report_panel = nullptr;
        return;
    }
    panel_frame->add_child(report_panel, true);
}

// Sortable HoF (7), Retired Players (8) and Retired & Active Players (9) in the retired players' table.
void LEAGUE_HISTORY_PAGE::create_player_table(LEAGUE& league) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    // The list outlives a build; without this, a rebuild would list the players twice.
    player_list.remove_all();
    show_progress_dialog("Please wait...", "Reading Players", 0, false);
    for (int32_t i = 0; i < db->players.get_count(); ++i) {
        auto* player = db->players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        bool take = false;
        if (tab_item_id == HISTORY_TAB_SORTABLE_HOF) {
            // Players who cannot qualify are passed over before their statistics are loaded, which
            // keeps the number of loads down.
            if (player->retired == 0 || player->hall_of_fame == 0) continue;
            // has_stats_in_league looks at the player's statistics, so those of a retired player
            // have to be loaded first.
            if (player->stats_loaded == 0) db->load_retired_player(player);
            take = player->has_stats_in_league(league.league_id);
        } else if (tab_item_id == HISTORY_TAB_RETIRED) {
            if (player->retired == 0) continue;
            if (player->stats_loaded == 0) db->load_retired_player(player);
            // There is no league test on this tab: each retired player who is not deleted is
            // listed.
            take = true;
        } else {
            take = player->has_stats_in_league(league.league_id);
        }
        if (take) player_list.add(player);
    }
    close_progress_dialog();
    // The league goes into the shared list state before the panel is built on that state.
    player_list_state().selected_league = league.league_id;
    player_list_panel = new PLAYER_LIST_PANEL(player_list, std::max(panel_frame->get_centre_width() - 1, 10),
                                              std::max(panel_frame->get_centre_height() - 1, 10), PLAYER_LIST_RETIRED,
                                              0, panel_frame, 0, 0);
    panel_frame->add_child(player_list_panel, true);
}

// --- Single game records ------------------------------------------------------------------------------

RECORD_BOOK* LEAGUE_HISTORY_PAGE::record_book_of_scope(LEAGUE& league, int32_t scope) {
    // Sub-league indexes and club ids share one number; the offset of 10 keeps them apart, so
    // scope 1 is the second sub-league and scope 45 is club 35. Scopes 2 to 10 and negative ones
    // have no book. The book returned is part of the league or the club, so the caller must not
    // delete it.
    if (scope == 0 || scope == 1) return &league.single_game_records[scope];
    if (scope <= 10 || gs_game_database == nullptr) return nullptr;
    TEAM* team = gs_game_database->get_team(scope - 10);
    return team != nullptr ? &team->record_book : nullptr;
}

void LEAGUE_HISTORY_PAGE::create_single_game_records_tab(LEAGUE& league) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    const IMAGE& arrow = get_skin_image("MENU_ARROW_DOWN");
    auto* clear = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), EVENT_CLEAR_RECORDS, page_handle_callback, 0, 0,
                                119, 19, "Clear Records", nullptr, 0, WM_BUTTON_CLICK);
    panel_frame->add_bottom_object(clear);
    // The button was created at 0, 0; this call gives it its place in the bottom row.
    panel_frame->arrange_bottom_objects();

    // The scope's caption; a scope without a book (a third sub-league, a club gone) still names itself.
    std::string scope_name;
    if (record_scope >= 0 && record_scope <= 10) {
        if (const SUB_LEAGUE* sub = league.get_sub_league(record_scope)) scope_name = sub->name.c_str();
    } else if (record_scope > 10) {
        scope_name = db->get_team_name(record_scope - 10, true).c_str();
    }
    scope_menu = new_panel_menu(0, 0, 220, scope_name + " Records");
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        if (const SUB_LEAGUE* sub = league.get_sub_league(s)) {
            // The index comes back to handle_page as the value of EVENT_RECORD_SCOPE and is stored
            // unchanged, so it must be a scope that record_book_of_scope understands.
            scope_menu->add_item(sub->name.c_str(), s, page_handle_callback, EVENT_RECORD_SCOPE, false);
            scope_menu->place_popup();
        }
    }
    PTRARRAY teams;
    league.get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const auto* team = teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        scope_menu->add_item(db->get_team_name(team->team_id, true).c_str(), team->team_id + 10, page_handle_callback,
                             EVENT_RECORD_SCOPE, false);
        scope_menu->place_popup();
    }
    // The clubs are only borrowed, so the local list is emptied before it goes out of use.
    teams.remove_all();
    // The type can come from a link, and a number outside 0 to 3 would read past the end of
    // RECORD_TYPES. The member itself keeps its value.
    const int32_t type = std::clamp(record_type, 0, 3);
    type_menu = new_panel_menu(224, 0, 300, std::string("Type: ") + RECORD_TYPES[type]);
    for (int32_t t = 0; t < 4; ++t) {
        type_menu->add_item(RECORD_TYPES[t], t, page_handle_callback, EVENT_RECORD_TYPE, false);
        type_menu->place_popup();
    }
    for (WM_MENU* menu : {scope_menu, type_menu}) {
        menu->set_image(arrow);
        panel_frame->add_child(menu, true);
    }

    const RECORD_BOOK* book = record_book_of_scope(league, record_scope);
    const int32_t cw = panel_frame->get_centre_width();
    const int32_t ch = panel_frame->get_centre_height();
    // Twelve tables in four columns and three rows, 4 apart, below a strip of 24 for the two
    // menus. With a centre of 1000 by 624 each table is 246 by 196, and table 5 (Home Runs) starts
    // at x 250, y 224.
    const int32_t tw = std::max(cw / 4 - 4, 20);
    const int32_t th = std::max((ch - 24) / 3 - 4, 20);
    const WM_STYLE_SET& cells = get_style_set("GRID_BLUE_STATS");
    const int16_t one[1] = {1};
    const int16_t columns[5] = {-16, 8, 3, 5, 2};
    for (int32_t c = 0; c < 12; ++c) {
        const int32_t x = (c % 4) * (tw + 4);
        const int32_t y = 24 + (c / 4) * (th + 4);
        WM_GRID* grid = add_framed_grid(panel_frame, x, y, x + tw, y + th, WM_GRID::get_grid_row_height(cells), 1, one,
                                        cells, get_style_set("TABLE_SCROLLBAR"));
        record_tables.push_back(grid);
        label(*grid, 0, 0, "GRID_TITLE_LEFT", RECORD_CAPTIONS[c]);
        // Comes after the caption, so that row 0 keeps its single column while the rows from 1 on
        // have five.
        grid->set_row_layout(5, columns);
        label(*grid, 0, 1, "GRID_TITLE_LEFT", "#");
        label(*grid, 1, 1, "GRID_TITLE_LEFT", "Player");
        label(*grid, 2, 1, "GRID_TITLE", "Team");
        label(*grid, 3, 1, "GRID_TITLE", "Date");
        label(*grid, 4, 1, "GRID_TITLE", RECORD_VALUE_CAPTIONS[c]);
        // A scope without a book still shows its twelve tables, with headings and no entries.
        const int32_t count = book != nullptr ? book->get_entry_count(c, type) : 0;
        int32_t rank = 0;
        int32_t previous = 0;
        for (int32_t i = 0; i < count; ++i) {
            const RECORD_ENTRY* entry = book->get_entry(c, type, i);
            if (entry == nullptr) continue;
            // Equal values share a rank and the next value takes the next number: 20, 18, 18, 15
            // are ranked 1, 2, 2, 3. This needs equal values to stand next to each other in the
            // book.
            if (entry->value != previous) {
                ++rank;
                previous = entry->value;
            }
            // Rows 0 and 1 hold the caption and the headings.
            const int32_t row = 2 + i;
            label(*grid, 0, row, "GRID_ENTRY_LEFT", int_to_string(rank).c_str());
            // When the player cannot be found only his name is left blank; club, date and value
            // are still shown.
            PLAYER* player = entry->player_id > 0 ? db->get_player(entry->player_id) : nullptr;
            if (player != nullptr)
                player_link(*grid, 1, row, "GRID_ENTRY_BUTTON", player->get_short_name(true).c_str(), player->id);
            else
                label(*grid, 1, row, "GRID_ENTRY_SMALL", "");
            label(*grid, 2, row, "GRID_ENTRY_SMALL", db->get_team_abbreviation(entry->team_id).c_str());
            label(*grid, 3, row, "GRID_ENTRY_SMALL", date_to_string(entry->date, 2).c_str());
            label(*grid, 4, row, "GRID_ENTRY", int_to_string(entry->value).c_str());
        }
        // A quarter of the page is narrow for a name, a club and a date beside the scroll bar: a text wider
        // than its column (as wide as it is with the scroll bar shown) is drawn smaller, never cut.
        const std::vector<int32_t> widths = grid->column_widths(std::vector<int16_t>(columns, columns + 5));
        // Starts at row 1, since the widths are those of the five-column layout and row 0 has a
        // single cell.
        for (int32_t r = 1; r < grid->get_row_count(); ++r) {
            const WM_GRID_ROW* cells = grid->get_row(r);
            for (size_t c = 0; c < cells->cells.size() && c < widths.size(); ++c)
                if (cells->cells[c] != nullptr) fit_font_to_box(*cells->cells[c], widths[c], grid->row_height);
        }
        panel_frame->add_child(grid, true);
    }
}

// --- League evolution ------------------------------------------------------------------------------------

void LEAGUE_HISTORY_PAGE::create_league_evolution_tab(LEAGUE& league) {
    const WM_STYLE_SET& cells = get_style_set("GRID_BLUE_FILL_LINES");
    const int16_t widths[3] = {-268, 8, 1};
    table = add_framed_grid(panel_frame, 0, 0, panel_frame->get_centre_width() - 1,
                            panel_frame->get_centre_height() - 1, WM_GRID::get_grid_row_height(cells), 3, widths, cells,
                            get_style_set("TABLE_SCROLLBAR"));
    label(*table, 0, 0, "GRID_TITLE_LEFT", "Date");
    label(*table, 1, 0, "GRID_TITLE_LEFT", "Description");
    label(*table, 2, 0, "GRID_TITLE_SMALL_RIGHT", "");
    // Sorts the league's own list, not a copy, and must come before the widgets are made: each of
    // them carries the index of its note, and handle_page uses that index to find the note again.
    league.history_notes.sort<LEAGUE_HISTORY_NOTE>(compare_notes_by_date, 0);
    const int32_t count = league.history_notes.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const auto* note = league.history_notes.get_as<LEAGUE_HISTORY_NOTE>(i);
        if (note == nullptr) continue;
        // The years on offer run 50 to either side of the entry's own: 1981 to 2081 for an entry
        // of 2031.
        auto* date = new DATE_SELECTOR(EVENT_EVOLUTION_DATE, page_handle_callback, 266, 20, note->date,
                                       note->date.year - 50, note->date.year + 50, "DIALOG", i);
        // A null result means the grid did not take the widget, so it is deleted here.
        if (table->set_cell(0, i + 1, date) == nullptr) delete date;
        auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), EVENT_EVOLUTION_TEXT, page_handle_callback, 0,
                                      0, 500, 255, note->text.c_str(), i);
        // Changes are reported as EVENT_EVOLUTION_TEXT and written straight into the note; the tab
        // has no button for saving.
        edit->notify_changes = 1;
        if (table->set_cell(1, i + 1, edit) == nullptr) delete edit;
        button(*table, 2, i + 1, "PANEL_BUTTON_SMALL", "Delete", page_handle_callback, EVENT_EVOLUTION_DELETE, i);
    }
    // With three entries, row 0 is the heading, rows 1 to 3 the entries, row 4 is empty and row 5
    // holds the button.
    table->add_empty_row(count + 1);
    button(*table, 0, count + 2, "PANEL_BUTTON_SMALL", "Add New Entry", page_handle_callback, EVENT_EVOLUTION_ADD, 0);
    panel_frame->add_child(table, true);
}

// --- Events ----------------------------------------------------------------------------------------------

int32_t LEAGUE_HISTORY_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    // An event from the frame itself is a change of tab. It opens a new page that knows only the
    // tab, so the record scope, record type and champions year go back to their defaults.
    if (panel_frame != nullptr && object == panel_frame) {
        new LEAGUE_HISTORY_PAGE(panel_frame->selected_id);
        return PAGE_RESULT_REPLACED;
    }
    DATABASE* db = gs_game_database;
    LEAGUE* league = db != nullptr ? db->get_league(local_user().active_league_id) : nullptr;
    switch (event) {
    // This event and the two below it only store the choice; the rebuild they ask for runs
    // create_page, which reads it.
    case EVENT_CHAMPIONS_YEAR: champions_year = static_cast<int32_t>(value); request_refresh(); return PAGE_RESULT_REBUILD;
    case EVENT_RECORD_SCOPE: record_scope = static_cast<int32_t>(value); request_refresh(); return PAGE_RESULT_REBUILD;
    case EVENT_RECORD_TYPE: record_type = static_cast<int32_t>(value); request_refresh(); return PAGE_RESULT_REBUILD;
    case EVENT_CLEAR_RECORDS:
        // Nothing is erased yet. The box is given EVENT_CLEAR_RECORDS_OK as its confirming event,
        // and the case below does the work.
        open_question_box(-1, PAGE_EVENT_NO, EVENT_CLEAR_RECORDS_OK, "Question",
                          "Are you sure? This will erase the entire record book!");
        return 0;
    case EVENT_CLEAR_RECORDS_OK:
        // Clears more than the scope on screen: both sub-league books and the book of each club in
        // this league. Clubs of other leagues keep theirs. A league that was found implies a
        // database, so db needs no test of its own.
        if (league != nullptr) {
            league->single_game_records[0].clear();
            league->single_game_records[1].clear();
            for (int32_t i = 0; i < db->teams.get_count(); ++i) {
                auto* team = db->teams.get_as<TEAM>(i);
                if (team != nullptr && team->league_id == league->league_id) team->record_book.clear();
            }
        }
        wm_refresh_all_areas();
        return RESULT_CLEARED;
    default: break;
    }
    // Relies on the four evolution events being numbered without a gap, 5 to 8, in the order date,
    // text, delete, add.
    if (event < EVENT_EVOLUTION_DATE || event > EVENT_EVOLUTION_ADD || league == nullptr) return 0;
    if (event == EVENT_EVOLUTION_ADD) {
        // The entry finds its place by date when the rebuild sorts the list again.
        league->add_evolution_entry(NEW_ENTRY_TEXT, 0, 0);
        request_refresh();
        return 0;
    }
    // The value is the index the widget got after the sort. The order must therefore stay as it is
    // until the next build.
    auto* note = league->history_notes.get_as<LEAGUE_HISTORY_NOTE>(static_cast<int32_t>(value));
    if (value < 0 || note == nullptr) return 0;
    if (event == EVENT_EVOLUTION_DATE) {
        // No refresh is asked for, so an entry with a new date stays in its row until the tab is
        // next built.
        if (const auto* selector = dynamic_cast<const DATE_SELECTOR*>(object)) note->date.assign(selector->get_date());
    } else if (event == EVENT_EVOLUTION_TEXT) {
        if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object)) note->text = edit->get_text();
    } else if (event == EVENT_EVOLUTION_DELETE) {
        // Taken out of its slot first: the list may or may not delete its elements itself.
        league->history_notes.set_at(static_cast<int32_t>(value), nullptr);
        // The later notes move down by one, so the indexes held by their widgets no longer fit:
        // after entry 2 is deleted, the former entry 3 has index 2. The refresh below builds the
        // widgets anew.
        league->history_notes.remove_at(static_cast<int32_t>(value));
        delete note;
        request_refresh();
    }
    return 0;
}

// Links to page 19 can be opened through the factory only after this has run.
void install_league_history_page() { set_page_maker(LEAGUE_HISTORY_PAGE_ID, make_league_history_page); }
