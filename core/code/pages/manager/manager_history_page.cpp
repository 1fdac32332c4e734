// The manager history and general manager statistics pages.
#include "pages/manager/manager_history_page.h"

#include <algorithm>
#include <cmath>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Builds the table of the current human manager's seasons and a second page with a titled panel;
// both read a user id from their page link and write it back. The history page goes once through
// the manager's team histories, adding a row per season and summing the raw counts on the way. The
// total row is then worked out from these sums, while its wins and losses come from the manager's
// career record. The small helpers format season and total rows alike.
WM_SCRIPT* history_label(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

const char* record_style(double pct) {
    if (pct < 0.450) return "GRID_ENTRY_RED";
    if (pct > 0.550) return "GRID_ENTRY_LEFT_LIGHT";
    return "GRID_ENTRY_LEFT";
}

// Three outs make an inning: 180 innings and 1 out are 180.33, so 60 earned runs give 60 * 9 /
// 180.33 = 2.99. Dividing by 3.0 keeps the fraction, and without innings the result is 0 instead
// of a division by zero.
std::string era_of(int32_t earned_runs, int32_t whole_innings, int32_t outs) {
    const double innings = whole_innings + outs / 3.0;
    return format_double_2(innings > 0 ? earned_runs * 9.0 / innings : 0.0);
}

// The cast is needed because a division of two integers would drop the fraction: 150 hits in 500
// at-bats would give 0 instead of 0.3. No at-bats count as 0.
std::string average_of(int32_t hits, int32_t at_bats) {
    return double_to_string(at_bats > 0 ? static_cast<double>(hits) / at_bats : 0.0, 3).c_str();
}

}  // namespace

MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE(const PAGE_LINK& link) : PAGE_BASE(MANAGER_HISTORY_PAGE_ID) {
    size_t cursor = 0;
    // A link without a readable id reports the error but still leaves a usable object, with -1 as
    // the id.
    if (!link.read_int(cursor, user_id)) {
        user_id = -1;
        error_msgbox("MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE - unable to read user id from page link");
    }
}

// Writes the one number the constructor reads. A field added here must be read there at the same
// place in the order.
bool MANAGER_HISTORY_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    return true;
}

void MANAGER_HISTORY_PAGE::create_page() {
    // Cleared first, so that an early return below leaves no pointers to the widgets of an earlier
    // build.
    panel = nullptr;
    grid = nullptr;
    DATABASE* database = gs_game_database;
    // A manager found here also proves that the database and its world exist, which is why the
    // code below uses both without another test.
    HUMAN_MANAGER* manager = database != nullptr && database->world != nullptr ? database->current_human_manager : nullptr;
    if (manager == nullptr) return;
    const std::string title = std::string(manager->get_full_name(false).c_str()) + " History";
    panel = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 2, 10),
                            title.c_str(), nullptr, 0, -1, 0, nullptr, page_handle_callback, 0);
    panel->set_title_text(title.c_str());
    add_child(panel, true);
    const TEAM* own = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    // The logo is passed only if the manager has a team and its picture has a width. If the title
    // fails, the page keeps its empty panel and gets no table.
    if (!set_title(title.c_str(), " ", title.c_str(), 0, 0, own != nullptr && own->logo.get_width() > 0 ? &own->logo : nullptr)) {
        error_msgbox("MANAGER_HISTORY_PAGE::create_page - unable to set title");
        return;
    }
    const int32_t w = panel->get_centre_width();
    const int32_t h = panel->get_centre_height();
    // One weight per column. Season and total rows must pass ten cells too, nullptr for an empty
    // one, to stay under their headings.
    static const int16_t weights[10] = {2, 5, 5, 2, 2, 2, 3, 2, 3, 2};
    grid = add_framed_grid_with_rows(panel, 0, 0, w - 1, std::max(h - 1, 40), 10, weights, std::max(1, h / 20),
                                     get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(grid, true);
    std::vector<WM_SCREEN_OBJECT*> header;
    for (const char* heading : {"Year", "Team", "Record", "AVG", "Runs", "ERA", "Runs allowed", "Position", "Playoffs", "Score"})
        header.push_back(history_label(heading, "GRID_TITLE_LEFT"));
    append_grid_row(*grid, header, weights);

    const int32_t current_year = database->world->current_date.year;
    const LEAGUE* own_league = database->get_league(manager->league_id);
    // Decides whether the current year's score may be shown; without a league it counts as not
    // done.
    const bool league_done = own_league != nullptr && own_league->league_state > 3;
    // Raw counts are summed, not averages, so that long seasons weigh more: 10 hits in 20 at-bats
    // and 100 in 400 give 110 / 420 = .262, while the mean of both averages would be .375.
    int32_t hits = 0, at_bats = 0, runs = 0, earned = 0, innings = 0, outs = 0, allowed = 0;
    int32_t qualified = 0, won = 0;
    std::string award_years;
    for (int32_t i = 0; i < manager->team_histories.get_count(); ++i) {
        const auto* season = manager->team_histories.get_as<TEAM_HISTORY>(i);
        // Seasons without a game are left out of the rows, the sums and the award years alike.
        if (season == nullptr || season->g == 0) continue;
        std::string year = std::to_string(season->year);
        // The asterisk points to the note under the table, which lists the years gathered here, as
        // in "2021, 2024".
        if (season->manager_of_the_year != 0) {
            year += "*";
            award_years += (award_years.empty() ? "" : ", ") + std::to_string(season->year);
        }
        // Either may be missing from the database; its part of the name then stays empty, and the
        // button still carries the season's team id.
        const TEAM* team = database->get_team(season->team_id);
        const LEAGUE* league = database->get_league(season->league_id);
        std::string name = team != nullptr ? get_full_name(*team, true).c_str() : "";
        name += std::string(" (") + (league != nullptr ? league->abbr.c_str() : "") + ")";
        WM_SCREEN_OBJECT* team_cell = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_TEAM,
                                                    global_handle_callback, 0, 0, 10, 10, name.c_str(), nullptr,
                                                    season->team_id, WM_BUTTON_CLICK);
        const std::string record = std::to_string(season->w) + "-" + std::to_string(season->l) + ", " +
                                   double_to_string(season->pct, 3).c_str() + " PCT, " +
                                   games_behind_decimal_text(season->gb) + " GB";
        // Stays null for the current year, which therefore has an empty cell and counts neither as
        // qualified nor as won.
        WM_SCREEN_OBJECT* playoffs = nullptr;
        if (season->year != current_year) {
            // Tested before made_playoffs, so that a season with both flags reads as won.
            if (season->won_playoffs != 0) {
                playoffs = history_label("WON Playoffs", "GRID_ENTRY_LEFT_LIGHT");
            } else if (season->made_playoffs != 0) {
                playoffs = history_label("Made Playoffs");
            } else {
                playoffs = history_label("Not qualified", "GRID_ENTRY_RED");
            }
            // A won season counts in both numbers, so "5 time(s) qualified, won 2" means 2 of
            // those 5.
            if (season->made_playoffs != 0 || season->won_playoffs != 0) ++qualified;
            if (season->won_playoffs != 0) ++won;
        }
        WM_SCREEN_OBJECT* score = nullptr;
        // Past years show their score in any case, the current one only when the league is done.
        // Up to 29 is red, 30 to 59 plain, 60 and more light.
        if (season->year != current_year || league_done)
            score = history_label(std::to_string(season->season_score),
                                  season->season_score <= 29 ? "GRID_ENTRY_RED"
                                  : season->season_score >= 60 ? "GRID_ENTRY_LEFT_LIGHT"
                                                               : "GRID_ENTRY_LEFT");
        append_grid_row(*grid,
                    {history_label(year), team_cell, history_label(record, record_style(season->pct)),
                     history_label(average_of(season->batting.h, season->batting.ab)),
                     history_label(std::to_string(season->batting.r)),
                     history_label(era_of(season->pitching.er, season->pitching.ip, season->pitching.ipf)),
                     history_label(std::to_string(season->pitching.r)),
                     history_label(get_ordinal_string(season->pos).c_str()), playoffs, score},
                    weights);
        hits += season->batting.h;
        at_bats += season->batting.ab;
        runs += season->batting.r;
        earned += season->pitching.er;
        innings += season->pitching.ip;
        // Loose outs are summed as they are and may pass 3; the total row carries them over, so 7
        // outs become 2 innings and 1 out.
        outs += season->pitching.ipf;
        allowed += season->pitching.r;
    }
    MANAGER_CAREER_RECORD career;
    manager->get_career_record(career, 0);
    std::string qualified_text = std::to_string(qualified) + " time(s) qualified";
    if (won > 0) qualified_text += ", won " + std::to_string(won);
    // The empty cells are Team, Position and Score, for which no total is made.
    append_grid_row(*grid,
                {history_label("TOTAL"), nullptr,
                 history_label(std::to_string(career.w) + "-" + std::to_string(career.l) + ", " +
                                   double_to_string(career.pct, 3).c_str() + " PCT",
                               record_style(career.pct)),
                 history_label(average_of(hits, at_bats)), history_label(std::to_string(runs)),
                 history_label(era_of(earned, innings + outs / 3, outs % 3)), history_label(std::to_string(allowed)),
                 nullptr, history_label(qualified_text), nullptr},
                weights);
    if (!award_years.empty()) {
        // With a single weight the note gets the row to itself instead of the narrow Year column.
        static const int16_t one[1] = {1};
        append_grid_row(*grid, {history_label("* Won Manager of the Year Award in " + award_years)}, one);
    }
}

MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE(const PAGE_LINK& link)
    : PAGE_BASE(GENERAL_MANAGER_STATS_PAGE_ID) {
    size_t cursor = 0;
    // The -1 replaces whatever a failed read may have left in the id.
    if (!link.read_int(cursor, user_id)) {
        user_id = -1;
        error_msgbox(
            "MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE - unable to read user id from page link");
    }
}

bool MANAGER_GENERAL_MANAGER_STATS_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    return true;
}

// Uses fixed texts only, so it draws the same with no game loaded.
void MANAGER_GENERAL_MANAGER_STATS_PAGE::create_page() {
    auto* panel = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 2, 10),
                                  "General Manager Statistics", nullptr, 0, -1, 0, nullptr, nullptr, 0);
    panel->set_title_text("General Manager Statistics");
    add_child(panel, true);
    if (!set_title("General Manager Statistics", " ", "General Manager Statistics"))
        error_msgbox("MANAGER_GENERAL_MANAGER_STATS_PAGE::create_page - unable to set title");
}
