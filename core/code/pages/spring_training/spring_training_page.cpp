// The spring training page: its link, its four tabs, the spring standings, the spring leaders and the
// sortable spring statistics.
#include "pages/spring_training/spring_training_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/lists/player_list_panel.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

// Shows one league's spring games under four tabs and builds the widgets of just the selected tab.
// A constructor settles the tab and, from a link, the league; create_page then finds the current
// league, lays out the panel frame and hands over to the standings, leaders or player list code.
// Menu choices are not kept in the page: handle_page stores them in the shared LOCAL_USER and asks
// for a rebuild, and create_leaders_tab reads them back from there. A click on a tab makes a new
// page instead. The standings tab must run the league's spring computation before it reads the
// teams, and it ends with the ordinary standings update.
const LEADER_CATEGORY_ROW SPRING_BATTING_CATEGORIES[18] = {
    {"Batting Average", " AVG", 526, 3, false},      {"On-Base Percentage", " OBP", 527, 3, false},
    {"Slugging Percentage", " SLG", 528, 3, false},  {"On-Base + Slugging", " OPS", 533, 3, false},
    {"Runs Created / 27 Outs", " RC/27", 530, 2, false}, {"VORP", " VORP", 536, 1, false},
    {"Hits", " Hits", 505, LEADER_INTEGER, false},   {"Doubles", " 2B", 509, LEADER_INTEGER, false},
    {"Triples", " 3B", 510, LEADER_INTEGER, false},  {"Home Runs", " HR", 511, LEADER_INTEGER, false},
    {"Runs Batted In", " RBI", 514, LEADER_INTEGER, false}, {"Runs Scored", " Runs", 515, LEADER_INTEGER, false},
    {"Stolen Bases", " SB", 512, LEADER_INTEGER, false}, {"Bases on Balls", " BB", 516, LEADER_INTEGER, false},
    {"Strikeouts", " K's", 506, LEADER_INTEGER, false}, {"Isolated Power", " ISO", 531, 3, false},
    {"Extra Base Hits", " XBH", 524, LEADER_INTEGER, false}, {"Total Bases", " TB", 507, LEADER_INTEGER, false},
};

// The order of the rows is the order on screen, six to a line, so moving a row moves its box.
// Index 4, Games Started, is also addressed by number in create_leaders_tab and must stay there.
// The fourth field is a count of decimals or one of the LEADER_ formats, and the last one is true
// on the rates where a low figure is the better one, such as ERA and WHIP.
const LEADER_CATEGORY_ROW SPRING_PITCHING_CATEGORIES[18] = {
    {"Earned Run Average", " ERA", 634, 2, true},      {"Wins", " Wins", 603, LEADER_INTEGER, false},
    {"Losses", " Losses", 604, LEADER_INTEGER, false}, {"Saves", " Saves", 607, LEADER_INTEGER, false},
    {"Games Started", " GS", 602, LEADER_INTEGER, false}, {"Innings Pitched", " IP", 612, LEADER_INNINGS, false},
    {"Shutouts", " SHO", 659, LEADER_INTEGER, false},  {"VORP", " VORP", 651, 1, false},
    {"Hits per 9 IP", " H/9", 646, 2, true},           {"Home Runs per 9 IP", " HR/9", 645, 2, true},
    {"Bases on Balls", " BB", 624, LEADER_INTEGER, false}, {"BB per 9 IP", " BB/9", 647, 2, true},
    {"Strikeouts", " K's", 625, LEADER_INTEGER, false}, {"K's per 9 IP", " K/9", 648, 2, false},
    {"K's per BB", " K/BB", 643, 2, false},            {"Opponents AVG", " OAVG", 637, 3, true},
    {"Walks + Hits per IP", " WHIP", 642, 2, true},    {"Baserunners per 9 IP", " R/9", 644, 2, true},
};

namespace {

// Both menus of the leaders tabs send this same code and handle_page does not look at it, so the
// item values alone tell the menus apart. Their ranges must not overlap.
constexpr int32_t SPRING_MENU_CODE = 1;
constexpr int32_t GAME_TYPE_SPRING = 2;
// The statistics split of the spring training games.
constexpr int32_t SPRING_TRAINING_SPLIT = 19;
// Takes the place of Games Started on the pitching board when relievers are chosen.
const LEADER_CATEGORY_ROW SPRING_GAMES_CATEGORY = {"Games Pitched", " Games", 601, LEADER_INTEGER, false};

// Puts a new label in a cell. A null answer from set_cell means the grid did not take the label,
// so it is freed here; otherwise it is left to the grid.
void put_text(WM_GRID& grid, int32_t column, int32_t row, const char* style, const std::string& text) {
    auto* label = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
    if (grid.set_cell(column, row, label) == nullptr) delete label;
}

// Answers true even when the link could not be read. The page then keeps league id -1 and the
// standings tab, and create_page puts the current league in.
bool make_spring_page(const PAGE_LINK& link) {
    new SPRING_PAGE(link);
    return true;
}

}  // namespace

// --- Construction and the link ---------------------------------------------------------------------

SPRING_PAGE::SPRING_PAGE(int32_t tab) : PAGE_BASE(SPRING_PAGE_ID), tab_item_id(tab) {
    // The spring pages' shared list settings: the current league's level (kept when it names no league) and
    // the spring training split.
    PLAYER_LIST_STATE& state = player_list_state();
    // The page's own league_id is not touched in this constructor; it holds the default until
    // create_page writes the id of the league it shows.
    if (gs_game_database != nullptr)
        if (const LEAGUE* league = gs_game_database->get_league(local_user().active_league_id))
            state.scope_level = league->league_level;
    state.split = SPRING_TRAINING_SPLIT;
}

// Reads two numbers in the order write_to_page_link writes them: league, then tab. A tab of 0
// means that the first number was the tab. So 5 and 3 open league 5 on the pitching leaders, while
// 2 and 0 open the batting leaders of the current league.
SPRING_PAGE::SPRING_PAGE(const PAGE_LINK& link) : PAGE_BASE(SPRING_PAGE_ID) {
    league_id = -1;
    size_t cursor = 0;
    int32_t id = 0;
    int32_t tab = 0;
    if (!link.read_int(cursor, id)) {
        error_msgbox("SPRING_PAGE::SPRING_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.read_int(cursor, tab)) {
        error_msgbox("SPRING_PAGE::SPRING_PAGE - unable to read tab item id from page link");
        return;
    }
    // The bars' command gives the tab first and nothing after it: the current league stays.
    if (tab == 0) {
        // A first number of 0 or less names no tab and falls back to the standings.
        tab_item_id = id > 0 ? id : SPRING_TAB_STANDINGS;
        return;
    }
    league_id = id;
    tab_item_id = tab;
    // Makes the linked league the active one for the user, beyond this page. An id of 0 or less
    // leaves the active league as it was.
    if (id > 0) local_user().active_league_id = id;
}

// The list borrows players that belong to the database; emptying it leaves the players themselves
// alone.
SPRING_PAGE::~SPRING_PAGE() { spring_players.remove_all(); }

// The order, league before tab, must match the link constructor. A failed league write ends the
// program, while a failed tab write is reported and answered with false.
bool SPRING_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(league_id)) fatal_error_exit("SPRING_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link.write_int(tab_item_id)) {
        error_msgbox("SPRING_PAGE::write_to_page_link - unable to write tab item id to page link");
        return false;
    }
    return true;
}

// When the help request has been served, the base page's monitor is skipped for this call.
int32_t SPRING_PAGE::monitor() {
    if (serve_page_help(SPRING_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

// Handles the frame's tabs by object and the menus by value. The values fall into separate bands,
// each shifted down to start at 0, and a value between the bands changes nothing and returns 0.
int32_t SPRING_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t, intptr_t value) {
    LOCAL_USER& user = local_user();
    if (panel_frame != nullptr && object == panel_frame) {
        if (new SPRING_PAGE(panel_frame->selected_id) == nullptr)
            fatal_error_exit("SPRING_PAGE::handle_page - unable to create SPRING page");
        // A position picked on one tab does not carry over to the next. The choice of players does
        // carry over, which is why create_leaders_tab checks its range.
        user.leader_position = 0;
        return PAGE_RESULT_REPLACED;
    }
    if (value >= 1 && value <= 3) {
        // Values 1 and 2 become scopes 0 and 1, and 3 becomes -1.
        user.leader_scope = value == 3 ? -1 : static_cast<int32_t>(value) - 1;
    } else if (value >= 6 && value <= 8) {
        user.team_pitching_split = static_cast<int32_t>(value) - 6;
    } else if (value >= 10 && value <= 13) {
        // The players menu numbers its items from 10, so 12 stores choice 2. Value 13 exists on
        // the pitching tab only, which has a fourth choice.
        user.leader_players = static_cast<int32_t>(value) - 10;
    } else if (value >= 20 && value <= 30) {
        // Values 20 to 30 become positions 0 to 10.
        user.leader_position = static_cast<int32_t>(value) - 20;
    } else {
        return 0;
    }
    request_refresh();
    return PAGE_RESULT_REBUILD;
}

// --- Building ----------------------------------------------------------------------------------------

void SPRING_PAGE::create_page() {
    // The pointers and lists of an earlier build are dropped before anything can return, so a page
    // without a league is left with nulls and not with widgets of the last build.
    panel_frame = nullptr;
    position_menu = players_menu = nullptr;
    player_list_panel = nullptr;
    boxes.clear();
    standings_tables.clear();
    LEAGUE* league = current_league_or_top();
    if (league == nullptr) return;
    // The link written later names the league that is really shown, whatever id the page was
    // opened with.
    league_id = league->league_id;
    PANEL_FRAME_TAB* tabs = frame_tabs;
    init_panel_frame_tab(tabs[0], "Spring Standings", false, SPRING_TAB_STANDINGS);
    init_panel_frame_tab(tabs[1], "Spring Batting Leaders", false, SPRING_TAB_BATTING);
    init_panel_frame_tab(tabs[2], "Spring Pitching Leaders", false, SPRING_TAB_PITCHING);
    init_panel_frame_tab(tabs[3], "Sortable Spring Stats", false, SPRING_TAB_SORTABLE);
    // The lower bound of 10 keeps the frame's size positive on a very small page.
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  nullptr, tabs, 4, tab_item_id, 0, nullptr, page_handle_callback, 0);
    if (panel_frame == nullptr) fatal_error_exit("SPRING_PAGE::create_page - unable to create panel frame");
    add_child(panel_frame, true);
    const std::string title = std::string(league->name.c_str()) + " Stats";
    // When the title fails, the frame with its tabs is already in place but the content of the tab
    // is not built.
    if (!set_title(title.c_str(), "", title.c_str(), 0, 0, nullptr, &league->logo_image, &league->logo_image)) {
        error_msgbox("SPRING_PAGE::create_page - unable to set title");
        return;
    }
    switch (tab_item_id) {
    case SPRING_TAB_STANDINGS: create_standings_tab(*league); break;
    case SPRING_TAB_BATTING: create_leaders_tab(*league, false); break;
    case SPRING_TAB_PITCHING: create_leaders_tab(*league, true); break;
    case SPRING_TAB_SORTABLE: {
        // The page can be built more than once, and without this the players would be listed
        // twice.
        spring_players.remove_all();
        // Every player with a spring training game of the league, in the players' order.
        if (gs_game_database != nullptr)
            for (int32_t i = 0; i < gs_game_database->players.get_count(); ++i)
                if (auto* player = gs_game_database->players.get_as<PLAYER>(i))
                    if (player->deleted == 0 && player->has_spring_game_in_league(league_id)) spring_players.add(player);
        // Set again here because a page opened from a link has not gone through the constructor
        // that sets the split. It has to come before the panel is made.
        player_list_state().split = SPRING_TRAINING_SPLIT;
        player_list_panel = new PLAYER_LIST_PANEL(spring_players, std::max(panel_frame->get_centre_width() - 1, 10),
                                                  std::max(panel_frame->get_centre_height() - 1, 10),
                                                  PLAYER_LIST_LEAGUE_STATS, 0, panel_frame, 0, 0);
        panel_frame->add_child(player_list_panel, true);
        break;
    }
    // A link can carry an unknown tab number; the frame then stays without content.
    default: break;
    }
}

void SPRING_PAGE::create_standings_tab(LEAGUE& league) {
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // The two halves leave one gap between them. With a width of 1000 and a gap of 10, half is
    // 495: the left table covers 0 to 494 and the right one 505 to 999.
    const int32_t half = w / 2 - gap / 2;
    // Has to run before the tables are filled, as both the sort and the GB column read spring_gb.
    league.update_spring_training_standings();
    // Columns for logo, team, W, L, PCT, GB and G. The length must agree with the 7 passed to the
    // grid and with the column numbers used below.
    static const int16_t weights[7] = {-24, 14, 2, 2, 3, 3, 2};
    PTRARRAY list;
    for (int32_t i = 0; i < league.sub_leagues.get_count(); ++i) {
        const SUB_LEAGUE* sub = league.get_sub_league(i);
        if (sub == nullptr) continue;
        const int32_t x = i == 0 ? 0 : half + gap;
        // The row count comes from the height at 24 pixels a row, 25 rows for 600 pixels, and is
        // at least 1.
        WM_GRID* grid = add_framed_grid_with_rows(panel_frame, x, 0, x + half - 1, h - 1, 7, weights, std::max(h / 24, 1),
                                                  get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
        int32_t row = 0;
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            const DIVISION* division = sub->divisions.get_as<DIVISION>(d);
            std::string title = division != nullptr ? division->name.c_str() : "";
            // A named sub-league goes in front of the division: "North" and "East" give "North
            // East". Without a name the division stands alone.
            if (sub->name.c_str()[0] != '\0') title = std::string(sub->name.c_str()) + " " + title;
            put_text(*grid, 0, row, "GRID_TITLE_SMALL_RIGHT", "");
            put_text(*grid, 1, row, "GRID_TITLE", title);
            const char* const heads[5] = {"W", "L", "PCT", "GB", "G"};
            for (int32_t c = 0; c < 5; ++c) put_text(*grid, 2 + c, row, "GRID_TITLE_SMALL_RIGHT", heads[c]);
            ++row;
            league.get_division_teams(list, i, d);
            std::vector<TEAM*> teams;
            for (int32_t t = 0; t < list.get_count(); ++t)
                if (auto* team = list.get_as<TEAM>(t)) teams.push_back(team);
            // The vector now holds the teams, so the list can be emptied for the next division.
            list.remove_all();
            // Teams level on games behind are ordered by id, which keeps their order the same from
            // one build to the next.
            std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
                if (a->spring_gb != b->spring_gb) return a->spring_gb < b->spring_gb;
                return a->team_id < b->team_id;
            });
            for (TEAM* team : teams) {
                WON_LOST_RECORD record;
                // Wins and losses come from the spring split and not from the team's own w and l.
                team->get_split_record(record, GAME_TYPE_SPRING, 0, 0);
                // The image is made even for a team without a logo, whose cell then stays blank.
                // The logo is copied before scaling so that the team's own picture keeps its size.
                auto* logo = new WM_IMAGE(0, nullptr, 20, 0, 0, 20, 0, 0);
                if (team->logo.has_pixels()) {
                    logo->image.copy_from(team->logo);
                    logo->image.scale_to_size(20, 20);
                }
                if (grid->set_cell(0, row, logo) == nullptr) delete logo;
                auto* name = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_TEAM, global_handle_callback, 0,
                                           0, 9, 9, get_full_name(*team, true).c_str(), nullptr, team->team_id,
                                           WM_BUTTON_CLICK);
                if (grid->set_cell(1, row, name) == nullptr) delete name;
                // A team without a decision shows 0 and avoids a division by zero. The cast
                // matters: 12 wins and 8 losses give 0.6, where whole numbers would give 0.
                const double pct = record.w + record.l > 0 ? static_cast<double>(record.w) / (record.w + record.l) : 0.0;
                put_text(*grid, 2, row, "GRID_ENTRY_SMALL_RIGHT", int_to_string(record.w).c_str());
                put_text(*grid, 3, row, "GRID_ENTRY_SMALL_RIGHT", int_to_string(record.l).c_str());
                put_text(*grid, 4, row, "GRID_ENTRY_SMALL_RIGHT", double_to_string(pct, 3).c_str());
                put_text(*grid, 5, row, "GRID_ENTRY_SMALL_RIGHT", games_behind_decimal_text(team->spring_gb));
                put_text(*grid, 6, row, "GRID_ENTRY_SMALL_RIGHT", int_to_string(record.w + record.l).c_str());
                ++row;
            }
        }
        panel_frame->add_child(grid, true);
        standings_tables.push_back(grid);
    }
    // Closes the spring computation started at the top of the method. A return added in between
    // would skip it.
    league.update_standings();
}

void SPRING_PAGE::create_leaders_tab(LEAGUE& league, bool pitching) {
    LOCAL_USER& user = local_user();
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    // 0 stands for no team when there is no human manager.
    const int32_t own_team = manager != nullptr ? manager->team_id : 0;
    // Both boards show the whole league and leave the statistics page's leaders on its first sub-league.
    user.leader_scope = 0;
    static const char* const batting_choices[] = {"Qualified Players", "Qualified Rookies", "All Players"};
    static const char* const pitching_choices[] = {"Qualified Starting Pitchers", "Qualified Relievers",
                                                   "Qualified Rookies", "All Pitchers"};
    const int32_t count = pitching ? 4 : 3;
    const char* const* choices = pitching ? pitching_choices : batting_choices;
    std::vector<LEADER_MENU_ITEM> items;
    // The 10 added here is what handle_page takes off again.
    for (int32_t i = 0; i < count; ++i) items.push_back({choices[i], 10 + i, false});
    // Both boards share leader_players. Choice 3, "All Pitchers", has no match among the three
    // batting choices, so the caption stays blank there and the boxes fall back to choice 0. The
    // same number can also mean different groups: 1 is rookies for batting and relievers for
    // pitching.
    const bool known = user.leader_players >= 0 && user.leader_players < count;
    players_menu = add_leader_menu(*panel_frame, SPRING_MENU_CODE, 0,
                                   std::string("Players: ") + (known ? choices[user.leader_players] : ""), items);
    if (!pitching)
        position_menu = add_leader_menu(*panel_frame, SPRING_MENU_CODE, gap + 300,
                                        "Position: " + leader_position_text(user.leader_position),
                                        leader_position_items());
    // The boxes fill what the menus above them leave; the pitching boxes start a gap below the menu and keep
    // 28 pixels of the height for it, but never run past the frame (a gap above 4 pixels would take the last
    // row that far below it).
    const int32_t top = gap + 24;
    const int32_t height = panel_frame->get_centre_height();
    LEADER_GRID grid = leader_grid(panel_frame->get_centre_width(), height, gap, 6, 3, pitching ? 28 : top);
    // With a height of 600, a gap of 10 and boxes 184 high, the last row would end at 34 + 552 +
    // 20 = 606. The boxes shrink to (600 - 34 - 20) / 3 = 182 and end at 600. The number of places
    // is worked out again to suit the lower box.
    if (pitching && top + 3 * grid.box_height + 2 * gap > height) {
        grid.box_height = (height - top - 2 * gap) / 3;
        grid.places = leader_box_places(grid.box_height);
    }
    const int32_t kind = known ? user.leader_players : 0;
    const int32_t position = pitching ? 0 : user.leader_position;
    for (int32_t k = 0; k < 18; ++k) {
        const LEADER_CATEGORY_ROW* category = pitching ? &SPRING_PITCHING_CATEGORIES[k] : &SPRING_BATTING_CATEGORIES[k];
        if (pitching && k == 4 && kind == 1) category = &SPRING_GAMES_CATEGORY;
        LEADER_BOX_SOURCE source;
        // Position and kind are copied, so a box keeps the choice it was built with and a new
        // choice needs new boxes. The league is held by reference and must outlive the box; the
        // category points into a constant table.
        source.fill = [&league, category, position, kind](PTRARRAY& list, std::vector<double>& figures) {
            league.build_spring_training_leader_list(list, category->code, position, kind, &figures);
        };
        if (pitching) {
            source.summary = [](PLAYER& player) { return pitching_summary_lines(player); };
            // The pitching board's names open the player's page only.
            source.action_menu = false;
        }
        else source.summary = [](PLAYER& player) { return batting_summary_lines(player); };
        // Fills line by line: box 8 lands in column 2 of the second row.
        const int32_t x = (k % 6) * (grid.box_width + gap);
        const int32_t y = top + (k / 6) * (grid.box_height + gap);
        boxes.push_back(add_leader_box(*panel_frame, *category, x, y, grid.box_width, grid.box_height, grid.places,
                                       source, own_team));
    }
}

void install_spring_training_page() { set_page_maker(SPRING_PAGE_ID, make_spring_page); }
