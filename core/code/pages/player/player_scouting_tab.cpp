// The Scouting Reports tab: beside the header, one row per report the user may read (the association's,
// his scouting director's and his organisation's kept reports) and below them the text of one report.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/hyper_text.h"
#include "framework/panel_frame.h"
#include "framework/rating_styles.h"
#include "model/player/player.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/utility_functions.h"
#include "pages/contract/player_contract_page.h"
#include "pages/lists/rating_panels.h"
#include "pages/player/player_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

// The label starts with a nominal 10 by 10 box at the origin. The caller owns it until
// report_cells hands it to a grid.
WM_SCRIPT* report_text(const WM_STYLE_SET& style, const std::string& text) {
    return new WM_SCRIPT(style, 0, 0, 10, 10, text.c_str());
}
WM_SCRIPT* report_text(const char* style, const std::string& text) { return report_text(get_style_set(style), text); }

// Lays out one row and gives its cells to the grid. The layout is set per row, so rows of one
// table may differ in column count, and weights must hold at least as many entries as there are
// cells. Ownership passes in here: a cell the grid refuses is deleted at once, so callers must not
// touch the pointers afterwards. A null cell just leaves its column empty.
void report_cells(WM_GRID& grid, int32_t row, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights) {
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) delete cells[column];
    }
}

std::string report_date(const SCOUTING_REPORT& report) { return date_to_string(report.date, 2).c_str(); }

}  // namespace

// Returns null when the text fits and hangs directly in the box, otherwise the scrolling grid that
// holds it. The limit of 28 is the 24 above the text, where the title sits, plus 4 below: in a box
// 200 high, a text of 172 goes in directly and one of 173 gets a grid.
WM_GRID* place_box_text(WM_SCRIPT& box, HYPER_TEXT* text, int32_t box_width, int32_t box_height) {
    // Taller than its room: in a grid that scrolls it, a quarter of the grid's height a step.
    const int32_t text_height = text->get_text_height();
    if (text_height <= box_height - 28) {
        box.add_child(text, true);
        return nullptr;
    }
    auto* grid = new WM_GRID(4, 24, std::max(box_width - 4, 24), box_height - 4, 0, 1, nullptr, get_style_set("BLANK"),
                             get_style_set("HTML_SCROLLBAR"), nullptr, 0);
    // The text was built with the box's offset of 4 and 24. The grid now carries that offset, so
    // the text goes to the origin of its cell.
    text->move_to(0, 0);
    // The row height is set twice, and the order matters: the full text height applies while the
    // cells are placed, and the smaller scroll step replaces it only afterwards.
    grid->set_row_height(text_height);
    grid->set_cell(0, 0, text);
    grid->set_cell(0, 1, new WM_SCRIPT(get_style_set("BLANK"), 0, 0, 9, 9, ""));
    grid->set_row_height(grid->height / 4);
    box.add_child(grid, true);
    return grid;
}

// Builds the table in the upper half and the text box in the lower half, and leaves the shown
// title and text in report_title and report_body. Building rows and text overwrites the player's
// shown ratings, so any new step that reads a report must come before one of the two restores.
void PLAYER_TAB_BUILDER::create_scouting_reports_tab() {
    PLAYER* player = shown_player();
    if (player == nullptr || frame == nullptr) return;
    DATABASE* db = gs_game_database;
    const WORLD* world = db->world;
    create_player_header_panel();
    const bool scouting = world != nullptr && world->scouting_system_enabled != 0;
    const HUMAN_MANAGER* manager = db->current_human_manager;
    // The team stays null when scouting is off, when there is no manager or when he has no club.
    // The director depends on the team, so a non-null team or director below also means that
    // scouting is on.
    TEAM* team = scouting && manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
    const int32_t director_id = team != nullptr ? team->get_scouting_director() : 0;
    const COACH* director = director_id > 0 ? db->get_coach(director_id) : nullptr;
    const int32_t actual = world != nullptr ? world->actual_ratings_scale : 4;
    const int32_t potential = world != nullptr ? world->potential_ratings_scale : 4;
    const int32_t display = world != nullptr ? world->overall_rating_display : 0;
    const bool pitcher = player->position == 1;

    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    const int32_t r = profile_row_height(get_style_set("GRID_BLUE_STATS"));
    const int32_t tab_width = frame->get_centre_width();
    const int32_t tab_height = frame->get_centre_height();
    const int32_t x = header_width + centre.x_spacing;
    // The gap is taken off here and added again for the box: with a tab height of 600 and a
    // spacing of 6, the table gets 294 and the box starts at 300.
    const int32_t half = tab_height / 2 - centre.y_spacing;

    // Headings and report rows have different column counts but must line up. One heading such as
    // "CON (Pot)" covers two cells, so its weight of 2 stands over 1 and 1. After the two equal
    // leading entries both batter sets add up to 10 and both pitcher sets to 12; a changed column
    // has to keep these sums equal.
    static const int16_t batter_heads[] = {-180, -70, 2, 2, 2, 2, 2};
    static const int16_t batter_rows[] = {-180, -70, 1, 1, 1, 1, 1, 1, 2, 2};
    static const int16_t pitcher_heads[] = {-140, -70, 2, 2, 2, 2, 2, 2};
    static const int16_t pitcher_rows[] = {-140, -70, 1, 1, 1, 1, 1, 1, 2, 2, 2};
    const int16_t* head_weights = pitcher ? pitcher_heads : batter_heads;
    const int16_t* row_weights = pitcher ? pitcher_rows : batter_rows;
    // Must equal the length of the chosen row weights.
    const int32_t row_columns = pitcher ? 11 : 10;
    // The game screen's view draws the table with filled lines.
    const bool game = game_screen_view();
    // The lower bounds keep a very small frame from giving an empty or inverted table. With a tab
    // height of 600 and rows of 20, it asks for 15 rows.
    WM_GRID* grid = add_framed_grid_with_rows(frame, x, 0, std::max(tab_width - 1, x + 10), std::max(half, r), row_columns,
                                              row_weights, std::max(1, (tab_height / 2) / r),
                                              get_style_set(game ? "GRID_BLUE_FILL_LINES" : "GRID_BLUE_STATS"),
                                              get_style_set("TABLE_SCROLLBAR"));
    // The rows copy each report into the player's shown ratings: what the page chose is put back after them.
    const RATING_SET chosen = player->ratings.shown_ratings;
    // Without a grid only the table is skipped; the text box is still built.
    if (grid != nullptr) {
        int32_t row = 0;
        std::vector<WM_SCREEN_OBJECT*> heads;
        const std::vector<const char*> titles =
            pitcher ? std::vector<const char*>{"Pitching Reports", "League", "STU (Pot)", "MOV (Pot)", "CON (Pot)", "Velocity",
                                               "Current", "Potential"}
                    : std::vector<const char*>{"Batting Reports", "League", "CON (Pot)", "POW (Pot)", "EYE (Pot)", "Current",
                                               "Potential"};
        for (size_t i = 0; i < titles.size(); ++i) heads.push_back(report_text(i == 0 ? "GRID_TITLE_LEFT" : "GRID_TITLE", titles[i]));
        report_cells(*grid, row++, heads, head_weights);

        // Takes over source as the first cell and appends the rest from the report. The row
        // counter is captured by reference, so each call moves on to the next row.
        auto add_report = [&](SCOUTING_REPORT& report, WM_SCREEN_OBJECT* source, bool hide_grades) {
            std::vector<WM_SCREEN_OBJECT*> cells = {source};
            append_scouting_report_cells(cells, report, *player, pitcher, actual, potential, display, hide_grades);
            report_cells(*grid, row++, cells, row_weights);
        };

        // The id -1 in place of a scout's id finds the association's report. Its grades are hidden
        // only while scouting is on.
        if (SCOUTING_REPORT* association = db->find_scouting_report(-1, player->id)) {
            // Without scouting, merely opening the tab saves this report to the player's history.
            // It is done before the past reports are listed further down.
            if (!scouting) association->save_to_player_history(false, record_scouting_services());
            add_report(*association, report_text("GRID_ENTRY_LEFT", "ZSB (" + report_date(*association) + ")"), scouting);
        }
        if (director != nullptr) {
            if (SCOUTING_REPORT* report = db->find_scouting_report(director_id, player->id)) {
                const std::string caption =
                    std::string(director->get_short_name(true).c_str()) + " (" + report_date(*report) + ")";
                add_report(*report,
                           new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_COACH, global_handle_callback, 0,
                                         0, 10, 10, caption.c_str(), nullptr, director_id, WM_BUTTON_CLICK),
                           false);
            }
        }
        // With scouting on but no club to manage, the heading is left out together with the list.
        if (team != nullptr || !scouting) {
            report_cells(*grid, row++, {report_text("PANEL_PROFILE_LABEL", "Past Reports:")}, row_weights);
            // Runs from the end of the list to its start, so the last entry stands on top.
            for (int32_t i = player->club().scouting_reports.get_count() - 1; i >= 0; --i) {
                auto* report = static_cast<SCOUTING_REPORT*>(player->club().scouting_reports.get(i));
                if (report == nullptr) continue;
                // Without scouting only reports with team id 0 qualify. With a club, its own and
                // its parent's do: for team 12 with parent 3, reports of 12 and 3 are listed and
                // one of 7 is not.
                const bool listed = (!scouting && report->team_id == 0) ||
                                    (team != nullptr &&
                                     (report->team_id == team->team_id || report->team_id == team->parent_team_id));
                if (!listed) continue;
                const COACH* scout = report->scout_id > 0 ? db->get_coach(report->scout_id) : nullptr;
                WM_SCREEN_OBJECT* source = nullptr;
                // A known scout makes the entry a button carrying his id, which opens his page. If
                // the id is 0 or finds no coach, the date stands alone as plain text.
                if (scout != nullptr) {
                    const std::string caption = report_date(*report) + " (" + scout->get_short_name(true).c_str() + ")";
                    source = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_COACH, global_handle_callback, 0, 0,
                                           10, 10, caption.c_str(), nullptr, report->scout_id, WM_BUTTON_CLICK);
                } else {
                    source = report_text("GRID_ENTRY_LEFT", report_date(*report));
                }
                add_report(*report, source, false);
            }
        }
        frame->add_child(grid, true);
    }
    player->ratings.shown_ratings = chosen;

    // The report box below the table: the page's vertical gap, the game screen's view the middle area's gap.
    const int32_t box_top = half + (game ? get_skin_constant("MIDDLE_AREA_PANEL_X_GAP") : centre.y_spacing);
    const int32_t box_width = std::max(tab_width - x, 40);
    const int32_t box_height = std::max(tab_height - 1 - box_top, 40);
    // The right and bottom edges are inclusive, hence the 1 taken from each.
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), x, box_top, x + box_width - 1, box_top + box_height - 1, "");
    frame->add_child(box, true);
    SCOUTING_REPORT* shown_report = nullptr;
    std::string title = "Scouting Report by ZSB";
    if (director != nullptr) {
        title = std::string("Scouting Report by ") + director->get_full_name(false).c_str();
        shown_report = db->find_scouting_report(director_id, player->id);
    }
    // The association's report serves when there is no director or he has none on this player.
    if (shown_report == nullptr) shown_report = db->find_scouting_report(-1, player->id);
    auto* title_label = new WM_SCRIPT(get_style_set("DEFAULT"), 4, 0, box_width - 4, 20, title.c_str());
    title_label->label_flags = 4;
    box->add_child(title_label, true);
    const std::string text = shown_report != nullptr ? std::string(shown_report->make_text().c_str())
                                                      : "There is no report for this player available.";
    // Reading the report's text shows its scout's view: the page's choice goes back.
    player->ratings.shown_ratings = chosen;
    auto* hyper = new HYPER_TEXT(4, 24, std::max(box_width - 8, 20), box_height - 4, "BLACK");
    if (hyper == nullptr) fatal_error_exit("NEWS_ITEM_PANEL::NEWS_ITEM_PANEL - unable to create body hyper text");
    hyper->parse_tagged_text(text.c_str());
    place_box_text(*box, hyper, box_width, box_height);
    // These keep exactly what the box shows, including the sentence for a missing report.
    report_title = title;
    report_body = text;
}
