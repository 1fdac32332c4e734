// The player contract page's "Scouting Reports" tab: beside the left column, the table of the reports the
// user may read (the association's current one, his scouting director's and the archived ones of his
// organisation) over the text of one report. The table's rows show each report through the player's
// displayed ratings; afterwards the player shows the current rating scout's view again.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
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

// The rectangle is the same for every text; these cells get their place later, when the finished
// row is handed to put_grid_row with its column weights.
WM_SCRIPT* cell_text(const WM_STYLE_SET& style, const std::string& text) {
    return new WM_SCRIPT(style, 0, 0, 10, 10, text.c_str());
}
WM_SCRIPT* cell_text(const char* style, const std::string& text) { return cell_text(get_style_set(style), text); }

// The text is copied into the returned string before the temporary from date_to_string ends, so
// callers may keep it.
std::string report_date(const SCOUTING_REPORT& report) { return date_to_string(report.date, 2).c_str(); }

// The coach's id travels with the GLOBAL_OPEN_COACH code to the global callback, so a click on a
// scout does not pass through the contract page's own handler.
WM_BUTTON* coach_button(int32_t coach_id, const std::string& caption) {
    return new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_COACH, global_handle_callback, 0, 0, 10, 10,
                         caption.c_str(), nullptr, coach_id, WM_BUTTON_CLICK);
}

}  // namespace

// Appends what follows the source cell: league, three pairs of ratings, the velocity for a
// pitcher, then the two grades. That is 10 cells for a pitcher and 9 for a batter, which with the
// source cell makes the 11 or 10 columns of the grid, so a new cell needs a new column weight too.
// The player is changed on the way and still shows this report on return; the caller has to
// restore him. A database must be present.
void append_scouting_report_cells(std::vector<WM_SCREEN_OBJECT*>& cells, const SCOUTING_REPORT& report, PLAYER& player,
                                  bool pitcher, int32_t actual, int32_t potential, int32_t display, bool hide_grades) {
    DATABASE* db = gs_game_database;
    // Must come before the ratings are read: the cells below take their numbers from the player's
    // shown ratings, which this call fills from the report.
    report.copy_to_player(player);
    const RATING_SET& shown = player.ratings.shown_ratings;
    const ZIRK_STRING& league = db->get_league_abbreviation(report.league_id);
    // A league without an abbreviation gives a blank, which keeps the later cells in their
    // columns.
    cells.push_back(cell_text("GRID_ENTRY", league.get_length() > 0 ? league.c_str() : " "));
    // Makes two cells, the current rating and the talent in brackets. They are converted with
    // separate scales, so the same raw number can read differently in the two; the converted value
    // picks the colour style.
    const auto pair = [&](int32_t now, int32_t talent) {
        const int16_t now_value = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(now), actual);
        const int16_t talent_value = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(talent), potential);
        cells.push_back(cell_text(get_actual_rating_style_set(now_value),
                                  UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(now), actual)));
        cells.push_back(cell_text(get_potential_rating_style_set(talent_value),
                                  std::string("(") +
                                      UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(talent), potential) + ")"));
    };
    if (pitcher) {
        pair(shown.pitching_ratings_overall.stuff, shown.pitching_ratings_talent.stuff);
        pair(shown.pitching_ratings_overall.movement, shown.pitching_ratings_talent.movement);
        pair(shown.pitching_ratings_overall.control, shown.pitching_ratings_talent.control);
        // The velocity comes from the report itself and not from the player's shown ratings like
        // the cells before it.
        cells.push_back(cell_text("GRID_ENTRY", get_velocity_band_string(report.ratings.velocity).c_str()));
    } else {
        pair(shown.batting_ratings_overall.contact, shown.batting_ratings_talent.contact);
        pair(shown.batting_ratings_overall.power, shown.batting_ratings_talent.power);
        pair(shown.batting_ratings_overall.eye, shown.batting_ratings_talent.eye);
    }
    // The order has to match the headings "Current" and "Potential".
    const int32_t grades[2] = {report.current_grade, report.potential_grade};
    for (int32_t k = 0; k < 2; ++k) {
        // Hiding wins over the display setting, so a hidden grade is a dash in the number display
        // and in the star display alike.
        if (hide_grades) {
            cells.push_back(cell_text("GRID_ENTRY", "-"));
        } else if (display == 1) {
            cells.push_back(cell_text("GRID_ENTRY", std::to_string(grades[k]) + " / 80"));
        } else if (display == 0) {
            cells.push_back(new STAR_PANEL(k == 0 ? 1 : 0, get_style_set("GRID_ENTRY"), 1, rating_to_stars(grades[k])));
        } else {
            // With another display setting the null still fills its place in the list, so the row
            // keeps its number of cells.
            cells.push_back(nullptr);
        }
    }
}

// Fills the tab and returns what it showed: the captions of the rows, the title and the text.
// Without a database nothing is drawn and the view stays empty. The player is used as a carrier
// for the reports' ratings, so his shown ratings change while the table is built.
CONTRACT_SCOUTING_VIEW build_contract_scouting_reports(PANEL_FRAME& frame, int32_t left, PLAYER& player) {
    CONTRACT_SCOUTING_VIEW view;
    DATABASE* db = gs_game_database;
    if (db == nullptr) return view;
    const WORLD* world = db->world;
    const bool scouting = world != nullptr && world->scouting_system_enabled != 0;
    const HUMAN_MANAGER* manager = db->current_human_manager;
    // The team is set only with the scouting system on and a manager who has a team. A null here
    // carries on: no team gives director id 0, and that gives no director, so the later tests need
    // just the one pointer.
    TEAM* team = scouting && manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
    const int32_t director_id = team != nullptr ? team->get_scouting_director() : 0;
    const COACH* director = director_id > 0 ? db->get_coach(director_id) : nullptr;
    // Without a world both scales fall back to 4 and the display to 0, which shows the grades as
    // stars.
    const int32_t actual = world != nullptr ? world->actual_ratings_scale : 4;
    const int32_t potential = world != nullptr ? world->potential_ratings_scale : 4;
    const int32_t display = world != nullptr ? world->overall_rating_display : 0;
    const bool pitcher = player.position == 1;

    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    // The floor of 10 also protects the division by the pitch when the visible rows are counted
    // below.
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    const int32_t width = frame.get_centre_width();
    const int32_t height = frame.get_centre_height();
    const int32_t x = left + centre.x_spacing;
    const int32_t half = height / 2 - centre.y_spacing;

    // Headings and rows have different numbers of cells but the same total weight, since one
    // rating heading stands over two cells. For a batter the headings after the first two add up
    // to 2 x 5 = 10 and the row cells to 6 x 1 + 2 x 2 = 10; for a pitcher both give 12. Change
    // them in pairs or the columns no longer line up.
    static const int16_t batter_heads[] = {-180, -70, 2, 2, 2, 2, 2};
    static const int16_t batter_rows[] = {-180, -70, 1, 1, 1, 1, 1, 1, 2, 2};
    static const int16_t pitcher_heads[] = {-140, -70, 2, 2, 2, 2, 2, 2};
    static const int16_t pitcher_rows[] = {-140, -70, 1, 1, 1, 1, 1, 1, 2, 2, 2};
    const int16_t* head_weights = pitcher ? pitcher_heads : batter_heads;
    const int16_t* row_weights = pitcher ? pitcher_rows : batter_rows;
    WM_GRID* grid = add_framed_grid_with_rows(&frame, x, 0, std::max(width - 1, x + 10), std::max(half, pitch),
                                              pitcher ? 11 : 10, row_weights, std::max(1, (height / 2) / pitch),
                                              get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
    // If no grid could be made the table is left out, and the text box below is still built.
    if (grid != nullptr) {
        int32_t row = 0;
        const std::vector<const char*> titles =
            pitcher ? std::vector<const char*>{"Pitching Reports", "League", "STU (Pot)", "MOV (Pot)", "CON (Pot)",
                                               "Velocity", "Current", "Potential"}
                    : std::vector<const char*>{"Batting Reports", "League", "CON (Pot)", "POW (Pot)", "EYE (Pot)",
                                               "Current", "Potential"};
        std::vector<WM_SCREEN_OBJECT*> heads;
        for (size_t i = 0; i < titles.size(); ++i)
            heads.push_back(cell_text(i == 0 ? "GRID_TITLE_LEFT" : "GRID_TITLE", titles[i]));
        // The heading row is not recorded in the view, so entry i of view.rows belongs to grid row
        // i + 1.
        put_grid_row(*grid, row++, heads, head_weights);

        // Keeps the grid and view.rows in step: each call adds one grid row and one caption.
        const auto add_report = [&](const SCOUTING_REPORT& report, WM_SCREEN_OBJECT* source, bool hide_grades,
                                    const std::string& caption) {
            std::vector<WM_SCREEN_OBJECT*> cells = {source};
            append_scouting_report_cells(cells, report, player, pitcher, actual, potential, display, hide_grades);
            put_grid_row(*grid, row++, cells, row_weights);
            view.rows.push_back(caption);
        };

        if (SCOUTING_REPORT* association = db->find_scouting_report(-1, player.id)) {
            // With the scouting system off the current report is handed to the player's history
            // here, before the loop below walks through that history.
            if (!scouting) association->save_to_player_history(false, record_scouting_services());
            const std::string caption = "ZSB (" + report_date(*association) + ")";
            // The scouting flag is passed as hide_grades: with the system on, the association's
            // row shows dashes for its grades, while the director's and the past reports show
            // theirs.
            add_report(*association, cell_text("GRID_ENTRY_LEFT", caption), scouting, caption);
        }
        if (director != nullptr) {
            if (const SCOUTING_REPORT* report = db->find_scouting_report(director_id, player.id)) {
                const std::string caption =
                    std::string(director->get_short_name(true).c_str()) + " (" + report_date(*report) + ")";
                add_report(*report, coach_button(director_id, caption), false, caption);
            }
        }
        // With the scouting system on and no team this whole part is skipped. Otherwise the
        // heading appears even when no report follows it.
        if (team != nullptr || !scouting) {
            put_grid_row(*grid, row++, {cell_text("PANEL_PROFILE_LABEL", "Past Reports:")}, row_weights);
            view.rows.emplace_back("Past Reports:");
            // Runs from the end of the collection to its start, so the last stored report is
            // listed first.
            for (int32_t i = player.club().scouting_reports.get_count() - 1; i >= 0; --i) {
                const auto* report =
                    static_cast<const SCOUTING_REPORT*>(player.club().scouting_reports.get(i));
                if (report == nullptr) continue;
                // With the system off the team is null and reports of team 0 are listed; with it
                // on, those of the team and its parent. For team 12 with parent 3, reports of 12
                // and 3 appear and one of 7 does not. The test for a parent above 0 keeps a team
                // without one from matching the reports of team 0.
                const bool listed = (!scouting && report->team_id == 0) ||
                                    (team != nullptr &&
                                     (report->team_id == team->team_id ||
                                      (team->parent_team_id > 0 && report->team_id == team->parent_team_id)));
                if (!listed) continue;
                // A report whose scout is not set or not found shows its date as plain text, as
                // there is no coach page to open.
                const COACH* scout = report->scout_id > 0 ? db->get_coach(report->scout_id) : nullptr;
                std::string caption = report_date(*report);
                WM_SCREEN_OBJECT* source = nullptr;
                if (scout != nullptr) {
                    caption += std::string(" (") + scout->get_short_name(true).c_str() + ")";
                    source = coach_button(report->scout_id, caption);
                } else {
                    source = cell_text("GRID_ENTRY_LEFT", caption);
                }
                add_report(*report, source, false, caption);
            }
        }
        frame.add_child(grid, true);
    }

    // The text of one report: the director's when he has one, else the association's.
    const int32_t box_top = half + std::max(get_skin_constant("MIDDLE_AREA_PANEL_X_GAP"), 0);
    const int32_t box_width = std::max(width - x, 40);
    const int32_t box_height = std::max(height - 1 - box_top, 40);
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), x, box_top, x + box_width - 1, box_top + box_height - 1, "");
    frame.add_child(box, true);
    const SCOUTING_REPORT* shown_report = nullptr;
    view.title = "Scouting Report by ZSB";
    if (director != nullptr) {
        view.title = std::string("Scouting Report by ") + director->get_full_name(false).c_str();
        shown_report = db->find_scouting_report(director_id, player.id);
    }
    if (shown_report == nullptr) shown_report = db->find_scouting_report(-1, player.id);
    view.text = shown_report != nullptr ? std::string(shown_report->make_text().c_str())
                                        : "There is no report for this player available.";
    // The rows and the text showed other scouts' views: the player shows the current rating scout's again.
    player.show_ratings_for_team(DATABASE::current_scout_id);
    box->add_child(make_contract_box_heading(view.title, 4, 0), true);
    // The text starts 4 from the left and 24 from the top, below the heading. Taking 8 off the
    // width and 28 off the height leaves a margin of 4 at the right and at the bottom.
    auto* hyper = new HYPER_TEXT(4, 24, std::max(box_width - 8, 20), std::max(box_height - 28, 20), "BLACK");
    if (hyper == nullptr) fatal_error_exit("NEWS_ITEM_PANEL::NEWS_ITEM_PANEL - unable to create body hyper text");
    hyper->parse_tagged_text(view.text.c_str());
    place_box_text(*box, hyper, box_width, box_height);
    return view;
}
