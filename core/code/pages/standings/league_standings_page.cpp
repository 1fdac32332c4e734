// The league standings page.
#include "pages/standings/league_standings_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "database/database.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/engine_messages.h"
#include "zirk/ptrarray.h"

namespace {

// The wild card table's separator: an empty cell with a one-pixel line across it, two pixels down, that stays
// one pixel high and as wide as the cell whatever size the grid gives the cell.
class SEPARATOR_CELL : public WM_SCRIPT {
public:
    // The line runs from x 0 to width - 1 with 2 as both top and bottom, which makes it one pixel
    // high. The pointer is kept because resize has to reach the line again.
    SEPARATOR_CELL() : WM_SCRIPT(get_style_set("GRID_ENTRY_SMALL_RIGHT"), 0, 0, 9, 9, "") {
        line = create_blue_background_script("", 0, 2, width - 1, 2);
        add_child(line, true);
    }
    // The base class goes first, since the line takes its length from the width that call has just
    // set.
    void resize(int32_t nw, int32_t nh, bool) override {
        WM_SCRIPT::resize(nw, nh, false);
        line->resize(width, 1, false);
    }
    WM_SCRIPT* line = nullptr;
};

// Indexed by the view number, so the order must follow the STANDINGS_VIEW_ values. The same texts
// serve as menu items and as the caption of the selected view.
constexpr const char* VIEW_CAPTIONS[] = {"Basic Standings & Leaders", "Standings by Subleague",
                                         "Wild Card Standings", "Expanded Standings"};

// Seven columns, the last four being W, L, PCT and GB. The wild card view sets this layout again
// after its separator row.
const int16_t STANDINGS_WEIGHTS[7] = {-20, -20, 13, 2, 2, 3, 3};

// The teams of a list in a stable order of the comparator (ascending, or descending when asked).
// The comparators put a first on a negative answer; the flag picks their direction.
std::vector<TEAM*> sorted_teams(PTRARRAY& list, int16_t (*compare)(const TEAM*, const TEAM*, int32_t),
                                int32_t flag) {
    // Null entries are left out. The list comes back empty, ready for the next group of teams,
    // while the teams live on in the returned vector.
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (auto* team = list.get_as<TEAM>(i)) teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), [&](const TEAM* a, const TEAM* b) {
        return compare(a, b, flag) < 0;
    });
    list.remove_all();
    return teams;
}

// Decides both whether the wild card view is offered in the menu and whether the division view
// adds a wild card table.
bool offers_wild_cards(const LEAGUE& league) {
    return league.league_playoffs.num_wild_cards > 0 && league.playoffs_disabled == 0;
}

// The first table leaves 154 pixels on its left for the leader column, and the other leaves the
// same on its right. With a width of 1000 and a gap of 10, half_width is 495: the tables cover 154
// to 495 and 505 to 846, and the right leader column starts at 850.
int32_t table_x(int32_t sub_index, int32_t half_width, int32_t gap) { return sub_index == 0 ? 154 : half_width + gap; }

WM_GRID* standings_table(PANEL_FRAME& frame, int32_t x, int32_t half_width, int32_t top, int32_t height) {
    // One row for each 20 pixels below top, 30 for a height of 600 with top at 0, and at least one
    // when a bracket has used up the height.
    const int32_t rows = std::max((height - top) / 20, 1);
    return add_framed_grid_with_rows(&frame, x, top, x + half_width - 154, height - 1, 7, STANDINGS_WEIGHTS, rows,
                                     get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
}

}  // namespace

// --- The page ------------------------------------------------------------------------------------------------

LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE() : PAGE_BASE(LEAGUE_STANDINGS_PAGE_ID) {}

// A link that cannot be read leaves -1, and create_page replaces it with the id of the league it
// shows.
LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE(const PAGE_LINK& link) : PAGE_BASE(LEAGUE_STANDINGS_PAGE_ID) {
    league_id = -1;
    size_t cursor = 0;
    int32_t id = 0;
    if (!link.read_int(cursor, id)) {
        error_msgbox("LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE - unable to read user id from page link");
        return;
    }
    league_id = id;
    // The bars open the page with no league (0): the current league stays.
    if (id > 0) local_user().active_league_id = id;
}

// Writes the one number the link constructor reads. The selected view is not part of the link; it
// is kept in the local user and so outlasts the page.
bool LEAGUE_STANDINGS_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(league_id);
    return true;
}

// A served help request ends the call before the base page's own monitoring.
int32_t LEAGUE_STANDINGS_PAGE::monitor() {
    if (serve_page_help(LEAGUE_STANDINGS_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

// Reacts to the view menu alone. The result is 0 in either case, so the rebuild rests on
// request_refresh and not on the answer.
int32_t LEAGUE_STANDINGS_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t event, intptr_t value) {
    if (event == STANDINGS_VIEW_CODE) {
        // The view is stored in 16 bits, hence the mask before the cast.
        local_user().standings_view = static_cast<int16_t>(value & 0xFFFF);
        request_refresh();
    }
    return 0;
}

// Brings the standings up to date, lays out the frame with its view menu, adds the bracket and the
// leader columns where the view has them, and leaves the tables to one build method. The standings
// are updated again at the end because the wild card views run a different computation on the same
// teams.
void LEAGUE_STANDINGS_PAGE::create_page() {
    frame = nullptr;
    const IMAGE& arrow = get_skin_image("MENU_ARROW_DOWN");
    // The lower bound of 200 keeps the sizes worked out below from going negative on a tiny page.
    const int32_t page_w = std::max(get_width(), 200);
    const int32_t page_h = std::max(get_height(), 200);
    LEAGUE* league = current_league_or_top();
    if (league == nullptr) {
        // No league at all: the empty frame.
        frame = new PANEL_FRAME(skin_holder(), 0, 0, page_w - 1, page_h - 1, "Standings", nullptr, 0, -1, 0, nullptr,
                                nullptr, 0);
        add_child(frame, true);
        return;
    }
    league_id = league->league_id;
    league->update_clinch_marks();
    // The rows further down print w, l, pct and gb straight from the teams, so these must be
    // current before a table is built.
    league->update_standings();
    const std::string name = league->name.c_str();
    frame = new PANEL_FRAME(skin_holder(), 0, 0, page_w - 1, page_h - 1, (name + " Standings").c_str(), nullptr, 0, -1,
                            0, nullptr, nullptr, 0);
    add_child(frame, true);
    const std::string main = name + " Standings - " + date_to_string(gs_game_database->world->current_date, 2).c_str();
    // When the title fails, the page stays with the bare frame, without menu or tables.
    if (!set_title(main.c_str(), " ", (name + " Standings").c_str(), 0, 0, nullptr, &league->logo_image,
                   &league->logo_image)) {
        error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
        return;
    }
    const int16_t view = local_user().standings_view;
    // A stored view outside 0 to 3 gets the first caption, which agrees with the switch below: its
    // default builds the division view.
    const char* view_caption = view >= 0 && view <= 3 ? VIEW_CAPTIONS[view] : VIEW_CAPTIONS[0];
    const std::string caption = std::string("Selected View: ") + view_caption;
    // As wide as its caption.
    auto* menu = new WM_MENU(0, 0, -1, -1, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(), WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    menu->add_item(VIEW_CAPTIONS[0], STANDINGS_VIEW_BASIC, page_handle_callback, STANDINGS_VIEW_CODE, false);
    const SUB_LEAGUE* first = league->get_sub_league(0);
    // With a single division the view by sub-league would list the same teams as the basic one.
    // The first sub-league decides for the whole league.
    if (first != nullptr && first->divisions.get_count() > 1)
        menu->add_item(VIEW_CAPTIONS[1], STANDINGS_VIEW_SUB_LEAGUE, page_handle_callback, STANDINGS_VIEW_CODE, false);
    if (offers_wild_cards(*league))
        menu->add_item(VIEW_CAPTIONS[2], STANDINGS_VIEW_WILD_CARD, page_handle_callback, STANDINGS_VIEW_CODE, false);
    menu->add_item(VIEW_CAPTIONS[3], STANDINGS_VIEW_EXPANDED, page_handle_callback, STANDINGS_VIEW_CODE, false);
    menu->place_popup();
    // The arrow first: the menu widens for it before the title bar places it.
    menu->set_image(arrow);
    frame->add_title_object(menu);
    frame->arrange_title_objects();

    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t half_width = static_cast<int16_t>(w / 2 - gap / 2);
    int32_t top = 0;
    // The bracket may use the height less 100 pixels, but is given at least 40. Its answer plus a
    // gap becomes the top of the leader columns and tables, which otherwise start at 0.
    if (view == STANDINGS_VIEW_BASIC && (league->league_state == 3 || league->league_state == 4))
        top = add_playoff_bracket(*frame, *league, w, std::max(h - 100, 40), gap) + gap;
    // Relies on the numeric order of the view constants, with the expanded view outside the range.
    // That view needs the full width and has no leader columns.
    if (view >= STANDINGS_VIEW_BASIC && view <= STANDINGS_VIEW_WILD_CARD) {
        for (int32_t i = 0; i < league->sub_leagues.get_count(); ++i)
            add_leader_column(*frame, *league, i, i == 0 ? 0 : w - 150, top, h - 1);
    }
    switch (view) {
    case STANDINGS_VIEW_SUB_LEAGUE: build_sub_league_view(*league, half_width, gap, top, h); break;
    case STANDINGS_VIEW_WILD_CARD: build_wild_card_view(*league, half_width, gap, top, h); break;
    case STANDINGS_VIEW_EXPANDED: build_expanded_view(*league, w, h); break;
    default: build_division_view(*league, half_width, gap, top, h); break;
    }
    league->update_standings();
}

// --- Division standings ------------------------------------------------------------------------------------------

void LEAGUE_STANDINGS_PAGE::build_division_view(LEAGUE& league, int32_t half_width, int32_t gap, int32_t top,
                                                int32_t height) {
    // Header rows are as high as the style asks and team rows are 20 pixels. The height is
    // switched before the cells of a row are placed, so each header needs a switch before it and
    // another after it.
    const int32_t header_pitch = standings_row_pitch(get_style_set("GRID_BLUE_STATS"));
    PTRARRAY list;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        if (sub == nullptr) continue;
        WM_GRID* grid = standings_table(*frame, table_x(s, half_width, gap), half_width, top, height);
        int32_t row = 0;
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            grid->set_row_height(header_pitch);
            add_standings_header(*grid, row++, division_title(league, s, d).c_str(), get_style_set("GRID_TITLE_LEFT"));
            grid->set_row_height(20);
            league.get_division_teams(list, s, d);
            // Places start again at 1 in each division and simply count the rows, so teams level
            // on games behind still get different numbers.
            int32_t place = 1;
            for (TEAM* team : sorted_teams(list, compare_teams_by_games_behind, 1))
                add_standings_row(*grid, row++, place++, *team, true, team->w, team->l, team->pct,
                                  standings_gb_text(team->gb));
        }
        if (offers_wild_cards(league)) {
            // After this call pos and gb are read as wild card figures, so the division tables
            // above have to be finished first. The standings update at the foot of the loop brings
            // the ordinary figures back before the next sub-league is read.
            league.update_wild_card_standings();
            league.get_sub_league_teams(list, s);
            std::vector<TEAM*> race;
            // Teams at position 0 are left out; the wild card view treats these as the leaders.
            // What remains is the race itself.
            for (TEAM* team : sorted_teams(list, compare_teams_by_games_behind, 1))
                if (team->pos != 0) race.push_back(team);
            // Without a team in the race neither the blank row nor the title appears.
            if (!race.empty()) {
                grid->add_empty_row(row++);
                grid->set_row_height(header_pitch);
                const std::string title = std::string(sub->abbr.c_str()) + " " + " Wild Card";
                add_standings_header(*grid, row++, title.c_str(), get_style_set("GRID_TITLE"));
                grid->set_row_height(20);
                int32_t place = 1;
                for (TEAM* team : race)
                    add_standings_row(*grid, row++, place++, *team, true, team->w, team->l, team->pct,
                                      standings_gb_text(team->gb));
            }
        } else if (league.league_playoffs.split_season != 0) {
            // Half-season leaders are shown only by a league that offers no wild cards. Index 0 is
            // the first half and 1 the second.
            for (int32_t half = 0; half < 2; ++half) {
                // The record is carried beside the team because the team's own w and l are not
                // split by half.
                struct HALF_LEADER {
                    TEAM* team;
                    int32_t wins;
                    int32_t losses;
                };
                std::vector<HALF_LEADER> leaders;
                for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
                    league.get_division_teams(list, s, d);
                    std::vector<HALF_LEADER> division;
                    for (int32_t i = 0; i < list.get_count(); ++i) {
                        auto* team = list.get_as<TEAM>(i);
                        if (team == nullptr) continue;
                        int32_t wins = 0, losses = 0;
                        // sort_key is a scratch field on the shared team. It is cleared first so
                        // that a team skipped on the next line does not keep a key from an earlier
                        // sort.
                        team->sort_key = 0;
                        // A true answer has to mean at least one game, as the next line divides by
                        // wins plus losses.
                        if (!half_season_record(league, *team, half, wins, losses)) continue;
                        // The winning percentage in rounded thousandths. 45-36 and 50-40 both give
                        // 556 and count as level.
                        team->sort_key = std::lround(wins * 1000.0 / (wins + losses));
                        division.push_back({team, wins, losses});
                    }
                    list.remove_all();
                    // Equal keys keep the division's order.
                    std::stable_sort(division.begin(), division.end(), [](const HALF_LEADER& a, const HALF_LEADER& b) {
                        return compare_teams_by_sort_key(a.team, b.team, 0) < 0;
                    });
                    // The best record stands in front after the sort. A division in which no team
                    // has a record for this half adds no leader.
                    if (!division.empty()) leaders.push_back(division.front());
                }
                // A half without records gets no table at all, for example before any team has a
                // second-half result.
                if (leaders.empty()) continue;
                grid->set_row_height(header_pitch);
                const std::string title = std::string(sub->abbr.c_str()) + " " + " " +
                                          get_ordinal_string(half + 1).c_str() + " Half Leaders";
                add_standings_header(*grid, row++, title.c_str(), get_style_set("GRID_TITLE"));
                grid->set_row_height(20);
                int32_t place = 1;
                // The leaders stay in the order of their divisions. The percentage is worked out
                // from the half's own record, and the GB cell is left empty because these teams
                // come from separate divisions.
                for (const HALF_LEADER& leader : leaders)
                    add_standings_row(*grid, row++, place++, *leader.team, true, leader.wins, leader.losses,
                                      static_cast<double>(leader.wins) / (leader.wins + leader.losses), "");
            }
        }
        // Must stay inside the loop: the next sub-league's division tables need the ordinary gb,
        // not the wild card one.
        league.update_standings();
        frame->add_child(grid, true);
    }
}

// --- By sub-league and wild card ----------------------------------------------------------------------------------

void LEAGUE_STANDINGS_PAGE::build_sub_league_view(LEAGUE& league, int32_t half_width, int32_t gap, int32_t top,
                                                  int32_t height) {
    const int32_t header_pitch = standings_row_pitch(get_style_set("GRID_BLUE_STATS"));
    PTRARRAY list;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        if (sub == nullptr) continue;
        WM_GRID* grid = standings_table(*frame, table_x(s, half_width, gap), half_width, top, height);
        grid->set_row_height(header_pitch);
        // The sub-league's name takes row 0, so the teams start at row 1.
        add_standings_header(*grid, 0, sub->name.c_str(), get_style_set("GRID_TITLE_LEFT"));
        grid->set_row_height(20);
        league.get_sub_league_teams(list, s);
        int32_t row = 1;
        for (TEAM* team : sorted_teams(list, compare_teams_by_winning_pct, 0)) {
            // With the header in row 0, the row number is also the team's place.
            add_standings_row(*grid, row, row, *team, true, team->w, team->l, team->pct, standings_gb_text(team->gb));
            ++row;
        }
        frame->add_child(grid, true);
        league.update_standings();
    }
}

void LEAGUE_STANDINGS_PAGE::build_wild_card_view(LEAGUE& league, int32_t half_width, int32_t gap, int32_t top,
                                                 int32_t height) {
    const int32_t header_pitch = standings_row_pitch(get_style_set("GRID_BLUE_STATS"));
    // One call before the loop is enough, unlike in the division view: nothing here reads the
    // ordinary standings, so they are brought back once, after the last table.
    league.update_wild_card_standings();
    PTRARRAY list;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        if (sub == nullptr) continue;
        WM_GRID* grid = standings_table(*frame, table_x(s, half_width, gap), half_width, top, height);
        league.get_sub_league_teams(list, s);
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (auto* team = list.get_as<TEAM>(i)) teams.push_back(team);
        list.remove_all();
        std::vector<TEAM*> leaders, contenders;
        // Position 0 marks the division leaders, who go above the separator; the other teams
        // compete for the wild card below it.
        for (TEAM* team : teams) (team->pos == 0 ? leaders : contenders).push_back(team);
        // The two groups are ranked differently: leaders by winning percentage, contenders by
        // games behind in the race.
        std::stable_sort(leaders.begin(), leaders.end(),
                         [](const TEAM* a, const TEAM* b) { return compare_teams_by_winning_pct(a, b, 0) < 0; });
        std::stable_sort(contenders.begin(), contenders.end(),
                         [](const TEAM* a, const TEAM* b) { return compare_teams_by_games_behind(a, b, 1) < 0; });
        // Without contenders the leaders are not listed either, and the table is added empty.
        if (!contenders.empty()) {
            grid->set_row_height(header_pitch);
            grid->add_empty_row(0);
            const std::string title = std::string(sub->abbr.c_str()) + " " + " Wild Card";
            add_standings_header(*grid, 1, title.c_str(), get_style_set("GRID_TITLE"));
            grid->set_row_height(20);
            // Row 0 is blank and row 1 holds the title. Leaders are passed place 0, and the
            // numbering from 1 is kept for the contenders.
            int32_t row = 2;
            for (TEAM* team : leaders)
                add_standings_row(*grid, row++, 0, *team, true, team->w, team->l, team->pct, standings_gb_text(team->gb));
            // A single column lets the separator stretch across the whole table. Layout and height
            // must be set before the cell goes in, and put back before the contenders follow,
            // whose rows need seven columns.
            grid->set_row_layout(1, nullptr);
            grid->set_row_height(6);
            auto* separator = new SEPARATOR_CELL();
            if (grid->set_cell(0, row++, separator) == nullptr) delete separator;
            grid->set_row_layout(7, STANDINGS_WEIGHTS);
            grid->set_row_height(20);
            int32_t place = 1;
            for (TEAM* team : contenders)
                add_standings_row(*grid, row++, place++, *team, true, team->w, team->l, team->pct,
                                  standings_gb_text(team->gb));
        }
        frame->add_child(grid, true);
    }
    league.update_standings();
}

// --- Expanded standings ---------------------------------------------------------------------------------------------

int32_t pythagorean_wins(int32_t runs_scored, int32_t runs_allowed, int32_t games) {
    // Expected wins from runs, with the exponent 1.83. For 800 runs scored and 700 allowed in 162
    // games the share is about 0.561, which makes 91 wins.
    double p = 0.0;
    // Tested before the runs allowed, so a team with no runs on either side gets 0 wins, and the
    // formula never divides zero by zero.
    if (runs_scored == 0) {
        p = 0.0;
    } else if (runs_allowed == 0) {
        p = 1.0;
    } else {
        const double scored = std::pow(static_cast<double>(runs_scored), 1.83);
        const double allowed = std::pow(static_cast<double>(runs_allowed), 1.83);
        p = scored / (scored + allowed);
    }
    return static_cast<int32_t>(std::lround(p * games));
}

// Takes actual wins minus expected ones: red for a team that won less than its runs suggest, green
// for one that won more.
const char* pythagorean_difference_style(int32_t difference) {
    if (difference < 0) return "GRID_ENTRY_RED_RIGHT";
    if (difference > 0) return "GRID_ENTRY_GREEN_RIGHT";
    return "GRID_ENTRY_SMALL_RIGHT";
}

std::string pythagorean_difference_text(int32_t difference) {
    // The plus sign has to be added by hand, while a negative number brings its own minus and 0
    // stays bare.
    if (difference > 0) return "+" + std::to_string(difference);
    return std::to_string(difference);
}

std::string streak_text(int32_t streak) {
    // The sign carries the kind of streak: 4 gives "W4" and -3 gives "L3". At 0 the cell is blank.
    if (streak > 0) return "W" + std::to_string(streak);
    if (streak < 0) return "L" + std::to_string(-streak);
    return " ";
}

std::string magic_number_text(int32_t magic_number) {
    // 1000 is a marker and prints as blank. Of the other values, 0 and below print "X" and 12
    // prints "12".
    if (magic_number == 1000) return " ";
    if (magic_number <= 0) return "X";
    return std::to_string(magic_number);
}

// Unlike the other views this one uses a single grid for the whole league. The title and the
// spacer rows have one column, the division rows 21, so the layout is switched back and forth as
// the rows are added.
void LEAGUE_STANDINGS_PAGE::build_expanded_view(LEAGUE& league, int32_t width, int32_t height) {
    const WM_STYLE_SET& cell = get_style_set("GRID_BLUE_STATS");
    const int32_t pitch = standings_row_pitch(cell);
    const int32_t rows = std::max(height / pitch, 1);
    WM_GRID* grid = add_framed_grid_with_rows(frame, 0, 0, width - 1, height - 1, 1, nullptr, rows, cell,
                                              get_style_set("TABLE_SCROLLBAR"));
    grid->set_row_height(16);
    int32_t row = 0;
    put_grid_cell(*grid, 0, row++, standings_text_cell("GRID_TITLE_LEFT", "Expanded Standings"));
    // Three leading columns and then the 18 headings, so heading c sits in column 3 + c. The
    // lengths of both arrays and the 21 passed to set_row_layout have to agree.
    static const int16_t weights[21] = {-20, -20, 14, 2, 2, 3, 3, 2, 3, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    static const char* const heads[] = {"W",      "L",       "PCT",     "GB",      "G",       "Pyt",
                                        "Diff",   "Home",    "Away",    "X-Inn",   "1-Run",   "Pre AS",
                                        "Post AS", "vs. LHP", "vs. RHP", "Last 10", "Streak", "Magic #"};
    // In the order of the headings "Home" to "Last 10". Split k fills column 10 + k, so a change
    // here needs the same change in heads.
    static const int32_t splits[9] = {WON_LOST_HOME,          WON_LOST_AWAY,           WON_LOST_EXTRA_INNINGS,
                                      WON_LOST_ONE_RUN,       WON_LOST_BEFORE_ALL_STAR, WON_LOST_AFTER_ALL_STAR,
                                      WON_LOST_VS_LEFT_STARTER, WON_LOST_VS_RIGHT_STARTER, WON_LOST_LAST_TEN};
    PTRARRAY list;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        if (sub == nullptr) continue;
        // Sets the second sub-league apart from the first.
        if (s == 1) {
            grid->set_row_layout(1, nullptr);
            grid->set_row_height(8);
            put_grid_cell(*grid, 0, row++, standings_text_cell("BLANK", ""));
        }
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            // Set for every division, since the spacer row under the previous one has left the
            // grid with a single column.
            grid->set_row_layout(21, weights);
            grid->set_row_height(pitch);
            put_grid_cell(*grid, 0, row, standings_text_cell("GRID_TITLE", "#"));
            put_grid_cell(*grid, 1, row, standings_text_cell("GRID_TITLE", ""));
            put_grid_cell(*grid, 2, row, standings_text_cell("GRID_TITLE_LEFT", division_title(league, s, d)));
            for (int32_t c = 0; c < 18; ++c) put_grid_cell(*grid, 3 + c, row, standings_text_cell("GRID_TITLE_SMALL_RIGHT", heads[c]));
            ++row;
            grid->set_row_height(20);
            league.get_division_teams(list, s, d);
            int32_t place = 1;
            for (TEAM* team : sorted_teams(list, compare_teams_by_games_behind, 1)) {
                // Covers columns 0 to 6, as in the other views; the cells from column 7 on are
                // filled below in the same row.
                add_standings_row(*grid, row, place++, *team, true, team->w, team->l, team->pct,
                                  standings_gb_text(team->gb));
                put_grid_cell(*grid, 7, row, standings_text_cell("GRID_ENTRY_SMALL_RIGHT", std::to_string(team->w + team->l)));
                // The expected losses are the team's games less the expected wins, so 91 wins in
                // 162 games read "91-71".
                const int32_t pw = pythagorean_wins(team->batting_stats.r, team->pitching_stats.r, team->g);
                put_grid_cell(*grid, 8, row,
                    standings_text_cell("GRID_ENTRY_SMALL_RIGHT", std::to_string(pw) + "-" + std::to_string(team->g - pw)));
                // 95 actual wins against 91 expected ones show as "+4" in green.
                const int32_t difference = team->w - pw;
                put_grid_cell(*grid, 9, row, standings_text_cell(pythagorean_difference_style(difference), pythagorean_difference_text(difference)));
                for (int32_t k = 0; k < 9; ++k) {
                    WON_LOST_RECORD record;
                    team->get_split_record(record, 0, splits[k], 0);
                    put_grid_cell(*grid, 10 + k, row,
                        standings_text_cell("GRID_ENTRY_SMALL_RIGHT", std::to_string(record.w) + "-" + std::to_string(record.l)));
                }
                put_grid_cell(*grid, 19, row, standings_text_cell("GRID_ENTRY_SMALL_RIGHT", streak_text(team->streak)));
                put_grid_cell(*grid, 20, row, standings_text_cell("GRID_ENTRY_SMALL_RIGHT", magic_number_text(team->magic_number)));
                ++row;
            }
            // A thin blank row closes each division.
            grid->set_row_layout(1, nullptr);
            grid->set_row_height(4);
            put_grid_cell(*grid, 0, row++, standings_text_cell("BLANK", ""));
        }
        league.update_standings();
    }
    frame->add_child(grid, true);
}

// --- The factory ------------------------------------------------------------------------------------------------

namespace {

// Answers true even for an unreadable link; the page then shows the current league.
bool make_standings_page(const PAGE_LINK& link) {
    new LEAGUE_STANDINGS_PAGE(link);
    return true;
}

}  // namespace

// Ties the page id to its maker, so it has to run before the factory is asked for this page.
void install_league_standings_page() { set_page_maker(LEAGUE_STANDINGS_PAGE_ID, make_standings_page); }
