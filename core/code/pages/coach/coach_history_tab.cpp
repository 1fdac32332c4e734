// The coach page's "Managerial History" tab: his seasons as a manager with the club's figures, his career
// totals and his Manager of the Year seasons.
#include "pages/coach/coach_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/manager_history.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Returns a new object on each call. Every use in this file passes it straight on to
// append_grid_row, so no cell pointer is kept or deleted here.
WM_SCRIPT* history_cell(const std::string& text, const char* style) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// With no at-bats the average is 0.0, which avoids a division by zero; 50 hits in 200 at-bats pass
// 0.25 on. The leading :: is needed because this overload hides the global average_text inside the
// namespace.
std::string average_text(const BATTING_STATS& batting) {
    return ::average_text(batting.ab > 0 ? static_cast<double>(batting.h) / batting.ab : 0.0);
}

// Zero innings are not caught here; the three raw figures go to the global era_text as they stand.
std::string era_text(const PITCHING_STATS& pitching) { return ::era_text(pitching.er, pitching.ip, pitching.ipf); }

}  // namespace

// Used for each season and for the career total. The unrounded value decides: 90-72 (.5556) is
// green, 89-73 (.5494) is plain and 72-90 (.4444) is red.
const char* coach_history_record_style(double pct) {
    if (pct < 0.45) return "GRID_ENTRY_RED_RIGHT";
    if (pct > 0.55) return "GRID_ENTRY_GREEN_RIGHT";
    return "GRID_ENTRY_RIGHT";
}

std::string coach_history_games_behind_text(double games_behind) {
    if (games_behind == 0.0) return "-";
    // A value equal to its own truncation has no fraction, so 12.0 gives "12" while 3.5 goes on to
    // the next line. The cast to an integer matters, since std::to_string of a double would print
    // "12.000000".
    if (games_behind == std::trunc(games_behind)) return std::to_string(static_cast<int64_t>(std::round(games_behind)));
    return format_double_1(games_behind);
}

// Called by create_page once the frame exists. The rows are added from top to bottom: headings,
// one row per season, a blank row, the totals and a closing one-column row. The totals are
// gathered while the seasons are listed, so that loop has to run first.
void COACH_PAGE::create_history_tab() {
    COACH* shown = coach();
    if (shown == nullptr || panel_frame == nullptr) return;
    // Needs no null check of its own: coach() returns a coach only when the database exists.
    DATABASE& database = *gs_game_database;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // One weight per column. The headings, the season rows and the total row all use this array,
    // so their cells line up. A new column needs a weight here, a heading, a cell in both row
    // lists and a higher count in the grid call.
    static const int16_t weights[9] = {2, 6, 6, 3, 3, 3, 3, 3, 4};
    // The lower limits keep the arguments positive in a tiny frame; h / 20 alone would be 0 for a
    // centre less than 20 high.
    WM_GRID* grid = add_framed_grid_with_rows(panel_frame, 0, 0, std::max(w - 1, 40), std::max(h - 1, 40), 9, weights,
                                              std::max(1, h / 20), get_style_set("GRID_BLUE_FILL_LINES"),
                                              get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(grid, true);
    history_grid = grid;
    std::vector<WM_SCREEN_OBJECT*> header;
    for (const char* heading : {"Year", "Team", "Record", "AVG", "Runs", "ERA", "Runs allowed", "Position", "Playoffs"}) {
        const std::string text = heading;
        // The heading's own text picks its style, so a renamed heading must be changed here as
        // well or it falls back to the plain title style.
        const bool left = text == "Year" || text == "Team" || text == "Record" || text == "Playoffs";
        header.push_back(history_cell(text, left ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    }
    append_grid_row(*grid, header, weights);

    // Without a world the year is 0, and seasons with a real year then all count as past ones in
    // the playoff test below.
    const int32_t current_year = database.world != nullptr ? database.world->current_date.year : 0;
    BATTING_STATS batting_total;
    PITCHING_STATS pitching_total;
    int32_t qualified = 0, won = 0;
    std::string award_years;
    for (int32_t i = 0; i < shown->team_histories().get_count(); ++i) {
        const auto* season = shown->team_histories().get_as<TEAM_HISTORY>(i);
        // A skipped season leaves no trace: it adds nothing to the award years, the playoff counts
        // or the batting and pitching totals.
        if (season == nullptr || season->g <= 0) continue;
        std::string year = std::to_string(season->year);
        if (season->manager_of_the_year != 0) {
            year += "*";
            // The separator is added only from the second year on, so awards in 2018 and 2021 give
            // "2018, 2021", in the order of the history list.
            award_years += (award_years.empty() ? "" : ", ") + std::to_string(season->year);
        }
        const TEAM* team = database.get_team(season->team_id);
        const LEAGUE* league = team != nullptr ? database.get_league(team->league_id) : nullptr;
        // A team that is not found leaves the name blank, and a missing league leaves the brackets
        // empty; the season still gets its row.
        std::string name = team != nullptr ? get_full_name(*team, true).c_str() : "";
        name += std::string(" (") + (league != nullptr ? league->abbr.c_str() : "") + ")";
        WM_SCREEN_OBJECT* team_cell = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_TEAM,
                                                    global_handle_callback, 0, 0, 10, 10, name.c_str(), nullptr,
                                                    season->team_id, WM_BUTTON_CLICK);
        // Reads like "90-72, ... PCT, 3.5 GB"; a season with no games behind ends in "- GB".
        const std::string record = std::to_string(season->w) + "-" + std::to_string(season->l) + ", " +
                                   double_to_string(season->pct, 3).c_str() + " PCT, " +
                                   coach_history_games_behind_text(season->gb) + " GB";
        std::string playoffs;
        const char* playoffs_style = "GRID_ENTRY_RED_RIGHT";
        // The season of the current year keeps an empty playoff cell and enters neither count.
        if (season->year != current_year) {
            // Winning is tested first, because a season with both flags set would otherwise read
            // "Made Playoffs". The two counts below test each flag on its own, so such a season
            // raises both.
            if (season->won_playoffs != 0) {
                playoffs = "WON Playoffs";
                playoffs_style = "GRID_ENTRY_GREEN_RIGHT";
            } else if (season->made_playoffs != 0) {
                playoffs = "Made Playoffs";
                playoffs_style = "GRID_ENTRY_RIGHT";
            } else {
                playoffs = "Not qualified";
            }
            if (season->made_playoffs != 0) ++qualified;
            if (season->won_playoffs != 0) ++won;
        }
        append_grid_row(*grid,
                    {history_cell(year, "GRID_ENTRY_LEFT"), team_cell, history_cell(record, coach_history_record_style(season->pct)),
                     history_cell(average_text(season->batting), "GRID_ENTRY"),
                     history_cell(std::to_string(season->batting.r), "GRID_ENTRY"),
                     history_cell(era_text(season->pitching), "GRID_ENTRY"),
                     history_cell(std::to_string(season->pitching.r), "GRID_ENTRY"),
                     history_cell(get_ordinal_string(season->pos).c_str(), "GRID_ENTRY"),
                     history_cell(playoffs, playoffs_style)},
                    weights);
        // The sums hold raw counts, and the total row works out its rates from them. Seasons of 10
        // for 20 and 100 for 400 give 110 / 420 = .262, not the .375 that averaging the two rates
        // would give.
        PLAYER::accumulate_batting(batting_total, season->batting);
        PLAYER::accumulate_pitching(pitching_total, season->pitching);
    }
    grid->add_empty_row(grid->get_row_count());
    MANAGER_CAREER_RECORD career;
    // Wins, losses and percentage of the total row come from the coach's own career record, not
    // from the seasons listed above.
    shown->get_career_record(career, 0);
    std::string qualified_text = std::to_string(qualified) + " time(s) qualified";
    if (won > 0) qualified_text += ", won " + std::to_string(won);
    // The null entries hold the places of the Team and Position columns, so the cells after them
    // stay under their headings.
    append_grid_row(*grid,
                {history_cell("TOTAL", "GRID_ENTRY_LEFT"), nullptr,
                 history_cell(std::to_string(career.w) + "-" + std::to_string(career.l) + ", " +
                                  double_to_string(career.pct, 3).c_str() + " PCT",
                              coach_history_record_style(career.pct)),
                 history_cell(average_text(batting_total), "GRID_ENTRY"),
                 history_cell(std::to_string(batting_total.r), "GRID_ENTRY"),
                 history_cell(era_text(pitching_total), "GRID_ENTRY"),
                 history_cell(std::to_string(pitching_total.r), "GRID_ENTRY"), nullptr,
                 history_cell(qualified_text, "GRID_ENTRY_LEFT")},
                weights);
    static const int16_t one[1] = {1};
    // Both branches end the grid with a one-column row: the explanation of the star when an award
    // was won, otherwise an empty one.
    if (!award_years.empty()) {
        append_grid_row(*grid, {history_cell("* Won Manager of the Year Award in " + award_years, "GRID_ENTRY_LEFT")}, one);
    } else {
        grid->set_row_layout(1, one);
        grid->add_empty_row(grid->get_row_count());
    }
}
