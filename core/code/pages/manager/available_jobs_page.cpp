// The available jobs page.
#include "pages/manager/available_jobs_page.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "pages/manager/manager_home_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"

// Lists the teams that would hire the current human manager and moves him to the one he picks.
// create_page fills a framed grid from job_offering_teams, and the buttons for applying and for
// commish mode come back to handle_page as events. Taking a job needs two of them: the first
// stores chosen_team and opens a question, the second reads chosen_team, runs take_job and opens
// the manager's home page. Until that confirmation no team changes hands.
std::vector<TEAM*> job_offering_teams(DATABASE& database, const HUMAN_MANAGER& manager) {
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        auto* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
        if (team->would_hire_human_manager(manager)) teams.push_back(team);
    }
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        // Lower level numbers come first, then names by strcmp, which puts capitals before small
        // letters. The id decides between teams of the same name, so the order does not depend on
        // their place in the database.
        if (a->level != b->level) return a->level < b->level;
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        if (order != 0) return order < 0;
        return a->team_id < b->team_id;
    });
    return teams;
}

// The old team is found through manager.team_id, so it must be left before the takeover can change
// that id. The globals follow last, once the manager stands with his new team.
void take_job(DATABASE& database, HUMAN_MANAGER& manager, TEAM& team) {
    // The team he held goes back to the computer, the job he held wanted.
    if (manager.team_id != 0) manager.leave_team_to_computer(database.get_team(manager.team_id));
    manager.take_over_team(team);
    database.update_current_manager_globals();
}

namespace {

WM_SCRIPT* jobs_label(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

}  // namespace

MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE() : PAGE_BASE(AVAILABLE_JOBS_PAGE_ID) {}

MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE(const PAGE_LINK& link) : PAGE_BASE(AVAILABLE_JOBS_PAGE_ID) {
    size_t cursor = 0;
    // Must read the same fields in the same order as write_to_page_link writes them. A link
    // without the id gives -1 and a message, but the page is still constructed.
    if (!link.read_int(cursor, user_id)) {
        user_id = -1;
        error_msgbox("MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE - unable to read user id from page link");
    }
}

bool MANAGER_AVAILABLE_JOBS_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    return true;
}

void MANAGER_AVAILABLE_JOBS_PAGE::create_page() {
    // Reset first, so that an early return cannot leave these on objects of an earlier build.
    panel = nullptr;
    grid = nullptr;
    DATABASE* database = gs_game_database;
    // manager is set only when both database and world exist, so the one null check on it further
    // down also covers both of those.
    HUMAN_MANAGER* manager = database != nullptr && database->world != nullptr ? database->current_human_manager : nullptr;
    panel = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 2, 10),
                            "Available Manager Jobs", nullptr, 0, -1, 0, nullptr, page_handle_callback, 0);
    panel->set_title_text("Available Manager Jobs");
    add_child(panel, true);
    // The panel is already added, so without a manager the page shows its empty frame.
    if (manager == nullptr) return;
    const TEAM* own = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    // A manager without a team, or with a team whose logo has no pixels in width, gets a title
    // without a logo.
    const IMAGE* logo = own != nullptr && own->logo.get_width() > 0 ? &own->logo : nullptr;
    if (!set_title("Manager Jobs", " ", "Manager Jobs", 0, 0, logo)) {
        error_msgbox("MANAGER_AVAILABLE_JOBS_PAGE::create_page - unable to set title");
        return;
    }
    const int32_t w = panel->get_centre_width();
    const int32_t h = panel->get_centre_height();
    static const int16_t one[1] = {1};
    static const int16_t shares[5] = {1, 2, 2, 1, 1};
    // The row count follows the height, one row per 20: a height of 600 asks for 30 rows, and a
    // very low panel still gets one.
    grid = add_framed_grid_with_rows(panel, 0, 0, w - 1, std::max(h - 1, 40), 5, shares, std::max(1, h / 20),
                                     get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(grid, true);
    // The logos stand whole in a column of their own fixed width, each scaled to the row's height.
    const int32_t logo_side = std::max<int32_t>(
        8, grid->row_height - std::max<int32_t>(grid->cell_style.cell_top_gap, 0) -
               std::max<int32_t>(grid->cell_style.cell_bottom_gap, 0));
    // The negative weight fixes the logo column; the rest is shared 2:2:1:1. A row height of 30
    // with gaps of 2 above and below gives a logo of 26 and a weight of -26. It depends on
    // grid->row_height, so it can only be worked out once the grid exists.
    const int16_t weights[5] = {static_cast<int16_t>(-logo_side), 2, 2, 1, 1};
    const WORLD& world = *database->world;
    // Leaves before any team is listed, so in an online league a manager without commissioner
    // rights gets no apply button.
    if (world.online_league_mode != 0 && !manager->is_commissioner()) {
        append_grid_row(*grid, {jobs_label("Cannot apply for a new job in an online league when not in commish mode!")}, one);
        return;
    }
    append_grid_row(*grid,
             {jobs_label("", "GRID_TITLE_LEFT"), jobs_label("Teams Offering a Job", "GRID_TITLE_LEFT"),
              jobs_label("League", "GRID_TITLE_LEFT"), jobs_label("Level", "GRID_TITLE_LEFT"),
              jobs_label("Action", "GRID_TITLE_LEFT")},
             weights);
    const std::vector<TEAM*> teams = job_offering_teams(*database, *manager);
    for (TEAM* team : teams) {
        auto* logo_cell = new WM_SCRIPT(get_style_set("GRID_ENTRY_LEFT"), 0, 0, 10, 10, "");
        if (team->logo.get_width() > 0) {
            // The scaling is done on a copy, because the team's own logo must keep its full size
            // for other pages.
            IMAGE logo;
            logo.copy_from(team->logo);
            logo.scale_to_size(logo_side, logo_side);
            logo_cell->set_image(logo);
        }
        const LEAGUE* league = database->get_league(team->league_id);
        // A team with a parent is an affiliate and offers the post of manager; a team without one
        // offers that of GM.
        const std::string action = std::string("Apply as ") + (team->parent_team_id != 0 ? "Manager" : "GM");
        append_grid_row(*grid,
                 {logo_cell,
                  new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_TEAM, global_handle_callback, 0, 0, 10, 10,
                                get_full_name(*team, true).c_str(), nullptr, team->team_id, WM_BUTTON_CLICK),
                  jobs_label(league != nullptr ? league->name.c_str() : ""),
                  jobs_label(get_league_level_string(team->level, true).c_str()),
                  new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), JOBS_EVENT_APPLY, page_handle_callback, 0, 0, 10, 10,
                                action.c_str(), nullptr, team->team_id, WM_BUTTON_CLICK)},
                 weights);
    }
    if (teams.empty()) {
        append_grid_row(*grid, {jobs_label("No teams are offering you a job")}, one);
        // In an online league only a commissioner gets this far, and he already has the rights
        // this button would give.
        if (world.online_league_mode == 0) {
            static const int16_t two[2] = {1, 2};
            append_grid_row(*grid,
                     {new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), JOBS_EVENT_COMMISSIONER, page_handle_callback, 0,
                                    0, 10, 10, "Switch to commish mode now", nullptr, 0, WM_BUTTON_CLICK),
                      jobs_label("When switching to commish mode, you can take control of every team here.")},
                     two);
        }
    }
}

int32_t MANAGER_AVAILABLE_JOBS_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t event, intptr_t value) {
    DATABASE* database = gs_game_database;
    HUMAN_MANAGER* manager = database != nullptr && database->world != nullptr ? database->current_human_manager : nullptr;
    if (manager == nullptr) return 0;
    switch (event) {
    case JOBS_EVENT_COMMISSIONER:
        // The refresh builds the page again, so every team is asked anew whether it would hire
        // him, now with the new rights.
        manager->set_commissioner_rights(true);
        request_refresh();
        return 6;
    case JOBS_EVENT_APPLY: {
        const TEAM* team = database->get_team(static_cast<int32_t>(value));
        if (team == nullptr) return 0;
        // The confirmation arrives as a separate event, so the choice is kept in the page. Storing
        // the id instead of the pointer lets the confirm step look the team up again and do
        // nothing if it is no longer found.
        chosen_team = team->team_id;
        open_question_box(-1, PAGE_EVENT_NO, JOBS_EVENT_CONFIRM, "Question",
                          (std::string("Are you sure you want to work for the ") + get_full_name(*team, true).c_str() + "?")
                              .c_str());
        return 0;
    }
    case JOBS_EVENT_CONFIRM: {
        TEAM* team = database->get_team(chosen_team);
        if (team == nullptr) return 0;
        // Has to come before the refresh, because the rebuilt areas show the club the manager
        // holds at that moment.
        take_job(*database, *manager, *team);
        wm_close_all_dialogs();
        // Every area is built again: the bars name and open his new club.
        wm_refresh_all_areas();
        open_page(MANAGER_HOME_PAGE_ID, -1, MANAGER_TAB_HOME);
        return 11;
    }
    default: return 0;
    }
}
